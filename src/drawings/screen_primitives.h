// Screen shape primitives of the sketches on the input pages: outlines built from int pixel
// points (x to the right, y downwards), turned, filled and framed through the GUI library's pixel
// operations.  Angles are radians, positive counterclockwise as seen on the screen, unless a
// routine says degrees.
//
// Colour arguments follow one of two rules.  fill, width, colour: a negative fill means no fill;
// the outline is drawn only when width and colour are both not negative, with lines of that
// width.  fill, switch, colour (the bolt figures): always filled, outlined with 1-pixel lines in
// the colour when the switch is not negative, else in the fill colour.  Every routine sets the
// drawing colour back to the one it found.  Computed pixels are rounded with Round_Double_To_Int.
#pragma once

#include "drawings/profile_screen_placement.h"

// Regular 16-gon of radius r about (x, y), vertex i at (x + r sin(i pi/8), y + r cos(i pi/8));
// nothing when r is below 1.
void Draw_Screen_Circle16(int x, int y, int r, int fill, int width, int colour);
// Polygon of n points (edges i to (i + 1) mod n).
void Draw_Screen_Polygon(int n, const int* xs, const int* ys, int fill, int width, int colour);
// One line of the width; nothing when colour or width is negative.
void Draw_Screen_Thick_Line(int x1, int y1, int x2, int y2, int colour, int width);
// Rectangle filled with the fill (Fill_Screen_Rectangle), then its four sides.
void Draw_Screen_Framed_Rectangle(int x1, int y1, int x2, int y2, int fill, int width, int colour);
// Band of the quadrilateral (x1 - w/2, y1 - h/2), (x2 - w/2, y2 - h/2), (x2 + w/2, y2 + h/2),
// (x1 + w/2, y1 + h/2) (integer halves).
void Draw_Screen_Band(int x1, int y1, int x2, int y2, int w, int h, int fill, int width, int colour);
// Rectangle w x h centred on (x, y), turned about its centre by the angle.
void Draw_Screen_Rotated_Rectangle(int x, int y, int w, int h, double angle, int fill, int width, int colour);
// Triangle of (x, y) and the two points at radius r at the start angle and at start + sweep.
void Draw_Screen_Sector_Triangle(int x, int y, int r, double start, double sweep, int fill, int width, int colour);
// Right isosceles triangle with its right angle at (x, y) and legs r: quadrant 0 right and up,
// 1 up and left, 2 left and down, 3 down and right; nothing for another quadrant.  The sketches
// use it as the fillet-weld symbol.
void Draw_Screen_Quadrant_Triangle(int x, int y, int r, int quadrant, int fill, int width, int colour);
// Slotted hole of radius r and centre distance L about (x, y), turned by angle_degrees; nothing
// unless r is at least 1 and L at least r.
void Draw_Screen_Slotted_Hole(int x, int y, int r, int L, double angle_degrees, int fill, int width, int colour);
// Writes the n points of a quarter of the ellipse (rx, ry) about (x, y) strictly between its end
// points: point j - 1 at t = (k + j) (pi/2) / (n + 1), (x + rx sin t, y - ry cos t).  k = 0 runs from
// the top point toward the right one, n + 1 from the right toward the bottom, 2 (n + 1) and
// 3 (n + 1) on round.  A negative direction stores them in reverse order (n other than 1).
// Draws nothing.
void Calc_Ellipse_Quarter_Points(int x, int y, double rx, double ry, int* xs, int* ys, int k, int n, int direction);
// Every field 0, pointers null; fill, line and second colour -1.
void Reset_Screen_Profile_Placement(ScreenProfilePlacement* placement);
