// Local stress points: the forces line of a load combination and the global stresses at a point
// of an unstiffened I girder (sigma = M z / I_y, tau = V_z / A_v,z).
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

// Welded girder 600 x 10 with flanges 300 x 20 (A_v,z = h_w t_w = 560 x 10 in the section values),
// M_y 200 kNm and V_z 100 kN: at the web junction z = 20 (280 mm above the centroid)
// sigma = -200e6 x 180 / I_y with I_y = 10 x 560³/12 + 2 x 300 x 20 x 290² + 2 x 300 x 20³/12.
TEST_F(LocalStressPoints, GlobalStressesAtTheWebJunction) {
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
    EXPECT_NEAR(point.tau_Ed, 100e3 / g.A_vz, 1e-9);
    EXPECT_NEAR(point.sigma_v_Ed, std::sqrt(point.sigma_Ed * point.sigma_Ed + 3.0 * point.tau_Ed * point.tau_Ed), 1e-9);
}

}  // namespace
