// Small interaction services for sketches and simple dialogs: a rubber-band rectangle dragged
// with the mouse, the pick test of a point against a drawn line, the reset of a sheet button and
// a sheet showing a picture with one button.
#pragma once

// Called while the left button is down with the fixed corner (x0, y0): follows the mouse with
// the rectangle drawn in XOR until the button is released, then erases it.  *x, *y: the last
// mouse position (where the press was when it never moved).
void Drag_Rubber_Band_Rectangle(int x0, int y0, int* x, int* y);
// Pick tolerance in pixels (initially 3).
void Set_Pick_Tolerance(int pixels);
int Get_Pick_Tolerance(void);
// 1 when (px, py) lies within the pick tolerance of the segment's line and inside its box grown
// by the tolerance; 0 otherwise and for a segment of length 0.
int Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py);
// The button's frame and action state back to rest; with snap the caller's look is kept, with a
// comment the tooltip set.
void Reset_Sheet_Button(int button, int snap, const char* comment);
// A sheet in the middle of the screen with the title, the picture (bitmap file, width x height
// pixels) and one button under it; returns when the sheet reports an event.
void Show_Picture_Dialog(const char* title, const char* picture, int width, int height);
// The 32 x 21 picture of the dialog's button (a check mark) drawn at (x, y).
void Draw_Picture_Dialog_Button(int x, int y);
// Pick tolerance back to 3 (tests).
void Reset_Screen_Interaction(void);
