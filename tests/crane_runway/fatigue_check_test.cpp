// The fatigue check at the notch points: stress ranges from the section's stresses, torsion and
// the local stresses of the wheel load, the range limits and the mean-stress influence of
// EN 1993-1-9, the verification with the damage-equivalence factors and the interaction, the
// results per point and the protocol.
//
// The worked case: a welded girder 1000 x 10 with flanges 300 x 20 (5 mm fillet welds, S355),
// I_y = 2 (300 20³/12 + 6000 490²) + 10 960³/12 = 3.61888e9 mm⁴, centroid at 500; the thin-walled
// torsion constant between the flange centre lines, less 0.105 t⁴ at each of the four flange tips,
// I_T = 2 300 20³/3 + 980 10³/3 - 4 0.105 20⁴ = 1.926667e6 - 67 200 = 1.859467e6 mm⁴.
// Points 1 (top corner, y -150, z 0, 160 " 8.1(1)") and 5 (web below the top flange, y -5,
// z 20 + 5√2 = 27.071, 100 " 8.2(7)", shear 100, 40* vertical) are checked under two rows:
// M_y 1000 kNm with M_x 5 kNm, and M_y -200 kNm with M_x -5 kNm.  γMf 1.15 and the factors of
// crane class S3: λσ 0.397, λτ 0.575, λσ+ 0.500, λτ+ 0.660.
//   point 1: σ = ∓M 500/I_y = -138.164 and 27.633, Δσ 165.797, f 0.397 Δσ = 65.821, U = 1.15
//            65.821/160 = 0.4731;
//   point 5: σ = -130.684 and 26.137, Δσ 156.821, f 62.258, U 0.7160; torsion M_x t_w/I_T =
//            ±26.889, Δτ 53.779, f = 0.660 53.779 = 35.494 (the point carries the wheel's local
//            stresses, so λτ+), U = 1.15 35.494/100 = 0.40818; Δτ > 0.15 Δσ = 23.52: U_i = 0.71596³
//            + 0.40818⁵ = 0.37833.
#include "crane_runway/fatigue_protocol.h"
#include "crane_runway/fatigue_stress_ranges.h"
#include "crane_runway/notch_point_stresses.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cmath>
#include <memory>

#include "crane_runway_fixture.h"

namespace {

const double kIy = 3.61888e9;
const double kZ5 = 20 + 5 * std::sqrt(2.0);

class FatigueCheck : public CraneRunwayFixture {
protected:
    // The worked case with the given points selected.
    PositionRecord& Worked_Case(std::vector<int> selected = {0, 4}) {
        PositionRecord& p = Position_With(Welded_Girder(1000, 10, 300, 20, 5));
        FatigueParameters& f = p.fatigue;
        f.gamma_mf_settings.gamma_Mf = 1.15;
        f.lambda_sigma = 0.397, f.lambda_tau = 0.575, f.lambda_sigma_plus = 0.5, f.lambda_tau_plus = 0.66;
        Update_Fatigue_Notch_Points(&p);
        for (int i = 0; i < f.notch_point_count; ++i)
            f.notch_points[i].selected = std::find(selected.begin(), selected.end(), i) != selected.end();
        Set_Rows(p, {{1e9, 5e6}, {-2e8, -5e6}});
        p.forces_on_unstiffened_section = 0;
        p.print_settings.detail_level = 1;
        p.print_settings.intermediate_results = 0;
        return p;
    }
    // The two rows' M_y and M_x.
    static void Set_Rows(PositionRecord& p, std::vector<std::pair<double, double>> rows) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            p.force_rows[r].My = rows[r].first;
            p.force_rows[r].Mx = rows[r].second;
        }
    }
    // One flat 100 x 10 on one face of the web, 200 below the top: the section loses its symmetry
    // about the web (y_s and I_yz not 0).
    static void Add_One_Sided_Stiffener(PositionRecord& p) {
        p.longitudinal_stiffeners = 1;
        StiffenerGroup& group = p.stiffener_groups[0];
        group.count = 1, group.first_distance = 200, group.extra_length = 4, group.side = 0;
        group.profile = Make_Profile(PROFILE_FLAT_BAR, 100, 10, 0, 0, 0, 0);
    }
    // The worked case with a wheel F_z on a shear-rigid rail (special form 50 × 30, I_t 100 cm⁴,
    // continuous 5 mm welds) over s_s 200, eccentric by e_y, transverse stiffeners 3000 apart;
    // points 5 and 16 (the web below the top flange) selected.
    PositionRecord& Wheel_On_Rail(double F_z, double e_y) {
        PositionRecord& p = Worked_Case({4, 15});
        p.crane_runway = 1;
        p.transverse_stiffeners = 1;  // a = their spacing
        p.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 120, 10, 0, 0, 0, 0);
        RailRecord& rail = p.rail;
        rail.kind = RAIL_SPECIAL, rail.foot_width = 50, rail.worn_height = 30, rail.I_t = 1e6;
        rail.fastening = RAIL_SHEAR_RIGID, rail.connection = 1, rail.weld_throat = 5;
        p.F_z_Ed = F_z, p.s_s = 200, p.e_y = e_y, p.transverse_spacing = 3000;
        Update_Fatigue_Notch_Points(&p);
        for (int i = 0; i < p.fatigue.notch_point_count; ++i) p.fatigue.notch_points[i].selected = i == 4 || i == 15;
        return p;
    }
    // The worked case on a rolled girder h x 11 with flanges 300 x 19 (r 27) under the wheel F_z of
    // an underslung crane at n from the flange's edge, with the bottom flange's local stresses
    // sigma_ux and sigma_uy at the points 0, 1, 2 as given.
    PositionRecord& Underslung_Wheel(double h, double F_z, double n, std::array<double, 3> sigma_ux,
                                     std::array<double, 3> sigma_uy) {
        PositionRecord& p = Worked_Case();
        const ProfileRecord rolled = Rolled_Girder(h, 11, 300, 19, 27);
        Copy_Profile_Record(&rolled, &p.girder_profile);
        p.crane_runway = 1;
        Set_Rail_Defaults(&p.rail);
        p.wheel_load_position = 1, p.F_z_Ed = F_z, p.n_y = n;
        for (int i = 0; i < 3; ++i) p.crane_load_effects[i] = sigma_ux[i], p.crane_load_effects[3 + i] = sigma_uy[i];
        return p;
    }
    // The stress-range check on the work record of the position with its load rows.
    struct Run {
        FatigueWorkRecord work;
        std::vector<FatigueLoadRow> rows;
        int result;
    };
    static std::unique_ptr<Run> Ranges_Of(const PositionRecord& p) {
        auto run = std::make_unique<Run>();
        Build_Fatigue_Work_Record(&p, &run->work);
        for (int i = 0; i < p.fatigue.notch_point_count; ++i)
            if (!p.fatigue.notch_points[i].selected) run->work.rows[i].kind = NOTCH_FREE;
        run->rows.resize(p.force_count);
        for (int r = 0; r < p.force_count; ++r) {
            const LoadRow& row = p.force_rows[r];
            FatigueLoadRow& load = run->rows[r];
            load.N = row.N, load.V_z = row.Vz, load.M_y = row.My, load.V_y = row.Vy, load.M_z = row.Mz, load.M_x = row.Mx;
        }
        run->work.load_rows = run->rows.data();
        run->work.load_row_count = p.force_count;
        run->work.forces_refer_to_unstiffened_centroid = p.forces_on_unstiffened_section;
        run->result = Calc_Notch_Point_Stress_Ranges(&run->work, nullptr, 0, 0);
        return run;
    }
    std::string D = MultiplyDotText;
    std::string Ok() const { return Get_Verdict_Ok(); }
    // The line under the heading of the range check: which loads its ranges come from.
    std::string RangeLoadNote() const {
        return "mit den Schwingbreiten der eingegebenen Lasten (EN 1993-1-9 8(1) verlangt die der häufigen "_cp
               "Lasten Ê╬\\1╬r"_cp + D + "Q╬\\k╬r)"_cp;
    }
};

TEST_F(FatigueCheck, StressRangesOfTheWorkedCase) {
    auto run = Ranges_Of(Worked_Case());
    ASSERT_EQ(run->result, 0);
    const NotchWorkRow& p1 = run->work.rows[0];
    const NotchWorkRow& p5 = run->work.rows[4];
    struct Value {
        const char* what;
        double value, hand;
    } values[] = {
        {"p1 delta sigma_x,Ed", p1.delta_sigma_x_Ed, 165.797}, {"p1 delta sigma_x,f", p1.delta_sigma_x_f, 65.821},
        {"p1 U_x", p1.U_sigma_x, 0.47309},                      {"p5 delta sigma_x,Ed", p5.delta_sigma_x_Ed, 156.821},
        {"p5 U_x", p5.U_sigma_x, 0.71596},                       {"p5 delta tau_Ed (torsion alone)", p5.delta_tau_Ed, 53.779},
        {"p5 delta tau_f", p5.delta_tau_f, 35.494},              {"p5 U_tau", p5.U_tau, 0.40818},
        {"p5 U_i", p5.U_interaction, 0.37833},                   {"max", run->work.max_utilisation, 0.71596},
    };
    for (const Value& v : values) EXPECT_NEAR(v.value, v.hand, 2e-3 * std::fabs(v.hand) + 1e-4) << v.what;
    EXPECT_EQ(p5.U_sigma_z, 0.0);  // no wheel load
    EXPECT_EQ(std::vector<int>(run->work.governing_indices, run->work.governing_indices + 5),
              (std::vector<int>{4, -1, -1, 4, 4}));
    // The rows' moments are those of the position afterwards.
    EXPECT_EQ(run->rows[0].M_y, 1e9);
}

// EN 1993-1-9 7.2.1(2): at a detail without weld the compressive part of the range counts 60 %:
// point 1 under σ -100 / +50 (M_y 723.78 and -361.89 kNm) has Δσ 50 + 60 = 110 instead of 150;
// the welded point 5 keeps 150 472.929/500 = 141.879.  EN 1993-1-9 8(1): Δσ <= 1.5 f_y = 532.5,
// Δτ <= 1.5 f_y/√3 = 307.44.
TEST_F(FatigueCheck, MeanStressAndRangeLimits) {
    const double M100 = 100 * kIy / 500;  // σ = 100 at the top face
    struct Case {
        const char* what;
        double M1, M2, M_x;
        int mean_stress;
        int result;
        double p1, p5;
    } cases[] = {
        {"no mean-stress influence", M100, -M100 / 2, 0, 0, 0, 150, 141.879},
        {"mean-stress influence", M100, -M100 / 2, 0, 1, 0, 110, 141.879},
        {"range 530 below 532.5", 530 * kIy / 500, 0, 0, 0, 0, 530, 501.3},
        {"range 540 above 532.5", 540 * kIy / 500, 0, 0, 0, 1, 540, 510.8},
        {"shear range 310 above 307.44", 1e8, 0, 310 * 1.9266667e6 / 20, 0, 1, 138.164, 130.684},
    };
    for (const Case& c : cases) {
        PositionRecord& p = Worked_Case();
        p.fatigue.mean_stress_influence = c.mean_stress;
        Set_Rows(p, {{c.M1, c.M_x}, {c.M2, -c.M_x}});
        auto run = Ranges_Of(p);
        EXPECT_EQ(run->result, c.result) << c.what;
        if (c.result == 0) {
            EXPECT_NEAR(run->work.rows[0].delta_sigma_x_Ed, c.p1, 0.01) << c.what;
            EXPECT_NEAR(run->work.rows[4].delta_sigma_x_Ed, c.p5, 0.05) << c.what;
        } else {
            EXPECT_EQ(run->work.max_utilisation, -1.0) << c.what;
        }
    }
}

// A wheel of 80 kN on a shear-rigid rail with I_t 100 cm⁴ (special form, continuous 5 mm welds),
// s_s 200: s_w = 200 + 2 20 = 240, σ_oz = -80000/(10 240) = -33.333.  Web bending, a 3000, e_y
// 12.5: I_T = 76.64 + 100 cm⁴ (the flange 300 × 20 by St. Venant, 80.0 (1 - 192/π⁵ 20/300
// 1.004524) = 76.64), x = π 960/3000 = 1.00531, ratio 0.84549, η = (0.75 3000 10³/1.76639e6
// 0.84549)^(1/2) = 1.03777, σ_T = 6 80000 12.5/(3000 100) η tanh η = 20 1.03777 0.77701 = 16.127
// (15.896 with the flange's thin limit 80 cm⁴).  The wheel may run off the axis to either side,
// so both faces take |σ_oz| + σ_T = 49.460 whatever the sign of e_y (with the sign, one face
// would read 17.206 and pass unchecked where only that side's points are chosen).
// U_z = 1.15 0.5 Δσ_z/40 (λσ+ for the wheel's stresses, category 40*).
TEST_F(FatigueCheck, WheelOnTheRailWithEccentricity) {
    struct Case {
        double e_y, right, left;
    } cases[] = {{12.5, 49.460, 49.460}, {-12.5, 49.460, 49.460}};
    for (const Case& c : cases) {
        auto run = Ranges_Of(Wheel_On_Rail(80e3, c.e_y));
        ASSERT_EQ(run->result, 0) << c.e_y;
        EXPECT_NEAR(run->work.rows[4].delta_sigma_z_Ed, c.right, 0.005) << c.e_y;
        EXPECT_NEAR(run->work.rows[15].delta_sigma_z_Ed, c.left, 0.005) << c.e_y;
        EXPECT_NEAR(run->work.rows[4].U_sigma_z, 1.15 * 0.5 * c.right / 40, 1e-4) << c.e_y;
    }
}

// The wheel's local ranges take the factors of the next crane class (EN 1991-3 Table 2.12); S9,
// the last class, takes its own.  Point 5 of the wheel above (e_y 12.5): Δσ_z = 49.460 (40*, the
// flange's St. Venant I_T as above), Δτ = 53.779 (torsion of the rows) + 2 0.2 33.333 = 67.112
// (100), γMf 1.15:
//   S0 (λ+ of S1: 0.250 / 0.436): U_z = 1.15 0.250 49.460/40 = 0.35549, U_τ = 1.15 0.436 67.112/100 = 0.33650;
//   S8 (λ+ of S9: 1.587 / 1.320): U_z = 1.15 1.587 49.460/40 = 2.25669, U_τ = 1.15 1.320 67.112/100 = 1.01876;
//   S9 (its own 1.587 / 1.320): the same.  With λ+ = 0 (a fresh record at S9) both were 0.
TEST_F(FatigueCheck, WheelRangesOfEveryCraneClassTakeTheirFactors) {
    const struct {
        int crane_class;
        double U_z, U_tau;
    } cases[] = {{0, 0.35549, 0.33650}, {8, 2.25669, 1.01876}, {9, 2.25669, 1.01876}};
    for (const auto& c : cases) {
        PositionRecord& p = Wheel_On_Rail(80e3, 12.5);
        p.fatigue.lambda_standard = 1;
        p.fatigue.lambda_sigma_plus = p.fatigue.lambda_tau_plus = 0.0;
        p.rail.crane_class = c.crane_class;
        Set_Damage_Equivalence_Factors(&p.fatigue, 1, c.crane_class, nullptr);
        auto run = Ranges_Of(p);
        ASSERT_EQ(run->result, 0) << c.crane_class;
        EXPECT_NEAR(run->work.rows[4].U_sigma_z, c.U_z, 2e-4) << c.crane_class;
        EXPECT_NEAR(run->work.rows[4].U_tau, c.U_tau, 2e-4) << c.crane_class;
    }
}

// EN 1993-1-9 8(1) holds for the whole range, the wheel's local stresses with it.  A wheel entered
// centric bends the web by e_y = t_w/2 = 5 mm (EN 1993-6 5.7.3): with η tanh η = 1.03777·0.77701
// of the worked wheel, σ_T = 6 F 5/(3000·10²)·0.806353 = 8.06353e-5 F.  Wheels of 1050 and
// 1100 kN over s_w = 240 give σ_oz + σ_T = 437.50 + 84.667 = 522.17 and 458.33 + 88.699 =
// 547.03 N/mm² at point 5, below and above 1.5 f_y = 532.5 (the global range there is far below).
TEST_F(FatigueCheck, RangeLimitsTakeTheWheelsLocalStresses) {
    const struct {
        double F_z, sigma_z;
        int result;
    } cases[] = {{1050e3, 522.167, 0}, {1100e3, 547.032, 1}};
    for (const auto& c : cases) {
        PositionRecord& p = Wheel_On_Rail(c.F_z, 0.0);
        p.fatigue.check_stress_ranges = 1;
        auto run = Ranges_Of(p);
        EXPECT_EQ(run->result, c.result) << c.F_z;
        if (c.result == 0) {
            EXPECT_NEAR(run->work.rows[4].delta_sigma_z_Ed, c.sigma_z, 0.005);
        }
    }
}

// The range limit of a point comes from the plate it lies in, of that plate's own thickness
// (EN 1993-1-1 3.2.1): the girder above with its bottom flange 50 mm thick (S355: f_y = 335 N/mm²
// for 40 < t <= 80 mm, the girder's thickest plate) keeps for point 5 in the 10 mm web
// 1.5·355 = 532.5 N/mm² > σ_oz + σ_T = 1 050 000/(10·240) + 84.67 = 522.17 N/mm² (the wheel
// above; the top flange and the rail, which spread the wheel, are unchanged); with the thick
// flange's 1.5·335 = 502.5 it failed.
TEST_F(FatigueCheck, RangeLimitOfAPointTakesItsOwnPlatesYieldStrength) {
    PositionRecord& p = Wheel_On_Rail(1050e3, 0.0);
    p.girder_profile.t_fu = 50;
    p.girder_profile.h = 1030;
    ASSERT_EQ(Check_Profile_Record(&p.girder_profile, nullptr, 0, ""), 0);
    ASSERT_EQ(p.girder_profile.material.f_y, 335.0);
    Update_Fatigue_Notch_Points(&p);
    for (int i = 0; i < p.fatigue.notch_point_count; ++i) p.fatigue.notch_points[i].selected = i == 4 || i == 15;
    p.fatigue.check_stress_ranges = 1;
    auto run = Ranges_Of(p);
    EXPECT_EQ(run->result, 0);
    EXPECT_NEAR(run->work.rows[4].delta_sigma_z_Ed, 522.167, 0.005);
}

// Every factored range names its damage-equivalence factor: the longitudinal range takes
// lambda_sigma, the shear and vertical ranges under the wheel those of the next crane class
// (lambda_tau+ = 0.66, lambda_sigma+ = 0.5).  Point 5 with e_y = 12.5 mm:
// delta_sigma_z,f = 0.5 x 49.460 = 24.7 N/mm²; a point without wheel ranges carries no mark.
TEST_F(FatigueCheck, FactoredRangesNameTheirFactors) {
    PositionRecord& p = Worked_Case({0, 4});
    p.crane_runway = 1;
    p.transverse_stiffeners = 1;
    p.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 120, 10, 0, 0, 0, 0);
    RailRecord& rail = p.rail;
    rail.kind = RAIL_SPECIAL, rail.foot_width = 50, rail.worn_height = 30, rail.I_t = 1e6;
    rail.fastening = RAIL_SHEAR_RIGID, rail.connection = 1, rail.weld_throat = 5;
    p.F_z_Ed = 80e3, p.s_s = 200, p.e_y = 12.5, p.transverse_spacing = 3000;
    Update_Fatigue_Notch_Points(&p);
    for (int i = 0; i < p.fatigue.notch_point_count; ++i) p.fatigue.notch_points[i].selected = i == 0 || i == 4;
    p.print_settings.intermediate_results = 1;
    ASSERT_EQ(Check_Fatigue_Notch_Points(&p, f(), 2), 0);
    const std::vector<std::string> lines = Take_Lines();
    // The wheel's web bending under the fatigue load: M_T = F_z·e_y = 80 kN · 12.5 mm = 1.00 kNm,
    // no design index on the load, the moment or a range.
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    EXPECT_NE(all.find("M╬\\T╬r = F╬\\z╬r"_cp + D + "e╬\\y╬r = 1.00 kNm"_cp), std::string::npos) << all;
    EXPECT_EQ(all.find("Ed"), std::string::npos) << all;
    const auto after = std::find(lines.begin(), lines.end(), "╬_Spannungsschwingbreiten infolge Ermüdung"_cp);
    ASSERT_NE(after, lines.end());
    ASSERT_GE(lines.end() - after, 4);
    EXPECT_NE(after[1].find(",  ú╠╬\\E,2,z╬r╬S = ┼╬\\╠+╬r"_cp + D + "╬Sú╠╬\\z╬r╬S"_cp), std::string::npos) << after[1];
    EXPECT_EQ(after[1].find("┼╬\\╠╬r"_cp + D + "╬Sú╠╬\\z╬r"_cp), std::string::npos) << after[1];
    // Point 1 (top flange edge, no wheel ranges): no mark.
    EXPECT_EQ(after[2].find("┼"_cp), std::string::npos) << after[2];
    // Point 5 (web under the wheel): shear and vertical range with the next class's factors.
    EXPECT_NE(after[3].find("╬t(┼╬\\Í+╬r, ┼╬\\╠+╬r)╬t"_cp), std::string::npos) << after[3];
    EXPECT_NE(after[3].find("ú╠╬\\E,2,z╬r = 24.7 N/mm²"_cp), std::string::npos) << after[3];
}

// A wheel of an underslung crane: the transverse bottom-flange stresses σ_oy at the points 0, 1, 2
// (100, 50, 30 N/mm²) are the only ranges.  The rolled girder's bottom flange at the web (point 7)
// takes point 0: Δσ_y,f = 0.5 100 = 50, U_y = 1.15 50/160 = 0.359; at the tip (point 8) point 2:
// U_y = 1.15 15/160 = 0.108.  The point's utilisation and the driver's result count U_y.
TEST_F(FatigueCheck, BottomFlangeUtilisationCounts) {
    PositionRecord& p = Underslung_Wheel(390, 50e3, 20, {0, 0, 0}, {100, 50, 30});
    Set_Rows(p, {{0, 0}, {0, 0}});
    Update_Fatigue_Notch_Points(&p);
    for (int i = 0; i < p.fatigue.notch_point_count; ++i) p.fatigue.notch_points[i].selected = 1;
    ASSERT_EQ(Check_Fatigue_Notch_Points(&p, f(), 1), 0);
    EXPECT_NEAR(p.fatigue.notch_points[6].utilisation, 0.359375, 1e-6);
    EXPECT_NEAR(p.fatigue.notch_points[7].utilisation, 0.1078125, 1e-6);
    EXPECT_NEAR(p.fatigue.max_utilisation, 0.359375, 1e-6);
    EXPECT_EQ(p.fatigue.governing_point, 7);
    const std::string line = "Pkt.╬t7: ╬ty = -32.5 mm, z = 371.0 mm╬t└╬\\Ff╬r╬/.╬rú╠╬\\E,2,y╬r = 50.0 N/mm²  ╬H<╬r  ú╠╬\\C,y╬r/└╬\\Mf╬r = 139.1 N/mm²  "_cp
                             "╬tê  U╬\\ú╠y╬r = 0.359  "_cp +
                             Ok() + "╬r"_cp;
    std::vector<std::string> lines = Take_Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end());
}

// U_x = U_tau = 0.85 at the web point (λ 1, γMf 1: Δσ = Δτ = 85 from ΔM_y = 85 I_y/472.929 =
// 650.425 kNm and M_x = ±85 I_T/20 = ±7.9027 kNm): U_i = 0.85³ + 0.85⁵ = 1.0578 governs the point
// and the result; the check is not fulfilled.
TEST_F(FatigueCheck, InteractionCountsInThePointsUtilisation) {
    PositionRecord& p = Worked_Case({4});
    FatigueParameters& fp = p.fatigue;
    fp.gamma_mf_settings.gamma_Mf = 1;
    fp.lambda_sigma = fp.lambda_tau = fp.lambda_sigma_plus = fp.lambda_tau_plus = 1;
    Set_Rows(p, {{650.424998e6, 7902733.33}, {0, -7902733.33}});
    ASSERT_EQ(Check_Fatigue_Notch_Points(&p, f(), 1), 0);
    EXPECT_NEAR(p.fatigue.notch_points[4].utilisation, 1.05783, 2e-4);
    EXPECT_NEAR(p.fatigue.max_utilisation, 1.05783, 2e-4);
    EXPECT_EQ(p.fatigue.governing_point, 5);
    const std::string interaction = "╬t╬t╬tInteraktion U╬\\i╬r = U╬\\ú╠x╬r╬/3╬r+U╬\\úÍ╬r╬/5╬r = 1.058  ╬H>╬r  1  "_cp +
                                    std::string(Get_Verdict_Not_Ok()) + "╬r"_cp;
    std::vector<std::string> lines = Take_Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), interaction), lines.end());
}

TEST_F(FatigueCheck, DriverResultsPerPoint) {
    PositionRecord& p = Worked_Case({0, 4, 19});
    p.fatigue.notch_points[30].point_kind = 2;  // a stale free slot
    ASSERT_EQ(Check_Fatigue_Notch_Points(&p, nullptr, 1), 0);
    const FatigueParameters& fp = p.fatigue;
    EXPECT_NEAR(fp.notch_points[0].utilisation, 0.47309, 1e-4);
    EXPECT_NEAR(fp.notch_points[19].utilisation, 0.47309, 1e-4);  // mirror of point 1
    EXPECT_NEAR(fp.notch_points[4].utilisation, 0.71596, 1e-4);
    EXPECT_EQ(fp.notch_points[1].utilisation, 0.0);  // not selected
    EXPECT_EQ(fp.governing_point, 5);
    EXPECT_EQ(fp.notch_points[30].point_kind, NOTCH_FREE);
    EXPECT_EQ(fp.notch_points[30].selected, 1);

    // Equal utilisations: the earlier point governs.
    PositionRecord& q = Worked_Case({0, 19});
    ASSERT_EQ(Check_Fatigue_Notch_Points(&q, nullptr, 1), 0);
    EXPECT_EQ(q.fatigue.governing_point, 1);

    // An empty load table checks one row of zero forces (after the validation's regeneration).
    Free_Load_Tables(&q);
    Update_Fatigue_Notch_Points(&q);
    EXPECT_EQ(Check_Fatigue_Notch_Points(&q, nullptr, 1), 0);
    EXPECT_EQ(q.fatigue.max_utilisation, 0.0);
    EXPECT_EQ(q.fatigue.governing_point, -1);
}

// Fifty points along the web, all valid: the engine takes 49 per analysis, the fiftieth goes to a
// second one.  M_y 1000 kNm: σ = 1e9 (z - 500)/I_y.
TEST_F(FatigueCheck, FiftyStressPoints) {
    FatigueWorkRecord w;
    Reset_Fatigue_Work_Record(&w);
    w.girder_profile = Welded_Girder(1000, 10, 300, 20, 5);
    w.notch_point_count = NOTCH_ROWS;
    for (int i = 0; i < NOTCH_ROWS; ++i) {
        w.rows[i].kind = NOTCH_GIRDER;
        w.rows[i].flags = NOTCH_WEB;
        w.rows[i].y = -5;
        w.rows[i].z = 40 + 18.0 * i;
    }
    std::vector<FatigueLoadRow> rows(1);
    rows[0].M_y = 1e9;
    w.load_rows = rows.data();
    w.load_row_count = 1;
    ProfileRecord g = w.girder_profile;
    Check_Profile_Record(&g, nullptr, 0, "");
    ASSERT_EQ(Calc_Notch_Point_Section_Stresses(&w, &g), 0);
    for (int i : {0, 48, 49}) EXPECT_NEAR(rows[0].sigma_x[i], 1e9 * (40 + 18.0 * i - 500) / kIy, 0.01) << i;
}

// Protocol of the worked case at the levels 0, 1 and 2 (with intermediate results); the range
// limits of EN 1993-1-9 8(1) in S355: 1.5 f_y = 532.5, 1.5 f_y/√3 = 307.4 N/mm².
// The range of the shear stress is Δτ = τ_xz,max - τ_xz,min in the formula line as in the point
// lines: 26.9 - (-26.9) = 53.8 (2 26.889 = 53.779).
TEST_F(FatigueCheck, Protocol) {
    const std::string verify5 = "└╬\\Ff╬r╬/.╬rú╠╬\\E,2,x╬r = 62.3 N/mm²  ╬H<╬r  ú╠╬\\C,x╬r/└╬\\Mf╬r = 87.0 N/mm²  ╬tê  U╬\\ú╠x╬r = 0.716  "_cp +
                                Ok() + "╬r"_cp;
    const std::string verify5_tau = "└╬\\Ff╬r╬/.╬rúÍ╬\\E,2╬r = 35.5 N/mm²  ╬H<╬r  úÍ╬\\C╬r/└╬\\Mf╬r = 87.0 N/mm²  ╬tê  U╬\\úÍ╬r = 0.408  "_cp +
                                    Ok() + "╬r"_cp;
    const std::string verify1 = "└╬\\Ff╬r╬/.╬rú╠╬\\E,2,x╬r = 65.8 N/mm²  ╬H<╬r  ú╠╬\\C,x╬r/└╬\\Mf╬r = 139.1 N/mm²  ╬tê  U╬\\ú╠x╬r = 0.473  "_cp +
                                Ok() + "╬r"_cp;
    const std::string head1 = "╬t1:╬ty╬\\f╬r/z╬\\f╬r = -150.0/0.0 mm"_cp;
    const std::string head5 = "╬t5:╬ty╬\\f╬r/z╬\\f╬r = -5.0/27.1 mm"_cp;
    const std::string at1 = "╬t1: ╬ty = -150.0 mm, z = 0.0 mm╬t"_cp, at5 = "╬t5: ╬ty = -5.0 mm, z = 27.1 mm╬t"_cp;

    PositionRecord& p = Worked_Case();
    ASSERT_EQ(Check_Fatigue_Notch_Points(&p, f(), 0), 0);
    std::vector<std::string> expected = {
        "Nachweis der Kerbspannungen:",
        "Pkt." + at5 + verify5,
        "Pkt." + at5 + verify5_tau,
        "Pkt." + at5 + "Interaktion U╬\\i╬r = 0.378  ╬H<╬r  1  "_cp + Ok() + "╬r"_cp,
    };
    EXPECT_EQ(Take_Lines(), expected) << "level 0";

    ASSERT_EQ(Check_Fatigue_Notch_Points(&p, f(), 1), 0);
    expected = {
        "Kontrolle der Spannungsschwingbreiten:",
        RangeLoadNote(),
        "╬tPkt. 1:╬tmax ú╠╬\\x╬r = 165.8 N/mm² ¾ 1.5"_cp + D + "f╬\\y╬r = 532.5 N/mm²  "_cp + Ok(),
        "╬tPkt. 5:╬tmax úÍ = 53.8 N/mm² ¾ 1.5"_cp + D + "f╬\\y╬r/√3 = 307.4 N/mm²  "_cp + Ok(),
        "Spannungsschwingbreiten:",
        "Pkt." + head1 + "╬t╬t╬tú╠╬\\x╬r = 165.8 N/mm²╬t"_cp,
        head5 + "╬t╬t╬tú╠╬\\x╬r = 156.8 N/mm²╬túÍ = 53.8 N/mm²"_cp,
        "Spannungsschwingbreiten infolge Ermüdung:"_cp,
        "Pkt." + head1 + "╬t╬tú╠╬\\E,2,x╬r = 65.8 N/mm²╬t"_cp,
        head5 + "╬t╬tú╠╬\\E,2,x╬r = 62.3 N/mm²╬túÍ╬\\E,2╬r = 35.5 N/mm²"_cp,
        "Nachweis der Kerbspannungen:",
        "Pkt." + at1 + verify1,
        at5 + verify5,
        "╬t╬t╬t"_cp + verify5_tau,
        "╬t╬t╬tInteraktion U╬\\i╬r = U╬\\ú╠x╬r╬/3╬r+U╬\\úÍ╬r╬/5╬r = 0.378  ╬H<╬r  1  "_cp + Ok() + "╬r"_cp,
    };
    EXPECT_EQ(Take_Lines(), expected) << "level 1";

    p.print_settings.intermediate_results = 1;
    ASSERT_EQ(Check_Fatigue_Notch_Points(&p, f(), 2), 0);
    expected = {
        "Kontrolle der Spannungsschwingbreiten:",
        RangeLoadNote(),
        "Pkt." + head1 + "╬tú╠╬\\x╬r = 165.8 N/mm² ¾ 1.5"_cp + D + "f╬\\y╬r = 532.5 N/mm²  "_cp + Ok(),
        "Pkt." + head5 + "╬tú╠╬\\x╬r = 156.8 N/mm² ¾ 1.5"_cp + D + "f╬\\y╬r = 532.5 N/mm²  "_cp + Ok(),
        "╬t╬t╬t╬túÍ = 53.8 N/mm² ¾ 1.5"_cp + D + "f╬\\y╬r/√3 = 307.4 N/mm²  "_cp + Ok(),
        "╬_elastische Spannungen / Spannungsschwingbreiten"_cp,
        "╬Sú╠╬\\x╬r╬S = ╠╬\\x,max╬r╬S−╠╬\\x,min╬r╬S,  úÍ╬S = Í╬\\xz,max╬r╬S−Í╬\\xz,min╬r╬S"_cp,
        "Pkt." + head1 + "╬tLk╬t1:╬t╠╬\\x╬r = -138.2 N/mm²"_cp,
        "╬t╬t╬t╬t2:╬t╠╬\\x╬r = 27.6 N/mm²"_cp,
        "╬t╬t╬t╬t╬tú╠╬\\x╬r = 165.8 N/mm²╬t"_cp,
        head5 + "╬tLk╬t1:╬t╠╬\\x╬r = -130.7 N/mm²╬tÍ╬\\xz╬r = 26.9 N/mm²"_cp,
        "╬t╬t╬t╬t2:╬t╠╬\\x╬r = 26.1 N/mm²╬tÍ╬\\xz╬r = -26.9 N/mm²"_cp,
        "╬t╬t╬t╬t╬tú╠╬\\x╬r = 156.8 N/mm²╬túÍ = 53.8 N/mm²"_cp,
        "╬_Spannungsschwingbreiten infolge Ermüdung"_cp,
        "╬Sú╠╬\\E,2,x╬r╬S = ┼╬\\╠╬r╬S"_cp + D + "╬Sú╠╬\\x╬r╬S,  úÍ╬\\E,2╬r╬S = ┼╬\\Í╬r╬S"_cp + D + "╬SúÍ╬S,  └╬\\Ff╬r = 1.00"_cp,
        "Pkt." + head1 + "╬t╬tú╠╬\\E,2,x╬r = 65.8 N/mm²╬t"_cp,
        head5 + "╬t(┼╬\\Í+╬r)╬tú╠╬\\E,2,x╬r = 62.3 N/mm²╬túÍ╬\\E,2╬r = 35.5 N/mm²"_cp,
        "╬_zul. Kerbspannungen"_cp,
        "╬SBemessungswerte der Ermüdungsfestigkeit ú╠╬\\C╬r/└╬\\Mf╬r, úÍ╬\\C╬r/└╬\\Mf╬r,  └╬\\Mf╬r = 1.15╬S"_cp,
        "Pkt." + head1 + "╬tú╠╬\\C,x╬r/└╬\\Mf╬r = 139.1 N/mm²╬t"_cp,
        head5 + "╬tú╠╬\\C,x╬r/└╬\\Mf╬r = 87.0 N/mm²╬túÍ╬\\C╬r/└╬\\Mf╬r = 87.0 N/mm²"_cp,
        "╬_Nachweis der Kerbspannungen"_cp,
        "Pkt." + at1 + verify1,
        at5 + verify5,
        "╬t╬t╬t"_cp + verify5_tau,
        "╬t╬t╬tInteraktion U╬\\i╬r = U╬\\ú╠x╬r╬/3╬r+U╬\\úÍ╬r╬/5╬r = 0.378  ╬H<╬r  1  "_cp + Ok() + "╬r"_cp,
    };
    EXPECT_EQ(Take_Lines(), expected) << "level 2";
}

// EN 1993-1-9 8(1) at level 1: the largest normal range against 1.5 f_y and the largest shear
// range against 1.5 f_y/√3, each with its point, in two lines.  The worked case in S235 (t 20 <= 40:
// f_y 235): 1.5 235 = 352.5, 1.5 235/√3 = 203.5 N/mm².
//   worked rows: point 1 Δσ_x = 1.2e9 500/I_y = 165.797 (point 5: 156.821), Δτ only at point 5:
//     2 5e6 10/I_T = 53.779;
//   M_y 360 I_y/500 and 0: point 1 Δσ_x = 360.0 > 352.5 (point 5: 360 472.929/500 = 340.5);
//   M_x ±210 I_T/20 = ±19.524 kNm: Δτ = 2 19.524e6 10/1.859467e6 = 210.0 > 203.5.
// A wheel of 1050 kN entered centric (S355, 1.5 f_y 532.5, 1.5 f_y/√3 307.4) makes the vertical
// range govern: Δσ_z = 1050e3/(10 240) + σ_T(e_y = t_w/2) = 437.5 + 84.67 = 522.2 at point 5
// (before its twin 16), Δτ = 53.779 + 2 0.2 437.5 = 228.8.
TEST_F(FatigueCheck, LargestRangesAgainstTheirLimitsAtLevelOne) {
    const std::string le = " ¾ 1.5"_cp + D + "f╬\\y╬r"_cp, gt = " > 1.5"_cp + D + "f╬\\y╬r"_cp;
    const std::string root = "/√3"_cp, nok = Get_Verdict_Not_Ok();
    const std::string x = "max ú╠╬\\x╬r = "_cp, z = "max ú╠╬\\z╬r = "_cp, tau = "max úÍ = "_cp;
    const double I_T = 2 * 300 * 8000 / 3.0 + 980 * 1000 / 3.0 - 4 * 0.105 * 160000;
    struct Case {
        const char* what;
        bool wheel;
        double M1, M2, M_x;
        int result;
        std::vector<std::string> lines;
    } cases[] = {
        {"worked rows", false, 1e9, -2e8, 5e6, 0,
         {"Kontrolle der Spannungsschwingbreiten:", RangeLoadNote(), "╬tPkt. 1:╬t"_cp + x + "165.8 N/mm²"_cp + le + " = 352.5 N/mm²  "_cp + Ok(),
          "╬tPkt. 5:╬t"_cp + tau + "53.8 N/mm²"_cp + le + root + " = 203.5 N/mm²  "_cp + Ok()}},
        {"normal range over", false, 360 * kIy / 500, 0, 5e6, 1,
         {"Kontrolle der Spannungsschwingbreiten:", RangeLoadNote(), "╬tPkt. 1:╬t"_cp + x + "360.0 N/mm²"_cp + gt + " = 352.5 N/mm²  "_cp + nok,
          "╬tPkt. 5:╬t"_cp + tau + "53.8 N/mm²"_cp + le + root + " = 203.5 N/mm²  "_cp + Ok()}},
        {"shear range over", false, 1e9, -2e8, 210 * I_T / 20, 1,
         {"Kontrolle der Spannungsschwingbreiten:", RangeLoadNote(), "╬tPkt. 1:╬t"_cp + x + "165.8 N/mm²"_cp + le + " = 352.5 N/mm²  "_cp + Ok(),
          "╬tPkt. 5:╬t"_cp + tau + "210.0 N/mm²"_cp + gt + root + " = 203.5 N/mm²  "_cp + nok}},
        {"wheel", true, 1e9, -2e8, 5e6, 0,
         {"Kontrolle der Spannungsschwingbreiten:", RangeLoadNote(), "╬tPkt. 5:╬t"_cp + z + "522.2 N/mm²"_cp + le + " = 532.5 N/mm²  "_cp + Ok(),
          "╬tPkt. 5:╬t"_cp + tau + "228.8 N/mm²"_cp + le + root + " = 307.4 N/mm²  "_cp + Ok()}},
    };
    for (const Case& c : cases) {
        PositionRecord& p = c.wheel ? Wheel_On_Rail(1050e3, 0.0) : Worked_Case();
        if (!c.wheel) {
            Reset_Material_Record(&p.girder_profile.material);  // S235
            Check_Material_for_Thickness(&p.girder_profile.material, 20.0, nullptr, 0, "");
            ASSERT_EQ(p.girder_profile.material.f_y, 235.0) << c.what;
        }
        Set_Rows(p, {{c.M1, c.M_x}, {c.M2, -c.M_x}});
        p.fatigue.check_stress_ranges = 1;
        Take_Lines();
        EXPECT_EQ(Check_Fatigue_Notch_Points(&p, f(), 1), c.result) << c.what;
        const std::vector<std::string> lines = Take_Lines();
        auto at = std::find_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.starts_with("Kontrolle der Spannungsschwingbreiten"); });
        ASSERT_NE(at, lines.end()) << c.what;
        EXPECT_EQ(std::vector<std::string>(at, std::min(at + 4, lines.end())), c.lines) << c.what;
    }

    // Levels 0 and 2 keep their lines; no check asked for, no lines.
    for (int level : {0, 2}) {
        PositionRecord& p = Worked_Case();
        p.fatigue.check_stress_ranges = 1;
        Take_Lines();
        ASSERT_EQ(Check_Fatigue_Notch_Points(&p, f(), level), 0);
        for (const std::string& line : Take_Lines()) EXPECT_EQ(line.find("max ú"_cp), std::string::npos) << level << line;
    }
    PositionRecord& p = Worked_Case();
    p.fatigue.check_stress_ranges = 0;
    Take_Lines();
    ASSERT_EQ(Check_Fatigue_Notch_Points(&p, f(), 1), 0);
    for (const std::string& line : Take_Lines()) EXPECT_EQ(line.find("Kontrolle"), std::string::npos) << line;
}

// Detail level "governing notch point": the protocol of point 5 alone, at level 1.
// The notch line judges U by the tolerance of the end result, in its words: γ_Ff·Δσ_E,2,x = 70.7,
// 72.1 and 74.2 N/mm² against Δσ_C,x/γ_Mf = 70/1.0 N/mm² give U = 1.010, 1.030 and 1.060; under
// t = 1.5 % only 1.010 ≤ 1.015 passes, under 5 % 1.010 and 1.030 ≤ 1.05, without one none.
TEST_F(FatigueCheck, NotchLineJudgesByTheTolerance) {
    const struct {
        double range, tolerance;  // N/mm², %
        const char* U;
        bool accepted;
    } cases[] = {
        {70.7, 0.0, "1.010", false}, {72.1, 0.0, "1.030", false}, {74.2, 0.0, "1.060", false},
        {70.7, 1.5, "1.010", true},  {72.1, 1.5, "1.030", false}, {74.2, 1.5, "1.060", false},
        {70.7, 5.0, "1.010", true},  {72.1, 5.0, "1.030", true},  {74.2, 5.0, "1.060", false},
    };
    for (const auto& c : cases) {
        auto work = std::make_unique<FatigueWorkRecord>();
        Reset_Fatigue_Work_Record(work.get());
        FatigueProtocolState state{};
        work->gamma_Mf = 1.0;
        for (int& i : work->governing_indices) i = -1;
        work->governing_indices[0] = 0;
        work->rows[0].kind = 0;
        work->rows[0].delta_sigma_x_C = 70.0;
        work->rows[0].delta_sigma_x_f = c.range;
        work->rows[0].U_sigma_x = c.range / 70.0;
        Set_Check_Line_Tolerance(c.tolerance);
        Print_Notch_Point_Verification(work.get(), &state, f(), 0, 0);
        std::string text;
        for (const std::string& line : Take_Lines()) text += line + "\n";
        Set_Check_Line_Tolerance(0.0);
        const std::string what = std::string(c.U) + " at " + std::to_string(c.tolerance) + " %";
        // The bound as the end result writes it behind "max U = 1.030", the verdict alone without
        // a tolerance.
        const double U = std::atof(c.U);
        const std::string verdict = c.tolerance > 0.0 ? std::string(Get_Utilisation_Bound_Text(U, c.tolerance))
                                                      : "  " + std::string(Get_Verdict_Not_Ok());
        EXPECT_NE(text.find(std::string(c.U) + verdict), std::string::npos) << what << "\n" << text;
        EXPECT_EQ(Get_Utilisation_Verdict(U, c.tolerance) != UTILISATION_EXCEEDED, c.accepted) << what;
        EXPECT_EQ(text.find("nicht ok") == std::string::npos, c.accepted) << what;
    }
}

TEST_F(FatigueCheck, GoverningPointOnly) {
    PositionRecord& p = Worked_Case();
    p.print_settings.detail_level = 4;
    ASSERT_EQ(Check_Fatigue_Notch_Points(&p, f(), 2), 0);
    EXPECT_NEAR(p.fatigue.notch_points[0].utilisation, 0.47309, 1e-4);
    std::vector<std::string> lines = Take_Lines();
    ASSERT_EQ(lines.size(), 12u);
    // The range limits of point 5 alone (S355: 1.5 f_y = 532.5, 1.5 f_y/√3 = 307.4 N/mm²).
    EXPECT_EQ(lines[0], "Kontrolle der Spannungsschwingbreiten:");
    EXPECT_EQ(lines[1], RangeLoadNote());
    EXPECT_EQ(lines[2], "╬tPkt. 5:╬tmax ú╠╬\\x╬r = 156.8 N/mm² ¾ 1.5"_cp + D + "f╬\\y╬r = 532.5 N/mm²  "_cp + Ok());
    EXPECT_EQ(lines[3], "╬tPkt. 5:╬tmax úÍ = 53.8 N/mm² ¾ 1.5"_cp + D + "f╬\\y╬r/√3 = 307.4 N/mm²  "_cp + Ok());
    EXPECT_EQ(lines[4], "Spannungsschwingbreiten:");
    EXPECT_EQ(lines[5], "Pkt.╬t5:╬ty╬\\f╬r/z╬\\f╬r = -5.0/27.1 mm╬t╬t╬tú╠╬\\x╬r = 156.8 N/mm²╬túÍ = 53.8 N/mm²"_cp);
    for (const std::string& line : lines) EXPECT_EQ(line.find("╬t1:"_cp), std::string::npos) << line;
}

// 64 points asked for, 50 checked: the protocol says so in purple.
TEST_F(FatigueCheck, PointsLeftOutAreReported) {
    PositionRecord& p = Worked_Case();
    Add_Many_Stiffeners(p);
    Update_Fatigue_Notch_Points(&p);
    ASSERT_EQ(p.fatigue.notch_point_count, 50);
    for (int i = 0; i < 50; ++i) p.fatigue.notch_points[i].selected = 1;
    ASSERT_EQ(Check_Fatigue_Notch_Points(&p, f(), 0), 0);
    std::vector<std::string> lines = Take_Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], std::string(Get_Purple_Colour_Code()) +
                            "Höchstzahl von 50 Kerbpunkten erreicht: 14 weitere Kerbpunkte nicht untersucht"_cp +
                            " !" + Get_Colour_Off_Code());
    EXPECT_GT(p.fatigue.notch_points[49].utilisation, 0.001);  // the last point got its stresses
}

}  // namespace

namespace {

// A bolted end plate 300 x 20 with two rows of M16 (A_s 157, A 201 mm²) at 60 and 160 below the
// top: its bolt points follow the 30 girder and end-plate points (indexes 30, 31 and 32, 33).
// N 100 kN alone: every row carries N/2, σ = 1e5/(2 2 157) = 159.24 in the bolts.  M_y -200 kNm
// opens the top: F_o = 2e8/980 > 0, F_u < 0, the bottom flange's centre (z 990) is the pivot,
// levers e_1 = 990 - 60 = 930, e_2 = 830, Σe² = 1.5538e6, F_1 = 2e8 930/1.5538e6 = 119706 N,
// σ_1 = F_1/(2 157) = 381.23, σ_2 = 340.24.  A second row without forces gives the range.
TEST_F(FatigueCheck, EndPlateBolts) {
    struct Case {
        double N, M_y, row1, row2;
    } cases[] = {{1e5, 0, 159.236, 159.236}, {0, -2e8, 381.230, 340.236}};
    for (const Case& c : cases) {
        PositionRecord& p = Worked_Case();
        EndPlateJoint& joint = p.end_plate_joint;
        joint.enabled = 1, joint.bolted = 1, joint.bolt_rows = 2;
        joint.end_plate.thickness = 20, joint.end_plate.width = 300;
        joint.bolts.A_s = 157, joint.bolts.A = 201, joint.bolts.d = 16, joint.bolts.delta_d = 2;
        joint.distances[2] = 40, joint.distances[3] = 60, joint.row_spacings[0] = 100;
        joint.extra[0] = joint.extra[1] = joint.extra[2] = 5;
        Update_Fatigue_Notch_Points(&p);
        ASSERT_EQ(p.fatigue.notch_point_count, 34);
        for (int i = 30; i < 34; ++i) p.fatigue.notch_points[i].selected = 1;
        EXPECT_NEAR(p.fatigue.notch_points[32].z_f, 160, 1e-9);
        EXPECT_NEAR(p.fatigue.notch_points[32].y_f, 110, 1e-9);
        p.force_rows[0].N = c.N, p.force_rows[0].My = c.M_y, p.force_rows[0].Mx = 0;
        p.force_rows[1].My = p.force_rows[1].Mx = 0;
        auto run = Ranges_Of(p);
        ASSERT_EQ(run->result, 0) << c.N;
        EXPECT_NEAR(run->work.rows[30].delta_sigma_x_Ed, c.row1, 0.01) << c.N;
        EXPECT_NEAR(run->work.rows[32].delta_sigma_x_Ed, c.row2, 0.01) << c.N;
        EXPECT_EQ(run->work.rows[30].delta_sigma_x_C, 50);  // EN 1993-1-9 Table 8.1 (14)
    }
}

}  // namespace

namespace {

// Forces given at the centroid of the girder alone are referred to the stiffened section for the
// check only: the load rows keep their moments, and a second run (the protocol of the governing
// point) finds the same ranges instead of shifting the moments twice.
TEST_F(FatigueCheck, MomentsReferredToTheStiffenedSectionOnce) {
    PositionRecord& p = Worked_Case();
    Add_One_Sided_Stiffener(p);
    p.forces_on_unstiffened_section = 1;
    p.force_rows[0].N = 5e5;
    Update_Fatigue_Notch_Points(&p);
    for (int i = 0; i < p.fatigue.notch_point_count; ++i) p.fatigue.notch_points[i].selected = i == 0 || i == 4;
    auto run = Ranges_Of(p);
    ASSERT_EQ(run->result, 0);
    EXPECT_EQ(run->rows[0].M_y, 1e9);
    EXPECT_EQ(run->rows[0].M_z, 0.0);
    const double first = run->work.rows[0].delta_sigma_x_Ed;
    ASSERT_EQ(Calc_Notch_Point_Stress_Ranges(&run->work, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(run->work.rows[0].delta_sigma_x_Ed, first);
}

// An axial force given at the centroid of the girder alone acts eccentrically on the section with
// a stiffener on one face of the web.  Statics give its stresses without any moment convention:
// with e = (y_N - Y, z_N - Z) from the stiffened centroid (Y, Z), the linear field
// σ = N/A + a (y - Y) + b (z - Z) with ∫σ (y - Y) dA = N e_y and ∫σ (z - Z) dA = N e_z, i.e.
// a = N (e_y I_y - e_z I_yz)/D, b = N (e_z I_z - e_y I_yz)/D, D = I_y I_z - I_yz².  The check's
// stresses at the four flange tips, after it refers the moments to the stiffened section, are
// those: the side nearer the force takes more of it.
TEST_F(FatigueCheck, AxialForceAtTheGirdersCentroidActsEccentricallyOnTheStiffenedSection) {
    PositionRecord& p = Worked_Case();
    Add_One_Sided_Stiffener(p);
    p.forces_on_unstiffened_section = 1;
    Update_Fatigue_Notch_Points(&p);
    for (int i = 0; i < p.fatigue.notch_point_count; ++i) p.fatigue.notch_points[i].selected = 1;
    for (int r = 0; r < 2; ++r) {
        p.force_rows[r].N = r == 0 ? 5e5 : -2e5;
        p.force_rows[r].My = p.force_rows[r].Mx = p.force_rows[r].Mz = 0.0;
    }
    auto run = Ranges_Of(p);
    ASSERT_EQ(run->result, 0);
    ProfileRecord g = run->work.girder_profile;
    Check_Profile_Record(&g, nullptr, 0, "");
    // the force at the girder's own centroid, on the web's centre line; y counts from that line
    const double y_s0 = g.y_s, y_N = 0.0, z_N = g.z_s;
    ASSERT_EQ(Calc_Fatigue_Section_Values(&run->work, &g, 0), 0);
    const double Y = g.y_s - y_s0, Z = g.z_s;
    ASSERT_GT(std::fabs(Y), 0.5);
    const double e_y = y_N - Y, e_z = z_N - Z, D = g.I_y * g.I_z - g.I_yz * g.I_yz;
    int tips = 0;
    for (int i = 0; i < NOTCH_ROWS; ++i) {
        const NotchWorkRow& point = run->work.rows[i];
        if (point.kind < 0 || std::fabs(std::fabs(point.y) - 150.0) > 0.01) continue;
        ++tips;
        for (int r = 0; r < 2; ++r) {
            const double N = run->rows[r].N;
            const double a = N * (e_y * g.I_y - e_z * g.I_yz) / D, b = N * (e_z * g.I_z - e_y * g.I_yz) / D;
            const double hand = N / g.A + a * (point.y - Y) + b * (point.z - Z);
            EXPECT_NEAR(run->rows[r].sigma_x[i], hand, 1e-3 * std::fabs(hand) + 1e-3)
                << "point y " << point.y << ", z " << point.z << ", row " << r;
        }
    }
    EXPECT_GE(tips, 4);
}

}  // namespace

namespace {

// EN 1993-1-9 Table 8.1 detail 11: at the holes of the rail's bolts the longitudinal stresses are
// those of the net section.  The worked girder carries a rail with a 200 mm foot on M16 bolts
// (d0 = 16 + 2 = 18 mm) 25 mm inside the foot's edges: one hole at y = ±75 each through the top
// flange (20 mm), the points 21 and 22 of the list.  By hand:
//   A_net = 21600 - 2 18 20 = 20880 mm²,
//   z_s,net = (21600 500 - 720 10)/20880 = 516.897 mm,
//   I_y,net = 3.61888e9 + 21600 16.897² - 2 (18 20³/12 + 360 506.897²) = 3.440023e9 mm⁴,
//   I_z = 2 20 300³/12 + 960 10³/12 = 90.08e6, I_z,net = 90.08e6 - 2 (20 18³/12 + 360 75²)
//   = 86.01056e6 mm⁴ (holes at ±125 of clamps 25 mm outside the foot: 78.81056e6 mm⁴).
// At the top face (z 0) of the hole at y = -75:
//   M_y 1000 kNm:  σ = -1e9 516.897/3.440023e9 = -150.260 (the gross section: -138.164);
//   N 1000 kN at the gross centroid, 16.897 above the net one:
//                  σ = 1e6/20880 + 1e6 (500 - 516.897)(0 - 516.897)/3.440023e9 = 50.432;
//   M_z 100 kNm:   σ = -M_z y/I_z,net = 1e8 75/86.01056e6 = 87.199 (the corner y = -150 of the
//                  gross section: 1e8 150/90.08e6 = 166.519; clamps at -125: 158.610).
// The worked rows 1000 / -200 kNm: Δσ = 1.2e9 516.897/3.440023e9 = 180.312, Δσ_f = 0.397 Δσ =
// 71.584, U = 1.15 71.584/90 = 0.9147 (0.8319 on the gross section).
class NetSection : public FatigueCheck {
protected:
    PositionRecord& Bolted_Rail(int fastening = RAIL_SHEAR_RIGID) {
        PositionRecord& p = Worked_Case();
        p.crane_runway = 1;
        Set_Rail_Defaults(&p.rail);  // M16 8.8 in normal holes
        RailRecord& rail = p.rail;
        rail.kind = RAIL_SPECIAL, rail.foot_width = 200, rail.bolt_edge_distance = 25;
        rail.fastening = fastening, rail.connection = 0;
        p.wheel_load_position = 0;
        Update_Fatigue_Notch_Points(&p);
        for (int i = 0; i < p.fatigue.notch_point_count; ++i) p.fatigue.notch_points[i].selected = i == 0 || i >= 20;
        return p;
    }
    static void Set_Force_Rows(PositionRecord& p, std::vector<std::vector<double>> rows) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            LoadRow& row = p.force_rows[r];
            row.N = rows[r][0], row.My = rows[r][1], row.Mz = rows[r][2], row.Mx = 0;
        }
    }
};

TEST_F(NetSection, BoltPointsTakeTheNetSection) {
    {
        PositionRecord& p = Bolted_Rail();
        ASSERT_EQ(p.fatigue.notch_point_count, 22);
        EXPECT_EQ(p.fatigue.notch_points[20].y_f, -75.0);
        EXPECT_EQ(p.fatigue.notch_points[21].y_f, 75.0);
    }
    struct Case {
        const char* what;
        int fastening;
        double N, M_y, M_z;
        double bolt_left, bolt_right, corner;  // σ at y -75 (-125), +75 (+125) and the gross point 1
    } cases[] = {
        {"M_y", RAIL_SHEAR_RIGID, 0, 1e9, 0, -150.260, -150.260, -138.164},
        {"N at the gross centroid", RAIL_SHEAR_RIGID, 1e6, 0, 0, 50.432, 50.432, 1e6 / 21600},
        {"M_z", RAIL_SHEAR_RIGID, 0, 0, 1e8, 87.199, -87.199, 166.519},
        {"M_z at clamps", RAIL_FLOATING, 0, 0, 1e8, 158.610, -158.610, 166.519},
    };
    for (const Case& c : cases) {
        PositionRecord& p = Bolted_Rail(c.fastening);
        Set_Force_Rows(p, {{c.N, c.M_y, c.M_z}, {0, 0, 0}});
        auto run = Ranges_Of(p);
        ASSERT_EQ(run->result, 0) << c.what;
        EXPECT_NEAR(run->rows[0].sigma_x[20], c.bolt_left, 2e-3) << c.what;
        EXPECT_NEAR(run->rows[0].sigma_x[21], c.bolt_right, 2e-3) << c.what;
        EXPECT_NEAR(run->rows[0].sigma_x[0], c.corner, 0.02) << c.what;
    }
}

TEST_F(NetSection, RangeAndUtilisationAtTheBoltHoles) {
    PositionRecord& p = Bolted_Rail();
    ASSERT_EQ(Check_Fatigue_Notch_Points(&p, nullptr, 1), 0);
    EXPECT_NEAR(p.fatigue.notch_points[20].utilisation, 0.91468, 2e-4);
    EXPECT_NEAR(p.fatigue.notch_points[0].utilisation, 0.47309, 1e-4);  // gross section elsewhere
    EXPECT_EQ(p.fatigue.governing_point, 21);
    auto run = Ranges_Of(p);
    EXPECT_NEAR(run->work.rows[21].delta_sigma_x_Ed, 180.312, 0.005);
    EXPECT_NEAR(run->work.rows[21].delta_sigma_x_f, 71.584, 0.005);
    EXPECT_EQ(run->work.rows[21].delta_sigma_x_C, 90);
    EXPECT_NEAR(run->work.rows[0].delta_sigma_x_Ed, 165.797, 0.005);
}

// A welded rail has no holes; a wheel under the bottom flange leaves the top flange's holes out
// of the check (its rail points are those of the bottom flange).
TEST_F(NetSection, NoHolesNoNetSection) {
    PositionRecord& p = Bolted_Rail();
    p.rail.connection = 1, p.rail.weld_throat = 5;
    Update_Fatigue_Notch_Points(&p);
    FatigueWorkRecord w;
    Build_Fatigue_Work_Record(&p, &w);
    ProfileRecord g = w.girder_profile;
    Check_Profile_Record(&g, nullptr, 0, "");
    ASSERT_EQ(Calc_Fatigue_Section_Values(&w, &g, 0), 0);
    BoltHoleNetSection net{};
    EXPECT_EQ(Calc_Bolt_Hole_Net_Section(&w, &g, 0.0, &net), 0);
    w.rail.connection = 0;
    EXPECT_EQ(Calc_Bolt_Hole_Net_Section(&w, &g, 0.0, &net), 1);
    w.load_application_side = 1;
    EXPECT_EQ(Calc_Bolt_Hole_Net_Section(&w, &g, 0.0, &net), 0);
}

// The stresses of the net section come from its values by the beam formula, those of the gross
// section from the section engine: the formula fed with the gross values of an unsymmetric
// section (one web stiffener 100 x 10 on one face, 200 below the top, so I_yz and y_s are not 0)
// gives the engine's stresses at the bolt points, for N with M_z and for M_y.
TEST_F(NetSection, BeamFormulaAgreesWithTheEngine) {
    PositionRecord& p = Bolted_Rail();
    Add_One_Sided_Stiffener(p);
    Update_Fatigue_Notch_Points(&p);
    Set_Force_Rows(p, {{1e6, 0, 1e8}, {0, 1e9, 0}});
    auto run = Ranges_Of(p);
    FatigueWorkRecord& w = run->work;
    ProfileRecord g = w.girder_profile;
    Check_Profile_Record(&g, nullptr, 0, "");
    const double y_s0 = g.y_s;
    ASSERT_EQ(Calc_Fatigue_Section_Values(&w, &g, 0), 0);
    ASSERT_GT(std::fabs(g.I_yz), 1e5);
    ASSERT_GT(std::fabs(g.y_s - y_s0), 0.5);
    for (FatigueLoadRow& row : run->rows) row.sigma_x[20] = row.sigma_x[21] = 0.0;
    ASSERT_EQ(Calc_Notch_Point_Section_Stresses(&w, &g), 0);
    std::vector<double> engine;
    for (const FatigueLoadRow& row : run->rows) engine.insert(engine.end(), {row.sigma_x[20], row.sigma_x[21]});
    const BoltHoleNetSection gross{0, 0, g.A, g.y_s - y_s0, g.z_s, g.I_y, g.I_z, g.I_yz};
    Apply_Bolt_Hole_Net_Section(&w, &gross, gross.y_s, gross.z_s);
    for (std::size_t r = 0; r < run->rows.size(); ++r)
        for (int k = 0; k < 2; ++k)
            EXPECT_NEAR(run->rows[r].sigma_x[20 + k], engine[2 * r + k], 1e-3 * std::fabs(engine[2 * r + k]) + 1e-3)
                << "row " << r << " point " << 21 + k;
}

// The section values of the protocol: one line at levels 1 and 2 under the gross ones, with y_s
// and I_z when a row has a lateral moment; none at level 0 or without a checked bolt point.
TEST_F(NetSection, ProtocolLine) {
    const std::string line = "Nettoquerschnitt an den Schraubenlöchern (d╬\\0╬r = 18.0 mm): A = 208.80 cm²,  "_cp
                             "z╬\\s╬r = 516.9 mm, I╬\\y╬r = 344002.29 cm╬/4╬r"_cp;
    PositionRecord& p = Bolted_Rail();
    EXPECT_EQ(Print_Bolt_Hole_Net_Section(&p, f(), 0), 0);
    EXPECT_TRUE(Take_Lines().empty());
    EXPECT_EQ(Print_Bolt_Hole_Net_Section(&p, f(), 1), 1);
    EXPECT_EQ(Take_Lines(), std::vector<std::string>{line});
    EXPECT_EQ(Print_Bolt_Hole_Net_Section(&p, f(), 2), 1);
    EXPECT_EQ(Take_Lines(), std::vector<std::string>{line});
    p.force_rows[1].Mz = 1e7;
    EXPECT_EQ(Print_Bolt_Hole_Net_Section(&p, f(), 2), 1);
    EXPECT_EQ(Take_Lines(), std::vector<std::string>{line + ",  y╬\\s╬r = 0.0 mm, I╬\\z╬r = 8601.06 cm╬/4╬r"_cp});
    for (int i = 20; i < 22; ++i) p.fatigue.notch_points[i].selected = 0;
    EXPECT_EQ(Print_Bolt_Hole_Net_Section(&p, f(), 2), 0);
    EXPECT_TRUE(Take_Lines().empty());
}

}  // namespace

namespace {

// The fillet welds between web and flange of a welded girder 600 x 12 with flanges 300 x 20 and
// a = 4 mm (points 4 and 17 at the top flange, 7 and 14 at the bottom one), γMf 1.15 and the
// factors of class S3 (λσ 0.397, λτ 0.575, λσ+ 0.500, λτ+ 0.660).  By hand:
//   I_y = 2 (300 20³/12 + 6000 290²) + 12 560³/12 = 1.009600e9 + 0.175616e9 = 1.185216e9 mm⁴,
//   S_f = 300 20 290 = 1.74e6 mm³ (the flange about the centroid at 300).
class WeldThroats : public FatigueCheck {
protected:
    PositionRecord& Welded_600(std::vector<int> selected) {
        PositionRecord& p = Position_With(Welded_Girder(600, 12, 300, 20, 4));
        FatigueParameters& f = p.fatigue;
        f.gamma_mf_settings.gamma_Mf = 1.15;
        f.lambda_sigma = 0.397, f.lambda_tau = 0.575, f.lambda_sigma_plus = 0.5, f.lambda_tau_plus = 0.66;
        p.forces_on_unstiffened_section = 0;
        p.print_settings.detail_level = 1;
        Update_Fatigue_Notch_Points(&p);
        for (int i = 0; i < f.notch_point_count; ++i)
            f.notch_points[i].selected = std::find(selected.begin(), selected.end(), i) != selected.end();
        return p;
    }
};

// EN 1993-1-9 Table 8.5 detail 8: the welds carry the shear flow on their throats,
// Δτ = ΔV S_f/(I_y Σa).  ΔV 240 kN (rows of 240 and 0 kN):
//   Δτ = 240000 1.74e6/(1.185216e9 2 4) = 44.043 N/mm² (on the web's 12 mm: 29.362, a third less);
//   top welds (under the loaded flange they carry the wheel's stresses, so λτ+):
//     Δτ_f = 0.66 44.043 = 29.068, U = 1.15 29.068/80 = 0.41785;
//   bottom welds: Δτ_f = 0.575 44.043 = 25.324, U = 1.15 25.324/80 = 0.36404.
// The section engine's thin-walled shear flow at the junction is 0.35 % above V S_f/(I t_w)
// (29.464 instead of 29.362 N/mm² in the web), hence the tolerance of 0.5 %; the web's thickness
// in place of the throats would be 33 % off.
TEST_F(WeldThroats, ShearFlowOnTheThroats) {
    PositionRecord& p = Welded_600({3, 6, 13, 16});
    p.force_rows[0].Vz = 240e3;
    auto run = Ranges_Of(p);
    ASSERT_EQ(run->result, 0);
    const struct {
        const char* what;
        int index;
        double tau_Ed, tau_f, U;
    } cases[] = {
        {"top weld, point 4", 3, 44.043, 29.068, 0.41785},
        {"top weld, point 17", 16, 44.043, 29.068, 0.41785},
        {"bottom weld, point 7", 6, 44.043, 25.324, 0.36404},
        {"bottom weld, point 14", 13, 44.043, 25.324, 0.36404},
    };
    for (const auto& c : cases) {
        const NotchWorkRow& row = run->work.rows[c.index];
        EXPECT_NEAR(row.delta_tau_Ed, c.tau_Ed, 5e-3 * c.tau_Ed) << c.what;
        EXPECT_NEAR(row.delta_tau_f, c.tau_f, 5e-3 * c.tau_f) << c.what;
        EXPECT_NEAR(row.U_tau, c.U, 5e-3 * c.U) << c.what;
        EXPECT_EQ(row.U_interaction, 0.0) << c.what;  // no normal range at the welds
    }
}

// EN 1993-1-9 Table 8.10 detail 4 (36*, taken as 40 with the fatigue limit at 1e7 cycles): the
// wheel's vertical compression on the throats of both welds.  A wheel of 100 kN over
// s_s = 86.9 mm: s_w = s_s + 2 t_f = 126.9 mm (the list's l_eff at the weld), rows without forces.
//   Throats, point 4: σ = 100000/(2 4 126.9) = 98.503, Δσ_z,f = λσ+ Δσ = 0.5 98.503 = 49.251,
//     U_z = γMf Δσ_z,f/Δσ_C = 1.15 49.251/40 = 1.41598 (fails);
//     τ_o = 0.2 98.503 = 19.701 (EN 1993-6 5.7.2), Δτ = 2 τ_o = 39.401, Δτ_f = 0.66 39.401 =
//     26.005, U_τ = 1.15 26.005/80 = 0.37382; Δτ > 0.15 Δσ_z, so EN 1993-1-9 eq. (8.3):
//     U_i = 1.41598³ + 0.37382⁵ = 2.83903 + 0.00729 = 2.84632.
//   Web below the weld, point 5: σ = 100000/(12 126.9) = 65.669, U_z = 1.15 0.5 65.669/40 = 0.94398;
//     Δτ = 2 0.2 65.669 = 26.267, U_τ = 1.15 0.66 26.267/100 = 0.19937, U_i = 0.94398³ + 0.19937⁵
//     = 0.84119 + 0.00031 = 0.84151 (no longitudinal range, yet both ranges act: eq. (8.3)).
TEST_F(WeldThroats, WheelStressOnTheThroats) {
    PositionRecord& p = Welded_600({3, 4, 15, 16});
    p.F_z_Ed = 100e3, p.s_s = 86.9;
    auto run = Ranges_Of(p);
    ASSERT_EQ(run->result, 0);
    const struct {
        const char* what;
        int index;
        double sigma_z, U_z, tau, U_tau, U_i;
    } cases[] = {
        {"weld, point 4", 3, 98.503, 1.41598, 39.401, 0.37382, 2.84632},
        {"weld, point 17", 16, 98.503, 1.41598, 39.401, 0.37382, 2.84632},
        {"web, point 5", 4, 65.669, 0.94398, 26.267, 0.19937, 0.84151},
    };
    for (const auto& c : cases) {
        const NotchWorkRow& row = run->work.rows[c.index];
        EXPECT_NEAR(row.delta_sigma_z_Ed, c.sigma_z, 0.005) << c.what;
        EXPECT_NEAR(row.U_sigma_z, c.U_z, 2e-4) << c.what;
        EXPECT_NEAR(row.delta_tau_Ed, c.tau, 0.005) << c.what;
        EXPECT_NEAR(row.U_tau, c.U_tau, 2e-4) << c.what;
        EXPECT_NEAR(row.U_interaction, c.U_i, 1e-3) << c.what;
    }
    // The check fails through the welds, and the list checks the value it prints at the weld.
    p.print_settings.intermediate_results = 1;
    ASSERT_EQ(Check_Fatigue_Notch_Points(&p, f(), 1), 0);
    EXPECT_NEAR(p.fatigue.max_utilisation, 2.84632, 1e-3);
    EXPECT_EQ(p.fatigue.governing_point, 4);
    const std::vector<std::string> lines = Take_Lines();
    auto has = [&](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("an der Schweißnaht ╠╬\\oz╬r = -98.5 N/mm²"_cp));
    EXPECT_TRUE(has("an den Halsnähten in der Nahtdicke: Í╬\\xz╬r = Í╬\\Steg╬r"_cp + D + "t╬\\w╬r/(2"_cp + D +
                    "a), ╠╬\\oz╬r = −F/(2"_cp + D + "a" + D + "s╬\\w╬r)"_cp));
    EXPECT_TRUE(has("└╬\\Ff╬r╬/.╬rú╠╬\\E,2,z╬r = 49.3 N/mm²  ╬H>╬r  ú╠╬\\C,z╬r/└╬\\Mf╬r = 34.8 N/mm²  ╬tê  U╬\\ú╠z╬r = 1.416  "_cp +
                    std::string(Get_Verdict_Not_Ok())));
}

// EN 1993-1-9 8(3), eq. (8.3), wherever a normal and a shear range act at one detail.
//   Rail welds (the worked girder, 80 kN over s_s 200 on continuous 5 mm welds, points 33 and 35,
//   rows without forces): σ = 80000/(2 5 200) = 40.0, U_z = 1.15 0.5 40/40 = 0.575; τ_o = 8.0,
//   Δτ = 16.0 > 0.15 40, U_τ = 1.15 0.66 16/80 = 0.1518: U_i = 0.575³ + 0.1518⁵ = 0.19019.
//   Bolts of an end plate in tension and shear (two rows of M16, A_s 157, A 201 mm², N 100 kN with
//   V_z 50 kN, then nothing; point 31): σ = 1e5/(2 2 157) = 159.236, U_x = 1.15 0.397 159.236/50
//   = 1.45398; τ = 5e4/(2 2 201) = 62.189, U_τ = 1.15 0.575 62.189/100 = 0.41123:
//   U_i = 1.45398³ + 0.41123⁵ = 3.07380 + 0.01176 = 3.08557.
//   At the holes of a bolted rail the normal range is the flange's and the shear range the bolt's:
//   two details, no interaction.
TEST_F(FatigueCheck, InteractionAtTheRailWelds) {
    PositionRecord& p = Wheel_On_Rail(80e3, 0.0);
    Set_Rows(p, {{0, 0}, {0, 0}});
    for (int i = 0; i < p.fatigue.notch_point_count; ++i) p.fatigue.notch_points[i].selected = i == 32 || i == 34;
    ASSERT_EQ(p.fatigue.notch_points[32].location_flags & WELD_POINT, WELD_POINT);
    auto run = Ranges_Of(p);
    ASSERT_EQ(run->result, 0);
    for (int i : {32, 34}) {
        const NotchWorkRow& row = run->work.rows[i];
        EXPECT_NEAR(row.U_sigma_z, 0.575, 1e-4) << i;
        EXPECT_NEAR(row.U_tau, 0.1518, 1e-4) << i;
        EXPECT_NEAR(row.U_interaction, 0.19019, 1e-4) << i;
    }
    ASSERT_EQ(Check_Fatigue_Notch_Points(&p, f(), 1), 0);
    const std::string line = "╬t╬t╬tInteraktion U╬\\i╬r = U╬\\ú╠z╬r╬/3╬r+U╬\\úÍ╬r╬/5╬r = 0.190  ╬H<╬r  1  "_cp + Ok() + "╬r"_cp;
    const std::vector<std::string> lines = Take_Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 2);
    // The welds' local stress σ = -40000/(200·5) = -40.0, τ_o = 8.0 on its own line; the pressure
    // under the rail over t_w above it is marked as given for information (no notch point lies there).
    const auto weld = std::find(lines.begin(), lines.end(),
                                "... an der Schweißnaht der Schiene ╠╬\\oz╬r = −F╬\\w╬r/(s╬\\s╬r"_cp + D +
                                    "a╬\\w╬r) = -40.0 N/mm², Í╬\\o╬r = 8.0 N/mm²"_cp);
    ASSERT_NE(weld, lines.end());
    ASSERT_GE(weld - lines.begin(), 2);
    // Between them the weld's share of the wheel, F_w = F/2 without eccentricity.
    EXPECT_EQ(*(weld - 1), "je Schienenschweißnaht F╬\\w╬r = F/2 = 40.0 kN"_cp);
    EXPECT_EQ((weld - 2)->rfind("... an der Schiene "_cp, 0), 0u) << *(weld - 2);
    EXPECT_NE((weld - 2)->find(" (Angabe, kein Kerbpunkt)"_cp), std::string::npos) << *(weld - 2);
}

// The rail welds take their own share of an eccentric wheel, not the web's bending stress σ_T
// (EN 1993-6 5.7.3 bends the web): the rail rests on its two welds, the nearer carries
// F_w = F/2 + F |e_y|/b_r over s_s on its own throat.  Wheel 80 kN on the rail 50 wide, s_s 200,
// a_w 5 (points 33 and 35): e_y 0: F_w = 40 kN, 40000/(200·5) = 40.0 N/mm²; e_y = 12.5 mm and
// −12.5 mm: F_w = 40 + 80·12.5/50 = 60 kN, 60.0 N/mm² (the web's σ_T added to 40.0 gave more).
// The web below the flange (point 5) keeps σ_T: 49.460 N/mm² at |e_y| = 12.5 mm.
TEST_F(FatigueCheck, RailWeldsTakeTheirShareOfAnEccentricWheel) {
    const struct {
        double e_y, weld;
    } cases[] = {{0.0, 40.0}, {12.5, 60.0}, {-12.5, 60.0}};
    for (const auto& c : cases) {
        PositionRecord& p = Wheel_On_Rail(80e3, c.e_y);
        Set_Rows(p, {{0, 0}, {0, 0}});
        for (int i = 0; i < p.fatigue.notch_point_count; ++i)
            p.fatigue.notch_points[i].selected = i == 4 || i == 32 || i == 34;
        ASSERT_EQ(p.fatigue.notch_points[32].location_flags & WELD_POINT, WELD_POINT);
        auto run = Ranges_Of(p);
        ASSERT_EQ(run->result, 0);
        for (int i : {32, 34}) EXPECT_NEAR(run->work.rows[i].delta_sigma_z_Ed, c.weld, 1e-3) << c.e_y << " " << i;
        if (c.e_y > 0.0) {
            EXPECT_NEAR(run->work.rows[4].delta_sigma_z_Ed, 49.460, 5e-3);
        }
    }
    // The list derives the share with its values.
    Wheel_On_Rail(80e3, 12.5);
    ASSERT_EQ(Check_Fatigue_Notch_Points(&position, f(), 1), 0);
    std::string all;
    for (const std::string& line : Take_Lines()) all += line + "\n";
    EXPECT_NE(all.find("F╬\\w╬r = F/2 + F"_cp + D + "|e╬\\y╬r|/b╬\\r╬r = 80.0/2 + 80.0"_cp + D + "12.5/50.0 = 60.0 kN"_cp),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("... an der Schweißnaht der Schiene ╠╬\\oz╬r = −F╬\\w╬r/(s╬\\s╬r"_cp + D +
                       "a╬\\w╬r) = -60.0 N/mm², Í╬\\o╬r = 12.0 N/mm²"_cp),
              std::string::npos)
        << all;
}

TEST_F(FatigueCheck, InteractionInTheEndPlatesBolts) {
    PositionRecord& p = Worked_Case();
    EndPlateJoint& joint = p.end_plate_joint;
    joint.enabled = 1, joint.bolted = 1, joint.bolt_rows = 2;
    joint.end_plate.thickness = 20, joint.end_plate.width = 300;
    joint.bolts.A_s = 157, joint.bolts.A = 201, joint.bolts.d = 16, joint.bolts.delta_d = 2;
    joint.distances[2] = 40, joint.distances[3] = 60, joint.row_spacings[0] = 100;
    joint.extra[0] = joint.extra[1] = joint.extra[2] = 5;
    Update_Fatigue_Notch_Points(&p);
    ASSERT_EQ(p.fatigue.notch_point_count, 34);
    for (int i = 0; i < p.fatigue.notch_point_count; ++i) p.fatigue.notch_points[i].selected = i >= 30;
    p.force_rows[0].N = 1e5, p.force_rows[0].Vz = 5e4, p.force_rows[0].My = p.force_rows[0].Mx = 0;
    p.force_rows[1].My = p.force_rows[1].Mx = 0;
    auto run = Ranges_Of(p);
    ASSERT_EQ(run->result, 0);
    const NotchWorkRow& bolt = run->work.rows[30];
    EXPECT_NEAR(bolt.U_sigma_x, 1.45398, 2e-4);
    EXPECT_NEAR(bolt.U_tau, 0.41123, 2e-4);
    EXPECT_NEAR(bolt.U_interaction, 3.08557, 1e-3);
}

TEST_F(NetSection, NoInteractionBetweenTheHoleAndItsBolt) {
    PositionRecord& p = Bolted_Rail();
    p.transverse_stiffeners = 1;
    p.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 120, 10, 0, 0, 0, 0);
    p.F_z_Ed = 80e3, p.s_s = 200, p.transverse_spacing = 3000;
    Update_Fatigue_Notch_Points(&p);
    for (int i = 0; i < p.fatigue.notch_point_count; ++i)
        p.fatigue.notch_points[i].selected = p.fatigue.notch_points[i].point_kind == NOTCH_CRANE_RUNWAY;
    auto run = Ranges_Of(p);
    ASSERT_EQ(run->result, 0);
    int holes = 0;
    for (const NotchWorkRow& row : run->work.rows) {
        if (row.kind != NOTCH_CRANE_RUNWAY) continue;
        ++holes;
        EXPECT_GT(row.U_sigma_x, 0.001);
        EXPECT_GT(row.U_tau, 0.001);
        EXPECT_EQ(row.U_interaction, 0.0);
    }
    EXPECT_EQ(holes, 2);
}

}  // namespace

// The point of the work record at (y, z); -1 when there is none.
int Row_At(const FatigueWorkRecord& w, double y, double z) {
    for (int i = 0; i < NOTCH_ROWS; ++i)
        if (w.rows[i].kind >= 0 && std::fabs(w.rows[i].y - y) < 0.01 && std::fabs(w.rows[i].z - z) < 0.01) return i;
    return -1;
}

// An underslung crane's wheel bends the bottom flange as a plate (EN 1993-6 5.8): its local
// stresses stand on both faces alike, and the outer face (z = h) has the larger global range.
// HE 300 B (rolled, r 27; I_y = 2 (300 19³/12 + 5700 140.5²) + 11 262³/12 + 4 (156.45 124.969²
// + 0.007542 27⁴) = 2.516567e8 mm⁴), wheel 15 kN at n = 25 mm: μ = 2 25/(300 - 11) = 0.17301,
//   c_x0 = 0.05 - 0.58 μ + 0.148 e^(3.015 μ) = 0.19900, c_x1 = 2.23 - 1.49 μ + 1.39 e^(-18.33 μ)
//   = 2.03052, c_x2 = 0.73 - 1.58 μ + 2.91 e^(-6 μ) = 1.48719; c_y0 = -2.11 + 1.977 μ
//   + 0.0076 e^(6.53 μ) = -1.74444, c_y1 = 10.108 - 7.408 μ - 10.108 e^(-1.364 μ) = 0.84313;
//   σ = c F/t_f² with 75 % of them (the German annex, NCI to 5.8, when they are superposed with
//   the global stresses): σ_ux = 6.2015, 63.2781, 46.3460, σ_uy = -54.3627, 26.2747, 0.
// M_y 120 and -30 kNm: global ranges 150e6 150/I_y = 89.408 at z = 300, 150e6 131/I_y = 78.083
// at z = 281.  Δσ_x = global + |σ_ux|:
//   under the wheel (y = 25 - 150 = -125): outer face 89.408 + 63.278 = 152.686, inner 141.361;
//   at the web (point 0, y = -(5.5 + 27) = -32.5): outer 95.609, inner 84.284;
//   at the flange's edge (point 2, y = -150): outer corner 135.754 (it took the global range
//   alone, 89.4), inner face 124.429.
// U_x = 1.15 0.397 Δσ_x/160 (S3): outer wheel point 0.43568; Δσ_y = |σ_uy| on both faces.
TEST_F(FatigueCheck, UnderslungWheelBendsBothFacesOfTheBottomFlange) {
    PositionRecord& p = Underslung_Wheel(300, 15e3, 25, {6.2015, 63.2781, 46.3460}, {-54.3627, 26.2747, 0.0});
    Set_Rows(p, {{120e6, 0}, {-30e6, 0}});
    Update_Fatigue_Notch_Points(&p);
    for (int i = 0; i < p.fatigue.notch_point_count; ++i) p.fatigue.notch_points[i].selected = 1;
    auto run = Ranges_Of(p);
    ASSERT_EQ(run->result, 0);
    const struct {
        const char* what;
        double y, z, sigma_x, sigma_y;
    } cases[] = {
        {"wheel, outer face", -125, 300, 152.686, 26.275},  {"wheel, outer face, left", 125, 300, 152.686, 26.275},
        {"wheel, inner face", -125, 281, 141.361, 26.275},  {"web, outer face", -32.5, 300, 95.609, 54.363},
        {"web, outer face, left", 32.5, 300, 95.609, 54.363}, {"web, inner face", -32.5, 281, 84.284, 54.363},
        {"edge, outer corner", -150, 300, 135.754, 0.0},    {"edge, inner face", -150, 281, 124.429, 0.0},
    };
    for (const auto& c : cases) {
        const int i = Row_At(run->work, c.y, c.z);
        ASSERT_GE(i, 0) << c.what;
        EXPECT_NEAR(run->work.rows[i].delta_sigma_x_Ed, c.sigma_x, 0.01) << c.what;
        EXPECT_NEAR(run->work.rows[i].delta_sigma_y_Ed, c.sigma_y, 0.01) << c.what;
    }
    EXPECT_NEAR(run->work.rows[Row_At(run->work, -125, 300)].U_sigma_x, 0.43568, 1e-4);
    // The new points are the crane's and chosen by default.
    p.fatigue.governing_points_only = 1;
    Update_Fatigue_Notch_Points(&p);
    for (int i = 0; i < p.fatigue.notch_point_count; ++i) {
        const NotchPoint& n = p.fatigue.notch_points[i];
        if (std::fabs(n.z_f - 300) < 0.01 && (std::fabs(n.y_f) < 126 && std::fabs(n.y_f) > 30)) {
            EXPECT_EQ(n.point_kind, NOTCH_CRANE_RUNWAY) << n.y_f;
            EXPECT_EQ(n.selected, 1) << n.y_f;
        }
    }
}

// EN 1993-1-9 Table 8.4 detail 7: where a transverse stiffener's web weld ends in the web (corner
// cut-outs) the range is taken by principal stresses.  HE 400 A (rolled, r 27; I_y = 4.506938e8
// mm⁴, z_s 195), flat stiffeners 120 x 20 with 5 mm welds (ℓ = 20 + 2√2 5 = 34.1 < 50: 80) and
// cut-outs of 30 mm: the web point below the top cut-out at (-5.5, 19 + 30 = 49).  V_z 240/-60
// kN and M_y 240/-60 kNm, S3 (λσ 0.397, λτ 0.575), γMf 1.15:
//   Δσ_x = 300e6 (195 - 49)/I_y = 97.183;
//   S(49) = 5700 185.5 + 11 30 161 + 2 156.45 (195 - 19 - 6.032) = 1.163662e6 mm³,
//   Δτ = 300e3 S/(I_y 11) = 70.416;
//   Δσ_1 = 48.592 + √(48.592² + 70.416²) = 134.147, U = 1.15 0.397 134.147/80 = 0.76556;
//   U_τ = 1.15 0.575 70.416/100 = 0.46563 (Table 8.1 detail 6, the web in shear), no interaction
//   beside the principal range, which holds the shear.
// The section engine's thin-walled shear flow beside the root radii lies 0.4 % below V S/(I t_w)
// (70.15 N/mm²): tolerance 0.5 %.
// Without cut-outs the weld runs into the flange's root (c = r = 27, z = 46): the detail checks
// Δσ_x = 300e6 149/I_y = 99.180, U = 1.15 0.397 99.180/80 = 0.56601.
TEST_F(FatigueCheck, StiffenerWeldEndingInTheWebTakesThePrincipalStressRange) {
    const struct {
        double cutout, z, range_x, U_x;
        bool principal;
    } cases[] = {{30, 49, 134.147, 0.76556, true}, {0, 46, 99.180, 0.56601, false}};
    for (const auto& c : cases) {
        PositionRecord& p = Worked_Case();
        const ProfileRecord he400a = Rolled_Girder(390, 11, 300, 19, 27);
        Copy_Profile_Record(&he400a, &p.girder_profile);
        p.transverse_stiffeners = 1;
        p.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 120, 20, 0, 0, 0, 0);
        p.transverse_cutout = c.cutout, p.transverse_spacing = 3000;
        p.transverse_weld_flange = p.transverse_weld_web = 5;  // l = 20 + 2 sqrt 2 5 = 34.1 mm: 80
        for (int r = 0; r < 2; ++r) p.force_rows[r].Mx = 0;
        p.force_rows[0].My = 240e6, p.force_rows[0].Vz = 240e3;
        p.force_rows[1].My = -60e6, p.force_rows[1].Vz = -60e3;
        Update_Fatigue_Notch_Points(&p);
        for (int i = 0; i < p.fatigue.notch_point_count; ++i) p.fatigue.notch_points[i].selected = 1;
        auto run = Ranges_Of(p);
        ASSERT_EQ(run->result, 0) << c.cutout;
        int i = -1;
        for (int k = 0; k < NOTCH_ROWS && i < 0; ++k) {
            const NotchWorkRow& row = run->work.rows[k];
            if (row.kind == NOTCH_TRANSVERSE_STIFFENER && std::fabs(row.y + 5.5) < 0.01 && std::fabs(row.z - c.z) < 0.01)
                i = k;
        }
        ASSERT_GE(i, 0) << c.cutout;
        const NotchWorkRow& row = run->work.rows[i];
        EXPECT_EQ(row.delta_sigma_x_C, 80.0) << c.cutout;
        EXPECT_EQ((row.flags & PRINCIPAL_RANGE) != 0, c.principal) << c.cutout;
        EXPECT_NEAR(row.delta_sigma_x_Ed, c.range_x, 5e-3 * c.range_x) << c.cutout;
        EXPECT_NEAR(row.U_sigma_x, c.U_x, 5e-3 * c.U_x) << c.cutout;
        if (!c.principal) continue;
        EXPECT_NEAR(row.U_tau, 0.46563, 5e-3 * 0.46563);
        EXPECT_EQ(row.U_interaction, 0.0);
        // The list names the detail and shows the range with the two ranges it is formed of, the
        // numbers as the hand working has them; the check line names it Δσ_1.
        for (int k = 0; k < p.fatigue.notch_point_count; ++k) p.fatigue.notch_points[k].selected = k == i;
        ASSERT_EQ(Check_Fatigue_Notch_Points(&p, f(), 1), 0);
        const std::vector<std::string> lines = Take_Lines();
        const std::string formula = "╬t╬tú╠╬\\1╬r = ú╠╬\\x╬r/2 + √((ú╠╬\\x╬r/2)² + úÍ²) = "_cp;
        const auto at = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& l) { return l.rfind(formula, 0) == 0; });
        ASSERT_NE(at, lines.end());
        EXPECT_EQ(at[-1], "╬t╬tNaht endet im Steg (EN 1993-1-9 Tab. 8.4(7)): Hauptspannungsschwingbreite"_cp);
        double half = 0, half2 = 0, tau = 0, range = 0;
        ASSERT_EQ(std::sscanf(at->c_str() + formula.size(), "%lf + \x12(%lf\xfd + %lf\xfd) = %lf", &half, &half2, &tau, &range), 4)
            << *at;
        EXPECT_NEAR(half, 48.592, 0.05);
        EXPECT_NEAR(tau, 70.416, 5e-3 * 70.416);
        EXPECT_NEAR(range, 134.147, 5e-3 * 134.147);
        const bool checked = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("└╬\\Ff╬r╬/.╬rú╠╬\\E,2,1╬r = "_cp) != std::string::npos &&
                   l.find("U╬\\ú╠1╬r = 0.76"_cp) != std::string::npos;
        });
        EXPECT_TRUE(checked);
    }
}

// The wheel's local shear at the web-to-flange junction (EN 1993-6 5.7.2: τ_o = 0.2 σ_oz, the
// range 2 τ_o beside the global one), for every kind of junction: the girder 600 x 12 above, a
// wheel of 100 kN over s_s = 86.9 (s_w = 126.9) and V_z 240 kN, then nothing.
//   K-butt welds at the top flange (full penetration, the web's 12 mm): σ_oz = 100000/(12 126.9)
//     = 65.669 (Table 8.10 detail 2: 71); Δτ = 240000 1.74e6/(1.185216e9 12) + 2 0.2 65.669 =
//     29.362 + 26.267 = 55.629 (Table 8.5 detail 8: 80, as for fillet welds; the tables give no
//     higher category for the weld metal of a butt weld in shear), λτ+ under the wheel:
//     U_τ = 1.15 0.66 55.629/80 = 0.52778 (before: 1.15 0.575 29.362/80 = 0.24269, the global
//     range alone); U_z = 1.15 0.5 65.669/71 = 0.53182; U_i = 0.53182³ + 0.52778⁵ = 0.19137.
//   The web below, in the same girder: Δτ = 55.629, U_τ = 1.15 0.66 55.629/100 = 0.42222.
//   Fillet welds (a = 4): Δτ = 29.362 12/8 + 2 0.2 100000/(8 126.9) = 44.043 + 39.401 = 83.444,
//     U_τ = 1.15 0.66 83.444/80 = 0.79165.
// The engine's shear flow at the junction lies 0.35 % above V S_f/(I t_w): tolerance 0.5 %.
TEST_F(WeldThroats, WheelShearAtEveryJunction) {
    const struct {
        const char* what;
        bool butt;
        int index;
        double tau, U_tau;
    } cases[] = {
        {"K-butt weld, point 4", true, 3, 55.629, 0.52778},
        {"K-butt weld, point 17", true, 16, 55.629, 0.52778},
        {"web below the K-butt weld, point 5", true, 4, 55.629, 0.42222},
        {"fillet weld, point 4", false, 3, 83.444, 0.79165},
    };
    for (const auto& c : cases) {
        PositionRecord& p = Welded_600({3, 4, 15, 16});
        if (c.butt) {
            p.girder_profile.butt_o = 1;
            ASSERT_EQ(Check_Profile_Record(&p.girder_profile, nullptr, 0, ""), 0);
            Update_Fatigue_Notch_Points(&p);
            for (int i = 0; i < p.fatigue.notch_point_count; ++i)
                p.fatigue.notch_points[i].selected = i == 3 || i == 4 || i == 15 || i == 16;
        }
        p.F_z_Ed = 100e3, p.s_s = 86.9;
        p.force_rows[0].Vz = 240e3;
        auto run = Ranges_Of(p);
        ASSERT_EQ(run->result, 0) << c.what;
        const NotchWorkRow& row = run->work.rows[c.index];
        EXPECT_NEAR(row.delta_tau_Ed, c.tau, 5e-3 * c.tau) << c.what;
        EXPECT_NEAR(row.U_tau, c.U_tau, 5e-3 * c.U_tau) << c.what;
        if (c.butt && c.index != 4) {
            EXPECT_EQ(row.delta_tau_C, 80.0) << c.what;
            EXPECT_EQ(row.delta_sigma_z_C, 71.0) << c.what;
            EXPECT_NEAR(row.delta_sigma_z_Ed, 65.669, 0.005) << c.what;
            EXPECT_NEAR(row.U_sigma_z, 0.53182, 2e-4) << c.what;
            EXPECT_NEAR(row.U_interaction, 0.19137, 2e-3) << c.what;
        }
    }
}
