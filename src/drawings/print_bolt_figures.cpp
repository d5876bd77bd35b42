// Bolts in side view and in plan for the print figures.  A head or nut is a block of eight
// points with chamfered ends (corners moved in by a twelfth of its width) and two face edges;
// the bolt end beyond the nut is a short block with a pointed tip.
#include "drawings/print_bolt_figures.h"

#include <cmath>
#include <initializer_list>

#include "printlist/printlist.h"
#include "toolkit/toolkit.h"
#include "drawings/print_primitives.h"
#include "drawings/print_primitives_internal.h"

namespace {

const double kPi = 3.141592653589793;
const int kBlack = 0, kWasherBrown = 13, kGrey = 2;

struct BoltColours {
    int fill, pattern, line, washer;
};

BoltColours Colours_Of(int colour, int pattern, int colour_switch) {
    const bool own = colour_switch < 0;
    return {colour, pattern, own ? colour : kBlack, own ? colour : kWasherBrown};
}

void Make_Current(int colour) {
    if (colour >= 0) Set_Plot_Colour(static_cast<unsigned>(colour));
}

// Fills the points in the fill colour and pattern and outlines them in the line colour.
void Fill_And_Outline(int n, double* xs, double* ys, const BoltColours& c) {
    Make_Current(c.fill);
    Set_OLI_Hatch_Pattern(c.pattern);
    Fill_OLI_Polygon(n, xs, ys);
    Make_Current(c.line);
    Draw_OLI_Polyline(n, xs, ys);
}

// Maps an offset (dx, dy) of the vertical block (built toward -y) into the block's frame:
// vertical orientations keep it, horizontal ones (0, 2) take (-dy, dx) so the block runs toward
// +x, and a turned block is turned about its origin.
struct BlockFrame {
    bool horizontal;
    double c, s;  // turning of the rotated block; c = 1, s = 0 for the axis-parallel ones
    void Map(double x, double y, double dx, double dy, double* px, double* py) const {
        if (horizontal) {
            const double t = dx;
            dx = -dy, dy = t;
        }
        *px = x + c * dx + s * dy;
        *py = y - s * dx + c * dy;
    }
};

// Head or nut: straight part sl, far chamfer p, near chamfer n, width w; k the corner inset.
void Draw_Block(const BlockFrame& frame, const BoltColours& c, double x, double y, double sl, double p, double n,
                double w, double k) {
    const double ox[8] = {-w / 2, -w / 2, -w / 2 + k, w / 2 - k, w / 2, w / 2, w / 2 - k, -w / 2 + k};
    const double oy[8] = {-n, -n - sl, -n - sl - p, -n - sl - p, -n - sl, -n, 0.0, 0.0};
    double xs[8], ys[8];
    for (int i = 0; i < 8; ++i) frame.Map(x, y, ox[i], oy[i], &xs[i], &ys[i]);
    Fill_And_Outline(8, xs, ys, c);
    Make_Current(c.line);
    auto line = [&](double ax, double ay, double bx, double by) {
        double px, py, qx, qy;
        frame.Map(x, y, ax, ay, &px, &py);
        frame.Map(x, y, bx, by, &qx, &qy);
        Draw_OLI_Line(px, py, qx, qy);
    };
    for (double edge : {-w / 4, w / 4}) {
        line(edge, -n, edge, -n - sl);
        if (p > 0.0) {
            line(edge, -n - sl, edge - k, -n - sl - p);
            line(edge, -n - sl, edge + k, -n - sl - p);
        }
        if (n > 0.0) {
            line(edge, -n, edge - k, 0.0);
            line(edge, -n, edge + k, 0.0);
        }
    }
}

void Draw_Bolt_Block(int orientation, const BoltColours& c, double x, double y, double sl, double p, double n,
                     double w) {
    const BlockFrame frame = {orientation == 0 || orientation == 2, 1.0, 0.0};
    Draw_Block(frame, c, x, y, sl, p, n, w, w / 12.0);
}

// The block of orientation 1 turned about (x, y) by angle + 3 pi/2 (angle 0 points it to +x).
void Draw_Rotated_Bolt_Block(const BoltColours& c, double x, double y, double sl, double p, double n, double w,
                             double angle) {
    double cx = 1.0, cy = 0.0;  // the turning pair of the second rule
    Rotate_Print_Single_Point(&cx, &cy, 0.0, 0.0, angle + 3 * kPi / 2);
    const BlockFrame frame = {false, cx, -cy};
    Draw_Block(frame, c, x, y, sl, p, n, w, std::trunc(w / 12.0));
}

// Six points of the bolt end: along y for orientations 1 and 3 (toward +y for a positive
// length), along x for 0 and 2 (toward -x for a positive length).
void Bolt_End_Points(int orientation, double x, double y, double w, double d, double* xs, double* ys) {
    const double q = 0.15 * w, qd = d < 0.0 ? -q : q;
    if (orientation == 1 || orientation == 3) {
        const double px[6] = {x - w / 2, x - w / 2, x - w / 2 + q, x + w / 2 - q, x + w / 2, x + w / 2};
        const double py[6] = {y, y + d, y + d + qd, y + d + qd, y + d, y};
        for (int i = 0; i < 6; ++i) xs[i] = px[i], ys[i] = py[i];
    } else {
        const double px[6] = {x, x - d, x - d - qd, x - d - qd, x - d, x};
        const double py[6] = {y - w / 2, y - w / 2, y - w / 2 + q, y + w / 2 - q, y + w / 2, y + w / 2};
        for (int i = 0; i < 6; ++i) xs[i] = px[i], ys[i] = py[i];
    }
}

void Draw_Bolt_End(int orientation, const BoltColours& c, double x, double y, double w, double d) {
    double xs[6], ys[6];
    Bolt_End_Points(orientation, x, y, w, d, xs, ys);
    Fill_And_Outline(6, xs, ys, c);
}

void Draw_Washer(double xa, double ya, double xb, double yb, const BoltColours& c) {
    Draw_Print_Framed_Rectangle(xa, ya, xb, yb, c.washer, c.pattern, 1, c.line);
}

// A washer of a turned bolt: from local x0 to x1 with half-width o, turned about (x, y).
void Draw_Rotated_Washer(double x, double y, double x0, double x1, double o, double angle, const BoltColours& c) {
    double xs[4] = {x0, x1, x1, x0}, ys[4] = {y - o, y - o, y + o, y + o};
    Rotate_Print_Quad(xs, ys, x, y, angle);
    Make_Current(c.washer);
    Set_OLI_Hatch_Pattern(c.pattern);
    Fill_OLI_Polygon(4, xs, ys);
    Make_Current(c.line);
    Draw_OLI_Polyline(4, xs, ys);
}

}  // namespace

void Draw_Print_Bolt(double x0, double y0, double x1, double y1, double e, double f, double g, double h, double l,
                     double m, double o, int orientation, int colour, int pattern, int colour_switch) {
    const BoltColours c = Colours_Of(colour, pattern, colour_switch);
    Save_OLI_Graphic_State();
    Make_Current(colour);
    Set_OLI_Hatch_Pattern(pattern);
    switch (orientation) {
        case 1:  // axis along y, head toward -y
            Fill_OLI_Rectangle(x0 - e, y0 - l, x1 + e, y1 + m);
            Plot_Coloured_Line(x0 - e, y0 - l, x0 - e, y1 + m, c.line, 1);
            Plot_Coloured_Line(x1 + e, y0 - l, x1 + e, y1 + m, c.line, 1);
            if (l > 0.1) Draw_Washer(x0 - o, y0, x1 + o, y0 - l, c);
            Draw_Bolt_Block(1, c, x0, y0 - l, 0.8 * g, 0.2 * g, 0.0, 2 * f);
            if (m > 0.1) Draw_Washer(x0 - o, y1, x1 + o, y1 + m, c);
            Draw_Bolt_End(1, c, x0, y1 + m + h, 2 * e, g / 2);
            Draw_Bolt_Block(1, c, x0, y1 + m + h, 0.7 * h, 0.15 * h, 0.15 * h, 2 * f);
            break;
        case 3:  // axis along y, head toward +y
            Fill_OLI_Rectangle(x0 - e, y0 - m, x1 + e, y1 + l);
            Plot_Coloured_Line(x0 - e, y0 - m, x0 - e, y1 + l, c.line, 1);
            Plot_Coloured_Line(x1 + e, y0 - m, x1 + e, y1 + l, c.line, 1);
            if (l > 0.1) Draw_Washer(x0 - o, y1, x1 + o, y1 + l, c);
            Draw_Bolt_Block(3, c, x0, y1 + l + g, 0.8 * g, 0.0, 0.2 * g, 2 * f);
            if (m > 0.1) Draw_Washer(x0 - o, y0 - m, x1 + o, y0, c);
            Draw_Bolt_End(3, c, x0, y0 - m - h, 2 * e, -h / 2);
            Draw_Bolt_Block(3, c, x0, y0 - m, 0.7 * h, 0.15 * h, 0.15 * h, 2 * f);
            break;
        case 0:  // axis along x, head toward +x
            Fill_OLI_Rectangle(x0 + l, y0 - e, x1 - m, y1 + e);
            Plot_Coloured_Line(x0 + l, y0 - e, x1 - m, y0 - e, c.line, 1);
            Plot_Coloured_Line(x0 + l, y1 + e, x1 - m, y1 + e, c.line, 1);
            if (l > 0.1) Draw_Washer(x0, y0 - o, x0 + l, y1 + o, c);
            Draw_Bolt_Block(0, c, x0 + l, y0, 0.8 * g, 0.2 * g, 0.0, 2 * f);
            if (m > 0.1) Draw_Washer(x1 - m, y0 - o, x1, y1 + o, c);
            Draw_Bolt_End(0, c, x1 - m - h, y0, 2 * e, h / 2);
            Draw_Bolt_Block(0, c, x1 - m - h, y0, 0.7 * h, 0.15 * h, 0.15 * h, 2 * f);
            break;
        case 2:  // axis along x, head toward -x
            Fill_OLI_Rectangle(x0 + m, y0 - e, x1 - l, y1 + e);
            Plot_Coloured_Line(x0 + m, y0 - e, x1 - l, y0 - e, c.line, 1);
            Plot_Coloured_Line(x0 + m, y1 + e, x1 - l, y1 + e, c.line, 1);
            if (l > 0.1) Draw_Washer(x1 - l, y0 - o, x1, y1 + o, c);
            Draw_Bolt_Block(2, c, x1 - l - g, y0, 0.8 * g, 0.0, 0.2 * g, 2 * f);
            if (m > 0.1) Draw_Washer(x0, y0 - o, x0 + m, y1 + o, c);
            Draw_Bolt_End(2, c, x0 + m + h, y0, 2 * e, -h / 2);
            Draw_Bolt_Block(2, c, x0 + m, y0, 0.7 * h, 0.15 * h, 0.15 * h, 2 * f);
            break;
        default: break;
    }
    Restore_OLI_Graphic_State();
}

void Draw_Print_Rotated_Bolt(double x, double y, double L, double e, double f, double g, double h, double l,
                             double m, double o, double angle, int colour, int pattern, int colour_switch) {
    const BoltColours c = Colours_Of(colour, pattern, colour_switch);
    Save_OLI_Graphic_State();
    Make_Current(colour);
    Set_OLI_Hatch_Pattern(pattern);
    double xs[6] = {x + l, x - L - m, x - L - m, x + l}, ys[6] = {y - e, y - e, y + e, y + e};
    Rotate_Print_Quad(xs, ys, x, y, angle);
    Fill_OLI_Polygon(4, xs, ys);
    Plot_Coloured_Line(xs[0], ys[0], xs[1], ys[1], c.line, 1);
    Plot_Coloured_Line(xs[2], ys[2], xs[3], ys[3], c.line, 1);
    if (l > 0.0) Draw_Rotated_Washer(x, y, x, x + l, o, angle, c);
    double hx = x + l, hy = y;
    Rotate_Print_Single_Point(&hx, &hy, x, y, angle);
    Draw_Rotated_Bolt_Block(c, hx, hy, 0.8 * g, 0.4 * g, 0.0, 2 * f, angle);
    if (m > 0.0) Draw_Rotated_Washer(x, y, x - L - m, x - L, o, angle, c);
    double ex = x - L - m - h, ey = y;
    Rotate_Print_Single_Point(&ex, &ey, x, y, angle);
    Bolt_End_Points(1, ex, ey, 2 * e, h / 2, xs, ys);
    Rotate_Print_Six_Points(xs, ys, ex, ey, angle + 3 * kPi / 2);
    Save_OLI_Graphic_State();
    Fill_And_Outline(6, xs, ys, c);
    Restore_OLI_Graphic_State();
    double nx = x - L - m, ny = y;
    Rotate_Print_Single_Point(&nx, &ny, x, y, angle);
    Draw_Rotated_Bolt_Block(c, nx, ny, 0.7 * h, 0.15 * h, 0.15 * h, 2 * f, angle + kPi);
    Restore_OLI_Graphic_State();
}

void Draw_Print_Bolt_Plan(double x, double y, double rh, double rn, double rw, int fill, int nut_pattern, int colour,
                          int pen) {
    if (fill < 0) fill = 0;
    const bool own = colour >= 0;
    const int washer_fill = own ? colour : fill;
    const int washer_line = own ? colour : kGrey;
    const int hexagon_line = own ? (rh > 0.1 ? fill : colour) : kGrey;
    const int hole_line = own ? fill : kGrey;
    if (rw > 0.1) Draw_Print_Circle16_Shape(washer_fill, 59, pen, x, y, rw, washer_line);
    if (rn > 0.1) Draw_Print_Hexagon(fill, nut_pattern, pen, x, y, rn, hexagon_line);
    if (rh > 0.1) {
        FILE* g = Get_OLI_Graphic_Stream();
        Write_OLI_Graphic_Command(g, " 38 %d %s %d\n", 2, "0.03 0.05", 0);
        Draw_Print_Circle16_Shape(-1, 0, pen, x, y, rh, hole_line);
        Write_OLI_Graphic_Command(g, " 38 %d %s %d\n", 0, " ", 0);
    }
}

void Draw_Print_Bolt_Plan_Outline(double x, double y, double rh, double rn, double rw, int pen, int colour) {
    if (rw > 0.1) Draw_Print_Circle16_Shape(-1, 0, pen, x, y, rw, colour);
    if (rn > 0.1) Draw_Print_Hexagon(-1, 0, pen, x, y, rn, colour);
    if (rh > 0.1) Draw_Print_Circle16_Shape(-1, 0, pen, x, y, rh, colour);
}
