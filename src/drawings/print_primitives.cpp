// Print drawing primitives: turning of points, quarter-ellipse points and the filled and outlined
// shapes of the detail and profile figures.  State: the outline of a slotted hole is built in
// static arrays of 64 points that every call overwrites.
#include "drawings/print_primitives.h"

#include <cmath>
#include <utility>

#include "printlist/printlist.h"
#include "toolkit/toolkit.h"
#include "drawings/print_primitives_internal.h"

namespace {

const double kPi = 3.141592653589793;
// Radians. An angle 0.0009 off a quarter turn is snapped to it, which moves a point 1000 units
// from the centre by about 0.9 units.
const double kNear = 0.001;

// Cosine and sine of the first rule: exact pairs at pi, pi/2, 3pi/2 and 2pi.
void Turning_Pair(double angle, double* c, double* s) {
    // The tiny non-zero entries are the cosines and sines of the double values of pi, pi/2 and
    // 3pi/2, so a snapped angle gives the same pair as the multiple itself. Negative angles such
    // as -pi/2 match no branch and go through cos and sin.
    if (std::fabs(angle - kPi) < kNear) *c = -1.0, *s = 1.2246467991473532e-16;
    else if (std::fabs(angle - kPi / 2) < kNear) *c = 6.123233995736766e-17, *s = 1.0;
    else if (std::fabs(angle - 3 * kPi / 2) < kNear) *c = -1.8369701987210297e-16, *s = -1.0;
    else if (std::fabs(angle - 2 * kPi) < kNear) *c = 1.0, *s = 0.0;
    else *c = std::cos(angle), *s = std::sin(angle);
}

// The second rule: 0, pi, pi/2, 3pi/2 and no 2pi.
void Second_Turning_Pair(double angle, double* c, double* s) {
    // The test near 0 sits here because the callers of this rule do not return early for a zero
    // angle, as Rotate_Print_Points does. An angle near 2pi falls through to cos and sin.
    if (std::fabs(angle) < kNear) *c = 1.0, *s = 0.0;
    else if (std::fabs(angle - kPi) < kNear) *c = -1.0, *s = 1.2246467991473532e-16;
    else if (std::fabs(angle - kPi / 2) < kNear) *c = 6.123233995736766e-17, *s = 1.0;
    else if (std::fabs(angle - 3 * kPi / 2) < kNear) *c = -1.8369701987210297e-16, *s = -1.0;
    else *c = std::cos(angle), *s = std::sin(angle);
}

void Turn(double* x, double* y, double cx, double cy, double c, double s) {
    // Both offsets are taken before either coordinate is written, since the new y still needs the
    // old x. A quarter turn takes the offset (1, 0) to (0, -1).
    const double dx = *x - cx, dy = *y - cy;
    *x = cx + c * dx + s * dy;
    *y = cy - s * dx + c * dy;
}

void Write_Pen(int pen) { Write_OLI_Graphic_Command(Get_OLI_Graphic_Stream(), " 4 %d\n", pen); }

void Fill(int n, double* xs, double* ys, int fill, int pattern) {
    // Returns before colour and pattern are set, so an unfilled shape leaves both as they were.
    // The function has no save and restore of its own; the outline functions that call it bracket
    // it.
    if (fill < 0) return;
    Set_Plot_Colour(static_cast<unsigned>(fill));
    Set_OLI_Hatch_Pattern(pattern);
    Fill_OLI_Polygon(n, xs, ys);
}

// Line outline: filled, then every side as its own coloured line.
void Line_Outline(int n, double* xs, double* ys, int fill, int pattern, int pen, int colour) {
    Save_OLI_Graphic_State();
    Fill(n, xs, ys, fill, pattern);
    if (pen >= 0 && colour >= 0)
        for (int i = 0; i < n; ++i) {
            // The modulo closes the shape: with n = 4 the last side runs from point 3 back to
            // point 0, so callers must not repeat the first point.
            const int j = (i + 1) % n;
            Plot_Coloured_Line(xs[i], ys[i], xs[j], ys[j], colour, pen);
        }
    Restore_OLI_Graphic_State();
}

// Closed outline: filled (then pen 1), one closed polyline in the outline colour.
void Closed_Outline(int n, double* xs, double* ys, int fill, int pattern, int pen, int outline_colour) {
    Save_OLI_Graphic_State();
    if (fill >= 0) {
        Fill(n, xs, ys, fill, pattern);
        // Matters when the pen is negative but the outline colour is not: the polyline is then
        // drawn with pen 1 in the fill colour, because the block that sets pen and colour is
        // skipped.
        Write_Pen(1);
    }
    // The outline colour alone decides whether a line is drawn; unlike in Line_Outline, a negative
    // pen does not suppress it.
    if (outline_colour >= 0) {
        if (pen >= 0) {
            Write_Pen(pen);
            Set_Plot_Colour(static_cast<unsigned>(outline_colour));
        }
        Draw_OLI_Polyline(n, xs, ys);
    }
    Restore_OLI_Graphic_State();
}

// A filled triangle with pattern 64 in the fill colour (the current colour when negative).
void Fill_Triangle_64(double* xs, double* ys, int fill) {
    // A negative fill still fills here, whereas Fill would draw nothing.
    if (fill >= 0) Set_Plot_Colour(static_cast<unsigned>(fill));
    Set_OLI_Hatch_Pattern(64);
    Fill_OLI_Polygon(3, xs, ys);
}

// Draw_Print_Slotted_Hole uses 18 of the 64 entries: 9 for the first half circle, 1 for the start
// of the second and 8 for its remainder.
double slot_xs[64], slot_ys[64];

}  // namespace

void Rotate_Print_Points(double cx, double cy, double* xs, double* ys, int n, double angle) {
    if (std::fabs(angle) < kNear || xs == nullptr || ys == nullptr) return;
    double c, s;
    Turning_Pair(angle, &c, &s);
    for (int i = 0; i < n; ++i) Turn(&xs[i], &ys[i], cx, cy, c, s);
}

void Rotate_Print_Point(double* x, double* y, double cx, double cy, double angle) {
    Rotate_Print_Points(cx, cy, x, y, 1, angle);
}

// The arrays need at least four entries and are not tested for null. Longer ones are allowed, as
// in the rotated bolt, whose six-entry arrays have only their first four points turned.
void Rotate_Print_Quad(double* xs, double* ys, double cx, double cy, double angle) {
    double c, s;
    Second_Turning_Pair(angle, &c, &s);
    for (int i = 0; i < 4; ++i) Turn(&xs[i], &ys[i], cx, cy, c, s);
}

// Also serves to obtain a turning pair: turning (1, 0) about the origin yields (c, -s), which the
// rotated bolt block relies on.
void Rotate_Print_Single_Point(double* x, double* y, double cx, double cy, double angle) {
    double c, s;
    Second_Turning_Pair(angle, &c, &s);
    Turn(x, y, cx, cy, c, s);
}

void Rotate_Print_Six_Points(double* xs, double* ys, double cx, double cy, double angle) {
    double c, s;
    Second_Turning_Pair(angle, &c, &s);
    for (int i = 0; i < 6; ++i) Turn(&xs[i], &ys[i], cx, cy, c, s);
}

void Calc_Print_Ellipse_Quarter_Points(double cx, double cy, double rx, double ry, double* xs, double* ys, int k,
                                       int n, int direction) {
    if (n < 1) return;
    // Dividing by n + 1 leaves out both ends of the quarter, which the caller has to supply. With
    // n = 3 the step is pi/8 and the points lie at pi/8, pi/4 and 3pi/8.
    const double step = (kPi / 2) / (n + 1);
    for (int j = 1; j <= n; ++j) {
        // k counts steps, so k = n + 1 moves on by one quarter: n = 3, k = 4, j = 1 gives 5pi/8.
        const double t = (k + j) * step;
        const int index = direction < 0 && n != 1 ? n - j : j - 1;
        xs[index] = cx + rx * std::sin(t);
        ys[index] = cy - ry * std::cos(t);
    }
}

void Calc_Print_Quarter_Points(double* xs, double* ys, int k, double cx, double cy, double rx, double ry,
                               int direction) {
    Calc_Print_Ellipse_Quarter_Points(cx, cy, rx, ry, xs, ys, k, 3, 1);
    // With three points, swapping the outer two is a full reversal, as the middle one keeps its
    // place.
    if (direction < 0) {
        std::swap(xs[0], xs[2]);
        std::swap(ys[0], ys[2]);
    }
}

void Draw_Print_Polygon(int n, double* xs, double* ys, int fill, int pattern, int pen, int colour) {
    if (n < 1) return;
    Line_Outline(n, xs, ys, fill, pattern, pen, colour);
}

void Draw_Print_Band(double x0, double y0, double x1, double y1, double w, double h, int fill, int pattern, int pen,
                     int colour) {
    // The ends are shifted by (w/2, h/2) to either side, not at right angles to the segment. From
    // (0, 0) to (10, 0), w = 0 and h = 2 give a band from y = -1 to 1, while w = 2 and h = 0
    // collapse it onto the line.
    double xs[4] = {x0 - w / 2, x1 - w / 2, x1 + w / 2, x0 + w / 2};
    double ys[4] = {y0 - h / 2, y1 - h / 2, y1 + h / 2, y0 + h / 2};
    Line_Outline(4, xs, ys, fill, pattern, pen, colour);
}

void Draw_Print_Framed_Rectangle(double x0, double y0, double x1, double y1, int fill, int pattern, int pen,
                                 int colour) {
    double xs[4] = {x0, x0, x1, x1};
    double ys[4] = {y0, y1, y1, y0};
    Line_Outline(4, xs, ys, fill, pattern, pen, colour);
}

void Draw_Print_Regular_Polygon(double x, double y, double r, int n, int fill, int pattern, int pen, int colour) {
    // The upper limit on n protects the local arrays of 64 points.
    if (r < 0.1 || n < 1 || n > 64) return;
    double xs[64], ys[64];
    for (int i = 0; i < n; ++i) {
        xs[i] = x + r * std::sin(2 * kPi * i / n);
        ys[i] = y + r * std::cos(2 * kPi * i / n);
    }
    Line_Outline(n, xs, ys, fill, pattern, pen, colour);
}

void Draw_Print_Rotated_Rectangle(double x, double y, double w, double h, double angle, int fill, int pattern,
                                  int pen, int colour) {
    double xs[4] = {x + w / 2, x + w / 2, x - w / 2, x - w / 2};
    double ys[4] = {y + h / 2, y - h / 2, y - h / 2, y + h / 2};
    // The centre of the rectangle is the turning centre, so (x, y) stays in the middle at any
    // angle.
    Rotate_Print_Quad(xs, ys, x, y, angle);
    Save_OLI_Graphic_State();
    Fill(4, xs, ys, fill, pattern);
    if (pen >= 0 && colour >= 0) {
        Set_Plot_Colour(static_cast<unsigned>(colour));
        Draw_OLI_Polyline(4, xs, ys);
    }
    Restore_OLI_Graphic_State();
}

void Draw_Print_Circle16_Shape(int fill, int pattern, int pen, double x, double y, double r, int outline_colour) {
    if (r < 0.1) return;
    double xs[16], ys[16];
    // The flat sides run inside the true circle, by at most about 1.9 percent of r.
    for (int i = 0; i < 16; ++i) xs[i] = x + r * std::sin(i * kPi / 8), ys[i] = y + r * std::cos(i * kPi / 8);
    Closed_Outline(16, xs, ys, fill, pattern, pen, outline_colour);
}

void Draw_Print_Circle16(double x, double y, double r, int fill, int pattern, int pen, int outline_colour) {
    // Stricter than the shape function at the limit: a radius of exactly 0.1 is dropped here but
    // passes the test there.
    if (r > 0.1) Draw_Print_Circle16_Shape(fill, pattern, pen, x, y, r, outline_colour);
}

void Draw_Print_Hexagon(int fill, int pattern, int pen, double x, double y, double r, int outline_colour) {
    if (r < 0.1) return;
    double xs[6], ys[6];
    // Two corners lie on the vertical through the centre, so the width across corners is 2r along
    // y and across flats about 1.73r along x.
    for (int i = 0; i < 6; ++i) xs[i] = x + r * std::sin(i * kPi / 3), ys[i] = y + r * std::cos(i * kPi / 3);
    Closed_Outline(6, xs, ys, fill, pattern, pen, outline_colour);
}

void Draw_Print_Slotted_Hole(double x, double y, double r, double L, double angle_degrees, int fill, int pattern,
                             int pen, int outline_colour) {
    if (r < 0.1 || L < r - 0.01) return;
    int n = 0;
    // The hole is built about the origin along x. This half circle runs from (L/2, r) through (L/2
    // + r, 0) to (L/2, -r).
    for (int i = 0; i <= 8; ++i, ++n) slot_xs[n] = L / 2 + r * std::sin(i * kPi / 8), slot_ys[n] = r * std::cos(i * kPi / 8);
    // Starts the other half circle at the same angle, pi, but about the other centre, which makes
    // the first straight side. The second appears when the outline closes from (-L/2, r) to the
    // first point.
    slot_xs[n] = -L / 2, slot_ys[n] = -r, ++n;
    for (int i = 9; i <= 16; ++i, ++n) slot_xs[n] = -L / 2 + r * std::sin(i * kPi / 8), slot_ys[n] = r * std::cos(i * kPi / 8);
    const double a = angle_degrees * 0.017453292519943295;
    const bool turned = std::fabs(angle_degrees) > 0.01;
    for (int i = 0; i < n; ++i) {
        double px = slot_xs[i], py = slot_ys[i];
        if (turned) {
            // Same turning sense as Turn. The new x is held in tx because the next line still
            // needs the old px; the shift to (x, y) comes last, so the hole turns about its own
            // centre.
            const double tx = px * std::cos(a) + py * std::sin(a);
            py = py * std::cos(a) - px * std::sin(a);
            px = tx;
        }
        slot_xs[i] = px + x, slot_ys[i] = py + y;
    }
    Closed_Outline(n, slot_xs, slot_ys, fill, pattern, pen, outline_colour);
}

void Draw_Print_Sector_Triangle(double x, double y, double r, double a, double d, int fill, int pen, int colour) {
    if (r < 0.001) return;
    const double c0 = Snap_Unit_Value(std::cos(a)), s0 = Snap_Unit_Value(std::sin(a));
    const double c1 = Snap_Unit_Value(std::cos(a + d)), s1 = Snap_Unit_Value(std::sin(a + d));
    double xs[3] = {x, x + r * c0, x + r * c1};
    // The sine is subtracted, so growing angles run from +x toward -y, which fixes the order of
    // the quadrants.
    double ys[3] = {y, y - r * s0, y - r * s1};
    Save_OLI_Graphic_State();
    Fill_Triangle_64(xs, ys, fill);
    if (pen >= 0) {
        Plot_Coloured_Line(xs[0], ys[0], xs[1], ys[1], colour, pen);
        Plot_Coloured_Line(xs[0], ys[0], xs[2], ys[2], colour, pen);
        Plot_Coloured_Line(xs[1], ys[1], xs[2], ys[2], colour, pen);
    }
    Restore_OLI_Graphic_State();
}

void Draw_Print_Quadrant_Triangle(double x, double y, double r, int quadrant, int fill, int pen, int colour) {
    if (quadrant < 0 || quadrant > 3 || r < 0.001) return;
    // Two sides of length r a quarter turn apart put the right angle at (x, y). Quadrant 2 starts
    // at pi, with legs along -x and +y.
    Draw_Print_Sector_Triangle(x, y, r, quadrant * kPi / 2, kPi / 2, fill, pen, colour);
}

void Draw_Print_Weld_Triangle(int kind, int fill, int colour, double x, double y, double a, double b, double angle) {
    const double sa = kind == 1 || kind == 2 ? 1.0 : -1.0;
    const double sb = kind == 0 || kind == 1 ? 1.0 : -1.0;
    // The right angle is at the second point, not at (x, y). Kind 1 at the origin with a = 3, b =
    // 2 gives (0, 0), (3, 0), (3, 2); a kind outside 0 to 3 takes the signs of kind 3.
    double xs[3] = {x, x + sa * a, x + sa * a};
    double ys[3] = {y, y, y + sb * b};
    Rotate_Print_Points(x, y, xs, ys, 3, angle);
    Save_OLI_Graphic_State();
    Fill_Triangle_64(xs, ys, fill);
    Plot_Coloured_Line(xs[0], ys[0], xs[1], ys[1], colour, 1);
    Plot_Coloured_Line(xs[0], ys[0], xs[2], ys[2], colour, 1);
    Plot_Coloured_Line(xs[1], ys[1], xs[2], ys[2], colour, 1);
    Restore_OLI_Graphic_State();
}

// Unlike the shapes, this does not save and restore the graphic state, because its settings are
// meant to hold for what is drawn next.
void Write_Print_Figure_Setup(void) {
    FILE* g = Get_OLI_Graphic_Stream();
    Write_OLI_Graphic_Command(g, " 8 %d\n", 6);
    Write_OLI_Graphic_Command(g, " 7 %d\n", 9);
    Write_OLI_Graphic_Command(g, " 4 %d\n", 1);
    Write_OLI_Graphic_Command(g, " 38 %d %s %d\n", 0, " ", 0);
    Set_OLI_Dimension_Style(8);
    Set_Plot_Colour(0);
}
