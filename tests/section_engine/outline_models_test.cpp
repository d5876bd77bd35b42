// Outline models of database profiles and parametric shapes: the layout of the database shapes
// (tapered flanges worked by hand from the flange slope, the fillet radii on the side towards the
// web), the IPE 300 outline analysed by the engine against its published values (EN 10365), the
// parametric shapes analysed against the sums of their plate rectangles, and the shear areas of
// EN 1993-1-1, 6.2.6(3) worked by hand.
#include "section_engine/outline_models.h"

#include <gtest/gtest.h>

#include <cmath>

#include "section_engine/dwqb_model.h"

namespace {

constexpr double kPi = 3.141592653589793;

// A database record of the given letter and kind with the dimensions that the models read.
ProfileDatabaseRecord Record(int letter, int kind, double h, double b, double t_w, double t_f, double r1 = 0,
                             double r2 = 0, double r3 = 0, double slope = 0) {
    ProfileDatabaseRecord r{};
    r.type_letter = letter;
    r.byte3 = kind;
    r.values[OUTLINE_DB_H] = static_cast<float>(h);
    r.values[OUTLINE_DB_B] = static_cast<float>(b);
    r.values[OUTLINE_DB_T_W] = static_cast<float>(t_w);
    r.values[OUTLINE_DB_T_F] = static_cast<float>(t_f);
    r.values[OUTLINE_DB_R1] = static_cast<float>(r1);
    r.values[OUTLINE_DB_R2] = static_cast<float>(r2);
    r.values[OUTLINE_DB_R3] = static_cast<float>(r3);
    r.values[OUTLINE_DB_FLANGE_SLOPE] = static_cast<float>(slope);
    return r;
}

// Models made in a test are freed and the engine's outline mode restored at its end.
class OutlineModels : public ::testing::Test {
protected:
    void SetUp() override {
        saved_mode_ = Get_DWQB_Model()->DWQBOutlineMode;
        Get_DWQB_Model()->DWQBOutlineMode = 1;
    }
    void TearDown() override {
        for (ProfileOutlineModel* m : models_) Free_Profile_Outline_Model(m);
        Reset_DWQB_Model();
        Get_DWQB_Model()->DWQBOutlineMode = saved_mode_;
    }
    ProfileOutlineModel* Keep(ProfileOutlineModel* m) {
        models_.push_back(m);
        return m;
    }
    // Analyses the model (outline mode) and returns the engine's results.
    const DWQBResults& Analyse(ProfileOutlineModel* m) {
        Calc_Profile_Outline_Model(m);
        return Get_DWQB_Model()->results;
    }
    std::vector<ProfileOutlineModel*> models_;
    int saved_mode_ = 0;
};

TEST_F(OutlineModels, DatabaseIpe300HasItsLayoutAndPublishedValues) {
    // IPE 300: h 30, b 15, t_w 0.71, t_f 1.07, r 1.5 cm; parallel flanges.
    const ProfileDatabaseRecord r = Record('D', 1, 30, 15, 0.71, 1.07, 1.5);
    ProfileOutlineModel* m = Keep(Make_Database_Profile_Outline_Model(&r));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->node_count, 6);
    ASSERT_EQ(m->line_count, 5);
    const double z[6] = {0.535, 0.535, 0.535, 29.465, 29.465, 29.465};  // t_f/2 and h - t_f/2
    const double y[6] = {15, 7.5, 0, 15, 7.5, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(m->nodes[i].y, y[i], 1e-6) << i;
        EXPECT_NEAR(m->nodes[i].z, z[i], 1e-6) << i;
    }
    // Every root radius sits at the web node, on the flange's side towards the web.
    const ProfileOutlineLine& web = m->lines[2];
    EXPECT_EQ(web.start_node, 1);
    EXPECT_EQ(web.end_node, 4);
    EXPECT_FLOAT_EQ(web.radius_start_plus, 1.5f);
    EXPECT_FLOAT_EQ(web.radius_end_minus, 1.5f);
    EXPECT_FLOAT_EQ(m->lines[0].radius_end_minus, 1.5f);
    EXPECT_FLOAT_EQ(m->lines[1].radius_end_plus, 1.5f);
    EXPECT_EQ(m->lines[0].radius_end_plus, 0.0);
    EXPECT_EQ(m->lines[0].cut_start, 0.0);

    // The outline with its four fillets against EN 10365: A 53.81 cm², I_y 8356 cm⁴,
    // I_z 603.8 cm⁴ (the fillets add 4 (1 - pi/4) r² = 1.93 cm² to the plates' 51.88 cm²).
    const DWQBResults& v = Analyse(m);
    EXPECT_NEAR(v.A, 53.81, 0.01);
    EXPECT_NEAR(v.I_y, 8356, 8356 * 0.002);
    EXPECT_NEAR(v.I_z, 603.8, 603.8 * 0.002);
    EXPECT_NEAR(m->y_max - m->y_min, 15.0, 1e-6);
    EXPECT_NEAR(m->z_max - m->z_min, 30.0, 1e-6);
}

TEST_F(OutlineModels, TaperedFlangesOfIAndChannel) {
    // I with a 14 % flange slope, b 10, t_f 1: phi = atan(0.14)/2 = 3.98481 deg, T = tan phi =
    // 0.0696583; the centre line drops T w/2 = 0.174151 each way from t_f/2 over w = b/2 = 5, so
    // z_tip = 0.325849, z_web = 0.674151, and t = 2 z / cos phi: 0.653278 and 1.351569.
    const ProfileDatabaseRecord i = Record('D', 2, 20, 10, 0.6, 1.0, 0, 0, 0, 14);
    ProfileOutlineModel* m = Keep(Make_Database_Profile_Outline_Model(&i));
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->nodes[0].z, 0.325849, 1e-6);
    EXPECT_NEAR(m->nodes[1].z, 0.674151, 1e-6);
    EXPECT_NEAR(m->nodes[5].z, 20 - 0.325849, 1e-5);
    EXPECT_NEAR(m->lines[0].t_a, 0.653278, 1e-6);
    EXPECT_NEAR(m->lines[0].t_e, 1.351569, 1e-6);
    EXPECT_NEAR(m->lines[0].cut_start, 3.98481, 1e-5);
    EXPECT_NEAR(m->lines[1].cut_start, -3.98481, 1e-5);

    // Channel b 10, t_w 1, t_f 1.6, slope 8 %: w = b - t_w/2 = 9.5, phi = atan(0.08)/2 =
    // 2.28696 deg, T w = 0.379394.  Kind 15 with h = 300: t_f holds at b/2 from the tip,
    // lambda = 5/9.5, z_tip = 0.8 - 0.199681 = 0.600319; with h = 301 at the middle of the centre
    // line, z_tip = 0.8 - 0.189697 = 0.610303.
    const struct {
        double h, z_tip, z_web;
    } cases[] = {{300, 0.600319, 0.979713}, {301, 0.610303, 0.989697}};
    for (const auto& c : cases) {
        const ProfileDatabaseRecord u = Record('U', 15, c.h, 10, 1.0, 1.6, 0, 0, 0, 8);
        ProfileOutlineModel* cm = Keep(Make_Database_Profile_Outline_Model(&u));
        ASSERT_NE(cm, nullptr);
        ASSERT_EQ(cm->node_count, 4);
        EXPECT_NEAR(cm->nodes[0].z, c.z_tip, 1e-6) << c.h;
        EXPECT_NEAR(cm->nodes[1].z, c.z_web, 1e-6) << c.h;
        EXPECT_NEAR(cm->nodes[1].y, 9.5, 1e-6) << c.h;
        EXPECT_NEAR(cm->lines[0].cut_start, -2.28696, 1e-5) << c.h;
        EXPECT_NEAR(cm->lines[2].cut_end, 2.28696, 1e-5) << c.h;
    }
}

TEST_F(OutlineModels, AngleCarriesOuterRadiiOnlyForKind60) {
    const struct {
        int kind;
        double outer_tip, heel;
    } cases[] = {{60, 0.5, 0.3}, {5, 0, 0}};
    for (const auto& c : cases) {
        const ProfileDatabaseRecord r = Record('L', c.kind, 10, 8, 1, 1, 1.2, 0.5, 0.3);
        ProfileOutlineModel* m = Keep(Make_Database_Profile_Outline_Model(&r));
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->line_count, 2);
        EXPECT_FLOAT_EQ(m->lines[0].radius_start_plus, 0.5f) << c.kind;  // toe
        EXPECT_FLOAT_EQ(m->lines[0].radius_end_plus, 1.2f) << c.kind;    // root
        EXPECT_FLOAT_EQ(m->lines[0].radius_start_minus, c.outer_tip) << c.kind;
        EXPECT_FLOAT_EQ(m->lines[0].radius_end_minus, c.heel) << c.kind;
        EXPECT_FLOAT_EQ(m->lines[1].radius_start_minus, c.heel) << c.kind;
        EXPECT_FLOAT_EQ(m->lines[1].radius_end_minus, c.outer_tip) << c.kind;
    }
}

TEST_F(OutlineModels, OtherLettersAndNegativeRadii) {
    const ProfileDatabaseRecord unknown = Record('O', 1, 2, 2, 0, 0);
    EXPECT_EQ(Make_Database_Profile_Outline_Model(&unknown), nullptr);
    EXPECT_EQ(Make_Database_Profile_Outline_Model(nullptr), nullptr);

    // A negative radius of the database counts as 0.
    const ProfileDatabaseRecord negative = Record('Z', 1, 20, 15, 1, 1, -1, -1);
    ProfileOutlineModel* z = Keep(Make_Database_Profile_Outline_Model(&negative));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->lines[1].radius_start_minus, 0.0);

    // Flat bar 2 thick and 10 wide: one line at mid-thickness; circular hollow section d 10, t 1:
    // two half arcs of sagitta -(d - t)/2 = -4.5.
    const ProfileDatabaseRecord flat = Record('F', 1, 2, 10, 0, 0);
    ProfileOutlineModel* f = Keep(Make_Database_Profile_Outline_Model(&flat));
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->line_count, 1);
    EXPECT_EQ(f->nodes[1].y, 10.0);
    EXPECT_EQ(f->nodes[1].z, 1.0);
    EXPECT_EQ(f->lines[0].t_a, 2.0);
    const ProfileDatabaseRecord tube = Record('K', 24, 10, 10, 1, 1);
    ProfileOutlineModel* k = Keep(Make_Database_Profile_Outline_Model(&tube));
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->line_count, 2);
    EXPECT_EQ(k->lines[0].arc_height, -4.5);
    EXPECT_EQ(k->lines[1].start_node, k->lines[0].end_node);
    // The annulus pi/4 (10² - 8²) = 28.274 cm².
    EXPECT_NEAR(Analyse(k).A, kPi / 4 * (100 - 64), 0.03);
}

TEST_F(OutlineModels, HollowCircleOrEllipse) {
    ProfileOutlineModel* circle = Keep(Make_Hollow_Circle_Outline_Model(10, 10, 1));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->node_count, 2);
    EXPECT_EQ(circle->line_count, 2);

    // b = 2 h: four arcs whose ends lie on the centre-line ellipse, half axes (b - t)/2 = 9.5
    // along y and (h - t)/2 = 4.5 along z about (10, 5).
    ProfileOutlineModel* ellipse = Keep(Make_Hollow_Circle_Outline_Model(10, 20, 1));
    ASSERT_NE(ellipse, nullptr);
    ASSERT_EQ(ellipse->node_count, 4);
    ASSERT_EQ(ellipse->line_count, 4);
    for (int i = 0; i < 4; ++i) {
        const double dy = ellipse->nodes[i].y - 10, dz = ellipse->nodes[i].z - 5;
        EXPECT_NEAR(dy * dy / (9.5 * 9.5) + dz * dz / (4.5 * 4.5), 1.0, 1e-9) << i;
        EXPECT_LT(ellipse->lines[i].arc_height, 0.0) << i;
    }
}

TEST_F(OutlineModels, ParametricShapesHaveTheValuesOfTheirPlates) {
    // Hand values: the plates as rectangles (outline analysis with sharp corners), A, the
    // centroid from the top edge z_s and I_y about it by Steiner's theorem.
    const struct {
        const char* shape;
        ProfileOutlineModel* (*make)();
        double A, z_s, I_y;
    } cases[] = {
        // plates 30 x 1 at z 0 and 19, webs 1 x 18 at y 4.5 and 24.5
        {"box", [] { return Make_Box_Outline_Model(20, 30, 1, 1, 5); }, 96, 10, 6392},
        // top plate 40 x 1, webs 1 x 28, flanges 12 x 1 at z 29 from y 25 and 3
        {"twin web", [] { return Make_Twin_Web_Outline_Model(30, 40, 1, 1, 1, 8, 5, 12); }, 120, 13.066667,
         16671.467},
        // top plate 40 x 1, webs 1 x 29, bottom plate 23 x 1 at z 26.5 between the webs
        {"box girder", [] { return Make_Box_Girder_Outline_Model(30, 40, 1, 1, 1, 8, 3); }, 121, 12.727273,
         15181.583},
        // flanges 20 x 2 and 10 x 1, web 1 x 27
        {"I", [] { return Make_I_Outline_Model(30, 20, 10, 2, 1, 1); }, 77, 9.785714, 9510.131},
        // 10 x 20 minus 9 x 18
        {"tube", [] { return Make_Rectangular_Tube_Outline_Model(20, 10, 1, 0.5); }, 38, 10, 2292.667},
        // flanges 8 x 1, web 0.6 x 18
        {"channel", [] { return Make_Channel_Outline_Model(20, 8, 1, 0.6); }, 26.8, 10, 1736.933},
        // flange 10 x 1, stem 0.8 x 19
        {"T", [] { return Make_T_Outline_Model(20, 10, 1, 0.8); }, 25.2, 6.531746, 1061.275},
        // vertical leg 1 x 10, horizontal leg 7 x 1 at z 9
        {"angle", [] { return Make_Angle_Outline_Model(10, 8, 1, 1); }, 17, 6.852941, 167.299},
        // flanges 8 x 1 from the web's outer face, web 1 x 18
        {"Z", [] { return Make_Z_Outline_Model(20, 15, 1, 1); }, 34, 10, 1931.333},
        // 2 x 10: A = 20, I = 2 * 10³ / 12
        {"flat", [] { return Make_Flat_Outline_Model(10, 2); }, 20, 5, 166.667},
    };
    for (const auto& c : cases) {
        ProfileOutlineModel* m = Keep(c.make());
        ASSERT_NE(m, nullptr) << c.shape;
        const DWQBResults& v = Analyse(m);
        EXPECT_NEAR(v.A, c.A, 1e-6 * c.A) << c.shape;
        EXPECT_NEAR(v.z_s, c.z_s, 1e-5) << c.shape;
        EXPECT_NEAR(v.I_y, c.I_y, 1e-6 * c.I_y + 1e-3) << c.shape;
    }
}

TEST_F(OutlineModels, TwinWebLeavesOutFlangePartsThatDoNotFit) {
    // Overhang g 0.4 <= e/2 = 0.5: only the inner part, h = 12 inwards from the foot; then h = 1
    // <= e: no flange at all and the webs reach z = a.
    ProfileOutlineModel* inner = Keep(Make_Twin_Web_Outline_Model(30, 40, 1, 1, 1, 8, 0.4, 12));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->line_count, 3 + 2 + 2);
    ProfileOutlineModel* none = Keep(Make_Twin_Web_Outline_Model(30, 40, 1, 1, 1, 8, 0.4, 1));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->line_count, 3 + 2);
    EXPECT_EQ(none->nodes[none->lines[3].end_node].z, 30.0);
    // g 5 > e/2 and h 5 <= g + e/2: only the outer parts, 5 outwards.
    ProfileOutlineModel* outer = Keep(Make_Twin_Web_Outline_Model(30, 40, 1, 1, 1, 8, 5, 5));
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->line_count, 3 + 2 + 2);
    // top plate 40, webs 2 x 28, outer flanges 2 x 5 (from the web axis outwards 5, 4.5 beyond
    // the face, plus the half web under the foot)
    EXPECT_NEAR(Analyse(outer).A, 40 + 56 + 2 * 5.5, 1e-6);
}

TEST(DatabaseShearAreas, FollowTheKindNumber) {
    // IPE 300 (kind 1): A - 2 b t_f + (t_w + 2 r) t_f = 53.81 - 32.1 + 3.71 * 1.07 = 25.6797
    // (EN 10365 prints A_vz = 25.68 cm²).  Channel U 200 (kind 15): A - 2 b t_f + (t_w + r) t_f
    // = 32.2 - 17.25 + 2.0 * 1.15 = 17.25.  T (kind 20) b 15, t_f 1.07, t_w 0.71, h 15, A 26.9,
    // r 1.5: web t_w (h - t_f) = 9.8903, A - b t_f + (t_w + 2 r) t_f / 2 = 26.9 - 16.05 + 1.98485.
    // Circular tube (24) A 10: 2 A / pi.  Rectangular tube (26) 20 x 10, A 30: A b/(b+h) and
    // A h/(b+h).  Kind 32 b 10, h 20, t_f 1: t_f b and t_f h.
    struct Case {
        int kind;
        double h, b, t_w, t_f, A, r;
        double web, v1, v2;
    } cases[] = {
        {1, 30, 15, 0.71, 1.07, 53.81, 1.5, 0.71 * 27.86, 32.1, 25.6797},
        {15, 20, 7.5, 0.85, 1.15, 32.2, 1.15, 0.85 * 17.7, 17.25, 17.25},
        {20, 15, 15, 0.71, 1.07, 26.9, 1.5, 9.8903, 16.05, 12.83485},
        {24, 10, 10, 1, 1, 10, 0, 0, 20 / kPi, 20 / kPi},
        {26, 20, 10, 1, 1, 30, 0, 0, 10, 20},
        {32, 20, 10, 1, 1, 30, 0, 0, 10, 20},
        {30, 20, 10, 1, 1, 30, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ProfileDatabaseRecord r = Record('D', c.kind, c.h, c.b, c.t_w, c.t_f, c.r);
        r.values[OUTLINE_DB_A] = static_cast<float>(c.A);
        double web = -1, v1 = -1, v2 = -1;
        EXPECT_EQ(Get_Database_Profile_Shear_Areas(&r, &web, &v1, &v2), 1) << c.kind;
        EXPECT_NEAR(web, c.web, 1e-4) << c.kind;
        EXPECT_NEAR(v1, c.v1, 1e-4) << c.kind;
        EXPECT_NEAR(v2, c.v2, 1e-4) << c.kind;
    }
    ProfileDatabaseRecord other = Record('D', 61, 30, 15, 0.71, 1.07, 1.5);
    double web = -1, v1 = -1, v2 = -1;
    EXPECT_EQ(Get_Database_Profile_Shear_Areas(&other, &web, &v1, &v2), 0);
    EXPECT_EQ(web, 0.0);
    EXPECT_EQ(v1, 0.0);
    EXPECT_EQ(v2, 0.0);
}

}  // namespace
