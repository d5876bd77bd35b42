// The multi-line text editor of a view area, run the way a page runs it: a click into the editor
// through the area's event handler, then queued keys and mouse events; the buffer, the
// clipboard and the screen are checked afterwards.
//
// Geometry of every test unless it says otherwise: the area's view starts at screen (20, 20) and
// the editor covers content (10, 10)-(110, 90), screen L = 30, T = 30, R = 130, B = 110.  The
// editor's font is the normal screen font, 8 pixels a character, so a line wraps at
// R - L - 20 = 80 pixels, 10 characters.  Rows 0 .. (80 - 22) / 14 = 4 are shown; row r is hit
// from y = T + 7 + 14 r, so Row(r) = 44 + 14 r is well inside it.  The caret boundary after n
// characters lies at L + 7 + 8 n + 2, so Col(n) = 39 + 8 n clicks exactly onto it.
#include <cstring>
#include <string>
#include <vector>

#include "support/screen_png.h"
#include "toolkit/text_editor.h"
#include "toolkit/view_area_fixture.h"

namespace {

std::vector<int> Presented_Frame;
void Keep_Presented_Frame(const int* pixels, int width, int height, void*) {
    Presented_Frame.assign(pixels, pixels + static_cast<std::size_t>(width) * height);
}

// One queued input: a typed text (code page 850; '\n' is the Enter key) or a key.
struct EditorInput {
    const char* text;
    int key;
    int modifiers;
};
EditorInput T(const char* text) { return {text, 0, 0}; }
EditorInput K(int key, int modifiers = 0) { return {nullptr, key, modifiers}; }
constexpr int SHIFT = INPUT_SHIFT, CTRL = INPUT_CTRL;

class TextEditorTest : public ViewAreaTest {
protected:
    int area = -1;
    std::vector<char> buffer;

    void SetUp() override {
        ViewAreaTest::SetUp();
        area = Create_Scrollable_View_Area(20, 20, 420, 320, 0, 0);
        Presented_Frame.clear();
    }
    void TearDown() override {
        Set_Screen_Presenter(nullptr, nullptr);
        ViewAreaTest::TearDown();
    }

    static int Col(int n) { return 39 + 8 * n; }
    static int Row(int r) { return 44 + 14 * r; }

    void Open(const char* text, int size, int x2 = 110, int y2 = 90) {
        Clear_Scrollable_View_Area(area);
        buffer.assign(static_cast<std::size_t>(size) + 1, '\0');
        std::memcpy(buffer.data(), text, std::strlen(text));
        Add_Text_Editor_to_View_Area(area, 10, 10, x2, y2, buffer.data(), size, 0x000000, 0xFFFFFF, 1, nullptr);
        Show_Scrollable_View_Area(area);
    }
    TextEditorState* State() { return Get_Scrollable_View_Area(area)->last->aux3.editor; }
    std::string Text() const { return std::string(buffer.data()); }
    // The page's buffer stays zero beyond the text.
    bool Zero_Beyond_Text() const {
        for (std::size_t i = std::strlen(buffer.data()); i < buffer.size(); ++i)
            if (buffer[i] != '\0') return false;
        return true;
    }

    static void Queue(const EditorInput& in) {
        InputEvent e{};
        if (in.text == nullptr) {
            e.kind = INPUT_KEY;
            e.key = in.key;
            e.modifiers = in.modifiers;
            Push_Input_Event(&e);
            return;
        }
        for (const char* p = in.text; *p != '\0'; ++p) {
            e = InputEvent{};
            if (*p == '\n') {
                e.kind = INPUT_KEY;
                e.key = INPUT_KEY_ENTER;
            } else {
                e.kind = INPUT_TEXT;
                e.text[0] = *p;
            }
            Push_Input_Event(&e);
        }
    }
    static void Queue(const std::vector<EditorInput>& inputs) {
        for (const EditorInput& in : inputs) Queue(in);
    }
    static void Click(int x, int y, int button = 1, int modifiers = 0, int clicks = 1) {
        InputEvent e{};
        e.kind = INPUT_BUTTON_DOWN;
        e.x = x, e.y = y, e.button = button, e.modifiers = modifiers, e.clicks = clicks;
        Push_Input_Event(&e);
        e.kind = INPUT_BUTTON_UP;
        Push_Input_Event(&e);
    }
    // The click into the editor that starts the run (taken as the sheet takes it); the run itself
    // comes with Run() after the rest of the input is queued.
    static void Start_At(int x, int y) { Press(x, y); }
    void Run() { EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 0); }

    // Puts the last frame handed to the window back onto the screen: the editor as the user saw
    // it just before the run ended (caret, selection and gauges are removed at the end).
    static void Show_Presented_Frame(int x1, int y1, int x2, int y2) {
        ASSERT_FALSE(Presented_Frame.empty());
        pxView(0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                pxFgc(Presented_Frame[static_cast<std::size_t>(y) * Get_NPIXEL_X() + x]);
                pxPixel(x, y);
            }
    }
    static int Presented_Pixel(int x, int y) {
        return Presented_Frame.empty() ? -1 : Presented_Frame[static_cast<std::size_t>(y) * Get_NPIXEL_X() + x];
    }
};

// Keys after a click onto (row, column) of the text; the buffer afterwards.
TEST_F(TextEditorTest, KeysEditTheBuffer) {
    const int ENTER = INPUT_KEY_ENTER, BS = INPUT_KEY_BACKSPACE, DEL = INPUT_KEY_DELETE;
    const int LEFT = INPUT_KEY_LEFT, RIGHT = INPUT_KEY_RIGHT, UP = INPUT_KEY_UP, DOWN = INPUT_KEY_DOWN;
    const int HOME = INPUT_KEY_HOME, END = INPUT_KEY_END, PGDN = INPUT_KEY_PAGE_DOWN;
    struct Case {
        const char* name;
        const char* text;
        int size, row, column;
        std::vector<EditorInput> inputs;
        const char* after;
    } cases[] = {
        // code page 850: ü 0x81, ß 0xE1, Ö 0x99, ä 0x84, ö 0x94
        {"umlauts and Enter", "", 100, 0, 0, {T("Grüße"_cp), K(ENTER), T("Öl, Käse, Größe"_cp)},
         "Gr\x81\xE1" "e\n\x99l, K\x84se, Gr\x94\xE1" "e"},
        {"Enter splits a line", "abcdef\n", 100, 0, 3, {K(ENTER)}, "abc\ndef\n"},
        {"Backspace at a line start joins the lines", "abc\ndef\n", 100, 1, 0, {K(BS)}, "abcdef\n"},
        {"Backspace at the text start does nothing", "abc\n", 100, 0, 0, {K(BS)}, "abc\n"},
        {"Delete at the line end joins the lines", "abc\ndef\n", 100, 0, 3, {K(DEL)}, "abcdef\n"},
        {"Delete keeps the final newline", "abc\n", 100, 0, 3, {K(DEL), K(RIGHT), K(DEL)}, "abc\n"},
        {"Shift+Right selects, typing replaces", "abcdef\n", 100, 0, 1,
         {K(RIGHT, SHIFT), K(RIGHT, SHIFT), K(RIGHT, SHIFT), T("X")}, "aXef\n"},
        {"Shift+Left selects backwards", "abcdef\n", 100, 0, 4, {K(LEFT, SHIFT), K(LEFT, SHIFT), T("Z")}, "abZef\n"},
        {"Shift+Down selects into the next line", "abc\ndef\n", 100, 0, 1, {K(DOWN, SHIFT), K(BS)}, "aef\n"},
        {"Shift+End selects to the line end", "abc def\n", 100, 0, 3, {K(END, SHIFT), K(DEL)}, "abc\n"},
        {"Shift+Ctrl+Home selects to the start", "abc\ndef\n", 100, 1, 1, {K(HOME, SHIFT | CTRL), T("X")}, "Xef\n"},
        {"a plain arrow ends the selection", "abcdef\n", 100, 0, 1, {K(RIGHT, SHIFT), K(RIGHT), T("-")}, "abc-def\n"},
        {"Ctrl+Right jumps to the next word", "ab cd  ef\n", 100, 0, 1, {K(RIGHT, CTRL), T("#")}, "ab #cd  ef\n"},
        {"Ctrl+Left jumps over blanks to the word start", "ab cd  ef\n", 100, 0, 7, {K(LEFT, CTRL), T("#")}, "ab #cd  ef\n"},
        {"Ctrl+Shift+Left selects the word before", "ab cd\n", 100, 0, 5, {K(LEFT, SHIFT | CTRL), T("X")}, "ab X\n"},
        {"Ctrl+A and a letter keep the final newline", "abc\ndef\n", 100, 1, 1, {K('a', CTRL), T("q")}, "q\n"},
        {"End and Home", "abc\ndef\n", 100, 1, 1, {K(END), T("!"), K(HOME), T("#")}, "abc\n#def!\n"},
        {"Down into a shorter line stops at its end", "abcdef\nxy\nuvwxyz\n", 100, 0, 4, {K(DOWN), T("1")},
         "abcdef\nxy1\nuvwxyz\n"},
        {"Up keeps the column", "abcdef\nxyz\nuvwxyz\n", 100, 2, 3, {K(UP), K(UP), T("#")}, "abc#def\nxyz\nuvwxyz\n"},
        {"Up in the first line does nothing", "abc\n", 100, 0, 2, {K(UP), T("#")}, "ab#c\n"},
        {"Ctrl+End and Ctrl+Home", "abc\ndef\n", 100, 0, 1, {K(END, CTRL), T("9"), K(HOME, CTRL), T("0")}, "0abc\ndef9\n"},
        {"Right stops before the final newline", "ab\n", 100, 0, 1, {K(RIGHT), K(RIGHT), K(RIGHT), T("x")}, "abx\n"},
        {"Left stops at the text start", "ab\n", 100, 0, 1, {K(LEFT), K(LEFT), T("x")}, "xab\n"},
        {"without final newline the caret reaches the end", "ab", 100, 0, 0, {K(END, CTRL), T("c"), K(DEL)}, "abc"},
        {"Enter at the end opens a new line", "ab", 100, 0, 2, {K(ENTER), T("c")}, "ab\nc"},
        {"a click below the text goes to its end", "abc\n", 100, 3, 0, {T("d")}, "abcd\n"},
        {"Backspace deletes a selection", "abcdef\n", 100, 0, 0, {K(RIGHT, SHIFT), K(RIGHT, SHIFT), K(BS)}, "cdef\n"},
        // "Ein langer Satz\n" wraps after the blank: "Ein langer " (11 characters) and "Satz\n"
        {"Down into a wrapped row", "Ein langer Satz\n", 100, 0, 2, {K(DOWN), T("x")}, "Ein langer Saxtz\n"},
        {"a click into a wrapped row", "Ein langer Satz\n", 100, 1, 4, {T("!")}, "Ein langer Satz!\n"},
        {"Page Down moves by the last row's number, 4", "0\n1\n2\n3\n4\n5\n6\n7\n", 100, 0, 0, {K(PGDN), T("x")},
         "0\n1\n2\n3\nx4\n5\n6\n7\n"},
        // a full buffer: nothing typed goes in and the caret stays (Backspace removes the "b")
        {"full buffer: typing changes nothing", "abcd\n", 5, 0, 2, {T("x"), K(ENTER), K(BS)}, "acd\n"},
        {"full buffer: a selection is still replaced", "abcd\n", 5, 0, 0, {K(RIGHT, SHIFT), T("xy")}, "xbcd\n"},
        {"full buffer takes again after a deletion", "abcd\n", 5, 0, 4, {K(BS), T("xy")}, "abcx\n"},
        {"control keys are ignored", "ab\n", 100, 0, 1, {K('b', CTRL), K(INPUT_KEY_TAB), K(INPUT_KEY_ESCAPE)}, "ab\n"},
    };
    for (const Case& c : cases) {
        Reset_Input_Events();
        Open(c.text, c.size);
        Start_At(Col(c.column), Row(c.row));
        Queue(c.inputs);
        Run();
        EXPECT_EQ(Text(), c.after) << c.name;
        EXPECT_TRUE(Zero_Beyond_Text()) << c.name;
        const TextEditorState* s = State();
        EXPECT_EQ(s->length, static_cast<int>(std::strlen(c.after))) << c.name;
        EXPECT_EQ(s->selection_start, s->selection_end) << c.name << ": the selection ends with the run";
        EXPECT_EQ(Get_Current_Text_Editor(), nullptr) << c.name;
        EXPECT_EQ(M_LEFT, 0) << c.name;
    }
}

// Cut, copy and paste through the clipboard, with Ctrl+X/C/V and with the PC's Shift+Del,
// Ctrl+Ins and Shift+Ins.
TEST_F(TextEditorTest, ClipboardKeys) {
    const int RIGHT = INPUT_KEY_RIGHT, END = INPUT_KEY_END;
    struct Case {
        const char* name;
        const char* text;
        const char* clipboard_before;
        int column;
        std::vector<EditorInput> inputs;
        const char* after;
        const char* clipboard_after;
    } cases[] = {
        {"Ctrl+C copies", "abcdef\n", "alt", 1, {K(RIGHT, SHIFT), K(RIGHT, SHIFT), K('c', CTRL)}, "abcdef\n", "bc"},
        {"Ctrl+X cuts", "abcdef\n", "alt", 1, {K(RIGHT, SHIFT), K(RIGHT, SHIFT), K('x', CTRL)}, "adef\n", "bc"},
        {"Ctrl+C without selection keeps the clipboard", "abc\n", "alt", 1, {K('c', CTRL), K('x', CTRL)}, "abc\n", "alt"},
        {"Ctrl+V inserts at the caret", "abc\n", "Öl"_cp, 1, {K('v', CTRL)}, "a\x99lbc\n", "Öl"_cp},
        {"Ctrl+V replaces the selection", "abcdef\n", "XY", 1, {K(RIGHT, SHIFT), K('v', CTRL)}, "aXYcdef\n", "XY"},
        {"CR LF and a lone CR become one newline each, a tab a blank", "ab\n", "1\r\n2\r3\t4", 1, {K('v', CTRL)},
         "a1\n2\n3 4b\n", "1\r\n2\r3\t4"},
        {"Shift+Del cuts, Shift+Ins pastes", "abcdef\n", "", 0,
         {K(RIGHT, SHIFT), K(RIGHT, SHIFT), K(RIGHT, SHIFT), K(INPUT_KEY_DELETE, SHIFT), K(END),
          K(INPUT_KEY_INSERT, SHIFT)},
         "defabc\n", "abc"},
        {"Ctrl+Ins copies", "abcdef\n", "", 4, {K(END, SHIFT), K(INPUT_KEY_INSERT, CTRL)}, "abcdef\n", "ef"},
        {"the copy of a selection holds its line breaks", "ab\ncd\n", "", 1, {K(INPUT_KEY_DOWN, SHIFT), K('c', CTRL)},
         "ab\ncd\n", "b\nc"},
    };
    for (const Case& c : cases) {
        Reset_Input_Events();
        Set_Clipboard_Text(c.clipboard_before);
        Open(c.text, 100);
        Start_At(Col(c.column), Row(0));
        Queue(c.inputs);
        Run();
        EXPECT_EQ(Text(), c.after) << c.name;
        char clip[64] = {0};
        EXPECT_GE(Get_Clipboard_Text(clip, sizeof clip), 0) << c.name;
        EXPECT_STREQ(clip, c.clipboard_after) << c.name;
        EXPECT_TRUE(Zero_Beyond_Text()) << c.name;
    }
}

// A paste takes at most 5000 bytes of the clipboard and stops when the buffer is full.
TEST_F(TextEditorTest, PasteStopsAtTheClipboardLimitAndTheBufferSize) {
    const std::string big(6000, 'x');
    struct Case {
        const char* text;
        int size, column;
        std::size_t length_after;
    } cases[] = {
        {"", 8000, 0, 5000},   // 5000 of the 6000 bytes
        {"ab\n", 100, 2, 100},  // 97 go in before the final newline: 2 + 97 + 1 = 100
    };
    for (const Case& c : cases) {
        Reset_Input_Events();
        Set_Clipboard_Text(big.c_str());
        Open(c.text, c.size);
        Start_At(Col(c.column), Row(0));
        Queue(K('v', CTRL));
        Run();
        ASSERT_EQ(Text().size(), c.length_after) << c.size;
        EXPECT_EQ(State()->length, static_cast<int>(c.length_after));
        if (c.text[0] != '\0') {
            EXPECT_EQ(Text().substr(0, 2), "ab");
            EXPECT_EQ(Text().back(), '\n') << "the final newline stays at the end";
        }
    }
}

// The caret leaving the shown rows scrolls the editor; a click into row 0 afterwards shows which
// line is on top.  Text: 12 lines "a" .. "l", 13 entries with the end; rows 0 .. 4 are shown.
TEST_F(TextEditorTest, CaretWheelAndDragScrollTheEditor) {
    const char* twelve = "a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\n";
    const int DOWN = INPUT_KEY_DOWN, UP = INPUT_KEY_UP;
    struct Case {
        const char* name;
        std::vector<EditorInput> inputs;
        int wheel;                  // wheel steps after the keys (positive: away from the user)
        const char* line_on_top;    // what row 0 shows afterwards
    } cases[] = {
        {"six lines down: line 6 in the last row, line 2 on top", {K(DOWN), K(DOWN), K(DOWN), K(DOWN), K(DOWN), K(DOWN)}, 0, "c"},
        {"and five up again: line 1 on top", {K(DOWN), K(DOWN), K(DOWN), K(DOWN), K(DOWN), K(DOWN), K(UP), K(UP), K(UP), K(UP), K(UP)}, 0, "b"},
        {"three wheel steps down", {}, -3, "d"},
        {"the wheel stops with the last line in the last row", {}, -20, "h"},  // 7 + 4 = 11 = line "l"
        {"Ctrl+End shows the end", {K(INPUT_KEY_END, CTRL)}, 0, "h"},
    };
    for (const Case& c : cases) {
        Reset_Input_Events();
        Open(twelve, 100);
        Start_At(Col(0), Row(0));
        Queue(c.inputs);
        if (c.wheel != 0) {
            InputEvent e{};
            e.kind = INPUT_WHEEL;
            e.x = Col(0), e.y = Row(2), e.wheel = c.wheel;
            Push_Input_Event(&e);
        }
        Click(Col(0), Row(0));
        Queue(T("*"));
        Run();
        const std::string text = Text();
        const std::size_t star = text.find('*');
        ASSERT_NE(star, std::string::npos) << c.name;
        EXPECT_EQ(text.substr(star + 1, 1), c.line_on_top) << c.name;
        EXPECT_EQ(State()->first_visible_line, 0) << c.name << ": the run ends showing the start";
    }
}

// Dragging below the editor scrolls one line per step while lines remain and selects on.
TEST_F(TextEditorTest, DraggingBelowTheEditorScrollsAndSelects) {
    // The mouse held 10 pixels below the editor's bottom.  Without a window every event taken
    // while the button is down stands for one tick of the 50 ms wait (a window's timer ticks on
    // its own); wheel events of no steps between the moves keep the queue from merging them.
    // Each tick scrolls one line while the last line is not yet in the last row (first + 4 <
    // 13 - 2, so first stops at 7); row (120 - 30 - 7) / 14 = 5 under the mouse is then line
    // first + 5, and the release below scrolls no more.
    struct Case {
        int ticks;
        const char* after;
    } cases[] = {
        {3, "Xi\nj\nk\nl\n"},  // first 3: the selection runs to line 8 ("i")
        {11, "X\n"},            // first 7: line 12 is the end, the selection runs to the last position
    };
    for (const Case& c : cases) {
        Reset_Input_Events();
        Open("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\n", 100);
        Push(INPUT_BUTTON_DOWN, Col(0), Row(0));
        InputEvent taken{};
        Take_Input_Event(&taken, 0);
        for (int tick = 0; tick < c.ticks; ++tick) Push(tick % 2 == 0 ? INPUT_MOUSE_MOVE : INPUT_WHEEL, Col(0), 120);
        Push(INPUT_BUTTON_UP, Col(0), 120);
        Queue(T("X"));
        Run();
        EXPECT_EQ(Text(), c.after) << c.ticks << " ticks";
    }
}

// Selections with the mouse: a drag, Shift+click and a double click on a word.
TEST_F(TextEditorTest, MouseSelections) {
    struct Case {
        const char* name;
        void (*mouse)();
        const char* after;
    } cases[] = {
        {"drag from column 1 to column 5", [] { Push(INPUT_BUTTON_DOWN, Col(1), Row(0)); Push(INPUT_MOUSE_MOVE, Col(3), Row(0));
                                                Push(INPUT_BUTTON_UP, Col(5), Row(0)); }, "a-ef\n"},
        {"a drag of 5 pixels is a click", [] { Push(INPUT_BUTTON_DOWN, Col(1), Row(0)); Push(INPUT_BUTTON_UP, Col(1) + 5, Row(0)); }, "a-bc def\n"},
        {"Shift+click extends from the caret", [] { Click(Col(1), Row(0)); Click(Col(5), Row(0), 1, INPUT_SHIFT); }, "a-ef\n"},
        {"a double click selects the word", [] { Click(Col(5), Row(0), 1, 0, 2); }, "abc -\n"},
        {"a click clears the selection", [] { Click(Col(5), Row(0), 1, 0, 2); Click(Col(2), Row(0)); }, "ab-c def\n"},
    };
    for (const Case& c : cases) {
        Reset_Input_Events();
        Open("abc def\n", 100);
        Start_At(Col(7), Row(0));
        c.mouse();
        Queue(T("-"));
        Run();
        EXPECT_EQ(Text(), c.after) << c.name;
    }
}

// The run ends at a click outside the editor, which stays queued for the sheet; nothing queued
// after it reaches the editor.
TEST_F(TextEditorTest, RunEndsAtAClickOutsideOrACloseRequest) {
    Open("", 100);
    Start_At(Col(0), Row(0));
    Queue(T("a"));
    Click(300, 200);
    Queue(T("b"));
    Run();
    EXPECT_EQ(Text(), "a");
    EXPECT_EQ(M_LEFT, 0);
    InputEvent next{};
    ASSERT_EQ(Get_Input_Event_Count(), 3) << "the click's press and release and the \"b\"";
    ASSERT_TRUE(Peek_Input_Event(0, &next));
    EXPECT_EQ(next.kind, INPUT_BUTTON_DOWN);
    EXPECT_EQ(next.x, 300);
}

// Right click: the context menu at the mouse; its entry "Sonderzeichen" opens the table of
// special characters, whose first cell is the degree sign (0xF8).  Menu box: the mouse + 2,
// entries 18 pixels high below a margin of 3; table box: the click + 2, cells of 20 pixels
// below a margin of 4.
TEST_F(TextEditorTest, ContextMenuInsertsASpecialCharacterAndCuts) {
    Open("ab\n", 100);
    const int outside_editor = Screen_Pixel(170, 60);  // under the menu, right of the editor
    Start_At(Col(1), Row(0));
    Click(60, 50, 3);                    // menu at (62, 52)
    Click(72, 52 + 3 + 8);               // "Sonderzeichen"; the table at (74, 65)
    Click(74 + 4 + 10, 65 + 4 + 10);     // the first cell
    Run();
    EXPECT_EQ(Text(), "a\xF8" "b\n");
    EXPECT_EQ(Screen_Pixel(170, 60), outside_editor) << "the screen under the menu is restored";

    // "Ausschneiden" (the second entry) with a selection; Esc in the table inserts nothing
    Reset_Input_Events();
    Set_Clipboard_Text("");
    Start_At(Col(0), Row(0));
    Queue({K(INPUT_KEY_RIGHT, SHIFT), K(INPUT_KEY_RIGHT, SHIFT)});
    Click(60, 50, 3);
    Click(72, 52 + 3 + 18 + 8);
    Click(60, 50, 3);
    Click(72, 52 + 3 + 8);
    Queue(K(INPUT_KEY_ESCAPE));
    Run();
    EXPECT_EQ(Text(), "b\n");
    char clip[16] = {0};
    Get_Clipboard_Text(clip, sizeof clip);
    EXPECT_STREQ(clip, "a\xF8");
}

// The gauges while editing: the fill gauge along the bottom is truncate(length / size * (R - L -
// 7)) long from L + 2, in (255, 140, 140); the position bar at R - 3 .. R - 2 runs from
// T + 2 + truncate(first * H / (count - 1)) to T + 2 + truncate((first + 4 + 1) * H / (count - 1))
// with H = B - T - 4 = 76, in (88, 199, 143).
TEST_F(TextEditorTest, GaugesShowTheFillAndThePosition) {
    Set_Screen_Presenter(Keep_Presented_Frame, nullptr);
    const int gauge = Nearest_RGB_Color(255, 140, 140), bar = Nearest_RGB_Color(88, 199, 143);
    // 12 lines of 2 bytes = 24 of 48: 24 / 48 * 93 = 46.5 -> 46, the gauge from x 32 to 78 at y 107, 108.
    // Six lines down: first = 2, 13 entries: y from 32 + 2 * 76 / 12 = 44 to 32 + 7 * 76 / 12 = 76.
    Open("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl\n", 48);
    Start_At(Col(0), Row(0));
    for (int i = 0; i < 6; ++i) Queue(K(INPUT_KEY_DOWN));
    Run();
    EXPECT_EQ(Presented_Pixel(32, 107), gauge);
    EXPECT_EQ(Presented_Pixel(78, 108), gauge);
    EXPECT_NE(Presented_Pixel(79, 108), gauge);
    EXPECT_NE(Presented_Pixel(127, 43), bar);
    EXPECT_EQ(Presented_Pixel(127, 44), bar);
    EXPECT_EQ(Presented_Pixel(128, 76), bar);
    EXPECT_NE(Presented_Pixel(128, 77), bar);
    EXPECT_NE(Screen_Pixel(32, 107), gauge) << "the gauges go with the end of the run";
}

// The editor as the user sees it: wrapped lines, a selection over a wrap and the caret at its
// end, the fill gauge.  A wider editor, content (10, 10)-(190, 100): 180 pixels wrap at 160, 20
// characters.
TEST_F(TextEditorTest, LooksOfWrappedTextWithSelectionAndCaret) {
    Set_Screen_Presenter(Keep_Presented_Frame, nullptr);
    Open("Beulnachweis nach DIN EN 1993-1-5 für das Feld 2.\nÖffnung prüfen.\n"_cp, 200, 190, 100);
    Start_At(Col(5), Row(1));
    for (int i = 0; i < 12; ++i) Queue(K(INPUT_KEY_RIGHT, SHIFT));
    Run();
    Show_Presented_Frame(24, 24, 216, 126);
    Expect_Screen_Matches_Png("toolkit", "text_editor_selection", 24, 24, 216, 126);
}

}  // namespace
