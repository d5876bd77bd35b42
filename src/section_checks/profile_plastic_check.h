// The plastic cross-section check of a profile after EN 1993-1-1 6.2: plastic resistances,
// St Venant torsion (6.2.7), shear with its reduction by torsion, the reduction of the yield
// strength for shear (6.2.8), axial force with the area reduced by shear, bending with shear and
// with axial force (6.2.9.1) and the biaxial interaction (6.2.9.1(6)).  For I-type sections with
// equal flanges (I, H, DIL, S, W), rectangular and circular hollow sections and flat bars.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

// Forces in N, moments in N·mm, the bimoment in N·mm² (N tension positive, M_y positive
// compressing the upper part).  gamma_M: γ_M0 (γ_M,fi in the fire case).  no_raise: class
// checks without the raised class-3 limit.  fire: labels ",fi" and ε with E = 210000.
// with_check 0 prints only the plastic resistances.  U_max (raised, never lowered), U_res (-1
// when no area is left for the axial force) and U_class (c/t utilisation for class 2) may be null.
// The profile's section values are refreshed with plastic moduli.  Returns 0 when the check ran
// to its end, 2 when it was not possible (type, flanges, class, shear buckling, warping, or
// section values that cannot be determined).
int Check_Profile_Plastic_EC3(ProfileRecord* profile, double gamma_M, int no_raise, int fire, int with_check,
                              double N, double M_y, double M_z, double V_y, double V_z, double T_t, double M_w,
                              double B, double* U_max, double* U_res, double* U_class, FILE* stream, int level);
