// Closing check of the longitudinal stiffeners of a web: torsional buckling of open stiffeners
// (I_T/I_p >= 5.3 f_y/E, EN 1993-1-5 9.2.1(8)) and the report of a failed minimum-stiffness test
// of the same method run (StiffenerStiffnessFailedFlag).  No state of its own.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

// 1 when torsional buckling cannot be excluded or StiffenerStiffnessFailedFlag is set, else 0.
// The stiffener's type and I_T are read, f_y and E of the plate.
int Check_Stiffener_Torsional_Buckling(const ProfileRecord* stiffener, const PlateRecord* plate, FILE* stream,
                                       int level);
