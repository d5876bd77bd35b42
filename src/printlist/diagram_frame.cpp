// Diagram frame and curve figure.  Holds OliDiagramOpenFlag, the one state of this topic: set
// by every Begin_OLI_Diagram, read by End_OLI_Diagram and Write_OLI_Curve_Figure.
#include "printlist/diagram_frame.h"

#include <algorithm>
#include <cstring>

#include "base/base.h"
#include "printlist/figure_commands.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphic_polygons.h"
#include "printlist/graphic_texts.h"
#include "printlist/graphics_writer.h"

namespace {

int OliDiagramOpenFlag = 1;
const int kMaxTicks = 10000;  // per side of an axis: a tiny step must not run for ages

// Decimals of the tick labels: 2 below a step of 0.1, 1 below 1, else 0 (rounded differences).
int Tick_Decimals(double step) {
    if (Round_To_Decimals(step - 0.1, 2) < 0) return 2;
    if (Round_To_Decimals(step - 1, 1) < 0) return 1;
    return 0;
}

// Label format "%.<d>f" for the step.
void Tick_Format(double step, char* format, std::size_t size) {
    std::snprintf(format, size, "%%.%df", Tick_Decimals(step));
}

// The tick values: -t, -2t, ... while above the minimum, then t, 2t, ... while below the
// maximum; no tick at 0 and none at the range ends.
template <typename Tick>
void For_Each_Tick(double step, double minimum, double maximum, Tick tick) {
    for (int k = 1; k <= kMaxTicks && -k * step > minimum; ++k) tick(-k * step, true);
    for (int k = 1; k <= kMaxTicks && k * step < maximum; ++k) tick(k * step, false);
}

void Draw_Triangle(double ax, double ay, double bx, double by, double cx, double cy) {
    if (!OLI_Patterns_On()) return;
    double xs[3] = {ax, bx, cx}, ys[3] = {ay, by, cy};
    Fill_OLI_Triangle(xs, ys);
}

}  // namespace

OliDiagramFrame* Init_OLI_Diagram_Frame(OliDiagramFrame* r) {
    std::memset(r, 0, sizeof *r);
    r->width = r->height = 5.0;
    r->top_margin = r->right_margin = r->bottom_margin = r->left_margin = 0.5;
    r->x_max = r->y_max = 100.0;
    r->x_direction = 1;
    r->y_direction = 0;
    r->x_tick = r->y_tick = -1.0;
    return r;
}

int Begin_OLI_Diagram(FILE* stream, const OliDiagramFrame* r) {
    OliDiagramOpenFlag = 1;
    if (Round_To_Decimals(r->x_max - r->x_min, 3) <= 0) OliDiagramOpenFlag = 0;
    if (Round_To_Decimals(r->y_max - r->y_min, 3) <= 0) OliDiagramOpenFlag = 0;
    if (OliDiagramOpenFlag == 0) return 1;
    double xs = (r->width - (r->left_margin + r->right_margin)) / (r->x_max - r->x_min);
    double ys = (r->height - (r->top_margin + r->bottom_margin)) / (r->y_max - r->y_min);
    double x0, x1, y0, y1;
    if (r->x_direction == 1) {
        x0 = r->x_min - r->left_margin / xs;
        x1 = r->x_max + r->right_margin / xs;
    } else {
        x0 = r->x_max + r->left_margin / xs;
        x1 = r->x_min - r->right_margin / xs;
    }
    if (r->y_direction == 0) {
        y0 = r->y_min - r->bottom_margin / ys;
        y1 = r->y_max + r->top_margin / ys;
    } else {
        y0 = r->y_max + r->bottom_margin / ys;
        y1 = r->y_min - r->top_margin / ys;
    }
    Begin_OLI_Figure(stream, x0, y0, x1, y1, xs, ys, 0, nullptr);
    double dx = 0.1 / xs, dy = 0.1 / ys;  // 0.1 print units in value units
    Write_OLI_Text_Height(0.25);
    Write_OLI_Command_16(2.0);
    Set_OLI_Line_Type(0);

    // x axis with its head (in the pattern in force), title and ticks.
    Draw_OLI_Line(r->x_min, 0, r->x_max, 0);
    Draw_Triangle(r->x_max + 2 * dx, 0, r->x_max, -dy, r->x_max, dy);
    Write_OLI_Text_Rotated_Aligned(r->x_max + 3 * dx, 0, 4, r->x_direction == 3 ? 1 : 3, "%s", r->x_title);
    char format[16];
    if (r->x_tick > 0) {
        Tick_Format(r->x_tick, format, sizeof format);
        Write_OLI_Text_Height(0.2);
        bool upright = r->y_direction == 0;
        For_Each_Tick(r->x_tick, r->x_min, r->x_max, [&](double v, bool negative) {
            double y = upright ? -2 * dy : negative ? 1.5 * dy : -1.5 * dy;
            int vertical = upright ? (negative ? 2 : 0) : (negative ? 0 : 2);
            Write_OLI_Text_Rotated_Aligned(v, y, vertical, 4, format, v);
            Write_OLI_Pen(2);
            Set_OLI_Line_Type(0);
            Draw_OLI_Line(v, -dy, v, dy);
            if (r->grid) {
                Write_OLI_Pen(1);
                Set_OLI_Line_Type(2);
                Draw_OLI_Line(v, r->y_min, v, r->y_max);
            }
        });
    }

    // y axis with its head, title and ticks.
    Write_OLI_Pen(2);
    Write_OLI_Text_Height(0.25);
    Set_OLI_Line_Type(0);
    Draw_OLI_Line(0, r->y_min, 0, r->y_max);
    Draw_Triangle(0, r->y_max + 2 * dy, -dx, r->y_max, dx, r->y_max);
    Write_OLI_Text_Rotated_Aligned(0, r->y_max + 2.5 * dy, r->y_direction != 2 ? 2 : 0, 4, "%s", r->y_title);
    if (r->y_tick > 0) {
        Tick_Format(r->y_tick, format, sizeof format);
        Write_OLI_Text_Height(0.2);
        bool right = r->x_direction == 1;
        For_Each_Tick(r->y_tick, r->y_min, r->y_max, [&](double v, bool) {
            Write_OLI_Text_Rotated_Aligned(right ? -1.5 * dx : 1.5 * dx, v, 4, right ? 1 : 3, format, v);
            Write_OLI_Pen(2);
            Set_OLI_Line_Type(0);
            Draw_OLI_Line(-dx, v, dx, v);
            if (r->grid) {
                Write_OLI_Pen(1);
                Set_OLI_Line_Type(2);
                Draw_OLI_Line(r->x_min, v, r->x_max, v);
            }
        });
    }
    return 0;
}

void End_OLI_Diagram(void) {
    if (OliDiagramOpenFlag == 1) Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " -1\n");
}

void Write_OLI_Curve_Figure(FILE* stream, int count, const double* xs, const double* ys, int x_direction,
                            int y_direction, double width, double height) {
    if (OliDiagramOpenFlag == 0 || xs == nullptr || ys == nullptr || count < 1) return;
    // Ranges through the origin.
    double x_min = std::min(xs[Find_Max_Or_Min_Index(count, xs, 0)], 0.0);
    double x_max = std::max(xs[Find_Max_Or_Min_Index(count, xs, 1)], 0.0);
    double y_min = std::min(ys[Find_Max_Or_Min_Index(count, ys, 0)], 0.0);
    double y_max = std::max(ys[Find_Max_Or_Min_Index(count, ys, 1)], 0.0);
    if (!(x_max > x_min) || !(y_max > y_min)) return;
    OliGraphicState& g = Get_OLI_Graphic_State();
    g.stream = stream;
    g.x_scale = width / (x_max - x_min);
    g.y_scale = height / (y_max - y_min);
    g.max_scale = std::max(g.x_scale, g.y_scale);
    g.text_angle = 0;
    g.rotation = 0;
    g.orientation_sign = 1;
    g.stagger_toggle = 0;
    Write_OLI_Graphic_Command(stream, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n");
    Write_OLI_Graphic_Command(stream, "%d\n", -1);
    double left = x_min * g.x_scale - 1, right = x_max * g.x_scale + 1;
    double bottom = y_min * g.y_scale - 1, top = y_max * g.y_scale + 1;
    if (x_direction != 1) std::swap(left, right);
    if (y_direction != 0) std::swap(bottom, top);
    Write_OLI_Graphic_Command(stream, "%lf %lf %lf %lf\n", left, right, bottom, top);
    Draw_OLI_Line(x_min, 0, x_max, 0);
    Draw_OLI_Line(0, y_min, 0, y_max);
    for (int i = 0; i + 1 < count; ++i) Draw_OLI_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    Write_OLI_Graphic_Command(stream, " -1\n");
}

int Get_OLI_Diagram_Open_Flag(void) { return OliDiagramOpenFlag; }
void Reset_OLI_Diagram_State(void) { OliDiagramOpenFlag = 1; }
