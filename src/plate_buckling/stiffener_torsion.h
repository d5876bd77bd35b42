// Closing check of the longitudinal stiffeners of a web: torsional buckling of open stiffeners
// (I_T/I_p >= 5.3 f_y/E, EN 1993-1-5 9.2.1(8)) and the report of a failed minimum-stiffness test
// of the same method run (StiffenerStiffnessFailedFlag).  No state of its own.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

// 1 when torsional buckling cannot be excluded or StiffenerStiffnessFailedFlag is set, else 0.
// The stiffener's type and I_T are read, f_y and E of the plate.  plate_name (code page 850,
// null or empty for none) names the plate the stiffeners stand on in every line and in the noted
// failed prerequisite, as a box girder's list names its plates ("Steg", "Flansch oben").
int Check_Stiffener_Torsional_Buckling(const ProfileRecord* stiffener, const PlateRecord* plate, FILE* stream,
                                       int level, const char* plate_name = nullptr);
// Notes a failed minimum-stiffness test I_sl/I_pl >= 25 of the method run (StiffenerStiffnessFailedFlag)
// as a failed prerequisite; 1 when it failed, else 0.  For a test run after the closing check
// (the shear buckling coefficient, k_F of patch loading), which the end result must name too.
int Note_Stiffener_Stiffness_Failure(void);

// The name of plate p (CALC_GROUP_WEB, _UPPER_FLANGE, _LOWER_FLANGE) of a girder whose stiffener
// notes must say which plate they belong to: "Steg", "Flansch oben" or "Flansch unten" for a box
// girder, whose three plates may each carry stiffeners; null for other girders, which are
// stiffened in the web only.
const char* Stiffened_Plate_Name(const ProfileRecord* girder, int p);
