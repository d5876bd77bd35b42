// A quarter ellipse replaced by two circular arcs that meet with a common tangent, as the
// outlines of elliptical hollow sections draw it.
#pragma once

// Most secant steps of Approximate_Ellipse_Quadrant; it converges in far fewer.
constexpr int ELLIPSE_QUADRANT_MAX_STEPS = 60;

// The quarter ellipse with the half axes b along y and a along z: the point (x, z) on
// z = (a / b) sqrt(b² - x²) where an arc through (b, 0) with its centre on the y axis and an arc
// through (0, a) with its centre on the z axis meet with a common tangent (both centres and the
// point on one line), found by secant steps from x = 0.8 b and 0.7 b; dx = b - x and dz = a - z.
// The steps end when a new point's function value repeats the kept one's, when the two kept
// values are equal, when a value is not finite (the last finite point stays) or after
// ELLIPSE_QUADRANT_MAX_STEPS steps; the result is the last point.  Half axes that are not
// positive give the start point 0.7 b without steps.
void Approximate_Ellipse_Quadrant(double a, double b, double* x, double* z, double* dx, double* dz);
