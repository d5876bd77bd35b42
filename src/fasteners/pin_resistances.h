// Pins after EN 1993-1-8 3.13: the geometric requirements of the eye bars (Table 3.9, options
// A and B), the design forces of the pin and the serviceability resistances of a replaceable
// pin (Table 3.10).
//
// The joint is the double-shear pin joint: eye bar 1 (plate 1, t1) between the two plates of
// eye bar 2 (plate 2, t2 each), with the gap pin_gap between them.  Lengths in mm, forces in N,
// moments in N·m, stresses in N/mm²; printed in kN, kNm.  Formula lines from level 1; a null
// stream computes without printing.  A plate argument of 2 selects plate 2 and the second
// result entries, any other value plate 1.
#pragma once

#include <cstdio>

#include "fasteners/bolted_joint_record.h"

// Table 3.9 for each checked eye bar (eye bar 2 with F_Ed / 2 and t2): option A the minimum
// distances a and c, option B the thickness, the hole diameter (d0 <= 2.5 t) and the distances;
// a failed requirement adds JOINT_FAULT_GEOMETRY | JOINT_FAULT to result_flags.  Nothing unless
// forces are given, an option is chosen and an eye bar is checked.
void Check_Eye_Bar_Geometry(BoltedJointRecord* joint, FILE* stream, int level);

// M_Ed = F (t1 + 4 gap + 2 t2) / 8 and V_Ed = F (F = F_v_Ed, or F_v_Ed_ser with serviceability)
// into the outputs given (each may be null).  V_Ed never depends on the lever arm.  Returns 1
// when the lever arm is negative (then the moment output keeps the caller's value and nothing
// is printed), else 0; a fastener that is not a pin gets 0 into both outputs.
int Calc_Pin_Forces(const BoltedJointRecord* joint, int serviceability, double* moment, double* shear, FILE* stream,
                    int level);
// The force of one plate of eye bar 2: 0.5 F_v_Ed (0.5 F_v_Ed_ser with serviceability).
double Calc_Eye_Bar_2_Force(const BoltedJointRecord* joint, int serviceability, FILE* stream, int level);
// F_b,Rd,ser = 0.6 t d f_y,min / gamma_M6,ser into the plate's entry; 1 when below -0.001 N, and 1
// with 0 stored when gamma_M6,ser is below 0.001.
int Calc_Pin_Bearing_Resistance_SLS(BoltedJointRecord* joint, int plate, FILE* stream, int level);
// sigma_h,Ed = 0.591 sqrt(E F_Ed,ser (d0 - d) / (d² t)) (plate 2: F_Ed,ser / 2) into the plate's
// entry; -1 (and result 1) when d² t <= 0.001 or the root's argument is negative.  0 without
// storing for a fastener that is not a pin.
int Calc_Pin_Contact_Stress(BoltedJointRecord* joint, int plate, FILE* stream, int level);
// f_h,Rd = 2.5 f_y,min / gamma_M6,ser into the plate's entry; 1 when negative, and 1 with 0
// stored when gamma_M6,ser is below 0.001.  0 without storing for a fastener that is not a pin.
int Calc_Pin_Allowed_Contact_Stress(BoltedJointRecord* joint, int plate, FILE* stream, int level);
