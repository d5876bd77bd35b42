// Weld-line cross-section: the table of lines and its section values, the stresses at the line
// end points under each internal force and the weld checks there, against values worked out by
// hand from the line sums (thin lines of throat a: A = a l, own I = a l³/12 along the line).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "weld_fixture.h"

namespace {

class WeldLineSectionTest : public WeldFixture {
protected:
    // A parametric flat bar h x t welded all around with fillet welds of throat a to a 20 mm S235
    // plate; directional method.
    WeldLineGroupRecord Flat_Bar(double h, double t, double a) {
        WeldLineGroupRecord g;
        Init_Weld_Line_Group(&g);
        g.gamma_m2 = 1.25;
        g.plate = Plate(0, 20);
        g.profile.type = PROFILE_FLAT_BAR, g.profile.h = h, g.profile.t_w = t;
        Check_Profile_Record(&g.profile, nullptr, 0, "");
        g.all_around = 1;
        g.throat[0] = a;
        g.check_mode = 1;
        g.directional_method = 1;
        return g;
    }
    // Both halves of the check without the figure.
    int Run(WeldLineGroupRecord& g, FILE* stream = nullptr, int level = 0, int show_limits = 0, int distribution = 0) {
        if (!Begin_Weld_Line_Cross_Section(&section, &g, stream, level, show_limits)) return section.result;
        return Finish_Weld_Line_Cross_Section(&section, &g, stream, level, show_limits, distribution);
    }
    WeldLineSection section;
};

TEST_F(WeldLineSectionTest, FlatBarSectionValues) {
    // Four lines of a = 5: ends 20 mm, faces 200 mm.  A_w = 5 (2 * 20 + 2 * 200) = 2200 mm²,
    // A_w,y = the ends 200 mm², A_w,z = the faces 2000 mm², l_w = 440 mm; a closed ring:
    // W_t,w = 2 A a_min = 2 * 4000 * 5 = 40000 mm³.  I_w,y = 2 * 100 * 100² + 2 * 5 * 200³ / 12
    // = 2e6 + 6.667e6; I_w,z = 2 * 5 * 20³ / 12 + 2 * 1000 * 10² = 3333 + 200000.
    WeldLineGroupRecord g = Flat_Bar(200, 20, 5);
    g.mx_ed = 1e6;  // keeps W_t,w
    ASSERT_EQ(Run(g), 0);
    EXPECT_NEAR(section.A_w, 2200, 1e-9);
    EXPECT_NEAR(section.A_wy, 200, 1e-9);
    EXPECT_NEAR(section.A_wz, 2000, 1e-9);
    EXPECT_NEAR(section.l_w, 440, 1e-9);
    EXPECT_NEAR(section.W_t, 40000, 1e-9);
    EXPECT_NEAR(section.dy_w, 0, 1e-9);
    EXPECT_NEAR(section.dz_w, 0, 1e-9);
    EXPECT_NEAR(section.I_wy, 2e6 + 2 * 5 * 200.0 * 200 * 200 / 12, 1e-3);
    EXPECT_NEAR(section.I_wz, 2 * 5 * 20.0 * 20 * 20 / 12 + 2e5, 1e-3);
}

TEST_F(WeldLineSectionTest, FlatBarStressesAndWeldChecks) {
    // f_1w,d = 360 / (0.8 * 1.25) = 360 N/mm², f_2w,d = 0.9 * 360 / 1.25 = 259.2 N/mm² (S235).
    struct Case {
        const char* what;
        double n_ed, my_ed, mx_ed;
        int slot, point;
        double sigma_x, tau_y, tau_z;  // at the point, by hand
        double u_max;
    } cases[] = {
        // N = 100 kN over A_w = 2200: 45.45 N/mm²; at 45 degrees sigma = tau = 32.14,
        // sigma_1 = 2 * 32.14 = 64.28
        {"tension", 100e3, 0, 0, 1, 0, 100e3 / 2200, 0, 0, 2 * 100e3 / 2200 / std::sqrt(2.0) / 360},
        // M_y = 10 kNm, I_w,y = 8.667e6: at the bottom end (z = +100) 115.38 N/mm²
        {"bending", 0, 10e6, 0, 3, 0, 1e7 * 100 / 8.6666667e6, 0, 0, 2 * 1e7 * 100 / 8.6666667e6 / std::sqrt(2.0) / 360},
        // M_x = 1 kNm: tau_T = 1e6 / 40000 = 25 N/mm², + on the top end, - on the right face;
        // tau_par only: sigma_1 = sqrt(3) * 25
        {"torsion, top", 0, 0, 1e6, 0, 0, 0, 25, 0, std::sqrt(3.0) * 25 / 360},
        {"torsion, right face", 0, 0, 1e6, 2, 1, 0, 0, -25, std::sqrt(3.0) * 25 / 360},
    };
    for (const auto& c : cases) {
        WeldLineGroupRecord g = Flat_Bar(200, 20, 5);
        g.n_ed = c.n_ed, g.my_ed = c.my_ed, g.mx_ed = c.mx_ed;
        ASSERT_EQ(Run(g), 0) << c.what;
        const WeldLineEntry& e = section.line[c.slot];
        EXPECT_NEAR(e.sigma_x[c.point], c.sigma_x, 1e-3) << c.what;
        EXPECT_NEAR(e.tau_y[c.point], c.tau_y, 1e-9) << c.what;
        EXPECT_NEAR(e.tau_z[c.point], c.tau_z, 1e-9) << c.what;
        EXPECT_NEAR(g.max_utilisation, c.u_max, 1e-5) << c.what;
    }
}

TEST_F(WeldLineSectionTest, RingWeldBreakingALimitFails) {
    // A tube welded to a 2 mm plate: below the 2.5 mm of hollow sections.  Before, the ring was
    // left out silently: result 0 and utilisation 0, as if nothing were wrong.
    WeldLineGroupRecord g;
    Init_Weld_Line_Group(&g);
    g.gamma_m2 = 1.25;
    g.plate = Plate(0, 2);
    g.profile.type = PROFILE_TUBE, g.profile.h = 100, g.profile.t_w = 4;
    Check_Profile_Record(&g.profile, nullptr, 0, "");
    g.throat[0] = 3, g.check_mode = 1, g.directional_method = 1, g.n_ed = 10e3;
    EXPECT_EQ(Run(g, f(), 1), 1);
    EXPECT_DOUBLE_EQ(g.max_utilisation, -1.0);
    // With a thick enough plate the ring is verified: N = 10 kN on A_w = 2 pi 50 * 3 = 942.5 mm²
    // gives 10.61 N/mm², sigma_1 = 2 * 10.61 / sqrt 2 = 15.01 against 360 N/mm².
    g.plate = Plate(0, 10);
    EXPECT_EQ(Run(g), 0);
    EXPECT_NEAR(section.A_w, 2 * M_PI * 50 * 3, 1e-9);
    EXPECT_NEAR(g.max_utilisation, 2 * 10e3 / (2 * M_PI * 50 * 3) / std::sqrt(2.0) / 360, 1e-9);
}

TEST_F(WeldLineSectionTest, TorsionReachesEveryProfileType) {
    // HE400A all around, M_x = 10 kNm alone: W_t,w = 2 A a_min = 2 * 15900 * 5 (A = 159 cm²),
    // tau_T = 1e7 / 159000 = 62.9 N/mm² along every line; sigma_1 = sqrt(3) * 62.9 = 108.9 against
    // 360 N/mm².  Before, the I-section's points took no torsion at all and nothing was verified.
    WeldLineGroupRecord g;
    ASSERT_EQ(Set_Default_Welded_Profile_Connection(&g), 0);
    g.n_ed = g.my_ed = g.mz_ed = g.vy_ed = g.vz_ed = 0.0;
    g.mx_ed = 1e7;
    ASSERT_EQ(Run(g), 0);
    const double tau_T = 1e7 / (2 * 15900.0 * 5);
    EXPECT_NEAR(section.tau_T, tau_T, tau_T * 0.005);
    EXPECT_NEAR(std::fabs(section.line[0].tau_y[0]), section.tau_T, 1e-9);   // flange, along y
    EXPECT_NEAR(std::fabs(section.line[2].tau_z[1]), section.tau_T, 1e-9);   // web, along z
    EXPECT_NEAR(g.max_utilisation, std::sqrt(3.0) * tau_T / 360, 0.005 * std::sqrt(3.0) * tau_T / 360);
}

TEST_F(WeldLineSectionTest, DefaultConnectionReachesTheResult) {
    // HE400A (h 390, b 300, t_w 11, t_f 19, r 27) all around: flanges a = 10, web a = 5.  Lines:
    // outer flange faces 2 x 300, inner faces 4 x c_f = 4 x 117.5, tips 4 x 19 (a = 10), web
    // faces 2 x 298 (a = 5): A_w = 10 * 1070 + 10 * 76 + 5 * 596 = 14440 mm², A_w,z = 2980 mm²
    // (web), A_w,y = 10700 mm² (flanges without tips).
    // I_w,y = 2*3000*195² + 4*1175*176² + 2*5*298³/12 + 4*(190*185.5² + 10*19³/12) = 421.96e6 mm⁴.
    // The top flange tip on the right (y = -150, z = -195), I_w,z = 106.73e6 mm⁴:
    // sigma = -1190000/14440 + 225e6 (-195)/421.96e6 - (-26e6)(-150)/106.73e6 = -222.9 N/mm²,
    // tau_z = 370000/2980 = 124.2 N/mm² along the tip; at 45 degrees sigma_perp = tau_perp = -157.6,
    // sigma_1 = (4 * 157.6² + 3 * 124.2²)^1/2 = 381.6 against 360: U = 1.06.
    WeldLineGroupRecord g;
    ASSERT_EQ(Set_Default_Welded_Profile_Connection(&g), 0);
    ASSERT_EQ(Run(g, f(), 1), 0);
    EXPECT_NEAR(section.A_w, 14440, 1e-3);  // the catalogue keeps single precision
    EXPECT_NEAR(section.A_wz, 2980, 1e-3);
    EXPECT_NEAR(section.A_wy, 10700, 1e-3);
    EXPECT_NEAR(section.I_wy, 421.96e6, 0.01e6);
    EXPECT_NEAR(g.max_utilisation, 1.06, 0.005);
    EXPECT_NEAR(g.gov_sigma_x, -222.9, 0.2);
    std::vector<std::string> lines = Print_Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "╬HErgebnis:"_cp), lines.end());
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 6), "Max:  ");  // conditions 1 and 2 on two lines
}

TEST_F(WeldLineSectionTest, EndsAndSpecialCases) {
    // No line at all: an empty line cross-section ends the check, without a message.
    WeldLineGroupRecord g = Flat_Bar(200, 20, 0);
    g.n_ed = 1000;
    EXPECT_EQ(Run(g), 1);
    EXPECT_DOUBLE_EQ(g.max_utilisation, 0.0);

    // An imported section is not checked.
    g = Flat_Bar(200, 20, 5);
    g.profile.source = PROFILE_IMPORTED;
    EXPECT_EQ(Run(g), 0);

    // Compression carried by contact: 0.9 is taken as 0.75, so the welds keep a quarter of
    // -100000 / 2200 = -45.45 N/mm².
    g = Flat_Bar(200, 20, 5);
    g.n_ed = -100e3, g.contact_share = 0.9;
    EXPECT_EQ(Run(g), 0);
    EXPECT_NEAR(section.line[0].sigma_x[0], -100e3 / 2200 * 0.25, 1e-9);
    EXPECT_EQ(section.line[0].contact[0], 1);

    // A fully penetrated butt weld skips the limits and gives the caller's flags back.
    g = Flat_Bar(200, 20, 20);
    g.weld_type = WELD_BUTT, g.full_penetration = 1, g.n_ed = 100e3;
    EXPECT_EQ(Run(g), 0);
    EXPECT_EQ(g.butt_section, 0);
    EXPECT_EQ(g.skip_constructive_checks, 0);
    // Only the long faces carry through welds: A_w = 2 * 20 * 200.
    EXPECT_NEAR(section.A_w, 8000, 1e-9);
}

TEST_F(WeldLineSectionTest, IFamilyShearAndSymmetry) {
    // Welds at the web only (slots 2 and 6) under V_y with the conventional split: no area along
    // y, the check ends with -1.
    WeldLineGroupRecord g;
    ASSERT_EQ(Set_Default_Welded_Profile_Connection(&g), 0);
    g.all_around = 0;
    for (double& a : g.throat) a = 0;
    g.throat[2] = g.throat[6] = 5;
    g.n_ed = g.my_ed = g.mz_ed = g.vz_ed = 0;
    g.vy_ed = 10e3;
    EXPECT_EQ(Run(g, f(), 1), 1);
    EXPECT_DOUBLE_EQ(g.max_utilisation, -1.0);
    EXPECT_EQ(Print_Lines().back(),
              "Querkraft V╬\\y╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden, "_cp + Not_Ok());

    // Symmetric loading of a symmetric I-section: the mirror lines refer to their partners; a
    // throat of slot 5 changed by 0.02 mm ends the symmetry.
    ASSERT_EQ(Set_Default_Welded_Profile_Connection(&g), 0);
    g.mz_ed = g.vy_ed = 0;
    g.throat[5] = g.throat[1], g.throat[6] = g.throat[2], g.throat[7] = g.throat[4];  // mirror slots alike
    EXPECT_EQ(Run(g), 0);
    EXPECT_EQ(section.symmetry, 1);
    g.throat[5] += 0.02;
    EXPECT_EQ(Run(g), 0);
    EXPECT_EQ(section.symmetry, 0);
}

}  // namespace
