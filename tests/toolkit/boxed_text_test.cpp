// Boxed text on the software screen and the start-up hand-over.
#include "toolkit/boxed_text.h"

#include <gtest/gtest.h>

#include "base/base.h"
#include "platform/platform.h"

namespace {

const int kWhite = 0xFFFFFF, kBlack = 0x000000, kYellow = 0xFFFF00, kNone = -10000;

int Count_In(int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) == colour;
    return n;
}

}  // namespace

TEST(BoxedText, FillFrameAndNoColourValues) {
    Screen_Clear(kWhite);
    Draw_Text_Box(10, 10, 60, 40, nullptr, 209, 1, 4096, kBlack, kYellow);
    EXPECT_NE(Screen_Pixel(10, 10), kYellow);  // the frame
    EXPECT_EQ(Screen_Pixel(11, 11), kYellow);  // inside the one-pixel frame
    EXPECT_EQ(Screen_Pixel(59, 39), kYellow);
    EXPECT_EQ(Screen_Pixel(61, 41), kWhite);   // outside untouched

    Screen_Clear(kWhite);
    Draw_Text_Box(10, 10, 60, 40, "Text", 209, 0, -1, kNone, kNone);  // neither fill nor text
    EXPECT_EQ(Count_In(10, 10, 60, 40, kWhite), 51 * 31);
}

TEST(BoxedText, TextIsClippedToTheBox) {
    Screen_Clear(kWhite);
    Draw_Text_Box(100, 100, 140, 130, "WWWWWWWWWWWWWWWWWWWW", 209, 0, -1, kBlack, kNone);
    EXPECT_GT(Count_In(100, 100, 140, 130, kBlack), 0);
    EXPECT_EQ(Count_In(141, 90, 400, 140, kBlack), 0);  // nothing right of the box
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);  // the clip rectangle is restored
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, Get_NPIXEL_X() - 1);
}

TEST(BoxedText, StartUpHandsTheStdioTableOver) {
    Reset_Platform();
    Init_Stdio_And_Mouse_Wheel();
    EXPECT_EQ(RVQGetStdioFctPtr(), const_cast<void**>(StdioFunctionTable));
    EXPECT_EQ(Get_MouseWheel_Activity(), 1);
}
