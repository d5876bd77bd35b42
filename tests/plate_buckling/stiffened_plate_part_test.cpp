// Effective widths of a stiffened plate part (EN 1993-1-5 4.4, 4.5) against hand-worked widths of
// Table 4.1 and the reduction ρ_c of a compressed stiffener (4.5, Annex A.2.1), the stiffeners in
// the tension zone, the local buckling of closed stiffeners, the stress limit of compressed
// stiffeners and their protocol lines; the effective-section builder and the stiffener-group copy.
#include "plate_buckling/effective_section.h"
#include "plate_buckling/load_case_check.h"
#include "plate_buckling/stiffened_plate_part.h"

#include <algorithm>

#include "calc_fixture.h"
#include "printlist/print_list_capture.h"

namespace {

class StiffenedPlatePart : public CalcFixture {
protected:
    // Web 1500 × 10 of S355, panel length a, with n flat bars 250 × 20 at 500 mm spacing.
    void Set_Up_Part(double a, int n, double sigma_1, double sigma_2) {
        plate = Plate(10, a, 1500);
        std::memset(static_cast<void*>(&part), 0, sizeof part);
        part.plate = &plate;
        part.support_kind = 1;
        part.sigma_1 = sigma_1;
        part.sigma_2 = sigma_2;
        part.gamma_M0 = 1.0;
        part.gamma_M1 = 1.1;
        Reset_Buckling_Stiffener_Group(&part.group);
        part.group.count = n;
        part.group.stiffener = Flat_Stiffener(250, 20);
        for (int i = 0; i < n; ++i) part.group.distance[i] = 500;
        for (int j = 0; j <= n; ++j) part.group.panel_number[j] = j + 1;
    }

    // Web 1800 × 10 of S355, a = 3000, σ_top to σ_bottom, classed without σ_com,Ed, with one
    // trapezoid (foot 300, flange 120, height 180, walls and flange 4.5) centred at 780 mm.
    void Set_Up_Trapezoid_Web(double sigma_top, double sigma_bottom) {
        Set_Up_Part(3000, 1, sigma_top, sigma_bottom);
        plate = Plate(10, 3000, 1800);
        part.classify_without_stress = 1;
        part.group.distance[0] = 780;
        part.group.stiffener = Trapezoid_Stiffener(300, 120, 180, 4.5);
    }

    // Web 1500 × t, panel length a, with two flat bars h × t_bar at distances d_0 and d_1.
    void Set_Up_Pair(double t, double a, double sigma_1, double sigma_2, double h, double t_bar, double d_0,
                     double d_1) {
        Set_Up_Part(a, 2, sigma_1, sigma_2);
        plate = Plate(t, a, 1500);
        part.group.stiffener = Flat_Stiffener(h, t_bar);
        part.group.distance[0] = d_0;
        part.group.distance[1] = d_1;
    }

    PlateRecord plate;
    PlatePartRecord part;
};

TEST_F(StiffenedPlatePart, UniformCompressionWithTwoFlatStiffeners) {
    // a = 600 mm, σ = 300 N/mm² on both edges.  Flat bars cover w = 20 mm of the plate: sub-panels
    // b = 500 - 10 = 490, 500 - 20 = 480 and 1500 - 1000 - 10 = 490 mm, each shorter than a (no
    // column-like behaviour) and of class 4 (b/t = 48 > 42ε (355/300)^½ = 37.2).
    // Table 4.1, ψ = 1, k_σ = 4, σ_E = π²E/(12(1-ν²)) (t/b)² = 189 800 (10/b)²:
    //   b = 490: σ_cr = 316.20, λ_p = (355/316.20)^½ = 1.0596, ρ = (λ_p - 0.22)/λ_p² = 0.7478,
    //            b_eff = 366.43 mm, halves 183.22 mm;
    //   b = 480: σ_cr = 329.51, λ_p = 1.0380, ρ = 0.7592, b_eff = 364.43 mm, halves 182.22 mm.
    // Stiffeners: I_st = 20·250³/12 = 2.604·10⁷ mm⁴ on at most A = 5000 + 10·(485 + 20) mm²
    // give σ_cr,c >= π²E I/(A a²) = 14 840 N/mm², so λ_c and λ_p stay below 0.2: ρ_c = 1 and
    // A_st,eff = A_st = 5000 mm².  σ_sl = 300 <= 355/1.1 = 322.7: no prerequisite fails.
    Set_Up_Part(600, 2, 300, 300);
    ASSERT_EQ(Check_Stiffened_Plate_Part(&part, nullptr, 0), 0);
    const SubpanelResultTable& r = SubpanelResults;
    const double b[] = {490, 480, 490}, b_eff[] = {366.43, 364.43, 366.43};
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(r.b[j], b[j], 1e-9) << j;
        EXPECT_NEAR(r.b_c[j], b[j], 1e-9) << j;
        EXPECT_NEAR(r.b_eff[j], b_eff[j], 0.01) << j;
        EXPECT_NEAR(r.b_start[j], b_eff[j] / 2, 0.01) << j;
        EXPECT_NEAR(r.b_end[j], b_eff[j] / 2, 0.01) << j;
    }
    EXPECT_NEAR(r.A_st_eff[0], 5000, 1e-6);
    EXPECT_NEAR(r.A_st_eff[1], 5000, 1e-6);
    EXPECT_EQ(part.prerequisites_failed, 0);
    // The caller's record is its own again.
    EXPECT_EQ(part.plate, &plate);
    EXPECT_EQ(part.group.count, 2);
    EXPECT_EQ(part.sigma_1, 300);
}

TEST_F(StiffenedPlatePart, WebInBendingWithAReducedStiffener) {
    // Web 1500 × 8 of S355, a = 2000, pure bending σ = ±320 N/mm² (ψ = -1), flat bars 100 × 10
    // 200 and 1300 mm below the compressed edge (w = 10): sub-panels 195, 1090 and 195 mm.
    // σ(x) = 320 (1 - 2x/1500); σ_E = 189 800 (t/b)².
    // Sub-panel 0 (0 … 195): ψ = 1 - 2·195/1500 = 0.74, c/t = 24.4 < 33ε = 26.8: class 1, fully
    //   effective; Table 4.1: b_e1 = 2b/(5 - ψ) = 91.549 at the edge, b_e2 = 103.451 at the
    //   stiffener.
    // Sub-panel 1 (205 … 1295): ψ = -1, σ_com = 232.5 N/mm², c/t = 136.25 > 124ε (355/232.5)^½ =
    //   124.7: class 4.  k_σ = 7.81 + 6.29 + 9.78 = 23.88 (Table 4.1: 23.9), σ_cr = 23.88·189 800·
    //   (8/1090)² = 244.15, λ_p = 1.2058, ρ = (λ_p - 0.11)/λ_p² = 0.75365 (4.4(2)), b_c = 545,
    //   b_eff = 410.74: b_e1 = 0.4 b_eff = 164.30 at the stiffener, b_e2 = 0.6 b_eff = 246.44.
    // Sub-panel 2 (1305 … 1500) is in tension: its full width in halves.
    // Stiffener 1 (σ_sl = 0.7333·320 = 234.7) is the only compressed one; stiffener 2 lies in
    // the tension zone and keeps A_st = 1000 mm².  EN 1993-1-5 4.5 and A.2.1 for stiffener 1:
    //   column: the gross parts of the compressed widths next to it, 103.451 + 0.4·545 = 321.451,
    //   plus the bar's 10 mm: b_sl = 331.451, A_sl = 8·331.451 + 1000 = 3651.6 mm²; centroid
    //   z = (1000·58 + 2651.6·4)/3651.6 = 18.788 from the plate face, I_sl = 100³·10/12 +
    //   1000·39.212² + 331.451·8³/12 + 2651.6·14.788² = 2.9649·10⁶ mm⁴;
    //   plate-like: b_1 = 200, b_2 = 1300, a_c = 4.33 (I_sl b_1² b_2²/(t³ b))^¼ = 3094.8 > a:
    //   σ_cr,sl = π²E I_sl/(A_sl a²) + E t³ b a²/(4π²(1-ν²) A_sl b_1² b_2²) = 420.72 + 72.75 =
    //   493.46, σ_cr,p = σ_cr,sl·320/234.67 = 672.90;
    //   β_A,c = (1000 + 8·(103.451 + 164.296 + 10))/3651.6 = 0.88235, λ_p = (β_A f_y/σ_cr,p)^½ =
    //   0.6823 < 0.874: ρ = 1;
    //   column-like: σ_cr,c = 420.72·320/234.67 = 573.70, λ_c = 0.7389, e = 39.21, i = 28.49,
    //   α_e = 0.49 + 0.09·39.21/28.49 = 0.6139, Φ = 0.9384, χ_c = 0.65926;
    //   ξ = 672.90/573.70 - 1 = 0.17291, ρ_c = (1 - 0.65926)·ξ(2 - ξ) + 0.65926 = 0.76691.
    // b_e2 of sub-panel 0 and b_e1 of sub-panel 1 become ρ_c times as wide: 79.337 and 126.00;
    // A_st,eff = 766.91 mm².  σ_sl = 234.7 <= ρ_c f_y/γM1 = 247.5: the stiffener is sufficient.
    Set_Up_Pair(8, 2000, 320, -320, 100, 10, 200, 1100);
    ASSERT_EQ(Check_Stiffened_Plate_Part(&part, nullptr, 0), 0);
    const SubpanelResultTable& r = SubpanelResults;
    const struct {
        double b, b_c, b_eff, b_start, b_end;
    } rows[] = {
        {195, 195, 195, 91.549, 79.337},
        {1090, 545, 410.74, 126.00, 246.44},
        {195, 195, 195, 97.5, 97.5},
    };
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(r.b[j], rows[j].b, 1e-9) << j;
        EXPECT_NEAR(r.b_c[j], rows[j].b_c, 1e-6) << j;
        EXPECT_NEAR(r.b_eff[j], rows[j].b_eff, 0.01) << j;
        EXPECT_NEAR(r.b_start[j], rows[j].b_start, 0.01) << j;
        EXPECT_NEAR(r.b_end[j], rows[j].b_end, 0.01) << j;
    }
    EXPECT_NEAR(r.A_st_eff[0], 766.91, 0.05);
    EXPECT_NEAR(r.A_st_eff[1], 1000, 1e-6);
    EXPECT_EQ(part.prerequisites_failed, 0);
}

TEST_F(StiffenedPlatePart, TwoCompressedStiffenersAlsoBuckleTogether) {
    // Web 1500 × 12 of S355, a = 2500, σ = 150 N/mm² on both edges, flat bars 120 × 12 300 and
    // 600 mm below the first edge (w = 12): sub-panels 294, 288 and 894 mm.  The first two stay
    // effective (c/t <= 24.5); the third is of class 4: σ_cr = 4·189 800 (12/894)² = 136.79,
    // λ_p = 1.6110, ρ = 0.53597, b_eff = 479.16, halves 239.58.
    // Columns of EN 1993-1-5 A.2.1 (gross plate strips next to the bar plus its 12 mm):
    //   1: 147 + 144 + 12 = 303 mm, A_1 = 5076 mm², z = 18.723 from the plate, I_1 = 6.2648·10⁶;
    //   2: 144 + 447 + 12 = 603 mm, A_2 = 8676 mm², z = 10.954, I_2 = 7.0464·10⁶ mm⁴.
    // σ_cr,p by A.2.2 with the other bar as a rigid support: bar 1 between the edge and bar 2
    // (b_1 = b_2 = 300): 1230.1; bar 2 between bar 1 and the far edge (300, 900): 389.11.
    // Both bars lumped (A.2.1(4)): A_L = 13 752 mm², I_L = 1.3311·10⁷ mm⁴ at the resultant of the
    // equal-stress forces e = (300·5076 + 600·8676)/13 752 = 489.27 mm, b_1 = 489.27,
    // b_2 = 1010.73: a_c = 4584 > a, σ_cr,p = π²E I/(A a²) + E t³ b a²/(4π²(1-ν²) A b_1² b_2²)
    // = 349.15 N/mm², which governs both bars.
    //   Bar 1: β_A = 1, λ_p = (355/349.15)^½ = 1.0083, ρ = 0.77535; σ_cr,c = π²E I_1/(A_1 a²) =
    //   409.28 > σ_cr,p: ξ = 0 and ρ_c = χ_c (λ_c = 0.93133, α_e = 0.49 + 0.09·47.277/35.131 =
    //   0.61111, Φ = 1.1571) = 0.54233.
    //   Bar 2: β_A = (12·(144 + 239.58 + 12) + 1440)/8676 = 0.71311, λ_p = 0.85151, ρ = 0.87097;
    //   σ_cr,c = 269.33, λ_c = 0.96950, α_e = 0.66384, χ_c = 0.50638; ξ = 349.15/269.33 - 1 =
    //   0.29635, ρ_c = (ρ - χ_c) ξ (2 - ξ) + χ_c = 0.69045.
    // Taken one by one the bars would keep ρ_c = 1 and 0.77976.
    // One ρ_c reduces the whole compression zone (4.5.1(4), 4.5.4(1)), from the column of the bar
    // next to the more compressed edge (4.5.3(3)); under uniform compression either edge is that
    // edge: the lower of the two, bar 1's 0.54233, for both bars (each bar's own ρ_c gave bar 2
    // 0.69045, 27 % more of its area).
    Set_Up_Pair(12, 2500, 150, 150, 120, 12, 300, 300);
    ASSERT_EQ(Check_Stiffened_Plate_Part(&part, nullptr, 0), 0);
    const SubpanelResultTable& r = SubpanelResults;
    const double rho_c = 0.54233;
    EXPECT_NEAR(r.A_st_eff[0], rho_c * 1440, 0.05);
    EXPECT_NEAR(r.A_st_eff[1], rho_c * 1440, 0.05);
    EXPECT_NEAR(r.b_end[0], rho_c * 147, 0.01);
    EXPECT_NEAR(r.b_start[1], rho_c * 144, 0.01);
    EXPECT_NEAR(r.b_end[1], rho_c * 144, 0.01);
    EXPECT_NEAR(r.b_start[2], rho_c * 239.58, 0.01);
    // σ_sl = 150 <= 0.54233·355/1.1 = 175.0.
    EXPECT_EQ(part.prerequisites_failed, 0);

    // With α_cr given for the whole plate the pair is not examined again: bar 1 keeps ρ_c = 1
    // (σ_cr,p = 20·150 = 3000 far above σ_cr,c, λ_p = (355/3000)^½ < 0.673).
    Set_Up_Pair(12, 2500, 150, 150, 120, 12, 300, 300);
    part.cr_method = 2;
    part.alpha_cr_known = 20;
    ASSERT_EQ(Check_Stiffened_Plate_Part(&part, nullptr, 0), 0);
    EXPECT_NEAR(SubpanelResults.A_st_eff[0], 1440, 0.05);

    // Bending, σ = ±200 N/mm²: σ(x) = 200 (1 - 2x/1500), 120 and 40 N/mm² at the bars.  All
    // sub-panels stay effective (Table 4.1): 294 mm with ψ = 0.608 gives 133.88 | 160.12, 288 mm
    // with ψ = 0.35135 gives 123.91 | 164.09; the third (ψ = -5.2083) is compressed over
    // b_c = 894/6.2083 = 144.00 mm, 0.4 b_c = 57.60 next to bar 2.  Columns 160.12 + 123.91 + 12
    // and 164.09 + 57.60 + 12 mm: A_1 = 4992.3, A_2 = 4244.3 mm².  Resultant of the forces
    // 120 A_1 and 40 A_2 at e = 366.24 mm with σ_L = 102.33; lumped σ_cr,sl over 366.24 | 1133.76
    // extrapolated to the edge: 968.04 N/mm², below the single bars' 2079.4 and 3531.5.  Plate-like
    // λ_p = (355/968.04)^½ = 0.60557 < 0.5 + (0.085 + 0.055)^½ = 0.874: ρ = 1.  Column-like at the
    // edge: bar 1 σ_cr,c = 690.16, χ_c = 0.67442, ξ = 968.04/690.16 - 1 = 0.40263, ρ_c = 0.88382;
    // bar 2 σ_cr,c = 2307.3 > σ_cr,p: ρ_c = χ_c = 0.88306.  Taken one by one: 1 and 0.97423.
    // Edge 1 is the more compressed: bar 1's column gives the one ρ_c = 0.88382 of both.
    Set_Up_Pair(12, 2500, 200, -200, 120, 12, 300, 300);
    ASSERT_EQ(Check_Stiffened_Plate_Part(&part, nullptr, 0), 0);
    EXPECT_NEAR(SubpanelResults.A_st_eff[0], 0.88382 * 1440, 0.05);
    EXPECT_NEAR(SubpanelResults.A_st_eff[1], 0.88382 * 1440, 0.05);
}

TEST_F(StiffenedPlatePart, UniformCompressionByTheStressRatioWhateverTheStressesSize) {
    // The pair of UniformCompressionWithTwoFlatStiffeners (bars 120 × 12 at 300 and 600 mm of a
    // web 1500 × 12, a = 2500): under uniform compression either edge is the more compressed one
    // and the lower ρ_c of the two edge bars' columns governs, bar 1's 0.54233 (bar 2's own is
    // 0.69045).  Whether the edges count as alike is a matter of ψ alone: edge stresses 2·10⁻⁵
    // apart (ψ = 0.99998, printed 1.000) are uniform at 150 N/mm² (0.003 N/mm² apart) as at
    // 15 N/mm² (0.0003 apart); a fixed 0.001 N/mm² took bar 2's column at 150 and bar 1's at 15,
    // ρ_c 0.69045 against 0.54233 for the same stress ratio.  At ψ = 0.999 the edge with the
    // larger stress is the more compressed one (4.5.3(3)): bar 2's column where it is edge 2,
    // bar 1's where it is edge 1 (ψ = 0.999 moves λ_p, λ_c and σ_cr,p at the edge by some 0.03 %:
    // ρ_c within 0.001 of its value at ψ = 1).  The sub-panels are classed as for the member's
    // stability check, without the raise of the class-3 limit by (f_y/(γM0 σ_com,Ed))^½, which
    // would leave the third sub-panel (c/t = 74.5) fully effective at 15 N/mm².
    const struct {
        double sigma_1, sigma_2, rho_c;
    } cases[] = {
        {150, 150.003, 0.54233},  {150.003, 150, 0.54233},  {15, 15.0003, 0.54233},
        {15.0003, 15, 0.54233},   {150, 150.15, 0.69045},   {150.15, 150, 0.54233},
        {15, 15.015, 0.69045},    {15.015, 15, 0.54233},
    };
    for (const auto& c : cases) {
        Set_Up_Pair(12, 2500, c.sigma_1, c.sigma_2, 120, 12, 300, 300);
        part.classify_without_stress = 1;
        ASSERT_EQ(Check_Stiffened_Plate_Part(&part, nullptr, 0), 0) << c.sigma_1 << " " << c.sigma_2;
        for (int k = 0; k < 2; ++k)
            EXPECT_NEAR(SubpanelResults.A_st_eff[k], c.rho_c * 1440, 1.44)
                << c.sigma_1 << " " << c.sigma_2 << " bar " << k + 1;
    }
}

TEST_F(StiffenedPlatePart, ThreeCompressedStiffenersMakeAnOrthotropicPlate) {
    // Web 1600 × 10 of S355, a = 3000, σ = 355 N/mm² on both edges, flat bars 80 × 8 at 400, 800
    // and 1200 mm (w = 8): sub-panels 396, 392, 392, 396 mm.  A.2 treats one or two stiffeners in
    // the compression zone; with three the plate is the orthotropic one of A.1 even where it is not
    // chosen (each bar alone with its neighbours as rigid supports, A.2.2, is no rule for three).
    //   Sub-panels (k_σ = 4): λ_p = (b/t)/(28.4 ε·2) = 0.85690 and 0.84825, ρ = (λ_p − 0.22)/λ_p² =
    //   0.86777 and 0.87354: b_eff/2 = 171.819 and 171.213 mm.
    //   A.1: gross I_sl of plate and bars about their centroid (4.821 mm from the plate's mid-plane
    //   towards the bars) 4.62866·10⁶ mm⁴, γ = 10.92 I_sl/(b t³) = 31.591, δ = 1920/16000 = 0.12,
    //   α = 1.875 <= γ^¼ = 2.371: k_σ,p = 2((1 + α²)² + γ − 1)/(α²·2·(1 + δ)) = 12.948,
    //   σ_cr,p = 12.948·189 800·(10/1600)² = 95.996 N/mm².
    //   Column of bar 1, next to the edge (uniform: either edge; bars 1 and 3 alike): b_sl = 198 +
    //   8 + 196 = 402 mm, A_sl = 4660 mm², z = 640·45/4660 = 6.181 from the mid-plane, I_sl =
    //   1.49284·10⁶ mm⁴, σ_cr,c = π²E I_sl/(A_sl a²) = 73.774; β_A,c = (640 + 10·(171.819 + 8 +
    //   171.213))/4660 = 0.89063, λ_c = 2.07019, i = 17.898, e = 45 − 6.181 = 38.820, α_e = 0.49 +
    //   0.09·38.820/17.898 = 0.68520, Φ = 3.28357, χ_c = 0.17146.
    //   Plate-like with the same β_A: λ_p = (0.89063·355/95.996)^½ = 1.81483, ρ = 0.48422;
    //   ξ = 95.996/73.774 − 1 = 0.30122, ρ_c = (ρ − χ_c) ξ (2 − ξ) + χ_c = 0.33150.
    // One ρ_c for all three bars and the sub-panels' parts beside them; the edge halves keep ρ.
    plate = Plate(10, 3000, 1600);
    std::memset(static_cast<void*>(&part), 0, sizeof part);
    part.plate = &plate;
    part.support_kind = 1;
    part.sigma_1 = part.sigma_2 = 355;
    part.gamma_M0 = 1.0;
    part.gamma_M1 = 1.1;
    Reset_Buckling_Stiffener_Group(&part.group);
    part.group.count = 3;
    part.group.stiffener = Flat_Stiffener(80, 8);
    for (int i = 0; i < 3; ++i) part.group.distance[i] = 400;
    for (int j = 0; j <= 3; ++j) part.group.panel_number[j] = j + 1;
    PrintListCapture print;
    ASSERT_EQ(Check_Stiffened_Plate_Part(&part, print.stream(), 1), 0);
    const SubpanelResultTable& r = SubpanelResults;
    const double rho_c = 0.33150;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(r.A_st_eff[k], rho_c * 640, 0.05) << "bar " << k + 1;
    EXPECT_NEAR(r.b_start[0], 171.819, 0.01);
    EXPECT_NEAR(r.b_end[0], rho_c * 171.819, 0.01);
    EXPECT_NEAR(r.b_start[1], rho_c * 171.213, 0.01);
    EXPECT_NEAR(r.b_end[2], rho_c * 171.213, 0.01);
    EXPECT_NEAR(r.b_start[3], rho_c * 171.819, 0.01);
    EXPECT_NEAR(r.b_end[3], 171.819, 0.01);
    EXPECT_NE(print.Text().find("3 Längssteifen in der Druckzone: äquivalente orthotrope Platte"_cp),
              std::string::npos);
    // σ_sl = 355 > ρ_c f_y/γM1 = 107.0 N/mm²: the stiffeners are not sufficient.
    EXPECT_EQ(part.prerequisites_failed, 1);
}

TEST_F(StiffenedPlatePart, StiffenerInTheTensionZoneKeepsItsArea) {
    // σ = 200 at the start edge, -200 at the end: stiffener 1 at 500 mm lies at +66.7, stiffener
    // 2 at 1000 mm at -66.7 N/mm² (tension): ρ = 1 and its full area.
    Set_Up_Part(3000, 2, 200, -200);
    ASSERT_EQ(Check_Stiffened_Plate_Part(&part, f(), 1), 0);
    EXPECT_NEAR(SubpanelResults.A_st_eff[1], 5000, 1e-6);
    EXPECT_LE(SubpanelResults.A_st_eff[0], 5000);
    // The last sub-panel is all in tension: its full width, split in halves.
    EXPECT_NEAR(SubpanelResults.b_eff[2], 490, 1e-9);
    EXPECT_NEAR(SubpanelResults.b_start[2], 245, 1e-9);
    const std::vector<std::string> lines = Print_Lines();
    const std::vector<std::string> tail(lines.end() - 2, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Gesamtfeld, Steife 2:", "Steife im Zugbereich  ê  ╦ = 1"_cp}));
    EXPECT_NEAR(Get_OLI_Left_Indent(), 0.0, 1e-9);
}

TEST_F(StiffenedPlatePart, StiffenerAstrideTheZeroLineIsCompressedSeenFromEitherEdge) {
    // Web 1500 × 12 of S355, a = 2500, flat bars 120 × 12 (w = 12) 300 and 600 mm from the edge
    // with σ = 200 N/mm², falling by 199.5/600 per mm: σ = 100.25 at bar 1, 0.5 at bar 2 whose far
    // face (606 mm) is already in tension (-1.495); σ_2 = -298.75.  The same plate turned end for
    // end (bars at 900 and 1200 mm, σ_1 = -298.75, σ_2 = 200) must give the same stiffeners.
    // Bar 2 lies in the compression zone either way (its centre line, σ_sl = 0.5 > 0): two
    // stiffeners in the compression zone, EN 1993-1-5 A.2.1(4).
    // Sub-panels: 0 … 294 (ψ = 102.245/200 = 0.51123) and 306 … 594 (ψ = 2.495/98.255 = 0.025393)
    // are of class 1 (c/t = 24.5 and 24 < 33ε = 26.85): b_e1 = 2b/(5 - ψ) at the more compressed
    // edge, 130.993 | 163.007 and 115.788 | 172.212 mm; 606 … 1500 is in tension (894 mm, halves 447)
    // and gives bar 2 no plate (its compressed width b_c is 0).
    // Columns (Figure A.1, gross strips plus the bar's 12 mm, bar centroid t + 60 from the plate):
    //   1: 163.007 + 115.788 + 12 = 290.795 mm, A_1 = 4929.54 mm², z = 25.280, I_1 = 6.21017·10⁶ mm⁴,
    //      e = 72 - 25.280 = 46.720;
    //   2: 172.212 + 12 = 184.212 mm, A_2 = 3650.54 mm², I_2 = 5.55285·10⁶ mm⁴.
    // A.2.2 (σ_cr,p extrapolated to the edge with 200 N/mm²):
    //   bar 1 with bar 2 rigid, b_1 = b_2 = 300: a_c = 2032 < a, σ_cr,sl = 1.05 E/A_1 √(I_1 t³ (b_1 +
    //   b_2))/(b_1 b_2) = 1261.13, σ_cr,p = 1261.13·200/100.25 = 2515.97;
    //   bar 2 with bar 1 rigid (300 | 900): 789.09·200/0.5, far above;
    //   both lumped at the resultant of the forces 100.25 A_1 and 0.5 A_2: e = 301.104 mm,
    //   σ_L = 99.883, A_L = 8580.08, I_L = 1.176302·10⁷, b_1 = 301.104, b_2 = 1198.896: a_c = 3797 >
    //   a, σ_cr,sl = π²E I_L/(A_L a²) + E t³ 1500 a²/(4π²(1-ν²) A_L b_1² b_2²) = 539.33, σ_cr,p =
    //   539.33·200/99.883 = 1079.93: it governs both bars.
    // Bar 1: λ_p = (355/1079.93)^½ = 0.57335 < 0.5 + (0.085 + 0.055·1.49375)^½ = 0.9088: ρ = 1;
    //   column σ_cr,c = π²E I_1/(A_1 a²)·200/100.25 = 417.77·1.99501 = 833.45, λ_c = 0.65264,
    //   i = 35.494, α_e = 0.49 + 0.09·46.720/35.494 = 0.60847, χ_c = 0.71617; ξ = 1079.93/833.45 - 1
    //   = 0.29572, ρ_c = (1 - χ_c) ξ (2 - ξ) + χ_c = 0.85922, A_st,eff = 1237.28 mm².
    // Bar 2 on its own: σ_cr,c = 504.43·200/0.5, λ_c = 0.042 <= 0.2, ρ_c = 1; but one ρ_c reduces
    // the whole compression zone (4.5.1(4), 4.5.4(1)), that of bar 1 next to the compressed edge
    // (4.5.3(3)): bar 2 and the plate beside it take 0.85922 too.
    // (The turned plate used to count bar 2 by the tension at its far face: one stiffener in the
    // compression zone, bar 1 alone with b_2 = 1200 mm to the edge, σ_cr,p = 1129.2.)
    const double rho_c = 0.85922;
    struct Case {
        double sigma_1, sigma_2, d_0, d_1;
        double A_st_eff[2], b_start[3], b_end[3];
    } cases[] = {
        {200, -298.75, 300, 300, {rho_c * 1440, rho_c * 1440}, {130.993, rho_c * 115.788, 447},
         {rho_c * 163.007, rho_c * 172.212, 447}},
        {-298.75, 200, 900, 300, {rho_c * 1440, rho_c * 1440}, {447, rho_c * 172.212, rho_c * 163.007},
         {447, rho_c * 115.788, 130.993}},
    };
    for (const Case& c : cases) {
        Set_Up_Pair(12, 2500, c.sigma_1, c.sigma_2, 120, 12, c.d_0, c.d_1);
        ASSERT_EQ(Check_Stiffened_Plate_Part(&part, nullptr, 0), 0) << c.sigma_1;
        const SubpanelResultTable& r = SubpanelResults;
        for (int k = 0; k < 2; ++k) EXPECT_NEAR(r.A_st_eff[k], c.A_st_eff[k], 0.05) << c.sigma_1 << " bar " << k + 1;
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(r.b_start[j], c.b_start[j], 0.01) << c.sigma_1 << " sub-panel " << j;
            EXPECT_NEAR(r.b_end[j], c.b_end[j], 0.01) << c.sigma_1 << " sub-panel " << j;
        }
    }
}

TEST_F(StiffenedPlatePart, TensionZoneFollowsTheStressGradient) {
    // Stiffeners at 500 and 1000 mm of the web 1500 × 10, a = 3000, σ(x) = σ_1 + (σ_2 - σ_1) x/1500:
    //   σ_1 = 200, σ_2 = -200: stiffener 1 at +66.7, stiffener 2 at -66.7 N/mm² (tension);
    //   σ_1 = -200, σ_2 = 200: stiffener 1 at -66.7 (tension), stiffener 2 at +66.7;
    //   equal edge stresses: both compressed.
    // A stiffener in tension keeps ρ = 1 and its full area A_st = 5000 mm².
    struct Case {
        double sigma_1, sigma_2;
        bool tension[2];
    } cases[] = {{200, -200, {false, true}}, {-200, 200, {true, false}}, {150, 150, {false, false}}};
    const char* tension_line = "Steife im Zugbereich  ê  ╦ = 1"_cp;
    for (const Case& c : cases) {
        Clear_List();
        Set_Up_Part(3000, 2, c.sigma_1, c.sigma_2);
        ASSERT_EQ(Check_Stiffened_Plate_Part(&part, f(), 1), 0) << c.sigma_1;
        const std::vector<std::string> lines = Print_Lines();
        for (int k = 1; k <= 2; ++k) {
            const std::string heading = "Gesamtfeld, Steife " + std::to_string(k) + ":";
            const auto at = std::find(lines.begin(), lines.end(), heading);
            ASSERT_TRUE(at != lines.end() && at + 1 != lines.end()) << heading;
            EXPECT_EQ(*(at + 1) == tension_line, c.tension[k - 1]) << c.sigma_1 << " " << k;
            if (c.tension[k - 1]) {
                EXPECT_NEAR(SubpanelResults.A_st_eff[k - 1], 5000, 1e-6) << c.sigma_1 << " " << k;
            }
        }
    }
}

TEST_F(StiffenedPlatePart, StressLimitOfACompressedStiffener) {
    // σ_sl = 340 > ρ_c f_y/γM1 = 355/1.1 = 322.7 N/mm² (ρ_c = 1 as above): the rotation capacity
    // of the stiffener is not sufficient; skipped with skip_prerequisites.
    struct Case {
        int skip;
        int failed;
    } cases[] = {{0, 1}, {1, 0}};
    for (const Case& c : cases) {
        Clear_List();
        Set_Up_Part(600, 1, 340, 340);
        part.skip_prerequisites = c.skip;
        ASSERT_EQ(Check_Stiffened_Plate_Part(&part, f(), 1), 0);
        EXPECT_EQ(part.prerequisites_failed, c.failed) << c.skip;
        bool red = false;
        for (const std::string& line : Print_Lines())
            red |= line == "╠╬\\sl╬r = 340.0 N/mm² > ╦"_cp + D + "f╬\\y╬r/└╬\\M1╬r = 322.7 N/mm²  ê "_cp +
                               Get_Red_Colour_Code() + "Rotationsfähigkeit der Steife nicht ausreichend"_cp +
                               Get_Colour_Off_Code() + " " + FAILED;
        EXPECT_EQ(red, c.failed == 1) << c.skip;
    }
}

TEST_F(StiffenedPlatePart, UnstiffenedPlateIsOneSubpanel) {
    // n = 0: one sub-panel of the full 1500 mm in bending, ψ = -1: b_c = 750 mm, class 4,
    // k_σ = 7.81 - 6.29ψ + 9.78ψ² = 23.88, σ_cr = 23.88·189 800 (10/1500)² = 201.44,
    // λ_p = 1.3275, ρ = (1.3275 - 0.055·2)/1.3275² = 0.6909, b_eff = 518.16 mm,
    // b_e1 = 0.4 b_eff = 207.26 mm at the compressed start edge, b_e2 = 310.90 mm.
    Set_Up_Part(3000, 0, 300, -300);
    ASSERT_EQ(Check_Stiffened_Plate_Part(&part, nullptr, 0), 0);
    EXPECT_NEAR(SubpanelResults.b[0], 1500, 1e-9);
    EXPECT_NEAR(SubpanelResults.b_c[0], 750, 1e-6);
    EXPECT_NEAR(SubpanelResults.b_eff[0], 518.16, 0.02);
    EXPECT_NEAR(SubpanelResults.b_start[0], 207.26, 0.02);
    EXPECT_NEAR(SubpanelResults.b_end[0], 310.90, 0.02);
}

TEST_F(StiffenedPlatePart, LocalBucklingOfClosedStiffeners) {
    // One stiffener 750 mm from the edge of the web 1500 × 10, a = 600, σ = 200 N/mm² uniform.
    // The plate parts of a closed stiffener are internal parts in uniform compression: class 3
    // up to 42ε (f_y/σ)^½ = 34.17·(355/200)^½ = 45.5.
    //   U 300 × 50, web 3, legs 6: plate strip 300/10 = 30 and legs (50 + (10 - 3)/2)/6 = 8.9 hold,
    //   its web 300/3 = 100 > 42ε (f_y/(γM0 σ_com,Ed))^½ = 34.172·(355/(1.0·200))^½ = 45.53 is
    //   class 4: local buckling cannot be excluded, and the failed prerequisite names the web;
    //   U 120 × 50, web and legs 10: plate strip 120/10, web 120/10, legs (50 + 0)/10: none is
    //   class 4;
    //   a flat bar has no cell: no local-buckling check; with skip_prerequisites none either.
    struct Case {
        int type;
        double h, t_w, b_f, t_f;
        int skip;
        const char* verdict;  // the end of the stiffener's line; null: no such line
        const char* named;    // the failed prerequisite as the end result names it (code page 850)
    } cases[] = {
        {PROFILE_U, 300, 3, 50, 6, 0, "lokales Beulen kann nicht ausgeschlossen werden",
         "lokales Beulen der geschlossenen Steife 1, Steg: c/t = 100.00 > "
         "42¥╬/.╬r√(f╬\\y╬r/(└╬\\M0╬r╬/.╬r╠╬\\com,Ed╬r)) = 45.53 (╠╬\\com,Ed╬r = 200.0 N/mm²)"_cp},
        {PROFILE_U, 120, 10, 50, 10, 0, "lokales Beulen ausgeschlossen ", ""},
        {PROFILE_FLAT_BAR, 100, 10, 0, 0, 0, nullptr, ""},
        {PROFILE_U, 300, 3, 50, 6, 1, nullptr, ""},
    };
    for (const Case& c : cases) {
        Clear_List();
        Reset_Failed_Prerequisite();
        Set_Up_Part(600, 1, 200, 200);
        part.group.distance[0] = 750;
        part.skip_prerequisites = c.skip;
        ProfileRecord& st = part.group.stiffener;
        Reset_Profile_Record(&st);
        st.type = c.type;
        st.h = c.h;
        st.t_w = c.t_w;
        st.b_fo = st.b_fu = c.b_f;
        st.t_fo = st.t_fu = c.t_f;
        Make_S355(&st);
        Check_Stiffened_Plate_Part(&part, f(), 1);
        EXPECT_EQ(std::string(Get_Failed_Prerequisite()), c.named) << c.h << " " << c.skip;
        std::string line;
        for (const std::string& l : Print_Lines())
            if (l.rfind("Beulfelder der Steife 1:  ", 0) == 0) line = l;
        if (c.verdict == nullptr) {
            EXPECT_EQ(line, "") << c.h << " " << c.skip;
            continue;
        }
        EXPECT_NE(line.find(c.verdict), std::string::npos) << line;
        if (std::string(c.verdict).find("nicht") != std::string::npos) {
            EXPECT_EQ(part.prerequisites_failed, 1) << c.h;
        }
    }
    EXPECT_NEAR(Get_OLI_Left_Indent(), 0.0, 1e-9);
}

TEST_F(StiffenedPlatePart, ClosedStiffenerWallsTakeTheStressesAtTheirOwnEdges) {
    // Web 1800 × 10 of S355 (ε = 0.81362), a = 3000, σ = +300 at the top edge to -300 at the
    // bottom (σ(x) = 300 - x/3), classed without σ_com,Ed (stability check).  One trapezoid
    // (foot 300, flange 120, height 180, walls and flange 4.5) with its centre line at 780 mm:
    // tan θ = 0.5, width at the plate w = 300 + 5 - 4.5/0.894427 = 299.969, faces at 630.016 and
    // 929.984 (σ_e = 89.995, σ_f = -9.995: the foot crosses the neutral axis, ψ = -0.111).  Each
    // web runs from a face to the flange e = 0.5·(180 + 5 - 2.25) = 91.375 mm further in, c/t =
    // ((10 - 4.5)/2 + 180)/0.894427/4.5 = 45.40.  EN 1993-1-1 Table 5.2, internal part:
    //   web 1 (630.016 … 721.391): σ 89.995 … 59.536, ψ = 0.6616,
    //          limit 42ε/(0.67 + 0.33·0.6616) = 34.172/0.88831 = 38.47 < 45.40: class 4;
    //   web 2 (838.609 … 929.984): σ 20.464 … -9.995, ψ = -0.488, limit 67.16: class 3;
    //   plate between the webs 299.97/10 = 30.0 (limit 53.95), flange 117.22/4.5 = 26.0 (ψ = 0.344,
    //   limit 43.62): class 3.
    // With the foot's ψ = -0.111 for every wall the webs got the limit 53.95 and passed.
    Set_Up_Trapezoid_Web(300, -300);
    Reset_Failed_Prerequisite();
    Check_Stiffened_Plate_Part(&part, f(), 1);
    EXPECT_EQ(part.prerequisites_failed, 1);
    EXPECT_EQ(std::string(Get_Failed_Prerequisite()),
              "lokales Beulen der geschlossenen Steife 1, Steg 1: c/t = 45.40 > 42¥/(0.67+0.33Ê) = 38.47 (Ê = 0.66)"_cp);
    // The same stiffener in uniform compression of 300: every wall at ψ = 1 and class 3 up to 42ε =
    // 34.17; the webs (45.40) fail, web 1 named first.
    Clear_List();
    Reset_Failed_Prerequisite();
    Set_Up_Trapezoid_Web(300, 300);
    Check_Stiffened_Plate_Part(&part, f(), 1);
    EXPECT_EQ(std::string(Get_Failed_Prerequisite()),
              "lokales Beulen der geschlossenen Steife 1, Steg 1: c/t = 45.40 > 42¥ = 34.17"_cp);
}

// The wall lines at level 2 of the stiffener above (σ +300 / -300): only the class-3 limit of the
// elastic ψ decides whether a wall's local buckling is excluded, so each wall prints its c/t
// against that limit, not a class of the elastic α (the web's panels take α of the plastic
// distribution for classes 1 and 2).  Web 2 (σ 20.464 … -9.995, ψ = -0.488): 42ε/(0.67 + 0.33ψ)
// = 34.172/0.50882 = 67.16 >= 45.40; with the elastic α = 20.464/30.459 = 0.672 the old line read
// "Querschnittsklasse 2 für α = 0.672 und 41.66 < c/t = 45.40 < 47.98" (396ε/(13α - 1),
// 456ε/(13α - 1)), limits that no check uses.
TEST_F(StiffenedPlatePart, ClosedStiffenerWallLinesShowTheClass3LimitTheyAreCheckedAgainst) {
    Set_Up_Trapezoid_Web(300, -300);
    Reset_Failed_Prerequisite();
    Check_Stiffened_Plate_Part(&part, f(), 2);
    const std::vector<std::string> lines = Print_Lines();
    auto has = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); };
    EXPECT_TRUE(has("Steg 1: c/t = 45.40 > 42¥/(0.67+0.33Ê) = 38.47 (Ê = 0.66)  ê  Querschnittsklasse 4"_cp));
    EXPECT_TRUE(has("Steg 2: c/t = 45.40 ¾ 42¥/(0.67+0.33Ê) = 67.16 (Ê = -0.49)  ê  Querschnittsklasse ¾ 3"_cp));
    for (const std::string& line : lines) {
        if (line.starts_with("Steg ") || line.starts_with("Gurt") || line.starts_with("Blech zwischen")) {
            EXPECT_EQ(line.find("║ ="_cp), std::string::npos) << line;
        }
    }
}

TEST_F(StiffenedPlatePart, ColumnLikeBehaviourOnlyBelowAspectRatioOne) {
    // An unstiffened plate 1000 wide: a/b = 0.999 or more is examined as a plate alone and says
    // so at level 2; a/b = 0.998 is examined with column-like behaviour (no such line).
    struct Case {
        double a;
        const char* line;
    } cases[] = {
        {999, "knickstabähnliches Verhalten wird nicht untersucht (a/b = 999.0/1000.0 = 1.00 > 1)"_cp},
        {1500, "knickstabähnliches Verhalten wird nicht untersucht (a/b = 1500.0/1000.0 = 1.50 > 1)"_cp},
        {998, nullptr},
    };
    for (const Case& c : cases) {
        Clear_List();
        Set_Up_Part(c.a, 0, 300, 300);
        plate.length = 1000;
        Check_Stiffened_Plate_Part(&part, f(), 2);
        bool found = false, any = false;
        for (const std::string& l : Print_Lines()) {
            any |= l.find("Verhalten wird nicht untersucht") != std::string::npos;
            found |= c.line != nullptr && l == c.line;
        }
        EXPECT_EQ(any, c.line != nullptr) << c.a;
        EXPECT_EQ(found, c.line != nullptr) << c.a;
    }
}

TEST_F(StiffenedPlatePart, BuilderTakesStiffenersAndZones) {
    // Welded I 1550, web 1500 × 10, flanges 400 × 25: A = 35 000 mm², z_s = 775 mm.
    auto record = std::make_unique<PlateBucklingCalcRecord>();
    Reset_Plate_Buckling_Calc_Record(record.get());
    CalcStiffenerGroup& web = record->groups[CALC_GROUP_WEB];
    struct Case {
        int stiffeners;
        double zone_0, zone_1;  // widths of the web zones (centres 400 and 1200 mm)
        bool with_zones;
        double A, z_s;
        double inner = 0.0;  // plate left out under the flat, about its centre line z = 525
    } cases[] = {
        {0, 0, 0, false, 35000, 775},
        // The zone of the only sub-panel of an unstiffened web is taken: (35 000·775 - 2000·400)/33 000.
        {0, 200, 0, true, 33000, 797.7273},
        // A flat bar 100 × 10 at z = 25 + 500: (35 000·775 + 1000·525)/36 000; the tables left out.
        {1, 200, 300, false, 36000, 768.0556},
        // With the tables: both sub-panels lose their zones: 36 000 - 2000 - 3000 mm²,
        // z_s = (36 000·768.0556 - 2000·400 - 3000·1200)/31 000 = 23 250 000/31 000.
        {1, 200, 300, true, 31000, 750.0},
        // ρ_c = 0.6 on the 10 mm of plate under the flat: 0.4·10·10 = 40 mm² less at z = 525, the
        // flat whole: 31 000 - 40 = 30 960 mm², z_s = (23 250 000 - 40·525)/30 960 = 750.2907.
        {1, 200, 300, true, 30960, 750.2907, 4.0},
        // The whole strip left out (ρ_c = 0): 31 000 - 100 = 30 900 mm², the flat still 1000 mm²
        // at z = 525: z_s = (23 250 000 - 100·525)/30 900 = 750.7282.
        {1, 200, 300, true, 30900, 750.7282, 10.0},
    };
    for (const Case& c : cases) {
        web.count = c.stiffeners;
        web.stiffener = Flat_Stiffener(100, 10);
        web.distance[0] = 500;
        record->zones[0].width[0] = c.zone_0;
        record->zones[0].centre[0] = 400;
        record->zones[0].width[1] = c.zone_1;
        record->zones[0].centre[1] = 1200;
        record->zones[0].A_st_eff[0] = 1.0;  // not read
        record->zones[0].inner_width[0] = c.inner;
        ProfileRecord girder = Welded_I(1550, 10, 400, 25);
        ASSERT_EQ(Build_Effective_Girder_Section(&girder, record->groups, c.with_zones ? record->zones : nullptr,
                                                 nullptr),
                  0);
        EXPECT_NEAR(girder.A, c.A, 0.01) << c.stiffeners << c.with_zones << " inner " << c.inner;
        EXPECT_NEAR(girder.z_s, c.z_s, 0.001) << c.stiffeners << c.with_zones << " inner " << c.inner;
    }
}

TEST_F(StiffenedPlatePart, PlateUnderAStiffenersFootLeavesTheSection) {
    // EN 1993-1-5 4.5.1(4): ρ_c reduces the plate under a stiffener's foot as well.  Welded I 1550,
    // web 1500 × 10, flanges 400 × 25, one stiffener 500 mm below the upper flange (z = 525), no
    // sub-panel zones; the plate under the foot loses g mm about z = 525: the section loses 10 g
    // mm² there and the stiffener stays whole, whatever its shape:
    //   A = A_0 - 10 g,  z_s = (A_0 z_0 - 10 g·525)/A, A_0 and z_0 those with the plate whole.
    // g = 0.4·10 (ρ_c = 0.6 under a 10 mm stem) and g = 10 (ρ_c = 0: no plate under it at all).
    ProfileRecord angle, tee;
    Reset_Profile_Record(&angle);
    angle.type = PROFILE_ANGLE;
    angle.h = 120, angle.t_w = 10, angle.b_fo = 80, angle.t_fo = 10;
    Make_S355(&angle);
    Reset_Profile_Record(&tee);
    tee.type = PROFILE_T;
    tee.h = 120, tee.t_w = 10, tee.b_fo = 100, tee.t_fo = 12;
    Make_S355(&tee);
    // A welded U 200 wide (its legs' outer faces, the foot w = 200 on the plate), legs 100 × 10, back
    // 8 thick: the plate under it, between and under its legs, is w = 200 wide.
    ProfileRecord channel;
    Reset_Profile_Record(&channel);
    channel.type = PROFILE_U;
    channel.h = 200, channel.b_fo = channel.b_fu = 100, channel.t_fo = channel.t_fu = 10, channel.t_w = 8;
    Make_S355(&channel);
    const struct {
        const char* name;
        ProfileRecord stiffener;
    } shapes[] = {{"flat", Flat_Stiffener(100, 10)}, {"angle", angle}, {"T", tee}, {"U", channel}};
    auto record = std::make_unique<PlateBucklingCalcRecord>();
    for (const auto& shape : shapes) {
        double A_0 = 0.0, z_0 = 0.0;
        const bool closed = shape.stiffener.type == PROFILE_U;
        // The U: ρ_c = 0.6 and 0.025 (195 mm, the legs' centre lines 190 mm apart inside the gap).
        const double open_gaps[] = {0.0, 4.0, 10.0}, closed_gaps[] = {0.0, 80.0, 195.0};
        for (double g : closed ? closed_gaps : open_gaps) {
            Reset_Plate_Buckling_Calc_Record(record.get());
            CalcStiffenerGroup& web = record->groups[CALC_GROUP_WEB];
            web.count = 1;
            web.stiffener = shape.stiffener;
            web.distance[0] = 500;
            record->zones[0].inner_width[0] = g;
            ProfileRecord girder = Welded_I(1550, 10, 400, 25);
            ASSERT_EQ(Build_Effective_Girder_Section(&girder, record->groups, record->zones, nullptr), 0) << shape.name;
            if (g == 0.0) {
                A_0 = girder.A, z_0 = girder.z_s;
                continue;
            }
            const double A = A_0 - 10.0 * g;
            EXPECT_NEAR(girder.A, A, 0.01) << shape.name << " g " << g;
            EXPECT_NEAR(girder.z_s, (A_0 * z_0 - 10.0 * g * 525.0) / A, 0.001) << shape.name << " g " << g;
        }
    }
}

TEST_F(StiffenedPlatePart, GroupCopyTakesEveryTable) {
    auto record = std::make_unique<PlateBucklingCalcRecord>();
    Reset_Plate_Buckling_Calc_Record(record.get());
    CalcStiffenerGroup& from = record->groups[0];
    CalcStiffenerGroup& to = record->groups[2];
    from.count = 250;
    from.stiffener = Flat_Stiffener(120, 12);
    from.distance[199] = 7;
    from.panel_number[200] = 201;
    from.alpha_cr_panel[200] = 3.5;
    from.side = 2;
    Copy_Stiffener_Group(&from, &to);
    EXPECT_EQ(to.count, 250);
    EXPECT_EQ(to.stiffener.h, 120);
    EXPECT_EQ(to.distance[199], 7);
    EXPECT_EQ(to.panel_number[200], 201);
    EXPECT_EQ(to.alpha_cr_panel[200], 3.5);
    EXPECT_EQ(to.side, 2);
}

}  // namespace
