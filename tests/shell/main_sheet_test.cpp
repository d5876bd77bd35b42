// The main sheet driven like the engineer drives it: low-level mouse and key events queued while
// the event loop runs on its own thread, for a copy of the plate-buckling example.  Registers are
// switched by their tabs, the toolbar's commands chosen in the bar, the end dialog confirmed; the
// input file written at the end is compared with the record it must hold.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "shell/position_fixture.h"
#include "support/screen_png.h"
#include "test_support.h"
#include "toolkit/dialog_fixture.h"

namespace {

std::string Read_Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

template <typename Condition>
bool Soon(Condition condition) {
    for (int i = 0; i < 1000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

class MainSheet : public PositionFixture {
protected:
    TempFolder folder;
    std::thread loop;
    int exit_code = -99;

    void SetUp() override {
        PositionFixture::SetUp();
        Reset_Dialog_Test_State();
        Reset_Main_Sheet();
        Reset_Shell_Dialogs();
        Reset_Icon_Bars();
        Reset_Load_Table_Editor_State();
        ResultsShownFlag = 0;
        ManyCollectivesWarningPending = 1;
        setenv("TEMP", folder.path().c_str(), 1);
    }
    void TearDown() override {
        if (loop.joinable()) {
            Set_Input_Source_Attached(0);
            Queue_Event(INPUT_MOUSE_MOVE, 1, 1);
            loop.join();
        }
        Free_Position_Record(&PositionRecordInstance);
        PositionRecordInstance = PositionRecord{};
        Reset_Load_Table_Editor_State();
        Set_Print_List_Suffix("");
        unsetenv("TEMP");
        Reset_Position_Files();
        Reset_Dialog_Test_State();
        PositionFixture::TearDown();
    }

    // The example of the variant copied into the test's folder, loaded and shown in the main
    // sheet, whose loop then runs on its own thread with the input attached as in the window.
    void Open_Example(int application, bool run_loop = true) {
        Use_Application(application);
        const std::string source = std::string(STEGBLECH_SOURCE_DIR) + "/examples/" + std::to_string(application);
        for (const char* name : {"P001_01.INP", "P001_01.TXT"})
            std::filesystem::copy_file(source + "/" + name, folder.file(name));
        ASSERT_NE(Set_Base_Path(folder.file("P001").c_str()), nullptr);
        Set_Position_Input_Suffix("_01.INP");
        Set_Print_List_Suffix("_01.OLI");
        Read_Position_Header_File(folder.file("P001").c_str(), "_01.TXT");
        Setup_Main_Sheet();
        Init_GUI_Colours();
        ASSERT_EQ(Load_Position_Input(), 1);
        Update_Derived_Data();
        Activate_Prop_Sheet();
        if (!run_loop) return;
        Set_Input_Source_Attached(1);
        loop = std::thread([this] { exit_code = Run_Main_Loop(); });
        Settle();
    }
    // Waits until the loop has taken every queued event and drawn its page again.
    static void Settle() {
        Soon([] { return Get_Input_Event_Count() == 0; });
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    static void Click(int x, int y) {
        Queue_Event(INPUT_MOUSE_MOVE, x, y);
        Queue_Click(x, y);
        Settle();
    }
    // A toolbar button (1-based, as in the bar from the left): into the bar, then pressed.
    static void Tool(int button) {
        static const int offsets[] = {45, 100, 155, 200, 245, 290, 335, 380};
        const int x = Get_NPIXEL_X() - 428 + offsets[button - 1] + 20, y = 3 + 6 + 18;
        Queue_Event(INPUT_MOUSE_MOVE, x, y);  // the bar reports the mouse, its tracking begins
        Settle();
        Queue_Event(INPUT_MOUSE_MOVE, x, y);
        Queue_Click(x, y);
        Settle();
        Queue_Event(INPUT_MOUSE_MOVE, 600, 600);  // out of the bar again
        Settle();
    }
    int Finish() {
        loop.join();
        return exit_code;
    }
};

// Tabs of variant 160: 1 at 4..74, 2 at 75..145, the load register (4) at 146..216.
TEST_F(MainSheet, TabsSelectTheRegisters) {
    Open_Example(160);
    EXPECT_EQ(RegisterState, 1);
    Click(110, 40);
    EXPECT_EQ(RegisterState, 2);
    Expect_Screen_Matches_Png("shell", "main_sheet_160_register2", 0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
    Click(180, 40);
    EXPECT_EQ(RegisterState, 4);
    Expect_Screen_Matches_Png("shell", "main_sheet_160_register4", 0, 0, Get_NPIXEL_X() - 1, 400);
    Click(40, 40);
    EXPECT_EQ(RegisterState, 1);
    Expect_Screen_Matches_Png("shell", "main_sheet_160_register1", 0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
}

// The online switch: on the load register it calculates at once and the page shows the
// utilisation of each row; switched off, the next change shows none.
TEST_F(MainSheet, OnlineCalculationOnTheLoadRegister) {
    Open_Example(160);
    PositionRecordInstance.online_recalc = 0;
    Click(180, 40);
    EXPECT_EQ(ResultsShownFlag, 0);
    Tool(1);
    EXPECT_EQ(PositionRecordInstance.online_recalc, 1);
    EXPECT_TRUE(Soon([] { return ResultsShownFlag == 1; }))
        << "switched on while the load register is shown: calculated at once";
    Settle();
    EXPECT_GT(PositionRecordInstance.max_utilisation, 0.0);
    Expect_Screen_Matches_Png("shell", "main_sheet_160_online", 0, 0, Get_NPIXEL_X() - 1, 400);
}

// The toolbar's commands as the loop carries them out: the online switch off and on again (on
// register 1 only the switch changes), help by variant and register.
TEST_F(MainSheet, ToolbarCommandsOnlineAndHelp) {
    Open_Example(160, false);
    PositionRecordInstance.online_recalc = 1;
    EXPECT_EQ(Run_Toolbar_Command(TOOL_ONLINE, 1), -1);
    EXPECT_EQ(PositionRecordInstance.online_recalc, 0);
    ResultsShownFlag = 0;
    EXPECT_EQ(Run_Toolbar_Command(TOOL_ONLINE, 1), -1);
    EXPECT_EQ(PositionRecordInstance.online_recalc, 1);
    EXPECT_EQ(ResultsShownFlag, 0) << "register 1: no calculation";
    RegisterState = 4;
    EXPECT_EQ(Run_Toolbar_Command(TOOL_HELP, 4), -1);
    ASSERT_FALSE(Platform_Viewer_Requests().empty());
    EXPECT_NE(Platform_Viewer_Requests().back().find("ec370_register4"), std::string::npos);
}

// End: "speichern und beenden" (the dialog's default) with Enter writes the print list and the
// input file and ends with 1; the file holds what the record holds.
TEST_F(MainSheet, EndWithSavingWritesTheInputFile) {
    Open_Example(160);
    // a change the engineer made; while the sheet is open the record holds the pages' units (cm)
    PositionRecordInstance.transverse_spacing = 275.0;
    Tool(8);
    EXPECT_TRUE(Soon([] { return Get_Open_Prop_Sheet_Count() > 1; })) << "the end dialog is open";
    Queue_Key(INPUT_KEY_ENTER);
    EXPECT_EQ(Finish(), 1);
    EXPECT_TRUE(std::filesystem::exists(folder.file("P001_01.OLI")));
    PositionRecord expected{};
    Reset_Position_Record(&expected);
    std::FILE* in = std::fopen(folder.file("P001_01.INP").c_str(), "rb");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(Read_Position_Input(in, &expected), POSITION_INPUT_READ);
    std::fclose(in);
    EXPECT_DOUBLE_EQ(expected.transverse_spacing, 2750.0);
    Free_Position_Record(&expected);
}

// Cancel keeps the sheet; "beenden ohne zu speichern" ends with 0 and leaves the file as it was.
TEST_F(MainSheet, EndWithoutSavingLeavesTheInputFile) {
    Open_Example(160);
    const std::string before = Read_Text(folder.file("P001_01.INP"));
    PositionRecordInstance.transverse_spacing = 2750.0;
    Tool(8);
    ASSERT_TRUE(Soon([] { return Get_Open_Prop_Sheet_Count() > 1; }));
    Queue_Key(INPUT_KEY_ESCAPE);
    Settle();
    EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 1) << "cancelled: the main sheet alone";
    Tool(8);
    ASSERT_TRUE(Soon([] { return Get_Open_Prop_Sheet_Count() > 1; }));
    // the second radio button ("beenden ohne zu speichern"), then OK
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Get_Last_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    Queue_Click(x1 + 10 + 20 + 25, y1 + 40 + 56 - 5);
    Settle();
    Queue_Key(INPUT_KEY_ENTER);
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(Read_Text(folder.file("P001_01.INP")), before);
}

TEST(MainSheetHelp, TopicsByVariantAndRegister) {
    EXPECT_STREQ(Main_Help_Topic(163, 3), "ec373_register4");
    EXPECT_STREQ(Main_Help_Topic(160, 3), "");
    EXPECT_STREQ(Main_Help_Topic(162, 5), "ec372_register1");
    EXPECT_STREQ(Main_Help_Topic(150, 1), "");
}

TEST(UtilisationVerdict, ValueDecidesNotItsRoundedText) {
    struct Case {
        double u;
        const char* text;
        int rgb;
    } cases[] = {
        {1.0, "1.000  \xF3 1  ok", 0x008000},
        {1.0004, "1.000  > 1  nicht ok !!", 0xFF0000},
        {0.005, "XXXXXX", 0x828282},
        {1500.0, "XXXXXX", 0x828282},
    };
    for (const Case& c : cases) {
        char text[64];
        int rgb = 0;
        Format_Utilisation_Verdict(c.u, 0, text, sizeof text, &rgb);
        EXPECT_STREQ(text, c.text) << c.u;
        EXPECT_EQ(rgb, c.rgb) << c.u;
    }
}

}  // namespace
