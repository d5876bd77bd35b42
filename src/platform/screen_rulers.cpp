// Rulers of the software screen: bands along the sides of a drawing with numbered marks in the
// drawing's units.
//
// State: the one ruler setting (sides, colours, divisions, rectangle, band width and the four
// coordinate functions); Draw_Lineal only reads it.
#include "platform/screen_rulers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/screen.h"

namespace {

constexpr int kTop = 1, kLeft = 2, kBottom = 4, kRight = 8;
constexpr int kMinNumberedGap = 40;  // pixels between two numbered marks at least
constexpr int kSmallFont = 0x1002;
constexpr int kMaxDivisions = 10;

struct Rulers {
    int type = 0;
    int band_colour = 0xFFFFFF, mark_colour = 0;
    int divisions = 4;
    int band = 17;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    LinealToScreen to_x = nullptr, to_y = nullptr;
    LinealFromScreen from_x = nullptr, from_y = nullptr;
};

Rulers rulers;

// One band: its rectangle, the pixel range it measures along, and whether it runs along x.
struct Band {
    int x1, y1, x2, y2;
    int from, to;          // pixel range along the band
    bool horizontal;       // top or bottom band: measures the horizontal value
    int mark_base;         // pixel across the band where the marks start (the drawing's side)
    int mark_direction;    // +1 or -1: the direction the marks reach into the band
};

// Draws one band, clipped to the band and to the viewport the caller had (view).
void Draw_Band(const Band& b, const int view[4]) {
    const int x1 = std::max(b.x1, view[0]), y1 = std::max(b.y1, view[1]);
    const int x2 = std::min(b.x2, view[2]), y2 = std::min(b.y2, view[3]);
    if (x1 > x2 || y1 > y2) return;
    pxView(x1, y1, x2, y2);
    pxCol(rulers.band_colour);
    pxRect(b.x1, b.y1, b.x2, b.y2);
    const float a = b.horizontal ? rulers.from_x(b.from) : rulers.from_y(b.from);
    const float e = b.horizontal ? rulers.from_x(b.to) : rulers.from_y(b.to);
    const double lo = std::min(a, e), hi = std::max(a, e);
    const double step = Get_Lineal_Step(hi - lo, b.to - b.from);
    if (!(step > 0.0)) return;
    const int divisions = std::clamp(rulers.divisions, 1, kMaxDivisions);
    const double minor = step / divisions;
    // Mark numbers stay far inside a long: values beyond are no drawing's.
    if (std::max(std::fabs(lo), std::fabs(hi)) / minor > 1e9) return;
    const long first = static_cast<long>(std::ceil(lo / minor)), last = static_cast<long>(std::floor(hi / minor));
    const int across = b.horizontal ? b.y2 - b.y1 + 1 : b.x2 - b.x1 + 1;
    pxCol(rulers.mark_colour);
    Pop_RFont(kSmallFont);
    for (long k = first; k <= last; ++k) {
        double value = static_cast<double>(k) * minor;
        if (std::fabs(value) < 1e-6 * minor) value = 0.0;
        const int at = b.horizontal ? rulers.to_x(static_cast<float>(value)) : rulers.to_y(static_cast<float>(value));
        const bool numbered = k % divisions == 0;
        const int reach = std::max(numbered ? across / 2 : across / 4, 1);
        const int tip = b.mark_base + b.mark_direction * (reach - 1);
        if (b.horizontal) pxLine(at, b.mark_base, at, tip);
        else pxLine(b.mark_base, at, tip, at);
        if (!numbered) continue;
        char text[32];
        std::snprintf(text, sizeof text, "%g", value);
        const int n = static_cast<int>(std::strlen(text));
        // The number stands in the half of the band that the marks leave free.
        const int free_near = b.mark_base + b.mark_direction * reach;
        const int free_far = b.mark_direction > 0 ? (b.horizontal ? b.y2 : b.x2) : (b.horizontal ? b.y1 : b.x1);
        if (b.horizontal) pxBTxt(at - 30, std::min(free_near, free_far), at + 30, std::max(free_near, free_far), text, n, 2 | 0x10);
        else pxBTxt(std::min(free_near, free_far), at - 30, std::max(free_near, free_far), at + 30, text, n, 2 | 0x10 | 256);
    }
    Push_RFont();
}

}  // namespace

void Set_Lineal_Type(int type) { rulers.type = type; }

void Set_Lineal_Color(int band_colour, int mark_colour, int divisions) {
    rulers.band_colour = band_colour;
    rulers.mark_colour = mark_colour;
    rulers.divisions = divisions;
}

void Set_Lineal_Viewport(int band, int x1, int y1, int x2, int y2) {
    rulers.band = std::max(band, 1);
    rulers.x1 = std::min(x1, x2);
    rulers.x2 = std::max(x1, x2);
    rulers.y1 = std::min(y1, y2);
    rulers.y2 = std::max(y1, y2);
}

void Set_Lineal_Transform(LinealToScreen horizontal_to_x, LinealToScreen vertical_to_y, LinealFromScreen x_to_horizontal,
                          LinealFromScreen y_to_vertical) {
    rulers.to_x = horizontal_to_x;
    rulers.to_y = vertical_to_y;
    rulers.from_x = x_to_horizontal;
    rulers.from_y = y_to_vertical;
}

double Get_Lineal_Step(double range, int pixels) {
    if (!(range > 0.0) || pixels <= 0 || !std::isfinite(range)) return 0.0;
    const double least = kMinNumberedGap * range / pixels;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= least * (1.0 - 1e-12)) return factor * power;
    return 10.0 * power;
}

void Draw_Lineal(void) {
    const Rulers& r = rulers;
    if (r.type == 0 || !r.to_x || !r.to_y || !r.from_x || !r.from_y) return;
    const int w = std::min(r.band, r.x2 - r.x1 + 1), h = std::min(r.band, r.y2 - r.y1 + 1);
    const Band bands[4] = {
        {r.x1, r.y1, r.x2, r.y1 + h - 1, r.x1, r.x2, true, r.y1 + h - 1, -1},   // top
        {r.x1, r.y1, r.x1 + w - 1, r.y2, r.y1, r.y2, false, r.x1 + w - 1, -1},  // left
        {r.x1, r.y2 - h + 1, r.x2, r.y2, r.x1, r.x2, true, r.y2 - h + 1, +1},   // bottom
        {r.x2 - w + 1, r.y1, r.x2, r.y2, r.y1, r.y2, false, r.x2 - w + 1, +1},  // right
    };
    const int sides[4] = {kTop, kLeft, kBottom, kRight};
    int view[4];
    pxQVwp(&view[0], &view[1], &view[2], &view[3]);
    const int colour = pxQFgc();
    for (int i = 0; i < 4; ++i)
        if (r.type & sides[i]) Draw_Band(bands[i], view);
    pxView(view[0], view[1], view[2], view[3]);
    pxCol(colour);
}

void Reset_Lineal(void) { rulers = Rulers{}; }
