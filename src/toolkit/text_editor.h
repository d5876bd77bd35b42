// The multi-line text editor of a view area (item kind 19): its state, the layout of the page's
// buffer into lines wrapped to the editor's width, and the drawing of those lines.
//
// So far a click into the editor starts an editing run that only waits for the button to be
// let go; typing, the caret, selections, the gauges and the context menu are still to come.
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
    char* caret;
    char* text;                    // the page's buffer
    char* selection_start;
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
// The editing run after a click into the editor at the screen rectangle; returns 0 at its end.
int Run_Text_Editor(ViewAreaItem* item, int left, int top, int right, int bottom);
