// Shared pieces of the parameter editors of the national-annex sets (internal to src/nad): the
// page colours and fonts, the shaded form rows with chapter, parameter and explanation columns,
// symbols with their index, the number fields that refuse a value outside its range, and the
// dialog that edits one part of a set on a working copy and stores the set when confirmed.
#pragma once

#include <cstddef>

struct NADSet;

// Fonts of the editor pages: block titles and column heads, chapters and symbols, explanations
// and indices.
enum { NAD_FONT_BOLD = 0x11000, NAD_FONT_NORMAL = 0x1000, NAD_FONT_SMALL = 0x1002 };

// Column x of the three-column form and the shaded stripes behind the chapter and explanation.
enum { NAD_COLUMN_CHAPTER = 10, NAD_COLUMN_PARAMETER = 67, NAD_COLUMN_EXPLANATION = 206, NAD_PAGE_RIGHT = 382 };

struct NADEditorColours {
    int shading;  // row stripes (234, 255, 251)
    int band;     // block title band (205, 254, 244)
    int grey;     // inactive labels (96, 96, 96: at least 4.5:1 on the page, as the pages grey them)
    int rule;     // thin rules (130, 130, 130)
    int black;
};
// The colours, looked up once per run.
const NADEditorColours& Get_NAD_Editor_Colours(void);

// What a value field accepts.  Every range excludes infinities and NaN, which the field editor
// would otherwise take from the texts "inf" and "nan".
enum NADValueRange {
    NAD_RANGE_PARTIAL_FACTOR = 0,  // a partial factor gamma_M, gamma_c, ...: at least 0.01
    NAD_RANGE_NON_NEGATIVE = 1,    // a factor on actions (gamma_F,inf may be 0), a cover: 0 or more
    NAD_RANGE_COMBINATION = 2,     // a combination factor psi: 0 to 1
    NAD_RANGE_POSITIVE = 3,        // a divisor (l/n, 1/n), a coefficient that must not vanish: above 0
    NAD_RANGE_FINITE = 4,          // any finite number
};
// 1 when the value lies in the range, else 0.
int Is_NAD_Value_In_Range(double value, int range);

// Forgets the guarded fields of the last build; every page build starts with it.
void Reset_NAD_Value_Guards(void);
// A number field bound to *value (format as printf, black) whose edits are kept within the
// range: a value outside it is refused with a message box "Ungültiger Wert" that names the range,
// and the field goes back to the last value it held in range.
void Add_NAD_Value_Field(int area, int x, int y, double* value, const char* format, int* active, int range);

// A block title: the band from y - 13 to y + 6 across the page and the check box at x 26 with the
// title in bold, bound to *open (always active).
void Add_NAD_Block_Title(int area, int y, const char* title, int* open);
// The column heads "Kapitel", "Parameter", "Erläuterung" in bold at y and a black rule below.
void Add_NAD_Column_Heads(int area, int y);
// The two stripes of a form row (x 4 to 56 and 200 to 382) from top to bottom.
void Add_NAD_Row_Shading(int area, int top, int bottom);
// The texts of a form row at y in the font (empty or null texts are left out).
void Add_NAD_Row_Texts(int area, int y, const char* chapter, const char* parameter, const char* explanation, int font);
// A symbol in the normal font with its index in the small font, lowered by 2 px, behind it;
// grey when *active is 0.  Returns the x behind the index.
int Add_NAD_Symbol(int area, int x, int y, const char* symbol, const char* index, const int* active);

// The part of a set that one editor changes: the record inside the set, its size and the page
// builder that shows a record of that kind.
struct NADPartEditor {
    const char* title;                        // the part, e.g. "EN 1993 (Eurocode 3)"
    void* record;                             // the record inside the set
    std::size_t size;                         // sizeof the record
    void (*show)(int area, void* record, int editable);
    int (*count_invalid)(void* record);       // fields out of range of the whole record (0: none)
    int width, height;                        // page area wanted
};
// Edits the part in a dialog on a working copy.  A user set (file number above 0) is editable;
// confirming checks the whole record, takes the copy into the set and writes the set to its
// file %DRAM%/NADS/<n>.NAD through a temporary file; when that fails the dialog says so and stays
// open with the set as it was.  A shipped set (file number 0) is shown read-only and never
// written.  Returns 1 when the set was changed and stored, else 0.
int Run_NAD_Part_Editor(const NADPartEditor* part, NADSet* set, int file_number);
