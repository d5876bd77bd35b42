// The fatigue example (examples/162) entered through the register pages of a new position, with
// queued mouse and key events only: the main sheet starts at the variant's defaults, every value
// in which the example differs from them is clicked, chosen or typed on its page, and the end
// dialog saves.  The input file written must be the example's, apart from the few values that the
// pages hold otherwise (listed at the comparison, with the reason for each); the print list must
// carry the text of the reviewed list of the example, whose wheel-load and fatigue values were
// worked by hand (example_print_lists_test.cpp).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "crane_runway/crane_runway.h"
#include "shell/main_sheet_fixture.h"
#include "support/print_list_text.h"
#include "support/screen_png.h"

namespace {

std::string Enter162_Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces every occurrence of from in text at or after start; count: how many there must be.
void Enter162_Replace(std::string* text, const std::string& from, const std::string& to, int count = 1,
                      std::size_t start = 0) {
    int found = 0;
    for (std::size_t at = text->find(from, start); at != std::string::npos; at = text->find(from, at + to.size())) {
        text->replace(at, from.size(), to);
        ++found;
    }
    EXPECT_EQ(found, count) << from;
}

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

    // register 1: transverse stiffeners, panel length a = 600 cm
    Expect_Page("enter_162_register1_defaults");
    Toggle(VIEW_ITEM_CHECK_BOX, &r.transverse_stiffeners);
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

    Tool(8);
    ASSERT_TRUE(Soon([] { return Get_Open_Prop_Sheet_Count() > 1; }));
    Queue_Key(INPUT_KEY_ENTER);
    EXPECT_EQ(Finish(), 1);
    const std::string saved = Enter162_Read(folder.file("P001_01.INP"));
    std::string example = Enter162_Read(std::string(STEGBLECH_SOURCE_DIR) + "/examples/162/P001_01.INP");
    // What the pages cannot give as the example file holds it:
    // - The clamp bolts (M16, 8.8) of a shear-rigid rail without welds are preloaded HV sets on
    //   the page (EN 1090-2, EN 14399-4): the large width across flats s = 27 mm, e = 29.56 mm,
    //   washers t = 4 mm under head and nut and the set's nut height 14.8 mm, where the example
    //   holds the normal nut of an M16 (s = 24 mm, e = 26.17 mm, washer 3 mm, nut 15.9 mm, one
    //   washer).
    Enter162_Replace(&example,
                     " 0 5 0 0 0.000000 0 0 5 0 0 640.000000 800.000000 16.000000 2.000000 0.000000 201.061930 "
                     "157.000000 24.000000 26.170000 3.000000 30.000000 10.000000 15.900000 0.000000 0.000000 "
                     "0.000000 0 0 0 0.000000 0.000000 12.000000 0.000000 1 0 0.000000 0\n",
                     " 0 5 0 0 0.000000 1 0 5 0 0 640.000000 800.000000 16.000000 2.000000 0.000000 201.061930 "
                     "157.000000 27.000000 29.560000 4.000000 30.000000 10.000000 14.800000 0.000000 0.000000 "
                     "0.000000 0 0 0 0.000000 0.000000 12.000000 0.000000 2 0 0.000000 0\n");
    // - The standard damage-equivalence factors stand in the record as the page shows them:
    //   crane class S2 and the next class S3 (EN 1993-6 Table 2.12: lambda_sigma 0.315 and 0.397,
    //   lambda_tau 0.500 and 0.575); the example leaves them 0.
    Enter162_Replace(&example, " 0.000000 0.000000 0.000000 0.000000\n 1 1 0 34\n",
                     " 0.315000 0.500000 0.397000 0.575000\n 1 1 0 34\n");
    // - The fatigue variant has no GZT table on its pages; the example carries two empty rows.
    const std::string blank_row =
        " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
    Enter162_Replace(&example, " 2 0\n" + blank_row + blank_row, " 0 0\n");
    // - The stiffener sections carry the strengths of their grade S235 once the position was
    //   checked (f_y 235, f_u 360 N/mm² up to 40 mm, 215 and 360 above; as the girder's line), and
    //   the flat bar of the transverse stiffeners, checked when it is shown, counts as rolled.
    const std::string unchecked_s235 =
        " 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 0.000000 0.000000 "
        "0.000000 0.000000 0.000000 0.000000\n";
    const std::string checked_s235 =
        " 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 235.000000 360.000000 "
        "215.000000 360.000000 215.000000 360.000000\n";
    Enter162_Replace(&example, unchecked_s235, checked_s235, 4, example.find("L~70~X~7"));
    Enter162_Replace(&example,
                     " 0 1 120.000000 20.000000 0.000000 0.000000 0.000000 0.000000 0 0.000000 0.000000 0.000000\n",
                     " 0 1 120.000000 20.000000 0.000000 0.000000 0.000000 0.000000 1 0.000000 0.000000 0.000000\n");
    EXPECT_EQ(saved, example);

    // The print list written at the end holds the text of the reviewed list of the example at
    // its detail level (1), line for line.  Its figures are not compared: the rail fastening is
    // drawn with the HV sets' larger nuts and washers.
    EXPECT_EQ(Print_List_Text_Lines(Enter162_Read(folder.file("P001_01.OLI"))),
              Print_List_Text_Lines(
                  Enter162_Read(std::string(STEGBLECH_SOURCE_DIR) + "/tests/shell/expected/example_162_level1.oli")));
}

}  // namespace
