// Print-list protocol of imported sections (drawing form, value form, thick-walled form) and the
// screen preview of their PICTURE block.
//
// State: the graphic factor of the drawing form, kept for the run.  The readers move the one
// text cursor of the imported sections; every block is read whole before the next is searched.
#include "section_engine/imported_section_protocol.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "platform/platform.h"
#include "section_engine/imported_rows_internal.h"
#include "section_engine/profile_drawing.h"
#include "section_engine/profile_outline_model.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
// The drawing form's paper: a section wider than 7 : 9 is drawn 7 cm wide, else 9 cm high.
constexpr double kWideDrawing = 0.7777777777777778;
// The value form's outline: wider than 4 : 3 it is drawn 6 cm wide, else 4.5 cm high.
constexpr double kWideOutline = 1.3333333333333333;
constexpr int kCmToMm = 10;
// Layout words of the print list around the figures and tables.
constexpr int kDrawingFlags = 4295, kValueFlags = 4231;
constexpr int kFigureYPos = 768, kAfterFigureYPos = 1024, kTableYPos = 256, kEndYPos = 4;
constexpr int kMargins = 257;
// The preview's picture spans one unit; a value beyond this ends the drawing (no preview reaches
// that far, and its lines would run for billions of pixels).
constexpr double kPictureLimit = 100.0;
// The print list's symbol-set character of the warping index (omega).
const char* const kOmega = "\xD0";

int graphic_factor = IMPORTED_SECTION_GRAPHIC_FACTOR;

template <typename... Args>
void Out(FILE* stream, const char* format, Args... args) {
    RVQ_Fprintf()(stream, format, args...);
}

// A VALUES entry, or fallback when the key is missing.
double Value_Or(const ImportedSection* section, const char* key, double fallback) {
    double v = 0.0;
    return Get_Imported_Section_Value(section, key, &v) ? v : fallback;
}

// The two heading lines of a thin- or thick-walled section (or "0 0 0" without a heading).
void Write_Heading(FILE* stream, const ImportedSection* section, int flags, const char* kind_line) {
    if (flags & IMPORTED_PRINT_NO_HEADING) {
        Out(stream, "0 0 0\n");
        return;
    }
    Out(stream, "1 0 1\n");
    Out(stream, " Sonderquerschnitt: %s\n", section->name);
    Out(stream, "%s\n", kind_line);
}

const char* Thin_Walled_Heading() { return " importiert aus dem Programm ╬H╬_Z3-UVID╬r,  Typ: dünnwandig"_cp; }

// ---- Drawing form ----

struct WallLine {
    int number;
    int start, end;  // positions in the node table
    double t;
};

struct Walls {
    std::vector<ImportedNodeRow> nodes;  // as in the file, cm
    std::vector<WallLine> lines;
};

// Reads NODES and LINES; false when a block is missing, a row cannot be read or a line names a
// node number that has no row.
bool Read_Walls(const ImportedSection* section, Walls* walls) {
    if (!Read_Imported_Nodes(section, 0.0, 0.0, &walls->nodes)) return false;
    int m = 0;
    if (!Find_Imported_Section_Block(section, "LINES", &m)) return false;
    for (int k = 0; k < m; ++k) {
        WallLine line{};
        int start = 0, end = 0;
        if (Scan_Imported_Row(Next_Imported_Section_Line(), "iiid", &line.number, &start, &end, &line.t) != 4) return false;
        line.start = Find_Imported_Node(walls->nodes, start);
        line.end = Find_Imported_Node(walls->nodes, end);
        if (line.start < 0 || line.end < 0) return false;
        walls->lines.push_back(line);
    }
    return true;
}

// A wall in mm: its centre line A -> E and the corners A + h n, E + h n, E - h n, A - h n (n the
// direction turned a quarter turn clockwise, h half the thickness); false for zero length.
struct WallRectangle {
    double a[2], e[2];
    double corners[4][2];
};

bool Wall_Rectangle(const Walls& walls, const WallLine& line, WallRectangle* r) {
    const ImportedNodeRow& A = walls.nodes[line.start];
    const ImportedNodeRow& E = walls.nodes[line.end];
    const double dy = E.y - A.y, dz = E.z - A.z;
    const double length = std::hypot(dy, dz);
    if (!(length > 0.0)) return false;
    const double ny = dz / length * line.t / 2.0, nz = -dy / length * line.t / 2.0;
    const double ends[2][2] = {{A.y, A.z}, {E.y, E.z}};
    for (int i = 0; i < 2; ++i) {
        r->a[i] = ends[0][i] * kCmToMm;
        r->e[i] = ends[1][i] * kCmToMm;
    }
    const int end_of_corner[4] = {0, 1, 1, 0};
    const double side_of_corner[4] = {1.0, 1.0, -1.0, -1.0};
    for (int c = 0; c < 4; ++c) {
        const double* p = ends[end_of_corner[c]];
        r->corners[c][0] = (p[0] + side_of_corner[c] * ny) * kCmToMm;
        r->corners[c][1] = (p[1] + side_of_corner[c] * nz) * kCmToMm;
    }
    return true;
}

// The figure of the drawing form: its window in cm and its drawing unit k (mm of the section per
// cm of paper).
struct DrawingWindow {
    double y_lo, y_hi, z_lo, z_hi;
    double k;
};

// An arrow from P (cm) along the unit direction u to half the distance to the nearest side of
// the window, with its head and label.
void Write_Axis_Arrow(FILE* stream, const DrawingWindow& w, const double p[2], const double u[2], const char* label) {
    const double nearest = std::min({p[0] - w.y_lo, w.y_hi - p[0], p[1] - w.z_lo, w.z_hi - p[1]});
    const double length = nearest / 2.0;
    const double e[2] = {(p[0] + length * u[0]) * kCmToMm, (p[1] + length * u[1]) * kCmToMm};
    Out(stream, " 6 0.04\n");
    Out(stream, " 1 %f %f %f %f\n", p[0] * kCmToMm, p[1] * kCmToMm, e[0], e[1]);
    Out(stream, " 6 0.01\n");
    Out(stream, " 20 10\n");
    const double tip = 0.3 * w.k, half_base = 0.1 * w.k;
    Out(stream, "18 3 %f %f %f %f %f %f\n", e[0] + tip * u[0], e[1] + tip * u[1], e[0] + half_base * u[1],
        e[1] - half_base * u[0], e[0] - half_base * u[1], e[1] + half_base * u[0]);
    Out(stream, " 7 5\n");
    Out(stream, " 23 0 0\n");
    const double at[2] = {(p[0] + (0.06 * w.k + length) * u[0]) * kCmToMm, (p[1] + (0.06 * w.k + length) * u[1]) * kCmToMm};
    Out(stream, " 9 %f %f %f %f 210 «%s»\n"_cp, at[0], at[1], at[0], at[1], label);
}

void Write_Walls(FILE* stream, const Walls& walls) {
    Out(stream, "20 11\n");
    for (const WallLine& line : walls.lines) {
        WallRectangle r;
        if (!Wall_Rectangle(walls, line, &r)) continue;
        Out(stream, "18 4\n");
        for (int c = 0; c < 3; ++c) Out(stream, "%.2f %.2f  ", r.corners[c][0], r.corners[c][1]);
        Out(stream, "%.2f %.2f\n", r.corners[3][0], r.corners[3][1]);
    }
    Out(stream, " 7 3\n");
    Out(stream, " 20 0\n");
    Out(stream, " 21 1\n");
    Out(stream, " 23 1 0\n");
    for (const WallLine& line : walls.lines) {
        WallRectangle r;
        if (!Wall_Rectangle(walls, line, &r)) continue;
        Out(stream, " 6 0.01\n");
        for (int c = 0; c < 4; ++c) {
            const double* p = r.corners[c];
            const double* q = r.corners[(c + 1) % 4];
            Out(stream, " 1 %f %f %f %f\n", p[0], p[1], q[0], q[1]);
        }
        Out(stream, " 6 0.03\n");
        Out(stream, " 1 %f %f %f %f\n", r.a[0], r.a[1], r.e[0], r.e[1]);
        Out(stream, " 4 1\n");
        const double my = (r.a[0] + r.e[0]) / 2.0, mz = (r.a[1] + r.e[1]) / 2.0;
        Out(stream, " 9 %f %f %f %f 210 «%d »\n"_cp, my, mz, my, mz, line.number);
    }
}

void Write_Nodes(FILE* stream, const Walls& walls, double k) {
    Out(stream, " 7 2\n");
    for (const ImportedNodeRow& node : walls.nodes) {
        const double y = node.y * kCmToMm, z = node.z * kCmToMm;
        Out(stream, " 34 %f %f Global_Node_Mask\n", y, z);
        Out(stream, " 9 %f %f %f %f 210 « %d  »\n"_cp, y - 0.2 * k, z - 0.1 * k, y - 0.2 * k, z - 0.1 * k, node.number);
    }
}

// The axes m (along y) and n (along z) through the centroid and its mark, when the VALUES block
// gives the centroid (as numbers a section can have).
void Write_Centroid(FILE* stream, const ImportedSection* section, const DrawingWindow& w) {
    double p[2] = {0.0, 0.0};
    if (!Get_Imported_Section_Value(section, ".EY_", &p[0]) || !Get_Imported_Section_Value(section, ".EZ_", &p[1])) return;
    for (double v : p)
        if (!(std::fabs(v) <= IMPORTED_VALUE_LIMIT)) return;
    const double along_y[2] = {1.0, 0.0}, along_z[2] = {0.0, 1.0};
    Write_Axis_Arrow(stream, w, p, along_y, "m");
    Write_Axis_Arrow(stream, w, p, along_z, "n");
    const double y = p[0] * kCmToMm, z = p[1] * kCmToMm;
    Out(stream, " 34 %f %f Global_Node_Mask\n", y, z);
    Out(stream, " 9 %f %f %f %f 210 «S»\n"_cp, y - 0.3 * w.k, z - 0.1 * w.k, y - 0.3 * w.k, z - 0.1 * w.k);
}

// The head of a table of the drawing form: its title, column titles and units.
void Write_Table_Head(FILE* stream, const char* title, const char* columns, const char* units) {
    Out(stream, "#SHOWTABLE\n");
    Out(stream, " 0 1 0\n");
    Out(stream, "%s\n", title);
    Out(stream, " 1 1 -1 -1 1\n");
    Out(stream, " 5.4\n");
    Out(stream, "%s\n", columns);
    Out(stream, "%s\n", units);
}

void Write_Tables(FILE* stream, const Walls& walls) {
    Write_Table_Head(stream, " ╬H╬_Punktkoordinaten╬r"_cp, "   Nr.      y       z", "    -      mm      mm");
    for (const ImportedNodeRow& node : walls.nodes)
        Out(stream, " ╬b%4d╬r %8.1f%8.1f\n"_cp, node.number, node.y * kCmToMm, node.z * kCmToMm);
    Out(stream, "#END_OF_TEXT\n");
    Write_Table_Head(stream, " ╬H╬_Linienelemente╬r"_cp, "   Nr.  PktA PktE Dicke", "    -     -    -    mm");
    for (const WallLine& line : walls.lines)
        Out(stream, " ╬b%4d╬r %5d%5d %6.1f\n"_cp, line.number, walls.nodes[line.start].number,
            walls.nodes[line.end].number, line.t * kCmToMm);
    Out(stream, "#END_OF_TEXT\n");
}

void Print_Drawing_Form(FILE* stream, const ImportedSection* section, int flags) {
    Walls walls;
    if (!Read_Walls(section, &walls) || walls.nodes.empty()) return;
    double y_min = walls.nodes[0].y, y_max = y_min, z_min = walls.nodes[0].z, z_max = z_min;
    for (const ImportedNodeRow& n : walls.nodes) {
        y_min = std::min(y_min, n.y);
        y_max = std::max(y_max, n.y);
        z_min = std::min(z_min, n.z);
        z_max = std::max(z_max, n.z);
    }
    double e = y_max - y_min, g = z_max - z_min;
    if (!walls.lines.empty()) {
        double t_max = walls.lines[0].t;
        for (const WallLine& line : walls.lines) t_max = std::max(t_max, line.t);
        e += t_max;
        g += t_max;
    }
    // A margin u on both makes the area (e + u)(g + u) 1.5 times e g.
    const double u = std::sqrt((e + g) * (e + g) / 4.0 + e * g / 2.0) - (e + g) / 2.0;
    e += u;
    g += u;
    // A section without extent in one direction has no figure (its paper size would be 0 / 0).
    if (!(e > 0.0) || !(g > 0.0)) return;
    double c = 0.0, d = 0.0, right_margin = 0.0;  // paper width and height, cm
    if (e / g > kWideDrawing) {
        c = 7.0;
        d = 7.0 * g / e;
        right_margin = 8.5;
    } else {
        d = 9.0;
        c = 9.0 * e / g;
        right_margin = c + 1.5;
    }
    const double s_y = y_min + y_max, s_z = z_min + z_max;
    const DrawingWindow window = {(s_y - e) / 2.0, (s_y + e) / 2.0, (s_z - g) / 2.0, (s_z + g) / 2.0, 10.0 * e / c};

    Out(stream, "#SETFLAGS\n");
    Out(stream, " %d\n\n", kDrawingFlags);
    Out(stream, "#SETYPOS\n%d 1\n", kFigureYPos);
    Out(stream, "#SHOWGRAFIC\n");
    Write_Heading(stream, section, flags, Thin_Walled_Heading());
    Out(stream, "0 0 0\n");
    Out(stream, "%d\n", static_cast<int>(graphic_factor * d * c));
    Out(stream, "%f %f %f %f\n", (s_y + e) * 5.0, (s_y - e) * 5.0, (s_z + g) * 5.0, (s_z - g) * 5.0);
    Write_Walls(stream, walls);
    Write_Nodes(stream, walls, window.k);
    Write_Centroid(stream, section, window);
    Out(stream, "-1\n\n");
    Out(stream, "#SETMARGINS\n%d %f 0\n", kMargins, right_margin);
    Out(stream, "#SETYPOS\n%d 1\n", kAfterFigureYPos);
    if (!(flags & IMPORTED_PRINT_NO_HEADING)) Out(stream, "#SETYPOS\n%d 1.0\n", kTableYPos);
    Write_Tables(stream, walls);
    Out(stream, "#SETMARGINS\n%d 0 0\n", kMargins);
    Out(stream, "#SETYPOS\n%d 0\n", kEndYPos);
}

// ---- Value form ----

// One line of the list of section values: the VALUES key, the format, and whether the value is
// printed as its absolute value, only with the shear-centre flag, or after the omega character.
struct ValueLine {
    const char* key;
    const char* format;
    bool absolute, shear_centre, omega;
};

void Write_Value_Lines(FILE* stream, const ImportedSection* section, int flags, const ValueLine* lines, int count) {
    for (int i = 0; i < count; ++i) {
        const ValueLine& l = lines[i];
        double v = 0.0;
        if ((l.shear_centre && !(flags & IMPORTED_PRINT_SHEAR_CENTRE)) || !Get_Imported_Section_Value(section, l.key, &v))
            continue;
        if (l.absolute) v = std::fabs(v);
        if (l.omega) Out(stream, l.format, kOmega, v);
        else Out(stream, l.format, v);
    }
}

const ValueLine kThinWalledValues[] = {
    {".A__", " Querschnittsfläche         A   = %12.2f cm╬/2╬r\n"_cp, false, false, false},
    {".I11", " Biegeträgheitsmoment       I╬\\┴╬r  = %12.2f cm╬/4╬r\n"_cp, false, false, false},
    {".I22", " Biegeträgheitsmoment       I╬\\Ë╬r  = %12.2f cm╬/4╬r\n"_cp, false, false, false},
    {".W1+", " Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n"_cp, true, false, false},
    {".W1-", " Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n"_cp, true, false, false},
    {".W2+", " Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n"_cp, true, false, false},
    {".W2-", " Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n"_cp, true, false, false},
    {".IT_", " Torsionsträgheitsmoment    I╬\\T╬r  = %12.2f cm╬/4╬r\n"_cp, false, false, false},
    {".CM_", " Wölbträgheitsmoment        I╬\\%s╬r  = %12.2f cm╬/6╬r\n"_cp, false, true, true},
    {".iM_", " Querschnittsstrecke        i╬\\M╬r  = %12.2f cm\n"_cp, false, true, false},
    {".r1_", " Querschnittsstrecke        r╬\\┴╬r  = %12.2f cm\n"_cp, false, true, false},
    {".r2_", " Querschnittsstrecke        r╬\\Ë╬r  = %12.2f cm\n"_cp, false, true, false},
    {".rom", " Querschnittsstrecke        r╬\\%s╬r  = %12.2f\n"_cp, false, true, true},
};

// Dimensions, centroid and principal-axis angle of the value form, in mm or cm.
void Write_Dimensions(FILE* stream, const ImportedSection* section, int flags, double w, double h) {
    const bool mm = flags & IMPORTED_PRINT_MILLIMETRES;
    const double f = mm ? kCmToMm : 1.0;
    const double ey = Value_Or(section, ".EY_", 0.0), ez = Value_Or(section, ".EZ_", 0.0);
    // The VALUES block holds the angle in radians.
    const double alpha = Value_Or(section, ".ALF", 0.0) * kDegreesPerRadian;
    Out(stream,
        mm ? " Querschnittsabmessungen:  y╬\\min╬r = %.1f mm, y╬\\max╬r = %.1f mm, z╬\\min╬r = %.1f mm, z╬\\max╬r = %.1f mm\n"_cp
           : " Querschnittsabmessungen:  y╬\\min╬r = %.2f cm, y╬\\max╬r = %.2f cm, z╬\\min╬r = %.2f cm, z╬\\max╬r = %.2f cm\n"_cp,
        Value_Or(section, ".YMN", 0.0) * f, Value_Or(section, ".YMX", 0.0) * f, Value_Or(section, ".ZMN", 0.0) * f,
        Value_Or(section, ".ZMX", 0.0) * f);
    Out(stream,
        mm ? " Querschnittsbreite/höhe:  b = %.1f mm, h = %.1f mm\n"_cp
           : " Querschnittsbreite/höhe:  b = %.2f cm, h = %.2f cm\n"_cp,
        w * f, h * f);
    Out(stream,
        mm ? " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.1f mm, e╬\\z╬r = %.1f mm, ║ = %.2f °\n"_cp
           : " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.2f cm, e╬\\z╬r = %.2f cm, ║ = %.2f °\n"_cp,
        ey * f, ez * f, alpha);
    if (!(flags & IMPORTED_PRINT_SHEAR_CENTRE)) return;
    Out(stream,
        mm ? " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.1f mm, z╬\\SM╬r = %.1f mm\n"_cp
           : " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.2f cm, z╬\\SM╬r = %.2f cm\n"_cp,
        (Value_Or(section, ".YM_", 0.0) - ey) * f, (Value_Or(section, ".ZM_", 0.0) - ez) * f);
}

void Print_Value_Form(FILE* stream, const ImportedSection* section, int flags) {
    ProfileOutlineModel* model = Make_Imported_Section_Outline_Model(section);
    if (model != nullptr) Calc_Profile_Outline_Model(model);
    const double w = model != nullptr ? model->y_max - model->y_min : 0.0;
    const double h = model != nullptr ? model->z_max - model->z_min : 0.0;
    // Without an outline of some width and height there is nothing to draw to scale.
    if (!(w > 0.0) || !(h > 0.0)) {
        Free_Profile_Outline_Model(model);
        Print_Drawing_Form(stream, section, flags);
        return;
    }
    const double width = w / h > kWideOutline ? 6.0 : 4.5 * w / h;
    const double height = w / h > kWideOutline ? 6.0 * h / w : 4.5;

    Out(stream, "#SHOWTABLE\n");
    Write_Heading(stream, section, flags, Thin_Walled_Heading());
    Out(stream, " 0 0 -1 -1 0\n");
    Write_Dimensions(stream, section, flags, w, h);
    Out(stream, "#END_OF_TEXT\n");

    Out(stream, "#SETFLAGS\n");
    Out(stream, " %d\n\n", kValueFlags);
    Out(stream, "#SETYPOS\n%d 1\n", kFigureYPos);
    Out(stream, "#SHOWGRAFIC\n");
    Out(stream, "0 0 0\n");
    Out(stream, "0 0 0\n");
    Out(stream, "%d\n", -1);
    Out(stream, "%f %f %f %f\n", 0.0, width, 0.0, height);
    Print_Profile_Outline_Graphic(stream, model, 0.0, 0.0, width, height);
    Out(stream, "%d\n", -1);
    Free_Profile_Outline_Model(model);

    Out(stream, "#SETMARGINS\n%d %f 0\n", kMargins, 8.5);
    Out(stream, "#SETYPOS\n%d 1\n", kAfterFigureYPos);
    Out(stream, "#SETYPOS\n%d -0.25\n", kTableYPos);
    Out(stream, "#SHOWTABLE\n");
    Out(stream, "0 0 0\n");
    Out(stream, " 0 0 -1 -1 0\n");
    Write_Value_Lines(stream, section, flags, kThinWalledValues, static_cast<int>(std::size(kThinWalledValues)));
    Out(stream, "#END_OF_TEXT\n");
    Out(stream, "#SETMARGINS\n%d 0 0\n", kMargins);
    Out(stream, "#SETYPOS\n%d 0\n", kEndYPos);
}

// ---- Thick-walled form ----

const ValueLine kThickWalledValues[] = {
    {".A__", "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n"_cp, false, false, false},
    {".I11", "     Trägheitsmoment            I╬\\┴╬r  = %12.2f cm╬/4╬r\n"_cp, false, false, false},
    {".I22", "     Trägheitsmoment            I╬\\Ë╬r  = %12.2f cm╬/4╬r\n"_cp, false, false, false},
    {".W1+", "     Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n"_cp, true, false, false},
    {".W1-", "     Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n"_cp, true, false, false},
    {".W2+", "     Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n"_cp, true, false, false},
    {".W2-", "     Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n"_cp, true, false, false},
};

// ---- Preview ----

// Picture points in pixels: (centre x + y scale, centre y + z scale), truncated.
struct PicturePlacement {
    double cx, cy, scale;
    int X(double y) const { return static_cast<int>(cx + y * scale); }
    int Y(double z) const { return static_cast<int>(cy + z * scale); }
};

void Draw_Pixel_Polygon(const std::vector<int>& xs, const std::vector<int>& ys, int fill, int outline) {
    const int n = static_cast<int>(xs.size());
    if (n == 0) return;
    pxFgc(fill);
    pxFill(n, xs.data(), ys.data());
    pxFgc(outline);
    for (int i = 0; i < n; ++i) pxLine(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}

// Whether picture values lie within kPictureLimit of the centre.
bool In_Picture(std::initializer_list<double> values) {
    for (double v : values)
        if (!(std::fabs(v) <= kPictureLimit)) return false;
    return true;
}

// Type 1: n rows y1 z1 y2 z2 t, each a wall rectangle; an unreadable row ends the drawing.
void Draw_Picture_Walls(const PicturePlacement& at, int n) {
    const int fill = Nearest_Color_Index(128, 192, 192), outline = Nearest_Color_Index(64, 96, 128);
    for (int i = 0; i < n; ++i) {
        double y1 = 0, z1 = 0, y2 = 0, z2 = 0, t = 0;
        if (Scan_Imported_Row(Next_Imported_Section_Line(), "ddddd", &y1, &z1, &y2, &z2, &t) != 5) return;
        if (!In_Picture({y1, z1, y2, z2, t})) return;
        const double length = std::hypot(y2 - y1, z2 - z1);
        if (!(length > 0.0)) continue;
        const double ny = (z2 - z1) / length * t / 2.0, nz = -(y2 - y1) / length * t / 2.0;
        const std::vector<int> xs = {at.X(y1 + ny), at.X(y2 + ny), at.X(y2 - ny), at.X(y1 - ny)};
        const std::vector<int> ys = {at.Y(z1 + nz), at.Y(z2 + nz), at.Y(z2 - nz), at.Y(z1 - nz)};
        Draw_Pixel_Polygon(xs, ys, fill, outline);
    }
}

// Type 2: n + 1 polygons, each its point count and a row y z per point; the first is the
// section, the others are holes in the background colour.  An unreadable row ends the drawing.
void Draw_Picture_Polygons(const PicturePlacement& at, int n, int background) {
    const int fill = Nearest_Color_Index(200, 200, 170);
    for (int p = 0; p <= n; ++p) {
        int k = 0;
        if (Scan_Imported_Row(Next_Imported_Section_Line(), "i", &k) != 1) return;
        std::vector<int> xs, ys;
        for (int i = 0; i < k; ++i) {
            double y = 0, z = 0;
            if (Scan_Imported_Row(Next_Imported_Section_Line(), "dd", &y, &z) != 2 || !In_Picture({y, z})) return;
            xs.push_back(at.X(y));
            ys.push_back(at.Y(z));
        }
        Draw_Pixel_Polygon(xs, ys, p == 0 ? fill : background, BLACK_CI);
    }
}

}  // namespace

void Print_Imported_Section(FILE* stream, const ImportedSection* section) { Print_Imported_Section_Ex(stream, section, 0); }

void Print_Imported_Section_Ex(FILE* stream, const ImportedSection* section, int flags) {
    if (stream == nullptr || section == nullptr) return;
    if (flags & IMPORTED_PRINT_VALUE_FORM) Print_Value_Form(stream, section, flags);
    else Print_Drawing_Form(stream, section, flags);
}

void Print_Marked_Imported_Sections(FILE* stream, int flags) {
    for (const ImportedSection* s = Get_First_Imported_Section(); s != nullptr; s = s->next) {
        if (!s->marked) continue;
        if (s->type == IMPORTED_SECTION_THIN_WALLED) Print_Imported_Section_Ex(stream, s, flags);
        else Print_Thick_Imported_Section(stream, s);
    }
}

void Print_Marked_Imported_Sections_Simple(FILE* stream) { Print_Marked_Imported_Sections(stream, 0); }

void Print_Thick_Imported_Section(FILE* stream, const ImportedSection* section) {
    // An empty entry (a failed read) holds no section to print.
    if (stream == nullptr || section == nullptr || section->type == IMPORTED_SECTION_EMPTY) return;
    Out(stream, "#SHOWTABLE\n");
    Write_Heading(stream, section, 0,
                  " importiert aus dem Programm ╬H╬_Z3-UVID╬r,  Typ: dickwandig (ohne Abbildung)"_cp);
    Out(stream, " 1 0 -1 -1 0\n");
    Out(stream, " Kennwerte\n");
    Write_Value_Lines(stream, section, 0, kThickWalledValues, 1);
    // The VALUES block holds the angle in radians; the line shows degrees.
    double alpha = 0.0;
    if (Get_Imported_Section_Value(section, ".ALF", &alpha))
        Out(stream, "     Hauptachsenwinkel          ║   = %12.2f °\n"_cp, alpha * kDegreesPerRadian);
    Write_Value_Lines(stream, section, 0, kThickWalledValues + 1, static_cast<int>(std::size(kThickWalledValues)) - 1);
    Out(stream, "#END_OF_TEXT\n");
}

void Set_Imported_Section_Graphic_Factor(int value) { graphic_factor = value; }

void Draw_Imported_Section_Picture(const ImportedSection* section, int left, int top, int right, int bottom, int margin,
                                   int type_filter) {
    const int colour = pxQFgc();
    const int background = Nearest_Color_Index(255, 251, 240);
    pxFgc(background);
    pxRect(left, top, right, bottom);
    const int type = Get_Imported_Section_Type(section);
    const bool wanted = (type == IMPORTED_SECTION_THIN_WALLED && (type_filter & 1)) ||
                        (type == IMPORTED_SECTION_THICK_WALLED && (type_filter & 2));
    // INT_MIN stands for a PICTURE line without a readable count.
    int n = INT_MIN;
    if (!wanted || section->text == nullptr || !Find_Imported_Section_Block(section, "PICTURE", &n) || n == INT_MIN) {
        pxFgc(colour);
        return;
    }
    const int w = right - left - 2 * margin, h = bottom - top - 2 * margin;
    const PicturePlacement at = {left + margin + w / 2.0, top + margin + h / 2.0, static_cast<double>(std::min(w, h))};
    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    pxView(left, top, right, bottom);
    if (type == IMPORTED_SECTION_THIN_WALLED) Draw_Picture_Walls(at, n);
    else Draw_Picture_Polygons(at, n, background);
    pxView(view[0], view[1], view[2], view[3]);
    pxFgc(colour);
}
