// Polygon operations against answers worked out by hand: orientation and point location of a
// square and of a concave outline, clipping by a half-plane and by a triangle (areas by
// subtracting the cut corners), the overlap and union of two rectangles, offset outlines with
// mitred corners ((b - 2d)(h - 2d)), clean-up and self-intersections.
#include "base/polygon_operations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/counting_allocator.h"
#include "base/drawing_tools.h"
#include "base/polygon_values.h"

namespace {

const double Pi = 3.14159265358979323846;

struct Poly {
    std::vector<double> x, y;
    int n() const { return static_cast<int>(x.size()); }
};

const Poly Square = {{0, 10, 10, 0}, {0, 0, 10, 10}};
// A "C" open to the right: the notch [2, 10] x [2, 8] is cut out of [0, 10]^2.
const Poly Concave = {{0, 10, 10, 2, 2, 10, 10, 0}, {0, 0, 2, 2, 8, 8, 10, 10}};

TEST(PolygonOrientation, ReverseAndFlip) {
    Poly p = {{0, 0, 10, 10}, {0, 10, 10, 0}};  // clockwise
    Orient_Polygon_Counterclockwise(p.n(), p.x.data(), p.y.data());
    EXPECT_EQ(p.x, (std::vector<double>{10, 10, 0, 0}));
    EXPECT_EQ(p.y, (std::vector<double>{0, 10, 10, 0}));
    Poly q = Square;
    Orient_Polygon_Counterclockwise(q.n(), q.x.data(), q.y.data());
    EXPECT_EQ(q.x, Square.x);  // already counter-clockwise
    Orient_Polygon_Clockwise(q.n(), q.x.data(), q.y.data());
    EXPECT_EQ(q.x, (std::vector<double>{0, 10, 10, 0}));
    EXPECT_EQ(q.y, (std::vector<double>{10, 10, 0, 0}));

    double fx[4], fy[4];
    Flip_Polygon_Y(4, Square.x.data(), Square.y.data(), 20, fx, fy);
    // y -> 20 - y turns the order clockwise; made counter-clockwise again
    const double ex[4] = {0, 10, 10, 0}, ey[4] = {10, 10, 20, 20};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fx[i], ex[i]) << i;
        EXPECT_EQ(fy[i], ey[i]) << i;
    }
}

TEST(PointLocation, SquareAndConcaveOutline) {
    // [-10, 10]^2 with its right edge bent in to (9, 6).  Seen from the origin the far point
    // (20, 20) and its moves (30, 20), (30, 30), (45, 30), (45, 45) aim along y = x, through the
    // corner (-10, -10), and along y = 2x / 3, through (9, 6): every ray runs through a vertex.
    const Poly dented = {{-10, 10, 9, 10, -10}, {-10, -10, 6, 10, 10}};
    struct Case {
        const Poly* p;
        double x, y;
        int code;
        const char* what;
    } cases[] = {
        {&Square, 5, 5, 1, "centre (the first ray runs through the corner (10, 10))"},
        {&Square, 15, 5, 0, "right of the square"},
        {&Square, 0, 0, 2, "corner"},
        {&Square, 10, 5, 2, "on the right edge"},
        {&Square, 0.000001, 5, 2, "0.000001 from the left edge"},
        {&Square, 9.99999, 9.99999, 2, "within 0.00001 of a corner"},
        {&Square, 5, 5.000001, 1, "just off the centre"},
        {&Square, -3, -3, 0, "below and left"},
        {&Concave, 1, 5, 1, "in the back of the C"},
        {&Concave, 5, 5, 0, "in the notch"},
        {&Concave, 5, 1, 1, "in the lower arm"},
        {&Concave, 5, 9, 1, "in the upper arm"},
        {&Concave, 2, 5, 2, "on the notch's floor"},
        {&Concave, 11, 5, 0, "right of the notch"},
        {&dented, 0, 0, 1, "centre, all five rays through vertices"},
        {&dented, 5, 0, 1, "right of the centre"},
        {&dented, 9.5, 6, 0, "in the dent"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Locate_Point_In_Polygon(c.p->n(), c.p->x.data(), c.p->y.data(), c.x, c.y), c.code) << c.what;
    EXPECT_EQ(Locate_Point_In_Polygon(2, Square.x.data(), Square.y.data(), 1, 1), 0);
    EXPECT_EQ(Locate_Point_In_Polygon(0, Square.x.data(), Square.y.data(), 1, 1), -1);
    EXPECT_EQ(Locate_Point_In_Polygon(4, nullptr, Square.y.data(), 1, 1), -1);
}

// A clipped polygon in arrays of the counting allocator.
struct Clipped {
    double* x = nullptr;
    double* y = nullptr;
    int count = 0;
    int crossed = -1;
    ~Clipped() {
        Free_And_Null(&x);
        Free_And_Null(&y);
    }
    void Clip(const Poly& p, double x0, double y0, double x1, double y1) {
        const double lx[2] = {x0, x1}, ly[2] = {y0, y1};
        crossed = Clip_Polygon_By_Line(p.n(), p.x.data(), p.y.data(), lx, ly, &count, &x, &y);
    }
    Poly Points() const { return {{x, x + count}, {y, y + count}}; }
};

TEST(Clipping, SquareByHalfPlanes) {
    struct Case {
        double x0, y0, x1, y1;
        int crossed, count;
        double area;
        const char* what;
    } cases[] = {
        // x = 5 upwards keeps x < 5: the rectangle [0, 5] x [0, 10]
        {5, -1, 5, 20, 1, 4, 50, "vertical through the middle"},
        // the diagonal keeps the triangle above y = x; the corners on the line come twice
        {0, 0, 10, 10, 1, 5, 50, "diagonal through two corners"},
        // x + y = 4 keeps x + y < 4 (direction (-1, 1)... left is towards the origin)
        {4, 0, 0, 4, 1, 3, 8, "corner triangle of legs 4"},
        {20, 0, 20, 10, 0, 4, 100, "line right of the square, square on its left"},
        {-5, 0, -5, 10, 0, 0, 0, "line left of the square, square on its right"},
    };
    for (const auto& c : cases) {
        Clipped r;
        r.Clip(Square, c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(r.crossed, c.crossed) << c.what;
        EXPECT_EQ(r.count, c.count) << c.what;
        Poly p = r.Points();
        EXPECT_NEAR(Calc_Polygon_Area(p.n(), p.x.data(), p.y.data()), c.area, 1e-9) << c.what;
    }
    Clipped d;
    d.Clip(Square, 0, 0, 10, 10);
    const double ex[5] = {0, 10, 10, 0, 0}, ey[5] = {0, 10, 10, 10, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(d.x[i], ex[i], 1e-9) << i;
        EXPECT_NEAR(d.y[i], ey[i], 1e-9) << i;
    }
}

TEST(Clipping, SquareByTriangle) {
    // The counter-clockwise triangle (5, -3), (17, 9), (-7, 9) is bounded by y = x - 8,
    // y = 9 and x + y = 2.  Clipping [0, 10]^2 by its three edges in turn cuts the corner
    // triangles at (10, 0) and (0, 0) (legs 2, area 2 each) and the strip 9 < y < 10 (area 10):
    // 100 - 2 - 2 - 10 = 86, outline (2, 0), (8, 0), (10, 2), (10, 9), (0, 9), (0, 2).
    const double tx[4] = {5, 17, -7, 5}, ty[4] = {-3, 9, 9, -3};
    Poly p = Square;
    for (int e = 0; e < 3; ++e) {
        Clipped r;
        r.Clip(p, tx[e], ty[e], tx[e + 1], ty[e + 1]);
        EXPECT_EQ(r.crossed, 1) << e;
        p = r.Points();
    }
    ASSERT_EQ(p.n(), 6);
    const double ex[6] = {2, 8, 10, 10, 0, 0}, ey[6] = {0, 0, 2, 9, 9, 2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(p.x[i], ex[i], 1e-9) << i;
        EXPECT_NEAR(p.y[i], ey[i], 1e-9) << i;
    }
    EXPECT_NEAR(Calc_Polygon_Area(p.n(), p.x.data(), p.y.data()), 86, 1e-9);
}

TEST(Clipping, ConcaveSawCutIntoSpikesFitsItsArrays) {
    // A saw of 13 points: the base from (0, 0) to (10, 0), then teeth alternating between
    // y = 10 (at even x) and y = 2 (at odd x).  The line y = 5 keeps the six tips above it: 6
    // vertices and 12 edge crossings, 18 points - more than the n + 2 = 15 a clip result was
    // given room for.  Each tip is a triangle of height 5: the two end ones have a base of
    // 5/8 (area 1.5625), the four inner ones a base of 2 x 5/8 (area 3.125): 15.625 in all.
    Poly saw = {{0, 10, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {0, 0, 10, 2, 10, 2, 10, 2, 10, 2, 10, 2, 10}};
    Clipped r;
    r.Clip(saw, -20, 5, 20, 5);
    EXPECT_EQ(r.crossed, 1);
    ASSERT_EQ(r.count, 18);
    Poly p = r.Points();
    EXPECT_NEAR(Calc_Polygon_Area(p.n(), p.x.data(), p.y.data()), 15.625, 1e-9);
    for (int i = 0; i < 18; ++i) EXPECT_TRUE(p.y[i] == 10 || std::fabs(p.y[i] - 5) < 1e-9) << i;
}

TEST(TwoRectangles, OverlapAndUnion) {
    // A = [0, 6] x [0, 4] (area 24, outline 20), B = [3, 9] x [2, 5] (area 18, outline 18).
    // Overlap [3, 6] x [2, 4]: area 6.  Union: 24 + 18 - 6 = 36.  Each outline has 2 + 3 = 5
    // inside the other, so the union's outline is (20 - 5) + (18 - 5) = 28, the sum of its
    // eight edges 6 + 2 + 3 + 3 + 6 + 1 + 3 + 4.
    const Poly a = {{0, 6, 6, 0}, {0, 0, 4, 4}}, b = {{3, 9, 9, 3}, {2, 2, 5, 5}};
    double area = 0, width = 0, height = 0;
    EXPECT_EQ(Calc_Polygon_Overlap_Grid(4, a.x.data(), a.y.data(), 4, b.x.data(), b.y.data(), &area, &width, &height),
              1);
    // The grid over [0, 9] x [0, 5] has 180 x 100 cells of 0.05: 60 x 40 centres lie in the
    // overlap, from 3.025 to 5.975 and from 2.025 to 3.975.
    EXPECT_NEAR(area, 6, 1e-9);
    EXPECT_NEAR(width, 2.95, 1e-9);
    EXPECT_NEAR(height, 1.95, 1e-9);

    double inside_a = Calc_Outline_Length_Inside(4, a.x.data(), a.y.data(), 4, b.x.data(), b.y.data());
    double inside_b = Calc_Outline_Length_Inside(4, b.x.data(), b.y.data(), 4, a.x.data(), a.y.data());
    EXPECT_NEAR(inside_a, 5, 1e-9);
    EXPECT_NEAR(inside_b, 5, 1e-9);
    double union_outline = Calc_Polygon_Perimeter(4, a.x.data(), a.y.data()) - inside_a +
                           Calc_Polygon_Perimeter(4, b.x.data(), b.y.data()) - inside_b;
    EXPECT_NEAR(union_outline, 28, 1e-9);

    // The exact overlap polygon gives the same area, and the union area by inclusion-exclusion.
    double oy[12], oz[12];
    int count = 0;
    Overlap_Polygons(a.x.data(), a.y.data(), 4, b.x.data(), b.y.data(), 4, oy, oz, &count, 12);
    ASSERT_EQ(count, 4);
    double overlap = Calc_Polygon_Area(count, oy, oz);
    EXPECT_NEAR(overlap, 6, 1e-9);
    EXPECT_NEAR(Calc_Polygon_Area(4, a.x.data(), a.y.data()) + Calc_Polygon_Area(4, b.x.data(), b.y.data()) - overlap,
                36, 1e-9);

    // The squares of the sampled example: 34 x 34 cells of 0.15 over [0, 15]^2 lie in the
    // overlap [5, 10]^2 (centres 5.025 to 9.975): 26.01 against the exact 25, as the cells along
    // the edges count whole.
    const Poly s1 = Square, s2 = {{5, 15, 15, 5}, {5, 5, 15, 15}};
    EXPECT_EQ(Calc_Polygon_Overlap_Grid(4, s1.x.data(), s1.y.data(), 4, s2.x.data(), s2.y.data(), &area, &width,
                                        &height),
              1);
    EXPECT_NEAR(area, 26.01, 1e-9);
    EXPECT_NEAR(width, 4.95, 1e-9);
    EXPECT_NEAR(Calc_Polygon_Overlap_Area(4, s1.x.data(), s1.y.data(), 4, s2.x.data(), s2.y.data()), 26.01, 1e-9);
    const Poly far = {{20, 30, 30, 20}, {0, 0, 10, 10}};
    EXPECT_EQ(Calc_Polygon_Overlap_Grid(4, s1.x.data(), s1.y.data(), 4, far.x.data(), far.y.data(), &area, &width,
                                        &height),
              0);
    EXPECT_EQ(width, -2e100);
    // Outline of the square in [2, 8] x [-5, 5]: the bottom edge's piece from 2 to 8 (6);
    // the other way round the piece x = 8 and x = 2 from 0 to 5 and y = 0 from 2 to 8 (16).
    const Poly strip = {{2, 8, 8, 2}, {-5, -5, 5, 5}};
    EXPECT_NEAR(Calc_Outline_Length_Inside(4, s1.x.data(), s1.y.data(), 4, strip.x.data(), strip.y.data()), 6, 1e-9);
    EXPECT_NEAR(Calc_Outline_Length_Inside(4, strip.x.data(), strip.y.data(), 4, s1.x.data(), s1.y.data()), 16, 1e-9);
}

TEST(OutlineInside, PiecesOfTheEdgesInsideOrOnTheOtherPolygon) {
    const Poly shifted = {{5, 15, 15, 5}, {5, 5, 15, 15}}, large = {{-1, 20, 20, -1}, {-1, -1, 20, 20}};
    struct Case {
        const Poly *a, *b;
        double length;
        const char* what;
    } cases[] = {
        // [5, 10] of the top edge and [5, 10] of the right edge lie in [5, 15]^2: 5 + 5
        {&Square, &shifted, 10, "square in the shifted square"},
        {&shifted, &Square, 10, "and the other way round"},
        {&Square, &large, 40, "square wholly inside: its outline 4 x 10"},
        // every edge of the C runs on the square's outline or inside it:
        // 10 + 2 + 8 + 6 + 8 + 2 + 10 + 10 = 56
        {&Concave, &Square, 56, "C in the square"},
        // bottom, top and left on the C's outline (30); of the right edge x = 10 only y 0 to 2
        // and 8 to 10 (4), the notch's open side 2 to 8 is outside: 34.  The C's edges meet
        // that edge at (10, 2), (10, 8), (10, 10), (10, 0) in their order, not along it.
        {&Square, &Concave, 34, "square in the C"},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Calc_Outline_Length_Inside(c.a->n(), c.a->x.data(), c.a->y.data(), c.b->n(), c.b->x.data(),
                                               c.b->y.data()),
                    c.length, 1e-9)
            << c.what;
}

TEST(Offsets, MitredRectangleAndBisectorSteps) {
    // Rectangle b x h = 8 x 4, counter-clockwise.  A parallel outline at d to the left of the
    // point order shrinks it to (b - 2d)(h - 2d); a negative d grows it to (b + 2|d|)(h + 2|d|).
    struct Case {
        double d, area;
    } cases[] = {{1, 6 * 2}, {0.5, 7 * 3}, {-1, 10 * 6}, {-2.5, 13 * 9}, {0.000001, 32}};
    for (const auto& c : cases) {
        Poly r = {{0, 8, 8, 0}, {0, 0, 4, 4}};
        Offset_Polyline(r.x.data(), r.y.data(), 4, c.d);
        EXPECT_NEAR(Calc_Polygon_Area(4, r.x.data(), r.y.data()), c.area, 1e-9) << c.d;
        double d = std::fabs(c.d) < 0.00001 ? 0 : c.d;
        EXPECT_NEAR(r.x[0], d, 1e-9) << c.d;  // mitred corner on the bisector
        EXPECT_NEAR(r.y[0], d, 1e-9) << c.d;
        EXPECT_NEAR(r.x[2], 8 - d, 1e-9) << c.d;
        EXPECT_NEAR(r.y[2], 4 - d, 1e-9) << c.d;
    }
    // As an open chain only the inner corners are mitred; the ends move along their normals.
    Poly open = Square;
    Offset_Polyline(open.x.data(), open.y.data(), -4, 1);
    const double ex[4] = {0, 9, 9, 0}, ey[4] = {1, 1, 9, 9};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(open.x[i], ex[i], 1e-9) << i;
        EXPECT_NEAR(open.y[i], ey[i], 1e-9) << i;
    }
    Poly too_few = {{1}, {1}};
    Offset_Polyline(too_few.x.data(), too_few.y.data(), 1, 5);
    EXPECT_EQ(too_few.x[0], 1);
    // More than 99 points would not fit the working arrays: the outline stays as it is.
    Poly many;
    for (int k = 0; k < 100; ++k) {
        many.x.push_back(10 * std::cos(2 * Pi * k / 100));
        many.y.push_back(10 * std::sin(2 * Pi * k / 100));
    }
    const Poly many_before = many;
    Offset_Polyline(many.x.data(), many.y.data(), 100, 1);
    EXPECT_EQ(many.x, many_before.x);
    Offset_Polyline(many.x.data(), many.y.data(), -100, 1);
    EXPECT_EQ(many.y, many_before.y);

    // Corners stepped by d along their bisectors: a square's corner moves d / sqrt(2) in each
    // direction; the apex of the triangle (0, 0), (8, 0), (4, 8) moves straight up.
    Poly sq = Square;
    Offset_Polygon_Vertices(4, sq.x.data(), sq.y.data(), 1);
    const double h = 1 / std::sqrt(2.0);
    const double sx[4] = {-h, 10 + h, 10 + h, -h}, sy[4] = {-h, -h, 10 + h, 10 + h};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(sq.x[i], sx[i], 1e-9) << i;
        EXPECT_NEAR(sq.y[i], sy[i], 1e-9) << i;
    }
    Poly tri = {{0, 8, 4}, {0, 0, 8}};
    Offset_Polygon_Vertices(3, tri.x.data(), tri.y.data(), 1);
    EXPECT_NEAR(tri.x[2], 4, 1e-9);
    EXPECT_NEAR(tri.y[2], 9, 1e-9);
}

TEST(Offsets, ScaleGrowAndEqualArea) {
    Poly s = Square;
    Scale_Polygon(4, s.x.data(), s.y.data(), 2);  // about the centroid (5, 5)
    EXPECT_EQ(s.x, (std::vector<double>{-5, 15, 15, -5}));
    EXPECT_EQ(s.y, (std::vector<double>{-5, -5, 15, 15}));
    Poly g = Square;
    Grow_Polygon(4, g.x.data(), g.y.data(), 1, 2);
    EXPECT_EQ(g.x, (std::vector<double>{-1, 11, 11, -1}));
    EXPECT_EQ(g.y, (std::vector<double>{-2, -2, 12, 12}));

    // The square of equal area to the unit circle: R = sqrt(pi / 2 / sin(pi / 2)) = 1.253314.
    double ex[4], ey[4];
    Make_Equal_Area_Polygon(1, 10, 20, 4, ex, ey);
    EXPECT_NEAR(ex[0], 11.253314, 1e-6);
    EXPECT_NEAR(ey[1], 21.253314, 1e-6);
    EXPECT_NEAR(Calc_Polygon_Area(4, ex, ey), Pi, 1e-12);
    double hx[12], hy[12];
    Make_Equal_Area_Polygon(3, 0, 0, 12, hx, hy);
    EXPECT_NEAR(Calc_Polygon_Area(12, hx, hy), 9 * Pi, 1e-12);
}

TEST(CleanUp, DuplicatesDentsAndSelfIntersections) {
    Poly d = {{0, 0, 10, 10.000001, 10, 0}, {0, 0, 0, 0, 10, 0}};
    ASSERT_EQ(Remove_Duplicate_Vertices(6, d.x.data(), d.y.data()), 3);
    EXPECT_EQ(d.x[0], 0);
    EXPECT_EQ(d.x[1], 10.000001);
    EXPECT_EQ(d.y[2], 10);
    Poly same = {{3, 3, 3}, {4, 4, 4}};
    EXPECT_EQ(Remove_Duplicate_Vertices(3, same.x.data(), same.y.data()), 0);

    Poly dent = {{0, 10, 5, 10, 0}, {0, 0, 5, 10, 10}};
    ASSERT_EQ(Remove_Clockwise_Vertices(5, dent.x.data(), dent.y.data()), 4);
    EXPECT_EQ(dent.x, (std::vector<double>{0, 10, 10, 0, 0}));  // (5, 5) gone
    Poly cw = {{0, 0, 10, 10}, {0, 10, 10, 0}};
    EXPECT_EQ(Remove_Clockwise_Vertices(4, cw.x.data(), cw.y.data()), 0);
    // The notch corners of the C turn clockwise: (2, 2) and (2, 8) go.
    Poly c = Concave;
    EXPECT_EQ(Remove_Clockwise_Vertices(c.n(), c.x.data(), c.y.data()), 6);

    // Star of five points on a circle, joined every second point: each of the five edges
    // crosses the two edges that are not its neighbours once: 5 crossings; open, the two edges
    // of the closing point are missing and 3 remain.
    Poly star;
    for (int k = 0; k < 5; ++k) {
        double a = Pi / 2 + k * 4 * Pi / 5;
        star.x.push_back(10 * std::cos(a));
        star.y.push_back(10 * std::sin(a));
    }
    struct Case {
        Poly p;
        int closed, count;
        const char* what;
    } cases[] = {
        {Square, 1, 0, "square"},
        {Square, 0, 0, "square, open"},
        {{{0, 10, 10, 0}, {0, 10, 0, 10}}, 1, 1, "bow tie"},
        {{{0, 10, 10, 0}, {0, 10, 0, 10}}, 0, 1, "bow tie, open"},
        {{{0, 10, 0, 10}, {0, 0, 10, 10}}, 1, 1, "Z closed"},
        {{{0, 10, 0, 10}, {0, 0, 10, 10}}, 0, 0, "Z open"},
        {Concave, 1, 0, "C"},
        {star, 1, 5, "star"},
        {star, 0, 3, "star, open"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(Count_Self_Intersections(k.p.n(), k.p.x.data(), k.p.y.data(), k.closed), k.count) << k.what;
}

}  // namespace
