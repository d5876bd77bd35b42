// The eigenvalue tool against closed forms and classical values of simply supported plates: the
// buckling coefficients under compression, bending and shear, the one-term value of a plate with
// a central stiffener, the natural frequency, the agreement of the two solvers on a stiffened
// panel, the reuse between kinds and the refusal of a series too large for memory.
#include "eigen_fixture.h"

#include "plate_buckling/eigen/ritz_assembly.h"

namespace {

using EigenTool = EigenPlate;

// Buckling coefficient k = sigma_cr / sigma_E of an unstiffened simply supported plate, b = 100 cm,
// t = 1 cm, through both solvers.
struct CoefficientCase {
    const char* load;
    double alpha;  // a / b
    int m, n;
    double k, tolerance;
    const char* source;
};

const CoefficientCase kCoefficients[] = {
    {"compression", 1.0, 3, 3, 4.0, 1e-7, "k = (1/alpha + alpha)^2 = 4, one term exact"},
    {"compression", 1.5, 3, 3, 4.340278, 1e-6, "(m/alpha + alpha/m)^2 at m = 2: (4/3 + 3/4)^2"},
    {"bending", 2.0 / 3.0, 3, 8, 23.9, 0.05, "Timoshenko & Gere: k_min = 23.9 at alpha = 2/3"},
    {"shear", 1.0, 8, 8, 9.34, 0.02, "Stein & Neff: k_tau = 9.34 for the square plate"},
    {"shear", 2.0, 16, 8, 6.55, 0.02, "k_tau = 6.55 for alpha = 2 (exact solution)"},
};

TEST_F(EigenTool, BucklingCoefficientsOfSimplySupportedPlates) {
    for (const CoefficientCase& c : kCoefficients) {
        Set_Plate(100.0 * c.alpha, 100.0, 1.0);
        Reset_Load_Case(Case());
        if (std::strcmp(c.load, "compression") == 0) Set_Sigma_X(1.0, 1.0);
        if (std::strcmp(c.load, "bending") == 0) Set_Sigma_X(1.0, -1.0);
        if (std::strcmp(c.load, "shear") == 0) Case()->tau = 1.0;
        options.m = c.m, options.n = c.n;
        for (int solver : {EIGEN_SOLVER_JACOBI, EIGEN_SOLVER_REDUCTION}) {
            double k = Solve(solver) / Euler_Stress(1.0, 100.0);
            EXPECT_NEAR(k, c.k, c.tolerance) << c.load << " alpha " << c.alpha << " solver " << solver << ": " << c.source;
        }
    }
}

// One term, a stiffener at mid-width: sigma_cr = sigma_E ((1 + alpha^2)^2 + 2 gamma) /
// (alpha^2 (1 + 2 delta)) with gamma = E I / (b D) and delta = A / (b t) (the classical energy
// solution: the stiffener bends with the plate's half-wave, sin(pi/2) = 1).
TEST_F(EigenTool, CentralStiffenerWithOneTermGivesTheClassicalValue) {
    struct Row {
        double alpha, gamma, delta;
    } rows[] = {{1.0, 5.0, 0.1}, {1.5, 20.0, 0.05}, {0.8, 0.0, 0.2}};
    options.m = options.n = 1;
    for (const Row& r : rows) {
        Set_Plate(100.0 * r.alpha, 100.0, 1.0);
        Clear_Plate_Model_Lines(&model);
        double plate_D_over_E = 1.0 / (12.0 * (1.0 - kSteelNu * kSteelNu));  // t^3 / (12 (1 - nu^2)), cm3
        Add_Longitudinal_Line(50.0, r.delta * 100.0, r.gamma * 100.0 * plate_D_over_E, 0.0);
        Reset_Load_Case(Case());
        Set_Sigma_X(1.0, 1.0);
        double a2 = r.alpha * r.alpha;
        double k = ((1.0 + a2) * (1.0 + a2) + 2.0 * r.gamma) / (a2 * (1.0 + 2.0 * r.delta));
        for (int solver : {EIGEN_SOLVER_JACOBI, EIGEN_SOLVER_REDUCTION})
            EXPECT_NEAR(Solve(solver) / Euler_Stress(1.0, 100.0), k, 1e-9 * k)
                << "alpha " << r.alpha << " gamma " << r.gamma << " delta " << r.delta;
    }
}

// A panel 150 x 100 cm with two stiffeners under bending with compression, with shear (one
// coupled block) and without (the reduction splits it into one block per half-wave along the
// panel and takes the three values from all blocks together): the three lowest load factors of
// both solvers agree to 1e-6.
TEST_F(EigenTool, JacobiAndReductionAgreeOnAStiffenedPanel) {
    Set_Plate(150.0, 100.0, 1.0);
    Add_Longitudinal_Line(100.0 / 3.0, 12.0, 250.0, 3.0);
    Add_Longitudinal_Line(200.0 / 3.0, 12.0, 250.0, 3.0)->rotational_spring = 50.0;
    Set_Sigma_X(120.0, -40.0);
    options.m = options.n = 7;
    options.eigenvalues = 3;
    for (double tau : {60.0, 0.0}) {
        Case()->tau = tau;
        double jacobi[3], reduction[3];
        for (int solver : {EIGEN_SOLVER_JACOBI, EIGEN_SOLVER_REDUCTION}) {
            Solve(solver);
            for (int v = 0; v < 3; ++v)
                (solver == EIGEN_SOLVER_JACOBI ? jacobi : reduction)[v] = Get_Eigen_Result_Value(&result, 0, v, 4);
        }
        EXPECT_GT(jacobi[0], 0.1);
        for (int v = 0; v < 3; ++v) {
            EXPECT_NEAR(reduction[v], jacobi[v], 1e-6 * std::fabs(jacobi[v])) << "tau " << tau << " eigenvalue " << v;
            if (v > 0) {
                EXPECT_GE(std::fabs(jacobi[v]), std::fabs(jacobi[v - 1]) * (1 - 1e-9));
            }
        }
    }
}

// The automatic choice solves a coupled block of 256 unknowns by the Lanczos method: its lowest
// load factor must be the reduction's, also when only the reversed load state buckles (tension
// varying along the plate: every mu negative, the load factor of smallest magnitude is the
// negative one nearest zero).
TEST_F(EigenTool, LanczosGivesTheLoadFactorOfTheReduction) {
    Set_Plate(150.0, 100.0, 1.0);
    Add_Longitudinal_Line(100.0 / 3.0, 12.0, 250.0, 3.0);
    Add_Longitudinal_Line(200.0 / 3.0, 12.0, 250.0, 3.0)->rotational_spring = 50.0;
    options.m = options.n = 16;
    struct Row {
        double sigma_x0, sigma_xa, tau;
        const char* what;
    } rows[] = {
        {120.0, 120.0, 60.0, "compression with shear"},
        {0.0, 0.0, 80.0, "shear alone"},
        {-100.0, -50.0, 0.0, "tension varying along the plate: negative load factors"},
    };
    for (const Row& r : rows) {
        Reset_Load_Case(Case());
        double* s = Case()->sigma_x;
        s[0] = s[1] = r.sigma_x0;
        s[2] = s[3] = r.sigma_xa;
        Case()->tau = r.tau;
        const double reduction = Solve(EIGEN_SOLVER_REDUCTION);
        const double automatic = Solve(0);
        EXPECT_NE(reduction, 0.0) << r.what;
        // The reduction's bisection stops at 1e-8 of the spectrum (0.01 of the tolerance 1e-6).
        EXPECT_NEAR(automatic, reduction, 1e-7 * std::fabs(reduction)) << r.what;
    }
}

// Free vibration of the square steel plate: omega = pi^2 (1/a^2 + 1/b^2) sqrt(D / (rho t)),
// a = b = 1 m, t = 10 mm, rho = 7.85 t/m3: D = 2.1e8 * 1e-6 / 10.92 = 19.2308 kNm,
// omega = 2 pi^2 sqrt(19.2308 / 0.0785) = 308.95 /s, f = 49.17 Hz.
TEST_F(EigenTool, NaturalFrequencyOfTheSquarePlate) {
    model.mass = 7.85;
    options.m = options.n = 2;
    ASSERT_EQ(Solve_Plate_Natural_Frequencies(&model, &options, &result), 1);
    double D = 2.1e8 * 1e-6 / (12.0 * (1.0 - 0.09));
    double omega = 2.0 * kPi * kPi * std::sqrt(D / (7.85 * 0.01));
    EXPECT_NEAR(Get_Eigen_Frequency(&result, 0), omega / (2.0 * kPi), 1e-6 * omega);
}

TEST_F(EigenTool, LoadCaseWithoutStressGivesZerosWithoutSolving) {
    options.kinds = 0x1F;
    EXPECT_EQ(Solve_Plate_Eigenproblems(&model, &cases, &options, &result), 1);
    EXPECT_EQ(result.done_flags, 0);
    EXPECT_EQ(result.status, 0);
    for (int kind = 0; kind < 5; ++kind) EXPECT_EQ(Get_Eigen_Result_Value(&result, 0, 0, kind), 0.0);
}

TEST_F(EigenTool, WithoutLoadCasesTheStiffnessMatrixIsStillPrepared) {
    options.m = 3, options.n = 2;
    for (int wanted : {1, 0}) {
        Resize_Load_Cases(&cases, wanted);
        options.eigenvalues = 1 - wanted;  // no case, or no eigenvalue wanted
        EXPECT_EQ(Solve_Plate_Eigenproblems(&model, &cases, &options, &result), 1);
        int order = 0;
        const double* K = Get_Eigen_Stiffness_Matrix(&order);
        ASSERT_NE(K, nullptr);
        EXPECT_EQ(order, 6);
        // Unknown 0 is the term (1, 1): D pi^4 (1/a^2 + 1/b^2)^2 a b / 4 with a = b = 1 m.
        double D = 2.1e8 * 1e-6 / (12.0 * 0.91);
        EXPECT_NEAR(K[0], D * std::pow(kPi, 4) * 4.0 / 4.0, 1e-9 * K[0]);
        Release_Eigen_Tool_Workspace();
    }
}

// Kinds 0, 2 and 4 with sigma_x only: kind 4 takes kind 0's values over (no shear, no sigma_y).
TEST_F(EigenTool, CombinedKindReusesTheSolutionOfTheSameStresses) {
    options.kinds = 0x01 | 0x04 | 0x10;
    Set_Sigma_X(1.0, 1.0);
    double k4 = Solve(EIGEN_SOLVER_REDUCTION, 4);
    EXPECT_EQ(result.done_flags, 0x11);
    EXPECT_EQ(k4, Get_Eigen_Result_Value(&result, 0, 0, 0));
    EXPECT_NEAR(k4 / Euler_Stress(1.0, 100.0), 4.0, 1e-7);
}

// Kinds 2 and 4 wanted, kind 0 not, with sigma_x and tau: kind 4 must be solved with both
// stresses, not copied from the shear-only kind 2 (whose sigma_x was never looked at).
TEST_F(EigenTool, CombinedKindIsNotCopiedFromAKindThatLacksItsStresses) {
    Set_Sigma_X(50.0, 50.0);
    Case()->tau = 50.0;
    double combined_alone = Solve(EIGEN_SOLVER_REDUCTION, 4);
    options.kinds = 0x04 | 0x10;
    double combined = Solve(EIGEN_SOLVER_REDUCTION, 4);
    double shear = Get_Eigen_Result_Value(&result, 0, 0, 2);
    EXPECT_NEAR(combined, combined_alone, 1e-12 * combined_alone);
    EXPECT_LT(combined, 0.9 * shear);
}

// A line with zero area and zero stiffnesses changes neither matrix.
TEST_F(EigenTool, InertLineAddsNothing) {
    Set_Sigma_X(10.0, 3.0);
    options.m = 3, options.n = 3;
    options.kinds = EIGEN_KIND_SIGMA_X;
    Solve(EIGEN_SOLVER_REDUCTION, 0);
    int order = 0;
    std::vector<double> K(Get_Eigen_Stiffness_Matrix(&order), Get_Eigen_Stiffness_Matrix(nullptr) + 45);
    std::vector<double> G(Get_Eigen_Geometric_Matrix(nullptr), Get_Eigen_Geometric_Matrix(nullptr) + 45);
    Add_Longitudinal_Line(30.0, 0.0, 0.0, 0.0);
    Solve(EIGEN_SOLVER_REDUCTION, 0);
    for (int i = 0; i < 45; ++i) {
        EXPECT_EQ(Get_Eigen_Stiffness_Matrix(nullptr)[i], K[i]) << i;
        EXPECT_EQ(Get_Eigen_Geometric_Matrix(nullptr)[i], G[i]) << i;
    }
}

// Shear alone on the unstiffened plate couples only unknowns whose x harmonics and whose y
// harmonics both differ by an odd number (the integrals of sin cos over a half-wave pair).
TEST_F(EigenTool, ShearCouplesOnlyOddHarmonicDifferences) {
    Case()->tau = 10.0;
    options.m = 4, options.n = 3;
    options.kinds = EIGEN_KIND_TAU;
    Solve(EIGEN_SOLVER_REDUCTION, 2);
    int order = 0;
    const double* G = Get_Eigen_Geometric_Matrix(&order);
    ASSERT_EQ(order, 12);
    int nonzero = 0;
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r <= c; ++r) {
            int dx = c % 4 - r % 4, dy = c / 4 - r / 4;
            bool odd = (dx % 2 != 0) && (dy % 2 != 0);
            double g = G[c * (c + 1) / 2 + r];
            if (odd) {
                EXPECT_NE(g, 0.0) << r << "," << c;
                ++nonzero;
            } else {
                EXPECT_EQ(g, 0.0) << r << "," << c;
            }
        }
    EXPECT_GT(nonzero, 0);
}

TEST_F(EigenTool, IntegralTablesHoldTheirClosedForms) {
    ASSERT_EQ(Fill_Integral_Tables(4), 1);
    EXPECT_NEAR(Get_Integral_Table_Value(TABLE_XI_SIN_SIN, 0, 1), -8.0 / (9.0 * kPi * kPi), 1e-15);
    EXPECT_NEAR(Get_Integral_Table_Value(TABLE_XI_COS_COS, 0, 1), -10.0 / (9.0 * kPi * kPi), 1e-15);
    EXPECT_EQ(Get_Integral_Table_Value(TABLE_XI_SIN_SIN, 0, 2), 0.0);
    EXPECT_EQ(Get_Integral_Table_Value(TABLE_XI_SIN_SIN, 3, 3), 0.25);
    EXPECT_EQ(Get_Integral_Table_Value(TABLE_HALF_DELTA, 2, 2), 0.5);
    EXPECT_EQ(Get_Integral_Table_Value(TABLE_HALF_DELTA, 1, 2), 0.0);
    EXPECT_NEAR(Get_Integral_Table_Value(TABLE_MP2_PI4, 1, 2), 36.0 * std::pow(kPi, 4), 1e-9);
    // Symmetric and growing only: a smaller fill keeps the entries, a larger one adds columns.
    ASSERT_EQ(Fill_Integral_Tables(2), 1);
    EXPECT_NEAR(Get_Integral_Table_Value(TABLE_XI_COS_COS, 3, 0), Get_Integral_Table_Value(TABLE_XI_COS_COS, 0, 3), 0);
    EXPECT_EQ(Get_Integral_Table_Value(TABLE_ONES, 5, 5), 0.0);  // outside the size
}

// A series of m = n = 100 (10^4 unknowns) needs some 2.4 GB for the Jacobi method and 2.8 GB
// for the reduction: refused with status -1, nothing allocated, no crash.  A series whose packed
// matrix alone overflows the allocator's size is refused the same way.
TEST_F(EigenTool, SeriesTooLargeForMemoryIsRefusedWithStatus) {
    Set_Sigma_X(1.0, 1.0);
    for (int size : {100, 5000})
        for (int solver : {int(EIGEN_SOLVER_JACOBI), int(EIGEN_SOLVER_REDUCTION), 0}) {
            options.m = options.n = size;
            options.solver = solver;
            EXPECT_EQ(Solve_Plate_Eigenproblems(&model, &cases, &options, &result), 0);
            EXPECT_EQ(result.status, EIGEN_STATUS_MEMORY) << size << " " << solver;
            EXPECT_EQ(Get_Eigen_Result_Value(&result, 0, 0, 4), 0.0);
        }
    // Without anything to solve only the stiffness matrix is asked for, and refused alike.
    options.eigenvalues = 0;
    EXPECT_EQ(Solve_Plate_Eigenproblems(&model, &cases, &options, &result), 0);
    EXPECT_EQ(result.status, EIGEN_STATUS_MEMORY);
}

}  // namespace
