// Print tables of the EN 1990 load factors.  No state: the tables read the active set and the
// display options at every call.  Factor tables stand in pairs side by side (position slot 4
// keeps the top of a pair).
#include "nad/nad_ec0_print.h"

#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "nad/display_options.h"
#include "nad/nad_print_frames.h"
#include "nad/nad_set.h"
#include "printlist/printlist.h"

const char* const EC0BuildingKindTexts[7] = {
    "ständige Lasten"_cp, "veränderliche Lasten"_cp, "Flüssigkeitsdruck/Maschinenlasten"_cp, "Zwang",
    "Vorspannung", "außergewöhnliche Einwirkungen"_cp, "Erdbeben",
};

const char* const EC0BuildingActionTexts[12] = {
    "Wohn-, Büroräume"_cp, "Versammlungs-, Verkaufsräume"_cp, "Lagerräume"_cp, "Fahrzeuge bis 30 kN",
    "Fahrzeuge bis 160 kN", "Dächer"_cp, "Schnee/Eis bis 1000 m ü.NN"_cp, "Schnee/Eis über 1000 m ü.NN"_cp,
    "Wind", "Temperatur", "Baugrundsetzungen", "sonstige Einwirkungen",
};

const char* const EC0BuildingCategoryTexts[12] = {"A, B", "C, D", "  E ", "  F ", "  G ", "  H ", "", "", "", "", "", ""};

const char* const EC0BridgeKindTexts[15] = {
    "ständige Lasten"_cp,
    "Vorspannung linear",
    "Vorspannung nichtlinear",
    "Vorspannung lokal",
    "Setzung linear",
    "Setzung nichtlinear",
    "Straßenverkehr"_cp,
    "Fußgängerverkehr"_cp,
    "Schienenverkehr Lastgruppe 11 bis 31",
    "Schienenverkehr Lastgr. 16, 17, SW/2",
    "veränderliche Lasten"_cp,
    "Bauausführung"_cp,
    "Temperatur",
    "außergwöhnliche Einwirkungen"_cp,
    "Erdbeben",
};

const char* const EC0RoadBridgeActionTexts[14] = {
    "gr1a Doppelachse",
    "gr1a Gleichmäßig verteilte Last"_cp,
    "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)",
    "gr2 (Horizontalkräfte"_cp,
    "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedränge)"_cp,
    "gr5 (LM5 - Spezialfahrzeuge)",
    "Wind ständige Bemessungssituation"_cp,
    "Temperatur",
    "Baugrundsetzungen",
    "Temperaturlasten",
    "Schneelasten (Bauzeit)",
    "Lasten aus Bauausführung"_cp,
};

const char* const EC0FootbridgeActionTexts[7] = {
    "gr1╬\\ ╬r"_cp, "Q╬\\fwk╬r"_cp, "gr2╬\\ ╬r"_cp, "F╬\\wk╬r"_cp, "T╬\\k╬r"_cp, "Q╬\\Sn,k╬r"_cp, "Q╬\\c╬r"_cp,
};

// Rows 8 and 25 continue on a line of their own (see Print_Railway_Table).
const char* const EC0RailwayBridgeActionTexts[31] = {
    "LM 71",
    "SW/0",
    "SW/2",
    "Unbeladener Zug",
    "HSLM",
    "Seitenstoä"_cp,
    "Lasten auf Dienstwege",
    "Betriebslastenzug",
    "Horizontaler Erddruck infolge",
    "Aerodynamische Einwirkungen",
    "gr11 (LM 71 + SW/0)",
    "gr12 (LM 71 + SW/0)",
    "gr13 (Bremsen/Anfahren)",
    "gr14 (Zentrifugalkraft/Seitenstoß)"_cp,
    "gr15 (unbeladener Zug)",
    "gr16 (SW/2)",
    "gr17 (SW/2)",
    "gr21 (LM 71 +SW/0)",
    "gr22 (LM 71 +SW/0)",
    "gr23 (Bremsen/Anfahren)",
    "gr24 (Zentrifugalkraft/Seitenstoß)"_cp,
    "gr26 (SW/2)",
    "gr27 (SW/2)",
    "gr31 (LM 71 +SW/0)",
    "Aerodynamische Einwirkungen",
    "Allgemeine Lasten aus",
    "F╬\\wk╬r   "_cp,
    "F╬\\W╬/**   ╬r"_cp,
    "T╬\\k╬r   "_cp,
    "Q╬\\Sn,k╬r (Bauausführung)   "_cp,
    "Q╬\\c╬r   "_cp,
};

namespace {

const char* const kSituationHeadings[4] = {
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der ständigen und vorübergehenden Bemessungssituation\n"_cp,
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen Bemessungssituation\n"_cp,
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Erdbebenbemessungssituation\n"_cp,
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n"_cp,
};

// The heading table; position slot 4 keeps the top of the first pair of factor tables.
void Heading_Table(FILE* stream, const char* title) {
    Write_NAD_Heading_Table(stream, title);
    OLI_storeYPosition(stream, 4);
    OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
}

// One factor table of situation s: the rows of the first kinds, then that of the extra kind
// (none when negative).  width is the width of the action column (33 for buildings, 37 for
// bridges).
void Factor_Table(FILE* stream, int s, const char* layout, int width, const char* const* texts,
                  const double (*factors)[2], int first_kinds, int extra_kind) {
    StdioFprintf out = RVQ_Fprintf();
    out(stream, "#SHOWTABLE\n0 1 1\n");
    out(stream, "%s", kSituationHeadings[s]);
    out(stream, "%s", layout);
    out(stream, " %-*s  └╬\\Fsup╬r └╬\\Finf╬r\n"_cp, width, "Einwirkungsart");
    auto row = [&](int k) {
        out(stream, " %-*s %5.2lf %5.2lf\n", width, texts[k], factors[k][EC0_SUP], factors[k][EC0_INF]);
    };
    for (int k = 0; k < first_kinds; ++k) row(k);
    if (extra_kind >= 0) row(extra_kind);
    out(stream, "#END_OF_TEXT\n");
}

// The layout calls that place the four factor tables in two pairs; the second margin is the
// left edge of the right-hand table.
void After_Factor_Table(FILE* stream, int s, float second_margin, bool store_after_last) {
    if (s == 0 || s == 2) {
        OLI_restoreYPosition(stream, 4);
        OLI_setMarginsCM(stream, 65537, second_margin, 0.0f);
    } else if (s == 1) {
        OLI_setYPositionCM(stream, 4, 0.0f);
        OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
        OLI_reserveSpaceCM(stream, 5.0f);
        OLI_storeYPosition(stream, 4);
    } else {
        OLI_setYPositionCM(stream, 4, 0.0f);
        OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
        if (store_after_last) OLI_storeYPosition(stream, 4);
    }
}

void Print_Buildings(FILE* stream, const NADEC0Record* r) {
    StdioFprintf out = RVQ_Fprintf();
    OLI_setFlags(stream, 896);
    OLI_reserveSpaceCM(stream, 6.0f);
    Heading_Table(stream, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    for (int s = 0; s < EC0_SITUATIONS; ++s) {
        // The kinds up to prestress in every situation; the accidental actions and the earthquake
        // in their own situation only.
        int extra_kind = s == EC0_ACCIDENTAL ? EC0_BUILDING_ACCIDENTAL
                         : s == EC0_SEISMIC  ? EC0_BUILDING_SEISMIC
                                             : -1;
        Factor_Table(stream, s, "1 0 -1 -1 2\n 34 40\n", 33, EC0BuildingKindTexts, r->building_factors[s],
                     EC0_BUILDING_PRESTRESS + 1, extra_kind);
        After_Factor_Table(stream, s, 9.5f, false);
    }
    OLI_reserveSpaceCM(stream, 8.0f);
    out(stream, "#SHOWTABLE\n0 1 1\n");
    out(stream, " ╬HKombinationsbeiwerte\n"_cp);
    out(stream, " Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die Erdbebenbemessungssituation\n"_cp);
    out(stream, "1 0 -1 -1 4\n 30 41 47 53\n");
    out(stream, " %-30s %-10s  ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n"_cp, "Einwirkung", "Kategorie");
    for (int i = 0; i < EC0_BUILDING_ACTIONS; ++i) {
        const double* psi = r->building_psi[i];
        out(stream, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", EC0BuildingActionTexts[i],
            EC0BuildingCategoryTexts[i], psi[EC0_PSI0], psi[EC0_PSI1], psi[EC0_PSI2], psi[EC0_PSI2_SEISMIC]);
    }
    out(stream, "#END_OF_TEXT\n");
    out(stream, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    out(stream, " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n"_cp);
    out(stream, "            sind nicht Teil der EN 1990 (Eurocode).\n");
    out(stream, "#END_OF_TEXT\n");
    OLI_resetMaxMargin(stream);
}

// Head of a table of combination factors: the title, the tab stops and the column line with an
// action column of the given width.
void Psi_Table_Head(FILE* stream, const char* title, const char* tabs, int width) {
    StdioFprintf out = RVQ_Fprintf();
    out(stream, "#SHOWTABLE\n0 1 0\n");
    out(stream, "%s", title);
    out(stream, "%s", tabs);
    out(stream, " %-*s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n"_cp, width, "Einwirkung");
}

void Psi_Row(FILE* stream, int width, const char* text, const double* psi) {
    RVQ_Fprintf()(stream, " %-*s %5.2lf %5.2lf %5.2lf\n", width, text, psi[EC0_PSI0], psi[EC0_PSI1], psi[EC0_PSI2]);
}

// A table of combination factors of bridges, one row per action; row_width is the width of the
// action column in the rows.
void Psi_Table(FILE* stream, const char* title, const char* const* texts, const double (*psi)[3], int rows,
               int row_width) {
    Psi_Table_Head(stream, title, "1 0 -1 -1 3\n 34 40 46\n", 33);
    for (int row = 0; row < rows; ++row) Psi_Row(stream, row_width, texts[row], psi[row]);
    RVQ_Fprintf()(stream, "#END_OF_TEXT\n");
}

// Railway bridges: psi1 of LM 71, SW/0 and the earth pressure row is the factor a.
void Print_Railway_Table(FILE* stream, const NADEC0Record* r) {
    StdioFprintf out = RVQ_Fprintf();
    const double(*psi)[3] = r->railway_bridge_psi;
    const char* const* text = EC0RailwayBridgeActionTexts;
    OLI_reserveSpaceCM(stream, 12.0f);
    Psi_Table_Head(stream, " ╬HKombinationsbeiwerte Eisenbahnbrücken\n"_cp, "1 0 -1 -1 3\n 35 41 47\n", 34);
    for (int row = 0; row < EC0_RAIL_WIND; ++row) {
        if (row == EC0_RAIL_LM71 || row == EC0_RAIL_SW0 || row == EC0_RAIL_EARTH_PRESSURE)
            out(stream, " %-34s %5.2lf   a   %5.2lf\n", text[row], psi[row][EC0_PSI0], psi[row][EC0_PSI2]);
        else
            Psi_Row(stream, 34, text[row], psi[row]);
        if (row == EC0_RAIL_EARTH_PRESSURE) out(stream, " %-34s\n", "Überschreitung der Verkehrslasten"_cp);
        if (row == EC0_RAIL_MAINTENANCE) out(stream, " %-34s\n", "Instandhaltung für Dienstgehwege"_cp);
    }
    // The texts of the last rows carry mark-up bytes, which the wider columns make up for.
    for (int row = EC0_RAIL_WIND; row < EC0_RAILWAY_ACTIONS; ++row)
        Psi_Row(stream, row == EC0_RAIL_WIND_WITH_TRAFFIC ? 40 : 38, text[row], psi[row]);
    out(stream, "#END_OF_TEXT\n");
}

void Print_Bridges(FILE* stream, const NADEC0Record* r) {
    StdioFprintf out = RVQ_Fprintf();
    OLI_setFlags(stream, 896);
    OLI_reserveSpaceCM(stream, 6.0f);
    if (!Get_NAD_Display_Options()->show_all) {
        out(stream, "#SHOWTABLE\n1 0 0\n");
        out(stream, " Nationale Anhänge zu den Eurocodes\n"_cp);
        out(stream, "0 0 -1 -1\n#END_OF_TEXT\n");
    }
    Heading_Table(stream, " Lastfaktoren (Brückenbau) des nationalen Anhangs\n"_cp);
    for (int s = 0; s < EC0_SITUATIONS; ++s) {
        // Every kind up to the variable loads, then temperature (no row of execution, accidental
        // actions or earthquake).
        Factor_Table(stream, s, "1 0 -1 -1 2\n 38 44\n", 37, EC0BridgeKindTexts, r->bridge_factors[s],
                     EC0_BRIDGE_VARIABLE + 1, EC0_BRIDGE_TEMPERATURE);
        After_Factor_Table(stream, s, 9.0f, true);
    }
    OLI_reserveSpaceCM(stream, 11.0f);
    Psi_Table(stream, " ╬HKombinationsbeiwerte Straßenbrücken\n"_cp, EC0RoadBridgeActionTexts, r->road_bridge_psi,
              EC0_ROAD_ACTIONS, 33);
    Psi_Table(stream, " ╬HKombinationsbeiwerte Fußgängerbrücken\n"_cp, EC0FootbridgeActionTexts, r->footbridge_psi,
              EC0_FOOTBRIDGE_ACTIONS, 37);
    OLI_restoreYPosition(stream, 4);
    OLI_setMarginsCM(stream, 65537, 9.0f, 0.0f);
    Print_Railway_Table(stream, r);
    out(stream, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    out(stream, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n"_cp, r->railway_a[EC0_ONE_TRACK]);
    out(stream, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", r->railway_a[EC0_TWO_TRACKS]);
    out(stream, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", r->railway_a[EC0_THREE_OR_MORE_TRACKS]);
    out(stream, "    belastet werden\n");
    out(stream, "#END_OF_TEXT\n");
    OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
    OLI_resetMaxMargin(stream);
}

}  // namespace

void Print_NAD_EN1990(FILE* stream) {
    if (stream == nullptr) return;
    const NADEC0Record* r = Get_NAD_EC0();
    if (r == nullptr) return;
    Close_OLI_Open_Text(stream);
    if (Is_Rule_Shown(0, 0)) Print_Buildings(stream, r);
    if (Is_Rule_Shown(0, 1)) Print_Bridges(stream, r);
}
