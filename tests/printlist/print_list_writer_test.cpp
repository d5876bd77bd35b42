// Paragraph blocks, text lines and tab stops of the print-list writer, byte for byte.
#include "printlist/print_list_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "print_list_capture.h"

namespace {

class PrintListWriter : public ::testing::Test {
protected:
    void SetUp() override { Reset_OLI_Writer(); }
    PrintListCapture list;
    FILE* f() { return list.stream(); }
};

const std::string kFreshBlock = "\n#SHOWPARA\n0x0\n4\n-1\n";
const std::string kParagraphEnd = "#END_OF_TEXT\n0x0\n-1\n";

TEST_F(PrintListWriter, FreshParagraphWithOneLine) {
    EXPECT_EQ(Write_OLI_Line(f(), "Text\n"), 0);
    EXPECT_EQ(End_OLI_Paragraph(f()), 0);
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(PrintListWriter, LinePiecesAndBlanks) {
    struct Case {
        std::vector<const char*> texts;
        std::string lines;  // what follows the fresh block
    } cases[] = {
        {{"a", "b\n"}, " ab\n"},                 // an open line continues without a blank
        {{"x\n\ny\n"}, " x\n \n y\n"},          // an empty piece gives a line of one blank
        {{"a\nb"}, " a\n b"},                    // the second line stays open
        {{""}, ""},                              // "" only opens the paragraph
        {{"%d%%\n"}, " 0%\n"},                   // the format is the caller's, done by printf
    };
    for (const auto& c : cases) {
        Reset_OLI_Writer();
        PrintListCapture one;
        for (const char* t : c.texts) EXPECT_EQ(Write_OLI_Line(one.stream(), t, 0), 0);
        EXPECT_EQ(one.Text(), kFreshBlock + c.lines) << c.texts[0];
    }
}

TEST_F(PrintListWriter, ArgumentTextsAreWrittenAsTheyAre) {
    Write_OLI_Line(f(), "%s\n", "100%d and %s");
    EXPECT_EQ(list.Text(), kFreshBlock + " 100%d and %s\n");
}

TEST_F(PrintListWriter, OpenLineIsEndedBeforeTheParagraphEnd) {
    Write_OLI_Line(f(), "open");
    End_OLI_Paragraph(f());
    EXPECT_EQ(list.Text(), kFreshBlock + " open\n" + kParagraphEnd);
}

TEST_F(PrintListWriter, SpaceBeforeInTheBlockOrInTheEndRecord) {
    Add_OLI_Space_Before(0.3);
    Write_OLI_Line(f(), "first\n");
    Add_OLI_Space_Before(0.3);
    Write_OLI_Line(f(), "second\n");
    EXPECT_EQ(list.Text(),
              "\n#SHOWPARA\n0x10\n4\n2 0.3\n-1\n first\n"
              "#END_OF_TEXT\n0x1004\n2 0.3\n0x0\n4\n-1\n second\n");
    // A pending space at the end of a paragraph travels in its end record.
    Add_OLI_Space_Before(0.5);
    End_OLI_Paragraph(f());
    EXPECT_NE(list.Text().find(" second\n#END_OF_TEXT\n0x1000\n2 0.5\n-1\n"), std::string::npos);
}

TEST_F(PrintListWriter, BlockLinesInTheirOrder) {
    const double stops[] = {2.5, 7.25};
    Set_OLI_Tab_Stops(2, nullptr, stops, 2);  // set while fresh: lost when the writer starts
    Set_OLI_Font_Class(5);
    Set_OLI_Left_Indent(0.3);
    Set_OLI_Line_Spacing(1.2);
    Set_OLI_Second_Spacing(0.5);
    Write_OLI_Line(f(), "t\n");
    // 0x20 indents, 0x400 line spacing, 0x800 second spacing; no tab stops
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0xc20\n5\n2 0.3 2 0\n1.2\n2 0.5\n-1\n t\n");
}

TEST_F(PrintListWriter, TabStopsAfterResetApply) {
    Reset_OLI_Paragraph_Format();
    const double stops[] = {2.5, 7.25};
    const int kinds[] = {17, 50};
    Set_OLI_Tab_Stops(2, kinds, stops, 2);
    Write_OLI_Line(f(), "a\n");
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0x40\n4\n0x0 2\n1 2.5\n2 7.25\n-1\n a\n");
}

TEST_F(PrintListWriter, HundredTabStopsAtMostAndClearingIsAnnounced) {
    Write_OLI_Line(f(), "a\n");
    std::vector<double> stops(120);
    for (int i = 0; i < 120; ++i) stops[i] = 0.1 * (i + 1);
    Set_OLI_Tab_Stops(2, nullptr, stops.data(), 120);
    EXPECT_EQ(Get_OLI_Writer_State().tab_count, 100);
    Write_OLI_Line(f(), "b\n");
    std::string text = list.Text();
    EXPECT_NE(text.find(" a\n#END_OF_TEXT\n0x4\n0x40\n4\n0x0 100\n2 0.1\n"), std::string::npos);
    EXPECT_NE(text.find("2 10\n-1\n b\n"), std::string::npos);
    EXPECT_EQ(text.find("2 10.1\n"), std::string::npos);

    Clear_OLI_Tab_Stops();
    Write_OLI_Line(f(), "c\n");
    EXPECT_NE(list.Text().find(" b\n#END_OF_TEXT\n0x4\n0x40\n4\n0x0 0\n-1\n c\n"), std::string::npos);
}

TEST_F(PrintListWriter, TabInterval) {
    Reset_OLI_Paragraph_Format();
    Set_OLI_Tab_Interval(1, 1.5);
    Write_OLI_Line(f(), "a\n");
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0x40\n4\n0x2\n1 1.5\n-1\n a\n");
}

TEST_F(PrintListWriter, ResetInsideOpenTextForcesAChange) {
    Write_OLI_Line(f(), "a\n");
    Reset_OLI_Paragraph_Format();
    Write_OLI_Line(f(), "b\n");
    EXPECT_EQ(list.Text(), kFreshBlock + " a\n#END_OF_TEXT\n0x4\n0x0\n4\n-1\n b\n");
}

TEST_F(PrintListWriter, UnchangedFormatWritesNoNewBlock) {
    Write_OLI_Line(f(), "a\n");
    Set_OLI_Font_Class(4);
    Write_OLI_Line(f(), "b\n");
    EXPECT_EQ(list.Text(), kFreshBlock + " a\n b\n");
}

TEST_F(PrintListWriter, EndRecordFlags) {
    Set_OLI_Paragraph_Options(0x80 | 0x1);  // 0x1 is not an option bit: dropped
    Write_OLI_Line(f(), "a\n");
    Set_OLI_Paragraph_Options(0x80);
    Set_OLI_Block_End_Flag();
    End_OLI_Paragraph(f());
    EXPECT_EQ(list.Text(), "\n#SHOWPARA\n0x80\n4\n-1\n a\n#END_OF_TEXT\n0x2100\n-1\n");
}

TEST_F(PrintListWriter, EndWithoutOpenTextAndNullStreams) {
    EXPECT_EQ(End_OLI_Paragraph(f()), -1);
    EXPECT_EQ(list.Text(), "");
    Reset_OLI_Writer();
    EXPECT_EQ(Write_OLI_Line(nullptr, "a\n"), -1);
    EXPECT_EQ(Get_OLI_Writer_State().state, 0);  // untouched
    Write_OLI_Line(f(), "a\n");
    EXPECT_EQ(Write_OLI_Line(nullptr, "b\n"), -1);
    EXPECT_EQ(Get_OLI_Writer_State().state, 2);
}

TEST_F(PrintListWriter, TextLengthLimit) {
    std::string fits(999, 'x'), too_long(1000, 'x');
    EXPECT_EQ(Write_OLI_Line(f(), "%s", too_long.c_str()), -1);
    EXPECT_EQ(list.Text(), "");
    EXPECT_EQ(Write_OLI_Line(f(), "%s", fits.c_str()), 0);
    EXPECT_EQ(list.Text(), kFreshBlock + " " + fits);
}

TEST_F(PrintListWriter, DirectPrimitives) {
    ParagraphEndRecord end = {0x100, 0.3, 2};
    ParagraphFormat format = {};
    format.font_class = 3;
    format.line_spacing = 1.0;
    EXPECT_EQ(Write_OLI_Paragraph_Start(f(), nullptr), 0);
    EXPECT_EQ(Write_OLI_Block_Terminator(f()), 0);
    EXPECT_EQ(Write_OLI_End_Of_Text(f()), 0);
    EXPECT_EQ(Write_OLI_Paragraph_Change(f(), &end, &format), 0);
    EXPECT_EQ(Write_OLI_Paragraph_End(f(), nullptr), 0);
    EXPECT_EQ(Write_OLI_Tab_Stop_List(f(), 1, nullptr, nullptr, -3), 1);
    EXPECT_EQ(list.Text(),
              "\n#SHOWPARA\n0x0\n4\n-1\n#END_OF_TEXT\n0x1104\n2 0.3\n0x0\n3\n0x0\n-1\n0x0 0\n");
    EXPECT_EQ(Write_OLI_Block_Terminator(nullptr), -1);
}

TEST(RelationSigns, SinglePrecisionComparison) {
    struct Case {
        double a, b;
        const char* le;
        const char* ge;
    } cases[] = {
        {1.0, 1.0, "\xF3", "\xF2"},
        {1.0, 1.0000000001, "\xF3", "\xF2"},  // equal in single precision
        {1.0, 2.0, "<", "<"},
        {2.0, 1.0, ">", ">"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(Get_Relation_Sign_LE(static_cast<float>(c.a), static_cast<float>(c.b)), c.le)
            << c.a << " " << c.b;
        EXPECT_STREQ(Get_Relation_Sign_GE(static_cast<float>(c.a), static_cast<float>(c.b)), c.ge)
            << c.a << " " << c.b;
    }
}

TEST(StaticFormat, LimitOfOneHundredBytes) {
    EXPECT_STREQ(Format_To_Static_Buffer("%d kN", 12), "12 kN");
    std::string s99(99, 'a'), s100(100, 'a');
    EXPECT_EQ(std::string(Format_To_Static_Buffer("%s", s99.c_str())), s99);
    EXPECT_STREQ(Format_To_Static_Buffer("%s", s100.c_str()), "");
}

// A value that rounds to zero prints without a sign; a difference sign and a value that rounds
// away from zero keep theirs.  -0.05 is stored as -0.05000000000000000277, so "%.1f" rounds it
// to -0.1; -0.04 and -0.00004 round to zero at one decimal.
TEST(ZeroMinusSigns, OnlyNumbersThatRoundToZeroLoseTheirSign) {
    struct Case {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"%.1f", -0.00004, "0.0"},
        {"%.1f", -0.04, "0.0"},
        {"%.1f", -0.05, "-0.1"},
        {"%.2f", -0.004, "0.00"},
        {"%.2f", -0.006, "-0.01"},
        {"%.0f", -0.4, "0"},
        {"%.0f", -0.6, "-1"},
        {"%.1f", -12.0, "-12.0"},
        {"s = %.1f N/mm", -1e-9, "s = 0.0 N/mm"},
        {"(%.1f)", -0.01, "(0.0)"},
        {"1.5-%.1f", 0.0, "1.5-0.0"},   // a difference: the sign stays
        {"b-%.1f", 0.0, "b-0.0"},
        {"%.1e", -0.0, "-0.0e+00"},     // an exponent form is left alone
    };
    for (const auto& c : cases) EXPECT_STREQ(Format_To_Static_Buffer(c.format, c.value), c.text) << c.format << " " << c.value;
}

// The centroid of a symmetric box summed from its parts comes out as a rounding residue (here
// -3.6e-15 mm) or as -0.0; the list line must read "y_s = 0.0 mm, z_s = 0.0 mm".
TEST_F(PrintListWriter, SymmetricBoxCentroidPrintsWithoutSign) {
    EXPECT_EQ(Write_OLI_Line(f(), "y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm\n"_cp, -3.6e-15, -0.0), 0);
    EXPECT_EQ(list.Text(), kFreshBlock + " y╬\\s╬r = 0.0 mm, z╬\\s╬r = 0.0 mm\n"_cp);
}

TEST(StripMarkup, EscapesGroupsAndConversion) {
    struct Case {
        const char* in;
        int strip, convert;
        std::string out;
    } cases[] = {
        {"╬HTitel╬r ok"_cp, 1, 0, "Titel ok"},
        {"a╬{C 1 40 140 255}b╬{C 768}c"_cp, 1, 0, "abc"},
        {"a╬{C 1\nb"_cp, 1, 0, "a\nb"},           // a group ends at a line feed, which stays
        {"a╬{C 1"_cp, 1, 0, "a"},                 // a group cut off by the end
        {"a╬"_cp, 1, 0, "a"},                     // an escape cut off by the end
        {"Größe ß ƒ"_cp, 0, 1, "Gr\xF6\xDF" "e \xDF \x83"},
        {"╬│─┼▀\u00A0‗"_cp, 0, 1, "+\xA6-+\xB7 _"},
        {"╬HÄ"_cp, 1, 1, "\xC4"},
        {"\x0F\x14\x15", 0, 1, "\xA4\xB6\xA7"},
    };
    for (const auto& c : cases) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%s", c.in);
        Strip_OLI_Markup(buffer, c.strip, c.convert);
        EXPECT_EQ(std::string(buffer), c.out) << c.in;
    }
    Strip_OLI_Markup(nullptr, 1, 1);
}

TEST(StripMarkup, EveryCodePageByteHasAWindowsCharacter) {
    for (int b = 0x80; b < 0x100; ++b) {
        char text[2] = {static_cast<char>(b), '\0'};
        Strip_OLI_Markup(text, 0, 1);
        EXPECT_NE(text[0], '?') << std::hex << b;
    }
}

}  // namespace
