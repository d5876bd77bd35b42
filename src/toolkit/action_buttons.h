// Action buttons of the pages: the small picture "act_but.bmp" with an optional caption that
// turns a click into a flag of the caller.  A click does not touch the flag at once: it is
// remembered, and the next build of the page, placing the same button again, sets the caller's
// flag to 1.  So the page's owner sees the request right after the page was rebuilt, and of two
// clicks before a rebuild only the last one counts.
//
// State: the flag addresses of the buttons placed so far in the run (their index is what a
// click region stores) and the index of the last click.
#pragma once

// Places the button into the view area: the picture at (x - 20, y - 9) to (x - 7, y + 4), white
// transparent, a click region over it with the hand cursor; with a caption also its tooltip and,
// unless caption_hidden, the caption at (x, y) in the normal font, the click region then
// reaching to x - 7 + 6 pixels per character of the caption.  When the last click was on this
// button (the same flag), *flag becomes 1 and the click is forgotten.
void Place_Action_Button(int area, int x, int y, int* flag, const char* caption, int caption_hidden);

// Forgets the buttons and a pending click (tests).
void Reset_Action_Buttons(void);
