// Limit strain planes of the general section model: the strain-domain planes, the planes
// walked along the convex hulls, strain ranges, fibre planes, sensitivity and utilisation.
#include "general_section/general_section_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "general_section_fixtures.h"
#include "general_section/general_section_hull.h"
#include "general_section/general_section_integration.h"

namespace {

using gs_test::SectionPtr;
const double Pi = std::numbers::pi;

class GeneralSectionLimits : public ::testing::Test {
protected:
    void SetUp() override { Reset_Mask_Integration_Globals(); }
    void TearDown() override { Reset_Mask_Integration_Globals(); }
};

// Concrete B25 from y' = 0 to 0.5 (0.3 wide in z'), bars BSt 500 SA at y' = 0.45:
// eps_cu = -3.5, eps_c2 = -2, eps_su = 25 per mille.
struct Beam {
    SectionPtr section{New_Mask_Section(0, 0)};
    MaskGroup* bars;
    Beam() {
        gs_test::Add_Rectangle(section.get(), gs_test::Add_Law(section.get(), "B25"), 0.5, 0.3,
                               0.25, 0.0);
        double y[2] = {0.45, 0.45}, z[2] = {-0.1, 0.1};
        bars = gs_test::Add_Bars(section.get(), gs_test::Add_Law(section.get(), "BSt 500 SA"), y,
                                 z, 2, 5e-4);
    }
};

// Strain at y' of a plane with angle 0.
double At(const MaskStrainState& s, double y) {
    return s.strain + s.curvature * y;
}

TEST_F(GeneralSectionLimits, StrainDomainPlanes) {
    Beam beam;
    struct Case {
        double t;
        double y1, e1, y2, e2;  // two points of the plane worked by hand
    } cases[] = {
        {0.0, 0.0, -2.0, 0.5, -2.0},    {-3.0, 0.0, -2.0, 0.5, -2.0},
        {2.5, 0.0, -2.75, 0.5, -1.0},   {5.0, 0.0, -3.5, 0.5, 0.0},
        {5.5, 0.0, -3.5, 0.475, 0.0},   {16.0, 0.0, -3.5, 0.45, 25.0},
        {11.0, 0.0, -3.5, 0.45, 12.5},  {24.5, 0.0, 10.75, 0.45, 25.0},
        {33.0, 0.0, 25.0, 0.45, 25.0},  {40.0, 0.0, 25.0, 0.45, 25.0},
    };
    for (const Case& c : cases) {
        MaskLimitPlane plane{0.0, c.t};
        MaskStrainState s;
        ASSERT_EQ(Calc_Mask_Limit_Strain_Plane(beam.section.get(), &plane, &s), 1);
        EXPECT_NEAR(At(s, c.y1), c.e1, 1e-12) << "t = " << c.t;
        EXPECT_NEAR(At(s, c.y2), c.e2, 1e-12) << "t = " << c.t;
        EXPECT_GE(s.curvature, 0.0);
    }
    // uniform tension at t = 33: only the bars carry, 500 N/mm^2
    double out[4];
    MaskLimitPlane tension{0.0, 33.0};
    Calc_Mask_Limit_Plane_Resultants(beam.section.get(), &tension, 1.0, out);
    EXPECT_NEAR(out[0], 2 * 5e-4 * 500000.0, 1e-9);
    EXPECT_NEAR(out[2], -0.45 * out[0], 1e-9);
}

TEST_F(GeneralSectionLimits, RangesAndFibrePlanes) {
    Beam beam;
    MaskStrainState unit{0.0, 0.0, 1.0, 0.0};
    MaskStrainRanges r;
    ASSERT_EQ(Calc_Mask_Strain_Ranges(beam.section.get(), &unit, &r), 1);
    double strains[4] = {0.0, 0.5, 0.45, 0.45};
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(r.strain[i], strains[i], 1e-15) << i;
        EXPECT_NEAR(r.position[i], strains[i], 1e-15) << i;
    }
    // turned by 90 degrees the gradient runs along z'
    MaskStrainState turned{Pi / 2, 1.0, 2.0, 0.0};
    Calc_Mask_Strain_Ranges(beam.section.get(), &turned, &r);
    EXPECT_NEAR(r.strain[0], 1.0 - 0.3, 1e-12);
    EXPECT_NEAR(r.strain[3], 1.0 + 0.2, 1e-12);
    EXPECT_EQ(beam.section->transformation.angle, 0.0);

    // lowest concrete fibre -3.5, highest steel fibre 25: the plane of t = 16
    double input[3] = {0.0, -3.5, 25.0};
    MaskStrainState s;
    ASSERT_EQ(Calc_Mask_Plane_From_Fibre_Strains(beam.section.get(), input, 0, &s), 1);
    EXPECT_NEAR(At(s, 0.0), -3.5, 1e-12);
    EXPECT_NEAR(At(s, 0.45), 25.0, 1e-12);
    // lowest and highest steel fibre lie at the same y': no plane
    EXPECT_EQ(Calc_Mask_Plane_From_Fibre_Strains(beam.section.get(), input, 0x2, &s), 0);

    // a section of bars alone: the steel range stands for the concrete range too
    SectionPtr bars(New_Mask_Section(0, 0));
    double y[2] = {-0.2, 0.3}, z[2] = {0.0, 0.0};
    gs_test::Add_Bars(bars.get(), gs_test::Add_Law(bars.get(), "BSt 500 S"), y, z, 2, 1e-4);
    Calc_Mask_Strain_Ranges(bars.get(), &unit, &r);
    EXPECT_EQ(r.strain[0], -0.2);
    EXPECT_EQ(r.strain[1], 0.3);
    EXPECT_EQ(r.position[1], 0.3);
    SectionPtr empty(New_Mask_Section(0, 0));
    Calc_Mask_Strain_Ranges(empty.get(), &unit, &r);
    for (double v : r.strain) EXPECT_EQ(v, 0.0);
    MaskLimitPlane plane{0.0, 16.0};
    Calc_Mask_Limit_Strain_Plane(empty.get(), &plane, &s);
    EXPECT_EQ(s.strain, 0.0);
    EXPECT_EQ(s.curvature, 0.0);
}

TEST_F(GeneralSectionLimits, Utilisation) {
    Beam beam;
    MaskSection* s = beam.section.get();
    double u[3];
    MaskLimitPlane plane{0.0, 16.0};
    MaskStrainState limit;
    Calc_Mask_Limit_Strain_Plane(s, &plane, &limit);
    MaskStrainState twice = limit;
    twice.strain *= 2;
    twice.curvature *= 2;
    ASSERT_EQ(Calc_Mask_Strain_Utilisation(s, &twice, u), 1);
    EXPECT_NEAR(u[1], 2.0, 1e-12);
    EXPECT_NEAR(u[2], 2.0, 1e-12);
    // the far concrete edge is in tension: its strain against eps_cu gives the negative ratio
    EXPECT_NEAR(u[0], 2 * At(limit, 0.5) / -3.5, 1e-12);

    // fully compressed concrete: the edge limit runs from -3.5 (far edge at 0) to -2 (uniform)
    struct Case {
        double top, bottom, utilisation;  // strains at y' = 0 and 0.5
    } cases[] = {
        {-1.0, -1.0, 0.5},    // may be doubled to the uniform limit -2
        {-2.0, -2.0, 1.0},    // on the limit
        {-2.75, -1.0, 1.0},   // on the limit: -3.5 + 1.5 * (1 / 2) = -2.75
        {-1.75, 0.0, 0.5},    // half of t = 5
        {-1.375, -0.5, 0.5},  // half of (-2.75, -1)
    };
    SectionPtr concrete(New_Mask_Section(0, 0));
    gs_test::Add_Rectangle(concrete.get(), gs_test::Add_Law(concrete.get(), "B25"), 0.5, 0.3, 0.25,
                           0.0);
    for (const Case& c : cases) {
        MaskStrainState st{0.0, c.top, (c.bottom - c.top) / 0.5, 0.0};
        Calc_Mask_Strain_Utilisation(concrete.get(), &st, u);
        EXPECT_NEAR(u[1], c.utilisation, 1e-12) << c.top << " " << c.bottom;
    }
}

TEST_F(GeneralSectionLimits, Sensitivity) {
    // A round section centred at the origin does not change with the angle: dt/d eps0 = 1 / b
    // and dt/d kappa = 1 / d of the planes between t = 6 and 16 (eps_cu at y' = -0.3, eps_su
    // (t - 6) / 10 at y' = 0.25): d kappa / dt = 2.5 / 0.55, d eps0 / dt = 0.3 d kappa / dt.
    SectionPtr round(New_Mask_Section(0, 0));
    MaskNode* centre = gs_test::Add_Node(round.get(), 0.0, 0.0);
    Add_Mask_Group(round.get(), New_Mask_Circle(0, gs_test::Add_Law(round.get(), "B25"), centre, 0.3));
    Add_Mask_Group(round.get(),
                   New_Mask_Circle(0, gs_test::Add_Law(round.get(), "BSt 500 SA"), centre, 0.25));
    double out[4];
    MaskLimitPlane plane{0.7, 10.0};
    ASSERT_EQ(Calc_Mask_Limit_Plane_Sensitivity(round.get(), &plane, 0.0, out), 1);
    double dk = 2.5 / 0.55;
    EXPECT_NEAR(out[1], 1.0 / (0.3 * dk), 1e-9);
    EXPECT_NEAR(out[2], 1.0 / dk, 1e-9);

    // A rectangle turned by the angle: (dt/d eps0, dt/d kappa) is the t row of the inverse
    // of the planes' Jacobian, checked against differences with another step.
    Beam beam;
    MaskLimitPlane skew{0.3, 12.0};
    ASSERT_EQ(Calc_Mask_Limit_Plane_Sensitivity(beam.section.get(), &skew, 1e-5, out), 1);
    auto plane_at = [&](double a, double t) {
        MaskLimitPlane p{a, t};
        MaskStrainState s;
        Calc_Mask_Limit_Strain_Plane(beam.section.get(), &p, &s);
        return s;
    };
    double h = 1e-6;
    MaskStrainState ta = plane_at(0.3, 12.0 + h), tb = plane_at(0.3, 12.0 - h);
    MaskStrainState aa = plane_at(0.3 + h, 12.0), ab = plane_at(0.3 - h, 12.0);
    double de_dt = (ta.strain - tb.strain) / (2 * h), dk_dt = (ta.curvature - tb.curvature) / (2 * h);
    double de_da = (aa.strain - ab.strain) / (2 * h), dk_da = (aa.curvature - ab.curvature) / (2 * h);
    EXPECT_NEAR(out[1] * de_dt + out[2] * dk_dt, 1.0, 1e-6);
    EXPECT_NEAR(out[1] * de_da + out[2] * dk_da, 0.0, 1e-6);
}

TEST_F(GeneralSectionLimits, HullPlanesOfTheBeam) {
    Beam beam;
    MaskSection* s = beam.section.get();
    EXPECT_EQ(Set_Mask_Section_Mode(s, 1), 0);
    // the same planes as the strain domains at t = 0, 16 and 33
    struct Case {
        double t, y1, e1, y2, e2;
    } cases[] = {{0.0, 0.0, -2.0, 0.5, -2.0},    {-5.0, 0.0, -2.0, 0.5, -2.0},
                 {16.0, 0.0, -3.5, 0.45, 25.0},  {33.0, 0.0, 25.0, 0.45, 25.0},
                 {40.0, 0.0, 25.0, 0.45, 25.0}};
    for (const Case& c : cases) {
        MaskLimitPlane plane{0.0, c.t};
        MaskStrainState st;
        ASSERT_EQ(Calc_Mask_Limit_Strain_Plane(s, &plane, &st), 1);
        EXPECT_NEAR(At(st, c.y1), c.e1, 1e-12) << "t = " << c.t;
        EXPECT_NEAR(At(st, c.y2), c.e2, 1e-12) << "t = " << c.t;
    }
    // between them every plane is admissible: no fibre beyond its limits, one fibre on it
    for (double t = 0.5; t < 33.0; t += 0.5) {
        MaskLimitPlane plane{0.0, t};
        MaskStrainState st;
        Calc_Mask_Limit_Strain_Plane(s, &plane, &st);
        double top = At(st, 0.0), bottom = At(st, 0.5), steel = At(st, 0.45);
        double pivot = At(st, 0.5 * 3.0 / 7.0);
        EXPECT_GE(top, -3.5 - 1e-9) << t;
        EXPECT_GE(bottom, -3.5 - 1e-9) << t;
        EXPECT_GE(pivot, -2.0 - 1e-9) << t;
        EXPECT_LE(steel, 25.0 + 1e-9) << t;
        double slack = std::fmin(std::fmin(top + 3.5, pivot + 2.0), 25.0 - steel);
        EXPECT_NEAR(slack, 0.0, 1e-9) << t;
    }
    const MaskHull* h = s->hull;
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->lower_count, 3);  // both concrete edges and the pivot; the steel lies below
    EXPECT_EQ(h->upper_count, 1);
    EXPECT_NEAR(h->diagonal_curvature, 28.5 / 0.45, 1e-12);
}

TEST_F(GeneralSectionLimits, HullCases) {
    // concrete alone: the pivot governs at zero curvature; no diagonal, no tension side
    SectionPtr concrete(New_Mask_Section(0, 0));
    gs_test::Add_Rectangle(concrete.get(), gs_test::Add_Law(concrete.get(), "B25"), 0.3, 0.5, 0, 0);
    MaskHullRequest request{0.0, 0.0};
    MaskStrainState st;
    Calc_Mask_Hull_Limit_Strain(concrete.get(), &request, &st);
    EXPECT_DOUBLE_EQ(st.strain, -2.0);
    EXPECT_EQ(st.curvature, 0.0);
    EXPECT_EQ(concrete->hull->capacity, 1 + 8);  // four corners, two edge ends each

    // symmetric lines alone: +-25 per mille at t = 0 and 33
    SectionPtr steel(New_Mask_Section(0, 0));
    double y[3] = {0.0, 0.2, 0.4}, z[3] = {0.0, 0.1, 0.0};
    gs_test::Add_Bars(steel.get(), gs_test::Add_Law(steel.get(), "BSt 500 SA"), y, z, 3, 1e-4);
    for (auto [t, e] : {std::pair{0.0, -25.0}, std::pair{33.0, 25.0}}) {
        request = MaskHullRequest{0.0, t};
        Calc_Mask_Hull_Limit_Strain(steel.get(), &request, &st);
        EXPECT_DOUBLE_EQ(st.strain, e) << t;
        EXPECT_EQ(st.curvature, 0.0) << t;
    }
    // the hull is kept while the angle stays; a turned request builds it for the new angle
    MaskHull* h = steel->hull;
    h->diagonal_curvature = 99.0;
    EXPECT_EQ(Ensure_Mask_Hull(steel.get()), 1);
    EXPECT_EQ(steel->hull->diagonal_curvature, 99.0);
    request = MaskHullRequest{Pi / 2, 16.0};
    Calc_Mask_Hull_Limit_Strain(steel.get(), &request, &st);
    EXPECT_EQ(st.angle, Pi / 2);
    EXPECT_NEAR(st.curvature, 50.0 / 0.1, 1e-9);  // from z' = 0 to 0.1
    EXPECT_EQ(steel->transformation.angle, 0.0);
    // with the prestrain switch the line's prestrain of 5 per mille shifts the limits
    steel->flags |= MaskHullWithPrestrain;
    Get_Mask_Stress_Strain_Line(steel.get(), 0)->parameters[5] = 5.0;
    Clear_Mask_Section_Status(steel.get(), MaskLinesCompiled);
    request = MaskHullRequest{0.0, 33.0};
    Calc_Mask_Hull_Limit_Strain(steel.get(), &request, &st);
    EXPECT_DOUBLE_EQ(st.strain, 20.0);

    // no groups: an empty hull
    SectionPtr empty(New_Mask_Section(0, 0));
    request = MaskHullRequest{0.0, 8.0};
    Calc_Mask_Hull_Limit_Strain(empty.get(), &request, &st);
    EXPECT_EQ(st.strain, 0.0);
    EXPECT_EQ(empty->hull->lower_zero, -1);
    EXPECT_EQ(empty->hull->upper_diagonal, -1);
    EXPECT_NE(empty->flags & MaskHullValid, 0);
}

}  // namespace
