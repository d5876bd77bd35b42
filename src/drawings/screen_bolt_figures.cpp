// Screen bolt figures: side views with the axis along x or y or along a turned axis, plan views.
// No state; every routine restores the drawing colour it found.
#include "drawings/screen_bolt_figures.h"

#include "platform/platform.h"
#include "toolkit/toolkit.h"
#include "drawings/screen_primitives.h"
#include "drawings/screen_primitives_internal.h"

namespace {

const double kBoltPi = 3.141592653589793;

// Head, nut and bolt-end proportions of a bolt (pixels, integer division).
struct BoltProportions {
    int A, B;     // head: straight part and outer chamfer
    int N, O;     // nut: chamfer at each end and straight part
    int e;        // bolt end beyond the nut
};

BoltProportions Proportions(int k, int m) { return {4 * k / 5, 2 * k / 5, 3 * m / 20, 7 * m / 10, m / 2}; }

// Eight points of a block of width w with chamfered ends, built from (x, y): orientation 1 or 3
// upwards (near chamfer b, straight part c, far chamfer a), other orientations toward +x.  The
// chamfers move the corners in by w/12.
void Bolt_Block_Points(int x, int y, int c, int a, int b, int w, int orientation, int* xs, int* ys) {
    const int h = w / 2, in = w / 12;
    const int along[8] = {0, b, b + c, b + c + a, b + c + a, b + c, b, 0};
    const int across[8] = {-h + in, -h, -h, -h + in, h - in, h, h, h - in};
    for (int i = 0; i < 8; ++i) {
        if (orientation == 1 || orientation == 3)
            xs[i] = x + across[i], ys[i] = y - along[i];
        else
            xs[i] = x + along[i], ys[i] = y + across[i];
    }
}

void Bolt_Block(int x, int y, int c, int a, int b, int w, int orientation, int fill, int outline) {
    int xs[8], ys[8];
    Bolt_Block_Points(x, y, c, a, b, w, orientation, xs, ys);
    Draw_Screen_Octagon_Points(xs, ys, fill, outline);
}

// The vertical block turned about (x, y) by the angle plus 3pi/2 (angle 0 points it toward +x).
void Rotated_Bolt_Block(int x, int y, int c, int a, int b, int w, double angle, int fill, int outline) {
    int xs[8], ys[8];
    Bolt_Block_Points(x, y, c, a, b, w, 1, xs, ys);
    Rotate_Screen_Points(x, y, xs, ys, 8, angle + 3 * kBoltPi / 2);
    Draw_Screen_Octagon_Points(xs, ys, fill, outline);
}

// Six points of the bolt end of width w and straight length d from (x, y), the tip moving in by
// q = 3w/20 over a further q (q with the sign of d): orientation 1 or 3 along +y, others along -x.
void Bolt_End_Points(int x, int y, int w, int d, int orientation, int* xs, int* ys) {
    const int q = d < 0 ? -(3 * w / 20) : 3 * w / 20, qa = 3 * w / 20;
    if (orientation == 1 || orientation == 3) {
        const int l = x - w / 2;
        const int px[6] = {l, l, l + qa, l + w - qa, l + w, l + w};
        const int py[6] = {y, y + d, y + d + q, y + d + q, y + d, y};
        for (int i = 0; i < 6; ++i) xs[i] = px[i], ys[i] = py[i];
    } else {
        const int t = y - w / 2;
        const int px[6] = {x, x - d, x - d - q, x - d - q, x - d, x};
        const int py[6] = {t, t, t + qa, t + w - qa, t + w, t + w};
        for (int i = 0; i < 6; ++i) xs[i] = px[i], ys[i] = py[i];
    }
}

void Bolt_End(int x, int y, int w, int d, int orientation, int fill, int outline) {
    int xs[6], ys[6];
    Bolt_End_Points(x, y, w, d, orientation, xs, ys);
    Draw_Screen_Hexagon_Points(xs, ys, fill, 1, outline);
}

// A point of the bolt's own axis system (u along the axis toward the head, v across) on the
// screen, turned about (x, y) by the angle.
void Axis_Point(int x, int y, int u, int v, double angle, int* px, int* py) {
    *px = x + u, *py = y + v;
    Rotate_Screen_Point(x, y, px, py, angle);
}

}  // namespace

void Draw_Screen_Bolt(int x1, int y1, int x2, int y2, int t, int hw, int k, int m, int w1, int w2, int ww,
                      int orientation, int fill, int switch_, int colour) {
    if (orientation < 0 || orientation > 3) return;
    const int keep = pxQFgc();
    const int outline = switch_ >= 0 ? colour : fill;
    const BoltProportions p = Proportions(k, m);
    const int w = 2 * hw;
    switch (orientation) {
        case 1:  // head on top, axis along y
            Fill_Screen_Rectangle(x1 - t, y1 - w1, x2 + t, y2 + w2, fill);
            Draw_Screen_Thick_Line(x1 - t, y1 - w1, x1 - t, y2 + w2, outline, 1);
            Draw_Screen_Thick_Line(x2 + t, y1 - w1, x2 + t, y2 + w2, outline, 1);
            if (w1 > 0) Draw_Screen_Framed_Rectangle(x1 - ww, y1, x2 + ww, y1 - w1, fill, 1, colour);
            Bolt_Block(x1, y1 - w1, p.A, p.B, 0, w, 1, fill, outline);
            if (w2 > 0) Draw_Screen_Framed_Rectangle(x1 - ww, y2, x2 + ww, y2 + w2, fill, 1, colour);
            Bolt_End(x1, y2 + w2 + m, 2 * t, p.e, 1, fill, outline);
            Bolt_Block(x1, y2 + w2 + m, p.O, p.N, p.N, w, 1, fill, outline);
            break;
        case 3:  // head at the bottom, axis along y
            Fill_Screen_Rectangle(x1 - t, y1 - w2, x2 + t, y2 + w1, fill);
            Draw_Screen_Thick_Line(x1 - t, y1 - w2, x1 - t, y2 + w1, outline, 1);
            Draw_Screen_Thick_Line(x2 + t, y1 - w2, x2 + t, y2 + w1, outline, 1);
            if (w1 > 0) Draw_Screen_Framed_Rectangle(x1 - ww, y2, x2 + ww, y2 + w1, fill, 1, colour);
            Bolt_Block(x1, y2 + w1 + k, p.A, 0, p.B, w, 3, fill, outline);
            if (w2 > 0) Draw_Screen_Framed_Rectangle(x1 - ww, y1, x2 + ww, y1 - w2, fill, 1, colour);
            Bolt_End(x1, y1 - w2 - m, 2 * t, -p.e, 3, fill, outline);
            Bolt_Block(x1, y1 - w2, p.O, p.N, p.N, w, 3, fill, outline);
            break;
        case 0:  // head on the right, axis along x
            Fill_Screen_Rectangle(x1 + w1, y1 - t, x2 - w2, y2 + t, fill);
            Draw_Screen_Thick_Line(x1 + w1, y1 - t, x2 - w2, y1 - t, outline, 1);
            Draw_Screen_Thick_Line(x1 + w1, y2 + t, x2 - w2, y2 + t, outline, 1);
            if (w1 > 0) Draw_Screen_Framed_Rectangle(x1, y1 - ww, x1 + w1, y2 + ww, fill, 1, colour);
            Bolt_Block(x1 + w1, y1, p.A, p.B, 0, w, 0, fill, outline);
            if (w2 > 0) Draw_Screen_Framed_Rectangle(x2, y2 - ww, x2 - w2, y2 + ww, fill, 1, colour);
            Bolt_End(x2 - w2 - m, y2, 2 * t, p.e, 0, fill, outline);
            Bolt_Block(x2 - w2 - m, y2, p.O, p.N, p.N, w, 0, fill, outline);
            break;
        default:  // 2: head on the left, axis along x
            Fill_Screen_Rectangle(x2 - w1, y1 - t, x1 + w2, y2 + t, fill);
            Draw_Screen_Thick_Line(x2 - w1, y1 - t, x1 + w2, y1 - t, outline, 1);
            Draw_Screen_Thick_Line(x2 - w1, y2 + t, x1 + w2, y2 + t, outline, 1);
            if (w1 > 0) Draw_Screen_Framed_Rectangle(x2, y1 - ww, x2 - w1, y2 + ww, fill, 1, colour);
            Bolt_Block(x2 - w1 - k, y1, p.A, 0, p.B, w, 2, fill, outline);
            if (w2 > 0) Draw_Screen_Framed_Rectangle(x1, y2 - ww, x1 + w2, y2 + ww, fill, 1, colour);
            Bolt_End(x1 + w2 + m, y2, 2 * t, -p.e, 2, fill, outline);
            Bolt_Block(x1 + w2, y2, p.O, p.N, p.N, w, 2, fill, outline);
            break;
    }
    pxFgc(keep);
}

void Draw_Screen_Rotated_Bolt(int x, int y, int c, int t, int hw, int k, int m, int w1, int w2, int ww, double angle,
                              int fill, int switch_, int colour) {
    const int keep = pxQFgc();
    const int outline = switch_ >= 0 ? colour : fill;
    const BoltProportions p = Proportions(k, m);
    // A quadrangle of the axis system between u0 and u1, half-width v.
    auto quad = [&](int u0, int u1, int v, int* xs, int* ys) {
        const int us[4] = {u0, u1, u1, u0}, vs[4] = {-v, -v, v, v};
        for (int i = 0; i < 4; ++i) Axis_Point(x, y, us[i], vs[i], angle, &xs[i], &ys[i]);
    };
    int xs[6], ys[6];
    quad(w1, -c - w2, t, xs, ys);
    Draw_Screen_Quad_Points(xs, ys, fill, -1, -1);
    Draw_Screen_Thick_Line(xs[0], ys[0], xs[1], ys[1], outline, 1);
    Draw_Screen_Thick_Line(xs[2], ys[2], xs[3], ys[3], outline, 1);
    if (w1 > 0) {
        quad(0, w1, ww, xs, ys);
        Draw_Screen_Quad_Points(xs, ys, fill, 1, colour);
    }
    if (w2 > 0) {
        quad(-c - w2, -c, ww, xs, ys);
        Draw_Screen_Quad_Points(xs, ys, fill, 1, colour);
    }
    int hx = 0, hy = 0;
    Axis_Point(x, y, w1, 0, angle, &hx, &hy);
    Rotated_Bolt_Block(hx, hy, p.A, p.B, 0, 2 * hw, angle, fill, outline);
    int ex = 0, ey = 0;
    Axis_Point(x, y, -c - w2 - m, 0, angle, &ex, &ey);
    Bolt_End_Points(ex, ey, 2 * t, p.e, 1, xs, ys);
    Rotate_Screen_Points(ex, ey, xs, ys, 6, angle + 3 * kBoltPi / 2);
    Draw_Screen_Hexagon_Points(xs, ys, fill, 1, outline);
    int nx = 0, ny = 0;
    Axis_Point(x, y, -c - w2, 0, angle, &nx, &ny);
    Rotated_Bolt_Block(nx, ny, p.O, p.N, p.N, 2 * hw, angle + kBoltPi, fill, outline);
    pxFgc(keep);
}

void Draw_Screen_Bolt_Plan(int x, int y, int hole_radius, int hexagon_radius, int washer_radius, int fill, int colour) {
    const int keep = pxQFgc();
    const int grey = GuiColours.dark_grey, black = GuiColours.black;
    int a = hole_radius > 0 ? grey : black, b = hole_radius > 0 ? black : grey;
    if (colour < 0) a = b = grey;
    if (washer_radius > 0) Draw_Screen_Circle16(x, y, washer_radius, fill, 1, a);
    if (hexagon_radius > 0) Draw_Screen_Hexagon(x, y, hexagon_radius, fill, 1, b);
    if (hole_radius > 0) {
        pxSLn(4);
        Draw_Screen_Circle16(x, y, hole_radius, -1, 1, colour);
        pxSLn(0);
    }
    pxFgc(keep);
}

void Draw_Screen_Bolt_Plan_Outline(int x, int y, int hole_radius, int hexagon_radius, int washer_radius, int width,
                                   int colour) {
    if (washer_radius > 0) Draw_Screen_Circle16(x, y, washer_radius, -1, width, colour);
    if (hexagon_radius > 0) Draw_Screen_Hexagon(x, y, hexagon_radius, -1, width, colour);
    if (hole_radius > 0) Draw_Screen_Circle16(x, y, hole_radius, -1, width, colour);
}
