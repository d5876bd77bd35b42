// Intersections of lines, segments, rays, circles and point chains, and the overlaps of circles
// and of parallel segments.  No state; the allocating chain functions grow the caller's arrays
// through the counting allocator so that every crossing fits.
#include "base/intersections.h"

#include <algorithm>
#include <cmath>

#include "base/counting_allocator.h"
#include "base/geometry_internal.h"
#include "base/numeric_helpers.h"
#include "base/plane_geometry.h"

namespace {

const double Pi = 3.14159265358979323846;
const double Tolerance = 0.00001;
const double Vertical = 1e100;

bool Inside_Tolerance(double d) { return d > -Tolerance && d < Tolerance; }

// The point of a segment end: arrays of two.
bool On_Segment(double x, double y, double x0, double y0, double x1, double y1, int decimals) {
    return Is_Between(x, x0, x1, decimals) && Is_Between(y, y0, y1, decimals);
}

// (cos, sin) of the line frame of P1 -> P2.
void Line_Frame(double x1, double y1, double x2, double y2, double* c, double* s) {
    double a = Calc_Line_Direction_Angle(x1, y1, x2, y2);
    *c = std::cos(a);
    *s = std::sin(a);
}

// The far end of a ray: the point 1000 times the largest of 1000 and the given coordinates
// from the start towards the point of direction.
void Ray_Far_Point(double x1, double y1, double x2, double y2, double largest, double* fx, double* fy) {
    Calc_Point_Along_Line(x1, y1, x2, y2, 1000.0 * std::max(1000.0, largest), 0, fx, fy);
}

// Edge k of a chain of n points (the closing edge k = n - 1 runs from the last point to the
// first); the number of edges of a closed or open chain.
int Edge_Count(int n, int closed) { return closed ? n : n - 1; }
int Edge_End(int k, int n) { return k + 1 < n ? k + 1 : 0; }

// Segment-circle crossings of one edge appended to a list or into fixed arrays.
int Edge_Circle(const double* x, const double* y, int k, double cx, double cy, double r, double* px, double* py) {
    const double sx[2] = {x[k], x[k + 1]}, sy[2] = {y[k], y[k + 1]};
    return Intersect_Segment_Circle(cx, cy, r, sx, sy, 1, px, py);
}

// Reallocates both arrays of the list to room for count points (count >= 1).  The byte count is
// worked out in long: a list that would outgrow what the allocator can hand out ends the run as
// out of memory, never with arrays smaller than the room the list counts on.
void Resize_Point_Arrays(double** x, double** y, long count) {
    long bytes = count * static_cast<long>(sizeof(double));
    if (bytes > 0x7FFFFFFFL) Check_Alloc_Or_Exit(nullptr);
    *x = static_cast<double*>(Realloc_Or_Exit(*x, static_cast<int>(bytes), 0));
    *y = static_cast<double*>(Realloc_Or_Exit(*y, static_cast<int>(bytes), 0));
}

}  // namespace

// ---- Shared helpers (geometry_internal.h) ----

SlopeLine Make_Slope_Line(double x1, double y1, double x2, double y2) {
    if (Inside_Tolerance(x2 - x1)) return {Vertical, y1 - x1 * Vertical, true};
    double m = (y2 - y1) / (x2 - x1);
    return {m, y1 - x1 * m, false};
}

int Cross_Slope_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double* x, double* y) {
    SlopeLine l1 = Make_Slope_Line(x1, y1, x2, y2), l2 = Make_Slope_Line(x3, y3, x4, y4);
    if (l1.vertical && l2.vertical) return 1;
    if (l2.vertical) {
        *x = x3;
        *y = l1.m * x3 + l1.b;
        return 0;
    }
    if (Inside_Tolerance(l1.m - l2.m)) return 1;
    if (l1.vertical) {
        *x = x1;
        *y = l2.m * x1 + l2.b;
        return 0;
    }
    *x = (l2.b - l1.b) / (l1.m - l2.m);
    *y = l1.m * *x + l1.b;
    return 0;
}

bool Is_Between(double p, double a, double b, int n) {
    return (Round_To_Decimals(a - p, n) <= 0 && Round_To_Decimals(p - b, n) <= 0) ||
           (Round_To_Decimals(b - p, n) <= 0 && Round_To_Decimals(p - a, n) <= 0);
}

bool Same_Point_At(double x1, double y1, double x2, double y2, int n) {
    return Round_To_Decimals(std::fabs(x1 - x2), n) == 0 && Round_To_Decimals(std::fabs(y1 - y2), n) == 0;
}

PointList Start_Point_List(double** x, double** y, int capacity) {
    int room = std::max(capacity, 1);
    Resize_Point_Arrays(x, y, room);
    return {x, y, 0, room};
}

void Append_Point(PointList* list, double x, double y) {
    if (list->count == list->capacity) {
        // Doubling stops at the largest int; the allocator ends the run long before.
        long room = std::min(2L * list->capacity, 0x7FFFFFFFL);
        Resize_Point_Arrays(list->x, list->y, room);
        list->capacity = static_cast<int>(room);
    }
    (*list->x)[list->count] = x;
    (*list->y)[list->count] = y;
    ++list->count;
}

int Finish_Point_List(PointList* list) {
    if (list->count == 0) {
        Free_And_Null(list->x);
        Free_And_Null(list->y);
        return 0;
    }
    Resize_Point_Arrays(list->x, list->y, list->count);
    list->capacity = list->count;
    return list->count;
}

// ---- Lines, segments and rays ----

int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double* x,
                    double* y) {
    if (Cross_Slope_Lines(x1, y1, x2, y2, x3, y3, x4, y4, x, y) == 0) return 0;
    *x = 0;
    *y = 0;
    return 1;
}

int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double* x, double* y) {
    if (Intersect_Lines(x1, y1, x2, y2, x3, y3, x4, y4, x, y) != 0) return 0;
    return On_Segment(*x, *y, x1, y1, x2, y2, 5) && On_Segment(*x, *y, x3, y3, x4, y4, 5) ? 1 : 0;
}

int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                          double* x, double* y) {
    double largest = std::max({x1, y1, x2, y2, x3, y3, x4, y4});
    double fx, fy;
    Ray_Far_Point(x1, y1, x2, y2, largest, &fx, &fy);
    return Intersect_Segments(x1, y1, fx, fy, x3, y3, x4, y4, x, y);
}

int Intersect_Line_Segment(double* x, double* y, const double* line_x, const double* line_y, const double* segment_x,
                           const double* segment_y) {
    if (Cross_Slope_Lines(line_x[0], line_y[0], line_x[1], line_y[1], segment_x[0], segment_y[0], segment_x[1],
                          segment_y[1], x, y) != 0) {
        *x = 0;
        *y = 0;
        // Collinear when the segment's first point has the across coordinate of the line.
        double c, s;
        Line_Frame(line_x[0], line_y[0], line_x[1], line_y[1], &c, &s);
        double v_segment = segment_y[0] * c - segment_x[0] * s, v_line = line_y[1] * c - line_x[1] * s;
        return Round_To_Decimals(v_segment - v_line, 8) == 0 ? 2 : 0;
    }
    return On_Segment(*x, *y, segment_x[0], segment_y[0], segment_x[1], segment_y[1], 8) ? 1 : 0;
}

// ---- Circles ----

int Intersect_Line_Circle(double cx, double cy, double r, const double* line_x, const double* line_y, double* out_x,
                          double* out_y) {
    double c, s;
    Line_Frame(line_x[0], line_y[0], line_x[1], line_y[1], &c, &s);
    double u_c = cx * c + cy * s, v_c = cy * c - cx * s;
    double u_1 = line_x[0] * c + line_y[0] * s, v_1 = line_y[0] * c - line_x[0] * s;
    double u_2 = line_x[1] * c + line_y[1] * s, v_2 = line_y[1] * c - line_x[1] * s;
    // The frame points' own direction (normally along +u) gives the signed distance.
    double c2, s2;
    Line_Frame(u_1, v_1, u_2, v_2, &c2, &s2);
    double d = c2 * (v_c - v_2) + s2 * (u_2 - u_c);
    if (Round_To_Decimals(std::fabs(d) - r, 5) > 0) return 0;
    auto back = [&](double u, double v, int slot) {
        out_x[slot] = u * c - v * s;
        out_y[slot] = u * s + v * c;
    };
    if (Round_To_Decimals(std::fabs(std::fabs(d) - r), 5) == 0) {
        back(u_c, v_1, 0);
        back(u_c, v_1, 1);
        return 1;
    }
    double h = std::sqrt(std::max(0.0, r * r - d * d));
    back(u_c - h, v_1, 0);
    back(u_c + h, v_1, 1);
    return 2;
}

int Intersect_Segment_Circle(double cx, double cy, double r, const double* segment_x, const double* segment_y,
                             int ends, double* out_x, double* out_y) {
    out_x[0] = out_x[1] = out_y[0] = out_y[1] = 0;
    double px[2], py[2];
    if (Intersect_Line_Circle(cx, cy, r, segment_x, segment_y, px, py) != 2) return 0;
    int count = 0;
    for (int k = 0; k < 2; ++k) {
        if (!On_Segment(px[k], py[k], segment_x[0], segment_y[0], segment_x[1], segment_y[1], 5)) continue;
        // Without the ends flag a crossing on an end point of the segment does not count.
        if (!ends && (Same_Point_At(px[k], py[k], segment_x[0], segment_y[0], 5) ||
                      Same_Point_At(px[k], py[k], segment_x[1], segment_y[1], 5)))
            continue;
        out_x[count] = px[k];
        out_y[count] = py[k];
        ++count;
    }
    return count;
}

int Intersect_Segment_Circle_With_Ends(double cx, double cy, double r, const double* segment_x,
                                       const double* segment_y, double* out_x, double* out_y) {
    return Intersect_Segment_Circle(cx, cy, r, segment_x, segment_y, 1, out_x, out_y);
}

int Intersect_Ray_Circle(double cx, double cy, double r, const double* ray_x, const double* ray_y, double* out_x,
                         double* out_y) {
    double largest = std::max({ray_x[0], ray_y[0], ray_x[1], ray_y[1]});
    double sx[2] = {ray_x[0], 0}, sy[2] = {ray_y[0], 0};
    Ray_Far_Point(ray_x[0], ray_y[0], ray_x[1], ray_y[1], largest, &sx[1], &sy[1]);
    return Intersect_Segment_Circle(cx, cy, r, sx, sy, 1, out_x, out_y);
}

// ---- Chains ----

int Intersect_Polyline_Circle(int n, const double* x, const double* y, double cx, double cy, double r,
                              double** out_x, double** out_y) {
    PointList list = Start_Point_List(out_x, out_y, n);
    for (int k = 0; k + 1 < n; ++k) {
        double px[2], py[2];
        int found = Edge_Circle(x, y, k, cx, cy, r, px, py);
        for (int j = 0; j < found; ++j) Append_Point(&list, px[j], py[j]);
    }
    return Finish_Point_List(&list);
}

int Intersect_Polyline_Circle_Fixed(int n, const double* x, const double* y, double cx, double cy, double r,
                                    double* out_x, double* out_y) {
    int count = 0;
    for (int k = 0; k + 1 < n; ++k) {
        double px[2], py[2];
        int found = Edge_Circle(x, y, k, cx, cy, r, px, py);
        // Ten or more are written: a further crossing would not fit the list any more.
        if (found > 0 && count >= 10) return CHAIN_CROSSINGS_DO_NOT_FIT;
        for (int j = 0; j < found; ++j) {
            out_x[count] = px[j];
            out_y[count] = py[j];
            ++count;
        }
    }
    return count;
}

namespace {

// The crossings of every edge of the chain with the line (result 1 of Intersect_Line_Segment),
// a point equal to the one added before at the given decimals dropped; add returns false to stop.
template <typename Add>
void Walk_Chain_Line(int n, const double* x, const double* y, int closed, const double* line_x, const double* line_y,
                     int decimals, Add add) {
    bool have_last = false;
    double last_x = 0, last_y = 0;
    for (int k = 0; k < Edge_Count(n, closed); ++k) {
        int e = Edge_End(k, n);
        const double sx[2] = {x[k], x[e]}, sy[2] = {y[k], y[e]};
        double px, py;
        if (Intersect_Line_Segment(&px, &py, line_x, line_y, sx, sy) != 1) continue;
        if (have_last && Same_Point_At(px, py, last_x, last_y, decimals)) continue;
        have_last = true;
        last_x = px;
        last_y = py;
        if (!add(px, py)) return;
    }
}

// The crossings of every edge of the chain with the segment, in order, repeats kept.
template <typename Add>
void Walk_Chain_Segment(int n, const double* x, const double* y, int closed, double x1, double y1, double x2,
                        double y2, Add add) {
    for (int k = 0; k < Edge_Count(n, closed); ++k) {
        int e = Edge_End(k, n);
        double px, py;
        if (Intersect_Segments(x[k], y[k], x[e], y[e], x1, y1, x2, y2, &px, &py) != 1) continue;
        if (!add(px, py)) return;
    }
}

// Writes a crossing into the caller's ten slots; a crossing beyond the tenth sets *full and
// stops the walk (false).
bool Put_Fixed_Crossing(double px, double py, double* out_x, double* out_y, int* count, bool* full) {
    if (*count >= 10) {
        *full = true;
        return false;
    }
    out_x[*count] = px;
    out_y[*count] = py;
    ++*count;
    return true;
}

}  // namespace

int Intersect_Polygon_Line(int n, const double* x, const double* y, int closed, const double* line_x,
                           const double* line_y, double** out_x, double** out_y) {
    PointList list = Start_Point_List(out_x, out_y, n);
    Walk_Chain_Line(n, x, y, closed, line_x, line_y, 6, [&](double px, double py) {
        Append_Point(&list, px, py);
        return true;
    });
    return Finish_Point_List(&list);
}

int Intersect_Polygon_Line_Fixed(int n, const double* x, const double* y, int closed, const double* line_x,
                                 const double* line_y, double* out_x, double* out_y) {
    int count = 0;
    bool full = false;
    Walk_Chain_Line(n, x, y, closed, line_x, line_y, 5, [&](double px, double py) {
        return Put_Fixed_Crossing(px, py, out_x, out_y, &count, &full);
    });
    return full ? CHAIN_CROSSINGS_DO_NOT_FIT : count;
}

int Intersect_Polygon_Segment(int n, const double* x, const double* y, int closed, double x1, double y1, double x2,
                              double y2, double** out_x, double** out_y) {
    PointList list = Start_Point_List(out_x, out_y, n);
    Walk_Chain_Segment(n, x, y, closed, x1, y1, x2, y2, [&](double px, double py) {
        Append_Point(&list, px, py);
        return true;
    });
    // A vertex on the segment where the outline closes is found by both of its edges.
    if (closed && list.count >= 2 && (*out_x)[list.count - 1] == (*out_x)[0] &&
        (*out_y)[list.count - 1] == (*out_y)[0])
        --list.count;
    return Finish_Point_List(&list);
}

int Intersect_Polygon_Segment_Fixed(int n, const double* x, const double* y, int closed, double x1, double y1,
                                    double x2, double y2, double* out_x, double* out_y) {
    int count = 0;
    bool full = false;
    Walk_Chain_Segment(n, x, y, closed, x1, y1, x2, y2, [&](double px, double py) {
        return Put_Fixed_Crossing(px, py, out_x, out_y, &count, &full);
    });
    return full ? CHAIN_CROSSINGS_DO_NOT_FIT : count;
}

int Intersect_Polygons(int n_a, const double* x_a, const double* y_a, int closed_a, int n_b, const double* x_b,
                       const double* y_b, int closed_b, double** out_x, double** out_y) {
    PointList list = Start_Point_List(out_x, out_y, n_a + n_b);
    for (int k = 0; k < Edge_Count(n_a, closed_a); ++k) {
        int e = Edge_End(k, n_a);
        double* px = nullptr;
        double* py = nullptr;
        int found = Intersect_Polygon_Segment(n_b, x_b, y_b, closed_b, x_a[k], y_a[k], x_a[e], y_a[e], &px, &py);
        for (int j = 0; j < found; ++j) {
            if (j == 0 && list.count > 0 && px[0] == (*out_x)[list.count - 1] && py[0] == (*out_y)[list.count - 1])
                continue;
            Append_Point(&list, px[j], py[j]);
        }
        Free_And_Null(&px);
        Free_And_Null(&py);
    }
    return Finish_Point_List(&list);
}

// ---- Circle location and overlaps ----

int Locate_Point_To_Circle(double x, double y, double r, double cx, double cy) {
    double t = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r;
    if (Round_To_Decimals(std::fabs(t), 5) == 0) return 2;
    return Round_To_Decimals(t, 5) < 0 ? 1 : 0;
}

int Calc_Circle_Overlap(double r1, double r2, double d, double* area, double* width, double* chord) {
    double a = 0, w = r1 + r2 - d, c = 0;
    int result = 1;
    if (w < 0) {
        result = 0;
        w = 0;
    } else if (r1 + d <= r2) {  // circle 1 inside circle 2
        a = Pi * r1 * r1;
        w = c = 2 * r1;
    } else if (r2 + d <= r1) {
        a = Pi * r2 * r2;
        w = c = 2 * r2;
    } else {
        // Common chord from Heron's area of the triangle of the two radii and the centre line.
        double s = (r1 + r2 + d) / 2;
        c = 4 / d * std::sqrt(std::max(0.0, s * (s - r1) * (s - r2) * (s - d)));
        double t1 = 2 * std::asin(std::min(1.0, c / (2 * r1))), t2 = 2 * std::asin(std::min(1.0, c / (2 * r2)));
        double a1 = r1 * r1 / 2 * (t1 - std::sin(t1)), a2 = r2 * r2 / 2 * (t2 - std::sin(t2));
        // When the chord lies beyond the smaller circle's centre, that circle contributes its
        // larger part.  The width along the centre line stays r1 + r2 - d: the lens reaches from
        // the far side of the smaller circle to the arc of the larger one.
        double reach = std::sqrt(d * d + c * c / 4);
        if (r2 < r1 && reach < r1)
            a2 = Pi * r2 * r2 - a2;
        else if (r1 < r2 && reach < r2)
            a1 = Pi * r1 * r1 - a1;
        a = a1 + a2;
    }
    if (area != nullptr) *area = a;
    if (width != nullptr) *width = w;
    if (chord != nullptr) *chord = c;
    return result;
}

double Calc_Circle_Overlap_Area(double r1, double r2, double d) {
    double area = 0;
    Calc_Circle_Overlap(r1, r2, d, &area, nullptr, nullptr);
    return area;
}

int Calc_Parallel_Segment_Overlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4, double* x_start, double* y_start, double* x_end, double* y_end) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x3 > x4) std::swap(x3, x4);
    if (y3 > y4) std::swap(y3, y4);
    SlopeLine a = Make_Slope_Line(x1, y1, x2, y2), b = Make_Slope_Line(x3, y3, x4, y4);
    if (!Inside_Tolerance(a.m - b.m)) return 0;
    if (x1 >= x3 ? x1 > x4 : x2 < x3) return 0;
    *x_start = std::max(x1, x3);
    *x_end = std::min(x2, x4);
    if (Inside_Tolerance(a.m)) {  // horizontal pair
        if (y1 != y3) return 0;
        *y_start = *y_end = y1;
        return 1;
    }
    if (y1 >= y3 ? y1 > y4 : y3 > y2) return 0;
    *y_start = std::max(y1, y3);
    *y_end = std::min(y2, y4);
    return 1;
}

bool Segment_Crosses_Open_Box(double x0, double y0, double x1, double y1, double left, double low, double right,
                              double high) {
    if (left >= right || low >= high) return false;
    // Liang-Barsky clipping against the four sides
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-(x1 - x0), x1 - x0, -(y1 - y0), y1 - y0};
    const double q[4] = {x0 - left, right - x0, y0 - low, high - y0};
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(p[i]) < 1e-12) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}
