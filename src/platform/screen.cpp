// Software screen: a framebuffer of 0xRRGGBB values and the GUI library's pixel primitives.
//
// State (one static Screen): the pixels, the drawing colour, the viewport (always inside the
// screen), the font with its stack of Pop_RFont calls, the line pattern with its running phase,
// and the raster operation.  Every pixel goes through Put, which clips to
// the viewport and applies the raster operation; nothing writes outside the framebuffer.  The
// fill pattern (16 rows of 16 bits, anchored at the screen's origin) masks what pxRect and pxFill
// paint while it is on.
#include "platform/screen.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/graphic_text.h"
#include "platform/input_events.h"
#include "platform/screen_font.h"

const int RFONT_HEIGHT = 13;
const int BLACK_CI = 0;
int WHITE_CI = 0xFFFFFF;

namespace {

const int NPIXEL_X = 1280;
const int NPIXEL_Y = 1024;

const double kPi = 3.14159265358979323846;

struct Screen {
    std::vector<int> pixels;
    int width = 0, height = 0;
    int colour = 0;
    int clip[4] = {0, 0, 0, 0};
    std::vector<int> fonts;
    int font = 0x1000;
    unsigned pattern = 0xFFFFFFFFu;
    int phase = 0;
    int raster_op = 0;
    int buffering = 0;
    bool fill_pattern_on = false;
    unsigned short fill_rows[16] = {};
};

Screen& S() {
    static Screen screen;
    if (screen.pixels.empty()) {
        screen.width = NPIXEL_X;
        screen.height = NPIXEL_Y;
        screen.pixels.assign(static_cast<std::size_t>(screen.width) * screen.height, 0xFFFFFF);
        screen.clip[0] = screen.clip[1] = 0;
        screen.clip[2] = screen.width - 1;
        screen.clip[3] = screen.height - 1;
    }
    return screen;
}

void Put(Screen& s, int x, int y, int colour) {
    if (x < s.clip[0] || x > s.clip[2] || y < s.clip[1] || y > s.clip[3]) return;
    Mark_Screen_Drawn();
    int& p = s.pixels[static_cast<std::size_t>(y) * s.width + x];
    p = s.raster_op == 3 ? (p ^ colour) & 0xFFFFFF : colour;
}

// The pixels xa..xb of row y, inside the clip already (xa <= xb): set to colour, or with raster
// operation 3 combined with it by exclusive or, as Put does pixel by pixel.
void Put_Run(Screen& s, int xa, int xb, int y, int colour) {
    Mark_Screen_Drawn();
    int* p = s.pixels.data() + static_cast<std::size_t>(y) * s.width + xa;
    const int n = xb - xa + 1;
    if (s.raster_op == 3) {
        for (int i = 0; i < n; ++i) p[i] = (p[i] ^ colour) & 0xFFFFFF;
    } else {
        std::fill_n(p, n, colour);
    }
}

// Horizontal run of a fill from xa to xb (either order) on row y: only the pixels whose bit of the
// fill pattern is set while a pattern is on.
void Fill_Span(Screen& s, int xa, int xb, int y) {
    if (y < s.clip[1] || y > s.clip[3]) return;
    if (xa > xb) std::swap(xa, xb);
    xa = std::max(xa, s.clip[0]);
    xb = std::min(xb, s.clip[2]);
    if (!s.fill_pattern_on) {
        if (xa <= xb) Put_Run(s, xa, xb, y, s.colour);
        return;
    }
    const unsigned row = s.fill_rows[y & 15];
    for (int x = xa; x <= xb; ++x)
        if (row & (0x8000u >> (x & 15))) Put(s, x, y, s.colour);
}

// Horizontal run from xa to xb (either order) on row y.
void Span(Screen& s, int xa, int xb, int y, int colour) {
    if (y < s.clip[1] || y > s.clip[3]) return;
    if (xa > xb) std::swap(xa, xb);
    xa = std::max(xa, s.clip[0]);
    xb = std::min(xb, s.clip[2]);
    if (xa <= xb) Put_Run(s, xa, xb, y, colour);
}

// Calls plot(x, y) for every pixel of the line from (x1, y1) to (x2, y2) (Bresenham).
template <typename Plot>
void Walk_Line(int x1, int y1, int x2, int y2, Plot plot) {
    long dx = std::labs(static_cast<long>(x2) - x1), sx = x1 < x2 ? 1 : -1;
    long dy = -std::labs(static_cast<long>(y2) - y1), sy = y1 < y2 ? 1 : -1;
    long err = dx + dy;
    long x = x1, y = y1;
    for (;;) {
        plot(static_cast<int>(x), static_cast<int>(y));
        if (x == x2 && y == y2) break;
        long e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

// Next bit of the line pattern.
bool Pattern_On(Screen& s) {
    bool on = (s.pattern >> (31 - s.phase)) & 1u;
    s.phase = (s.phase + 1) % 32;
    return on;
}

void Square(Screen& s, int x, int y, int width) {
    int lo = -(width - 1) / 2, hi = width / 2;
    for (int dy = lo; dy <= hi; ++dy) Span(s, x + lo, x + hi, y + dy, s.colour);
}

// Filled polygon: every lattice point inside by the even-odd rule, then the boundary.
void Fill_Polygon(Screen& s, int count, const int* xs, const int* ys) {
    if (count <= 0 || xs == nullptr || ys == nullptr) return;
    int ymin = ys[0], ymax = ys[0];
    for (int i = 1; i < count; ++i) {
        ymin = std::min(ymin, ys[i]);
        ymax = std::max(ymax, ys[i]);
    }
    ymin = std::max(ymin, s.clip[1]);
    ymax = std::min(ymax, s.clip[3]);
    std::vector<double> cuts;
    for (int y = ymin; y <= ymax; ++y) {
        cuts.clear();
        for (int i = 0; i < count; ++i) {
            int j = (i + 1) % count;
            int ya = ys[i], yb = ys[j];
            if (ya == yb) continue;
            if ((y >= ya && y < yb) || (y >= yb && y < ya))
                cuts.push_back(xs[i] + static_cast<double>(y - ya) * (xs[j] - xs[i]) / (yb - ya));
        }
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t k = 0; k + 1 < cuts.size(); k += 2) {
            int xa = static_cast<int>(std::ceil(cuts[k] - 1e-9));
            int xb = static_cast<int>(std::floor(cuts[k + 1] + 1e-9));
            if (xa <= xb) Fill_Span(s, xa, xb, y);
        }
    }
    for (int i = 0; i < count; ++i) {
        int j = (i + 1) % count;
        Walk_Line(xs[i], ys[i], xs[j], ys[j], [&](int x, int y) { Fill_Span(s, x, x, y); });
    }
}

const ScreenFontFace& Face(int font) {
    switch (font & 0xFFFF) {
        case 0x1001: return kScreenFont_Large;
        case 0x1002: return kScreenFont_Small;
        case 0x1F00: return kScreenFont_Narrow;
        case 0x1000: return kScreenFont_Symbol;
        default: return kScreenFont_Normal;
    }
}

int Text_Length(const char* text, int n) {
    if (text == nullptr) return 0;
    int length = static_cast<int>(std::strlen(text));
    return n < 0 ? length : std::min(n, length);
}

// Width of n characters in the font, bold included.
int Text_Width(int font, int n) {
    return n <= 0 ? 0 : n * Face(font).width + ((font & 0x10000) ? 1 : 0);
}

// Draws n characters whose own top-left corner is at (ox, oy); one step along the text moves by
// (ax, ay) on the screen, one step down the glyph by (bx, by).
void Draw_Glyphs(Screen& s, int ox, int oy, int ax, int ay, int bx, int by, const char* text, int n,
                 int colour) {
    const ScreenFontFace& f = Face(s.font);
    for (int i = 0; i < n; ++i) {
        const unsigned short* rows = f.rows + static_cast<std::size_t>(static_cast<unsigned char>(text[i])) * f.height;
        for (int r = 0; r < f.height; ++r) {
            unsigned short bits = rows[r];
            if (bits == 0) continue;
            for (int c = 0; c < f.width; ++c) {
                if (!(bits & (0x8000u >> c))) continue;
                int u = i * f.width + c;
                Put(s, ox + u * ax + r * bx, oy + u * ay + r * by, colour);
            }
        }
    }
}

bool Text_Colours_Recorded = false;  // Record_Screen_Text_Colours
std::vector<ScreenTextColour> Text_Colours;
std::vector<ScreenLineNote> Line_Notes;

// Notes the text's colour and the commonest colour of the viewport's pixels in its box.
void Note_Text_Colour(const Screen& s, int ox, int oy, int ax, int ay, int bx, int by, const char* text, int n) {
    bool blank = true;
    for (int i = 0; i < n; ++i) blank = blank && (text[i] == ' ');
    if (blank) return;
    const ScreenFontFace& f = Face(s.font);
    const int w = n * f.width, h = f.height;
    const int x1 = std::min(ox, ox + w * ax + h * bx), x2 = std::max(ox, ox + w * ax + h * bx);
    const int y1 = std::min(oy, oy + w * ay + h * by), y2 = std::max(oy, oy + w * ay + h * by);
    std::vector<std::pair<int, int>> counts;
    for (int y = std::max(y1, s.clip[1]); y < std::min(y2, s.clip[3] + 1); ++y)
        for (int x = std::max(x1, s.clip[0]); x < std::min(x2, s.clip[2] + 1); ++x) {
            const int c = s.pixels[static_cast<std::size_t>(y) * s.width + x];
            auto it = std::find_if(counts.begin(), counts.end(), [c](const std::pair<int, int>& e) { return e.first == c; });
            if (it == counts.end()) counts.push_back({c, 1});
            else ++it->second;
        }
    if (counts.empty()) return;  // wholly outside the viewport: not seen
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.second < b.second; });
    ScreenTextColour note{};
    std::snprintf(note.text, sizeof note.text, "%.*s", std::min(n, static_cast<int>(sizeof note.text) - 1), text);
    note.x = x1;
    note.y = y1;
    note.width = x2 - x1;
    note.height = y2 - y1;
    note.colour = s.colour;
    note.background = most->first;
    Text_Colours.push_back(note);
}

// Text with the styles of the current font (shadow, bold) from its own top-left corner.
void Draw_Styled_Text(Screen& s, int ox, int oy, int ax, int ay, int bx, int by, const char* text, int n) {
    if (Text_Colours_Recorded) Note_Text_Colour(s, ox, oy, ax, ay, bx, by, text, n);
    if (s.font & 0x20000) Draw_Glyphs(s, ox + ax + bx, oy + ay + by, ax, ay, bx, by, text, n, 0x808080);
    if (s.font & 0x40000) Draw_Glyphs(s, ox + ax + bx, oy + ay + by, ax, ay, bx, by, text, n, 0xFFFFFF);
    Draw_Glyphs(s, ox, oy, ax, ay, bx, by, text, n, s.colour);
    if (s.font & 0x10000) Draw_Glyphs(s, ox + ax, oy + ay, ax, ay, bx, by, text, n, s.colour);
}

}  // namespace

double Colour_Contrast(int a, int b) {
    auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    auto luminance = [&](int rgb) {
        return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void Back_Screen_Text(int x, int y, int n, int placement) {
    Screen& s = S();
    if (n <= 0) return;
    const ScreenFontFace& f = Face(s.font);
    const int top = placement == 1 ? y - f.height / 2 : y - f.ascent;
    const int x1 = x - 1, y1 = top - 1, x2 = x + Text_Width(s.font, n), y2 = top + f.height;
    std::vector<std::pair<int, int>> counts;
    for (int py = std::max(y1, s.clip[1]); py <= std::min(y2, s.clip[3]); ++py)
        for (int px = std::max(x1, s.clip[0]); px <= std::min(x2, s.clip[2]); ++px) {
            const int c = s.pixels[static_cast<std::size_t>(py) * s.width + px];
            auto it = std::find_if(counts.begin(), counts.end(), [c](const std::pair<int, int>& e) { return e.first == c; });
            if (it == counts.end()) counts.push_back({c, 1});
            else ++it->second;
        }
    if (counts.empty()) return;
    const int under = std::max_element(counts.begin(), counts.end(), [](const std::pair<int, int>& a, const std::pair<int, int>& b) {
                          return a.second < b.second;
                      })->first;
    if (Colour_Contrast(s.colour, under) >= 4.5) return;
    for (int py = std::max(y1, s.clip[1]); py <= std::min(y2, s.clip[3]); ++py)
        for (int px = std::max(x1, s.clip[0]); px <= std::min(x2, s.clip[2]); ++px)
            s.pixels[static_cast<std::size_t>(py) * s.width + px] = 0xFFFFFF;
    Mark_Screen_Drawn();
}

void Record_Screen_Text_Colours(int on) {
    Text_Colours_Recorded = on != 0;
    if (Text_Colours_Recorded) Text_Colours.clear(), Line_Notes.clear();
}
int Get_Screen_Line_Note_Count(void) { return static_cast<int>(Line_Notes.size()); }
const ScreenLineNote* Get_Screen_Line_Notes(void) { return Line_Notes.data(); }
int Get_Screen_Text_Colour_Count(void) { return static_cast<int>(Text_Colours.size()); }
const ScreenTextColour* Get_Screen_Text_Colours(void) { return Text_Colours.data(); }

int Get_NPIXEL_X(void) { return NPIXEL_X; }
int Get_NPIXEL_Y(void) { return NPIXEL_Y; }

// ---- Colours ----

int Nearest_RGB_Color(int red, int green, int blue) {
    auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    return (clamp(red) << 16) | (clamp(green) << 8) | clamp(blue);
}
int Nearest_Color_Index(int red, int green, int blue) { return Nearest_RGB_Color(red, green, blue); }

int GetRVQColor(int environment_code) {
    switch (environment_code) {
        case -1: return Nearest_RGB_Color(236, 236, 236);
        case -6: return Nearest_RGB_Color(96, 96, 96);
        case -9: return Nearest_RGB_Color(0, 0, 160);
        case -21: return Nearest_RGB_Color(200, 220, 240);
        default: return environment_code < 0 ? Nearest_RGB_Color(192, 192, 192) : environment_code & 0xFFFFFF;
    }
}

void pxQCR(int colour, int* red, int* green, int* blue) {
    if (red) *red = (colour >> 16) & 255;
    if (green) *green = (colour >> 8) & 255;
    if (blue) *blue = colour & 255;
}

// ---- Drawing state ----

void pxCol(int colour) { S().colour = colour & 0xFFFFFF; }
int pxQFgc(void) { return S().colour; }
void pxQFgc(int* colour) {
    if (colour) *colour = S().colour;
}

void pxView(int x1, int y1, int x2, int y2) {
    Screen& s = S();
    s.clip[0] = std::max(0, std::min(x1, x2));
    s.clip[1] = std::max(0, std::min(y1, y2));
    s.clip[2] = std::min(s.width - 1, std::max(x1, x2));
    s.clip[3] = std::min(s.height - 1, std::max(y1, y2));
}

void pxQVwp(int* x1, int* y1, int* x2, int* y2) {
    Screen& s = S();
    if (x1) *x1 = s.clip[0];
    if (y1) *y1 = s.clip[1];
    if (x2) *x2 = s.clip[2];
    if (y2) *y2 = s.clip[3];
}

void pxFlsh(void) { Present_Screen(0); }

int pxBuff(int state) {
    Screen& s = S();
    int before = s.buffering;
    s.buffering = state;
    return before;
}

void pxSBop(int operation) { S().raster_op = operation; }

void pxSLn(int style) {
    static const unsigned patterns[] = {0xFFFFFFFFu, 0xAAAAAAAAu, 0xF0F0F0F0u, 0xFFF0FFF0u, 0xFFC0C0FFu};
    pxSULn(style >= 0 && style <= 4 ? patterns[style] : patterns[0]);
}

void pxSUFA(const unsigned short* rows) {
    Screen& s = S();
    if (rows == nullptr) {
        s.fill_pattern_on = false;
        return;
    }
    std::copy(rows, rows + 16, s.fill_rows);
    s.fill_pattern_on = true;
}

void pxSFA(int style) {
    Screen& s = S();
    s.fill_pattern_on = style == 1 && std::any_of(s.fill_rows, s.fill_rows + 16, [](unsigned short r) { return r != 0; });
}

void pxSULn(unsigned pattern) {
    Screen& s = S();
    s.pattern = pattern == 0 ? 0xFFFFFFFFu : pattern;
    s.phase = 0;
}

// ---- Fonts ----

void Pop_RFont(int code) {
    Screen& s = S();
    s.fonts.push_back(s.font);
    s.font = code;
}

void Push_RFont(void) {
    Screen& s = S();
    if (s.fonts.empty()) return;
    s.font = s.fonts.back();
    s.fonts.pop_back();
}

void pxSFnt(int code) { S().font = code; }
int Get_Current_RFont(void) { return S().font; }

void pxQTxX(const char* text, int* left, int* top, int* right, int* bottom) {
    Screen& s = S();
    const ScreenFontFace& f = Face(s.font);
    if (left) *left = 0;
    if (top) *top = -f.ascent;
    if (right) *right = Text_Width(s.font, Text_Length(text, -1));
    if (bottom) *bottom = f.height - f.ascent;
}

// ---- Primitives ----

void pxPixel(int x, int y) {
    Screen& s = S();
    Put(s, x, y, s.colour);
}

void pxDot(int x, int y) { pxPixel(x, y); }

void pxLine(int x1, int y1, int x2, int y2) {
    Screen& s = S();
    if (Text_Colours_Recorded) Line_Notes.push_back(ScreenLineNote{x1, y1, x2, y2});
    Walk_Line(x1, y1, x2, y2, [&](int x, int y) {
        if (Pattern_On(s)) Put(s, x, y, s.colour);
    });
}

void pxTkLn(int x1, int y1, int x2, int y2, int width) {
    if (width <= 1) {
        pxLine(x1, y1, x2, y2);
        return;
    }
    Screen& s = S();
    if (Text_Colours_Recorded) Line_Notes.push_back(ScreenLineNote{x1, y1, x2, y2});
    Walk_Line(x1, y1, x2, y2, [&](int x, int y) {
        if (Pattern_On(s)) Square(s, x, y, width);
    });
}

void pxRect(int x1, int y1, int x2, int y2) {
    Screen& s = S();
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
        if (y < s.clip[1]) continue;
        if (y > s.clip[3]) break;
        Fill_Span(s, x1, x2, y);
    }
}

void pxBox(int x1, int y1, int x2, int y2) { pxRect(x1, y1, x2, y2); }

void pxFrame(int x1, int y1, int x2, int y2) {
    Screen& s = S();
    Span(s, x1, x2, y1, s.colour);
    Span(s, x1, x2, y2, s.colour);
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
        Put(s, x1, y, s.colour);
        Put(s, x2, y, s.colour);
    }
}

void pxFill(int count, const int* xs, const int* ys) { Fill_Polygon(S(), count, xs, ys); }

void pxTri(int x1, int y1, int x2, int y2, int x3, int y3) {
    const int xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
    pxFill(3, xs, ys);
}

void pxPoly(int count, const int* xy, int filled) {
    if (count <= 0 || xy == nullptr) return;
    std::vector<int> xs(static_cast<std::size_t>(count)), ys(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        xs[static_cast<std::size_t>(i)] = xy[2 * i];
        ys[static_cast<std::size_t>(i)] = xy[2 * i + 1];
    }
    if (filled) {
        pxFill(count, xs.data(), ys.data());
        return;
    }
    for (int i = 0; i + 1 < count; ++i) pxLine(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    if (count > 2) pxLine(xs[count - 1], ys[count - 1], xs[0], ys[0]);
}

void pxCircle(int x, int y, int radius, int filled) {
    Screen& s = S();
    if (radius < 0) return;
    // Midpoint circle: the eight octants of (dx, dy) with dx >= dy.
    int dx = radius, dy = 0, err = 1 - radius;
    while (dx >= dy) {
        if (filled) {
            Span(s, x - dx, x + dx, y + dy, s.colour);
            Span(s, x - dx, x + dx, y - dy, s.colour);
            Span(s, x - dy, x + dy, y + dx, s.colour);
            Span(s, x - dy, x + dy, y - dx, s.colour);
        } else {
            const int px[8] = {dx, dy, -dy, -dx, -dx, -dy, dy, dx};
            const int py[8] = {dy, dx, dx, dy, -dy, -dx, -dx, -dy};
            for (int k = 0; k < 8; ++k) Put(s, x + px[k], y + py[k], s.colour);
        }
        ++dy;
        if (err < 0) {
            err += 2 * dy + 1;
        } else {
            --dx;
            err += 2 * (dy - dx) + 1;
        }
    }
}

void pxCrcl(int x, int y, int radius) { pxCircle(x, y, radius, 0); }

namespace {

// Polyline along the arc about (x, y) of radius r from angle a0 to a1 (radians, counterclockwise
// on the screen), with the given pen width.
void Arc_Lines(int x, int y, double r, double a0, double a1, int width) {
    int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(a1 - a0) * std::max(r, 1.0) / 2.0)));
    int px = static_cast<int>(std::lround(x + r * std::cos(a0)));
    int py = static_cast<int>(std::lround(y - r * std::sin(a0)));
    for (int k = 1; k <= steps; ++k) {
        double a = a0 + (a1 - a0) * k / steps;
        int qx = static_cast<int>(std::lround(x + r * std::cos(a)));
        int qy = static_cast<int>(std::lround(y - r * std::sin(a)));
        pxTkLn(px, py, qx, qy, width);
        px = qx;
        py = qy;
    }
}

}  // namespace

void pxArc(int x, int y, int radius, double start_degrees, double end_degrees) {
    if (radius < 0) return;
    while (end_degrees < start_degrees) end_degrees += 360.0;
    Arc_Lines(x, y, radius, start_degrees * kPi / 180.0, end_degrees * kPi / 180.0, 1);
}

void pxArc(int u, int v, int cx, int cy, int sx, int sy, int ex, int ey, int width) {
    double r = std::hypot(static_cast<double>(sx - cx), static_cast<double>(sy - cy));
    double as = std::atan2(-static_cast<double>(sy - cy), static_cast<double>(sx - cx));
    double ae = std::atan2(-static_cast<double>(ey - cy), static_cast<double>(ex - cx));
    double ad = std::atan2(-static_cast<double>(v), static_cast<double>(u));
    auto ccw = [](double from, double to) {  // counterclockwise turn from one angle to the other
        double d = std::fmod(to - from, 2 * kPi);
        return d < 0 ? d + 2 * kPi : d;
    };
    double sweep = ccw(as, ae);
    if (sweep == 0) sweep = 2 * kPi;
    if (ccw(as, ad) <= sweep) Arc_Lines(cx, cy, r, as, as + sweep, width);
    else Arc_Lines(cx, cy, r, as, as - (2 * kPi - sweep), width);
}

void pxMask(int x1, int y1, int x2, int y2, const unsigned char* bits, int) {
    if (bits == nullptr) return;
    Screen& s = S();
    int left = std::min(x1, x2), top = std::min(y1, y2);
    int w = std::abs(x2 - x1) + 1, h = std::abs(y2 - y1) + 1;
    int stride = (w + 7) / 8;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (bits[r * stride + c / 8] & (0x80 >> (c % 8))) Put(s, left + c, top + r, s.colour);
}

// ---- Texts ----

void pxTxt(int x, int y, const char* text) {
    Screen& s = S();
    int length = Text_Length(text, -1);
    if (length == 0) return;
    Draw_Styled_Text(s, x, y - Face(s.font).ascent, 1, 0, 0, 1, text, length);
}

void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int flags) {
    Screen& s = S();
    int n = Text_Length(text, length);
    if (n == 0) return;
    const ScreenFontFace& f = Face(s.font);
    int w = Text_Width(s.font, n), h = f.height;
    int turn = flags & 0x700;
    bool sideways = turn == 256 || turn == 1024;
    int bw = sideways ? h : w, bh = sideways ? w : h;  // extent on the screen
    int left = std::min(x1, x2), right = std::max(x1, x2);
    int top = std::min(y1, y2), bottom = std::max(y1, y2);
    int bx = (flags & 1) ? left : (flags & 4) ? right - bw + 1 : (left + right + 1) / 2 - bw / 2;
    int by;
    if (flags & 0x08) by = top;
    else if ((flags & 0x20) && !sideways) by = bottom - f.ascent;
    else if (flags & 0x20) by = bottom - bh + 1;
    else by = (top + bottom + 1) / 2 - bh / 2;
    switch (turn) {
        case 256: Draw_Styled_Text(s, bx, by + bh - 1, 0, -1, 1, 0, text, n); break;
        case 512: Draw_Styled_Text(s, bx + bw - 1, by + bh - 1, -1, 0, 0, -1, text, n); break;
        case 1024: Draw_Styled_Text(s, bx + bw - 1, by, 0, 1, -1, 0, text, n); break;
        default: Draw_Styled_Text(s, bx, by, 1, 0, 0, 1, text, n); break;
    }
}

void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int) {
    int keep = pxQFgc();
    pxCol(0x808080);
    pxFrame(x1, y1, x2, y2);
    if (style > 2) pxFrame(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    pxCol(keep);
}

// ---- Framebuffer access ----

int Screen_Pixel(int x, int y) {
    Screen& s = S();
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return -1;
    return s.pixels[static_cast<std::size_t>(y) * s.width + x];
}

const int* Screen_Pixels(void) { return S().pixels.data(); }

void Screen_Clear(int colour) {
    Screen& s = S();
    Mark_Screen_Drawn();
    std::fill(s.pixels.begin(), s.pixels.end(), colour & 0xFFFFFF);
    s.clip[0] = s.clip[1] = 0;
    s.clip[2] = s.width - 1;
    s.clip[3] = s.height - 1;
    s.fonts.clear();
    s.font = 0x1000;
    s.colour = 0;
    s.pattern = 0xFFFFFFFFu;
    s.phase = 0;
    s.raster_op = 0;
    s.buffering = 0;
    s.fill_pattern_on = false;
    std::fill(s.fill_rows, s.fill_rows + 16, static_cast<unsigned short>(0));
    Reset_Graphic_Text();
}

int Screen_Save_Png(const char* path) {
    if (path == nullptr) return 1;
    Screen& s = S();
    FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return 1;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row(static_cast<std::size_t>(s.width) * 3);
    if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return 1;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, s.width, s.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            int c = s.pixels[static_cast<std::size_t>(y) * s.width + x];
            row[3 * x] = static_cast<png_byte>((c >> 16) & 255);
            row[3 * x + 1] = static_cast<png_byte>((c >> 8) & 255);
            row[3 * x + 2] = static_cast<png_byte>(c & 255);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0 ? 0 : 1;
}
