// Two ready-made pages: the dialog that edits the preliminary remark of a position (a text block
// in a multi-line editor) and the program-hints page that counts the switched-off hints and
// switches them all on again.
#pragma once

// Edits *text (a text block, at most 5000 characters are kept) in a dialog.  On confirm the
// old block is freed and *text points at a new block with the edited text; returns 1.  Cancel,
// a null pointer or a failed working copy leave *text alone and return 0.
int Edit_Preliminary_Remarks(char** text);

// Builds the program-hints page into the view area (width: the page width in pixels).  flags
// are four ints, 1 = hint shown, 0 = switched off; once the page's button was pressed the next
// build sets all four to 1.  Leaves the page text colour dark green and the fill colour at the
// page background.
void Add_Program_Hints_Page(int area, int* flags, int width);

// Forgets a pressed reactivation button (tests).
void Reset_Program_Hints_Page(void);
