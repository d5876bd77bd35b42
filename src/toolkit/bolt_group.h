// Elastic distribution of an in-plane load on a group of bolts: two shear forces Vy, Vz and a
// torsional moment Mx are moved to the centroid of the group; every bolt takes an equal (or
// weighted) share of the shear forces and a share of the moment proportional to its distance
// from the centroid.  Coordinates in mm, forces in N, moments in Nmm.
//
// The properties of the group last worked on are kept in one static record, rewritten by every
// call of Calc_Bolt_Group_Forces.
#pragma once

#include "printlist/printlist.h"

// Properties of the bolt group of the last force distribution.
struct BoltGroupPropertiesRecord {
    double y_s, z_s;   // centroid (mm)
    double A;          // A': the number of bolts, or the sum of the bolt factors
    double sum_y2;     // sum of f_i y_i'^2 about the centroid (mm^2)
    double sum_z2;     // sum of f_i z_i'^2 about the centroid (mm^2)
    double I_p;        // polar moment that the last distribution used (mm^2, after the moment mode)
};

// The record of the last Calc_Bolt_Group_Forces (all zero after the reset).
const BoltGroupPropertiesRecord& Get_Bolt_Group_Properties(void);
// Sets every value of the record to 0 (tests).
void Reset_Bolt_Group_Properties(void);

// Centroid and second moments of n bolts at (y[i], z[i]) with the factors f[i] (null: all 1).
// A' = n or the sum of the factors; y_s, z_s are the (weighted) mean coordinates, left as the
// plain sums when A' is 0.001 or less.  The second moments are taken about the reference point:
// reference mode 0 the centroid, 1 the origin, any other (y0, z0); I_p' = sum y'^2 + sum z'^2.
// n below 1 gives 0 everywhere.  Every output may be null.
void Calc_Bolt_Group_Properties(int n, const double* y, const double* z, const double* f, double* y_s, double* z_s,
                                double* A, double* sum_z2, double* sum_y2, double* I_p, int reference_mode, double y0,
                                double z0);

// Force of the most loaded bolt (chosen < 0), or of the bolt with index chosen, under Vy, Vz
// acting at (y_L, z_L) and the moment Mx; returns T = (T_y^2 + T_z^2)^1/2 in N.
// moment_mode 1: the bolts carry the moment in z only (I_p' = sum y'^2); 2: in y only
// (I_p' = sum z'^2); otherwise in both.  T_y and T_z (both needed for a chosen bolt; when either
// is null the maximum is reported) receive the chosen bolt's components, else 0.  unresisted
// (may be null) receives the moment about the centroid that no bolt can take (I_p' = 0), else 0.
// With a stream the result goes to the print list; the group's centroid, area, polar moment,
// loads and formulas only at level > 0 with moment_mode <= 0.  All loads below 0.001 or no
// bolts: 0 and nothing printed.  An index outside the group counts as no chosen bolt.
double Calc_Bolt_Group_Forces(int n, const double* y, const double* z, const double* f, double Vy, double Vz,
                              double Mx, double y_L, double z_L, int chosen, int moment_mode, double* T_y,
                              double* T_z, double* unresisted, PrintListStream stream, int level);
