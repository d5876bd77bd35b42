// Generalized eigenvalue solvers of the eigenvalue tool: the generalized Jacobi method (Bathe's
// rotation of two symmetric matrices at once, with sorting as the sweeps proceed and an error
// bound per row), the packed Cholesky factor, and the reduction C = U^-T G U^-1 with Householder
// tridiagonalisation and Sturm-sequence bisection, block by block where the pencil falls apart.
//
// State: one work block shared by both solvers, kept between solutions and grown on demand
// (Release_Eigen_Solver_Work gives it back).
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
#include <vector>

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

// One column of a symmetric matrix, stored as its upper part column[0..j]: adds column[k] x_j to
// y[k] for k < j and returns the dot product of column[0..j-1] with x (two lanes at a time).
inline double Column_Update_And_Dot(const double* column, int j, double xj, const double* x, double* y) {
    const V2 xj2 = {xj, xj};
    V2 acc = {0.0, 0.0};
    int k = 0;
    for (; k + 2 <= j; k += 2) {
        V2 c = Load2(column + k);
        Store2(y + k, Load2(y + k) + c * xj2);
        acc += c * Load2(x + k);
    }
    double s = Sum2(acc);
    for (; k < j; ++k) {
        y[k] += column[k] * xj;
        s += column[k] * x[k];
    }
    return s;
}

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
                p[j] += Column_Update_And_Dot(column, j, uj, x, p) + column[j] * uj;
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
        V2 acc = {0.0, 0.0};
        int k = 0;
        for (; k + 2 <= i; k += 2) acc += Load2(column + k) * Load2(y + k);
        double s = r[i] - Sum2(acc);
        for (; k < i; ++k) s -= column[k] * y[k];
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
        const V2 xi = {x[i], x[i]};
        int k = 0;
        for (; k + 2 <= i; k += 2) Store2(x + k, Load2(x + k) - Load2(column + k) * xi);
        for (; k < i; ++k) x[k] -= column[k] * x[i];
    }
}

std::int64_t Jacobi_Block_Bytes(std::int64_t N) {
    return Eigen_Block_Bytes(N + 2 * N * N, sizeof(double));
}

std::int64_t Reduction_Block_Bytes(std::int64_t N) {
    return Eigen_Block_Bytes(Packed_Length(N) + 2 * N * N + 4 * N, sizeof(double));
}

namespace {

// The solvers' work block, kept between solutions and grown when a larger one is needed (the
// old contents are not kept).  Null when memory runs out.
double* WorkBlock = nullptr;
std::int64_t WorkCapacity = 0;

double* Solver_Work(std::int64_t count) {
    if (count <= WorkCapacity) return WorkBlock;
    Free_Eigen_Block(WorkBlock);
    WorkBlock = Alloc_Doubles(count);
    WorkCapacity = WorkBlock != nullptr ? count : 0;
    return WorkBlock;
}

// The standard problem C = U^-T G U^-1 of the pencil (K, G) of order N in tridiagonal form, with
// the Gershgorin interval of its eigenvalues and the absolute tolerance of the bisection.  work
// holds Reduction_Block_Bytes(N).
struct Tridiagonal {
    int N;
    double *d, *e, *e2;
    double lower, upper, absolute;
};

// Factors K, forms C and reduces it; a CHOLESKY_ status.
int Reduce_Pencil(const double* K, const double* G, int N, double tolerance, double* work, Tridiagonal* t) {
    const std::int64_t n = N, packed = Packed_Length(n);
    double* U = work;
    double* M1 = U + packed;
    double* M2 = M1 + n * n;
    t->N = N;
    t->d = M2 + n * n;
    t->e = t->d + n;
    t->e2 = t->e + n;
    double* p = t->e2 + n;

    std::memcpy(U, K, static_cast<std::size_t>(packed) * sizeof(double));
    int status = Factor_Packed_Cholesky(U, packed, N, nullptr);
    if (status != CHOLESKY_FACTORED) return status;
    // C = U^-T G U^-1: V = U^-T G by columns, then C = U^-T V^T, of which the upper triangle.
    Unpack(G, M1, N);
    Forward_Columns(U, M1, N, 0);
    Transpose(M1, M2, N);
    Forward_Columns(U, M2, N, 1);

    double largest_diagonal = 0.0;
    for (int i = 0; i < N; ++i) largest_diagonal = std::max(largest_diagonal, std::fabs(M2[i + n * i]));
    double threshold = std::max(1e-16, std::min(1.0, largest_diagonal)) * 1e-16;
    Tridiagonalise(M2, N, threshold, t->d, t->e, p, t->e2);

    for (int i = 0; i < N; ++i) {
        t->e2[i] = t->e[i] * t->e[i];
        double radius = std::fabs(t->e[i]) + (i + 1 < N ? std::fabs(t->e[i + 1]) : 0.0);
        if (i == 0 || t->d[i] - radius < t->lower) t->lower = t->d[i] - radius;
        if (i == 0 || t->d[i] + radius > t->upper) t->upper = t->d[i] + radius;
    }
    double bound = std::max(std::fabs(t->lower), std::fabs(t->upper));
    t->absolute = 0.5 * std::max(bound * 0.01 * tolerance, bound * 1e-16) + 7.0 * bound * 1e-16;
    return CHOLESKY_FACTORED;
}

// Eigenvalue number index (ascending from 0) of the reduced problem; *widest is raised to the
// final interval width.
double Reduced_Eigenvalue(const Tridiagonal& t, int index, double* widest) {
    double width = 0.0;
    double mu = Bisect_Eigenvalue(t.d, t.e, t.e2, t.N, index, t.lower, t.upper, t.absolute, &width);
    *widest = std::max(*widest, width);
    return mu;
}

// Connected blocks of the pencil: unknowns i and j belong to one block when K or G couples
// them (directly or through others).  block[i] receives the block number of unknown i, numbered
// by first unknown; returns the number of blocks.  parent holds N ints of work.
int Find_Blocks(const double* K, const double* G, int N, int* parent, int* block) {
    auto root = [&](int i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    for (int i = 0; i < N; ++i) parent[i] = i;
    // Blocks among the unknowns seen so far: once they are all one, the rest of a column can
    // join nothing more (a fully coupled pencil costs one entry per column).
    int joined = 1;
    for (int j = 1; j < N; ++j) {
        const double* k = K + Packed_Index(0, j);
        const double* g = G + Packed_Index(0, j);
        ++joined;
        for (int i = 0; i < j && joined > 1; ++i)
            if (k[i] != 0.0 || g[i] != 0.0) {
                int a = root(i), b = root(j);
                if (a != b) {
                    parent[a > b ? a : b] = a < b ? a : b;
                    --joined;
                }
            }
    }
    int count = 0;
    for (int i = 0; i < N; ++i) {
        int r = root(i);
        block[i] = r == i ? count++ : block[r];
    }
    return count;
}

// y = G x for a packed symmetric G of order n.
void Packed_Symmetric_Product(const double* G, int n, const double* x, double* y) {
    std::memset(y, 0, static_cast<std::size_t>(n) * sizeof(double));
    for (int j = 0; j < n; ++j) {
        const double* column = G + Packed_Index(0, j);
        const double xj = x[j];
        y[j] += Column_Update_And_Dot(column, j, xj, x, y) + column[j] * xj;
    }
}

double Dot(const double* a, const double* b, int n) {
    V2 acc = {0.0, 0.0};
    int i = 0;
    for (; i + 2 <= n; i += 2) acc += Load2(a + i) * Load2(b + i);
    double s = Sum2(acc);
    for (; i < n; ++i) s += a[i] * b[i];
    return s;
}

void Add_Scaled(double* a, const double* b, double f, int n) {
    const V2 f2 = {f, f};
    int i = 0;
    for (; i + 2 <= n; i += 2) Store2(a + i, Load2(a + i) + f2 * Load2(b + i));
    for (; i < n; ++i) a[i] += f * b[i];
}

// Magnitude of the last component of the unit eigenvector of the symmetric tridiagonal matrix
// (diagonal d, off-diagonal e[i] coupling i - 1 and i) for its eigenvalue theta: two steps of
// inverse iteration, (T - theta I) s = s, by elimination with row exchanges.  work holds 5 k.
double Last_Eigenvector_Component(const double* d, const double* e, int k, double theta, double scale, double* work) {
    double *dg = work, *dl = dg + k, *du = dl + k, *du2 = du + k, *s = du2 + k;
    const double tiny = 1e-300 + 1e-15 * scale;
    for (int i = 0; i < k; ++i) s[i] = 1.0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < k; ++i) {
            dg[i] = d[i] - theta;
            dl[i] = du[i] = i + 1 < k ? e[i + 1] : 0.0;
            du2[i] = 0.0;
        }
        for (int i = 0; i + 1 < k; ++i) {
            if (std::fabs(dg[i]) >= std::fabs(dl[i])) {
                if (dg[i] == 0.0) dg[i] = tiny;
                double f = dl[i] / dg[i];
                dg[i + 1] -= f * du[i];
                s[i + 1] -= f * s[i];
            } else {
                double f = dg[i] / dl[i];
                dg[i] = dl[i];
                double t = dg[i + 1];
                dg[i + 1] = du[i] - f * t;
                if (i + 2 < k) {
                    du2[i] = du[i + 1];
                    du[i + 1] = -f * du2[i];
                }
                du[i] = t;
                t = s[i];
                s[i] = s[i + 1];
                s[i + 1] = t - f * s[i + 1];
            }
        }
        for (int i = k - 1; i >= 0; --i) {
            if (dg[i] == 0.0) dg[i] = tiny;
            double v = s[i];
            if (i + 1 < k) v -= du[i] * s[i + 1];
            if (i + 2 < k) v -= du2[i] * s[i + 2];
            s[i] = v / dg[i];
        }
        double norm = std::sqrt(Dot(s, s, k));
        if (!(norm > 0.0) || !std::isfinite(norm)) return 1.0;  // no estimate: not converged
        for (int i = 0; i < k; ++i) s[i] /= norm;
    }
    return std::fabs(s[k - 1]);
}

// Krylov steps of the Lanczos method at most.
const int kLanczosSteps = 300;

std::int64_t Lanczos_Doubles(std::int64_t n) {
    const std::int64_t steps = std::min<std::int64_t>(n, kLanczosSteps);
    return Packed_Length(n) + n * (steps + 1) + 2 * n + 10 * (steps + 1);
}

// The largest and the smallest eigenvalue of the reduced problem C = U^-T G U^-1 (U the packed
// Cholesky factor of K) by the Lanczos method with full reorthogonalisation: each step applies C
// through two triangular solves and a product with G, so that C is never formed.  The end that
// counts (the largest, or the smallest when even the largest is negative) is taken as found when
// the residual of its Ritz vector, beta_k |s_k|, is below 1e-8 of the spectrum's extent (its
// Ritz value is then exact to far below the tolerance).  0 when that did not happen within
// kLanczosSteps steps; the caller then reduces the block.
int Lanczos_Extremes(const double* U, const double* G, int n, double* work, double* largest, double* smallest,
                     double* accuracy) {
    const int steps = std::min(n, kLanczosSteps);
    double* Q = work;
    double* x = Q + static_cast<std::int64_t>(n) * (steps + 1);
    double* y = x + n;
    double* alpha = y + n;
    double* beta = alpha + (steps + 1);
    double* d = beta + (steps + 1);
    double* e = d + (steps + 1);
    double* e2 = e + (steps + 1);
    double* tri = e2 + (steps + 1);  // 5 (steps + 1)

    // A fixed pseudo-random start, so that no mode is missed by symmetry and runs repeat.
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < n; ++i) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        Q[i] = static_cast<double>(state >> 11) * (1.0 / 9007199254740992.0) - 0.5;
    }
    double norm = std::sqrt(Dot(Q, Q, n));
    for (int i = 0; i < n; ++i) Q[i] /= norm;
    beta[0] = 0.0;
    for (int j = 0; j < steps; ++j) {
        const double* q = Q + static_cast<std::int64_t>(j) * n;
        double* w = Q + static_cast<std::int64_t>(j + 1) * n;
        Solve_Packed_Backward(U, n, q, x);
        Packed_Symmetric_Product(G, n, x, y);
        Solve_Packed_Forward(U, n, y, w);
        alpha[j] = Dot(q, w, n);
        Add_Scaled(w, q, -alpha[j], n);
        if (j > 0) Add_Scaled(w, q - n, -beta[j], n);
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i <= j; ++i) {
                const double* qi = Q + static_cast<std::int64_t>(i) * n;
                Add_Scaled(w, qi, -Dot(qi, w, n), n);
            }
        beta[j + 1] = std::sqrt(Dot(w, w, n));
        const int k = j + 1;
        if (k % 4 == 0 || k == steps || k == n) {
            double lower = 0.0, upper = 0.0;
            for (int i = 0; i < k; ++i) {
                d[i] = alpha[i];
                e[i] = i == 0 ? 0.0 : beta[i];
                e2[i] = e[i] * e[i];
            }
            for (int i = 0; i < k; ++i) {
                double radius = std::fabs(e[i]) + (i + 1 < k ? std::fabs(e[i + 1]) : 0.0);
                if (i == 0 || d[i] - radius < lower) lower = d[i] - radius;
                if (i == 0 || d[i] + radius > upper) upper = d[i] + radius;
            }
            const double bound = std::max(std::fabs(lower), std::fabs(upper));
            const double absolute = bound * 1e-15;
            double width = 0.0;
            double high = Bisect_Eigenvalue(d, e, e2, k, k - 1, lower, upper, absolute, &width);
            double low = Bisect_Eigenvalue(d, e, e2, k, 0, lower, upper, absolute, &width);
            const double scale = std::max(std::fabs(high), std::fabs(low));
            const double end = high >= 0.0 ? high : low;
            const double residual =
                beta[k] * (k == n ? 0.0 : Last_Eigenvector_Component(d, e, k, end, scale, tri));
            if (scale > 0.0 && residual <= 1e-8 * scale) {
                *largest = high, *smallest = low;
                *accuracy = std::max(*accuracy, residual * residual / scale);
                return 1;
            }
        }
        if (!(beta[j + 1] > 1e-300)) return 0;  // an invariant subspace before convergence
        for (int i = 0; i < n; ++i) w[i] /= beta[j + 1];
    }
    return 0;
}

}  // namespace

void Release_Eigen_Solver_Work(void) {
    Free_Eigen_Block(WorkBlock);
    WorkBlock = nullptr;
    WorkCapacity = 0;
}

int Solve_Load_Case_By_Jacobi(const double* K, const double* G, int N, const EigenOptions* options,
                              EigenResult* result, int load_case, int kind) {
    if (!Result_Slot_Ok(result, load_case, kind) || K == nullptr || G == nullptr || options == nullptr || N < 1)
        return 0;
    // The eigenvalues and the two full matrices; no eigenvectors are asked for.
    std::int64_t n = N;
    double* block = Jacobi_Block_Bytes(n) < 0 ? nullptr : Solver_Work(n + 2 * n * n);
    if (block == nullptr) return Fail(result, EIGEN_STATUS_MEMORY);
    double* values = block;
    double* A = block + n;
    double* B = A + n * n;
    Unpack(G, A, N);
    Unpack(K, B, N);
    double achieved = 0.0;
    int code = Solve_Generalized_Jacobi_Values(A, B, values, nullptr, N, 0, 0, 0, options->max_sweeps,
                                               options->tolerance, &achieved);
    if (code != JACOBI_CONVERGED) return Fail(result, code);
    const int from_smallest = values[0] < 0.0;
    Store_Load_Factors(result, load_case, kind, N,
                       [&](int v) { return from_smallest ? values[N - 1 - v] : values[v]; });
    result->accuracy = std::max(result->accuracy, achieved);
    return 1;
}

// The pencil is solved block by block where K and G fall apart into uncoupled blocks (a panel
// under direct stress constant along its length: one block per longitudinal half-wave; an
// unstiffened panel in shear: two blocks by the parity of the sum of the half-wave numbers).
// The eigenvalues of the whole pencil are those of its blocks together, so each block gives its
// c largest and c smallest mu, from which the c wanted ones are taken.  A block is reduced to a
// standard problem by the Cholesky factor of its K, tridiagonalised, and only the wanted
// eigenvalues are found by bisection.
namespace {

// Blocks of at least this order go to the Lanczos method when one eigenvalue is wanted; below
// it the reduction is as fast.
const int kLanczosMinOrder = 150;

int Solve_By_Blocks(const double* K, const double* G, int N, const EigenOptions* options, EigenResult* result,
                    int load_case, int kind, int lanczos) {
    if (!Result_Slot_Ok(result, load_case, kind) || K == nullptr || G == nullptr || options == nullptr || N < 1)
        return 0;
    const std::int64_t n = N;
    // The whole order is checked first, so that a series too large is refused before K is read.
    if (Reduction_Block_Bytes(n) < 0) return Fail(result, EIGEN_STATUS_MEMORY);
    const int c = std::min(result->eigenvalue_count, N);
    std::vector<int> parent(N), block_of(N);
    const int blocks = Find_Blocks(K, G, N, parent.data(), block_of.data());
    std::vector<int> order(N);  // unknowns grouped by block, ascending within each
    std::vector<int> start(blocks + 1, 0);
    for (int i = 0; i < N; ++i) ++start[block_of[i] + 1];
    for (int b = 0; b < blocks; ++b) start[b + 1] += start[b];
    {
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (int i = 0; i < N; ++i) order[fill[block_of[i]]++] = i;
    }
    std::int64_t largest_block = 0;
    for (int b = 0; b < blocks; ++b) largest_block = std::max<std::int64_t>(largest_block, start[b + 1] - start[b]);
    const std::int64_t extract = blocks > 1 ? 2 * Packed_Length(largest_block) : 0;
    const std::int64_t solve = std::max(Packed_Length(largest_block) + 2 * largest_block * largest_block + 4 * largest_block,
                                        lanczos ? Lanczos_Doubles(largest_block) : 0);
    double* work = Solver_Work(extract + solve);
    if (work == nullptr) return Fail(result, EIGEN_STATUS_MEMORY);
    double* subK = work + solve;
    double* subG = subK + Packed_Length(largest_block);

    std::vector<double> high, low;  // the c largest and c smallest mu of every block
    double widest = 0.0;
    for (int b = 0; b < blocks; ++b) {
        const int* unknowns = order.data() + start[b];
        const int size = start[b + 1] - start[b];
        const double* k = K;
        const double* g = G;
        if (blocks > 1) {
            for (int q = 0; q < size; ++q)
                for (int r = 0; r <= q; ++r) {
                    std::int64_t from = Packed_Index(unknowns[r], unknowns[q]), to = Packed_Index(r, q);
                    subK[to] = K[from];
                    subG[to] = G[from];
                }
            k = subK, g = subG;
        }
        if (lanczos && c == 1 && size >= kLanczosMinOrder) {
            double* U = work;
            std::memcpy(U, k, static_cast<std::size_t>(Packed_Length(size)) * sizeof(double));
            int status = Factor_Packed_Cholesky(U, Packed_Length(size), size, nullptr);
            if (status != CHOLESKY_FACTORED) return Fail(result, status);
            double largest = 0.0, smallest = 0.0, achieved = 0.0;
            if (Lanczos_Extremes(U, g, size, U + Packed_Length(size), &largest, &smallest, &achieved)) {
                high.push_back(largest);
                low.push_back(smallest);
                widest = std::max(widest, 2.0 * achieved);
                continue;
            }
        }
        Tridiagonal t{};
        int status = Reduce_Pencil(k, g, size, options->tolerance, work, &t);
        if (status != CHOLESKY_FACTORED) return Fail(result, status);
        const int wanted = std::min(c, size);
        for (int v = 0; v < wanted; ++v) high.push_back(Reduced_Eigenvalue(t, size - 1 - v, &widest));
        for (int v = 0; v < wanted; ++v) low.push_back(Reduced_Eigenvalue(t, v, &widest));
    }
    std::sort(high.begin(), high.end(), [](double x, double y) { return x > y; });
    std::sort(low.begin(), low.end());
    // Largest mu first; from the other end when even the largest is negative.
    const int from_smallest = high.empty() || high[0] < 0.0;
    Store_Load_Factors(result, load_case, kind, N, [&](int v) { return from_smallest ? low[v] : high[v]; });
    result->accuracy = std::max(result->accuracy, 0.5 * widest);
    return 1;
}

}  // namespace

int Solve_Load_Case_By_Reduction(const double* K, const double* G, int N, const EigenOptions* options,
                                 EigenResult* result, int load_case, int kind) {
    return Solve_By_Blocks(K, G, N, options, result, load_case, kind, 0);
}

int Solve_Load_Case_By_Lanczos(const double* K, const double* G, int N, const EigenOptions* options,
                               EigenResult* result, int load_case, int kind) {
    return Solve_By_Blocks(K, G, N, options, result, load_case, kind, 1);
}
