// Local stress points of the load-introduction checks: a point of the girder section with the
// global stresses of one load combination there (from the section with its longitudinal
// stiffeners), the heading line of a combination and the table of local utilisations per
// combination.  Also the section values of the stiffened girder and the test whether a load row
// carries forces, as the local checks need them.
//
// State: the column choice of the utilisation table, made by its head and kept to its end.
#pragma once

#include <cstdio>

#include "crane_runway/local_stress_check.h"
#include "variant_records/variant_records.h"

// A point of the section with the global stresses of one combination.  The leading fields are
// those of a NotchPoint; only point_kind, location_flags, y_f and z_f are read (z downward from
// the top of the girder; flags 0x20 top flange, 0x40 bottom flange, 0x80 web).
struct LocalStressPoint {
    int selected;
    double delta_sigma_x_Rd;
    double delta_sigma_z_Rd;
    double delta_tau_Rd;
    double utilisation;
    int point_kind;
    int location_flags;
    double y_f, z_f;
    double sigma_Ed;    // global normal stress sigma_x,Ed, N/mm²
    double tau_Ed;      // global shear stress, N/mm²
    double sigma_v_Ed;  // von Mises stress of the two, N/mm²
};

// selected 1, point_kind -1, flags, categories, utilisation and position 0; results untouched.
void Reset_Local_Stress_Point(LocalStressPoint* point);

// Global stresses of the row at the point, from the given profile (with section values) and the
// position's first longitudinal stiffener group.  Without stiffeners and without Vy, Mz and Mx
// the shear stress is |Vz| / A_v,z.  0, or 1 when the section or its stresses cannot be computed.
int Calc_Stiffened_Section_Point_Stress(const PositionRecord* position, const ProfileRecord* profile,
                                        const LoadRow* row, LocalStressPoint* point);

// "Lk n: " and at most four of the row's forces (kN, kNm); flipped prints My and Vz with the
// opposite sign.  The caller ends the line.  Nothing without a stream.
void Print_Load_Case_Forces(FILE* stream, int row_index, const LoadRow* row, int flipped);

// Table of local utilisations: mode 0 head (chooses the columns from the record), 1 one row
// with the record's results, any other mode the end with its legend.  Nothing without a stream.
void Print_Local_Utilisation_Table(const LocalStressRecord* record, int row_index, FILE* stream,
                                   double governing, int mode);

// Section values of the girder with the position's first longitudinal stiffener group into
// profile (centroid among them).  0, or the error of the section values.
int Calc_Load_Introduction_Section_Values(const PositionRecord* position, ProfileRecord* profile, int plastic_moduli);

// 1 when a row of the ULS (uls) or SLS table carries a force (all six count).
int Load_Row_Table_Has_Forces(const PositionRecord* position, int uls);
