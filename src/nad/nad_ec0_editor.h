// Editor page of the EN 1990 part of a national-annex set: the partial factors on actions and
// the combination factors for buildings and for bridges, as value fields over the pictures of the
// annex tables (the environment's "NAD\NAD-Kbws.bmp" and the seven bridge pictures).  Where a
// picture is not installed, the page writes the rows' texts itself, so that no field stands
// without its action.
#pragma once

struct NADEC0Record;
struct NADSet;

// Clears the view area, builds the buildings block (rule 0 of EN 1990) and the bridges block
// (rule 1), each only when the display options show it, and shows the area; editable 0 shows
// every value read-only.  The fields are bound to the record (gamma_F 0 or more, psi 0 to 1; a
// value outside is refused and the field keeps its last value).
void Show_NAD_EC0_Editor(int area, NADEC0Record* record, int editable);

// Opens the EN 1990 editor of the set in a dialog (file_number as Edit_NAD_EC3_Parameters: 0 for
// a shipped set, shown read-only).  Returns 1 when the set was changed and stored, else 0.
int Edit_NAD_EC0_Factors(NADSet* set, int file_number);

// Both blocks open again.
void Reset_NAD_EC0_Editor(void);
