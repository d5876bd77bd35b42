// Profile outline model: its tables, the line outlines it takes from the engine, and the model of
// an imported thin-walled section read from the exchange-file text.
#include "section_engine/profile_outline_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "section_engine/dwqb_model.h"
#include "section_engine/imported_section_fixtures.h"
#include "section_engine/outline_polygons.h"

namespace {

// The blocks of a thin-walled section: NODES rows, NEWLINES rows and VALUES rows as given.
std::string Blocks(const std::string& nodes, const std::string& new_lines, const std::string& values) {
    return nodes + new_lines + values;
}

// NEWLINES row of a straight line of constant thickness t and the given kind.
std::string New_Line(int number, int a, int e, double t, int kind = 0) {
    return std::to_string(number) + " " + std::to_string(a) + " " + std::to_string(e) + " 0 0 " + std::to_string(t) +
           " " + std::to_string(t) + " 0 " + std::to_string(kind) + " 0 0 0 0 1 0 0 0\n";
}

// A box of centre lines 20 x 10 and wall 1, its nodes at (0,0) to (20,10) and its centroid at
// (10, 5); line 9, of kind 1, is no wall of the outline.
const std::string kBoxNodes = "NODES 4\n1 0 0\n2 20 0\n3 20 10\n4 0 10\n";
const std::string kBoxLines =
    "NEWLINES\n" + New_Line(1, 1, 2, 1) + New_Line(2, 2, 3, 1) + New_Line(9, 1, 3, 0.5, 1) + New_Line(3, 3, 4, 1) +
    New_Line(4, 4, 1, 1) + " -1\n";
const std::string kBoxValues = "VALUES\n.A__ 60\n.EY_ 10\n.EZ_ 5\n";

class ImportedOutlineModel : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Imported_Sections();
        saved_mode = Get_DWQB_Model()->DWQBOutlineMode;
        Get_DWQB_Model()->DWQBOutlineMode = 1;
    }
    void TearDown() override {
        Free_Profile_Outline_Model(model);
        Free_Profile_Outline_Polygons();
        Reset_DWQB_Model();
        Get_DWQB_Model()->DWQBOutlineMode = saved_mode;
        Reset_Imported_Sections();
    }
    ImportedSection* Section(const std::string& blocks) { return imported_test::New_Section(1, blocks); }
    ProfileOutlineModel* model = nullptr;
    int saved_mode = 0;
};

TEST_F(ImportedOutlineModel, BoxFromTextHasItsNodesAroundTheCentroidAndItsWallRegions) {
    model = Make_Imported_Section_Outline_Model(Section(Blocks(kBoxNodes, kBoxLines, kBoxValues)));
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->node_count, 4);
    ASSERT_EQ(model->line_count, 4);  // the line of kind 1 is left out
    const double nodes[4][2] = {{-10, -5}, {10, -5}, {10, 5}, {-10, 5}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(model->nodes[i].y, nodes[i][0]) << i;
        EXPECT_EQ(model->nodes[i].z, nodes[i][1]) << i;
        EXPECT_EQ(model->nodes[i].use_count, 2) << i;
    }
    EXPECT_EQ(model->lines[2].start_node, 2);
    EXPECT_EQ(model->lines[2].end_node, 3);

    Calc_Profile_Outline_Model(model);
    // The region of each wall (wall 1, so corners 0.5 off the centre lines): from its start node
    // out to the outer corner there, along the outer edge to the outer corner at the end node, in
    // to the end node, out to the inner corner there and along the inner edge back to the inner
    // corner at the start node.
    const double regions[4][6][2] = {
        {{-10, -5}, {-10.5, -5.5}, {10.5, -5.5}, {10, -5}, {9.5, -4.5}, {-9.5, -4.5}},  // bottom, +y
        {{10, -5}, {10.5, -5.5}, {10.5, 5.5}, {10, 5}, {9.5, 4.5}, {9.5, -4.5}},        // right, +z
        {{10, 5}, {10.5, 5.5}, {-10.5, 5.5}, {-10, 5}, {-9.5, 4.5}, {9.5, 4.5}},        // top, -y
        {{-10, 5}, {-10.5, 5.5}, {-10.5, -5.5}, {-10, -5}, {-9.5, -4.5}, {-9.5, 4.5}},  // left, -z
    };
    for (int line = 0; line < 4; ++line) {
        const ProfileOutlineLine& l = model->lines[line];
        // Slots that a sharp corner leaves empty repeat a point: compare the distinct points.
        std::vector<std::pair<double, double>> points;
        for (int k = 0; k < l.outline_point_count; ++k) {
            const std::pair<double, double> p{l.outline_y[k], l.outline_z[k]};
            if (points.empty() || std::hypot(p.first - points.back().first, p.second - points.back().second) > 1e-9)
                points.push_back(p);
        }
        ASSERT_EQ(points.size(), 6u) << "line " << line;
        for (int k = 0; k < 6; ++k) {
            EXPECT_NEAR(points[k].first, regions[line][k][0], 1e-9) << "line " << line << " point " << k;
            EXPECT_NEAR(points[k].second, regions[line][k][1], 1e-9) << "line " << line << " point " << k;
        }
    }
    EXPECT_NEAR(model->y_min, -10.5, 1e-9);
    EXPECT_NEAR(model->y_max, 10.5, 1e-9);
    EXPECT_NEAR(model->z_min, -5.5, 1e-9);
    EXPECT_NEAR(model->z_max, 5.5, 1e-9);

    // Outer rectangle 21 x 11 less the inner 19 x 9: the wall area 2 x 1 x (20 + 10) = 60.
    ASSERT_EQ(Calc_Profile_Outline_Polygons(model, 0), 1);
    EXPECT_EQ(Get_Profile_Outline_Hole_Count(0), 1);
    EXPECT_NEAR(Get_Profile_Outline_Polygon_Set()->contours[0].net_area, 21 * 11 - 19 * 9, 1e-9);
}

TEST_F(ImportedOutlineModel, LineValuesGoToTheirFields) {
    // One plate with the NEWLINES values 1 to 9 set apart: t_a 1.5, t_e 2.5, arc height 0.25,
    // radii 6 to 9: 0.6 0.7 0.8 0.9, cut angles 4 and 5: 30 and 45 degrees.
    const std::string lines = "NEWLINES\n7 1 2 0 0 1.5 2.5 0.25 0 0.6 0.7 0.8 0.9 1 30 45 0\n -1\n";
    model = Make_Imported_Section_Outline_Model(Section(Blocks("NODES 2\n1 0 0\n2 10 0\n", lines, "")));
    ASSERT_NE(model, nullptr);
    const ProfileOutlineLine& l = model->lines[0];
    EXPECT_EQ(l.t_a, 1.5);
    EXPECT_EQ(l.t_e, 2.5);
    EXPECT_EQ(l.arc_height, 0.25);
    EXPECT_EQ(l.radius_start_plus, 0.6);
    EXPECT_EQ(l.radius_start_minus, 0.7);
    EXPECT_EQ(l.radius_end_plus, 0.8);
    EXPECT_EQ(l.radius_end_minus, 0.9);
    EXPECT_EQ(l.cut_start, 30.0);
    EXPECT_EQ(l.cut_end, 45.0);
}

TEST_F(ImportedOutlineModel, TextsThatGiveNoModel) {
    const struct {
        const char* what;
        std::string blocks;
    } cases[] = {
        {"no NEWLINES", Blocks(kBoxNodes, "", kBoxValues)},
        {"no NODES", Blocks("", kBoxLines, kBoxValues)},
        {"a node number without a NODES row", Blocks(kBoxNodes, "NEWLINES\n" + New_Line(1, 1, 5, 1) + " -1\n", "")},
        {"fewer NODES rows than counted", Blocks("NODES 5\n1 0 0\n2 20 0\n", kBoxLines, "")},
        {"a node row without z", Blocks("NODES 2\n1 0 0\n2 20\n", kBoxLines, "")},
        {"a NEWLINES row cut short", Blocks(kBoxNodes, "NEWLINES\n1 1 2 0 0 1 1 0 0 0 0\n -1\n", "")},
        {"a coordinate that is no finite number", Blocks("NODES 2\n1 0 0\n2 inf 0\n", kBoxLines, "")},
        {"a centroid that is no finite number", Blocks(kBoxNodes, kBoxLines, "VALUES\n.EY_ nan\n")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Make_Imported_Section_Outline_Model(Section(c.blocks)), nullptr) << c.what;
    }
    EXPECT_EQ(Make_Imported_Section_Outline_Model(nullptr), nullptr);
    // A NEWLINES block may end at the next keyword instead of its row " -1".
    model = Make_Imported_Section_Outline_Model(Section(Blocks(kBoxNodes, "NEWLINES\n" + New_Line(1, 1, 2, 1), kBoxValues)));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->line_count, 1);
}

TEST(ProfileOutlineModelTables, SettersKeepToTheirTables) {
    ProfileOutlineModel* m = New_Profile_Outline_Model(2, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->y_min, 0.0);
    const struct {
        int node, line, a, e, node_result, line_result;
    } cases[] = {
        {0, 0, 0, 1, 1, 1}, {1, 0, 1, 0, 1, 1}, {2, 1, 0, 1, 0, 0}, {-1, -1, 0, 1, 0, 0}, {0, 0, 0, 2, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Set_Profile_Outline_Node(m, c.node, 1, 2), c.node_result) << c.node;
        EXPECT_EQ(Set_Profile_Outline_Line(m, c.line, c.a, c.e, 0, 1, 1, 0, 0, 0, 0, 0, 0), c.line_result) << c.line;
    }
    // Two lines set, each counted on both its nodes.
    EXPECT_EQ(m->nodes[0].use_count, 2);
    EXPECT_EQ(m->nodes[1].use_count, 2);
    EXPECT_EQ(Set_Profile_Outline_Node(nullptr, 0, 1, 2), 0);
    EXPECT_EQ(New_Profile_Outline_Model(-1, 1), nullptr);
    Free_Profile_Outline_Model(m);
    Free_Profile_Outline_Model(nullptr);
}

}  // namespace
