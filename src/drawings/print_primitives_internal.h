// Print drawing primitives shared inside the drawings: the turning rules for single points and
// point groups, the quarter-circle points of rounded corners, the 16-gon and hexagon shapes and
// the weld triangle of the profile figures, and the set-up commands of a figure.
#pragma once

#include "drawings/print_primitives.h"

// One point by the rule of Rotate_Print_Points.
void Rotate_Print_Point(double* x, double* y, double cx, double cy, double angle);
// The second turning rule: exact pairs near 0, pi, pi/2 and 3pi/2 (tested in this order), no 2pi
// case, and points are turned also near 0.
void Rotate_Print_Quad(double* xs, double* ys, double cx, double cy, double angle);
void Rotate_Print_Single_Point(double* x, double* y, double cx, double cy, double angle);
void Rotate_Print_Six_Points(double* xs, double* ys, double cx, double cy, double angle);
// The 3 inner points of a quarter ellipse at steps of pi/8 (offsets 0, 4, 8, 12); a negative
// direction swaps the first and the third.
void Calc_Print_Quarter_Points(double* xs, double* ys, int k, double cx, double cy, double rx, double ry,
                               int direction);
// 16-gon with vertex i at (x + r sin(i pi/8), y + r cos(i pi/8)) and hexagon with vertex i at
// (x + r sin(i pi/3), y + r cos(i pi/3)); closed outline; nothing below r 0.1.
void Draw_Print_Circle16_Shape(int fill, int pattern, int pen, double x, double y, double r, int outline_colour);
void Draw_Print_Hexagon(int fill, int pattern, int pen, double x, double y, double r, int outline_colour);
// Right triangle (x, y), (x + sa a, y), (x + sa a, y + sb b) turned about (x, y), kind 0 (-, +),
// 1 (+, +), 2 (+, -), 3 (-, -); filled with pattern 64 (the current colour for a negative fill),
// its sides in the colour with pen 1.
void Draw_Print_Weld_Triangle(int kind, int fill, int colour, double x, double y, double a, double b, double angle);
