// Section values and stresses of a stiffened section: the printed "Querschnittswerte" of a
// stiffened plate, the limits of points and stiffeners, and the stresses at points of a welded I
// under bending and shear against the beam formulas.
#include "section_records/stiffened_section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records_fixture.h"

namespace {

using namespace std::string_literals;
using StiffenedValues = RecordsFixture;

// Welded I, web 500 × 10, flanges 200 × 20 (I_y = 645233333 mm⁴, z_s = 270).
void Welded_I(StiffenedSection* s) {
    Reset_Stiffened_Section(s);
    ProfileRecord& p = s->girder;
    p.type = PROFILE_I;
    p.h = 540, p.t_w = 10, p.b_fo = p.b_fu = 200, p.t_fo = p.t_fu = 20;
    ASSERT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0);
}

// Flat bar 1000 × 10 with two flat stiffeners 80 × 8 at 300 and 700 and zones 100 wide at 150, 80
// at 500, 60 at 850: A = 8880 mm², z_s = 515.77 mm, the centroid 6.486 mm off the plate's axis,
// I_y = 684892953 and I_z = 2964378 mm⁴ (parts by hand).
void Stiffened_Bar(StiffenedSection* s) {
    Reset_Stiffened_Section(s);
    s->girder.type = PROFILE_FLAT_BAR;
    s->girder.h = 1000, s->girder.t_w = 10;
    SectionStiffenerGroup& g = s->groups[GROUP_WEB];
    g.count = 2;
    g.stiffener.type = PROFILE_FLAT_BAR;
    g.stiffener.h = 80, g.stiffener.t_w = 8;
    g.distance[0] = 300, g.distance[1] = 400;
    const double widths[3] = {100, 80, 60}, centres[3] = {150, 500, 850};
    for (int i = 0; i < 3; ++i) s->zones[GROUP_WEB].width[i] = widths[i], s->zones[GROUP_WEB].centre[i] = centres[i];
}

TEST_F(StiffenedValues, PrintedSectionValues) {
    StiffenedSection s;
    Stiffened_Bar(&s);
    const std::string values =
        "A = 88.80 cm²,  z╬\\s╬r = 515.8 mm, I╬\\y╬r = 68489.30 cm╬/4╬r,  y╬\\s╬r = 6.5 mm, I╬\\z╬r = 296.44 cm╬/4╬r"_cp;
    struct Case {
        int level;
        std::vector<std::string> lines;
    } cases[] = {
        {1, {"Querschnittswerte: " + values}},
        {2, {"╬_Querschnittswerte"_cp, values}},
        {0, {}},
    };
    for (const auto& c : cases) {
        Reset_OLI_Writer();
        PrintListCapture capture;
        ProfileRecord p = s.girder;
        ASSERT_EQ(Print_Stiffened_Section_Values(&s, &p, capture.stream(), c.level, 1), 0) << c.level;
        EXPECT_EQ(Lines_Of(capture), c.lines) << c.level;
        EXPECT_NEAR(p.A, 8880, 1e-6);  // the profile now holds the stiffened section's values
    }
    // A profile that fails its check returns the check's result without a line.
    Reset_OLI_Writer();
    PrintListCapture capture;
    ProfileRecord broken = s.girder;
    broken.t_w = 0;
    EXPECT_EQ(Print_Stiffened_Section_Values(&s, &broken, capture.stream(), 2, 1), 1);
    EXPECT_TRUE(Lines_Of(capture).empty());
}

// The plastic moduli line appears only when they were computed: the welded I, W_pl,y = 2 4000 260 +
// 10 500²/4 = 2705 cm³ and W_pl,z = 412.5 cm³ (the engine's mask within 0.1 %).
TEST_F(StiffenedValues, PlasticModuliLine) {
    StiffenedSection s;
    Welded_I(&s);
    ProfileRecord p = s.girder;
    ASSERT_EQ(Print_Stiffened_Section_Values(&s, &p, f(), 1, 1), 0);
    EXPECT_EQ(Print_Lines().size(), 1u);  // switched off: no W line
    Set_Plastic_Moduli_Wanted(1);
    ASSERT_EQ(Print_Stiffened_Section_Values(&s, &p, f(), 1, 1), 0);
    Set_Plastic_Moduli_Wanted(0);
    const std::vector<std::string> lines = Print_Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(0, 2), "Qu");
    EXPECT_NEAR(p.W_pl_y, 2705000, 2705);
    EXPECT_NEAR(p.W_pl_z, 412500, 412.5);
    char expected[120];
    std::snprintf(expected, sizeof expected, "W╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r"_cp, p.W_pl_y / 1000,
                  p.W_pl_z / 1000);
    EXPECT_EQ(lines[2], expected);
}

TEST_F(StiffenedValues, LimitsOfPointsAndStiffeners) {
    const std::string marks = Get_Verdict_Failed_Marks();
    StiffenedSection s;
    Welded_I(&s);
    s.point_count = 49;
    for (int i = 0; i < 49; ++i) s.points[i] = {-1, POINT_WEB, 0, 0, 100, 0, 0, 0};
    EXPECT_EQ(Calc_Stress_Point_Stresses(&s, nullptr, f()), 0);
    s.point_count = 50;
    EXPECT_EQ(Calc_Stress_Point_Stresses(&s, nullptr, f()), 1);
    s.point_count = 0;
    s.groups[GROUP_LOWER_FLANGE].count = 200;
    EXPECT_EQ(Calc_Stress_Point_Stresses(&s, nullptr, f()), 1);
    EXPECT_EQ(Print_Lines(), (std::vector<std::string>{"max. Anzahl Spannungspunkte überschritten "_cp + marks,
                                                       "max. Anzahl Steifen überschritten "_cp + marks}));
    // A used point in no plate fails the set-up silently.
    s.groups[GROUP_LOWER_FLANGE].count = 0;
    s.point_count = 1;
    s.points[0] = {0, POINT_WEB, 0, 0, 5, 0, 0, 0};
    EXPECT_EQ(Calc_Stress_Point_Stresses(&s, nullptr, nullptr), 1);
}

// Points of the welded I: the upper end of the web (z 20), the centroid (z 270) and the lower end
// (z 520).  M_y = 100 kNm: sigma = M z / I_y = 1e8 (z - 270) / 645233333 = -38.746 and +38.746
// N/mm²; V_z = 100 kN at the centroid: tau = V S / (I_y t) with S = 200 20 260 + 10 250 125 =
// 1352500 mm³: 20.961 N/mm².
TEST_F(StiffenedValues, StressesAtPoints) {
    StiffenedSection s;
    Welded_I(&s);
    s.point_count = 4;
    s.points[0] = {1, POINT_WEB, 0, 0, 20, 0, 0, 0};
    s.points[1] = {2, POINT_WEB, 0, 0, 270, 0, 0, 0};
    s.points[2] = {3, POINT_WEB, 0, 0, 520, 0, 0, 0};
    s.points[3] = {-1, POINT_WEB, 0, 0, 270, 7, 7, 7};  // skipped: zero from the set-up on
    ASSERT_EQ(Calc_Stress_Point_Stresses(&s, nullptr, nullptr), 0);
    SectionForceSet forces;
    Clear_Section_Force_Set(&forces);
    forces.M_y = 1e8;
    ASSERT_EQ(Calc_Stress_Point_Stresses(&s, &forces, nullptr), 0);
    EXPECT_NEAR(s.points[0].sigma, -38.746, 0.001);
    EXPECT_NEAR(s.points[1].sigma, 0.0, 1e-9);
    EXPECT_NEAR(s.points[2].sigma, 38.746, 0.001);
    EXPECT_NEAR(s.points[0].sigma_v, 38.746, 0.001);
    EXPECT_EQ(s.points[3].sigma, 0.0);
    EXPECT_EQ(s.points[3].line, 0);
    Clear_Section_Force_Set(&forces);
    forces.V_z = 1e5;
    ASSERT_EQ(Calc_Stress_Point_Stresses(&s, &forces, nullptr), 0);
    EXPECT_NEAR(std::fabs(s.points[1].tau), 20.961, 0.02);
    EXPECT_NEAR(s.points[1].sigma_v, std::sqrt(3.0) * std::fabs(s.points[1].tau), 1e-9);
    // All six forces below 0.001: nothing changes; M_x alone passes that test but gives no stress.
    const double tau = s.points[1].tau;
    Clear_Section_Force_Set(&forces);
    forces.N = 0.0005;
    ASSERT_EQ(Calc_Stress_Point_Stresses(&s, &forces, nullptr), 0);
    EXPECT_EQ(s.points[1].tau, tau);
    forces.M_x = 1e6;
    ASSERT_EQ(Calc_Stress_Point_Stresses(&s, &forces, nullptr), 0);
    EXPECT_NEAR(s.points[1].tau, 0.0, 1e-9);
    EXPECT_NEAR(s.points[1].sigma, 0.0, 1e-6);
}

}  // namespace
