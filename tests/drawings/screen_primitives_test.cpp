// Screen shape primitives and screen bolt figures: the turning rule at and near quarter turns,
// the quarter-ellipse points, what draws nothing, the proportions of head and nut worked out by
// hand, the colour rules of the bolt's switch, and one reviewed picture of all shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "drawings/drawings.h"
#include "drawings/screen_primitives_internal.h"
#include "platform/platform.h"
#include "support/screen_png.h"
#include "toolkit/toolkit.h"

namespace {

const double kShapesPi = 3.141592653589793;

class ScreenShapes : public ::testing::Test {
protected:
    void SetUp() override {
        Init_GUI_Colours();
        Screen_Clear(white);
    }
    const int white = Nearest_RGB_Color(255, 255, 255);
    const int red = Nearest_RGB_Color(255, 0, 0);
    const int blue = Nearest_RGB_Color(4, 2, 252);
    const int yellow = Nearest_RGB_Color(255, 255, 100);

    // Number of pixels of the rectangle that are not white.
    int Painted(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) != white;
        return n;
    }
};

TEST_F(ScreenShapes, QuarterTurnsAreExactOnlyNearTheirAngles) {
    // The point (0, 200000) below the centre (0, 0).  A quarter turn counterclockwise carries it
    // to (200000, 0).  Library values of -1.5708 (not a snapped angle): cos = -3.6732e-6, so
    // y' = 200000 x -3.6732e-6 = -0.73, rounded -1; sin = -1 + 7e-12, x' = -200000.
    // 1.5705 lies within 0.001 of pi/2 and takes (6.1e-17, 1): y' = 0, not 200000 x cos(1.5705)
    // = 59.3.
    const struct { double angle; int x, y; } cases[] = {
        {kShapesPi / 2, 200000, 0},
        {1.5705, 200000, 0},
        {-1.5708, -200000, -1},
        {kShapesPi, 0, -200000},
        {3 * kShapesPi / 2, -200000, 0},
        {0.0005, 0, 200000},
    };
    for (const auto& c : cases) {
        int x = 0, y = 200000;
        Rotate_Screen_Point(0, 0, &x, &y, c.angle);
        EXPECT_EQ(x, c.x) << c.angle;
        EXPECT_EQ(y, c.y) << c.angle;
    }
}

TEST_F(ScreenShapes, EllipseQuarterPointsInEitherOrder) {
    // rx = ry = 100 about (500, 500), n = 3, offset 12: step pi/8, t = 13pi/8, 14pi/8, 15pi/8.
    // 13pi/8: sin -0.92388, cos 0.38268: (407.61, 461.73), rounded (x + 5/9 truncated) (408, 462);
    // 14pi/8: (429.29, 429.29) -> (429, 429); 15pi/8: (461.73, 407.61) -> (462, 408).
    int xs[3], ys[3];
    Calc_Ellipse_Quarter_Points(500, 500, 100, 100, xs, ys, 12, 3, 1);
    EXPECT_EQ(xs[0], 408);
    EXPECT_EQ(ys[0], 462);
    EXPECT_EQ(xs[1], 429);
    EXPECT_EQ(ys[1], 429);
    EXPECT_EQ(xs[2], 462);
    EXPECT_EQ(ys[2], 408);
    Calc_Ellipse_Quarter_Points(500, 500, 100, 100, xs, ys, 12, 3, -1);
    EXPECT_EQ(xs[0], 462);
    EXPECT_EQ(ys[0], 408);
    EXPECT_EQ(xs[2], 408);
    EXPECT_EQ(ys[2], 462);
    EXPECT_EQ(Painted(390, 390, 510, 510), 0) << "the points are only computed";
}

TEST_F(ScreenShapes, DegenerateShapesDrawNothingAndKeepTheColour) {
    pxFgc(blue);
    Draw_Screen_Circle16(100, 100, 0, red, 1, red);
    Draw_Screen_Hexagon(100, 100, 0, red, 1, red);
    Draw_Screen_Thick_Line(50, 50, 150, 150, red, -1);
    Draw_Screen_Thick_Line(50, 50, 150, 150, -1, 1);
    Draw_Screen_Slotted_Hole(100, 100, 10, 9, 0.0, red, 1, red);  // L below r
    Draw_Screen_Slotted_Hole(100, 100, 0, 20, 0.0, red, 1, red);  // r below 1
    Draw_Screen_Quadrant_Triangle(100, 100, 20, 4, red, 1, red);
    Draw_Screen_Bolt(100, 60, 100, 140, 4, 12, 10, 10, 2, 2, 14, 5, red, 0, blue);
    Draw_Screen_Bolt_Plan(100, 100, 0, 0, 0, red, blue);
    EXPECT_EQ(Painted(0, 0, 250, 250), 0);
    EXPECT_EQ(pxQFgc(), blue);
}

TEST_F(ScreenShapes, FramedRectangleWithoutFillIsOnlyAFrame) {
    pxFgc(blue);
    Draw_Screen_Framed_Rectangle(10, 10, 50, 30, -1, 1, red);
    EXPECT_EQ(Screen_Pixel(10, 20), red);
    EXPECT_EQ(Screen_Pixel(30, 30), red);
    EXPECT_EQ(Screen_Pixel(30, 20), white);
    Draw_Screen_Framed_Rectangle(60, 10, 100, 30, yellow, -1, red);
    EXPECT_EQ(Screen_Pixel(60, 20), yellow) << "no frame without a width";
    EXPECT_EQ(Screen_Pixel(80, 20), yellow);
    EXPECT_EQ(pxQFgc(), blue);
}

TEST_F(ScreenShapes, SlottedHoleSpansItsLengthAndTurns) {
    // r = 10, L = 40 about (200, 200): the outline reaches L/2 + r = 30 either side and r above
    // and below; turned by 90 degrees it stands upright.
    Draw_Screen_Slotted_Hole(200, 200, 10, 40, 0.0, red, -1, -1);
    EXPECT_EQ(Screen_Pixel(170, 200), red);
    EXPECT_EQ(Screen_Pixel(230, 200), red);
    EXPECT_EQ(Screen_Pixel(200, 190), red);
    EXPECT_EQ(Screen_Pixel(200, 189), white);
    EXPECT_EQ(Screen_Pixel(232, 200), white);
    Screen_Clear(white);
    Draw_Screen_Slotted_Hole(200, 200, 10, 40, 90.0, red, -1, -1);
    EXPECT_EQ(Screen_Pixel(200, 171), red);
    EXPECT_EQ(Screen_Pixel(200, 229), red);
    EXPECT_EQ(Screen_Pixel(212, 200), white);
}

// A bolt in orientation 1 between the faces y1 = 100 and y2 = 160 on x = 300: shank half 4, head
// and nut half-width 12 (chamfer corners in by 24/12 = 2), k = 10, m = 10, no washers.
// Head: A = 4k/5 = 8, B = 2k/5 = 4, flat face on y1: rows 100 - 12 = 88 to 100.
// Nut: N = 3m/20 = 1, O = 7m/10 = 7; far face at y2 + m = 170: rows 170 - 9 = 161 to 170.
// Bolt end: e = m/2 = 5 beyond the nut, width 8, tip q = 3 x 8 / 20 = 1: rows 170 to 176.
TEST_F(ScreenShapes, BoltHeadAndNutFollowTheirProportions) {
    Draw_Screen_Bolt(300, 100, 300, 160, 4, 12, 10, 10, 0, 0, 14, 1, yellow, 0, blue);
    auto column = [&](int x) {  // first and last painted row
        int first = -1, last = -1;
        for (int y = 60; y < 200; ++y)
            if (Screen_Pixel(x, y) != white) {
                if (first < 0) first = y;
                last = y;
            }
        return std::make_pair(first, last);
    };
    // Column x + 8 crosses head and nut only.
    EXPECT_EQ(column(308).first, 88);
    EXPECT_EQ(Screen_Pixel(308, 100), blue) << "the head's flat face lies on y1";
    EXPECT_EQ(Screen_Pixel(308, 101), white);
    EXPECT_EQ(Screen_Pixel(308, 160), white);
    EXPECT_EQ(Screen_Pixel(308, 161), blue) << "the nut's chamfered face";
    EXPECT_EQ(column(308).second, 170);
    // Column x: the shank runs on from y1 to y2 between head and nut; the bolt end to 176.
    EXPECT_EQ(column(300).first, 88);
    EXPECT_EQ(column(300).second, 176);
    EXPECT_EQ(Screen_Pixel(300, 130), yellow);
    EXPECT_EQ(Screen_Pixel(296, 130), blue) << "the shank's long side";
}

TEST_F(ScreenShapes, BoltSwitchOutlinesInTheFillColourButFramesWashersInTheLineColour) {
    // Washers of 3 under head and nut, half-width 14; switch -1.
    Draw_Screen_Bolt(300, 100, 300, 160, 4, 12, 10, 10, 3, 3, 14, 1, yellow, -1, blue);
    EXPECT_EQ(Screen_Pixel(296, 130), yellow) << "shank side in the fill colour";
    EXPECT_EQ(Screen_Pixel(288, 90), yellow) << "head outline in the fill colour";
    EXPECT_EQ(Screen_Pixel(286, 98), blue) << "washer under the head framed in the line colour";
    Screen_Clear(white);
    Draw_Screen_Bolt(300, 100, 300, 160, 4, 12, 10, 10, 3, 3, 14, 1, yellow, -1, -1);
    EXPECT_EQ(Screen_Pixel(286, 98), yellow) << "no frame for a negative line colour, the fill stays";
}

TEST_F(ScreenShapes, PlanWithOnlyAHoleDrawsABrokenCircleAndLeavesSolidLines) {
    Draw_Screen_Bolt_Plan(100, 100, 20, 0, 0, yellow, blue);
    int on = 0, off = 0;  // the circle's pixels along its right half
    for (int y = 80; y <= 120; ++y) {
        bool any = false;
        for (int x = 100; x <= 122; ++x) any = any || Screen_Pixel(x, y) == blue;
        any ? ++on : ++off;
    }
    EXPECT_GT(on, 10);
    EXPECT_GT(off, 0) << "the hole circle is broken";
    EXPECT_EQ(Painted(95, 95, 105, 105), 0) << "the hole is not filled";
    pxFgc(red);
    pxTkLn(200, 50, 260, 50, 1);
    EXPECT_EQ(Painted(200, 50, 260, 50), 61) << "line style 0 again";
}

// One picture of every shape, reviewed by eye: the four quadrant triangles, a sector triangle,
// a band, a turned rectangle, slotted holes straight and at 30 degrees, the 16-gon, hexagon, weld
// triangles of both flags turned by 0 and 90 degrees; bolts in the four orientations with and
// without washers, a bolt turned by 30 degrees, and both plan views.
TEST_F(ScreenShapes, GalleryLooksAsReviewed) {
    const int grey = GuiColours.dark_grey, black = GuiColours.black, light = GuiColours.light_grey_233;
    for (int q = 0; q < 4; ++q) Draw_Screen_Quadrant_Triangle(30, 30, 20, q, grey, 1, black);
    Draw_Screen_Sector_Triangle(70, 40, 25, kShapesPi / 6, kShapesPi / 3, yellow, 1, black);
    Draw_Screen_Band(110, 10, 150, 50, 10, 0, light, 1, black);
    Draw_Screen_Rotated_Rectangle(190, 30, 40, 16, kShapesPi / 6, yellow, 2, blue);
    Draw_Screen_Slotted_Hole(250, 30, 8, 30, 0.0, light, 1, black);
    Draw_Screen_Slotted_Hole(310, 30, 8, 30, 30.0, -1, 1, red);
    Draw_Screen_Circle16(30, 90, 18, yellow, 1, black);
    Draw_Screen_Hexagon(75, 90, 18, light, 2, blue);
    Draw_Screen_Weld_Triangle(120, 75, 15, 15, 0.0, 0, grey, black);
    Draw_Screen_Weld_Triangle(150, 75, 15, 15, 0.0, 1, grey, black);
    Draw_Screen_Weld_Triangle(170, 105, 15, 10, kShapesPi / 2, 0, grey, black);
    Draw_Screen_Weld_Triangle(200, 105, 15, 10, kShapesPi / 2, 1, grey, red);
    const int px[5] = {230, 260, 280, 260, 230}, py[5] = {70, 65, 90, 110, 105};
    Draw_Screen_Polygon(5, px, py, yellow, 1, black);
    // Bolts: M16-like proportions in pixels.
    Draw_Screen_Bolt(30, 150, 30, 190, 4, 11, 10, 13, 2, 2, 14, 1, light, 0, black);
    Draw_Screen_Bolt(80, 150, 80, 190, 4, 11, 10, 13, 2, 0, 14, 3, light, 0, black);
    Draw_Screen_Bolt(180, 160, 130, 160, 4, 11, 10, 13, 2, 2, 14, 0, yellow, -1, blue);
    Draw_Screen_Bolt(280, 200, 230, 200, 4, 11, 10, 13, 0, 0, 14, 2, light, 0, black);
    Draw_Screen_Rotated_Bolt(340, 222, 40, 4, 11, 10, 13, 2, 2, 14, kShapesPi / 6, light, 0, black);
    Draw_Screen_Bolt_Plan(40, 240, 8, 13, 17, light, black);
    Draw_Screen_Bolt_Plan(90, 240, 0, 13, 17, light, black);
    Draw_Screen_Bolt_Plan_Outline(140, 240, 8, 13, 17, 1, blue);
    Expect_Screen_Matches_Png("drawings", "screen_shapes_gallery", 0, 0, 379, 269);
}

}  // namespace
