// Brent's zeroin after Forsythe, Malcolm and Moler, with a convergence test on the function
// value beside the one on the interval, and an evaluation that may fail.
#include "section_checks/root_search.h"

#include <cmath>

// Keeps three points: b is the current estimate, a the one before it, and c the end of the bracket
// where g has the opposite sign to b. Each pass tests for an end, picks an interpolated or a
// halving step, evaluates g once and restores the bracket. The caller supplies values of opposite
// signs at a and b; this is not checked here.
int Find_Root_Zeroin(RootFunction g, void* user, double a, double ga, double b, double gb,
                     const RootSearchControl* control, double* root, double* g_root, int* evaluations) {
    int count = 0;
    double c = a, gc = ga;
    double d = b - a, e = d;
    int status = ROOT_EXHAUSTED;
    for (;;) {
        // Makes b the end with the smaller |g|. The old b moves to a, and c then equals a, so the
        // next interpolation is a secant.
        if (std::fabs(gc) < std::fabs(gb)) {
            a = b, b = c, c = a;
            ga = gb, gb = gc, gc = ga;
        }
        if (std::fabs(gb) <= control->g_tolerance) {
            status = ROOT_CONVERGED;
            break;
        }
        const double tol1 = 2e-12 * std::fabs(b) + 0.5 * control->x_tolerance;
        const double xm = 0.5 * (c - b);
        if (std::fabs(xm) <= tol1 || gb == 0.0) {
            status = ROOT_INTERVAL;
            break;
        }
        if (count >= control->max_evaluations) break;
        if (std::fabs(e) >= tol1 && std::fabs(ga) > std::fabs(gb)) {
            const double s = gb / ga;
            double p, q;
            if (a == c) {  // secant
                p = 2.0 * xm * s;
                q = 1.0 - s;
            } else {  // inverse quadratic interpolation
                const double qa = ga / gc, r = gb / gc;
                p = s * (2.0 * xm * qa * (qa - r) - (b - a) * (r - 1.0));
                q = (qa - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (p > 0.0) q = -q;
            p = std::fabs(p);
            // A step counts only if it stays within about three quarters of the way from b to c
            // and is under half of e, the step before last. With b = 0 and c = 4, xm is 2 and the
            // limit lies just below 3.
            if (2.0 * p < std::fmin(3.0 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {  // bisection
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        ga = gb;
        // Moves at least tol1 towards c, so tiny steps cannot stall the search.
        b += std::fabs(d) > tol1 ? d : (xm > 0.0 ? tol1 : -tol1);
        ++count;
        if (!g(b, &gb, user)) {
            status = ROOT_FAILED;
            break;
        }
        // If the new b has the sign of c, the root lies between b and the previous estimate a, so
        // a becomes the far end.
        if ((gb > 0.0) == (gc > 0.0)) {
            c = a;
            gc = ga;
            d = b - a;
            e = d;
        }
    }
    if (root) *root = b;
    if (g_root) *g_root = gb;
    if (evaluations) *evaluations = count;
    return status;
}
