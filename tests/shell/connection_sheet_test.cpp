// The connection module's window driven like the engineer drives it: an example job copied into
// the test's folder is shown in the sheet (one register per enabled joint kind), the loop runs on
// its own thread, low-level mouse and key events are queued: registers switched by their tabs,
// a value typed into a page, the end dialog confirmed.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "shell/print_list_layout.h"
#include "support/connection_example_jobs.h"
#include "support/connection_window_fixture.h"
#include "support/screen_png.h"

namespace {

template <typename Condition>
bool Sheet_Soon(Condition condition) {
    for (int i = 0; i < 1000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

}  // namespace

class ConnectionSheet : public ConnectionWindowFixture {
protected:
    std::string path, example;

    // The example copied into the folder (or the given text under its name), loaded and shown;
    // the loop runs on its own thread.
    void Open(const std::string& name, const std::string& text = "") {
        example = Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/examples/connection/" + name);
        ASSERT_FALSE(example.empty());
        Open_Text(name, text.empty() ? example : text);
    }
    // The text written into the folder under its name (path), loaded and shown.
    void Open_Text(const std::string& name, const std::string& text) {
        path = folder.file(name);
        Write_File(path, text);
        const std::string stem = path.substr(0, path.size() - 4);
        ASSERT_NE(Set_Base_Path(stem.c_str()), nullptr);
        Set_Print_List_Suffix(".OLI");
        Show_Job_File(path);
    }
    // The end button in the bar: into the bar, then pressed; then the dialog's default ("speichern
    // und beenden") or its second choice ("beenden ohne zu speichern").
    void End(bool save) {
        const int x = Get_NPIXEL_X() - 58 + 5 + 20, y = 3 + 6 + 18;
        Queue_Event(INPUT_MOUSE_MOVE, x, y);
        Settle();
        Queue_Event(INPUT_MOUSE_MOVE, x, y);
        Queue_Click(x, y);
        Settle();
        Queue_Event(INPUT_MOUSE_MOVE, 600, 600);
        EXPECT_TRUE(Sheet_Soon([] { return Get_Open_Prop_Sheet_Count() > 1; })) << "the end dialog is open";
        if (!save) {
            // the second radio button ("beenden ohne zu speichern"), then OK
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            Get_Last_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
            Queue_Click(x1 + 10 + 20 + 25, y1 + 40 + 56 - 5);
            Settle();
        }
        Queue_Key(INPUT_KEY_ENTER);
    }
    // The last item of the page that the test accepts (null when none does).
    template <typename Accept>
    static const ViewAreaItem* Page_Item(Accept accept) {
        const ViewAreaItem* item = nullptr;
        for (const ViewAreaItem* i = Get_Scrollable_View_Area(Get_Connection_View_Area())->first; i != nullptr;
             i = i->next)
            if (accept(i)) item = i;
        return item;
    }
    // Clicks the page at a point of its content (scrolled as the page is).
    static void Click_Page(int cx, int cy) {
        const int area = Get_Connection_View_Area();
        int ox = 0, oy = 0, sx = 0, sy = 0;
        Get_Scrollable_View_Area_Origin(area, &ox, &oy);
        Get_Scrollable_View_Area_Position(area, &sx, &sy);
        Click(ox + cx - sx, oy + cy - sy);
    }
    // Clicks into the page's field of the double, replaces what it shows by the text and commits
    // it with Enter (Escape leaves the next field as it is).
    void Type_Into(const double* value, const char* text) {
        const ViewAreaItem* item = Page_Item([&](const ViewAreaItem* i) {
            return i->kind == VIEW_ITEM_NUMBER_FIELD && i->number == value;
        });
        ASSERT_NE(item, nullptr);
        Click_Page(item->x1 + 12, item->y1 - 4);
        for (int i = 0; i < 12; ++i) Queue_Key(INPUT_KEY_BACKSPACE);
        Queue_Key(INPUT_KEY_END);
        for (int i = 0; i < 12; ++i) Queue_Key(INPUT_KEY_BACKSPACE);
        for (const char* c = text; *c != '\0'; ++c) Queue_Char(*c);
        Queue_Key(INPUT_KEY_ENTER);
        Settle();
        Queue_Key(INPUT_KEY_ESCAPE);
        Settle();
    }
    // The default job with what no page offers set by set (the enable words and the like) and
    // the examples' print settings, saved and opened in the sheet under the example's name.
    void Open_Default_Job(const std::string& name, const std::function<void(ConnectionJobRecord&)>& set) {
        ConnectionJobRecord start;
        Init_Connection_Job(&start);
        Set_Connection_Job_Defaults(&start);
        set(start);
        Connection_Example_Print_Settings(&start.printSettings);
        const std::string start_file = folder.file("start.job");
        ASSERT_EQ(Save_Connection_Job_File(start_file.c_str(), &start), 0);
        Free_Connection_Job(&start);
        Open(name, Read_File(start_file));
    }
    // Clicks the page's radio button that sets the int to own.
    void Click_Radio(const int* value, int own) {
        const ViewAreaItem* item = Page_Item([&](const ViewAreaItem* i) {
            return i->kind == VIEW_ITEM_RADIO_BUTTON && i->value == value && i->aux == own;
        });
        ASSERT_NE(item, nullptr);
        Click_Page(item->x1 + 5, item->y1 - 4);
    }
    // Opens the drop-down of the page's choice list of the int and takes its entry (rows of 13 px
    // below the field).
    void Choose(const int* value, int entry) {
        const ViewAreaItem* item = Page_Item([&](const ViewAreaItem* i) {
            return i->kind == VIEW_ITEM_CHOICE_LIST && i->value == value;
        });
        ASSERT_NE(item, nullptr);
        Click_Page(item->x1 + 10, item->y1 - 4);
        Click_Page(item->x1 + 10, item->y1 + 5 + 2 + entry * 13 + 5);
    }
    // The message boxes that the recalculation after a change opened for input faults, one after
    // the other: their texts, each box confirmed with Enter.
    std::string Confirm_Messages() {
        std::string texts;
        while (Get_Open_Prop_Sheet_Count() > 1) {
            texts += (Platform_Messages().empty() ? "" : Platform_Messages().back().text) + "\n";
            Queue_Key(INPUT_KEY_ENTER);
            Settle();
        }
        return texts;
    }
    // The T-stub's page switched to the extended part of the end plate and the flange length typed
    // there.  The job comes from a page that set m1 to 0 (no end row between the beam flanges), so
    // each recalculation reports m1 < d_p/2 until m1 is given; a flange shorter than
    // 2 e + d_p = 2 · 50 + 37 = 137 mm (M20: washer diameter d_p = 37 mm) is reported too.
    void Enter_Flange_Length_On_The_Extended_Part(const char* length, bool shorter_than_the_bolts) {
        TStubRecord& t = job.tensionTStub;
        const bool was_short = t.flange.length < 137.0;
        Click_Radio(&t.flangeKind, TSTUB_END_PLATE_EXTENDED);
        std::string shown = Confirm_Messages();
        EXPECT_NE(shown.find("Abstand m1 < dp/2,  dp/2 = 18.5 mm"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("Abstand 2*e+dp = 137.0 mm") != std::string::npos, was_short) << shown;
        Type_Into(&t.flange.length, length);
        shown = Confirm_Messages();
        EXPECT_NE(shown.find("Abstand m1 < dp/2"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("Abstand 2*e+dp = 137.0 mm") != std::string::npos, shorter_than_the_bolts) << shown;
    }
    // The print list written beside the saved job against the reviewed list of the example, line
    // for line, text and figures, but for the page layout that only the program's own list carries.
    void Expect_Reviewed_Print_List(const std::string& name) {
        const std::string list = Read_File(folder.file(name + ".OLI"));
        ASSERT_FALSE(list.empty()) << "the print list is written";
        const std::string reviewed =
            Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/tests/connections/expected/example_" + name + ".oli");
        ASSERT_FALSE(reviewed.empty());
        // the program's list opens with the position's title, "Anschluss" and the job's name
        // the program's list opens with its table of contents and the position's title,
        // "Anschluss" and the job's name; text and figures follow as reviewed
        const std::string head = "#LAYOUT reserve 10\n#CONTENTS\n Anschluss " + name + "\n";
        ASSERT_EQ(list.compare(0, head.size(), head), 0) << list.substr(0, 80);
        EXPECT_EQ(Without_Heading_Layout(list.substr(head.size())), Without_Heading_Layout(reviewed));
    }
    int Finish() {
        loop.join();
        return exit_code;
    }
};

// Opened and saved without a change: the job file is the example, byte for byte (the example is
// the file the program saves, with what the checks derive; the pages' units go back exactly), and
// the print list beside it holds both joints' chapters.
TEST_F(ConnectionSheet, SavedUnchangedJobIsTheExample) {
    Open("end_plate.job");
    End(true);
    EXPECT_EQ(Finish(), 1);
    EXPECT_EQ(Read_File(path), example);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    Expect_Reviewed_Print_List("end_plate");
}

// A job the reader would refuse is never saved.  The pages settle what they offer: a bolt in a
// short slot switched to a rivet or an injection bolt loses the slot (a rivet: normal hole; an
// injection bolt: oversized), and the job saved then opens again.
TEST_F(ConnectionSheet, NoJobIsSavedThatTheReaderRefuses) {
    Open("end_plate.job");
    FastenerRecord& f = job.boltedJoint.fastener;
    ASSERT_EQ(f.kind, FASTENER_BOLT);
    Click_Radio(&f.kind_of_hole, HOLE_SHORT_SLOT_ACROSS);
    Settle();
    Confirm_Messages();
    ASSERT_EQ(f.kind_of_hole, HOLE_SHORT_SLOT_ACROSS);
    const struct {
        int kind, hole;
    } kinds[] = {{FASTENER_RIVET, HOLE_NORMAL}, {FASTENER_INJECTION_BOLT, HOLE_OVERSIZED}};
    for (const auto& k : kinds) {
        Choose(&f.kind, FASTENER_BOLT);
        Settle();
        Confirm_Messages();
        Click_Radio(&f.kind_of_hole, HOLE_SHORT_SLOT_ACROSS);
        Settle();
        Confirm_Messages();
        Choose(&f.kind, k.kind);
        Settle();
        Confirm_Messages();
        EXPECT_EQ(f.kind, k.kind);
        EXPECT_EQ(f.kind_of_hole, k.hole) << k.kind;
    }
    End(true);
    EXPECT_EQ(Finish(), 1);
    ConnectionJobRecord saved;
    Init_Connection_Job(&saved);
    Reset_Connection_Job(&saved);
    EXPECT_EQ(Load_Connection_Job_File(path.c_str(), &saved), 0) << Get_Connection_Job_Refusal();
    EXPECT_EQ(saved.boltedJoint.fastener.kind, FASTENER_INJECTION_BOLT);
    EXPECT_EQ(saved.boltedJoint.fastener.kind_of_hole, HOLE_OVERSIZED);
    Free_Connection_Job(&saved);
}

// A load typed on the T-stub's register (the second register of the end-plate job: bolted joint,
// T-stub in tension) is taken in kN, the job computed again, and saved in N:
//   F_T,Rd = 261.36 kN (mode 2, worked out in the examples' test), F_t,Ed = 120 kN per bolt,
//   F_T,Ed = 2 · 120 = 240 kN, U = 240 / 261.36 = 0.918.
TEST_F(ConnectionSheet, TypedLoadIsRecalculatedAndSaved) {
    Open("end_plate.job");
    Tab(1);
    Type_Into(&job.tensionTStub.loads[0], "120");
    EXPECT_NEAR(job.tensionTStub.utilisation, 240.0 / 261.36, 0.001);
    End(true);
    EXPECT_EQ(Finish(), 1);
    ConnectionJobRecord saved;
    Init_Connection_Job(&saved);
    Reset_Connection_Job(&saved);
    ASSERT_EQ(Load_Connection_Job_File(path.c_str(), &saved), 0);
    EXPECT_DOUBLE_EQ(saved.tensionTStub.loads[0], 120000.0);
    EXPECT_DOUBLE_EQ(saved.boltedJoint.F_t_Ed, 100000.0);
    Free_Connection_Job(&saved);
}

// The flange length is offered only for the extended part of an end plate.  Typed there, it
// stays when the page goes back to the part between the beam flanges and when the registers are
// switched, shows again on the extended part and is saved.  Each change is recalculated at once,
// and the input faults it finds are reported in boxes that must be confirmed before the page
// takes the next click.
TEST_F(ConnectionSheet, FlangeLengthTypedOnTheExtendedPartIsKept) {
    Open("end_plate.job");
    Tab(1);
    TStubRecord& t = job.tensionTStub;
    Enter_Flange_Length_On_The_Extended_Part("160", false);
    EXPECT_DOUBLE_EQ(t.flange.length, 160.0);
    Click_Radio(&t.flangeKind, TSTUB_END_PLATE);
    Tab(0);
    Tab(1);
    EXPECT_EQ(t.flangeKind, TSTUB_END_PLATE);
    EXPECT_DOUBLE_EQ(t.flange.length, 160.0);
    Click_Radio(&t.flangeKind, TSTUB_END_PLATE_EXTENDED);
    EXPECT_NE(Confirm_Messages().find("Abstand m1 < dp/2"), std::string::npos);
    EXPECT_NE(Page_Item([&](const ViewAreaItem* i) {
                  return i->kind == VIEW_ITEM_NUMBER_FIELD && i->number == &t.flange.length;
              }),
              nullptr)
        << "the extended part offers the length again";
    Click_Radio(&t.flangeKind, TSTUB_END_PLATE);
    End(true);
    EXPECT_EQ(Finish(), 1);
    ConnectionJobRecord saved;
    Init_Connection_Job(&saved);
    Reset_Connection_Job(&saved);
    ASSERT_EQ(Load_Connection_Job_File(path.c_str(), &saved), 0);
    EXPECT_EQ(saved.tensionTStub.flangeKind, TSTUB_END_PLATE);
    EXPECT_DOUBLE_EQ(saved.tensionTStub.flange.length, 160.0);
    Free_Connection_Job(&saved);
}

// The cleats under tying of the verification set as an older program saved them (T-stub
// geometry 6: no second free end, the group's last row ends it without one): opened, the cleat's
// second free end e1' = 40 typed on its page, computed again and saved as geometry 7.  With both
// ends free Σl_eff = 2 (e1 + p/2) + 4p = 430 mm and F_T,Rd = F_T,1,Rd = 697.07 kN (worked in
// TStubTension.AGroupFreeAtBothEnds): U = 370 / 697.07 = 0.531; before, Σl_eff = 477 mm,
// F_T,Rd = 773.26 kN, U = 370 / 773.26 = 0.478.  The page after the change is the reviewed
// picture that the window test under Xvfb (window_second_free_end_test.sh) compares too.
TEST_F(ConnectionSheet, SecondFreeEndTypedOnTheCleat) {
    std::string text =
        Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/verification/en1993-1-8_sbe-msb05_we4.4-cleat-tying/joint.job");
    ASSERT_FALSE(text.empty());
    const std::size_t geometry = text.find("\n 8\n 7\n 0 0 0\n");
    ASSERT_NE(geometry, std::string::npos);
    text.replace(geometry, 7, "\n 8\n 6\n");
    const std::size_t e1_last = text.find(" 0 0 40.000000\n", geometry);
    ASSERT_NE(e1_last, std::string::npos);
    text.replace(e1_last, 15, " 0 0\n");
    Open_Text("cleat.job", text);
    TStubRecord& t = job.tensionTStub;
    EXPECT_EQ(t.e1Last, 0.0);
    EXPECT_NEAR(t.utilisation, 370.0 / 773.26, 0.0005);
    Type_Into(&t.e1Last, "40");
    EXPECT_NEAR(t.utilisation, 370.0 / 697.07, 0.0005);
    Expect_Screen_Matches_Png("shell", "connection_cleat_second_free_end", 0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
    End(true);
    EXPECT_EQ(Finish(), 1);
    const std::string saved = Read_File(path);
    EXPECT_NE(saved.find("\n 8\n 7\n 0 0 0\n 430.000000 430.000000 "), std::string::npos);
    EXPECT_NE(saved.find(" 0 0 40.000000\n"), std::string::npos);
}

// The cleat of the verification set with a single row of two bolts (rows 1, taken individually,
// F_t,Ed = 60 kN per bolt), opened without a second free end: the row takes its one end,
// Σl_eff = 127 mm, F_T,Rd = 205.88 kN, U = 120 / 205.88 = 0.583.  e1' = 40 typed on its page:
// Σl_eff = e1 + e1' = 80 mm, F_T,Rd = 129.69 kN (worked in TStubTension.ASingleRowBetweenTwoFreeEnds),
// U = 120 / 129.69 = 0.925; saved, the geometry lines hold Σl_eff = 80 mm and e1' = 40.
TEST_F(ConnectionSheet, SecondFreeEndTypedOnASingleRow) {
    std::string text =
        Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/verification/en1993-1-8_sbe-msb05_we4.4-cleat-tying/joint.job");
    ASSERT_FALSE(text.empty());
    const auto replace = [&](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace(" 430.000000 430.000000 40.000000 40.000000 6 ", " 0.000000 0.000000 40.000000 40.000000 1 ");
    replace("\n 0 2 0.000000 430.000000 0.000000 2 0.000000 0 0 40.000000\n",
            "\n 1 2 0.000000 430.000000 0.000000 2 0.000000 0 0 0.000000\n");
    replace(" 0 1 30833.333333 30833.333333 30833.333333 30833.333333 30833.333333 30833.333333\n", " 0 1 60000.000000\n");
    Open_Text("cleat.job", text);
    TStubRecord& t = job.tensionTStub;
    EXPECT_EQ(t.rowCount, 1);
    EXPECT_NEAR(t.utilisation, 120.0 / 205.88, 0.0005);
    Type_Into(&t.e1Last, "40");
    EXPECT_NEAR(t.utilisation, 120.0 / 129.69, 0.0005);
    End(true);
    EXPECT_EQ(Finish(), 1);
    const std::string saved = Read_File(path);
    EXPECT_NE(saved.find("\n 80.000000 80.000000 40.000000 40.000000 1 "), std::string::npos);
    EXPECT_NE(saved.find("\n 1 2 0.000000 430.000000 0.000000 2 0.000000 0 0 40.000000\n"), std::string::npos);
}

// The window of each example with the first page of every register: the tabs of the enabled
// joint kinds only, the end button in the bar, the page with its sketch and result line.
TEST_F(ConnectionSheet, RegistersOfTheExamples) {
    struct Case {
        const char* job;
        const char* png[2];  // first and second register
    };
    static const Case cases[] = {
        {"end_plate.job", {"connection_end_plate_bolts", "connection_end_plate_tstub"}},
        {"base_plate.job", {"connection_base_plate_weld", "connection_base_plate_compressed_tstub"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        Open(c.job);
        Expect_Screen_Matches_Png("shell", c.png[0], 0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
        Tab(1);
        Expect_Screen_Matches_Png("shell", c.png[1], 0, 0, Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1);
        End(false);
        EXPECT_EQ(Finish(), 0);
        // the next job in a clean sheet
        Free_Connection_Job(&job);
        Reset_Connection_Sheet();
        Reset_Connection_Pages();
        Reset_Fastener_Block_Choices();
        Reset_Plate_Input_Blocks();
        Init_Connection_Job(&job);
        Reset_Connection_Job(&job);
    }
}

// "beenden ohne zu speichern" ends with 0 and leaves the job file as it was.
TEST_F(ConnectionSheet, EndWithoutSavingLeavesTheJob) {
    Open("base_plate.job");
    End(false);
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(Read_File(path), example);
    EXPECT_FALSE(std::filesystem::exists(folder.file("base_plate.OLI")));
}

// The base-plate example entered through the pages, from the default job.  The enable words of
// the joint kinds and the print settings are on no page (the sheet shows the enabled kinds; the
// print settings are the job's): they are set in the file the sheet opens.  Everything else is
// typed or clicked: on the weld's register the throat, the length, the plates and the design
// forces in kN; on the compressed T-stub's register the plate, the concrete, the spread and the
// column plate.
TEST_F(ConnectionSheet, BasePlateEnteredFromTheDefaultJob) {
    Open_Default_Job("base_plate.job", [](ConnectionJobRecord& start) {
        start.boltedJointOn = 0, start.weldJointOn = 1, start.tensionTStubOn = 0, start.compressionTStubOn = 1;
    });
    if (HasFatalFailure()) return;

    WeldCheckRecord& w = job.weldJoint;
    Type_Into(&w.weld.weld_length, "200");
    Type_Into(&w.weld.throat, "5");
    Type_Into(&w.plate1.thickness, "25");
    Type_Into(&w.plate2.thickness, "15");
    Click_Radio(&w.input_mode, WELD_INPUT_FORCES);
    Type_Into(&w.n_ed, "250");
    Type_Into(&w.vp_ed, "40");

    Tab(1);
    CompressedTStubRecord& c = job.compressionTStub;
    Type_Into(&c.plate.thickness, "25");
    Type_Into(&c.plate.width, "260");
    Type_Into(&c.plate.length, "120");
    Type_Into(&c.betaJ, "0.666667");
    Type_Into(&c.spreadRatio, "1");
    Type_Into(&c.fck, "25");
    Type_Into(&c.c1, "50");
    Type_Into(&c.c2, "0");
    Type_Into(&c.tColumnPlate, "15");
    Type_Into(&c.bColumnPlate, "200");
    Type_Into(&c.compressionForce, "250");

    End(true);
    EXPECT_EQ(Finish(), 1);
    EXPECT_EQ(Read_File(path), example);
    Expect_Reviewed_Print_List("base_plate");
}

// The end-plate example entered through the pages, from the default job.  Besides the enable
// words and the print settings, two values of the T-stub cannot be entered on its page and are
// set in the file: the switch that leaves the weld check to the welded joint (on no page) and the
// resin strength of the default fastener (the T-stub's block has the kind fixed to bolts, so the
// injection bolt's row never shows; the bolted joint's page reaches it through the kind).  The
// flange's length is offered only for the extended part of an end plate: it is typed there and
// kept when the page goes back to the part between the beam flanges.  With one row between the
// beam flanges, e1 and mx are 0 by the page.
TEST_F(ConnectionSheet, EndPlateEnteredFromTheDefaultJob) {
    Open_Default_Job("end_plate.job", [](ConnectionJobRecord& start) {
        start.boltedJointOn = 1, start.weldJointOn = 0, start.tensionTStubOn = 1, start.compressionTStubOn = 0;
        start.tensionTStub.weldCheckOff = 1;
        start.tensionTStub.fastener.f_b_resin = 0.0;
    });
    if (HasFatalFailure()) return;

    BoltedJointRecord& b = job.boltedJoint;
    Choose(&b.fastener.kind, FASTENER_INJECTION_BOLT);
    Type_Into(&b.fastener.f_b_resin, "0");
    Choose(&b.fastener.kind, FASTENER_BOLT);
    Click_Radio(&b.fastener.large_key_width, 0);
    Type_Into(&b.plate1.thickness, "15");
    Type_Into(&b.plate2.thickness, "20");
    Choose(&b.tension_category, 1);
    Type_Into(&b.e1_2, "50");
    Type_Into(&b.e2, "50");
    Type_Into(&b.p1, "80");
    Type_Into(&b.p2, "100");
    Type_Into(&b.F_v_Ed, "25");
    Type_Into(&b.F_t_Ed, "100");

    Tab(1);
    TStubRecord& t = job.tensionTStub;
    Click_Radio(&t.fastener.large_key_width, 0);
    Enter_Flange_Length_On_The_Extended_Part("100", true);
    Click_Radio(&t.flangeKind, TSTUB_END_PLATE);
    Click_Radio(&t.innerRow, 1);
    Type_Into(&t.m, "40");
    Type_Into(&t.flange.thickness, "15");
    Type_Into(&t.loads[0], "100");

    End(true);
    EXPECT_EQ(Finish(), 1);
    EXPECT_EQ(Read_File(path), example);
    Expect_Reviewed_Print_List("end_plate");
}
