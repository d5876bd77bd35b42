// Graphic text (scaled, turned bitmap text) and the fill patterns of pxRect and pxFill.
#include "platform/graphic_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/platform.h"
#include "support/screen_png.h"

namespace {

const int kGtWhite = 0xFFFFFF;
const double kGtPi = 3.14159265358979323846;

struct GtInk {
    int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN, count = 0;
};

// Bounding box of the pixels that are not white in the rectangle.
GtInk Gt_Ink(int x1, int y1, int x2, int y2) {
    GtInk ink;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (Screen_Pixel(x, y) != kGtWhite) {
                ink.x1 = std::min(ink.x1, x), ink.x2 = std::max(ink.x2, x);
                ink.y1 = std::min(ink.y1, y), ink.y2 = std::max(ink.y2, y);
                ++ink.count;
            }
    return ink;
}

class GraphicText : public ::testing::Test {
protected:
    void SetUp() override { Screen_Clear(kGtWhite); }
    void TearDown() override { Screen_Clear(kGtWhite); }
};

TEST_F(GraphicText, ExtentFollowsHeightExpansionAndSpacing) {
    // Cell width = expansion x height, each further character adds the spacing x height:
    // n cells of e h plus (n - 1) gaps of s h.
    struct Case { double height, expansion, spacing; const char* text; int right, top; } cases[] = {
        {12.0, 0.7, 0.1, "AB", 18, -10},     // 8.4 + 1.2 + 8.4 = 18.0; small face, ascent 10 of 12
        {12.0, 0.5, 0.0, "ABC", 18, -10},    // 3 x 6
        {26.0, 0.5, 0.0, "A", 13, -21},      // large face 15 rows, ascent 12: 12 x 26/15 = 20.8
        {8.4, 0.7, 0.1, "5", 6, -7},         // 5.88; ascent 10 x 0.7 = 7
        {12.0, 0.7, 0.1, "", 0, -10},
    };
    for (const auto& c : cases) {
        pxChH(c.height);
        pxExpF(c.expansion);
        pxSpac(c.spacing);
        int l, t, r, b;
        pxQGTX(c.text, &l, &t, &r, &b);
        EXPECT_EQ(l, 0) << c.text;
        EXPECT_EQ(r, c.right) << c.text << " at " << c.height;
        EXPECT_EQ(t, c.top) << c.text << " at " << c.height;
    }
}

TEST_F(GraphicText, OrientationTurnsTheTextAboutItsAnchor) {
    pxCol(0);
    pxChH(24.0);
    pxExpF(0.6);
    // Left to right, base line on the point (200, 100): ink right of x and above the base line.
    pxOrnt(kGtPi, 0.0);
    pxGBTt(200, 100, 200, 100, "HHHH", -1, 0xE1);
    GtInk flat = Gt_Ink(150, 50, 350, 150);
    EXPECT_GE(flat.x1, 200);
    EXPECT_LE(flat.y2, 100);
    EXPECT_GT(flat.x2 - flat.x1, 3 * (flat.y2 - flat.y1)) << "a row of four H is wide";
    // Upwards (pi/2) from (500, 300): ink above the point and left of it (the characters'
    // tops point to the left).
    pxOrnt(kGtPi / 2, 0.0);
    pxGBTt(500, 300, 500, 300, "HHHH", -1, 0xE1);
    GtInk up = Gt_Ink(400, 150, 600, 350);
    EXPECT_LE(up.y2, 300);
    EXPECT_LE(up.x2, 500);
    EXPECT_GT(up.y2 - up.y1, 3 * (up.x2 - up.x1)) << "the column is tall";
    // The same glyphs: the ink counts match within the resampling of the turn.
    EXPECT_NEAR(up.count, flat.count, flat.count / 10);
    // Centred (mode 210): the ink's middle on the point.
    pxOrnt(kGtPi, 0.0);
    pxGBTt(800, 500, 800, 500, "HHHH", -1, 210);
    GtInk mid = Gt_Ink(700, 450, 900, 550);
    EXPECT_NEAR((mid.x1 + mid.x2) / 2.0, 800, 2.0);
    EXPECT_NEAR((mid.y1 + mid.y2) / 2.0, 500, 3.0);
}

TEST_F(GraphicText, ScreenAtZeroAndNinetyDegrees) {
    pxCol(0x000080);
    pxChH(20.0);
    pxExpF(0.7);
    pxSpac(0.1);
    pxOrnt(kGtPi, 0.0);
    pxGBTt(20, 40, 20, 40, "Maß 12"_cp, -1, 0xE1);
    pxOrnt(kGtPi / 2, 0.0);
    pxGBTt(160, 110, 160, 110, "Maß 12"_cp, -1, 0xE1);
    Expect_Screen_Matches_Png("platform", "graphic_text_0_90", 10, 10, 170, 120);
}

TEST_F(GraphicText, FillPatternMasksRectanglesAndPolygons) {
    unsigned short hatched[16];
    for (auto& row : hatched) row = 0x1111;  // every fourth column, from column 3
    pxCol(0);
    pxSUFA(hatched);
    pxRect(0, 0, 31, 1);
    for (int x = 0; x < 32; ++x) EXPECT_EQ(Screen_Pixel(x, 0), x % 4 == 3 ? 0 : kGtWhite) << x;
    const int xs[3] = {100, 140, 100}, ys[3] = {100, 100, 140};
    pxFill(3, xs, ys);
    EXPECT_EQ(Screen_Pixel(103, 120), 0);
    EXPECT_EQ(Screen_Pixel(104, 120), kGtWhite);
    EXPECT_EQ(Screen_Pixel(100, 100), kGtWhite) << "the outline keeps the pattern too (column 4)";
    pxSFA(0);
    pxRect(0, 4, 31, 4);
    EXPECT_EQ(Gt_Ink(0, 4, 31, 4).count, 32) << "solid again";
    pxSFA(1);
    pxRect(0, 6, 31, 6);
    EXPECT_EQ(Gt_Ink(0, 6, 31, 6).count, 8) << "the rows set last";
    Screen_Clear(kGtWhite);
    pxCol(0);
    pxRect(0, 0, 31, 0);
    EXPECT_EQ(Gt_Ink(0, 0, 31, 0).count, 32) << "Screen_Clear fills solid";
}

}  // namespace
