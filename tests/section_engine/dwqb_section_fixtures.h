// Thin-walled test sections for the analysis tests: node/line models of the usual shapes in
// both analysis modes, and the exact section values of a polygon (shoelace sums) as a second
// method for the outline analysis.
#pragma once

#include "section_engine/dwqb_analysis.h"
#include "section_engine/dwqb_model.h"

#include <cmath>
#include <string>
#include <vector>

namespace dwqb_test {

constexpr double kPi = 3.141592653589793;

struct Node {
    int id;
    double y, z;
};

struct Line {
    int id, a, e;
    double t;
    double sagitta = 0.0;
    double radius[4] = {0, 0, 0, 0};  // start v=+1, start v=-1, end v=+1, end v=-1
    int type = 0;
};

struct Section {
    std::string name;
    std::vector<Node> nodes;
    std::vector<Line> lines;
};

// Resets the engine and builds the section for an analysis in outline (1) or classic (0) mode.
inline void Load(const Section& s, int outline) {
    Reset_DWQB_Model();
    DWQBModel* m = Get_DWQB_Model();
    m->DWQBOutlineMode = outline;
    m->DWQBStartupFlag = 0;
    for (const Node& n : s.nodes) Add_DWQB_Node(n.id, n.y, n.z);
    for (const Line& l : s.lines) {
        const double v[DWQB_INPUT_VALUES] = {l.t, l.t, l.sagitta, 0, 0,
                                             l.radius[0], l.radius[1], l.radius[2], l.radius[3]};
        Add_DWQB_Line(l.id, l.type, l.a, l.e, v);
    }
}

// Loads the section and analyses it; returns the analysis result.
inline int Analyse(const Section& s, int outline, unsigned int options = 0) {
    Load(s, outline);
    Get_DWQB_Model()->DWQBOptions |= options;
    return Calc_DWQB_Model();
}

// Doubly symmetric I: flanges b x tf with centre lines h apart, web tw between them; each
// flange of two halves so that the web meets it at a node.  r > 0 adds four root radii.
inline Section ISection(double b, double h, double tf, double tw, double r = 0.0) {
    Section s{"I", {{1, -b / 2, h / 2}, {2, 0, h / 2}, {3, b / 2, h / 2}, {4, -b / 2, -h / 2}, {5, 0, -h / 2}, {6, b / 2, -h / 2}}, {}};
    s.lines = {{1, 1, 2, tf, 0, {0, 0, 0, r}}, {2, 2, 3, tf, 0, {0, r, 0, 0}}, {3, 4, 5, tf, 0, {0, 0, r, 0}},
               {4, 5, 6, tf, 0, {r, 0, 0, 0}}, {5, 5, 2, tw, 0, {r, r, r, r}}};
    return s;
}

// Channel: web on the z axis (centre lines h apart), flanges of width b towards +y.
inline Section Channel(double b, double h, double tf, double tw) {
    return {"channel", {{1, b, h / 2}, {2, 0, h / 2}, {3, 0, -h / 2}, {4, b, -h / 2}},
            {{1, 1, 2, tf}, {2, 2, 3, tw}, {3, 3, 4, tf}}};
}

// Rectangular hollow section, centre lines b x h around the origin, flanges tf, webs tw.
inline Section Box(double b, double h, double tf, double tw) {
    return {"box", {{1, -b / 2, -h / 2}, {2, b / 2, -h / 2}, {3, b / 2, h / 2}, {4, -b / 2, h / 2}},
            {{1, 1, 2, tf}, {2, 2, 3, tw}, {3, 3, 4, tf}, {4, 4, 1, tw}}};
}

// Circular hollow section of centre-line radius R from n arcs (nodes counter-clockwise, every
// arc bulging outwards, that is to the right of its direction).
inline Section Tube(double R, double t, int n = 2) {
    Section s{"tube", {}, {}};
    const double half = kPi / n;
    for (int i = 0; i < n; ++i) s.nodes.push_back({i + 1, R * std::cos(2 * half * i), R * std::sin(2 * half * i)});
    for (int i = 0; i < n; ++i) s.lines.push_back({i + 1, i + 1, (i + 1) % n + 1, t, -R * (1.0 - std::cos(half))});
    return s;
}

// Angle with legs a along +y and b along +z from the corner at the origin.
inline Section Angle(double a, double b, double t) {
    return {"angle", {{1, a, 0}, {2, 0, 0}, {3, 0, b}}, {{1, 1, 2, t}, {2, 2, 3, t}}};
}

// T: flange bf x tf with its centre line at z = h, web tw from z = 0 up to it.
inline Section TSection(double bf, double tf, double h, double tw) {
    return {"T", {{1, -bf / 2, h}, {2, 0, h}, {3, bf / 2, h}, {4, 0, 0}},
            {{1, 1, 2, tf}, {2, 2, 3, tf}, {3, 4, 2, tw}}};
}

// Two separate flat plates b1 and b2 (thickness t) at z = +h/2 and -h/2.
inline Section TwoPlates(double b1, double b2, double h, double t) {
    return {"two plates", {{1, -b1 / 2, h / 2}, {2, b1 / 2, h / 2}, {3, -b2 / 2, -h / 2}, {4, b2 / 2, -h / 2}},
            {{1, 1, 2, t}, {2, 3, 4, t}}};
}

// Exact section values of a simple polygon (counter-clockwise), summed edge by edge.
struct PolygonValues {
    double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0, Iyz = 0;  // about the origin
    void Add(const std::vector<std::pair<double, double>>& p, double sign = 1.0) {
        for (size_t i = 0; i < p.size(); ++i) {
            const auto [y1, z1] = p[i];
            const auto [y2, z2] = p[(i + 1) % p.size()];
            const double c = sign * (y1 * z2 - y2 * z1);
            A += c / 2;
            Sy += c * (y1 + y2) / 6;
            Sz += c * (z1 + z2) / 6;
            Iyy += c * (y1 * y1 + y1 * y2 + y2 * y2) / 12;
            Izz += c * (z1 * z1 + z1 * z2 + z2 * z2) / 12;
            Iyz += c * (y1 * z2 + 2 * y1 * z1 + 2 * y2 * z2 + y2 * z1) / 24;
        }
    }
    void AddRectangle(double y0, double z0, double y1, double z1) { Add({{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}}); }
    double ys() const { return Sy / A; }
    double zs() const { return Sz / A; }
    double Iy() const { return Izz - A * zs() * zs(); }  // int (z - z_s)^2 dA
    double Iz() const { return Iyy - A * ys() * ys(); }
    double Iyz_c() const { return Iyz - A * ys() * zs(); }
};

}  // namespace dwqb_test
