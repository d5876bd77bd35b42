// Value distribution diagrams.  No state of their own: the values are read, never written; the
// drawing works on its own points.
#include "printlist/value_distribution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "printlist/figure_commands.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphic_polygons.h"
#include "printlist/graphic_texts.h"
#include "printlist/graphics_writer.h"

namespace {

const double kPi = 3.141592653589793;
const double kTiny = 0.00001;
const int kMaxTicks = 10000;  // the round step keeps the count near 20; a bound all the same

// Round tick step for the value range, and the decimals of its labels.
struct TickStep {
    double step;
    int decimals;
};

TickStep Tick_Step_Of(double range) {
    double half = range / 2;
    if (range > 0.0000002 && range < 2) {
        // Shift the half range into [1, 10) by powers of ten; its leading digit makes the step.
        for (int i = 1; i <= 999; ++i) {
            bool last = half >= 0.1;
            half *= 10;
            if (last) return {std::trunc(half + 0.0001) * std::pow(10.0, -i), i};
        }
        return {1, 0};
    }
    if (range > 20) {
        for (int i = -1; i >= -9999; --i) {
            bool last = half <= 100;
            half *= 0.1;
            if (last) return {std::trunc(half + 0.0001) * std::pow(10.0, -i), 0};
        }
        return {1, 0};
    }
    return {std::trunc(half + 0.0001), 0};
}

// The diagram of the values at the heights ys (already mapped into the box).
int Draw_Distribution(double x0, double x1, const std::vector<double>& ys, const double* values, int n,
                      const char* caption, const char* title, double h) {
    double b = x0 + h - 0.04, width = x1 - b;  // room for the caption on the left
    Save_OLI_Graphic_State();
    double vmin = *std::min_element(values, values + n), vmax = *std::max_element(values, values + n);
    if (std::fabs(vmax - vmin) < kTiny) {  // all equal: the range reaches to 0
        if (vmax <= 0)
            vmax = 0;
        else
            vmin = 0;
    }
    double range = vmax - vmin;
    bool drawn = range >= kTiny;
    double kx = drawn ? width / range : 1, axis = drawn ? width : range;
    enum { MIXED, NOT_POSITIVE, NOT_NEGATIVE, ALL_ZERO } kind =
        vmin < 0 && vmax > 0 ? MIXED : vmin < 0 ? NOT_POSITIVE : vmax > 0 ? NOT_NEGATIVE : ALL_ZERO;
    double z = b - kx * vmin;  // the zero line of mixed signs
    double base = kind == MIXED ? z : kind == NOT_NEGATIVE ? b : x1;

    Set_OLI_Hatch_Pattern(11);
    Write_OLI_Line_Weight(0.015);
    const std::size_t count = static_cast<std::size_t>(n);
    std::vector<double> px(count + 2), py(count + 2);
    px[0] = base;
    py[0] = ys[0];
    for (std::size_t i = 0; i < count; ++i) {
        px[i + 1] = b + (values[i] - vmin) * kx;
        py[i + 1] = ys[i];
    }
    px[count + 1] = base;
    py[count + 1] = ys[count - 1];
    double left = *std::min_element(px.begin(), px.end()), right = *std::max_element(px.begin(), px.end());
    double bottom = *std::min_element(py.begin(), py.end()), top = *std::max_element(py.begin(), py.end());
    if (drawn) {
        if (OLI_Patterns_On()) Write_OLI_Filled_Polygon(n + 2, px.data(), py.data());
        Draw_OLI_Polyline(n + 2, px.data(), py.data());
    }

    Write_OLI_Line_Weight(0.04);
    double zero = kind == MIXED ? z : kind == NOT_POSITIVE ? right : left;
    Draw_OLI_Line(zero, bottom, zero, top);
    Draw_OLI_Line(left, top, left + axis, top);

    Write_OLI_Line_Weight(0.01);
    TickStep t = Tick_Step_Of(range);
    char format[16];
    std::snprintf(format, sizeof format, "%%.%dlf", t.decimals);
    Set_OLI_Text_Angle(0);
    Write_OLI_Command_8(6);
    Write_OLI_Text_Height(0.8 * h);
    double label_y = top + 0.06 + 0.02 + 0.4 * h;
    auto tick = [&](double v) {
        double x = b + (v - vmin) * kx;
        Draw_OLI_Line(x, top - 0.06, x, top + 0.06);
        char label[64];
        std::snprintf(label, sizeof label, format, v);
        Write_OLI_Text_Rotated(x, label_y, label);
    };
    // Multiples k step of the round step; a multiple that meets a range end within rounding
    // noise still counts as inside.
    double slack = 1e-9 * t.step;
    if (drawn && t.step > 0) {
        if (kind == NOT_NEGATIVE) {
            for (int k = 1; k <= kMaxTicks && k * t.step <= vmax + slack; ++k)
                if (k * t.step > vmin) tick(k * t.step);
        } else {
            if (kind == MIXED) Write_OLI_Text_Rotated(z, label_y, "0");
            // Values above vmax would stand beyond the right edge, off the value axis.
            for (int k = 1; k <= kMaxTicks && -k * t.step >= vmin - slack; ++k)
                if (-k * t.step <= vmax + slack) tick(-k * t.step);
            if (kind == MIXED)
                for (int k = 1; k <= kMaxTicks && k * t.step <= vmax + slack; ++k) tick(k * t.step);
        }
    }

    Write_OLI_Command_7(7);
    Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 20  0\n");
    Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 23 %d %d\n", 1, 0);
    Write_OLI_Text_Height(h);
    Set_OLI_Text_Angle(kPi / 2);  // vertical, reading upwards on paper
    // Beside the diagram, in the room kept free at the left (at the right when it hangs from
    // there): beside the zero line of mixed signs it would stand on the negative area.
    double caption_x = kind == NOT_POSITIVE ? right + 0.04 + 0.8 * h : left - 0.04 - 0.8 * h;
    Write_OLI_Text_Rotated(caption_x, (bottom + top) / 2, OLI_Text_Or_Empty(caption));
    Set_OLI_Text_Angle(0);
    if (Has_OLI_Text(title)) Write_OLI_Text_Rotated((left + right) / 2, bottom - 0.95 * h, title);
    Restore_OLI_Graphic_State();
    return 1;
}

// The common checks of both forms; y0 raised for a title.
bool Box_Fits(double x0, double* y0, double x1, double y1, double position_range, int n, const char* title,
              double h) {
    if (Has_OLI_Text(title)) *y0 += 1.3 * h;
    double width = x1 - (x0 + h - 0.04);
    return position_range >= 0.1 && width >= 0.1 && y1 - *y0 >= 0.1 && n >= 2 && n <= 100;
}

}  // namespace

int Draw_OLI_Value_Distribution(double x0, double y0, double x1, double y1, const double* positions,
                                const double* values, int n, const char* caption, const char* title, double h) {
    if (n < 1 || positions == nullptr || values == nullptr) return 0;
    double pmin = *std::min_element(positions, positions + n), pmax = *std::max_element(positions, positions + n);
    if (!Box_Fits(x0, &y0, x1, y1, pmax - pmin, n, title, h)) return 0;
    std::vector<double> ys(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < ys.size(); ++i) ys[i] = y0 + (positions[i] - pmin) / (pmax - pmin) * (y1 - y0);
    return Draw_Distribution(x0, x1, ys, values, n, caption, title, h);
}

int Draw_OLI_Value_Distribution_Even(double x0, double y0, double x1, double y1, double p0, double p1,
                                     const double* values, int n, const char* caption, const char* title, double h) {
    if (values == nullptr || !Box_Fits(x0, &y0, x1, y1, p1 - p0, n, title, h)) return 0;
    std::vector<double> ys(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < ys.size(); ++i) ys[i] = y0 + static_cast<double>(i) * (y1 - y0) / (n - 1);
    return Draw_Distribution(x0, x1, ys, values, n, caption, title, h);
}
