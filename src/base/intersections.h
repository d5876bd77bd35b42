// Intersections: where lines, segments, rays, circles and point chains meet, and how much two
// circles or two parallel segments overlap.
//
// Lines cross in slope form (vertical below an x difference of 0.00001,
// parallel below a slope difference of 0.00001); a point lies on a segment when both its
// coordinates pass the range test at 5 decimals (8 for Intersect_Line_Segment).  The chain
// functions without "Fixed" reallocate the caller's two array pointers (null on entry is
// allowed), grow them while crossings come, trim them to the count and free them (null) when
// nothing was found; every crossing fits.  The Fixed variants write into caller arrays of 10
// points (11 for the circle) and never beyond them: a chain with more crossings than they hold
// is answered with CHAIN_CROSSINGS_DO_NOT_FIT (the slots then hold the first crossings).
#pragma once

// Result of a Fixed chain function whose crossings do not all fit into the caller's slots.
enum { CHAIN_CROSSINGS_DO_NOT_FIT = -1 };

// Crossing of the two infinite lines P1P2 and P3P4: 0 with the point, 1 for parallel lines
// with (0, 0) written.
int Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double* x,
                    double* y);
// The crossing of the two lines is written ((0, 0) when parallel); 1 when it lies on both
// segments (end points included), else 0 (also for parallel segments).
int Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double* x, double* y);
// True when the segment from (x0, y0) to (x1, y1) passes through the inside of the box
// [left, right] × [low, high]; a segment along an edge or touching a corner stays out (an empty
// box holds nothing).
bool Segment_Crosses_Open_Box(double x0, double y0, double x1, double y1, double left, double low, double right,
                              double high);
// As Intersect_Segments with the ray from P1 through P2 in place of the first segment.
int Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                          double* x, double* y);
// Infinite line against a segment: 1 crossing within the segment (written); 2 segment lying on
// the line; 0 otherwise ((0, 0) written when parallel).
int Intersect_Line_Segment(double* x, double* y, const double* line_x, const double* line_y, const double* segment_x,
                           const double* segment_y);
// Line against the circle: 0 no point (outputs untouched); 1 the tangent point in both slots;
// 2 two points, slot 0 the one that comes first in the line's direction.
int Intersect_Line_Circle(double cx, double cy, double r, const double* line_x, const double* line_y, double* out_x,
                          double* out_y);
// Crossings of the segment with the circle (0 to 2) to the front of the outputs, which are
// zeroed first; a mere touch gives 0.  With ends 0 a crossing on an end point is left out.
int Intersect_Segment_Circle(double cx, double cy, double r, const double* segment_x, const double* segment_y,
                             int ends, double* out_x, double* out_y);
int Intersect_Segment_Circle_With_Ends(double cx, double cy, double r, const double* segment_x,
                                       const double* segment_y, double* out_x, double* out_y);
// Crossings of the ray (start, point of direction) with the circle, end included.
int Intersect_Ray_Circle(double cx, double cy, double r, const double* ray_x, const double* ray_y, double* out_x,
                         double* out_y);

// Crossings of the open chain of n points with the circle, segment by segment; the count.
int Intersect_Polyline_Circle(int n, const double* x, const double* y, double cx, double cy, double r,
                              double** out_x, double** out_y);
// The same into caller arrays of at least 11 slots: the count, or CHAIN_CROSSINGS_DO_NOT_FIT
// when a segment has crossings after ten or more were written (the chain has more crossings).
int Intersect_Polyline_Circle_Fixed(int n, const double* x, const double* y, double cx, double cy, double r,
                                    double* out_x, double* out_y);
// Crossings of a polygon (closed non-zero) or open chain with an infinite line; an edge lying
// on the line adds nothing, a point equal to the one added before (6 decimals) is dropped.
int Intersect_Polygon_Line(int n, const double* x, const double* y, int closed, const double* line_x,
                           const double* line_y, double** out_x, double** out_y);
// The same into caller arrays of 10 slots (repeats at 5 decimals): the count, or
// CHAIN_CROSSINGS_DO_NOT_FIT when an eleventh crossing follows (the slots hold the first ten).
int Intersect_Polygon_Line_Fixed(int n, const double* x, const double* y, int closed, const double* line_x,
                                 const double* line_y, double* out_x, double* out_y);
// Crossings of a polygon or chain with the segment P1P2, repeats kept; a closed polygon drops a
// last point that equals its first exactly.
int Intersect_Polygon_Segment(int n, const double* x, const double* y, int closed, double x1, double y1, double x2,
                              double y2, double** out_x, double** out_y);
// The same into caller arrays of 10 slots, without the closing step: the count, or
// CHAIN_CROSSINGS_DO_NOT_FIT when an eleventh crossing follows (the slots hold the first ten).
int Intersect_Polygon_Segment_Fixed(int n, const double* x, const double* y, int closed, double x1, double y1,
                                    double x2, double y2, double* out_x, double* out_y);
// Crossings of two polygons or chains: for each edge of a, those of b against it in order, the
// first of them skipped when it equals the last stored point exactly.
int Intersect_Polygons(int n_a, const double* x_a, const double* y_a, int closed_a, int n_b, const double* x_b,
                       const double* y_b, int closed_b, double** out_x, double** out_y);

// 2 on the circle (5 decimals), 1 inside, 0 outside.
int Locate_Point_To_Circle(double x, double y, double r, double cx, double cy);
// Area common to two circles of radii r1, r2 whose centres lie d apart.
double Calc_Circle_Overlap_Area(double r1, double r2, double d);
// 1 when the circles overlap, with the common area, its width along the centre line
// (r1 + r2 - d, or the smaller diameter when one circle lies inside the other) and the length of
// the common chord; 0 with all three 0.  Null outputs are skipped.
int Calc_Circle_Overlap(double r1, double r2, double d, double* area, double* width, double* chord);
// 1 when two parallel segments (compared by their bounding boxes and absolute slopes) share a
// range, with its bounds; 0 otherwise.  Collinearity is not tested.
int Calc_Parallel_Segment_Overlap(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4, double* x_start, double* y_start, double* x_end, double* y_end);
