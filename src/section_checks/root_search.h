// Root search on a bracket (Brent's zeroin: inverse quadratic interpolation, secant and
// bisection), shared by the load-factor searches of the plastic methods.  The function may fail;
// the search then stops and says so.
#pragma once

// Evaluates g at x into *g; false when the evaluation failed.
typedef bool (*RootFunction)(double x, double* g, void* user);

struct RootSearchControl {
    double x_tolerance;   // tol1 = 2e-12 |b| + x_tolerance / 2
    double g_tolerance;   // converged as soon as |g(b)| <= g_tolerance
    int max_evaluations;
};

enum {
    ROOT_FAILED = 0,          // an evaluation failed
    ROOT_CONVERGED = 1,       // |g(b)| <= g_tolerance
    ROOT_INTERVAL = 2,        // the bracket shrank below tol1 (or g(b) == 0)
    ROOT_EXHAUSTED = 3,       // the evaluations are used up
};

// Searches the root of g on [a, b] with g(a) = ga and g(b) = gb of opposite signs.  *root and
// *g_root receive the best point and its value in every outcome; *evaluations (may be null)
// the number of evaluations made.  Returns ROOT_*.
int Find_Root_Zeroin(RootFunction g, void* user, double a, double ga, double b, double gb,
                     const RootSearchControl* control, double* root, double* g_root, int* evaluations);
