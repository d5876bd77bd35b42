// Warping ordinates, shear centre and warping constant of the thin-walled engine: the whole
// computation of the classic analysis, and the pieces of the outline analysis that make the
// leaves' ordinates continuous over a part, give a part's shear centre and warping constant
// from its sums, shift a leaf's ordinates, and integrate, store and read back the warping
// shear flow along a line.  Also the Gauss rule of all integrals along a line.
//
// Sectorial ordinates follow d omega = y dz - z dy about their pole (counter-clockwise
// positive); about the shear centre M: omega_M = omega - y_M z + z_M y + const.
#pragma once

#include "section_engine/dwqb_area_values.h"
#include "section_engine/dwqb_line_queries.h"
#include "section_engine/dwqb_results.h"

// The composite five-point Gauss-Legendre rule on k equal sub-intervals of [u_from, u_to]
// (k = the line's arc subdivision count clamped to 1..4, 1 for a straight line, or k_given
// when > 0).  Writes the points and weights (summing to 1, so that L times the weighted sum of
// an integrand is its integral along the line portion of length L) and returns their number
// (at most 20).
int Line_Gauss_Points(const DWQBLine* line, double u_from, double u_to, int k_given,
                      double u[20], double w[20]);

// Classic analysis: warping ordinates of every line about the shear centre in DWQBResults,
// made continuous around the n_cells cycles of the spanning tree with their torsion
// circulations psi (per unit twist); writes omega_min/max, the lines' St Venant flows per
// unit torque (min/max), R_omega_z, R_omega_y, I_w, I_w,S, r_omega and i_p^2, scales to a given
// I_w (option 0x8) and keeps the computed I_w in the model.
void Calc_Warping_Ordinates(const double* psi, int n_cells);

// Makes the leaves' ordinates (positions 51, 52) of a part continuous across its nodes by
// shifting each line's pair; prints the mlines message when entries stay unmatched.
void Calc_Part_Warping(DWQBResultNode* part);

// Shear-centre record (y_M, z_M, value positions 17 and 18, I_w, I_w,S, P_z, P_y, r_omega) from
// a part's or the root's value block; a zero area leaves it cleared.
void Calc_Part_Shear_Centre(const double* values, double record[DWQB_SHEAR_CENTRE_VALUES]);

// Positions of the sums of the warping step (DWQBWarpingPass::sums).
enum {
    DWQB_WARPING_SUM_MOMENT,  // moment of the warping flow forces about the shear centre
    DWQB_WARPING_SUM_F_Y,
    DWQB_WARPING_SUM_F_Z,
    DWQB_WARPING_SUM_SQUARE,  // int q_w^2 / t ds
    DWQB_WARPING_SUMS
};

// Record of the warping step (user word of its callbacks).
struct DWQBWarpingPass {
    double root_centre[DWQB_SHEAR_CENTRE_VALUES];  // shear-centre record of the whole section
    double part_centre[DWQB_SHEAR_CENTRE_VALUES];  // of the current part
    double sums[DWQB_WARPING_SUMS];
    DWQBResultNode* root;
    int flag;
    int have_extremes;       // running extremes of omega_M over the current part's lines
    double omega_min, omega_max;
};

// Positions of one set of sums of the normalisation over the parts, each part with its second
// moments about its own centroid and its own shear centre (y_M, z_M).
enum {
    DWQB_NORMALISATION_I_Z,     // sum of I_z
    DWQB_NORMALISATION_I_Y,     // sum of I_y
    DWQB_NORMALISATION_I_YZ,    // sum of I_yz
    DWQB_NORMALISATION_I_Y_YM,  // sum of I_y y_M
    DWQB_NORMALISATION_I_YZ_YM, // sum of I_yz y_M
    DWQB_NORMALISATION_I_YZ_ZM, // sum of I_yz z_M
    DWQB_NORMALISATION_I_Z_ZM,  // sum of I_z z_M
    DWQB_NORMALISATION_SUMS     // seven sums a set
};

// Normalisation record of the warping ordinates (user word of Shift_Leaf_Warping and of the
// part normalisation): the root's value block, the shift m, the pole offsets, two sets of sums
// over the parts (with the parts' centre-line moments, then with their outline moments), the
// common point, the mode and the number of parts.
struct DWQBNormalisation {
    double* reference;
    double m;
    double o_1, o_2;
    double sums[2 * DWQB_NORMALISATION_SUMS];
    double P_1, P_2;
    int mode;
    int parts;
};

// Root-enter callback of the warping step: the root's shear-centre record (I_w below
// 1e-6 |A^3| becomes 0) and cleared node work values.  Returns 1.
int Warping_Root_Enter(DWQBResultNode* root, void* pass);

// Part-enter callback of the warping step: clears the running extremes and computes the part's
// shear-centre record.  Returns 1.
int Warping_Part_Enter(DWQBResultNode* part, void* pass);

// The sectorial integrals (DWQB_V_INT_W to DWQB_V_INT_WZZ) of the target block when the warping
// ordinates of the node whose block is `values` lose the constant m: int omega^2 dA by
// m (m A - 2 int omega dA), the others by m times A and the centre-line moments, all taken from
// `values` (which may be the target).
void Shift_Sectorial_Integrals(double* target, const double* values, double m);

// Path-entry callback: the leaf's ordinates and sectorial integrals lose the shift m of the
// normalisation record; its reference point becomes the record's pole offsets.  Returns 1.
int Shift_Leaf_Warping(DWQBPathEntry* entry, void* normalisation);

// Warping ordinate of the line at u about the origin: omega_a plus the swept sectorial area,
// less the St Venant cell flow times int ds / t (closed cells).
double Line_Warping_Ordinate(const DWQBLine* line, double u);

// Path-entry callback of the warping step: the sectorial flow int t omega_M ds along the line
// (ends at positions 67, 68, deviations 69-72) accumulated along the path, and the extremes of
// omega_M (positions 17, 18 and the pass's running extremes).  Returns 1.
int Calc_Line_Warping_Flow(DWQBPathEntry* entry, void* pass);

// Point warping values of a line at u: out = {omega about the torsion point, its y, z,
// warping flow, 1/t} (flag 0; torsion point absolute, relative to the centroid (mode 1) or to
// the shear centre (mode 2)), or with flag 1 the unit stresses about the shear centre:
// {omega_M / I_w, y_M, z_M, flow / t, 1/t}.  1/t is not written where t = 0 (callers clear
// out first).  Returns 1.
int Line_Warping_Point_Values(const DWQBLine* line, int mode, double out[DWQB_POINT_VALUES],
                              double u, double y_0, double z_0, int flag);

// Extremes of the point warping values (mode, torsion point and flag as for
// Line_Warping_Point_Values) over all lines of the result buffer (n < 2: 11 points); either
// output may be null.  Returns 1.
int Find_Warping_Extremes(int mode, double y_0, double z_0, int n, int flag,
                          double minima[DWQB_POINT_VALUES], double maxima[DWQB_POINT_VALUES]);
