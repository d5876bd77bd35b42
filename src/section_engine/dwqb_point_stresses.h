// Point stresses of the thin-walled engine after an outline analysis: the stresses per unit
// of each internal force at one point of one line (unit stresses, kept in a record that stays
// valid until the next analysis), their combination with eight internal forces into the
// normal, shear and equivalent stress, and small point queries.
//
// Reference systems of the points, chosen by a mode: 0 the model's own y-z system, 1 relative
// to the centroid, 2 relative to the shear centre.  Force axes: mode 1 an angle from the
// principal axes, any other mode an angle from the y axis.
#pragma once

#include "section_engine/dwqb_model.h"

// Flags of a point-stress record.
enum {
    DWQB_POINT_NO_NORMAL = 1,   // no normal stresses from N, M_y, M_z
    DWQB_POINT_NO_SHEAR = 2,    // no shear stresses from V_y, V_z, M_t
    DWQB_POINT_NO_WARPING = 4,  // no warping stresses
};

struct DWQBPointStresses {
    int flags;
    int line_id;
    double y, z;                 // the point in the model's system
    double u, v;                 // line coordinates (v clamped to -1..1)
    int force_point_mode;
    int axis_mode;
    int torsion_point_mode;
    double force_y, force_z;     // as given
    double axis_angle;           // as given
    double torsion_y, torsion_z; // as given
    double force_abs_y, force_abs_z;
    double torsion_abs_y, torsion_abs_z;
    double t, inv_t;
    double omega;                // warping ordinate about the torsion point
    double sigma_N, sigma_My, sigma_Mz;
    double tau_Vy, tau_Vz, tau_Mt;
    double sigma_Mw;             // per bimoment
    double tau_Mtw;              // per warping torsional moment
};

// Unit stresses at (y, z) of the line (see the modes above).  1 on success (with flags 7
// nothing is computed); 0 with a zeroed record for a null record, an unknown line, or a line
// without the results of an outline analysis.  Updates the line lookup cache.
int Calc_DWQB_Point_Stresses(int line_id, double y, double z, int flags, int force_point_mode,
                             double force_y, double force_z, int axis_mode, double axis_angle,
                             int torsion_point_mode, double torsion_y, double torsion_z,
                             DWQBPointStresses* record);

// Positions of the internal forces of a combination (model units).
enum {
    DWQB_FORCE_N,
    DWQB_FORCE_MY,
    DWQB_FORCE_MZ,
    DWQB_FORCE_VY,
    DWQB_FORCE_VZ,
    DWQB_FORCE_MT,
    DWQB_FORCE_MW,   // bimoment
    DWQB_FORCE_MTW,  // warping torsional moment
    DWQB_FORCES      // eight forces
};

// Positions of the combined stresses.
enum {
    DWQB_STRESS_SIGMA,
    DWQB_STRESS_TAU,
    DWQB_STRESS_SIGMA_V,  // sqrt(sigma^2 + 3 tau^2)
    DWQB_STRESSES
};

// The stresses (DWQB_STRESS_*) for the forces (DWQB_FORCE_*).  1, or 0 (result zeroed when
// given) for a null pointer.
int Combine_DWQB_Point_Stresses(const DWQBPointStresses* record, const double forces[DWQB_FORCES],
                                double result[DWQB_STRESSES]);

// A point given in mode 0, 1 or 2 in the model's system (1); other modes pass it through (0).
int Get_DWQB_Absolute_Point(int mode, double y, double z, double* y_out, double* z_out);

// An angle in axis mode 0 (unchanged) or 1 (plus the principal angle) from the y axis (1);
// other modes pass it through (0).
int Get_DWQB_Absolute_Angle(int mode, double angle, double* angle_out);

// The line's type word; 0 for a null line.
int Get_DWQB_Line_Type(const DWQBLine* line);

// The shear-path code of the line: its position among the path entries in tree order, +1000
// path start, +2000 last entry, +10000 start at a branching node, negated (direction -1) when
// walked from end to start.  0 (direction 0) for an unknown line; the number of entries
// (direction +1) when the line has no entry.
int Get_DWQB_Line_Shear_Code(int line_id, int* direction);
