// The reduced-stress check of one panel (EN 1993-1-5 section 10) against values worked out by
// hand from the standard's formulas, and its protocol lines.
#include "plate_buckling/reduced_stress_panel.h"

#include <algorithm>

#include "formula_fixture.h"

namespace {

class ReducedStressPanel : public FormulaFixture {
protected:
    // Unstiffened plate 10 × 1000, a = 2000, S355, γM1 = 1.1: σ_E = π² 210000/(12·0.91)·(10/1000)²
    // = 18.980 N/mm², f_y/γM1 = 322.727 N/mm².
    void SetUp() override {
        FormulaFixture::SetUp();
        Set_Eta(1.2);
        plate = Plate(10, 1000, 2000);
        Reset_Reduced_Stress_Panel_Record(&r);
        r.plate = &plate;
        r.support_kind = 1;
        r.gamma_M0 = 1.0;
        r.gamma_M1 = 1.1;
        r.support_stiffener = 1;
        r.l_eff = 200;
    }
    // Runs the check on a fresh copy of the plate and keeps the print-list lines.
    double Check(int level) {
        plate = Plate(thickness, 1000, 2000);
        Clear_List();
        const double U = Check_Panel_By_Reduced_Stresses(&r, f(), level);
        lines = Print_Lines();
        return U;
    }
    bool Has_Line(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    bool Has_Text(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    double thickness = 10;
    PlateRecord plate;
    ReducedStressPanelRecord r;
    std::vector<std::string> lines;
};

// Utilisations against hand calculations.
TEST_F(ReducedStressPanel, UtilisationsOfWorkedPanels) {
    struct Case {
        const char* what;
        double s1, s2, tau, sz;
        int cr_method;
        double alpha_cr;
        double U;
    } cases[] = {
        // α_cr given 20: α_ult = 355/100 = 3.55, λ_p = (3.55/20)^½ = 0.421 ≤ 0.673 so ρ_x = 1;
        // U = 100/(355/1.1) = 0.30986.
        {"compression, alpha_cr given", 100, 100, 0, 0, 2, 20.0, 0.309859},
        // EN formulas: k_σ = 4 (ψ = 1), σ_cr = 75.920, α_cr = 0.75920, λ_p = (3.55/0.7592)^½ = 2.16240,
        // ρ = (2.16240 - 0.055·4)/2.16240² = 0.41540, σ_Rd = 134.06, U = 0.74593.
        {"compression, EN formulas", 100, 100, 0, 0, 0, 0.0, 0.745930},
        // Pure shear τ = 100: k_τ = 5.34 + 4/2² = 6.34, τ_cr = 120.333, α_cr = 1.20333,
        // α_ult = 355/(√3·100) = 2.04959, λ_w = 1.30509, χ_w = 1.37/(0.7 + 1.30509) = 0.68326 (rigid
        // end post), τ_Rd = 0.68326·355/(√3·1.1) = 127.310, U = 0.78549; a negative τ gives the same.
        {"shear", 0, 0, 100, 0, 0, 0.0, 0.785486},
        {"negative shear", 0, 0, -100, 0, 0, 0.0, 0.785486},
        // Tension along the panel with shear: the tension stays out of α_cr and α_ult (no compressed
        // part: shear alone, λ_w = 1.30509, χ_w = 0.68326, τ_Rd = 127.310 as above) but not out of
        // the check at the more tensile edge o with ρ = 1: U = [(50/322.727)² + (100/127.310)²]^½
        // = (0.024003 + 0.616985)^½ = 0.80062 (leaving the tension out gave the shear case, 0.78549).
        {"tension and shear", -50, -20, 100, 0, 0, 0.0, 0.800620},
        // σ 100 at both edges with σ_z 50 at the first edge, α_cr 100: λ_p = 0.188, ρ_x = 1, ρ_z = 1
        // (Annex B gives 1.393, limited to 1; the column across the panel, σ_cr,c = 18.98 ≪ σ_cr,p
        // = 5000, does not reduce it), V = 1: Σ = 0.30986² + 0.15493² - 0.30986·0.15493 = 0.072010,
        // U = 0.26835.
        {"compression with transverse stress", 100, 100, 0, 50, 2, 100.0, 0.268347},
        // α_cr given 0.5 for a uniformly compressed panel: λ_p = (3.55/0.5)^½ = 2.66458, ψ = 1 also
        // when α_cr is not computed: ρ = (2.66458 - 0.22)/7.1 = 0.344307, U = 100/(0.344307·322.727)
        // = 0.89995 (ψ = 0 would give ρ = 0.352054 and U = 0.88014).
        {"compression, small alpha_cr given", 100, 100, 0, 0, 2, 0.5, 0.899951},
    };
    for (const auto& c : cases) {
        r.sigma_1 = c.s1;
        r.sigma_2 = c.s2;
        r.tau_Ed = c.tau;
        r.sigma_z_Ed = c.sz;
        r.cr_method = c.cr_method;
        r.alpha_cr_known = c.alpha_cr;
        EXPECT_NEAR(Check(2), c.U, 2e-5) << c.what;
        EXPECT_NEAR(Check_Panel_By_Reduced_Stresses(&r, nullptr, 0), c.U, 2e-5) << c.what;
    }
}

// A panel mostly in tension has a narrow compressed strip and a high critical stress. Plate
// 4 × 1000, a = 2000, S355, γM1 = 1.1, EN formulas: σ_E = 189 800·(4/1000)² = 3.0368 N/mm².
//   ψ = -3 exactly (σ 100 / -300), EN 1993-1-5 Table 4.1: k_σ = 5.98·(1+3)² = 95.68,
//   σ_cr = 95.68·3.0368 = 290.56, α_cr = 2.9056 (with σ_x alone (10.6) gives α_cr = α_cr,x for any ψ:
//   (1+ψ)/4 + ((1+ψ)²/16 + (1-ψ)/2)^½ = (1+ψ)/4 + (3-ψ)/4 = 1).  α_ult of the compressed part
//   355/100 = 3.55, λ_p = (3.55/2.9056)^½ = 1.10534, ρ_x = 1/1.10534 = 0.90470; (10.5) at the
//   compressed edge 100/(0.90470·322.727) = 0.34250, at the tensile edge (ρ = 1) U = 300/322.727
//   = 0.92958, which governs.
//   ψ = -10 (σ 30 / -300), beyond the table: k_σ of ψ = -3, 95.68 (safe: the compressed strip
//   b/(1-ψ) is narrower than b/4), α_cr = 290.56/30 = 9.6854; the tensile edge governs again with
//   U = 0.92958.
//   The same ψ = -10 on a 1.2 mm plate reduces the compressed side: σ_E = 18.980·0.12² = 0.27331,
//   σ_cr = 95.68·0.27331 = 26.150, α_cr = 0.87168, α_ult = 355/30 = 11.8333, λ_p = (11.8333/0.87168)^½
//   = 3.68446, ρ_x with ψ taken as -3: 1/3.68446 = 0.27141 (ψ = -10 in the formula would give
//   0.27141 + 0.385/3.68446² = 0.29977); the compressed edge 30/(0.27141·322.727) = 0.34250, the
//   tensile edge governs with 0.92958 and its check reads |σ_u/f_yd|.
TEST_F(ReducedStressPanel, LargeStressGradientKeepsAHighCriticalStress) {
    thickness = 4;
    const struct {
        double s1, s2;
        double alpha_cr, U;
        bool note;
    } cases[] = {
        {100, -300, 2.9056, 0.929577, false},
        {30, -300, 9.6854, 0.929577, true},
        {-300, 30, 9.6854, 0.929577, true},  // the compressed edge second
    };
    for (const auto& c : cases) {
        r.sigma_1 = c.s1;
        r.sigma_2 = c.s2;
        EXPECT_NEAR(Check(1), c.U, 2e-5) << c.s1;
        const std::string alpha = "║╬\\cr╬r = "_cp;
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find("bezogener Schlankheitsgrad") != std::string::npos;
        });
        ASSERT_NE(line, lines.end()) << c.s1;
        const size_t at = line->rfind(alpha);
        ASSERT_NE(at, std::string::npos) << *line;
        EXPECT_NEAR(std::stod(line->substr(at + alpha.size())), c.alpha_cr, 0.001) << *line;
        EXPECT_EQ(Has_Text("Ê = -3.000 (Ê < -3: wie für Ê = -3)"_cp), c.note) << ::testing::PrintToString(lines);
        EXPECT_NEAR(Check(2), c.U, 2e-5) << c.s1;
        EXPECT_EQ(Has_Text("k╬\\╠╬r = 95.68,  Ê = -10.000 (Ê < -3: k╬\\╠╬r wie für Ê = -3, auf der sicheren Seite)"_cp),
                  c.note)
            << ::testing::PrintToString(lines);
    }
    thickness = 1.2;
    r.sigma_1 = 30;
    r.sigma_2 = -300;
    EXPECT_NEAR(Check(1), 0.929577, 2e-5);
    EXPECT_TRUE(Has_Text("Abminderungsfaktor ╦ = (┼╬\\p╬r−0.055"_cp + D + "(3+Ê))/┼╬\\p╬r² = 0.271"_cp))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(Has_Line("Nachweis am Zugrand u: |╠╬\\u╬r/f╬\\yd╬r| = 0.930  <  1  "_cp + OK)) << ::testing::PrintToString(lines);
    // A stiff strip: 10 mm plate, σ 1 / -10, α_cr = 95.68·18.980/1 = 1816.0 (1/α_cr below 0.001).
    thickness = 10;
    r.sigma_1 = 1;
    r.sigma_2 = -10;
    EXPECT_GE(Check(2), 0.0);
    EXPECT_TRUE(Has_Text("= 1816.0"_cp)) << ::testing::PrintToString(lines);
    EXPECT_FALSE(Has_Text("nicht ermittelbar"));
}

// (10.5) is met at both edges, a tensile edge with ρ = 1 (tension does not buckle, but it yields);
// the slenderness of every reduction factor takes α_ult of the compressed part (EN 1993-1-5 10(5)
// note 2), since the tensile edge's larger equivalent stress would lower λ_p and raise ρ and χ_w.
// Plate 10 × 1000, a = 2000, S355, γM1 = 1.1, rigid end post, η = 1.2; σ_E = 18.980 N/mm².
//   σ 100 / -300, τ 80: ψ = -3, k_σ = 5.98·16 = 95.68, σ_cr = 1816.0, α_cr,x = 18.160; k_τ = 5.34 +
//   4/2² = 6.34, τ_cr = 120.333, α_cr,τ = 1.50417; (10.6): 1/α_cr = -2/(4·18.160) + (0.027533² +
//   4/(2·18.160²) + 1/1.50417²)^½ = -0.027533 + 0.669924, α_cr = 1.55667.
//   σ_v of the compressed edge (100² + 3·80²)^½ = 170.88, α_ult = 2.07748, λ_p = (2.07748/1.55667)^½
//   = 1.15524, ρ_x = 1/1.15524 = 0.86562 (ψ = -3), χ_w = 1.37/(0.7 + 1.15524) = 0.73845, τ_Rd =
//   0.73845·355/(√3·1.1) = 137.593.  (10.5) compressed edge: [(100/279.36)² + (80/137.593)²]^½
//   = 0.68278 (as before); tensile edge with ρ = 1: [(300/322.727)² + (80/137.593)²]^½ =
//   (0.864131 + 0.338056)^½ = 1.09643 > 1, governs (unchecked before: "ok" at 0.683).  Taking
//   α_ult at the tensile edge (σ_v = 330.45, α_ult = 1.07428) would give λ_p = 0.83073, χ_w = 0.999
//   and 1.024: tension would raise the shear resistance above that of shear alone (χ_w = 0.683).
//   σ 200 / -100, τ 80: ψ = -0.5, k_σ = 7.81 + 3.145 + 2.445 = 13.4, σ_cr = 254.33, α_cr,x = 1.27166;
//   (10.6): 1/α_cr = 0.5/(4·1.27166) + (0.098297² + 1.5/(2·1.27166²) + 1/1.50417²)^½, α_cr = 0.94779;
//   σ_v = 243.31 at the compressed edge, α_ult = 1.45904, λ_p = 1.24073 > 0.8354: ρ_x = (1.24073
//   - 0.1375)/1.24073² = 0.71666, χ_w = 1.37/1.94073 = 0.70592; U = [(200/231.285)² +
//   (80/131.532)²]^½ = 1.05721 as before (tensile edge [(100/322.727)² + (80/131.532)²]^½ = 0.68260).
TEST_F(ReducedStressPanel, TensileEdgeIsCheckedWithRhoOne) {
    const struct {
        const char* what;
        double s1, s2, tau;
        double U;
        const char* alpha_ult;  // as the level-1 slenderness line prints it
        const char* edge;       // the tensile edge that governs, or null
    } cases[] = {
        {"tensile edge u", 100, -300, 80, 1.096435, "2.077", "u"},
        {"tensile edge o", -300, 100, 80, 1.096435, "2.077", "o"},
        {"compressed edge", 200, -100, 80, 1.057210, "1.459", nullptr},
    };
    for (const auto& c : cases) {
        r.sigma_1 = c.s1;
        r.sigma_2 = c.s2;
        r.tau_Ed = c.tau;
        EXPECT_NEAR(Check(1), c.U, 2e-5) << c.what;
        EXPECT_TRUE(Has_Text(std::string("║╬\\ult╬r = "_cp) + c.alpha_ult + ",")) << c.what << ::testing::PrintToString(lines);
        if (c.edge != nullptr) {
            const std::string e = c.edge;
            EXPECT_TRUE(Has_Line("Nachweis am Zugrand " + e + ": √((╠╬\\"_cp + e + "╬r/f╬\\yd╬r)² + (Í╬\\Ed╬r/Í╬\\Rd╬r)²)"_cp +
                                 " = 1.096  >  1  " + NOT_OK))
                << c.what << ::testing::PrintToString(lines);
            EXPECT_TRUE(Has_Line("  mit ╠╬\\"_cp + e + "╬r = -300.0 N/mm² (Zug, ╦ = 1),  f╬\\yd╬r = f╬\\y╬r/└╬\\M1╬r = 322.7 N/mm²"_cp))
                << c.what;
        } else {
            EXPECT_FALSE(Has_Text("Zugrand")) << c.what;
            EXPECT_TRUE(Has_Line("Nachweis: √((╠╬\\Ed╬r/╠╬\\Rd╬r)² + (Í╬\\Ed╬r/Í╬\\Rd╬r)²) = 1.057  >  1  "_cp + NOT_OK))
                << c.what << ::testing::PrintToString(lines);
        }
        EXPECT_NEAR(Check(2), c.U, 2e-5) << c.what;
        EXPECT_NEAR(Check_Panel_By_Reduced_Stresses(&r, nullptr, 0), c.U, 2e-5) << c.what;
    }
    // The detailed protocol takes α_ult of the compressed edge and shows the tension.
    r.sigma_1 = 100;
    r.sigma_2 = -300;
    r.tau_Ed = 80;
    Check(2);
    EXPECT_TRUE(Has_Line("  ╠╬\\Ed╬r = ╠╬\\Ed╬r' = 100.0 N/mm² größte Druckspannung (für ║╬\\ult╬r und ║╬\\cr╬r)"_cp))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(Has_Text("╠╬\\1,Ed╬r = 100.0 N/mm²,  ╠╬\\2,Ed╬r = -300.0 N/mm²"_cp)) << ::testing::PrintToString(lines);
    EXPECT_TRUE(Has_Text("║╬\\ult╬r = f╬\\y╬r/╠╬\\v╬r = 2.077,"_cp)) << ::testing::PrintToString(lines);
}

// The short protocol of the compressed panel: stresses, slenderness with its source, the limit
// stress and the single quotient of the verdict.
TEST_F(ReducedStressPanel, ShortProtocolOfACompressedPanel) {
    r.sigma_1 = r.sigma_2 = 100;
    r.cr_method = 2;
    r.alpha_cr_known = 20;
    EXPECT_NEAR(Check(1), 0.309859, 1e-6);
    EXPECT_TRUE(Has_Line("╠╬\\Ed╬r = 100.0 N/mm²"_cp));
    EXPECT_TRUE(Has_Line("bezogener Schlankheitsgrad ┼╬\\p╬r = ┼╬\\c╬r = ┼╬\\w╬r = √(║╬\\ult╬r/║╬\\cr╬r) = 0.421,  "_cp
                         "║╬\\ult╬r = 3.550,  ║╬\\cr╬r = 20.000 ╬S(extern ermittelt)╬r"_cp));
    EXPECT_TRUE(Has_Line("Grenzbeulspannung ╠╬\\Rd╬r = ╦"_cp + D + "f╬\\y╬r/└╬\\M1╬r = 322.7 N/mm²"_cp));
    EXPECT_TRUE(Has_Line("Nachweis: ╠╬\\Ed╬r/╠╬\\Rd╬r = 0.310  <  1  "_cp + OK)) << ::testing::PrintToString(lines);
}

// With a transverse stress at one edge the larger equivalent stress governs α_ult: σ_vo =
// (100² + 50² - 100·50)^½ = 86.6, σ_vu = 100, α_ult = 355/100 = 3.550 (the smaller would give 4.099).
TEST_F(ReducedStressPanel, LargerEquivalentStressGovernsAlphaUlt) {
    r.sigma_1 = r.sigma_2 = 100;
    r.sigma_z_Ed = 50;
    r.sigma_z_edge = 0;
    r.cr_method = 2;
    r.alpha_cr_known = 100;
    Check(2);
    EXPECT_TRUE(Has_Line("Laststeigerungsfaktor für Spannungen ║╬\\ult╬r = f╬\\y╬r/╠╬\\v╬r = 3.550,  f╬\\y╬r = 355.0 N/mm²,  "_cp
                         "╠╬\\v╬r = ╠╬\\vu╬r = 100.0 N/mm²,"_cp))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(Has_Line("  ╠╬\\vo╬r = √(╠╬\\o╬r²+╠╬\\z╬r²−╠╬\\o╬r"_cp + D + "╠╬\\z╬r) = 86.6 N/mm²,  "_cp
                         "╠╬\\vu╬r = √(╠╬\\u╬r²) = 100.0 N/mm²"_cp));
    // Annex B: ρ_z = 1/(0.4902 + 0.2279) = 1.393 > 1, so 1, with the note.
    EXPECT_TRUE(Has_Text("╦╬\\z╬r = 1/(┌╬\\p╬r + √(┌╬\\p╬r²−┼╬\\p╬r)) = 1.393 > 1  ê  ╦╬\\z╬r = 1"_cp));
    // A transverse stress inside the panel (at neither edge) stays out of α_ult (the larger α_ult,
    // the larger λ_p and the smaller ρ and χ_w): σ 100 / -100, σ_z 50: σ_vo = σ_vu = 100,
    // α_ult = 3.550.
    r.sigma_2 = -100;
    r.sigma_z_edge = 2;
    Check(1);
    EXPECT_TRUE(Has_Text("║╬\\ult╬r = 3.550,"_cp)) << ::testing::PrintToString(lines);
}

// (10.5) at the edge of the transverse stress with that edge's own longitudinal stress, where the
// largest compression of the other edge would take off more in the interaction term.  σ 50 (o) /
// 150 (u), σ_z 300 at edge o, α_cr given 100: σ_vo = (50² + 300² - 50·300)^½ = 278.39, α_ult =
// 1.27520, λ_p = 0.11292, ρ_x = 1, ρ_z = 1 (Annex B above 1; the column across the panel does not
// reduce it, σ_cr,p = 30000 ≫ σ_cr,c = 18.98), V = 1, f_y/γM1 = 322.727.  With the largest
// compression: 0.46479² + 0.92958² - 0.46479·0.92958 = 0.64809, U = 0.80504; at edge o:
// 0.15493² + 0.92958² - 0.15493·0.92958 = 0.74410, U = 0.86261, which governs.
TEST_F(ReducedStressPanel, TransverseStressEdgeIsCheckedWithItsOwnLongitudinalStress) {
    r.sigma_1 = 50;
    r.sigma_2 = 150;
    r.sigma_z_Ed = 300;
    r.sigma_z_edge = 0;
    r.cr_method = 2;
    r.alpha_cr_known = 100;
    EXPECT_NEAR(Check(1), 0.862611, 2e-5);
    EXPECT_TRUE(Has_Line("Nachweis am Rand o mit ╠╬\\z╬r: √((╠╬\\o╬r/╠╬\\Rd╬r)² + (╠╬\\z,Ed╬r/╠╬\\z,Rd╬r)² − (╠╬\\o╬r/╠╬\\Rd╬r)"_cp +
                         D + "(╠╬\\z,Ed╬r/╠╬\\z,Rd╬r)) = 0.863  <  1  "_cp + OK))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(Has_Line("  mit ╠╬\\o╬r = 50.0 N/mm² am Rand der Querspannung"_cp));
    // With σ_z at the more compressed edge u the check with the largest compression stands as it
    // was: 150 with σ_z 300 gives U = 0.80504, edge o without σ_z is not a point of its own.
    r.sigma_z_edge = 1;
    EXPECT_NEAR(Check(1), 0.805038, 2e-5);
    EXPECT_FALSE(Has_Text("Rand o")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(Has_Text("Nachweis: √((╠╬\\Ed╬r/╠╬\\Rd╬r)²"_cp));
}

// A transverse tension does not buckle, as a longitudinal one does not: it stays out of α_ult of
// the slenderness and out of α_cr, takes ρ_z = 1 and V = 1 in (10.5) (EN 1993-1-5 10(5):
// V = ρ_x·ρ_z only where σ_x,Ed and σ_z,Ed are both compression).  σ 100 at both edges, σ_z = -100
// at edge o over l_eff = 200: α_ult = 355/100 = 3.55, σ_z,Rd = f_y/γM1 = 322.727.
//   α_cr given 1.0: λ_p = 3.55^½ = 1.88414, ρ_x = (1.88414 - 0.22)/3.55 = 0.468773,
//   σ_Rd = 151.286; Σ = (100/151.286)² + (100/322.727)² + (100/151.286)·(100/322.727)
//   = 0.436921 + 0.096013 + 0.204817 = 0.737751, U = 0.858924.
//   Formulas: α_cr = α_cr,x = 4·18.980/100 = 0.759200, λ_p = 2.16240, ρ_x = 0.415400,
//   σ_Rd = 134.061; Σ = 0.556411 + 0.096013 + 0.231132 = 0.883556, U = 0.939977.
// (σ_z in α_ult gave σ_vo = (100² + 100² + 100·100)^½ = 173.2, a smaller λ_p, and ρ_z < 1 with
// V = ρ_x·ρ_z < 1, which took off the interaction term of opposite signs.)  With tension along the
// panel as well nothing buckles: no check.
TEST_F(ReducedStressPanel, TransverseTensionTakesRhoOneAndVOne) {
    const struct { int cr_method; double alpha_cr, U; const char* verdict; } cases[] = {
        {2, 1.0, 0.858924, "0.859"}, {0, 0.0, 0.939977, "0.940"}};
    r.sigma_1 = r.sigma_2 = 100;
    r.sigma_z_Ed = -100;
    r.sigma_z_edge = 0;
    for (const auto& c : cases) {
        r.cr_method = c.cr_method;
        r.alpha_cr_known = c.alpha_cr;
        EXPECT_NEAR(Check(2), c.U, 2e-5) << c.cr_method;
        EXPECT_TRUE(Has_Text("f╬\\y╬r/╠╬\\v╬r = 3.550,"_cp)) << ::testing::PrintToString(lines);
        EXPECT_TRUE(Has_Line("Abminderungsfaktor ╦╬\\z╬r = 1  (╠╬\\z,Ed╬r = -100.0 N/mm²: Zug)"_cp))
            << ::testing::PrintToString(lines);
        EXPECT_NEAR(Check(1), c.U, 2e-5) << c.cr_method;
        EXPECT_TRUE(Has_Line("Nachweis: √((╠╬\\Ed╬r/╠╬\\Rd╬r)² + (╠╬\\z,Ed╬r/╠╬\\z,Rd╬r)² − (╠╬\\Ed╬r/╠╬\\Rd╬r)"_cp + D +
                             "(╠╬\\z,Ed╬r/╠╬\\z,Rd╬r)) = "_cp + c.verdict + "  <  1  " + OK))
            << ::testing::PrintToString(lines);
    }
    r.sigma_1 = r.sigma_2 = -50;
    EXPECT_EQ(Check(1), 0.0);
    EXPECT_EQ(lines, std::vector<std::string>{std::string("Beulspannungen ╠╬\\Ed╬r = -50.0 N/mm² ¾ 0, ╠╬\\z,Ed╬r = -100.0 N/mm² ¾ 0"_cp) +
                                              "  ê  Nachweis nicht erforderlich"_cp});
}

// A panel whose α_cr cannot be determined is a failed check with its message, never U = 0; a
// panel under tension alone needs no check.
TEST_F(ReducedStressPanel, UndeterminedAlphaCrFailsAndTensionNeedsNoCheck) {
    r.sigma_1 = r.sigma_2 = 100;
    const struct {
        int method;
        double given;
    } undetermined[] = {{2, 0.0}, {2, 0.0005}, {7, 20.0}};
    for (const auto& c : undetermined) {
        r.cr_method = c.method;
        r.alpha_cr_known = c.given;
        EXPECT_EQ(Check(1), -1.0) << c.method;
        EXPECT_TRUE(Has_Line("kritische Beulspannung nicht ermittelbar " + FAILED)) << c.method;
        EXPECT_EQ(Check(0), -1.0) << c.method;
        EXPECT_TRUE(Has_Text("nicht ermittelbar")) << c.method;
    }
    r.sigma_1 = r.sigma_2 = -50;
    r.cr_method = 0;
    EXPECT_EQ(Check(0), 0.0);
    EXPECT_EQ(lines, std::vector<std::string>{std::string("Beulspannungen ╠╬\\Ed╬r = -50.0 N/mm² ¾ 0  ê  Nachweis nicht erforderlich"_cp)});
}

// Shear alone: the limit stress in the singular and the shear term alone under the root.
TEST_F(ReducedStressPanel, ShearAloneVerdict) {
    r.tau_Ed = 100;
    Check(1);
    EXPECT_TRUE(Has_Line("Grenzbeulspannung Í╬\\Rd╬r = ╝╬\\w╬r"_cp + D + "f╬\\y╬r/(√3"_cp + D +
                         "└╬\\M1╬r) = 127.3 N/mm²"_cp));
    EXPECT_TRUE(Has_Line("Nachweis: √((Í╬\\Ed╬r/Í╬\\Rd╬r)²) = 0.785  <  1  "_cp + OK))
        << ::testing::PrintToString(lines);
}

// Small stresses keep their utilisation: (10.5) is linear in the stresses, so a tenth of the
// stresses gives a tenth of U, never 0.  τ_Rd as above: k_τ = 5.34 + 4/2² = 6.34, τ_cr = 6.34 ×
// 18.980 = 120.33, λ̄_w = √(355/(√3 × 120.33)) = 1.3051, χ_w = 1.37/(0.7 + 1.3051) = 0.68326,
// τ_Rd = 0.68326 × 355/(√3 × 1.1) = 127.31 N/mm²; f_yd = 355/1.1 = 322.73 N/mm² at a tensile edge.
TEST_F(ReducedStressPanel, SmallStressesKeepTheirUtilisation) {
    const struct {
        const char* what;
        double s1, s2, tau;
        double U;
    } cases[] = {
        // √((30/322.73)² + (30/127.31)²) = 30 × 0.0084438
        {"tensile edge with shear", -3, -30, 30, 0.25331},
        {"a tenth of it", -0.3, -3, 3, 0.025331},
        // 3/127.31
        {"shear alone, small", 0, 0, 3, 0.023565},
    };
    for (const auto& c : cases) {
        r.sigma_1 = c.s1;
        r.sigma_2 = c.s2;
        r.tau_Ed = c.tau;
        EXPECT_NEAR(Check(1), c.U, 2e-5) << c.what << ::testing::PrintToString(lines);
        EXPECT_NEAR(Check_Panel_By_Reduced_Stresses(&r, nullptr, 0), c.U, 2e-5) << c.what;
    }
}

// Shear in a panel at a support without an end post: χ_w = 0 from λ_w = 0.83/η on (the
// program's reading of EN 1993-1-5 Table 5.1, which gives χ_w for rigid and non-rigid end posts
// only), so the panel cannot carry τ_Ed and fails, as V_b,Rd = 0 fails the effective-area
// method.  (10.5) without its shear term verified it on σ alone.
//   σ 100/100 with τ 100, EN formulas: α_cr,x = 0.75920 (k_σ = 4), α_cr,τ = 1.20333 (k_τ = 6.34),
//   (10.6) with ψ = 1: 1/α_cr = 0.5/0.7592 + ((0.5/0.7592)² + 1/1.20333²)^½ = 0.65858 + 1.06035,
//   α_cr = 0.58176; α_ult = 355/(100² + 3·100²)^½ = 1.775, λ_w = (1.775/0.58176)^½ = 1.7467
//   >= 0.83/1.2 = 0.6917: χ_w = 0, U = -1 (not determinable, the position fails).
//   τ 100 alone with α_cr given 20: α_ult = 355/(√3·100) = 2.04959, λ_w = (2.04959/20)^½ = 0.32013
//   < 0.6917: χ_w = η = 1.2 with or without an end post, τ_Rd = 1.2·355/(√3·1.1) = 223.592,
//   U = 100/223.592 = 0.447243.
TEST_F(ReducedStressPanel, ShearWithoutEndPostFailsOnceChiWIsZero) {
    r.support_stiffener = 0;
    r.sigma_1 = r.sigma_2 = 100;
    r.tau_Ed = 100;
    EXPECT_EQ(Check(1), -1.0);
    EXPECT_TRUE(Has_Line("Nachweis: Í╬\\Ed╬r/Í╬\\Rd╬r mit Í╬\\Rd╬r = 0  "_cp + NOT_OK)) << ::testing::PrintToString(lines);
    EXPECT_EQ(Check_Panel_By_Reduced_Stresses(&r, nullptr, 0), -1.0);
    r.sigma_1 = r.sigma_2 = 0;
    r.cr_method = 2;
    r.alpha_cr_known = 20;
    for (int end_post : {0, 1, 2}) {
        r.support_stiffener = end_post;
        EXPECT_NEAR(Check(1), 0.447243, 2e-6) << end_post;
    }
}

}  // namespace
