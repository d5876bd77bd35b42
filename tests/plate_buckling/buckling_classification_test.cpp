// Classification of plate parts (EN 1993-1-1 Table 5.2, EN 1993-1-5 4.4(3)) and of the girder
// profile for the plate-buckling check, against the limits of the table worked out by hand.
#include "plate_buckling/buckling_classification.h"

#include <algorithm>

#include "formula_fixture.h"

namespace {

class BucklingClassification : public FormulaFixture {};

struct PartCase {
    int swap, kind;
    double c_t, f_y, alpha, sigma;
    int cls;
    const char* how;
};

TEST_F(BucklingClassification, LimitsOfTable5_2) {
    const double uniform = 1e20;
    const PartCase cases[] = {
        // internal part in uniform compression, ε = 1: 33, 38, 42
        {0, 1, 33.0, 235, uniform, 0, 1, "internal, uniform: class 1 up to 33eps"},
        {0, 1, 38.0, 235, uniform, 0, 2, "class 2 up to 38eps"},
        {0, 1, 42.0, 235, uniform, 0, 3, "class 3 up to 42eps"},
        {0, 1, 42.1, 235, uniform, 0, 4, "above 42eps: class 4"},
        {0, 1, 50.0, 235, 1.0, 0, 4, "wholly compressed (alpha = 1) is uniform compression: 42eps, not 63eps"},
        {0, 1, 50.0, 235, 2.0, 0, 3, "alpha = 2 carries psi = 0.5: 42eps/(0.67 + 0.165) = 50.3eps"},
        // internal part in bending (α = 0.5, ψ = -1): 72ε, 83ε, 124ε
        {0, 1, 72.0, 235, 0.5, 0, 1, "bending: 36eps/0.5 = 72eps"},
        {0, 1, 83.0, 235, 0.5, 0, 2, "bending: 41.5eps/0.5 = 83eps"},
        {0, 1, 120.0, 235, 0.5, 0, 3, "bending: 62eps*2*1 = 124eps"},
        {0, 1, 125.0, 235, 0.5, 0, 4, "bending above 124eps"},
        {1, 1, 120.0, 235, 0.5, 0, 3, "swapped share 1 - 0.5"},
        // ψ > -1: 42ε/(0.67 + 0.33ψ), EN 1993-1-1 Table 5.2.  Web 970 × 10 in S355 (c/t = 97.0,
        // ε = 0.81362) at ψ = -0.95 (u = 1/1.95): 42/(0.67 - 0.3135) = 117.812, × ε = 95.85 < 97.0:
        // class 4 (126/(2 + ψ) = 120.0 would give 97.63 and class 3).
        {0, 1, 97.0, 355, 1 / 1.95, 0, 4, "psi -0.95, S355: 42eps/(0.67 + 0.33psi) = 95.85 < 97.0"},
        {0, 1, 95.8, 355, 1 / 1.95, 0, 3, "psi -0.95, S355: 95.8 below 95.85"},
        // u = 0.52, ψ = 1 - 1/0.52 = -0.9231: 42/(0.67 - 0.30462) = 114.95ε (not 117.00ε)
        {0, 1, 116.0, 235, 0.52, 0, 4, "psi -0.9231: 42eps/0.36538 = 114.95eps < 116"},
        // class-3 limit raised by (f_y/(γM0 σ_com,Ed))^½ = 3.55^½ = 1.884: 34.17·1.884 = 64.39
        {0, 1, 60.0, 355, uniform, 100, 3, "S355, sigma_com,Ed = 100: 42*0.8136*1.884 = 64.39"},
        {0, 1, 60.0, 355, uniform, 0, 4, "the same without stress: 42*0.8136 = 34.17"},
        // outstands: tip in compression 9ε, 10ε, 21ε·0.43^½ = 13.77ε
        {0, 0, 9.0, 235, uniform, 0, 1, "outstand, 9eps"},
        {0, 0, 10.0, 235, uniform, 0, 2, "outstand, 10eps"},
        {0, 0, 13.7, 235, uniform, 0, 3, "outstand, 13.77eps"},
        {0, 0, 13.8, 235, uniform, 0, 4, "outstand above 13.77eps"},
        // tip less compressed (swap): 9ε/(u u^½), 21ε k_σ^½ with k_σ of ψ = 1 - 1/u (Table 4.2)
        {1, 0, 72.0, 235, 0.75, 0, 1, "u = 0.25: 9eps/0.125 = 72eps"},
        {1, 0, 60.0, 235, 0.25, 0, 4, "u = 0.75, psi = -1/3, k_sigma = 5.267: 21eps*2.295 = 48.2eps (not 102.4eps)"},
        {1, 0, 48.0, 235, 0.25, 0, 3, "u = 0.75 below 48.2eps"},
        {1, 0, 100.0, 235, 0.5, 0, 3, "u = 0.5, psi = -1, k_sigma = 23.8: 21eps*4.879 = 102.4eps"},
        {1, 0, 14.0, 235, 0.0, 0, 4, "wholly compressed outstand (u = 1): uniform 13.77eps"},
        // circular hollow sections, f_y = 355: 50ε², 70ε², 90ε² = 33.1, 46.3, 59.6
        {0, 2, 60.0, 355, uniform, 0, 4, "tube d/t = 60 > 90*235/355 = 59.6"},
        {0, 2, 59.0, 355, uniform, 0, 3, "tube d/t = 59"},
        // tension plates and faults
        {0, 1, 200.0, 235, 0.0, 0, 1, "alpha = 0: tension plate"},
        {1, 2, 200.0, 235, 1.0, 0, 1, "swapped alpha = 1: tension plate of any kind"},
        {0, 5, 20.0, 235, uniform, 0, 0, "unknown kind"},
        {0, 1, 20.0, 0.0, uniform, 0, 0, "no yield strength"},
        {0, 1, 0.0, 235, uniform, 0, 0, "no c/t"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Classify_Plate_Part_For_Buckling(c.swap, c.kind, nullptr, c.c_t, c.f_y, c.alpha, c.sigma, 1.0, 0, ""),
                  c.cls)
            << c.how;
}

TEST_F(BucklingClassification, ClassificationLines) {
    Classify_Plate_Part_For_Buckling(0, 1, f(), 38.0, 235, 1e20, 0, 1.0, 2, "");
    Classify_Plate_Part_For_Buckling(0, 1, f(), 120.0, 235, 0.5, 0, 1.0, 1, "Steg");
    Classify_Plate_Part_For_Buckling(0, 1, f(), 60.0, 355, 1e20, 100, 1.0, 2, "");
    Classify_Plate_Part_For_Buckling(0, 0, f(), 20.0, 235, 0.0, 0, 1.0, 2, "Flansch oben");
    Classify_Plate_Part_For_Buckling(0, 7, f(), 20.0, 235, 1e20, 0, 1.0, 1, "");
    PlateRecord plate = Plate(10, 500, 1000, 235);
    EXPECT_EQ(Classify_Panel_Plate(&plate, 0, 0, 1e20, 0, 1.0, f(), 2), 4);
    std::vector<std::string> expected = {
        "Querschnittsklasse 2 für 33.00 < c/t = 38.00 (beidseitig gestützt)"_cp,
        "Steg: Querschnittsklasse 3 für ║ = 0.500 und 83.00 < c/t = 120.00 < 124.00"_cp,
        "Querschnittsklasse 3 für 30.92 < c/t = 60.00 < 64.38 (╠╬\\com,Ed╬r = 100.0 N/mm²) (beidseitig gestützt)"_cp,
        "Flansch oben: Zugblech",
        "Querschnittsklasse nicht ermittelbar " + FAILED,
        "Querschnittsklasse 4 für 13.77 < c/t = 50.00 (einseitig gestützt)"_cp,
    };
    EXPECT_EQ(Print_Lines(), expected);
}

TEST_F(BucklingClassification, GirderUnderNormalForceAndBending) {
    ProfileRecord girder = I_Girder(355);
    int top = -1, bottom = -1, web = -1;
    // No forces: class 1, only the web counted.
    EXPECT_EQ(Classify_Section_For_Buckling(&girder, 0, 0, 0, 0, 1.0, &top, &bottom, &web, f(), 1, ""), 1);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(web, 1);
    // Pure compression N = 1000 kN (σ = 45.5): flanges c/t = 7.25 <= 9ε = 7.32, class 1; web
    // d/t = 100 > 42ε·(355/45.5)^½ = 95.5: class 4.
    EXPECT_EQ(Classify_Section_For_Buckling(&girder, 1e6, 0, 0, 0, 1.0, &top, &bottom, &web, nullptr, 0, ""), 4);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 1);
    EXPECT_EQ(web, 4);
    // Bending alone, M = 1000 kNm (I_y = 3.9545·10⁹ mm⁴): web ends at ±126.4 N/mm² (α = 0.5),
    // d/t = 100 between 83ε = 67.5 and 124ε·(355/126.4)^½ = 169.0: class 3; the bottom flange
    // (128.97 N/mm²) c/t = 7.25 <= 9ε = 7.32: class 1; the top flange in tension: class 1.
    EXPECT_EQ(Classify_Section_For_Buckling(&girder, 0, 1e9, 0, 0, 1.0, &top, &bottom, &web, nullptr, 0, ""), 3);
    EXPECT_EQ(web, 3);
    EXPECT_EQ(bottom, 1);
    EXPECT_EQ(top, 1);
    std::vector<std::string> expected = {"Gesamt: Querschnittsklasse 1"};
    EXPECT_EQ(Print_Lines(), expected);
}

// Web under N and M_y: the limits of classes 1 and 2 take α of the plastic distribution, the
// class-3 limit ψ of the elastic one (EN 1993-1-1 Table 5.2), ε = (235/355)^½ = 0.81362.
//  IPE 450 (A = 9880 mm², I_y = 33740 cm⁴, t_w = 9.4, t_f = 14.6, r = 21, c = 378.8 mm,
//  c/t = 40.30), N = 600 kN, M_y = 500 kNm (bottom in compression):
//   plastic α = (1 + N/(f_y t_w c))/2 = (1 + 600000/1264056)/2 = 0.7373,
//   class 1: 396ε/(13α - 1) = 322.19/8.5853 = 37.53 < 40.30 <= 456ε/(13α - 1) = 43.21: class 2;
//   the elastic share (σ = 60.73 ± 1.4819·189.4 = 341.40 / -219.95 N/mm², α = 0.6082) would give
//   396ε/6.9064 = 46.65 and class 1.
//  Welded 1040 × 10 web, flanges 300 × 20 (I_Girder), N = 500 kN, M_y = 1000 kNm:
//   plastic α = 0.5 + 500000/(2·355·10·1000) = 0.5704, class 2: 456ε/(13α - 1) = 57.83;
//   elastic ψ = -103.71/149.16 = -0.6953, class 3: 42ε/(0.67 + 0.33ψ)·(355/149.16)^½ = 119.66.
TEST_F(BucklingClassification, WebClassesOneAndTwoTakeThePlasticShare) {
    ProfileRecord ipe;
    Reset_Profile_Record(&ipe);
    ipe.type = PROFILE_I;
    ipe.rolled = 1;
    ipe.h = 450, ipe.t_w = 9.4, ipe.b_fo = ipe.b_fu = 190, ipe.t_fo = ipe.t_fu = 14.6, ipe.r_o = ipe.r_u = 21;
    ipe.d_w = 378.8, ipe.c_fo = ipe.c_fu = 69.3;
    ipe.A = 9880, ipe.z_s = 225, ipe.I_y = 33740e4;
    ipe.material.f_y = 355;
    int top = -1, bottom = -1, web = -1;
    EXPECT_EQ(Classify_Section_For_Buckling(&ipe, 600e3, 500e6, 0, 0, 1.0, &top, &bottom, &web, f(), 1, ""), 2);
    EXPECT_EQ(web, 2);
    ProfileRecord welded = I_Girder(355);
    EXPECT_EQ(Classify_Section_For_Buckling(&welded, 500e3, 1e9, 0, 0, 1.0, &top, &bottom, &web, f(), 1, ""), 3);
    EXPECT_EQ(web, 3);
    // Area beyond flanges and web (two stiffeners 120 × 12 in the section values): the plastic
    // neutral axis is not known from the profile, the web keeps its elastic share.
    welded.A += 2 * 120 * 12;
    Classify_Section_For_Buckling(&welded, 500e3, 1e9, 0, 0, 1.0, &top, &bottom, &web, f(), 1, "");
    const std::vector<std::string> lines = Print_Lines();
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("plastisch") != std::string::npos; }),
              2);
    EXPECT_TRUE(has("Steg: Querschnittsklasse 2 für ║ = 0.737 (plastisch) und 37.53 < c/t = 40.30 < 43.21"_cp));
    EXPECT_TRUE(has("Steg: Querschnittsklasse 3 für ║ = 0.570 (plastisch), Ê = -0.70 (elastisch) und 57.83 < "_cp
                    "c/t = 100.00 < 119.66 (╠╬\\com,Ed╬r = 149.2 N/mm²)"_cp));
}

// The classes nest: a web beyond the class-3 limit of its elastic stresses is class 4, though the
// plastic distribution may leave it wholly in tension.  Welded I 1250, web 1200 × 5, flanges
// 600 × 30 on top and 300 × 20 below, S355, N = 500 kN with M_y = -10 kNm (top compressed):
// plastic α = 1/2 + (N - (A_fo - A_fu) f_y)/(2 t_w c f_y) = 0.5 + (0.5 - 4.26)/4.26 = -0.38, held
// to 0 - the limits of classes 1 and 2 run to infinity - while the web, compressed by about
// 17 N/mm² throughout, has c/t = 240 above 42ε·(355/17)^½ ≈ 157: class 4, not class 1.
TEST_F(BucklingClassification, ClassesNestAboveThePlasticLimits) {
    ProfileRecord g;
    Reset_Profile_Record(&g);
    g.type = PROFILE_I;
    g.h = 1250, g.t_w = 5, g.b_fo = 600, g.t_fo = 30, g.b_fu = 300, g.t_fu = 20;
    Set_Material_Defaults(&g.material);
    g.material.grade = 2;
    ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
    int top = 0, bottom = 0, web = 0;
    EXPECT_EQ(Classify_Section_For_Buckling(&g, 500e3, -10e6, 0, 0, 1.0, &top, &bottom, &web, nullptr, 0, ""), 4);
    EXPECT_EQ(web, 4);
}

TEST_F(BucklingClassification, BiaxialBendingBarsAndTubes) {
    // With M_z the flanges of an I girder are outstands in uniform compression: c/t = 200/20 = 10
    // lies above 10ε = 8.14 and below 13.77ε = 11.20 (class 3), not an internal part of class 1.
    ProfileRecord girder = I_Girder(355, 410);
    int top = -1, bottom = -1, web = -1;
    EXPECT_EQ(Classify_Section_For_Buckling(&girder, 0, 0, 5, 0, 1.0, &top, &bottom, &web, nullptr, 0, ""), 3);
    EXPECT_EQ(top, 3);
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(web, 3);  // web in bending (α = 0.5): 83ε = 67.5 < 100 <= 124ε = 100.9
    // Compression with M_z: everything in uniform compression, the web d/t = 100 > 42ε: class 4.
    EXPECT_EQ(Classify_Section_For_Buckling(&girder, 1e6, 0, 5e6, 0, 1.0, &top, &bottom, &web, nullptr, 0, ""), 4);
    EXPECT_EQ(web, 4);

    ProfileRecord round;
    Reset_Profile_Record(&round);
    round.type = PROFILE_ROUND_BAR;
    round.h = 50;
    EXPECT_EQ(Classify_Section_For_Buckling(&round, 1e5, 0, 0, 0, 1.0, &top, &bottom, &web, nullptr, 0, ""), 1);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(web, 1);
    ProfileRecord none;
    Reset_Profile_Record(&none);
    EXPECT_EQ(Classify_Section_For_Buckling(&none, 1e5, 0, 5, 0, 1.0, &top, &bottom, &web, nullptr, 0, ""), 0);

    // Round tube 500 × 5 (d/t = 100), S235: class 4 under compression (above 90ε²), -1 in tension.
    ProfileRecord tube;
    Reset_Profile_Record(&tube);
    tube.type = PROFILE_TUBE;
    tube.h = 500;
    tube.t_w = 5;
    tube.A = 3.141592653589793 * 5 * 495;
    tube.z_s = 250;
    tube.I_y = 3.141592653589793 / 64 * (std::pow(500.0, 4) - std::pow(490.0, 4));
    tube.material.f_y = 235;
    EXPECT_EQ(Classify_Section_For_Buckling(&tube, 1e5, 0, 0, 0, 1.0, nullptr, nullptr, nullptr, nullptr, 0, ""), 4);
    EXPECT_EQ(Classify_Section_For_Buckling(&tube, -1e5, 0, 0, 0, 1.0, nullptr, nullptr, nullptr, f(), 2, ""), -1);

    // Angle under compression with M_z: leg 1 d_w/t_w = 5 (class 1), leg 2 c_fo/t_fo = 8 between
    // 9ε = 7.32 and 10ε = 8.14 (class 2) - not c_fo/b_fo = 0.8.
    ProfileRecord angle;
    Reset_Profile_Record(&angle);
    angle.type = PROFILE_ANGLE;
    angle.h = 100;
    angle.t_w = 10;
    angle.b_fo = 100;
    angle.t_fo = 10;
    angle.d_w = 50;
    angle.c_fo = angle.c_fu = 80;
    angle.A = 1900;
    angle.I_y = 1.8e6;
    angle.material.f_y = 355;
    EXPECT_EQ(Classify_Section_For_Buckling(&angle, 1e5, 0, 5, 0, 1.0, &top, &bottom, &web, nullptr, 0, ""), 2);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(web, 2);
}

TEST_F(BucklingClassification, EachPlateOfAWeldedGirderTakesEpsilonOfItsOwnThickness) {
    // Welded I: web 2560 × 24, flanges 1000 × 120, S355 with the user's strengths 345 / 335 / 295
    // N/mm² (t <= 40 / <= 80 / > 80 mm): the web's ε = (235/345)^½ = 0.8253, the flanges'
    // (235/295)^½ = 0.8925 (EN 1993-1-1 3.2.1, Table 5.2).  Pure bending of the doubly symmetric
    // girder, ψ = -1 without the stress raise: web c/t = 2560/24 = 106.67 > 124·0.8253 = 102.34:
    // class 4 (with the flanges' ε: 124·0.8925 = 110.67, class 3).  Flanges c/t = 488/120 = 4.07
    // < 9·0.8925: class 1.
    ProfileRecord girder;
    Reset_Profile_Record(&girder);
    girder.type = PROFILE_I;
    girder.h = 2800;
    girder.t_w = 24;
    girder.b_fo = girder.b_fu = 1000;
    girder.t_fo = girder.t_fu = 120;
    MaterialRecord& m = girder.material;
    Set_Material_Defaults(&m);
    m.grade = 2;
    m.user_values = 1;
    m.f_y_1 = 345, m.f_u_1 = 470, m.f_y_2 = 335, m.f_u_2 = 470, m.f_y_3 = 295, m.f_u_3 = 450;
    ASSERT_EQ(Check_Profile_Record(&girder, nullptr, 0, ""), 0);
    ASSERT_EQ(girder.material.f_y, 295.0);
    int top = 0, bottom = 0, web = 0;
    EXPECT_EQ(Classify_Section_For_Buckling(&girder, 0, 1e11, 0, 1, 1.0, &top, &bottom, &web, f(), 1, ""), 4);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(bottom, 1);
    EXPECT_EQ(web, 4);
    bool named = false;
    for (const std::string& line : Print_Lines())
        named |= line.rfind("Steg, ¥ = 0.83: Querschnittsklasse 4"_cp, 0) == 0;
    EXPECT_TRUE(named);
}

}  // namespace
