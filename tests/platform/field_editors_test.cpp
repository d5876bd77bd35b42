// In-place field editors: the value stored and the result for typed keys, refused numbers, the
// maximum length and the scrolling view, clicks in and outside the box, the screen given back,
// and the look of a box with text and caret.
#include "platform/field_editors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "platform/gui_library.h"
#include "platform/mouse_keys.h"
#include "platform/screen.h"
#include "support/screen_png.h"

namespace {

// Scripts of typed input: every byte is one typed character (INPUT_TEXT, code page 850) except
// these, which stand for keys.
const char kBack = '\b', kEnter = '\r', kEsc = '\x1b', kTab = '\t';
const char kLeft = '\x01', kRight = '\x02', kHome = '\x03', kEnd = '\x04', kDel = '\x05', kUp = '\x06',
           kDown = '\x07', kShiftTab = '\x0e';

void Push_Key(int key, int modifiers = 0) {
    InputEvent e{};
    e.kind = INPUT_KEY;
    e.key = key;
    e.modifiers = modifiers;
    Push_Input_Event(&e);
}

void Push_Script(const std::string& script) {
    for (char c : script) {
        switch (c) {
            case kBack: Push_Key(INPUT_KEY_BACKSPACE); break;
            case kEnter: Push_Key(INPUT_KEY_ENTER); break;
            case kEsc: Push_Key(INPUT_KEY_ESCAPE); break;
            case kTab: Push_Key(INPUT_KEY_TAB); break;
            case kShiftTab: Push_Key(INPUT_KEY_TAB, INPUT_SHIFT); break;
            case kLeft: Push_Key(INPUT_KEY_LEFT); break;
            case kRight: Push_Key(INPUT_KEY_RIGHT); break;
            case kHome: Push_Key(INPUT_KEY_HOME); break;
            case kEnd: Push_Key(INPUT_KEY_END); break;
            case kDel: Push_Key(INPUT_KEY_DELETE); break;
            case kUp: Push_Key(INPUT_KEY_UP); break;
            case kDown: Push_Key(INPUT_KEY_DOWN); break;
            default: {
                InputEvent e{};
                e.kind = INPUT_TEXT;
                e.text[0] = c;
                Push_Input_Event(&e);
            }
        }
    }
}

void Push_Click(int x, int y) {
    InputEvent e{};
    e.kind = INPUT_BUTTON_DOWN;
    e.x = x;
    e.y = y;
    e.button = 1;
    e.clicks = 1;
    Push_Input_Event(&e);
    e.kind = INPUT_BUTTON_UP;
    Push_Input_Event(&e);
}

int Messages_Saying(const char* text) {
    int n = 0;
    for (const PlatformMessage& m : Platform_Messages()) n += m.kind == "Draw_Message" && m.text == text;
    return n;
}

// Receives the frames presented while an editor waits: the last one shows the box as the user
// saw it before the queue ran dry.
std::vector<int> Last_Frame;
void Keep_Frame(const int* pixels, int width, int height, void*) {
    Last_Frame.assign(pixels, pixels + static_cast<std::size_t>(width) * height);
}

class FieldEditorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen_Clear(0xC0C0C0);
        Reset_Input_Events();
        Reset_Mouse_Keys();
        Reset_Platform();
        Set_Windowless_Run(0);
        Set_Input_Source_Attached(0);
    }
    void TearDown() override {
        Set_Screen_Presenter(nullptr, nullptr);
        Reset_Input_Events();
        Reset_Platform();
    }
};

// Box at (100, 200); "%8.2f" shows 1.0 as "    1.00", edited as "1.00" with the caret at its end.
TEST_F(FieldEditorsTest, NumberFieldStoresOnMovingOnAndRefusesNoNumber) {
    struct Case {
        double start;
        std::string script;  // queued input; the queue then runs dry
        double stored;
        int result;
        int refusals;  // "Eingabe ist keine Zahl" boxes
        int key = -1;  // LAST_SHEET_EDIT_KEY afterwards (-1: not looked at)
    } cases[] = {
        {1.0, "\b\b\b\b12,5\r", 12.5, 1, 0},           // decimal comma
        {1.0, "\b\b\b\b12.5\t", 12.5, 1, 0},           // point; Tab moves on
        {1.0, "\b\b\b\b7\x0e", 7.0, 1, 0},             // Shift+Tab
        {1.0, "\b\b\b\b12.5\t", 12.5, 1, 0, KEY_TAB},  // the key that ended the edit is kept
        {1.0, "\b\b\b\b-3e2\x07", -300.0, 0, 0, KEY_DOWN},  // Down stores and ends; exponent form
        {1.0, "\b\b\b\b 42 \x06", 42.0, 0, 0, KEY_UP},      // Up; blanks around the number
        {1.0, "\b\b\b\b99\x1b", 1.0, 0, 0, KEY_ESC},
        {1.0, "\b\b\b\b99\x1b", 1.0, 0, 0},            // Esc: unchanged
        {1.0, "\x03" "2\r", 21.0, 1, 0},               // Home, then "2" before "1.00"
        {1.0, "\x01\x01\x01\x05\r", 100.0, 1, 0},      // Left x3, Delete the point: "100"
        {1.0, "\x03\x02\x02\x05" "5\r", 1.5, 1, 0},      // Home, Right x2, Delete "0", "5": "1.50"
        {1.23456, "\r", 1.23456, 1, 0},                // unchanged text keeps all digits
        {1.0, "\b\b\b\babc\r\b\b\b4\r", 4.0, 1, 1},    // refused, edit goes on, then 4
        {1.0, "\b\b\b\b\r5\r", 5.0, 1, 1},             // empty text refused too
        {1.0, "\b\b\b\b8", 8.0, 0, 0, 0},              // running dry stores as a click elsewhere
        {1.0, "\b\b\b\bx", 1.0, 0, 1},                 // ... but never a refused text
    };
    for (const Case& c : cases) {
        SetUp();
        double value = c.start;
        Push_Script(c.script);
        EXPECT_EQ(Short_Edit_Float(100, 200, "%8.2f", &value), c.result) << c.script;
        EXPECT_DOUBLE_EQ(value, c.stored) << c.script;
        EXPECT_EQ(Messages_Saying("Eingabe ist keine Zahl"), c.refusals) << c.script;
        EXPECT_EQ(Get_Input_Event_Count(), 0) << c.script;
        if (c.key >= 0) {
            EXPECT_EQ(LAST_SHEET_EDIT_KEY, c.key) << c.script;
        }
    }
}

TEST_F(FieldEditorsTest, TextFieldKeysLengthAndUmlauts) {
    struct Case {
        const char* start;
        int visible;
        int scroll_length;  // Set_Short_Edit_Text_Scrollmode before, 0: none
        std::string script;
        std::string stored;
        int result;
    } cases[] = {
        // cp850 bytes typed: 0x84 ä, 0x94 ö, 0x81 ü, 0xE1 ß.
        {"Stahl", 10, 0, "\b\b\b\b\bM\x84" "\x94" "\x81" "\xE1\r", "Mäöüß"_cp, 1},
        {"Stahl", 10, 0, "xyz\x1b", "Stahl", 0},                          // Esc: unchanged
        {"Stahl", 10, 0, "\x03\x05\x02\b\x06", "ahl", 0},                   // Home, Del, Right, Backspace; Up stores
        {"abc", 5, 0, "defgh\r", "abcde", 1},                             // no scroll mode: the box's width
        {"", 5, 12, "0123456789ABCDEF\r", "0123456789AB", 1},             // scroll mode: its length
        {"Blech", 8, 0, "\x01\x01" "X\t", "BleXch", 1},                   // typed at the caret
        {"Blech", 8, 0, "!", "Blech!", 0},                                // running dry stores
        // trailing blanks are no text: a field stored with 40 blanks opens empty, the caret at
        // its start, and takes what is typed at once; a text keeps its caret after its last letter
        {"                                        ", 40, 0, "P1\r", "P1", 1},
        {"Kennung   ", 10, 0, "X\r", "KennungX", 1},
        {"Lk 1        ", 12, 0, "\b2\r", "Lk 2", 1},
        {"        ", 8, 0, "\r", "        ", 1},                        // left unchanged: as it was
    };
    for (const Case& c : cases) {
        SetUp();
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%s", c.start);
        if (c.scroll_length > 0) Set_Short_Edit_Text_Scrollmode(c.scroll_length);
        Push_Script(c.script);
        EXPECT_EQ(Short_Edit_Text(100, 200, buffer, c.visible, 0), c.result) << c.start << " / " << c.script;
        EXPECT_EQ(std::string(buffer), c.stored) << c.start << " / " << c.script;
    }
    // The scroll mode holds for one edit only: the next one keeps to the box's width again.
    char buffer[64] = "";
    Set_Short_Edit_Text_Scrollmode(12);
    Push_Script("\r");
    Short_Edit_Text(100, 200, buffer, 5, 0);
    Push_Script("0123456789\r");
    Short_Edit_Text(100, 200, buffer, 5, 0);
    EXPECT_STREQ(buffer, "01234");
}

// Box at (100, 200) over 10 characters of 8 pixels: x 100 .. 196, y 200 .. 219; text from x 108.
TEST_F(FieldEditorsTest, ClicksInsideMoveTheCaretClicksOutsideEndAndStayQueued) {
    char buffer[64] = "Stahl";
    Push_Click(108 + 2 * 8 + 1, 210);  // between "St" and "ahl"
    Push_Script("X");
    Push_Click(500, 210);
    Push_Script("Y");
    EXPECT_EQ(Short_Edit_Text(100, 200, buffer, 10, 0), 0);
    EXPECT_STREQ(buffer, "StXahl");
    // The click outside and what followed it wait for the sheet, the click first.
    InputEvent e{};
    ASSERT_EQ(Get_Input_Event_Count(), 3);
    ASSERT_TRUE(Peek_Input_Event(0, &e));
    EXPECT_EQ(e.kind, INPUT_BUTTON_DOWN);
    EXPECT_EQ(e.x, 500);

    // A number field stores on the click as well; a close request ends it the same way.
    Reset_Input_Events();
    double value = 1.0;
    Push_Script("\b\b\b\b3");
    Push_Click(100, 500);
    EXPECT_EQ(Short_Edit_Float(100, 200, "%8.2f", &value), 0);
    EXPECT_DOUBLE_EQ(value, 3.0);
    EXPECT_EQ(Get_Input_Event_Count(), 2);
    Reset_Input_Events();
    InputEvent close{};
    close.kind = INPUT_CLOSE;
    Push_Script("9");
    Push_Input_Event(&close);
    EXPECT_EQ(Short_Edit_Float(100, 200, "%8.2f", &value), 0);
    EXPECT_DOUBLE_EQ(value, 3.009);  // "3.00" and the typed "9"
    ASSERT_TRUE(Peek_Input_Event(0, &e));
    EXPECT_EQ(e.kind, INPUT_CLOSE);
}

// A field reached by a key opens with its whole text selected: what is typed first replaces it
// (the flange width 400.0 with "450" typed is 450, not 400.0450 = 400.045 as an editor with the
// caret after the text made it); the keys that move the caret keep the text and drop the
// selection; a click in the box drops it.  The request holds for one edit only.
TEST_F(FieldEditorsTest, AFieldReachedByAKeyOpensSelectedAndWhatIsTypedReplacesIt) {
    const struct {
        const char* script;
        bool select_all;
        double stored;
    } cases[] = {
        {"450\r", true, 450.0},               // typed over the selection
        {"450\r", false, 400.045},            // clicked: the caret after "400.0", the digits appended
        {"\r", true, 400.0},                  // Enter keeps the selected text
        {"\t", true, 400.0},                  // Tab too
        {"\b7\r", true, 7.0},                 // Backspace removes the selection
        {"\x05" "8\r", true, 8.0},            // Delete too
        {"\x04" "5\r", true, 400.05},         // End drops it: "400.0" + "5"
        {"\x03" "1\r", true, 1400.0},         // Home: "1" before "400.0"
        {"\x01" "2\r", true, 2400.0},         // Left: to the text's start
        {"\x02" "3\r", true, 400.03},         // Right: to its end
        {"4,5\x1b", true, 400.0},             // Esc: unchanged
    };
    for (const auto& c : cases) {
        SetUp();
        double value = 400.0;
        if (c.select_all) Set_Short_Edit_Select_All();
        Push_Script(c.script);
        Short_Edit_Float(100, 200, "%6.1f", &value);
        EXPECT_DOUBLE_EQ(value, c.stored) << c.script << (c.select_all ? " selected" : " clicked");
        // forgotten after the edit: the next one opens with the caret after its text
        double next = 1.0;
        Push_Script("5\r");
        Short_Edit_Float(100, 200, "%4.1f", &next);
        EXPECT_DOUBLE_EQ(next, 1.05) << c.script;
    }
    // a text field: the profile name typed over; a click in the box drops the selection and
    // sets the caret (between "HE" and " 400 A")
    char name[40] = "HE 400 A";
    Set_Short_Edit_Select_All();
    Push_Script("IPE 300\r");
    EXPECT_EQ(Short_Edit_Text(100, 200, name, 20, 0), 1);
    EXPECT_STREQ(name, "IPE 300");
    char clicked[40] = "HE 400 A";
    Set_Short_Edit_Select_All();
    Push_Click(108 + 2 * 8 + 1, 210);
    Push_Script("B\r");
    EXPECT_EQ(Short_Edit_Text(100, 200, clicked, 20, 0), 1);
    EXPECT_STREQ(clicked, "HEB 400 A");
}

TEST_F(FieldEditorsTest, ScreenUnderTheBoxIsGivenBack) {
    // A pattern under and around the box, so that any pixel left behind shows.
    for (int y = 190; y < 230; ++y)
        for (int x = 90; x < 220; ++x) {
            pxCol((x * 7 + y * 13) & 0xFFFFFF);
            pxPixel(x, y);
        }
    const std::vector<int> before(Screen_Pixels(), Screen_Pixels() + Get_NPIXEL_X() * Get_NPIXEL_Y());
    const int saved = Get_Saved_Screen_Rectangle_Count();
    char buffer[64] = "Stahl";
    Push_Script("abc\x1b");
    Short_Edit_Text(100, 200, buffer, 10, 0);
    double value = 2.5;
    Push_Script("7\r");
    Short_Edit_Float(100, 200, "%10.3f", &value);
    const std::vector<int> after(Screen_Pixels(), Screen_Pixels() + Get_NPIXEL_X() * Get_NPIXEL_Y());
    EXPECT_TRUE(before == after);
    EXPECT_EQ(Get_Saved_Screen_Rectangle_Count(), saved);
}

// The box as the user sees it: a text longer than the box in scroll mode, the view following
// the caret to the text's end, then the caret moved back three characters inside the view.
TEST_F(FieldEditorsTest, BoxWithScrolledTextAndCaretLooksAsReviewed) {
    Screen_Clear(0xFFFBF0);
    Last_Frame.clear();
    Set_Screen_Presenter(Keep_Frame, nullptr);
    char buffer[64] = "";
    Set_Short_Edit_Text_Scrollmode(30);
    Push_Script("Blechträger Nr. 12"_cp);
    Push_Script("\x01\x01\x01");
    Short_Edit_Text(20, 10, buffer, 10, 0);
    EXPECT_STREQ(buffer, "Blechträger Nr. 12"_cp);
    ASSERT_EQ(Last_Frame.size(), static_cast<std::size_t>(Get_NPIXEL_X()) * Get_NPIXEL_Y());
    // Put the presented frame's box onto the screen to compare it with the reviewed picture.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 140; ++x) {
            pxCol(Last_Frame[static_cast<std::size_t>(y) * Get_NPIXEL_X() + x]);
            pxPixel(x, y);
        }
    Expect_Screen_Matches_Png("platform", "field_editor_scrolled_text", 14, 4, 122, 35);
}

}  // namespace

// Characters a text field refuses (set for the next edit only) and characters that code page
// 850 lacks (a text event without a byte, the code point in key, as the window sends "€") go in
// nowhere: a message says why, the edit goes on with the text typed so far.
TEST_F(FieldEditorsTest, RefusedCharactersAndCharactersOutsideTheCodePageGoInNowhere) {
    const char* tilde_says = "Tilde nicht erlaubt";
    InputEvent euro{};
    euro.kind = INPUT_TEXT;
    euro.key = 0x20AC;
    // refused "~" for this edit: "S", "~", "3", the euro sign, "x", Enter
    char text[16] = "";
    Set_Short_Edit_Text_Refused("~", tilde_says);
    Set_Short_Edit_Text_Scrollmode(15);
    Push_Script("S~3");
    Push_Input_Event(&euro);
    Push_Script("x\r");
    EXPECT_EQ(Short_Edit_Text(100, 200, text, 10, 0), 1);
    EXPECT_STREQ(text, "S3x");
    EXPECT_EQ(Messages_Saying(tilde_says), 1);
    const std::string outside = "Dieses Zeichen kennt der Zeichensatz des Programms nicht; es wird nicht übernommen."_cp;
    EXPECT_EQ(Messages_Saying(outside.c_str()), 1);
    // the next edit takes "~" again (the refusal was for one edit)
    Reset_Platform();
    char next[16] = "";
    Set_Short_Edit_Text_Scrollmode(15);
    Push_Script("a~b\r");
    EXPECT_EQ(Short_Edit_Text(100, 200, next, 10, 0), 1);
    EXPECT_STREQ(next, "a~b");
    EXPECT_EQ(Messages_Saying(tilde_says), 0);
    // a number field: the euro sign neither goes in nor makes the number a refused text
    Reset_Platform();
    double value = 1.0;
    Push_Script("\b\b\b\b12");
    Push_Input_Event(&euro);
    Push_Script("\r");
    EXPECT_EQ(Short_Edit_Float(100, 200, "%8.2f", &value), 1);
    EXPECT_DOUBLE_EQ(value, 12.0);
    EXPECT_EQ(Messages_Saying(outside.c_str()), 1);
    EXPECT_EQ(Messages_Saying("Eingabe ist keine Zahl"), 0);
}

// A typed negative zero is zero: the field shows "0.00", not "-0.00" (printf keeps the sign).
TEST_F(FieldEditorsTest, TypedNegativeZeroIsStoredWithoutItsSign) {
    for (const char* script : {"\b\b\b\b-0\r", "\b\b\b\b-0,000\r", "\b\b\b\b-0e5\r"}) {
        SetUp();
        double value = 1.0;
        Push_Script(script);
        EXPECT_EQ(Short_Edit_Float(100, 200, "%8.2f", &value), 1) << script;
        EXPECT_EQ(value, 0.0) << script;
        EXPECT_FALSE(std::signbit(value)) << script;
        char shown[16];
        std::snprintf(shown, sizeof shown, "%8.2f", value);
        EXPECT_STREQ(shown, "    0.00") << script;
    }
}
