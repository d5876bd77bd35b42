// The load-introduction example (examples/163) entered by hand: a new position of variant 163 at
// the variant's defaults, the example's values put in through the register pages with mouse and
// keyboard events only, ended with "speichern und beenden".  The saved input file must equal the
// example and the print list the reviewed list of the example.  Every register page is compared
// with a reviewed picture at the defaults and with the example's values.
//
// What the example changes against the defaults (the default record written and compared with
// the example; the example is the file the program saves): register 1 no transverse stiffeners; register 2 a crane-runway girder with the
// rail A 75, F_z,Ed 150 kN (ULS) and 110 kN (SLS), and the check of the elastic behaviour switched
// on.  The rail's wear (25 %), its clamp bolts M16 8.8 and the load tables keep their defaults.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "crane_runway/crane_runway.h"
#include "shell/crane_runway_input.h"
#include "shell/dialog_values.h"
#include "shell/main_sheet_fixture.h"
#include "shell/print_list_layout.h"
#include "support/screen_png.h"
#include "test_support.h"

class EnterExample163 : public MainSheetFixture {
protected:
    // The crane-runway blocks of register 2 come from the shell as at the program's start.
    void SetUp() override {
        MainSheetFixture::SetUp();
        Register_Input_Page_Services();
    }
    void TearDown() override {
        MainSheetFixture::TearDown();
        Set_Crane_Runway_Page_Services(nullptr);
    }

    // ---- the page's items, found by the value they edit or the label they show ----
    static ViewAreaItem* First_Item() { return Get_View_Area_First_Item(Get_Main_View_Area()); }
    static ViewAreaItem* Field_Of(const double* value) {
        for (ViewAreaItem* i = First_Item(); i != nullptr; i = i->next)
            if (i->kind == VIEW_ITEM_NUMBER_FIELD && i->number == value) return i;
        return nullptr;
    }
    static ViewAreaItem* Choice_Of(const int* value) {
        for (ViewAreaItem* i = First_Item(); i != nullptr; i = i->next)
            if (i->kind == VIEW_ITEM_CHOICE_LIST && i->value == value) return i;
        return nullptr;
    }
    // A check box or radio button by its label (code page 850).
    static ViewAreaItem* Toggle_Labelled(const char* label) {
        for (ViewAreaItem* i = First_Item(); i != nullptr; i = i->next)
            if ((i->kind == VIEW_ITEM_CHECK_BOX || i->kind == VIEW_ITEM_RADIO_BUTTON) && i->text != nullptr &&
                std::strcmp(i->text, label) == 0)
                return i;
        return nullptr;
    }

    // The item's anchor on the screen; the page is scrolled with the wheel until the item shows.
    static void Into_View(const ViewAreaItem* item, int* x, int* y) {
        const int view = Get_Main_View_Area();
        for (int turn = 0;; ++turn) {
            int ox = 0, oy = 0, w = 0, h = 0, sx = 0, sy = 0;
            Get_Scrollable_View_Area_Origin(view, &ox, &oy);
            Get_Scrollable_View_Area_Size(view, &w, &h);
            Inquire_Scrollable_Area_PS(Get_Scrollable_View_Area(view)->area, &sx, &sy);
            *x = ox + item->x1 - sx;
            *y = oy + item->y1 - sy;
            const int steps = *y - 20 < oy ? 1 : *y + 10 > oy + h ? -1 : 0;
            if (steps == 0 || turn == 20) return;
            InputEvent e{};
            e.kind = INPUT_WHEEL;
            e.x = ox + w / 2;
            e.y = oy + h / 2;
            e.wheel = steps;
            Queue_Event(INPUT_MOUSE_MOVE, e.x, e.y);
            Push_Input_Event(&e);
            Settle();
        }
    }
    // After a field was left with Enter the next field's editor (or list) is open: Escape leaves
    // it as it was.
    static void Close_Next_Editor(int saved_before) {
        if (Get_Saved_Screen_Rectangle_Count() > saved_before) {
            Queue_Key(INPUT_KEY_ESCAPE);
            Settle();
        }
    }

    // ---- the engineer's hands ----
    // Clicks into the field of the value, replaces its text by the typed one and ends with Enter.
    static void Type(const double* value, const char* typed) {
        const ViewAreaItem* field = Field_Of(value);
        ASSERT_NE(field, nullptr) << "no field for " << typed;
        int x = 0, y = 0;
        Into_View(field, &x, &y);
        const int saved = Get_Saved_Screen_Rectangle_Count();
        Queue_Event(INPUT_MOUSE_MOVE, x + 10, y - 5);
        Queue_Click(x + 10, y - 5);
        // the keys follow once the editor is open, as the engineer types them after seeing it
        ASSERT_TRUE(Soon([&] { return Get_Saved_Screen_Rectangle_Count() == saved + 1; }))
            << "the field's editor did not open for " << typed;
        Queue_Key(INPUT_KEY_END);
        for (int i = 0; i < 16; ++i) Queue_Key(INPUT_KEY_BACKSPACE);
        for (const char* p = typed; *p != '\0'; ++p) Queue_Char(*p);
        Queue_Key(INPUT_KEY_ENTER);
        Settle();
        Close_Next_Editor(saved);
    }
    // Clicks the check box or radio button with the label.
    static void Toggle(const char* label) {
        const ViewAreaItem* item = Toggle_Labelled(label);
        ASSERT_NE(item, nullptr) << label;
        int x = 0, y = 0;
        Into_View(item, &x, &y);
        Click(x - 10, y - 4);
    }
    // The list that follows the label on the page.
    static ViewAreaItem* Choice_After(const char* label) {
        bool seen = false;
        for (ViewAreaItem* i = First_Item(); i != nullptr; i = i->next) {
            if (i->kind == VIEW_ITEM_TEXT && i->text != nullptr && std::strcmp(i->text, label) == 0) seen = true;
            if (seen && i->kind == VIEW_ITEM_CHOICE_LIST) return i;
        }
        return nullptr;
    }
    // Opens the list of the value and clicks the entry whose text begins with entry.
    static void Choose(const int* value, const char* entry) { Choose_In(Choice_Of(value), entry); }
    static void Choose_In(const ViewAreaItem* item, const char* entry) {
        ASSERT_NE(item, nullptr) << entry;
        const int count = item->aux2;
        const int* target = item->value;  // the page is built anew after the click: the item goes
        int index = -1;
        for (int i = 0; i < count && index < 0; ++i)
            if (std::strncmp(item->list.entries[i].text, entry, std::strlen(entry)) == 0) index = i;
        ASSERT_GE(index, 0) << "no entry " << entry;
        int x = 0, y = 0;
        Into_View(item, &x, &y);
        Queue_Event(INPUT_MOUSE_MOVE, x + 5, y - 4);
        Queue_Click(x + 5, y - 4);
        Settle();
        // the list below the field when it fits there, else above it (the toolkit's rule)
        const int height = 13 * count + 6;
        ASSERT_TRUE(height < Get_NPIXEL_Y() - y - 30 || height < y - 30) << "a list with a scroll bar";
        const int top = height < Get_NPIXEL_Y() - y - 30 ? y + 5 : y - height - 13;
        const int ex = x + 10, ey = top + 2 + 13 * index + 6;
        Queue_Event(INPUT_MOUSE_MOVE, ex, ey);
        Queue_Click(ex, ey);
        Settle();
        EXPECT_EQ(*target, index) << entry;
    }
    static void Register_Tab(int number) { Click(40 + 71 * (number - 1), 40); }
    static void Expect_Page(const char* name, int bottom) {
        Expect_Screen_Matches_Png("shell", name, 0, 0, Get_NPIXEL_X() - 1, bottom);
    }
};


TEST_F(EnterExample163, ExampleEnteredThroughThePages) {
    Open_New_Position(163);
    PositionRecord* r = &PositionRecordInstance;
    const int bottom = Get_NPIXEL_Y() - 1;
    // the defaults: register 1 with the transverse stiffener (a flat bar 120 x 20), register 2 a
    // girder that is no crane runway, the load tables with one row each
    Expect_Page("enter_163_register1_default", bottom);
    Register_Tab(2);
    ASSERT_EQ(RegisterState, 2);
    Expect_Page("enter_163_register2_default", bottom);
    Register_Tab(3);
    ASSERT_EQ(RegisterState, 3);
    Expect_Page("enter_163_register3_default", 400);
    Register_Tab(4);
    ASSERT_EQ(RegisterState, 4);
    Expect_Page("enter_163_register4_default", 400);

    // register 1: no transverse stiffeners (their flat bar keeps its preset name "½ IPE270")
    Register_Tab(1);
    Toggle("Quersteifen");
    EXPECT_EQ(r->transverse_stiffeners, 0);
    Expect_Page("enter_163_register1_example", bottom);
    // register 2: a crane-runway girder with the wheel loads, the rail A 75 and the check of the
    // elastic behaviour; while the sheet is open the record holds the page's kN
    Register_Tab(2);
    Toggle("Kranbahnträger"_cp);
    EXPECT_EQ(r->crane_runway, 1);
    Type(&r->F_z_Ed_uls, "150");
    EXPECT_DOUBLE_EQ(r->F_z_Ed_uls, 150.0);
    Type(&r->F_z_Ed, "110");
    EXPECT_DOUBLE_EQ(r->F_z_Ed, 110.0);
    Toggle("Nachweis des elastischen Verhaltens (GZG)");
    EXPECT_EQ(r->load_introduction.check_sls, 1);
    Choose(&r->rail.kind, "Form A");
    // the defaults' welds stay chosen under the form-A rail, which the page names as not possible
    // until the engineer chooses its HV bolts
    EXPECT_EQ(DialogValuesInstance.weld_flag, 1);
    EXPECT_STREQ(r->input_error,
                 "Kranschiene: Schienenform A schubfest mit durchlaufenden Kehlnähten ist nicht möglich (Schienenform A "_cp
                 "schubfest mit HV-Schrauben oder schwimmend mit Klemmen)");
    Toggle("Verbindung mit HV-Schrauben");
    EXPECT_EQ(DialogValuesInstance.weld_flag, 0);
    Choose(&DialogValuesInstance.form_a_index, "75");
    // the clamp bolts chosen again stay chosen over the page's builds (M16 is the default)
    Choose_In(Choice_After("Schraubengröße"_cp), "M20");
    Register_Tab(3);
    Register_Tab(2);
    EXPECT_EQ(r->rail.clamp_bolts.size_index, 6) << "M20 kept";
    Choose_In(Choice_After("Schraubengröße"_cp), "M16");
    EXPECT_EQ(r->rail.clamp_bolts.size_index, 5) << "M16";
    // the rail A 75 of the rail table: head 75, foot 200 mm wide, its worn height 76.2 mm
    EXPECT_DOUBLE_EQ(r->rail.head_width, 75.0);
    EXPECT_DOUBLE_EQ(r->rail.foot_width, 200.0);
    EXPECT_DOUBLE_EQ(r->rail.worn_height, 76.2);
    Expect_Page("enter_163_register2_example", bottom);
    Register_Tab(3);
    Expect_Page("enter_163_register3_example", 400);
    Register_Tab(4);
    Expect_Page("enter_163_register4_example", 400);

    Tool(8);
    ASSERT_TRUE(Soon([] { return Get_Open_Prop_Sheet_Count() > 1; })) << "the end dialog is open";
    Queue_Key(INPUT_KEY_ENTER);
    ASSERT_TRUE(Soon([&] { return exit_code != -99; })) << "the sheet did not end";
    EXPECT_EQ(Finish(), 1);

    // The saved file is the shipped example, byte for byte, and the print list the reviewed one.
    Expect_Saved_As_Shipped_Example(163, folder.file("P001_01.INP"), folder.file("P001_01.OLI"));
}
