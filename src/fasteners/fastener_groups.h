// Net-section and group resistances of fasteners after EN 1993-1-8: block tearing of a bolt
// group (3.10.2), an angle connected by one leg with one row of bolts (3.10.3, Table 3.8) and
// the resistance of a group of fasteners (3.7).
//
// Functions of their arguments only: they store nothing.  Forces in N, lengths in mm, areas in
// mm², strengths in N/mm²; printed forces in kN.  A null stream computes without printing.
#pragma once

#include <cstdio>

// V_eff,Rd = k f_u A_nt / gamma_M2 + f_y A_nv / (sqrt 3 gamma_M0), A_nt = t l_nt, A_nv = t l_nv;
// k = 1 for a concentric group, 0.5 for an eccentric one (also without a shear area).  0 when a
// partial factor is below 0.001 or both lengths are below 0.001.  Prints from level 1.
double Calc_Block_Tearing_Resistance(int concentric, double t, double l_nt, double l_nv, double f_y, double f_u,
                                     double gamma_M0, double gamma_M2, FILE* stream, int level);
// N_u,Rd of an angle connected by one leg: one bolt (or no spacing) 2 (e2 - 0.5 d0) t f_u /
// gamma_M2; two bolts beta_2 A_net f_u / gamma_M2, three or more beta_3 A_net f_u / gamma_M2
// with beta by p1 / d0 (Table 3.8).  0 when gamma_M2 is below 0.001.  Prints from level 1.
double Calc_Angle_One_Leg_Resistance(int n, double p1, double e2, double d0, double t, double A_net, double f_u,
                                     double gamma_M2, FILE* stream, int level);

// Sum of the slip resistances of n slip-resistant fasteners (n values in N), printed from
// level 2 under the group heading.  Nothing for n < 2 or no values.
void Print_Slip_Group_Resistance(int n, const double* F_s_Rd, FILE* stream, int level);
// Group resistance in shear: the sum of min(F_b,Rd,i, F_v,Rd,i) when plastic redistribution is
// allowed and no fastener has F_v,Rd,i below F_b,Rd,i, else n times the smallest; tension (the
// array may be null) summed or n times the smallest in the same way.  Nothing for n < 2, or
// when a tension array comes without both shear arrays.  The left indent is as before.
void Print_Fastener_Group_Resistance(int n, const double* F_v_Rd, const double* F_b_Rd, const double* F_t_Rd,
                                     int plastic_allowed, FILE* stream, int level);
