// Page sketch transform and shapes: a plane transform from sketch units (millimetres of the
// member, say) into the pixels of the current view area, and shapes that become items of that
// area: lines in the page text colour, filled shapes in the page fill colour.
//
// The transform: with X = x s - ox and Y = y s - oy, x' = X cos a + Y sin a and
// y' = Y cos a - X sin a (origin (ox, oy) in pixels, angle a in radians, scale s in pixels per
// sketch unit).  Start values: origin (0, 0), angle 0, scale 1, so that sketch units are pixels.
// Every transformed coordinate is rounded half away from zero to a pixel.  Line shapes are added
// only while the page style's sketch-lines switch holds 1; filled shapes and dimension lines
// ignore it.  Without a current view area nothing is added.
#pragma once

void Set_Sketch_Transform(double origin_x, double origin_y, double angle, double scale);
double Get_Sketch_Scale(void);
// Transforms a point in place into pixels / back into sketch units.
void Sketch_To_Screen(double* x, double* y);
void Screen_To_Sketch(double* x, double* y);
// Distance in pixels between the two transformed points.
double Sketch_Screen_Distance(double x1, double y1, double x2, double y2);

void Add_Sketch_Line(double x1, double y1, double x2, double y2);
// Four lines around the rectangle.
void Add_Sketch_Rectangle(double x1, double y1, double x2, double y2);
// One filled rectangle between the transformed corners (parallel to the screen axes).
void Add_Sketch_Filled_Rectangle(double x1, double y1, double x2, double y2);
// 72 lines joining the points at 0, 5, ... 360 degrees.
void Add_Sketch_Circle(double cx, double cy, double radius);
// Lines from the start angle every 5 degrees while below the end angle (radians), at most one
// full turn; nothing when the start is not below the end.
void Add_Sketch_Arc(double cx, double cy, double radius, double start, double end);
// n lines around the points (the last back to the first).
void Add_Sketch_Polygon(int n, const double* x, const double* y);
// A disc filled with rectangles (steps pi/32 below radius 10, pi/64 below 100, else pi/128).
void Add_Sketch_Disc(double cx, double cy, double radius);
// The polygon filled in the fill colour (one owner-drawn item; each call keeps its own points
// until the next build of the view area begins).
void Add_Sketch_Filled_Polygon(int n, const double* x, const double* y);
// A dimension line between P1 and P2, 5 px past both points, with extension lines from 5 px
// before to extension px beyond each point (across the dimension).  Mode 2 (and any value other
// than 0, 1, 3): all four coordinates in sketch units; mode 0: x1 and x2 are pixels along the
// screen x axis, mode 1: y1 and y2 are pixels along the screen y axis, mode 3: all four are
// pixels (the pixel values are converted back with the transform's origin and scale).
void Add_Sketch_Dimension(int mode, double x1, double y1, double x2, double y2, double extension);

// Back to the start values (tests).
void Reset_Sketch_Transform(void);
