// Powell hybrid solver (modified hybrj / hybrj1 of MINPACK) over MINPACK's building blocks
// dpmpar, enorm, qrfac, qform, dogleg, r1updt and r1mpyq, called unchanged: the routines of the
// original FORTRAN library (Debian's minpack-dev, an archive without further dependencies, so
// that the program links it statically), reached through the small wrappers below.
//
// The loop is the published one, constants included: step bound factor, ratio thresholds 0.1,
// 0.5 and 0.0001, slow-progress thresholds 0.001 and 0.1, a new Jacobian after two failures in
// a row, else Broyden's rank-one update of R and Q^T*fvec.  Departures (see the header): the
// step goes to the function with iflag 3 before every trial, a stop at a trial point keeps that
// point, and maxfev bounds the iteration count instead of the number of function calls.
//
// State: the scalar working values of the running solve (step bound, norms, counters) are
// kept in one static record that every call of hybrj starts afresh; Reset_Powell_Solver
// clears it.  Not re-entrant.
#include "base/powell_hybrid.h"

#include <algorithm>
#include <cmath>

// MINPACK's FORTRAN routines: every argument by reference, matrices column-major, a LOGICAL as
// a 4-byte integer (0 false, 1 true).
extern "C" {
double dpmpar_(const int* i);
double enorm_(const int* n, const double* x);
void qrfac_(const int* m, const int* n, double* a, const int* lda, const int* pivot, int* ipvt,
            const int* lipvt, double* rdiag, double* acnorm, double* wa);
void qform_(const int* m, const int* n, double* q, const int* ldq, double* wa);
void dogleg_(const int* n, const double* r, const int* lr, const double* diag, const double* qtb,
             const double* delta, double* x, double* wa1, double* wa2);
void r1updt_(const int* m, const int* n, double* s, const int* ls, const double* u, double* v,
             double* w, int* sing);
void r1mpyq_(const int* m, const int* n, double* a, const int* lda, const double* v, const double* w);
}

namespace {

// The building blocks with the value arguments of the C port's interface.
double dpmpar(int i) { return dpmpar_(&i); }
double enorm(int n, const double* x) { return enorm_(&n, x); }
void qrfac(int m, int n, double* a, int lda, int pivot, int* ipvt, int lipvt, double* rdiag,
           double* acnorm, double* wa) {
    qrfac_(&m, &n, a, &lda, &pivot, ipvt, &lipvt, rdiag, acnorm, wa);
}
void qform(int m, int n, double* q, int ldq, double* wa) { qform_(&m, &n, q, &ldq, wa); }
void dogleg(int n, const double* r, int lr, const double* diag, const double* qtb, double delta,
            double* x, double* wa1, double* wa2) {
    dogleg_(&n, r, &lr, diag, qtb, &delta, x, wa1, wa2);
}
void r1updt(int m, int n, double* s, int ls, const double* u, double* v, double* w, int* sing) {
    r1updt_(&m, &n, s, &ls, u, v, w, sing);
}
void r1mpyq(int m, int n, double* a, int lda, const double* v, const double* w) {
    r1mpyq_(&m, &n, a, &lda, v, w);
}

// Scalar working values of the solve in progress.
struct SolverState {
    double delta;     // step bound
    double fnorm;     // residual norm at x
    double fnorm1;    // residual norm at the trial point
    double xnorm;     // norm of D*x
    double pnorm;     // norm of D*p
    double actred;    // actual relative reduction
    double prered;    // predicted relative reduction
    double ratio;     // actred / prered
    double epsmch;    // machine precision
    int iter;         // iteration count (our limit counter)
    int ncsuc;        // successes in a row
    int ncfail;       // failures in a row
    int nslow1;       // iterations without good reduction
    int nslow2;       // Jacobians without good reduction
    int jeval;        // the Jacobian was evaluated in this outer pass
    int sing;         // R is singular
};

SolverState state;

constexpr double p1 = 0.1;
constexpr double p5 = 0.5;
constexpr double p001 = 0.001;
constexpr double p0001 = 0.0001;

}  // namespace

void Reset_Powell_Solver(void) {
    state = SolverState{};
}

void hybrj(HybrjFunction fcn, int n, double* x, double* fvec, double* fjac, int ldfjac,
           double xtol, int maxfev, double* diag, int mode, double factor, int nprint,
           int* info, int* nfev, int* njev, double* r, int lr, double* qtf, double* wa1,
           double* wa2, double* wa3, double* wa4, int* iterations) {
    SolverState& s = state;
    s = SolverState{};
    s.epsmch = dpmpar(1);

    int iflag = 0;
    int status = 0;  // the outcome code (info)
    *nfev = 0;
    *njev = 0;
    if (iterations) *iterations = 0;

    bool proper = fcn != nullptr && n > 0 && ldfjac >= n && xtol >= 0.0 && maxfev > 0 &&
                  factor > 0.0 && lr >= n * (n + 1) / 2;
    if (proper && mode == 2) {
        for (int j = 0; j < n; ++j) {
            if (diag[j] <= 0.0) proper = false;
        }
    }

    if (proper) {
        // Residuals at the start point.
        iflag = 1;
        fcn(n, x, fvec, fjac, ldfjac, &iflag);
        *nfev = 1;
        s.iter = 1;
        if (iflag >= 0) {
            s.fnorm = enorm(n, fvec);
            int ipvt_dummy = 0;

            for (;;) {  // outer loop: a new Jacobian
                s.jeval = 1;
                iflag = 2;
                fcn(n, x, fvec, fjac, ldfjac, &iflag);
                ++*njev;
                if (iflag < 0) break;

                // QR factorisation without pivoting; wa1 = diagonal of R, wa2 = column norms.
                qrfac(n, n, fjac, ldfjac, 0, &ipvt_dummy, 1, wa1, wa2, wa3);

                if (s.iter == 1) {
                    if (mode != 2) {
                        for (int j = 0; j < n; ++j) diag[j] = wa2[j] != 0.0 ? wa2[j] : 1.0;
                    }
                    for (int j = 0; j < n; ++j) wa3[j] = diag[j] * x[j];
                    s.xnorm = enorm(n, wa3);
                    s.delta = factor * s.xnorm;
                    if (s.delta == 0.0) s.delta = factor;
                }

                // Q^T * fvec into qtf.
                for (int i = 0; i < n; ++i) qtf[i] = fvec[i];
                for (int j = 0; j < n; ++j) {
                    const double* col = fjac + j * ldfjac;
                    if (col[j] != 0.0) {
                        double sum = 0.0;
                        for (int i = j; i < n; ++i) sum += col[i] * qtf[i];
                        const double temp = -sum / col[j];
                        for (int i = j; i < n; ++i) qtf[i] += col[i] * temp;
                    }
                }

                // The upper triangle of R, packed by rows.
                s.sing = 0;
                for (int j = 0; j < n; ++j) {
                    int l = j;
                    for (int i = 0; i < j; ++i) {
                        r[l] = fjac[i + j * ldfjac];
                        l += n - i - 1;
                    }
                    r[l] = wa1[j];
                    if (wa1[j] == 0.0) s.sing = 1;
                }

                qform(n, n, fjac, ldfjac, wa1);

                if (mode != 2) {
                    for (int j = 0; j < n; ++j) diag[j] = std::max(diag[j], wa2[j]);
                }

                bool new_jacobian = false;
                while (!new_jacobian) {  // inner loop: trial steps
                    if (nprint > 0) {
                        iflag = 0;
                        if ((s.iter - 1) % nprint == 0) fcn(n, x, fvec, fjac, ldfjac, &iflag);
                        if (iflag < 0) break;
                    }

                    // Dogleg step, offered to the function before it is used.
                    dogleg(n, r, lr, diag, qtf, s.delta, wa1, wa2, wa3);
                    iflag = 3;
                    fcn(n, x, wa1, fjac, ldfjac, &iflag);
                    if (iflag < 0) break;

                    for (int j = 0; j < n; ++j) {
                        wa1[j] = -wa1[j];
                        wa2[j] = x[j] + wa1[j];
                        wa3[j] = diag[j] * wa1[j];
                    }
                    s.pnorm = enorm(n, wa3);
                    if (s.iter == 1) s.delta = std::min(s.delta, s.pnorm);

                    // Residuals at the trial point.
                    iflag = 1;
                    fcn(n, wa2, wa4, fjac, ldfjac, &iflag);
                    ++*nfev;
                    if (iflag < 0) {
                        // The function stopped here: hand back the trial point.
                        for (int j = 0; j < n; ++j) {
                            x[j] = wa2[j];
                            fvec[j] = wa4[j];
                        }
                        break;
                    }
                    s.fnorm1 = enorm(n, wa4);

                    s.actred = -1.0;
                    if (s.fnorm1 < s.fnorm) {
                        const double q = s.fnorm1 / s.fnorm;
                        s.actred = 1.0 - q * q;
                    }

                    // Predicted reduction from the linear model.
                    int l = 0;
                    for (int i = 0; i < n; ++i) {
                        double sum = 0.0;
                        for (int j = i; j < n; ++j) sum += r[l++] * wa1[j];
                        wa3[i] = qtf[i] + sum;
                    }
                    const double temp = enorm(n, wa3);
                    s.prered = 0.0;
                    if (temp < s.fnorm) {
                        const double q = temp / s.fnorm;
                        s.prered = 1.0 - q * q;
                    }
                    s.ratio = s.prered > 0.0 ? s.actred / s.prered : 0.0;

                    // Update of the step bound.
                    if (s.ratio < p1) {
                        s.ncsuc = 0;
                        ++s.ncfail;
                        s.delta = p5 * s.delta;
                    } else {
                        s.ncfail = 0;
                        ++s.ncsuc;
                        if (s.ratio >= p5 || s.ncsuc > 1) s.delta = std::max(s.delta, s.pnorm / p5);
                        if (std::fabs(s.ratio - 1.0) <= p1) s.delta = s.pnorm / p5;
                    }

                    // Acceptance of the trial point.
                    if (s.ratio >= p0001) {
                        for (int j = 0; j < n; ++j) {
                            x[j] = wa2[j];
                            wa2[j] = diag[j] * x[j];
                            fvec[j] = wa4[j];
                        }
                        s.xnorm = enorm(n, wa2);
                        s.fnorm = s.fnorm1;
                        ++s.iter;
                    }

                    // Progress counters.
                    ++s.nslow1;
                    if (s.actred >= p001) s.nslow1 = 0;
                    if (s.jeval) ++s.nslow2;
                    if (s.actred >= p1) s.nslow2 = 0;

                    // Tests for convergence and termination.
                    if (s.delta <= xtol * s.xnorm || s.fnorm == 0.0) status = 1;
                    if (status != 0) break;
                    if (s.iter >= maxfev) status = 2;
                    if (p1 * std::max(p1 * s.delta, s.pnorm) <= s.epsmch * s.xnorm) status = 3;
                    if (s.nslow2 == 5) status = 4;
                    if (s.nslow1 == 10) status = 5;
                    if (status != 0) break;

                    if (s.ncfail == 2) {
                        new_jacobian = true;
                        continue;
                    }

                    // Broyden's rank-one update of R and Q^T*fvec.
                    for (int j = 0; j < n; ++j) {
                        const double* col = fjac + j * ldfjac;
                        double sum = 0.0;
                        for (int i = 0; i < n; ++i) sum += col[i] * wa4[i];
                        wa2[j] = (sum - wa3[j]) / s.pnorm;
                        wa1[j] = diag[j] * ((diag[j] * wa1[j]) / s.pnorm);
                        if (s.ratio >= p0001) qtf[j] = sum;
                    }
                    r1updt(n, n, r, lr, wa1, wa2, wa3, &s.sing);
                    r1mpyq(n, n, fjac, ldfjac, wa2, wa3);
                    r1mpyq(1, n, qtf, 1, wa2, wa3);
                    s.jeval = 0;
                }
                if (!new_jacobian) break;  // ended by a test or by the function
            }
        }
    }

    if (iflag < 0) status = iflag;
    *info = status;
    if (iterations) *iterations = s.iter;
    if (proper && nprint > 0) {
        iflag = 0;
        fcn(n, x, fvec, fjac, ldfjac, &iflag);
    }
}

void hybrj1(HybrjFunction fcn, int n, double* x, double* fvec, double* fjac, int ldfjac,
            double tol, int* maxfev, int* info, double* wa, int lwa, int* iterations) {
    *info = 0;
    if (iterations) *iterations = 0;
    if (*maxfev < 1) *maxfev = 200;
    if (n <= 0 || ldfjac < n || tol < 0.0 || lwa < n * (n + 13) / 2) return;

    for (int j = 0; j < n; ++j) wa[j] = 1.0;
    const int lr = n * (n + 1) / 2;
    int nfev = 0;
    int njev = 0;
    hybrj(fcn, n, x, fvec, fjac, ldfjac, tol, *maxfev, wa, 2, 100.0, 0, info, &nfev, &njev,
          wa + 6 * n, lr, wa + n, wa + 2 * n, wa + 3 * n, wa + 4 * n, wa + 5 * n, iterations);
    if (*info == 5) *info = 4;
}
