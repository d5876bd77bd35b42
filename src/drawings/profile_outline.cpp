// Outline geometry of the profile types: the vertex sequences with their fixed numbering, the
// rounded corners, mirroring and rotation.  No state of its own; the caller owns the store.
#include "drawings/profile_outline.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "toolkit/toolkit.h"


namespace {

// Turns a section record into closed polygons, or circle data, about a reference point that the
// caller chooses. The build clears the caller's outline, fetches the junction radii, lets one
// builder per shape write points into local arrays, mirrors the outer ring, stores both rings and
// turns them last. The fill polygon is then made from a stored outline, so it needs a finished
// build first. Extents and centre points read the record alone and repeat the reference points and
// flips of the builders, so a change to either convention has to be made in both places.
const double kPi = 3.141592653589793;

// Holds drawing units, not mm, once a builder has filled it; z grows downwards, so z0 + h is the
// bottom face.
struct Point {
    double x, z;
};

// A corner of five points at index i: the start, three points of the quarter circle about c from
// the start to the end (at 22.5, 45 and 67.5 degrees) when rounded, else three times the corner k,
// and the end.  Each offset of an intermediate point from the centre passes through u.round (the
// screen rounds it to a pixel on its own).
void Corner(const OutlineUnits& u, Point* p, int i, Point start, Point end, Point c, Point k, bool rounded) {
    p[i] = start;
    p[i + 4] = end;
    // The radius is taken from start and c, so the arc is right only if end lies equally far from
    // c and at a right angle to start.
    const double r = std::hypot(start.x - c.x, start.z - c.z);
    for (int j = 1; j <= 3; ++j) {
        // A radius that is zero, or was rounded to zero pixels, would divide by zero below; the
        // corner point takes its place and the group still has five points.
        if (!rounded || r < 1e-12) {
            p[i + j] = k;
            continue;
        }
        const double phi = j * kPi / 8.0;
        const double d0x = (start.x - c.x) / r, d0z = (start.z - c.z) / r;
        const double d1x = (end.x - c.x) / r, d1z = (end.z - c.z) / r;
        // With r = 10 the offsets for j = 1 are 9.24 and 3.83, in whole units 9 and 4; j = 3 gives
        // 4 and 9, so the rounded arc stays symmetric.
        const double along_start = u.round(r * std::cos(phi)), along_end = u.round(r * std::sin(phi));
        p[i + j] = {c.x + along_start * d0x + along_end * d1x, c.z + along_start * d0z + along_end * d1z};
    }
}

// A toe: rounded above 0.01 mm, else five times the corner.
void Toe(const OutlineUnits& u, Point* p, int i, double R, Point start, Point end, Point c, Point k) {
    // R is the radius in mm while the points are in units, so the choice does not depend on the
    // scale. Both branches fill p[i] to p[i + 4], which keeps the numbering of later points.
    if (R > 0.01)
        Corner(u, p, i, start, end, c, k, true);
    else
        Corner(u, p, i, k, k, k, k, false);
}

// x0 is the web axis and z0 the top face. Points 0 to 21 run down the left side from the top
// flange to the bottom flange, and their mirror images complete the ring of 44.
int I_Family(const ProfileRecord& r, const ProfileOutline& o, const OutlineUnits& u, double x0, double z0, Point* p) {
    // Half widths are converted, not full ones, so that both sides of the axis get the same
    // rounded width.
    const double xl = x0 - u.len(r.b_fo / 2), xu = x0 - u.len(r.b_fu / 2), tw = u.len(r.t_w / 2), h = u.len(r.h);
    const double tfo = u.len(r.t_fo), tfu = u.len(r.t_fu);
    const double R1 = u.len(o.R1), R2 = u.len(o.R2), R3 = u.len(o.R3), R4 = u.len(o.R4);
    p[0] = {xl, z0};
    Toe(u, p, 1, o.R3, {xl, z0 + tfo - R3}, {xl + R3, z0 + tfo}, {xl + R3, z0 + tfo - R3}, {xl, z0 + tfo});
    Corner(u, p, 6, {x0 - tw - R1, z0 + tfo}, {x0 - tw, z0 + tfo + R1}, {x0 - tw - R1, z0 + tfo + R1},
           {x0 - tw, z0 + tfo}, r.rolled);
    Corner(u, p, 11, {x0 - tw, z0 + h - tfu - R2}, {x0 - tw - R2, z0 + h - tfu}, {x0 - tw - R2, z0 + h - tfu - R2},
           {x0 - tw, z0 + h - tfu}, r.rolled);
    Toe(u, p, 16, o.R4, {xu + R4, z0 + h - tfu}, {xu, z0 + h - tfu + R4}, {xu + R4, z0 + h - tfu + R4},
        {xu, z0 + h - tfu});
    p[21] = {xu, z0 + h};
    // Filling from the back keeps the walk continuous: p[22] mirrors p[21] across the bottom edge,
    // and p[43] mirrors p[0] and closes along the top edge.
    for (int i = 0; i <= 21; ++i) p[43 - i] = {2 * x0 - p[i].x, p[i].z};
    return 44;
}

int T_Shape(const ProfileRecord& r, const ProfileOutline& o, const OutlineUnits& u, double x0, double z0, Point* p) {
    const double xl = x0 - u.len(r.b_fo / 2), tw = u.len(r.t_w / 2), tfo = u.len(r.t_fo);
    const double R1 = u.len(o.R1), R3 = u.len(o.R3);
    p[0] = {xl, z0};
    Toe(u, p, 1, o.R3, {xl, z0 + tfo - R3}, {xl + R3, z0 + tfo}, {xl + R3, z0 + tfo - R3}, {xl, z0 + tfo});
    Corner(u, p, 6, {x0 - tw - R1, z0 + tfo}, {x0 - tw, z0 + tfo + R1}, {x0 - tw - R1, z0 + tfo + R1},
           {x0 - tw, z0 + tfo}, r.rolled);
    p[11] = {x0 - tw, z0 + u.len(r.h)};
    for (int i = 0; i <= 11; ++i) p[23 - i] = {2 * x0 - p[i].x, p[i].z};
    return 24;
}

// z0 lies at mid-height here, not at the top face. The web's back is at x0 and the flanges point
// to +x; b_fo, t_fo, R1 and R3 serve both flanges.
int Channel(const ProfileRecord& r, const ProfileOutline& o, const OutlineUnits& u, double x0, double z0, Point* p) {
    const double top = z0 - u.len(r.h / 2), tw = u.len(r.t_w), b = u.len(r.b_fo), tf = u.len(r.t_fo);
    const double R1 = u.len(o.R1), R3 = u.len(o.R3);
    Corner(u, p, 0, {x0 + tw, top + tf + R1}, {x0 + tw + R1, top + tf}, {x0 + tw + R1, top + tf + R1},
           {x0 + tw, top + tf}, r.rolled);
    Toe(u, p, 5, o.R3, {x0 + b - R3, top + tf}, {x0 + b, top + tf - R3}, {x0 + b - R3, top + tf - R3},
        {x0 + b, top + tf});
    // Points 10 to 13 are the outer corners and run from the upper flange end round the back to
    // the lower flange end.
    p[10] = {x0 + b, top};
    p[11] = {x0, top};
    p[12] = {x0, z0 + u.len(r.h / 2)};
    p[13] = {x0 + b, z0 + u.len(r.h / 2)};
    // Mirrors the inner edge of the upper flange about z0 in reverse, so p[14] is the image of toe
    // end p[9] and p[23] that of root start p[0], which closes the ring along the web.
    for (int i = 0; i <= 9; ++i) p[23 - i] = {p[i].x, 2 * z0 - p[i].z};
    return 24;
}

// The heel is at (x0, z0). Leg h, t_w thick, runs along +x and leg b_fo, t_fo thick, runs upwards:
// h = 100 and b_fo = 50 cover x from 0 to 100 and z from -50 to 0 about the heel. R3 rounds the
// toe of leg h, R4 that of leg b_fo.
int Angle(const ProfileRecord& r, const ProfileOutline& o, const OutlineUnits& u, double x0, double z0, Point* p) {
    const double h = u.len(r.h), tw = u.len(r.t_w), b = u.len(r.b_fo), tf = u.len(r.t_fo);
    const double R1 = u.len(o.R1), R3 = u.len(o.R3), R4 = u.len(o.R4);
    p[0] = {x0, z0 - b};
    p[1] = {x0, z0};
    p[2] = {x0 + h, z0};
    Toe(u, p, 3, o.R3, {x0 + h, z0 - tw + R3}, {x0 + h - R3, z0 - tw}, {x0 + h - R3, z0 - tw + R3}, {x0 + h, z0 - tw});
    Corner(u, p, 8, {x0 + tf + R1, z0 - tw}, {x0 + tf, z0 - tw - R1}, {x0 + tf + R1, z0 - tw - R1}, {x0 + tf, z0 - tw},
           r.rolled);
    Toe(u, p, 13, o.R4, {x0 + tf, z0 - b + R4}, {x0 + tf - R4, z0 - b}, {x0 + tf - R4, z0 - b + R4}, {x0 + tf, z0 - b});
    return 18;
}

// x0 is the web axis and z0 the top face; the upper flange points to -x and the lower one to +x.
// Here tw and b are half dimensions.
int Zed(const ProfileRecord& r, const ProfileOutline& o, const OutlineUnits& u, double x0, double z0, Point* p) {
    const double tw = u.len(r.t_w / 2), b = u.len(r.b_fo / 2), tf = u.len(r.t_fo), R1 = u.len(o.R1), R3 = u.len(o.R3);
    Corner(u, p, 0, {x0 - tw, z0 + tf + R1}, {x0 - tw - R1, z0 + tf}, {x0 - tw - R1, z0 + tf + R1}, {x0 - tw, z0 + tf},
           r.rolled);
    Toe(u, p, 5, o.R3, {x0 - b + R3, z0 + tf}, {x0 - b, z0 + tf - R3}, {x0 - b + R3, z0 + tf - R3}, {x0 - b, z0 + tf});
    p[10] = {x0 - b, z0};
    p[11] = {x0 + tw, z0};
    const double h = u.len(r.h);
    // A half turn about (x0, z0 + h / 2), not a mirror image: it keeps the sense of the walk, so
    // the points are copied in forward order. With z0 = 0 and h = 200 a point at z = 10 goes to
    // 190.
    for (int i = 0; i <= 11; ++i) p[12 + i] = {2 * x0 - p[i].x, 2 * z0 + h - p[i].z};
    return 24;
}

// x0 is the vertical axis and z0 the top face. The right side is built first and mirrored in
// reverse; R1 rounds the outer corners and R3 the cell. A null inner leaves the cell out and q
// untouched.
int Hollow_Rectangle(const ProfileRecord& r, const ProfileOutline& o, const OutlineUnits& u, double x0, double z0,
                     Point* p, Point* q, int* inner) {
    const double b = u.len(r.b_fo / 2), h = u.len(r.h), R1 = u.len(o.R1), R3 = u.len(o.R3);
    Corner(u, p, 0, {x0 + b - R1, z0}, {x0 + b, z0 + R1}, {x0 + b - R1, z0 + R1}, {x0 + b, z0}, r.rolled);
    Corner(u, p, 5, {x0 + b, z0 + h - R1}, {x0 + b - R1, z0 + h}, {x0 + b - R1, z0 + h - R1}, {x0 + b, z0 + h},
           r.rolled);
    for (int i = 0; i <= 9; ++i) p[19 - i] = {2 * x0 - p[i].x, p[i].z};
    if (inner != nullptr) {
        // The cell is the outer shape drawn in by t_w at the sides and by t_fo at top and bottom:
        // half width 50 with t_w = 5 gives bi = 45.
        const double bi = b - u.len(r.t_w), tf = u.len(r.t_fo);
        Corner(u, q, 0, {x0 + bi - R3, z0 + tf}, {x0 + bi, z0 + tf + R3}, {x0 + bi - R3, z0 + tf + R3},
               {x0 + bi, z0 + tf}, r.rolled);
        Corner(u, q, 5, {x0 + bi, z0 + h - tf - R3}, {x0 + bi - R3, z0 + h - tf}, {x0 + bi - R3, z0 + h - tf - R3},
               {x0 + bi, z0 + h - tf}, r.rolled);
        for (int i = 0; i <= 9; ++i) q[19 - i] = {2 * x0 - q[i].x, q[i].z};
        *inner = 20;
    }
    return 20;
}

int Box(const ProfileRecord& r, ProfileOutline& o, const OutlineUnits& u, double x0, double z0, Point* p, Point* q,
        int* inner) {
    // e is the sideways run of a web over the clear height d between the flanges, so h has to
    // exceed t_fo + t_fu. For b_fo = 500, b_fu = 300 and d = 400, e is 100, the inclination
    // atan(0.25), about 14 degrees, and a 10 mm web measures 10.31 mm horizontally.
    const double e = (r.b_fo - r.b_fu) / 2, d = r.h - r.t_fo - r.t_fu;
    o.web_inclination = std::atan(e / d);
    o.web_width = r.t_w * std::sqrt(d * d + e * e) / d;
    // bo and bu reach to the outer web faces at the flanges; the overhangs uo and uu come on top
    // of them.
    const double bo = u.len(r.b_fo / 2), bu = u.len(r.b_fu / 2), uo = u.len(r.b_ueo), uu = u.len(r.b_ueu);
    const double h = u.len(r.h), to = u.len(r.t_fo), tu = u.len(r.t_fu), th = u.len(o.web_width);
    const Point outer[12] = {{x0 - bo - uo, z0},          {x0 - bo - uo, z0 + to},     {x0 - bo, z0 + to},
                             {x0 - bu, z0 + h - tu},      {x0 - bu - uu, z0 + h - tu}, {x0 - bu - uu, z0 + h},
                             {x0 + bu + uu, z0 + h},      {x0 + bu + uu, z0 + h - tu}, {x0 + bu, z0 + h - tu},
                             {x0 + bo, z0 + to},          {x0 + bo + uo, z0 + to},     {x0 + bo + uo, z0}};
    std::copy(outer, outer + 12, p);
    // The cell corners lie one horizontal web width inside the outer web faces, in the same
    // walking sense as the outer ring; the fill polygon relies on that when it reverses them.
    q[0] = {x0 - bo + th, z0 + to};
    q[1] = {x0 - bu + th, z0 + h - tu};
    q[2] = {x0 + bu - th, z0 + h - tu};
    q[3] = {x0 + bo - th, z0 + to};
    *inner = 4;
    return 12;
}

// An open shape: the top flange at z0 with two webs down to z0 + h, walked as one ring of eight
// points. bo and bu are the outer half widths at those two heights.
int Trapezoid(const ProfileRecord& r, ProfileOutline& o, const OutlineUnits& u, double x0, double z0, Point* p) {
    const double a = Calc_Profile_Web_Inclination(&r);
    o.web_inclination = a;
    o.web_width = r.t_w / std::cos(a);
    // slope is the sideways run of a web face over the flange thickness; t_fo = 10 and tan(a) =
    // 0.25 give 2.5. It moves the inner corners outwards for a positive a.
    const double th = u.len(o.web_width), slope = u.len(r.t_fo * std::tan(a));
    const double bo = u.len(r.b_fo / 2), bu = u.len(r.b_fu / 2), h = u.len(r.h), tf = u.len(r.t_fo);
    const Point points[8] = {{x0 - bo, z0},
                             {x0 - bu, z0 + h},
                             {x0 - bu + th, z0 + h},
                             {x0 - bo + th - slope, z0 + tf},
                             {x0 + bo - th + slope, z0 + tf},
                             {x0 + bu - th, z0 + h},
                             {x0 + bu, z0 + h},
                             {x0 + bo, z0}};
    std::copy(points, points + 8, p);
    return 8;
}

}  // namespace

// Scales first and rounds after. At 0.4 pixels per mm an 11 mm part is 4.4, so 4 pixels, and two
// of them 8, whereas 22 mm in one term gives 9; how a sum is split into terms therefore changes
// the result.
double OutlineUnits::len(double mm) const { return whole ? Round_Double_To_Int(mm * scale) : mm * scale; }

// Takes no scale, because the corner offsets were scaled by len before; a second scaling would
// shrink or enlarge the arcs.
double OutlineUnits::round(double v) const { return whole ? Round_Double_To_Int(v) : v; }

// As z points down, a positive angle turns counter-clockwise on the page: with a = pi/2 a point 10
// to the right of the pivot ends 10 above it.
void Rotate_Outline_Points(double x0, double z0, double* xs, double* zs, int n, double a) {
    if (std::fabs(a) < 0.001) return;
    double c = std::cos(a), s = std::sin(a);
    // Exact values keep horizontal and vertical edges free of rounding residue. The angle is not
    // reduced first, so negative angles and those beyond a full turn use the plain cosine and
    // sine.
    if (std::fabs(a - kPi) < 0.001) c = -1, s = 0;
    else if (std::fabs(a - kPi / 2) < 0.001) c = 0, s = 1;
    else if (std::fabs(a - 3 * kPi / 2) < 0.001) c = 0, s = -1;
    else if (std::fabs(a - 2 * kPi) < 0.001) c = 1, s = 0;
    for (int i = 0; i < n; ++i) {
        // Both differences are taken before xs[i] is overwritten, since each new coordinate needs
        // both old ones.
        const double dx = xs[i] - x0, dz = zs[i] - z0;
        xs[i] = x0 + dx * c + dz * s;
        zs[i] = z0 - dx * s + dz * c;
    }
}

int Build_Profile_Outline(const ProfileRecord* profile, double x0, double z0, int flip_vertical, int flip_horizontal,
                          double angle, int solid, ProfileOutline* outline) {
    return Build_Profile_Outline_in_Units(profile, x0, z0, flip_vertical, flip_horizontal, angle, solid,
                                          OutlineUnits{1.0, 0}, outline);
}

int Build_Profile_Outline_in_Units(const ProfileRecord* profile, double x0, double z0, int flip_vertical,
                                   int flip_horizontal, double angle, int solid, const OutlineUnits& units,
                                   ProfileOutline* outline) {
    const OutlineUnits& u = units;
    if (outline == nullptr) return 0;
    ProfileOutline& o = *outline;
    // Cleared before the profile is checked, so a rejected profile leaves zero counts and circle
    // 0; a return of 0 with circle set means a round section instead.
    std::memset(static_cast<void*>(&o), 0, sizeof o);
    if (profile == nullptr || profile->source == PROFILE_IMPORTED || profile->type <= PROFILE_DEFAULT ||
        profile->type > PROFILE_TRAPEZOID)
        return 0;
    const ProfileRecord& r = *profile;
    // Has to come before the builders, which read their radii from the outline.
    Get_Profile_Junction_Fillets(&r, &o.R1, &o.R2, &o.R3, &o.R4);
    // Round sections leave early, so flips and angle do not affect them. The centre is in drawing
    // units, while both diameters stay in mm: a tube with h = 100 and t_w = 5 has an inner
    // diameter of 90.
    if (r.type == PROFILE_ROUND_BAR || r.type == PROFILE_TUBE) {
        o.circle = r.type == PROFILE_ROUND_BAR ? 1 : 2;
        o.centre_x = x0, o.centre_z = z0 + u.len(r.h / 2);
        o.diameter = r.h;
        o.inner_diameter = r.type == PROFILE_TUBE ? r.h - 2 * r.t_w : 0.0;
        return 0;
    }
    Point p[PROFILE_OUTLINE_OUTER] = {}, q[PROFILE_OUTLINE_INNER] = {};
    int n = 0, inner = 0;
    // Set only by types that can be mirrored; for the others the caller's flips have no effect.
    bool flip_v = false, flip_h = false;
    switch (r.type) {
        case PROFILE_FLAT_BAR:
            p[0] = {x0, z0}, p[1] = {x0, z0 + u.len(r.h)}, p[2] = {x0 + u.len(r.t_w), z0 + u.len(r.h)};
            p[3] = {x0 + u.len(r.t_w), z0};
            n = 4, flip_h = flip_horizontal != 0;
            break;
        case PROFILE_ANGLE: n = Angle(r, o, u, x0, z0, p), flip_v = flip_vertical, flip_h = flip_horizontal; break;
        case PROFILE_C: case PROFILE_U: n = Channel(r, o, u, x0, z0, p), flip_h = flip_horizontal; break;
        // With solid set, inner stays 0 and no hole is stored.
        case PROFILE_RHS: n = Hollow_Rectangle(r, o, u, x0, z0, p, q, solid ? nullptr : &inner); break;
        case PROFILE_T: case PROFILE_HALF_I: n = T_Shape(r, o, u, x0, z0, p), flip_v = flip_vertical; break;
        case PROFILE_Z: n = Zed(r, o, u, x0, z0, p), flip_h = flip_horizontal; break;
        // solid is not passed on here, so a box keeps its cell.
        case PROFILE_BOX: n = Box(r, o, u, x0, z0, p, q, &inner); break;
        case PROFILE_TRAPEZOID: n = Trapezoid(r, o, u, x0, z0, p); break;
        default:
            if (Is_Profile_Type_of_Family(PROFILE_I, r.type)) n = I_Family(r, o, u, x0, z0, p);
            break;
    }
    // Mirroring comes before turning, so the flips act along the section's own axes. The hole
    // needs none, as the types with a cell set neither flag.
    for (int i = 0; i < n; ++i) {
        if (flip_v) p[i].z = 2 * z0 - p[i].z;
        if (flip_h) p[i].x = 2 * x0 - p[i].x;
        o.outer_x[i] = p[i].x, o.outer_z[i] = p[i].z;
    }
    for (int i = 0; i < inner; ++i) o.inner_x[i] = q[i].x, o.inner_z[i] = q[i].z;
    o.outer_count = n, o.inner_count = inner;
    // Both rings turn about the same reference point, which keeps the hole in place; with no hole
    // the second call does nothing.
    Rotate_Outline_Points(x0, z0, o.outer_x, o.outer_z, n, angle);
    Rotate_Outline_Points(x0, z0, o.inner_x, o.inner_z, inner, angle);
    return n;
}

// xs and zs need room for PROFILE_OUTLINE_AREA points. A round section has no outer points and
// gives 0.
int Get_Profile_Area_Polygon(const ProfileOutline* outline, int type, double* xs, double* zs) {
    if (outline == nullptr) return 0;
    const ProfileOutline& o = *outline;
    int n = 0;
    for (int i = 0; i < o.outer_count; ++i) xs[n] = o.outer_x[i], zs[n] = o.outer_z[i], ++n;
    if (o.inner_count == 0) return n;
    // The hole joined to the outer ring at its first points, walked the other way round.
    xs[n] = o.outer_x[0], zs[n] = o.outer_z[0], ++n;
    // The step from outer point 0 to inner point 0 is the cut into the hole. The ring ends on
    // inner point 0 again, so its closing edge runs back along the same cut and encloses no extra
    // area.
    xs[n] = o.inner_x[0], zs[n] = o.inner_z[0], ++n;
    if (type == PROFILE_BOX) {
        const int order[4] = {3, 2, 1, 0};
        for (int i : order) xs[n] = o.inner_x[i], zs[n] = o.inner_z[i], ++n;
        return n;
    }
    // A rectangular hollow section gives 20 + 1 + 1 + 19 + 1 = 42 points this way.
    for (int i = o.inner_count - 1; i >= 1; --i) xs[n] = o.inner_x[i], zs[n] = o.inner_z[i], ++n;
    xs[n] = o.inner_x[0], zs[n] = o.inner_z[0], ++n;
    return n;
}

void Calc_Profile_Outline_Extents(const ProfileRecord* profile, double* w, double* t) {
    *w = 0.0, *t = 0.0;
    // Both results are already 0 at this point, so a null profile needs no further handling.
    if (profile == nullptr) return;
    const ProfileRecord& r = *profile;
    *t = r.h;
    switch (r.type) {
        case PROFILE_FLAT_BAR: *w = r.t_w; break;
        case PROFILE_ROUND_BAR: case PROFILE_TUBE: *w = r.h; break;
        // Leg h lies along x in the outline, so h is the width here and b_fo the height.
        case PROFILE_ANGLE: *w = r.h, *t = r.b_fo; break;
        // The wider plate decides: 500 + 2 * 20 = 540 against 300 + 2 * 30 = 360 gives 540.
        case PROFILE_BOX: *w = std::max(r.b_fo + 2 * r.b_ueo, r.b_fu + 2 * r.b_ueu); break;
        case PROFILE_TRAPEZOID: *w = std::max(r.b_fo, r.b_fu); break;
        default: *w = Is_Profile_Type_of_Family(PROFILE_I, r.type) ? std::max(r.b_fo, r.b_fu) : r.b_fo; break;
    }
}

void Calc_Profile_Centre_Points(const ProfileRecord* profile, int flip_vertical, int flip_horizontal, double* s_x,
                                double* s_z, double* m_dx, double* m_dz) {
    *s_x = *s_z = *m_dx = *m_dz = 0.0;
    if (profile == nullptr) return;
    const ProfileRecord& r = *profile;
    // The left edge of the bounding box seen from the reference point (z: its top face); the
    // centroid lies -y_s to the right of it and z_s below it.
    double left = 0.0, top = 0.0;
    bool mirrors_v = false, mirrors_h = false;
    switch (r.type) {
        case PROFILE_FLAT_BAR: mirrors_h = true; break;
        case PROFILE_ROUND_BAR: case PROFILE_TUBE: left = -r.h / 2; break;
        case PROFILE_ANGLE: mirrors_v = mirrors_h = true; break;
        case PROFILE_C: case PROFILE_U: top = -r.h / 2, mirrors_h = true; break;
        case PROFILE_RHS: left = -r.b_fo / 2; break;
        case PROFILE_T: case PROFILE_HALF_I: left = -r.b_fo / 2, mirrors_v = true; break;
        case PROFILE_BOX: left = -std::max(r.b_fo + 2 * r.b_ueo, r.b_fu + 2 * r.b_ueu) / 2; break;
        case PROFILE_Z: mirrors_h = true; break;
        default: left = -std::max(r.b_fo, r.b_fu) / 2; break;
    }
    if (r.type == PROFILE_ANGLE) {
        // The heel is the reference point, z_s is measured from the end of leg 1 toward the
        // heel (to the left) and y_s down across leg 1: S lies h - z_s along leg 1 and -y_s
        // above the heel.
        *s_x = r.h - r.z_s, *s_z = r.y_s;
        *m_dx = -r.z_M, *m_dz = r.y_M;
    } else {
        // Point-symmetric Z and the symmetric trapezoid have S on the axis through the reference point.
        *s_x = r.type == PROFILE_Z || r.type == PROFILE_TRAPEZOID ? 0.0 : left - r.y_s;
        *s_z = top + r.z_s;
        *m_dx = -r.y_M, *m_dz = r.z_M;
    }
    // The values are relative to the reference point, so mirroring is a change of sign; the offset
    // from S to M has to change with S, or M would land on the wrong side.
    if (mirrors_v && flip_vertical) *s_z = -*s_z, *m_dz = -*m_dz;
    if (mirrors_h && flip_horizontal) *s_x = -*s_x, *m_dx = -*m_dx;
}
