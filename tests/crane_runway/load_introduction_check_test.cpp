// Load-introduction check of a whole position against values worked out by hand: the web pressure
// under a wheel with the stresses of the load combinations (EN 1993-6 5.7, 6.7), the utilisation
// table, the flip of a hanging load, patch loading of a stiffened web (EN 1993-1-5 6.4) and the
// rail welds (EN 1993-1-8 4.5.3.2).
#include "crane_runway/load_introduction_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "crane_runway/crane_runway_fixture.h"
#include "crane_runway/load_case_loop.h"
#include "crane_runway/rail_fastening.h"
#include "plate_buckling/plate_buckling.h"
#include "print_renderer/print_renderer.h"

namespace {

class LoadIntroductionCheck : public CraneRunwayFixture {
protected:
    // The catalogue IPN 300 in S235 (rolled, flanges sloped 14 %) as the position's girder.
    ProfileRecord Ipn_300_Girder() {
        ProfileRecord g = Catalogue_Profile("IPN300", PROFILE_H);
        Reset_Material_Record(&g.material);  // S235
        EXPECT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
        Copy_Profile_Record(&g, &position.girder_profile);
        return g;
    }
    // HEB 400 (rolled, r 27) in S355 under a crane wheel on a floating rail A 55, ULS only:
    // gamma_M0 1.0, s_s 300 mm, wheel over the web (no eccentricity), one load row.
    void SetUp() override {
        CraneRunwayFixture::SetUp();
        PositionRecord& p = position;
        p.fatigue_variant = 0;
        p.load_introduction_variant = 1;
        Copy_Profile_Record(&heb400, &p.girder_profile);
        Check_Profile_Record(&p.girder_profile, nullptr, 0, "");
        Copy_Material_Record(&heb400.material, &p.girder_material);
        p.crane_runway = 1;
        p.rail = Rail_A(1, 2, 0);
        Init_Load_Introduction_Parameters(&p.load_introduction);
        p.load_introduction.check_sls = 0;
        p.load_introduction.check_patch_loading = 0;
        p.partial_factors.gamma_M0 = 1.0;
        p.partial_factors.gamma_M1 = 1.1;
        p.partial_factors.gamma_M2 = 1.25;
        p.partial_factors.gamma_M_ser = 1.0;
        Init_Load_Tables(&p, 2);
        p.F_z_Ed_uls = 150000;
        p.F_z_Ed = 100000;
        p.s_s = 300;
        p.print_settings.detail_level = 1;
        p.print_settings.load_combination_detail = 0;
        results.assign(4, CheckResultRow{});
        p.gzt_results = results.data();
    }
    void TearDown() override {
        position.gzt_results = nullptr;
        if (position.force_results == sls.data()) position.force_results = nullptr;  // not the record's to free
        CraneRunwayFixture::TearDown();
    }
    // The serviceability check alone, its two rows' results in sls.
    void Check_Serviceability_Only() {
        sls.assign(2, CheckResultRow{});
        position.force_results = sls.data();
        position.load_introduction.check_uls = 0;
        position.load_introduction.check_sls = 1;
    }
    ProfileRecord heb400 = Rolled_Girder(400, 13.5, 300, 24, 27);
    std::vector<CheckResultRow> results;
    std::vector<CheckResultRow> sls;
};

// sigma_oz = -F/(t_w s_w) with s_w = s_s + 2 t_f + 2 r = 300 + 48 + 54 = 402 mm:
// -150000/(13.5 x 402) = -27.64 N/mm², tau_o = 0.2 sigma_oz = -5.53 N/mm².
// Row 1, M_y 300 kNm: at the web junction z = t_f + r = 51 mm, 149 mm above the centroid,
// sigma_x = -300e6 x 149 / I_y; I_y of HEB 400 = 57680 cm⁴ gives -77.5 N/mm², U_sigma_x = 0.218
// (the governing part; sigma_v = (77.5² + 27.64² - 77.5 x 27.64 + 3 x 5.53²)^½ = 68.7, U_v 0.194).
// Row 2, M_y 150 kNm: -38.75 N/mm², U_sigma_x = 0.109;
// sigma_v = (38.75² + 27.64² - 38.75 x 27.64 + 3 x 5.53²)^½ = 35.9, U_v 0.101.
// The wheel entered centric bends the web by e_y = b_k/4 = 55/4 = 13.75 mm (rail A55; EN 1991-3
// 2.5.2.1(2)).  Without transverse stiffeners the panel length a of EN 1993-6 5.7.3 is the
// least favourable from 2 h_w on: I_T of the flange 300 x 24 by St. Venant's series 131.27 cm⁴,
// h_w 352; eta tanh(eta)/a has its maximum 9.80870e-4 /mm at a = 3558 mm (eta 3.502; a scan of a
// in 0.1 % steps, 0.46 % above the long panel's limit 0.75·(13.5³/(π·352·1.3127e6))^½ =
// 9.76412e-4): sigma_T = 6·150000·13.75/13.5²·9.80870e-4 = 67901.2·9.80870e-4 = 66.60 N/mm²;
// the load alone: (66.60 + 27.64)/355 = 0.2655, above row 1's 0.218.
TEST_F(LoadIntroductionCheck, WebPressureOfACraneRunwayWithLoadCombinations) {
    position.gzt_rows[0].My = 300e6;
    position.gzt_rows[1].My = 150e6;
    ASSERT_EQ(Check_Load_Introduction(&position, nullptr, 0), 0);
    const double U1 = 300e6 * 149.0 / 57680e4 / 355.0, U2 = U1 / 2.0;
    EXPECT_NEAR(results[0].reserved[0], U1, 0.004);
    EXPECT_NEAR(results[1].reserved[0], U2, 0.002);
    EXPECT_NEAR(results[0].u_total, results[0].reserved[0], 1e-12);
    // The limit state's maximum, which the sheet shows, is the list's max U_GZT: the wheel alone.
    EXPECT_NEAR(position.load_introduction.U_uls_max, (66.602 + 27.640) / 355.0, 0.0005);
    EXPECT_NEAR(position.load_introduction.U_local_max, (66.602 + 27.640) / 355.0, 0.0005);
    EXPECT_NEAR(position.max_utilisation, (66.602 + 27.640) / 355.0, 0.0005);
    // Recalculated with row 2 carrying only torsion: that row is not checked and holds no result.
    position.gzt_rows[1].My = 0.0;
    position.gzt_rows[1].Mx = 10e6;
    ASSERT_EQ(Check_Load_Introduction(&position, nullptr, 0), 0);
    EXPECT_EQ(results[1].reserved[0], 0.0);
}

// At the girder end with c = 20 mm the load spreads towards the end only over c, not over
// t_f + r = 51 mm: s_w = 300 + 51 + 20 = 371 mm, sigma_oz = -150000/(13.5 x 371) = -29.95 N/mm²
// (in the span -27.64 over 402 mm).
// A welded girder whose bottom flange is 50 mm thick (S355: 335 N/mm² for 40 < t <= 80 mm, the
// girder's thickest plate): the web's local stresses (EN 1993-6 5.7, EN 1993-1-1 6.2.1(5)) are
// held against the 13.5 mm web's own f_y = 355 N/mm² (EN 1993-1-1 3.2.1): σ_Rd = 355/1.0,
// τ_Rd = 355/(3^½·1.0) = 205.0 N/mm² (with the flange's 335: 335.0 and 193.4 N/mm²).
TEST_F(LoadIntroductionCheck, WebStressesTakeTheWebsOwnYieldStrength) {
    PositionRecord& p = position;
    ProfileRecord g = Welded_Girder(400, 13.5, 300, 24);
    g.t_fu = 50;
    g.h = 426;
    ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
    ASSERT_EQ(g.material.f_y, 335.0);
    Copy_Profile_Record(&g, &p.girder_profile);
    Copy_Material_Record(&g.material, &p.girder_material);
    ASSERT_EQ(Check_Load_Introduction(&p, f(), 1), 0);
    const std::string allowed = "zulässige Spannungen: ╠╬\\Rd╬r = f╬\\y╬r/└╬\\M0╬r = 355.0 N/mm²,  "_cp;
    bool found = false;
    for (const std::string& line : Print_Lines())
        if (line.rfind(allowed, 0) == 0) {
            found = true;
            EXPECT_NE(line.find("= 205.0 N/mm²"_cp), std::string::npos) << line;
        }
    EXPECT_TRUE(found);
}

TEST_F(LoadIntroductionCheck, WebPressureAtTheGirderEndSpreadsOnlyOverTheEndDistance) {
    position.gzt_rows[0].My = 300e6;
    position.load_introduction.check_location = 2;
    position.load_introduction.end_distance = 20;
    ASSERT_EQ(Check_Load_Introduction(&position, f(), 1), 0);
    std::string text;
    for (const std::string& line : Print_Lines()) text += line + "\n";
    EXPECT_NE(text.find("nur bis c = 20.0 mm:  s╬\\w╬r = 371.0 mm"_cp), std::string::npos) << text;
    EXPECT_NE(text.find("╠╬\\oz,Ed╬r = -29.9 N/mm²"_cp), std::string::npos) << text;
}

TEST_F(LoadIntroductionCheck, TablePrintsEveryRowWithTheGoverningMarked) {
    position.gzt_rows[0].My = 300e6;
    position.gzt_rows[1].My = 150e6;
    position.print_settings.detail_level = 3;
    ASSERT_EQ(Check_Load_Introduction(&position, f(), 1), 0);
    std::vector<std::string> lines = Take_Lines();
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    // The table is a block of its own, outside any paragraph, as every table is written: its
    // head and rows stand between "#SHOWTABLE" and "#END_OF_TEXT", and the whole print list
    // reads without a line left out.
    End_OLI_Paragraph(f());
    const std::string list_text = list.Text();
    OliDocument document;
    Read_Oli_Document(list_text.data(), list_text.size(), &document);
    EXPECT_TRUE(document.diagnostics.empty())
        << document.diagnostics[0].line << ": " << document.diagnostics[0].message << "\n" << list_text;
    const std::size_t table = list_text.find("#SHOWTABLE\n0 0 0\n1 1 -1 -1 5\n4.4 4.6 20.5 28.5 28.5\n");
    ASSERT_NE(table, std::string::npos) << list_text;
    std::vector<std::string> rows;
    {
        std::istringstream in(list_text.substr(table, list_text.find("#END_OF_TEXT\n", table) - table));
        for (std::string line; std::getline(in, line);) rows.push_back(line);
    }
    // Head: "Lk", the three partial utilisations and U; then the row of dashes.
    ASSERT_GE(rows.size(), 6u) << list_text;
    EXPECT_EQ(rows[4], " Lk    U╬\\╠x╬r     U╬\\Íxz╬r    U╬\\╠v╬r      U╬\\╠╬r   "_cp);
    EXPECT_EQ(rows[5], " --    ---     ---     ---     ---   ");
    // The table rows: "1" with U 0.218 marked as governing, "2" with 0.109.
    // Row lines: index, U_sigma_x, U_tau, U_v, U with the mark of the governing row.
    auto row_line = [&](const char* start) {
        for (const std::string& line : rows)
            if (line.rfind(start, 0) == 0) return line;
        return std::string();
    };
    const std::string one = row_line(" 1   "), two = row_line(" 2   ");
    EXPECT_NE(one.find("0.218"), std::string::npos) << text;
    EXPECT_NE(one.find("0.194"), std::string::npos) << text;
    EXPECT_NE(one.find("0.218╬H*╬r < 1"_cp), std::string::npos) << text;
    EXPECT_NE(two.find("0.101"), std::string::npos) << text;
    EXPECT_NE(two.find("0.109  < 1"), std::string::npos) << text;
    // The part's maximum takes the wheel alone with its web bending (the test above): 0.265.
    EXPECT_NE(text.find("max U╬\\GZT╬r = 0.265"_cp), std::string::npos) << text;
}

TEST_F(LoadIntroductionCheck, NoLoadSkipsTheChecks) {
    position.F_z_Ed_uls = 0.0;
    position.gzt_rows[0].My = 300e6;
    ASSERT_EQ(Check_Load_Introduction(&position, f(), 1), 0);
    EXPECT_EQ(position.load_introduction.U_local_max, 0.0);
    std::string text;
    for (const std::string& line : Take_Lines()) text += line;
    EXPECT_NE(text.find("keine Belastung"), std::string::npos);
}

// The class check of a plain girder's web junction (163, ULS): the load rows hold N tension
// positive and M_y positive compressing the upper flange, the class takes N compression positive
// (EN 1993-1-1 Table 5.2; classes 1 and 2 of the web with α of the plastic distribution).  IPE 450
// rolled, S355 (ε = (235/355)^½ = 0.81362): A = 2·190·14.6 + 420.8·9.4 + (4 - π) 21² = 9882.1 mm²,
// c = d_w = 378.8 mm, web c/t = 40.30, flange c/t = 69.3/14.6 = 4.75 <= 9ε = 7.32.
//   N = -1500 kN (compression) alone: σ = 151.8 N/mm² uniform, class 3 up to 42ε = 34.17 < 40.30:
//     class 4 > 3, the check fails (passed as tension it found no class and no failure).
//   N = -600 kN, M_y = 400 kNm: α = (1 + 600 000/(355·9.4·378.8))/2 = 0.7373, class 1 up to
//     396ε/(13α - 1) = 37.53 < 40.30 <= 456ε/8.5853 = 43.21: class 2 (with the signs as they
//     stood, the tension side's α = 0.263 gave class 1).
//   N = -127 kN, M_y = 356 kNm: α = (1 + 127 000/1 264 049)/2 = 0.5502, 396ε/(13α - 1) = 52.36
//     >= 40.30: class 1 (the elastic α = 0.532 gave 54.44).
//   N = +1500 kN (tension) alone: no part in compression, no class line.
TEST_F(LoadIntroductionCheck, ClassCheckOfAPlainGirderTakesCompressionAsCompression) {
    PositionRecord& p = position;
    ProfileRecord ipe = Rolled_Girder(450, 9.4, 190, 14.6, 21);
    Check_Profile_Record(&ipe, nullptr, 0, "");
    ASSERT_NEAR(ipe.A, 9882.1, 1.0);
    ASSERT_NEAR(ipe.d_w, 378.8, 0.01);
    Copy_Profile_Record(&ipe, &p.girder_profile);
    Copy_Material_Record(&ipe.material, &p.girder_material);
    p.crane_runway = 0;
    p.load_introduction.with_ribs = 0;
    p.F_z_Ed_uls = 50000;
    p.s_s = 100;
    const struct {
        double N_kN, M_kNm;
        int cls;  // 0: no class line
    } cases[] = {{-1500, 0, 4}, {-600, 400, 2}, {-127, 356, 1}, {1500, 0, 0}};
    for (const auto& c : cases) {
        p.gzt_rows[0] = LoadRow{};
        p.gzt_rows[1] = LoadRow{};
        p.gzt_rows[0].N = c.N_kN * 1e3;
        p.gzt_rows[0].My = c.M_kNm * 1e6;
        Take_Lines();  // what earlier cases wrote
        Check_Load_Introduction(&p, f(), 1);
        std::string text;
        int lines = 0;
        for (const std::string& line : Take_Lines()) {
            text += line + "\n";
            if (line.find("Plattenbeulen: Q-Klasse des Profils"_cp) != std::string::npos) ++lines;
        }
        const std::string expected = "Plattenbeulen: Q-Klasse des Profils " + std::to_string(c.cls);
        EXPECT_EQ(lines, c.cls > 0 ? 1 : 0) << c.N_kN << " " << c.M_kNm << "\n" << text;
        if (c.cls > 0) {
            EXPECT_NE(text.find(expected), std::string::npos) << c.N_kN << " " << c.M_kNm << "\n" << text;
        }
        EXPECT_EQ(text.find("Querschnitt beulgefährdet"_cp) != std::string::npos, c.cls == 4) << c.N_kN << "\n" << text;
    }
}

// A hanging load on a girder that is no crane runway is checked on the turned girder; the
// position is the same afterwards.
TEST_F(LoadIntroductionCheck, FlipOfAHangingLoadIsUndone) {
    PositionRecord& p = position;
    p.crane_runway = 0;
    p.wheel_load_position = 1;
    p.girder_profile.b_fu = 200;
    p.girder_profile.t_fu = 30;
    p.gzt_rows[0].My = 200e6;
    p.gzt_rows[0].Vz = 100e3;
    const ProfileRecord before = p.girder_profile;
    Check_Load_Introduction(&p, nullptr, 0);
    EXPECT_EQ(p.wheel_load_position, 1);
    EXPECT_EQ(p.girder_profile.b_fu, before.b_fu);
    EXPECT_EQ(p.girder_profile.t_fo, before.t_fo);
    EXPECT_EQ(p.gzt_rows[0].My, 200e6);
    EXPECT_EQ(p.gzt_rows[0].Vz, 100e3);
    EXPECT_EQ(Flip_Girder_For_Bottom_Load(&p), 0);
    EXPECT_EQ(p.girder_profile.t_fo, 30);
    EXPECT_EQ(p.gzt_rows[0].My, -200e6);
    EXPECT_EQ(Flip_Girder_For_Bottom_Load(&p), 1);
}

// k_F of a web with a longitudinal stiffener: b_1 is the clear distance of the stiffener from
// the loaded flange.  Stiffener 80 x 8 at 150 mm from the top of a welded girder 600 x 10 with a
// top flange 300 x 20 and a bottom flange 200 x 30: b_1 = 150 - 20 - w/2; for a hanging load
// (girder turned over) b_1 = 600 - 150 - 30 - w/2 from the former bottom flange.
TEST_F(LoadIntroductionCheck, PatchLoadingMeasuresTheStiffenerFromTheLoadedFlange) {
    PositionRecord& p = position;
    ProfileRecord g = Welded_Girder(600, 10, 300, 20, 5);
    g.b_fu = 200, g.t_fu = 30;
    Check_Profile_Record(&g, nullptr, 0, "");
    Copy_Profile_Record(&g, &p.girder_profile);
    p.crane_runway = 0;
    p.load_introduction.check_uls = 0;
    p.load_introduction.check_patch_loading = 1;
    p.load_introduction.check_location = 0;
    p.longitudinal_stiffeners = 1;
    StiffenerGroup& group = p.stiffener_groups[0];
    group.count = 1, group.first_distance = 150, group.spacing = 0, group.side = 0;
    group.profile = Make_Profile(PROFILE_FLAT_BAR, 80, 8, 0, 0, 0, 0);
    Check_Profile_Record(&group.profile, nullptr, 0, "");
    p.transverse_stiffeners = 1;
    p.transverse_spacing = 1200;
    p.s_s = 100;
    p.F_z_Ed_uls = 400000;
    const double w = Calc_Stiffener_Width_at_Plate(&group.profile, 10);
    struct Case {
        int side;
        double b_f, t_f, b1;
    } cases[] = {
        {0, 300, 20, 150 - 20 - w / 2},
        {1, 200, 30, 600 - 150 - 30 - w / 2},
    };
    for (const Case& c : cases) {
        p.wheel_load_position = c.side;
        ASSERT_EQ(Check_Load_Introduction(&p, nullptr, 0), 0) << c.side;
        // The same panel verified directly with the hand value of b_1.
        PlateRecord web;
        Reset_Plate_Record(&web);
        web.thickness = 10, web.width = 550, web.length = 1200;
        Copy_Material_Record(&g.material, &web.material);
        Check_Material_for_Thickness(&web.material, 0.0, nullptr, 0, "");
        BucklingStiffenerGroup stiffener;
        Reset_Buckling_Stiffener_Group(&stiffener);
        stiffener.count = 1;
        stiffener.stiffener = group.profile;
        stiffener.distance[0] = c.b1 + w / 2;
        PatchLoadRecord patch;
        Clear_Patch_Load_Record(&patch);
        patch.group = &stiffener;
        patch.web = &web;
        patch.b_f = c.b_f, patch.t_f = c.t_f, patch.s_s = 100, patch.F_Ed = 400000, patch.gamma_M1 = 1.1;
        patch.stiffener_distance_b1 = c.b1;
        patch.stiffener_next_width = 550 - (c.b1 + w);
        const double expected = Check_Web_Patch_Loading(&patch, nullptr, 0);
        ASSERT_GT(expected, 0.0);
        EXPECT_NEAR(p.load_introduction.U_patch, expected, 1e-9) << c.side;
    }
}

// A part's "Maximale Ausnutzung" is the largest of its checks, the load alone among them: where
// the load's own stress under the wheel exceeds every combination's, the maximum is that check.
// HEB 400 (t_w 13.5, t_f 24, r 27, I_y 57 680 cm⁴), S355, gamma_M0 = gamma_M,ser = 1.0, the
// wheel entered centric and so eccentric by b_k/4 = 13.75 mm (rail A55), no transverse stiffeners:
// sigma_T = 4.44015e-4 F (the least favourable panel of the test above, 66.60 N/mm² for 150 kN), one
// combination M_y compressing the top; EN 1993-6 5.7.1, 5.7.2, 5.7.3:
//   ULS at the web root, s_w = s_s + 2 (t_f + r) = 300 + 102 = 402 mm, F = 300 kN:
//     load alone sigma_oz = 300 000/(13.5 x 402) = 55.28 N/mm², sigma_T = 133.20 N/mm²,
//     U = (133.20 + 55.28)/355 = 0.5309; tau_o = 0.2 sigma_oz = 11.06 N/mm², U = 0.054;
//     M_y 150 kNm at z = t_f + r = 51 mm (149 mm above the centroid): sigma_x = -150e6 x 149/
//     57 680e4 = -38.75 N/mm²; sigma_v = (38.75² + 55.28² - 38.75 x 55.28 + 3 x 11.06²)^½ =
//     52.74 N/mm², U = 0.1486 (U_sigma_x 0.109): max U_GZT = 0.531, not the combination's 0.149.
//   SLS at the top edge of the web, l_eff = s_s + 2 t_f = 348 mm, F = 400 kN:
//     load alone sigma_oz = 400 000/(13.5 x 348) = 85.14 N/mm², sigma_T = 177.61 N/mm²,
//     U = 262.75/355 = 0.7401; tau_o = 17.03 N/mm²; M_y 100 kNm at z = t_f = 24 mm (176 mm
//     above the centroid): sigma_x = -100e6 x 176/57 680e4 = -30.51 N/mm²; sigma_v = (30.51² +
//     85.14² - 30.51 x 85.14 + 3 x 17.03²)^½ = 80.33 N/mm², U = 0.2263: max U_GZG = 0.740.
TEST_F(LoadIntroductionCheck, MaximumOfAPartIncludesItsCheckUnderTheLoadAlone) {
    const struct {
        bool uls;
        double F, M_y;
        const char *alone, *combination, *maximum;
    } cases[] = {
        {true, 300e3, 150e6, "U = 0.531", "U = 0.149", "Maximale Ausnutzung: max U╬\\GZT╬r = 0.531  <  1"_cp},
        {false, 400e3, 100e6, "U = 0.740", "U = 0.226", "Maximale Ausnutzung: max U╬\\GZG╬r = 0.740  <  1"_cp},
    };
    for (const auto& c : cases) {
        PositionRecord& p = position;
        if (c.uls) {
            p.F_z_Ed_uls = c.F;
            p.gzt_rows[0].My = c.M_y;
        } else {
            Check_Serviceability_Only();
            p.F_z_Ed = c.F;
            p.force_rows[0].My = c.M_y;
        }
        ASSERT_EQ(Check_Load_Introduction(&p, f(), 1), 0) << c.uls;
        std::string text;
        for (const std::string& line : Take_Lines()) text += line + "\n";
        const std::size_t alone = text.find(c.alone), combination = text.find(c.combination);
        ASSERT_NE(alone, std::string::npos) << text;
        ASSERT_NE(combination, std::string::npos) << text;
        EXPECT_LT(alone, combination) << text;
        EXPECT_NE(text.find(c.maximum, combination), std::string::npos) << text;
    }
}

// The same welds on a girder of the user's own strengths (f_u = 420 N/mm² in every thickness
// range): the flange the welds join takes them, not the tabulated f_u of the grade they started
// from: 83.67 N/mm² (the test below) against 420/(beta_w x 1.25).
TEST_F(LoadIntroductionCheck, RailWeldsOnAGirderOfOwnStrengthsTakeThem) {
    PositionRecord& p = position;
    p.rail = Rail_A(1, 1, 1);
    p.rail.weld_throat = 5;
    Copy_Material_Record(&heb400.material, &p.rail.material);  // a rail of S355, stronger than the flange here
    MaterialRecord& m = p.girder_profile.material;
    ASSERT_GT(m.grade, 0);
    m.user_values = 1;
    m.f_u_1 = m.f_u_2 = m.f_u_3 = 420.0;
    Check_Material_for_Thickness(&m, p.girder_profile.t_fo, nullptr, 0, "");
    p.load_introduction.U_local_max = 0.0;
    RailFasteningLoads loads{0.0, 0.0, 150000, 0.0, 300};
    ASSERT_EQ(Check_Rail_Fastening(&p, &loads, nullptr, 0, 0), 0);
    const double f_1wd = 420.0 / (m.beta_w * 1.25);
    EXPECT_NEAR(p.load_introduction.U_local_max, 2.0 * 295.83 / (5.0 * std::sqrt(2.0)) / f_1wd, 0.002);
}

// Rail welds along both edges of the rail foot (A55: head b_k 55, foot b_r 150), continuous, a 5 mm,
// over s_s 300 mm, F 150 kN entered centric, no lateral load: the wheel stands b_k/4 = 13.75 mm off
// the rail's centre (EN 1991-3 2.5.2.1(2)), the nearer weld carries F_w = 75 + 150 x 13.75/150 =
// 88.75 kN, 295.83 N/mm, at 90°: sigma_perp = tau_perp = 295.83 / (5 sqrt 2) = 41.84 N/mm²;
// condition 1: (41.84² + 3 x 41.84²)^½ = 83.67 N/mm² against f_u / (beta_w gamma_M2) = 510 /
// (0.9 x 1.25) = 453.33 N/mm² (flange and rail S355, EN 1993-1-1 Table 3.1; the rail 65 mm high
// counts with the range up to 40 mm, NA-DE): U = 0.1846 (at F/2 0.1560).  A rail of S235 would be
// the weaker part joined: 360/(0.8 x 1.25) = 360 N/mm² (EN 1993-1-8 4.5.3.2(6)).
TEST_F(LoadIntroductionCheck, EachRailWeldCarriesItsShareOfTheWheelLoad) {
    PositionRecord& p = position;
    p.rail = Rail_A(1, 1, 1);
    p.rail.weld_throat = 5;
    Copy_Material_Record(&heb400.material, &p.rail.material);  // rail and flange S355
    p.load_introduction.U_local_max = 0.0;
    RailFasteningLoads loads{0.0, 0.0, 150000, 0.0, 300};
    ASSERT_EQ(Check_Rail_Fastening(&p, &loads, nullptr, 0, 0), 0);
    const double f_1wd = 510.0 / (p.girder_profile.material.beta_w * 1.25);
    EXPECT_NEAR(p.load_introduction.U_local_max, 2.0 * 295.83 / (5.0 * std::sqrt(2.0)) / f_1wd, 0.002);
    // A floating rail has no fastening check.
    p.rail = Rail_A(1, 2, 1);
    p.load_introduction.U_local_max = 0.0;
    EXPECT_EQ(Check_Rail_Fastening(&p, &loads, nullptr, 0, 0), 0);
    EXPECT_EQ(p.load_introduction.U_local_max, 0.0);
}

// The same welds under two wheels a_R apart: where a_R < s_s = 300 mm the spreads of both wheels
// over s_s overlap (EN 1993-6 5.7.1(2)) and each weld there carries 2 x 88.75 = 177.5 kN (the
// share of the test above), 591.67 N/mm: sigma_perp = tau_perp = 591.67/(5 sqrt 2) = 83.67 N/mm²,
// (83.67² + 3 x 83.67²)^½ = 167.33 N/mm², U = 167.33/453.33 = 0.3691; at a_R = 300 (the spreads
// touch) and 1500 mm each wheel alone, 0.1846.
TEST_F(LoadIntroductionCheck, RailWeldsUnderOverlappingSpreadsCarryBothWheels) {
    PositionRecord& p = position;
    p.rail = Rail_A(1, 1, 1);
    p.rail.weld_throat = 5;
    Copy_Material_Record(&heb400.material, &p.rail.material);  // rail and flange S355
    const double f_1wd = 510.0 / (p.girder_profile.material.beta_w * 1.25);
    const struct {
        double a_R, U;
    } cases[] = {{250.0, 167.33 / f_1wd}, {300.0, 83.67 / f_1wd}, {1500.0, 83.67 / f_1wd}};
    for (const auto& c : cases) {
        p.a_R = c.a_R;
        p.load_introduction.U_local_max = 0.0;
        RailFasteningLoads loads{0.0, 0.0, 150000, 0.0, 300};
        ASSERT_EQ(Check_Rail_Fastening(&p, &loads, f(), 1, 1), 0);
        std::string text;
        for (const std::string& line : Take_Lines()) text += line + "\n";
        EXPECT_NEAR(p.load_introduction.U_local_max, c.U, 0.002) << c.a_R << "\n" << text;
        EXPECT_EQ(text.find("zweites Rad im Abstand a╬\\R╬r = 250.0 mm < s╬\\s╬r = 300.0 mm"_cp) != std::string::npos,
                  c.a_R < 300.0)
            << text;
    }
}

// Rail welds of a flat bar 50 × 30 (worn 25 %, S235) on IPE 500 (S235, t_f 16): a_w = 5 mm,
// F_Ed = 95 kN, H_Ed = 10 kN over s_s = 69.4 mm.  Every force on a weld acts on the same length
// l: s_s of continuous welds, one segment min(l_w, s_s) of intermittent ones; opposite welds carry
// each F_w = F/2 + F |e_y|/b_r and H/2, a staggered segment alone F and H.  Per weld n = N/l
// (vertical) and h = V/l (across): on the 45° throat σ⊥ = (n − h)/(a √2), τ⊥ = (n + h)/(a √2) for
// the lateral load of the sign that adds to τ⊥ (the other sign gives less):
// σ_w = ((n − h)² + 3 (n + h)²)^½/(a √2) against f_u/(β_w γ_M2) = 360/(0.8·1.25) = 360 N/mm²:
//   the wheel entered centric stands b_k/4 = 12.5 mm off the rail's centre (EN 1991-3
//   2.5.2.1(2)): F_w = 47.5 + 95·12.5/50 = 71.25 kN;
//   continuous, e_y 0: n = 71250/69.4 = 1026.66, h = 5000/69.4 = 72.05: σ⊥ 135.00, τ⊥ 155.38,
//     σ_w = 301.08, U 0.8363 (at F/2 n 684.44: σ_w 204.55, U 0.568);
//   opposite segments l_w 40, e_y 12.5 = b_r/4 or 0 raised to it: n = 1781.25, h = 125:
//     σ_w = ((1656.25)² + 3 (1906.25)²)^½/7.0711 = 522.39, U 1.4511 (at F/2 n 1187.5: σ⊥
//     150.26, τ⊥ 185.62, σ_w = 354.87, U 0.9858; F over s_s but H over 40 mm gave σ_w 213.46);
//   staggered segments l_w 40: n = 95000/40 = 2375, h = 250: σ_w = 709.76, U 1.9716;
//   l_w = 100 > s_s: one segment covers s_s, as continuous welds.
// Intermittent welds without a segment length have no length to put the forces on: refused.
TEST_F(LoadIntroductionCheck, RailWeldsTakeEveryForceOnTheSameLength) {
    PositionRecord& p = position;
    ProfileRecord g = Catalogue_Profile("IPE500", PROFILE_I);
    Reset_Material_Record(&g.material);  // S235
    ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
    ASSERT_NEAR(g.t_fo, 16.0, 1e-5);
    Copy_Profile_Record(&g, &p.girder_profile);
    RailRecord& rail = p.rail;
    Reset_Rail_Record(&rail);
    Set_Rail_Defaults(&rail);  // flat bar 50 x 30, worn 25 %, S235, welds a_w 5
    ASSERT_EQ(rail.kind, RAIL_FLAT_BAR);
    ASSERT_NEAR(rail.foot_width, 50.0, 1e-9);
    const double root2a = 5.0 * std::sqrt(2.0);
    auto U_of = [&](double n, double h) {
        return std::sqrt((n - h) * (n - h) + 3.0 * (n + h) * (n + h)) / root2a / 360.0;
    };
    const struct {
        int connection;
        double l_w, e_y, U;
        const char* length_line;
    } cases[] = {
        {1, 0.0, 0.0, U_of(71250 / 69.4, 5000 / 69.4), "Nahtlänge je Naht l = s╬\\s╬r = 69.4 mm"_cp},
        {2, 40.0, 0.0, U_of(1781.25, 125.0), "Nahtlänge je Naht l = min(l╬\\w╬r; s╬\\s╬r) = 40.0 mm (ein Abschnitt)"_cp},
        {2, 40.0, 0.0, U_of(1781.25, 125.0), "|e╬\\y╬r| = 0.0 mm < b╬\\k╬r/4 = 12.5 mm:  F╬\\w╬r mit e╬\\y╬r = b╬\\k╬r/4 (EN 1991-3 2.5.2.1(2))"_cp},
        {2, 40.0, 12.5, U_of(1781.25, 125.0), "F╬\\w╬r = F/2 + F╬/.╬r|e╬\\y╬r|/b╬\\r╬r = 95.0/2 + 95.0╬/.╬r12.5/50.0 = 71."_cp},
        {3, 40.0, 0.0, U_of(2375.0, 250.0), "ein Abschnitt allein trägt F╬\\z,Ed╬r und H╬\\Ed╬r"_cp},
        {2, 100.0, 0.0, U_of(71250 / 69.4, 5000 / 69.4), "min(l╬\\w╬r; s╬\\s╬r) = 69.4 mm"_cp},
    };
    EXPECT_NEAR(cases[0].U, 0.8363, 0.0001);
    EXPECT_NEAR(cases[1].U, 1.4511, 0.0001);
    for (const auto& c : cases) {
        rail.connection = c.connection;
        rail.weld_segment_length = c.l_w;
        p.e_y = c.e_y;
        p.a_R = 0.0;
        p.load_introduction.U_local_max = 0.0;
        RailFasteningLoads loads{0.0, 0.0, 95000, 10000, 69.4};
        ASSERT_EQ(Check_Rail_Fastening(&p, &loads, f(), 1, 1), 0) << c.connection << " " << c.l_w;
        std::string text;
        for (const std::string& line : Take_Lines()) text += line + "\n";
        EXPECT_NEAR(p.load_introduction.U_local_max, c.U, 0.001) << c.connection << " " << c.l_w << " " << c.e_y << "\n"
                                                                  << text;
        EXPECT_NE(text.find(c.length_line), std::string::npos) << text;
    }
    // The welds join the 16 mm flange and the flat bar 30 mm high: t_max = 30 mm, the annex's
    // recommendation 5 mm (it took the flange twice: sqrt(16) - 0.5 = 3.5 mm).
    rail.connection = 1;
    RailFasteningLoads continuous{0.0, 0.0, 95000, 10000, 69.4};
    ASSERT_EQ(Check_Rail_Fastening(&p, &continuous, f(), 2, 1), 0);
    std::string limits;
    for (const std::string& line : Take_Lines()) limits += line + "\n";
    EXPECT_NE(limits.find("Empfehlung NA-DE (NCI zu 4.5.2): Nahtdicke a = 5.0 mm "_cp), std::string::npos) << limits;
    EXPECT_NE(limits.find("a╬\\min╬r = 5 mm (t╬\\max╬r = 30.0 mm ‗ 30 mm)"_cp), std::string::npos) << limits;
    rail.connection = 2;
    rail.weld_segment_length = 0.0;
    p.load_introduction.U_local_max = 0.0;
    RailFasteningLoads loads{0.0, 0.0, 95000, 10000, 69.4};
    EXPECT_EQ(Check_Rail_Fastening(&p, &loads, f(), 1, 1), 1);
    EXPECT_LT(p.load_introduction.U_local_max, 0.0);
    std::string text;
    for (const std::string& line : Take_Lines()) text += line + "\n";
    EXPECT_NE(text.find("unterbrochene Nähte ohne Abschnittslänge l╬\\w╬r"_cp), std::string::npos) << text;
}

// The fillet welds between web and loaded flange of a welded girder carry the load into the web
// (EN 1993-1-8 4.5.3.2).  Welded I 640 × 16 (h_w 600), flanges 300 × 20, S235, a load "Sonstiges"
// of 400 kN over s_s = 100 mm, one combination with V_z = 60 kN:
//   s_w = s_s + 2 t_f = 140 mm; across each weld F/(2 s_w) = 1428.57 N/mm, on the 45° throat of
//   a = 4: σ⊥ = τ⊥ = 1428.57/(4 √2) = 252.54 N/mm²;
//   I_y = 16·600³/12 + 2·(300·20³/12 + 6000·310²) = 1441.6e6 mm⁴, S_f = 6000·310 = 1.86e6 mm³;
//   along each weld V S_f/(2 I_y) = 60000·1.86e6/(2·1441.6e6) = 38.71 N/mm, τ∥ = 9.68 N/mm²;
//   (252.54² + 3 (252.54² + 9.68²))^½ = 505.36 N/mm² against f_u/(β_w γ_M2) = 360/(0.8·1.25) =
//   360 N/mm²: U = 1.4038 (σ⊥ = 252.54 ≤ 0.9·360/1.25 = 259.2).  The web alone: σ_oz =
//   400000/(16·140) = 178.6 N/mm², U 0.760: the welds govern.
// The same load on the bottom flange, whose welds have a = 5: σ⊥ = τ⊥ = 202.03, τ∥ = 7.74,
// (4·202.03² + 3·7.74²)^½ = 404.28, U = 1.1230.  Full-penetration butt welds carry as the web
// does (its check): the web governs, σ_v = (178.57² + 3·6.25²)^½ = 178.90 with τ = 60000/(600·16)
// = 6.25 N/mm², U = 0.7613.
TEST_F(LoadIntroductionCheck, WebToFlangeWeldsCarryTheLoadIntoTheWeb) {
    PositionRecord& p = position;
    p.crane_runway = 0;
    p.load_introduction.load_kind = LOAD_OTHER;
    p.transverse_stiffeners = 0;
    p.s_s = 100;
    p.F_z_Ed_uls = 400000;
    p.gzt_rows[0].Vz = 60000;
    const struct {
        int bottom, butt;
        double U;
    } cases[] = {{0, 0, 1.4038}, {1, 0, 1.1230}, {0, 1, std::sqrt(178.57 * 178.57 + 3.0 * 6.25 * 6.25) / 235.0}};
    for (const auto& c : cases) {
        ProfileRecord g = Welded_Girder(640, 16, 300, 20, 4);
        g.a_u = 5;
        g.butt_o = g.butt_u = c.butt;
        Reset_Material_Record(&g.material);  // S235
        Check_Material_for_Thickness(&g.material, 20.0, nullptr, 0, "");
        ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
        Copy_Profile_Record(&g, &p.girder_profile);
        p.wheel_load_position = c.bottom;
        Check_Load_Introduction(&p, f(), 1);
        std::string text;
        for (const std::string& line : Take_Lines()) text += line + "\n";
        EXPECT_NEAR(p.load_introduction.U_local_max, c.U, 0.0005) << c.bottom << " " << c.butt << "\n" << text;
        EXPECT_NE(text.find("Halsnähte am belasteten Flansch (GZT)"_cp), std::string::npos) << text;
        if (!c.butt) {
            EXPECT_NE(text.find("F╬\\Ed╬r(╠╬\\s╬r) = F╬\\z,Ed╬r/(2╬/.╬rs╬\\w╬r) = 1428.57 kN/m"_cp), std::string::npos) << text;
            // σ⊥ = τ⊥ and τ∥ as worked above, at one decimal
            EXPECT_NE(text.find(c.bottom ? "(202.0² + 3╬/.╬r(202.0² + 7.7²)) = 404.3 N/mm²"_cp
                                         : "(252.5² + 3╬/.╬r(252.5² + 9.7²)) = 505.4 N/mm²"_cp),
                      std::string::npos)
                << text;
            EXPECT_EQ(Get_Governing_Local_Check()->name, std::string("Halsnähte"_cp)) << text;
        } else {
            EXPECT_NE(text.find("durchgeschweißte Stumpfnähte"_cp), std::string::npos) << text;
        }
    }
    // A rolled girder has no such welds: no heading.
    Copy_Profile_Record(&heb400, &p.girder_profile);
    p.wheel_load_position = 0;
    Check_Load_Introduction(&p, f(), 1);
    std::string text;
    for (const std::string& line : Take_Lines()) text += line + "\n";
    EXPECT_EQ(text.find("Halsnähte"_cp), std::string::npos) << text;
}

}  // namespace

namespace {

// Wheel of an underslung crane whose flange points cannot be placed on the section (wheel
// distance n outside the flange): no row may be verified with stresses it does not have.
TEST_F(LoadIntroductionCheck, RowWithoutSectionStressesIsNotDeterminable) {
    PositionRecord& p = position;
    Check_Serviceability_Only();
    p.wheel_load_position = 1;
    p.n_y = -60;  // points at y = ±(150 + 60) lie outside the flange
    p.force_rows[0].My = 200e6;
    p.force_rows[1].My = 100e6;
    EXPECT_EQ(Check_Load_Introduction(&p, nullptr, 0), 1);
    EXPECT_EQ(sls[0].reserved[1], -1.0);
    EXPECT_EQ(sls[1].reserved[1], -1.0);
    EXPECT_EQ(p.load_introduction.U_sls_max, -1.0);
    EXPECT_EQ(p.load_introduction.U_local_max, -1.0);
}

}  // namespace

namespace {

// Overloaded ribs (EN 1993-6 / EN 1993-1-8 by hand, as the three-sided rib of the rib tests):
// welded girder 600 x 10, flanges 300 x 20, ribs 100 x 12 with r_st 20 and a 5 mm welds, F 700 kN
// on two ribs, the web's strip t_w + 2 x 5 sqrt 2 = 24.14 mm left to the web: F_rib = 350 x
// 0.91953 = 321.83 kN (the web keeps 56.33 kN), H = 60 x 321.83 / 560 = 34.48 kN; the flange
// welds' throat planes at 45°: sigma_perp = tau_perp = 321834 / (2 x 80) / (5 sqrt 2) = 284.47
// N/mm², tau_par = 34482 / (2 x 80 x 5) = 43.10 N/mm², condition 1 (284.47² + 3 (284.47² +
// 43.10²))^½ = 573.81 against 510 / (0.9 x 1.25) = 453.33 (S355, EN 1993-1-1 Table 3.1): U_R =
// 1.2657.  The ribs carry F / U_R = 553.0 kN, the web the rest, 700 (1 - 1/1.2657) + 56.33 =
// 203.3 kN, on s_w = s_s + 2 t_f = 100 + 40 = 140 mm: sigma_oz = 203.3e3 / (10 x 140) = 145.2
// N/mm², U 0.4091.  The ribs then work at their resistance, U_R = 1, and that is the position's
// largest local utilisation.  Half the load, 350 kN, the ribs carry at U_R = 1.2657 / 2 = 0.6329
// (the weld stresses are linear in F): the maximum grows with the load, 0.6329 to 1, never falls
// to the web's 0.4091.
TEST_F(LoadIntroductionCheck, OverloadedRibsLeaveTheRestToTheWeb) {
    PositionRecord& p = position;
    ProfileRecord g = Welded_Girder(600, 10, 300, 20, 5);
    Check_Profile_Record(&g, nullptr, 0, "");
    Copy_Profile_Record(&g, &p.girder_profile);
    p.crane_runway = 0;
    p.load_introduction.with_ribs = 1;
    p.transverse_stiffeners = 1;
    p.transverse_spacing = 1200;
    p.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 100, 12, 0, 0, 0, 0);
    p.transverse_cutout = 20;
    p.transverse_weld_flange = p.transverse_weld_web = 5;
    p.s_s = 100;
    p.F_z_Ed_uls = 700000;
    p.print_settings.detail_level = 1;
    ASSERT_EQ(Check_Load_Introduction(&p, f(), 1), 0);
    std::string text;
    for (const std::string& line : Take_Lines()) text += line + "\n";
    const double share = (300.0 - 10.0 - 10.0 * std::sqrt(2.0)) / 300.0;
    const double q = 350000.0 * share / (2.0 * 80.0), sigma = q / (5.0 * std::sqrt(2.0));
    const double tau_par = 37500.0 * share / (2.0 * 80.0 * 5.0);
    const double U_R = std::sqrt(sigma * sigma + 3.0 * (sigma * sigma + tau_par * tau_par)) / (510.0 / (0.9 * 1.25));
    EXPECT_NEAR(p.load_introduction.U_ribs, U_R, 0.002);
    const double F_web = 700000.0 * (1.0 - 1.0 / U_R) + 700000.0 * (1.0 - share);
    char web[64];
    std::snprintf(web, sizeof web, "U = %.3f", F_web / (10.0 * 140.0) / 355.0);  // 0.409
    EXPECT_NE(text.find(web), std::string::npos) << text;
    EXPECT_NE(text.find("F╬\\R╬r = 553.0 kN"_cp), std::string::npos) << text;
    EXPECT_NEAR(p.load_introduction.U_local_max, 1.0, 1e-9);

    p.F_z_Ed_uls = 350000;
    p.load_introduction.U_local_max = 0.0;
    ASSERT_EQ(Check_Load_Introduction(&p, nullptr, 0), 0);
    EXPECT_NEAR(p.load_introduction.U_ribs, U_R / 2.0, 0.002);
    EXPECT_NEAR(p.load_introduction.U_local_max, U_R / 2.0, 0.002);
}

// The same ribs at the girder end (c = 0, s_s = 100): the pair stands in the middle of the load,
// so the web reaches c + s_s/2 - t_R/2 = 0 + 50 - 6 = 44 mm beyond it towards the end, which
// limits its web strip there (EN 1993-1-5 9.1): b_w = 15 eps t_w + 44 + t_R = 122.04 + 44 + 12
// = 178.04 mm, A = 2 x 100 x 12 + 1780.4 = 4180.4 mm²; lambda = 420/(i 76.41) < 0.2 (i about 47
// mm), chi = 1: N_b,Rd = 4180.4 x 355 / gamma_M1 1.1 = 1349.14 kN.
TEST_F(LoadIntroductionCheck, RibsAtTheGirderEndTakeTheWebLeftThereAsStrut) {
    PositionRecord& p = position;
    ProfileRecord g = Welded_Girder(600, 10, 300, 20, 5);
    Check_Profile_Record(&g, nullptr, 0, "");
    Copy_Profile_Record(&g, &p.girder_profile);
    p.crane_runway = 0;
    p.load_introduction.with_ribs = 1;
    p.load_introduction.check_location = 2;
    p.load_introduction.end_distance = 0.0;
    p.transverse_stiffeners = 1;
    p.transverse_spacing = 1200;
    p.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 100, 12, 0, 0, 0, 0);
    p.transverse_cutout = 20;
    p.transverse_weld_flange = p.transverse_weld_web = 5;
    p.s_s = 100;
    p.F_z_Ed_uls = 400000;
    p.print_settings.detail_level = 2;
    ASSERT_EQ(Check_Load_Introduction(&p, f(), 2), 0);
    std::string text;
    for (const std::string& line : Take_Lines()) text += line + "\n";
    EXPECT_NE(text.find("t╬\\R╬r/2 = 44.0 mm"_cp), std::string::npos) << text;
    EXPECT_NE(text.find("+44.0+t╬\\R╬r = 178.0 mm"_cp), std::string::npos) << text;
    EXPECT_NE(text.find("= 1349.14 kN"_cp), std::string::npos) << text;
}

// The ribs are the transverse stiffeners: their spacing a and their flange welds decide the
// strut section and length of the pair (EN 1993-1-5 9.1(2), 9.4(2)).  Girder 600 x 10, S355
// (h_w = 560, 15 eps t_w = 122.04), ribs 100 x 12, F 400 kN, gamma_M1 1.1:
//   a = 150: 150 - 12 = 138 mm clear, half of it 69 < 122.04 on each side: b_w = 69 + 69 + 12
//     = 150, A = 2400 + 1500 = 3900 mm², I = 12 (210³ - 10³)/12 + 150 x 10³/12 = 9 272 500 mm⁴,
//     i = 48.76; welded (a_st,qf 5): l = 0.75 x 560 = 420, lambda = 420/(48.76 x 76.41) = 0.113;
//     not welded: l = 560, lambda = 0.150; both below 0.2, chi = 1: N_b,Rd = 3900 x 355/1.1
//     = 1258.64 kN.
//   a not given: the full strip b_w = 2 x 122.04 + 12 = 256.1 mm.
TEST_F(LoadIntroductionCheck, RibStrutTakesItsNeighboursAndFlangeWeldsFromTheStiffenerInput) {
    struct Case {
        double a, a_f;
        const char* lines[2];
    } cases[] = {
        {150, 5, {"lichter Abstand a−t╬\\R╬r = 138.0 mm"_cp, "b╬\\w╬r = 69.0+69.0+t╬\\R╬r = 150.0 mm"_cp}},
        {150, 0, {"Knicklänge l = h╬\\w╬r = 560.0 mm"_cp, "= 1258.64 kN"_cp}},
        {150, 5, {"Knicklänge l = 0.75╬/.╬rh╬\\w╬r = 420.0 mm"_cp, "= 1258.64 kN"_cp}},
        {0, 5, {"Abstand der Quersteifen nicht angegeben"_cp, "t╬\\w╬r+t╬\\R╬r = 256.1 mm"_cp}},
    };
    for (const Case& c : cases) {
        PositionRecord& p = position;
        ProfileRecord g = Welded_Girder(600, 10, 300, 20, 5);
        Check_Profile_Record(&g, nullptr, 0, "");
        Copy_Profile_Record(&g, &p.girder_profile);
        p.crane_runway = 0;
        p.load_introduction.with_ribs = 1;
        p.transverse_stiffeners = 1;
        p.transverse_spacing = c.a;
        p.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 100, 12, 0, 0, 0, 0);
        p.transverse_cutout = 20;
        p.transverse_weld_flange = c.a_f;
        p.transverse_weld_web = 5;
        p.s_s = 100;
        p.F_z_Ed_uls = 400000;
        p.print_settings.detail_level = 2;
        ASSERT_EQ(Check_Load_Introduction(&p, f(), 2), 0) << c.a;
        std::string text;
        for (const std::string& line : Take_Lines()) text += line + "\n";
        for (const char* line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
}

}  // namespace

namespace {

// Elastic behaviour of the crane runway (SLS) at the top edge of the web, the place its lines
// name: EN 1993-6 5.7.1(1) sigma_oz = F / (l_eff t_w) with l_eff = s_s + 2 t_f = 300 + 48 = 348 mm
// (not s_w = l_eff + 2 r = 402 mm of the web root):
//   sigma_oz = -100000 / (13.5 x 348) = -21.29 N/mm², U = 21.29 / 355 = 0.0600.
// SLS row, M_y 300 kNm: at the top edge of the web z = t_f = 24 mm, 176 mm above the centroid,
//   sigma_x = -300e6 x 176 / 57680e4 = -91.54 N/mm², U_sigma_x = 0.2579
// (at the root, z = 51 mm, it would be 77.5 N/mm², U 0.218).
TEST_F(LoadIntroductionCheck, ServiceabilityStressesAtTheTopEdgeOfTheWeb) {
    PositionRecord& p = position;
    Check_Serviceability_Only();
    p.force_rows[0].My = 300e6;
    ASSERT_EQ(Check_Load_Introduction(&p, f(), 2), 0);
    std::string text;
    for (const std::string& line : Take_Lines()) text += line + "\n";
    // The serviceability values labelled as such (EN 1993-6 7.3: sigma_Ed,ser <= f_y / gamma_M,ser).
    EXPECT_NE(text.find("−F╬\\z,Ed,ser╬r/(t╬\\w╬r╬/.╬rl╬\\eff╬r) = -21.3 N/mm²"_cp), std::string::npos) << text;
    EXPECT_NE(text.find("|╠╬\\x,Ed,ser╬r|"_cp), std::string::npos) << text;
    EXPECT_NE(text.find("l╬\\eff╬r = 348.0 mm"_cp), std::string::npos) << text;
    EXPECT_NEAR(sls[0].reserved[1], 300e6 * 176.0 / 57680e4 / 355.0, 0.003);
    EXPECT_NEAR(p.load_introduction.U_sls_max, sls[0].reserved[1], 1e-12);
}

// Patch loading with bending (EN 1993-1-5 7.2(1)): eta_2 + 0.8 eta_1 <= 1.4 with eta_1 of 4.6,
// N / (f_y A / gM0) + M_y / (f_y W_y / gM0), not the von Mises utilisation at the web root.
// HEB 400, S355, gM0 1.0, I_y = 57680 cm⁴, W_y = I_y / 200 = 2884 cm³, A = 197.8 cm²:
//   row 1, M_y 300 kNm: eta_1 = 300e6 / (355 x 2884e3) = 0.2930
//   row 2, N -500 kN, M_y 250 kNm: eta_1 = 500e3 / (355 x 19780) + 250e6 / (355 x 2884e3)
//                                        = 0.0712 + 0.2442 = 0.3154  (governs)
// eta_2 from the patch-loading resistance of the same web; the interaction is
// (eta_2 + 0.8 x 0.3154) / 1.4.
TEST_F(LoadIntroductionCheck, PatchLoadingInteractionTakesEta1OfTheSection) {
    PositionRecord& p = position;
    p.load_introduction.check_patch_loading = 1;
    p.load_introduction.check_location = 0;
    p.transverse_stiffeners = 1;
    p.transverse_spacing = 3000;
    p.gzt_rows[0].My = 300e6;
    p.gzt_rows[1].N = -500e3;
    p.gzt_rows[1].My = 250e6;
    ASSERT_EQ(Check_Load_Introduction(&p, f(), 1), 0);
    std::string text;
    for (const std::string& line : Take_Lines()) text += line + "\n";
    const double eta1 = 500e3 / (355.0 * 19780.0) + 250e6 / (355.0 * 2884e3);
    const double eta2 = p.load_introduction.U_patch;
    ASSERT_GT(eta2, 0.0);
    EXPECT_NEAR(p.load_introduction.U_interaction, (eta2 + 0.8 * eta1) / 1.4, 0.002) << text;
    EXPECT_NE(text.find("M╬\\y,Ed╬r/M╬\\y,Rd╬r = 0.31"_cp), std::string::npos) << text;
    EXPECT_NE(text.find("(╬uLk 2╬r)"_cp), std::string::npos) << text;
}

// The interaction of patch loading with bending (EN 1993-1-5 7.2(1)) is verified wherever a
// longitudinal stress acts, however small: a tiny η1 cannot make it govern, but a 0 in its place
// would read as "not checked", and a threshold made the rolled girder print nothing where the
// welded one of its plates printed the check.  HEB 400, S355, γM0 1.0, W_y = 57680 cm⁴/200 mm =
// 2884 cm³:
//   M_y 0.8 kNm:  η1 = 0.8e6/(355·2884e3) = 0.00078139 (below the old 0.001), interaction
//                 (η2 + 0.8·0.00078139)/1.4 printed for Lk 1;
//   M_y 0.001 kNm: η1 = 1e3/(355·2884e3) = 9.77e-7, printed 0.000 and still checked (a threshold
//                 of 1e-6 left it out, and 1.5 times the moment brought it back);
//   no N, no M:   nothing acts with the transverse load, no interaction (7.2 is not called for).
TEST_F(LoadIntroductionCheck, PatchLoadingInteractionIsPrintedForATinyMoment) {
    const struct {
        double M_y, eta1;
        std::string printed;
    } cases[] = {{0.8e6, 0.8e6 / (355.0 * 2884e3), "M╬\\y,Ed╬r/M╬\\y,Rd╬r = 0.001 (╬uLk 1╬r)"_cp},
                 {1e3, 1e3 / (355.0 * 2884e3), "M╬\\y,Ed╬r/M╬\\y,Rd╬r = 0.000 (╬uLk 1╬r)"_cp},
                 {0.0, 0.0, ""}};
    for (const auto& c : cases) {
        PositionRecord& p = position;
        p.load_introduction.check_patch_loading = 1;
        p.load_introduction.check_location = 0;
        p.transverse_stiffeners = 1;
        p.transverse_spacing = 3000;
        for (int i = 0; i < 2; ++i) p.gzt_rows[i].N = p.gzt_rows[i].My = p.gzt_rows[i].Mz = 0.0;
        p.gzt_rows[0].My = c.M_y;
        p.load_introduction.U_interaction = 0.0;
        ASSERT_EQ(Check_Load_Introduction(&p, f(), 1), 0) << c.M_y;
        std::string text;
        for (const std::string& line : Take_Lines()) text += line + "\n";
        const double eta2 = p.load_introduction.U_patch;
        ASSERT_GT(eta2, 0.0);
        if (c.eta1 > 0.0) {
            EXPECT_NEAR(p.load_introduction.U_interaction, (eta2 + 0.8 * c.eta1) / 1.4, 1e-5) << text;
            EXPECT_NE(text.find(c.printed), std::string::npos) << text;
        } else {
            EXPECT_EQ(p.load_introduction.U_interaction, 0.0);
            EXPECT_EQ(text.find("ohne Platten-/Schubbeulen"), std::string::npos) << text;
        }
    }
}

// A wheel pair on a crane runway (EN 1993-1-5 6.3): the total 2 F is checked where the wheels stand
// closely spaced, i.e. where the effective loaded length l_y of one wheel reaches the other
// (a_R < l_y); its stiff bearing length is the distance a_R of the wheels, never less than one
// wheel's s_s and, like that of a single wheel, not more than h_w (6.3(1)).  Farther apart each
// wheel acts alone.  HE 300 B as welded plates h 300, t_w 11, flanges 300 × 19 (h_w = 262 mm),
// S235, γ_M1 1.1, no transverse stiffeners (a unbounded, h_w/a = 0, k_F = 6, type a).
//   F_cr = 0.9·6·210000·11³/262 = 5760.9 kN;  m_1 = 300/11 = 27.27, 2 t_f (1 + m_1^½) =
//   38·6.2223 = 236.45 mm; m_2 = 0 below λ_F = 0.5 (6.5(1)).
//   One wheel, s_s = 300 held to 262: l_y = 498.45 mm, F_y = 235·11·498.45 = 1288.5 kN,
//     λ_F = (1288.5/5760.9)^½ = 0.4729, χ_F = 1, F_Rd = 235·498.45·11/1.1 = 1171.36 kN.
//   The pair at a_R = 200 or 262 or 498 (< 498.45): s_s = max(a_R, 300) held to 262, the same
//     F_Rd = 1171.36 kN for 2 F.
//   a_R = 499 or 1500 (>= l_y): each wheel alone, F/1171.36.
// F = 150 kN: pair 300/1171.36 = 0.2561, alone 0.1281.  F = 650 kN (the example of 163):
// alone 650/1171.36 = 0.5549 (the pair over h_w gave 1.110, "nicht ok"); at a_R = 498 the pair
// 1300/1171.36 = 1.1098 governs.  The step from 1.110 to 0.555 where a_R passes l_y is the
// clause's: its total over the centre distance held to h_w has here no more resistance than one
// wheel; the utilisation never rises as the wheels move apart.
TEST_F(LoadIntroductionCheck, WheelPairIsCheckedWhereOneWheelsLoadedLengthReachesTheOther) {
    PositionRecord& p = position;
    ProfileRecord g = Welded_Girder(300, 11, 300, 19, 5);
    Reset_Material_Record(&g.material);  // S235
    Check_Material_for_Thickness(&g.material, 19.0, nullptr, 0, "");
    Check_Profile_Record(&g, nullptr, 0, "");
    Copy_Profile_Record(&g, &p.girder_profile);
    p.load_introduction.check_uls = 0;
    p.load_introduction.check_patch_loading = 1;
    p.load_introduction.check_location = 0;
    p.transverse_stiffeners = 0;
    p.s_s = 300;
    const double F_Rd = 1171.36;
    const struct {
        double F, a_R, eta2;
        bool pair;
    } cases[] = {
        {150, 200, 300.0 / F_Rd, true},   {150, 262, 300.0 / F_Rd, true},   {150, 1500, 150.0 / F_Rd, false},
        {650, 498, 1300.0 / F_Rd, true},  {650, 499, 650.0 / F_Rd, false},  {650, 1500, 650.0 / F_Rd, false},
    };
    for (const auto& c : cases) {
        p.F_z_Ed_uls = c.F * 1000;
        p.a_R = c.a_R;
        ASSERT_EQ(Check_Load_Introduction(&p, f(), 2), 0) << c.a_R;
        std::string text;
        for (const std::string& line : Take_Lines()) text += line + "\n";
        EXPECT_NEAR(p.load_introduction.U_patch, c.eta2, 0.0005) << c.F << " " << c.a_R << "\n" << text;
        EXPECT_EQ(text.find("sicheren Seite"), std::string::npos) << text;
        EXPECT_EQ(text.find("Doppellast 2"_cp) != std::string::npos, c.pair) << c.a_R << "\n" << text;
        if (!c.pair) {
            char alone[200];
            std::snprintf(alone, sizeof alone,
                          "Doppellast: a╬\\R╬r = %.1f mm ‗ l╬\\y╬r = 498.4 mm  ê  die Lasten wirken einzeln"_cp, c.a_R);
            EXPECT_NE(text.find(alone), std::string::npos) << text;
        }
    }
}

// Two wheels (two single loads) whose spreads overlap: EN 1993-6 5.7.1(2) spreads each wheel load
// uniformly over its own length, so where a_R is shorter than that length the web strip between
// the wheels carries both.  HE 300 B as welded plates h 300, t_w 11, flanges 300 x 19, S235
// (f_y 235 for t <= 40 mm), gamma_M0 = gamma_M,ser = 1.0, s_s = 318.2 mm: at the web root
// s_w = s_s + 2 t_f = 318.2 + 38 = 356.2 mm (no root radius), at the top edge l_eff the same.
//   one wheel, F = 150 kN:  sigma_oz = 150000/(11 x 356.2) = 38.28 N/mm², U = 38.28/235 = 0.1629;
//   a_R = 250 mm < 356.2 mm: the spreads overlap over 356.2 - 250 = 106.2 mm, there
//     sigma_oz = 2 x 150000/(11 x 356.2) = 76.57 N/mm², U = 76.57/235 = 0.3258
//     (tau_o = 0.2 x 76.57 = 15.31 N/mm², U = 15.31/(235/3^½) = 0.1129 does not govern);
//   a_R = 356.2 (the spreads just touch) or 1500 mm: one wheel, 0.1629;
//   serviceability, F = 100 kN, a_R = 250: 2 x 100000/(11 x 356.2) = 51.04 N/mm², U = 0.2172;
//   two single loads of the kind "Sonstiges" (no local shear), on either flange, alike; a_R = 0 is
//   one load.
// The web-to-flange welds (a = 6) carry both loads on the overlap too: 2·150000/(2·356.2) =
// 421.1 N/mm each, σ⊥ = τ⊥ = 421.1/(6 √2) = 49.63, σ_w = 2·49.63 = 99.26 N/mm², U = 99.26/360 =
// 0.276 (one load 0.138): below the web's.
// A crane's wheel entered centric bends the web by e_y = b_k/4 = 13.75 mm (rail A55), without
// transverse stiffeners over the least favourable panel from 2 h_w on (EN 1993-6 5.7.3): I_T of
// the flange 300 x 19 by St. Venant's series 65.852 cm⁴, h_w 262, eta tanh(eta)/a at most
// 1.179222e-3 /mm at a = 3123 mm (a scan in 0.1 % steps; the long panel's limit
// 0.75·(11³/(π·262·65.852e4))^½ = 1.175275e-3), sigma_T = 6 F 13.75/11²·1.179222e-3 =
// 8.04015e-4 F: 120.60 N/mm² for 150 kN, 80.40 for 100 kN, added to |sigma_oz| in the check of
// the wheel alone (U = (|sigma_oz| + sigma_T)/235); the other loads have none.
TEST_F(LoadIntroductionCheck, OverlappingSpreadsOfTwoWheelsAddTheirLocalStresses) {
    PositionRecord& p = position;
    ProfileRecord g = Welded_Girder(300, 11, 300, 19, 6);
    Reset_Material_Record(&g.material);  // S235
    Check_Material_for_Thickness(&g.material, 19.0, nullptr, 0, "");
    ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
    Copy_Profile_Record(&g, &p.girder_profile);
    p.s_s = 318.2;
    const struct {
        int crane, bottom, uls;
        double a_R, F, sigma;
        bool pair;
    } cases[] = {
        {1, 0, 1, 250.0, 150.0, 76.57, true},   {1, 0, 1, 356.2, 150.0, 38.28, false},
        {1, 0, 1, 1500.0, 150.0, 38.28, false}, {1, 0, 0, 250.0, 100.0, 51.04, true},
        {0, 0, 1, 250.0, 150.0, 76.57, true},   {0, 1, 1, 250.0, 150.0, 76.57, true},
        {0, 0, 1, 0.0, 150.0, 38.28, false},
    };
    for (const auto& c : cases) {
        p.crane_runway = c.crane;
        p.load_introduction.load_kind = c.crane ? p.load_introduction.load_kind : LOAD_OTHER;
        p.wheel_load_position = c.bottom;
        p.load_introduction.check_uls = c.uls;
        p.load_introduction.check_sls = !c.uls;
        p.F_z_Ed_uls = c.uls ? c.F * 1000 : 0.0;
        p.F_z_Ed = c.uls ? 0.0 : c.F * 1000;
        p.a_R = c.a_R;
        ASSERT_EQ(Check_Load_Introduction(&p, f(), 2), 0) << c.crane << c.uls << " " << c.a_R;
        std::string text;
        for (const std::string& line : Take_Lines()) text += line + "\n";
        const double sigma_T = c.crane ? 8.04015e-4 * c.F * 1000 : 0.0;
        EXPECT_NEAR(p.load_introduction.U_local_max, (c.sigma + sigma_T) / 235.0, 0.0005)
            << c.crane << c.bottom << c.uls << " " << c.a_R << "\n" << text;
        char line[200];
        std::snprintf(line, sizeof line, "zweite Last im Abstand a╬\\R╬r = %.1f mm < %s = 356.2 mm:"_cp, c.a_R,
                      c.uls ? "s╬\\w╬r"_cp : "l╬\\eff╬r"_cp);
        EXPECT_EQ(text.find(line) != std::string::npos, c.pair) << c.a_R << "\n" << text;
        if (c.pair) {
            EXPECT_NE(text.find("überlagern sich auf"_cp), std::string::npos) << text;
            std::snprintf(line, sizeof line, ") = %.1f N/mm²"_cp, -c.sigma);
            EXPECT_NE(text.find(line), std::string::npos) << text;
        }
    }
    // A combination's σ_v takes the same σ_oz of both loads and says so too: with ribs the load
    // alone goes to the ribs, and the combination's line is the only place where the web's σ_oz
    // stands (a_R = 250 mm, M_y = 100 kNm in row 1).
    p.crane_runway = 1, p.wheel_load_position = 0, p.a_R = 250.0;
    p.load_introduction.check_uls = 1, p.load_introduction.check_sls = 0;
    p.F_z_Ed_uls = 150000.0, p.F_z_Ed = 0.0;
    p.gzt_rows[0].My = 100e6;
    Take_Lines();
    ASSERT_EQ(Check_Load_Introduction(&p, f(), 1), 0);
    std::string text;
    int said = 0;
    for (const std::string& line : Take_Lines()) {
        text += line + "\n";
        if (line.find("zweite Last im Abstand a╬\\R╬r = 250.0 mm < s╬\\w╬r = 356.2 mm:"_cp) != std::string::npos) ++said;
    }
    EXPECT_EQ(said, 2) << text;  // the load alone, row 1
    p.gzt_rows[0] = LoadRow{};
}

// Two single loads of the kind "Sonstiges" on a girder that is no crane runway are checked as a
// crane's wheels are (EN 1993-1-5 6.3(2)), on the top flange as on the bottom flange of the girder
// turned upside down.  Welded I 600 x 8, loaded flange 250 x 15, the other 200 x 12, S235,
// γ_M1 1.1, no transverse stiffeners (a unbounded, k_F = 6, type a), h_w = 600 - 15 - 12 = 573 mm,
// s_s = 100 mm, F_z,Ed = 120 kN per load, the German annex's m_2 = 0 (6.5(1)):
//   F_cr = 0.9·6·210000·8³/573 = 1013.28 kN (6.4(1));  m_1 = 235·250/(235·8) = 31.25 (6.5(1)),
//   2 t_f (1 + √m_1) = 30·6.5902 = 197.71 mm (6.5(2));
//   one load: l_y = 100 + 197.71 = 297.71 mm, F_y = 235·8·297.71 = 559.69 kN, λ_F = √(559.69/1013.28)
//     = 0.7432, χ_F = 0.5/0.7432 = 0.6728 (6.4), L_eff = 200.28 mm, F_Rd = 235·200.28·8/1.1
//     = 342.31 kN, η_2 = 120/342.31 = 0.3506;
//   the pair at a_R = 250 mm < l_y: s_s = 250, l_y = 447.71 mm, F_y = 841.69 kN, λ_F = 0.9114,
//     χ_F = 0.5486, L_eff = 245.61 mm, F_Rd = 419.77 kN, η_2 = 240/419.77 = 0.5717;
//   a_R = 400 mm >= l_y: each load alone, 0.3506, with the line saying why; a_R = 0: one load.
// The flange that does not carry the loads differs, so a check that took it gives other values.
TEST_F(LoadIntroductionCheck, TwoSingleLoadsOfAGirderWithoutCraneAlikeOnEitherFlange) {
    PositionRecord& p = position;
    p.crane_runway = 0;
    p.load_introduction.load_kind = LOAD_OTHER;
    p.load_introduction.check_uls = 0;
    p.load_introduction.check_patch_loading = 1;
    p.load_introduction.check_location = 0;
    p.transverse_stiffeners = 0;
    p.s_s = 100;
    p.F_z_Ed_uls = 120000;
    const struct {
        double a_R, eta2;
        bool pair, alone;
    } cases[] = {
        {0, 120.0 / 342.31, false, false},
        {250, 240.0 / 419.77, true, false},
        {400, 120.0 / 342.31, false, true},
    };
    for (int bottom : {0, 1}) {
        ProfileRecord g = Welded_Girder(600, 8, 250, 15);
        if (bottom) {
            g.b_fo = 200, g.t_fo = 12;  // upside down: the loaded flange below
        } else {
            g.b_fu = 200, g.t_fu = 12;
        }
        Reset_Material_Record(&g.material);  // S235
        Check_Material_for_Thickness(&g.material, 15.0, nullptr, 0, "");
        ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
        Copy_Profile_Record(&g, &p.girder_profile);
        p.wheel_load_position = bottom;
        for (const auto& c : cases) {
            p.a_R = c.a_R;
            ASSERT_EQ(Check_Load_Introduction(&p, f(), 2), 0) << bottom << " " << c.a_R;
            std::string text;
            for (const std::string& line : Take_Lines()) text += line + "\n";
            EXPECT_NEAR(p.load_introduction.U_patch, c.eta2, 0.0005) << bottom << " " << c.a_R << "\n" << text;
            EXPECT_EQ(text.find("Doppellast 2"_cp) != std::string::npos, c.pair) << bottom << " " << c.a_R << "\n" << text;
            char alone[200];
            std::snprintf(alone, sizeof alone,
                          "Doppellast: a╬\\R╬r = %.1f mm ‗ l╬\\y╬r = 297.7 mm  ê  die Lasten wirken einzeln"_cp, c.a_R);
            EXPECT_EQ(text.find(alone) != std::string::npos, c.alone) << bottom << " " << c.a_R << "\n" << text;
            EXPECT_EQ(p.wheel_load_position, bottom) << "the girder is turned back";
            EXPECT_DOUBLE_EQ(p.girder_profile.b_fu, bottom ? 250.0 : 200.0);
        }
    }
    // A support on the bottom flange is one reaction, whatever a_R holds.
    p.load_introduction.load_kind = LOAD_SUPPORT;
    p.load_introduction.check_location = 1;
    p.a_R = 250;
    ASSERT_EQ(Check_Load_Introduction(&p, f(), 2), 0);
    std::string text;
    for (const std::string& line : Take_Lines()) text += line + "\n";
    EXPECT_EQ(text.find("Doppellast"), std::string::npos) << text;
}

// An underslung crane on IPN 300 (S235, rolled with 14 % sloped flanges), M_y = 80 kNm, wheel
// n = 25 mm from the flange edge, l_eff = 200 mm, F = 50 kN.  The girder takes the values of its
// rolled outline (worked apart from the program by Green's theorem over the polygon with the
// radii as arcs: A = 68.995 cm², I_y = 9785.10 cm⁴, I_z = 449.52 cm⁴; EN 10365 69.0 / 9800 / 451),
// not those of flanges 16.2 mm thick throughout (70.40 / 10061.3 / 530.8).
//   EN 1993-6 6.7: sigma_f,Ed at the flange's mid-plane, z = 150 - 16.2/2 = 141.9 mm:
//     80e6·141.9/9785.10e4 = 116.01 N/mm² (112.8 with the parallel flanges);
//     t at the wheel = 16.2 + 0.14 (25 - 31.25) = 15.325 mm, m = 57.1 - 25 - 0.8·10.8 = 23.46 mm,
//     F_f,Rd = 200·15.325²·235/(4·23.46)·[1 - (116.01/235)²] = 88.96 kN, U = 50/88.96 = 0.5620.
//   Serviceability, underside of the flange (z = 150 mm): sigma_x = 80e6·150/9785.10e4 =
//     122.6 N/mm² at the points 0, 1, 2 (119.3 with the parallel flanges).
TEST_F(LoadIntroductionCheck, TaperedBottomFlangeTakesTheSectionOfItsRolledOutline) {
    PositionRecord& p = position;
    const ProfileRecord g = Ipn_300_Girder();
    ProfileRecord section = g;
    ASSERT_EQ(Calc_Load_Introduction_Section_Values(&p, &section, 0), 0);
    EXPECT_NEAR(section.A, 6899.5, 3.0);
    EXPECT_NEAR(section.I_y, 9785.10e4, 5e-4 * 9785.10e4);
    EXPECT_NEAR(section.I_z, 449.52e4, 5e-4 * 449.52e4);
    // With a flat 80 × 8 on one face at mid-height (z = 150 mm, on the centroid): A + 6.40 cm²,
    // I_y + 80·8³/12 = + 0.34 cm⁴.
    p.longitudinal_stiffeners = 1;
    StiffenerGroup& group = p.stiffener_groups[0];
    group.count = 1, group.first_distance = 150, group.spacing = 0, group.side = 0;
    group.profile = Make_Profile(PROFILE_FLAT_BAR, 80, 8, 0, 0, 0, 0);
    Check_Profile_Record(&group.profile, nullptr, 0, "");
    section = g;
    ASSERT_EQ(Calc_Load_Introduction_Section_Values(&p, &section, 0), 0);
    EXPECT_NEAR(section.A, 6899.5 + 640.0, 3.0);
    EXPECT_NEAR(section.z_s, 150.0, 0.01);
    EXPECT_NEAR(section.I_y, 9785.10e4 + 80.0 * 512.0 / 12.0, 5e-4 * 9785.10e4);
    p.longitudinal_stiffeners = 0, group.count = 0;
    p.wheel_load_position = 1;
    p.n_y = 25;
    p.a_R = 3000;
    p.s_s = 200;
    p.F_z_Ed_uls = 50000;
    p.gzt_rows[0].My = 80e6;
    p.print_settings.detail_level = 2;
    ASSERT_EQ(Check_Load_Introduction(&p, f(), 2), 0);
    std::string text;
    for (const std::string& line : Take_Lines()) text += line + "\n";
    EXPECT_NE(text.find("Normalspannung ╠╬\\x,Ed╬r = 116.0 N/mm²"_cp), std::string::npos) << text;
    EXPECT_NEAR(p.load_introduction.U_uls_max, 50.0 / 88.96, 0.0005) << text;
    // Serviceability: the global stress at the points of the flange's underside, labelled as a
    // serviceability value (EN 1993-6 7.3: sigma_Ed,ser).
    Check_Serviceability_Only();
    p.force_rows[0].My = 80e6;
    p.F_z_Ed = 50000;
    ASSERT_EQ(Check_Load_Introduction(&p, f(), 2), 0);
    text.clear();
    for (const std::string& line : Take_Lines()) text += line + "\n";
    for (int k = 0; k < 3; ++k) {
        const std::string at = Format_To_Static_Buffer("╠╬\\x,Ed,ser╬r(%d) = 122.6 N/mm²"_cp, k);
        EXPECT_NE(text.find(at), std::string::npos) << k << "\n" << text;
    }
}

// The same underslung crane on IPN 300 with a torque M_x = 2 kNm besides M_y = 80 kNm
// (serviceability): the St. Venant shear stress tau_t = M_x t/I_T of the open section at each of
// the bottom flange's points takes the flange's thickness there, not the tabulated mean 16.2 mm
// (t_f holds at b/4 = 31.25 from the tip, slope 14 %):
//   (0) web face, 57.1 from the tip:  t = 16.2 + 0.14·(57.1 - 31.25) = 19.819 mm
//   (1) wheel, n = 25 from the tip:   t = 16.2 + 0.14·(25 - 31.25)   = 15.325 mm
//   (2) tip:                          t = 16.2 - 0.14·31.25          = 11.825 mm
// With V = 0 the points' shear stress is tau_t alone.
TEST_F(LoadIntroductionCheck, TorsionAtTheTaperedBottomFlangeTakesTheThicknessAtEachPoint) {
    PositionRecord& p = position;
    const ProfileRecord g = Ipn_300_Girder();
    ProfileRecord section = g;
    ASSERT_EQ(Calc_Load_Introduction_Section_Values(&p, &section, 0), 0);
    ASSERT_GT(section.I_T, 0.0);
    p.wheel_load_position = 1;
    p.n_y = 25;
    p.a_R = 3000;
    p.s_s = 200;
    p.print_settings.detail_level = 2;
    Check_Serviceability_Only();
    const double M_x = 2e6;
    p.force_rows[0].My = 80e6;
    p.force_rows[0].Mx = M_x;
    p.F_z_Ed = 50000;
    ASSERT_EQ(Check_Load_Introduction(&p, f(), 2), 0);
    std::string text;
    for (const std::string& line : Take_Lines()) text += line + "\n";
    const double t[3] = {19.819, 15.325, 11.825};
    double tau[3];
    for (int k = 0; k < 3; ++k) tau[k] = M_x * t[k] / section.I_T;
    const std::string line = Format_To_Static_Buffer(
        "Í╬\\t╬r(0) = %.1lf, Í╬\\t╬r(1) = %.1lf, Í╬\\t╬r(2) = %.1lf N/mm² (geneigter Flansch: t = 19.8, 15.3, 11.8 mm)"_cp,
        tau[0], tau[1], tau[2]);
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    for (int k = 0; k < 3; ++k) {
        const std::string at = Format_To_Static_Buffer("Í╬\\Ed,ser╬r(%d) = %.1lf N/mm²"_cp, k, tau[k]);
        EXPECT_NE(text.find(at), std::string::npos) << at << "\n" << text;
    }
    // I_T stands on the formula's line, so that each tau_t can be retraced from M_x and t.
    const std::string with_I_T = Format_To_Static_Buffer(
        "Í╬\\t╬r = |M╬\\x╬r|%st/I╬\\T╬r mit I╬\\T╬r = %.2lf cm╬/4╬r:"_cp, MultiplyDotText, section.I_T * 1e-4);
    EXPECT_NE(text.find(with_I_T), std::string::npos) << with_I_T << "\n" << text;
}

// eta_1 of EN 1993-1-5 4.6 with M_z: W_el,z = I_z / y_max, y_max from the centroid to the flange
// tip (or a stiffener standing out farther).  HE 400 A, S235, gamma_M0 1.0, M_z = 20 kNm alone
// (EN 10365: A = 159.0 cm², I_z = 8564 cm⁴, b 300, t_w 11):
//   bare: W_z = 8564/15 = 570.9 cm³, M_z,Rd = 134.2 kNm, eta_1 = 20/134.2 = 0.1491
//     (y_max = b/2 + |y_s| with y_s the record's -150 from the left edge gave 0.298);
//   a flat 100 × 10 on one face at mid-height: centroid 1000·55.5/16898 = 3.28 mm off the web
//     axis, I_z = 8564 + 10·100³/12·1e-4 + 10·55.5²·1e-2 - 168.98·0.3284² = 8937.1 cm⁴,
//     y_max = 150 + 3.28 = 153.28 mm, eta_1 = 20e6·153.28/(235·8937.1e4) = 0.1460.
// eta_1 comes back from the interaction (eta_2 + 0.8 eta_1)/1.4.
TEST_F(LoadIntroductionCheck, PatchLoadingInteractionTakesMzAtTheFlangeTip) {
    PositionRecord& p = position;
    ProfileRecord g = Catalogue_Profile("HE400A", PROFILE_H);
    Reset_Material_Record(&g.material);  // S235
    ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
    Copy_Profile_Record(&g, &p.girder_profile);
    p.load_introduction.check_patch_loading = 1;
    p.load_introduction.check_location = 0;
    p.transverse_stiffeners = 1;
    p.transverse_spacing = 3000;
    p.gzt_rows[0].Mz = 20e6;
    const struct {
        int stiffener;
        double eta1;
    } cases[] = {{0, 0.1491}, {1, 0.1460}};
    for (const auto& c : cases) {
        p.longitudinal_stiffeners = c.stiffener;
        StiffenerGroup& group = p.stiffener_groups[0];
        group.count = c.stiffener, group.first_distance = 195, group.spacing = 0, group.side = 0;
        group.profile = Make_Profile(PROFILE_FLAT_BAR, 100, 10, 0, 0, 0, 0);
        Check_Profile_Record(&group.profile, nullptr, 0, "");
        ASSERT_EQ(Check_Load_Introduction(&p, f(), 1), 0) << c.stiffener;
        std::string text;
        for (const std::string& line : Take_Lines()) text += line + "\n";
        const double eta2 = p.load_introduction.U_patch;
        ASSERT_GT(eta2, 0.0);
        EXPECT_NEAR((1.4 * p.load_introduction.U_interaction - eta2) / 0.8, c.eta1, 0.0015) << c.stiffener << "\n"
                                                                                            << text;
    }
}

}  // namespace

namespace {

class LoadIntroductionSpreads : public LoadIntroductionCheck {};

// The cantilever model of the flange bending (SLS) of a load "Sonstiges" on HEB 400 (S355 in the
// fixture, t_f 24 <= 40: σ_Rd = 355/1.0), F = 300 kN over s_s = 40 mm, on either flange (the
// girder is symmetric, so both read alike):
//   s_s' = t_w + 2 t_f + (4 - 2√2) r = 13.5 + 48 + 1.171573·27 = 93.1325 mm,
//   l = (s_s' - t_w - 2r)/2 = (93.1325 - 13.5 - 54)/2 = 12.8162 mm,
//   M = F l²/(2 s_s') = 300000·164.256/186.265 = 264552 N·mm.
// The load reaches the fixed edge over b = s_s + 2l = 65.632 mm (45°):
//   σ_oy = 6M/(b t²) = 6·264552/(65.632·576) = 41.988 N/mm², U = 0.1183
//   (a 1000 mm strip gave 2.756 N/mm², U 0.008: "nicht relevant").
// At the girder end, c = 5 mm from the load's edge: b = s_s + l + c = 57.816, σ 47.664, U 0.1343.
// A second load at a_R = 60 mm: half the distance, b = s_s/2 + l + a_R/2 = 62.816, σ 43.870,
// U 0.1236.  Both: b = s_s/2 + c + a_R/2 = 55.0, σ 50.105, U 0.1411.
TEST_F(LoadIntroductionSpreads, CantileverFlangeBendingTakesTheStripTheLoadReaches) {
    PositionRecord& p = position;
    Check_Serviceability_Only();
    p.crane_runway = 0;
    p.load_introduction.load_kind = LOAD_OTHER;
    p.F_z_Ed = 300000;
    p.F_z_Ed_uls = 0;
    p.s_s = 40;
    const struct {
        const char* what;
        int location;
        double c, a_R, b, U;
        const char* formula;
    } cases[] = {
        {"span", 0, 0.0, 0.0, 65.6, 41.988 / 355.0, "s╬\\s╬r+2"_cp},
        {"girder end", 2, 5.0, 0.0, 57.8, 47.664 / 355.0, "s╬\\s╬r+l+c"_cp},
        {"second load", 0, 0.0, 60.0, 62.8, 43.870 / 355.0, "s╬\\s╬r/2+l+a╬\\R╬r/2"_cp},
        {"end and second load", 2, 5.0, 60.0, 55.0, 50.105 / 355.0, "s╬\\s╬r/2+c+a╬\\R╬r/2"_cp},
    };
    for (int bottom : {0, 1}) {
        for (const auto& c : cases) {
            p.wheel_load_position = bottom;
            p.load_introduction.check_location = c.location;
            p.load_introduction.end_distance = c.c;
            p.a_R = c.a_R;
            ASSERT_EQ(Check_Load_Introduction(&p, f(), 2), 0) << c.what;
            std::string text;
            for (const std::string& line : Take_Lines()) text += line + "\n";
            EXPECT_NEAR(p.load_introduction.U_local_max, c.U, 0.0005) << bottom << " " << c.what << "\n" << text;
            char strip[120];
            std::snprintf(strip, sizeof strip, "Streifen längs des Trägers b = %s"_cp, c.formula);
            EXPECT_NE(text.find(strip), std::string::npos) << c.what << "\n" << text;
            std::snprintf(strip, sizeof strip, " = %.1f mm (Lastausbreitung unter 45° bis zur Einspannung)"_cp, c.b);
            EXPECT_NE(text.find(strip), std::string::npos) << c.what << "\n" << text;
        }
    }
}

// Two loads at the girder end on HEB 300 (rolled, r 27, S235), ULS, F = 150 kN each over
// s_s = 264.2 mm, the end load c = 20 mm from the girder end:
//   s_w in the span = s_s + 2(t_f + r) = 264.2 + 92 = 356.2 mm;
//   s_w,end = s_s + t_f + r + c = 264.2 + 46 + 20 = 330.2 mm (shortened towards the end only).
// The end load reaches s_s/2 + t_f + r = 178.1 mm towards the span, the inner load as far back:
// they overlap where a_R < 356.2 mm.  a_R = 340: on 16.2 mm
//   σ_oz = 150000/(11·330.2) + 150000/(11·356.2) = 41.297 + 38.283 = 79.580 N/mm², U 0.3386
// (decided against s_w,end alone the pair was missed: 41.297, U 0.1757).  a_R = 360: each
// alone, 41.297.  In the span (no end) a_R = 340: 2·38.283 = 76.566.
TEST_F(LoadIntroductionSpreads, TwoLoadsAtTheGirderEndOverlapFromBothSpreadsAsTheyLie) {
    PositionRecord& p = position;
    ProfileRecord g = Rolled_Girder(300, 11, 300, 19, 27);
    Reset_Material_Record(&g.material);  // S235
    ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
    Copy_Profile_Record(&g, &p.girder_profile);
    p.crane_runway = 0;
    p.load_introduction.load_kind = LOAD_OTHER;
    p.F_z_Ed_uls = 150000;
    p.F_z_Ed = 0;
    p.s_s = 264.2;
    const struct {
        int location;
        double a_R, sigma;
        bool pair;
    } cases[] = {
        {2, 340.0, 79.580, true},
        {2, 360.0, 41.297, false},
        {0, 340.0, 76.566, true},
    };
    for (const auto& c : cases) {
        p.load_introduction.check_location = c.location;
        p.load_introduction.end_distance = 20;
        p.a_R = c.a_R;
        ASSERT_EQ(Check_Load_Introduction(&p, f(), 2), 0) << c.location << " " << c.a_R;
        std::string text;
        for (const std::string& line : Take_Lines()) text += line + "\n";
        EXPECT_NEAR(p.load_introduction.U_local_max, c.sigma / 235.0, 0.0003) << c.location << " " << c.a_R << "\n"
                                                                              << text;
        EXPECT_EQ(text.find("zweite Last im Abstand a╬\\R╬r"_cp) != std::string::npos, c.pair) << text;
        if (c.pair && c.location == 2) {
            EXPECT_NE(text.find("zweite Last im Abstand a╬\\R╬r = 340.0 mm < s╬\\w╬r = 356.2 mm:"_cp), std::string::npos)
                << text;
            EXPECT_NE(text.find("überlagern sich auf s╬\\w╬r − a╬\\R╬r = 16.2 mm"_cp), std::string::npos) << text;
            EXPECT_NE(text.find("s╬\\w,Ende╬r = 330.2 mm,  s╬\\w╬r = 356.2 mm"_cp), std::string::npos) << text;
        }
    }
}

}  // namespace

namespace {

// Full-height ribs switch patch loading off only where they carry the load.  Welded girder
// h 620, web 600 x 10, flanges 200 x 10, a 4, S235, transverse stiffeners a = 3000, a load
// "Sonstiges" on the top flange over s_s = 400 mm, γ_M1 1.1, the German annex's m_2 = 0
// (EN 1993-1-5 6.4, 6.5):
//   k_F = 6 + 2 (600/3000)² = 6.08, F_cr = 0.9·6.08·210000·10³/600 = 1915.2 kN;
//   m_1 = 235·200/(235·10) = 20, l_y = 400 + 2·10 (1 + √20) = 509.44 mm, F_y = 235·10·509.44
//   = 1197.19 kN, λ_F = √(1197.19/1915.2) = 0.7906, χ_F = 0.5/0.7906 = 0.6324,
//   F_Rd = 235·0.6324·509.44·10/1.1 = 688.28 kN: η_2 = 850/688.28 = 1.2350, 300/688.28 = 0.4359.
// Ribs 90 x 6 (c/t = 15 > 14 ε = 14, class 4) carry nothing: the web keeps 850 kN and its patch
// check; ribs 90 x 10 under 300 kN carry it (checked, not overloaded): no patch check; ribs not
// checked (no ultimate check) are no ribs for the web.
TEST_F(LoadIntroductionCheck, FullHeightRibsSwitchPatchLoadingOffOnlyWhereTheyCarryTheLoad) {
    const struct {
        const char* what;
        int with_ribs;
        double t_R, F;
        int check_uls;
        double eta2;
        const char* line;
    } cases[] = {
        {"no ribs", 0, 0, 850000, 1, 850.0 / 688.28, nullptr},
        {"class-4 ribs", 1, 6, 850000, 1, 850.0 / 688.28, "Rippen tragen die Last nicht: der Steg trägt die volle Last"_cp},
        {"ribs not checked", 1, 10, 850000, 0, 850.0 / 688.28, "Rippen nicht nachgewiesen (kein Nachweis GZT)"},
        {"carrying ribs", 1, 10, 300000, 1, 0.0, "Last über Rippen (Steifenquerschnitt mit Stegstreifen) abgetragen"_cp},
        {"no ribs, 300 kN", 0, 0, 300000, 1, 300.0 / 688.28, nullptr},
    };
    for (const auto& c : cases) {
        PositionRecord& p = position;
        ProfileRecord g = Welded_Girder(620, 10, 200, 10, 4);
        Reset_Material_Record(&g.material);  // S235
        Check_Material_for_Thickness(&g.material, 10.0, nullptr, 0, "");
        ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
        Copy_Profile_Record(&g, &p.girder_profile);
        Copy_Material_Record(&g.material, &p.girder_material);
        p.crane_runway = 0;
        p.load_introduction.load_kind = LOAD_OTHER;
        p.load_introduction.check_location = 0;
        p.load_introduction.check_uls = c.check_uls;
        p.load_introduction.check_patch_loading = 1;
        p.load_introduction.with_ribs = c.with_ribs;
        p.load_introduction.ribs_full_height = c.with_ribs;
        p.transverse_stiffeners = 1;
        p.transverse_spacing = 3000;
        p.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 90, c.with_ribs ? c.t_R : 10, 0, 0, 0, 0);
        p.transverse_cutout = 0;
        p.transverse_weld_flange = p.transverse_weld_web = 0;
        p.a_R = 0;
        p.s_s = 400;
        p.F_z_Ed_uls = c.F;
        Check_Load_Introduction(&p, f(), 2);
        std::string text;
        for (const std::string& line : Take_Lines()) text += line + "\n";
        EXPECT_NEAR(p.load_introduction.U_patch, c.eta2, 0.0005) << c.what << "\n" << text;
        if (c.line != nullptr) {
            EXPECT_NE(text.find(c.line), std::string::npos) << c.what << "\n" << text;
        }
        if (c.eta2 > 1.0) {
            EXPECT_GE(p.load_introduction.U_local_max, c.eta2 - 0.0005) << c.what;
        }
    }
}

// The web of ribs that carry nothing gets the preconditions of a web without ribs: web 600 x 6
// (h_w/t_w = 100 > 72 ε/η = 72/1.2 = 60, EN 1993-1-5 5.1(2)), class-4 ribs 90 x 6 under 420 kN:
// F_cr = 0.9·6.08·210000·6³/600 = 413.68 kN, m_1 = 33.33, l_y = 400 + 20 (1 + 5.7735) = 535.47
// mm, F_y = 755.01 kN, λ_F = 1.3510, χ_F = 0.3701, F_Rd = 254.03 kN: η_2 = 420/254.03 = 1.6533.
TEST_F(LoadIntroductionCheck, RibsThatCarryNothingLeaveTheWebItsSlendernessPrecondition) {
    PositionRecord& p = position;
    ProfileRecord g = Welded_Girder(620, 6, 200, 10, 4);
    Reset_Material_Record(&g.material);  // S235
    Check_Material_for_Thickness(&g.material, 10.0, nullptr, 0, "");
    ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
    Copy_Profile_Record(&g, &p.girder_profile);
    p.crane_runway = 0;
    p.load_introduction.load_kind = LOAD_OTHER;
    p.load_introduction.check_patch_loading = 1;
    p.load_introduction.with_ribs = p.load_introduction.ribs_full_height = 1;
    p.transverse_stiffeners = 1;
    p.transverse_spacing = 3000;
    p.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 90, 6, 0, 0, 0, 0);
    p.s_s = 400;
    p.F_z_Ed_uls = 420000;
    Check_Load_Introduction(&p, f(), 1);
    std::string text;
    for (const std::string& line : Take_Lines()) text += line + "\n";
    EXPECT_NEAR(p.load_introduction.U_patch, 420.0 / 254.03, 0.0005) << text;
    ASSERT_EQ(Get_Load_Introduction_Prerequisite_Count(), 1) << text;
    const std::string note = Get_Load_Introduction_Prerequisite_At(0);
    EXPECT_NE(note.find("= 100.00 > 72"), std::string::npos) << note;
    EXPECT_NE(note.find("= 60.00 (Schubbeulen)"), std::string::npos) << note;
}

// The precondition h_w/t_w <= 72 eps/eta of a web above S460 takes eta = 1.0 (EN 1993-1-5
// 5.1(2)): S690, eps = (235/690)^½ = 0.58359, 72·0.58359/1.0 = 42.02 (eta 1.2 gave 35.02).
// Welded I with flanges 200 x 10: h_w 400 x 10 (40.00) meets it, h_w 440 x 10 (44.00) does not.
TEST_F(LoadIntroductionCheck, WebSlendernessAboveS460TakesEtaOne) {
    struct Case {
        double h;
        int exceeded;
        const char* note;
    } cases[] = {
        {420, 0, ""},
        {460, 1, "= 44.00 > 72"},
    };
    for (const auto& c : cases) {
        ProfileRecord g = Welded_Girder(c.h, 10, 200, 10, 4);
        Reset_Material_Record(&g.material);
        for (int k = 0; k < STEEL_GRADE_LIST_COUNT; ++k)
            if (std::string(SteelGradeNameTable[k]).rfind("S690 Q", 0) == 0) g.material.grade = k;
        Check_Material_for_Thickness(&g.material, 10.0, nullptr, 0, "");
        ASSERT_EQ(g.material.f_y, 690.0);
        ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
        Reset_Governing_Local_Check();
        EXPECT_EQ(Check_Load_Introduction_Web_Slenderness(&g, f(), 1), c.exceeded) << c.h;
        std::string text;
        for (const std::string& line : Take_Lines()) text += line + "\n";
        EXPECT_NE(text.find("= 42.02"), std::string::npos) << text;
        EXPECT_NE(text.find("┴ = 1.00 für Stahlgüten über S460"_cp), std::string::npos) << text;
        ASSERT_EQ(Get_Load_Introduction_Prerequisite_Count(), c.exceeded) << text;
        if (c.exceeded) {
            const std::string note = Get_Load_Introduction_Prerequisite_At(0);
            EXPECT_NE(note.find(c.note), std::string::npos) << note;
            EXPECT_NE(note.find("= 42.02 (Schubbeulen)"), std::string::npos) << note;
        }
    }
}

// Welded I 900 x 10, flanges 300 x 20, welds a 6, S235, full-height ribs 90 x 10 at a = 2000,
// patch loading on: two loads "Sonstiges" over s_s = 80 mm, a_R apart, ribs under one.
void Two_Loads_With_A_Rib_Pair(PositionRecord& p, ProfileRecord g, double a_R) {
    Reset_Material_Record(&g.material);  // S235
    Check_Material_for_Thickness(&g.material, 20.0, nullptr, 0, "");
    ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
    Copy_Profile_Record(&g, &p.girder_profile);
    p.crane_runway = 0;
    p.load_introduction.load_kind = LOAD_OTHER;
    p.load_introduction.check_patch_loading = 1;
    p.load_introduction.with_ribs = p.load_introduction.ribs_full_height = 1;
    p.transverse_stiffeners = 1;
    p.transverse_spacing = 2000;
    p.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 90, 10, 0, 0, 0, 0);
    p.s_s = 80;
    p.a_R = a_R;
}

// Two loads "Sonstiges" a_R = 100 mm apart, ribs under one: welded I 900 x 10, flanges 300 x 20,
// welds a 6, S235, 200 kN each over s_s = 80 mm, s_w = 80 + 2·20 = 120 mm > a_R, so the spreads
// overlap (EN 1993-6 5.7.1).  The ribs 90 x 10 carry their load but for the web's strip over
// t_w + 2·6√2 = 26.97 mm: F_rib = 100·(300 − 26.97)/300 = 91.01 kN, the web keeps 200 − 182.02
// = 17.98 kN; the second load stays with the web in full: σ_oz = (17.98 + 200)·10³/(10·120) =
// 181.65 N/mm², U = 181.65/235 = 0.7730 against f_y/γ_M0 (the second load alone: 166.7, 0.709).
// The web h_w/t_w = 860/10 = 86 > 60 fails the precondition printed with patch loading, which
// then checks the second load, without ribs, alone: type (a), k_F = 6 + 2 (860/2000)² = 6.3698,
// F_cr = 0.9·6.3698·210000·1000/860 = 1399.87 kN, m_1 = 30, l_y = 80 + 40 (1 + √30) = 339.09 mm,
// F_y = 796.86 kN, λ_F = 0.7545, χ_F = 0.6627, F_Rd = 480.08 kN, η_2 = 200/480.08 = 0.4166.
TEST_F(LoadIntroductionCheck, RibsUnderOneOfTwoOverlappingLoadsLeaveTheOtherToTheWeb) {
    PositionRecord& p = position;
    Two_Loads_With_A_Rib_Pair(p, Welded_Girder(900, 10, 300, 20, 6), 100);
    ASSERT_FALSE(HasFatalFailure());
    p.F_z_Ed_uls = 200000;
    p.gzt_rows[0].My = 100e6;  // a combination: its header names the web's load
    ASSERT_EQ(Check_Load_Introduction(&p, f(), 2), 0);
    std::string text;
    for (const std::string& line : Take_Lines()) text += line + "\n";
    EXPECT_NE(text.find("Steglastanteil F╬\\c,Ed╬r−2╬/.╬rF = 17.98 kN"_cp), std::string::npos) << text;
    EXPECT_NE(text.find("= 181.7 N/mm²"_cp), std::string::npos) << text;
    EXPECT_NE(text.find("U = 0.773"), std::string::npos) << text;
    EXPECT_EQ(text.find("lokale Querspannungen ╠╬\\oz,Ed╬r = 0 N/mm²"_cp), std::string::npos) << text;
    EXPECT_GE(p.load_introduction.U_local_max, 0.7730 - 0.0005);
    EXPECT_NEAR(p.load_introduction.U_patch, 200.0 / 480.08, 0.0005) << text;
    EXPECT_NE(text.find("die zweite Last ohne Rippen wirkt allein auf den Steg"), std::string::npos) << text;
    ASSERT_EQ(Get_Load_Introduction_Prerequisite_Count(), 1) << text;
    EXPECT_NE(std::string(Get_Load_Introduction_Prerequisite_At(0)).find("= 86.00 > 72"), std::string::npos);
}

// The same girder and loads a_R = 300 mm apart: s_w = 120 mm < a_R, the spreads do not overlap,
// and the second load stands on the web without ribs.  Its web carries it whole, with the checks
// of a web without ribs: σ_oz = 200 000/(10·120) = 166.67 N/mm², U = 166.67/235 = 0.7092 against
// f_y/γ_M0 (it was checked nowhere); patch loading as above, η_2 = 200/480.08 = 0.4166.  Loads
// 100 mm apart keep their overlap check of the test above.
TEST_F(LoadIntroductionCheck, RibsUnderOneOfTwoLoadsApartLeaveTheOtherWholeToTheWeb) {
    PositionRecord& p = position;
    Two_Loads_With_A_Rib_Pair(p, Welded_Girder(900, 10, 300, 20, 6), 300);
    ASSERT_FALSE(HasFatalFailure());
    p.F_z_Ed_uls = 200000;
    ASSERT_EQ(Check_Load_Introduction(&p, f(), 1), 0);
    std::string text;
    for (const std::string& line : Take_Lines()) text += line + "\n";
    EXPECT_NE(text.find("zweite Last im Abstand a╬\\R╬r = 300.0 mm ‗ s╬\\w╬r = 120.0 mm ohne Rippen: der Steg trägt sie allein"_cp),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("= 166.7 N/mm²"_cp), std::string::npos) << text;
    EXPECT_NEAR(p.load_introduction.U_local_max, 166.67 / 235.0, 0.0005) << text;
    EXPECT_NEAR(p.load_introduction.U_patch, 200.0 / 480.08, 0.0005) << text;
}

// "Platten-/Schubbeulen ist ausgeschlossen" stands among the preconditions wherever patch
// loading is switched on, for a crane runway too: welded 1000 x 8, flanges 300 x 20, S355,
// h_w/t_w = 960/8 = 120 > 72 ε/η = 72·0.8136/1.2 = 48.82 (EN 1993-1-5 5.1(2)).  Without the
// patch check the precondition is not among the list's and nothing is noted.
TEST_F(LoadIntroductionCheck, WebSlendernessIsCheckedWherePatchLoadingNamesItAsAPrecondition) {
    for (int patch : {1, 0}) {
        PositionRecord& p = position;
        ProfileRecord g = Welded_Girder(1000, 8, 300, 20, 5);
        ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
        Copy_Profile_Record(&g, &p.girder_profile);
        p.load_introduction.check_patch_loading = patch;
        Check_Load_Introduction(&p, f(), 1);
        std::string text;
        for (const std::string& line : Take_Lines()) text += line + "\n";
        ASSERT_EQ(Get_Load_Introduction_Prerequisite_Count(), patch) << text;
        if (!patch) continue;
        const std::string note = Get_Load_Introduction_Prerequisite_At(0);
        EXPECT_NE(note.find("= 120.00 > 72"), std::string::npos) << note;
        EXPECT_NE(note.find("= 48.82 (Schubbeulen)"), std::string::npos) << note;
        EXPECT_NE(text.find("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 120.00"_cp), std::string::npos) << text;
    }
}

}  // namespace
