// The effective-area method of the plate-buckling check against a worked girder: the ineffective
// zones of the web (EN 1993-1-5 4.4, Table 4.1), the iteration of the effective section (4.4(3)),
// η1 (4.6), the status the method returns, shear lag, box girders and their stiffeners.  Patch
// loading and each plate's own strength are in effective_area_patch_test.cpp, shear buckling and
// the interactions of section 7 in effective_area_shear_test.cpp; the worked girder in
// effective_area_fixture.h.
#include "plate_buckling/effective_area.h"

#include "effective_area_fixture.h"

namespace {

TEST_F(EffectiveArea, WebZoneInBendingFirstStep) {
    // Without iteration the zone comes from the gross section.  Doubly symmetric girder in
    // bending: ψ = -1 on the web edges (σ = 4000·10⁶·750/I_y = 207.7 N/mm², class 4 since
    // c/t = 150 > 62ε(1-ψ)(-ψ)^½ (355/207.7)^½ = 131.9).  Table 4.1: k_σ = 7.81 + 6.29 + 9.78 =
    // 23.88, σ_cr = 23.88·189 800/150² = 201.44, λ_p = (355/201.44)^½ = 1.3275 > 0.5 + (0.085 +
    // 0.055)^½ = 0.874, ρ = (1.3275 - 0.11)/1.3275² = 0.69087; b_c = 1500/2 = 750,
    // b_eff = 518.15, b_e1 = 0.4 b_eff = 207.26 below the flange (z = 25):
    // zone width 750 - 518.15 = 231.85 mm, centre 25 + 207.26 + 231.85/2 = 348.19 mm.
    Worked_Girder();
    calc->max_iterations = 0;
    Load(4000);
    EXPECT_EQ(Run(), PLATE_BUCKLING_FULFILLED);
    EXPECT_NEAR(calc->zones[0].width[0], 231.85, 0.02);
    EXPECT_NEAR(calc->zones[0].centre[0], 348.19, 0.02);
    EXPECT_EQ(calc->zones[0].width[1], 0.0);
}

TEST_F(EffectiveArea, WeldThroatsLeaveThePlateBucklingSection) {
    // The buckling web of a welded girder reaches from flange to flange: fillet welds of throat
    // 6 mm (legs 8.5 mm) change neither its width nor the zone of WebZoneInBendingFirstStep
    // (231.85 mm wide, centre 348.19 mm).  Kept, they would narrow the web to 1483 mm and move
    // the zone down by the leg.
    for (double throat : {0.0, 6.0}) {
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        calc->girder.a_o = calc->girder.a_u = throat;
        ASSERT_EQ(Check_Profile_Record(&calc->girder, nullptr, 0, ""), 0);
        calc->max_iterations = 0;
        Load(4000);
        EXPECT_EQ(Run(), PLATE_BUCKLING_FULFILLED) << throat;
        EXPECT_NEAR(calc->zones[0].width[0], 231.85, 0.02) << throat;
        EXPECT_NEAR(calc->zones[0].centre[0], 348.19, 0.02) << throat;
    }
}

// The web's lines of classes 1 and 2 take α of the plastic stress distribution (EN 1993-1-1 Table
// 5.2), the class-3 limit keeps ψ of the elastic one, ε = (235/355)^½ = 0.81362.
//  IPE 450 S355 (t_w = 9.4, c = 378.8 mm, c/t = 40.30), N = 127 kN compression, M = 356 kNm: the
//  plastic neutral axis of the doubly symmetric section, α = (1 + N/(f_y t_w c))/2 =
//  (1 + 127 000/(355·9.4·378.8))/2 = (378.8 + 38.06)/757.6 = 0.5502, class 1 up to
//  396ε/(13α - 1) = 322.19/6.1530 = 52.36 (the elastic α = 0.532 gave 54.44).
//  Welded I 1550, web 1500 × 14, flanges 400 × 25, a flat 120 × 12 on one face 300 mm below the
//  upper flange, M = 4000 kNm alone: the bare section's axis at mid-depth (775 mm from the top)
//  moves up by the stiffener's force over the web's, 120·12·355/(2·14·355) = 51.43 mm, to
//  z_pl = 723.57 mm (compressed: web 698.57·14 + 1440 = 11 220 mm² = tension web 801.43·14).
//  Sub-panel 2 from the flat's face (25 + 306 = 331 mm) to the lower flange, b = 1194 mm,
//  c/t = 85.29: α = (723.57 - 331)/1194 = 0.3288, class 1 up to 36ε/α = 89.09.
TEST_F(EffectiveArea, WebClassesOneAndTwoTakeThePlasticShare) {
    ProfileRecord ipe;
    Reset_Profile_Record(&ipe);
    ASSERT_EQ(Set_Rolled_Profile_by_Name(&ipe, "IPE450"), 0);
    Make_S355(&ipe);
    Girder_In_Panel(ipe, 3000);
    calc->N_Ed = 127e3;
    Load(356);
    Run(1);
    EXPECT_TRUE(Has_Line("Querschnittsklasse 1 für ║ = 0.550 (plastisch) und c/t = 40.30 < 52.36"_cp));

    Reset_Plate_Buckling_Calc_Record(calc.get());
    Worked_Girder();
    calc->girder = Welded_I(1550, 14, 400, 25);
    Web_Stiffeners(1, Flat_Stiffener(120, 12), 300, 0);
    Load(4000);
    Run(1);
    EXPECT_TRUE(Has_Line("Querschnittsklasse 1 für ║ = 0.329 (plastisch) und c/t = 85.29 < 89.09"_cp));
}

TEST_F(EffectiveArea, TensionLeavesThePlatesWhole) {
    // N = -5000 kN (tension) on the girder with a 12 mm web: σ = -5 000 000/38 000 = -131.6 N/mm²
    // everywhere, no plate buckles, the section stays whole and η1 = |N|/(f_y A/γM0) =
    // 5000/(355·38 000·10⁻³) = 0.37064.
    Worked_Girder();
    calc->girder = Welded_I(1550, 12, 400, 25);
    calc->N_Ed = -5000e3;
    EXPECT_EQ(Run(1), PLATE_BUCKLING_FULFILLED);
    EXPECT_NEAR(calc->eta[ETA_PLATE_BUCKLING], 0.37064, 0.0001);
    for (const CalcZoneTable& zone : calc->zones) EXPECT_EQ(zone.width[0], 0.0);
    const std::vector<std::string> expected = {
        "Spannungen in den Gurtblechen ╠╬\\o╬r = -131.6 N/mm² ¾ 0, ╠╬\\u╬r = -131.6 N/mm² ¾ 0  ê  Nachweis nicht "_cp
        "erforderlich"_cp,
        "Spannungen am Blechrand ╠╬\\o╬r = -131.6 N/mm² ¾ 0, ╠╬\\u╬r = -131.6 N/mm² ¾ 0  ê  keine Beulgefahr"_cp,
        "Traglasten:",
        "|N╬\\Ed╬r|/N╬\\Rd╬r = 0.371  <  1  "_cp + OK,
    };
    for (const std::string& line : expected) EXPECT_TRUE(Has_Line(line)) << line;
}

TEST_F(EffectiveArea, FigureOfTheEffectiveSection) {
    // The zone of WebZoneInBendingFirstStep (b_e1 = 207.26 mm below the flange, 231.85 mm
    // ineffective) drawn at level 1 with figures on: one figure whose web chain carries the
    // effective width 207 (tenths apart); none at level 0 or with figures off.
    struct Row {
        int level, figures, drawn;
    };
    const Row rows[] = {{1, 1, 1}, {0, 1, 0}, {1, 0, 0}};
    for (const Row& row : rows) {
        Clear_List();
        Worked_Girder();
        calc->max_iterations = 0;
        Load(4000);
        EXPECT_EQ(Check_Plate_Buckling_Effective_Area(calc.get(), f(), row.level, row.figures, 0, 0),
                  PLATE_BUCKLING_FULFILLED);
        const std::string text = list->Text();
        int figures = 0;
        for (std::size_t at = text.find("#SHOWGRAFIC"); at != std::string::npos; at = text.find("#SHOWGRAFIC", at + 1))
            ++figures;
        EXPECT_EQ(figures, row.drawn) << row.level << row.figures;
        const char* quoted = "«207»"_cp;
        EXPECT_EQ(text.find(quoted) != std::string::npos, row.drawn == 1) << row.level << row.figures;
    }
}

// The figure's shift of the centroid is taken from the web's axis of the section drawn.  Welded I
// 1000, web 968 × 20, flanges 400 × 12 above and 200 × 20 below, a flat 160 × 20 on the right
// face 300 mm below the upper flange, A and W apart under N = 1000 kN (compression) and a moment
// in tension above: the axial pass narrows the wide upper flange (c/t = 194/12 = 16.2 > 14ε =
// 11.4), the bending pass leaves every plate whole (lower flange c/t = 4.5, web panels 290/20
// and 650/20 = 32.5 < 42ε = 34.2).  Its section is the gross one, the flats' lever t_w/2 + 80 =
// 90 mm: y = 160·20·90/(400·12 + 200·20 + 968·20 + 160·20) = 288 000/31 360 = 9.18 mm to the
// right.  Taken against the y_s of the narrowed girder of the axial pass it read 9.18 - 200 +
// b_eff/2, on the wrong side of the web.
TEST_F(EffectiveArea, FigureShiftsTheCentroidFromTheWebsAxisOfItsOwnSection) {
    Worked_Girder();
    ProfileRecord& g = calc->girder;
    g.h = 1000, g.t_w = 20, g.b_fo = 400, g.t_fo = 12, g.b_fu = 200, g.t_fu = 20;
    ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
    Web_Stiffeners(1, Flat_Stiffener(160, 20), 300, 0);
    calc->separate_A_W = 1;
    calc->N_Ed = 1000e3;
    Load(-300);
    Clear_List();
    Check_Plate_Buckling_Effective_Area(calc.get(), f(), 1, 1, 0, 0);
    const std::string text = list->Text();
    // The last figure (the bending pass): the labels after its centroid cross "ys".
    const std::string ys = "«ys»"_cp;
    const size_t at = text.rfind(ys);
    ASSERT_NE(at, std::string::npos);
    const std::string open = "«"_cp, close = "»"_cp;
    const size_t first = text.find(open, at + ys.size()), second = text.find(open, first + 1);
    ASSERT_NE(second, std::string::npos);
    const std::string label = text.substr(first, text.find(close, first) - first);
    const std::string tenths = text.substr(second, text.find(close, second) - second);
    EXPECT_EQ(label + tenths, open + "9" + open + "2") << text.substr(at, 80);
}

TEST_F(EffectiveArea, WebZonesWithTwoFlatStiffeners) {
    // Flat bars 250 × 20 on the web 500 and 1000 mm below the upper flange, a = 600 mm, N_Ed =
    // 13 500 kN on the stiffened section (A ≈ 45 000 mm²): σ ≈ 300 N/mm² uniform, ψ = 1.
    // Sub-panels 490, 480, 490 mm (stiffeners 20 mm wide), each shorter than a, class 4.
    // Table 4.1, k_σ = 4:
    //   b = 490: σ_cr = 4·189 800/49² = 316.20, λ_p = 1.0596, ρ = (λ_p - 0.22)/λ_p² = 0.7478,
    //            b_eff = 366.43, zone 123.57 mm in the middle of the sub-panel;
    //   b = 480: σ_cr = 329.51, λ_p = 1.0380, ρ = 0.7592, b_eff = 364.43, zone 115.57 mm.
    // Sub-panels start at z = 25, 25 + 490 + 20 = 535 and 535 + 480 + 20 = 1035: centres 270, 775
    // and 1280 mm.  The stiffeners (σ_cr,c >= π²E·2.604·10⁷/(10 100·600²) = 14 840 N/mm², λ < 0.2)
    // are not reduced: A_st,eff = 5000 mm².
    Worked_Girder();
    calc->panel_length = 600;
    calc->max_iterations = 0;
    Web_Stiffeners(2, Flat_Stiffener(250, 20), 500, 500);
    calc->N_Ed = 13.5e6;
    EXPECT_NE(Run(), PLATE_BUCKLING_ERROR);
    const double width[] = {123.57, 115.57, 123.57}, centre[] = {270, 775, 1280};
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(calc->zones[0].width[j], width[j], 0.02) << j;
        EXPECT_NEAR(calc->zones[0].centre[j], centre[j], 0.02) << j;
    }
    EXPECT_NEAR(calc->zones[0].A_st_eff[0], 5000, 1e-6);
    EXPECT_NEAR(calc->zones[0].A_st_eff[1], 5000, 1e-6);
}

// Web 1600 × 10 (flanges 500 × 30, fully effective: c/t = 8.2 < 14ε), a = 3000, S355, flats 80 × 8
// at 400, 800 and 1200 mm, N_Ed = 6000 kN: three stiffeners in the compression zone make the web the
// orthotropic plate of A.1, with one ρ_c for the whole compression zone.  The sub-panels (396 and
// 392 mm) are classed under σ_com,Ed = 6000 kN/383.10 cm² = 156.6 N/mm²: c/t = 39.6 <= 42ε
// (355/156.6)^½ = 51.5, class 3, ρ_loc = 1, so β_A,c = 1.  A.1 (γ = 31.591, δ = 0.12, α = 1.875,
// k_σ,p = 12.948): σ_cr,p = 95.996 N/mm², λ_p = (355/95.996)^½ = 1.9231, ρ = (λ_p − 0.22)/λ_p² =
// 0.46053; column of the flat next to the edge (b_sl = 198 + 8 + 196 = 402 mm, A_sl = 4660 mm²,
// I_sl = 1.49284·10⁶ mm⁴): σ_cr,c = π²E I_sl/(A_sl a²) = 73.774, λ_c = 2.1937, α_e = 0.49 + 0.09·
// 38.820/17.898 = 0.68520, Φ = 3.58919, χ_c = 0.15552; ξ = 95.996/73.774 − 1 = 0.30122, ρ_c =
// (ρ − χ_c) ξ (2 − ξ) + χ_c = 0.31160: A_st,eff = 199.42 mm² for each flat, and b_e = 0.31160·196 =
// 61.07 mm beside the inner flats.  (Each flat between rigid neighbours by A.2.2 kept far more.)
// A_eff (EN 1993-1-5 4.5.1(4): A_c,eff = ρ_c A_c,eff,loc + Σ b_edge,eff t): the edge parts 198 mm
// at each flange stay whole; A_c,eff,loc = 3·640 + 10·(198 + 392 + 392 + 198 + 3·8) = 13 960 mm²
// (the plate under the flats' feet, 3·8 mm, belongs to it): A_eff = 2·500·30 + 10·2·198 +
// 0.31160·13 960 = 38 309.9 mm² = 383.10 cm² (with the plate under the flats whole 384.75 cm²).
TEST_F(EffectiveArea, ThreeCompressedStiffenersMakeAnOrthotropicPlate) {
    Worked_Girder();
    calc->girder = Welded_I(1660, 10, 500, 30);
    Web_Stiffeners(3, Flat_Stiffener(80, 8), 400, 400);
    calc->N_Ed = 6000e3;
    EXPECT_NE(Run(2), PLATE_BUCKLING_ERROR);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(calc->zones[0].A_st_eff[k], 199.42, 0.05) << k;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(calc->zones[0].inner_width[k], (1 - 0.31160) * 8, 0.001) << k;
    bool orthotropic = false, rho_c = false;
    const std::string key = "Querschnittsfläche A╬\\eff╬r = "_cp;
    std::vector<double> A_eff;
    for (const std::string& l : Print_Lines())
        if (l.rfind(key, 0) == 0) A_eff.push_back(std::stod(l.substr(key.size())));
    ASSERT_FALSE(A_eff.empty());
    EXPECT_NEAR(A_eff.back(), 383.099, 0.01);
    for (const std::string& l : Print_Lines()) {
        orthotropic |= l.find("3 Längssteifen in der Druckzone: äquivalente orthotrope Platte"_cp) != std::string::npos;
        rho_c |= l.find("b╬\\2,e2,eff╬r = ╦╬/.╬rb╬\\2,c,eff╬r = 61.1 mm"_cp) != std::string::npos;
    }
    EXPECT_TRUE(orthotropic);
    EXPECT_TRUE(rho_c);
}

TEST_F(EffectiveArea, WebZonesWithAReducedStiffenerInBending) {
    // Welded I 1550 with a web 1500 × 8, flanges 400 × 25, a = 2000, flat bars 100 × 10 on the web
    // 200 and 1300 mm below the upper flange (symmetric: z_s = 775, ψ = -1 on the web), M_Ed =
    // 6180 kNm: I_y = 2·400·25·762.5² + 2·400·25³/12 + 8·1500³/12 + 2·1000·550² = 1.4484·10¹⁰
    // mm⁴, σ = ±320 N/mm² at the web edges.  Effective widths as worked by hand in
    // StiffenedPlatePart.WebInBendingWithAReducedStiffener: sub-panel 0 keeps b_e1 = 91.549 at the flange, its
    // b_e2 = 103.451 next to stiffener 1 shrinks by ρ_c = 0.76691 to 79.337; sub-panel 1 (ψ = -1,
    // ρ = 0.75365, b_c = 545, b_eff = 410.74) keeps 0.4·410.74·ρ_c = 126.00 below stiffener 1 and
    // 0.6·410.74 = 246.44 above the neutral axis; sub-panel 2 is in tension.  Zones (sub-panels
    // start at z = 25, 25 + 195 + 10 = 230):
    //   0: 195 - 91.549 - 79.337 = 24.114 mm, centre 25 + 91.549 + 12.057 = 128.61 mm;
    //   1: 545 - 126.00 - 246.44 = 172.55 mm, centre 230 + 126.00 + 86.28 = 442.28 mm;
    //   2: none.  A_st,eff = ρ_c·1000 = 766.91 mm² for stiffener 1, 1000 mm² for stiffener 2.
    Worked_Girder();
    calc->girder = Welded_I(1550, 8, 400, 25);
    calc->panel_length = 2000;
    calc->max_iterations = 0;
    Web_Stiffeners(2, Flat_Stiffener(100, 10), 200, 1100);
    Load(6180);
    EXPECT_NE(Run(), PLATE_BUCKLING_ERROR);
    const CalcZoneTable& zones = calc->zones[0];
    const double width[] = {24.114, 172.55, 0}, centre[] = {128.61, 442.28, 0};
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(zones.width[j], width[j], 0.05) << j;
        EXPECT_NEAR(zones.centre[j], centre[j], 0.05) << j;
    }
    EXPECT_NEAR(zones.A_st_eff[0], 766.91, 0.05);
    EXPECT_NEAR(zones.A_st_eff[1], 1000, 1e-6);
}

TEST_F(EffectiveArea, IterationSettlesWithinTheTolerance) {
    // The same girder with the iteration: the zone moves the centroid down, the compressed part
    // of the web grows, until the web edge stresses change by no more than 0.1 N/mm².  Iterated
    // by hand on the section with a hole in the web (rectangles): after 3 further steps
    // ψ = -0.914, ρ = 0.6593, zone 267.12 mm wide at z = 365.24 mm, z_s,eff = 808.86 mm,
    // I_eff = 1.394 02·10¹⁰ mm⁴.
    Worked_Girder();
    Load(4000);
    EXPECT_EQ(Run(2, 1), PLATE_BUCKLING_FULFILLED);
    EXPECT_NEAR(calc->zones[0].width[0], 267.12, 0.05);
    EXPECT_NEAR(calc->zones[0].centre[0], 365.24, 0.05);
    std::vector<std::string> steps;
    std::string result;
    for (const std::string& line : Print_Lines()) {
        if (line.find("Iterationsschritt: neue extremale Spannungsverteilung") != std::string::npos)
            steps.push_back(line);
        if (line.rfind("res. Spannungen", 0) == 0) result = line;
    }
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].substr(0, 22), "2. Iterationsschritt: ");
    // The last step was computed from the stresses of its predecessor and reproduces them: the
    // extreme fibres differ by at most 0.1·1550/1500 N/mm² and the rounding of the print.
    ASSERT_FALSE(result.empty());
    const auto last = Stresses_In(steps.back()), final_state = Stresses_In(result);
    EXPECT_NEAR(last.first, final_state.first, 0.21);
    EXPECT_NEAR(last.second, final_state.second, 0.21);
    EXPECT_NEAR(final_state.first, 232.1, 0.051);
    EXPECT_TRUE(Has_Line("Abstand des Schwerpunkts von oben z╬\\s,eff╬r = 808.9 mm"_cp));
    // The detailed lines of the first and the final state: σ = 4000·10⁶·750/I_y = 207.7 N/mm² on the
    // web edges; the hand values of the final section A_eff = 323.29 cm², I_eff = 1 394 023.33 cm⁴,
    // W_eff,o = I_eff/796.36 mm = 17 505.02 cm³, W_eff,u = I_eff/728.64 mm = 19 131.75 cm³ and
    // the resistances f_y A_eff/γM0, f_y W_eff/γM0.
    const std::string D_ = D;
    const std::vector<std::string> expected = {
        "Spannungen am Blechrand ╠╬\\o╬r = 207.7 N/mm², ╠╬\\u╬r = -207.7 N/mm²"_cp,
        "knickstabähnliches Verhalten wird nicht untersucht (a/b = 3000.0/1500.0 = 2.00 > 1)"_cp,
        "Querschnittsfläche A╬\\eff╬r = 323.29 cm²"_cp,
        "Flächenträgheitsmoment I╬\\y,eff╬r = 1394023.33 cm╬/4╬r"_cp,
        "Widerstandsmomente ╬tW╬\\y,eff,o╬r = 17505.02 cm·,  W╬\\y,eff,u╬r = 19131.75 cm·"_cp,
        "Traglasten ╬tN╬\\Rd╬r = (f╬\\y╬r"_cp + D_ + "A╬\\eff╬r) / └╬\\M0╬r = 11476.74 kN"_cp,
        "╬tM╬\\Rd,o╬r = (f╬\\y╬r"_cp + D_ + "W╬\\eff,o╬r) / └╬\\M0╬r = 6214.28 kNm,  ╬tM╬\\Rd,u╬r = (f╬\\y╬r"_cp +
            D_ + "W╬\\eff,u╬r) / └╬\\M0╬r = 6791.77 kNm"_cp,
    };
    for (const std::string& line : expected) EXPECT_TRUE(Has_Line(line)) << line;
    EXPECT_NEAR(Get_OLI_Left_Indent(), 0.0, 1e-9);
}

TEST_F(EffectiveArea, WorkedGirderUtilisations) {
    // M_Ed = 5800 kNm, V_Ed = 1000 kN, F_Ed = 400 kN on the compressed flange, s_s = 200 mm.
    // η1 (4.6): the iterated section above, W_eff,o = I_eff/(808.86 - 12.5) = 1.750 50·10⁷ mm³,
    //   M_Rd,o = 6214.3 kNm: η1 = 5800/6214.3 = 0.93333.
    // η3 (5.2): k_τ = 5.34 + 4/2² = 6.34, τ_cr = 6.34·189 800/150² = 53.48, λ_w = 0.76 (355/53.48)^½
    //   = 1.958, χ_w = 1.37/(0.7 + λ_w) = 0.5154 (rigid end post), V_bw,Rd = χ_w f_y h_w t_w/(√3 γM1)
    //   = 1440.5 kN; M_Ed > M_f,Rd = 400·25·355·1525 = 5413.8 kNm, so V_bf,Rd = 0:
    //   η3 = 1000/1440.5 = 0.69419.
    // (7.1): M_pl,Rd = 355·(2·400·25·762.5 + 10·1500²/4) = 7410.6 kNm, η̄1 = 0.78266,
    //   M_f,Rd/M_pl,Rd = 0.73054: 0.78266 + (1 - 0.73054)(2·0.69419 - 1)² = 0.82331.
    // η2 (6): k_F = 6 + 2 (1500/3000)² = 6.5, F_cr = 0.9 k_F E t_w³/h_w = 819.0 kN, m_1 = 40,
    //   l_y = 200 + 2·25 (1 + 40^½) = 566.23 mm, λ_F = (566.23·10·355/819 000)^½ = 1.5666,
    //   χ_F = 0.5/λ_F = 0.3192, F_Rd = 355·0.3192·566.23·10/1.1 = 583.22 kN: η2 = 0.68585.
    // (7.2): (0.68585 + 0.8·0.93333)/1.4 = 1.02323.
    // Patch loading and shear: f = 1 - 400/2000 = 0.8: 0.68585 + (0.69419·0.8)^1.6 = 1.07607.
    Worked_Girder();
    Load(5800, 1000, 400);
    EXPECT_EQ(Run(), PLATE_BUCKLING_NOT_FULFILLED);
    const double hand[CALC_ETA_COUNT] = {0.93333, 0.69419, 0.82331, 0.68585, 1.02323, 1.07607};
    // M_pl,Rd of the engine's outline differs from the rectangles by 0.01 %.
    const double tolerance[CALC_ETA_COUNT] = {0.0002, 0.0002, 0.0002, 0.0002, 0.0002, 0.0003};
    for (int i = 0; i < CALC_ETA_COUNT; ++i) EXPECT_NEAR(calc->eta[i], hand[i], tolerance[i]) << i;
    EXPECT_NEAR(calc->utilisation, 1.07607, 0.0003);
    EXPECT_EQ(calc->prerequisites_failed, 0);
}

TEST_F(EffectiveArea, StockyStiffenedWebStillCarriesItsShear) {
    // Web 1500 × 25 of S355 (ε = 0.8136, η = 1.2) with a flat 250 × 25 at mid-depth, a = 3000,
    // V_Ed = 10 000 kN alone.  No panel needs the shear-buckling check (EN 1993-1-5 5.1(2)): the
    // sub-panels 737.5 mm, h_wi/t = 29.5 <= 72ε/η = 48.82; the whole web, h_w/t = 60 <=
    // 31ε k_τ^½/η = 78.4 with k_τ = 5.34 + 4(1500/3000)² + 9 (1500/3000)² (I_sl/(t³ h_w))^¾ =
    // 6.34 + 2.25·(1.174·10⁸/2.344·10⁷)^¾ = 13.9 (I_sl of the flat with 15εt of web each side).
    // Such a web still carries V_Ed by 5.2: λ_w = (h_w/t)/(37.4 ε k_τ^½) <= 31/(37.4 η) < 0.83/η,
    // χ_w = η, V_b,Rd = η f_yw h_w t_w/(3^½ γM1) = 1.2·355·1500·25/(1.7321·1.1) = 8384.60 kN (the
    // flanges' share adds nothing beyond this limit): η3 = 10 000/8384.60 = 1.19265.  (It used to
    // end with "Nachweis nicht erforderlich" and η3 = 0.)
    Worked_Girder();
    calc->girder = Welded_I(1550, 25, 400, 25);
    Web_Stiffeners(1, Flat_Stiffener(250, 25), 750, 0);
    Load(0, 10000);
    Run();
    EXPECT_NEAR(calc->eta[ETA_SHEAR_BUCKLING], 1.19265, 0.0002);
}

TEST_F(EffectiveArea, ShortProtocolLines) {
    // Level 1 of the worked girder: the quantities inline, values as worked out above
    // (σ = 5800·10⁶·775/I_y = 311.3, τ = 10⁶/15 000 = 66.7, σ_z = 400 000/(200·10) = 200.0).
    Worked_Girder();
    Load(5800, 1000, 400);
    Run(1);
    const std::string D_ = D;
    const std::vector<std::string> expected = {
        "╬H╬_Verfahren der wirksamen Querschnittsfläche"_cp,
        "╬SEC 3-Konvention, Druckspannungen positiv"_cp,
        "Schubverzerrungen werden vernachlässigt."_cp,
        "extremale Querschnittsspannungen: ╠╬\\o╬r = 311.3 N/mm², ╠╬\\u╬r = -311.3 N/mm², Í = 66.7 N/mm², "_cp
        "╠╬\\z╬r = 200.0 N/mm²"_cp,
        "Querschnittsklasse: 4  ê  Nachweis für Plattenbeulen erforderlich"_cp,
        "╬HPlattenbeulen"_cp,
        "╬_Effektive Querschnittsfläche"_cp,
        "nach 4 Iterationsschritten:",
        "Traglasten bezogen auf den reduzierten Querschnitt:",
        "Abstand des Schwerpunkts von oben z╬\\s,eff╬r = 808.9 mm"_cp,
        "╬_Nachweis"_cp,
        "|M╬\\Ed╬r|/M╬\\Rd,o╬r = 0.933  <  1  "_cp + OK,
        "╬HSchubbeulen"_cp,
        "Nachweis: V╬\\Ed╬r/V╬\\b,Rd╬r = 0.694  <  1  "_cp + OK,
        "╬HInteraktion zwischen Schub, Biegemoment und Normalkraft"_cp,
        "Ausnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = 0.694  >  0.5"_cp,
        "Nachweis: ┴╬\\1╬r + (1−┴╬\\1,lim╬r)"_cp + D_ + "(2"_cp + D_ + "┴╬\\3╬r−1)² = 0.823  <  1  "_cp + OK +
            "╬r"_cp,
        "╬HQuerlastbeulen"_cp,
        "╬HInteraktion zwischen Querlast, Biegung und/oder Schub"_cp,
        "Ausnutzung aus Querlastbeulen ┴╬\\2╬r = 0.686"_cp,
        "Ausnutzung aus Plattenbeulen ┴╬\\1╬r = 0.933  (s.o.)"_cp,
        "Interaktion zwischen Querlast und Biegung╬r: ┴╬\\2╬r + 0.8"_cp + D_ +
            "┴╬\\1╬r = 1.433  >  1.4  ê  1.433/1.4 = 1.023  >  1  "_cp + NOT_OK + "╬r"_cp,
        "Ausnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = 0.694  (s.o.)"_cp,
        "Interaktion zwischen Querlast und Schub╬r: ┴╬\\2╬r + [┴╬\\3╬r"_cp + D_ + "(1−F╬\\z,Ed╬r/(2"_cp + D_ +
            "V╬\\z,Ed╬r))]╬/1.6╬r = 1.076  >  1  "_cp + NOT_OK,
        "╬HGesamtausnutzung:  ╬rU = 1.076  >  1  "_cp + NOT_OK,
    };
    for (const std::string& line : expected) EXPECT_TRUE(Has_Line(line)) << line;
    EXPECT_NEAR(Get_OLI_Left_Indent(), 0.0, 1e-9);
}

TEST_F(EffectiveArea, ResultLinesAtLevelZero) {
    // Level 0 writes the result lines without headings or the overall line.
    Worked_Girder();
    Load(5800, 1000, 400);
    stream_at_0 = true;
    Run(0);
    const std::string D_ = D;
    EXPECT_TRUE(Has_Line("|M╬\\Ed╬r|/M╬\\Rd╬r = 0.933  <  1  "_cp + OK));
    EXPECT_TRUE(Has_Line("V╬\\Ed╬r/V╬\\b,Rd╬r = 0.694  <  1  "_cp + OK));
    EXPECT_TRUE(Has_Line("┴╬\\2╬r + 0.8"_cp + D_ + "┴╬\\1╬r = 1.433  >  1.4  ê  1.433/1.4 = 1.023  >  1  "_cp + NOT_OK +
                         "╬r"_cp));
    for (const std::string& line : Print_Lines()) EXPECT_EQ(line.find("Gesamtausnutzung"), std::string::npos);
}

TEST_F(EffectiveArea, StatusTellsTheDriverWhetherTheCombinationFailed) {
    // A utilisation above 1 is not fulfilled, an exit before the check carries U = -1, nothing
    // acting is fulfilled without a line.
    struct Case {
        const char* name;
        double M, V;        // kNm, kN
        int type;           // girder type
        int biaxial;
        double first;       // first stiffener distance (0: none); 2 mm lies outside the web
        int status;
        double utilisation;
        const char* line;   // the error line (with the red marks), null for none
    } cases[] = {
        {"fulfilled", 4000, 0, PROFILE_I, 0, 0, PLATE_BUCKLING_FULFILLED, 0.64368, nullptr},
        {"U above 1", 4000, 1500, PROFILE_I, 0, 0, PLATE_BUCKLING_NOT_FULFILLED, 1500.0 / 1486.14, nullptr},
        {"profile type", 4000, 0, PROFILE_TUBE, 0, 0, PLATE_BUCKLING_ERROR, -1,
         "Das Verfahren der wirksamen Querschnittsflächen ist für diesen Profiltyp nicht zugelassen "_cp},
        {"biaxial", 4000, 0, PROFILE_I, 1, 0, PLATE_BUCKLING_ERROR, -1,
         "Das Verfahren der wirksamen Querschnittsflächen ist für zweiachsige Beanspruchung nicht möglich "_cp},
        {"geometry", 4000, 0, PROFILE_I, 0, 2, PLATE_BUCKLING_ERROR, -1,
         "Mindestens eine Steife liegt außerhalb des Beulfelds "_cp},
        {"nothing acts", 0, 0, PROFILE_I, 0, 0, PLATE_BUCKLING_FULFILLED, 0, nullptr},
    };
    // V_b,Rd of 1500 kN with M = 4000 kNm < M_f,Rd: V_bw,Rd = 1440.5 kN plus
    // V_bf,Rd = b_f t_f² f_y/(c γM1)(1 - (4000/5413.8)²) = 45.6 kN with c = 803.3 mm.
    for (const Case& c : cases) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        if (c.type == PROFILE_TUBE) {
            calc->girder.type = PROFILE_TUBE;
            calc->girder.h = 500;
            calc->girder.t_w = 10;
            Make_S355(&calc->girder);
        }
        calc->biaxial = c.biaxial;
        if (c.first > 0) Web_Stiffeners(1, Flat_Stiffener(100, 10), c.first, 0);
        Load(c.M, c.V);
        EXPECT_EQ(Run(1), c.status) << c.name;
        EXPECT_NEAR(calc->utilisation, c.utilisation, 0.0003) << c.name;
        if (c.M == 0) {
            EXPECT_TRUE(Print_Lines().empty());
        }
        if (c.line != nullptr) {
            EXPECT_TRUE(Has_Line(c.line + FAILED)) << c.name;
        }
    }
}

TEST_F(EffectiveArea, ClassThreeWithTheClassFourOptionEndsEarly) {
    // M = 3000 kNm: σ = 155.8 N/mm² on the web edges raises its class-3 limit to
    // 100.9 (355/155.8)^½ = 152.3 > 150: class 3.  Without shear and σ_z the check is not made.
    Worked_Girder();
    calc->class4_only = 1;
    Load(3000);
    EXPECT_EQ(Run(2), PLATE_BUCKLING_FULFILLED);
    EXPECT_EQ(calc->utilisation, 0.0);
    EXPECT_EQ(calc->eta[0], 0.0);
    EXPECT_TRUE(Has_Line("  ê  Nachweis für Plattenbeulen nicht erforderlich"_cp));
    EXPECT_TRUE(Has_Line("  ê  Nachweis wird nicht geführt (Í = ╠╬\\z╬r = 0)"_cp));
    // With shear the check runs.
    Clear_List();
    Load(3000, 500);
    Run(2);
    EXPECT_GT(calc->eta[1], 0.0);
    EXPECT_TRUE(Has_Line("  ê  Nachweis für Plattenbeulen nicht erforderlich (zur Info)"_cp));
}

TEST_F(EffectiveArea, SeparateEffectiveAreaAndModulus) {
    // A_eff under N = 2000 kN alone: uniform compression, k_σ = 4, σ_cr = 4·189 800/150² = 33.74,
    // λ_p = 3.2436, ρ = 0.28739, b_eff = 431.08 mm, A_eff = 20 000 + 4310.8 = 24 310.8 mm²,
    // N_Rd = 8630.4 kN.  W_eff under M = 4000 kNm alone, first step as in WebZoneInBendingFirstStep:
    // zone 231.85 mm at 232.26 mm, z_s,eff = 805.28, I_eff = 1.397 90·10¹⁰ mm⁴,
    // W_eff = I_eff/(805.28 - 12.5) = 1.763 28·10⁷ mm³, M_Rd = 6259.7 kNm.
    // η1 = 2000/8630.4 + 4000/6259.7 = 0.23174 + 0.63901 = 0.87075.
    Worked_Girder();
    calc->separate_A_W = 1;
    Load(4000);
    calc->N_Ed = 2000e3;
    EXPECT_EQ(Run(1), PLATE_BUCKLING_FULFILLED);
    EXPECT_NEAR(calc->eta[0], 0.87075, 0.0002);
    EXPECT_TRUE(Has_Line("╬_Nachweis (M-N-Interaktion)"_cp));
    EXPECT_TRUE(Has_Line("|N╬\\Ed╬r|/N╬\\Rd╬r + |M╬\\Ed╬r|/M╬\\Rd╬r = 0.232 + 0.639 = 0.871  <  1  "_cp + OK));
}

TEST_F(EffectiveArea, SeparatePassesTakeTheToolsFactorsOfTheirOwnStressField) {
    // SeparateEffectiveAreaAndModulus with α_cr from the eigenvalue tool.  σ_cr = α_cr·σ_Ed holds
    // only for the stress field α_cr was found for (EN 1993-1-5 4.4(2), A.1).  The combination's
    // field at the web's edges, 57.14 ± 207.73 = 264.87 / -150.59 (ψ = -0.5685; Table 4.1:
    // k_σ = 14.55, σ_cr = 14.55·8.4356 = 122.7, α_cr = 0.463; the tool 0.471), must not scale the
    // uniform 57.14 of the N pass (it gave σ_cr = 26.9) nor the ±207.73 of the M pass (97.9).
    // Each pass takes the tool's α_cr
    // of its own field; with a = 2b the critical stresses are those of Table 4.1 with
    // σ_E = 189 800·(10/1500)² = 8.4356: N pass k_σ = 4, σ_cr = 33.74; M pass (ψ = -1) k_σ = 23.9,
    // σ_cr = 201.6 - the tool's energy method lies above within 0.5 %, so η1 stays within 0.3 % of
    // the hand value 0.87075 of the formulas.
    Worked_Girder();
    calc->separate_A_W = 1;
    calc->coefficient_source = 1;
    calc->eigen_combined = 1;
    Reset_Eigenvalue_Cache();
    Load(4000);
    calc->N_Ed = 2000e3;
    EXPECT_EQ(Run(2), PLATE_BUCKLING_FULFILLED);
    std::vector<double> sigma_cr;
    const std::string key = "kritische Beulspannung ╠╬\\cr,p╬r = ║╬\\cr╬r"_cp;
    for (const std::string& line : Print_Lines())
        if (line.rfind(key, 0) == 0) sigma_cr.push_back(std::stod(line.substr(line.find(" = ", key.size()) + 3)));
    ASSERT_EQ(sigma_cr.size(), 2u);
    EXPECT_GE(sigma_cr[0], 33.74 - 0.05);
    EXPECT_LE(sigma_cr[0], 1.005 * 33.74);
    EXPECT_GE(sigma_cr[1], 201.6 * 0.999);
    EXPECT_LE(sigma_cr[1], 1.005 * 201.6);
    EXPECT_NEAR(calc->eta[0], 0.87075, 0.003 * 0.87075);
}

TEST_F(EffectiveArea, IterationStepsTakeTheToolsFactorOfTheirOwnStressField) {
    // N and M together (no separate passes) with α_cr from the eigenvalue tool: each iteration
    // step's web has its own stress ratio, and σ_cr = α_cr·σ_Ed holds only for the field α_cr was
    // found for (EN 1993-1-5 4.4(2), 4.4(3)).  Worked girder, M = 4000 kNm; with a = 2b the
    // tool's σ_cr is that of Table 4.1 (σ_E = 189 800 (10/1500)² = 8.4356): at ψ = -1 within
    // 0.01 %, at ψ = -0.92 up to 0.8 % above the fitted k_σ of the table (the tool's own model of
    // the plate 1500 × 10 × 3000 under that field alone: 186.24 against 185.02), which leaves the
    // zones up to 2.2 mm narrower.
    //   Step 1 (gross, ψ = -1): k_σ = 23.88, zone 231.85 mm at z = 348.18 (WebZoneInBendingFirstStep).
    //   Step 2, section with that hole: A = 32 681.5 mm², z_s = 805.28 mm, I = 1.397 90·10¹⁰ mm⁴,
    //   web edges σ = 4·10⁹ (805.28 - 25)/I = 223.27 and -205.94, ψ = -0.92239,
    //   k_σ = 7.81 + 6.29·0.92239 + 9.78·0.92239² = 21.933, σ_cr = 185.01, λ_p = 1.38520,
    //   ρ = (λ_p - 0.055 (3 + ψ))/λ_p² = 0.66237, b_c = 1500/(1 - ψ) = 780.28: zone 263.45 mm.
    //   Iterated on: zone 267.12 mm (IterationSettlesWithinTheTolerance, the formulas).
    // With the step-1 α_cr (0.9697) on step 2's 223.27, σ_cr came out 216.5 and the zone 225.3 mm
    // (iterated 225.9 mm): 15 % too little web removed.
    const struct {
        int iterations;
        double zone;
    } cases[] = {{1, 263.45}, {10, 267.12}};
    for (const auto& c : cases) {
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        calc->max_iterations = c.iterations;
        calc->coefficient_source = 1;
        calc->eigen_combined = 1;
        Reset_Eigenvalue_Cache();
        Load(4000);
        EXPECT_EQ(Run(), PLATE_BUCKLING_FULFILLED) << c.iterations;
        EXPECT_LE(calc->zones[CALC_GROUP_WEB].width[0], c.zone + 0.2) << c.iterations;
        EXPECT_GE(calc->zones[CALC_GROUP_WEB].width[0], c.zone - 2.3) << c.iterations;
    }
}

TEST_F(EffectiveArea, BendingTakesTheSmallerModulus) {
    // A girder with a heavy compression flange: web 1500 × 8, upper flange 600 × 40, lower flange
    // 400 × 25, h = 1565, S355, under M = 4000 kNm alone.  A = 46 000 mm², z_s = (24 000·20 +
    // 12 000·790 + 10 000·1552.5)/46 000 = 554.02 mm, I_y = 1.973 58·10¹⁰ mm⁴.  Web edges
    // σ_1 = 104.2, σ_2 = -199.8 N/mm², ψ = -1.918: class 3 (c/t = 187.5 < 62ε(1-ψ)(-ψ)^½ = 203.9),
    // the effective section is the gross one.  To the flanges' mid-planes: W_o = I_y/534.02 =
    // 36 957.00 cm³ at the compression flange, W_u = I_y/998.48 = 19 765.92 cm³ at the tension
    // flange, which yields first: M_Rd = 355·W_u = 7016.9 kNm, η1 = 4000/7016.9 = 0.57005 (with
    // W_o it would read 0.30488).
    Worked_Girder();
    calc->girder = Welded_I(1565, 8, 400, 25);
    calc->girder.b_fo = 600;
    calc->girder.t_fo = 40;
    Make_S355(&calc->girder);
    calc->separate_A_W = 1;
    calc->max_iterations = 0;
    Load(4000);
    EXPECT_EQ(Run(2), PLATE_BUCKLING_FULFILLED);
    EXPECT_NEAR(calc->eta[0], 0.57005, 0.0002);
    EXPECT_TRUE(Has_Line("Widerstandsmoment W╬\\y,eff╬r = 19765.92 cm· ╬Sbez. auf die Mittelebene des Zugflanschs"_cp));
}

TEST_F(EffectiveArea, SeparateModulusForTheMomentOfTheShiftedCentroid) {
    // EN 1993-1-5 4.6(1) eq. (4.14): η1 = N_Ed/(f_y A_eff/γ) + (M_Ed + N_Ed e_N)/(f_y W_eff/γ), W_eff
    // under bending alone (4.3(4)) in the sense of M_Ed + N_Ed e_N.  Welded I, web 1500 × 8, upper
    // flange 500 × 40, lower flange 250 × 15, h = 1555, S355 (ε = 0.81362), γM1 = 1.1 (stability
    // check), N_Ed = 2500 kN compression.
    // Gross: A = 20 000 + 12 000 + 3750 = 35 750 mm², z_s = (20 000·20 + 12 000·790 + 3750·1547.5)
    // /35 750 = 438.69 mm, I_y = 1.185 03·10¹⁰ mm⁴.  Flanges: c/t = 246/40 = 6.2 and 121/15 = 8.1
    // < 14ε = 11.4, not reduced.
    // A_eff (N alone, k_σ = 4): λ_p = 187.5/(28.4·0.81362·2) = 4.0573, ρ = (4.0573 - 0.22)/4.0573²
    // = 0.23311, b_eff = 349.66 mm, hole 1150.34 mm about the web's centre (z = 790):
    // A_eff = 35 750 - 9202.7 = 26 547.3 mm², N_Rd = 355·26 547.3/1.1 = 8567.5 kN,
    // η_N = 2500/8567.5 = 0.29180; z_s,eff = (15 683 125 - 9202.7·790)/26 547.3 = 316.91 mm,
    // e_N = -121.78 mm, N_Ed e_N = 304.46 kNm, compressing the lower flange.
    // W_eff (bending alone, compression below): web edges at 40 - 438.69 = -398.69 and 1540 -
    // 438.69 = 1101.31 mm, ψ = -0.36201, k_σ = 7.81 + 6.29·0.36201 + 9.78·0.36201² = 11.3688,
    // λ_p = 187.5/(28.4·0.81362·3.37176) = 2.40661, ρ = (2.40661 - 0.055·2.63799)/2.40661² = 0.39047,
    // b_c = 1101.31, b_eff = 430.03, b_e1 = 172.01 at the lower flange, b_e2 = 258.02 at the neutral
    // axis: hole from z = 696.71 to 1367.99 (671.28 mm, centre 1032.35).  A = 30 379.7 mm²,
    // z_s = 333.75 mm, I = 1.185 03·10¹⁰ - 8·671.28³/12 - 5370.3·593.66² - 30 379.7·104.94²
    // = 9.421 40·10⁹ mm⁴; W at the lower (compression) flange = I/(1555 - 333.75 - 7.5)
    // = 7.7622·10⁶ mm³ (the upper one 3.0029·10⁷), M_Rd = 355·7.7622·10⁶/1.1 = 2505.1 kNm.
    //   M_Ed = 0:                           η1 = 0.29180 + 304.46/2505.1 = 0.41334
    //   M_Ed = 1 kNm compressing below:     η1 = 0.29180 + 305.46/2505.1 = 0.41374
    //   M_Ed = 50 kNm compressing above:    η1 = 0.29180 + 254.46/2505.1 = 0.39338 (still below)
    // Before, M_Ed = 0 left the moment term out (0.292) and the 50 kNm took W_eff of the upper
    // flange in compression (0.366).
    const struct {
        double M_kNm;  // compressing the upper flange
        double eta;
    } cases[] = {{0.0, 0.41334}, {-1.0, 0.41374}, {50.0, 0.39338}};
    for (const auto& k : cases) {
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        calc->girder = Welded_I(1555, 8, 500, 40);
        calc->girder.b_fu = 250;
        calc->girder.t_fu = 15;
        Make_S355(&calc->girder);
        calc->separate_A_W = 1;
        calc->stability_check = 1;
        Load(k.M_kNm);
        calc->N_Ed = 2500e3;
        Clear_List();
        EXPECT_EQ(Run(1), PLATE_BUCKLING_FULFILLED) << k.M_kNm;
        EXPECT_NEAR(calc->eta[0], k.eta, 0.0005) << k.M_kNm;
    }
}

TEST_F(EffectiveArea, EffectiveAreaUnderAxialForceAloneTakesUniformCompression) {
    // EN 1993-1-5 4.3(3): A_eff under N_Ed alone is found under uniform compression; the shift e_N
    // of its centroid enters η1 as N_Ed·e_N (4.6), not the pass's stresses.  Welded I, S355
    // (ε = 0.81362), web 1515 × 10 between an upper flange 600 × 10 and a lower one 400 × 25,
    // N_Ed = 2000 kN, A_eff and W_eff apart.
    // The upper flange's outstands buckle (c/t = 295/10 = 29.5, ψ = 1, k_σ = 0.43:
    // λ_p = 29.5/(28.4·0.81362·0.65574) = 1.9469, ρ = (1.9469 - 0.188)/1.9469² = 0.46404), so the
    // reduced section's centroid lies below the gross one.  The web is nonetheless uniformly
    // compressed: k_σ = 4, λ_p = 151.5/(28.4·0.81362·2) = 3.2783, ρ = (3.2783 - 0.22)/3.2783² =
    // 0.28456, b_eff = 431.10 mm, the hole 1515 - 431.10 = 1083.90 mm about the web's middle.
    // Before, N_Ed at the gross centroid of the reduced section bent the web (the lower edge more
    // compressed, ψ < 1), which narrowed the hole and, on a stiffened web, chose the column of
    // the stiffener next to that edge.
    Worked_Girder();
    calc->girder = Welded_I(1550, 10, 400, 25);
    calc->girder.b_fo = 600;
    calc->girder.t_fo = 10;
    Make_S355(&calc->girder);
    calc->separate_A_W = 1;
    calc->max_iterations = 0;
    calc->N_Ed = 2000e3;
    EXPECT_NE(Run(2), PLATE_BUCKLING_ERROR);
    // σ = 2000·10³/(31 150 - (600 - 283.9)·10) = 71.5 N/mm² at both edges of the web;
    // λ_p = (f_y/σ_cr)^½ with σ_cr = 4·189 802·(10/1515)² = 33.078: 3.2760 (28.4ε rounds it),
    // ρ = 0.28475, b_eff = 431.4 mm.
    const std::vector<std::string> expected = {
        "Spannungen am Blechrand ╠╬\\o╬r = 71.5 N/mm², ╠╬\\u╬r = 71.5 N/mm²"_cp,
        "wirksame Breite b╬\\c,eff╬r = ╦╬/.╬rb = 431.4 mm  (b╬\\e1╬r = 215.7 mm,  b╬\\e2╬r = 215.7 mm)"_cp,
    };
    for (const std::string& line : expected) EXPECT_TRUE(Has_Line(line)) << line;
}

TEST_F(EffectiveArea, PlateInsideAClosedStiffenerTakesRhoC) {
    // EN 1993-1-5 4.5.1(3), (4): the plate between the walls of a closed stiffener is a sub-panel
    // of A_c,eff,loc and enters ρ_c·A_c,eff,loc.  Welded I, web 1800 × 10, flanges 400 × 25, S355
    // (ε = 0.81362, E = 210 000, ν = 0.3), a = 3000; one trapezoid (foot 300, top 120, height 180,
    // walls and top 6) on the web, its centre line 450 below the upper flange; N_Ed = 3000 kN
    // alone (uniform compression), A_eff under N alone.
    // Stiffener: tan α = 90/180, u = 6/cos α = 6.7082; width at the plate's mid-plane between the
    // walls' centre lines w = 300 + 10·0.5 - 6.7082 = 298.29 mm; A_st = 180·(300+120)/2 -
    // 174·(286.58+112.58)/2 = 3072.45 mm², centroid 113.61 mm from the plate's mid-plane.
    // Sub-panels b_1 = 450 - 149.15 = 300.85 (c/t = 30.1 < 42ε = 34.2, ρ = 1), b_2 = 1800 - 450 -
    // 149.15 = 1200.85 (λ_p = 120.085/(28.4·0.81362·2) = 2.5985, ρ = 0.35226, b_eff = 423.01).
    // Column (Figure A.1, ψ = 1): b_sl = 150.43 + 298.29 + 600.43 = 1049.15, A_sl,1 = 13 563.9 mm²,
    // centroid 25.735 from the plate, I_sl,1 = 4.1194·10⁷ mm⁴; A_sl,1,eff = 3072.45 + 10·(150.43
    // + 298.29 + 211.50) = 9674.7, β_A,c = 0.71327.
    // A.2.2 with b_1 = 450, b_2 = 1350, b = 1800: a_c = 4.33 (I b_1² b_2²/(t³ b))^¼ = 7381.6 > a,
    // σ_cr,sl = π²E I/(A a²) + E t³ b a²/(4π²(1-ν²) A b_1² b_2²) = 699.40 + 18.92 = 718.32;
    // λ_p = (0.71327·355/718.32)^½ = 0.5937 < 0.673: ρ = 1.
    // Column 4.5.3: σ_cr,c = 699.40, λ_c = 0.60170, i = 55.109, e = 113.61 - 25.735 = 87.877,
    // α_e = 0.34 + 0.09·87.877/55.109 = 0.48351, Φ = 0.77821, χ_c = 0.78645;
    // ξ = 718.32/699.40 - 1 = 0.02705, ρ_c = (1 - 0.78645)·0.02705·1.97295 + 0.78645 = 0.79784.
    // A_eff = 20 000 + 10·(150.43 + 0.79784·150.43 + 0.79784·211.50 + 211.50) + 10·0.79784·298.29
    // + A of the stiffener thinned to t = 6·0.79784 = 4.7870 (2461.42, the section's stiffener)
    // = 31 348.3 mm², N_Rd = 355·31 348.3 = 11 128.6 kN.  With the plate inside kept whole it read
    // 31 951.3 mm² (+ (1 - ρ_c)·2982.9 = 603.0 mm²).
    Worked_Girder();
    calc->girder = Welded_I(1850, 10, 400, 25);
    Web_Stiffeners(1, Trapezoid_Stiffener(300, 120, 180, 6), 450, 0);
    calc->separate_A_W = 1;
    calc->N_Ed = 3000e3;
    EXPECT_EQ(Run(1), PLATE_BUCKLING_FULFILLED);
    const std::string key = "Querschnittsfläche A╬\\eff╬r = "_cp;
    std::vector<double> A_eff;
    for (const std::string& line : Print_Lines())
        if (line.rfind(key, 0) == 0) A_eff.push_back(std::stod(line.substr(key.size())));
    ASSERT_EQ(A_eff.size(), 1u);
    EXPECT_NEAR(A_eff[0], 313.483, 0.03);
    // (η1 holds the moment N_Ed·e_N of the shifted centroid as well.)
    // In tension (N and M together) the stiffener and the plate inside stay whole: η1 =
    // 3000/(355·41 072.45) = 0.20575.
    Clear_List();
    calc->separate_A_W = 0;
    calc->N_Ed = -3000e3;
    Run(1);
    EXPECT_EQ(calc->zones[CALC_GROUP_WEB].inner_width[0], 0.0);
    EXPECT_NEAR(calc->eta[0], 3000e3 / (355.0 * (38000 + 3072.45)), 0.0005);
}

TEST_F(EffectiveArea, ShearLagNoteOfTheAnnex) {
    // L_e = 3000 mm, b_0 = 200 mm: κ = 200/3000 = 0.0667, β = 1/(1 + 6.4 κ²) = 0.97234.  The
    // flange 400 × 25 does not buckle (c/t = 195/25 = 7.8): A_c,eff = 400·25/2 = 5000 mm² within
    // each b_0.  Note 3: β^κ = 0.99813 = β_ult, A_eff = 4990.7 mm²; note 2: α_0* = (5000/(200·25))^½
    // = 1, β_ult = β, A_eff = 4861.7 mm².  Any other note of the annex is reported and takes note
    // 3, so that no flange loses its area to an unknown note.
    struct Case {
        int note;
        const char* area;
        bool reported;
    } cases[] = {
        {3, "A╬\\c,eff╬r = 50.00 cm²  ê  A╬\\eff╬r = A╬\\c,eff╬r╬/.╬r╗╬\\ult╬r = 49.91 cm² (╗╬\\ult╬r = 0.998)"_cp, false},
        {2, "A╬\\c,eff╬r = 50.00 cm²  ê  A╬\\eff╬r = A╬\\c,eff╬r╬/.╬r╗╬\\ult╬r = 48.62 cm² (╗╬\\ult╬r = 0.972)"_cp, false},
        {1, "A╬\\c,eff╬r = 50.00 cm²  ê  A╬\\eff╬r = A╬\\c,eff╬r╬/.╬r╗╬\\ult╬r = 49.91 cm² (╗╬\\ult╬r = 0.998)"_cp, true},
    };
    double eta_note_3 = 0.0;
    for (const Case& c : cases) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        calc->shear_lag_length = 3000;
        Load(4000);
        Get_NAD_EC3()->parts.shear_lag_note = c.note;
        EXPECT_EQ(Run(2), PLATE_BUCKLING_FULFILLED) << c.note;
        bool found = false;
        for (const std::string& line : Print_Lines()) found |= line.find(c.area) != std::string::npos;
        EXPECT_TRUE(found) << c.note;
        const std::string report = "Schubverzerrung: Anmerkung " + std::to_string(c.note) +
                                   " des Nationalen Anhangs ist nicht vorgesehen, es gilt Anmerkung 3 (Empfehlung EN "
                                   "1993-1-5) " +
                                   WARN;
        EXPECT_EQ(Has_Line(report), c.reported) << c.note;
        if (c.note == 3) eta_note_3 = calc->eta[0];
        if (c.note == 1) {
            EXPECT_DOUBLE_EQ(calc->eta[0], eta_note_3);
        }
    }
}

TEST_F(EffectiveArea, ShearLagLeavesTheFlangeStiffenersInPlace) {
    // Box 1000 high, webs 10, flanges 1200 × 20, one flat stiffener 100 × 10 on the upper flange,
    // L_e = 3000 mm, note 3: b_0 = 600 - 5 = 595 mm, A_sl = 0.5·1000 mm²,
    // α_0 = (1 + 500/(595·20))^½ = 1.02079, κ = α_0 b_0/L_e = 0.20246, β = 1/(1 + 6.4 κ²) = 0.79219,
    // β^κ = 0.95393 = β_ult.  It acts on the area of the buckled flange (EN 1993-1-5 3.3(1)), so
    // the flange keeps its width and the stiffener its place, even 20 mm from the web (a flange
    // narrowed first to 2 β_ult b_0 + t_w = 1145.18 mm would lose the strip it stands in).
    for (double first : {40.0, 20.0}) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        calc->girder = Welded_Box(1000, 10, 1200, 20);
        CalcStiffenerGroup& group = calc->groups[CALC_GROUP_UPPER_FLANGE];
        group.count = 1;
        group.stiffener = Flat_Stiffener(100, 10);
        group.distance[0] = first;
        group.panel_number[0] = 1, group.panel_number[1] = 2;
        calc->shear_lag_length = 3000;
        Get_NAD_EC3()->parts.shear_lag_note = 3;
        Load(1000);
        EXPECT_EQ(Run(1), PLATE_BUCKLING_FULFILLED) << first;
        EXPECT_EQ(group.distance[0], first);
        EXPECT_TRUE(Has_Line("Faktor ╗╬\\ult╬r = ╗╬/ı╬r = 0.954,  ╗ = 0.792,  ı = 0.202"_cp)) << first;
        EXPECT_FALSE(Has_Line("Fehler bei Ermittlung der Ersatzbreiten aus Schubverzerrung "_cp + FAILED)) << first;
    }
}

TEST_F(EffectiveArea, ShearLagActsOnTheBuckledBoxFlange) {
    // The box of BoxGirderFlangesAreInternalParts (1000 high, webs 10 at the edges of flanges
    // 600 × 12, S355, N = 6800 kN, σ = 200.5 N/mm² uniform): webs zone 561.76 mm, flanges between
    // the webs b = 580, ρ = 0.75539, zone 141.87 mm.  Shear lag with L_e = 1000 mm, b_0 = 300 - 5 =
    // 295 mm (EN 1993-1-5 3.3(1)): A_c,eff = 12 (600 - 10 - 141.87) = 5377.6 mm² between the webs'
    // centre lines, A_eff = A_c,eff β_ult; the removed plate widens the flange zone by
    // (1 - β_ult)·448.13 mm.
    //   note 3: κ = 295/1000 = 0.295, β = 1/(1 + 6.4 κ²) = 0.64228, β^κ = 0.87756; zone 196.74 mm,
    //     A_eff = 33 920 - 2·10·561.76 - 2·12·196.74 = 17 963.3 mm², η1 = 6800/(355·17 963.3) =
    //     1.06634;
    //   note 2: α_0* = (2688.8/(295·12))^½ = 0.87152, κ = 0.25710, β_ult = 1/(1 + 6.4 κ²) = 0.70272;
    //     zone 275.09 mm, A_eff = 16 082.9 mm², η1 = 1.19102.
    // Narrowed for shear lag first (b = 2·0.87756·295 + 10 - 20 = 517.76 mm) the flange buckled less
    // (ρ = 0.819) and η1 came out 1.024 under note 3, unsafe by 4 %.
    struct Case {
        int note;
        double zone, eta;
    } cases[] = {{3, 196.74, 1.06634}, {2, 275.09, 1.19102}};
    for (const Case& c : cases) {
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        calc->girder = Welded_Box(1000, 10, 600, 12);
        calc->N_Ed = 6800e3;
        calc->shear_lag_length = 1000;
        Get_NAD_EC3()->parts.shear_lag_note = c.note;
        EXPECT_EQ(Run(), PLATE_BUCKLING_NOT_FULFILLED) << c.note;
        EXPECT_NEAR(calc->zones[CALC_GROUP_WEB].width[0], 561.75, 0.02) << c.note;
        for (int g : {CALC_GROUP_UPPER_FLANGE, CALC_GROUP_LOWER_FLANGE}) {
            EXPECT_NEAR(calc->zones[g].width[0], c.zone, 0.02) << c.note;
            EXPECT_NEAR(calc->zones[g].centre[0], 300, 0.02) << c.note;
        }
        EXPECT_NEAR(calc->eta[ETA_PLATE_BUCKLING], c.eta, 0.0002) << c.note;
    }
}

TEST_F(EffectiveArea, BoxOverhangsBuckleAsOutstands) {
    // The box of BoxGirderFlangesAreInternalParts with overhangs of 200 mm beyond each web on both
    // flanges (t = 12), N = 6800 kN: A = 2·1000·12 + 2·976·10 = 43 520 mm², σ = 156.3 N/mm².
    // An overhang is an outstand under uniform compression (EN 1993-1-5 4.4(2), Table 4.2: ψ = 1,
    // k_σ = 0.43): σ_cr = 0.43·189 805 (12/200)² = 293.82, λ_p = (355/293.82)^½ = 1.0992 > 0.748,
    // ρ = (λ_p - 0.188)/λ_p² = 0.75416 (Eq. 4.3), b_eff = 150.83 mm.  Web zones 561.75 mm and flange
    // zones 141.87 mm as before: A_eff = 43 520 - 11 235.0 - 3404.9 - 4·12·49.17 = 26 520.0 mm²,
    // η1 = 6800/(355·26 520.0) = 0.72228 (with whole overhangs 0.66326, unsafe by 9 %).
    // With shear lag, L_e = 1000 mm, note 3, each overhang takes its own b_0 = 200 mm: κ = 0.2,
    // β = 1/1.256 = 0.79618, β^κ = 0.95544, b_ü = 150.83·0.95544 = 144.11 mm; between the webs
    // β^κ = 0.87756 (ShearLagActsOnTheBuckledBoxFlange), zone 196.74 mm:
    // A_eff = 43 520 - 11 235.0 - 4721.7 - 4·12·55.89 = 24 880.6 mm², η1 = 0.76988.
    struct Case {
        double L_e, overhang, eta;
    } cases[] = {{0, 150.83, 0.72228}, {1000, 144.11, 0.76988}};
    for (const Case& c : cases) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        calc->girder = Welded_Box(1000, 10, 600, 12);
        calc->girder.b_ueo = calc->girder.b_ueu = 200;
        calc->N_Ed = 6800e3;
        calc->shear_lag_length = c.L_e;
        Get_NAD_EC3()->parts.shear_lag_note = 3;
        EXPECT_EQ(Run(2), PLATE_BUCKLING_FULFILLED) << c.L_e;
        EXPECT_NEAR(calc->eta[ETA_PLATE_BUCKLING], c.eta, 0.0002) << c.L_e;
        char line[160];
        std::snprintf(line, sizeof line, "wirksame Überstände b╬\\üo╬r = %.1lf mm, b╬\\üu╬r = %.1lf mm"_cp, c.overhang,
                      c.overhang);
        bool found = false;
        for (const std::string& l : Print_Lines()) found |= l.find(line) != std::string::npos;
        EXPECT_TRUE(found) << c.L_e;
    }
}

TEST_F(EffectiveArea, BoxWebStressRatioFromTheEffectiveFlange) {
    // Box 1000 high, webs 976 × 8, flanges 600 × 12 (S355), M = 2000 kNm compressing the upper
    // flange, without iteration.  EN 1993-1-5 4.4(3): the flange's ψ from the gross section (ψ = 1,
    // b = 600 - 16 = 584, σ_cr = 4·189 805 (12/584)² = 320.56, λ_p = 1.05235, ρ = 0.75160, zone
    // 145.07 mm), the web's from the effective compression flange and the gross webs:
    // A = 7200 - 12·145.07 + 7200 + 2·8·976 = 28 275.2 mm², z_s = (5459.2·6 + 7200·994 +
    // 15 616·500)/28 275.2 = 530.41 mm, ψ = (988 - 530.41)/(12 - 530.41) = -0.88266.
    //   k_σ = 7.81 - 6.29 ψ + 9.78 ψ² = 20.982, σ_cr = 20.982·189 805 (8/976)² = 267.56,
    //   λ_p = (355/267.56)^½ = 1.15186, ρ = (λ_p - 0.055 (3 + ψ))/λ_p² = 0.78039; b_c = 976/(1 - ψ)
    //   = 518.41, b_eff = 404.56, zone 113.85 mm, centre 12 + 0.4·404.56 + 113.85/2 = 230.75 mm.
    // From the gross section (ψ = -1, k_σ = 23.88, ρ = 0.83191) the zone came out 82.0 mm wide.
    Worked_Girder();
    calc->girder = Welded_Box(1000, 8, 600, 12);
    calc->max_iterations = 0;
    Load(2000);
    Run();
    EXPECT_NEAR(calc->zones[CALC_GROUP_UPPER_FLANGE].width[0], 145.07, 0.02);
    EXPECT_NEAR(calc->zones[CALC_GROUP_WEB].width[0], 113.85, 0.02);
    EXPECT_NEAR(calc->zones[CALC_GROUP_WEB].centre[0], 230.75, 0.02);
    EXPECT_EQ(calc->zones[CALC_GROUP_LOWER_FLANGE].width[0], 0.0);
}

TEST_F(EffectiveArea, BoxGirderFlangesAreInternalParts) {
    // Box 1000 high, webs 10 thick at the edges of flanges 600 × 12, S355, a = 3000 mm, N = 6800 kN:
    // A = 2·600·12 + 2·976·10 = 33 920 mm², σ = 200.5 N/mm² uniform (ψ = 1, k_σ = 4, Table 4.1).
    //   webs b = 976: σ_cr = 4·189 805 (10/976)² = 79.70, λ_p = 2.1105, ρ = (λ_p - 0.22)/λ_p² =
    //   0.42443, b_eff = 414.24 mm, zone 561.76 mm in the middle (z = 12 + 207.12 + 280.88 = 500);
    //   flanges between the webs b = 580: σ_cr = 4·189 805 (12/580)² = 324.98, λ_p = 1.0452,
    //   ρ = 0.75539, b_eff = 438.13 mm, zone 141.87 mm in the middle (y = 10 + 219.06 + 70.94 = 300).
    // A_eff = 33 920 - 2·10·561.76 - 2·12·141.87 = 19 279.9 mm², N_Rd = 6844.37 kN, η1 = 0.99352;
    // the zones are symmetric, so the iteration keeps them.  One web carries half the compression
    // flange against flange-induced buckling: A_fc = 12·600/2 = 3600 mm².
    Worked_Girder();
    calc->girder = Welded_Box(1000, 10, 600, 12);
    calc->N_Ed = 6800e3;
    EXPECT_EQ(Run(2), PLATE_BUCKLING_FULFILLED);
    const double width[] = {561.76, 141.87, 141.87}, centre[] = {500, 300, 300};
    for (int g = 0; g < CALC_GROUP_COUNT; ++g) {
        EXPECT_NEAR(calc->zones[g].width[0], width[g], 0.02) << g;
        EXPECT_NEAR(calc->zones[g].centre[0], centre[g], 0.02) << g;
    }
    EXPECT_NEAR(calc->eta[ETA_PLATE_BUCKLING], 0.99352, 0.0002);
    EXPECT_TRUE(Has_Line("Querschnittsfläche A╬\\eff╬r = 192.80 cm²"_cp));
    bool half_flange = false;
    for (const std::string& line : Print_Lines()) half_flange |= line.find("A╬\\fc╬r = 36.00 cm²"_cp) != std::string::npos;
    EXPECT_TRUE(half_flange);
}

// A box girder's stiffeners stand on three plates: each torsion check of EN 1993-1-5 9.2.1(8)
// names the plate as the list's plate headings do, in every detail level and in the failed
// prerequisite that the end result reports.  Box 1000 high, webs 10 at the edges of flanges
// 1200 × 20, S355 (E = 210 000), M = 2000 kNm compressing the upper flange; flat stiffeners
// (St. Venant's I_T = h t³/3 [1 - 192/π⁵ (t/h)·1.004524], I_p = t h³/3 + h t³/12 about the line
// of attachment), limit 5.3·355/210 000 = 0.896 %:
//   web, 100 × 10:          I_T = 33 333·0.936975 = 31 233, I_p = 3 333 333 + 8 333 = 3 341 667 mm⁴:
//                           0.935 % holds
//   upper flange, 120 × 10: I_T = 40 000·0.947479 = 37 899, I_p = 5 760 000 + 10 000 = 5 770 000 mm⁴:
//                           0.657 % fails
// An I girder (stiffened in its web only) keeps the lines without a name.
TEST_F(EffectiveArea, BoxGirderStiffenerNotesNameTheirPlate) {
    const std::string web_ratio = "I╬\\T,st╬r/I╬\\p,st╬r = 0.93%  >  5.3"_cp + D + "f╬\\y╬r/E = 0.90%  "_cp + OK + "╬r"_cp;
    const std::string flange_ratio =
        "I╬\\T,st╬r/I╬\\p,st╬r = 0.66%  <  5.3"_cp + D + "f╬\\y╬r/E = 0.90%  "_cp + NOT_OK + "╬r"_cp;
    const struct {
        int level;
        std::vector<std::string> lines;  // in this order
    } cases[] = {
        {0, {"Längssteifen (Steg): "_cp + web_ratio, "Längssteifen (Flansch oben): "_cp + flange_ratio}},
        {1, {"Längssteifen (Steg):"_cp, "Drillknicken:", web_ratio, "Längssteifen (Flansch oben):"_cp, "Drillknicken:",
             flange_ratio}},
    };
    for (const auto& c : cases) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Reset_Failed_Prerequisite();
        Worked_Girder();
        calc->girder = Welded_Box(1000, 10, 1200, 20);
        CalcStiffenerGroup& group = calc->groups[CALC_GROUP_UPPER_FLANGE];
        group.count = 1;
        group.stiffener = Flat_Stiffener(120, 10);
        group.distance[0] = 590;
        group.panel_number[0] = 1, group.panel_number[1] = 2;
        Web_Stiffeners(1, Flat_Stiffener(100, 10), 300, 0);
        Load(2000);
        stream_at_0 = true;
        Run(c.level);
        const std::vector<std::string> printed = Print_Lines();
        auto at = printed.begin();
        for (const std::string& line : c.lines) {
            at = std::find(at, printed.end(), line);
            EXPECT_NE(at, printed.end()) << c.level << ": " << line;
        }
        EXPECT_EQ(std::find(printed.begin(), printed.end(), "Längssteifen:"_cp), printed.end()) << c.level;
        EXPECT_EQ(std::string(Get_Failed_Prerequisite()),
                  "Drillknicken der Längssteifen (Flansch oben): I╬\\T,st╬r/I╬\\p,st╬r = 0.66 % < 5.3"_cp + D +
                      "f╬\\y╬r/E = 0.90 %"_cp)
            << c.level;
    }
    // The I girder of Thin_Stiffened_Web: flat 250 × 25, I_T = 250·25³/3·0.936975 = 1 220 020,
    // I_p = 25·250³/3 + 250·25³/12 = 130 208 333 + 325 521 = 130 533 854 mm⁴: 0.935 % holds.
    Clear_List();
    Reset_Plate_Buckling_Calc_Record(calc.get());
    Thin_Stiffened_Web();
    Load(2000);
    Run(1);
    const std::vector<std::string> printed = Print_Lines();
    EXPECT_NE(std::find(printed.begin(), printed.end(), "Längssteifen:"_cp), printed.end());
    EXPECT_NE(std::find(printed.begin(), printed.end(), web_ratio), printed.end());
}

}  // namespace
