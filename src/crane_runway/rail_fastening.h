// Checks of the fastening of a shear-rigid crane rail on the top flange: high-strength bolts
// through rail foot and flange in shear and bearing (EN 1993-1-8 3.6), or fillet welds along
// both edges of the rail foot (EN 1993-1-8 4.5.3), under the wheel load and the lateral load
// acting over the stiff-bearing length.  N, mm.  No state.
#pragma once

#include <cstdio>

#include "variant_records/variant_records.h"

// Loads of the fastening checks and the output settings of the load-introduction checks.
struct RailFasteningLoads {
    double F_sls, H_sls;  // serviceability wheel and lateral loads
    double F_uls, H_uls;  // ultimate ones
    double s_s;           // stiff-bearing length
};

// Checks the bolts or welds of a shear-rigid rail on a crane runway with the load on the top
// flange; raises the position's U_local_max by the utilisations.  output: whether lines are
// written in addition to the sub-checks' own (stream may be null).  Returns 0, or 1 when a
// check failed or could not be carried out.
int Check_Rail_Fastening(PositionRecord* position, const RailFasteningLoads* loads, FILE* stream, int level,
                         int output);
