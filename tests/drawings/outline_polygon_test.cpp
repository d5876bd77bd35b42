// Profile outline polygon: point counts and corner points of welded and rolled sections worked
// out by hand, the wider lower flange, the box shifted onto its wider flange, the types without
// outline, and turning about the type's centre.
#include <gtest/gtest.h>

#include <cmath>

#include "drawings/drawings.h"
#include "section_records/records_fixture.h"

namespace {

struct Outline {
    int count = -1;
    double xs[PROFILE_OUTLINE_POLYGON_MAX], ys[PROFILE_OUTLINE_POLYGON_MAX];
};

Outline Of(const ProfileRecord& p, int flip = 0, int mirror = 0, int inner = 0, double angle = 0.0) {
    Outline o;
    Calc_Profile_Outline_Polygon(&p, flip, mirror, inner, nullptr, nullptr, angle, &o.count, o.xs, o.ys, nullptr,
                                 nullptr);
    return o;
}

ProfileRecord Welded_I() {
    ProfileRecord p = Make_Profile(PROFILE_I, 400, 10, 200, 20, 200, 20);
    p.a_o = 4, p.a_u = 3;
    return p;
}

TEST(OutlinePolygon, WeldedISection) {
    // Tips: the corner four times; roots: the weld toes a sqrt 2 from the corner about the corner
    // written three times: 4 + 4 (4 + 5) + ... = 4 single points + 4 tips x 4 + 4 roots x 5 = 40.
    const Outline o = Of(Welded_I());
    ASSERT_EQ(o.count, 40);
    const double toe_upper = 4 * std::sqrt(2.0), toe_lower = 3 * std::sqrt(2.0);  // 5.657, 4.243
    const struct {
        int index;
        double x, y;
    } points[] = {
        {0, 0, 0},     {1, 0, 20},   {4, 0, 20},                   // upper left tip
        {5, 95 - toe_upper, 20},     {6, 95, 20}, {8, 95, 20},      // toe on the flange, corner
        {9, 95, 20 + toe_upper},                                   // toe on the web
        {10, 95, 380 - toe_lower},   {14, 95 - toe_lower, 380},     // lower root
        {19, 0, 400},  {20, 200, 400}, {39, 200, 0},
    };
    for (const auto& p : points) {
        EXPECT_NEAR(o.xs[p.index], p.x, 1e-12) << p.index;
        EXPECT_NEAR(o.ys[p.index], p.y, 1e-12) << p.index;
    }
    EXPECT_NEAR(o.xs[6] - o.xs[5], 5.657, 5e-4);
}

TEST(OutlinePolygon, RolledTipsAndWiderFoot) {
    const struct Case {
        double tip;  // r2 of the upper flange; the lower flange has none
        int count;   // 4 + 4 roots x 5 + 2 tips x (5 or 4) + 2 tips x 4
    } cases[] = {{0.011, 42}, {0.009, 40}, {0.01, 40}};
    for (const Case& c : cases) {
        ProfileRecord p = Make_Profile(PROFILE_H, 300, 11, 300, 19, 300, 19);
        p.rolled = 1, p.r_o = p.r_u = 27, p.r2_o = c.tip;
        const Outline o = Of(p);
        EXPECT_EQ(o.count, c.count) << c.tip;
    }
    // A rolled root: the fillet of radius 27 about (150 - 5.5 - 27, 19 + 27), its middle point at
    // 45 degrees.
    ProfileRecord he = Make_Profile(PROFILE_H, 300, 11, 300, 19, 300, 19);
    he.rolled = 1, he.r_o = he.r_u = 27;
    Outline o = Of(he);
    EXPECT_NEAR(o.xs[7], 117.5 + 27 * std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(o.ys[7], 46 - 27 * std::sqrt(0.5), 1e-12);
    // The wider lower flange starts at x0, the upper one (b_fu - b_fo) / 2 further in.
    ProfileRecord wide = Welded_I();
    wide.b_fu = 300;
    o = Of(wide);
    EXPECT_DOUBLE_EQ(o.xs[0], 50.0);
    EXPECT_DOUBLE_EQ(o.xs[19], 0.0);
    EXPECT_DOUBLE_EQ(o.ys[19], 400.0);
}

TEST(OutlinePolygon, OtherTypes) {
    // Box 300/400 wide over the webs with overhangs 20 and 30: the foot (460) is wider than the
    // top (340), so everything moves by 60 and the foot starts at 0.
    ProfileRecord box = Make_Profile(PROFILE_BOX, 500, 12, 300, 20, 400, 25);
    box.b_ueo = 20, box.b_ueu = 30;
    Outline o = Of(box);
    ASSERT_EQ(o.count, 12);
    const double box_x[12] = {60, 60, 80, 30, 0, 0, 460, 460, 430, 380, 400, 400};
    const double box_y[12] = {0, 20, 20, 475, 475, 500, 500, 475, 475, 20, 20, 0};
    for (int i = 0; i < 12; ++i) {
        EXPECT_NEAR(o.xs[i], box_x[i], 1e-12) << i;
        EXPECT_NEAR(o.ys[i], box_y[i], 1e-12) << i;
    }
    // Its cell: webs 12 / cos f wide, tan f = -50 / 455.
    o = Of(box, 0, 0, 1);
    ASSERT_EQ(o.count, 4);
    const double th = 12 * std::sqrt(455.0 * 455.0 + 50.0 * 50.0) / 455.0;
    EXPECT_NEAR(o.xs[0], 80 + th, 1e-12);
    EXPECT_NEAR(o.xs[1], 30 + th, 1e-12);
    EXPECT_NEAR(o.ys[1], 475, 1e-12);
    // Trapezoid 300 on top, 100 at the foot, 200 deep: 8 points.
    ProfileRecord trapezoid = Make_Profile(PROFILE_TRAPEZOID, 200, 6, 300, 6, 100, 0);
    o = Of(trapezoid);
    ASSERT_EQ(o.count, 8);
    EXPECT_NEAR(o.xs[1], 100, 1e-12);
    EXPECT_NEAR(o.xs[2], 100 + 6 * std::sqrt(200.0 * 200.0 + 100.0 * 100.0) / 200.0, 1e-12);
    EXPECT_NEAR(o.xs[7], 300, 1e-12);
    // Counts of the other outlines; the flat bar mirrored starts at (t_w, 0).
    EXPECT_EQ(Of(Make_Profile(PROFILE_TUBE, 100, 5, 0, 0, 0, 0)).count, 32);
    EXPECT_EQ(Of(Make_Profile(PROFILE_RHS, 200, 8, 100, 8, 0, 0), 0, 0, 1).count, 20);
    // A welded channel: roots five times the corner, tips four times: 4 + 2 x 5 + 2 x 4.
    EXPECT_EQ(Of(Make_Profile(PROFILE_U, 200, 8, 75, 11, 0, 0)).count, 22);
    o = Of(Make_Profile(PROFILE_FLAT_BAR, 100, 10, 0, 0, 0, 0), 0, 1);
    ASSERT_EQ(o.count, 4);
    EXPECT_EQ(o.xs[0], 10.0);
    EXPECT_EQ(o.xs[3], 0.0);
}

TEST(OutlinePolygon, NoOutlineAndTurning) {
    ProfileRecord round = Make_Profile(PROFILE_ROUND_BAR, 50, 0, 0, 0, 0, 0);
    ProfileRecord none = Make_Profile(PROFILE_DEFAULT, 0, 0, 0, 0, 0, 0);
    ProfileRecord imported = Welded_I();
    imported.source = PROFILE_IMPORTED;
    for (const ProfileRecord* p : {&round, &none, &imported}) {
        Outline o;
        o.xs[0] = o.ys[0] = 7.0;
        Calc_Profile_Outline_Polygon(p, 0, 0, 0, nullptr, nullptr, 0, &o.count, o.xs, o.ys, nullptr, nullptr);
        EXPECT_EQ(o.count, 0) << p->type;
        EXPECT_EQ(o.xs[0], 7.0) << p->type;
    }
    // 90 degrees about (x_c, y0) = (110, 20): the upper flange's outer face lies on x = x_c, the
    // reference point and the extra point turn alike (+x toward -y).
    double x0 = 10, y0 = 20, qx = 110, qy = 420;
    Outline o;
    const ProfileRecord welded = Welded_I();
    Calc_Profile_Outline_Polygon(&welded, 0, 0, 0, &x0, &y0, 90.0, &o.count, o.xs, o.ys, &qx, &qy);
    ASSERT_EQ(o.count, 40);
    EXPECT_NEAR(o.xs[0], 110, 1e-12);
    EXPECT_NEAR(o.xs[39], 110, 1e-12);
    EXPECT_NEAR(o.ys[0], 20 + 100, 1e-12);
    EXPECT_NEAR(x0, 110, 1e-12);
    EXPECT_NEAR(y0, 120, 1e-12);
    EXPECT_NEAR(qx, 510, 1e-12);
    EXPECT_NEAR(qy, 20, 1e-12);
}

}  // namespace
