// Editor page of the EN 1995 (timber) part of a national-annex set: collapsible sections with the
// pieces of the environment's picture "NAD\EC5DumakNads.bmp" and value fields, and the chapter
// table of EN 1995-1-1, as the display switches T1 to T9 (EC5DisplaySwitches) show them.  Where
// the picture is not installed, the sections write the texts of its rows themselves.
#pragma once

#include <cstdint>

struct NADEC5Record;
struct NADSet;

// Draw callback of a picture piece (1 to 9) at the rectangle's top left; the user data is the
// piece number.  A number outside 1 to 9 draws nothing.
void Draw_EC5_Picture_Piece(int x1, int y1, int x2, int y2, void* piece);
// Value callback of the kcr check box: k_cr_mode of the record being edited becomes 2 (the rule
// of the German annex) for a non-zero value, else 1 (the two kcr values of the record).
void Set_EC5_Crack_Factor_Mode(std::intptr_t value);
// One row of the chapter table: for a height above 0 (1 counts as 2) the two stripes from
// y - 10 to y + height; the texts at x 10, 67 and 206 in the font.  Returns y + height.
int Add_NAD_EC5_Editor_Row(int area, int y, int height, const char* chapter, const char* parameter,
                           const char* explanation, int font);
// Clears the view area, builds the page for the record and shows it; editable 0 shows every
// value read-only.  The fields are bound to the record (a value outside its range is refused and
// the field keeps its last value).
void Show_NAD_EC5_Editor(int area, NADEC5Record* record, int editable);

// Opens the EN 1995 editor of the set in a dialog (file_number as Edit_NAD_EC3_Parameters: 0 for
// a shipped set, shown read-only).  Returns 1 when the set was changed and stored, else 0.
int Edit_NAD_EC5_Parameters(NADSet* set, int file_number);

// Every section open again.
void Reset_NAD_EC5_Editor(void);
