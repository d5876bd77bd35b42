// Dialog values of the input pages and the conversion of the position record to and from them.
//
// State: DialogValuesInstance.
#include "shell/dialog_values.h"

#include <algorithm>
#include <cstring>

#include "shell/input_validation.h"

DialogValues DialogValuesInstance = {};

namespace {


// The dialog plate from the record: the rib of the load introduction (thickness t_w, width h,
// length b_fo of the transverse-stiffener profile) or the web of the girder (t_w, h).
void Plate_From_Record(const PositionRecord* r, PlateRecord* plate) {
    Reset_Plate_Record(plate);
    Copy_Material_Record(&r->girder_material, &plate->material);
    if (r->load_introduction_variant) {
        plate->thickness = r->transverse_profile.t_w;
        plate->width = r->transverse_profile.h;
        plate->length = r->transverse_profile.b_fo;
        Check_Plate_Record(plate, nullptr, 0, PLATE_HAS_THICKNESS | PLATE_HAS_WIDTH | PLATE_HAS_LENGTH, "");
    } else {
        plate->thickness = r->girder_profile.t_w;
        plate->width = r->girder_profile.h;
        Check_Plate_Record(plate, nullptr, 0, PLATE_HAS_THICKNESS | PLATE_HAS_WIDTH | PLATE_MATERIAL, "");
    }
}

// A profile standing for a plate: no profile type (the check leaves its dimensions alone), height
// the plate's width, web thickness its thickness, flange width its length, the plate's material.
void Profile_From_Plate(const PlateRecord* plate, ProfileRecord* profile, bool with_length) {
    Reset_Profile_Record(profile);
    profile->type = PROFILE_DEFAULT;
    profile->h = plate->width;
    profile->t_w = plate->thickness;
    if (with_length) profile->b_fo = plate->length;
    Copy_Material_Record(&plate->material, &profile->material);
    Check_Profile_Record(profile, nullptr, 0, "");
}

void Plate_Into_Record(PositionRecord* r, const PlateRecord* plate) {
    if (r->plate_buckling_variant && r->single_panel) Profile_From_Plate(plate, &r->girder_profile, false);
    // the rib's plate stands for the transverse profile only while the page shows it; otherwise
    // the profile (a flat bar with its preset name) is the profile block's own
    if (r->load_introduction_variant && r->transverse_stiffeners && r->load_introduction.with_ribs)
        Profile_From_Plate(plate, &r->transverse_profile, true);
}

void Scale_Units(PositionRecord* r, double force, double length) {
    r->F_z_Ed *= force;
    r->H_Ed *= force;
    r->F_z_Ed_uls *= force;
    r->H_Ed_uls *= force;
    r->a_R *= length;
    r->transverse_spacing *= length;
    r->x_e *= length;
}

// The rail sizes that follow from others on the page: form A 100 and 120 correspond to form F 100
// and 120, so the size chosen for one form stands for the other when the form is changed.  The
// fastening, the connection and the clamp bolts stay as chosen: a combination that the page does
// not offer (the rail's kind changed under them) is named on the page and refused by the
// validation with the combination table's reason, never turned into another.
void Keep_Rail_Choices(PositionRecord* r, DialogValues& d) {
    const RailRecord& rail = r->rail;
    if (rail.kind == RAIL_FORM_A) {
        d.form_f_index = d.form_a_index > 4 ? 1 : 0;
    } else if (rail.kind == RAIL_FORM_F) {
        if (d.form_f_index == 1 && d.form_a_index <= 4)
            d.form_a_index = 5;
        else if (d.form_f_index == 0 && d.form_a_index > 4)
            d.form_a_index = 4;
    }
}

}  // namespace

void Record_To_Dialog(PositionRecord* r) {
    if (r == nullptr) return;
    DialogValues& d = DialogValuesInstance;
    Plate_From_Record(r, &d.plate);
    Scale_Units(r, 0.001, 0.1);  // N to kN, mm to cm
    d.form_a_index = r->rail.kind == RAIL_FORM_A ? r->rail.size_index : 4;
    d.form_f_index = r->rail.kind == RAIL_FORM_F ? r->rail.size_index : 0;
    // a floating rail lies in clamps (connection 0): the welds chosen for a shear-rigid one stay
    // in the flags for the way back
    if (r->rail.fastening != RAIL_FLOATING) {
        d.weld_flag = r->rail.connection > 0 ? 1 : 0;
        d.interrupted_flag = r->rail.connection > 1 ? 1 : 0;
        d.staggered_flag = r->rail.connection > 2 ? 1 : 0;
    }
    Scale_Fastener_Record_for_Dialog(&r->rail.clamp_bolts);
    if (r->fatigue_variant && !d.transverse_load_set) {
        d.transverse_load_flag = r->F_z_Ed > 0.01 ? 1 : 0;
        d.transverse_load_set = 1;
    }
    Scale_Plate_Buckling_Parameters_For_Dialog(&r->plate_buckling);
    Copy_Gamma_Mf_To_Dialog(&r->fatigue.gamma_mf_settings);
    for (int k = 0; k < STIFFENER_GROUP_COUNT; ++k) d.stiffener_counts[k] = r->stiffener_groups[k].count;
}

void Dialog_To_Record(PositionRecord* r) {
    if (r == nullptr) return;
    DialogValues& d = DialogValuesInstance;
    Plate_Into_Record(r, &d.plate);
    Scale_Units(r, 1000.0, 10.0);
    if (r->rail.kind == RAIL_FORM_A) r->rail.size_index = d.form_a_index;
    if (r->rail.kind == RAIL_FORM_F) r->rail.size_index = d.form_f_index;
    r->rail.connection = r->rail.fastening == RAIL_FLOATING ? 0
                         : !d.weld_flag                        ? 0
                         : !d.interrupted_flag                 ? 1
                         : !d.staggered_flag                   ? 2
                                                               : 3;
    Rescale_Fastener_Record_from_Dialog(&r->rail.clamp_bolts);
    if (r->fatigue_variant && !r->crane_runway && !d.transverse_load_flag) r->F_z_Ed = 0.0;
    Scale_Plate_Buckling_Parameters_From_Dialog(&r->plate_buckling);
    Copy_Gamma_Mf_From_Dialog(&r->fatigue.gamma_mf_settings);
    // A count typed as 2.95 means 3; 2.85 stays 2.
    for (int k = 0; k < STIFFENER_GROUP_COUNT; ++k)
        r->stiffener_groups[k].count = static_cast<int>(d.stiffener_counts[k] + 0.1);
}

int Apply_Input_Page_Values(PositionRecord* r, int message_flag) {
    if (r == nullptr) return 1;
    DialogValues& d = DialogValuesInstance;
    if (r->crane_runway) Keep_Rail_Choices(r, d);
    Dialog_To_Record(r);
    if (r->plate_buckling_variant) {
        if (r->single_panel)
            Plate_Into_Record(r, &d.plate);
        else
            Plate_From_Record(r, &d.plate);
    }
    if (r->fatigue_variant) r->single_panel = 0;
    const int result = Check_Position_Input(r, nullptr, 0, message_flag);
    // the damage-equivalence factors belong to the fatigue check alone
    if (r->fatigue_variant) Set_Damage_Equivalence_Factors(&r->fatigue, r->crane_runway, r->rail.crane_class, nullptr);
    Record_To_Dialog(r);
    return result;
}

void Reset_Dialog_Values(void) { DialogValuesInstance = DialogValues{}; }
