// Section values of profiles: the closed formulas (rectangles and corner spandrels), the node/line
// models of the profile types and stiffeners, and the engine's values of those models, each against
// values worked out by hand (plates without fillets unless a case says otherwise).
#include "section_records/profile_section_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records_fixture.h"
#include "section_records/profile_formulas.h"
#include "section_records/profile_section_model.h"

namespace {

using SectionValues = RecordsFixture;

constexpr double kPi = 3.14159265358979323846;

ProfileRecord Parametric(int type, double h, double t_w, double b_fo, double t_fo, double b_fu = 0,
                         double t_fu = 0) {
    ProfileRecord p;
    Reset_Profile_Record(&p);
    p.type = type;
    p.h = h, p.t_w = t_w, p.b_fo = b_fo, p.t_fo = t_fo, p.b_fu = b_fu, p.t_fu = t_fu;
    p.material.f_y = 235;
    return p;
}

// The closed-form values of a record: widths first, then the values that follow the engine.
ProfileRecord With_Closed_Forms(ProfileRecord p) {
    Calc_Profile_Plate_Widths(&p);
    Calc_Profile_Closed_Form_Values(&p);
    return p;
}

struct Node {
    double y, z;
};
struct Line {
    int start, end;
    double values[LINE_VALUES];
};

// The model the engine holds, back in mm.
void Read_Model(std::vector<Node>* nodes, std::vector<Line>* lines) {
    int ids[200], types[200], starts[200], ends[200];
    double y[200], z[200], values[200 * 9];
    int n = Get_DWQB_Nodes(ids, y, z, 200);
    nodes->clear();
    for (int i = 0; i < n; ++i) nodes->push_back({y[i] * 10, z[i] * 10});
    int m = Get_DWQB_Lines(ids, types, starts, ends, values, 200);
    lines->clear();
    for (int i = 0; i < m; ++i) {
        Line l{starts[i], ends[i], {}};
        for (int k = 0; k < 9; ++k) l.values[k] = values[9 * i + k] * 10;
        lines->push_back(l);
    }
}

TEST(ClosedForms, TableOfProfiles) {
    struct Case {
        const char* how;
        ProfileRecord p;
        double A, U, A_vz, A_vy, I_y, I_z, d_w, c_fo;
    };
    ProfileRecord welded_i = Parametric(PROFILE_I, 400, 10, 200, 20, 200, 20);
    welded_i.a_o = welded_i.a_u = 5;
    ProfileRecord ipe300 = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7);
    ipe300.rolled = 1, ipe300.r_o = ipe300.r_u = 15;
    ProfileRecord angle = Parametric(PROFILE_ANGLE, 100, 10, 100, 10);
    angle.rolled = 1, angle.r_o = 12, angle.r2_o = angle.r2_u = 6;
    const double k = 1 - kPi / 4;
    const Case cases[] = {
        // 100 × 10: A = 1000, U = 220, I_y = 10 100³/12, I_z = 100 10³/12.
        {"flat bar", Parametric(PROFILE_FLAT_BAR, 100, 10, 0, 0), 1000, 220, 1000, 1000, 833333.33, 8333.33, 100, 0},
        // Tube 100 × 5: A = pi 5 95 = 1492.26, A_v = 2A/pi = 950, I = pi/4 (50⁴ - 45⁴).
        {"tube", Parametric(PROFILE_TUBE, 100, 5, 0, 0), 1492.2565, 314.159, 950.0, 950.0, 1688115.18, 1688115.18, 90,
         0},
        // Welded I 400 × 10, flanges 200 × 20, fillet welds a 5: no weld area; d_w = 360 - 2·5√2,
        // c = 95 - 5√2; I_y = 10 360³/12 + 2 (200 20³/12 + 4000 190²) = 327946667.
        {"welded I", welded_i, 11600, 2 * (400 + 400 - 10), 3600, 8000, 327946666.7, 26696666.7, 345.858, 87.929},
        // IPE 300 with r = 15: A = 3210 + 278.6 7.1 + 4 k 15² = 5381.20 mm² (catalogue 53.81 cm²),
        // I_y = 8355.96 cm⁴ (catalogue 8356), A_vz = A - 2 b t_f + (t_w + 2r) t_f = 2568.17.
        {"IPE 300", ipe300, 5381.2017, 2 * (300 + 300 - 7.1) - 4 * k * 30, 2568.1717, 3210, 83559562.3, 6036256.4,
         248.6, 56.45},
        // L 100 × 10 with r 12, r2 6: A = 1000 + 900 + k 144 - 2 k 36 = 1915.45 (catalogue 19.15 cm²).
        {"angle", angle, 1915.4513, 2 * 100 - 10 + 200 - 10 - 2 * k * 24, 1915.4513 / 2, 1915.4513 / 2, 1766626.79,
         1766626.79, 72, 72},
    };
    for (const auto& c : cases) {
        ProfileRecord p = With_Closed_Forms(c.p);
        EXPECT_NEAR(p.A, c.A, 1e-3) << c.how;
        EXPECT_NEAR(p.U, c.U, 1e-3) << c.how;
        EXPECT_NEAR(p.A_vz, c.A_vz, 1e-3) << c.how;
        EXPECT_NEAR(p.A_vy, c.A_vy, 1e-3) << c.how;
        EXPECT_NEAR(p.I_y, c.I_y, 5e-6 * c.I_y) << c.how;
        EXPECT_NEAR(p.I_z, c.I_z, 5e-6 * c.I_z) << c.how;
        EXPECT_NEAR(p.d_w, c.d_w, 1e-3) << c.how;
        EXPECT_NEAR(p.c_fo, c.c_fo, 1e-3) << c.how;
        EXPECT_EQ(p.I_w, 0.0) << c.how;
    }
}

// The angle's centroid and product of inertia from its parts (legs, root spandrel +k 12², toe
// spandrels -k 6²): e = 28.22 mm, I_y = I_z = 176.66 cm⁴ (catalogue L 100 × 10: 28.2 mm, 176.68 cm⁴).
TEST(ClosedForms, AngleCentroidAndProduct) {
    ProfileRecord p = Parametric(PROFILE_ANGLE, 100, 10, 100, 10);
    p.rolled = 1, p.r_o = 12, p.r2_o = p.r2_u = 6;
    p = With_Closed_Forms(p);
    EXPECT_NEAR(p.y_s, -28.22, 0.01);
    EXPECT_NEAR(100 - p.z_s, 28.22, 0.01);
    EXPECT_NEAR(p.I_y / 1e4, 176.663, 0.001);
    EXPECT_NEAR(p.I_z / 1e4, 176.663, 0.001);
    // Principal moments of the catalogue: 280.35 and 73.01 cm⁴; I_yz = (I_1 - I_2)/2 = 103.67 cm⁴
    // in magnitude; the horizontal leg lies to the right of and below the centroid.
    EXPECT_NEAR(std::fabs(p.I_yz) / 1e4, 103.67, 0.02);
}

// Box 700 high, webs 10, flanges 400 × 20 with overhangs of 50: the webs stand at y = ±195 (not at
// the edges of the 500 wide flanges): I_z = 2 20 500³/12 + 2 (10 660 195² + 660 10³/12) =
// 918706667 mm⁴.
TEST(ClosedForms, BoxWithOverhangs) {
    ProfileRecord p = Parametric(PROFILE_BOX, 700, 10, 400, 20, 400, 20);
    p.b_ueo = p.b_ueu = 50;
    p = With_Closed_Forms(p);
    EXPECT_NEAR(p.I_z, 918706666.7, 1.0);
    EXPECT_NEAR(p.A, 2 * 10000 + 13200, 1e-6);
    EXPECT_NEAR(p.y_s, -250, 1e-9);
    EXPECT_NEAR(p.z_s, 350, 1e-9);
    EXPECT_EQ(p.symmetric, 1);
    EXPECT_NEAR(p.c_fo, 380, 1e-9);
}

// A welded channel has one web: A_vz = t_w (h - t_f) = 6 188 = 1128.
TEST(ClosedForms, WeldedChannelShearArea) {
    ProfileRecord p = With_Closed_Forms(Parametric(PROFILE_U, 200, 6, 80, 12));
    EXPECT_NEAR(p.A_vz, 1128, 1e-9);
    EXPECT_NEAR(p.y_s, -26.871, 1e-3);  // (1920 40 + 1056 3) / 2976
    EXPECT_NEAR(p.c_fo, 74, 1e-9);
}

TEST(ClosedForms, Trapezoids) {
    double A = 0, I = 0, e = 0, I_v = 0;
    Calc_Trapezoid_Section_Values(100, 50, 70, &A, &I, &e, &I_v);
    EXPECT_NEAR(A, 6000, 1e-9);
    EXPECT_NEAR(I, 1e6 * (2500 + 14000 + 4900) / (36 * 120), 1e-6);  // a³ (b1² + 4 b1 b2 + b2²) / (36 (b1 + b2))
    EXPECT_NEAR(e, 100 * (50 + 140) / 360.0, 1e-9);                    // a (b1 + 2 b2) / (3 (b1 + b2))
    EXPECT_NEAR(I_v, 100 * 120 * (2500 + 4900) / 48.0, 1e-6);
    Calc_Trapezoid_Section_Values(100, 50, 40, &A, &I, &e, &I_v);
    EXPECT_EQ(A, 0.0);
    // A trapezoid profile whose foot is narrower than its flange has no area.
    ProfileRecord narrow = With_Closed_Forms(Parametric(PROFILE_TRAPEZOID, 100, 6, 150, 6, 60, 0));
    EXPECT_EQ(narrow.A, 0.0);
}

// Welded I, web 500 × 10, flanges 200 × 15 and 250 × 20: six nodes, five lines, flange lines at
// z = 7.5 and 490, the web between them.
TEST_F(SectionValues, ModelOfAnIShape) {
    ProfileRecord p = Parametric(PROFILE_I, 535, 10, 200, 15, 250, 20);
    Build_Profile_Section_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    std::vector<Node> nodes;
    std::vector<Line> lines;
    Read_Model(&nodes, &lines);
    ASSERT_EQ(nodes.size(), 6u);
    ASSERT_EQ(lines.size(), 5u);
    const Node expected[6] = {{100, 7.5}, {0, 7.5}, {-100, 7.5}, {125, 525}, {0, 525}, {-125, 525}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(nodes[i].y, expected[i].y, 1e-9);
        EXPECT_NEAR(nodes[i].z, expected[i].z, 1e-9);
    }
    EXPECT_EQ(lines[4].start, 2);
    EXPECT_EQ(lines[4].end, 5);
    EXPECT_NEAR(lines[4].values[0], 10, 1e-12);
    // Rolled: toe 3 and root 21 below the upper flange, 4 and 22 above the lower one, 21, 21, 22, 22
    // on the web.
    p.rolled = 1, p.r_o = 21, p.r_u = 22, p.r2_o = 3, p.r2_u = 4;
    Build_Profile_Section_Model(&p, nullptr, nullptr, 0, 0, nullptr);
    Read_Model(&nodes, &lines);
    const double slots[5][4] = {{0, 3, 0, 21}, {3, 0, 21, 0}, {4, 0, 22, 0}, {0, 4, 0, 22}, {21, 21, 22, 22}};
    for (int i = 0; i < 5; ++i)
        for (int s = 0; s < 4; ++s) EXPECT_NEAR(lines[i].values[5 + s], slots[i][s], 1e-9) << i << " " << s;
}

// Flat bar 1000 × 10 with flat stiffeners 80 × 8 at 300 and 700 and zones 100 wide at 150, 80 at
// 500, 60 at 850.
struct StiffenedBar {
    SectionStiffenerGroup groups[3];
    IneffectiveZoneTable zones[3];
    ProfileRecord bar;
    StiffenedBar() {
        StiffenedSection s;
        Reset_Stiffened_Section(&s);
        for (int i = 0; i < 3; ++i) groups[i] = s.groups[i], zones[i] = s.zones[i];
        bar = Parametric(PROFILE_FLAT_BAR, 1000, 10, 0, 0);
        groups[0].count = 2;
        groups[0].stiffener = Parametric(PROFILE_FLAT_BAR, 80, 8, 0, 0);
        groups[0].distance[0] = 300, groups[0].distance[1] = 400;
        const double widths[3] = {100, 80, 60}, centres[3] = {150, 500, 850};
        for (int i = 0; i < 3; ++i) zones[0].width[i] = widths[i], zones[0].centre[i] = centres[i];
    }
};

TEST_F(SectionValues, ModelOfAStiffenedFlatBar) {
    StiffenedBar s;
    StressPoint points[3] = {};
    points[0] = {0, POINT_WEB, 0, 0, 120, 0, 0, 0};
    points[1] = {0, POINT_WEB, 0, 0, 300, 0, 0, 0};
    points[2] = {-1, POINT_WEB, 0, 0, 120, 0, 0, 0};
    Build_Profile_Section_Model(&s.bar, s.groups, s.zones, 0, 3, points);
    std::vector<Node> nodes;
    std::vector<Line> lines;
    Read_Model(&nodes, &lines);
    // Plate lines 0-100, 200-300, (stiffener), 300-460, 540-700, (stiffener), 700-820, 880-1000.
    const double plate[6][2] = {{0, 100}, {200, 300}, {300, 460}, {540, 700}, {700, 820}, {880, 1000}};
    const int plate_lines[6] = {0, 1, 3, 4, 6, 7};
    ASSERT_EQ(lines.size(), 8u);
    for (int i = 0; i < 6; ++i) {
        const Line& l = lines[plate_lines[i]];
        EXPECT_NEAR(nodes[l.start - 1].z, plate[i][0], 1e-9) << i;
        EXPECT_NEAR(nodes[l.end - 1].z, plate[i][1], 1e-9) << i;
        EXPECT_NEAR(l.values[0], 10, 1e-12);
    }
    for (int i : {2, 5}) {  // the stiffeners stand on +y and end at 10/2 + 80 = 85
        EXPECT_NEAR(nodes[lines[i].end - 1].y, 85, 1e-9);
        EXPECT_NEAR(lines[i].values[0], 8, 1e-12);
    }
    EXPECT_EQ(points[0].line, 0);  // in the gap of the first zone
    EXPECT_EQ(points[1].line, 4);  // on the common node: the later line 300-460
    EXPECT_EQ(points[2].line, 0);  // skipped
}

// The section values of the stiffened bar by hand (plate parts 760 × 10, stiffeners 80 × 8 standing
// from the plate's face): A = 8880, z_s = 4580000 / 8880 = 515.77, centroid 6.486 to the +y side
// of the plate's axis, I_y = 684892953, I_z = 2964378 mm⁴.
TEST_F(SectionValues, StiffenedFlatBarValues) {
    StiffenedBar s;
    ProfileRecord p = s.bar;
    ASSERT_EQ(Calc_Profile_Section_Values(&p, s.groups, s.zones, 0, 0, nullptr), 0);
    EXPECT_NEAR(p.A, 8880, 0.5);
    EXPECT_NEAR(p.z_s, 515.766, 0.01);
    EXPECT_NEAR(p.y_s, 6.486 - 5, 0.01);
    EXPECT_NEAR(p.I_y, 684892953, 684892953 * 1e-4);
    EXPECT_NEAR(p.I_z, 2964378, 2964378 * 2e-3);
}

// Welded I, web 500 × 10, flanges 200 × 20: A = 13000, I_y = 10 500³/12 + 2 (200 20³/12 +
// 4000 260²) = 645233333, I_z = 26708333, W_pl,y = 2 4000 260 + 10 500²/4 = 2705000,
// W_pl,z = 2 20 200²/4 + 500 10²/4 = 412500 mm³ (the engine integrates the plastic values over a
// mask of the outline, within 0.1 %); doubly symmetric: no product, angle or shear-centre offset.
TEST_F(SectionValues, WeldedIFromTheEngine) {
    ProfileRecord p = Parametric(PROFILE_I, 540, 10, 200, 20, 200, 20);
    Set_Plastic_Moduli_Wanted(1);
    int result = Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr);
    Set_Plastic_Moduli_Wanted(0);
    ASSERT_EQ(result, 0);
    EXPECT_NEAR(p.A, 13000, 1e-6 * 13000);
    EXPECT_NEAR(p.I_y, 645233333, 1e-6 * 645233333);
    EXPECT_NEAR(p.I_z, 26708333, 1e-6 * 26708333);
    EXPECT_NEAR(p.W_pl_y, 2705000, 1e-3 * 2705000);
    EXPECT_NEAR(p.W_pl_z, 412500, 1e-3 * 412500);
    EXPECT_NEAR(p.z_s, 270, 1e-6);
    EXPECT_NEAR(p.y_s, -100, 1e-6);
    EXPECT_EQ(p.I_yz, 0.0);
    EXPECT_EQ(p.alpha, 0.0);
    EXPECT_EQ(p.y_M, 0.0);
    EXPECT_EQ(p.z_M, 0.0);
    // I_T of the open plates along their centre lines, sum L t³/3 = (2 200 20³ + 520 10³)/3.
    EXPECT_NEAR(p.I_T, 1240000, 1e-6 * 1240000);
}

// Tube 100 × 5 as 32 chords on the radius 47.5: the ring between the two 32-gons of apothem
// 47.5 cos(pi/32) ± 2.5 has A = 1489.86 and I = 1674654.7 (polygon formulas); I_T = 4 A_m² t / U +
// sum L t³/3 with the centre polygon's area A_m and perimeter U: 3329203 + 12415 = 3341618.  The
// round tube's pi 5 95 = 1492.26 and pi/4 (50⁴ - 45⁴) = 1688115 lie within 0.8 %.  A point at the
// bottom (0, 47.5) lies on line 32.
TEST_F(SectionValues, TubeOf32Chords) {
    ProfileRecord p = Parametric(PROFILE_TUBE, 100, 5, 0, 0);
    StressPoint point = {0, POINT_WEB, 0, 0, 47.5, 0, 0, 0};
    ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 1, &point), 0);
    std::vector<Node> nodes;
    std::vector<Line> lines;
    Read_Model(&nodes, &lines);
    ASSERT_EQ(nodes.size(), 32u);
    ASSERT_EQ(lines.size(), 32u);
    for (const Node& n : nodes) EXPECT_NEAR(std::hypot(n.y, n.z), 47.5, 1e-9);
    EXPECT_EQ(lines[31].start, 32);
    EXPECT_EQ(lines[31].end, 1);
    EXPECT_EQ(point.line, 32);
    EXPECT_NEAR(p.A, 1489.8605, 1e-3);
    EXPECT_NEAR(p.I_y, 1674654.74, 0.05);
    EXPECT_NEAR(p.I_z, p.I_y, 1e-6 * p.I_y);
    EXPECT_NEAR(p.I_T, 3341618.2, 0.5);
    EXPECT_NEAR(p.I_y, 1688115, 1688115 * 0.008);
    EXPECT_EQ(p.y_s, -50);
    EXPECT_EQ(p.z_s, 50);
}

TEST_F(SectionValues, ClosedFormulasOfBars) {
    // Round bar d = 20: A = 100 pi, I = pi 10⁴/4, I_T = pi 10⁴/2, W_pl = 4 10³/3.
    ProfileRecord round = Parametric(PROFILE_ROUND_BAR, 20, 0, 0, 0);
    Set_Plastic_Moduli_Wanted(1);
    EXPECT_EQ(Calc_Profile_Section_Values(&round, nullptr, nullptr, 0, 0, nullptr), 0);
    Set_Plastic_Moduli_Wanted(0);
    EXPECT_NEAR(round.A, 314.159265, 1e-6);
    EXPECT_NEAR(round.I_y, 7853.98163, 1e-5);
    EXPECT_NEAR(round.I_T, 15707.9633, 1e-4);
    EXPECT_NEAR(round.W_pl_y, 1333.3333, 1e-4);
    EXPECT_EQ(round.y_s, -10);
    EXPECT_EQ(round.z_s, 10);
    // Flat bars are solid rectangles at every side ratio: St. Venant's I_T = β h t³, β = 1/3
    // [1 - 192/π⁵ (t/h) Σ tanh(kπh/2t)/k⁵] (k odd; Σ = 31/32 ζ(5) = 1.004524 from h/t = 3 on,
    // tanh = 1 to 10⁻⁴), the engine's thin-walled h t³/3 only its limit (EN 1993-1-5 9.2.1(8)
    // names St. Venant's constant; a stiffener 136 × 13 passed with h t³/3 and fails with it):
    //   50 × 10 (5, closed formulas): β = (1 - 0.627411·0.2·1.004524)/3 = 0.291317, I_T = 14 565.9;
    //   60 × 10 (6, engine before):   β = (1 - 0.627411/6·1.004524)/3 = 0.298320, I_T = 17 899.2
    //     (h t³/3 = 20 000, 11.7 % high);
    //   136 × 13: β = (1 - 0.627411·13/136·1.004524)/3 = 0.313252, I_T = 0.313252·136·2197 = 93 597;
    //   250 × 45: β = (1 - 0.627411·0.18·1.004524)/3 = 0.295518, I_T = 0.295518·250·91 125 = 6 732 279;
    //   160 × 42 (3.81, closed formulas): Σ = 1.004511 (tanh(5.985) = 0.99998),
    //     β = (1 - 0.627411·0.2625·1.004511)/3 = 0.278187, I_T = 0.278187·160·74 088 = 3 297 655.
    const struct {
        double h, t, I_T, A;
    } flats[] = {{50, 10, 14565.9, 500}, {60, 10, 17899.2, 600}, {136, 13, 93597, 1768}, {250, 45, 6732279, 11250},
                 {160, 42, 3297655, 6720}};
    for (const auto& c : flats) {
        ProfileRecord bar = Parametric(PROFILE_FLAT_BAR, c.h, c.t, 0, 0);
        EXPECT_EQ(Calc_Profile_Section_Values(&bar, nullptr, nullptr, 0, 0, nullptr), 0) << c.h << " x " << c.t;
        EXPECT_NEAR(bar.I_T, c.I_T, 2e-5 * c.I_T) << c.h << " x " << c.t;
        EXPECT_NEAR(bar.A, c.A, 1e-6) << c.h << " x " << c.t;
        EXPECT_EQ(bar.y_s, -c.t / 2) << c.h << " x " << c.t;
        // With stress points the engine's values are taken: the flat keeps its own I_T.
        StressPoint point = {0, POINT_WEB, 0, 0, c.h / 2, 0, 0, 0};
        ProfileRecord with_point = Parametric(PROFILE_FLAT_BAR, c.h, c.t, 0, 0);
        EXPECT_EQ(Calc_Profile_Section_Values(&with_point, nullptr, nullptr, 0, 1, &point), 0) << c.h << " x " << c.t;
        EXPECT_NEAR(with_point.I_T, c.I_T, 2e-5 * c.I_T) << c.h << " x " << c.t << " with a point";
    }
}

// St. Venant's I_T of welded T and angle stiffeners on their own (EN 1993-1-5 9.2.1(8)): the
// thin-walled sum over the plates' centre lines, sum l t³/3, less 0.105 t⁴ at each free plate end
// (beta = 1/3 - 0.21 t/l of the rectangle, half of it per end); the overlap at the junction stays
// counted for the junction's extra stiffness.  The second method, the exact Prandtl stress function
// of the sharp-cornered outline by finite differences (grid t/6 and t/12, extrapolated), gives the
// value in brackets: the bare sum lay 2.2 to 3.8 % above it, the corrected one lies 1.2 to 2.9 %
// below it (conservative for torsional buckling).  The Roark / El Darwish-Johnston formula with
// its junction term lies 0.7 to 0.9 % above the exact value for the T's, so it is not taken.
//   T 150 (web 10, flange 100 × 10): 100·10³/3 + 145·10³/3 = 81 666.7, - 3·1050 = 78 516.7 (79 780)
//   T 120 (web 10, flange 80 × 12): 80·12³/3 + 114·10³/3 = 84 080.0, - 2·0.105·12⁴ - 1050 =
//     78 675.4 (81 018)
//   L 100 × 100 × 10: 2·95·10³/3 = 63 333.3, - 2·1050 = 61 233.3 (61 988)
//   L 120 × 80 × 10: (115 + 75)·10³/3 = 63 333.3, - 2100 = 61 233.3 (61 988)
TEST_F(SectionValues, WeldedTeeAndAngleTorsionConstants) {
    const struct {
        int type;
        double h, t_w, b, t_f, I_T;
    } cases[] = {
        {PROFILE_T, 150, 10, 100, 10, 78516.7},
        {PROFILE_T, 120, 10, 80, 12, 78675.4},
        {PROFILE_ANGLE, 100, 10, 100, 10, 61233.3},
        {PROFILE_ANGLE, 120, 10, 80, 10, 61233.3},
    };
    for (const auto& c : cases) {
        ProfileRecord p = Parametric(c.type, c.h, c.t_w, c.b, c.t_f, c.b, c.t_f);
        ASSERT_EQ(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr), 0) << c.type << " " << c.h;
        EXPECT_NEAR(p.I_T, c.I_T, 0.1) << c.type << " " << c.h << " x " << c.b;
    }
}

TEST_F(SectionValues, FailuresAreReported) {
    // A used point outside every line fails the call.
    ProfileRecord p = Parametric(PROFILE_I, 540, 10, 200, 20, 200, 20);
    StressPoint outside = {0, POINT_WEB, 0, 0, 5, 0, 0, 0};  // above the web's range
    EXPECT_EQ(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 1, &outside), 1);
    StressPoint on_web = {0, POINT_WEB, 0, 0, 20, 0, 0, 0};  // the web begins at t_fo
    EXPECT_EQ(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 1, &on_web), 0);
    StressPoint just_above = {0, POINT_WEB, 0, 0, 19.99, 0, 0, 0};
    EXPECT_EQ(Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 1, &just_above), 1);
    // A web without thickness: the engine's analysis fails and no value is left.
    ProfileRecord broken = Parametric(PROFILE_I, 540, 0, 200, 20, 200, 20);
    EXPECT_NE(Calc_Profile_Section_Values(&broken, nullptr, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(broken.A, 0.0);
    EXPECT_EQ(broken.I_y, 0.0);
    // Imported sections have no values in this build.
    ProfileRecord imported = p;
    imported.source = PROFILE_IMPORTED;
    EXPECT_EQ(Calc_Profile_Section_Values(&imported, nullptr, nullptr, 0, 0, nullptr), 1);
}

// Stiffeners on a 10 mm plate along z at z = 300 standing on +y (sign -1).
TEST_F(SectionValues, StiffenerModels) {
    struct Case {
        const char* how;
        ProfileRecord s;
        std::vector<Node> nodes;  // the stiffener's new nodes
    };
    ProfileRecord angle = Parametric(PROFILE_ANGLE, 100, 8, 60, 7);
    angle.rolled = 1, angle.r_o = 9, angle.r2_o = 2;
    ProfileRecord u = Parametric(PROFILE_U, 120, 6, 50, 9);
    ProfileRecord trapezoid = Parametric(PROFILE_TRAPEZOID, 100, 6, 60, 8, 150, 0);
    const Case cases[] = {
        {"flat 80 x 8: 5 + 80", Parametric(PROFILE_FLAT_BAR, 80, 8, 0, 0), {{85, 300}}},
        // d_leg = 5 + 100 - 3.5 = 101.5; the leg runs 60 - 4 = 56 along +z.
        {"angle", angle, {{101.5, 300}, {101.5, 356}}},
        // The back is the channel's web (t_w = 6): its centre line at 5 + 50 - 6/2 = 52 (the flange
        // width b = 50 reaches to the back face); legs at 300 ∓ (120 - 9)/2.
        {"U", u, {{52, 355.5}, {52, 244.5}}},
        // tan a = 0.45, w = 6.5795, half = (150 + 4.5 - 6.5795)/2 = 73.96, o = 0.45 (100 + 5 - 4) =
        // 45.45; flange corners at 101 and 300 ± (73.96 - 45.45).
        {"trapezoid", trapezoid, {{101, 328.51}, {101, 271.49}}},
    };
    for (const auto& c : cases) {
        Reset_DWQB_Model();
        const bool closed = Is_Closed_Stiffener_Type(&c.s) != 0;
        double half = 0;
        Calc_Closed_Stiffener_Legs(&c.s, 10, nullptr, nullptr, nullptr, &half);
        Add_DWQB_Node(1, 0, 30 - half / 10);
        Add_DWQB_Node(2, 0, 30 + half / 10);
        int node = 3, line = 1;
        Add_Stiffener_to_Model(&node, &line, &c.s, 10, closed ? 2 : 1, 0, 300, -1, 0);
        std::vector<Node> nodes;
        std::vector<Line> lines;
        Read_Model(&nodes, &lines);
        ASSERT_EQ(nodes.size(), 2 + c.nodes.size()) << c.how;
        for (std::size_t i = 0; i < c.nodes.size(); ++i) {
            EXPECT_NEAR(nodes[2 + i].y, c.nodes[i].y, 0.01) << c.how << " " << i;
            EXPECT_NEAR(nodes[2 + i].z, c.nodes[i].z, 0.01) << c.how << " " << i;
        }
        EXPECT_EQ(node, 3 + static_cast<int>(c.nodes.size())) << c.how;
    }
    // The rolled angle carries 9 at its corner on both lines and 2 at its leg's tip, on the inner side.
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 30);
    int node = 2, line = 1;
    Add_Stiffener_to_Model(&node, &line, &angle, 10, 1, 0, 300, -1, 0);
    std::vector<Node> nodes;
    std::vector<Line> lines;
    Read_Model(&nodes, &lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].values[LINE_FILLET_END_LEFT] + lines[0].values[LINE_FILLET_END_RIGHT], 9, 1e-9);
    EXPECT_NEAR(lines[1].values[LINE_FILLET_START_LEFT] + lines[1].values[LINE_FILLET_START_RIGHT], 9, 1e-9);
    EXPECT_NEAR(lines[1].values[LINE_FILLET_END_LEFT] + lines[1].values[LINE_FILLET_END_RIGHT], 2, 1e-9);
    // A welded T with a_o 4: 4√2 on both sides of the web's end.
    ProfileRecord t = Parametric(PROFILE_T, 80, 8, 60, 8);
    t.a_o = 4;
    Reset_DWQB_Model();
    Add_DWQB_Node(1, 0, 30);
    node = 2, line = 1;
    Add_Stiffener_to_Model(&node, &line, &t, 10, 1, 0, 300, -1, 0);
    Read_Model(&nodes, &lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NEAR(lines[0].values[LINE_FILLET_END_LEFT], 5.65685, 1e-5);
    EXPECT_NEAR(lines[0].values[LINE_FILLET_END_RIGHT], 5.65685, 1e-5);
    // An I or a tube as stiffener adds nothing.
    node = 2, line = 4;
    ProfileRecord i_shape = Parametric(PROFILE_I, 100, 5, 50, 5, 50, 5);
    Add_Stiffener_to_Model(&node, &line, &i_shape, 10, 1, 0, 300, -1, 0);
    EXPECT_EQ(node, 2);
    EXPECT_EQ(line, 4);
}

}  // namespace
