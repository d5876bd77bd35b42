// The plate-buckling check per load combination on a worked girder, by both methods, and the
// way the combination's results are folded into its row and the position.
//
// The worked girder: welded I 1550 high, web 1500 × 12, flanges 400 × 25 (no weld throats), S355
// (f_y = 355 N/mm² for t <= 40 mm, ε = (235/355)^½ = 0.81362), panel length a = 2500 mm, rigid
// end post, γM0 = 1.0, γM1 = 1.1, the "Deutschland" set (η = 1.2), no iteration of the effective
// section.  Load row: N = -600 kN (compression), M_y = 2800 kNm (compressing the upper flange),
// V_z = 900 kN.
//
// Gross section: A = 2·400·25 + 1500·12 = 38 000 mm², z_s = 775 mm,
//   I_y = 2 (400·25³/12 + 10 000·762.5²) + 12·1500³/12 = 1.500 417·10¹⁰ mm⁴.
//   σ_o = 600 000/38 000 + 775·2800·10⁶/I_y = 15.79 + 144.63 = 160.42 N/mm²,
//   σ_u = 15.79 - 144.63 = -128.84 N/mm²; at the web edges (z = 25 and 1525):
//   σ_1 = 155.75, σ_2 = -124.17 N/mm², ψ = -0.79725; τ = V/(h_w t_w) = 900 000/18 000 = 50.0.
//   σ_E = π²E/(12(1-ν²)) (t/b)² = 189 804·(12/1500)² = 12.147 N/mm².
//
// Reduced stresses (EN 1993-1-5 section 10), web b = 1500, a/b = 1.67 (no column-like check):
//   k_σ = 7.81 - 6.29ψ + 9.78ψ² = 19.041, α_cr,x = k_σ σ_E/σ_1 = 1.4850;
//   k_τ = 5.34 + 4 (1500/2500)² = 6.78, α_cr,τ = 6.78·12.147/50 = 1.6472;
//   (10.6): 1/α_cr = (1+ψ)/(4α_cr,x) + [((1+ψ)/(4α_cr,x))² + (1-ψ)/(2α_cr,x²) + 1/α_cr,τ²]^½
//   gives α_cr = 1.0920; α_ult = 355/(155.75² + 3·50²)^½ = 1.9920; λ̄_p = (α_ult/α_cr)^½ = 1.3506;
//   ρ_x = (λ̄_p - 0.055(3+ψ))/λ̄_p² = 0.67398 (4.4(2)); χ_w = 0.83/λ̄_p = 0.61454 would hold for
//   λ̄ < 1.08 only, here χ_w = 1.37/(0.7 + λ̄_p) = 0.66809 (Table 5.1, rigid end post);
//   (10.5): U = [(155.75/(0.67398·355/1.1))² + 3 (50/(0.66809·355/1.1))²]^½ = 0.82101.
//   The upper flange as outstand (c = 194, σ = 158.08 at its mid-plane): k_σ = 0.43,
//   α_cr = 0.43·189 804 (25/194)²/158.08 = 8.573, λ̄_p = (355/158.08/8.573)^½ = 0.512 -> ρ = 1,
//   U = 158.08·1.1/355 = 0.48984; the web governs: U = 0.82101.
//
// Effective area (sections 4, 5, 7), ψ from the gross section:
//   web σ_cr = k_σ σ_E = 231.29, λ̄_p = (f_y/σ_cr)^½ = 1.23889 (4.4(2)),
//   ρ = (λ̄_p - 0.055(3+ψ))/λ̄_p² = 0.72824, b_c = 1500/(1-ψ) = 834.61, b_eff = 607.80,
//   b_e1 = 0.4 b_eff = 243.12: the hole of 226.81 mm starts at z = 25 + 243.12 = 268.12.
//   A_eff = 38 000 - 226.81·12 = 35 278.2 mm², its centroid z = 805.36 (e_N = 30.36 mm),
//   I_eff = 1.453 86·10¹⁰ mm⁴; W_eff,o to the mid-plane of the compressed flange (stresses of
//   class-4 sections at the flange centroid): I_eff/(805.36 - 12.5) = 1.833 70·10⁷ mm³;
//   η1 = 600 000/(355·35 278.2/1.1) + (2800·10⁶ + 600 000·30.36)/(355·W_eff,o/1.1)
//   = 0.05270 + 0.47622 = 0.52892.
//   Shear: λ̄_w = 1500/(37.4·12·ε·6.78^½) = 1.57763, χ_w = 1.37/(0.7 + λ̄_w) = 0.60150,
//   V_bw,Rd = χ_w f_y h_w t/(√3 γM1) = 2017.37 kN; M_f,Rd = 400·25·355·1525 (1 - 600/7100)
//   = 4956.25 kNm > M_Ed, c = 2500 (0.25 + 1.6·400·25²·355/(12·1500²·355)) = 662.04,
//   V_bf,Rd = 400·25²·355/(662.04·1.1) (1 - (2800/4956.25)²) = 82.97 kN;
//   η3 = 900/(2017.37 + 82.97) = 0.42850; V_Ed/V_bw,Rd = 0.4461 <= 0.5: no interaction (7.1).
//   U = max(η1, η3) = 0.52892.
#include "plate_buckling/load_case_check.h"

#include <cmath>
#include <cstring>

#include "calc_fixture.h"
#include "variant_records/variant_records.h"

namespace {

class LoadCaseCheck : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        pos = std::make_unique<PositionRecord>();
        std::memset(static_cast<void*>(pos.get()), 0, sizeof(PositionRecord));
        PositionRecord& p = *pos;
        Init_Plate_Buckling_Parameters(&p.plate_buckling);
        p.plate_buckling.support_stiffener = 1;
        p.plate_buckling.stability_check = 1;
        p.plate_buckling.no_iteration = 1;
        p.plate_buckling.coefficient_source = 0;
        p.partial_factors.gamma_M0 = 1.0;
        p.partial_factors.gamma_M1 = 1.1;
        p.girder_profile = Welded_I(1550, 12, 400, 25);
        for (StiffenerGroup& g : p.stiffener_groups) Reset_Profile_Record(&g.profile);
        Reset_Profile_Record(&p.transverse_profile);
        p.transverse_spacing = 2500;
        std::memset(&row, 0, sizeof row);
        row.N = -600e3;
        row.My = 2800e6;
        row.Vz = 900e3;
        std::memset(&result, 0, sizeof result);
    }

    int Run(const LoadRow* r, CheckResultRow* into, unsigned index = 0) {
        return Check_Plate_Buckling_Load_Case(pos.get(), r, into, index, nullptr, 0, 0, 0);
    }

    std::unique_ptr<PositionRecord> pos;
    LoadRow row;
    CheckResultRow result;
};

TEST_F(LoadCaseCheck, WorkedGirderByBothMethods) {
    // Hand values above; print precision of the utilisations is three decimals.
    const struct {
        int method;
        double u_total, u_p, u_v;  // u_p, u_v: effective area only (the reduced-stress method keeps them)
    } cases[] = {
        {PLATE_BUCKLING_METHOD_EFFECTIVE_AREA, 0.52892, 0.52892, 0.42850},
        {PLATE_BUCKLING_METHOD_REDUCED_STRESS, 0.82101, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        std::memset(&result, 0, sizeof result);
        Clear_Plate_Buckling_Max_Utilisation(&pos->plate_buckling);
        pos->plate_buckling.method = c.method;
        EXPECT_EQ(Run(&row, &result), 0);
        EXPECT_NEAR(result.u_total, c.u_total, 0.0005);
        EXPECT_NEAR(result.u_p, c.u_p, 0.0005);
        EXPECT_NEAR(result.u_v, c.u_v, 0.0005);
        EXPECT_EQ(result.prerequisite_flags, 0);
        EXPECT_NEAR(pos->plate_buckling.max_utilisation, c.u_total, 0.0005);
    }
}

TEST_F(LoadCaseCheck, EveryCombinationStartsFromTheSameWidthMode) {
    // Both methods switch the stiffener-width mode on their way (clear widths for the section
    // values and shear buckling); each combination must leave the start mode 1 behind, so that
    // the next one and every later caller see the same mode, and two equal combinations give
    // the same utilisation.
    for (int method : {PLATE_BUCKLING_METHOD_EFFECTIVE_AREA, PLATE_BUCKLING_METHOD_REDUCED_STRESS}) {
        SCOPED_TRACE(method);
        pos->plate_buckling.method = method;
        CheckResultRow first = {}, second = {};
        Run(&row, &first);
        EXPECT_EQ(Get_Stiffener_Width_Mode(), 1);
        Run(&row, &second);
        EXPECT_EQ(Get_Stiffener_Width_Mode(), 1);
        EXPECT_DOUBLE_EQ(second.u_total, first.u_total);
    }
}

TEST_F(LoadCaseCheck, ReducedStressUtilisationAboveOneIsNotFulfilled) {
    // Twice the forces: U about 1.6 by (10.5); the check was carried out (0), its failure stands
    // in the result row for the end result to judge with the tolerance.
    pos->plate_buckling.method = PLATE_BUCKLING_METHOD_REDUCED_STRESS;
    row.N *= 2, row.My *= 2, row.Vz *= 2;
    EXPECT_EQ(Run(&row, &result), 0);
    EXPECT_GT(result.u_total, 1.0);
}

TEST_F(LoadCaseCheck, EffectiveAreaUtilisationAboveOneIsNotFulfilled) {
    // V_z = 2500 kN on the worked girder: η3 = 2500/(2017.37 + 82.97) = 1.19028 by 5.2 and 5.4
    // (V_bf,Rd unchanged, it depends on M_Ed only); M_Ed = 2800 kNm < M_f,Rd = 4956.25 kNm leaves
    // the interaction of 7.1 out.  U = max(η1 = 0.52892, η3) = 1.19028: the combination failed.
    pos->plate_buckling.method = PLATE_BUCKLING_METHOD_EFFECTIVE_AREA;
    row.Vz = 2500e3;
    EXPECT_EQ(Run(&row, &result), 0);  // carried out: U stands in the row, no calculation error
    EXPECT_NEAR(result.u_v, 1.19028, 0.0005);
    EXPECT_NEAR(result.u_total, 1.19028, 0.0005);
    EXPECT_NEAR(pos->plate_buckling.max_utilisation, 1.19028, 0.0005);
}

TEST_F(LoadCaseCheck, NothingActingLeavesTheRowAndFoldsItIn) {
    const LoadRow zero = {};
    result.u_total = 0.7;
    result.prerequisite_flags = 1;
    pos->plate_buckling.max_utilisation = 0.5;
    for (int method : {1, 2}) {
        pos->plate_buckling.method = method;
        EXPECT_EQ(Run(&zero, &result), 0);
        EXPECT_DOUBLE_EQ(result.u_total, 0.7);
        EXPECT_DOUBLE_EQ(pos->plate_buckling.max_utilisation, 0.7);
        EXPECT_EQ(pos->plate_buckling.result_flags, 1);
    }
    // Without a row outside the given-stress mode, or without a result row: nothing changes.
    EXPECT_EQ(Run(nullptr, &result), 0);
    EXPECT_EQ(Run(&row, nullptr), 0);
    EXPECT_DOUBLE_EQ(result.u_total, 0.7);
}

TEST_F(LoadCaseCheck, GoverningUtilisationRule) {
    const struct { double g, u, expected; } cases[] = {
        {0.8, 0.6, 0.8},    // smaller value: kept
        {0.8, 0.9, 0.9},    // larger value: taken
        {0.8, -1.0, -1.0},  // not determinable replaces
        {-1.0, 2.0, -1.0},  // and stays
        {0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        double g = c.g;
        Update_Governing_Utilisation(&g, c.u);
        EXPECT_DOUBLE_EQ(g, c.expected) << c.g << " " << c.u;
    }
}

TEST_F(LoadCaseCheck, FaultyStiffenerProfileFailsWithoutAMethod) {
    pos->longitudinal_stiffeners = 1;
    StiffenerGroup& g = pos->stiffener_groups[0];
    g.count = 2;
    g.first_distance = 400;
    g.spacing = 400;
    g.profile.type = PROFILE_FLAT_BAR;  // no dimensions: the profile check fails
    result.u_total = 0.25;
    for (int method : {1, 2}) {
        pos->plate_buckling.method = method;
        EXPECT_EQ(Run(&row, &result), 1);
        EXPECT_DOUBLE_EQ(result.u_total, 0.25);
    }
}

TEST_F(LoadCaseCheck, GivenStressColumnsEachInTheirOwnRow) {
    // A single panel 1000 × 10 of S355 (f_y = 355), a = 2000, stresses given per column.
    // Column 0: uniform compression 100 N/mm²: k_σ = 4, σ_cr = 4·189 804·(10/1000)² = 75.92,
    //   α_cr = 0.7592, α_ult = 3.55, λ̄_p = 2.1624, ρ = (2.1624 - 0.22)/2.1624² = 0.41540,
    //   U = 100·1.1/(0.41540·355) = 0.74594.
    // Column 1: pure shear 40 N/mm²: k_τ = 5.34 + 4 (1000/2000)² = 6.34, τ_cr = 120.34,
    //   α_cr = 3.0085, α_ult = 355/(√3·40) = 5.1240, λ̄_w = 1.3051, χ_w = 1.37/(0.7 + λ̄_w)
    //   = 0.68325, U = √3·40·1.1/(0.68325·355) = 0.31421.
    PositionRecord& p = *pos;
    p.single_panel = 1;
    ProfileRecord plate;
    Reset_Profile_Record(&plate);
    plate.type = PROFILE_FLAT_BAR;
    plate.h = 1000;
    plate.t_w = 10;
    Make_S355(&plate);
    p.girder_profile = plate;
    p.transverse_spacing = 2000;
    PlateBucklingParameters& pb = p.plate_buckling;
    pb.method = PLATE_BUCKLING_METHOD_REDUCED_STRESS;
    pb.given_stresses = 1;
    pb.sigma_top[0] = pb.sigma_bottom[0] = 100;
    pb.tau[1] = 40;
    CheckResultRow rows[2] = {};
    EXPECT_EQ(Run(nullptr, &rows[0], 0), 0);
    EXPECT_EQ(Run(nullptr, &rows[1], 1), 0);
    EXPECT_NEAR(rows[0].u_total, 0.74594, 0.0005);
    EXPECT_NEAR(rows[1].u_total, 0.31421, 0.0005);
    EXPECT_NEAR(pb.max_utilisation, 0.74594, 0.0005);
    // A load row is ignored in this mode; index 4 is no column.
    CheckResultRow spare = {};
    EXPECT_EQ(Run(&row, &spare, 4), 0);
    EXPECT_DOUBLE_EQ(spare.u_total, 0.0);
}

TEST_F(LoadCaseCheck, WorkingRecordOfTheCombination) {
    // Stiffener groups: positions less the flange (web) or web (flanges) thickness, at most 200
    // positions with running numbers to 201; the orthotropic switch only from three stiffeners.
    PositionRecord& p = *pos;
    p.girder_profile = Welded_I(1550, 12, 400, 25);
    p.longitudinal_stiffeners = 1;
    p.plate_buckling.orthotropic_plate = 1;
    const struct { int count; int stored; int orthotropic; } cases[] = {{2, 2, 0}, {3, 3, 1}, {250, 200, 1}};
    auto calc_record = std::make_unique<PlateBucklingCalcRecord>();
    for (const auto& c : cases) {
        StiffenerGroup& g = p.stiffener_groups[0];
        g.count = c.count;
        g.first_distance = 300;
        g.spacing = 5;
        g.profile = Flat_Stiffener(100, 10);
        ASSERT_EQ(Fill_Plate_Buckling_Calc_Record(pos.get(), &row, 0, calc_record.get()), 1) << c.count;
        const CalcStiffenerGroup& to = calc_record->groups[0];
        EXPECT_EQ(to.count, c.count);
        EXPECT_DOUBLE_EQ(to.distance[0], 300 - 25);
        EXPECT_DOUBLE_EQ(to.distance[c.stored - 1], 5);
        if (c.stored < BUCKLING_GROUP_MAX_STIFFENERS) {
            EXPECT_DOUBLE_EQ(to.distance[c.stored], 0);
        }
        EXPECT_EQ(to.panel_number[c.stored], c.stored + 1);
        EXPECT_EQ(calc_record->orthotropic[0], c.orthotropic) << c.count;
    }
    // Forces: N' = -N, M_y' = -M_y, V' = |V|; M_z, V_y, M_x only for biaxial loading with the
    // reduced-stress method.
    row.Vz = -900e3;
    row.Mz = 50e6;
    p.biaxial_loading = 1;
    const struct { int method; double M_z; } methods[] = {{1, 0.0}, {2, -50e6}};
    for (const auto& m : methods) {
        p.plate_buckling.method = m.method;
        ASSERT_EQ(Fill_Plate_Buckling_Calc_Record(pos.get(), &row, 0, calc_record.get()), 1);
        EXPECT_DOUBLE_EQ(calc_record->N_Ed, 600e3);
        EXPECT_DOUBLE_EQ(calc_record->M_y_Ed, -2800e6);
        EXPECT_DOUBLE_EQ(calc_record->V_z_Ed, 900e3);
        EXPECT_DOUBLE_EQ(calc_record->M_z_Ed, m.M_z) << m.method;
        EXPECT_EQ(calc_record->biaxial, m.method == 2 ? 1 : 0);
    }
}

TEST_F(LoadCaseCheck, TransverseStiffenerCarriesItsSectionValues) {
    // The stored record of the transverse stiffener holds its dimensions only; the check of
    // EN 1993-1-5 9.2.1 needs A and I of the flat 180 x 20: A = 36 cm², I = 2·180³/12 = 972 cm⁴
    // (about its own axis).  Zero values would fail the rigid-stiffener criteria.
    PositionRecord& p = *pos;
    p.girder_profile = Welded_I(1550, 12, 400, 25);
    p.transverse_stiffeners = 1;
    ProfileRecord& t = p.transverse_profile;
    Reset_Profile_Record(&t);
    t.type = PROFILE_FLAT_BAR;
    t.h = 180;
    t.t_w = 20;
    auto calc_record = std::make_unique<PlateBucklingCalcRecord>();
    ASSERT_EQ(Fill_Plate_Buckling_Calc_Record(pos.get(), &row, 0, calc_record.get()), 1);
    EXPECT_EQ(calc_record->has_transverse, 1);
    EXPECT_NEAR(calc_record->transverse.A, 3600.0, 1e-6);
    EXPECT_NEAR(calc_record->transverse.I_y, 9.72e6, 1.0);
    // The faces the page gives: one profile (the reset's), or a pair on both faces.
    EXPECT_EQ(calc_record->transverse_faces, 1);
    p.transverse_faces = TRANSVERSE_BOTH_FACES;
    ASSERT_EQ(Fill_Plate_Buckling_Calc_Record(pos.get(), &row, 0, calc_record.get()), 1);
    EXPECT_EQ(calc_record->transverse_faces, 2);
}

TEST_F(LoadCaseCheck, TransverseLoadData) {
    // The distance a_R of two loads is passed whichever flange carries them: the pair is checked
    // on the lower flange as on the upper one (EN 1993-1-5 6.3(2)).
    PositionRecord& p = *pos;
    p.plate_buckling.transverse_load = 1;
    p.F_z_Ed = 300e3;
    p.s_s = 200;
    p.a_R = 1500;
    auto calc_record = std::make_unique<PlateBucklingCalcRecord>();
    const struct { int side; double a_R; } cases[] = {{0, 1500}, {1, 1500}};
    for (const auto& c : cases) {
        p.wheel_load_position = c.side;
        ASSERT_EQ(Fill_Plate_Buckling_Calc_Record(pos.get(), &row, 0, calc_record.get()), 1);
        EXPECT_DOUBLE_EQ(calc_record->F_z_Ed, 300e3);
        EXPECT_DOUBLE_EQ(calc_record->s_s, 200);
        EXPECT_EQ(calc_record->load_at_bottom, c.side);
        EXPECT_DOUBLE_EQ(calc_record->a_R, c.a_R) << c.side;
    }
}

}  // namespace

// Flange-induced buckling (EN 1993-1-5 8(1)) where both flanges are compressed: either flange
// can bend the web, and the limit k·E/f_yf·(A_w/A_fc)^½ is lowest for the larger f_yf·A_fc^½.
// Welded I 1250 high, web 1200 × 5, flanges 300 × 20 and 600 × 30 (S355: f_y = 355 for both,
// t <= 40 mm), N = -500 kN alone: σ = 500 000/30 000 = 16.7 N/mm² on both flanges.
//   Web under compression: c/t = 1200/5 = 240 > 42ε = 34.2, class 4, k = 0.55;
//   A_w = 1200·5 = 6000 mm²;  k·E/f_y = 0.55·210 000/355 = 325.352.
//   600 × 30: A_fc = 18 000 mm² (outstand c/t = 297.5/30 = 9.92 < 14ε = 11.39: not reduced),
//             limit = 325.352·(6000/18 000)^½ = 187.84 < h_w/t_w = 240: not excluded;
//   300 × 20: A_fc = 6000 mm², limit = 325.352 — it would pass.
// The same girder turned over (the large flange on top) gives the same line.
TEST_F(LoadCaseCheck, FlangeInducedBucklingTakesTheGoverningOfTwoCompressedFlanges) {
    for (const int method : {PLATE_BUCKLING_METHOD_EFFECTIVE_AREA, PLATE_BUCKLING_METHOD_REDUCED_STRESS}) {
        for (const bool large_on_top : {false, true}) {
            SCOPED_TRACE(std::to_string(method) + (large_on_top ? " large flange on top" : " large flange below"));
            ProfileRecord g;
            Reset_Profile_Record(&g);
            g.type = PROFILE_I;
            g.h = 1250, g.t_w = 5;
            g.b_fo = large_on_top ? 600 : 300, g.t_fo = large_on_top ? 30 : 20;
            g.b_fu = large_on_top ? 300 : 600, g.t_fu = large_on_top ? 20 : 30;
            Make_S355(&g);
            pos->girder_profile = g;
            pos->plate_buckling.method = method;
            Clear_Plate_Buckling_Max_Utilisation(&pos->plate_buckling);
            LoadRow compression{};
            compression.N = -500e3;
            CheckResultRow into{};
            const std::string text = Text_Written_By([&](FILE* s) {
                Check_Plate_Buckling_Load_Case(pos.get(), &compression, &into, 0, s, 1, 0, 0);
            });
            EXPECT_NE(text.find("h╬\\w╬r/t╬\\w╬r = 240.00  >"_cp), std::string::npos) << text;
            EXPECT_NE(text.find("(A╬\\w╬r/A╬\\fc╬r) = 187.84"_cp), std::string::npos);
            EXPECT_NE(text.find("A╬\\fc╬r = 180.00 cm²"_cp), std::string::npos);
            EXPECT_NE(into.prerequisite_flags, 0);
        }
    }
}
