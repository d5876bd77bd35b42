// Powell hybrid solver: standard test systems against their known roots, the library's own
// unmodified driver as a second method, and the solver's input and stop rules.
#include "base/powell_hybrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Rosenbrock as a system: f1 = 1 - x1, f2 = 10 (x2 - x1^2); root (1, 1).
void Rosenbrock(int, const double* x, double* v, double* J, int ld, int* iflag) {
    if (*iflag == 1) {
        v[0] = 1.0 - x[0];
        v[1] = 10.0 * (x[1] - x[0] * x[0]);
    } else if (*iflag == 2) {
        J[0] = -1.0;
        J[1] = -20.0 * x[0];
        J[0 + ld] = 0.0;
        J[1 + ld] = 10.0;
    }
}

// Powell's badly scaled function: f1 = 1e4 x1 x2 - 1, f2 = exp(-x1) + exp(-x2) - 1.0001.
void PowellBadlyScaled(int, const double* x, double* v, double* J, int ld, int* iflag) {
    if (*iflag == 1) {
        v[0] = 1e4 * x[0] * x[1] - 1.0;
        v[1] = std::exp(-x[0]) + std::exp(-x[1]) - 1.0001;
    } else if (*iflag == 2) {
        J[0] = 1e4 * x[1];
        J[1] = -std::exp(-x[0]);
        J[0 + ld] = 1e4 * x[0];
        J[1 + ld] = -std::exp(-x[1]);
    }
}

// Helical valley: theta = atan2(x2, x1) / 2pi, f = (10 (x3 - 10 theta), 10 (r - 1), x3);
// root (1, 0, 0).
void HelicalValley(int, const double* x, double* v, double* J, int ld, int* iflag) {
    const double tpi = 8.0 * std::atan(1.0);
    const double r2 = x[0] * x[0] + x[1] * x[1];
    if (*iflag == 1) {
        double theta = std::atan(x[1] / x[0]) / tpi;
        if (x[0] < 0.0) theta += 0.5;
        v[0] = 10.0 * (x[2] - 10.0 * theta);
        v[1] = 10.0 * (std::sqrt(r2) - 1.0);
        v[2] = x[2];
    } else if (*iflag == 2) {
        const double r = std::sqrt(r2);
        J[0] = 100.0 * x[1] / (tpi * r2);
        J[1] = 10.0 * x[0] / r;
        J[2] = 0.0;
        J[0 + ld] = -100.0 * x[0] / (tpi * r2);
        J[1 + ld] = 10.0 * x[1] / r;
        J[2 + ld] = 0.0;
        J[0 + 2 * ld] = 10.0;
        J[1 + 2 * ld] = 0.0;
        J[2 + 2 * ld] = 1.0;
    }
}

// A linear system A x = b whose solution is (1, -2, 3, 0.5): b = A * solution.
const double kA[4][4] = {{4, 1, 0, 2}, {1, 5, 1, 0}, {0, 2, 6, 1}, {1, 0, 1, 3}};
const double kLinearRoot[4] = {1.0, -2.0, 3.0, 0.5};

void Linear4(int n, const double* x, double* v, double* J, int ld, int* iflag) {
    for (int i = 0; i < n; ++i) {
        if (*iflag == 1) {
            double b = 0.0;
            double ax = 0.0;
            for (int j = 0; j < n; ++j) {
                b += kA[i][j] * kLinearRoot[j];
                ax += kA[i][j] * x[j];
            }
            v[i] = ax - b;
        } else if (*iflag == 2) {
            for (int j = 0; j < n; ++j) J[i + j * ld] = kA[i][j];
        }
    }
}

struct Solve {
    std::vector<double> x, fvec, fjac, wa;
    int info = -99, iterations = -99, maxfev = 200;
};

Solve SolveSystem(HybrjFunction f, std::vector<double> start, int lwa, double tol = 1e-10) {
    Reset_Powell_Solver();
    const int n = static_cast<int>(start.size());
    Solve s;
    s.x = start;
    s.fvec.assign(n, 0.0);
    s.fjac.assign(n * n, 0.0);
    s.wa.assign(std::max(lwa, 1), 0.0);
    hybrj1(f, n, s.x.data(), s.fvec.data(), s.fjac.data(), n, tol, &s.maxfev, &s.info, s.wa.data(),
           lwa, &s.iterations);
    return s;
}

}  // namespace

TEST(PowellHybrid, StandardSystemsReachTheirKnownRoots) {
    struct Case {
        const char* name;
        HybrjFunction f;
        std::vector<double> start;
        std::vector<double> root;  // from the closed form of each problem
        double tolerance;
    } cases[] = {
        {"Rosenbrock", Rosenbrock, {-1.2, 1.0}, {1.0, 1.0}, 1e-9},
        // Root of Powell's badly scaled function: x1 x2 = 1e-4 and exp(-x1) + exp(-x2) = 1.0001
        // (Moré, Garbow, Hillstrom 1981: 1.098159e-5, 9.106146).
        {"Powell badly scaled", PowellBadlyScaled, {0.0, 1.0}, {1.0981593296997e-5, 9.1061467398665},
         1e-9},
        {"helical valley", HelicalValley, {-1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, 1e-9},
        {"linear 4x4", Linear4, {0.0, 0.0, 0.0, 0.0}, {1.0, -2.0, 3.0, 0.5}, 1e-9},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.start.size());
        const Solve s = SolveSystem(c.f, c.start, n * (n + 13) / 2);
        EXPECT_EQ(s.info, 1) << c.name;
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(s.x[i], c.root[i], c.tolerance * std::max(1.0, std::fabs(c.root[i])))
                << c.name << " x" << i + 1;
        }
        EXPECT_GE(s.iterations, 1) << c.name;
        std::vector<double> v(n), J(n * n);
        int flag = 1;
        c.f(n, s.x.data(), v.data(), J.data(), n, &flag);
        for (int i = 0; i < n; ++i) EXPECT_NEAR(v[i], 0.0, 1e-8) << c.name << " f" << i + 1;
    }
}

// The library's unmodified hybrj1 (MINPACK's FORTRAN routine, all arguments by reference) runs
// the same algorithm; where neither the step hook nor the iteration limit matters, both must
// walk to the same point.
extern "C" void hybrj1_(void (*fcn)(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag),
                        int* n, double* x, double* fvec, double* fjac, int* ldfjac, double* tol, int* info,
                        double* wa, int* lwa);
namespace {
HybrjFunction library_target = nullptr;
void LibraryAdapter(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag) {
    library_target(*n, x, fvec, fjac, *ldfjac, iflag);
}
}  // namespace

TEST(PowellHybrid, FollowsTheUnmodifiedLibraryDriver) {
    struct Case {
        const char* name;
        HybrjFunction f;
        std::vector<double> start;
    } cases[] = {
        {"Rosenbrock", Rosenbrock, {-1.2, 1.0}},
        {"Powell badly scaled", PowellBadlyScaled, {0.0, 1.0}},
        {"helical valley", HelicalValley, {-1.0, 0.0, 0.0}},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.start.size());
        int lwa = n * (n + 13) / 2;
        const Solve ours = SolveSystem(c.f, c.start, lwa, 1e-12);
        library_target = c.f;
        std::vector<double> x = c.start, fvec(n), fjac(n * n), wa(lwa);
        int order = n, ldfjac = n, info = -1;
        double tol = 1e-12;
        hybrj1_(LibraryAdapter, &order, x.data(), fvec.data(), fjac.data(), &ldfjac, &tol, &info,
                wa.data(), &lwa);
        EXPECT_EQ(ours.info, info) << c.name;
        for (int i = 0; i < n; ++i) EXPECT_DOUBLE_EQ(ours.x[i], x[i]) << c.name << " x" << i + 1;
    }
}

TEST(PowellHybrid, WorkArraySizeAndImproperInput) {
    struct Case {
        int n, lwa, ldfjac;
        double tol;
        bool proper;
    } cases[] = {
        {2, 14, 2, 1e-8, false}, {2, 15, 2, 1e-8, true},  {3, 23, 3, 1e-8, false},
        {3, 24, 3, 1e-8, true},  {4, 33, 4, 1e-8, false}, {4, 34, 4, 1e-8, true},
        {2, 15, 1, 1e-8, false}, {2, 15, 2, -1.0, false}, {0, 15, 2, 1e-8, false},
    };
    for (const auto& c : cases) {
        Reset_Powell_Solver();
        std::vector<double> x(std::max(c.n, 1), 0.0), fvec(4), fjac(16), wa(40);
        int maxfev = 200, info = -99, iterations = -99;
        hybrj1(Linear4, c.n, x.data(), fvec.data(), fjac.data(), c.ldfjac, c.tol, &maxfev, &info,
               wa.data(), c.lwa, &iterations);
        if (c.proper) {
            EXPECT_EQ(info, 1) << "n " << c.n << " lwa " << c.lwa;
            EXPECT_GE(iterations, 1) << "n " << c.n << " lwa " << c.lwa;
        } else {
            EXPECT_EQ(info, 0) << "n " << c.n << " lwa " << c.lwa << " ldfjac " << c.ldfjac;
            EXPECT_EQ(iterations, 0) << "n " << c.n << " lwa " << c.lwa;
            EXPECT_EQ(x[0], 0.0);
        }
    }
}

TEST(PowellHybrid, IterationLimitDefaultsTo200) {
    for (int given : {0, -5}) {
        Reset_Powell_Solver();
        double x[2] = {-1.2, 1.0}, fvec[2], fjac[4], wa[15];
        int maxfev = given, info = 0, iterations = 0;
        hybrj1(Rosenbrock, 2, x, fvec, fjac, 2, 1e-10, &maxfev, &info, wa, 15, &iterations);
        EXPECT_EQ(maxfev, 200) << "given " << given;
        EXPECT_EQ(info, 1) << "given " << given;
    }
}

namespace {
// Records the calls of a wrapped function and stops where the test says.
struct Recorder {
    HybrjFunction inner = nullptr;
    int residual_calls = 0;
    int stop_at_residual_call = 0;  // 0: never
    int step_calls = 0;
    double step_scale = 1.0;        // applied to every step at iflag 3
    int stop_at_step = 0;           // iflag -2 at this step call
    std::vector<double> last_point, last_step, last_residual;
} rec;

void Recorded(int n, const double* x, double* v, double* J, int ld, int* iflag) {
    if (*iflag == 3) {
        ++rec.step_calls;
        for (int i = 0; i < n; ++i) v[i] *= rec.step_scale;
        rec.last_step.assign(v, v + n);
        rec.last_point.assign(x, x + n);
        if (rec.step_calls == rec.stop_at_step) *iflag = -2;
        return;
    }
    rec.inner(n, x, v, J, ld, iflag);
    if (*iflag == 1) {
        ++rec.residual_calls;
        rec.last_point.assign(x, x + n);
        rec.last_residual.assign(v, v + n);
        if (rec.residual_calls == rec.stop_at_residual_call) *iflag = -1;
    }
}

Solve RunRecorded(Recorder setup, std::vector<double> start, int maxfev = 200) {
    rec = setup;
    Reset_Powell_Solver();
    const int n = static_cast<int>(start.size());
    Solve s;
    s.x = start;
    s.fvec.assign(n, 0.0);
    s.fjac.assign(n * n, 0.0);
    s.wa.assign(n * (n + 13) / 2, 0.0);
    s.maxfev = maxfev;
    hybrj1(Recorded, n, s.x.data(), s.fvec.data(), s.fjac.data(), n, 1e-10, &s.maxfev, &s.info,
           s.wa.data(), static_cast<int>(s.wa.size()), &s.iterations);
    return s;
}
}  // namespace

TEST(PowellHybrid, StopAtTheStartPointKeepsTheStartPoint) {
    Recorder setup;
    setup.inner = Rosenbrock;
    setup.stop_at_residual_call = 1;
    const Solve s = RunRecorded(setup, {-1.2, 1.0});
    EXPECT_EQ(s.info, -1);
    EXPECT_EQ(s.iterations, 1);
    EXPECT_EQ(s.x[0], -1.2);
    EXPECT_EQ(s.x[1], 1.0);
    EXPECT_DOUBLE_EQ(s.fvec[0], 2.2);                 // 1 - (-1.2)
    EXPECT_DOUBLE_EQ(s.fvec[1], 10.0 * (1.0 - 1.44));  // 10 (1 - 1.44)
    EXPECT_EQ(rec.step_calls, 0);
}

TEST(PowellHybrid, StopAtATrialPointKeepsTheTrialPoint) {
    Recorder setup;
    setup.inner = Rosenbrock;
    setup.stop_at_residual_call = 3;  // the second trial
    const Solve s = RunRecorded(setup, {-1.2, 1.0});
    EXPECT_EQ(s.info, -1);
    ASSERT_EQ(rec.last_point.size(), 2u);
    EXPECT_EQ(s.x[0], rec.last_point[0]);
    EXPECT_EQ(s.x[1], rec.last_point[1]);
    EXPECT_EQ(s.fvec[0], rec.last_residual[0]);
    EXPECT_EQ(s.fvec[1], rec.last_residual[1]);
}

TEST(PowellHybrid, StepHookSeesTheStepAndMayChangeIt) {
    // On a linear system from a start near the root, the dogleg step is the Newton step, so
    // the trial point is x - (scaled step); halving it leaves half the error after one trial.
    Recorder setup;
    setup.inner = Linear4;
    setup.step_scale = 0.5;
    setup.stop_at_residual_call = 2;  // look at the first trial
    const std::vector<double> start = {1.01, -1.99, 3.01, 0.51};
    const Solve s = RunRecorded(setup, start);
    EXPECT_EQ(s.info, -1);
    EXPECT_EQ(rec.step_calls, 1);
    for (int i = 0; i < 4; ++i) {
        // Newton step = start - root = 0.01; halved: the trial point is root + 0.005.
        EXPECT_NEAR(rec.last_step[i], 0.005, 1e-12) << "component " << i;
        EXPECT_NEAR(s.x[i], kLinearRoot[i] + 0.005, 1e-12) << "component " << i;
    }

    // A negative iflag from the step hook ends the solve with x and fvec unchanged.
    setup = Recorder{};
    setup.inner = Linear4;
    setup.stop_at_step = 1;
    const Solve t = RunRecorded(setup, start);
    EXPECT_EQ(t.info, -2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.x[i], start[i]) << "component " << i;
    EXPECT_NEAR(t.fvec[0], 0.01 * (4 + 1 + 0 + 2), 1e-12);  // A * (0.01, ...) row 1
}

TEST(PowellHybrid, IterationLimitCountsIterationsNotCalls) {
    Recorder setup;
    setup.inner = Rosenbrock;
    const Solve one = RunRecorded(setup, {-1.2, 1.0}, 1);
    EXPECT_EQ(one.info, 2);
    EXPECT_EQ(rec.residual_calls, 2);  // the start point and one trial

    // With a limit of 3 the solve ends when the third iteration is reached, however many
    // trials were rejected on the way.
    const Solve three = RunRecorded(setup, {-1.2, 1.0}, 3);
    EXPECT_EQ(three.info, 2);
    EXPECT_EQ(three.iterations, 3);
}
