// TSV method: the split of the internal forces onto the plates of a welded I (flanges 200 x 20,
// web 460 x 10, S235) against the lever rule and the torsion constants, the plastic
// utilisations of the load-increase search against the plastic interaction worked by hand
// (EN 1993-1-1 6.2.1 with the von Mises reduction of the web for shear), the tube and the solid
// rectangle against their closed-form interactions, the idealisation of the section types and
// of a rolled IPE 300 fitted to its catalogue values, and the print lines.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "section_checks_fixture.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kFy = 23.5;  // kN/cm²

// The welded I in cm: flange centres at z = -+24 (a_f = 48), web 46 x 1 about the reference
// point at the centroid.  A_f = 40, A_w = 46; N_pl,f = 940 kN, N_pl,w = 1081 kN, N_pl = 2961 kN;
// M_pl = 2 * 940 * 24 + 1081 * 46 / 4 = 57551.5 kNcm.
TSVInput Welded_I() {
    TSVInput in{};
    in.kind = TSV_KIND_TWO_FLANGES_AND_WEB;
    in.y_o = 0, in.z_o = -24, in.b_o = 20, in.t_o = 2;
    in.y_u = 0, in.z_u = 24, in.b_u = 20, in.t_u = 2;
    in.y_w = 0, in.z_w = 0, in.h_w = 46, in.t_w = 1;
    return in;
}

// A built-up section whose bottom flange lies inside the web: top flange 20 x 2 at z = -21, web
// 40 x 1 about z = 0, bottom flange 10 x 1 at z = +10.  N_pl: 940, 940 and 235 kN; the plates'
// centroid lies at dz = (40 * -21 + 10 * 10) / 90 = -8.2222.
TSVInput Built_Up() {
    TSVInput in{};
    in.kind = TSV_KIND_TWO_FLANGES_AND_WEB;
    in.y_o = 0, in.z_o = -21, in.b_o = 20, in.t_o = 2;
    in.y_u = 0, in.z_u = 10, in.b_u = 10, in.t_u = 1;
    in.y_w = 0, in.z_w = 0, in.h_w = 40, in.t_w = 1;
    return in;
}

TSVInput Tube(double D, double t) {
    TSVInput in{};
    in.kind = TSV_KIND_TUBE;
    in.h_w = D, in.t_w = t;
    return in;
}

TSVInput Bar(double D) {
    TSVInput in = Tube(D, D / 2);
    in.kind = TSV_KIND_CIRCULAR_BAR;
    return in;
}

TSVInput Rectangle(double h, double b) {
    TSVInput in{};
    in.kind = TSV_KIND_RECTANGLE;
    in.h_w = h, in.t_w = b;
    return in;
}

const SectionStrengths kS235{kFy, kFy};

TSVResult Load_Factor(const TSVInput& in, const SectionInternalForces& f) {
    TSVResult r;
    EXPECT_EQ(Calc_TSV_Load_Factor(&f, &kS235, &in, &r), 1);
    return r;
}

// Root of a monotonic function on [lo, hi] by bisection (the hand interaction equations).
template <typename F>
double Bisect(F f, double lo, double hi) {
    for (int i = 0; i < 200; ++i) {
        const double m = (lo + hi) / 2;
        (f(m) > 0 ? hi : lo) = m;
    }
    return (lo + hi) / 2;
}

TEST(TSVMethod, ForcesOfTheWeldedISumBackToTheSectionForces) {
    // N 500, V_y 50, V_z 200, M_xp 100, M_y 20000, M_z 1000, M_xs 60, M_w 4800 (kN, kNcm).
    // Shear centre at the reference point: M_x = M_xs = 60, B = M_w = 4800.
    // V_o = (a_u V_y + M_x)/a_f = (24*50 + 60)/48 = 26.25, V_u = -(a_o V_y + M_x)/a_f = 23.75;
    // M_Sa,o = (a_u M_z - B)/a_f = (24000 - 4800)/48 = 400, M_Sa,u = (B - a_o M_z)/a_f = 600;
    // M_xp by I_T = A t²/3: flanges 160/3 each, web 46/3 of 366/3: 43.7158 and 12.5683.
    const SectionInternalForces f{500, 50, 200, 100, 20000, 1000, 60, 4800};
    TSVResult r;
    const TSVInput in = Welded_I();
    ASSERT_EQ(Calc_TSV_Utilisation(&f, &kS235, &in, &r, nullptr), 1);
    EXPECT_NEAR(r.V_o, 26.25, 1e-9);
    EXPECT_NEAR(r.V_u, 23.75, 1e-9);
    EXPECT_NEAR(r.V_o + r.V_u, f.V_y, 1e-9);
    EXPECT_NEAR(r.V_s, f.V_z, 1e-9);
    EXPECT_NEAR(r.M_Sa_o, 400, 1e-9);
    EXPECT_NEAR(r.M_Sa_u, 600, 1e-9);
    EXPECT_NEAR(r.M_Sa_o + r.M_Sa_u, f.M_z, 1e-9);
    EXPECT_NEAR(r.M_xp_o, 43.715847, 1e-6);
    EXPECT_NEAR(r.M_xp_u, 43.715847, 1e-6);
    EXPECT_NEAR(r.M_xp_s, 12.568306, 1e-6);
    EXPECT_NEAR(r.M_xp_o + r.M_xp_u + r.M_xp_s, f.M_xp, 1e-9);
    EXPECT_NEAR(r.N, 500, 1e-9);
    EXPECT_NEAR(r.M_y_s, 20000, 1e-9);
    // Shear of a plate: tau_V = V/(b t), tau_T = 2|T|/((2b - t) t²), tau = sqrt(tau_V² + tau_T²)
    // + tau_T, U = sqrt(3) tau / f_y.  Top flange: 0.65625 and 0.575208 give U 0.106714; the
    // web: 200/46 = 4.347826 and 0.343396 give 0.341459.
    EXPECT_NEAR(r.U_tau_o, 0.106714, 1e-6);
    EXPECT_NEAR(r.U_tau_u, 0.103325, 1e-6);
    EXPECT_NEAR(r.U_tau_w, 0.341459, 1e-6);
    EXPECT_NEAR(r.rho_w, std::sqrt(1 - 0.341459 * 0.341459), 1e-6);
    // Flange limits with m = M_Sa / (b N_pl,f rho / 4) and xi = 0: |N| <= sqrt(1 - |m|) N_pl,f rho.
    const double N_pl_u = 40 * kFy * r.rho_u, m_u = 600 / (20 * N_pl_u / 4);
    EXPECT_NEAR(r.N_max_u, std::sqrt(1 - m_u) * N_pl_u, 1e-9);
    EXPECT_NEAR(r.N_min_u, -std::sqrt(1 - m_u) * N_pl_u, 1e-9);
    EXPECT_NEAR(r.U_MS_u, m_u, 1e-12);
    EXPECT_EQ(r.flags & (TSV_FLAG_TOP_FLANGE | TSV_FLAG_BOTTOM_FLANGE | TSV_FLAG_WEB),
              TSV_FLAG_TOP_FLANGE | TSV_FLAG_BOTTOM_FLANGE | TSV_FLAG_WEB);
}

TEST(TSVMethod, PlasticUtilisationOfTheWeldedIAndABuiltUpSection) {
    struct Case {
        const char* what;
        SectionInternalForces f;
        double U;  // 1 / lambda of the limit state
        TSVInput in = Welded_I();
    } cases[] = {
        // M_pl = 57551.5 kNcm.
        {"M_y alone", {0, 0, 0, 0, 40000, 0, 0, 0}, 40000 / 57551.5},
        // lambda N beyond the web's 1081 kN: flanges carry N - 1081, M_R = 2 * 940 * 24 - 24
        // (lambda N - 1081) = 71064 - 24 lambda N = lambda 30000 -> lambda = 71064 / 54000.
        {"N and M_y", {1000, 0, 0, 0, 30000, 0, 0, 0}, 54000 / 71064.0},
        {"compression and M_y", {-1000, 0, 0, 0, -30000, 0, 0, 0}, 54000 / 71064.0},
        // Flanges alone carry M_z: 2 * 20² * 2 / 4 * 23.5 = 9400 kNcm.
        {"M_z alone", {0, 0, 0, 0, 0, 4700, 0, 0}, 0.5},
        // Web reduced by rho = sqrt(1 - U_tau²), U_tau = lambda 300/46 sqrt(3)/23.5:
        // lambda 30000 = 45120 + 12431.5 rho(lambda).
        {"V_z and M_y", {0, 0, 300, 0, 30000, 0, 0, 0},
         1 / Bisect([](double l) {
             const double u = l * 300 / 46 * std::sqrt(3.0) / kFy;
             return 30000 * l - (45120 + 12431.5 * std::sqrt(1 - u * u));
         }, 0.5, 2.0)},
        // The web fails in shear at lambda = 1: U_tau = 700/46 sqrt(3)/23.5 = 1.12159, the
        // decreasing search starts without an upper point.
        {"V_z beyond the web", {0, 0, 700, 0, 0, 0, 0, 0}, 700 / 46.0 * std::sqrt(3.0) / kFy},
        // Built-up, N 500 lambda and M_y 10000 lambda about the centroid: the web and the inner
        // flange in tension (1175 kN), the top flange takes the rest: M about the web centre
        // -21 (N - 1175) + 10 * 235 = 27025 - 21 N, about the centroid + 8.2222 N:
        // 10000 lambda = 27025 - 10500 lambda + 4111.1 lambda, lambda = 1.64898.
        {"built-up, N and M_y", {500, 0, 0, 0, 10000, 0, 0, 0}, (10000 + 10500 - 500 * 740 / 90.0) / 27025,
         Built_Up()},
        // M_y alone: the plastic neutral axis at z = -15 halves the 90 cm²: (40 * 6 + 5 * 2.5 +
        // 35 * 17.5 + 10 * 25) 23.5 = 26202.5 kNcm.
        {"built-up, M_y", {0, 0, 0, 0, 10000, 0, 0, 0}, 10000 / 26202.5, Built_Up()},
    };
    for (const Case& c : cases) {
        const TSVResult r = Load_Factor(c.in, c.f);
        // The search stops within U in [0.995, 1]: 1/lambda is at most 0.5 % above the root.
        EXPECT_GE(r.U, c.U * 0.99999) << c.what;
        EXPECT_LE(r.U, c.U * 1.00503) << c.what;
        EXPECT_TRUE(r.flags & TSV_FLAG_U_VALID) << c.what;
        EXPECT_NEAR(r.N, c.f.N, 1e-9) << c.what << ": the result describes the given forces";
    }
}

TEST(TSVMethod, UtilisationNearOneIsNotSearched) {
    // M_y = 0.997 M_pl lies within [0.995, 1]: the direct result stands exactly.
    const TSVResult r = Load_Factor(Welded_I(), {0, 0, 0, 0, 0.997 * 57551.5, 0, 0, 0});
    EXPECT_DOUBLE_EQ(r.U, 0.997);
    EXPECT_DOUBLE_EQ(r.U_My, 0.997);
}

TEST(TSVMethod, TSectionGivesTheWholeVyAndMzToItsFlange) {
    TSVInput in = Welded_I();
    in.b_u = in.t_u = 0;
    TSVResult r;
    const SectionInternalForces f{0, 40, 0, 0, 0, 800, 0, 0};
    ASSERT_EQ(Calc_TSV_Utilisation(&f, &kS235, &in, &r, nullptr), 1);
    EXPECT_EQ(r.V_o, 40);
    EXPECT_EQ(r.M_Sa_o, 800);
    EXPECT_EQ(r.N_min_u, 0);
    EXPECT_EQ(r.N_max_u, 0);
    EXPECT_EQ(r.U_tau_u, 0);
    EXPECT_EQ(r.U_MS_u, 0);
    EXPECT_FALSE(r.flags & TSV_FLAG_BOTTOM_FLANGE);
}

TEST(TSVMethod, TubeAndRectangleFollowTheirClosedFormInteractions) {
    // Tube D 20, t 1: N_pl = pi 23.5 (10² - 9²) = 1402.721 kN, M_pl = 4/3 23.5 (10³ - 9³) =
    // 8491.333 kNcm; the plastic ring carries M/M_pl = cos(pi/2 N/N_pl).
    const double N_pl = kPi * kFy * 19, M_pl = 4.0 / 3.0 * kFy * 271;
    const double ring = 1 / Bisect([](double l) { return 0.5 * l - 1 + 2 / kPi * std::asin(std::fmin(1.0, 0.5 * l)); },
                                   0.5, 1.9);
    // Rectangle h 20, b 2: N_pl = 940 kN, M_pl,y = 23.5 * 2 * 20² / 4 = 4700 kNcm; n = 0.5 and
    // m = 0.5 lie at 1/lambda of m lambda = 1 - (n lambda)²: lambda = (-0.5 + sqrt(1.25))/0.5.
    struct Case {
        const char* what;
        TSVInput in;
        SectionInternalForces f;
        double U;
    } cases[] = {
        {"tube, N", Tube(20, 1), {0.5 * N_pl, 0, 0, 0, 0, 0, 0, 0}, 0.5},
        {"tube, M_y and M_z", Tube(20, 1), {0, 0, 0, 0, 0.3 * M_pl, 0.4 * M_pl, 0, 0}, 0.5},
        {"tube, N and M", Tube(20, 1), {0.5 * N_pl, 0, 0, 0, 0.5 * M_pl, 0, 0, 0}, ring},
        // Bar D 10: N_pl = 23.5 * 25 pi = 1845.7 kN.
        {"bar D 10, N", Bar(10), {0.25 * kFy * 25 * kPi, 0, 0, 0, 0, 0, 0, 0}, 0.25},
        {"rectangle, M_y", Rectangle(20, 2), {0, 0, 0, 0, 2350, 0, 0, 0}, 0.5},
        {"rectangle, N and M_y", Rectangle(20, 2), {470, 0, 0, 0, 2350, 0, 0, 0}, 0.5 / (-0.5 + std::sqrt(1.25))},
        // Flat lying: b > h, M_z about the long side 2 * 20² / 4 * 23.5 = 4700.
        {"rectangle lying, M_z", Rectangle(2, 20), {0, 0, 0, 0, 0, 2350, 0, 0}, 0.5},
        // V only: the resultant of V_y 60 and V_z 80 is 100, tau = 100 / 40, U = sqrt(3) 2.5 / 23.5.
        {"rectangle, V", Rectangle(20, 2), {0, 60, 80, 0, 0, 0, 0, 0}, 2.5 * std::sqrt(3.0) / kFy},
    };
    for (const Case& c : cases) {
        const TSVResult r = Load_Factor(c.in, c.f);
        EXPECT_GE(r.U, c.U * 0.99999 - 1e-12) << c.what;
        EXPECT_LE(r.U, c.U * 1.00503 + 1e-12) << c.what;
    }
}

TEST(TSVMethod, RectangleIsNotSearched) {
    int allowed = -1;
    TSVResult r;
    const SectionInternalForces f{0, 0, 0, 0, 2350, 0, 0, 0};
    const TSVInput in = Rectangle(20, 2);
    ASSERT_EQ(Calc_TSV_Utilisation(&f, &kS235, &in, &r, &allowed), 1);
    EXPECT_EQ(allowed, 0);
    EXPECT_EQ(r.flags, TSV_FLAG_COMPLETE | TSV_FLAG_EVALUATED | TSV_FLAG_RECTANGLE | TSV_FLAG_WEB | TSV_FLAG_U_VALID);
    EXPECT_EQ(Calc_TSV_Utilisation(&f, &kS235, &in, nullptr, &allowed), 0);
    EXPECT_EQ(allowed, 1);
}

using TSVSections = SectionChecksFixture;

TEST_F(TSVSections, WeldedIIsIdealisedAndItsShapeFactorsFound) {
    // Type 1: h 50, b 20, t_w 1, t_f 2.  W_el,y = I_y / 25 with I_y = (20 * 50³ - 19 * 46³)/12
    // = 54217.83, W_pl,y = 2 * 40 * 24 + 46² / 4 = 2449: alpha_pl,y = 1.12923.  About z the
    // flanges alone: W_pl = 2 * 2 * 20² / 4 = 400, W_el,z = (2 * 2 * 20³ + 46)/12 / 10 = 267.05.
    const SectionCheckHead head = Head(1);
    SectionDimensionRecord record = Dims({50, 20, 1, 2});
    const std::string text = Text();
    ASSERT_EQ(Calc_TSV_Section_Values(7, &head, &record, text.c_str(), 0), 3);
    EXPECT_EQ(record.method_word, TSV_KIND_TWO_FLANGES_AND_WEB | (7u << 4) | TSV_WORD_MARKED);
    const float expected[TSV_PLATE_ALPHA_PL_Y] = {0, 0, 0, -24, 0, 0, 0, 24, 20, 2, 46, 1, 20, 2};
    for (int i = 0; i < TSV_PLATE_ALPHA_PL_Y; ++i) EXPECT_EQ(record.method_data[i], expected[i]) << i;
    const double W_el_y = (20 * 125000.0 - 19 * 97336.0) / 12 / 25;
    EXPECT_NEAR(record.method_data[TSV_PLATE_ALPHA_PL_Y], 2449 / W_el_y, 0.005 * 2449 / W_el_y);
    EXPECT_NEAR(record.method_data[TSV_PLATE_ALPHA_PL_Z], 400 / 267.05, 0.005 * 400 / 267.05);

    // The check of a set of forces on the analysed section: 1000 kN and 30000 kNcm as above.
    const SectionInternalForces f{1000, 0, 0, 0, 30000, 0, 0, 0};
    TSVResult r;
    ASSERT_EQ(Check_TSV_Section(&f, &kS235, &head, &record, text.c_str(), &r), 1);
    EXPECT_NEAR(r.U, 54000 / 71064.0, 0.005 * 0.76);
}

TEST_F(TSVSections, TypesAndOptionsThatAreIdealised) {
    struct Case {
        int type, options;
        int result;   // of Calc_TSV_Section_Values
        int kind;
    } cases[] = {
        {1, 0, 3, TSV_KIND_TWO_FLANGES_AND_WEB}, {2, 0, 3, TSV_KIND_FLANGE_AND_WEB},
        {2, 1, 3, TSV_KIND_FLANGE_AND_WEB},      {4, 0, 2, 0},
        {4, 1, 3, TSV_KIND_TWO_FLANGES_AND_WEB}, {5, 0, 3, TSV_KIND_FLANGE_AND_WEB},
        {5, 1, 2, 0},
        {6, 0, 3, TSV_KIND_TWO_FLANGES_AND_WEB}, {6, 1, 2, 0},
        {7, 0, 3, TSV_KIND_TUBE},                {11, 0, 3, TSV_KIND_RECTANGLE},
        {12, 0, 3, TSV_KIND_CIRCULAR_BAR},       {14, 0, 2, 0},
        {SECTION_TYPE_IMPORTED, 0, 2, 0},        {0, 0, 2, 0},
    };
    for (const Case& c : cases) {
        const SectionCheckHead head = Head(c.type);
        SectionDimensionRecord record = Dims({30, 15, 1, 1.5f});
        record.method_word = 0xFFFFFFFF;
        record.method_data[3] = 9;
        const std::string text = Text();
        EXPECT_EQ(Calc_TSV_Section_Values(0, &head, &record, text.c_str(), c.options), c.result) << c.type;
        EXPECT_EQ(static_cast<int>(record.method_word & TSV_WORD_KIND_MASK), c.kind) << c.type;
        if (c.result == 2) {
            EXPECT_EQ(record.method_data[3], 0.0f) << c.type << ": plate record cleared";
        }
        // The support query answers what the idealisation does (also for types 2 and 6).
        EXPECT_EQ(Is_TSV_Section_Supported(&head, &record, text.c_str(), c.options), c.result == 3 ? 1 : 0)
            << c.type << " options " << c.options;
    }
    EXPECT_EQ(Calc_TSV_Section_Values(0, nullptr, nullptr, nullptr, 0), 2);
    EXPECT_EQ(Is_TSV_Section_Supported(nullptr, nullptr, nullptr, 0), 0);
}

TEST_F(TSVSections, RolledIpe300FittedToItsCatalogueValues) {
    // IPE 300: A 53.81, W_pl,y 628.4, W_pl,z 125.2 cm³, r 1.5: A_v = A - 2 b t_f + (t_w + 2r) t_f
    // = 25.68 cm² (EN 1993-1-1 6.2.6(3)).  The fitted plates carry A_v in the web and
    // reproduce both plastic moduli.
    float values[PROFILE_VALUE_COUNT];
    char type_text[5];
    const int source = Get_Rolled_Profile_Values("IPE300", values, type_text);
    ASSERT_GT(source, 0);
    const SectionCheckHead head = Head(SECTION_TYPE_ROLLED, source);
    const std::string text = Text("IPE300");
    SectionDimensionRecord record = Dims({});
    ASSERT_EQ(Calc_TSV_Section_Values(0, &head, &record, text.c_str(), TSV_OPTION_CATALOGUE_FIT), 3);
    const float* e = record.method_data;
    // The catalogue's own values (the table holds A = 53.8121, W_pl 628.357 and 125.219).
    const double A = values[PROFILE_VALUE_A], W_y = values[PROFILE_VALUE_W_PL_1], W_z = values[PROFILE_VALUE_W_PL_2];
    const double A_v = A - 2 * 15 * 1.07 + (0.71 + 2 * 1.5) * 1.07;
    EXPECT_NEAR(A_v, 25.68, 0.005);
    EXPECT_NEAR(e[TSV_PLATE_H_W] * e[TSV_PLATE_T_W], A_v, 1e-4);
    const double W_pl_y = 2 * e[TSV_PLATE_B_O] * e[TSV_PLATE_T_O] * -e[TSV_PLATE_Z_O] +
                          e[TSV_PLATE_T_W] * e[TSV_PLATE_H_W] * e[TSV_PLATE_H_W] / 4;
    EXPECT_NEAR(W_pl_y, W_y, 1e-3);
    EXPECT_NEAR(W_y, 628.4, 0.1);
    EXPECT_NEAR(2 * e[TSV_PLATE_T_O] * e[TSV_PLATE_B_O] * e[TSV_PLATE_B_O] / 4, W_z, 1e-3);
    EXPECT_NEAR(W_z, 125.2, 0.1);
    EXPECT_NEAR(2 * e[TSV_PLATE_B_O] * e[TSV_PLATE_T_O] + e[TSV_PLATE_H_W] * e[TSV_PLATE_T_W], A, 1e-4);

    // Without the fit: flanges 15 x 1.07 at -+14.465, web H - T = 28.93 x 0.71.
    ASSERT_EQ(Calc_TSV_Section_Values(0, &head, &record, text.c_str(), 0), 3);
    EXPECT_NEAR(e[TSV_PLATE_Z_U], 14.465, 1e-5);
    EXPECT_NEAR(e[TSV_PLATE_H_W], 28.93, 1e-5);
    // A source code that the catalogue does not confirm.
    const SectionCheckHead wrong = Head(SECTION_TYPE_ROLLED, source + 1);
    EXPECT_EQ(Calc_TSV_Section_Values(0, &wrong, &record, text.c_str(), 0), 2);
    EXPECT_EQ(record.method_word, 0u);
}

TEST_F(TSVSections, PrintLinesOfTheWeldedI) {
    // V_z 300 and M_y 30000 on the welded I: U_tau,w = 300/46 sqrt(3)/23.5 = 0.481,
    // rho_w = sqrt(1 - 0.481²) = 0.877, N_pl,w = 1081 rho_w = 947.92 kN; M limits
    // -+(45120 + 11.5 * 947.92) = -+56021.1 kNcm, U_My = 30000/56021.1 = 0.536.
    const SectionInternalForces f{0, 0, 300, 0, 30000, 0, 0, 0};
    TSVResult r;
    const TSVInput in = Welded_I();
    ASSERT_EQ(Calc_TSV_Utilisation(&f, &kS235, &in, &r, nullptr), 1);
    ASSERT_EQ(Print_TSV_Result(this->f(), 0, "", &r), 1);
    const std::vector<std::string> expected = {
        "Teilschnittgrößen Gurt oben:  V╬\\o╬r = 0.00 kN,  M╬\\xp,o╬r = 0.00 kNm,  M╬\\Sa,o╬r = 0.00 kNm"_cp,
        "Teilschnittgrößen Gurt unten:  V╬\\u╬r = 0.00 kN,  M╬\\xp,u╬r = 0.00 kNm,  M╬\\Sa,u╬r = 0.00 kNm"_cp,
        "Teilschnittgrößen Steg:  V╬\\s╬r = 300.00 kN,  M╬\\xp,s╬r = 0.00 kNm"_cp,
        "Teilschnittgrößen Hauptbiegung (Schwerpunkt):  N = 0.00 kN,  M╬\\y,s╬r = 300.00 kNm"_cp,
        "Ausnutzung aus Schub:  U╬\\Í,o╬r = 0.000,  U╬\\Í,u╬r = 0.000,  U╬\\Í,s╬r = 0.481  ê  U╬\\Í╬r = 0.481"_cp,
        "Reduktionsfaktoren der Streckgrenzen:   ┴╬\\y,Í,o╬r = 1.000,  ┴╬\\y,Í,u╬r = 1.000,  ┴╬\\y,Í,s╬r = 0.877"_cp,
        "Ausnutzung aus Gurtbiegung M╬\\Sa╬r:   U╬\\MS,o╬r = 0.000,  U╬\\MS,u╬r = 0.000  ê  U╬\\MS╬r = 0.000"_cp,
        "Grenznormalkräfte Gurt oben:  -940.00 kN ¾ N╬\\o╬r ¾ 940.00 kN"_cp,
        "Grenznormalkräfte Gurt unten:  -940.00 kN ¾ N╬\\u╬r ¾ 940.00 kN"_cp,
        "Grenznormalkräfte Steg:  -947.92 kN ¾ N╬\\s╬r ¾ 947.92 kN"_cp,
        "Ausnutzung Normalkraft:  -2827.92 kN ¾ N ¾ 2827.92 kN  ê  U╬\\N╬r = 0.000"_cp,
        "Ausnutzung y-Moment (Schwerpunkt):  -560.21 kNm ¾ M╬\\y,s╬r ¾ 560.21 kNm  ê  U╬\\My╬r = 0.536"_cp,
        "Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\╠,pl╬r = 0.536"_cp,
    };
    EXPECT_EQ(Print_Lines(), expected);
}

TEST_F(TSVSections, PrintLinesOfTubeAndRectangle) {
    // Tube D 20, t 1 under V 100 and M 4245.67 (M_pl / 2): tau = V / (2 (r_a² - r_i²)) = 2.6316,
    // U_tau = 0.194; rho = 0.981; U_N = 0; M_R = M_pl rho = 8330.1, U_My = max(2/pi asin(m), m)
    // with m = 4245.67 / 8330.1 = 0.5097; N_pl = 1402.72 rho = 1376.08 kN.
    const SectionInternalForces tube_forces{0, 0, 100, 0, 0.5 * 4.0 / 3.0 * kFy * 271, 0, 0, 0};
    TSVResult r;
    const TSVInput tube_input = Tube(20, 1);
    ASSERT_EQ(Calc_TSV_Utilisation(&tube_forces, &kS235, &tube_input, &r, nullptr), 1);
    ASSERT_EQ(Print_TSV_Result(this->f(), 0, "# ", &r), 1);
    const std::vector<std::string> tube = {
        "# Ausnutzung aus Schub:  V = 100.00 kN,  M╬\\xp╬r = 0.00 kNm  ê  U╬\\Í╬r = 0.194"_cp,
        "# Reduktionsfaktor der Streckgrenze:  ┴╬\\y,Í╬r = 0.981"_cp,
        "# Ausnutzung Normalkraft:  -1376.08 kN ¾ N ¾ 1376.08 kN,  N = 0.00 kN  ê  U╬\\N╬r = 0.000"_cp,
        "# Ausnutzung Moment:  -83.30 kNm ¾ M ¾ 83.30 kNm,  M = 42.46 kNm  ê  U╬\\My╬r = 0.510"_cp,
        "# Ausnutzung aus Teilschnittgrößenverfahren:  U╬\\╠╬r = 0.510"_cp,
        "# Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\╠,pl╬r = 0.510"_cp,
    };
    EXPECT_EQ(New_Lines(), tube);

    // Rectangle h 20, b 2 under N 470 and M_y 2350: U_a = sqrt(0.5² + 0.25²) + 0.25 = 0.809.
    const SectionInternalForces rect_forces{470, 0, 0, 0, 2350, 0, 0, 0};
    const TSVInput rect_input = Rectangle(20, 2);
    ASSERT_EQ(Calc_TSV_Utilisation(&rect_forces, &kS235, &rect_input, &r, nullptr), 1);
    ASSERT_EQ(Print_TSV_Result(this->f(), 0, nullptr, &r), 1);
    const std::vector<std::string> rectangle = {
        "Ausnutzung aus Schub:  V = 0.00 kN,  M╬\\xp╬r = 0.00 kNm  ê  U╬\\Í╬r = 0.000"_cp,
        "Ausnutzung aus y-Biegung:  N = 470.00 kN,  M╬\\y╬r = 23.50 kNm  ê  U╬\\My╬r = 0.809"_cp,
        "Ausnutzung aus y/z-Biegung:  M╬\\z╬r = 0.00 kNm,  U╬\\My╬r = 0.809  ê  U╬\\Myz╬r = 0.809"_cp,
        "Ausnutzung aus Schub und Biegung:  U╬\\╠╬r = 0.809"_cp,
    };
    EXPECT_EQ(New_Lines(), rectangle);
    EXPECT_EQ(Print_TSV_Result(nullptr, 0, "", &r), 0);
    EXPECT_EQ(Print_TSV_Result(this->f(), 0, "", nullptr), 0);
}

}  // namespace
