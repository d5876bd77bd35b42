// Bolted joint check after EN 1993-1-8: input check, the checks of the shear category (A, B,
// C) and of the tension category (D, E), interaction, block tearing, angles connected by one
// leg and screw-in depth, or the pin check for a pin joint; the governing utilisation, the
// fault bits and the summary of a linked joint.
#pragma once

#include <cstdio>

#include "fasteners/bolted_joint_record.h"

// Verifies the joint (the link block must be filled; partial_factors may be null, which makes
// every check that needs a factor an input fault).  Clears and rewrites the results,
// result_flags and U_max (-1 after a faulty input or, with forces, a negative resistance); the
// input check normalises the record and category D clears the fastener's preloaded switch.
// Returns JOINT_FAULT of result_flags (1 faulty or not verifiable, 0 otherwise).
int Check_Bolted_Joint(BoltedJointRecord* record, FILE* stream, int level);
// The line "maßgebend: <check> (U = <U_max>)" of the check that gave U_max when U_max exceeds
// 1 + tolerance; nothing otherwise or without a governing check.
void Write_Governing_Joint_Check(const BoltedJointRecord* record, FILE* stream);
