// Rulers of the software screen: the numbered step, the bands and their marks.
#include "platform/screen_rulers.h"

#include <gtest/gtest.h>

#include "platform/screen.h"
#include "platform/screen_pixel_cases.h"

namespace {

const int kWhite = 0xFFFFFF;
const int kBand = 0xEDE4CB;
const int kMark = 0xA88939;

// A drawing whose horizontal value h lies at x = 100 + 4 h and vertical value v at y = 100 + 2 v.
int H_To_X(float h) { return static_cast<int>(100 + 4 * h); }
int V_To_Y(float v) { return static_cast<int>(100 + 2 * v); }
float X_To_H(int x) { return (x - 100) / 4.0f; }
float Y_To_V(int y) { return (y - 100) / 2.0f; }

class ScreenRulers : public ::testing::Test {
protected:
    void SetUp() override {
        Screen_Clear(kWhite);
        Reset_Lineal();
        Set_Lineal_Color(kBand, kMark, 4);
        Set_Lineal_Viewport(17, 100, 100, 500, 300);
        Set_Lineal_Transform(H_To_X, V_To_Y, X_To_H, Y_To_V);
    }
    void TearDown() override { Reset_Lineal(); }
};

TEST(ScreenRulerStep, NumberedMarksAtLeastFortyPixelsApart) {
    struct Case { double range; int pixels; double step; const char* why; } cases[] = {
        {100, 400, 10, "40 px need 10 units: exactly 10"},
        {10, 300, 2, "40 px need 1.33 units: the next of 1, 2, 5 is 2"},
        {7, 400, 1, "0.7 units: 1"},
        {0.3, 400, 0.05, "0.03 units: 0.05"},
        {2000, 100, 1000, "800 units: 1000"},
        {0, 400, 0, "no range"},
        {10, 0, 0, "no pixels"},
    };
    for (const auto& c : cases) EXPECT_NEAR(Get_Lineal_Step(c.range, c.pixels), c.step, 1e-12) << c.why;
}

TEST_F(ScreenRulers, TopBandCarriesNumberedAndMinorMarks) {
    Set_Lineal_Type(1);
    Draw_Lineal();
    // The band covers y 100..116.  Over x 100..500 it measures h 0..100: step 10 (every 40 px),
    // minor marks every 2.5 (10 px).  Marks start at the band's lower edge y 116: numbered ones
    // reach 17/2 = 8 px up (116..109), minor ones 17/4 = 4 px (116..113).
    Expect_Screen_Pixels({
        {140, 116, kMark, "numbered mark h = 10 at its foot"},
        {140, 109, kMark, "its top"},
        {110, 113, kMark, "minor mark h = 2.5 at its top"},
        {110, 112, kBand, "above the minor mark"},
        {115, 115, kBand, "between two marks"},
        {325, 100, kBand, "band's upper edge, between two numbers"},
        {140, 117, kWhite, "below the band"},
        {105, 200, kWhite, "no left band"},
    });
}

TEST_F(ScreenRulers, FourBandsLeaveTheDrawingAndTheDrawingStateAlone) {
    pxFgc(0x123456);
    pxView(0, 0, 450, 1000);  // the caller's viewport cuts the right part off
    Set_Lineal_Type(15);
    Draw_Lineal();
    // Points of each band where neither a mark nor a number lies.
    EXPECT_EQ(Screen_Pixel(325, 112), kBand);   // top
    EXPECT_EQ(Screen_Pixel(111, 255), kBand);   // left
    EXPECT_EQ(Screen_Pixel(325, 286), kBand);   // bottom
    EXPECT_EQ(Screen_Pixel(300, 200), kWhite);  // the drawing between the bands
    EXPECT_EQ(Screen_Pixel(495, 200), kWhite);  // the right band lies outside the caller's viewport
    EXPECT_EQ(pxQFgc(), 0x123456);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x2, 450);
    EXPECT_EQ(y2, 1000);
}

TEST_F(ScreenRulers, NothingWithoutTransformOrSides) {
    Draw_Lineal();  // no sides set
    Set_Lineal_Type(15);
    Set_Lineal_Transform(nullptr, V_To_Y, X_To_H, Y_To_V);
    Draw_Lineal();
    EXPECT_EQ(Screen_Pixel(325, 112), kWhite);
    EXPECT_EQ(Screen_Pixel(111, 255), kWhite);
}

}  // namespace
