// Partial-factor set: the factors of the German national annexes, the user's own factors, the
// print masks and the text sub-record of versions 0 to 3.
#include "section_records/partial_factors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "records_fixture.h"
#include "test_support.h"

namespace {

using PartialFactors = RecordsFixture;

PartialFactorSet From_NAD(int source) {
    PartialFactorSet set;
    Clear_Partial_Factor_Set(&set);
    set.mode = 1;
    set.source = source;
    Refresh_Partial_Factor_Set(&set);
    return set;
}

// DIN EN 1993-1-1/NA 6.1(1): 1.00, 1.10, 1.25; DIN EN 1993-1-8/NA 2.2(2): gamma_M3 1.25,
// gamma_M4 1.00, gamma_M5 1.00, gamma_M6,ser 1.00, gamma_M7 1.10, gamma_M3,ser 1.10;
// DIN EN 1993-6/NA 7.5(1) and DIN EN 1993-1-2/NA 2.3(1): 1.00.
TEST_F(PartialFactors, GermanSet) {
    PartialFactorSet set = From_NAD(0);
    struct Case {
        const char* name;
        double value, expected;
    } cases[] = {
        {"M0", set.gamma_M0, 1.00},     {"M1", set.gamma_M1, 1.10},     {"M2", set.gamma_M2, 1.25},
        {"M3", set.gamma_M3, 1.25},     {"M4", set.gamma_M4, 1.00},     {"M5", set.gamma_M5, 1.00},
        {"M6,ser", set.gamma_M6_ser, 1.00}, {"M7", set.gamma_M7, 1.10}, {"M3,ser", set.gamma_M3_ser, 1.10},
        {"M,ser", set.gamma_M_ser, 1.00}, {"M,fi", set.gamma_M_fi, 1.00},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(c.value, c.expected) << c.name;

    double block[9] = {9, 9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_NE(Get_Partial_Factors_from_NAD(0, block), nullptr);
    EXPECT_DOUBLE_EQ(block[1], 1.10);
    EXPECT_DOUBLE_EQ(block[8], 1.10);
    EXPECT_EQ(Get_Partial_Factors_from_NAD(1, block), nullptr);  // unknown source: zeros
    for (double v : block) EXPECT_DOUBLE_EQ(v, 0.0);
}

// Aluminium (DIN EN 1999-1-1/NA 6.1.3: gamma_M1 = 1.10) fills gamma_M0 and gamma_M1 only;
// gamma_M,ser and gamma_M,fi still come from the steel record.
TEST_F(PartialFactors, AluminiumSourceKeepsTheJointFactors) {
    PartialFactorSet set;
    Clear_Partial_Factor_Set(&set);
    set.mode = 1;
    set.source = 2;
    set.gamma_M2 = 1.4, set.gamma_M3 = 1.5, set.gamma_M3_ser = 1.6;
    EXPECT_EQ(Refresh_Partial_Factor_Set(&set), 1);
    EXPECT_DOUBLE_EQ(set.gamma_M0, 1.10);
    EXPECT_DOUBLE_EQ(set.gamma_M1, 1.10);
    EXPECT_DOUBLE_EQ(set.gamma_M2, 1.4);
    EXPECT_DOUBLE_EQ(set.gamma_M3, 1.5);
    EXPECT_DOUBLE_EQ(set.gamma_M3_ser, 1.6);
    EXPECT_DOUBLE_EQ(set.gamma_M_ser, 1.00);
    EXPECT_DOUBLE_EQ(set.gamma_M_fi, 1.00);
}

TEST_F(PartialFactors, UserFactorsAreNeverRefreshed) {
    PartialFactorSet set;
    Clear_Partial_Factor_Set(&set);
    set.gamma_M0 = 1.05, set.gamma_M_ser = 1.3, set.gamma_M_fi = 1.2;
    EXPECT_EQ(Refresh_Partial_Factor_Set(&set), 0);
    EXPECT_DOUBLE_EQ(set.gamma_M0, 1.05);
    EXPECT_DOUBLE_EQ(set.gamma_M_ser, 1.3);
    EXPECT_DOUBLE_EQ(set.gamma_M_fi, 1.2);
}

TEST_F(PartialFactors, PrintMasks) {
    PartialFactorSet set = From_NAD(0);
    const std::string M0 = "Beanspruchbarkeit von Querschnitten └╬\\M0╬r = 1.00"_cp;
    const std::string M1 = "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen └╬\\M1╬r = 1.10"_cp;
    const std::string M2 = "Beanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung └╬\\M2╬r = 1.25"_cp;
    const std::string M3 = "Gleitfestigkeit (Kategorie C) └╬\\M3╬r = 1.25"_cp;
    const std::string M3ser = "Gleitfestigkeit im GZG (Kategorie B) └╬\\M3,ser╬r = 1.10"_cp;
    const std::string M4 = "Lochleibungsbeanspruchbarkeit von Injektionsschrauben └╬\\M4╬r = 1.00"_cp;
    const std::string M5 = "Beanspruchbarkeit von Hohlprofilverbindungen └╬\\M5╬r = 1.00"_cp;
    const std::string M6ser = "Beanspruchbarkeit von Bolzen im GZG └╬\\M6,ser╬r = 1.00"_cp;
    const std::string M7 = "Vorspannung hochfester Schrauben └╬\\M7╬r = 1.10"_cp;
    const std::string Mser = "Gebrauchstauglichkeit └╬\\M,ser╬r = 1.00"_cp;
    const std::string Mfi = "Beanspruchbarkeit von Bauteilen im Brandfall └╬\\M,fi╬r = 1.00"_cp;
    struct Case {
        int flags;
        std::vector<std::string> lines;
    } cases[] = {
        {0, {M0, M1, M2, M3, M3ser, M4, M6ser, M7, Mser, Mfi}},
        {4 | 8 | 2 | 0x400, {M0, M1, M2, Mser}},  // what the plate-buckling position prints
        {0x20, {M2, M4}},
        {0x40, {M0, M2, M6ser}},
        {0x1000 | 0x200 | 0x100 | 0x80 | 0x800, {M0, M3, M3ser, M5, M7, Mfi}},
    };
    for (const auto& c : cases) {
        Reset_OLI_Writer();
        PrintListCapture capture;
        Print_Partial_Factor_Set(&set, capture.stream(), c.flags);
        EXPECT_EQ(Lines_Of(capture), c.lines) << c.flags;
    }
    set.mode = 0;
    Print_Partial_Factor_Set(&set, f(), 0);
    std::vector<std::string> lines = Print_Lines();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes"_cp);
    EXPECT_EQ(lines[10], Mfi);
}

TEST_F(PartialFactors, CopyAndCompare) {
    PartialFactorSet a = From_NAD(0), b;
    Copy_Partial_Factor_Set(&a, &b);
    b.source = 2;  // not compared
    EXPECT_EQ(Compare_Partial_Factor_Sets(&a, &b), 1);
    b.gamma_M_fi += 0.02;
    EXPECT_EQ(Compare_Partial_Factor_Sets(&a, &b), 0);
    Copy_Partial_Factor_Set(&a, &b);
    b.mode = 0;
    EXPECT_EQ(Compare_Partial_Factor_Sets(&a, &b), 0);
    EXPECT_EQ(Compare_Partial_Factor_Sets(&a, nullptr), 0);
}

TEST_F(PartialFactors, RecordFile) {
    PartialFactorSet set = From_NAD(0);
    set.mode = 0;
    set.gamma_M5 = 1.05;
    FILE* file = std::tmpfile();
    ASSERT_EQ(Write_Partial_Factor_Set(file, &set), 0);
    std::rewind(file);
    EXPECT_EQ(Rest_Of(file),
              " 3\n 0\n 1.000000 1.100000 1.250000 1.250000 1.000000 1.050000 1.000000 1.100000 1.100000 1.000000 "
              "1.000000 0.000000\n");
    std::rewind(file);
    PartialFactorSet back;
    Clear_Partial_Factor_Set(&back);
    back.mode = 5;
    back.source = 2;
    ASSERT_EQ(Read_Partial_Factor_Set(file, &back), 0);
    std::fclose(file);
    EXPECT_EQ(back.source, 2);  // not stored
    back.source = 0;
    EXPECT_EQ(Compare_Partial_Factor_Sets(&set, &back), 1);

    struct Case {
        std::string text;
        int result;
        double gamma_M_ser, gamma_M_fi;
    } cases[] = {
        {" 0\n 1\n 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8\n", 0, 9.0, 8.0},
        {" 1\n 1\n 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9\n", 0, 1.9, 8.0},  // gamma_M,fi stays
        {" 2\n 1\n 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2.0\n", 0, 1.9, 2.0},
        {" 3\n 1\n 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2.0\n", 1, 1.9, 2.0},  // the spare value is missing
        {" 4\n 1\n 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2.0 0\n", 1, 9.0, 8.0},
    };
    for (const auto& c : cases) {
        PartialFactorSet s;
        Clear_Partial_Factor_Set(&s);
        s.gamma_M_ser = 9.0, s.gamma_M_fi = 8.0;
        EXPECT_EQ(Read_From_Text(c.text, [&](FILE* f) { return Read_Partial_Factor_Set(f, &s); }), c.result) << c.text;
        EXPECT_DOUBLE_EQ(s.gamma_M_ser, c.gamma_M_ser) << c.text;
        EXPECT_DOUBLE_EQ(s.gamma_M_fi, c.gamma_M_fi) << c.text;
        if (c.text[1] != '4') {
            EXPECT_DOUBLE_EQ(s.gamma_M3_ser, 1.8) << c.text;
        }
    }
}

// A factor that is no number is a read error; a negative one is read as 0, as the input field
// holds it (a negative factor would turn every resistance negative).
TEST_F(PartialFactors, FactorsOutsideTheirRange) {
    PartialFactorSet set = From_NAD(0);
    const std::string v3 = Text_Written_By([&](FILE* f) { Write_Partial_Factor_Set(f, &set); });
    struct Case {
        const char* field;
        int position;  // on the line of the factors
        const char* stored;
        int result;
        double PartialFactorSet::*factor;
        double read;
    } cases[] = {
        {"gamma_M0", 1, "nan", 1, nullptr, 0.0},
        {"gamma_M7", 8, "inf", 1, nullptr, 0.0},
        {"gamma_M_fi", 11, "-inf", 1, nullptr, 0.0},
        {"gamma_M2", 3, "-1.25", 0, &PartialFactorSet::gamma_M2, 0.0},
        {"gamma_M_ser", 10, "-0.5", 0, &PartialFactorSet::gamma_M_ser, 0.0},
        {"gamma_M1", 2, "0", 0, &PartialFactorSet::gamma_M1, 0.0},
        {"gamma_M3_ser", 9, "1.15", 0, &PartialFactorSet::gamma_M3_ser, 1.15},
    };
    for (const auto& c : cases) {
        PartialFactorSet s;
        Clear_Partial_Factor_Set(&s);
        const std::string text = With_Value(v3, 2, c.position, c.stored);
        ASSERT_EQ(Read_From_Text(text, [&](FILE* f) { return Read_Partial_Factor_Set(f, &s); }), c.result)
            << c.field << " " << c.stored;
        if (c.factor != nullptr) {
            EXPECT_DOUBLE_EQ(s.*c.factor, c.read) << c.field << " " << c.stored;
        }
    }
}

}  // namespace
