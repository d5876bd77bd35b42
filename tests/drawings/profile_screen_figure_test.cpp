// Profile screen figure: the fitting into a rectangle worked out by hand, a figure that never
// leaves its rectangle (flips and turns included), what draws nothing, the dimensions on the
// screen against the print figure of the same profile, the weld marks in pixels, and reviewed
// pictures of every profile family of the catalogue and of the welded and parametric sections.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "drawings/drawings.h"
#include "platform/platform.h"
#include "printlist/graphics_fixture.h"
#include "printlist/printlist.h"
#include "section_records/records_fixture.h"
#include "support/screen_png.h"
#include "toolkit/toolkit.h"

namespace {

class ProfileScreen : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        Init_GUI_Colours();
        Screen_Clear(white);
        Reset_Screen_Profile_Placement(&pl);
        pl.fill_colour = GuiColours.sketch_green, pl.line_colour = GuiColours.black, pl.line_width = 1;
    }
    const int white = Nearest_RGB_Color(255, 255, 255);
    const int frame = GetRVQColor(-21);
    ScreenProfilePlacement pl;

    // Bounding box of the pixels that are neither white nor the fitting frame; false when none.
    bool Drawn_Box(int x1, int y1, int x2, int y2, int box[4]) const {
        box[0] = box[1] = 1 << 30, box[2] = box[3] = -1;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                const int c = Screen_Pixel(x, y);
                if (c == white || c == frame) continue;
                box[0] = std::min(box[0], x), box[1] = std::min(box[1], y);
                box[2] = std::max(box[2], x), box[3] = std::max(box[3], y);
            }
        return box[2] >= 0;
    }
    // Pixels outside the rectangle that are not white.
    int Outside(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = 0; y < 700; ++y)
            for (int x = 0; x < 900; ++x)
                if ((x < x1 || x > x2 || y < y1 || y > y2) && Screen_Pixel(x, y) != white) ++n;
        return n;
    }
};

// A rolled profile of the catalogue by name.
ProfileRecord Rolled(const char* name) {
    ProfileRecord p;
    Reset_Profile_Record(&p);
    EXPECT_EQ(Set_Rolled_Profile_by_Name(&p, name), 0) << name;
    return p;
}

ProfileRecord Welded(int type, double h, double t_w, double b_fo, double t_fo, double b_fu, double t_fu, double a) {
    ProfileRecord p = Make_Profile(type, h, t_w, b_fo, t_fo, b_fu, t_fu);
    p.a_o = p.a_u = a;
    return p;
}

TEST_F(ProfileScreen, FittedIntoTheRectangleByItsHeight) {
    // I section 200 high, 100 wide in 220 x 120 pixels from (100, 100): sx = (220 - 20)/100 = 2,
    // sy = (120 - 20)/200 = 0.5, so the scale is 0.5 and the right edge x1 + 20 + 100 x 0.5 = 170;
    // the frame spans 100..170 x 100..220; the top centre of the section lies at
    // (x1 + 10 + rnd(50 x 0.5), y1 + 10) = (135, 110).
    ProfileRecord p = Welded(PROFILE_I, 200, 6, 100, 10, 100, 10, 4);
    pl.profile = &p, pl.x1 = 100, pl.y1 = 100, pl.x2 = 320, pl.y2 = 220;
    Draw_Profile_Screen_Figure(&pl, 0);
    EXPECT_EQ(Screen_Pixel(170, 100), frame);
    EXPECT_EQ(Screen_Pixel(171, 100), white);
    EXPECT_EQ(Screen_Pixel(100, 220), frame);
    EXPECT_EQ(Screen_Pixel(135, 109), frame);
    EXPECT_EQ(Screen_Pixel(135, 110), GuiColours.black);
    int box[4];
    ASSERT_TRUE(Drawn_Box(100, 100, 320, 220, box));
    // 100 mm x 0.5 = 50 pixels wide from 110, 200 mm x 0.5 = 100 high from 110 (corner pixels
    // included: the last column 160, the last row 210).
    EXPECT_EQ(box[0], 110);
    EXPECT_EQ(box[2], 160);
    EXPECT_EQ(box[1], 110);
    EXPECT_EQ(box[3], 210);
}

TEST_F(ProfileScreen, ScaleBelowAThousandthIsFitted) {
    ProfileRecord p = Welded(PROFILE_I, 200, 6, 100, 10, 100, 10, 4);
    pl.profile = &p, pl.x1 = 100, pl.y1 = 100, pl.x2 = 320, pl.y2 = 220;
    pl.scale = 0.0009;
    Draw_Profile_Screen_Figure(&pl, 0);
    EXPECT_EQ(Screen_Pixel(100, 100), frame);
    Screen_Clear(white);
    pl.scale = 0.001;  // drawn about (x1, y1) at 0.001 pixels per mm: no frame, a dot at most
    Draw_Profile_Screen_Figure(&pl, 0);
    EXPECT_EQ(Outside(95, 95, 105, 105), 0);
    EXPECT_EQ(Screen_Pixel(100, 100), GuiColours.black);
}

TEST_F(ProfileScreen, NothingForUnusableInput) {
    ProfileRecord good = Welded(PROFILE_I, 200, 6, 100, 10, 100, 10, 4);
    ProfileRecord unknown = good, none = good, imported = good, broken = good;
    unknown.type = 18, none.type = PROFILE_DEFAULT, imported.source = PROFILE_IMPORTED, broken.h = -5;
    const struct { const char* what; const ProfileRecord* profile; int x2, y2; } cases[] = {
        {"null profile", nullptr, 400, 400},
        {"type above 17", &unknown, 400, 400},
        {"type 0", &none, 400, 400},
        {"imported section", &imported, 400, 400},
        {"failed profile check", &broken, 400, 400},
        {"rectangle narrower than its margins", &good, 119, 400},
        {"rectangle lower than its margins", &good, 400, 120},
    };
    const int blue = Nearest_RGB_Color(4, 2, 252);
    for (const auto& c : cases) {
        Screen_Clear(white);
        pxFgc(blue);
        pl.profile = c.profile, pl.x1 = 100, pl.y1 = 100, pl.x2 = c.x2, pl.y2 = c.y2;
        Draw_Profile_Screen_Figure(&pl, 0);
        EXPECT_EQ(Outside(0, 0, -1, -1), 0) << c.what;
        EXPECT_EQ(pxQFgc(), blue) << c.what;
    }
}

// Every family, flipped and turned, fitted into rectangles of both proportions: nothing outside.
TEST_F(ProfileScreen, NeverLeavesItsRectangle) {
    const char* names[] = {"IPE300", "L100X10", "U200", "1/2IPB300", "MSH100X60X5.0", "R88.9X5.0"};
    const double angles[] = {0.0, 30.0, 90.0, 200.0};
    const struct { int x2, y2; } areas[] = {{400, 180}, {200, 400}};
    for (const char* name : names) {
        ProfileRecord p = Rolled(name);
        for (int flips = 0; flips < 4; ++flips)
            for (double angle : angles)
                for (const auto& a : areas) {
                    Screen_Clear(white);
                    pl.profile = &p, pl.x1 = 100, pl.y1 = 100, pl.x2 = a.x2, pl.y2 = a.y2;
                    pl.flip_vertical = flips & 1, pl.flip_horizontal = flips >> 1, pl.angle = angle;
                    pl.line_width = 3;
                    Draw_Profile_Screen_Figure(&pl, 0);
                    EXPECT_EQ(Outside(100, 100, a.x2, a.y2), 0)
                        << name << " flips " << flips << " angle " << angle << " area " << a.x2;
                    int box[4];
                    EXPECT_TRUE(Drawn_Box(100, 100, a.x2, a.y2, box)) << name;
                    // The turned section starts at the margin; its 3-pixel outline lies 1.5 pixels
                    // outside the outline and the square pen reaches 1.5 further.
                    EXPECT_GE(box[0], 100 + 10 - 3) << name << " flips " << flips << " angle " << angle;
                    EXPECT_GE(box[1], 100 + 10 - 3) << name << " flips " << flips << " angle " << angle;
                }
    }
}

// The screen draws a section as large as the print figure does: the width and height of the
// painted section at 0.5 pixels per mm against the section's extents that the print figure's
// window (fitted to the page) gives back, and against the catalogue by hand.
TEST_F(ProfileScreen, DimensionsAgreeWithThePrintFigure) {
    Init_Plot_Colour_Table();
    Reset_OLI_Graphic_State();
    PrintListCapture out;
    // Catalogue dimensions (mm), width x height as drawn: IPE300 150 x 300, HE300B 300 x 300,
    // U200 75 x 200, L120X10 legs 120 and 120, MSH100X60X5.0 60 x 100, tube 88.9 x 88.9.
    const struct { const char* name; double w, h; } cases[] = {
        {"IPE300", 150, 300}, {"HE300B", 300, 300}, {"U200", 75, 200},
        {"L120X10", 120, 120}, {"MSH100X60X5.0", 60, 100}, {"R88.9X5.0", 88.9, 88.9},
    };
    for (const auto& c : cases) {
        ProfileRecord p = Rolled(c.name);
        // The print figure fitted to the page opens its window from -0.4 s to w + 0.4 s across
        // and from t + 0.4 s down to -0.4 s, in paper cm: w = (right + 0.4 ... ) s.
        ProfileDrawingPlacement print;
        Reset_Profile_Drawing_Placement(&print);
        print.profile = &p, print.fill_colour = 5, print.line_colour = 0, print.pen = 1;
        const std::size_t seen = out.Text().size();
        const double s = Draw_Profile_Print_Figure(&print, out.stream(), 0, 0, 0);
        ASSERT_GT(s, 0.001) << c.name;
        const std::string text = out.Text().substr(seen);
        double left = 0, bottom = 0, right = 0, top = 0;
        bool found = false;
        for (std::size_t at = 0; at < text.size() && !found;) {
            const std::size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at);
            found = std::sscanf(line.c_str(), "%lf %lf %lf %lf", &left, &right, &bottom, &top) == 4 &&
                    std::fabs(left + 0.4) < 1e-9 && std::fabs(top + 0.4) < 1e-9;
            at = end == std::string::npos ? text.size() : end + 1;
        }
        ASSERT_TRUE(found) << c.name << "\n" << text.substr(0, 400);
        const double w_print = (right - 0.4) * s, h_print = (bottom - 0.4) * s;
        EXPECT_NEAR(w_print, c.w, 0.01) << c.name;
        EXPECT_NEAR(h_print, c.h, 0.01) << c.name;

        Screen_Clear(white);
        ScreenProfilePlacement screen;
        Reset_Screen_Profile_Placement(&screen);
        screen.profile = &p, screen.scale = 0.5, screen.x1 = 300, screen.y1 = 200;
        screen.fill_colour = GuiColours.sketch_green, screen.line_colour = GuiColours.black, screen.line_width = 1;
        Draw_Profile_Screen_Figure(&screen, 0);
        int x_min = 1 << 30, x_max = -1, y_min = 1 << 30, y_max = -1;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 700; ++x)
                if (Screen_Pixel(x, y) != white)
                    x_min = std::min(x_min, x), x_max = std::max(x_max, x), y_min = std::min(y_min, y),
                    y_max = std::max(y_max, y);
        // Half a pixel per mm; every term rounded on its own, so one pixel either way.
        EXPECT_NEAR(x_max - x_min, w_print * 0.5, 1.5) << c.name;
        EXPECT_NEAR(y_max - y_min, h_print * 0.5, 1.5) << c.name;
    }
}

TEST_F(ProfileScreen, WeldedISectionJointLinesAndFilletTriangles) {
    // Welded I: h 300, web 10, flanges 200 x 20, throats 5 mm at scale 1: legs rnd(5 sqrt 2 =
    // 7.07) = 7 pixels.  The joint line under the upper flange runs between the weld toes:
    // from X - 5 - 7 to X + 5 + 7, 2 x 7 = 14 pixels longer than the web's 10.
    ProfileRecord p = Welded(PROFILE_I, 300, 10, 200, 20, 200, 20, 5);
    pl.profile = &p, pl.scale = 1.0, pl.x1 = 300, pl.y1 = 100, pl.fill_colour = white;
    Draw_Profile_Screen_Figure(&pl, 0);
    const int grey = GuiColours.dark_grey, black = GuiColours.black;
    // Joint line at y = 120 from x 283 to 317.
    EXPECT_EQ(Screen_Pixel(288, 120), black);
    EXPECT_EQ(Screen_Pixel(312, 120), black);
    // Fillet triangle left of the web below the upper flange: corner (295, 120), legs 7.
    EXPECT_EQ(Screen_Pixel(292, 122), grey);
    EXPECT_EQ(Screen_Pixel(308, 122), grey);
    EXPECT_EQ(Screen_Pixel(292, 378), grey);
    EXPECT_EQ(Screen_Pixel(308, 378), grey);
    EXPECT_EQ(Screen_Pixel(286, 128), white) << "outside the 7-pixel legs";
    // No line colour: no joint lines, no triangle edges; the grey triangles stay.
    Screen_Clear(white);
    pl.line_colour = -1;
    Draw_Profile_Screen_Figure(&pl, 0);
    EXPECT_EQ(Screen_Pixel(285, 120), white);
    EXPECT_EQ(Screen_Pixel(292, 122), grey);
    EXPECT_EQ(Screen_Pixel(295, 127), grey) << "the triangle's edge on the web is grey now";
}

TEST_F(ProfileScreen, JunctionTriangleOfAWeldedAngleNeedsAPixel) {
    // L with both legs 10 mm thick: at s = 0.05 the legs are rnd(0.5) = 1 pixel (x + 5/9
    // truncated), at 0.04 rnd(0.4) = 0 and the triangle is left out.  Drawn unfilled, so any
    // grey is the triangle.
    ProfileRecord p = Welded(PROFILE_ANGLE, 1000, 10, 800, 10, 0, 0, 4);
    pl.profile = &p, pl.x1 = 300, pl.y1 = 300, pl.fill_colour = -1, pl.line_colour = -1;
    const struct { double scale; bool grey; } cases[] = {{0.05, true}, {0.04, false}};
    for (const auto& c : cases) {
        Screen_Clear(white);
        pl.scale = c.scale;
        Draw_Profile_Screen_Figure(&pl, 0);
        int greys = 0;
        for (int y = 290; y <= 310; ++y)
            for (int x = 290; x <= 310; ++x) greys += Screen_Pixel(x, y) == GuiColours.dark_grey;
        EXPECT_EQ(greys > 0, c.grey) << c.scale;
    }
}

TEST_F(ProfileScreen, ShearCentreOfAnAngleLiesAtItsHeel) {
    // Welded L 150 x 100 x 12 (leg 1 along x from the heel, leg 2 upwards).  Centroid by hand:
    // leg 1 150 x 12 (A 1800, at 75 | 6), leg 2 88 x 12 (A 1056, at 6 | 56): 49.49 right of and
    // 24.49 above the heel.  The shear centre of an angle is the crossing of the legs' centre
    // lines, 6 | 6 from the heel: at scale 1 about the heel (300, 300) the dot lies at (306, 294);
    // turned by 90 degrees about the heel, at (294, 294).  Centroid and offset are rounded on
    // their own, so the 5 x 5 dot may sit a pixel off: most of the 3 x 3 pixels about the point.
    // Taking the record's y_M across and z_M down as for the other types would put it 43.49 mm
    // below the centroid, 19 mm below the heel, off the section.
    ProfileRecord p = Welded(PROFILE_ANGLE, 150, 12, 100, 12, 0, 0, 4);
    pl.profile = &p, pl.scale = 1.0, pl.x1 = 300, pl.y1 = 300, pl.fill_colour = -1, pl.line_colour = -1;
    pl.show_axes = 1;
    const struct { double angle; int x, y; } cases[] = {{0.0, 306, 294}, {90.0, 294, 294}};
    for (const auto& c : cases) {
        Screen_Clear(white);
        pl.angle = c.angle;
        Draw_Profile_Screen_Figure(&pl, 0);
        int near = 0;
        for (int y = c.y - 1; y <= c.y + 1; ++y)
            for (int x = c.x - 1; x <= c.x + 1; ++x) near += Screen_Pixel(x, y) == GuiColours.ok_green;
        EXPECT_GE(near, 6) << c.angle;
    }
}

TEST_F(ProfileScreen, CellsThickOutlinesAndTurns) {
    const int blue = Nearest_RGB_Color(4, 2, 252), yellow = Nearest_RGB_Color(255, 255, 100);
    const int green = GuiColours.sketch_green, black = GuiColours.black;
    // Tube 100 x 10 at scale 1 about (300, 100): r_o = 50, r_i = 40, centre (300, 150).  A 3-pixel
    // outline: a disk of 50 + 3/2 = 51 outlined 3 wide in blue, the tube's edge at 50 in black,
    // the cell of 40 in the second colour.
    ProfileRecord tube = Make_Profile(PROFILE_TUBE, 100, 10, 0, 0, 0, 0);
    // Box 300 high, 200 wide, webs 10, plates 20, no overhangs: the cell's middle (300, 250), a
    // web at x = 300 - 100 + 5.
    ProfileRecord box = Make_Profile(PROFILE_BOX, 300, 10, 200, 20, 200, 20);
    // Welded rectangular hollow section 200 x 100 x 10: its cell stays unfilled, its corners get
    // weld marks; drawn solid (options 8) it is a full rectangle without them.
    ProfileRecord rhs = Welded(PROFILE_RHS, 200, 10, 100, 10, 0, 0, 4);
    // I section 200 high about its top centre: turned by 180 degrees it lies above (300, 100).
    ProfileRecord i = Welded(PROFILE_I, 200, 10, 100, 10, 100, 10, 4);
    const struct {
        const char* what;
        const ProfileRecord* p;
        int fill, second, width, options;
        double angle;
        int x, y, colour;
    } cases[] = {
        {"tube: cell", &tube, green, yellow, 3, 0, 0, 300, 150, yellow},
        {"tube: wall", &tube, green, yellow, 3, 0, 0, 345, 150, green},
        {"tube: edge in black", &tube, green, yellow, 3, 0, 0, 350, 150, black},
        {"tube: thick outline outside", &tube, green, yellow, 3, 0, 0, 352, 150, blue},
        {"tube without inner outline: full disk", &tube, green, yellow, 1, SCREEN_FIGURE_NO_INNER, 0, 300, 150, green},
        {"box: cell in the second colour", &box, green, yellow, 1, 0, 0, 300, 250, yellow},
        {"box: cell in colour -21 by default", &box, green, -1, 1, 0, 0, 300, 250, frame},
        {"box: web", &box, green, yellow, 1, 0, 0, 205, 250, green},
        {"box without fill: no cell either", &box, -1, yellow, 1, 0, 0, 300, 250, white},
        {"box turned about its centroid", &box, green, yellow, 1, 0, 180, 300, 250, yellow},
        {"box with a thick outline: 1.5 outside the top plate", &box, green, yellow, 3, 0, 0, 300, 98, blue},
        {"hollow section: cell unfilled", &rhs, green, yellow, 1, 0, 0, 300, 200, white},
        {"hollow section solid", &rhs, green, yellow, 1, SCREEN_FIGURE_SOLID_RHS, 0, 300, 200, green},
        {"I turned about its top centre: above", &i, green, yellow, 1, 0, 180, 300, 50, green},
        {"I turned about its top centre: not below", &i, green, yellow, 1, 0, 180, 300, 150, white},
    };
    for (const auto& c : cases) {
        Screen_Clear(white);
        pl.profile = c.p, pl.scale = 1.0, pl.x1 = 300, pl.y1 = 100, pl.fill_colour = c.fill;
        pl.second_colour = c.second, pl.line_width = c.width, pl.line_colour = blue, pl.angle = c.angle;
        Draw_Profile_Screen_Figure(&pl, c.options);
        EXPECT_EQ(Screen_Pixel(c.x, c.y), c.colour) << c.what;
    }
    // The solid hollow section has no weld marks, the other one four.
    const struct { int options; bool marks; } solid[] = {{0, true}, {SCREEN_FIGURE_SOLID_RHS, false}};
    for (const auto& c : solid) {
        Screen_Clear(white);
        pl.profile = &rhs, pl.angle = 0, pl.line_width = 1, pl.fill_colour = green;
        Draw_Profile_Screen_Figure(&pl, c.options);
        int greys = 0;
        for (int y = 90; y <= 310; ++y)
            for (int x = 240; x <= 360; ++x) greys += Screen_Pixel(x, y) == GuiColours.dark_grey;
        EXPECT_EQ(greys > 0, c.marks) << c.options;
    }
}

// Welded I 340 high with flanges 200 x 20 and a web of 10 at scale 1 about (300, 50): the web's
// left face xw = 295, the flanges' inner faces yt = 70 and yb = 370, clear height d = 300.  A rib
// 100 long and 50 wide (no cut-outs) stands on the lower flange from 370 - 100 = 270, or hangs
// from the upper one down to 70 + 100 = 170, on both sides of the web.
TEST_F(ProfileScreen, RibStandsOrHangsOnBothSides) {
    ProfileRecord p = Welded(PROFILE_I, 340, 10, 200, 20, 200, 20, 4);
    PlateRecord rib;
    Reset_Plate_Record(&rib);
    rib.thickness = 10, rib.width = 50, rib.length = 100;
    pl.profile = &p, pl.scale = 1.0, pl.x1 = 300, pl.y1 = 50, pl.fill_colour = GuiColours.sketch_green;
    pl.rib_on = 1, pl.rib_plate = &rib, pl.rib_cutout = -1;
    const int plate = GuiColours.light_grey_233;
    const struct { int at_top; int inside, outside; } cases[] = {{0, 275, 265}, {1, 165, 175}};
    for (const auto& c : cases) {
        Screen_Clear(white);
        pl.rib_at_top = c.at_top;
        Draw_Profile_Screen_Figure(&pl, 0);
        EXPECT_EQ(Screen_Pixel(270, c.inside), plate) << c.at_top;
        EXPECT_EQ(Screen_Pixel(330, c.inside), plate) << c.at_top;
        EXPECT_NE(Screen_Pixel(270, c.outside), plate) << c.at_top;
        EXPECT_NE(Screen_Pixel(240, c.inside), plate) << "50 wide: from 245";
    }
}

// Rolled I 300 high, flanges 200 x 15, web 10, root radius 20 (straight web d_w = 300 - 30 - 40
// = 230) at scale 1 about (300, 50): web faces at 295 and 305.  A web plate 8 thick as tall as
// the straight web lies against it; one 20 mm taller (Delta = 10, Delta/r = 0.5) touches the
// root fillets and stands off by 20 (1 - cos 30 degrees) = 2.68 mm, 3 pixels: from 284 to 292.
TEST_F(ProfileScreen, WebPlatesStandOffFromTheRootFillets) {
    ProfileRecord p = Make_Profile(PROFILE_I, 300, 10, 200, 15, 200, 15);
    p.rolled = 1, p.r_o = p.r_u = 20;
    PlateRecord plate;
    Reset_Plate_Record(&plate);
    plate.thickness = 8;
    pl.profile = &p, pl.scale = 1.0, pl.x1 = 300, pl.y1 = 50, pl.fill_colour = GuiColours.sketch_green;
    pl.web_plate = &plate, pl.web_plate_throat = 4;
    const int grey = GuiColours.light_grey_233;
    const struct { double width; int sides; int x; int colour; } cases[] = {
        {0, 1, 293, grey},      // against the web: 287 to 295
        {0, 1, 307, white},     // left only: the web's right side stays bare
        {250, 1, 288, grey},    // stood off: 284 to 292
        {250, 1, 293, white},   // the gap to the web face
        {250, 3, 312, grey},    // three sides mean both: the mirror image 308 to 316
    };
    for (const auto& c : cases) {
        Screen_Clear(white);
        plate.width = c.width, pl.web_plate_sides = c.sides;
        Draw_Profile_Screen_Figure(&pl, 0);
        EXPECT_EQ(Screen_Pixel(c.x, 200), c.colour) << c.width << " " << c.sides << " " << c.x;
    }
}

TEST_F(ProfileScreen, CatalogueFamiliesLookAsReviewed) {
    // Rolled profiles of every family that the catalogue holds (IPE, IPN, HE A/B/M, halved I and
    // H sections, equal-leg angles, UPN channels, hollow sections MSH, round tubes), fitted into
    // cells of 120 x 120.
    const char* names[] = {"IPE300", "I300", "HE280A", "HE300B", "HE300M", "1/2I300", "1/2IPB300", "L100X10",
                           "L120X10", "U200", "U100", "MSH100X60X5.0", "MSH200X100X8.0", "R88.9X5.0",
                           "IPE100", "U30X15"};
    for (int i = 0; i < 16; ++i) {
        ProfileRecord p = Rolled(names[i]);
        pl.profile = &p;
        pl.x1 = 10 + (i % 4) * 125, pl.y1 = 10 + (i / 4) * 125, pl.x2 = pl.x1 + 119, pl.y2 = pl.y1 + 119;
        Draw_Profile_Screen_Figure(&pl, 0);
    }
    Expect_Screen_Matches_Png("drawings", "screen_profiles_catalogue", 0, 0, 509, 509);
}

TEST_F(ProfileScreen, WeldedAndParametricSectionsLookAsReviewed) {
    ProfileRecord i_fillet = Welded(PROFILE_I, 300, 10, 200, 20, 140, 16, 5);
    ProfileRecord i_butt = i_fillet;
    i_butt.butt_o = i_butt.butt_u = 1;
    ProfileRecord t = Welded(PROFILE_T, 200, 12, 160, 16, 0, 0, 5);
    ProfileRecord l = Welded(PROFILE_ANGLE, 150, 12, 100, 12, 0, 0, 4);
    ProfileRecord c = Welded(PROFILE_C, 240, 12, 90, 14, 0, 0, 4);
    ProfileRecord z = Welded(PROFILE_Z, 200, 10, 160, 12, 0, 0, 4);
    ProfileRecord rhs = Welded(PROFILE_RHS, 200, 12, 140, 16, 0, 0, 4);
    ProfileRecord box = Make_Profile(PROFILE_BOX, 300, 10, 240, 16, 180, 16);
    box.b_ueo = 30, box.b_ueu = 20;
    ProfileRecord trapezoid = Make_Profile(PROFILE_TRAPEZOID, 200, 8, 120, 8, 300, 0);
    ProfileRecord flat = Make_Profile(PROFILE_FLAT_BAR, 200, 20, 0, 0, 0, 0);
    ProfileRecord round_bar = Make_Profile(PROFILE_ROUND_BAR, 60, 0, 0, 0, 0, 0);
    ProfileRecord tube = Make_Profile(PROFILE_TUBE, 200, 16, 0, 0, 0, 0);
    ProfileRecord ipe = Rolled("IPE300");
    PlateRecord rib, web_plate;
    Reset_Plate_Record(&rib), Reset_Plate_Record(&web_plate);
    rib.thickness = 10, rib.width = 60, rib.length = 150;
    web_plate.thickness = 8;
    const struct { const ProfileRecord* p; int fv, fh; double angle; int width; } cells[] = {
        {&i_fillet, 0, 0, 0, 1},  {&i_butt, 0, 0, 0, 1},   {&t, 0, 0, 0, 1},        {&t, 1, 0, 0, 1},
        {&l, 0, 0, 0, 1},         {&l, 1, 1, 0, 1},        {&c, 0, 0, 0, 1},        {&c, 0, 1, 0, 1},
        {&z, 0, 0, 0, 1},         {&rhs, 0, 0, 0, 1},      {&box, 0, 0, 0, 3},      {&box, 0, 0, 30, 1},
        {&trapezoid, 0, 0, 0, 1}, {&flat, 0, 1, 0, 1},     {&round_bar, 0, 0, 0, 2}, {&tube, 0, 0, 0, 3},
        {&i_fillet, 0, 0, 90, 2}, {&ipe, 0, 0, 0, 1},      {&ipe, 0, 0, 0, 1},      {&z, 0, 1, 45, 1},
    };
    for (int i = 0; i < 20; ++i) {
        const auto& cell = cells[i];
        pl.profile = cell.p, pl.flip_vertical = cell.fv, pl.flip_horizontal = cell.fh, pl.angle = cell.angle;
        pl.line_width = cell.width;
        pl.second_colour = -1;
        pl.rib_on = 0, pl.rib_plate = nullptr, pl.web_plate_sides = 0, pl.web_plate = nullptr, pl.show_axes = 0;
        if (i == 17) pl.rib_on = 1, pl.rib_plate = &rib, pl.rib_cutout = 0;  // a rib standing on the lower flange
        if (i == 18) pl.web_plate_sides = 2, pl.web_plate = &web_plate, pl.web_plate_throat = 4, pl.show_axes = 1;
        if (i == 4) pl.show_axes = 1;
        pl.x1 = 10 + (i % 4) * 125, pl.y1 = 10 + (i / 4) * 125, pl.x2 = pl.x1 + 119, pl.y2 = pl.y1 + 119;
        Draw_Profile_Screen_Figure(&pl, i == 4 ? SCREEN_FIGURE_LEG_NUMBERS : 0);
    }
    Expect_Screen_Matches_Png("drawings", "screen_profiles_welded", 0, 0, 509, 634);
}

}  // namespace
