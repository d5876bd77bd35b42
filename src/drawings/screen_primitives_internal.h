// Screen shape primitives shared inside the drawings folder only (the screen bolt figures, the
// profile screen figure and the detail screen sketch).
#pragma once

// Turns points about (cx, cy): x' = cx + c (x - cx) + s (y - cy), y' = cy + c (y - cy) - s (x - cx),
// rounded; within 0.001 of 0, pi, pi/2 and 3pi/2 (tested in that order) the cosine and sine are
// fixed pairs, other angles take the library's.
void Rotate_Screen_Points(int cx, int cy, int* xs, int* ys, int n, double angle);
void Rotate_Screen_Quad(int cx, int cy, int* xs, int* ys, double angle);
void Rotate_Screen_Point(int cx, int cy, int* x, int* y, double angle);
// Triangle (x, y), (x - s, y + h) and (x, y + h) (flag 0) or (x - s, y) (flag not 0), turned about
// (x, y) by the angle; filled in the fill colour (when not negative), its sides 1 pixel in the
// colour (when not negative).
void Draw_Screen_Weld_Triangle(int x, int y, int s, int h, double angle, int flag, int fill, int colour);
// Regular hexagon of radius r, vertex i at (x + r sin(i pi/3), y + r cos(i pi/3)); nothing below 1.
void Draw_Screen_Hexagon(int x, int y, int r, int fill, int width, int colour);
void Draw_Screen_Quad_Points(const int* xs, const int* ys, int fill, int width, int colour);
void Draw_Screen_Hexagon_Points(const int* xs, const int* ys, int fill, int width, int colour);
// Eight points, filled when fill is not negative, 1-pixel outline when colour is not negative.
void Draw_Screen_Octagon_Points(const int* xs, const int* ys, int fill, int colour);
// Draw_Screen_Quadrant_Triangle for quadrants 2 and 3 only.
void Draw_Screen_Lower_Quadrant_Triangle(int x, int y, int r, int quadrant, int fill, int width, int colour);
