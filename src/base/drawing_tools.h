// Geometry and number tools of the drawings and checks: interpolation on segments, a sign with
// a dead band, rounding to a step, the drawing scale, point-in-polygon tests, line, segment and
// circle intersections, polygon area and centroid, the offset of a profile outline by half a
// wall thickness and the overlap polygon of two polygons.
//
// Points are (y, z) or (x, y) pairs; a polygon is two coordinate arrays and a count, closed
// implicitly.  Tolerances: 1e-6 for zero tests of lengths, determinants and parameters; a
// segment parameter counts as inside from -1e-6 to 1.000001; 0.01 is the point tolerance of
// Point_In_Polygon and of the overlap polygon.  Only Offset_Polygon_Outline changes its arrays.
#pragma once

// x^2 and x^3.
double Calc_Square(double x);
double Calc_Cube(double x);
// Distance of two points; 0 when the sum of squares is not positive.
double Calc_Point_Distance(double x1, double y1, double x2, double y2);
// Exchanges the two values (nothing for a null pointer).
void Exchange_Doubles(double* a, double* b);
// -1 below -1e-6, +1 above 1e-6, else 0.
int Get_Sign_With_Tolerance(double x);
// trunc(|v| / s + 5/9) * s with the sign of v (s = 0 counts as 1): a remainder of 4/9 of a step
// or more rounds up.
double Round_To_Step(double value, double step);
// Roots of x^2 + p x + q = 0: with d = p^2/4 - q >= 0 the roots -p/2 +- sqrt(d) and 0; else both
// roots 0 and 1.
int Solve_Quadratic(double p, double q, double* root1, double* root2);
// Simpson's rule over n equidistant values from a to b (an even n leaves its last value out;
// n = 2: the mean; n = 1: the value; b = a or n < 1: 0).
double Integrate_Simpson(double a, double b, int n, const double* values);
// Value at x on the segment (x1, y1)-(x2, y2); a vertical segment gives the mean of its y at
// its own x.  Returns 1 when x lies within the segment, else 0.
int Interpolate_Segment_At_X(double x1, double y1, double x2, double y2, double x, double* value);
int Interpolate_Segment_Value(double x1, double y1, double x2, double y2, double x, double* value);
// Mode 1: *x given, y found on both segments (given as x1, x2, y1, y2) and interpolated between
// (t0, y on segment 0) and (t1, y on segment 1) at t into *y.  Other modes: the roles of x and y
// exchanged.  1 when the key lies within both segments and t between t0 and t1, else 0 (the
// outputs stay unchanged when the key misses a segment).
int Interpolate_Between_Segments(double t0, double s0_x1, double s0_x2, double s0_y1, double s0_y2, double t1,
                                 double s1_x1, double s1_x2, double s1_y1, double s1_y2, double t, double* y,
                                 double* x, int mode);
// 100 divided by the drawing scale number (1, 2, 3, 4, 5, 10, 15, ... 30, then multiples of 5)
// for the extents e1, e2 drawn on the lengths L1, L2; the exact flag gives 100 / n.  Without a
// usable ratio the result is 100.
double Calc_Drawing_Scale_Factor(double extent1, double extent2, double length1, double length2, int exact);
// 1 inside or on the boundary (tolerance 0.01), 0 outside.
int Point_In_Polygon(int n, const double* y, const double* z, double py, double pz);
// The same with the given tolerance; a point on the boundary gives 1 when it is above -1e-6.
int Point_In_Polygon_Tol(int n, const double* y, const double* z, double py, double pz, double tolerance);
// 1 when point 3 lies on the line through points 1 and 2 (coordinate tolerance, ratios to 1/100
// of it), else 0.
int Are_Points_Collinear(double x1, double y1, double x2, double y2, double x3, double y3, double tolerance);
// 1 when point 3 lies on the segment 1-2, more than the tolerance away from both ends, else 0.
int Is_Point_Inside_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double tolerance);
// Centroid, area and perimeter of the polygon; each output may be null.  A polygon without
// area (below 1e-6) gets the centroid (0, 0); all four are 0 for n < 1.
void Calc_Polygon_Area_Centroid(int n, const double* y, const double* z, double* centroid_y, double* centroid_z,
                                double* area, double* perimeter);
// Moves every corner of the outline (n <= 50) by d along its bisector, outwards for d > 0 and
// either orientation.  0 when the outline was moved; 1 when nothing was changed (more than 50
// points, degenerate outlines).
int Offset_Polygon_Outline(int n, double* y, double* z, double d);
// Intersection of the lines 1-2 and 3-4 into (*x, *y) and 0; 1 with (0, 0) when they are
// parallel (determinant below 1e-6).
int Intersect_Two_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        double* x, double* y);
// Intersection of the segments 1-2 and 3-4: 0 crossing inside both (point stored), -1 outside
// one of them (point (0, 0)), 1 parallel.
int Intersect_Two_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4, double* x, double* y);
// 1 when the segments cross properly (ends excluded by 1e-6), else 0.
int Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
// Distance of (x, y) from the segment: perpendicular when its foot lies more than 0.001 inside
// the segment, else to the nearer end.
double Calc_Point_Segment_Distance(double x1, double y1, double x2, double y2, double x, double y);
// An intersection of the two circles, on the left of the centre line 1 -> 2 with the flag set,
// on the right without; 0, or 1 when the circles do not meet (outputs may be null).
int Intersect_Two_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int flag, double* x,
                          double* y);
// Overlap polygon of A (n points) and B (m points) into the result arrays (capacity points);
// *count receives the number of points, 0 when the polygons do not overlap, -1 when the walk
// along the overlap's outline found no way on before it closed (touching outlines, a crossing at
// a vertex): no overlap polygon was found.  The walk ends at the capacity at the latest.
void Overlap_Polygons(const double* a_y, const double* a_z, int n, const double* b_y, const double* b_z, int m,
                      double* result_y, double* result_z, int* count, int capacity);
