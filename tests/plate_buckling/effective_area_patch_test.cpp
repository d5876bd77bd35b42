// The effective-area method of the plate-buckling check: patch loading η2 (EN 1993-1-5 section 6)
// with two loads as a pair and with the eigenvalue tool chosen, and the yield strength that each
// plate takes by its own thickness (EN 1993-1-1 3.2.1) in every check of the method.  The worked
// girder is in effective_area_fixture.h.
#include "plate_buckling/effective_area.h"

#include "effective_area_fixture.h"

namespace {

TEST_F(EffectiveArea, PatchLoadingTakesTheStrengthOfTheWebThickness) {
    // Web 900 × 45, flanges 400 × 50, S355: the web lies in 40 < t <= 80 mm, f_yw = 335 N/mm².
    // F = 4000 kN over s_s = 200 mm, a = 3000: k_F = 6 + 2 (900/3000)² = 6.18,
    // F_cr = 0.9·6.18·210 000·45³/900 = 118 262 kN, m_1 = 400/45 = 8.889,
    // l_y = 200 + 2·50 (1 + 8.889^½) = 598.14 mm, λ_F = (598.14·45·335/F_cr)^½ = 0.2761,
    // χ_F = 1, F_Rd = 335·598.14·45/1.1 = 8197.3 kN: η2 = 0.48797 (with 355: 0.46048).
    calc->girder = Welded_I(1000, 45, 400, 50);
    calc->panel_length = 3000;
    calc->gamma_M0 = 1.0;
    calc->gamma_M1 = 1.1;
    Load(0, 0, 4000);
    EXPECT_EQ(Run(), PLATE_BUCKLING_FULFILLED);
    EXPECT_NEAR(calc->eta[ETA_PATCH_LOADING], 0.48797, 0.0001);
}

// The web of a bridge girder at an internal support: h_w = 2560, t_w = 26, flanges 1000 × t_f
// (top) and 1200 × t_f (bottom), a = 8000 mm, rigid end post, γM1 = 1.1, S355 with the user's
// strengths after EN 10025-2: 345 N/mm² for t <= 40, 335 for 40 < t <= 80, 295 for t > 80 mm
// (f_u 470, 470, 450).  Each plate takes the strength of its own thickness (EN 1993-1-1 3.2.1):
// the 26 mm web f_yw = 345 whatever the flanges, the flanges f_yf of t_f.
class OwnThicknessGirder : public EffectiveArea {
protected:
    void Bridge_Girder(double t_f, double t_w = 26) {
        Worked_Girder();
        ProfileRecord g;
        Reset_Profile_Record(&g);
        g.type = PROFILE_I;
        g.h = 2560 + 2 * t_f;
        g.t_w = t_w;
        g.b_fo = 1000, g.b_fu = 1200;
        g.t_fo = g.t_fu = t_f;
        MaterialRecord& m = g.material;
        Set_Material_Defaults(&m);
        m.grade = 2;
        m.user_values = 1;
        m.f_y_1 = 345, m.f_u_1 = 470, m.f_y_2 = 335, m.f_u_2 = 470, m.f_y_3 = 295, m.f_u_3 = 450;
        EXPECT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
        calc->girder = g;
        calc->panel_length = 8000;
    }
    // The number after the last mark ("= ") of the first line that holds text; NaN when none does.
    double Value_In_Line(const std::string& text, const std::string& mark = "= ") const {
        for (const std::string& l : Print_Lines()) {
            if (l.find(text) == std::string::npos) continue;
            return std::stod(l.substr(l.rfind(mark) + mark.size()));
        }
        return std::nan("");
    }
};

TEST_F(OwnThicknessGirder, ShearBucklingTakesTheWebsAndTheFlangesOwnYieldStrengths) {
    // EN 1993-1-5 5.2, 5.3, Annex A.3 with f_yw = 345 for every case (t_w = 26 mm):
    //   σ_E = 189 800 (26/2560)² = 19.578, k_τ = 5.34 + 4 (2560/8000)² = 5.7496, τ_cr = 112.56,
    //   λ_w = 0.76 (345/112.56)^½ = 1.3305, χ_w = 1.37/(0.7 + 1.3305) = 0.67470 (rigid end post),
    //   V_bw,Rd = 0.67470·345·2560·26/(√3·1.1) = 8131.9 kN.
    // The flanges' share (5.4(1)), flange 1 (1000 × t_f, the smaller axial resistance) governs:
    //   c = a (0.25 + 1.6 b_f t_f² f_yf/(t_w h_w² f_yw)), V_bf,Rd = b_f t_f² f_yf/(c γM1)·(1 - (M_Ed/M_f,Rd)²),
    //   M_f,Rd = 1000 t_f f_yf (h - t_f) (the smaller flange's force times the flanges' lever arm):
    //   t_f = 120, f_yf = 295: c = 8000 (0.25 + 1.6·1000·120²·295/(26·2560²·345)) = 2924.96 mm,
    //     M_f,Rd = 120 000·295·2680 = 94 872 kNm, V_bf,Rd = 1000·120²·295/(2924.96·1.1) = 1320.30 kN
    //     (the girder's thickest plate gave the web 295: λ_w = 1.230, χ_w = 0.710, V_bw,Rd = 7314 kN,
    //     c = 3082 mm, V_bf,Rd = 1253 kN);
    //   t_f = 60, f_yf = 335: c = 2262.59 mm, M_f,Rd = 60 000·335·2620 = 52 662 kNm, V_bf,Rd = 484.56 kN;
    //   t_f = 40, f_yf = 345 (one strength for all plates): the outstands of the compressed flange 1
    //     are effective only in part (4.4(2), Table 4.2, ψ = 1, k_σ = 0.43, c = (1000 - 26)/2 = 487:
    //     σ_cr = 0.43·189 800 (40/487)² = 550.59, λ_p = (345/550.59)^½ = 0.79158,
    //     ρ = (0.79158 - 0.188)/0.79158² = 0.96326), b_f = 26 + 2·0.96326·487 = 964.22 mm:
    //     c = 8000 (0.25 + 1.6·964.22·40²·345/(26·2560²·345)) = 2115.89 mm,
    //     M_f,Rd = 964.22·40·345·2600 = 34 596 kNm, V_bf,Rd = 964.22·40²·345/(2115.89·1.1) = 228.68 kN.
    // M_Ed = 100 kNm: (1 - (M_Ed/M_f,Rd)²) > 0.99999.
    const struct {
        double t_f, c_1, V_bf;
    } cases[] = {{120, 2924.96, 1320.30}, {60, 2262.59, 484.56}, {40, 2115.89, 228.68}};
    for (const auto& k : cases) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Bridge_Girder(k.t_f);
        Load(100, 1000);
        Run(2);
        EXPECT_NEAR(Value_In_Line("bezogener Schlankheitsgrad ┼╬\\w"_cp), 1.331, 0.0005) << k.t_f;
        EXPECT_NEAR(Value_In_Line("Abminderungsfaktor ╝╬\\w╬r"_cp), 0.675, 0.0005) << k.t_f;
        EXPECT_NEAR(Value_In_Line("Beanspruchbarkeit V╬\\bw,Rd╬r"_cp), 8131.9, 0.1) << k.t_f;
        EXPECT_NEAR(Value_In_Line("╬tc = a"_cp, ")) = "), k.c_1, 0.06) << k.t_f;
        EXPECT_NEAR(Value_In_Line("Beanspruchbarkeit V╬\\bf,Rd╬r"_cp), k.V_bf, 0.01) << k.t_f;
        EXPECT_NEAR(calc->eta[ETA_SHEAR_BUCKLING], 1000 / (8131.89 + k.V_bf), 0.00002) << k.t_f;
    }
    // Where flanges and web differ, the print names f_yf and f_yw with their values.
    Clear_List();
    Reset_Plate_Buckling_Calc_Record(calc.get());
    Bridge_Girder(120);
    Load(100, 1000);
    Run(2);
    EXPECT_TRUE(Has_Line("Beitrag des Stegs (f╬\\y╬r = f╬\\yw╬r = 345 N/mm²):"_cp));
    // The section's resistances keep one f_y, the smallest of its plates, and say so.
    bool smallest = false;
    for (const std::string& l : Print_Lines())
        smallest |= l.find("mit f╬\\y╬r = 295 N/mm² (kleinste Streckgrenze der Bleche)"_cp) != std::string::npos;
    EXPECT_TRUE(smallest);
    EXPECT_EQ(Value_In_Line("M╬\\f,Rd╬r = M╬\\f,k╬r/└╬\\M0╬r"_cp), 94872.0);
}

TEST_F(OwnThicknessGirder, ResistanceLinesNameTheStrengthOfAThickWeb) {
    // Web 2560 × 45 between flanges 40 mm thick: the web's 335 N/mm² (40 < t <= 80) is the section's
    // f_y, the flanges' own is 345 (t <= 40).  N_Rd and M_Rd take 335 and say so, though only the
    // flanges differ from it (the line was written only where the web's own strength differed).
    Bridge_Girder(40, 45);
    calc->max_iterations = 0;
    Load(20000);
    Run(1);
    bool named = false;
    for (const std::string& l : Print_Lines())
        named |= l.find("mit f╬\\y╬r = 335 N/mm² (kleinste Streckgrenze der Bleche)"_cp) != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(OwnThicknessGirder, WebEffectiveWidthTakesTheWebsEpsilon) {
    // Web 2560 × 20 between flanges 1000/1200 × 120 in pure bending (first step, no iteration):
    // the web is class 4, its effective width after EN 1993-1-5 4.4(2) takes ε and f_y of the
    // 20 mm web (345 N/mm²), not the 120 mm flanges' 295.  Gross section: A = 120·1000 +
    // 120·1200 + 2560·20 = 315 200 mm², z_s = (120 000·60 + 51 200·1400 + 144 000·2740)/315 200
    // = 1502.03 mm from the top; web edges at 120 and 2680 mm: ψ = -(2680 - 1502.03)/(1502.03 - 120)
    // = -0.85235.  Table 4.1: k_σ = 7.81 - 6.29 ψ + 9.78 ψ² = 20.276, σ_cr = k_σ·189 800 (20/2560)²
    // = 234.89, λ_p = (345/234.89)^½ = 1.2119, ρ = (λ_p - 0.055 (3 + ψ))/λ_p² = 0.74471,
    // b_c = 2560/(1 - ψ) = 1382.03 mm, zone b_c (1 - ρ) = 352.82 mm (with 295 N/mm²: λ_p = 1.1207,
    // ρ = 0.79827, zone 278.80 mm).
    Bridge_Girder(120, 20);
    calc->max_iterations = 0;
    Load(90000);
    Run(2);
    EXPECT_NEAR(calc->zones[CALC_GROUP_WEB].width[0], 352.82, 0.5);
}

TEST_F(OwnThicknessGirder, TransverseStiffenerTorsionTakesTheStiffenersOwnYieldStrength) {
    // The bridge girder's web (26 mm, flanges 120 mm) bounded by flat transverse stiffeners
    // 380 × 35 (both 345 N/mm² for t <= 40 mm).  EN 1993-1-5 9.2.1(8): I_T/I_p >= 5.3 f_y/E with f_y
    // of the stiffener: 5.3·345/210 000 = 0.871 %.  I_p = 380³·35/3 + 380·35³/12 = 6415.31·10⁵ mm⁴,
    // I_T = St. Venant's 380·35³/3·(1 - 192/π⁵·35/380·1.004524) = 54.308·10⁵·0.941951 = 51.155·10⁵
    // mm⁴ (h t³/3, the thin-walled value the profile check took, gave 0.847 %): I_T/I_p = 0.797 %
    // < 0.871 %: torsional buckling is not excluded.  (The girder's thickest plate gave 295:
    // 0.745 %, and the check passed.)
    Bridge_Girder(120);
    calc->has_transverse = 1;
    calc->transverse = Flat_Stiffener(380, 35);
    Load(100, 1000);
    EXPECT_EQ(Run(1), PLATE_BUCKLING_NOT_FULFILLED);
    bool found = false;
    for (const std::string& l : Print_Lines())
        if (l.find("I╬\\T,st╬r/I╬\\p,st╬r = "_cp) != std::string::npos) {
            found = true;
            EXPECT_EQ(l.substr(0, l.find("  ╬{"_cp)),
                      "I╬\\T,st╬r/I╬\\p,st╬r = 0.80%  <  5.3"_cp + std::string(MultiplyDotText) + "f╬\\y╬r/E = 0.87%"_cp);
            EXPECT_NE(l.find(NOT_OK), std::string::npos) << l;
        }
    EXPECT_TRUE(found);
}

TEST_F(OwnThicknessGirder, FlangeInducedBucklingTakesTheCompressionFlangesYieldStrength) {
    // EN 1993-1-5 8(1): h_w/t_w <= k E/f_yf (A_w/A_fc)^½ with f_yf of the compression flange (120 mm:
    // 295 N/mm²), not the web's 345: web class 3, k = 0.55, A_w = 2560·26 = 66 560 mm², A_fc =
    // 1000·120 = 120 000 mm²: 0.55·210 000/295·(66 560/120 000)^½ = 291.59 > 2560/26 = 98.46
    // (with the web's 345: 249.33).
    Bridge_Girder(120);
    Load(100, 1000);
    Run(1);
    bool found = false;
    for (const std::string& l : Print_Lines())
        if (l.rfind("h╬\\w╬r/t╬\\w╬r = 98.46  <  "_cp, 0) == 0) {
            found = true;
            EXPECT_NE(l.find(" = 291.59  "), std::string::npos) << l;
            EXPECT_NE(l.find("f╬\\y╬r = f╬\\yf╬r = 295 N/mm²"_cp), std::string::npos) << l;
        }
    EXPECT_TRUE(found);
}

TEST_F(OwnThicknessGirder, PatchLoadingTakesTheFlangesOwnYieldStrengthInM1) {
    // F_Ed = 5000 kN over s_s = 200 mm on the 120 mm top flange (1000 mm wide, f_yf = 295) of the
    // 26 mm web (f_yw = 345), a = 8000 mm, m_2 = 0 in the set.  EN 1993-1-5 6.4, 6.5:
    // k_F = 6 + 2 (2560/8000)² = 6.2048, F_cr = 0.9·6.2048·210 000·26³/2560 = 8051.37 kN,
    // m_1 = f_yf b_f/(f_yw t_w) = 295·1000/(345·26) = 32.887, l_y = 200 + 2·120 (1 + 32.887^½)
    // = 1816.34 mm, λ_F = (1816.34·26·345/F_cr)^½ = 1.42253, χ_F = 0.5/λ_F = 0.35149,
    // F_Rd = 345·0.35149·1816.34·26/1.1 = 5206.03 kN: η2 = 0.96042 (with m_1 = b_f/t_w = 38.46:
    // l_y = 1928.42, F_Rd = 5364.25 kN, η2 = 0.93210 on the unsafe side).
    Bridge_Girder(120);
    Load(0, 0, 5000);
    Run(2);
    EXPECT_NEAR(calc->eta[ETA_PATCH_LOADING], 0.96042, 0.0001);
}

TEST_F(EffectiveArea, TwoLoadsCloserThanTheirBearingLengthAreCheckedTogether) {
    // The web of the case above with two loads of 4000 kN at a_R = 150 mm < s_s = 200 mm: the
    // loads stand closer than their own bearing length, so besides each load their total is
    // verified (EN 1993-1-5 6.3(2)), over s_s = 200 (never less than one load's own: two loads at
    // one place are 2F over s_s; over a_R = 150 the total took a shorter length than one load).
    // F_cr = 0.9·(6 + 2 (900/3000)²)·210 000·45³/900 = 118 262 kN, m_1 = 400/45 = 8.889;
    // l_y = 200 + 2·50 (1 + 8.889^½) = 598.14 mm, F_y = 335·45·598.14 = 9017.0 kN,
    // λ_F = (9017.0/118 262)^½ = 0.2761, χ_F = 1, F_Rd = 335·598.14·45/1.1 = 8197.3 kN:
    // one load 4000/8197.3 = 0.48797, both 8000/8197.3 = 0.97593 governs.
    Girder_In_Panel(Welded_I(1000, 45, 400, 50), 3000);
    Load(0, 0, 4000);
    calc->a_R = 150;
    Run();
    EXPECT_DOUBLE_EQ(calc->a_R, 150.0);
    EXPECT_NEAR(calc->eta[ETA_PATCH_LOADING], 0.97593, 0.0001);
}

TEST_F(EffectiveArea, APairFartherApartThanTheWebDepthIsStillCheckedAsAPair) {
    // A stocky shallow web, welded I 300, web 262 × 11, flanges 300 × 19, S355, a = 2620, two
    // loads of 700 kN on the upper flange over s_s = 100 at a_R = 300 mm > h_w = 262 mm.
    // k_F = 6 + 2 (262/2620)² = 6.02, F_cr = 0.9·6.02·210 000·11³/262 = 5780.1 kN, m_1 = 300/11.
    // One load: l_y = 100 + 2·19 (1 + 27.27^½) = 336.45 mm, reaching past a_R to the other load;
    // F_y = 355·11·336.45 = 1313.8 kN, λ_F = 0.4768 (m_2 = 0), χ_F = 1,
    // F_Rd = 355·336.45·11/1.1 = 1194.4 kN, 700/1194.4 = 0.5861.
    // The pair (a_R = 300 < l_y, EN 1993-1-5 6.3(2)) with s_s = a_R = 300 held to h_w = 262
    // (6.3(1), m_2 = 0 in the German set): l_y = 262 + 236.45 = 498.45 mm, F_y = 355·11·498.45 =
    // 1946.4 kN, λ_F = (1946.4/5780.1)^½ = 0.5803, χ_F = 0.8616, F_Rd = 355·0.8616·498.45·11/1.1 =
    // 1524.7 kN, 1400/1524.7 = 0.9182 governs, as at a_R = h_w (over s_s = 300 > h_w it gave 0.8851).
    // At a_R = 340 > l_y = 336.45 each load acts alone: 0.5861.  The same with the loads on the
    // lower flange.
    const struct {
        double a_R, eta2;
        int bottom;
    } cases[] = {{300, 0.9182, 0}, {340, 0.5861, 0}, {300, 0.9182, 1}, {340, 0.5861, 1}};
    for (const auto& c : cases) {
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Girder_In_Panel(Welded_I(300, 11, 300, 19), 2620);
        Load(0, 0, 700);
        calc->s_s = 100;
        calc->a_R = c.a_R;
        calc->load_at_bottom = c.bottom;
        Run();
        EXPECT_DOUBLE_EQ(calc->a_R, c.a_R);
        EXPECT_NEAR(calc->eta[ETA_PATCH_LOADING], c.eta2, 0.0001) << c.a_R << " " << c.bottom;
    }
}

// Two close loads on the lower flange: their pair was never checked (a_R was passed for the upper
// flange only).  The same girder turned over, its moment reversed, gives the same utilisations.
// Welded I, web 790 × 11, flanges 590 × 13, S235, a = 632 mm, F_z,Ed = 339 kN over s_s = 520 mm,
// a_R = 500 mm, M_y = 300 kNm compressing the loaded flange, the German set (m_2 = 0).
// EN 1993-1-5 6.4, 6.5: k_F = 6 + 2 (790/632)² = 9.125, F_cr = 0.9·9.125·210 000·11³/790 =
// 2905.66 kN; l_y = 520 + 2·13 (1 + (590/11)^½) = 736.42 > a: l_y = 632 mm; F_y = 235·11·632 =
// 1633.72 kN, λ_F = 0.74984, χ_F = 0.66681, F_Rd = 235·0.66681·632·11/1.1 = 990.35 kN:
// one load 339/990.35 = 0.34231.  The pair (a_R = 500 < l_y = 632, 6.3(2)) over s_s = 520 (a_R is
// less than one load's s_s): l_y = 632 again, 678/990.35 = 0.68461.
// The reduced-stress method takes the pair's σ_z = 678 000/(520·11) = 118.5 N/mm² on either flange
// and ends with the same U.
TEST_F(EffectiveArea, APairOnTheLowerFlangeIsCheckedAsOnTheUpper) {
    ProfileRecord g = Welded_I(816, 11, 590, 13);
    Reset_Material_Record(&g.material);  // S235
    ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
    double U_reduced[2] = {0.0, 0.0};
    for (int method : {0, 1}) {
        for (int bottom : {0, 1}) {
            Reset_Plate_Buckling_Calc_Record(calc.get());
            Girder_In_Panel(g, 632);
            calc->support_stiffener = 1;
            Load(bottom ? -300 : 300, 0, 339);
            calc->s_s = 520;
            calc->a_R = 500;
            calc->load_at_bottom = bottom;
            Clear_List();
            if (method == 0) {
                Run(2);
                EXPECT_NEAR(calc->eta[ETA_PATCH_LOADING], 678.0 / 990.35, 0.0001) << bottom;
                EXPECT_TRUE(Has_Line("F╬\\z,Ed╬r/F╬\\z,Rd╬r = 0.342  <  1  "_cp + OK)) << bottom;
                EXPECT_TRUE(Has_Line("F╬\\z,Ed╬r/F╬\\z,Rd╬r = 0.685  <  1  "_cp + OK)) << bottom;
            } else {
                Check_Plate_Buckling_Reduced_Stress(calc.get(), f(), 2, 0);
                U_reduced[bottom] = calc->utilisation;
                bool pair = false;
                for (const std::string& l : Print_Lines())
                    pair = pair || l.find("╠╬\\z,Ed╬r = 118.5 N/mm², l╬\\eff╬r = 520.0 mm"_cp) != std::string::npos;
                EXPECT_TRUE(pair) << bottom;
            }
        }
    }
    EXPECT_GT(U_reduced[0], 0.0);
    EXPECT_NEAR(U_reduced[1], U_reduced[0], 1e-9);
}

// A box girder under a wheel: each web is verified for patch loading (EN 1993-1-5 section 6) and
// takes the whole load (its place across the box is not entered; a rail stands over a web), the
// flange counted with at most 15 ε t_f on each side of the web and no more than there is
// (6.5(3)): the overhang outside, the clear width to the other web inside.  Box 1000 high, webs
// 10 mm at the edges of flanges 600 × 20, S355, a = 2000 mm, F_z,Ed = 300 kN over s_s = 200 mm
// in the span, the German set (m_2 = 0), γ_M1 = 1.1:
//   h_w = 960 mm, k_F = 6 + 2 (960/2000)² = 6.4608, F_cr = 0.9·6.4608·210 000·10³/960 = 1271.97 kN;
//   15 ε t_f = 15·0.81362·20 = 244.08 mm; inside min(600 − 20, 244.08) = 244.08 mm.
//   no overhang:  b_f = 10 + 0 + 244.08 = 254.08, m_1 = 25.408, l_y = 200 + 2·20 (1 + √25.408)
//     = 441.63 mm, F_y = 355·10·441.63 = 1567.78 kN, λ_F = 1.11021, χ_F = 0.5/λ_F = 0.45037,
//     F_Rd = 355·0.45037·441.63·10/1.1 = 641.89 kN, η2 = 300/641.89 = 0.46737
//     (the whole flange 600, or 30 ε t_f + t_w = 498.17 taken before, gave 0.42980);
//   overhangs 100 mm:  b_f = 10 + 100 + 244.08 = 354.08, m_1 = 35.408, l_y = 478.02 mm,
//     F_y = 1696.97 kN, λ_F = 1.15504, χ_F = 0.43288, F_Rd = 667.81 kN, η2 = 0.44923.
// The list says that each web takes the whole load and refuses nothing.
TEST_F(EffectiveArea, EachWebOfABoxIsVerifiedForTheWholeTransverseLoad) {
    const struct {
        double overhang, eta2;
        const char *width, *parts;  // the printed flange width of m_1 and its parts
    } cases[] = {{0, 0.46737, " = 254.1 mm", " = 244.1 mm, b╬\\ü╬r = 0.0 mm, b╬\\i╬r = 580.0 mm"_cp},
                 {100, 0.44923, " = 354.1 mm", " = 244.1 mm, b╬\\ü╬r = 100.0 mm, b╬\\i╬r = 580.0 mm"_cp}};
    for (const auto& c : cases) {
        Reset_Plate_Buckling_Calc_Record(calc.get());
        ProfileRecord box = Welded_Box(1000, 10, 600, 20);
        box.b_ueo = box.b_ueu = c.overhang;
        Make_S355(&box);
        Girder_In_Panel(box, 2000);
        Load(0, 0, 300);
        Clear_List();
        EXPECT_EQ(Run(1), 0) << c.overhang;
        EXPECT_NEAR(calc->eta[ETA_PATCH_LOADING], c.eta2, 0.0001) << c.overhang;
        EXPECT_NEAR(calc->utilisation, c.eta2, 0.0001) << c.overhang;
        EXPECT_TRUE(Has_Line("Querlastbeulen: Träger mit zwei Stegen, jeder Steg wird für die ganze Querlast nachgewiesen"_cp))
            << c.overhang;
        std::string text;
        for (const std::string& l : Print_Lines()) text += l + "\n";
        EXPECT_EQ(text.find("nicht berechnet"), std::string::npos) << text;
        const std::string width = "Gurtbreite je Steg b╬\\f╬r = t╬\\w╬r + min(b╬\\ü╬r, 15"_cp + D + "¥"_cp + D +
                                  "t╬\\f╬r) + min(b╬\\i╬r, 15"_cp + D + "¥"_cp + D + "t╬\\f╬r)"_cp + c.width;
        EXPECT_NE(text.find(width), std::string::npos) << text;
        EXPECT_NE(text.find("mit 15" + D + "¥"_cp + D + "t╬\\f╬r"_cp + c.parts), std::string::npos) << text;
    }
}

TEST_F(EffectiveArea, TheEigenvalueToolsLoadLengthIsHeldToTheWebDepth) {
    // Worked girder (h_w = 1550 - 2·25 = 1500 mm, a = 3000), M = 2000 kNm, F_z,Ed = 200 kN on the
    // upper flange, buckling coefficients from the eigenvalue tool for combined loading under the
    // EN recommended set (flags 0, the annex does not refuse the tool).  The stiff bearing length
    // counts not over more than h_w (EN 1993-1-5 6.3(1), (2)), for the length handed to the tool
    // and for patch loading, which takes k_F (the tool models no transverse load) and checks a
    // pair as the formulas do: one load, then both where they act together (EN 1993-1-5 6.3(2):
    // a_R < l_y of one load = 100 + 2·25 (1 + (40 + 72)^½) = 679.15 mm), 2F = 400 kN over a_R:
    //   pair a_R = 2000 >= l_y:  the loads act alone (over h_w = 1500 they were taken as a pair);
    //   pair a_R = 600 < l_y:  s_s = a_R = 600 mm;
    //   single load s_s = 1800 > h_w:  s_s = h_w = 1500, l_eff = 1500 + 2·25 = 1550 mm (was 1850).
    ASSERT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0);
    ASSERT_EQ(Get_NAD_Set_Flags(), 0);
    const struct {
        double s_s, a_R;
        std::vector<std::string> lines;
    } cases[] = {
        {100, 2000,
         {"Doppellast: a╬\\R╬r = 2000.0 mm ‗ l╬\\y╬r = 679.2 mm  ê  die Lasten wirken einzeln (EN 1993-1-5 6.3(2))"_cp}},
        {100, 600,
         {std::string("Doppellast 2") + MultiplyDotText +
          "F╬\\z,Ed╬r = 400.0 kN, s╬\\s╬r = a╬\\R╬r = 600.0 mm < l╬\\y╬r = 679.2 mm:"_cp}},
        {1800, 0,
         {"s╬\\s╬r = 1800.0 mm > h╬\\w╬r  ê  s╬\\s╬r = h╬\\w╬r = 1500.0 mm"_cp,
          std::string("Lasteinleitungslänge der Querlast auf dem Beulfeld l╬\\eff╬r = s╬\\s╬r + 2"_cp) + MultiplyDotText +
              "t╬\\fo╬r = 1550.0 mm"_cp}},
    };
    for (const auto& c : cases) {
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        calc->coefficient_source = 1;
        calc->eigen_combined = 1;
        Reset_Eigenvalue_Cache();
        Load(2000, 0, 200);
        calc->s_s = c.s_s;
        calc->a_R = c.a_R;
        Clear_List();
        Run(2);
        for (const std::string& line : c.lines) EXPECT_TRUE(Has_Line(line)) << c.s_s << " " << c.a_R << ": " << line;
    }
}

TEST_F(EffectiveArea, PatchLoadingTakesItsCriticalLoadFromKFWhereTheToolWasChosen) {
    // The eigenvalue tool models direct stress and shear, no transverse load (a load alone gives it
    // nothing; with σ or τ its α_cr is theirs alone).  F_cr = α_cr F_Ed was so the critical load of
    // the bending stress: worked girder, M = 400 kNm, F_z,Ed = 500 kN over s_s = 100, EN
    // recommended set: α_cr = 9.70 (bending, 4000 kNm gives 0.97), F_cr = 4849 kN and
    // η2 = 0.322.  Patch loading takes k_F of EN 1993-1-5 6.4 instead:
    //   k_F = 6 + 2 (1500/3000)² = 6.5, F_cr = 0.9·6.5·210 000·10³/1500 = 819.0 kN,
    //   m_1 = 400/10 = 40, m_2 = 0.02 (1500/25)² = 72, l_y = 100 + 2·25 (1 + 112^½) = 679.15 mm,
    //   F_y = 355·10·679.15 = 2411.0 kN, λ_F = (2411.0/819.0)^½ = 1.7158 (> 0.5: m_2 stays),
    //   χ_F = 0.5/λ_F = 0.29142, F_Rd = 355·0.29142·679.15·10/1.1 = 638.73 kN,
    //   η2 = 500/638.73 = 0.7828, as with the formulas chosen; without the moment the same.
    ASSERT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0);
    for (double M : {400.0, 0.0}) {
        for (int source : {1, 0}) {
            Reset_Plate_Buckling_Calc_Record(calc.get());
            Worked_Girder();
            calc->coefficient_source = source;
            calc->eigen_combined = 1;
            Reset_Eigenvalue_Cache();
            Load(M, 0, 500);
            calc->s_s = 100;
            Clear_List();
            Run(1);
            EXPECT_NEAR(calc->eta[ETA_PATCH_LOADING], 0.7828, 0.0001) << M << " " << source;
            EXPECT_TRUE(Has_Line("kritische Beullast F╬\\cr╬r = 0.9╬/.╬rk╬\\F╬r╬/.╬rE╬/.╬rt╬\\w╬r·/h╬\\w╬r = 819.0 kN,  "_cp
                                 "k╬\\F╬r = 6.50,  a = 3000.0 mm"_cp))
                << M << " " << source;
            EXPECT_EQ(Has_Line("kritische Beullast mit k╬\\F╬r: das Y3-Werkzeug erfasst keine Querlasten"_cp), source == 1)
                << M << " " << source;
        }
    }
}

TEST_F(EffectiveArea, TwoLoadsAreCheckedOneAndBothWhereTheToolWasChosen) {
    // Two loads a_R = 600 mm apart: the tool took them as one load 2F over a_R, and patch loading,
    // which takes k_F where the tool is chosen, then checked 2F = 1000 kN over the s_s = 100 mm of
    // one load.  EN 1993-1-5 6.3(2): F over s_s and, the loads standing within one load's
    // l_y = 679.15 mm, 2F over a_R.
    // Worked girder 1500 × 10, flanges 400 × 25, S355, a = 3000, EN recommended set, k_F = 6.5,
    // F_cr = 819.0 kN (see above); one load: η2 = 500/638.73 = 0.7828; both:
    //   l_y = 600 + 2·25 (1 + 112^½) = 1179.15 mm, F_y = 355·10·1179.15 = 4186.0 kN,
    //   λ_F = (4186.0/819.0)^½ = 2.2608, χ_F = 0.5/2.2608 = 0.22116,
    //   F_Rd = 355·0.22116·1179.15·10/1.1 = 841.62 kN, η2 = 1000/841.62 = 1.1882 governs;
    // as with the formulas chosen.
    ASSERT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0);
    for (int source : {1, 0}) {
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        calc->coefficient_source = source;
        calc->eigen_combined = 1;
        Reset_Eigenvalue_Cache();
        Load(0, 0, 500);
        calc->s_s = 100;
        calc->a_R = 600;
        Clear_List();
        Run(1);
        EXPECT_NEAR(calc->eta[ETA_PATCH_LOADING], 1.1882, 0.0001) << source;
        bool both = false;  // the second pass: both loads over a_R
        for (const std::string& l : Print_Lines())
            both = both || l.find("F╬\\z,Ed╬r = 1000.0 kN, s╬\\s╬r = a╬\\R╬r = 600.0 mm"_cp) != std::string::npos;
        EXPECT_TRUE(both) << source;
    }
}

}  // namespace
