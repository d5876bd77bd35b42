// Input fields of dialog pages and the three value registries behind them.
//
// The registries are fixed tables of 99 slots; a slot is never moved while it is in use, because
// the edit item of a shown field points at the shadow double inside it.  Each used slot carries
// the dialog level that registered it; lookups search only the level on top, so a nested dialog
// may register the same variable again.  When a table is full, a field still shows its value in
// the right units: it edits a shadow kept in the page-build storage, and an item callback writes
// every edit straight back into the stored variable (converted once, at the edit).
#include "toolkit/input_fields.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/base.h"
#include "platform/platform.h"
#include "printlist/printlist.h"
#include "toolkit/page_internal.h"
#include "toolkit/page_style.h"
#include "toolkit/view_areas.h"

namespace {

enum { REGISTRY_SIZE = 99, MAX_REGISTRY_LEVELS = 5 };

struct ScaledEntry {
    int used;
    int level;
    double* value;
    double factor;
};
struct ShadowEntry {
    int used;
    int level;
    int* value;
    double shadow;
};
struct RangeEntry {
    int used;
    int level;
    double* value;
    double minimum, maximum;
};

ScaledEntry scaled[REGISTRY_SIZE];
ShadowEntry shadows[REGISTRY_SIZE];
RangeEntry ranges[REGISTRY_SIZE];
int open_levels = 0;

// The item-active flags of the fields: one that always holds 1, one that always holds 0.
int always_one = 1;
int always_zero = 0;

// Shadows of a full registry, in the page-build storage: the edited double comes first so that
// the item callback finds the rest from its address.
struct OverflowScaled {
    double shown;
    double* value;
    double factor;
};
struct OverflowShadow {
    double shown;
    int* value;
};

int Top_Level() { return open_levels > 0 ? open_levels - 1 : 0; }

int Round_Half_Away(double v) {
    const double r = std::round(v);  // halves away from zero
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

template <typename Entry, typename Pointer>
Entry* Find_On_Level(Entry (&table)[REGISTRY_SIZE], Pointer value, int level) {
    for (Entry& e : table)
        if (e.used && e.level == level && e.value == value) return &e;
    return nullptr;
}

template <typename Entry>
Entry* Free_Slot(Entry (&table)[REGISTRY_SIZE]) {
    for (Entry& e : table)
        if (!e.used) return &e;
    return nullptr;
}

ShadowEntry* Find_Shadow_Any_Level(const int* value) {
    ShadowEntry* found = nullptr;
    for (ShadowEntry& e : shadows)
        if (e.used && e.value == value && (found == nullptr || e.level > found->level)) found = &e;
    return found;
}

void Write_Back_Scaled(std::intptr_t address) {
    OverflowScaled* o = reinterpret_cast<OverflowScaled*>(address);
    *o->value = o->shown / o->factor;
}

void Write_Back_Shadow(std::intptr_t address) {
    OverflowShadow* o = reinterpret_cast<OverflowShadow*>(address);
    *o->value = Round_Half_Away(o->shown);
}

// The double a scaled field edits: the stored value itself (registered and multiplied once per
// level), or an overflow shadow when the registry is full.  *callback receives the write-back.
double* Scaled_Shown_Value(double* value, double factor, ViewAreaValueCallback* callback) {
    *callback = nullptr;
    if (factor == 1.0 || factor == 0.0) return value;
    const int level = Top_Level();
    if (Find_On_Level(scaled, value, level) != nullptr) return value;
    if (ScaledEntry* e = Free_Slot(scaled)) {
        *e = ScaledEntry{1, level, value, factor};
        *value *= factor;
        return value;
    }
    OverflowScaled* o = static_cast<OverflowScaled*>(Page_Build_Storage(Get_Page_View_Area(), sizeof(OverflowScaled)));
    *o = OverflowScaled{*value * factor, value, factor};
    *callback = Write_Back_Scaled;
    return &o->shown;
}

// The shadow of an int on the level on top: when registered, the shadow is rounded into the int
// first; else a new entry starts with the int's value (an overflow shadow when full).
double* Int_Shadow(int* value, ViewAreaValueCallback* callback) {
    *callback = nullptr;
    const int level = Top_Level();
    if (ShadowEntry* e = Find_On_Level(shadows, value, level)) {
        *value = Round_Half_Away(e->shadow);
        return &e->shadow;
    }
    if (ShadowEntry* e = Free_Slot(shadows)) {
        *e = ShadowEntry{1, level, value, static_cast<double>(*value)};
        return &e->shadow;
    }
    OverflowShadow* o = static_cast<OverflowShadow*>(Page_Build_Storage(Get_Page_View_Area(), sizeof(OverflowShadow)));
    *o = OverflowShadow{static_cast<double>(*value), value};
    *callback = Write_Back_Shadow;
    return &o->shown;
}

int Field_State(const int* state) { return state == nullptr ? 1 : *state; }

// Colour lightened on the HSL lightness by percent (black stays black).
int Lighten_Colour(int colour, int percent) {
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    Apply_Lightness_Step(r, g, b, 1.0 + percent * 0.01, &r, &g, &b);
    return Nearest_RGB_Color(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

// The colour of a field's value in its state.
int State_Colour(int state, int colour) {
    if (state == 1) return colour;
    if (state == -1) return Lighten_Colour(colour, 40);
    return Page_Grey_Colour();
}

// The read-only box from (x1, y + 5) to (x2, y - 13) in the field background colour, which also
// becomes the page fill colour.
void Read_Only_Box(int x1, int x2, int y) {
    Set_Page_Fill_Colour(Get_Field_Background_Colour());
    Add_Filled_Rectangle_to_View_Area(Get_Page_View_Area(), x1, y + 5, x2, y - 13, Get_Page_Fill_Colour());
}

// One number field on the double shown: the box for read-only, the edit item at x + 7, the last
// item's rectangle.  Returns width * 8 + 15.
int Number_Field(int x, int y, double* shown, const char* format, int width, int colour, const int* state,
                 ViewAreaValueCallback callback) {
    const int area = Get_Page_View_Area();
    const int st = Field_State(state);
    if (st == -1) Read_Only_Box(x, x + width * 8 + 14, y);
    Add_Float_Field_to_View_Area(area, x + 7, y, shown, format, Get_Page_Font() & 0x70000, State_Colour(st, colour),
                                 st == 1 ? &always_one : &always_zero);
    if (callback != nullptr) Set_Item_Value_Callback(area, callback);
    const int w = width * 8 + 15;
    Set_Last_Item_Rect(x, y - 13, x + w, y + 5, st);
    return w;
}

int Scaled_Field(int x, int y, double* value, double factor, int width, int decimals, int colour, const int* state,
                 double** shown_out = nullptr) {
    if (Get_Page_View_Area() < 0 || width < 1 || value == nullptr) return 0;
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.%df", width, decimals);
    ViewAreaValueCallback callback = nullptr;
    double* shown = Scaled_Shown_Value(value, factor, &callback);
    if (shown_out != nullptr) *shown_out = shown;
    return Number_Field(x, y, shown, format, width, colour, state, callback);
}

// Hint that the value passes a limit, in output mode 0; the name's own percent signs are kept.
void Limit_Hint(const char* name, const char* text, int decimals, double limit) {
    std::string safe;
    for (const char* p = name; *p != '\0'; ++p) safe += *p == '%' ? std::string("%%") : std::string(1, *p);
    char number[16], format[400];
    std::snprintf(number, sizeof number, "%%.%df", decimals);
    std::snprintf(format, sizeof format, text, safe.c_str(), number);
    Emit_Hint_Message_In_Mode(0, format, limit);
}

void Release_Level(int level, bool scaled_back, bool shadows_back, bool release_shadows, bool release_ranges) {
    for (ScaledEntry& e : scaled)
        if (e.used && e.level == level) {
            if (scaled_back) *e.value /= e.factor;
            e.used = 0;
        }
    for (ShadowEntry& e : shadows)
        if (e.used && e.level == level) {
            if (shadows_back) *e.value = Round_Half_Away(e.shadow);
            if (release_shadows) e.used = 0;
        }
    if (release_ranges)
        for (RangeEntry& e : ranges)
            if (e.used && e.level == level) e.used = 0;
}

}  // namespace

// ---- Number fields ----

int Add_Float_Field(int x, int y, double* value, int width, int decimals, const int* state) {
    return Scaled_Field(x, y, value, 1.0, width, decimals, Get_Page_Text_Colour(), state);
}

int Add_Scaled_Float_Field(int x, int y, double* value, double factor, int width, int decimals, const int* state) {
    return Scaled_Field(x, y, value, factor, width, decimals, Get_Page_Text_Colour(), state);
}

int Add_Coloured_Float_Field(int x, int y, double* value, int width, int decimals, int colour, const int* state) {
    return Scaled_Field(x, y, value, 1.0, width, decimals, colour, state);
}

int Add_Labelled_Float_Field(int x, int y, const char* label, double* value, int width, int decimals,
                             const char* unit, const int* state) {
    if (Get_Page_View_Area() < 0 || width < 1) return 0;
    int field_x = x;
    if (label != nullptr && *label != '\0') {
        Add_Page_Label(x, y, label, state);
        const int font = Get_Page_Font();
        const int text_width = Page_Text_Width(label, font);
        field_x = text_width > 0 ? x + text_width + 8 - ((font & 0x70000) ? 0 : 2) : x + 5;
    }
    const int end = field_x + Add_Float_Field(field_x, y, value, width, decimals, state) + 3;
    return end + Add_Page_Label(end, y, unit, state) - x;
}

int Add_Symbol_Float_Field(int x, int y, const char* symbol, const char* index, double* value, double factor,
                           int width, int decimals, const char* unit, const int* state) {
    if (Get_Page_View_Area() < 0 || width < 1) return 0;
    const int field_x = x + Add_Symbol(x, y, symbol, index, state) + 3;
    const int end = field_x + Add_Scaled_Float_Field(field_x, y, value, factor, width, decimals, state) + 3;
    return end + Add_Page_Label(end, y, unit, state) - x;
}

int Add_Bounded_Float_Field(int x, int y, double* value, double factor, int width, int decimals, double minimum,
                            double maximum, const char* name, const int* state) {
    double* shown = nullptr;
    const int w = Scaled_Field(x, y, value, factor, width, decimals, Get_Page_Text_Colour(), state, &shown);
    if (w == 0) return 0;
    if (name != nullptr) {
        if (Round_To_Decimals(*shown - maximum, decimals) > 0.0)
            Limit_Hint(name, "%s darf den Wert %s nicht überschreiten"_cp, decimals, maximum);
        else if (Round_To_Decimals(*shown - minimum, decimals) < 0.0)
            Limit_Hint(name, "%s darf den Wert %s nicht unterschreiten"_cp, decimals, minimum);
    }
    const double kept = std::min(std::max(*shown, minimum), maximum);
    if (kept != *shown) {
        *shown = kept;
        if (shown != value) *value = kept / factor;  // an overflow shadow writes through
    }
    return w;
}

int Add_Int_Field(int x, int y, int* value, int width, const int* state) {
    return Add_Int_Range_Field(x, y, value, width, INT_MIN, INT_MAX, state);
}

int Add_Int_Range_Field(int x, int y, int* value, int width, int minimum, int maximum, const int* state) {
    if (Get_Page_View_Area() < 0 || width < 1 || value == nullptr) return 0;
    ViewAreaValueCallback callback = nullptr;
    double* shadow = Int_Shadow(value, &callback);
    const double kept = std::min(std::max(*shadow, static_cast<double>(minimum)), static_cast<double>(maximum));
    if (kept != *shadow) {
        *shadow = kept;
        *value = Round_Half_Away(kept);
    }
    char format[32];
    std::snprintf(format, sizeof format, "%%%d.0f", width);
    return Number_Field(x, y, shadow, format, width, Get_Page_Text_Colour(), state, callback);
}

int Add_Density_Field(int x, int y, double* value, int* active) {
    const int area = Get_Page_View_Area();
    if (area < 0 || value == nullptr) return 0;
    const int on = active == nullptr || *active != 0;
    Add_Float_Field_to_View_Area(area, x + 7, y, value, "%8.1f", Get_Page_Font() & 0x70000,
                                 on ? Get_Page_Text_Colour() : Page_Grey_Colour(), active);
    const int level = Top_Level();
    if (Find_On_Level(ranges, value, level) == nullptr)
        if (RangeEntry* e = Free_Slot(ranges)) *e = RangeEntry{1, level, value, 500.0, 2200.0};
    Set_Item_Value_Callback(area, Clamp_Registered_Range);
    Set_Last_Item_Rect(x, y - 13, x + 79, y + 5, on);
    return 79;
}

// ---- Text, option and choice fields ----

int Add_Text_Field(int x, int y, char* buffer, int, const int* state) {
    const int area = Get_Page_View_Area();
    if (area < 0 || buffer == nullptr) return 0;
    const int st = Field_State(state);
    const int colour = st == 1 || st == -1 ? Get_Page_Text_Colour() : Page_Grey_Colour();
    Add_Text_Field_to_View_Area(area, x + 7, y, buffer, 0, colour, st == 1 ? &always_one : &always_zero);
    const int w = *buffer == '\0' ? 13 : Page_Text_Width(buffer, 0) + 16;
    Set_Last_Item_Rect(x, y - 13, x + w, y + 5, st);
    return w;
}

int Add_Fixed_Text_Field(int x, int y, char* buffer, int n, const int* state) {
    if (Get_Page_View_Area() < 0 || buffer == nullptr || n < 0) return 0;
    const std::string copy(buffer);
    std::snprintf(buffer, static_cast<std::size_t>(n) + 1, "%-*.*s", n, n, copy.c_str());
    return Add_Text_Field(x, y, buffer, n, state);
}

int Add_Scrolled_Text_Field(int x, int y, char* buffer, int length, int visible, const int* state) {
    if (Get_Page_View_Area() < 0 || buffer == nullptr) return 0;
    Add_Fixed_Text_Field(x, y, buffer, std::max(length, visible), state);
    Set_Text_Field_Visible_Length(Get_Page_View_Area(), visible);
    const int w = visible * 8 + 19;
    Set_Last_Item_Rect(x, y - 13, x + w, y + 5, Field_State(state));
    return w;
}

int Add_Radio_Option(int x, int y, const char* label, int own, int* variable, int* active) {
    const int area = Get_Page_View_Area();
    if (area < 0) return 0;
    const int on = active == nullptr || *active != 0;
    const int font = Get_Page_Font() | (on && variable != nullptr && *variable == own ? 0x10000 : 0);
    Add_Radio_Button_to_View_Area(area, x + 20, y, label != nullptr ? label : "", font,
                                  on ? Get_Page_Text_Colour() : Page_Grey_Colour(), own, variable, active);
    int w = 13;
    if (label != nullptr) {
        const int page_font = Get_Page_Font();
        const int text_width = Page_Text_Width(label, page_font);
        w = text_width > 0 ? text_width + 23 + Page_Style_Bonus(page_font) : ((page_font & 0x70000) ? 22 : 20);
    }
    Set_Last_Item_Rect(x, y - 13, x + w, y + 5, on);
    return w;
}

int Add_Check_Option(int x, int y, const char* label, int* flag, const int* state) {
    const int area = Get_Page_View_Area();
    if (area < 0) return 0;
    const int st = Field_State(state);
    if (Get_Page_Fill_Colour() == Nearest_RGB_Color(255, 251, 240) && (st == 1 || st == -1))
        Add_Filled_Rectangle_to_View_Area(area, x, y, x + 10, y - 10, Nearest_RGB_Color(255, 255, 255));
    const int font = Get_Page_Font() | (flag != nullptr && *flag && st != 0 ? 0x10000 : 0);
    const int colour = st == 1 || st == -1 ? Get_Page_Text_Colour() : Page_Grey_Colour();
    Add_Check_Box_to_View_Area(area, x + 20, y, label, font, colour, flag, st == 1 ? &always_one : &always_zero);
    if (st == -1 && label != nullptr) Add_Text_to_View_Area(area, x + 20, y, label, font, colour, 0);
    int w = 13;
    if (label != nullptr) {
        const int text_width = Page_Text_Width(label, Get_Page_Font());
        w = (text_width > 0 ? text_width + 25 : 22) - ((Get_Page_Font() & 0x70000) ? 0 : 2);
    }
    Set_Last_Item_Rect(x, y - 13, x + w, y + 5, st);
    return w;
}

int Add_Choice_Field(int x, int y, const char* texts, const int* colours, int stride, int count, int* index,
                     const int* state) {
    const int area = Get_Page_View_Area();
    if (area < 0 || count < 1 || stride < 2 || texts == nullptr) return 0;
    const int st = Field_State(state);
    ViewAreaChoiceEntry* entries = static_cast<ViewAreaChoiceEntry*>(
        Page_Build_Storage(area, static_cast<std::size_t>(count) * sizeof(ViewAreaChoiceEntry)));
    const int state_colour = State_Colour(st, Get_Page_Text_Colour());
    for (int i = 0; i < count; ++i) {
        entries[i].text = texts + static_cast<std::ptrdiff_t>(i) * stride;
        entries[i].colour = colours != nullptr ? colours[i] : state_colour;
    }
    const int w = Calc_Choice_List_Width(texts, stride, count, Get_Page_Font());
    if (st == -1) Read_Only_Box(x, x + w - 1, y);
    Add_Choice_List_to_View_Area(area, x + 7, y, entries, Get_Page_Font(), (w - 33) / 8, count, index,
                                 st == 1 ? &always_one : &always_zero);
    Set_Last_Item_Rect(x, y - 13, x + w, y + 5, st);
    return w;
}

// ---- Registries ----

int Open_Value_Registry_Level(void) {
    if (open_levels >= MAX_REGISTRY_LEVELS) return -1;
    return open_levels++;
}

void Commit_Value_Registry_Level(int level, int keep_shadows) {
    Release_Level(level, true, true, !keep_shadows, false);
}

void Close_Value_Registry_Level(void) {
    Release_Level(Top_Level(), true, true, true, true);
    if (open_levels > 0) --open_levels;
}

int Get_Value_Registry_Level(void) { return Top_Level(); }

void Set_Registered_Int(int* value_pointer, int value) {
    if (ShadowEntry* e = Find_Shadow_Any_Level(value_pointer)) {
        *value_pointer = value;
        e->shadow = value;
    }
}

int Get_Registered_Int(const int* value_pointer) {
    return Find_Shadow_Any_Level(value_pointer) != nullptr ? *value_pointer : -99999999;
}

void Clamp_Registered_Range(std::intptr_t value_address) {
    double* value = reinterpret_cast<double*>(value_address);
    const RangeEntry* e = Find_On_Level(ranges, value, Top_Level());
    if (e == nullptr) return;
    if (*value < e->minimum) *value = e->minimum;
    else if (*value > e->maximum) *value = e->maximum;
}

int Get_Value_Registry_Count(int registry) {
    int n = 0;
    for (int i = 0; i < REGISTRY_SIZE; ++i)
        n += registry == 0 ? scaled[i].used : registry == 1 ? shadows[i].used : ranges[i].used;
    return n;
}

void Reset_Value_Registries(void) {
    for (int i = 0; i < REGISTRY_SIZE; ++i) scaled[i].used = shadows[i].used = ranges[i].used = 0;
    open_levels = 0;
}

void Clamp_Input_Nonnegative(double* value) {
    if (value != nullptr && *value < 0.0) *value = 0.0;
}

void Clamp_Input_At_Least_One(double* value) {
    if (value != nullptr && *value < 1.0) *value = 1.0;
}

void Make_Input_Absolute(double* value) {
    if (value != nullptr) *value = std::fabs(*value);
}

void Input_Clamp_Nonnegative(std::intptr_t value_address) {
    Clamp_Input_Nonnegative(reinterpret_cast<double*>(value_address));
}

void Input_Clamp_At_Least_One(std::intptr_t value_address) {
    Clamp_Input_At_Least_One(reinterpret_cast<double*>(value_address));
}

void Input_Make_Absolute(std::intptr_t value_address) {
    Make_Input_Absolute(reinterpret_cast<double*>(value_address));
}
