// Pin joint check after EN 1993-1-8 3.13: the geometric requirements of the eye bars, shear of
// the pin, bearing of both eye bars (with the serviceability checks of a replaceable pin),
// bending, tension and the interaction of shear and bending (Table 3.10).
#pragma once

#include <cstdio>

#include "fasteners/bolted_joint_record.h"

// Verifies the pin joint of the record (fastener kind 3; any other kind is left alone).  The
// link block must be filled and the joint check must have cleared the results and the result
// flags.  Stores the resistances, raises U_max with every utilisation (-1 after a fault when
// forces are given) and adds the fault bits of each check to result_flags; prints the
// derivation at the protocol level (0 compact, 1 normal, 2 detailed).
void Check_Pin_Joint(BoltedJointRecord* record, FILE* stream, int level);

// M_Rd of the pin in N·m: 1.5 f_yp W_el / gamma_M0 for a pin, for a pin that is a bolt
// 0.9 f_yp W_el / gamma_M0 (class 10.9) or 0.9 f_yp W_pl / gamma_M0; stored in M_Rd_pin.  1 with 0
// stored when gamma_M0 is below 0.001, 1 when negative, else 0.
int Calc_Pin_Bending_Resistance(BoltedJointRecord* record, FILE* stream, int level);
// M_Rd,ser = 0.8 f_yp W_el / gamma_M6,ser in N·m, stored in M_Rd_ser_pin; results as above.
int Calc_Pin_Bending_Resistance_SLS(BoltedJointRecord* record, FILE* stream, int level);
