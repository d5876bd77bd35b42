// Graphic text: scaled and turned text from the bitmap fonts.
//
// State (one static GraphicText): height, expansion, spacing and orientation as last set.  A text
// is drawn by walking the screen pixels of its turned bounding box and mapping each one back into
// the text's own frame (u along the base line, v down the characters), where the glyph bit under
// it decides; this inverse sampling leaves no gaps at any angle or scale.
#include "platform/graphic_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/screen.h"
#include "platform/screen_font.h"

namespace {

struct GraphicText {
    double height = 13.0;
    double expansion = 0.6;
    double spacing = 0.0;
    double orientation = 3.14159265358979323846;
};

GraphicText& Graphic() {
    static GraphicText state;
    return state;
}

const ScreenFontFace& Graphic_Face(double height) {
    if (height < 12.5) return kScreenFont_Small;
    if (height < 14.0) return kScreenFont_Normal;
    return kScreenFont_Large;
}

int Graphic_Length(const char* text, int length) {
    if (text == nullptr) return 0;
    const int n = static_cast<int>(std::strlen(text));
    return length < 0 ? n : std::min(length, n);
}

// Sizes of the text frame in pixels: cell width, advance, ascent, descent.
struct GraphicMetrics {
    double cell, advance, ascent, descent;
};

GraphicMetrics Graphic_Measure() {
    const GraphicText& g = Graphic();
    const ScreenFontFace& f = Graphic_Face(g.height);
    const double scale = g.height / f.height;
    return {g.expansion * g.height, g.expansion * g.height + g.spacing * g.height, f.ascent * scale,
            (f.height - f.ascent) * scale};
}

double Graphic_Width(const GraphicMetrics& m, int n) { return n <= 0 ? 0.0 : (n - 1) * m.advance + m.cell; }

}  // namespace

void pxExpF(double expansion) { Graphic().expansion = expansion > 0 ? expansion : 0.6; }
void pxSpac(double spacing) { Graphic().spacing = spacing; }
void pxChH(double height) { Graphic().height = std::max(1.0, height); }
void pxOrnt(double orientation, double) { Graphic().orientation = orientation; }

void pxQGTX(const char* text, int* left, int* top, int* right, int* bottom) {
    const GraphicMetrics m = Graphic_Measure();
    const int n = Graphic_Length(text, -1);
    if (left) *left = 0;
    if (top) *top = -static_cast<int>(std::floor(m.ascent + 0.5));
    if (right) *right = static_cast<int>(std::floor(Graphic_Width(m, n) + 0.5));
    if (bottom) *bottom = static_cast<int>(std::floor(m.descent + 0.5));
}

void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int length, int mode) {
    const int n = Graphic_Length(text, length);
    if (n == 0) return;
    const GraphicText& g = Graphic();
    const ScreenFontFace& f = Graphic_Face(g.height);
    const GraphicMetrics m = Graphic_Measure();
    const double width = Graphic_Width(m, n);
    // The anchor on the screen and in the text frame (u from the start, v from the base line down).
    const int left = std::min(x1, x2), right = std::max(x1, x2), top = std::min(y1, y2), bottom = std::max(y1, y2);
    double px, au;
    if (mode & 1) px = left, au = 0.0;
    else if (mode & 4) px = right, au = width;
    else px = 0.5 * (left + right), au = 0.5 * width;
    double py, av;
    if (mode & 0x08) py = top, av = -m.ascent;
    else if (mode & 0x20) py = bottom, av = 0.0;
    else py = 0.5 * (top + bottom), av = 0.5 * (m.descent - m.ascent);
    // Base line direction (c, s) on the screen; down the characters is (-s, c).
    const double c = -std::cos(g.orientation), s = -std::sin(g.orientation);
    auto to_screen_x = [&](double u, double v) { return px + (u - au) * c - (v - av) * s; };
    auto to_screen_y = [&](double u, double v) { return py + (u - au) * s + (v - av) * c; };
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (double u : {0.0, width})
        for (double v : {-m.ascent, m.descent}) {
            xmin = std::min(xmin, to_screen_x(u, v));
            xmax = std::max(xmax, to_screen_x(u, v));
            ymin = std::min(ymin, to_screen_y(u, v));
            ymax = std::max(ymax, to_screen_y(u, v));
        }
    const double row_scale = f.height / g.height, col_scale = f.width / m.cell;
    for (int y = static_cast<int>(std::floor(ymin)); y <= static_cast<int>(std::ceil(ymax)); ++y)
        for (int x = static_cast<int>(std::floor(xmin)); x <= static_cast<int>(std::ceil(xmax)); ++x) {
            // The pixel's centre back in the text frame.
            const double dx = x - px, dy = y - py;
            const double u = au + dx * c + dy * s, v = av - dx * s + dy * c;
            if (u < 0.0 || u >= width) continue;
            const int k = static_cast<int>(std::floor(u / m.advance));
            const double within = u - k * m.advance;
            if (k >= n || within >= m.cell) continue;
            const int col = static_cast<int>(std::floor(within * col_scale));
            const int row = static_cast<int>(std::floor((v + m.ascent) * row_scale));
            if (col < 0 || col >= f.width || row < 0 || row >= f.height) continue;
            const unsigned short bits =
                f.rows[static_cast<std::size_t>(static_cast<unsigned char>(text[k])) * f.height + row];
            if (bits & (0x8000u >> col)) pxPixel(x, y);
        }
}

void Reset_Graphic_Text(void) { Graphic() = GraphicText{}; }
