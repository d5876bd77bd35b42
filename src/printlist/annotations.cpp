// Distance arrows, reinforcement labels, bold texts and leader labels.  No state of their own
// beyond the two fixed reinforcement tables.
#include "printlist/annotations.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/base.h"
#include "platform/platform.h"
#include "printlist/figure_commands.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphic_polygons.h"
#include "printlist/graphic_texts.h"
#include "printlist/graphics_writer.h"
#include "printlist/plot_file.h"

namespace {

const double kPi = 3.141592653589793;

const int kDiameters[OLI_REBAR_DIAMETERS] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28};
const char kGrades[OLI_REBAR_GRADES][14] = {"BSt 220/340", "BSt 420S", "BSt 500S"};

// The formatted text cut to 254 characters, trailing blanks removed; its length.
double Format_Trimmed(char* text, std::size_t size, const char* format, va_list args) {
    std::vsnprintf(text, size, format == nullptr ? "" : format, args);
    std::size_t k = std::strlen(text);
    while (k > 0 && text[k - 1] == ' ') text[--k] = '\0';
    return static_cast<double>(k);
}

// The bracket of a leader label with pen 1 and a solid line.
void Begin_Leader(void) {
    Save_OLI_Graphic_State();
    Write_OLI_Pen(1);
    Set_OLI_Line_Type(0);
}

// A pair of model coordinates; Model_Of makes it from a print-unit offset (px, py): x by
// x_scale, y by y_scale.
struct ModelVector {
    double x, y;
};
ModelVector Model_Of(double px, double py) {
    const OliGraphicState& g = Get_OLI_Graphic_State();
    return {px / g.x_scale, py / g.y_scale};
}

// Leader to the nearer end of the underline from the knee to e, then the underline; true when
// the leader ends at e.
bool Draw_Leader(double x0, double y0, double x1, double y1, double ex) {
    double to_knee = (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
    double to_end = (ex - x0) * (ex - x0) + (y1 - y0) * (y1 - y0);
    bool at_end = to_end < to_knee;
    Draw_OLI_Line(x0, y0, at_end ? ex : x1, y1);
    Draw_OLI_Line(x1, y1, ex, y1);
    return at_end;
}

// The leader label of the formatted text of k characters.
void Draw_Leader_Label(double x0, double y0, double x1, double y1, double h, const char* text, double k) {
    const OliGraphicState& g = Get_OLI_Graphic_State();
    Begin_Leader();
    if (Get_Plot_File_State().stream != nullptr) {
        Set_Plenko_Line_Type(0);
        Set_Plenko_Pen(0);
        Set_Plenko_Filling(5);
        Set_Plenko_Font(4);
    }
    double ex = x1 + (h + k * h) / g.y_scale;
    bool at_end = Draw_Leader(x0, y0, x1, y1, ex);
    double ty = g.y_down ? y1 - 0.2 * h / g.y_scale : y1 + 0.2 * h / g.y_scale;
    if (at_end)
        Write_OLI_Text_Rotated_Aligned(ex - 0.6 * h / g.y_scale, ty, 2, 1, "%s", text);
    else
        Write_OLI_Text_Rotated_Aligned(x1 + 0.6 * h / g.y_scale, ty, 2, 3, "%s", text);
    Restore_OLI_Graphic_State();
}

// The marked leader label of the formatted text of k characters.
void Draw_Marked_Leader_Label(double x0, double y0, double x1, double y1, int no_marker, double h, const char* text,
                              double k) {
    const OliGraphicState& g = Get_OLI_Graphic_State();
    Begin_Leader();
    Write_OLI_Text_Height(h);
    Draw_Leader(x0, y0, x1, y1, x1 + 0.82 * h * (k + 2) / g.y_scale);
    double hs = g.y_down ? -h : h, ty = y1 + 0.2 * hs / g.y_scale;
    Write_OLI_Text_Rotated_Aligned(x1 + 0.1 * h / g.y_scale, ty, 2, 3, "%s", text);
    Set_OLI_Hatch_Pattern(1);
    if (no_marker == 0) {
        double xs[3] = {x1 + 0.96 * k * h / g.y_scale, 0, 0}, ys[3] = {ty, ty, ty + hs / g.y_scale};
        xs[1] = xs[0] + h / g.y_scale;
        xs[2] = xs[0];
        if (Get_Plot_File_State().stream != nullptr) Set_Plenko_Filling(0);
        if (OLI_Patterns_On()) Fill_OLI_Triangle(xs, ys);
        Write_OLI_Pen(2);
        Draw_OLI_Line(xs[0], ys[0], xs[1], ys[1]);
        Draw_OLI_Line(xs[1], ys[1], xs[2], ys[2]);
        Draw_OLI_Line(xs[0], ys[0], xs[2], ys[2]);
    }
    Restore_OLI_Graphic_State();
}

}  // namespace

int Get_OLI_Rebar_Diameter(int index) { return index >= 0 && index < OLI_REBAR_DIAMETERS ? kDiameters[index] : 0; }

const char* Get_OLI_Rebar_Grade(int index) {
    return index >= 0 && index < OLI_REBAR_GRADES ? kGrades[index] : nullptr;
}

void Draw_OLI_Distance_Arrow(double x0, double y0, double x1, double y1, const char* first_text,
                             const char* second_text) {
    const OliGraphicState& g = Get_OLI_Graphic_State();
    const char* first = OLI_Text_Or_Empty(first_text);
    const char* second = OLI_Text_Or_Empty(second_text);
    Save_OLI_Graphic_State();
    Write_OLI_Line_Weight(0.017);
    double a = Calc_Line_Direction_Angle(x0, y0, x1, y1), c = std::cos(a), s = std::sin(a);
    double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    // Without a first text the second stands on the line, which is broken around it.
    double gap = first[0] != '\0' ? 0 : static_cast<double>(std::strlen(second)) * 0.0625 / g.max_scale;
    Draw_OLI_Line(x0, y0, mx - gap * c, my - gap * s);
    Draw_OLI_Line(mx + gap * c, my + gap * s, x1, y1);
    double r = 0.35 / g.max_scale;
    for (double side : {0.1 * kPi, -0.1 * kPi}) {
        Draw_OLI_Line(x0 + r * std::cos(a + side), y0 + r * std::sin(a + side), x0, y0);
        Draw_OLI_Line(x1 - r * std::cos(a + side), y1 - r * std::sin(a + side), x1, y1);
    }
    Set_OLI_Text_Angle(a);
    Write_OLI_Text_Height(0.25);
    double off = 0.2 / g.y_scale;
    Write_OLI_Text_Rotated(mx - off * s, my + off * c, first);
    if (first[0] == '\0')
        Write_OLI_Text_Rotated(mx, my, second);
    else
        Write_OLI_Text_Rotated(mx + off * s, my - off * c, second);
    Restore_OLI_Graphic_State();
}

void Draw_OLI_Rebar_Label(double x0, double y0, double x1, double y1, double s, int grade, int diameter_index,
                          double spacing, double area, double cover, double second_value, int position) {
    if ((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0) < 24.999999999999996) return;
    // The tables end at their last entry: an index beyond them has no diameter or grade.
    int index = static_cast<int>(diameter_index + 0.0001);
    const char* grade_text = Get_OLI_Rebar_Grade(grade);
    if (Get_OLI_Rebar_Diameter(index) == 0 || grade_text == nullptr) return;
    const OliGraphicState& g = Get_OLI_Graphic_State();
    Save_OLI_Graphic_State();
    Write_OLI_Pen(1);
    Set_OLI_Line_Type(0);
    double a = Calc_Line_Direction_Angle(x0, y0, x1, y1), c = std::cos(a), n = std::sin(a);
    ModelVector along = Model_Of(s * c, s * n);
    Draw_OLI_Line(x0 - along.x, y0 - along.y, x1 + along.x, y1 + along.y);
    ModelVector up = Model_Of(6 * s * -n, 6 * s * c), down = Model_Of(4.4 * s * -n, 4.4 * s * c);
    double tc = std::cos(a + kPi / 4), ts = std::sin(a + kPi / 4);
    ModelVector tick = Model_Of(1.5 * 0.5656854249492381 * s * tc, 1.5 * 0.5656854249492381 * s * ts);
    const ModelVector ends[2] = {{x0, y0}, {x1, y1}};
    for (const ModelVector& e : ends) {
        Draw_OLI_Line(e.x + up.x, e.y + up.y, e.x - down.x, e.y - down.y);
        Draw_OLI_Line(e.x - tick.x, e.y - tick.y, e.x + tick.x, e.y + tick.y);
    }
    Set_OLI_Text_Angle(a);
    Write_OLI_Text_Height(2.1 * s);
    Write_OLI_Command_8(6);
    double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    // Text points on the normal through the middle; their distances use y_scale both ways.
    auto at = [&](double d, double* x, double* y) {
        *x = mx + d * s * -n / g.y_scale;
        *y = my + d * s * c / g.y_scale;
    };
    double tx, ty;
    char text[64];
    at(1.6, &tx, &ty);
    std::snprintf(text, sizeof text, "%5.2f cm²"_cp, area);
    Write_OLI_Text_Rotated(tx, ty, text);
    at(4.8, &tx, &ty);
    Write_OLI_Graphic_Command(g.stream, " 27 %.1f %.1f %%FONT%%\\%s\n", tx * g.x_scale - 8.48 * s,
                              ty * g.y_scale + 1.3 * s, "DURCHM.OCM");
    std::snprintf(text, sizeof text, "   %d/%4.1f", Get_OLI_Rebar_Diameter(index), spacing);
    Write_OLI_Text_Rotated(tx, ty, text);
    Write_OLI_Text_Height(1.8 * s);
    at(-1.6, &tx, &ty);
    std::snprintf(text, sizeof text, "C=%.0fcm V=%.0f", cover * 100, second_value);
    Write_OLI_Text_Rotated(tx, ty, text);
    at(-4.0, &tx, &ty);
    if (position >= 1)
        std::snprintf(text, sizeof text, "%s Nr. %i", grade_text, position);
    else
        std::snprintf(text, sizeof text, "%s", grade_text);
    Write_OLI_Text_Rotated(tx, ty, text);
    Restore_OLI_Graphic_State();
}

void Write_OLI_Text_Bold(double x, double y, const char* text) {
    const OliGraphicState& g = Get_OLI_Graphic_State();
    Write_Plenko_Group_Open();
    double dx = 0.01 / g.x_scale, dy = 0.01 / g.y_scale;
    Write_OLI_Text(x, y, text);
    Write_OLI_Text(x + dx, y, text);
    Write_OLI_Text(x, y + dy, text);
    Write_OLI_Text(x + dx, y + dy, text);
    Write_Plenko_Group_Close();
}

void Write_OLI_Leader_Label(double x0, double y0, double x1, double y1, double h, const char* format, ...) {
    char text[255];
    va_list args;
    va_start(args, format);
    double k = Format_Trimmed(text, sizeof text, format, args);
    va_end(args);
    Draw_Leader_Label(x0, y0, x1, y1, h, text, k);
}

void Write_OLI_Leader_Label_Marked(double x0, double y0, double x1, double y1, int no_marker, double h,
                                   const char* format, ...) {
    char text[255];
    va_list args;
    va_start(args, format);
    double k = Format_Trimmed(text, sizeof text, format, args);
    va_end(args);
    Draw_Marked_Leader_Label(x0, y0, x1, y1, no_marker, h, text, k);
}
