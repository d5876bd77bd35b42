// Fixture of the connection page tests: the T-stub fixture (national annex, partial factors)
// with a clean dialog state, the colours, the item-active ring and the page state reset, a
// sheet over the screen and one view area (0, 0) to (1270, 1000) with a vertical slider; and
// helpers that build a page as the front end does and drive its fields with queued input.
#pragma once

#include <chrono>
#include <cstring>
#include <string>
#include <functional>
#include <initializer_list>
#include <vector>

#include "support/screen_png.h"
#include "toolkit/dialog_fixture.h"
#include "tstub_fixture.h"
#include "support/input_thread.h"

// Two T-stubs of other kinds than the default column flange: an end plate with four bolts per
// row beside a stiffener (w = 40, t_w = 12, m2 = 40, backing-free), and an extended end plate
// computed as L-stub.
inline void Set_End_Plate_With_Four_Bolts(TStubRecord* r) {
    r->flangeKind = TSTUB_END_PLATE;
    r->boltsPerRow = 4, r->innerRow = 1, r->nextToStiffener = 1;
    r->wOuter = 40.0, r->tWeb = 12.0, r->m2 = 40.0;
    r->second.thickness = 15.0, r->second.length = 200.0;
    r->flange.length = 300.0;
}
inline void Set_Extended_End_Plate_As_L_Stub(TStubRecord* r) {
    r->flangeKind = TSTUB_END_PLATE_EXTENDED;
    r->lStub = 1;
}

// Bolted joints of other kinds than the default bolts: a double-lap riveted joint (d0 21) with a
// 6 mm packing plate, an injection bolt in an oversized hole (4 mm more clearance) without an
// edge distance p1, an anchor bolt in a threaded hole (l_e 40) of an 80 mm foundation under a
// 20 mm grout joint, and a pin (d 30, d0 31) of option A with a gap of 2 mm and e1 60 between
// plates of 20 and 12 mm.
inline void Set_Double_Lap_Rivets_With_Packing(BoltedJointRecord* r) {
    r->fastener.kind = FASTENER_RIVET;
    r->fastener.d0 = 21.0;
    r->shear_planes = 2;
    r->filler_present = 1, r->t_filler = 6.0;
}
inline void Set_Injection_Bolt_In_Oversized_Hole(BoltedJointRecord* r) {
    r->fastener.kind = FASTENER_INJECTION_BOLT;
    r->fastener.kind_of_hole = HOLE_OVERSIZED;
    r->fastener.extra_clearance = 4.0;
    r->p1 = 0.0;
}
inline void Set_Anchor_Bolt_Under_Grout(BoltedJointRecord* r) {
    r->fastener.kind = FASTENER_ANCHOR_BOLT;
    r->fastener.threaded_hole = 1, r->fastener.l_e = 40.0;
    r->plate2.thickness = 80.0;
    r->filler_present = 1, r->t_filler = 20.0;
}
inline void Set_Pin_Of_Option_A(BoltedJointRecord* r) {
    r->fastener.kind = FASTENER_PIN;
    r->fastener.d_pin = 30.0, r->fastener.d0 = 31.0;
    r->pin_geometry_option = 1, r->pin_gap = 2.0, r->e1_1 = 60.0;
    r->plate1.thickness = 20.0, r->plate2.thickness = 12.0;
}

class ConnectionPageFixture : public TStubFixture {
protected:
    static constexpr int kX = 10, kTop = 20, kStep = 23, kSubStep = 18, kRight = 1250;
    int area = -1;
    void SetUp() override {
        TStubFixture::SetUp();
        Reset_Dialog_Test_State();
        Init_GUI_Colours();
        Reset_Item_Active_Flags();
        Reset_Connection_Pages();
        Define_Prop_Sheet(0, 0, 1280, 1024, 0, 0, "Verbindung", 0, 0);
        area = Create_Scrollable_View_Area(0, 0, 1270, 1000, 0, 1);
    }
    void TearDown() override {
        Reset_Connection_Pages();
        Reset_Dialog_Test_State();
        TStubFixture::TearDown();
    }

    // Clears the area, builds the page, shows it (the sketch draws and reports its height) and
    // builds it again below the sketch as the front end does after every change.  Returns the end.
    int Build(const std::function<int(int* y)>& page) {
        int y = 0;
        for (int pass = 0; pass < 2; ++pass) {
            Clear_Scrollable_View_Area(area);
            y = kTop;
            page(&y);
            Show_Scrollable_View_Area(area);
        }
        return y;
    }

    // True when the page shows a text item of exactly this text.
    bool Has_Text(const char* text) {
        for (ViewAreaItem* i = Get_Scrollable_View_Area(area)->first; i != nullptr; i = i->next)
            if (i->kind == VIEW_ITEM_TEXT && std::strcmp(i->text, text) == 0) return true;
        return false;
    }

    // The example job of examples/connection/ (name) read into job, which is freed and made anew
    // first, judged at the tolerance (%) and computed silently as the window computes it; false
    // when the file cannot be read.
    static bool Load_Computed_Example(ConnectionJobRecord* job, const char* name, double tolerance) {
        Free_Connection_Job(job);
        Init_Connection_Job(job);
        const std::string file = std::string(STEGBLECH_SOURCE_DIR) + "/examples/connection/" + name;
        if (Load_Connection_Job_File(file.c_str(), job) != 0) return false;
        job->printSettings.tolerance = tolerance;
        Calculate_Connection_Job(job, nullptr);
        return true;
    }
    // What the window does after a value typed into a page: the page's record back in its own
    // units (to_record), the job computed silently, the record in the page's units again
    // (to_page).
    static void Recompute_After_Typing(ConnectionJobRecord* job, const std::function<void()>& to_record,
                                       const std::function<void()>& to_page) {
        to_record();
        Calculate_Connection_Job(job, nullptr);
        to_page();
    }

    // The job's defaults with its bolted joint changed by set, the pages' choices reset and the
    // fastener completed as the page completes it.
    static void Set_Bolted_Joint_Of_New_Job(ConnectionJobRecord* job, void (*set)(BoltedJointRecord*)) {
        Reset_Connection_Pages();
        Set_Connection_Job_Defaults(job);
        Link_Bolted_Joint_To_Job(job);
        set(&job->boltedJoint);
        Check_Fastener_Record(&job->boltedJoint.fastener, nullptr, 0);
    }

    // The item of the area whose number field edits the double (null when there is none).
    ViewAreaItem* Field_Of(const double* value) {
        for (ViewAreaItem* i = Get_Scrollable_View_Area(area)->first; i != nullptr; i = i->next)
            if (i->kind == VIEW_ITEM_NUMBER_FIELD && i->number == value) return i;
        return nullptr;
    }
    ViewAreaItem* Item_Of(int kind, const int* value) {
        for (ViewAreaItem* i = Get_Scrollable_View_Area(area)->first; i != nullptr; i = i->next)
            if (i->kind == kind && i->value == value) return i;
        return nullptr;
    }
    // 1 active, 0 inactive, -1 not on the page.
    int Field_Active(const double* value) {
        ViewAreaItem* i = Field_Of(value);
        return i == nullptr ? -1 : (i->active == nullptr || *i->active != 0);
    }

    // The screen point (x, y) dx px right of the item's left end and 4 px above its line (the
    // area's origin and scroll position counted), with the mouse button pressed there taken as the
    // event that the area's handler is called for; the caller queues the release.
    void Press_On(const ViewAreaItem* item, int dx, int* x, int* y) {
        int ox = 0, oy = 0, sx = 0, sy = 0;
        Get_Scrollable_View_Area_Origin(area, &ox, &oy);
        Get_Scrollable_View_Area_Position(area, &sx, &sy);
        *x = ox + item->x1 + dx - sx, *y = oy + item->y1 - 4 - sy;
        Queue_Event(INPUT_BUTTON_DOWN, *x, *y);
        InputEvent e{};
        Take_Input_Event(&e, 0);
    }

    // Clicks into the field of the double and, once its editor is up, types the text and Enter;
    // returns the result of the area's event handler.
    int Type_Into(const double* value, const char* text) {
        ViewAreaItem* item = Field_Of(value);
        EXPECT_NE(item, nullptr);
        if (item == nullptr) return -1;
        const int saved = Get_Saved_Screen_Rectangle_Count();
        int x = 0, y = 0;
        Press_On(item, 12, &x, &y);
        PageEventsThread page(area);
        Queue_Event(INPUT_BUTTON_UP, x, y);
        EXPECT_TRUE(page.Settled());
        EXPECT_EQ(Get_Saved_Screen_Rectangle_Count(), saved + 1) << "the field's editor is open";
        // select what the field shows and replace it
        for (int i = 0; i < 12; ++i) Queue_Key(INPUT_KEY_BACKSPACE);
        Queue_Key(INPUT_KEY_END);
        for (int i = 0; i < 12; ++i) Queue_Key(INPUT_KEY_BACKSPACE);
        for (const char* c = text; *c != '\0'; ++c) Queue_Char(*c);
        Queue_Key(INPUT_KEY_ENTER);
        Queue_Key(INPUT_KEY_ESCAPE);  // Enter moved on to the next field: leave it as it is
        // without a next active field the handler ends with Escape still queued
        EXPECT_TRUE(page.Settled());
        const int result = page.Finish();
        Reset_Input_Events();
        return result;
    }

    // The hints shown so far ("HINWEIS" boxes), oldest first.
    static std::vector<std::string> Hints() {
        std::vector<std::string> texts;
        for (const PlatformMessage& m : Platform_Messages())
            if (m.text.find("HINWEIS") != std::string::npos) texts.push_back(m.text);
        return texts;
    }

    // Types each case into its field and expects the value kept and, where the case names one, a
    // new hint that holds its text (none otherwise); the page is built again after each.
    struct TypedCase {
        double* field;
        const char* typed;
        double kept;
        const char* hint;  // part of the hint, null: none
    };
    template <typename BuildPage>
    void Expect_Typed(std::initializer_list<TypedCase> cases, BuildPage build_page) {
        for (const TypedCase& k : cases) {
            const std::size_t shown = Hints().size();
            EXPECT_EQ(Type_Into(k.field, k.typed), 1) << k.typed;
            EXPECT_DOUBLE_EQ(*k.field, k.kept) << k.typed;
            const std::vector<std::string> now = Hints();
            if (k.hint != nullptr) {
                EXPECT_EQ(now.size(), shown + 1) << k.typed << ": no hint";
                if (now.size() == shown + 1) {
                    EXPECT_NE(now.back().find(k.hint), std::string::npos) << k.typed << ": " << now.back();
                }
            } else {
                EXPECT_EQ(now.size(), shown) << k.typed << ": " << (now.empty() ? "" : now.back());
            }
            build_page();
        }
    }

    // Opens the drop-down of the int and takes its entry (rows of 13 px below the field).
    int Choose(const int* value, int entry) {
        ViewAreaItem* item = Item_Of(VIEW_ITEM_CHOICE_LIST, value);
        EXPECT_NE(item, nullptr);
        if (item == nullptr) return -1;
        int x = 0, y = 0;
        Press_On(item, 10, &x, &y);
        Queue_Event(INPUT_BUTTON_UP, x, y);
        const int row_y = (y + 4) + 5 + 2 + entry * 13 + 5;  // y + 4: the field's line on the screen
        Queue_Event(INPUT_MOUSE_MOVE, x, row_y);
        Queue_Click(x, row_y);
        const int result = Handle_Scrollable_View_Area_Event(area);
        Reset_Input_Events();
        return result;
    }

    // Clicks a check box or radio button of the int (the radio with its own value).
    int Click_Toggle(int kind, const int* value, int own = -1) {
        ViewAreaItem* item = nullptr;
        for (ViewAreaItem* i = Get_Scrollable_View_Area(area)->first; i != nullptr; i = i->next)
            if (i->kind == kind && i->value == value && (own < 0 || i->aux == own)) item = i;
        EXPECT_NE(item, nullptr);
        if (item == nullptr) return -1;
        int x = 0, y = 0;
        Press_On(item, 5, &x, &y);
        Queue_Event(INPUT_BUTTON_UP, x, y);
        const int result = Handle_Scrollable_View_Area_Event(area);
        Reset_Input_Events();
        return result;
    }
};
