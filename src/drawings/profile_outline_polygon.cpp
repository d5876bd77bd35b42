// Profile outline polygon.  Every corner of the outline is written as a group: a rounded root
// or hollow-section corner as five points (two tangent points about three quarter-circle
// points, all on the corner when its radius is 0), a welded root of an I, T or Z as the two weld
// toes about the corner written three times, a flange tip as five points above a radius of 0.01
// or as the corner four times.  The types' outlines follow the table of the header of each
// builder below; points are relative to the reference point until the outline is placed.
#include "drawings/profile_outline_polygon.h"

#include <algorithm>
#include <cmath>

#include "drawings/print_primitives.h"

namespace {

const double kDegreesToRadians = 0.017453292519943295;
const double kPi = 3.141592653589793;

enum CornerKind { ROOT, TIP, HOLLOW };

double work_x[50], work_y[50], inner_x[20], inner_y[20];

struct Builder {
    double* xs;
    double* ys;
    int n = 0;
    int capacity;
    bool rolled;
    bool welded_toes;  // welded I, T and Z: the weld toes at the roots

    void Point(double x, double y) {
        if (n >= capacity) return;
        xs[n] = x, ys[n] = y, ++n;
    }
    // Corner at (px, py) entered along (ix, iy) and left along (ox, oy) (unit axis directions).
    void Corner(CornerKind kind, double R, double px, double py, double ix, double iy, double ox, double oy) {
        const bool rounded = kind == TIP ? R > 0.01 : rolled;
        if (kind == TIP && !rounded) {
            for (int k = 0; k < 4; ++k) Point(px, py);
            return;
        }
        if (!rounded) {
            if (kind == ROOT && welded_toes) {
                Point(px - R * ix, py - R * iy);
                for (int k = 0; k < 3; ++k) Point(px, py);
                Point(px + R * ox, py + R * oy);
            } else {
                for (int k = 0; k < 5; ++k) Point(px, py);
            }
            return;
        }
        // Quarter circle tangent to both sides: from S = P - R i to E = P + R o about C = S + E - P.
        const double sx = px - R * ix, sy = py - R * iy, ex = px + R * ox, ey = py + R * oy;
        const double cx = sx + ex - px, cy = sy + ey - py;
        Point(sx, sy);
        for (int j = 1; j <= 3; ++j) {
            const double phi = j * kPi / 8.0;
            Point(cx + std::cos(phi) * (sx - cx) + std::sin(phi) * (ex - cx),
                  cy + std::cos(phi) * (sy - cy) + std::sin(phi) * (ey - cy));
        }
        Point(ex, ey);
    }
};

// Appends the mirror image of the points so far about x = axis, in reverse order.
void Mirror_Back(Builder& b, double axis) {
    for (int i = b.n - 1; i >= 0; --i) b.Point(2 * axis - b.xs[i], b.ys[i]);
}

void Shift(Builder& b, double dx) {
    for (int i = 0; i < b.n; ++i) b.xs[i] += dx;
}

double Max_Flange(const ProfileRecord& p) { return std::max(p.b_fo, p.b_fu); }

}  // namespace

void Calc_Profile_Outline_Polygon(const ProfileRecord* profile, int flip, int mirror, int inner, double* x0,
                                  double* y0, double angle_degrees, int* count, double* xs, double* ys, double* qx,
                                  double* qy) {
    std::fill(work_x, work_x + 50, 0.0), std::fill(work_y, work_y + 50, 0.0);
    std::fill(inner_x, inner_x + 20, 0.0), std::fill(inner_y, inner_y + 20, 0.0);
    if (count != nullptr) *count = 0;
    if (profile == nullptr || profile->source == PROFILE_IMPORTED) return;
    const ProfileRecord& p = *profile;
    double R1 = 0, R2 = 0, R3 = 0, R4 = 0;
    Get_Profile_Junction_Fillets(&p, &R1, &R2, &R3, &R4);
    const bool use_inner = inner && (p.type == PROFILE_RHS || p.type == PROFILE_TUBE || p.type == PROFILE_BOX);
    Builder b{use_inner ? inner_x : work_x, use_inner ? inner_y : work_y, 0, use_inner ? 20 : 50, p.rolled != 0,
              false};
    const double h = p.h, tw = p.t_w, bo = p.b_fo, to = p.t_fo, tu = p.t_fu;
    double cx = 0.0, cy = 0.0;  // centre of the turning, relative to the reference point
    switch (p.type) {
        case PROFILE_FLAT_BAR:
            if (mirror) b.Point(tw, 0), b.Point(tw, h), b.Point(0, h), b.Point(0, 0), cx = tw;
            else b.Point(0, 0), b.Point(0, h), b.Point(tw, h), b.Point(tw, 0);
            break;
        case PROFILE_ANGLE: {
            // Heel at the reference point: leg h of thickness t_w along -y, leg b_fo of thickness
            // t_fo along +x.
            b.Point(bo, 0), b.Point(0, 0), b.Point(0, -h);
            b.Corner(TIP, R3, tw, -h, 1, 0, 0, 1);
            b.Corner(ROOT, R1, tw, -to, 0, 1, 1, 0);
            b.Corner(TIP, R4, bo, -to, 1, 0, 0, 1);
            for (int i = 0; i < b.n; ++i) {
                if (flip) b.xs[i] = -b.xs[i];
                if (mirror) b.ys[i] = -b.ys[i];
            }
            break;
        }
        case PROFILE_C: case PROFILE_U:
            b.Corner(ROOT, R1, tw, to, 0, -1, 1, 0);
            b.Corner(TIP, R3, bo, to, 1, 0, 0, -1);
            b.Point(bo, 0), b.Point(0, 0), b.Point(0, h), b.Point(bo, h);
            b.Corner(TIP, R3, bo, h - to, 0, -1, -1, 0);
            b.Corner(ROOT, R1, tw, h - to, -1, 0, 0, -1);
            cy = h / 2;
            break;
        case PROFILE_RHS:
            if (use_inner) {
                b.Corner(HOLLOW, R3, bo - tw, to, 1, 0, 0, 1);
                b.Corner(HOLLOW, R3, bo - tw, h - to, 0, 1, -1, 0);
                b.Corner(HOLLOW, R3, tw, h - to, -1, 0, 0, -1);
                b.Corner(HOLLOW, R3, tw, to, 0, -1, 1, 0);
            } else {
                b.Corner(HOLLOW, R1, bo, 0, 1, 0, 0, 1);
                b.Corner(HOLLOW, R1, bo, h, 0, 1, -1, 0);
                b.Corner(HOLLOW, R1, 0, h, -1, 0, 0, -1);
                b.Corner(HOLLOW, R1, 0, 0, 0, -1, 1, 0);
            }
            cx = bo / 2;
            break;
        case PROFILE_TUBE: {
            const double r = use_inner ? h / 2 - tw : h / 2;
            for (int i = 0; i < 32; ++i) {
                const double t = i * 11.25 * kDegreesToRadians;
                b.Point(h / 2 + r * std::cos(t), h / 2 + r * std::sin(t));
            }
            cx = cy = h / 2;
            break;
        }
        case PROFILE_T: case PROFILE_HALF_I: {
            b.welded_toes = !b.rolled;
            const double xc = bo / 2;
            b.Point(0, 0);
            b.Corner(TIP, R3, 0, to, 0, 1, 1, 0);
            b.Corner(ROOT, R1, xc - tw / 2, to, 1, 0, 0, 1);
            b.Point(xc - tw / 2, h), b.Point(xc + tw / 2, h);
            b.Corner(ROOT, R1, xc + tw / 2, to, 0, -1, 1, 0);
            b.Corner(TIP, R3, bo, to, 1, 0, 0, -1);
            b.Point(bo, 0);
            if (flip)
                for (int i = 0; i < b.n; ++i) b.ys[i] = h - b.ys[i];
            cx = xc, cy = flip ? h : 0.0;
            break;
        }
        case PROFILE_Z: {
            b.welded_toes = !b.rolled;
            const double xc = bo / 2;
            b.Corner(ROOT, R1, xc - tw / 2, to, 0, -1, -1, 0);
            b.Corner(TIP, R3, 0, to, -1, 0, 0, -1);
            b.Point(0, 0), b.Point(xc + tw / 2, 0);
            b.Corner(ROOT, R1, xc + tw / 2, h - to, 0, 1, 1, 0);
            b.Corner(TIP, R3, bo, h - to, 1, 0, 0, 1);
            b.Point(bo, h), b.Point(xc - tw / 2, h);
            if (mirror)
                for (int i = 0; i < b.n; ++i) b.xs[i] = bo - b.xs[i];
            cx = xc;
            break;
        }
        case PROFILE_BOX: {
            const double co = p.b_ueo, cu = p.b_ueu, d = (bo - p.b_fu) / 2;
            const double top = bo + 2 * co, foot = p.b_fu + 2 * cu;
            if (use_inner) {
                // The cell: tan f = d / (h - t_fo - t_fu), webs t_w / cos f wide along x.
                const double f = std::atan(d / (h - to - tu)), th = tw / std::cos(f);
                b.Point(co + th, to), b.Point(co + d + th, h - tu);
                Mirror_Back(b, top / 2);
            } else {
                b.Point(0, 0), b.Point(0, to), b.Point(co, to), b.Point(co + d, h - tu);
                b.Point(co + d - cu, h - tu), b.Point(co + d - cu, h);
                Mirror_Back(b, top / 2);
            }
            Shift(b, std::max(0.0, (foot - top) / 2));
            cx = std::max(top, foot) / 2;
            break;
        }
        case PROFILE_TRAPEZOID: {
            const double d = (bo - p.b_fu) / 2, th = tw / std::cos(Calc_Profile_Web_Inclination(&p));
            b.Point(0, 0), b.Point(d, h), b.Point(d + th, h), b.Point(th + d * to / h, to);
            Mirror_Back(b, bo / 2);
            Shift(b, std::max(0.0, (p.b_fu - bo) / 2));
            cx = Max_Flange(p) / 2;
            break;
        }
        default:
            if (Is_Profile_Type_of_Family(PROFILE_I, p.type)) {
                b.welded_toes = !b.rolled;
                const double xc = Max_Flange(p) / 2, bu = p.b_fu;
                b.Point(xc - bo / 2, 0);
                b.Corner(TIP, R3, xc - bo / 2, to, 0, 1, 1, 0);
                b.Corner(ROOT, R1, xc - tw / 2, to, 1, 0, 0, 1);
                b.Corner(ROOT, R2, xc - tw / 2, h - tu, 0, 1, -1, 0);
                b.Corner(TIP, R4, xc - bu / 2, h - tu, -1, 0, 0, 1);
                b.Point(xc - bu / 2, h), b.Point(xc + bu / 2, h);
                b.Corner(TIP, R4, xc + bu / 2, h - tu, 0, -1, -1, 0);
                b.Corner(ROOT, R2, xc + tw / 2, h - tu, -1, 0, 0, -1);
                b.Corner(ROOT, R1, xc + tw / 2, to, 0, -1, 1, 0);
                b.Corner(TIP, R3, xc + bo / 2, to, 1, 0, 0, -1);
                b.Point(xc + bo / 2, 0);
                cx = xc;
            }
            break;
    }
    if (b.n == 0) return;
    const double rx = x0 != nullptr && y0 != nullptr ? *x0 : 0.0;
    const double ry = x0 != nullptr && y0 != nullptr ? *y0 : 0.0;
    for (int i = 0; i < b.n; ++i) b.xs[i] += rx, b.ys[i] += ry;
    const double angle = angle_degrees * kDegreesToRadians;
    Rotate_Print_Points(rx + cx, ry + cy, b.xs, b.ys, b.n, angle);
    if (x0 != nullptr && y0 != nullptr) Rotate_Print_Points(rx + cx, ry + cy, x0, y0, 1, angle);
    if (qx != nullptr && qy != nullptr) Rotate_Print_Points(rx + cx, ry + cy, qx, qy, 1, angle);
    const int n = std::min(b.n, static_cast<int>(PROFILE_OUTLINE_POLYGON_MAX));
    std::copy(b.xs, b.xs + n, xs);
    std::copy(b.ys, b.ys + n, ys);
    if (count != nullptr) *count = n;
}
