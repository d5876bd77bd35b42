// Shear buckling of the web for the effective-area method (EN 1993-1-5 section 5): every
// sub-panel between longitudinal stiffeners, the panels inside closed stiffeners and the whole
// panel with the flange contribution, η3 = V_Ed/V_b,Rd, and the interaction with bending and
// axial force of 7.1, η1 + (1 - M_f,Rd/M_pl,Rd)(2 η3 - 1)² <= 1.  No state of its own.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/base.h"
#include "platform/platform.h"
#include "plate_buckling/effective_area_internal.h"
#include "plate_buckling/effective_section.h"
#include "plate_buckling/moment_resistances.h"
#include "plate_buckling/shear_buckling.h"
#include "printlist/printlist.h"
#include "section_records/section_records.h"

namespace {

const char* const kInteractionTitle = "Interaktion zwischen Schub, Biegemoment und Normalkraft";

// V_b,Rd of one plate (a sub-panel or the panel inside a closed stiffener) when its check is
// required; 0 otherwise.  *required tells which.
double Subpanel_Resistance(EffectiveAreaRun& run, ShearBucklingRecord* record, double width, double alpha_cr,
                           double* V_bw, bool* required) {
    const PlateBucklingCalcRecord& c = *run.calc;
    PlateRecord web = Girder_Plate(run.girder, run.girder.t_w, width, c.panel_length);
    PlateRecord no_flange;
    Reset_Plate_Record(&no_flange);
    *V_bw = 0.0;
    *required = Check_Shear_Buckling_Required(&web, nullptr, 0.0, 0.0, 0, 0, run.stream, run.level, "wi") != 0;
    if (!*required) return 0.0;
    record->web = &web;
    record->flange_1 = record->flange_2 = &no_flange;
    record->A_f1 = record->A_f2 = 0.0;
    record->group = nullptr;
    record->adjacent_width_1 = record->adjacent_width_2 = 0.0;
    record->cr_method = c.coefficient_source == 1 ? 1 : 0;
    record->alpha_cr_known = alpha_cr;
    record->sub_panel = 1;
    const double V_b = Calc_Shear_Buckling_Resistance(record, run.stream, run.level);
    record->sub_panel = 0;
    *V_bw = record->V_bw_Rd_out;
    record->web = record->flange_1 = record->flange_2 = nullptr;
    return V_b;
}

// The minimum rule of the governing resistances: a value replaces the minimum while that is 0,
// otherwise only a smaller value that stands for a panel that was checked.
void Take_Minimum(double* minimum, double value) {
    if (*minimum < 0.001 || (value > 0.001 && value < *minimum)) *minimum = value;
}

void Write_Interaction_Heading(const EffectiveAreaRun& run, bool headed) {
    FILE* s = run.stream;
    if (run.level >= 2) Add_OLI_Space_Before(0.3);
    Write_OLI_Line(s, "%s", LinePrefixText);
    if (headed && run.level >= 1) Write_OLI_Line(s, "%s", "╬H"_cp);
}

// N_pl,Rd = A f_y/γM0 of the section where |N_Ed| reaches it, else 0: nothing of M_pl,Rd is left
// there (EN 1993-1-1 6.2.9.1(5), n >= 1).
double Axial_Force_Taking_The_Section(const ProfileRecord& p, double gamma_M0, double N) {
    const double N_pl = p.A * p.material.f_y / gamma_M0;
    return N_pl > 0.001 && std::fabs(N) >= N_pl ? N_pl : 0.0;
}

// M_pl,Rd of the girder for the interaction: for a box girder on its effective flanges (the
// web's zones left out), for the other girders on the working copy.  0 when not determinable,
// and 0 with *N_pl set where the axial force alone takes the whole section.
// A flange's effective area for M_f,Rd of EN 1993-1-5 5.4(2): its effective width with its
// stiffeners and, on a box girder, its overhangs beyond the webs as effective as the section
// analysis left them (fully where c/t allows); the flange between the webs alone left them out.
double Flange_Area(const EffectiveAreaRun& run, bool upper) {
    const ProfileRecord& g = run.girder;
    const double t_f = upper ? g.t_fo : g.t_fu;
    double A = t_f * (upper ? run.b_f1 : run.b_f2) + (upper ? run.A_st1 : run.A_st2);
    if (g.type == PROFILE_BOX) A += 2.0 * t_f * std::max(upper ? g.b_ueo : g.b_ueu, 0.0);
    return A;
}

double Plastic_Moment(EffectiveAreaRun& run, double h_w, double* N_pl) {
    const PlateBucklingCalcRecord& c = *run.calc;
    FILE* detail = run.level >= 2 ? run.stream : nullptr;
    *N_pl = 0.0;
    if (run.girder.type != PROFILE_BOX) {
        Complete_Working_Plastic_Moduli(run);
        *N_pl = Axial_Force_Taking_The_Section(run.girder, c.gamma_M0, run.N);
        return Calc_Plastic_Moment_Resistance(&run.girder, h_w, c.gamma_M0, run.N, detail, run.level);
    }
    static ProfileRecord effective;
    static CalcStiffenerGroup groups[CALC_GROUP_COUNT];
    static CalcZoneTable zones[CALC_GROUP_COUNT];
    Copy_Profile_Record(&run.girder, &effective);
    std::memcpy(zones, c.zones, sizeof zones);
    std::memset(&zones[CALC_GROUP_WEB], 0, sizeof zones[CALC_GROUP_WEB]);
    Thin_Stiffener_Groups(c, groups);
    const int plastic = Get_Plastic_Moduli_Wanted();
    Set_Plastic_Moduli_Wanted(1);
    const int built = Build_Effective_Girder_Section(&effective, groups, zones, run.stream);
    Set_Plastic_Moduli_Wanted(plastic);
    if (built != 0) return 0.0;
    *N_pl = Axial_Force_Taking_The_Section(effective, c.gamma_M0, run.N);
    return Calc_Plastic_Moment_Resistance(&effective, h_w, c.gamma_M0, run.N, detail, run.level);
}

// The interaction of shear with bending and axial force (7.1) into eta[2].
void Verify_Shear_Interaction(EffectiveAreaRun& run, double V_bw, const char* suffix, double h_w) {
    PlateBucklingCalcRecord& c = *run.calc;
    const ProfileRecord& g = run.girder;
    FILE* s = run.stream;
    const bool print = run.print;
    if (V_bw <= 0.001) {
        if (s != nullptr) {
            Write_Interaction_Heading(run, true);
            Write_OLI_Line(s, "%s\n", kInteractionTitle);
            Write_OLI_Line(s, "%sTragfähigkeit gegen Schubbeulen des Stegs V╬\\bw,Rd%s╬r"_cp, LinePrefixText, suffix);
            Write_OLI_Line(s, " = 0  %s\n", Get_Verdict_Not_Ok());
        }
        run.error = 1;
        return;
    }
    const double eta_3 = run.V / V_bw;
    if (eta_3 <= 0.5 + 0.001) {
        if (s != nullptr) {
            Write_Interaction_Heading(run, true);
            if (run.level >= 1) {
                Write_OLI_Line(s, "%s", kInteractionTitle);
                Write_OLI_Line(s,
                               "\n%sAusnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd%s╬r = %.3lf  ¾  0.5"_cp,
                               LinePrefixText, suffix, eta_3);
            } else {
                Write_OLI_Line(s, "%s", kInteractionTitle);
                Write_OLI_Line(s, ":╬r  ┴╬\\3╬r = %.3lf  ¾  0.5"_cp, eta_3);
            }
            Write_OLI_Line(s, "  ê  Nachweis nicht erforderlich\n"_cp);
        }
        return;
    }
    if (s != nullptr) {
        Write_Interaction_Heading(run, true);
        Write_OLI_Line(s, "%s", kInteractionTitle);
        Write_OLI_Line(s, "\n");
    }
    if (print) {
        Write_OLI_Line(s, "%sAusnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd%s╬r = %.3lf  >  0.5"_cp,
                       LinePrefixText, suffix, eta_3);
        if (run.level >= 2) Write_OLI_Line(s, ",  V╬\\bw,Rd%s╬r = %.1lf kN"_cp, suffix, V_bw * 1e-3);
        Write_OLI_Line(s, "\n");
    }
    const bool stiffened = c.groups[CALC_GROUP_WEB].count > 0;
    const double r_o = stiffened ? 0.0 : run.r_o, r_u = stiffened ? 0.0 : run.r_u;
    const double sigma_N = g.A > 0.001 ? run.N / g.A : 0.0, k = g.I_y > 0.001 ? run.M / g.I_y : 0.0;
    double eta_1 = 0.0, limit = 0.0;
    if (sigma_N + k * (g.t_fo + r_o - g.z_s) > 0.001 && sigma_N + k * (g.h - g.t_fu - r_u - g.z_s) > 0.001) {
        // The whole web in compression: the flanges alone cannot carry the moment.
        eta_1 = c.eta[ETA_PLATE_BUCKLING];
        if (print)
            Write_OLI_Line(s, "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = %.3lf  (┴╬\\1,lim╬r = 0)\n"_cp, LinePrefixText,
                           eta_1);
    } else {
        const bool detailed = print && run.level >= 2;
        if (detailed) Write_OLI_Line(s, "%sAusnutzung aus Plattenbeulen:\n", LinePrefixText);
        Shift_Run_Indent(detailed, 0.3);
        double N_pl = 0.0;
        const double M_pl = Plastic_Moment(run, h_w, &N_pl);
        if (std::fabs(M_pl) < 0.001) {
            // |N_Ed| >= N_pl,Rd leaves no M_pl,Rd: η̄1 = M_Ed/M_pl,Rd grows without bound as n
            // approaches 1, and no finite value stands for it beyond.  The axial force alone
            // exceeds the section's resistance: the interaction fails, with an unbounded U that the
            // total, the result table and the end result carry as "U > 1" (never a smaller maximum
            // of the other checks).  Without N_pl,Rd (no section) the check cannot be carried out.
            Shift_Run_Indent(detailed, -0.3);
            if (N_pl <= 0.0) {
                if (s != nullptr)
                    Write_OLI_Line(s, "%sInteraktion: M╬\\pl,Rd╬r nicht ermittelbar  %s\n"_cp, LinePrefixText,
                                   Get_Verdict_Failed_Marks());
                run.error = 1;
                return;
            }
            if (s != nullptr)
                Write_OLI_Line(s,
                               "%sInteraktion: |N╬\\Ed╬r| = %.1lf kN ‗ N╬\\pl,Rd╬r = %.1lf kN, "_cp
                               "M╬\\pl,Rd╬r = 0  ê  U > 1  %s\n"_cp,
                               LinePrefixText, std::fabs(run.N) * 1e-3, N_pl * 1e-3, Get_Verdict_Not_Ok());
            c.eta[ETA_SHEAR_INTERACTION] = kUnboundedUtilisation;
            return;
        }
        PlateRecord flange_1 = Girder_Plate(g, g.t_fo, run.b_f1, 0.0), flange_2 = Girder_Plate(g, g.t_fu, run.b_f2, 0.0);
        const double M_f = Calc_Flange_Moment_Resistance(&flange_1, Flange_Area(run, true), &flange_2,
                                                         Flange_Area(run, false), h_w, c.gamma_M0, run.N,
                                                         detailed ? s : nullptr, run.level);
        const double M = std::fabs(run.M);
        eta_1 = M / M_pl;
        // 7.1(1) holds for η̄1 >= M_f,Rd/M_pl,Rd, decided on the values themselves: a band around
        // M_f,Rd would check a girder whose flanges carry M_Ed alone and take (1 - η̄1) for the factor.
        limit = M_f / M_pl;
        if (print) {
            Write_OLI_Line(s,
                           "%sAusnutzung aus Plattenbeulen ┴╬\\1╬r = M╬\\Ed╬r/M╬\\pl,Rd╬r = %.3lf  %s  ┴╬\\1,lim╬r = "_cp
                           "M╬\\f,Rd╬r/M╬\\pl,Rd╬r = %.3lf"_cp,
                           LinePrefixText, eta_1, Get_Relation_Sign_GE(static_cast<float>(eta_1), static_cast<float>(limit)),
                           limit);
            Write_OLI_Line(s, "\n");
            if (run.level == 1) {
                Write_OLI_Line(s, "%s  mit M╬\\pl,Rd╬r = %.1lf kNm"_cp, LinePrefixText, M_pl * 1e-6);
                Write_OLI_Line(s, ",  M╬\\f,Rd╬r = %.1lf kNm"_cp, M_f * 1e-6);
                Write_OLI_Line(s, "\n");
            }
        }
        Shift_Run_Indent(detailed, -0.3);
        if (limit > eta_1) {
            if (s != nullptr) {
                if (run.level >= 1)
                    Write_OLI_Line(s,
                                   "%sNachweis nicht erforderlich, da Ausnutzung aus Plattenbeulen ┴╬\\1╬r < ┴╬\\1,lim╬r\n"_cp,
                                   LinePrefixText);
                else
                    Write_OLI_Line(s, "%s┴╬\\1╬r = %.3lf  <  ┴╬\\1,lim╬r = %.3lf  ê  Nachweis nicht erforderlich\n"_cp,
                                   LinePrefixText, eta_1, limit);
            }
            return;
        }
    }
    double eta = eta_1 + (1.0 - limit) * Calc_Square(2.0 * eta_3 - 1.0);
    if (eta > 1.0 && eta < 1.0 + 0.001) eta = 1.0;
    if (s != nullptr) {
        Write_OLI_Line(s, "%s", LinePrefixText);
        if (run.level >= 1) Write_OLI_Line(s, "Nachweis: ");
        Write_OLI_Line(s, "┴╬\\1╬r + (1−┴╬\\1,lim╬r)%s(2%s┴╬\\3╬r−1)²"_cp, MultiplyDotText, MultiplyDotText);
        Write_OLI_Line(s, " = %.3lf  %s  1%s╬r"_cp, eta, Get_Check_Line_Sign(eta), Get_Check_Line_Tail(eta));
        Write_OLI_Line(s, "\n");
    }
    c.eta[ETA_SHEAR_INTERACTION] = eta;
}

}  // namespace

void Verify_Shear_Buckling(EffectiveAreaRun* run_pointer) {
    EffectiveAreaRun& run = *run_pointer;
    PlateBucklingCalcRecord& c = *run.calc;
    const ProfileRecord& g = run.girder;
    FILE* s = run.stream;
    const bool print = run.print;
    Set_Stiffener_Width_Mode(0);
    Write_Phase_Heading(run, "Schubbeulen");
    const double h_w = g.h - g.t_fo - g.t_fu, a = c.panel_length;
    CalcStiffenerGroup& web_group = c.groups[CALC_GROUP_WEB];
    const int n = std::min(std::max(web_group.count, 0), static_cast<int>(BUCKLING_GROUP_MAX_STIFFENERS));
    const bool stiffened = n >= 1;
    const char* suffix = stiffened ? ",min" : "";

    ShearBucklingRecord record;
    std::memset(&record, 0, sizeof record);
    record.h_w = h_w;
    record.web_count = Has_Two_Webs(&g) ? 2 : 1;
    record.tau_Ed = run.tau;
    record.support_stiffener = c.support_stiffener;
    record.N_Ed = run.N;
    record.M_Ed = run.M;
    record.gamma_M0 = c.gamma_M0;
    record.gamma_M1 = c.gamma_M1;

    // Per sub-panel i and per closed stiffener i: V_b,Rd and V_bw,Rd.
    static double V_b_sub[BUCKLING_GROUP_MAX_PANELS], V_bw_sub[BUCKLING_GROUP_MAX_PANELS];
    static double V_b_closed[BUCKLING_GROUP_MAX_PANELS], V_bw_closed[BUCKLING_GROUP_MAX_PANELS];
    std::fill(std::begin(V_b_sub), std::end(V_b_sub), 0.0);
    std::fill(std::begin(V_bw_sub), std::end(V_bw_sub), 0.0);
    std::fill(std::begin(V_b_closed), std::end(V_b_closed), 0.0);
    std::fill(std::begin(V_bw_closed), std::end(V_bw_closed), 0.0);
    bool any_required = false;
    // A panel that needed the check but got no resistance leaves the web unverified: the other
    // panels' resistances must not stand in for it.
    bool undetermined = false;
    double* widths = SubpanelResults.b;
    if (stiffened) {
        const double b_st = Calc_Stiffener_Width_at_Plate(&web_group.stiffener, g.t_w);
        const bool closed = Is_Closed_Stiffener_Type(&web_group.stiffener);
        Calc_Web_Subpanel_Widths(run, widths);
        for (int i = 0; i <= n; ++i) {
            bool required = false;
            if (print) Write_OLI_Line(s, "%sEinzelfeld %d:\n", LinePrefixText, i + 1);
            Shift_Run_Indent(print, 0.3);
            V_b_sub[i] = Subpanel_Resistance(run, &record, widths[i], web_group.alpha_cr_panel[i], &V_bw_sub[i],
                                             &required);
            any_required |= required;
            undetermined |= required && V_b_sub[i] <= 0.001;
            Shift_Run_Indent(print, -0.3);
            if (closed && i < n) {
                if (print) Write_OLI_Line(s, "%sBeulfeld im Bereich der Steife %d:", LinePrefixText, i + 1);
                Shift_Run_Indent(print, 0.3);
                V_b_closed[i] = Subpanel_Resistance(run, &record, b_st, web_group.alpha_cr_panel[i], &V_bw_closed[i],
                                                    &required);
                any_required |= required;
                undetermined |= required && V_b_closed[i] <= 0.001;
                Shift_Run_Indent(print, -0.3);
            }
        }
        if (print) Write_OLI_Line(s, "%sGesamtfeld:\n", LinePrefixText);
        Shift_Run_Indent(print, 0.3);
    }

    // The whole panel, with the flanges.
    PlateRecord web = Girder_Plate(g, g.t_w, h_w, a), flange_1, flange_2;
    Reset_Plate_Record(&flange_1);
    Reset_Plate_Record(&flange_2);
    // M_f,Rd of 5.4(2) takes the effective flanges, whether the web is stiffened or not (a box
    // girder's compressed class-4 flange took its gross width beside an unstiffened web).
    if (g.type != PROFILE_FLAT_BAR) {
        flange_1 = Girder_Plate(g, g.t_fo, run.b_f1, 0.0);
        flange_2 = Girder_Plate(g, g.t_fu, run.b_f2, 0.0);
        record.A_f1 = Flange_Area(run, true);
        record.A_f2 = Flange_Area(run, false);
        if (Has_Two_Webs(&g)) {
            record.web_flange_width_1 = Two_Web_Flange(g, false, flange_1.material.f_y).width;
            record.web_flange_width_2 = Two_Web_Flange(g, true, flange_2.material.f_y).width;
        }
    }
    record.web = &web;
    record.flange_1 = &flange_1;
    record.flange_2 = &flange_2;
    record.cr_method = c.coefficient_source;
    record.alpha_cr_known = c.alpha_cr_given[CALC_GROUP_WEB];
    double V_b = 0.0, V_bw = 0.0, V_bf = 0.0, V_b_limit = 0.0, V_bw_whole = 0.0;
    bool required = true;
    if (stiffened) {
        // The pair of neighbouring sub-panels with the smallest k_τ governs the whole panel.
        double b_1 = 0.0, b_2 = 0.0, smallest = 0.0;
        for (int i = 0; i < n; ++i) {
            const double k = Calc_Shear_Buckling_Coefficient(&web, &web_group, widths[i], widths[i + 1], 1,
                                                             c.orthotropic[CALC_GROUP_WEB], nullptr, 0);
            if (i == 0 || k < smallest) smallest = k, b_1 = widths[i], b_2 = widths[i + 1];
        }
        required = Check_Shear_Buckling_Required(&web, &web_group, b_1, b_2, 1, c.orthotropic[CALC_GROUP_WEB], s,
                                                 run.level, "w") != 0;
        record.group = &web_group;
        record.stiffness_shown = 1;  // printed by the requirement check above
        record.adjacent_width_1 = b_1;
        record.adjacent_width_2 = b_2;
        if (required && print && run.level >= 2 && g.type != PROFILE_FLAT_BAR) {
            Write_OLI_Line(s, "%swirksame Flächen der Flansche (ohne ihre unwirksamen Zonen)\n"_cp, LinePrefixText);
            Write_OLI_Line(s, "%s  A╬\\f1╬r = %.2lf cm² mit b╬\\f1╬r = %.1lf mm"_cp, LinePrefixText, record.A_f1 * 0.01,
                           run.b_f1);
            if (run.A_st1 > 0.001) Write_OLI_Line(s, ", A╬\\st1╬r = %.2lf cm²"_cp, run.A_st1 * 0.01);
            if (g.type == PROFILE_BOX && g.b_ueo > 0.001) Write_OLI_Line(s, ", 2 Überstände b╬\\üo╬r = %.1lf mm"_cp, g.b_ueo);
            Write_OLI_Line(s, ",  A╬\\f2╬r = %.2lf cm² mit b╬\\f2╬r = %.1lf mm"_cp, record.A_f2 * 0.01, run.b_f2);
            if (run.A_st2 > 0.001) Write_OLI_Line(s, ", A╬\\st2╬r = %.2lf cm²"_cp, run.A_st2 * 0.01);
            if (g.type == PROFILE_BOX && g.b_ueu > 0.001) Write_OLI_Line(s, ", 2 Überstände b╬\\üu╬r = %.1lf mm"_cp, g.b_ueu);
            Write_OLI_Line(s, "\n");
        }
    }
    // A stiffened web none of whose panels needs the shear-buckling check (EN 1993-1-5 5.1(2))
    // still carries V_Ed: its whole panel is verified as an unstiffened web is, with χ_w = η of
    // its small λ_w (5.3), up to η f_yw h_w t_w/(3^½ γM1).  It used to end with "Nachweis nicht
    // erforderlich" and no shear utilisation at all, whatever V_Ed.
    // Where only a sub-panel needs it, the whole panel is verified too: its flanges' share
    // V_bf,Rd adds to the sub-panel's V_bw,Rd (5.2(1), 5.3(5)); without it a thinner web, whose
    // whole panel then needed the check, carried more.
    if (stiffened && !required) required = true;
    if (required) {
        V_b = Calc_Shear_Buckling_Resistance(&record, s, run.level);
        V_bw = V_bw_whole = record.V_bw_Rd_out;
        V_bf = record.V_bf_Rd_out;
        V_b_limit = record.V_b_Rd_limit_out;
        undetermined |= V_b <= 0.001;
    }
    Shift_Run_Indent(print && stiffened, -0.3);

    if (stiffened) {
        const double V_b_whole = V_b;
        for (int i = 0; i <= n; ++i) {
            Take_Minimum(&V_b, V_b_sub[i]);
            Take_Minimum(&V_bw, V_bw_sub[i]);
            if (i < n && Is_Closed_Stiffener_Type(&web_group.stiffener)) {
                Take_Minimum(&V_b, V_b_closed[i]);
                Take_Minimum(&V_bw, V_bw_closed[i]);
            }
        }
        // EN 1993-1-5 5.2(1), 5.3(5): the web's share takes χ_w of its most slender panel over the
        // whole depth h_w; the flanges' share V_bf,Rd of the whole panel adds to it whichever
        // panel governs, up to η f_yw h_w t_w/(3^½ γM1).  Where the whole panel's V_bw,Rd is the
        // smallest, its V_bw,Rd + V_bf,Rd stands: a sub-panel's resistance, which carries no
        // flanges' share, does not undercut it (it did by up to V_bf,Rd).
        const bool sub_panel_governs = V_bw < V_bw_whole - 0.001;
        const bool panel_governs = V_bf > 0.001 && V_bw > 0.001 && sub_panel_governs;
        bool capped = false;
        if (panel_governs) {
            V_b = V_bw + V_bf;
            capped = V_b_limit > 0.001 && V_b > V_b_limit;
            if (capped) V_b = V_b_limit;
        } else if (!sub_panel_governs && V_bw_whole > 0.001 && V_b_whole > 0.001) {
            V_b = V_b_whole;
        }
        if (undetermined) V_b = V_bw = 0.0;
        if (print && panel_governs && !undetermined) {
            Write_OLI_Line(s, "%sTraglasten V╬\\bw,Rd,min╬r = %.1lf kN,  V╬\\bf,Rd╬r = %.1lf kN (Gesamtfeld)\n"_cp,
                           LinePrefixText, V_bw * 1e-3, V_bf * 1e-3);
            Write_OLI_Line(s, "%sV╬\\b,Rd,min╬r = V╬\\bw,Rd,min╬r + V╬\\bf,Rd╬r = %.1lf kN"_cp, LinePrefixText,
                           (V_bw + V_bf) * 1e-3);
            if (capped)
                Write_OLI_Line(s, "  >  lim V╬\\b,Rd╬r  ê  V╬\\b,Rd,min╬r = %.1lf kN"_cp, V_b * 1e-3);
            Write_OLI_Line(s, "\n");
        } else if (print)
            Write_OLI_Line(s, "%sTraglasten V╬\\b,Rd,min╬r = %.1lf kN,  V╬\\bw,Rd,min╬r = %.1lf kN\n"_cp, LinePrefixText,
                           V_b * 1e-3, V_bw * 1e-3);
    }

    if (s != nullptr) {
        Write_OLI_Line(s, "%s", LinePrefixText);
        if (print) Write_OLI_Line(s, "Nachweis: ");
        Write_OLI_Line(s, "V╬\\Ed╬r/V╬\\b,Rd%s╬r"_cp, suffix);
    }
    if (V_b <= 0.001) {
        if (s != nullptr) {
            Write_OLI_Line(s, " mit V╬\\b,Rd%s╬r"_cp, suffix);
            Write_OLI_Line(s, " = 0  %s\n", Get_Verdict_Not_Ok());
        }
        c.eta[ETA_SHEAR_BUCKLING] = -1.0;
        run.error = 1;
        return;
    }
    double eta_3 = run.V / V_b;
    if (eta_3 > 1.0 && eta_3 < 1.0 + 0.001) eta_3 = 1.0;
    if (s != nullptr)
        Write_OLI_Line(s, " = %.3lf  %s  1%s\n", eta_3, Get_Check_Line_Sign(eta_3), Get_Check_Line_Tail(eta_3));
    c.eta[ETA_SHEAR_BUCKLING] = eta_3;
    run.V_bw_Rd_min = V_bw;
    if (c.eta[ETA_PLATE_BUCKLING] > 0.001 && run.error == 0) Verify_Shear_Interaction(run, V_bw, suffix, h_w);
}
