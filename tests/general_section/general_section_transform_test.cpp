// Transformation, update, options, strain-state forms, global flags and scales, transfers and
// the neutral axis of the general section model.
#include "general_section/general_section_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "general_section_fixtures.h"

namespace {

using gs_test::SectionPtr;
const double Pi = std::numbers::pi;

class GeneralSectionTransform : public ::testing::Test {
protected:
    void SetUp() override { Reset_Mask_Integration_Globals(); }
    void TearDown() override { Reset_Mask_Integration_Globals(); }
};

// y' = c (y - y0) + s (z - z0), z' = c (z - z0) - s (y - y0), worked by hand below.
TEST_F(GeneralSectionTransform, TransformAndInverse) {
    SectionPtr s(New_Mask_Section(0, 0));
    MaskNode* n = gs_test::Add_Node(s.get(), 3.0, 4.0);
    Set_Mask_Transformation(s.get(), 1.0, 1.0, 0.0, 0);
    Update_Mask_Section(s.get(), 0);
    EXPECT_DOUBLE_EQ(n->yt, 2.0);
    EXPECT_DOUBLE_EQ(n->zt, 3.0);

    Set_Mask_Transformation(s.get(), 0.0, 0.0, 0.5, 1);
    EXPECT_DOUBLE_EQ(s->transformation.angle, -0.5);
    EXPECT_EQ(s->transformation.y0, 0.0);
    Set_Mask_Transformation(s.get(), 10.0, 0.0, Pi / 2, 1);
    EXPECT_NEAR(s->transformation.y0, 0.0, 1e-12);
    EXPECT_NEAR(s->transformation.z0, 10.0, 1e-12);
    EXPECT_DOUBLE_EQ(s->transformation.angle, -Pi / 2);

    // origin (1, 2), turned by 30 degrees: (3, 4) -> (2 c + 2 s, 2 c - 2 s)
    double c = std::sqrt(3.0) / 2, sn = 0.5;
    Set_Mask_Transformation(s.get(), 1.0, 2.0, Pi / 6, 0);
    Update_Mask_Section(s.get(), 0);
    EXPECT_NEAR(n->yt, 2 * c + 2 * sn, 1e-12);
    EXPECT_NEAR(n->zt, 2 * c - 2 * sn, 1e-12);
    // the inverse carries transformed coordinates back to the input ones
    MaskTransformation forward = s->transformation, inverse;
    Invert_Mask_Transformation(&forward, &inverse, 1);
    double y = n->yt, z = n->zt;
    double ci = std::cos(inverse.angle), si = std::sin(inverse.angle);
    EXPECT_NEAR(ci * (y - inverse.y0) + si * (z - inverse.z0), 3.0, 1e-12);
    EXPECT_NEAR(ci * (z - inverse.z0) - si * (y - inverse.y0), 4.0, 1e-12);
    // inverting twice gives the transformation back
    Set_Mask_Transformation_From(s.get(), &inverse, 1);
    EXPECT_NEAR(s->transformation.y0, 1.0, 1e-12);
    EXPECT_NEAR(s->transformation.z0, 2.0, 1e-12);
    EXPECT_NEAR(s->transformation.angle, Pi / 6, 1e-15);
}

TEST_F(GeneralSectionTransform, UpdateRunsOnlyWhatIsStale) {
    SectionPtr s(New_Mask_Section(0, 0));
    MaskNode* n = gs_test::Add_Node(s.get(), 1.0, 2.0);
    gs_test::Add_Law(s.get(), "B25");
    EXPECT_EQ(Update_Mask_Section(s.get(), 0), 1);
    EXPECT_EQ(s->flags & 0x10007, 0x10007);
    // changed input coordinates are not seen until the caller passes bit 0x1
    Set_Mask_Node_Coordinates(n, 5.0, 6.0);
    Update_Mask_Section(s.get(), 0);
    EXPECT_EQ(n->yt, 1.0);
    Update_Mask_Section(s.get(), MaskNodesTransformed);
    EXPECT_EQ(n->yt, 5.0);
    // the same options keep the compiled lines; others clear bit 0x4
    MaskCalcOptions o{0, 0, 0.0};
    Set_Mask_Calc_Options(s.get(), &o);
    EXPECT_NE(s->flags & MaskLinesCompiled, 0);
    o.flags = 0x1000;
    Set_Mask_Calc_Options(s.get(), &o);
    EXPECT_EQ(s->flags & MaskLinesCompiled, 0);
    s->flags |= MaskHullValid;
    Update_Mask_Section(s.get(), 0);
    EXPECT_NE(s->flags & MaskLinesCompiled, 0);
    EXPECT_EQ(s->flags & MaskHullValid, 0);
}

TEST_F(GeneralSectionTransform, GroupOptionsParametersAndPrestrain) {
    SectionPtr s(New_Mask_Section(0, 0));
    MaskStressStrainLine* line = gs_test::Add_Law(s.get(), "BSt 500 S");
    MaskGroup* g = New_Mask_Point_Group(0, line);
    Add_Mask_Group(s.get(), g);

    MaskOptionPair pair{};
    MaskCalcOptions o{3, 0, 0.25};
    Swap_Mask_Group_Options(&pair, g, &o);
    EXPECT_EQ(pair.flags, 0);
    EXPECT_EQ(pair.factor, 1.0);
    EXPECT_EQ(g->options.flags, 3);
    Swap_Mask_Group_Options(&pair, nullptr, &o);
    EXPECT_EQ(pair.factor, 1.0);

    double p[14], q[14];
    Get_Mask_Group_Law_Parameters(p, nullptr);
    EXPECT_EQ(p[0], 23000.0);  // B35 without group
    for (double& v : q) v = 1.0;
    Swap_Mask_Group_Law_Parameters(p, g, q);
    EXPECT_EQ(p[0], 500000.0);
    EXPECT_EQ(line->parameters[0], 1.0);

    MaskTriple t{{0.1, 0.0, 0.0}, MaskTripleActive};
    Set_Mask_Group_Prestrain(g, &t);  // integration flag off: cleared
    EXPECT_EQ(g->own_strain.g[0], 0.0);
    Set_Mask_Integration_Flags(MaskIntegrateOwnStrains);
    Set_Mask_Group_Prestrain(g, &t);
    EXPECT_EQ(g->own_strain.g[0], 0.1);
    Update_Mask_Section(s.get(), MaskPrestrainStatusValid);
    EXPECT_EQ(Has_Mask_Section_Prestrain(s.get()), 1);
    Set_Mask_Integration_Flags(0);
    EXPECT_EQ(Has_Mask_Section_Prestrain(s.get()), 0);
    EXPECT_NE(s->flags & MaskGroupPrestrainPresent, 0);
}

TEST_F(GeneralSectionTransform, StateFormsAndSuperposition) {
    MaskStrainState a{0.0, 0.001, 0.003, 0.0}, b{Pi / 2, 0.0005, 0.004, 0.25}, sum;
    ASSERT_EQ(Sum_Mask_Strain_States(&a, &b, &sum), 1);
    EXPECT_DOUBLE_EQ(sum.strain, 0.0015);
    EXPECT_NEAR(sum.curvature, 0.005, 1e-15);
    EXPECT_NEAR(sum.angle, std::atan2(0.004, 0.003), 1e-14);
    EXPECT_EQ(sum.factor, 0.25);
    // the strain of the sum is the sum of the strains at every point
    for (double y : {-2.0, 0.0, 3.5})
        for (double z : {-1.0, 0.7}) {
            double ea, eb, es;
            Calc_Mask_State_Strain(nullptr, &a, y, z, &ea);
            Calc_Mask_State_Strain(nullptr, &b, y, z, &eb);
            Calc_Mask_State_Strain(nullptr, &sum, y, z, &es);
            EXPECT_NEAR(es, ea + eb, 1e-15) << y << " " << z;
        }
    // opposite planes cancel; a null operand returns the other with its angle in (-pi, pi]
    MaskStrainState opposite{Pi, 0.0, 0.003, 0.0};
    Add_Mask_Strain_States(&a, &opposite, &sum);
    EXPECT_NEAR(sum.curvature, 0.0, 1e-15);
    MaskStrainState c{1.5 * Pi, 0.0, 2.0, 0.0};
    Add_Mask_Strain_States(&c, nullptr, &sum);
    EXPECT_NEAR(sum.angle, -Pi / 2, 1e-12);
    EXPECT_NEAR(sum.curvature, 2.0, 1e-12);
    EXPECT_EQ(Sum_Mask_Strain_States(&a, &b, nullptr), 0);

    double linear[4] = {0.0, 0.0, -1.0, 0.0}, back[4];
    MaskStrainState polar;
    Convert_Mask_Linear_To_Polar(linear, &polar);
    EXPECT_NEAR(polar.angle, 1.5 * Pi, 1e-15);
    EXPECT_EQ(polar.curvature, 1.0);
    Convert_Mask_Polar_To_Linear(&polar, back);
    EXPECT_NEAR(back[1], 0.0, 1e-15);
    EXPECT_NEAR(back[2], -1.0, 1e-15);

    MaskTriple t{{1.0, 2.0, 0.0}, MaskTripleActive};
    Make_Mask_Own_Strain_State(&t, 0.5, &polar);  // -0.5 (1 + 2 y): angle pi, curvature 1
    EXPECT_EQ(polar.strain, -0.5);
    EXPECT_NEAR(polar.angle, Pi, 1e-15);
    EXPECT_EQ(polar.curvature, 1.0);
}

TEST_F(GeneralSectionTransform, TriplesFlagsAndScales) {
    MaskTriple t{{0.0, 0.0, 0.0}, MaskTripleActive};
    Set_Mask_Integration_Flags(MaskIntegrateOwnStrains);
    EXPECT_EQ(Is_Mask_Triple_Set(&t), 0);  // all zero
    t.g[1] = 2.0;
    EXPECT_EQ(Is_Mask_Triple_Set(&t), 1);
    EXPECT_EQ(Calc_Mask_Triple_Strain(&t, 3.0, 1.0), 6.0);
    Set_Mask_Integration_Flags(0);
    EXPECT_EQ(Is_Mask_Triple_Set(&t), 0);
    EXPECT_EQ(Calc_Mask_Triple_Strain(&t, 3.0, 1.0), 0.0);

    // the triple carried to an origin at (1, 2) and axes turned by 90 degrees
    MaskTriple u{{1.0, 2.0, 3.0}, MaskTripleActive}, moved;
    Transform_Mask_Triple(&u, 1.0, 2.0, Pi / 2, &moved);
    EXPECT_NEAR(moved.g[0], 1.0 + 2.0 + 6.0, 1e-12);
    EXPECT_NEAR(moved.g[1], 3.0, 1e-12);
    EXPECT_NEAR(moved.g[2], -2.0, 1e-12);
    EXPECT_EQ(moved.flags, MaskTripleActive);
    EXPECT_EQ(Transform_Mask_Triple(nullptr, 0, 0, 0, &moved), 0);
    EXPECT_EQ(moved.flags, 0);

    double block[4] = {9, 9, 9, 9};
    Set_Mask_Result_Scales(nullptr);
    EXPECT_EQ(Get_Mask_Result_Scales(block), nullptr);
    for (double v : block) EXPECT_EQ(v, 1.0);
    double scales[4] = {2.0, 3.0, 4.0, 5.0};
    Set_Mask_Result_Scales(scales);
    EXPECT_EQ(Get_Mask_Result_Scales(block), block);
    EXPECT_NE(Get_Mask_Result_Scales(nullptr), nullptr);
    double values[4] = {1.0, 1.0, 1.0, 2.0};
    Apply_Mask_Result_Scales(values);
    EXPECT_EQ(values[3], 10.0);
}

TEST_F(GeneralSectionTransform, TransfersKeepPhysicalValues) {
    // a state in the old axes and the same state moved to an origin (1, -2) turned by 0.7
    MaskStrainState s{0.4, 0.002, 0.01, 0.0}, m;
    double y0 = 1.0, z0 = -2.0, a = 0.7, c = std::cos(a), sn = std::sin(a);
    Move_Mask_Strain_State(&s, y0, z0, a, 0, &m);
    for (double y : {0.0, 3.0})
        for (double z : {-1.0, 2.0}) {
            double yn = c * (y - y0) + sn * (z - z0), zn = c * (z - z0) - sn * (y - y0);
            double e_old, e_new;
            Calc_Mask_State_Strain(nullptr, &s, y, z, &e_old);
            Calc_Mask_State_Strain(nullptr, &m, yn, zn, &e_new);
            EXPECT_NEAR(e_new, e_old, 1e-15);
        }
    // a force N at (y, z): My = N z, Mz = -N y in each system
    double N = 5.0, y = 2.0, z = 3.0;
    double in[4] = {N, N * z, -N * y, 7.0}, out[4], back[4];
    Move_Mask_Resultants(in, y0, z0, a, 0, out);
    double yn = c * (y - y0) + sn * (z - z0), zn = c * (z - z0) - sn * (y - y0);
    EXPECT_NEAR(out[1], N * zn, 1e-12);
    EXPECT_NEAR(out[2], -N * yn, 1e-12);
    EXPECT_EQ(out[3], 7.0);
    Return_Mask_Resultants(out, y0, z0, a, 0, back);
    for (int i = 0; i < 4; i++) EXPECT_NEAR(back[i], in[i], 1e-12) << i;
    // with the invert option the move goes the other way
    MaskTransformation t{y0, z0, a};
    Move_Mask_Resultants_By(out, &t, 1, back);
    for (int i = 0; i < 4; i++) EXPECT_NEAR(back[i], in[i], 1e-12) << i;
}

TEST_F(GeneralSectionTransform, NeutralAxis) {
    SectionPtr s(New_Mask_Section(0, 0));
    double out[3];
    MaskStrainState flat{0.0, 0.001, 0.0, 0.0};
    Calc_Mask_Neutral_Axis(s.get(), &flat, out);
    EXPECT_EQ(out[1], 1e10);
    MaskStrainState bent{0.0, -0.002, 0.01, 0.0};
    Calc_Mask_Neutral_Axis(s.get(), &bent, out);
    EXPECT_DOUBLE_EQ(out[0], Pi / 2);
    EXPECT_DOUBLE_EQ(out[1], 0.2);
    EXPECT_EQ(out[2], 0.0);
    MaskStrainState steep{-0.75 * Pi, 1.0, 1e-11, 0.0};
    Calc_Mask_Neutral_Axis(s.get(), &steep, out);
    EXPECT_DOUBLE_EQ(out[0], 1.75 * Pi);
    EXPECT_NEAR(out[1], -1e10 * std::cos(-0.75 * Pi), 1e-3);
    EXPECT_EQ(Calc_Mask_Neutral_Axis(nullptr, &bent, out), 0);
}

}  // namespace
