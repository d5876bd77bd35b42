// Entry of the eigenvalue tool: result reset, the memory check of the whole working set,
// integral tables and stiffness matrix, then per load case and kind the geometric matrix and
// its solution, kinds 3 and 4 reusing a solution of the same case whose stresses they share.
#include "plate_buckling/eigen/eigen_tool.h"

#include <cstring>

#include "plate_buckling/eigen/eigen_memory.h"
#include "plate_buckling/eigen/eigen_solvers.h"
#include "plate_buckling/eigen/ritz_assembly.h"

namespace {

// The generalized Jacobi method and the plain reduction only when asked for: the automatic
// choice, the reduction by blocks with the Lanczos method for large ones, gives the same load
// factors (to the tolerance) for every panel, unstiffened ones included, in a tenth to a
// thousandth of the time.
int UseJacobi(const PlateModel*, const EigenOptions* options) { return options->solver == EIGEN_SOLVER_JACOBI; }

int All_Zero(const double* values, int count, double factor) {
    if (factor == 0.0) return 1;
    for (int i = 0; i < count; ++i)
        if (values[i] != 0.0) return 0;
    return 1;
}

// Copies the c values of kind from into kind to for the load case and sets to's done bit.
void Copy_Kind_Values(EigenResult* result, int load_case, int from, int to) {
    const int c = result->eigenvalue_count;
    auto at = [&](int kind) {
        return result->values + (static_cast<std::int64_t>(result->slot[kind]) * result->load_case_count + load_case) * c;
    };
    std::memcpy(at(to), at(from), static_cast<std::size_t>(c) * sizeof(double));
    result->done_flags |= 1 << to;
}

// The kind whose solution of this case kind 3 or 4 can take over, or -1.  A kind is taken over
// only when the stress fields that differ are absent from the case and it was solved for this
// very case (a kind not wanted, failed or solved for another case never stands in).
int Reusable_Kind(int kind, int solved, int no_sigma_x, int no_sigma_y, int no_tau) {
    auto done = [&](int k) { return (solved >> k) & 1; };
    if (kind == 3) {
        if (no_sigma_x && done(2)) return 2;
        if (no_tau && done(0)) return 0;
    } else if (kind == 4) {
        if (no_sigma_x && no_sigma_y && done(2)) return 2;
        if (no_sigma_x && no_tau && done(1)) return 1;
        if (no_sigma_y && no_tau && done(0)) return 0;
        if (no_sigma_y && done(3)) return 3;
    }
    return -1;
}

// Bytes of everything one call holds at once: the integral tables, K with the lines' tables,
// and when it solves, G and the solver's block.  Above the limit when any part overflows.
std::int64_t Working_Set_Bytes(const PlateModel* model, const EigenOptions* options, int solving) {
    const std::int64_t m = options->m, n = options->n, N = m * n, size = m > n ? m : n;
    const std::int64_t limit = EigenMemoryLimitBytes / static_cast<std::int64_t>(sizeof(double));
    if (size > 65536 || N > limit) return EigenMemoryLimitBytes + 1;
    std::int64_t doubles = GLOBAL_TABLE_COUNT * Packed_Length(size) + Packed_Length(N) +
                           3 * (model->transverse_count * Packed_Length(m) + model->longitudinal_count * Packed_Length(n));
    if (doubles > limit) return EigenMemoryLimitBytes + 1;
    std::int64_t bytes = doubles * static_cast<std::int64_t>(sizeof(double));
    if (solving) {
        std::int64_t solver = UseJacobi(model, options) ? Jacobi_Block_Bytes(N) : Reduction_Block_Bytes(N);
        if (solver < 0) return EigenMemoryLimitBytes + 1;
        bytes += Packed_Length(N) * static_cast<std::int64_t>(sizeof(double)) + solver;
    }
    return bytes;
}

}  // namespace

int Solve_Plate_Eigenproblems(const PlateModel* model, const LoadCaseArray* load_cases, const EigenOptions* options,
                              EigenResult* result) {
    if (model == nullptr || load_cases == nullptr || options == nullptr || result == nullptr) return 0;
    const int kinds = options->kinds & 0xFF;
    const int case_count = load_cases->count > 0 ? load_cases->count : 0;
    const int wanted = options->eigenvalues > 0 ? options->eigenvalues : 0;
    if (!Reset_Eigen_Result(result, kinds, case_count, wanted)) {
        result->status = EIGEN_STATUS_MEMORY;
        return 0;
    }
    Init_Plate_Constants();
    const int solving = case_count > 0 && wanted > 0;
    const int size = options->m > options->n ? options->m : options->n;
    if (size < 1 || options->m < 1 || options->n < 1) return 0;
    if (Working_Set_Bytes(model, options, solving) > EigenMemoryLimitBytes) {
        result->status = EIGEN_STATUS_MEMORY;
        return 0;
    }
    if (!Fill_Integral_Tables(size) || !Prepare_Stiffness_Matrix(model, options)) {
        result->status = EIGEN_STATUS_MEMORY;
        return 0;
    }
    if (!solving) return 1;

    int N = 0;
    const double* K = Get_Eigen_Stiffness_Matrix(&N);
    const int jacobi = UseJacobi(model, options);
    int ok = 1;
    for (int i = 0; i < case_count; ++i) {
        const PlateLoadCase* load_case = &load_cases->cases[i];
        const int no_sigma_x = All_Zero(load_case->sigma_x, 4, model->sigma_x_factor);
        const int no_sigma_y = All_Zero(load_case->sigma_y, 4, model->sigma_y_factor);
        const int no_tau = All_Zero(&load_case->tau, 1, model->tau_factor);
        int solved = 0;  // kinds solved for this case
        for (int kind = 0; kind < EIGEN_KIND_COUNT; ++kind) {
            if (result->slot[kind] < 0) continue;
            int from = Reusable_Kind(kind, solved, no_sigma_x, no_sigma_y, no_tau);
            if (from >= 0) {
                Copy_Kind_Values(result, i, from, kind);
                solved |= 1 << kind;
                continue;
            }
            int added = 0;
            if (!Build_Geometric_Matrix(model, load_case, kind, &added)) {
                if (result->status == 0) result->status = EIGEN_STATUS_MEMORY;
                ok = 0;
                continue;
            }
            if (!added) continue;  // no load of this kind: its values stay 0
            const double* G = Get_Eigen_Geometric_Matrix(nullptr);
            int done = jacobi ? Solve_Load_Case_By_Jacobi(K, G, N, options, result, i, kind)
                       : options->solver == EIGEN_SOLVER_REDUCTION
                           ? Solve_Load_Case_By_Reduction(K, G, N, options, result, i, kind)
                           : Solve_Load_Case_By_Lanczos(K, G, N, options, result, i, kind);
            if (done)
                solved |= 1 << kind;
            else
                ok = 0;
        }
    }
    return ok;
}

int Solve_Plate_Natural_Frequencies(const PlateModel* model, const EigenOptions* options, EigenResult* result) {
    if (model == nullptr || options == nullptr || result == nullptr) return 0;
    PlateLoadCase zero_case;
    std::memset(&zero_case, 0, sizeof zero_case);
    LoadCaseArray cases = {1, 1, &zero_case};
    EigenOptions vibration = *options;
    vibration.kinds = EIGEN_KIND_SIGMA_X;
    return Solve_Plate_Eigenproblems(model, &cases, &vibration, result);
}
