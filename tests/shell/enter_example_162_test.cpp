// The fatigue example (examples/162) entered through the register pages of a new position, with
// queued mouse and key events only: the main sheet starts at the variant's defaults, every value
// in which the example differs from them is clicked, chosen or typed on its page, and the end
// dialog saves.  The input file written must be the example's byte for byte, and the print list the
// reviewed list of the example, whose wheel-load and fatigue values were worked by hand
// (example_print_lists_test.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "crane_runway/crane_runway.h"
#include "shell/main_sheet_fixture.h"
#include "shell/print_list_layout.h"
#include "support/screen_png.h"
#include "test_support.h"

namespace {

class EnterExample162 : public MainSheetFixture {
protected:
    // The blocks of the pages keep their choices (steel grade, profile) between builds: they
    // start clean and are left clean for the next test of the run.
    void SetUp() override {
        MainSheetFixture::SetUp();
        Reset_Plate_Input_Blocks();
        Reset_Profile_Selection_Blocks();
        Register_Input_Page_Services();  // as the program's start hands them down
    }
    void TearDown() override {
        MainSheetFixture::TearDown();
        Set_Crane_Runway_Page_Services(nullptr);
        Reset_Plate_Input_Blocks();
        Reset_Profile_Selection_Blocks();
    }

    // The item of the main page that works on the target (number field: the double; check box,
    // radio button, choice: the int, a radio button also by its own value), or null.
    static ViewAreaItem* Item(int kind, const void* target, int own = -1) {
        for (ViewAreaItem* i = Get_View_Area_First_Item(Get_Main_View_Area()); i != nullptr; i = i->next) {
            if (i->kind != kind) continue;
            const void* on = kind == VIEW_ITEM_NUMBER_FIELD ? static_cast<const void*>(i->number) : i->value;
            if (on == target && (own < 0 || i->aux == own)) return i;
        }
        return nullptr;
    }
    // The screen position of an item's anchor (the start of its base line).
    static void Screen_Of(const ViewAreaItem* item, int* x, int* y) {
        const int view = Get_Main_View_Area();
        int ox = 0, oy = 0, sx = 0, sy = 0;
        Get_Scrollable_View_Area_Origin(view, &ox, &oy);
        Inquire_Scrollable_Area_PS(Get_Scrollable_View_Area(view)->area, &sx, &sy);
        *x = ox + item->x1 - sx;
        *y = oy + item->y1 - sy;
    }
    // A click beside the box of a check box or radio button (on its label's start).
    static void Toggle(int kind, int* target, int own = -1) {
        const ViewAreaItem* item = Item(kind, target, own);
        ASSERT_NE(item, nullptr) << "no such item on the page";
        ASSERT_TRUE(item->active == nullptr || *item->active) << "the item is inactive";
        int x = 0, y = 0;
        Screen_Of(item, &x, &y);
        Click(x - 10, y - 4);
    }
    // Into the number field, the shown text removed, the new one typed; a click on an empty
    // spot of the page stores it and leaves the field.
    static void Type(double* target, const char* text) {
        const ViewAreaItem* item = Item(VIEW_ITEM_NUMBER_FIELD, target);
        ASSERT_NE(item, nullptr) << "no field for " << text;
        ASSERT_TRUE(item->active == nullptr || *item->active) << "the field for " << text << " is inactive";
        int x = 0, y = 0;
        Screen_Of(item, &x, &y);
        Click(x + 4, y - 4);
        for (int i = 0; i < 16; ++i) Queue_Key(INPUT_KEY_BACKSPACE);
        for (const char* c = text; *c != '\0'; ++c) Queue_Char(*c);
        Settle();
        Click(Get_NPIXEL_X() - 60, Get_NPIXEL_Y() - 60);
    }
    // The drop-down list opened by a click and the entry clicked in it (rows 13 pixels apart
    // below the field, all shown when they fit under it).
    static void Choose(int* target, int entry) {
        const ViewAreaItem* item = Item(VIEW_ITEM_CHOICE_LIST, target);
        ASSERT_NE(item, nullptr) << "no choice for entry " << entry;
        ASSERT_TRUE(item->active == nullptr || *item->active) << "the choice is inactive";
        int x = 0, y = 0;
        Screen_Of(item, &x, &y);
        ASSERT_LT(13 * item->aux2 + 6, Get_NPIXEL_Y() - y - 30) << "the list opens below its field";
        Click(x + 5, y - 4);
        const int row_y = y + 5 + 2 + 13 * entry + 6;
        Queue_Event(INPUT_MOUSE_MOVE, x + 10, row_y);
        Settle();
        Click(x + 10, row_y);
    }
    static void Tab(int register_number) { Click(40 + 71 * (register_number - 1), 40); }
    static void Expect_Page(const char* name) {
        Expect_Screen_Matches_Png("shell", name, 0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
    }
};

TEST_F(EnterExample162, ThroughThePages) {
    Open_New_Position(162);
    PositionRecord& r = PositionRecordInstance;
    DialogValues& d = DialogValuesInstance;

    // register 1: transverse stiffeners welded on with a = 5 mm to the flanges and the web,
    // panel length a = 600 cm
    Expect_Page("enter_162_register1_defaults");
    Toggle(VIEW_ITEM_CHECK_BOX, &r.transverse_stiffeners);
    Type(&r.transverse_weld_flange, "5");
    Type(&r.transverse_weld_web, "5");
    Type(&r.transverse_spacing, "600");
    Expect_Page("enter_162_register1_example");

    // register 2: F_z,Ed = 110 kN; n_y = 0 on the bottom flange, then the wheel back on the top
    // flange; rail form A 75, fixed with HV bolts
    Tab(2);
    Expect_Page("enter_162_register2_defaults");
    Type(&r.F_z_Ed, "110");
    Choose(&r.wheel_load_position, 1);
    Type(&r.n_y, "0");
    Choose(&r.wheel_load_position, 0);
    Choose(&r.rail.kind, RAIL_FORM_A);
    Choose(&d.form_a_index, 3);
    Toggle(VIEW_ITEM_RADIO_BUTTON, &d.weld_flag, 0);
    Expect_Page("enter_162_register2_example");

    // register 3: the notch points follow from the geometry
    Tab(3);
    Expect_Page("enter_162_register3_example");

    // register 4: forces on the stiffened section, My = 180 and -40 kNm
    Tab(4);
    Expect_Page("enter_162_register4_defaults");
    Toggle(VIEW_ITEM_RADIO_BUTTON, &r.forces_on_unstiffened_section, 0);
    const EditTable* table = Get_Edit_Table(Get_Load_Table_Editor(0));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->row_count, 2);
    Type(&static_cast<LoadEditorRow*>(table->first->record)->My, "180");
    table = Get_Edit_Table(Get_Load_Table_Editor(0));
    Type(&static_cast<LoadEditorRow*>(table->first->next->record)->My, "-40");
    Expect_Page("enter_162_register4_example");

    EXPECT_EQ(Save_And_End(), 1);
    // The saved file is the shipped example, byte for byte, and the print list the reviewed one.
    Expect_Saved_As_Shipped_Example(162, folder.file("P001_01.INP"), folder.file("P001_01.OLI"));
}

// Crane class S4 with the wheel load in the web plane (e_y = 0): EN 1993-6 5.7.2(3) asks for an
// eccentricity of at least max(t_w/2, b_k/4) = max(11/2, 75/4) = 18.75 mm (HE400A, rail A 75), so
// the fatigue check cannot be made.  With online calculation the crane-runway page says so at
// once where the utilisation would stand; ending with saving keeps the engineer's input and says
// once that, and why, the saved position cannot be calculated.
TEST_F(EnterExample162, EccentricityTooSmallForS4IsToldAtOnceAndOnSaving) {
    Open_Example(162);
    PositionRecord& r = PositionRecordInstance;
    r.online_recalc = 1;
    Tab(2);
    ASSERT_EQ(RegisterState, 2);
    Type(&r.e_y, "0");
    Choose(&r.rail.crane_class, 4);
    Settle();
    ASSERT_EQ(r.rail.crane_class, 4);
    EXPECT_EQ(r.check_error, 1);
    EXPECT_STREQ(r.input_error, "Kranklasse S4: Exzentrizität der Kranbahnlast zu gering"_cp);
    Expect_Page("main_sheet_162_eccentricity_too_small");
    const std::size_t shown = Platform_Messages().size();

    Tool(8);
    ASSERT_TRUE(Soon([] { return Get_Open_Prop_Sheet_Count() > 1; }));
    Queue_Key(INPUT_KEY_ENTER);  // "speichern und beenden"
    ASSERT_TRUE(Soon([] {
        return !Platform_Messages().empty() && Platform_Messages().back().title == "Eingabe gespeichert";
    })) << "no message after saving";
    Settle();
    Queue_Key(INPUT_KEY_ENTER);
    EXPECT_EQ(Finish(), 1);
    std::vector<std::string> boxes;
    for (std::size_t k = shown; k < Platform_Messages().size(); ++k) boxes.push_back(Platform_Messages()[k].text);
    ASSERT_EQ(boxes.size(), 1u) << "one message, not the check's own as well";
    EXPECT_EQ(boxes[0], std::string("Die Eingabe ist gespeichert, die Position kann so aber nicht berechnet werden:\n") +
                            "Kranklasse S4: Exzentrizität der Kranbahnlast zu gering"_cp);
    PositionRecord saved{};
    ASSERT_TRUE(Read_Saved(&saved));
    EXPECT_EQ(saved.rail.crane_class, 4) << "the input is saved as entered";
    EXPECT_DOUBLE_EQ(saved.e_y, 0.0);
    Free_Position_Record(&saved);
    // the print list names the limit: b_k/4 = 75/4 = 18.75 mm
    const std::string list = Read_File(folder.file("P001_01.OLI"));
    EXPECT_NE(list.find("= 18.8 mm"), std::string::npos);
}

// A flat-bar stiffener on the web of the fatigue example, entered on register 1 with the throat of
// its welds to the web a_st = 6 mm.  The flat bar's section has no welds of its own (its
// normalisation clears them at every build), so the throat stays with the stiffener group: it is
// still shown after a change of register, the saved file holds it, and the check of the file
// read again prints it and places the weld-toe notch points by it.  Flat 100 x 10 at
// d_st,0 = 150 mm: the toes lie t/2 + a / cos 45° = 5 + 6 sqrt 2 = 13.485 mm either side of the
// stiffener's centre line, z_f = 150 - 13.485 = 136.5 mm and 150 + 13.485 = 163.5 mm.
TEST_F(EnterExample162, StiffenerWeldThroatOfAFlatBarIsKeptSavedAndPrinted) {
    Open_Example(162);
    PositionRecord& r = PositionRecordInstance;
    DialogValues& d = DialogValuesInstance;
    StiffenerGroup& group = r.stiffener_groups[0];
    Toggle(VIEW_ITEM_CHECK_BOX, &r.longitudinal_stiffeners);
    Type(&d.stiffener_counts[0], "1");
    Type(&group.first_distance, "150");
    ASSERT_EQ(group.profile.type, PROFILE_FLAT_BAR);
    Type(&group.profile.h, "100");
    Type(&group.profile.t_w, "10");
    Type(&group.extra_length, "6");
    EXPECT_DOUBLE_EQ(group.extra_length, 6.0);
    Tab(3);
    ASSERT_EQ(RegisterState, 3);
    Tab(1);
    ASSERT_EQ(RegisterState, 1);
    const ViewAreaItem* field = Item(VIEW_ITEM_NUMBER_FIELD, &group.extra_length);
    ASSERT_NE(field, nullptr) << "a_st on register 1";
    EXPECT_DOUBLE_EQ(group.extra_length, 6.0) << "after a change of register";
    EXPECT_DOUBLE_EQ(group.profile.h, 100.0);

    ASSERT_EQ(Save_And_End(), 1);

    PositionRecord saved{};
    ASSERT_TRUE(Read_Saved(&saved));
    EXPECT_EQ(saved.longitudinal_stiffeners, 1);
    EXPECT_EQ(saved.stiffener_groups[0].profile.type, PROFILE_FLAT_BAR);
    EXPECT_DOUBLE_EQ(saved.stiffener_groups[0].extra_length, 6.0) << "a_st in the saved file";
    std::vector<double> toes;
    for (int i = 0; i < saved.fatigue.notch_point_count; ++i)
        if (saved.fatigue.notch_points[i].point_kind == NOTCH_LONGITUDINAL_STIFFENER)
            toes.push_back(saved.fatigue.notch_points[i].z_f);
    ASSERT_FALSE(toes.empty()) << "the stiffener's notch points";
    for (double z : toes) EXPECT_NEAR(std::fabs(z - 150.0), 5.0 + 6.0 * std::sqrt(2.0), 1e-3) << z;
    Free_Position_Record(&saved);
    const std::string list = Read_File(folder.file("P001_01.OLI"));
    EXPECT_NE(list.find("Schweißnahtdicke a╬\\st╬r = 6.0 mm"_cp), std::string::npos) << "a_st in the print list";
}

// Without a plan editing tool the plot button writes the print list and says in plain words
// where the files stand, each by its whole path.
TEST_F(EnterExample162, PlotWithoutPlanToolNamesTheFiles) {
    Open_Example(162);
    Tool(6);
    ASSERT_TRUE(Soon([] { return !Platform_Messages().empty() && Platform_Messages().back().title == "Plotten"; }));
    Settle();
    Queue_Key(INPUT_KEY_ENTER);
    Settle();
    EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 1);
    const std::string text = Platform_Messages().back().text;
    EXPECT_EQ(text.find("Installationsproblem"), std::string::npos);
    EXPECT_NE(text.find("Ein Programm zur Planbearbeitung ist nicht eingerichtet."), std::string::npos) << text;
    const std::string list = std::filesystem::absolute(folder.file("P001_01.OLI")).lexically_normal().string();
    EXPECT_NE(text.find("Die Druckliste steht in\n" + list), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(list));
}

}  // namespace
