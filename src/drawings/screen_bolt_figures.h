// Screen bolt figures: a bolt in side view (shank, washers, head, nut and the bolt end beyond the
// nut) with its axis along x or y or along a turned axis, and in plan (washer circle, hexagon,
// hole).  Pixels and colour rules as the screen primitives (drawings/screen_primitives.h): heads,
// nuts and bolt ends are filled in the fill colour and outlined 1 pixel in the colour when the
// switch is not negative, else in the fill colour; washers are framed in the colour itself.
//
// Proportions (pixels, integer division): t half the shank thickness, hw half the head and nut
// width, k the head height value (straight part 4k/5, outer chamfer 2k/5), m the nut height
// (chamfers 3m/20 at both ends, straight part 7m/10); the bolt end reaches m/2 beyond the nut.
#pragma once

// Side view between the faces of the clamped parts (x1, y1) on the head side and (x2, y2) on the
// nut side; w1 the washer under the head, w2 the one under the nut (0: none), ww the washers'
// half-width.  Orientation 1: axis along y, head on top (y1 above y2); 3: head at the bottom
// (y1 above y2); 0: axis along x, head on the right (x1 right of x2); 2: head on the left.
// Another orientation draws nothing.
void Draw_Screen_Bolt(int x1, int y1, int x2, int y2, int t, int hw, int k, int m, int w1, int w2, int ww,
                      int orientation, int fill, int switch_, int colour);
// Side view along a turned axis (radians): the head-side face at (x, y), the nut-side face c
// behind it, the head toward the direction of the angle (0: +x).
void Draw_Screen_Rotated_Bolt(int x, int y, int c, int t, int hw, int k, int m, int w1, int w2, int ww, double angle,
                              int fill, int switch_, int colour);
// Plan view: washer circle (grey, or black without a hole), hexagon (black, or grey without a
// hole; both grey for a negative colour), each filled with the fill, and the hole as a broken
// circle in the colour; each part only when its radius is above 0.  Leaves line style 0 set.
void Draw_Screen_Bolt_Plan(int x, int y, int hole_radius, int hexagon_radius, int washer_radius, int fill, int colour);
// The same three shapes as outlines only, of one width and colour, solid.
void Draw_Screen_Bolt_Plan_Outline(int x, int y, int hole_radius, int hexagon_radius, int washer_radius, int width,
                                   int colour);
