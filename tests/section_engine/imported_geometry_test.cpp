// Wall and contour geometry of imported sections: sides and corners of the wall rectangles, the
// contours with their arcs replaced by chords, their edge normals and corners, and the texts that
// do not load.
#include "section_engine/imported_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "section_engine/imported_section_fixtures.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kR = 0.7071067811865475;  // the bisector's components at a right corner

class ImportedGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Imported_Sections();
        Reset_Imported_Geometry();
    }
    void TearDown() override {
        Reset_Imported_Geometry();
        Reset_Imported_Sections();
    }
    ImportedSection* Section(int type, const std::string& blocks) { return imported_test::New_Section(type, blocks); }
};

TEST_F(ImportedGeometry, SidesAndCornersOfAStraightWall) {
    // The wall from (0,0) to (10,0) of thickness 2: u = (1,0), n = u turned clockwise = (0,-1),
    // h = 1.  Sides +h n, end, -h n, start; corners at the start and end on both sides.
    ImportedSection* s = Section(1, "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2 2\n");
    ASSERT_EQ(Load_Imported_Section_Lines(s), 1);
    EXPECT_EQ(Get_Imported_Line_Side_Count(s, 0), 4);
    const double sides[5][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int side = 0; side <= 4; ++side) {
        OutlineVector n{7, 0, 0};
        ASSERT_EQ(Get_Imported_Line_Side_Normal(s, 0, side, &n), 1) << side;
        EXPECT_EQ(n.kind, 0);
        EXPECT_DOUBLE_EQ(n.y, sides[side][0]) << side;
        EXPECT_DOUBLE_EQ(n.z, sides[side][1]) << side;
    }
    const struct {
        double y, z, dy, dz;
    } corners[5] = {{0, -1, -kR, -kR}, {10, -1, kR, -kR}, {10, 1, kR, kR}, {0, 1, -kR, kR}, {0, -1, -kR, -kR}};
    for (int corner = 0; corner <= 4; ++corner) {
        int kind = 0;
        OutlineVector p{}, d{};
        ASSERT_EQ(Get_Imported_Line_Corner(s, 0, corner, &kind, &p, &d), 1) << corner;
        EXPECT_EQ(kind, 1);
        EXPECT_DOUBLE_EQ(p.y, corners[corner].y) << corner;
        EXPECT_DOUBLE_EQ(p.z, corners[corner].z) << corner;
        EXPECT_DOUBLE_EQ(d.y, corners[corner].dy) << corner;
        EXPECT_DOUBLE_EQ(d.z, corners[corner].dz) << corner;
    }
    OutlineVector n{};
    int kind = 0;
    EXPECT_EQ(Get_Imported_Line_Side_Normal(s, 0, 5, &n), 0);
    EXPECT_EQ(Get_Imported_Line_Side_Normal(s, 0, -1, &n), 0);
    EXPECT_EQ(Get_Imported_Line_Side_Normal(s, 1, 0, &n), 0);
    EXPECT_EQ(Get_Imported_Line_Corner(s, 0, 5, &kind, &n, &n), 0);
    EXPECT_EQ(Get_Imported_Line_Side_Count(s, 1), 0);
}

TEST_F(ImportedGeometry, WallsAreRelativeToTheCentroidAndTakeTheLastNodeOfANumber) {
    // Node 2 is given twice; the second row (10, 20) counts.  Centroid (5, 10): the wall runs
    // from (-5, -10) to (5, 10), length sqrt(500); side 1 points along it.
    ImportedSection* s =
        Section(1, "NODES 3\n1 0 0\n2 3 3\n2 10 20\nLINES 1\n1 1 2 0.5\nVALUES\n.EY_ 5\n.EZ_ 10\n");
    ASSERT_EQ(Load_Imported_Section_Lines(s), 1);
    OutlineVector n{};
    ASSERT_EQ(Get_Imported_Line_Side_Normal(s, 0, 1, &n), 1);
    EXPECT_DOUBLE_EQ(n.y, 10 / std::sqrt(500.0));
    EXPECT_DOUBLE_EQ(n.z, 20 / std::sqrt(500.0));
    int kind = 0;
    OutlineVector p{}, d{};
    ASSERT_EQ(Get_Imported_Line_Corner(s, 0, 0, &kind, &p, &d), 1);
    EXPECT_DOUBLE_EQ(p.y, -5 + 0.25 * 20 / std::sqrt(500.0));
    EXPECT_DOUBLE_EQ(p.z, -10 - 0.25 * 10 / std::sqrt(500.0));
}

TEST_F(ImportedGeometry, WallTextsThatDoNotLoad) {
    const struct {
        const char* what;
        std::string blocks;
    } cases[] = {
        {"start node without NODES row", "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 3 2 2\n"},
        {"end node without NODES row", "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 0 2\n"},
        {"no LINES block", "NODES 2\n1 0 0\n2 10 0\n"},
        {"no NODES block", "LINES 1\n1 1 2 2\n"},
        {"lines without nodes", "NODES 0\nLINES 1\n1 1 2 2\n"},
        {"fewer LINES rows than counted", "NODES 2\n1 0 0\n2 10 0\nLINES 3\n1 1 2 2\n"},
        {"a LINES row without thickness", "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2\n2 1 2 5\n"},
        {"a NODES count beyond its rows", "NODES 100000000\n1 0 0\n2 10 0\nLINES 1\n1 1 2 2\n"},
    };
    for (const auto& c : cases) {
        ImportedSection* s = Section(1, c.blocks);
        EXPECT_EQ(Load_Imported_Section_Lines(s), 0) << c.what;
        EXPECT_EQ(Get_Imported_Line_Side_Count(s, 0), 0) << c.what;
    }
    EXPECT_EQ(Load_Imported_Section_Lines(nullptr), 0);
    // A LINES count below 1 loads no line.
    ImportedSection* none = Section(1, "NODES 1\n1 0 0\nLINES 0\n");
    EXPECT_EQ(Load_Imported_Section_Lines(none), 0);
    EXPECT_EQ(Get_Imported_Line_Side_Count(none, 0), 0);
    // A wall of zero length has sides but neither normals nor corners.
    ImportedSection* point = Section(1, "NODES 2\n1 4 4\n2 4 4\nLINES 1\n1 1 2 2\n");
    ASSERT_EQ(Load_Imported_Section_Lines(point), 1);
    OutlineVector n{};
    int kind = 0;
    EXPECT_EQ(Get_Imported_Line_Side_Count(point, 0), 4);
    EXPECT_EQ(Get_Imported_Line_Side_Normal(point, 0, 0, &n), 0);
    EXPECT_EQ(Get_Imported_Line_Corner(point, 0, 0, &kind, &n, &n), 0);
}

TEST_F(ImportedGeometry, OnlyTheLoadedSectionAnswersAndAChangedTextLoadsAgain) {
    ImportedSection* a = Section(1, "NODES 2\n1 0 0\n2 10 0\nLINES 1\n1 1 2 2\n");
    ImportedSection* b = Section(1, "NODES 3\n1 0 0\n2 0 10\n3 5 10\nLINES 2\n1 1 2 2\n2 2 3 1\n");
    ASSERT_EQ(Load_Imported_Section_Lines(a), 1);
    EXPECT_EQ(Get_Imported_Line_Side_Count(b, 0), 0);
    ASSERT_EQ(Load_Imported_Section_Lines(b), 2);
    EXPECT_EQ(Get_Imported_Line_Side_Count(a, 0), 0);
    EXPECT_EQ(Get_Imported_Line_Side_Count(b, 1), 4);
    // The entry's text replaced while it is loaded: loading it again reads the new walls.
    const std::string text = imported_test::Section_Text(1, "NODES 2\n1 0 0\n2 0 -10\nLINES 1\n1 1 2 2\n");
    Set_Imported_Section_Text(b, text.data(), static_cast<int>(text.size()));
    ASSERT_EQ(Load_Imported_Section_Lines(b), 1);
    OutlineVector n{};
    ASSERT_EQ(Get_Imported_Line_Side_Normal(b, 0, 1, &n), 1);
    EXPECT_DOUBLE_EQ(n.z, -1.0);
}

// POLYS text: contours given as rows "k" and k rows "number y z f".
std::string Polys(int number, const std::string& rows) { return "POLYS " + std::to_string(number) + "\n" + rows; }

TEST_F(ImportedGeometry, ContourOfTwoHalfCircles) {
    // Two points 10 apart with the arc factor 0.5 on both edges: sagitta 5, radius 5, opening
    // angle pi, so 5 pi -> 15 points on each half circle.  The first edge, (-5,0) -> (5,0), bulges
    // to its left (up), the second back below.
    ImportedSection* s = Section(2, Polys(0, "2\n1 -5 0 0.5\n2 5 0 0.5\n"));
    ASSERT_EQ(Load_Imported_Section_Contours(s), 1);
    ASSERT_EQ(Get_Imported_Contour_Point_Count(s, 0), 32);
    for (int corner = 0; corner < 32; ++corner) {
        int kind = 0;
        OutlineVector p{}, d{};
        ASSERT_EQ(Get_Imported_Contour_Corner(s, 0, corner, &kind, &p, &d), 1);
        EXPECT_NEAR(std::hypot(p.y, p.z), 5.0, 1e-12) << corner;
        // Point k of the upper half lies at 180 - k 180/16 degrees.
        const double angle = corner <= 16 ? kPi - corner * kPi / 16 : -(corner - 16) * kPi / 16;
        EXPECT_NEAR(p.y, 5 * std::cos(angle), 1e-12) << corner;
        EXPECT_NEAR(p.z, 5 * std::sin(angle), 1e-12) << corner;
    }
}

TEST_F(ImportedGeometry, AFlatArcInsertsThreePointsNearTheChord) {
    // The sagitta 1e-6 x 10 is raised to 1e-5 x 10; an opening angle of about 8e-5 gives the
    // least number of points, 3.
    ImportedSection* s = Section(2, Polys(0, "3\n1 0 0 0.000001\n2 10 0 0\n3 0 10 0\n"));
    ASSERT_EQ(Load_Imported_Section_Contours(s), 1);
    ASSERT_EQ(Get_Imported_Contour_Point_Count(s, 0), 6);
    for (int k = 1; k <= 3; ++k) {
        int kind = 0;
        OutlineVector p{}, d{};
        ASSERT_EQ(Get_Imported_Contour_Corner(s, 0, k, &kind, &p, &d), 1);
        EXPECT_NEAR(p.y, 2.5 * k, 1e-4) << k;
        // To the left of (0,0) -> (10,0), on the flat arc z = s (1 - (2y/c - 1)^2) with s = 1e-4.
        EXPECT_NEAR(p.z, 1e-4 * (1 - (0.5 * k - 1) * (0.5 * k - 1)), 1e-9) << k;
    }
}

TEST_F(ImportedGeometry, EdgeNormalsAndCornersOfAnLShape) {
    // The L (0,0) (10,0) (10,5) (5,5) (5,10) (0,10), counter-clockwise, with a straight point
    // (5,0) in its bottom edge; centroid given as (2, 3).  Convex corners have kind +1, the
    // re-entrant corner (5,5) kind -1, both with the bisector pointing out of the section.
    ImportedSection* s = Section(2, Polys(0, "7\n1 2 3 0\n2 7 3 0\n3 12 3 0\n4 12 8 0\n5 7 8 0\n6 7 13 0\n7 2 13 0\n") +
                                            "VALUES\n.EY_ 2\n.EZ_ 3\n");
    ASSERT_EQ(Load_Imported_Section_Contours(s), 1);
    ASSERT_EQ(Get_Imported_Contour_Point_Count(s, 0), 7);
    const struct {
        int corner, kind;
        double y, z, dy, dz;
    } corners[] = {
        {0, 1, 0, 0, -kR, -kR},  {1, 0, 5, 0, 0, 0},     {2, 1, 10, 0, kR, -kR}, {3, 1, 10, 5, kR, kR},
        {4, -1, 5, 5, kR, kR},   {6, 1, 0, 10, -kR, kR}, {7, 1, 0, 0, -kR, -kR},
    };
    for (const auto& c : corners) {
        int kind = 9;
        OutlineVector p{}, d{};
        ASSERT_EQ(Get_Imported_Contour_Corner(s, 0, c.corner, &kind, &p, &d), 1) << c.corner;
        EXPECT_EQ(kind, c.kind) << c.corner;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.corner;
        EXPECT_DOUBLE_EQ(p.z, c.z) << c.corner;
        EXPECT_NEAR(d.y, c.dy, 1e-15) << c.corner;
        EXPECT_NEAR(d.z, c.dz, 1e-15) << c.corner;
    }
    const struct {
        int edge;
        double ny, nz;
    } edges[] = {{0, 0, -1}, {2, 1, 0}, {3, 0, 1}, {6, -1, 0}};
    for (const auto& e : edges) {
        OutlineVector n{};
        ASSERT_EQ(Get_Imported_Contour_Edge_Normal(s, 0, e.edge, &n), 1) << e.edge;
        EXPECT_DOUBLE_EQ(n.y, e.ny) << e.edge;
        EXPECT_DOUBLE_EQ(n.z, e.nz) << e.edge;
    }
    OutlineVector n{};
    int kind = 0;
    EXPECT_EQ(Get_Imported_Contour_Edge_Normal(s, 0, 7, &n), 0);
    EXPECT_EQ(Get_Imported_Contour_Corner(s, 0, 8, &kind, &n, &n), 0);
    EXPECT_EQ(Get_Imported_Contour_Corner(s, 1, 0, &kind, &n, &n), 0);
}

TEST_F(ImportedGeometry, ContourCountsAndTextsThatDoNotLoad) {
    std::string many;
    for (int c = 0; c < 151; ++c) many += "1\n1 " + std::to_string(c) + " 0 0\n";
    ImportedSection* s = Section(2, Polys(150, many));
    EXPECT_EQ(Load_Imported_Section_Contours(s), 100);  // at most 100 contours
    EXPECT_EQ(Get_Imported_Contour_Point_Count(s, 99), 1);
    EXPECT_EQ(Get_Imported_Contour_Point_Count(s, 100), 0);
    ImportedSection* none = Section(2, Polys(-1, ""));
    EXPECT_EQ(Load_Imported_Section_Contours(none), 0);
    EXPECT_EQ(Get_Imported_Contour_Point_Count(s, 0), 0);  // the other section is loaded now
    const struct {
        const char* what;
        std::string blocks;
    } cases[] = {
        {"no POLYS block", "NODES 1\n1 0 0\n"},
        {"fewer contours than counted", Polys(1, "1\n1 0 0 0\n")},
        {"a point row without arc factor", Polys(0, "2\n1 0 0 0\n2 1 1\n")},
        {"fewer point rows than counted", Polys(0, "3\n1 0 0 0\n2 1 1 0\n")},
        {"a negative point count", Polys(0, "-2\n")},
        {"a point count beyond its rows", Polys(0, "2000000000\n1 0 0 0\n")},
        {"a coordinate out of range", Polys(0, "1\n1 1e300 0 0\n")},
    };
    for (const auto& c : cases) EXPECT_EQ(Load_Imported_Section_Contours(Section(2, c.blocks)), 0) << c.what;
    EXPECT_EQ(Load_Imported_Section_Contours(nullptr), 0);
}

}  // namespace
