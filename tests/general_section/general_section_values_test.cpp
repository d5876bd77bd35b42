// Geometric section values of the general section model against closed-form geometry.
#include "general_section/general_section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "general_section_fixtures.h"

namespace {

using gs_test::SectionPtr;
const double Pi = std::numbers::pi;

class GeneralSectionValues : public ::testing::Test {
protected:
    void SetUp() override { Reset_Mask_Integration_Globals(); }
    void TearDown() override { Reset_Mask_Integration_Globals(); }
};

// Rectangle b x h turned by an angle about its centre (yc, zc), counter-clockwise corners.
MaskGroup* Add_Turned_Rectangle(MaskSection* s, MaskStressStrainLine* line, double b, double h,
                                double yc, double zc, double angle) {
    double c = std::cos(angle), sn = std::sin(angle);
    double u[4] = {-b / 2, b / 2, b / 2, -b / 2}, v[4] = {-h / 2, -h / 2, h / 2, h / 2};
    double y[4], z[4];
    for (int i = 0; i < 4; i++) {
        y[i] = yc + c * u[i] - sn * v[i];
        z[i] = zc + sn * u[i] + c * v[i];
    }
    return gs_test::Add_Polygon(s, line, y, z, 4);
}

TEST_F(GeneralSectionValues, RectangleAndTurnedRectangle) {
    const double Iy = 0.3 * 0.125 / 12, Iz = 0.5 * 0.027 / 12;  // about the centroid
    SectionPtr s(New_Mask_Section(0, 0));
    gs_test::Add_Rectangle(s.get(), gs_test::Add_Law(s.get(), "B25"), 0.3, 0.5, 1.0, 2.0);
    MaskSectionValues v;
    ASSERT_EQ(Calc_Mask_Section_Values(s.get(), MaskSelectConcrete, 0, &v), 1);
    struct Case {
        int index;
        double value;
    } cases[] = {{MaskValueArea, 0.15},
                 {MaskValueCentroidY, 1.0},
                 {MaskValueCentroidZ, 2.0},
                 {MaskValueIntegralZZ, Iy + 0.15 * 4},
                 {MaskValueIntegralYY, Iz + 0.15 * 1},
                 {MaskValueIntegralYZ, 0.15 * 2},
                 {MaskValuePrincipal1, Iy},
                 {MaskValuePrincipal2, Iz},
                 {MaskValuePrincipalAngle, 0.0},
                 {MaskValueOwnStrainMoment, 0.0},
                 {MaskValueReserved + 2, 1.0},   // start values of the reserved positions
                 {MaskValueReserved + 6, 0.0}};
    for (const Case& c : cases) EXPECT_NEAR(v.v[c.index], c.value, 1e-12) << "value " << c.index;

    for (double angle : {Pi / 6, -Pi / 6}) {
        SectionPtr t(New_Mask_Section(0, 0));
        Add_Turned_Rectangle(t.get(), gs_test::Add_Law(t.get(), "B25"), 0.3, 0.5, 1.0, 2.0,
                             angle);
        Calc_Mask_Section_Values(t.get(), MaskSelectConcrete, 0, &v);
        EXPECT_NEAR(v.v[MaskValueArea], 0.15, 1e-12) << angle;
        EXPECT_NEAR(v.v[MaskValueCentroidY], 1.0, 1e-12) << angle;
        EXPECT_NEAR(v.v[MaskValuePrincipal1], Iy, 1e-12) << angle;
        EXPECT_NEAR(v.v[MaskValuePrincipal2], Iz, 1e-12) << angle;
        EXPECT_NEAR(v.v[MaskValuePrincipalAngle], angle, 1e-12) << angle;
    }
    // turned by 60 degrees, the strong axis lies nearer z': values exchange, angle -30 degrees
    SectionPtr t(New_Mask_Section(0, 0));
    Add_Turned_Rectangle(t.get(), gs_test::Add_Law(t.get(), "B25"), 0.3, 0.5, 0.0, 0.0, Pi / 3);
    Calc_Mask_Section_Values(t.get(), MaskSelectConcrete, 0, &v);
    EXPECT_NEAR(v.v[MaskValuePrincipal1], Iz, 1e-12);
    EXPECT_NEAR(v.v[MaskValuePrincipal2], Iy, 1e-12);
    EXPECT_NEAR(v.v[MaskValuePrincipalAngle], -Pi / 6, 1e-12);
}

TEST_F(GeneralSectionValues, SelectionAndOrder) {
    SectionPtr s(New_Mask_Section(0, 0));
    MaskStressStrainLine* steel = gs_test::Add_Law(s.get(), "BSt 500 S");
    double y[2] = {0.0, 1.0}, z[2] = {0.0, 0.0};
    MaskGroup* flagged = gs_test::Add_Bars(s.get(), steel, y, z, 2, 2e-4);
    flagged->options.flags = 1;
    double y2[1] = {3.0}, z2[1] = {1.0};
    gs_test::Add_Bars(s.get(), steel, y2, z2, 1, 1e-4);
    MaskSectionValues v;
    Calc_Mask_Section_Values(s.get(), MaskSelectConcrete, 0, &v);
    EXPECT_EQ(v.v[MaskValueArea], 0.0);
    EXPECT_EQ(v.v[MaskValueCentroidY], 0.0);  // no division by a zero area
    Calc_Mask_Section_Values(s.get(), MaskSelectSteelFlagged, 0, &v);
    EXPECT_NEAR(v.v[MaskValueArea], 4e-4, 1e-15);
    EXPECT_NEAR(v.v[MaskValueCentroidY], 0.5, 1e-12);
    Calc_Mask_Section_Values(s.get(), MaskSelectSteelPlain, 0, &v);
    EXPECT_NEAR(v.v[MaskValueArea], 1e-4, 1e-15);
    Calc_Mask_Section_Values(s.get(), MaskSelectSteelFlagged | MaskSelectSteelPlain, 1, &v);
    EXPECT_NEAR(v.v[MaskValueArea], 5e-4, 1e-15);
    EXPECT_NEAR(v.v[MaskValueCentroidZ], 1e-4 / 5e-4, 1e-12);
    // order 1: left as initialised
    for (int i = MaskValueIntegralZZ; i < MaskValueReserved + 2; i++) EXPECT_EQ(v.v[i], 0.0) << i;
    EXPECT_EQ(v.v[MaskValueReserved + 3], 1.0);
    EXPECT_EQ(Calc_Mask_Section_Values(nullptr, 0x1, 0, &v), 0);
    EXPECT_EQ(v.v[MaskValueReserved + 2], 1.0);
}

TEST_F(GeneralSectionValues, CircleAndLineGroup) {
    SectionPtr s(New_Mask_Section(0, 0));
    MaskStressStrainLine* line = New_Mask_Stress_Strain_Line(0, 7, "Stahl", Find_Built_In_Stress_Strain_Line("BSt 500 S"));
    Add_Mask_Stress_Strain_Line(s.get(), line);
    MaskGroup* c = New_Mask_Circle(0, line, gs_test::Add_Node(s.get(), 0.5, 0.0), 0.2);
    Add_Mask_Group(s.get(), c);
    MaskSectionValues v;
    Calc_Mask_Section_Values(s.get(), MaskSelectOther, 0, &v);
    EXPECT_NEAR(v.v[MaskValueArea], Pi * 0.04, 1e-12);
    EXPECT_NEAR(v.v[MaskValueCentroidY], 0.5, 1e-12);
    EXPECT_NEAR(v.v[MaskValuePrincipal1], Pi * 0.0016 / 4, 1e-12);
    EXPECT_NEAR(v.v[MaskValuePrincipal2], Pi * 0.0016 / 4, 1e-12);

    // a thin-walled line of length 2 and thickness 0.01 along z' at y' = 1
    SectionPtr t(New_Mask_Section(0, 0));
    MaskStressStrainLine* l2 = New_Mask_Stress_Strain_Line(0, 7, "Blech", line);
    Add_Mask_Stress_Strain_Line(t.get(), l2);
    MaskEdge* e = New_Mask_Edge(0, gs_test::Add_Node(t.get(), 1.0, -1.0),
                                gs_test::Add_Node(t.get(), 1.0, 1.0), 0.0);
    Add_Mask_Edge(t.get(), e);
    MaskGroup* g = New_Mask_Line_Group(0, l2);
    Add_Mask_Line_Member(g, e, 0.01);
    Add_Mask_Group(t.get(), g);
    Calc_Mask_Section_Values(t.get(), MaskSelectOther, 0, &v);
    EXPECT_NEAR(v.v[MaskValueArea], 0.02, 1e-15);
    EXPECT_NEAR(v.v[MaskValueCentroidY], 1.0, 1e-12);
    EXPECT_NEAR(v.v[MaskValuePrincipal1], 0.01 * 8.0 / 12.0, 1e-12);
    EXPECT_NEAR(v.v[MaskValuePrincipal2], 0.0, 1e-12);
}

// Own-strain moment integral e^2 dA: bars sum A e^2; the rectangle 0.3 x 0.5 about the origin
// with e = g0 + g2 z gives A g0^2 + g2^2 Iy.
TEST_F(GeneralSectionValues, OwnStrainMoment) {
    SectionPtr s(New_Mask_Section(0, 0));
    MaskGroup* area =
        gs_test::Add_Rectangle(s.get(), gs_test::Add_Law(s.get(), "B25"), 0.3, 0.5, 0.0, 0.0);
    area->own_strain = MaskTriple{{0.5, 0.0, 2.0}, MaskTripleActive};
    double y[2] = {0.0, 1.0}, z[2] = {1.0, 0.0};
    MaskGroup* bars = gs_test::Add_Bars(s.get(), gs_test::Add_Law(s.get(), "BSt 500 S"), y, z, 2, 1e-3);
    bars->own_strain = MaskTriple{{0.5, 1.0, 2.0}, MaskTripleActive};
    MaskSectionValues v;
    Calc_Mask_Section_Values(s.get(), MaskSelectConcrete | MaskSelectSteelPlain, 0, &v);
    EXPECT_EQ(v.v[MaskValueOwnStrainMoment], 0.0);  // integration flag off
    Set_Mask_Integration_Flags(MaskIntegrateOwnStrains);
    Calc_Mask_Section_Values(s.get(), MaskSelectConcrete, 0, &v);
    EXPECT_NEAR(v.v[MaskValueOwnStrainMoment], 0.15 * 0.25 + 4.0 * 0.3 * 0.125 / 12, 1e-12);
    Calc_Mask_Section_Values(s.get(), MaskSelectSteelPlain, 0, &v);
    EXPECT_NEAR(v.v[MaskValueOwnStrainMoment], 1e-3 * (2.5 * 2.5 + 1.5 * 1.5), 1e-12);
    Calc_Mask_Section_Values(s.get(), MaskSelectSteelPlain, 2, &v);
    EXPECT_EQ(v.v[MaskValueOwnStrainMoment], 0.0);
}

TEST_F(GeneralSectionValues, MeanLinePrestrainAndBounds) {
    SectionPtr s(New_Mask_Section(0, 0));
    MaskStressStrainLine* a = gs_test::Add_Law(s.get(), "BSt 500 S");
    MaskStressStrainLine* b = gs_test::Add_Law(s.get(), "BSt 500 S");
    a->parameters[5] = 1.0;  // prestrain 1 per mille
    b->parameters[5] = 3.0;
    b->parameters[8] = 0.5;  // curvature along y'
    double y1[1] = {0.0}, z1[1] = {0.0}, y2[1] = {2.0}, z2[1] = {-1.0};
    gs_test::Add_Bars(s.get(), a, y1, z1, 1, 3e-4);
    gs_test::Add_Bars(s.get(), b, y2, z2, 1, 1e-4);
    double out[4];
    ASSERT_EQ(Calc_Mask_Mean_Line_Prestrain(s.get(), MaskSelectSteelPlain, out), 1);
    // strains 1 and 3 + 0.5 * 2 = 4; N = 3e-4 + 4e-4; My = 4e-4 * -1; Mz = -4e-4 * 2
    double d = 1.0 / 4e-4;
    EXPECT_NEAR(out[1], 7e-4 * d, 1e-12);
    double m1 = -8e-4 * d, m2 = -4e-4 * d;
    EXPECT_NEAR(out[2], std::hypot(m1, m2), 1e-12);
    EXPECT_NEAR(out[0], std::atan2(m2, -m1) + 2 * Pi, 1e-12);
    Calc_Mask_Mean_Line_Prestrain(s.get(), MaskSelectConcrete, out);
    for (double x : out) EXPECT_EQ(x, 0.0);

    double bounds[4] = {7, 7, 7, 7};
    SectionPtr empty(New_Mask_Section(0, 0));
    Get_Mask_Node_Bounds(empty.get(), bounds, 0);
    EXPECT_EQ(bounds[0], 7.0);
    Set_Mask_Transformation(s.get(), 1.0, 0.0, 0.0, 0);
    Update_Mask_Section(s.get(), 0);
    Get_Mask_Node_Bounds(s.get(), bounds, 0);
    double expected[4] = {0.0, 2.0, -1.0, 0.0};
    for (int i = 0; i < 4; i++) EXPECT_EQ(bounds[i], expected[i]) << i;
    Get_Mask_Node_Bounds(s.get(), bounds, 1);
    EXPECT_EQ(bounds[0], -1.0);
    EXPECT_EQ(bounds[1], 1.0);
}

}  // namespace
