// Helpers shared by the intersection functions and the polygon operations: the slope form of a
// line through two points, y = m x + b, vertical (m = 1e100, b = y1 - x1 1e100) when its x
// difference lies strictly inside (-0.00001, 0.00001); the range test Between of a value against
// two bounds with the tolerance of rounding at n decimals; and a growable list of points in the
// caller's two array pointers (counting allocator), so that a result never outgrows its arrays.
#pragma once

struct SlopeLine {
    double m, b;
    bool vertical;
};

// Slope form of the line through (x1, y1) and (x2, y2).
SlopeLine Make_Slope_Line(double x1, double y1, double x2, double y2);
// Crossing of the line through P1, P2 with the line through P3, P4: 0 with the point, 1 when
// both are vertical or their slopes differ by less than 0.00001 (the point is not written).
int Cross_Slope_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double* x, double* y);
// True when p lies between a and b (either order), up to what rounds to 0 at n decimals.
bool Is_Between(double p, double a, double b, int n);
// True when both coordinate differences round to 0 at n decimals.
bool Same_Point_At(double x1, double y1, double x2, double y2, int n);

// Points collected into the caller's array pointers *x, *y.
struct PointList {
    double** x;
    double** y;
    int count;
    int capacity;
};

// Reallocates the caller's arrays to room for capacity points (at least 1); count 0.
PointList Start_Point_List(double** x, double** y, int capacity);
// Appends a point, doubling the room when the arrays are full.
void Append_Point(PointList* list, double x, double y);
// Trims the arrays to the count, or frees them (null) when the list is empty; the count.
int Finish_Point_List(PointList* list);
