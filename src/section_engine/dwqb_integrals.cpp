// Polygon integrals and shear-flow point values.
//
// No state: the integrals work on the records they are given; the point values read the
// result buffer, the line records and the principal-axis record of the current analysis.
#include "section_engine/dwqb_integrals.h"

#include "section_engine/dwqb_area_values.h"
#include "section_engine/dwqb_tree.h"

#include <cmath>
#include <initializer_list>

namespace {

double Power(double x, int k) {
    double p = 1.0;
    for (int i = 0; i < k; ++i) p *= x;
    return p;
}

double Binomial(int n, int k) {
    static const int pascal[6][6] = {{1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1},
                                     {1, 5, 10, 10, 5, 1}};
    return pascal[n][k];
}

// Exact int y^a z^b dA over the triangle (origin, P1, P2), signed with its orientation:
// 2 s a! b! / (a + b + 2)! * sum C(i + k, i) C(j + l, j) y1^i y2^j z1^k z2^l over i + j = a,
// k + l = b, with s = (y1 z2 - y2 z1) / 2.
double TriangleMoment(int a, int b, double y1, double z1, double y2, double z2) {
    static const double factorial[] = {1, 1, 2, 6, 24, 120, 720};
    const double s = 0.5 * (y1 * z2 - y2 * z1);
    double sum = 0.0;
    for (int i = 0; i <= a; ++i) {
        const int j = a - i;
        for (int k = 0; k <= b; ++k) {
            const int l = b - k;
            sum += Binomial(i + k, i) * Binomial(j + l, j) * Power(y1, i) * Power(y2, j) *
                   Power(z1, k) * Power(z2, l);
        }
    }
    return 2.0 * s * factorial[a] * factorial[b] / factorial[a + b + 2] * sum;
}

// Search record of the shear extremes.
struct DWQBShearSearch {
    int mode;
    int n;  // sample points per line
    int selector;
    double angle;
    DWQBPointExtremes extremes;
};

// Child callback (item: the line): widens the record's extremes by the line's point values.
// Returns 1.
int Line_Shear_Extremes(void* item, int kind, void* user) {
    auto* s = static_cast<DWQBShearSearch*>(user);
    if (!s || kind == DWQB_KIND_GROUP) return 1;
    const DWQBLine* line = static_cast<const DWQBLine*>(item);
    Sample_Point_Extremes(&s->extremes, s->n, [&](double u, double* v) {
        if (line) Line_Shear_Point_Values(line, s->mode, v, u, s->angle, s->selector);
    });
    return 1;
}

}  // namespace

double Polygon_Area_Integral_Z(int k, double y1, double z1, double y2, double z2) {
    return k >= 0 && k <= 3 ? TriangleMoment(0, k, y1, z1, y2, z2) : 0.0;
}

double Polygon_Area_Integral_YZ(int k, double y1, double z1, double y2, double z2) {
    return k >= 0 && k <= 2 ? TriangleMoment(1, k, y1, z1, y2, z2) : 0.0;
}

double Polygon_Area_Integral_YYZ(int k, double y1, double z1, double y2, double z2) {
    return k >= 0 && k <= 1 ? TriangleMoment(2, k, y1, z1, y2, z2) : 0.0;
}

double Polygon_Area_Integral_YYY(double y1, double z1, double y2, double z2) {
    return TriangleMoment(3, 0, y1, z1, y2, z2);
}

void Add_Polygon_Edge(DWQBPolygonIntegrals* r, int* first, double y1, double z1, double y2,
                      double z2) {
    // The triangle moments of TriangleMoment written out for the ten integrals (the same
    // sums; the outline analysis adds thousands of edges).
    double* v = r->values;
    const double c = y1 * z2 - y2 * z1;
    const double yy = y1 * y1 + y1 * y2 + y2 * y2, zz = z1 * z1 + z1 * z2 + z2 * z2;
    v[DWQB_POLYGON_A] += c / 2.0;
    v[DWQB_POLYGON_Y] += c * (y1 + y2) / 6.0;
    v[DWQB_POLYGON_Z] += c * (z1 + z2) / 6.0;
    v[DWQB_POLYGON_YY] += c * yy / 12.0;
    v[DWQB_POLYGON_YZ] += c * (2.0 * y1 * z1 + y1 * z2 + y2 * z1 + 2.0 * y2 * z2) / 24.0;
    v[DWQB_POLYGON_ZZ] += c * zz / 12.0;
    v[DWQB_POLYGON_YYY] += c * (y1 + y2) * (y1 * y1 + y2 * y2) / 20.0;
    v[DWQB_POLYGON_YYZ] +=
        c * (3.0 * y1 * y1 * z1 + y1 * y1 * z2 + 2.0 * y1 * y2 * (z1 + z2) + y2 * y2 * z1 + 3.0 * y2 * y2 * z2) / 60.0;
    v[DWQB_POLYGON_YZZ] +=
        c * (3.0 * z1 * z1 * y1 + z1 * z1 * y2 + 2.0 * z1 * z2 * (y1 + y2) + z2 * z2 * y1 + 3.0 * z2 * z2 * y2) / 60.0;
    v[DWQB_POLYGON_ZZZ] += c * (z1 + z2) * (z1 * z1 + z2 * z2) / 20.0;
    if (!*first) {
        r->y_min = r->y_max = y1;
        r->z_min = r->z_max = z1;
        *first = 1;
    }
    for (const double y : {y1, y2}) {
        if (y < r->y_min) r->y_min = y;
        if (y > r->y_max) r->y_max = y;
    }
    for (const double z : {z1, z2}) {
        if (z < r->z_min) r->z_min = z;
        if (z > r->z_max) r->z_max = z;
    }
}

int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1,
                                    double s2, void* user) {
    auto* chain = static_cast<DWQBShearChain*>(user);
    if (!chain) return 1;
    chain->sums[DWQB_POLYGON_A] += Polygon_Area_Integral_Z(0, y1, z1, y2, z2);
    chain->sums[DWQB_POLYGON_Y] += Polygon_Area_Integral_YZ(0, y1, z1, y2, z2);
    chain->sums[DWQB_POLYGON_Z] += Polygon_Area_Integral_Z(1, y1, z1, y2, z2);
    const double jump = std::fabs(y1 - chain->y_last) + std::fabs(z1 - chain->z_last);
    if (chain->started && jump > 1e-6) {
        DWQB_Console("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n    vor (%.2f: %.2f,%.2f) --> (%.2f: %.2f,%.2f)\n",
                     chain->line_id ? *chain->line_id : 0, chain->parameter, jump, s1, y1, z1, s2, y2, z2);
    } else {
        chain->started = 1;
    }
    chain->y_last = y2;
    chain->z_last = z2;
    return 1;
}

double Interpolate_Line_Values(const double d[4], double a, double b, double u) {
    const double u2 = u * u;
    return ((1.0 - u) * a + (1.0 + u) * b) / 2.0 +
           (1.0 - u2) * ((0.36 - u2) * 8.138020833333336 * ((0.2 - u) * d[1] + (0.2 + u) * d[2]) -
                         (0.04 - u2) * 4.069010416666667 * ((0.6 - u) * d[0] + (0.6 + u) * d[3]));
}

double Interpolate_Leaf_Flow(const DWQBResultNode* leaf, int start, double u) {
    return Interpolate_Line_Values(&DWQB_Value(leaf, start + 2), DWQB_Value(leaf, start),
                                   DWQB_Value(leaf, start + 1), u);
}

int Line_Shear_Point_Values(const DWQBLine* line, int mode, double out[DWQB_POINT_VALUES],
                            double u, double angle, int selector) {
    if (!line) return 1;
    double qy = 0.0, qz = 0.0, qt = 0.0;
    DWQBResultNode* leaf = line->leaf;
    if (leaf) {
        qy = Interpolate_Leaf_Flow(leaf, DWQB_V_Q1_START, u);
        qz = Interpolate_Leaf_Flow(leaf, DWQB_V_Q2_START, u);
        qt = DWQB_Value(leaf, DWQB_V_QT);
    }
    const double twice_t = line->t_a * (1.0 - u) + line->t_e * (1.0 + u);
    const double t = twice_t / 2.0;
    double inv_t = 0.0;
    if (twice_t != 0.0) {
        inv_t = 2.0 / twice_t;
        out[DWQB_SHEAR_INV_T] = inv_t;
    }

    double theta = angle;
    const DWQBSectionValues* axes = Get_DWQB_Principal_Axis_Record();
    if (mode == 1 && axes) theta += axes->alpha;
    if (theta != 0.0) {
        const double c = std::cos(theta), s = std::sin(theta);
        const double ry = qy * c + qz * s;
        const double rz = -qy * s + qz * c;
        qy = ry;
        qz = rz;
    }
    if (selector) {
        qy *= inv_t;
        qz *= inv_t;
        qt *= inv_t;
    }
    out[DWQB_SHEAR_Q_1] = qy;
    out[DWQB_SHEAR_Q_2] = qz;
    out[DWQB_SHEAR_Q_T] = qt;

    const DWQBResultNode* root = Get_DWQB_Result_Buffer()->root;
    if (root) {
        const double It = DWQB_Value(root, DWQB_V_IT_OPEN) + DWQB_Value(root, DWQB_V_IT_CELLS);
        if (It > 0.0) {
            if (selector) {
                out[DWQB_SHEAR_OPEN] = t / It;
            } else if (line->geometry.length != 0.0 && leaf) {
                out[DWQB_SHEAR_OPEN] = DWQB_Value(leaf, DWQB_V_IT_OPEN) / (It * line->geometry.length);
            }
        }
    }
    return 1;
}

int Walk_Point_Extremes(int (*child)(void*, int, void*), void* search,
                        const DWQBPointExtremes* extremes, double minima[DWQB_POINT_VALUES],
                        double maxima[DWQB_POINT_VALUES]) {
    DWQBVisitor visitor{};
    visitor.child = child;
    visitor.child_user = search;
    Walk_Result_Tree(&visitor);
    for (int i = 0; i < DWQB_POINT_VALUES; ++i) {
        if (minima) minima[i] = extremes->minima[i];
        if (maxima) maxima[i] = extremes->maxima[i];
    }
    return 1;
}

int Find_Shear_Extremes(int mode, int n, double minima[DWQB_POINT_VALUES], double angle,
                        double maxima[DWQB_POINT_VALUES], int selector) {
    DWQBShearSearch search{};
    search.mode = mode;
    search.n = n;
    search.selector = selector;
    search.angle = angle;
    return Walk_Point_Extremes(Line_Shear_Extremes, &search, &search.extremes, minima, maxima);
}

void Point_Normal_Stress_Factors(double out[DWQB_UNIT_STRESSES], double y, double z) {
    out[DWQB_UNIT_N] = out[DWQB_UNIT_MY] = out[DWQB_UNIT_MZ] = 0.0;
    const DWQBSectionValues* p = Get_DWQB_Principal_Axis_Record();
    if (!p) return;
    const double dy = y - p->y_s, dz = z - p->z_s;
    const double c = std::cos(p->alpha), s = std::sin(p->alpha);
    const double eta = dy * c + dz * s;
    const double zeta = dz * c - dy * s;
    if (p->A != 0.0) out[DWQB_UNIT_N] = 1.0 / p->A;
    if (p->I_1 != 0.0) out[DWQB_UNIT_MY] = zeta / p->I_1;
    if (p->I_2 != 0.0) out[DWQB_UNIT_MZ] = -eta / p->I_2;
}
