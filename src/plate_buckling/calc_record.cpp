// Working record of one plate-buckling check and the operations that both check methods share:
// the geometry check of girder and stiffeners, the section values of the stiffened girder with
// its ineffective zones, and the transverse stress of a patch load below the loaded edge.
//
// State: SubpanelResults and the kept profile checks (see calc_record.h).
#include "plate_buckling/calc_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/platform.h"
#include "printlist/printlist.h"

SubpanelResultTable SubpanelResults;

namespace {

KeptProfileCheck KeptChecks[CHECKED_PROFILES];

const double kPi = 3.141592653589793;

// Model nodes per stiffener of the section engine by the stiffener's profile type; 0 for a type
// that cannot stiffen a plate.
int Nodes_Per_Stiffener(int type) {
    switch (type) {
    case PROFILE_FLAT_BAR:
        return 2;
    case PROFILE_ANGLE:
        return 3;
    case PROFILE_T:
    case PROFILE_HALF_I:
        return 4;
    case PROFILE_C:
    case PROFILE_U:
    case PROFILE_TRAPEZOID:
        return 5;
    default:
        return 0;
    }
}

void Write_Failed(FILE* stream, const char* text) {
    if (stream != nullptr) Write_OLI_Line(stream, text, LinePrefixText, Get_Verdict_Failed_Marks());
}

void Write_Text(FILE* stream, const char* text) {
    if (stream != nullptr) Write_OLI_Line(stream, text, LinePrefixText);
}

void Write_Warning(FILE* stream, const char* text) {
    if (stream != nullptr) Write_OLI_Line(stream, text, LinePrefixText, Get_Verdict_Warning_Marks());
}

// Limits the stiffeners of one group to the node budget and tests that they lie inside the plate
// of length L and do not overlap; m runs on across the groups.  1 on a geometry error.
int Check_Group_Geometry(CalcStiffenerGroup* group, double L, double t, int budget, int step, int* m,
                         FILE* stream, int message_flag) {
    const double w = Calc_Stiffener_Width_at_Plate(&group->stiffener, t);
    int accepted = 0;
    while (accepted < group->count && accepted < BUCKLING_GROUP_MAX_STIFFENERS) {
        if (*m + step >= budget) break;
        *m += step;
        L -= group->distance[accepted];
        ++accepted;
    }
    if (accepted < group->count) {
        if (message_flag) PrintMessage(Format_To_Static_Buffer("Max. Anzahl Steifen > %d: Wird angepasst!", budget));
        group->count = accepted;
    }
    if (group->count <= 0) return 0;
    int result = 0;
    if (group->distance[0] - w / 2.0 < 0.001 || L - w / 2.0 < 0.001) {
        result = 1;
        Write_Failed(stream, "%sMindestens eine Steife liegt außerhalb des Beulfelds %s\n"_cp);
    } else {
        // Its foot inside, the outline may still reach over the panel's edge (a T's or half I's
        // flange, an angle's leg, a trapezoid's top into a box's web): no such girder is built.
        const double reach = Calc_Stiffener_Outline_Reach(&group->stiffener, t);
        if (group->distance[0] - reach < 0.001 || L - reach < 0.001) {
            result = 1;
            Write_Failed(stream, "%sMindestens eine Steife reicht mit ihrem Umriss über den Rand des Beulfelds %s\n"_cp);
        }
    }
    // Neighbours clash where their outlines do (a T's flange, an angle's leg), not only their feet.
    const double outline = Calc_Stiffener_Outline_Width(&group->stiffener, t);
    for (int i = 1; i < group->count; ++i) {
        if (group->distance[i] < std::max(w, outline)) {
            result = 1;
            Write_Failed(stream, "%sSteifen überlappen sich %s\n"_cp);
            break;
        }
    }
    return result;
}

}  // namespace

int Check_Calc_Profile(int slot, ProfileRecord* record, FILE* stream, int message_flag, const char* text) {
    KeptProfileCheck* kept = Get_Kept_Calc_Profile_Check(slot);
    return Check_Profile_Record_Kept(kept, record, stream, message_flag, text);
}

KeptProfileCheck* Get_Kept_Calc_Profile_Check(int slot) {
    return slot >= 0 && slot < CHECKED_PROFILES ? &KeptChecks[slot] : nullptr;
}

void Reset_Kept_Calc_Profile_Checks(void) {
    for (KeptProfileCheck& k : KeptChecks) Reset_Kept_Profile_Check(&k);
}

void Clear_Subpanel_Results(void) { std::memset(&SubpanelResults, 0, sizeof SubpanelResults); }

int Reset_Plate_Buckling_Calc_Record(PlateBucklingCalcRecord* record) {
    if (record == nullptr) return 0;
    std::memset(static_cast<void*>(record), 0, sizeof *record);
    Reset_Profile_Record(&record->girder);
    for (CalcStiffenerGroup& g : record->groups) Reset_Profile_Record(&g.stiffener);
    Reset_Profile_Record(&record->transverse);
    return 0;
}

int Check_Plate_Buckling_Geometry(PlateBucklingCalcRecord* record, FILE* stream, int message_flag) {
    if (record == nullptr) return 1;
    ProfileRecord& girder = record->girder;
    // The profiles as the record was filled with them are checked already: their kept checks.
    if (Check_Calc_Profile(CHECKED_GIRDER, &girder, stream, message_flag, "Trägerprofil: "_cp) != 0) return 1;

    int K = 0;
    for (int i = 0; i < CALC_GROUP_COUNT; ++i) {
        CalcStiffenerGroup& g = record->groups[i];
        if (g.count <= 0) continue;
        int k = Check_Calc_Profile(CHECKED_STIFFENER + i, &g.stiffener, stream, message_flag, "Steifen: ") != 0
                    ? 0
                    : Nodes_Per_Stiffener(g.stiffener.type);
        if (k == 0) {
            Write_Failed(stream, "%sinterner Datenfehler %s\n");
            return 1;
        }
        K = std::max(K, k);
    }

    const bool box = girder.type == PROFILE_BOX;
    int result = 0;
    // A hollow section's walls carry no stiffeners of the model: no stiffener geometry to check.
    if (K > 0 && girder.type != PROFILE_RHS) {
        const int budget = (box ? 92 : 95) / K;
        int m = 0;
        const int last = box ? CALC_GROUP_LOWER_FLANGE : CALC_GROUP_WEB;
        for (int g = CALC_GROUP_WEB; g <= last; ++g) {
            CalcStiffenerGroup& group = record->groups[g];
            if (group.count <= 0) continue;
            double L = 0.0, t = 0.0;
            if (g == CALC_GROUP_WEB) {
                L = girder.h - girder.t_fo - girder.t_fu, t = girder.t_w;
            } else if (g == CALC_GROUP_UPPER_FLANGE) {
                L = girder.b_fo - 2.0 * girder.t_w, t = girder.t_fo;
            } else {
                L = girder.b_fu - 2.0 * girder.t_w, t = girder.t_fu;
            }
            // The web stiffeners of a box girder stand on both webs.
            const int step = box && g == CALC_GROUP_WEB ? 2 : 1;
            result |= Check_Group_Geometry(&group, L, t, budget, step, &m, stream, message_flag);
        }
    }

    if (std::fabs(record->F_z_Ed) > 0.001) {
        // A girder of two webs (box, hollow section): EN 1993-1-5 section 6 verifies each web, the
        // flange counted with at most 15 ε t_f on each side of it (6.5(3)).  Where across the flange
        // the load stands is not entered, and a rail commonly stands over one web: each web is
        // verified for the whole load, which covers any share.
        if (box || girder.type == PROFILE_RHS)
            Write_Text(stream, "%sQuerlastbeulen: Träger mit zwei Stegen, jeder Steg wird für die ganze Querlast "_cp
                               "nachgewiesen\n"_cp);
        if (record->s_s > record->panel_length + 0.001) {
            Write_Warning(stream, "%sQuerlastbeulen: Lasteinleitungslänge > Beulfeldlänge, wird angepasst %s\n"_cp);
            record->s_s = record->panel_length;
        }
        // Two loads in one panel (EN 1993-1-5 6.3(2)): each load, and their total 2F where the
        // loads stand closely spaced (Decide_Load_Pair: the loaded length l_y of one reaches
        // the other); the checks say which.  A second load beyond the panel is carried apart
        // by the transverse stiffener.
        if (record->a_R > 0.1 && record->a_R > record->panel_length + 0.001) {
            Write_Warning(stream, "%sQuerlastbeulen: Abstand zweier Einzellasten > Beulfeldlänge, Doppellast "_cp
                                  "wird nicht untersucht %s\n"_cp);
            record->a_R = 0.0;
        }
    }
    return result;
}

void Copy_Groups_to_Section_Tables(const CalcStiffenerGroup* groups, const CalcZoneTable* zones,
                                   SectionStiffenerGroup* to_groups, IneffectiveZoneTable* to_zones) {
    for (int g = 0; g < CALC_GROUP_COUNT; ++g) {
        const CalcStiffenerGroup& from = groups[g];
        SectionStiffenerGroup& to = to_groups[g];
        const int n = std::clamp(from.count, 0, static_cast<int>(STIFFENER_SLOTS));
        if (n > 0) {
            to.count = n;
            Copy_Profile_Record(&from.stiffener, &to.stiffener);
            for (int i = 0; i < n; ++i) {
                to.distance[i] = from.distance[i];
                to.panel_number[i] = from.panel_number[i];
            }
        }
        to.panel_number[n] = from.panel_number[n];
        to.side = from.side;
        if (zones == nullptr) continue;
        // Entries 0 … n: the zones of the sub-panels, the last one also of an unstiffened plate.
        for (int i = 0; i <= n; ++i) {
            to_zones[g].width[i] = zones[g].width[i];
            to_zones[g].centre[i] = zones[g].centre[i];
            to_zones[g].inner[i] = i < n ? zones[g].inner_width[i] : 0.0;
        }
    }
}

int Calc_Plate_Buckling_Section_Values(const PlateBucklingCalcRecord* record, ProfileRecord* profile, FILE* stream,
                                       int level, int print_plastic) {
    if (record == nullptr || profile == nullptr) return 1;
    // The section record is large; one per call is enough (the checks run one at a time).
    static StiffenedSection section;
    Reset_Stiffened_Section(&section);
    Copy_Groups_to_Section_Tables(record->groups, record->zones, section.groups, section.zones);
    // The bare girder is the working copy that the method checked when it made it.
    return Print_Stiffened_Section_Values(&section, profile, stream, level, print_plastic,
                                          Get_Kept_Calc_Profile_Check(CHECKED_WORKING_GIRDER));
}

void Calc_Patch_Stress_at_Subpanel(double* sigma_z, double* length, double p, double s, double z, double h) {
    if (sigma_z == nullptr || length == nullptr) return;
    *sigma_z = 0.0;
    *length = 0.0;
    double sigma = p;
    if (z >= 0.001) {
        if (s <= 0.0) return;
        // A strip load of width s on the edge of a half plane, with its mirror image about the far
        // edge 2h away so that the stress vanishes there.
        const double theta_1 = std::atan2(s, 2.0 * z);
        const double theta_2 = std::atan2(s, 4.0 * h - 2.0 * z);
        const double far = 4.0 * h - 2.0 * z;
        sigma = p / kPi *
                (2.0 * (theta_1 - theta_2) + 4.0 * s * z / (s * s + 4.0 * z * z) +
                 4.0 * s * (z - 2.0 * h) / (s * s + far * far));
    }
    // A stress below a thousandth of the loaded edge's is left out (the mirror strip's remainder
    // near the far edge), whatever the loads' size: an absolute limit would take a sub-panel's
    // transverse stress in or out as the same loads grow.
    if (sigma < 0.001 * p) return;
    *sigma_z = sigma;
    // The force still acting at depth z falls linearly to zero at the far edge.
    *length = h > 0.001 ? s * (1.0 - z / h) * p / sigma : s;
}
