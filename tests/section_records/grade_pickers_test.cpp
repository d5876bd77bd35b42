// Concrete and reinforcing-steel grade pickers on a page and the definition dialogs of a free
// grade: the heights they take, the parameters shown in MN/m² and per mille while the page is
// open, the modulus that follows the strength, and what a cancelled definition leaves.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/platform.h"
#include "scoped_env.h"
#include "section_records/section_records.h"
#include "support/screen_png.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/toolkit.h"
#include "support/input_block_page.h"
#include "support/input_thread.h"

namespace {

class GradePickers : public InputBlockPage {
protected:
    void SetUp() override {
        InputBlockPage::SetUp();
        Set_Free_Grade_Dialog_Mode(0);
    }
    void TearDown() override {
        Set_Free_Grade_Dialog_Mode(0);
        InputBlockPage::TearDown();
    }
    // A page in a view area from (10, 40) to (700, 500) of a sheet 600 px high.
    void Open_Page() {
        Open_Sheet(600, 700, 500);
        Open_Value_Registry_Level();
        Begin_Page_Items(area);
    }
    void Close_Page() {
        Close_Value_Registry_Level();  // the shown values go back into the record's units
    }
};

TEST_F(GradePickers, HeightsByChosenGrade) {
    struct Case {
        const char* what;
        int list_flags;
        int mode;       // free-grade dialog mode
        int index;
        int height;
    } cases[] = {
        {"standard class", 0x7, 0, 9, 0},            // C25/30 (old classes first)
        {"lightweight class: its density", 0x7, 0, 24, 23},
        {"factor alpha asked for", 0xF, 0, 9, 23},
        {"lightweight and alpha", 0xF, 0, 24, 46},
        {"free: parameters on the page", 0x7, 0, 34, 183},
        {"free: the link", 0x7, 1, 34, 23},
    };
    for (const Case& c : cases) {
        Reset_Dialog_Test_State();
        Open_Page();
        Set_Free_Grade_Dialog_Mode(c.mode);
        GradeList* list = Make_Concrete_Grade_List(1, c.list_flags);
        ConcreteRecord concrete{};
        Set_Concrete_Class(&concrete, 3, 0, 2200.0);
        int index = c.index;
        EXPECT_EQ(Add_Labelled_Concrete_Grade_Picker(area, 20, 30, &concrete, list, &index), c.height) << c.what;
        Close_Page();
        Free_Grade_List(list);
        Remove_Scrollable_View_Area(area);
        area = -1;
    }
    Set_Free_Grade_Dialog_Mode(0);
    Open_Page();
    GradeList* steel_list = Make_Rebar_Grade_List(2);
    ReinforcingSteelRecord steel{};
    int index = 7;  // "frei"
    EXPECT_EQ(Add_Rebar_Grade_Picker(area, 20, 30, &steel, steel_list, &index), 107);
    index = 6;
    EXPECT_EQ(Add_Rebar_Grade_Picker(area, 20, 30, &steel, steel_list, &index), 0);
    Close_Page();
    Free_Grade_List(steel_list);
}

// While the page is open the record holds what the fields show: f_ck 25 MN/m², the strains in
// per mille (eps_c2 = -0.002 shows 2.000), and an automatic modulus follows the shown strength:
// DIN 1045-1 E_cm = 9500 (f_ck + 8)^(1/3) (0.8 + 0.2 (f_ck + 8)/88); for C25/30
// 9500 · 33^(1/3) = 30471.5 and 0.8 + 0.2 · 33/88 = 0.875: E_cm = 26662.6 MN/m².  Closing the
// page gives kN/m² and plain strains back.
TEST_F(GradePickers, FreeConcreteParametersShowMegapascalAndPerMille) {
    Open_Page();
    GradeList* list = Make_Concrete_Grade_List(1, 0x7);
    ConcreteRecord concrete{};
    Set_Concrete_Class(&concrete, 3, 0, 2200.0);
    concrete.auto_E = 1;
    concrete.E = 1.0;  // stale: the page recomputes it
    int index = 34;
    Add_Labelled_Concrete_Grade_Picker(area, 20, 60, &concrete, list, &index);
    EXPECT_NEAR(concrete.f_ck, 25.0, 1e-9);
    EXPECT_NEAR(concrete.eps_c2, 2.0, 1e-9);
    EXPECT_NEAR(concrete.E, 26662.6, 0.1);
    Show_Scrollable_View_Area(area);
    Expect_Screen_Matches_Png("section_records", "free_concrete_parameters", 10, 40, 700, 300);
    Close_Page();
    EXPECT_NEAR(concrete.f_ck, 25000.0, 1e-6);
    EXPECT_NEAR(concrete.eps_c2, -0.002, 1e-12);
    EXPECT_NEAR(concrete.E, 26662600.0, 100.0);
    Free_Grade_List(list);
}

// The definition dialog starts from C25/30; Enter keeps what it shows, a cancel (here: the input
// runs dry) gives the record back as it was, a free definition of the user included.
TEST_F(GradePickers, DefinitionDialogConfirmAndCancel) {
    ConcreteRecord concrete{};
    Set_Concrete_Class(&concrete, 7, 0, 2200.0);  // C45/55
    concrete.f_ck = 47000.0;                      // then changed by the user
    EXPECT_EQ(Edit_Free_Concrete(&concrete), 0);
    EXPECT_DOUBLE_EQ(concrete.f_ck, 47000.0);
    EXPECT_STREQ(Get_Last_Prop_Sheet_Title(), "Freie Definition des Betons");
    Queue_Key(INPUT_KEY_ENTER);
    EXPECT_EQ(Edit_Free_Concrete(&concrete), 1);
    EXPECT_NEAR(concrete.f_ck, 25000.0, 1e-6);
    EXPECT_STREQ(concrete.name, "C25/30");

    ReinforcingSteelRecord steel{};
    steel.f_yk = 420000.0;
    EXPECT_EQ(Edit_Free_Rebar(&steel), 0);
    EXPECT_DOUBLE_EQ(steel.f_yk, 420000.0);
    Queue_Key(INPUT_KEY_ENTER);
    EXPECT_EQ(Edit_Free_Rebar(&steel), 1);
    EXPECT_NEAR(steel.f_yk, 500000.0, 1e-6);
    EXPECT_NEAR(steel.E_s, 2.0e8, 1e-3);
}

// Typing in the dialog: f_ck 25.00 MN/m² with "5" added behind it reads 25.005 MN/m², stored as
// 25005 kN/m² after OK.
TEST_F(GradePickers, TypedStrengthGoesIntoTheRecordInKilonewtonPerSquareMetre) {
    ConcreteRecord concrete{};
    InputThread dialog([&] { return Edit_Free_Concrete(&concrete); });
    ASSERT_TRUE(dialog.Waits()) << "the dialog waits";
    ASSERT_TRUE(Get_Open_Prop_Sheet_Count() > 0 && Get_Page_View_Area() >= 0);
    Type_Into_Dialog_Field(20 + 75 + 20, 103 - 5, {INPUT_KEY_END}, "5");  // the f_ck field of the rows at (20, 0)
    // Enter has moved on to the next field; the OK button at the sheet's bottom right confirms
    Click_Sheet_OK();
    EXPECT_EQ(dialog.Join(), 1);  // OK ends the dialog
    EXPECT_NEAR(concrete.f_ck, 25005.0, 1e-6);
}

}  // namespace
