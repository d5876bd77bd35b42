// Compressed T-stub on concrete (EN 1993-1-8, 6.2.5): bearing strength, additional bearing
// width c = t √(f_y / (3 f_jd γM0)), effective area and F_c,Rd against hand-worked values; the
// limits of A_c1/A_c0, faulty input with its German messages and the text sub-record.
#include "connections/compressed_tstub.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tstub_fixture.h"

namespace {

class CompressedTStub : public TStubFixture {};

// German annex: α_cc = 0.85, γ_c = 1.5, so f_cd = 0.85 × 20 / 1.5 = 11.333 N/mm² for f_ck = 20;
// β_j = 2/3.  Plate S235 (f_y = 235), γM0 = 1.0.
struct BearingCase {
    const char* name;
    double c2;           // 0: base plate
    double b_s;          // width of the column plate
    double ratio;        // A_c1/A_c0
    double c, l_eff, b_eff, F_c_Rd;  // mm, mm, mm, kN
};

const BearingCase BearingCases[] = {
    // k = 1: f_jd = 2/3 × 11.333 = 7.556 N/mm²; c = 20 √(235 / (3 × 7.556)) = 20 × 3.2199 = 64.40 mm;
    // c1 = 40 stays, c2 = l_p - t_s - c1 = 350 is cut to 64.40; b_p - b_s = 0: l_eff = b_p = 250;
    // b_eff = 40 + 10 + 64.40 = 114.40; F_c,Rd = 7.556 × 114.40 × 250 = 216.08 kN
    {"base plate", 0.0, 250.0, 1.0, 64.40, 250.0, 114.40, 216.08},
    // b_s = 100: c3 = 0.5 (250 - 100) = 75 > c, l_eff = 100 + 2 × 64.40 = 228.80;
    // F_c,Rd = 7.556 × 114.40 × 228.80 = 197.76 kN
    {"narrow column plate", 0.0, 100.0, 1.0, 64.40, 228.80, 114.40, 197.76},
    // A_c1/A_c0 = 4, k = 2 (EN 1992-1-1, 6.7): f_jd = 15.111; c = 20 √(235 / 45.333) = 45.54;
    // b_eff = 40 + 10 + 45.54 = 95.54; F_c,Rd = 15.111 × 95.54 × 250 = 360.91 kN
    {"spread area", 0.0, 250.0, 4.0, 45.54, 250.0, 95.54, 360.91},
    // T-stub flange, c1 = 40, c2 = 30, b_s = 0: both projections below c; l_eff = 2 min(0.5 b_p, c)
    // = 128.80; b_eff = 40 + 10 + 30 = 80; F_c,Rd = 7.556 × 80 × 128.80 = 77.85 kN
    {"T-stub flange", 30.0, 0.0, 1.0, 64.40, 128.80, 80.0, 77.85},
};

TEST_F(CompressedTStub, BearingResistance) {
    for (const auto& c : BearingCases) {
        CompressedTStubRecord r = Base_Plate();
        r.c2 = c.c2, r.bColumnPlate = c.b_s, r.spreadRatio = c.ratio;
        EXPECT_EQ(Check_Compressed_TStub(&r, nullptr, 0), 0) << c.name;
        EXPECT_NEAR(r.cMax, c.c, 0.01) << c.name;
        EXPECT_NEAR(r.lEff, c.l_eff, 0.02) << c.name;
        EXPECT_NEAR(r.bEff, c.b_eff, 0.01) << c.name;
        EXPECT_NEAR(r.resistance * 0.001, c.F_c_Rd, 0.01) << c.name;
    }
}

// A_c1/A_c0 below 1 cannot be (A_c1 encloses A_c0, EN 1992-1-1 6.7(2)): refused, never read as 1.
// Above 9 the record keeps the entered value and the check caps k = √(A_c1/A_c0) at 3 ((6.63):
// F_Rdu <= 3.0 f_cd A_c0) and says so: √12 = 3.464 > 3; f_jd = 3 × 7.556 = 22.667, c = 20 √(235 / 68)
// = 37.18 mm.
TEST_F(CompressedTStub, SpreadRatioBelow1IsRefusedAbove9Capped) {
    for (double ratio : {0.0, 0.5, 0.9990}) {
        CompressedTStubRecord r = Base_Plate();
        r.spreadRatio = ratio;
        EXPECT_EQ(Check_Compressed_TStub_Input(&r, nullptr, 0, 0), 1) << ratio;
        EXPECT_EQ(r.spreadRatio, ratio) << ratio;
        EXPECT_EQ(Check_Compressed_TStub(&r, nullptr, 0), 1) << ratio;
    }
    CompressedTStubRecord r = Base_Plate();
    r.spreadRatio = 0.5;
    Link_Compressed_TStub_Record(&r, 0, 1, &factors);
    PrintListCapture refused;
    Check_Compressed_TStub(&r, refused.stream(), 1);
    EXPECT_EQ(Lines_Of(refused)[0],
              "Lastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = 0.500 < 1: A╬\\c1╬r umschließt A╬\\c0╬r (EN 1992-1-1 6.7)"_cp);
    r.spreadRatio = 12.0;
    PrintListCapture capped;
    EXPECT_EQ(Check_Compressed_TStub(&r, capped.stream(), 1), 0);
    EXPECT_EQ(r.spreadRatio, 12.0);
    EXPECT_NEAR(r.cMax, 37.18, 0.01);
    bool noted = false;
    for (const auto& line : Lines_Of(capped)) noted |= line.find("√(A╬\\c1╬r/A╬\\c0╬r) = √12.000 = 3.464 > 3  ê  3.000"_cp) != std::string::npos;
    EXPECT_TRUE(noted);
}

TEST_F(CompressedTStub, CheckAgainstTheDesignForce) {
    CompressedTStubRecord r = Base_Plate();
    Link_Compressed_TStub_Record(&r, 0, 1, &factors);
    r.compressionForce = 150000.0;
    // U = 150 / 216.08 = 0.694
    EXPECT_EQ(Check_Compressed_TStub(&r, f(), 1), 0);
    EXPECT_NEAR(r.utilisation, 0.6942, 0.0005);
    r.compressionForce = 250000.0;
    EXPECT_EQ(Check_Compressed_TStub(&r, nullptr, 1), 1);
    EXPECT_NEAR(r.utilisation, 1.1570, 0.0005);
    EXPECT_EQ(r.resultFlags, COMPRESSED_TSTUB_FAULT);
}

TEST_F(CompressedTStub, PlateShorterThanTheBearingWidthFails) {
    // c1 = 100 is cut to c = 64.40; the base plate of l_p = 30 leaves c2 = l_p - t_s - c1 = 30 - 10 - 100
    // = -80 (below c, kept), so b_eff = 64.40 + 10 - 80 = -5.60 mm and F_c,Rd = 7.556 × (-5.60) × 250 < 0
    CompressedTStubRecord r = Base_Plate();
    Link_Compressed_TStub_Record(&r, 0, 1, &factors);
    r.c1 = 100.0, r.plate.length = 30.0, r.compressionForce = 10000.0;
    EXPECT_EQ(Check_Compressed_TStub(&r, f(), 0), 1);
    EXPECT_NEAR(r.bEff, -5.60, 0.01);
    EXPECT_LT(r.resistance, 0.0);
    const std::vector<std::string> lines = Print_Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "╬HFehler╬r: F╬\\c,Rd╬r < 0 "_cp + std::string(Get_Verdict_Failed_Marks())),
              lines.end());
    // without design forces the negative resistance is a failure as well
    r.designForcesGiven = 0;
    EXPECT_EQ(Check_Compressed_TStub(&r, nullptr, 0), 1);
}

TEST_F(CompressedTStub, NoDesignForceEndsInCheckFulfilled) {
    CompressedTStubRecord r = Base_Plate();
    Link_Compressed_TStub_Record(&r, 0, 1, &factors);
    Check_Compressed_TStub(&r, f(), 1);
    const std::vector<std::string> lines = Print_Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "╬B"_cp + std::string(Get_Text_Check_Fulfilled()));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Ausnutzung") != std::string::npos; }), 0);
}

TEST_F(CompressedTStub, FaultyInput) {
    struct Case {
        const char* name;
        void (*spoil)(CompressedTStubRecord*);
        const char* line;
        const char* box;
    };
    const Case cases[] = {
        {"no projection", [](CompressedTStubRecord* r) { r->c1 = 0.5; }, "Fehler in den Geometriedaten",
         "Fehler in den Geometriedaten"},
        {"column plate wider", [](CompressedTStubRecord* r) { r->bColumnPlate = 250.01; },
         "Breite des Stützenblechs > Breite der Fußplatte"_cp, "Fehler in den Geometriedaten"},
        {"weak concrete", [](CompressedTStubRecord* r) { r->fck = 4.9; }, "Betonfestigkeit f╬\\ck╬r < 5 N/mm²"_cp,
         "Betonfestigkeit fck < 5 N/mm²"_cp},
    };
    for (const auto& c : cases) {
        Reset_Platform();
        PrintListCapture capture;
        CompressedTStubRecord r = Base_Plate();
        Link_Compressed_TStub_Record(&r, 0, 1, &factors);
        c.spoil(&r);
        EXPECT_EQ(Check_Compressed_TStub(&r, capture.stream(), 1), 1) << c.name;
        EXPECT_EQ(r.utilisation, -1.0) << c.name;
        const std::vector<std::string> lines = Lines_Of(capture);
        ASSERT_GE(lines.size(), 2u) << c.name;
        EXPECT_EQ(lines[0], std::string(c.line)) << c.name;
        EXPECT_EQ(lines[1], "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden "_cp +
                                std::string(Get_Verdict_Failed_Marks()))
            << c.name;
        EXPECT_EQ(Boxes(), std::vector<std::string>{std::string(c.box)}) << c.name;
        EXPECT_EQ(lines.back(), "╬B"_cp + std::string(Get_Text_Capacity_Not_Ensured())) << c.name;
    }
    // b_s above b_p by no more than 0.001 mm passes
    CompressedTStubRecord r = Base_Plate();
    r.bColumnPlate = 250.001;
    EXPECT_EQ(Check_Compressed_TStub_Input(&r, nullptr, 0, 0), 0);
}

TEST_F(CompressedTStub, FileRoundTrip) {
    CompressedTStubRecord r = Base_Plate();
    r.betaJ = 0.7, r.spreadRatio = 2.5, r.fck = 30.0, r.compressionForce = 123456.5, r.c2 = 35.0;
    const std::string text = Text_Written_By([&](FILE* file) { EXPECT_EQ(Write_Compressed_TStub_Record(file, &r), 0); });
    CompressedTStubRecord back;
    Reset_Compressed_TStub_Record(&back);
    ASSERT_EQ(Read_From_Text(text, [&](FILE* file) { return Read_Compressed_TStub_Record(file, &back); }), 0);
    EXPECT_EQ(back.plate.thickness, 20.0);
    EXPECT_EQ(back.plate.width, 250.0);
    EXPECT_EQ(back.plate.length, 400.0);
    EXPECT_EQ(back.betaJ, 0.7);
    EXPECT_EQ(back.spreadRatio, 2.5);
    EXPECT_EQ(back.fck, 30.0);
    EXPECT_EQ(back.compressionForce, 123456.5);
    EXPECT_EQ(back.c1, 40.0);
    EXPECT_EQ(back.c2, 35.0);
    EXPECT_EQ(back.tColumnPlate, 10.0);
    EXPECT_EQ(back.bColumnPlate, 250.0);

    // version 0: no column-plate width: b_s = b_p and l_p = t_s + c1 + c2 = 10 + 40 + 35
    std::string old = With_Value(text, 0, 1, "0");
    old = old.substr(0, old.rfind(Reset_Material_Text()));
    CompressedTStubRecord v0;
    Reset_Compressed_TStub_Record(&v0);
    ASSERT_EQ(Read_From_Text(old, [&](FILE* file) { return Read_Compressed_TStub_Record(file, &v0); }), 0);
    EXPECT_EQ(v0.bColumnPlate, 250.0);
    EXPECT_EQ(v0.plate.length, 85.0);

    // a newer version and a short line are refused
    CompressedTStubRecord refused;
    Reset_Compressed_TStub_Record(&refused);
    Set_Batch_Refresh_Flag(1);
    EXPECT_EQ(Read_From_Text(With_Value(text, 0, 1, "3"), [&](FILE* file) { return Read_Compressed_TStub_Record(file, &refused); }), 1);
    EXPECT_EQ(Read_From_Text(text.substr(0, text.size() / 2), [&](FILE* file) { return Read_Compressed_TStub_Record(file, &refused); }),
              1);
}

}  // namespace
