// One group of longitudinal stiffeners of a web panel, as the plate-buckling methods hand it to
// the formula functions and to the eigenvalue tool: the count, the stiffener profile and the
// spacings.  Lengths in mm.
#pragma once

#include "section_records/section_records.h"

enum { BUCKLING_GROUP_MAX_STIFFENERS = 200 };

struct BucklingStiffenerGroup {
    int count;              // n; n <= 0: no stiffening
    ProfileRecord profile;  // counts as a stiffener only with h and t_w above 0.001 mm
    // spacing 0 from the edge with sigma_2 to the first stiffener, spacing i from stiffener
    // i - 1 to stiffener i
    double spacings[BUCKLING_GROUP_MAX_STIFFENERS];
};
