// The stiffener-group record of the plate-buckling checks: reset and the tests whether a group
// stiffens its plate.  No state.
#include "plate_buckling/stiffener_group.h"

#include <cstring>

void Reset_Buckling_Stiffener_Group(BucklingStiffenerGroup* group) {
    if (group == nullptr) return;
    std::memset(static_cast<void*>(group), 0, sizeof *group);
    Reset_Profile_Record(&group->stiffener);
}

int Is_Usable_Stiffener_Profile(const ProfileRecord* profile) {
    return profile != nullptr && profile->h > 0.001 && profile->t_w > 0.001;
}

int Is_Stiffened_Group(const BucklingStiffenerGroup* group) {
    return group != nullptr && group->count > 0 && Is_Usable_Stiffener_Profile(&group->stiffener);
}

int Stiffener_Faces(const BucklingStiffenerGroup* group) { return group != nullptr && group->side == 2 ? 2 : 1; }
