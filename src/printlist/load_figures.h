// Load figures of structural sketches: a uniform and a linearly varying load band drawn as a
// row of filled arrows between a base line and a top line with an optional label, and four
// member loads (along the member, horizontal, vertical, normal to it) drawn with open arrows
// whose length follows an intensity varying linearly from the start to the end.
//
// All sizes of the member loads are model units; the bands space their arrows on paper (one
// interval per 0.2 print units for the uniform band, per 2 print units for the linear band, at
// least two).  The bands bracket their output with Save/Restore_OLI_Graphic_State; the member
// loads write no bracket and no settings of their own.
#pragma once

// Arrows of length L pointing down (-y) onto the base line (x0, y0)-(x1, y1), the top line L
// above it and the text (height h, print units) on a blank box in the band's middle.  A band
// whose ends share their x (within 0.00001) is not drawn.
void Draw_OLI_Uniform_Load(double x0, double y0, double x1, double y1, double L, double h, const char* text);
// The same with arrow lengths from L0 at the start to L1 at the end; in a figure whose y axis
// points down the lengths turn round, so that the band stands above the line on paper.
void Draw_OLI_Linear_Load(double x0, double y0, double x1, double y1, double L0, double L1, double h,
                          const char* text);
// Arrows along the member P1-P2 (one interval per 300 model units), pointing towards P2 for a
// positive intensity; stops at the first zero intensity when the end intensity is 0.
void Draw_OLI_Member_Load_Axial(double x1, double y1, double x2, double y2, double q1, double q2);
// Arrows of length q onto the member from the left (-x), from above (+y) or from the left of
// the direction P1 -> P2, one interval per 200 model units, with the line through their tails.
void Draw_OLI_Member_Load_Horizontal(double x1, double y1, double x2, double y2, double q1, double q2);
void Draw_OLI_Member_Load_Vertical(double x1, double y1, double x2, double y2, double q1, double q2);
void Draw_OLI_Member_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2);
