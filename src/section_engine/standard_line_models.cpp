// Line models of standard shapes and rolled profiles.
//
// No state of its own: a shape is first laid out as a small list of nodes and lines with the
// plate data of each line, then written into the model, its export arrays and the generator's
// plate rows in one go.
#include "section_engine/standard_line_models.h"

#include "catalogues/catalogues.h"
#include "section_engine/dwqb_model.h"
#include "section_engine/generator_stress_points.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.141592653589793;
// Root radii above this size count in the c/t of a rolled I.
constexpr double kRootRadiusMin = 0.01;
// A second leg thinner than this means an equal-thickness angle.
constexpr double kEqualLegs = 0.01;
// Least plate dimension of the composed box shapes 8 to 10.
constexpr double kLeastPlate = 0.001;
// '½' in code page 850: a halved I section.
constexpr unsigned char kHalfMark = 0xAB;

constexpr int kMaxNodes = 16;
constexpr int kMaxLines = 16;

struct ShapeLine {
    int a, e;  // node numbers, from 1
    double t;
    int kind;  // GENERATOR_PLATE_*
    double c_t;
};

struct Shape {
    int nodes = 0, lines = 0;
    double y[kMaxNodes] = {}, z[kMaxNodes] = {};
    ShapeLine line[kMaxLines] = {};
    void Node(double yy, double zz) {
        y[nodes] = yy;
        z[nodes] = zz;
        ++nodes;
    }
    void Line(int a, int e, double t, int kind, double c_t) { line[lines++] = ShapeLine{a, e, t, kind, c_t}; }
};

// The shapes of four values: p0 height h (tube: D), p1 width b, p2 web thickness t_w (tube and
// angle: t), p3 flange thickness t_f (angle: the second leg, 0 for equal legs).
struct Plates {
    double h, b, t_w, t_f, m;  // m = min(t_w, t_f)
};

Plates FourValues(const float* p) {
    Plates d{p[0], p[1], p[2], p[3], 0.0};
    d.m = std::min(d.t_w, d.t_f);
    return d;
}

void IShape(Shape* s, const Plates& d, double r) {
    const double zb = d.t_f / 2 - d.h, zt = -d.t_f / 2;
    const double flange = ((d.b / 2 - d.t_w / 2) - (r > kRootRadiusMin ? r : d.m)) / d.t_f;
    const double web = (d.h - 2 * d.t_f - 2 * (r > kRootRadiusMin ? r : d.m)) / d.t_w;
    s->Node(0, zb);
    s->Node(-d.b / 2, zb);
    s->Node(-d.b, zb);
    s->Node(0, zt);
    s->Node(-d.b / 2, zt);
    s->Node(-d.b, zt);
    s->Line(1, 2, d.t_f, GENERATOR_PLATE_FREE_START, flange);
    s->Line(3, 2, d.t_f, GENERATOR_PLATE_FREE_START, flange);
    s->Line(2, 5, d.t_w, GENERATOR_PLATE_INTERNAL, web);
    s->Line(4, 5, d.t_f, GENERATOR_PLATE_FREE_START, flange);
    s->Line(6, 5, d.t_f, GENERATOR_PLATE_FREE_START, flange);
}

void TShape(Shape* s, const Plates& d) {
    const double zb = d.t_f / 2 - d.h;
    const double flange = ((d.b - d.t_w) / 2 - d.m) / d.t_f;
    s->Node(0, zb);
    s->Node(-d.b / 2, zb);
    s->Node(-d.b, zb);
    s->Node(-d.b / 2, 0);
    s->Line(1, 2, d.t_f, GENERATOR_PLATE_FREE_START, flange);
    s->Line(3, 2, d.t_f, GENERATOR_PLATE_FREE_START, flange);
    s->Line(4, 2, d.t_w, GENERATOR_PLATE_FREE_START, (d.h - d.t_f - d.m) / d.t_w);
}

void Channel(Shape* s, const Plates& d) {
    const double zb = d.t_f / 2 - d.h, zt = -d.t_f / 2;
    const double flange = (d.b - d.t_w / 2 - d.m) / d.t_f;
    s->Node(-d.b, zb);
    s->Node(-d.t_w / 2, zb);
    s->Node(-d.t_w / 2, zt);
    s->Node(-d.b, zt);
    s->Line(1, 2, d.t_f, GENERATOR_PLATE_FREE_START, flange);
    s->Line(2, 3, d.t_w, GENERATOR_PLATE_INTERNAL, (d.h - 2 * d.t_f - 2 * d.m) / d.t_w);
    s->Line(3, 4, d.t_f, GENERATOR_PLATE_FREE_END, flange);
}

void RectangularHollow(Shape* s, const Plates& d) {
    const double flange = (d.b - 2 * d.t_w - 2 * d.m) / d.t_f;
    const double web = (d.h - 2 * d.t_f - 2 * d.m) / d.t_w;
    s->Node(-d.t_w / 2, -d.t_f / 2);
    s->Node(d.t_w / 2 - d.b, -d.t_f / 2);
    s->Node(-d.t_w / 2, d.t_f / 2 - d.h);
    s->Node(d.t_w / 2 - d.b, d.t_f / 2 - d.h);
    s->Line(1, 2, d.t_f, GENERATOR_PLATE_INTERNAL, flange);
    s->Line(2, 4, d.t_w, GENERATOR_PLATE_INTERNAL, web);
    s->Line(4, 3, d.t_f, GENERATOR_PLATE_INTERNAL, flange);
    s->Line(3, 1, d.t_w, GENERATOR_PLATE_INTERNAL, web);
}

void AngleShape(Shape* s, const Plates& d) {
    const double t = d.t_w;
    const bool equal = std::fabs(d.t_f) < kEqualLegs;
    const double t2 = equal ? t : d.t_f;
    const double k = equal ? t : std::min(t, d.t_f);
    s->Node(-t / 2, -d.h);
    s->Node(-t / 2, -t2 / 2);
    s->Node(-d.b, -t2 / 2);
    s->Line(1, 2, t, GENERATOR_PLATE_FREE_START, (d.h - k - t2 / 2) / t);
    s->Line(3, 2, t2, GENERATOR_PLATE_FREE_START, (d.b - t / 2 - k) / t2);
}

void ZShape(Shape* s, const Plates& d) {
    const double zb = d.t_f / 2 - d.h, zt = -d.t_f / 2;
    const double flange = ((d.b - d.t_w) / 2 - d.m) / d.t_f;
    s->Node(0, zb);
    s->Node(-d.b / 2, zb);
    s->Node(-d.b / 2, zt);
    s->Node(-d.b, zt);
    s->Line(1, 2, d.t_f, GENERATOR_PLATE_FREE_START, flange);
    s->Line(2, 3, d.t_w, GENERATOR_PLATE_INTERNAL, (d.h - 2 * d.t_f - 2 * d.m) / d.t_w);
    s->Line(4, 3, d.t_f, GENERATOR_PLATE_FREE_START, flange);
}

void RoundTube(Shape* s, const Plates& d) {
    const double D = d.h, t = d.t_w, rho = (D - t) / 2;
    for (int k = 0; k < LINE_MODEL_TUBE_NODES; ++k) {
        const double phi = k * 2 * kPi / LINE_MODEL_TUBE_NODES;
        s->Node(-(D / 2 + rho * std::sin(phi)), -(D / 2 + rho * std::cos(phi)));
    }
    // Lines 1 to 8 from node 9 down to node 1, lines 9 to 16 from node 9 up and round to node 1.
    for (int j = 1; j <= 8; ++j) s->Line(10 - j, 9 - j, t, GENERATOR_PLATE_TUBE, D / t);
    for (int j = 9; j <= 15; ++j) s->Line(j, j + 1, t, GENERATOR_PLATE_TUBE, D / t);
    s->Line(16, 1, t, GENERATOR_PLATE_TUBE, D / t);
}

// Type 8: p1 bottom plate thickness, p2 overhang, p4 plate width, p5 top plate thickness, p6
// twice the web thickness, p7 height.
void BoxOverhanging(Shape* s, const float* p) {
    const double a = std::max({static_cast<double>(p[2]), kLeastPlate, p[6] / 4.0});
    const double zt = p[5] / 2.0 - p[7], zb = -p[1] / 2.0, w = p[4] / 2.0, tw = p[6] / 2.0;
    const double inner = std::fabs(2 * a - p[4]) - tw;
    s->Node(w, zt);
    s->Node(w - a, zt);
    s->Node(a - w, zt);
    s->Node(-w, zt);
    s->Node(w, zb);
    s->Node(w - a, zb);
    s->Node(a - w, zb);
    s->Node(-w, zb);
    s->Line(5, 6, p[1], GENERATOR_PLATE_FREE_START, (a - p[6] / 4.0) / p[1]);
    s->Line(6, 7, p[1], GENERATOR_PLATE_INTERNAL, inner / p[1]);
    s->Line(6, 2, tw, GENERATOR_PLATE_INTERNAL, (p[7] - p[1] - p[5]) / tw);
    s->Line(1, 2, p[5], GENERATOR_PLATE_FREE_START, (a - p[6] / 4.0) / p[5]);
    s->Line(2, 3, p[5], GENERATOR_PLATE_INTERNAL, inner / p[5]);
    s->Line(8, 7, p[1], GENERATOR_PLATE_FREE_START, (a - p[6] / 4.0) / p[1]);
    s->Line(7, 3, tw, GENERATOR_PLATE_INTERNAL, (p[7] - p[1] - p[5]) / tw);
    s->Line(4, 3, p[5], GENERATOR_PLATE_FREE_START, (a - p[6] / 4.0) / p[5]);
}

// Type 9: a top plate (p5) over two webs (p6 / 2) that stand on separate bottom flanges (p1).
// Each outstand's c/t is its flat length beyond half a web over its own thickness: the bottom
// flanges' outer parts u - t_w / 2 and inner parts (c - u) - t_w / 2 over p1, the top plate's
// overhangs w - t_w / 2 over p5.  The webs, held by a flange at both ends, are internal
// elements (EN 1993-1-1 Table 5.2), as in the shapes 8 and 10.
void TopPlateOnWebs(Shape* s, const float* p) {
    const double at = p[6] / 4.0;
    const double u = std::max({static_cast<double>(p[3]), kLeastPlate, at});
    const double w = std::max({static_cast<double>(p[2]), kLeastPlate, at});
    const double c = std::max(at, p[0] - u) >= kLeastPlate ? (at > p[0] - u ? at + u : p[0]) : u + kLeastPlate;
    const double zt = p[5] / 2.0 - p[7], zb = -p[1] / 2.0, half = p[4] / 2.0, tw = p[6] / 2.0;
    s->Node(half, zt);
    s->Node(half - w, zt);
    s->Node(w - half, zt);
    s->Node(-half, zt);
    s->Node(u + half - w, zb);
    s->Node(half - w, zb);
    s->Node(u + half - w - c, zb);
    s->Node(c - u - half + w, zb);
    s->Node(w - half, zb);
    s->Node(w - half - u, zb);
    const double outer = (u - at) / p[1], inner = (c - u - at) / p[1];
    const double web = (p[7] - p[5] - p[1]) / tw, overhang = (w - at) / p[5];
    s->Line(5, 6, p[1], GENERATOR_PLATE_FREE_START, outer);
    s->Line(7, 6, p[1], GENERATOR_PLATE_FREE_START, inner);
    s->Line(6, 2, tw, GENERATOR_PLATE_INTERNAL, web);
    s->Line(1, 2, p[5], GENERATOR_PLATE_FREE_START, overhang);
    s->Line(2, 3, p[5], GENERATOR_PLATE_INTERNAL, (std::fabs(2 * w - p[4]) - tw) / p[5]);
    s->Line(10, 9, p[1], GENERATOR_PLATE_FREE_START, outer);
    s->Line(8, 9, p[1], GENERATOR_PLATE_FREE_START, inner);
    s->Line(9, 3, tw, GENERATOR_PLATE_INTERNAL, web);
    s->Line(4, 3, p[5], GENERATOR_PLATE_FREE_START, overhang);
}

// Type 10: a top plate (p5) overhanging two webs (p6 / 2), a plate (p1) between the webs that
// run on beyond it by o.
void BoxInnerPlate(Shape* s, const float* p) {
    const double a = std::max({static_cast<double>(p[2]), kLeastPlate, p[6] / 4.0});
    const double o = std::max({static_cast<double>(p[3]), kLeastPlate, p[1] / 2.0});
    const double zt = p[5] / 2.0 - p[7], half = p[4] / 2.0, tw = p[6] / 2.0;
    s->Node(half, zt);
    s->Node(half - a, zt);
    s->Node(a - half, zt);
    s->Node(-half, zt);
    s->Node(half - a, -o);
    s->Node(a - half, -o);
    s->Node(half - a, 0);
    s->Node(a - half, 0);
    const double web_end = (o - p[1] / 2.0) / tw, web = (p[7] - p[5] - p[1] / 2.0 - o) / tw;
    const double overhang = (a - p[6] / 4.0) / p[5];
    s->Line(7, 5, tw, GENERATOR_PLATE_FREE_START, web_end);
    s->Line(6, 5, p[1], GENERATOR_PLATE_INTERNAL, (p[0] - tw) / p[1]);
    s->Line(5, 2, tw, GENERATOR_PLATE_INTERNAL, web);
    s->Line(1, 2, p[5], GENERATOR_PLATE_FREE_START, overhang);
    s->Line(2, 3, p[5], GENERATOR_PLATE_INTERNAL, (p[0] - tw) / p[5]);
    s->Line(8, 6, tw, GENERATOR_PLATE_FREE_START, web_end);
    s->Line(6, 3, tw, GENERATOR_PLATE_INTERNAL, web);
    s->Line(4, 3, p[5], GENERATOR_PLATE_FREE_START, overhang);
}

// Type 13: p0 height, p1 and p4 bottom flange thickness and width, p2 and p5 top flange, p3 web.
void IUnequal(Shape* s, const float* p) {
    const double zb = p[1] / 2.0 - p[0], zt = -p[2] / 2.0;
    const double bottom = (p[4] / 2.0 - p[3] / 2.0 - std::min(p[1], p[3])) / p[1];
    const double top = (p[5] / 2.0 - p[3] / 2.0 - std::min(p[3], p[2])) / p[2];
    const double web = (p[0] - 2.0 * std::min({p[1], p[3], p[2]}) - p[1] - p[2]) / p[3];
    s->Node(p[4] / 2.0, zb);
    s->Node(0, zb);
    s->Node(-p[4] / 2.0, zb);
    s->Node(p[5] / 2.0, zt);
    s->Node(0, zt);
    s->Node(-p[5] / 2.0, zt);
    s->Line(1, 2, p[1], GENERATOR_PLATE_FREE_START, bottom);
    s->Line(3, 2, p[1], GENERATOR_PLATE_FREE_START, bottom);
    s->Line(2, 5, p[3], GENERATOR_PLATE_INTERNAL, web);
    s->Line(4, 5, p[2], GENERATOR_PLATE_FREE_START, top);
    s->Line(6, 5, p[2], GENERATOR_PLATE_FREE_START, top);
}

bool Begins(const char* name, const char* prefix) {
    for (; *prefix; ++name, ++prefix) {
        if (std::toupper(static_cast<unsigned char>(*name)) != *prefix) return false;
    }
    return true;
}

// The shape a name stands for; 0 for none.
int ShapeOfName(const char* name) {
    const unsigned char first = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (Begins(name, "1/2I") || first == 'T' || first == kHalfMark) return LINE_MODEL_T;
    if (Begins(name, "DIL") || first == 'H' || first == 'I' || first == 'S' || first == 'W') return LINE_MODEL_I;
    if (first == 'C' || first == 'U') return LINE_MODEL_CHANNEL;
    if (first == 'L') return LINE_MODEL_ANGLE;
    if (first == 'Z') return LINE_MODEL_Z;
    if (first == 'M' || Begins(name, "QR") || Begins(name, "RR")) return LINE_MODEL_RECTANGULAR_HOLLOW;
    if (Begins(name, "Q23")) return LINE_MODEL_TOP_PLATE_ON_WEBS;
    if (Begins(name, "Q24")) return LINE_MODEL_BOX_INNER_PLATE;
    if (Begins(name, "Q31")) return LINE_MODEL_BOX_OVERHANGING;
    if (Begins(name, "Q22")) return LINE_MODEL_I_UNEQUAL;
    if (first == 'R') return LINE_MODEL_ROUND_TUBE;
    return 0;
}

// Writes the shape into the model, the export arrays and the generator's plate rows.
void Emit(const Shape& s) {
    DWQBExportArrays& e = Get_DWQB_Model()->export_arrays;
    GeneratorTables* tables = Get_Generator_Tables();
    for (int k = 0; k < s.nodes; ++k) {
        Add_DWQB_Node(k + 1, s.y[k], s.z[k]);
        e.node_ids[k] = k + 1;
        e.node_y[k] = static_cast<float>(s.y[k]);
        e.node_z[k] = static_cast<float>(s.z[k]);
    }
    for (int k = 0; k < s.lines; ++k) {
        const ShapeLine& l = s.line[k];
        Add_DWQB_Line_Thickness(k + 1, l.a, l.e, l.t);
        e.line_ids[k] = k + 1;
        e.start_positions[k] = l.a - 1;
        e.end_positions[k] = l.e - 1;
        e.line_t_m[k] = static_cast<float>(l.t);
        tables->rows[k] = GeneratorPlateRow{l.kind, l.c_t, GENERATOR_POINTS_PER_LINE * k,
                                            GENERATOR_POINTS_PER_LINE * k + GENERATOR_LAST_STATION_POINT, 0.0, 0.0};
    }
    e.node_count = s.nodes;
    e.line_count = s.lines;
    tables->row_count = s.lines;
}

void CopyName(char* name, const char* text) {
    std::memset(name, 0, LINE_MODEL_NAME_SIZE);
    std::memcpy(name, text, std::min(std::strlen(text), static_cast<size_t>(LINE_MODEL_NAME_SIZE - 1)));
}

}  // namespace

int Make_Shape_Line_Model_Input(int type_code, float values[LINE_MODEL_VALUES], const float* dims, char* name) {
    switch (type_code) {
    case 8:
    case 9:
    case 10:
        for (int i = 0; i < 8; ++i) values[i] = dims[i];
        CopyName(name, type_code == 8 ? "Q31" : (type_code == 9 ? "Q23" : "Q24"));
        return 8;
    case 13:
        for (int i = 0; i < 6; ++i) values[i] = dims[i];
        CopyName(name, "Q22");
        return 6;
    default:
        break;
    }
    for (int i = 0; i < 4; ++i) values[i] = dims[i];
    switch (type_code) {
    case 6:
        values[1] = 2 * dims[1] - dims[2];
        CopyName(name, "Z-Querschnitt  ");
        break;
    case 1:
    case 14: CopyName(name, "I-Querschnitt  "); break;
    case 2: CopyName(name, "T-Querschnitt  "); break;
    case 3: CopyName(name, "U-Querschnitt  "); break;
    case 4: CopyName(name, "M-Querschnitt  "); break;
    case 5: CopyName(name, "L-Querschnitt  "); break;
    case 7: CopyName(name, "R-Querschnitt  "); break;
    default: break;
    }
    return 4;
}

int Build_Shape_Line_Model(int catalogue_number, const char* name, const float* values, int* recognised) {
    *recognised = 1;
    int shape = 0;
    double r = 0.0;
    if (catalogue_number > 0) {
        const int type = Get_Profile_Type(name);
        if (type != PROFILE_TYPE_UNKNOWN) {
            shape = type <= PROFILE_TYPE_ROUND_TUBE ? type : -1;
            r = values[PROFILE_VALUE_R];
        }
    }
    if (shape == 0 && name) shape = ShapeOfName(name);

    Shape s;
    const Plates d = FourValues(values);
    switch (shape) {
    case LINE_MODEL_I: IShape(&s, d, r); break;
    case LINE_MODEL_T: TShape(&s, d); break;
    case LINE_MODEL_CHANNEL: Channel(&s, d); break;
    case LINE_MODEL_RECTANGULAR_HOLLOW: RectangularHollow(&s, d); break;
    case LINE_MODEL_ANGLE: AngleShape(&s, d); break;
    case LINE_MODEL_Z: ZShape(&s, d); break;
    case LINE_MODEL_ROUND_TUBE: RoundTube(&s, d); break;
    case LINE_MODEL_BOX_OVERHANGING: BoxOverhanging(&s, values); break;
    case LINE_MODEL_TOP_PLATE_ON_WEBS: TopPlateOnWebs(&s, values); break;
    case LINE_MODEL_BOX_INNER_PLATE: BoxInnerPlate(&s, values); break;
    case LINE_MODEL_I_UNEQUAL: IUnequal(&s, values); break;
    default: break;
    }
    Emit(s);
    return 0;
}
