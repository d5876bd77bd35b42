// Screen interaction: the pick test against a segment, the rubber band that follows the mouse
// and leaves no trace, the picture dialog.
#include "toolkit/screen_interaction.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

const int kSiWhite = 0xFFFFFF;

InputEvent Si_Mouse(int kind, int x, int y) {
    InputEvent e{};
    e.kind = kind, e.x = x, e.y = y, e.button = 1, e.clicks = 1;
    return e;
}

class ScreenInteraction : public ::testing::Test {
protected:
    void SetUp() override {
        Screen_Clear(kSiWhite);
        Reset_Input_Events();
        Reset_Mouse_Keys();
        Reset_Prop_Sheets();
        Reset_Screen_Interaction();
    }
    void TearDown() override {
        Reset_Input_Events();
        Reset_Prop_Sheets();
        Reset_Screen_Interaction();
        Screen_Clear(kSiWhite);
    }
};

TEST_F(ScreenInteraction, PointNearSegment) {
    struct Case { int x1, y1, x2, y2, px, py, near; const char* what; } cases[] = {
        {10, 50, 110, 50, 60, 53, 1, "3 pixels beside a horizontal line"},
        {10, 50, 110, 50, 60, 46, 0, "4 pixels beside it"},
        {10, 50, 110, 50, 113, 50, 1, "on the line 3 beyond the end"},
        {10, 50, 110, 50, 114, 50, 0, "4 beyond the end"},
        {10, 50, 110, 50, 5, 50, 0, "5 before the start"},
        {20, 20, 20, 20, 20, 20, 0, "a segment of length 0"},
        // Diagonal 3-4-5: distance of (0, 10) from the line through (0, 0) and (40, 30):
        // |40 x 10 - 30 x 0| / 50 = 8.
        {0, 0, 40, 30, 0, 10, 0, "8 from a diagonal"},
        // (20, 18): |40 x 18 - 30 x 20| / 50 = 2.4.
        {0, 0, 40, 30, 20, 18, 1, "2.4 from a diagonal"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Point_Near_Segment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.near) << c.what;
    Set_Pick_Tolerance(10);
    EXPECT_EQ(Get_Pick_Tolerance(), 10);
    EXPECT_EQ(Point_Near_Segment(0, 0, 40, 30, 0, 10), 1) << "8 is within 10";
}

TEST_F(ScreenInteraction, RubberBandFollowsAndVanishes) {
    struct Case { std::vector<InputEvent> after_press; int x, y; const char* what; } cases[] = {
        {{Si_Mouse(INPUT_BUTTON_UP, 50, 60)}, 50, 60, "released without moving: the start"},
        {{Si_Mouse(INPUT_MOUSE_MOVE, 80, 90), Si_Mouse(INPUT_MOUSE_MOVE, 120, 100),
          Si_Mouse(INPUT_BUTTON_UP, 120, 100)},
         120, 100, "dragged"},
        {{Si_Mouse(INPUT_MOUSE_MOVE, 20, 30), Si_Mouse(INPUT_MOUSE_MOVE, 20, 30)}, 20, 30,
         "the queue runs dry: released where it was"},
    };
    for (const auto& c : cases) {
        Reset_Input_Events();
        Reset_Mouse_Keys();
        InputEvent press = Si_Mouse(INPUT_BUTTON_DOWN, 50, 60);
        Push_Input_Event(&press);
        Get_Mouse_Event();  // the press that starts the drag
        ASSERT_NE(M_LEFT, 0);
        for (const InputEvent& e : c.after_press) Push_Input_Event(&e);
        pxCol(0x123456);
        int x = -1, y = -1;
        Drag_Rubber_Band_Rectangle(50, 60, &x, &y);
        EXPECT_EQ(x, c.x) << c.what;
        EXPECT_EQ(y, c.y) << c.what;
        EXPECT_EQ(pxQFgc(), 0x123456) << c.what;
        EXPECT_EQ(Get_Mouse_Visibility(), 0) << c.what;
        int differ = 0;
        for (int py = 0; py < 200; ++py)
            for (int px = 0; px < 200; ++px) differ += Screen_Pixel(px, py) != kSiWhite;
        EXPECT_EQ(differ, 0) << c.what << ": the band is erased";
    }
}

TEST_F(ScreenInteraction, PictureDialogInTheMiddle) {
    // 200 x 100 picture: x1 = 640 - 102 = 538, y1 = 512 - 83 = 429, x2 = 538 + 203 = 741,
    // y2 = 429 + 165 = 594; the button at (640 - 18, 429 + 137).
    Show_Picture_Dialog("Bild", "missing.bmp", 200, 100);
    int x1, y1, x2, y2;
    Get_Last_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 538);
    EXPECT_EQ(y1, 429);
    EXPECT_EQ(x2, 741);
    EXPECT_EQ(y2, 594);
    EXPECT_STREQ(Get_Last_Prop_Sheet_Title(), "Bild");
    EXPECT_EQ(M_XPOS, 632);
    EXPECT_EQ(M_YPOS, 571);
    EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 0);
}

}  // namespace
