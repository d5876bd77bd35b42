// Default and named profiles.  The rolled defaults come from the profile catalogue, the section
// values from the profile check.  No state of its own.
#include "section_records/default_profiles.h"

#include <cstring>

#include "platform/platform.h"
#include "base/base.h"
#include "section_records/profile_check.h"
#include "section_records/rolled_profiles.h"

namespace {

int Check(ProfileRecord* record) { return Check_Profile_Record(record, nullptr, 0, ""); }

// A rolled default: the catalogue's profile of the name (the second name when the profile manager
// serves as the catalogue) with the default material, checked.
int Rolled_Default(ProfileRecord* record, int type, const char* name, const char* manager_name = nullptr) {
    if (record == nullptr) return 1;
    Reset_Profile_Record(record);
    record->source = PROFILE_ROLLED;
    record->type = type;
    RolledProfileHandle handle;
    record->manager_catalogue = Init_Profile_Manager_Access(&handle);
    Lookup_Rolled_Profile(&handle, record->manager_catalogue && manager_name != nullptr ? manager_name : name);
    Copy_Rolled_Profile_to_Record(&handle, record);
    Trim_Blanks(record->name);
    Set_Material_Defaults(&record->material);
    return Check(record);
}

}  // namespace

int Set_Profile_Default_HE280A(ProfileRecord* record) { return Rolled_Default(record, PROFILE_H, "HE280A"); }

int Set_Profile_Default_IPE200(ProfileRecord* record) { return Rolled_Default(record, PROFILE_I, "IPE200"); }

int Set_Profile_Default_L150x100x10(ProfileRecord* record) {
    return Rolled_Default(record, PROFILE_ANGLE, "L150X100X10", "L 150 X 100 X 10");
}

int Set_Profile_Default_L120x10(ProfileRecord* record) {
    return Rolled_Default(record, PROFILE_ANGLE, "L120X10", "L 120 X 10");
}

int Set_Profile_Default_L100x10(ProfileRecord* record) {
    return Rolled_Default(record, PROFILE_ANGLE, "L100X10", "L 100 X 10");
}

int Set_Profile_Default_Half_IPE200(ProfileRecord* record) {
    return Rolled_Default(record, PROFILE_HALF_I, "½ IPE200"_cp);
}

int Set_Profile_Default_Tube(ProfileRecord* record) { return Rolled_Default(record, PROFILE_TUBE, "R 88.9 x 5.0(w)"); }

int Set_Profile_Default_Flat_Bar(ProfileRecord* record) {
    if (record == nullptr) return 1;
    Reset_Profile_Record(record);
    record->type = PROFILE_FLAT_BAR;
    record->h = 100.0;
    record->t_w = 10.0;
    Set_Material_Defaults(&record->material);
    return Check(record);
}

int Set_Profile_from_Plate(const PlateRecord* plate, ProfileRecord* record) {
    if (record == nullptr) return 1;
    Reset_Profile_Record(record);
    record->type = PROFILE_FLAT_BAR;
    if (plate != nullptr) {
        record->h = plate->width;
        record->t_w = plate->thickness;
        Copy_Material_Record(&plate->material, &record->material);
    }
    return Check(record);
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
    Check(record);
    return 0;
}

double Calc_Angle_Net_Area(const ProfileRecord* record, int connected_leg_2, int holes, double length_1,
                           double length_2) {
    if (record == nullptr) return 0.0;
    const double holes_area = holes * length_1 * length_2;
    if (record->type != PROFILE_ANGLE) return record->A - holes_area;
    const double connected = connected_leg_2 ? record->b_fo : record->h;
    const double other = connected_leg_2 ? record->h : record->b_fo;
    if (connected >= other - 0.1) return record->A - holes_area;
    // The outstanding leg of an unequal angle counts only as far as the connected one reaches.
    ProfileRecord equal;
    Copy_Profile_Record(record, &equal);
    if (connected_leg_2) {
        equal.h = record->b_fo;
        equal.t_w = record->t_fo;
    } else {
        equal.b_fo = record->h;
        equal.t_fo = record->t_w;
    }
    Check_Profile_Record(&equal, nullptr, 0, "");
    return equal.A - holes_area;
}
