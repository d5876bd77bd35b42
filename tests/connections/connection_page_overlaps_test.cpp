// Text over text on the input pages of the connection module: no word, label or field frame of a
// page at its defaults stands over another (the bolted joint, the T-stub in tension and in
// compression, the welded joint), as the engineer sees the page after the front end's build.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "connection_page_fixture.h"
#include "support/text_overlaps.h"

namespace {

class ConnectionPageOverlaps : public ConnectionPageFixture {
protected:
    ConnectionJobRecord job;
    void SetUp() override {
        ConnectionPageFixture::SetUp();
        Init_Connection_Job(&job);
        Set_Connection_Job_Defaults(&job);
    }
    void TearDown() override {
        Free_Connection_Job(&job);
        ConnectionPageFixture::TearDown();
    }
};

TEST_F(ConnectionPageOverlaps, NoTextOverTextOrFieldOnThePagesOfANewJob) {
    Link_Bolted_Joint_To_Job(&job);
    Link_TStub_To_Job(&job);
    Link_Compressed_TStub_To_Job(&job);
    Link_Weld_Joint_To_Job(&job);
    Check_TStub_Input(&job.tensionTStub, nullptr, 0, 0);
    Scale_Bolted_Joint_for_Dialog(&job.boltedJoint);
    const struct {
        const char* page;
        std::function<int(int*)> build;
    } pages[] = {
        {"Schraubenverbindung",
         [&](int* y) { return Build_Bolted_Joint_Page(&job.boltedJoint, area, kX, y, kStep, kSubStep, kRight, 1); }},
        {"T-Stummel Zug",
         [&](int* y) { return Build_TStub_Page(&job.tensionTStub, area, kX, y, kStep, kSubStep, kRight, 1); }},
        {"T-Stummel Druck",
         [&](int* y) {
             return Build_Compressed_TStub_Page(&job.compressionTStub, area, kX, y, kStep, kSubStep, kRight, 1);
         }},
        {"Schweissnaht",
         [&](int* y) { return Build_Welded_Joint_Page(&job.weldJoint, area, kX, y, kStep, kSubStep, kRight, 1); }},
    };
    for (const auto& p : pages) {
        Build(p.build);
        for (const std::string& o : text_overlaps::Overlaps(area)) ADD_FAILURE() << p.page << ": " << o;
        for (const std::string& o : text_overlaps::Words_On_Lines(area)) ADD_FAILURE() << p.page << ": " << o;
    }
}

// The T-stub page with design forces in the states that change its rows: ten rows of a column
// flange (the row labels up to "je Schraube in Reihe 10", the switch "l_eff für:
// Schraubenreihe einzeln betrachtet"), a single row with its second free end, ten rows of an end
// plate beside the beam flange, an end plate with four bolts per row and an extended end plate as
// L-stub.  No word stands over another or over a field, and no line of the page (the column line
// between the parameters and the loads, the rules) runs through a word: the row's number stood
// on the F_t,Ed symbol and the switch's label ran across the column line.
TEST_F(ConnectionPageOverlaps, TStubPagesWithDesignForces) {
    const struct {
        const char* name;
        void (*set)(TStubRecord*);
    } states[] = {
        {"Stuetzenflansch, 10 Reihen", [](TStubRecord* t) { t->rowCount = 10, t->rowsIndividually = 0; }},
        {"Stuetzenflansch, 1 Reihe", [](TStubRecord* t) { t->rowCount = 1, t->rowsIndividually = 1; }},
        {"Stirnblech, 10 Reihen", [](TStubRecord* t) {
             t->flangeKind = TSTUB_END_PLATE, t->rowCount = 10, t->rowsIndividually = 0, t->nextToStiffener = 1;
             t->m2 = 40.0;
         }},
        {"Stirnblech, 4 Schrauben", Set_End_Plate_With_Four_Bolts},
        {"Stirnblech, Ueberstand", Set_Extended_End_Plate_As_L_Stub},
    };
    for (const auto& state : states) {
        Reset_Connection_Pages();
        Set_Connection_Job_Defaults(&job);
        Link_TStub_To_Job(&job);
        TStubRecord& t = job.tensionTStub;
        t.designForcesGiven = 1, t.p = 70.0, t.e1 = 40.0, t.e1Last = 40.0;
        state.set(&t);
        for (int i = 0; i < t.rowCount; ++i) t.loads[i] = 30000.0;
        t.utilisation = 0.4;
        Check_TStub_Input(&t, nullptr, 0, 0);
        Scale_TStub_Record_for_Dialog(&t);
        Build([&](int* y) { return Build_TStub_Page(&t, area, kX, y, kStep, kSubStep, kRight, 1); });
        for (const std::string& o : text_overlaps::Overlaps(area)) ADD_FAILURE() << state.name << ": " << o;
        for (const std::string& o : text_overlaps::Words_On_Lines(area)) ADD_FAILURE() << state.name << ": " << o;
        Rescale_TStub_Record_from_Dialog(&t);
    }
}

// The welded joint with the design forces of plate 2 shows the picture of those forces beside or
// below its sketch, never on it - also at the window's first show, when the page is built once
// before any sketch has been drawn.  Kinds: the default two-sided fillet weld at 90 degrees, a
// one-sided fillet weld at 60 degrees (plate 2 leaning) and a butt weld of plates in line.
TEST_F(ConnectionPageOverlaps, WeldForcePictureClearOfTheSketch) {
    const struct {
        const char* kind;
        void (*set)(WeldCheckRecord*);
    } kinds[] = {
        {"Kehlnaht 90 Grad", [](WeldCheckRecord*) {}},
        {"Kehlnaht rechts 60 Grad",
         [](WeldCheckRecord* r) {
             r->side = 2;
             r->weld.opening_angle = 60.0;
         }},
        {"Stumpfnaht in einer Ebene",
         [](WeldCheckRecord* r) {
             r->weld.weld_type = WELD_BUTT;
             r->weld.opening_angle = 0.0, r->weld.full_penetration = 1;
             r->plate1.thickness = 20.0, r->plate2.thickness = 12.0;
         }},
    };
    for (const auto& k : kinds) {
        for (int builds = 1; builds <= 2; ++builds) {
            Reset_Connection_Pages();
            Set_Connection_Job_Defaults(&job);
            Link_Weld_Joint_To_Job(&job);
            k.set(&job.weldJoint);
            job.weldJoint.input_mode = WELD_INPUT_FORCES;
            Scale_Weld_Check_Record_for_Dialog(&job.weldJoint);
            for (int b = 0; b < builds; ++b) {
                Clear_Scrollable_View_Area(area);
                int y = kTop;
                Build_Welded_Joint_Page(&job.weldJoint, area, kX, &y, kStep, kSubStep, kRight, 1);
                Show_Scrollable_View_Area(area);
            }
            for (const std::string& o : text_overlaps::Overlaps(area))
                ADD_FAILURE() << k.kind << ", " << builds << " build(s): " << o;
            for (const std::string& o : text_overlaps::Words_On_Lines(area))
                ADD_FAILURE() << k.kind << ", " << builds << " build(s): " << o;
            Rescale_Weld_Check_Record_from_Dialog(&job.weldJoint);
        }
    }
}

// The bolted-joint and T-stub pages lay out around their own sketch, built once as at the window's
// first show (no sketch drawn yet) and once right after another page whose sketch was taller
// (the butt weld in line: 200 px) or shorter (the new job's base plate: 87 px): nothing of the page
// stands on the sketch, and the page ends one step below what the sketch drew.  Bolted joints:
// the default (W = 205, H = 72.5 mm with the HV set M20 of EN 14399-4, head 13 and nut 16 mm, see
// the bolted-joint page test: sy = 180/72.5 = 2.483 < sx = 718/205 = 3.50, 200 px high) and p1 =
// 200 mm (W = 200 + 50 + 40 + 45 = 335 mm: sx = 718/335 = 2.143 < sy, 20 + 72.5 * 2.143 = 175.4,
// 175 px high).  T-stubs: the new job's with its notes below the sketch, and with design forces.
TEST_F(ConnectionPageOverlaps, BoltedAndTStubPagesClearOfTheirOwnSketch) {
    auto show_other = [&](int other) {
        Clear_Scrollable_View_Area(area);
        int y = kTop;
        if (other == 1) {
            job.weldJoint.weld.weld_type = WELD_BUTT;
            job.weldJoint.weld.opening_angle = 0.0, job.weldJoint.weld.full_penetration = 1;
            job.weldJoint.plate1.thickness = 20.0, job.weldJoint.plate2.thickness = 12.0;
            Scale_Weld_Check_Record_for_Dialog(&job.weldJoint);
            Build_Welded_Joint_Page(&job.weldJoint, area, kX, &y, kStep, kSubStep, kRight, 1);
        } else {
            Scale_Compressed_TStub_for_Dialog(&job.compressionTStub);
            Build_Compressed_TStub_Page(&job.compressionTStub, area, kX, &y, kStep, kSubStep, kRight, 1);
        }
        Show_Scrollable_View_Area(area);
    };
    const struct {
        const char* page;
        void (*set)(ConnectionJobRecord*);
        int bolted;
        int height;  // of the bolted joint's sketch; 0: not worked here
    } pages[] = {
        {"Schraubenverbindung", [](ConnectionJobRecord*) {}, 1, 200},
        {"Schraubenverbindung p1 = 200 mm", [](ConnectionJobRecord* j) { j->boltedJoint.p1 = 200.0; }, 1, 175},
        {"T-Stummel Zug", [](ConnectionJobRecord* j) { j->tensionTStub.utilisation = 0.4; }, 0, 0},
        {"T-Stummel Zug mit Bemessungskraeften",
         [](ConnectionJobRecord* j) {
             j->tensionTStub.designForcesGiven = 1;
             j->tensionTStub.loads[0] = 60000.0;
             j->tensionTStub.utilisation = 0.4;
         },
         0, 0},
    };
    const char* const before[] = {"als erste Seite", "nach der Stumpfnaht (200 px)", "nach der Fussplatte (87 px)"};
    for (const auto& p : pages) {
        for (int b = 0; b < 3; ++b) {
            Reset_Connection_Pages();
            Set_Connection_Job_Defaults(&job);
            Link_Bolted_Joint_To_Job(&job);
            Link_TStub_To_Job(&job);
            Link_Compressed_TStub_To_Job(&job);
            Link_Weld_Joint_To_Job(&job);
            if (b > 0) show_other(b);
            p.set(&job);
            Clear_Scrollable_View_Area(area);
            int y = kTop, end = 0;
            if (p.bolted) {
                Scale_Bolted_Joint_for_Dialog(&job.boltedJoint);
                end = Build_Bolted_Joint_Page(&job.boltedJoint, area, kX, &y, kStep, kSubStep, kRight, 1);
            } else {
                Check_TStub_Input(&job.tensionTStub, nullptr, 0, 0);
                Scale_TStub_Record_for_Dialog(&job.tensionTStub);
                end = Build_TStub_Page(&job.tensionTStub, area, kX, &y, kStep, kSubStep, kRight, 1);
            }
            Show_Scrollable_View_Area(area);
            const std::string name = std::string(p.page) + ", " + before[b];
            for (const std::string& o : text_overlaps::Overlaps(area)) ADD_FAILURE() << name << ": " << o;
            for (const std::string& o : text_overlaps::Words_On_Lines(area)) ADD_FAILURE() << name << ": " << o;
            const ViewAreaItem* sketch = nullptr;
            for (const ViewAreaItem* i = Get_View_Area_First_Item(area); i != nullptr; i = i->next)
                if (i->kind == VIEW_ITEM_OWNER_DRAWN) sketch = i;
            ASSERT_NE(sketch, nullptr) << name;
            const int drawn = Get_Last_Sketch_Height();
            if (p.height > 0) {
                EXPECT_EQ(drawn, p.height) << name;
            }
            EXPECT_GT(drawn, 60) << name << ": the sketch was drawn";
            EXPECT_GE(sketch->y2, sketch->y1 + drawn) << name << ": the sketch's box holds what it drew";
            EXPECT_GE(end, sketch->y1 + drawn + kStep) << name << ": the page ends below the sketch";
            if (p.bolted) Rescale_Bolted_Joint_from_Dialog(&job.boltedJoint);
            else Rescale_TStub_Record_from_Dialog(&job.tensionTStub);
        }
    }
}

// No line of a connection sketch runs through one of its labels, for every page and the kinds
// each page draws, in the rectangle the page gives its sketch (738 x 200 px right of the column
// line, the base plate 452 x 160 px).  Base plate: the new job's (l_p = 400, c1 = 40, t_s = 10 mm:
// the column plate 11 px wide under its 16 px label), the example's (t_p = 25, l_p = 120, c1 = 50,
// t_s = 15 mm) and a flange (c1 = c2 = 40 mm).  Bolted joint: the default (plate 1 of 10 mm is
// 10 * 2.441 = 24 px: e1,1 in its middle row put the 13 px label over the plate's upper face,
// 15 px below that face it keeps 1 px), two shear planes with a 6 mm packing plate (13 px: its
// t_p labelled in the plate beyond it), rivets, an injection bolt.  Welded joint: fillet welds on
// both sides, left, right, at 60 and 120 degrees, with penetration and packing plate (the throat
// 'a' stood under the middle of its dimension line, on the seam's face and the plate's; now beyond
// the seam's face), butt welds on one and two sides.  T-stubs in tension by flange kind.
TEST_F(ConnectionPageOverlaps, SketchLabelsClearOfTheirLines) {
    // Draws the sketch in (20, 20) - (x2, y2) with the screen noting texts and lines and reports
    // every label that a line of it crosses.
    auto check = [](const std::string& sketch, int x2, int y2, const std::function<void()>& draw) {
        Screen_Clear(0xFFFFFF);
        Record_Screen_Text_Colours(1);
        draw();
        EXPECT_GT(Get_Screen_Line_Note_Count(), 10) << sketch << ": the lines were noted";
        EXPECT_GT(Get_Screen_Text_Colour_Count(), 0) << sketch << ": the labels were noted";
        for (const std::string& o : text_overlaps::Labels_On_Lines(20, 20, x2, y2))
            ADD_FAILURE() << sketch << ": " << o;
        Record_Screen_Text_Colours(0);
    };
    const struct {
        const char* sketch;
        void (*set)(CompressedTStubRecord*);
    } base_plates[] = {
        {"Fussplatte", [](CompressedTStubRecord*) {}},
        {"Fussplatte des Beispiels",
         [](CompressedTStubRecord* c) {
             c->plate.thickness = 25.0, c->plate.length = 120.0, c->c1 = 50.0, c->tColumnPlate = 15.0;
         }},
        {"T-Stummelflansch", [](CompressedTStubRecord* c) { c->c2 = 40.0; }},
    };
    for (const auto& k : base_plates) {
        Reset_Connection_Pages();
        Set_Connection_Job_Defaults(&job);
        Link_Compressed_TStub_To_Job(&job);
        k.set(&job.compressionTStub);
        Scale_Compressed_TStub_for_Dialog(&job.compressionTStub);
        check(k.sketch, 472, 180, [&] { Draw_Compressed_TStub_Sketch(20, 20, 472, 180, &job.compressionTStub); });
    }
    const struct {
        const char* sketch;
        void (*set)(BoltedJointRecord*);
    } bolted[] = {
        {"Schrauben", [](BoltedJointRecord*) {}},
        {"Schrauben zweischnittig mit Futterblech",
         [](BoltedJointRecord* r) { r->shear_planes = 2, r->filler_present = 1, r->t_filler = 6.0; }},
        {"Niete zweischnittig mit Futterblech", Set_Double_Lap_Rivets_With_Packing},
        {"Injektionsschraube", Set_Injection_Bolt_In_Oversized_Hole},
        {"Ankerschraube mit Vergussfuge", Set_Anchor_Bolt_Under_Grout},
        {"Ankerschraube in duenner Ankerplatte",
         [](BoltedJointRecord* r) {
             Set_Anchor_Bolt_Under_Grout(r);
             r->plate1.thickness = 8.0;
         }},
        {"Bolzen", Set_Pin_Of_Option_A},
        {"Bolzen mit weitem Spalt",
         [](BoltedJointRecord* r) {
             r->fastener.kind = FASTENER_PIN;
             r->fastener.d_pin = 30.0, r->fastener.d0 = 31.0;
             r->pin_geometry_option = 0, r->pin_gap = 6.0;
             r->plate1.thickness = 15.0, r->plate2.thickness = 10.0;
         }},
    };
    for (const auto& k : bolted) {
        Set_Bolted_Joint_Of_New_Job(&job, k.set);
        ASSERT_EQ(Check_Bolted_Joint_Input(&job.boltedJoint, nullptr, 0), 0) << k.sketch;
        Scale_Bolted_Joint_for_Dialog(&job.boltedJoint);
        check(k.sketch, 758, 220, [&] { Draw_Bolted_Joint_Sketch(20, 20, 758, 220, &job.boltedJoint); });
    }
    const struct {
        const char* sketch;
        void (*set)(WeldCheckRecord*);
    } welds[] = {
        {"Kehlnaht beidseitig 90 Grad", [](WeldCheckRecord*) {}},
        {"Kehlnaht links 60 Grad", [](WeldCheckRecord* r) { r->side = 1, r->weld.opening_angle = 60.0; }},
        {"Kehlnaht rechts 60 Grad", [](WeldCheckRecord* r) { r->side = 2, r->weld.opening_angle = 60.0; }},
        {"Kehlnaht beidseitig 120 Grad", [](WeldCheckRecord* r) { r->weld.opening_angle = 120.0; }},
        {"Kehlnaht mit Einbrand und Futterblech",
         [](WeldCheckRecord* r) {
             r->weld.throat = 6.0, r->weld.penetration = 2.0;
             r->packing_plate = 1, r->packing_thickness = 8.0;
         }},
        {"Stumpfnaht einseitig 90 Grad",
         [](WeldCheckRecord* r) {
             r->side = 2, r->weld.weld_type = WELD_BUTT, r->weld.full_penetration = 1;
         }},
        {"Stumpfnaht beidseitig 90 Grad nicht durchgeschweisst",
         [](WeldCheckRecord* r) { r->weld.weld_type = WELD_BUTT, r->weld.throat = 4.0; }},
        {"Stumpfnaht in Linie durchgeschweisst",
         [](WeldCheckRecord* r) {
             r->weld.weld_type = WELD_BUTT, r->weld.opening_angle = 0.0, r->weld.full_penetration = 1;
             r->plate1.thickness = 20.0, r->plate2.thickness = 12.0;
         }},
        {"Stumpfnaht in Linie einseitig",
         [](WeldCheckRecord* r) {
             r->side = 2, r->weld.weld_type = WELD_BUTT, r->weld.opening_angle = 0.0, r->weld.full_penetration = 1;
             r->plate1.thickness = 20.0, r->plate2.thickness = 12.0;
         }},
        {"Schlitznaht",
         [](WeldCheckRecord* r) {
             r->weld.weld_type = WELD_SLOT;
             r->weld.throat = 4.0, r->weld.slot_diameter = 24.0, r->weld.slot_length = 80.0;
             r->plate1.thickness = 6.0;
         }},
        {"Lochschweissung",
         [](WeldCheckRecord* r) {
             r->weld.weld_type = WELD_PLUG;
             r->weld.throat = 8.0, r->weld.slot_diameter = 20.0, r->weld.slot_length = 20.0;
             r->plate1.thickness = 8.0;
         }},
    };
    for (const auto& k : welds) {
        Reset_Connection_Pages();
        Set_Connection_Job_Defaults(&job);
        Link_Weld_Joint_To_Job(&job);
        k.set(&job.weldJoint);
        ASSERT_EQ(Validate_Weld_Check_Record(&job.weldJoint, nullptr, 0, 0), 0) << k.sketch;
        Scale_Weld_Check_Record_for_Dialog(&job.weldJoint);
        check(k.sketch, 758, 220, [&] { Draw_Welded_Joint_Sketch(20, 20, 758, 220, &job.weldJoint); });
    }
    const struct {
        const char* sketch;
        void (*set)(TStubRecord*);
    } tstubs[] = {
        {"Stuetzenflansch", [](TStubRecord*) {}},
        {"Stuetzenflansch neben einer Steife",
         [](TStubRecord* r) {
             r->innerRow = 1, r->nextToStiffener = 1, r->m2 = 40.0;
             r->second.thickness = 15.0, r->second.length = 200.0;
         }},
        {"Stirnblech mit vier Schrauben", Set_End_Plate_With_Four_Bolts},
        {"Stirnblechueberstand als L-Stummel", Set_Extended_End_Plate_As_L_Stub},
    };
    for (const auto& k : tstubs) {
        Reset_Connection_Pages();
        Set_Connection_Job_Defaults(&job);
        Link_TStub_To_Job(&job);
        k.set(&job.tensionTStub);
        ASSERT_EQ(Check_TStub_Input(&job.tensionTStub, nullptr, 0, 0), 0) << k.sketch;
        Scale_TStub_Record_for_Dialog(&job.tensionTStub);
        check(k.sketch, 758, 220, [&] { Draw_TStub_Sketch(20, 20, 758, 220, &job.tensionTStub); });
    }
}

}  // namespace
