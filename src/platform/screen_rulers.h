// Stand-in for the GUI library's rulers: measuring scales drawn in bands along the sides of a
// drawing, numbered in the drawing's own units.  The caller sets the sides, the colours, the
// rectangle whose sides carry the bands and four coordinate functions between its units and
// screen pixels; Draw_Lineal then paints the bands into the software screen (platform/screen.h).
//
// State: one program-wide ruler setting, kept until it is set again or reset.  Draw_Lineal leaves
// the drawing colour, the viewport and the font as they were.
#pragma once

// Coordinate functions of a drawing: a value along an axis to its pixel, and back.
typedef int (*LinealToScreen)(float value);
typedef float (*LinealFromScreen)(int pixel);

// Sides that carry a ruler: bits 1 top, 2 left, 4 bottom, 8 right (15 all four).
void Set_Lineal_Type(int type);
// Colour of the bands, colour of the marks and numbers, and the divisions of the step between two
// numbered marks (1 to 10; a value outside counts as the nearer bound).
void Set_Lineal_Color(int band_colour, int mark_colour, int divisions);
// The rectangle (inclusive corners, any order) along whose sides the bands lie, each band inside
// it and band pixels wide (at least 1).
void Set_Lineal_Viewport(int band, int x1, int y1, int x2, int y2);
// The coordinate functions: horizontal value to pixel x, vertical value to pixel y, and the two
// inverses.  Top and bottom bands measure the horizontal value, left and right the vertical one.
void Set_Lineal_Transform(LinealToScreen horizontal_to_x, LinealToScreen vertical_to_y, LinealFromScreen x_to_horizontal,
                          LinealFromScreen y_to_vertical);
// Draws the bands of the set sides: each filled in the band colour, with a mark at every
// multiple of the step (1, 2 or 5 times a power of ten, the smallest that puts numbered marks at
// least 40 pixels apart) reaching half across the band and numbered in the small font, and
// minor marks reaching a quarter across; clipped to the viewport.  Nothing without a transform or
// with an empty type.
void Draw_Lineal(void);
// The numbered step Draw_Lineal takes for a band of the given pixels covering the given range of
// values; 0 when the range or the pixels are not positive.
double Get_Lineal_Step(double range, int pixels);
// Back to no sides, no transform, band 17, black on white, 4 divisions (tests).
void Reset_Lineal(void);
