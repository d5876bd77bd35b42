// World-view drawing and screen texts.
//
// State (file-static, reset by Reset_World_View): the transform, the pen width, the line style
// and the mouse offsets remembered by the two icon popups (0, 0: not yet set).
#include "toolkit/world_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/base.h"
#include "platform/platform.h"
#include "printlist/printlist.h"

namespace {

const double kWorldPi = 3.14159265358979323846;
const double kFiveDegrees = 0.08726646259971647;

struct WorldView {
    double x0 = 0.0, y0 = 0.0, angle = 0.0, sx = 1.0, sy = 1.0;
    int pen = 1;
    int style = 0;
    int row_offset[2] = {0, 0};
    int list_offset[2] = {0, 0};
};

WorldView& View() {
    static WorldView view;
    return view;
}

int World_Round(double v) { return static_cast<int>(std::lround(v)); }

void World_To_Screen(double* x, double* y) {
    const WorldView& w = View();
    const double dx = *x - w.x0, dy = *y - w.y0, c = std::cos(w.angle), s = std::sin(w.angle);
    *x = (s * dy + c * dx) * w.sx;
    *y = (c * dy - s * dx) * w.sy;
}

void World_To_Pixel(double x, double y, int* px, int* py) {
    World_To_Screen(&x, &y);
    *px = World_Round(x);
    *py = World_Round(y);
}

// Rectangle outline as four lines in XOR drawing (drawn twice it is gone again).
void Popup_Xor_Frame(int x1, int y1, int x2, int y2) {
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

// The zoom animation of the icon popups: the outline grows from one rectangle to the other in six
// steps, each shown for 10 ms and erased again.  XOR in white inverts the pixels, so the outline
// shows on any background and leaves nothing behind.
void Zoom_Rectangle(const int from[4], const int to[4]) {
    const int keep = pxQFgc();
    pxFgc(0xFFFFFF);
    pxSBop(3);
    for (int t = 0; t <= 6; ++t) {
        int r[4];
        for (int k = 0; k < 4; ++k) r[k] = from[k] + (to[k] - from[k]) * t / 6;
        Popup_Xor_Frame(r[0], r[1], r[2], r[3]);
        pxFlsh();
        RIVIruri(10);
        Popup_Xor_Frame(r[0], r[1], r[2], r[3]);
    }
    pxFgc(keep);
    pxSBop(0);
}

// The tooltip, event and look of one icon button; the icon itself is the caller's drawing.
int Add_Icon_Button(int x, int y, int event, const char* tooltip) {
    const int button = Add_Single_Button_to_PS(x, y, 1, event, nullptr, 0, 0);
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
    Set_Comment_to_Button_PS(button, tooltip);
    return button;
}

// Draws one cell (icon) of the picture strip into the rectangle, grey 192 transparent.
void Draw_Icon_Cell(const char* picture, int sx, int sy, int w, int h, int x, int y) {
    pxDrawPartialTransparentDIB(picture, sx, sy, sx + w - 1, sy + h - 1, x, y, x + w - 1, y + h - 1, 201, -1, 192,
                                192, 192);
}

// The common end of both popups: the mouse put at the remembered offset, the sheet edited, the
// offset remembered again.
int Run_Icon_Popup(int x, int y, int count, int* offset) {
    msStCu(x + offset[0], y + offset[1]);
    Activate_Prop_Sheet();
    const int event = Edit_Prop_Sheet();
    GetRVQMessage(1, nullptr);
    int mx = 0, my = 0;
    msStat(&mx, &my, nullptr);
    offset[0] = mx - x;
    offset[1] = my - y;
    Undefine_Prop_Sheet();
    return event == count + 1 ? -1 : event;
}

int Popup_Title_Width(const char* title) {
    int left = 0, top = 0, right = 0, bottom = 0;
    pxQTxX(title == nullptr ? "" : title, &left, &top, &right, &bottom);
    return right - left;
}

}  // namespace

// ---- The transform ----

void Set_Screen_Transform(double x0, double y0, double angle, double sx, double sy) {
    WorldView& w = View();
    w.x0 = x0, w.y0 = y0, w.angle = angle, w.sx = sx, w.sy = sy;
}
double Get_Screen_Scale_X(void) { return View().sx; }
double Get_Screen_Scale_Y(void) { return View().sy; }

void To_Screen_Value(double* x, double* y) {
    if (x != nullptr && y != nullptr) World_To_Screen(x, y);
    else if (x != nullptr) *x *= View().sx;
    else if (y != nullptr) *y *= View().sy;
}

void From_Screen(double* x, double* y) {
    const WorldView& w = View();
    if (x != nullptr && y != nullptr) {
        const double X = *x / w.sx, Y = *y / w.sy, c = std::cos(w.angle), s = std::sin(w.angle);
        *x = c * X - s * Y + w.x0;
        *y = c * Y + s * X + w.y0;
    } else if (x != nullptr) {
        *x = *x / w.sx + w.x0;
    } else if (y != nullptr) {
        *y = *y / w.sy + w.y0;
    }
}

double Screen_Distance(double x, double y, double px, double py) {
    World_To_Screen(&x, &y);
    return std::hypot(x - px, y - py);
}

// ---- Pen, style, patterns ----

void Set_World_Pen_Width(int width) { View().pen = width; }

void Set_World_Line_Style(int style) {
    View().style = style;
    pxSLn(style);
}
int Get_World_Line_Style(void) { return View().style; }

void Set_Dotted_Fill_Pattern(void) {
    unsigned short rows[16];
    for (int i = 0; i < 16; ++i) rows[i] = i % 2 == 0 ? 0x5555 : 0;
    pxSUFA(rows);
}

void Set_Ornament_Fill_Pattern(void) {
    const unsigned short four[4] = {0x0810, 0x0660, 0x9189, 0x6006};
    unsigned short rows[16];
    for (int i = 0; i < 16; ++i) rows[i] = four[i % 4];
    pxSUFA(rows);
}

void Set_Hatched_Fill_Pattern(void) {
    unsigned short rows[16];
    std::fill(rows, rows + 16, static_cast<unsigned short>(0x1111));
    pxSUFA(rows);
}

// ---- Drawing in world coordinates ----

void Draw_World_Line(double x1, double y1, double x2, double y2) {
    const WorldView& w = View();
    if (w.pen <= 0) return;
    int ax, ay, bx, by;
    World_To_Pixel(x1, y1, &ax, &ay);
    World_To_Pixel(x2, y2, &bx, &by);
    if (w.pen == 1) {
        pxLine(ax, ay, bx, by);
    } else if (w.pen > 3 || w.style == 0) {
        pxTkLn(ax, ay, bx, by, w.pen);
    } else {
        // A dashed line of width 2 or 3: parallel copies, each starting its dash pattern afresh
        // (a thick pen would smear the gaps of the pattern).
        const bool shift_y = by - ay < bx - ax;
        for (int k = 1; k >= 2 - w.pen; --k) {
            pxSLn(w.style);
            if (shift_y) pxLine(ax, ay + k, bx, by + k);
            else pxLine(ax + k, ay, bx + k, by);
        }
    }
}

void Draw_World_Marker(double x, double y) {
    int px, py;
    World_To_Pixel(x, y, &px, &py);
    const int d = World_Round(View().pen / 2.0);
    if (d <= 1) {
        pxDot(px, py);
        return;
    }
    int xs[72], ys[72];
    for (int k = 0; k < 72; ++k) {
        xs[k] = World_Round(px + d * std::cos(k * kFiveDegrees));
        ys[k] = World_Round(py + d * std::sin(k * kFiveDegrees));
    }
    pxFill(72, xs, ys);
}

void Fill_World_Band(double x1, double y1, double x2, double y2, double width, const unsigned short* pattern) {
    const double a = std::fabs(x2 - x1) < 0.00001 ? kWorldPi / 2 : std::atan((y2 - y1) / (x2 - x1));
    const double p = std::sin(a) * width / 2, q = std::cos(a) * width / 2;
    const double wx[4] = {x1 - p, x2 - p, x2 + p, x1 + p}, wy[4] = {y1 + q, y2 + q, y2 - q, y1 - q};
    int xs[4], ys[4];
    for (int k = 0; k < 4; ++k) World_To_Pixel(wx[k], wy[k], &xs[k], &ys[k]);
    if (pattern != nullptr) pxSUFA(pattern);
    pxFill(4, xs, ys);
    if (pattern != nullptr) pxSFA(0);
}

void Draw_World_Circle(double x, double y, double r) {
    for (int k = 0; k < 72; ++k) {
        const double a = k * kFiveDegrees, b = (k + 1) % 72 * kFiveDegrees;
        Draw_World_Line(x + r * std::cos(a), y + r * std::sin(a), x + r * std::cos(b), y + r * std::sin(b));
    }
}

void Fill_World_Circle(double x, double y, double r) {
    int xs[72], ys[72];
    for (int k = 0; k < 72; ++k)
        World_To_Pixel(x + r * std::cos(k * kFiveDegrees), y + r * std::sin(k * kFiveDegrees), &xs[k], &ys[k]);
    pxFill(72, xs, ys);
}

void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int filled) {
    const double L = std::min(head_length, std::hypot(x2 - x1, y2 - y1));
    const double Wd = std::min(head_width, L);
    const double a = Calc_Line_Direction_Angle(x1, y1, x2, y2);
    double px[4] = {x1, x2, x2, x2}, py[4] = {y1, y2, y2, y2};
    Transform_Points_To_Local(px, py, 4, 0.0, 0.0, a, 1.0);
    px[2] -= L, py[2] -= Wd / 2;
    px[3] -= L, py[3] += Wd / 2;
    Transform_Points_To_Local(px, py, 4, 0.0, 0.0, -a, 1.0);
    Draw_World_Line(x1, y1, px[1], py[1]);
    if (filled == 1) {
        int xs[3], ys[3];
        for (int k = 0; k < 3; ++k) World_To_Pixel(px[k + 1], py[k + 1], &xs[k], &ys[k]);
        pxFill(3, xs, ys);
    } else {
        Draw_World_Line(px[2], py[2], px[1], py[1]);
        Draw_World_Line(px[3], py[3], px[1], py[1]);
    }
}

void Draw_World_Axis_Cross(double x, double y, const char* label1, const char* label2, double length1,
                           double length2, double angle, double scale) {
    const double u = 1.0 / scale;
    double px[2] = {0.0, length1 * u}, py[2] = {0.0, length2 * u};
    Transform_Points_To_Global(px, py, 2, x, y, angle, 1.0);
    Draw_World_Arrow(px[0], py[0], px[1], py[0], 10 * u, 8 * u, 1);
    Draw_World_Arrow(px[0], py[0], px[0], py[1], 10 * u, 8 * u, 1);
    Pop_RFont(0x1000);
    int tx, ty;
    if (label2 != nullptr) {
        World_To_Pixel(px[0] + 6 * u, py[1], &tx, &ty);
        pxText(tx, ty, label2, static_cast<int>(std::strlen(label2)));
    }
    if (label1 != nullptr) {
        World_To_Pixel(px[1], py[0] - 6 * u, &tx, &ty);
        pxText(tx, ty, label1, static_cast<int>(std::strlen(label1)));
    }
    Push_RFont();
}

void Draw_World_Axis_Cross_2(double x, double y, const char* label1, const char* label2, int, int, double length1,
                             double length2, double angle, double scale) {
    Draw_World_Axis_Cross(x, y, label1, label2, length1, length2, angle, scale);
}

int Format_Length_Dimension_Texts(double length, char* main, char* small) {
    main[0] = small[0] = '\0';
    const double L = Round_To_Decimals(length, 3);
    if (L < 0.01) return 0;
    const double c = 100.0 * L;
    int m = static_cast<int>(c + 0.0001);
    const double f = c - m;
    const double half = Round_To_Decimals(f, 2);
    const bool five = half >= 0.25 && half < 0.74999;
    if (L < 1.0) {
        if (five) std::snprintf(main, 32, "%d", m);
        else std::snprintf(main, 32, "%.0f", c);
    } else {
        if (Round_To_Decimals(c - 0.75 - m, 2) >= 0) ++m;
        std::snprintf(main, 32, "%.2f", m * 0.01);
    }
    if (five) std::strcpy(small, "5");
    return 1;
}

void Draw_World_Length_Dimension(int mode, double x1, double y1, double x2, double y2, double offset) {
    char main[32], small[4];
    if (!Format_Length_Dimension_Texts(std::hypot(x2 - x1, y2 - y1), main, small)) return;
    Draw_World_Dimension(mode, x1, y1, x2, y2, main, small, offset);
}

void Draw_World_Dimension(int mode, double x1, double y1, double x2, double y2, const char* text1,
                          const char* text2, double offset) {
    const WorldView& w = View();
    const char* t1 = text1 == nullptr ? "" : text1;
    const char* t2 = text2 == nullptr ? "" : text2;
    pxExpF(0.7);
    pxSpac(0.1);
    pxOrnt(0.0, 0.0);
    int l, t, r, b;
    pxChH(12.0);
    pxQGTX(t1, &l, &t, &r, &b);
    double width = r - l;
    pxChH(8.4);
    pxQGTX(t2, &l, &t, &r, &b);
    width += r - l;
    if (mode == 1) From_Screen(&x1, nullptr), From_Screen(&x2, nullptr);
    if (mode == 0) From_Screen(nullptr, &y1), From_Screen(nullptr, &y2);
    const double a = Calc_Line_Direction_Angle(x1, y1, x2, y2);
    double px[10] = {x1, x2}, py[10] = {y1, y2};
    Transform_Points_To_Local(px, py, 2, 0.0, 0.0, a, 1.0);
    const double h = offset / std::fabs(w.sy), tk = 5.0 / std::fabs(w.sx);
    const double s = px[1] >= px[0] ? 1.0 : -1.0;
    const double side = h >= 0 ? 1.0 : -1.0;
    // Extension lines at both ends, from just behind the line to the dimension line.
    px[2] = px[0], py[2] = py[0] - side * tk, px[3] = px[0], py[3] = py[0] + h;
    px[4] = px[1], py[4] = py[1] - side * tk, px[5] = px[1], py[5] = py[1] + h;
    // The dimension line, running on over both extension lines.
    px[6] = px[0] - s * tk, py[6] = py[0] + h, px[7] = px[1] + s * tk, py[7] = py[1] + h;
    // The main text at the middle beyond the dimension line, the small one right after it.
    px[8] = 0.5 * (px[0] + px[1]), py[8] = py[0] + h + side * 10.0 / std::fabs(w.sy);
    px[9] = px[8] + s * width / 2 / std::fabs(w.sx), py[9] = py[8] + side * h / 2;
    Transform_Points_To_Local(px, py, 10, 0.0, 0.0, -a, 1.0);
    int X[10], Y[10];
    for (int k = 0; k < 10; ++k) World_To_Pixel(px[k], py[k], &X[k], &Y[k]);
    pxLine(X[6], Y[6], X[7], Y[7]);
    pxLine(X[2], Y[2], X[3], Y[3]);
    pxLine(X[4], Y[4], X[5], Y[5]);
    pxOrnt(kWorldPi - a, 0.0);
    if (*t1) {
        pxChH(12.0);
        pxGBTt(X[8], Y[8], X[8], Y[8], t1, static_cast<int>(std::strlen(t1)), 210);
    }
    if (*t2) {
        pxChH(8.4);
        pxGBTt(X[9], Y[9], X[9], Y[9], t2, static_cast<int>(std::strlen(t2)), 210);
    }
}

void Draw_World_Text(double x, double y, const char* text, int font, int bold) {
    if (bold) Draw_World_Text_Bold(x, y, text, font);
    else Draw_World_Text_Plain(x, y, text, font);
}

void Draw_World_Text_Plain(double x, double y, const char* text, int font) {
    if (text == nullptr) return;
    int px, py;
    World_To_Pixel(x, y, &px, &py);
    Pop_RFont(font);
    pxText(px, py, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
}

void Draw_World_Text_Bold(double x, double y, const char* text, int font) {
    if (text == nullptr) return;
    int px, py;
    World_To_Pixel(x, y, &px, &py);
    Pop_RFont(font);
    pxText(px, py, text, static_cast<int>(std::strlen(text)));
    pxText(px + 1, py, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
}

void Draw_World_Text_Right(double x, double y, const char* text, int font) {
    if (text == nullptr) return;
    int px, py;
    World_To_Pixel(x, y, &px, &py);
    const int width = Get_Text_Pixel_Width_In_Font(text, font & ~0x10000);
    px -= (font & 0x10000) ? width : width - 2;
    Pop_RFont(font);
    pxText(px, py, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
}

int World_Text_Anchor_Mode(int vertical, int horizontal) {
    const int across = vertical == 0 ? 201 : vertical == 4 ? 209 : 225;
    return across + (horizontal == 1 ? 3 : horizontal == 4 ? 1 : 0);
}

void Draw_World_Text_Anchored(double x, double y, const char* text, int font, int vertical, int horizontal) {
    if (text == nullptr) return;
    int px, py;
    World_To_Pixel(x, y, &px, &py);
    Pop_RFont(font);
    pxBTxt(px - 5, py - 5, px + 5, py + 5, text, static_cast<int>(std::strlen(text)),
           World_Text_Anchor_Mode(vertical, horizontal));
    Push_RFont();
}

void Draw_World_Rectangle(double x1, double y1, double x2, double y2) {
    Draw_World_Line(x1, y1, x2, y1);
    Draw_World_Line(x2, y1, x2, y2);
    Draw_World_Line(x2, y2, x1, y2);
    Draw_World_Line(x1, y2, x1, y1);
}

void Draw_World_Centred_Rectangle(double x, double y, double width, double height) {
    Draw_World_Rectangle(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

void Fill_World_Rectangle(double x1, double y1, double x2, double y2) {
    int ax, ay, bx, by;
    World_To_Pixel(x1, y1, &ax, &ay);
    World_To_Pixel(x2, y2, &bx, &by);
    pxRect(ax, ay, bx, by);
}

void Fill_World_Centred_Rectangle(double x, double y, double width, double height) {
    Fill_World_Rectangle(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

void Clear_World_Rectangle(double x1, double y1, double x2, double y2) {
    const int keep = pxQFgc();
    pxFgc(GetRVQColor(-1));
    Fill_World_Rectangle(x1, y1, x2, y2);
    pxFgc(keep);
}

void Draw_World_Polygon(int n, const double* x, const double* y) {
    if (n <= 0 || x == nullptr || y == nullptr) return;
    for (int k = 0; k < n; ++k) Draw_World_Line(x[k], y[k], x[(k + 1) % n], y[(k + 1) % n]);
}

void Fill_World_Polygon(int n, const double* x, const double* y) {
    if (n <= 0 || x == nullptr || y == nullptr) return;
    std::vector<int> xs(static_cast<std::size_t>(n)), ys(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) World_To_Pixel(x[k], y[k], &xs[static_cast<std::size_t>(k)], &ys[static_cast<std::size_t>(k)]);
    pxFill(n, xs.data(), ys.data());
}

// ---- Screen texts ----

void Fill_Screen_Text_Field(int x, int y, double n, int colour) {
    pxFgc(colour);
    pxRect(x - 1, y + 3, static_cast<int>(x + 8 * n), y - 10);
}

void Erase_Screen_Text_Field(int x, int y, double n) {
    const int keep = pxQFgc();
    Fill_Screen_Text_Field(x, y, n, GetRVQColor(-1));
    pxFgc(keep);
}

void Draw_Screen_Font_Text(int x, int y, const char* text, int font, int colour) {
    if (text == nullptr) return;
    const int keep = pxQFgc();
    Pop_RFont(font);
    pxFgc(colour);
    pxText(x, y, text, static_cast<int>(std::strlen(text)));
    Push_RFont();
    pxFgc(keep);
}

void Draw_Screen_State_Text(int x, int y, const char* text, int font, int state) {
    const int colour = state == -1 ? GetRVQColor(-6) : state == 0 ? BLACK_CI : GetRVQColor(-9);
    Draw_Screen_Font_Text(x, y, text, font, colour);
}

int Measure_Font_Text(const char* text, int font) {
    const bool bold = (font & 0x10000) != 0;
    return Get_Text_Pixel_Width_In_Font(text, font & ~0x10000) + 3 + (bold ? 2 : 0);
}

int Add_Optical_Check_Button(int x, int y, int event) {
    const int button = Add_Single_Button_to_PS(x, y, 1, event, nullptr, 0, 0);
    Reset_Button_Frame(button);
    Set_Comment_to_Button_PS(button, "optische Kontrolle"_cp);
    return button;
}

// ---- Colours ----

void Lighten_RGB(int* red, int* green, int* blue, double percent) {
    if (red == nullptr || green == nullptr || blue == nullptr) return;
    Apply_Lightness_Step(*red, *green, *blue, 1.0 + percent * 0.01, red, green, blue);
}

int Lighten_Colour(int colour, double percent) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    Lighten_RGB(&r, &g, &b, percent);
    return Nearest_RGB_Color(r, g, b);
}

// ---- Bit row ----

void Init_Bit_Row(BitRow* row, int bits, int second) {
    if (row == nullptr) return;
    row->bits = std::max(0, bits);
    row->second = second;
    row->zero = 0;
    row->bytes = static_cast<unsigned char*>(std::calloc(static_cast<std::size_t>((row->bits + 7) / 8) + 1, 1));
}

void Free_Bit_Row(BitRow* row) {
    if (row == nullptr) return;
    std::free(row->bytes);
    row->bytes = nullptr;
}

// ---- Icon popups ----

int Popup_Icon_Row(PopupIconChoice choice) {
    const int n = choice.count, iw = choice.icon_width, ih = choice.icon_height;
    Pop_RFont(0);
    const int T = Popup_Title_Width(choice.title);
    int d = n * iw + 5 * n + 11, title_at, start;
    if (d < T) {
        title_at = 8;
        start = (T - n * (iw + 5) + 21) / 2 - 1;
        d = T + 16;
    } else {
        title_at = (d - T) / 2;
        start = 7;
    }
    const int g = RFONT_HEIGHT + ih + 20;
    int x = choice.x, y = choice.y, x2 = x + d, y2 = y + g;
    Check_Prop_Sheet_Frames(&x, &y, &x2, &y2);
    const int from[4] = {choice.anchor_x, choice.anchor_y, choice.anchor_x + d / 2, choice.anchor_y + g / 2};
    const int to[4] = {x, y, x + d, y + g};
    Zoom_Rectangle(from, to);
    Define_Prop_Sheet(x, y, x + d, y + g, 0, 0, "", n, 0);
    const int keep = pxQFgc();
    pxFgc(BLACK_CI);
    if (choice.title != nullptr) {
        const int length = static_cast<int>(std::strlen(choice.title));
        pxText(x + title_at, y + RFONT_HEIGHT + 6, choice.title, length);
        pxText(x + title_at - 1, y + RFONT_HEIGHT + 6, choice.title, length);
    }
    pxFgc(keep);
    const int by = y + RFONT_HEIGHT + 12;
    if (n < 1) {
        pxDrawTransparentDIB(choice.picture, x + start, by, x + start + iw - 1, by + ih - 1, 201, -1, 192, 192, 192);
    }
    for (int j = 0; j < n; ++j) {
        const int bx = x + start + j * (iw + 5);
        const int button = Add_Icon_Button(bx, by, j + 1, choice.tooltips ? choice.tooltips[j] : nullptr);
        Draw_Icon_Cell(choice.picture, j * iw, 0, iw, ih, bx, by);
        Snap_Colored_Layout_of_Single_Button(button);
    }
    Add_Escape_Area_to_PS(x, y, x + d, y + g, 1, 99);
    Set_ClickOutsideEvent_to_PS(99);
    Push_RFont();
    int* offset = View().row_offset;
    if (offset[0] == 0 && offset[1] == 0) offset[0] = start + iw / 2, offset[1] = RFONT_HEIGHT + 12 + ih / 2;
    return Run_Icon_Popup(x, y, n, offset);
}

int Popup_Icon_List(PopupIconChoice choice) {
    const int n = choice.count, iw = choice.icon_width, ih = choice.icon_height;
    Pop_RFont(0);
    int u = std::max(Popup_Title_Width(choice.title) + 16, iw + 16);
    for (int j = 0; j < n && choice.tooltips != nullptr; ++j)
        u = std::max(u, iw + Popup_Title_Width(choice.tooltips[j]) + 21);
    const int g = RFONT_HEIGHT + n * (ih + 5) + 15;
    int x = choice.x, y = choice.y, x2 = x + u, y2 = y + g;
    Check_Prop_Sheet_Frames(&x, &y, &x2, &y2);
    const int from[4] = {choice.anchor_x, choice.anchor_y, choice.anchor_x + u / 2, choice.anchor_y + g / 2};
    const int to[4] = {x, y, x + u, y + g};
    Zoom_Rectangle(from, to);
    Define_Prop_Sheet(x, y, x + u, y + g, 0, 0, "", n, 0);
    const int keep = pxQFgc();
    pxFgc(BLACK_CI);
    if (choice.title != nullptr) {
        const int length = static_cast<int>(std::strlen(choice.title));
        pxText(x + 8, y + RFONT_HEIGHT + 6, choice.title, length);
        pxText(x + 9, y + RFONT_HEIGHT + 6, choice.title, length);
    }
    const int bx = x + u - iw - 8;
    for (int j = 0; j < n; ++j) {
        const int by = y + RFONT_HEIGHT + 12 + j * (ih + 5);
        const char* tip = choice.tooltips ? choice.tooltips[j] : nullptr;
        const int button = Add_Icon_Button(bx, by, j + 1, tip);
        if (tip != nullptr) {
            pxFgc(BLACK_CI);
            pxText(x + 8, by + 1 + (ih + RFONT_HEIGHT) / 2, tip, static_cast<int>(std::strlen(tip)));
        }
        Draw_Icon_Cell(choice.picture, 0, j * ih, iw, ih, bx, by);
        Snap_Colored_Layout_of_Single_Button(button);
    }
    pxFgc(keep);
    Add_Escape_Area_to_PS(x, y, x + u, y + g, 1, 99);
    Set_ClickOutsideEvent_to_PS(99);
    Push_RFont();
    int* offset = View().list_offset;
    if (offset[0] == 0 && offset[1] == 0) offset[0] = iw / 2 + 8, offset[1] = ih / 2 + RFONT_HEIGHT + 12;
    return Run_Icon_Popup(x, y, n, offset);
}

void Reset_World_View(void) { View() = WorldView{}; }
