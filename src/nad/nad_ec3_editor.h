// Editor page of the EN 1993 part of a national-annex set: one collapsible block per standard
// (EN 1993-1-1, -1-2, -1-8, -1-5, -1-9, -6), each a form with the columns "Kapitel",
// "Parameter" and "Erläuterung", showing the rules of the display options (EC3DisplaySwitches).
#pragma once

struct NADEC3Record;
struct NADEC3GeneralRecord;
struct NADEC3PartsRecord;
struct NADSet;

// Clears the view area, builds the general blocks from y 20 and the parts blocks below them and
// shows the area.  Mode 0 shows every value read-only; any other mode makes the fields editable.
// The fields are bound to the record: an edit changes it at once (a value outside its range is
// refused and the field keeps its last value).
void Show_NAD_EC3_Editor(int area, NADEC3Record* record, int mode);
// The blocks of EN 1993-1-1 and EN 1993-1-2, and those of EN 1993-1-8, -1-5, -1-9 and -6, from *y
// on; *y becomes the next free y.
void Add_NAD_EC3_General_Editor(int area, int* y, NADEC3GeneralRecord* part, int mode);
void Add_NAD_EC3_Parts_Editor(int area, int* y, NADEC3PartsRecord* part, int mode);
// One form row: for a non-zero shading kind the two stripes from y - 10 (y - 8 in the chapter
// font 0x1000) down to y + 2 (kind 1) or y + kind; the texts at x 10, 67 and 206 in the font.
// Returns the bottom of the stripes (y for kind 0).
int Add_NAD_Editor_Row_General(int area, int y, int kind, const char* chapter, const char* parameter,
                               const char* explanation, int font);
int Add_NAD_Editor_Row_Parts(int area, int y, int kind, const char* chapter, const char* parameter,
                             const char* explanation, int font);

// Opens the EN 1993 editor of the set in a dialog.  file_number is the set's user-file number
// (%DRAM%/NADS/<n>.NAD); 0 for a shipped set, which is shown read-only.  Confirming stores the
// set; returns 1 when it was changed and stored, else 0.
int Edit_NAD_EC3_Parameters(NADSet* set, int file_number);

// The blocks' open flags back to their start (EN 1993-1-1 and -1-8 open, the others closed).
void Reset_NAD_EC3_Editor(void);
