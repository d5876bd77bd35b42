// Items of the input blocks of the register pages: one row at a time, in fixed columns (label,
// symbol with its index, number field, unit), every item active or grey by the item-active flag
// it is given.  Internal to the shell.
#pragma once

#include <cstdint>

#include "toolkit/toolkit.h"

struct InputBlockColumns {
    int area;
    int x;         // labels
    int symbol_x;  // symbol and index of a field
    int field_x;   // number field
};

// The columns of a block at x of the given width.
inline InputBlockColumns Input_Block_Columns(int area, int x, int width) {
    const int label = width >= 480 ? 240 : 200;
    return InputBlockColumns{area, x, x + label, x + label + 55};
}

// Where the unit behind a field of this printf format ("%7.1f": 7 characters) begins.
inline int Unit_X(const InputBlockColumns& c, const char* format) {
    int characters = 0;
    for (const char* p = format + 1; *p >= '0' && *p <= '9'; ++p) characters = characters * 10 + (*p - '0');
    return c.field_x + characters * 8 + 20;
}

inline int* Item_Flag(int enabled, bool condition = true) { return Take_Item_Active_Flag(enabled && condition ? 1 : 0); }

inline int Item_Text_Colour(const int* active) { return active == nullptr || *active ? GuiColours.black : GuiColours.inactive_silver; }

// Text in the normal, bold or small font; grey when active is 0.
inline void Item_Text(int area, int x, int y, const char* text, const int* active) {
    Add_Text_to_View_Area(area, x, y, text, GuiColours.font_normal, Item_Text_Colour(active), 0);
}
inline void Item_Bold(int area, int x, int y, const char* text, const int* active) {
    Add_Text_to_View_Area(area, x, y, text, GuiColours.font_bold, Item_Text_Colour(active), 0);
}
inline void Item_Small(int area, int x, int y, const char* text, int colour) {
    Add_Text_to_View_Area(area, x, y, text, GuiColours.font_small, colour, 0);
}

// Where a symbol with its index begins: in the symbol column, or as far left of it as a long index
// (F_z,Ed,ser) needs to end clear of the field's frame, 7 px left of field_x (measured with the
// page's margins, a few pixels wider than Add_Symbol draws it).
inline int Symbol_X(const InputBlockColumns& c, const char* symbol, const char* index) {
    if (index == nullptr || *index == '\0') return c.symbol_x;
    const int width = Measure_Page_Text(symbol, GuiColours.font_normal) + 3 + 1 +
                      Measure_Page_Text(index, GuiColours.font_small);
    const int limit = c.field_x - 7 - 3;
    return c.symbol_x + width > limit ? limit - width : c.symbol_x;
}

// A row: label at x (may be null), symbol and index, the field with its format and callback, the
// unit behind it and a remark behind the unit (both may be null).
inline void Item_Field_Row(const InputBlockColumns& c, int y, const char* label, const char* symbol, const char* index,
                           double* value, const char* format, const char* unit, ViewAreaValueCallback callback,
                           int* active, const char* remark = nullptr) {
    if (label != nullptr) Item_Text(c.area, c.x, y, label, active);
    if (symbol != nullptr) Add_Symbol(Symbol_X(c, symbol, index), y, symbol, index, active);
    Add_Float_Field_to_View_Area(c.area, c.field_x, y, value, format, GuiColours.font_normal, GuiColours.black, active);
    if (callback != nullptr) Set_Item_Value_Callback(c.area, callback);
    int ux = Unit_X(c, format);
    if (unit != nullptr) {
        Item_Text(c.area, ux, y, unit, active);
        ux += Measure_Page_Text(unit, GuiColours.font_normal) + 4;
    }
    if (remark != nullptr) Item_Text(c.area, ux, y, remark, active);
}

// Radio button and check box: the button at x, the label 20 pixels to its right.
inline void Item_Radio(int area, int x, int y, const char* label, int own, int* target, int* active, bool bold = false) {
    Add_Radio_Button_to_View_Area(area, x + 20, y, label, bold ? GuiColours.font_bold : GuiColours.font_normal,
                                  GuiColours.black, own, target, active);
}
inline void Item_Box(int area, int x, int y, const char* label, int* flag, int* active, bool bold = false) {
    Add_Check_Box_to_View_Area(area, x + 20, y, label, bold ? GuiColours.font_bold : GuiColours.font_normal,
                               GuiColours.black, flag, active);
}

// Value callbacks of the number fields (the address of the double as one word).
void Input_Clamp_At_Least_30(std::intptr_t value);
