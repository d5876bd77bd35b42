// Panel reduction factor and effective widths after EN 1993-1-5 4.4 to 4.5.4 against values
// worked out by hand, and their protocol lines.
#include "plate_buckling/panel_reduction.h"
#include "plate_buckling/flange_induced_buckling.h"

#include "formula_fixture.h"

namespace {

class PanelReduction : public FormulaFixture {
protected:
    // An internal plate element t × 1000 mm of S355, a = 3000 mm, under σ_1, σ_2.
    BucklingPanelRecord Panel(PlateRecord* plate, double sigma_1, double sigma_2) {
        BucklingPanelRecord r{};
        r.plate = plate;
        r.support_kind = 1;
        r.sigma_1 = sigma_1;
        r.sigma_2 = sigma_2;
        r.gamma_M0 = 1.0;
        Reset_Buckling_Stiffener_Group(&r.group);
        return r;
    }
};

TEST_F(PanelReduction, EffectiveWidthsOfInternalElements) {
    PlateRecord plate = Plate(10, 1000, 3000);
    // Uniform compression: k_σ = 4, σ_cr = 4·18.98 = 75.92, λ_p = (355/75.92)^½ = 2.1624,
    // ρ = (2.1624 - 0.22)/2.1624² = 0.41540: b_eff = 415.4 mm, b_e1 = b_e2 = 207.7 mm.
    BucklingPanelRecord uniform = Panel(&plate, 100, 100);
    EXPECT_NEAR(Calc_Panel_Effective_Width(&uniform, nullptr, 0), 415.4002, 1e-3);
    EXPECT_NEAR(uniform.b_e1_out, 207.7001, 1e-3);
    EXPECT_EQ(uniform.b_t_eff_out, 0.0);
    // Bending, t = 8 (c/t = 125 > 124ε = 100.9, classified without stress): k_σ = 23.88,
    // σ_cr = 23.88·12.147 = 290.08, λ_p = 1.1063, ρ = (1.1063 - 0.11)/1.1063² = 0.81406;
    // b_t = 500, b_c,eff = 0.81406·1000/2 = 407.03, b_e1 = 0.4·407.03 = 162.81.
    PlateRecord thin = Plate(8, 1000, 3000);
    BucklingPanelRecord bending = Panel(&thin, 100, -100);
    bending.classify_without_stress = 1;
    EXPECT_NEAR(Calc_Panel_Effective_Width(&bending, nullptr, 0), 407.0304, 1e-3);
    EXPECT_NEAR(bending.b_e1_out, 162.8122, 1e-3);
    EXPECT_NEAR(bending.b_t_eff_out, 500.0, 1e-9);
    // No compression: full width, no tension width.
    BucklingPanelRecord tension = Panel(&plate, 0, -50);
    EXPECT_EQ(Calc_Panel_Effective_Width(&tension, nullptr, 0), 1000.0);
    EXPECT_EQ(tension.b_e1_out, 1000.0);
    EXPECT_EQ(tension.b_t_eff_out, 0.0);
    // Class 3 (t = 30: c/t = 33.3 < 42ε): no reduction.
    PlateRecord thick = Plate(30, 1000, 3000);
    BucklingPanelRecord stocky = Panel(&thick, 100, 100);
    EXPECT_EQ(Calc_Panel_Effective_Width(&stocky, nullptr, 0), 1000.0);
    // A plate without yield strength cannot be classified: not determinable, not full width.
    PlateRecord no_steel = Plate(10, 1000, 3000, 0.0);
    BucklingPanelRecord unknown = Panel(&no_steel, 100, 100);
    EXPECT_EQ(Calc_Panel_Effective_Width(&unknown, nullptr, 0), 0.0);
}

TEST_F(PanelReduction, UniformCompressionWithinTheToleranceFromEitherEdge) {
    // 1000 × 10 of S355 under 100 N/mm² on one edge and 100.0005 on the other: edge stresses
    // within 0.001 are a uniform compression (ψ = 1), whichever edge carries the larger.  Class 4
    // (c/t = 100 > 42ε = 34.2), k_σ = 4, σ_cr = 4·189 800·(10/1000)² = 75.92, λ_p =
    // (355/75.92)^½ = 2.1624, ρ = (2.1624 - 0.22)/2.1624² = 0.41540: b_eff = 415.40 mm.  (With the
    // larger stress on edge 2 the plate was taken as wholly in tension, class 1, unreduced.)
    PlateRecord plate = Plate(10, 1000, 3000);
    const struct {
        double sigma_1, sigma_2;
    } cases[] = {{100, 100.0005}, {100.0005, 100}, {100, 100}};
    for (const auto& c : cases) {
        BucklingPanelRecord panel = Panel(&plate, c.sigma_1, c.sigma_2);
        EXPECT_NEAR(Calc_Panel_Effective_Width(&panel, nullptr, 0), 415.4002, 1e-3) << c.sigma_1 << " " << c.sigma_2;
        EXPECT_NEAR(panel.b_e1_out, 207.7001, 1e-3) << c.sigma_1 << " " << c.sigma_2;
        EXPECT_EQ(Is_Panel_Class_4(&plate, 1, c.sigma_1, c.sigma_2, 0, 1.0, nullptr, 0), 1) << c.sigma_1 << " " << c.sigma_2;
    }
}

TEST_F(PanelReduction, CriticalStressByGivenAlphaAndInteraction) {
    PlateRecord plate = Plate(10, 1000, 3000);
    // α_cr = 2 given: σ_cr = 200, λ_p = 1.3323, ρ = (1.3323 - 0.22)/1.775 = 0.62664.
    EXPECT_NEAR(Calc_Panel_Reduction_Factor(&plate, 1, 0, 100, 100, 1000, 1.0, nullptr, 0, 0, 0, 0, 2, 2.0, 0, 0,
                                            nullptr, 0),
                0.626643, 1e-6);
    // The same α_cr known from the eigenvalue tool (method 1) is used without running it.
    EXPECT_NEAR(Calc_Panel_Reduction_Factor(&plate, 1, 0, 100, 100, 1000, 1.0, nullptr, 0, 0, 0, 0, 1, 2.0, 0, 0,
                                            nullptr, 0),
                0.626643, 1e-6);
    // Interaction: a = 612.37 mm gives σ_cr,c = 189 805·(10/612.37)² = 50.61 = σ_cr,p/1.5, ξ = 0.5;
    // λ_c = (355/50.61)^½ = 2.6484, curve a: χ_c = 0.13148; ρ_c = 0.75·(0.41540 - 0.13148) + 0.13148.
    PlateRecord short_panel = Plate(10, 1000, 612.3724356957945);
    EXPECT_NEAR(Calc_Panel_Reduction_Factor(&short_panel, 1, 1, 100, 100, 1000, 1.0, nullptr, 0, 0, 0, 0, 0, 0, 0, 0,
                                            nullptr, 0),
                0.344419, 1e-6);
    EXPECT_EQ(Calc_Panel_Reduction_Factor(&plate, 1, 1, 0, -10, 1000, 1.0, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, 0),
              1.0);
    // A column of σ_cr,c below 1 N/mm² still interacts: 6 mm, b = 4000, a = 2613 mm.
    //   σ_cr,p = 4·189 800 (6/4000)² = 1.7082, λ_p = (355/1.7082)^½ = 14.416, ρ = (14.416 - 0.22)/14.416²
    //   = 0.068309; σ_cr,c = 189 800 (6/2613)² = 1.0008, ξ = 1.7082/1.0008 - 1 = 0.7069;
    //   λ_c = (355/1.0008)^½ = 18.834, Φ = 0.5 (1 + 0.21·18.634 + 18.834²) = 179.82, χ_c = 0.0027882;
    //   ρ_c = (0.068309 - 0.002788)·0.7069·1.2931 + 0.002788 = 0.06268 (ρ came back unreduced).
    PlateRecord slender = Plate(6, 4000, 2613);
    EXPECT_NEAR(Calc_Panel_Reduction_Factor(&slender, 1, 1, 100, 100, 4000, 1.0, nullptr, 0, 0, 0, 0, 0, 0, 0, 0,
                                            nullptr, 0),
                0.06268, 1e-4);
}

TEST_F(PanelReduction, CriticalStressThatCannotBeFoundIsReported) {
    PlateRecord plate = Plate(10, 1000, 3000);
    EXPECT_EQ(Calc_Panel_Reduction_Factor(&plate, 1, 0, 100, 100, 1000, 1.0, nullptr, 0, 0, 0, 0, 2, 0.0, 0, 0, f(), 2),
              0.0);
    EXPECT_EQ(Calc_Panel_Reduction_Factor(&plate, 1, 0, 100, 100, 1000, 1.0, nullptr, 0, 0, 0, 0, 5, 1.0, 0, 0, f(), 1),
              0.0);
    std::vector<std::string> expected = {
        "Plattenbeulen:",
        "kritische Beulspannung ╬S(extern ermittelt)╬r nicht ermittelbar "_cp + FAILED,
        "kritische Beulspannung nicht ermittelbar " + FAILED,
    };
    EXPECT_EQ(Print_Lines(), expected);
    EXPECT_NEAR(Get_OLI_Left_Indent(), 0.0, 1e-9);
}

TEST_F(PanelReduction, ProtocolLines) {
    PlateRecord plate = Plate(10, 1000, 3000);
    BucklingPanelRecord uniform = Panel(&plate, 100, 100);
    uniform.cr_method = 2;
    uniform.alpha_cr_known = 2.0;
    Calc_Panel_Effective_Width(&uniform, f(), 1);
    BucklingPanelRecord tension = Panel(&plate, 0, -50);
    Calc_Panel_Effective_Width(&tension, f(), 2);
    std::vector<std::string> expected = {
        "Querschnittsklasse 4 für 64.38 < c/t = 100.00"_cp,
        "kritische Beulspannung ╠╬\\cr,p╬r = ║╬\\cr╬r"_cp + D + "╠╬\\Ed╬r = 200.0 N/mm²,  ║╬\\cr╬r = 2.000 ╬S(extern ermittelt)╬r"_cp,
        "bezogener Schlankheitsgrad ┼╬\\p╬r = √(f╬\\y╬r/╠╬\\cr,p╬r) = 1.332"_cp,
        "Abminderungsfaktor ╦ = (┼╬\\p╬r−0.055"_cp + D + "(3+Ê))/┼╬\\p╬r² = 0.627 ¾ 1  für ┼╬\\p╬r > 0.5 + √(0.085−0.055"_cp +
            D + "Ê) = 0.673,  Ê = 1.000"_cp,
        "wirksame Breite b╬\\c,eff╬r = ╦"_cp + D + "b = 626.6 mm  (b╬\\e1╬r = 313.3 mm,  b╬\\e2╬r = 313.3 mm)"_cp,
        "Zugblech:  b = 1000.0 mm, ╠╬\\1╬r = 0.0 N/mm², ╠╬\\2╬r = -50.0 N/mm²"_cp,
        "wirksame Breite b╬\\t,eff╬r = b = 1000.0 mm"_cp,
    };
    EXPECT_EQ(Print_Lines(), expected);
}

}  // namespace
