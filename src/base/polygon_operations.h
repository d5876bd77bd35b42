// Polygon operations: orientation, point location, clipping by a line, offsetting, scaling and
// growing about the centroid, clean-up of vertex lists, self-intersection counts, the part of
// one outline inside another polygon and the common area of two polygons by sampling.
//
// A polygon is n points in two parallel arrays, closed by the edge from the last point to the
// first (no point repeated at the end).  Signed area A = 1/2 sum (x_i y_(i+1) - x_(i+1) y_i):
// positive counter-clockwise.  Functions that change a polygon work in place unless said
// otherwise.  Every loop over the edges runs a bounded number of passes.
#pragma once

// Location codes of Locate_Point_In_Polygon.
enum {
    POINT_OUTSIDE = 0,
    POINT_INSIDE = 1,
    POINT_ON_BOUNDARY = 2,
    POINT_NO_POLYGON = -1,
};

// Reverse the point order when the polygon runs clockwise / counter-clockwise; a polygon
// without area stays as it is.
void Orient_Polygon_Counterclockwise(int n, double* x, double* y);
void Orient_Polygon_Clockwise(int n, double* x, double* y);
// out = (x, height - y) for every point, then made counter-clockwise; the input stays.
void Flip_Polygon_Y(int n, const double* x, const double* y, double height, double* out_x, double* out_y);
// 1 inside, 0 outside, 2 on the boundary (0.00001), -1 without arrays or for n < 1; 0 for
// n < 3.  A ray to a far point is tried up to five times (moved outward when it runs through a
// vertex); when all five fail, the edges that straddle the point's horizontal decide.
int Locate_Point_In_Polygon(int n, const double* x, const double* y, double px, double py);
// Length of the outline of polygon a that lies inside or on polygon b.
double Calc_Outline_Length_Inside(int n_a, const double* x_a, const double* y_a, int n_b, const double* x_b,
                                  const double* y_b);
// Common area of two polygons by sampling the centres of a grid of up to 100 x 200 cells over
// both, and the x and y extent of the counted centres (-2e100 when none); 1 when the area is
// positive, else 0.  Null outputs are skipped.
int Calc_Polygon_Overlap_Grid(int n_a, const double* x_a, const double* y_a, int n_b, const double* x_b,
                              const double* y_b, double* area, double* width, double* height);
// The area of Calc_Polygon_Overlap_Grid, 0 when it finds none.
double Calc_Polygon_Overlap_Area(int n_a, const double* x_a, const double* y_a, int n_b, const double* x_b,
                                 const double* y_b);
// The part of the polygon strictly to the left of the directed line (two points) into the
// caller's reallocated arrays, closed through the crossing points; *count the number of points.
// The arrays hold 2n points at least (each vertex and each edge crossing once), so a concave
// polygon cut into several pieces fits.  1 when the line crosses an edge, else 0.
int Clip_Polygon_By_Line(int n, const double* x, const double* y, const double* line_x, const double* line_y,
                         int* count, double** out_x, double** out_y);
// Regular n-gon about (cx, cy) with the area of the circle of radius r, vertex 0 at (cx + R, cy);
// nothing for n < 3.
void Make_Equal_Area_Polygon(double r, double cx, double cy, int n, double* out_x, double* out_y);
// Every point to centroid + factor (point - centroid).
void Scale_Polygon(int n, double* x, double* y, double factor);
// Vertices pushed away from the centroid by dx horizontally and dy vertically; vertices within
// 0.00005 of the centroid's x (or y) keep that coordinate.
void Grow_Polygon(int n, double* x, double* y, double dx, double dy);
// Every vertex moved by d along the bisector of its corner, away from the polygon.
void Offset_Polygon_Vertices(int n, double* x, double* y, double d);
// Parallel outline at distance d to the left of the point order, corners mitred: n > 0 a
// closed polygon of n points, n < 0 an open chain of -n points; 2 <= |n| <= 99, else nothing.
// A counter-clockwise polygon shrinks for d > 0 and grows for d < 0.
void Offset_Polyline(double* x, double* y, int n, double d);
// Drops the vertices at which the outline turns clockwise (collinear ones stay); the new count.
int Remove_Clockwise_Vertices(int n, double* x, double* y);
// Drops each vertex equal (5 decimals) to its successor, the last compared with the first; the
// new count, 0 (points unchanged) when all are equal.
int Remove_Duplicate_Vertices(int n, double* x, double* y);
// Crossings between edges of a closed polygon (closed non-zero) or open chain that do not lie
// on an end point of the first edge of the pair.
int Count_Self_Intersections(int n, const double* x, const double* y, int closed);
