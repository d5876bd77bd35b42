// The user's free comment for the print list (the preliminary remarks of a position): the
// dialog in which it is written, the two complete comment blocks of the print list and the same
// wrapping of a text into a view area on the screen.
//
// A comment is a heap string (malloc) in code page 850 with "\n" between lines; null or empty
// means no comment.  The dialog keeps its centre and its two colours for the run.
#pragma once

#include <cstdio>

// Opens the modal comment dialog titled title over the text.  On "bestätigen" returns a new heap
// copy of the edited text and frees the passed one; on "abbrechen" or the window's close button
// returns the passed text unchanged (null stays null).
char* Edit_User_Comment(char* text, const char* title);

// The comment beside the picture UserCommentLogo.ocm: flags on, the graphic block, the text
// wrapped to 600 pixels in the normal font with a left margin of 1.4 cm, then margins, y
// position and flags set back.  Nothing for null, "", " " or "\n".
void Write_User_Comment_With_Logo(FILE* stream, const char* text);
// The comment alone, wrapped to 675 pixels in the normal font.  Nothing for null, "", " " or "\n".
void Write_User_Comment_Block(FILE* stream, const char* text);

// Adds the text wrapped to width pixels of the font as text items at content (x, *y) of the view
// area; *y grows by step per line (empty lines too, which add no item) and is left below the
// last line.
void Add_Wrapped_Text_to_View_Area(int view_area, int x, int width, int* y, const char* text, int font, int colour,
                                   int step);

// Width in pixels of the dialog on a screen of this size: 600, or the screen width - 50 on a
// screen at most 649 wide; at most the screen height - 50.
int User_Comment_Dialog_Width(int screen_width, int screen_height);

// Forgets the dialog's centre and colours (tests).
void Reset_User_Comment(void);
