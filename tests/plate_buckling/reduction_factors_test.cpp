// Reduction factors of EN 1993-1-5: ρ (4.4), χ_w (Table 5.1), χ_c (4.5.3), ρ_c (4.5.4) and the
// relative slenderness, against values worked out by hand, and their protocol lines.
#include "plate_buckling/reduction_factors.h"

#include "formula_fixture.h"

namespace {

class ReductionFactors : public FormulaFixture {};

struct RhoCase {
    int internal;
    double lambda, psi, rho;
    const char* how;
};

TEST_F(ReductionFactors, PlateLikeReductionFollowsEquation4_2And4_3) {
    const RhoCase cases[] = {
        {1, 1.0, 1.0, 0.780, "(1 - 0.055·4)/1² = 0.780; limit 0.5 + 0.03^½ = 0.673"_cp},
        {1, 1.0, 0.0, 0.835, "(1 - 0.165)/1 = 0.835; limit 0.5 + 0.085^½ = 0.792"_cp},
        {1, 1.0, -1.0, 0.890, "(1 - 0.11)/1 = 0.890; limit 0.5 + 0.14^½ = 0.874"_cp},
        {1, 0.874, -1.0, 1.0, "0.874 below the limit 0.8742"},
        {1, 0.6, 2.0, 0.90278, "0.085 - 0.11 < 0: limit 0.5; (0.6 - 0.275)/0.36"},
        {1, 0.6, 1.0, 1.0, "below 0.673"},
        {0, 1.0, 1.0, 0.812, "outstand (1 - 0.188)/1 = 0.812"},
        {0, 0.748, 1.0, 1.0, "outstand at the limit 0.748"},
        {0, 1.5, 1.0, 0.58311, "outstand (1.5 - 0.188)/2.25"},
        {1, 0.0005, 1.0, 0.0, "no slenderness"},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Calc_Plate_Reduction_Factor(c.internal, nullptr, 0, c.lambda, c.psi), c.rho, 5e-6) << c.how;
}

TEST_F(ReductionFactors, ShearReductionOfTable5_1WithEta1_2) {
    Set_Eta(1.2);
    struct Case {
        int support;
        double lambda, chi;
        const char* how;
    } cases[] = {
        {1, 0.6, 1.2, "lambda_w < 0.83/1.2 = 0.692: chi_w = eta"_cp},
        {2, 0.6, 1.2, "the same for a non-rigid end post"},
        {1, 1.0, 0.83, "0.692 <= lambda_w < 1.08: 0.83/1.0"_cp},
        {1, 1.2, 0.721053, "rigid: 1.37/(0.7 + 1.2)"},
        {2, 1.2, 0.691667, "non-rigid: 0.83/1.2"},
        {1, 1.305374, 0.683164, "web 1000 × 10, a = 2000, S355: 1.37/2.005374"_cp},
        {2, 1.305374, 0.635833, "the same web, non-rigid: 0.83/1.305374"},
        {0, 1.2, 0.0, "no support stiffener"},
        {0, 0.72, 0.0, "no support stiffener just above 0.83/1.2 = 0.692"},
        // EN 1993-1-5 Table 5.1: the plateau chi_w = eta holds for any end post, and 5.1(2) asks
        // for no support stiffener there (IPE 500, S355, a = 3800: h_w/t_w = 468/10.2 = 45.9 <
        // 72 eps/eta = 48.8; k_tau = 5.34 + 4/(3800/468)^2 = 5.40, lambda_w = 468/(37.4 · 10.2 ·
        // 0.8136 · 5.40^0.5) = 0.649 < 0.692).
        {0, 0.6, 1.2, "no support stiffener, lambda_w < 0.83/1.2: chi_w = eta"_cp},
        {0, 0.649, 1.2, "IPE 500 S355 without support stiffener: chi_w = eta"_cp},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Calc_Shear_Reduction_Factor(nullptr, c.support, nullptr, 0, c.lambda), c.chi, 5e-6) << c.how;
}

TEST_F(ReductionFactors, ColumnReductionWithAndWithoutStiffener) {
    PlateRecord strip = Plate(10, 400, 1000);
    ProfileRecord flat = Flat_Bar(100, 10);
    // Without a stiffener curve a: Φ = 0.5 (1 + 0.21·0.8 + 1) = 1.084, χ = 1/(1.084 + 0.175^½).
    EXPECT_NEAR(Calc_Column_Reduction_Factor(&strip, nullptr, nullptr, 1.0, 0), 0.665603, 1e-6);
    EXPECT_EQ(Calc_Column_Reduction_Factor(&strip, nullptr, nullptr, 0.2005, 0), 1.0);
    EXPECT_EQ(Calc_Column_Reduction_Factor(&strip, nullptr, nullptr, 0.0005, 0), 0.0);
    // Flat bar 100 × 10 on a strip 400 + 10 mm: A_sl = 1000 + 4100 = 5100 mm², centroid
    // z = (1000·60 + 4100·5)/5100 = 15.784 mm, e = 60 - 15.784 = 44.216 mm,
    // I_sl = 833 333 + 1000·44.216² + 4100·(100/12 + 10.784²) = 3 299 363 mm⁴, i = 25.435 mm,
    // α = 0.49 + 0.09·44.216/25.435 = 0.6465 (curve c), Φ = 0.5 (1 + 0.6465·0.8 + 1) = 1.2586,
    // χ = 1/(1.2586 + (1.2586² - 1)^½) = 0.4944.
    EXPECT_NEAR(Calc_Column_Reduction_Factor(&strip, &flat, nullptr, 1.0, 0), 0.494364, 1e-6);
}

TEST_F(ReductionFactors, FinalFactorInterpolatesBetweenColumnAndPlate) {
    // Unstiffened column of a plate 10 mm thick, a = 1000 mm: σ_cr,c = 189 805·(10/1000)² = 18.98.
    PlateRecord plate = Plate(10, 400, 1000);
    double sigma_cr_c = 18.980008;
    double chi_c = 0.665603;  // λ_c = 1, curve a (above)
    struct Case {
        double ratio, xi, rho_c;
        const char* how;
    } cases[] = {
        {1.5, 0.5, chi_c + 0.75 * (0.9 - chi_c), "xi = 0.5: rho_c = chi_c + 0.5·1.5 (rho - chi_c)"_cp},
        {0.8, 0.0, chi_c, "sigma_cr,p < sigma_cr,c: xi = 0, rho_c = chi_c"_cp},
        {2.5, 1.0, 0.9, "sigma_cr,p > 2 sigma_cr,c: xi = 1, rho_c = rho"_cp},
    };
    for (const auto& c : cases) {
        double xi = -1.0;
        double rho_c = Calc_Final_Reduction_Factor(&plate, nullptr, nullptr, 1.0, 100, 100, 0, c.ratio * sigma_cr_c,
                                                   0.9, 0, "", 0, 0, &xi);
        EXPECT_NEAR(rho_c, c.rho_c, 2e-6) << c.how;
        EXPECT_NEAR(xi, c.xi, 1e-5) << c.how;
    }
    double xi = -1.0;
    EXPECT_EQ(Calc_Final_Reduction_Factor(&plate, nullptr, nullptr, 1.0, 100, 100, 0, 30, 0.0005, 0, "", 0, 0, &xi),
              0.0005);
    EXPECT_EQ(xi, 0.0);
    EXPECT_EQ(Calc_Final_Reduction_Factor(&plate, nullptr, nullptr, 0.0, 100, 100, 0, 30, 0.9, 0, "", 0, 0, &xi),
              0.0);
}

// A very slender column is still a column: σ_cr,c below 1 N/mm² reduces ρ like any other.  A web
// 6 mm thick across a height of 2613 mm (the column of σ_z in the reduced-stress method):
// σ_cr,c = 189 805·(6/2613)² = 1.0008 N/mm²; with σ_cr,p = 0.6 N/mm², ξ = 0.6/1.0008 - 1 < 0 and
// ρ_c = χ_c; λ_c = 3, curve a: Φ = 0.5 (1 + 0.21·2.8 + 9) = 5.294, χ_c = 1/(5.294 + (5.294² -
// 9)^½) = 0.10356 (the plate's ρ = 0.5 was returned unreduced up to σ_cr,c = 1.001 N/mm²).
TEST_F(ReductionFactors, VerySlenderColumnStillReduces) {
    PlateRecord plate = Plate(6, 722, 2613);
    double xi = -1.0;
    EXPECT_NEAR(Calc_Final_Reduction_Factor(&plate, nullptr, nullptr, 3.0, 10, 10, 0, 0.6, 0.5, 0, "z", 0, 0, &xi),
                0.10356, 2e-5);
    EXPECT_EQ(xi, 0.0);
}

TEST_F(ReductionFactors, RelativeSlendernessWithAreaFactor) {
    ProfileRecord flat = Flat_Bar(100, 10);
    // b_eff = b: β_A = 1 and λ = (355/355)^½.
    EXPECT_NEAR(Calc_Relative_Slenderness(&flat, f(), 1, 10, 400, 400, 355, 355, 0, 0, 0), 1.0, 1e-12);
    // β_A = (1000 + 10·(200 + 10))/(1000 + 10·(400 + 10)) = 3100/5100; λ = (β_A 355/100)^½.
    EXPECT_NEAR(Calc_Relative_Slenderness(&flat, nullptr, 1, 10, 400, 200, 355, 100, 0, 0, 1),
                std::sqrt(3100.0 / 5100.0 * 3.55), 1e-12);
    EXPECT_EQ(Calc_Relative_Slenderness(&flat, f(), 1, 10, 400, 200, 355, 0.0005, 0, 0, 1), 0.0);
    std::vector<std::string> expected = {
        "bezogener Schlankheitsgrad ┼╬\\p╬r = √(╗╬\\A╬r"_cp + D +
        "f╬\\y╬r/╠╬\\cr,p╬r) = 1.000,  ╗╬\\A╬r = A╬\\sl,eff╬r/A╬\\sl╬r = 1.000"_cp};
    EXPECT_EQ(Print_Lines(), expected);
}

TEST_F(ReductionFactors, ProtocolLinesOfPlateAndShearFactors) {
    Set_Eta(1.2);
    Calc_Plate_Reduction_Factor(1, f(), 1, 1.0, 1.0);
    Calc_Plate_Reduction_Factor(0, f(), 1, 0.7, 1.0);
    Calc_Shear_Reduction_Factor(nullptr, 1, f(), 2, 1.2);
    Calc_Shear_Reduction_Factor(nullptr, 1, f(), 1, 1.2);
    Calc_Shear_Reduction_Factor(nullptr, 2, f(), 2, 1.2);
    Calc_Shear_Reduction_Factor(nullptr, 1, f(), 2, 1.0);
    Calc_Shear_Reduction_Factor(nullptr, 1, f(), 2, 0.6);
    Calc_Shear_Reduction_Factor(nullptr, 0, f(), 2, 1.2);
    Calc_Shear_Reduction_Factor(nullptr, 0, f(), 1, 1.2);
    Calc_Shear_Reduction_Factor(nullptr, 0, f(), 2, 0.6);
    Calc_Shear_Reduction_Factor(nullptr, 1, nullptr, 2, 0.6);
    Calc_Shear_Reduction_Factor(nullptr, 1, f(), 0, 0.6);
    std::vector<std::string> expected = {
        "Abminderungsfaktor ╦ = (┼╬\\p╬r−0.055"_cp + D +
            "(3+Ê))/┼╬\\p╬r² = 0.780 ¾ 1  für ┼╬\\p╬r > 0.5 + √(0.085−0.055"_cp + D +
            "Ê) = 0.673,  Ê = 1.000"_cp,
        "Abminderungsfaktor ╦ = 1  für ┼╬\\p╬r < 0.748,  Ê = 1.000"_cp,
        "Abminderungsfaktor ╝╬\\w╬r = 1.37/(0.7+┼╬\\w╬r) = 0.721  für ┼╬\\w╬r ‗ 1.08 (starre Auflagersteife)"_cp,
        "Abminderungsfaktor ╝╬\\w╬r = 1.37/(0.7+┼╬\\w╬r) = 0.721  für ┼╬\\w╬r ‗ 1.08"_cp,
        "Abminderungsfaktor ╝╬\\w╬r = 0.83/┼╬\\w╬r = 0.692  für ┼╬\\w╬r ‗ 1.08 (verformbare Auflagersteife)"_cp,
        "Abminderungsfaktor ╝╬\\w╬r = 0.83/┼╬\\w╬r = 0.830  für 0.83/┴ = 0.692 ¾ ┼╬\\w╬r < 1.08"_cp,
        "Abminderungsfaktor ╝╬\\w╬r = 1.200 = ┴  für ┼╬\\w╬r < 0.83/┴ = 0.692"_cp,
        "Abminderungsfaktor ╝╬\\w╬r = 0 (keine Auflagersteife)"_cp,
        // the shorter level names the reason too: a bare 0 read as a fault of the calculation
        "Abminderungsfaktor ╝╬\\w╬r = 0 (keine Auflagersteife)"_cp,
        "Abminderungsfaktor ╝╬\\w╬r = 1.200 = ┴  für ┼╬\\w╬r < 0.83/┴ = 0.692"_cp,
    };
    EXPECT_EQ(Print_Lines(), expected);
}

TEST_F(ReductionFactors, ProtocolLinesOfColumnAndFinalFactor) {
    PlateRecord plate = Plate(10, 400, 1000);
    Calc_Column_Reduction_Factor(&plate, nullptr, f(), 0.15, 2);
    Calc_Column_Reduction_Factor(&plate, nullptr, f(), 1.0, 1);
    Calc_Final_Reduction_Factor(&plate, nullptr, f(), 1.0, 100, 100, 0, 1.5 * 18.980008, 0.9, 2, "z", 0, 0, nullptr);
    Calc_Final_Reduction_Factor(&plate, nullptr, f(), 1.0, 100, 100, 0, 2.5 * 18.980008, 0.9, 1, "", 0, 0, nullptr);
    std::vector<std::string> expected = {
        "Abminderungsfaktor ╝╬\\c╬r = 1  für ┼╬\\c╬r ¾ 0.2"_cp,
        "Abminderungsfaktor ╝╬\\c╬r = 0.666 ¾ 1  für ┼╬\\c╬r > 0.2"_cp,
        // level 2: the column's critical stress, χ_c with Φ and α, ρ_c with ξ
        "kritische Beulspannung ╠╬\\cr,c╬r = ╔²"_cp + D + "E/(12"_cp + D + "(1−ã²))"_cp + D +
            "(t/b')² = 19.0 N/mm²,  b' = 1000.0 mm"_cp,
        "Abminderungsfaktor ╝╬\\c╬r = 1/(Ñ+√(Ñ²−┼╬\\c╬r²)) = 0.666 ¾ 1  für ┼╬\\c╬r > 0.2"_cp,
        "  mit Ñ = 0.5"_cp + D + "(1+║"_cp + D + "(┼╬\\c╬r−0.2)+┼╬\\c╬r²) = 1.084,  ║ = 0.21 für Knicklinie 'a'"_cp,
        "endgültiger Abminderungsfaktor ╦╬\\c,z╬r = (╦╬\\z╬r−╝╬\\c╬r)"_cp + D + "Ð"_cp + D +
            "(2−Ð) + ╝╬\\c╬r = 0.841  mit  Ð = ╠╬\\cr,p╬r/╠╬\\cr,c╬r−1 = 0.500"_cp,
        // level 1
        "kritische Beulspannung ╠╬\\cr,c╬r = ╔²"_cp + D + "E/(12"_cp + D + "(1−ã²))"_cp + D +
            "(t/b')² = 19.0 N/mm²,  b' = 1000.0 mm"_cp,
        "Abminderungsfaktor ╝╬\\c╬r = 0.666 ¾ 1  für ┼╬\\c╬r > 0.2"_cp,
        "endgültiger Abminderungsfaktor ╦╬\\c╬r = (╦−╝╬\\c╬r)"_cp + D + "Ð"_cp + D +
            "(2−Ð) + ╝╬\\c╬r = 0.900  mit  Ð = 1.000"_cp,
    };
    EXPECT_EQ(Print_Lines(), expected);
}

}  // namespace
