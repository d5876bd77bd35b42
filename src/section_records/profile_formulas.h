// Closed-form section values of parametric and rolled profiles: the clear web depth and flange
// outstands for the c/t classification, area, perimeter, shear areas, centroid, second moments
// and the symmetry flag.  Each type is a set of rectangles and, for rolled profiles, corner
// spandrels of area (1 - pi/4) r² whose centroid lies 0.22337 r from both straight edges (added
// in a root fillet, removed at a rounded toe or outer corner).  Welds never add area; their legs
// a·√2 enter d_w, c_fo and c_fu only.
//
// Coordinates: z downwards from the top edge, y rightwards from the left edge; the record keeps
// z_s = zbar and y_s = -ybar.  No state.
#pragma once

#include "section_records/profile_record.h"

// c_fo (upper non-zero) or c_fu: the flange width without fillet or weld (per flange side for the
// types that have two).
double Calc_Flange_Outstand(const ProfileRecord* record, int upper);
// Area A; for type 0 the record's current A.
double Calc_Profile_Area(const ProfileRecord* record);
// Shear area A_vz (EN 1993-1-1 6.2.6(3) for rolled I, H, channel and T sections).
double Calc_Profile_Shear_Area_z(const ProfileRecord* record);
// Second moment I_y about the record's z_s (set z_s first); for type 0 the record's current I_y.
double Calc_Profile_I_y(const ProfileRecord* record);
// Trapezoid of height a between the parallel widths b1 and b2 (symmetric about the vertical
// axis): area, second moment about its horizontal centroid axis, centroid distance from side b1,
// second moment about the vertical axis.  All 0 unless a >= 0.001, b1 >= 0.001 and
// b2 >= b1 - 0.001; a rectangle unless b2 > b1 + 0.001.  Each output may be null.
void Calc_Trapezoid_Section_Values(double a, double b1, double b2, double* area, double* I_horizontal,
                                   double* centroid, double* I_vertical);

// The first step of the profile check's values: d_w, c_fo, c_fu.
void Calc_Profile_Plate_Widths(ProfileRecord* record);
// The step after the section engine: A, U, A_vz, A_vy, z_s, y_s, I_y, I_z, I_yz, symmetric and
// I_w = 0.  A centroid from the part sums replaces the stored (engine's) one only when both the
// area and the first-moment sums exceed 0.001; the types whose centroid lies on a symmetry axis
// keep the engine's value there.
void Calc_Profile_Closed_Form_Values(ProfileRecord* record);
