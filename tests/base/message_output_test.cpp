// Message output: modes, message lists with repeat suppression.
#include "base/message_output.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

#include "platform/platform.h"

namespace {

class MessageOutput : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Message_Output();
        Reset_Platform();
    }
    void TearDown() override { Reset_Message_Output(); }
};

std::vector<std::string> Lines_Of(int list) {
    std::vector<std::string> lines;
    for (int i = 0; i < Get_Message_List_Count(list); ++i) lines.push_back(Get_Message_List_Line(list, i));
    return lines;
}

// A box of 400 bytes, as the weld checks show theirs.
void Show_In_A_Box_Of_400(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Show_Flagged_Message_V(1, 400, format, args);
    va_end(args);
}

}  // namespace

TEST_F(MessageOutput, EachModeReachesItsTarget) {
    Set_Message_Output_Mode(MESSAGE_MODE_WINDOW);
    EXPECT_EQ(Emit_Message("^bWert %d zu gro%c", 5, '\xE1'), 1);
    ASSERT_EQ(Platform_Messages().size(), 1u);
    EXPECT_EQ(Platform_Messages()[0].text, "Wert 5 zu gro\xE1");  // mark-up pairs stripped

    Set_Message_Output_Mode(MESSAGE_MODE_CONSOLE);
    testing::internal::CaptureStdout();
    Emit_Message("^b^pKonsole");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Konsole\n");

    int list = Open_Message_List();
    ASSERT_EQ(list, 0);
    Set_Message_Output_Mode(MESSAGE_MODE_LIST);
    Emit_Message("gesammelt");
    EXPECT_EQ(Lines_Of(list), std::vector<std::string>{"gesammelt\n"});

    Set_Message_Output_Mode(MESSAGE_MODE_DISCARD);
    EXPECT_EQ(Emit_Message("weg"), 1);
    EXPECT_EQ(Platform_Messages().size(), 1u);
    EXPECT_EQ(Get_Message_List_Count(list), 1);

    // Console redirection turns window and page messages into console lines.
    Set_Message_Output_Mode(MESSAGE_MODE_WINDOW);
    Set_Message_Console_Redirect(1);
    testing::internal::CaptureStdout();
    Emit_Message("umgeleitet");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "umgeleitet\n");
    EXPECT_EQ(Platform_Messages().size(), 1u);
}

TEST_F(MessageOutput, OffSwitchAndEmptyFormat) {
    Disable_Messages();
    EXPECT_EQ(Open_Message_List(), 0);  // lists still open
    Set_Message_Output_Mode(MESSAGE_MODE_LIST);
    EXPECT_EQ(Emit_Message("nichts"), 0);
    EXPECT_EQ(Collect_Message("nichts"), 0);
    EXPECT_EQ(Get_Message_List_Count(0), 0);
    Enable_Messages();
    EXPECT_EQ(Emit_Message("%s", ""), 1);  // formats to empty: still emitted...
    const char* empty = "";
    EXPECT_EQ(Emit_Message(empty), 0);      // ...but an empty format is not
}

TEST_F(MessageOutput, RepeatsAreSuppressedByPrefix) {
    ASSERT_EQ(Open_Message_List(), 0);
    struct Case {
        const char* text;
        bool stored;
    } cases[] = {
        {"abcd", true},
        {"abc", false},   // a stored line begins with it
        {"abcd", false},  // the same text again
        {"abcde", true},  // merely begins with a stored line
        {"ab", true},     // two characters: always stored
        {"ab", true},
        {"xyz", true},
        {"xyz", false},
    };
    int expected = 0;
    for (const auto& c : cases) {
        Collect_Message("%s", c.text);
        expected += c.stored;
        EXPECT_EQ(Get_Message_List_Count(0), expected) << c.text;
    }
}

TEST_F(MessageOutput, ListsGrowByTenAndTextsAreNotFormats) {
    ASSERT_EQ(Open_Message_List(), 0);
    for (int i = 0; i < 11; ++i) Collect_Message("Zeile %02d", i);
    EXPECT_EQ(Get_Message_List_Count(0), 11);
    EXPECT_STREQ(Get_Message_List_Line(0, 10), "Zeile 10\n");
    Collect_Message("%s", "100% ausgenutzt %d");  // a per cent sign in the text stays text
    EXPECT_STREQ(Get_Message_List_Line(0, 11), "100% ausgenutzt %d\n");
    std::string long_text(600, 'L');
    Collect_Message("%s", long_text.c_str());
    EXPECT_EQ(std::string(Get_Message_List_Line(0, 12)), std::string(498, 'L') + "\n");
}

TEST_F(MessageOutput, ListSlotsAndTheirErrors) {
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Open_Message_List(), i);
    EXPECT_EQ(Open_Message_List(), -1);
    Close_Message_List(3);
    EXPECT_EQ(Select_Message_List(3), 1);
    EXPECT_EQ(Select_Message_List(10), 2);
    EXPECT_EQ(Set_Message_List_Title(10, "x"), 2);
    EXPECT_EQ(Set_Message_List_Title(3, "x"), 1);
    EXPECT_EQ(Open_Message_List(), 3);  // the lowest free list
    EXPECT_EQ(Set_Message_List_Title(3, std::string(250, 'T').c_str()), 0);
    EXPECT_EQ(std::string(Get_Message_List_Title(3)).size(), 199u);
    EXPECT_EQ(Select_Message_List(5), 0);
    Collect_Message("in Liste 5");
    EXPECT_EQ(Get_Message_List_Count(5), 1);
    EXPECT_EQ(Get_Current_Message_List_Count(), 1);
    EXPECT_EQ(Get_Message_List_Count(12), 0);
}

TEST_F(MessageOutput, FramedMessages) {
    ASSERT_EQ(Open_Message_List(), 0);
    Emit_Error_Message_In_Mode(2, "Blech %d fehlt", 3);
    Emit_Warning_Message_In_Mode(2, "zu d%snn", "\x81");
    Emit_Hint_Message_In_Mode(2, "Beachten");
    EXPECT_EQ(Lines_Of(0), (std::vector<std::string>{"^bFEHLER: Blech 3 fehlt!\n", "^bWARNUNG: zu d\x81nn!\n",
                                                      "^bHINWEIS: Beachten.\n"}));
    Set_Message_Output_Mode(MESSAGE_MODE_WINDOW);
    Emit_Error_Message("kein Wert");
    ASSERT_EQ(Platform_Messages().size(), 1u);
    EXPECT_EQ(Platform_Messages()[0].text, "FEHLER: kein Wert!");
}


// The box of an input check: shown as PrintMessage only with the flag set, formatted like printf
// and cut to limit - 1 bytes (a text of 600 letters: 511 in the box of 512 bytes, 399 in one of
// 400, the weld checks' size).
TEST_F(MessageOutput, FlaggedMessageBoxes) {
    Show_Flagged_Message(0, "Blechdicke t1 = %.1lf mm", 8.0);
    EXPECT_TRUE(Platform_Messages().empty()) << "no box without the flag";
    Show_Flagged_Message(1, "%sBlechdicke t1 = %.1lf mm < %.1lf mm", "Rohr: ", 2.5, 3.0);
    ASSERT_EQ(Platform_Messages().size(), 1u);
    EXPECT_EQ(Platform_Messages()[0].kind, "PrintMessage");
    EXPECT_EQ(Platform_Messages()[0].text, "Rohr: Blechdicke t1 = 2.5 mm < 3.0 mm");
    const std::string long_text(600, 'x');
    Show_Flagged_Message(1, "%s", long_text.c_str());
    ASSERT_EQ(Platform_Messages().size(), 2u);
    EXPECT_EQ(Platform_Messages()[1].text, std::string(511, 'x'));
    Show_In_A_Box_Of_400("%s", long_text.c_str());
    ASSERT_EQ(Platform_Messages().size(), 3u);
    EXPECT_EQ(Platform_Messages()[2].text, std::string(399, 'x'));
}

// The console and standard error are UTF-8 terminals: a message of the weld checks reaches them
// with its sign as the box shows it, "≥" where the text holds the byte 0xF2 ("‗" in code page
// 850), in the console mode and as the batch run's record of a box.
TEST_F(MessageOutput, TerminalsGetTheSignsAsUtf8) {
    const char* text = "NA-DE: Blechdicke tmax ‗ 3 mm: Nahtdicke a = %.1lf mm ¾ amin"_cp;
    const std::string expected = "NA-DE: Blechdicke tmax \u2265 3 mm: Nahtdicke a = 2.0 mm \u2264 amin";
    Set_Message_Output_Mode(MESSAGE_MODE_CONSOLE);
    testing::internal::CaptureStdout();
    Emit_Message(text, 2.0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected + "\n");

    Set_Windowless_Run(1);
    Set_Message_Output_Mode(MESSAGE_MODE_WINDOW);
    testing::internal::CaptureStderr();
    Emit_Message(text, 2.0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(expected), std::string::npos);
    Set_Windowless_Run(0);
}
