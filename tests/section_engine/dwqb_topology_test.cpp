// Topology of the node/line model: angular links, parts, faces, closed cells, Euler's
// relation, and the spanning tree with its fundamental cycles.
#include "section_engine/dwqb_topology.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

struct NodeDef {
    int id;
    double y, z;
};
struct LineDef {
    int id, a, e;
    double sagitta;
};

void Build(const std::vector<NodeDef>& nodes, const std::vector<LineDef>& lines) {
    Reset_DWQB_Model();
    for (const auto& n : nodes) Add_DWQB_Node(n.id, n.y, n.z);
    for (const auto& l : lines) {
        const double values[DWQB_INPUT_VALUES] = {0.2, 0.2, l.sagitta, 0, 0, 0, 0, 0, 0};
        Add_DWQB_Line(l.id, 0, l.a, l.e, values);
    }
}

// Box 0 <= y <= 4, 0 <= z <= 2 drawn counter-clockwise (lines 1-4), optionally with a middle
// web from (2, 0) to (2, 2) (line 5; the flanges are then split at nodes 5 and 6).
void Box(bool web) {
    if (!web) {
        Build({{1, 0, 0}, {2, 4, 0}, {3, 4, 2}, {4, 0, 2}},
              {{1, 1, 2, 0}, {2, 2, 3, 0}, {3, 3, 4, 0}, {4, 4, 1, 0}});
    } else {
        Build({{1, 0, 0}, {5, 2, 0}, {2, 4, 0}, {3, 4, 2}, {6, 2, 2}, {4, 0, 2}},
              {{1, 1, 5, 0}, {6, 5, 2, 0}, {2, 2, 3, 0}, {3, 3, 6, 0}, {7, 6, 4, 0}, {4, 4, 1, 0},
               {5, 5, 6, 0}});
    }
}

// Distinct closed cells seen from the line sides.
std::set<std::pair<const DWQBLine*, unsigned>> Cells() {
    std::set<std::pair<const DWQBLine*, unsigned>> cells;
    for (DWQBLine* l = Get_DWQB_Model()->line_head; l; l = l->next) {
        if (l->left_flags & DWQB_SIDE_CELL) cells.insert({l->left_face, l->left_flags & DWQB_SIDE_TAGS});
        if (l->right_flags & DWQB_SIDE_CELL) cells.insert({l->right_face, l->right_flags & DWQB_SIDE_TAGS});
    }
    return cells;
}

}  // namespace

TEST(DwqbTopology, PartsCellsAndEuler) {
    struct Case {
        const char* name;
        std::vector<NodeDef> nodes;
        std::vector<LineDef> lines;
        int parts, cells;
    } cases[] = {
        {"single line", {{1, 0, 0}, {2, 5, 0}}, {{1, 1, 2, 0}}, 1, 0},
        {"T joint", {{1, -2, 0}, {2, 0, 0}, {3, 2, 0}, {4, 0, -3}},
         {{1, 1, 2, 0}, {2, 2, 3, 0}, {3, 2, 4, 0}}, 1, 0},
        // Open I: flanges split at the web, 6 nodes, 5 lines, no cell.
        {"open I", {{1, -5, 10}, {2, 0, 10}, {3, 5, 10}, {4, -5, 0}, {5, 0, 0}, {6, 5, 0}},
         {{1, 1, 2, 0}, {2, 2, 3, 0}, {3, 2, 5, 0}, {4, 4, 5, 0}, {5, 5, 6, 0}}, 1, 0},
        {"box clockwise", {{1, 0, 0}, {2, 0, 2}, {3, 4, 2}, {4, 4, 0}},
         {{1, 1, 2, 0}, {2, 2, 3, 0}, {3, 3, 4, 0}, {4, 4, 1, 0}}, 1, 1},
        {"two separate boxes",
         {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 0, 1}, {5, 5, 0}, {6, 6, 0}, {7, 6, 1}, {8, 5, 1}},
         {{1, 1, 2, 0}, {2, 2, 3, 0}, {3, 3, 4, 0}, {4, 4, 1, 0}, {5, 5, 6, 0}, {6, 6, 7, 0},
          {7, 7, 8, 0}, {8, 8, 5, 0}},
         2, 2},
        // Circular tube of two half rings between two nodes: the arcs leave the nodes in
        // opposite directions, so the two lines enclose one cell.
        {"tube of two arcs", {{1, -3, 0}, {2, 3, 0}}, {{1, 1, 2, 3.0}, {2, 2, 1, 3.0}}, 1, 1},
        // A box with a flange outstand at one corner (a cell and a free line).
        {"box with outstand", {{1, 0, 0}, {2, 4, 0}, {3, 4, 2}, {4, 0, 2}, {5, -2, 2}},
         {{1, 1, 2, 0}, {2, 2, 3, 0}, {3, 3, 4, 0}, {4, 4, 1, 0}, {5, 4, 5, 0}}, 1, 1},
    };
    for (const auto& c : cases) {
        Build(c.nodes, c.lines);
        testing::internal::CaptureStdout();
        const int status = Winged_Edge_Structure();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(status, DWQB_STATUS_OK) << c.name;
        EXPECT_EQ(out, "") << c.name;
        const DWQBTopologyCounts n = Get_DWQB_Topology_Counts();
        EXPECT_EQ(n.parts, c.parts) << c.name;
        EXPECT_EQ(n.cells, c.cells) << c.name;
        EXPECT_EQ(static_cast<int>(Cells().size()), c.cells) << c.name;
        EXPECT_EQ(n.nodes + n.cells - n.lines, n.parts) << c.name;
        // Every side belongs to a face that is either a cell or the outer face.
        for (DWQBLine* l = Get_DWQB_Model()->line_head; l; l = l->next) {
            for (unsigned flags : {l->left_flags, l->right_flags}) {
                const unsigned kind = flags & (DWQB_SIDE_CELL | DWQB_SIDE_OUTER);
                EXPECT_TRUE(kind == DWQB_SIDE_CELL || kind == DWQB_SIDE_OUTER)
                    << c.name << " line " << l->id;
            }
            EXPECT_NE(l->part_root, nullptr) << c.name << " line " << l->id;
        }
    }
}

TEST(DwqbTopology, CellSidesOfSingleAndTwoCellBoxes) {
    // Counter-clockwise box: the interior lies on every line's left.
    Box(false);
    ASSERT_EQ(Winged_Edge_Structure(), DWQB_STATUS_OK);
    for (DWQBLine* l = Get_DWQB_Model()->line_head; l; l = l->next) {
        EXPECT_TRUE(l->left_flags & DWQB_SIDE_CELL) << "line " << l->id;
        EXPECT_TRUE(l->right_flags & DWQB_SIDE_OUTER) << "line " << l->id;
        EXPECT_EQ(l->left_face, Get_DWQB_Model()->line_head) << "line " << l->id;
        EXPECT_EQ(l->part_root, Get_DWQB_Model()->line_head) << "line " << l->id;
    }

    // With the middle web: two cells, the web borders both (6 + 2 - 7 = 1).
    Box(true);
    ASSERT_EQ(Winged_Edge_Structure(), DWQB_STATUS_OK);
    EXPECT_EQ(Get_DWQB_Topology_Counts().cells, 2);
    const DWQBLine* web = Find_DWQB_Line(5);
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(web->left_flags & DWQB_SIDE_CELL);
    EXPECT_TRUE(web->right_flags & DWQB_SIDE_CELL);
    const auto left = std::make_pair(web->left_face, web->left_flags & DWQB_SIDE_TAGS);
    const auto right = std::make_pair(web->right_face, web->right_flags & DWQB_SIDE_TAGS);
    EXPECT_NE(left, right);
    // The web runs upward at y = 2: its left is the cell over lines 1 and 7 (y < 2).
    const DWQBLine* bottom_left = Find_DWQB_Line(1);
    EXPECT_EQ(std::make_pair(bottom_left->left_face, bottom_left->left_flags & DWQB_SIDE_TAGS), left);
}

TEST(DwqbTopology, InconsistenciesReturnAStatus) {
    // Both diagonals of a box crossing without a common node: the angular order is no plane
    // map, Euler's relation fails.
    Build({{1, 0, 0}, {2, 4, 0}, {3, 4, 2}, {4, 0, 2}},
          {{1, 1, 2, 0}, {2, 2, 3, 0}, {3, 3, 4, 0}, {4, 4, 1, 0}, {5, 1, 3, 0}, {6, 2, 4, 0}});
    testing::internal::CaptureStdout();
    EXPECT_EQ(Winged_Edge_Structure(), DWQB_STATUS_EULER);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 4 + "),
              std::string::npos)
        << out;

    // A node that no line uses prints the Euler line but does not fail the topology.
    Build({{1, 0, 0}, {2, 4, 0}, {9, 7, 7}}, {{1, 1, 2, 0}});
    testing::internal::CaptureStdout();
    EXPECT_EQ(Winged_Edge_Structure(), DWQB_STATUS_OK);
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 3 + 0 - 1 - 1 = 1 != 0\n");

    // Walking a side twice, or a state without a side, is refused.
    Box(false);
    ASSERT_EQ(Winged_Edge_Structure(), DWQB_STATUS_OK);
    DWQBLine* first = Get_DWQB_Model()->line_head;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Winged_Edge_Outline(first, 0x29), 0);
    EXPECT_EQ(Winged_Edge_Outline(first, 0x20), 0);
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Fehler in Winged_Edge_Outline: line 1\nFehler in Winged_Edge_Outline: line 1\n");
}

TEST(DwqbTopology, MoreThan100LinesAtANodeIsALimitError) {
    Reset_DWQB_Model();
    Add_DWQB_Node(0, 0, 0);
    for (int i = 1; i <= 101; ++i) {
        Add_DWQB_Node(i, std::cos(i * 0.06), std::sin(i * 0.06));
        Add_DWQB_Line_Thickness(i, 0, i, 0.01);
    }
    testing::internal::CaptureStdout();
    const int status = Winged_Edge_Structure();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(status, DWQB_STATUS_OK);
    EXPECT_NE(out.find("Knoten 0 hat mehr als 100 Linien"), std::string::npos) << out;
    // The 101st line was left without links at the centre.
    const DWQBLine* last = Find_DWQB_Line(101);
    EXPECT_EQ(last->start_next, nullptr);
    EXPECT_EQ(last->start_prev, nullptr);
}

TEST(DwqbTopology, CyclesOfTheSpanningTree) {
    Box(false);
    ASSERT_EQ(Build_Cell_Cycles(), DWQB_STATUS_OK);
    EXPECT_EQ(Get_DWQB_Model()->cell_count, 1);
    int edges = 0;
    double twice_area = 0.0;
    for (DWQBCycleEdge* e = Get_Cycle_Edges(0); e; e = e->next) {
        ++edges;
        EXPECT_TRUE((e->line->start == e->a && e->line->end == e->b) ||
                    (e->line->start == e->b && e->line->end == e->a));
        twice_area += e->a->y * e->b->z - e->b->y * e->a->z;
    }
    EXPECT_EQ(edges, 4);
    EXPECT_NEAR(std::fabs(twice_area), 16.0, 1e-12);  // the box of 4 x 2 encloses 8

    // The iterator gives every line once with its direction along the cycle: the signed
    // shoelace terms of the lines times their orientation add up to the same area.
    Start_Cycle_Lines(0, -1);
    double o = 0, sum = 0;
    int n = 0;
    while (DWQBLine* l = Next_Cycle_Line(&o)) {
        sum += o * (l->start->y * l->end->z - l->end->y * l->start->z);
        ++n;
    }
    EXPECT_EQ(n, 4);
    EXPECT_NEAR(sum, twice_area, 1e-12);

    // Two cells: the web is their only common line, run in opposite senses.
    Box(true);
    ASSERT_EQ(Build_Cell_Cycles(), DWQB_STATUS_OK);
    EXPECT_EQ(Get_DWQB_Model()->cell_count, 2);
    Start_Cycle_Lines(0, 1);
    std::vector<int> shared;
    while (DWQBLine* l = Next_Cycle_Line(&o)) {
        shared.push_back(l->id);
        EXPECT_EQ(o, -1.0);
    }
    EXPECT_EQ(shared, std::vector<int>{5});

    // The tube of two arcs between the same nodes: one cycle through both arcs.
    Build({{1, -3, 0}, {2, 3, 0}}, {{1, 1, 2, 3.0}, {2, 2, 1, 3.0}});
    ASSERT_EQ(Build_Cell_Cycles(), DWQB_STATUS_OK);
    std::set<int> lines;
    for (DWQBCycleEdge* e = Get_Cycle_Edges(0); e; e = e->next) lines.insert(e->line->id);
    EXPECT_EQ(lines, (std::set<int>{1, 2}));

    // A model in two pieces.
    Build({{1, 0, 0}, {2, 1, 0}, {3, 5, 0}, {4, 6, 0}}, {{1, 1, 2, 0}, {2, 3, 4, 0}});
    EXPECT_EQ(Build_Cell_Cycles(), DWQB_STATUS_DISCONNECTED);
    EXPECT_EQ(Get_DWQB_Model()->cell_count, -1);
}

TEST(DwqbTopology, WalkStartsCutEveryCellOpen) {
    // Box with an outstand: the free end comes first, then the closing line of the cell.
    Build({{1, 0, 0}, {2, 4, 0}, {3, 4, 2}, {4, 0, 2}, {5, -2, 2}},
          {{1, 1, 2, 0}, {2, 2, 3, 0}, {3, 3, 4, 0}, {4, 4, 1, 0}, {5, 4, 5, 0}});
    ASSERT_EQ(Build_Cell_Cycles(), DWQB_STATUS_OK);
    for (DWQBNode* n = Get_DWQB_Model()->node_head; n; n = n->next) n->index = n->use_count;
    DWQBLine* line = nullptr;
    DWQBNode* node = Next_Walk_Start(&line);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->id, 5);
    EXPECT_EQ(line, nullptr);
    node->index = 0;  // the walk consumed the free end
    node = Next_Walk_Start(&line);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(line, nullptr);
    // The closing line joins the returned node to a node reached earlier.
    EXPECT_TRUE(line->start == node || line->end == node);
    EXPECT_EQ(Next_Walk_Start(&line), nullptr);
}
