// Level marks, support symbols and section cut lines.  No state of their own; each symbol reads
// the scales and the window directions of the graphic state and brackets its output with
// Save/Restore_OLI_Graphic_State.
#include "printlist/level_marks.h"

#include <cmath>
#include <cstring>

#include "base/base.h"
#include "printlist/figure_commands.h"
#include "printlist/graphic_arcs.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphic_polygons.h"
#include "printlist/graphic_texts.h"
#include "printlist/graphics_writer.h"

namespace {

const double kPi = 3.141592653589793;
const double kClockwiseRadians = -0.017453292519943295;  // degrees to radians, turned clockwise

// Offsets of k print units of the size s in model units, mirrored with the window's directions.
struct SymbolFrame {
    double kx, ky;  // s / x_scale and s / y_scale
    double sx, sy;  // +1, or -1 when the window's x (y) runs the other way on paper
};

SymbolFrame Frame_Of(double s) {
    const OliGraphicState& g = Get_OLI_Graphic_State();
    return {s / g.x_scale, s / g.y_scale, g.x_direction == 1 ? 1.0 : -1.0, g.plot_flip == 0 ? 1.0 : -1.0};
}

// The level triangle: tip (x, y), the two corners 0.16 s to either side and 0.22 s above.
void Level_Triangle_Points(double x, double y, const SymbolFrame& f, double* xs, double* ys) {
    xs[0] = x;
    ys[0] = y;
    xs[1] = x + 0.16 * f.sx * f.kx;
    ys[1] = y + 0.22 * f.sy * f.ky;
    xs[2] = x - 0.16 * f.sx * f.kx;
    ys[2] = ys[1];
}

// Text height 0.24 s, text angle 0 and the text above the triangle's left corner.
void Level_Text(double x, double y, const SymbolFrame& f, double s, const char* text) {
    Write_OLI_Text_Height(0.24 * s);
    Set_OLI_Text_Angle(0);
    Write_OLI_Text_At_Angle(x - 0.14 * f.sx * f.kx, y + 0.33 * f.sy * f.ky, text);
}

}  // namespace

void Draw_OLI_Level_Mark(double x, double y, double line_length, const char* first_text, const char* second_text,
                         int pattern, double s) {
    SymbolFrame f = Frame_Of(s);
    Save_OLI_Graphic_State();
    double xs[3], ys[3];
    Level_Triangle_Points(x, y, f, xs, ys);
    Write_OLI_Line_Weight(0.035 * s);
    Set_OLI_Hatch_Pattern(pattern);
    Draw_OLI_Polyline(3, xs, ys);
    if (OLI_Patterns_On()) Fill_OLI_Triangle(xs, ys);
    Draw_OLI_Line(x - 0.17 * f.sx * f.kx, y, x + line_length * f.sx * f.kx, y);
    Level_Text(x, y, f, s, first_text);
    Write_OLI_Text_Height(0.2 * s);
    Write_OLI_Command_8(0);
    Write_OLI_Line_Weight(0.02 * s);
    Write_OLI_Command_16(0.05 * s / Get_OLI_Graphic_State().x_scale);
    Write_OLI_Text_At_Angle(x + 0.25 * f.sx * f.kx, y + 0.1 * f.sy * f.ky, second_text);
    Restore_OLI_Graphic_State();
}

void Draw_OLI_Level_Triangle(double x, double y, const char* text, int filled, double s) {
    SymbolFrame f = Frame_Of(s);
    Save_OLI_Graphic_State();
    double xs[3], ys[3];
    Level_Triangle_Points(x, y, f, xs, ys);
    Set_OLI_Hatch_Pattern(filled ? 64 : 0);
    if (OLI_Patterns_On()) Fill_OLI_Triangle(xs, ys);
    Draw_OLI_Polyline(3, xs, ys);
    Level_Text(x, y, f, s, text);
    Restore_OLI_Graphic_State();
}

void Draw_OLI_Water_Level_Mark(double x, double y, const char* text, double s) {
    SymbolFrame f = Frame_Of(s);
    Save_OLI_Graphic_State();
    Draw_OLI_Level_Triangle(x, y, text, 1, s);
    Draw_OLI_Line(x - 0.16 * f.sx * f.kx, y - 0.08 * f.sy * f.ky, x + 0.16 * f.sx * f.kx, y - 0.08 * f.sy * f.ky);
    Draw_OLI_Line(x - 0.1 * f.sx * f.kx, y - 0.16 * f.sy * f.ky, x + 0.1 * f.sx * f.kx, y - 0.16 * f.sy * f.ky);
    Restore_OLI_Graphic_State();
}

void Draw_OLI_Support_Symbol(double x, double y, double angle, int pattern, int hinge, int roller, double s) {
    SymbolFrame f = Frame_Of(s);
    Save_OLI_Graphic_State();
    // Tip, the two base corners 0.15 s below it and the roller line 0.04 s beyond the base.
    double bx = 0.08 * f.sx * f.kx, base = -0.15 * f.sy * f.ky, rolls = -(0.15 + 0.04) * f.sy * f.ky;
    double xs[5] = {0, bx, -bx, bx, -bx}, ys[5] = {0, base, base, rolls, rolls};
    Transform_Points_To_Global(xs, ys, 5, x, y, angle * kClockwiseRadians, 1.0);
    Set_OLI_Hatch_Pattern(pattern);
    if (OLI_Patterns_On()) Fill_OLI_Triangle(xs, ys);
    Write_OLI_Line_Weight(0.015 * s);
    Draw_OLI_Polyline(3, xs, ys);
    if (roller) Draw_OLI_Line(xs[3], ys[3], xs[4], ys[4]);
    if (hinge) {
        double diameter = 0.065 * s / Get_OLI_Graphic_State().x_scale;
        // The blank disc first, then its outline: the other way round the disc would paint
        // over the inner half of the outline.
        Set_OLI_Hatch_Pattern(0);
        Fill_OLI_Circle(x, y, diameter);
        Draw_OLI_Arc(x, y, diameter, 0, 360);
    }
    Restore_OLI_Graphic_State();
}

void Draw_OLI_Clamp_Hatch(double x, double y, double angle, double s) {
    const OliGraphicState& g = Get_OLI_Graphic_State();
    double a = 0.15 * s / g.x_scale, b = 0.1 * s / g.y_scale;
    // Base line (a, 0) to (-a, 0) and top line (-a, b) to (a, b), turned about the point.
    double xs[4] = {a, -a, -a, a}, ys[4] = {0, 0, b, b};
    Transform_Points_To_Global(xs, ys, 4, x, y, angle * kClockwiseRadians, 1.0);
    Save_OLI_Graphic_State();
    Write_OLI_Line_Weight(0.015 * s);
    Draw_OLI_Line(xs[0], ys[0], xs[1], ys[1]);
    Write_OLI_Pen(1);
    double dx = (xs[0] - xs[1]) / 6, dy = (ys[0] - ys[1]) / 6;
    for (int i = 1; i <= 6; ++i)
        Draw_OLI_Line(xs[1] + i * dx, ys[1] + i * dy, xs[2] + (i - 1) * dx, ys[2] + (i - 1) * dy);
    Restore_OLI_Graphic_State();
}

void Draw_OLI_Section_Cut_Line(double x0, double y0, double x1, double y1, double s, const char* first_label,
                               const char* second_label) {
    const OliGraphicState& g = Get_OLI_Graphic_State();
    Save_OLI_Graphic_State();
    Write_OLI_Line_Weight(0.025);
    Write_OLI_Dash_Line_Type(4, "0.2 0.07 0.008 0.07");  // dash, gap, dot, gap
    double a = Calc_Line_Direction_Angle(x0, y0, x1, y1), sa = std::sin(a), ca = std::cos(a);
    // Stub ends 2 s print units along the left normal of each end that has a label.
    struct Stub {
        const char* label;
        double x, y;
    } stubs[2] = {{first_label, x0 - 2 * s * sa / g.x_scale, y0 + 2 * s * ca / g.y_scale},
                  {second_label, x1 - 2 * s * sa / g.x_scale, y1 + 2 * s * ca / g.y_scale}};
    if (first_label != nullptr) Draw_OLI_Line(stubs[0].x, stubs[0].y, x0, y0);
    Draw_OLI_Line(x0, y0, x1, y1);
    if (second_label != nullptr) Draw_OLI_Line(x1, y1, stubs[1].x, stubs[1].y);
    // Heads with their apex at the stub's end and their base back along the stub.
    double h = 0.26 / g.max_scale;
    if (s > 0) h = -h;
    Set_OLI_Hatch_Pattern(64);
    Set_OLI_Line_Type(0);
    for (const Stub& q : stubs) {
        if (q.label == nullptr || !OLI_Patterns_On()) continue;
        double xs[3] = {q.x, q.x + h * std::cos(a + 2 * kPi / 3), q.x + h * std::cos(a + kPi / 3)};
        double ys[3] = {q.y, q.y + h * std::sin(a + 2 * kPi / 3), q.y + h * std::sin(a + kPi / 3)};
        Fill_OLI_Triangle(xs, ys);
    }
    Write_OLI_Text_Height(0.25);
    Write_OLI_Command_8(6);
    for (const Stub& q : stubs) {
        if (!Has_OLI_Text(q.label)) continue;
        double t = (static_cast<double>(std::strlen(q.label)) + 0.5) * 0.09259259259259259 / g.x_scale;
        if (s < 0) t = -t;
        Write_OLI_Text_Rotated(q.x - t * sa, q.y + t * ca, q.label);
    }
    Restore_OLI_Graphic_State();
}
