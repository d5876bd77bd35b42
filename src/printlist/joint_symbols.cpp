// Joint symbols and the hatched band.  No state of their own; they read the window's y
// direction and the pattern switch, and change the plot file's settings only while one is open
// (the bracket restores them).
#include "printlist/joint_symbols.h"

#include <algorithm>
#include <cmath>

#include "base/base.h"
#include "printlist/figure_commands.h"
#include "printlist/graphic_arcs.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphic_polygons.h"
#include "printlist/graphics_writer.h"
#include "printlist/plot_file.h"

namespace {

const double kPi = 3.141592653589793;

bool Plot_Open(void) { return Get_Plot_File_State().stream != nullptr; }

// Pattern command, then with an open plot file line type 0, pen 1 and the filling.
void Fill_Settings(int pattern, int plot_filling) {
    Set_OLI_Hatch_Pattern(pattern);
    if (!Plot_Open()) return;
    Set_Plenko_Line_Type(0);
    Set_Plenko_Pen(1);
    Set_Plenko_Filling(plot_filling);
}

// Filled rectangle between xa and xb, ya and yb as one quadrangle.
void Fill_Box(double xa, double xb, double ya, double yb, int pattern, int plot_filling) {
    Fill_Settings(pattern, plot_filling);
    if (!OLI_Patterns_On()) return;
    double xs[4] = {xa, xb, xb, xa}, ys[4] = {ya, ya, yb, yb};
    Fill_OLI_Quadrangle(xs, ys);
}

// Filled hexagon of half width r and half height 2 q about (x, y), corners at y -+ q.
void Fill_Hexagon(double x, double y, double r, double q, int pattern, int plot_filling) {
    Fill_Settings(pattern, plot_filling);
    if (!OLI_Patterns_On()) return;
    double xs[6] = {x + r, x, x - r, x - r, x, x + r};
    double ys[6] = {y - q, y - 2 * q, y - q, y + q, y + 2 * q, y + q};
    Write_OLI_Filled_Polygon(6, xs, ys);
}

// Line weight, solid line, plot pen 3 and plot line type 0 of the line symbols.
void Line_Symbol_Settings(void) {
    Write_OLI_Line_Weight(0.035);
    Set_OLI_Line_Type(0);
    if (Plot_Open()) {
        Set_Plenko_Pen(3);
        Set_Plenko_Line_Type(0);
    }
}

void Banded_Bar(int kind, double s, double x, double y, bool flipped) {
    double sign = kind == 0 ? -1 : 1;  // kind 0 extends to the left of the point
    double e = x + sign * 4, g = e + sign * 0.5 * s, ya = y - 0.5 * s, yb = y + 0.5 * s;
    Fill_Box(x, e, ya - 4, yb + 4, 1, 4);
    Fill_Box(e, g, ya, ya + 0.25 * s, flipped ? 1 : 19, flipped ? 4 : 1);
    Fill_Box(e, g, ya + 0.25 * s, ya + 0.75 * s, 11, 3);
    Fill_Box(e, g, ya + 0.75 * s, yb, flipped ? 19 : 1, flipped ? 1 : 4);
    if (kind == 1) Fill_Box(g, g + 5, ya + 0.16 * s, yb - 0.16 * s, 20, 3);
    Write_OLI_Line_Weight(0.015);
    Set_OLI_Line_Type(3);
    if (Plot_Open()) Set_Plenko_Line_Type(2);
    if (kind == 0)
        Draw_OLI_Line(g - s, y, e + s, y);
    else
        Draw_OLI_Line(e - s, y, g + s, y);
}

void Hexagon(int kind, double s, double x, double y) {
    Fill_Hexagon(x, y, 0.433 * s, 0.25 * s, 43, 3);
    if (kind == 3) Fill_Hexagon(x, y, 0.216 * s, 0.125 * s, 1, 4);
    Write_OLI_Line_Weight(0.015);
    Set_OLI_Line_Type(0);
    Draw_OLI_Line(x - 0.8 * s, y, x + 0.8 * s, y);
    Draw_OLI_Line(x, y - 0.8 * s, x, y + 0.8 * s);
}

void Ticked_Line(int kind, double s, double x, double y, double length, double fy) {
    double h = 0.5 * s, xe = x + length + h, q = 0.25 * s;
    Line_Symbol_Settings();
    Draw_OLI_Line(x - h, y, xe, y);
    Draw_OLI_Line(x - h + q, y - q, x - h + q, y + q);
    Draw_OLI_Line(xe - q, y - q, xe - q, y + q);
    if (kind == 4) {  // the flag at the far end
        Draw_OLI_Line(xe - q, y + fy * q, xe, y + fy * 0.5 * s);
        Draw_OLI_Line(xe, y + fy * 0.5 * s, xe + 0.12 * s, y + fy * 0.38 * s);
    }
}

void Dot_Cross(int kind, double s, double x, double y, double fy) {
    double c = 0.6 * s;
    Line_Symbol_Settings();
    Draw_OLI_Line(x, y - c, x, y + c);
    Draw_OLI_Line(x - c, y, x + c, y);
    Fill_Settings(64, 0);
    if (OLI_Patterns_On()) Fill_OLI_Circle(x, y, 0.2 * s);
    if (kind == 6) {  // the flag
        double d = 0.426 * s;
        Draw_OLI_Line(x, y, x + d, y + fy * d);
        Draw_OLI_Line(x + d, y + fy * d, x + d + 0.12 * s, y + fy * (d - 0.18 * s));
    }
}

// The stretch [t0, t1] of the line through (px, py) along (vx, vy) that lies inside the convex
// quadrangle (qx, qy), either way round; false when the line misses it, only touches it, or the
// quadrangle has no area.
bool Clip_To_Quadrangle(const double* qx, const double* qy, double px, double py, double vx, double vy, double* t0,
                        double* t1) {
    double twice_area = 0;
    for (int i = 0; i < 4; ++i) twice_area += qx[i] * qy[(i + 1) % 4] - qx[(i + 1) % 4] * qy[i];
    double extent = std::fabs(qx[2] - qx[0]) + std::fabs(qy[2] - qy[0]) + std::fabs(qx[3] - qx[1]) +
                    std::fabs(qy[3] - qy[1]);
    if (std::fabs(twice_area) <= 1e-12 * extent * extent) return false;
    double turn = twice_area > 0 ? 1 : -1;  // the inner side of each edge is its left for a counter-clockwise run
    double lo = -HUGE_VAL, hi = HUGE_VAL;
    for (int i = 0; i < 4; ++i) {
        double ex = qx[(i + 1) % 4] - qx[i], ey = qy[(i + 1) % 4] - qy[i];
        double nx = -ey * turn, ny = ex * turn;  // towards the inside
        double at = nx * (px - qx[i]) + ny * (py - qy[i]), rate = nx * vx + ny * vy;
        if (rate == 0) {
            if (at < 0) return false;
        } else if (rate > 0) {
            lo = std::max(lo, -at / rate);
        } else {
            hi = std::min(hi, -at / rate);
        }
    }
    if (!(hi - lo > 1e-9)) return false;
    *t0 = lo;
    *t1 = hi;
    return true;
}

}  // namespace

void Draw_OLI_Joint_Symbol(int /*unused*/, int kind, double s, double x, double y, double length) {
    bool flipped = Get_OLI_Graphic_State().plot_flip == 2;  // y points down: flags turn round
    double fy = flipped ? -1 : 1;
    Save_OLI_Graphic_State();
    Write_OLI_Line_Weight(0.02);
    switch (kind) {
        case 0:
        case 1: Banded_Bar(kind, s, x, y, flipped); break;
        case 2:
        case 3: Hexagon(kind, s, x, y); break;
        case 4:
        case 5: Ticked_Line(kind, s, x, y, length, fy); break;
        case 6:
        case 7: Dot_Cross(kind, s, x, y, fy); break;
        default: break;
    }
    Restore_OLI_Graphic_State();
}

void Draw_OLI_Hatched_Band(double x0, double y0, double x1, double y1, double w, int side) {
    double a = Calc_Line_Direction_Angle(x0, y0, x1, y1), sa = std::sin(a), ca = std::cos(a), k = 1.41 * w;
    double ox = 0, oy = 0, vx = 0, vy = 0;
    switch (side) {
        case 0: ox = -w * sa; oy = -w * ca; vx = k * std::sin(a - kPi / 4); vy = -k * std::cos(a - kPi / 4); break;
        case 1: ox = w * sa; oy = w * ca; vx = k * std::sin(a - kPi / 4); vy = k * std::cos(a - kPi / 4); break;
        case 2: ox = w * sa; oy = -w * ca; vx = k * std::sin(a + kPi / 4); vy = k * std::cos(a + kPi / 4); break;
        case 3: ox = -w * sa; oy = w * ca; vx = k * std::sin(a - kPi / 4); vy = k * std::cos(a - kPi / 4); break;
        default: break;
    }
    Save_OLI_Graphic_State();
    Write_OLI_Line_Weight(0);
    Write_OLI_Dash_Line_Type(2, "0.01 0.55");
    Set_OLI_Hatch_Pattern(45);
    if (Plot_Open()) {
        Set_Plenko_Line_Type(0);
        Set_Plenko_Pen(0);
        // The band in plot coordinates: the line's ends and the far edge's.
        double xs[4] = {x0, x1, x1 + ox, x0 + ox}, ys[4] = {y0, y1, y1 + oy, y0 + oy};
        for (int i = 0; i < 4; ++i) {
            Turn_OLI_Point(&xs[i], &ys[i]);
            ys[i] = Plot_OLI_Y(ys[i]);
        }
        double lo_x = *std::min_element(xs, xs + 4), hi_x = *std::max_element(xs, xs + 4);
        double lo_y = *std::min_element(ys, ys + 4), hi_y = *std::max_element(ys, ys + 4);
        // Hatch lines along the hatch vector through points stepping from the extent's lower
        // corner by the offset's components, each cut to the band: a stroke of the vector's own
        // length would leave the band on one side of it (below it on side 0, to the left of a
        // horizontal line's start on side 1).  A zero step (no offset) writes none.
        double step_x = std::fabs(oy), step_y = std::fabs(ox);
        if (step_x > 0 || step_y > 0) {
            for (int i = 0; i < 100000; ++i) {
                double px = lo_x + i * step_x, py = lo_y + i * step_y, t0, t1;
                if (px > hi_x || py > hi_y) break;
                if (Clip_To_Quadrangle(xs, ys, px, py, vx, vy, &t0, &t1))
                    Write_Plenko_Line_Record(px + t0 * vx, py + t0 * vy, px + t1 * vx, py + t1 * vy);
            }
        }
    }
    if (OLI_Patterns_On()) {
        double xs[4] = {x0, x1, x1 + ox, x0 + ox}, ys[4] = {y0, y1, y1 + oy, y0 + oy};
        // The print list carries the hatching; the plot file has its lines already.
        int filling = Get_Plot_File_State().filling;
        Set_Plenko_Filling(-1);
        Fill_OLI_Quadrangle(xs, ys);
        Set_Plenko_Filling(filling);
    }
    Restore_OLI_Graphic_State();
}
