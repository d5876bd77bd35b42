// Drawing geometry tools against values worked out by hand: rounding to steps, Simpson's rule
// on polynomials it integrates exactly, scale steps, point-in-polygon including rays through
// vertices, segment and circle intersections, outline offsets and overlap polygons.
#include "base/drawing_tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double S = 1 / std::sqrt(2.0);  // a unit step along a diagonal

TEST(DrawingNumbers, RoundToStepRoundsUpFromFourNinths) {
    struct Case {
        double value, step, expected;
    } cases[] = {
        {7.3, 0.5, 7.5},  {7.2, 0.5, 7.0}, {-1.45, 1, -2},  {2.44, 0, 2},  {2.45, 1, 3},
        {0, 0.5, 0},      {-7.3, 0.5, -7.5}, {0.1234, 0.001, 0.123}, {12, 5, 10}, {13, 5, 15},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Round_To_Step(c.value, c.step), c.expected, 1e-12) << c.value << " step " << c.step;
}

TEST(DrawingNumbers, SmallHelpers) {
    EXPECT_EQ(Calc_Square(-3), 9);
    EXPECT_EQ(Calc_Cube(-2), -8);
    EXPECT_EQ(Calc_Point_Distance(1, 1, 4, 5), 5);
    EXPECT_EQ(Calc_Point_Distance(2, 2, 2, 2), 0);
    double a = 1, b = 2;
    Exchange_Doubles(&a, &b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(Get_Sign_With_Tolerance(-2e-6), -1);
    EXPECT_EQ(Get_Sign_With_Tolerance(9e-7), 0);
    EXPECT_EQ(Get_Sign_With_Tolerance(-9e-7), 0);
    EXPECT_EQ(Get_Sign_With_Tolerance(2e-6), 1);
}

TEST(DrawingNumbers, SolveQuadratic) {
    double r1, r2;
    EXPECT_EQ(Solve_Quadratic(-5, 6, &r1, &r2), 0);  // (x - 2)(x - 3)
    EXPECT_DOUBLE_EQ(r1, 3);
    EXPECT_DOUBLE_EQ(r2, 2);
    EXPECT_EQ(Solve_Quadratic(-2, 1, &r1, &r2), 0);  // double root 1
    EXPECT_DOUBLE_EQ(r1, 1);
    EXPECT_DOUBLE_EQ(r2, 1);
    EXPECT_EQ(Solve_Quadratic(0, 1, &r1, &r2), 1);  // x^2 + 1: no real root
    EXPECT_EQ(r1, 0);
    EXPECT_EQ(r2, 0);
}

TEST(DrawingNumbers, SimpsonIsExactForCubics) {
    const double ones[] = {1, 1, 1};
    EXPECT_DOUBLE_EQ(Integrate_Simpson(0, 2, 3, ones), 2);
    // x^3 at 0, 0.5, 1, 1.5, 2: integral 4
    const double cubic[] = {0, 0.125, 1, 3.375, 8};
    EXPECT_DOUBLE_EQ(Integrate_Simpson(0, 2, 5, cubic), 4);
    // x^2 at 0, 1, 2 and a fourth value that is left out: integral 8/3
    const double square[] = {0, 1, 4, 99};
    EXPECT_DOUBLE_EQ(Integrate_Simpson(0, 2, 4, square), 8.0 / 3.0);
    // one and two values: a constant and the trapezoid over [a, b]
    const double two[] = {1, 3};
    EXPECT_DOUBLE_EQ(Integrate_Simpson(0, 2, 2, two), 4);
    EXPECT_DOUBLE_EQ(Integrate_Simpson(1, 4, 1, two), 3);
    EXPECT_EQ(Integrate_Simpson(1, 1, 3, ones), 0);
    EXPECT_EQ(Integrate_Simpson(0, 1, 0, nullptr), 0);
}

TEST(SegmentInterpolation, ValuesAndTheInsideFlag) {
    struct Case {
        double x1, y1, x2, y2, x;
        double value;
        int result;
    } cases[] = {
        {0, 0, 10, 20, 2.5, 5, 1},  {0, 0, 10, 20, 12, 24, 0},  {10, 20, 0, 0, 5, 10, 1},
        {3, 1, 3, 7, 3, 4, 1},     // vertical at its own x: the mean
        {3, 1, 3, 7, 4, 0, 0},     // vertical elsewhere
        {3, 1, 3, 1, 3.5, 1.5, 0},  // the segment is a point: its y plus the distance
    };
    for (const auto& c : cases) {
        double v = -99;
        EXPECT_EQ(Interpolate_Segment_At_X(c.x1, c.y1, c.x2, c.y2, c.x, &v), c.result) << "x=" << c.x;
        EXPECT_NEAR(v, c.value, 1e-12) << "x=" << c.x;
        EXPECT_EQ(Interpolate_Segment_Value(c.x1, c.y1, c.x2, c.y2, c.x, &v), c.result) << "x=" << c.x;
    }
}

TEST(SegmentInterpolation, BetweenTwoSegments) {
    // segment 0 from (0, 0) to (10, 10), segment 1 from (0, 0) to (10, 20); arguments x1, x2, y1, y2
    double x = 5, y = -1;
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 0.5, &y, &x, 1), 1);
    EXPECT_DOUBLE_EQ(y, 7.5);  // halfway between 5 and 10
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 2, &y, &x, 1), 0);
    EXPECT_DOUBLE_EQ(y, 15);  // extended, but t lies outside
    y = -1;
    x = 11;  // outside both segments: nothing written
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 0.5, &y, &x, 1), 0);
    EXPECT_EQ(y, -1);
    // y given: x = 10 on segment 0 and 5 on segment 1 at y = 10
    y = 10;
    EXPECT_EQ(Interpolate_Between_Segments(0, 0, 10, 0, 10, 1, 0, 10, 0, 20, 0.5, &y, &x, 0), 1);
    EXPECT_DOUBLE_EQ(x, 7.5);
    // t0 = t1 with different values and t elsewhere: 0 and y = 0
    x = 5;
    EXPECT_EQ(Interpolate_Between_Segments(1, 0, 10, 0, 10, 1, 0, 10, 0, 20, 2, &y, &x, 1), 0);
    EXPECT_EQ(y, 0);
}

TEST(DrawingScale, StepsOfTheScaleTable) {
    struct Case {
        double e1, e2, l1, l2;
        int exact;
        double expected;
    } cases[] = {
        {6.5, 0, 100, 100, 0, 10},          // n = 7 -> 1:10
        {6.5, 0, 100, 100, 1, 100.0 / 7},   // exact
        {30.5, 0, 100, 100, 0, 100.0 / 35}, // n = 31 -> 1:35
        {0.5, 0, 100, 100, 0, 100},         // n = 1
        {0, 4.2, 100, 100, 0, 20},          // n = 5 -> 1:5
        {0, 11, 100, 100, 0, 100.0 / 15},   // n = 11 -> 1:15
        {50, 50, 0.5, 0.9, 0, 100},         // no usable length
        {50, 50, 0.5, 0.9, 1, 100},
        // a 3000 mm panel on a 1000 mm web into 14.6 x 6.6 cm: 100 * 3000 / 14.6 = 20547.9 -> 20548
        {3000, 1000, 14.6, 6.6, 1, 100.0 / 20548},
        {3000, 1000, 14.6, 6.6, 0, 100.0 / 20550},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Calc_Drawing_Scale_Factor(c.e1, c.e2, c.l1, c.l2, c.exact), c.expected)
            << c.e1 << " " << c.e2 << " exact " << c.exact;
}

TEST(PointInPolygon, SquareDiamondAndNotch) {
    const double sy[] = {0, 10, 10, 0}, sz[] = {0, 0, 10, 10};
    // diamond: the ray at height 5 runs through two vertices
    const double dy[] = {5, 10, 5, 0}, dz[] = {0, 5, 10, 5};
    // L-shape with its notch at the upper right
    const double ly[] = {0, 6, 6, 1, 1, 0}, lz[] = {0, 0, 1, 1, 4, 4};
    struct Case {
        const double *y, *z;
        int n;
        double py, pz;
        int expected;
        const char* name;
    } cases[] = {
        {sy, sz, 4, 5, 5, 1, "square centre"},        {sy, sz, 4, 10, 5, 1, "on the right edge"},
        {sy, sz, 4, 5, 0, 1, "on the bottom edge"},   {sy, sz, 4, 0, 0, 1, "corner"},
        {sy, sz, 4, 10.02, 5, 0, "0.02 outside"},     {sy, sz, 4, 10.005, 0.005, 1, "within 0.01 of a corner"},
        {sy, sz, 4, -5, 5, 0, "left of it"},          {sy, sz, 4, 5, 12, 0, "above"},
        {sy, sz, 4, 15, 0, 0, "beyond the bottom edge's end"},
        {dy, dz, 4, 2, 5, 1, "diamond, ray through vertices"},
        {dy, dz, 4, 8, 5, 1, "diamond, right half"},  {dy, dz, 4, 11, 5, 0, "diamond, right of tip"},
        {dy, dz, 4, -1, 5, 0, "diamond, left of tip"}, {dy, dz, 4, 1, 1, 0, "diamond, outside corner"},
        {ly, lz, 6, 3, 3, 0, "notch"},                {ly, lz, 6, 0.5, 3, 1, "upright"},
        {ly, lz, 6, 4, 0.5, 1, "foot"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Point_In_Polygon(c.n, c.y, c.z, c.py, c.pz), c.expected) << c.name;
        std::vector<double> ry(c.y, c.y + c.n), rz(c.z, c.z + c.n);
        std::reverse(ry.begin(), ry.end());
        std::reverse(rz.begin(), rz.end());
        EXPECT_EQ(Point_In_Polygon(c.n, ry.data(), rz.data(), c.py, c.pz), c.expected) << c.name << " reversed";
    }
    EXPECT_EQ(Point_In_Polygon_Tol(4, sy, sz, 10, 5, -1), 0);  // boundary refused
    EXPECT_EQ(Point_In_Polygon_Tol(4, sy, sz, 10.005, 5, 0.001), 0);
    EXPECT_EQ(Point_In_Polygon_Tol(4, sy, sz, 15, 0, 0), 0);
    EXPECT_EQ(Point_In_Polygon_Tol(4, sy, sz, 10, 10, 0), 1);
    EXPECT_EQ(Point_In_Polygon(0, nullptr, nullptr, 0, 0), 0);
}

TEST(PointsOnLines, CollinearAndInsideSegment) {
    EXPECT_EQ(Are_Points_Collinear(0, 0, 10, 10, 5, 5.00001, 0.01), 1);
    EXPECT_EQ(Are_Points_Collinear(0, 0, 10, 10, 5, 5.1, 0.01), 0);
    EXPECT_EQ(Are_Points_Collinear(0, 0, 0, 10, 0.001, 3, 0.01), 1);   // vertical
    EXPECT_EQ(Are_Points_Collinear(0, 0, 0, 10, 0.5, 3, 0.01), 0);
    EXPECT_EQ(Are_Points_Collinear(0, 0, 10, 0, 3, 0.001, 0.01), 1);   // horizontal
    EXPECT_EQ(Are_Points_Collinear(0, 0, 0, 0.001, 0, 3, 0.01), 0);     // no direction

    EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 10, 0, 5, 0, 0.01), 1);
    EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 10, 10, 3, 3, 0.01), 1);
    EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 10, 0, 0, 0, 0.01), 0);    // an end
    EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 10, 0, 9.995, 0, 0.01), 0); // too near the end
    EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 10, 0, 5, 0.5, 0.01), 0);
    EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 10, 10, 3, 3.5, 0.01), 0);
    EXPECT_EQ(Is_Point_Inside_Segment(0, 0, 0, 10, 0, 4, 0.01), 1);     // vertical
}

TEST(PolygonAreaCentroid, TriangleBothWaysAndBadInput) {
    const double y[] = {0, 6, 0}, z[] = {0, 0, 3};
    const double rz[] = {3, 0, 0};  // (0, 3), (6, 0), (0, 0): the same triangle, clockwise
    for (int reversed = 0; reversed < 2; ++reversed) {
        double cy, cz, area, perimeter;
        Calc_Polygon_Area_Centroid(3, y, reversed ? rz : z, &cy, &cz, &area, &perimeter);
        EXPECT_NEAR(cy, 2, 1e-12) << reversed;
        EXPECT_NEAR(cz, 1, 1e-12) << reversed;
        EXPECT_NEAR(area, 9, 1e-12) << reversed;
        EXPECT_NEAR(perimeter, 9 + std::sqrt(45.0), 1e-12) << reversed;
    }
    double area = -1;
    Calc_Polygon_Area_Centroid(3, y, z, nullptr, nullptr, &area, nullptr);
    EXPECT_NEAR(area, 9, 1e-12);
    double cy = -1, cz = -1, perimeter = -1;
    Calc_Polygon_Area_Centroid(0, nullptr, nullptr, &cy, &cz, &area, &perimeter);
    EXPECT_EQ(cy, 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(perimeter, 0);
    const double ly[] = {0, 1, 2}, lz[] = {0, 1, 2};  // no area: centroid (0, 0)
    Calc_Polygon_Area_Centroid(3, ly, lz, &cy, &cz, &area, &perimeter);
    EXPECT_EQ(cy, 0);
    EXPECT_EQ(cz, 0);
    EXPECT_NEAR(perimeter, 4 * std::sqrt(2.0), 1e-12);
}

TEST(OffsetOutline, CornersMoveOutwardAlongTheirBisectors) {
    for (int clockwise = 0; clockwise < 2; ++clockwise) {
        std::vector<double> y = {0, 10, 10, 0}, z = {0, 0, 10, 10};
        if (clockwise) std::swap(y, z);  // (0,0), (0,10), (10,10), (10,0)
        EXPECT_EQ(Offset_Polygon_Outline(4, y.data(), z.data(), 1), 0);
        for (int i = 0; i < 4; ++i) {
            double ey = y[i] > 5 ? 10 + S : -S, ez = z[i] > 5 ? 10 + S : -S;
            EXPECT_NEAR(y[i], ey, 1e-12) << "clockwise " << clockwise << " corner " << i;
            EXPECT_NEAR(z[i], ez, 1e-12) << "clockwise " << clockwise << " corner " << i;
        }
    }
    // 20 x 10: unequal legs are cut to equal length first, so the corners still move along
    // their 45 degree bisectors; a repeated point follows its corner
    std::vector<double> y = {0, 20, 20, 20, 0}, z = {0, 0, 0, 10, 10};
    EXPECT_EQ(Offset_Polygon_Outline(5, y.data(), z.data(), 2), 0);
    const double ey[] = {-2 * S, 20 + 2 * S, 20 + 2 * S, 20 + 2 * S, -2 * S};
    const double ez[] = {-2 * S, -2 * S, -2 * S, 10 + 2 * S, 10 + 2 * S};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(y[i], ey[i], 1e-12) << i;
        EXPECT_NEAR(z[i], ez[i], 1e-12) << i;
    }
}

TEST(OffsetOutline, NothingDoneIsReportedAsSuch) {
    // 51 points: refused, unchanged, and reported as "nothing changed"
    std::vector<double> y, z;
    for (int i = 0; i < 51; ++i) {
        y.push_back(std::cos(i * 0.123));
        z.push_back(std::sin(i * 0.123));
    }
    std::vector<double> y0 = y, z0 = z;
    EXPECT_EQ(Offset_Polygon_Outline(51, y.data(), z.data(), 1), 1);
    EXPECT_EQ(y, y0);
    EXPECT_EQ(z, z0);

    // closing point repeating the first, corner there not axis-parallel: unchanged
    std::vector<double> ty = {0, 10, 10, 0}, tz = {0, 0, 10, 0};
    EXPECT_EQ(Offset_Polygon_Outline(4, ty.data(), tz.data(), 1), 1);
    EXPECT_EQ(ty, (std::vector<double>{0, 10, 10, 0}));
    EXPECT_EQ(tz, (std::vector<double>{0, 0, 10, 0}));

    std::vector<double> ly = {0, 1, 2}, lz = {0, 1, 2};  // no area
    EXPECT_EQ(Offset_Polygon_Outline(3, ly.data(), lz.data(), 1), 1);
    EXPECT_EQ(Offset_Polygon_Outline(0, nullptr, nullptr, 1), 1);
}

TEST(Intersections, LinesAndSegments) {
    double x = -1, y = -1;
    EXPECT_EQ(Intersect_Two_Lines(0, 0, 10, 10, 0, 10, 10, 0, &x, &y), 0);
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_NEAR(y, 5, 1e-12);
    EXPECT_EQ(Intersect_Two_Lines(0, 0, 1, 1, 0, 10, 1, 11, &x, &y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(Intersect_Two_Lines(0, 0, 1, 1, 0, 10, 1, 9, &x, &y), 0);  // beyond the points
    EXPECT_NEAR(x, 5, 1e-12);

    struct Case {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int result;
        double x, y;
        const char* name;
    } cases[] = {
        {0, 0, 10, 10, 0, 10, 10, 0, 0, 5, 5, "cross"},
        {0, 0, 1, 1, 0, 10, 10, 0, -1, 0, 0, "lines cross beyond segment 1"},
        {0, 0, 10, 0, 0, 1, 10, 1, 1, 0, 0, "parallel"},
        {5, -5, 5, 5, 0, 0, 10, 0, 0, 5, 0, "segment 1 vertical"},
        {0, 0, 10, 0, 5, -5, 5, 5, 0, 5, 0, "segment 2 vertical"},
        {0, 0, 10, 0, 12, -5, 12, 5, -1, 0, 0, "segment 2 vertical beyond"},
        {0, 0, 4, 2, 4, 2, 6, 0, 0, 4, 2, "touching at an end"},
    };
    for (const auto& c : cases) {
        x = y = -1;
        EXPECT_EQ(Intersect_Two_Segments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y), c.result) << c.name;
        EXPECT_NEAR(x, c.x, 1e-12) << c.name;
        EXPECT_NEAR(y, c.y, 1e-12) << c.name;
    }

    EXPECT_EQ(Segments_Cross(0, 0, 10, 10, 0, 10, 10, 0), 1);
    EXPECT_EQ(Segments_Cross(0, 0, 10, 0, 5, 0, 5, 5), 0);  // T: an end on the other
    EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 5, 0, 6, 1), 0);
    EXPECT_EQ(Segments_Cross(0, 0, 1, 1, 0, 10, 10, 0), 0);  // lines cross, segments do not
}

TEST(Intersections, PointSegmentDistanceAndCircles) {
    EXPECT_NEAR(Calc_Point_Segment_Distance(0, 0, 10, 0, 5, 3), 3, 1e-12);
    EXPECT_NEAR(Calc_Point_Segment_Distance(0, 0, 10, 0, -3, 4), 5, 1e-12);
    EXPECT_NEAR(Calc_Point_Segment_Distance(0, 0, 10, 0, 13, -4), 5, 1e-12);
    EXPECT_NEAR(Calc_Point_Segment_Distance(2, 2, 2, 2, 5, 6), 5, 1e-12);
    EXPECT_NEAR(Calc_Point_Segment_Distance(0, 0, 6, 8, 8, -6), 10, 1e-12);  // foot at the start

    double x, y;
    EXPECT_EQ(Intersect_Two_Circles(0, 0, 5, 8, 0, 5, 0, &x, &y), 0);
    EXPECT_NEAR(x, 4, 1e-12);
    EXPECT_NEAR(y, -3, 1e-12);
    EXPECT_EQ(Intersect_Two_Circles(0, 0, 5, 8, 0, 5, 1, &x, &y), 0);
    EXPECT_NEAR(x, 4, 1e-12);
    EXPECT_NEAR(y, 3, 1e-12);
    EXPECT_EQ(Intersect_Two_Circles(0, 0, 4, 8, 0, 4, 1, &x, &y), 0);  // touching
    EXPECT_NEAR(x, 4, 1e-12);
    EXPECT_NEAR(y, 0, 1e-6);
    EXPECT_EQ(Intersect_Two_Circles(0, 0, 1, 8, 0, 1, 0, &x, &y), 1);  // apart
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(Intersect_Two_Circles(1, 1, 1, 1, 1, 2, 0, nullptr, nullptr), 1);  // concentric
}

// Overlap polygon of two polygons with room for capacity points.
struct Overlap {
    std::vector<double> y, z;
    int count = -1;
};
Overlap Run_Overlap(const std::vector<double>& ay, const std::vector<double>& az, const std::vector<double>& by,
                    const std::vector<double>& bz, int capacity = 40) {
    Overlap o;
    o.y.assign(static_cast<std::size_t>(capacity), -1);
    o.z.assign(static_cast<std::size_t>(capacity), -1);
    Overlap_Polygons(ay.data(), az.data(), static_cast<int>(ay.size()), by.data(), bz.data(),
                     static_cast<int>(by.size()), o.y.data(), o.z.data(), &o.count, capacity);
    return o;
}

double Area_Of(const Overlap& o) {
    double area = 0;
    Calc_Polygon_Area_Centroid(o.count, o.y.data(), o.z.data(), nullptr, nullptr, &area, nullptr);
    return area;
}

TEST(OverlapPolygons, ContainedDisjointAndCrossingSquares) {
    const std::vector<double> sy = {0, 10, 10, 0}, sz = {0, 0, 10, 10};
    Overlap same = Run_Overlap(sy, sz, sy, sz);
    EXPECT_EQ(same.count, 4);
    EXPECT_NEAR(Area_Of(same), 100, 1e-9);

    Overlap apart = Run_Overlap(sy, sz, {20, 30, 30, 20}, {0, 0, 10, 10});
    EXPECT_EQ(apart.count, 0);

    Overlap inner = Run_Overlap(sy, sz, {2, 4, 4, 2}, {2, 2, 5, 5});
    EXPECT_EQ(inner.count, 4);
    EXPECT_NEAR(Area_Of(inner), 6, 1e-9);
    Overlap outer = Run_Overlap({2, 4, 4, 2}, {2, 2, 5, 5}, sy, sz);
    EXPECT_EQ(outer.count, 4);
    EXPECT_NEAR(Area_Of(outer), 6, 1e-9);

    // [0,10]^2 and [5,15]^2 overlap in [5,10]^2
    Overlap cross = Run_Overlap(sy, sz, {5, 15, 15, 5}, {5, 5, 15, 15});
    ASSERT_EQ(cross.count, 4);
    EXPECT_NEAR(Area_Of(cross), 25, 1e-9);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(std::fabs(cross.y[i] - 5) < 1e-9 || std::fabs(cross.y[i] - 10) < 1e-9) << i;
        EXPECT_TRUE(std::fabs(cross.z[i] - 5) < 1e-9 || std::fabs(cross.z[i] - 10) < 1e-9) << i;
    }

    // the triangle (4,10), (10,4), (16,16) has two corners on the square's edges and meets the
    // square in the triangle (4,10), (10,4), (10,10) of area 18; the crossings found at those
    // corners must not end the outline early
    Overlap corner = Run_Overlap(sy, sz, {4, 10, 16}, {10, 4, 16});
    EXPECT_EQ(corner.count, 3);
    EXPECT_NEAR(Area_Of(corner), 18, 1e-9);
}

TEST(OverlapPolygons, WalkWithoutWayOnIsAFailure) {
    // The triangle's corner (5, 10.005) counts as on the square's top edge (0.01 tolerance), but
    // both its edges lead up and away without crossing the square: the walk finds no way on
    // after its first point.  That is no overlap polygon (-1), not a polygon of one point.
    const std::vector<double> sy = {0, 10, 10, 0}, sz = {0, 0, 10, 10};
    Overlap touching = Run_Overlap({5, 0, 10}, {10.005, 20, 20}, sy, sz);
    EXPECT_EQ(touching.count, -1);
    EXPECT_EQ(touching.y[0], 0);  // the result arrays stay cleared
}

TEST(OverlapPolygons, CapacityAndBadInput) {
    const std::vector<double> sy = {0, 10, 10, 0}, sz = {0, 0, 10, 10};
    Overlap small = Run_Overlap(sy, sz, {5, 15, 15, 5}, {5, 5, 15, 15}, 2);
    EXPECT_LE(small.count, 2);
    Overlap two = Run_Overlap(sy, sz, sy, sz, 2);
    EXPECT_EQ(two.count, 2);

    int count = -1;
    double ry[4], rz[4];
    Overlap_Polygons(nullptr, nullptr, 0, sy.data(), sz.data(), 4, ry, rz, &count, 4);
    EXPECT_EQ(count, 0);
    Overlap_Polygons(sy.data(), sz.data(), 4, sy.data(), sz.data(), 4, ry, rz, &count, 0);
    EXPECT_EQ(count, 0);
}

}  // namespace
