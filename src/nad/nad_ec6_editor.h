// Editor page of the EN 1996-1-1 (masonry) part of a national-annex set: the partial factors
// gamma_M of masonry for the three design situations of the ultimate limit state and for the
// serviceability limit state, as the display options (EC6DisplaySwitches) show them.
#pragma once

struct NADEC6Record;
struct NADSet;

// Clears the view area, builds the page for the record and shows it; editable 0 shows every
// value read-only.  The fields are bound to the record (a value outside its range is refused and
// the field keeps its last value).
void Show_NAD_EC6_Editor(int area, NADEC6Record* record, int editable);

// Opens the EN 1996 editor of the set in a dialog (file_number as Edit_NAD_EC3_Parameters: 0 for
// a shipped set, shown read-only).  Returns 1 when the set was changed and stored, else 0.
int Edit_NAD_EC6_Parameters(NADSet* set, int file_number);

// The section's open flag back to open.
void Reset_NAD_EC6_Editor(void);
