// A quarter ellipse replaced by two circular arcs.  No state.
//
// With the point P = (x, z) on the ellipse, the arc through (0, a) has its centre at
// (0, a - R1), R1 = (x² + dz²) / (2 dz), and the arc through (b, 0) at (b - R2, 0),
// R2 = (z² + dx²) / (2 dx).  The arcs share their tangent at P when P and both centres lie on
// one line: F(x) = (z - (a - R1)) (x - (b - R2)) - x z = 0.
#include "section_engine/ellipse_quadrant.h"

#include <cmath>

namespace {

struct EllipsePoint {
    double x, z, F;
};

EllipsePoint At(double a, double b, double x) {
    EllipsePoint p;
    p.x = x;
    p.z = (a / b) * std::sqrt(b * b - x * x);
    const double dx = b - x, dz = a - p.z;
    p.F = ((p.z - a) + (dz * dz + x * x) / (2.0 * dz)) * ((x - b) + (p.z * p.z + dx * dx) / (2.0 * dx)) - x * p.z;
    return p;
}

}  // namespace

void Approximate_Ellipse_Quadrant(double a, double b, double* x, double* z, double* dx, double* dz) {
    EllipsePoint last{0.0, 0.0, 0.0};
    if (a > 0.0 && b > 0.0) {
        EllipsePoint A = At(a, b, 0.8 * b);
        EllipsePoint B = At(a, b, 0.7 * b);
        last = B;
        for (int step = 0; step < ELLIPSE_QUADRANT_MAX_STEPS && std::isfinite(A.F) && std::isfinite(B.F); ++step) {
            if (A.F == B.F) break;
            const EllipsePoint N = At(a, b, (B.x * A.F - A.x * B.F) / (A.F - B.F));
            if (!std::isfinite(N.F)) break;
            last = N;
            if (std::fabs(B.F - N.F) <= std::fabs(A.F - N.F)) {
                const bool repeated = N.F == B.F;
                A = N;
                if (repeated) break;
            } else {
                const bool repeated = N.F == A.F;
                B = N;
                if (repeated) break;
            }
        }
    } else {
        last.x = 0.7 * b;
        last.z = 0.0;
    }
    *x = last.x;
    *z = last.z;
    *dx = b - last.x;
    *dz = a - last.z;
}
