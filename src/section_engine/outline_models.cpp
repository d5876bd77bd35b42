// Outline models of database profiles and standard shapes.
//
// No state: every builder lays its nodes and lines out in a small local list and then makes one
// ProfileOutlineModel of it, which the caller owns.
#include "section_engine/outline_models.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "section_engine/ellipse_quadrant.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegreesPerRadian = 180.0 / kPi;

// Fillet radii of a line's four corners: r6 start v = +1, r7 start v = -1, r8 end v = +1, r9 end
// v = -1.
struct Radii {
    double r6 = 0.0, r7 = 0.0, r8 = 0.0, r9 = 0.0;
};

struct OutlineLine {
    int a, e;
    double t_a, t_e;
    double cut_a = 0.0, cut_e = 0.0;
    Radii radii = {};
    double arc = 0.0;
};

// Nodes and lines laid out before the model is made.
struct Layout {
    std::vector<double> y, z;
    std::vector<OutlineLine> lines;

    int Node(double yy, double zz) {
        y.push_back(yy);
        z.push_back(zz);
        return static_cast<int>(y.size()) - 1;
    }
    void Line(int a, int e, double t) { lines.push_back(OutlineLine{a, e, t, t}); }
    void Line(const OutlineLine& l) { lines.push_back(l); }

    ProfileOutlineModel* Make() const {
        ProfileOutlineModel* m = New_Profile_Outline_Model(static_cast<int>(y.size()), static_cast<int>(lines.size()));
        if (m == nullptr) return nullptr;
        for (int i = 0; i < m->node_count; ++i) Set_Profile_Outline_Node(m, i, y[i], z[i]);
        for (int i = 0; i < m->line_count; ++i) {
            const OutlineLine& l = lines[i];
            Set_Profile_Outline_Line(m, i, l.a, l.e, l.arc, l.t_a, l.t_e, l.cut_a, l.cut_e, l.radii.r6, l.radii.r8,
                                     l.radii.r7, l.radii.r9);
        }
        return m;
    }
};

// A flange whose centre line is inclined by phi = atan(p/100)/2 (p the flange slope in percent),
// t_f being its thickness at the distance s = lambda w from the tip of a centre line w long.
struct Flange {
    double z_tip, z_web;  // centre line below the outer face at the tip and at the web
    double t_tip, t_web;
    double phi;           // degrees
};

Flange Tapered_Flange(double t_f, double p, double w, double lambda) {
    if (p <= 0.0) return Flange{t_f / 2, t_f / 2, t_f, t_f, 0.0};
    const double phi = 0.5 * std::atan(p / 100.0), T = std::tan(phi);
    Flange f;
    f.z_tip = t_f / 2 - lambda * T * w;
    f.z_web = t_f / 2 + (1.0 - lambda) * T * w;
    f.t_tip = 2 * f.z_tip / std::cos(phi);
    f.t_web = 2 * f.z_web / std::cos(phi);
    f.phi = phi * kDegreesPerRadian;
    return f;
}

double Value(const ProfileDatabaseRecord* r, int i) { return r->values[i]; }
// Radii of the database count only when positive.
double Radius(const ProfileDatabaseRecord* r, int i) { return std::max(0.0, static_cast<double>(r->values[i])); }

// Four arcs through the meeting points of Approximate_Ellipse_Quadrant on the centre-line ellipse
// of half axes a (along z) and b (along y) about (y_c, z_c).
void Ellipse(Layout* s, double y_c, double z_c, double a, double b, double t) {
    double x = 0.0, z = 0.0, dx = 0.0, dz = 0.0;
    Approximate_Ellipse_Quadrant(a, b, &x, &z, &dx, &dz);
    const int n0 = s->Node(y_c + x, z_c + z), n1 = s->Node(y_c - x, z_c + z);
    const int n2 = s->Node(y_c - x, z_c - z), n3 = s->Node(y_c + x, z_c - z);
    OutlineLine l{n0, n1, t, t};
    l.arc = -dz;
    s->Line(l);
    l = OutlineLine{n1, n2, t, t};
    l.arc = -dx;
    s->Line(l);
    l = OutlineLine{n2, n3, t, t};
    l.arc = -dz;
    s->Line(l);
    l = OutlineLine{n3, n0, t, t};
    l.arc = -dx;
    s->Line(l);
}

// A circle of centre-line diameter d - t as two half arcs, nodes at mid-height.
void Circle(Layout* s, double d, double t, double width) {
    const int n0 = s->Node(width - t / 2, d / 2), n1 = s->Node(t / 2, d / 2);
    OutlineLine l{n0, n1, t, t};
    l.arc = -(d - t) / 2;
    s->Line(l);
    l = OutlineLine{n1, n0, t, t};
    l.arc = -(d - t) / 2;
    s->Line(l);
}

void Database_I(Layout* s, const ProfileDatabaseRecord* r) {
    const double h = Value(r, OUTLINE_DB_H), b = Value(r, OUTLINE_DB_B), t_w = Value(r, OUTLINE_DB_T_W);
    const double r1 = Radius(r, OUTLINE_DB_R1), r2 = Radius(r, OUTLINE_DB_R2);
    const Flange f = Tapered_Flange(Value(r, OUTLINE_DB_T_F), Value(r, OUTLINE_DB_FLANGE_SLOPE), b / 2, 0.5);
    const int n0 = s->Node(b, f.z_tip), n1 = s->Node(b / 2, f.z_web), n2 = s->Node(0, f.z_tip);
    const int n3 = s->Node(b, h - f.z_tip), n4 = s->Node(b / 2, h - f.z_web), n5 = s->Node(0, h - f.z_tip);
    // The toe and root radii lie on the flange side towards the web.
    const Radii minus{0, r2, 0, r1}, plus{r2, 0, r1, 0};
    s->Line(OutlineLine{n0, n1, f.t_tip, f.t_web, f.phi, 0, minus});
    s->Line(OutlineLine{n2, n1, f.t_tip, f.t_web, -f.phi, 0, plus});
    s->Line(OutlineLine{n1, n4, t_w, t_w, 0, 0, Radii{r1, r1, r1, r1}});
    s->Line(OutlineLine{n3, n4, f.t_tip, f.t_web, -f.phi, 0, plus});
    s->Line(OutlineLine{n5, n4, f.t_tip, f.t_web, f.phi, 0, minus});
}

void Database_T(Layout* s, const ProfileDatabaseRecord* r) {
    const double h = Value(r, OUTLINE_DB_H), b = Value(r, OUTLINE_DB_B), t_w = Value(r, OUTLINE_DB_T_W);
    const double r1 = Radius(r, OUTLINE_DB_R1), r2 = Radius(r, OUTLINE_DB_R2), r3 = Radius(r, OUTLINE_DB_R3);
    const double q = Value(r, OUTLINE_DB_WEB_SLOPE);
    const Flange f = Tapered_Flange(Value(r, OUTLINE_DB_T_F), Value(r, OUTLINE_DB_FLANGE_SLOPE), b / 2, 0.5);
    const int n0 = s->Node(b, f.z_tip), n1 = s->Node(b / 2, f.z_web), n2 = s->Node(0, f.z_tip);
    const int n3 = s->Node(b / 2, h);
    // The stem tapers from its root to its tip with the web slope q.
    const double delta = q > 0.0 ? (h - f.z_web) * q / 100.0 : 0.0;
    s->Line(OutlineLine{n0, n1, f.t_tip, f.t_web, f.phi, 0, Radii{0, r2, 0, r1}});
    s->Line(OutlineLine{n2, n1, f.t_tip, f.t_web, -f.phi, 0, Radii{r2, 0, r1, 0}});
    s->Line(OutlineLine{n1, n3, t_w + delta, t_w - delta, 0, 0, Radii{r1, r1, r3, r3}});
}

void Database_Channel(Layout* s, const ProfileDatabaseRecord* r) {
    const double h = Value(r, OUTLINE_DB_H), b = Value(r, OUTLINE_DB_B), t_w = Value(r, OUTLINE_DB_T_W);
    const double r1 = Radius(r, OUTLINE_DB_R1), r2 = Radius(r, OUTLINE_DB_R2);
    const int kind = r->byte3;
    // t_f is tabulated at b/2 from the tip; for the kinds below at the middle of the flange's
    // centre line.
    const double w = b - t_w / 2;
    const bool middle = kind == 16 || ((kind == 15 || kind == 54) && h > 300.0);
    const double s_tf = middle ? w / 2 : b / 2;
    const Flange f = Tapered_Flange(Value(r, OUTLINE_DB_T_F), Value(r, OUTLINE_DB_FLANGE_SLOPE), w,
                                    w > 0.0 ? s_tf / w : 0.5);
    const int n0 = s->Node(0, f.z_tip), n1 = s->Node(w, f.z_web), n2 = s->Node(w, h - f.z_web);
    const int n3 = s->Node(0, h - f.z_tip);
    s->Line(OutlineLine{n0, n1, f.t_tip, f.t_web, -f.phi, 0, Radii{r2, 0, r1, 0}});
    s->Line(OutlineLine{n1, n2, t_w, t_w, 0, 0, Radii{r1, 0, r1, 0}});
    s->Line(OutlineLine{n2, n3, f.t_web, f.t_tip, 0, f.phi, Radii{r1, 0, r2, 0}});
}

void Database_Angle(Layout* s, const ProfileDatabaseRecord* r) {
    const double h = Value(r, OUTLINE_DB_H), b = Value(r, OUTLINE_DB_B), t = Value(r, OUTLINE_DB_T_W);
    const double r1 = Radius(r, OUTLINE_DB_R1), r2 = Radius(r, OUTLINE_DB_R2);
    // Kind 60 carries rounded outer corners: the toe radius at the tips, r3 at the heel.
    const bool rounded = r->byte3 == 60;
    const double outer_tip = rounded ? r2 : 0.0, heel = rounded ? Radius(r, OUTLINE_DB_R3) : 0.0;
    const int n0 = s->Node(b - t / 2, 0), n1 = s->Node(b - t / 2, h - t / 2), n2 = s->Node(0, h - t / 2);
    s->Line(OutlineLine{n0, n1, t, t, 0, 0, Radii{r2, outer_tip, r1, heel}});
    s->Line(OutlineLine{n1, n2, t, t, 0, 0, Radii{r1, heel, r2, outer_tip}});
}

void Database_Rectangular_Hollow(Layout* s, const ProfileDatabaseRecord* r) {
    const double h = Value(r, OUTLINE_DB_H), b = Value(r, OUTLINE_DB_B), t = Value(r, OUTLINE_DB_T_W);
    const double r1 = Radius(r, OUTLINE_DB_R1), r2 = Radius(r, OUTLINE_DB_R2);
    const int n0 = s->Node(b - t / 2, t / 2), n1 = s->Node(t / 2, t / 2), n2 = s->Node(b - t / 2, h - t / 2);
    const int n3 = s->Node(t / 2, h - t / 2);
    const Radii first{r2, r1, r2, r1}, second{r1, r2, r1, r2};
    s->Line(OutlineLine{n1, n0, t, t, 0, 0, first});
    s->Line(OutlineLine{n0, n2, t, t, 0, 0, first});
    s->Line(OutlineLine{n1, n3, t, t, 0, 0, second});
    s->Line(OutlineLine{n3, n2, t, t, 0, 0, second});
}

void Database_Z(Layout* s, const ProfileDatabaseRecord* r) {
    const double h = Value(r, OUTLINE_DB_H), b = Value(r, OUTLINE_DB_B), t_w = Value(r, OUTLINE_DB_T_W);
    const double t_f = Value(r, OUTLINE_DB_T_F);
    const double r1 = Radius(r, OUTLINE_DB_R1), r2 = Radius(r, OUTLINE_DB_R2);
    const int n0 = s->Node(b, t_f / 2), n1 = s->Node(b / 2, t_f / 2), n2 = s->Node(b / 2, h - t_f / 2);
    const int n3 = s->Node(0, h - t_f / 2);
    s->Line(OutlineLine{n0, n1, t_f, t_f, 0, 0, Radii{0, r2, 0, r1}});
    s->Line(OutlineLine{n1, n2, t_w, t_w, 0, 0, Radii{0, r1, r1, 0}});
    s->Line(OutlineLine{n2, n3, t_f, t_f, 0, 0, Radii{r1, 0, r2, 0}});
}

// The top plate (b wide, c thick) of the girders of two webs (e thick, f from the plate's edges):
// with f > e/2 three lines from y = b through the web heads to y = 0, otherwise one line between
// the web heads, the webs then standing at the plate's edges.
struct Webs {
    double y_R, y_L;     // web centre lines
    int head_R, head_L;  // their nodes at the top plate
};

Webs Top_Plate_On_Webs(Layout* s, double b, double c, double e, double f) {
    const bool overhang = f > e / 2;
    Webs w{overhang ? b - f : b - e / 2, overhang ? f : e / 2, 0, 0};
    const int edge_R = overhang ? s->Node(b, c / 2) : -1;
    w.head_R = s->Node(w.y_R, c / 2);
    w.head_L = s->Node(w.y_L, c / 2);
    if (overhang) {
        const int edge_L = s->Node(0, c / 2);
        s->Line(edge_R, w.head_R, c);
        s->Line(w.head_R, w.head_L, c);
        s->Line(w.head_L, edge_L, c);
    } else {
        s->Line(w.head_R, w.head_L, c);
    }
    return w;
}

// Kind numbers of the shear-area table.
bool In(int kind, std::initializer_list<int> singles, std::initializer_list<std::pair<int, int>> ranges) {
    for (int k : singles)
        if (kind == k) return true;
    for (const auto& range : ranges)
        if (kind >= range.first && kind <= range.second) return true;
    return false;
}

}  // namespace

ProfileOutlineModel* Make_Database_Profile_Outline_Model(const ProfileDatabaseRecord* record) {
    if (record == nullptr) return nullptr;
    Layout s;
    const double h = Value(record, OUTLINE_DB_H), b = Value(record, OUTLINE_DB_B);
    switch (record->type_letter) {
    case 'D': Database_I(&s, record); break;
    case 'E': {
        const double t = Value(record, OUTLINE_DB_T_F);
        Ellipse(&s, b / 2, h / 2, (h - t) / 2, (b - t) / 2, t);
        break;
    }
    case 'F': {
        const int n0 = s.Node(0, h / 2), n1 = s.Node(b, h / 2);
        s.Line(n0, n1, h);
        break;
    }
    case 'K': Circle(&s, h, Value(record, OUTLINE_DB_T_W), h); break;
    case 'L': Database_Angle(&s, record); break;
    case 'R': Database_Rectangular_Hollow(&s, record); break;
    case 'T': Database_T(&s, record); break;
    case 'U': Database_Channel(&s, record); break;
    case 'Z': Database_Z(&s, record); break;
    default: return nullptr;
    }
    return s.Make();
}

int Get_Database_Profile_Shear_Areas(const ProfileDatabaseRecord* record, double* A_web, double* A_v1, double* A_v2) {
    *A_web = *A_v1 = *A_v2 = 0.0;
    if (record == nullptr) return 0;
    const int kind = record->byte3;
    const double h = Value(record, OUTLINE_DB_H), b = Value(record, OUTLINE_DB_B);
    const double t_w = Value(record, OUTLINE_DB_T_W), t_f = Value(record, OUTLINE_DB_T_F);
    const double A = Value(record, OUTLINE_DB_A), r = Value(record, OUTLINE_DB_R1);
    if (In(kind, {53, 58}, {{1, 14}, {35, 40}, {45, 47}})) {
        // Rolled I and H sections: A - 2 b t_f + (t_w + 2 r) t_f.
        *A_web = t_w * (h - 2 * t_f);
        *A_v1 = 2 * b * t_f;
        *A_v2 = A - 2 * b * t_f + (t_w + 2 * r) * t_f;
    } else if (In(kind, {34, 54, 55, 59}, {{15, 18}})) {
        // Channels: A - 2 b t_f + (t_w + r) t_f.
        *A_web = t_w * (h - 2 * t_f);
        *A_v1 = 2 * b * t_f;
        *A_v2 = A - 2 * b * t_f + (t_w + r) * t_f;
    } else if (In(kind, {}, {{19, 23}, {48, 50}})) {
        // T sections: one flange.
        *A_web = t_w * (h - t_f);
        *A_v1 = b * t_f;
        *A_v2 = A - b * t_f + (t_w + 2 * r) * t_f / 2;
    } else if (In(kind, {24, 25, 41, 44}, {})) {
        // Circular hollow sections: 2 A / pi.
        *A_v1 = *A_v2 = 2 * A / kPi;
    } else if (In(kind, {31, 42, 43}, {{26, 29}})) {
        // Rectangular hollow sections: A b / (b + h) and A h / (b + h).
        if (b + h != 0.0) {
            *A_v1 = A * b / (b + h);
            *A_v2 = A * h / (b + h);
        }
    } else if (In(kind, {32, 33, 51, 52, 60}, {})) {
        *A_v1 = t_f * b;
        *A_v2 = t_f * h;
    } else if (!In(kind, {30, 56, 57}, {})) {
        return 0;
    }
    return 1;
}

ProfileOutlineModel* Make_Box_Outline_Model(double a, double b, double c, double d, double e) {
    Layout s;
    if (e > d / 2) {
        const int n0 = s.Node(b, c / 2), n1 = s.Node(b - e, c / 2), n2 = s.Node(e, c / 2), n3 = s.Node(0, c / 2);
        const int n4 = s.Node(b, a - c / 2), n5 = s.Node(b - e, a - c / 2), n6 = s.Node(e, a - c / 2);
        const int n7 = s.Node(0, a - c / 2);
        s.Line(n0, n1, c);
        s.Line(n1, n2, c);
        s.Line(n2, n3, c);
        s.Line(n1, n5, d);
        s.Line(n2, n6, d);
        s.Line(n4, n5, c);
        s.Line(n5, n6, c);
        s.Line(n6, n7, c);
    } else {
        const int n0 = s.Node(b, c / 2), n1 = s.Node(0, c / 2), n2 = s.Node(b, a - c / 2), n3 = s.Node(0, a - c / 2);
        s.Line(n0, n1, c);
        s.Line(n0, n2, d);
        s.Line(n1, n3, d);
        s.Line(n2, n3, c);
    }
    return s.Make();
}

ProfileOutlineModel* Make_Twin_Web_Outline_Model(double a, double b, double c, double d, double e, double f, double g,
                                                 double h) {
    Layout s;
    const Webs w = Top_Plate_On_Webs(&s, b, c, e, f);
    const double y_R = w.y_R, y_L = w.y_L;
    const int head_R = w.head_R, head_L = w.head_L;
    // Each bottom flange reaches g outwards beyond its web and h - g inwards; a part that does not
    // reach beyond the web's face is left out.
    const bool outer = g > e / 2;
    const bool inner = outer ? h > g + e / 2 : h > e;
    const double inward = outer ? h - g : h;
    const bool flange = outer || inner;
    const double z_B = flange ? a - d / 2 : a;
    const int outer_R = outer ? s.Node(y_R + g, z_B) : -1;
    const int foot_R = s.Node(y_R, z_B);
    const int inner_R = inner ? s.Node(y_R - inward, z_B) : -1;
    const int inner_L = inner ? s.Node(y_L + inward, z_B) : -1;
    const int foot_L = s.Node(y_L, z_B);
    const int outer_L = outer ? s.Node(y_L - g, z_B) : -1;
    s.Line(head_R, foot_R, e);
    s.Line(head_L, foot_L, e);
    if (outer) s.Line(outer_R, foot_R, d);
    if (inner) s.Line(foot_R, inner_R, d);
    if (inner) s.Line(inner_L, foot_L, d);
    if (outer) s.Line(foot_L, outer_L, d);
    return s.Make();
}

ProfileOutlineModel* Make_Box_Girder_Outline_Model(double a, double b, double c, double d, double e, double f,
                                                   double g) {
    Layout s;
    const Webs w = Top_Plate_On_Webs(&s, b, c, e, f);
    const double y_R = w.y_R, y_L = w.y_L;
    const int head_R = w.head_R, head_L = w.head_L;
    const bool below = g > d / 2;
    const double z_B = below ? a - g : a - d / 2;
    const int foot_R = s.Node(y_R, z_B), foot_L = s.Node(y_L, z_B);
    s.Line(head_R, foot_R, e);
    s.Line(head_L, foot_L, e);
    s.Line(foot_R, foot_L, d);
    if (below) {
        const int end_R = s.Node(y_R, a), end_L = s.Node(y_L, a);
        s.Line(foot_R, end_R, e);
        s.Line(foot_L, end_L, e);
    }
    return s.Make();
}

ProfileOutlineModel* Make_I_Outline_Model(double a, double b, double c, double d, double e, double t_w) {
    Layout s;
    const double y_W = std::max(b, c) / 2;
    const int n0 = s.Node(y_W + b / 2, d / 2), n1 = s.Node(y_W, d / 2), n2 = s.Node(y_W - b / 2, d / 2);
    const int n3 = s.Node(y_W + c / 2, a - e / 2), n4 = s.Node(y_W, a - e / 2), n5 = s.Node(y_W - c / 2, a - e / 2);
    s.Line(n0, n1, d);
    s.Line(n1, n2, d);
    s.Line(n1, n4, t_w);
    s.Line(n3, n4, e);
    s.Line(n4, n5, e);
    return s.Make();
}

ProfileOutlineModel* Make_Rectangular_Tube_Outline_Model(double a, double b, double c, double d) {
    Layout s;
    const int n0 = s.Node(b - d / 2, c / 2), n1 = s.Node(d / 2, c / 2), n2 = s.Node(b - d / 2, a - c / 2);
    const int n3 = s.Node(d / 2, a - c / 2);
    s.Line(n0, n1, c);
    s.Line(n0, n2, d);
    s.Line(n1, n3, d);
    s.Line(n2, n3, c);
    return s.Make();
}

ProfileOutlineModel* Make_Channel_Outline_Model(double a, double b, double c, double d) {
    Layout s;
    const int n0 = s.Node(b - d / 2, c / 2), n1 = s.Node(0, c / 2), n2 = s.Node(b - d / 2, a - c / 2);
    const int n3 = s.Node(0, a - c / 2);
    s.Line(n0, n1, c);
    s.Line(n0, n2, d);
    s.Line(n2, n3, c);
    return s.Make();
}

ProfileOutlineModel* Make_T_Outline_Model(double a, double b, double c, double t_w) {
    Layout s;
    const int n0 = s.Node(b, c / 2), n1 = s.Node(b / 2, c / 2), n2 = s.Node(0, c / 2), n3 = s.Node(b / 2, a);
    s.Line(n0, n1, c);
    s.Line(n1, n2, c);
    s.Line(n1, n3, t_w);
    return s.Make();
}

ProfileOutlineModel* Make_Angle_Outline_Model(double a, double b, double c, double d) {
    Layout s;
    const int n0 = s.Node(b - d / 2, 0), n1 = s.Node(b - d / 2, a - c / 2), n2 = s.Node(0, a - c / 2);
    s.Line(n0, n1, d);
    s.Line(n1, n2, c);
    return s.Make();
}

ProfileOutlineModel* Make_Z_Outline_Model(double a, double b, double c, double t_w) {
    Layout s;
    const int n0 = s.Node(b, c / 2), n1 = s.Node(b / 2, c / 2), n2 = s.Node(b / 2, a - c / 2);
    const int n3 = s.Node(0, a - c / 2);
    s.Line(n0, n1, c);
    s.Line(n1, n2, t_w);
    s.Line(n2, n3, c);
    return s.Make();
}

ProfileOutlineModel* Make_Hollow_Circle_Outline_Model(double h, double b, double t) {
    Layout s;
    if (b == h)
        Circle(&s, h, t, b);
    else
        Ellipse(&s, b / 2, h / 2, (h - t) / 2, (b - t) / 2, t);
    return s.Make();
}

ProfileOutlineModel* Make_Flat_Outline_Model(double a, double b) {
    Layout s;
    const int n0 = s.Node(b / 2, 0), n1 = s.Node(b / 2, a);
    s.Line(n0, n1, b);
    return s.Make();
}
