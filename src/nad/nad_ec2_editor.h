// Editor page of the EN 1992 (concrete) part of a national-annex set: three sections that the
// user opens and closes (EN 1992-1-1 buildings, EN 1992-1-2 fire, EN 1992-2 bridges), each a
// form with the columns chapter, parameter and explanation, with number fields, the radio
// buttons of the formula switches and the formula pictures, as the display switches
// (EC2DisplaySwitches) show the rows.
#pragma once

struct NADEC2Record;
struct NADSet;

// Builds the page for the record into the view area and shows it; editable 0 shows every value
// read-only (the sections still open and close).  The fields are bound to the record (a value
// outside its range is refused and the field keeps its last value).  A German-annex record
// (flags non-zero) gets k_hsc and k_m_hsc 1.0, which that annex fixes.
void Show_NAD_EC2_Editor(int area, NADEC2Record* record, int editable);
// One form row: for a non-zero height the two stripes from y - 5 to y + height; the texts at
// x 10, 67 and 206 in black in the font.  Returns y + height.
int Add_NAD_EC2_Editor_Row(int area, int y, int height, const char* chapter, const char* parameter,
                           const char* explanation, int font);

// Opens the EN 1992 editor of the set in a dialog (file_number as Edit_NAD_EC3_Parameters: 0 for
// a shipped set, shown read-only).  Returns 1 when the set was changed and stored, else 0.
int Edit_NAD_EC2_Parameters(NADSet* set, int file_number);

// The sections' open flags back to their start (EN 1992-1-1 and EN 1992-2 open, EN 1992-1-2
// closed).
void Reset_NAD_EC2_Editor(void);
