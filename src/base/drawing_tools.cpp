// Geometry and number tools of the drawings and checks.  No state; work arrays come from the
// tagged memory blocks and are freed before each function returns.
#include "base/drawing_tools.h"

#include <cmath>
#include <cstring>

#include "base/memory_blocks.h"

namespace {

// One threshold serves lengths, areas, determinants and cross products alike, so its meaning
// depends on the size of the numbers passed in.
const double Eps = 1e-6;
// The range 0 to 1 of a position along a segment, widened by 1e-6 at both ends so that a crossing
// exactly at an end point survives rounding.
const double ParamLow = -1e-6;
const double ParamHigh = 1.000001;
// Used both for the default border width in Point_In_Polygon and for recognising repeated points
// in Overlap_Polygons.
const double PointTolerance = 0.01;

bool Param_Inside(double t) { return t >= ParamLow && t <= ParamHigh; }

// Signed area S = 1/2 sum (y_(i-1) z_i - z_(i-1) y_i), point i - 1 of point 0 being the last.
double Signed_Area(int n, const double* y, const double* z) {
    // Positive when the points run counter-clockwise with y to the right and z up: (0,0), (1,0),
    // (1,1), (0,1) gives (0 + 0 + 1 + 1) / 2 = 1, and the reverse order gives -1.
    double s = 0;
    for (int i = 0; i < n; ++i) {
        int p = i == 0 ? n - 1 : i - 1;
        s += y[p] * z[i] - z[p] * y[i];
    }
    return s / 2;
}

// Zero-filled work array of n doubles (tagged memory), or null.
double* Work_Array(int n) { return static_cast<double*>(Calloc_Mem(MEM_HERE, n, static_cast<int>(sizeof(double)))); }

void Free_Work(double** a) {
    Free_Mem(MEM_HERE, *a);
    *a = nullptr;
}

// Copies the polygon into (wy, wz), reversed when its signed area is above 1e-6.
void Copy_Clockwise(int n, const double* y, const double* z, double* wy, double* wz) {
    // Gives both polygons of Overlap_Polygons the same direction, which its walk relies on when it
    // changes from one to the other. An area within 1e-6 of zero has no usable direction and keeps
    // its order.
    bool reverse = Signed_Area(n, y, z) > Eps;
    for (int i = 0; i < n; ++i) {
        int k = reverse ? n - 1 - i : i;
        wy[i] = y[k];
        wz[i] = z[k];
    }
}

// Zero counts as negative. The offset code calls this only for a difference that it has already
// found to be at least 1e-6 in size.
int Sign_Of(double v) { return v > 0 ? 1 : -1; }

bool Same_Point(double y1, double z1, double y2, double z2) {
    return std::fabs(y1 - y2) <= Eps && std::fabs(z1 - z2) <= Eps;
}

}  // namespace

double Calc_Square(double x) { return x * x; }

double Calc_Cube(double x) { return x * x * x; }

double Calc_Point_Distance(double x1, double y1, double x2, double y2) {
    double sum = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    // The comparison also turns a NaN sum into 0 instead of passing it on.
    return sum > 0 ? std::sqrt(sum) : 0;
}

void Exchange_Doubles(double* a, double* b) {
    if (a == nullptr || b == nullptr) return;
    double t = *a;
    *a = *b;
    *b = t;
}

int Get_Sign_With_Tolerance(double x) {
    if (x < -Eps) return -1;
    if (x > Eps) return 1;
    return 0;
}

double Round_To_Step(double value, double step) {
    // A step of 0 rounds to whole numbers. The size is rounded without its sign, which is put back
    // at the end, so -2.45 and 2.45 round alike: with step 1, 2.45 + 0.5556 truncates to 3, while
    // 2.44 gives 2.
    double k = step == 0 ? 1 : 1 / step;
    // 5/9 instead of 1/2: a remainder of 4/9 of a step already rounds up
    double r = std::trunc(k * std::fabs(value) + 0.5555555555555556) / k;
    return value < 0 ? -r : r;
}

int Solve_Quadratic(double p, double q, double* root1, double* root2) {
    // Solves x² + p x + q = 0. For p = -3, q = 2 this is 2.25 - 2 = 0.25 and the roots are 1.5 +
    // 0.5 = 2 and 1.5 - 0.5 = 1, the larger one first. Without real roots both outputs are 0 and
    // the result is 1.
    double d = p * p / 4 - q;
    double r1 = 0, r2 = 0;
    int result = 1;
    if (d >= 0) {
        r1 = -p / 2 + std::sqrt(d);
        r2 = -p / 2 - std::sqrt(d);
        result = 0;
    }
    if (root1 != nullptr) *root1 = r1;
    if (root2 != nullptr) *root2 = r2;
    return result;
}

double Integrate_Simpson(double a, double b, int n, const double* values) {
    if (b == a || n < 1 || values == nullptr) return 0;
    // One value: constant over [a, b]; two: the trapezoid.
    if (n == 1) return values[0] * (b - a);
    if (n == 2) return (values[0] + values[1]) / 2 * (b - a);
    int m = (n - 1) % 2 == 0 ? n - 1 : n - 2;  // largest even number not above n - 1
    double sum = values[0] + values[m];
    // Simpson weights: inner values at odd positions count 4 times, those at even positions twice,
    // the two ends once. Three values over [0, 6] give (v0 + 4 v1 + v2) * 6 / 2 / 3.
    for (int i = 1; i < m; ++i) sum += (i % 2 == 1 ? 4 : 2) * values[i];
    return sum * (b - a) / m / 3;
}

// Stores the value on the line through both points even when x lies outside the segment; only the
// result tells the two cases apart. From (0,10) to (4,30), x = 1 stores 15 and returns 1, while x
// = 5 stores 35 and returns 0.
int Interpolate_Segment_At_X(double x1, double y1, double x2, double y2, double x, double* value) {
    double dx = x2 - x1, dy = y2 - y1, u = x - x1;
    double v;
    if (std::fabs(dx) >= Eps) {
        v = y1 + dy * u / dx;
    } else if (std::fabs(u) < Eps) {
        v = (y1 + y2) / 2;  // at the vertical segment's own x
    } else if (std::fabs(dy) < Eps) {
        v = y1 + u;  // the segment is a point
    } else {
        // A vertical segment has no value at another x, so 0 is stored and reported as outside.
        if (value != nullptr) *value = 0;
        return 0;
    }
    if (value != nullptr) *value = v;
    // The product is not negative exactly when x lies between the ends, whichever end is larger.
    // The slack grows with the size of the result, so a value of 0 gets none.
    return u * (x2 - x) >= -0.0001 * std::fabs(v) ? 1 : 0;
}

int Interpolate_Segment_Value(double x1, double y1, double x2, double y2, double x, double* value) {
    return Interpolate_Segment_At_X(x1, y1, x2, y2, x, value);
}

int Interpolate_Between_Segments(double t0, double s0_x1, double s0_x2, double s0_y1, double s0_y2, double t1,
                                 double s1_x1, double s1_x2, double s1_y1, double s1_y2, double t, double* y,
                                 double* x, int mode) {
    // One of the two pointers is the input and the other receives the result, hence neither may be
    // null.
    if (x == nullptr || y == nullptr) return 0;
    double v0 = 0, v1 = 0;
    double* result = y;
    // Mode 1 reads *x and finds y on both segments; any other mode reads *y and finds x by passing
    // the coordinates swapped. If either segment does not reach the given coordinate, the output
    // is left untouched.
    if (mode == 1) {
        if (!Interpolate_Segment_At_X(s1_x1, s1_y1, s1_x2, s1_y2, *x, &v1)) return 0;
        if (!Interpolate_Segment_At_X(s0_x1, s0_y1, s0_x2, s0_y2, *x, &v0)) return 0;
    } else {
        if (!Interpolate_Segment_At_X(s1_y1, s1_x1, s1_y2, s1_x2, *y, &v1)) return 0;
        if (!Interpolate_Segment_At_X(s0_y1, s0_x1, s0_y2, s0_x2, *y, &v0)) return 0;
        result = x;
    }
    // The two values found become the ends of a third segment over t: 10 at t0 = 0 and 20 at t1 =
    // 2 give 15 at t = 1. Here a t outside the range still writes the output, although the result
    // is 0.
    return Interpolate_Segment_At_X(t0, v0, t1, v1, t, result);
}

double Calc_Drawing_Scale_Factor(double extent1, double extent2, double length1, double length2, int exact) {
    // A length of 0.999 or less gives no ratio, which also keeps a zero length out of the
    // division.
    double r1 = length1 > 0.999 ? extent1 / length1 * 100 : 0;
    double r2 = length2 > 0.999 ? extent2 / length2 * 100 : 0;
    // The larger ratio decides, so both extents fit. Adding 0.999 rounds up but forgives an excess
    // below 0.001: 7.2 becomes 8, while 4.0005 stays 4. With 8 the exact factor is 100 / 8 = 12.5;
    // otherwise the scale number goes up to 10 and the factor is 10.
    double n = std::trunc((r1 > r2 ? r1 : r2) + 0.999);
    if (!(n >= 1)) return 100;  // no usable ratio (also NaN): full size
    if (exact) return 100 / n;
    // scale numbers 1 to 5, then 10, 15, 20, 25, 30 and on in steps of 5
    double scale = n <= 5 ? n : 5 * std::ceil(n / 5);
    return 100 / scale;
}

int Point_In_Polygon(int n, const double* y, const double* z, double py, double pz) {
    return Point_In_Polygon_Tol(n, y, z, py, pz, PointTolerance);
}

// Counts the edges that the point's horizontal line crosses on the side of smaller y; an odd
// number means inside. The direction of the polygon does not matter, and a point on the border
// ends the loop at once.
int Point_In_Polygon_Tol(int n, const double* y, const double* z, double py, double pz, double tolerance) {
    if (n < 1 || y == nullptr || z == nullptr) return 0;
    const double tau = tolerance;
    bool inside = false;
    bool boundary = false;
    for (int i = 0; i < n && !boundary; ++i) {
        int p = i == 0 ? n - 1 : i - 1;
        double Py = y[p], Pz = z[p], Qy = y[i], Qz = z[i];
        if (std::fabs(Pz - pz) <= tau) {
            if (std::fabs(Qz - pz) <= tau && std::fabs(Qz - Pz) <= tau) {
                // horizontal edge at the point's height: boundary or nothing
                double lo = Py < Qy ? Py : Qy, hi = Py < Qy ? Qy : Py;
                if (py >= lo - tau && py <= hi + tau) boundary = true;
                continue;
            }
            // Testing the start point is enough, because the end point of this edge is the start
            // of the next one.
            if (std::fabs(Py - py) <= tau) {
                boundary = true;
                continue;
            }
        }
        double Ly = Py, Lz = Pz, Uy = Qy, Uz = Qz;
        // Ordering the ends by height gives the cross product below the same sign for rising and
        // falling edges.
        if (Lz > Uz) {
            Ly = Qy, Lz = Qz, Uy = Py, Uz = Pz;
        }
        // With a positive tolerance a corner at the point's height counts for the edge it tops but
        // not for the edge it begins at the bottom. A line passing through a corner is therefore
        // not counted twice where the outline merely continues upwards.
        if (Lz + tau <= pz && pz <= Uz + tau) {
            // Negative when the point lies at larger y than the edge: for the edge (0,0) to (0,2)
            // and the point (1,1) it is -1 - 1 = -2, which toggles; for (-1,1) it is 2, which does
            // not.
            double c = (Ly - py) * (Uz - pz) + (Lz - pz) * (py - Uy);
            if (c < -Eps)
                inside = !inside;
            else if (std::fabs(c) <= Eps)
                boundary = true;
        }
    }
    // Border points count as inside, unless the caller passes a tolerance of -1e-6 or less. Such a
    // tolerance also switches off the distance tests above, leaving only the cross product to find
    // the border.
    if (boundary) return tolerance > -Eps ? 1 : 0;
    return inside ? 1 : 0;
}

int Are_Points_Collinear(double x1, double y1, double x2, double y2, double x3, double y3, double tolerance) {
    // The tolerance is a length for the coordinate tests, but a hundredth of it bounds the
    // difference of the two relative positions. With tolerance 1, the points (0,0), (10,10),
    // (5,5.05) differ by 0.005 and pass; (5,5.2) differs by 0.02 and fails.
    double tp = tolerance / 100;
    if (std::fabs(x2 - x1) < tolerance)
        return std::fabs(x3 - x1) < tolerance && std::fabs(y2 - y1) >= tolerance && tp > 0 ? 1 : 0;
    if (std::fabs(y2 - y1) >= tolerance)
        return std::fabs((x3 - x1) / (x2 - x1) - (y3 - y1) / (y2 - y1)) < tp ? 1 : 0;
    return std::fabs(y3 - y1) < tolerance && tp > 0 ? 1 : 0;
}

int Is_Point_Inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double tolerance) {
    double d13 = Calc_Point_Distance(x1, y1, x3, y3);
    double d12 = Calc_Point_Distance(x1, y1, x2, y2);
    // Points within the tolerance of either end are not inside, nor is anything on a segment of up
    // to twice the tolerance in length.
    if (!(d13 > tolerance && d13 < d12 - tolerance)) return 0;
    bool x_short = std::fabs(x2 - x1) < tolerance;
    bool y_short = std::fabs(y2 - y1) < tolerance;
    if (x_short && y_short) return 0;
    if (x_short && std::fabs(x3 - x1) >= tolerance) return 0;
    if (y_short && std::fabs(y3 - y1) >= tolerance) return 0;
    double tx = x_short ? 0 : (x3 - x1) / (x2 - x1);
    double ty = y_short ? 0 : (y3 - y1) / (y2 - y1);
    // A direction too short to divide by takes over the position from the other one, so the
    // comparison below passes for it; its own deviation was tested above.
    if (x_short) tx = ty;
    if (y_short) ty = tx;
    return std::fabs(tx - ty) < tolerance / 100 && Param_Inside(tx) && Param_Inside(ty) ? 1 : 0;
}

void Calc_Polygon_Area_Centroid(int n, const double* y, const double* z, double* centroid_y, double* centroid_z,
                                double* area, double* perimeter) {
    double cy = 0, cz = 0, a = 0, per = 0;
    // One element more than the polygon has points, to repeat the first point at the end and spare
    // the loop a wrap-around. If input or memory is missing, all four outputs become 0.
    double* wy = n >= 1 && y != nullptr && z != nullptr ? Work_Array(n + 1) : nullptr;
    double* wz = wy != nullptr ? Work_Array(n + 1) : nullptr;
    if (wy != nullptr && wz != nullptr) {
        Copy_Clockwise(n, y, z, wy, wz);
        wy[n] = wy[0];
        wz[n] = wz[0];
        double signed_area = 0, sy = 0, sz = 0;
        for (int i = 0; i < n; ++i) {
            double c = wy[i] * wz[i + 1] - wy[i + 1] * wz[i];
            signed_area += c;
            sy += (wy[i] + wy[i + 1]) * c;
            sz += (wz[i] + wz[i + 1]) * c;
            per += Calc_Point_Distance(wy[i], wz[i], wy[i + 1], wz[i + 1]);
        }
        signed_area /= 2;
        a = std::fabs(signed_area);
        if (a > Eps) {
            // The sums carry the same sign as the area, so the direction of the points cancels
            // out. A square from 0 to 2 run clockwise has sum -24 and area -4, giving -24 / (6 *
            // -4) = 1. A polygon without area keeps centroid 0 but still reports its perimeter.
            cy = sy / (6 * signed_area);
            cz = sz / (6 * signed_area);
        }
    }
    if (wy != nullptr) Free_Work(&wy);
    if (wz != nullptr) Free_Work(&wz);
    if (centroid_y != nullptr) *centroid_y = cy;
    if (centroid_z != nullptr) *centroid_z = cz;
    if (area != nullptr) *area = a;
    if (perimeter != nullptr) *perimeter = per;
}

int Offset_Polygon_Outline(int n, double* y, double* z, double d) {
    // More than 50 points is refused as "nothing changed", so callers do not draw an outline
    // that was never moved as if it had been.
    if (n > 50 || n <= 0 || y == nullptr || z == nullptr) return 1;
    double oy[50], oz[50], ny[50], nz[50];  // original and moved points
    std::memcpy(oy, y, static_cast<std::size_t>(n) * sizeof(double));
    std::memcpy(oz, z, static_cast<std::size_t>(n) * sizeof(double));
    std::memcpy(ny, y, static_cast<std::size_t>(n) * sizeof(double));
    std::memcpy(nz, z, static_cast<std::size_t>(n) * sizeof(double));
    double s = Signed_Area(n, oy, oz);
    if (std::fabs(s) <= Eps) return 1;
    // Makes a positive d move corners outwards for either direction of the points. Without an area
    // there is no outside, hence the refusal just above.
    const double sigma = s < 0 ? 1 : -1;

    int last = n - 1;
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (!Same_Point(oy[i], oz[i], oy[last], oz[last])) {
            start = i;
            break;
        }
    if (start < 0) return 1;

    int prev = last;        // previous distinct point
    int run_start = start;  // first point of the run of equal points that ends at the corner
    // Each corner moves by d itself, not its edges: with d = 1 the corner (0,0) of a unit square
    // goes to about (-0.707, -0.707). Neighbours are read from the original points, so corners
    // already moved do not influence later ones.
    for (int c = start; c <= last; ++c) {
        int next = c == last ? 0 : c + 1;
        if (c != last && Same_Point(oy[next], oz[next], oy[c], oz[c])) continue;  // run goes on
        double dy = oy[next] - oy[prev], dz = oz[next] - oz[prev];
        double my, mz;  // moved corner
        // Both neighbours coincide, so the outline turns straight back here and has no direction
        // to move in.
        if (std::fabs(dy) < Eps && std::fabs(dz) < Eps) return 1;
        if (std::fabs(dy) < Eps) {
            my = oy[c] - Sign_Of(dz) * sigma * d;
            mz = oz[c];
        } else if (std::fabs(dz) < Eps) {
            my = oy[c];
            mz = oz[c] + Sign_Of(dy) * sigma * d;
        } else {
            // chord between the points at equal distance from the corner: normal to the bisector
            double ay = oy[next] - oy[c], az = oz[next] - oz[c];
            double by = oy[prev] - oy[c], bz = oz[prev] - oz[c];
            double a = std::sqrt(ay * ay + az * az), b = std::sqrt(by * by + bz * bz);
            // Shortens the longer side to the length of the other, since the plain line between
            // the neighbours would tilt towards the longer side and the corner would leave the
            // bisector.
            if (a > b) {
                dy += ay * (b - a) / a;
                dz += az * (b - a) / a;
            } else if (a < b) {
                dy -= by * (a - b) / b;
                dz -= bz * (a - b) / b;
            }
            if (std::fabs(dy) < Eps) return 1;
            double length = std::sqrt(dy * dy + dz * dz);
            my = oy[c] + d * sigma * -dz / length;
            mz = oz[c] + d * sigma * dy / length;
        }
        // Points of a run share one moved corner, so they stay equal after the move.
        for (int k = run_start; k <= c; ++k) {
            ny[k] = my;
            nz[k] = mz;
        }
        prev = c;
        run_start = c + 1;
    }
    // The caller's arrays are written only here, so every earlier return leaves the outline as it
    // was.
    std::memcpy(y, ny, static_cast<std::size_t>(n) * sizeof(double));
    std::memcpy(z, nz, static_cast<std::size_t>(n) * sizeof(double));
    return 0;
}

int Intersect_Two_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        double* x, double* y) {
    // Treats both as endless lines. For (0,0)-(2,2) and (0,2)-(2,0) this is -8 and t = -4 / -8 =
    // 0.5, so the point is (1,1). Parallel lines give (0,0) and 1.
    double det = (y2 - y1) * (x3 - x4) + (x2 - x1) * (y4 - y3);
    double rx = 0, ry = 0;
    int result = 1;
    if (std::fabs(det) >= Eps) {
        double t = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / det;
        rx = x1 + t * (x2 - x1);
        ry = y1 + t * (y2 - y1);
        result = 0;
    }
    if (x != nullptr) *x = rx;
    if (y != nullptr) *y = ry;
    return result;
}

int Intersect_Two_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4, double* x, double* y) {
    double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
    // The same determinant as in Intersect_Two_Lines, so once it passes the test below that call
    // finds a point. The results are 0 for a crossing, -1 for lines that meet outside a segment
    // and 1 for parallel ones.
    double D = dx1 * dy2 - dy1 * dx2;
    double px = 0, py = 0;
    auto store = [&](double vx, double vy) {
        if (x != nullptr) *x = vx;
        if (y != nullptr) *y = vy;
    };
    // Returns that do not store a point later leave (0,0) in the outputs.
    store(0, 0);
    if (std::fabs(D) < Eps) return 1;
    Intersect_Two_Lines(x1, y1, x2, y2, x3, y3, x4, y4, &px, &py);
    double t1, t2;
    if (std::fabs(dx1) < Eps) {  // segment 1 vertical
        t2 = (x1 - x3) / dx2;
        if (std::fabs(dy1) > Eps) {
            t1 = (dy2 * t2 + y3 - y1) / dy1;
        } else {  // segment 1 is nearly a point
            store(px, py);
            return std::fabs((y1 - y3) / dy2 - t2) > Eps ? 1 : 0;
        }
    } else if (std::fabs(dx2) >= Eps) {
        // t1 and t2 are the positions of the crossing along the first and the second segment, 0 at
        // the start and 1 at the end.
        t2 = (dy1 * (x3 - x1) - (y3 - y1) * dx1) / D;
        t1 = (dx2 * t2 + x3 - x1) / dx1;
    } else {  // segment 2 vertical
        t1 = (x3 - x1) / dx1;
        if (std::fabs(dy2) <= Eps) {  // segment 2 is nearly a point
            if (!Param_Inside(t1)) return -1;
            store(px, py);
            return std::fabs((y3 - y1) / dy1 - t1) > Eps ? 1 : 0;
        }
        t2 = (y1 - y3 + dy1 * t1) / dy2;
    }
    if (!Param_Inside(t1) || !Param_Inside(t2)) return -1;
    store(px, py);
    return 0;
}

int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    auto overlap = [](double a1, double a2, double b1, double b2) {
        double lo = std::fmax(std::fmin(a1, a2), std::fmin(b1, b2));
        double hi = std::fmin(std::fmax(a1, a2), std::fmax(b1, b2));
        return hi - lo >= Eps;
    };
    if (!overlap(x1, x2, x3, x4) || !overlap(y1, y2, y3, y4)) return 0;
    double D = (x3 - x4) * (y2 - y1) - (x2 - x1) * (y3 - y4);
    if (std::fabs(D) < Eps) return 0;
    double alpha = (y3 - y4) * (x1 - x3) - (x3 - x4) * (y1 - y3);
    double beta = (x2 - x1) * (y1 - y3) - (y2 - y1) * (x1 - x3);
    // alpha / D and beta / D are the positions along the two segments; comparing with D avoids the
    // division and is why a negative D needs the mirrored test. The start of a segment is
    // excluded, its end included.
    if (D > 0) return alpha >= Eps && alpha <= D && beta >= Eps && beta <= D ? 1 : 0;
    return alpha >= D && alpha <= -Eps && beta >= D && beta <= -Eps ? 1 : 0;
}

double Calc_Point_Segment_Distance(double x1, double y1, double x2, double y2, double x, double y) {
    double dx = x2 - x1, dy = y2 - y1;
    double length = std::sqrt(dx * dx + dy * dy);
    double to_start = Calc_Point_Distance(x1, y1, x, y);
    double to_end = Calc_Point_Distance(x2, y2, x, y);
    if (length > 0) {
        double along = ((x - x1) * dx + (y - y1) * dy) / length;  // foot, measured from the start
        // Between the ends the perpendicular distance counts, otherwise the nearer end. For
        // (0,0)-(10,0) the point (4,3) gives 3, and (13,4) has its foot at 13 and gives 5. A
        // segment without length falls through to the ends too.
        if (along > 0.001 && along < length - 0.001) return std::fabs(dy * (x - x1) - dx * (y - y1)) / length;
    }
    return to_start < to_end ? to_start : to_end;
}

int Intersect_Two_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int flag, double* x,
                          double* y) {
    auto store = [&](double vx, double vy) {
        if (x != nullptr) *x = vx;
        if (y != nullptr) *y = vy;
    };
    store((x2 - x1) / 2, (y2 - y1) / 2);
    double d2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    if (d2 < 1e-12) return 1;
    double d = std::sqrt(d2);
    // Distance from the first centre to the line through both crossings. Centres (0,0) and (6,0)
    // with radii 5 give l = 3 and h = 4: a nonzero flag picks (3,4), zero picks (3,-4).
    double l = (d2 + r1 * r1 - r2 * r2) / (2 * d);
    double h2 = r1 * r1 - l * l;
    // The circles lie apart or one lies within the other.
    if (h2 < 0) return 1;
    double ux = (x2 - x1) / d, uy = (y2 - y1) / d;
    double px = x1 + l * ux, py = y1 + l * uy;
    // The circles touch, so both crossings are one point and the flag has no effect.
    if (h2 < 1e-12) {
        store(px, py);
        return 0;
    }
    double h = std::sqrt(h2);
    if (flag)
        store(px - h * uy, py + h * ux);
    else
        store(px + h * uy, py - h * ux);
    return 0;
}

void Overlap_Polygons(const double* a_y, const double* a_z, int n, const double* b_y, const double* b_z, int m,
                      double* result_y, double* result_z, int* count, int capacity) {
    if (count != nullptr) *count = 0;
    if (result_y == nullptr || result_z == nullptr || capacity < 1) return;
    std::memset(result_y, 0, static_cast<std::size_t>(capacity) * sizeof(double));
    std::memset(result_z, 0, static_cast<std::size_t>(capacity) * sizeof(double));
    if (a_y == nullptr || a_z == nullptr || b_y == nullptr || b_z == nullptr || n < 1 || m < 1) return;

    // Large enough for either polygon and for a walk that fills the whole capacity.
    int size = n + m > capacity ? n + m : capacity;
    double* work[6] = {};  // A y, A z, B y, B z, walk y, walk z
    bool ok = true;
    // After one failure no further block is requested; the remaining pointers stay null and the
    // cleanup passes over them.
    for (double*& w : work) ok = ok && (w = Work_Array(size)) != nullptr;
    int* inside[2] = {static_cast<int*>(Calloc_Mem(MEM_HERE, n, static_cast<int>(sizeof(int)))),
                      static_cast<int*>(Calloc_Mem(MEM_HERE, m, static_cast<int>(sizeof(int))))};
    ok = ok && inside[0] != nullptr && inside[1] != nullptr;
    int found = 0;
    if (ok) {
        double* py[2] = {work[0], work[2]};
        double* pz[2] = {work[1], work[3]};
        const int sizes[2] = {n, m};
        Copy_Clockwise(n, a_y, a_z, py[0], pz[0]);
        Copy_Clockwise(m, b_y, b_z, py[1], pz[1]);
        int inside_count[2] = {0, 0};
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < sizes[k]; ++i) {
                // Uses the 0.01 border, so a corner lying on the other outline counts as inside.
                inside[k][i] = Point_In_Polygon(sizes[1 - k], py[1 - k], pz[1 - k], py[k][i], pz[k][i]);
                inside_count[k] += inside[k][i];
            }
        double* wy = work[4];
        double* wz = work[5];
        int taken = 0;       // points of the walk
        bool stuck = false;  // the walk found no way on before its capacity was reached
        if (inside_count[1] == m || inside_count[0] == n) {
            int k = inside_count[1] == m ? 1 : 0;  // B inside A first, as B is the smaller then
            // A result with more points than the capacity is cut off, and count tells how many
            // were stored.
            taken = sizes[k] < capacity ? sizes[k] : capacity;
            std::memcpy(result_y, py[k], static_cast<std::size_t>(taken) * sizeof(double));
            std::memcpy(result_z, pz[k], static_cast<std::size_t>(taken) * sizeof(double));
            found = taken;
        } else if (inside_count[0] > 0 || inside_count[1] > 0) {
            // Walk along the overlap's outline: along a polygon while its points lie inside the
            // other, across to the other polygon where an edge leaves.
            int cur = inside_count[0] > 0 ? 0 : 1;
            // The count tested above guarantees a flagged corner, so the search below ends.
            int i = 0;
            while (!inside[cur][i]) ++i;
            // The edge where the next search for a crossing begins in each polygon. It moves past
            // the edge by which the walk left, so on its return the walk looks further on before
            // it tries earlier crossings.
            int search_from[2];
            search_from[cur] = i;
            search_from[1 - cur] = 0;
            wy[taken] = py[cur][i];
            wz[taken] = pz[cur][i];
            ++taken;
            // Does not watch for the outline closing but runs on until the arrays are full; the
            // repeated rounds are trimmed afterwards. Squares 0 to 2 and 1 to 3 give (2,2), (2,1),
            // (1,1), (1,2) and then (2,2) again.
            while (taken < capacity) {
                int next = (i + 1) % sizes[cur];
                if (inside[cur][next]) {
                    wy[taken] = py[cur][next];
                    wz[taken] = pz[cur][next];
                    ++taken;
                    i = next;
                    continue;
                }
                int other = 1 - cur;
                int crossed = -1;
                double cy = 0, cz = 0;
                for (int k = 0; k < sizes[other] && crossed < 0; ++k) {
                    int e = (search_from[other] + k) % sizes[other];
                    int f = (e + 1) % sizes[other];
                    if (Intersect_Two_Segments(py[cur][i], pz[cur][i], py[cur][next], pz[cur][next], py[other][e],
                                               pz[other][e], py[other][f], pz[other][f], &cy, &cz) == 0)
                        crossed = e;
                }
                search_from[cur] = (i + 1) % sizes[cur];
                if (crossed < 0) {  // touching outlines or a crossing at a vertex: no way on
                    stuck = true;
                    break;
                }
                wy[taken] = cy;
                wz[taken] = cz;
                ++taken;
                cur = other;
                // Continues on the crossed edge, whose end point is tested next. This leads along
                // the overlap because both polygons run in the same direction.
                i = crossed;
            }
            // The outline ends where a point repeats an earlier one.  A point that repeats the
            // one just before it (a crossing found at a corner that lies on the other outline)
            // is passed over instead.
            auto same = [](double y1, double z1, double y2, double z2) {
                return std::fabs(y1 - y2) <= PointTolerance && std::fabs(z1 - z2) <= PointTolerance;
            };
            found = 0;
            bool closed = false;
            for (int w = 0; w < taken && !closed; ++w) {
                if (found > 0 && same(result_y[found - 1], result_z[found - 1], wy[w], wz[w])) continue;
                for (int k = 0; k < found && !closed; ++k) closed = same(result_y[k], result_z[k], wy[w], wz[w]);
                if (closed) break;
                result_y[found] = wy[w];
                result_z[found] = wz[w];
                ++found;
            }
            // A walk that stopped before its outline closed has found no polygon.
            if (stuck && !closed) {
                // Points already copied are wiped, and -1 sets this outcome apart from the 0 of
                // polygons without an overlap found. A walk ended by the capacity keeps its
                // points.
                std::memset(result_y, 0, static_cast<std::size_t>(capacity) * sizeof(double));
                std::memset(result_z, 0, static_cast<std::size_t>(capacity) * sizeof(double));
                found = -1;
            }
        }
    }
    for (double*& w : work)
        if (w != nullptr) Free_Work(&w);
    Free_Mem(MEM_HERE, inside[0]);
    Free_Mem(MEM_HERE, inside[1]);
    if (count != nullptr) *count = found;
}
