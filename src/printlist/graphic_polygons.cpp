// Polygons, polylines, bars and outlines with holes of the graphics writer.  No state of their
// own; the caller's point arrays are turned in place and turned back before returning.
#include "printlist/graphic_polygons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/base.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphics_writer.h"
#include "printlist/plot_file.h"

namespace {

const double kStep16 = 0.19634954084936207;  // pi/16
const double kOneOverPi = 0.3183098861837907;

void Turn_Points(int count, double* xs, double* ys, double angle) {
    Transform_Points_To_Local(xs, ys, count, 0.0, 0.0, angle, 1.0);
}

// " 18 n", the points in print units and " \n".
void Write_Polygon_Command(int count, const double* xs, const double* ys) {
    const OliGraphicState& g = Get_OLI_Graphic_State();
    Write_OLI_Graphic_Command(g.stream, " 18 %d", count);
    for (int i = 0; i < count; ++i) Write_OLI_Graphic_Command(g.stream, " %lf %lf", xs[i] * g.x_scale, ys[i] * g.y_scale);
    Write_OLI_Graphic_Command(g.stream, " \n");
}

// Plot contour of turned points, y mirrored as the plot file takes it.
void Plot_Polygon_Contour(int count, const double* xs, const double* ys) {
    std::vector<double> plot_ys(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) plot_ys[static_cast<std::size_t>(i)] = Plot_OLI_Y(ys[i]);
    Write_Plenko_Polygon_Contour(count, xs, plot_ys.data());
}

void Widen_By_Extremes(int count, const double* xs, const double* ys) {
    double min_x = xs[0], max_x = xs[0], min_y = ys[0], max_y = ys[0];
    for (int i = 1; i < count; ++i) {
        min_x = std::min(min_x, xs[i]);
        max_x = std::max(max_x, xs[i]);
        min_y = std::min(min_y, ys[i]);
        max_y = std::max(max_y, ys[i]);
    }
    Widen_OLI_Bounding_Box(min_x, min_y);
    Widen_OLI_Bounding_Box(max_x, max_y);
}

}  // namespace

void Write_OLI_Filled_Polygon(int count, double* xs, double* ys) {
    if (count < 1 || xs == nullptr || ys == nullptr) return;
    Widen_By_Extremes(count, xs, ys);
    double rotation = Get_OLI_Graphic_State().rotation;
    Turn_Points(count, xs, ys, rotation);
    Write_Polygon_Command(count, xs, ys);
    if (Begin_Plenko_Area(0, count)) Plot_Polygon_Contour(count, xs, ys);
    Turn_Points(count, xs, ys, -rotation);
}

void Fill_OLI_Polygon(int count, double* xs, double* ys) {
    if (!Get_OLI_Graphic_State().patterns_on) return;
    Write_OLI_Filled_Polygon(count, xs, ys);
}

void Fill_OLI_Triangle(double* xs, double* ys) { Write_OLI_Filled_Polygon(3, xs, ys); }
void Fill_OLI_Quadrangle(double* xs, double* ys) { Write_OLI_Filled_Polygon(4, xs, ys); }

void Draw_OLI_Polyline(int count, const double* xs, const double* ys) {
    int n = std::abs(count);
    if (n < 2 || xs == nullptr || ys == nullptr) return;
    for (int i = 0; i + 1 < n; ++i) Draw_OLI_Line(xs[i], ys[i], xs[i + 1], ys[i + 1]);
    if (count > 0) Draw_OLI_Line(xs[0], ys[0], xs[n - 1], ys[n - 1]);
}

void Draw_OLI_Bar(double x0, double y0, double x1, double y1, double width, int outline) {
    double a = Calc_Line_Angle_Full_Circle(x0, y0, x1, y1);
    double xs[4] = {x0, x1, x1, x0};
    double ys[4] = {y0, y1, y1, y0};
    Transform_Points_To_Local(xs, ys, 4, x0, y0, a, 1.0);
    ys[0] -= width / 2.0;
    ys[1] -= width / 2.0;
    ys[2] += width / 2.0;
    ys[3] += width / 2.0;
    Transform_Points_To_Global(xs, ys, 4, x0, y0, a, 1.0);
    if (Get_OLI_Graphic_State().patterns_on) Fill_OLI_Quadrangle(xs, ys);
    if (outline != 0) Draw_OLI_Polyline(4, xs, ys);
}

void Fill_OLI_Polygon_With_Holes(int count, double* xs, double* ys, int hole_count, const int* hole_point_counts,
                                 double* hole_xs, double* hole_ys, int circle_count, const double* circle_xs,
                                 const double* circle_ys, const double* circle_areas) {
    if (count < 1 || xs == nullptr || ys == nullptr) return;
    if (hole_count < 0 || hole_point_counts == nullptr || hole_xs == nullptr || hole_ys == nullptr) hole_count = 0;
    if (circle_count < 0 || circle_xs == nullptr || circle_ys == nullptr || circle_areas == nullptr) circle_count = 0;
    const OliGraphicState& g = Get_OLI_Graphic_State();
    double rotation = g.rotation;

    Widen_By_Extremes(count, xs, ys);
    Turn_Points(count, xs, ys, rotation);
    Write_Polygon_Command(count, xs, ys);
    int area = Begin_Plenko_Area(hole_count + circle_count, count);
    if (area) Plot_Polygon_Contour(count, xs, ys);
    Turn_Points(count, xs, ys, -rotation);

    Write_OLI_Graphic_Command(g.stream, " 20  0\n");
    int first = 0;
    for (int h = 0; h < hole_count; ++h) {
        int n = hole_point_counts[h];
        if (n < 1) continue;
        double* hx = hole_xs + first;
        double* hy = hole_ys + first;
        Turn_Points(n, hx, hy, rotation);
        Write_Polygon_Command(n, hx, hy);
        if (area) {
            Write_Plenko_Contour_Count(n);
            Plot_Polygon_Contour(n, hx, hy);
        }
        Turn_Points(n, hx, hy, -rotation);
        first += n;
    }
    for (int c = 0; c < circle_count; ++c) {
        double r = std::sqrt(circle_areas[c] * kOneOverPi);
        double cx = circle_xs[c], cy = circle_ys[c];
        Turn_OLI_Point(&cx, &cy);
        Write_OLI_Graphic_Command(g.stream, " 18 %d", 32);
        for (int k = 0; k < 32; ++k)
            Write_OLI_Graphic_Command(g.stream, " %lf %lf", (cx + r * std::cos(k * kStep16)) * g.x_scale,
                                      (cy + r * std::sin(k * kStep16)) * g.y_scale);
        Write_OLI_Graphic_Command(g.stream, "\n");
        if (area) {
            Write_Plenko_Contour_Count(2);
            Write_Plenko_Circle_Contour(cx, Plot_OLI_Y(cy + r), Plot_OLI_Y(cy - r), r);
        }
    }
}
