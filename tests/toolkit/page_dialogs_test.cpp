// Page dialogs: the sheet's geometry worked by hand, the buttons and keys that end a dialog, the
// registered values converted back, page checks and vetoes, register switching with a disabled
// page, preset events and requests, nested dialogs, and a reviewed screen of a dialog with
// registers.
#include <cstring>
#include <string>
#include <vector>

#include "base/base.h"
#include "support/input_thread.h"
#include "support/screen_png.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/toolkit.h"

namespace {

class PageDialogs : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        Reset_Dialog_Test_State();
    }
};

// What the builders saw: the view area of each build and the page built.
struct BuildLog {
    std::vector<int> pages;
    int view = -1;
    int left = 0, top = 0, right = 0, bottom = 0;  // the view area of the last build
};
BuildLog Builds;
void Log_Build(int page, int view) {
    Builds.pages.push_back(page);
    Builds.view = view;
    const ScrollableViewArea* a = Get_Scrollable_View_Area(view);
    if (a != nullptr) Builds.left = a->left, Builds.top = a->top, Builds.right = a->right, Builds.bottom = a->bottom;
}

// A page with one scaled field: a length stored in m shown in mm (factor 1000) at content
// (40, 40), and an int field of a count at (40, 70).
double Length_m = 0.25;
int Bolt_Count = 4;
void Build_Field_Page(int view, int) {
    Log_Build(0, view);
    Add_Scaled_Float_Field(40, 40, &Length_m, 1000.0, 8, 1, nullptr);
    Add_Int_Field(40, 70, &Bolt_Count, 4, nullptr);
}
template <int N>
void Build_Page(int view, int) {
    Log_Build(N, view);
    Add_Page_Label(20, 30, "Seite", nullptr);
}

// A one-page dialog as its callers set it up: the descriptor's defaults and the page built by
// builder.
struct SinglePageDialog {
    DialogDescriptor d;
    DialogPage page;
    explicit SinglePageDialog(void (*builder)(int, int)) {
        Init_Dialog_Descriptor(&d);
        Init_Dialog_Pages(1, &page);
        page.builder = builder;
    }
    int Run() { return Run_Single_Page_Dialog(&d, &page); }
};

TEST_F(PageDialogs, SheetAndPageAreaGeometryWorkedByHand) {
    // 1280 x 1024 screen, default margins 8; single page: T 33, B 27, no registers.
    //  200 x 150: sheet 8 + 200 + 8 = 216 wide, 150 + 33 + 8 + 8 + 27 = 226 high, centred on
    //  (640, 512): x1 = 640 - 108 = 532, y1 = 512 - 113 = 399; page area from (532 + 8,
    //  399 + 33 + 8) = (540, 440) to (747 - 8, 624 - 8 - 27) = (739, 589).
    //  2000 x 2000 asks too much: w = 1280 - 16 - 15 = 1249, h = 1024 - 33 - 16 - 27 - 30 = 918.
    //  Three pages, 300 x 200: M 10, S 30: sheet 8 + 300 + 20 + 8 = 336 by
    //  200 + 30 + 20 + 33 + 16 + 27 = 326; x1 = 640 - 168 = 472, y1 = 512 - 163 = 349; area from
    //  (472 + 18, 349 + 33 + 8 + 30 + 10) = (490, 430) to (807 - 18, 674 - 35 - 10) = (789, 629).
    //  Type 6 has only the confirm button, T and B as type 0.
    struct Case {
        const char* name;
        int type, width, height, pages;
        int x1, y1, x2, y2;          // the sheet
        int ax1, ay1, ax2, ay2;      // the page area (view area of the first page)
    } cases[] = {
        {"default", 0, 200, 150, 1, 532, 399, 747, 624, 540, 440, 739, 589},
        {"too large", 0, 2000, 2000, 1, 8, 15, 1272, 1008, 16, 56, 1264, 973},
        {"registers", 0, 300, 200, 3, 472, 349, 807, 674, 490, 430, 789, 629},
        // type 2: 150 + 33 + 16 = 199 high: y1 = 512 - 99 = 413, y2 = 611; area 454 to 603
        {"type 2 without buttons", 2, 200, 150, 1, 532, 413, 747, 611, 540, 454, 739, 603},
    };
    for (const Case& c : cases) {
        Clean();
        Builds = BuildLog{};
        DialogDescriptor d;
        Init_Dialog_Descriptor(&d);
        d.type = c.type;
        d.width = c.width;
        d.height = c.height;
        std::vector<DialogPage> pages(c.pages);
        Init_Dialog_Pages(c.pages, pages.data());
        pages[0].builder = Build_Page<0>;
        for (int i = 1; i < c.pages; ++i) pages[i].builder = Build_Page<1>;
        EXPECT_EQ(Run_Page_Dialog(&d, c.pages, pages.data()), 0) << c.name;
        int x1, y1, x2, y2;
        Get_Last_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
        EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({c.x1, c.y1, c.x2, c.y2})) << c.name;
        ASSERT_EQ(Builds.pages.size(), 1u) << c.name;
        EXPECT_EQ(Builds.pages[0], 0) << c.name;
        EXPECT_EQ(std::vector<int>({Builds.left, Builds.top, Builds.right, Builds.bottom}),
                  std::vector<int>({c.ax1, c.ay1, c.ax2, c.ay2}))
            << c.name;
        EXPECT_EQ(Get_Dialog_Level_Count(), 0) << c.name;
    }
}

// A dialog of 300 x 200 pixels with three pages, each built by Build_Page<i>.
void Init_Three_Pages(DialogDescriptor* d, DialogPage pages[3]) {
    Init_Dialog_Descriptor(d);
    d->width = 300;
    d->height = 200;
    Init_Dialog_Pages(3, pages);
    pages[0].builder = Build_Page<0>;
    pages[1].builder = Build_Page<1>;
    pages[2].builder = Build_Page<2>;
}

TEST_F(PageDialogs, ButtonsAndKeysEndTheDialogAndConfirmConvertsTheValuesBack) {
    // Default 200 x 150 sheet (532, 399) - (747, 624): buttons at y 624 - 29 = 595; cancel at
    // 532 + 8 - 3 = 537 (80 wide), confirm ending at the right margin 739 (56 wide: from 684).
    struct Case {
        const char* name;
        void (*queue)();
        int result;
        double length;
    } cases[] = {
        {"confirm button", [] { Queue_Click(700, 605); }, 1, 0.25},
        {"cancel button", [] { Queue_Click(560, 605); }, 0, 0.25},
        {"Enter", [] { Queue_Key(INPUT_KEY_ENTER); }, 1, 0.25},
        {"Escape", [] { Queue_Key(INPUT_KEY_ESCAPE); }, 0, 0.25},
        {"nothing (runs dry)", [] {}, 0, 0.25},
    };
    for (const Case& c : cases) {
        Clean();
        Length_m = 0.25;
        Bolt_Count = 4;
        SinglePageDialog dialog(Build_Field_Page);
        c.queue();
        EXPECT_EQ(dialog.Run(), c.result) << c.name;
        EXPECT_DOUBLE_EQ(Length_m, c.length) << c.name;
        EXPECT_EQ(Bolt_Count, 4) << c.name;
        EXPECT_EQ(Get_Value_Registry_Count(0), 0) << c.name;
        EXPECT_EQ(Get_Value_Registry_Count(1), 0) << c.name;
        EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 0) << c.name;
    }
}

void Build_Length_Page(int view, int) {
    Log_Build(0, view);
    Add_Scaled_Float_Field(40, 40, &Length_m, 1000.0, 8, 1, nullptr);
}

TEST_F(PageDialogs, TypedValueIsConvertedBackIntoItsStoredUnit) {
    // The field shows 0.25 m as 250.0 mm; the user types "5" behind it: 250.05 mm, confirmed
    // with Enter: 0.25005 m.  The user types only once the field's editor is open, so the dialog
    // runs on its own thread with the input attached, as under the window.
    struct Case {
        const char* name;
        int end_key;
        int result;
    } cases[] = {
        {"Enter confirms", INPUT_KEY_ENTER, 1},
        {"Escape cancels; the edit is in the value", INPUT_KEY_ESCAPE, 0},
    };
    for (const Case& c : cases) {
        Clean();
        Length_m = 0.25;
        SCOPED_TRACE(c.name);
        SinglePageDialog dialog(Build_Length_Page);
        InputThread runner([&] { return dialog.Run(); });
        EXPECT_TRUE(runner.Waits()) << c.name << ": the dialog waits";
        // the field starts at content (40, 40), on the screen (580, 480); its box runs up to y - 13
        Type_Into_Dialog_Field(40 + 20, 40 - 5, {INPUT_KEY_END}, "5");
        Queue_Key(c.end_key);
        EXPECT_EQ(runner.Join(), c.result) << c.name;
        // closing divides the scaled value back in both cases (callers that undo keep a copy)
        EXPECT_NEAR(Length_m, 0.25005, 1e-12) << c.name;
        EXPECT_EQ(Get_Value_Registry_Count(0), 0) << c.name;
    }
}

// A check that refuses the first confirm; a veto that refuses the first cancel.
int Check_Calls = 0, Veto_Calls = 0;
double Length_In_Check = 0.0;
int Refuse_First_Check(int) {
    Length_In_Check = Length_m;
    return ++Check_Calls == 1 ? 1 : 0;
}
int Refuse_First_Cancel() { return ++Veto_Calls == 1 ? 1 : 0; }

TEST_F(PageDialogs, FailedCheckKeepsTheDialogOpenAndTheValueShowsScaledAgain) {
    Length_m = 0.25;
    Check_Calls = 0;
    Builds = BuildLog{};
    SinglePageDialog dialog(Build_Field_Page);
    dialog.page.check = Refuse_First_Check;
    Queue_Key(INPUT_KEY_ENTER);
    Queue_Key(INPUT_KEY_ENTER);
    EXPECT_EQ(dialog.Run(), 1);
    EXPECT_EQ(Check_Calls, 2);
    EXPECT_DOUBLE_EQ(Length_In_Check, 0.25) << "the check sees the stored unit";
    EXPECT_EQ(Builds.pages.size(), 2u) << "the refused confirm rebuilds the page";
    EXPECT_DOUBLE_EQ(Length_m, 0.25);
}

TEST_F(PageDialogs, CancelVetoKeepsTheDialogOpenOnce) {
    Veto_Calls = 0;
    SinglePageDialog dialog(Build_Page<0>);
    dialog.d.cancel_veto = Refuse_First_Cancel;
    Queue_Key(INPUT_KEY_ESCAPE);
    Queue_Key(INPUT_KEY_ESCAPE);
    EXPECT_EQ(dialog.Run(), 0);
    EXPECT_EQ(Veto_Calls, 2);
}

TEST_F(PageDialogs, RegistersSwitchPagesAndADisabledPageIsNeverCurrent) {
    // three pages 300 x 200 (sheet x1 472, strip from y 390 to 420): register width
    // (300 + 20 - 2) / 3 = 106; captions start at 472 + 8 + 8 + k x 107 = 488, 595, 702.
    struct Case {
        const char* name;
        int click_x;
        int second_build;  // page built after the click
        int last_page;     // field 22 afterwards
    } cases[] = {
        {"second register", 600, 1, 1},
        {"disabled third register", 710, 0, 0},
    };
    for (const Case& c : cases) {
        Clean();
        Builds = BuildLog{};
        DialogDescriptor d;
        DialogPage pages[3];
        Init_Three_Pages(&d, pages);
        pages[2].state = 0;
        std::strcpy(pages[0].caption, "Eins");
        std::strcpy(pages[1].caption, "Zwei");
        std::strcpy(pages[2].caption, "Drei");
        Queue_Click(c.click_x, 410);
        EXPECT_EQ(Run_Page_Dialog(&d, 3, pages), 0) << c.name;
        ASSERT_EQ(Builds.pages.size(), 2u) << c.name;
        EXPECT_EQ(Builds.pages[1], c.second_build) << c.name;
        EXPECT_EQ(d.page, c.last_page) << c.name;
    }
}

int Vetoed_Old = -1, Vetoed_New = -1;
int Veto_Page_Change(int old_page, int new_page) {
    Vetoed_Old = old_page, Vetoed_New = new_page;
    return 1;
}

TEST_F(PageDialogs, PageChangeVetoReturnsToTheOldPage) {
    Builds = BuildLog{};
    DialogDescriptor d;
    Init_Dialog_Descriptor(&d);
    d.width = 300;
    d.height = 200;
    d.page = 1;  // opens on the second page
    d.page_change_veto = Veto_Page_Change;
    DialogPage pages[2];
    Init_Dialog_Pages(2, pages);
    pages[0].builder = Build_Page<0>;
    pages[1].builder = Build_Page<1>;
    // two pages: register width (300 + 20 - 1) / 2 = 159; the first caption at 488
    Queue_Click(500, 410);
    Run_Page_Dialog(&d, 2, pages);
    EXPECT_EQ(Builds.pages, std::vector<int>({1, 1}));
    EXPECT_EQ(Vetoed_Old, 1);
    EXPECT_EQ(Vetoed_New, 0);
    EXPECT_EQ(d.page, 1);
}

// An event callback that asks for a confirm from a click into the page area.
int Confirm_On_Page_Click(int event) {
    if (event == DIALOG_EVENT_PAGE) Request_Dialog_Confirm();
    return 1;
}

TEST_F(PageDialogs, PresetEventAndRequestsEndTheDialog) {
    struct Case {
        const char* name;
        int preset;
        bool click_page;
        int result;
    } cases[] = {
        {"preset confirm", DIALOG_EVENT_CONFIRM, false, 1},
        {"preset cancel", DIALOG_EVENT_CANCEL, false, 0},
        {"confirm requested by the event callback", -1, true, 1},
    };
    for (const Case& c : cases) {
        Clean();
        SinglePageDialog dialog(Build_Page<0>);
        dialog.d.preset_event = c.preset;
        dialog.d.event_callback = Confirm_On_Page_Click;
        if (c.click_page) Queue_Click(600, 500);
        EXPECT_EQ(dialog.Run(), c.result) << c.name;
        EXPECT_EQ(dialog.d.preset_event, -1) << c.name;
    }
}

// A dialog opened from the outer dialog's event callback: its confirm converts its own values
// back; the outer dialog goes on and keeps its level.
double Inner_Value = 2.0;
int Inner_Result = -1, Levels_Inside = -1;
void Build_Inner(int, int) {
    Levels_Inside = Get_Dialog_Level_Count();
    Add_Scaled_Float_Field(40, 40, &Inner_Value, 10.0, 8, 1, nullptr);
}
int Open_Inner(int event) {
    if (event != DIALOG_EVENT_PAGE) return 0;
    SinglePageDialog dialog(Build_Inner);
    dialog.d.preset_event = DIALOG_EVENT_CONFIRM;
    Inner_Result = dialog.Run();
    return 1;
}

TEST_F(PageDialogs, NestedDialogReturnsToTheOuterDialog) {
    Length_m = 0.25;
    Builds = BuildLog{};
    SinglePageDialog dialog(Build_Field_Page);
    dialog.d.event_callback = Open_Inner;
    Queue_Click(700, 560);  // into the page area: opens the inner dialog
    Queue_Key(INPUT_KEY_ENTER);
    EXPECT_EQ(dialog.Run(), 1);
    EXPECT_EQ(Inner_Result, 1);
    EXPECT_EQ(Levels_Inside, 2);
    EXPECT_DOUBLE_EQ(Inner_Value, 2.0);
    EXPECT_DOUBLE_EQ(Length_m, 0.25);
    EXPECT_EQ(Builds.pages.size(), 2u) << "the outer page is rebuilt after the inner dialog";
    EXPECT_EQ(Get_Value_Registry_Count(0), 0);
}

TEST_F(PageDialogs, DraggedDialogOpensTheNextOneAtTheNewPlace) {
    SinglePageDialog dialog([](int, int) { Platform_Set_Sheet_Displacement(30, -20); });
    dialog.Run();
    dialog.page.builder = Build_Page<0>;
    dialog.Run();
    int x1, y1, x2, y2;
    Get_Last_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 532 + 30);
    EXPECT_EQ(y1, 399 - 20);
}

TEST_F(PageDialogs, CountBelowOneOpensNothing) {
    DialogDescriptor d;
    Init_Dialog_Descriptor(&d);
    EXPECT_EQ(Run_Page_Dialog(&d, 0, nullptr), 0);
    EXPECT_EQ(Get_Last_Prop_Sheet_Title() == nullptr || std::string(Get_Last_Prop_Sheet_Title()).empty(), true);
    EXPECT_EQ(Run_Register_Dialog(100, 100, "x", 0, nullptr, nullptr, nullptr), 0);
}

TEST_F(PageDialogs, RegisterDialogUsesItsOwnEvents) {
    // one page: sheet (w + 28) x (h + 7 + 7 + 35 + 30) = 228 x 229 for 200 x 150;
    // x1 = 640 - 114 = 526, y1 = 512 - 114 = 398; cancel at 526 + 7 - 3 = 530, y = 626 - 29 = 597
    struct Case {
        const char* name;
        void (*queue)();
        int result;
    } cases[] = {
        {"Enter", [] { Queue_Key(INPUT_KEY_ENTER); }, 1},
        {"cancel button", [] { Queue_Click(550, 605); }, 0},
    };
    for (const Case& c : cases) {
        Clean();
        Length_m = 0.25;
        DialogPage page;
        Init_Dialog_Pages(1, &page);
        page.builder = Build_Field_Page;
        c.queue();
        EXPECT_EQ(Run_Register_Dialog(150, 200, "Kompakt", 1, &page, nullptr, nullptr), c.result) << c.name;
        int x1, y1, x2, y2;
        Get_Last_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
        EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({526, 398, 753, 626})) << c.name;
        EXPECT_DOUBLE_EQ(Length_m, 0.25) << c.name;
    }
}

// From inside a running dialog: Commit_Open_Dialogs gives the stored unit while the dialog
// stays open, and reports a failing check.
double Length_Seen_Committed = 0.0;
int Commit_Result = -1;
int Commit_On_Page_Click(int event) {
    if (event != DIALOG_EVENT_PAGE) return 0;
    Commit_Result = Commit_Open_Dialogs();
    Length_Seen_Committed = Length_m;
    return 1;
}
int Always_Refuse(int) { return 7; }

TEST_F(PageDialogs, CommitOpenDialogsConvertsBackWhileTheDialogStaysOpen) {
    struct Case {
        const char* name;
        int (*check)(int);
        int commit_result;
    } cases[] = {
        {"checks pass", nullptr, 0},
        {"a check refuses", Always_Refuse, 7},
    };
    for (const Case& c : cases) {
        Clean();
        Length_m = 0.25;
        Builds = BuildLog{};
        SinglePageDialog dialog(Build_Length_Page);
        dialog.d.event_callback = Commit_On_Page_Click;
        dialog.page.check = c.check;
        Queue_Click(700, 560);
        Queue_Key(INPUT_KEY_ESCAPE);
        EXPECT_EQ(dialog.Run(), 0) << c.name;
        EXPECT_EQ(Commit_Result, c.commit_result) << c.name;
        EXPECT_DOUBLE_EQ(Length_Seen_Committed, 0.25) << c.name << ": 250 mm back in m";
        EXPECT_EQ(Builds.pages.size(), 2u) << c.name << ": the page was built again, the value shown in mm";
        EXPECT_DOUBLE_EQ(Length_m, 0.25) << c.name;
        EXPECT_EQ(Get_Value_Registry_Count(0), 0) << c.name;
    }
}

// An event callback that sets the int shadow of the count as a typed 6.6 would.
int Type_Count(int event) {
    if (event == DIALOG_EVENT_PAGE) Set_Registered_Int(&Bolt_Count, 7);
    return 1;
}

TEST_F(PageDialogs, IntShadowsReachTheirIntsOnConfirmAndOnCancel) {
    for (int key : {INPUT_KEY_ENTER, INPUT_KEY_ESCAPE}) {
        Clean();
        Bolt_Count = 4;
        SinglePageDialog dialog(Build_Field_Page);
        dialog.d.event_callback = Type_Count;
        Queue_Click(700, 560);
        Queue_Key(key);
        dialog.Run();
        EXPECT_EQ(Bolt_Count, 7) << key;
        EXPECT_EQ(Get_Value_Registry_Count(1), 0) << key;
    }
}

TEST_F(PageDialogs, HiddenPageHasNoRegisterAndNoArea) {
    // pages 0 and 2 visible: register width (300 + 20 - 1) / 2 = 159; captions at 488 and
    // 488 + 160 = 648; the click at 660 selects page 2
    Builds = BuildLog{};
    DialogDescriptor d;
    DialogPage pages[3];
    Init_Three_Pages(&d, pages);
    pages[1].state = -2;
    Queue_Click(660, 410);
    Run_Page_Dialog(&d, 3, pages);
    EXPECT_EQ(Builds.pages, std::vector<int>({0, 2}));
}

void Status_Text(char* buffer) { std::strcpy(buffer, "Status: bereit"); }

TEST_F(PageDialogs, StatusLineIsDrawnBetweenHelpAndConfirm) {
    // 400 x 150: sheet 416 wide, x1 = 640 - 208 = 432, x2 = 847, y2 = 624; the help place
    // stands behind the 80 px cancel button: 432 + 8 - 3 + 80 + 11 = 528; the box runs from
    // 528 + 30 = 558 to the confirm button 847 - 8 - 55 = 784 less 20 = 764, y 598 to 615
    SinglePageDialog dialog(Build_Page<0>);
    dialog.d.width = 400;
    dialog.d.status_line = Status_Text;
    dialog.d.cancel_veto = [] {
        // the box is framed: its inside in the button colour, the text black
        EXPECT_EQ(Screen_Pixel(760, 606), BUTTON_CI);
        bool black = false;
        for (int x = 560; x < 700; ++x)
            for (int y = 600; y < 614; ++y) black = black || Screen_Pixel(x, y) == BLACK_CI;
        EXPECT_TRUE(black) << "the status text";
        return 0;
    };
    dialog.Run();
}

TEST_F(PageDialogs, RegisterDialogSwitchesPagesAndOpensOnTheLastOne) {
    // two pages 200 x 150: margin 10, title 40, bottom 35, extra 40, strip 30: sheet
    // 200 + 40 = 240 by 150 + 40 + 10 + 40 + 35 = 275; x1 = 640 - 120 = 520, y1 = 512 - 137 = 375;
    // register width (200 + 20 - 1) / 2 = 109; strip 425 to 455; captions at 520 + 18 = 538 and
    // 538 + 110 = 648.
    struct Case {
        const char* name;
        int second_state;
        std::vector<int> builds;
        std::vector<int> builds_next;  // the next opening of the same stack level
    } cases[] = {
        {"second page enabled", 1, {0, 1}, {1}},
        {"second page disabled: its register takes no click", 0, {0}, {0}},
    };
    for (const Case& c : cases) {
        Clean();
        Builds = BuildLog{};
        DialogPage pages[2];
        Init_Dialog_Pages(2, pages);
        pages[0].builder = Build_Page<0>;
        pages[1].builder = Build_Page<1>;
        pages[1].state = c.second_state;
        Queue_Click(660, 445);
        EXPECT_EQ(Run_Register_Dialog(150, 200, "Register", 2, pages, nullptr, nullptr), 0) << c.name;
        int x1, y1, x2, y2;
        Get_Last_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
        EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({520, 375, 759, 649})) << c.name;
        EXPECT_EQ(Builds.pages, c.builds) << c.name;
        Builds = BuildLog{};
        Run_Register_Dialog(150, 200, "Register", 2, pages, nullptr, nullptr);
        EXPECT_EQ(Builds.pages, c.builds_next) << c.name;
    }
}

// The second page disables itself while it is current.
void Build_Self_Disabling_Page(int view, int) {
    Log_Build(1, view);
    Set_Dialog_Page_State(1, 0);
}

TEST_F(PageDialogs, RegisterDialogLeavesAPageDisabledWhileCurrentForItsNeighbourBefore) {
    // three pages 200 x 150 (sheet x1 520, y1 375, strip 425 to 455): register width
    // (200 + 20 - 2) / 3 = 72; captions at 538, 611, 684.  The click at 620 opens page 1, which
    // disables itself; the next event (a click into the page area) lands on page 0.
    Builds = BuildLog{};
    DialogPage pages[3];
    Init_Dialog_Pages(3, pages);
    pages[0].builder = Build_Page<0>;
    pages[1].builder = Build_Self_Disabling_Page;
    pages[2].builder = Build_Page<2>;
    Queue_Click(620, 445);
    Queue_Click(600, 550);
    Queue_Click(620, 445);  // the disabled register takes no click
    Run_Register_Dialog(150, 200, "Register", 3, pages, nullptr, nullptr);
    EXPECT_EQ(Builds.pages, std::vector<int>({0, 1, 0}));
}

TEST_F(PageDialogs, DialogWithRegistersLooksRight) {
    DialogDescriptor d;
    Init_Dialog_Descriptor(&d);
    std::strcpy(d.title, "Bemessung");
    std::strcpy(d.help_reference, "bemessung");
    d.width = 300;
    d.height = 120;
    DialogPage pages[3];
    Init_Dialog_Pages(3, pages);
    std::strcpy(pages[0].caption, "Material");
    std::strcpy(pages[1].upper_caption, "Quer-");
    std::strcpy(pages[1].caption, "schnitt");
    std::strcpy(pages[2].caption, "Lasten");
    pages[2].state = 0;
    Length_m = 0.25;
    Bolt_Count = 4;
    pages[0].builder = Build_Field_Page;
    pages[1].builder = Build_Page<1>;
    pages[2].builder = Build_Page<2>;
    // no event: the screen as the dialog waits, captured from its builder's second pass
    static int x1, y1, x2, y2;
    d.preset_event = 5;  // an event no one takes: one more pass, then the queue runs dry
    d.pass_callback = [](int) { Get_Last_Prop_Sheet_Frame(&x1, &y1, &x2, &y2); };
    d.cancel_veto = [] {
        Expect_Screen_Matches_Png("toolkit", "page_dialog_registers", x1, y1, x2, y2);
        return 0;
    };
    Run_Page_Dialog(&d, 3, pages);
}

}  // namespace

namespace {

// A page with an editable table of three rows (tags 1, 2, 3) whose rows carry a delete button.
struct TagRow {
    double tag;
};
std::vector<double> Tags_At_Check;

void Fill_Table(int table) {
    Set_Edit_Table_Row_Control(table, EDIT_TABLE_DELETE, 4, 2);
    for (double tag : {1.0, 2.0, 3.0}) {
        TagRow r{tag};
        Append_Edit_Table_Row(table, &r);
    }
}

int Check_Table(int table) {
    Tags_At_Check.clear();
    for (void* r = Get_First_Edit_Table_Row(table); r != nullptr; r = Get_Next_Edit_Table_Row(table))
        Tags_At_Check.push_back(static_cast<TagRow*>(r)->tag);
    return 0;
}

TEST_F(PageDialogs, ThePageTableTakesItsEventsBeforeTheViewArea) {
    // Default sheet: the page area (and its view area) from (540, 440); the table starts at
    // content (30, 10) with rows of 20 pixels, so row 2's delete button (4..18, 2..18 in the row)
    // is hit at content (40, 40), on the screen at (580, 480).
    SinglePageDialog dialog(Build_Page<0>);
    dialog.page.table_row_size = sizeof(TagRow);
    dialog.page.table_callback = Fill_Table;
    dialog.page.check = Check_Table;
    Queue_Click(580, 480);
    Queue_Key(INPUT_KEY_ENTER);
    EXPECT_EQ(dialog.Run(), 1);
    EXPECT_EQ(Tags_At_Check, (std::vector<double>{1.0, 3.0}));
}

}  // namespace
