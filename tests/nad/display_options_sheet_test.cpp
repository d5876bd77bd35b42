// The sheet "Darstellungsoptionen" operated with the mouse: the choice between all rules and the
// rules of one application goes into the display options after OK and nowhere after cancel.
//
// Geometry on the 1280 x 1024 screen with two catalogue entries: the sheet is 320 x (130 + 2 x 18)
// = 166 pixels around the centre (640, 512), so it spans x 480 .. 799, y 429 .. 594; the list's
// view lies at (488, 459).  A radio button's label starts at its x, so a click 5 pixels right
// and 4 above its base line hits it: "alle Regeln" at (523, 475), "optimieren" at (523, 493),
// entry i at (543, 513 + 18 i).  "Abbrechen" stands at (492, 560), "OK" at (731, 560).
#include <gtest/gtest.h>

#include <string>

#include "nad/display_options.h"
#include "nad_fixture.h"
#include "support/screen_png.h"
#include "test_support.h"
#include "toolkit/dialog_fixture.h"
#include "support/input_thread.h"

namespace {

class DisplayOptionsSheet : public NADFixture {
protected:
    void SetUp() override {
        NADFixture::SetUp();
        Reset_Dialog_Test_State();
        Reset_NAD_Display_Options_Sheet();
        setenv("EXEC", exec.path().c_str(), 1);
        setenv("STEGBLECH_APPLICATION", "160", 1);
        // Entry 0: the running application 160 with its rule word for EN 1993 (positions 0 and 1:
        // the γM0/γM1 block and the γM2 rows); entry 1: application 151 without rule words.
        Add("Y3-A", "APP160.DEF",
            "#NAME\n\xAE" "Beulen\xAF\n#NADS -1\n 0 0 0 1100000 0 0 0 0 0 0\n#SERVICE\n\xAE" "Plattenbeulen\xAF\n");
        Add("Y3-B", "APP151.DEF", "#NADS 5\n#GROUP\n\n\xAE" "Stabwerke\xAF\n");
    }
    void TearDown() override {
        Reset_NAD_Display_Options_Sheet();
        Reset_Dialog_Test_State();
        NADFixture::TearDown();
    }
    void Add(const std::string& folder, const std::string& file, const std::string& content) {
        ASSERT_EQ(std::system(("mkdir -p '" + exec.file(folder) + "'").c_str()), 0);
        Write_File(exec.file(folder + "/" + file), content);
    }
    static void Click(int x, int y) {
        for (int kind : {INPUT_BUTTON_DOWN, INPUT_BUTTON_UP}) {
            InputEvent e{};
            e.kind = kind;
            e.x = x;
            e.y = y;
            e.button = 1;
            e.clicks = 1;
            Push_Input_Event(&e);
        }
    }
    static void Click_Entry(int i) { Click(543, 513 + 18 * i); }
    static void Click_All_Rules() { Click(523, 475); }
    static void Click_Optimise() { Click(523, 493); }
    static void Click_OK() { Click(758, 570); }
    static void Click_Cancel() { Click(530, 570); }
    // The EN 1993 switches S10 ... S0 as a word.
    static std::string Switches() {
        const EC3DisplaySwitches* s = Compute_EC3_Display_Switches();
        std::string word;
        for (int k = 10; k >= 0; --k) word += s->S[k] ? '1' : '0';
        return word;
    }
    TempFolder exec;
};

}  // namespace

// The switches worked from the catalogue: the rule word "1100000" shows positions 0 (S10) and 1
// (S9) only; application 151 without rule words shows S10, S9, S6 and S5; all rules: every switch.
TEST_F(DisplayOptionsSheet, ChoiceRoundTrip) {
    Scan_Application_Catalogue();
    ASSERT_EQ(Get_Application_Catalogue()->count, 2);
    EXPECT_EQ(Select_Display_Application(), 160);
    EXPECT_EQ(Switches(), "11000000000");

    const struct {
        const char* what;
        void (*clicks)();
        int result, optimise, chosen_index, application;
        const char* switches;
    } steps[] = {
        {"the other application", [] { Click_Entry(1); Click_OK(); }, 1, 1, 1, 151, "11001100000"},
        {"all rules, cancelled", [] { Click_All_Rules(); Click_Cancel(); }, 0, 1, 1, 151, "11001100000"},
        // the entries are inactive while all rules are chosen: the click on entry 0 does nothing
        {"all rules", [] { Click_All_Rules(); Click_Entry(0); Click_OK(); }, 1, 0, 1, 0, "11111111111"},
        {"back to the running application", [] { Click_Optimise(); Click_Entry(0); Click_OK(); }, 1, 1, 0, 160,
         "11000000000"},
    };
    for (const auto& s : steps) {
        s.clicks();
        EXPECT_EQ(Edit_NAD_Display_Options(), s.result) << s.what;
        const NADDisplayOptions* o = Get_NAD_Display_Options();
        EXPECT_EQ(o->optimise, s.optimise) << s.what;
        EXPECT_EQ(o->chosen_index, s.chosen_index) << s.what;
        EXPECT_EQ(Select_Display_Application(), s.application) << s.what;
        EXPECT_EQ(o->show_all, s.optimise == 0 ? 1 : 0) << s.what;
        EXPECT_EQ(Switches(), s.switches) << s.what;
        EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 0) << s.what;
    }
    EXPECT_EQ(Get_Last_Prop_Sheet_Title(), std::string("Darstellungsoptionen"));
}

TEST_F(DisplayOptionsSheet, WithoutApplicationsOnlyAllRulesCanBeChosen) {
    unsetenv("EXEC");
    // The sheet is 130 pixels high: y 447 .. 576, the list's view at y 477, "OK" at y 542.
    // "optimieren" is inactive: the click does nothing, OK keeps all rules.
    Click(523, 477 + 34);
    Click(758, 552);
    EXPECT_EQ(Edit_NAD_Display_Options(), 1);
    EXPECT_EQ(Get_NAD_Display_Options()->optimise, 0);
    EXPECT_EQ(Switches(), "11111111111");
}

// The sheet as the user sees it: the display optimised for the running application, the service
// texts in grey behind the names.
TEST_F(DisplayOptionsSheet, PictureOfTheSheet) {
    Scan_Application_Catalogue();
    Screen_Clear(0x808080);
    InputThread sheet(Edit_NAD_Display_Options);
    EXPECT_TRUE(sheet.Waits()) << "the sheet waits";
    EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 1);
    EXPECT_NE(Screen_Pixel(700, 540), 0x808080) << "the sheet is drawn";
    Expect_Screen_Matches_Png("nad", "display_options_sheet", 480, 429, 799, 594);
    EXPECT_EQ(sheet.Finish(), 0);  // the wait woken runs dry: the sheet is cancelled
}
