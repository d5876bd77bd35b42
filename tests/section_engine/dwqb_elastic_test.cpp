// Elastic section values, the regularisation of the moment matrix, plastic axes and the
// closed-cell solvers of the thin-walled engine.
#include "section_engine/dwqb_cells.h"
#include "section_engine/dwqb_elastic.h"
#include "section_engine/dwqb_plastic.h"
#include "section_engine/dwqb_section_fixtures.h"

#include <gtest/gtest.h>

using namespace dwqb_test;

TEST(DwqbElastic, RegularizeMomentMatrix) {
    struct Case {
        double aa, bb, ab;
        int kept;
        double d, aa_out, bb_out;
    } cases[] = {
        {2, 3, 0, 1, 1.0 / 6, 2, 3},      // regular: d = 1 / (p q)
        {1, 0, 0, 0, 1e6, 1, 1e-6},       // zero principal value lifted to 1e-6 of the other
        {0, 4, 0, 0, 1.0 / 16e-6, 4e-6, 4},
        {-2, 3, 0, 1, -6, -2, 3},         // indefinite: d = p q itself
    };
    for (const Case& c : cases) {
        double aa = c.aa, bb = c.bb, ab = c.ab, d = 0;
        EXPECT_EQ(Regularize_Moment_Matrix(&aa, &bb, &ab, &d), c.kept) << c.aa << "," << c.bb;
        EXPECT_NEAR(d, c.d, 1e-9 * std::fabs(c.d)) << c.aa << "," << c.bb;
        EXPECT_NEAR(aa, c.aa_out, 1e-12) << c.aa << "," << c.bb;
        EXPECT_NEAR(bb, c.bb_out, 1e-12) << c.aa << "," << c.bb;
    }
    // A singular matrix with a product term keeps its principal directions.
    double aa = 1, bb = 1, ab = 1, d = 0;
    EXPECT_EQ(Regularize_Moment_Matrix(&aa, &bb, &ab, &d), 0);
    EXPECT_NEAR(aa + bb, 2 + 1e-6 * 2, 1e-12);  // trace p + q with q = 1e-6 p
    EXPECT_NEAR(aa * bb - ab * ab, 2 * 2e-6, 1e-12);
}

TEST(DwqbElastic, RectangleMomentsAndPartPrincipalValues) {
    // The rectangle 10 x 2 around the chord (0,0) -> (10,0): int z^2 = 10 * 8 / 12, int y^2 =
    // 2 * 1000 / 3, int yz = 0; twelve times each.
    double Z, Y, YZ;
    Calc_Line_Rectangle_Moments(0, 10, 0, 0, 2, &Z, &Y, &YZ);
    EXPECT_NEAR(Z / 12, 10 * 8 / 12.0, 1e-12);
    EXPECT_NEAR(Y / 12, 2 * 1000 / 3.0, 1e-9);
    EXPECT_NEAR(YZ / 12, 0.0, 1e-12);
    Calc_Line_Rectangle_Moments(1, 1, 1, 1, 2, &Z, &Y, &YZ);
    EXPECT_EQ(Z, 0.0);

    // Part principal record from centre-line integrals: a thin line from
    // (0,0) to (4,3), t = 1: A = 5, centroid (2, 1.5), I_y = 5 * 9 / 12, I_z = 5 * 16 / 12,
    // I_yz = 5 * 12 / 12; eta runs along the line (I_1 = 0) at atan(3/4), within pi/4.
    double v[DWQB_LEAF_VALUES] = {0};
    DWQB_Value(v, DWQB_V_CL_A) = 5;
    DWQB_Value(v, DWQB_V_CL_INT_Y) = 10;
    DWQB_Value(v, DWQB_V_CL_INT_Z) = 7.5;
    DWQB_Value(v, DWQB_V_CL_INT_YY) = 5 * (16 / 3.0);
    DWQB_Value(v, DWQB_V_CL_INT_YZ) = 5 * (12 / 3.0);
    DWQB_Value(v, DWQB_V_CL_INT_ZZ) = 5 * (9 / 3.0);
    DWQBSectionValues r;
    Calc_Part_Principal_Values(v, &r);
    EXPECT_NEAR(r.y_s, 2, 1e-12);
    EXPECT_NEAR(r.z_s, 1.5, 1e-12);
    EXPECT_NEAR(r.I_y, 5 * 9 / 12.0, 1e-12);
    EXPECT_NEAR(r.I_yz, 5 * 12 / 12.0, 1e-12);
    EXPECT_NEAR(r.alpha, std::atan2(3, 4), 1e-12);
    EXPECT_NEAR(r.I_1, 0.0, 1e-12);
    EXPECT_NEAR(r.I_2, 5 * 25 / 12.0, 1e-12);
}

TEST(DwqbElastic, SinglePlateAndOwnMoments) {
    // A horizontal plate b x t: thin-walled I_y = 0 (status 5, the analysis goes on),
    // I_z = t b^3 / 12; with the lines' own moments I_y = b t^3 / 12 and the moduli from the
    // rectangle corners.
    const double b = 12, t = 0.5;
    const Section plate{"plate", {{1, -b / 2, 0}, {2, b / 2, 0}}, {{1, 1, 2, t}}};
    ASSERT_EQ(Analyse(plate, 0), DWQB_STATUS_OK);
    const DWQBResults& r = Get_DWQB_Model()->results;
    EXPECT_EQ(Get_DWQB_Model()->DWQBStatus, DWQB_STATUS_SINGULAR);
    EXPECT_NEAR(r.I_y, 0.0, 1e-12);
    EXPECT_NEAR(r.I_z, t * b * b * b / 12, 1e-9);
    EXPECT_EQ(r.W_1_top, 0.0);  // no fibre away from the centroid
    EXPECT_NEAR(r.W_2_top, t * b * b * b / 12 / (b / 2), 1e-9);
    EXPECT_NEAR(r.W_2_bottom, -t * b * b * b / 12 / (b / 2), 1e-9);
    ASSERT_EQ(Analyse(plate, 0, DWQB_OPTION_LINE_OWN_MOMENTS), DWQB_STATUS_OK);
    EXPECT_EQ(Get_DWQB_Model()->DWQBStatus, DWQB_STATUS_OK);
    EXPECT_NEAR(r.I_y, b * t * t * t / 12, 1e-12);
    EXPECT_NEAR(r.W_1_top, b * t * t / 6, 1e-12);
    EXPECT_NEAR(r.W_1_bottom, -b * t * t / 6, 1e-12);
}

TEST(DwqbPlastic, AreaHalvingSearch) {
    // Nodes all on y = 0: the bracket is empty and the start value stays.
    const Section plate{"plate", {{1, 0, -5}, {2, 0, 5}}, {{1, 1, 2, 0.2}}};
    ASSERT_EQ(Analyse(plate, 0), DWQB_STATUS_OK);
    Calc_Plastic_Axes(2.0, 0.3, 1.0);
    const DWQBResults& r = Get_DWQB_Model()->results;
    EXPECT_EQ(r.y_pl, 0.3);
    EXPECT_NEAR(r.z_pl, 0.0, 1e-4 * 10);
    EXPECT_NEAR(r.W_pl_y, 0.2 * 100 / 4, 1e-3);
    // Without lines both moduli are 0.
    Reset_DWQB_Model();
    Calc_Plastic_Axes(0.0, 0.0, 0.0);
    EXPECT_EQ(Get_DWQB_Model()->results.W_pl_y, 0.0);
    EXPECT_EQ(Get_DWQB_Model()->results.W_pl_z, 0.0);
}

TEST(DwqbCells, EliminationSolver) {
    // [[4, -1], [-1, 3]] x = b for three right-hand sides.
    double F[4] = {4, -1, -1, 3};
    double b1[2] = {3, 2}, b2[2] = {4, -1}, b3[2] = {0, 11};
    Solve_Cell_System(F, b1, b2, b3, 2, 3);
    EXPECT_NEAR(b1[0], 1, 1e-12);
    EXPECT_NEAR(b1[1], 1, 1e-12);
    EXPECT_NEAR(b2[0], 1, 1e-12);
    EXPECT_NEAR(b2[1], 0, 1e-12);
    EXPECT_NEAR(b3[0], 1, 1e-12);
    EXPECT_NEAR(b3[1], 4, 1e-12);
    // A zero diagonal removes its unknown.
    double G[4] = {0, 0, 0, 2}, c[2] = {5, 4};
    Solve_Cell_System_1(G, c, 2);
    EXPECT_EQ(c[0], 0.0);
    EXPECT_EQ(c[1], 2.0);
}

TEST(DwqbCells, BufferGrowsByElevenCells) {
    // The buffer keeps its capacity between analyses; a cell that does not fit grows it to the
    // new count plus ten in reserve (the first cell of an empty buffer: 11, the twelfth: 22).
    Clear_DWQB_Cell_Buffer();
    DWQBCellBuffer* cells = Get_DWQB_Cell_Buffer();
    DWQBLine dummy{};
    int grown = 0;
    for (int i = 0; i < 250; ++i) {
        const int before = cells->capacity;
        ASSERT_EQ(REALLOC_DWQB_CELLS_BUFFER(&dummy, 0x10 + i, nullptr), 1);
        if (i + 1 > before) {
            EXPECT_EQ(cells->capacity, i + 11) << i;
            ++grown;
        } else {
            EXPECT_EQ(cells->capacity, before) << i;
        }
    }
    EXPECT_GT(grown, 0);
    EXPECT_EQ(cells->count, 250);
    EXPECT_EQ(cells->entries[22].side_flags, 0x10u + 22);
    EXPECT_EQ(cells->doubles, 250 * 250 + 3 * 250);
    Clear_DWQB_Cell_System();
    EXPECT_EQ(cells->b3[249], 0.0);
    Clear_DWQB_Cell_Buffer();
    EXPECT_EQ(cells->count, 0);
}
