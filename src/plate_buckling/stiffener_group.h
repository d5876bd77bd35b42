// Records by which the plate-buckling methods hand a stiffened panel to the EN 1993-1-5 formula
// functions: one group of longitudinal stiffeners of a plate (web, upper or lower flange).
//
// A group counts as stiffened only when its count is at least 1 and its stiffener profile has a
// height h and a thickness t_w above 0.001 mm.  Lengths in mm.
#pragma once

#include "section_records/section_records.h"

enum {
    BUCKLING_GROUP_MAX_STIFFENERS = 200,  // stiffeners of one group
    BUCKLING_GROUP_MAX_PANELS = 201,      // sub-panels of one plate
};

struct BucklingStiffenerGroup {
    int count;               // number n of longitudinal stiffeners; 0 or less: none
    ProfileRecord stiffener; // one profile for the whole group
    // Entry 0: distance of the first stiffener's centre line from the start edge of the plate
    // (the edge with sigma_2); entry i >= 1: distance of stiffener i from stiffener i - 1.
    double distance[BUCKLING_GROUP_MAX_STIFFENERS];
    int side;                // 0 right, 1 left, 2 both sides of the plate
    int panel_number[BUCKLING_GROUP_MAX_PANELS];     // sub-panel j carries the number j + 1
    double alpha_cr_panel[BUCKLING_GROUP_MAX_PANELS]; // alpha_cr of sub-panel j (eigenvalue tool)
};

// The name of the same record in the working record of the two check methods.
using CalcStiffenerGroup = BucklingStiffenerGroup;

// Count 0, the profile reset, every table 0.  A null group is ignored.
void Reset_Buckling_Stiffener_Group(BucklingStiffenerGroup* group);
// 1 when the profile exists and both its h and t_w exceed 0.001 mm, else 0.
int Is_Usable_Stiffener_Profile(const ProfileRecord* profile);
// 1 when the group exists, counts at least one stiffener and its profile is usable, else 0.
int Is_Stiffened_Group(const BucklingStiffenerGroup* group);
// Profiles at each place of the group: 2 where they stand in pairs, one on each face of the plate
// (side 2), else 1 (also for a null group).  A pair acts as one stiffener symmetric about the
// plate's mid-plane: twice the area, its second moment about the mid-plane, no eccentricity.
int Stiffener_Faces(const BucklingStiffenerGroup* group);
