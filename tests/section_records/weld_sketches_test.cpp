// Screen sketches of welded joints: the seam's legs follow the throat and the opening angle, the
// plates their thicknesses; how a T joint and a butt joint in line look.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/platform.h"
#include "section_records/section_records.h"
#include "support/screen_png.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/toolkit.h"

namespace {

class WeldSketches : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Dialog_Test_State();
        Init_GUI_Colours();
    }
    void TearDown() override { Reset_Dialog_Test_State(); }
    // Green pixels along the line y from x going in steps of dx (the seam's extent on the surface).
    int Green_Run(int x, int y, int dx) {
        int n = 0;
        while (n < 200 && Screen_Pixel(x + dx * n, y) == GuiColours.sketch_green) ++n;
        return n;
    }
};

// A fillet weld of throat a = 10 px at a right angle has legs a * sqrt 2 = 14.1 px, so one row
// above the plate the seam is 14 - 1 = 13 px wide (the sloping side falls 1 px per px) less the
// outline; at an opening angle of 60 degrees the leg is a / cos 30 = 11.5 px on the acute side
// and a / cos 60 = 20 px on the obtuse side (pi - alpha = 120 degrees).
TEST_F(WeldSketches, FilletLegsFollowThroatAndAngle) {
    struct Case {
        double angle_deg;
        int right_leg, left_leg;  // hand-worked, px
    } cases[] = {
        {90, 14, 14},  // 10 sqrt 2 = 14.14
        {60, 12, 20},  // 10 / cos 30 = 11.55; 10 / cos 60 = 20
    };
    for (const Case& c : cases) {
        Screen_Clear(0xFFFFFF);
        const double a = c.angle_deg * M_PI / 180.0;
        Draw_Weld_Plates_Sketch(300, 300, 0, 80, 100, 0, 20, 12, 1, 2, a, 1, 0, 0);
        Draw_Weld_Seam_Sketch(300, 300, 20, 12, 0, 10, 0, 0, 0, 1, a, 1, 0, 0);
        const double foot = 12 / std::sin(a);
        const int xr = Round_Double_To_Int(300 + foot / 2), xl = Round_Double_To_Int(300 - foot / 2);
        // one row above the plate face, inside the outlines: the sloping sides take up to 3 px
        const int right = Green_Run(xr + 2, 299, 1) + 2;
        const int left = Green_Run(xl - 2, 299, -1) + 2;
        EXPECT_NEAR(right, c.right_leg, 3) << c.angle_deg;
        EXPECT_NEAR(left, c.left_leg, 3) << c.angle_deg;
    }
}

// Pictures, looked at: a T joint at 90 degrees with a 12 px packing plate and two-sided fillet
// welds of a = 20 px (legs 28 px) with penetration e = 10 px, all dimensioned; an inclined
// plate at 60 degrees (foot 30 / sin 60 = 35 px) with a single-bevel butt weld through it; a
// butt joint in line of 40 and 30 px plates with a V seam through the thinner plate.
TEST_F(WeldSketches, Pictures) {
    Screen_Clear(0xFFFFFF);
    Draw_Weld_Plates_Sketch(170, 220, 30, 90, 130, 12, 40, 30, 1, 2, M_PI / 2, 1, 0, 1);
    Draw_Weld_Seam_Sketch(170, 220, 40, 30, 12, 20, 10, 0, 0, 1, M_PI / 2, 1, 0, 1);
    Draw_Weld_Plates_Sketch(470, 220, 0, 90, 130, 0, 40, 30, 1, 2, M_PI / 3, 1, 0, 1);
    Draw_Weld_Seam_Sketch(470, 220, 40, 30, 0, 30, 0, 2, 1, 0, M_PI / 3, 1, 0, 1);
    Draw_Weld_Plates_Sketch(730, 150, 0, 110, 0, 0, 40, 30, 1, 2, 0.0, 1, 1, 1);
    Draw_Weld_Seam_Sketch(730, 150, 40, 30, 0, 0, 0, 2, 1, 0, 0.0, 1, 1, 1);
    Expect_Screen_Matches_Png("section_records", "weld_sketches", 40, 60, 860, 290);
}

}  // namespace
