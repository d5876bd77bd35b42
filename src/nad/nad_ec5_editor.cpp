// Editor page of the EN 1995 part of a national-annex set.
//
// State: one open flag per section (kept for the run), the active flags of the fields and the
// record being edited with its kcr check-box value (set at every build).
#include "nad/nad_ec5_editor.h"

#include <cstdint>

#include "base/base.h"
#include "nad/nad_ec5_print.h"
#include "nad/nad_ec5_record.h"
#include "nad/nad_editor_support.h"
#include "nad/nad_factor_range.h"
#include "nad/nad_set.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace {

// Pieces 1 to 9 of the picture: width, height, source y.
constexpr int kPieceWidth[10] = {0, 368, 368, 368, 368, 368, 376, 376, 376, 376};
constexpr int kPieceHeight[10] = {0, 130, 95, 60, 105, 123, 157, 129, 112, 109};
constexpr int kPieceSourceY[10] = {0, 0, 142, 244, 310, 418, 540, 700, 832, 940};
const char* const kPicture = "NAD\\EC5DumakNads.bmp";
// The notes above the pieces: the small font with the faint shadow, so that the longest note
// ("nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):") fits the page's width.
constexpr int kNote = 0x41002;

int Open[10] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // per switch T1 to T9
int Fields_Active = 0, Kcr_Fields_Active = 0;
int Kcr_Value = 0;
NADEC5Record* Edited = nullptr;
bool Texts = false;  // the picture is missing: write the rows' texts

int Black() { return Get_NAD_Editor_Colours().black; }
void Label(int area, int x, int y, const char* text, int font = NAD_FONT_SMALL) {
    Add_Text_to_View_Area(area, x, y, text, font, Black(), 0);
}

// A picture piece from top; returns its bottom.
int Piece(int area, int top, int piece) {
    const int x = piece == 8 ? 17 : 16;
    Add_Owner_Drawn_to_View_Area(area, x, top, 410, top + kPieceHeight[piece],
                                 reinterpret_cast<void*>(static_cast<std::intptr_t>(piece)), Draw_EC5_Picture_Piece);
    return top + kPieceHeight[piece];
}

void Field(int area, int x, int y, double* value, const char* format, int range, int* active = &Fields_Active) {
    Add_NAD_Value_Field(area, x, y, value, format, active, range);
}

// Section bar and check box; returns the y where its content begins, or -1 when it is closed.
int Section(int area, int* y, int k, const char* title) {
    const NADEditorColours& c = Get_NAD_Editor_Colours();
    static int always_active = 1;
    always_active = 1;
    Add_Filled_Rectangle_to_View_Area(area, 4, *y - 13, NAD_PAGE_RIGHT, *y + 6, c.band);
    Add_Check_Box_to_View_Area(area, 26, *y, title, NAD_FONT_BOLD, c.black, &Open[k], &always_active);
    if (!Open[k]) {
        *y += 25;
        return -1;
    }
    return *y + 14;
}

int Material_Factors(int area, int top, NADEC5Record* r) {
    const int p = top;
    int bottom = Piece(area, top, 5);
    const struct {
        const char* text;
        double* value;
    } rows[3] = {{"Vollholz", &r->gamma_M_solid},
                 {"Brettschichtholz", &r->gamma_M_glulam},
                 {"außergewöhnliche Kombination"_cp, &r->gamma_M_accidental}};
    if (Texts) Label(area, 16, p + 24, "Teilsicherheitsbeiwerte nach DIN EN 1995-1-1 Tab. 2.3:");
    for (int i = 0; i < 3; ++i) {
        if (Texts) {
            Add_NAD_Symbol(area, 150, p + 50 + 20 * i, "└"_cp, "M", nullptr);
            Label(area, 252, p + 50 + 20 * i, rows[i].text);
        }
        Field(area, 201, p + 50 + 20 * i, rows[i].value, "%4.2f", NAD_RANGE_PARTIAL_FACTOR);
    }
    const int q = bottom + 4;
    bottom = Piece(area, q, 8);
    if (Texts) {
        Label(area, 16, q + 24, "Brandfall nach DIN EN 1995-1-2 Abschnitt 2.3:");
        Add_NAD_Symbol(area, 150, q + 54, "└"_cp, "M,fi", nullptr);
        Label(area, 252, q + 54, "alle Baustoffe");
    }
    Field(area, 201, q + 54, &r->gamma_M_fire, "%4.2f", NAD_RANGE_PARTIAL_FACTOR);
    return bottom;
}

// Heads of the three service classes above the fields at x (second column x + 54, ...).
void Service_Class_Heads(int area, int y, int x) {
    const char* heads[3] = {"NKL 1", "NKL 2", "NKL 3"};
    for (int i = 0; i < 3; ++i) Label(area, x + 54 * i + 2, y, heads[i]);
}

int Modification_Factors(int area, int top, NADEC5Record* r) {
    Label(area, 16, top + 6, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):", kNote);
    const int p = top + 12;
    int bottom = Piece(area, p, 1);
    const char* classes[5] = {"ständig"_cp, "lang", "mittel", "kurz", "sehr kurz"};
    if (Texts) Service_Class_Heads(area, p + 22, 94);
    for (int d = 0; d < 5; ++d) {
        if (Texts) Label(area, 16, p + 42 + 18 * d, classes[d]);
        for (int s = 0; s < 3; ++s) Field(area, 94 + 54 * s, p + 42 + 18 * d, &r->k_mod[d][s], "%4.2f", NAD_RANGE_POSITIVE);
    }
    Label(area, 16, bottom + 14, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):", kNote);
    const int q = bottom + 20;
    bottom = Piece(area, q, 2);
    Add_Check_Box_to_View_Area(area, 38, q + 48, "                                   ", NAD_FONT_SMALL, Black(),
                               &r->na1_index_b, &Fields_Active);
    if (Texts) Label(area, 42, q + 48, "k    nach Tab. NA.1 Index (b) ansetzen");
    if (Texts) Label(area, 48, q + 50, "mod");
    return bottom;
}

int Deformation_Factors(int area, int top, NADEC5Record* r) {
    Label(area, 16, top + 6, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):", kNote);
    const int p = top + 12;
    const int bottom = Piece(area, p, 3);
    if (Texts) {
        Service_Class_Heads(area, p + 20, 92);
        Add_NAD_Symbol(area, 16, p + 42, "k", "def", nullptr);
    }
    for (int s = 0; s < 3; ++s) Field(area, 92 + 54 * s, p + 42, &r->k_def[s], "%4.2f", NAD_RANGE_NON_NEGATIVE);
    return bottom;
}

int Deflection_Limits(int area, int top, NADEC5Record* r) {
    Label(area, 16, top + 6, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:"_cp, kNote);
    const int p = top + 12;
    const int bottom = Piece(area, p, 4);
    const char* index[3] = {"inst", "fin", "net,fin"};
    if (Texts) {
        Label(area, 108, p + 22, "normal");
        Label(area, 170, p + 22, "Kragarm");
    }
    for (int w = 0; w < 3; ++w) {
        const int y = p + 44 + 21 * w;
        if (Texts) {
            Add_NAD_Symbol(area, 16, y, "w", index[w], nullptr);
            Label(area, 90, y, "l /");
            Label(area, 152, y, "l /");
        }
        Field(area, 106, y, &r->w_limits[w][EC5_SPAN], "%3.0f", NAD_RANGE_POSITIVE);
        Field(area, 170, y, &r->w_limits[w][EC5_CANTILEVER], "%3.0f", NAD_RANGE_POSITIVE);
    }
    return bottom;
}

int Crack_Factor(int area, int top, NADEC5Record* r) {
    const int bottom = Piece(area, top, 6);
    Add_Radio_Button_to_View_Area(area, 114, top + 40, "        ", NAD_FONT_SMALL, Black(), 1, &r->k_cr_mode, &Fields_Active);
    Add_Radio_Button_to_View_Area(area, 114, top + 83, "        ", NAD_FONT_SMALL, Black(), 2, &r->k_cr_mode, &Fields_Active);
    if (Texts) {
        Label(area, 16, top + 20, "Rissfaktor k   für die Querschnittsbreite bei Schub:"_cp);
        Label(area, 16, top + 40, "nach EC 5");
        Label(area, 232, top + 40, "Voll- und Brettschichtholz");
        Label(area, 232, top + 58, "andere");
        Label(area, 16, top + 83, "nach NA-DE");
        Label(area, 130, top + 83, "2.0/f   (Nadelholz), 2.5/f   (BSH), 0.67, 1.0");
    }
    Field(area, 187, top + 40, &r->k_cr_solid, "%4.2f", NAD_RANGE_POSITIVE, &Kcr_Fields_Active);
    Field(area, 187, top + 58, &r->k_cr_other, "%4.2f", NAD_RANGE_POSITIVE, &Kcr_Fields_Active);
    return bottom;
}

int Torsion(int area, int top, NADEC5Record* r) {
    const int bottom = Piece(area, top, 9);
    if (Texts) {
        Label(area, 16, top + 24, "k      = 1 + Faktor h/b, höchstens k    :"_cp);
        Label(area, 22, top + 26, "shape");
        Label(area, 16, top + 50, "Faktor");
        Label(area, 16, top + 68, "Höchstwert"_cp);
    }
    Field(area, 290, top + 50, &r->k_shape_factor, "%4.2f", NAD_RANGE_NON_NEGATIVE);
    Field(area, 290, top + 68, &r->k_shape_max, "%4.2f", NAD_RANGE_POSITIVE);
    return bottom;
}

int Net_Deflection(int area, int top, NADEC5Record* r) {
    const int bottom = Piece(area, top, 7);
    Add_Radio_Button_to_View_Area(area, 160, top + 60, "                  ", NAD_FONT_SMALL, Black(), 1,
                                  &r->w_net_fin_combination, &Fields_Active);
    Add_Radio_Button_to_View_Area(area, 160, top + 81, "                  ", NAD_FONT_SMALL, Black(), 2,
                                  &r->w_net_fin_combination, &Fields_Active);
    if (Texts) {
        Label(area, 16, top + 30, "w       = w     + w      - w    mit w     aus");
        Label(area, 16, top + 60, "EC 5 (7.2)");
        Label(area, 166, top + 60, "charakteristischer Kombination");
        Label(area, 16, top + 81, "NA-DE (NA.A1)");
        Label(area, 166, top + 81, "quasiständiger Kombination"_cp);
    }
    return bottom;
}

// One row of the chapter table with gamma_M and its field.
int Factor_Row(int area, int y, const char* chapter, const char* explanation, double* value) {
    Add_NAD_EC5_Editor_Row(area, y, 18, chapter, nullptr, nullptr, NAD_FONT_SMALL);
    Add_NAD_Row_Texts(area, y, nullptr, nullptr, explanation, NAD_FONT_SMALL);
    Add_NAD_Symbol(area, 67, y, "└"_cp, "M", nullptr);
    Field(area, 136, y, value, "%5.2f", NAD_RANGE_PARTIAL_FACTOR);
    return y + 18;
}

// A switch row: the check box at x 62 and the parameter text behind it.
int Switch_Row(int area, int y, const char* chapter, const char* parameter, const char* explanation, int* flag) {
    Add_NAD_EC5_Editor_Row(area, y, 18, chapter, nullptr, explanation, NAD_FONT_SMALL);
    Add_Check_Box_to_View_Area(area, 62, y, "", NAD_FONT_SMALL, Black(), flag, &Fields_Active);
    if (parameter != nullptr) Label(area, 72, y, parameter);
    return y + 18;
}

int Chapter_Table(int area, int y, NADEC5Record* r) {
    y = Add_NAD_EC5_Editor_Row(area, y, 11, nullptr, nullptr, nullptr, NAD_FONT_NORMAL);
    Add_NAD_EC5_Editor_Row(area, y + 8, 0, "Kapitel", "Parameter", "Erläuterung"_cp, NAD_FONT_BOLD);
    Add_Line_to_View_Area(area, 4, y + 14, NAD_PAGE_RIGHT, y + 14, Black());
    y += 30;
    y = Add_NAD_EC5_Editor_Row(area, y, 23, "2.3.1.2", nullptr, "Zuordnung von Einwirkungen zu", NAD_FONT_NORMAL);
    y = Switch_Row(area, y, "(2)P", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer", &r->na1_load_duration);
    y = Add_NAD_EC5_Editor_Row(area, y, 23, "2.4.1", nullptr, nullptr, NAD_FONT_NORMAL);
    Label(area, 206, y - 23, "Teilsicherheitsbeiwerte"_cp);
    y = Factor_Row(area, y, "Tab. 2.3", "Vollholz", &r->gamma_M_solid);
    const struct {
        const char* text;
        double* value;
    } factors[] = {
        {"Brettschichtholz", &r->gamma_M_glulam},
        {"Brettsperrholz", &r->gamma_M_clt},
        {"LVL, Sperrholz, OSB", &r->gamma_M_lvl},
        {"Spanplatten", &r->gamma_M_particle},
        {"Harte Faserplatten", &r->gamma_M_hard_fibre},
        {"Mittelharte Faserplatten", &r->gamma_M_medium_fibre},
        {"MDF-Faserplatten", &r->gamma_M_mdf},
        {"Weiche Faserplatten", &r->gamma_M_soft_fibre},
        {"Verbindungen", &r->gamma_M_connections},
        {"Nagelplatten", &r->gamma_M_punched_plates},
        {"Außergewöhnliche Kombinationen"_cp, &r->gamma_M_accidental},
    };
    for (const auto& f : factors) y = Factor_Row(area, y, nullptr, f.text, f.value);
    if (r->flags == 0) {
        y = Add_NAD_EC5_Editor_Row(area, y, 23, "8.3.1.2", nullptr, "Holz-Holz-Nagelverbindungen", NAD_FONT_NORMAL);
        const struct {
            const char* chapter;
            const char* text;
            double* value;
        } kcr[2] = {{"(2)", "Voll- und Brettschichtholz", &r->k_cr_solid}, {nullptr, "Andere", &r->k_cr_other}};
        for (const auto& k : kcr) {
            Add_NAD_EC5_Editor_Row(area, y, 18, k.chapter, nullptr, k.text, NAD_FONT_SMALL);
            Add_NAD_Symbol(area, 67, y, "k", "cr", nullptr);
            Field(area, 136, y, k.value, "%5.2f", NAD_RANGE_POSITIVE);
            y += 18;
        }
        return y;
    }
    // The rows of a German-annex set.
    y = Factor_Row(area, y, nullptr, "Stahl in Verbindungen", &r->gamma_M_steel);
    y = Factor_Row(area, y, nullptr, "Gipskarton, etc.", &r->gamma_M_gypsum);
    y = Add_NAD_EC5_Editor_Row(area, y, 23, "3.1.3", nullptr, "Modifikationsbeiwerte", NAD_FONT_NORMAL);
    y = Switch_Row(area, y, nullptr, "Tabelle NA.4 anwenden", nullptr, &r->na4_kmod);
    y = Add_NAD_EC5_Editor_Row(area, y, 23, "8.3.2", nullptr, "fax, fhead für profilierte Nägel"_cp, NAD_FONT_NORMAL);
    y = Switch_Row(area, y, nullptr, "Tabelle NA.15 anwenden", nullptr, &r->na15_nails);
    y = Add_NAD_EC5_Editor_Row(area, y, 23, "8.3.1.2", nullptr, "Holz-Holz-Nagelverbindungen", NAD_FONT_NORMAL);
    y = Switch_Row(area, y, "(2)P", "NA.11 anwenden", "Einschlagtiefen > 4 d", &r->na11_nail_penetration);
    y = Add_NAD_EC5_Editor_Row(area, y, 23, "6.1.7", nullptr, "GZT: Schub", NAD_FONT_NORMAL);
    Add_NAD_EC5_Editor_Row(area, y, 18, "(2)", nullptr, nullptr, NAD_FONT_SMALL);
    Add_Check_Box_to_View_Area(area, 62, y, "", NAD_FONT_SMALL, Black(), &Kcr_Value, &Fields_Active);
    Set_Item_Value_Callback(area, Set_EC5_Crack_Factor_Mode);
    Label(area, 72, y, "k", NAD_FONT_NORMAL);
    Label(area, 72, y, "   cr nach NA-DE anwenden");
    y += 18;
    y = Add_NAD_EC5_Editor_Row(area, y, 23, "8.5.3", nullptr, "Gewindestangen zulassen", NAD_FONT_NORMAL);
    y = Switch_Row(area, y, "(2)", "Gewindestangen nach NA-DE", nullptr, &r->threaded_rods_na);
    y = Add_NAD_EC5_Editor_Row(area, y, 23, "6.3.3", nullptr, "Biegedrillknicknachweis", NAD_FONT_NORMAL);
    y = Switch_Row(area, y, "(7)", "Biegedrillknicken nach NA-DE", nullptr, &r->ltb_na);
    y = Add_NAD_EC5_Editor_Row(area, y, 23, "8.2.4", nullptr, "Verbindungsmittel", NAD_FONT_NORMAL);
    y = Switch_Row(area, y, "(1)", "Vereinfachtes Verfahren nach NA-DE", nullptr, &r->simplified_fasteners_na);
    y = Add_NAD_EC5_Editor_Row(area, y, 23, "9.2.4.2", nullptr, "Wandscheiben Verfahren A", NAD_FONT_NORMAL);
    y = Switch_Row(area, y, nullptr, "NA.20 anwenden", "Abminderung d. Tragfähigkeit"_cp, &r->na20_reduction);
    y = Switch_Row(area, y, nullptr, "NA.21 anwenden", "Erhöhung d. Tragfähigkeit"_cp, &r->na21_increase);
    y = Switch_Row(area, y, nullptr, "NA.8.1.6 anwenden", "Zugverbindungen", &r->na816_tension);
    y = Switch_Row(area, y, nullptr, "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &r->na86_hole);
    return y;
}

void Show_Record(int area, void* record, int editable) {
    Show_NAD_EC5_Editor(area, static_cast<NADEC5Record*>(record), editable);
}

int Count_Invalid(void* record) { return Check_NAD_EC5_Ranges(static_cast<NADEC5Record*>(record), 0); }

}  // namespace

void Draw_EC5_Picture_Piece(int x1, int y1, int, int, void* piece) {
    const int n = static_cast<int>(reinterpret_cast<std::intptr_t>(piece));
    if (n < 1 || n > 9) return;
    pxDrawPartialTransparentDIB(kPicture, 0, kPieceSourceY[n], kPieceWidth[n], kPieceSourceY[n] + kPieceHeight[n], x1,
                                y1, x1 + kPieceWidth[n], y1 + kPieceHeight[n], 201, -1, 255, 251, 240);
}

void Set_EC5_Crack_Factor_Mode(std::intptr_t value) {
    if (Edited != nullptr) Edited->k_cr_mode = value != 0 ? 2 : 1;
}

int Add_NAD_EC5_Editor_Row(int area, int y, int height, const char* chapter, const char* parameter,
                           const char* explanation, int font) {
    if (height > 0) Add_NAD_Row_Shading(area, y - 10, y + (height == 1 ? 2 : height));
    Add_NAD_Row_Texts(area, y, chapter, parameter, explanation, font);
    return y + height;
}

void Show_NAD_EC5_Editor(int area, NADEC5Record* r, int editable) {
    if (r == nullptr) return;
    const int* T = Compute_EC5_Display_Switches()->T;
    Edited = r;
    Fields_Active = editable != 0 ? 1 : 0;
    Kcr_Fields_Active = Fields_Active && r->k_cr_mode == 1 ? 1 : 0;
    Kcr_Value = r->k_cr_mode == 2 ? 1 : 0;
    int w = 0, h = 0;
    Texts = Get_Bitmap_Size(kPicture, &w, &h) == 0;
    Reset_NAD_Value_Guards();
    Clear_Scrollable_View_Area(area);
    int y = 20;
    if (T[9]) {
        Add_Text_to_View_Area(area, 6, 20, "Parameter für alle xelo-Stabwerksprogramme"_cp, 0x21004, Black(), 0);
        y += 25;
    }
    int top;
    if (T[8] && (top = Section(area, &y, 8, "Materialsicherheitsbeiwerte")) >= 0) y = Material_Factors(area, top, r) + 20;
    if (T[7] && (top = Section(area, &y, 7, "Modifikationsbeiwerte")) >= 0) y = Modification_Factors(area, top, r) + 20;
    if (T[6] && (top = Section(area, &y, 6, "Verformungsbeiwerte")) >= 0) y = Deformation_Factors(area, top, r) + 20;
    if (T[5] && (top = Section(area, &y, 5, "Verformungsgrenzwerte")) >= 0) y = Deflection_Limits(area, top, r) + 20;
    if (T[4] && (top = Section(area, &y, 4, "Tragfähigkeit: Rissfaktor"_cp)) >= 0) y = Crack_Factor(area, top, r) + 20;
    if (T[1] && (top = Section(area, &y, 1, "Tragfähigkeit: Nachweis der Torsionsspannungen"_cp)) >= 0)
        y = Torsion(area, top, r) + 20;
    if (T[3] && (top = Section(area, &y, 3, "Gebrauchstauglichkeit: 3. Teilnachweis"_cp)) >= 0)
        y = Net_Deflection(area, top, r) + 20;
    if (T[9] && (top = Section(area, &y, 9, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit")) >= 0) {
        Label(area, 16, top + 6, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)"_cp, kNote);
        Label(area, 16, top + 28, "Faktor                   (nur für Brettschichtholz)"_cp, NAD_FONT_NORMAL);
        Field(area, 76, top + 28, &r->nci_633_factor, "%4.2f", NAD_RANGE_POSITIVE);
        y = top + 56;
    }
    // The chapter table keeps its own open flag (slot 0 is unused by the switches).
    if (T[2] && (top = Section(area, &y, 2, "EN 1995-1-1 (Eurocode 5, Grundnorm)")) >= 0) y = Chapter_Table(area, top, r);
    Show_Scrollable_View_Area(area);
}

int Edit_NAD_EC5_Parameters(NADSet* set, int file_number) {
    if (set == nullptr) return 0;
    NADPartEditor part{"EN 1995 (Eurocode 5)", &set->ec5, sizeof set->ec5, Show_Record, Count_Invalid, 470, 640};
    const int stored = Run_NAD_Part_Editor(&part, set, file_number);
    Edited = nullptr;
    return stored;
}

void Reset_NAD_EC5_Editor(void) {
    for (int k = 1; k <= 9; ++k) Open[k] = 1;
    Edited = nullptr;
}
