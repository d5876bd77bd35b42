// Line value tables: the forces of the unit shear flows sum to one for V_y and V_z, the
// warping forces to a unit moment about the shear centre, the torsion shares to one; curved
// lines split into sub-lines; the table block is reused or replaced.  Also the hook table.
#include "section_engine/dwqb_hooks.h"
#include "section_engine/dwqb_line_tables.h"
#include "section_engine/dwqb_section_fixtures.h"

#include <gtest/gtest.h>

using namespace dwqb_test;

TEST(DwqbLineTables, UnitForcesSumToOne) {
    const Section sections[] = {ISection(20, 40, 1, 0.5), Channel(20, 40, 1, 0.5), Box(20, 40, 1, 0.5), Angle(10, 6, 0.4),
                                TSection(12, 1, 20, 0.6), ISection(30, 28.1, 1.9, 1.1, 2.7), Tube(10, 0.5, 2)};
    for (const Section& s : sections) {
        ASSERT_EQ(Analyse(s, 1), DWQB_STATUS_OK) << s.name;
        // The shear flows themselves carry the unit forces before any correction: exactly on
        // straight lines, within the quintic interpolation of the static moments on arcs.
        const DWQBResultNode* root = Get_DWQB_Result_Buffer()->root;
        EXPECT_NEAR(DWQB_Value(root, DWQB_V_FY_VY), 1.0, 1e-3) << s.name;
        EXPECT_NEAR(DWQB_Value(root, DWQB_V_FZ_VZ), 1.0, 1e-3) << s.name;
        DWQBLineValueTable* t = nullptr;
        ASSERT_EQ(Fill_DWQB_Line_Value_Table(&t, 0), 1) << s.name;
        EXPECT_EQ(t->count, static_cast<int>(s.lines.size())) << s.name;
        EXPECT_NEAR(t->totals[DWQB_TOTAL_FY_VY], 1.0, 1e-12) << s.name;
        EXPECT_NEAR(t->totals[DWQB_TOTAL_FY_VZ], 0.0, 1e-12) << s.name;
        EXPECT_NEAR(t->totals[DWQB_TOTAL_FZ_VY], 0.0, 1e-12) << s.name;
        EXPECT_NEAR(t->totals[DWQB_TOTAL_FZ_VZ], 1.0, 1e-12) << s.name;
        // The forces act through the shear centre (the reference point); the table places
        // them at the centroids of the line regions, off the centre lines by parts of t.
        EXPECT_NEAR(t->totals[DWQB_TOTAL_M_VY], 0.0, 1e-2) << s.name;
        EXPECT_NEAR(t->totals[DWQB_TOTAL_M_VZ], 0.0, 1e-2) << s.name;
        // St Venant torsion: open shares and circulations together carry a unit torque.
        EXPECT_NEAR(t->totals[DWQB_TOTAL_TORSION], 1.0, 2e-2) << s.name;
        EXPECT_EQ(Sort_DWQB_Line_Value_Table(t), t->count);
        for (int i = 1; i < t->count; ++i) EXPECT_LT(t->items[i - 1].line_id, t->items[i].line_id) << s.name;
        Free_DWQB_Line_Value_Table(t);
    }
    // Warping forces of an I: the flanges carry -+1/h and make a unit moment.
    ASSERT_EQ(Analyse(ISection(20, 40, 1, 0.5), 1), DWQB_STATUS_OK);
    DWQBLineValueTable* t = nullptr;
    ASSERT_EQ(Fill_DWQB_Line_Value_Table(&t, 0), 1);
    Sort_DWQB_Line_Value_Table(t);
    EXPECT_NEAR(t->items[0].F_y_3 + t->items[1].F_y_3, -1.0 / 40, 1e-9);
    EXPECT_NEAR(t->items[2].F_y_3 + t->items[3].F_y_3, 1.0 / 40, 1e-9);
    EXPECT_NEAR(t->totals[DWQB_TOTAL_M_MW], 1.0, 1e-3);
    EXPECT_NEAR(t->items[4].Mt_share, 40 * 0.125 / 3 / 15, 1e-12);  // web L t^3 / 3 over I_t
    Free_DWQB_Line_Value_Table(t);
}

TEST(DwqbLineTables, SublinesReuseAndSort) {
    // A tube of two half circles: each line is split into 8 pieces of 22.5 degrees, whose
    // areas add up to the line's.
    ASSERT_EQ(Analyse(Tube(10, 0.5, 2), 1), DWQB_STATUS_OK);
    DWQBLineValueTable* t = nullptr;
    ASSERT_EQ(Fill_DWQB_Line_Value_Table(&t, 5), 1);
    ASSERT_EQ(t->capacity, 5);
    ASSERT_EQ(t->count, 2);
    const DWQBLineValueEntry& e = t->items[0];
    ASSERT_NE(e.sublines, nullptr);
    EXPECT_EQ(e.sublines->count, 8);
    double area = 0;
    for (int i = 0; i < 8; ++i) area += e.sublines->items[i].A;
    EXPECT_NEAR(area, e.A, 1e-12);
    // A piece's centroid lies at R sin(b) / b from the centre, b its half angle.
    EXPECT_NEAR(std::hypot(e.sublines->items[3].y_c, e.sublines->items[3].z_c), 10 * std::sin(kPi / 16) / (kPi / 16), 1e-9);

    // The block of 5 is reused for the 5 lines of an I, replaced by one of 7 for 7 lines.
    DWQBLineValueTable* first = t;
    ASSERT_EQ(Analyse(ISection(20, 40, 1, 0.5), 1), DWQB_STATUS_OK);
    ASSERT_EQ(Fill_DWQB_Line_Value_Table(&t, 0), 1);
    EXPECT_EQ(t, first);
    EXPECT_EQ(t->items[0].sublines, nullptr);
    Section seven = ISection(20, 40, 1, 0.5);
    seven.nodes.push_back({7, 12, 20});
    seven.nodes.push_back({8, 12, -20});
    seven.lines.push_back({6, 3, 7, 1});
    seven.lines.push_back({7, 6, 8, 1});
    ASSERT_EQ(Analyse(seven, 1), DWQB_STATUS_OK);
    ASSERT_EQ(Fill_DWQB_Line_Value_Table(&t, 0), 1);
    EXPECT_EQ(t->capacity, 7);
    EXPECT_EQ(t->count, 7);
    Free_DWQB_Line_Value_Table(t);

    // One entry: sorting changes nothing; a null table counts 0.
    ASSERT_EQ(Analyse(Section{"plate", {{1, 0, 0}, {2, 0, 5}}, {{9, 1, 2, 0.5}}}, 1), DWQB_STATUS_OK);
    t = nullptr;
    ASSERT_EQ(Fill_DWQB_Line_Value_Table(&t, 0), 1);
    EXPECT_EQ(Sort_DWQB_Line_Value_Table(t), 1);
    EXPECT_EQ(t->items[0].line_id, 9);
    EXPECT_NEAR(t->items[0].A_per_L, 0.5, 1e-12);
    Free_DWQB_Line_Value_Table(t);
    EXPECT_EQ(Sort_DWQB_Line_Value_Table(nullptr), 0);
    Free_DWQB_Line_Value_Table(nullptr);
    DWQBLineValueEntry entry;
    EXPECT_EQ(Clear_DWQB_Line_Value_Entry(nullptr, &entry), 0);
    EXPECT_EQ(Clear_DWQB_Line_Value_Entry(Find_DWQB_Line(9), &entry), 1);
    EXPECT_EQ(entry.line_id, 9);
}

namespace {

int creates = 0, releases = 0;
intptr_t next_handle = 0;

intptr_t Create(const double*, intptr_t) {
    ++creates;
    return next_handle;
}
void Release(intptr_t, intptr_t) {
    ++releases;
}
int Evaluate(intptr_t handle, void*, void*, void*, void*, void*, intptr_t user) {
    return static_cast<int>(handle + user);
}

}  // namespace

TEST(DwqbHooks, HandlesPerValue) {
    Reset_DWQB_Model();
    Install_DWQB_Hook_Table(nullptr);
    Get_DWQB_Model()->DWQBOutlineMode = 1;
    double v = 1.0;
    // Without a table: no handle, no evaluation.
    EXPECT_EQ(Get_DWQB_Hook_Handle(&v), 0);
    EXPECT_EQ(Call_DWQB_Hook_Evaluate(7, nullptr, nullptr, nullptr, nullptr, nullptr), 0);

    DWQBHookTable table{Create, Evaluate, Release, 100};
    EXPECT_EQ(Install_DWQB_Hook_Table(&table), nullptr);
    EXPECT_EQ(Get_DWQB_Hook_Table(), &table);
    creates = releases = 0;
    next_handle = 5;
    v = 2.0;
    EXPECT_EQ(Get_DWQB_Hook_Handle(&v), 5);
    double w = 2.0 + 1e-9;  // the same value
    EXPECT_EQ(Get_DWQB_Hook_Handle(&w), 5);
    EXPECT_EQ(creates, 1);
    EXPECT_EQ(Get_DWQB_Current_Hook_Handle(), 5);
    EXPECT_EQ(Call_DWQB_Hook_Evaluate(5, nullptr, nullptr, nullptr, nullptr, nullptr), 105);
    // A new value releases the old handle; a failed create is not repeated for it.
    next_handle = 0;
    v = 3.0;
    EXPECT_EQ(Get_DWQB_Hook_Handle(&v), 0);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(Get_DWQB_Hook_Handle(&v), 0);
    EXPECT_EQ(creates, 2);
    EXPECT_EQ(Get_DWQB_Current_Hook_Handle(), 0);
    // A reset clears the failure; outside outline mode there is no handle.
    next_handle = 9;
    Reset_DWQB_Model();
    EXPECT_EQ(Get_DWQB_Hook_Handle(&v), 9);
    EXPECT_EQ(creates, 3);
    Reset_DWQB_Model();
    EXPECT_EQ(releases, 2);
    Get_DWQB_Model()->DWQBOutlineMode = 0;
    EXPECT_EQ(Get_DWQB_Hook_Handle(&v), 0);
    EXPECT_EQ(Get_DWQB_Hook_Handle(nullptr), 0);
    Install_DWQB_Hook_Table(nullptr);
}
