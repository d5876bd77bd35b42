// Local stress points: the forces line of a load combination and the global stresses at a point
// of an unstiffened I girder (sigma = M z / I_y; tau elastic, or the mean web shear of a welded
// girder with stout flanges).
#include "crane_runway/local_stress_points.h"

#include <gtest/gtest.h>

#include <cmath>

#include "crane_runway/crane_runway_fixture.h"

namespace {

class LocalStressPoints : public CraneRunwayFixture {};

TEST_F(LocalStressPoints, ForcesLineShowsAtMostFourForces) {
    struct Case {
        LoadRow row;
        int flipped;
        const char* line;
    } cases[] = {
        // all six: N, My, Vz, Mz, then " ..."
        {{"", 10e3, 20e3, 30e6, 40e3, 50e6, 60e6}, 0,
         "╬uLk 3╬r: N╬\\Ed╬r = 10.0 kN, M╬\\y,Ed╬r = 30.0 kNm, V╬\\z,Ed╬r = 20.0 kN, M╬\\z,Ed╬r = 50.0 kNm ..."_cp},
        // N, Mz, Vy, Mx: all four
        {{"", -5e3, 0, 0, 7e3, 8e6, 9e6}, 0,
         "╬uLk 3╬r: N╬\\Ed╬r = -5.0 kN, M╬\\z,Ed╬r = 8.0 kNm, V╬\\y,Ed╬r = 7.0 kN, M╬\\x,Ed╬r = 9.0 kNm"_cp},
        // turned girder: My and Vz with the opposite sign
        {{"", 0, 20e3, 30e6, 0, 0, 0}, 1, "╬uLk 3╬r: M╬\\y,Ed╬r = -30.0 kNm, V╬\\z,Ed╬r = -20.0 kN"_cp},
    };
    for (const Case& c : cases) {
        Take_Lines();
        Print_Load_Case_Forces(f(), 2, &c.row, c.flipped);
        Write_OLI_Line(f(), "\n");
        std::vector<std::string> lines = Take_Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), std::string(c.line));
    }
}

// Welded girder 600 x 10 with flanges 300 x 20, M_y 200 kNm and V_z 100 kN: at the web junction
// z = 20 (280 mm above the centroid) sigma = -200e6 x 280 / I_y with
// I_y = 10 x 560³/12 + 2 x 300 x 20 x 290² + 2 x 300 x 20³/12.
TEST_F(LocalStressPoints, NormalStressAtTheWebJunction) {
    ProfileRecord g = Welded_Girder(600, 10, 300, 20, 5);
    Check_Profile_Record(&g, nullptr, 0, "");
    ASSERT_EQ(Calc_Load_Introduction_Section_Values(&position, &g, 0), 0);
    LoadRow row{};
    row.My = 200e6;
    row.Vz = 100e3;
    LocalStressPoint point;
    Reset_Local_Stress_Point(&point);
    point.point_kind = 0;
    point.location_flags = 0x80;
    point.z_f = 20;
    ASSERT_EQ(Calc_Stiffened_Section_Point_Stress(&position, &g, &row, &point), 0);
    const double I_y = 10.0 * std::pow(560.0, 3) / 12.0 + 2.0 * 300.0 * 20.0 * 290.0 * 290.0 + 2.0 * 300.0 * 8000.0 / 12.0;
    EXPECT_NEAR(point.sigma_Ed, -200e6 * 280.0 / I_y, 0.5);
    EXPECT_NEAR(point.sigma_v_Ed, std::sqrt(point.sigma_Ed * point.sigma_Ed + 3.0 * point.tau_Ed * point.tau_Ed), 1e-6);
}

// The shear stress at the top of the web under V_z alone.  Rolled girders and welded ones with
// slender flanges take the elastic V S / (I t_w) at the point (EN 1993-1-1 6.2.6(4)); a welded I
// girder whose flange has at least 0.6 times the web area may take V / (h_w t_w) (6.2.6(5)).
TEST_F(LocalStressPoints, ShearStressAtTheTopOfTheWeb) {
    struct Case {
        const char* girder;
        ProfileRecord g;
        double z;    // point below the top edge, mm
        double tau;  // worked value, N/mm²
        double tol;
    } cases[] = {
        // Welded 600 x 10, flanges 300 x 20: A_f / A_w = 6000 / 5600 >= 0.6,
        // tau = 100e3 / (560 x 10) = 17.857.
        {"welded, stout flanges", Welded_Girder(600, 10, 300, 20, 5), 20, 17.857, 0.001},
        // Welded 600 x 10, flanges 150 x 10: A_f / A_w = 1500 / 5800 < 0.6, elastic at the junction:
        // I_y = 10 x 580³/12 + 2 x 150 x 10 x 295² + 2 x 150 x 10³/12 = 423,653,333 mm⁴,
        // S = 150 x 10 x 295 = 442,500 mm³, tau = 100e3 x 442,500 / (I_y x 10) = 10.445.
        // (The mean V/(h_w t_w) = 17.24 would be on the safe side here; the elastic value is the
        // stress at the point.)  The thin-walled model runs the web up to the flange's centre line
        // and so counts 5 mm more of it above the point: allow 1.5 %.
        {"welded, slender flanges", Welded_Girder(600, 10, 150, 10, 5), 10, 10.445, 0.16},
        // HE 300 B (h = b = 300, t_w = 11, t_f = 19, r = 27) at the root z = t_f + r = 46,
        // V_z = 130 kN, I_y = 25166 cm⁴ (with the root fillets):
        // S = flange 300 x 19 x 140.5 = 800,850 + web 11 x 27 x 117.5 = 34,898
        //   + fillets 2 x 0.2146 x 27² x (150 - 19 - 0.2234 x 27) = 39,102 -> 874,850 mm³,
        // tau = 130e3 x 874,850 / (251.66e6 x 11) = 41.08; the mean over A_v,z would give 27.4.
        // The thin-walled model lumps the fillets, so allow 1 %.
        {"rolled HE 300 B", Rolled_Girder(300, 11, 300, 19, 27), 46, 41.08, 0.41},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.girder);
        Check_Profile_Record(&c.g, nullptr, 0, "");
        ASSERT_EQ(Calc_Load_Introduction_Section_Values(&position, &c.g, 0), 0);
        LoadRow row{};
        row.Vz = std::string(c.girder) == "rolled HE 300 B" ? 130e3 : 100e3;
        LocalStressPoint point;
        Reset_Local_Stress_Point(&point);
        point.point_kind = 0;
        point.location_flags = 0x80;
        point.z_f = c.z;
        ASSERT_EQ(Calc_Stiffened_Section_Point_Stress(&position, &c.g, &row, &point), 0);
        EXPECT_NEAR(std::fabs(point.tau_Ed), c.tau, c.tol);
        EXPECT_NEAR(point.sigma_v_Ed, std::sqrt(3.0) * std::fabs(point.tau_Ed), 1e-6);
    }
}

}  // namespace
