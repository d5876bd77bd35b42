// Drawing of view areas: what each kind puts on the software screen, clipped to the view.
#include "platform/platform.h"
#include "toolkit/view_area_fixture.h"

namespace {

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;
constexpr int kGrey = 0xBEBEBE;           // inactive items, 190 190 190
constexpr int kBackground = 0xFFFBF0;     // the areas' default, 255 251 240

// A 200 x 100 area at (20, 20): the view runs from (20, 20) to (220, 120) on the screen.
class ViewAreaDrawing : public ViewAreaTest {
protected:
    int area = -1;
    void SetUp() override {
        ViewAreaTest::SetUp();
        area = Create_Scrollable_View_Area(20, 20, 220, 120, 0, 0);
    }
    void Draw(int scroll_x = 0, int scroll_y = 0) {
        Draw_Scrollable_View_Area_Items(scroll_x, scroll_y, 20, 20, 220, 120, Get_Scrollable_View_Area(area));
    }
    // Screen pixels of the colour in the rectangle.
    static int Count(int colour, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) == colour;
        return n;
    }
};

TEST_F(ViewAreaDrawing, BackgroundFillsTheViewAndTheViewportIsGivenBack) {
    pxView(5, 6, 700, 500);
    pxCol(kBlue);
    Draw();
    EXPECT_EQ(Screen_Pixel(20, 20), kBackground);
    EXPECT_EQ(Screen_Pixel(220, 120), kBackground);
    EXPECT_NE(Screen_Pixel(221, 121), kBackground);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 5);
    EXPECT_EQ(y2, 500);
    EXPECT_EQ(pxQFgc(), kBlue);
}

TEST_F(ViewAreaDrawing, TextWhoseBaselineIsTenPixelsBelowTheViewIsStillDrawn) {
    // a full block reaches 11 rows above its baseline: at 130 its top rows 119 and 120 show
    Add_Text_to_View_Area(area, 10, 110, "███"_cp, 0x1000, kRed, 0);
    Draw();
    EXPECT_EQ(Screen_Pixel(32, 120), kRed);
    EXPECT_EQ(Count(kRed, 20, 20, 220, 118), 0);
}

TEST_F(ViewAreaDrawing, LineStartingLeftOfTheContentIsClippedNotSkipped) {
    Add_Line_to_View_Area(area, -5, 10, 40, 10, kRed);
    Draw();
    EXPECT_EQ(Count(kRed, 0, 30, 300, 30), 41);  // x 20 .. 60 on the screen
    EXPECT_EQ(Screen_Pixel(20, 30), kRed);
    EXPECT_EQ(Screen_Pixel(60, 30), kRed);
    // scrolled by 100 the line lies wholly left of the view
    Screen_Clear(kWhite);
    Draw(100, 0);
    EXPECT_EQ(Count(kRed, 0, 0, 400, 200), 0);
}

TEST_F(ViewAreaDrawing, CheckBoxWithAnyNonZeroFlagIsChecked) {
    // the tick of the box mask crosses (X - 11, Y - 6)
    struct Case {
        int flag;
        bool ticked;
    } cases[] = {{0, false}, {1, true}, {5, true}, {-1, true}};
    for (const Case& c : cases) {
        Clear_Scrollable_View_Area(area);
        int flag = c.flag, active = 1;
        Add_Check_Box_to_View_Area(area, 40, 30, "Steife", 0x1000, kRed, &flag, &active);
        Draw();
        EXPECT_EQ(Screen_Pixel(20 + 40 - 11, 20 + 30 - 6) == kRed, c.ticked) << "flag " << c.flag;
        EXPECT_EQ(Screen_Pixel(20 + 40 - 20, 20 + 30 - 10), kRed) << "the box frame, flag " << c.flag;
    }
}

TEST_F(ViewAreaDrawing, InactiveNumberFieldShowsItsInactiveTextInAGreyFrameOfTheValuesWidth) {
    double value = 1.5;  // "1.50": 4 characters, 32 pixels
    int active = 0;
    Add_Float_Field_to_View_Area(area, 30, 40, &value, "%.2f", 0x1000, kRed, &active);
    Set_Field_Inactive_Text(area, "--");
    Draw();
    const int X = 50, Y = 60;
    EXPECT_EQ(Screen_Pixel(X - 7, Y - 13), kGrey);
    EXPECT_EQ(Screen_Pixel(X + 32 + 7, Y - 13), kGrey);
    EXPECT_GE(Count(kGrey, X + 32 + 7, Y - 13, X + 32 + 7, Y + 5), 9) << "dotted right edge";
    EXPECT_GE(Count(kGrey, X - 7, Y + 5, X + 32 + 7, Y + 5), 23) << "dotted bottom edge";
    EXPECT_EQ(Screen_Pixel(X + 32 + 8, Y - 13), kBackground);
    EXPECT_EQ(Screen_Pixel(X - 5, Y - 12), kBackground) << "no white fill while inactive";
    EXPECT_GT(Count(kRed, X, Y - 11, X + 15, Y + 2), 0) << "the inactive text";
    EXPECT_EQ(Count(kRed, X + 17, Y - 11, X + 32, Y + 2), 0) << "not the value";
    // active: white inside, black frame, the value
    active = 1;
    Draw();
    EXPECT_EQ(Screen_Pixel(X - 7, Y - 13), 0x000000);
    EXPECT_EQ(Screen_Pixel(X - 6, Y - 12), 0xFFFFFF);
    EXPECT_GT(Count(kRed, X + 17, Y - 11, X + 32, Y + 2), 0);
}

TEST_F(ViewAreaDrawing, DropDownEntryWiderThanTheFieldIsCutSixPixelsRightOfIt) {
    ViewAreaChoiceEntry entries[] = {{kRed, "MMMMMMMMMMMMMMMM"}};
    int index = 0, active = 1;
    Add_Choice_List_to_View_Area(area, 30, 40, entries, 0x1000, 3, 1, &index, &active);  // 24 pixels
    Draw();
    const int X = 50, Y = 60;
    EXPECT_GT(Count(kRed, X + 25, Y - 11, X + 30, Y + 2), 0);
    EXPECT_EQ(Count(kRed, X + 31, Y - 13, 220, Y + 5), 0);
    EXPECT_EQ(Screen_Pixel(X + 24 + 25, Y - 13), 0x000000) << "frame end";
}

TEST_F(ViewAreaDrawing, SelectableTextIsHighlightedWhileTheSharedValueIsItsOwn) {
    int shared = 2;
    Add_Selectable_Text_to_View_Area(area, 30, 40, "IPE 300", 0x1000, kRed, 0, kBlue, 2, &shared);
    Draw();
    EXPECT_EQ(Screen_Pixel(50 - 2, 60 - 10), kBlue);
    shared = 3;
    Draw();
    EXPECT_EQ(Screen_Pixel(50 - 2, 60 - 10), kBackground);
}

TEST_F(ViewAreaDrawing, ShadowStylesMixTheItemColourIntoTheBackground) {
    // soft shadow 0.65 background + 0.35 colour; faint 0.9 + 0.1: on white with red
    // soft: (255, 0.65 * 255, 0.65 * 255) = (255, 165, 165); faint: (255, 229, 229)
    Set_Scrollable_View_Area_Background(area, 0xFFFFFF);
    Add_Text_to_View_Area(area, 10, 40, "█"_cp, 0x21000, kRed, 0);
    Add_Text_to_View_Area(area, 60, 40, "█"_cp, 0x41000, kRed, 0);
    Draw();
    EXPECT_EQ(Screen_Pixel(20 + 10 + 8, 50), 0xFFA5A5);  // the shadow one pixel right of the block
    EXPECT_EQ(Screen_Pixel(20 + 60 + 8, 50), 0xFFE5E5);
    EXPECT_EQ(Screen_Pixel(20 + 10, 50), kRed);
}

}  // namespace
