// Section values from a block of area integrals (DWQBSectionValues): centroid, centroidal and
// principal second moments, principal angle, asymmetry values, extremes and elastic section
// moduli, and - given a tree node - the extremes of the exact outline in principal axes.
// Also the coordinate records of the current analysis (principal-axis record and shear-centre
// record) and two outline walks.
#pragma once

#include "section_engine/dwqb_results.h"

// 38 values, in this order; the first 14 are the part principal record.
struct DWQBSectionValues {
    double A, y_s, z_s;
    double int_y, int_z, int_zz, int_yy, int_yz;  // as given (about the reference axes)
    double I_y, I_z, I_yz;                        // centroidal
    double alpha, I_1, I_2;                       // principal angle in [-pi/4, pi/4]
    double r_2, r_1;              // int eta (eta^2 + zeta^2) / I_2, int zeta (..) / I_1
    double dy_min, dy_max, dz_min, dz_max;        // extremes relative to the centroid
    double t_min, t_max;
    double W_y_min, W_y_max, W_z_min, W_z_max;    // I_y / dz_min, I_y / dz_max, I_z / dy_..
    double W_My_min, W_My_max;    // 1 / smallest and largest unit stress of M_y (with I_yz)
    double W_Mz_min, W_Mz_max;    // the same for M_z
    double eta_min, eta_max, zeta_min, zeta_max;  // outline in principal coordinates
    double W_1_min, W_1_max, W_2_min, W_2_max;    // I_1 / zeta_.., I_2 / eta_..
};
static_assert(sizeof(DWQBSectionValues) == 38 * sizeof(double), "38 section values");

// Running bounding box of points (y, z), or of points in any other pair of axes.
struct DWQBRunningBox {
    bool first = true;
    double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
    void Add(double y, double z) {
        if (first) {
            y_min = y_max = y;
            z_min = z_max = z;
            first = false;
            return;
        }
        y_min = y < y_min ? y : y_min;
        y_max = y > y_max ? y : y_max;
        z_min = z < z_min ? z : z_min;
        z_max = z > z_max ? z : z_max;
    }
};

// Positions of the shear-centre record.
enum {
    DWQB_SC_Y_M,
    DWQB_SC_Z_M,
    DWQB_SC_OMEGA_MIN,  // copied from value positions 17, 18
    DWQB_SC_OMEGA_MAX,
    DWQB_SC_I_W,        // about the shear centre
    DWQB_SC_I_W_S,      // about the centroid
    DWQB_SC_P_Z,        // centroidal sectorial products
    DWQB_SC_P_Y,
    DWQB_SC_R_OMEGA,
    DWQB_SHEAR_CENTRE_VALUES  // nine doubles
};

// Principal axes of the centroidal moments (I_y, I_z, I_yz): eta at alpha from y, zeta at alpha
// from z, I_1 about eta, I_2 about zeta; alpha within [-pi/4, pi/4], so I_1 is not always the
// larger.  alpha 0 and I_1 = I_y, I_2 = I_z when |I_yz| <= 1e-6 (|I_y| + |I_z|).  Any out
// pointer may be null.
void Calc_DWQB_Principal_Axes(double I_y, double I_z, double I_yz, double* alpha, double* I_1,
                              double* I_2);

// The record's area and first and second moments about the origin as given, its centroid (a
// positive area only), its centroidal second moments (the given ones when the area is not
// positive) and its principal axes; the record's other values stay.
void Calc_DWQB_Centroidal_Values(double A, double int_y, double int_z, double int_yy,
                                 double int_yz, double int_zz, DWQBSectionValues* record);

// The current principal-axis record, or null when there is none.
DWQBSectionValues* Get_DWQB_Principal_Axis_Record(void);
// Points the principal-axis record elsewhere for a while (null: none).
void Set_DWQB_Principal_Axis_Record(DWQBSectionValues* record);
// The current shear-centre record (nine doubles), or null.
double* Get_DWQB_Shear_Centre_Record(void);
void Set_DWQB_Shear_Centre_Record(double* record);
// Clears the model's own principal-axis and shear-centre records and points the two
// pointers back at them (start of every outline analysis).
void Reset_DWQB_Coordinate_Records(void);

// Fills the record (zeroed first) from an area-integral block, laid out as value positions
// 1-16 (DWQB_V_A to DWQB_V_T_MAX): A, int y, int z, int y^2, int yz, int z^2, int y^3,
// int y^2 z, int y z^2, int z^3, y_min, y_max, z_min, z_max, t_min, t_max.  With a tree node
// also values 27-38 from its outline.  A null record does nothing.
void Calc_DWQB_Sum_Section_Values(const DWQBResultNode* node, const double* block,
                                  DWQBSectionValues* record);

// Positions of the three unit normal stresses of a point.
enum {
    DWQB_UNIT_N,   // per unit N
    DWQB_UNIT_MY,  // per unit M_y (M_1 with axis mode 1)
    DWQB_UNIT_MZ,  // per unit M_z (M_2)
    DWQB_UNIT_STRESSES
};

// Unit normal stresses (per N, per M_y, per M_z) at (y, z) from the principal-axis record, for
// a force point (mode 0 absolute, 1 relative to the centroid, 2 to the shear centre) where N
// acts and about which the moments are taken, and force axes at angle (axis mode 1: relative
// to the principal axes, else to y).  All 0 without the record.
void Calc_DWQB_Unit_Normal_Stresses(int force_point_mode, double force_y, double force_z,
                                    int axis_mode, double axis_angle, double y, double z,
                                    double out[DWQB_UNIT_STRESSES]);

// Smallest and largest unit normal stresses over all outline points of all lines except shear
// lines; either out array (three doubles) may be null.  Returns 1.
int Get_DWQB_Outline_Stress_Extremes(int force_point_mode, double force_y, double force_z,
                                     int axis_mode, double axis_angle,
                                     double minima[DWQB_UNIT_STRESSES],
                                     double maxima[DWQB_UNIT_STRESSES]);

// The part of the line's outline region with u not above u_limit, as chords
// callback(y_a, z_a, y_e, z_e, u_a, u_e, user), closed through the centre line at the limit.
// 1 when done; 0 for a null line or when a callback returned 0.
int Walk_Line_Outline_Chords_Below(const DWQBLine* line, double u_limit,
                                   int (*callback)(double, double, double, double, double,
                                                   double, void*),
                                   void* user);
