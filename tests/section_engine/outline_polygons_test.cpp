// Outline polygons: circular segment areas, the point-in-polygon test, the loops of profile
// outline models (areas against the closed-form areas of the sections) and the direct building of
// polygons, circles included.
#include "section_engine/outline_polygons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "section_engine/dwqb_model.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The engine in outline mode for the calculation, as every caller of the outline models runs it.
class OutlinePolygons : public ::testing::Test {
protected:
    void SetUp() override {
        saved_mode = Get_DWQB_Model()->DWQBOutlineMode;
        Get_DWQB_Model()->DWQBOutlineMode = 1;
    }
    void TearDown() override {
        Free_Profile_Outline_Polygons();
        for (ProfileOutlineModel* m : models) Free_Profile_Outline_Model(m);
        Reset_DWQB_Model();
        Get_DWQB_Model()->DWQBOutlineMode = saved_mode;
    }
    struct Node {
        double y, z;
    };
    struct Line {
        int a, e;
        double t, arc = 0.0;
        double radius[4] = {0, 0, 0, 0};  // start +, end +, start -, end -
    };
    ProfileOutlineModel* Model(const std::vector<Node>& nodes, const std::vector<Line>& lines) {
        ProfileOutlineModel* m = New_Profile_Outline_Model(static_cast<int>(nodes.size()), static_cast<int>(lines.size()));
        for (std::size_t i = 0; i < nodes.size(); ++i) Set_Profile_Outline_Node(m, static_cast<int>(i), nodes[i].y, nodes[i].z);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& l = lines[i];
            Set_Profile_Outline_Line(m, static_cast<int>(i), l.a, l.e, l.arc, l.t, l.t, 0, 0, l.radius[0], l.radius[1],
                                     l.radius[2], l.radius[3]);
        }
        models.push_back(m);
        return m;
    }
    // Box of centre lines b x h around the origin, wall t.
    ProfileOutlineModel* Box(double b, double h, double t) {
        return Model({{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}},
                     {{0, 1, t}, {1, 2, t}, {2, 3, t}, {3, 0, t}});
    }
    // Doubly symmetric I (flange centre lines h apart, flanges b x tf, web tw) with root radii r.
    ProfileOutlineModel* ISection(double b, double h, double tf, double tw, double r) {
        return Model({{-b / 2, h / 2}, {0, h / 2}, {b / 2, h / 2}, {-b / 2, -h / 2}, {0, -h / 2}, {b / 2, -h / 2}},
                     {{0, 1, tf, 0, {0, 0, 0, r}},
                      {1, 2, tf, 0, {0, 0, r, 0}},
                      {3, 4, tf, 0, {0, r, 0, 0}},
                      {4, 5, tf, 0, {r, 0, 0, 0}},
                      {4, 1, tw, 0, {r, r, r, r}}});
    }
    std::vector<ProfileOutlineModel*> models;
    int saved_mode = 0;
};

TEST(ArcSegmentArea, SignedAreasOfMinorMajorAndHalfCircleSegments) {
    // The circle of radius 2 cut by a chord of length 2: the minor segment has the half angle
    // alpha = 30 degrees, area R^2 alpha - c w / 2 = 4 pi/6 - sqrt(3); the major one the rest of
    // the circle.  A sagitta > 0 bulges into a counter-clockwise loop: negative area.
    const double minor = 4.0 * kPi / 6.0 - std::sqrt(3.0);
    const struct {
        double y1, z1, y2, z2, s, area;
    } cases[] = {
        {-1, 0, 1, 0, 1, -1.570796327},   // half circle of radius 1
        {-1, 0, 1, 0, -1, 1.570796327},
        {0, 0, 0, 2, 2 - std::sqrt(3.0), -minor},
        {0, 0, 0, 2, -(2 - std::sqrt(3.0)), minor},
        {0, 0, 0, 2, 2 + std::sqrt(3.0), -(4.0 * kPi - minor)},
        {0, 0, 0.00005, 0, 1, 0.0},       // chord shorter than 1e-4
        {0, 0, 2, 0, 0, 0.0},             // no arc
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Calc_Arc_Segment_Area(c.y1, c.z1, c.y2, c.z2, c.s), c.area, 1e-6) << "s = " << c.s;
    EXPECT_DOUBLE_EQ(Calc_Arc_Segment_Area(0, 0, 2, 0, 1), -1.570796327);  // the ten-digit constant
}

TEST(PointInPolygon, InsideOutsideAndAtAVertex) {
    std::vector<OutlinePoint> square = {{0, 0, 0, 0, nullptr, nullptr}, {10, 0, 0, 0, nullptr, nullptr},
                                        {10, 10, 0, 0, nullptr, nullptr}, {0, 10, 0, 0, nullptr, nullptr},
                                        {0, 0, 0, 0, nullptr, nullptr}};
    for (std::size_t i = 0; i + 1 < square.size(); ++i) {
        square[i].next = &square[i + 1];
        square[i + 1].previous = &square[i];
    }
    const struct {
        double y, z;
        int inside;
    } cases[] = {
        {5, 5, 1}, {0.5, 9.5, 1}, {15, 5, 0}, {-1, 5, 0}, {5, 11, 0},
        {10.0005, 10.0005, 0},  // within a thousandth of a vertex: outside
        {5, 0.0005, 1},         // the ray runs half a thousandth above the point
    };
    for (const auto& c : cases) EXPECT_EQ(Is_Point_In_Polygon(&square[0], c.y, c.z), c.inside) << c.y << ", " << c.z;
    EXPECT_EQ(Is_Point_In_Polygon(nullptr, 5, 5), 0);
}

TEST_F(OutlinePolygons, BoxGivesOneContourWithOneHoleAndTheWallAsNetArea) {
    // Centre lines 20 x 10, wall 1: outer rectangle 21 x 11 = 231, inner 19 x 9 = 171, net 60.
    ProfileOutlineModel* box = Box(20, 10, 1);
    for (int mode : {0, 1, 2}) {
        ASSERT_EQ(Calc_Profile_Outline_Polygons(box, mode), 1) << mode;
        const OutlinePolygonSet* set = Get_Profile_Outline_Polygon_Set();
        EXPECT_EQ(Get_Profile_Outline_Hole_Count(0), 1);
        EXPECT_NEAR(set->contours[0].loop->area, 231.0, 1e-9);
        EXPECT_NEAR(set->contours[0].loop->next_hole->area, -171.0, 1e-9);
        EXPECT_NEAR(set->contours[0].net_area, 60.0, 1e-9);
        EXPECT_NEAR(set->total_area, 60.0, 1e-9);
        EXPECT_EQ(Get_Profile_Outline_Loop_Edge_Count(0, 0), 4);
        EXPECT_EQ(Get_Profile_Outline_Loop_Edge_Count(0, 1), 4);
        EXPECT_EQ(Get_Profile_Outline_Loop_Edge_Count(0, 2), 0);
        double y[4], z[4];
        ASSERT_EQ(Get_Profile_Outline_Extents(&y[0], &y[1], &z[0], &z[1]), 1);
        EXPECT_NEAR(y[0], -10.5, 1e-9);
        EXPECT_NEAR(y[1], 10.5, 1e-9);
        EXPECT_NEAR(z[0], -5.5, 1e-9);
        EXPECT_NEAR(z[1], 5.5, 1e-9);
        // Every point of the contour is an outer corner, every point of the hole an inner one.
        for (int loop = 0; loop < 2; ++loop) {
            const double half_y = loop == 0 ? 10.5 : 9.5, half_z = loop == 0 ? 5.5 : 4.5;
            for (int k = 0; k < 4; ++k) {
                double py = 0, pz = 0, arc = 1;
                ASSERT_EQ(Get_Profile_Outline_Point(0, loop, k, &py, &pz, &arc), 1);
                EXPECT_NEAR(std::fabs(py), half_y, 1e-9) << loop << " " << k;
                EXPECT_NEAR(std::fabs(pz), half_z, 1e-9) << loop << " " << k;
                EXPECT_EQ(arc, 0.0);
            }
        }
        EXPECT_EQ(Get_Profile_Outline_Point(0, 0, 4, nullptr, nullptr, nullptr), 0);  // k = edge count
        EXPECT_EQ(Get_Profile_Outline_Point(1, 0, 0, nullptr, nullptr, nullptr), 0);
    }
}

TEST_F(OutlinePolygons, AreasOfSectionsAgainstTheirClosedForms) {
    const double r = 1.5;
    // I 20 x 30 (centre lines), flanges 2, web 1, root radius 1.5: two flanges, the web between
    // them, four fillets r^2 (1 - pi/4).  Tube of centre-line radius 10 and wall 1 from two arcs:
    // pi (10.5^2 - 9.5^2).  One plate 10 x 2.
    const double i_area = 2 * 20 * 2 + (30 - 2) * 1 + 4 * r * r * (1 - kPi / 4);
    const struct {
        const char* name;
        ProfileOutlineModel* model;
        int holes;
        double area;
    } cases[] = {
        {"plate", Model({{0, 0}, {10, 0}}, {{0, 1, 2}}), 0, 20.0},
        {"I", ISection(20, 30, 2, 1, r), 0, i_area},
        {"tube", Model({{10, 0}, {-10, 0}}, {{0, 1, 1, -10}, {1, 0, 1, -10}}), 1, kPi * (10.5 * 10.5 - 9.5 * 9.5)},
    };
    for (const auto& c : cases) {
        // Mode 2 keeps every arc as an arc height: the area is exact.
        ASSERT_EQ(Calc_Profile_Outline_Polygons(c.model, 2), 1) << c.name;
        EXPECT_EQ(Get_Profile_Outline_Hole_Count(0), c.holes) << c.name;
        EXPECT_NEAR(Get_Profile_Outline_Polygon_Set()->total_area, c.area, 1e-7) << c.name;
        // Modes 0 and 1 replace arcs by chords: fillets by chords leave more area, the tube's
        // chords less; the finer mode 1 comes closer.
        double error[2];
        for (int mode : {0, 1}) {
            ASSERT_EQ(Calc_Profile_Outline_Polygons(c.model, mode), 1) << c.name;
            error[mode] = std::fabs(Get_Profile_Outline_Polygon_Set()->total_area - c.area);
        }
        EXPECT_LE(error[1], error[0] + 1e-12) << c.name;
        EXPECT_LT(error[0], 0.01 * c.area) << c.name;
    }
    ASSERT_EQ(Calc_Profile_Outline_Polygons(cases[0].model, 0), 1);
    EXPECT_EQ(Get_Profile_Outline_Loop_Edge_Count(0, 0), 4);  // the plate is a rectangle
}

TEST_F(OutlinePolygons, FilletsAreArcEdgesInMode2AndChordsInMode0) {
    ProfileOutlineModel* i = ISection(20, 30, 2, 1, 1.5);
    for (int mode : {0, 2}) {
        ASSERT_EQ(Calc_Profile_Outline_Polygons(i, mode), 1);
        int arcs = 0;
        for (int k = 0; k < Get_Profile_Outline_Loop_Edge_Count(0, 0); ++k) {
            double y, z, arc;
            ASSERT_EQ(Get_Profile_Outline_Point(0, 0, k, &y, &z, &arc), 1);
            if (arc != 0.0) {
                ++arcs;
                // A quarter fillet of radius 1.5 split in halves: each half is an eighth of a
                // circle, sagitta r (1 - cos 22.5 degrees), bulging into the section (to the
                // left of the counter-clockwise outline: positive).
                EXPECT_NEAR(arc, 1.5 * (1 - std::cos(kPi / 8)), 1e-9);
            }
        }
        EXPECT_EQ(arcs, mode == 2 ? 8 : 0) << mode;  // four fillets of two halves
    }
}

TEST_F(OutlinePolygons, ModelWithoutSectionValuesGivesNoPolygons) {
    // The second line is never set: it runs from node 0 to node 0, and node 0 is handed to the
    // engine only through the first; a line on a node the engine lacks ends the analysis.
    ProfileOutlineModel* m = New_Profile_Outline_Model(3, 2);
    models.push_back(m);
    Set_Profile_Outline_Node(m, 1, 0, 0);
    Set_Profile_Outline_Node(m, 2, 10, 0);
    Set_Profile_Outline_Line(m, 0, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Calc_Profile_Outline_Polygons(m, 0), 0);
    EXPECT_EQ(Get_Profile_Outline_Polygon_Status(), OUTLINE_POLYGONS_NO_RESULT);
    EXPECT_EQ(Get_DWQB_Model()->DWQBStatus, DWQB_STATUS_UNKNOWN_NODE);
    EXPECT_EQ(Calc_Profile_Outline_Polygons(nullptr, 0), 0);
    EXPECT_EQ(Get_Profile_Outline_Extents(nullptr, nullptr, nullptr, nullptr), 0);
}

// Builds one polygon directly.
void Polygon(const std::vector<std::vector<double>>& points, int orientation) {
    Next_Profile_Outline_Polygon();
    for (const auto& p : points) Add_Profile_Outline_Point(p[0], p[1], p.size() > 2 ? p[2] : 0.0);
    Close_Profile_Outline_Polygon(orientation);
}

TEST_F(OutlinePolygons, DirectBuildTurnsPolygonsAndNestsHolesInTheSmallestContour) {
    // A clockwise square 10 x 10 closed as outer contour is reversed; a square hole 6 x 6 in it,
    // given counter-clockwise, is reversed to a hole; in the hole a ring of 4 x 4 with a hole of
    // 2 x 2.  Net: 100 - 36 + 16 - 4 = 76; the small hole belongs to the ring alone.
    ASSERT_EQ(Begin_Profile_Outline_Polygons(4, 2), 1);
    Polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 1);
    Polygon({{2, 2}, {8, 2}, {8, 8}, {2, 8}}, -1);
    Polygon({{3, 3}, {7, 3}, {7, 7}, {3, 7}}, 1);
    Polygon({{4, 4}, {6, 4}, {6, 6}, {4, 6}}, -1);
    ASSERT_EQ(End_Profile_Outline_Polygons(), 2);
    const OutlinePolygonSet* set = Get_Profile_Outline_Polygon_Set();
    EXPECT_NEAR(set->total_area, 76.0, 1e-12);
    EXPECT_NEAR(set->contours[0].net_area, 64.0, 1e-12);
    EXPECT_NEAR(set->contours[1].net_area, 12.0, 1e-12);
    EXPECT_EQ(Get_Profile_Outline_Hole_Count(0), 1);
    EXPECT_EQ(Get_Profile_Outline_Hole_Count(1), 1);
    // The outer contour, reversed, runs counter-clockwise from the copy of its first point; the
    // hole (2,2) (8,2) (8,8) (2,8) runs clockwise as (2,2) (2,8) (8,8) (8,2).
    const struct {
        int loop, k;
        double y, z;
    } points[] = {{0, 0, 0, 0}, {0, 1, 10, 0}, {0, 2, 10, 10}, {0, 3, 0, 10}, {1, 1, 2, 8}, {1, 3, 8, 2}};
    for (const auto& p : points) {
        double y, z;
        ASSERT_EQ(Get_Profile_Outline_Point(0, p.loop, p.k, &y, &z, nullptr), 1);
        EXPECT_EQ(y, p.y) << p.loop << " " << p.k;
        EXPECT_EQ(z, p.z) << p.loop << " " << p.k;
    }
    double y0 = -1, z0 = -1, arc0 = -1;
    Get_Profile_Outline_Loop_Start(0, 1, &y0, &z0, &arc0);
    EXPECT_EQ(y0, 2.0);
    EXPECT_EQ(z0, 2.0);
    EXPECT_EQ(arc0, 0.0);
}

TEST_F(OutlinePolygons, ReversingMovesArcHeightsToTheNewEdgeStarts) {
    // A half disc of radius 5 given clockwise: the arc edge (-5,0) -> (5,0) with sagitta +5
    // bulges to its left, up, and the chord runs back.  Reversed, the chord comes first and the
    // same arc belongs to the edge (5,0) -> (-5,0) with sagitta -5.  Area pi 25 / 2.
    ASSERT_EQ(Begin_Profile_Outline_Polygons(1, 2), 1);
    Polygon({{-5, 0, 5}, {5, 0}}, 1);
    ASSERT_EQ(End_Profile_Outline_Polygons(), 1);
    EXPECT_NEAR(Get_Profile_Outline_Polygon_Set()->total_area, kPi * 25 / 2, 1e-8);
    double y, z, arc;
    ASSERT_EQ(Get_Profile_Outline_Point(0, 0, 0, &y, &z, &arc), 1);
    EXPECT_EQ(y, -5.0);
    EXPECT_EQ(arc, 0.0);
    ASSERT_EQ(Get_Profile_Outline_Point(0, 0, 1, &y, &z, &arc), 1);
    EXPECT_EQ(y, 5.0);
    EXPECT_EQ(arc, -5.0);
}

TEST_F(OutlinePolygons, ArcsBecomePointsByTheArcMode) {
    // A quarter disc of radius 10: the quarter arc (90 degrees) gets 90/15 + 1 = 7 points in arc
    // mode 0 and 90/6 + 1 = 16 in arc mode 1; the loop keeps the exact area 25 pi.
    const double s = -(10 - 10 * std::cos(kPi / 4));  // bulging to the right of (10,0) -> (0,10)
    const struct {
        int arc_mode, edges;
    } cases[] = {{0, 3 + 7}, {1, 3 + 16}, {2, 3}};
    for (const auto& c : cases) {
        ASSERT_EQ(Begin_Profile_Outline_Polygons(1, c.arc_mode), 1);
        Polygon({{0, 0}, {10, 0, s}, {0, 10}}, 1);
        ASSERT_EQ(End_Profile_Outline_Polygons(), 1);
        EXPECT_EQ(Get_Profile_Outline_Loop_Edge_Count(0, 0), c.edges) << c.arc_mode;
        EXPECT_NEAR(Get_Profile_Outline_Polygon_Set()->total_area, 25 * kPi, 1e-8) << c.arc_mode;
        if (c.arc_mode == 2) continue;
        // The inserted points lie just outside the arc, by less than the chords' own sagitta.
        for (int k = 2; k < c.edges - 1; ++k) {
            double y, z;
            ASSERT_EQ(Get_Profile_Outline_Point(0, 0, k, &y, &z, nullptr), 1);
            const double chord_sagitta = 10 * (1 - std::cos(kPi / 4 / (c.edges - 2)));
            EXPECT_GT(std::hypot(y, z), 10.0) << k;
            EXPECT_LT(std::hypot(y, z), 10.0 + chord_sagitta) << k;
        }
    }
}

TEST_F(OutlinePolygons, PointsOutsideAnOpenPolygonAreIgnored) {
    ASSERT_EQ(Begin_Profile_Outline_Polygons(1, 0), 1);
    EXPECT_EQ(Add_Profile_Outline_Point(1, 1, 0), nullptr);  // no polygon open yet
    Polygon({{0, 0}, {1, 0}, {1, 1}}, 1);
    EXPECT_EQ(Add_Profile_Outline_Point(1, 1, 0), nullptr);  // closed
    Next_Profile_Outline_Polygon();                          // number 2 of 1 reserved
    EXPECT_EQ(Add_Profile_Outline_Point(1, 1, 0), nullptr);
    Close_Profile_Outline_Polygon(1);
    EXPECT_EQ(End_Profile_Outline_Polygons(), 1);
    EXPECT_NEAR(Get_Profile_Outline_Polygon_Set()->total_area, 0.5, 1e-12);
}

TEST_F(OutlinePolygons, CircleOfItsModesPointCount) {
    const struct {
        int mode, edges;
    } cases[] = {{0, 24}, {1, 60}, {2, 2}, {7, 24}};
    for (const auto& c : cases) {
        const OutlineContour* contour = Make_Circle_Outline_Polygons(2.0, c.mode);
        ASSERT_NE(contour, nullptr);
        EXPECT_EQ(Get_Profile_Outline_Contour_Count(), 1);
        EXPECT_EQ(contour->loop->edge_count, c.edges) << c.mode;
        EXPECT_NEAR(contour->net_area, 3.141592, 1e-12);  // d^2 0.785398
        double y, z, arc;
        ASSERT_EQ(Get_Profile_Outline_Point(0, 0, c.edges / 2, &y, &z, &arc), 1);
        EXPECT_NEAR(y, -1.0, 1e-9);  // half way round: (-r, 0)
        EXPECT_NEAR(z, 0.0, 1e-9);
        EXPECT_EQ(arc, c.mode == 2 ? -1.0 : 0.0);
    }
    Free_Profile_Outline_Polygons();
    EXPECT_EQ(Get_Profile_Outline_Contour_Count(), 0);
    EXPECT_EQ(Get_Profile_Outline_Polygon_Set()->total_area, 0.0);
}

}  // namespace
