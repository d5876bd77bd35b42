// Edge-intersection solver, node cuts and the corner check of the line outlines.
//
// State: the edge-intersection context (two geometries, their across-parameters and the
// residual tolerance), set before each solve and read by the equation function that the
// Powell hybrid solver calls.  Corners are built one at a time.
#include "section_engine/dwqb_cuts.h"
#include "section_engine/dwqb_lines_internal.h"

#include "base/base.h"

#include <cmath>

namespace {

struct EdgeContext {
    const DWQBLineGeometry* a = nullptr;
    double v_a = 0.0;
    const DWQBLineGeometry* b = nullptr;
    double v_b = 0.0;
    double tolerance = 1e-10;
};

EdgeContext context;

// Equation function of the solver (HybrjFunction form) on the current context, x = (u_a, u_b).
// iflag 1: f = P_a(u_a, v_a) - P_b(u_b, v_b), and iflag -1 once |f|^2 <= tolerance; iflag 2:
// the Jacobian columns dP_a/du_a and -dP_b/du_b; other flags change nothing.
void Edge_Intersection_Equations(int, const double* x, double* f, double* J, int ldJ, int* iflag) {
    if (*iflag == 1) {
        double ya, za, yb, zb;
        Line_Geometry_Offset_Point(x[0], context.v_a, context.a, &ya, &za);
        Line_Geometry_Offset_Point(x[1], context.v_b, context.b, &yb, &zb);
        f[0] = ya - yb;
        f[1] = za - zb;
        if (f[0] * f[0] + f[1] * f[1] <= context.tolerance) *iflag = -1;
    } else if (*iflag == 2) {
        double dya, dza, dyb, dzb;
        Line_Geometry_Tangent(x[0], context.v_a, context.a, &dya, &dza);
        Line_Geometry_Tangent(x[1], context.v_b, context.b, &dyb, &dzb);
        J[0] = dya;
        J[1] = dza;
        J[ldJ] = -dyb;
        J[ldJ + 1] = -dzb;
    }
}

}  // namespace

void Set_Edge_Intersection(const DWQBLineGeometry* a, double v_a, const DWQBLineGeometry* b,
                           double v_b, double tolerance) {
    context.a = a;
    context.v_a = v_a;
    context.b = b;
    context.v_b = v_b;
    context.tolerance = tolerance;
}

int Solve_Edge_Intersection(double* u_a, double* u_b, double start_a, double start_b) {
    double x[2] = {start_a, start_b};
    double f[2] = {0.0, 0.0};
    double J[4] = {0.0, 0.0, 0.0, 0.0};
    double wa[15];
    int maxfev = 50;
    int info = 0;
    int iterations = 0;
    hybrj1(Edge_Intersection_Equations, 2, x, f, J, 2, 0.001 * std::sqrt(context.tolerance),
           &maxfev, &info, wa, 15, &iterations);
    *u_a = x[0];
    *u_b = x[1];
    return info == 1 || info == -1;
}

int Calc_Line_Node_Rot_Outline(const DWQBNode* node, double* u, const DWQBLine* line,
                               double theta, double v) {
    const double L = line->geometry.length;
    DWQBLineGeometry cut;
    Calc_Line_Geometry(node->y, node->z, node->y - L * std::sin(theta), node->z + L * std::cos(theta),
                       0.0, 0.0, 0.0, 0.001, &cut);
    Set_Edge_Intersection(&cut, 0.0, &line->geometry, v, 1e-10);
    double u_cut = 0.0, u_line = 0.0;
    if (Solve_Edge_Intersection(&u_cut, &u_line, 0.0, *u)) {
        *u = u_line;
        return 1;
    }
    DWQB_Console("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie %d\n",
                 node->id, theta, line->id);
    return 0;
}

void Check_Outline_Corner(DWQBOutlineSegment* a, DWQBOutlineSegment* b, double origin_y,
                          double origin_z) {
    double dy = b->y_a - origin_y;
    double dz = b->z_a - origin_z;
    const double d = std::sqrt(dy * dy + dz * dz);
    if (d > 0.0) {
        dy /= d;
        dz /= d;
    } else {
        dy = 1.0;
        dz = 0.0;
    }
    const auto cross = [&](double wy, double wz) { return dy * wz - dz * wy; };
    if (cross(b->y_a - a->y_a, b->z_a - a->z_a) < -1e-7) {
        b->y_a = a->y_e = a->y_a;
        b->z_a = a->z_e = a->z_a;
    } else if (cross(b->y_e - b->y_a, b->z_e - b->z_a) < -1e-7) {
        b->y_a = a->y_e = b->y_e;
        b->z_a = a->z_e = b->z_e;
    }
}
