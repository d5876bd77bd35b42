// Screen shape primitives: turning of int pixel points, the polygons, triangles, circles and
// slotted holes of the input-page sketches.  No state: every outline is built in the call's own
// arrays.  Each drawing routine restores the drawing colour it found.
#include "drawings/screen_primitives.h"

#include <cmath>

#include "platform/platform.h"
#include "toolkit/toolkit.h"
#include "drawings/screen_primitives_internal.h"

namespace {

const double kScreenPi = 3.141592653589793;

// Cosine and sine of a turn: fixed pairs within 0.001 of 0, pi, pi/2, 3pi/2 (in that order), so
// that quarter turns map pixel rows onto pixel columns without drift.
void Screen_Turning_Pair(double angle, double* c, double* s) {
    // The angle is compared as given, without reduction to one turn, so 2 pi or -pi/2 matches none
    // of the fixed cases and takes the library's cosine and sine in the last branch.
    if (std::fabs(angle) < 0.001) *c = 1.0, *s = 0.0;
    else if (std::fabs(angle - kScreenPi) < 0.001) *c = -1.0, *s = 1.2246467991473532e-16;
    else if (std::fabs(angle - kScreenPi / 2) < 0.001) *c = 6.123233995736766e-17, *s = 1.0;
    else if (std::fabs(angle - 3 * kScreenPi / 2) < 0.001) *c = -1.8369701987210297e-16, *s = -1.0;
    else *c = std::cos(angle), *s = std::sin(angle);
}

// Fill and outline of a polygon by the fill, width, colour rule; the caller keeps the colour.
void Fill_And_Outline(int n, const int* xs, const int* ys, int fill, int width, int colour) {
    // An empty polygon leaves here, before the drawing colour is changed or pxFill is called.
    if (n < 1) return;
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(n, xs, ys);
    }
    // The outline comes after the fill so that its lines lie on top of the filled area. Width 0
    // still passes this test; only a negative width or colour suppresses the lines.
    if (width >= 0 && colour >= 0) {
        pxFgc(colour);
        for (int i = 0; i < n; ++i) {
            // The modulo closes the figure: with n = 4 the last edge runs from point 3 back to
            // point 0.
            const int j = (i + 1) % n;
            pxTkLn(xs[i], ys[i], xs[j], ys[j], width);
        }
    }
}

// Regular polygon of n vertices, vertex i at (x + r sin(i step), y + r cos(i step)).
void Regular_Screen_Polygon(int x, int y, int r, int n, double step, int fill, int width, int colour) {
    if (r < 1) return;
    // Room for 16 vertices, so n must not exceed 16; the callers below pass 16 and 6.
    int xs[16], ys[16];
    for (int i = 0; i < n; ++i) {
        // Only the offset is rounded and the whole-pixel centre added afterwards, so a figure
        // keeps the same shape wherever it is placed. Vertex 0 lies straight below the centre, as
        // y grows downwards. For a hexagon with r = 10, vertex 1 has the offset (8.66, 5), which
        // gives (x + 9, y + 5).
        xs[i] = x + Round_Double_To_Int(r * std::sin(i * step));
        ys[i] = y + Round_Double_To_Int(r * std::cos(i * step));
    }
    Draw_Screen_Polygon(n, xs, ys, fill, width, colour);
}

}  // namespace

// ---- Turning ----

void Rotate_Screen_Points(int cx, int cy, int* xs, int* ys, int n, double angle) {
    double c = 1.0, s = 0.0;
    Screen_Turning_Pair(angle, &c, &s);
    for (int i = 0; i < n; ++i) {
        // Both differences are taken before either coordinate is overwritten, since the new y
        // still needs the old x. A turn of pi/2 about (0, 0) takes (10, 0) to (0, -10), which is
        // upwards on the screen and so counterclockwise.
        const double dx = xs[i] - cx, dy = ys[i] - cy;
        xs[i] = Round_Double_To_Int(cx + c * dx + s * dy);
        ys[i] = Round_Double_To_Int(cy + c * dy - s * dx);
    }
}

void Rotate_Screen_Quad(int cx, int cy, int* xs, int* ys, double angle) { Rotate_Screen_Points(cx, cy, xs, ys, 4, angle); }

// The two pointers serve as arrays of length one, so the point is turned in place.
void Rotate_Screen_Point(int cx, int cy, int* x, int* y, double angle) { Rotate_Screen_Points(cx, cy, x, y, 1, angle); }

// ---- Shapes of given points ----

void Draw_Screen_Polygon(int n, const int* xs, const int* ys, int fill, int width, int colour) {
    const int keep = pxQFgc();
    Fill_And_Outline(n, xs, ys, fill, width, colour);
    pxFgc(keep);
}

void Draw_Screen_Quad_Points(const int* xs, const int* ys, int fill, int width, int colour) {
    Draw_Screen_Polygon(4, xs, ys, fill, width, colour);
}

void Draw_Screen_Hexagon_Points(const int* xs, const int* ys, int fill, int width, int colour) {
    Draw_Screen_Polygon(6, xs, ys, fill, width, colour);
}

void Draw_Screen_Octagon_Points(const int* xs, const int* ys, int fill, int colour) {
    const int keep = pxQFgc();
    Fill_And_Outline(8, xs, ys, fill, colour >= 0 ? 1 : -1, colour);
    pxFgc(keep);
}

void Draw_Screen_Weld_Triangle(int x, int y, int s, int h, double angle, int flag, int fill, int colour) {
    // Corner 0 is the pivot and stays put under the turn. The flag picks the third corner and with
    // it the place of the right angle before turning: (x, y + h) for 0, (x - s, y) otherwise.
    int xs[3] = {x, x - s, flag == 0 ? x : x - s};
    int ys[3] = {y, y + h, flag == 0 ? y + h : y};
    Rotate_Screen_Points(x, y, xs, ys, 3, angle);
    Draw_Screen_Polygon(3, xs, ys, fill, 1, colour);
}

// ---- Circles, lines, rectangles ----

void Draw_Screen_Circle16(int x, int y, int r, int fill, int width, int colour) {
    Regular_Screen_Polygon(x, y, r, 16, kScreenPi / 8, fill, width, colour);
}

void Draw_Screen_Hexagon(int x, int y, int r, int fill, int width, int colour) {
    Regular_Screen_Polygon(x, y, r, 6, kScreenPi / 3, fill, width, colour);
}

void Draw_Screen_Thick_Line(int x1, int y1, int x2, int y2, int colour, int width) {
    if (colour < 0 || width < 0) return;
    const int keep = pxQFgc();
    pxFgc(colour);
    pxTkLn(x1, y1, x2, y2, width);
    pxFgc(keep);
}

void Draw_Screen_Framed_Rectangle(int x1, int y1, int x2, int y2, int fill, int width, int colour) {
    Fill_Screen_Rectangle(x1, y1, x2, y2, fill);
    // The corners run round the rectangle, as the polygon joins neighbours in order. The fill
    // passed on is -1 because the area has already been filled above.
    const int xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    Draw_Screen_Polygon(4, xs, ys, -1, width, colour);
}

void Draw_Screen_Band(int x1, int y1, int x2, int y2, int w, int h, int fill, int width, int colour) {
    // Integer halves make an odd size lose a pixel: w = 5 moves the sides by 2 each way, a width
    // of 4.
    const int xs[4] = {x1 - w / 2, x2 - w / 2, x2 + w / 2, x1 + w / 2};
    const int ys[4] = {y1 - h / 2, y2 - h / 2, y2 + h / 2, y1 + h / 2};
    Draw_Screen_Polygon(4, xs, ys, fill, width, colour);
}

void Draw_Screen_Rotated_Rectangle(int x, int y, int w, int h, double angle, int fill, int width, int colour) {
    // The corners are halved before the turn, so w = 7 spans x - 3 to x + 3.
    int xs[4] = {x + w / 2, x + w / 2, x - w / 2, x - w / 2};
    int ys[4] = {y + h / 2, y - h / 2, y - h / 2, y + h / 2};
    Rotate_Screen_Quad(x, y, xs, ys, angle);
    Draw_Screen_Polygon(4, xs, ys, fill, width, colour);
}

// ---- Triangles ----

void Draw_Screen_Sector_Triangle(int x, int y, int r, double start, double sweep, int fill, int width, int colour) {
    const double c0 = Snap_Unit_Value(std::cos(start)), s0 = Snap_Unit_Value(std::sin(start));
    const double c1 = Snap_Unit_Value(std::cos(start + sweep)), s1 = Snap_Unit_Value(std::sin(start + sweep));
    const int xs[3] = {x, Round_Double_To_Int(x + c0 * r), Round_Double_To_Int(x + c1 * r)};
    // The sine is subtracted because y grows downwards, which makes positive angles open upwards.
    // Start 0 with a sweep of pi/2 gives (x + r, y) and (x, y - r).
    const int ys[3] = {y, Round_Double_To_Int(y - s0 * r), Round_Double_To_Int(y - s1 * r)};
    Draw_Screen_Polygon(3, xs, ys, fill, width, colour);
}

void Draw_Screen_Quadrant_Triangle(int x, int y, int r, int quadrant, int fill, int width, int colour) {
    if (quadrant < 0 || quadrant > 3) return;
    // Each quadrant starts a quarter turn after the one before: quadrant 2 starts at pi and gives
    // (x - r, y) and (x, y + r).
    Draw_Screen_Sector_Triangle(x, y, r, quadrant * kScreenPi / 2, kScreenPi / 2, fill, width, colour);
}

void Draw_Screen_Lower_Quadrant_Triangle(int x, int y, int r, int quadrant, int fill, int width, int colour) {
    if (quadrant == 2 || quadrant == 3) Draw_Screen_Quadrant_Triangle(x, y, r, quadrant, fill, width, colour);
}

// ---- Slotted hole and ellipse quarters ----

void Draw_Screen_Slotted_Hole(int x, int y, int r, int L, double angle_degrees, int fill, int width, int colour) {
    if (r < 1 || L < r) return;
    // The 18 places are filled exactly: 9 points of the right cap, 1 point that opens the left
    // cap, and 8 more of the left cap. The offsets stay unrounded doubles until after the turn, so
    // each coordinate is converted to a pixel only once.
    double px[18], py[18];
    int n = 0;
    for (int i = 0; i <= 8; ++i, ++n) px[n] = L / 2 + r * std::sin(i * kScreenPi / 8), py[n] = r * std::cos(i * kScreenPi / 8);
    // This is the left cap's own point for i = 8, where the sine is 0 and the cosine -1. The step
    // to it from the right cap's last point forms one straight side; the polygon's closing edge
    // forms the other. L / 2 is an integer division, so L = 21 puts the cap centres 10 pixels
    // either side of x.
    px[n] = -(L / 2), py[n] = -r, ++n;
    for (int i = 9; i <= 16; ++i, ++n) px[n] = -(L / 2) + r * std::sin(i * kScreenPi / 8), py[n] = r * std::cos(i * kScreenPi / 8);
    int xs[18], ys[18];
    if (std::fabs(angle_degrees) > 0.01) {
        // Turned with the library's sine and cosine, truncating toward zero.
        const double a = angle_degrees * 0.017453292519943295, c = std::cos(a), s = std::sin(a);
        for (int i = 0; i < n; ++i) {
            // The cast applies to the offset before the centre is added, so -3.7 becomes -3 and
            // 3.7 becomes 3, and opposite points stay symmetric about the centre.
            xs[i] = x + static_cast<int>(c * px[i] + s * py[i]);
            ys[i] = y + static_cast<int>(c * py[i] - s * px[i]);
        }
    } else {
        for (int i = 0; i < n; ++i) xs[i] = x + Round_Double_To_Int(px[i]), ys[i] = y + Round_Double_To_Int(py[i]);
    }
    Draw_Screen_Polygon(n, xs, ys, fill, width, colour);
}

void Calc_Ellipse_Quarter_Points(int x, int y, double rx, double ry, int* xs, int* ys, int k, int n, int direction) {
    if (n < 1) return;
    // Dividing by n + 1 keeps both end points out: n = 2 gives steps of 30 degrees and, with k =
    // 0, points at 30 and 60 degrees. A whole quarter is n + 1 steps, so k = 3 continues with 120
    // and 150 degrees.
    const double step = (kScreenPi / 2) / (n + 1);
    for (int j = 1; j <= n; ++j) {
        const double t = (k + j) * step;
        // Reverse order changes only the storage index: with n = 3 the first point computed goes
        // to place 2 and the last to place 0.
        const int at = direction < 0 && n != 1 ? n - j : j - 1;
        xs[at] = Round_Double_To_Int(x + rx * std::sin(t));
        ys[at] = Round_Double_To_Int(y - ry * std::cos(t));
    }
}

void Reset_Screen_Profile_Placement(ScreenProfilePlacement* placement) {
    if (placement == nullptr) return;
    *placement = ScreenProfilePlacement{};
    // Must follow the reset above, which would overwrite it. Zero would not do for "no colour",
    // since the drawing routines here treat only negative values as none.
    placement->fill_colour = placement->line_colour = placement->second_colour = -1;
}
