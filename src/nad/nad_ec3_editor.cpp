// Editor page of the EN 1993 part of a national-annex set.
//
// State: the open flag of each block (kept for the run) and the active flags of the fields,
// recomputed at every build from the mode and the record's switches (the f field only while f is
// given; the kc choice only while f is not; the kc field only while kc is given too).
#include "nad/nad_ec3_editor.h"

#include "base/base.h"
#include "nad/display_options.h"
#include "nad/nad_ec3.h"
#include "nad/nad_editor_support.h"
#include "nad/nad_set.h"
#include "toolkit/toolkit.h"

namespace {

int Open_1_1 = 1, Open_1_2 = 0, Open_1_8 = 1, Open_1_5 = 0, Open_1_9 = 0, Open_6 = 0;
int Fields_Active = 0, F_Active = 0, Kc_Choice_Active = 0, Kc_Active = 0;

const char* const Curve_Texts[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c", "Knicklinie d"};

// A form row reaching down to the next one, step pixels below: the chapter in the chapter font,
// parameter and explanation in the small font.  Returns the y of the next row.
int Form_Row(int area, int y, int step, const char* chapter, const char* parameter, const char* explanation) {
    Add_NAD_Editor_Row_General(area, y, step > 9 ? step - 8 : 1, chapter, nullptr, nullptr, NAD_FONT_NORMAL);
    Add_NAD_Row_Texts(area, y, nullptr, parameter, explanation, NAD_FONT_SMALL);
    return y + step;
}

// A row of one partial factor: gamma with its index, the field at x 136, the meaning.
int Factor_Row(int area, int y, const char* chapter, const char* index, double* value, const char* explanation) {
    Form_Row(area, y, 18, chapter, nullptr, explanation);
    Add_NAD_Symbol(area, NAD_COLUMN_PARAMETER, y, "└"_cp, index, &Fields_Active);
    Add_NAD_Value_Field(area, 136, y, value, "%5.2f", &Fields_Active, NAD_RANGE_PARTIAL_FACTOR);
    return y + 18;
}

// The band and check box of a block; a closed block takes 30 pixels, an open one gets the heads.
int Block_Title(int area, int y, const char* title, int* open) {
    Add_NAD_Block_Title(area, y, title, open);
    if (!*open) return y + 30;
    Add_NAD_Column_Heads(area, y + 26);
    return y + 48;
}

int Add_Members_Block(int area, int y, NADEC3GeneralRecord* g, const EC3DisplaySwitches& s) {
    const int black = Get_NAD_Editor_Colours().black;
    y = Block_Title(area, y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &Open_1_1);
    if (!Open_1_1) return y;
    if (s.S[0]) {
        y = Form_Row(area, y, 12, "5.3.2", nullptr, "Imperfektionen für die"_cp);
        y = Form_Row(area, y, 16, "(3)b)", nullptr, "Tragwerksberechnung");
        y = Form_Row(area, y, 12, nullptr, " elastisch   plastisch", "eingeprägte Vorkrümmung von"_cp);
        Form_Row(area, y, 16, nullptr, nullptr, "Bauteilen");
        for (int x : {84, 144}) {
            int behind = Add_NAD_Symbol(area, x, y, "e", "0", nullptr);
            Add_Text_to_View_Area(area, behind, y, "/L", NAD_FONT_NORMAL, black, 0);
        }
        y += 20;
        for (int i = 0; i < 5; ++i) {
            Form_Row(area, y, 18, nullptr, nullptr, Curve_Texts[i]);
            Add_NAD_Value_Field(area, 76, y, &g->e0_elastic[i], "1/%-3.0f", &Fields_Active, NAD_RANGE_POSITIVE);
            Add_NAD_Value_Field(area, 136, y, &g->e0_plastic[i], "1/%-3.0f", &Fields_Active, NAD_RANGE_POSITIVE);
            y += 18;
        }
        y += 6;
    }
    if (s.S[10] || s.S[5]) y = Form_Row(area, y, 14, "6.1", nullptr, "Allgemeines");
    if (s.S[10]) {
        y = Form_Row(area, y, 12, "(1)", nullptr, "Teilsicherheitsbeiwerte für"_cp);
        y = Form_Row(area, y, 12, nullptr, nullptr, "Baustahl");
        if (!s.S[8]) {
            y = Form_Row(area, y, 12, nullptr, nullptr, "ständige und vorüber-"_cp);
            y = Form_Row(area, y, 14, nullptr, nullptr, "gehende Situation");
        }
        y = Factor_Row(area, y + 4, nullptr, "M0", &g->gamma_M0, "Querschnittsversagen");
        y = Factor_Row(area, y, nullptr, "M1", &g->gamma_M1, "Stabilitätsversagen"_cp);
        if (s.S[9]) y = Factor_Row(area, y, nullptr, "M2", &g->gamma_M2, "Bruchversagen infolge Zug");
        if (s.S[8]) {
            y = Form_Row(area, y, 12, nullptr, nullptr, "Beanspruchbarkeit von Schraube,");
            y = Form_Row(area, y, 14, nullptr, nullptr, "Schweißnaht, Blech auf Lochleibung"_cp);
        }
        if (s.S[6]) {
            y = Form_Row(area, y + 4, 12, nullptr, nullptr, "außergewöhnliche"_cp);
            y = Form_Row(area, y, 14, nullptr, nullptr, "Situation");
            y = Factor_Row(area, y + 4, nullptr, "M0", &g->gamma_M0_acc, "Querschnittsversagen");
            y = Factor_Row(area, y, nullptr, "M1", &g->gamma_M1_acc, "Stabilitätsversagen"_cp);
            if (s.S[9]) y = Factor_Row(area, y, nullptr, "M2", &g->gamma_M2_acc, "Bruchversagen infolge Zug");
        }
        y += 6;
    }
    if (s.S[5]) {
        const int grey = Get_NAD_Editor_Colours().grey;
        // 6.3.2.2(2): the factor f modifies chi_LT in the general case too.
        y = Form_Row(area, y, 14, "6.3.2.2", nullptr, "Biegedrillknicken");
        y = Form_Row(area, y, 12, "(2)", nullptr, "Faktor f zur Modifizierung");
        y = Form_Row(area, y, 16, nullptr, nullptr, "Allgemeiner Fall");
        Form_Row(area, y, 20, nullptr, nullptr, nullptr);
        Add_Check_Box_to_View_Area(area, 87, y, "von ╝      ansetzen"_cp, NAD_FONT_SMALL, black, &g->use_f_for_chi_LT,
                                   &Fields_Active);
        Add_Text_to_View_Area(area, 87 + Measure_Page_Text("von ╝"_cp, NAD_FONT_SMALL) - 2, y + 2, "LT", NAD_FONT_SMALL,
                              Fields_Active ? black : grey, 0);
        y += 26;
        // 6.3.2.3(1): lambda_LT,0 and beta of equation (6.57).
        y = Form_Row(area, y, 12, "6.3.2.3", nullptr, "Biegedrillknicken gewalzter oder");
        y = Form_Row(area, y, 16, "(1)", nullptr, "gleichartig geschweißter Querschnitte"_cp);
        Form_Row(area, y, 18, nullptr, nullptr, "Schlankheitsgrad Gl. (6.57)");
        Add_NAD_Symbol(area, NAD_COLUMN_PARAMETER, y, "┼"_cp, "LT,0", &Fields_Active);
        Add_NAD_Value_Field(area, 136, y, &g->lambda_LT0, "%5.2f", &Fields_Active, NAD_RANGE_NON_NEGATIVE);
        y += 18;
        Form_Row(area, y, 22, nullptr, nullptr, "Korrekturfaktor Gl. (6.57)");
        Add_NAD_Symbol(area, NAD_COLUMN_PARAMETER, y, "╗"_cp, nullptr, &Fields_Active);
        Add_NAD_Value_Field(area, 136, y, &g->beta_LT, "%5.2f", &Fields_Active, NAD_RANGE_POSITIVE);
        y += 22;
        // 6.3.2.3(2): f given, or from kc (Table 6.6 or given).
        y = Form_Row(area, y, 16, "(2)", nullptr, "Abminderungsfaktor ╝"_cp);
        Add_Text_to_View_Area(area, 206 + Measure_Page_Text("Abminderungsfaktor ╝"_cp, NAD_FONT_SMALL) - 2, y - 14,
                              "LT", NAD_FONT_SMALL, black, 0);
        Form_Row(area, y, 18, nullptr, nullptr, nullptr);
        Add_Check_Box_to_View_Area(area, 87, y, "Faktor f vorgeben", NAD_FONT_SMALL, black, &g->f_given, &Fields_Active);
        y += 18;
        Form_Row(area, y, 22, nullptr, nullptr, nullptr);
        Add_Text_to_View_Area(area, 87, y, "f =", NAD_FONT_SMALL, F_Active ? black : grey, 0);
        Add_NAD_Value_Field(area, 136, y, &g->f_value, "%5.3f", &F_Active, NAD_RANGE_POSITIVE);
        y += 22;
        Form_Row(area, y, 18, nullptr, nullptr, "Korrekturbeiwert k");
        Add_Text_to_View_Area(area, 206 + Measure_Page_Text("Korrekturbeiwert k", NAD_FONT_SMALL) - 2, y + 2, "c",
                              NAD_FONT_SMALL, black, 0);
        Add_Radio_Button_to_View_Area(area, 87, y, "aus Tabelle 6.6", NAD_FONT_SMALL, black, 1, &g->kc_from_table,
                                      &Kc_Choice_Active);
        y += 18;
        Form_Row(area, y, 18, nullptr, nullptr, nullptr);
        Add_Radio_Button_to_View_Area(area, 87, y, "k   vorgeben", NAD_FONT_SMALL, black, 0, &g->kc_from_table,
                                      &Kc_Choice_Active);
        Add_Text_to_View_Area(area, 87 + Measure_Page_Text("k", NAD_FONT_SMALL) - 2, y + 2, "c", NAD_FONT_SMALL,
                              Kc_Choice_Active ? black : grey, 0);
        y += 18;
        Form_Row(area, y, 24, nullptr, nullptr, nullptr);
        Add_NAD_Symbol(area, 87, y, "k", "c", &Kc_Active);
        Add_Text_to_View_Area(area, 105, y, "=", NAD_FONT_SMALL, Kc_Active ? black : grey, 0);
        Add_NAD_Value_Field(area, 136, y, &g->kc_value, "%5.3f", &Kc_Active, NAD_RANGE_POSITIVE);
        y += 24;
    }
    return y;
}

int Add_Fire_Block(int area, int y, NADEC3GeneralRecord* g) {
    y = Block_Title(area, y, "EN 1993-1-2 (Eurocode 3, Brandfall)", &Open_1_2);
    if (!Open_1_2) return y;
    y = Form_Row(area, y, 14, "2.3", nullptr, "Mechanisches Verhalten");
    y = Factor_Row(area, y, "(1)", "M,fi", &g->gamma_M_fi, "Materialsicherheit (Brandfall)");
    return y + 6;
}

}  // namespace

int Add_NAD_Editor_Row_General(int area, int y, int kind, const char* chapter, const char* parameter,
                               const char* explanation, int font) {
    int bottom = y;
    if (kind != 0) {
        bottom = y + (kind == 1 ? 2 : kind);
        Add_NAD_Row_Shading(area, font == NAD_FONT_NORMAL ? y - 8 : y - 10, bottom);
    }
    Add_NAD_Row_Texts(area, y, chapter, parameter, explanation, font);
    return bottom;
}

int Add_NAD_Editor_Row_Parts(int area, int y, int kind, const char* chapter, const char* parameter,
                             const char* explanation, int font) {
    return Add_NAD_Editor_Row_General(area, y, kind, chapter, parameter, explanation, font);
}

void Add_NAD_EC3_General_Editor(int area, int* y, NADEC3GeneralRecord* part, int mode) {
    if (y == nullptr || part == nullptr) return;
    Scan_Application_Catalogue();  // the rules of the running application, read once per run
    const EC3DisplaySwitches s = *Compute_EC3_Display_Switches();
    Fields_Active = mode != 0 ? 1 : 0;
    F_Active = Fields_Active && part->f_given != 0 ? 1 : 0;
    Kc_Choice_Active = Fields_Active && part->f_given == 0 ? 1 : 0;
    Kc_Active = Kc_Choice_Active && part->kc_from_table == 0 ? 1 : 0;
    int at = Add_Members_Block(area, *y, part, s);
    if (s.S[1]) at = Add_Fire_Block(area, at, part);
    *y = at;
}

void Add_NAD_EC3_Parts_Editor(int area, int* y, NADEC3PartsRecord* p, int mode) {
    if (y == nullptr || p == nullptr) return;
    Scan_Application_Catalogue();  // the rules of the running application, read once per run
    const EC3DisplaySwitches s = *Compute_EC3_Display_Switches();
    Fields_Active = mode != 0 ? 1 : 0;
    const int black = Get_NAD_Editor_Colours().black;
    int at = *y;
    if (s.S[10] && s.S[8] && s.S[7]) {
        at = Block_Title(area, at, "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_cp, &Open_1_8);
        if (Open_1_8) {
            at = Form_Row(area, at, 12, "2.2", nullptr, "Allgemeine Anforderungen");
            at = Form_Row(area, at, 12, "(2)", nullptr, "Teilsicherheitsbeiwerte für"_cp);
            at = Form_Row(area, at, 16, nullptr, nullptr, "Anschlüsse"_cp);
            at = Factor_Row(area, at, nullptr, "M3", &p->gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
            at = Factor_Row(area, at, nullptr, "M3,ser", &p->gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
            at = Factor_Row(area, at, nullptr, "M4", &p->gamma_M4, "Injektionsschrauben");
            at = Factor_Row(area, at, nullptr, "M6,ser", &p->gamma_M6_ser, "Bolzen (GZG)");
            at = Factor_Row(area, at, nullptr, "M7", &p->gamma_M7, "Vorspannung hochfester Schrauben");
            at = Factor_Row(area, at, nullptr, "M5", &p->gamma_M5, "Hohlprofile in Fachwerken");
            at = Factor_Row(area, at, nullptr, "Mu", &p->gamma_Mu, "Verankerung") + 6;
        }
    }
    if (s.S[4]) {
        at = Block_Title(area, at, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &Open_1_5);
        if (Open_1_5) {
            at = Form_Row(area, at, 14, "3.3", nullptr, "Schubverzerrungen");
            Form_Row(area, at, 20, "(1)", "Anmerk.", "Anmerkungen");
            Add_Radio_Button_to_View_Area(area, 125, at, "2", NAD_FONT_SMALL, black, 2, &p->shear_lag_note, &Fields_Active);
            Add_Radio_Button_to_View_Area(area, 165, at, "3", NAD_FONT_SMALL, black, 3, &p->shear_lag_note, &Fields_Active);
            at += 24;
            at = Form_Row(area, at, 14, "5.1", nullptr, "Schubbeulen");
            Form_Row(area, at, 18, "(2)", nullptr, "Beiwert");
            Add_NAD_Symbol(area, NAD_COLUMN_PARAMETER, at, "┴"_cp, nullptr, &Fields_Active);
            Add_NAD_Value_Field(area, 136, at, &p->eta, "%5.2f", &Fields_Active, NAD_RANGE_POSITIVE);
            at += 24;
        }
    }
    if (s.S[3]) {
        at = Block_Title(area, at, "EN 1993-1-9 (Eurocode 3, Ermüdung)"_cp, &Open_1_9);
        if (Open_1_9) {
            at = Form_Row(area, at, 12, "3", nullptr, "Bemessungskonzepte");
            at = Form_Row(area, at, 12, "(7)", "     Schadensfolgen       ", "Teilsicherheitsbeiwerte für"_cp);
            at = Form_Row(area, at, 16, nullptr, "  niedrig             hoch", "die Ermüdungsfestigkeit"_cp);
            // Slots of gamma_Mf: damage tolerant / safe life by low and high consequence.
            const struct {
                const char* text;
                int low, high;
            } rows[2] = {{"Schadenstoleranz", EC3_MF_DAMAGE_TOLERANT_LOW, EC3_MF_DAMAGE_TOLERANT_HIGH},
                         {"Versagen ohne Vorankündigung"_cp, EC3_MF_SAFE_LIFE_LOW, EC3_MF_SAFE_LIFE_HIGH}};
            for (const auto& r : rows) {
                Form_Row(area, at, 18, nullptr, nullptr, r.text);
                Add_NAD_Symbol(area, 50 + 8, at, "└"_cp, "Mf", &Fields_Active);
                Add_NAD_Value_Field(area, 90, at, &p->gamma_Mf[r.low], "%5.2f", &Fields_Active, NAD_RANGE_PARTIAL_FACTOR);
                Add_NAD_Value_Field(area, 146, at, &p->gamma_Mf[r.high], "%5.2f", &Fields_Active, NAD_RANGE_PARTIAL_FACTOR);
                at += 18;
            }
            at += 6;
        }
    }
    if (s.S[2]) {
        at = Block_Title(area, at, "EN 1993-6 (Eurocode 3, Kranbahnen)", &Open_6);
        if (Open_6) {
            at = Form_Row(area, at, 14, "7.5", nullptr, "Elastisches Verhalten");
            at = Factor_Row(area, at, "(1)", "M,ser", &p->gamma_M_ser, "Materialsicherheit (GZG)") + 6;
        }
    }
    *y = at;
}

void Show_NAD_EC3_Editor(int area, NADEC3Record* record, int mode) {
    if (record == nullptr) return;
    Reset_NAD_Value_Guards();
    Clear_Scrollable_View_Area(area);
    int y = 20;
    Add_NAD_EC3_General_Editor(area, &y, &record->general, mode);
    Add_NAD_EC3_Parts_Editor(area, &y, &record->parts, mode);
    Show_Scrollable_View_Area(area);
}

namespace {

void Show_Record(int area, void* record, int editable) {
    Show_NAD_EC3_Editor(area, static_cast<NADEC3Record*>(record), editable);
}
int Count_Invalid(void* record) { return Check_NAD_EC3_Ranges(static_cast<NADEC3Record*>(record), 0); }

}  // namespace

int Edit_NAD_EC3_Parameters(NADSet* set, int file_number) {
    if (set == nullptr) return 0;
    NADPartEditor part{"EN 1993 (Eurocode 3)", &set->ec3, sizeof set->ec3, Show_Record, Count_Invalid, 470, 640};
    return Run_NAD_Part_Editor(&part, set, file_number);
}

void Reset_NAD_EC3_Editor(void) {
    Open_1_1 = 1, Open_1_2 = 0, Open_1_8 = 1, Open_1_5 = 0, Open_1_9 = 0, Open_6 = 0;
}
