// Notch points of the fatigue check: the work record taken from the position, the points placed
// in the section for each kind, the carry-over of the user's choices, the default selection, the
// side filter, the limit of 50 points and the detail categories of EN 1993-1-9 with their table
// references.  Coordinates are worked from the dimensions: y from the web centre line (negative
// right), z down from the top face.
#include "crane_runway/fatigue_work_record.h"
#include "crane_runway/notch_categories.h"
#include "crane_runway/notch_point_generation.h"

#include <cmath>
#include <cstdio>

#include "crane_runway_fixture.h"

namespace {

const double kLeg5 = 5.0 * std::sqrt(2.0);  // leg of a 5 mm fillet weld: 7.0711

class NotchPoints : public CraneRunwayFixture {
protected:
    // Welded girder 1000 x 10 with flanges 300 x 20 and 5 mm fillet welds.
    static ProfileRecord Welded() { return Welded_Girder(1000, 10, 300, 20, 5); }

    struct Expected {
        int index;
        double y, z;
        int flags;
    };
    static void Expect_Points(const std::vector<NotchPoint>& points, const std::vector<Expected>& expected, int kind,
                              const char* what) {
        for (const Expected& e : expected) {
            ASSERT_LT(static_cast<std::size_t>(e.index), points.size()) << what;
            const NotchPoint& p = points[e.index];
            EXPECT_EQ(p.point_kind, kind) << what << " point " << e.index;
            EXPECT_NEAR(p.y_f, e.y, 1e-3) << what << " point " << e.index;
            EXPECT_NEAR(p.z_f, e.z, 1e-3) << what << " point " << e.index;
            EXPECT_EQ(p.location_flags & 0x4E0, e.flags) << what << " point " << e.index;
        }
    }
    static std::vector<int> Selected(const std::vector<NotchPoint>& points) {
        std::vector<int> on;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i].selected) on.push_back(static_cast<int>(i));
        return on;
    }
};

const int T = NOTCH_TOP_FLANGE, B = NOTCH_BOTTOM_FLANGE, W = NOTCH_WEB;

TEST_F(NotchPoints, WorkRecordFromThePosition) {
    PositionRecord& p = Position_With(Welded());
    p.longitudinal_stiffeners = 1;
    StiffenerGroup& group = p.stiffener_groups[0];
    group.count = 3, group.first_distance = 300, group.spacing = 200, group.extra_length = 4, group.side = 2;
    p.stiffener_groups[1].count = 2;  // a flange group takes no part
    p.transverse_stiffeners = 1, p.transverse_cutout = 30, p.transverse_weld_flange = 6, p.transverse_spacing = 2500;
    p.transverse_weld_web = 4.5;
    p.crane_runway = 1;
    Set_Rail_Defaults(&p.rail);
    p.wheel_load_position = 0, p.F_z_Ed = 80e3, p.e_y = 12.5, p.n_y = 20, p.s_s = 150;
    p.fatigue.lambda_sigma = 0.397, p.fatigue.lambda_tau_plus = 0.66;
    p.fatigue.gamma_mf_settings.gamma_Mf = 1.15;
    Update_Fatigue_Notch_Points(&p);
    FatigueWorkRecord w;
    ASSERT_EQ(Build_Fatigue_Work_Record(&p, &w), 0);
    EXPECT_EQ(w.stiffener_count, 3);
    // The first distance from the underside of the top flange (300 - 20), then the spacings.
    EXPECT_EQ(std::vector<double>(w.stiffener_positions, w.stiffener_positions + 4), (std::vector<double>{280, 200, 200, 0}));
    EXPECT_EQ(w.stiffener_weld_throat, 4.0);
    EXPECT_EQ(w.stiffener_side, 2);
    EXPECT_EQ(w.has_transverse_stiffeners, 1);
    EXPECT_EQ(w.transverse_stiffener_cutout, 30.0);
    EXPECT_EQ(w.transverse_stiffener_weld_throat, 6.0);
    EXPECT_EQ(w.transverse_stiffener_web_weld_throat, 4.5);
    EXPECT_EQ(w.transverse_stiffener_spacing, 2500.0);
    EXPECT_EQ(w.has_rail, 1);
    EXPECT_EQ(w.rail.foot_width, 50.0);
    EXPECT_EQ(w.wheel_load_fatigue, 80e3);
    EXPECT_EQ(w.wheel_eccentricity, 12.5);
    EXPECT_EQ(w.load_length_s_s, 150.0);
    EXPECT_EQ(w.gamma_Mf, 1.15);
    EXPECT_EQ(w.lambda_sigma, 0.397);
    EXPECT_EQ(w.lambda_tau_plus, 0.66);
    EXPECT_EQ(w.notch_point_count, p.fatigue.notch_point_count);
    EXPECT_EQ(w.rows[4].delta_sigma_z_C, p.fatigue.notch_points[4].delta_sigma_z_Rd);
    EXPECT_EQ(w.rows[w.notch_point_count].kind, NOTCH_FREE);

    // Without stiffeners, rail or end plate nothing of them is taken.
    PositionRecord& bare = Position_With(Welded());
    bare.longitudinal_stiffeners = 0, bare.transverse_stiffeners = 0, bare.crane_runway = 0;
    Build_Fatigue_Work_Record(&bare, &w);
    EXPECT_EQ(w.stiffener_count, 0);
    EXPECT_EQ(w.stiffener_profile.type, 0);
    EXPECT_EQ(w.has_transverse_stiffeners + w.has_rail + w.has_end_plate + w.bolt_row_count, 0);
    EXPECT_EQ(w.rail.kind, 0);
    EXPECT_EQ(w.end_plate_gross_section, 1);
}

// Girder points: ten per side, the second side the mirror image from the bottom up.  Welded:
// junction points on the web face (y = -5), fillet legs r1 = r2 = 7.071 and no tip radii.  Rolled
// 390 x 11 with flanges 300 x 19 and r 27: junction points 5.5 + 27 = 32.5 off the centre line on
// the flanges, web points 19 + 27 = 46 and 390 - 19 - 27 = 344 deep.
TEST_F(NotchPoints, GirderPoints) {
    std::vector<NotchPoint> welded = Generated(Position_With(Welded()));
    ASSERT_EQ(welded.size(), 20u);
    Expect_Points(welded,
                  {{0, -150, 0, T},    {1, -150, 20, T},          {2, -150, 20, T},  {3, -5, 20, W},
                   {4, -5, 20 + kLeg5, W}, {5, -5, 980 - kLeg5, W}, {6, -5, 980, W}, {7, -150, 980, B},
                   {8, -150, 980, B},  {9, -150, 1000, B},        {10, 150, 1000, B}, {13, 5, 980, W},
                   {15, 5, 20 + kLeg5, W}, {19, 150, 0, T}},
                  NOTCH_GIRDER, "welded");
    std::vector<NotchPoint> rolled = Generated(Position_With(Rolled_Girder(390, 11, 300, 19, 27)));
    Expect_Points(rolled,
                  {{3, -32.5, 19, T}, {4, -5.5, 46, W}, {5, -5.5, 344, W}, {6, -32.5, 371, B}, {16, 32.5, 19, T}},
                  NOTCH_GIRDER, "rolled");
}

// A catalogue IPN 300 (h 300, b 125, t_w 10.8, t_f 16.2 at b/4 = 31.25 from the tip, r1 10.8,
// inner faces sloped 14 %, DIN 1025-1): the points lie on the rolled inner faces, not at the mean
// t_f.  Tip: t = 16.2 - 0.14·31.25 = 11.825 (the toe radius is not a notch radius here); at the
// junction y = -(5.4 + 10.8) = -16.2, 62.5 - 16.2 = 46.3 from the tip: 11.825 + 0.14·46.3 =
// 18.307; the web below the top at the web face (57.1 from the tip): 11.825 + 7.994 + 10.8 =
// 30.619; the bottom mirrored: 300 - 30.619 = 269.381, 300 - 18.307 = 281.693, 288.175.
TEST_F(NotchPoints, GirderPointsOnSlopedFlanges) {
    ProfileRecord ipn = Rolled_Girder(300, 10.8, 125, 16.2, 10.8);
    ipn.source = PROFILE_ROLLED;
    std::snprintf(ipn.name, sizeof ipn.name, "%s", "IPN 300");
    std::vector<NotchPoint> points = Generated(Position_With(ipn));
    ASSERT_EQ(points.size(), 20u);
    Expect_Points(points,
                  {{0, -62.5, 0, T}, {1, -62.5, 11.825, T}, {2, -62.5, 11.825, T}, {3, -16.2, 18.307, T},
                   {4, -5.4, 30.619, W}, {5, -5.4, 269.381, W}, {6, -16.2, 281.693, B}, {7, -62.5, 288.175, B},
                   {8, -62.5, 288.175, B}, {9, -62.5, 300, B}, {16, 16.2, 18.307, T}},
                  NOTCH_GIRDER, "IPN 300");
    // A transverse flat 50 × 10 without cut-out (c = r1 = 10.8): its outer edge at
    // y = -(5.4 + 50) = -55.4, 7.1 from the tip: 11.825 + 0.14·7.1 = 12.819; the end of the
    // fillet at -16.2, 18.307; the web 30.619 deep as above.
    PositionRecord& q = Position_With(ipn);
    q.transverse_stiffeners = 1;
    q.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 50, 10, 0, 0, 0, 0);
    q.transverse_cutout = 0;
    std::vector<NotchPoint> with_stiffener = Generated(q);
    ASSERT_EQ(with_stiffener.size(), 32u);
    Expect_Points(with_stiffener,
                  {{20, -55.4, 12.819, T}, {21, -16.2, 18.307, T}, {22, -5.4, 30.619, W}, {23, -5.4, 269.381, W},
                   {24, -16.2, 281.693, B}, {25, -55.4, 287.181, B}, {31, 55.4, 12.819, T}},
                  NOTCH_TRANSVERSE_STIFFENER, "IPN 300 transverse");
    // The same outline without its catalogue name is a parallel-flange section: t_f = 16.2.
    ProfileRecord plain = Rolled_Girder(300, 10.8, 125, 16.2, 10.8);
    Expect_Points(Generated(Position_With(plain)), {{1, -62.5, 16.2, T}, {3, -16.2, 16.2, T}, {4, -5.4, 27.0, W}},
                  NOTCH_GIRDER, "parallel");
}

// Transverse stiffeners 120 x 10 (flat bar), cut-out 30: outer edge at 5 + 120, end of the cut-out
// at 5 + 30, web points 30 below and above the flanges.  Longitudinal flat bars 100 x 10 with 4 mm
// welds at 300 and 500 from the top: weld leg e = 4/cos 45° = 5.657, points at z ± (5 + 5.657).
// Rail: continuous welds of a 50 mm flat bar with a_w 5 at ±25 and ±(25 + 7.071); HV bolts of a
// 100 mm foot, e_s 25, at ∓25; clamps at ±(50 + 25); a wheel under the bottom flange at
// ±(150 - 20).
TEST_F(NotchPoints, StiffenerAndRailPoints) {
    PositionRecord& p = Position_With(Welded());
    p.transverse_stiffeners = 1;
    p.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 120, 10, 0, 0, 0, 0);
    p.transverse_cutout = 30;
    p.longitudinal_stiffeners = 1;
    StiffenerGroup& group = p.stiffener_groups[0];
    group.count = 2, group.first_distance = 300, group.spacing = 200, group.extra_length = 4, group.side = 0;
    group.profile = Make_Profile(PROFILE_FLAT_BAR, 100, 10, 0, 0, 0, 0);
    p.crane_runway = 1;
    Set_Rail_Defaults(&p.rail);
    std::vector<NotchPoint> points = Generated(p);
    ASSERT_EQ(points.size(), 20u + 12 + 4 + 4);
    Expect_Points(points,
                  {{20, -125, 20, T}, {21, -35, 20, T}, {22, -5, 50, W}, {23, -5, 950, W}, {24, -35, 980, B},
                   {25, -125, 980, B}, {26, 125, 980, B}, {31, 125, 20, T}},
                  NOTCH_TRANSVERSE_STIFFENER, "transverse");
    const double d = 5 + 4 / std::cos(M_PI / 4);
    Expect_Points(points, {{32, -5, 300 - d, W}, {33, -5, 300 + d, W}, {34, -5, 500 - d, W}, {35, -5, 500 + d, W}},
                  NOTCH_LONGITUDINAL_STIFFENER, "longitudinal");
    Expect_Points(points, {{36, -25, 0, T}, {37, -25 - kLeg5, 0, T}, {38, 25, 0, T}, {39, 25 + kLeg5, 0, T}},
                  NOTCH_CRANE_RUNWAY, "welded rail");

    group.side = 2;  // both faces: the left face follows
    EXPECT_EQ(Generated(p).size(), 44u);

    p.transverse_stiffeners = p.longitudinal_stiffeners = 0;
    p.rail.foot_width = 100, p.rail.bolt_edge_distance = 25, p.rail.connection = 0;
    Expect_Points(Generated(p), {{20, -25, 0, T}, {21, 25, 0, T}}, NOTCH_CRANE_RUNWAY, "bolted rail");
    p.rail.fastening = RAIL_FLOATING;
    Expect_Points(Generated(p), {{20, -75, 0, T}, {21, 75, 0, T}}, NOTCH_CRANE_RUNWAY, "clamped rail");
    p.wheel_load_position = 1, p.n_y = 20;
    // An underslung crane's wheel bends the bottom flange on both faces: per side the point under
    // the wheel on the face it runs on (z = 1000 - 20) and on the outer face (z = 1000), and the
    // outer face at the web's weld toe (y = -(5 + 5√2) = -12.071).
    Expect_Points(Generated(p),
                  {{20, -130, 980, B}, {21, -130, 1000, B}, {22, -5 - kLeg5, 1000, B}, {23, 5 + kLeg5, 1000, B},
                   {24, 130, 1000, B}, {25, 130, 980, B}},
                  NOTCH_CRANE_RUNWAY, "wheel below");
}

TEST_F(NotchPoints, ChoicesFollowPointsThatStayed) {
    PositionRecord& p = Position_With(Welded());
    Generated(p);
    p.fatigue.notch_points[4].selected = 0;  // web below the top flange
    p.fatigue.notch_points[7].selected = 0;  // bottom flange at the tip
    p.fatigue.notch_points[0].delta_sigma_x_Rd = 125;
    std::vector<NotchPoint> same = Generated(p);
    EXPECT_EQ(same[4].selected + same[7].selected, 0);
    EXPECT_EQ(same[0].delta_sigma_x_Rd, 160);  // standard categories come back

    // A deeper girder moves the bottom points: they lose the choice, the top points keep it.
    p.girder_profile.h = 1100;
    std::vector<NotchPoint> deeper = Generated(p);
    EXPECT_EQ(deeper[4].selected, 0);
    EXPECT_EQ(deeper[7].selected, 1);

    // The user's categories stay with a point that did not move and are lost by one that did.
    p.fatigue.notch_categories_standard = 0;
    p.fatigue.notch_points[0].delta_sigma_x_Rd = 125;
    p.fatigue.notch_points[9].delta_sigma_x_Rd = 140;
    p.girder_profile.h = 1000;
    std::vector<NotchPoint> user = Generated(p);
    EXPECT_EQ(user[0].delta_sigma_x_Rd, 125);
    EXPECT_STREQ(user[0].detail_text, "");
    EXPECT_EQ(user[9].delta_sigma_x_Rd + user[9].delta_tau_Rd + user[9].delta_sigma_z_Rd, 0.0);
}

// A list written before the flange welds under the wheel took its vertical stresses: the weld
// point's flags lacked the wheel's bits (0x8, 0x200); its choice and the user's categories stay.
TEST_F(NotchPoints, ChoicesOfAWeldPointWrittenBefore) {
    PositionRecord& p = Position_With(Welded());
    Generated(p);
    NotchPoint& weld = p.fatigue.notch_points[3];
    ASSERT_EQ(weld.location_flags, int(NOTCH_WEB) | WELD_POINT | LOCAL_WHEEL_STRESSES | RAISED_Z_CATEGORY);
    weld.location_flags = int(NOTCH_WEB) | WELD_POINT;
    weld.selected = 0;
    weld.delta_tau_Rd = 71;
    p.fatigue.notch_categories_standard = 0;
    std::vector<NotchPoint> again = Generated(p);
    EXPECT_EQ(again[3].selected, 0);
    EXPECT_EQ(again[3].delta_tau_Rd, 71);
    EXPECT_EQ(again[3].location_flags, int(NOTCH_WEB) | WELD_POINT | LOCAL_WHEEL_STRESSES | RAISED_Z_CATEGORY);
}

// Default selection: the four outer corners always; a welded girder loaded on the top flange adds
// the web below the top flange and the flange underside at the web; a rolled one loaded from below
// with a rail the web above the bottom flange and the flange's top face at the web; transverse
// stiffeners without rail their outer edges and the web below the top cut-out; rail and wheel
// points always (a wheel below: six, on both faces of the bottom flange).
TEST_F(NotchPoints, GoverningPointsOnly) {
    PositionRecord& p = Position_With(Welded());
    p.fatigue.governing_points_only = 1;
    EXPECT_EQ(Selected(Generated(p)), (std::vector<int>{0, 3, 4, 9, 10, 15, 16, 19}));
    p.transverse_stiffeners = 1;
    p.transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 120, 10, 0, 0, 0, 0);
    EXPECT_EQ(Selected(Generated(p)), (std::vector<int>{0, 3, 4, 9, 10, 15, 16, 19, 20, 22, 25, 26, 29, 31}));

    PositionRecord& q = Position_With(Rolled_Girder(390, 11, 300, 19, 27));
    q.fatigue.governing_points_only = 1;
    q.transverse_stiffeners = 0;
    q.crane_runway = 1;
    Set_Rail_Defaults(&q.rail);
    q.wheel_load_position = 1;
    EXPECT_EQ(Selected(Generated(q)), (std::vector<int>{0, 5, 6, 9, 10, 13, 14, 19, 20, 21, 22, 23, 24, 25}));
}

TEST_F(NotchPoints, SideFilterAndOtherGirders) {
    PositionRecord& p = Position_With(Welded());
    p.fatigue.notch_point_side = 1;  // right side only: the left half becomes void, the list stays
    std::vector<NotchPoint> right = Generated(p);
    ASSERT_EQ(right.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(right[i].point_kind, i < 10 ? NOTCH_GIRDER : NOTCH_FREE) << i;
    p.fatigue.notch_point_side = 2;
    EXPECT_EQ(Generated(p)[3].point_kind, NOTCH_FREE);

    p.girder_profile.type = PROFILE_BOX;  // no I girder: the count stays, every slot void
    std::vector<NotchPoint> box = Generated(p);
    ASSERT_EQ(box.size(), 20u);
    for (const NotchPoint& point : box) EXPECT_EQ(point.point_kind, NOTCH_FREE);
}

// 20 girder points, 12 of the transverse stiffeners and 8 stiffeners on both faces (32 points)
// ask for 64: the list stops at 50 and 14 are counted as left out.
TEST_F(NotchPoints, AtMostFiftyPoints) {
    PositionRecord& p = Position_With(Welded());
    Add_Many_Stiffeners(p);
    std::vector<NotchPoint> points = Generated(p);
    EXPECT_EQ(points.size(), 50u);
    EXPECT_EQ(points[49].point_kind, NOTCH_LONGITUDINAL_STIFFENER);
    EXPECT_EQ(Count_Notch_Points_Left_Out(&p), 14);
    p.stiffener_groups[0].count = 4;
    EXPECT_EQ(Generated(p).size(), 48u);
    EXPECT_EQ(Count_Notch_Points_Left_Out(&p), 0);
}

// Detail categories through the generation (EN 1993-1-9 Table 8.1 (2) rolled sections, (1) plates,
// (6) shear; 8.2 (7) continuous longitudinal welds; 8.5 (8) web-to-flange welds in shear; 8.10
// (1), (2), (4) the web and its welds below the crane rail).
TEST_F(NotchPoints, GirderCategories) {
    struct Case {
        const char* what;
        ProfileRecord girder;
        int index;
        const char* text;
        double x, tau, z;
        int check_bits;
    };
    ProfileRecord butt = Welded();
    butt.butt_o = 1;
    ProfileRecord thin = Welded_Girder(1000, 10, 300, 20, 0.1);
    ProfileRecord rolled = Rolled_Girder(390, 11, 300, 19, 27);
    const Case cases[] = {
        {"rolled corner", rolled, 0, " 8.1(2)", 160, 0, 0, 0x801},
        {"rolled web below the top", rolled, 4, " 8.1(2) 8.1(6) 8.10(1)", 160, 100, 160, 0x809},
        {"rolled web above the bottom", rolled, 5, " 8.1(2) 8.1(6)", 160, 100, 0, 0x801},
        {"rolled mirror of the web below the top", rolled, 15, " 8.1(2) 8.1(6) 8.10(1)", 160, 100, 160, 0x809},
        {"welded corner", Welded(), 0, " 8.1(1)", 160, 0, 0, 0x801},
        // the fillet welds under the loaded flange: shear flow (8.5(8)) and the wheel's vertical
        // compression on their throats (8.10(4), 36* raised to 40)
        {"welded flange weld", Welded(), 3, " 8.5(8) 8.10(4)*", 0, 80, 40, 0x20C},
        {"welded flange weld, bottom", Welded(), 6, " 8.5(8)", 0, 80, 0, 0x4},
        // a full-penetration weld under the wheel: the web's vertical compression (8.10(2)) and
        // the wheel's local shear beside the shear flow (8.5(8))
        {"butt-welded flange", butt, 3, " 8.5(8) 8.10(2)", 0, 80, 71, 0xC},
        {"welded web below a fillet weld", Welded(), 4, " 8.2(7) 8.1(6) 8.10(4)*", 100, 100, 40, 0x209},
        {"welded web above the bottom", Welded(), 5, " 8.2(7) 8.1(6)", 100, 100, 0, 0x1},
        {"welded web below a butt weld", butt, 4, " 8.2(7) 8.1(6) 8.10(2)", 100, 100, 71, 0x9},
        {"weld throat 0.1", thin, 3, "", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<NotchPoint> points = Generated(Position_With(c.girder));
        const NotchPoint& p = points[c.index];
        EXPECT_STREQ(p.detail_text, c.text) << c.what;
        EXPECT_EQ(p.delta_sigma_x_Rd, c.x) << c.what;
        EXPECT_EQ(p.delta_tau_Rd, c.tau) << c.what;
        EXPECT_EQ(p.delta_sigma_z_Rd, c.z) << c.what;
        EXPECT_EQ(p.location_flags & ~0x4E0, c.check_bits) << c.what;
    }
}

// Fatigue limits of delta sigma_z: (2/5)^(1/3) C = 0.7368 C at 5e6 cycles, (2/10)^(1/3) C =
// 0.5848 C at 1e7 cycles for a starred category: 40* gives 23.392 (bit 0x200), 160 gives 117.89.
TEST_F(NotchPoints, FatigueLimitsOfVerticalStresses) {
    struct Case {
        ProfileRecord girder;
        double limit;
        int raised;
    } cases[] = {{Welded(), 23.392, RAISED_Z_CATEGORY}, {Rolled_Girder(390, 11, 300, 19, 27), 117.889, 0}};
    for (const Case& c : cases) {
        PositionRecord& p = Position_With(c.girder);
        Update_Fatigue_Notch_Points(&p);
        FatigueWorkRecord w;
        Build_Fatigue_Work_Record(&p, &w);
        Assign_Notch_Categories(&w);
        EXPECT_NEAR(w.rows[4].delta_sigma_z_D, c.limit, 0.001);
        EXPECT_EQ(w.rows[4].flags & RAISED_Z_CATEGORY, c.raised);
    }
}

// Rail and stiffener details on a work record built by hand.  Intermittent rail welds (EN 1993-1-9
// Table 8.5 (1), (6)) by l = a_w √2 + t_fo on a rolled girder (a_w 5: 7.071 + t_fo) and the rail's
// foot width t; transverse stiffeners (Table 8.4 (7)) by l = t_s + 2 √2 a_s.
TEST_F(NotchPoints, RailAndStiffenerCategories) {
    struct RailCase {
        double t_fo, foot;
        double category;
        const char* text;
    } rail_cases[] = {
        {20, 50, 80, " 8.5(1)"},    // l 27.1
        {60, 50, 71, " 8.5(1)"},    // l 67.1
        {85, 50, 63, " 8.5(1)"},    // l 92.1
        {105, 50, 56, " 8.5(1)"},   // l 112.1
        {150, 15, 56, " 8.5(1)"},   // l 157.1, t below 20
        {150, 50, 50, " 8.5(1)"},   // l 157.1
        {200, 25, 50, " 8.5(1)"},   // l 207.1, t below 30
        {200, 50, 45, " 8.5(1)"},   // l 207.1
        {300, 40, 40, " 8.5(6)"},   // l 307.1, t below 50
        {300, 60, 36, " 8.5(6)"},   // l 307.1
    };
    for (const RailCase& c : rail_cases) {
        FatigueWorkRecord w;
        Reset_Fatigue_Work_Record(&w);
        w.girder_profile = Rolled_Girder(1000, 10, 300, c.t_fo, 0);
        w.has_rail = 1;
        w.rail.fastening = RAIL_SHEAR_RIGID, w.rail.connection = 2, w.rail.weld_throat = 5, w.rail.foot_width = c.foot;
        w.notch_point_count = 4;
        for (int i = 0; i < 4; ++i) w.rows[i].kind = NOTCH_CRANE_RUNWAY;
        Assign_Notch_Categories(&w);
        EXPECT_EQ(w.rows[1].delta_sigma_x_C, c.category) << c.t_fo << " / " << c.foot;
        EXPECT_STREQ(w.rows[1].detail_text, c.text) << c.t_fo << " / " << c.foot;
        // The foot edge is the weld itself: 40* in the vertical direction, 80 in shear.
        EXPECT_STREQ(w.rows[0].detail_text, " 8.5(3)* 8.5(8)");
        EXPECT_EQ(w.rows[0].delta_sigma_z_C, 40);
        EXPECT_EQ(w.rows[0].delta_tau_C, 80);
    }

    // Transverse stiffeners (Table 8.4 (7), ℓ = t_s + 2√2 a_s: 80 up to 50 mm, 71 up to 80 mm,
    // none beyond): the flange points with the throat of the welds to the flanges a_f, and the
    // web points at the ends of the web welds, with the throat a_w of those, the web's shear
    // (8.1(6)) and the same attachment detail, by principal stresses where the weld ends in the
    // web (corner cut-outs).
    //   t_s 40, a 5:  ℓ = 40 + 2·1.41421·5 = 54.1 > 50 -> 71; a 2: ℓ = 40 + 5.66 = 45.7 -> 80
    //   t_s 40, a 0: a weld not given, no category (ℓ = 40 would give 80, the bare stiffener's)
    //   t_s 60, a 8:  ℓ = 60 + 22.6 = 82.6 > 80 -> no category in the table (0)
    struct StiffenerCase {
        double t_s, a_f, a_w, flange_category, web_category, cutout;
        int principal;
    } stiffener_cases[] = {
        {10, 5, 5, 80, 80, 0, 0},                     // ℓ 24.1
        {30, 8, 8, 71, 71, 0, 0},                     // ℓ 52.6
        {35.858, 5, 5, 80, 80, 30, PRINCIPAL_RANGE},  // ℓ 50.0
        {40, 5, 2, 71, 80, 0, 0},                     // ℓ 54.1 at the flanges, 45.7 at the web
        {40, 2, 5, 80, 71, 0, 0},
        {40, 5, 0, 71, 0, 0, 0},
        {40, 0, 0, 0, 0, 0, 0},                       // no welds given
        {60, 8, 8, 0, 0, 0, 0},                       // ℓ 82.6
    };
    for (const StiffenerCase& c : stiffener_cases) {
        FatigueWorkRecord w;
        Reset_Fatigue_Work_Record(&w);
        w.girder_profile = Welded();
        w.has_transverse_stiffeners = 1;
        w.transverse_stiffener_profile = Make_Profile(PROFILE_FLAT_BAR, 120, c.t_s, 0, 0, 0, 0);
        w.transverse_stiffener_weld_throat = c.a_f;
        w.transverse_stiffener_web_weld_throat = c.a_w;
        w.transverse_stiffener_cutout = c.cutout;
        w.notch_point_count = 12;
        for (int i = 0; i < 12; ++i) w.rows[i].kind = NOTCH_TRANSVERSE_STIFFENER;
        Assign_Notch_Categories(&w);
        for (int flange : {0, 1, 4, 5, 6, 7, 10, 11})
            EXPECT_EQ(w.rows[flange].delta_sigma_x_C, c.flange_category) << c.t_s << " / " << c.a_f << " " << flange;
        EXPECT_STREQ(w.rows[0].detail_text, " 8.4(7)");
        EXPECT_EQ(w.rows[0].flags & PRINCIPAL_RANGE, 0);
        for (int web : {2, 3, 8, 9}) {
            EXPECT_EQ(w.rows[web].delta_tau_C, 100) << web;
            EXPECT_EQ(w.rows[web].delta_sigma_x_C, c.web_category) << c.t_s << " / " << c.a_w << " " << web;
            EXPECT_STREQ(w.rows[web].detail_text, " 8.1(6) 8.4(7)") << web;
            EXPECT_EQ(w.rows[web].flags & (CHECK_SIGMA_X | PRINCIPAL_RANGE), CHECK_SIGMA_X | c.principal) << web;
        }
    }
}

// Rail points of bolts or clamps (Table 8.1 (11) holes, (15) bolts in shear) and of a wheel under
// the bottom flange (rolled 160, welded 125 in both directions, no vertical category).
TEST_F(NotchPoints, BoltedRailAndWheelBelow) {
    PositionRecord& p = Position_With(Rolled_Girder(390, 11, 300, 19, 27));
    p.crane_runway = 1;
    Set_Rail_Defaults(&p.rail);
    p.rail.connection = 0;
    const NotchPoint bolted = Generated(p)[20];
    EXPECT_STREQ(bolted.detail_text, " 8.1(11) 8.1(15)");
    EXPECT_EQ(bolted.delta_sigma_x_Rd, 90);
    EXPECT_EQ(bolted.delta_tau_Rd, 100);
    EXPECT_EQ(bolted.location_flags & ~0x4E0, 0x819);

    p.wheel_load_position = 1;
    struct Case {
        ProfileRecord girder;
        double category;
        const char* text;
    } cases[] = {{Rolled_Girder(390, 11, 300, 19, 27), 160, " 8.1(2)"}, {Welded(), 125, " 8.1(5)"}};
    for (const Case& c : cases) {
        Copy_Profile_Record(&c.girder, &p.girder_profile);
        Update_Fatigue_Notch_Points(&p);
        FatigueWorkRecord w;
        Build_Fatigue_Work_Record(&p, &w);
        Assign_Notch_Categories(&w);
        EXPECT_EQ(w.rows[20].delta_sigma_x_C, c.category);
        EXPECT_EQ(w.rows[20].delta_sigma_y_C, c.category);
        EXPECT_EQ(w.rows[20].delta_sigma_z_C, 0);
        EXPECT_EQ(w.rows[20].flags & LOCAL_WHEEL_STRESSES, LOCAL_WHEEL_STRESSES);
        EXPECT_STREQ(w.rows[20].detail_text, c.text);
    }
}

}  // namespace
