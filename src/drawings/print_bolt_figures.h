// Bolts in the print figures: side views (shank, washers, head, nut and the protruding bolt
// end) along x or y or along a turned axis, and plan views (washer disc, hexagon, hole).
// Drawing units and plot colours as the print primitives; every figure brackets its output
// with the save and restore commands of the graphic state.
//
// Side-view arguments: (x0, y0), (x1, y1) the outer faces of the clamped parts (the head at the
// first in orientations 0 and 1, at the second in 2 and 3; along x the first face is the one on
// the +x side); e half the shank, f half the width of head and nut, g the head height value, h
// the nut height, l and m the washers under head and nut (drawn above 0.1), o half their width.
// Colours: lines black and washers plot colour 13 while the switch is not negative, else both
// in the colour; shank, head, nut and bolt end filled in the colour with the pattern.
#pragma once

// Side view: orientation 0 axis along x with the head toward +x, 1 axis along y with the head
// toward -y, 2 along x with the head toward -x, 3 along y with the head toward +y.  Another
// orientation writes only the save, colour, pattern and restore commands.
void Draw_Print_Bolt(double x0, double y0, double x1, double y1, double e, double f, double g, double h, double l,
                     double m, double o, int orientation, int colour, int pattern, int colour_switch);
// Side view along a turned axis: the head-side face at (x, y), the nut-side face L behind it,
// the head toward the angle's direction (radians; 0 is +x).
void Draw_Print_Rotated_Bolt(double x, double y, double L, double e, double f, double g, double h, double l,
                             double m, double o, double angle, int colour, int pattern, int colour_switch);
// Plan view: washer disc of radius rw (pattern 59), hexagon of radius rn (nut pattern) and the
// hole of radius rh as a broken circle, each only above 0.1.  A negative colour fills the
// washer in the fill colour and outlines everything grey; otherwise the washer is filled and
// outlined in the colour, hexagon and hole outlined in the fill colour (the hexagon in the colour
// when there is no hole).
void Draw_Print_Bolt_Plan(double x, double y, double rh, double rn, double rw, int fill, int nut_pattern, int colour,
                          int pen);
// Plan view as solid outlines only, in the colour with the pen.
void Draw_Print_Bolt_Plan_Outline(double x, double y, double rh, double rn, double rw, int pen, int colour);
