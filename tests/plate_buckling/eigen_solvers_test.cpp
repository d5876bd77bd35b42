// The generalized eigenvalue solvers on small matrices whose eigenvalues are known by hand: the
// single unknown, every return code of the Jacobi method and of the Cholesky factor, the order
// of the values taken (negative problems, vanishing mu), the memory refusal of both drivers and
// the records the results live in.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "eigen_fixture.h"

namespace {

// Full N x N from row-major rows (the matrices are symmetric, so the order does not matter).
std::vector<double> Full(std::initializer_list<double> values) { return std::vector<double>(values); }

// Packed upper triangle by columns of a full symmetric N x N matrix.
std::vector<double> Packed(const std::vector<double>& full, int N) {
    std::vector<double> packed;
    for (int j = 0; j < N; ++j)
        for (int i = 0; i <= j; ++i) packed.push_back(full[i + j * N]);
    return packed;
}

int Jacobi(std::vector<double> A, std::vector<double> B, int N, int b_mode, int max_sweeps, double tolerance,
           std::vector<double>* values = nullptr, std::vector<double>* vectors = nullptr, int vector_mode = 0,
           int sort_order = 0) {
    std::vector<double> e(N), X(static_cast<std::size_t>(N) * N);
    double accuracy = -1;
    int code = Solve_Generalized_Jacobi_Values(A.data(), B.data(), e.data(), X.data(), N, b_mode, vector_mode,
                                               sort_order, max_sweeps, tolerance, &accuracy);
    if (values != nullptr) *values = e;
    if (vectors != nullptr) *vectors = X;
    return code;
}

TEST(GeneralizedJacobi, SingleUnknownIsTheQuotient) {
    std::vector<double> e;
    EXPECT_EQ(Jacobi({6.0}, {3.0}, 1, 0, 10, 1e-9, &e), JACOBI_CONVERGED);
    EXPECT_EQ(e[0], 2.0);
}

// A = [[2, 1], [1, 2]], B = I: eigenvalues 3 and 1, vectors (1, 1)/sqrt2 and (1, -1)/sqrt2.
TEST(GeneralizedJacobi, SortsValuesAndScalesVectorsByMode) {
    std::vector<double> e, X;
    ASSERT_EQ(Jacobi(Full({2, 1, 1, 2}), Full({1, 0, 0, 1}), 2, 0, 20, 1e-12, &e, &X, 3), JACOBI_CONVERGED);
    EXPECT_NEAR(e[0], 3.0, 1e-12);
    EXPECT_NEAR(e[1], 1.0, 1e-12);
    EXPECT_NEAR(std::fabs(X[0]), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(X[0], X[1], 1e-12);
    ASSERT_EQ(Jacobi(Full({2, 1, 1, 2}), {}, 2, 1, 20, 1e-12, &e, &X, 2, 1), JACOBI_CONVERGED);
    EXPECT_NEAR(e[0], 1.0, 1e-12);  // ascending
    EXPECT_NEAR(std::hypot(X[2], X[3]), 3.0, 1e-12);  // length |e| in mode 2
    // B diagonal (given as values) [4, 1]: A x = e B x with A = diag(8, 3): 2 and 3.
    ASSERT_EQ(Jacobi(Full({8, 0, 0, 3}), {4.0, 1.0}, 2, 2, 20, 1e-12, &e), JACOBI_CONVERGED);
    EXPECT_NEAR(e[0], 3.0, 1e-12);
    EXPECT_NEAR(e[1], 2.0, 1e-12);
}

TEST(GeneralizedJacobi, ReturnCodes) {
    // 3: a zero on the diagonal of B, before any rotation.
    EXPECT_EQ(Jacobi(Full({1, 0, 0, 1}), Full({0, 0, 0, 1}), 2, 0, 10, 1e-9), JACOBI_B_NOT_DEFINITE);
    // 3: B indefinite gives a negative discriminant, A = diag(1, -1), B = [[1, 2], [2, 1]]:
    // J = 2, L = -2, h = 1, d = h^2 + L J = -3.
    EXPECT_EQ(Jacobi(Full({1, 0, 0, -1}), Full({1, 2, 2, 1}), 2, 0, 10, 1e-9), JACOBI_B_NOT_DEFINITE);
    // 2: the threshold 10 / (N - 1) skips every rotation, B's row is never dominant (1 <= 2)
    // and the one sweep allowed is used up.
    EXPECT_EQ(Jacobi(Full({1, 0.1, 0.1, 1}), Full({1, 2, 2, 1}), 2, 0, 1, 10.0), JACOBI_NO_BOUND);
    // 1: one sweep of three unknowns leaves coupling far above 1e-12: values delivered, bound
    // above the tolerance.
    std::vector<double> e;
    EXPECT_EQ(Jacobi(Full({4, 1, 1, 1, 3, 1, 1, 1, 2}), {}, 3, 1, 1, 1e-12, &e), JACOBI_NOT_ACCURATE);
    EXPECT_NEAR(e[0] + e[1] + e[2], 9.0, 1e-9);  // the trace is kept by every rotation
    EXPECT_EQ(Jacobi(Full({4, 1, 1, 1, 3, 1, 1, 1, 2}), {}, 3, 1, 50, 1e-12, &e), JACOBI_CONVERGED);
}

TEST(PackedCholesky, FactorsAndReportsItsStatus) {
    // K = [[4, 2], [2, 5]] = U^T U with U = [[2, 1], [0, 2]].
    std::vector<double> K = {4, 2, 5};
    int zero = -1;
    ASSERT_EQ(Factor_Packed_Cholesky(K.data(), 3, 2, &zero), CHOLESKY_FACTORED);
    EXPECT_EQ(K, (std::vector<double>{2, 1, 2}));
    EXPECT_EQ(zero, 0);
    std::vector<double> y(2), x(2);
    Solve_Packed_Forward(K.data(), 2, std::vector<double>{2, 5}.data(), y.data());  // U^T y = (2, 5)
    EXPECT_EQ(y, (std::vector<double>{1, 2}));
    Solve_Packed_Backward(K.data(), 2, y.data(), x.data());  // U x = (1, 2)
    EXPECT_EQ(x, (std::vector<double>{0, 1}));

    std::vector<double> indefinite = {1, 2, 1};
    EXPECT_EQ(Factor_Packed_Cholesky(indefinite.data(), 3, 2, nullptr), CHOLESKY_NOT_DEFINITE);
    EXPECT_EQ(Factor_Packed_Cholesky(K.data(), 3, 0, nullptr), CHOLESKY_NO_ORDER);
    EXPECT_EQ(Factor_Packed_Cholesky(K.data(), 2, 2, nullptr), CHOLESKY_SHORT_ARRAY);
    // A singular but semi-definite K: the second pivot vanishes and is counted.
    std::vector<double> singular = {1, 1, 1};
    EXPECT_EQ(Factor_Packed_Cholesky(singular.data(), 3, 2, &zero), CHOLESKY_FACTORED);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(singular[2], 0.0);
}

// A larger factor against its product: the grouped columns (four at a time) and the rest.
TEST(PackedCholesky, FactorOfAGroupedOrderReproducesTheMatrix) {
    const int N = 11;
    std::vector<double> full(N * N);
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) full[i + j * N] = (i == j ? 20.0 + i : 1.0 / (1.0 + i + j));
    std::vector<double> U = Packed(full, N);
    ASSERT_EQ(Factor_Packed_Cholesky(U.data(), static_cast<std::int64_t>(U.size()), N, nullptr), CHOLESKY_FACTORED);
    for (int j = 0; j < N; ++j)
        for (int i = 0; i <= j; ++i) {
            double s = 0;
            for (int r = 0; r <= i; ++r) s += U[i * (i + 1) / 2 + r] * U[j * (j + 1) / 2 + r];
            EXPECT_NEAR(s, full[i + j * N], 1e-12) << i << "," << j;
        }
}

class LoadCaseDrivers : public ::testing::Test {
protected:
    EigenResult result;
    EigenOptions options{EIGEN_KIND_ALL, 1, 1, 1, 20, 200, 1e-9, 3, 0};
    void SetUp() override {
        result = EigenResult{};
        Clear_Eigen_Result(&result);
        ASSERT_EQ(Reset_Eigen_Result(&result, EIGEN_KIND_ALL, 1, 3), 1);
    }
    void TearDown() override { Release_Eigen_Result_Values(&result); }
    double Value(int v) { return Get_Eigen_Result_Value(&result, 0, v, 4); }
};

// G = diag(-1, -2, -4), K = I: every mu is negative; the load factors of smallest magnitude come
// first: -1/4, -1/2, -1.  G = diag(1e-16, 1, 0.5) (Jacobi, exact on a diagonal): mu = 1e-16
// gives lambda = 0.
TEST_F(LoadCaseDrivers, TakeValuesFromTheRightEnd) {
    std::vector<double> K = Packed(Full({1, 0, 0, 0, 1, 0, 0, 0, 1}), 3);
    std::vector<double> negative = Packed(Full({-1, 0, 0, 0, -2, 0, 0, 0, -4}), 3);
    std::vector<double> tiny = Packed(Full({1e-16, 0, 0, 0, 1, 0, 0, 0, 0.5}), 3);
    for (int jacobi : {1, 0}) {
        auto solve = jacobi ? Solve_Load_Case_By_Jacobi : Solve_Load_Case_By_Reduction;
        ASSERT_EQ(solve(K.data(), negative.data(), 3, &options, &result, 0, 4), 1);
        EXPECT_NEAR(Value(0), -0.25, 1e-9) << jacobi;
        EXPECT_NEAR(Value(1), -0.5, 1e-9) << jacobi;
        EXPECT_NEAR(Value(2), -1.0, 1e-9) << jacobi;
        EXPECT_EQ(result.status, 0);
    }
    ASSERT_EQ(Solve_Load_Case_By_Jacobi(K.data(), tiny.data(), 3, &options, &result, 0, 4), 1);
    EXPECT_NEAR(Value(0), 1.0, 1e-9);
    EXPECT_NEAR(Value(1), 2.0, 1e-9);
    EXPECT_EQ(Value(2), 0.0);
}

// Failures leave a status and the values as they were.
TEST_F(LoadCaseDrivers, FailuresSetTheStatus) {
    std::vector<double> G = {1, 0, 1};
    std::vector<double> indefinite = {1, 2, 1};
    EXPECT_EQ(Solve_Load_Case_By_Reduction(indefinite.data(), G.data(), 2, &options, &result, 0, 4), 0);
    EXPECT_EQ(result.status, CHOLESKY_NOT_DEFINITE);
    result.status = 0;
    EXPECT_EQ(Solve_Load_Case_By_Jacobi(indefinite.data(), G.data(), 2, &options, &result, 0, 4), 0);
    EXPECT_EQ(result.status, JACOBI_B_NOT_DEFINITE);
    EXPECT_EQ(result.done_flags, 0);
    // Order 20000: the Jacobi block would need 6.4 GB, the reduction's 8 GB; both are refused
    // before K or G are read (the small arrays stand in for them).
    for (int jacobi : {1, 0}) {
        result.status = 0;
        auto solve = jacobi ? Solve_Load_Case_By_Jacobi : Solve_Load_Case_By_Reduction;
        EXPECT_EQ(solve(G.data(), G.data(), 20000, &options, &result, 0, 4), 0);
        EXPECT_EQ(result.status, EIGEN_STATUS_MEMORY);
    }
    EXPECT_EQ(Value(0), 0.0);
}

TEST(EigenRecords, ResultSlotsFollowTheKinds) {
    EigenResult result{};
    Clear_Eigen_Result(&result);
    ASSERT_EQ(Reset_Eigen_Result(&result, EIGEN_KIND_ALL, 2, 1), 1);
    EXPECT_EQ(result.slot[4], 0);
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(result.slot[kind], -1);
    result.values[1] = 7.0;  // load case 1
    result.done_flags = EIGEN_KIND_ALL;
    EXPECT_EQ(Get_Eigen_Result_Value(&result, 1, 0, 4), 7.0);
    EXPECT_EQ(Get_Eigen_Result_Value(&result, 1, 0, 0), 0.0);
    EXPECT_EQ(Get_Eigen_Result_Value(&result, 2, 0, 4), 0.0);
    EXPECT_EQ(Get_Eigen_Result_Value(&result, 1, 1, 4), 0.0);
    EXPECT_EQ(Get_Eigen_Result_Value(&result, 1, 0, 5), 0.0);
    ASSERT_EQ(Reset_Eigen_Result(&result, 0x15, 1, 2), 1);
    EXPECT_EQ(result.slot[0], 0);
    EXPECT_EQ(result.slot[2], 1);
    EXPECT_EQ(result.slot[4], 2);
    // A zero count gives no slot at all.
    ASSERT_EQ(Reset_Eigen_Result(&result, 0x1F, 0, 2), 1);
    for (int kind = 0; kind < 5; ++kind) EXPECT_EQ(result.slot[kind], -1);
    EXPECT_EQ(Release_Eigen_Result_Values_Record(&result), &result);
    EXPECT_EQ(result.values, nullptr);
    EXPECT_EQ(Reset_Eigen_Result(nullptr, 1, 1, 1), 0);
}

TEST(EigenRecords, ArraysGrowResetAndKeepStorageWhenShrunk) {
    LoadCaseArray* cases = New_Load_Case_Array();
    ASSERT_NE(cases, nullptr);
    ASSERT_EQ(Resize_Load_Cases(cases, 3), 1);
    PlateLoadCase* third = Get_Load_Case(cases, 2);
    ASSERT_EQ(Resize_Transverse_Loads(third, 2), 1);
    Get_Transverse_Load(third, 1)->sigma_z = 5.0;
    TransverseLoad* storage = third->loads;
    ASSERT_EQ(Resize_Load_Cases(cases, 1), 1);
    EXPECT_EQ(Get_Load_Case(cases, 2), nullptr);
    EXPECT_EQ(cases->cases[2].loads, storage);  // storage kept, the case reset
    EXPECT_EQ(cases->cases[2].load_count, 0);
    ASSERT_EQ(Resize_Load_Cases(cases, 3), 1);
    EXPECT_EQ(Get_Transverse_Load(Get_Load_Case(cases, 2), 0), nullptr);
    EXPECT_EQ(Delete_Load_Case_Array(cases), 1);

    PlateModel* model = New_Plate_Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->E_x_factor, 1.0);
    EXPECT_EQ(model->tau_factor, 1.0);
    ASSERT_EQ(Set_Plate_Model_Line_Counts(model, 1, -4), 1);
    EXPECT_EQ(model->longitudinal_count, 0);
    EXPECT_EQ(Get_Transverse_Line(model, 0)->load_factor, 1.0);
    EXPECT_EQ(Get_Transverse_Line(model, 1), nullptr);
    EXPECT_EQ(Get_Longitudinal_Line(static_cast<const PlateModel*>(model), 0), nullptr);
    model->a = 5.0;
    Reset_Plate_Model(model);
    EXPECT_EQ(model->a, 0.0);
    EXPECT_EQ(model->transverse_capacity, 1);  // storage kept
    EXPECT_EQ(Delete_Plate_Model(model), 1);
    EXPECT_EQ(Get_Transverse_Line(static_cast<PlateModel*>(nullptr), 0), nullptr);
    EXPECT_EQ(Is_Near_Zero(9e-7), 1);
    EXPECT_EQ(Is_Near_Zero(-1e-6), 0);
}

}  // namespace
