// Equilibrium iteration of the general section model: forces of known strain states of a
// reinforced-concrete rectangle are solved back to the same state and forces; start values,
// null control, zero forces and a section that cannot be integrated.
#include "general_section/general_section_equilibrium.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "general_section_fixtures.h"
#include "general_section/general_section_integration.h"
#include "general_section/general_section_limit_driver.h"
#include "base/base.h"

namespace {

using gs_test::SectionPtr;
const double Pi = std::numbers::pi;

class GeneralSectionEquilibrium : public gs_test::SolveFixture {};

// B25 rectangle 0.3 (y) x 0.5 (z) centred at (0.1, 0.2) with four bars of 5 cm^2 (BSt 500 SA)
// 0.05 inside the corners in y and 0.05 in z.
SectionPtr Reinforced_Rectangle() {
    SectionPtr s(New_Mask_Section(0, 0));
    gs_test::Add_Rectangle(s.get(), gs_test::Add_Law(s.get(), "B25"), 0.3, 0.5, 0.1, 0.2);
    double y[4] = {0.0, 0.2, 0.2, 0.0}, z[4] = {0.0, 0.0, 0.4, 0.4};
    gs_test::Add_Bars(s.get(), gs_test::Add_Law(s.get(), "BSt 500 SA"), y, z, 4, 5e-4);
    return s;
}

double Strain_At(const MaskStrainState& s, double y, double z) {
    return s.strain + s.curvature * (std::cos(s.angle) * y + std::sin(s.angle) * z);
}

// Strain states of the rectangle, each with the strains of two corners worked by hand to show
// the regime (concrete between 0 and -3.5, bars below yield at 2.5 per mille).
TEST_F(GeneralSectionEquilibrium, ForcesOfStrainStatesSolveBackToTheSameState) {
    SectionPtr s = Reinforced_Rectangle();
    struct Case {
        const char* what;
        MaskStrainState state;
    } cases[] = {
        {"uniform compression -1.2", {0.0, -1.2, 0.0, 0.0}},
        {"uniaxial bending, top compressed", {3 * Pi / 2, -0.6, 4.0, 0.0}},  // -0.6 - 4 z
        {"biaxial bending with compression", {0.7, -1.1, 4.0, 0.0}},
        {"compression beyond the parabola peak", {Pi / 2, -2.4, 1.5, 0.0}},
        {"tension in the bars, concrete partly compressed", {4.0, 1.5, 5.5, 0.0}},
    };
    MaskSolverControl control{1e-9, 100};
    for (const Case& c : cases) {
        // Regime of the case: the bars stay elastic (no flat branch of the law).
        for (double y : {0.0, 0.2})
            for (double z : {0.0, 0.4}) ASSERT_LT(std::fabs(Strain_At(c.state, y, z)), 2.5) << c.what;
        MaskSectionForces F;
        ASSERT_EQ(Calc_Mask_Stress_Resultants(s.get(), &c.state, 1.0, F.f), 1);
        MaskEquilibriumState eq{};
        ASSERT_EQ(Solve_Mask_Equilibrium(s.get(), &F, 1.0, &control, &eq, 0), 1) << c.what;
        EXPECT_EQ(eq.status, 0);
        EXPECT_GT(eq.iterations, 0);
        double R[4];
        Calc_Mask_Stress_Resultants(s.get(), &eq.state, 1.0, R);
        for (int i = 0; i < 3; i++)
            EXPECT_NEAR(R[i], F.f[i], 1e-6 * (std::fabs(F.f[0]) + 100.0)) << c.what << " " << i;
        // the same plane: compare the strains at the corners of the concrete
        for (double y : {-0.05, 0.25})
            for (double z : {-0.05, 0.45})
                EXPECT_NEAR(Strain_At(eq.state, y, z), Strain_At(c.state, y, z), 1e-6)
                    << c.what << " at " << y << ", " << z;
        EXPECT_GE(eq.state.angle, 0.0);
        EXPECT_LT(eq.state.angle, 2 * Pi);
        EXPECT_EQ(eq.state.factor, 0.0);
        EXPECT_EQ(MaskIteration.section, nullptr);
        EXPECT_EQ(MaskIteration.target, nullptr);
    }
}

// The wrapper with fallback gives the same answer, and a start from the state is taken.
TEST_F(GeneralSectionEquilibrium, StartFromTheGivenState) {
    SectionPtr s = Reinforced_Rectangle();
    MaskStrainState target{1.0, -0.8, 3.0, 0.0};
    MaskSectionForces F;
    Calc_Mask_Stress_Resultants(s.get(), &target, 1.0, F.f);
    MaskEquilibriumState eq{};
    eq.state = target;
    ASSERT_EQ(Solve_Mask_Equilibrium_State(s.get(), &F, 1.0, nullptr, &eq, 0x1), 1);
    EXPECT_EQ(eq.iterations, 1);  // the start already satisfies the residual test
    EXPECT_NEAR(eq.state.strain, -0.8, 1e-12);
}

// Zero forces: the weights are all 1 and the solve finds the (near) unstrained state.
TEST_F(GeneralSectionEquilibrium, ZeroForcesWithNullControl) {
    SectionPtr s = Reinforced_Rectangle();
    MaskSectionForces F{{0.0, 0.0, 0.0, 0.0}};
    MaskEquilibriumState eq{};
    ASSERT_EQ(Solve_Mask_Equilibrium(s.get(), &F, 1.0, nullptr, &eq, 0), 1);
    for (double w : MaskIteration.w) EXPECT_EQ(w, 1.0);
    EXPECT_EQ(MaskIteration.tolerance_squared, 1e-8);
    double R[4];
    Calc_Mask_Stress_Resultants(s.get(), &eq.state, 1.0, R);
    for (int i = 0; i < 3; i++) EXPECT_LE(std::fabs(R[i]), 1e-4) << i;
}

// Start state: strain -0.0001 at the centroid, gradient along the elastic curvature direction.
TEST_F(GeneralSectionEquilibrium, StartStateFollowsTheMomentDirection) {
    SectionPtr s = Reinforced_Rectangle();
    struct Case {
        double N, My, Mz;
        double angle;  // direction of the curvature vector of an elastic section
    } cases[] = {{0, 0, 0, 0.0}, {0, 100, 0, Pi / 2}, {0, -100, 0, -Pi / 2}, {0, 0, 100, Pi}};
    for (const Case& c : cases) {
        MaskSectionForces F{{c.N, c.My, c.Mz, 0.0}};
        MaskStrainState st;
        Start_Mask_Equilibrium_State(s.get(), &F, &st);
        EXPECT_NEAR(std::remainder(st.angle - c.angle, 2 * Pi), 0.0, 1e-9) << c.My << " " << c.Mz;
        // the centroid of all groups lies at (0.1, 0.2)
        EXPECT_NEAR(Strain_At(st, 0.1, 0.2), -0.0001, 1e-12);
    }
}

// Integration that fails for every state: zero residuals, no convergence signal, result 0.
TEST_F(GeneralSectionEquilibrium, FailingIntegrationIsAFailure) {
    SectionPtr s = Reinforced_Rectangle();
    Get_Mask_Group(s.get(), 0)->kind = 9;  // no kernel for this kind
    MaskSectionForces F{{-500.0, 20.0, 0.0, 0.0}};
    MaskEquilibriumState eq{};
    EXPECT_EQ(Solve_Mask_Equilibrium(s.get(), &F, 1.0, nullptr, &eq, 0), 0);
    EXPECT_NE(eq.status, 0);
    EXPECT_EQ(eq.residual_norm, 0.0);
    Get_Mask_Group(s.get(), 0)->kind = MaskArea;
}

// An iteration limit that is reached is a failure, not a converged result.
TEST_F(GeneralSectionEquilibrium, IterationLimitIsAFailure) {
    SectionPtr s = Reinforced_Rectangle();
    MaskStrainState target{0.7, -1.1, 4.0, 0.0};
    MaskSectionForces F;
    Calc_Mask_Stress_Resultants(s.get(), &target, 1.0, F.f);
    MaskSolverControl control{1e-12, 2};
    MaskEquilibriumState eq{};
    EXPECT_EQ(Solve_Mask_Equilibrium(s.get(), &F, 1.0, &control, &eq, 0), 0);
    EXPECT_EQ(eq.status, 3);  // solver info 2: iteration limit
    EXPECT_EQ(eq.iterations, 2);
}

// Counters: only the integrations of the residual functions count, and only while switched on.
TEST_F(GeneralSectionEquilibrium, EvaluationCounters) {
    SectionPtr s = Reinforced_Rectangle();
    MaskSectionForces F{{-800.0, 50.0, 10.0, 0.0}};
    MaskEquilibriumState eq{};
    Solve_Mask_Equilibrium(s.get(), &F, 1.0, nullptr, &eq, 0);
    int fc = -1, jc = -1;
    Get_Mask_Iteration_Counters(&fc, &jc);
    EXPECT_EQ(fc, 0);
    EXPECT_EQ(Set_Mask_Iteration_Counting(1), 0);
    Solve_Mask_Equilibrium(s.get(), &F, 1.0, nullptr, &eq, 0);
    Get_Mask_Iteration_Counters(&fc, &jc);
    EXPECT_GE(fc, eq.iterations);
    EXPECT_GE(jc, 1);
    Reset_Mask_Iteration_Counters();
    Get_Mask_Iteration_Counters(&fc, nullptr);
    EXPECT_EQ(fc, 0);
    EXPECT_EQ(Set_Mask_Iteration_Counting(0), 1);
}

}  // namespace
