// Section values and stresses of a stiffened section.
//
// State: PointStressTable, the engine's unit stresses of the 50 stress-point slots, valid from a
// set-up pass until the next one.
#include "section_records/stiffened_section_values.h"

#include <cmath>

#include "platform/platform.h"
#include "printlist/printlist.h"
#include "section_engine/section_engine.h"
#include "section_records/profile_check.h"
#include "section_records/profile_section_values.h"

namespace {

DWQBPointStresses PointStressTable[STRESS_POINT_SLOTS];

void Report(FILE* stream, const char* what) {
    if (stream != nullptr) Write_OLI_Line(stream, "%s%s %s\n", LinePrefixText, what, Get_Verdict_Failed_Marks());
}

}  // namespace

int Print_Stiffened_Section_Values(const StiffenedSection* section, ProfileRecord* profile, FILE* stream, int level,
                                   int print_plastic, KeptProfileCheck* bare_check) {
    if (section == nullptr || profile == nullptr) return 1;
    int checked = Check_Profile_Record_Kept(bare_check, profile, nullptr, 0, "");
    if (checked != 0) return checked;
    const double bare_y_s = profile->y_s;
    if (Calc_Profile_Section_Values(profile, section->groups, section->zones, section->mirrored, 0, nullptr) != 0) {
        Report(stream, "Querschnittswerte nicht ermittelbar");
        return 1;
    }
    Write_Stiffened_Section_Values(profile, bare_y_s, stream, level, print_plastic);
    return 0;
}

void Write_Stiffened_Section_Values(const ProfileRecord* profile, double bare_y_s, FILE* stream, int level,
                                    int print_plastic) {
    if (profile == nullptr || stream == nullptr || level <= 0) return;
    Write_OLI_Line(stream, "%s", LinePrefixText);
    if (level == 1) {
        Write_OLI_Line(stream, "%s", "Querschnittswerte");
        Write_OLI_Line(stream, "%s", ": ");
    } else {
        Write_OLI_Line(stream, "%s", "╬_"_cp);
        Write_OLI_Line(stream, "%s", "Querschnittswerte");
        Write_OLI_Line(stream, "\n%s", LinePrefixText);
    }
    Write_OLI_Line(stream,
                   "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  y╬\\s╬r = %.1lf mm, I╬\\z╬r = %.2lf "_cp
                   "cm╬/4╬r\n"_cp,
                   profile->A / 100.0, profile->z_s, profile->I_y / 1e4, profile->y_s - bare_y_s, profile->I_z / 1e4);
    if (print_plastic && (profile->W_pl_y > 0.1 || profile->W_pl_z > 0.1)) {
        Write_OLI_Line(stream, "%s", LinePrefixText);
        Write_OLI_Line(stream, "W╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r"_cp, profile->W_pl_y / 1000.0,
                       profile->W_pl_z / 1000.0);
        Write_OLI_Line(stream, "\n");
    }
}

int Calc_Stress_Point_Stresses(StiffenedSection* section, const SectionForceSet* forces, FILE* stream) {
    if (section == nullptr) return 1;
    StiffenedSection& s = *section;
    const int count = s.point_count < 0 ? 0 : s.point_count;
    if (forces == nullptr) {
        if (count > STRESS_POINT_MAX) {
            Report(stream, "max. Anzahl Spannungspunkte überschritten"_cp);
            return 1;
        }
        for (const SectionStiffenerGroup& g : s.groups) {
            if (g.count > STIFFENER_GROUP_MAX) {
                Report(stream, "max. Anzahl Steifen überschritten"_cp);
                return 1;
            }
        }
        for (int i = 0; i < count; ++i) s.points[i].sigma = s.points[i].tau = s.points[i].sigma_v = 0.0;
        if (Calc_Profile_Section_Values(&s.girder, s.groups, s.zones, s.mirrored, count, s.points) != 0) {
            Report(stream, "Querschnittswerte nicht ermittelbar");
            return 1;
        }
        int failed = 0;
        for (int i = 0; i < count; ++i) {
            PointStressTable[i] = DWQBPointStresses{};
            if (s.points[i].location < 0) continue;
            // Normal stresses referred to the centroid, shear stresses to the shear centre.
            if (Calc_DWQB_Point_Stresses(s.points[i].line, s.points[i].y / 10.0, s.points[i].z / 10.0, 0, 1, 0.0, 0.0,
                                         0, 0.0, 2, 0.0, 0.0, &PointStressTable[i]) == 0)
                failed = 1;
        }
        return failed;
    }
    const SectionForceSet& f = *forces;
    if (std::fabs(f.N) < 0.001 && std::fabs(f.M_y) < 0.001 && std::fabs(f.V_z) < 0.001 && std::fabs(f.M_z) < 0.001 &&
        std::fabs(f.V_y) < 0.001 && std::fabs(f.M_x) < 0.001)
        return 0;
    // The engine's units: kN and kN·cm.
    const double engine_forces[DWQB_FORCES] = {f.N / 1000.0, f.M_y / 1e4, f.M_z / 1e4, f.V_y / 1000.0,
                                               f.V_z / 1000.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < count && i < STRESS_POINT_SLOTS; ++i) {
        if (s.points[i].location < 0) continue;
        double result[DWQB_STRESSES];
        if (Combine_DWQB_Point_Stresses(&PointStressTable[i], engine_forces, result) == 0) return 1;
        s.points[i].sigma = result[DWQB_STRESS_SIGMA] * 10.0;
        s.points[i].tau = result[DWQB_STRESS_TAU] * 10.0;
        s.points[i].sigma_v = result[DWQB_STRESS_SIGMA_V] * 10.0;
    }
    return 0;
}
