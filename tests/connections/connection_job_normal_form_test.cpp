// Normal form of a connection job read from a file: what the file says is what the print list
// shows, what the checks compute and what a save writes back.  The cases start from the end-plate
// example (bolts M20 of category A / D, F_v,Ed = 25 kN, F_t,Ed = 100 kN per bolt, one shear plane
// in the shank) with its bolts changed as a file may hold them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "connections/connection_pages.h"
#include "platform/platform.h"
#include "tstub_fixture.h"

namespace {

std::string Example_Text() { return Read_File(std::string(STEGBLECH_SOURCE_DIR) + "/examples/connection/end_plate.job"); }

// The job's welded joint switched on as a slot weld 20 x 60 mm (or a plug weld of 20 mm) with a
// throat of 4 mm in a plate 4 mm thick: 20 >= 4·4 and 20 >= 8 + 4 mm as EN 1993-1-8 4.3.5 asks.
void Slot_Weld(ConnectionJobRecord* j, int kind) {
    j->weldJointOn = 1;
    WeldCheckRecord& w = j->weldJoint;
    w.weld.weld_type = kind, w.weld.throat = 4.0, w.weld.slot_diameter = 20.0;
    w.weld.slot_length = kind == WELD_SLOT ? 60.0 : 0.0;
    w.plate1.thickness = 4.0, w.plate2.thickness = 10.0;
}

class ConnectionJobNormalForm : public TStubFixture {
protected:
    void SetUp() override {
        TStubFixture::SetUp();
        Init_Connection_Job(&job);
        Reset_Connection_Job(&job);
    }
    void TearDown() override {
        Free_Connection_Job(&job);
        TStubFixture::TearDown();
    }

    // The example read as it stands, changed by edit, and written as a file would hold it
    // (the writer writes what it is given).
    template <class Edit>
    std::string Changed_File(Edit edit) {
        ConnectionJobRecord read;
        Init_Connection_Job(&read);
        Reset_Connection_Job(&read);
        EXPECT_EQ(Read_From_Text(Example_Text(), [&](FILE* f) { return Read_Connection_Job(f, &read); }), 0);
        edit(&read);
        const std::string text = Text_Written_By([&](FILE* f) { EXPECT_EQ(Write_Connection_Job(f, &read), 0); });
        Free_Connection_Job(&read);
        return text;
    }
    int Read(const std::string& text) {
        return Read_From_Text(text, [&](FILE* f) { return Read_Connection_Job(f, &job); });
    }
    std::string Written() {
        return Text_Written_By([&](FILE* f) { EXPECT_EQ(Write_Connection_Job(f, &job), 0); });
    }
    // The bolted joint's chapter up to its checks, as the print list shows it.
    std::string Printed_Bolt_Input() {
        Reset_OLI_Writer();
        Reset_OLI_Heading_Writer();
        PrintListCapture capture;
        Calculate_Connection_Job(&job, capture.stream());
        End_OLI_Paragraph(capture.stream());
        const std::string text = capture.Text();
        return text.substr(0, text.find("╬HNachweise"_cp));
    }

    ConnectionJobRecord job;
};

// The bolts of the example as class 4.6, slip-resistant, in long slotted holes across the force
// (what the example's line 12 " 0 0 1 4 ..." says).  EN 1993-1-8 3.1.2(2) and 3.9: only 8.8 and
// 10.9 can be preloaded, so the connection is one of category A in short slotted holes across
// the force (Table 3.4: F_b,Rd times 0.6), with the strengths of class 4.6 (Table 3.1:
// f_yb = 240, f_ub = 400 N/mm²):
//   F_v,Rd = α_v f_ub A / γM2 = 0.6 · 400 · 314.16 / 1.25 = 60.32 kN (shank in the shear plane)
//   F_t,Rd = k2 f_ub A_s / γM2 = 0.9 · 400 · 245 / 1.25 = 70.56 kN
// The hole keeps its length: d_L = d + max(stored clearance 0, Δd = 2) = 22.0 mm.
TEST_F(ConnectionJobNormalForm, BoltThatCannotBePreloadedIsComputedAndPrintedAsCategoryA) {
    const std::string file = Changed_File([](ConnectionJobRecord* j) {
        FastenerRecord& f = j->boltedJoint.fastener;
        f.class_index = 0, f.slip_resistant = 1, f.kind_of_hole = HOLE_LONG_SLOT_ACROSS, f.large_key_width = 0;
        f.extra_clearance = 0.0;
        f.f_yb = 900.0, f.f_ub = 1000.0;  // the strengths of the class the file held before
    });
    ASSERT_EQ(Read(file), 0);
    EXPECT_EQ(job.boltNotes, JOB_NOTE_NOT_PRELOADABLE | JOB_NOTE_LONG_SLOT);
    const FastenerRecord& f = job.boltedJoint.fastener;
    EXPECT_EQ(f.slip_resistant, 0);
    EXPECT_EQ(f.kind_of_hole, HOLE_SHORT_SLOT_ACROSS);
    EXPECT_DOUBLE_EQ(f.f_yb, 240.0);
    EXPECT_DOUBLE_EQ(f.f_ub, 400.0);

    const std::string input = Printed_Bolt_Input();
    for (const char* line :
         {"Hinweis: Schraubenklasse 4.6 ist nicht vorspannbar; die Verbindung wird als Scher-/Lochleibungsverbindung "
          "(Kategorie A) nachgewiesen",
          "Hinweis: große Langlöcher gibt es nur in gleitfesten Verbindungen; das Loch wird als Langloch quer zur "_cp
          "Kraftrichtung mit der Lochlänge d╬\\L╬r = 22.0 mm nachgewiesen"_cp,
          "Festigkeitsklasse 4.6", "char. Streckgrenze f╬\\yb╬r = 240.0 N/mm²"_cp,
          "char. Zugfestigkeit f╬\\ub╬r = 400.0 N/mm²"_cp,
          "Langloch quer zur Kraftrichtung (Lochlänge d╬\\L╬r = 22.0 mm)"_cp})
        EXPECT_NE(input.find(line), std::string::npos) << line;
    const std::string bolts = input.substr(0, input.find("T-Stummel"));
    for (const char* absent : {"900.0", "1000.0", "gleitfeste Verbindung", "großes Langloch"_cp})
        EXPECT_EQ(bolts.find(absent), std::string::npos) << absent;
    EXPECT_NEAR(job.boltedJoint.F_v_Rd, 0.6 * 400.0 * 314.159 / 1.25, 1.0);
    EXPECT_NEAR(job.boltedJoint.F_t_Rd, 0.9 * 400.0 * 245.0 / 1.25, 1.0);
    // a second run prints the same input
    EXPECT_EQ(Printed_Bolt_Input(), input);
}

// The job's normal form: the read writes it, and reading that again changes nothing and notes
// nothing - also after the window's quiet run and the round trip of the bolted joint through the
// units of its page, which is what saving an unedited job in the window writes.  The example,
// already in normal form, is written back byte for byte.
TEST_F(ConnectionJobNormalForm, SavingAnUnchangedJobWritesTheSameFile) {
    ASSERT_EQ(Read(Example_Text()), 0);
    EXPECT_EQ(Written(), Example_Text());
    EXPECT_EQ(job.boltNotes | job.tensionBoltNotes, 0);

    const std::string file = Changed_File([](ConnectionJobRecord* j) {
        FastenerRecord& f = j->boltedJoint.fastener;
        f.class_index = 0, f.slip_resistant = 1, f.kind_of_hole = HOLE_LONG_SLOT_ACROSS;
        j->tensionTStub.fastener.class_index = 2, j->tensionTStub.fastener.slip_resistant = 1;  // 5.6
    });
    ASSERT_EQ(Read(file), 0);
    EXPECT_EQ(job.tensionBoltNotes, JOB_NOTE_NOT_PRELOADABLE);
    const std::string normal = Written();
    EXPECT_NE(normal, file);
    ASSERT_EQ(Read(normal), 0);
    EXPECT_EQ(job.boltNotes | job.tensionBoltNotes, 0);
    EXPECT_EQ(Written(), normal);
    Calculate_Connection_Job(&job, nullptr);
    Scale_Bolted_Joint_for_Dialog(&job.boltedJoint);
    Rescale_Bolted_Joint_from_Dialog(&job.boltedJoint);
    EXPECT_EQ(Written(), normal);
}

// Combinations with no single sound reading are refused with their reason, and the job that was
// open stays as it was.  (Each of them the checks would turn silently into another fastener or
// hole: a fitted bolt in a slot into a normal hole, i.e. a smaller d0 and a larger bearing
// resistance.)
TEST_F(ConnectionJobNormalForm, JobsWithoutOneReadingAreRefused) {
    struct Case {
        void (*edit)(ConnectionJobRecord*);
        const char* reason;
    } cases[] = {
        {[](ConnectionJobRecord* j) { j->boltedJoint.fastener.fitted = 1, j->boltedJoint.fastener.kind_of_hole = 4; },
         "Schraubenverbindung: Passschraube im großen Langloch quer zur Kraftrichtung ist nicht möglich"_cp},
        {[](ConnectionJobRecord* j) { j->boltedJoint.fastener.countersunk = 1, j->boltedJoint.fastener.kind_of_hole = 1; },
         "Schraubenverbindung: Senkschraube im übergroßen Loch ist nicht möglich"_cp},
        {[](ConnectionJobRecord* j) {
             j->boltedJoint.fastener.countersunk = 1, j->boltedJoint.fastener.large_key_width = 1;
         },
         "Schraubenverbindung: Senkschraube und HV-Garnitur zugleich angegeben; eine Senkschraube ist nicht vorspannbar"},
        {[](ConnectionJobRecord* j) { j->boltedJoint.fastener.countersunk = 1, j->boltedJoint.fastener.class_index = 8; },
         "Schraubenverbindung: Senkschraube der nichtrostenden Festigkeitsklasse 70 ist nicht vorgesehen"},
        {[](ConnectionJobRecord* j) { j->boltedJoint.fastener.kind = FASTENER_ANCHOR_BOLT, j->boltedJoint.fastener.kind_of_hole = 2; },
         "Schraubenverbindung: Ankerschraube im kurzen Langloch quer zur Kraftrichtung ist nicht möglich"_cp},
        {[](ConnectionJobRecord* j) { j->tensionTStub.fastener.kind_of_hole = 1; },
         "T-Stummel mit Zugbeanspruchung: Schraube im übergroßen Loch ist nicht vorgesehen"_cp},
        {[](ConnectionJobRecord* j) { j->tensionTStub.flangeKind = 3; },
         "T-Stummel mit Zugbeanspruchung: Art des Flanschs 3 ist unbekannt"},
        {[](ConnectionJobRecord* j) { j->tensionTStub.boltsPerRow = 3; },
         "T-Stummel mit Zugbeanspruchung: 3 Schrauben je Reihe sind nicht vorgesehen (2 oder 4)"},
        // a slot or plug weld's page asks for the forces in plate 1 only; the weld's validation
        // took another form as forces and dropped its loading (5000 kN/m along a slot weld gave
        // U = 0)
        {[](ConnectionJobRecord* j) {
             Slot_Weld(j, WELD_SLOT);
             j->weldJoint.input_mode = WELD_INPUT_FORCES_PER_LENGTH, j->weldJoint.f_tau_p = 5e6;
         },
         "Schweißnaht: Schlitznaht nur mit Bemessungsschnittgrößen im Anschlussblech 1, nicht mit Kräften je "_cp
         "Längeneinheit (die Eingabe bietet keine andere Form)"_cp},
        {[](ConnectionJobRecord* j) {
             Slot_Weld(j, WELD_PLUG);
             j->weldJoint.input_mode = WELD_INPUT_STRESSES, j->weldJoint.tau_p = 50.0;
         },
         "Schweißnaht: Lochschweißung nur mit Bemessungsschnittgrößen im Anschlussblech 1, nicht mit "_cp
         "Bemessungsspannungen (die Eingabe bietet keine andere Form)"_cp},
    };
    ASSERT_EQ(Read(Example_Text()), 0);
    for (const Case& c : cases) {
        EXPECT_EQ(Read(Changed_File(c.edit)), 1) << c.reason;
        ASSERT_NE(Get_Connection_Job_Refusal(), nullptr) << c.reason;
        EXPECT_STREQ(Get_Connection_Job_Refusal(), c.reason);
        EXPECT_EQ(Written(), Example_Text()) << c.reason;  // the open job stays
    }
    // a disabled joint is not judged: it is neither computed nor printed
    EXPECT_EQ(Read(Changed_File([](ConnectionJobRecord* j) {
                  j->boltedJointOn = 0;
                  j->boltedJoint.fastener.fitted = 1, j->boltedJoint.fastener.kind_of_hole = 4;
              })),
              0);
    EXPECT_EQ(Get_Connection_Job_Refusal(), nullptr);
    // a slot weld given the forces in plate 1 is read
    EXPECT_EQ(Read(Changed_File([](ConnectionJobRecord* j) {
                  Slot_Weld(j, WELD_SLOT);
                  j->weldJoint.input_mode = WELD_INPUT_FORCES, j->weldJoint.vp_ed = 50000.0;
              })),
              0);
    // the batch run refuses the slot weld given per length on standard error and writes no list
    TempFolder folder;
    Write_File(folder.file("slot.job"), Changed_File([](ConnectionJobRecord* j) {
                   Slot_Weld(j, WELD_SLOT);
                   j->weldJoint.input_mode = WELD_INPUT_FORCES_PER_LENGTH, j->weldJoint.f_tau_p = 5e6;
               }));
    const std::string command = "cd '" + folder.path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY DATA='" +
                                std::string(STEGBLECH_SOURCE_DIR) + "/data' " + STEGBLECH_CONNECTION_PROGRAM +
                                " slot.job -refresh >/dev/null 2>err.txt";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(Read_File(folder.file("err.txt"))
                  .find(Text_For_Terminal("Schlitznaht nur mit Bemessungsschnittgrößen im Anschlussblech 1"_cp)),
              std::string::npos)
        << Read_File(folder.file("err.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.file("slot.OLI")));
}

}  // namespace
