// Point stresses after the outline analysis against the textbook formulas: sigma = N/A,
// bending with I_y, I_z, I_yz about turned principal axes, the shear stress V S / (I t), Bredt's
// torsion stress in a box and St Venant's at the surface of an open wall, the warping normal
// stress M_w omega / I_w; and the line queries of shear and warping values.
#include "section_engine/dwqb_line_queries.h"
#include "section_engine/dwqb_point_stresses.h"
#include "section_engine/dwqb_results.h"
#include "section_engine/dwqb_section_fixtures.h"

#include <gtest/gtest.h>

using namespace dwqb_test;

namespace {

// Point stresses with the stress-point conventions of the girder section: forces at the
// centroid, axes y and z, torsion about the shear centre.
DWQBPointStresses At(int line, double y, double z, int flags = 0) {
    DWQBPointStresses p;
    EXPECT_EQ(Calc_DWQB_Point_Stresses(line, y, z, flags, 1, 0, 0, 0, 0.0, 2, 0, 0, &p), 1) << line;
    return p;
}

// The normal stress (N, M_y, M_z, M_w) or shear stress (the other forces) of one unit force.
double Stress(const DWQBPointStresses& p, int force, double value = 1.0) {
    double F[DWQB_FORCES] = {0, 0, 0, 0, 0, 0, 0, 0}, s[DWQB_STRESSES];
    F[force] = value;
    EXPECT_EQ(Combine_DWQB_Point_Stresses(&p, F, s), 1);
    const bool normal = force <= DWQB_FORCE_MZ || force == DWQB_FORCE_MW;
    return normal ? s[DWQB_STRESS_SIGMA] : s[DWQB_STRESS_TAU];
}

}  // namespace

TEST(DwqbPointStresses, NormalForceAndBendingAboutTurnedAxes) {
    // An unequal angle has turned principal axes.  N at the centroid gives N/A everywhere;
    // M_y and M_z give sigma = (M_y (I_z z - I_yz y) - M_z (I_y y - I_yz z)) / (I_y I_z - I_yz^2)
    // with y, z from the centroid.
    ASSERT_EQ(Analyse(Angle(10, 6, 0.4), 1), DWQB_STATUS_OK);
    const DWQBResults& r = Get_DWQB_Model()->results;
    ASSERT_GT(std::fabs(r.alpha), 0.1);
    const double D = r.I_y * r.I_z - r.I_yz * r.I_yz;
    const struct {
        int line;
        double y, z;
    } points[] = {{1, 10, 0.2}, {1, 5, -0.2}, {1, 0.1, 0}, {2, 0.2, 6}, {2, -0.2, 3}};
    for (const auto& q : points) {
        const DWQBPointStresses p = At(q.line, q.y, q.z);
        const double dy = q.y - r.y_s, dz = q.z - r.z_s;
        double F[DWQB_FORCES] = {}, s[DWQB_STRESSES];
        F[DWQB_FORCE_N] = 50;
        ASSERT_EQ(Combine_DWQB_Point_Stresses(&p, F, s), 1);
        EXPECT_NEAR(s[DWQB_STRESS_SIGMA], 50 / r.A, 1e-12) << q.y << "," << q.z;
        EXPECT_NEAR(s[DWQB_STRESS_SIGMA_V], std::fabs(s[DWQB_STRESS_SIGMA]), 1e-12);
        EXPECT_NEAR(Stress(p, DWQB_FORCE_MY), (r.I_z * dz - r.I_yz * dy) / D, 1e-12) << q.y << "," << q.z;
        EXPECT_NEAR(Stress(p, DWQB_FORCE_MZ), -(r.I_y * dy - r.I_yz * dz) / D, 1e-12) << q.y << "," << q.z;
    }
    // N acting away from the centroid adds its moments: at (e_y, e_z) relative to it,
    // sigma = N/A + N e_z sigma(M_y = 1) - N e_y sigma(M_z = 1)... with M_z = -N e_y.
    DWQBPointStresses p;
    ASSERT_EQ(Calc_DWQB_Point_Stresses(2, 0.2, 6, 0, 1, 1.5, -0.5, 0, 0.0, 2, 0, 0, &p), 1);
    const DWQBPointStresses c = At(2, 0.2, 6);
    EXPECT_NEAR(p.sigma_N, c.sigma_N + (-0.5) * c.sigma_My - 1.5 * c.sigma_Mz, 1e-12);
}

TEST(DwqbPointStresses, ShearTorsionAndWarping) {
    // I: b = 20, h = 40 (centre lines), tf = 1, tw = 0.5.
    const double b = 20, h = 40, tf = 1, tw = 0.5;
    ASSERT_EQ(Analyse(ISection(b, h, tf, tw), 1), DWQB_STATUS_OK);
    const DWQBResults& r = Get_DWQB_Model()->results;
    // Web middle under V_z: tau = V S / (I t) with the thin-walled I and S of the centre lines.
    const double I_thin = 2 * b * tf * h * h / 4 + tw * h * h * h / 12;
    const double S = b * tf * h / 2 + tw * (h / 2) * (h / 2) / 2;
    const DWQBPointStresses web = At(5, 0, 0);
    EXPECT_NEAR(Stress(web, DWQB_FORCE_VZ), S / (I_thin * tw), 1e-9);
    EXPECT_NEAR(Stress(web, DWQB_FORCE_VY), 0.0, 1e-12);
    EXPECT_NEAR(web.sigma_My, 0.0, 1e-12);
    // Open walls in torsion: tau = M_t t / I_t at the surface, 0 in the middle.
    const DWQBPointStresses surface = At(1, -5, h / 2 + tf / 2);
    EXPECT_NEAR(surface.v, 1.0, 1e-12);
    EXPECT_NEAR(std::fabs(Stress(surface, DWQB_FORCE_MT)), tf / r.I_t, 1e-12);
    EXPECT_NEAR(At(1, -5, h / 2).tau_Mt, 0.0, 1e-12);
    // A point beyond the wall is clamped to the surface.
    EXPECT_EQ(At(1, -5, h / 2 + 3 * tf).v, 1.0);
    // Warping: omega at the flange tips is +-(b/2)(h/2) about the shear centre,
    // sigma = M_w omega / I_w, opposite at the two tips of a flange.
    const DWQBPointStresses left = At(1, -b / 2, h / 2), right = At(2, b / 2, h / 2);
    EXPECT_NEAR(std::fabs(Stress(left, DWQB_FORCE_MW)), b * h / 4 / r.I_w, 1e-12);
    EXPECT_NEAR(Stress(left, DWQB_FORCE_MW), -Stress(right, DWQB_FORCE_MW), 1e-12);
    EXPECT_NEAR(std::fabs(left.omega), b * h / 4, 1e-9);
    // Warping shear: the flanges carry M_t,w / h each; in the middle of a flange
    // tau = (M_t,w / h) (3 / 2) / (b tf).
    const DWQBPointStresses mid = At(1, -1e-9, h / 2);
    EXPECT_NEAR(std::fabs(Stress(mid, DWQB_FORCE_MTW)), 1.5 / h / (b * tf), 1e-9);

    // Box in torsion (Bredt): q = M_t / (2 A_m) shared with the open walls in the ratio of the
    // torsion constants, tau = q / t in the middle of the wall.
    const double B = 20, H = 40, TF = 1, TW = 0.5;
    ASSERT_EQ(Analyse(Box(B, H, TF, TW), 1), DWQB_STATUS_OK);
    const double ds_t = 2 * B / TF + 2 * H / TW, It_cells = 4 * B * H * B * H / ds_t;
    const double q = 1 / (2 * B * H) * It_cells / Get_DWQB_Model()->results.I_t;
    EXPECT_NEAR(std::fabs(Stress(At(1, 0, -H / 2), DWQB_FORCE_MT)), q / TF, 1e-12);
    EXPECT_NEAR(std::fabs(Stress(At(2, B / 2, 5), DWQB_FORCE_MT)), q / TW, 1e-12);
}

TEST(DwqbPointStresses, FlagsFailuresAndQueries) {
    ASSERT_EQ(Analyse(Channel(20, 40, 1, 0.5), 1), DWQB_STATUS_OK);
    // Flags 6: normal stresses only.
    const DWQBPointStresses p = At(2, 0, 10, DWQB_POINT_NO_SHEAR | DWQB_POINT_NO_WARPING);
    EXPECT_NE(p.sigma_N, 0.0);
    EXPECT_EQ(p.u, 0.0);
    EXPECT_EQ(p.t, 0.0);
    EXPECT_EQ(p.inv_t, 0.0);
    EXPECT_EQ(p.tau_Vz, 0.0);
    EXPECT_EQ(p.sigma_Mw, 0.0);
    double F[DWQB_FORCES] = {1, 2, 3, 4, 5, 6, 7, 8}, s[DWQB_STRESSES] = {9, 9, 9};
    EXPECT_EQ(Combine_DWQB_Point_Stresses(&p, F, s), 1);
    EXPECT_EQ(s[DWQB_STRESS_TAU], 0.0);
    // Failures: unknown line, null record, null forces.
    DWQBPointStresses q;
    q.sigma_N = 5;
    EXPECT_EQ(Calc_DWQB_Point_Stresses(99, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, &q), 0);
    EXPECT_EQ(q.sigma_N, 0.0);
    EXPECT_EQ(Calc_DWQB_Point_Stresses(2, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, nullptr), 0);
    EXPECT_EQ(Combine_DWQB_Point_Stresses(&p, nullptr, s), 0);
    EXPECT_EQ(s[DWQB_STRESS_SIGMA], 0.0);
    // After a classic analysis no line has the outline results: the point fails.
    ASSERT_EQ(Analyse(Channel(20, 40, 1, 0.5), 0), DWQB_STATUS_OK);
    EXPECT_EQ(Calc_DWQB_Point_Stresses(2, 0, 10, 0, 1, 0, 0, 0, 0, 2, 0, 0, &q), 0);

    // Absolute points and angles.
    ASSERT_EQ(Analyse(Channel(20, 40, 1, 0.5), 1), DWQB_STATUS_OK);
    const DWQBResults& r = Get_DWQB_Model()->results;
    double y, z, a;
    EXPECT_EQ(Get_DWQB_Absolute_Point(2, 1, 2, &y, &z), 1);
    EXPECT_NEAR(y, 1 + r.y_M, 1e-12);
    EXPECT_EQ(Get_DWQB_Absolute_Point(1, 1, 2, &y, nullptr), 1);
    EXPECT_NEAR(y, 1 + r.y_s, 1e-12);
    EXPECT_EQ(Get_DWQB_Absolute_Point(7, 1, 2, &y, &z), 0);
    EXPECT_EQ(y, 1.0);
    EXPECT_EQ(Get_DWQB_Absolute_Angle(1, 0.5, &a), 1);
    EXPECT_NEAR(a, 0.5 + r.alpha, 1e-12);
    EXPECT_EQ(Get_DWQB_Line_Type(Find_DWQB_Line(2)), 0);
    EXPECT_EQ(Get_DWQB_Line_Type(nullptr), 0);
    // Shear paths of the channel: one path from a flange tip over the web to the other tip.
    int direction = 0;
    const int first = Get_DWQB_Line_Shear_Code(1, &direction);
    EXPECT_EQ(std::abs(first), 1 + 1000);
    EXPECT_EQ(direction, first < 0 ? -1 : 1);
    EXPECT_EQ(std::abs(Get_DWQB_Line_Shear_Code(3, &direction)), 3 + 2000);
    EXPECT_EQ(Get_DWQB_Line_Shear_Code(42, &direction), 0);
    EXPECT_EQ(direction, 0);

    // Line queries: the ends return the stored values, n below 2 samples 11 points.
    const DWQBLine* web = Find_DWQB_Line(2);
    double out[DWQB_POINT_VALUES], turned[DWQB_POINT_VALUES];
    ASSERT_EQ(Calc_DWQB_Line_Shear_Flows(web, -1.0, 0, 0.0, out), 1);
    EXPECT_NEAR(out[DWQB_SHEAR_Q_2], DWQB_Value(web->leaf, DWQB_V_Q2_START), 1e-15);
    EXPECT_NEAR(out[DWQB_SHEAR_INV_T], 1 / 0.5, 1e-15);
    ASSERT_EQ(Calc_DWQB_Line_Shear_Flows(web, 1.0, 0, 0.0, out), 1);
    EXPECT_NEAR(out[DWQB_SHEAR_Q_2], DWQB_Value(web->leaf, DWQB_V_Q2_END), 1e-15);
    // Turning the axes by 90 degrees turns the flows.
    ASSERT_EQ(Calc_DWQB_Line_Shear_Flows(web, 0.3, 0, kPi / 2, turned), 1);
    ASSERT_EQ(Calc_DWQB_Line_Shear_Flows(web, 0.3, 0, 0.0, out), 1);
    EXPECT_NEAR(turned[DWQB_SHEAR_Q_1], out[DWQB_SHEAR_Q_2], 1e-12);
    EXPECT_NEAR(turned[DWQB_SHEAR_Q_2], -out[DWQB_SHEAR_Q_1], 1e-12);
    ASSERT_EQ(Calc_DWQB_Line_Shear_Stresses(web, 0.3, 0, 0.0, turned), 1);
    EXPECT_NEAR(turned[DWQB_SHEAR_Q_2], out[DWQB_SHEAR_Q_2] / 0.5, 1e-12);
    double lo11[DWQB_POINT_VALUES], hi11[DWQB_POINT_VALUES], lo0[DWQB_POINT_VALUES], hi0[DWQB_POINT_VALUES];
    Get_DWQB_Shear_Flow_Extremes(0, 0.0, 11, lo11, hi11);
    Get_DWQB_Shear_Flow_Extremes(0, 0.0, 0, lo0, hi0);
    for (int i = 0; i < DWQB_POINT_VALUES; ++i) {
        EXPECT_EQ(lo11[i], lo0[i]);
        EXPECT_EQ(hi11[i], hi0[i]);
    }
    // The web's flow for V_z is largest in its middle: V S / I with S of the centre lines.
    const double I_thin = 2 * 20 * 1 * 400 + 0.5 * 64000 / 12.0, S = 20 * 20 + 0.5 * 400 / 2;
    EXPECT_NEAR(std::max(std::fabs(lo11[DWQB_SHEAR_Q_2]), std::fabs(hi11[DWQB_SHEAR_Q_2])), S / I_thin, 1e-9);
    // Channel warping ordinates about the shear centre (e from the web): e h/2 at the
    // flange-web corner, (b - e) h/2 at the tip, of opposite signs.
    const double e = 3 * 400 * 1 / (6 * 20 * 1 + 40 * 0.5);
    double ws[DWQB_POINT_VALUES], wt[DWQB_POINT_VALUES];
    ASSERT_EQ(Calc_DWQB_Line_Warping_Stresses(Find_DWQB_Line(1), 1.0, ws), 1);
    ASSERT_EQ(Calc_DWQB_Line_Warping_Stresses(Find_DWQB_Line(1), -1.0, wt), 1);
    EXPECT_NEAR(ws[DWQB_WARPING_Y], -e, 1e-9);
    EXPECT_NEAR(std::fabs(ws[DWQB_WARPING_OMEGA]) * r.I_w, e * 20, 1e-9);
    EXPECT_NEAR(std::fabs(wt[DWQB_WARPING_OMEGA]) * r.I_w, (20 - e) * 20, 1e-9);
    EXPECT_LT(ws[DWQB_WARPING_OMEGA] * wt[DWQB_WARPING_OMEGA], 0.0);
    double wl[DWQB_POINT_VALUES], wh[DWQB_POINT_VALUES];
    Get_DWQB_Warping_Extremes(2, 0, 0, 0, wl, wh);
    EXPECT_NEAR(wl[DWQB_WARPING_OMEGA], r.omega_min, 1e-9);
    EXPECT_NEAR(wh[DWQB_WARPING_OMEGA], r.omega_max, 1e-9);
    EXPECT_EQ(Calc_DWQB_Line_Warping_Flow(nullptr, 0, 0, 0, 0, ws), 0);
}

TEST(DwqbPointStresses, ShearLineCarriesNoNormalStress) {
    // An I whose web is a shear line (type 1): the web takes shear only; its region is left
    // out of the area and a point on it gets no normal stress.
    Section s = ISection(20, 40, 1, 0.5);
    s.lines[4].type = 1;
    testing::internal::CaptureStdout();
    ASSERT_EQ(Analyse(s, 1), DWQB_STATUS_OK);
    testing::internal::GetCapturedStdout();
    EXPECT_NEAR(Get_DWQB_Model()->results.A, 2 * 20 * 1, 1e-9);
    const DWQBPointStresses web = At(5, 0, 10);
    EXPECT_EQ(web.sigma_N, 0.0);
    EXPECT_EQ(web.sigma_My, 0.0);
    EXPECT_NE(web.tau_Vz, 0.0);
    EXPECT_NE(At(1, -5, 20).sigma_N, 0.0);
}
