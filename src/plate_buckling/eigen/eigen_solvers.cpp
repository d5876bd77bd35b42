// Generalized eigenvalue solvers of the eigenvalue tool: the generalized Jacobi method (Bathe's
// rotation of two symmetric matrices at once, with sorting as the sweeps proceed and an error
// bound per row), the packed Cholesky factor, and the reduction C = U^-T G U^-1 with Householder
// tridiagonalisation and Sturm-sequence bisection.  Each solution allocates one block and frees
// it before returning.
//
// The reduction's loops run along contiguous columns: the factor and the triangular solves are
// dot products of packed columns, four right-hand sides at a time so that every loaded entry of
// U serves four products; the tridiagonalisation works on one triangle only (the product with
// the symmetric matrix and the rank-2 update each make one pass over the columns).  The kernels
// use two-lane vectors (GCC vector extensions) so that the baseline instruction set does two
// products at a time.
#include "plate_buckling/eigen/eigen_solvers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "plate_buckling/eigen/eigen_memory.h"

namespace {

typedef double V2 __attribute__((vector_size(16)));

inline V2 Load2(const double* p) {
    V2 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void Store2(double* p, V2 v) { std::memcpy(p, &v, sizeof v); }

inline double Sum2(V2 v) { return v[0] + v[1]; }

// Dot products of u[0..len) with the count (1..4) vectors v[k][0..len).
void Dot_Products(const double* u, double* const* v, int count, std::int64_t len, double* out) {
    V2 a[4][2] = {};
    std::int64_t r = 0;
    if (count == 4) {
        for (; r + 4 <= len; r += 4) {
            V2 x0 = Load2(u + r), x1 = Load2(u + r + 2);
            for (int k = 0; k < 4; ++k) {
                a[k][0] += x0 * Load2(v[k] + r);
                a[k][1] += x1 * Load2(v[k] + r + 2);
            }
        }
    } else {
        for (; r + 4 <= len; r += 4) {
            V2 x0 = Load2(u + r), x1 = Load2(u + r + 2);
            for (int k = 0; k < count; ++k) {
                a[k][0] += x0 * Load2(v[k] + r);
                a[k][1] += x1 * Load2(v[k] + r + 2);
            }
        }
    }
    for (int k = 0; k < count; ++k) {
        double s = Sum2(a[k][0] + a[k][1]);
        for (std::int64_t q = r; q < len; ++q) s += u[q] * v[k][q];
        out[k] = s;
    }
}

// Forward substitution with the packed factor for rows [begin, end) of count (up to 16) vectors
// at once: v[k][i] = (v[k][i] - sum_{r<i} u_ri v[k][r]) / u_ii, 0 where the pivot u_ii is 0.
// Column i of U is loaded once for all the vectors (it stays in the first-level cache while
// they take their dot products four at a time).  Returns 1 when a zero pivot met a non-zero
// numerator.
int Forward_Rows(const double* U, std::int64_t begin, std::int64_t end, double* const* v, int count) {
    int zero_with_value = 0;
    double s[4];
    for (std::int64_t i = begin; i < end; ++i) {
        const double* column = U + Packed_Index(0, i);
        const double pivot = column[i];
        for (int k0 = 0; k0 < count; k0 += 4) {
            const int group = std::min(4, count - k0);
            Dot_Products(column, v + k0, group, i, s);
            for (int k = 0; k < group; ++k) {
                double numerator = v[k0 + k][i] - s[k];
                if (pivot != 0.0) {
                    v[k0 + k][i] = numerator / pivot;
                } else {
                    if (numerator != 0.0) zero_with_value = 1;
                    v[k0 + k][i] = 0.0;
                }
            }
        }
    }
    return zero_with_value;
}

// Forward substitution U^T x = b in place for the columns of a full N x N matrix, sixteen at a
// time; only rows below limit(j) = N, or j + 1 when upper_only, are needed of column j (the
// rows of a group run to the largest of them).
void Forward_Columns(const double* U, double* M, int N, int upper_only) {
    const int width = 16;
    for (int j0 = 0; j0 < N; j0 += width) {
        int count = std::min(width, N - j0);
        double* v[width];
        for (int k = 0; k < count; ++k) v[k] = M + static_cast<std::int64_t>(j0 + k) * N;
        std::int64_t end = upper_only ? j0 + count : N;
        Forward_Rows(U, 0, end, v, count);
    }
}

void Transpose(const double* A, double* B, int N) {
    const int block = 32;
    for (int j0 = 0; j0 < N; j0 += block)
        for (int i0 = 0; i0 < N; i0 += block) {
            int j1 = std::min(N, j0 + block), i1 = std::min(N, i0 + block);
            for (int j = j0; j < j1; ++j)
                for (int i = i0; i < i1; ++i)
                    B[static_cast<std::int64_t>(i) * N + j] = A[static_cast<std::int64_t>(j) * N + i];
        }
}

// Scales row i of the lower triangle (x[0..i-1], column i of the upper storage) into the
// Householder vector u of step i: x / scale with x[i-1] - g; sets e[i] and *h (H = I - u u^T / h).
// 0, with e[i] the untouched off-diagonal, when the row's magnitude sum is at most threshold.
int Make_Householder_Vector(double* x, int i, double threshold, double* e, double* h) {
    const int l = i - 1;
    double scale = 0.0;
    for (int k = 0; k <= l; ++k) scale += std::fabs(x[k]);
    if (scale <= threshold) {
        e[i] = x[l];
        return 0;
    }
    double sum = 0.0;
    for (int k = 0; k <= l; ++k) {
        x[k] /= scale;
        sum += x[k] * x[k];
    }
    double f = x[l];
    double g = f >= 0.0 ? -std::sqrt(sum) : std::sqrt(sum);
    e[i] = scale * g;
    *h = sum - f * g;
    x[l] = f - g;
    return 1;
}

// Householder reduction of the symmetric matrix whose upper triangle the columns of C hold
// (entry (k, j), k <= j, at C[j N + k]) to tridiagonal form: diagonal d, off-diagonal e (e[i]
// couples i - 1 and i, e[0] = 0).  Rows are treated from the last upward; a row is scaled by the
// sum of its magnitudes and left untransformed when that sum is at most threshold.  p and p_next
// are work vectors of N.
//
// Each step needs p = A u over the leading block and then the rank-2 update A -= u q^T + q u^T.
// The update of step i and the product of step i - 1 share one pass over the columns: the last
// column of the block is updated first, gives the next vector u', and every other column, once
// updated, adds its part of A u' while it is still in the cache.
void Tridiagonalise(double* C, int N, double threshold, double* d, double* e, double* p, double* p_next) {
    int have_product = 0;  // p holds A u of the current step, computed in the pass before
    double h = 0.0;
    for (int i = N - 1; i >= 1; --i) {
        double* x = C + static_cast<std::int64_t>(i) * N;  // row i of the lower triangle
        const int l = i - 1;
        if (!have_product) {
            d[i] = x[i];
            if (!Make_Householder_Vector(x, i, threshold, e, &h)) continue;
            // p = A u over the leading (l + 1) x (l + 1) block, one pass over its columns.
            std::memset(p, 0, static_cast<std::size_t>(l + 1) * sizeof(double));
            for (int j = 0; j <= l; ++j) {
                const double* column = C + static_cast<std::int64_t>(j) * N;
                const double uj = x[j];
                const V2 uj2 = {uj, uj};
                V2 acc = {0.0, 0.0};
                int k = 0;
                for (; k + 2 <= j; k += 2) {
                    V2 c = Load2(column + k);
                    Store2(p + k, Load2(p + k) + c * uj2);
                    acc += c * Load2(x + k);
                }
                double s = Sum2(acc);
                for (; k < j; ++k) {
                    p[k] += column[k] * uj;
                    s += column[k] * x[k];
                }
                p[j] += s + column[j] * uj;
            }
        }
        const double* u = x;
        double upsum = 0.0;
        for (int k = 0; k <= l; ++k) {
            p[k] /= h;
            upsum += u[k] * p[k];
        }
        const double K = upsum / (h + h);
        for (int k = 0; k <= l; ++k) p[k] -= K * u[k];  // q = p - K u
        const double* q = p;

        // The last column of the block first: it holds the next step's row.
        double* last = C + static_cast<std::int64_t>(l) * N;
        for (int k = 0; k <= l; ++k) last[k] -= u[k] * q[l] + q[k] * u[l];
        have_product = 0;
        if (l == 0) continue;
        d[l] = last[l];
        double h_next = 0.0;
        const int next = Make_Householder_Vector(last, l, threshold, e, &h_next);
        const double* u_next = last;
        if (next) std::memset(p_next, 0, static_cast<std::size_t>(l) * sizeof(double));
        // The other columns: A -= u q^T + q u^T, and with a next step p_next += A u'.
        for (int j = 0; j < l; ++j) {
            double* column = C + static_cast<std::int64_t>(j) * N;
            const double qj = q[j], uj = u[j];
            const V2 qj2 = {qj, qj}, uj2 = {uj, uj};
            if (!next) {
                int k = 0;
                for (; k + 2 <= j + 1; k += 2)
                    Store2(column + k, Load2(column + k) - Load2(u + k) * qj2 - Load2(q + k) * uj2);
                for (; k <= j; ++k) column[k] -= u[k] * qj + q[k] * uj;
                continue;
            }
            const double wj = u_next[j];
            const V2 wj2 = {wj, wj};
            V2 acc = {0.0, 0.0};
            int k = 0;
            for (; k + 2 <= j; k += 2) {
                V2 c = Load2(column + k) - Load2(u + k) * qj2 - Load2(q + k) * uj2;
                Store2(column + k, c);
                Store2(p_next + k, Load2(p_next + k) + c * wj2);
                acc += c * Load2(u_next + k);
            }
            double s = Sum2(acc);
            for (; k < j; ++k) {
                double c = column[k] - (u[k] * qj + q[k] * uj);
                column[k] = c;
                p_next[k] += c * wj;
                s += c * u_next[k];
            }
            double c = column[j] - (u[j] * qj + q[j] * uj);
            column[j] = c;
            p_next[j] += s + c * wj;
        }
        if (next) {
            std::swap(p, p_next);
            h = h_next;
            have_product = 1;
        }
    }
    d[0] = C[0];
    e[0] = 0.0;
}

// Number of eigenvalues of the tridiagonal matrix below x (Sturm sequence); a zero pivot is
// passed over with the quotient |e| 1e16.
int Sturm_Count(const double* d, const double* e, const double* e2, int N, double x) {
    int count = 0;
    double q = d[0] - x;
    if (q < 0.0) ++count;
    for (int i = 1; i < N; ++i) {
        double v = q != 0.0 ? e2[i] / q : std::fabs(e[i]) * 1e16;
        q = d[i] - x - v;
        if (q < 0.0) ++count;
    }
    return count;
}

// Eigenvalue number index (ascending from 0) of the tridiagonal matrix by bisection of
// [lower, upper]; *width receives the final interval width.
double Bisect_Eigenvalue(const double* d, const double* e, const double* e2, int N, int index, double lower,
                         double upper, double absolute_tolerance, double* width) {
    for (int step = 0; step < 2000; ++step) {
        if (upper - lower <= absolute_tolerance + 2e-16 * (std::fabs(lower) + std::fabs(upper))) break;
        double middle = 0.5 * (lower + upper);
        if (middle <= lower || middle >= upper) break;
        if (Sturm_Count(d, e, e2, N, middle) > index)
            upper = middle;
        else
            lower = middle;
    }
    *width = upper - lower;
    return 0.5 * (lower + upper);
}

// Writes c = min(eigenvalue count, available) load factors lambda = 1/mu into the result, mu
// delivered by next_mu(number) in the order the caller chose; sets the kind's done bit.
template <typename NextMu>
void Store_Load_Factors(EigenResult* result, int load_case, int kind, int available, NextMu next_mu) {
    int c = std::min(result->eigenvalue_count, available);
    double* out = result->values +
                  (static_cast<std::int64_t>(result->slot[kind]) * result->load_case_count + load_case) *
                      result->eigenvalue_count;
    for (int v = 0; v < c; ++v) {
        double mu = next_mu(v);
        out[v] = std::fabs(mu) <= 1e-15 ? 0.0 : 1.0 / mu;
    }
    result->done_flags |= 1 << kind;
}

int Fail(EigenResult* result, int status) {
    if (result->status == 0) result->status = status;
    return 0;
}

// Full symmetric N x N matrix from a packed one.
void Unpack(const double* packed, double* full, int N) {
    for (int j = 0; j < N; ++j) {
        const double* column = packed + Packed_Index(0, j);
        for (int i = 0; i <= j; ++i) {
            full[static_cast<std::int64_t>(j) * N + i] = column[i];
            full[static_cast<std::int64_t>(i) * N + j] = column[i];
        }
    }
}

int Result_Slot_Ok(const EigenResult* result, int load_case, int kind) {
    return result != nullptr && kind >= 0 && kind < EIGEN_KIND_COUNT && result->slot[kind] >= 0 &&
           load_case >= 0 && load_case < result->load_case_count && result->values != nullptr;
}

// ---- Generalized Jacobi: one rotation and one exchange on full matrices ----

// Rotation of columns and rows p and l: x_p <- f (x_p + gamma x_l), x_l <- f (x_l + alpha x_p).
// The columns are transformed in place; by symmetry the new rows equal the new columns outside
// the 2 x 2 block, which the caller sets.  Row l is written at once (the following rotations
// read it in their columns); row p is read by no rotation of the same pivot row, which takes
// a_pl from column p, and is written once after them (Copy_Column_To_Row).
void Rotate_Symmetric(double* A, int N, int p, int l, double alpha, double gamma, double f) {
    double* cp = A + static_cast<std::int64_t>(p) * N;
    double* cl = A + static_cast<std::int64_t>(l) * N;
    const V2 a2 = {alpha, alpha}, g2 = {gamma, gamma}, f2 = {f, f};
    int j = 0;
    for (; j + 2 <= N; j += 2) {
        V2 x = Load2(cp + j), y = Load2(cl + j);
        Store2(cp + j, f2 * (x + g2 * y));
        Store2(cl + j, f2 * (y + a2 * x));
    }
    for (; j < N; ++j) {
        double x = cp[j], y = cl[j];
        cp[j] = f * (x + gamma * y);
        cl[j] = f * (y + alpha * x);
    }
    for (j = 0; j < N; ++j) A[l + static_cast<std::int64_t>(j) * N] = cl[j];
}

// Row p of a symmetric full matrix from its column p.
void Copy_Column_To_Row(double* A, int N, int p) {
    const double* cp = A + static_cast<std::int64_t>(p) * N;
    for (int j = 0; j < N; ++j) A[p + static_cast<std::int64_t>(j) * N] = cp[j];
}

void Rotate_Columns(double* X, int N, int p, int l, double alpha, double gamma, double f) {
    double* cp = X + static_cast<std::int64_t>(p) * N;
    double* cl = X + static_cast<std::int64_t>(l) * N;
    for (int j = 0; j < N; ++j) {
        double x = cp[j], y = cl[j];
        cp[j] = f * (x + gamma * y);
        cl[j] = f * (y + alpha * x);
    }
}

// Exchanges rows and columns p and r of a full symmetric matrix and negates row and column r
// (the diagonal keeps its sign), the similarity of the exchange that keeps the orientation.
void Exchange_Symmetric(double* A, int N, int p, int r) {
    double* cp = A + static_cast<std::int64_t>(p) * N;
    double* cr = A + static_cast<std::int64_t>(r) * N;
    for (int j = 0; j < N; ++j) std::swap(cp[j], cr[j]);
    for (int j = 0; j < N; ++j) std::swap(A[p + static_cast<std::int64_t>(j) * N], A[r + static_cast<std::int64_t>(j) * N]);
    for (int j = 0; j < N; ++j) {
        if (j == r) continue;
        cr[j] = -cr[j];
        A[r + static_cast<std::int64_t>(j) * N] = -A[r + static_cast<std::int64_t>(j) * N];
    }
}

void Exchange_Columns(double* X, int N, int p, int r) {
    double* cp = X + static_cast<std::int64_t>(p) * N;
    double* cr = X + static_cast<std::int64_t>(r) * N;
    for (int j = 0; j < N; ++j) {
        std::swap(cp[j], cr[j]);
        cr[j] = -cr[j];
    }
}

void Normalise_Vectors(double* X, int N, const double* e, int mode) {
    for (int i = 0; i < N; ++i) {
        double* x = X + static_cast<std::int64_t>(i) * N;
        double length = 0.0;
        for (int j = 0; j < N; ++j) length += x[j] * x[j];
        length = std::sqrt(length);
        if (length == 0.0) continue;
        double f = (mode == 2 ? std::fabs(e[i]) : 1.0) / length;
        for (int j = 0; j < N; ++j) x[j] *= f;
    }
}

}  // namespace

int Solve_Generalized_Jacobi(double* A, double* B, double* eigenvalues, double* X, const int* N_in, const int* b_mode,
                             const int* vector_mode, const int* sort_order, const int* max_sweeps,
                             const double* tolerance, double* accuracy) {
    const int N = *N_in;
    const int identity = *b_mode == 1, diagonal = *b_mode == 2, full = !identity && !diagonal;
    const int vectors = *vector_mode > 0 && X != nullptr;
    const int ascending = *sort_order >= 1;
    const double tol = *tolerance;
    double* e = eigenvalues;
    auto a = [&](int i, int j) -> double& { return A[i + static_cast<std::int64_t>(j) * N]; };
    auto b_diag = [&](int i) -> double { return identity ? 1.0 : diagonal ? B[i] : B[i + static_cast<std::int64_t>(i) * N]; };

    *accuracy = 0.0;
    if (vectors) {
        std::memset(X, 0, static_cast<std::size_t>(N) * N * sizeof(double));
        for (int i = 0; i < N; ++i) X[i + static_cast<std::int64_t>(i) * N] = 1.0;
    }
    for (int i = 0; i < N; ++i) {
        double b = b_diag(i);
        if (b <= 0.0) return JACOBI_B_NOT_DEFINITE;
        e[i] = a(i, i) / b;
    }
    int code = JACOBI_CONVERGED;
    if (N >= 2) {
        double threshold = tol / (N - 1);
        for (int sweep = 1;; ++sweep) {
            int rotations = 0;
            for (int p = 0; p < N - 1; ++p) {
                int r = p;
                for (int q = p + 1; q < N; ++q)
                    if (ascending ? e[q] < e[r] : e[q] > e[r]) r = q;
                if (r != p) {
                    Exchange_Symmetric(A, N, p, r);
                    if (full) Exchange_Symmetric(B, N, p, r);
                    if (diagonal) std::swap(B[p], B[r]);
                    if (vectors) Exchange_Columns(X, N, p, r);
                    std::swap(e[p], e[r]);
                }
                for (int l = p + 1; l < N; ++l) {
                    double apl = a(l, p), bpl = full ? B[l + static_cast<std::int64_t>(p) * N] : 0.0;
                    if (full ? std::fabs(apl) <= threshold && std::fabs(bpl) <= threshold : std::fabs(apl) <= threshold)
                        continue;
                    double app = a(p, p), all = a(l, l), bpp = b_diag(p), bll = b_diag(l);
                    double J = full ? bpl * app - bpp * apl : -bpp * apl;
                    double L = full ? bpl * all - apl * bll : -apl * bll;
                    double h = (app * bll - bpp * all) / 2.0;
                    double d = h * h + L * J;
                    if (d < 0.0) return JACOBI_B_NOT_DEFINITE;
                    if (d == 0.0 && h == 0.0) continue;
                    double s = std::sqrt(d);
                    double denominator = (h < 0.0 || (h == 0.0 && ascending)) ? h - s : h + s;
                    double alpha = L / denominator, gamma = -J / denominator;
                    double shrink = 1.0 - alpha * gamma;
                    double new_app = (app + gamma * apl) * shrink, new_all = (all + alpha * apl) * shrink;
                    // With B the identity the rotation's columns are orthogonal but of squared
                    // length 1 - alpha gamma: they are scaled to unit length so that B stays I.
                    double f = 1.0;
                    if (identity) {
                        f = 1.0 / std::sqrt(shrink);
                        new_app = app + gamma * apl, new_all = all + alpha * apl;
                    }
                    Rotate_Symmetric(A, N, p, l, alpha, gamma, f);
                    a(p, p) = new_app, a(l, l) = new_all, a(p, l) = a(l, p) = 0.0;
                    double new_bpp = (bpp + gamma * bpl) * shrink, new_bll = (bll + alpha * bpl) * shrink;
                    if (!identity && (new_bpp <= 0.0 || new_bll <= 0.0)) return JACOBI_B_NOT_DEFINITE;
                    if (full) {
                        Rotate_Symmetric(B, N, p, l, alpha, gamma, 1.0);
                        double* bb = B;
                        bb[p + static_cast<std::int64_t>(p) * N] = new_bpp;
                        bb[l + static_cast<std::int64_t>(l) * N] = new_bll;
                        bb[p + static_cast<std::int64_t>(l) * N] = bb[l + static_cast<std::int64_t>(p) * N] = 0.0;
                    } else if (diagonal) {
                        B[p] = new_bpp, B[l] = new_bll;
                    }
                    if (vectors) Rotate_Columns(X, N, p, l, alpha, gamma, f);
                    e[p] = new_app / b_diag(p);
                    e[l] = new_all / b_diag(l);
                    ++rotations;
                }
                Copy_Column_To_Row(A, N, p);
                if (full) Copy_Column_To_Row(B, N, p);
            }
            // Error bound of every estimate after the sweep.
            int again = 0;
            for (int m = 0; m < N && !again; ++m) {
                double U = 0.0, V = 0.0;
                for (int j = 0; j < N; ++j) {
                    if (j == m) continue;
                    U += std::fabs(a(m, j));
                    if (full) V += std::fabs(B[m + static_cast<std::int64_t>(j) * N]);
                }
                double Xm = std::fabs(b_diag(m));
                if (Xm <= V) {
                    again = 1;
                    break;
                }
                double bound = (U + V * std::fabs(e[m])) / (Xm - V);
                if (std::fabs(e[m]) > 1.0) bound /= std::fabs(e[m]);
                if (bound > tol && sweep < *max_sweeps) {
                    again = 1;
                    break;
                }
                *accuracy = std::max(*accuracy, bound);
            }
            if (!again) {
                code = *accuracy > tol ? JACOBI_NOT_ACCURATE : JACOBI_CONVERGED;
                break;
            }
            if (sweep >= *max_sweeps) {
                code = JACOBI_NO_BOUND;
                break;
            }
            if (rotations <= 1) threshold *= 0.01;
        }
    }
    if (vectors) {
        if (*vector_mode == 1) {
            for (int i = 0; i < N; ++i) {
                double b = b_diag(i);
                if (b <= 0.0) return JACOBI_B_NOT_DEFINITE;
                double f = 1.0 / std::sqrt(b);
                for (int j = 0; j < N; ++j) X[j + static_cast<std::int64_t>(i) * N] *= f;
            }
        } else {
            Normalise_Vectors(X, N, e, *vector_mode);
        }
    }
    return code;
}

int Solve_Generalized_Jacobi_Values(double* A, double* B, double* eigenvalues, double* X, int N, int b_mode,
                                    int vector_mode, int sort_order, int max_sweeps, double tolerance,
                                    double* accuracy) {
    return Solve_Generalized_Jacobi(A, B, eigenvalues, X, &N, &b_mode, &vector_mode, &sort_order, &max_sweeps,
                                    &tolerance, accuracy);
}

int Factor_Packed_Cholesky(double* packed, std::int64_t length, int N, int* zero_pivots) {
    if (zero_pivots != nullptr) *zero_pivots = 0;
    if (N < 1) return CHOLESKY_NO_ORDER;
    if (packed == nullptr || length < Packed_Length(N)) return CHOLESKY_SHORT_ARRAY;
    int status = CHOLESKY_FACTORED;
    for (int j0 = 0; j0 < N; j0 += 4) {
        int count = std::min(4, N - j0);
        double* column[4];
        for (int k = 0; k < count; ++k) column[k] = packed + Packed_Index(0, j0 + k);
        // Rows above the group: forward substitution against the finished columns.
        if (Forward_Rows(packed, 0, j0, column, count)) status = CHOLESKY_NOT_DEFINITE;
        // The triangle of the group itself, column by column.
        for (int k = 0; k < count; ++k) {
            const int j = j0 + k;
            if (Forward_Rows(packed, j0, j, &column[k], 1)) status = CHOLESKY_NOT_DEFINITE;
            double diagonal = column[k][j];
            double s = diagonal;
            for (int i = 0; i < j; ++i) s -= column[k][i] * column[k][i];
            if (std::fabs(s) <= 1e-16 * std::fabs(diagonal)) {
                column[k][j] = 0.0;
                if (zero_pivots != nullptr) ++*zero_pivots;
            } else if (s < 0.0) {
                return CHOLESKY_NOT_DEFINITE;
            } else {
                column[k][j] = std::sqrt(s);
            }
        }
        if (status != CHOLESKY_FACTORED) return status;
    }
    return status;
}

void Solve_Packed_Forward(const double* U, int N, const double* r, double* y) {
    for (int i = 0; i < N; ++i) {
        const double* column = U + Packed_Index(0, i);
        double s = r[i];
        for (int k = 0; k < i; ++k) s -= column[k] * y[k];
        y[i] = column[i] != 0.0 ? s / column[i] : 0.0;
    }
}

void Solve_Packed_Backward(const double* U, int N, const double* y, double* x) {
    if (x != y)
        for (int i = 0; i < N; ++i) x[i] = y[i];
    // Column-oriented: x_i is final once the columns right of it have been subtracted.
    for (int i = N - 1; i >= 0; --i) {
        const double* column = U + Packed_Index(0, i);
        x[i] = column[i] != 0.0 ? x[i] / column[i] : 0.0;
        for (int k = 0; k < i; ++k) x[k] -= column[k] * x[i];
    }
}

std::int64_t Jacobi_Block_Bytes(std::int64_t N) {
    return Eigen_Block_Bytes(N + 2 * N * N, sizeof(double));
}

std::int64_t Reduction_Block_Bytes(std::int64_t N) {
    return Eigen_Block_Bytes(Packed_Length(N) + 2 * N * N + 4 * N, sizeof(double));
}

int Solve_Load_Case_By_Jacobi(const double* K, const double* G, int N, const EigenOptions* options,
                              EigenResult* result, int load_case, int kind) {
    if (!Result_Slot_Ok(result, load_case, kind) || K == nullptr || G == nullptr || options == nullptr || N < 1)
        return 0;
    // The eigenvalues and the two full matrices; no eigenvectors are asked for.
    std::int64_t n = N;
    double* block = Jacobi_Block_Bytes(n) < 0 ? nullptr : Alloc_Doubles(n + 2 * n * n);
    if (block == nullptr) return Fail(result, EIGEN_STATUS_MEMORY);
    double* values = block;
    double* A = block + n;
    double* B = A + n * n;
    Unpack(G, A, N);
    Unpack(K, B, N);
    double achieved = 0.0;
    int code = Solve_Generalized_Jacobi_Values(A, B, values, nullptr, N, 0, 0, 0, options->max_sweeps,
                                               options->tolerance, &achieved);
    if (code != JACOBI_CONVERGED) {
        Free_Eigen_Block(block);
        return Fail(result, code);
    }
    const int from_smallest = values[0] < 0.0;
    Store_Load_Factors(result, load_case, kind, N,
                       [&](int v) { return from_smallest ? values[N - 1 - v] : values[v]; });
    result->accuracy = std::max(result->accuracy, achieved);
    Free_Eigen_Block(block);
    return 1;
}

int Solve_Load_Case_By_Reduction(const double* K, const double* G, int N, const EigenOptions* options,
                                 EigenResult* result, int load_case, int kind) {
    if (!Result_Slot_Ok(result, load_case, kind) || K == nullptr || G == nullptr || options == nullptr || N < 1)
        return 0;
    std::int64_t n = N, packed = Packed_Length(n);
    double* block = Reduction_Block_Bytes(n) < 0 ? nullptr : Alloc_Doubles(packed + 2 * n * n + 4 * n);
    if (block == nullptr) return Fail(result, EIGEN_STATUS_MEMORY);
    double* U = block;
    double* M1 = U + packed;
    double* M2 = M1 + n * n;
    double* d = M2 + n * n;
    double* e = d + n;
    double* e2 = e + n;
    double* work = e2 + n;

    std::memcpy(U, K, static_cast<std::size_t>(packed) * sizeof(double));
    int status = Factor_Packed_Cholesky(U, packed, N, nullptr);
    if (status != CHOLESKY_FACTORED) {
        Free_Eigen_Block(block);
        return Fail(result, status);
    }
    // C = U^-T G U^-1: V = U^-T G by columns, then C = U^-T V^T, of which the upper triangle.
    Unpack(G, M1, N);
    Forward_Columns(U, M1, N, 0);
    Transpose(M1, M2, N);
    Forward_Columns(U, M2, N, 1);

    double largest_diagonal = 0.0;
    for (int i = 0; i < N; ++i) largest_diagonal = std::max(largest_diagonal, std::fabs(M2[i + n * i]));
    double threshold = std::max(1e-16, std::min(1.0, largest_diagonal)) * 1e-16;
    Tridiagonalise(M2, N, threshold, d, e, work, e2);

    double lower = 0.0, upper = 0.0;
    for (int i = 0; i < N; ++i) {
        e2[i] = e[i] * e[i];
        double radius = std::fabs(e[i]) + (i + 1 < N ? std::fabs(e[i + 1]) : 0.0);
        if (i == 0 || d[i] - radius < lower) lower = d[i] - radius;
        if (i == 0 || d[i] + radius > upper) upper = d[i] + radius;
    }
    double bound = std::max(std::fabs(lower), std::fabs(upper));
    double absolute = 0.5 * std::max(bound * 0.01 * options->tolerance, bound * 1e-16) + 7.0 * bound * 1e-16;
    double widest = 0.0, width = 0.0;
    double largest = Bisect_Eigenvalue(d, e, e2, N, N - 1, lower, upper, absolute, &width);
    widest = width;
    const int from_smallest = largest < 0.0;
    Store_Load_Factors(result, load_case, kind, N, [&](int v) {
        if (v == 0 && !from_smallest) return largest;
        int index = from_smallest ? v : N - 1 - v;
        double mu = Bisect_Eigenvalue(d, e, e2, N, index, lower, upper, absolute, &width);
        widest = std::max(widest, width);
        return mu;
    });
    result->accuracy = std::max(result->accuracy, 0.5 * widest);
    Free_Eigen_Block(block);
    return 1;
}
