// Rail fastening: HV bolts as a bolted joint in shear and bearing, or the rail welds as a weld
// of a flat bar (the rail foot over s_s) on the top flange.  No state.
#include "crane_runway/rail_fastening.h"
#include "crane_runway/wheel_load_effects.h"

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
    // The weld check prints one step more than the load introduction around it: at level 1 the
    // forces on the throat and the stresses, at level 2 their formulas with the weld length, so
    // that U_w can be retraced from F_z,Ed and H_Ed.
    const int weld_level = level;
    const int connection = rail.connection;
    const bool intermittent = connection == 2 || connection == 3;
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
    const double l_w = rail.weld_segment_length;
    if (intermittent && l_w <= 0.1) {
        // No segment length: no length to put the forces on.
        if (s != nullptr)
            Write_OLI_Line(s, "%sunterbrochene Nähte ohne Abschnittslänge l╬\\w╬r: Nahtlänge unbekannt, Nachweis nicht möglich %s\n"_cp,
                           LinePrefixText, Get_Verdict_Failed_Marks());
        Raise(&position->load_introduction, -1.0);
        return 1;
    }
    // Every force on a weld acts on the same length: s_s of continuous welds; of intermittent ones
    // the one segment that may lie under the wheel, min(l_w, s_s).  Opposite segments share the
    // loads as continuous welds do; of staggered ones a single segment may stand there alone and
    // carry the whole wheel load and the whole lateral load.
    const double length = intermittent ? std::min(l_w, L.s_s) : L.s_s;
    WeldLineGroupRecord group;
    Init_Weld_Line_Group(&group);
    group.gamma_m2 = position->partial_factors.gamma_M2;
    // The rail foot over the weld length, as a flat bar standing on the flange.
    group.profile.source = 0;
    group.profile.type = PROFILE_FLAT_BAR;
    group.profile.h = length;
    group.profile.t_w = rail.foot_width;
    Copy_Material_Record(&rail.material, &group.profile.material);
    Check_Profile_Record(&group.profile, nullptr, 0, "");
    // Plate 1 is the top flange with the girder's material (its own strengths where the user gave
    // them), checked for its thickness.
    group.plate.thickness = g.t_fo;
    Copy_Material_Record(&g.material, &group.plate.material);
    Check_Plate_Record(&group.plate, nullptr, 0, 0x41, "");
    group.weld_type = WELD_FILLET;
    group.opening_angle = 90.0;
    group.throat[0] = a;
    group.check_mode = 1;
    group.directional_method = 1;
    // Each of the two welds carries its share of F (the rail on two supports under the eccentric
    // wheel) and half of H; a staggered segment alone carries both whole.  The group verifies one
    // weld of a two-sided pair and halves N for it, so twice the weld's force goes in.
    // A second wheel a_R < s_s away loads the same weld length: the uniform spreads over s_s of
    // both wheels overlap (EN 1993-6 5.7.1(2)) and the welds there carry both wheel loads.
    const double a_R = position->a_R;
    const bool pair = a_R > kTol && a_R < L.s_s - kTol;
    const bool alone = connection == 3;
    // The wheel on the rail head stands at least b_k/4 off its centre (a static check: no class).
    const double e_y = Get_Rail_Weld_Eccentricity(&rail, position->e_y, -1, nullptr), b_r = rail.foot_width;
    const double share = alone ? F : Rail_Weld_Share(F, e_y, b_r);
    const double N_weld = -(pair ? 2.0 : 1.0) * share;
    // The welds join the flange (plate 1) and the rail foot (plate 2), a flat bar of the rail's
    // height: its thickness and material enter the weld's limits and strength (the weaker part).
    const double t_rail = rail.height;
    double V_weld = alone ? -H : -H / 2.0;
    group.n_ed = 2.0 * N_weld;
    group.vy_ed = V_weld;
    if (s != nullptr && output) {
        if (alone)
            Write_OLI_Line(s, "%sversetzte Abschnitte: ein Abschnitt allein trägt F╬\\z,Ed╬r und H╬\\Ed╬r\n"_cp,
                           LinePrefixText);
        else {
            Get_Rail_Weld_Eccentricity(&rail, position->e_y, -1, s);
            Write_Rail_Weld_Share(s, F, e_y, b_r);
        }
        const char* F_w = alone ? "F╬\\z,Ed╬r"_cp : "F╬\\w╬r"_cp;
        if (pair) {
            Write_OLI_Line(s, "%szweites Rad im Abstand a╬\\R╬r = %.1lf mm < s╬\\s╬r = %.1lf mm: Lastausbreitungen überlagern sich,\n"_cp,
                           LinePrefixText, a_R, L.s_s);
            Write_OLI_Line(s, "%sdie Nähte tragen dort beide Radlasten (EN 1993-6 5.7.1)\n"_cp, LinePrefixText);
            Write_OLI_Line(s, "%sN╬\\Ed╬r = −2%s%s = %.1lf kN"_cp, LinePrefixText, MultiplyDotText, F_w, N_weld * 0.001);
        } else {
            Write_OLI_Line(s, "%sN╬\\Ed╬r = −%s = %.1lf kN"_cp, LinePrefixText, F_w, N_weld * 0.001);
        }
        if (std::fabs(V_weld) > kTol)
            Write_OLI_Line(s, alone ? ",  V╬\\Ed╬r = −H╬\\Ed╬r = %.1lf kN"_cp : ",  V╬\\Ed╬r = −H╬\\Ed╬r/2 = %.1lf kN"_cp,
                           V_weld * 0.001);
        Write_OLI_Line(s, "\n");
        // Level 2 prints the length and the forces per length in the weld check itself.
        if (level == 1) {
            if (intermittent)
                Write_OLI_Line(s, "%sNahtlänge je Naht l = min(l╬\\w╬r; s╬\\s╬r) = %.1lf mm (ein Abschnitt)"_cp,
                               LinePrefixText, length);
            else
                Write_OLI_Line(s, "%sNahtlänge je Naht l = s╬\\s╬r = %.1lf mm"_cp, LinePrefixText, length);
            Write_OLI_Line(s, ",  a = %.1lf mm:  F╬\\N,Ed╬r = |N╬\\Ed╬r|/l = %.2lf kN/m"_cp, a,
                           std::fabs(N_weld) / length);
            if (std::fabs(V_weld) > kTol)
                Write_OLI_Line(s, ",  F╬\\Vs,Ed╬r = |V╬\\Ed╬r|/l = %.2lf kN/m"_cp, std::fabs(V_weld) / length);
            Write_OLI_Line(s, "\n");
        }
    }
    int error = Check_Weld_Line_Group(&group, a, t_rail, length, &rail.material, s, weld_level) != 0 ? 1 : 0;
    Raise(&position->load_introduction, group.max_utilisation);
    if (std::fabs(H) > kTol) {
        V_weld = -V_weld;
        group.vy_ed = V_weld;
        if (s != nullptr && output)
            Write_OLI_Line(s, alone ? "%sN╬\\Ed╬r = %.1lf kN (s.o.),  V╬\\Ed╬r = H╬\\Ed╬r = %.1lf kN\n"_cp
                                    : "%sN╬\\Ed╬r = %.1lf kN (s.o.),  V╬\\Ed╬r = H╬\\Ed╬r/2 = %.1lf kN\n"_cp,
                           LinePrefixText, N_weld * 0.001, V_weld * 0.001);
        if (Check_Weld_Line_Group(&group, a, t_rail, length, &rail.material, s, weld_level) != 0) error = 1;
        Raise(&position->load_introduction, group.max_utilisation);
    }
    return error;
}

}  // namespace

double Rail_Weld_Share(double F, double e_y, double b_r) {
    if (b_r <= kTol) return F / 2.0;
    return std::min(F, F / 2.0 + F * std::fabs(e_y) / b_r);
}

void Write_Rail_Weld_Share(FILE* stream, double F, double e_y, double b_r) {
    if (stream == nullptr) return;
    const double share = Rail_Weld_Share(F, e_y, b_r);
    if (std::fabs(e_y) <= kTol || b_r <= kTol)
        Write_OLI_Line(stream, "%sje Schienenschweißnaht F╬\\w╬r = F/2 = %.1lf kN\n"_cp, LinePrefixText, share * 0.001);
    else
        Write_OLI_Line(stream, "%sje Schienenschweißnaht F╬\\w╬r = F/2 + F%s|e╬\\y╬r|/b╬\\r╬r = %.1lf/2 + %.1lf%s%.1lf/%.1lf = %.1lf kN\n"_cp,
                       LinePrefixText, MultiplyDotText, F * 0.001, F * 0.001, MultiplyDotText, std::fabs(e_y), b_r,
                       share * 0.001);
}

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
