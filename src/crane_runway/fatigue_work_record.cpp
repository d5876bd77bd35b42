// Working record of the fatigue check: its reset and its fill from the position record.  No state.
#include "crane_runway/fatigue_work_record.h"

#include <algorithm>
#include <cstring>

namespace {

// The end-plate connection of the position: plate, bolts with their rows, weld throats.
void Take_End_Plate(const EndPlateJoint& joint, FatigueWorkRecord* w) {
    w->has_end_plate = 1;
    const double t_p = joint.end_plate.thickness, b_p = joint.end_plate.width;
    w->end_plate_thickness = t_p;
    w->end_plate_width = b_p;
    if (joint.bolted) {
        w->bolt_row_count = std::clamp(joint.bolt_rows, 0, static_cast<int>(WORK_BOLT_ROW_SPACINGS));
        // The first row lies at the vertical edge distance below the top edge of the end plate,
        // which stands flush with the top of the girder.
        w->bolt_first_row_offset = 0.0;
        w->bolt_first_row_level = joint.distances[3];
        for (int k = 0; k < w->bolt_row_count; ++k) w->bolt_row_spacings[k] = joint.row_spacings[k];
        w->bolt_edge_distance = joint.distances[2];
        w->bolt_tension_area = joint.bolts.A_s;
        w->bolt_shear_area = joint.bolts.A;  // the shank lies in the shear plane
        // Two holes per row, each of the shank diameter and the nominal clearance.
        const double s_h = joint.bolts.d + joint.bolts.delta_d;
        w->end_plate_gross_area = t_p * b_p;
        w->end_plate_net_area = t_p * b_p - 2.0 * t_p * s_h;
    }
    w->end_plate_weld_top = joint.extra[0];
    w->end_plate_weld_bottom = joint.extra[1];
    w->end_plate_weld_web = joint.extra[2];
}

}  // namespace

bool Takes_Bottom_Flange_Stresses(const FatigueWorkRecord& work, const NotchWorkRow& row) {
    if (work.load_application_side == 0 || !work.has_rail || !(row.flags & LOCAL_WHEEL_STRESSES)) return false;
    return row.kind == NOTCH_CRANE_RUNWAY || (row.kind == NOTCH_GIRDER && (row.flags & NOTCH_BOTTOM_FLANGE));
}

bool Has_Notch_Point_Part(const PositionRecord& r, int point_kind) {
    switch (point_kind) {
        case NOTCH_CRANE_RUNWAY: return r.crane_runway != 0;
        case NOTCH_TRANSVERSE_STIFFENER: return r.transverse_stiffeners != 0;
        case NOTCH_LONGITUDINAL_STIFFENER: return r.longitudinal_stiffeners != 0 && r.stiffener_groups[0].count > 0;
        case NOTCH_END_PLATE_CONNECTION: return r.end_plate_joint.enabled != 0;
        default: return true;
    }
}

void Reset_Notch_Work_Row(NotchWorkRow* row) {
    std::memset(row, 0, sizeof *row);
    row->kind = NOTCH_FREE;
}

void Reset_Fatigue_Work_Record(FatigueWorkRecord* w) {
    std::memset(w, 0, sizeof *w);
    Reset_Rail_Record(&w->rail);
    Reset_Profile_Record(&w->girder_profile);
    Reset_Profile_Record(&w->stiffener_profile);
    Reset_Profile_Record(&w->transverse_stiffener_profile);
    w->end_plate_gross_section = 1;
    w->exceeded_range_kind = -1;
    w->exceeded_range_point = 0;
    for (NotchWorkRow& row : w->rows) Reset_Notch_Work_Row(&row);
}

int Build_Fatigue_Work_Record(const PositionRecord* position, FatigueWorkRecord* w) {
    Reset_Fatigue_Work_Record(w);
    if (position == nullptr) return 0;
    const PositionRecord& r = *position;
    const FatigueParameters& fatigue = r.fatigue;
    w->gamma_Mf = fatigue.gamma_mf_settings.gamma_Mf;
    Copy_Profile_Record(&r.girder_profile, &w->girder_profile);
    // Only the first stiffener group, the one on the web, enters the fatigue check.
    const StiffenerGroup& group = r.stiffener_groups[0];
    if (r.longitudinal_stiffeners && group.count > 0) {
        w->stiffener_count = std::min(group.count, static_cast<int>(STIFFENER_GROUP_MAX));
        Copy_Profile_Record(&group.profile, &w->stiffener_profile);
        w->stiffener_weld_throat = group.extra_length;  // the group's third value: the weld throat
        w->stiffener_positions[0] = group.first_distance - r.girder_profile.t_fo;
        for (int i = 1; i < w->stiffener_count; ++i) w->stiffener_positions[i] = group.spacing;
        w->stiffener_side = group.side;
    }
    if (r.transverse_stiffeners) {
        w->has_transverse_stiffeners = 1;
        Copy_Profile_Record(&r.transverse_profile, &w->transverse_stiffener_profile);
        // as the checks take it: at least the girder's fillet, which the stiffener cannot reach into
        w->transverse_stiffener_cutout = Cleared_Stiffener_Cutout(&r.girder_profile, r.transverse_cutout);
        // The welds to the flanges carry the attachment detail at the flange points, those to
        // the web the one at the web points.
        w->transverse_stiffener_weld_throat = r.transverse_weld_flange;
        w->transverse_stiffener_web_weld_throat = r.transverse_weld_web;
        w->transverse_stiffener_spacing = r.transverse_spacing;
    }
    if (r.crane_runway) {
        Copy_Rail_Record(&r.rail, &w->rail);
        w->has_rail = 1;
    }
    if (r.end_plate_joint.enabled) Take_End_Plate(r.end_plate_joint, w);
    w->load_application_side = r.wheel_load_position;
    w->wheel_load_fatigue = r.F_z_Ed;
    w->wheel_eccentricity = r.e_y;
    w->wheel_flange_edge_distance = r.n_y;
    w->load_length_s_s = r.s_s;
    for (int i = 0; i < 6; ++i) w->bottom_flange_stresses[i] = r.crane_load_effects[i];
    w->lambda_sigma = fatigue.lambda_sigma;
    w->lambda_tau = fatigue.lambda_tau;
    w->lambda_sigma_plus = fatigue.lambda_sigma_plus;
    w->lambda_tau_plus = fatigue.lambda_tau_plus;
    w->notch_point_count = std::clamp(fatigue.notch_point_count, 0, static_cast<int>(NOTCH_ROWS));
    for (int i = 0; i < w->notch_point_count; ++i) {
        const NotchPoint& p = fatigue.notch_points[i];
        NotchWorkRow& row = w->rows[i];
        row.flags = p.location_flags;
        row.y = p.y_f;
        row.z = p.z_f;
        row.delta_sigma_x_C = p.delta_sigma_x_Rd;
        row.delta_sigma_z_C = p.delta_sigma_z_Rd;
        row.delta_tau_C = p.delta_tau_Rd;
        // A point of a part the position does not have is no point of the check: the table keeps
        // it (and the user's choice) for the part switched on again.
        row.kind = Has_Notch_Point_Part(r, p.point_kind) ? p.point_kind : NOTCH_FREE;
        // The list keeps no category of its own for the transverse stresses of a wheel under the
        // bottom flange: at the points those stresses act on, the detail is the one of the
        // longitudinal stresses (EN 1993-1-9 Table 8.1), so its category holds for both.
        if (Takes_Bottom_Flange_Stresses(*w, row)) row.delta_sigma_y_C = row.delta_sigma_x_C;
    }
    w->mean_stress_influence = fatigue.mean_stress_influence;
    w->check_stress_ranges = fatigue.check_stress_ranges;
    return 0;
}
