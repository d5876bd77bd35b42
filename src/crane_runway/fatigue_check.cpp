// Fatigue check driver: work record, fatigue load rows, stress-range check and the results per
// notch point.  No state.
#include "crane_runway/fatigue_check.h"

#include <algorithm>
#include <cmath>

#include "base/base.h"
#include "crane_runway/fatigue_stress_ranges.h"
#include "crane_runway/fatigue_work_record.h"
#include "crane_runway/notch_point_generation.h"
#include "crane_runway/notch_point_stresses.h"
#include "platform/platform.h"
#include "printlist/printlist.h"

namespace {

enum { DETAIL_GOVERNING_POINT = 4 };

// The utilisation of a point: the stored value raised by each of its checks; a value that is not
// determinable (below -0.001) is taken at once.
double Point_Utilisation(double stored, const NotchWorkRow& row) {
    double U = stored;
    const double checks[5] = {row.U_sigma_x, row.U_sigma_z, row.U_sigma_y, row.U_tau, row.U_interaction};
    for (double value : checks) {
        if (U < -0.001) break;
        if (value < -0.001) return value;
        U = std::max(U, value);
    }
    return U;
}

// The check of a point with the largest utilisation (FATIGUE_CHECK_*, the first of equals; a
// value not determinable wins at once); -1 when none is above 0.
int Governing_Check_Of(const NotchWorkRow& row) {
    const double checks[5] = {row.U_sigma_x, row.U_sigma_z, row.U_sigma_y, row.U_tau, row.U_interaction};
    int k = -1;
    for (int i = 0; i < 5; ++i) {
        if (checks[i] < -0.001) return i;
        if (checks[i] > 0.0 && (k < 0 || checks[i] > checks[k])) k = i;
    }
    return k;
}

// The one point whose protocol is printed: the first not determinable, else the first with the
// greatest utilisation, else the first slot.
int Point_To_Print(const FatigueParameters& fatigue, const FatigueWorkRecord& work) {
    int best = -1;
    for (int i = 0; i < fatigue.notch_point_count; ++i) {
        if (work.rows[i].kind < 0) continue;
        const double U = fatigue.notch_points[i].utilisation;
        if (U < -0.001) return i;
        if (U > 0.0 && (best < 0 || U > fatigue.notch_points[best].utilisation)) best = i;
    }
    return best >= 0 ? best : 0;
}

}  // namespace

int Check_Fatigue_Notch_Points(PositionRecord* position, FILE* stream, int level) {
    if (position == nullptr) return 1;
    FatigueParameters& fatigue = position->fatigue;
    Clear_Fatigue_Governing_Result(&fatigue);
    fatigue.governing_check = -1;
    const int count = std::clamp(fatigue.notch_point_count, 0, static_cast<int>(NOTCH_POINT_SLOTS));

    FatigueWorkRecord work;
    Build_Fatigue_Work_Record(position, &work);
    for (int i = 0; i < count; ++i)
        if (fatigue.notch_points[i].point_kind < 0 || !fatigue.notch_points[i].selected) work.rows[i].kind = NOTCH_FREE;
    work.notch_points_left_out = Count_Notch_Points_Left_Out(position);

    const int rows = std::max(1, position->force_count);
    auto* load_rows = static_cast<FatigueLoadRow*>(Calloc_Mem(MEM_HERE, rows, static_cast<int>(sizeof(FatigueLoadRow))));
    if (load_rows == nullptr) Abort_Out_Of_Memory();
    for (int r = 0; r < position->force_count && position->force_rows != nullptr; ++r) {
        const LoadRow& row = position->force_rows[r];
        FatigueLoadRow& load = load_rows[r];
        load.N = row.N, load.V_z = row.Vz, load.M_y = row.My, load.V_y = row.Vy, load.M_z = row.Mz, load.M_x = row.Mx;
    }
    work.load_row_count = rows;
    work.forces_refer_to_unstiffened_centroid = position->forces_on_unstiffened_section;
    work.load_rows = load_rows;

    const PrintSettings& settings = position->print_settings;
    const bool governing_only = settings.detail_level == DETAIL_GOVERNING_POINT;
    const int show = settings.intermediate_results;
    const int result = Calc_Notch_Point_Stress_Ranges(&work, governing_only ? nullptr : stream, level, show);
    fatigue.exceeded_range_kind = work.exceeded_range_kind;
    fatigue.exceeded_range = work.exceeded_range, fatigue.exceeded_range_limit = work.exceeded_range_limit;
    fatigue.exceeded_range_point = work.exceeded_range_point;

    for (int i = 0; i < count; ++i) {
        NotchPoint& point = fatigue.notch_points[i];
        const double stored = point.utilisation;
        point.utilisation = Point_Utilisation(stored, work.rows[i]);
        if (point.utilisation != stored || point.governing_check < 0) point.governing_check = Governing_Check_Of(work.rows[i]);
        if (point.utilisation < -0.001 || point.utilisation > fatigue.max_utilisation) {
            if (fatigue.max_utilisation < -0.001) continue;  // a value not determinable stays governing
            fatigue.max_utilisation = point.utilisation;
            fatigue.governing_point = i + 1;
            fatigue.governing_check = point.governing_check;
        }
        if (work.rows[i].kind < 0) continue;
        const NotchWorkRow& row = work.rows[i];
        const double range = std::max({row.U_sigma_x, row.U_sigma_z, row.U_sigma_y, row.U_tau});
        if (range > fatigue.max_range_utilisation) fatigue.max_range_utilisation = range, fatigue.range_governing_point = i + 1;
        if (row.U_interaction > fatigue.max_interaction)
            fatigue.max_interaction = row.U_interaction, fatigue.interaction_point = i + 1;
    }
    for (int i = count; i < NOTCH_POINT_SLOTS; ++i) {
        NotchPoint& point = fatigue.notch_points[i];
        point.selected = 1;
        point.utilisation = 0.0;
        point.governing_check = -1;
        point.point_kind = NOTCH_FREE;
        point.location_flags = 0;
        point.y_f = point.z_f = 0.0;
    }

    if (stream != nullptr && governing_only && count > 0) {
        const int shown = Point_To_Print(fatigue, work);
        for (int i = 0; i < NOTCH_ROWS; ++i)
            if (i != shown) work.rows[i].kind = NOTCH_FREE;
        if (work.rows[shown].kind >= 0) Calc_Notch_Point_Stress_Ranges(&work, stream, 1, show);
    }
    Free_Mem(MEM_HERE, load_rows);
    return result;
}

int Print_Bolt_Hole_Net_Section(const PositionRecord* position, FILE* stream, int level) {
    if (position == nullptr || stream == nullptr || level < 1) return 0;
    const FatigueParameters& fatigue = position->fatigue;
    FatigueWorkRecord work;
    Build_Fatigue_Work_Record(position, &work);
    bool checked = false;
    for (int i = 0; i < work.notch_point_count; ++i) {
        const NotchWorkRow& row = work.rows[i];
        if (fatigue.notch_points[i].selected && row.kind >= 0 && Is_Rail_Bolt_Hole_Point(&row) &&
            row.delta_sigma_x_C > 0.001)
            checked = true;
    }
    if (!checked || !Is_Profile_Type_of_Family(PROFILE_I, work.girder_profile.type)) return 0;
    // The section as the stress-range check takes it.
    ProfileRecord g;
    Copy_Profile_Record(&work.girder_profile, &g);
    Check_Profile_Record(&g, nullptr, 0, "");
    const double y_s0 = g.y_s;
    if (Calc_Fatigue_Section_Values(&work, &g, 0) != 0) return 0;
    BoltHoleNetSection net;
    if (!Calc_Bolt_Hole_Net_Section(&work, &g, g.y_s - y_s0, &net)) return 0;
    bool lateral = false;
    for (int r = 0; r < position->force_count && position->force_rows != nullptr; ++r)
        if (std::fabs(position->force_rows[r].Mz) > 0.001) lateral = true;
    Write_OLI_Line(stream, "%sNettoquerschnitt an den Schraubenlöchern (d╬\\0╬r = %.1lf mm): "_cp, LinePrefixText,
                   net.d0);
    Write_OLI_Line(stream, "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r"_cp, net.A / 100.0, net.z_s,
                   net.I_y / 1e4);
    if (lateral)
        Write_OLI_Line(stream, ",  y╬\\s╬r = %.1lf mm, I╬\\z╬r = %.2lf cm╬/4╬r"_cp, net.y_s, net.I_z / 1e4);
    Write_OLI_Line(stream, "\n");
    return 1;
}
