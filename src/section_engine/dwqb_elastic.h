// Elastic section values of the thin-walled line model: second moments, principal axes and
// moments, principal node coordinates, extreme fibres and elastic moduli, the asymmetry
// values; the principal values of a part of the part tree, the regularisation of a nearly
// singular moment matrix, and the section summary record of the outline analysis.
//
// Principal convention throughout: eta at alpha from y, zeta at alpha from z, I_1 about eta
// (int zeta^2 dA), I_2 about zeta; alpha within [-pi/4, pi/4], so I_1 is not always the larger.
#pragma once

#include "section_engine/dwqb_area_values.h"
#include "section_engine/dwqb_results.h"

// Second moments, principal axes, principal node coordinates (node work[0], work[1]),
// elastic moduli and asymmetry values of the line model (chords with mean thickness and the
// lines' areas set by the driver) into DWQBResults; keeps the thin-walled centroidal moments in
// the model for the shear flows.  Reads the analysis flags (computed A and centroid, the own
// moments switch, option 0x2).  Sets DWQBStatus 5 when |I_1| or |I_2| < 0.0001.
void Calc_Section_Moments(void);

// Twelve times int z^2, int y^2 and int yz dA about the origin of the rectangle of width t
// around the chord (y_a, z_a) -> (y_e, z_e); all 0 for a chord of zero length.
void Calc_Line_Rectangle_Moments(double y_a, double y_e, double z_a, double z_e, double t,
                                 double* Z, double* Y, double* YZ);

// Part principal record (the first 14 values of DWQBSectionValues, the rest cleared) from the
// centre-line integrals at value positions 19-24 of a tree node's value block; a null record
// does nothing.
void Calc_Part_Principal_Values(const double* values, DWQBSectionValues* record);

// Regularises the symmetric matrix (I_aa, I_bb; I_ab): when one principal value is below 1e-6
// times the other it is lifted to that and the matrix rebuilt (result 0), else the matrix stays
// (result 1).  *d receives the product p q of the principal values, or 1 / (p q) when positive.
int Regularize_Moment_Matrix(double* I_aa, double* I_bb, double* I_ab, double* d);

// Positions of the section summary's values (value k of the record is values[k]).
enum {
    DWQB_SUM_Y_MIN, DWQB_SUM_Y_MAX, DWQB_SUM_Z_MIN, DWQB_SUM_Z_MAX,   // of the root
    DWQB_SUM_DY_MIN, DWQB_SUM_DY_MAX, DWQB_SUM_DZ_MIN, DWQB_SUM_DZ_MAX,
    DWQB_SUM_ETA_MIN, DWQB_SUM_ETA_MAX, DWQB_SUM_ZETA_MIN, DWQB_SUM_ZETA_MAX,
    DWQB_SUM_WIDTH_Y, DWQB_SUM_WIDTH_Z, DWQB_SUM_WIDTH_ETA, DWQB_SUM_WIDTH_ZETA,
    DWQB_SUM_T_MIN, DWQB_SUM_T_MAX,
    DWQB_SUM_PERIMETER_OUTER, DWQB_SUM_PERIMETER_INNER, DWQB_SUM_PERIMETER,
    DWQB_SUM_A, DWQB_SUM_Y_S, DWQB_SUM_Z_S, DWQB_SUM_ALPHA,
    DWQB_SUM_INT_ZZ, DWQB_SUM_INT_YY, DWQB_SUM_INT_YZ, DWQB_SUM_I_Y, DWQB_SUM_I_Z, DWQB_SUM_I_YZ,
    DWQB_SUM_I_Y_RADIUS, DWQB_SUM_I_Z_RADIUS, DWQB_SUM_I_YZ_RADIUS,
    DWQB_SUM_W_Y_MAX, DWQB_SUM_W_Y_MIN, DWQB_SUM_W_Z_MAX, DWQB_SUM_W_Z_MIN,
    DWQB_SUM_W_Y, DWQB_SUM_W_Z,
    DWQB_SUM_I_1, DWQB_SUM_I_2, DWQB_SUM_I_P, DWQB_SUM_I_PM,
    DWQB_SUM_I_1_RADIUS, DWQB_SUM_I_2_RADIUS, DWQB_SUM_I_P_RADIUS,
    DWQB_SUM_W_1_MAX, DWQB_SUM_W_1_MIN, DWQB_SUM_W_2_MAX, DWQB_SUM_W_2_MIN,
    DWQB_SUM_W_1, DWQB_SUM_W_2,
    DWQB_SUM_Y_M, DWQB_SUM_Z_M, DWQB_SUM_DY_M, DWQB_SUM_DZ_M, DWQB_SUM_ETA_M, DWQB_SUM_ZETA_M,
    DWQB_SUM_I_W_S, DWQB_SUM_I_W, DWQB_SUM_I_W_RADIUS,
    DWQB_SUM_R_OMEGA_Z, DWQB_SUM_R_OMEGA_Y,
    DWQB_SUM_OMEGA_MIN, DWQB_SUM_OMEGA_MAX,
    DWQB_SUM_W_OMEGA_MIN, DWQB_SUM_W_OMEGA_MAX, DWQB_SUM_W_OMEGA,
    DWQB_SUM_I_T, DWQB_SUM_I_T_OPEN, DWQB_SUM_I_T_CELLS,
    DWQB_SUM_KAPPA_Y, DWQB_SUM_KAPPA_Z, DWQB_SUM_KAPPA_YZ,
    DWQB_SUM_A_SHEAR_Y, DWQB_SUM_A_SHEAR_Z,
    DWQB_SUM_KAPPA_1, DWQB_SUM_KAPPA_2, DWQB_SUM_A_SHEAR_1, DWQB_SUM_A_SHEAR_2,
    DWQB_SUM_I_PM_RADIUS,
    DWQB_SUM_BETA_ETA, DWQB_SUM_BETA_ZETA,
    DWQB_SUM_R_OMEGA,
    DWQB_SUMMARY_VALUES
};
static_assert(DWQB_SUMMARY_VALUES == 85, "85 summary values");

struct DWQBSectionSummary {
    int parts;   // number of parts
    int cells;   // the root's cell count
    double values[DWQB_SUMMARY_VALUES];
};

// Fills the summary (cleared first) from the root group's value block, the principal-axis
// record and the shear-centre record (nine doubles).  Returns 1; 0 and nothing filled when an
// argument is null.
int Fill_Section_Summary(DWQBSectionSummary* summary, const DWQBResultNode* root,
                         const DWQBSectionValues* axes, const double* shear_centre);
