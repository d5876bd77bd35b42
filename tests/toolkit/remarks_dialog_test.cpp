// Remarks dialog and program-hints page: the remark written back on confirm and kept on cancel,
// the hint count in words with its centred lines, the reactivation button and its tooltip.
//
// The screen fonts are fixed pitch: 8 px a character in the normal font.  A line of the hints
// page is centred on the page width w: x = half of (w - (text width + 3)), halves rounded away
// from zero.
#include <cstring>
#include <string>

#include "base/base.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/toolkit.h"
#include "toolkit/view_area_fixture.h"

namespace remarks_dialog_test {

class Remarks : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        Reset_Dialog_Test_State();
    }
};

// Dialog geometry by hand: page area 440 x 220 in a sheet 456 x 296 centred on 1280 x 1024,
// (412, 364) - (867, 659); the area starts at (420, 405), so the editor's content rectangle
// (10, 10) - (430, 210) lies at (430, 415) - (850, 615).  Buttons at y 659 - 29 = 630: cancel
// from 417 (80 wide), confirm ending at 859 (56 wide).
constexpr int kEditorX = 500, kEditorY = 450;
constexpr int kCancelX = 450, kConfirmX = 830, kButtonY = 640;

TEST_F(Remarks, ConfirmKeepsTheEditedTextCancelTheOld) {
    struct Case {
        const char* name;
        void (*queue)();
        int result;
        const char* text;  // the remark afterwards
    } cases[] = {
        {"typed, confirm button", [] { Queue_Click(kEditorX, kEditorY); Queue_Key(INPUT_KEY_END); Queue_Char('!'); Queue_Char('\x81'); Queue_Click(kConfirmX, kButtonY); }, 1, "Alt!\x81"},
        {"typed, cancel button", [] { Queue_Click(kEditorX, kEditorY); Queue_Key(INPUT_KEY_END); Queue_Char('!'); Queue_Click(kCancelX, kButtonY); }, 0, "Alt"},
        {"Enter", [] { Queue_Key(INPUT_KEY_ENTER); }, 1, "Alt"},
        {"Escape", [] { Queue_Key(INPUT_KEY_ESCAPE); }, 0, "Alt"},
        {"nothing (runs dry)", [] {}, 0, "Alt"},
    };
    for (const Case& c : cases) {
        Clean();
        char* remark = Copy_Text_Block("Alt", 3);
        char* const before = remark;
        c.queue();
        EXPECT_EQ(Edit_Preliminary_Remarks(&remark), c.result) << c.name;
        ASSERT_NE(remark, nullptr) << c.name;
        EXPECT_STREQ(remark, c.text) << c.name;
        if (c.result == 0) {
            EXPECT_EQ(remark, before) << c.name << ": cancel keeps the pointer";
        }
        EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 0) << c.name;
        Free_Text_Block(remark);
    }
}

TEST_F(Remarks, NullPointerIsRefused) { EXPECT_EQ(Edit_Preliminary_Remarks(nullptr), 0); }

TEST_F(Remarks, LongRemarkIsCutTo5000Characters) {
    const std::string long_text(6000, 'x');
    char* remark = Copy_Text_Block(long_text.c_str(), 6000);
    Queue_Key(INPUT_KEY_ENTER);
    EXPECT_EQ(Edit_Preliminary_Remarks(&remark), 1);
    EXPECT_EQ(std::strlen(remark), 5000u);
    Free_Text_Block(remark);
}

class HintsPage : public ViewAreaTest {
protected:
    int area = -1;
    void SetUp() override {
        ViewAreaTest::SetUp();
        Reset_Page_Style();
        Reset_Program_Hints_Page();
        area = Create_Scrollable_View_Area(20, 20, 620, 320, 0, 0);
    }
    void TearDown() override {
        Reset_Program_Hints_Page();
        Reset_Page_Style();
        ViewAreaTest::TearDown();
    }
    // A build onto an emptied area, as the dialog's every pass does.
    void Build(int* flags) {
        Clear_Scrollable_View_Area(area);
        Add_Program_Hints_Page(area, flags, 500);
    }
    const ViewAreaItem* Text_At(int y) {
        for (const ViewAreaItem* i : Items(area))
            if (i->kind == VIEW_ITEM_TEXT && i->y1 == y) return i;
        return nullptr;
    }
    const ViewAreaItem* Button() {
        for (const ViewAreaItem* i : Items(area))
            if (i->kind == VIEW_ITEM_BITMAP_BUTTON) return i;
        return nullptr;
    }
};

TEST_F(HintsPage, CountInWordsCentredLinesAndButton) {
    // page width 500.  Line 1: "Von insgesamt " 14 + "vier" 4 + " möglichen Programmhinweisen "
    // 29 + "ist" 3 = 50 characters, 400 + 3 px: x = half of 97 = 49; with "sind" 51: x 45.
    // Line 2 "keiner" 51 px: 225, "zwei" 35 px: 233.  Line 3 "deaktiviert." 99 px: 201.
    struct Case {
        int flags[4];
        const char* line1;
        int line1_x;
        const char* line2;
        int line2_x;
        const char* tooltip;
        int active;
    } cases[] = {
        {{1, 1, 1, 1}, "Von insgesamt vier möglichen Programmhinweisen ist"_cp, 49, "keiner", 225, "0 Hinweis wieder aktivieren", 0},
        {{1, 0, 1, 1}, "Von insgesamt vier möglichen Programmhinweisen ist"_cp, 49, "einer", 229, "1 Hinweis wieder aktivieren", 1},
        {{0, 1, 0, 1}, "Von insgesamt vier möglichen Programmhinweisen sind"_cp, 45, "zwei", 233, "2 Hinweise wieder aktivieren", 1},
    };
    for (Case& c : cases) {
        Build(c.flags);
        ASSERT_NE(Text_At(50), nullptr) << c.line2;
        EXPECT_STREQ(Text_At(50)->text, c.line1) << c.line2;
        EXPECT_EQ(Text_At(50)->x1, c.line1_x) << c.line2;
        ASSERT_NE(Text_At(75), nullptr) << c.line2;
        EXPECT_STREQ(Text_At(75)->text, c.line2);
        EXPECT_EQ(Text_At(75)->x1, c.line2_x) << c.line2;
        EXPECT_EQ(Text_At(75)->colour, Nearest_Color_Index(0, 95, 0)) << c.line2;
        EXPECT_STREQ(Text_At(100)->text, "deaktiviert.");
        EXPECT_EQ(Text_At(100)->x1, 201);
        const ViewAreaItem* button = Button();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->x1, 144);  // (500 - 212) / 2
        EXPECT_EQ(button->y1, 130);
        EXPECT_STREQ(button->text2, c.tooltip);
        ASSERT_NE(button->active, nullptr);
        EXPECT_EQ(*button->active, c.active) << c.line2;
        // the heading over the box at x0 + 5, x0 = half of (500 - 365) = 68
        ASSERT_NE(Text_At(205), nullptr);
        EXPECT_EQ(Text_At(205)->x1, 73);
    }
}

TEST_F(HintsPage, ButtonSwitchesAllHintsOnAgain) {
    int flags[4] = {0, 1, 0, 1};
    Build(flags);
    Show_Scrollable_View_Area(area);
    // the button covers content (144, 130) - (356, 151): screen (164, 150) - (376, 171)
    Press(250, 160);
    Handle_Scrollable_View_Area_Event(area);
    Build(flags);
    for (int f : flags) EXPECT_EQ(f, 1);
    ASSERT_NE(Text_At(75), nullptr);
    EXPECT_STREQ(Text_At(75)->text, "keiner");
    EXPECT_EQ(*Button()->active, 0);
    // consumed: switching a hint off again stays off on the next build
    flags[2] = 0;
    Build(flags);
    EXPECT_EQ(flags[2], 0);
}

}  // namespace remarks_dialog_test
