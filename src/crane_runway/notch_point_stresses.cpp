// Section values and global stresses at the notch points through the stiffened section of the
// section records.  No state.
#include "crane_runway/notch_point_stresses.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The girder (or none) with the first stiffener group of the work record.
void Build_Section(const FatigueWorkRecord& w, const ProfileRecord* girder, StiffenedSection* section) {
    Reset_Stiffened_Section(section);
    if (girder != nullptr) Copy_Profile_Record(girder, &section->girder);
    if (w.stiffener_count > 0) {
        SectionStiffenerGroup& group = section->groups[GROUP_WEB];
        group.count = w.stiffener_count;
        Copy_Profile_Record(&w.stiffener_profile, &group.stiffener);
        for (int i = 0; i < w.stiffener_count && i < STIFFENER_SLOTS; ++i) group.distance[i] = w.stiffener_positions[i];
    }
    for (SectionStiffenerGroup& group : section->groups) group.side = w.stiffener_side;
}

// Thickness of the plate a point lies on.
double Plate_Thickness(const ProfileRecord& g, int flags) {
    if (flags & NOTCH_WEB) return g.t_w;
    if (flags & NOTCH_TOP_FLANGE) return g.t_fo;
    if (flags & NOTCH_BOTTOM_FLANGE) return g.t_fu;
    return 0.0;
}

bool Takes_Stress_Point(const NotchWorkRow& row) {
    return (row.kind >= 0 && row.kind != NOTCH_END_PLATE_CONNECTION) || (row.flags & (NOTCH_END_PLATE | NOTCH_RIB)) == 0;
}

// One analysis for the rows listed in points (at most 49): set-up, then every load row.
int Stresses_Of_Group(FatigueWorkRecord* w, const ProfileRecord* girder, const std::vector<int>& points) {
    StiffenedSection section;
    Build_Section(*w, girder, &section);
    section.point_count = static_cast<int>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        const NotchWorkRow& row = w->rows[points[k]];
        StressPoint& p = section.points[k];
        p.location = row.kind;
        p.part_mask = row.flags & (NOTCH_TOP_FLANGE | NOTCH_BOTTOM_FLANGE | NOTCH_WEB);
        p.y = row.y;
        p.z = row.z;
    }
    if (Calc_Stress_Point_Stresses(&section, nullptr, nullptr) != 0) return 1;
    const double I_T = section.girder.I_T;
    int failed = 0;
    for (int r = 0; r < w->load_row_count; ++r) {
        FatigueLoadRow& load = w->load_rows[r];
        // St. Venant torsion: the shear stress M_x t / I_T at the faces of the point's plate.
        if (std::fabs(load.M_x) > 0.001) {
            if (I_T < 0.001) failed = 1;
            for (std::size_t k = 0; k < points.size() && I_T >= 0.001; ++k) {
                const NotchWorkRow& row = w->rows[points[k]];
                if (row.kind >= 0) load.tau_torsion[points[k]] = load.M_x * Plate_Thickness(section.girder, row.flags) / I_T;
            }
        }
        if (std::fabs(load.N) <= 0.001 && std::fabs(load.V_z) <= 0.001 && std::fabs(load.M_y) <= 0.001 &&
            std::fabs(load.V_y) <= 0.001 && std::fabs(load.M_z) <= 0.001)
            continue;
        SectionForceSet forces;
        Clear_Section_Force_Set(&forces);
        forces.N = load.N, forces.M_y = load.M_y, forces.V_z = load.V_z, forces.M_z = load.M_z, forces.V_y = load.V_y;
        if (Calc_Stress_Point_Stresses(&section, &forces, nullptr) != 0) {
            failed = 1;
            continue;
        }
        for (std::size_t k = 0; k < points.size(); ++k) {
            const StressPoint& p = section.points[k];
            load.sigma_x[points[k]] = p.sigma;
            load.tau_xz[points[k]] = p.tau;
            load.sigma_third[points[k]] = p.sigma_v;
        }
    }
    return failed;
}

}  // namespace

int Calc_Fatigue_Section_Values(const FatigueWorkRecord* work, ProfileRecord* profile, int level) {
    if (work == nullptr || profile == nullptr) return 1;
    StiffenedSection section;
    Build_Section(*work, nullptr, &section);
    return Print_Stiffened_Section_Values(&section, profile, nullptr, level, 0);
}

int Calc_Notch_Point_Section_Stresses(FatigueWorkRecord* work, const ProfileRecord* girder) {
    if (work == nullptr || girder == nullptr) return 1;
    std::vector<int> points;
    for (int i = 0; i < NOTCH_ROWS; ++i)
        if (work->rows[i].kind >= 0 && Takes_Stress_Point(work->rows[i])) points.push_back(i);
    // The engine holds at most 49 stress points per analysis.
    int failed = 0;
    for (std::size_t start = 0; start < points.size(); start += STRESS_POINT_MAX) {
        const std::size_t end = std::min(points.size(), start + static_cast<std::size_t>(STRESS_POINT_MAX));
        const std::vector<int> group(points.begin() + static_cast<long>(start), points.begin() + static_cast<long>(end));
        if (Stresses_Of_Group(work, girder, group) != 0) failed = 1;
    }
    return failed;
}
