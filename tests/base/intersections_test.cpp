// Intersections of lines, segments, rays, circles and chains, and the overlaps of circles and of
// parallel segments, against answers worked out by hand (coordinates of crossings from the line
// equations, circle crossings by Pythagoras, lens areas by the standard lens formula).
#include "base/intersections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/counting_allocator.h"
#include "base/geometry_internal.h"

namespace {

const double Pi = 3.14159265358979323846;

struct Point {
    double x, y;
};

TEST(SegmentCrossings, CrossingTouchingParallelAndCollinear) {
    struct Case {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int on_both;
        Point at;  // the written crossing of the lines ((0, 0) when parallel)
        const char* what;
    } cases[] = {
        // y = x meets y = 10 - x where x = 10 - x, x = 5
        {0, 0, 10, 10, 0, 10, 10, 0, 1, {5, 5}, "diagonals cross"},
        {0, 0, 0, 10, -5, 5, 5, 5, 1, {0, 5}, "vertical and horizontal"},
        // the end (10, 0) of the first segment lies on the second: touching counts
        {0, 0, 10, 0, 10, -5, 10, 5, 1, {10, 0}, "end point touches"},
        {0, 0, 10, 0, 10, 0, 12, 3, 1, {10, 0}, "common end point"},
        // within half a unit of the fifth decimal of the end
        {0, 0, 10, 0, 10.000004, -5, 10.000004, 5, 1, {10.000004, 0}, "0.000004 beyond the end"},
        {0, 0, 10, 0, 10.00001, -5, 10.00001, 5, 0, {10.00001, 0}, "0.00001 beyond the end"},
        // the lines cross at (5, 5), which is beyond the end (4, 4) of the first segment
        {0, 0, 4, 4, 0, 10, 10, 0, 0, {5, 5}, "crossing beyond one segment"},
        {0, 0, 10, 0, 0, 1, 10, 1, 0, {0, 0}, "parallel horizontal"},
        {3, 0, 3, 10, 5, 0, 5, 10, 0, {0, 0}, "parallel vertical"},
        // collinear and overlapping: parallel lines have no single crossing
        {0, 0, 10, 10, 5, 5, 15, 15, 0, {0, 0}, "collinear overlap"},
    };
    for (const auto& c : cases) {
        double x = -1, y = -1;
        EXPECT_EQ(Intersect_Segments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y), c.on_both) << c.what;
        EXPECT_NEAR(x, c.at.x, 1e-9) << c.what;
        EXPECT_NEAR(y, c.at.y, 1e-9) << c.what;
    }
}

TEST(SegmentCrossings, LinesRaysAndLineAgainstSegment) {
    double x, y;
    EXPECT_EQ(Intersect_Lines(0, 0, 10, 10, 0, 10, 10, 0, &x, &y), 0);
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_NEAR(y, 5, 1e-12);
    // lines beyond the segments still cross: y = 2x and y = -x + 6 meet at x = 2
    EXPECT_EQ(Intersect_Lines(0, 0, 0.5, 1, 0, 6, 1, 5, &x, &y), 0);
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_NEAR(y, 4, 1e-12);
    x = y = 7;
    EXPECT_EQ(Intersect_Lines(0, 0, 10, 0, 0, 3, 5, 3, &x, &y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    // ray from (0, 0) along the diagonal reaches x = 5 at (5, 5); the opposite ray does not
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, 1, 1, 5, 0, 5, 10, &x, &y), 1);
    EXPECT_NEAR(x, 5, 1e-9);
    EXPECT_NEAR(y, 5, 1e-9);
    EXPECT_EQ(Intersect_Ray_Segment(0, 0, -1, -1, 5, 0, 5, 10, &x, &y), 0);

    const double lx[2] = {0, 1}, ly[2] = {0, 1};  // the line y = x
    struct Case {
        double sx0, sy0, sx1, sy1;
        int code;
        Point at;
        const char* what;
    } cases[] = {
        {5, 0, 5, 10, 1, {5, 5}, "crossing inside the segment"},
        {0, 0, 5, 5, 2, {0, 0}, "segment on the line"},
        {1, 0, 6, 5, 0, {0, 0}, "parallel beside the line"},
        {20, 0, 20, 10, 0, {20, 20}, "crossing beyond the segment"},
    };
    for (const auto& c : cases) {
        const double sx[2] = {c.sx0, c.sx1}, sy[2] = {c.sy0, c.sy1};
        EXPECT_EQ(Intersect_Line_Segment(&x, &y, lx, ly, sx, sy), c.code) << c.what;
        EXPECT_NEAR(x, c.at.x, 1e-9) << c.what;
        EXPECT_NEAR(y, c.at.y, 1e-9) << c.what;
    }
}

TEST(CircleCrossings, LineSegmentAndRay) {
    // Line y = 0 through (0, 0) and (10, 0); a circle of radius r about (5, cy) meets it at
    // x = 5 -+ sqrt(r^2 - cy^2).
    const double lx[2] = {0, 10}, ly[2] = {0, 0};
    struct Case {
        double cx, cy, r;
        int code;
        Point first, second;
    } cases[] = {
        {5, 0, 2, 2, {3, 0}, {7, 0}},
        {5, 2, 2, 1, {5, 0}, {5, 0}},                        // tangent point in both slots
        {5, 1.2, 2, 2, {3.4, 0}, {6.6, 0}},                  // sqrt(4 - 1.44) = 1.6
        {5, -1.2, 2, 2, {3.4, 0}, {6.6, 0}},                 // below the line alike
        {5, 3, 2, 0, {-1, -1}, {-1, -1}},                    // apart: outputs untouched
    };
    for (const auto& c : cases) {
        double ox[2] = {-1, -1}, oy[2] = {-1, -1};
        EXPECT_EQ(Intersect_Line_Circle(c.cx, c.cy, c.r, lx, ly, ox, oy), c.code) << c.cy;
        EXPECT_NEAR(ox[0], c.first.x, 1e-9) << c.cy;
        EXPECT_NEAR(oy[0], c.first.y, 1e-9) << c.cy;
        EXPECT_NEAR(ox[1], c.second.x, 1e-9) << c.cy;
        EXPECT_NEAR(oy[1], c.second.y, 1e-9) << c.cy;
    }
    // Oblique: the line y = x meets the circle of radius sqrt(2) about the origin at (-1, -1) and
    // (1, 1), the first one first in the line's direction; the line x + y = 2 touches it at (1, 1).
    double ox[2], oy[2];
    const double dx[2] = {0, 1}, dy[2] = {0, 1};
    EXPECT_EQ(Intersect_Line_Circle(0, 0, std::sqrt(2.0), dx, dy, ox, oy), 2);
    EXPECT_NEAR(ox[0], -1, 1e-9);
    EXPECT_NEAR(oy[0], -1, 1e-9);
    EXPECT_NEAR(ox[1], 1, 1e-9);
    EXPECT_NEAR(oy[1], 1, 1e-9);
    const double tx[2] = {0, 2}, ty[2] = {2, 0};
    EXPECT_EQ(Intersect_Line_Circle(0, 0, std::sqrt(2.0), tx, ty, ox, oy), 1);
    EXPECT_NEAR(ox[0], 1, 1e-9);
    EXPECT_NEAR(oy[1], 1, 1e-9);

    // Segments along y = 0 against the circle about (5, 0) of radius 2 (crossings at 3 and 7).
    struct SegmentCase {
        double x0, x1;
        int ends, count;
        double first, second;
    } segments[] = {
        {0, 10, 1, 2, 3, 7}, {0, 5, 1, 1, 3, 0}, {3, 7, 1, 2, 3, 7}, {7, 10, 1, 1, 7, 0},
        // without the ends flag a crossing on an end of the segment does not count
        {3, 7, 0, 0, 0, 0}, {3, 10, 0, 1, 7, 0}, {0, 7, 0, 1, 3, 0},
    };
    for (const auto& c : segments) {
        const double sx[2] = {c.x0, c.x1}, sy[2] = {0, 0};
        double px[2] = {-1, -1}, py[2] = {-1, -1};
        EXPECT_EQ(Intersect_Segment_Circle(5, 0, 2, sx, sy, c.ends, px, py), c.count) << c.x0 << "-" << c.x1;
        EXPECT_NEAR(px[0], c.first, 1e-9) << c.x0 << "-" << c.x1;
        EXPECT_NEAR(px[1], c.second, 1e-9) << c.x0 << "-" << c.x1;
    }

    // Rays: from (10, 0) towards -x meets 7 first; from the centre only 7 lies on the ray.
    double px[2], py[2];
    const double r1x[2] = {10, 9}, r1y[2] = {0, 0};
    EXPECT_EQ(Intersect_Ray_Circle(5, 0, 2, r1x, r1y, px, py), 2);
    EXPECT_NEAR(px[0], 7, 1e-9);
    EXPECT_NEAR(px[1], 3, 1e-9);
    const double r2x[2] = {5, 5.5}, r2y[2] = {0, 0};
    EXPECT_EQ(Intersect_Ray_Circle(5, 0, 2, r2x, r2y, px, py), 1);
    EXPECT_NEAR(px[0], 7, 1e-9);

    struct Location {
        double x;
        int code;
    } locations[] = {{7, 2}, {7.000004, 2}, {6, 1}, {10, 0}, {7.00001, 0}};
    for (const auto& l : locations) EXPECT_EQ(Locate_Point_To_Circle(l.x, 0, 2, 5, 0), l.code) << l.x;
}

// The chain functions hand back arrays of the counting allocator: one owner for both.
struct Crossings {
    double* x = nullptr;
    double* y = nullptr;
    int count = 0;
    ~Crossings() {
        Free_And_Null(&x);
        Free_And_Null(&y);
    }
};

TEST(ChainCrossings, PolylineAgainstCircle) {
    // (x - 5)^2 + 0.25 = 4 on y = 0 and y = 1: x = 5 -+ sqrt(3.75); the step at x = 4 stays inside.
    const std::vector<double> x = {0, 4, 4, 10}, y = {0, 0, 1, 1};
    Crossings c;
    c.count = Intersect_Polyline_Circle(4, x.data(), y.data(), 5, 0.5, 2, &c.x, &c.y);
    ASSERT_EQ(c.count, 2);
    EXPECT_NEAR(c.x[0], 5 - std::sqrt(3.75), 1e-9);
    EXPECT_NEAR(c.y[0], 0, 1e-9);
    EXPECT_NEAR(c.x[1], 5 + std::sqrt(3.75), 1e-9);
    EXPECT_NEAR(c.y[1], 1, 1e-9);

    // Back and forth through the circle of radius 5 about (0, 1): each pass of y = 0 crosses at
    // x = -+ sqrt(25 - 1) = -+ sqrt(24).  Four points give six crossings: more than the four
    // slots the arrays start with.
    const double r24 = std::sqrt(24.0);
    const std::vector<double> zx = {-10, 10, -10, 10}, zy = {0, 0, 0, 0};
    Crossings z;
    z.count = Intersect_Polyline_Circle(4, zx.data(), zy.data(), 0, 1, 5, &z.x, &z.y);
    ASSERT_EQ(z.count, 6);
    const double expected[6] = {-r24, r24, r24, -r24, -r24, r24};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(z.x[i], expected[i], 1e-9) << i;

    // Fixed variant: starting at the centre the first pass crosses once, then twice per pass:
    // 1, 3, 5, 7, 9, 11 after six passes (seven points) - all eleven fit the eleven slots.  An
    // eighth point adds a pass with two more crossings: 13 do not fit, and the answer says so
    // instead of handing back the first eleven as if they were all.  The slots are a heap
    // block of exactly eleven, so that a write past them shows under the address sanitizer.
    const std::vector<double> fx = {0, 10, -10, 10, -10, 10, -10, 10}, fy(8, 0.0);
    std::vector<double> ox(11, 99), oy(11, 99);
    EXPECT_EQ(Intersect_Polyline_Circle_Fixed(7, fx.data(), fy.data(), 0, 1, 5, ox.data(), oy.data()), 11);
    EXPECT_NEAR(ox[0], r24, 1e-9);
    EXPECT_NEAR(ox[10], -r24, 1e-9);
    std::fill(ox.begin(), ox.end(), 99);
    EXPECT_EQ(Intersect_Polyline_Circle_Fixed(8, fx.data(), fy.data(), 0, 1, 5, ox.data(), oy.data()),
              CHAIN_CROSSINGS_DO_NOT_FIT);
    EXPECT_NEAR(ox[0], r24, 1e-9);  // the first eleven are written all the same
    EXPECT_NEAR(ox[10], -r24, 1e-9);
    EXPECT_EQ(Intersect_Polyline_Circle_Fixed(1, fx.data(), fy.data(), 0, 1, 5, ox.data(), oy.data()), 0);
}

TEST(ChainCrossings, FixedSlotsHoldTenAndSayWhenMoreCross) {
    // A zigzag between y = -1 and y = 1 with its points at x = 0, 1, 2, ...: edge k crosses
    // y = 0 at x = k + 0.5.  Eleven points have ten edges and ten crossings (0.5 .. 9.5), which
    // fill the ten slots; twelve points have eleven, one more than fits.  Closed, the edge from
    // a last point at y = -1 (odd x) back to the first crosses y = 0 once more, in the middle of
    // the chain; from a last point at y = 1 it runs along y = 1 and adds none.
    std::vector<double> x, y;
    for (int k = 0; k < 12; ++k) {
        x.push_back(k);
        y.push_back(k % 2 == 0 ? 1 : -1);
    }
    const double lx[2] = {0, 1}, ly[2] = {0, 0};  // the line y = 0
    struct Case {
        int n, closed, count, all;  // all: the crossings of the allocating variant
        const char* what;
    } cases[] = {
        {10, 0, 9, 9, "nine edges"},
        {11, 0, 10, 10, "ten edges: all slots filled"},
        {10, 1, 10, 10, "nine edges and the closing one (x = 4.5)"},
        {11, 1, 10, 10, "ten edges, the closing one along y = 1"},
        {12, 0, CHAIN_CROSSINGS_DO_NOT_FIT, 11, "eleven edges"},
        {12, 1, CHAIN_CROSSINGS_DO_NOT_FIT, 12, "eleven edges and the closing one (x = 5.5)"},
    };
    for (const auto& c : cases) {
        // Heap blocks of exactly ten, so that the address sanitizer sees a write past them.
        std::vector<double> ox(10, 99), oy(10, 99);
        EXPECT_EQ(Intersect_Polygon_Line_Fixed(c.n, x.data(), y.data(), c.closed, lx, ly, ox.data(), oy.data()),
                  c.count)
            << "line, " << c.what;
        for (int i = 0; i < std::min(c.n - 1, 10); ++i) EXPECT_NEAR(ox[i], i + 0.5, 1e-9) << c.what << " " << i;
        std::fill(ox.begin(), ox.end(), 99);
        EXPECT_EQ(
            Intersect_Polygon_Segment_Fixed(c.n, x.data(), y.data(), c.closed, -1, 0, 20, 0, ox.data(), oy.data()),
            c.count)
            << "segment, " << c.what;
        for (int i = 0; i < std::min(c.n - 1, 10); ++i) EXPECT_NEAR(ox[i], i + 0.5, 1e-9) << c.what << " " << i;
        // The allocating variant has room for every crossing.
        Crossings all;
        all.count = Intersect_Polygon_Line(c.n, x.data(), y.data(), c.closed, lx, ly, &all.x, &all.y);
        EXPECT_EQ(all.count, c.all) << c.what;
    }
}

TEST(ChainCrossingsDeathTest, ListLargerThanTheAllocatorCanHandOutEndsTheRun) {
    // Room for 2^28 + 1 points is 2^31 + 8 bytes per array, more than an int counts: the run
    // ends as out of memory rather than with arrays smaller than the room the list counts on.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            double* x = nullptr;
            double* y = nullptr;
            PointList list = Start_Point_List(&x, &y, 0x10000001);
            for (int i = 0; i < 4096; ++i) Append_Point(&list, i, i);
        },
        ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
}

TEST(ChainCrossings, SquareAgainstLineAndSegment) {
    const std::vector<double> x = {0, 10, 10, 0}, y = {0, 0, 10, 10};
    const double lx[2] = {0, 1}, ly[2] = {0, 1};
    // The diagonal passes through the corners (0, 0) and (10, 10); each is found by both its
    // edges.  Against the line a repeat of the point before is dropped (so (10, 10) once, but
    // the closing (0, 0) follows (10, 10) and stays).
    Crossings line;
    line.count = Intersect_Polygon_Line(4, x.data(), y.data(), 1, lx, ly, &line.x, &line.y);
    ASSERT_EQ(line.count, 3);
    const Point closed_line[3] = {{0, 0}, {10, 10}, {0, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(line.x[i], closed_line[i].x, 1e-9) << i;
        EXPECT_NEAR(line.y[i], closed_line[i].y, 1e-9) << i;
    }
    Crossings open;
    open.count = Intersect_Polygon_Line(4, x.data(), y.data(), 0, lx, ly, &open.x, &open.y);
    EXPECT_EQ(open.count, 2);
    double fx[10], fy[10];
    EXPECT_EQ(Intersect_Polygon_Line_Fixed(4, x.data(), y.data(), 1, lx, ly, fx, fy), 3);

    // Against the segment repeats are kept, the closing repeat of (0, 0) is dropped.
    Crossings seg;
    seg.count = Intersect_Polygon_Segment(4, x.data(), y.data(), 1, -1, -1, 11, 11, &seg.x, &seg.y);
    ASSERT_EQ(seg.count, 3);
    EXPECT_NEAR(seg.x[1], 10, 1e-9);
    EXPECT_NEAR(seg.x[2], 10, 1e-9);
    EXPECT_EQ(Intersect_Polygon_Segment_Fixed(4, x.data(), y.data(), 1, -1, -1, 11, 11, fx, fy), 4);

    // Nothing found: the arrays are freed and left null.
    Crossings none;
    none.x = static_cast<double*>(Realloc_Or_Exit(nullptr, 8 * sizeof(double), 0));
    none.y = static_cast<double*>(Realloc_Or_Exit(nullptr, 8 * sizeof(double), 0));
    none.count = Intersect_Polygon_Segment(4, x.data(), y.data(), 1, 20, 20, 30, 30, &none.x, &none.y);
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.x, nullptr);
    EXPECT_EQ(none.y, nullptr);
}

TEST(ChainCrossings, TwoPolygons) {
    // [0, 10]^2 and [5, 15]^2 cross where x = 10 meets y = 5 and y = 10 meets x = 5.
    const std::vector<double> ax = {0, 10, 10, 0}, ay = {0, 0, 10, 10}, bx = {5, 15, 15, 5}, by = {5, 5, 15, 15};
    Crossings c;
    c.count = Intersect_Polygons(4, ax.data(), ay.data(), 1, 4, bx.data(), by.data(), 1, &c.x, &c.y);
    ASSERT_EQ(c.count, 2);
    EXPECT_NEAR(c.x[0], 10, 1e-9);
    EXPECT_NEAR(c.y[0], 5, 1e-9);
    EXPECT_NEAR(c.x[1], 5, 1e-9);
    EXPECT_NEAR(c.y[1], 10, 1e-9);

    // Two combs of 12 points each: three horizontal teeth (six long edges at y = 0 .. 5 between
    // x = 1 and 10) and three vertical teeth (six long edges at x = 2, 3, 5, 6, 8, 9 between
    // y = -0.5 and 6).  Every long edge of one crosses every long edge of the other: 6 x 6 = 36
    // crossings, more than the 12 + 12 slots the arrays start with.
    const std::vector<double> hx = {0, 10, 10, 1, 1, 10, 10, 1, 1, 10, 10, 0};
    const std::vector<double> hy = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    const std::vector<double> vx = {2, 9, 9, 8, 8, 6, 6, 5, 5, 3, 3, 2};
    const std::vector<double> vy = {-1, -1, 6, 6, -0.5, -0.5, 6, 6, -0.5, -0.5, 6, 6};
    Crossings combs;
    combs.count = Intersect_Polygons(12, hx.data(), hy.data(), 1, 12, vx.data(), vy.data(), 1, &combs.x, &combs.y);
    ASSERT_EQ(combs.count, 36);
    for (int i = 0; i < 36; ++i) {
        double gx = combs.x[i], gy = combs.y[i];
        bool on_tooth_x = gx == 2 || gx == 3 || gx == 5 || gx == 6 || gx == 8 || gx == 9;
        bool on_tooth_y = gy >= 0 && gy <= 5 && gy == std::floor(gy);
        EXPECT_TRUE(on_tooth_x && on_tooth_y) << i << ": " << gx << "," << gy;
    }
}

TEST(CircleOverlap, AreasWidthsAndChords) {
    // Areas checked against the lens formula r1^2 acos((d^2 + r1^2 - r2^2) / (2 d r1)) + r2^2
    // acos(...) - 1/2 sqrt((-d + r1 + r2)(d + r1 - r2)(d - r1 + r2)(d + r1 + r2)); the chord is
    // that square root divided by d; the width along the centre line is r1 + r2 - d.
    struct Case {
        double r1, r2, d;
        int result;
        double area, width, chord;
    } cases[] = {
        {2, 2, 3, 1, 1.813247, 1, 2.645751},                // chord sqrt(7)
        {2, 2, 5, 0, 0, 0, 0},                              // apart
        {1, 5, 2, 1, Pi, 2, 2},                             // circle 1 inside circle 2
        {5, 1, 2, 1, Pi, 2, 2},                             // and the other way round
        {2, 1, 2.5, 1, 0.522419, 0.5, 1.519868},
        // the chord lies beyond the small circle's centre: the lens reaches from 3.5 to 5 on
        // the centre line, 1.5 wide
        {1, 5, 4.5, 1, 2.480523, 1.5, 1.818119},
        {5, 1, 4.5, 1, 2.480523, 1.5, 1.818119},
    };
    for (const auto& c : cases) {
        double area = -1, width = -1, chord = -1;
        EXPECT_EQ(Calc_Circle_Overlap(c.r1, c.r2, c.d, &area, &width, &chord), c.result) << c.r1 << c.r2 << c.d;
        EXPECT_NEAR(area, c.area, 1e-6) << c.r1 << "," << c.r2 << "," << c.d;
        EXPECT_NEAR(width, c.width, 1e-6) << c.r1 << "," << c.r2 << "," << c.d;
        EXPECT_NEAR(chord, c.chord, 1e-6) << c.r1 << "," << c.r2 << "," << c.d;
        EXPECT_NEAR(Calc_Circle_Overlap_Area(c.r1, c.r2, c.d), c.area, 1e-6);
    }
}

TEST(ParallelSegments, CommonRange) {
    struct Case {
        double x1, y1, x2, y2, x3, y3, x4, y4;
        int result;
        double xs, ys, xe, ye;
        const char* what;
    } cases[] = {
        {0, 0, 10, 10, 5, 5, 15, 15, 1, 5, 5, 10, 10, "collinear, overlapping half"},
        {0, 10, 10, 0, 5, 5, 15, -5, 1, 5, 0, 10, 5, "falling lines, compared by their boxes"},
        {0, 0, 10, 0, 11, 0, 20, 0, 0, 0, 0, 0, 0, "horizontal, apart"},
        {0, 0, 10, 0, 4, 0, 20, 0, 1, 4, 0, 10, 0, "horizontal, overlapping"},
        {0, 0, 10, 0, 4, 1, 20, 1, 0, 4, 0, 10, 0, "horizontal, different heights"},
        {0, 0, 10, 10, 0, 1, 10, 11, 1, 0, 1, 10, 10, "side by side: the boxes overlap"},
        {2, 0, 2, 8, 2, 5, 2, 12, 1, 2, 5, 2, 8, "vertical, collinear"},
        {0, 0, 10, 10, 0, 0, 10, 5, 0, 0, 0, 0, 0, "not parallel"},
    };
    for (const auto& c : cases) {
        double xs = 0, ys = 0, xe = 0, ye = 0;
        EXPECT_EQ(Calc_Parallel_Segment_Overlap(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &xs, &ys, &xe, &ye),
                  c.result)
            << c.what;
        if (c.result == 1) {
            EXPECT_NEAR(xs, c.xs, 1e-12) << c.what;
            EXPECT_NEAR(ys, c.ys, 1e-12) << c.what;
            EXPECT_NEAR(xe, c.xe, 1e-12) << c.what;
            EXPECT_NEAR(ye, c.ye, 1e-12) << c.what;
        }
    }
}

}  // namespace
