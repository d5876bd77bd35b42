// Weld input block on register pages and the value callbacks of its fields.  No state.

#include "welds/weld_input_block.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/base.h"
#include "platform/platform.h"
#include "section_records/section_records.h"
#include "toolkit/toolkit.h"
#include "welds/weld_limits.h"

namespace {

// A corrected angle is reported, so that the user sees why the field shows another value.
void Report_Weld_Angle(double entered, double kept) {
    if (std::fabs(entered - kept) > 1e-9)
        Emit_Hint_Message("Der Öffnungswinkel %.0f° wird zu %.0f°"_cp, entered, kept);
}

void Weld_Butt_Angle_Callback(std::intptr_t address) {
    double* v = reinterpret_cast<double*>(address);
    const double entered = *v;
    Report_Weld_Angle(entered, *Clamp_Butt_Weld_Angle(v));
}
void Weld_Right_Angle_Callback(std::intptr_t address) {
    double* v = reinterpret_cast<double*>(address);
    const double entered = *v;
    Report_Weld_Angle(entered, *Snap_Weld_Angle_Right(v));
}
void Weld_Fillet_Angle_Callback(std::intptr_t address) {
    double* v = reinterpret_cast<double*>(address);
    const double entered = *v;
    Report_Weld_Angle(entered, *Clamp_Fillet_Weld_Angle(v));
}

struct WeldBlockLayout {
    int area, left, symbol, field, unit;
    int text_colour, unit_colour;
    int* active;
    const char* subscript;
};

// Symbol with the caller's subscript 8 px right of it, 2 px lower in the small font.
void Weld_Symbol(const WeldBlockLayout& k, int x, int y, const char* symbol, const char* own_index) {
    Add_Text_to_View_Area(k.area, x, y, symbol, GuiColours.font_normal, k.text_colour, 0);
    const char* index = own_index != nullptr ? own_index : k.subscript;
    if (index != nullptr && index[0] != '\0')
        Add_Text_to_View_Area(k.area, x + 8, y + 2, index, GuiColours.font_small, k.text_colour, 0);
}

// One line: caption at the block's left edge (none: null), symbol, field, unit.  field: the
// range of input_ranges.h that the field and Weld_Value_Out_Of_Range hold it to (-1: none, the
// angle that its callback corrects).
void Weld_Value_Line(const WeldBlockLayout& k, int y, const char* caption, const char* symbol, const char* index,
                     double* value, const char* format, ViewAreaValueCallback callback, int field, const char* unit,
                     int* active) {
    if (caption != nullptr) Add_Text_to_View_Area(k.area, k.left, y, caption, GuiColours.font_normal, k.text_colour, 0);
    Weld_Symbol(k, k.symbol, y, symbol, index);
    Add_Float_Field_to_View_Area(k.area, k.field, y, value, format, GuiColours.font_normal, k.text_colour, active);
    Set_Item_Value_Callback(k.area, callback);
    if (field >= 0)
        Set_Input_Field(value, field);
    else
        Remember_Good_Input(value);
    if (unit != nullptr) Add_Text_to_View_Area(k.area, k.unit, y, unit, GuiColours.font_normal, k.unit_colour, 0);
}

}  // namespace

double* Clamp_Butt_Weld_Angle(double* value) {
    if (value != nullptr && (*value < 0.1 || *value > 179.0)) *value = 0.0;
    return value;
}

double* Snap_Weld_Angle_Right(double* value) {
    if (value != nullptr) *value = *value < 0.1 ? 0.0 : 90.0;
    return value;
}

double* Clamp_Fillet_Weld_Angle(double* value) {
    if (value == nullptr) return value;
    if (*value < 0.1)
        *value = 0.0;
    else if (*value < 60.0)
        *value = 60.0;
    else if (*value > 120.0)
        *value = 120.0;
    return value;
}

void Prepare_Weld_Block(void) {}

int Check_Weld_Record_Quiet(WeldRecord* record) {
    if (record == nullptr) return 0;
    return Check_Weld_Constructive_Limits(record, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}

int* Add_Weld_Block_to_Register(WeldRecord* w, int area, int left, int* y, int line_step, int small_step, int editable,
                                int flags, const char* subscript) {
    if (w == nullptr || y == nullptr) return y;
    Init_GUI_Colours();
    const bool compact = flags < 0;
    if (compact) flags = 1;
    const bool full = flags == 0;
    const bool kind_buttons = full || (flags & (2 | 4 | 8 | 0x20)) != 0;
    const bool partial_only = (flags & 8) != 0;
    const bool no_length = !full && (flags & (1 | 4 | 8)) != 0;
    const bool angle_shown = full || (flags & (2 | 0x20)) != 0;
    const bool right_only = (flags & 0x20) != 0;

    // What the form cannot show, the record must not hold.
    if (!kind_buttons) w->weld_type = WELD_FILLET;
    if (!full && (w->weld_type == WELD_SLOT || w->weld_type == WELD_PLUG)) w->weld_type = WELD_FILLET;
    if (partial_only) w->full_penetration = 0;
    if (no_length) w->weld_length = 0.0, w->full_length = 1;
    if (!full) w->full_length = 1;
    if (!angle_shown) w->opening_angle = 90.0;
    if (right_only) {
        if (w->weld_type == WELD_FILLET)
            w->opening_angle = 90.0;
        else
            w->opening_angle = std::fabs(w->opening_angle) < 0.01 ? 0.0 : 90.0;
    }
    const bool fillet = w->weld_type == WELD_FILLET;
    const bool butt = w->weld_type == WELD_BUTT;
    const bool plug = w->weld_type == WELD_PLUG;

    WeldBlockLayout k{};
    k.area = area, k.left = left, k.subscript = subscript;
    // the symbol column stands right of the widest caption of the form (screen font, 8 px each)
    int widest = 0;
    for (const char* caption : {"Schweißnahtlänge"_cp, "wirksame Nahtdicke", "Einbrandtiefe", "Öffnungswinkel"_cp,
                                "Lochdurchmesser", plug ? "Dicke der Lochschweißung"_cp : "Lochlänge"_cp})
        widest = std::max(widest, Get_Text_Pixel_Width_In_Font(caption, GuiColours.font_normal));
    const int symbol = std::max(plug ? 165 : 125, widest + 10);
    if (compact)
        k.symbol = left - 25, k.field = left, k.unit = left + 65;
    else
        k.symbol = left + symbol, k.field = left + symbol + 25, k.unit = left + symbol + 90;
    k.text_colour = editable ? GuiColours.black : GuiColours.inactive_silver;
    k.unit_colour = editable ? GuiColours.grey_160 : GuiColours.inactive_silver;
    k.active = Take_Item_Active_Flag(editable ? 1 : 0);
    const int font = GuiColours.font_normal;

    if (kind_buttons) {
        Add_Radio_Button_to_View_Area(area, left + 20, *y, "Kehlnaht", font, k.text_colour, WELD_FILLET, &w->weld_type,
                                      k.active);
        Add_Radio_Button_to_View_Area(area, left + 20, *y + small_step,
                                      partial_only ? "Stumpfnaht, nicht durchgeschweißt"_cp : "Stumpfnaht", font,
                                      k.text_colour, WELD_BUTT, &w->weld_type, k.active);
        *y += small_step;
        if (butt && !partial_only) {
            // beside the butt-weld button, clear of its label
            const int px = left + std::max(115, 20 + 36 + Get_Text_Pixel_Width_In_Font("Stumpfnaht", font));
            Add_Radio_Button_to_View_Area(area, px, *y, "durchgeschweißt"_cp, font, k.text_colour, 1,
                                          &w->full_penetration, k.active);
            Add_Radio_Button_to_View_Area(area, px, *y + small_step, "nicht durchgeschweißt"_cp, font,
                                          k.text_colour, 0, &w->full_penetration, k.active);
            *y += small_step;
        }
        *y += small_step;
    }
    if (full) {
        Add_Radio_Button_to_View_Area(area, left + 20, *y, "Schlitznaht", font, k.text_colour, WELD_SLOT, &w->weld_type,
                                      k.active);
        Add_Radio_Button_to_View_Area(area, left + 20, *y + small_step, "Lochschweißung"_cp, font, k.text_colour,
                                      WELD_PLUG, &w->weld_type, k.active);
        *y += small_step + line_step;
        if (!fillet && !butt) {
            Weld_Value_Line(k, *y, "Lochdurchmesser", "d", nullptr, &w->slot_diameter, "%6.1f",
                            Keep_Input_Nonnegative_In_Range, INPUT_LENGTH_MM, "mm", k.active);
            *y += line_step;
            Weld_Value_Line(k, *y, "Lochlänge"_cp, "l", nullptr, &w->slot_length, "%6.1f",
                            Keep_Input_Nonnegative_In_Range, INPUT_LENGTH_MM, "mm", k.active);
            *y += line_step;
        }
    }
    if (fillet || butt) {
        if (!no_length) {
            // l_w: the caller's subscript follows the w ("w1")
            const std::string index = std::string("w") + (subscript != nullptr ? subscript : "");
            Weld_Value_Line(k, *y, compact ? nullptr : "Schweißnahtlänge"_cp, "l", index.c_str(), &w->weld_length,
                            "%6.1f", Keep_Input_Nonnegative_In_Range, INPUT_LENGTH_MM, "mm", k.active);
            *y += line_step;
            if (full && fillet) {
                Add_Check_Box_to_View_Area(area, left + 20, *y, "Schweißnaht voll ausgeführt"_cp, font, k.text_colour,
                                           &w->full_length, k.active);
                const int t = left + std::max(190, 20 + 30 + Get_Text_Pixel_Width_In_Font(
                                                                   "Schweißnaht voll ausgeführt"_cp, font));
                Add_Text_to_View_Area(area, t, *y, "(l     = l  )", font, k.text_colour, 0);
                Add_Text_to_View_Area(area, t + Get_Text_Pixel_Width_In_Font("(l", font), *y + 2, "eff", GuiColours.font_small, k.text_colour, 0);
                Add_Text_to_View_Area(area, t + Get_Text_Pixel_Width_In_Font("(l     = l", font), *y + 2, "w", GuiColours.font_small, k.text_colour, 0);
                *y += line_step;
            } else {
                w->full_length = 1;
            }
        }
    }
    // Throat: derived from the plates for a fully penetrated butt weld, else entered
    if (butt && w->full_penetration) {
        if ((flags & (4 | 0x20)) == 0) {
            if (!compact)
                Add_Text_to_View_Area(area, left, *y, "wirksame Nahtdicke", font, k.text_colour, 0);
            Weld_Symbol(k, k.symbol, *y, "a", nullptr);
            const int d = k.symbol + 10 + (subscript != nullptr ? 8 * static_cast<int>(std::strlen(subscript)) : 0);
            if (w->opening_angle < 0.1) {
                Add_Text_to_View_Area(area, d, *y, " = min(t  ,t  )", font, k.text_colour, 0);
                Add_Text_to_View_Area(area, d + Get_Text_Pixel_Width_In_Font(" = min(t", font), *y + 2, "1", GuiColours.font_small, k.text_colour, 0);
                Add_Text_to_View_Area(area, d + Get_Text_Pixel_Width_In_Font(" = min(t  ,t", font), *y + 2, "2", GuiColours.font_small, k.text_colour, 0);
            } else {
                Add_Text_to_View_Area(area, d, *y, " = t", font, k.text_colour, 0);
                Add_Text_to_View_Area(area, d + Get_Text_Pixel_Width_In_Font(" = t", font), *y + 2, "2", GuiColours.font_small, k.text_colour, 0);
            }
            *y += line_step;
        }
    } else {
        const char* caption = compact ? nullptr : plug ? "Dicke der Lochschweißung"_cp : "wirksame Nahtdicke";
        // a weld shown has a throat: above 0 up to 250 mm; a negative one is refused with that range
        Weld_Value_Line(k, *y, caption, "a", nullptr, &w->throat, "%6.1f", Keep_Input_In_Range, INPUT_WELD_THROAT,
                        "mm", k.active);
        *y += line_step;
    }
    if (full && fillet) {
        Weld_Value_Line(k, *y, "Einbrandtiefe", "e", nullptr, &w->penetration, "%6.1f",
                        Keep_Input_Nonnegative_In_Range, INPUT_OPTIONAL_DIMENSION, "mm", k.active);
        Add_Text_to_View_Area(area, k.unit + 30, *y, "¾ e"_cp, font, k.text_colour, 0);
        Add_Text_to_View_Area(area, k.unit + 30 + Get_Text_Pixel_Width_In_Font("¾ e"_cp, font), *y + 2, "max", GuiColours.font_small, k.text_colour, 0);
        *y += line_step;
    }
    if (angle_shown && (fillet || butt)) {
        int* angle_active = k.active;
        ViewAreaValueCallback callback = Weld_Butt_Angle_Callback;
        if (fillet) {
            callback = right_only ? Weld_Right_Angle_Callback : Weld_Fillet_Angle_Callback;
            if (right_only) angle_active = Take_Item_Active_Flag(0);
        }
        Weld_Value_Line(k, *y, compact ? nullptr : "Öffnungswinkel"_cp, "┌"_cp, nullptr, &w->opening_angle, "%6.0f",
                        callback, -1, "°"_cp, angle_active);
        const char* remark = butt ? "┌ = 0°: geschweißter Stoß"_cp : right_only ? "nur rechtwinklig" : nullptr;
        if (remark != nullptr)
            Add_Text_to_View_Area(area, k.unit + 30, *y, remark, GuiColours.font_small,
                                  editable ? GuiColours.hint_brown : GuiColours.inactive_silver, 0);
        *y += line_step;
    }
    Take_Item_Active_Flag(editable ? 1 : 0);
    return y;
}

std::string Weld_Value_Out_Of_Range(const WeldRecord* w) {
    if (w == nullptr) return std::string();
    const bool fillet = w->weld_type == WELD_FILLET, butt = w->weld_type == WELD_BUTT;
    // the block's fields for the weld's kind, their ranges as there: a length across or along
    // the joint up to 10 m as the plates'; a throat as a plate's thickness, a penetration no
    // deeper than the thickest plate
    const struct {
        const char* name;
        double value;
        int field;
        bool shown;
    } values[] = {
        {"d", w->slot_diameter, INPUT_LENGTH_MM, !fillet && !butt},
        {"l", w->slot_length, INPUT_LENGTH_MM, !fillet && !butt},
        {"l_w", w->weld_length, INPUT_LENGTH_MM, fillet || butt},
        {"a", w->throat, INPUT_WELD_THROAT, !(butt && w->full_penetration)},
        {"e", w->penetration, INPUT_OPTIONAL_DIMENSION, fillet},
    };
    for (const auto& v : values) {
        if (!v.shown || v.value == 0.0) continue;
        const std::string outside = Value_Out_Of_Range_Text(v.field, v.name, v.value);
        if (!outside.empty()) return outside;
    }
    return std::string();
}
