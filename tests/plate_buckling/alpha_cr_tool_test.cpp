// alpha_cr of web panels by the eigenvalue tool: unstiffened panels against their buckling
// coefficients, the stiffener lines of open and closed stiffeners worked out by hand, the series
// sizes, the cache, the wait animation and the protocol messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/base.h"
#include "alpha_cr_fixture.h"
#include "eigen_fixture.h"
#include "plate_buckling/eigen/alpha_cr_model.h"
#include "plate_buckling/plate_buckling.h"
#include "printlist/print_list_capture.h"
#include "toolkit/toolkit.h"

namespace {

// The plate-strip widths the second-moment formula was asked for.
std::vector<double> StripWidths;

// Stands in for the formula library: a flat bar h x t_w on a plate strip b x t, second moment
// about the common centroid (parallel axes), the strip widths recorded.
void Flat_Bar_On_Strip(int, const ProfileRecord* p, double* I, double b, double t, int = 1) {
    StripWidths.push_back(b);
    *I = Flat_Bar_On_Strip_Inertia(p, b, t);
}

class AlphaCr : public AlphaCrPanel {
protected:
    AlphaCr() : AlphaCrPanel(Flat_Bar_On_Strip) {}
    void SetUp() override {
        AlphaCrPanel::SetUp();
        StripWidths.clear();
    }
    double Alpha(double sigma_1, double sigma_2, double tau, const BucklingStiffenerGroup* g = nullptr,
                 FILE* stream = nullptr, double F = 0.0, int load_kind = 0) {
        return Calc_Alpha_Cr_With_Eigenvalue_Tool(&plate, sigma_1, sigma_2, tau, F, load_kind, 100.0, 0.0, g, 0, stream);
    }
    // The model of the panel under uniform compression.
    void Build(PlateModel* model, LoadCaseArray* cases, EigenOptions* options) {
        std::memset(model, 0, sizeof *model);
        std::memset(cases, 0, sizeof *cases);
        PanelLoad load = {100.0, 100.0, 0.0, 0.0, 0, 0.0, 0.0, 0};
        ASSERT_EQ(Build_Alpha_Cr_Model(&plate, &group, &load, model, cases, options), 1);
    }
};

// sigma_E = pi^2 E t^2 / (12 (1 - nu^2) b^2) = 18.9800 N/mm2 for t = 10, b = 1000 mm; alpha_cr =
// k sigma_E / stress.
TEST_F(AlphaCr, UnstiffenedPanelsGiveTheirBucklingCoefficients) {
    const double sigma_E = Euler_Stress(1.0, 100.0);
    struct Row {
        double length, sigma_1, sigma_2, tau, k, tolerance;
        const char* source;
    } rows[] = {
        {1000.0, 100.0, 100.0, 0.0, 4.0, 1e-6, "uniform compression, k = 4"},
        {1000.0, 50.0, 50.0, 0.0, 4.0, 1e-6, "the same at half the stress"},
        {3000.0, 80.0, 80.0, 0.0, 4.0, 1e-6, "a = 3 b: three half-waves, k = 4"},
        {667.0, 100.0, -100.0, 0.0, 23.9, 0.1, "pure bending at alpha = 2/3: k = 23.9"},
        {1000.0, 0.0, 0.0, 50.0, 9.34, 0.03, "shear, alpha = 1: k_tau = 9.34"},
    };
    for (const Row& r : rows) {
        Reset_Eigenvalue_Cache();
        plate.length = r.length;
        double stress = r.tau != 0.0 ? r.tau : r.sigma_1;
        EXPECT_NEAR(Alpha(r.sigma_1, r.sigma_2, r.tau) * stress / sigma_E, r.k, r.tolerance) << r.source;
    }
}

TEST_F(AlphaCr, NoLoadGivesZeroAndAResultIsKeptForTheRun) {
    Set_Batch_Refresh_Flag(0);
    int starts = Get_Wait_Animation_Starts();
    EXPECT_EQ(Alpha(0.0, -20.0, 0.0005), 0.0);  // tension and a shear below 0.001
    EXPECT_EQ(Get_Wait_Animation_Starts(), starts);
    // The first solution runs under the wait animation, which is stopped again.
    double first = Alpha(100.0, 100.0, 0.0);
    EXPECT_EQ(Get_Wait_Animation_Starts(), starts + 1);
    EXPECT_EQ(Is_Wait_Animation_Running(), 0);
    // The same panel again, and with another load kind while F = 0: from the cache, no solution.
    EXPECT_EQ(Alpha(100.0, 100.0, 0.0), first);
    EXPECT_EQ(Alpha(100.0, 100.0, 0.0, nullptr, nullptr, 0.0, 1), first);
    EXPECT_EQ(Get_Wait_Animation_Starts(), starts + 1);
    EXPECT_EQ(Lookup_Eigenvalue_Cache(&plate, 0, nullptr, 100.0, 100.0, 0.0, 0.0, 0.0, 0.0, -1.0, 0), first);
    // In the batch run the animation is neither started nor stopped.
    Set_Batch_Refresh_Flag(1);
    Alpha(90.0, 90.0, 0.0);
    EXPECT_EQ(Get_Wait_Animation_Starts(), starts + 1);
}

// A panel without stiffeners must not be answered with the alpha_cr of the same plate with
// stiffeners, which is higher.
TEST_F(AlphaCr, CacheKeepsStiffenedAndUnstiffenedPanelsApart) {
    Flat_Bars(100.0, 10.0, {500.0});
    EXPECT_EQ(Lookup_Eigenvalue_Cache(&plate, 0, &group, 100, 100, 0, 0, 0, 0, 2.5, 0), -1.0);
    EXPECT_EQ(Lookup_Eigenvalue_Cache(&plate, 0, &group, 100, 100, 0, 0, 0, 0, -1.0, 0), 2.5);
    EXPECT_EQ(Lookup_Eigenvalue_Cache(&plate, 0, nullptr, 100, 100, 0, 0, 0, 0, -1.0, 0), -1.0);
    EXPECT_EQ(Lookup_Eigenvalue_Cache(&plate, 0, &group, 100, 100, 0, 0, 0, 0, -1.0, 1), -1.0);  // other strips
    BucklingStiffenerGroup moved = group;
    moved.distance[0] = 400.0;
    EXPECT_EQ(Lookup_Eigenvalue_Cache(&plate, 0, &moved, 100, 100, 0, 0, 0, 0, -1.0, 0), -1.0);
    EXPECT_EQ(Lookup_Eigenvalue_Cache(&plate, 0, nullptr, 100, 100, 0, 0, 0, 0, 0.75, 0), -1.0);
    EXPECT_EQ(Lookup_Eigenvalue_Cache(&plate, 0, nullptr, 100, 100, 0, 0, 0, 0, -1.0, 0), 0.75);
    // With a patch load the load data belong to the key.
    EXPECT_EQ(Lookup_Eigenvalue_Cache(&plate, 0, nullptr, 0, 0, 0, 30, 100, 0, 4.0, 0), -1.0);
    EXPECT_EQ(Lookup_Eigenvalue_Cache(&plate, 1, nullptr, 0, 0, 0, 30, 100, 0, -1.0, 0), -1.0);
    EXPECT_EQ(Lookup_Eigenvalue_Cache(&plate, 0, nullptr, 0, 0, 0, 30, 100.0005, 0, -1.0, 0), 4.0);
}

TEST_F(AlphaCr, CacheHoldsNinetyNineResults) {
    for (int i = 1; i <= 100; ++i) Lookup_Eigenvalue_Cache(&plate, 0, nullptr, i, i, 0, 0, 0, 0, i, 0);
    EXPECT_EQ(Lookup_Eigenvalue_Cache(&plate, 0, nullptr, 99, 99, 0, 0, 0, 0, -1.0, 0), 99.0);
    EXPECT_EQ(Lookup_Eigenvalue_Cache(&plate, 0, nullptr, 100, 100, 0, 0, 0, 0, -1.0, 0), -1.0);
}

// (a, b, spacings) -> k, m, n of the first solution.
TEST_F(AlphaCr, SeriesSizesFollowTheNarrowestSubPanel) {
    struct Row {
        double length;
        std::vector<double> spacings;
        int k, m, n;
        const char* why;
    } rows[] = {
        {25000.0, {}, 10, 50, 5, "a = 25 b: k clamped to 10, n = 5, m = 5 k"},
        {1000.0, {500.0}, 1, 5, 5, "r_min = 0.5: n = 4, m = 4 < 5 gives m = 5, n = 5/1"},
        {3000.0, {250.0, 250.0, 250.0}, 3, 24, 8, "r_min = 0.25: n = trunc(8.1), m = 3 n"},
        {2000.0, {100.0}, 2, 40, 20, "r_min = 0.1: n = 20, m = 40"},
        {2000.0, {1.0}, 2, 10, 5, "r_min = 0.001 is no sub-panel: n = 5, m = 5 k"},
        {3000.0, {30.0}, 3, 50, 16, "n = 66, m = 198 > 100: m = 50, n = 50/3"},
    };
    for (const Row& r : rows) {
        plate.length = r.length;
        Flat_Bars(100.0, 10.0, r.spacings);
        int k = 0, m = 0, n = 0;
        Calc_Alpha_Cr_Series_Sizes(&plate, r.spacings.empty() ? nullptr : &group, &k, &m, &n);
        EXPECT_EQ(k, r.k) << r.why;
        EXPECT_EQ(m, r.m) << r.why;
        EXPECT_EQ(n, r.n) << r.why;
    }
}

// Flat bars 100 x 10 of S235 on a 10 mm plate: eps = 1, 15 eps t = 150 mm, the bar covers
// w = t_w = 10 mm and stands on legs t_l = 10 mm.  A plate portion p = min(150, side - 5); the
// strip is p_before + p_after + 10.  Spacings 250, 200, 200 (b = 1000): the first bar has 250
// before it and half of 200 after it (255); the middle one half of 200 on each side (95 + 95 +
// 10 = 200, each bar taking its half of the spacing it shares); the last one half of 200 and
// the 350 to the edge (255).
TEST_F(AlphaCr, FlatBarLinesTakeTheirShareOfThePlate) {
    Flat_Bars(100.0, 10.0, {250.0, 200.0, 200.0});
    PlateModel model;
    LoadCaseArray cases;
    EigenOptions options;
    Build(&model, &cases, &options);
    ASSERT_EQ(StripWidths.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(StripWidths[i], (i == 1 ? 200.0 : 255.0), 1e-9) << i;
    ASSERT_EQ(model.longitudinal_count, 9);  // three slots per stiffener, the rest inert
    const double positions[3] = {25.0, 45.0, 65.0};
    for (int i = 0; i < 3; ++i) {
        const StiffenerLine* line = Get_Longitudinal_Line(&model, i);
        EXPECT_NEAR(line->position, positions[i], 1e-12);
        EXPECT_NEAR(line->A, 10.0, 1e-12);            // 1000 mm2
        EXPECT_NEAR(line->I_T, 3.333333333, 1e-8);   // 100 10^3 / 3 mm4
        EXPECT_EQ(line->E, 2.1e8);
        ProfileRecord bar = group.stiffener;
        double I = 0;
        Flat_Bar_On_Strip(1, &bar, &I, StripWidths[i], 10.0);
        EXPECT_NEAR(line->I, I * 1e-4, 1e-9);
    }
    for (int i = 3; i < 9; ++i) EXPECT_EQ(Get_Longitudinal_Line(&model, i)->A, 0.0);
    // Load case: sigma_2 at y = 0, sigma_1 at y = b; the tool's options.
    EXPECT_EQ(Get_Load_Case(&cases, 0)->sigma_x[0], 100.0);
    EXPECT_EQ(options.kinds, EIGEN_KIND_ALL);
    EXPECT_EQ(options.eigenvalues, 1);
    Free_Plate_Model_Lines(&model);
    Free_Load_Cases(&cases);
}

// A U stiffener standing on its flanges: h = 200, t_w = 6, b_f = 100, t_f = 8, plate t = 10.
// Cell: width w_c = 200 - 8 = 192 between the flanges' centre lines, height c = 5 + 100 - 3 = 102.
// Bredt: I_T = 4 (c w_c)^2 / (w_c/t_w + w_c/t + 2 c/t_f) = 4 19584^2 / (32 + 19.2 + 25.5)
// = 2.000172e7 mm4.  The legs stand w_c apart: lines at y -+ 96 mm, each with half of A and I
// plus k c t_w^3 / 45000 (r = 0.00125 c/t_w = 0.02125: k = 1) and the spring
// 0.125 E t_w^3 / c 0.001 = 55.588.
TEST_F(AlphaCr, ClosedStiffenerIsATorsionLineBetweenTwoLegs) {
    Flat_Bars(100.0, 10.0, {500.0});
    ProfileRecord& u = group.stiffener;
    u.type = PROFILE_U;
    u.h = 200, u.t_w = 6, u.b_fo = u.b_fu = 100, u.t_fo = u.t_fu = 8;
    u.A = 2800.0;
    PlateModel model;
    LoadCaseArray cases;
    EigenOptions options;
    Build(&model, &cases, &options);
    ASSERT_EQ(model.longitudinal_count, 3);
    const StiffenerLine* centre = Get_Longitudinal_Line(&model, 0);
    double I_T = 4.0 * std::pow(102.0 * 192.0, 2) / (192.0 / 6.0 + 192.0 / 10.0 + 2.0 * 102.0 / 8.0);
    EXPECT_NEAR(centre->I_T, I_T * 1e-4, 1e-6);
    EXPECT_EQ(centre->A, 0.0);
    EXPECT_EQ(centre->I, 0.0);
    ASSERT_EQ(StripWidths.size(), 1u);
    double I = 0;
    Flat_Bar_On_Strip(1, &u, &I, StripWidths[0], 10.0);
    for (int leg = 1; leg <= 2; ++leg) {
        const StiffenerLine* line = Get_Longitudinal_Line(&model, leg);
        EXPECT_NEAR(line->position, 50.0 + (leg == 1 ? -9.6 : 9.6), 1e-12);
        EXPECT_NEAR(line->A, 14.0, 1e-12);
        EXPECT_NEAR(line->I, I * 1e-4 / 2.0 + 102.0 * 216.0 / 45000.0, 1e-9);
        EXPECT_NEAR(line->rotational_spring, 0.125 * 210000.0 * 216.0 / 102.0 * 0.001, 1e-9);
        EXPECT_EQ(line->I_T, 0.0);
    }
    Free_Plate_Model_Lines(&model);
    Free_Load_Cases(&cases);
}

// A stiffener at mid-depth raises alpha_cr above the unstiffened 4 sigma_E / sigma; without the
// second-moment formula the stiffened panel is not determinable and says so.
TEST_F(AlphaCr, StiffenedPanelNeedsTheSecondMomentFormula) {
    Flat_Bars(100.0, 10.0, {500.0});
    double stiffened = Alpha(100.0, 100.0, 0.0, &group);
    EXPECT_GT(stiffened, 1.5 * 4.0 * Euler_Stress(1.0, 100.0) / 100.0);
    Reset_Eigenvalue_Cache();
    Set_Eigen_Tool_Stiffener_Formulas(nullptr, nullptr);
    PrintListCapture print;
    EXPECT_EQ(Alpha(100.0, 100.0, 0.0, &group, print.stream()), 0.0);
    EXPECT_NE(print.Text().find("Fehler bei der Berechnung"), std::string::npos);
}

// A tiny shear stress makes alpha_cr some 10^4; the tolerance is relative to alpha_cr, so the
// series converges as it does at any other load level: alpha_cr tau is the same as under
// tau = 50 N/mm2, without the tolerance message.
TEST_F(AlphaCr, ToleranceIsRelativeToTheLoadLevel) {
    Flat_Bars(100.0, 10.0, {500.0});
    PrintListCapture print;
    double tiny = Alpha(0.0, 0.0, 0.01, &group, print.stream());
    double usual = Alpha(0.0, 0.0, 50.0, &group, print.stream());
    EXPECT_GT(tiny, 9.0 * Euler_Stress(1.0, 100.0) / 0.01);
    EXPECT_NEAR(tiny * 0.01, usual * 50.0, 0.003 * usual * 50.0);
    EXPECT_EQ(print.Text().find("Fehlertoleranz nicht eingehalten"), std::string::npos);
}

}  // namespace
