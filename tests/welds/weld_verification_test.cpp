// Weld strengths, forces on the effective weld area, the directional and simplified verification
// and the weld resistance check, against values worked out by hand from EN 1993-1-8 4.5.3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "weld_fixture.h"

namespace {

using WeldStrengths = WeldFixture;
using WeldForces = WeldFixture;
using WeldCheck = WeldFixture;

TEST_F(WeldStrengths, DesignStrengthsOfTheWeakerPlate) {
    const PlateRecord s355 = Plate(2, 20), s235 = Plate(0, 20);
    struct Case {
        const char* what;
        PlateRecord p1, p2;
        double gamma_M2, f_1wd, f_vwd, f_swd;  // by hand
    } cases[] = {
        // S355: f_u 510 (EN 1993-1-1 Table 3.1, t <= 40), beta_w 0.9: 510 / (0.9 * 1.25) = 453.33,
        // / sqrt 3 = 261.73; a full-penetration
        // butt weld is as strong as the part (4.7.1(1)): f_y / gamma_M0 = 355 / 1.0
        {"S355", s355, s355, 1.25, 510 / 1.125, 510 / std::sqrt(3.0) / 1.125, 355.0},
        // the weaker plate governs with its own beta_w: S235, 360 / (0.8 * 1.25) = 360; butt 235 / 1.0
        {"S355 to S235", s355, s235, 1.25, 360.0, 360 / std::sqrt(3.0), 235.0},
        // gamma_M2 below 0.01: no fillet strength at all, never an infinite one (the butt weld
        // depends on gamma_M0 = 1.0 only)
        {"gamma_M2 0.005", s355, s355, 0.005, 0, 0, 355.0},
    };
    for (const auto& c : cases) {
        Reset_OLI_Writer();
        PrintListCapture capture;
        EXPECT_NEAR(Calc_Weld_Strength_F1wd(&c.p1, &c.p2, 0, c.gamma_M2, capture.stream(), 1), c.f_1wd, 1e-9) << c.what;
        EXPECT_NEAR(Calc_Weld_Shear_Strength_Fvwd(&c.p1, &c.p2, 0, c.gamma_M2, nullptr, 1), c.f_vwd, 1e-9) << c.what;
        EXPECT_NEAR(Calc_Butt_Weld_Strength_Fswd(&c.p1, &c.p2, 1.0, nullptr, 1), c.f_swd, 1e-9) << c.what;
        EXPECT_EQ(Lines_Of(capture).size(), c.f_1wd > 0 ? 1u : 0u) << c.what;
    }
    // The detailed line names f_u and beta_w of the weaker plate.
    Calc_Weld_Strength_F1wd(&s355, &s355, 0, 1.25, f(), 2);
    const std::vector<std::string> line = {
        "Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 453.3 N/mm²,  "_cp
        "f╬\\u╬r = 510.0 N/mm²,  ╗╬\\w╬r = 0.90"_cp};
    EXPECT_EQ(New_Lines(), line);
    // S315 MC carries no beta_w in EN 1993-1-8 Table 4.1: no fillet-weld strength.
    const PlateRecord mc = Plate(35, 10);
    EXPECT_DOUBLE_EQ(Calc_Weld_Shear_Strength_Fvwd(&mc, &mc, 0, 1.25, nullptr, 1), 0.0);

    // Plate 1 of 50 mm S355 (f_u 470, up to 40 mm 510) against plate 2 with f_u 480, beta_w 0.95,
    // German annex.  The plate-based rule compares 510 with 480 and takes plate 2:
    // 480 / sqrt 3 / (0.95 * 1.25) = 233.38.  The record rule compares 470 with 480, keeps plate 1
    // and substitutes 510: 510 / sqrt 3 / (0.9 * 1.25) = 261.73.
    PlateRecord thick = Plate(2, 50), other = Plate(2, 20);
    ASSERT_DOUBLE_EQ(thick.material.f_u, 470.0);
    other.material.f_u = 480, other.material.beta_w = 0.95;
    EXPECT_NEAR(Calc_Weld_Shear_Strength_Fvwd(&thick, &other, 0, 1.25, nullptr, 0), 480 / std::sqrt(3.0) / 1.1875,
                1e-9);
    WeldCheckRecord r = Fillet(5, 100, 2, 50, 20);
    r.plate1 = thick, r.plate2 = other;
    Calc_Weld_Record_Fvwd(&r, nullptr);
    EXPECT_NEAR(r.f_vwd, 510 / std::sqrt(3.0) / 1.125, 1e-9);
    // Without the German annex f_u(t) holds at any thickness: 470 / sqrt 3 / 1.125.
    Get_NAD_EC3()->flags = 0;
    Calc_Weld_Record_Fvwd(&r, nullptr);
    EXPECT_NEAR(r.f_vwd, 470 / std::sqrt(3.0) / 1.125, 1e-9);
}

TEST_F(WeldForces, RootForcesOnTheThroatSection) {
    struct Case {
        const char* what;
        int type, side, one_sided;
        double theta, t2, a, n_ed, vs_ed;
        double f_sigma, f_tau;  // N/m, by hand
    } cases[] = {
        // two seams share N = 100 kN over 100 mm: 500 N/mm, turned by 45 degrees: 353.55 kN/m each
        {"two-sided", WELD_FILLET, 0, 0, 90, 10, 5, 100e3, 0, 500e3 * std::sqrt(0.5), 500e3 * std::sqrt(0.5)},
        // one-sided, side 2: dM = N t2 / 2 = 500000 N mm opens the root and bends the throat section
        // (EN 1993-1-8 4.12(1)): F(sigma_b) = 6 dM / (l a) = 6 * 500000 / 500 = 6000 N/mm on top of
        // N / l = 1000 N/mm turned by 45 degrees: F(sigma) = 707.11 + 6000, F(tau) = 707.11 N/mm
        {"one-sided", WELD_FILLET, 2, 1, 90, 10, 5, 100e3, 0, 1000e3 * std::sqrt(0.5) + 6000e3, 1000e3 * std::sqrt(0.5)},
        // two-sided, V across the weld: per seam F_N = 50 kN / 100 mm = 500 N/mm, F_V = 10 kN / 100 mm
        // = 100 N/mm.  The seam V pushes into gets F(sigma) = (100 + 500) sqrt 0.5, F(tau) = (500 - 100)
        // sqrt 0.5; the other seam (500 - 100) sqrt 0.5 and (500 + 100) sqrt 0.5, which is worse
        // ((400² + 3 * 600²)^1/2 > (600² + 3 * 400²)^1/2) and is the one verified
        {"two-sided, shear across", WELD_FILLET, 0, 0, 90, 10, 5, 100e3, 20e3, 400e3 * std::sqrt(0.5), 600e3 * std::sqrt(0.5)},
        // compression on side 1 does not open the root: m = |N| = 100 kN -> 1000 N/mm
        {"one-sided, compressed", WELD_FILLET, 1, 1, 90, 10, 5, -100e3, 0, 1000e3 * std::sqrt(0.5),
         1000e3 * std::sqrt(0.5)},
        // butt joint in line: the plane is the joint, F(sigma) = N / l = 1000 N/mm, F(tau) = -V / l
        {"in line", WELD_BUTT, 0, 0, 0, 10, 10, 100e3, 20e3, 1000e3, -200e3},
        // a slot weld carries no normal force
        {"slot", WELD_SLOT, 1, 0, 90, 10, 5, 100e3, 20e3, 0, 200e3},
    };
    for (const auto& c : cases) {
        WeldCheckRecord r = Fillet(c.a, 100, 0, 10, c.t2);
        r.weld.weld_type = c.type, r.weld.full_penetration = c.type == WELD_BUTT, r.weld.opening_angle = c.theta;
        r.side = c.side, r.options = c.one_sided ? WELD_OPTION_ONE_SIDED : 0;
        r.n_ed = c.n_ed, r.vs_ed = c.vs_ed, r.l_eff = 100;
        EXPECT_EQ(Calc_Weld_Area_Forces(&r, f(), 2), 0) << c.what;
        EXPECT_NEAR(r.f_sigma_s, c.f_sigma, 1e-6) << c.what;
        EXPECT_NEAR(r.f_tau_s, c.f_tau, 1e-6) << c.what;
    }
    std::string text = list.Text();
    EXPECT_NE(text.find("kein Zug in der Nahtwurzel"), std::string::npos);
    EXPECT_NE(text.find("Kräfte (║ = 90.00°):"_cp), std::string::npos);  // the butt joint in line

    // Without an effective length nothing can be determined.
    WeldCheckRecord r = Fillet(5, 0, 0, 10, 10);
    r.n_ed = 1000;
    EXPECT_EQ(Calc_Weld_Area_Stresses(&r, f(), 0), 1);
    EXPECT_EQ(New_Lines().back(), "wirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar "_cp +
                                      std::string(Get_Verdict_Failed_Marks()));
    // Given forces of 5 N/m stay below the 10 N/m of the protocol but give stresses.
    r.input_mode = WELD_INPUT_FORCES_PER_LENGTH, r.f_tau_p = 5000;
    EXPECT_EQ(Calc_Weld_Area_Stresses(&r, nullptr, 2), 0);
    EXPECT_DOUBLE_EQ(r.tau_p, 1.0);  // 5 N/mm / 5 mm
}

// A stress keeps the sign of its force: F_Ed(sigma_s) = -122.08 kN/m on a = 4 mm is a compressive
// sigma_perp = -122.08 / 4 = -30.52 N/mm², printed -30.5 (it was printed 30.5 beside the force's
// minus); F_Ed(tau_s) = -40 kN/m gives tau_perp = -10.0.  The checks take squares and |sigma_perp|:
// condition 2 of the directional method is 30.52 N/mm², not -30.52.
TEST_F(WeldForces, StressesKeepTheSignOfTheirForces) {
    WeldCheckRecord r = Fillet(4, 100, 0, 10, 10);
    r.input_mode = WELD_INPUT_FORCES_PER_LENGTH, r.f_sigma_s = -122080, r.f_tau_s = -40000, r.f_tau_p = 0;
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        ASSERT_EQ(Calc_Weld_Area_Stresses(&r, f(), level), 0);
        EXPECT_NEAR(r.sigma_s, -30.52, 1e-9);
        EXPECT_NEAR(r.tau_s, -10.0, 1e-9);
        const std::string text = list.Text();
        const std::string sigma = level == 2 ? "╠╬\\s╬r = F╬\\Ed╬r(╠╬\\s╬r)/a = -30.5 N/mm²"_cp : "╠╬\\s╬r = -30.5 N/mm²"_cp;
        EXPECT_NE(text.find(sigma), std::string::npos) << text;
        EXPECT_EQ(text.find("= 30.5 N/mm²"_cp), std::string::npos) << text;
    }
    // Directional method: condition 1 (30.52² + 3 × 10²)^1/2 = 1231.47^1/2 = 35.09 N/mm², condition 2
    // |sigma_perp| = 30.52 N/mm².
    r.options = WELD_OPTION_DIRECTIONAL, r.summary = 1;
    ASSERT_EQ(Check_Weld_Resistance(&r, nullptr, 0, 0, "w"), 0);
    EXPECT_NEAR(r.sigma_1_w_ed, std::sqrt(30.52 * 30.52 + 300.0), 1e-9);
    EXPECT_NEAR(r.sigma_2_w_ed, 30.52, 1e-9);
}

// The two-sided fillet weld of S355 under N = 300 kN and V_p = 100 kN (a = 5, l_w = 200).  Per
// seam N/2 = 150 kN and V/2 = 50 kN over 200 mm: F_N = 750 N/mm, F_Vp = 250 N/mm.  At 45 degrees
// sigma_perp = tau_perp = 750 sqrt(0.5) / 5 = 106.07, tau_par = 250 / 5 = 50.0 N/mm².
// S355 plates of 20 mm: f_u = 510 N/mm² (EN 1993-1-1 Table 3.1, t <= 40 mm), beta_w = 0.9.
// Condition 1: (106.07² + 3 (106.07² + 50²))^1/2 = 52500^1/2 = 229.13 <= 510 / (0.9 * 1.25) = 453.33,
// U = 0.505; condition 2: 106.07 <= 0.9 * 510 / 1.25 = 367.2, U = 0.289.
// Simplified: F_w,Ed = (2 * 530.33² + 250²)^1/2 = 790.57 kN/m <= f_vw,d a = 510 / sqrt 3 / 1.125 * 5 = 1308.66,
// U = 0.604.
class WeldExample : public WeldFixture {
protected:
    WeldCheckRecord Example(int options) {
        WeldCheckRecord r = Fillet(5, 200, 2, 20, 20);
        r.n_ed = 300e3, r.vp_ed = 100e3, r.options = options, r.summary = 1;
        return r;
    }
};

TEST_F(WeldExample, DirectionalMethodAtLevelOne) {
    WeldCheckRecord r = Example(WELD_OPTION_DIRECTIONAL);
    ASSERT_EQ(Check_Weld_Resistance(&r, f(), 1, 0, "w"), 0);
    EXPECT_NEAR(r.sigma_s, 750 * std::sqrt(0.5) / 5, 1e-9);
    EXPECT_NEAR(r.tau_s, 750 * std::sqrt(0.5) / 5, 1e-9);
    EXPECT_NEAR(r.tau_p, 50.0, 1e-9);
    EXPECT_NEAR(r.sigma_1_w_ed, std::sqrt(52500.0), 1e-9);
    EXPECT_NEAR(r.f_1wd, 510 / 1.125, 1e-9);
    EXPECT_NEAR(r.f_2wd, 367.2, 1e-9);
    EXPECT_NEAR(r.u_max, std::sqrt(52500.0) / (510 / 1.125), 1e-12);
    const std::vector<std::string> expected = {
        "Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(╠╬\\s╬r) = 530.33 kN/m, F╬\\Ed╬r(Í╬\\s╬r) = 530.33 kN/m, "_cp
        "F╬\\Ed╬r(Í╬\\p╬r) = 250.00 kN/m"_cp,
        "Spannungen auf der wirksamen Nahtfläche:  ╠╬\\s╬r = 106.1 N/mm², Í╬\\s╬r = 106.1 N/mm², Í╬\\p╬r = 50.0 N/mm²"_cp,
        "Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 453.3 N/mm²"_cp,
        // σ_1,w,Ed = √(106.07² + 3·(106.07² + 50²)) = √52500 = 229.1 N/mm² (EN 1993-1-8 4.5.3.2(6))
        "╠╬\\1,w,Ed╬r = √(╠╬\\s╬r² + 3╬/.╬r(Í╬\\s╬r² + Í╬\\p╬r²)) = 229.1 N/mm²  <  f╬\\1w,d╬r = 453.3 N/mm²  ê  "_cp
        "U╬\\w╬r = 0.505  <  1  "_cp + Ok(),
        "Tragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rf╬\\u╬r / └╬\\M2╬r = 367.2 N/mm²"_cp,
        "╠╬\\2,w,Ed╬r = |╠╬\\s╬r| = 106.1 N/mm²  <  f╬\\2w,d╬r = 367.2 N/mm²  ê  U╬\\w╬r = 0.289  <  1  "_cp + Ok(),
        "maximale Ausnutzung U╬\\max╬r = 0.505  <  1  "_cp + Ok(),
        "╬B"_cp + std::string(Get_Text_Check_Fulfilled()),
    };
    EXPECT_EQ(Print_Lines(), expected);
    // The writer's blank stands in front of every line of the print list.
    EXPECT_NE(list.Text().find(" Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 453.3 N/mm²"_cp),
              std::string::npos);
}

TEST_F(WeldExample, SimplifiedMethodAndLevels) {
    WeldCheckRecord r = Example(0);
    ASSERT_EQ(Check_Weld_Resistance(&r, f(), 1, 0, "w"), 0);
    EXPECT_NEAR(r.f_w_ed * 0.001, std::sqrt(625000.0), 1e-9);
    EXPECT_NEAR(r.f_w_rd * 0.001, 510 / std::sqrt(3.0) / 1.125 * 5, 1e-9);
    EXPECT_NEAR(r.u_max, 0.604, 0.0005);
    std::vector<std::string> lines = New_Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3],
              "F╬\\w,Ed╬r = 790.57 kN/m  <  F╬\\w,Rd╬r = 1308.66 kN/m  ê  U╬\\w╬r = 0.604  <  1  "_cp + Ok());

    // Level 0: the utilisation line with its comparison (a bare "U = 0.604" would not say what it
    // compares); level 2 adds headings and formulas.
    r = Example(0);
    Check_Weld_Resistance(&r, f(), 0, 0, "w");
    lines = New_Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "F╬\\w,Ed╬r = 790.57 kN/m  <  F╬\\w,Rd╬r = 1308.66 kN/m  ê  U╬\\w╬r = 0.604  <  1  "_cp + Ok());
    r = Example(0);
    Check_Weld_Resistance(&r, f(), 2, 0, "w");
    lines = New_Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "╬HTragfähigkeit einer Kehlnaht"_cp), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "je Naht: N╬\\w,Ed╬r = N╬\\Ed╬r/2 = 150.00 kN, V╬\\p,w,Ed╬r = V╬\\p,Ed╬r/2 = 50.00 kN"_cp),
              lines.end());
}

TEST_F(WeldCheck, UndeterminableStrengthIsAnError) {
    // Before: beta_w = 0 or gamma_M2 = 0 gave an infinite strength (U = 0, "Nachweis erbracht") or
    // "Nachweis wird nicht geführt" followed by "Nachweis erbracht" under load.
    struct Case {
        const char* what;
        int grade, options;
        double gamma_M2;
    } cases[] = {
        {"S315 MC, directional", 35, WELD_OPTION_DIRECTIONAL, 1.25},
        {"S350 MC, simplified", 36, 0, 1.25},
        {"gamma_M2 0, simplified", 2, 0, 0.0},
        {"gamma_M2 0, directional", 2, WELD_OPTION_DIRECTIONAL, 0.0},
    };
    for (const auto& c : cases) {
        factors.gamma_M2 = c.gamma_M2;
        WeldCheckRecord r = Fillet(5, 200, c.grade, 10, 10);
        r.n_ed = 100e3, r.options = c.options, r.summary = 1;
        EXPECT_EQ(Check_Weld_Resistance(&r, f(), 1, 0, "w"), 1) << c.what;
        EXPECT_DOUBLE_EQ(r.u_max, -1.0) << c.what;
        EXPECT_EQ(r.result_bits, WELD_RESULT_FAILED | WELD_RESULT_ERROR) << c.what;
        std::vector<std::string> lines = New_Lines();
        ASSERT_FALSE(lines.empty()) << c.what;
        EXPECT_EQ(lines.back(), "╬B"_cp + std::string(Get_Text_Capacity_Not_Ensured())) << c.what;
        bool red_line = false;
        for (const auto& line : lines) red_line |= line.find("nicht ermittelbar") != std::string::npos;
        EXPECT_TRUE(red_line) << c.what;
    }
    // f_u = 0 (a material the validation did not see): no strength, an error under load.
    factors.gamma_M2 = 1.25;
    WeldCheckRecord zero = Fillet(5, 200, 2, 10, 10);
    zero.plate1.material.f_u = zero.plate2.material.f_u = 0;
    zero.skip_validation = 1, zero.l_eff = 200, zero.n_ed = 100e3, zero.options = WELD_OPTION_DIRECTIONAL;
    EXPECT_EQ(Check_Weld_Resistance(&zero, nullptr, 0, 0, "w"), 1);
    EXPECT_DOUBLE_EQ(zero.u_max, -1.0);
    // A full-penetration butt weld needs no beta_w: S315 MC is verified.
    factors.gamma_M2 = 1.25;
    WeldCheckRecord r = Fillet(10, 200, 35, 10, 10);
    r.weld.weld_type = WELD_BUTT, r.weld.full_penetration = 1, r.n_ed = 100e3;
    EXPECT_EQ(Check_Weld_Resistance(&r, nullptr, 0, 0, "w"), 0);
    // N / (t l) = 50 N/mm², F_w,Ed = 500 N/mm against t f_y / gamma_M0 = 10 * 315 / 1.0 = 3150 N/mm
    EXPECT_NEAR(r.u_max, 500.0 / 3150.0, 1e-9);
}

TEST_F(WeldCheck, PackingPlates) {
    // a = 4 between S235 plates, given force per length 0.6 F_w,Rd: F_w,Rd = 360 / sqrt 3 / (0.8 *
    // 1.25) * 4 = 831.38 N/mm, so U_max = 0.6; a_req = 0.6 * 4 = 2.4 -> 3 mm; the leg
    // a_1 = 3 / cos 45 = 4.24 mm.
    struct Case {
        double t_p;
        std::string last_rule;  // the line that sizes the weld
        std::string verdict;
        double a_erf;           // by hand
        const char* summary;
        std::string condition;  // the failed condition named with its values before the closing line; "" none
    } cases[] = {
        // t_p = 3 < a_1: a_erf = (4.24 + 3) cos 45 = 5.12 mm > 4 mm
        {3, "erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)╬/.╬rcos(┌/2) = 5.1 mm,  a╬\\1╬r = 4.2 mm"_cp,
         "Nahtdicke a = 4.0 mm  <  a╬\\erf╬r = 5.1 mm  "_cp + Not_Ok(), (3 / std::sqrt(0.5) + 3) * std::sqrt(0.5),
         Get_Text_Capacity_Not_Ensured(),
         "Voraussetzung nicht erfüllt: Nahtdicke a = 4.0 mm < a╬\\erf╬r = 5.1 mm (Futterblech) "_cp +
             std::string(Get_Verdict_Failed_Marks())},
        // t_p = 5 >= a_1: separate welds of 3 mm
        {5, "Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte der Dicke 2 x a╬\\erf╬r = 2 x 3.0 mm."_cp,
         "Nahtdicke a = 4.0 mm  >  a╬\\erf╬r = 3.0 mm  "_cp + Ok(), 3.0, Get_Text_Check_Fulfilled(), ""},
    };
    for (const auto& c : cases) {
        WeldCheckRecord r = Fillet(4, 200, 0, 10, 10);
        r.packing_plate = 1, r.packing_thickness = c.t_p, r.summary = 1;
        r.input_mode = WELD_INPUT_FORCES_PER_LENGTH;
        r.f_w_ed_input = 0.6 * 360 / std::sqrt(3.0) / 1.0 * 4 * 1000;
        EXPECT_EQ(Check_Weld_Resistance(&r, f(), 1, 0, "w"), 0) << c.t_p;
        EXPECT_NEAR(r.u_max, 0.6, 1e-9) << c.t_p;
        EXPECT_NEAR(r.a_erf, c.a_erf, 1e-9) << c.t_p;
        std::vector<std::string> lines = New_Lines();
        const std::size_t named = c.condition.empty() ? 0 : 1;
        ASSERT_GE(lines.size(), 4u + named) << c.t_p;
        EXPECT_EQ(lines[lines.size() - 4 - named], c.last_rule) << c.t_p;
        EXPECT_EQ(lines[lines.size() - 3 - named], c.verdict) << c.t_p;
        if (named) EXPECT_EQ(lines[lines.size() - 2], c.condition) << c.t_p;
        EXPECT_EQ(lines.back(), "╬B"_cp + std::string(c.summary)) << c.t_p;
    }
}

TEST_F(WeldCheck, PlugWeld) {
    // d = l = 20 mm in a 10 mm S235 plate, a = t = 10: A_w = pi 20² / 4 = 314.16 mm², perimeter
    // pi 20 = 62.83 mm, f_vw,d = 360 / sqrt 3 / (0.8 * 1.25) = 207.85 N/mm²,
    // F_w,Rd = 207.85 * 314.16 / 62.83 = 1039.2 kN/m (= f_vw,d * d / 4).
    WeldCheckRecord r = Fillet(10, 0, 0, 10, 10);
    r.weld.weld_type = WELD_PLUG, r.weld.slot_diameter = 20, r.weld.slot_length = 20;
    r.vp_ed = 20e3, r.input_mode = WELD_INPUT_FORCES;
    ASSERT_EQ(Check_Weld_Resistance(&r, f(), 1, 0, "w"), 0);
    EXPECT_NEAR(r.a_w, 100 * M_PI, 1e-9);
    EXPECT_NEAR(r.f_w_rd * 0.001, 360 / std::sqrt(3.0) * 5, 1e-9);
    // V = 20 kN over l_eff = l = 20 mm: 1000 kN/m, U = 1000 / 1039.23 = 0.962
    EXPECT_NEAR(r.u_max, 1000.0 / (360 / std::sqrt(3.0) * 5), 1e-9);
    // A hole shorter than wide counts without its slot part.
    r.weld.slot_length = 10;
    r.skip_validation = 1, r.l_eff = 20;
    Check_Weld_Resistance(&r, nullptr, 0, 0, "w");
    EXPECT_NEAR(r.a_w, 100 * M_PI, 1e-9);
}

TEST_F(WeldCheck, SeamsAnglesAndButtWelds) {
    // Two-sided fillet weld at 60 degrees: both seams, 60 and 120 degrees, theta afterwards 60.
    WeldCheckRecord r = Fillet(5, 200, 2, 20, 20);
    r.n_ed = 300e3, r.options = WELD_OPTION_DIRECTIONAL, r.weld.opening_angle = 60;
    ASSERT_EQ(Check_Weld_Resistance(&r, f(), 1, 0, "w"), 0);
    std::vector<std::string> lines = New_Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Schweißnahtwinkel ┌ = 60.0°:"_cp), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Schweißnahtwinkel ┌ = 120.0°:"_cp), 1);
    EXPECT_DOUBLE_EQ(r.weld.opening_angle, 60.0);
    // Per seam F_N = 750 N/mm.  The 60-degree seam (alpha 30): sigma = 750 sin 30 / 5 = 75,
    // tau = 750 cos 30 / 5 = 129.9, (75² + 3 * 129.9²)^1/2 = 237.2; the 120-degree seam (alpha 60):
    // (129.9² + 3 * 75²)^1/2 = 183.7.  The first governs.
    const double u60 = std::sqrt(75.0 * 75 + 3 * 129.9038 * 129.9038) / (510 / 1.125);
    EXPECT_NEAR(r.u_max, u60, 1e-5);
    // One-sided: no angle line.
    r.side = 1, r.options |= WELD_OPTION_ONE_SIDED;
    Check_Weld_Resistance(&r, f(), 1, 0, "w");
    lines = New_Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Schweißnahtwinkel"_cp) != std::string::npos; }),
              0);

    // A partially penetrated two-sided butt weld with a = t2 / 2 is fully penetrated: the same
    // utilisation as with the flag; a = t2 / 2 - 1 is verified as a fillet weld.
    WeldCheckRecord butt = Fillet(10, 200, 2, 20, 20);
    butt.weld.weld_type = WELD_BUTT, butt.n_ed = 300e3, butt.options = WELD_OPTION_DIRECTIONAL;
    butt.skip_validation = 1, butt.l_eff = 200;  // a = t/2 lies beyond the limit of a partial penetration
    ASSERT_EQ(Check_Weld_Resistance(&butt, f(), 2, 0, "w"), 0);
    lines = New_Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Die Naht ist durchgeschweißt (a = 10.0 mm)"_cp), lines.end());
    const double u_partial = butt.u_max;
    EXPECT_DOUBLE_EQ(butt.weld.throat, 10.0);
    butt.weld.full_penetration = 1;
    Check_Weld_Resistance(&butt, nullptr, 2, 0, "w");
    EXPECT_DOUBLE_EQ(butt.u_max, u_partial);
    // sigma = N / (t l) = 300000 / (20 * 200) = 75, F = 75 * 20 = 1500 N/mm against t f_y / gamma_M0
    // = 20 * 355 / 1.0 = 7100 N/mm
    EXPECT_NEAR(butt.u_max, 1500.0 / 7100.0, 1e-9);
}

// A full-penetration butt weld is as strong as the weaker part joined (EN 1993-1-8 4.7.1(1),
// matching electrodes): F_w,Rd = t f_y / gamma_M0, never 0.9 f_u t / gamma_M2 (which exceeds the
// plate by 10 % for S235 and 12.6 % for S275).
TEST_F(WeldCheck, FullPenetrationButtWeldCarriesTheWeakerPart) {
    struct Case {
        const char* what;
        int grade1, grade2;
        double f_w_rd;  // kN/m, by hand
    } cases[] = {
        // t = 15 mm S235: 15 * 235 / 1.0 = 3525 kN/m (0.9 * 360 * 15 / 1.25 = 3888 would be 10 % more)
        {"S235", 0, 0, 3525.0},
        // S275: 15 * 275 / 1.0 = 4125 kN/m (0.9 * 430 * 15 / 1.25 = 4644, 12.6 % more)
        {"S275", 1, 1, 4125.0},
        // S355 plate butt welded to S235: the weaker part, 15 * 235 = 3525 kN/m
        {"S355 to S235", 2, 0, 3525.0},
    };
    for (const auto& c : cases) {
        WeldCheckRecord r = Fillet(15, 200, c.grade1, 15, 15);
        r.plate2 = Plate(c.grade2, 15);
        r.weld.weld_type = WELD_BUTT, r.weld.full_penetration = 1, r.weld.opening_angle = 0;
        r.n_ed = 1000e3;  // N / l = 5000 kN/m
        ASSERT_EQ(Check_Weld_Resistance(&r, f(), 2, 0, "w"), 0) << c.what;
        EXPECT_NEAR(r.f_w_rd * 0.001, c.f_w_rd, 1e-9) << c.what;
        EXPECT_NEAR(r.u_max, 5000.0 / c.f_w_rd, 1e-9) << c.what;
    }
    const std::vector<std::string> lines = New_Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Tragfähigkeit der Schweißnaht:  F╬\\w,Rd╬r = t╬/.╬rf╬\\y╬r/└╬\\M0╬r = 3525.00 kN/m,  f╬\\y╬r = 235.0 N/mm²"_cp),
              lines.end());
}

// EN 1993-1-8 4.5.3.2 with a shear force across a two-sided fillet weld: the throat planes of the
// two seams are mirror images, so V_perp adds to sigma_perp on one seam and to tau_perp on the
// other; the worse seam is verified.  S235 plates, a = 5, l = 200, N = 200 kN, V_s = 100 kN:
// per seam F_N = 100 kN / 200 mm = 500 N/mm, F_V = 50 kN / 200 mm = 250 N/mm.
// Seam 1: sigma = (500 + 250) sqrt 0.5 / 5 = 106.07, tau = (500 - 250) sqrt 0.5 / 5 = 35.36,
// sigma_1 = (11250 + 3 * 1250)^1/2 = 122.47, U = 0.340 (condition 2: 106.07 / 259.2 = 0.409).
// Seam 2: sigma = 35.36, tau = 106.07, sigma_1 = (1250 + 3 * 11250)^1/2 = 35000^1/2 = 187.08
// <= 360 / (0.8 * 1.25) = 360, U = 0.520 governs.
TEST_F(WeldCheck, ShearAcrossATwoSidedFilletWeldLoadsTheWorseSeam) {
    WeldCheckRecord r = Fillet(5, 200, 0, 10, 10);
    r.n_ed = 200e3, r.vs_ed = 100e3, r.options = WELD_OPTION_DIRECTIONAL;
    ASSERT_EQ(Check_Weld_Resistance(&r, f(), 2, 0, "w"), 0);
    EXPECT_NEAR(r.sigma_s, 250 * std::sqrt(0.5) / 5, 1e-9);
    EXPECT_NEAR(r.tau_s, 750 * std::sqrt(0.5) / 5, 1e-9);
    EXPECT_NEAR(r.sigma_1_w_ed, std::sqrt(35000.0), 1e-9);
    EXPECT_NEAR(r.u_max, std::sqrt(35000.0) / 360.0, 1e-9);
    const std::vector<std::string> lines = New_Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "ungünstigere Naht: V╬\\s,Ed╬r wirkt auf ihre Nahtfläche mit umgekehrtem Vorzeichen"_cp),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "F╬\\Ed╬r(Í╬\\s╬r) = F╬\\N,Ed╬r╬/.╬rcos(║) + F╬\\Vs,Ed╬r╬/.╬rsin(║) = 530.33 kN/m"_cp),
              lines.end());
    // The simplified method sees the same resultant on both seams: (500² + 250²)^1/2 = 559.02 kN/m.
    r.options = 0;
    ASSERT_EQ(Check_Weld_Resistance(&r, nullptr, 0, 0, "w"), 0);
    EXPECT_NEAR(r.f_w_ed * 0.001, std::sqrt(312500.0), 1e-9);
}

// EN 1993-1-8 4.12(1): a one-sided fillet weld whose loading puts its root in tension.  N = 90 kN
// on t2 = 12 mm, a = 6, l = 200, S235, side 2: dM = N t2 / 2 = 540000 N mm bends the throat
// section, W = l a² / 6 = 1200 mm³: sigma_b = 540000 / 1200 = 450 N/mm².  With N / l = 450 N/mm
// turned by 45 degrees: sigma_perp = 450 sqrt 0.5 / 6 + 450 = 503.03, tau_perp = 53.03 N/mm².
// Condition 1: (503.03² + 3 * 53.03²)^1/2 = 511.35 / 360 = 1.420; condition 2: 503.03 / 259.2 =
// 1.941 governs - the weld fails.  (dM / a taken as a force gave sigma_perp = tau_perp = 106.07,
// U = 0.589.)
TEST_F(WeldCheck, OneSidedFilletWeldWithItsRootInTensionBendsTheThroat) {
    WeldCheckRecord r = Fillet(6, 200, 0, 12, 12);
    r.side = 2, r.n_ed = 90e3, r.options = WELD_OPTION_DIRECTIONAL | WELD_OPTION_ONE_SIDED;
    ASSERT_EQ(Check_Weld_Resistance(&r, f(), 1, 0, "w"), 0);
    const double sigma = 450 * std::sqrt(0.5) / 6 + 450, tau = 450 * std::sqrt(0.5) / 6;
    EXPECT_NEAR(r.sigma_s, sigma, 1e-9);
    EXPECT_NEAR(r.tau_s, tau, 1e-9);
    EXPECT_NEAR(r.u_max, sigma / 259.2, 1e-9);
    EXPECT_NEAR(r.u_max, 1.941, 0.0005);
    const std::vector<std::string> lines = New_Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "einseitige Naht mit Zug in der Nahtwurzel (EN 1993-1-8 4.12(1)): Biegung des Nahtquerschnitts"_cp),
              lines.end());
    // Compression on the same side closes the root: no bending, sigma = tau = 450 sqrt 0.5 / 6.
    r.n_ed = -90e3;
    ASSERT_EQ(Check_Weld_Resistance(&r, nullptr, 0, 0, "w"), 0);
    EXPECT_NEAR(r.sigma_s, tau, 1e-9);
}

// A one-sided partial-penetration butt weld: its throat runs from the welded face to the depth a,
// its centre a/2 deep, and N acts in the middle of the stem: dM = N (t2 - a) / 2.  Stem t2 = 20,
// a = 10, l = 200, S235, N = 100 kN on side 2: dM = 100000 x 10 / 2 = 0.50 kNm (N t2 / 2 gave
// 1.00 kNm); sigma_b = 6 x 0.5e6 / (200 x 10²) = 150, sigma_perp = 100000 / (200 x 10) + 150 = 200
// N/mm²; condition 2 of 4.5.3.2(6): 0.9 x 360 / 1.25 = 259.2, U = 200 / 259.2 = 0.772 (it was
// 350 / 259.2 = 1.350); condition 1: 200 / (360 / (0.8 x 1.25)) = 0.556.
TEST_F(WeldCheck, OneSidedPartialButtWeldBendsAboutItsThroatCentre) {
    WeldCheckRecord r = Fillet(10, 200, 0, 20, 20);
    r.weld.weld_type = WELD_BUTT, r.weld.full_penetration = 0, r.weld.opening_angle = 90;
    r.side = 2, r.n_ed = 100e3, r.options = WELD_OPTION_DIRECTIONAL | WELD_OPTION_ONE_SIDED;
    ASSERT_EQ(Check_Weld_Resistance(&r, f(), 2, 0, "w"), 0);
    EXPECT_NEAR(r.sigma_s, 200.0, 1e-6);
    EXPECT_NEAR(r.u_max, 200.0 / 259.2, 1e-6);
    bool printed = false;
    for (const auto& line : New_Lines())
        printed |= line.find("úM╬\\p,Ed╬r = N╬\\Ed╬r╬/.╬r(t╬\\2╬r−a)/2 + M╬\\p,Ed╬r = 0.50 kNm"_cp) != std::string::npos;
    EXPECT_TRUE(printed);
}

TEST_F(WeldCheck, UtilisationRuleAndSummaries) {
    // U = 1.0005 is taken as 1 with the sign for equal values; 1.002 stays and fails.
    struct Case {
        double ratio;
        std::string line;
    } cases[] = {
        // F_w,Rd = f_u/(√3·β_w·γ_M2)·a = 360/√3·4 = 831.38 kN/m (EN 1993-1-8 4.5.3.3); F_w,Ed = ratio·F_w,Rd
        {1.0005, "F╬\\w,Ed╬r = 831.80 kN/m  >  F╬\\w,Rd╬r = 831.38 kN/m  ê  U╬\\w╬r = 1.000  ¾  1  "_cp + Ok()},
        {1.002, "F╬\\w,Ed╬r = 833.05 kN/m  >  F╬\\w,Rd╬r = 831.38 kN/m  ê  U╬\\w╬r = 1.002  >  1  "_cp + Not_Ok()},
    };
    for (const auto& c : cases) {
        WeldCheckRecord r = Fillet(4, 200, 0, 10, 10);
        r.input_mode = WELD_INPUT_FORCES_PER_LENGTH;
        r.f_w_ed_input = c.ratio * 360 / std::sqrt(3.0) * 4 * 1000;
        Check_Weld_Resistance(&r, f(), 0, 0, "w");
        std::vector<std::string> lines = New_Lines();
        ASSERT_EQ(lines.size(), 1u) << c.ratio;
        EXPECT_EQ(lines[0], c.line) << c.ratio;
    }
    // A failed validation at level 0 with the summary: only the closing verdict.
    WeldCheckRecord r = Fillet(4, 200, 0, 2, 10);
    r.summary = 1;
    EXPECT_EQ(Check_Weld_Resistance(&r, f(), 0, 0, "w"), 1);
    EXPECT_DOUBLE_EQ(r.u_max, -1.0);
    std::vector<std::string> lines = New_Lines();
    EXPECT_EQ(lines.back(), "╬B"_cp + std::string(Get_Text_Capacity_Not_Ensured()));
    // A weld too short to carry fails although its stresses pass.
    r = Fillet(4, 20, 0, 10, 10);
    r.summary = 1, r.n_ed = 1000;
    EXPECT_EQ(Check_Weld_Resistance(&r, f(), 1, 0, "w"), 0);
    EXPECT_EQ(New_Lines().back(), "╬B"_cp + std::string(Get_Text_Capacity_Not_Ensured()));
    // No weld check: the summary alone.
    r = Fillet(4, 200, 0, 10, 10);
    r.summary = 1, r.options = WELD_OPTION_NO_CHECK;
    EXPECT_EQ(Check_Weld_Resistance(&r, f(), 1, 0, "w"), 0);
    EXPECT_EQ(New_Lines().back(), "╬B"_cp + std::string(Get_Text_Check_Fulfilled()));
}

// Forces per unit length on the throat entered (directional method, EN 1993-1-8 4.5.3.2): 300 kN/m
// normal and 100 kN/m along a fillet weld of a = 4 mm give σ_⊥ = 300/4 = 75.0 N/mm² and
// τ_∥ = 100/4 = 25.0 N/mm².  The forces are listed by their values, each symbol once.
TEST_F(WeldCheck, ForcesPerLengthListedOnceEach) {
    WeldCheckRecord r = Fillet(4, 200, 0, 10, 10);
    r.input_mode = WELD_INPUT_FORCES_PER_LENGTH, r.options = WELD_OPTION_DIRECTIONAL;
    r.f_sigma_s = 300e3, r.f_tau_p = 100e3;
    ASSERT_EQ(Check_Weld_Resistance(&r, f(), 2, 0, "w"), 0);
    EXPECT_NEAR(r.sigma_s, 75.0, 1e-9);
    EXPECT_NEAR(r.tau_p, 25.0, 1e-9);
    const std::vector<std::string> lines = New_Lines();
    const std::string forces = "bezogene Nahtkräfte: F╬\\Ed╬r(╠╬\\s╬r) = 300.00 kN/m, F╬\\Ed╬r(Í╬\\p╬r) = 100.00 kN/m"_cp;
    EXPECT_NE(std::find(lines.begin(), lines.end(), forces), lines.end());
    for (const std::string& line : lines) EXPECT_EQ(line.find("F╬\\Ed╬r(╠╬\\s╬r) = F╬\\Ed╬r"_cp), std::string::npos) << line;
}

}  // namespace
