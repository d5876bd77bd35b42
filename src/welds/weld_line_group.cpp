// Weld-line groups: reset, the check of one weld of a group, the slot table of the weld lines
// of each profile type and the default welded profile connection.  No state of its own.
#include "welds/weld_line_group.h"

#include <cmath>
#include <cstring>

#include "platform/platform.h"
#include "base/base.h"
#include "welds/weld_check_record.h"
#include "welds/weld_line_table.h"
#include "welds/weld_record.h"
#include "welds/weld_verification.h"

namespace {

const double kPi = 3.141592653589793;

}  // namespace

int Get_Weld_Line_Slot_Table(const ProfileRecord* profile, double lengths[WELD_LINE_SLOTS],
                             int numbers[WELD_LINE_SLOTS]) {
    for (int i = 0; i < WELD_LINE_SLOTS; ++i) lengths[i] = 0.0, numbers[i] = 0;
    if (profile == nullptr) return -1;
    const ProfileRecord& p = *profile;
    double R1 = 0.0, R2 = 0.0, R3 = 0.0, R4 = 0.0;
    Get_Profile_Junction_Fillets(&p, &R1, &R2, &R3, &R4);
    auto set = [&](int slot, int number, double length) {
        numbers[slot] = number;
        lengths[slot] = length;
    };
    switch (p.type) {
        case PROFILE_FLAT_BAR:
            set(0, 1, p.t_w), set(1, 2, p.h), set(2, 3, p.h), set(3, 4, p.t_w);
            return 4;
        case PROFILE_ROUND_BAR: case PROFILE_TUBE:
            set(0, 1, kPi * p.h);
            return 1;
        case PROFILE_ANGLE:
            set(0, 4, p.b_fo), set(1, 3, p.c_fo), set(2, 1, p.h), set(6, 2, p.d_w);
            set(8, 5, p.t_fo - R3), set(9, 6, p.t_w - R3);
            return 10;
        case PROFILE_C: case PROFILE_U:
            set(0, 1, p.b_fo), set(1, 2, p.c_fo), set(2, 3, p.h), set(6, 4, p.d_w), set(4, 5, p.c_fo);
            set(3, 6, p.b_fo), set(8, 7, p.t_fo - R3), set(9, 8, p.t_fo - R3);
            return 10;
        case PROFILE_RHS:
            set(0, 1, p.b_fo - 2.0 * R1), set(1, 2, p.h - 2.0 * R1), set(2, 3, p.h - 2.0 * R1);
            set(3, 4, p.b_fo - 2.0 * R1);
            return 4;
        case PROFILE_T: case PROFILE_HALF_I:
            set(0, 1, p.b_fo), set(1, 2, p.c_fo), set(5, 3, p.c_fo), set(2, 4, p.d_w), set(6, 5, p.d_w);
            set(8, 6, p.t_fo - R3), set(10, 7, p.t_fo - R3), set(9, 8, p.t_w);
            return 11;
        case PROFILE_Z:
            set(0, 1, (p.t_w + p.b_fo) / 2.0), set(1, 2, p.c_fo), set(2, 3, p.h - R1 - p.t_fo);
            set(6, 4, p.h - R1 - p.t_fo), set(4, 5, p.c_fo), set(3, 6, (p.t_w + p.b_fo) / 2.0);
            set(8, 7, p.t_fo - R3), set(9, 8, p.t_fo - R3);
            return 10;
        default:
            if (!Is_Profile_Type_of_Family(PROFILE_I, p.type)) return -1;
            set(0, 1, p.b_fo), set(1, 2, p.c_fo), set(5, 3, p.c_fo), set(2, 4, p.d_w), set(6, 5, p.d_w);
            set(4, 6, p.c_fu), set(7, 7, p.c_fu), set(3, 8, p.b_fu);
            set(8, 9, p.t_fo - R3), set(10, 10, p.t_fo - R3), set(9, 11, p.t_fu - R4), set(11, 12, p.t_fu - R4);
            return 12;
    }
}

void Prepare_Weld_Line_Check(const WeldLineGroupRecord& group, WeldCheckRecord* record, PartialFactorSet* factors) {
    Init_Weld_Check_Record(record);
    Clear_Partial_Factor_Set(factors);
    factors->gamma_M2 = group.gamma_m2;
    record->partial_factors = factors;
    record->weld.weld_type = group.weld_type;
    record->weld.full_penetration = group.full_penetration;
    record->weld.full_length = group.ends_deducted ? 0 : 1;
    Copy_Plate_Record(&group.plate, &record->plate1);
    record->check_mode = 1;
}

int Init_Weld_Line_Group(WeldLineGroupRecord* group) {
    if (group == nullptr) return 0;
    std::memset(static_cast<void*>(group), 0, sizeof *group);
    Reset_Profile_Record(&group->profile);
    Reset_Plate_Record(&group->plate);
    group->opening_angle = 90.0;
    return 0;
}

int Check_Weld_Line_Group(WeldLineGroupRecord* group, double a, double t2, double c,
                          const MaterialRecord* second_material, FILE* stream, int level) {
    if (group == nullptr || c < 0.001 || a < 0.001) return 0;
    if (t2 < 0.001) return 1;
    const WeldLineGroupRecord& g = *group;
    WeldCheckRecord r;
    PartialFactorSet factors;
    Prepare_Weld_Line_Check(g, &r, &factors);
    r.weld.opening_angle = g.opening_angle;
    r.weld.throat = a;
    Copy_Material_Record(second_material, &r.plate2.material);
    r.plate2.thickness = t2;
    r.skip_validation = g.skip_constructive_checks;
    if (g.directional_method) {
        // A two-sided weld of which side 1 is verified: N halved, the shear forces not.
        r.side = 1;
        r.options = WELD_OPTION_DIRECTIONAL;
        r.input_mode = WELD_INPUT_FORCES;
        r.n_ed = g.n_ed;
        r.vp_ed = g.vz_ed;
        r.vs_ed = g.vy_ed;
        r.ms_ed = g.my_ed * 0.001;  // the record holds moments in N·m
        r.weld.weld_length = c;
    } else {
        r.options = 0;
        r.input_mode = WELD_INPUT_STRESSES;
        r.sigma_w_ed = c;
    }
    // Without the validation nobody else stores the effective length.
    if (r.skip_validation) r.l_eff = Calc_Weld_Effective_Length(&r.weld, nullptr);
    int error = Check_Weld_Resistance(&r, stream, level, 0, "w");
    if (r.u_max > group->max_utilisation) group->max_utilisation = r.u_max;
    return error ? 1 : 0;
}

int Get_Profile_Weld_Lines(const ProfileRecord* profile, double lengths[WELD_LINE_SLOTS],
                           int numbers[WELD_LINE_SLOTS]) {
    if (lengths == nullptr || numbers == nullptr) return 0;
    return Get_Weld_Line_Slot_Table(profile, lengths, numbers);
}

void Limit_Weld_Line_Lengths(const ProfileRecord* profile, double lengths[WELD_LINE_TABLE_SLOTS]) {
    if (profile == nullptr || lengths == nullptr) return;
    const int type = profile->type;
    if (type == PROFILE_DEFAULT || type == PROFILE_ROUND_BAR || type == PROFILE_TUBE || type > PROFILE_HALF_I) return;
    double full[WELD_LINE_SLOTS];
    int numbers[WELD_LINE_SLOTS];
    Get_Weld_Line_Slot_Table(profile, full, numbers);
    for (int slot = 0; slot < WELD_LINE_TABLE_SLOTS; ++slot)
        if (numbers[slot] != 0 && lengths[slot] > full[slot]) lengths[slot] = full[slot];
}

int Set_Default_Welded_Profile_Connection(WeldLineGroupRecord* group) {
    if (group == nullptr) return 0;
    WeldLineGroupRecord& g = *group;
    Init_Weld_Line_Group(group);
    double factors[PARTIAL_FACTOR_BLOCK_SIZE] = {};
    Get_Partial_Factors_from_NAD(PARTIAL_FACTORS_EC3, factors);
    g.gamma_m2 = factors[2];
    g.check_mode = 1;
    g.directional_method = 1;
    g.skip_length_check = g.skip_constructive_checks = 0;
    g.butt_section = 0;

    Reset_Profile_Record(&g.profile);
    g.profile.source = PROFILE_ROLLED;
    g.profile.type = PROFILE_H;
    RolledProfileHandle handle;
    g.profile.manager_catalogue = Init_Profile_Manager_Access(&handle);
    Lookup_Rolled_Profile(&handle, "HE400A");
    Copy_Rolled_Profile_to_Record(&handle, &g.profile);
    g.profile.material.kind = 0;
    Check_Profile_Record(&g.profile, nullptr, 0, "");

    g.plate.material.kind = 0;
    g.plate.thickness = 24.0;
    int result = Check_Plate_Record(&g.plate, nullptr, 0, PLATE_HAS_THICKNESS | PLATE_MATERIAL, "");

    g.ends_deducted = 0;
    g.all_around = 1;
    g.throat[0] = g.throat[1] = g.throat[3] = g.throat[4] = 10.0;
    g.throat[2] = 5.0;
    g.n_ed = -1190000.0;
    g.my_ed = 225000000.0;
    g.mz_ed = -26000000.0;
    g.vy_ed = -180000.0;
    g.vz_ed = 370000.0;
    g.mx_ed = 0.0;
    return result;
}
