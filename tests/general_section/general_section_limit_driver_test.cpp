// Limit-state solves and driver of the general section model: load factors of a steel
// rectangle against the plastic interaction M_pl,N = M_pl (1 - n^2), a reinforced-concrete
// rectangle against the parabola-rectangle stress block, force scaling, the bracketing search,
// the limit-plane solve, the residual basis, and the equilibrium fallback.
#include "general_section/general_section_limit_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "general_section_fixtures.h"
#include "general_section/general_section_integration.h"
#include "general_section/general_section_limit_solve.h"
#include "general_section/general_section_limits.h"
#include "base/base.h"

namespace {

using gs_test::SectionPtr;
const double Pi = std::numbers::pi;

class GeneralSectionLimitDriver : public gs_test::SolveFixture {};

// Steel S235 rectangle b = 0.2 (y) x h = 0.4 (z), bilinear law E 210000, fy 235 N/mm^2 without
// hardening, limit strain 150 per mille (nearly rigid-plastic: the elastic core at the limit
// strain is 0.75 % of the depth and lowers M_pl by 2e-5).
const double B = 0.2, H = 0.4, Fy = 235000.0;  // m, kN/m^2
const double Npl = B * H * Fy;                 // 18800 kN
const double Mply = B * H * H / 4 * Fy;        // 1880 kNm
const double Mplz = H * B * B / 4 * Fy;        // 940 kNm

SectionPtr Steel_Rectangle() {
    SectionPtr s(New_Mask_Section(0, 0));
    MaskStressStrainLine block{};
    Make_Bilinear_Steel_Law(210000.0, 235.0, 150.0, 0.0, block.parameters);
    MaskStressStrainLine* law = New_Mask_Stress_Strain_Line(1, MaskLineTypeSteel, "S235", &block);
    Add_Mask_Stress_Strain_Line(s.get(), law);
    gs_test::Add_Rectangle(s.get(), law, B, H, 0.0, 0.0);
    return s;
}

// Load factor of (N, M) on the rectangle's interaction curve: lambda m = 1 - (lambda a)^2.
double Interaction_Factor(double N, double M, double Npl_, double Mpl) {
    double a = std::fabs(N) / Npl_, m = std::fabs(M) / Mpl;
    if (a == 0.0) return 1.0 / m;
    return (-m + std::sqrt(m * m + 4.0 * a * a)) / (2.0 * a * a);
}

TEST_F(GeneralSectionLimitDriver, SteelRectangleFollowsThePlasticInteraction) {
    SectionPtr s = Steel_Rectangle();
    struct Case {
        double N, My, Mz;
        double lambda;  // closed form
    } cases[] = {
        {0.0, 500.0, 0.0, Mply / 500.0},                                  // 3.76
        {0.0, -800.0, 0.0, Mply / 800.0},                                 // 2.35
        {0.0, 0.0, 300.0, Mplz / 300.0},                                  // 3.133
        {5000.0, 500.0, 0.0, Interaction_Factor(5000, 500, Npl, Mply)},   // n = 0.57 at the limit
        {-8000.0, 300.0, 0.0, Interaction_Factor(8000, 300, Npl, Mply)},  // compression
        {-2000.0, 0.0, -400.0, Interaction_Factor(2000, 400, Npl, Mplz)},
        {6000.0, 0.0, 0.0, Npl / 6000.0},  // pure tension
    };
    MaskSolverControl control{1e-6, 100};
    for (const Case& c : cases) {
        MaskSectionForces F{{c.N, c.My, c.Mz, 0.0}};
        MaskLimitStateResult r{};
        ASSERT_EQ(Iterate_Mask_Limit_Strain_State(s.get(), &F, 1.0, &control, &r, 0), 1)
            << c.N << " " << c.My << " " << c.Mz;
        EXPECT_NEAR(r.load_factor, c.lambda, 1e-3 * c.lambda) << c.N << " " << c.My << " " << c.Mz;
        EXPECT_EQ(r.status, 0);
        // the limit state reaches the limit strain
        double u[3];
        Calc_Mask_Strain_Utilisation(s.get(), &r.state, u);
        EXPECT_NEAR(u[2], 1.0, 1e-3) << c.N << " " << c.My;
        EXPECT_GE(r.state.angle, 0.0);
        EXPECT_LT(r.state.angle, 2 * Pi);
    }
}

// Reinforced-concrete rectangle b 0.3 x h 0.5, B25 (fcd 17.5 N/mm^2, parabola-rectangle),
// two bars of 10 cm^2 BSt 500 SA (500 N/mm^2) at d = 0.45 from the top.  Pure bending with the
// bars yielding: the stress block of the parabola-rectangle law at eps_cu = -3.5 has
// alpha_R = 17/21 and k_a = 99/238, so x = As fyd / (alpha_R b fcd) and
// M = As fyd (d - k_a x); the bar strain must exceed 2.5 per mille, which x/d = 0.157 gives.
TEST_F(GeneralSectionLimitDriver, ReinforcedConcreteBeamInBending) {
    SectionPtr s(New_Mask_Section(0, 0));
    gs_test::Add_Rectangle(s.get(), gs_test::Add_Law(s.get(), "B25"), 0.3, 0.5, 0.0, 0.0);
    double y[2] = {-0.1, 0.1}, z[2] = {-0.2, -0.2};
    gs_test::Add_Bars(s.get(), gs_test::Add_Law(s.get(), "BSt 500 SA"), y, z, 2, 10e-4);
    const double As = 20e-4, fyd = 500000.0, fcd = 17500.0, b = 0.3, d = 0.45;
    const double x = As * fyd / (17.0 / 21.0 * b * fcd);
    const double Mu = As * fyd * (d - 99.0 / 238.0 * x);  // about the top edge: lever to the block
    // My about the centroid: tension at the bottom (z = -0.2) needs a negative My.
    MaskSectionForces F{{0.0, -100.0, 0.0, 0.0}};
    MaskLimitStateResult r{};
    ASSERT_EQ(Iterate_Mask_Limit_Strain_State(s.get(), &F, 1.0, nullptr, &r, 0), 1);
    // Both limits of domain 3: -3.5 at the top or 25 in the bars; here the concrete governs.
    EXPECT_NEAR(r.load_factor * 100.0, Mu, 2e-3 * Mu);
    MaskStrainRanges ranges;
    Calc_Mask_Strain_Ranges(s.get(), &r.state, &ranges);
    EXPECT_NEAR(ranges.strain[0], -3.5, 0.01);
    EXPECT_GT(ranges.strain[3], 2.5);
}

// Forces far below the capacities are scaled up before the solve and lambda scaled back.
TEST_F(GeneralSectionLimitDriver, SmallForcesAreScaled) {
    SectionPtr s = Steel_Rectangle();
    MaskSectionForces F1{{0.001, 0.0001, 0.0, 0.0}}, F2{{0.002, 0.0002, 0.0, 0.0}};
    MaskLimitStateResult r1{}, r2{};
    ASSERT_EQ(Iterate_Mask_Limit_Strain_State(s.get(), &F1, 1.0, nullptr, &r1, 0), 1);
    ASSERT_EQ(Iterate_Mask_Limit_Strain_State(s.get(), &F2, 1.0, nullptr, &r2, 0), 1);
    EXPECT_NEAR(r1.load_factor, 2.0 * r2.load_factor, 1e-9 * r1.load_factor);
    EXPECT_NEAR(r1.load_factor, Interaction_Factor(0.001, 0.0001, Npl, Mply),
                2e-3 * r1.load_factor);
}

// Flag 0x2 returns after the direct solve with its outcome.
TEST_F(GeneralSectionLimitDriver, DirectOnly) {
    SectionPtr s = Steel_Rectangle();
    MaskSectionForces F{{0.0, 500.0, 0.0, 0.0}};
    MaskLimitStateResult r{};
    EXPECT_EQ(Iterate_Mask_Limit_Strain_State(s.get(), &F, 1.0, nullptr, &r, MaskLimitDirectOnly), 1);
    EXPECT_NEAR(r.load_factor, Mply / 500.0, 4e-3);
    // a single allowed iteration cannot converge: failure with lambda of that solve
    MaskSectionForces G{{5000.0, 500.0, 100.0, 0.0}};
    MaskSolverControl control{1e-9, 1};
    MaskLimitStateResult q{};
    EXPECT_EQ(Iterate_Mask_Limit_Strain_State(s.get(), &G, 1.0, &control, &q, MaskLimitDirectOnly), 0);
    EXPECT_EQ(q.status, 3);  // solver info 2: iteration limit
    EXPECT_GT(q.load_factor, 0.0);
}

// The direct solve at u* = 0.5 stops at half the limit strains.
TEST_F(GeneralSectionLimitDriver, TargetUtilisation) {
    SectionPtr s = Steel_Rectangle();
    MaskSectionForces F{{0.0, 500.0, 0.0, 0.0}};
    MaskLimitStateResult r{};
    ASSERT_EQ(Iterate_Mask_Utilisation_Strain_State(s.get(), &F, 1.0, nullptr, &r, 0, 0.5), 1);
    double u[3];
    Calc_Mask_Strain_Utilisation(s.get(), &r.state, u);
    EXPECT_NEAR(u[2], 0.5, 1e-3);
    EXPECT_EQ(r.utilisation, 0.5);
    EXPECT_LE(r.load_factor, Mply / 500.0);
}

// The bracketing search over the load factor after a failed direct solve (a start with a
// huge curvature makes it stall) and after one that converged on the antiparallel state
// (negative lambda); the plane solve is skipped.  Both end on the limit factor.
TEST_F(GeneralSectionLimitDriver, BracketingSearchAfterTheDirectSolve) {
    SectionPtr s = Steel_Rectangle();
    MaskSectionForces F{{3000.0, 400.0, 0.0, 0.0}};
    const double lambda = Interaction_Factor(3000, 400, Npl, Mply);  // 3.3536
    struct Case {
        const char* what;
        MaskStrainState start;
        int direct;  // outcome of the direct solve alone from the start
    } cases[] = {{"stalled direct solve", {0.0, 0.0, 1e6, 0.0}, 0},
                 // (a start where the antiparallel state attracts the solve over a range of
                 // axial strains, 0.5 to 2, not one whose outcome hangs on the last bits of a step)
                 {"antiparallel direct solve", {1.0, 1e3, 0.0, 0.0}, 1}};
    for (const Case& c : cases) {
        MaskLimitStateResult d{};
        d.state = c.start;
        EXPECT_EQ(Solve_Mask_Limit_State_Direct(s.get(), &F, 1.0, nullptr, 0.0, 0.0, &d, 0x1, 1.0),
                  c.direct)
            << c.what;
        if (c.direct) {
            EXPECT_LT(d.load_factor, 0.0) << c.what;
        }
        MaskLimitStateResult r{};
        r.state = c.start;
        ASSERT_EQ(Iterate_Mask_Limit_Strain_State(s.get(), &F, 1.0, nullptr, &r,
                                                  MaskLimitStartFromResult | MaskLimitSkipDomain),
                  1)
            << c.what;
        EXPECT_NEAR(r.load_factor, lambda, 1e-3 * lambda) << c.what;
        EXPECT_EQ(r.status, 0) << c.what;
        EXPECT_GT(r.iterations, d.iterations) << c.what;
    }
}

// A search that uses up its passes without closing in on u* is a failure: with three solver
// iterations most equilibrium solves fail, and the lower bracket left after 100 passes lies
// far below the limit (utilisation about 0.01, lambda 2.44 against 3.35).
TEST_F(GeneralSectionLimitDriver, SearchThatCannotCloseInIsAFailure) {
    SectionPtr s = Steel_Rectangle();
    MaskSectionForces F{{3000.0, 400.0, 0.0, 0.0}};
    MaskLimitStateResult r{};
    r.state = MaskStrainState{0.0, -1000.0, 0.0, 0.0};
    MaskSolverControl few{1e-6, 3};
    EXPECT_EQ(Iterate_Mask_Limit_Strain_State(s.get(), &F, 1.0, &few, &r,
                                              MaskLimitStartFromResult | MaskLimitSkipDomain),
              0);
    EXPECT_EQ(r.status, 3);
    EXPECT_LT(r.utilisation, 0.99);
    EXPECT_LT(r.load_factor, Interaction_Factor(3000, 400, Npl, Mply));
}

TEST_F(GeneralSectionLimitDriver, ResidualBasisIsOrthonormal) {
    const double targets[][4] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {3, -4, 1, 0}, {0.1, 0.2, -5, 2}};
    for (const auto& t : targets) {
        Build_Mask_Residual_Basis(t);
        const MaskIterationWork& w = MaskIteration;
        EXPECT_EQ(w.basis_built, 1);
        const double* v[4] = {w.basis_g, w.basis_p[0], w.basis_p[1], w.basis_p[2]};
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 4; j++) {
                double d = 0;
                for (int k = 0; k < 4; k++) d += v[i][k] * v[j][k];
                EXPECT_NEAR(d, i == j ? 1.0 : 0.0, 1e-12) << t[0] << " " << i << j;
            }
    }
    Build_Mask_Residual_Basis(targets[0]);
    EXPECT_EQ(MaskIteration.basis_g[0], 1.0);  // a zero target points along N
}

TEST_F(GeneralSectionLimitDriver, StartPlaneOfPureNormalForce) {
    SectionPtr s = Steel_Rectangle();
    MaskSectionForces tension{{100.0, 0, 0, 0}}, compression{{-100.0, 0, 0, 0}};
    MaskSectionForces none{{0, 0, 0, 0}};
    MaskLimitPlane p;
    Start_Mask_Limit_Domain(s.get(), &tension, 1.0, &p, 0.0, 0.0);
    EXPECT_EQ(p.t, 20.0);
    Start_Mask_Limit_Domain(s.get(), &compression, 1.0, &p, 0.0, 0.0);
    EXPECT_NEAR(p.t, 1.0, 1e-12);
    Start_Mask_Limit_Domain(s.get(), &none, 1.0, &p, 0.0, 0.0);
    EXPECT_EQ(p.t, 16.0);
}

// Largest steps of the domain parameter near the ends of the domain (angle step 0).
TEST_F(GeneralSectionLimitDriver, StepLimitOfThePlaneSolve) {
    struct Case {
        double t, largest;
    } cases[] = {{0.5, 0.5}, {2.0, 1.0}, {10.0, 2.0}, {31.0, 1.0}, {32.5, 0.5}};
    for (const Case& c : cases) {
        double step[2] = {10.0, 0.0};
        Limit_Mask_Domain_Step(c.t, step);
        EXPECT_NEAR(step[0], c.largest, 1e-12) << c.t;
        double small[2] = {0.1, 0.01};  // inside the ellipse: unchanged
        Limit_Mask_Domain_Step(c.t, small);
        EXPECT_EQ(small[0], 0.1);
    }
    double turn[2] = {0.0, 1.0};
    Limit_Mask_Domain_Step(10.0, turn);
    EXPECT_NEAR(turn[1], 0.35, 1e-12);
}

// The plane solve on its own reaches the same limit factor as the driver.
TEST_F(GeneralSectionLimitDriver, LimitPlaneSolveOfTheConcreteBeam) {
    SectionPtr s(New_Mask_Section(0, 0));
    gs_test::Add_Rectangle(s.get(), gs_test::Add_Law(s.get(), "B25"), 0.3, 0.5, 0.0, 0.0);
    double y[2] = {-0.1, 0.1}, z[2] = {-0.2, -0.2};
    gs_test::Add_Bars(s.get(), gs_test::Add_Law(s.get(), "BSt 500 SA"), y, z, 2, 10e-4);
    MaskSectionForces F{{-300.0, -100.0, 0.0, 0.0}};
    MaskDomainLimitState d{};
    ASSERT_EQ(Solve_Mask_Limit_Domain_State(s.get(), &F, 1.0, nullptr, &d, 0), 1);
    MaskLimitStateResult r{};
    ASSERT_EQ(Iterate_Mask_Limit_Strain_State(s.get(), &F, 1.0, nullptr, &r, 0), 1);
    EXPECT_NEAR(d.load_factor, r.load_factor, 2e-3 * r.load_factor);
    EXPECT_GE(d.angle, 0.0);
    EXPECT_LT(d.angle, 2 * Pi);
}

// The fallback of the equilibrium solve restarts from the scaled limit state.
TEST_F(GeneralSectionLimitDriver, EquilibriumFallbackThroughTheLimitState) {
    SectionPtr s = Steel_Rectangle();
    MaskSectionForces F{{2000.0, 1200.0, 0.0, 0.0}};  // well inside the interaction curve
    MaskEquilibriumState eq{};
    eq.state = MaskStrainState{0.0, 5000.0, 0.0, 0.0};  // a hopeless start
    MaskSolverControl control{1e-6, 100};
    EXPECT_EQ(Solve_Mask_Equilibrium_State(s.get(), &F, 1.0, &control, &eq, 0x1 | 0x2), 0);
    ASSERT_EQ(Solve_Mask_Equilibrium_State(s.get(), &F, 1.0, &control, &eq, 0x1), 1);
    double R[4];
    Calc_Mask_Stress_Resultants(s.get(), &eq.state, 1.0, R);
    EXPECT_NEAR(R[0], 2000.0, 0.01);
    EXPECT_NEAR(R[1], 1200.0, 0.01);
    EXPECT_EQ(MaskLinePrestrainFactor, 1.0);
}

// With prestrained bars (own strain state of their line, 2 per mille) the restart of the
// fallback runs with the line prestrain scaled; the state it returns still carries the forces
// with the true prestrain.
TEST_F(GeneralSectionLimitDriver, EquilibriumFallbackKeepsTheTruePrestrain) {
    SectionPtr s = Steel_Rectangle();
    MaskStressStrainLine* tendon = gs_test::Add_Law(s.get(), "BSt 500 SA");
    double p[14];
    std::copy(tendon->parameters, tendon->parameters + 14, p);
    p[5] = 2.0;  // epsV
    Set_Mask_Stress_Strain_Line_Parameters(s.get(), tendon, p);
    double y[2] = {-0.05, 0.05}, z[2] = {-0.15, -0.15};
    gs_test::Add_Bars(s.get(), tendon, y, z, 2, 20e-4);
    MaskSectionForces F{{1500.0, 900.0, 0.0, 0.0}};
    MaskEquilibriumState eq{};
    eq.state = MaskStrainState{0.0, 5000.0, 0.0, 0.0};
    ASSERT_EQ(Solve_Mask_Equilibrium_State(s.get(), &F, 1.0, nullptr, &eq, 0x1), 1);
    double R[4];
    Calc_Mask_Stress_Resultants(s.get(), &eq.state, 1.0, R);
    EXPECT_NEAR(R[0], 1500.0, 0.05);
    EXPECT_NEAR(R[1], 900.0, 0.05);
    EXPECT_EQ(MaskLinePrestrainFactor, 1.0);
}

}  // namespace
