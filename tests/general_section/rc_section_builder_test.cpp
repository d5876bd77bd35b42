// Reinforced-concrete section builder and the section analysis tasks, checked against the
// parabola-rectangle stress block worked by hand (EN 1992-1-1 3.1.7 with n = 2; alpha_R = 17/21
// and k_a = 99/238 at eps_cu = -3.5).
#include "general_section/rc_section_builder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "general_section_fixtures.h"
#include "general_section/general_section_integration.h"
#include "general_section/general_section_limit_driver.h"
#include "base/base.h"

namespace {

using gs_test::SectionPtr;

class RcSectionTasks : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Mask_Integration_Globals();
        Reset_Mask_Iteration();
        Reset_Powell_Solver();
        Reset_Mask_Task_State();
    }
    void TearDown() override {
        Reset_Mask_Task_State();
        Reset_Mask_Iteration();
    }
};

// B25 rectangle 0.3 x 0.5 centred at (yc, zc), two bars of 10 cm^2 BSt 500 SA 0.05 above the
// bottom edge at y = yc -/+ 0.1.
SectionPtr Beam(double yc = 0.0, double zc = 0.0) {
    double y[4] = {yc - 0.15, yc + 0.15, yc + 0.15, yc - 0.15};
    double z[4] = {zc - 0.25, zc - 0.25, zc + 0.25, zc + 0.25};
    double by[2] = {yc - 0.1, yc + 0.1}, bz[2] = {zc - 0.2, zc - 0.2}, ba[2] = {10e-4, 10e-4};
    return SectionPtr(Build_Mask_Polygon_Section(7, 4, y, z, 2, by, bz, ba, nullptr, nullptr));
}

double& F(MaskTaskResult& r, int position) { return r.header[position - 1]; }

TEST_F(RcSectionTasks, BuilderMakesNodesEdgesLawsAndGroups) {
    SectionPtr s = Beam();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Get_Mask_Node_Count(s.get()), 6);
    EXPECT_EQ(Get_Mask_Edge_Count(s.get()), 4);
    EXPECT_EQ(Get_Mask_Stress_Strain_Line_Count(s.get()), 2);
    ASSERT_EQ(Get_Mask_Group_Count(s.get()), 3);
    const int numbers[3] = {1, 2, 3}, kinds[3] = {MaskArea, MaskPointGroup, MaskPointGroup};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(Get_Mask_Group(s.get(), i)->header.external_number, numbers[i]);
        EXPECT_EQ(Get_Mask_Group(s.get(), i)->kind, kinds[i]);
    }
    EXPECT_STREQ(Get_Mask_Stress_Strain_Line(s.get(), 0)->name, "B25");
    EXPECT_STREQ(Get_Mask_Stress_Strain_Line(s.get(), 1)->name, "BSt 500 SA");
    // bar nodes carry the numbers 1 and 2 like the first two corners
    EXPECT_EQ(Get_Mask_Node(s.get(), 4)->header.external_number, 1);
    EXPECT_EQ(Get_Mask_Node(s.get(), 5)->header.external_number, 2);
    // the closing edge runs from the last corner to the first
    EXPECT_EQ(Get_Mask_Edge(s.get(), 3)->start, Get_Mask_Node(s.get(), 3));
    EXPECT_EQ(Get_Mask_Edge(s.get(), 3)->end, Get_Mask_Node(s.get(), 0));

    SectionPtr laws(Build_Mask_Polygon_Section(1, 2, nullptr, nullptr, 0, nullptr, nullptr,
                                               nullptr, nullptr, nullptr));
    ASSERT_NE(laws, nullptr);
    EXPECT_EQ(Get_Mask_Stress_Strain_Line_Count(laws.get()), 2);
    EXPECT_EQ(Get_Mask_Group_Count(laws.get()), 0);
    double y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    EXPECT_EQ(Build_Mask_Polygon_Section(1, 3, y, z, 0, nullptr, nullptr, nullptr, "B26", nullptr),
              nullptr);
    EXPECT_EQ(Build_Mask_Polygon_Section(1, 3, y, nullptr, 0, nullptr, nullptr, nullptr, nullptr,
                                         nullptr),
              nullptr);
    EXPECT_EQ(Build_Mask_Polygon_Section(1, 3, y, z, 1, y, z, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(RcSectionTasks, CurrentSection) {
    SectionPtr s = Beam();
    MaskTaskInput in{{270.0, -2.0, 0.0, 1.0, 0, 0}};
    MaskTaskResult r;
    EXPECT_EQ(Run_Mask_Section_Task(1, &in, &r), 1);  // no section: all zero
    EXPECT_EQ(F(r, MaskTaskFieldN), 0.0);
    EXPECT_EQ(Set_Mask_Task_Section(0, 0, 0, nullptr, 1, 1), 0);
    EXPECT_EQ(Set_Mask_Task_Section(0, 0, 0, s.get(), 1, 1), 1);
    EXPECT_EQ(Run_Mask_Section_Task(7, &in, &r), 1);
    for (double v : r.header) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Reset_Mask_Task_Section(), 1);
    EXPECT_EQ(Reset_Mask_Task_Section(), 0);
}

// Task 1: strains -2 at the top and 0 at the bottom (angle 270: the gradient points down,
// the lowest fibre is the top).  Parabola over the whole depth: N_c = -2/3 fcd b h = -1750
// at 5/8 h above the bottom (My_c = -109.375); the bars at -0.2 per mille carry -40 N/mm^2:
// N_s = -80, My_s = +16.
TEST_F(RcSectionTasks, StateToForces) {
    SectionPtr s = Beam();
    Set_Mask_Task_Section(0, 0, 0, s.get(), 1, 1);
    MaskTaskInput in{{270.0, -2.0, 0.0, 1.0, 0, 0}};
    MaskTaskResult r;
    Run_Mask_Section_Task(1, &in, &r);
    EXPECT_NEAR(F(r, MaskTaskFieldN), -1830.0, 1e-8);
    EXPECT_NEAR(F(r, MaskTaskFieldMy), -93.375, 1e-8);
    EXPECT_NEAR(F(r, MaskTaskFieldMz), 0.0, 1e-8);
    EXPECT_NEAR(F(r, MaskTaskFieldStateAngle), 270.0, 1e-12);
    EXPECT_NEAR(F(r, MaskTaskFieldOriginStrain), -1.0, 1e-12);  // strain at the origin (mid-depth)
    const double ranges[4] = {-0.2, -2.0, 0.0, -0.2};  // steel min, concrete min, max, steel max
    for (int i = 0; i < 4; i++)
        EXPECT_NEAR(F(r, MaskTaskFieldSteelStrainMin + i), ranges[i], 1e-12) << i;
    EXPECT_NEAR(F(r, MaskTaskFieldAxisAngle), 360.0, 1e-9);  // neutral axis along y
    EXPECT_NEAR(F(r, MaskTaskFieldAxisZ), -0.25, 1e-12); // at the bottom edge
    // samples: the four corners (area edges' start nodes), then the two bars
    const double strains[6] = {0.0, 0.0, -2.0, -2.0, -0.2, -0.2};
    const double stresses[6] = {0.0, 0.0, -17500.0, -17500.0, -40000.0, -40000.0};
    for (int i = 0; i < 6; i++) {
        EXPECT_NEAR(r.strains[i], strains[i], 1e-12) << i;
        EXPECT_NEAR(r.stresses[i], stresses[i], 1e-6) << i;
    }
    EXPECT_EQ(r.strains[6], 0.0);
}

// Task 2 solves the forces of task 1 back to the same plane; with mode 2 the moments are given
// about the origin and the section's concrete centroid lies at (0.1, 0.3).
TEST_F(RcSectionTasks, ForcesToState) {
    struct Case {
        double yc, zc;
        int mode;
    } cases[] = {{0.0, 0.0, 1}, {0.1, 0.3, 2}, {0.1, 0.3, 1}};
    for (const Case& c : cases) {
        SectionPtr s = Beam(c.yc, c.zc);
        Set_Mask_Task_Section(0, 0, 0, s.get(), c.mode, 1);
        // about the centroid: N = -1830, My = -93.375 (task 1 above)
        double N = -1830.0, My = -93.375, Mz = 0.0;
        if (c.mode == 2) {  // the same forces about the origin
            My += c.zc * N;
            Mz -= c.yc * N;
        }
        MaskTaskInput in{{N, My, Mz, 0, 0, 0}};
        MaskTaskResult r;
        Run_Mask_Section_Task(2, &in, &r);
        EXPECT_NEAR(F(r, MaskTaskFieldInputN), -1830.0, 1e-9) << c.mode;
        EXPECT_NEAR(F(r, MaskTaskFieldInputMy), -93.375, 1e-9) << c.mode;
        EXPECT_NEAR(F(r, MaskTaskFieldInputMz), 0.0, 1e-9) << c.mode;
        EXPECT_NEAR(F(r, MaskTaskFieldN), -1830.0, 1e-3) << c.mode;
        EXPECT_NEAR(F(r, MaskTaskFieldMy), -93.375, 1e-3) << c.mode;
        EXPECT_NEAR(F(r, MaskTaskFieldMz), 0.0, 1e-3) << c.mode;
        EXPECT_NEAR(F(r, MaskTaskFieldStateAngle), 270.0, 1e-3) << c.mode;
        EXPECT_NEAR(F(r, MaskTaskFieldConcreteStrainMin), -2.0, 1e-4) << c.mode;
        EXPECT_NEAR(F(r, MaskTaskFieldConcreteStrainMax), 0.0, 1e-4) << c.mode;
        EXPECT_NEAR(F(r, MaskTaskFieldConcreteY), c.yc, 1e-12);
        EXPECT_NEAR(F(r, MaskTaskFieldConcreteZ), c.zc, 1e-12);
        Reset_Mask_Task_Section();
    }
}

// Forces well beyond the capacity give no state: the task fails with an all-zero result.
TEST_F(RcSectionTasks, ForcesBeyondTheCapacityFail) {
    SectionPtr s = Beam();
    Set_Mask_Task_Section(0, 0, 0, s.get(), 1, 1);
    MaskTaskInput in{{-1000.0, -400.0, 0.0, 0, 0, 0}};
    MaskTaskResult r;
    EXPECT_EQ(Run_Mask_Section_Task(2, &in, &r), 1);
    for (double v : r.header) EXPECT_EQ(v, 0.0);
}

// Task 3: pure bending with the bars yielding, M_u = As fyd (d - k_a x),
// x = As fyd / (alpha_R b fcd).
TEST_F(RcSectionTasks, LimitState) {
    SectionPtr s = Beam();
    Set_Mask_Task_Section(0, 0, 0, s.get(), 1, 1);
    const double a = 20e-4 * 500000.0, x = a / (17.0 / 21.0 * 0.3 * 17500.0);
    const double Mu = a * (0.45 - 99.0 / 238.0 * x);
    MaskTaskInput in{{0.0, -100.0, 0.0, 0, 0, 0}};
    MaskTaskResult r;
    Run_Mask_Section_Task(3, &in, &r);
    EXPECT_NEAR(F(r, MaskTaskFieldLoadFactor), Mu / 100.0, 2e-3 * Mu / 100.0);
    EXPECT_NEAR(F(r, MaskTaskFieldMy), -100.0, 0.01);  // limit resultants divided by lambda
    EXPECT_NEAR(F(r, MaskTaskFieldN), 0.0, 0.01);
    EXPECT_NEAR(F(r, MaskTaskFieldConcreteStrainMin), -3.5, 0.01);
}

// Task 4 with the bars marked variable (A_s = 20 cm^2, A_c = 0.15 m^2, factor 1 = 1.33 %).
TEST_F(RcSectionTasks, ReinforcementDesign) {
    SectionPtr s = Beam();
    for (int i = 1; i <= 2; i++) Get_Mask_Group(s.get(), i)->options.flags = 1;
    Set_Mask_Task_Section(0, 0, 0, s.get(), 1, 1);
    auto moment_of = [](double x) {  // M_u of x times 20 cm^2
        const double a = x * 20e-4 * 500000.0;
        return a * (0.45 - 99.0 / 238.0 * a / (17.0 / 21.0 * 0.3 * 17500.0));
    };
    // 1 %: x0 = 0.75 carries more than 1.75 * 100; the factor is scaled down by lambda / gamma.
    MaskTaskInput more{{0.0, -100.0, 0.0, 1.75, 1.0, 4.0}};
    MaskTaskResult r;
    Run_Mask_Section_Task(4, &more, &r);
    const double x1 = 0.75 / (moment_of(0.75) / 100.0 / 1.75);
    EXPECT_NEAR(F(r, MaskTaskFieldReinforcementFactor), x1, 3e-3 * x1);
    EXPECT_NEAR(F(r, MaskTaskFieldLoadFactor), moment_of(x1) / 100.0, 3e-3 * moment_of(x1) / 100.0);
    EXPECT_NEAR(F(r, MaskTaskFieldMy), -100.0, 0.01);

    // 0.3 %: x0 = 0.225 is not enough; the design finds lambda = gamma between 0.3 % and 4 %.
    MaskTaskInput less{{0.0, -100.0, 0.0, 1.75, 0.3, 4.0}};
    Run_Mask_Section_Task(4, &less, &r);
    EXPECT_NEAR(F(r, MaskTaskFieldLoadFactor), 1.75, 2e-3);
    EXPECT_NEAR(moment_of(F(r, MaskTaskFieldReinforcementFactor)), 175.0, 0.5);
}

// Task 5 for strains -3.5 at the top and 10 in the bars: compression zone x = 3.5 / 13.5 d,
// concrete force -alpha_R b x fcd at k_a x below the top, bars 1000 kN at z = -0.2.
TEST_F(RcSectionTasks, CompressionZone) {
    SectionPtr s = Beam();
    Set_Mask_Task_Section(0, 0, 0, s.get(), 1, 1);
    MaskTaskInput in{{270.0, -3.5, 10.0, 0.0, 0, 0}};
    MaskTaskResult r;
    Run_Mask_Section_Task(5, &in, &r);
    const double x = 0.45 * 3.5 / 13.5, Nc = -17.0 / 21.0 * 0.3 * x * 17500.0;
    const double zc = 0.25 - 99.0 / 238.0 * x;
    EXPECT_NEAR(F(r, MaskTaskFieldTensionN), 1000.0, 1e-6);
    EXPECT_NEAR(F(r, MaskTaskFieldTensionY), 0.0, 1e-9);
    EXPECT_NEAR(F(r, MaskTaskFieldTensionZ), -0.2, 1e-9);
    EXPECT_NEAR(F(r, MaskTaskFieldCompressionN), Nc, 1e-6);
    EXPECT_NEAR(F(r, MaskTaskFieldCompressionZ), zc, 1e-9);
    EXPECT_NEAR(F(r, MaskTaskFieldLeverArm), zc + 0.2, 1e-9);
    EXPECT_NEAR(F(r, MaskTaskFieldZoneDepth), x, 1e-9);
    EXPECT_NEAR(F(r, MaskTaskFieldEffectiveDepth), 0.45, 1e-9);
    // task 5 writes no strain fields
    for (int p = MaskTaskFieldOriginStrain + 1; p <= MaskTaskFieldConcreteStrainMax; p++)
        EXPECT_EQ(F(r, p), 0.0);
}

}  // namespace
