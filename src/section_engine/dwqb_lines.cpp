// Line geometry and line section values of the thin-walled section engine.
//
// No state: every function reads the geometry block it is given.  A block is filled once
// when its line is added to the model and then only read.
#include "section_engine/dwqb_lines.h"

#include "section_engine/dwqb_lines_internal.h"
#include "section_engine/dwqb_model.h"

#include <cmath>
#include <cstring>

void Calc_Line_Geometry(double y_a, double z_a, double y_e, double z_e, double arc_height,
                        double t_a, double t_e, double arc_tolerance, DWQBLineGeometry* g) {
    if (!g) return;
    std::memset(g, 0, sizeof *g);
    g->tolerance = 0.001;
    g->cos_a = 1.0;
    g->y_a = y_a;
    g->z_a = z_a;
    g->y_e = y_e;
    g->z_e = z_e;
    g->arc_height = arc_height;
    g->y_m = 0.5 * (y_a + y_e);
    g->z_m = 0.5 * (z_a + z_e);
    g->half_mean_thickness = (t_a + t_e) / 4.0;
    g->half_thickness_slope = (t_e - t_a) / 4.0;

    const double dy = y_e - y_a;
    const double dz = z_e - z_a;
    const double c2 = dy * dy + dz * dz;
    const double c = std::sqrt(c2);
    g->length = c;
    if (c2 <= 0.0) return;

    g->chord_angle = std::atan2(dz, dy);
    g->cos_a = dy / c;
    g->sin_a = dz / c;

    const double s = arc_height;
    if (std::fabs(s) <= arc_tolerance * c) {
        g->half_chord = 0.5 * c;
        return;
    }

    // Circular arc through both nodes with sagitta s.
    const double M = 4.0 * s * s;
    const double N = c2 + M;
    const double q = (c2 - M) / N;
    const double phi0 = std::atan2(std::sqrt(1.0 - q * q), q);
    g->half_angle = s < 0.0 ? -phi0 : phi0;
    g->radius = N / (8.0 * s);
    const double k = (s - g->radius) / c;
    g->y_m -= k * dz;
    g->z_m += k * dy;

    const int n = static_cast<int>((phi0 / 2.0) / std::sqrt(6.0 * arc_tolerance));
    g->segments = n >= 1 ? 2 * n : 1;
    g->length = std::fabs(2.0 * g->radius * g->half_angle);
}

void Line_Geometry_Offset_Point(double u, double v, const DWQBLineGeometry* g, double* y,
                                double* z) {
    double yy = 0.0, zz = 0.0;
    if (g) {
        const double h = g->half_mean_thickness + u * g->half_thickness_slope;
        double along, across;
        if (g->half_angle != 0.0) {
            const double phi = u * g->half_angle;
            const double r = g->radius + v * h;
            along = r * std::sin(phi);
            across = r * std::cos(phi);
        } else {
            along = u * g->half_chord;
            across = g->radius + v * h;
        }
        yy = g->y_m + g->cos_a * along - g->sin_a * across;
        zz = g->z_m + g->sin_a * along + g->cos_a * across;
    }
    if (y) *y = yy;
    if (z) *z = zz;
}

void Line_Geometry_Point(const DWQBLineGeometry* g, double u, double* z, double* y) {
    Line_Geometry_Offset_Point(u, 0.0, g, y, z);
}

void Line_Geometry_Tangent(double u, double v, const DWQBLineGeometry* g, double* dy,
                           double* dz) {
    double ty = 0.0, tz = 0.0;
    if (g) {
        const double h = g->half_mean_thickness + u * g->half_thickness_slope;
        const double hs = g->half_thickness_slope;
        double along, across;
        if (g->half_angle != 0.0) {
            const double phi0 = g->half_angle;
            const double phi = u * phi0;
            const double r = g->radius + v * h;
            along = phi0 * r * std::cos(phi) + v * hs * std::sin(phi);
            across = -phi0 * r * std::sin(phi) + v * hs * std::cos(phi);
        } else {
            along = g->half_chord;
            across = v * hs;
        }
        ty = g->cos_a * along - g->sin_a * across;
        tz = g->sin_a * along + g->cos_a * across;
    }
    if (dy) *dy = ty;
    if (dz) *dz = tz;
}

void Line_Geometry_Parameters(double y, double z, const DWQBLineGeometry* g, double* u,
                              double* v) {
    double uu = 0.0, vv = 0.0;
    if (g) {
        const double dy = y - g->y_m;
        const double dz = z - g->z_m;
        double a = g->cos_a * dy + g->sin_a * dz;
        double b = g->cos_a * dz - g->sin_a * dy;
        if (g->half_angle != 0.0) {
            double rho = std::sqrt(dy * dy + dz * dz);
            if (g->radius < 0.0) {
                a = -a;
                b = -b;
                rho = -rho;
            }
            const double phi = (a == 0.0 && b == 0.0) ? 0.0 : std::atan2(a, b);
            uu = phi / g->half_angle;
            const double h = g->half_mean_thickness + uu * g->half_thickness_slope;
            vv = h != 0.0 ? (rho - g->radius) / h : 0.0;
        } else if (g->half_chord > 0.0) {
            uu = a / g->half_chord;
            const double h = g->half_mean_thickness + uu * g->half_thickness_slope;
            vv = h != 0.0 ? b / h : 0.0;
        }
    }
    if (u) *u = uu;
    if (v) *v = vv;
}

void Calc_Line_Part_Values(const DWQBLine* line, double u, double* A, double* S_y,
                           double* S_z, double* I_yy, double* I_zz, double* I_yz) {
    double area = 0.0, fy = 0.0, fz = 0.0;  // area and first moment about the reference point
    double myy = 0.0, mzz = 0.0, myz = 0.0; // second moments about the reference point
    double py = 0.0, pz = 0.0;              // reference point
    if (line) {
        const DWQBLineGeometry& g = line->geometry;
        const double t_a = line->t_a;
        const double t_e = line->t_e;
        const double f = 0.5 * (u + 1.0);
        const double Lp = g.length * f;
        const double tp = 0.5 * (t_a + t_e) + (u - 1.0) * (t_e - t_a) / 4.0;
        area = tp * Lp;
        const double tau = tp != 0.0 ? 0.5 * (t_e - t_a) * f / tp : 0.0;

        if (g.half_angle == 0.0) {
            // Straight: reference point at the portion's middle, moments along the line.
            const double d = g.half_chord * (f - 1.0);
            py = g.y_m + d * g.cos_a;
            pz = g.z_m + d * g.sin_a;
            const double T = area * Lp * tau / 6.0;
            const double Mdd = area * Lp * Lp / 12.0;
            fy = T * g.cos_a;
            fz = T * g.sin_a;
            myy = Mdd * g.cos_a * g.cos_a;
            mzz = Mdd * g.sin_a * g.sin_a;
            myz = Mdd * g.cos_a * g.sin_a;
        } else {
            // Arc: reference point at the centre; the portion has half-angle beta about
            // its middle direction.
            const double R = g.radius;
            const double beta = f * g.half_angle;
            const double gamma = g.half_angle - beta;
            const double ty = std::cos(g.chord_angle + gamma);
            const double tz = std::sin(g.chord_angle + gamma);
            const double ny = -tz;
            const double nz = ty;
            double s1, s2, g1, g2;
            if (std::fabs(beta) < 1e-6) {
                const double b2 = beta * beta;
                s1 = 1.0 - b2 / 6.0;
                s2 = 1.0 - 2.0 * b2 / 3.0;
                g1 = (beta / 3.0) * (1.0 - b2 / 10.0);
                g2 = (2.0 * beta / 3.0) * (1.0 - 0.4 * b2);
            } else {
                s1 = std::sin(beta) / beta;
                s2 = std::sin(2.0 * beta) / (2.0 * beta);
                g1 = (s1 - std::cos(beta)) / beta;
                g2 = (s2 - std::cos(2.0 * beta)) / (2.0 * beta);
            }
            py = g.y_m;
            pz = g.z_m;
            const double fn = R * area * s1;
            const double ft = R * area * tau * g1;
            fy = fn * ny + ft * ty;
            fz = fn * nz + ft * tz;
            const double half = R * R * area / 2.0;
            const double Mtt = half * (1.0 - s2);
            const double Mnn = half * (1.0 + s2);
            const double Mtn = half * tau * g2;
            myy = Mtt * ty * ty + Mnn * ny * ny + 2.0 * Mtn * ty * ny;
            mzz = Mtt * tz * tz + Mnn * nz * nz + 2.0 * Mtn * tz * nz;
            myz = Mtt * ty * tz + Mnn * ny * nz + Mtn * (ty * nz + ny * tz);
        }
    }
    *A = area;
    *S_y = area * py + fy;
    *S_z = area * pz + fz;
    if (I_yy) *I_yy = myy + 2.0 * py * fy + area * py * py;
    if (I_zz) *I_zz = mzz + 2.0 * pz * fz + area * pz * pz;
    if (I_yz) *I_yz = myz + py * fz + pz * fy + area * py * pz;
}
