// Polygon operations on two parallel coordinate arrays.  No state; working copies live inside
// one call.  Point location moves its far point outward at most four times and then decides by
// one pass without a ray; every other loop runs over the given edges or a fixed grid, so each
// operation ends after a bounded number of passes.
#include "base/polygon_operations.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/counting_allocator.h"
#include "base/geometry_internal.h"
#include "base/numeric_helpers.h"
#include "base/intersections.h"
#include "base/plane_geometry.h"
#include "base/polygon_values.h"

namespace {

const double Pi = 3.14159265358979323846;
const double Tolerance = 0.00001;

// Coordinates that differ by 0.00001 as written in decimals (9.99999 against 10) count as
// within the tolerance; the small addend absorbs the binary representation of such values.
bool Within(double d) { return std::fabs(d) <= Tolerance + 1e-12; }

double Signed_Area(int n, const double* x, const double* y) {
    double a = 0;
    for (int i = 0; i < n; ++i) {
        int j = i + 1 < n ? i + 1 : 0;
        a += x[i] * y[j] - x[j] * y[i];
    }
    return a / 2;
}

void Reverse_Points(int n, double* x, double* y) {
    std::reverse(x, x + n);
    std::reverse(y, y + n);
}

// Reverses the order when A < 0 and the flag is odd, or A > 0 and the flag is even.
void Set_Polygon_Orientation(int n, double* x, double* y, int flag) {
    if (n <= 0) return;
    double a = Signed_Area(n, x, y);
    if ((a < 0 && flag % 2 != 0) || (a > 0 && flag % 2 == 0)) Reverse_Points(n, x, y);
}

// The centroid, false for a polygon without area (its centroid is not defined).
bool Centroid_Of(int n, const double* x, const double* y, double* cx, double* cy) {
    if (n <= 0) return false;
    Calc_Polygon_Centroid(n, x, y, cx, cy);
    return std::isfinite(*cx) && std::isfinite(*cy);
}

// One pass of the point location with the far point (fx, fy): the location code, or -2 when
// the ray ran through a vertex and the pass must be repeated with another far point.
int Locate_With_Far_Point(int n, const double* x, const double* y, double px, double py, double fx, double fy) {
    int crossings = 0;
    for (int i = 0; i < n; ++i) {
        int e = i + 1 < n ? i + 1 : 0;
        if ((Within(px - x[i]) && Within(py - y[i])) || (Within(px - x[e]) && Within(py - y[e])))
            return POINT_ON_BOUNDARY;
        double cx, cy;
        if (Cross_Slope_Lines(px, py, fx, fy, x[i], y[i], x[e], y[e], &cx, &cy) != 0) continue;
        bool on_edge = cx >= std::min(x[i], x[e]) - Tolerance && cx <= std::max(x[i], x[e]) + Tolerance &&
                       cy >= std::min(y[i], y[e]) - Tolerance && cy <= std::max(y[i], y[e]) + Tolerance;
        if (!on_edge) continue;
        if ((Within(cx - x[i]) && Within(cy - y[i])) || (Within(cx - x[e]) && Within(cy - y[e])))
            return Within(cx - px) && Within(cy - py) ? POINT_ON_BOUNDARY : -2;
        if (Calc_Distance_Point_Line(px, py, x[i], y[i], x[e], y[e]) < Tolerance) return POINT_ON_BOUNDARY;
        if (cx >= px && cy >= py) ++crossings;
    }
    return crossings % 2 != 0 ? POINT_INSIDE : POINT_OUTSIDE;
}

// The location without a ray, for a point whose five rays all ran through vertices: 2 within
// the tolerance of an edge, else inside when an odd number of edges straddle the horizontal
// through the point to its right (an edge counts its lower end and not its upper one, so a
// vertex on that horizontal is counted once or not at all).
int Locate_By_Straddling_Edges(int n, const double* x, const double* y, double px, double py) {
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        int e = i + 1 < n ? i + 1 : 0;
        double dx = x[e] - x[i], dy = y[e] - y[i], length2 = dx * dx + dy * dy;
        double t = length2 > 0 ? std::clamp(((px - x[i]) * dx + (py - y[i]) * dy) / length2, 0.0, 1.0) : 0.0;
        if (std::hypot(px - (x[i] + t * dx), py - (y[i] + t * dy)) < Tolerance) return POINT_ON_BOUNDARY;
        if ((y[i] > py) != (y[e] > py) && px < x[i] + (py - y[i]) / dy * dx) inside = !inside;
    }
    return inside ? POINT_INSIDE : POINT_OUTSIDE;
}

// Crossings of the edge p -> q with the edges of polygon b (edges parallel to p -> q give none),
// sorted along the edge from p.  A vertex of b on the edge is found by both of its edges.
std::vector<PlanePoint> Edge_Crossings(double px, double py, double qx, double qy, int n_b, const double* x_b,
                                       const double* y_b) {
    std::vector<PlanePoint> found;
    for (int k = 0; k < n_b; ++k) {
        int e = k + 1 < n_b ? k + 1 : 0;
        double cx, cy;
        if (Cross_Slope_Lines(px, py, qx, qy, x_b[k], y_b[k], x_b[e], y_b[e], &cx, &cy) != 0) continue;
        if (Is_Between(cx, px, qx, 5) && Is_Between(cy, py, qy, 5) && Is_Between(cx, x_b[k], x_b[e], 5) &&
            Is_Between(cy, y_b[k], y_b[e], 5))
            found.push_back({cx, cy});
    }
    auto from_p = [&](const PlanePoint& a) { return (a.x - px) * (qx - px) + (a.y - py) * (qy - py); };
    std::stable_sort(found.begin(), found.end(),
                     [&](const PlanePoint& a, const PlanePoint& b) { return from_p(a) < from_p(b); });
    return found;
}

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

}  // namespace

void Orient_Polygon_Counterclockwise(int n, double* x, double* y) { Set_Polygon_Orientation(n, x, y, 1); }

void Orient_Polygon_Clockwise(int n, double* x, double* y) { Set_Polygon_Orientation(n, x, y, 0); }

void Flip_Polygon_Y(int n, const double* x, const double* y, double height, double* out_x, double* out_y) {
    for (int i = 0; i < n; ++i) {
        out_x[i] = x[i];
        out_y[i] = height - y[i];
    }
    Orient_Polygon_Counterclockwise(n, out_x, out_y);
}

int Locate_Point_In_Polygon(int n, const double* x, const double* y, double px, double py) {
    if (x == nullptr || y == nullptr || n < 1) return POINT_NO_POLYGON;
    if (n < 3) return POINT_OUTSIDE;
    // A far point above and to the right of every vertex.
    double x_max = x[Find_Max_Or_Min_Index(n, x, 1)], y_max = y[Find_Max_Or_Min_Index(n, y, 1)];
    double fx = x_max > 0.5 ? 2 * x_max : 1, fy = y_max > 0.5 ? 2 * y_max : 1;
    for (int attempt = 1; attempt <= 5; ++attempt) {
        int code = Locate_With_Far_Point(n, x, y, px, py, fx, fy);
        if (code != -2) return code;
        if (attempt % 2 != 0)
            fx *= 1.5;
        else
            fy *= 1.5;
    }
    // Seen from the point, attempts 1, 3, 5 and attempts 2, 4 aim the same way when it lies at
    // the origin, so vertices on two rays can defeat all five: "outside" would be a guess.
    return Locate_By_Straddling_Edges(n, x, y, px, py);
}

double Calc_Outline_Length_Inside(int n_a, const double* x_a, const double* y_a, int n_b, const double* x_b,
                                  const double* y_b) {
    if (x_a == nullptr || y_a == nullptr || x_b == nullptr || y_b == nullptr || n_a < 3 || n_b < 3) return 0;
    // The edge p -> q is cut at its crossings with b's outline; each piece lies wholly inside,
    // wholly outside or along the outline, which the location of its middle tells.  (Pieces
    // taken alternately in the order b's edges are found, or counted from the location of the
    // edge's ends, go wrong where b's vertices lie on the edge or b's edges come out of order.)
    double length = 0;
    double px = x_a[n_a - 1], py = y_a[n_a - 1];
    for (int i = 0; i < n_a; ++i) {
        double qx = x_a[i], qy = y_a[i];
        std::vector<PlanePoint> cut = Edge_Crossings(px, py, qx, qy, n_b, x_b, y_b);
        cut.insert(cut.begin(), PlanePoint{px, py});
        cut.push_back({qx, qy});
        for (std::size_t k = 0; k + 1 < cut.size(); ++k) {
            double piece = Distance(cut[k].x, cut[k].y, cut[k + 1].x, cut[k + 1].y);
            if (piece == 0) continue;
            double mx = (cut[k].x + cut[k + 1].x) / 2, my = (cut[k].y + cut[k + 1].y) / 2;
            if (Locate_Point_In_Polygon(n_b, x_b, y_b, mx, my) != POINT_OUTSIDE) length += piece;
        }
        px = qx;
        py = qy;
    }
    return length;
}

int Calc_Polygon_Overlap_Grid(int n_a, const double* x_a, const double* y_a, int n_b, const double* x_b,
                              const double* y_b, double* area, double* width, double* height) {
    double sum = 0, lo_x = 1e100, hi_x = -1e100, lo_y = 1e100, hi_y = -1e100;
    if (x_a != nullptr && y_a != nullptr && x_b != nullptr && y_b != nullptr && n_a >= 3 && n_b >= 3) {
        double min_x = std::min(*std::min_element(x_a, x_a + n_a), *std::min_element(x_b, x_b + n_b));
        double max_x = std::max(*std::max_element(x_a, x_a + n_a), *std::max_element(x_b, x_b + n_b));
        double min_y = std::min(*std::min_element(y_a, y_a + n_a), *std::min_element(y_b, y_b + n_b));
        double max_y = std::max(*std::max_element(y_a, y_a + n_a), *std::max_element(y_b, y_b + n_b));
        double w = max_x - min_x, h = max_y - min_y;
        int columns = 100, rows = 100;
        if (w > h)
            columns = static_cast<int>(std::trunc(std::min(100 * w / h, 200.0)));
        else if (w > 0)
            rows = static_cast<int>(std::trunc(std::min(100 * h / w, 200.0)));
        else
            rows = h > 0 ? 200 : 0;  // no width: the cells have no area
        if (rows >= 1 && columns >= 1) {
            double cw = w / columns, ch = h / rows;
            for (int k = 0; k < columns; ++k)
                for (int j = 0; j < rows; ++j) {
                    double cx = min_x + cw / 2 + k * cw, cy = min_y + ch / 2 + j * ch;
                    if (Locate_Point_In_Polygon(n_a, x_a, y_a, cx, cy) == POINT_OUTSIDE ||
                        Locate_Point_In_Polygon(n_b, x_b, y_b, cx, cy) == POINT_OUTSIDE)
                        continue;
                    sum += cw * ch;
                    lo_x = std::min(lo_x, cx);
                    hi_x = std::max(hi_x, cx);
                    lo_y = std::min(lo_y, cy);
                    hi_y = std::max(hi_y, cy);
                }
        }
    }
    bool counted = hi_x >= lo_x;
    if (area != nullptr) *area = sum;
    if (width != nullptr) *width = counted ? hi_x - lo_x : -2e100;
    if (height != nullptr) *height = counted ? hi_y - lo_y : -2e100;
    return sum > 0 ? 1 : 0;
}

double Calc_Polygon_Overlap_Area(int n_a, const double* x_a, const double* y_a, int n_b, const double* x_b,
                                 const double* y_b) {
    double area = 0;
    return Calc_Polygon_Overlap_Grid(n_a, x_a, y_a, n_b, x_b, y_b, &area, nullptr, nullptr) ? area : 0;
}

int Clip_Polygon_By_Line(int n, const double* x, const double* y, const double* line_x, const double* line_y,
                         int* count, double** out_x, double** out_y) {
    // Each vertex and each edge crossing is appended at most once: 2n points.
    PointList list = Start_Point_List(out_x, out_y, std::max(n + 2, 2 * n));
    int crossed = 0;
    double a = Calc_Line_Direction_Angle(line_x[0], line_y[0], line_x[1], line_y[1]);
    double c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < n; ++i) {
        double t = (y[i] - line_y[0]) * c + (line_x[0] - x[i]) * s;  // distance to the left
        if (Round_To_Decimals(t, 4) > 0) Append_Point(&list, x[i], y[i]);
        int e = i + 1 < n ? i + 1 : 0;
        const double sx[2] = {x[i], x[e]}, sy[2] = {y[i], y[e]};
        double px, py;
        if (Intersect_Line_Segment(&px, &py, line_x, line_y, sx, sy) == 1) {
            Append_Point(&list, px, py);
            crossed = 1;
        }
    }
    *count = list.count;
    return crossed;
}

void Make_Equal_Area_Polygon(double r, double cx, double cy, int n, double* out_x, double* out_y) {
    if (n < 3) return;
    double phi = 2 * Pi / n, big_r = r * std::sqrt(phi / std::sin(phi));
    for (int k = 0; k < n; ++k) {
        out_x[k] = cx + big_r * std::cos(k * phi);
        out_y[k] = cy + big_r * std::sin(k * phi);
    }
}

void Scale_Polygon(int n, double* x, double* y, double factor) {
    double cx, cy;
    if (!Centroid_Of(n, x, y, &cx, &cy)) return;
    for (int i = 0; i < n; ++i) {
        x[i] = cx + factor * (x[i] - cx);
        y[i] = cy + factor * (y[i] - cy);
    }
}

void Grow_Polygon(int n, double* x, double* y, double dx, double dy) {
    double cx, cy;
    if (!Centroid_Of(n, x, y, &cx, &cy)) return;
    auto push = [](double v, double centre, double step) {
        double e = v - centre;
        if (Round_To_Decimals(e, 4) < 0)
            e -= step;
        else if (Round_To_Decimals(e, 4) > 0)
            e += step;
        return centre + e;
    };
    for (int i = 0; i < n; ++i) {
        x[i] = push(x[i], cx, dx);
        y[i] = push(y[i], cy, dy);
    }
}

void Offset_Polygon_Vertices(int n, double* x, double* y, double d) {
    double cx, cy;
    if (!Centroid_Of(n, x, y, &cx, &cy)) return;
    for (int i = 0; i < n; ++i) {
        x[i] -= cx;
        y[i] -= cy;
    }
    double* rx = nullptr;
    double* ry = nullptr;
    Store_Double_Array_Copy(n, &rx, x);
    Store_Double_Array_Copy(n, &ry, y);
    for (int i = 0; i < n; ++i) {
        int prev = i > 0 ? i - 1 : n - 1, next = i + 1 < n ? i + 1 : 0;
        double a1 = Calc_Line_Direction_Angle(rx[prev], ry[prev], rx[i], ry[i]);
        double a2 = Calc_Line_Direction_Angle(rx[next], ry[next], rx[i], ry[i]);
        double m = (a1 + a2) / 2, sx = d * std::cos(m), sy = d * std::sin(m);
        // The plain mean of the two angles may point into the polygon: then step the other way.
        bool inward = Locate_Point_In_Polygon(n, rx, ry, rx[i] + sx, ry[i] + sy) != POINT_OUTSIDE;
        x[i] = inward ? rx[i] - sx : rx[i] + sx;
        y[i] = inward ? ry[i] - sy : ry[i] + sy;
    }
    Free_And_Null(&rx);
    Free_And_Null(&ry);
    for (int i = 0; i < n; ++i) {
        x[i] += cx;
        y[i] += cy;
    }
}

void Offset_Polyline(double* x, double* y, int n, double d) {
    int m = std::abs(n);
    if (x == nullptr || y == nullptr || m < 2 || m > 99) return;
    bool closed = n > 0;
    int segments = closed ? m : m - 1;
    double sx[99], sy[99];  // shift of segment i (point i to point i + 1)
    for (int i = 0; i < segments; ++i) {
        int e = i + 1 < m ? i + 1 : 0;
        double dx = x[e] - x[i], dy = y[e] - y[i], length = std::hypot(dx, dy);
        sx[i] = sy[i] = 0;
        if (std::fabs(d) < Tolerance) continue;
        sx[i] = length > 0 ? -dy * d / length : d;
        sy[i] = length > 0 ? dx * d / length : 0;
    }
    if (m == 2) {
        for (int i = 0; i < 2; ++i) {
            x[i] += sx[0];
            y[i] += sy[0];
        }
        return;
    }
    // Point j as the crossing of the shifted segments a (ending at j) and b (starting at j).
    double nx[99], ny[99];
    auto corner = [&](int j, int a, int b) {
        int a0 = a, a1 = a + 1 < m ? a + 1 : 0, b0 = b, b1 = b + 1 < m ? b + 1 : 0;
        if (Cross_Slope_Lines(x[a0] + sx[a], y[a0] + sy[a], x[a1] + sx[a], y[a1] + sy[a], x[b0] + sx[b],
                              y[b0] + sy[b], x[b1] + sx[b], y[b1] + sy[b], &nx[j], &ny[j]) != 0) {
            nx[j] = x[j] + (sx[a] + sx[b]) / 2;
            ny[j] = y[j] + (sy[a] + sy[b]) / 2;
        }
    };
    for (int j = 1; j + 1 < m; ++j) corner(j, j - 1, j);
    if (closed) {
        corner(0, m - 1, 0);
        corner(m - 1, m - 2, m - 1);
    } else {
        nx[0] = x[0] + sx[0];
        ny[0] = y[0] + sy[0];
        nx[m - 1] = x[m - 1] + sx[m - 2];
        ny[m - 1] = y[m - 1] + sy[m - 2];
    }
    std::copy(nx, nx + m, x);
    std::copy(ny, ny + m, y);
}

int Remove_Clockwise_Vertices(int n, double* x, double* y) {
    if (n <= 0) return 0;
    std::vector<double> cx(x, x + n), cy(y, y + n);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        int prev = i > 0 ? i - 1 : n - 1, next = i + 1 < n ? i + 1 : 0;
        double z = (cx[i] - cx[prev]) * (cy[next] - cy[i]) - (cy[i] - cy[prev]) * (cx[next] - cx[i]);
        if (z < 0) continue;
        x[kept] = cx[i];
        y[kept] = cy[i];
        ++kept;
    }
    return kept;
}

int Remove_Duplicate_Vertices(int n, double* x, double* y) {
    if (n <= 0) return 0;
    std::vector<int> keep;
    for (int j = 0; j < n; ++j) {
        int next = j + 1 < n ? j + 1 : 0;
        if (!Same_Point_At(x[j], y[j], x[next], y[next], 5)) keep.push_back(j);
    }
    for (std::size_t k = 0; k < keep.size(); ++k) {
        x[k] = x[keep[k]];
        y[k] = y[keep[k]];
    }
    return static_cast<int>(keep.size());
}

int Count_Self_Intersections(int n, const double* x, const double* y, int closed) {
    if (x == nullptr || y == nullptr || n < 3) return 0;
    int last_first = closed ? n - 2 : n - 3, last_second = closed ? n - 1 : n - 2;
    int count = 0;
    for (int k = 0; k <= last_first; ++k) {
        int k1 = k + 1;
        for (int i = k + 1; i <= last_second; ++i) {
            int i1 = i + 1 < n ? i + 1 : 0;
            double cx, cy;
            if (Cross_Slope_Lines(x[k], y[k], x[k1], y[k1], x[i], y[i], x[i1], y[i1], &cx, &cy) != 0) continue;
            bool on_both = Is_Between(cx, x[k], x[k1], 5) && Is_Between(cy, y[k], y[k1], 5) &&
                           Is_Between(cx, x[i], x[i1], 5) && Is_Between(cy, y[i], y[i1], 5);
            // Neighbours meet at their common vertex: a crossing on an end of edge k is no crossing.
            if (on_both && !Same_Point_At(cx, cy, x[k], y[k], 5) && !Same_Point_At(cx, cy, x[k1], y[k1], 5)) ++count;
        }
    }
    return count;
}
