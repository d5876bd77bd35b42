// Section values and stresses of a stiffened section: the values of a girder with its
// longitudinal stiffeners and ineffective zones, printed as "Querschnittswerte", and the stresses
// at up to 49 stress points for any number of force sets.
//
// State: the table of 50 point-stress records of the section engine (unit stresses per slot),
// filled by the set-up pass of Calc_Stress_Point_Stresses and read by its force passes until the
// next set-up pass.
#pragma once

#include <cstdio>

#include "section_records/profile_check.h"
#include "section_records/stiffened_section.h"

// Checks the profile (a non-zero result is returned silently), then overwrites its section values
// with those of the stiffened section (the section's groups, zones and mirror flag).  1 with
// "Querschnittswerte nicht ermittelbar" (stream given) when they cannot be determined.  Prints
// the values at level 1 (one line) or 2 and above (underlined heading), y_s as the shift of the
// centroid by the stiffeners; with print_plastic the plastic moduli when they were computed.
// bare_check: the check of the bare profile kept there (Check_Profile_Record_Kept), so that a
// profile checked just before is not checked again.
int Print_Stiffened_Section_Values(const StiffenedSection* section, ProfileRecord* profile, FILE* stream, int level,
                                   int print_plastic, KeptProfileCheck* bare_check = nullptr);
// The lines of Print_Stiffened_Section_Values for section values already worked out: profile
// with the stiffened section's values, bare_y_s the y_s of the bare profile.  Nothing without a
// stream or at level 0.
void Write_Stiffened_Section_Values(const ProfileRecord* profile, double bare_y_s, FILE* stream, int level,
                                    int print_plastic);
// Without forces (set-up pass): builds and analyses the section of the girder with its points and
// keeps each point's unit stresses; 1 for more than 49 points or 199 stiffeners in a group (with a
// line when a stream is given), for a section without values or a point on no line.  With forces
// (force pass): sigma, tau, sigma_v (N/mm²) of every used point from N, M_y, M_z, V_y, V_z (M_x
// takes no part); 0 at once when all six are below 0.001; 1 when a point's record is missing.
int Calc_Stress_Point_Stresses(StiffenedSection* section, const SectionForceSet* forces, FILE* stream);
