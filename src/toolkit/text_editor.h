// The multi-line text editor of a view area (item kind 19): its state, the layout of the page's
// buffer into lines wrapped to the editor's width, the drawing of those lines, and the editing
// run that a click into the editor starts (caret, typing, selection, clipboard, scrolling).
//
// The page owns the buffer: it holds at least buffer size + 1 bytes and is zero beyond the text;
// the editor keeps it so.  A final newline of the text is kept: the caret never passes it and
// Delete does not remove it, so that a text that ends with a line stays that way.
#pragma once

#include "toolkit/view_areas.h"

struct TextEditorState {
    int capacity;                  // entries the line table can hold (50 at creation)
    int line_count;                // entries used: one per line plus one for the text's end
    int caret_mark_x, caret_mark_y;  // screen position of the drawn caret; x = 0: none
    int left, top, right, bottom;  // the editor's screen rectangle during a run
    int font;                      // 4099 at creation
    int background;
    int colour;
    int buffer_size;               // the most characters the text may hold
    int length;                    // current length of the text
    int last_visible_row;          // (height - 22) / 14: rows 0 .. this are shown
    int first_visible_line;
    char** lines;                  // start of every line; the last entry points at the end
    char* caret;                   // the character before which the caret stands
    char* text;                    // the page's buffer
    char* selection_start;         // selection: start <= end; equal or null when none
    char* selection_end;
    ViewAreaItem* item;
};

// A new state for the buffer of size characters (caller's buffer, not copied).
TextEditorState* New_Text_Editor_State(ViewAreaItem* item, char* buffer, int size);
// Frees the line table and the state (not the buffer); null is allowed.
void Free_Text_Editor_State(TextEditorState* state);
// Lays out the editor's text in the screen rectangle and draws it (background, wrapped lines
// from the first visible one, selection), clipped to the current viewport.
void Draw_Text_Editor(ViewAreaItem* item, int left, int top, int right, int bottom);

// The editing run after a left click into the editor, whose screen rectangle is left .. bottom
// inside the view area's screen view view_left .. view_bottom.  It reads the input queue until
// a left click outside the editor (left queued for the sheet, the button counted as up), a close
// request of the window (left queued) or, without a window, the end of the queued input.  The
// buffer holds the edited text afterwards.  Returns 0.
int Run_Text_Editor(ViewAreaItem* item, int left, int top, int right, int bottom, int view_left, int view_top,
                    int view_right, int view_bottom);

// The editor of the running editing run, or null between runs.
TextEditorState* Get_Current_Text_Editor(void);
// Handler of the context menu's entry "Sonderzeichen": asks for a special character and inserts
// it into the current editor like a typed one (replacing the selection); nothing without a
// current editor, when the choice is cancelled, or when the buffer is full.
void Insert_Special_Character(void);
