// Local checks under a load on the top flange: web pressure (ULS), elastic behaviour of crane
// runways or flange bending of other girders (SLS), ribs, load-case loops and the rail fastening.
// No state.
#include "crane_runway/top_flange_checks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/base.h"
#include "crane_runway/load_case_loop.h"
#include "crane_runway/load_introduction_check.h"
#include "crane_runway/local_stress_check.h"
#include "crane_runway/rail_fastening.h"
#include "crane_runway/rib_load_transfer.h"
#include "crane_runway/wheel_load_effects.h"
#include "drawings/drawings.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "printlist/printlist.h"
#include "welds/welds.h"

int LoadIntroductionHeadingLevel = 2;

namespace {

constexpr double kTol = 0.001;


// Everything one call works with.
struct TopCheck {
    PositionRecord* P;
    FILE* s;
    int level;
    int flipped;
    ProfileRecord prof;
    LocalStressRecord rec;
    double z_old, y_old, z_new, y_new;
    double r;  // root radius at the top junction (rolled), else 0
    double s_w;    // load length at the web root: l_eff + 2 r
    double l_eff;  // load length at the top edge of the web (EN 1993-6 5.7.1)
    double s_w_span, l_eff_span;  // both lengths of a load in the span (no girder end beside it)
    double U_alone;  // the local check under the load alone of the part being checked
    double F_web_uls;  // the web's part of the ULS load (after ribs), -1 before the ULS web check
    int error;
};

void Heading(FILE* s, const char* title) {
    End_OLI_Paragraph(s);
    OLI_reserveSpaceCM(s, 3.0f);
    Write_OLI_Section_Heading(s, LoadIntroductionHeadingLevel, "%s", title);
}

// Sub-heading "title" underlined from level 2, with a colon below.
void Sub_Heading(FILE* s, int level, const char* title) {
    if (level >= 2)
        Write_OLI_Line(s, "%s╬_%s\n"_cp, LinePrefixText, title);
    else
        Write_OLI_Line(s, "%s%s:\n", LinePrefixText, title);
}

// Allowed stresses f_y/gamma and f_y/(sqrt 3 gamma) into rec, f_y of the plate of thickness t
// whose stresses are checked (the web's or the top flange's own, EN 1993-1-1 3.2.1); false
// (U_local_max -1, red line) when either cannot be determined.
bool Allowed_Stresses(TopCheck& c, double gamma, bool ser, double t) {
    const double f_y = Get_Profile_Plate_Yield_Strength(&c.prof, t);
    c.rec.sigma_Rd = Calc_Sigma_Rd(f_y, gamma);
    c.rec.tau_Rd = Calc_Tau_Rd(f_y, gamma);
    if (c.s != nullptr && c.level >= 1) {
        if (c.level == 1)
            Write_OLI_Line(c.s, "%szulässige Spannungen: "_cp, LinePrefixText);
        else
            Write_OLI_Line(c.s, "%s╬_zulässige Spannungen\n%s"_cp, LinePrefixText, LinePrefixText);
        if (ser)
            Write_OLI_Line(c.s, "╠╬\\Rd╬r = f╬\\y╬r/└╬\\M,ser╬r = %.1lf N/mm²,  Í╬\\Rd╬r = f╬\\y╬r/(√3%s└╬\\M,ser╬r) = %.1lf N/mm²\n"_cp,
                           c.rec.sigma_Rd, MultiplyDotText, c.rec.tau_Rd);
        else
            Write_OLI_Line(c.s, "╠╬\\Rd╬r = f╬\\y╬r/└╬\\M0╬r = %.1lf N/mm²,  Í╬\\Rd╬r = f╬\\y╬r/(√3%s└╬\\M0╬r) = %.1lf N/mm²\n"_cp,
                           c.rec.sigma_Rd, MultiplyDotText, c.rec.tau_Rd);
    }
    if (c.rec.sigma_Rd < kTol || c.rec.tau_Rd < kTol) {
        c.P->load_introduction.U_local_max = -1.0;
        if (c.s != nullptr) {
            Write_Red_Message(c.s, "zulässige Spannung nicht ermittelbar"_cp);
            if (c.level >= 1) Add_OLI_Space_Before(0.3);
        }
        return false;
    }
    return true;
}

// Ribs under the load F: returns the force left to the web; *U_R the rib utilisation that
// enters the final maximum; *carried true where the ribs carried F (checked, not overloaded).
// store: U_ribs of the parameters is written (ULS).
double Ribs(TopCheck& c, double F, bool store, double* U_R, bool* carried) {
    PositionRecord& P = *c.P;
    LoadIntroductionParameters& li = P.load_introduction;
    *U_R = 0.0;
    *carried = false;
    PlateRecord rib;
    Reset_Plate_Record(&rib);
    // The rib is a plate of the girder's steel with the strength of its own thickness.
    Copy_Material_for_Plate(&c.prof.material, &rib.material, P.transverse_profile.t_w);
    rib.thickness = P.transverse_profile.t_w;
    rib.width = P.transverse_profile.h;
    // A rib that reaches into the far flange's fillet (or beyond the web) stands over the full
    // height: its length goes in as not given, the clear web height (the validation's
    // ribs_full_height, and the list names both lengths).
    const double l_given = P.transverse_profile.b_fo;
    rib.length = std::fabs(Rib_Length_As_Checked(&P.girder_profile, l_given) - l_given) > 0.001 ? 0.0 : l_given;
    FILE* s = c.s;
    if (s != nullptr) {
        if (c.level < 2)
            Write_OLI_Line(s, "%sLastübertragung durch Quersteifen (Rippen):\n"_cp, LinePrefixText);
        else
            Write_OLI_Line(s, "%s╬_Lastübertragung durch Quersteifen (Rippen)\n"_cp, LinePrefixText);
    }
    // What limits the web strip of the rib pair's strut section (EN 1993-1-5 9.1(2)) and holds its
    // ends (9.4(2)).  The ribs are the transverse stiffeners: their neighbours stand at the
    // spacing a on both sides, a - t_R clear.  The pair stands in the middle of the load; at the
    // girder end the web beyond it reaches only c + s_s/2 - t_R/2 towards the end.  A rib welded
    // to the flanges (a_st,qf given) is welded to each flange it touches.
    RibSurroundings around{};
    const bool spacing_given = P.transverse_spacing > 0.1;
    const double clear_to_neighbour = std::max(0.0, P.transverse_spacing - rib.thickness);
    for (RibWebSide& side : around.side) {
        side.kind = spacing_given ? RIB_WEB_TO_STIFFENER : RIB_WEB_RUNS_ON;
        side.clear = spacing_given ? clear_to_neighbour : 0.0;
    }
    around.welded_to_flanges = P.transverse_weld_flange > 0.1 ? 1 : 0;
    if (li.check_location == 2) {
        const double web_to_end = std::max(0.0, std::max(li.end_distance, 0.0) + 0.5 * P.s_s - 0.5 * rib.thickness);
        around.side[0].kind = RIB_WEB_TO_GIRDER_END;
        around.side[0].clear = web_to_end;
        if (s != nullptr && c.level >= 2)
            Write_OLI_Line(s, "%sRippen in Lastmitte:  Steg zum Trägerende c+s╬\\s╬r/2−t╬\\R╬r/2 = %.1lf mm\n"_cp,
                           LinePrefixText, web_to_end);
    }
    if (s != nullptr && c.level >= 2) {
        if (spacing_given)
            Write_OLI_Line(s, "%sNachbarsteifen im Abstand a = %.1lf mm:  lichter Abstand a−t╬\\R╬r = %.1lf mm\n"_cp,
                           LinePrefixText, P.transverse_spacing, clear_to_neighbour);
        else
            Write_OLI_Line(s, "%sAbstand der Quersteifen nicht angegeben: Stegstreifen ohne Nachbarsteifen angenommen\n"_cp,
                           LinePrefixText);
    }
    double U = 0.0, F_rest = 0.0;
    const int throats_before = Get_Broken_Throat_Count();
    // The cut-out the input protocol prints: a rib not given one clears the larger of the two
    // fillets (the rib check's own default would take the lower flange's, which is not the
    // loaded one).
    const double given = P.transverse_cutout;
    const double cutout =
        given > 0.01 || given < -0.001 ? Cleared_Stiffener_Cutout(&c.prof, given) : Default_Rib_Cutout(&c.prof);
    // The rib check takes the record's lower flange as the loaded one (its width and fillet for
    // the web's strip, its thickness for the flange welds): the girder goes in turned over.
    ProfileRecord loaded;
    Copy_Profile_Record(&c.prof, &loaded);
    std::swap(loaded.b_fo, loaded.b_fu);
    std::swap(loaded.t_fo, loaded.t_fu);
    std::swap(loaded.a_o, loaded.a_u);
    std::swap(loaded.r_o, loaded.r_u);
    std::swap(loaded.butt_o, loaded.butt_u);
    const int failed = Check_Rib_Load_Transfer(&loaded, RIB_LOAD_COMPRESSION, 1, 1, F, 2, &rib, cutout,
                                               P.transverse_weld_flange, P.transverse_weld_web, 0.0, &around,
                                               P.partial_factors.gamma_M0, P.partial_factors.gamma_M1,
                                               P.partial_factors.gamma_M2, &U, &F_rest, s, c.level);
    if (store) li.U_ribs = failed ? -1.0 : U;
    // A rib weld below its minimum throat (EN 1993-1-8 4.5.2(2)) is a condition of the rib check
    // not met, whatever the utilisation: the rib total and the end result say so.
    const bool throat_broken = Get_Broken_Throat_Count() != throats_before;
    if (throat_broken)
        Note_Load_Introduction_Prerequisite("Bedingung nach EC 3-1-8: %s", Get_Broken_Throat_Condition());
    double F_web = F;
    if (failed || U < -kTol) {
        if (s != nullptr && c.level >= 1)
            Write_OLI_Line(s, "%sFehler beim Nachweis der Rippen: keine Lastübertragung durch Quersteifen\n"_cp,
                           LinePrefixText);
    } else if (std::fabs(U) <= kTol) {
        // nothing carried
    } else if (U < 1.001) {
        F_web = F_rest;
        *U_R = std::min(U, 1.0);
        *carried = true;
        if (s != nullptr && c.level >= 1 && throat_broken)
            Write_OLI_Line(s, "%s╬_Gesamt╬r: Ausnutzung der Rippen  U╬\\R╬r = %.3lf,  Bedingung nach EC 3-1-8 nicht erfüllt: %s  %s\n"_cp,
                           LinePrefixText, *U_R, Get_Broken_Throat_Condition(), Get_Verdict_Not_Ok());
        else if (s != nullptr && c.level >= 1)
            Write_OLI_Line(s, "%s╬_Gesamt╬r: Ausnutzung der Rippen  U╬\\R╬r = %.3lf  %s  1%s\n"_cp, LinePrefixText,
                           *U_R, Get_Check_Line_Sign(*U_R), Get_Check_Line_Tail(*U_R));
    } else {
        // Overloaded ribs carry F/U_ribs, their resistance; the web keeps the rest and is checked
        // for it, so U_R > 1 here is no failure.  The ribs then work at U_R = 1, which enters the
        // maximum as it does below 1: a larger load never shows a smaller utilisation.
        const double F_ribs = F / U;
        F_web = F * (1.0 - 1.0 / U) + F_rest;
        *U_R = 1.0;
        if (s != nullptr && c.level >= 1) {
            Write_OLI_Line(s, "%s╬_Gesamt╬r: Ausnutzung der Rippen bei voller Lastübertragung  U╬\\R╬r = %.3lf  >  1\n"_cp,
                           LinePrefixText, U);
            Write_OLI_Line(s, "%sU╬\\R╬r > 1: Rippen übertragen nur einen Teil der Belastung (F╬\\R╬r = %.1lf kN  ê  U╬\\R╬r = 1  %s),\n"_cp,
                           LinePrefixText, F_ribs * 0.001, Get_Verdict_Ok());
            Write_OLI_Line(s, "%sfür den Steg bleibt F╬\\z,Ed╬r = "_cp, LinePrefixText);
            if (std::fabs(F_rest) > 1.0) Write_OLI_Line(s, "%.1lf+%.1lf = ", F_rest * 0.001, F * (1.0 - 1.0 / U) * 0.001);
            Write_OLI_Line(s, "%.1lf kN.\n", F_web * 0.001);
        }
    }
    if (*U_R > 0.0) {
        Raise_Negative_Wins(&li.U_local_max, *U_R);
        Offer_Governing_Local_Check("Rippen U╬\\R╬r"_cp, *U_R, 0, store ? 1 : 0);
    }
    if (s != nullptr && c.level >= 1) Add_OLI_Space_Before(0.3);
    return F_web;
}

// The check under the load alone (rec with F_z_Ed and check_mode 1).
void Load_Alone(TopCheck& c, double F_total, double F_web, bool uls) {
    FILE* s = c.s;
    if (s != nullptr) {
        Write_OLI_Line(s, "%s%s%s%s", LinePrefixText, c.level >= 2 ? "╬_"_cp : "", c.P->crane_runway ? "Rad" : "Einzel",
                       uls ? "lastpressung am Steganschnitt" : "lastpressung an der Stegoberkante");
        Write_OLI_Line(s, c.level < 2 ? ":\n" : "\n");
        if (uls && c.level >= 1 && std::fabs(F_total - F_web) > 0.1)
            Write_OLI_Line(s, "%sreduzierte Querbelastung F╬\\z,Ed╬r = %.1lf kN\n"_cp, LinePrefixText, F_web * 0.001);
    }
    c.rec.sigma_x_Ed = c.rec.tau_xz_Ed = 0.0;
    if (Check_Local_Stresses(&c.rec, s, c.level) != 0) c.error = 1;
    c.U_alone = c.rec.U_max;
    Raise_Negative_Wins(&c.P->load_introduction.U_local_max, c.rec.U_max);
    Offer_Governing_Local_Check(Local_Stress_Check_Name(&c.rec), c.rec.U_max, 0, uls ? 1 : 0);
    if (s != nullptr && c.level >= 1) Add_OLI_Space_Before(0.3);
}

bool Centroid_Moved(const TopCheck& c) {
    return std::fabs(c.z_old - c.z_new) > kTol || std::fabs(c.y_old - c.y_new) > kTol;
}

// Header of the combinations and the explanation of the corrected moments.
// other_load_on_web: a second load's spread overlaps this one's, so that the web keeps a local
// stress even where the ribs carry this load.
void Combinations_Header(TopCheck& c, const char* title, const char* load_line_prefix, double F_web, bool load_line,
                         bool other_load_on_web) {
    FILE* s = c.s;
    if (s == nullptr) return;
    Sub_Heading(s, c.level, title);
    if (c.level >= 1 && load_line) {
        if (F_web >= kTol || other_load_on_web)
            Write_OLI_Line(s, "%s%sQuerbelastung F╬\\z,Ed╬r = %.1lf kN\n"_cp, LinePrefixText, load_line_prefix, F_web * 0.001);
        else
            Write_OLI_Line(s, "%slokale Querspannungen ╠╬\\oz,Ed╬r = 0 N/mm²\n"_cp, LinePrefixText);
    }
    if (c.level >= 2 && c.P->print_settings.intermediate_results && c.P->forces_on_unstiffened_section == 1 &&
        Centroid_Moved(c)) {
        Write_OLI_Line(s, "%sBiegemomente bezogen auf den versteiften Querschnitt:\n", LinePrefixText);
        Write_OLI_Line(s, "%sM╬\\y,Ed╬r' = M╬\\y,Ed╬r − N╬\\Ed╬r%súz╬\\s╬r (úz╬\\s╬r = %.1lf mm)"_cp, LinePrefixText,
                       MultiplyDotText, c.z_new - c.z_old);
        Write_OLI_Line(s, ",  M╬\\z,Ed╬r' = M╬\\z,Ed╬r + N╬\\Ed╬r%súy╬\\s╬r (úy╬\\s╬r = %.1lf mm)\n"_cp, MultiplyDotText,
                       c.y_new - c.y_old);
    }
}

// The loop over the combinations; returns U_gov, *gov its row (1-based, 0 none).
double Run_Loop(TopCheck& c, int use, bool class_check, double U_R, int* gov) {
    LoadCaseLoop loop{};
    loop.position = c.P;
    loop.prof = &c.prof;
    loop.rec = &c.rec;
    loop.use = use;
    loop.class_check = class_check ? 1 : 0;
    loop.flipped = c.flipped;
    loop.z_old = c.z_old, loop.y_old = c.y_old, loop.z_new = c.z_new, loop.y_new = c.y_new;
    loop.U_R = U_R;
    loop.stream = c.s;
    loop.level = c.level;
    Run_Load_Case_Loop(&loop);
    if (loop.error) c.error = 1;
    *gov = loop.gov;
    return loop.U_gov;
}

// The part's maximum: the ribs, the load alone and the combinations (row gov, 1-based).  The
// limit state's maximum that the sheet shows takes it whole, as the list prints it.
void Final_Line(TopCheck& c, double U_R, double U_alone, double U_gov, int gov, bool uls) {
    const char* index = uls ? "GZT" : "GZG";
    double U = U_R;
    Raise_Negative_Wins(&U, U_alone);
    Raise_Negative_Wins(&U, U_gov);
    LoadIntroductionParameters& li = c.P->load_introduction;
    Raise_Negative_Wins(uls ? &li.U_uls_max : &li.U_sls_max, U);
    if (!(std::fabs(U) > kTol) || c.s == nullptr || !Local_Output_On(c.P, c.level)) return;
    Add_OLI_Space_Before(0.3);
    Write_Max_Utilisation_Line(c.s, index, U, U == U_gov ? gov : 0);
}

// The girder's internal forces of a limit state whose table holds none: printed as zeros, with
// the note that the check takes the local stresses of the wheel (or load) alone.
void Zero_Forces_Lines(FILE* s, bool uls, bool wheel) {
    Write_OLI_Line(s, "%sSchnittgrößen (%s): N╬\\Ed╬r = 0.0 kN, M╬\\y,Ed╬r = 0.0 kNm, V╬\\z,Ed╬r = 0.0 kN\n"_cp,
                   LinePrefixText, uls ? "GZT" : "GZG");
    Write_OLI_Line(s, "%sIn den Nachweis gehen nur die lokalen Spannungen aus der %s ein.\n"_cp, LinePrefixText,
                   wheel ? "Radlast" : "Querbelastung");
    Add_OLI_Space_Before(0.3);
}

// Web pressure (ULS) or elastic behaviour of a crane runway (SLS).  false: stop (allowed stress).
bool Web_Part(TopCheck& c, bool uls) {
    PositionRecord& P = *c.P;
    LoadIntroductionParameters& li = P.load_introduction;
    FILE* s = c.s;
    if (s != nullptr) {
        Heading(s, uls ? "Stegpressung (GZT)" : "Elastisches Verhalten (GZG)");
        if (c.level >= 1) Add_OLI_Space_Before(0.3);
    }
    if (!Allowed_Stresses(c, uls ? P.partial_factors.gamma_M0 : P.partial_factors.gamma_M_ser, !uls, c.prof.t_w))
        return false;
    const double F = uls ? P.F_z_Ed_uls : P.F_z_Ed;
    c.rec.sigma_T_Ed = 0.0;
    if (P.crane_runway) {
        // The static check asks no crane class: e_y at least b_k/4 and t_w/2 (crane class -1).
        c.rec.sigma_T_Ed = Calc_Web_Bending_From_Wheel_Eccentricity(
            &P.girder_profile, P.e_y, P.transverse_stiffeners ? P.transverse_spacing : 0.0, F, &P.rail, s, c.level);
        if (s != nullptr && c.level >= 1) Add_OLI_Space_Before(0.3);
    }
    const bool forces = Load_Row_Table_Has_Forces(&P, uls) != 0;
    if (!forces && s != nullptr && c.level >= 1) Zero_Forces_Lines(s, uls, P.crane_runway != 0);
    c.rec.F_z_Ed = F;
    c.rec.check_mode = 1;
    // The ultimate limit state checks the web at its root, where the load has spread through the
    // root radius; the serviceability check of a crane runway at the top edge of the web, where
    // EN 1993-6 5.7.1 gives sigma_oz = F / (l_eff t_w).
    c.rec.web_top_edge = uls ? 0 : 1;
    c.rec.load_length = uls ? c.s_w : c.l_eff;
    // Two wheels a_R apart (two single loads of the kind "Sonstiges"): where a_R is shorter than
    // the spread length the second load's stress adds to the first one's (EN 1993-6 5.7.1(2)),
    // with its full value: ribs under one load leave the other one's to the web.
    c.rec.pair_distance = P.crane_runway || li.load_kind == LOAD_OTHER ? P.a_R : 0.0;
    c.rec.pair_load = F;
    // The second wheel stands towards the span: its spread is never shortened by the end.
    c.rec.pair_load_length = uls ? c.s_w_span : c.l_eff_span;
    double F_web = F, U_R = 0.0;
    bool carried = false;
    c.U_alone = 0.0;
    const bool ribs = li.with_ribs && P.transverse_stiffeners;
    if (ribs && (F > kTol || !uls)) F_web = Ribs(c, F, uls, &U_R, &carried);
    if (uls) {
        // What patch loading of the web takes (EN 1993-1-5 section 6): ribs that carry nothing,
        // or only part of F, leave the rest to the web.
        li.F_web_uls = ribs ? F_web : F;
        li.ribs_carry_uls = carried ? 1 : 0;
    }
    // Ribs stand under one load.  A second load a_R away whose spread does not reach this one's
    // stands on the web without ribs: the web carries it whole, with every check of a web without
    // ribs (the load alone, the combinations, the web's class and slenderness), while the ribs
    // are checked above; patch loading takes each load as it stands.
    if (ribs && F_web < F - kTol && c.rec.pair_distance > kTol && !Local_Spreads_Overlap(&c.rec)) {
        if (s != nullptr && c.level >= 1) {
            Write_OLI_Line(s, "%szweite Last im Abstand a╬\\R╬r = %.1lf mm ‗ %s = %.1lf mm ohne Rippen: der Steg trägt sie allein\n"_cp,
                           LinePrefixText, c.rec.pair_distance, uls ? "s╬\\w╬r"_cp : "l╬\\eff╬r"_cp,
                           c.rec.pair_load_length > kTol ? c.rec.pair_load_length : c.rec.load_length);
            Add_OLI_Space_Before(0.3);
        }
        F_web = F;
        carried = false;
    }
    c.rec.F_z_Ed = F_web;
    if (uls) c.F_web_uls = F_web;
    // The second load's sigma_oz where the spreads overlap stays with the web whatever the ribs
    // under this load carry: the web is checked for it (|sigma_oz| <= f_y/gamma) as for a load of
    // its own.
    const bool other_load_on_web = Local_Spreads_Overlap(&c.rec) != 0;
    const bool web_loaded = F_web > kTol || other_load_on_web;
    if (web_loaded) Load_Alone(c, F, F_web, uls);
    c.rec.check_mode = 0;
    if (!forces) return true;
    // The shortest list prints of the combinations only the web root's maximum beside patch
    // loading or ribs: without it the sub-heading would stand over nothing.
    const bool loop_lines = c.level >= 1 || (uls && (li.check_patch_loading || U_R > kTol));
    if (loop_lines)
        Combinations_Header(c, uls ? "Spannungen am Steganschnitt" : "Spannungen an der Stegoberkante",
                            uls && std::fabs(P.F_z_Ed_uls - F_web) > 0.1 ? "reduzierte " : "", F_web, true,
                            other_load_on_web);
    // The web of a girder that is no crane runway gets the checks of a web without ribs wherever
    // the ribs do not carry the load: its slenderness and its class in each combination.
    const bool web_alone = !P.crane_runway && !carried;
    if (uls && web_alone && web_loaded) {
        // h_w/t_w <= 72 ε/η with ε of the web's own thickness (EN 1993-1-5 5.1(2)): a web beyond
        // it needs the shear-buckling check, which the local checks do not make.  The checks
        // still run; the end result fails for the unmet precondition.
        Check_Load_Introduction_Web_Slenderness(&c.prof, c.level >= 1 ? s : nullptr, c.level);
    }
    int gov = 0;
    const double U_gov = Run_Loop(c, uls ? LOOP_WEB_ULS : LOOP_WEB_SLS, uls && web_alone, U_R, &gov);
    Final_Line(c, U_R, c.U_alone, U_gov, gov, uls);
    return true;
}

// The largest |V_z,Ed| of the ULS combinations, *row its 1-based row (0: none carries V_z).
double Largest_Shear_Force(const PositionRecord& P, int* row) {
    double V = 0.0;
    *row = 0;
    if (P.gzt_rows == nullptr) return V;
    for (int i = 0; i < P.gzt_count; ++i)
        if (std::fabs(P.gzt_rows[i].Vz) > V + kTol) V = std::fabs(P.gzt_rows[i].Vz), *row = i + 1;
    return V;
}

// The fillet welds between a welded girder's web and its loaded flange are the path of the web's
// part of the load into the web (EN 1993-1-8 4.5.3.2).  Spread over s_w as the web's pressure is,
// each of the two welds carries F/(2 s_w) across its axis in the plane of the web, which loads its
// throat at 45° with σ⊥ = τ⊥; along its axis it carries half the shear flow V_z S_f/I_y that the
// web passes to the flange (τ∥), with the largest |V_z| of the ULS combinations.  A second load
// closer than s_w adds its flow on the overlap, as it adds its pressure to the web's.  A rolled
// girder has no such welds; full-penetration butt welds carry as the web does (its check above);
// fillet welds without a throat are named as not verified.
void Web_Flange_Welds(TopCheck& c) {
    PositionRecord& P = *c.P;
    const ProfileRecord& g = c.prof;
    if (g.rolled || !Is_Profile_Type_of_Family(PROFILE_I, g.type) || c.F_web_uls < kTol) return;
    FILE* s = Local_Output_Stream(&P, c.s);
    const int level = Local_Output_Level(&P, c.level);
    const bool output = s != nullptr && Local_Output_On(&P, c.level);
    if (s != nullptr) {
        Heading(s, "Halsnähte am belasteten Flansch (GZT)"_cp);
        if (level >= 1) Add_OLI_Space_Before(0.3);
    }
    if (g.butt_o) {
        if (output)
            Write_OLI_Line(s, "%sdurchgeschweißte Stumpfnähte: tragen wie der Steg (s. Stegpressung)\n"_cp, LinePrefixText);
        return;
    }
    const double a = g.a_o;
    if (a <= 0.1) {
        if (s != nullptr)
            Write_OLI_Line(s, "%sKehlnahtdicke a der Halsnähte nicht angegeben: Halsnähte nicht nachgewiesen %s\n"_cp,
                           LinePrefixText, Get_Verdict_Warning_Marks());
        return;
    }
    const double F = P.F_z_Ed_uls, F_web = c.F_web_uls, s_w = c.s_w;
    const double a_R = P.crane_runway || P.load_introduction.load_kind == LOAD_OTHER ? P.a_R : 0.0;
    const bool pair = a_R > kTol && a_R < s_w - kTol;
    const double q = (F_web + (pair ? F : 0.0)) / s_w;  // N/mm on both welds
    int row = 0;
    const double V = Largest_Shear_Force(P, &row);
    const double S_f = g.b_fo * g.t_fo * (g.z_s - 0.5 * g.t_fo);
    const double flow = g.I_y > kTol ? V * S_f / g.I_y : 0.0;  // N/mm on both welds
    const double F_sigma = 1000.0 * q / 2.0, F_tau = 1000.0 * flow / 2.0;  // N/m on one weld
    const char* D = MultiplyDotText;
    if (output && level >= 1) {
        Write_OLI_Line(s, "%sKehlnähte a = %.1lf mm beidseitig des Stegs, Last über s╬\\w╬r = %.1lf mm verteilt"_cp,
                       LinePrefixText, a, s_w);
        Write_OLI_Line(s, "\n");
        if (pair)
            Write_OLI_Line(s, "%szweite Last im Abstand a╬\\R╬r = %.1lf mm < s╬\\w╬r: die Nähte tragen dort beide Lasten\n"_cp,
                           LinePrefixText, a_R);
        Write_OLI_Line(s, "%sV╬\\z,Ed╬r = %.1lf kN"_cp, LinePrefixText, V * 0.001);
        if (row > 0) Write_OLI_Line(s, " (Lk %d)", row);
        Write_OLI_Line(s, ",  S╬\\f╬r = b╬\\f╬r%st╬\\f╬r%s(z╬\\s╬r−t╬\\f╬r/2) = %.1lf cm³,  I╬\\y╬r = %.1lf cm╬/4╬r\n"_cp, D, D,
                       S_f * 1e-3, g.I_y * 1e-4);
        Write_OLI_Line(s, "%sBemessungsgrößen je Naht:  F╬\\Ed╬r(╠╬\\s╬r) = "_cp, LinePrefixText);
        Write_OLI_Line(s, pair ? "(F╬\\z,Ed╬r+F╬\\z,Ed╬r)/(2%ss╬\\w╬r)"_cp : "F╬\\z,Ed╬r/(2%ss╬\\w╬r)"_cp, D);
        Write_OLI_Line(s, " = %.2lf kN/m,  F╬\\Ed╬r(Í╬\\p╬r) = V╬\\z,Ed╬r%sS╬\\f╬r/(2%sI╬\\y╬r) = %.2lf kN/m\n"_cp,
                       F_sigma * 0.001, D, D, F_tau * 0.001);
    }
    PlateRecord flange, web;
    Reset_Plate_Record(&flange);
    Reset_Plate_Record(&web);
    flange.thickness = g.t_fo;
    web.thickness = g.t_w;
    Copy_Profile_Plate_Material(&g, g.t_fo, &flange.material);
    Copy_Profile_Plate_Material(&g, g.t_w, &web.material);
    int error = 0;
    const double U = Directional_Weld(flange, web, a, false, F_sigma, F_tau, P.partial_factors.gamma_M2,
                                      output ? s : nullptr, std::max(level, 1) - 1, &error);
    if (error) c.error = 1;
    Raise_Negative_Wins(&P.load_introduction.U_local_max, U);
    Offer_Governing_Local_Check("Halsnähte"_cp, U, row, 1);
    if (output) {
        if (U >= 0.0)
            Write_OLI_Line(s, "%sAusnutzung der Halsnähte  U╬\\w╬r = %.3lf  %s  1%s\n"_cp, LinePrefixText, U,
                           Get_Check_Line_Sign(U), Get_Check_Line_Tail(U));
        Add_OLI_Space_Before(0.3);
    }
}

// Flange bending of a girder that is no crane runway (SLS), cantilever model of the flange.
bool Flange_Part(TopCheck& c) {
    PositionRecord& P = *c.P;
    FILE* s = c.s;
    if (s != nullptr) {
        Heading(s, "Flanschbiegung (GZG)");
        Write_OLI_Line(s, "%sVereinfachter Nachweis am Modell eines Kragarms unter Vernachlässigung der Querspannungen\n"_cp,
                       LinePrefixText);
    }
    if (!Allowed_Stresses(c, P.partial_factors.gamma_M_ser, true, c.prof.t_fo)) return false;
    if (s != nullptr) {
        if (Local_Output_On(&P, c.level)) Add_OLI_Space_Before(0.3);
        Sub_Heading(s, c.level, "Flanschbiegung am Anschnitt");
    }
    c.rec.F_z_Ed = P.F_z_Ed;
    c.rec.check_mode = 1;
    c.rec.load_length = Calc_Profile_Stiff_Bearing_Length(&c.prof, 1, nullptr, 0);
    c.rec.flange_cantilever = 1;
    // The strip along the girder that the load bends: s_s spread at 45° to the fixed edge, held
    // to the room left at a girder end and to half the distance of a second load.
    c.rec.cantilever_s_s = P.s_s;
    c.rec.cantilever_end_room = P.load_introduction.check_location == 2 ? std::max(P.load_introduction.end_distance, 0.0) : -1.0;
    c.rec.cantilever_neighbour = P.load_introduction.load_kind == LOAD_OTHER ? P.a_R : 0.0;
    c.rec.sigma_x_Ed = c.rec.tau_xz_Ed = 0.0;
    if (Check_Local_Stresses(&c.rec, s, c.level) != 0) c.error = 1;
    c.U_alone = c.rec.U_max;
    Raise_Negative_Wins(&P.load_introduction.U_local_max, c.rec.U_max);
    Offer_Governing_Local_Check("Flanschbiegung am Anschnitt", c.rec.U_max, 0, 0);
    c.rec.check_mode = 0;
    if (c.rec.U_local >= 0.001 && Load_Row_Table_Has_Forces(&P, false)) {
        Combinations_Header(c, "Spannungen am Flanschanschnitt", "", 0.0, false, false);
        int gov = 0;
        const double U_gov = Run_Loop(c, LOOP_FLANGE_SLS, false, 0.0, &gov);
        Final_Line(c, 0.0, c.U_alone, U_gov, gov, false);
    }
    return true;
}

}  // namespace

int Check_Crane_Runway_Local_Effects(PositionRecord* position, FILE* stream, int level, int flipped) {
    if (position == nullptr) return 0;
    PositionRecord& P = *position;
    const LoadIntroductionParameters& li = P.load_introduction;
    if (P.wheel_load_position > 0) return 0;
    const bool sls = li.check_sls && P.F_z_Ed > kTol && (P.crane_runway || !li.with_ribs);
    const bool uls = li.check_uls && P.F_z_Ed_uls > kTol;
    if (!sls && !uls) return 0;

    TopCheck c{};
    c.P = position;
    c.F_web_uls = -1.0;
    c.s = stream;
    c.level = level;
    c.flipped = flipped;
    Copy_Profile_Record(&P.girder_profile, &c.prof);
    Check_Profile_Record(&c.prof, nullptr, 0, "");
    c.z_old = c.prof.z_s, c.y_old = c.prof.y_s;
    if (Calc_Load_Introduction_Section_Values(&P, &c.prof, P.print_settings.additional_information) != 0) c.error = 1;
    c.z_new = c.prof.z_s, c.y_new = c.prof.y_s;
    c.r = c.prof.rolled ? c.prof.r_o : 0.0;
    const double s_s = P.s_s;
    // The load spreads through the flange (and the root radius) to both sides; at the girder end
    // only over the distance c that is left towards the end.
    const double spread = c.prof.t_fo + c.r;
    const bool at_end = li.check_location == 2 && std::max(li.end_distance, 0.0) < spread - kTol;
    const double c_end = std::max(li.end_distance, 0.0);
    const double s_w_free = s_s + 2.0 * spread;
    const double s_w = at_end ? s_s + spread + c_end : s_w_free;
    c.s_w = s_w;
    c.l_eff = s_s + c.prof.t_fo + (at_end ? std::min(c_end, c.prof.t_fo) : c.prof.t_fo);
    c.s_w_span = s_w_free;
    c.l_eff_span = s_s + 2.0 * c.prof.t_fo;
    if (stream != nullptr && level >= 1) {
        Write_OLI_Line(stream, "%sbezogen auf die Flanschaußenkante s╬\\s╬r = l╬\\eff╬r − 2%st╬\\f╬r = %.1lf mm"_cp,
                       LinePrefixText, MultiplyDotText, s_s);
        Write_OLI_Line(stream, " / auf den Steganschnitt s╬\\w╬r = l╬\\eff╬r"_cp);
        if (c.prof.rolled) Write_OLI_Line(stream, " + 2%sr", MultiplyDotText);
        Write_OLI_Line(stream, " = %.1lf mm\n", s_w_free);
        if (at_end)
            Write_OLI_Line(stream, "%sam Trägerende Lastausbreitung zum Ende hin nur bis c = %.1lf mm:  s╬\\w╬r = %.1lf mm\n"_cp,
                           LinePrefixText, c_end, s_w);
    }
    Reset_Local_Stress_Record(&c.rec);
    c.rec.with_local_shear = P.crane_runway ? 1 : 0;
    Copy_Profile_Record(&c.prof, &c.rec.profile);
    c.rec.load_part = 0;
    c.rec.flange_cantilever = 0;
    c.rec.load_length = s_w;

    if (li.check_uls && !Web_Part(c, true)) return 1;
    if (li.check_uls) Web_Flange_Welds(c);
    if (li.check_sls) {
        bool done = true;
        FILE* const kept = c.s;
        // A crane runway without a serviceability wheel load and without serviceability forces
        // has nothing to check there: no chapter stands over nothing.
        if (P.crane_runway && (P.F_z_Ed > kTol || Load_Row_Table_Has_Forces(&P, false))) {
            Print_Serviceability_Part(kept, [&](FILE* part) {
                c.s = part;
                done = Web_Part(c, false);
            });
        } else if (!li.with_ribs && P.F_z_Ed > kTol) {
            c.rec.load_length = s_w;
            Print_Serviceability_Part(kept, [&](FILE* part) {
                c.s = part;
                done = Flange_Part(c);
            });
        }
        c.s = kept;
        if (!done) return 1;
    }
    if (P.crane_runway) {
        RailFasteningLoads loads{P.F_z_Ed, P.H_Ed, P.F_z_Ed_uls, P.H_Ed_uls, s_s};
        if (Check_Rail_Fastening(position, &loads, Local_Output_Stream(&P, stream), Local_Output_Level(&P, level),
                                 Local_Output_On(&P, level)) != 0)
            c.error = 1;
    }
    return c.error;
}
