// Message dialogs: a message list shown as a dialog page with its tick box, on the console, in
// the message box and in the print list; the question; the progress window with its counters,
// bar and cancel button; the wait notice.  Reviewed screens of a message list and a progress
// window.
#include <atomic>
#include <cstdio>
#include <thread>
#include <cstring>
#include <string>
#include <vector>

#include "base/base.h"
#include "support/input_thread.h"
#include "support/screen_png.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/toolkit.h"

namespace {

class MessageDialogs : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        Reset_Message_Dialogs();
        Reset_Message_Output();
        Reset_Dialog_Test_State();
    }
    // A list with two lines, the longer one 23 characters: 23 x 8 + 3 = 187 px wide.
    static int Two_Line_List() {
        const int list = Open_Message_List();
        Set_Message_List_Title(list, "Hinweise");
        Collect_Message("^bErste Zeile");
        Collect_Message("Zweite Zeile ist l\x84nger");
        Set_Message_Output_Mode(MESSAGE_MODE_WINDOW);
        return list;
    }
};


// The message dialog of the two-line list with a tick box: lines 187 + 40 = 227 wide, or wider
// for the tick box: its label + 25 + 2 x 15 + 17 (slider); 2 x 16 + 70 = 102 high.  Type 1 sheet
// 8 + width + 8 by 102 + 33 + 16 + 27 = 178: y1 = 512 - 89 = 423, page area top 464.  The lines
// stand at y 20 and 36, the tick box 25 below the next line at y 52 + 25 = 77, at
// x = max(15, round((width - 17 - box width) / 2)), the box itself 20 further right.
//  "Diesen Hinweis nicht nochmal anzeigen": 37 x 8 + 3 + 25 = 324; width 324 + 47 = 371;
//   sheet 387 wide: x1 = 640 - 193 = 447, x2 = 833; area left 455; x = 15: box at 455 + 35.
//  "Immer speichern": 15 x 8 + 3 + 25 = 148, width 227 (the lines); sheet 243 wide: x1 = 519,
//   x2 = 761; area left 527; x = round((227 - 17 - 148) / 2) = 31: box at 527 + 51.
TEST_F(MessageDialogs, TickBoxAnswers) {
    struct Case {
        const char* name;
        bool messages_on;
        bool with_text;  // Show_Message_List_With_Check_Box, else _With_Option
        bool tick;
        int result;
        int x1, x2, box_x;  // sheet left and right, the box's left edge on the screen
    } cases[] = {
        {"option, left unticked: show again", true, false, false, 1, 447, 833, 490},
        {"option, ticked: do not show again", true, false, true, 0, 447, 833, 490},
        {"option with messages off", false, false, true, 1, 447, 833, 490},
        {"check box ticked", true, true, true, 1, 519, 761, 578},
        {"check box left", true, true, false, 0, 519, 761, 578},
    };
    for (const Case& c : cases) {
        Clean();
        Two_Line_List();
        if (!c.messages_on) Disable_Messages();
        if (c.tick) Queue_Click(c.box_x + 6, 464 + 77 - 5);
        const int result = c.with_text ? Show_Message_List_With_Check_Box("Immer speichern") : Show_Message_List_With_Option();
        EXPECT_EQ(result, c.result) << c.name;
        int x1, y1, x2, y2;
        Get_Last_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
        if (c.messages_on) {
            EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({c.x1, 423, c.x2, 600})) << c.name;
            EXPECT_STREQ(Get_Last_Prop_Sheet_Title(), "Hinweise") << c.name;
            EXPECT_EQ(Get_Message_Output_Mode(), MESSAGE_MODE_PAGE) << c.name << ": the mode stays set";
        }
        EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 0) << c.name;
    }
}

TEST_F(MessageDialogs, ListInTheMessageBoxOnTheConsoleAndInThePrintList) {
    const int list = Two_Line_List();
    Set_Message_List_Symbol(list, 2);
    Show_Message_List(list, MESSAGE_MODE_WINDOW);
    ASSERT_FALSE(Platform_Messages().empty());
    EXPECT_EQ(Platform_Messages().back().kind, "Draw_Message");
    EXPECT_EQ(Platform_Messages().back().text, "Erste Zeile\nZweite Zeile ist l\x84nger") << "mark-up pairs and line feeds go";

    // the console is a UTF-8 terminal: the list's code-page-850 text reaches it converted
    testing::internal::CaptureStdout();
    Show_Message_List(list, MESSAGE_MODE_CONSOLE);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("Zweite Zeile ist l\xC3\xA4nger"), std::string::npos) << console;

    // a closed list shows nothing
    const std::size_t shown = Platform_Messages().size();
    Close_Message_List(list);
    EXPECT_EQ(Show_Message_List(list, MESSAGE_MODE_WINDOW), 0);
    EXPECT_EQ(Platform_Messages().size(), shown);
}

TEST_F(MessageDialogs, ListWrittenToThePrintListInBold) {
    Two_Line_List();
    Collect_Message("50%% ausgenutzt");  // a per cent sign of a stored line is text
    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    Write_Message_List_To_Print_List(f);
    std::rewind(f);
    std::string out;
    for (int ch; (ch = std::fgetc(f)) != EOF;) out += static_cast<char>(ch);
    std::fclose(f);
    EXPECT_NE(out.find("\xCE" "b^bErste Zeile"), std::string::npos) << out;
    EXPECT_NE(out.find("\xCE" "b50% ausgenutzt"), std::string::npos) << out;
    EXPECT_EQ(out.find("Zeile\n\xCE"), std::string::npos) << "the stored line feed is dropped";
}

TEST_F(MessageDialogs, QuestionAnswers) {
    struct Case {
        const char* name;
        int default_yes;
        int queued;  // -1: none
        bool messages_on;
        int mode;
        int result;
    } cases[] = {
        {"default yes", 1, -1, true, MESSAGE_MODE_WINDOW, 1},
        {"default no", 0, -1, true, MESSAGE_MODE_WINDOW, 0},
        {"answered no", 1, 0, true, MESSAGE_MODE_WINDOW, 0},
        {"messages off", 1, 1, false, MESSAGE_MODE_WINDOW, 0},
        {"console mode", 1, 1, true, MESSAGE_MODE_CONSOLE, 0},
    };
    for (const Case& c : cases) {
        Clean();
        Two_Line_List();
        Set_Message_Output_Mode(c.mode);
        if (!c.messages_on) Disable_Messages();
        if (c.queued >= 0) Platform_Queue_Answer(c.queued);
        const int r = c.default_yes ? Ask_Message_List_Default_Yes() : Ask_Message_List_Default_No();
        EXPECT_EQ(r, c.result) << c.name;
    }
}

TEST_F(MessageDialogs, MessageListLooksRightAndEscCloses) {
    // The dialog waits for the user on its own thread; the screen is taken while it waits, then
    // Esc presses "Weiter".
    Two_Line_List();
    InputThread dialog(Show_Message_List_With_Option);
    EXPECT_TRUE(dialog.Waits());
    EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 1);
    Expect_Screen_Matches_Png("toolkit", "message_list_dialog", 447, 423, 833, 600);
    InputEvent e{};
    e.kind = INPUT_KEY;
    e.key = INPUT_KEY_ESCAPE;
    Push_Input_Event(&e);
    EXPECT_EQ(dialog.Join(), 1) << "closed by Esc, the box left unticked";
    EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 0);
}

// The button "Weiter" under the list: a click on it leaves the dialog as Esc does.
TEST_F(MessageDialogs, MessageListButtonClosesOnClick) {
    const int list = Two_Line_List();
    Set_Input_Source_Attached(1);
    int result = -1;
    std::atomic<bool> ended{false};
    std::thread dialog([&] {
        result = Show_Message_List(list, MESSAGE_MODE_PAGE);
        ended = true;
    });
    EXPECT_TRUE(Input_Settled());
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Get_Last_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    Queue_Click((x1 + x2) / 2, y2 - 18);  // the button stands centred above the sheet's bottom
    // the click ends the dialog; were it missed, the dialog would wait again and Esc end it
    while (!ended && !Is_Input_Idle()) std::this_thread::yield();
    const bool ended_by_click = ended;
    Set_Input_Source_Attached(0);
    InputEvent e{};
    e.kind = INPUT_KEY;
    e.key = INPUT_KEY_ESCAPE;
    Push_Input_Event(&e);
    dialog.join();
    EXPECT_TRUE(ended_by_click);
    EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 0);
}

// ---- Progress window ----

// Two counters, width 300: c = 300, b = 2 x 48 + 31 = 127; x0 = 640 - 157 = 483,
// x1 = 483 + 313 = 796, y0 = 512 - 84 = 428, y1 = 428 + 168 = 596; the counters' area from
// (497, 470); cancel button at (796 - 14 - 79, 440) = (703, 440).
void Open_Two_Counters(ProgressDefinition* d) {
    Init_Progress_Definition(d, 2);
    std::strcpy(d->title, "Berechnung");
    d->width = 300;
    std::strcpy(d->counters[0].label, "Lastf\x84lle");
    d->counters[0].maximum = 10;
    std::strcpy(d->counters[1].label, "Iterationen");
    d->counters[1].maximum = 0;
    Open_Progress_Window(d);
}

TEST_F(MessageDialogs, ProgressWindowGeometryCountersAndBar) {
    ProgressDefinition d;
    Open_Two_Counters(&d);
    ASSERT_EQ(Is_Progress_Window_Open(), 1);
    int x1, y1, x2, y2;
    Get_Last_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({483, 428, 796, 596}));
    Step_Progress(0);
    Step_Progress(0);
    Step_Progress_With_Text(0, "LF 3");
    EXPECT_EQ(Get_Progress_Value(0), 3);
    Step_Progress(1);  // maximum 0: nothing
    EXPECT_EQ(Get_Progress_Value(1), 0);
    Clear_Progress_Counter(1);  // maximum -1
    Step_Progress(1);
    Set_Progress_Value(1, 5);
    EXPECT_EQ(Get_Progress_Value(1), 0);
    EXPECT_EQ(Get_Progress_Value(5), -1);
    // bar of counter 0 at y = 30: 3 of 10 fills 22 .. 22 + round(236 x 0.3) = 22 + 71 = 93;
    // its first row y + 9 = 39 in the bar colour, the rest of the bar RGB 255 255 225
    EXPECT_EQ(Screen_Pixel(497 + 60, 470 + 39), Nearest_RGB_Color(0, 88, 176));
    EXPECT_EQ(Screen_Pixel(497 + 93, 470 + 39), Nearest_RGB_Color(0, 88, 176));
    EXPECT_EQ(Screen_Pixel(497 + 94, 470 + 39), Nearest_RGB_Color(255, 255, 225));
    // counter 1 without a maximum: an empty grey bar at y = 77, fill RGB 225 225 225
    EXPECT_EQ(Screen_Pixel(497 + 60, 470 + 77 + 12), Nearest_RGB_Color(225, 225, 225));
    Expect_Screen_Matches_Png("toolkit", "progress_window", x1, y1, x2, y2);
    Close_Progress_Window();
    EXPECT_EQ(Is_Progress_Window_Open(), 0);
    EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 0);
}

TEST_F(MessageDialogs, ProgressWindowCancelButtonAndEsc) {
    struct Case {
        const char* name;
        void (*queue)();
        int cancelled;
    } cases[] = {
        {"click on cancel", [] { Queue_Click(710, 450); }, 1},
        {"Esc", [] {
             InputEvent e{};
             e.kind = INPUT_KEY;
             e.key = INPUT_KEY_ESCAPE;
             Push_Input_Event(&e);
         }, 1},
        {"click elsewhere stays queued", [] { Queue_Click(600, 520); }, 0},
    };
    for (const Case& c : cases) {
        Clean();
        ProgressDefinition d;
        Open_Two_Counters(&d);
        c.queue();
        Step_Progress(0);
        EXPECT_EQ(Is_Progress_Cancelled(), c.cancelled) << c.name;
        EXPECT_EQ(Get_Input_Event_Count(), c.cancelled ? 0 : 2) << c.name;
        Close_Progress_Window();
        EXPECT_EQ(Is_Progress_Cancelled(), 0) << c.name;
    }
}

TEST_F(MessageDialogs, ProgressWindowNotAllowedOpensNothing) {
    Disable_Progress_Window();
    ProgressDefinition d;
    Open_Two_Counters(&d);
    EXPECT_EQ(Is_Progress_Window_Open(), 0);
    EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 0);
    Step_Progress(0);  // no window: nothing drawn, nothing fails
    Close_Progress_Window();
}

// ---- Wait notice ----

TEST_F(MessageDialogs, WaitNoticeShowsItsBoxAnimationAndStatusLine) {
    Show_Wait_Notice("Schritt %d von %d", 1, 4);
    EXPECT_EQ(Is_Wait_Notice_Shown(), 1);
    EXPECT_EQ(Is_Wait_Animation_Running(), 1);
    ASSERT_FALSE(Platform_Messages().empty());
    EXPECT_EQ(Platform_Messages().back().kind, "Show_Message");
    EXPECT_NE(Platform_Messages().back().text.find("................... Bitte etwas Geduld ..................."),
              std::string::npos);
    const std::size_t boxes = Platform_Messages().size();
    Update_Wait_Notice("Schritt %d von %d", 2, 4);
    EXPECT_EQ(Platform_Messages().size(), boxes) << "an update rewrites only the status line";
    Close_Wait_Notice();
    EXPECT_EQ(Is_Wait_Notice_Shown(), 0);
    EXPECT_EQ(Is_Wait_Animation_Running(), 0);
    // messages off: nothing shown; an update without a notice shows nothing
    Disable_Messages();
    Show_Wait_Notice("x");
    Enable_Messages();
    Update_Wait_Notice("y");
    EXPECT_EQ(Is_Wait_Notice_Shown(), 0);
    EXPECT_EQ(Platform_Messages().size(), boxes);
}

}  // namespace
