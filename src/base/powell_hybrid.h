// Powell hybrid solver for small systems of nonlinear equations with an analytic Jacobian
// (the hybrj / hybrj1 pair of MINPACK), built on MINPACK's unchanged building blocks.
//
// Three behaviours differ from the published driver, and the residual functions of the
// section engine rely on them:
//   1. before every trial the step is handed to the function with iflag 3 (it may change it);
//   2. a negative iflag at a trial point leaves that trial point in x and its residuals in fvec;
//   3. maxfev limits the iteration count (1 after the first evaluation, +1 per accepted trial),
//      which is returned through the extra argument `iterations`.
// State: the scalar working values of a solve live in static storage; solves never overlap.
#pragma once

// The caller's function.  iflag 1: residuals at x into v.  iflag 2: Jacobian at x into fjac
// (column-major, leading dimension ldfjac), v untouched.  iflag 0: progress call.  iflag 3: v
// holds the step that the solver will subtract from x; the function may change it in place.
// Setting *iflag negative ends the solve with info equal to it.
typedef void (*HybrjFunction)(int n, const double* x, double* v, double* fjac, int ldfjac,
                              int* iflag);

// The general driver, published argument list plus the iteration count.  x: start values in,
// solution out; fvec: residuals at x; fjac ends as the orthogonal factor Q; diag: scaling
// factors (mode 2: given, all positive; mode 1: set from the Jacobian); r: packed upper
// triangle of lr >= n(n+1)/2 doubles; qtf, wa1..wa4: n doubles each.  info: 0 improper input,
// 1 converged (relative step <= xtol or zero residual), 2 iteration limit, 3 xtol too small,
// 4 no progress over five Jacobians, 5 no progress over ten iterations, < 0 the function's iflag.
void hybrj(HybrjFunction fcn, int n, double* x, double* fvec, double* fjac, int ldfjac,
           double xtol, int maxfev, double* diag, int mode, double factor, int nprint,
           int* info, int* nfev, int* njev, double* r, int lr, double* qtf, double* wa1,
           double* wa2, double* wa3, double* wa4, int* iterations);

// The easy driver: scaling 1, step bound factor 100, no progress calls.  *maxfev below 1 is
// replaced by 200 in the caller's variable.  wa holds lwa >= n(n+13)/2 doubles.  info as for
// hybrj, with 5 reported as 4; improper input (n <= 0, ldfjac < n, tol < 0, lwa too small)
// gives info 0 and iterations 0 at once.
void hybrj1(HybrjFunction fcn, int n, double* x, double* fvec, double* fjac, int ldfjac,
            double tol, int* maxfev, int* info, double* wa, int lwa, int* iterations);

// Clears the solver's static working values (tests start from a clean state).
void Reset_Powell_Solver(void);
