// Forces and stresses on the effective weld area (EN 1993-1-8 4.5.3.2): the design loading of a
// weld - internal forces of the connected plate, forces per unit length or stresses - turned
// into the forces per length F_Ed(sigma_s), F_Ed(tau_s), F_Ed(tau_p) on the throat section, the
// stresses sigma_perp, tau_perp, tau_par and the resultant F_w,Ed of the simplified method.
//
// Each operation takes the weld check record (l_eff stored by the validation), the print list or
// null and the protocol level, stores its results in the record and returns 0, or 1 when the
// values cannot be determined (zero effective length or throat under load; a line with the red
// "!!" is then written whenever a stream is given).
#pragma once

#include <cstdio>

#include "welds/weld_check_record.h"

// Stores F_Ed(sigma_s), F_Ed(tau_s) and F_Ed(tau_p) in N/m.
int Calc_Weld_Area_Forces(WeldCheckRecord* record, FILE* stream, int level);
// Input mode 0 forms the forces first; stores sigma_s, tau_s, tau_p (not negative).
int Calc_Weld_Area_Stresses(WeldCheckRecord* record, FILE* stream, int level);
// Stores the resultant F_w,Ed (working value and, in modes 0 and 2, the input slot) and
// sigma_w,Ed by the input mode.
int Calc_Weld_Resultant_Force(WeldCheckRecord* record, FILE* stream, int level);
