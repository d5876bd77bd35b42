// Partial internal forces of section lines: the forces, shear stress and utilisation of one line
// from its unit partial forces worked by hand, the leaves of split lines, the residuals and the
// reuse of a result block, and the lines of a welded I analysed by the engine (the web takes
// V_z, the flanges V_y; every residual vanishes).
#include "section_checks/tsg_line_forces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "section_checks_fixture.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

// A table over the given entries (reference point (y0, z0)).
DWQBLineValueTable Table(std::vector<DWQBLineValueEntry>& entries, double y0 = 0, double z0 = 0) {
    DWQBLineValueTable t{};
    t.items = entries.data();
    t.count = t.capacity = static_cast<int>(entries.size());
    t.cells = 2;
    t.y_ref = y0, t.z_ref = z0;
    return t;
}

DWQBLineValueEntry Entry(int id, double y, double z) {
    DWQBLineValueEntry e{};
    e.line_id = id;
    e.y_c = y, e.z_c = z;
    return e;
}

TEST(TSGLineForces, OneLineFromItsUnitForces) {
    // k_yy 0.5, k_yz 0.1, k_zy 0.2, k_zz 0.25, k_ys 0.01, k_zs 0.02, t_p 0.3, k_yp 0.004,
    // k_zp 0.005, s_y 1/20, s_z 1/25, s_t 0.4 under V_y 40, V_z 100, M_xp 50, M_xs 200:
    // V_y,i = 20 + 10 + 0.2 + 2 = 32.2, V_z,i = 8 + 25 + 0.25 + 4 = 37.25, T = 15,
    // tau_T = 0.5 * 0.4 * 15 = 3, tau = sqrt(1.61² + 1.49² + 3²) + 3 = 3.716087 + 3.
    DWQBLineValueEntry e = Entry(7, 1, 2);
    e.direction = 0.5;
    e.F_y_Vy = 0.5, e.F_y_Vz = 0.1, e.F_z_Vy = 0.2, e.F_z_Vz = 0.25, e.F_y_3 = 0.01, e.F_z_3 = 0.02;
    e.Mt_share = 0.3, e.cell_force_y = 0.004, e.cell_force_z = 0.005;
    e.inv_A1 = 1.0 / 20, e.inv_A2 = 1.0 / 25, e.torsion_factor = 0.4;
    const SectionInternalForces f{999, 40, 100, 50, 999, 999, 200, 999};
    const double tau = std::sqrt(1.61 * 1.61 + 1.49 * 1.49 + 9.0) + 3;
    struct Case {
        double f_y, U;
    } cases[] = {{23.5, tau * kSqrt3 / 23.5}, {0.0, 0.0}};
    for (const Case& c : cases) {
        TSGLineForces out;
        ASSERT_EQ(Calc_TSG_Line_Stress(&f, &e, c.f_y, &out), 1);
        EXPECT_EQ(out.line_id, 7);
        EXPECT_EQ(out.y, 1);
        EXPECT_EQ(out.z, 2);
        EXPECT_EQ(out.value, 0.5);
        EXPECT_NEAR(out.V_y, 32.2, 1e-12);
        EXPECT_NEAR(out.V_z, 37.25, 1e-12);
        EXPECT_NEAR(out.T, 15, 1e-12);
        EXPECT_NEAR(out.tau, tau, 1e-12) << "forces and stresses with f_y = " << c.f_y;
        EXPECT_NEAR(out.U_tau, c.U, 1e-12);
    }
    // Pure primary torsion on a line with t_p = 1: both torsion terms add, tau = s_t |M_xp|.
    DWQBLineValueEntry torsion = Entry(1, 0, 0);
    torsion.Mt_share = 1, torsion.torsion_factor = 0.4;
    const SectionInternalForces t{0, 0, 0, -10, 0, 0, 0, 0};
    TSGLineForces out;
    ASSERT_EQ(Calc_TSG_Line_Stress(&t, &torsion, 23.5, &out), 1);
    EXPECT_NEAR(out.tau, 4.0, 1e-12);
    EXPECT_EQ(Calc_TSG_Line_Stress(nullptr, &torsion, 23.5, &out), 0);
    EXPECT_EQ(Calc_TSG_Line_Stress(&t, &torsion, 23.5, nullptr), 0);
}

TEST(TSGLineForces, LeavesOfSplitLines) {
    // Line 1 unsplit; line 2 with a list of one item (one leaf, the line itself); line 3 split
    // into a, b, c where b is split again into two: leaves 1 + 1 + 4 = 6.
    std::vector<DWQBLineValueEntry> inner = {Entry(31, 0, 0), Entry(32, 0, 0)};
    DWQBLineValueList inner_list{inner.data(), 2, 2};
    std::vector<DWQBLineValueEntry> parts = {Entry(30, 0, 0), Entry(33, 0, 0), Entry(34, 0, 0)};
    parts[1].sublines = &inner_list;
    DWQBLineValueList parts_list{parts.data(), 3, 3};
    std::vector<DWQBLineValueEntry> single = {Entry(29, 0, 0)};
    DWQBLineValueList single_list{single.data(), 1, 1};
    std::vector<DWQBLineValueEntry> lines = {Entry(1, 0, 0), Entry(2, 0, 0), Entry(3, 0, 0)};
    lines[1].sublines = &single_list;
    lines[2].sublines = &parts_list;
    const DWQBLineValueTable t = Table(lines);

    EXPECT_EQ(Count_TSG_Line_Leaves(nullptr), 1);
    EXPECT_EQ(Count_TSG_Line_Leaves(&single_list), 1);
    EXPECT_EQ(Count_TSG_Line_Leaves(&parts_list), 4);
    EXPECT_EQ(Count_TSG_Lines(&t, 0), 3);
    EXPECT_EQ(Count_TSG_Lines(&t, 1), 6);
    struct Case {
        int index, id, line, sub;
    } cases[] = {{0, 1, 0, -1}, {1, 2, 1, -1}, {2, 30, 2, 0}, {3, 31, 2, 1}, {4, 32, 2, 2}, {5, 34, 2, 3}};
    for (const Case& c : cases) {
        int line = -9, sub = -9;
        const DWQBLineValueEntry* e = Get_TSG_Line(&t, c.index, 1, &line, &sub);
        ASSERT_NE(e, nullptr) << c.index;
        EXPECT_EQ(e->line_id, c.id) << c.index;
        EXPECT_EQ(line, c.line) << c.index;
        EXPECT_EQ(sub, c.sub) << c.index;
    }
    EXPECT_EQ(Get_TSG_Line(&t, 6, 1, nullptr, nullptr), nullptr);
    int sub = 0;
    EXPECT_EQ(Get_TSG_Line(&t, 2, 0, nullptr, &sub)->line_id, 3);
    EXPECT_EQ(sub, -1);
    EXPECT_EQ(Get_TSG_Line(&t, 3, 0, nullptr, nullptr), nullptr);
}

TEST(TSGLineForces, ResidualsAndTheReuseOfAResult) {
    // Two flange-like lines at z = -10 and +10 (reference point (0, 0)) take half of V_y each
    // and -+0.05 per unit M_xs (the flange force pair of warping torsion).  V_y 40, M_xs 100:
    // V_y,1 = 20 + 5 = 25, V_y,2 = 20 - 5 = 15, R_y = 0; the torsion sum -V_y,i z_i is
    // 250 - 150 = 100 = M_xs, R_x = 0.  With 1/300 more per unit M_xs on line 1 it
    // takes 1/3 kN more: R_y = 1/3 and R_x = 1/3 * 10.
    std::vector<DWQBLineValueEntry> lines = {Entry(1, 0, -10), Entry(2, 0, 10)};
    lines[0].F_y_Vy = 0.5, lines[0].F_y_3 = 0.05;
    lines[1].F_y_Vy = 0.5, lines[1].F_y_3 = -0.05;
    const DWQBLineValueTable t = Table(lines);
    const SectionInternalForces f{0, 40, 0, 0, 0, 0, 100, 0};
    TSGResult* r = nullptr;
    ASSERT_EQ(Calc_TSG_Line_Forces(&f, &t, 23.5, &r, 0, 0), 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 2);
    EXPECT_EQ(r->word, 2);
    EXPECT_NEAR(r->items[0].V_y, 25, 1e-12);
    EXPECT_NEAR(r->items[1].V_y, 15, 1e-12);
    EXPECT_NEAR(r->R_y, 0, 1e-12);
    EXPECT_NEAR(r->R_z, 0, 1e-12);
    EXPECT_NEAR(r->R_x, 0, 1e-12);
    EXPECT_NEAR(r->U_tau_max, 0, 1e-12);  // s_y 0: no stress
    lines[0].F_y_3 = 0.05 + 1.0 / 300;
    ASSERT_EQ(Calc_TSG_Line_Forces(&f, &t, 23.5, &r, 0, 0), 1);
    EXPECT_NEAR(r->R_y, 100.0 / 300, 1e-12);
    EXPECT_NEAR(r->R_x, 10.0 / 3, 1e-12);

    // Enough capacity: the same block; a larger request: a new block.
    TSGResult* first = r;
    ASSERT_EQ(Calc_TSG_Line_Forces(&f, &t, 23.5, &r, 2, 0), 1);
    EXPECT_EQ(r, first);
    ASSERT_EQ(Calc_TSG_Line_Forces(&f, &t, 23.5, &r, 50, 0), 1);
    EXPECT_EQ(r->capacity, 50);
    EXPECT_EQ(r->count, 2);

    // No lines: the residuals are the negated section forces.
    DWQBLineValueTable empty = Table(lines);
    empty.count = 0;
    const SectionInternalForces g{0, 3, 4, 5, 0, 0, 6, 0};
    ASSERT_EQ(Calc_TSG_Line_Forces(&g, &empty, 23.5, &r, 0, 1), 1);
    EXPECT_EQ(r->count, 0);
    EXPECT_EQ(r->R_y, -3);
    EXPECT_EQ(r->R_z, -4);
    EXPECT_EQ(r->R_x, -11);
    EXPECT_EQ(r->U_tau_max, 0);

    // A null table keeps the block.
    TSGResult* kept = r;
    EXPECT_EQ(Calc_TSG_Line_Forces(&g, nullptr, 23.5, &r, 0, 0), 0);
    EXPECT_EQ(r, kept);
    EXPECT_EQ(Calc_TSG_Line_Forces(&g, &t, 23.5, nullptr, 0, 0), 0);
    Free_TSG_Result(r);
    Free_TSG_Result(nullptr);
}

TEST(TSGLineForces, ScaledForces) {
    SectionInternalForces f{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(Scale_Section_Forces(&f, 2.0), &f);
    EXPECT_EQ(f.N, 2);
    EXPECT_EQ(f.M_w, 16);
    EXPECT_EQ(Scale_Section_Forces(nullptr, 2.0), nullptr);
}

using TSGSections = SectionChecksFixture;

TEST_F(TSGSections, WeldedIShareOfShearAndTorsion) {
    // Flanges 20 x 2, web 46 x 1: the outline regions of the five lines tile the section, 126 cm²
    // in all.  V_y: the four horizontal flange halves a quarter each by symmetry, the vertical web
    // nothing.  V_z: the web all of it, tau = V_z over the web's region, U = sqrt(3) tau / 23.5.
    // Every residual vanishes.
    ASSERT_EQ(Analyse_Welded_I(20, 2, 46, 1), 0);
    DWQBLineValueTable* table = nullptr;
    ASSERT_EQ(Fill_DWQB_Line_Value_Table(&table, 0), 1);
    Sort_DWQB_Line_Value_Table(table);
    double area = 0;
    for (int i = 0; i < table->count; ++i) area += table->items[i].A;
    EXPECT_NEAR(area, 126, 1e-9);
    const double A_web = table->items[4].A;

    TSGResult* r = nullptr;
    const SectionInternalForces horizontal{0, 80, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(Calc_TSG_Line_Forces(&horizontal, table, 23.5, &r, 0, 1), 1);
    ASSERT_EQ(r->count, 5);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(r->items[i].V_y, 20, 1e-6) << i;
    EXPECT_NEAR(r->items[4].V_y, 0, 1e-9);
    EXPECT_NEAR(r->R_y, 0, 1e-9);

    const SectionInternalForces vertical{0, 0, 300, 0, 0, 0, 0, 0};
    ASSERT_EQ(Calc_TSG_Line_Forces(&vertical, table, 23.5, &r, 0, 1), 1);
    const TSGLineForces& web = r->items[4];
    EXPECT_EQ(web.line_id, 5);
    EXPECT_NEAR(web.V_z, 300, 1e-6);
    EXPECT_NEAR(web.tau, 300 / A_web, 1e-6);
    EXPECT_NEAR(web.U_tau, 300 / A_web * kSqrt3 / 23.5, 1e-6);
    EXPECT_NEAR(r->U_tau_max, web.U_tau, 1e-12);
    EXPECT_NEAR(r->R_y, 0, 1e-6);
    EXPECT_NEAR(r->R_z, 0, 1e-6);
    EXPECT_NEAR(r->R_x, 0, 1e-6);

    // Primary torsion: shared by the lines' torsion constants, the residual vanishes again.
    const SectionInternalForces t{0, 0, 0, 100, 0, 0, 0, 0};
    ASSERT_EQ(Calc_TSG_Line_Forces(&t, table, 23.5, &r, 0, 1), 1);
    EXPECT_NEAR(r->R_x, 0, 1e-6);
    Free_TSG_Result(r);
    Free_DWQB_Line_Value_Table(table);
}

}  // namespace
