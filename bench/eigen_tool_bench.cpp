// Timing of the eigenvalue tool on a stiffened web panel (a = 2 b, b = 1 m, t = 10 mm, two flat
// stiffeners at the third points; direct stress 100 to -50 N/mm2, with shear 40 N/mm2 or
// without) for series of N = 100 to 2500 unknowns: assembly and solution through the tool's
// entry with each solver, the two solvers alone on the assembled matrices, and LAPACK's dsygvd
// on the same eigenproblems as the yardstick (same family: Cholesky reduction,
// tridiagonalisation).  The counter "lambda" shows the lowest load factor, so that the rows can
// be compared.  The second argument of each row is 1 with shear (the whole series one coupled
// block) and 0 without (one block per half-wave along the panel, which the reduction solves
// one by one while dsygvd takes the whole matrix).
//
// The tool's automatic choice (solver 0) splits the uncoupled blocks and takes the Lanczos method
// on the factored stiffness for blocks of 150 unknowns and more, where one eigenvalue is wanted.
//
// The generalized Jacobi method takes some 10 sweeps of N^2/2 rotations, each touching whole
// rows and columns of both matrices: it runs up to N = 1000 here (N = 1600 takes about five
// minutes, N = 2500 some twenty).
//
// Last, a batch of 20 load combinations through Calc_Alpha_Cr_With_Eigenvalue_Tool with its
// adaptive series (the cache emptied before each batch).
#include "plate_buckling/plate_buckling.h"
#include "base/base.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#ifdef STEGBLECH_HAVE_LAPACK
extern "C" void dsygvd_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a, const int* lda,
                        double* b, const int* ldb, double* w, double* work, const int* lwork, int* iwork,
                        const int* liwork, int* info);
#endif

namespace {

inline void Keep(const double& value) { benchmark::DoNotOptimize(value); }

// Series sizes (m along the panel, n across) of the five orders.
const int kSeries[6][2] = {{10, 10}, {20, 20}, {40, 25}, {30, 40}, {40, 40}, {50, 50}};

struct Panel {
    PlateModel model;
    LoadCaseArray cases;
    EigenOptions options;
    EigenResult result;
};

void Make_Panel(Panel* p, int series, int shear) {
    std::memset(p, 0, sizeof *p);
    Reset_Plate_Model(&p->model);
    p->model.a = 200.0, p->model.b = 100.0, p->model.t = 1.0;
    p->model.E = 2.1e8, p->model.nu = 0.3, p->model.G = 2.1e8 / 2.6;
    Set_Plate_Model_Line_Counts(&p->model, 0, 2);
    for (int i = 0; i < 2; ++i) {
        StiffenerLine* line = Get_Longitudinal_Line(&p->model, i);
        line->position = 100.0 * (i + 1) / 3.0;
        line->E = p->model.E, line->G = p->model.G;
        line->A = 10.0, line->I = 450.0, line->I_T = 3.3;
    }
    Resize_Load_Cases(&p->cases, 1);
    PlateLoadCase* c = Get_Load_Case(&p->cases, 0);
    c->sigma_x[0] = c->sigma_x[2] = 100.0;
    c->sigma_x[1] = c->sigma_x[3] = -50.0;
    c->tau = shear ? 40.0 : 0.0;
    p->options = EigenOptions{EIGEN_KIND_ALL, 1, kSeries[series][0], kSeries[series][1], 20, 200, 1e-6, 1, 0};
    Clear_Eigen_Result(&p->result);
}

void Free_Panel(Panel* p) {
    Free_Plate_Model_Lines(&p->model);
    Free_Load_Cases(&p->cases);
    Release_Eigen_Result_Values(&p->result);
}

// The assembled packed K and G of each order, kept for the solver-only runs.
struct Matrices {
    int N = 0;
    std::vector<double> K, G;
};

const Matrices& Assembled(int series, int shear) {
    static std::map<int, Matrices> store;
    Matrices& m = store[2 * series + shear];
    if (m.N == 0) {
        Panel p;
        Make_Panel(&p, series, shear);
        p.options.eigenvalues = 1;
        Solve_Plate_Eigenproblems(&p.model, &p.cases, &p.options, &p.result);
        const double* K = Get_Eigen_Stiffness_Matrix(&m.N);
        const double* G = Get_Eigen_Geometric_Matrix(nullptr);
        std::size_t length = static_cast<std::size_t>(m.N) * (m.N + 1) / 2;
        m.K.assign(K, K + length);
        m.G.assign(G, G + length);
        Free_Panel(&p);
    }
    return m;
}

void Label(benchmark::State& state, int series) {
    state.counters["N"] = kSeries[series][0] * kSeries[series][1];
}

int Shear(const benchmark::State& state) { return state.range(2) != 0; }

// Assembly and solution through the entry; range(0) the order, range(1) the solver.
void BM_Assemble_And_Solve(benchmark::State& state) {
    const int series = static_cast<int>(state.range(0));
    Panel p;
    Make_Panel(&p, series, Shear(state));
    p.options.solver = static_cast<int>(state.range(1));
    double lambda = 0.0;
    for (auto _ : state) {
        Solve_Plate_Eigenproblems(&p.model, &p.cases, &p.options, &p.result);
        lambda = Get_Eigen_Result_Value(&p.result, 0, 0, 4);
        Keep(lambda);
    }
    state.counters["lambda"] = lambda;
    Label(state, series);
    Free_Panel(&p);
}

// One solver alone on the assembled matrices.
void BM_Solver(benchmark::State& state) {
    const int series = static_cast<int>(state.range(0));
    const Matrices& m = Assembled(series, Shear(state));
    EigenOptions options{EIGEN_KIND_ALL, 1, 0, 0, 20, 200, 1e-6, 1, 0};
    EigenResult result;
    std::memset(&result, 0, sizeof result);
    Clear_Eigen_Result(&result);
    Reset_Eigen_Result(&result, EIGEN_KIND_ALL, 1, 1);
    const int solver = static_cast<int>(state.range(1));
    for (auto _ : state) {
        int ok = solver == EIGEN_SOLVER_JACOBI ? Solve_Load_Case_By_Jacobi(m.K.data(), m.G.data(), m.N, &options, &result, 0, 4)
                 : solver == EIGEN_SOLVER_REDUCTION
                     ? Solve_Load_Case_By_Reduction(m.K.data(), m.G.data(), m.N, &options, &result, 0, 4)
                     : Solve_Load_Case_By_Lanczos(m.K.data(), m.G.data(), m.N, &options, &result, 0, 4);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["lambda"] = Get_Eigen_Result_Value(&result, 0, 0, 4);
    Label(state, series);
    Release_Eigen_Result_Values(&result);
}

#ifdef STEGBLECH_HAVE_LAPACK
// LAPACK's dsygvd on the same problem G x = mu K x (itype 1, eigenvalues only, upper triangle);
// the full copies of G and K are refreshed in every iteration, as dsygvd overwrites them.
void BM_Dsygvd(benchmark::State& state) {
    const int series = static_cast<int>(state.range(0));
    const Matrices& m = Assembled(series, static_cast<int>(state.range(1)));
    const int N = m.N;
    std::vector<double> A(static_cast<std::size_t>(N) * N), B(A.size()), w(N);
    auto unpack = [&]() {
        for (int j = 0; j < N; ++j)
            for (int i = 0; i <= j; ++i) {
                std::size_t at = static_cast<std::size_t>(j) * (j + 1) / 2 + i;
                A[i + static_cast<std::size_t>(j) * N] = m.G[at];
                B[i + static_cast<std::size_t>(j) * N] = m.K[at];
            }
    };
    const int itype = 1;
    int lwork = -1, liwork = -1, info = 0, iwork_query = 0;
    double work_query = 0.0;
    unpack();
    dsygvd_(&itype, "N", "U", &N, A.data(), &N, B.data(), &N, w.data(), &work_query, &lwork, &iwork_query, &liwork,
            &info);
    lwork = static_cast<int>(work_query), liwork = iwork_query;
    std::vector<double> work(lwork);
    std::vector<int> iwork(liwork);
    for (auto _ : state) {
        unpack();
        dsygvd_(&itype, "N", "U", &N, A.data(), &N, B.data(), &N, w.data(), work.data(), &lwork, iwork.data(), &liwork,
                &info);
        Keep(w[N - 1]);
    }
    state.counters["lambda"] = info == 0 ? 1.0 / w[N - 1] : 0.0;
    Label(state, series);
}
BENCHMARK(BM_Dsygvd)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 0}})->Unit(benchmark::kMillisecond)->MinTime(0.5);
#endif

// Second moment of a flat bar h x t_w on a plate strip b x t about the common centroid: the
// benchmark's own stand-in for the formula library's function.
void Flat_Bar_Second_Moment(int, const ProfileRecord* p, double* I, double b, double t, int) {
    double A1 = p->h * p->t_w, z1 = t + p->h / 2.0, A2 = b * t, z2 = t / 2.0;
    double z = (A1 * z1 + A2 * z2) / (A1 + A2);
    *I = p->t_w * p->h * p->h * p->h / 12.0 + b * t * t * t / 12.0 + A1 * (z1 - z) * (z1 - z) + A2 * (z2 - z) * (z2 - z);
}

// 20 load combinations of a panel 2500 x 1000 x 10 mm with two flat bars 120 x 12 at the third
// points, each solved with the adaptive series.
void BM_Alpha_Cr_Batch_Of_20(benchmark::State& state) {
    Set_Batch_Refresh_Flag(1);
    Set_Eigen_Tool_Stiffener_Formulas(Flat_Bar_Second_Moment, nullptr);
    PlateRecord plate;
    Reset_Plate_Record(&plate);
    plate.thickness = 10.0, plate.width = 1000.0, plate.length = 2500.0;
    BucklingStiffenerGroup group;
    std::memset(&group, 0, sizeof group);
    Reset_Profile_Record(&group.stiffener);
    group.count = 2;
    group.stiffener.type = PROFILE_FLAT_BAR;
    group.stiffener.h = 120.0, group.stiffener.t_w = 12.0, group.stiffener.A = 1440.0;
    group.stiffener.I_T = 120.0 * 12.0 * 12.0 * 12.0 / 3.0;
    group.stiffener.material.f_y = 355.0;
    group.distance[0] = group.distance[1] = 1000.0 / 3.0;
    double sum = 0.0;
    for (auto _ : state) {
        Reset_Eigenvalue_Cache();
        sum = 0.0;
        for (int c = 0; c < 20; ++c) {
            double sigma = 60.0 + 8.0 * c, tau = 10.0 + 4.0 * (c % 5);
            sum += Calc_Alpha_Cr_With_Eigenvalue_Tool(&plate, -0.5 * sigma, sigma, tau, 0.0, 0, 0.0, 0.0, &group, 0,
                                                      nullptr);
        }
        Keep(sum);
    }
    state.counters["mean_alpha_cr"] = sum / 20.0;
    Set_Eigen_Tool_Stiffener_Formulas(nullptr, nullptr);
    Set_Batch_Refresh_Flag(0);
}

}  // namespace

// Arguments: order, solver (0 the automatic choice: blocks, Lanczos for large ones), shear.
BENCHMARK(BM_Assemble_And_Solve)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, EIGEN_SOLVER_REDUCTION}, {1, 0}})
    ->ArgsProduct({{0, 1, 2}, {EIGEN_SOLVER_JACOBI}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
BENCHMARK(BM_Solver)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, EIGEN_SOLVER_REDUCTION}, {1, 0}})
    ->ArgsProduct({{0, 1, 2}, {EIGEN_SOLVER_JACOBI}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
BENCHMARK(BM_Alpha_Cr_Batch_Of_20)->Unit(benchmark::kMillisecond);
