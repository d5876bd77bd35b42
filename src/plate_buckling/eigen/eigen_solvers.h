// Generalized symmetric eigenproblems G phi = mu K phi of the eigenvalue tool (K the stiffness,
// G the geometric matrix; the critical load factors are lambda = 1/mu): a generalized Jacobi
// method on both full matrices, and a reduction to a standard problem by a Cholesky factor of K
// with Householder tridiagonalisation and Sturm-sequence bisection.
//
// Storage: packed symmetric matrices hold the upper triangle by columns, entry (i, j), i <= j,
// at j (j + 1) / 2 + i; full matrices are N x N by columns with both halves filled.
#pragma once

#include <cstdint>

#include "plate_buckling/eigen/eigen_records.h"

// Return codes of Solve_Generalized_Jacobi.
enum {
    JACOBI_CONVERGED = 0,
    JACOBI_NOT_ACCURATE = 1,  // sweeps used up with an error bound above the tolerance
    JACOBI_NO_BOUND = 2,      // sweeps used up while a row of B was not diagonally dominant
    JACOBI_B_NOT_DEFINITE = 3
};

// Status of Factor_Packed_Cholesky.
enum {
    CHOLESKY_FACTORED = 0,
    CHOLESKY_NO_ORDER = 1,      // N < 1
    CHOLESKY_NOT_DEFINITE = 2,
    CHOLESKY_SHORT_ARRAY = 3    // the packed array is shorter than N (N + 1) / 2
};

// Generalized Jacobi method for A x = e B x, every argument by address.  A (N x N, destroyed);
// B by *b_mode: 1 the identity (not read), 2 diagonal given as N values, else full symmetric
// (destroyed).  eigenvalues receives N values sorted by *sort_order (below 1 descending, else
// ascending).  X (N x N, may be null when *vector_mode <= 0) receives the eigenvectors: mode 1
// scaled to x^T B x = 1, 2 to Euclidean length |e|, 3 and more to length 1.  *accuracy receives
// the largest relative error bound.  Returns a JACOBI_ code.
int Solve_Generalized_Jacobi(double* A, double* B, double* eigenvalues, double* X, const int* N, const int* b_mode,
                             const int* vector_mode, const int* sort_order, const int* max_sweeps,
                             const double* tolerance, double* accuracy);
// The same with the numbers as plain values.
int Solve_Generalized_Jacobi_Values(double* A, double* B, double* eigenvalues, double* X, int N, int b_mode,
                                    int vector_mode, int sort_order, int max_sweeps, double tolerance,
                                    double* accuracy);

// Factors the packed symmetric matrix of order N (length doubles) in place into U^T U, U upper
// triangular and packed alike.  A pivot below 1e-16 of its diagonal entry becomes 0 and is
// counted in *zero_pivots (may be null); an entry whose pivot is 0 becomes 0.  Returns a
// CHOLESKY_ status.
int Factor_Packed_Cholesky(double* packed, std::int64_t length, int N, int* zero_pivots);
// Solves U^T y = r (forward) and U x = y (backward) with a packed factor; a zero pivot gives a
// zero component.  r and y, y and x may be the same array.
void Solve_Packed_Forward(const double* U, int N, const double* r, double* y);
void Solve_Packed_Backward(const double* U, int N, const double* y, double* x);

// Solve the eigenproblem of the packed K and G (order N) for the load case and kind (0..4) of
// the result, by the generalized Jacobi method or by the Cholesky reduction (which solves the
// uncoupled blocks of K and G one by one and finds only the wanted eigenvalues).  The requested
// number of lambda = 1/mu (0 for |mu| <= 1e-15), taken from the largest mu downward, or from
// the smallest upward when the largest is negative, go to the result with the kind's done flag.
// 1 on success; 0 with the result's status set (-1 memory, else the solver's code) on failure.
int Solve_Load_Case_By_Jacobi(const double* K, const double* G, int N, const EigenOptions* options,
                              EigenResult* result, int load_case, int kind);
int Solve_Load_Case_By_Reduction(const double* K, const double* G, int N, const EigenOptions* options,
                                 EigenResult* result, int load_case, int kind);
// The same by the Lanczos method on the factored stiffness where only one eigenvalue is wanted
// and a block has at least 150 unknowns: the Krylov space of C = U^-T G U^-1, applied through
// triangular solves, gives the extreme eigenvalues without forming or reducing C.  Smaller
// blocks, more eigenvalues, or a block on which it does not converge go to the reduction.
int Solve_Load_Case_By_Lanczos(const double* K, const double* G, int N, const EigenOptions* options,
                               EigenResult* result, int load_case, int kind);
// Gives back the solvers' work block, which is kept between solutions.
void Release_Eigen_Solver_Work(void);
// Bytes of the working block of one solution of order N by the Jacobi method and by the
// reduction; -1 when it exceeds what the tool may allocate.
std::int64_t Jacobi_Block_Bytes(std::int64_t N);
std::int64_t Reduction_Block_Bytes(std::int64_t N);
