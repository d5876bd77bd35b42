// Input fields and value registries of dialog pages.
//
// Each field adds one edit item to the current view area of the page style at (x, y) (the base
// line), draws it in one of three states and returns its width in pixels; 0 and nothing added
// without a view area (or with a width below 1).  The state int: 1 editable (text colour), 0 or
// any other value greyed and not editable, -1 read-only (the text colour lightened by 40 percent
// on a box in the field background colour, which also becomes the page fill colour).  Every
// field records its rectangle (x, y - 13) to (x + width, y + 5) as the last item for tooltips.
//
// Value registries (99 entries each, counted per dialog level; lookups search only the level
// on top):
// - scaled values: a field with a factor other than 1 shows its double multiplied by the factor
//   while the level is open; the level's commit or close divides it back;
// - int shadows: an int field edits a double shadow of the int, rounded half away from zero into
//   the int at every build of the field, at commit and at close;
// - ranges: the density field keeps its double within 500 .. 2200 after every edit.
// Outside any open level, the registries work on level 0.
#pragma once

#include <cstdint>

// ---- Number fields ----
// The double shown with "%<width>.<decimals>f"; width in characters.  Returns width * 8 + 15.
int Add_Float_Field(int x, int y, double* value, int width, int decimals, const int* state);
// The same, the value shown multiplied by factor (registered when the factor is not 1).
int Add_Scaled_Float_Field(int x, int y, double* value, double factor, int width, int decimals, const int* state);
// The same as Add_Float_Field in the given colour in place of the text colour.
int Add_Coloured_Float_Field(int x, int y, double* value, int width, int decimals, int colour, const int* state);
// A label, the field behind it (label width + 8, less 2 without a style bit) and the unit 3 px
// behind the field; returns the width from x to the end of the unit.
int Add_Labelled_Float_Field(int x, int y, const char* label, double* value, int width, int decimals,
                             const char* unit, const int* state);
// A symbol with its index, the scaled field 3 px behind it and the unit 3 px behind the field.
int Add_Symbol_Float_Field(int x, int y, const char* symbol, const char* index, double* value, double factor,
                           int width, int decimals, const char* unit, const int* state);
// The scaled field, then the value kept within minimum .. maximum; with a name, a value beyond a
// limit (compared at the field's decimals) is reported first as a hint
// "<name> darf den Wert <limit> nicht überschreiten" / "... unterschreiten".
int Add_Bounded_Float_Field(int x, int y, double* value, double factor, int width, int decimals, double minimum,
                            double maximum, const char* name, const int* state);
// An int edited through its shadow with "%<width>.0f".
int Add_Int_Field(int x, int y, int* value, int width, const int* state);
// The same; the shadow (and the int) are first kept within minimum .. maximum.
int Add_Int_Range_Field(int x, int y, int* value, int width, int minimum, int maximum, const int* state);
// A density in kg/m3 ("%8.1f"), kept within 500 .. 2200 right after each edit; the caller's
// flag is the item's active flag.  Returns 79.
int Add_Density_Field(int x, int y, double* value, int* active);

// ---- Text, option and choice fields ----
// The buffer edited in place up to its present length (font 0); state -1 shows it in the text
// colour, not editable, without box.  Returns the text width + 16 (13 for an empty text).
int Add_Text_Field(int x, int y, char* buffer, int unused, const int* state);
// The buffer first rewritten to exactly n characters (padded with blanks or cut; it holds
// n + 1 bytes), then Add_Text_Field.
int Add_Fixed_Text_Field(int x, int y, char* buffer, int n, const int* state);
// A fixed text field of max(length, visible) characters showing visible of them; returns
// visible * 8 + 19.
int Add_Scrolled_Text_Field(int x, int y, char* buffer, int length, int visible, const int* state);
// A radio button at x + 20 storing own into *variable; bold while selected and active.
// Returns 13 without label, else the label width + 23 + bonus.
int Add_Radio_Option(int x, int y, const char* label, int own, int* variable, int* active);
// A check box at x + 20 toggling *flag; bold while set (state not 0).  Returns 13 without
// label, else the label width + 25 (22 for a label of no width), less 2 without a style bit.
int Add_Check_Option(int x, int y, const char* label, int* flag, const int* state);
// A drop-down of count texts stride bytes apart (colours per entry, or null for the state's
// colour); needs count > 0 and stride > 1.  Returns floor(widest / 8) * 8 + 33, or 0.
int Add_Choice_Field(int x, int y, const char* texts, const int* colours, int stride, int count, int* index,
                     const int* state);

// ---- Value corrections of number fields (the double is corrected in place; null is ignored) ----
// A value below 0 becomes 0 / below 1 becomes 1 / a negative value becomes its absolute value (a
// load entered with the wrong sign).
void Clamp_Input_Nonnegative(double* value);
void Clamp_Input_At_Least_One(double* value);
void Make_Input_Absolute(double* value);
// The same as value callbacks of a view-area number field (the address as one machine word).
void Input_Clamp_Nonnegative(std::intptr_t value_address);
void Input_Clamp_At_Least_One(std::intptr_t value_address);
void Input_Make_Absolute(std::intptr_t value_address);

// ---- Registries ----
// Opens a dialog level (at most five) and returns its number, or -1 when five are open.
int Open_Value_Registry_Level(void);
// The level's commit: scaled values divided back and released, int shadows rounded into their
// ints; keep_shadows 0 releases the shadows, 1 keeps them registered (dialogs that stay open).
void Commit_Value_Registry_Level(int level, int keep_shadows);
// Closes the level on top: its scaled values divided back, its shadows rounded into their ints,
// all its entries released.
void Close_Value_Registry_Level(void);
int Get_Value_Registry_Level(void);  // the level on top (0 when none is open)
// When the int is registered on any level: the int and its shadow become value.
void Set_Registered_Int(int* value_pointer, int value);
// The int when it is registered on any level, else -99999999.
int Get_Registered_Int(const int* value_pointer);
// The value callback of the density field (the address of the double as one machine word):
// a double registered with a range on the level on top is kept within it.
void Clamp_Registered_Range(std::intptr_t value_address);
// Entries per registry (0 scaled, 1 int shadows, 2 ranges) on all levels (tests).
int Get_Value_Registry_Count(int registry);
// Forgets every entry and level without converting anything (tests).
void Reset_Value_Registries(void);
