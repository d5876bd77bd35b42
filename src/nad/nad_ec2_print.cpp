// Print tables of the EN 1992 parameters.  The 33 display switches are static: every call of
// Compute_EC2_Display_Switches replaces them, and the fire and bridge tables use them as the
// EN 1992-1-1 table (or the block) left them.
//
// A row whose formula switch is 1 prints the parameter itself; otherwise it prints the factor
// with the clause's formula, or "s. NA-DE" where the German annex has rules of its own.
#include "nad/nad_ec2_print.h"

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "nad/display_options.h"
#include "nad/nad_print_frames.h"
#include "nad/nad_set.h"
#include "printlist/printlist.h"

namespace {

EC2DisplaySwitches switches = {};

const char* const kSituationRows[4] = {
    "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        ständige und vorübergehende Bemessungssituation\n"_cp,
    "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Bemessungssituation für Ermüdung\n"_cp,
    "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Bemessungssituation für Erdbeben\n"_cp,
    "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        außergewöhnliche Bemessungssituation\n"_cp,
};

// Partial factors per design situation: the persistent one, the further ones with S1.
void Situation_Rows(FILE* stream, const double* gamma_c, const double* gamma_s, const int* S) {
    StdioFprintf out = RVQ_Fprintf();
    out(stream, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"_cp);
    out(stream, kSituationRows[EC2_PERSISTENT], gamma_c[EC2_PERSISTENT], gamma_s[EC2_PERSISTENT]);
    if (S[1])
        for (int i = EC2_FATIGUE; i <= EC2_ACCIDENTAL; ++i) out(stream, kSituationRows[i], gamma_c[i], gamma_s[i]);
}

// Shear of members without shear reinforcement, 6.2.2(1) / 6.2.2(101).
void Shear_Without_Reinforcement(FILE* stream, const char* clause_line, double c_rd_c, int v_min_mode, double v_min,
                                 double k1) {
    StdioFprintf out = RVQ_Fprintf();
    out(stream, clause_line, c_rd_c);
    if (v_min_mode == 1)
        out(stream, "              Ã╬\\min╬r = %-5.3lf                  \n"_cp, v_min);
    else
        out(stream, "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r √f╬\\ck╬r    \n"_cp, v_min);
    out(stream, "              k╬\\1╬r = %-5.2lf                    \n"_cp, k1);
}

// Strut inclination, alpha_cw and nu_1 of 6.2.3.
void Shear_With_Reinforcement(FILE* stream, const char* alpha_clause, double cot_min, double cot_max,
                              double alpha_cw, int nu_1_mode, double nu_1) {
    StdioFprintf out = RVQ_Fprintf();
    out(stream, " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der Druckstrebenneigung\n"_cp, cot_min);
    out(stream, "              max cot ░ = %-5.2lf             obere Grenze der Druckstrebenneigung\n"_cp, cot_max);
    out(stream, alpha_clause, alpha_cw);
    if (nu_1_mode == 1)
        out(stream, "              Ã╬\\1╬r = %-5.3lf                    "_cp, nu_1);
    else
        out(stream, "              Ã╬\\1╬r = %-5.3lf(1 − f╬\\ck╬r/250)       "_cp, nu_1);
    out(stream, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"_cp);
}

// Minimum reinforcement of columns, 9.5.2(2), with its lower bound when there is one.
void Column_Minimum(FILE* stream, int mode, double value, double floor) {
    StdioFprintf out = RVQ_Fprintf();
    if (mode == 1)
        out(stream, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        "_cp, value);
    else
        out(stream, " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r"_cp, value);
    if (floor > 0.0001) out(stream, "\n                     ‗ %-5.3lf A╬\\c╬r     "_cp, floor);
    out(stream, "        Mindestbewehrung für Stützen [cm²]\n"_cp);
}

void Rows_Of_Buildings_1(FILE* stream, const NADEC2Record* r, const int* S) {
    StdioFprintf out = RVQ_Fprintf();
    if (S[30] && S[0]) {
        Situation_Rows(stream, r->gamma_c, r->gamma_s, S);
        out(stream, " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der Gebrauchstauglichkeit\n"_cp,
            r->gamma_c_sls, r->gamma_s_sls);
    }
    if (S[30] && S[2])
        out(stream, " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            r->alpha_cc);
    if (S[30] && S[3])
        out(stream, " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
            r->alpha_ct);
    if (S[6]) {
        out(stream, " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in Abhängigkeit von der\n"_cp);
        out(stream, "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n"_cp,
            r->exposure_class_names[EC2_NO_EXPOSURE_CLASS], r->c_min_dur[EC2_NO_EXPOSURE_CLASS],
            r->dc_dur_gamma[EC2_NO_EXPOSURE_CLASS]);
        out(stream, " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: additives Sicherheitselement úc╬\\dur,└╬r [cm]\n"_cp,
            r->exposure_class_names[EC2_X0], r->c_min_dur[EC2_X0], r->dc_dur_gamma[EC2_X0]);
        for (int i = EC2_XC1; i <= EC2_XS3; ++i)
            out(stream, "              %5s      %-5.2lf     %-5.2lf    \n", r->exposure_class_names[i], r->c_min_dur[i],
                r->dc_dur_gamma[i]);
        out(stream, " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n"_cp,
            r->dc_dur_st);
        out(stream, " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]\n"_cp,
            r->dc_dur_add);
        out(stream, " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die Betondeckung [cm]\n"_cp,
            r->dc_dev);
    }
    if (S[32])
        out(stream, " 5.2(6)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert der Schiefstellung\n"_cp,
            r->theta_0_denominator);
    if (S[7]) {
        out(stream, " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur Ermittlung des erlaubten\n"_cp,
            r->k1_redistribution);
        if (r->k2_mode == 1)
            out(stream, "              k╬\\2╬r = %-5.2lf                    "_cp, r->k2_redistribution);
        else
            out(stream, "              k╬\\2╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "_cp, r->k2_redistribution);
        out(stream, "            Umlagerungsverhältnisses\n"_cp);
        out(stream, "              k╬\\3╬r = %-5.2lf                                \n"_cp, r->k3_redistribution);
        if (r->k4_mode == 1)
            out(stream, "              k╬\\4╬r = %-5.2lf                    "_cp, r->k4_redistribution);
        else
            out(stream, "              k╬\\4╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "_cp, r->k4_redistribution);
        out(stream, "            \n");
        out(stream, "              k╬\\5╬r = %-5.2lf                                \n"_cp, r->k5_redistribution);
        out(stream, "              k╬\\6╬r = %-5.2lf                                \n"_cp, r->k6_redistribution);
    }
    if (S[8]) {
        if (r->lambda_lim_mode == 1)
            out(stream, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  "_cp, r->lambda_lim);
        else if (r->flags == 0)
            out(stream, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / √n             "_cp, r->lambda_lim);
        else
            out(stream, " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 "_cp);
        out(stream, "Grenzwert der Schlankheit für Einzeldruckglieder\n"_cp);
    }
    if (S[9]) {
        out(stream, " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n"_cp,
            r->gamma_ce);
        out(stream, "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n");
    }
}

void Rows_Of_Buildings_2(FILE* stream, const NADEC2Record* r, const int* S) {
    StdioFprintf out = RVQ_Fprintf();
    if (S[10] && S[30])
        Shear_Without_Reinforcement(
            stream, " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
            r->c_rd_c, r->v_min_mode, r->v_min, r->k1_shear);
    if (S[10]) {
        if (r->nu_v_mode == 1)
            out(stream, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf                    "_cp, r->nu_v);
        else
            out(stream, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf(1 − f╬\\ck╬r/250)       "_cp, r->nu_v);
        out(stream, "Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
    }
    if (S[11]) {
        if (r->nu_v_mode == 1)
            out(stream, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf                    "_cp, r->nu_t);
        else
            out(stream, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf(1 − f╬\\ck╬r/250)       "_cp, r->nu_t);
        out(stream, "Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
    }
    if (S[10] && S[30])
        Shear_With_Reinforcement(
            stream, " 6.2.3(3)     Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"_cp,
            r->cot_theta_min, r->cot_theta_max, r->alpha_cw, r->nu_1_mode, r->nu_1);
    if (S[10] && S[15]) {
        out(stream, " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Zuggurte\n"_cp,
            r->cot_theta_f_tension);
        out(stream, "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: Druckstrebenneigung für Druckgurte\n"_cp,
            r->cot_theta_f_compression);
        out(stream, " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne\n"_cp,
            r->k_flange);
        out(stream, "                                                        Anschlussbewehrung\n");
    }
    if (S[10] && S[16]) {
        out(stream, " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: Rauhigkeitsbeiwerte für %se Fugen\n"_cp,
            r->joint_c[EC2_JOINT_INDENTED], r->joint_mu[EC2_JOINT_INDENTED], r->joint_nu[EC2_JOINT_INDENTED],
            r->joint_surface_names[EC2_JOINT_INDENTED]);
        for (int i = EC2_JOINT_ROUGH; i <= EC2_JOINT_VERY_SMOOTH; ++i)
            out(stream, "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n"_cp, r->joint_c[i],
                r->joint_mu[i], r->joint_nu[i], r->joint_surface_names[i]);
    }
    if (S[17])
        out(stream, " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n"_cp,
            r->gamma_f_fat);
    if (S[17] && S[30]) {
        out(stream, " 6.8.7(1)     k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"_cp,
            r->k1_fatigue);
        out(stream, "                                                      Betons\n");
    }
    if (S[18]) {
        out(stream, " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"_cp,
            r->k3_crack);
        out(stream, "                                                   abgeschlossenem Rissbild\n");
        out(stream, "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"_cp,
            r->k4_crack);
        out(stream, "                                                   abgeschlossenem Rissbild\n");
    }
    if (S[19]) {
        out(stream, " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte Berechnung (Biegeschlankheit):\n"_cp,
            EC2SpanSystemNames[EC2_SPAN_SIMPLY_SUPPORTED], r->k_span[EC2_SPAN_SIMPLY_SUPPORTED]);
        out(stream, "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur Berücksichtigung des statischen Systems\n"_cp,
            EC2SpanSystemNames[EC2_SPAN_END], r->k_span[EC2_SPAN_END]);
        for (int i = EC2_SPAN_INTERIOR; i <= EC2_SPAN_CANTILEVER; ++i)
            out(stream, "              K╬\\%-11.11s╬r = %-5.2lf\n"_cp, EC2SpanSystemNames[i], r->k_span[i]);
    }
    if (S[20]) {
        out(stream, " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für den lichten Abstand zwischen\n"_cp,
            r->k1_bar_spacing);
        out(stream, "                                                          parallelen Betonstählen oder Stahllagen\n"_cp);
    }
}

void Rows_Of_Buildings_3(FILE* stream, const NADEC2Record* r, const int* S) {
    StdioFprintf out = RVQ_Fprintf();
    if (S[21]) {
        if (r->as_min_beam_mode == 1) {
            out(stream, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            "_cp, r->as_min_beam);
        } else if (r->flags == 0) {
            out(stream, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"_cp, r->as_min_beam);
            out(stream, "                     ‗ 0.0013 b╬\\t╬r d          "_cp);
        } else {
            out(stream, " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               "_cp);
        }
        out(stream, "Mindestbewehrung für Balken und Platten [cm²]\n"_cp);
    }
    if (S[22]) {
        out(stream, " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an gelenkigen Endauflagern:\n"_cp,
            r->beta_1);
        out(stream, "                                            Anteil des größten Feldmoments am Stützmoment\n"_cp);
    }
    if (S[23]) {
        out(stream, " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren Bewehrung an Endauflagern:\n"_cp,
            r->beta_2);
        out(stream, "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n"_cp);
    }
    if (S[24]) {
        if (r->rho_w_min_mode == 1)
            out(stream, " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                "_cp, r->rho_w_min);
        else if (r->flags == 0)
            out(stream, " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf √f╬\\ck╬r / f╬\\yk╬r     "_cp, r->rho_w_min);
        else
            out(stream, " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               "_cp);
        out(stream, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
    }
    if (S[25] && S[30]) Column_Minimum(stream, r->as_min_column_mode, r->as_min_column, r->as_min_column_floor);
    if (S[26]) {
        if (r->as_vmin_wall_mode == 1)
            out(stream, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               "_cp, r->as_vmin_wall);
        else if (r->flags == 0)
            out(stream, " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            "_cp, r->as_vmin_wall);
        else
            out(stream, " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              "_cp);
        out(stream, "Vertikale Mindestbewehrung für Wände [cm²]\n"_cp);
    }
}

void Rows_Of_Lightweight_And_Plain_Concrete(FILE* stream, const NADEC2Record* r, const int* S) {
    StdioFprintf out = RVQ_Fprintf();
    if (S[4]) {
        out(stream, " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            r->alpha_lcc);
        out(stream, " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
            r->alpha_lct);
    }
    if (S[14]) {
        out(stream, " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
            r->c_lrd_c);
        if (r->v_l_min_mode == 1)
            out(stream, "              Ã╬\\l,min╬r = %-5.3lf                "_cp, r->v_l_min);
        else
            out(stream, "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r √f╬\\lck╬r    "_cp, r->v_l_min);
        out(stream, "             \n");
        out(stream, "              k╬\\l1╬r = %4.2lf                                 \n"_cp, r->k_l1);
        if (r->nu_l_mode == 1)
            out(stream, " 11.6.1(2)    Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 "_cp, r->nu_l);
        else
            out(stream, " 11.6.1(2)    Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 − f╬\\lck╬r/250)  "_cp, r->nu_l);
        out(stream, "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n"_cp);
    }
    if (S[12]) {
        if (r->nu_l_mode == 1)
            out(stream, "              Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 "_cp, r->nu_l_torsion);
        else
            out(stream, "              Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 − f╬\\lck╬r/250)  "_cp, r->nu_l_torsion);
        out(stream, "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n"_cp);
    }
    if (S[14]) {
        if (r->nu_1l_mode == 1)
            out(stream, " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                "_cp, r->nu_1l);
        else
            out(stream, " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 − f╬\\lck╬r/250) "_cp, r->nu_1l);
        out(stream, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
        out(stream, "                                                         Querkrafttragfähigkeit\n"_cp);
    }
    if (S[5]) {
        out(stream, " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            r->alpha_cc_pl);
        out(stream, "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
            r->alpha_ct_pl);
    }
    if (S[13]) {
        if (r->flags == 0)
            out(stream, " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"_cp,
                r->k_p);
        else
            out(stream, " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"_cp);
        out(stream, "                                                         bei der Querkraftbemessung\n");
    }
}

}  // namespace

const EC2DisplaySwitches* Compute_EC2_Display_Switches(void) {
    Scan_Application_Catalogue();
    int* S = switches.S;
    for (int k = 0; k < 33; ++k) S[k] = 0;
    if (Has_Rule_Strings()) {
        for (int k = 0; k < 33; ++k) S[k] = Is_Rule_Shown(2, k);
        if (!S[30] && !S[31]) {
            int application = Select_Display_Application();
            if (application == 114 || application == 115)
                S[31] = 1;
            else
                S[30] = 1;
        }
        return &switches;
    }
    int application = Select_Display_Application();
    S[30] = 1;
    S[31] = 0;
    S[0] = 1;
    S[2] = 1;
    // The bridge programs of the family print the bridge rows instead of those of buildings.
    if (application == 114 || application == 115) {
        S[30] = 0;
        S[31] = 1;
    }
    if (Get_NAD_Display_Options()->show_all)
        for (int k = 0; k < 33; ++k) S[k] = 1;
    return &switches;
}

void Print_NAD_EC2_Tables(FILE* stream) {
    if (stream == nullptr) return;
    Open_NAD_Block(stream, false);
    Write_NAD_Parameter_Heading(stream);
    Compute_EC2_Display_Switches();
    Print_NAD_EN1992_1_1(stream);
    if (switches.S[27]) Print_NAD_EN1992_1_2(stream);
    if (switches.S[31]) Print_NAD_EN1992_2(stream);
}

void Print_NAD_EN1992_1_1(FILE* stream) {
    if (stream == nullptr) return;
    const NADEC2Record* r = Get_NAD_EC2();
    if (r == nullptr) return;
    const int* S = Compute_EC2_Display_Switches()->S;
    Close_OLI_Open_Text(stream);
    Write_Code_Table_Frame(stream, 4, true);
    Rows_Of_Buildings_1(stream, r, S);
    Rows_Of_Buildings_2(stream, r, S);
    Rows_Of_Buildings_3(stream, r, S);
    Rows_Of_Lightweight_And_Plain_Concrete(stream, r, S);
    RVQ_Fprintf()(stream, "#END_OF_TEXT\n");
}

void Print_NAD_EN1992_1_2(FILE* stream) {
    if (stream == nullptr) return;
    const NADEC2Record* r = Get_NAD_EC2();
    const int* S = switches.S;
    if (r == nullptr || !S[27]) return;
    StdioFprintf out = RVQ_Fprintf();
    Close_OLI_Open_Text(stream);
    OLI_reserveSpaceCM(stream, 4.0f);
    Write_Code_Table_Frame(stream, 10, false);
    out(stream, " 2.3(2)       └╬\\M,fi╬r = %-5.2lf                 Materialsicherheitsbeiwert\n"_cp, r->gamma_m_fi);
    out(stream, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n",
        r->steel_class_fire == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    out(stream, "                                            beziehung bei erhöhten Temperaturen\n"_cp);
    if (r->lambda_c_mode == 1) {
        out(stream, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             "_cp);
        out(stream, "thermische Leitfähigkeit des Betons\n"_cp);
        out(stream, "              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp);
    } else {
        out(stream, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r−┼╬\\cu╬r)    "_cp, r->lambda_c_factor);
        out(stream, "thermische Leitfähigkeit des Betons\n"_cp);
        out(stream, "                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"_cp);
    }
    out(stream, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n",
        r->hsc_class);
    out(stream, "                                                              Festigkeitsreduktion\n");
    if (S[28])
        out(stream, " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für die Querschnittsreduktion\n"_cp,
            r->k_hsc);
    if (S[29]) {
        out(stream, " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert für die Momententragfähigkeit\n"_cp,
            r->k_m_hsc);
        out(stream, "                                                              bei Brandbeanspruchung in der Zugzone\n");
    }
    out(stream, "#END_OF_TEXT\n");
}

void Print_NAD_EN1992_2(FILE* stream) {
    if (stream == nullptr) return;
    const NADEC2Record* r = Get_NAD_EC2();
    const int* S = switches.S;
    if (r == nullptr || !S[31]) return;
    StdioFprintf out = RVQ_Fprintf();
    Close_OLI_Open_Text(stream);
    OLI_reserveSpaceCM(stream, 4.0f);
    Write_Code_Table_Frame(stream, 21, false);
    if (S[0]) {
        Situation_Rows(stream, r->gamma_c_bridge, r->gamma_s_bridge, S);
        out(stream, " 5.10.9(1)P                                 Streuung der Vorspannkraft\n");
        out(stream, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne Verbund\n"_cp,
            r->r_sup_immediate, r->r_inf_immediate);
        out(stream, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher Verbund\n"_cp, r->r_sup_post,
            r->r_inf_post);
    }
    if (S[2])
        out(stream, " 3.1.6(101)P  Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die Betondruckfestigkeit\n"_cp,
            r->alpha_cc_bridge);
    if (S[3])
        out(stream, " 3.1.6(102)P  Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die Betonzugfestigkeit\n"_cp,
            r->alpha_ct_bridge);
    if (S[10]) {
        Shear_Without_Reinforcement(
            stream, " 6.2.2(101)   C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"_cp,
            r->c_rd_c_bridge, r->v_min_bridge_mode, r->v_min_bridge, r->k1_shear_bridge);
        Shear_With_Reinforcement(
            stream, " 6.2.3(103)   Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"_cp,
            r->cot_theta_min_bridge, r->cot_theta_max_bridge, r->alpha_cw_bridge, r->nu_1_bridge_mode, r->nu_1_bridge);
    }
    if (S[17]) {
        out(stream, " 6.8.7(101)   k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"_cp,
            r->k1_fatigue_bridge);
        out(stream, "                                                      Betons\n");
    }
    if (S[2]) {
        out(stream, " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der zul. Betondruckspannung\n"_cp,
            r->k1_stress);
        out(stream, " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der Betondruckspannung für\n"_cp,
            r->k2_stress);
        out(stream, "                                                        lineares Kriechen\n");
        out(stream, " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung\n"_cp,
            r->k3_stress);
        out(stream, " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der Stahlspannung für\n"_cp,
            r->k4_stress);
        out(stream, "                                                        indirekte Einwirkungen\n");
        out(stream, " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der Spannstahlspannung\n"_cp,
            r->k5_stress);
    }
    if (S[25]) Column_Minimum(stream, r->as_min_column_bridge_mode, r->as_min_column_bridge, r->as_min_column_floor_bridge);
    out(stream, "#END_OF_TEXT\n");
}
