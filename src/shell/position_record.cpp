// Position record: reset, start states, variant defaults, the section values of the girder with its
// web stiffeners and the loaded-row test.
//
// State: PositionRecordInstance (the record of the run), Application145Flag (set by every reset
// from the application number) and HeadingLevel (stepped by the calculation).
#include "shell/position_operations.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/base.h"
#include "crane_runway/crane_runway.h"
#include "platform/platform.h"
#include "shell/input_validation.h"
#include "shell/load_tables.h"

PositionRecord PositionRecordInstance = {};
int Application145Flag = 0;
int HeadingLevel = 0;

namespace {

enum { APPLICATION_145 = 145, APPLICATION_160 = 160, APPLICATION_162 = 162, APPLICATION_163 = 163 };

// The stored name: the text, padded with blanks as the profile file keeps names.
void Set_Profile_Name(ProfileRecord* profile, const char* name) {
    std::memset(profile->name, 0, sizeof profile->name);
    std::strncpy(profile->name, name, sizeof profile->name - 1);
    Pad_With_Blanks(profile->name, PROFILE_NAME_SIZE);
}

void Reset_Flat_Bar(ProfileRecord* profile) {
    Reset_Profile_Record(profile);
    profile->type = PROFILE_FLAT_BAR;
}

// A flat bar of height h and thickness t (stored as h and t_w).
void Set_Flat_Bar_Size(ProfileRecord* profile, double h, double t) {
    profile->type = PROFILE_FLAT_BAR;
    profile->h = h;
    profile->t_w = t;
}

void Reset_End_Plate_Joint(EndPlateJoint* joint) {
    std::memset(joint, 0, sizeof *joint);
    joint->reserved_one = 1;
    Reset_Plate_Record(&joint->end_plate);
    Reset_Fastener_Record(&joint->bolts);
    Reset_Plate_Record(&joint->rib_plate);
}

// The rolled girder of the crane-runway variants: the catalogue profile of the name, type H,
// with the girder material.
void Set_Rolled_Girder(PositionRecord* r, const char* name) {
    ProfileRecord* girder = &r->girder_profile;
    Reset_Profile_Record(girder);
    girder->source = PROFILE_ROLLED;
    girder->type = PROFILE_H;
    RolledProfileHandle handle;
    girder->manager_catalogue = Init_Profile_Manager_Access(&handle);
    Lookup_Rolled_Profile(&handle, name);
    Copy_Rolled_Profile_to_Record(&handle, girder);
    Trim_Blanks(girder->name);
    Copy_Material_Record(&r->girder_material, &girder->material);
}

// The welded I girder of the plate-buckling variant: 1000 x 8 web, flanges 400 x 15, S355.
void Set_Plate_Buckling_Girder(PositionRecord* r) {
    r->girder_material.grade = 2;
    Check_Material_for_Thickness(&r->girder_material, 0.0, nullptr, 0, "");
    ProfileRecord* girder = &r->girder_profile;
    Reset_Profile_Record(girder);
    Copy_Material_Record(&r->girder_material, &girder->material);
    girder->source = PROFILE_PARAMETRIC;
    girder->type = PROFILE_I;
    girder->h = 1000.0;
    girder->t_w = 8.0;
    girder->b_fo = girder->b_fu = 400.0;
    girder->t_fo = girder->t_fu = 15.0;
    girder->rolled = 0;
    girder->a_o = girder->a_u = 0.0;
    Set_Profile_Name(girder, "HE400A");
}

// The stiffeners a variant presets: flat bars of the given heights, 20 mm thick (the names preset
// the rolled sections the user may switch to), no longitudinal stiffeners in use.
struct StiffenerPresets {
    int transverse_stiffeners;
    double transverse_h, group_h, group_distance;
    double cutout, weld, spacing;  // transverse cut-out, both weld throats, panel length a
    bool default_bars;             // start from the default flat bar (material S235, checked)
};

void Set_Stiffener_Presets(PositionRecord* r, const StiffenerPresets& s) {
    r->transverse_stiffeners = s.transverse_stiffeners;
    if (s.default_bars) Set_Profile_Default_Flat_Bar(&r->transverse_profile);
    Set_Flat_Bar_Size(&r->transverse_profile, s.transverse_h, 20.0);
    Set_Profile_Name(&r->transverse_profile, "½ IPE270"_cp);
    for (StiffenerGroup& group : r->stiffener_groups) {
        if (s.default_bars) Set_Profile_Default_Flat_Bar(&group.profile);
        Set_Flat_Bar_Size(&group.profile, s.group_h, 20.0);
        Set_Profile_Name(&group.profile, "L 70 X 7");
        group.side = STIFFENER_RIGHT;
        group.first_distance = s.group_distance;
        group.spacing = s.group_distance;
        group.count = 0;
    }
    r->longitudinal_stiffeners = 0;
    r->transverse_cutout = s.cutout;
    r->transverse_weld_web = r->transverse_weld_flange = s.weld;
    r->transverse_spacing = s.spacing;
}

void Set_Plate_Buckling_Defaults(PositionRecord* r) {
    Set_Plate_Buckling_Girder(r);
    Check_Profile_Record(&r->girder_profile, nullptr, 0, "");
    r->crane_runway = 0;
    r->force_rows[0].N = -1000000.0;
    r->force_rows[0].My = 1.5e9;
    PlateBucklingParameters& p = r->plate_buckling;
    p.method = PLATE_BUCKLING_METHOD_EFFECTIVE_AREA;
    p.support_stiffener = 1;
    p.stability_check = 1;
    p.separate_effective_values = 1;
    p.orthotropic_plate = 1;
    Set_Stiffener_Presets(r, {0, 180.0, 150.0, 200.0, 0.0, 0.0, 4000.0, false});
}

void Set_Fatigue_Defaults(PositionRecord* r) {
    Set_Rolled_Girder(r, "HE400A");
    Check_Profile_Record(&r->girder_profile, nullptr, 0, "");
    r->crane_runway = 1;
    Set_Rail_Defaults(&r->rail);
    r->force_rows[0].My = 1.003e8;
    r->force_rows[1].My = -2.01e7;
    r->F_z_Ed = 79600.0;
    r->n_y = 20.0;
    GammaMfSettings& g = r->fatigue.gamma_mf_settings;
    g.assessment_concept = 0;
    g.consequence_class = 1;
    g.gamma_Mf_standard = 1;
    r->fatigue.lambda_standard = 1;
    r->fatigue.notch_categories_standard = 1;
    Set_Stiffener_Presets(r, {0, 120.0, 100.0, 100.0, 30.0, 0.0, 3000.0, false});
}

void Set_Load_Introduction_Defaults(PositionRecord* r) {
    Set_Rolled_Girder(r, "HE300B");
    Check_Profile_Record(&r->girder_profile, nullptr, 0, "");
    r->crane_runway = 0;
    // the rail of a girder switched to a crane runway starts from the same sound rail as in the
    // fatigue variant (welded flat bar, clamp bolts M16 8.8, crane class S2): the page does not
    // offer every value of its bolts, which a reset rail would leave at nothing usable
    Set_Rail_Defaults(&r->rail);
    r->gzt_rows[0].Vz = 130000.0;
    r->gzt_rows[0].My = 1e8;
    r->F_z_Ed_uls = 100000.0;
    r->n_y = 20.0;
    r->a_R = 1500.0;
    LoadIntroductionParameters& p = r->load_introduction;
    p.check_sls = 0;
    p.t_p_or_b_eff = 20.0;
    p.a_w = 5.0;
    p.check_location = 0;
    p.end_distance = 100.0;
    Set_Stiffener_Presets(r, {1, 120.0, 100.0, 100.0, 30.0, 6.0, 3000.0, true});
}

// Reset_Position_Record; without carrier_default the load carrier's profile stays reset instead of
// becoming the default HE 280 A (a rolled section looked up and its section values worked out).
void Reset_Record(PositionRecord* r, bool carrier_default) {
    if (r == nullptr) return;
    const int application = CurOb_Application_Number();
    Application145Flag = application == APPLICATION_145 ? 1 : 0;
    r->plate_buckling_variant = application == APPLICATION_160 ? 1 : 0;
    r->fatigue_variant = application == APPLICATION_162 ? 1 : 0;
    r->load_introduction_variant = application == APPLICATION_163 ? 1 : 0;

    r->longitudinal_stiffeners = 0;
    for (StiffenerGroup& group : r->stiffener_groups) {
        group.count = 0;
        Reset_Flat_Bar(&group.profile);
        group.side = STIFFENER_RIGHT;
        group.first_distance = group.spacing = group.extra_length = 0.0;
    }
    r->transverse_stiffeners = 0;
    Reset_Flat_Bar(&r->transverse_profile);
    r->crane_runway = 0;
    r->single_panel = 0;
    r->transverse_cutout = r->transverse_weld_web = r->transverse_weld_flange = r->transverse_spacing = 0.0;
    // one face: the safe side of every check of an intermediate stiffener, and what files before
    // version 23, which do not say, were computed with
    r->transverse_faces = TRANSVERSE_ONE_FACE;
    r->biaxial_loading = 0;
    Reset_Profile_Record(&r->girder_profile);
    Reset_Rail_Record(&r->rail);
    Init_Plate_Buckling_Parameters(&r->plate_buckling);
    Init_Fatigue_Parameters(&r->fatigue);
    if (carrier_default)
        Init_Load_Introduction_Parameters(&r->load_introduction);
    else
        Init_Load_Introduction_Switches(&r->load_introduction);
    Reset_End_Plate_Joint(&r->end_plate_joint);
    Init_Load_Tables(r, 0);
}

// Steps 1 to 6 of the start state of a new position; without carrier_default the load carrier's
// profile stays reset (Reset_Record).
void Prepare_New_Position(PositionRecord* r, bool carrier_default = true) {
    r->partial_factors.mode = 1;
    Refresh_Partial_Factor_Set(&r->partial_factors);
    Reset_Material_Record(&r->girder_material);
    Reset_Record(r, carrier_default);
    r->governing_prereq_row = 0;
    r->governing_row = 0;
    r->max_utilisation = 0.0;
    r->check_error = 0;
    Reset_Print_Settings(&r->print_settings);
    r->print_settings.design_values = 0;
    r->online_recalc = 0;
    r->write_results_file = 0;
}

}  // namespace

void Reset_Position_Record(PositionRecord* r) { Reset_Record(r, true); }

int Set_Variant_Defaults(PositionRecord* r) {
    if (r == nullptr) return 0;
    Reset_Position_Record(r);
    if (r->plate_buckling_variant) Set_Plate_Buckling_Defaults(r);
    if (r->fatigue_variant) Set_Fatigue_Defaults(r);
    if (r->load_introduction_variant) Set_Load_Introduction_Defaults(r);
    if (r->plate_buckling_variant || r->fatigue_variant || r->load_introduction_variant)
        r->forces_on_unstiffened_section = 1;
    return Check_Position_Input(r, nullptr, 0, 0);
}

void Init_Position_Record(PositionRecord* r) {
    if (r != nullptr) Prepare_New_Position(r);
}

void Init_Position_Record_For_Reading(PositionRecord* r) {
    if (r != nullptr) Prepare_New_Position(r, false);
}

int Reset_Position_To_Defaults(PositionRecord* r) {
    if (r == nullptr) return 0;
    // Set_Variant_Defaults resets the record again, with the load carrier's default
    Prepare_New_Position(r, false);
    r->print_settings.detail_level = 1;
    r->print_settings.scale = 5.0;
    Set_Material_Defaults(&r->girder_material);
    return Set_Variant_Defaults(r);
}

void Free_Position_Record(PositionRecord* r) {
    if (r == nullptr) return;
    Free_Load_Tables(r);
    Free_Mem(MEM_HERE, r->force_results);
    Free_Mem(MEM_HERE, r->gzt_results);
    r->force_results = r->gzt_results = nullptr;
    Free_Mem(MEM_HERE, r->print_settings.remarks);
    r->print_settings.remarks = nullptr;
}

int Calc_Stiffened_Girder_Section_Values(const PositionRecord* r, ProfileRecord* girder, FILE* stream, int print_mode,
                                         int plastic_moduli) {
    if (r == nullptr || girder == nullptr) return 1;
    StiffenedSection section;
    Reset_Stiffened_Section(&section);
    if (r->longitudinal_stiffeners) {
        const StiffenerGroup& web = r->stiffener_groups[GROUP_WEB];
        const int n = std::min(web.count, static_cast<int>(STIFFENER_GROUP_MAX));
        if (n > 0) {
            SectionStiffenerGroup& target = section.groups[GROUP_WEB];
            target.count = n;
            Copy_Profile_Record(&web.profile, &target.stiffener);
            target.distance[0] = web.first_distance - girder->t_fo;
            for (int i = 1; i < n; ++i) target.distance[i] = web.spacing;
        }
        // A one-sided stiffener on the face the crane-runway checks give it (y to the left of the
        // girder as drawn), so that the centroid's y_s has the sign of their notch points and moments.
        for (int k = 0; k < STIFFENER_GROUP_COUNT; ++k)
            section.groups[k].side = Get_Section_Stiffener_Side(r->stiffener_groups[k].side);
    }
    return Print_Stiffened_Section_Values(&section, girder, stream, print_mode, plastic_moduli);
}

