// Shear and warping values of a line and their extremes.
//
// No state: thin entry points over the point routines of the shear flows and the warping
// values, which read the result leaves of the last outline analysis.
#include "section_engine/dwqb_line_queries.h"

#include "section_engine/dwqb_integrals.h"
#include "section_engine/dwqb_tree.h"
#include "section_engine/dwqb_warping.h"

namespace {

int Clear(double out[DWQB_POINT_VALUES]) {
    if (!out) return 0;
    for (int i = 0; i < 5; ++i) out[i] = 0.0;
    return 1;
}

int ShearExtremes(int mode, double angle, int n, double minima[DWQB_POINT_VALUES],
                  double maxima[DWQB_POINT_VALUES], int selector) {
    double lo[5], hi[5];
    Find_Shear_Extremes(mode, n, lo, angle, hi, selector);
    for (int i = 0; i < 5; ++i) {
        if (minima) minima[i] = lo[i];
        if (maxima) maxima[i] = hi[i];
    }
    return 1;
}

int WarpingExtremes(int mode, double y, double z, int n, double minima[DWQB_POINT_VALUES],
                    double maxima[DWQB_POINT_VALUES], int flag) {
    DWQBWarpingSearch search{};
    search.mode = mode;
    search.n = n < 2 ? 11 : n;
    search.flag = flag;
    search.y_0 = y;
    search.z_0 = z;
    DWQBVisitor visitor{};
    visitor.child = Line_Warping_Extremes;
    visitor.child_user = &search;
    Walk_Result_Tree(&visitor);
    for (int i = 0; i < 5; ++i) {
        if (minima) minima[i] = search.minima[i];
        if (maxima) maxima[i] = search.maxima[i];
    }
    return 1;
}

}  // namespace

int Calc_DWQB_Line_Shear_Flows(const DWQBLine* line, double u, int axis_mode, double angle,
                               double out[DWQB_POINT_VALUES]) {
    if (!Clear(out) || !line) return 0;
    return Line_Shear_Point_Values(line, axis_mode, out, u, angle, 0);
}

int Calc_DWQB_Line_Shear_Stresses(const DWQBLine* line, double u, int axis_mode, double angle,
                                  double out[DWQB_POINT_VALUES]) {
    if (!Clear(out) || !line) return 0;
    return Line_Shear_Point_Values(line, axis_mode, out, u, angle, 1);
}

int Calc_DWQB_Line_Warping_Flow(const DWQBLine* line, double u, int torsion_point_mode,
                                double y, double z, double out[DWQB_POINT_VALUES]) {
    if (!Clear(out) || !line) return 0;
    return Line_Warping_Point_Values(line, torsion_point_mode, out, u, y, z, 0);
}

int Calc_DWQB_Line_Warping_Stresses(const DWQBLine* line, double u, double out[DWQB_POINT_VALUES]) {
    if (!Clear(out) || !line) return 0;
    return Line_Warping_Point_Values(line, 2, out, u, 0.0, 0.0, 1);
}

int Get_DWQB_Shear_Flow_Extremes(int axis_mode, double angle, int n,
                                 double minima[DWQB_POINT_VALUES],
                                 double maxima[DWQB_POINT_VALUES]) {
    return ShearExtremes(axis_mode, angle, n, minima, maxima, 0);
}

int Get_DWQB_Shear_Stress_Extremes(int axis_mode, double angle, int n,
                                   double minima[DWQB_POINT_VALUES],
                                   double maxima[DWQB_POINT_VALUES]) {
    return ShearExtremes(axis_mode, angle, n, minima, maxima, 1);
}

int Get_DWQB_Warping_Extremes(int torsion_point_mode, double y, double z, int n,
                              double minima[DWQB_POINT_VALUES], double maxima[DWQB_POINT_VALUES]) {
    return WarpingExtremes(torsion_point_mode, y, z, n, minima, maxima, 0);
}

int Get_DWQB_Warping_Stress_Extremes(int torsion_point_mode, double y, double z, int n,
                                     double minima[DWQB_POINT_VALUES],
                                     double maxima[DWQB_POINT_VALUES]) {
    return WarpingExtremes(torsion_point_mode, y, z, n, minima, maxima, 1);
}
