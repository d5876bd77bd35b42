// T-stub record: reset and defaults, copy, the normalisation and messages of the input check
// and the text sub-record with its older versions.
#include "connections/tstub_record.h"

#include <gtest/gtest.h>

#include "tstub_fixture.h"

namespace {

class TStubRecordTest : public TStubFixture {
protected:
    // A T-stub with every group of the sub-record set to a value of its own.
    TStubRecord Full_TStub() {
        TStubRecord t = TStub(TSTUB_END_PLATE, 45.0, 35.0, 20.0);
        Set_Material_Defaults(&t.flange.material);
        t.rowCount = 3, t.p = 80.0, t.innerRow = 1, t.nextToStiffener = 1, t.m2 = 40.0, t.e1 = 55.0, t.mx = 27.0;
        t.w = 110.0, t.bp = 220.0, t.wOuter = 41.0, t.lengthUsed = 190.0, t.aWeld = 6.0, t.fourBoltMethod = 1;
        t.freeTensionEdge = 1, t.endPlateStiffener = 1;
        t.leff1 = 150.5, t.leff2 = 160.25;
        t.backingPlates = 1, t.tBacking = 12.0, t.tCounterpart = 15.0;
        t.loads[0] = 50000.0, t.loads[1] = 40000.0, t.loads[2] = 30000.0;
        t.second.thickness = 16.0, t.second.length = 180.0;
        t.tWeb = 9.5, t.ih2 = 1, t.lStub = 1, t.oneBoltInExtension = 1;
        return t;
    }
    static std::string Written(const TStubRecord& t) {
        return Text_Written_By([&](FILE* file) { EXPECT_EQ(Write_TStub_Record(file, &t), 0); });
    }
    static int Read(const std::string& text, TStubRecord* t) {
        return Read_From_Text(text, [&](FILE* file) { return Read_TStub_Record(file, t); });
    }
};

TEST_F(TStubRecordTest, ResetAndDefaults) {
    TStubRecord t;
    t.resistance = 7.0;
    Reset_TStub_Record(&t);
    EXPECT_EQ(t.boltsPerRow, 0);
    EXPECT_EQ(t.rowCount, 1);
    EXPECT_EQ(t.fourBoltMethod, 2);
    EXPECT_EQ(t.washerCheck, 1);
    EXPECT_EQ(t.weldMethod, 1);
    EXPECT_EQ(t.partialFactors, nullptr);
    EXPECT_EQ(t.resistance, 7.0);  // results are left alone
    Set_TStub_Defaults(&t);
    EXPECT_EQ(t.rowsIndividually, 1);
    EXPECT_EQ(t.e, 50.0);
    EXPECT_EQ(t.e1, 60.0);
    EXPECT_EQ(t.m, 30.0);
    EXPECT_EQ(t.mx, 25.0);
    EXPECT_EQ(t.flange.thickness, 20.0);
    EXPECT_EQ(t.flange.length, 140.0);
    EXPECT_EQ(t.fastener.size_index, 6);   // M20
    EXPECT_EQ(t.fastener.class_index, 6);  // 10.9
    Reset_TStub_Record(nullptr);
}

TEST_F(TStubRecordTest, CopyTakesInputNotResults) {
    TStubRecord s = Full_TStub();
    s.resistance = 1234.0, s.utilisation = 0.5;
    TStubRecord d;
    Reset_TStub_Record(&d);
    d.resistance = 99.0;
    Copy_TStub_Record(&s, &d);
    EXPECT_EQ(d.loads[2], 30000.0);
    EXPECT_EQ(d.tCounterpart, 15.0);
    EXPECT_EQ(d.second.length, 180.0);
    EXPECT_EQ(d.partialFactors, &factors);
    EXPECT_EQ(d.resistance, 99.0);
    Copy_TStub_Record(nullptr, nullptr);
}

TEST_F(TStubRecordTest, LStub) {
    TStubRecord t = TStub(TSTUB_COLUMN_FLANGE, 50.0, 30.0, 20.0);
    t.lStub = 1;
    EXPECT_EQ(Is_TStub_L_Stub(&t), 0);
    t.givenLengths = 1;
    EXPECT_EQ(Is_TStub_L_Stub(&t), 1);
    t.givenLengths = 0, t.flangeKind = TSTUB_END_PLATE_EXTENDED;
    EXPECT_EQ(Is_TStub_L_Stub(&t), 1);
    t.lStub = 0;
    EXPECT_EQ(Is_TStub_L_Stub(&t), 0);
}

TEST_F(TStubRecordTest, InputCheckNormalises) {
    // given lengths turn the flange kind into a column flange with two bolts, an end plate with four
    TStubRecord t = Given_TStub(150.0, 50.0, 30.0, 20.0);
    Set_Material_Defaults(&t.flange.material);
    t.flangeKind = TSTUB_END_PLATE_EXTENDED;
    t.fastener.countersunk = 1, t.fastener.kind_of_hole = HOLE_OVERSIZED;
    t.flange.width = 300.0;
    EXPECT_EQ(Check_TStub_Input(&t, nullptr, 0, 0), 0);
    EXPECT_EQ(t.flangeKind, TSTUB_COLUMN_FLANGE);
    EXPECT_EQ(t.fastener.countersunk, 0);
    EXPECT_EQ(t.fastener.kind_of_hole, HOLE_NORMAL);
    EXPECT_EQ(t.flange.width, 0.0);
    EXPECT_EQ(t.lengthUsed, 200.0);
    t.boltsPerRow = 4, t.wOuter = 40.0, t.innerRow = 1, t.nextToStiffener = 1;
    EXPECT_EQ(Check_TStub_Input(&t, nullptr, 0, 0), 0);
    EXPECT_EQ(t.flangeKind, TSTUB_END_PLATE);
    // a column flange has two bolts per row whatever the record says
    TStubRecord c = TStub(TSTUB_COLUMN_FLANGE, 50.0, 30.0, 20.0);
    c.boltsPerRow = 3;
    Check_TStub_Bolt_Positions(&c, TSTUB_COLUMN_FLANGE, 37.0, nullptr, 0);
    EXPECT_EQ(c.boltsPerRow, 2);
}

TEST_F(TStubRecordTest, BoltPositionMessages) {
    struct Case {
        const char* name;
        void (*spoil)(TStubRecord*);
        int kind;
        std::string box;
        std::string line;
    };
    const Case cases[] = {
        {"edge distance below the washer radius", [](TStubRecord* t) { t->e = 15.0; }, TSTUB_COLUMN_FLANGE,
         "Äquivalenter T-Stummel - Stützenflansch:\nAbstand der Schraubenachse zum Rand oder Steganschnitt überprüfen:\n"_cp
         "Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = 18.5 mm"_cp,
         "Äquivalenter T-Stummel: Abstand der Schraubenachse zum Rand e = 15.0 mm < d╬\\p╬r/2 = 18.5 mm"_cp},
        {"rows closer than the washer", [](TStubRecord* t) { t->rowCount = 2, t->p = 30.0; }, TSTUB_COLUMN_FLANGE,
         "Äquivalenter T-Stummel - Stützenflansch:\nAbstand der Schraubenachsen untereinander p < dp = 37.0 mm"_cp,
         "Äquivalenter T-Stummel: Abstand der Schraubenachsen untereinander p = 30.0 mm < d╬\\p╬r = 37.0 mm"_cp},
        {"four bolts of method 1 in a group",
         [](TStubRecord* t) { t->boltsPerRow = 4, t->fourBoltMethod = 1, t->rowCount = 2, t->innerRow = 1, t->nextToStiffener = 1; },
         TSTUB_END_PLATE,
         "Äquivalenter T-Stummel - Stirnblech (zw. den Flanschen):\n4 Schrauben je Schraubenreihe: Verfahren ist für "_cp
         "Schraubengruppen nicht zugelassen!"_cp,
         "Äquivalenter T-Stummel: 4 Schrauben je Schraubenreihe: Verfahren ist für Schraubengruppen nicht zugelassen!"_cp},
        {"given lengths of zero", [](TStubRecord* t) { t->givenLengths = 1, t->leff1 = 100.0, t->leff2 = 0.0; },
         TSTUB_COLUMN_FLANGE, "Äquivalenter T-Stummel - Stützenflansch:\nwirksame Längen ▓leff,1 ¾ 0  oder  ▓leff,2 ¾ 0"_cp,
         "Äquivalenter T-Stummel: wirksame Längen ▓l╬\\eff,1╬r ¾ 0  oder  ▓l╬\\eff,2╬r ¾ 0"_cp},
    };
    for (const auto& c : cases) {
        Reset_Platform();
        PrintListCapture capture;
        TStubRecord t = TStub(c.kind, 50.0, 30.0, 20.0);
        c.spoil(&t);
        EXPECT_EQ(Check_TStub_Bolt_Positions(&t, c.kind, 37.0, capture.stream(), 1), 1) << c.name;
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box}) << c.name;
        const std::vector<std::string> lines = Lines_Of(capture);
        ASSERT_FALSE(lines.empty()) << c.name;
        EXPECT_EQ(lines[0], c.line) << c.name;
    }
    // washerCheck 2 notes the finding in the print list only and lets the T-stub pass
    Reset_Platform();
    TStubRecord t = TStub(TSTUB_COLUMN_FLANGE, 15.0, 30.0, 20.0);
    t.washerCheck = 2;
    EXPECT_EQ(Check_TStub_Bolt_Positions(&t, TSTUB_COLUMN_FLANGE, 37.0, f(), 1), 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Print_Lines().size(), 1u);
    // washerCheck 0 checks nothing
    t.washerCheck = 0;
    EXPECT_EQ(Check_TStub_Bolt_Positions(&t, TSTUB_COLUMN_FLANGE, 37.0, nullptr, 1), 0);
}

// The two distances of the bolt axis from the free edge and from the web or flange root, each
// against the washer radius d_p/2 = 37/2 = 18.5 mm: one box names the pair, every distance below
// 18.5 - 0.001 gets its own line (15.0 and 12.0 do, 50.0 does not). The texts tell the free edge
// with given effective lengths from the edge without them, and the flange root from the flange.
TEST_F(TStubRecordTest, DistancePairMessages) {
    const std::string box_e_m = "Abstand e < dp/2  oder  Abstand m < dp/2,  dp/2 = 18.5 mm";
    const std::string box_e1_m1 = "Abstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = 18.5 mm";
    const std::string line_end = " mm < d╬\\p╬r/2 = 18.5 mm"_cp;
    const std::string e1_free_edge = "Äquivalenter T-Stummel: Abstand der Schraubenachse zum freien Rand e╬\\1╬r = 15.0"_cp + line_end;
    const std::string m1_flange_root =
        "Äquivalenter T-Stummel: Abstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = 12.0"_cp + line_end;
    struct Case {
        const char* name;
        int kind;
        int given;
        double e, m, e1, mx;
        std::string box;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"given lengths, web root only", TSTUB_COLUMN_FLANGE, 1, 50.0, 12.0, 60.0, 25.0,
         "Äquivalenter T-Stummel - Stützenflansch:\nAbstand der Schraubenachse zum freien Rand oder Steganschnitt "_cp
         "überprüfen:\n"_cp + box_e_m,
         {"Äquivalenter T-Stummel: Abstand der Schraubenachse zum Steganschnitt m = 12.0"_cp + line_end}},
        {"given lengths, extension", TSTUB_END_PLATE_EXTENDED, 1, 50.0, 30.0, 15.0, 12.0,
         "Äquivalenter T-Stummel - Stirnblech (Überstand):\nAbstand der Schraubenachse zum freien Rand oder "_cp
         "Flanschanschnitt überprüfen:\n"_cp + box_e1_m1,
         {e1_free_edge, m1_flange_root}},
        {"edge and web root", TSTUB_COLUMN_FLANGE, 0, 15.0, 12.0, 60.0, 25.0,
         "Äquivalenter T-Stummel - Stützenflansch:\nAbstand der Schraubenachse zum Rand oder Steganschnitt überprüfen:\n"_cp +
             box_e_m,
         {"Äquivalenter T-Stummel: Abstand der Schraubenachse zum Rand e = 15.0"_cp + line_end,
          "Äquivalenter T-Stummel: Abstand der Schraubenachse zum Steganschnitt m = 12.0"_cp + line_end}},
        {"extension", TSTUB_END_PLATE_EXTENDED, 0, 50.0, 30.0, 15.0, 12.0,
         "Äquivalenter T-Stummel - Stirnblech (Überstand):\nAbstand der Schraubenachse zum freien Rand oder Flansch "_cp
         "überprüfen:\n"_cp + box_e1_m1,
         {e1_free_edge, m1_flange_root}},
    };
    for (const auto& c : cases) {
        Reset_Platform();
        PrintListCapture capture;
        TStubRecord t = TStub(c.kind, c.e, c.m, 20.0);
        t.e1 = c.e1, t.mx = c.mx, t.nextToStiffener = 0;
        t.givenLengths = c.given, t.leff1 = t.leff2 = 100.0;
        EXPECT_EQ(Check_TStub_Bolt_Positions(&t, c.kind, 37.0, capture.stream(), 1), 1) << c.name;
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box}) << c.name;
        EXPECT_EQ(Lines_Of(capture), c.lines) << c.name;
    }
}

TEST_F(TStubRecordTest, InputCheckWithoutPrefixClosesWithTheFailureLine) {
    TStubRecord t = TStub(TSTUB_COLUMN_FLANGE, 50.0, 30.0, 0.0);
    Set_Material_Defaults(&t.flange.material);
    EXPECT_EQ(Check_TStub_Input(&t, f(), 0, 0), 1);
    const std::vector<std::string> lines = Print_Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Fehler in den Abmessungen des T-Stummelflanschs");
    EXPECT_EQ(lines.back(), "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "_cp +
                                std::string(Get_Verdict_Failed_Marks()));
}

TEST_F(TStubRecordTest, FileRoundTrip) {
    const TStubRecord t = Full_TStub();
    const std::string text = Written(t);
    TStubRecord back;
    Reset_TStub_Record(&back);
    ASSERT_EQ(Read(text, &back), 0);
    EXPECT_EQ(back.rowCount, 3);
    EXPECT_EQ(back.p, 80.0);
    EXPECT_EQ(back.innerRow, 1);
    EXPECT_EQ(back.nextToStiffener, 1);
    EXPECT_EQ(back.freeTensionEdge, 1);
    EXPECT_EQ(back.endPlateStiffener, 1);
    EXPECT_EQ(back.e, 45.0);
    EXPECT_EQ(back.m, 35.0);
    EXPECT_EQ(back.m2, 40.0);
    EXPECT_EQ(back.e1, 55.0);
    EXPECT_EQ(back.mx, 27.0);
    EXPECT_EQ(back.w, 110.0);
    EXPECT_EQ(back.bp, 220.0);
    EXPECT_EQ(back.wOuter, 41.0);
    EXPECT_EQ(back.lengthUsed, 190.0);
    EXPECT_EQ(back.aWeld, 6.0);
    EXPECT_EQ(back.fourBoltMethod, 1);
    EXPECT_EQ(back.leff1, 150.5);
    EXPECT_EQ(back.leff2, 160.25);
    EXPECT_EQ(back.flange.thickness, 20.0);
    EXPECT_EQ(back.flange.length, 200.0);
    EXPECT_EQ(back.backingPlates, 1);
    EXPECT_EQ(back.tBacking, 12.0);
    EXPECT_EQ(back.tCounterpart, 15.0);
    EXPECT_EQ(back.flangeKind, TSTUB_END_PLATE);
    EXPECT_EQ(back.loads[0], 50000.0);
    EXPECT_EQ(back.loads[1], 40000.0);
    EXPECT_EQ(back.loads[2], 30000.0);
    EXPECT_EQ(back.second.thickness, 16.0);
    EXPECT_EQ(back.second.length, 180.0);
    EXPECT_EQ(back.tWeb, 9.5);
    EXPECT_EQ(back.ih2, 1);
    EXPECT_EQ(back.lStub, 1);
    EXPECT_EQ(back.oneBoltInExtension, 1);
    EXPECT_EQ(back.fastener.size_index, 6);
    // the web welds of a T-stub from a file are not checked, whatever the file holds
    EXPECT_EQ(back.weldCheckOff, 1);
    // the row count of 3 writes three loads on the line after the bolt
    const std::string bolt = Text_Written_By([&](FILE* file) { Write_Fastener_Record(file, &t.fastener); });
    const std::size_t after_bolt = text.find(bolt) + bolt.size();
    EXPECT_EQ(text.substr(after_bolt, text.find('\n', after_bolt) - after_bolt),
              " 1 0 50000.000000 40000.000000 30000.000000");
}

// Geometry 7 holds the second free end e1' beyond a group's last row; a file of geometry 6, which
// had none, reads with e1' = 0 (the group's last row without a free end, as before).
TEST_F(TStubRecordTest, SecondFreeEndInTheFile) {
    TStubRecord t = Full_TStub();
    t.e1Last = 35.0;
    const std::string text = Written(t);
    TStubRecord back;
    Reset_TStub_Record(&back);
    ASSERT_EQ(Read(text, &back), 0);
    EXPECT_EQ(back.e1Last, 35.0);
    // the same record as geometry 6 wrote it: the version 6 and no value after the two switches
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
    }
    ASSERT_EQ(lines[1], " 7");
    lines[1] = " 6";
    ASSERT_EQ(lines[4].substr(lines[4].size() - 10), " 35.000000");
    lines[4].erase(lines[4].size() - 10);
    std::string old;
    for (const auto& line : lines) old += line + "\n";
    TStubRecord earlier;
    Reset_TStub_Record(&earlier);
    earlier.e1Last = 99.0;
    ASSERT_EQ(Read(old, &earlier), 0);
    EXPECT_EQ(earlier.e1Last, 0.0);
    EXPECT_EQ(earlier.e1, back.e1);
    EXPECT_EQ(earlier.freeTensionEdge, back.freeTensionEdge);
}

// e1' counts only beyond the last row of a group of two-bolt rows of a column flange or an end
// plate between the flanges whose lengths are computed and whose last row is not beside the
// stiffener (beam flange): elsewhere that row has no end of its own or no free end.
TEST_F(TStubRecordTest, SecondFreeEndCountsBeyondAFreeLastRowOnly) {
    const struct {
        const char* name;
        void (*change)(TStubRecord*);
        double counted;
    } cases[] = {
        {"column flange group", [](TStubRecord*) {}, 40.0},
        {"end plate group", [](TStubRecord* r) { r->flangeKind = TSTUB_END_PLATE; }, 40.0},
        {"single row", [](TStubRecord* r) { r->rowCount = 1; }, 0.0},
        {"last row beside the stiffener", [](TStubRecord* r) { r->nextToStiffener = 1; }, 0.0},
        {"four bolts per row", [](TStubRecord* r) { r->flangeKind = TSTUB_END_PLATE, r->boltsPerRow = 4; }, 0.0},
        {"extended end plate", [](TStubRecord* r) { r->flangeKind = TSTUB_END_PLATE_EXTENDED; }, 0.0},
        {"given lengths", [](TStubRecord* r) { r->givenLengths = 1; }, 0.0},
        {"none", [](TStubRecord* r) { r->e1Last = 0.0; }, 0.0},
    };
    for (const auto& c : cases) {
        TStubRecord r;
        Reset_TStub_Record(&r);
        r.flangeKind = TSTUB_COLUMN_FLANGE, r.boltsPerRow = 2, r.rowCount = 3, r.e1Last = 40.0;
        c.change(&r);
        EXPECT_EQ(Get_TStub_Second_Free_End(&r), c.counted) << c.name;
    }
}

TEST_F(TStubRecordTest, OlderAndFaultyFiles) {
    TStubRecord t = Full_TStub();
    t.flange.width = 140.0, t.flange.length = 0.0, t.rowCount = 1;
    const std::string text = Written(t);
    // version 1 ends with the loads; it held the flange length in the width
    const std::string bolt = Text_Written_By([&](FILE* file) { Write_Fastener_Record(file, &t.fastener); });
    const std::size_t loads_end = text.find('\n', text.find(bolt) + bolt.size()) + 1;
    TStubRecord v1;
    Reset_TStub_Record(&v1);
    ASSERT_EQ(Read(With_Value(text.substr(0, loads_end), 0, 1, "1"), &v1), 0);
    EXPECT_EQ(v1.flange.length, 140.0);
    EXPECT_EQ(v1.flange.width, 0.0);
    EXPECT_EQ(v1.backingPlates, 1);  // t_bp = 12 > 0.1
    EXPECT_EQ(v1.tCounterpart, 0.0);
    EXPECT_EQ(v1.second.length, 190.0);  // lengthUsed
    EXPECT_EQ(v1.ih2, 0);

    Set_Batch_Refresh_Flag(1);
    const struct {
        const char* name;
        std::string text;
    } refused[] = {
        {"newer record", With_Value(text, 0, 1, "9")},
        {"newer geometry", With_Value(text, 1, 1, "8")},
        {"21 rows", With_Value(text, 3, 5, "21")},
        {"no rows", With_Value(text, 3, 5, "0")},
        {"short", text.substr(0, text.size() - 8)},
        {"not a number", With_Value(text, 3, 1, "nan")},
        {"negative second free end", With_Value(text, 4, 10, "-5")},
    };
    for (const auto& c : refused) {
        TStubRecord r;
        Reset_TStub_Record(&r);
        EXPECT_EQ(Read(c.text, &r), 1) << c.name;
    }
}

}  // namespace
