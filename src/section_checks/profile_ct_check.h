// The c/t check of a profile under the stresses of its internal forces: the plate parts of the
// profile's library model against the limits of class 3 (elastic methods) or class 2 (plastic
// methods) of EN 1993-1-1 Table 5.2, with the class of the cross-section and the protocol.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

// Forces in kN, kNm and kNm²; no_raise non-zero suppresses the raised class-3 ε below f_yd; fire
// non-zero multiplies ε by k_fire (0.85 when below 0.001); method <= 0 elastic, >= 1 plastic.
// U_ct (may be null) receives the utilisation of the method's class (0 when none).  Returns 0
// (also when all forces are zero) or 1 when the profile's model or its utilisations cannot be had.
int Check_Profile_CT_Ratios(const ProfileRecord* profile, double gamma_M, int no_raise, int fire, double k_fire,
                            int method, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                            double M_w, double B, double* U_ct, FILE* stream, int level);
