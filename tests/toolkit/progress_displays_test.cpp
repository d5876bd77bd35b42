// Progress displays: the deadline, the sand clock's frames, the six progress bars with their
// shared saved rectangle, and the zoom rectangle that leaves the screen as it found it.
#include "toolkit/progress_displays.h"

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/screen_png.h"
#include "toolkit/wait_animation.h"

namespace {

const int kPdWhite = 0xFFFFFF;

int Pd_Count_Not(int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) != colour;
    return n;
}

// A background that shows where a restore puts back the wrong pixels: a colour per pixel.
void Pd_Stripes() {
    for (int y = 0; y < 600; ++y) {
        pxCol(0x010000 * (y % 200) + 0x000100 * (y % 7) * 30 + 40);
        pxLine(0, y, 799, y);
    }
}

bool Pd_Same_As_Stripes(int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (Screen_Pixel(x, y) != ((0x010000 * (y % 200) + 0x000100 * (y % 7) * 30 + 40) & 0xFFFFFF)) return false;
    return true;
}

class ProgressDisplays : public ::testing::Test {
protected:
    void SetUp() override {
        Screen_Clear(kPdWhite);
        Reset_Progress_Displays();
    }
    void TearDown() override {
        Reset_Progress_Displays();
        Screen_Clear(kPdWhite);
    }
};

TEST_F(ProgressDisplays, DeadlinePassesAfterItsTime) {
    Set_Deadline(-0.001);
    EXPECT_EQ(Deadline_Passed(), 1);
    Set_Deadline(60.0);
    EXPECT_EQ(Deadline_Passed(), 0);
}

TEST_F(ProgressDisplays, SandClockRunsThroughTwelveFrames) {
    Start_Sand_Clock(100, 100, 0xE0E0E0);
    EXPECT_EQ(Get_Sand_Clock_Frame(), 0);
    for (int k = 1; k <= 12; ++k) {
        Step_Sand_Clock();  // the deadline of the start has passed / is forced below
        EXPECT_EQ(Get_Sand_Clock_Frame(), k % 12) << "after step " << k;
        Step_Sand_Clock();  // within 0.05 s: nothing
        EXPECT_EQ(Get_Sand_Clock_Frame(), k % 12) << "second call of step " << k;
        Set_Deadline(-1.0);
    }
    // Its area (31 x 62 at 100, 100) is drawn, nothing around it.
    EXPECT_GT(Pd_Count_Not(100, 100, 131, 161, kPdWhite), 31 * 62 / 2);
    EXPECT_EQ(Pd_Count_Not(90, 90, 140, 99, kPdWhite) + Pd_Count_Not(90, 162, 140, 170, kPdWhite), 0);
    // Frame 0: the upper bulb full; frame 11: the lower bulb full.
    Screen_Clear(kPdWhite);
    Draw_Sand_Clock_Frame(0, 200, 100);
    Draw_Sand_Clock_Frame(11, 240, 100);
    const int sand = 0xD8B040;
    EXPECT_EQ(Screen_Pixel(215, 20 + 100), sand);
    EXPECT_NE(Screen_Pixel(215, 150), sand);
    EXPECT_NE(Screen_Pixel(255, 120), sand);
    EXPECT_EQ(Screen_Pixel(255, 150), sand);
}

TEST_F(ProgressDisplays, FramesDrawnWithCode) {
    // Sand clock at the start, halfway and at the end; the wait picture's fifth frame.
    Draw_Sand_Clock_Frame(0, 10, 10);
    Draw_Sand_Clock_Frame(5, 50, 10);
    Draw_Sand_Clock_Frame(11, 90, 10);
    Draw_Wait_Animation_Frame(4, 130, 0);
    Expect_Screen_Matches_Png("toolkit", "sand_clock_and_wait_frames", 0, 0, 220, 85);
}

TEST_F(ProgressDisplays, BarFillsByFractionAndClamps) {
    // Bar at (100, 200), 100 long: the rows shade from (32, 96, 192) at the edges to
    // (166, 202, 240) in the middle, the bottom row (32, 64, 128), a black mark at the end.
    const int slot = Open_Progress_Bar(100, 200, 100, 0);
    ASSERT_EQ(slot, 0);
    const int empty = Nearest_RGB_Color(235, 245, 225), black = 0;
    EXPECT_EQ(Screen_Pixel(150, 203), empty);
    EXPECT_EQ(Screen_Pixel(99, 203), black) << "dark edge left";
    EXPECT_EQ(Screen_Pixel(201, 203), Nearest_RGB_Color(255, 251, 240)) << "light edge right";
    Set_Progress_Bar(slot, 0.5);  // 50 pixels
    EXPECT_EQ(Get_Progress_Bar_Fill(slot), 50);
    struct Row { int y, colour; } rows[] = {
        {200, Nearest_RGB_Color(32, 96, 192)},   {201, Nearest_RGB_Color(0, 127, 207)},
        {202, Nearest_RGB_Color(113, 175, 229)}, {203, Nearest_RGB_Color(166, 202, 240)},
        {204, Nearest_RGB_Color(113, 175, 229)}, {205, Nearest_RGB_Color(0, 127, 207)},
        {206, Nearest_RGB_Color(32, 96, 192)},   {207, Nearest_RGB_Color(32, 64, 128)},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Screen_Pixel(110, r.y), r.colour) << r.y;
        EXPECT_EQ(Screen_Pixel(150, r.y), black) << r.y;
        EXPECT_EQ(Screen_Pixel(151, r.y), empty) << r.y;
    }
    Set_Progress_Bar(slot, 1.7);
    EXPECT_EQ(Get_Progress_Bar_Fill(slot), 100);
    EXPECT_EQ(Screen_Pixel(199, 203), Nearest_RGB_Color(166, 202, 240));
    Set_Progress_Bar(slot, -0.3);
    EXPECT_EQ(Get_Progress_Bar_Fill(slot), 0);
    EXPECT_EQ(Pd_Count_Not(101, 200, 200, 207, empty), 0) << "emptied again";
    Close_Progress_Bar(slot);
    EXPECT_EQ(Get_Progress_Bar_Fill(slot), -1);
    EXPECT_EQ(Pd_Count_Not(99, 199, 201, 208, GetRVQColor(-1)), 0);
}

TEST_F(ProgressDisplays, SixBarsAtMost) {
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Open_Progress_Bar(10, 20 + 30 * k, 50, 0), k);
    Screen_Clear(kPdWhite);
    EXPECT_EQ(Open_Progress_Bar(300, 300, 50, 1), -1);
    EXPECT_EQ(Pd_Count_Not(0, 0, 799, 599, kPdWhite), 0) << "a refused bar draws nothing";
    Close_Progress_Bar(3);
    EXPECT_EQ(Open_Progress_Bar(300, 300, 50, 0), 3) << "the freed slot is taken";
    Close_Progress_Bar(9);  // no such slot: nothing
    Set_Progress_Bar(-1, 0.5);
}

TEST_F(ProgressDisplays, BoxedBarsShareTheSavedRectangle) {
    Pd_Stripes();
    const int a = Open_Progress_Bar(100, 100, 100, 1);  // saves (90, 90, 220, 128)
    const int b = Open_Progress_Bar(400, 300, 100, 1);  // saves (390, 290, 520, 328)
    Set_Progress_Bar(a, 0.5);
    Set_Progress_Bar(b, 0.5);
    Expect_Screen_Matches_Png("toolkit", "progress_bar_half_boxed", 380, 280, 530, 335);
    // Closing the first puts back what the second saved: the second's box is gone, the first's
    // stays.
    Close_Progress_Bar(a);
    EXPECT_TRUE(Pd_Same_As_Stripes(390, 290, 520, 328));
    EXPECT_FALSE(Pd_Same_As_Stripes(90, 90, 220, 128));
    // The same rectangle once more: the stripes stay.
    Close_Progress_Bar(b);
    EXPECT_TRUE(Pd_Same_As_Stripes(390, 290, 520, 328));
    // Save_And_Clear_Screen_Rect clears into the window background and gives it back.
    Save_And_Clear_Screen_Rect(10, 400, 60, 450);
    EXPECT_EQ(Pd_Count_Not(10, 400, 60, 450, GetRVQColor(-1)), 0);
    Restore_Saved_Screen_Rect();
    EXPECT_TRUE(Pd_Same_As_Stripes(0, 380, 799, 470));
}

TEST_F(ProgressDisplays, ZoomRectangleLeavesNoTrace) {
    Pd_Stripes();
    pxCol(0x123456);
    Set_Zoom_Rectangle_Animation(4, 0);
    Animate_Zoom_Rectangle(10, 10, 50, 40, 300, 200, 500, 400);
    EXPECT_TRUE(Pd_Same_As_Stripes(0, 0, 799, 599));
    EXPECT_EQ(pxQFgc(), 0x123456);
    // The raster operation is back to copying: a line drawn twice stays.
    pxLine(0, 0, 10, 0);
    pxLine(0, 0, 10, 0);
    EXPECT_EQ(Screen_Pixel(5, 0), 0x123456);
}

}  // namespace
