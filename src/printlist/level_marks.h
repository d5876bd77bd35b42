// Engineering symbols that drawings place at points of a figure: the level mark (a triangle on
// its tip with a reference line and two texts), the level triangle alone, the water-level mark,
// the support symbol (hinged or not, movable or not), the hatching of a clamped support and the
// section cut line with its stubs, arrow heads and letters.
//
// Coordinates are model units; the size s is print units (the symbol's paper size), converted
// with x_scale in x and y_scale in y.  The level marks mirror their offsets with the window's
// directions so that they look the same on paper whichever way the window runs.  Every symbol
// saves the graphic state first and restores it last.
#pragma once

// Triangle on its tip at (x, y), the reference line to line_length s beyond the tip, the first
// text above the line and the second beside the tip; the triangle filled in the pattern.
void Draw_OLI_Level_Mark(double x, double y, double line_length, const char* first_text, const char* second_text,
                         int pattern, double s);
// The level mark's triangle (pattern 64 when filled, else 0) with the text above it.
void Draw_OLI_Level_Triangle(double x, double y, const char* text, int filled, double s);
// The filled level triangle and two short lines under its tip.
void Draw_OLI_Water_Level_Mark(double x, double y, const char* text, double s);
// Support triangle with its tip at (x, y), turned clockwise by the angle (degrees), filled in
// the pattern; with roller a line beyond the base, with hinge a small blank circle at the tip.
void Draw_OLI_Support_Symbol(double x, double y, double angle, int pattern, int hinge, int roller, double s);
// Base line of a clamped support at (x, y), turned clockwise by the angle (degrees), and six
// oblique hatch strokes above it.
void Draw_OLI_Clamp_Hatch(double x, double y, double angle, double s);
// Dash-dot cut line from (x0, y0) to (x1, y1); for each label that is not null a stub of 2 s
// print units to the left of the direction (to the right for a negative s) with an arrow head
// at its end pointing away from the line, and the label beyond the head.
void Draw_OLI_Section_Cut_Line(double x0, double y0, double x1, double y1, double s, const char* first_label,
                               const char* second_label);
