// Page sketch transform and shapes: one static SketchTransform shared by all page functions;
// each shape adds view-area items in the page style's colours.  The filled polygons keep their
// pixel points in the page-build storage of their view area, which lives until the area's next
// build begins, so that several polygons on one page each draw their own points.
#include "toolkit/page_sketch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/base.h"
#include "platform/platform.h"
#include "toolkit/page_internal.h"
#include "toolkit/page_style.h"
#include "toolkit/view_areas.h"

namespace {

struct SketchTransform {
    double origin_x = 0.0, origin_y = 0.0;
    double angle = 0.0;
    double scale = 1.0;
};

SketchTransform sketch;

// Pixel points of one filled polygon, followed in the same block by the fill colour.
struct SketchPolygon {
    int count;
    int colour;
    int* xs;
    int* ys;
};

int Pixel(double v) { return static_cast<int>(std::lround(v)); }

void Line_Item(double x1, double y1, double x2, double y2) {
    Sketch_To_Screen(&x1, &y1);
    Sketch_To_Screen(&x2, &y2);
    Add_Line_to_View_Area(Get_Page_View_Area(), Pixel(x1), Pixel(y1), Pixel(x2), Pixel(y2), Get_Page_Text_Colour());
}

void Draw_Filled_Polygon(int x1, int y1, int x2, int y2, void* user) {
    const SketchPolygon* polygon = static_cast<const SketchPolygon*>(user);
    if (polygon == nullptr || polygon->count < 1) return;
    std::vector<int> xs(polygon->xs, polygon->xs + polygon->count), ys(polygon->ys, polygon->ys + polygon->count);
    for (int i = 0; i < polygon->count; ++i) xs[i] += x1, ys[i] += y1;
    const int keep = pxQFgc();
    pxCol(polygon->colour);
    pxFill(polygon->count, xs.data(), ys.data());
    pxLine(x1, y1, x2, y2);
    pxCol(keep);
}

}  // namespace

void Set_Sketch_Transform(double origin_x, double origin_y, double angle, double scale) {
    sketch = SketchTransform{origin_x, origin_y, angle, scale};
}

double Get_Sketch_Scale(void) { return sketch.scale; }

void Sketch_To_Screen(double* x, double* y) {
    const double X = *x * sketch.scale - sketch.origin_x, Y = *y * sketch.scale - sketch.origin_y;
    const double c = std::cos(sketch.angle), s = std::sin(sketch.angle);
    *x = X * c + Y * s;
    *y = Y * c - X * s;
}

void Screen_To_Sketch(double* x, double* y) {
    const double c = std::cos(sketch.angle), s = std::sin(sketch.angle);
    const double X = *x * c - *y * s, Y = *x * s + *y * c;
    *x = (X + sketch.origin_x) / sketch.scale;
    *y = (Y + sketch.origin_y) / sketch.scale;
}

double Sketch_Screen_Distance(double x1, double y1, double x2, double y2) {
    Sketch_To_Screen(&x1, &y1);
    Sketch_To_Screen(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

void Add_Sketch_Line(double x1, double y1, double x2, double y2) {
    if (Get_Page_View_Area() < 0 || Get_Sketch_Lines_Enabled() != 1) return;
    Line_Item(x1, y1, x2, y2);
}

void Add_Sketch_Rectangle(double x1, double y1, double x2, double y2) {
    Add_Sketch_Line(x1, y1, x2, y1);
    Add_Sketch_Line(x2, y1, x2, y2);
    Add_Sketch_Line(x2, y2, x1, y2);
    Add_Sketch_Line(x1, y2, x1, y1);
}

void Add_Sketch_Filled_Rectangle(double x1, double y1, double x2, double y2) {
    if (Get_Page_View_Area() < 0) return;
    Sketch_To_Screen(&x1, &y1);
    Sketch_To_Screen(&x2, &y2);
    Add_Filled_Rectangle_to_View_Area(Get_Page_View_Area(), Pixel(x1), Pixel(y1), Pixel(x2), Pixel(y2),
                                      Get_Page_Fill_Colour());
}

void Add_Sketch_Circle(double cx, double cy, double radius) {
    const double step = M_PI / 36.0;
    for (int i = 0; i < 72; ++i) {
        const double a = i * step, b = (i + 1) * step;
        Add_Sketch_Line(cx + radius * std::cos(a), cy + radius * std::sin(a), cx + radius * std::cos(b),
                        cy + radius * std::sin(b));
    }
}

void Add_Sketch_Arc(double cx, double cy, double radius, double start, double end) {
    const double step = M_PI / 36.0;
    double a = start;
    for (int i = 0; i < 72 && a < end; ++i) {
        const double b = std::min(start + (i + 1) * step, end);
        Add_Sketch_Line(cx + radius * std::cos(a), cy + radius * std::sin(a), cx + radius * std::cos(b),
                        cy + radius * std::sin(b));
        a = start + (i + 1) * step;
    }
}

void Add_Sketch_Polygon(int n, const double* x, const double* y) {
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        Add_Sketch_Line(x[i], y[i], x[j], y[j]);
    }
}

void Add_Sketch_Disc(double cx, double cy, double radius) {
    // d = pi/32, pi/64 or pi/128 is a whole part of the quarter turn: t + d < pi/2 holds for
    // the first (quarter / d) - 1 steps (counted, so that rounding cannot add a sliver)
    const int quarter = radius < 10.0 ? 16 : radius < 100.0 ? 32 : 64;
    const double d = M_PI / 2.0 / quarter;
    for (int i = 0; i + 1 < quarter; ++i) {
        const double t = i * d;
        Add_Sketch_Filled_Rectangle(cx + radius * std::sin(t), cy + radius * std::cos(t), cx - radius * std::sin(t),
                                    cy - radius * std::cos(t));
    }
}

void Add_Sketch_Filled_Polygon(int n, const double* x, const double* y) {
    const int area = Get_Page_View_Area();
    if (area < 0 || n < 1) return;
    const std::size_t size = sizeof(SketchPolygon) + 2 * static_cast<std::size_t>(n) * sizeof(int);
    SketchPolygon* polygon = static_cast<SketchPolygon*>(Page_Build_Storage(area, size));
    polygon->count = n;
    polygon->colour = Get_Page_Fill_Colour();
    polygon->xs = reinterpret_cast<int*>(polygon + 1);
    polygon->ys = polygon->xs + n;
    int min_x = 0, min_y = 0;
    for (int i = 0; i < n; ++i) {
        double px = x[i], py = y[i];
        Sketch_To_Screen(&px, &py);
        polygon->xs[i] = Pixel(px);
        polygon->ys[i] = Pixel(py);
        min_x = std::min(min_x, polygon->xs[i]);
        min_y = std::min(min_y, polygon->ys[i]);
    }
    Add_Owner_Drawn_to_View_Area(area, 0, 0, min_x, min_y, polygon, Draw_Filled_Polygon);
}

void Add_Sketch_Dimension(int mode, double x1, double y1, double x2, double y2, double extension) {
    const int area = Get_Page_View_Area();
    if (area < 0) return;
    // pixel values along one screen axis back into sketch units
    if (mode == 0 || mode == 3) {
        x1 = (x1 + sketch.origin_x) / sketch.scale;
        x2 = (x2 + sketch.origin_x) / sketch.scale;
    }
    if (mode == 1 || mode == 3) {
        y1 = (y1 + sketch.origin_y) / sketch.scale;
        y2 = (y2 + sketch.origin_y) / sketch.scale;
    }
    const double a = Calc_Line_Direction_Angle(x1, y1, x2, y2);
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    Transform_Points_To_Local(px, py, 2, 0.0, 0.0, a, 1.0);
    const double t = 5.0 / sketch.scale, e = extension / sketch.scale;
    const double g = px[1] > px[0] ? t : -t;
    double lx[6] = {px[0] - g, px[1] + g, px[0], px[0], px[1], px[1]};
    double ly[6] = {py[0], py[1], py[0] - t, py[0] + e, py[1] - t, py[1] + e};
    Transform_Points_To_Global(lx, ly, 6, 0.0, 0.0, a, 1.0);
    for (int i = 0; i < 6; i += 2) Line_Item(lx[i], ly[i], lx[i + 1], ly[i + 1]);
}

void Reset_Sketch_Transform(void) { sketch = SketchTransform{}; }
