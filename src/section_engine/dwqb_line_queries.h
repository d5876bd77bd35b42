// Shear and warping values of a line after an outline analysis, at any point along it, as
// flows (per unit length of wall) or as stresses, and their extremes over the section.
#pragma once

#include "section_engine/dwqb_model.h"

// Positions of the five shear values of a point (flows or stresses).
enum {
    DWQB_SHEAR_Q_1,     // for a unit force along the first axis
    DWQB_SHEAR_Q_2,     // for a unit force along the second axis
    DWQB_SHEAR_Q_T,     // St Venant circulation flow per unit torque
    DWQB_SHEAR_OPEN,    // open-wall torsion value
    DWQB_SHEAR_INV_T,   // 1/t
    DWQB_POINT_VALUES   // five values
};

// Positions of the five warping values of a point.
enum {
    DWQB_WARPING_OMEGA,  // warping ordinate (or omega_M / I_w)
    DWQB_WARPING_Y,      // the torsion point
    DWQB_WARPING_Z,
    DWQB_WARPING_FLOW,   // warping shear flow (or stress)
    DWQB_WARPING_INV_T,  // 1/t
};

// Shear flows at u: {q for a unit force along the first axis, along the second axis, the St
// Venant circulation flow per unit torque, the open-wall torsion piece per unit torque and
// length, 1/t}; the axes turned by the angle (axis mode 1: from the principal axes).  1 when
// the line and out are given, else 0 (out zeroed when given).
int Calc_DWQB_Line_Shear_Flows(const DWQBLine* line, double u, int axis_mode, double angle,
                               double out[DWQB_POINT_VALUES]);

// The same as stresses: the flows times 1/t, the open-wall value t / I_t.
int Calc_DWQB_Line_Shear_Stresses(const DWQBLine* line, double u, int axis_mode, double angle,
                                  double out[DWQB_POINT_VALUES]);

// {omega at u about the torsion point, the point's y, z in the model's system (mode 1 relative
// to the centroid, 2 to the shear centre), the unit warping shear flow, 1/t}.
int Calc_DWQB_Line_Warping_Flow(const DWQBLine* line, double u, int torsion_point_mode,
                                double y, double z, double out[DWQB_POINT_VALUES]);

// {omega_M / I_w (per bimoment), y_M, z_M, warping shear stress per unit M_t,w, 1/t}; the first
// three only when the shear centre exists with I_w > 0.
int Calc_DWQB_Line_Warping_Stresses(const DWQBLine* line, double u, double out[DWQB_POINT_VALUES]);

// Smallest and largest of the five values above over n points of every line (n < 2: 11);
// either output may be null.  Return 1.
int Get_DWQB_Shear_Flow_Extremes(int axis_mode, double angle, int n,
                                 double minima[DWQB_POINT_VALUES],
                                 double maxima[DWQB_POINT_VALUES]);
int Get_DWQB_Shear_Stress_Extremes(int axis_mode, double angle, int n,
                                   double minima[DWQB_POINT_VALUES],
                                   double maxima[DWQB_POINT_VALUES]);
int Get_DWQB_Warping_Extremes(int torsion_point_mode, double y, double z, int n,
                              double minima[DWQB_POINT_VALUES], double maxima[DWQB_POINT_VALUES]);
int Get_DWQB_Warping_Stress_Extremes(int torsion_point_mode, double y, double z, int n,
                                     double minima[DWQB_POINT_VALUES],
                                     double maxima[DWQB_POINT_VALUES]);
