// Message boxes shown in the window: the question's buttons, Enter and Esc, and the look of a box.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/screen_png.h"

namespace {

class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Input_Events();
        Reset_Mouse_Keys();
        Reset_Prop_Sheets();
        Screen_Clear(GetRVQColor(-1));
    }
    void TearDown() override {
        Close_Standing_Message_Box();
        Reset_Prop_Sheets();
        Reset_Input_Events();
    }
};

void Key(int key) {
    InputEvent e{};
    e.kind = INPUT_KEY, e.key = key;
    Push_Input_Event(&e);
}

TEST_F(MessageBoxes, EnterTakesTheDefaultAnswerEscSaysNo) {
    const struct { int kind; int default_answer; int key; int answer; } cases[] = {
        {1, 1, INPUT_KEY_ENTER, 1},
        {1, 1, INPUT_KEY_ESCAPE, 0},
        {1, 0, INPUT_KEY_ENTER, 0},
        {0, 1, INPUT_KEY_ENTER, 1},
    };
    for (const auto& c : cases) {
        Key(c.key);
        EXPECT_EQ(Run_Message_Box(c.kind, "Frage", "Weiter?", c.default_answer), c.answer) << c.kind << c.key;
        EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 0);
    }
    // A click on "Ja": the box of 300 pixels stands in the middle of the 1280 pixels, its
    // buttons 66 pixels left of the middle.
    Screen_Clear(GetRVQColor(-1));
    InputEvent e{};
    e.kind = INPUT_BUTTON_DOWN, e.x = 640 - 66 + 20, e.y = (1024 - 106) / 2 + 72 + 10, e.button = 1;
    Push_Input_Event(&e);
    e.kind = INPUT_BUTTON_UP;
    Push_Input_Event(&e);
    EXPECT_EQ(Run_Message_Box(1, "Frage", "Weiter?", 0), 1);
    EXPECT_EQ(Screen_Pixel(640, 512), GetRVQColor(-1)) << "the screen under the box is given back";
}

TEST_F(MessageBoxes, StandingBoxLooksAsReviewed) {
    Open_Standing_Message_Box("Hinweis", "Die Berechnung l\x84uft.\nBitte warten.");
    // 300 x 88 pixels in the middle of the screen.
    Expect_Screen_Matches_Png("platform", "standing_message_box", 490, 468, 789, 555);
    Close_Standing_Message_Box();
    EXPECT_EQ(Screen_Pixel(640, 512), GetRVQColor(-1));
}

}  // namespace
