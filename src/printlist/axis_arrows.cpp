// Axis crosses and arrows of the graphics writer.  No state of their own: every figure saves
// the graphic state first and restores it last; the axis cross reads the axis-cross switch, the
// load arrows the plot mirroring, the filled heads the pattern switch.
#include "printlist/axis_arrows.h"

#include <cmath>
#include <cstring>

#include "base/base.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/graphic_arcs.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphic_polygons.h"
#include "printlist/graphic_texts.h"
#include "printlist/graphics_writer.h"

namespace {

const double kPi = 3.141592653589793;
const double kTwoPi = 6.283185307179586;
const double kDegrees = 57.29577951308232;

void Write_Pen(int pen) { Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 4 %d\n", pen); }
void Write_Command_7(int n) { Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 7 %d\n", n); }
void Write_Command_8(int n) { Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 8 %d\n", n); }
void Write_Text_Height(double h) { Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 13 %lf\n", h); }
bool Patterns_On(void) { return Get_OLI_Graphic_State().patterns_on != 0; }

// The six points of an arrow frame mapped by origin and angle.
struct ArrowFrame {
    double x[6], y[6];
};

// P0 tip, P1 and P2 head corners, P3 tail, P4 middle of the head's base, P5 text point.
ArrowFrame Build_Arrow_Frame(double x, double y, double angle, double length, double head_length, double head_width) {
    ArrowFrame f = {{0.0, -head_length, -head_length, -length, -head_length, -length - head_width},
                    {0.0, -head_width / 2.0, head_width / 2.0, 0.0, 0.0, 0.0}};
    Transform_Points_To_Global(f.x, f.y, 6, 0.0, 0.0, angle, 1.0);
    Transform_Points_To_Global(f.x, f.y, 6, x, y, 0.0, 1.0);
    return f;
}

void Draw_Head(ArrowFrame& f, int kind) {
    switch (kind) {
        case 0:
            Draw_OLI_Line(f.x[0], f.y[0], f.x[3], f.y[3]);
            Draw_OLI_Line(f.x[0], f.y[0], f.x[1], f.y[1]);
            Draw_OLI_Line(f.x[0], f.y[0], f.x[2], f.y[2]);
            break;
        case 1:
            Draw_OLI_Line(f.x[4], f.y[4], f.x[3], f.y[3]);
            Draw_OLI_Polyline(3, f.x, f.y);
            break;
        case 2:
            Set_OLI_Hatch_Pattern(55);
            Draw_OLI_Line(f.x[4], f.y[4], f.x[3], f.y[3]);
            if (Patterns_On()) Fill_OLI_Triangle(f.x, f.y);
            break;
        default: break;
    }
}

// A label split at its first mark-up byte into the main text and an optional subscript.
struct AxisLabel {
    char* copy;
    const char* main;
    const char* subscript;  // null when none
    double width;           // characters: main plus 0.8 of the subscript
};

AxisLabel Split_Label(const char* label) {
    AxisLabel l{Strdup_Counted(label == nullptr ? "" : label), nullptr, nullptr, 0.0};
    l.main = l.copy;
    char* mark = std::strchr(l.copy, '\xCE');
    if (mark != nullptr) {
        *mark = '\0';
        const char* rest = mark + 1;
        if (std::strlen(rest) >= 3 && rest[0] == '\\') l.subscript = rest + 1;
    }
    l.width = MT_String_Length(l.main);
    if (l.subscript != nullptr) l.width += 0.8 * MT_String_Length(l.subscript);
    return l;
}

// One arrow of the axis cross from its six local points, with its label.
void Draw_Axis(double x, double y, double angle, double* px, double* py, double length, double offset,
               const AxisLabel& label) {
    Transform_Points_To_Global(px, py, 6, x, y, angle, 1.0);
    Draw_OLI_Line(px[0], py[0], px[1], py[1]);
    if (Patterns_On()) Fill_OLI_Triangle(px + 2, py + 2);
    double dx = px[2] - px[0], dy = py[2] - py[0];
    if (Round_To_Decimals(std::fabs(dx), 2) != 0.0) dx /= length;
    if (Round_To_Decimals(std::fabs(dy), 2) != 0.0) dy /= length;
    Write_Command_7(0);
    double tx = px[5] + 0.5 * offset * label.width * dx + offset * dy;
    double ty = py[5] + offset * dx + offset * dy;
    if (label.subscript != nullptr) {
        Write_OLI_Text_Aligned(tx - 0.25 * offset, ty, 4, 1, "%s", label.main);
        Write_Command_7(3);
        Write_OLI_Text_Aligned(tx, ty - 0.25 * offset, 4, 3, "%s", label.subscript);
    } else {
        Write_OLI_Text_Aligned(tx, ty, 4, 4, "%s", label.main);
    }
}

bool Has_Text(const char* text) { return text != nullptr && text[0] != '\0'; }

// A load arrow with its tip at (x, y) and its shaft along y (vertical) or along x: the filled
// head, the shaft up to the given length and the text beyond its end.
void Draw_Load_Arrow(double x, double y, double length, bool vertical, const char* text) {
    Save_OLI_Graphic_State();
    if (Get_OLI_Graphic_State().plot_flip == 2) length = -length;
    Write_Pen(2);
    Set_OLI_Line_Type(0);
    Set_OLI_Hatch_Pattern(55);
    double h = 0.15 * length, half = h / 2.0;
    if (vertical)
        Draw_OLI_Line(x, y + h, x, y + length);
    else
        Draw_OLI_Line(x + h, y, x + length, y);
    if (Patterns_On()) {
        double xs[3] = {x, vertical ? x + half : x + h, vertical ? x - half : x + h};
        double ys[3] = {y, vertical ? y + h : y + half, vertical ? y + h : y - half};
        Fill_OLI_Triangle(xs, ys);
    }
    if (Has_Text(text)) {
        Write_Text_Height(0.22);
        Write_Command_8(6);
        if (vertical)
            Write_OLI_Text_Rotated_Aligned(x, y + length + 1.5 * h, 4, 4, "%s", text);
        else
            Write_OLI_Text_Rotated_Aligned(x + length + 1.5 * h, y, 2, 4, "%s", text);
    }
    Restore_OLI_Graphic_State();
}

}  // namespace

void Draw_OLI_Axis_Cross(double x, double y, const char* first_label, const char* second_label, double length,
                         double angle) {
    const OliGraphicState& g = Get_OLI_Graphic_State();
    if (!g.axis_crosses_on) return;
    AxisLabel first = Split_Label(first_label), second = Split_Label(second_label);
    Save_OLI_Graphic_State();
    Write_Pen(4);
    Set_OLI_Line_Type(0);
    Set_OLI_Hatch_Pattern(55);
    double a = 0.18 / g.max_scale, L = length / g.max_scale, l = 0.2 * L, m = 0.1 * L;
    double x1[6] = {0.0, L - m, L, L - l, L - l, L}, y1[6] = {0.0, 0.0, 0.0, m, -m, 0.0};
    Draw_Axis(x, y, angle, x1, y1, L, a, first);
    double x2[6] = {0.0, 0.0, 0.0, -m, m, 0.0}, y2[6] = {0.0, L - m, L, L - l, L - l, L};
    Draw_Axis(x, y, angle, x2, y2, L, a, second);
    Restore_OLI_Graphic_State();
    Free_And_Null(&first.copy);
    Free_And_Null(&second.copy);
}

void Draw_OLI_Axis_Arrow(double x, double y, double size, double angle, const char* text) {
    const OliGraphicState& g = Get_OLI_Graphic_State();
    Save_OLI_Graphic_State();
    Write_Pen(4);
    Set_OLI_Line_Type(0);
    Set_OLI_Hatch_Pattern(55);
    Write_Text_Height(0.25 * size);
    Write_Command_8(6);
    double hl = 0.2 * size / g.x_scale, hw = 0.2 * size / g.y_scale;
    double L;
    if (angle == 0.0 || angle == kPi) L = size / g.x_scale;
    else if (Round_To_Decimals(std::fabs(angle - kPi / 2.0), 4) == 0.0 ||
             Round_To_Decimals(std::fabs(angle - 3.0 * kPi / 2.0), 4) == 0.0)
        L = size / g.y_scale;
    else L = size / g.max_scale;
    double px[6] = {0.0, L - hl / 2.0, L, L - hl, L - hl, L + hl};
    double py[6] = {0.0, 0.0, 0.0, hw / 2.0, -hw / 2.0, 0.0};
    Transform_Points_To_Global(px, py, 6, x, y, angle, 1.0);
    Draw_OLI_Line(px[0], py[0], px[1], py[1]);
    if (Patterns_On()) Fill_OLI_Triangle(px + 2, py + 2);
    Write_OLI_Text_Rotated(px[5], py[5], text);
    double bx[2] = {-hl / 2.0, hl / 2.0}, by[2] = {0.0, 0.0};
    Transform_Points_To_Global(bx, by, 2, x, y, angle + kPi / 2.0, 1.0);
    Draw_OLI_Line(bx[0], by[0], bx[1], by[1]);
    Restore_OLI_Graphic_State();
}

void Draw_OLI_Arrow(double x, double y, double angle, double length, double head_length, double head_width, int kind) {
    Save_OLI_Graphic_State();
    ArrowFrame f = Build_Arrow_Frame(x, y, angle, length, head_length, head_width);
    Draw_Head(f, kind);
    Restore_OLI_Graphic_State();
}

void Draw_OLI_Arrow_With_Text(double x, double y, double angle, double length, double head_length,
                              double head_width, int kind, double text_height, const char* text) {
    Save_OLI_Graphic_State();
    while (angle < 0.0) angle += kTwoPi;
    ArrowFrame f = Build_Arrow_Frame(x, y, angle, length, head_length, head_width);
    Draw_Head(f, kind);
    if (Has_Text(text)) {
        Write_Text_Height(text_height);
        Write_Command_8(6);
        Set_OLI_Text_Angle(0.0);
        int vertical = 4, horizontal = 1;
        if (angle >= kPi / 4.0 && angle < 3.0 * kPi / 4.0) vertical = 2, horizontal = 4;
        else if (angle >= 3.0 * kPi / 4.0 && angle < 5.0 * kPi / 4.0) vertical = 4, horizontal = 3;
        else if (angle >= 5.0 * kPi / 4.0 && angle < 7.0 * kPi / 4.0) vertical = 0, horizontal = 4;
        Write_OLI_Text_Rotated_Aligned(f.x[5], f.y[5], vertical, horizontal, "%s", text);
    }
    Restore_OLI_Graphic_State();
}

void Draw_OLI_Arrow_Between(double tip_x, double tip_y, double tail_x, double tail_y, double head_length,
                            double head_width, int kind) {
    double angle = std::atan2(tail_y - tip_y, tail_x - tip_x) + kPi;
    double length = std::hypot(tail_x - tip_x, tail_y - tip_y);
    Draw_OLI_Arrow(tip_x, tip_y, angle, length, head_length, head_width, kind);
}

void Draw_OLI_Arc_Arrow(double x, double y, double radius, double start_angle, double end_angle, double head_length,
                        double head_width, int kind, double text_height, const char* text) {
    Save_OLI_Graphic_State();
    Draw_OLI_Arc(x, y, 2.0 * std::fabs(radius), start_angle * kDegrees, (end_angle - start_angle) * kDegrees);
    if (Has_Text(text)) {
        double e = end_angle;
        Draw_OLI_Arrow_With_Text(x + radius * std::cos(e) + head_length * std::cos(e + kPi / 2.0),
                                 y + radius * std::sin(e) + head_length * std::sin(e + kPi / 2.0), e + kPi / 2.0,
                                 head_length, head_length, head_width, kind, text_height, text);
    }
    Restore_OLI_Graphic_State();
}

void Draw_OLI_Vertical_Load_Arrow(double x, double y, double length, const char* text) {
    Draw_Load_Arrow(x, y, length, true, text);
}

void Draw_OLI_Horizontal_Load_Arrow(double x, double y, double length, const char* text) {
    Draw_Load_Arrow(x, y, length, false, text);
}
