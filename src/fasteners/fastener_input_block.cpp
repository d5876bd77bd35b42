// Fastener input block on register pages and the note on T-stubs with four bolts per row.
//
// State: FastenerBlockIndex, the size choice per block index with its taken flag (cleared by the
// first call of the run and by Reset_Fastener_Block_Choices), the choice entries (rebuilt on
// every call).  Columns follow the nominal layout and move right where a label needs the room in
// the screen font.

#include "fasteners/fastener_input_block.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/base.h"
#include "fasteners/fastener_catalogue.h"
#include "nad/nad.h"
#include "platform/platform.h"
#include "section_records/section_records.h"
#include "toolkit/toolkit.h"

namespace {

int FastenerBlockIndex = 0;
int FastenerChoicesPrepared = 0;
int FastenerSizeCount = BOLT_SIZE_COUNT;
int FastenerSizeChoices[FASTENER_BLOCKS_PER_RUN];
int FastenerSizeTaken[FASTENER_BLOCKS_PER_RUN];

char FastenerClassTexts[BOLT_CLASS_COUNT][8];
char FastenerSizeTexts[BOLT_SIZE_COUNT][8];
ViewAreaChoiceEntry FastenerKindChoices[4], FastenerSizeEntries[BOLT_SIZE_COUNT], FastenerClassEntries[BOLT_CLASS_COUNT];
ViewAreaChoiceEntry FastenerRivetEntries[3], FastenerPinEntries[3];
char FastenerRivetTexts[2][24], FastenerPinTexts[2][32];

int Fastener_Text_Width(const char* text, int font) { return Get_Text_Pixel_Width_In_Font(text, font); }

bool Fastener_Block_Na_De() {
    const NADEC3Record* ec3 = Get_NAD_EC3();
    return ec3 != nullptr && ec3->flags != 0;
}

// The choice lists by the record's kind on entry and the flags.
void Fill_Fastener_Choices(const FastenerRecord* f, int editable, int flags) {
    const int grey = GuiColours.inactive_silver, dim = GuiColours.dark_grey, black = GuiColours.black;
    static const char* const kKinds[4] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen"};
    for (int i = 0; i < 4; ++i) FastenerKindChoices[i] = {editable ? black : grey, kKinds[i]};
    for (int i = 0; i < BOLT_SIZE_COUNT; ++i) {
        std::snprintf(FastenerSizeTexts[i], sizeof FastenerSizeTexts[i], "%s", Get_Bolt_Size_Text(i));
        FastenerSizeEntries[i] = {editable ? (i == 7 ? dim : black) : grey, FastenerSizeTexts[i]};  // M22: no standard size
    }
    const bool na_de = Fastener_Block_Na_De();
    for (int i = 0; i < BOLT_CLASS_COUNT; ++i) {
        std::snprintf(FastenerClassTexts[i], sizeof FastenerClassTexts[i], "%s", Get_Bolt_Class_Text(i));
        int colour = black;
        if (flags & 8) {
            colour = (i == 5 || i == 6) ? black : dim;
        } else if (f->kind == 2) {
            colour = (i == 5 || i == 6) ? black : dim;
        } else if (f->kind == 4) {
            colour = i <= 5 ? black : dim;
        } else if (i >= 7) {
            colour = GuiColours.hint_brown;
        } else if (na_de && (i == 1 || i == 3 || i == 4)) {
            colour = dim;  // 4.8, 5.8, 6.8: not allowed by the German annex
        }
        FastenerClassEntries[i] = {editable ? colour : grey, FastenerClassTexts[i]};
    }
    for (int i = 0; i < 2; ++i) {
        std::snprintf(FastenerRivetTexts[i], sizeof FastenerRivetTexts[i], "%s", Get_Rivet_Steel_Text(i));
        std::snprintf(FastenerPinTexts[i], sizeof FastenerPinTexts[i], "%s", Get_Pin_Material_Text(i));
        FastenerRivetEntries[i] = {editable ? black : grey, FastenerRivetTexts[i]};
        FastenerPinEntries[i] = {editable ? black : grey, FastenerPinTexts[i]};
    }
    FastenerRivetEntries[2] = {editable ? black : grey, "Stahlsorte"};
    FastenerPinEntries[2] = {editable ? black : grey, "Stahlsorte"};
}

struct FastenerLayout {
    int area, L, text, unit, font, small;
    int* active;
};

// Label, symbol with subscript, field and unit; the field held to the range of field
// (input_ranges.h), which the connection job's and the position's readers hold too
// (Fastener_Value_Out_Of_Range).
void Fastener_Value_Line(const FastenerLayout& k, int y, int label_x, const char* label, int symbol_x,
                         const char* symbol, const char* index, int field_x, double* value, const char* format,
                         ViewAreaValueCallback callback, int field, int unit_x, const char* unit, int* active) {
    if (label != nullptr) Add_Text_to_View_Area(k.area, label_x, y, label, k.font, k.text, 0);
    Add_Text_to_View_Area(k.area, symbol_x, y, symbol, k.font, k.text, 0);
    if (index != nullptr && index[0] != '\0') Add_Text_to_View_Area(k.area, symbol_x + 8, y + 2, index, k.small, k.text, 0);
    Add_Float_Field_to_View_Area(k.area, field_x, y, value, format, k.font, k.text, active);
    Set_Item_Value_Callback(k.area, callback);
    Set_Input_Field(value, field);
    if (unit != nullptr) Add_Text_to_View_Area(k.area, unit_x, y, unit, k.font, k.unit, 0);
}

}  // namespace

int Set_Fastener_Block_Index(int n) { return FastenerBlockIndex = n; }

void Reset_Fastener_Block_Choices(void) { FastenerChoicesPrepared = 0; }

int Add_Four_Bolt_Row_Note_to_Register(int area, int left, int* y, int line_step, int colour) {
    if (y == nullptr) return 0;
    Init_GUI_Colours();
    const int font = GuiColours.font_normal;
    Add_Text_to_View_Area(area, left, *y, "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit"_cp, font,
                          colour, 0);
    Add_Text_to_View_Area(area, left, *y + 18, "zwei Schrauben je Schraubenreihe beschrieben.", font, colour, 0);
    *y += line_step + 18;
    Add_Text_to_View_Area(area, left, *y, "Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen", font,
                          colour, 0);
    Add_Text_to_View_Area(area, left, *y + 18, "Veröffentlichungen und wird unter Beachtung der jeweiligen"_cp, font,
                          colour, 0);
    Add_Text_to_View_Area(area, left, *y + 36, "Randbedingungen durchgeführt."_cp, font, colour, 0);
    *y += line_step + 36;
    return *y;
}

int* Add_Fastener_Block_to_Register(FastenerRecord* f, int area, int left, int* y, int line_step, int small_step,
                                   int editable, int flags, int detailed) {
    if (f == nullptr || y == nullptr) return y;
    Init_GUI_Colours();
    const int entry_y = *y;
    const int b = ((FastenerBlockIndex % FASTENER_BLOCKS_PER_RUN) + FASTENER_BLOCKS_PER_RUN) % FASTENER_BLOCKS_PER_RUN;
    if (!FastenerChoicesPrepared) {
        FastenerSizeCount = BOLT_SIZE_COUNT;
        for (int i = 0; i < FASTENER_BLOCKS_PER_RUN; ++i) FastenerSizeChoices[i] = FastenerSizeTaken[i] = 0;
        FastenerChoicesPrepared = 1;
    }
    if (!FastenerSizeTaken[b]) {
        FastenerSizeChoices[b] = f->size_index;
        FastenerSizeTaken[b] = 1;
    }
    Fill_Fastener_Choices(f, editable, flags);

    const int L = left;
    FastenerLayout k{};
    k.area = area, k.L = L, k.font = GuiColours.font_normal, k.small = GuiColours.font_small;
    k.text = editable ? GuiColours.black : GuiColours.inactive_silver;
    k.unit = editable ? GuiColours.grey_160 : GuiColours.inactive_silver;
    const int note_colour = editable ? GuiColours.value_blue : GuiColours.inactive_silver;
    k.active = Take_Item_Active_Flag(editable ? 1 : 0);
    const int font = k.font;

    // the choice column, right of the widest caption of the first column
    int widest = Fastener_Text_Width("Verbindungsmittel", GuiColours.font_bold);
    for (const char* t : {"Nietwerkstoff", "Bolzenwerkstoff", "Schraubengröße"_cp, "Festigkeitsklasse"})
        widest = std::max(widest, Fastener_Text_Width(t, font));
    // the choice's frame begins 7 px left of its text: one character cell (8 px) stays free
    // between the caption and the frame
    const int C = L + std::max(135, widest + 8 + 7 + 1);

    const bool kind_choice = (flags & 3) == 0;
    if (kind_choice) {
        Add_Text_to_View_Area(area, L, *y, "Verbindungsmittel", GuiColours.font_bold, k.text, 0);
        if (f->kind < 0 || f->kind > 3) f->kind = 0;
        Add_Choice_List_to_View_Area(area, C, *y, FastenerKindChoices, font, 14, 4, &f->kind, k.active);
        *y += line_step;
    } else {
        f->kind = 0;
    }

    auto material_line = [&](const char* label, ViewAreaChoiceEntry* entries, int width, int remark_x) {
        Add_Text_to_View_Area(area, L, *y, label, font, k.text, 0);
        Add_Choice_List_to_View_Area(area, C, *y, entries, font, width, 3, &f->material_choice, k.active);
        if (f->material_choice < 2)
            Add_Text_to_View_Area(area, remark_x, *y, "s. NA-DE", font, GuiColours.hint_brown, 0);
        *y += line_step;
        if (f->material_choice == 2)
            Add_Steel_Grade_Block_to_Register(&f->material, area, C, y, line_step, small_step, editable ? 1 : 0,
                                              GuiColours.black, 0);
    };
    const int value_symbol = L + std::max(155, Fastener_Text_Width("Bolzenlochdurchmesser", font) + 10);
    if (f->kind == 1) {
        material_line("Nietwerkstoff", FastenerRivetEntries, 7, C + 90);
        Fastener_Value_Line(k, *y, L, "Nietlochdurchmesser", value_symbol, "d", "0", value_symbol + 60, &f->d0, "%6.1f",
                            Keep_Input_Nonnegative_In_Range, INPUT_BOLT_DIAMETER, value_symbol + 125, "mm", k.active);
        *y += line_step;
    } else if (f->kind == 3) {
        material_line("Bolzenwerkstoff", FastenerPinEntries, 22, C + 220);
        Fastener_Value_Line(k, *y, L, "Bolzendurchmesser", value_symbol, "d", "", value_symbol + 60, &f->d_pin,
                            "%6.1f", Keep_Input_Nonnegative_In_Range, INPUT_PIN_DIAMETER, value_symbol + 125, "mm", k.active);
        *y += line_step;
        Fastener_Value_Line(k, *y, L, "Bolzenlochdurchmesser", value_symbol, "d", "0", value_symbol + 60, &f->d0,
                            "%6.1f", Keep_Input_Nonnegative_In_Range, INPUT_PIN_DIAMETER, value_symbol + 125, "mm", k.active);
        *y += line_step;
        Add_Check_Box_to_View_Area(area, L + 20, *y, "Bolzen austauschbar", font, k.text, &f->pin_replaceable, k.active);
        *y += line_step;
    } else {
        // size
        if ((flags & 0x20) == 0) {
            Add_Text_to_View_Area(area, L, *y, "Schraubengröße"_cp, font, k.text, 0);
            int* size_active = Take_Item_Active_Flag(editable && f->nonstandard_size == 0 ? 1 : 0);
            Add_Choice_List_to_View_Area(area, C, *y, FastenerSizeEntries, font, 3, FastenerSizeCount, &FastenerSizeChoices[b],
                                         size_active);
            f->size_index = FastenerSizeChoices[b];
            Add_Check_Box_to_View_Area(area, C + 90, *y, "Vorgabe", font, k.text, &f->nonstandard_size, k.active);
            if (f->nonstandard_size) {
                *y += line_step;
                static const struct {
                    const char* label;
                    const char* symbol;
                    const char* index;
                    double FastenerRecord::*value;
                    const char* format;
                    const char* unit;
                    int field;
                } kOwn[] = {
                    {"Schaftdurchmesser", "d", "", &FastenerRecord::d, "%6.1f", "mm", INPUT_BOLT_DIAMETER},
                    {"Nennlochspiel", "úd"_cp, "", &FastenerRecord::delta_d, "%6.1f", "mm", INPUT_HOLE_CLEARANCE},
                    {"Bruttofläche (Schaft)"_cp, "A", "", &FastenerRecord::A, "%6.3f", "cm²"_cp, INPUT_BOLT_AREA},
                    {"Spannungsfläche"_cp, "A", "s", &FastenerRecord::A_s, "%6.3f", "cm²"_cp, INPUT_BOLT_AREA},
                    {"Schraubenkopf-Schlüsselweite"_cp, "d", "s", &FastenerRecord::d_s, "%6.2f", "mm",
                     INPUT_OPTIONAL_DIMENSION},
                    {"Schraubenkopf-Eckenmaß"_cp, "d", "e", &FastenerRecord::d_e, "%6.2f", "mm", INPUT_OPTIONAL_DIMENSION},
                    {"Schraubenkopfhöhe"_cp, "t", "k", &FastenerRecord::t_k, "%6.1f", "mm", INPUT_OPTIONAL_DIMENSION},
                    {"Höhe der Mutter"_cp, "t", "m", &FastenerRecord::t_m, "%6.1f", "mm", INPUT_OPTIONAL_DIMENSION},
                    {"Unterlegscheibe-Durchmesser", "d", "p", &FastenerRecord::d_p, "%6.1f", "mm",
                     INPUT_OPTIONAL_DIMENSION},
                    {"Unterlegscheibe-Blechdicke", "t", "p", &FastenerRecord::t_p, "%6.1f", "mm",
                     INPUT_OPTIONAL_DIMENSION},
                };
                int w = 0;
                for (const auto& o : kOwn) w = std::max(w, Fastener_Text_Width(o.label, font));
                const int S = L + std::max(205, 20 + w + 10);
                int* clearance_active = Take_Item_Active_Flag(editable && f->kind_of_hole != HOLE_OVERSIZED ? 1 : 0);
                for (const auto& o : kOwn) {
                    Fastener_Value_Line(k, *y, L + 20, o.label, S, o.symbol, o.index, S + 35, &(f->*o.value), o.format,
                                        Keep_Input_Nonnegative_In_Range, o.field, S + 100, o.unit,
                                        o.value == &FastenerRecord::delta_d ? clearance_active : k.active);
                    *y += line_step;
                }
                Add_Text_to_View_Area(area, L + 20, *y, "Unterlegscheibe", font, k.text, 0);
                Add_Radio_Button_to_View_Area(area, S - 15, *y, "einseitig", font, k.text, 1, &f->washer_sides,
                                              k.active);
                Add_Radio_Button_to_View_Area(area, S + 85, *y, "beidseitig", font, k.text, 2, &f->washer_sides,
                                              k.active);
            }
            *y += line_step;
        }
        // property class
        const int class_count = (flags & 0x200) ? BOLT_CLASS_LAST_CARBON + 1 : BOLT_CLASS_COUNT;
        Add_Text_to_View_Area(area, L, *y, "Festigkeitsklasse", font, k.text, 0);
        int* class_active = Take_Item_Active_Flag(editable && f->own_strengths == 0 ? 1 : 0);
        if ((flags & 8) && !f->own_strengths) f->class_index = std::min(std::max(f->class_index, 5), 6);
        // "10.9" has four characters: the choice is four wide, so no class runs into the drop button
        Add_Choice_List_to_View_Area(area, C, *y, FastenerClassEntries, font, 4, class_count, &f->class_index, class_active);
        Add_Check_Box_to_View_Area(area, C + 90, *y, "Vorgabe", font, k.text, &f->own_strengths, k.active);
        if (!f->own_strengths && f->class_index > BOLT_CLASS_LAST_CARBON)
            Add_Text_to_View_Area(area, C + 160, *y, "Edelstahl", k.small, GuiColours.hint_brown, 0);
        *y += line_step;
        if (f->own_strengths) {
            if (flags & 8) {
                // a high-strength bolt: at least the strengths of class 8.8 apply (EN 1993-1-8 Table 3.1)
                if (f->f_yb < 540.1) f->f_yb = 640.0;
                if (f->f_ub < 700.1) f->f_ub = 800.0;
            }
            const int S = L + std::max(145, 20 + Fastener_Text_Width("char. Zugfestigkeit", font) + 10);
            Fastener_Value_Line(k, *y, L + 20, "char. Streckgrenze", S, "f", "yb", S + 35, &f->f_yb, "%6.1f",
                                Keep_Input_Amount_In_Range, INPUT_STRENGTH, S + 100, "N/mm²"_cp, k.active);
            *y += line_step;
            Fastener_Value_Line(k, *y, L + 20, "char. Zugfestigkeit", S, "f", "ub", S + 35, &f->f_ub, "%6.1f",
                                Keep_Input_Amount_In_Range, INPUT_STRENGTH, S + 100, "N/mm²"_cp, k.active);
            *y += line_step;
            if (f->kind == 0 && (flags & 0x40)) {
                Fastener_Value_Line(k, *y, L + 20, "Bruchdehnung", S, "¥"_cp, "ub", S + 35, &f->eps_ub, "%6.1f",
                                    Keep_Input_Amount_In_Range, INPUT_ELONGATION, S + 100, "%", k.active);
                *y += line_step;
            }
        }
        if (f->kind == 2) {
            const int S = L + std::max(205, Fastener_Text_Width("Festigkeit des Injektionsharzes", font) + 10);
            Fastener_Value_Line(k, *y, L, "Festigkeit des Injektionsharzes", S, "f", "b,resin", S + 70, &f->f_b_resin,
                                "%6.1f", Keep_Input_Amount_In_Range, INPUT_RESIN_STRENGTH, S + 135, "N/mm²"_cp, k.active);
            *y += line_step;
        }
        // key width, preload and fitted bolt
        const bool table_class = !f->own_strengths;
        const int ci = f->class_index;
        const bool high = table_class ? (ci == 5 || ci == 6 || ci == 9) : f->f_ub > 700.1;
        const bool high_slip = table_class ? (ci == 5 || ci == 6) : f->f_ub > 700.1;
        const char* hv_note = table_class ? (ci == 9 ? "Edelstahl A80: HV-Schraube" : "FK 8.8 oder 10.9: HV-Schraube")
                                          : "f     > 700 N/mm²: HV-Schraube"_cp;
        if (f->size_index < BOLT_SIZE_COUNT && !f->nonstandard_size && f->kind != 2 && detailed) {
            const int X2 = kind_choice ? L + 225 : L + 190;
            int note_bottom = *y;
            bool normal_note = false;
            if (f->size_index < BOLT_SIZE_FIRST_HV || (flags & 0x10)) {
                f->large_key_width = 0;
            } else if (flags & 8) {
                f->large_key_width = 1;
            } else {
                Add_Radio_Button_to_View_Area(area, L + 20, *y, "normale Schlüsselweite"_cp, font, k.text, 0,
                                              &f->large_key_width, k.active);
                Add_Radio_Button_to_View_Area(area, std::max(X2, L + 20 + Fastener_Text_Width("normale Schlüsselweite"_cp, font) + 36),
                                              *y, "große Schlüsselweite"_cp, font, k.text, 1, &f->large_key_width, k.active);
                if (!f->large_key_width) {
                    Add_Text_to_View_Area(area, L + 20, *y + 14, "nicht vorgespannt", k.small, note_colour, 0);
                    normal_note = true;
                }
            }
            if (f->large_key_width && !((f->size_index < BOLT_SIZE_FIRST_HV) || (flags & 0x10))) {
                const int X = std::max(X2, L + 20 + Fastener_Text_Width("normale Schlüsselweite"_cp, font) + 36);
                const int ny = (flags & 8) ? *y : *y + 14;
                if (high) {
                    Add_Text_to_View_Area(area, X - 20, ny, hv_note, k.small, note_colour, 0);
                    if (!table_class) Add_Text_to_View_Area(area, X - 16, ny + 2, "ub", k.small, note_colour, 0);
                    if (f->kind_of_hole == HOLE_NORMAL && !f->countersunk)
                        Add_Text_to_View_Area(area, X - 20, ny + 12,
                                              f->slip_resistant && !(flags & 4) ? "kontrolliert voll vorgespannt"
                                                                                 : "planmäßig vorgespannt"_cp,
                                              k.small, note_colour, 0);
                    note_bottom = ny + 12;
                } else if (!(flags & 8)) {
                    Add_Text_to_View_Area(area, X, ny, "vorgespannt", k.small, note_colour, 0);
                    note_bottom = ny;
                }
            }
            *y += line_step;
            const bool fitted_option = !(flags & 0x80) && !(table_class && ci > BOLT_CLASS_LAST_CARBON);
            if (normal_note && fitted_option) *y += 12;
            if (fitted_option && f->kind == 0) {
                Add_Check_Box_to_View_Area(area, L + 20, *y, "Passschraube", font, k.text, &f->fitted, k.active);
                *y += line_step;
            } else {
                f->fitted = 0;
            }
            if (f->large_key_width && high_slip && !(flags & 4) && f->kind == 0) {
                Add_Check_Box_to_View_Area(area, L + 20, *y, "gleitfeste Verbindung", font, k.text, &f->slip_resistant,
                                           k.active);
                if (f->slip_resistant) {
                    *y += ((flags & 0x80) || f->nonstandard_size) ? line_step : small_step;
                    *y += line_step - small_step;
                    const int S = L + std::max(190, 20 + Fastener_Text_Width("Vorspannkraft je Schraube", font) + 10);
                    Fastener_Value_Line(k, *y, L + 20, "Vorspannkraft je Schraube", S, "F", "p,C", S + 35, &f->F_pC,
                                        "%6.1f", Keep_Input_Nonnegative_In_Range, INPUT_PRELOAD, S + 100, "kN", k.active);
                    Add_Text_to_View_Area(area, S + 15, *y + 14, "= 0: volle Vorspannung", k.small, note_colour, 0);
                    note_bottom = *y + 14;
                }
                *y += line_step;
            } else {
                f->slip_resistant = 0;
            }
            *y = std::max(*y, note_bottom + small_step);
        } else if (f->kind == 0 || f->kind == 2) {
            if (!(flags & 0x10) && high) {
                const int ny = *y - (line_step - small_step);
                Add_Text_to_View_Area(area, table_class ? L + 130 : L + 175, ny, hv_note, k.small, note_colour, 0);
                if (!table_class) Add_Text_to_View_Area(area, L + 179, ny + 2, "ub", k.small, note_colour, 0);
                f->large_key_width = 1;
            } else {
                f->large_key_width = 0;
            }
            f->slip_resistant = 0;
            f->fitted = 0;
        }
        // hole and bolt end
        const bool hole_items = ((flags & 0x100) || kind_choice) && !f->fitted && !f->countersunk && !f->threaded_hole;
        if (hole_items) {
            const int right = L + std::max(225, 20 + Fastener_Text_Width("normales Lochspiel", font) + 36);
            Add_Radio_Button_to_View_Area(area, L + 20, *y, "normales Lochspiel", font, k.text, HOLE_NORMAL,
                                          &f->kind_of_hole, k.active);
            Add_Radio_Button_to_View_Area(area, right, *y, "übergroßes Loch"_cp, font, k.text, HOLE_OVERSIZED,
                                          &f->kind_of_hole, k.active);
            if (f->kind == 0) {
                *y += small_step;
                if (!f->slip_resistant) {
                    Add_Radio_Button_to_View_Area(area, L + 20, *y, "Langloch horizontal", font, k.text,
                                                  HOLE_SHORT_SLOT_ACROSS, &f->kind_of_hole, k.active);
                    Add_Radio_Button_to_View_Area(area, right, *y, "Langloch vertikal", font, k.text,
                                                  HOLE_SHORT_SLOT_ALONG, &f->kind_of_hole, k.active);
                } else {
                    const int slot_right =
                        std::max(right, L + 20 + Fastener_Text_Width("kurzes Langloch ç Kraftrichtg."_cp, font) + 36);
                    Add_Radio_Button_to_View_Area(area, L + 20, *y, "kurzes Langloch ç Kraftrichtg."_cp, font, k.text,
                                                  HOLE_SHORT_SLOT_ACROSS, &f->kind_of_hole, k.active);
                    Add_Radio_Button_to_View_Area(area, slot_right, *y, "kurzes Langloch å Kraftrichtg."_cp, font,
                                                  k.text, HOLE_SHORT_SLOT_ALONG, &f->kind_of_hole, k.active);
                    *y += small_step;
                    Add_Radio_Button_to_View_Area(area, L + 20, *y, "großes Langloch ç Kraftrichtg."_cp, font, k.text,
                                                  HOLE_LONG_SLOT_ACROSS, &f->kind_of_hole, k.active);
                    Add_Radio_Button_to_View_Area(area, slot_right, *y, "großes Langloch å Kraftrichtg."_cp, font,
                                                  k.text, HOLE_LONG_SLOT_ALONG, &f->kind_of_hole, k.active);
                }
            }
            *y += line_step;
            const int S = L + std::max(129, 20 + Fastener_Text_Width("großes Lochspiel"_cp, font) + 10);
            if (f->kind_of_hole == HOLE_OVERSIZED) {
                Fastener_Value_Line(k, *y, L + 20, "großes Lochspiel"_cp, S, "úd"_cp, "groß"_cp, S + 51,
                                    &f->extra_clearance, "%6.1f", Keep_Input_Nonnegative_In_Range, INPUT_HOLE_CLEARANCE,
                                    S + 116, "mm", k.active);
                *y += line_step;
            } else if (f->kind_of_hole > HOLE_OVERSIZED) {
                Fastener_Value_Line(k, *y, L + 20, "Lochlänge"_cp, S, "d", "lang", S + 51, &SlotLengthValue, "%6.1f",
                                    Keep_Input_Nonnegative_In_Range, INPUT_SLOT_LENGTH, S + 116, "mm", k.active);
                *y += line_step;
            }
            *y += 5;
        } else {
            f->kind_of_hole = HOLE_NORMAL;
        }
        if (f->kind == 0 && f->class_index <= BOLT_CLASS_LAST_CARBON && !f->large_key_width && !(flags & 2)) {
            Add_Check_Box_to_View_Area(area, L + 20, *y, "Senkschraube", font, k.text, &f->countersunk, k.active);
            if (f->countersunk) {
                const int X = L + std::max(110, 20 + Fastener_Text_Width("Senkschraube", font) + 14);
                Fastener_Value_Line(k, *y, 0, nullptr, X, "t", "k,s", X + 35, &f->t_ks, "%5.1f",
                                    Keep_Input_Nonnegative_In_Range, INPUT_OPTIONAL_DIMENSION, X + 90, "mm", k.active);
                Add_Text_to_View_Area(area, X, *y + 14, "Senkung des Kopfes", k.small, GuiColours.hint_brown, 0);
                if (!(flags & 1) && !f->threaded_hole) {
                    Fastener_Value_Line(k, *y, 0, nullptr, X + 130, "t", "m,s", X + 165, &f->t_ms, "%5.1f",
                                        Keep_Input_Nonnegative_In_Range, INPUT_OPTIONAL_DIMENSION, X + 220, "mm", k.active);
                    Add_Text_to_View_Area(area, X + 130, *y + 14, "Senkung der Mutter", k.small, GuiColours.hint_brown,
                                          0);
                } else {
                    f->t_ms = 0.0;
                }
                *y += 14;
            }
            *y += line_step;
        } else if (flags & 2) {
            f->countersunk = 0;
        }
        if (kind_choice && f->kind == 0 && f->class_index <= BOLT_CLASS_LAST_CARBON) {
            int* thread_active = Take_Item_Active_Flag(editable && !f->fitted ? 1 : 0);
            Add_Check_Box_to_View_Area(area, L + 20, *y, "Bohrloch mit Gewinde", font, k.text, &f->threaded_hole,
                                       thread_active);
            if (f->threaded_hole) {
                const int X = L + std::max(155, 20 + Fastener_Text_Width("Bohrloch mit Gewinde", font) + 14);
                // up to 10000 mm as the connection job's reader holds it; a negative depth becomes 0
                Fastener_Value_Line(k, *y, 0, nullptr, X, "úe"_cp, "", X + 35, &f->l_e, "%6.1f",
                                    Keep_Input_Nonnegative_In_Range, INPUT_LENGTH_MM, X + 100, "mm", k.active);
                Add_Text_to_View_Area(area, X, *y + 14, "Einschraubtiefe", k.small, GuiColours.hint_brown, 0);
                *y += 14;
            }
            *y += line_step;
        } else if (!kind_choice) {
            f->threaded_hole = 0;
        }
    }
    *y = std::max(*y, entry_y);
    Take_Item_Active_Flag(editable ? 1 : 0);
    ++FastenerBlockIndex;
    return y;
}

std::string Fastener_Value_Out_Of_Range(const FastenerRecord* f) {
    if (f == nullptr) return std::string();
    struct Value {
        const char* name;
        double value;
        int field;
    };
    std::vector<Value> shown;
    if (f->kind == FASTENER_RIVET) {
        shown.push_back({"d_0", f->d0, INPUT_BOLT_DIAMETER});
    } else if (f->kind == FASTENER_PIN) {
        shown.push_back({"d", f->d_pin, INPUT_PIN_DIAMETER});
        shown.push_back({"d_0", f->d0, INPUT_PIN_DIAMETER});
    } else {
        if (f->nonstandard_size)
            shown.insert(shown.end(), {{"d", f->d, INPUT_BOLT_DIAMETER},
                                       {"úd"_cp, f->delta_d, INPUT_HOLE_CLEARANCE},
                                       {"A", f->A, INPUT_BOLT_AREA},
                                       {"A_s", f->A_s, INPUT_BOLT_AREA},
                                       {"d_s", f->d_s, INPUT_OPTIONAL_DIMENSION},
                                       {"d_e", f->d_e, INPUT_OPTIONAL_DIMENSION},
                                       {"t_k", f->t_k, INPUT_OPTIONAL_DIMENSION},
                                       {"t_m", f->t_m, INPUT_OPTIONAL_DIMENSION},
                                       {"d_p", f->d_p, INPUT_OPTIONAL_DIMENSION},
                                       {"t_p", f->t_p, INPUT_OPTIONAL_DIMENSION}});
        if (f->own_strengths)
            shown.insert(shown.end(), {{"f_yb", f->f_yb, INPUT_STRENGTH},
                                       {"f_ub", f->f_ub, INPUT_STRENGTH},
                                       {"¥_ub"_cp, f->eps_ub, INPUT_ELONGATION}});
        if (f->kind == FASTENER_INJECTION_BOLT) shown.push_back({"f_b,resin", f->f_b_resin, INPUT_RESIN_STRENGTH});
        if (f->slip_resistant) shown.push_back({"F_p,C", f->F_pC, INPUT_PRELOAD});
        // the page shows an oversized hole's clearance and a slot's length, d + clearance
        if (f->kind_of_hole == HOLE_OVERSIZED)
            shown.push_back({"úd_groß"_cp, f->extra_clearance, INPUT_HOLE_CLEARANCE});
        else if (f->kind_of_hole > HOLE_OVERSIZED)
            shown.push_back({"d_lang", f->d + f->extra_clearance, INPUT_SLOT_LENGTH});
        if (f->countersunk)
            shown.insert(shown.end(), {{"t_k,s", f->t_ks, INPUT_OPTIONAL_DIMENSION},
                                       {"t_m,s", f->t_ms, INPUT_OPTIONAL_DIMENSION}});
    }
    // a rivet's, pin's or anchor bolt's own steel, shown by the grade block
    if (f->kind != FASTENER_BOLT && f->kind != FASTENER_INJECTION_BOLT && f->material_choice == 2)
        for (const MaterialFieldValue& m : Material_Field_Values(f->material)) shown.push_back({m.name, m.value, m.field});
    for (const Value& v : shown) {
        if (v.value == 0.0) continue;
        const std::string outside = Value_Out_Of_Range_Text(v.field, v.name, v.value);
        if (!outside.empty()) return outside;
    }
    return std::string();
}
