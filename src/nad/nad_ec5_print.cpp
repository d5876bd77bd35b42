// Print tables of the EN 1995 parameters.  The display switches are recomputed at every print
// and kept until the next one.
#include "nad/nad_ec5_print.h"

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "nad/display_options.h"
#include "nad/nad_print_frames.h"
#include "nad/nad_set.h"
#include "printlist/printlist.h"

namespace {

EC5DisplaySwitches switches = {};

// The crack-factor table; the German annex's rule (k_cr from f_v,k) or the two fixed values.
void Crack_Factor_Table(FILE* stream, bool german_rule, bool blank_before_fixed_lines) {
    StdioFprintf out = RVQ_Fprintf();
    out(stream, "#SHOWTABLE\n0 1 2\n");
    out(stream, " Rissfaktor\n");
    out(stream, " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n"_cp);
    out(stream, " bei der Ermittlung der Schubspannungen aus Querkraft\n");
    out(stream, "0 0 -1 -1 0\n");
    if (german_rule) {
        out(stream, " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n"_cp);
        out(stream, " k╬\\cr╬r = 0.67       für Laubholz\n"_cp);
        out(stream, " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n"_cp);
        out(stream, " k╬\\cr╬r = 1.0        sonst\n"_cp);
    } else {
        const char* blank = blank_before_fixed_lines ? " " : "";
        out(stream, "%sk╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"_cp, blank);
        out(stream, "%sk╬\\cr╬r = 1.00   sonst                         \n"_cp, blank);
    }
    out(stream, "#END_OF_TEXT\n");
}

void Material_Row(FILE* stream, double value, const char* material) {
    RVQ_Fprintf()(stream, "              └╬\\M╬r = %.2lf                     %s\n"_cp, value, material);
}

void Switch_Line(FILE* stream, const char* format, int on, const char* on_text, const char* off_text) {
    RVQ_Fprintf()(stream, format, on ? on_text : off_text);
}

// The chapter table of EN 1995-1-1; the German annex's rows only for a German-annex set.
void Chapter_Table(FILE* stream, const NADEC5Record* r, bool crack_table_printed) {
    StdioFprintf out = RVQ_Fprintf();
    Write_Chapter_Table_Head(stream);
    out(stream, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
        r->na1_load_duration ? "Tabelle NA.1 anwenden        " : "Tabelle NA.1 nicht anwenden  ");
    out(stream, "\n");
    out(stream, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    out(stream, " Tab. 2.3     └╬\\M╬r = %.2lf                     Vollholz\n"_cp, r->gamma_M_solid);
    Material_Row(stream, r->gamma_M_glulam, "Brettschichtholz");
    Material_Row(stream, r->gamma_M_clt, "Brettsperrholz");
    Material_Row(stream, r->gamma_M_lvl, "LVL, Sperrholz, OSB");
    Material_Row(stream, r->gamma_M_particle, "Spanplatten");
    Material_Row(stream, r->gamma_M_hard_fibre, "Harte Faserplatten");
    Material_Row(stream, r->gamma_M_medium_fibre, "Mittelharte Faserplatten");
    Material_Row(stream, r->gamma_M_mdf, "MDF-Faserplatten");
    Material_Row(stream, r->gamma_M_soft_fibre, "Weiche Faserplatten");
    Material_Row(stream, r->gamma_M_connections, "Verbindungen");
    Material_Row(stream, r->gamma_M_punched_plates, "Nagelplatten");
    if (r->flags == 0) {
        out(stream, "\n");
        out(stream, "\n");
        out(stream, "#END_OF_TEXT\n");
        Crack_Factor_Table(stream, false, true);
        return;
    }
    Material_Row(stream, r->gamma_M_steel, "Stahl in Verbindungen");
    Material_Row(stream, r->gamma_M_gypsum, "Gipskarton, etc.");
    out(stream, "\n");
    Switch_Line(stream, " 3.1.3        %s Modifikationsbeiwerte\n", r->na4_kmod, "Tabelle NA.4 anwenden        ",
                "Tabelle NA.4 nicht anwenden  ");
    out(stream, "\n");
    Switch_Line(stream, " 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n"_cp, r->na15_nails,
                "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden ");
    out(stream, "\n");
    Switch_Line(stream, " 8.3.1.2      %s Einschlagtiefen > 4 d\n", r->na11_nail_penetration,
                "NA.11 anwenden               ", "NA.11 nicht anwenden         ");
    out(stream, "\n");
    Switch_Line(stream, " 8.5.3 (2)    %s Gewindestangen zulassen\n", r->threaded_rods_na, "Gewindestangen nach NAD      ",
                "keine Gewindestangen         ");
    out(stream, "\n");
    Switch_Line(stream, " 6.3.3 (7)    %s Biegedrillknicknachweis\n", r->ltb_na, "Biegedrillknicken nach NAD   ",
                "Biegedrillknicken nach EC 5  ");
    out(stream, "\n");
    Switch_Line(stream, " 8.2.4 (1)    %s Verbindungsmittel\n", r->simplified_fasteners_na,
                "vereinfachtes Verf. nach NAD ", "Verfahren nach EC 5          ");
    out(stream, "\n");
    Switch_Line(stream, " 9.2.4.2      %s\n", r->na20_reduction,
                "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln"_cp, "Keine Abminderung der Tragf.");
    out(stream, " (NA.20)  \n");
    Switch_Line(stream, " 9.2.4.2      %s\n", r->na21_increase,
                "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%"_cp, "Keine Erhöhung der char. Tragf."_cp);
    out(stream, " (NA.21)  \n");
    Switch_Line(stream, " 6.1          %s\n", r->na816_tension,
                "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen."_cp,
                "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen."_cp);
    out(stream, " (NA.8.1.6)  \n");
    Switch_Line(stream, " 8.6          %s\n", r->na86_hole, "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen"_cp,
                "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen"_cp);
    out(stream, " (NA.7)  \n");
    out(stream, "\n");
    out(stream, "#END_OF_TEXT\n");
    if (!crack_table_printed) Crack_Factor_Table(stream, true, false);
    out(stream, "\n");
}

}  // namespace

const EC5DisplaySwitches* Compute_EC5_Display_Switches(void) {
    Scan_Application_Catalogue();
    int* T = switches.T;
    for (int k = 1; k <= 9; ++k) T[k] = 1;
    if (Has_Rule_Strings()) {
        for (int k = 0; k <= 7; ++k) T[9 - k] = Is_Rule_Shown(5, k);
        T[1] = Is_Rule_Shown(5, 8);
        return &switches;
    }
    int application = Select_Display_Application();
    if (Get_NAD_Display_Options()->show_all) return &switches;
    if (application == 220 || application == 242) {
        T[2] = 0;
        T[1] = application == 242 ? 1 : 0;
    } else if (application >= 73 && application <= 76) {
        for (int k = 3; k <= 9; ++k) T[k] = 0;
        T[1] = 0;
    }
    return &switches;
}

int Print_NAD_EN1995_1_1(FILE* stream) {
    if (stream == nullptr) return 0;
    const NADEC5Record* r = Get_NAD_EC5();
    if (r == nullptr) return 0;
    const int* T = Compute_EC5_Display_Switches()->T;
    StdioFprintf out = RVQ_Fprintf();
    Open_NAD_Block(stream, true);
    if (T[2] || T[3] || T[4] || T[5] || T[6] || T[7] || T[8] || T[9]) {
        out(stream, "#SHOWTABLE\n1 3 0\n");
        out(stream, " Ausgewählte Nachweisparameter des nationalen Anhangs\n"_cp);
        out(stream, " %s\n", Get_NAD_Name());
        out(stream, " \n");
        out(stream, " DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n");
        out(stream, "0 0 0 0 0\n");
        OLI_setYPositionCM(stream, 1, -0.5f);
        if (T[9]) OLI_storeYPosition(stream, 4);
    }
    if (T[8]) {
        out(stream, "#SHOWTABLE\n0 1 0\n");
        out(stream, " Materialsicherheitsbeiwerte\n");
        out(stream, "1 0 -1 -1 2\n 27 45\n");
        out(stream, " Bemessungssituation         Holzart            Wert\n");
        out(stream, " ständig und vorübergehend   Vollholz           %.2f\n"_cp, r->gamma_M_solid);
        out(stream, "                             Brettschichtholz   %.2f\n", r->gamma_M_glulam);
        out(stream, " außergewöhnlich             alle Arten         %.2f\n"_cp, r->gamma_M_accidental);
        out(stream, " Brandschutz                 alle Arten         %.2f\n", r->gamma_M_fire);
        out(stream, "#END_OF_TEXT\n");
        if (T[9]) {
            OLI_restoreYPosition(stream, 4);
            OLI_setMarginsCM(stream, 1, 11.0f, 0.0f);
        }
    }
    if (T[7]) {
        out(stream, "#SHOWTABLE\n0 1 0\n");
        out(stream, " Modifikationsbeiwerte\n");
        out(stream, "2 0 -1 -1 1\n 10\n");
        out(stream, "            Nutzungsklasse\n");
        out(stream, " KLED        1     2     3\n");
        const char* const rows[5] = {" ständig    %.2f  %.2f  %.2f\n"_cp, " lange      %.2f  %.2f  %.2f\n",
                                     " mittel     %.2f  %.2f  %.2f\n", " kurz       %.2f  %.2f  %.2f\n",
                                     " sehr kurz  %.2f  %.2f  %.2f\n"};
        for (int d = EC5_PERMANENT; d <= EC5_INSTANTANEOUS; ++d)
            out(stream, rows[d], r->k_mod[d][EC5_SERVICE_CLASS_1], r->k_mod[d][EC5_SERVICE_CLASS_2],
                r->k_mod[d][EC5_SERVICE_CLASS_3]);
        out(stream, "#END_OF_TEXT\n");
    }
    if (T[6]) {
        out(stream, "#SHOWTABLE\n0 1 0\n");
        out(stream, " Verformungsbeiwerte\n");
        out(stream, "2 0 -1 -1 1\n 10\n");
        out(stream, "            Nutzungsklasse\n");
        out(stream, " KLED        1     2     3\n");
        out(stream, " k╬\\def╬r =     %.2f  %.2f  %.2f\n"_cp, r->k_def[EC5_SERVICE_CLASS_1], r->k_def[EC5_SERVICE_CLASS_2],
            r->k_def[EC5_SERVICE_CLASS_3]);
        out(stream, "#END_OF_TEXT\n");
    }
    if (T[5]) {
        out(stream, "#SHOWTABLE\n0 1 1\n");
        out(stream, " Verformungsgrenzwerte\n");
        out(stream, " gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n"_cp);
        out(stream, "1 0 -1 -1 1\n 10\n");
        out(stream, " Nachweis     normal    Kragarm\n");
        const char* const rows[3] = {" w╬\\inst╬r         l/%3.0f    l/%3.0f\n"_cp,
                                     " w╬\\fin╬r          l/%3.0f    l/%3.0f\n"_cp,
                                     " w╬\\net,fin╬r      l/%3.0f    l/%3.0f\n"_cp};
        for (int w = EC5_W_INST; w <= EC5_W_NET_FIN; ++w)
            out(stream, rows[w], r->w_limits[w][EC5_SPAN], r->w_limits[w][EC5_CANTILEVER]);
        out(stream, "#END_OF_TEXT\n");
        if (T[9]) {
            OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
            OLI_setYPositionCM(stream, 1, -6.2f);
        }
    }
    if (T[4]) Crack_Factor_Table(stream, r->k_cr_mode != 1, false);
    if (T[1]) {
        out(stream, "#SHOWTABLE\n0 2 0\n");
        out(stream, " Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
        out(stream, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n"_cp, r->k_shape_factor, r->k_shape_max);
        out(stream, "0 0 0 0 0\n");
    }
    if (T[3]) {
        out(stream, "#SHOWTABLE\n0 3 1\n");
        out(stream, " Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
        out(stream, " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r − w╬\\c╬r   mit w╬\\inst╬r aus\n"_cp);
        if (r->w_net_fin_combination == 1) {
            out(stream, " charakteristischer Kombination\n");
            out(stream, " gemäß EC5 (7.2) (2.2)...(2.5)\n"_cp);
        } else {
            out(stream, " quasiständiger Kombination\n"_cp);
            out(stream, " gemäß NAD Deutschland Änderung A1, (NA.A1)\n"_cp);
        }
        out(stream, "0 0 0 0 0\n");
    }
    if (T[9]) {
        out(stream, "#SHOWTABLE\n0 2 0\n");
        out(stream, " Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für Brettschichtholz):\n"_cp);
        out(stream, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n"_cp, r->nci_633_factor);
        out(stream, "0 0 0 0 0\n");
    }
    if (!T[2]) return 0;
    Chapter_Table(stream, r, T[4] != 0);
    out(stream, "\n");
    out(stream, "#END_OF_TEXT\n");
    return 0;
}
