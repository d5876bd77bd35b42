// The two small pop-ups of the multi-line text editor: its context menu and the table of special
// characters that are not on a German keyboard.  Both are modal, save the screen under their box
// and restore it when they close.
#pragma once

struct EditorMenuEntry {
    const char* text;  // code page 850
    bool active;       // an inactive entry is drawn grey and cannot be chosen
};

// Shows the entries in a box whose top left corner is near the screen point (x, y) (moved to
// stay on the screen).  Returns the index of the entry chosen with a click or Enter, or -1 when
// the menu was closed without a choice (Esc, a click outside, a close request, no input left).
int Run_Editor_Context_Menu(int x, int y, const EditorMenuEntry* entries, int count);

// Shows the table of special characters near the screen point (x, y).  Returns the chosen
// character's code-page-850 byte, or -1 when the table was closed without a choice.
int Pick_Special_Character(int x, int y);

// Columns of the table, the pixel size of one cell and the inner margin of the box.
enum { SPECIAL_TABLE_COLUMNS = 10, SPECIAL_TABLE_CELL = 20, SPECIAL_TABLE_MARGIN = 4 };
// Height in pixels of one entry of the context menu and the menu's inner margin.
enum { EDITOR_MENU_ROW = 18, EDITOR_MENU_MARGIN = 3 };
