// Stiff bearing length s_s of a double-T flange (EN 1993-6, EN 1993-1-5 6.3): the length over
// which a transverse load spreads through one flange before it reaches the web.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

// s_s in mm through the upper (upper non-zero) or lower flange: rolled t_w + 2 t_f + (4 - 2 sqrt 2) r,
// welded t_w + 2 t_f + 2 sqrt 2 a.  0 for a null profile or one outside the double-T family.
// With a stream and a level of 1 or more the formula goes into the current print-list line
// (no line end; at a level other than 1 with the thicknesses, and a welded girder's throat a,
// behind it).  The welded root is printed "a", the web-to-flange weld of the girder.
double Calc_Profile_Stiff_Bearing_Length(const ProfileRecord* profile, int upper, FILE* stream, int level);
