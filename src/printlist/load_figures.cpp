// Load bands and member loads.  No state of their own; the bands read the figure's scale and
// its y direction.
#include "printlist/load_figures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "printlist/axis_arrows.h"
#include "printlist/figure_commands.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphic_texts.h"
#include "printlist/graphics_writer.h"

namespace {

const double kPi = 3.141592653589793;

// Intervals of a band: k per print unit of its x extent, at least 2 (a band drawn from right to
// left therefore always gets 2).
int Band_Intervals(double x0, double x1, double k) {
    double n = std::trunc(k * Get_OLI_Graphic_State().max_scale * (x1 - x0) + 0.0001);
    return n > 2 ? static_cast<int>(std::min(n, 1e6)) : 2;
}

// Settings of a band: pen 2, solid line, pattern 55, the text height and command 8 with 6.
void Begin_Band(double h) {
    Save_OLI_Graphic_State();
    Write_OLI_Pen(2);
    Set_OLI_Line_Type(0);
    Set_OLI_Hatch_Pattern(55);
    Write_OLI_Text_Height(h);
    Write_OLI_Command_8(6);
}

// The label centred on (x, y) on a blank box of 0.75 h per character and 1.3 h.
void Band_Label(double x, double y, double h, const char* text) {
    if (!Has_OLI_Text(text)) return;
    double scale = Get_OLI_Graphic_State().max_scale;
    Set_OLI_Hatch_Pattern(0);
    Fill_OLI_Centred_Rectangle(x, y, 0.75 * static_cast<double>(std::strlen(text)) * h / scale, 1.3 * h / scale);
    Set_OLI_Text_Angle(0);
    Write_OLI_Text_Rotated(x, y, text);
}

// A member with its stations every len / n from P1: direction, length and interval count.
struct Member {
    double x1, y1, c, s, len;
    int n;
    double Station_X(int i) const { return x1 + i * len / n * c; }
    double Station_Y(int i) const { return y1 + i * len / n * s; }
};

Member Member_Of(double x1, double y1, double x2, double y2, double per_unit) {
    double len = std::hypot(x2 - x1, y2 - y1), a = std::atan2(y2 - y1, x2 - x1);
    double n = std::trunc(per_unit * len);
    return {x1, y1, std::cos(a), std::sin(a), len, n > 1 ? static_cast<int>(std::min(n, 1e6)) : 1};
}

double Intensity(double q1, double q2, int i, int n) { return q1 - i * (q1 - q2) / n; }

// Arrows onto the member from the offset (ox, oy) per unit of intensity, and the line through
// their tails; head width given, head length 0.35 |q|.
void Transverse_Load(double x1, double y1, double x2, double y2, double q1, double q2, double ox, double oy,
                     double head_width_factor) {
    Member m = Member_Of(x1, y1, x2, y2, 0.005);
    Draw_OLI_Line(x1, y1, x2, y2);
    Draw_OLI_Line(x1 + q1 * ox, y1 + q1 * oy, x2 + q2 * ox, y2 + q2 * oy);
    double head_width = std::fabs(head_width_factor * m.len / m.n);
    for (int i = 0; i <= m.n; ++i) {
        double q = Intensity(q1, q2, i, m.n), sx = m.Station_X(i), sy = m.Station_Y(i);
        Draw_OLI_Arrow_Line(sx, sy, sx + q * ox, sy + q * oy, std::fabs(0.35 * q), head_width);
    }
}

}  // namespace

void Draw_OLI_Uniform_Load(double x0, double y0, double x1, double y1, double L, double h, const char* text) {
    if (std::fabs(x1 - x0) < 0.00001) return;
    int n = Band_Intervals(x0, x1, 5);
    Begin_Band(h);
    for (int i = 0; i <= n; ++i)
        Draw_OLI_Arrow(x0 + i * (x1 - x0) / n, y0 + i * (y1 - y0) / n, 3 * kPi / 2, L, 0.15 * L, 0.15 * L, 2);
    Draw_OLI_Line(x0, y0, x1, y1);
    Draw_OLI_Line(x0, y0 + L, x1, y1 + L);
    Band_Label((x0 + x1) / 2, (y0 + y1 + L) / 2, h, text);
    Restore_OLI_Graphic_State();
}

void Draw_OLI_Linear_Load(double x0, double y0, double x1, double y1, double L0, double L1, double h,
                          const char* text) {
    if (std::fabs(x1 - x0) < 0.00001) return;
    int n = Band_Intervals(x0, x1, 0.5);
    if (Get_OLI_Graphic_State().plot_flip == 2) {  // y points down: the band stays above on paper
        L0 = -L0;
        L1 = -L1;
    }
    Begin_Band(h);
    for (int i = 0; i <= n; ++i) {
        double L = L0 + i * (L1 - L0) / n;
        Draw_OLI_Arrow(x0 + i * (x1 - x0) / n, y0 + i * (y1 - y0) / n, -kPi / 2, L, 0.15 * L, 0.15 * L, 2);
    }
    Draw_OLI_Line(x0, y0, x1, y1);
    Draw_OLI_Line(x0, y0 + L0, x1, y1 + L1);
    // The label stands in the middle of the band at its middle station, half of the mean arrow
    // length above the base: between the base and the top line for rising and falling bands.
    Band_Label((x0 + x1) / 2, (y0 + y1 + (L0 + L1) / 2) / 2, h, text);
    Restore_OLI_Graphic_State();
}

void Draw_OLI_Member_Load_Axial(double x1, double y1, double x2, double y2, double q1, double q2) {
    Member m = Member_Of(x1, y1, x2, y2, 0.0033333333333333335);
    Draw_OLI_Line(x1, y1, x2, y2);
    double head_length = std::fabs(0.35 * m.len / m.n), head_width = std::fabs(0.22 * m.len / m.n);
    for (int i = 0; i <= m.n; ++i) {
        double q = Intensity(q1, q2, i, m.n);
        if (std::fabs(q) <= 0.000001 && q2 == 0) break;
        // The last arrow (i = n) reaches one interval beyond P2.
        double ax = m.Station_X(i), ay = m.Station_Y(i), bx = m.Station_X(i + 1), by = m.Station_Y(i + 1);
        if (q > 0)
            Draw_OLI_Arrow_Line(bx, by, ax, ay, head_length, head_width);
        else
            Draw_OLI_Arrow_Line(ax, ay, bx, by, head_length, head_width);
    }
}

void Draw_OLI_Member_Load_Horizontal(double x1, double y1, double x2, double y2, double q1, double q2) {
    Transverse_Load(x1, y1, x2, y2, q1, q2, -1, 0, 0.2);
}

void Draw_OLI_Member_Load_Vertical(double x1, double y1, double x2, double y2, double q1, double q2) {
    Transverse_Load(x1, y1, x2, y2, q1, q2, 0, 1, 0.2);
}

void Draw_OLI_Member_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2) {
    double a = std::atan2(y2 - y1, x2 - x1);
    Transverse_Load(x1, y1, x2, y2, q1, q2, -std::sin(a), std::cos(a), 0.22);
}
