// Events of view areas: clicks on every operable kind, the hit limits, short keys, the choice
// pop-ups and the tooltip box.
#include <chrono>
#include <cstdlib>
#include <vector>

#include "support/input_thread.h"
#include "support/screen_png.h"
#include "toolkit/choice_popups.h"
#include "toolkit/view_area_fixture.h"
#include "toolkit/view_area_internal.h"

namespace {

std::vector<std::intptr_t> Callback_Values;
void Record_Value(std::intptr_t value) { Callback_Values.push_back(value); }

// A 400 x 300 area at (20, 20) on the sheet: content (x, y) is screen (20 + x, 20 + y).
class ViewAreaEvents : public ViewAreaTest {
protected:
    int area = -1;
    void SetUp() override {
        ViewAreaTest::SetUp();
        Callback_Values.clear();
        area = Create_Scrollable_View_Area(20, 20, 420, 320, 0, 0);
    }
    void Expect_Done() {
        EXPECT_EQ(M_LEFT, 0) << "the button was let go";
        EXPECT_EQ(Get_Input_Event_Count(), 0);
    }
};

TEST_F(ViewAreaEvents, CheckBoxTogglesOnlyWhileActive) {
    // label "Steife" (48 pixels) at content (40, 30): hit from screen x 40 to 108, y 40 to 52
    struct Case {
        int active, click_x, click_y, result, flag_after;
    } cases[] = {
        {0, 80, 45, 0, 0},   // inactive: nothing
        {1, 80, 45, 1, 1},   // on the label
        {1, 40, 40, 1, 1},   // on the box's top left corner
        {1, 109, 45, 0, 0},  // just right of the label
        {1, 80, 53, 0, 0},   // just below
    };
    for (const Case& c : cases) {
        Clear_Scrollable_View_Area(area);
        Callback_Values.clear();
        int flag = 0, active = c.active;
        Add_Check_Box_to_View_Area(area, 40, 30, "Steife", 0x1000, 0, &flag, &active);
        Set_Item_Value_Callback(area, Record_Value);
        Show_Scrollable_View_Area(area);
        Press(c.click_x, c.click_y);
        EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), c.result) << c.click_x << ", " << c.click_y;
        EXPECT_EQ(flag, c.flag_after) << c.click_x << ", " << c.click_y;
        EXPECT_EQ(Callback_Values.size(), static_cast<std::size_t>(c.result));
        Expect_Done();
    }
}

TEST_F(ViewAreaEvents, RadioSelectableTextAndClickRegionStoreTheirValues) {
    int radio = 1, shared = 0, region = 0;
    Add_Radio_Button_to_View_Area(area, 40, 30, "Ja", 0x1000, 0, 2, &radio, nullptr);
    Set_Item_Value_Callback(area, Record_Value);
    Add_Selectable_Text_to_View_Area(area, 40, 60, "HEA 200", 0x1000, 0, 0, 0xFF, 7, &shared);
    Add_Click_Region_to_View_Area(area, 200, 100, 260, 140, 42, &region);
    Show_Scrollable_View_Area(area);
    Press(65, 45);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_EQ(radio, 2);
    EXPECT_EQ(Callback_Values, std::vector<std::intptr_t>{2});
    Press(70, 75);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_EQ(shared, 7);
    Press(250, 130);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_EQ(region, 42);
    EXPECT_EQ(shared, 0) << "any click clears the selection";
    Expect_Done();
}

TEST_F(ViewAreaEvents, ClearingASelectionCountsEvenWhenNothingIsHit) {
    int shared = 7;
    Add_Selectable_Text_to_View_Area(area, 40, 60, "HEA 200", 0x1000, 0, 0, 0xFF, 7, &shared);
    Show_Scrollable_View_Area(area);
    Press(300, 250);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_EQ(shared, 0);
    Press(300, 250);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0) << "nothing left to clear";
    Expect_Done();
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(-1), 0);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(20), 0);
}

TEST_F(ViewAreaEvents, BitmapButtonFiresWhereverTheButtonIsLetGo) {
    int target = 0, active = 1;
    Add_Bitmap_Button_to_View_Area(area, 100, 100, 32, 24, "knopf.bmp", 0, 0xFFFFFF, 0, nullptr, 9, &target, &active);
    Show_Scrollable_View_Area(area);
    Press_Release_At(130, 130, 600, 500);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_EQ(target, 9);
    Expect_Done();
    target = 0;
    active = 0;
    Press(130, 130);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
    EXPECT_EQ(target, 0);
}

TEST_F(ViewAreaEvents, FieldTooCloseToTheViewTopIsNoHit) {
    // the field's frame needs 12 pixels above its baseline inside the view
    struct Case {
        int y, result;
    } cases[] = {{11, 0}, {12, 1}};
    for (const Case& c : cases) {
        Clear_Scrollable_View_Area(area);
        double value = 2.5;
        int active = 1;
        Add_Float_Field_to_View_Area(area, 40, c.y, &value, "%.1f", 0x1000, 0, &active);
        Show_Scrollable_View_Area(area);
        Press(62, 20 + c.y);
        EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), c.result) << "y1 " << c.y;
        Expect_Done();
    }
}

TEST_F(ViewAreaEvents, ShortKeyWithoutTargetStaysQueued) {
    setenv("STEGBLECH_USER_UseSheetBreakShortKey", "1", 1);
    Reset_View_Areas();
    area = Create_Scrollable_View_Area(20, 20, 420, 320, 0, 0);
    unsetenv("STEGBLECH_USER_UseSheetBreakShortKey");
    Push_Key(INPUT_KEY_ESCAPE);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
    EXPECT_EQ(hitkey(), KEY_ESC);
    int target = 0;
    Set_View_Area_Break_Key_Target(area, 5, &target);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_EQ(target, 5);
    EXPECT_EQ(hitkey(), -1);
    // Enter: its switch is off
    Set_View_Area_Ok_Key_Target(area, 6, &target);
    Push_Key(INPUT_KEY_ENTER);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
    EXPECT_EQ(target, 5);
    EXPECT_EQ(hitkey(), KEY_ENTER);
}

// The window's close request came while the sheet handed a mouse move over the page to the
// page's handler (a busy moment): queued before the hover tracking began, which wakes only on
// input that comes after it.  The tracking ends at once and leaves the request queued for the
// sheet; before, it waited for the next input, which nobody sends who waits for the question.
// The same for the drop-down list opened by a click while the request came.
TEST_F(ViewAreaEvents, ACloseRequestQueuedBeforeTheWaitEndsItAndStaysForTheSheet) {
    int target = 0, active = 1, index = 1;
    Add_Click_Region_to_View_Area(area, 100, 100, 150, 130, 1, &target);
    Set_Click_Region_Tooltip(area, "Auflager", 0x1000, 0, 0);
    ViewAreaChoiceEntry entries[] = {{0, "S235"}, {0, "S275"}, {0, "S355"}};
    Add_Choice_List_to_View_Area(area, 30, 40, entries, 0x1000, 8, 3, &index, &active);
    Show_Scrollable_View_Area(area);
    struct Case {
        const char* name;
        bool click;  // the drop-down's click taken by the sheet, else a move over the click region
        int x, y;
    } cases[] = {{"hover", false, 140, 140}, {"drop-down list", true, 60, 55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Input_Events();
        Reset_Mouse_Keys();
        if (c.click) {
            Press(c.x, c.y);
        } else {
            Push(INPUT_MOUSE_MOVE, c.x, c.y);
            InputEvent taken{};
            Take_Input_Event(&taken, 0);  // the sheet took the move
        }
        Push(INPUT_CLOSE, 0, 0);
        PageEventsThread page(area);
        EXPECT_TRUE(page.Settled());
        EXPECT_TRUE(page.Ended()) << "the handler still waits with the close request queued";
        page.Finish();  // wakes a handler that still waits (it then runs dry)
        EXPECT_EQ(getkeymask(), 1) << "the close request stays queued for the sheet";
        EXPECT_EQ(index, 1) << "no row chosen";
        EXPECT_EQ(target, 0);
    }
}

TEST_F(ViewAreaEvents, DropDownChoiceTakesTheRowClickedInItsList) {
    // the list opens below the field: top = 60 + 5, rows 13 pixels from top + 2
    ViewAreaChoiceEntry entries[] = {{0, "S235"}, {0, "S275"}, {0, "S355"}, {0, "S460"}};
    int index = 0, active = 1;
    Add_Choice_List_to_View_Area(area, 30, 40, entries, 0x1000, 8, 4, &index, &active);
    Set_Item_Value_Callback(area, Record_Value);
    Show_Scrollable_View_Area(area);
    const int saved = Get_Saved_Screen_Rectangle_Count();  // the sheet's
    Press(60, 55);
    Push(INPUT_MOUSE_MOVE, 70, 65 + 2 + 2 * 13 + 5);
    Push(INPUT_BUTTON_DOWN, 70, 65 + 2 + 2 * 13 + 5);
    Push(INPUT_BUTTON_UP, 70, 65 + 2 + 2 * 13 + 5);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(Callback_Values, std::vector<std::intptr_t>{2});
    Expect_Done();
    EXPECT_EQ(Get_Saved_Screen_Rectangle_Count(), saved) << "the screen under the list was given back";
}

TEST_F(ViewAreaEvents, TextPopupKeys) {
    ViewAreaChoiceEntry entries[] = {{0, "a"}, {0, "b"}, {0, "c"}};
    int index = 0;
    Add_Choice_List_to_View_Area(area, 30, 40, entries, 0x1000, 8, 3, &index, nullptr);
    ViewAreaItem* item = Get_Scrollable_View_Area(area)->last;
    struct Case {
        int start;
        std::vector<int> keys;
        int result, index;
    } cases[] = {
        {0, {INPUT_KEY_DOWN, INPUT_KEY_DOWN, INPUT_KEY_ENTER}, 1, 2},
        {0, {INPUT_KEY_UP, INPUT_KEY_ENTER}, 1, 0},      // Up on the first entry
        {2, {INPUT_KEY_DOWN, INPUT_KEY_ENTER}, 1, 2},    // Down on the last entry
        {1, {INPUT_KEY_DOWN, INPUT_KEY_ESCAPE}, 0, 1},   // Esc stores nothing
    };
    for (const Case& c : cases) {
        index = c.start;
        for (int key : c.keys) Push_Key(key);
        EXPECT_EQ(Run_Text_Popup(50, 60, item), c.result) << "from " << c.start;
        EXPECT_EQ(index, c.index) << "from " << c.start;
        Reset_Input_Events();
    }
}

TEST_F(ViewAreaEvents, PictureListOfTwentyShowsFiveRowsAroundTheChosenOne) {
    // cells 16 high: pitch 20; a field at y 900 in an area from 760 to 1000 opens above with
    // (900 - 760 - 33) / 20 = 5 rows at top 900 - (5 * 20 + 6) = 794; entry 12 opens rows 10..14
    int index = 12;
    Add_Picture_Choice_to_View_Area(area, 10, 10, "bilder.bmp", 20, 16, 20, 0, &index, nullptr);
    ViewAreaItem* item = Get_Scrollable_View_Area(area)->last;
    Push(INPUT_BUTTON_DOWN, 110, 794 + 5);  // row 0 of the list
    Push(INPUT_BUTTON_UP, 110, 794 + 5);
    EXPECT_EQ(Run_Picture_Popup(760, 1000, 100, 900, item), 0) << "a mouse choice returns 0";
    EXPECT_EQ(index, 10);
    // the track above the thumb (thumb 18 pixels at 794 + 16 + 37) jumps to the first page and
    // keeps the highlighted row's place: entry 12 in row 2 becomes entry 2
    index = 12;
    Push(INPUT_BUTTON_DOWN, 130, 814);
    Push(INPUT_BUTTON_UP, 130, 814);
    Push_Key(INPUT_KEY_ENTER);
    EXPECT_EQ(Run_Picture_Popup(760, 1000, 100, 900, item), 1);
    EXPECT_EQ(index, 2);
    // the bottom arrow (bottom 900 - 14 .. 900 - 4) held for one step scrolls one row on
    index = 12;
    Push(INPUT_BUTTON_DOWN, 130, 890);
    Push_Key(INPUT_KEY_ENTER);
    EXPECT_EQ(Run_Picture_Popup(760, 1000, 100, 900, item), 1);
    EXPECT_EQ(index, 13);
    // the wheel scrolls one row and the highlight with it
    index = 12;
    InputEvent wheel{};
    wheel.kind = INPUT_WHEEL;
    wheel.x = 110;
    wheel.y = 850;
    wheel.wheel = -1;  // towards the user: down
    Push_Input_Event(&wheel);
    Push(INPUT_BUTTON_DOWN, 110, 794 + 5);
    Push(INPUT_BUTTON_UP, 110, 794 + 5);
    EXPECT_EQ(Run_Picture_Popup(760, 1000, 100, 900, item), 0);
    EXPECT_EQ(index, 11);
    index = 12;
    Push(INPUT_BUTTON_DOWN, 500, 500);  // outside: nothing stored
    Push(INPUT_BUTTON_UP, 500, 500);
    EXPECT_EQ(Run_Picture_Popup(760, 1000, 100, 900, item), 0);
    EXPECT_EQ(index, 12);
}

TEST_F(ViewAreaEvents, TooltipNearTheScreenEdgesStaysNinePixelsInside) {
    constexpr int kBlack = 0x000000;
    const int saved = Get_Saved_Screen_Rectangle_Count();  // the sheet's
    M_XPOS = 1250;
    M_YPOS = 100;
    Show_View_Area_Tooltip("Steife\nbeidseitig", 1);
    EXPECT_EQ(Screen_Pixel(1271, 120), kBlack) << "right edge at NPIXEL_X - 9";
    EXPECT_EQ(Screen_Pixel(1272, 120), kWhite);
    // widest line "beidseitig": 80 pixels + 10; two lines of RFONT_HEIGHT + 5
    const int left = 1271 - 90, bottom = 120 + 2 * RFONT_HEIGHT + 5;
    EXPECT_EQ(Screen_Pixel(left, bottom), kBlack);
    Expect_Screen_Matches_Png("toolkit", "view_area_tooltip", left - 2, 118, 1273, bottom + 2);
    Show_View_Area_Tooltip(nullptr, 0);
    EXPECT_EQ(Screen_Pixel(1271, 120), kWhite) << "the screen is given back";
    EXPECT_EQ(Get_Saved_Screen_Rectangle_Count(), saved);
    M_XPOS = 100;
    M_YPOS = 1010;
    Show_View_Area_Tooltip("unten", 1);
    EXPECT_EQ(Screen_Pixel(100, 1015), kBlack) << "bottom edge at NPIXEL_Y - 9";
    EXPECT_EQ(Screen_Pixel(100, 1016), kWhite);
    Show_View_Area_Tooltip(nullptr, 0);
}

// What the screen showed each time it was handed to the window while the hover waited.
struct HoverFrame {
    int cursor;
    int tooltip_corner;  // the pixel where the tooltip box starts
};
std::vector<HoverFrame> Frames;
int Tooltip_X = 0, Tooltip_Y = 0;
void Record_Frame(const int* pixels, int width, int, void*) {
    Frames.push_back({Get_Mouse_Cursor(), pixels[Tooltip_Y * width + Tooltip_X]});
}

TEST_F(ViewAreaEvents, HoverShowsCursorAndTooltipOnlyWhileOverTheItem) {
    // the mouse comes to rest on a click region with cursor and tooltip, then on a bitmap
    // button; the tooltip opens at the mouse + (0, 20)
    int target = 0, active = 1;
    Add_Click_Region_to_View_Area(area, 100, 100, 150, 130, 1, &target);
    Set_Click_Region_Cursor(area, 5);
    Set_Click_Region_Tooltip(area, "Auflager", 0x1000, 0, 0);
    Add_Bitmap_Button_to_View_Area(area, 200, 100, 24, 24, "fehlt.bmp", 0, 0xFFFFFF, 6, "Knopf", 2, &target, &active);
    Show_Scrollable_View_Area(area);
    const int saved = Get_Saved_Screen_Rectangle_Count();
    struct Case {
        int x, y, cursor;
    } cases[] = {{140, 140, 5}, {230, 130, 6}};
    for (const Case& c : cases) {
        Frames.clear();
        Tooltip_X = c.x;
        Tooltip_Y = c.y + 20;
        Set_Screen_Presenter(Record_Frame, nullptr);
        Push(INPUT_MOUSE_MOVE, c.x, c.y);
        EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0) << "no click";
        Set_Screen_Presenter(nullptr, nullptr);
        ASSERT_FALSE(Frames.empty()) << c.x;
        EXPECT_EQ(Frames.front().cursor, c.cursor) << c.x;
        EXPECT_EQ(Frames.front().tooltip_corner, 0x000000) << c.x;
        EXPECT_EQ(Get_Mouse_Cursor(), 0) << "reset after leaving, " << c.x;
        EXPECT_EQ(Get_Saved_Screen_Rectangle_Count(), saved) << "tooltip removed, " << c.x;
        EXPECT_EQ(target, 0);
    }
}
void Push_Text(char c) {
    InputEvent e{};
    e.kind = INPUT_TEXT;
    e.text[0] = c;
    Push_Input_Event(&e);
}

// Clicks at (x, y) with a window attached and, once the field editor's box is up, types the
// keys (a key code, or a character as typed text when it is below 0: -'c'); returns the
// handler's result.
int Click_And_Type(int area, int x, int y, const std::vector<int>& keys) {
    const int saved = Get_Saved_Screen_Rectangle_Count();
    ViewAreaTest::Press(x, y);
    Reset_Input_Events();  // the release comes from the user below
    PageEventsThread page(area);
    ViewAreaTest::Push(INPUT_BUTTON_UP, x, y);
    // the handler waits for keys in the field's editor
    EXPECT_TRUE(page.Settled());
    EXPECT_EQ(Get_Saved_Screen_Rectangle_Count(), saved + 1) << "the field's editor did not open";
    for (int key : keys) {
        if (key < 0) Push_Text(static_cast<char>(-key));
        else ViewAreaTest::Push_Key(key);
    }
    EXPECT_TRUE(page.Settled());
    return page.Finish();
}

TEST_F(ViewAreaEvents, EnterInANumberFieldMovesOnToTheNextActiveFieldScrollingItIntoView) {
    // view 383 x 100 under a vertical slider; the second active field lies at content y 300:
    // it comes into view at scroll y = top + y + 5 - bottom = 20 + 305 - 120 = 205
    Remove_Scrollable_View_Area(area);
    area = Create_Scrollable_View_Area(20, 20, 420, 120, 0, 1);
    double first = 2.5, skipped = 1.0, second = 4.0;
    int on = 1, off = 0;
    Add_Float_Field_to_View_Area(area, 40, 40, &first, "%.1f", 0x1000, 0, &on);
    Set_Item_Value_Callback(area, Record_Value);
    Add_Float_Field_to_View_Area(area, 40, 200, &skipped, "%.1f", 0x1000, 0, &off);
    Add_Float_Field_to_View_Area(area, 40, 300, &second, "%.1f", 0x1000, 0, &on);
    Show_Scrollable_View_Area(area);
    // "2.5" + "5", Enter stores 2.55 and moves on; Esc leaves the second field as it is
    EXPECT_EQ(Click_And_Type(area, 70, 55, {-'5', INPUT_KEY_ENTER, INPUT_KEY_ESCAPE}), 1);
    EXPECT_DOUBLE_EQ(first, 2.55);
    EXPECT_DOUBLE_EQ(second, 4.0);
    EXPECT_EQ(Callback_Values, std::vector<std::intptr_t>{reinterpret_cast<std::intptr_t>(&first)});
    int x = -1, y = -1;
    Get_Scrollable_View_Area_Position(area, &x, &y);
    EXPECT_EQ(y, 205);
    EXPECT_EQ(x, 0);
}

// Tab from a clicked field to the next one: the next field's text is selected, so "450" typed
// there is the flange width 450 (with the caret after "400.0" it was 400.045); the clicked field
// keeps the caret after its text ("12.0" + "5" = 12.05).  A text field reached by Tab is typed
// over the same way.
TEST_F(ViewAreaEvents, AFieldReachedByTabIsTypedOver) {
    double web = 12.0, flange = 400.0;
    char name[] = "HE 400 A ";
    int on = 1;
    Add_Float_Field_to_View_Area(area, 40, 40, &web, "%6.1f", 0x1000, 0, &on);
    Add_Float_Field_to_View_Area(area, 40, 70, &flange, "%6.1f", 0x1000, 0, &on);
    Add_Text_Field_to_View_Area(area, 40, 100, name, 0x1000, 0, &on);
    Show_Scrollable_View_Area(area);
    EXPECT_EQ(Click_And_Type(area, 70, 55,
                             {-'5', INPUT_KEY_TAB, -'4', -'5', -'0', INPUT_KEY_TAB, -'H', -'E', -'B', INPUT_KEY_ENTER}),
              1);
    EXPECT_DOUBLE_EQ(web, 12.05);
    EXPECT_DOUBLE_EQ(flange, 450.0);
    EXPECT_STREQ(name, "HEB");
}

TEST_F(ViewAreaEvents, TextFieldEditIsWrittenBackIntoThePagesBuffer) {
    // maximum 8 characters (the padded buffer), 4 visible: the editor scrolls over the text; the
    // trailing blank is no text, the caret stands after "300"
    char profile[] = "IPE 300 ";
    int on = 1;
    Add_Text_Field_to_View_Area(area, 40, 40, profile, 0x1000, 0, &on);
    Set_Text_Field_Visible_Length(area, 4);
    Show_Scrollable_View_Area(area);
    const std::vector<int> keys = {INPUT_KEY_BACKSPACE, INPUT_KEY_BACKSPACE, INPUT_KEY_BACKSPACE,
                                   -'4', -'0', -'0', INPUT_KEY_ENTER};
    EXPECT_EQ(Click_And_Type(area, 62, 55, keys), 1);
    EXPECT_STREQ(profile, "IPE 400");
}

// The page's text fields hold names that record files store with '~' for every blank (and
// read every '~' back as a blank): a typed '~' is refused with a message box and the rest of the
// text is kept; a character that code page 850 lacks (typed in the window: a text event without
// a byte, its code point in key) likewise, instead of a '?' in the text and the file.
TEST_F(ViewAreaEvents, TextFieldRefusesTildeAndCharactersOutsideTheCodePage) {
    struct Case {
        const char* name;
        InputEvent refused;
        const char* says;  // a word of the message
    } cases[] = {
        {"typed tilde", InputEvent{INPUT_TEXT, 0, 0, 0, 0, 0, 0, 0, "~"}, "Leerzeichen"},
        {"tilde key", InputEvent{INPUT_KEY, 0, 0, 0, 0, 0, '~', 0, ""}, "Leerzeichen"},
        {"euro sign", InputEvent{INPUT_TEXT, 0, 0, 0, 0, 0, 0x20AC, 0, ""}, "Zeichensatz"},
    };
    // one field a case, 40 pixels apart
    char names[3][10] = {"A        ", "A        ", "A        "};
    int on = 1;
    for (int k = 0; k < 3; ++k) Add_Text_Field_to_View_Area(area, 40, 40 + 40 * k, names[k], 0x1000, 0, &on);
    Show_Scrollable_View_Area(area);
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char* name = names[k];
        const int y = 55 + 40 * k++;
        Reset_Input_Events();
        const std::size_t shown = Platform_Messages().size();
        const int saved = Get_Saved_Screen_Rectangle_Count();
        Press(62, y);
        Reset_Input_Events();
        PageEventsThread page(area);
        Push(INPUT_BUTTON_UP, 62, y);
        ASSERT_TRUE(page.Settled());
        ASSERT_EQ(Get_Saved_Screen_Rectangle_Count(), saved + 1) << "the field's editor did not open";
        Push_Text('S');
        Push_Text('t');
        Push_Input_Event(&c.refused);
        ASSERT_TRUE(page.Settled());
        ASSERT_EQ(Get_Open_Prop_Sheet_Count(), 2) << "no message box";
        Push_Key(INPUT_KEY_ENTER);  // answers the box
        ASSERT_TRUE(page.Settled());
        ASSERT_EQ(Get_Open_Prop_Sheet_Count(), 1) << "the box stays open";
        Push_Text('3');
        Push_Key(INPUT_KEY_ENTER);
        ASSERT_TRUE(page.Settled());
        EXPECT_EQ(page.Finish(), 1);
        EXPECT_STREQ(name, "ASt3") << "the rest of the text kept, the refused character nowhere";
        const std::vector<PlatformMessage>& messages = Platform_Messages();
        ASSERT_EQ(messages.size(), shown + 1) << "one message";
        EXPECT_EQ(messages.back().kind, "Draw_Message");
        EXPECT_NE(messages.back().text.find(c.says), std::string::npos) << messages.back().text;
    }
}

// Keys typed before a click into a number field are meant for no field and are dropped; every
// key typed after the click belongs to the field, also when all of it stood queued before the
// editor opened (a quick hand, a busy program).  The field shows "2.5": three Backspaces clear it.
TEST_F(ViewAreaEvents, KeysQueuedAfterAClickGoToTheFieldThoseBeforeItAreDropped) {
    const int clear_12_enter[] = {INPUT_KEY_BACKSPACE, INPUT_KEY_BACKSPACE, INPUT_KEY_BACKSPACE, -'1', -'2', INPUT_KEY_ENTER};
    struct Case {
        const char* how;
        std::vector<int> before, after;
        double value;
    } cases[] = {
        {"nothing before, the new value after", {}, {std::begin(clear_12_enter), std::end(clear_12_enter)}, 12.0},
        {"a 9 before, the new value after", {-'9'}, {std::begin(clear_12_enter), std::end(clear_12_enter)}, 12.0},
        {"Enter and a 9 before, nothing after", {INPUT_KEY_ENTER, -'9'}, {}, 2.5},
        {"a 9 before, a 7 and Enter after", {-'9'}, {-'7', INPUT_KEY_ENTER}, 2.57},
    };
    auto push = [](int key) {
        if (key < 0) Push_Text(static_cast<char>(-key));
        else Push_Key(key);
    };
    for (const Case& c : cases) {
        Clear_Scrollable_View_Area(area);
        double value = 2.5;
        int on = 1;
        Add_Float_Field_to_View_Area(area, 40, 40, &value, "%.1f", 0x1000, 0, &on);
        Show_Scrollable_View_Area(area);
        for (int key : c.before) push(key);
        Push(INPUT_MOUSE_MOVE, 70, 55);
        Push(INPUT_BUTTON_DOWN, 70, 55);
        Push(INPUT_BUTTON_UP, 70, 55);
        for (int key : c.after) push(key);
        EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1) << c.how;
        EXPECT_DOUBLE_EQ(value, c.value) << c.how;
        EXPECT_EQ(Get_Input_Event_Count(), 0) << c.how << ": every key was taken or dropped";
        Reset_Input_Events();
    }
}

// Keys typed at once after the click that opens a drop-down list act in the list as soon as it
// is open, as keys typed into the open list do; none stays queued for whatever input comes next.
// Those typed before the click are dropped as for a field.  The list holds S235, S275, S355, S460
// with S235 chosen: Down, Enter choose S275; Down, Down, Esc keep S235; a Down before the click
// and Down, Enter after it choose S275; Down alone leaves the list open on S275 until Enter.
TEST_F(ViewAreaEvents, KeysQueuedWithTheClickThatOpensADropDownActInItsList) {
    ViewAreaChoiceEntry entries[] = {{0, "S235"}, {0, "S275"}, {0, "S355"}, {0, "S460"}};
    struct Case {
        const char* how;
        std::vector<int> before, after;
        bool closes;  // the keys after the click close the list
        int index;
    } cases[] = {
        {"Down, Enter", {}, {INPUT_KEY_DOWN, INPUT_KEY_ENTER}, true, 1},
        {"Down, Down, Esc", {}, {INPUT_KEY_DOWN, INPUT_KEY_DOWN, INPUT_KEY_ESCAPE}, true, 0},
        {"Down before, Down, Enter after", {INPUT_KEY_DOWN}, {INPUT_KEY_DOWN, INPUT_KEY_ENTER}, true, 1},
        {"Down alone, Enter later", {}, {INPUT_KEY_DOWN}, false, 1},
    };
    for (const Case& c : cases) {
        Clear_Scrollable_View_Area(area);
        int index = 0, active = 1;
        Add_Choice_List_to_View_Area(area, 30, 40, entries, 0x1000, 8, 4, &index, &active);
        Show_Scrollable_View_Area(area);
        const int saved = Get_Saved_Screen_Rectangle_Count();
        for (int key : c.before) Push_Key(key);
        Push(INPUT_MOUSE_MOVE, 60, 55);
        Push(INPUT_BUTTON_DOWN, 60, 55);
        Push(INPUT_BUTTON_UP, 60, 55);
        for (int key : c.after) Push_Key(key);
        PageEventsThread page(area);
        EXPECT_TRUE(page.Settled()) << c.how;
        EXPECT_EQ(page.Ended(), c.closes) << c.how;
        EXPECT_EQ(Get_Input_Event_Count(), 0) << c.how << ": every key was taken or dropped";
        if (!c.closes) {
            EXPECT_EQ(Get_Saved_Screen_Rectangle_Count(), saved + 1) << c.how << ": the list is open";
            EXPECT_EQ(index, 0) << c.how << ": nothing is chosen before Enter";
            Push_Key(INPUT_KEY_ENTER);
            EXPECT_TRUE(page.Settled()) << c.how;
        }
        EXPECT_EQ(page.Finish(), 1) << c.how;
        EXPECT_EQ(index, c.index) << c.how;
        EXPECT_EQ(Get_Saved_Screen_Rectangle_Count(), saved) << c.how << ": the screen under the list was given back";
        Reset_Input_Events();
    }
}

// Cells of a bitmap button: 0 inactive, 1 normal, 2 under the mouse, 3 pressed.
std::vector<int> Button_Pixels;
void Record_Button_Pixel(const int* pixels, int width, int, void*) { Button_Pixels.push_back(pixels[125 * width + 125]); }

TEST_F(ViewAreaEvents, BitmapButtonShowsItsHoverAndPressedCells) {
    constexpr int kGreyCell = 0x808080, kNormal = 0x00C000, kHover = 0xFFFF00, kPressed = 0xC00000;
    const std::string file = Cell_Picture("button.bmp", {kGreyCell, kNormal, kHover, kPressed});
    int target = 0, active = 1;
    Add_Bitmap_Button_to_View_Area(area, 100, 100, 10, 10, file.c_str(), 0, 0xFFFFFF, 0, nullptr, 4, &target, &active);
    Show_Scrollable_View_Area(area);  // the button at screen (120, 120) .. (129, 129)
    EXPECT_EQ(Screen_Pixel(125, 125), kNormal);
    Set_Screen_Presenter(Record_Button_Pixel, nullptr);
    Push(INPUT_MOUSE_MOVE, 125, 125);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0);
    ASSERT_FALSE(Button_Pixels.empty());
    EXPECT_EQ(Button_Pixels.front(), kHover);
    EXPECT_EQ(Screen_Pixel(125, 125), kNormal) << "normal again when the mouse has gone";
    Button_Pixels.clear();
    Push(INPUT_BUTTON_DOWN, 125, 125);
    InputEvent e{};
    Take_Input_Event(&e, 0);  // held down: the release never comes before the screen is shown
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    Set_Screen_Presenter(nullptr, nullptr);
    ASSERT_FALSE(Button_Pixels.empty());
    EXPECT_EQ(Button_Pixels.front(), kPressed);
    EXPECT_EQ(Screen_Pixel(125, 125), kNormal);
    EXPECT_EQ(target, 4);
    active = 0;
    Redraw_View_Area(Get_Scrollable_View_Area(area));
    EXPECT_EQ(Screen_Pixel(125, 125), kGreyCell);
}

// Pixels of the screen while a pop-up list waits for the user.
std::vector<std::pair<int, int>> Probe_Points;
std::vector<int> Probed;
void Record_Probes(const int* pixels, int width, int, void*) {
    if (!Probed.empty()) return;
    for (auto [x, y] : Probe_Points) Probed.push_back(pixels[y * width + x]);
}

TEST_F(ViewAreaEvents, TextListNearTheScreenBottomOpensAboveOrOnTheLargerSide) {
    // field text at (100, 1000), 8 characters: list from x 93 to 93 + 64 + 32 = 189
    constexpr int kList = 0xEBFFFF, kTrack = 0xC9EDED;
    struct Case {
        int count;
        int top;  // 3 entries: 1000 - (13 * 3 + 6) - 13; 200: (1000 - 48) / 13 = 73 rows, 1000 - 949 - 19
        bool scroll_bar;
    } cases[] = {{3, 942, false}, {200, 32, true}};
    for (const Case& c : cases) {
        std::vector<ViewAreaChoiceEntry> entries(static_cast<std::size_t>(c.count), ViewAreaChoiceEntry{0, "S355"});
        int index = 0;
        Clear_Scrollable_View_Area(area);
        Add_Choice_List_to_View_Area(area, 30, 40, entries.data(), 0x1000, 8, c.count, &index, nullptr);
        Probe_Points = {{94, c.top + 1}, {94, c.top - 2}, {180, 960}};  // the track lies below the thumb
        Probed.clear();
        Set_Screen_Presenter(Record_Probes, nullptr);
        EXPECT_EQ(Run_Text_Popup(100, 1000, Get_Scrollable_View_Area(area)->last), 0);
        Set_Screen_Presenter(nullptr, nullptr);
        ASSERT_EQ(Probed.size(), 3u);
        EXPECT_EQ(Probed[0], kList) << c.count << " entries: inside the list's top";
        EXPECT_NE(Probed[1], kList) << c.count << " entries: above the list";
        EXPECT_EQ(Probed[2] == kTrack, c.scroll_bar) << c.count << " entries";
    }
}

}  // namespace

namespace {

// A check of the stored value that speaks at once, as the checks of a page do when a value is
// out of its range.
void Speak_About_The_Value(std::intptr_t) { PrintMessage("Wert nicht im Bereich"); }

}  // namespace

// A number typed and left by a click on a check box, while leaving the field opens a message:
// the click is not spent on the box.  The box is answered with Enter, then the click is the next
// event of the page and toggles the box with that one click.
TEST_F(ViewAreaEvents, ClickThatLeavesAFieldActsAfterTheMessageItsValueOpened) {
    double value = 2.5;
    int flag = 0, on = 1;
    Add_Float_Field_to_View_Area(area, 40, 40, &value, "%.1f", 0x1000, 0, &on);
    Set_Item_Value_Callback(area, Speak_About_The_Value);
    Add_Check_Box_to_View_Area(area, 40, 100, "Steife", 0x1000, 0, &flag, &on);  // screen 60..128, 110..122
    Show_Scrollable_View_Area(area);
    const int saved = Get_Saved_Screen_Rectangle_Count();
    Press(70, 55);
    Reset_Input_Events();
    PageEventsThread page(area);
    Push(INPUT_BUTTON_UP, 70, 55);
    // the handler waits for keys in the field's editor
    ASSERT_TRUE(page.Settled());
    ASSERT_EQ(Get_Saved_Screen_Rectangle_Count(), saved + 1) << "the field's editor did not open";
    Push_Text('5');
    Push(INPUT_BUTTON_DOWN, 90, 115);  // on the check box's label
    Push(INPUT_BUTTON_UP, 90, 115);
    // the message box waits for its answer
    ASSERT_TRUE(page.Settled());
    ASSERT_EQ(Get_Open_Prop_Sheet_Count(), 2) << "no message box";
    Push_Key(INPUT_KEY_ENTER);  // answers the box
    ASSERT_TRUE(page.Settled());
    EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 1) << "the box stays open";
    EXPECT_EQ(page.Finish(false), 1);  // no wake: the click that left the field stays queued
    EXPECT_DOUBLE_EQ(value, 2.55) << "the click stored the typed number";
    // the click that left the field is still the page's: its press, then its release
    InputEvent down{};
    ASSERT_TRUE(Take_Input_Event(&down, 0));
    EXPECT_EQ(down.kind, INPUT_BUTTON_DOWN);
    EXPECT_EQ(down.x, 90);
    EXPECT_EQ(down.y, 115);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_EQ(flag, 1) << "one click toggled the box";
    Expect_Done();
}
