// Buttons of the pages that turn a click into a flag of the caller: the action button (the small
// picture "act_but.bmp" with an optional caption), the work button, the invisible button and the
// up/down button.  A click does not touch the flag at once: it is
// remembered, and the next build of the page, placing the same button again, sets the caller's
// flag to 1.  So the page's owner sees the request right after the page was rebuilt, and of two
// clicks before a rebuild only the last one counts.
//
// State, per kind of button: the flag addresses of the buttons placed so far in the run (their
// index is what a click region stores) and the index of the last click.
#pragma once

// Places the button into the view area: the picture at (x - 20, y - 9) to (x - 7, y + 4), white
// transparent, a click region over it with the hand cursor; with a caption also its tooltip and,
// unless caption_hidden, the caption at (x, y) in the normal font, the click region then
// reaching to x - 7 + 6 pixels per character of the caption.  When the last click was on this
// button (the same flag), *flag becomes 1 and the click is forgotten.
void Place_Action_Button(int area, int x, int y, int* flag, const char* caption, int caption_hidden);

// The same with the picture "work_but.bmp"; the caption is always shown when there is one.
void Place_Work_Button(int area, int x, int y, int* flag, const char* caption);
// A click region (x1, y1)-(x2, y2) without a picture that sets *flag to 1 at the next build; with
// a caption also the hand cursor and the caption as tooltip.
void Add_Invisible_Button(int area, int x1, int y1, int x2, int y2, int* flag, const char* caption);
// "updown_but.bmp" at (x, y - 12)-(x + 15, y + 5): a click on its upper half sets *value to 1 at
// the next build, on its lower half (from y - 3) to 2.
void Place_Updown_Button(int area, int x, int y, int* value);

// Forgets the buttons and a pending click of every kind (tests).
void Reset_Action_Buttons(void);
