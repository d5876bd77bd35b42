// Slip resistance of preloaded bolts at the serviceability and the ultimate limit state
// (EN 1993-1-8 3.9, categories B and C, with the reduction for a tension acting at the same
// time) and the tension and punching shear resistances of a joint's fastener (Table 3.4,
// categories D and E).
//
// The routines store their results in the joint record (N) and write their formula lines into
// the print list: the slip and tension routines from level 1, the punching routine at every
// level.  A null stream computes without printing.
#pragma once

#include <cstdio>

#include "fasteners/bolted_joint_record.h"

// Slip factor k_s of a hole kind (Table 3.6) and friction coefficient mu of a slip class 0..3
// (Table 3.7); -1 for a kind or class outside the tables.
double Get_Slip_Hole_Factor(int kind_of_hole);
double Get_Slip_Friction_Coefficient(int slip_class);
// The letter of a slip class ('A' .. 'D'), '?' outside 0..3.
char Get_Slip_Class_Letter(int slip_class);

// F_s,Rd,ser = k_s n mu (F_p,C - 0.8 F_t,Ed,ser) / gamma_M3,ser with F_p,C = 0.7 f_ub A_s; stores
// F_p_C and F_s_Rd_ser.  0 for rivets; 1 for a bolt that is not slip-resistant (red message),
// for a hole kind or slip class outside the tables, a gamma_M3,ser below 0.001 (resistance 0)
// or a resistance below -0.001 N; JOINT_STEP_NO_RESISTANCE with F_s_Rd_ser = 0 where the tension
// exceeds F_p,C/0.8 and leaves no clamping force (the line says so).
int Calc_Slip_Resistance_SLS(BoltedJointRecord* joint, FILE* stream, int level);
// F_s,Rd = k_s n mu (F_p,C - 0.8 F_t,Ed) / gamma_M3, a given smaller preload F_pC taking the place
// of F_p,C; stores F_p_C and F_s_Rd.  Results as the SLS routine.
int Calc_Slip_Resistance_ULS(BoltedJointRecord* joint, FILE* stream, int level);

// F_t,Rd of Calc_Fastener_Tension_Resistance with the joint's k2 switch, gamma_M2 and gamma_M7,
// stored in F_t_Rd.  0 for injection bolts and pins (nothing stored); 1 when F_t_Rd came out
// below -0.001 N, and 1 with F_t_Rd = 0 when gamma_M2 is below 0.001, or gamma_M7 is below 0.001
// for a preloaded slip-resistant bolt (its preload limit cannot be formed).
int Calc_Tension_Resistance(BoltedJointRecord* joint, FILE* stream, int level);
// B_p,Rd = 0.6 pi d_m t_p f_u / gamma_M2 of the weaker plate (plate 2 in double shear), stored in
// B_p_Rd.  0 without computing for bolts in threaded holes, anchor bolts and rivets that are
// not countersunk; 1 when B_p_Rd came out below -0.001 N, and 1 with B_p_Rd = 0 when gamma_M2 is
// below 0.001.
int Calc_Punching_Resistance(BoltedJointRecord* joint, FILE* stream, int level);
