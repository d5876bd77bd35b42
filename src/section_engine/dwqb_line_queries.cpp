// Shear and warping values of a line and their extremes.
//
// No state: thin entry points over the point routines of the shear flows and the warping
// values, which read the result leaves of the last outline analysis.
#include "section_engine/dwqb_line_queries.h"

#include "section_engine/dwqb_integrals.h"
#include "section_engine/dwqb_warping.h"

namespace {

int Clear(double out[DWQB_POINT_VALUES]) {
    if (!out) return 0;
    for (int i = 0; i < DWQB_POINT_VALUES; ++i) out[i] = 0.0;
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
    return Find_Shear_Extremes(axis_mode, n, minima, angle, maxima, 0);
}

int Get_DWQB_Shear_Stress_Extremes(int axis_mode, double angle, int n,
                                   double minima[DWQB_POINT_VALUES],
                                   double maxima[DWQB_POINT_VALUES]) {
    return Find_Shear_Extremes(axis_mode, n, minima, angle, maxima, 1);
}

int Get_DWQB_Warping_Extremes(int torsion_point_mode, double y, double z, int n,
                              double minima[DWQB_POINT_VALUES], double maxima[DWQB_POINT_VALUES]) {
    return Find_Warping_Extremes(torsion_point_mode, y, z, n, 0, minima, maxima);
}

int Get_DWQB_Warping_Stress_Extremes(int torsion_point_mode, double y, double z, int n,
                                     double minima[DWQB_POINT_VALUES],
                                     double maxima[DWQB_POINT_VALUES]) {
    return Find_Warping_Extremes(torsion_point_mode, y, z, n, 1, minima, maxima);
}
