// The static node/line model: building, queries, export arrays and reset.
#include "section_engine/dwqb_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class DwqbModel : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_DWQB_Model();
        m = Get_DWQB_Model();
    }
    DWQBModel* m = nullptr;
};

}  // namespace

TEST_F(DwqbModel, ResetClearsEverythingButTheOutlineMode) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Line_Thickness(1, 1, 99, 1.0);  // unknown end node: status 6
    std::strcpy(m->DWQBModelName, "HEB 200");
    m->tags[1] = 7;
    m->DWQBOptions = 0x1004;
    m->cell_count = 3;
    m->results.A = 12.5;
    m->DWQBOutlineMode = 1;
    EXPECT_EQ(m->DWQBStatus, DWQB_STATUS_UNKNOWN_NODE);

    Reset_DWQB_Model();
    EXPECT_STREQ(m->DWQBModelName, " ");
    EXPECT_EQ(m->tags[0], -1);
    EXPECT_EQ(m->tags[1], -1);
    EXPECT_EQ(m->tags[2], -1);
    EXPECT_EQ(m->DWQBOptions, 0u);
    EXPECT_EQ(m->cell_count, 0);
    EXPECT_EQ(m->results.A, 0.0);
    EXPECT_EQ(m->DWQBStatus, DWQB_STATUS_OK);
    EXPECT_EQ(m->node_head, nullptr);
    EXPECT_EQ(m->line_head, nullptr);
    EXPECT_EQ(Find_DWQB_Line(1), nullptr);
    EXPECT_EQ(m->DWQBOutlineMode, 1);
    m->DWQBOutlineMode = 0;
}

TEST_F(DwqbModel, RecordsAreRecycledAfterReset) {
    DWQBNode* n1 = Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1, 0);
    DWQBLine* l1 = Add_DWQB_Line_Thickness(10, 1, 2, 0.5);
    Reset_DWQB_Model();
    DWQBNode* again = Add_DWQB_Node(5, 3, 4);
    DWQBLine* line_again = Add_DWQB_Line_Thickness(11, 5, 5, 0.5);
    EXPECT_EQ(again, n1);
    EXPECT_EQ(line_again, l1);
    // A recycled record starts clean.
    EXPECT_EQ(again->id, 5);
    EXPECT_EQ(again->use_count, 2);  // a line from the node to itself counts twice
    EXPECT_EQ(line_again->leaf, nullptr);
    EXPECT_EQ(line_again->start, again);
    EXPECT_EQ(line_again->end, again);
}

TEST_F(DwqbModel, AddingLines) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 0, 10);
    Add_DWQB_Node(2, 3, 0);  // duplicate id: the last node with the id is taken
    const double values[DWQB_INPUT_VALUES] = {1.0, 2.0, 0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
    DWQBLine* l = Add_DWQB_Line(7, 1, 1, 2, values);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(m->DWQBStatus, DWQB_STATUS_OK);
    EXPECT_DOUBLE_EQ(l->t_m, 1.5);
    EXPECT_EQ(l->type, 1);
    EXPECT_EQ(l->end->y, 3.0);
    EXPECT_EQ(l->start->use_count, 1);
    EXPECT_EQ(m->node_head->next->use_count, 0);
    EXPECT_DOUBLE_EQ(l->geometry.length, 3.0);
    for (int k = 0; k < DWQB_LINE_VALUES; ++k) EXPECT_DOUBLE_EQ(l->line_values[k], 0.1 * (k + 1));
    for (const auto& s : l->outline) EXPECT_EQ(s.flags, DWQB_SEGMENT_EMPTY);

    // Null values: thickness 0 (the analysis rejects it later), geometry still computed.
    DWQBLine* thin = Add_DWQB_Line(8, 0, 1, 2, nullptr);
    EXPECT_EQ(thin->t_m, 0.0);
    EXPECT_DOUBLE_EQ(thin->geometry.length, 3.0);

    // Unknown node: the line stays with a null node, status 6, no geometry.
    DWQBLine* bad = Add_DWQB_Line_Thickness(9, 1, 42, 1.0);
    EXPECT_EQ(bad->end, nullptr);
    EXPECT_EQ(bad->start->use_count, 3);
    EXPECT_EQ(m->DWQBStatus, DWQB_STATUS_UNKNOWN_NODE);
    EXPECT_EQ(bad->geometry.length, 0.0);
    EXPECT_EQ(bad->geometry.tolerance, 0.001);
}

TEST_F(DwqbModel, LookupCacheAndQueries) {
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 4, 0);
    DWQBLine* a = Add_DWQB_Line_Thickness(1, 1, 2, 1.0);
    DWQBLine* b = Add_DWQB_Line_Thickness(2, 2, 1, 1.0);
    b->omega_a = -3.0;
    b->omega_e = 4.5;
    EXPECT_EQ(Find_DWQB_Line(2), b);
    EXPECT_EQ(m->cache_line, b);
    EXPECT_EQ(Find_DWQB_Line(3), nullptr);  // a miss keeps the cache
    EXPECT_EQ(m->cache_line, b);
    EXPECT_EQ(Get_DWQB_Line_Outline(1), a->outline);
    EXPECT_EQ(m->cache_line, a);
    EXPECT_EQ(Get_DWQB_Line_Outline(5), nullptr);

    double wa = 0, we = 0;
    EXPECT_EQ(Get_DWQB_Line_Warping(2, &wa, &we), 1);
    EXPECT_EQ(wa, -3.0);
    EXPECT_EQ(we, 4.5);
    EXPECT_EQ(Get_DWQB_Line_Warping(9, &wa, &we), 0);
}

TEST_F(DwqbModel, NodeAndLineListsRoundTrip) {
    int ids[4];
    double y[4], z[4];
    EXPECT_EQ(Get_DWQB_Nodes(ids, y, z, 4), 0);
    Add_DWQB_Node(11, 1.5, -2.0);
    Add_DWQB_Node(12, 3.0, 4.0);
    Add_DWQB_Node(13, 0.0, 4.0);
    EXPECT_EQ(Get_DWQB_Nodes(ids, y, z, 4), 3);
    EXPECT_EQ(ids[2], 13);
    EXPECT_EQ(y[0], 1.5);
    EXPECT_EQ(z[1], 4.0);
    EXPECT_EQ(Get_DWQB_Nodes(ids, y, z, 2), -1);
    EXPECT_EQ(Get_DWQB_Nodes(nullptr, y, z, 4), -1);

    const double values[DWQB_INPUT_VALUES] = {0.8, 1.2, 0.5, 0.01, 0.02, 0.3, 0.4, 0.5, 0.6};
    Add_DWQB_Line(5, 0, 11, 12, values);
    Add_DWQB_Line_Thickness(6, 12, 13, 2.0);
    int lids[3], types[3], starts[3], ends[3];
    double lvalues[3 * DWQB_INPUT_VALUES];
    ASSERT_EQ(Get_DWQB_Lines(lids, types, starts, ends, lvalues, 3), 2);
    EXPECT_EQ(lids[0], 5);
    EXPECT_EQ(starts[0], 11);
    EXPECT_EQ(ends[1], 13);
    const double expected[DWQB_INPUT_VALUES] = {0.8, 1.2, 0.0, 0.01, 0.02, 0.3, 0.4, 0.5, 0.6};  // sagitta as 0
    for (int k = 0; k < DWQB_INPUT_VALUES; ++k) EXPECT_EQ(lvalues[k], expected[k]) << "value " << k + 1;
    EXPECT_EQ(lvalues[DWQB_INPUT_VALUES + DWQB_INPUT_T_A], 2.0);  // the second line
    EXPECT_EQ(Get_DWQB_Lines(lids, types, starts, ends, lvalues, 1), -1);

    // A line with a missing node cannot be exported by ids.
    Add_DWQB_Line_Thickness(7, 12, 99, 1.0);
    EXPECT_EQ(Get_DWQB_Lines(lids, types, starts, ends, lvalues, 3), -1);
}

TEST_F(DwqbModel, ExportArraysHoldAtMost100Entries) {
    for (int i = 0; i < 3; ++i) Add_DWQB_Node(100 + i, i, 2.0 * i);
    Add_DWQB_Line_Thickness(1, 100, 101, 1.0);
    Add_DWQB_Line_Thickness(2, 101, 102, 3.0);
    Add_DWQB_Line_Thickness(3, 102, 555, 3.0);
    EXPECT_EQ(Fill_DWQB_Export_Arrays(), 0);
    const DWQBExportArrays& e = m->export_arrays;
    EXPECT_EQ(e.node_count, 3);
    EXPECT_EQ(e.line_count, 3);
    EXPECT_EQ(e.node_ids[2], 102);
    EXPECT_EQ(e.node_z[2], 4.0f);
    EXPECT_EQ(e.start_positions[1], 1);
    EXPECT_EQ(e.end_positions[1], 2);
    EXPECT_EQ(e.end_positions[2], -1);  // missing node
    EXPECT_EQ(e.line_t_m[1], 3.0f);

    // 101 lines: the first 100 are exported and the result is 1.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1, 0);
    for (int i = 0; i < 101; ++i) Add_DWQB_Line_Thickness(i, 1, 2, 1.0);
    EXPECT_EQ(Fill_DWQB_Export_Arrays(), 1);
    EXPECT_EQ(e.line_count, 100);
    EXPECT_EQ(e.line_ids[99], 99);

    // 101 nodes: 100 nodes are exported, no line, result 1.
    Reset_DWQB_Model();
    for (int i = 0; i < 101; ++i) Add_DWQB_Node(i, i, 0);
    Add_DWQB_Line_Thickness(1, 0, 1, 1.0);
    EXPECT_EQ(Fill_DWQB_Export_Arrays(), 1);
    EXPECT_EQ(e.node_count, 100);
    EXPECT_EQ(e.line_count, 0);
    EXPECT_EQ(e.node_ids[99], 99);
}
