// Property sheets operated from the low-level input queue: what Edit_Prop_Sheet reports for
// clicks, keys, the wheel and the close request, the sliders of scrollable areas, and the key and
// mouse calls of the library.  No window is attached: a wait on an empty queue runs dry.
#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"
#include "support/screen_png.h"

namespace {

void Push(int kind, int x, int y, int button = 1) {
    InputEvent e{};
    e.kind = kind, e.x = x, e.y = y, e.button = button, e.clicks = 1;
    Push_Input_Event(&e);
}

void Click(int x, int y) {
    Push(INPUT_MOUSE_MOVE, x, y);
    Push(INPUT_BUTTON_DOWN, x, y);
    Push(INPUT_BUTTON_UP, x, y);
}

void Key(int key, int modifiers = 0) {
    InputEvent e{};
    e.kind = INPUT_KEY, e.key = key, e.modifiers = modifiers;
    Push_Input_Event(&e);
}

void Text(unsigned char c) {
    InputEvent e{};
    e.kind = INPUT_TEXT, e.text[0] = static_cast<char>(c);
    Push_Input_Event(&e);
}

void Wheel(int x, int y, int steps) {
    InputEvent e{};
    e.kind = INPUT_WHEEL, e.x = x, e.y = y, e.wheel = steps;
    Push_Input_Event(&e);
}

class SheetEvents : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Input_Events();
        Reset_Mouse_Keys();
        Reset_Prop_Sheets();
        Reset_Platform();
        Screen_Clear(GetRVQColor(-1));
        Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Test", 10, 1);
        ok = Add_Single_Button_to_PS(420, 360, 1, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
        cancel = Add_Single_Button_to_PS(110, 360, 1, 9, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    }
    void TearDown() override {
        Reset_Prop_Sheets();
        Reset_Input_Events();
        Reset_Mouse_Keys();
    }
    int ok = 0, cancel = 0;
};

TEST_F(SheetEvents, ButtonsReportTheirEventWhenReleasedOverThem) {
    // OK is 56 x 22 from (420, 360); cancel 80 x 22 from (110, 360).
    Click(440, 370);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    // Pressed on OK, released beside it: nothing; then the queue runs dry and the user closes.
    Push(INPUT_BUTTON_DOWN, 440, 370);
    Push(INPUT_MOUSE_MOVE, 300, 200);
    Push(INPUT_BUTTON_UP, 300, 200);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(Get_Input_Event_Count(), 0);
    // An inactive button ignores the click.
    Change_Activity_PS(ok, 0);
    Click(440, 370);
    Key(INPUT_KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
}

TEST_F(SheetEvents, EnterEscapeAndF1ChooseTheirButtons) {
    const struct { int key; int event; } cases[] = {
        {INPUT_KEY_ENTER, 8},
        {INPUT_KEY_ESCAPE, 9},
        {INPUT_KEY_F1, SHEET_HELP_EVENT},
    };
    Add_Help_to_PS(300, 360, "thema_1");
    for (const auto& c : cases) {
        Key(c.key);
        EXPECT_EQ(Edit_Prop_Sheet(), c.event) << c.key;
    }
    ASSERT_FALSE(Platform_Viewer_Requests().empty());
    EXPECT_NE(Platform_Viewer_Requests().back().find("thema_1"), std::string::npos);
}

TEST_F(SheetEvents, EscapeAreasRegistersAndTheClickOutside) {
    const int page = Add_Escape_Area_to_PS(110, 130, 490, 340, 1, 100);
    Add_Escape_Area_to_PS(300, 200, 350, 250, 1, 101);  // added later, over the page: wins
    const int reg = Add_Register_to_PS(105, 105, 495, 350, 128);
    Add_Member_to_Register(reg, 110, 179, 1, 1001);
    const int second = Add_Member_to_Register(reg, 180, 249, 1, 1002);

    Push(INPUT_BUTTON_DOWN, 150, 300);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(M_LEFT, 1) << "the owner of the area follows the button until it is released";
    Push(INPUT_BUTTON_UP, 150, 300);
    Get_Mouse_Event();
    EXPECT_EQ(M_LEFT, 0);

    Click(320, 220);
    EXPECT_EQ(Edit_Prop_Sheet(), 101);
    Get_Mouse_Event();  // the release

    Click(200, 115);
    EXPECT_EQ(Edit_Prop_Sheet(), 1002);
    EXPECT_EQ(Get_Selected_Register_Member(reg), second);

    // Mouse moves are reported only by areas that ask for them.
    Push(INPUT_MOUSE_MOVE, 150, 300);
    Key(INPUT_KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    Set_Escape_Area_to_MouseMoveEvent(page, 1);
    Push(INPUT_MOUSE_MOVE, 160, 300);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(M_LEFT, 0);

    // A click outside the sheet: ignored until an event is set for it.
    Click(700, 700);
    Key(INPUT_KEY_ESCAPE);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    Set_ClickOutsideEvent_to_PS(99);
    Click(700, 700);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
}

struct AreaDraws {
    int count = 0;
    int scroll_x = -1, scroll_y = -1;
    int left = 0, top = 0, right = 0, bottom = 0;
};

void Record_Draw(int, int sx, int sy, int l, int t, int r, int b, void* user) {
    auto* d = static_cast<AreaDraws*>(user);
    ++d->count;
    d->scroll_x = sx, d->scroll_y = sy;
    d->left = l, d->top = t, d->right = r, d->bottom = b;
}

TEST_F(SheetEvents, SlidersAndTheWheelScrollTheArea) {
    // View (120, 140)-(320, 240): 200 x 100 pixels; content 1000 x 2000.  The vertical slider
    // stands at x 323..337, arrows 15 pixels; its step is 0.1 of the view height = 10 pixels.
    AreaDraws d;
    const int area = Add_Scrollable_Area_to_PS(120, 140, 320, 240, 1, 0, 10, 10, Record_Draw, &d, 1);
    const int slider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Set_VSlider_Speed(slider, 0.1, 0.0);
    Resize_Origin_of_Scrollable_Area_PS(area, 1000, 2000);
    Change_Activity_PS(area, 1);
    ASSERT_EQ(d.count, 1);
    EXPECT_EQ(d.left, 120);
    EXPECT_EQ(d.bottom, 240);

    int x = -1, y = -1;
    Click(330, 235);  // the lower arrow: one step
    Key(INPUT_KEY_ESCAPE);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(y, 10);
    EXPECT_EQ(d.scroll_y, 10);

    Click(330, 200);  // the track below the thumb: a page of view - step = 90 pixels
    Key(INPUT_KEY_ESCAPE);
    Edit_Prop_Sheet();
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(y, 100);

    Wheel(200, 200, -2);  // two steps towards the user: down 20
    Key(INPUT_KEY_ESCAPE);
    Edit_Prop_Sheet();
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(y, 120);

    // The thumb dragged to the slider's end scrolls to the last position, 2000 - 100.
    // Track 101 - 30 = 71 pixels; thumb max(12, 71 * 100 / 2000) = 12; at 120 its top stands at
    // 15 + 59 * 120 / 1900 = 18 pixels below the slider's top.
    Push(INPUT_BUTTON_DOWN, 330, 140 + 20);
    Push(INPUT_MOUSE_MOVE, 330, 400);
    Push(INPUT_BUTTON_UP, 330, 400);
    Key(INPUT_KEY_ESCAPE);
    Edit_Prop_Sheet();
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(y, 1900);
    EXPECT_EQ(x, 0);
}

TEST_F(SheetEvents, ScrollPositionStaysWithinTheContent) {
    const int area = Add_Scrollable_Area_to_PS(120, 140, 320, 240, 1, 0, 10, 10, nullptr, nullptr, 1);
    Resize_Origin_of_Scrollable_Area_PS(area, 1000, 2000);
    const struct { int x, y, want_x, want_y; } cases[] = {
        {-5, -5, 0, 0}, {50, 60, 50, 60}, {99999, 99999, 800, 1900}};
    for (const auto& c : cases) {
        Set_Scrollable_Area_PS(area, c.x, c.y);
        int x = -1, y = -1;
        Inquire_Scrollable_Area_PS(area, &x, &y);
        EXPECT_EQ(x, c.want_x) << c.x;
        EXPECT_EQ(y, c.want_y) << c.y;
    }
    Resize_Origin_of_Scrollable_Area_PS(area, 150, 80);  // smaller than the view
    int x = -1, y = -1;
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

int Refuse_Close() { return 0; }
int Accept_Close() { return 0x8000; }

TEST_F(SheetEvents, TheCloseCallbackDecides) {
    RVQSetCloseFct(Refuse_Close);
    Push(INPUT_CLOSE, 0, 0);
    Key(INPUT_KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(), 8) << "a refused close goes on waiting";
    EXPECT_EXIT(
        {
            RVQSetCloseFct(Accept_Close);
            Push(INPUT_CLOSE, 0, 0);
            Edit_Prop_Sheet();
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(MouseKeys, KeyCodesOfTheLibrary) {
    Reset_Input_Events();
    Reset_Mouse_Keys();
    const struct { int kind; int key; int modifiers; unsigned char text; int code; } cases[] = {
        {INPUT_KEY, INPUT_KEY_ENTER, 0, 0, 13},
        {INPUT_KEY, INPUT_KEY_ESCAPE, 0, 0, 27},
        {INPUT_KEY, INPUT_KEY_F1, 0, 0, 315},
        {INPUT_KEY, INPUT_KEY_F1 + 9, 0, 0, 324},
        {INPUT_KEY, INPUT_KEY_TAB, INPUT_SHIFT, 0, 271},
        {INPUT_KEY, INPUT_KEY_DELETE, 0, 0, 339},
        {INPUT_KEY, INPUT_KEY_LEFT, 0, 0, 331},
        {INPUT_KEY, 'c', INPUT_CTRL, 0, 3},
        {INPUT_TEXT, 0, 0, 0x84, 0x84},  // ä in code page 850
        {INPUT_TEXT, 0, 0, 'x', 'x'},
    };
    for (const auto& c : cases) {
        Push(INPUT_MOUSE_MOVE, 5, 6);  // mouse events before a key do not hide it
        InputEvent e{};
        e.kind = c.kind, e.key = c.key, e.modifiers = c.modifiers, e.text[0] = static_cast<char>(c.text);
        Push_Input_Event(&e);
        EXPECT_EQ(hitkey(), c.code) << c.key;
        EXPECT_EQ(hitkey(), c.code) << "hitkey leaves the key queued";
        EXPECT_EQ(getkey(), c.code) << c.key;
        Get_Mouse_Event();
        EXPECT_EQ(M_XPOS, 5);
        EXPECT_EQ(Get_Input_Event_Count(), 0);
    }
    EXPECT_EQ(hitkey(), -1);
    EXPECT_EQ(getkey(), -1) << "no key and no window: the input runs dry";
    // A close request waiting ahead of a key makes the sheet handle it first.
    Push(INPUT_CLOSE, 0, 0);
    Text('a');
    EXPECT_EQ(getkeymask(), 1);
    EXPECT_EQ(hitkey(), -1);
    Reset_Input_Events();
}

TEST(MouseKeys, TheMessageWaitSeesAKeyOnceAndTakesMouseEvents) {
    Reset_Input_Events();
    Reset_Mouse_Keys();
    InitRVQMessage();
    Text('q');
    EXPECT_EQ(GetRVQMessage(0x84022, nullptr), INPUT_TEXT);
    EXPECT_EQ(hitkey(), 'q') << "the key stays for hitkey";
    Push(INPUT_BUTTON_DOWN, 40, 50);
    EXPECT_EQ(GetRVQMessage(0x84022, nullptr), INPUT_BUTTON_DOWN) << "the old key does not end the wait again";
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(M_XPOS, 40);
    RVQMessage m{};
    m.timeout_ms = 100;
    EXPECT_EQ(GetRVQMessage(0x40000000, &m), 0) << "nothing new: the wait runs dry";
    EXPECT_EQ(M_LEFT, 0);
    Reset_Input_Events();
}

}  // namespace

namespace {

void Draw_Grid(int, int sx, int sy, int l, int t, int r, int b, void*) {
    // Content: a white page with a line every 20 content pixels.
    pxView(l, t, r, b);
    pxCol(0xFFFFFF);
    pxRect(l, t, r, b);
    pxCol(0x4060A0);
    for (int y = 0; y < 600; y += 20) pxLine(l, t + y - sy, r, t + y - sy);
    for (int x = 0; x < 800; x += 40) pxLine(l + x - sx, t, l + x - sx, b);
    pxView(0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
}

TEST_F(SheetEvents, SheetWithItsElementsLooksAsReviewed) {
    // The fixture's sheet (100, 100)-(500, 400) with OK and cancel; here a help button, a text
    // field, a register with two tabs (the second in front) and an area scrolled to (40, 60)
    // with both sliders.
    Add_Help_to_PS(290, 360, "thema");
    static char name[] = "HEB 300   ";
    Add_Text_to_PS(5, 120, 130, 10, name);
    const int reg = Add_Register_to_PS(110, 150, 490, 350, 180);
    Add_Member_to_Register(reg, 115, 185, 1, 1001);
    Set_Selected_Register_Member(reg, Add_Member_to_Register(reg, 186, 256, 1, 1002));
    const int area = Add_Scrollable_Area_to_PS(120, 190, 463, 323, 1, 0, 10, 10, Draw_Grid, nullptr, 1);
    Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 800, 600);
    Set_Scrollable_Area_PS(area, 40, 60);
    Activate_Prop_Sheet();
    Change_Activity_PS(area, 1);
    Expect_Screen_Matches_Png("platform", "sheet_elements", 100, 100, 500, 400);
}

}  // namespace
