// Editor page of the EN 1990 part of a national-annex set.
//
// State: the open flags of the buildings and bridges blocks (kept for the run), and the active
// flag of the value fields (set at every build).  The y of every row is that of the annex
// pictures as installed; rows stand 22 pixels apart.
#include "nad/nad_ec0_editor.h"

#include <string>

#include "base/base.h"
#include "nad/display_options.h"
#include "nad/nad_ec0_print.h"
#include "nad/nad_ec0_record.h"
#include "nad/nad_editor_support.h"
#include "nad/nad_set.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace {

int Buildings_Open = 1, Bridges_Open = 1;
int Fields_Active = 0;

// Columns of the fields: gamma_F,sup and gamma_F,inf; psi0, psi1, psi2 and psi2 of earthquakes.
constexpr int kSup = 262, kInf = 321;
constexpr int kPsi[4] = {231, 281, 331, 381};

const char* const Situation_Texts[4] = {
    "ständige und vorübergehende Bemessungssituation"_cp, "außergewöhnliche Bemessungssituation"_cp,
    "Erdbebenbemessungssituation", "Gebrauchstauglichkeits- und Ermüdungsnachweise"_cp,
};

// A print-list text without its mark-up (the byte 0xCE and its code letter).
std::string Plain(const char* text) {
    std::string plain;
    for (const char* c = text; *c != '\0'; ++c) {
        if (static_cast<unsigned char>(*c) == 0xCE) {
            if (c[1] != '\0') ++c;
            continue;
        }
        plain += *c;
    }
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    return plain;
}

// Whether the picture is installed; without it the block writes its own row texts.
bool Picture_Installed(const char* file) {
    int w = 0, h = 0;
    return Get_Bitmap_Size(file, &w, &h) != 0 && w > 0;
}

void Picture(int area, const char* file, int x1, int y1, int x2, int y2) {
    Add_Bitmap_to_View_Area(area, file, x1, y1, x2, y2, Nearest_RGB_Color(255, 255, 255));
}

void Label(int area, int x, int y, const std::string& text, int font = NAD_FONT_SMALL) {
    Add_Text_to_View_Area(area, x, y, text.c_str(), font, Get_NAD_Editor_Colours().black, 0);
}

// The heading of a group of rows and the column heads above its first row.
void Group_Heads(int area, int first_row, const char* heading, int columns) {
    Label(area, 10, first_row - 36, heading, NAD_FONT_BOLD);
    if (columns == 2) {
        Add_NAD_Symbol(area, kSup + 2, first_row - 17, "└"_cp, "F,sup", nullptr);
        Add_NAD_Symbol(area, kInf + 2, first_row - 17, "└"_cp, "F,inf", nullptr);
    } else {
        const char* index[4] = {"0", "1", "2", "2E"};
        for (int i = 0; i < columns; ++i) Add_NAD_Symbol(area, kPsi[i] + 6, first_row - 17, "©"_cp, index[i], nullptr);
    }
}

void Factor_Pair(int area, int y, double* pair) {
    Add_NAD_Value_Field(area, kSup, y, &pair[EC0_SUP], "%5.2f", &Fields_Active, NAD_RANGE_NON_NEGATIVE);
    Add_NAD_Value_Field(area, kInf, y, &pair[EC0_INF], "%5.2f", &Fields_Active, NAD_RANGE_NON_NEGATIVE);
}

void Psi_Row(int area, int y, double* psi, int columns, bool without_psi1 = false) {
    for (int i = 0; i < columns; ++i) {
        if (without_psi1 && i == EC0_PSI1) {
            Label(area, kPsi[i] + 12, y, "a", NAD_FONT_NORMAL);  // psi1 is the factor a below
            continue;
        }
        Add_NAD_Value_Field(area, kPsi[i], y, &psi[i], "%4.2f", &Fields_Active, NAD_RANGE_COMBINATION);
    }
}

void Add_Buildings(int area, NADEC0Record* r) {
    const char* file = "NAD\\NAD-Kbws.bmp";
    Picture(area, file, 0, 30, 519, 1530);
    const bool texts = !Picture_Installed(file);
    // First row of each situation and the kinds it lists (the seismic one skips kind 5).
    const int first[4] = {124, 369, 613, 861};
    for (int s = 0; s < EC0_SITUATIONS; ++s) {
        if (texts) Group_Heads(area, first[s], Situation_Texts[s], 2);
        const int last = s == EC0_ACCIDENTAL ? EC0_BUILDING_ACCIDENTAL : s == EC0_SEISMIC ? EC0_BUILDING_SEISMIC
                                                                                           : EC0_BUILDING_PRESTRESS;
        for (int k = 0; k <= last; ++k) {
            if (s == EC0_SEISMIC && k == EC0_BUILDING_ACCIDENTAL) continue;
            const int y = s == EC0_SEISMIC && k == EC0_BUILDING_SEISMIC ? 745 : first[s] + 22 * k;
            if (texts) Label(area, 10, y, EC0BuildingKindTexts[k]);
            Factor_Pair(area, y, r->building_factors[s][k]);
        }
    }
    if (texts) Group_Heads(area, 1113, "Kombinationsbeiwerte", 4);
    for (int a = 0; a < EC0_BUILDING_ACTIONS; ++a) {
        const int y = 1113 + 22 * (a + (a < 3 ? 0 : a < 6 ? 1 : 2));
        if (texts) {
            Label(area, 10, y, EC0BuildingActionTexts[a]);
            Label(area, 190, y, EC0BuildingCategoryTexts[a]);
        }
        Psi_Row(area, y, r->building_psi[a], 4);
    }
}

void Add_Bridges(int area, NADEC0Record* r, int d) {
    struct Situation {
        const char* file;
        int top, bottom, first, extra[2];  // picture rectangle, first row, the rows of kinds 12 and 13 / 14
        int extra_kind[2];
    } const situations[4] = {
        {"NAD\\NAD_bridge_str_b.bmp", 29, 404, 123, {387, 0}, {EC0_BRIDGE_TEMPERATURE, -1}},
        {"NAD\\NAD_bridge_ausser.bmp", 415, 815, 509, {773, 795}, {EC0_BRIDGE_TEMPERATURE, EC0_BRIDGE_ACCIDENTAL}},
        {"NAD\\NAD_bridge_erdbeben.bmp", 823, 1223, 917, {1181, 1203}, {EC0_BRIDGE_TEMPERATURE, EC0_BRIDGE_SEISMIC}},
        {"NAD\\NAD_bridge_gebrauch.bmp", 1231, 1606, 1325, {1589, 0}, {EC0_BRIDGE_TEMPERATURE, -1}},
    };
    for (int s = 0; s < EC0_SITUATIONS; ++s) {
        const Situation& p = situations[s];
        Picture(area, p.file, 0, d + p.top, 381, d + p.bottom);
        const bool texts = !Picture_Installed(p.file);
        if (texts) Group_Heads(area, d + p.first, Situation_Texts[s], 2);
        // Kinds 0 to 10 in rows; 11 (execution) has no field; then temperature and the kind of
        // the situation.
        for (int k = 0; k <= EC0_BRIDGE_VARIABLE; ++k) {
            const int y = d + p.first + 22 * k;
            if (texts) Label(area, 10, y, EC0BridgeKindTexts[k]);
            Factor_Pair(area, y, r->bridge_factors[s][k]);
        }
        for (int e = 0; e < 2; ++e) {
            if (p.extra_kind[e] < 0) continue;
            const int y = d + p.extra[e];
            if (texts) Label(area, 10, y, EC0BridgeKindTexts[p.extra_kind[e]]);
            Factor_Pair(area, y, r->bridge_factors[s][p.extra_kind[e]]);
        }
    }
    const char* road = "NAD\\NAD_bridge_str_psi.bmp";
    Picture(area, road, 0, d + 1617, 381, d + 2017);
    bool texts = !Picture_Installed(road);
    if (texts) Group_Heads(area, d + 1692, "Kombinationsbeiwerte Straßenbrücken"_cp, 3);
    for (int a = 0; a < EC0_ROAD_ACTIONS; ++a) {
        if (texts) Label(area, 10, d + 1692 + 22 * a, EC0RoadBridgeActionTexts[a]);
        Psi_Row(area, d + 1692 + 22 * a, r->road_bridge_psi[a], 3);
    }
    const char* foot = "NAD\\NAD_bridge_fuss_psi.bmp";
    Picture(area, foot, 0, d + 2005, 381, d + 2246);
    texts = !Picture_Installed(foot);
    if (texts) Group_Heads(area, d + 2080, "Kombinationsbeiwerte Fußgängerbrücken"_cp, 3);
    for (int a = 0; a < EC0_FOOTBRIDGE_ACTIONS; ++a) {
        if (texts) Label(area, 10, d + 2080 + 22 * a, Plain(EC0FootbridgeActionTexts[a]));
        Psi_Row(area, d + 2080 + 22 * a, r->footbridge_psi[a], 3);
    }
    const char* rail = "NAD\\NAD_bridge_bahn_psi.bmp";
    Picture(area, rail, 0, d + 2239, 381, d + 3103);
    texts = !Picture_Installed(rail);
    if (texts) Group_Heads(area, d + 2314, "Kombinationsbeiwerte Eisenbahnbrücken"_cp, 3);
    for (int a = 0; a < EC0_RAILWAY_ACTIONS; ++a) {
        const int y = d + (a <= 8 ? 2314 + 22 * a : 2530 + 22 * (a - 9));
        if (texts) Label(area, 10, y, Plain(EC0RailwayBridgeActionTexts[a]));
        // LM 71, SW/0 and the earth pressure take the factor a in place of psi1.
        const bool with_a = a == EC0_RAIL_LM71 || a == EC0_RAIL_SW0 || a == EC0_RAIL_EARTH_PRESSURE;
        Psi_Row(area, y, r->railway_bridge_psi[a], 3, with_a);
    }
    const char* tracks[3] = {"a: 1 Gleis belastet", "a: 2 Gleise belastet", "a: 3 und mehr Gleise belastet"};
    for (int t = 0; t < 3; ++t) {
        if (texts) Label(area, 10, d + 3044 + 22 * t, tracks[t]);
        Add_NAD_Value_Field(area, kPsi[EC0_PSI1], d + 3044 + 22 * t, &r->railway_a[t], "%4.2f", &Fields_Active,
                            NAD_RANGE_POSITIVE);
    }
}

// The heading band of a block with its check box.
void Heading(int area, int d, const char* title, int* open) {
    static int heading_active = 1;
    heading_active = 1;
    const int black = Get_NAD_Editor_Colours().black;
    Add_Filled_Rectangle_to_View_Area(area, 10, d + 14, 350, d + 33, Nearest_RGB_Color(83, 217, 190));
    Add_Check_Box_to_View_Area(area, 35, d + 28, "                         ", 0, black, open, &heading_active);
    Add_Text_to_View_Area(area, 35, d + 29, title, 0x11004, black, 0);
}

void Show_Record(int area, void* record, int editable) {
    Show_NAD_EC0_Editor(area, static_cast<NADEC0Record*>(record), editable);
}

// Values out of range anywhere in the record: factors on actions below 0, combination factors
// outside 0 to 1 (the markers of the factor a in psi1 of three railway rows are no factors).
int Count_Invalid(void* record) {
    const NADEC0Record* r = static_cast<const NADEC0Record*>(record);
    int invalid = 0;
    auto factor = [&](double v) { invalid += Is_NAD_Value_In_Range(v, NAD_RANGE_NON_NEGATIVE) ? 0 : 1; };
    auto psi = [&](double v) { invalid += Is_NAD_Value_In_Range(v, NAD_RANGE_COMBINATION) ? 0 : 1; };
    for (const auto& s : r->building_factors)
        for (const auto& k : s)
            for (double v : k) factor(v);
    for (const auto& s : r->bridge_factors)
        for (const auto& k : s)
            for (double v : k) factor(v);
    for (const auto& a : r->building_psi)
        for (double v : a) psi(v);
    for (const auto& a : r->road_bridge_psi)
        for (double v : a) psi(v);
    for (const auto& a : r->footbridge_psi)
        for (double v : a) psi(v);
    for (int a = 0; a < EC0_RAILWAY_ACTIONS; ++a)
        for (int i = 0; i < 3; ++i)
            if (!(i == EC0_PSI1 && (a == EC0_RAIL_LM71 || a == EC0_RAIL_SW0 || a == EC0_RAIL_EARTH_PRESSURE)))
                psi(r->railway_bridge_psi[a][i]);
    for (double v : r->railway_a) invalid += Is_NAD_Value_In_Range(v, NAD_RANGE_POSITIVE) ? 0 : 1;
    return invalid;
}

}  // namespace

void Show_NAD_EC0_Editor(int area, NADEC0Record* record, int editable) {
    if (record == nullptr) return;
    Fields_Active = editable != 0 ? 1 : 0;
    Reset_NAD_Value_Guards();
    Clear_Scrollable_View_Area(area);
    Scan_Application_Catalogue();  // the rules of the running application, read once per run
    const bool buildings = Is_Rule_Shown(0, 0) != 0;
    if (buildings) {
        Heading(area, 0, "Faktoren für den Hochbau"_cp, &Buildings_Open);
        if (Buildings_Open) Add_Buildings(area, record);
    }
    if (Is_Rule_Shown(0, 1)) {
        const int d = !buildings ? 0 : Buildings_Open ? 1541 : 30;
        Heading(area, d, "Faktoren für den Brückenbau"_cp, &Bridges_Open);
        if (Bridges_Open) Add_Bridges(area, record, d);
    }
    Show_Scrollable_View_Area(area);
}

int Edit_NAD_EC0_Factors(NADSet* set, int file_number) {
    if (set == nullptr) return 0;
    NADPartEditor part{"EN 1990 (Eurocode 0)", &set->ec0, sizeof set->ec0, Show_Record, Count_Invalid, 540, 640};
    return Run_NAD_Part_Editor(&part, set, file_number);
}

void Reset_NAD_EC0_Editor(void) { Buildings_Open = 1, Bridges_Open = 1; }
