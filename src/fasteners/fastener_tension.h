// Tension resistance of one fastener (EN 1993-1-8 Table 3.4), the preload forces of a bolt and
// the elongation length L_b of a bolt, each with its optional formula text in the print list.
//
// Forces in N, lengths in mm, stresses in N/mm²; printed forces in kN.  The texts are written
// inline (no line prefix, no line end unless stated): the caller frames the line.  A null
// stream prints nothing.
#pragma once

#include <cstdio>

#include "fasteners/fastener_record.h"

// F_t,Rd = k2 f_ub A_s / gamma_M2 (rivets 0.6 f_ur A_0 / gamma_M2, 0.42 when countersunk), also
// for a preloaded bolt (Table 3.4).  0 for gamma_M2 below 0.001.  rupture sets k2 = 1.
double Calc_Fastener_Tension_Resistance(const FastenerRecord* record, int rupture, double gamma_M2, FILE* stream,
                                        int level);
// F_p,C = 0.7 f_ub A_s, divided by gamma when gamma is above 0.001 (then F_p,Cd).
double Calc_Fastener_Preload(double f_ub, double A_s, double gamma, FILE* stream, int level);
// Standard preload F_p,C* = 0.7 f_yb A_s (DIN EN 1090-2 NA).
double Calc_Standard_Preload(double f_yb, double A_s, FILE* stream, int level);
// Preload against loosening 0.5 F_p,C*.
double Calc_Preload_Against_Loosening(double f_yb, double A_s, FILE* stream, int level);
// Elongation length L_b of the bolt for the clamped thickness t_ges.
double Calc_Bolt_Elongation_Length(const FastenerRecord* record, double t_ges, FILE* stream, int level);
