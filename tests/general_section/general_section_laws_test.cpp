// Stress-strain lines: built-in laws, compilation, limits and evaluation of compiled laws.
#include "general_section/general_section_laws.h"

#include <gtest/gtest.h>

#include <cmath>

#include "general_section/general_section_transform.h"

namespace {

class GeneralSectionLaws : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Mask_Material_Modification();
        Reset_Mask_Integration_Globals();
    }
    void TearDown() override { Reset_Mask_Material_Modification(); }
};

double Stress_Of(const char* name, double strain) {
    double sigma = -1.0;
    EXPECT_EQ(Calc_Mask_Line_Stress(Find_Built_In_Stress_Strain_Line(name), strain, &sigma), 1);
    return sigma;
}

TEST_F(GeneralSectionLaws, B25IsParabolaRectangle) {
    const MaskStressStrainLine* b25 = Find_Built_In_Stress_Strain_Line("B25");
    ASSERT_NE(b25, nullptr);
    EXPECT_EQ(b25->header.external_number, -25);
    EXPECT_EQ(b25->header.reference_count, 1);
    const MaskCompiledLaw& law = b25->law;
    ASSERT_EQ(law.segment_count, 3);
    EXPECT_EQ(law.segments[0].shape_kind, 0);
    EXPECT_DOUBLE_EQ(law.segments[0].end_strain, -2.0);
    EXPECT_DOUBLE_EQ(law.segments[0].stress_offset, -17500.0);
    EXPECT_EQ(law.segments[1].shape_kind, 2);
    EXPECT_DOUBLE_EQ(law.segments[1].end_strain, 0.0);
    EXPECT_EQ(law.segments[2].shape_kind, -1);
    EXPECT_EQ(law.segments[2].end_strain, MaskNoStrainLimit);

    // sigma = -fcd (1 - (1 - eps/eps_c2)^2), DIN 1045 / EN 1992-1-1 (3.17) with n = 2
    struct Case {
        double strain, stress;
    } cases[] = {{-5.0, -17500.0}, {-3.5, -17500.0}, {-2.0, -17500.0}, {-1.0, -13125.0},
                 {-0.5, -7656.25}, {0.0, 0.0},        {1.0, 0.0}};
    for (const Case& c : cases) EXPECT_NEAR(Stress_Of("B25", c.strain), c.stress, 1e-9) << c.strain;
}

TEST_F(GeneralSectionLaws, BSt500SAIsBilinear) {
    const MaskCompiledLaw& law = Find_Built_In_Stress_Strain_Line("BSt 500 SA")->law;
    ASSERT_EQ(law.segment_count, 3);
    EXPECT_EQ(law.segments[0].shape_kind, 0);
    EXPECT_DOUBLE_EQ(law.segments[0].end_strain, -2.5);
    EXPECT_EQ(law.segments[1].shape_kind, 1);
    EXPECT_NEAR(law.segments[1].stress_range * law.segments[1].strain_scale, 200000.0, 1e-6);
    EXPECT_DOUBLE_EQ(law.segments[1].end_strain, 2.5);
    EXPECT_EQ(law.segments[2].shape_kind, 0);
    EXPECT_DOUBLE_EQ(law.segments[2].stress_offset, 500000.0);
    // E = 200000 N/mm^2: 1 per mille gives 200 N/mm^2 = 200000 kN/m^2
    struct Case {
        double strain, stress;
    } cases[] = {{-30.0, -500000.0}, {-2.5, -500000.0}, {-1.0, -200000.0},
                 {1.0, 200000.0},    {2.5, 500000.0},   {40.0, 500000.0}};
    for (const Case& c : cases)
        EXPECT_NEAR(Stress_Of("BSt 500 SA", c.strain), c.stress, 1e-6) << c.strain;
}

TEST_F(GeneralSectionLaws, BuiltInTable) {
    EXPECT_EQ(Get_Built_In_Stress_Strain_Line_Count(), 25);
    EXPECT_EQ(Find_Built_In_Stress_Strain_Line("b25"), nullptr);  // case-sensitive
    EXPECT_EQ(Find_Built_In_Stress_Strain_Line("B 25"), nullptr);
    const MaskStressStrainLine* c90 = Find_Built_In_Stress_Strain_Line("C90/105");
    ASSERT_NE(c90, nullptr);
    EXPECT_EQ(c90->header.external_number, -90105);
    EXPECT_EQ(c90->function_word, 0x8001);
    EXPECT_DOUBLE_EQ(c90->parameters[6], 1.4);
    // EN 1992-1-1 (3.17) with n = 1.4: sigma = -fcd (1 - (1 - eps/eps_c2)^1.4) at half eps_c2
    EXPECT_NEAR(Stress_Of("C90/105", -1.3), -90000.0 * (1.0 - std::pow(0.5, 1.4)), 1e-6);
    const MaskStressStrainLine* st = Find_Built_In_Stress_Strain_Line("BSt 220/340");
    EXPECT_EQ(st->function_word, 0x8002);
    EXPECT_DOUBLE_EQ(st->parameters[2], -1.048);
    for (int i = 0; i < Get_Built_In_Stress_Strain_Line_Count(); i++)
        EXPECT_LE(Get_Built_In_Stress_Strain_Line(i)->law.segment_count, 3) << i;
}

TEST_F(GeneralSectionLaws, BilinearSteelLaw) {
    double p[14];
    ASSERT_EQ(Make_Bilinear_Steel_Law(210000.0, 355.0, 0.0, 0.0, p), 1);
    EXPECT_NEAR(p[3], 355.0 / 210.0, 1e-12);  // 1.690476 per mille
    EXPECT_NEAR(p[3], 1.690476, 1e-6);
    EXPECT_DOUBLE_EQ(p[2], -p[3]);
    EXPECT_NEAR(p[0], 355000.0, 1e-6);
    EXPECT_NEAR(p[1], 355000.0, 1e-6);
    EXPECT_DOUBLE_EQ(p[4], 150.0);
    EXPECT_DOUBLE_EQ(p[6], 1.0);
    EXPECT_DOUBLE_EQ(p[7], 0.0);

    ASSERT_EQ(Make_Bilinear_Steel_Law(210000.0, 355.0, 20.0, 1.2 * 210000.0, p), 1);
    EXPECT_DOUBLE_EQ(p[7], 0.9999 * 210000.0);
    // a strength out of reach before the limit strain raises E to f / eps_u
    ASSERT_EQ(Make_Bilinear_Steel_Law(210000.0, 355.0, 1.0, 0.0, p), 1);
    EXPECT_NEAR(p[3], 1.0, 1e-12);
    EXPECT_EQ(Make_Bilinear_Steel_Law(210000.0, 355.0, 0.0, 0.0, nullptr), 0);

    // the compiled law: elastic to 355 at eps_y, hardening 1000 N/mm^2 up to 20 per mille
    MaskStressStrainLine line{};
    line.function_word = 7;
    Make_Bilinear_Steel_Law(210000.0, 355.0, 20.0, 1000.0, line.parameters);
    double ey = (355000.0 - 20.0 * 1000.0) / (210000.0 - 1000.0);
    double s;
    Calc_Mask_Line_Stress(&line, ey / 2, &s);
    EXPECT_NEAR(s, 210000.0 * ey / 2, 1e-6);
    Calc_Mask_Line_Stress(&line, 20.0, &s);
    EXPECT_NEAR(s, 355000.0, 1e-6);
    Calc_Mask_Line_Stress(&line, -10.0, &s);
    EXPECT_NEAR(s, -(210000.0 * ey + 1000.0 * (10.0 - ey)), 1e-6);
}

TEST_F(GeneralSectionLaws, LineAndSectionLimits) {
    MaskStressStrainLine line{};
    double lo = 0, hi = 0;
    struct Case {
        int word;
        double epsu, lower, upper;
        int cls;
    } cases[] = {
        {7, -3.0, -3.0, MaskNoStrainLimit, 1}, {7, 3.0, -3.0, 3.0, 2},
        {1, 3.5, -3.5, MaskNoStrainLimit, 1},  {2, -25.0, -25.0, 25.0, 2},
        {0x8001, -3.5, -3.5, MaskNoStrainLimit, 1},
    };
    for (const Case& c : cases) {
        line.function_word = c.word;
        line.parameters[4] = c.epsu;
        EXPECT_EQ(Get_Mask_Line_Strain_Limits(&line, &lo, &hi), c.cls) << c.word << " " << c.epsu;
        EXPECT_EQ(lo, c.lower);
        EXPECT_EQ(hi, c.upper);
    }
    EXPECT_EQ(Get_Mask_Line_Strain_Limits(nullptr, &lo, &hi), 0);

    MaskSection* s = New_Mask_Section(0, 0);
    Calc_Mask_Section_Strain_Limits(s);
    for (int i = 0; i < 5; i++) EXPECT_EQ(s->strain_limits[i], 0.0);
    EXPECT_NE(s->flags & MaskLimitsValid, 0);
    Add_Mask_Stress_Strain_Line(s, Duplicate_Mask_Stress_Strain_Line(
                                       Find_Built_In_Stress_Strain_Line("C55/67")));
    Add_Mask_Stress_Strain_Line(s, Duplicate_Mask_Stress_Strain_Line(
                                       Find_Built_In_Stress_Strain_Line("B25")));
    Calc_Mask_Section_Strain_Limits(s);
    // only compression lines: the symmetric pair copies (min limit, max eps_c2)
    double only_concrete[5] = {0.0, -3.5, -2.0, -3.5, -2.0};
    for (int i = 0; i < 5; i++) EXPECT_DOUBLE_EQ(s->strain_limits[i], only_concrete[i]) << i;
    Add_Mask_Stress_Strain_Line(s, Duplicate_Mask_Stress_Strain_Line(
                                       Find_Built_In_Stress_Strain_Line("BSt 500 S")));
    Calc_Mask_Section_Strain_Limits(s);
    double mixed[5] = {0.0, -3.5, -2.0, -5.0, 5.0};
    for (int i = 0; i < 5; i++) EXPECT_DOUBLE_EQ(s->strain_limits[i], mixed[i]) << i;
    Free_Mask_Section(s);
}

TEST_F(GeneralSectionLaws, PrestrainAndStiffnessOptions) {
    MaskStressStrainLine line = *Find_Built_In_Stress_Strain_Line("BSt 500 SA");
    line.parameters[5] = 0.5;
    line.parameters[8] = 0.1;
    line.parameters[9] = 1.0;
    Compile_Mask_Stress_Strain_Line(&line, nullptr);
    EXPECT_DOUBLE_EQ(line.law.prestrain.strain, 0.5);
    EXPECT_DOUBLE_EQ(line.law.prestrain.curvature, 0.1);
    EXPECT_DOUBLE_EQ(line.law.prestrain.angle, 1.0);
    MaskCalcOptions ignore{0x1000, 0, 1.0};
    Compile_Mask_Stress_Strain_Line(&line, &ignore);
    EXPECT_EQ(line.law.prestrain.strain, 0.0);
    EXPECT_EQ(line.law.prestrain.curvature, 0.0);
    EXPECT_EQ(line.law.prestrain.angle, 0.0);

    // stiffness term k = factor (betaD + betaZ) / (epsZ + |epsD|) beyond the limits
    MaskCalcOptions stiff{0x1, 0, 0.01};
    Compile_Mask_Stress_Strain_Line(&line, &stiff);
    double k = 0.01 * 1000000.0 / 5.0;
    double s, E;
    Eval_Mask_Law(&line.law, 1.0, 30.0, &s, &E);
    EXPECT_NEAR(s, 500000.0 + 5.0 * k, 1e-6);
    EXPECT_NEAR(E, k, 1e-9);
    Eval_Mask_Law(&line.law, 1.0, -30.0, &s, &E);
    EXPECT_NEAR(s, -500000.0 - 5.0 * k, 1e-6);
    MaskCalcOptions not_steel{0x1 | 0x4, 0, 0.01};
    Compile_Mask_Stress_Strain_Line(&line, &not_steel);
    Eval_Mask_Law(&line.law, 1.0, 30.0, &s, &E);
    EXPECT_NEAR(s, 500000.0, 1e-6);
    EXPECT_EQ(E, 0.0);
}

TEST_F(GeneralSectionLaws, RigidPlasticAndTensionBranches) {
    MaskStressStrainLine line{};
    double* p = line.parameters;
    line.function_word = 2;
    p[0] = 300.0;
    p[1] = 200.0;
    p[2] = -1.0;
    p[3] = 1.0;
    p[4] = 10.0;
    p[6] = 10000.0;
    Compile_Mask_Stress_Strain_Line(&line, nullptr);
    EXPECT_EQ(line.law.segment_count, 2);
    EXPECT_DOUBLE_EQ(line.law.segments[0].stress_jump, 500.0);
    struct Case {
        double strain, stress;
    } rigid[] = {{-50.0, -300.0}, {-1e-9, -300.0}, {1e-9, 200.0}, {50.0, 200.0}};
    double s;
    for (const Case& c : rigid) {
        Calc_Mask_Line_Stress(&line, c.strain, &s);
        EXPECT_DOUBLE_EQ(s, c.stress) << c.strain;
    }

    // concrete with a tensile strength: linear up to epsZ, then no stress
    line.function_word = 1;
    p[0] = 20000.0;
    p[1] = 2000.0;
    p[2] = -2.0;
    p[3] = 0.1;
    p[4] = -3.5;
    p[6] = 2.0;
    Case concrete[] = {{0.05, 1000.0}, {0.1, 2000.0}, {0.2, 0.0}, {-1.0, -15000.0}};
    for (const Case& c : concrete) {
        Calc_Mask_Line_Stress(&line, c.strain, &s);
        EXPECT_NEAR(s, c.stress, 1e-9) << c.strain;
    }
    // function 8, tension stiffening: down to 0.4 betaZ at (1 + 1.5) epsZ, then constant
    line.function_word = 1 | (8 << 24);
    p[10] = 0.4;
    p[11] = 1.5;
    Case stiffening[] = {{0.1, 2000.0}, {0.175, 1400.0}, {0.25, 800.0}, {3.0, 800.0}};
    for (const Case& c : stiffening) {
        Calc_Mask_Line_Stress(&line, c.strain, &s);
        EXPECT_NEAR(s, c.stress, 1e-9) << c.strain;
    }
    // function 9 keeps betaZ
    line.function_word = 1 | (9 << 24);
    Calc_Mask_Line_Stress(&line, 3.0, &s);
    EXPECT_NEAR(s, 2000.0, 1e-9);
}

TEST_F(GeneralSectionLaws, HardeningSteelFunction5) {
    // fy 235, fu 360 N/mm^2, E 210000, hardening from 20 per mille; ultimate at 150, limit 200
    MaskStressStrainLine line{};
    line.function_word = 2 | (5 << 24);
    double* p = line.parameters;
    p[0] = 360000.0;
    p[1] = 235000.0;
    p[2] = 20.0;
    p[3] = 150.0;
    p[4] = 200.0;
    p[7] = 210000.0;
    double ey = 235000.0 / 210000.0;
    double s;
    struct Case {
        double strain, stress;
    } cases[] = {{ey / 2, 117500.0}, {ey, 235000.0},    {20.0, 360000.0}, {100.0, 360000.0},
                 {-ey, -235000.0},   {-20.0, -360000.0}, {-300.0, -360000.0}};
    for (const Case& c : cases) {
        Calc_Mask_Line_Stress(&line, c.strain, &s);
        EXPECT_NEAR(s, c.stress, 1e-6) << c.strain;
    }
    // the hardening curve rises monotonically between eps_y and eps_h
    double previous = 235000.0;
    for (double e = ey + 0.5; e < 20.0; e += 0.5) {
        Calc_Mask_Line_Stress(&line, e, &s);
        EXPECT_GT(s, previous) << e;
        EXPECT_LT(s, 360000.0) << e;
        previous = s;
    }
}

TEST_F(GeneralSectionLaws, ShapeFunctions) {
    struct Case {
        int kind;
        double x, p, f, slope;
    } cases[] = {
        {3, 0.5, 2.0, 0.75, 1.0},          {3, 1.2, 2.0, 1.0, 0.0},
        {2, 1.5, 0.0, 0.75, -1.0},         {1, 3.0, 0.0, 3.0, 1.0},
        {4, 0.3, 2.0, 0.51, 1.4},          {5, 0.5, 0.0, 1.5 / 2.125, 6 * 0.875 / (2.125 * 2.125)},
        {6, 0.6, 0.0, 0.2, 0.75},          {0, 0.5, 0.0, 0.0, 0.0},
        {-1, 0.5, 2.0, 0.0, 0.0},          {7, 0.5, 2.0, 0.75, 1.0},
        {4, 1.5, 2.5, 1.0, 0.0},           {5, 1.0, 0.0, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mask_Law_Shape(c.kind, c.x, c.p), c.f, 1e-12) << c.kind << " " << c.x;
        EXPECT_NEAR(Mask_Law_Shape_Slope(c.kind, c.x, c.p), c.slope, 1e-12) << c.kind << " " << c.x;
    }
    // slopes against central differences of the shapes
    for (int kind = 1; kind <= 6; kind++)
        for (double x : {0.1, 0.35, 0.8}) {
            double h = 1e-6, p = 2.3;
            double fd = (Mask_Law_Shape(kind, x + h, p) - Mask_Law_Shape(kind, x - h, p)) / (2 * h);
            EXPECT_NEAR(Mask_Law_Shape_Slope(kind, x, p), fd, 1e-6) << kind << " " << x;
        }
}

TEST_F(GeneralSectionLaws, SegmentAndLawEvaluation) {
    MaskLawSegment none{};
    none.shape_kind = -1;
    double s = 5.0, E = 5.0;
    Eval_Mask_Law_Segment(&none, 1.0, 2.0, &s, &E);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(E, 0.0);

    MaskCompiledLaw law{};
    law.segment_count = 1;
    law.segments[0] = MaskLawSegment{0.0, 1.0, 0, 0, 10.0, 4.0, 2.0, 1.0, 1};
    Eval_Mask_Law(&law, 0.5, 0.25, &s, &E);  // x = 0.5: (10 + 4 * 0.5) * 0.5, 4 * 2 * 0.5
    EXPECT_DOUBLE_EQ(s, 6.0);
    EXPECT_DOUBLE_EQ(E, 4.0);
    s = E = 99.0;
    Eval_Mask_Law(&law, 1.0, 1.5, &s, &E);  // above the last end: untouched
    EXPECT_EQ(s, 99.0);
    EXPECT_EQ(E, 99.0);
}

TEST_F(GeneralSectionLaws, MaterialModification) {
    double sf = 0, tf = 0;
    Get_Mask_Material_Factors(-1.0, &sf, &tf);
    EXPECT_EQ(sf, 1.0);
    EXPECT_EQ(tf, 1.0);

    MaskMaterialModification m;
    Get_Mask_Material_Modification(&m);
    m.threshold = 0.0;
    m.below_strain_factor = 2.0;
    m.below_stress_factor = 0.5;
    m.below_tangent_factor = 0.25;
    m.flags = 0x1;
    Set_Mask_Material_Modification(&m);
    Set_Mask_Material_Modification(nullptr);  // leaves it
    const MaskCompiledLaw& law = Find_Built_In_Stress_Strain_Line("BSt 500 SA")->law;
    double s, E;
    // -1 per mille is evaluated as -2: 200000 * -2 * 0.5
    Eval_Mask_Law(&law, 1.0, -1.0, &s, &E);
    EXPECT_NEAR(s, -200000.0, 1e-6);
    EXPECT_NEAR(E, 50000.0, 1e-6);
    Eval_Mask_Law(&law, 1.0, 1.0, &s, &E);  // above the threshold: unchanged
    EXPECT_NEAR(s, 200000.0, 1e-6);
    EXPECT_NEAR(E, 200000.0, 1e-6);
    Get_Mask_Material_Factors(-1.0, &sf, &tf);
    EXPECT_EQ(sf, 0.5);
    EXPECT_EQ(tf, 0.25);
}

TEST_F(GeneralSectionLaws, PointStrainAndStress) {
    MaskStressStrainLine* line =
        Duplicate_Mask_Stress_Strain_Line(Find_Built_In_Stress_Strain_Line("BSt 500 SA"));
    MaskGroup* group = New_Mask_Point_Group(1, line);
    group->own_strain = MaskTriple{{1.0, 0.0, 2.0}, MaskTripleActive};
    MaskStrainState state{0.0, 1.0, 2.0, 0.5};
    double e, s;
    // eps = 1 + 2 * 0.5 - 0.5 * (1 + 2 * 0.25) = 1.25 per mille, 250000 kN/m^2
    EXPECT_EQ(Calc_Mask_Point_Strain_Stress(nullptr, group, &state, 0.5, 0.25, &e, &s), 1);
    EXPECT_DOUBLE_EQ(e, 1.25);
    EXPECT_NEAR(s, 250000.0, 1e-6);
    // gradient along z' (angle pi/2)
    state = MaskStrainState{std::acos(-1.0) / 2, 0.0, 4.0, 0.0};
    Calc_Mask_Point_Strain_Stress(nullptr, group, &state, 9.0, 0.5, &e, &s);
    EXPECT_NEAR(e, 2.0, 1e-12);
    EXPECT_NEAR(s, 400000.0, 1e-6);
    // no group: strain only, stress 0
    Calc_Mask_Point_Strain_Stress(nullptr, nullptr, nullptr, 1.0, 1.0, &e, &s);
    EXPECT_EQ(e, 0.0);
    EXPECT_EQ(s, 0.0);
    Free_Mask_Group(group);
    Free_Mask_Stress_Strain_Line(line);
}

}  // namespace
