// Default and named rolled profiles.  The section values are the catalogue's (converted to mm
// by Copy_Rolled_Profile_to_Record); the material is completed for the largest plate thickness
// of the profile, which is the part of the profile check these records need before a
// calculation.  No state of its own.
#include "section_records/default_profiles.h"

#include <cstring>

#include "base/base.h"
#include "section_records/rolled_profiles.h"

namespace {

int Complete_Material(ProfileRecord* record) {
    return Check_Material_for_Thickness(&record->material, Get_Profile_Max_Thickness(record), nullptr, 0, "");
}

}  // namespace

int Set_Profile_Default_HE280A(ProfileRecord* record) {
    if (record == nullptr) return 1;
    Reset_Profile_Record(record);
    record->source = PROFILE_ROLLED;
    record->type = PROFILE_H;
    RolledProfileHandle handle;
    record->manager_catalogue = Init_Profile_Manager_Access(&handle);
    Lookup_Rolled_Profile(&handle, "HE280A");
    Copy_Rolled_Profile_to_Record(&handle, record);
    Trim_Blanks(record->name);
    Set_Material_Defaults(&record->material);
    return Complete_Material(record);
}

int Set_Rolled_Profile_by_Name(ProfileRecord* record, const char* name) {
    if (record == nullptr) return 1;
    MaterialRecord material;
    Copy_Material_Record(&record->material, &material);
    char wanted[PROFILE_NAME_SIZE];
    Copy_String_Trim_Pad(name, wanted, PROFILE_NAME_SIZE, 0);
    Reset_Profile_Record(record);
    record->source = PROFILE_ROLLED;
    RolledProfileHandle handle;
    record->manager_catalogue = Init_Profile_Manager_Access(&handle);
    Lookup_Rolled_Profile(&handle, wanted);
    Copy_Rolled_Profile_to_Record(&handle, record);
    if (!Match_Profile_Type_to_Name(handle.name, &record->type)) return 1;
    Copy_Material_Record(&material, &record->material);
    if (!record->manager_catalogue && record->type == PROFILE_C && record->r2_o > record->r_o) {
        double r = record->r_o;
        record->r_o = record->r2_o;
        record->r2_o = r;
    }
    Complete_Material(record);
    return 0;
}
