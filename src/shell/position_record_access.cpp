// The variant records' operations on the whole position: position fields filled from the record
// and taken back.  No state.
#include "shell/position_record_access.h"

namespace {

PlateBucklingPositionFields Plate_Buckling_Fields_Of(const PositionRecord* r) {
    PlateBucklingPositionFields f{};
    f.is_variant_160 = r->plate_buckling_variant;
    f.plate_field_mode = r->single_panel;
    f.girder_profile_type = r->girder_profile.type;
    f.has_longitudinal_stiffeners = r->longitudinal_stiffeners;
    for (int k = 0; k < STIFFENER_GROUP_COUNT; ++k) {
        const StiffenerGroup& group = r->stiffener_groups[k];
        f.stiffener_count[k] = group.count;
        f.stiffener_first_distance[k] = group.first_distance;
        f.stiffener_spacing[k] = group.spacing;
        Copy_Profile_Record(&group.profile, &f.stiffener_profile[k]);
    }
    f.has_transverse_stiffeners = r->transverse_stiffeners;
    Copy_Profile_Record(&r->transverse_profile, &f.transverse_stiffener_profile);
    f.transverse_stiffener_spacing = r->transverse_spacing;
    f.load_application_side = r->wheel_load_position;
    f.wheel_load = r->F_z_Ed;
    f.stiff_bearing_length = r->s_s;
    f.wheel_axle_spacing = r->a_R;
    return f;
}

LoadIntroductionPositionFields Load_Introduction_Fields_Of(PositionRecord* r) {
    LoadIntroductionPositionFields f{};
    f.is_crane_runway = r->crane_runway;
    f.has_transverse_stiffeners = r->transverse_stiffeners;
    f.load_application_side = r->wheel_load_position;
    f.girder_profile = &r->girder_profile;
    f.transverse_stiffener_profile = &r->transverse_profile;
    f.rib_cutout = &r->transverse_cutout;
    return f;
}

}  // namespace

int Read_Plate_Buckling_Parameters(FILE* stream, PositionRecord* r, int version) {
    if (stream == nullptr || r == nullptr) return 1;
    PlateBucklingPositionFields f = Plate_Buckling_Fields_Of(r);
    const int result = Read_Plate_Buckling_Parameters(stream, &r->plate_buckling, &f, version);
    // Only old files keep position fields in this section; take back what they may have filled.
    if (version <= 5) {
        for (int k = 0; k < STIFFENER_GROUP_COUNT; ++k) {
            StiffenerGroup& group = r->stiffener_groups[k];
            group.count = f.stiffener_count[k];
            group.first_distance = f.stiffener_first_distance[k];
            group.spacing = f.stiffener_spacing[k];
            Copy_Profile_Record(&f.stiffener_profile[k], &group.profile);
        }
        r->longitudinal_stiffeners = f.has_longitudinal_stiffeners;
        r->transverse_stiffeners = f.has_transverse_stiffeners;
        Copy_Profile_Record(&f.transverse_stiffener_profile, &r->transverse_profile);
    }
    if (version <= 8) r->transverse_spacing = f.transverse_stiffener_spacing;
    return result;
}

void Print_Plate_Buckling_Parameters(const PositionRecord* r, FILE* stream) {
    if (r == nullptr) return;
    const PlateBucklingPositionFields f = Plate_Buckling_Fields_Of(r);
    Print_Plate_Buckling_Parameters(&r->plate_buckling, &f, stream);
}

void Clear_Plate_Buckling_Max_Utilisation(PositionRecord* r) {
    if (r != nullptr) Clear_Plate_Buckling_Max_Utilisation(&r->plate_buckling);
}

void Clear_Fatigue_Governing_Result(PositionRecord* r) {
    if (r != nullptr) Clear_Fatigue_Governing_Result(&r->fatigue);
}

int Validate_Load_Introduction_Input(PositionRecord* r) {
    if (r == nullptr) return 0;
    const LoadIntroductionPositionFields f = Load_Introduction_Fields_Of(r);
    return Validate_Load_Introduction_Input(&r->load_introduction, &f);
}

void Apply_Default_Rib_Dimensions(PositionRecord* r) {
    if (r == nullptr) return;
    const LoadIntroductionPositionFields f = Load_Introduction_Fields_Of(r);
    Apply_Default_Rib_Dimensions(&f);
}

void Restore_Rib_Dimensions(PositionRecord* r) {
    if (r == nullptr) return;
    const LoadIntroductionPositionFields f = Load_Introduction_Fields_Of(r);
    Restore_Rib_Dimensions(&f);
}
