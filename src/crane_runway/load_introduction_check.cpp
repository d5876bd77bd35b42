// Load-introduction check driver: the flip of a hanging load, the bottom-flange checks of an
// underslung crane, the collection of the rows' results, patch loading with its interaction and
// the governing utilisations.  State: the governing check of the last run, offered by the checks
// and reset when a run starts.
#include "crane_runway/load_introduction_check.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/base.h"
#include "crane_runway/load_case_loop.h"
#include "crane_runway/local_stress_check.h"
#include "crane_runway/top_flange_checks.h"
#include "plate_buckling/plate_buckling.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/printlist.h"

namespace {

constexpr double kTol = 0.001;

GoverningLocalCheck governing_check{};
std::vector<std::string> failed_prerequisites;  // in the order noted
std::vector<GoverningLocalCheck> failed_checks;   // beyond 1 + tolerance, once per name and table
bool slenderness_printed = false;                 // the web's slenderness line stands in the list


void Flip_Rows(LoadRow* rows, int count) {
    if (rows == nullptr) return;
    for (int i = 0; i < count; ++i) {
        rows[i].Vz = -rows[i].Vz;
        rows[i].My = -rows[i].My;
    }
}

// Bottom-flange checks of a wheel of an underslung crane (4a-4c).  Returns the error flag.
int Check_Bottom_Flange(PositionRecord* position, FILE* s, int level) {
    PositionRecord& P = *position;
    LoadIntroductionParameters& li = P.load_introduction;
    int error = 0;
    ProfileRecord prof;
    Copy_Profile_Record(&P.girder_profile, &prof);
    Check_Profile_Record(&prof, nullptr, 0, "");
    const double z_old = prof.z_s, y_old = prof.y_s;
    if (Calc_Load_Introduction_Section_Values(&P, &prof, P.print_settings.additional_information) != 0) error = 1;
    const double z_new = prof.z_s, y_new = prof.y_s;
    if (s != nullptr && level >= 1) Add_OLI_Space_Before(0.3);
    LocalStressRecord rec;
    Reset_Local_Stress_Record(&rec);
    rec.with_local_shear = P.crane_runway ? 1 : 0;
    Copy_Profile_Record(&prof, &rec.profile);
    rec.wheel_edge_distance = P.n_y;
    rec.load_part = 1;
    rec.l_eff = P.s_s;

    FILE* s1 = Local_Output_Stream(&P, s);
    const int level1 = Local_Output_Level(&P, level);
    const bool output = Local_Output_On(&P, level) != 0;
    const bool moved = std::fabs(z_old - z_new) > kTol || std::fabs(y_old - y_new) > kTol;
    auto moment_note = [&](int lvl) {
        if (s1 == nullptr || lvl < 2 || !P.print_settings.intermediate_results || !moved) return;
        Write_OLI_Line(s1, "%sBiegemomente bezogen auf den versteiften Querschnitt:\n", LinePrefixText);
        Write_OLI_Line(s1, "%sM╬\\y,Ed╬r' = M╬\\y,Ed╬r − N╬\\Ed╬r%súz╬\\s╬r (úz╬\\s╬r = %.1lf mm)"_cp, LinePrefixText,
                       MultiplyDotText, z_new - z_old);
        Write_OLI_Line(s1, ",  M╬\\z,Ed╬r' = M╬\\z,Ed╬r + N╬\\Ed╬r%súy╬\\s╬r (úy╬\\s╬r = %.1lf mm)\n"_cp, MultiplyDotText,
                       y_new - y_old);
    };
    auto run = [&](int use, const char* index) {
        LoadCaseLoop loop{};
        loop.position = position;
        loop.prof = &prof;
        loop.rec = &rec;
        loop.use = use;
        loop.z_old = z_old, loop.y_old = y_old, loop.z_new = z_new, loop.y_new = y_new;
        loop.stream = s;
        loop.level = level;
        Run_Load_Case_Loop(&loop);
        if (loop.error) error = 1;
        if (s1 != nullptr && P.print_settings.detail_level <= 2 && std::fabs(loop.U_gov) > kTol && output)
            Write_Max_Utilisation_Line(s1, index, loop.U_gov, loop.gov);
        if (s != nullptr && output) Add_OLI_Space_Before(0.3);
    };
    // The bottom flange's own strength (EN 1993-1-1 3.2.1): its thickness, not the girder's thickest plate.
    const double f_y = Get_Profile_Plate_Yield_Strength(&prof, prof.t_fu);
    if (li.check_uls) {
        rec.check_mode = 1;
        rec.F_z_Ed = P.F_z_Ed_uls;
        rec.sigma_Rd = Calc_Sigma_Rd(f_y, P.partial_factors.gamma_M0);
        if (s != nullptr) {
            End_OLI_Paragraph(s);
            OLI_reserveSpaceCM(s, 3.0f);
            Write_OLI_Section_Heading(s, LoadIntroductionHeadingLevel, "%s", "Unterflanschtragfähigkeit (GZT)"_cp);
            if (level >= 1) {
                Add_OLI_Space_Before(0.3);
                Write_OLI_Line(s, "%szulässige Spannung: ╠╬\\Rd╬r = f╬\\y╬r/└╬\\M0╬r = %.1lf N/mm²\n"_cp, LinePrefixText,
                               rec.sigma_Rd);
            }
        }
        if (rec.sigma_Rd < kTol) {
            li.U_local_max = -1.0;
            if (s != nullptr) Write_Red_Message(s, "zulässige Spannung nicht berechnenbar"_cp);
            return 1;
        }
        moment_note(level1);
        run(LOOP_BOTTOM_ULS, "GZT");
    }
    if (li.check_sls) Print_Serviceability_Part(s, [&](FILE* part) {
        // The serviceability part writes to part, its values labelled Ed,ser (EN 1993-6 7.3).
        FILE* const kept = s;
        s1 = s1 == nullptr ? nullptr : part;
        s = part;
        rec.check_mode = 2;
        rec.F_z_Ed = P.F_z_Ed;
        rec.sigma_Rd = Calc_Sigma_Rd(f_y, P.partial_factors.gamma_M_ser);
        rec.tau_Rd = Calc_Tau_Rd(f_y, P.partial_factors.gamma_M_ser);
        for (int k = 0; k < 3; ++k) {
            rec.sigma_ux_Ed_pt[k] = P.crane_load_effects[k];
            rec.sigma_uy_Ed_pt[k] = P.crane_load_effects[3 + k];
        }
        if (s != nullptr) {
            End_OLI_Paragraph(s);
            OLI_reserveSpaceCM(s, 3.0f);
            Write_OLI_Section_Heading(s, LoadIntroductionHeadingLevel, "%s", "Unterflanschbiegung (GZG)");
            if (level1 >= 1) {
                Add_OLI_Space_Before(0.3);
                Write_OLI_Line(s, "%szulässige Spannung: ╠╬\\Rd╬r = f╬\\y╬r/└╬\\M,ser╬r = %.1lf N/mm²,  Í╬\\Rd╬r = f╬\\y╬r/(√3%s└╬\\M,ser╬r) = %.1lf N/mm²\n"_cp,
                               LinePrefixText, rec.sigma_Rd, MultiplyDotText, rec.tau_Rd);
            }
        }
        moment_note(level1);
        run(LOOP_BOTTOM_SLS, "GZG");
        s = kept;
        s1 = Local_Output_Stream(&P, s);
    });
    return error;
}

// eta_1 of EN 1993-1-5 4.6 for the interaction with the transverse force (7.2(1)), the largest
// over the ULS combinations:
//   eta_1 = |N| / (f_y A / gM0) + |M_y| / (f_y W_y / gM0) + |M_z| / (f_y W_z / gM0)
// on the girder with its longitudinal stiffeners.  The local checks require a section without
// plate buckling, so the effective section is the gross one (e_N = 0) and W the smaller elastic
// modulus of each axis.  *row: the governing combination (0-based, -1 when none has forces).
struct Eta1 {
    double value = 0.0;
    int row = -1;
    bool with_M_z = false;
};

Eta1 Calc_Patch_Interaction_Eta1(PositionRecord* position) {
    PositionRecord& P = *position;
    Eta1 result;
    if (P.gzt_rows == nullptr || P.gzt_count < 1) return result;
    ProfileRecord prof;
    Copy_Profile_Record(&P.girder_profile, &prof);
    Check_Profile_Record(&prof, nullptr, 0, "");
    const double z_old = prof.z_s, y_old = prof.y_s;
    if (Calc_Load_Introduction_Section_Values(&P, &prof, 0) != 0) return result;
    const double f_y = prof.material.f_y, gamma = P.partial_factors.gamma_M0;
    const double z_max = std::max(prof.z_s, prof.h - prof.z_s);
    // The section's record holds y_s from its left edge (negative); the extreme fibre for M_z
    // lies at half the widest flange, or at the tip of a web stiffener standing out farther, plus
    // the shift of the centroid from the web axis that a one-sided stiffener brings.
    const double width = std::max(prof.b_fo + 2.0 * prof.b_ueo, prof.b_fu + 2.0 * prof.b_ueu);
    double reach = width / 2.0;
    if (P.longitudinal_stiffeners && P.stiffener_groups[GROUP_WEB].count > 0)
        reach = std::max(reach, prof.t_w / 2.0 + P.stiffener_groups[GROUP_WEB].profile.h);
    const double y_max = reach + std::fabs(prof.y_s + width / 2.0);
    if (f_y < kTol || gamma < kTol || prof.A < kTol || prof.I_y < kTol || z_max < kTol) return result;
    const double N_Rd = f_y * prof.A / gamma;
    const double M_y_Rd = f_y * prof.I_y / z_max / gamma;
    const double M_z_Rd = prof.I_z > kTol && y_max > kTol ? f_y * prof.I_z / y_max / gamma : 0.0;
    for (int i = 0; i < P.gzt_count; ++i) {
        const LoadRow& row = P.gzt_rows[i];
        double M_y = row.My, M_z = row.Mz;
        if (P.forces_on_unstiffened_section == 1) {
            // Moments about the centroid of the stiffened section.
            M_y += (z_old - prof.z_s) * row.N;
            M_z += (prof.y_s - y_old) * row.N;
        }
        double eta = std::fabs(row.N) / N_Rd + std::fabs(M_y) / M_y_Rd;
        if (std::fabs(M_z) > kTol) {
            if (M_z_Rd < kTol) continue;
            eta += std::fabs(M_z) / M_z_Rd;
            result.with_M_z = true;
        }
        // the first combination with any longitudinal stress counts however small it is (a
        // threshold dropped the interaction below 1e-6 and printed it above); a later one governs
        // where it is larger
        if (eta > 0.0 && (result.row < 0 || eta > result.value + kTol * kTol)) result.value = eta, result.row = i;
    }
    return result;
}

// Web panel under the transverse force (EN 1993-1-5 section 6) and the interaction with the
// longitudinal stresses (7.2).
void Check_Patch(PositionRecord* position, FILE* s, int level) {
    PositionRecord& P = *position;
    LoadIntroductionParameters& li = P.load_introduction;
    const ProfileRecord& g = P.girder_profile;
    const bool ribs = P.transverse_stiffeners && li.with_ribs;
    const bool ribs_not_full = ribs && !li.ribs_full_height;
    const bool full_ribs = ribs && li.ribs_full_height;
    // Two loads a_R apart (crane wheels, or single loads of the kind "Sonstiges"): the ribs stand
    // under the checked load only, the other one rests on the web alone.
    const double a_R = P.crane_runway || li.load_kind == LOAD_OTHER ? P.a_R : 0.0;
    const bool second_load = a_R > kTol;
    // Full-height ribs that carried the load (checked and not overloaded) take it as the strut
    // of EN 1993-1-5 9.4 with their web strip: the web does not take it as a patch load.  Ribs
    // not checked (no ultimate check), failed or overloaded leave the web its part, which gets
    // the web's check as without ribs.
    const bool ribs_carried = full_ribs && li.ribs_carry_uls && li.F_web_uls > -kTol;
    if (s != nullptr) {
        const bool sls_ran = li.check_sls && P.F_z_Ed > kTol;
        if (!li.check_uls && !(P.crane_runway && sls_ran)) Add_OLI_Space_Before(0.3);
        End_OLI_Paragraph(s);
        OLI_reserveSpaceCM(s, 3.0f);
        Write_OLI_Section_Heading(s, LoadIntroductionHeadingLevel, "%s", "Querlastbeulen (GZT)");
        if (level >= 1) Add_OLI_Space_Before(0.3);
        if (ribs_not_full && level >= 2)
            Write_OLI_Line(s, "%sQuersteifen zum Lastabtrag nicht wirksam (nicht zwischenliegend)\n", LinePrefixText);
    }
    if (ribs_carried && !second_load) {
        if (s != nullptr) {
            Write_OLI_Line(s, "%sLast über Rippen (Steifenquerschnitt mit Stegstreifen) abgetragen: kein Querlastbeulen des Stegs\n"_cp,
                           LinePrefixText);
            if (level != 4) Add_OLI_Space_Before(0.3);
        }
        return;
    }
    double F_Ed = P.F_z_Ed_uls;
    if (s != nullptr && full_ribs) {
        if (ribs_carried)
            Write_OLI_Line(s, "%sLast über Rippen abgetragen, die zweite Last ohne Rippen wirkt allein auf den Steg\n"_cp,
                           LinePrefixText);
        else if (!li.check_uls || li.F_web_uls < -kTol)
            Write_OLI_Line(s, "%sRippen nicht nachgewiesen (kein Nachweis GZT): der Steg trägt die volle Last\n"_cp,
                           LinePrefixText);
        else if (second_load)
            Write_OLI_Line(s, "%sRippen tragen die Last nicht vollständig, die zweite Last ohne Rippen wirkt voll auf den Steg\n"_cp,
                           LinePrefixText);
        else if (std::fabs(li.F_web_uls - F_Ed) > 0.1)
            Write_OLI_Line(s, "%sRippen tragen die Last nicht vollständig: Steganteil F╬\\z,Ed╬r = %.1lf kN\n"_cp,
                           LinePrefixText, li.F_web_uls * 0.001);
        else
            Write_OLI_Line(s, "%sRippen tragen die Last nicht: der Steg trägt die volle Last\n"_cp, LinePrefixText);
    }
    // The web's part: the ribbed load's rest, but never less than the second load, which has no
    // ribs (its pair with the ribbed load is then taken as 2 F, on the safe side).
    if (full_ribs && !ribs_carried && !second_load && li.F_web_uls > -kTol) F_Ed = li.F_web_uls;
    PlateRecord web;
    Reset_Plate_Record(&web);
    const double h_w = g.h - g.t_fo - g.t_fu;
    web.thickness = g.t_w;
    web.width = h_w;
    web.length = P.transverse_stiffeners ? P.transverse_spacing : 0.0;
    // f_yw of the web's own thickness range (EN 1993-1-1 Table 3.1), as in the plate-buckling check.
    Copy_Profile_Plate_Material(&g, g.t_w, &web.material);
    if (web.length < kTol) {
        // Without transverse stiffeners no length bounds the web panel: a -> infinity, so that
        // k_F takes its limit (EN 1993-1-5 Figure 6.1: type (a) 6 + 2 (h_w/a)² -> 6, type (b)
        // 3.5 + 2 (h_w/a)² -> 3.5) and l_y is not cut at a.  Type (c) does not use a at all.
        web.length = std::numeric_limits<double>::infinity();
        if (s != nullptr && level >= 1 && li.check_location != 2)
            Write_OLI_Line(s, "%sSteg ohne Quersteifen: Beulfeldlänge a unbegrenzt, h╬\\w╬r/a = 0\n"_cp, LinePrefixText);
    }
    PatchLoadRecord patch;
    Clear_Patch_Load_Record(&patch);
    patch.load_type = static_cast<unsigned>(std::max(0, li.check_location));
    patch.web = &web;
    patch.b_f = g.b_fo;
    patch.t_f = g.t_fo;
    patch.f_yf = Get_Profile_Plate_Yield_Strength(&g, g.t_fo);  // m_1 of EN 1993-1-5 6.5(3)
    patch.s_s = P.s_s;
    patch.c = li.end_distance;
    // Two wheels of a crane, or two single loads of the kind "Sonstiges" a_R apart (the page asks
    // for their distance on either flange; a_R = 0 is one load): Check_Web_Patch_Loading checks
    // their total where they act together, on either flange alike (EN 1993-1-5 6.3(2)).  A
    // crossing girder, a welded-on plate and a support are one load each.
    patch.s_s_double = ribs_carried ? 0.0 : a_R;  // ribs carrying one load: the other acts alone
    patch.F_Ed = F_Ed;
    patch.gamma_M1 = P.partial_factors.gamma_M1;
    patch.group = nullptr;
    const StiffenerGroup& group = P.stiffener_groups[0];
    BucklingStiffenerGroup stiffeners;
    Reset_Buckling_Stiffener_Group(&stiffeners);
    if (P.longitudinal_stiffeners && group.count > 0) {
        const int n = std::min(group.count, static_cast<int>(BUCKLING_GROUP_MAX_STIFFENERS));
        stiffeners.count = n;
        Copy_Profile_Record(&group.profile, &stiffeners.stiffener);
        stiffeners.side = group.side;
        stiffeners.distance[0] = group.first_distance - g.t_fo;
        for (int i = 1; i < n; ++i) stiffeners.distance[i] = group.spacing;
        // k_F of a web with a longitudinal stiffener (EN 1993-1-5 6.4(2)): b_1 is the clear
        // distance of the stiffener from the loaded (upper) flange's inner face.
        patch.stiffener_distance_b1 = Calc_Loaded_Subpanel_Depth(&stiffeners, h_w, g.t_w, 0, &patch.stiffener_next_width);
        patch.group = &stiffeners;
    }
    // The web free of plate and shear buckling, a precondition printed with the patch check.
    Check_Load_Introduction_Web_Slenderness(&g, level >= 1 ? s : nullptr, level);
    const double eta2 = Check_Web_Patch_Loading(&patch, s, level);
    li.U_patch = eta2;
    Offer_Governing_Local_Check("Querlastbeulen (GZT)", eta2, 0, 1);
    Raise_Negative_Wins(&li.U_local_max, eta2);
    const Eta1 governing = Calc_Patch_Interaction_Eta1(position);
    const double eta1 = governing.value;
    // EN 1993-1-5 7.2(1) wherever a longitudinal stress acts with the transverse load, however
    // small: a tiny η1 cannot govern, but an interaction left out reads as "not checked" (and a
    // threshold made a rolled girder print nothing where the welded one of its plates did).
    if (eta2 > 0.0 && eta1 > 0.0) {
        const double sum = eta2 + 0.8 * eta1;
        li.U_interaction = sum / 1.4;
        Offer_Governing_Local_Check("Interaktion Querlast/Biegung", li.U_interaction, governing.row + 1, 1);
        Raise_Negative_Wins(&li.U_local_max, li.U_interaction);
        if (s != nullptr) {
            if (level <= 0) {
                Write_OLI_Line(s, "%sInteraktion╬r (ohne Platten-/Schubbeulen):\n%s"_cp, LinePrefixText, LinePrefixText);
            } else {
                if (level == 1) Add_OLI_Space_Before(0.3);
                if (level == 1)
                    Write_OLI_Line(s, "%sInteraktion╬r (ohne Platten-/Schubbeulen):\n"_cp, LinePrefixText);
                else
                    Write_OLI_Line(s, "%s╬_Interaktion╬r (ohne Platten-/Schubbeulen)\n"_cp, LinePrefixText);
                Write_OLI_Line(s, "%sQuerbelastung mit Normalkraft und Biegung  ", LinePrefixText);
            }
            Write_OLI_Line(s, "(┴╬\\2╬r + 0.8%s┴╬\\1╬r) / 1.4 = %.3lf  %s  1%s\n"_cp, MultiplyDotText, li.U_interaction,
                           Get_Check_Line_Sign(li.U_interaction), Get_Check_Line_Tail(li.U_interaction));
            if (level >= 1) {
                Write_OLI_Line(s, "%s  mit  ┴╬\\2╬r = F╬\\z,Ed╬r/F╬\\z,Rd╬r = %.3lf,  ┴╬\\1╬r = N╬\\Ed╬r/N╬\\Rd╬r + M╬\\y,Ed╬r/M╬\\y,Rd╬r"_cp,
                               LinePrefixText, eta2);
                if (governing.with_M_z) Write_OLI_Line(s, " + M╬\\z,Ed╬r/M╬\\z,Rd╬r"_cp);
                Write_OLI_Line(s, " = %.3lf (╬uLk %d╬r)\n"_cp, eta1, governing.row + 1);
            }
        }
    }
    if (s != nullptr && level != 4) Add_OLI_Space_Before(0.3);
}

// Collects the rows' local utilisations of one table into their governing values and *U_max.
void Collect(PositionRecord* position, int uls, double* U_max) {
    PositionRecord& P = *position;
    CheckResultRow* rows = uls ? P.gzt_results : P.force_results;
    const int count = uls ? P.gzt_count : P.force_count;
    if (rows == nullptr) return;
    for (int i = 0; i < count; ++i) {
        const double U = *Local_Result_Field(position, uls, i);
        Raise_Negative_Wins(&rows[i].u_total, U);
        Raise_Negative_Wins(U_max, U);
    }
}

}  // namespace

void Clear_Load_Introduction_Max_Utilisation(PositionRecord* position) {
    if (position != nullptr) Clear_Load_Introduction_Max_Utilisation(&position->load_introduction);
}

int Load_Introduction_Patch_Check_Applies(const PositionRecord* position) {
    if (position == nullptr) return 0;
    return position->load_introduction.check_patch_loading &&
           !(position->crane_runway && position->wheel_load_position == 1);
}

int Flip_Girder_For_Bottom_Load(PositionRecord* position) {
    if (position == nullptr) return 0;
    PositionRecord& P = *position;
    ProfileRecord& g = P.girder_profile;
    std::swap(g.b_fo, g.b_fu);
    std::swap(g.t_fo, g.t_fu);
    std::swap(g.a_o, g.a_u);
    std::swap(g.r_o, g.r_u);
    std::swap(g.butt_o, g.butt_u);
    Check_Profile_Record(&g, nullptr, 0, "");
    // The web stiffeners keep their place in the girder: the last one becomes the first, measured
    // from the other edge.
    StiffenerGroup& web = P.stiffener_groups[0];
    if (web.count > 0) web.first_distance = g.h - (web.first_distance + (web.count - 1) * web.spacing);
    Flip_Rows(P.force_rows, P.force_count);
    Flip_Rows(P.gzt_rows, P.gzt_count);
    P.wheel_load_position = P.wheel_load_position == 0 ? 1 : 0;
    return P.wheel_load_position;
}

void Offer_Governing_Local_Check(const char* name, double U, int row, int uls) {
    if (name != nullptr && (Is_Unbounded_Utilisation(U) ||
                            Get_Utilisation_Verdict(U, Get_Check_Line_Tolerance()) == UTILISATION_EXCEEDED)) {
        GoverningLocalCheck* kept = nullptr;
        for (GoverningLocalCheck& f : failed_checks)
            if (f.uls == uls && std::strcmp(f.name, name) == 0) kept = &f;
        if (kept == nullptr) {
            failed_checks.emplace_back();
            kept = &failed_checks.back();
            std::snprintf(kept->name, sizeof kept->name, "%s", name);
            kept->uls = uls;
            kept->U = -1.0;
        }
        if (U > kept->U) kept->U = U, kept->row = row;
    }
    GoverningLocalCheck& g = governing_check;
    Raise_Negative_Wins(&g.U_limit_state[uls ? 1 : 0], U);
    if (name == nullptr || g.U < -kTol) return;
    if (U > -kTol && (U <= g.U || U <= kTol)) return;
    std::snprintf(g.name, sizeof g.name, "%s", name);
    g.U = U;
    g.row = row;
    g.uls = uls;
}

const GoverningLocalCheck* Get_Governing_Local_Check(void) { return &governing_check; }

void Reset_Governing_Local_Check(void) {
    governing_check = GoverningLocalCheck{};
    slenderness_printed = false;
    failed_prerequisites.clear();
    failed_checks.clear();
}

int Get_Failed_Local_Check_Count(void) { return static_cast<int>(failed_checks.size()); }

const GoverningLocalCheck* Get_Failed_Local_Check_At(int i) {
    return i >= 0 && i < Get_Failed_Local_Check_Count() ? &failed_checks[i] : nullptr;
}

void Note_Load_Introduction_Prerequisite(const char* format, ...) {
    if (format == nullptr) return;
    char text[300];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    for (const std::string& kept : failed_prerequisites)
        if (kept == text) return;
    failed_prerequisites.emplace_back(text);
}

int Check_Load_Introduction_Web_Slenderness(const ProfileRecord* g, FILE* s, int level) {
    if (g == nullptr) return 0;
    const double h_w = g->h - g->t_fo - g->t_fu, f_yw = Get_Profile_Plate_Yield_Strength(g, g->t_w);
    FILE* const line = slenderness_printed ? nullptr : s;
    if (line != nullptr) slenderness_printed = true;
    if (Check_Shear_Buckling_Slenderness(h_w, g->t_w, f_yw, g->material.E, &g->material, line, 1) != 1) return 0;
    double ratio = 0.0, limit = 0.0;
    Calc_Shear_Buckling_Slenderness(h_w, g->t_w, f_yw, g->material.E, &g->material, &ratio, &limit);
    Note_Load_Introduction_Prerequisite("h╬\\p╬r/t╬\\p╬r = %.2lf > 72%s¥/┴ = %.2lf (Schubbeulen)"_cp, ratio, MultiplyDotText,
                                        limit);
    if (line != nullptr && level >= 1)
        Write_OLI_Line(line, "%sQuerschnitt beulgefährdet %s\n"_cp, LinePrefixText, Get_Verdict_Failed_Marks());
    return 1;
}

const char* Get_Load_Introduction_Prerequisite(void) { return Get_Load_Introduction_Prerequisite_At(0); }

int Get_Load_Introduction_Prerequisite_Count(void) { return static_cast<int>(failed_prerequisites.size()); }

const char* Get_Load_Introduction_Prerequisite_At(int i) {
    if (i < 0 || i >= Get_Load_Introduction_Prerequisite_Count()) return "";
    return failed_prerequisites[i].c_str();
}

const char* Local_Stress_Check_Name(const LocalStressRecord* r) {
    if (r == nullptr) return "";
    // The bottom flange's resistance to the wheel (EN 1993-6 6.7) is one check of its own.
    if (r->load_part == 1 && r->check_mode == 1) return "Unterflanschtragfähigkeit"_cp;
    const struct {
        double U;
        const char* name;
    } parts[] = {
        {r->U_local, "lokale Normalspannung"},  {r->U_local_tau, "lokale Schubspannung"},
        {r->U_sigma_x, "Normalspannung ╠╬\\x,Ed╬r"_cp}, {r->U_tau, "Schubspannung"},
        {r->U_v, "Vergleichsspannung"},         {r->U_pt[0], "Unterflanschbiegung Pkt. 0"},
        {r->U_pt[1], "Unterflanschbiegung Pkt. 1"}, {r->U_pt[2], "Unterflanschbiegung Pkt. 2"},
    };
    const char* name = "lokale Spannungen";
    double best = 0.0;
    for (const auto& p : parts)
        if (p.U > best) best = p.U, name = p.name;
    return name;
}

int Check_Load_Introduction(PositionRecord* position, FILE* stream, int level) {
    Reset_Governing_Local_Check();
    if (position == nullptr) return 1;
    PositionRecord& P = *position;
    LoadIntroductionParameters& li = P.load_introduction;
    li.U_sls_max = li.U_uls_max = li.U_local_max = 0.0;
    li.U_patch = li.U_interaction = 0.0;  // a patch check that does not run leaves none
    li.F_web_uls = -1.0;                   // the ribs not checked (yet)
    li.ribs_carry_uls = 0;
    // A row that this run does not check must not keep the value of an earlier run.
    for (int uls = 0; uls <= 1; ++uls)
        for (int i = 0; i < (uls ? P.gzt_count : P.force_count); ++i)
            if (double* field = Local_Result_Field(position, uls, i)) *field = 0.0;
    const double first_distance = P.stiffener_groups[0].first_distance;
    int flipped = 0;
    if (P.wheel_load_position == 1 && !P.crane_runway) {
        Flip_Girder_For_Bottom_Load(position);
        flipped = 1;
    }
    int result = 0;
    const bool loaded = (li.check_sls && P.F_z_Ed > kTol) || (li.check_uls && P.F_z_Ed_uls > kTol);
    if (!loaded) {
        if (stream != nullptr && level >= 1) Write_Calculation_Skipped(stream, "keine Belastung");
    } else {
        if (P.wheel_load_position == 0) {
            result = Check_Crane_Runway_Local_Effects(position, stream, level, flipped);
        } else {
            li.U_local_max = 0.0;
            result = Check_Bottom_Flange(position, stream, level);
        }
        Collect(position, 0, &li.U_sls_max);
        Raise_Negative_Wins(&li.U_local_max, li.U_sls_max);
        Collect(position, 1, &li.U_uls_max);
        Raise_Negative_Wins(&li.U_local_max, li.U_uls_max);
    }
    // Patch loading: Check_Patch says where the ribs carry the load and the web takes none of it.
    if (li.check_patch_loading && P.wheel_load_position == 0 && P.F_z_Ed_uls > kTol)
        Check_Patch(position, stream, level);
    // "Platten-/Schubbeulen ist ausgeschlossen" stands among the preconditions wherever patch
    // loading is switched on: a web beyond the limit fails it also where no patch check ran.
    if (li.check_patch_loading) Check_Load_Introduction_Web_Slenderness(&P.girder_profile, nullptr, 0);
    Raise_Negative_Wins(&P.max_utilisation, li.U_local_max);
    if (flipped) {
        Flip_Girder_For_Bottom_Load(position);
        P.stiffener_groups[0].first_distance = first_distance;  // exactly as given
    }
    return result;
}
