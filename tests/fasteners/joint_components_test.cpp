// Formulas and detailing rules of the joint components (EN 1993-1-8 6.2), with hand values.
#include "fasteners/joint_components.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fasteners/joint_fixture.h"

namespace {

using JointComponents = JointFixture;

TEST_F(JointComponents, SectionModuli) {
    EXPECT_DOUBLE_EQ(Calc_Rect_Elastic_Modulus(10.0, 60.0), 6000.0);  // 10 x 60² / 6
    EXPECT_DOUBLE_EQ(Calc_Rect_Plastic_Modulus(10.0, 60.0), 9000.0);  // 10 x 60² / 4
}

TEST_F(JointComponents, ShearInteractionFactor) {
    // b_eff t_w / A_v = 200 x 10 / 4000 = 0.5: omega1 = 1 / sqrt(1 + 1.3 x 0.25), omega2 = 1 / sqrt(1 + 5.2 x 0.25)
    const double w1 = 1.0 / std::sqrt(1.325), w2 = 1.0 / std::sqrt(2.3);
    struct Case {
        double beta, A_v, omega;
    } cases[] = {
        {0.5, 4000.0, 1.0},
        {0.75, 4000.0, w1 + 0.5 * (1.0 - w1)},
        {1.0, 4000.0, w1},
        {1.5, 4000.0, w1 + 0.5 * (w2 - w1)},
        {2.0, 4000.0, w2},
        {2.5, 4000.0, -1.0},
        {-0.5, 4000.0, -1.0},
        {1.0, 0.0, -1.0},  // no shear area: not determinable (never a division by 0)
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Calc_Shear_Interaction_Factor(200.0, 10.0, c.A_v, c.beta, nullptr, 2), c.omega, 1e-12)
            << c.beta << " " << c.A_v;
    Calc_Shear_Interaction_Factor(200.0, 10.0, 4000.0, 2.5, f(), 2);
    Calc_Shear_Interaction_Factor(200.0, 10.0, 4000.0, 0.75, f(), 1);
    Calc_Shear_Interaction_Factor(200.0, 10.0, 4000.0, 1.5, f(), 2);
    Calc_Shear_Interaction_Factor(200.0, 10.0, 0.0, 1.0, f(), 1);
    const std::string title = "Abminderungsbeiwert für die Interaktion mit Schubbeanspruchung"_cp;
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  title,
                  title + " 0.5 < ╗ < 1  ê  ð = 0.934"_cp,
                  title + " 1 < ╗ < 2  ê  ð = ð╬\\1╬r + (╗−1)╬/.╬r(ð╬\\2╬r−ð╬\\1╬r) = 0.764"_cp,
                  "  mit  ð╬\\1╬r = 1 / √[1 + 1.3╬/.╬r(b╬\\eff╬r╬/.╬rt╬\\w╬r/A╬\\v╬r)╬/2╬r] = 0.869,  ð╬\\2╬r = 1 / √[1 + 5.2╬/.╬r(b╬\\eff╬r╬/.╬rt╬\\w╬r/A╬\\v╬r)╬/2╬r] = 0.659,  b╬\\eff╬r = 200.0 mm,  t╬\\w╬r = 10.0 mm"_cp,
                  title + " nicht ermittelbar (A╬\\v╬r = 0)  "_cp + Get_Verdict_Not_Ok()}));
}

TEST_F(JointComponents, WebBucklingFactor) {
    // lambda_p = 0.932 sqrt(b d f_y / (E t²)); choose b_eff,c for the wanted lambda_p (d_w 200,
    // f_y 235, E 210000, t_w 10): rho = 1 up to 0.72, (lambda_p - 0.2) / lambda_p² above.
    auto b_for = [](double lambda) { return std::pow(lambda / 0.932, 2) * 210000.0 * 100.0 / (200.0 * 235.0); };
    EXPECT_NEAR(Calc_Web_Buckling_Factor(b_for(0.72), 200.0, 210000.0, 10.0, 235.0, nullptr, 1), 1.0, 1e-12);
    EXPECT_NEAR(Calc_Web_Buckling_Factor(b_for(1.0), 200.0, 210000.0, 10.0, 235.0, nullptr, 1), 0.8, 1e-12);
    EXPECT_NEAR(Calc_Web_Buckling_Factor(b_for(2.0), 200.0, 210000.0, 10.0, 235.0, nullptr, 1), 0.45, 1e-12);
    // E t_w² = 0: not determinable (never a division by 0)
    EXPECT_EQ(Calc_Web_Buckling_Factor(300.0, 200.0, 0.0, 10.0, 235.0, nullptr, 1), -1.0);
    EXPECT_EQ(Calc_Web_Buckling_Factor(300.0, 200.0, 210000.0, 0.0, 235.0, f(), 1), -1.0);
    Calc_Web_Buckling_Factor(b_for(1.0), 200.0, 210000.0, 10.0, 235.0, f(), 2);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "Abminderungsbeiwert für Stegbeulen nicht ermittelbar  "_cp + std::string(Get_Verdict_Not_Ok()),
                  "bezogener Schlankheitsgrad ┼╬\\p╬r = 0.932╬/.╬r√[(b╬\\eff,c╬r╬/.╬rd╬\\w╬r╬/.╬rf╬\\y╬r) / (E╬/.╬rt╬\\w╬r╬/2╬r)] = 1.000,  E = 210000 N/mm²"_cp,
                  "Abminderungsbeiwert für Stegbeulen ╦ = (┼╬\\p╬r−0.2) / ┼╬\\p╬r╬/2╬r = 0.800  für ┼╬\\p╬r > 0.72"_cp}));
}

TEST_F(JointComponents, ShearAreaWithWebPlates) {
    // A_v 4000 mm², one plate b_s 200 mm, t_wc 10 mm: + 200 x min(t_s, t_wc)
    struct Case {
        int n_s;
        double t_s, A;
    } cases[] = {
        {0, 10.0, 4000.0}, {1, 0.0, 6000.0}, {1, 8.0, 5600.0}, {1, 15.0, 6000.0}, {2, 8.0, 5600.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Calc_Shear_Area_With_Web_Plates(4000.0, c.n_s, 200.0, c.t_s, 0.0, 10.0, 0, nullptr, 2), c.A)
            << c.n_s << " " << c.t_s;
        EXPECT_DOUBLE_EQ(Calc_Shear_Area_With_Web_Plates(4000.0, c.n_s, 200.0, c.t_s, 0.0, 10.0, 0, f(), 2), c.A);
    }
    std::vector<std::string> lines = Print_Lines();
    EXPECT_EQ(lines[0], "Schubfläche A╬\\v╬r = 40.00 cm²"_cp);
    bool limited = false, two = false;
    for (const auto& line : lines) {
        limited = limited || line == "Stegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = 10.0 mm"_cp;
        two = two || line == "Stegblech an den Stützensteg geschweißt, nur ein Stegblech wird berücksichtigt "_cp +
                                 std::string(Get_Verdict_Warning_Marks());
    }
    EXPECT_TRUE(limited);
    EXPECT_TRUE(two);
    EXPECT_EQ(lines.back(), "Schubfläche mit Verstärkung A╬\\v╬r = A╬\\v╬r'+úA╬\\v╬r = 56.00 cm²"_cp);
}

TEST_F(JointComponents, SupplementaryWebPlate) {
    // column S235 (eps 1): t_wc 10, d_c 200, h_wc 300; plate b_s 250, a_s 5 (L = 200 - 2 sqrt 2 x 5 = 185.9)
    PlateRecord column_plate = S235_Plate(10.0);
    struct Case {
        const char* name;
        double t_s, b_s, a_s, f_y_offset;
        int print_all, result, flag;
        const char* line;  // "" when nothing is printed
    } cases[] = {
        {"t_s = t_wc - 0.04", 9.96, 250.0, 5.0, 0.0, 0, 0, 0, ""},
        {"t_s = t_wc - 0.06", 9.94, 250.0, 5.0, 0.0, 0, 0, 1, "Stegblechdicke t╬\\s╬r = 9.9 mm < Stegdicke t╬\\wc╬r = 10.0 mm"_cp},
        // 40 eps t_s = 400 mm: 0.03 mm more is no breach, printed only with print-all
        {"b_s = 400.03", 10.0, 400.03, 5.0, 0.0, 0, 1, 0, "Stegblechbreite b╬\\s╬r = 400.0 mm  >  h╬\\wc╬r = 300.0 mm"_cp},
        {"b_s wider than h_wc", 10.0, 320.0, 5.0, 0.0, 0, 1, 0, "Stegblechbreite b╬\\s╬r = 320.0 mm  >  h╬\\wc╬r = 300.0 mm"_cp},
        {"a_s 0, narrower than d_c", 10.0, 190.0, 0.0, 0.0, 0, 0, 1,
         "Stegblechbreite b╬\\s╬r = 190.0 mm < Stützensteghöhe zwischen den Ausrundungen d╬\\c╬r = 200.0 mm"_cp},
        {"f_y 0.08 below", 10.0, 250.0, 5.0, -0.08, 0, 0, 0, "Stahlfestigkeit Stegblech ‗ Stahlfestigkeit Stützenprofil"_cp},
        {"f_y 0.2 below", 10.0, 250.0, 5.0, -0.2, 0, 0, 1, "Stahlfestigkeit Stegblech < Stahlfestigkeit Stützenprofil"_cp},
    };
    for (const auto& c : cases) {
        EC3_1_8_ConditionFlag = 0;
        std::size_t from = Print_Lines().size();
        PlateRecord plate = S235_Plate(c.t_s);
        plate.width = c.b_s;
        plate.material.f_y += c.f_y_offset;
        EXPECT_EQ(Check_Supplementary_Web_Plate(&plate, c.a_s, 10.0, 200.0, 300.0, &column_plate.material, 0, f(),
                                                c.print_all),
                  c.result)
            << c.name;
        EXPECT_EQ(EC3_1_8_ConditionFlag, c.flag) << c.name;
        std::vector<std::string> lines = Print_Lines();
        if (*c.line == '\0') {
            EXPECT_EQ(lines.size(), from) << c.name;
        } else {
            ASSERT_GT(lines.size(), from) << c.name;
            EXPECT_EQ(lines[from], c.line) << c.name;
        }
    }
    // with print-all and the verdict: 0.03 mm beyond 40 eps t_s shows the EC3 word, the flag stays clear
    EC3_1_8_ConditionFlag = 0;
    PlateRecord plate = S235_Plate(10.0);
    plate.width = 400.03;
    std::size_t from = Print_Lines().size();
    Check_Supplementary_Web_Plate(&plate, 0.0, 10.0, 200.0, 500.0, nullptr, 1, f(), 1);
    EXPECT_EQ(EC3_1_8_ConditionFlag, 0);
    EXPECT_EQ(Print_Lines()[from + 1],
              "Stegblechbreite b╬\\s╬r = 400.0 mm > 40╬/.╬r¥╬/.╬rt╬\\s╬r = 400.00 mm,  ¥ = 1.00  "_cp +
                  std::string(Get_Verdict_EC3_Condition()));
    EXPECT_EQ(Print_Lines()[from + 3],
              "Stegblechbreite b╬\\s╬r = 400.0 mm > d╬\\c╬r−2╬/.╬ra╬\\s╬r╬/.╬r√2 = 200.0 mm  "_cp +
                  std::string(Get_Verdict_Ok_Purple()));
    EC3_1_8_ConditionFlag = 0;
}

TEST_F(JointComponents, BoltRowsAtStiffeners) {
    // stiffeners 10 mm thick, no clearance, no added width: zones of +-5 mm
    const double t[2] = {10.0, 10.0}, w[2] = {0.0, 0.0};
    struct Case {
        const char* name;
        int n;
        double p[3];
        double a, b;
        int m;
        double q[1];
        int result, lines;
    } cases[] = {
        // first row at the edge of the zone (y1 = s1 - g1 = 0): step 3 only
        {"first row at the zone's edge", 1, {0.0}, 0.0, 5.0, 1, {0.0}, 1, 1},
        // first row in the middle of the zone: steps 3 and 4
        {"first row in the zone", 1, {0.0}, 0.0, 0.0, 1, {0.0}, 1, 2},
        // rows at 0 and 50 above the stiffener at 120
        {"two rows above", 2, {50.0}, 0.0, 120.0, 1, {0.0}, 1, 1},
        {"one row above", 2, {150.0}, 0.0, 120.0, 1, {0.0}, 0, 0},
        // rows at 0, 150, 220: the third lies at the second stiffener (120 + 100)
        {"row at second stiffener", 3, {150.0, 70.0}, 0.0, 120.0, 2, {100.0}, 1, 1},
        {"no stiffener", 2, {50.0}, 0.0, 120.0, 0, {0.0}, 0, 0},
    };
    for (const auto& c : cases) {
        std::size_t from = Print_Lines().size();
        int n = c.n;
        EXPECT_EQ(Check_Bolt_Rows_At_Stiffeners(&n, c.p, c.a, c.m, c.q, c.b, t, w, 0.0, f(), 0), c.result) << c.name;
        EXPECT_EQ(Print_Lines().size() - from, static_cast<std::size_t>(c.lines)) << c.name;
    }
    // more than 20 rows or stiffeners are refused, never written past the positions
    double spacing[25] = {};
    double thickness[25] = {}, half[25] = {};
    int n = 25;
    EXPECT_EQ(Check_Bolt_Rows_At_Stiffeners(&n, spacing, 0.0, 1, spacing, 0.0, thickness, half, 0.0, nullptr, 0), 1);
    n = 3;
    EXPECT_EQ(Check_Bolt_Rows_At_Stiffeners(&n, spacing, 0.0, 21, spacing, 0.0, thickness, half, 0.0, nullptr, 0), 1);
    EXPECT_EQ(n, 3);
    // rows at 0, 50, 100, 150; the last stiffener at 120 (zone down to 115): three rows above it
    const double p[3] = {50.0, 50.0, 50.0}, q[1] = {100.0};
    n = 4;
    EXPECT_EQ(Count_Bolt_Rows_Above_Last_Stiffener(&n, p, 0.0, 1, q, 120.0, t, w, 0.0), 0);
    EXPECT_EQ(n, 3);
    n = 4;
    EXPECT_EQ(Count_Bolt_Rows_Above_Last_Stiffener(&n, p, 0.0, 2, q, 120.0, t, w, 0.0), 0);  // second at 220
    EXPECT_EQ(n, 4);
    n = 25;
    EXPECT_EQ(Count_Bolt_Rows_Above_Last_Stiffener(&n, spacing, 0.0, 1, spacing, 0.0, thickness, half, 0.0), 1);
    EXPECT_EQ(n, 25);
}

TEST_F(JointComponents, StiffenerMinimumLength) {
    // tau_Rd = 235 / sqrt 3 = 135.68 N/mm²; l_min = r + 0.5 F_Ed / (t tau_Rd) = 10 + 50000 / 1356.8 = 46.85 mm
    PlateRecord stiffener = S235_Plate(10.0);
    const double l_min = 10.0 + 0.5 * 100000.0 / (10.0 * 235.0 / std::sqrt(3.0));
    struct Case {
        double l, gamma_M0;
        int result;
        double out;
    } cases[] = {
        {50.0, 1.0, 0, l_min},
        {40.0, 1.0, 1, l_min},
        {l_min - 0.0005, 1.0, 0, l_min - 0.0005},  // within 0.001: the available length
        {50.0, 0.0, 1, -7.0},                     // no partial factor: out unchanged
    };
    for (const auto& c : cases) {
        stiffener.length = c.l;
        double out = -7.0;
        EXPECT_EQ(Check_Stiffener_Min_Length(1, &stiffener, 10.0, 10.0, 100000.0, 235.0, c.gamma_M0, "s", &out, nullptr, 1),
                  c.result)
            << c.l;
        EXPECT_NEAR(out, c.out, 1e-9) << c.l;
    }
    stiffener.length = 50.0;
    Check_Stiffener_Min_Length(1, &stiffener, 10.0, 10.0, 100000.0, 235.0, 1.0, "s", nullptr, f(), 1);
    EXPECT_EQ(Print_Lines(),
              (std::vector<std::string>{
                  "l╬\\st,min╬r = 0.5╬/.╬rF╬\\Ed╬r / (t╬\\s╬r╬/.╬rÍ╬\\Rd╬r) + r╬\\st╬r = 46.9 mm  <  50.0 mm = l╬\\st╬r  "_cp +
                      std::string(Get_Verdict_Ok_Purple()),
                  "  mit F╬\\Ed╬r = 100.00 kN,  Í╬\\Rd╬r = f╬\\ys╬r/(√3╬/.╬r└╬\\M0╬r) = 135.7 N/mm²"_cp}));
}

TEST_F(JointComponents, NamesPositionsAndTStubLines) {
    EXPECT_STREQ(Get_Basic_Component_Name(1, 0), "Stützenstegfeld mit Schubbeanspruchung"_cp);
    EXPECT_STREQ(Get_Basic_Component_Name(1, 1), "Stützenstegfeld mit Schub"_cp);
    EXPECT_STREQ(Get_Basic_Component_Name(19, 1), "Schweißnaht"_cp);
    EXPECT_STREQ(Get_Basic_Component_Name(13, 0), "Grundkomponente 13");
    EXPECT_STREQ(Get_Basic_Component_Name(-2, 1), "Grundkomponente -2");
    double out[4] = {};
    const double spacing[3] = {50.0, 60.0, 70.0};
    Calc_Cumulative_Positions(4, out, 10.0, spacing);
    EXPECT_EQ(out[3], 190.0);
    EXPECT_TRUE(Is_Value_In_Range_0_To_2_5(2.0));
    EXPECT_FALSE(Is_Value_In_Range_0_To_2_5(2.4995));
    EXPECT_EQ(Print_TStub_Length_Not_Determinable(nullptr), 0);
    Print_TStub_Resistance_Not_Determinable(f());
    EXPECT_EQ(Print_Lines(), (std::vector<std::string>{
                                 std::string(Get_Red_Colour_Code()) +
                                 "Tragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !"_cp +
                                 Get_Colour_Off_Code()}));
}

}  // namespace
