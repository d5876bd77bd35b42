// Result buffer (part tree and shear paths) and its walkers and sums.
#include "section_engine/dwqb_line_tables.h"
#include "section_engine/dwqb_results.h"
#include "section_engine/dwqb_results_internal.h"
#include "section_engine/dwqb_topology.h"
#include "section_engine/dwqb_tree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct NodeDef {
    int id;
    double y, z;
};
struct LineDef {
    int id, a, e, type;
};

int Build(const std::vector<NodeDef>& nodes, const std::vector<LineDef>& lines) {
    Reset_DWQB_Model();
    for (const auto& n : nodes) Add_DWQB_Node(n.id, n.y, n.z);
    for (const auto& l : lines) {
        const double values[DWQB_INPUT_VALUES] = {0.2, 0.2, 0, 0, 0, 0, 0, 0, 0};
        Add_DWQB_Line(l.id, l.type, l.a, l.e, values);
    }
    EXPECT_EQ(Winged_Edge_Structure(), DWQB_STATUS_OK);
    return Init_Result_Buffer();
}

// The path entries of all parts as (line id, flags).
std::vector<std::pair<int, unsigned>> Entries() {
    std::vector<std::pair<int, unsigned>> out;
    const DWQBResultNode* flat = Get_DWQB_Result_Buffer()->flat_root;
    for (int i = 0; i < flat->path_count; ++i) out.push_back({flat->paths[i].line->id, flat->paths[i].flags});
    return out;
}

const std::vector<NodeDef> kBoxNodes = {{1, 0, 0}, {5, 2, 0}, {2, 4, 0}, {3, 4, 2}, {6, 2, 2}, {4, 0, 2}};
const std::vector<LineDef> kTwoCellBox = {{1, 1, 5, 0}, {6, 5, 2, 0}, {2, 2, 3, 0}, {3, 3, 6, 0},
                                          {7, 6, 4, 0}, {4, 4, 1, 0}, {5, 5, 6, 0}};

}  // namespace

TEST(DwqbResults, ChainGivesOnePathFromAFreeEnd) {
    // Lines 2 and 1 walked from the free end at node 3 to the free end at node 1.
    ASSERT_EQ(Build({{1, 0, 0}, {2, 1, 0}, {3, 1, 1}}, {{1, 1, 2, 0}, {2, 2, 3, 0}}), DWQB_STATUS_OK);
    const DWQBResultBuffer* b = Get_DWQB_Result_Buffer();
    ASSERT_NE(b->root, nullptr);
    EXPECT_EQ(b->root->count, 1);
    EXPECT_EQ(b->root->children[0]->count, 2);
    EXPECT_EQ(b->root->children[0]->path_count, 2);
    // The first unplaced leaf with a free end is line 1, from node 1.
    const std::vector<std::pair<int, unsigned>> expected = {
        {1, DWQB_PATH_START | DWQB_PATH_FORWARD}, {2, DWQB_PATH_FORWARD | DWQB_PATH_LAST}};
    EXPECT_EQ(Entries(), expected);
    for (DWQBLine* l = Get_DWQB_Model()->line_head; l; l = l->next) {
        ASSERT_NE(l->leaf, nullptr);
        EXPECT_EQ(l->leaf->line, l);
        EXPECT_EQ(l->leaf->entry->line, l);
    }
}

TEST(DwqbResults, PathsOfTypicalSections) {
    struct Case {
        const char* name;
        std::vector<NodeDef> nodes;
        std::vector<LineDef> lines;
        std::vector<std::pair<int, unsigned>> entries;
    } cases[] = {
        // A ring: no free end, the path starts at a node with two line ends (0x30000) and
        // runs once around.
        {"ring", {{1, 0, 0}, {2, 4, 0}, {3, 4, 2}, {4, 0, 2}},
         {{1, 1, 2, 0}, {2, 2, 3, 0}, {3, 3, 4, 0}, {4, 4, 1, 0}},
         {{1, 0x30000 | 1}, {2, 1}, {3, 1}, {4, 1 | 0x40000}}},
        // T joint: one leg from its free end to the joint, then the other leg continues
        // through the joint once only one line end is left there.
        {"T joint", {{1, -2, 0}, {2, 0, 0}, {3, 2, 0}, {4, 0, -3}},
         {{1, 1, 2, 0}, {2, 2, 3, 0}, {3, 2, 4, 0}},
         {{1, 0x20000 | 1 | 0x40000}, {2, 0x20000 | 2}, {3, 1 | 0x40000}}},
        // Open I with the flanges split at the web: the bottom path runs on through node 5
        // once the web has taken one of its three line ends.
        {"open I", {{1, -5, 10}, {2, 0, 10}, {3, 5, 10}, {4, -5, 0}, {5, 0, 0}, {6, 5, 0}},
         {{1, 1, 2, 0}, {2, 2, 3, 0}, {3, 2, 5, 0}, {4, 4, 5, 0}, {5, 5, 6, 0}},
         {{1, 0x20000 | 1 | 0x40000}, {2, 0x20000 | 2}, {3, 1 | 0x40000}, {4, 0x20000 | 1},
          {5, 1 | 0x40000}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Build(c.nodes, c.lines), DWQB_STATUS_OK) << c.name;
        EXPECT_EQ(Entries(), c.entries) << c.name;
    }
}

TEST(DwqbResults, TwoCellBoxIsCoveredByItsPaths) {
    ASSERT_EQ(Build(kBoxNodes, kTwoCellBox), DWQB_STATUS_OK);
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 7u);
    // The first path starts at a branching node (three line ends) with a line that borders
    // one cell, and every path ends with 0x40000.
    EXPECT_EQ(entries[0].second & 0x30000u, 0x30000u);
    int starts = 0, lasts = 0;
    for (const auto& e : entries) {
        if (e.second & DWQB_PATH_START) ++starts;
        if (e.second & DWQB_PATH_LAST) ++lasts;
        EXPECT_NE(e.second & 0x3u, 0u);
    }
    EXPECT_EQ(starts, lasts);
}

TEST(DwqbResults, PartsShearLinesAndFailures) {
    // Two separate chains: two part nodes, each with its slice of leaves and entries; the
    // shear line (type 1) becomes a leaf of kind 2.
    ASSERT_EQ(Build({{1, 0, 0}, {2, 1, 0}, {3, 5, 0}, {4, 6, 0}, {5, 7, 0}},
                    {{1, 1, 2, 0}, {2, 3, 4, 1}, {3, 4, 5, 0}}),
              DWQB_STATUS_OK);
    const DWQBResultBuffer* b = Get_DWQB_Result_Buffer();
    ASSERT_EQ(b->root->count, 2);
    const DWQBResultNode* p1 = b->root->children[0];
    const DWQBResultNode* p2 = b->root->children[1];
    EXPECT_EQ(p1->count, 1);
    EXPECT_EQ(p2->count, 2);
    EXPECT_EQ(p2->children, p1->children + 1);
    EXPECT_EQ(p2->paths, p1->paths + 1);
    EXPECT_EQ(p2->children[0]->kind, DWQB_KIND_SHEAR_LINE);
    EXPECT_EQ(p2->children[1]->kind, DWQB_KIND_LINE);
    EXPECT_EQ(b->flat_root->count, 3);
    EXPECT_EQ(b->flat_root->path_count, 3);

    // A node that counts fewer line ends than it has cannot take all its lines: the build
    // reports it instead of leaving paths missing.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 0);
    Add_DWQB_Node(2, 1, 0);
    Add_DWQB_Node(3, 1, 1);
    Add_DWQB_Line_Thickness(1, 1, 2, 0.2);
    Add_DWQB_Line_Thickness(2, 2, 3, 0.2);
    ASSERT_EQ(Winged_Edge_Structure(), DWQB_STATUS_OK);
    Find_DWQB_Line(2)->end->use_count = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Init_Result_Buffer(), DWQB_STATUS_SHEAR_PATHS);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "_Init_Result_Buffer: Linie 2 kann nicht in Schub-Gruppe eingefuegt werden\n");

    // A reset forgets the tree.
    Reset_DWQB_Model();
    EXPECT_EQ(Get_DWQB_Result_Buffer()->root, nullptr);
}

namespace {

struct Log {
    std::string text;
};

int Enter(DWQBResultNode*, void* u) {
    static_cast<Log*>(u)->text += "E";
    return 1;
}
int Stop(DWQBResultNode*, void* u) {
    static_cast<Log*>(u)->text += "S";
    return 0;
}
int Leave(DWQBResultNode*, void* u) {
    static_cast<Log*>(u)->text += "L";
    return 1;
}
int Child(void* item, int kind, void* u) {
    static_cast<Log*>(u)->text += "c" + std::to_string(static_cast<DWQBLine*>(item)->id) + "k" + std::to_string(kind);
    return 1;
}
int Path(DWQBPathEntry* e, void* u) {
    static_cast<Log*>(u)->text += "p" + std::to_string(e->line->id);
    return 1;
}
int CellEnter(DWQBLine* cell, unsigned, void* u) {
    static_cast<Log*>(u)->text += "[" + std::to_string(cell->id);
    return 1;
}
int CellLine(DWQBLine* line, DWQBLine*, unsigned, void* u) {
    static_cast<Log*>(u)->text += " " + std::to_string(line->id);
    return 1;
}
int CellLeave(DWQBLine*, unsigned, void* u) {
    static_cast<Log*>(u)->text += "]";
    return 1;
}

}  // namespace

TEST(DwqbTree, WalkersVisitAndStop) {
    ASSERT_EQ(Build({{1, 0, 0}, {2, 1, 0}, {3, 1, 1}}, {{1, 1, 2, 0}, {2, 2, 3, 0}}), DWQB_STATUS_OK);
    DWQBResultNode* part = Get_DWQB_Result_Buffer()->root->children[0];
    Log log;
    DWQBVisitor v{};
    v.part_enter = Enter;
    v.child = Child;
    v.path_entry = Path;
    v.part_leave = Leave;
    v.part_user = v.child_user = v.path_user = &log;
    EXPECT_EQ(Walk_Part(part, &v), 1);
    EXPECT_EQ(log.text, "Ec1k1c2k1p1p2L");

    // A part-enter that stops ends the walk at once; part-leave is not called.
    log.text.clear();
    v.part_enter = Stop;
    EXPECT_EQ(Walk_Part(part, &v), 0);
    EXPECT_EQ(log.text, "S");
    EXPECT_EQ(Walk_Part(nullptr, &v), 0);

    // Only root callbacks: the parts are not touched.
    log.text.clear();
    DWQBVisitor r{};
    r.root_enter = Enter;
    r.root_leave = Leave;
    r.root_user = &log;
    EXPECT_EQ(Walk_Result_Tree(&r), 1);
    EXPECT_EQ(log.text, "EL");

    // A root child that is not a group fails a walk with part-level callbacks.
    DWQBResultNode* root = Get_DWQB_Result_Buffer()->root;
    DWQBResultNode* saved = root->children[0];
    root->children[0] = saved->children[0];  // a leaf in the place of the part
    v.part_enter = Enter;
    EXPECT_EQ(Walk_Result_Tree(&v), 0);
    root->children[0] = saved;
    EXPECT_EQ(Walk_Result_Tree(&v), 1);
}

TEST(DwqbTree, CellWalkerReportsASharedWebForBothCells) {
    ASSERT_EQ(Build(kBoxNodes, kTwoCellBox), DWQB_STATUS_OK);
    DWQBResultNode* part = Get_DWQB_Result_Buffer()->root->children[0];
    Log log;
    DWQBCellVisitor v{CellEnter, CellLine, CellLeave, &log, &log};
    EXPECT_EQ(Walk_Part_Cells(part, &v), 1);
    // Two cells, each listing its four lines; the web (5) appears in both.
    int cells = 0, webs = 0;
    for (size_t i = 0; i < log.text.size(); ++i) {
        if (log.text[i] == '[') ++cells;
        if (log.text.compare(i, 2, " 5") == 0) ++webs;
    }
    EXPECT_EQ(cells, 2) << log.text;
    EXPECT_EQ(webs, 2) << log.text;
    int lines = 0;
    for (char ch : log.text) lines += ch == ' ';
    EXPECT_EQ(lines, 8) << log.text;
}

TEST(DwqbTree, SumsOfValueBlocks) {
    ASSERT_EQ(Build({{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 5, 0}, {5, 6, 0}},
                    {{1, 1, 2, 0}, {2, 2, 3, 1}, {3, 4, 5, 0}}),
              DWQB_STATUS_OK);
    DWQBResultBuffer* b = Get_DWQB_Result_Buffer();
    // Leaf values: outline area and extremes, centre-line integrals, torsion pieces.
    const double leaf_values[3][6] = {
        // area, y_min, y_max, centre-line area, plain torsion piece, inner perimeter
        {2.0, -1.0, 4.0, 0.5, 0.1, 3.0},
        {7.0, -9.0, 9.0, 0.25, 0.2, 4.0},  // shear line: no outline values
        {3.0, 0.5, 6.0, 1.0, 0.4, 5.0},
    };
    for (int i = 0; i < 3; ++i) {
        DWQBResultNode* leaf = b->flat_root->children[i];
        DWQB_Value(leaf, DWQB_V_A) = leaf_values[i][0];
        DWQB_Value(leaf, DWQB_V_Y_MIN) = leaf_values[i][1];
        DWQB_Value(leaf, DWQB_V_Y_MAX) = leaf_values[i][2];
        DWQB_Value(leaf, DWQB_V_CL_A) = leaf_values[i][3];
        DWQB_Value(leaf, DWQB_V_IT_OPEN) = leaf_values[i][4];
        DWQB_Value(leaf, DWQB_V_PERIMETER_INNER) = leaf_values[i][5];
        DWQB_Value(leaf, DWQB_V_INT_W) = 1.0 + i;  // int omega dA
    }
    DWQB_Value(b->root, DWQB_V_A) = 99.0;  // cleared by the sum
    Sum_Part_Values(b->root);
    EXPECT_DOUBLE_EQ(DWQB_Value(b->root, DWQB_V_A), 5.0);  // shear line excluded
    EXPECT_DOUBLE_EQ(DWQB_Value(b->root, DWQB_V_Y_MIN), -1.0);
    EXPECT_DOUBLE_EQ(DWQB_Value(b->root, DWQB_V_Y_MAX), 6.0);
    EXPECT_DOUBLE_EQ(DWQB_Value(b->root, DWQB_V_CL_A), 1.75);  // every child
    EXPECT_DOUBLE_EQ(DWQB_Value(b->root, DWQB_V_IT_OPEN), 0.7);
    EXPECT_DOUBLE_EQ(DWQB_Value(b->root, DWQB_V_PERIMETER_INNER), 12.0);
    EXPECT_DOUBLE_EQ(DWQB_Value(b->root->children[0], DWQB_V_A), 2.0);

    // A group of shear lines only keeps its outline values at 0.
    DWQBResultNode group{};
    DWQBResultNode* only_shear[1] = {b->flat_root->children[1]};
    group.kind = DWQB_KIND_GROUP;
    group.count = 1;
    group.children = only_shear;
    Sum_Part_Values(&group);
    EXPECT_EQ(DWQB_Value(&group, DWQB_V_A), 0.0);
    EXPECT_EQ(DWQB_Value(&group, DWQB_V_Y_MIN), 0.0);
    EXPECT_EQ(DWQB_Value(&group, DWQB_V_CL_A), 0.25);

    // Sectorial sums add up without clearing.
    DWQB_Value(b->root, DWQB_V_INT_W) = 10.0;
    for (int i = 0; i < b->root->count; ++i) DWQB_Value(b->root->children[i], DWQB_V_INT_W) = 0.0;
    Sum_Part_Sectorial_Values(b->root);
    EXPECT_DOUBLE_EQ(DWQB_Value(b->root->children[0], DWQB_V_INT_W), 3.0);
    EXPECT_DOUBLE_EQ(DWQB_Value(b->root->children[1], DWQB_V_INT_W), 3.0);
    EXPECT_DOUBLE_EQ(DWQB_Value(b->root, DWQB_V_INT_W), 16.0);
}

TEST(DwqbTree, PathEntryCallbacks) {
    ASSERT_EQ(Build({{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 2, 1}}, {{1, 1, 2, 0}, {2, 2, 3, 0}, {3, 3, 4, 0}}),
              DWQB_STATUS_OK);
    int counter = 0;
    DWQBVisitor v{};
    v.path_entry = Count_Path_Entries;
    v.path_user = &counter;
    EXPECT_EQ(Walk_Result_Tree(&v), 1);
    EXPECT_EQ(counter, 3);

    DWQBLine* l3 = Find_DWQB_Line(3);
    DWQB_Value(l3->leaf, DWQB_V_QT) = 0.25;
    double factor = 4.0;
    v.path_entry = Scale_Leaf_Torsion_Flow;
    v.path_user = &factor;
    Walk_Result_Tree(&v);
    EXPECT_DOUBLE_EQ(DWQB_Value(l3->leaf, DWQB_V_QT), 1.0);

    // The third entry of a path, starting a path at a free end and walked backwards.
    DWQBPathEntry entries[3] = {{0x20000 | 1, Find_DWQB_Line(1)}, {0x40000 | 1, Find_DWQB_Line(2)},
                                {0x20000 | 2, l3}};
    DWQBPathCodeSearch search{l3, 0, 0};
    int result = 1;
    for (auto& e : entries) {
        result = Find_Path_Entry_Code(&e, &search);
        if (!result) break;
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(search.position, -(3 + 1000));
    EXPECT_EQ(search.direction, -1);

    int ints[] = {5, 1, 3};
    std::qsort(ints, 3, sizeof(int), Compare_Ints);
    EXPECT_EQ(ints[0], 1);
    EXPECT_EQ(ints[2], 5);
}

TEST(DwqbTree, LineValueEntriesShiftAndSum) {
    // A curved line split into two pieces, and a straight line without pieces.
    DWQBLineValueEntry pieces[2] = {};
    pieces[0].A = 1.0;
    pieces[0].y_c = 1.0;
    pieces[0].z_c = 0.0;
    pieces[0].F_z_Vz = 0.2;
    pieces[1].A = 3.0;
    pieces[1].y_c = 0.0;
    pieces[1].z_c = 2.0;
    pieces[1].F_y_Vy = 0.5;
    pieces[1].cell_force_y = 1.0;
    DWQBLineValueList list{pieces, 2, 2};
    DWQBLineValueEntry curved{};
    curved.A = 4.0;
    curved.sublines = &list;
    DWQBLineValueEntry straight{};
    straight.A = 2.0;
    straight.y_c = -1.0;
    straight.z_c = 1.0;
    straight.F_z_Vy = 0.25;
    straight.Mt_share = 0.5;

    Shift_Line_Value_Entry(&curved, 0.1, 0.0, 0.0, -0.05);
    EXPECT_DOUBLE_EQ(pieces[0].F_y_Vy, 0.1);          // 0.1 x A = 1
    EXPECT_DOUBLE_EQ(pieces[1].F_y_Vy, 0.5 + 0.3);    // 0.1 x A = 3
    EXPECT_DOUBLE_EQ(pieces[0].F_z_Vz, 0.2 - 0.05);
    EXPECT_DOUBLE_EQ(curved.F_y_Vy, 0.4);             // the entry itself, 0.1 x 4

    double totals[DWQB_TOTALS] = {};
    double area = 0.0;
    Sum_Line_Value_Entries(totals, &area, &curved, 0.0, 0.0);  // only the pieces count
    Sum_Line_Value_Entries(totals, &area, &straight, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(area, 1.0 + 3.0 + 2.0);
    EXPECT_DOUBLE_EQ(totals[DWQB_TOTAL_FY_VY], 0.1 + 0.8);  // of the pieces
    EXPECT_DOUBLE_EQ(totals[DWQB_TOTAL_FY_CELLS], 1.0);
    EXPECT_DOUBLE_EQ(totals[DWQB_TOTAL_FZ_VY], 0.25);       // of the straight line
    // Moment of the V_y forces: F_z dy - F_y dz = (0 - 0.1 * 0) + (0 - 0.8 * 2) + (0.25 * -1).
    EXPECT_DOUBLE_EQ(totals[DWQB_TOTAL_M_VY], -1.6 - 0.25);
    // Torsion: dy F_cz - dz F_cy + share = -(2 * 1) + 0.5.
    EXPECT_DOUBLE_EQ(totals[DWQB_TOTAL_TORSION], -2.0 + 0.5);
    EXPECT_EQ(totals[DWQB_TOTAL_M_MW + 1], 0.0);  // one of the positions that stay 0
}
