// Integration kernels, group and section drivers of the general section model, checked
// against closed-form integrals and against finite differences of the resultants.
#include "general_section/general_section_integration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/base.h"
#include "general_section_fixtures.h"

namespace {

using gs_test::SectionPtr;
const double Pi = std::numbers::pi;

class GeneralSectionIntegration : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Mask_Integration_Globals();
        Reset_Mask_Material_Modification();
    }
    void TearDown() override { Reset_Mask_Integration_Globals(); }
};

MaskCompiledLaw Constant_Law(double sigma) {
    MaskCompiledLaw law{};
    law.segment_count = 1;
    law.segments[0] = MaskLawSegment{0.0, MaskNoStrainLimit, 0, 0, sigma, 0.0, 1.0, 0.0, 0};
    return law;
}

// A constant unit stress over the unit square 0..1 x 0..1 (Green's theorem over its edges).
TEST_F(GeneralSectionIntegration, AreaEdgesOfTheUnitSquare) {
    MaskCompiledLaw law = Constant_Law(1.0);
    MaskNode* n[4] = {New_Mask_Node(1, 0, 0), New_Mask_Node(2, 1, 0), New_Mask_Node(3, 1, 1),
                      New_Mask_Node(4, 0, 1)};
    MaskIntegrationResult ccw{}, cw{};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(Integrate_Mask_Area_Edge(nullptr, &law, n[i], n[(i + 1) % 4], 1.0, &ccw, 1), 1);
        Integrate_Mask_Area_Edge(nullptr, &law, n[(i + 1) % 4], n[i], 1.0, &cw, 1);
    }
    EXPECT_NEAR(ccw.N, 1.0, 1e-15);
    EXPECT_NEAR(ccw.My, 0.5, 1e-15);
    EXPECT_NEAR(ccw.Mz, -0.5, 1e-15);
    EXPECT_NEAR(cw.N, -1.0, 1e-15);
    // an edge along z' (equal y') adds nothing
    MaskIntegrationResult vertical{};
    Integrate_Mask_Area_Edge(nullptr, &law, n[1], n[2], 1.0, &vertical, 1);
    EXPECT_EQ(vertical.N, 0.0);
    for (MaskNode* node : n) Free_Mask_Node(node);
}

TEST_F(GeneralSectionIntegration, CircleKernel) {
    MaskCompiledLaw law = Constant_Law(1.0);
    MaskNode* c = New_Mask_Node(1, 1.0, -0.5);
    MaskIntegrationResult plus{}, minus{};
    Integrate_Mask_Circle(&law, c, 2.0, &plus, 1.0, 1);
    Integrate_Mask_Circle(&law, c, -2.0, &minus, 1.0, 1);
    EXPECT_NEAR(plus.N, 4.0 * Pi, 1e-12);
    EXPECT_NEAR(minus.N, -4.0 * Pi, 1e-12);
    EXPECT_NEAR(plus.My, -0.5 * 4.0 * Pi, 1e-12);  // integral z' dA = zc A
    EXPECT_NEAR(plus.Mz, -1.0 * 4.0 * Pi, 1e-12);  // -integral y' dA = -yc A

    // stress = y' (linear law): integral y'^2 dA = A yc^2 + pi r^4 / 4 (five-point rule in the angle
    // on panels of pi/8)
    MaskCompiledLaw linear{};
    linear.state = MaskStrainState{0.0, 0.0, 1.0, 0.0};
    linear.segment_count = 1;
    linear.segments[0] = MaskLawSegment{0.0, MaskNoStrainLimit, 0, 0, 0.0, 1.0, 1.0, 1.0, 1};
    MaskIntegrationResult r{};
    for (int i = 0; i < 4; i++) r.K[i][i] = 42.0;
    Integrate_Mask_Circle(&linear, c, 2.0, &r, 1.0, 1);
    EXPECT_NEAR(r.N, 4.0 * Pi * 1.0, 1e-9);
    EXPECT_NEAR(-r.Mz, 4.0 * Pi + Pi * 16.0 / 4.0, 1e-9);
    EXPECT_EQ(r.K[1][1], 42.0);  // mode bit 0x2 clear: stiffness untouched
    EXPECT_EQ(r.K[0][1], 0.0);
    // a split at a segment end inside the circle: zero stress below y' = 1 (the centre)
    MaskCompiledLaw half = Constant_Law(1.0);
    half.state = MaskStrainState{0.0, 0.0, 1.0, 0.0};
    half.segment_count = 2;
    half.segments[0] = MaskLawSegment{0.0, 1.0, 0, 0, 0.0, 0.0, 1.0, 0.0, -1};
    half.segments[1] = MaskLawSegment{0.0, MaskNoStrainLimit, 0, 0, 1.0, 0.0, 1.0, 0.0, 0};
    MaskIntegrationResult h{};
    Integrate_Mask_Circle(&half, c, 2.0, &h, 1.0, 1);
    EXPECT_NEAR(h.N, 2.0 * Pi, 1e-12);
    EXPECT_NEAR(-h.Mz, 2.0 * Pi * 1.0 + 2.0 / 3.0 * 8.0, 1e-12);  // centroid 4r/(3 pi) beyond
    Free_Mask_Node(c);
}

TEST_F(GeneralSectionIntegration, LineMemberSplitAtTheYieldStrain) {
    SectionPtr s(New_Mask_Section(0, 0));
    MaskStressStrainLine* steel = gs_test::Add_Law(s.get(), "BSt 500 SA");
    MaskNode* a = gs_test::Add_Node(s.get(), 1.0, 0.3);  // given from the larger y'
    MaskNode* b = gs_test::Add_Node(s.get(), 0.0, 0.3);
    MaskEdge* e = New_Mask_Edge(0, a, b, 0.0);
    Add_Mask_Edge(s.get(), e);
    MaskGroup* g = New_Mask_Line_Group(0, steel);
    Add_Mask_Line_Member(g, e, 0.01);
    Add_Mask_Group(s.get(), g);
    // eps = 5 y': elastic up to y' = 0.5 (2.5 per mille), then 500000
    MaskStrainState st{0.0, 0.0, 5.0, 0.0};
    double out[4];
    ASSERT_EQ(Calc_Mask_Stress_Resultants(s.get(), &st, 1.0, out), 1);
    double N = 0.01 * (1e6 * 0.125 + 500000.0 * 0.5);
    double Sy = 0.01 * (1e6 / 24.0 + 500000.0 * 0.375);  // integral sigma y'
    EXPECT_NEAR(out[0], N, 1e-6);
    EXPECT_NEAR(out[1], 0.3 * N, 1e-6);
    EXPECT_NEAR(out[2], -Sy, 1e-6);
    double f[3] = {0, 0, 0};
    Integrate_Mask_Line_Group_Forces(&steel->law, g->members, &f[0], &f[1], &f[2], 2.0);
    EXPECT_NEAR(f[0], 2.0 * N, 1e-6);

    // above the last segment end nothing is added
    MaskCompiledLaw short_law = Constant_Law(1.0);
    short_law.segments[0].end_strain = 1.0;
    short_law.state = MaskStrainState{0.0, 2.0, 1.0, 0.0};
    MaskIntegrationResult r{};
    Integrate_Mask_Line_Group(&short_law, g->members, 1.0, &r, 255);
    Integrate_Mask_Point_Group(nullptr, &short_law, g->members, 1.0, &r, 255);
    EXPECT_EQ(r.N, 0.0);
}

// Linear-elastic rectangle (BSt 500 SA below 2.5 per mille) centred at the origin:
// N = E eps0 A, My = E k_z Iy, Mz = -E k_y Iz for every direction of the gradient.
TEST_F(GeneralSectionIntegration, ElasticRectangleInEveryDirection) {
    SectionPtr s(New_Mask_Section(0, 0));
    gs_test::Add_Rectangle(s.get(), gs_test::Add_Law(s.get(), "BSt 500 SA"), 0.4, 0.6, 0, 0);
    const double E = 200000.0, A = 0.24, Iy = 0.4 * 0.216 / 12, Iz = 0.6 * 0.064 / 12;
    for (double angle : {0.0, 0.3, Pi / 2, 2.5, -2.0, 1.5 * Pi}) {
        MaskStrainState st{angle, 0.5, 2.0, 0.0};
        double out[4];
        Calc_Mask_Stress_Resultants(s.get(), &st, 1.0, out);
        EXPECT_NEAR(out[0], E * 0.5 * A, 1e-6) << angle;
        EXPECT_NEAR(out[1], E * 2.0 * std::sin(angle) * Iy, 1e-6) << angle;
        EXPECT_NEAR(out[2], -E * 2.0 * std::cos(angle) * Iz, 1e-6) << angle;
        EXPECT_EQ(s->transformation.angle, 0.0);
    }
}

// Concrete rectangle with a linear strain from 0 at the bottom to -2 per mille at the top:
// N = -(2/3) fcd b h, My = -fcd b h^2 / 12 (parabola of the stress block).
TEST_F(GeneralSectionIntegration, ConcreteStressBlock) {
    SectionPtr s(New_Mask_Section(0, 0));
    gs_test::Add_Rectangle(s.get(), gs_test::Add_Law(s.get(), "B25"), 0.3, 0.5, 0, 0);
    MaskStrainState st{-Pi / 2, -1.0, 4.0, 0.0};  // eps = -1 - 4 z
    double out[4];
    Calc_Mask_Stress_Resultants(s.get(), &st, 1.0, out);
    EXPECT_NEAR(out[0], -2.0 / 3.0 * 17500.0 * 0.15, 1e-8);
    EXPECT_NEAR(out[1], -17500.0 * 0.3 * 0.25 / 12.0, 1e-8);
    EXPECT_NEAR(out[2], 0.0, 1e-8);
    // uniform -3 per mille: the rectangle part of the law everywhere
    MaskStrainState uniform{0.0, -3.0, 0.0, 0.0};
    Calc_Mask_Stress_Resultants(s.get(), &uniform, 1.0, out);
    EXPECT_NEAR(out[0], -17500.0 * 0.15, 1e-8);
}

// Concrete rectangle 0.3 x 0.5 with four bars, used by the stiffness and driver tests.
struct ReinforcedRectangle {
    SectionPtr section{New_Mask_Section(0, 0)};
    MaskStressStrainLine* concrete;
    MaskStressStrainLine* steel;
    MaskGroup* area;
    MaskGroup* bars;
    ReinforcedRectangle() {
        concrete = gs_test::Add_Law(section.get(), "B25");
        steel = gs_test::Add_Law(section.get(), "BSt 500 SA");
        area = gs_test::Add_Rectangle(section.get(), concrete, 0.3, 0.5, 0.0, 0.0);
        double y[4] = {-0.1, 0.1, 0.1, -0.1}, z[4] = {-0.2, -0.2, 0.2, 0.2};
        bars = gs_test::Add_Bars(section.get(), steel, y, z, 4, 5e-4);
    }
};

// Resultants at a state given in linear form (eps0, k along y', k along z', chi).
void Resultants_At(MaskSection* s, const double* linear, double* out) {
    MaskStrainState st;
    Convert_Mask_Linear_To_Polar(linear, &st);
    Calc_Mask_Stress_Resultants(s, &st, 1.0, out);
}

void Expect_Stiffness_Matches_Differences(MaskSection* s, const MaskStrainState& st, int rows) {
    MaskIntegrationResult K;
    ASSERT_EQ(Calc_Mask_Section_Stiffness(s, &st, 1.0, &K), 1);
    double linear[4];
    Convert_Mask_Polar_To_Linear(&st, linear);
    const double steps[4] = {1e-5, 1e-5, 1e-5, 1e-5};
    for (int r = 0; r < rows; r++) {
        double up[4], down[4], xp[4], xm[4];
        for (int i = 0; i < 4; i++) xp[i] = xm[i] = linear[i];
        xp[r] += steps[r];
        xm[r] -= steps[r];
        Resultants_At(s, xp, up);
        Resultants_At(s, xm, down);
        double scale = 0.0;
        for (int c = 0; c < 4; c++) scale = std::fmax(scale, std::fabs(K.K[r][c]));
        for (int c = 0; c < 4; c++) {
            double fd = (up[c] - down[c]) / (2 * steps[r]);
            EXPECT_NEAR(K.K[r][c], fd, 1e-6 * scale + 1e-9)
                << "state (" << st.angle << ", " << st.strain << ", " << st.curvature << ", "
                << st.factor << ") row " << r << " column " << c;
        }
    }
}

TEST_F(GeneralSectionIntegration, TangentStiffnessEqualsFiniteDifferences) {
    ReinforcedRectangle rc;
    const MaskStrainState states[] = {
        {0.0, -1.0, 2.0, 0.0},   // concrete partly in the parabola, steel elastic
        {0.4, -0.8, 9.0, 0.0},   // skew bending, concrete into the plateau, steel yielding
        {Pi / 2, 0.5, 6.0, 0.0}, // gradient along z'
        {2.2, -0.3, 7.5, 0.0},   // gradient pointing to negative y'
        {-1.1, -1.6, 1.0, 0.0},  // mostly compressed
    };
    for (const MaskStrainState& st : states) Expect_Stiffness_Matches_Differences(rc.section.get(), st, 3);
}

// A round concrete column of radius 0.3 under skew bending: the circle kernel against a
// polygon of 2000 sides (area error 1.6e-6), and its stiffness against finite differences.
TEST_F(GeneralSectionIntegration, RoundColumnAgainstPolygon) {
    SectionPtr circle(New_Mask_Section(0, 0)), polygon(New_Mask_Section(0, 0));
    MaskStressStrainLine* c = gs_test::Add_Law(circle.get(), "C30/37");
    Add_Mask_Group(circle.get(), New_Mask_Circle(0, c, gs_test::Add_Node(circle.get(), 0.1, -0.2), 0.3));
    const int n = 2000;
    static double y[n], z[n];
    for (int i = 0; i < n; i++) {
        y[i] = 0.1 + 0.3 * std::cos(2 * Pi * i / n);
        z[i] = -0.2 + 0.3 * std::sin(2 * Pi * i / n);
    }
    MaskGroup* area = New_Mask_Area(0, gs_test::Add_Law(polygon.get(), "C30/37"));
    MaskNode* first = gs_test::Add_Node(polygon.get(), y[0], z[0]);
    MaskNode* previous = first;
    for (int i = 1; i <= n; i++) {
        MaskNode* next = i < n ? gs_test::Add_Node(polygon.get(), y[i], z[i]) : first;
        MaskEdge* e = New_Mask_Edge(0, previous, next, 0.0);
        Add_Mask_Edge(polygon.get(), e);
        Add_Edge_To_Mask_Area(area, e);
        previous = next;
    }
    Add_Mask_Group(polygon.get(), area);
    for (const MaskStrainState& st : {MaskStrainState{0.7, -1.5, 5.0, 0.0},
                                      MaskStrainState{3.5, -2.5, 2.0, 0.0}}) {
        double a[4], b[4];
        Calc_Mask_Stress_Resultants(circle.get(), &st, 1.0, a);
        Calc_Mask_Stress_Resultants(polygon.get(), &st, 1.0, b);
        for (int i = 0; i < 3; i++) EXPECT_NEAR(a[i], b[i], 1e-5 * std::fabs(b[0])) << i;
        Expect_Stiffness_Matches_Differences(circle.get(), st, 3);
    }
}

TEST_F(GeneralSectionIntegration, OwnStrainRowAndColumn) {
    ReinforcedRectangle rc;
    MaskCalcOptions o{0x2000, 0, 0.0};
    Set_Mask_Calc_Options(rc.section.get(), &o);
    Set_Mask_Integration_Flags(MaskIntegrateOwnStrains);
    rc.bars->own_strain = MaskTriple{{0.4, 2.0, -1.5}, MaskTripleActive};
    rc.area->own_strain = MaskTriple{{-0.2, 0.0, 0.5}, MaskTripleActive};
    Update_Mask_Section(rc.section.get(), MaskPrestrainStatusValid);
    Expect_Stiffness_Matches_Differences(rc.section.get(), MaskStrainState{0.3, -0.9, 5.0, 0.7}, 4);
    Expect_Stiffness_Matches_Differences(rc.section.get(), MaskStrainState{Pi, -0.2, 3.0, 1.0}, 4);

    // the bars' strain is eps - chi e: with eps0 = chi * e at every bar the steel is unstrained
    double out[4];
    MaskStrainState st{0.0, 0.0, 0.0, 1.0};
    rc.area->options.factor = 0.0;
    Calc_Mask_Stress_Resultants(rc.section.get(), &st, 1.0, out);
    // bar strains -e: e = 0.4 + 2 y - 1.5 z at (+-0.1, +-0.2)
    double N = 0.0, S = 0.0;
    double y[4] = {-0.1, 0.1, 0.1, -0.1}, z[4] = {-0.2, -0.2, 0.2, 0.2};
    for (int i = 0; i < 4; i++) {
        double e = 0.4 + 2 * y[i] - 1.5 * z[i];
        N += 5e-4 * 200000.0 * -e;
        S += 5e-4 * 200000.0 * -e * e;
    }
    EXPECT_NEAR(out[0], N, 1e-9);
    EXPECT_NEAR(out[3], S, 1e-9);

    // with the section option 0x2000 off the own strains take no part
    o.flags = 0;
    Set_Mask_Calc_Options(rc.section.get(), &o);
    MaskIntegrationResult K;
    Calc_Mask_Section_Stiffness(rc.section.get(), &st, 1.0, &K);
    EXPECT_EQ(K.N, 0.0);
    EXPECT_EQ(K.S, 0.0);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(K.K[3][i], 0.0);
        EXPECT_EQ(K.K[i][3], 0.0);
    }
}

// A line's own strain state (strain, curvature, angle from the input y axis) acts the same in
// the integration and in the strain of a single point, whatever the section's transformation
// and the direction of the state.
TEST_F(GeneralSectionIntegration, LinePrestrainMatchesPointStrains) {
    SectionPtr s(New_Mask_Section(0, 0));
    MaskStressStrainLine* steel = gs_test::Add_Law(s.get(), "BSt 500 SA");
    steel->parameters[5] = 0.5;
    steel->parameters[8] = 2.0;
    steel->parameters[9] = 1.0;
    double y[3] = {-0.1, 0.2, 0.05}, z[3] = {0.3, -0.1, 0.0};
    MaskGroup* bars = gs_test::Add_Bars(s.get(), steel, y, z, 3, 1e-4);
    Set_Mask_Transformation(s.get(), 0.1, -0.2, 0.4, 0);
    for (double angle : {0.0, 0.9, -2.5}) {
        MaskStrainState st{angle, -0.4, 3.0, 0.0};
        double out[4];
        Calc_Mask_Stress_Resultants(s.get(), &st, 1.0, out);
        Update_Mask_Section(s.get(), 0);
        double N = 0, My = 0, Mz = 0;
        for (int i = 0; i < 3; i++) {
            const MaskNode* n = reinterpret_cast<const MaskNode*>(Get_Mask_Point(bars, i)->element);
            double e, sigma;
            Calc_Mask_Point_Strain_Stress(s.get(), bars, &st, n->yt, n->zt, &e, &sigma);
            N += 1e-4 * sigma;
            My += 1e-4 * sigma * n->zt;
            Mz -= 1e-4 * sigma * n->yt;
        }
        EXPECT_NEAR(out[0], N, 1e-9) << angle;
        EXPECT_NEAR(out[1], My, 1e-9) << angle;
        EXPECT_NEAR(out[2], Mz, 1e-9) << angle;
    }
}

TEST_F(GeneralSectionIntegration, WeightsReferencesAndScales) {
    ReinforcedRectangle rc;
    MaskSection* s = rc.section.get();
    rc.area->options.factor = 0.0;  // bars alone
    MaskStrainState st{0.0, 1.0, 0.0, 0.0};
    double full[4], out[4];
    Calc_Mask_Stress_Resultants(s, &st, 0.5, full);
    EXPECT_NEAR(full[0], 4 * 5e-4 * 200000.0, 1e-9);  // flags 0: x does not act
    rc.bars->options.flags = 1;
    Calc_Mask_Stress_Resultants(s, &st, 0.5, out);
    EXPECT_NEAR(out[0], 0.5 * full[0], 1e-9);
    rc.bars->options.flags = 0;

    // the bars displace concrete: the steel line refers to the concrete law with -1
    MaskStrainState comp{0.0, -1.0, 0.0, 0.0};
    Set_Mask_Stress_Strain_Line_Reference(rc.steel, rc.concrete, -1.0);
    Calc_Mask_Stress_Resultants(s, &comp, 1.0, out);
    EXPECT_NEAR(out[0], 4 * 5e-4 * (-200000.0 + 13125.0), 1e-9);
    Set_Mask_Stress_Strain_Line_Reference(rc.steel, nullptr, -1.0);

    // a group of weight 0 leaves the block and the line's state untouched
    MaskIntegrationResult block{};
    block.N = 3.0;
    rc.concrete->law.state.strain = 77.0;
    EXPECT_EQ(Integrate_Mask_Group(s, rc.concrete, &comp, rc.area, 0.0, &block, 255), 1);
    EXPECT_EQ(block.N, 3.0);
    EXPECT_EQ(rc.concrete->law.state.strain, 77.0);

    rc.area->options.factor = 1.0;
    double scales[4] = {1.0, 0.0, 1.0, 1.0};
    Set_Mask_Result_Scales(scales);
    MaskIntegrationResult K;
    MaskStrainState bend{0.2, -0.5, 3.0, 0.0};
    Calc_Mask_Section_Stiffness(s, &bend, 1.0, &K);
    EXPECT_EQ(K.My, 0.0);
    EXPECT_EQ(K.K[2][1], 1.0e-6);
    EXPECT_EQ(K.K[0][1], 0.0);
    Set_Mask_Result_Scales(nullptr);
    MaskIntegrationResult plain;
    Calc_Mask_Section_Stiffness(s, &bend, 1.0, &plain);
    EXPECT_NEAR(K.K[1][2], plain.K[1][2], 1e-9);  // scale 1: unchanged

    EXPECT_EQ(Calc_Mask_Stress_Resultants(nullptr, &st, 1.0, out), 0);
    EXPECT_EQ(out[0], 0.0);
}

// Elastic steel plate 0.2 (y) x 1 (z), strain 2 y': the tension half carries
// N1 = E k h (0.1)^2 / 2 at y' = (2/3) 0.1, the compression half the opposite.
TEST_F(GeneralSectionIntegration, TensionAndCompressionParts) {
    SectionPtr s(New_Mask_Section(0, 0));
    MaskStressStrainLine* steel = gs_test::Add_Law(s.get(), "BSt 500 SA");
    gs_test::Add_Rectangle(s.get(), steel, 0.2, 1.0, 0.0, 0.0);
    MaskStrainState st{0.0, 0.0, 2.0, 0.0};
    double out[6];
    ASSERT_EQ(Calc_Mask_Tension_Compression_Resultants(s.get(), &st, 1.0, out), 1);
    EXPECT_NEAR(out[0], 2000.0, 1e-9);
    EXPECT_NEAR(out[1], 0.2 / 3.0, 1e-12);
    EXPECT_NEAR(out[2], 0.0, 1e-12);
    EXPECT_NEAR(out[3], -2000.0, 1e-9);
    EXPECT_NEAR(out[4], -0.2 / 3.0, 1e-12);
    EXPECT_EQ(steel->law.segment_count, 3);  // compiled whole again
}

}  // namespace
