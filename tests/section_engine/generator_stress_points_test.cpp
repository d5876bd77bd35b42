// Stresses at the stress points of sections given by their values (the closed-formula bars and
// given A, I, W), the force transformations, the extremes and the plate rows.  The section values
// of the bars are worked by hand (A = a t, I = a t³/12, W = I / (t/2); circle I = pi D⁴/64) and
// the stresses follow sigma = N/A + M_y/W_y + M_z/W_z at the corners.
#include "section_engine/generator_stress_points.h"

#include "catalogues/catalogues.h"
#include "section_engine/dwqb_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// Given values of a rectangle a wide (y) and t high (z) about its centroid.
void Rectangle(double a, double t, double g[GENERATOR_GIVEN_VALUES]) {
    for (int i = 0; i < GENERATOR_GIVEN_VALUES; ++i) g[i] = 0.0;
    g[GENERATOR_GIVEN_A] = a * t;
    g[GENERATOR_GIVEN_I_Y] = a * t * t * t / 12;
    g[GENERATOR_GIVEN_W_Y_TOP] = a * t * t / 6;
    g[GENERATOR_GIVEN_W_Y_BOTTOM] = -a * t * t / 6;
    g[GENERATOR_GIVEN_I_Z] = a * a * a * t / 12;
    g[GENERATOR_GIVEN_W_Z_1] = a * a * t / 6;
    g[GENERATOR_GIVEN_W_Z_2] = -a * a * t / 6;
    g[GENERATOR_GIVEN_SHEAR_AREA_Y] = g[GENERATOR_GIVEN_SHEAR_AREA_Z] = 2 * a * t / 3;
    g[GENERATOR_GIVEN_Y_MIN] = -a / 2;
    g[GENERATOR_GIVEN_Y_MAX] = a / 2;
    g[GENERATOR_GIVEN_Z_MIN] = -t / 2;
    g[GENERATOR_GIVEN_Z_MAX] = t / 2;
}

// Stores the values under the caller's type as the generator does for a closed-formula bar.
void StoreBar(const double g[GENERATOR_GIVEN_VALUES], int shape, int type) {
    Reset_DWQB_Model();
    Clear_Generator_Tables();
    const int bar_type = Closed_Formula_Bar_Force_Type(shape, type);
    Set_DWQB_Given_Section_Values(g, bar_type);
    Get_Generator_Tables()->force_type = bar_type;
}

double SigmaMax() {
    return Get_Generator_Tables()->extremes[GENERATOR_SIGMA_MAX];
}

TEST(GeneratorStressPoints, BarsUnderObliqueBending) {
    // Flat bar 20 x 10: W_y = 20 * 100 / 6 = 333.33, W_z = 400 * 10 / 6 = 666.67.  Under type 7
    // the corner stress is M_y / W_y + M_z / W_z, not |M| / W_y (which gives 1.5 for 400, 300).
    // Square 10 x 10, W = 166.67: M_y = M_z = 100 gives 1.2 at the corner, not 141.4 / W.
    // Round bar D = 10, W = pi 1000 / 32: type 7 takes the resultant 500 on W.
    double flat[GENERATOR_GIVEN_VALUES], square[GENERATOR_GIVEN_VALUES];
    Rectangle(20, 10, flat);
    Rectangle(10, 10, square);
    double circle[GENERATOR_GIVEN_VALUES] = {};
    const double W = kPi * 1000 / 32, A = kPi * 25;
    circle[GENERATOR_GIVEN_A] = A;
    circle[GENERATOR_GIVEN_I_Y] = circle[GENERATOR_GIVEN_I_Z] = kPi * 10000 / 64;
    circle[GENERATOR_GIVEN_W_Y_TOP] = circle[GENERATOR_GIVEN_W_Z_1] = W;
    circle[GENERATOR_GIVEN_W_Y_BOTTOM] = circle[GENERATOR_GIVEN_W_Z_2] = -W;
    circle[GENERATOR_GIVEN_Y_MIN] = circle[GENERATOR_GIVEN_Z_MIN] = -5;
    circle[GENERATOR_GIVEN_Y_MAX] = circle[GENERATOR_GIVEN_Z_MAX] = 5;
    const struct {
        const char* name;
        const double* g;
        int shape, type, stored;
        double M_y, M_z, sigma_max;
    } cases[] = {
        {"flat bar, type 7", flat, SHAPE_RECTANGLE, 7, 5, 400, 300, 1.2 + 0.45},
        {"flat bar, type 7, M_z only", flat, SHAPE_RECTANGLE, 7, 5, 0, 600, 0.9},
        {"flat bar, type 1", flat, SHAPE_RECTANGLE, 1, 5, 400, 300, 1.65},
        {"square, type 7", square, SHAPE_RECTANGLE, 7, 5, 100, 100, 1.2},
        {"round bar, type 7", circle, SHAPE_CIRCLE, 7, 7, 300, 400, 500 / W},
        {"round bar, type 2", circle, SHAPE_CIRCLE, 2, 6, 300, 0, 300 / W},
    };
    for (const auto& c : cases) {
        StoreBar(c.g, c.shape, c.type);
        EXPECT_EQ(Get_Generator_Tables()->force_type, c.stored) << c.name;
        EXPECT_EQ(Get_Generator_Tables()->point_count, 4) << c.name;
        EXPECT_EQ(Calc_DWQB_Section_Stresses(0, 0, 0, 0, c.M_y, c.M_z, 0, 0), 0);
        EXPECT_NEAR(SigmaMax(), c.sigma_max, 1e-12) << c.name;
        EXPECT_NEAR(Get_Generator_Tables()->extremes[GENERATOR_SIGMA_MIN], -c.sigma_max, 1e-12) << c.name;
    }
    // Shear of the round bar: the resultant of V_y = 3 and V_z = 4 on 1.5 / A at every point.
    StoreBar(circle, SHAPE_CIRCLE, 7);
    Calc_DWQB_Section_Stresses_7(0, 3, 4, 0, 0, 0, 0);
    EXPECT_NEAR(Get_Generator_Tables()->extremes[GENERATOR_TAU_MAX], 7.5 / A, 1e-12);
    EXPECT_NEAR(Get_Generator_Tables()->extremes[GENERATOR_SIGMA_V_MAX], std::sqrt(3.0) * 7.5 / A, 1e-12);
}

TEST(GeneratorStressPoints, GivenValuesInResultsAndPoints) {
    double g[GENERATOR_GIVEN_VALUES];
    Rectangle(20, 10, g);
    g[GENERATOR_GIVEN_I_T] = 1000;
    g[GENERATOR_GIVEN_W_T] = 250;
    StoreBar(g, SHAPE_RECTANGLE, 1);
    const DWQBResults& r = Get_DWQB_Model()->results;
    EXPECT_EQ(r.A, 200);
    EXPECT_EQ(r.I_1, g[GENERATOR_GIVEN_I_Y]);
    EXPECT_EQ(r.I_y0, g[GENERATOR_GIVEN_I_Y]);
    EXPECT_EQ(r.I_2, g[GENERATOR_GIVEN_I_Z]);
    EXPECT_EQ(r.I_t, 1000);
    EXPECT_EQ(r.W_2_bottom, g[GENERATOR_GIVEN_W_Z_2]);
    EXPECT_EQ(r.y_max, 10);
    EXPECT_EQ(r.z_min, -5);
    GeneratorTables* t = Get_Generator_Tables();
    EXPECT_EQ(t->given_values, 1);
    // Corners: 0 (y_max, z_max), 1 (y_max, z_min), 2 (y_min, z_max), 3 (y_min, z_min); the
    // smallest thickness min(20, 10).
    const double corners[4][2] = {{10, 5}, {10, -5}, {-10, 5}, {-10, -5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t->points[i].y, corners[i][0]) << i;
        EXPECT_EQ(t->points[i].z, corners[i][1]) << i;
        EXPECT_EQ(t->points[i].t, 10) << i;
        EXPECT_NEAR(t->points[i].unit[GENERATOR_UNIT_MT], 1.0 / 250, 1e-15) << i;
    }
    // N = 100, M_t = 500 (type 5: |M_t|): sigma = 0.5, tau = 2 on W_t.
    Calc_DWQB_Section_Stresses(100, 0, 0, -500, 0, 0, 0, 0);
    EXPECT_NEAR(t->extremes[GENERATOR_SIGMA_MAX], 0.5, 1e-15);
    EXPECT_NEAR(t->extremes[GENERATOR_TAU_MIN], 2.0, 1e-15);

    // Another type: two points on the z axis, M_y and V_z only (V_z on the shear area g4).
    Clear_Generator_Tables();
    Set_DWQB_Given_Section_Values(g, 3);
    t->force_type = 3;
    EXPECT_EQ(t->point_count, 2);
    EXPECT_EQ(t->points[0].z, 5);
    EXPECT_EQ(t->points[1].z, -5);
    Calc_DWQB_Section_Stresses(100, 7, 40, 9, 1000, 9, 9, 9);
    // sigma = 100 / 200 +- 1000 / 333.33, tau = 40 / (2 * 200 / 3).
    EXPECT_NEAR(t->points[0].sigma, 0.5 + 3.0, 1e-12);
    EXPECT_NEAR(t->points[1].sigma, 0.5 - 3.0, 1e-12);
    EXPECT_NEAR(t->points[0].tau, 0.3, 1e-12);
}

TEST(GeneratorStressPoints, ExtremesAndEmptyTables) {
    // No stress points: every result 0.
    Clear_Generator_Tables();
    Get_Generator_Tables()->force_type = 1;
    Calc_DWQB_Section_Stresses(1, 2, 3, 4, 5, 6, 7, 8);
    for (int k = 0; k < GENERATOR_EXTREMES; ++k) {
        EXPECT_EQ(Get_Generator_Tables()->extremes[k], 0.0) << k;
        EXPECT_EQ(Get_Generator_Tables()->extreme_points[k], 0) << k;
    }
    double g[GENERATOR_GIVEN_VALUES];
    Rectangle(20, 10, g);
    StoreBar(g, SHAPE_RECTANGLE, 1);
    const GeneratorTables* t = Get_Generator_Tables();
    // N only: all points equal, the first keeps every extreme.
    Calc_DWQB_Section_Stresses(100, 0, 0, 0, 0, 0, 0, 0);
    for (int k = 0; k < GENERATOR_EXTREMES; ++k) EXPECT_EQ(t->extreme_points[k], 0) << k;
    // M_y only: max at the top (0), min at the bottom (1); |min| = |max| takes the max's point.
    Calc_DWQB_Section_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
    EXPECT_EQ(t->extreme_points[GENERATOR_SIGMA_MAX], 0);
    EXPECT_EQ(t->extreme_points[GENERATOR_SIGMA_MIN], 1);
    EXPECT_EQ(t->extreme_points[GENERATOR_SIGMA_ABS_MAX], 0);
    // N in compression and M_y: the bottom governs, max |sigma| = 0.5 + 3 there.
    Calc_DWQB_Section_Stresses(-100, 0, 0, 0, 1000, 0, 0, 0);
    EXPECT_EQ(t->extreme_points[GENERATOR_SIGMA_ABS_MAX], 1);
    EXPECT_NEAR(t->extremes[GENERATOR_SIGMA_ABS_MAX], 3.5, 1e-12);
    // Type 0: every stress 0.
    Get_Generator_Tables()->force_type = 0;
    Calc_DWQB_Section_Stresses(-100, 5, 5, 5, 1000, 5, 5, 5);
    EXPECT_EQ(t->extremes[GENERATOR_SIGMA_V_MAX], 0.0);
}

TEST(GeneratorStressPoints, ForceTransformations) {
    // Forces N, V_y, V_z, M_t, M_y, M_z, M_t,w, M_w; angle 30 degrees: cos = 0.8660, sin = 0.5.
    const double c = std::sqrt(3.0) / 2, s = 0.5;
    const struct {
        int type;
        double expected[GENERATOR_FORCES];
    } cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {1, {1, 2, -4, -5, 3, 4, 7, 8}},
        {2, {1, 2 * c - 4 * s, -4 * c - 2 * s, -5, 3 * c + 4 * s, 4 * c - 3 * s, 7, 8}},
        {3, {1, 2, -4, -5, 3, 4, 7, 8}},
        {4, {1, 2, -4, -5, 3, 4, 7, 8}},
        {5, {1, 0, std::sqrt(20.0), 5, 3, 4, 7, 8}},
        {6, {1, 0, std::sqrt(20.0), 5, 3 * c + 4 * s, 4 * c - 3 * s, 7, 8}},
        {7, {1, 0, std::sqrt(20.0), 5, 5, 0, 7, 8}},
        {8, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& k : cases) {
        double f[GENERATOR_FORCES] = {1, 2, -4, -5, 3, 4, 7, 8};
        EXPECT_EQ(Transform_Section_Internal_Forces(f, kPi / 6, k.type), 1);
        for (int i = 0; i < GENERATOR_FORCES; ++i) EXPECT_NEAR(f[i], k.expected[i], 1e-12) << k.type << " " << i;
    }
}

TEST(GeneratorStressPoints, PlateRows) {
    double g[GENERATOR_GIVEN_VALUES];
    Rectangle(20, 10, g);
    StoreBar(g, SHAPE_RECTANGLE, 1);
    GeneratorTables* t = Get_Generator_Tables();
    // Points 0 and 1 carry 3 and -3 kN/cm² under M_y = 1000 (30 and -30 N/mm²).
    t->row_count = 3;
    t->rows[0] = {GENERATOR_PLATE_INTERNAL, 0.4, 0, 1, 0.0, 0.0};
    t->rows[1] = {GENERATOR_PLATE_FREE_START, 12.5, 0, 1, 0.25, 0.5};
    t->rows[2] = {GENERATOR_PLATE_NONE, 7, 0, 1, 0, 0};
    Calc_DWQB_Section_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
    double ct = -1, s0 = -1, s1 = -1;
    EXPECT_EQ(Get_DWQB_Section_Line_Stresses(0, &ct, &s0, &s1), GENERATOR_PLATE_INTERNAL);
    EXPECT_EQ(ct, 1.0);  // 0.4 reported as 1
    EXPECT_NEAR(s0, 30, 1e-12);
    EXPECT_NEAR(s1, -30, 1e-12);
    // Fractions: start 30 (1 - 0.25) - 30 * 0.25 = 15, end -30 (1 - 0.5) + 30 * 0.5 = 0.
    EXPECT_EQ(Get_DWQB_Section_Line_Stresses(1, &ct, &s0, &s1), GENERATOR_PLATE_FREE_START);
    EXPECT_EQ(ct, 12.5);
    EXPECT_NEAR(s0, 15, 1e-12);
    EXPECT_NEAR(s1, 0, 1e-12);
    EXPECT_EQ(Get_DWQB_Section_Line_Stresses(1, nullptr, nullptr, nullptr), GENERATOR_PLATE_FREE_START);
    for (int row : {2, 3, -1}) {
        ct = s0 = s1 = -1;
        EXPECT_EQ(Get_DWQB_Section_Line_Stresses(row, &ct, &s0, &s1), GENERATOR_PLATE_NONE) << row;
        EXPECT_EQ(ct, 0.0);
        EXPECT_EQ(s0, 0.0);
        EXPECT_EQ(s1, 0.0);
    }
}

TEST(GeneratorStressPoints, ForcesBetweenReferenceSystems) {
    // Centroid S (1, 2), shear centre M (3, -1), reference point P (0, 0), omega 0.5:
    // M_x = 1 + 5 * 3 + 2 * 1 = 18; M_w = 6 + 20 * 3 - (-4) * 1 + 10 * 0.5 = 75;
    // M_z = -4 + 10 * (-1) = -14; M_y = 20 - 10 * (-2) = 40; M_t passes unchanged.
    double N = 10, Vy = 2, Vz = 5, Mt = 7, My = 20, Mz = -4, Mx = 1, Mw = 6;
    Transform_Forces_To_Reference(1, 2, 3, -1, 0.5, 0.0, 0, 0, &N, &Vy, &Vz, &Mt, &My, &Mz, &Mx, &Mw);
    EXPECT_NEAR(Mx, 18, 1e-12);
    EXPECT_NEAR(Mw, 75, 1e-12);
    EXPECT_NEAR(Mz, -14, 1e-12);
    EXPECT_NEAR(My, 40, 1e-12);
    EXPECT_EQ(Mt, 7);
    EXPECT_EQ(N, 10);
    // With a turn, the way back gives the forces again.
    double f[8] = {10, 2, 5, 7, 20, -4, 1, 6};
    double r[8] = {10, 2, 5, 7, 20, -4, 1, 6};
    Transform_Forces_To_Reference(1, 2, 3, -1, 0.5, 0.3, 4, -2, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7]);
    EXPECT_GT(std::fabs(r[1] - f[1]), 0.1);
    Transform_Forces_From_Reference(1, 2, 3, -1, 0.5, 0.3, 4, -2, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7]);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(r[i], f[i], 1e-12) << i;
}

}  // namespace
