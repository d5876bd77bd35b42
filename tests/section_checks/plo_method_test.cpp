// Plastic limit state by strain iteration: the limit moments and forces of a rectangle 200 x 20
// (steel and aluminium) and of a welded I of IPE 300 size against f_y b h²/4 and W_pl f_y, the
// elastic core of an aluminium rectangle at a small limit strain (with the alloy's own modulus),
// the shear iteration against the von Mises interaction worked by hand, pure shear and no shear,
// the single evaluation without shear iteration, the strains and stresses at the triangulation
// nodes, the marks of a section and the print lines.
#include "section_checks/plo_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "section_checks_fixture.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

// Steel of f_y 23.5 kN/cm² and E 21000 kN/cm²; limit strain 150 per mille, hardening ratio 0.
const PLOMaterial kSteel{23.5, 23.5, 21000, 150, 0, 0, 1};

// Limit moment of a rectangle of width b and height h of an elastic-perfectly plastic material
// whose extreme fibres reach the limit strain: M_pl (1 - (eps_y / eps_u)² / 3).
double Rectangle_Limit_Moment(double f, double E, double eps_u, double b, double h) {
    const double ratio = f / E * 1000 / eps_u;
    return f * b * h * h / 4 * (1 - ratio * ratio / 3);
}

class PLO : public SectionChecksFixture {
protected:
    void SetUp() override {
        SectionChecksFixture::SetUp();
        Reset_PLO_Evaluation_Count();
    }
    void TearDown() override {
        Free_PLO_Line_List(lines);
        SectionChecksFixture::TearDown();
    }
    // The input of the section the engine holds now.
    static PLOInput Input(uint32_t options = 0, double tolerance = 0.001) {
        const DWQBResults& e = Get_DWQB_Model()->results;
        return PLOInput{options, 0, e.alpha, e.y_s, e.z_s, e.y_M, e.z_M, tolerance, 100.0, 0};
    }
    int Limit_State(const SectionInternalForces& f, const PLOMaterial& m = kSteel, uint32_t options = 0,
                    double tolerance = 0.001) {
        const PLOInput in = Input(options, tolerance);
        return Calc_PLO_Limit_State(&f, &m, &in, &result, &lines);
    }
    // IPE 300 size welded without fillets: flanges 15 x 1.07, web 27.86 x 0.71 (h 30):
    // W_pl = b t_f (h - t_f) + t_w (h - 2 t_f)² / 4 = 464.327 + 137.769 = 602.096 cm³.
    static int Analyse_Ipe300_Welded() {
        return Analyse_Welded_I(15, 1.07, 27.86, 0.71);
    }
    PLOResult result{};
    PLOLineList* lines = nullptr;
};

TEST_F(PLO, LimitMomentsAndForcesOfRectangleAndWeldedI) {
    const PLOMaterial alu{25.0, 25.0, 7000, 150, 0, 0, 1};
    struct Case {
        const char* what;
        bool welded_i;
        PLOMaterial m;
        uint32_t options;
        SectionInternalForces f;
        double limit;  // of the component that is not zero
    } cases[] = {
        // 2 x 20 cm about the strong axis: 23.5 * 2 * 20² / 4 = 4700 kNcm; aluminium f_0 = 25.
        {"rectangle, M_y", false, kSteel, 0, {0, 0, 0, 0, 1000, 0, 0, 0}, 4700},
        {"rectangle, M_y negative", false, kSteel, 0, {0, 0, 0, 0, -1000, 0, 0, 0}, -4700},
        {"rectangle, aluminium", false, alu, 0, {0, 0, 0, 0, 1000, 0, 0, 0}, 5000},
        // about the weak axis: 23.5 * 20 * 2² / 4 = 470 kNcm; N_pl = 23.5 * 40 = 940 kN.
        {"rectangle, M_z", false, kSteel, 0, {0, 0, 0, 0, 0, 100, 0, 0}, 470},
        {"rectangle, N", false, kSteel, 0, {470, 0, 0, 0, 0, 0, 0, 0}, 940},
        // W_pl f_y = 602.096 * 23.5 = 14149.3 kNcm, with and without the warping part.
        {"welded I, M_y", true, kSteel, 0, {0, 0, 0, 0, 10000, 0, 0, 0}, 602.096 * 23.5},
        {"welded I, St Venant", true, kSteel, PLO_OPTION_ST_VENANT, {0, 0, 0, 0, 10000, 0, 0, 0}, 602.096 * 23.5},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.welded_i ? Analyse_Ipe300_Welded() : Analyse_Rectangle(2, 20), 0) << c.what;
        ASSERT_EQ(Limit_State(c.f, c.m, c.options), 1) << c.what;
        const double applied = c.f.N + c.f.M_y + c.f.M_z;
        EXPECT_NEAR(result.lambda_sigma * applied, c.limit, 0.005 * std::fabs(c.limit)) << c.what;
        EXPECT_NEAR(result.U, applied / c.limit, 0.005 * applied / c.limit) << c.what;
        EXPECT_EQ(result.flags & (PLO_FLAG_VALID | PLO_FLAG_NO_SHEAR | PLO_FLAG_EVALUATED),
                  PLO_FLAG_VALID | PLO_FLAG_NO_SHEAR | PLO_FLAG_EVALUATED)
            << c.what;
        // The resultants of the limit state are the forces times lambda.
        EXPECT_NEAR(result.M_y_lim, c.f.M_y * result.lambda_sigma, 1e-3 * std::fabs(c.limit)) << c.what;
        EXPECT_NEAR(result.N_lim, c.f.N * result.lambda_sigma, 1e-3 * std::fabs(c.limit)) << c.what;
        // Warping is neglected for the rectangle (I_w = 0), counted for the open I.
        EXPECT_EQ((result.flags & PLO_FLAG_NO_WARPING) != 0, !c.welded_i || c.options == PLO_OPTION_ST_VENANT)
            << c.what;
        EXPECT_EQ(result.lambda_tau, 100 / 0.001) << c.what << ": no shear";
    }
}

TEST_F(PLO, AluminiumTakesItsOwnModulus) {
    // Rectangle 2 x 20 of an alloy with f_0 = 250 N/mm² and E = 70000 N/mm², limit strain 5 per
    // mille: the elastic core reaches eps_y / eps_u = 250/70000/0.005 = 0.714 of the half height,
    // M = 5000 (1 - 0.714²/3) = 4149.7 kNcm.  With the modulus of steel it would be 4905.5.
    ASSERT_EQ(Analyse_Rectangle(2, 20), 0);
    const float data[6] = {1, 1, 0.001f, 5, 0, 1};
    PLOMaterial alu;
    Make_PLO_Material(250, 250, alu_id, 1, data, &alu);
    EXPECT_EQ(alu.E, 7000);
    EXPECT_EQ(alu.f_y, 25);
    EXPECT_EQ(alu.limit_strain, 5);
    ASSERT_EQ(Limit_State({0, 0, 0, 0, 1000, 0, 0, 0}, alu), 1);
    const double M = Rectangle_Limit_Moment(250, 70000, 5, 2, 20) / 10;
    EXPECT_NEAR(M, 4149.7, 0.1);
    EXPECT_NEAR(result.lambda_sigma * 1000, M, 0.005 * M);

    // Steel of the fixture's grade: E = 210000 N/mm², f_y the design strength f_yd.
    PLOMaterial steel;
    Make_PLO_Material(235, 213.6, steel_id, 0, nullptr, &steel);
    EXPECT_EQ(steel.E, 21000);
    EXPECT_NEAR(steel.f_y, 21.36, 1e-12);
    EXPECT_EQ(steel.limit_strain, 150);
}

TEST_F(PLO, ShearIterationReducesTheLinesYieldStrength) {
    // Rectangle 2 x 20 under V_z 200 and M_y 2000: tau = lambda 200 / 40, U_tau = lambda 0.36852;
    // the fixed point lambda M_y = M_pl sqrt(1 - U_tau²) gives 4700² (1 - 0.135807 lambda²) =
    // 2000² lambda², lambda = 1.77643.
    ASSERT_EQ(Analyse_Rectangle(2, 20), 0);
    ASSERT_EQ(Limit_State({0, 0, 200, 0, 2000, 0, 0, 0}), 1);
    const double u = 200 / 40.0 * kSqrt3 / 23.5;
    const double lambda = std::sqrt(4700.0 * 4700 / (2000.0 * 2000 + 4700.0 * 4700 * u * u));
    EXPECT_NEAR(lambda, 1.77643, 1e-5);
    EXPECT_NEAR(result.lambda_tau, lambda, 0.005 * lambda);
    EXPECT_NEAR(result.lambda_sigma, result.lambda_tau, 0.002 * lambda);
    EXPECT_NEAR(result.U, 1 / lambda, 0.005 / lambda);
    EXPECT_EQ(result.flags & (PLO_FLAG_NO_SHEAR | PLO_FLAG_NO_NORMAL_LOAD | PLO_FLAG_NO_SHEAR_ITERATION), 0u);
    EXPECT_NEAR(result.V_z, 200 * result.lambda_tau, 1e-9);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->count, 1);
    EXPECT_EQ(lines->items[0].line_id, 1);
    EXPECT_NEAR(lines->items[0].forces.U_tau, u, 1e-9);
    EXPECT_NEAR(lines->items[0].area, 40, 1e-9);

    // Pure shear: no normal load, lambda_tau = 1 / U_tau,max.
    ASSERT_EQ(Limit_State({0, 0, 200, 0, 0, 0, 0, 0}), 1);
    EXPECT_TRUE(result.flags & PLO_FLAG_NO_NORMAL_LOAD);
    EXPECT_FALSE(result.flags & PLO_FLAG_NO_SHEAR);
    EXPECT_NEAR(result.lambda_tau, 1 / u, 1e-9);
    EXPECT_NEAR(result.U, u, 1e-9);
    EXPECT_EQ(result.lambda_sigma, 1000000.0);

    // The web of the welded I takes V_z; its region is the web plate and the two triangles from
    // the nodes to its inner corners, 27.86 * 0.71 + 2 * 0.71 * 1.07 / 4 = 20.1605 cm².
    ASSERT_EQ(Analyse_Ipe300_Welded(), 0);
    ASSERT_EQ(Limit_State({0, 0, 100, 0, 0, 0, 0, 0}), 1);
    EXPECT_NEAR(result.U, 100 / 20.1605 * kSqrt3 / 23.5, 1e-6);
}

TEST_F(PLO, SingleEvaluationWithoutShearIteration) {
    // Option bit 1 with 1/U_tau,max = 4: one evaluation with s = (sqrt 4 - 1)/2 + 1 = 1.5, the
    // strength reduced to sqrt(1 - 0.375²) = 0.92702 of f_y: lambda_sigma = 4.7 * 0.92702.
    // V_z = 0.25 * 23.5 / sqrt(3) * 40 = 135.677 kN.
    ASSERT_EQ(Analyse_Rectangle(2, 20), 0);
    const double V = 0.25 * 23.5 / kSqrt3 * 40;
    ASSERT_EQ(Limit_State({0, 0, V, 0, 1000, 0, 0, 0}, kSteel, PLO_OPTION_TRY_WITHOUT_SHEAR_ITERATION), 1);
    EXPECT_NEAR(result.lambda_tau, 1.5, 1e-12);
    EXPECT_NEAR(result.lambda_sigma, 4.7 * std::sqrt(1 - 0.375 * 0.375), 0.005 * 4.7);
    EXPECT_TRUE(result.flags & PLO_FLAG_NO_SHEAR_ITERATION);
    EXPECT_EQ(Get_PLO_Evaluation_Count(), 1);
    // u_tau = 1/1.5 and u_sigma = 1/lambda_sigma combined: sqrt(u_tau² + (1 - u_tau²) u_sigma²).
    const double ut = 1 / 1.5, us = 1 / result.lambda_sigma;
    EXPECT_NEAR(result.U, std::sqrt(ut * ut + (1 - ut * ut) * us * us), 1e-12);

    // No shear, tolerance 0 taken as 1e-6: lambda_tau = 100 / 1e-6.
    ASSERT_EQ(Limit_State({0, 0, 0, 0, 1000, 0, 0, 0}, kSteel, PLO_OPTION_TRY_WITHOUT_SHEAR_ITERATION, 0.0), 1);
    EXPECT_EQ(result.lambda_tau, 1e8);
    EXPECT_TRUE(result.flags & PLO_FLAG_NO_SHEAR);
}

TEST_F(PLO, StrainsAndStressesAtTheNodes) {
    // Rectangle under M_y at its limit: the strain plane eps = 150 z / 10 per mille, the stress
    // +-f_y wherever eps exceeds eps_y = 1.119 per mille; V_z 100 at lambda_tau gives the same
    // tau at every node of the one line.
    ASSERT_EQ(Analyse_Rectangle(2, 20), 0);
    ASSERT_EQ(Limit_State({0, 0, 0, 0, 1000, 0, 0, 0}), 1);
    DWQBTriangulation* t = Calc_DWQB_Outline_Triangulation(1, 0.0, 0.0, 1, 0.0, 2, 0.0, 0.0, nullptr);
    ASSERT_NE(t, nullptr);
    for (int i = 0; i < t->node_count; ++i) {
        const DWQBTriangulationNode& n = t->nodes[i];
        double eps, s[3];
        ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&n, &result, lines, &eps, s), 1);
        EXPECT_NEAR(eps, 15 * n.z, 1e-6) << "node at z " << n.z;
        if (std::fabs(n.z) > 0.1) {
            EXPECT_NEAR(s[0], n.z > 0 ? 23.5 : -23.5, 1e-9) << "node at z " << n.z;
        }
        EXPECT_EQ(s[1], 0.0);
        EXPECT_NEAR(s[2], std::fabs(s[0]), 1e-12);
    }
    double e_lo, e_hi, lo[3], hi[3];
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(t, &result, lines, &e_lo, &e_hi, lo, hi), 1);
    EXPECT_NEAR(e_lo, -150, 1e-6);
    EXPECT_NEAR(e_hi, 150, 1e-6);
    EXPECT_NEAR(lo[0], -23.5, 1e-9);
    EXPECT_NEAR(hi[2], 23.5, 1e-9);
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(t, &result, lines, 1, &e_lo, &e_hi, lo, hi), 1);
    EXPECT_NEAR(e_hi, 150, 1e-6);
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_PART_NR_PLO_Result_MinMax(t, &result, lines, 5, &e_lo, &e_hi, lo, hi), 1);
    EXPECT_EQ(e_hi, 0.0) << "no line at position 5";
    Free_DWQB_Outline_Triangulation(t);
}

TEST_F(PLO, SectionMarksAndFailures) {
    const std::string text = Text();
    const PLOOptions options{PLO_OPTION_TRY_WITHOUT_SHEAR_ITERATION | 0x300000, 0.002, 100, 0.01, 2};
    SectionCheckHead head = Head(1);
    SectionDimensionRecord record{};
    ASSERT_EQ(Calc_PLO_Section_Values(&options, &head, &record, text.c_str()), 4);
    const float data[6] = {1, 1, 0.002f, 100, 0.01f, 2};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(record.method_data[i], data[i]) << i;
    EXPECT_EQ(record.method_word, static_cast<uint32_t>(PLO_OPTION_TRY_WITHOUT_SHEAR_ITERATION) | TSV_WORD_MARKED);
    EXPECT_EQ(Is_PLO_Section_Supported(&head, &record, text.c_str()), 1);
    head = Head(11);
    EXPECT_EQ(Calc_PLO_Section_Values(&options, &head, &record, text.c_str()), 2);
    EXPECT_EQ(record.method_data[2], 0.0f);
    EXPECT_EQ(Is_PLO_Section_Supported(&head, &record, text.c_str()), 0);

    // The check of the section through its marks; a list passed in is reused.
    head = Head(1);
    ASSERT_EQ(Calc_PLO_Section_Values(nullptr, &head, &record, text.c_str()), 4);
    ASSERT_EQ(Analyse_Rectangle(2, 20), 0);
    const SectionInternalForces f{0, 0, 0, 0, 1000, 0, 0, 0};
    ASSERT_EQ(Check_PLO_Section(&f, &kSteel, &head, &record, nullptr, &result, &lines), 1);
    PLOLineList* first = lines;
    ASSERT_EQ(Check_PLO_Section(&f, &kSteel, &head, &record, nullptr, &result, &lines), 1);
    EXPECT_EQ(lines, first);
    EXPECT_EQ(Find_PLO_Line_Result(lines, 1), &lines->items[0]);
    EXPECT_EQ(Find_PLO_Line_Result(lines, 2), nullptr);

    // Outline mode off: no mask, no limit state, U -1.
    Get_DWQB_Model()->DWQBOutlineMode = 0;
    EXPECT_EQ(Calc_PLO_Section_Values(nullptr, &head, &record, text.c_str()), 2);
    EXPECT_EQ(Is_PLO_Section_Supported(&head, &record, text.c_str()), 0);
    EXPECT_EQ(Limit_State(f), 0);
    EXPECT_EQ(result.U, -1.0);
    EXPECT_EQ(lines, nullptr) << "the old list freed";
    EXPECT_EQ(Calc_PLO_Limit_State(&f, &kSteel, nullptr, nullptr, nullptr), 0);
}

TEST_F(PLO, PrintLines) {
    // Rectangle under M_y: the neutral axis through the centroid along y (the strain gradient
    // points to +z, the axis 90 degrees further: 180 degrees), limit strains -+150 per mille and
    // stresses -+235 N/mm²; lambda = 4700 (1 - (1.119/150)²/3) / 1000 = 4.700, U = 0.213.  The
    // rectangle has no warping: the imbalance is that of the limit state, 0.
    ASSERT_EQ(Analyse_Rectangle(2, 20), 0);
    const SectionInternalForces f{0, 0, 0, 0, 1000, 0, 0, 0};
    ASSERT_EQ(Limit_State(f), 1);
    ASSERT_EQ(Print_PLO_Result(this->f(), 0, nullptr, &f, &result, lines), 1);
    const std::vector<std::string> bending = {
        "Nulllinie der Grenzdehnungen (plast.):  y╬\\0╬r = 0.00 cm, z╬\\0╬r = 0.00 cm, ║ = 180.000 °"_cp,
        "Grenzdehnungen des Querschnitts (plast.):  ¥╬\\min╬r = -150.00 ë, ¥╬\\max╬r = 150.00 ë"_cp,
        "Grenznormalspannungen des Querschnitts (plast.):  ╠╬\\min╬r = -235.00 MN/m╬/2╬r, ╠╬\\max╬r = 235.00 MN/m╬/2╬r"_cp,
        "Grenzvergleichsspannungen des Querschnitts (plast.):  ╠╬\\V,min╬r = 0.00 MN/m╬/2╬r, ╠╬\\V,max╬r = 235.00 MN/m╬/2╬r"_cp,
        "Grenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:"_cp,
        "  1:  ╠╬\\min╬r = -235.00,  ╠╬\\max╬r = 235.00,  Í = 0.00,  ╠╬\\V,min╬r = 0.00,  ╠╬\\V,max╬r = 235.00"_cp,
        "Keine Schubspannungen vorhanden.",
        "max. Lastfaktor der Normalspannungen (plast.): f╬\\╠,pl╬r = 4.700"_cp,
        "Verwölbungsungleichgewicht:  úB = 0.000 kNm╬/2╬r"_cp,
        "Ausnutzung (ohne Verwölbungsgleichgewicht):  U╬\\╠,pl╬r = 0.213"_cp,
    };
    EXPECT_EQ(New_Lines(), bending);

    // Pure shear on the welded I, without a line list: warping counted, the shear load factor
    // 1 / U_tau = 23.5 / (100 / 20.1605 sqrt(3)) = 2.735, U = 0.366.
    ASSERT_EQ(Analyse_Ipe300_Welded(), 0);
    const SectionInternalForces shear{0, 0, 100, 0, 0, 0, 0, 0};
    ASSERT_EQ(Limit_State(shear), 1);
    ASSERT_EQ(Print_PLO_Result(this->f(), 0, "- ", &shear, &result, nullptr), 1);
    const std::vector<std::string> shear_lines = {
        "- Verdrillungsableitung des Grenzzustands (plast.):  ╩ = 0.000 ë/cm╬/2╬r"_cp,
        "- max. Lastfaktor der Schubspannungen (plast.): f╬\\Í,pl╬r = 2.735"_cp,
        "- Keine Normalspannungen vorhanden.",
        "- Ausnutzung:  U╬\\╠,pl╬r = 0.366"_cp,
    };
    EXPECT_EQ(New_Lines(), shear_lines);
    EXPECT_EQ(Print_PLO_Result(nullptr, 0, "", &shear, &result, nullptr), 0);
}

}  // namespace
