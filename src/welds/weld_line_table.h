// The slot table of the weld lines of each profile type, shared by the group operations and the
// weld-line cross-section check.
#pragma once

#include "welds/weld_line_group.h"

// Clears both arrays, then fills the full length and the number of every slot of the profile's
// type; returns the number of slots to walk, -1 for a null profile and types without lines.
int Get_Weld_Line_Slot_Table(const ProfileRecord* profile, double lengths[WELD_LINE_SLOTS],
                             int numbers[WELD_LINE_SLOTS]);
