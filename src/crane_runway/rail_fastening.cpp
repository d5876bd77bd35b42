// Rail fastening: HV bolts as a bolted joint in shear and bearing, or the rail welds as a weld
// of a flat bar (the rail foot over s_s) on the top flange.  No state.
#include "crane_runway/rail_fastening.h"

#include <algorithm>
#include <cmath>

#include "base/base.h"
#include "crane_runway/load_introduction_check.h"
#include "fasteners/fasteners.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/printlist.h"
#include "welds/welds.h"

namespace {

constexpr double kTol = 0.001;
constexpr int kHeadingLevel = 2;

void Raise(LoadIntroductionParameters* p, double U) {
    if (p->U_local_max > -kTol && (U > p->U_local_max || U < -kTol)) p->U_local_max = U;
    Offer_Governing_Local_Check("Schienenbefestigung", U, 0, 1);
}

int Check_Bolts(PositionRecord* position, const RailFasteningLoads& L, FILE* s, int level) {
    const LoadIntroductionParameters& li = position->load_introduction;
    double H;
    if (li.check_sls && L.F_sls > 0.1 && std::fabs(L.H_sls) > kTol)
        H = li.check_uls ? L.H_uls : L.H_sls;
    else if (li.check_uls && L.F_uls > 0.1 && std::fabs(L.H_uls) > kTol)
        H = L.H_uls;
    else
        return 0;
    if (s != nullptr) {
        End_OLI_Paragraph(s);
        OLI_reserveSpaceCM(s, 3.0f);
        Write_OLI_Section_Heading(s, kHeadingLevel, "%s", "Nachweis gegen Abscheren und Lochleibung der HV-Schrauben");
        if (level >= 1) Add_OLI_Space_Before(0.3);
    }
    const ProfileRecord& g = position->girder_profile;
    const RailRecord& rail = position->rail;
    BoltedJointRecord joint;
    PartialFactorSet factors;
    Reset_Bolted_Joint(&joint);
    Copy_Partial_Factor_Set(&position->partial_factors, &factors);
    Copy_Fastener_Record(&rail.clamp_bolts, &joint.fastener);
    // The clamped plates are the top flange, with the strengths of its own thickness.
    for (PlateRecord* plate : {&joint.plate1, &joint.plate2}) {
        Copy_Profile_Plate_Material(&g, g.t_fo, &plate->material);
        plate->thickness = g.t_fo;
    }
    joint.tension_category = TENSION_CATEGORY_NONE;
    joint.joint_flags = JOINT_PLATE2_UNCHECKED;
    joint.e1_1 = rail.bolt_edge_distance;
    joint.e1_2 = (g.b_fo - rail.foot_width) / 2.0 + rail.bolt_edge_distance;
    joint.e2 = joint.p1 = joint.p2 = 0.0;
    joint.spacings_unchecked = 1;
    joint.shear_planes = 1;
    joint.check_shear = 1;
    joint.F_v_Ed = std::fabs(H) / 2.0;  // two bolts share the lateral load
    joint.common_material = 1;
    joint.forces_given = 1;
    joint.linked = 0;
    joint.partial_factors = &factors;
    const int error = Check_Bolted_Joint(&joint, s, level) != 0 ? 1 : 0;
    Raise(&position->load_introduction, joint.U_max);
    return error;
}

int Check_Welds(PositionRecord* position, const RailFasteningLoads& L, FILE* s, int level, int output) {
    const LoadIntroductionParameters& li = position->load_introduction;
    const RailRecord& rail = position->rail;
    const ProfileRecord& g = position->girder_profile;
    const double a = rail.weld_throat;
    if (a <= 0.1) return 0;
    double F, H;
    if (li.check_sls && L.F_sls > 0.1) {
        F = li.check_uls ? L.F_uls : L.F_sls;
        H = li.check_uls ? L.H_uls : L.H_sls;
    } else if (li.check_uls && L.F_uls > 0.1) {
        F = L.F_uls;
        H = L.H_uls;
    } else {
        return 0;
    }
    const double l_w = rail.weld_segment_length;
    const double k = (l_w > kTol && L.s_s > kTol) ? L.s_s / std::min(l_w, L.s_s) : 0.0;
    // The weld check prints one step more than the load introduction around it: at level 1 the
    // forces on the throat and the stresses, at level 2 their formulas with the weld length, so
    // that U_w can be retraced from F_z,Ed and H_Ed.
    const int weld_level = level;
    const int connection = rail.connection;
    if (s != nullptr) {
        End_OLI_Paragraph(s);
        OLI_reserveSpaceCM(s, 3.0f);
        const char* detail = "";
        if (level >= 2) {
            if (connection == 1) detail = " (durchlaufende Nähte)"_cp;
            if (connection == 2) detail = " (unterbrochene Nähte, gegenüberliegend)"_cp;
            if (connection == 3) detail = " (unterbrochene Nähte, versetzte Anordnung)"_cp;
        }
        Write_OLI_Section_Heading(s, kHeadingLevel, "Schienenschweißnähte an der Flanschaußenkante╬r%s"_cp, detail);
        if (level >= 1) Add_OLI_Space_Before(0.3);
    }
    WeldLineGroupRecord group;
    Init_Weld_Line_Group(&group);
    group.gamma_m2 = position->partial_factors.gamma_M2;
    // The rail foot over the stiff-bearing length, as a flat bar s_s x b_r standing on the flange.
    group.profile.source = 0;
    group.profile.type = PROFILE_FLAT_BAR;
    group.profile.h = L.s_s;
    group.profile.t_w = rail.foot_width;
    Copy_Material_Record(&rail.material, &group.profile.material);
    Check_Profile_Record(&group.profile, nullptr, 0, "");
    group.plate.thickness = g.t_fo;
    if (g.material.grade > 0) {
        group.plate.material.grade = g.material.grade;
    } else {
        Copy_Material_Record(&g.material, &group.plate.material);
    }
    Check_Plate_Record(&group.plate, nullptr, 0, 0x41, "");
    group.weld_type = WELD_FILLET;
    group.opening_angle = 90.0;
    group.throat[0] = a;
    group.check_mode = 1;
    group.directional_method = 1;
    // Each of the two welds carries F/2 and its share of H.  The group verifies one weld of a
    // two-sided pair and halves N for it, so the pair's total -F goes in.
    // A second wheel a_R < s_s away loads the same weld length: the uniform spreads over s_s of
    // both wheels overlap (EN 1993-6 5.7.1(2)) and the welds there carry both wheel loads.
    const double a_R = position->a_R;
    const bool pair = a_R > kTol && a_R < L.s_s - kTol;
    const double N_weld = -(pair ? 2.0 : 1.0) * F / 2.0;
    double V_weld = connection == 2 ? -k * H / 2.0 : connection == 3 ? -k * H : -H / 2.0;
    group.n_ed = 2.0 * N_weld;
    group.vy_ed = V_weld;
    const char* D = MultiplyDotText;
    if (s != nullptr && output) {
        if (pair) {
            Write_OLI_Line(s, "%szweites Rad im Abstand a╬\\R╬r = %.1lf mm < s╬\\s╬r = %.1lf mm: Lastausbreitungen überlagern sich,\n"_cp,
                           LinePrefixText, a_R, L.s_s);
            Write_OLI_Line(s, "%sdie Nähte tragen dort beide Radlasten (EN 1993-6 5.7.1)\n"_cp, LinePrefixText);
            Write_OLI_Line(s, "%sN╬\\Ed╬r = −2%sF╬\\z,Ed╬r/2 = %.1lf kN"_cp, LinePrefixText, MultiplyDotText, N_weld * 0.001);
        } else {
            Write_OLI_Line(s, "%sN╬\\Ed╬r = −F╬\\z,Ed╬r/2 = %.1lf kN"_cp, LinePrefixText, N_weld * 0.001);
        }
        if (std::fabs(V_weld) > kTol) {
            if (connection == 2)
                Write_OLI_Line(s, ",  V╬\\Ed╬r = −%.2lf%sH╬\\Ed╬r/2 = %.1lf kN"_cp, k, D, V_weld * 0.001);
            else if (connection == 3)
                Write_OLI_Line(s, ",  V╬\\Ed╬r = −%.2lf%sH╬\\Ed╬r = %.1lf kN"_cp, k, D, V_weld * 0.001);
            else
                Write_OLI_Line(s, ",  V╬\\Ed╬r = −H╬\\Ed╬r/2 = %.1lf kN"_cp, V_weld * 0.001);
        }
        Write_OLI_Line(s, "\n");
        // Level 2 prints the length and the forces per length in the weld check itself.
        if (level == 1) {
            Write_OLI_Line(s, "%sNahtlänge je Naht l╬\\w╬r = s╬\\s╬r = %.1lf mm,  a = %.1lf mm:  F╬\\N,Ed╬r = |N╬\\Ed╬r|/l╬\\w╬r = %.2lf kN/m"_cp,
                           LinePrefixText, L.s_s, a, std::fabs(N_weld) / L.s_s);
            if (std::fabs(V_weld) > kTol)
                Write_OLI_Line(s, ",  F╬\\Vs,Ed╬r = |V╬\\Ed╬r|/l╬\\w╬r = %.2lf kN/m"_cp, std::fabs(V_weld) / L.s_s);
            Write_OLI_Line(s, "\n");
        }
    }
    int error = Check_Weld_Line_Group(&group, a, g.t_fo, L.s_s, &g.material, s, weld_level) != 0 ? 1 : 0;
    Raise(&position->load_introduction, group.max_utilisation);
    if (std::fabs(H) > kTol) {
        V_weld = -V_weld;
        group.vy_ed = V_weld;
        if (s != nullptr && output) {
            if (connection == 2)
                Write_OLI_Line(s, "%sN╬\\Ed╬r = %.1lf kN (s.o.),  V╬\\Ed╬r = %.2lf%sH╬\\Ed╬r/2 = %.1lf kN\n"_cp,
                               LinePrefixText, N_weld * 0.001, k, D, V_weld * 0.001);
            else if (connection == 3)
                Write_OLI_Line(s, "%sN╬\\Ed╬r = %.1lf kN (s.o.),  V╬\\Ed╬r = %.2lf%sH╬\\Ed╬r = %.1lf kN\n"_cp,
                               LinePrefixText, N_weld * 0.001, k, D, V_weld * 0.001);
            else
                Write_OLI_Line(s, "%sN╬\\Ed╬r = %.1lf kN (s.o.),  V╬\\Ed╬r = H╬\\Ed╬r/2 = %.1lf kN\n"_cp,
                               LinePrefixText, N_weld * 0.001, V_weld * 0.001);
        }
        if (Check_Weld_Line_Group(&group, a, g.t_fo, L.s_s, &g.material, s, weld_level) != 0) error = 1;
        Raise(&position->load_introduction, group.max_utilisation);
    }
    return error;
}

}  // namespace

int Check_Rail_Fastening(PositionRecord* position, const RailFasteningLoads* loads, FILE* stream, int level,
                         int output) {
    if (position == nullptr || loads == nullptr) return 0;
    if (!position->crane_runway || position->rail.fastening != 1) return 0;
    if (position->rail.connection == 0) {
        if (position->wheel_load_position != 0) return 0;
        return Check_Bolts(position, *loads, stream, level);
    }
    return Check_Welds(position, *loads, stream, level, output);
}
