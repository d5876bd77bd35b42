// Cross-section class of plate parts and of the girder profile for the plate-buckling check:
// c/t limits of EN 1993-1-1 Table 5.2 with the class-3 limit of internal parts raised for a
// compressive stress below the design strength (EN 1993-1-5 4.4(3)), and the class of the
// girder from its flanges and web under N, M_y and M_z.  Only class 4 is reduced by buckling.
// No state.
#pragma once

#include <cstdio>
#include <string>

#include "section_records/section_records.h"

// Class 1 to 4 of a plate part of ratio c/t (kind 0 outstand, 1 internal element, 2 circular
// hollow section with d/t; any other kind: 0 with a red line) for f_y, the compressed share α
// (swap: 1 - α is the share; α above 1 carries the stress ratio ψ = 1 - 1/α of a wholly
// compressed part, 10^20 uniform compression), σ_com,Ed (raises the class-3 limit of internal
// parts by (f_y/(γM0 σ_com,Ed))^½) and γM0.  0 without a line when f_y or c/t vanish.  Writes the
// classification line at level >= 1, the label first when it is not empty.
int Classify_Plate_Part_For_Buckling(int swap, int kind, FILE* stream, double c_t, double f_y, double alpha,
                                     double sigma_com_Ed, double gamma_M0, int level, const char* label);
// The class-3 limit of c/t that Classify_Plate_Part_For_Buckling applies to the same arguments;
// its formula in print-list mark-up ("42ε/(0.67+0.33ψ)") into formula and the values that enter
// it ("ψ = 0.50") into values (either may be null).  0 and empty texts for a part wholly in
// tension, f_y of zero or an unknown kind.
double Get_Plate_Part_Class_3_Limit(int swap, int kind, double f_y, double alpha, double sigma_com_Ed, double gamma_M0,
                                   std::string* formula, std::string* values);
// The class of the plate (c/t = width/thickness, f_y of its material); 0 for a plate without
// thickness.  plastic_alpha, from 0 to 1: α of the plastic stress distribution, counted as alpha
// is (swap turns both), which gives the limits of classes 1 and 2 (EN 1993-1-1 Table 5.2) while
// alpha keeps the class-3 limit; negative: alpha serves all three.
int Classify_Panel_Plate(const PlateRecord* plate, int swap, int kind, double alpha, double sigma_com_Ed,
                         double gamma_M0, FILE* stream, int level, double plastic_alpha = -1.0);
// Class of the girder profile under N, M_y (σ(z) = N/A + M_y/I_y (z - z_s), compression
// positive) and M_z (only its size matters): the largest class of its parts; under N and M_y the
// web's limits of classes 1 and 2 take α of the plastic distribution, its class-3 limit ψ of the
// elastic one (EN 1993-1-1 Table 5.2); the parts' classes
// go to the outputs (top flange, bottom flange, web; each may be null).  0 when nothing could be
// classified, -1 for a round tube without compression.  without_stress_raise: classify with
// σ_com,Ed = 0.  Detailed lines at level >= 2, the overall class at level >= 1.
int Classify_Section_For_Buckling(const ProfileRecord* profile, double N, double M_y, double M_z,
                                  int without_stress_raise, double gamma_M0, int* part_class_1, int* part_class_2,
                                  int* part_class_3, FILE* stream, int level, const char* label);
