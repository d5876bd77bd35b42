// The GUI library's in-place field editors: a number or a text edited in a small white box on
// the screen until the user moves on (Enter, Tab, Shift+Tab), steps up or down (arrow keys),
// cancels (Esc) or clicks elsewhere.  They read the one input queue (platform/mouse_keys.h) and give the screen
// under the box back when they end.
#pragma once

// The key that ended the last edit (KEY_ENTER, KEY_TAB, KEY_SHIFT_TAB, KEY_UP, KEY_DOWN or
// KEY_ESC of platform/mouse_keys.h), 0 when a click, a close request or running dry ended it.
// Whoever reads it clears it.
extern int LAST_SHEET_EDIT_KEY;

// Edits the double at (x, y) (top left of the box) shown with the printf format; the text may
// use a decimal comma.  Returns non-zero when the user moved on with a key (the value stored), 0
// when the edit ended otherwise: Esc leaves the value unchanged, the arrow keys up and down store
// it (an editable table moves on to the row above or below), a click elsewhere stores it and
// leaves the click queued for the sheet.  A text that is no number is refused with the message
// "Eingabe ist keine Zahl" and the edit goes on.
int Short_Edit_Float(int x, int y, const char* format, double* value);
// Edits the zero-terminated text at (x, y) over visible characters; the text may grow to the
// buffer's current length (or to the length set with Set_Short_Edit_Text_Scrollmode just
// before, the view then scrolling with the caret).  Trailing blanks are not text: the editor
// opens without them, the caret after the last character (at the start of a blank field).
// flag is the library's code.  Result as for Short_Edit_Float.
int Short_Edit_Text(int x, int y, char* buffer, int visible, int flag);
// The next Short_Edit_Float or Short_Edit_Text opens with its whole text selected, as a field
// reached by a key (Tab, Enter, an arrow key of a table) does: what is typed first replaces the
// text.  Forgotten after that edit.
void Set_Short_Edit_Select_All(void);
// The maximum length of the next Short_Edit_Text (the buffer holds length + 1 bytes).
void Set_Short_Edit_Text_Scrollmode(int length);
// Characters (code page 850) that the next Short_Edit_Text refuses: typed, each brings the
// message (one line, code page 850) and goes in nowhere; the edit goes on.  Forgotten after that
// edit, like the scroll mode.
void Set_Short_Edit_Text_Refused(const char* characters, const char* message);
