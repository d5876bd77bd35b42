// Fuzz target: crossings of point chains and the clipping of polygons, on chains built from the
// input bytes.  The Fixed chain functions write into heap blocks of exactly their slots (10, 11
// for the circle), so that a write past them shows under the address sanitizer; their answer is
// either every crossing that the allocating variant finds or CHAIN_CROSSINGS_DO_NOT_FIT.  A
// clipped polygon holds at most every vertex and one crossing per edge, all on or left of the
// line; the outline inside another polygon is no longer than the whole outline.
//
// Input: byte 0 the point count of chain a (1 to 40), byte 1 that of chain b, then the line or
// segment (four coordinates), the circle (centre and radius) and the points of a and b, each
// coordinate one signed byte in steps of 0.25; missing bytes count as 0.
#include <cmath>

#include "fuzz/fuzz_support.h"

namespace {

struct Bytes {
    const uint8_t* data;
    std::size_t size, at;
    int Next() { return at < size ? data[at++] : 0; }
    double Coordinate() { return static_cast<int8_t>(Next()) * 0.25; }
};

struct Chain {
    std::vector<double> x, y;
    int n() const { return static_cast<int>(x.size()); }
};

Chain Read_Chain(Bytes* in, int n) {
    Chain c;
    for (int i = 0; i < n; ++i) {
        c.x.push_back(in->Coordinate());
        c.y.push_back(in->Coordinate());
    }
    return c;
}

// Frees the arrays an allocating chain function hands back.
struct Found {
    double* x = nullptr;
    double* y = nullptr;
    int count = 0;
    ~Found() {
        Free_And_Null(&x);
        Free_And_Null(&y);
    }
};

double Perimeter(const Chain& c) {
    double length = 0;
    for (int i = 0; i < c.n(); ++i) {
        int e = i + 1 < c.n() ? i + 1 : 0;
        length += std::hypot(c.x[e] - c.x[i], c.y[e] - c.y[i]);
    }
    return length;
}

// The Fixed answer against the allocating count: all of them when they fit the slots, the
// failure status when more crossings come than the slots hold.
void Check_Fixed(int fixed, int all, int slots) {
    FUZZ_CHECK(fixed == CHAIN_CROSSINGS_DO_NOT_FIT || (fixed >= 0 && fixed <= slots));
    if (fixed != CHAIN_CROSSINGS_DO_NOT_FIT) FUZZ_CHECK(fixed == all);
    if (all <= 10) FUZZ_CHECK(fixed == all);
    if (all > slots) FUZZ_CHECK(fixed == CHAIN_CROSSINGS_DO_NOT_FIT);
}

void Check_Chains(const Chain& a, const Chain& b, const double* lx, const double* ly, double cx, double cy,
                  double r) {
    // Circle: the open chain a.
    {
        Found all;
        all.count = Intersect_Polyline_Circle(a.n(), a.x.data(), a.y.data(), cx, cy, r, &all.x, &all.y);
        FUZZ_CHECK(all.count >= 0 && all.count <= 2 * (a.n() - 1 > 0 ? a.n() - 1 : 0));
        std::vector<double> fx(11), fy(11);
        Check_Fixed(Intersect_Polyline_Circle_Fixed(a.n(), a.x.data(), a.y.data(), cx, cy, r, fx.data(), fy.data()),
                    all.count, 11);
    }
    // Segment: the open chain a, repeats kept in both variants.
    {
        Found all;
        all.count = Intersect_Polygon_Segment(a.n(), a.x.data(), a.y.data(), 0, lx[0], ly[0], lx[1], ly[1], &all.x,
                                              &all.y);
        FUZZ_CHECK(all.count >= 0 && all.count <= a.n());
        std::vector<double> fx(10), fy(10);
        Check_Fixed(Intersect_Polygon_Segment_Fixed(a.n(), a.x.data(), a.y.data(), 0, lx[0], ly[0], lx[1], ly[1],
                                                    fx.data(), fy.data()),
                    all.count, 10);
    }
    // Line: closed and open; the two variants drop repeats at different decimals, so only the
    // bounds are compared.
    for (int closed = 0; closed <= 1; ++closed) {
        Found all;
        all.count = Intersect_Polygon_Line(a.n(), a.x.data(), a.y.data(), closed, lx, ly, &all.x, &all.y);
        FUZZ_CHECK(all.count >= 0 && all.count <= a.n());
        std::vector<double> fx(10), fy(10);
        int fixed = Intersect_Polygon_Line_Fixed(a.n(), a.x.data(), a.y.data(), closed, lx, ly, fx.data(), fy.data());
        FUZZ_CHECK(fixed == CHAIN_CROSSINGS_DO_NOT_FIT || (fixed >= 0 && fixed <= 10));
    }
    // Two chains: every crossing is stored, however many.
    {
        Found all;
        all.count = Intersect_Polygons(a.n(), a.x.data(), a.y.data(), 1, b.n(), b.x.data(), b.y.data(), 1, &all.x,
                                       &all.y);
        FUZZ_CHECK(all.count >= 0);
        FUZZ_CHECK((all.count == 0) == (all.x == nullptr));
    }
}

void Check_Polygons(const Chain& a, const Chain& b, const double* lx, const double* ly) {
    Found clip;
    int crossed = Clip_Polygon_By_Line(a.n(), a.x.data(), a.y.data(), lx, ly, &clip.count, &clip.x, &clip.y);
    FUZZ_CHECK(crossed == 0 || crossed == 1);
    FUZZ_CHECK(clip.count >= 0 && clip.count <= 2 * a.n());
    double angle = Calc_Line_Direction_Angle(lx[0], ly[0], lx[1], ly[1]);
    double c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < clip.count; ++i) {
        double left = (clip.y[i] - ly[0]) * c + (lx[0] - clip.x[i]) * s;
        FUZZ_CHECK(left > -1e-6 * (1 + std::fabs(clip.x[i]) + std::fabs(clip.y[i])));
    }
    if (a.n() >= 3 && b.n() >= 3) {
        double inside = Calc_Outline_Length_Inside(a.n(), a.x.data(), a.y.data(), b.n(), b.x.data(), b.y.data());
        // Crossings may lie up to 0.000005 beyond an edge's ends (the range test at 5 decimals),
        // so the pieces of an edge can add up to a little more than the edge.
        FUZZ_CHECK(inside >= 0 && inside <= Perimeter(a) + 0.01);
    }
    FUZZ_CHECK(Count_Self_Intersections(a.n(), a.x.data(), a.y.data(), 1) >= 0);
    Chain d = a;
    int kept = Remove_Duplicate_Vertices(d.n(), d.x.data(), d.y.data());
    FUZZ_CHECK(kept >= 0 && kept <= a.n());
}

std::string Seed(const std::vector<int>& bytes) {
    std::string s;
    for (int b : bytes) s.push_back(static_cast<char>(static_cast<uint8_t>(b)));
    return s;
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    // Squares [0, 10]^2 and [5, 15]^2 (coordinates times 4), the diagonal line through (0, 0)
    // and (1, 1), a circle of radius 2 about (5, 0).
    seeds.push_back(Seed({4, 4, 0, 4, 0, 4, 20, 0, 8, 0, 0, 40, 0, 40, 40, 0, 40, 20, 20, 60, 20, 60, 60, 20, 60}));
    // A zigzag of 14 points between y = -1 and y = 1 (13 crossings of y = 0, more than the
    // Fixed slots hold), the line from (-1, 0) to (15, 0), a circle of radius 10 about (3, 0),
    // and the triangle (0, 0), (3, -1), (0, 4).
    std::vector<int> zig = {14, 3, -4, 60, 0, 0, 12, 0, 40};
    for (int k = 0; k < 14; ++k) {
        zig.push_back(4 * k);
        zig.push_back(k % 2 == 0 ? 4 : -4);
    }
    for (int b : {0, 0, 12, -4, 0, 16}) zig.push_back(b);
    seeds.push_back(Seed(zig));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    Bytes in = {data, size, 0};
    int n_a = 1 + in.Next() % 40, n_b = 1 + in.Next() % 40;
    const double lx[2] = {in.Coordinate(), in.Coordinate()}, ly[2] = {in.Coordinate(), in.Coordinate()};
    double cx = in.Coordinate(), cy = in.Coordinate(), r = std::fabs(in.Coordinate());
    Chain a = Read_Chain(&in, n_a), b = Read_Chain(&in, n_b);
    Check_Chains(a, b, lx, ly, cx, cy, r);
    Check_Polygons(a, b, lx, ly);
    return 0;
}
