// Closed-formula section values against values worked out by hand from the geometry (textbook
// formulas other than the plate sums of the code) and against the torsion coefficients of
// Timoshenko & Goodier's table for rectangles.
#include "catalogues/formula_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

TEST(RectangleTorsionSeries, AgainstTabulatedCoefficients) {
    // I_t = beta h t³ and W_t = alpha h t²; table: h/t = 1: 0.1406 / 0.208, 2: 0.229 / 0.246,
    // 10: 0.312 / 0.312 (coefficients given to three digits, hence the tolerance).
    struct Case {
        double a, b, beta, alpha;
    } cases[] = {{3, 3, 0.1406, 0.208}, {4, 2, 0.229, 0.246}, {2, 4, 0.229, 0.246}, {20, 2, 0.312, 0.312}};
    for (const Case& c : cases) {
        double t = std::fmin(c.a, c.b), h = std::fmax(c.a, c.b), It = 0;
        double Wt = Calc_Rectangle_Torsion_Series(c.a, c.b, &It);
        EXPECT_NEAR(It / (c.beta * h * t * t * t), 1.0, 0.003) << c.a << "x" << c.b;
        EXPECT_NEAR(Wt / (c.alpha * h * t * t), 1.0, 0.003) << c.a << "x" << c.b;
    }
    double It = -1;
    EXPECT_EQ(Calc_Rectangle_Torsion_Series(0, 5, &It), 0.0);
    EXPECT_EQ(It, 0.0);
    EXPECT_EQ(Calc_Rectangle_Torsion_Series(5, -1, nullptr), 0.0);
}

TEST(ShapeSectionValues, RectangleFourByTwo) {
    const float dims[2] = {4, 2};
    double v[20];
    for (double& x : v) x = -99;
    EXPECT_EQ(Calc_Shape_Section_Values(SHAPE_RECTANGLE, dims, v, 20), 0);
    // A = 8, I_y = 4·2³/12, I_z = 4³·2/12, W = I / half side, shear areas 2A/3.
    const double expected[SHAPE_SECTION_VALUE_COUNT] = {
        8, 0, 8.0 / 3, -8.0 / 3, 32.0 / 6, -32.0 / 6, 16.0 / 3, 16.0 / 3, 8.0 / 3, 32.0 / 3, 0, 0, 1, -2, 2, 0, 2};
    for (int i = 0; i < SHAPE_SECTION_VALUE_COUNT; ++i)
        if (i != SHAPE_VALUE_W_T && i != SHAPE_VALUE_I_T) {
            EXPECT_NEAR(v[i], expected[i], 1e-12) << "value " << i;
        }
    EXPECT_NEAR(v[SHAPE_VALUE_I_T] / (0.229 * 4 * 8), 1.0, 0.003);  // h/t = 2
    EXPECT_NEAR(v[SHAPE_VALUE_W_T] / (0.246 * 4 * 4), 1.0, 0.003);
    EXPECT_EQ(v[SHAPE_SECTION_VALUE_COUNT], 0.0);
    EXPECT_EQ(v[19], 0.0);
}

TEST(ShapeSectionValues, RoundBarAndTube) {
    const float bar[2] = {10, 0}, tube[2] = {10, 8};
    double v[SHAPE_SECTION_VALUE_COUNT];
    Calc_Shape_Section_Values(SHAPE_CIRCLE, bar, v, SHAPE_SECTION_VALUE_COUNT);
    const double A = kPi * 25, I = kPi * 1e4 / 64;  // pi D²/4, pi D⁴/64
    EXPECT_NEAR(v[SHAPE_VALUE_A], A, 1e-9);
    EXPECT_NEAR(v[SHAPE_VALUE_I_Y], I, 1e-9);
    EXPECT_NEAR(v[SHAPE_VALUE_I_Z], I, 1e-9);
    EXPECT_NEAR(v[SHAPE_VALUE_I_T], 2 * I, 1e-9);  // polar moment
    EXPECT_NEAR(v[SHAPE_VALUE_W_T], 2 * I / 5, 1e-9);
    EXPECT_NEAR(v[SHAPE_VALUE_W_Y_AT_Z_MAX], I / 5, 1e-9);
    EXPECT_NEAR(v[SHAPE_VALUE_W_Z_AT_Y_MIN], -I / 5, 1e-9);
    EXPECT_NEAR(v[SHAPE_VALUE_SHEAR_AREA_1], 0.75 * A, 1e-9);
    EXPECT_NEAR(v[SHAPE_VALUE_CENTROID_Z], 5, 1e-12);
    EXPECT_NEAR(v[SHAPE_VALUE_Z_MAX], 10, 1e-12);

    Calc_Shape_Section_Values(SHAPE_CIRCLE, tube, v, SHAPE_SECTION_VALUE_COUNT);
    EXPECT_NEAR(v[SHAPE_VALUE_A], kPi * (25 - 16), 1e-9);
    EXPECT_NEAR(v[SHAPE_VALUE_I_Y], kPi * (625 - 256) / 4, 1e-9);
    EXPECT_NEAR(v[SHAPE_VALUE_SHEAR_AREA_1], 0.5 * kPi * 9, 1e-9);
    EXPECT_NEAR(v[SHAPE_VALUE_SHEAR_AREA_2], 0.5 * kPi * 9, 1e-9);

    const float none[2] = {0, 0};
    Calc_Shape_Section_Values(SHAPE_CIRCLE, none, v, SHAPE_SECTION_VALUE_COUNT);
    for (int i = 0; i < SHAPE_SECTION_VALUE_COUNT; ++i) EXPECT_EQ(v[i], 0.0) << i;  // no division by a zero radius
    double w[3] = {7, 7, 7};
    Calc_Shape_Section_Values(SHAPE_RECTANGLE, bar, w, 0);
    EXPECT_EQ(w[0], 7.0);
}

// Values of the basic set for one shape: A, y_s, z_s, I_1, I_2 and the four moduli.
struct BasicCase {
    const char* what;
    int type;
    float dims[6];
    double A, y_s, z_s, alpha, I1, I2, W1max, W1min, W2max, W2min, It;
};

TEST(ProfileFormulaValues, ShapesAgainstHandValues) {
    // Welded I 30 x 15, t_w 0.71, t_f 1.07 (cm): I_y = (b h³ - (b - t_w)(h - 2t_f)³)/12,
    // I_z = (2 t_f b³ + (h - 2t_f) t_w³)/12; I_t = 2 alpha D⁴ + sum b t³/3 with
    // alpha = 0.145 t_w/t_f, D = (t_w²/4 + t_f²)/t_f.
    // T 10 x 10 x 1: centroid 2.8684 below the flange face, I_y = sum b h³/3 - A e².
    // Angle 10 x 5 x 1 (long leg along z): from the heel, e_y = 1.2143, e_z = 3.7143,
    // I_y = 141.5238, I_z = 24.0238, I_yz = -32.1429; Mohr's circle gives I_1,2 = 82.7738 ±
    // 66.9681 with tan 2 alpha = -2 I_yz / (I_y - I_z); the moduli from the six outline corners
    // projected on the principal axes.
    // Rectangular hollow 20 x 10, walls 0.5 / 1: I_t by Bredt 4 A_m² / (sum s/t).
    // Tube 10 x 1: I = pi (R⁴ - r⁴)/4, I_t = 2 I.
    const BasicCase cases[] = {
        {"I", 1, {30, 15, 0.71f, 1.07f}, 51.8806, 0, 0, 0, 7998.98695, 602.70595, 533.26580,
         -533.26580, 80.36079, -80.36079, 15.40671},
        {"T", 2, {10, 10, 1, 1}, 19, 0, -2.13158, 0, 180.00439, 84.08333, 25.24047, -62.75382, 16.81667,
         -16.81667, NAN},
        {"L", 5, {10, 5, 1, 1}, 14, 1.28571, 1.28571, 0.250312, 149.74190, 15.80571, 33.00988,
         -23.43156, 7.53912, -5.27668, NAN},
        {"RHS", 4, {20, 10, 0.5f, 1}, 38, 0, 0, 0, 2292.66667, 573.16667, 229.26667, -229.26667,
         114.63333, -114.63333, 1371.8},
        {"CHS", 7, {10, 0, 1, 0}, kPi * 9, 0, 0, 0, 289.81192, 289.81192, 57.96238, -57.96238, 57.96238,
         -57.96238, 579.62384},
    };
    for (const BasicCase& c : cases) {
        ProfileFormulaValues block;
        ASSERT_EQ(Calc_Profile_Formula_Values(c.type, c.dims, FORMULA_SET_BASIC | FORMULA_SET_TORSION, &block), 1)
            << c.what;
        EXPECT_EQ(block.flags, 6) << c.what;
        const double* v = block.values;
        const double tol = 2e-5;  // single precision of types 4 and 7, five-digit hand values
        auto near = [&](double got, double want, const char* name) {
            EXPECT_NEAR(got, want, tol * std::fmax(1.0, std::fabs(want))) << c.what << " " << name;
        };
        near(v[FORMULA_VALUE_A], c.A, "A");
        near(v[FORMULA_VALUE_Y_S], c.y_s, "y_s");
        near(v[FORMULA_VALUE_Z_S], c.z_s, "z_s");
        near(v[FORMULA_VALUE_ALPHA], c.alpha, "alpha");
        near(v[FORMULA_VALUE_I_1], c.I1, "I_1");
        near(v[FORMULA_VALUE_I_2], c.I2, "I_2");
        near(v[FORMULA_VALUE_W_1_ZETA_MAX], c.W1max, "W_1,max");
        near(v[FORMULA_VALUE_W_1_ZETA_MIN], c.W1min, "W_1,min");
        near(v[FORMULA_VALUE_W_2_ETA_MAX], c.W2max, "W_2,max");
        near(v[FORMULA_VALUE_W_2_ETA_MIN], c.W2min, "W_2,min");
        if (!std::isnan(c.It)) near(v[FORMULA_VALUE_I_T], c.It, "I_t");
        for (int i = FORMULA_VALUE_W_PL_1; i < FORMULA_VALUE_COUNT; ++i)
            EXPECT_EQ(v[i], 0.0) << c.what << " value " << i;
    }
}

TEST(ProfileFormulaValues, UnequalFlangesAndZ) {
    // I with flanges 20 x 2 (bottom) and 10 x 1 (top), web 1 x 27, h = 30: centroid from the
    // bottom face (40·1 + 27·15.5 + 10·29.5)/77 = 9.7857.
    ProfileFormulaValues block;
    const float i13[6] = {30, 2, 1, 1, 20, 10};
    ASSERT_EQ(Calc_Profile_Formula_Values(13, i13, FORMULA_SET_BASIC, &block), 1);
    EXPECT_EQ(block.flags, 2);
    EXPECT_NEAR(block.values[FORMULA_VALUE_WIDTH], 20, 1e-12);
    EXPECT_NEAR(block.values[FORMULA_VALUE_A], 77, 1e-9);
    EXPECT_NEAR(block.values[FORMULA_VALUE_Z_S], 9.785714 - 15, 1e-6);
    const double e = 9.7857142857;
    const double Iy = 20 * 8 / 12.0 + 40 * (e - 1) * (e - 1) + 27 * 27 * 27 / 12.0 + 27 * (15.5 - e) * (15.5 - e) +
                      10 / 12.0 + 10 * (29.5 - e) * (29.5 - e);
    EXPECT_NEAR(block.values[FORMULA_VALUE_I_1], Iy, 1e-6 * Iy);
    EXPECT_NEAR(block.values[FORMULA_VALUE_I_2], (2 * 8000 + 1000) / 12.0 + 27 / 12.0, 1e-9);
    EXPECT_NEAR(block.values[FORMULA_VALUE_W_2_ETA_MAX], block.values[FORMULA_VALUE_I_2] / 10, 1e-9);

    // Z 20 high, overall width 19, t 1: point-symmetric, centroid at the centre; each flange is
    // 10 wide (web included), its own centre 4.5 from the web axis and 9.5 from the centroid.
    const float z[4] = {20, 19, 1, 1};
    ASSERT_EQ(Calc_Profile_Formula_Values(6, z, FORMULA_SET_BASIC, &block), 1);
    const double Iy_z = 18 * 18 * 18 / 12.0 + 2 * (10 / 12.0 + 10 * 9.5 * 9.5);
    const double Iz_z = 18 / 12.0 + 2 * (1000 / 12.0 + 10 * 4.5 * 4.5);
    const double Iyz = -2 * 10 * 4.5 * 9.5;  // flanges in the second and fourth quadrant
    const double R = std::sqrt((Iy_z - Iz_z) * (Iy_z - Iz_z) / 4 + Iyz * Iyz);
    EXPECT_NEAR(block.values[FORMULA_VALUE_A], 38, 1e-9);
    EXPECT_NEAR(block.values[FORMULA_VALUE_Y_S], 0, 1e-12);
    EXPECT_NEAR(block.values[FORMULA_VALUE_ALPHA], 0.5 * std::atan2(-2 * Iyz, Iy_z - Iz_z), 1e-9);
    EXPECT_NEAR(block.values[FORMULA_VALUE_I_1], (Iy_z + Iz_z) / 2 + R, 1e-6);
    EXPECT_NEAR(block.values[FORMULA_VALUE_I_2], (Iy_z + Iz_z) / 2 - R, 1e-6);
}

TEST(ProfileFormulaValues, SetsTypesAndDegenerateShapes) {
    ProfileFormulaValues block;
    const float dims[6] = {30, 15, 0.71f, 1.07f, 0, 0};
    for (int type : {0, 8, 9, 10, 11, 12, 14}) {
        block.flags = 77;
        block.values[FORMULA_VALUE_A] = 5;
        EXPECT_EQ(Calc_Profile_Formula_Values(type, dims, 6, &block), 0) << type;
        EXPECT_EQ(block.flags, 0) << type;
        EXPECT_EQ(block.values[FORMULA_VALUE_A], 0.0) << type;
    }
    EXPECT_EQ(Calc_Profile_Formula_Values(1, dims, 6, nullptr), 0);
    EXPECT_EQ(Calc_Profile_Formula_Values(1, nullptr, 6, &block), 0);

    ASSERT_EQ(Calc_Profile_Formula_Values(1, dims, FORMULA_SET_TORSION | FORMULA_SET_WARPING | FORMULA_SET_PLASTIC,
                                          &block), 1);
    EXPECT_EQ(block.flags, 4);
    EXPECT_EQ(block.values[FORMULA_VALUE_A], 0.0);
    EXPECT_GT(block.values[FORMULA_VALUE_I_T], 0.0);

    // Zero thicknesses: everything 0, nothing undefined.
    const float flat[6] = {30, 15, 0, 0, 0, 0}, flat13[6] = {30, 0, 0, 0, 15, 15};
    for (int type : {1, 2, 3, 4, 5, 6, 7, 13}) {
        ASSERT_EQ(Calc_Profile_Formula_Values(type, type == 13 ? flat13 : flat, 6, &block), 1) << type;
        for (int i = FORMULA_VALUE_A; i < FORMULA_VALUE_COUNT; ++i)
            EXPECT_EQ(block.values[i], 0.0) << type << " value " << i;
    }

    // A flange thickness of 0 drops its junction term: the web alone, h t_w³/3.
    const float web_only[6] = {30, 15, 1, 0, 0, 0};
    Calc_Profile_Formula_Values(1, web_only, FORMULA_SET_TORSION, &block);
    EXPECT_NEAR(block.values[FORMULA_VALUE_I_T], 10.0, 1e-12);
    const float t13[6] = {30, 0, 0, 1, 20, 10};
    Calc_Profile_Formula_Values(13, t13, FORMULA_SET_TORSION, &block);
    EXPECT_NEAR(block.values[FORMULA_VALUE_I_T], 10.0, 1e-12);
}

}  // namespace
