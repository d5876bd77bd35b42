// Profile outline geometry and the profile print figure: fixed point numbers with rounded and
// sharp corners, mirroring and exact quarter turns, the figure fitted to the page with its scale,
// fills, rotation and centroid marks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "drawings/drawings.h"
#include "printlist/graphics_fixture.h"
#include "printlist/printlist.h"
#include "section_records/records_fixture.h"
#include "toolkit/toolkit.h"

namespace {

const double kPi = 3.141592653589793;

// HE400A as rolled: h 390, b 300, t_w 11, t_f 19, r 27.
ProfileRecord HE400A() {
    ProfileRecord p = Make_Profile(PROFILE_H, 390, 11, 300, 19, 300, 19);
    p.rolled = 1, p.r_o = p.r_u = 27;
    p.y_s = -150, p.z_s = 195;
    return p;
}

TEST(ProfileOutlineGeometry, RolledISection) {
    const ProfileRecord he = HE400A();
    ProfileOutline o;
    ASSERT_EQ(Build_Profile_Outline(&he, 0, 0, 0, 0, 0, 0, &o), 44);
    EXPECT_DOUBLE_EQ(o.outer_x[0], -150.0);
    EXPECT_DOUBLE_EQ(o.outer_z[21], 390.0);
    EXPECT_DOUBLE_EQ(o.outer_x[43], 150.0);  // the mirror of P0
    // No toe radius: P1 to P5 on the corner of the upper flange.
    EXPECT_DOUBLE_EQ(o.outer_x[3], -150.0);
    EXPECT_DOUBLE_EQ(o.outer_z[3], 19.0);
    // The root fillet about (-5.5 - 27, 19 + 27) from P6 (-32.5, 19) to P10 (-5.5, 46): P8 at 45
    // degrees, 27 (sin 45, -cos 45) from the centre.
    EXPECT_NEAR(o.outer_x[8], -32.5 + 27 * std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(o.outer_z[8], 46 - 27 * std::sqrt(0.5), 1e-12);
    EXPECT_DOUBLE_EQ(o.outer_x[10], -5.5);
    // A quarter turn uses the exact pair: the upper flange's outer face runs along x = x0.
    ASSERT_EQ(Build_Profile_Outline(&he, 0, 0, 0, 0, kPi / 2, 0, &o), 44);
    EXPECT_EQ(o.outer_x[0], 0.0);
    EXPECT_EQ(o.outer_x[43], 0.0);
}

TEST(ProfileOutlineGeometry, CornersFlipsAndCircles) {
    // A toe radius of 0.01 mm is no arc: the five toe points collapse, the count stays 44.
    ProfileRecord toe = HE400A();
    toe.r2_o = toe.r2_u = 0.01;
    ProfileOutline o;
    EXPECT_EQ(Build_Profile_Outline(&toe, 0, 0, 0, 0, 0, 0, &o), 44);
    EXPECT_DOUBLE_EQ(o.outer_x[1], o.outer_x[5]);
    // A narrow upper flange (2 r + t_w > b_fo) gets a sharp root.
    ProfileRecord narrow = HE400A();
    narrow.b_fo = 60;
    Build_Profile_Outline(&narrow, 0, 0, 0, 0, 0, 0, &o);
    EXPECT_DOUBLE_EQ(o.outer_x[8], -5.5);
    EXPECT_DOUBLE_EQ(o.outer_z[8], 19.0);
    EXPECT_DOUBLE_EQ(o.outer_x[6], -5.5);  // R1 = 0: the end points lie on the corner as well
    // An angle with both flips is the same outline turned by 180 degrees about the heel.
    ProfileRecord angle = Make_Profile(PROFILE_ANGLE, 100, 10, 80, 8, 0, 0);
    ProfileOutline flipped, turned;
    EXPECT_EQ(Build_Profile_Outline(&angle, 0, 0, 1, 1, 0, 0, &flipped), 18);
    Build_Profile_Outline(&angle, 0, 0, 0, 0, kPi, 0, &turned);
    for (int i = 0; i < 18; ++i) {
        EXPECT_NEAR(flipped.outer_x[i], turned.outer_x[i], 1e-12) << i;
        EXPECT_NEAR(flipped.outer_z[i], turned.outer_z[i], 1e-12) << i;
    }
    // A tube: two circles, never turned.
    ProfileRecord tube = Make_Profile(PROFILE_TUBE, 100, 4, 0, 0, 0, 0);
    EXPECT_EQ(Build_Profile_Outline(&tube, 10, 0, 0, 0, 1.0, 0, &o), 0);
    EXPECT_EQ(o.circle, 2);
    EXPECT_DOUBLE_EQ(o.centre_x, 10.0);
    EXPECT_DOUBLE_EQ(o.centre_z, 50.0);
    EXPECT_DOUBLE_EQ(o.inner_diameter, 92.0);
    // A rectangular hollow section: the filled area joins its cell as a hole (20 + 1 + 21 points).
    ProfileRecord rhs = Make_Profile(PROFILE_RHS, 200, 8, 100, 8, 0, 0);
    EXPECT_EQ(Build_Profile_Outline(&rhs, 0, 0, 0, 0, 0, 0, &o), 20);
    double xs[PROFILE_OUTLINE_AREA], zs[PROFILE_OUTLINE_AREA];
    EXPECT_EQ(Get_Profile_Area_Polygon(&o, PROFILE_RHS, xs, zs), 42);
}

class ProfileFigure : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Reset_OLI_Writer();
        Init_Plot_Colour_Table();
        Set_OLI_Patterns_Enabled(1);
        ProfileFigureHeight = 5;
    }
};

TEST_F(ProfileFigure, FittedToThePage) {
    // I-section 200 mm wide, 300 mm high: 100 * 200 / 15.2 = 1315.8, 100 * 300 / 4.2 = 7142.9,
    // rounded up: 7143, so 71.43 mm per cm of paper.
    ProfileRecord p = Make_Profile(PROFILE_I, 300, 8, 200, 12, 200, 12);
    p.a_o = p.a_u = 4;
    ProfileDrawingPlacement pl;
    Reset_Profile_Drawing_Placement(&pl);
    pl.profile = &p, pl.fill_colour = 5, pl.line_colour = 0, pl.pen = 1;
    const double s = Draw_Profile_Print_Figure(&pl, out.stream(), 0, 0, 0);
    EXPECT_NEAR(s, 71.43, 1e-9);
    const std::string text = out.Text();
    // window: x from -0.4 s to 200 + 0.4 s, z from 300 + 0.4 s down to -0.4 s, at f = 1/s
    const double f = 1 / s;
    EXPECT_NE(text.find(Format("%lf %lf %lf %lf\n", -0.4 * s * f, (200 + 0.4 * s) * f, (300 + 0.4 * s) * f,
                               -0.4 * s * f)),
              std::string::npos);
    EXPECT_NE(text.find(" 20  34\n"), std::string::npos);     // fill colour 5: pattern 34
    EXPECT_EQ(Lines_Starting(text, " 18 3").size(), 4u);       // four fillet-weld triangles
    EXPECT_EQ(text.substr(text.size() - 24), " -1\n#LAYOUT ypos 1 -0.5\n");
    // Butt-welded flanges: the joint lines, no fillet triangles.
    p.butt_o = p.butt_u = 1;
    out.Text();
    Mark();
    Draw_Profile_Print_Figure(&pl, out.stream(), 0, 0, 0);
    EXPECT_EQ(Lines_Starting(Written(), " 18 3").size(), 0u);
}

TEST_F(ProfileFigure, GivenScaleFillsAndMarks) {
    ProfileRecord p = Make_Profile(PROFILE_FLAT_BAR, 200, 20, 0, 0, 0, 0);
    p.y_s = -10, p.z_s = 100;
    Begin(-50, 250, 50, -50, 0.1, 0.1);
    ProfileDrawingPlacement pl;
    Reset_Profile_Drawing_Placement(&pl);
    pl.profile = &p, pl.scale = 10, pl.line_colour = 0, pl.pen = 1;
    struct Case {
        int fill;
        const char* pattern;  // "" for no fill
    } cases[] = {{0, " 20  0\n"}, {5, " 20  34\n"}, {-1, ""}};
    for (const auto& c : cases) {
        pl.fill_colour = c.fill;
        EXPECT_DOUBLE_EQ(Draw_Profile_Print_Figure(&pl, nullptr, 0, 0, 0), 10.0);
        const std::string text = Written();
        EXPECT_EQ(Lines_Starting(text, " 18 ").size(), *c.pattern ? 1u : 0u) << c.fill;
        if (*c.pattern) {
            EXPECT_NE(text.find(c.pattern), std::string::npos) << c.fill;
        }
        EXPECT_EQ(Lines_Starting(text, " 1  ").size(), 4u) << c.fill;  // the outline always
    }
    // The centroid S, and M 0.2 mm beside it when the shear centre lies off.
    pl.fill_colour = -1;
    p.y_M = 0.2;
    Draw_Profile_Print_Figure(&pl, nullptr, 0, 3, 0);
    std::string text = Written();
    EXPECT_EQ(Lines_Starting(text, " 9 ").size(), 2u);
    EXPECT_NE(text.find("\xAES\xAF"), std::string::npos);
    EXPECT_NE(text.find("\xAEM\xAF"), std::string::npos);
    // Turned by 90 degrees at a given scale: no axes, no marks.
    pl.angle = 90;
    Draw_Profile_Print_Figure(&pl, nullptr, 0, 3, 1);
    text = Written();
    EXPECT_EQ(Lines_Starting(text, " 9 ").size(), 0u);
    // An imported section and type 0 draw nothing and return the placement's scale.
    p.source = PROFILE_IMPORTED;
    EXPECT_DOUBLE_EQ(Draw_Profile_Print_Figure(&pl, nullptr, 0, 3, 1), 10.0);
    EXPECT_EQ(Written(), "");
}

// Where the letter of a mark stands: the point of the " 9" text command that writes it, in mm of
// the section (the letter begins 0.15 scale to the right of its point).
bool Letter_Point(const std::string& text, const char* letter, double figure_scale, double scale, double* x,
                  double* z) {
    const std::string tail = std::string("\xAE") + letter + "\xAF";
    for (const std::string& line : Lines_Starting(text, " 9 ")) {
        double px = 0.0, pz = 0.0;
        if (line.size() < tail.size() || line.compare(line.size() - tail.size(), tail.size(), tail) != 0) continue;
        if (std::sscanf(line.c_str(), " 9 %lf %lf", &px, &pz) != 2) continue;
        *x = px / figure_scale - 0.15 * scale, *z = pz / figure_scale;
        return true;
    }
    return false;
}

TEST_F(ProfileFigure, CentroidAndShearCentreOfAnAngleFollowTheOutline) {
    // Welded L 150 x 100 x 12 with its heel at the reference point (0, 0), z downwards.  By hand:
    // leg 1 150 x 12 (A 1800 at 75 | 6 from the heel), leg 2 88 x 12 (A 1056 at 6 | 56),
    // A = 2856: S lies (1800 * 75 + 1056 * 6) / 2856 = 49.49 along leg 1 and
    // (1800 * 6 + 1056 * 56) / 2856 = 24.49 up leg 2.  The shear centre of an angle is the
    // crossing of the legs' centre lines, t/2 = 6 from both outer faces.  A vertical flip turns
    // leg 2 downwards, a horizontal flip leg 1 to the left: the marks go with the legs.
    // (Reading the record's y_M across and z_M down, as for the other types, put M 19 below the heel.)
    ProfileRecord p = Make_Profile(PROFILE_ANGLE, 150, 12, 100, 12, 0, 0);
    p.a_o = p.a_u = 4;
    ASSERT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0);
    Begin(-200, 200, 200, -200, 0.1, 0.1);
    ProfileDrawingPlacement pl;
    Reset_Profile_Drawing_Placement(&pl);
    pl.profile = &p, pl.scale = 10, pl.fill_colour = -1, pl.line_colour = 0, pl.pen = 1;
    const struct {
        int flip_v, flip_h;
        double Sx, Sz, Mx, Mz;
    } cases[] = {
        {0, 0, 49.49, -24.49, 6, -6},
        {1, 0, 49.49, 24.49, 6, 6},
        {0, 1, -49.49, -24.49, -6, -6},
        {1, 1, -49.49, 24.49, -6, 6},
    };
    for (const auto& c : cases) {
        pl.flip_vertical = c.flip_v, pl.flip_horizontal = c.flip_h;
        Draw_Profile_Print_Figure(&pl, nullptr, 0, 3, 0);
        const std::string text = Written();
        double x = 0.0, z = 0.0;
        ASSERT_TRUE(Letter_Point(text, "S", 0.1, 10, &x, &z)) << c.flip_v << c.flip_h;
        EXPECT_NEAR(x, c.Sx, 0.01) << "S, flips " << c.flip_v << c.flip_h;
        EXPECT_NEAR(z, c.Sz, 0.01) << "S, flips " << c.flip_v << c.flip_h;
        ASSERT_TRUE(Letter_Point(text, "M", 0.1, 10, &x, &z)) << c.flip_v << c.flip_h;
        EXPECT_NEAR(x, c.Mx, 0.01) << "M, flips " << c.flip_v << c.flip_h;
        EXPECT_NEAR(z, c.Mz, 0.01) << "M, flips " << c.flip_v << c.flip_h;
    }
}

}  // namespace
