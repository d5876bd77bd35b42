// Design of the variable reinforcement factor: a reinforced-concrete beam in bending whose
// required steel follows from the parabola-rectangle stress block by hand, the outcome codes
// 0, 1 and 2, the strain-dependent safety factor, and the failure paths.
#include "general_section/general_section_reinforcement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "general_section_fixtures.h"
#include "general_section/general_section_integration.h"
#include "general_section/general_section_limit_driver.h"
#include "general_section/general_section_limits.h"
#include "base/base.h"

namespace {

using gs_test::SectionPtr;

class GeneralSectionReinforcement : public gs_test::SolveFixture {};

// B25 rectangle b 0.3 x h 0.5 centred at the origin; two bars of 5 cm^2 BSt 500 SA at
// z = -0.2 (d = 0.45), marked variable: the design factor x scales their 10 cm^2.
const double Bw = 0.3, D = 0.45, Fcd = 17500.0, Fyd = 500000.0, As0 = 10e-4;

SectionPtr Beam() {
    SectionPtr s(New_Mask_Section(0, 0));
    gs_test::Add_Rectangle(s.get(), gs_test::Add_Law(s.get(), "B25"), Bw, 0.5, 0.0, 0.0);
    double y[2] = {-0.1, 0.1}, z[2] = {-0.2, -0.2};
    MaskGroup* bars =
        gs_test::Add_Bars(s.get(), gs_test::Add_Law(s.get(), "BSt 500 SA"), y, z, 2, As0 / 2);
    bars->options.flags = 1;
    return s;
}

// Steel force a = As fyd of a yielding bar layer carrying M: a (d - k_a a / (alpha_R b fcd)) = M
// with alpha_R = 17/21, k_a = 99/238 (parabola-rectangle block at eps_cu = -3.5).
double Steel_Force_For(double M) {
    const double c = 99.0 / 238.0 / (17.0 / 21.0 * Bw * Fcd);
    return (D - std::sqrt(D * D - 4.0 * c * M)) / (2.0 * c);
}
double Moment_Of(double As) {
    const double a = As * Fyd;
    return a * (D - 99.0 / 238.0 * a / (17.0 / 21.0 * Bw * Fcd));
}

TEST_F(GeneralSectionReinforcement, OutcomeCodes) {
    SectionPtr s = Beam();
    const MaskSectionForces F{{0.0, -100.0, 0.0, 0.0}};  // 100 kNm, tension at the bottom
    const double x_req = Steel_Force_For(175.0) / Fyd / As0;  // gamma 1.75: 0.8576
    struct Case {
        const char* what;
        MaskDesignBounds bounds;
        int outcome;
        double x;       // expected factor
        double lambda;  // expected load factor
    } cases[] = {
        {"found, gamma given", {0.0, 3.0, 0.0, 1.75}, MaskDesignFound, x_req, 1.75},
        // steel strain at the limit about 12 per mille: the strain-dependent factor is 1.75
        {"found, gamma from the strain", {0.0, 3.0, 0.0, 0.0}, MaskDesignFound, x_req, 1.75},
        {"smallest factor governs", {1.2, 3.0, 0.0, 1.75}, MaskDesignMinimumGoverns, 1.2,
         Moment_Of(1.2 * As0) / 100.0},
        {"not enough even at the largest", {0.0, 0.5, 0.0, 1.75}, MaskDesignNotEnough, 0.5,
         Moment_Of(0.5 * As0) / 100.0},
    };
    for (const Case& c : cases) {
        MaskLimitStateResult r{};
        EXPECT_EQ(Design_Mask_Reinforcement_Factor(s.get(), &F, &c.bounds, nullptr, &r), 1)
            << c.what;
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_NEAR(r.reinforcement_factor, c.x, 3e-3 * c.x) << c.what;
        EXPECT_NEAR(r.load_factor, c.lambda, 3e-3 * c.lambda) << c.what;
        EXPECT_EQ(r.status, 0) << c.what;
    }
}

TEST_F(GeneralSectionReinforcement, StrainDependentSafetyFactor) {
    struct Case {
        double strain, gamma;
    } cases[] = {{-1.0, 2.1}, {0.0, 2.1}, {1.5, 1.925}, {3.0, 1.75}, {5.0, 1.75}};
    for (const Case& c : cases) EXPECT_NEAR(Mask_Strain_Safety_Factor(c.strain), c.gamma, 1e-12);

    // Through a strain state of the beam: largest bar strain 1.5 (bars at z = -0.2).
    SectionPtr s = Beam();
    MaskStrainState st{-1.5707963267948966, 0.0, 7.5, 0.0};  // eps = -7.5 z
    double gamma = 0.0;
    MaskStrainRanges ranges;
    EXPECT_EQ(Get_Mask_Strain_Safety_Factor(s.get(), &st, 0.0, &gamma, &ranges), 1);
    EXPECT_NEAR(ranges.strain[3], 1.5, 1e-12);
    EXPECT_NEAR(gamma, 1.925, 1e-12);
    EXPECT_EQ(Get_Mask_Strain_Safety_Factor(s.get(), &st, -1.0, &gamma, nullptr), 1);
    EXPECT_NEAR(gamma, 1.925, 1e-12);
    EXPECT_EQ(Get_Mask_Strain_Safety_Factor(s.get(), &st, 5.0, &gamma, nullptr), 1);
    EXPECT_EQ(gamma, 5.0);
    EXPECT_EQ(Get_Mask_Strain_Safety_Factor(nullptr, &st, 0.0, &gamma, nullptr), 0);
    EXPECT_EQ(gamma, 0.0);
}

// Bounds below the smallest: x_max becomes x_min; a factor that fits within 0.1 % is found.
TEST_F(GeneralSectionReinforcement, LargestBelowSmallest) {
    SectionPtr s = Beam();
    const MaskSectionForces F{{0.0, -100.0, 0.0, 0.0}};
    MaskLimitStateResult probe{};
    ASSERT_EQ(Iterate_Mask_Limit_Strain_State(s.get(), &F, 0.9, nullptr, &probe, 0), 1);
    MaskDesignBounds bounds{0.9, 0.1, 0.0, probe.load_factor};  // gamma = lambda(0.9)
    MaskLimitStateResult r{};
    EXPECT_EQ(Design_Mask_Reinforcement_Factor(s.get(), &F, &bounds, nullptr, &r), 1);
    EXPECT_EQ(r.outcome, MaskDesignFound);
    EXPECT_EQ(r.reinforcement_factor, 0.9);
    EXPECT_EQ(MaskIteration.x_max, 0.9);
}

// A limit state that cannot be computed ends the design with 0x1000 and a failure status,
// never in an endless search: an infinite largest factor gives no finite limit state.
TEST_F(GeneralSectionReinforcement, FailuresEndTheSearch) {
    SectionPtr s = Beam();
    const MaskSectionForces F{{0.0, -100.0, 0.0, 0.0}};
    MaskDesignBounds bounds{0.0, std::numeric_limits<double>::infinity(), 0.0, 1.75};
    MaskLimitStateResult r{};
    EXPECT_EQ(Design_Mask_Reinforcement_Factor(s.get(), &F, &bounds, nullptr, &r), 0);
    EXPECT_EQ(r.outcome, MaskDesignNoLimitState);
    EXPECT_NE(r.status, 0);

    // A force component that is not a number gives a load factor that is not a number; the
    // design stops at once with a failure instead of searching on NaN.
    const MaskSectionForces G{{0.0, -100.0, 0.0, std::numeric_limits<double>::quiet_NaN()}};
    MaskDesignBounds wide{0.0, 3.0, 0.0, 1.75};
    MaskLimitStateResult g{};
    EXPECT_EQ(Design_Mask_Reinforcement_Factor(s.get(), &G, &wide, nullptr, &g), 0);
    EXPECT_EQ(g.outcome, MaskDesignNoLimitState);
    EXPECT_NE(g.status, 0);
    MaskLimitStateResult q{};
    EXPECT_EQ(Iterate_Mask_Limit_Strain_State(s.get(), &G, 1.0, nullptr, &q, 0), 0);

    MaskLimitStateResult n{};
    EXPECT_EQ(Design_Mask_Reinforcement_Factor(s.get(), nullptr, &bounds, nullptr, &n), 0);
    EXPECT_EQ(n.status, 1);
    EXPECT_EQ(Design_Mask_Reinforcement_Factor(s.get(), &F, &bounds, nullptr, nullptr), 0);
}

}  // namespace
