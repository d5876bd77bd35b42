// Shear buckling of a girder web (EN 1993-1-5 section 5, Annex A.3) against values worked out by
// hand, and its protocol lines.
#include "plate_buckling/shear_buckling.h"

#include "formula_fixture.h"

namespace {

class ShearBuckling : public FormulaFixture {
protected:
    // Web 1000 × 10, a = 2000, S355, γM1 = 1.1, η = 1.2 of the German set.
    void SetUp() override {
        FormulaFixture::SetUp();
        Set_Eta(1.2);
        web = Plate(10, 1000, 2000);
        flange = Plate(20, 300, 2000);
        r = ShearBucklingRecord{};
        r.web = &web;
        r.flange_1 = &flange;
        r.flange_2 = &flange;
        r.h_w = 1000;
        r.web_count = 1;
        r.tau_Ed = 100;
        r.support_stiffener = 1;
        r.gamma_M0 = 1.0;
        r.gamma_M1 = 1.1;
    }
    PlateRecord web, flange;
    ShearBucklingRecord r;
};

// f_yw h_w t_w/(√3 γM1) = 355·1000·10/(1.7321·1.1) = 1 863 267 N.
const double kPlastic = 355.0 * 1000 * 10 / (1.7320508075688772 * 1.1);

TEST_F(ShearBuckling, ReferenceWebWithRigidAndNonRigidEndPost) {
    // k_τ = 5.34 + 4/2² = 6.34; τ_cr = 6.34·18.980 = 120.33 N/mm²; λ_w = 0.76 (355/120.33)^½ = 1.3054
    // (1.3052 with the rounded h_w/(37.4 t ε k_τ^½) of (5.6)).
    EXPECT_NEAR(Calc_Shear_Buckling_Coefficient(&web, nullptr, 0, 0, 1, 0, nullptr, 0), 6.34, 1e-12);
    EXPECT_NEAR(Calc_Shear_Critical_Stress(&web, nullptr, 0, 0, 0, nullptr, 0), 120.33325, 1e-4);
    // Rigid end post: χ_w = 1.37/(0.7 + 1.3054) = 0.68316, V_bw,Rd = 1272.9 kN (1273.1 kN with
    // λ_w = 1.3052); non-rigid: χ_w = 0.83/1.3054 = 0.63583, V_bw,Rd = 1184.7 kN (1184.9 kN).
    EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&r, nullptr, 0), 1272917.5, 1.0);
    EXPECT_NEAR(r.V_bw_Rd_out, 1272917.5, 1.0);
    r.support_stiffener = 2;
    EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&r, nullptr, 0), 1184726.7, 1.0);
    // Without a support stiffener χ_w = 0 and only the flanges would carry (none here).
    r.support_stiffener = 0;
    EXPECT_EQ(Calc_Shear_Buckling_Resistance(&r, nullptr, 0), 0.0);
}

TEST_F(ShearBuckling, FlangeContributionAndLimit) {
    // Flanges 300 × 20 (b_f <= 10 + 30·0.8136·20 = 498.2): c = 2000 (0.25 + 1.6·300·20²/(10·1000²))
    // = 538.4 mm; V_bf,Rd = 300·20²·355/(538.4·1.1) = 71.93 kN; with M_Ed = 1000 kNm and
    // M_f,Rd = 2172.6 kNm: 71.93 (1 - (1000/2172.6)²) = 56.69 kN.
    r.A_f1 = r.A_f2 = 6000;
    EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&r, nullptr, 0), 1272917.5 + 71930.3, 1.0);
    r.M_Ed = -1e9;
    EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&r, nullptr, 0), 1272917.5 + 56691.4, 1.0);
    // |M_Ed| at M_f,Rd: flanges fully used.
    r.M_Ed = 2172.6e6;
    EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&r, nullptr, 0), 1272917.5, 1.0);
    // A stocky web reaches the limit η f_yw h_w t_w/(√3 γM1).
    PlateRecord stocky = Plate(10, 400, 800);
    r.web = &stocky;
    r.h_w = 400;
    r.A_f1 = r.A_f2 = 0;
    r.M_Ed = 0;
    EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&r, nullptr, 0), 1.2 * kPlastic * 0.4, 1.0);
    // Two webs: web part and limit doubled.
    r.web = &web;
    r.h_w = 1000;
    r.web_count = 2;
    EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&r, nullptr, 0), 2 * 1272917.5, 2.0);
}

TEST_F(ShearBuckling, FlangesOfTheSameAxialResistanceGiveTheSmallerContribution) {
    // Flanges 300 × 20 and 200 × 30 of f_y = 355: the same axial resistance b_f t_f f_y =
    // 2130 kN, so EN 1993-1-5 5.4(1) names neither; either order takes the smaller V_bf,Rd.
    //   300 × 20: c = 2000 (0.25 + 1.6·300·20²/(10·1000²)) = 538.4 mm,
    //             V_bf,Rd = 300·20²·355/(538.4·1.1) = 71.930 kN;
    //   200 × 30: c = 2000 (0.25 + 1.6·200·30²/(10·1000²)) = 557.6 mm,
    //             V_bf,Rd = 200·30²·355/(557.6·1.1) = 104.180 kN.
    PlateRecord wide = Plate(20, 300, 2000), thick = Plate(30, 200, 2000);
    r.A_f1 = r.A_f2 = 6000;
    const struct {
        PlateRecord *first, *second;
    } orders[] = {{&wide, &thick}, {&thick, &wide}};
    for (const auto& o : orders) {
        r.flange_1 = o.first;
        r.flange_2 = o.second;
        EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&r, nullptr, 0), 1272917.5 + 71930.3, 1.0) << o.first->width;
    }
}

TEST_F(ShearBuckling, CoefficientWithLongitudinalStiffeners) {
    // One flat bar 100 × 10 between sub-panels of 495 mm, the rule of the orthotropic plate's full
    // widths handed over (1): A.3 takes the stiffener's strips of 15εt = 122.04 mm each side
    // (9.1(2)) whatever the model of σ_cr,p, 10 + 2·122.04 = 254.08 mm, I_sl = 3 025 192 mm⁴
    // (below), I_sl/(t³ h_w) = 3.02519; A.3(3): 4.1 + (6.3 + 0.18·3.02519)/4 + 2.2·3.02519^⅓ =
    // 8.99294.  The half sub-panels (495 + 495)/2 + 10 = 505 mm gave I_sl = 3 400 417 mm⁴ and
    // 9.13628, a k_τ too high.
    BucklingStiffenerGroup one = Group(1, 100, 10);
    EXPECT_NEAR(Calc_Shear_Buckling_Coefficient(&web, &one, 495, 495, 1, 1, nullptr, 0), 8.99294, 1e-5);
    // Three stiffeners (each with 10 + 2·122.04 mm): I_sl = 9 075 577 mm⁴;
    // k_τ,sl = max(9·9.0756^¾/4, (2.1/10)(9 075 577/1000)^⅓) = 11.7649; k_τ = 6.34 + 11.7649.
    BucklingStiffenerGroup three = Group(3, 100, 10);
    EXPECT_NEAR(Calc_Shear_Buckling_Coefficient(&web, &three, 250, 250, 1, 0, nullptr, 0), 18.104899, 1e-5);
    // One flat bar 100 × 10 with the strips of 15εt = 122.04 mm (9.1(2)) 200 mm from a flange:
    // towards the flange the whole 200 mm is there (a flange is no neighbouring stiffener), so
    // the strip is 10 + 122.04 + 122.04 = 254.08 mm, I_sl = 3 025 192 mm⁴ (worked in
    // PatchCoefficient.LongitudinalStiffenerNearTheLoadedFlange), I_sl/(t³ h_w) = 3.02519;
    // A.3(3): 4.1 + (6.3 + 0.18·3.02519)/4 + 2.2·3.02519^⅓ = 8.99294 (half of 200 mm gave
    // 232.04 mm, 2 966 642 mm⁴ and 8.96964).
    EXPECT_NEAR(Calc_Shear_Buckling_Coefficient(&web, &one, 200, 790, 1, 0, nullptr, 0), 8.99294, 1e-5);
    // Two flat bars 100 × 10 at 100 and 400 mm from a flange (centre lines; distances 100, 300):
    // clear sub-panels 100 - 5 = 95, 300 - 10 = 290 and 1000 - (95 + 290 + 2·10) = 595 mm.  Each
    // stiffener takes its own strip of 15εt = 122.04 mm a side (9.1(2)): the first towards its
    // flange the whole 95 mm (a flange is no neighbouring stiffener), towards the second
    // min(122.04, 290/2); the second min(122.04, 145) and min(122.04, 595) towards the other
    // flange.  Strips 10 + 95 + 122.04 = 227.04 and 10 + 2·122.04 = 254.08 mm.
    //   227.04: A_p = 2270.42 mm², z = (1000·60 + 2270.42·5)/3270.42 = 21.8174 mm from the plate's
    //     outer face, I = 10·100³/12 + 1000·38.1826² + 227.04·10³/12 + 2270.42·16.8174²
    //     = 833 333 + 1 457 911 + 18 920 + 642 133 = 2 952 297 mm⁴;
    //   254.08: 3 025 192 mm⁴ (as the single stiffener above).
    // I_sl = the sum (A.3(2)) = 5 977 490 mm⁴, I_sl/(t³ h_w) = 5.97749; α = 2 < 3, A.3(3):
    // k_τ = 4.1 + (6.3 + 0.18·5.97749)/4 + 2.2·5.97749^⅓ = 9.93665.  Half of the 95 mm towards the
    // flange for both (10 + 47.5 + 122.04 = 179.54 mm, 2·2 791 170 mm⁴) gave 9.82887.
    BucklingStiffenerGroup two = Group(2, 100, 10);
    two.distance[0] = 100, two.distance[1] = 300;
    EXPECT_NEAR(Calc_Shear_Buckling_Coefficient(&web, &two, 95, 290, 1, 0, nullptr, 0), 9.93665, 1e-5);
    // The other neighbouring pair hands over the same group: the same k_τ.
    EXPECT_NEAR(Calc_Shear_Buckling_Coefficient(&web, &two, 290, 595, 1, 0, nullptr, 0), 9.93665, 1e-5);
    // a/h_w = 1.0005 counts as not above 1: 4 + 5.34/α².
    PlateRecord square = Plate(10, 1000, 1000.5);
    EXPECT_NEAR(Calc_Shear_Buckling_Coefficient(&square, nullptr, 0, 0, 1, 0, nullptr, 0), 4 + 5.34 / (1.0005 * 1.0005),
                1e-12);
}

TEST_F(ShearBuckling, StiffenersKeepTheirStripsWhateverTheSubpanelsHandedOver) {
    // Three flat bars 100 × 10 at 200, 500 and 800 mm on the web 1000 × 10 (a = 2000, S355):
    // clear sub-panels 195, 290, 290 and 195 mm.  Each stiffener's strip is 15εt = 15·0.8136·10 =
    // 122.04 mm a side (9.1(2)), below half of 290 mm and below 195 mm towards a flange: 10 +
    // 2·122.04 = 254.08 mm, I = 3 025 192 mm⁴ each (CoefficientWithLongitudinalStiffeners),
    // I_sl = 9 075 577 mm⁴ (A.3(1): the sum), I_sl/(t³ h_w) = 9.07558; three stiffeners take
    // (A.5): k_τ,sl = max(9·9.07558^¾/2², (2.1/10)·9075.577^⅓ = 4.38) = 11.7649, k_τ = 5.34 +
    // 4/2² + 11.7649 = 18.10490.  The sub-panels handed over (the pair next to the governing
    // stiffener, or with the reduced-stress method b_1 reaching to the plate's edge once the
    // neighbouring stiffener has left the compression zone: 195 + 10 + 290 = 495 mm) and the
    // rule of the orthotropic plate's full widths change nothing: k_τ is the geometry's, not the
    // stresses'.  With the full widths of the pair it was 10 + 290 = 300 mm each (k_τ 18.40) and
    // 10 + (495 + 290)/2 = 402.5 mm with b_1 at the edge (18.87).
    BucklingStiffenerGroup three = Group(3, 100, 10);
    three.distance[0] = 200, three.distance[1] = 300, three.distance[2] = 300;
    const struct {
        double b1, b2;
        int rule;
    } cases[] = {{195, 290, 0}, {290, 290, 0}, {495, 290, 0}, {195, 290, 1}, {290, 290, 1}, {495, 290, 1}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Calc_Shear_Buckling_Coefficient(&web, &three, c.b1, c.b2, 1, c.rule, nullptr, 0), 18.104899, 1e-5)
            << c.b1 << " | " << c.b2 << ", rule " << c.rule;
        // τ_cr = k_τ σ_E = 18.10490·18.98001 = 343.631 N/mm².
        EXPECT_NEAR(Calc_Shear_Critical_Stress(&web, &three, c.b1, c.b2, c.rule, nullptr, 0), 343.631, 1e-3)
            << c.b1 << " | " << c.b2 << ", rule " << c.rule;
    }
}

TEST_F(ShearBuckling, RequiredCheckAgainst72EpsilonOverEta) {
    // 72·0.8136/1.2 = 48.82 < 100: required; S235, t = 20: 50 <= 72/1.2 = 60: not.
    EXPECT_EQ(Check_Shear_Buckling_Required(&web, nullptr, 0, 0, 1, 0, f(), 2, "w"), 1);
    PlateRecord stocky = Plate(20, 1000, 2000, 235);
    EXPECT_EQ(Check_Shear_Buckling_Required(&stocky, nullptr, 0, 0, 1, 0, f(), 0, "w"), 0);
    // A slender web asks for the check that follows; it is no failure: no red sign, no "!!".
    std::vector<std::string> expected = {
        std::string("Schubbeulen: h╬\\w╬r/t╬\\w╬r = 100.00 > 72"_cp) + D +
            "¥/┴ = 48.82,  h╬\\w╬r = 1000.0 mm,  t╬\\w╬r = 10.0 mm  ê  genauer Nachweis"_cp,
        "h╬\\w╬r/t╬\\w╬r = 50.00 ¾ 72"_cp + D + "¥/┴ = 60.00  "_cp + OK,
    };
    EXPECT_EQ(Print_Lines(), expected);
}

// eta = 1.0 for a web above S460 (EN 1993-1-5 5.1(2)), 1.2 up to it.  Stocky web 400 × 10,
// a = 800, no flanges, rigid end post: k_tau = 5.34 + 4/2² = 6.34, sigma_E = 189 805·(10/400)² =
// 118.63, tau_cr = 752.08 N/mm².
//  S690: lambda_w = 0.76 (690/752.08)^½ = 0.7280 < 0.83/1.0: chi_w = eta = 1.0,
//        V_b,Rd = 1.0·690·400·10/(√3·1.1) = 1448.62 kN (eta 1.2 gave chi_w = 0.83/0.728 = 1.140:
//        1651.7 kN, 14 % unsafe); 72 eps/eta = 72 (235/690)^½/1.0 = 42.02 > 40: no check needed.
//  S460: lambda_w = 0.76 (460/752.08)^½ = 0.5944 < 0.83/1.2 = 0.692: chi_w = 1.2,
//        V_b,Rd = 1.2·460·4000/(√3·1.1) = 1158.90 kN.
TEST_F(ShearBuckling, StockyWebAboveS460TakesEtaOne) {
    struct Case {
        double f_y, V_b, limit;
        int required;
        const char* how;
    } cases[] = {
        {690, 1448624.3, 1448624.3, 0, "S690: chi_w = eta = 1.0"},
        {460, 1158899.4, 1158899.4, 0, "S460: chi_w = eta = 1.2"},
    };
    for (const auto& c : cases) {
        PlateRecord stocky = Plate(10, 400, 800, c.f_y);
        r.web = &stocky;
        r.h_w = 400;
        EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&r, nullptr, 0), c.V_b, 1.0) << c.how;
        EXPECT_NEAR(r.V_b_Rd_limit_out, c.limit, 1.0) << c.how;
        EXPECT_EQ(Check_Shear_Buckling_Required(&stocky, nullptr, 0, 0, 1, 0, nullptr, 0, "w"), c.required) << c.how;
    }
    // The same web 360 × 8 (45 > 42.02) in S690 asks for the check.
    PlateRecord slender = Plate(8, 360, 800, 690);
    EXPECT_EQ(Check_Shear_Buckling_Required(&slender, nullptr, 0, 0, 1, 0, f(), 1, "w"), 1);
    EXPECT_EQ(Print_Lines(), std::vector<std::string>{"Schubbeulen: h╬\\w╬r/t╬\\w╬r = 45.00 > 72"_cp + D +
                                                      "¥/┴ = 42.02  ê  genauer Nachweis"_cp});
    // chi_w of the reduced-stress method reads the same eta: lambda_w = 0.728 in S690 gives 1.0,
    // in S460 0.83/0.728 = 1.1401 (beyond 0.692).
    EXPECT_NEAR(Calc_Shear_Reduction_Factor(&slender.material, 1, nullptr, 0, 0.728), 1.0, 1e-12);
    PlateRecord s460 = Plate(8, 360, 800, 460);
    EXPECT_NEAR(Calc_Shear_Reduction_Factor(&s460.material, 1, nullptr, 0, 0.728), 0.83 / 0.728, 1e-12);
}

TEST_F(ShearBuckling, CriticalStressThatCannotBeFoundFailsTheCheck) {
    r.A_f1 = r.A_f2 = 6000;
    // α_cr given as 0: the flanges alone (71.9 kN) must not stand in for the web's resistance.
    r.cr_method = 2;
    r.alpha_cr_known = 0.0;
    EXPECT_EQ(Calc_Shear_Buckling_Resistance(&r, f(), 0), 0.0);
    EXPECT_EQ(r.V_bw_Rd_out, 0.0);
    // A negative shear stress buckles as a positive one: α_cr = 1.2033 of τ = -100.
    r.alpha_cr_known = 1.2033325365943564;
    r.tau_Ed = -100;
    r.A_f1 = r.A_f2 = 0;
    EXPECT_NEAR(Calc_Shear_Buckling_Resistance(&r, nullptr, 0), 1272917.5, 1.0);
    // A web without thickness: red message, no resistance.
    PlateRecord none = Plate(0, 1000, 2000);
    r.web = &none;
    EXPECT_EQ(Calc_Shear_Buckling_Resistance(&r, f(), 0), 0.0);
    std::vector<std::string> expected = {
        "kritische Schubbeulspannung nicht ermittelbar " + FAILED,
        std::string(Get_Red_Colour_Code()) + "Abmessungen des Beulfelds überprüfen"_cp + Get_Colour_Off_Code() + " " +
            FAILED,
    };
    EXPECT_EQ(Print_Lines(), expected);
}

TEST_F(ShearBuckling, ProtocolLinesOfTheWebPart) {
    Calc_Shear_Buckling_Resistance(&r, f(), 1);
    Calc_Shear_Buckling_Resistance(&r, f(), 2);
    std::vector<std::string> expected = {
        "Schubbeulwert für a/h╬\\w╬r = 2.00 > 1:  k╬\\Í╬r = 5.34 + 4/(a/h╬\\w╬r)² = 6.34"_cp,
        "kritische Schubbeulspannung Í╬\\cr,p╬r = k╬\\Í╬r"_cp + D + "╠╬\\E╬r = 120.3 N/mm²,  ╠╬\\E╬r = 19.0 N/mm²"_cp,
        "bezogener Schlankheitsgrad ┼╬\\w╬r = 0.76"_cp + D + "√(f╬\\y╬r/Í╬\\cr,p╬r) = 1.305"_cp,
        "Abminderungsfaktor ╝╬\\w╬r = 1.37/(0.7+┼╬\\w╬r) = 0.683  für ┼╬\\w╬r ‗ 1.08"_cp,
        "Beanspruchbarkeit V╬\\bw,Rd╬r = (╝╬\\w╬r"_cp + D + "f╬\\y╬r"_cp + D + "h╬\\w╬r"_cp + D + "t╬\\w╬r) / (√3"_cp + D +
            "└╬\\M1╬r) = 1272.92 kN"_cp,
        "Bemessungswert der Beanspruchbarkeit V╬\\b,Rd╬r = V╬\\bw,Rd╬r = 1272.9 kN"_cp,
        // level 2
        "╬SEC 3-1-5, Anhang A.3 (Schubbeulwert):"_cp,
        "Schubbeulwert für a/h╬\\w╬r = 2.00 > 1:  k╬\\Í╬r = 5.34 + 4/(a/h╬\\w╬r)² = 6.34,  a = 2000.0 mm,  h╬\\w╬r = 1000.0 mm"_cp,
        "kritische Schubbeulspannung Í╬\\cr,p╬r = k╬\\Í╬r"_cp + D + "╠╬\\E╬r = 120.3 N/mm²,  ╠╬\\E╬r = ╔²"_cp + D + "E/(12"_cp +
            D + "(1−ã²))"_cp + D + "(t/b')² = 19.0 N/mm²,  b' = 1000.0 mm"_cp,
        "bezogener Schlankheitsgrad ┼╬\\w╬r = 0.76"_cp + D + "√(f╬\\y╬r/Í╬\\cr,p╬r) = 1.305"_cp,
        "Abminderungsfaktor ╝╬\\w╬r = 1.37/(0.7+┼╬\\w╬r) = 0.683  für ┼╬\\w╬r ‗ 1.08 (starre Auflagersteife)"_cp,
        "Beanspruchbarkeit V╬\\bw,Rd╬r = (╝╬\\w╬r"_cp + D + "f╬\\y╬r"_cp + D + "h╬\\w╬r"_cp + D + "t╬\\w╬r) / (√3"_cp + D +
            "└╬\\M1╬r) = 1272.92 kN"_cp,
        "Bemessungswert der Beanspruchbarkeit V╬\\b,Rd╬r = V╬\\bw,Rd╬r = 1272.9 kN  <  lim V╬\\b,Rd╬r  ê  V╬\\b,Rd╬r = 1272.9 kN"_cp,
        "  mit lim V╬\\b,Rd╬r = 1"_cp + D + "(┴"_cp + D + "f╬\\y╬r"_cp + D + "h╬\\w╬r"_cp + D + "t╬\\w╬r)/(√3"_cp + D +
            "└╬\\M1╬r) = 2235.92 kN"_cp,
    };
    EXPECT_EQ(Print_Lines(), expected);
}

}  // namespace
