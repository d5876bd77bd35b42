// The effective-area method of the plate-buckling check against a worked girder: the ineffective
// zones of the web (EN 1993-1-5 4.4, Table 4.1), the iteration of the effective section (4.4(3)),
// η1 (4.6), shear buckling η3 (section 5) with its interaction (7.1), patch loading η2 (section 6)
// with its interactions (7.2), the status the method returns, shear lag and the switches it
// leaves as it found them.
//
// The worked girder (calc_fixture.h): welded I 1550, web 1500 × 10, flanges 400 × 25, S355
// (f_y = 355 N/mm² for t <= 40 mm, ε = 0.8136), a = 3000 mm, rigid end post, γM0 = 1.0,
// γM1 = 1.1, the "Deutschland" set (η = 1.2, m_2 = 0 in patch loading).  Gross section:
// A = 35 000 mm², z_s = 775 mm, I_y = 2·400·25·762.5² + 2·400·25³/12 + 10·1500³/12
// = 1.444 17·10¹⁰ mm⁴, W_el = 1.8634·10⁷ mm³.  σ_E = π²E/(12(1-ν²)) (t/b)² = 189 800 (t/b)².
#include "plate_buckling/effective_area.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "calc_fixture.h"
#include "plate_buckling/load_case_check.h"
#include "plate_buckling/reduced_stress_method.h"

namespace {

class EffectiveArea : public CalcFixture {
protected:
    // M_Ed compressing the upper flange (kNm), V_Ed (kN), F_Ed on the upper flange over s_s = 200 (kN).
    void Load(double M_kNm, double V_kN = 0, double F_kN = 0) {
        calc->M_y_Ed = -M_kNm * 1e6;
        calc->V_z_Ed = V_kN * 1e3;
        calc->F_z_Ed = F_kN * 1e3;
        calc->s_s = 200;
    }
    int Run(int level = 0, int intermediate = 0) {
        return Check_Plate_Buckling_Effective_Area(calc.get(), level > 0 || stream_at_0 ? f() : nullptr, level, 0, 0,
                                                   intermediate);
    }
    bool Has_Line(const std::string& line) const {
        for (const std::string& l : Print_Lines())
            if (l == line) return true;
        return false;
    }
    // The two numbers after "╠╬\o╬r = " and "╠╬\u╬r = " in a line.
    static std::pair<double, double> Stresses_In(const std::string& line) {
        const std::string o = "╠╬\\o╬r = "_cp, u = "╠╬\\u╬r = "_cp;
        return {std::stod(line.substr(line.find(o) + o.size())), std::stod(line.substr(line.find(u) + u.size()))};
    }

    // The worked girder with its web thinned to 8 mm and one flat stiffener 250 × 25 whose centre
    // line lies 1000 mm below the upper flange.
    void Thin_Stiffened_Web() {
        Worked_Girder();
        calc->girder = Welded_I(1550, 8, 400, 25);
        Web_Stiffeners(1, Flat_Stiffener(250, 25), 1000, 0);
    }

    // The girder in a panel a long, γM0 = 1.0, γM1 = 1.1.
    void Girder_In_Panel(const ProfileRecord& girder, double a) {
        calc->girder = girder;
        calc->panel_length = a;
        calc->gamma_M0 = 1.0;
        calc->gamma_M1 = 1.1;
    }

    bool stream_at_0 = false;
};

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

TEST_F(EffectiveArea, FlangeShareInShearReducedByATension) {
    // EN 1993-1-5 5.4(2): M_f,Rd = (1 - |N_Ed|/((A_f1 + A_f2) f_yf/γM0)) M_f,k for an axial force of
    // either sign.  Worked girder (web 1500 × 10, flanges 400 × 25, a = 3000, γM0 = 1.0,
    // γM1 = 1.1), N_Ed = 600 kN tension, M_Ed = 3000 kNm, V_Ed = 800 kN.
    // M_f,k = 10 000·355·(1500 + 25) = 5413.75 kNm, f_N,f = 1 - 600/(20 000·0.355) = 0.91549,
    // M_f,Rd = 4956.25 kNm.  b_f = 400 <= 10 + 30·0.81362·25 = 620.2;
    // c = 3000·(0.25 + 1.6·400·25²·355/(10·1500²·355)) = 3000·0.267778 = 803.33 mm;
    // V_bf,Rd = 400·25²·355/(803.33·1.1)·(1 - (3000/4956.25)²) = 100.434·0.633609 = 63.64 kN
    // (with M_f,k unreduced: 100.434·(1 - (3000/5413.75)²) = 69.59 kN).
    Worked_Girder();
    Load(3000, 800);
    calc->N_Ed = -600e3;
    Run(2);
    const std::string key = "Beanspruchbarkeit V╬\\bf,Rd╬r = "_cp;
    std::vector<double> V_bf;
    for (const std::string& line : Print_Lines())
        if (line.rfind(key, 0) == 0) V_bf.push_back(std::stod(line.substr(line.rfind(" = ") + 3)));
    ASSERT_FALSE(V_bf.empty());
    EXPECT_NEAR(V_bf.back(), 63.64, 0.01);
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
        EXPECT_NEAR(Value_In_Line("modifizierte Schlankheit"), 1.331, 0.0005) << k.t_f;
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

TEST_F(EffectiveArea, ShearBucklingOfTheWeakestSubpanel) {
    // Web 1500 × 8 (flanges 400 × 25, a = 3000 mm) with one flat stiffener 250 × 25 whose centre
    // line lies 1000 mm below the upper flange.  Shear buckling measures the sub-panels between
    // centre lines (a flat stiffener covers no width there): b_1 = 1000, b_2 = 500 mm, both above
    // 72 ε/η t = 48.8·8 (5.1(2)), so each is checked on its own, with h_w in V_bw,Rd (5.2, 5.3):
    //   b = 1000: k_τ = 5.34 + 4 (1000/3000)² = 5.7844, τ_cr = k_τ·189 800 (8/1000)² = 70.26,
    //     λ_w = 0.76 (355/70.26)^½ = 1.7083, rigid end post χ_w = 1.37/(0.7 + λ_w) = 0.56887,
    //     non-rigid χ_w = 0.83/λ_w = 0.48587; V_bw,Rd = χ_w·355·1500·8/(√3·1.1) = χ_w·2235.92 kN
    //     = 1271.95 kN (rigid), 1086.36 kN (non-rigid);
    //   b = 500: k_τ = 5.4511, τ_cr = 264.86, λ_w = 0.8799, χ_w = 0.83/λ_w = 0.94332, 2109.20 kN.
    // The whole panel, stiffened by I_sl of Annex A.3 (k_τ far above 5.78 (1500/1000)² = 13.0), is
    // stronger: the wide sub-panel gives χ_w (5.3(5)).  The flanges' share adds to it (5.2(1),
    // 5.4(1)): b_f = 400 <= 8 + 30·0.81362·25, c = 3000·(0.25 + 1.6·400·25²·355/(8·1500²·355))
    // = 816.67 mm, V_bf,Rd = 400·25²·355/(816.67·1.1)·(1 - (M_Ed/M_f,Rd)²) = 98.794 kN·(…),
    // M_f,Rd = 10 000·355·1525 = 5413.75 kNm; lim = 1.2·2235.92 = 2683.1 kN does not govern.
    //   rigid,     M = 0:        V_b,Rd = 1271.95 + 98.79 = 1370.74 kN, η3 = 1000/1370.74 = 0.72953
    //   rigid,     M = 3000 kNm: V_bf,Rd = 98.794·(1 - 0.55414²) = 68.46, η3 = 1000/1340.41 = 0.74604
    //   non-rigid, M = 0:        V_b,Rd = 1086.36 + 98.79 = 1185.16 kN, η3 = 0.84377
    // (V_bw,Rd alone gave 0.78619 and 0.92050.)
    const struct {
        int support;
        double M_kNm, eta_3;
    } cases[] = {{1, 0, 0.72953}, {1, 3000, 0.74604}, {2, 0, 0.84377}};
    for (const auto& k : cases) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Thin_Stiffened_Web();
        calc->support_stiffener = k.support;
        Load(k.M_kNm, 1000);
        Run(1);
        EXPECT_NEAR(calc->eta[ETA_SHEAR_BUCKLING], k.eta_3, 0.0002) << k.support << " " << k.M_kNm;
    }
    Clear_List();
    Reset_Plate_Buckling_Calc_Record(calc.get());
    Thin_Stiffened_Web();
    Load(0, 1000);
    EXPECT_EQ(Run(1), PLATE_BUCKLING_FULFILLED);
    for (const char* line : {"Einzelfeld 1:", "Einzelfeld 2:", "Gesamtfeld:"}) EXPECT_TRUE(Has_Line(line)) << line;
    EXPECT_TRUE(Has_Line("Traglasten V╬\\bw,Rd,min╬r = 1272.0 kN,  V╬\\bf,Rd╬r = 98.8 kN (Gesamtfeld)"_cp));
    EXPECT_TRUE(Has_Line("V╬\\b,Rd,min╬r = V╬\\bw,Rd,min╬r + V╬\\bf,Rd╬r = 1370.7 kN"_cp));
    EXPECT_TRUE(Has_Line("Nachweis: V╬\\Ed╬r/V╬\\b,Rd,min╬r = 0.730  <  1  "_cp + OK));
}

TEST_F(EffectiveArea, WholePanelGoverningShearKeepsTheFlangesShare) {
    // The web of ShearBucklingOfTheWeakestSubpanel (1500 × 8, flanges 400 × 25, a = 3000, rigid end
    // post) with its flat 250 × 25 at 800 mm: sub-panels of 800 and 700 mm.  Here the whole panel
    // is the most slender (EN 1993-1-5 5.3(5)), so V_b,Rd = V_bw,Rd + V_bf,Rd of the whole panel
    // (5.2(1)); a sub-panel, which carries no flanges' share, must not undercut it:
    //   whole panel, A.3(3) for a/h_w = 2 < 3: I_sl/(t³ h_w) = 5543.6·10⁴/(512·1500) = 72.182,
    //     k_τ = 4.1 + (6.3 + 0.18·72.182)/2² + 2.2·72.182^⅓ = 4.1 + 4.8232 + 9.1601 = 18.083,
    //     τ_cr = 18.083·189 800 (8/1500)² = 18.083·5.3988 = 97.627, λ_w = 0.76 (355/97.627)^½
    //     = 1.44925, χ_w = 1.37/(0.7 + 1.44925) = 0.63743, V_bw,Rd = 0.63743·2235.92 = 1425.25 kN;
    //   sub-panel 800: k_τ = 5.34 + 4 (800/3000)² = 5.6244, τ_cr = 5.6244·18.980 = 106.752,
    //     λ_w = 1.38593, χ_w = 0.65678, V_bw,Rd = 1468.51 kN (700 mm: 1595.48 kN);
    //   V_bf,Rd = 98.794 kN (c = 816.67 mm, M_Ed = 0): V_b,Rd = 1425.25 + 98.79 = 1524.04 kN,
    //   η3 = 1000/1524.04 = 0.65615.  (The sub-panel's 1468.51 kN without V_bf gave 0.68096:
    //   a jump of 8 % where the stiffener moves the governing panel.)
    // Where a sub-panel governs and the flanges carry no share (M_Ed = 6000 kNm >= M_f,Rd =
    // 5413.75 kNm, V_bf,Rd = 0), the sub-panel's V_bw,Rd alone stands: the web of
    // ShearBucklingOfTheWeakestSubpanel (flat at 1000 mm), V_b,Rd = 1271.95 kN, η3 = 0.78619.
    Clear_List();
    Reset_Plate_Buckling_Calc_Record(calc.get());
    Thin_Stiffened_Web();
    Load(6000, 1000);
    Run(1);
    EXPECT_NEAR(calc->eta[ETA_SHEAR_BUCKLING], 0.78619, 0.0002);
    Clear_List();
    Reset_Plate_Buckling_Calc_Record(calc.get());
    Worked_Girder();
    calc->girder = Welded_I(1550, 8, 400, 25);
    Web_Stiffeners(1, Flat_Stiffener(250, 25), 800, 0);
    Load(0, 1000);
    EXPECT_EQ(Run(1), PLATE_BUCKLING_FULFILLED);
    EXPECT_NEAR(calc->eta[ETA_SHEAR_BUCKLING], 0.65615, 0.0002);
    EXPECT_TRUE(Has_Line("Traglasten V╬\\b,Rd,min╬r = 1524.0 kN,  V╬\\bw,Rd,min╬r = 1425.2 kN"_cp));
}

TEST_F(EffectiveArea, WithoutEndPostTheFlangesShareDoesNotStandAlone) {
    // The worked girder (web 1500 × 10, flanges 400 × 25, a = 3000) at a support without an end
    // post, V_Ed = 50 kN, M_Ed = 0: k_τ = 5.34 + 4 (1500/3000)² = 6.34, τ_cr = 6.34·189 800
    // (10/1500)² = 53.481, λ_w = 0.76 (355/53.481)^½ = 1.95806 >= 0.83/1.2, so χ_w = 0 (the program's
    // reading of Table 5.1 without an end post) and V_bw,Rd = 0.  The flanges' share of 5.4(1),
    // c = 3000 (0.25 + 1.6·400·25²/(10·1500²)) = 803.33 mm, V_bf,Rd = 400·25²·355/(803.33·1.1)
    // = 100.43 kN, anchors in the web's panel and does not carry V_Ed alone: V_b,Rd = 0, the check
    // cannot be carried out (it passed with η3 = 50/100.43 = 0.498).  With a rigid end post
    // χ_w = 1.37/(0.7 + 1.95806) = 0.51541, V_bw,Rd = 0.51541·355·1500·10/(√3·1.1) = 0.51541·2794.90
    // = 1440.53 kN, V_b,Rd = 1440.53 + 100.43 = 1540.96 kN (below lim = 1.2·2794.90 = 3353.88 kN),
    // η3 = 50/1540.96 = 0.032447.
    for (const int end_post : {0, 1}) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        calc->support_stiffener = end_post;
        Load(0, 50);
        Run(1);
        if (end_post == 0) {
            EXPECT_LT(calc->eta[ETA_SHEAR_BUCKLING], 0.0);
            EXPECT_TRUE(Has_Line("Nachweis: V╬\\Ed╬r/V╬\\b,Rd╬r mit V╬\\b,Rd╬r = 0  "_cp + NOT_OK))
                << ::testing::PrintToString(Print_Lines());
            EXPECT_TRUE(Has_Line(std::string("Bemessungswert der Beanspruchbarkeit V╬\\b,Rd╬r = V╬\\bw,Rd╬r = 0.0 kN  "_cp) +
                                 "(V╬\\bf,Rd╬r entfällt mit V╬\\bw,Rd╬r = 0)"_cp));
        } else {
            EXPECT_NEAR(calc->eta[ETA_SHEAR_BUCKLING], 0.032447, 0.00002);
        }
    }
}

TEST_F(EffectiveArea, SubpanelNeedingTheCheckKeepsTheFlangesShare) {
    // Web 1000 × 10 (flanges 400 × 25, S355, a = 1000, rigid end post) with a flat 200 × 20 at
    // 600 mm: only the sub-panel of 600 mm needs the shear-buckling check (EN 1993-1-5 5.1(2)),
    // the whole panel does not, yet its flanges' share adds to the sub-panel's V_bw,Rd (5.2(1),
    // 5.3(5)); it was left out, so that a thinner web, whose whole panel needed the check, carried
    // more.
    //   sub-panel 600: 60 > 72 ε/η = 48.82; k_τ = 5.34 + 4 (600/1000)² = 6.78, τ_cr = 6.78·189 800
    //     (10/600)² = 357.45, λ_w = 0.76 (355/357.45)^½ = 0.75739 >= 0.83/1.2, χ_w = 0.83/0.75739
    //     = 1.09587, V_bw,Rd = 1.09587·355·1000·10/(√3·1.1) = 1.09587·1863.27 = 2041.9 kN;
    //     sub-panel 400: 40 <= 48.82;
    //   whole panel: b_sl = 20 + 2·15·0.81362·10 = 264.09 mm; from the plate's face the flat 4000 mm²
    //     at 110 mm, the strip 2640.9 mm² at 5 mm, centroid 68.245 mm; I_sl = 20·200³/12 + 4000·41.755²
    //     + 264.09·10³/12 + 2640.9·63.245² = 3089.2 cm⁴, I_sl/(t³ h_w) = 30.892, A.3(3) for a/h_w = 1:
    //     k_τ = 4.1 + 6.3 + 0.18·30.892 + 2.2·30.892^⅓ = 22.86, 31 ε √k_τ/η = 100.50 >= 100: no check;
    //   V_bf,Rd: c = 1000 (0.25 + 1.6·400·25²/(10·1000²)) = 290 mm, 400·25²·355/(290·1.1) = 278.2 kN;
    //   V_b,Rd = 2041.9 + 278.2 = 2320.1 > lim = 1.2·1863.27 = 2235.92 kN: η3 = 1000/2235.92 = 0.44724
    //   (the sub-panel alone gave 1000/2041.9 = 0.48974).
    Clear_List();
    Reset_Plate_Buckling_Calc_Record(calc.get());
    Worked_Girder();
    calc->girder = Welded_I(1050, 10, 400, 25);
    calc->panel_length = 1000;
    Web_Stiffeners(1, Flat_Stiffener(200, 20), 600, 0);
    Load(0, 1000);
    Run(1);
    EXPECT_NEAR(calc->eta[ETA_SHEAR_BUCKLING], 0.44724, 0.00002);
    EXPECT_TRUE(Has_Line("Traglasten V╬\\bw,Rd,min╬r = 2041.9 kN,  V╬\\bf,Rd╬r = 278.2 kN (Gesamtfeld)"_cp));
}

TEST_F(EffectiveArea, ShearBucklingPrintsTheStiffenersMinimumStiffnessOnce) {
    // The stiffened web of ShearBucklingOfTheWeakestSubpanel, V_Ed = 1000 kN: the whole panel's
    // requirement check (5.1(2), 31 ε k_τ^½/η) and its resistance (5.2, 5.3 with the flanges'
    // share) take the one k_τ of Annex A.3 with the one I_sl.  Its minimum-stiffness line was
    // printed by both, once above the requirement and again under "Beitrag des Stegs"; it stands
    // once.  EN 1993-1-5 A.3, 9.1(2): one flat 250 x 25 on one face, its footprint of 25 mm with
    // the strip 15 ε t = 15 x 0.81362 x 8 = 97.634 mm on each side (the sub-panels of 1000 and
    // 500 mm are wider): b_sl = 25 + 2 x 97.634 = 220.27 mm.  From the plate's face: flat A = 6250
    // mm² at 8 + 125 = 133 mm, strip 1762.15 mm² at 4 mm, centroid z = (6250 x 133 + 1762.15 x 4)
    // /8012.15 = 104.628 mm; I_sl = 25 x 250³/12 + 6250 x 28.372² + 220.27 x 8³/12 + 1762.15 x
    // 100.628² = 3255.21 + 503.11 + 0.94 + 1784.35 = 5543.6 cm⁴; I_pl = 1500 x 8³/(12 (1 - 0.3²))
    // = 7.033 cm⁴; I_sl/I_pl = 788.2 >= 25.
    for (int level : {0, 1, 2}) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Thin_Stiffened_Web();
        Load(0, 1000);
        stream_at_0 = true;
        Run(level);
        int stiffness = 0;
        for (const std::string& l : Print_Lines())
            if (l.find("I╬\\sl╬r/I╬\\pl╬r = "_cp) != std::string::npos) {
                ++stiffness;
                EXPECT_NE(l.find("I╬\\sl╬r/I╬\\pl╬r = 788.2  >  25"_cp), std::string::npos) << level << ": " << l;
                if (level > 0) {
                    EXPECT_NE(l.find("I╬\\sl╬r = 5543.6"_cp), std::string::npos) << level << ": " << l;
                }
            }
        EXPECT_EQ(stiffness, 1) << level;
        // k_τ stays beside τ_cr: printed for the requirement and again for the resistance.
        int coefficient = 0;
        for (const std::string& l : Print_Lines()) coefficient += l.find("Schubbeulwert für a/h╬\\w╬r"_cp) == 0;
        EXPECT_EQ(coefficient, level > 0 ? 2 : 0) << level;
    }
}

TEST_F(EffectiveArea, UndeterminedPanelLeavesShearUnverified) {
    // The stiffened web of ShearBucklingOfTheWeakestSubpanel with critical values given from
    // outside but none for the whole panel: its τ_cr and V_b,Rd cannot be determined.  The
    // sub-panels (k_τ formulas) would give η3 = 0.786, but they do not stand for the whole panel:
    // η3 and U are not determinable and the check ends with the calculation error.
    Thin_Stiffened_Web();
    calc->coefficient_source = 2;
    Load(0, 1000);
    EXPECT_EQ(Run(1), PLATE_BUCKLING_ERROR);
    EXPECT_EQ(calc->eta[ETA_SHEAR_BUCKLING], -1.0);
    EXPECT_EQ(calc->utilisation, -1.0);
    EXPECT_TRUE(Has_Line("Nachweis: V╬\\Ed╬r/V╬\\b,Rd,min╬r mit V╬\\b,Rd,min╬r = 0  "_cp + NOT_OK));
}

TEST_F(EffectiveArea, SwitchesAreTheCallersAgain) {
    // Shear buckling sets the clear widths of closed stiffeners (mode 0) for its own part; every
    // combination after it must see the mode the caller had, and no plastic moduli.
    for (int mode : {1, 0}) {
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        Load(4000, 800, 300);
        Set_Stiffener_Width_Mode(mode);
        Run();
        EXPECT_EQ(Get_Stiffener_Width_Mode(), mode);
        EXPECT_EQ(Get_Plastic_Moduli_Wanted(), 0);
    }
}

TEST_F(EffectiveArea, EigenvalueToolForPureShear) {
    // Pure shear τ = 66.7 N/mm² with the eigenvalue tool for combined loading: α_cr τ must come
    // close to τ_cr = k_τ σ_E = 6.34·189 800/150² = 53.48 N/mm² of Annex A.3 (the energy method of
    // the tool is no exact solution: within 5 %).
    Worked_Girder();
    calc->coefficient_source = 1;
    calc->eigen_combined = 1;
    Load(0, 1000);
    Run(1);
    EXPECT_NEAR(calc->alpha_cr_given[0] * 1e6 / 15000.0, 53.48, 0.05 * 53.48);
    EXPECT_TRUE(Has_Line("╬_Beulwerte╬r ╬S(Y3-Werkzeug)╬r"_cp));
    bool web_line = false;
    for (const std::string& line : Print_Lines()) web_line |= line.rfind("Steg: ║╬\\cr╬r = "_cp, 0) == 0;
    EXPECT_TRUE(web_line);
    EXPECT_GT(calc->eta[1], 0.0);
}

// The interactions of EN 1993-1-5 section 7 on the girder with a web 1500 × 12 (flanges 400 × 25,
// S355, a = 3000 mm, rigid end post, γM0 = 1.0, γM1 = 1.1, η = 1.2), worked by hand:
//   gross A = 38 000 mm², z_s = 775 mm, I_y = 1.500 417·10¹⁰ mm⁴, σ_E = 189 805 (12/1500)² = 12.147.
//   Shear (5.2, 5.3): k_τ = 5.34 + 4 (1500/3000)² = 6.34, τ_cr = 77.01, λ_w = 0.76 (355/77.01)^½ =
//   1.6317, χ_w = 1.37/(0.7 + λ_w) = 0.58755, V_bw,Rd = χ_w·355·1500·12/(√3·1.1) = 1970.57 kN.
//   Flanges (5.4): M_f,Rd = 400·25·355·1525 = 5413.75 kNm (times 1 - N/(2·400·25·355) with N),
//   c = 3000 (0.25 + 1.6·400·25²/(12·1500²)) = 794.44 mm,
//   V_bf,Rd = 400·25²·355/(c·1.1) (1 - (M/M_f,Rd)²) = 101.56 (1 - (M/M_f,Rd)²) kN.
//   M_pl,Rd = 355 (2·400·25·762.5 + 12·1500²/4) = 7810.0 kNm, M_f,Rd/M_pl,Rd = 0.69318.
//   η1 in bending (4.6), iterated on the section with a hole in the web as in
//   IterationSettlesWithinTheTolerance: ψ = -0.9402, ρ = 0.78819, zone 163.75 mm, z_s,eff =
//   798.14 mm, I_eff = 1.462 66·10¹⁰ mm⁴, W_eff = I_eff/(798.14 - 12.5) = 1.861 73·10⁷ mm³ at the
//   compressed flange (either one, by symmetry), M_Rd = 6609.16 kNm.
//   η1 under N alone: k_σ = 4, λ_p = (355/(4·12.147))^½ = 2.7030, ρ = (λ_p - 0.22)/λ_p² =
//   0.33985, b_eff = 509.77 mm; the outstands (c/t = 194/25, λ_p = 0.512 < 0.748) stay whole:
//   A_eff = 20 000 + 12·509.77 = 26 117.3 mm², N_Rd = 9271.63 kN.
//   Patch loading (6.4, 6.5 with m_2 = 0 in the set): k_F = 6 + 2 (1500/3000)² = 6.5,
//   F_cr = 0.9 k_F E 12³/1500 = 1415.23 kN, m_1 = 400/12, l_y = 200 + 2·25 (1 + m_1^½) =
//   538.68 mm, λ_F = (355·12·l_y/F_cr)^½ = 1.2734, χ_F = 0.5/λ_F = 0.39266,
//   F_Rd = 355·χ_F·l_y·12/1.1 = 819.14 kN.
class Interaction : public EffectiveArea {
protected:
    void Girder_12() {
        Worked_Girder();
        calc->girder = Welded_I(1550, 12, 400, 25);
    }
};

TEST_F(Interaction, ShearWithBendingAndAxialForce) {
    // η1 + (1 - M_f,Rd/M_pl,Rd)(2 η̄3 - 1)² <= 1 of 7.1(1) with η̄1 = M_Ed/M_pl,Rd and
    // η̄3 = V_Ed/V_bw,Rd; not needed for η̄3 <= 0.5 nor for η̄1 below M_f,Rd/M_pl,Rd; with the whole
    // web in compression M_f,Rd counts as 0 and η1 is that of 4.6 (7.1(5)).
    struct Case {
        const char* name;
        double N, M, V;          // kN (compression), kNm (compressing the upper flange), kN
        double eta_1, eta_3, interaction;
        const char* line;        // the deciding line (level 1); a check not needed carries no marks
    } cases[] = {
        // η1 = 6000/6609.16; M > M_f,Rd: V_bf = 0, η3 = 1800/1970.57;
        // η̄1 = 6000/7810 = 0.76825: 0.76825 + 0.30682 (2·0.91344 - 1)² = 0.97803.
        {"interaction", 0, 6000, 1800, 0.90783, 0.91344, 0.97803,
         "Ausnutzung aus Plattenbeulen ┴╬\\1╬r = M╬\\Ed╬r/M╬\\pl,Rd╬r = 0.768  >  ┴╬\\1,lim╬r = "_cp
         "M╬\\f,Rd╬r/M╬\\pl,Rd╬r = 0.693"_cp},
        // η1 = 5000/6609.16; V_bf = 101.56 (1 - (5000/5413.75)²) = 14.93 kN, η3 = 1800/1985.50;
        // η̄1 = 5000/7810 = 0.64020 < 0.69318: the flanges carry the moment alone.
        {"flanges carry M", 0, 5000, 1800, 0.75653, 0.90657, 0.0,
         "Nachweis nicht erforderlich, da Ausnutzung aus Plattenbeulen ┴╬\\1╬r < ┴╬\\1,lim╬r"_cp},
        // η̄3 = η3 = 900/1970.57 = 0.45672 <= 0.5.
        {"small shear", 0, 6000, 900, 0.90783, 0.45672, 0.0,
         "Ausnutzung aus Schubbeulen des Stegs ┴╬\\3╬r = V╬\\Ed╬r/V╬\\bw,Rd╬r = 0.457  ¾  0.5  ê  Nachweis nicht "_cp
         "erforderlich"_cp},
        // η1 = 6000/9271.63; M_f,Rd = 5413.75 (1 - 6000/7100) > 0 = M_Ed: V_bf = 101.56 kN,
        // η3 = 1500/2072.13; η̄3 = 1500/1970.57 = 0.76120: 0.64714 + (2·0.76120 - 1)² = 0.92004.
        {"web in compression", 6000, 0, 1500, 0.64714, 0.72389, 0.92004,
         "Ausnutzung aus Plattenbeulen ┴╬\\1╬r = 0.647  (┴╬\\1,lim╬r = 0)"_cp},
    };
    for (const Case& c : cases) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Girder_12();
        Load(c.M, c.V);
        calc->N_Ed = c.N * 1e3;
        EXPECT_EQ(Run(1), c.interaction > 1.0 ? PLATE_BUCKLING_NOT_FULFILLED : PLATE_BUCKLING_FULFILLED) << c.name;
        EXPECT_NEAR(calc->eta[ETA_PLATE_BUCKLING], c.eta_1, 0.0002) << c.name;
        EXPECT_NEAR(calc->eta[ETA_SHEAR_BUCKLING], c.eta_3, 0.0002) << c.name;
        EXPECT_NEAR(calc->eta[ETA_SHEAR_INTERACTION], c.interaction, 0.0002) << c.name;
        EXPECT_NEAR(calc->utilisation, std::max({c.eta_1, c.eta_3, c.interaction}), 0.0002) << c.name;
        const std::string line = c.line;
        EXPECT_TRUE(Has_Line(line)) << c.name;
        const bool verified = c.interaction > 0.0;
        bool verification = false;
        for (const std::string& l : Print_Lines()) verification |= l.rfind("Nachweis: ┴╬\\1╬r + (1−"_cp, 0) == 0;
        EXPECT_EQ(verification, verified) << c.name;
    }
}

TEST_F(Interaction, PatchLoadingWithBendingAndShear) {
    // (η2 + 0.8 η1)/1.4 <= 1 of 7.2(1) when the loaded flange is compressed; with shear
    // η2 + [η̄3 (1 - F_Ed/(2 V_Ed))]^1.6 <= 1 with η̄3 = V_Ed/V_bw,Rd, skipped when F_Ed > 2 V_Ed.
    // The overall utilisation is the largest partial one.
    struct Case {
        const char* name;
        double N, M, V, F;       // kN, kNm (compressing the upper flange), kN, kN on the upper flange
        double eta_2, bending, shear, U;
    } cases[] = {
        // η1 = 6000/9271.63 = 0.64714 (no shear): (0.48832 + 0.8·0.64714)/1.4 = 0.71859.
        {"compressed flange", 6000, 0, 0, 400, 400 / 819.14, 0.71859, 0.0, 0.71859},
        // A tiny η1 = 6/9271.63 = 0.00064713 (uniform compression: the same effective area) is
        // still an interaction that 7.2(1) calls for: (0.48832 + 0.8·0.00064713)/1.4 = 0.34917,
        // printed, not left out as 0.
        {"tiny eta1", 6, 0, 0, 400, 400 / 819.14, 0.34917, 0.0, 400 / 819.14},
        // (723.2/819.14 + 0.8·0.64714)/1.4 = 1.00042 lies within 0.001 of 1 and counts as 1.
        {"rounded to 1", 6000, 0, 0, 723.2, 723.2 / 819.14, 1.0, 0.0, 1.0},
        // The lower flange is compressed: no interaction with bending; U = η1 = 6000/6609.16 (the
        // effective section mirrored).
        {"tension flange", 0, -6000, 0, 400, 400 / 819.14, 0.0, 0.0, 0.90783},
        // F = 2V: f = 0, the interaction is η2 alone; η3 = 300/(1970.57 + 101.56) = 0.14478.
        {"F = 2V", 0, 0, 300, 600, 600 / 819.14, 0.0, 600 / 819.14, 600 / 819.14},
        // F > 2V: f = 1 - 800/600 < 0, no interaction with shear.
        {"F above 2V", 0, 0, 300, 800, 800 / 819.14, 0.0, 0.0, 800 / 819.14},
        // f = 1 - 400/2000 = 0.8, η̄3 = 1000/1970.57 = 0.50747: 0.48832 + (0.50747·0.8)^1.6 = 0.72469.
        {"shear", 0, 0, 1000, 400, 400 / 819.14, 0.0, 0.72469, 0.72469},
    };
    for (const Case& c : cases) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Girder_12();
        Load(c.M, c.V, c.F);
        calc->N_Ed = c.N * 1e3;
        EXPECT_EQ(Run(1), PLATE_BUCKLING_FULFILLED) << c.name;
        EXPECT_NEAR(calc->eta[ETA_PATCH_LOADING], c.eta_2, 0.0002) << c.name;
        EXPECT_NEAR(calc->eta[ETA_PATCH_BENDING], c.bending, 0.0002) << c.name;
        EXPECT_NEAR(calc->eta[ETA_PATCH_SHEAR], c.shear, 0.0002) << c.name;
        EXPECT_NEAR(calc->utilisation, c.U, 0.0002) << c.name;
    }
    // The lines of the first two cases.
    Clear_List();
    Reset_Plate_Buckling_Calc_Record(calc.get());
    Girder_12();
    Load(0, 0, 400);
    calc->N_Ed = 6000e3;
    Run(1);
    const std::string D_ = D;
    EXPECT_TRUE(Has_Line("Interaktion zwischen Querlast und Biegung╬r: ┴╬\\2╬r + 0.8"_cp + D_ +
                         "┴╬\\1╬r = 1.006  <  1.4  ê  1.006/1.4 = 0.719  <  1  "_cp + OK + "╬r"_cp));
    Clear_List();
    Load(-6000, 0, 400);
    calc->N_Ed = 0;
    Run(1);
    EXPECT_TRUE(Has_Line("Querlast wirkt auf den Zugflansch  ê  Nachweis nicht erforderlich"_cp));
}

TEST_F(Interaction, FirstUndeterminedUtilisationGoverns) {
    // A given α_cr of 0 leaves τ_cr and V_b,Rd undetermined: η3 = -1.  Patch loading still runs
    // with k_F (the set admits only the formulas) and gives η2 = 400/819.14 = 0.48832, but the
    // overall utilisation stays -1 and the check reports the calculation error.
    Girder_12();
    calc->coefficient_source = 2;
    Load(0, 1000, 400);
    EXPECT_EQ(Run(1), PLATE_BUCKLING_ERROR);
    EXPECT_EQ(calc->eta[ETA_SHEAR_BUCKLING], -1.0);
    EXPECT_NEAR(calc->eta[ETA_PATCH_LOADING], 0.48832, 0.0002);
    EXPECT_EQ(calc->utilisation, -1.0);
    bool error_line = false;
    for (const std::string& line : Print_Lines()) error_line |= line.find("Fehler bei der Berechnung") != std::string::npos;
    EXPECT_TRUE(error_line);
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
