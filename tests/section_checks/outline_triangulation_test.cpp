// Outline triangulation: the triangles of a rectangle and of an angle cover their areas exactly
// (sum of the triangle areas against b h and the legs' rectangles), the counts of nodes and
// triangles of the strips, refinement and own cell counts, and the node stresses of linear
// stress fields (sigma = N/A + M_y z / I_y at every node) with their extremes.
#include "section_checks/outline_triangulation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "section_checks_fixture.h"

namespace {

using Triangulation = SectionChecksFixture;

// Sum of the triangle areas (each taken positive) and whether every triangle has an area.
double Covered_Area(const DWQBTriangulation* t, bool* all_proper = nullptr) {
    double sum = 0;
    bool proper = true;
    for (int i = 0; i < t->triangle_count; ++i) {
        const DWQBTriangulationTriangle& tr = t->triangles[i];
        const DWQBTriangulationNode &a = t->nodes[tr.node[0]], &b = t->nodes[tr.node[1]], &c = t->nodes[tr.node[2]];
        const double area = 0.5 * std::fabs((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z));
        if (area < 1e-12) proper = false;
        sum += area;
    }
    if (all_proper) *all_proper = proper;
    return sum;
}

DWQBTriangulation* Triangulate(const DWQBTriangulationOptions* options = nullptr) {
    return Calc_DWQB_Outline_Triangulation(1, 0.0, 0.0, 1, 0.0, 2, 0.0, 0.0, options);
}

TEST_F(Triangulation, RectangleAndAngleAreCoveredExactly) {
    struct Case {
        const char* what;
        bool angle;
        int order;
        double area;       // b h; legs 10.5 x 1 and 15.5 x 1 less the shared square 1 x 1
        int nodes, triangles;
    } cases[] = {
        // One straight line: cuts 0, 9, 4, 5 and the edges 2, 7; no end strips.  3 + 3 nodes at
        // the ends, 9 steps of three in the main strip; ten cells of four triangles.
        {"rectangle 2 x 20", false, 1, 40.0, 33, 40},
        {"rectangle, order 2", false, 2, 40.0, 33 + 40 * 6, 40 * 4},
        {"rectangle, order 3", false, 3, 40.0, 33 + 40 * 10, 40 * 9},
        {"rectangle, order 4 as 2", false, 4, 40.0, 33 + 40 * 6, 40 * 4},
        {"angle 10 x 15 x 1", true, 1, 25.0, -1, -1},
    };
    for (const Case& c : cases) {
        if (c.angle)
            ASSERT_EQ(Analyse(dwqb_test::Angle(10, 15, 1)), 0) << c.what;
        else
            ASSERT_EQ(Analyse_Rectangle(2, 20), 0) << c.what;
        const DWQBTriangulationOptions options{10, 20, 1, 10, c.order, 0};
        DWQBTriangulation* t = Triangulate(&options);
        ASSERT_NE(t, nullptr) << c.what;
        bool proper = false;
        EXPECT_NEAR(Covered_Area(t, &proper), c.area, 1e-9 * c.area) << c.what;
        EXPECT_TRUE(proper) << c.what << ": no degenerate triangle";
        EXPECT_NEAR(Get_DWQB_Model()->results.A, c.area, 1e-9 * c.area) << c.what << ": the engine's area";
        if (c.nodes >= 0) {
            EXPECT_EQ(t->node_count, c.nodes) << c.what;
            EXPECT_EQ(t->triangle_count, c.triangles) << c.what;
        }
        for (int i = 0; i < t->triangle_count; ++i) EXPECT_EQ(t->triangles[i].index, i);
        Free_DWQB_Outline_Triangulation(t);
    }
}

TEST_F(Triangulation, NodeStressesOfLinearFieldsAreExact) {
    // Rectangle 2 x 20 along z about its centre: A = 40, I_y = 2 * 20³ / 12 = 1333.33 cm⁴.
    // N = 80, M_y = 2000: sigma = 2 + 1.5 z at every node; extremes at z = -+10: -13 and 17.
    ASSERT_EQ(Analyse_Rectangle(2, 20), 0);
    DWQBTriangulation* t = Triangulate();
    ASSERT_NE(t, nullptr);
    const double I_y = 2 * 8000 / 12.0;
    const double F[TRIANGULATION_FORCES] = {80, 2000, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < t->node_count; ++i) {
        double s[3];
        ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(&t->nodes[i], F, s), 1);
        const double expected = 80 / 40.0 + 2000 * t->nodes[i].z / I_y;
        EXPECT_NEAR(s[0], expected, 1e-9) << "node " << i << " at z " << t->nodes[i].z;
        EXPECT_NEAR(s[2], std::fabs(expected), 1e-9);
    }
    double lo[3], hi[3];
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(t, F, lo, hi), 1);
    EXPECT_NEAR(lo[0], -13, 1e-9);
    EXPECT_NEAR(hi[0], 17, 1e-9);
    EXPECT_NEAR(hi[2], 17, 1e-9);
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(t, 1, F, lo, hi), 1);
    EXPECT_NEAR(lo[0], -13, 1e-9);
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_PART_NR_Stresses_MinMax(t, 0, F, lo, hi), 1);
    EXPECT_NEAR(hi[0], 17, 1e-9);
    // A line without nodes: zeros and 1; null arguments: zeros and 0.
    lo[0] = hi[0] = 5;
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(t, 9, F, lo, hi), 1);
    EXPECT_EQ(lo[0], 0);
    EXPECT_EQ(hi[0], 0);
    lo[0] = 5;
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(t, nullptr, lo, nullptr), 0);
    EXPECT_EQ(lo[0], 0);
    Free_DWQB_Outline_Triangulation(t);

    // sigma 0 and tau 1: sigma_v = sqrt(3).
    DWQBTriangulationNode node{};
    node.s[3] = 1;
    const double shear[TRIANGULATION_FORCES] = {0, 0, 0, 1, 0, 0, 0, 0};
    double s[3] = {9, 9, 9};
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(&node, shear, s), 1);
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(s[1], 1);
    EXPECT_NEAR(s[2], std::sqrt(3.0), 1e-15);
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(nullptr, shear, s), 0);
}

TEST_F(Triangulation, CellCountsOfTheStrips) {
    struct Case {
        const char* what;
        unsigned flags;  // added to the flags of the main strip's side A
        int own_count;
        int cells;
    } cases[] = {
        {"defaults", 0, 0, 10},
        {"own count 50 capped at 20", DWQB_SEGMENT_CURVED, 50, 20},
        {"own count 14", DWQB_SEGMENT_CURVED, 14, 14},
        {"own count 1 ignored", DWQB_SEGMENT_CURVED, 1, 10},
        {"count without its flag", 0, 14, 10},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Analyse_Rectangle(2, 20), 0);
        DWQBOutlineSegment* outline = Get_DWQB_Line_Outline(1);
        ASSERT_NE(outline, nullptr);
        outline[2].flags |= c.flags;
        outline[2].point_count = c.own_count;
        DWQBTriangulation* t = Triangulate();
        ASSERT_NE(t, nullptr) << c.what;
        EXPECT_EQ(t->triangle_count, 4 * c.cells) << c.what;
        EXPECT_EQ(t->node_count, 6 + 3 * (c.cells - 1)) << c.what;
        Free_DWQB_Outline_Triangulation(t);
    }
}

TEST_F(Triangulation, ShearLinesEmptyModelsAndOutlineModeOff) {
    // A line of type 1 has no nodes unless asked for: the plate 1 with a shear line 2 at its end.
    ASSERT_EQ(Analyse({"plate and shear line", {{1, 0, -10}, {2, 0, 10}, {3, 5, 10}},
                       {{1, 1, 2, 2}, {2, 2, 3, 0.5, 0, {0, 0, 0, 0}, 1}}}),
              0);
    auto nodes_of_line = [](const DWQBTriangulation* t, int id) {
        int n = 0;
        for (int i = 0; i < t->node_count; ++i) n += Match_Item_Line(&t->nodes[i], id);
        return n;
    };
    DWQBTriangulation* t = Triangulate();
    ASSERT_NE(t, nullptr);
    EXPECT_GT(nodes_of_line(t, 1), 0);
    EXPECT_EQ(nodes_of_line(t, 2), 0);
    Free_DWQB_Outline_Triangulation(t);
    const DWQBTriangulationOptions with_shear_lines{10, 20, 1, 10, 1, TRIANGULATE_SHEAR_LINES};
    t = Triangulate(&with_shear_lines);
    ASSERT_NE(t, nullptr);
    EXPECT_GT(nodes_of_line(t, 2), 0);
    EXPECT_TRUE(Match_Item_Index(&t->triangles[7], 7));
    EXPECT_TRUE(Match_Item_Line(&t->triangles[0], 1));
    EXPECT_FALSE(Match_Item_Line(&t->triangles[0], 2));
    Free_DWQB_Outline_Triangulation(t);

    Reset_DWQB_Model();
    t = Triangulate();
    ASSERT_NE(t, nullptr) << "a model without lines: empty, not null";
    EXPECT_EQ(t->node_count, 0);
    Free_DWQB_Outline_Triangulation(t);

    Get_DWQB_Model()->DWQBOutlineMode = 0;
    EXPECT_EQ(Triangulate(), nullptr);
    Free_DWQB_Outline_Triangulation(nullptr);
}

}  // namespace
