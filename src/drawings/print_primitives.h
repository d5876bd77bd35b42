// Print drawing primitives: points turned about a centre, quarter-ellipse points, and filled and
// outlined shapes (polygons, bands, rectangles, regular polygons, 16-gons, slotted holes,
// fillet-weld triangles) written into the figure of the print list that is open, in rows of
// the plot colour table.
//
// Points are drawing units (mm of the drawn object); angles radians unless marked degrees.  A
// negative colour or pen leaves its part out.  Every shape brackets what it writes with the
// save and restore commands of the graphic state; a shape below its size threshold writes
// nothing at all.  Conventions of the outlines:
//   line outline (fill, pattern, pen, colour): filled when fill >= 0, then each side as its own
//     coloured line when pen and colour are >= 0;
//   closed outline (fill, pattern, pen; outline colour): filled when fill >= 0 (then pen 1);
//     one closed polyline when the outline colour is >= 0, with pen and colour set first when
//     the pen is >= 0.
#pragma once

// Turns n points in place about (cx, cy): x' = cx + c (x - cx) + s (y - cy), y' = cy - s (x - cx)
// + c (y - cy).  Angles within 0.001 of pi, pi/2, 3pi/2, 2pi take exact cosine and sine; below
// 0.001 nothing is turned.
void Rotate_Print_Points(double cx, double cy, double* xs, double* ys, int n, double angle);
// n inner points of the quarter ellipse about (cx, cy) with radii rx, ry: angle t = (k + j) step,
// step = (pi/2) / (n + 1), point (cx + rx sin t, cy - ry cos t) at index j - 1; a negative
// direction (with n other than 1) stores them in reverse order.
void Calc_Print_Ellipse_Quarter_Points(double cx, double cy, double rx, double ry, double* xs, double* ys, int k,
                                       int n, int direction);

// Polygon of n points (sides i to (i + 1) mod n); line outline.
void Draw_Print_Polygon(int n, double* xs, double* ys, int fill, int pattern, int pen, int colour);
// The segment widened by w in x and h in y; line outline.
void Draw_Print_Band(double x0, double y0, double x1, double y1, double w, double h, int fill, int pattern, int pen,
                     int colour);
// Axis-parallel rectangle (x0, y0), (x0, y1), (x1, y1), (x1, y0); line outline.
void Draw_Print_Framed_Rectangle(double x0, double y0, double x1, double y1, int fill, int pattern, int pen,
                                 int colour);
// Regular n-gon (n at most 64) of radius r with vertex 0 at (x, y + r); nothing below r 0.1.
void Draw_Print_Regular_Polygon(double x, double y, double r, int n, int fill, int pattern, int pen, int colour);
// Rectangle w x h centred on (x, y), turned by the angle; the pen only switches the outline.
void Draw_Print_Rotated_Rectangle(double x, double y, double w, double h, double angle, int fill, int pattern,
                                  int pen, int colour);
// 16-gon of radius r about (x, y); closed outline; nothing up to r 0.1.
void Draw_Print_Circle16(double x, double y, double r, int fill, int pattern, int pen, int outline_colour);
// Two half circles of radius r whose centres lie L apart, joined by straight sides, turned by the
// angle in degrees; closed outline; nothing for r below 0.1 or L below r - 0.01.
void Draw_Print_Slotted_Hole(double x, double y, double r, double L, double angle_degrees, int fill, int pattern,
                             int pen, int outline_colour);
// Triangle (x, y), (x + r cos a, y - r sin a), (x + r cos(a + d), y - r sin(a + d)), filled with
// pattern 64, its sides in the colour with the pen (pen >= 0); nothing below r 0.001.
void Draw_Print_Sector_Triangle(double x, double y, double r, double a, double d, int fill, int pen, int colour);
// The cross-section of a fillet weld in a corner: right isosceles triangle with legs r along the
// axes, quadrant 0 (+x, -y), 1 (-y, -x), 2 (-x, +y), 3 (+y, +x); nothing for another quadrant.
void Draw_Print_Quadrant_Triangle(double x, double y, double r, int quadrant, int fill, int pen, int colour);
// The set-up of a figure that a drawing opens itself: the commands " 8 6", " 7 9", pen 1 and the
// solid line type, dimension style 8 and plot colour 0 current.
void Write_Print_Figure_Setup(void);
