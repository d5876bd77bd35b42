// Local effects of crane-wheel loads (EN 1993-6 5.7, 5.8): effective lengths of the web under the
// rail and of a bottom flange under a wheel, the web bending stress of an eccentric wheel and the
// bottom-flange stresses, with their protocol lines and the geometry that allows none of them.
// Hand values are worked from the clauses; the rail is the A55 of DIN 536-1 (A 40.6 cm²,
// I_y 179 cm⁴, I_t 88.1 cm⁴, h 65 mm, b_r 150 mm, new).
#include "crane_runway/wheel_load_effects.h"

#include "crane_runway_fixture.h"

namespace {

class WheelLoadEffects : public CraneRunwayFixture {
protected:
    const std::string D = MultiplyDotText;
    std::string Failed() const { return Get_Verdict_Failed_Marks(); }
    // A rolled I girder of the catalogue, S355.
    static ProfileRecord Rolled_I(const char* name) {
        ProfileRecord p = Catalogue_Profile(name, PROFILE_I);
        Set_S355(&p.material);
        return p;
    }
};

// 300 x 20 top flange, t_w 10, A55.  b_eff = 150 + 65 + 20 = 235 (a 200 flange caps it).
// Shear-rigid: the rail's centroid lies e_top = 38.0 mm below its top (not at h/2 = 32.5: the
// wide foot), A_f = 4700, z_c = (4060 38.0 + 4700 75)/8760 = 57.85, I_rf = 179e4 + 4060 19.85²
// + 4700 17.15² + 235 20³/12 = 492.88 cm⁴, l_eff = 3.25 (492.88e4/10)^(1/3) = 256.7.  Floating:
// I = 179e4 + 15.67e4, l_eff = 3.25 (194.67e3)^(1/3) = 188.4; on a pad k = 4.25: 246.3.
// Flange 200: b_eff 200, A_f 4000, I_rf 468.17 cm⁴, l_eff 252.4.
// A75 worn by 25 % (h_r 76.2, A_r 65.0 cm², I_r 381 cm⁴) on a 300 x 19 flange, t_w 11: the new
// rail (A 71.6 cm², centroid 85 - 49.7 = 35.3 above the foot) less the worn slab 75 x 8.8 at
// 80.6 above the foot: (7160 35.3 - 660 80.6)/6500 = 30.70 above the foot, 45.50 below the worn
// top; b_eff = 200 + 76.2 + 19 = 295.2, A_f = 5608.8, z_c = (6500 45.50 + 5608.8 85.7)/12108.8
// = 64.12, I_rf = 381e4 + 6500 18.62² + 5608.8 21.58² + 295.2 19³/12 = 884.44 cm⁴,
// l_eff = 3.25 (884.44e4/11)^(1/3) = 302.2 (323.0 with the centroid at h_r/2).
TEST_F(WheelLoadEffects, RailWebEffectiveLength) {
    struct Case {
        const char* what;
        double b_fo;
        int fastening, connection, pad;
        double l_eff;
    } cases[] = {
        {"shear-rigid, welded", 300, RAIL_SHEAR_RIGID, 1, 0, 256.722},
        {"shear-rigid, bolted", 300, RAIL_SHEAR_RIGID, 0, 0, 256.722},
        {"floating on clamps", 300, RAIL_FLOATING, 0, 0, 188.356},
        {"floating on a pad", 300, RAIL_FLOATING, 0, 1, 246.312},
        {"narrow flange caps b_eff", 200, RAIL_SHEAR_RIGID, 1, 0, 252.359},
    };
    for (const Case& c : cases) {
        ProfileRecord girder = Welded_Girder(1000, 10, c.b_fo, 20);
        RailRecord rail = Rail_A(1, c.fastening, c.connection, c.pad);
        EXPECT_NEAR(Calc_Rail_Web_Effective_Length(&girder, &rail, nullptr, 2), c.l_eff, 0.01) << c.what;
    }
    ProfileRecord girder = Welded_Girder(1000, 11, 300, 19);
    RailRecord worn = Rail_A(3, RAIL_SHEAR_RIGID, 0, 0, 2);
    EXPECT_NEAR(Get_Rail_Centroid_Height(&worn), 30.7003, 1e-3);
    EXPECT_NEAR(Calc_Rail_Web_Effective_Length(&girder, &worn, nullptr, 2), 302.2096, 0.01);
}

TEST_F(WheelLoadEffects, RailWebEffectiveLengthProtocol) {
    ProfileRecord girder = Welded_Girder(1000, 10, 300, 20);
    RailRecord rigid = Rail_A(1, RAIL_SHEAR_RIGID, 1);
    Calc_Rail_Web_Effective_Length(&girder, &rigid, f(), 2);
    std::vector<std::string> expected = {
        "effektive Breite b╬\\eff╬r = b╬\\r╬r+h╬\\r╬r+t╬\\fo╬r = 235.0 mm  ¾ b╬\\fo╬r"_cp,
        "Trägheitsmoment der Schiene mit Trägerflansch I╬\\rf╬r = 492.88 cm╬/4╬r"_cp,
        "effektive Länge l╬\\eff╬r = 3.25"_cp + D + "(I╬\\rf╬r/t╬\\w╬r)╬/1/3╬r = 256.7 mm"_cp,
    };
    EXPECT_EQ(Take_Lines(), expected);

    RailRecord floating = Rail_A(1, RAIL_FLOATING, 0);
    Calc_Rail_Web_Effective_Length(&girder, &floating, f(), 2);
    expected = {
        "effektive Breite b╬\\eff╬r = b╬\\r╬r+h╬\\r╬r+t╬\\fo╬r = 235.0 mm  ¾ b╬\\fo╬r"_cp,
        "effektives Trägheitsmoment des Trägerflanschs I╬\\f,eff╬r = b╬\\eff╬r"_cp + D + "t╬\\fo╬r·/12 = 15.67 cm╬/4╬r"_cp,
        "Trägheitsmoment der Schiene I╬\\r╬r = 179.00 cm╬/4╬r"_cp,
        "effektive Länge l╬\\eff╬r = 3.25"_cp + D + "((I╬\\r╬r+I╬\\f,eff╬r)/t╬\\w╬r)╬/1/3╬r = 188.4 mm"_cp,
    };
    EXPECT_EQ(Take_Lines(), expected);

    RailRecord pad = Rail_A(1, RAIL_FLOATING, 0, 1);
    Calc_Rail_Web_Effective_Length(&girder, &pad, f(), 1);
    // Level 1 names what l_eff comes from: I_f,eff = 235 · 20³ / 12 = 156 667 mm⁴, I_r of the rail
    // 179 cm⁴, l_eff = 4.25 · ((1 790 000 + 156 667) / 10)^(1/3) = 4.25 · 57.95 = 246.3 mm.
    expected = {"l╬\\eff╬r = 4.25"_cp + D +
                "((I╬\\r╬r+I╬\\f,eff╬r)/t╬\\w╬r)╬/1/3╬r = 246.3 mm,  I╬\\r╬r = 179.00 cm╬/4╬r, I╬\\f,eff╬r = 15.67 cm╬/4╬r,  "_cp
                "t╬\\w╬r = 10.0 mm"_cp};
    EXPECT_EQ(Take_Lines(), expected);
}

// Rolled girder, b_fu 300, t_w 10, r 27: m + n = 145 - 0.8 27 = 123.4; n 30: m = 93.4.
// Case 0: 2 (m+n) = 246.8.  Case 1: 4√2 123.4 = 698.06 for x_w >= that, else 2√2 123.4 + x_w/2
// (x_w 400: 549.03).  End zone 2√2 (m+n) = 349.03.  Case 2, x_e 310, R = 3.3191 + (1 +
// 3.3191²)^(1/2) = 6.78549: for x_w 3000 (>= 349.03 + 310) 2 (m+n) R = 1674.66, held to
// 2√2 123.4 + 310 = 659.03 (below case 1's 698.06, as a wheel near the end must be); for x_w 400
// (m+n) R + 400/2 = 1037.33, held to √2 123.4 + (400 + 310)/2 = 529.51.  Case 3, x_e 310: L_full = 349.03 + 310 +
// 2 123.4²/310 = 757.27 for x_w 3000; x_w 400: 174.51 + 355 + 49.12 = 578.64; x_e 200 (below
// b_fu, warned): 349.03 + 200 + 152.28 = 701.30; x_e 349.0284 (the zone's end within 0.001):
// 349.03 + 349.03 + 87.26 = 785.31.  x_e 400 lies beyond the end zone: case 1.
TEST_F(WheelLoadEffects, BottomFlangeEffectiveLength) {
    struct Case {
        int position;
        double n, x_w, x_e, l_eff;
    } cases[] = {
        {WHEEL_AT_UNSUPPORTED_END, 30, 3000, 0, 246.8},
        {WHEEL_OUTSIDE_END_ZONES, 30, 3000, 0, 698.056},
        {WHEEL_OUTSIDE_END_ZONES, 30, 698.0558143873598, 0, 698.056},
        {WHEEL_OUTSIDE_END_ZONES, 30, 400, 0, 549.028},
        {WHEEL_NEAR_BUFFER_STOP, 30, 3000, 310, 659.028},
        {WHEEL_NEAR_BUFFER_STOP, 30, 400, 310, 529.514},
        {WHEEL_AT_SUPPORTED_END, 30, 3000, 310, 757.270},
        {WHEEL_AT_SUPPORTED_END, 30, 400, 310, 578.635},
        {WHEEL_AT_SUPPORTED_END, 30, 3000, 200, 701.304},
        {WHEEL_NEAR_BUFFER_STOP, 30, 3000, 400, 698.056},
        {WHEEL_AT_SUPPORTED_END, 30, 400, 400, 549.028},
        {WHEEL_NEAR_BUFFER_STOP, 30, 3000, 0, -1},
        {WHEEL_AT_SUPPORTED_END, 30, 3000, 349.0279071936799 + 0.0005, 785.313},  // zone end within 0.001
        {4, 30, 3000, 310, -1},
    };
    ProfileRecord girder = Rolled_Girder(500, 10, 300, 20, 27);
    for (const Case& c : cases) {
        EXPECT_NEAR(Calc_Bottom_Flange_Effective_Length(&girder, c.position, c.n, c.x_w, c.x_e, nullptr, 0), c.l_eff,
                    0.001)
            << "case " << c.position << ", x_w " << c.x_w << ", x_e " << c.x_e;
    }
}

// Near a buffer stop (EN 1993-6 Table 5.2): m = 93.4, n = 30 mm, x_e = 310, x_w = 400 mm,
// l_eff = (m+n)·(x_e/m + (1 + (x_e/m)²)^½) + x_w/2 = 123.4·(3.319 + 3.466) + 200 = 1037.3 mm, the root's
// bracket closed before + x_w/2, held to 2^½·(m+n) + (x_w+x_e)/2 = 174.5 + 355 = 529.5 mm.
TEST_F(WheelLoadEffects, BottomFlangeEffectiveLengthProtocol) {
    ProfileRecord girder = Rolled_Girder(500, 10, 300, 20, 27);
    Calc_Bottom_Flange_Effective_Length(&girder, WHEEL_OUTSIDE_END_ZONES, 30, 3000, 0, f(), 2);
    std::vector<std::string> expected = {
        "Rad außerhalb der Trägerendbereiche für x╬\\w╬r = 3000.0 mm > 4"_cp + D + "√2"_cp + D +
            "(m+n) = 698.1 mm",
        "effektive Länge l╬\\eff╬r = 4"_cp + D + "√2"_cp + D + "(m+n) = 698.1 mm,  m = 93.4 mm, n = 30.0 mm",
    };
    EXPECT_EQ(Take_Lines(), expected);

    Calc_Bottom_Flange_Effective_Length(&girder, WHEEL_NEAR_BUFFER_STOP, 30, 400, 310, f(), 2);
    expected = {
        "Rad im Abstand x╬\\e╬r = 310.0 mm ¾ 2"_cp + D + "√2"_cp + D +
            "(m+n) = 349.0 mm von einem Prellbock am Trägerende"_cp,
        "effektive Länge l╬\\eff╬r = (m+n)"_cp + D +
            "(x╬\\e╬r/m+√(1+(x╬\\e╬r/m)²))+x╬\\w╬r/2 = 1037.3 mm  >  √2"_cp + D +
            "(m+n)+(x╬\\w╬r+x╬\\e╬r)/2 = 529.5 mm = l╬\\eff╬r"_cp,
        "  m = 93.4 mm, n = 30.0 mm (für x╬\\w╬r = 400.0 mm < 2"_cp + D + "√2"_cp + D +
            "(m+n)+x╬\\e╬r = 659.0 mm)"_cp,
    };
    EXPECT_EQ(Take_Lines(), expected);

    // Too close to the end: the warning, and the length all the same.
    Calc_Bottom_Flange_Effective_Length(&girder, WHEEL_AT_SUPPORTED_END, 30, 3000, 200, f(), 1);
    expected = {
        "Mindestabstand des Kranbahnrads zum Trägerende nicht eingehalten x╬\\e╬r = 200.0 mm < b╬\\fu╬r = 300.0 mm "_cp +
            std::string(Get_Verdict_Warning_Marks()),
        "l╬\\eff╬r = 2"_cp + D + "√2"_cp + D + "(m+n)+x╬\\e╬r+2"_cp + D + "(m+n)²/x╬\\e╬r = 701.3 mm"_cp,
    };
    EXPECT_EQ(Take_Lines(), expected);
}

// F 100 kN, e_y 37.5, girder h 1000 (h_w 960), t_w 10, top flange 300 x 20: I_T of the flange is
// St. Venant's constant of the rectangle, 300 20³/3 (1 - 192/π⁵ 20/300 Σ), Σ = 31/32 ζ(5) =
// 1.004524: 80.0 x (1 - 0.0418274 x 1.004524) = 80.0 x 0.957987 = 76.64 cm⁴ (300 20³/3 = 80.0 is
// its thin limit, 4.4 % high), + 88.1 cm⁴ of a shear-rigid A55 = 164.74 cm⁴.  M_T = 3.75 kNm.
// a 2000: x = π 960/2000 = 1.5080, sinh²x/(sinh 2x - 2x) = 0.64413, η = (0.75 2000 10³/1.64739e6
// 0.64413)^(1/2) = 0.76583, σ_T = 6 3.75e6/(2000 100) 0.76583 tanh 0.76583 = 112.5 x 0.76583 x
// 0.64450 = 55.528.  a 500: x = 6.032 (no cut-off at 5), ratio 0.50006, η = 0.33739, σ_T = 450
// 0.33739 tanh 0.33739 = 49.365.  Floating rail, flange alone (76.64 cm⁴), a 2000: η = 1.12281,
// σ_T = 112.5 x 1.12281 x 0.80855 = 102.133.  a 5: x = 603, the ratio is 1/2, η = (0.75 5 10³/
// 1.64739e6 0.5)^(1/2) = 0.033737, σ_T = 45000 η tanh η = 51.198.
// σ_T is linear in e_y: at the web face (e_y 5, the least eccentricity of 5.7.3(2)) 55.528/7.5.
// The eccentricity is never less than t_w/2 (EN 1993-6 5.7.3): a wheel over the web (4.998) is
// taken at 5 mm, 7.4037.  The rail head A55 (b_k 55) asks b_k/4 = 13.75 mm (EN 1991-3
// 2.5.2.1(2)) in the static check (class -1) and from class S4 on: 55.528·13.75/37.5 = 20.3603;
// below S4 (class 0 here) the entered e_y stands beyond t_w/2.
// Without transverse stiffeners (a 0) the panel is as long as the girder, unknown here: the least
// favourable a from 2 h_w on.  η tanh η/a has its maximum 3.37765e-4 /mm at a = 10660 mm (a scan
// in 0.1 % steps), above the long panel's limit 0.75 (t_w³/(π h_w I_T))^½ = 0.75 (1000/(π 960
// 1.64739e6))^½ = 3.36471e-4: σ_T = 6·3.75e6/10²·3.37765e-4 = 75.997 (the limit 75.707).
TEST_F(WheelLoadEffects, WebBendingFromEccentricity) {
    struct Case {
        const char* what;
        double e_y, a, F;
        int fastening, crane_class;
        double sigma_T;
    } cases[] = {
        {"a 2000", 37.5, 2000, 100e3, RAIL_SHEAR_RIGID, -1, 55.528},
        {"a 500, x beyond 5", 37.5, 500, 100e3, RAIL_SHEAR_RIGID, -1, 49.365},
        {"a 5, sinh 2x beyond double", 37.5, 5, 100e3, RAIL_SHEAR_RIGID, -1, 51.198},
        {"negative eccentricity", -37.5, 2000, 100e3, RAIL_SHEAR_RIGID, -1, -55.528},
        {"floating rail", 37.5, 2000, 100e3, RAIL_FLOATING, -1, 102.133},
        {"wheel at the web face, EN 1993-6 5.7.3(2) e_y >= t_w/2", 5.0, 2000, 100e3, RAIL_SHEAR_RIGID, 0, 7.4037},
        {"wheel over the web, raised to t_w/2", 4.998, 2000, 100e3, RAIL_SHEAR_RIGID, 0, 7.4037},
        {"centred wheel, raised to t_w/2", 0.0, 2000, 100e3, RAIL_SHEAR_RIGID, 3, 7.4037},
        {"static check, raised to b_k/4", 5.0, 2000, 100e3, RAIL_SHEAR_RIGID, -1, 20.3603},
        {"static check, centred wheel, raised to b_k/4", 0.0, 2000, 100e3, RAIL_SHEAR_RIGID, -1, 20.3603},
        {"class S4, raised to b_k/4", -5.0, 2000, 100e3, RAIL_SHEAR_RIGID, 4, -20.3603},
        {"no load", 37.5, 2000, 0.1, RAIL_SHEAR_RIGID, -1, 0.0},
        {"no stiffeners: the least favourable panel", 37.5, 0, 100e3, RAIL_SHEAR_RIGID, -1, 75.997},
    };
    ProfileRecord girder = Welded_Girder(1000, 10, 300, 20);
    for (const Case& c : cases) {
        RailRecord rail = Rail_A(1, c.fastening, c.fastening == RAIL_SHEAR_RIGID ? 1 : 0);
        ASSERT_NEAR(rail.head_width, 55.0, 1e-9);
        double sigma = Calc_Web_Bending_From_Wheel_Eccentricity(&girder, c.e_y, c.a, c.F, &rail, nullptr, 0, ",Ed",
                                                                 c.crane_class);
        EXPECT_NEAR(sigma, c.sigma_T, std::fabs(c.sigma_T) * 1e-4 + 1e-9) << c.what;
    }
}

// HE 300 M (h 340, t_w 21, flanges 310 x 39, h_w 262) under a welded flat bar 40 x 30, a 3000,
// F = 95 kN at e_y = 10 mm = b_k/4 < t_w/2 = 10.5 mm: the web takes e_y = 10.5 (EN 1993-6 5.7.3).
// I_T by St. Venant's series: flange 310 x 39 564.36 cm⁴, flat bar 40 x 30 19.49 cm⁴, 583.85 cm⁴;
// x = π 262/3000 = 0.27437, η = 3.1391, σ_T = 6·95000·10.5/(3000·21²)·η·tanh η = 14.147 N/mm²
// (70 kN: 10.424, the fatigue load 60 kN: 8.935).  The list says which eccentricity it takes.
TEST_F(WheelLoadEffects, WebBendingNeverTakesLessThanHalfTheWeb) {
    ProfileRecord girder = Rolled_Girder(340, 21, 310, 39, 27);
    RailRecord rail;
    Reset_Rail_Record(&rail);
    rail.kind = RAIL_SPECIAL, rail.foot_width = rail.head_width = 40, rail.worn_height = 30;
    rail.I_t = 19.4894e4, rail.fastening = RAIL_SHEAR_RIGID, rail.connection = 1;
    const struct {
        double F;
        int crane_class;
        double sigma_T;
    } cases[] = {{95e3, -1, 14.147}, {70e3, -1, 10.424}, {60e3, 2, 8.935}};
    for (const auto& c : cases) {
        const double sigma = Calc_Web_Bending_From_Wheel_Eccentricity(&girder, 10.0, 3000, c.F, &rail, f(), 1, ",Ed",
                                                                      c.crane_class);
        Write_OLI_Line(f(), "\n");
        EXPECT_NEAR(sigma, c.sigma_T, 0.002) << c.F;
        const std::vector<std::string> lines = Take_Lines();
        ASSERT_EQ(lines.size(), 2u) << c.F;
        EXPECT_EQ(lines[0], "|e╬\\y╬r| = 10.0 mm < t╬\\w╬r/2 = 10.5 mm:  ╠╬\\T╬r mit e╬\\y╬r = t╬\\w╬r/2 (EN 1993-6 5.7.3)"_cp);
    }
    // Class S2 with e_y below b_k/4 but beyond t_w/2 keeps it, and says so: flat bar 60 wide.
    rail.foot_width = rail.head_width = 60;
    Calc_Web_Bending_From_Wheel_Eccentricity(&girder, 12.0, 3000, 60e3, &rail, f(), 1, "", 2);
    Write_OLI_Line(f(), "\n");
    const std::vector<std::string> kept = Take_Lines();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], "|e╬\\y╬r| = 12.0 mm < b╬\\k╬r/4 = 15.0 mm:  Kranklasse S2, e╬\\y╬r wie eingegeben (b╬\\k╬r/4 gefordert ab S4)"_cp);
}

TEST_F(WheelLoadEffects, WebBendingProtocol) {
    ProfileRecord girder = Welded_Girder(1000, 10, 300, 20);
    RailRecord rail = Rail_A(1, RAIL_SHEAR_RIGID, 1);
    Calc_Web_Bending_From_Wheel_Eccentricity(&girder, 37.5, 2000, 100e3, &rail, f(), 2);
    std::vector<std::string> expected = {
        "╬_Stegbiegespannung"_cp,
        "M╬\\T,Ed╬r = F╬\\z,Ed╬r"_cp + D + "e╬\\y╬r = 3.75 kNm  ê  ╠╬\\T╬r = (6"_cp + D + "M╬\\T,Ed╬r)/(a"_cp + D +
            "t╬\\w╬r²)"_cp + D + "┴"_cp + D + "tanh(┴) = 55.5 N/mm²"_cp,
        "mit F╬\\z,Ed╬r = 100.0 kN,  ┴ = √((0.75"_cp + D + "a" + D + "t╬\\w╬r·)/I╬\\T╬r "_cp + D + " sinh²(╔"_cp + D +
            "h╬\\w╬r/a)/(sinh(2"_cp + D + "╔"_cp + D + "h╬\\w╬r/a)−2"_cp + D + "╔"_cp + D +
            "h╬\\w╬r/a)) = 0.766,  I╬\\T╬r = 164.74 cm╬/4╬r"_cp,
        // h_w = 1000 - 2·20 = 960 mm beside the given a, t_w and e_y of the call.
        "(EN 1993-6 5.7.3)  a = 2000.0 mm,  t╬\\w╬r = 10.0 mm,  h╬\\w╬r = 960.0 mm,  e╬\\y╬r = 37.5 mm"_cp,
    };
    EXPECT_EQ(Take_Lines(), expected);
    // Level 1 keeps the formula on one line: σ_T = 6·3.75·10⁶/(2000·10²)·η·tanh(η) with η = 0.766,
    // 112.5·0.766·0.644 = 55.5 N/mm².
    Calc_Web_Bending_From_Wheel_Eccentricity(&girder, 37.5, 2000, 100e3, &rail, f(), 1);
    Write_OLI_Line(f(), "\n");
    const std::vector<std::string> level_1 = {
        "Stegbiegespannung: M╬\\T,Ed╬r = F╬\\z,Ed╬r"_cp + D + "e╬\\y╬r = 3.75 kNm  ê  ╠╬\\T╬r = (6"_cp + D +
            "M╬\\T,Ed╬r)/(a"_cp + D + "t╬\\w╬r²)"_cp + D + "┴"_cp + D + "tanh(┴) = 55.5 N/mm²,  ┴ = 0.766"_cp,
    };
    EXPECT_EQ(Take_Lines(), level_1);
}

// μ = 2n/(b_fu - t_w) = 0.5 for n 72.5 on 300 - 10.  EN 1993-6 Table 5.2: c_x0 = 0.05 - 0.29 +
// 0.148 e^1.5075 = 0.4283, c_x1 = 2.23 - 0.745 + 1.39 e^-9.165 = 1.4851, c_x2 = 0.73 - 0.79 +
// 2.91 e^-3 = 0.0849, c_y0 = -2.11 + 0.9885 + 0.0076 e^3.265 = -0.9225, c_y1 = 10.108 - 3.704 -
// 10.108 e^-0.682 = 1.2933; unreinforced end 5.6 - 1.6125 - 0.35 = 3.6375.  F/t_fu² = 1e5/400 =
// 250 N/mm².  A wheel spacing below 1.5 b_fu = 450 doubles the stresses.
TEST_F(WheelLoadEffects, BottomFlangeLocalStresses) {
    struct Case {
        const char* what;
        double a_R, F;
        int unreinforced;
        double ox[3], oy[3];
    } cases[] = {
        {"single wheel", 1000, 100e3, 0, {107.071, 371.286, 21.220}, {-230.633, 323.337, 0.0}},
        {"neighbour at 400", 400, 100e3, 0, {214.142, 742.573, 42.440}, {-461.266, 646.674, 0.0}},
        {"a_R 0 doubles", 0, 100e3, 0, {214.142, 742.573, 42.440}, {-461.266, 646.674, 0.0}},
        {"unreinforced end", 1000, 100e3, 1, {107.071, 371.286, 21.220}, {909.375, 909.375, 909.375}},
        {"no load", 1000, 0.05, 0, {0, 0, 0}, {0, 0, 0}},
    };
    ProfileRecord girder = Welded_Girder(1000, 10, 300, 20);
    for (const Case& c : cases) {
        double ox[3], oy[3];
        EXPECT_EQ(Calc_Bottom_Flange_Local_Stresses(&girder, 72.5, c.a_R, c.F, c.unreinforced, ox, oy, nullptr, 0), 0)
            << c.what;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(ox[i], c.ox[i], 0.001) << c.what << " x" << i;
            EXPECT_NEAR(oy[i], c.oy[i], 0.001) << c.what << " y" << i;
        }
    }
}

TEST_F(WheelLoadEffects, BottomFlangeLocalStressesProtocol) {
    ProfileRecord girder = Welded_Girder(1000, 10, 300, 20);
    double ox[3], oy[3];
    Calc_Bottom_Flange_Local_Stresses(&girder, 72.5, 400, 100e3, 0, ox, oy, f(), 2);
    std::vector<std::string> expected = {
        "Vertikallast F╬\\z,Ed╬r = 100.0 kN"_cp,
        "╠╬\\ux,Ed╬r'(0) = 107.1 N/mm²  mit c╬\\x0╬r = 0.428,  ╠╬\\uy,Ed╬r'(0) = -230.6 N/mm²  mit c╬\\y0╬r = -0.923"_cp,
        "╠╬\\ux,Ed╬r'(1) = 371.3 N/mm²  mit c╬\\x1╬r = 1.485,  ╠╬\\uy,Ed╬r'(1) = 323.3 N/mm²  mit c╬\\y1╬r = 1.293"_cp,
        "╠╬\\ux,Ed╬r'(2) = 21.2 N/mm²  mit c╬\\x2╬r = 0.085,  ╠╬\\uy,Ed╬r'(2) = 0.0 N/mm²  mit c╬\\y2╬r = 0.000"_cp,
        "lokale Spannungen:",
        "╬Sa╬\\R╬r╬S = 400.0 mm < 1.5 b╬\\fu╬r╬S = 450.0 mm:  Spannungen werden überlagert (verdoppelt)"_cp,
        "Nachbarrad mit dem vollen Wert seiner Spannungen nach EN 1993-6 Tab. 5.2 (auf der sicheren Seite)"_cp,
        "╠╬\\ux,Ed╬r(0) = 214.1 N/mm²,  ╠╬\\ux,Ed╬r(1) = 742.6 N/mm²,  ╠╬\\ux,Ed╬r(2) = 42.4 N/mm²"_cp,
        "╠╬\\uy,Ed╬r(0) = -461.3 N/mm²,  ╠╬\\uy,Ed╬r(1) = 646.7 N/mm²,  ╠╬\\uy,Ed╬r(2) = 0.0 N/mm²"_cp,
    };
    EXPECT_EQ(Take_Lines(), expected);
}

// A wheel pair closer than 1.5 b_fu takes Table 5.2's stresses of both wheels at full value, and
// the short list says so.  HEB 300 (b 300, t_w 11, t_f 19, r 27), n = 20 mm, F = 16 kN, a_R 300 <
// 450 mm: μ = 2·20/(300 - 11) = 0.13841, c_x1 = 2.23 - 1.49 μ + 1.39 e^(-18.33 μ) = 2.02377 +
// 1.39·0.079090 = 2.13371, F/t² = 16000/361 = 44.321 N/mm²: one wheel 94.57, both 189.1 N/mm².
TEST_F(WheelLoadEffects, BottomFlangePairSaysItTakesBothWheelsAtFullValue) {
    ProfileRecord girder = Rolled_Girder(300, 11, 300, 19, 27);
    double ox[3], oy[3];
    Calc_Bottom_Flange_Local_Stresses(&girder, 20, 300, 16e3, 0, ox, oy, f(), 1, ",Ed,ser");
    EXPECT_NEAR(ox[1], 2.0 * 2.13371 * 16000.0 / 361.0, 0.01);
    const std::vector<std::string> lines = Take_Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "╬Sa╬\\R╬r╬S = 300.0 mm < 1.5 b╬\\fu╬r╬S = 450.0 mm:  Spannungen werden überlagert (verdoppelt)"_cp);
    EXPECT_EQ(lines[1], "Nachbarrad mit dem vollen Wert seiner Spannungen nach EN 1993-6 Tab. 5.2 (auf der sicheren Seite)"_cp);
    EXPECT_NE(lines[2].find("╠╬\\ux,Ed,ser╬r(1) = 189.1 N/mm²"_cp), std::string::npos) << lines[2];
    // Farther apart one wheel alone, without the line.
    Calc_Bottom_Flange_Local_Stresses(&girder, 20, 450, 16e3, 0, ox, oy, f(), 1, ",Ed,ser");
    EXPECT_NEAR(ox[1], 2.13371 * 16000.0 / 361.0, 0.005);
    const std::vector<std::string> alone = Take_Lines();
    ASSERT_FALSE(alone.empty());
    EXPECT_NE(alone[0].find("╠╬\\ux,Ed,ser╬r(1) = 94.6 N/mm²"_cp), std::string::npos) << alone[0];
}

// A tapered flange (IPN, slope 14 % after EN 10365 / DIN 1025-1; the tabulated t_f holds at b/4
// from the tip) takes the coefficients of EN 1993-6 Table 5.2 for tapered flanges over its
// thickness at the wheel.  The formulas below are those of FEM 9.341 (1983), which Table 5.2 takes
// over: 2.2 eq. (7) to (12) for inclined flanges, 2.1 eq. (1) to (6) for parallel ones (FEM's c_z
// longitudinal, c_x transverse), with t_1 the flange thickness at the load position (FEM 9.341 1).
// IPN 300: b 125, t_w 10.8, t_f 16.2.  Wheel n = 25 from the edge:
//   μ = 2 25/(125 - 10.8) = 0.43783;  t_f = 16.2 + 0.14 (25 - 125/4) = 15.325;  F/t_f² = 2e4/15.325²
//   = 85.1587 N/mm²;
//   c_x0 = -0.981 - 1.479 μ + 1.120 e^(1.322 μ) = 0.36943  ->  31.461
//   c_x1 =  1.810 - 1.150 μ + 1.060 e^(-7.700 μ) = 1.34290  -> 114.360
//   c_x2 =  1.990 - 2.810 μ + 0.840 e^(-4.690 μ) = 0.86747  ->  73.873
//   c_y0 = -1.096 + 1.095 μ + 0.192 e^(-6.000 μ) = -0.60270 -> -51.325
//   c_y1 =  3.965 - 4.835 μ - 3.965 e^(-2.675 μ) = 0.61896  ->  52.710,  c_y2 = 0;
//   unreinforced end (5.6 - 3.225 μ - 2.8 μ³) = 3.95300 -> 336.633.
// The parallel-flange coefficients over the tabulated 16.2 gave c_x2 F/t² = 18.9 at the web root
// (a quarter of 73.9) and 26.7 at point 0.  IPE 300 (b 150, t_w 7.1, t_f 10.7, parallel flanges)
// keeps the parallel coefficients: μ = 50/142.9 = 0.34990, F/t² = 174.688, c_x = 0.27208, 1.71093,
// 0.53374, c_y = -1.34360, 1.24413.
TEST_F(WheelLoadEffects, TaperedFlangeTakesItsOwnCoefficientsAndThickness) {
    struct Case {
        const char* name;
        int unreinforced;
        double ox[3], oy[3];
    } cases[] = {
        {"IPN300", 0, {31.461, 114.360, 73.873}, {-51.325, 52.710, 0.0}},
        {"I300", 0, {31.461, 114.360, 73.873}, {-51.325, 52.710, 0.0}},
        {"IPN300", 1, {31.461, 114.360, 73.873}, {336.633, 336.633, 336.633}},
        {"IPE300", 0, {47.530, 298.879, 93.238}, {-234.710, 217.335, 0.0}},
    };
    for (const Case& c : cases) {
        ProfileRecord girder = Rolled_I(c.name);
        double ox[3], oy[3];
        ASSERT_EQ(Calc_Bottom_Flange_Local_Stresses(&girder, 25, 1000, 20e3, c.unreinforced, ox, oy, nullptr, 0), 0)
            << c.name;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(ox[i], c.ox[i], 0.005) << c.name << " x" << i;
            EXPECT_NEAR(oy[i], c.oy[i], 0.005) << c.name << " y" << i;
        }
    }
}

// The local thickness of the IPN 300 flange: 16.2 + 0.14 (n - 31.25), n within the outstand
// (125 - 10.8)/2 = 57.1: 11.825 at the tip, 16.2 at b/4, 19.819 at the root and beyond.  Parallel
// flanges (IPE 300, a welded girder) and a parametric rolled shape keep t_fu.
TEST_F(WheelLoadEffects, BottomFlangeThicknessAtTheWheel) {
    ProfileRecord ipn = Rolled_I("IPN300"), ipe = Rolled_I("IPE300");
    ProfileRecord parametric = Rolled_Girder(300, 10.8, 125, 16.2, 10.8);
    struct Case {
        const ProfileRecord* girder;
        double n, t;
    } cases[] = {
        {&ipn, 0.0, 11.825},  {&ipn, 31.25, 16.2},   {&ipn, 57.1, 19.819},      {&ipn, 80.0, 19.819},
        {&ipe, 0.0, 10.7},    {&parametric, 0.0, 16.2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Get_Bottom_Flange_Thickness_At(c.girder, c.n), c.t, 1e-4) << c.girder->name << " n " << c.n;
    EXPECT_NEAR(Get_Flange_Slope(&ipn), 0.14, 1e-12);
    EXPECT_EQ(Get_Flange_Slope(&ipe), 0.0);
    EXPECT_EQ(Get_Flange_Slope(&parametric), 0.0);
}

// The protocol names the tapered flange and its thickness at the wheel before the coefficients.
TEST_F(WheelLoadEffects, TaperedFlangeProtocol) {
    ProfileRecord girder = Rolled_I("IPN300");
    double ox[3], oy[3];
    Calc_Bottom_Flange_Local_Stresses(&girder, 25, 1000, 20e3, 0, ox, oy, f(), 2);
    std::vector<std::string> lines = Take_Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "geneigter Flansch (14 %): t╬\\fu╬r = 15.3 mm an der Radlast (n = 25.0 mm)"_cp);
    EXPECT_EQ(lines[2], "╠╬\\ux,Ed╬r'(0) = 31.5 N/mm²  mit c╬\\x0╬r = 0.369,  ╠╬\\uy,Ed╬r'(0) = -51.3 N/mm²  mit c╬\\y0╬r = -0.603"_cp);
}

// Geometry that allows no local effect gives -1 and a red line instead of a division by zero.
TEST_F(WheelLoadEffects, UnusableGeometryFailsWithRedLine) {
    ProfileRecord no_web = Welded_Girder(1000, 0, 300, 20);
    ProfileRecord narrow = Welded_Girder(1000, 10, 10, 20);
    ProfileRecord rolled = Rolled_Girder(500, 10, 300, 20, 27);
    RailRecord rail = Rail_A(1, RAIL_SHEAR_RIGID, 1);
    double ox[3] = {1, 1, 1}, oy[3] = {1, 1, 1};
    struct Case {
        const char* what;
        double result;
    } cases[] = {
        {"rail length, t_w 0", Calc_Rail_Web_Effective_Length(&no_web, &rail, f(), 0)},
        {"flange length, b_fu = t_w", Calc_Bottom_Flange_Effective_Length(&narrow, WHEEL_AT_UNSUPPORTED_END, 0, 0, 0, f(), 0)},
        {"flange length, wheel beyond the root (m < 0)",
         Calc_Bottom_Flange_Effective_Length(&rolled, WHEEL_OUTSIDE_END_ZONES, 130, 3000, 0, f(), 0)},
        {"web bending, t_w 0", Calc_Web_Bending_From_Wheel_Eccentricity(&no_web, 37.5, 2000, 100e3, &rail, f(), 0)},
        {"flange stresses, b_fu = t_w",
         static_cast<double>(Calc_Bottom_Flange_Local_Stresses(&narrow, 0, 1000, 100e3, 0, ox, oy, f(), 0))},
    };
    std::vector<std::string> lines = Take_Lines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].result, -1.0) << cases[i].what;
        EXPECT_EQ(lines[i].rfind(Get_Red_Colour_Code(), 0), 0u) << cases[i].what;
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ox[i] + oy[i], 0.0);
}

}  // namespace
