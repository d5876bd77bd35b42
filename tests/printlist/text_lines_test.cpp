// Text lines, comparison texts and column lines.
#include "printlist/text_lines.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"
#include "print_list_capture.h"
#include "printlist/graphics_writer.h"
#include "printlist/heading_writer.h"
#include "printlist/print_list_writer.h"

namespace {

class TextLines : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_OLI_Writer();
        Reset_OLI_Heading_Writer();
        Reset_OLI_Text_Lines();
        Reset_OLI_Graphic_State();
    }
    void TearDown() override { Reset_OLI_Graphic_State(); }
    PrintListCapture list;
    FILE* f() { return list.stream(); }
};

// A paragraph of one line in the given font class.
std::string Paragraph(int font_class, const std::string& line) {
    return "\n#SHOWPARA\n0x0\n" + std::to_string(font_class) + "\n-1\n " + line +
           "\n#END_OF_TEXT\n0x0\n-1\n";
}

TEST(RelationChars, WithTolerance) {
    struct Case {
        double a, b;
        int decimals;
        double tolerance;
        char expected;
    } cases[] = {
        {9.98, 10.0, 2, 0.05, '\xF7'},  // below by 0.02, within the tolerance
        {9.98, 10.0, 2, 0.01, '<'},
        {10.004, 10.0, 2, 0.0, '='},   // 0.004 rounds to 0.00
        {10.006, 10.0, 2, 0.0, '>'},
        {9.0, 10.0, 0, 0.0, '<'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get_Relation_Char_With_Tolerance(c.a, c.b, c.decimals, c.tolerance), c.expected)
            << c.a << " " << c.b << " " << c.tolerance;
    EXPECT_EQ(Get_Relation_Char(10.004, 10.0, 2), '=');
    EXPECT_EQ(Get_Relation_Char(10.004, 10.0, 3), '>');
}

TEST(ComparisonTexts, ComparisonAndCondition) {
    EXPECT_STREQ(Format_OLI_Comparison(12.5, 15.0, 2, 0.0, 1, "x", "kN"),
                 "12.50 kN < 15.00 kN  \x88 x = 12.50 kN");
    EXPECT_STREQ(Format_OLI_Comparison(16.0, 15.0, 1, 0.0, 2, "M", nullptr), "16.0 > 15.0  \x88 M = 16.0");
    EXPECT_STREQ(Format_OLI_Comparison(16.0, 15.0, 1, 0.0, 4, "M", nullptr), "16.0 > 15.0  \x88 M = 15.0");
    EXPECT_STREQ(Format_OLI_Comparison(14.0, 15.0, 1, 0.0, 3, "M", nullptr), "14.0 < 15.0  \x88 M = 15.0");
    EXPECT_STREQ(Format_OLI_Comparison(16.0, 15.0, 1, 0.0, 1, "M", nullptr), "16.0 > 15.0");
    EXPECT_STREQ(Format_OLI_Comparison(1.0, 2.0, 0, 0.0, 1, nullptr, "%s"), "1 %s < 2 %s");

    char out[200];
    struct Case {
        double a;
        const char* relation;
        std::string expected;
    } cases[] = {
        {16.0, "<=", "16.0 > 15.0  \x88  x = 15.0"},
        {15.04, "<=", "15.0 = 15.0"},    // 0.04 rounds to 0.0: holds
        {15.0, "<", "15.0 = 15.0  \x88  x = 15.0"},
        {14.0, ">=", "14.0 < 15.0  \x88  x = 15.0"},
        {16.0, "=>", "16.0 > 15.0"},
        {14.0, "!=", "14.0 < 15.0"},      // an unknown relation appends nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(Format_OLI_Condition("x", c.a, c.relation, 15.0, 1, out)), c.expected)
            << c.a << " " << c.relation;
}

TEST_F(TextLines, TextLineTrimsZerosAndRaisesExponents) {
    Set_OLI_Trim_Zeros(1);
    Write_OLI_Text_Line(f(), "N = %.3f kN, e = %.3f m", 1.0, 0.05);
    Write_OLI_Text_Line(f(), "2. Absatz, Ende 2.");
    Set_OLI_Trim_Zeros(0);
    Write_OLI_Text_Line(f(), "%sA = 5 cm\xFD%s, B\xFA", "╬b"_cp, "╬r"_cp);
    EXPECT_EQ(list.Text(), Paragraph(7, "N = 1 kN, e = 0.05 m") + Paragraph(7, "2 Absatz, Ende 2.") +
                               Paragraph(7, "\xCE" "bA = 5 cm\xCE/2\xCEr\xCE" "b\xCEr, B\xCE/3\xCEr"));
}

TEST_F(TextLines, OlderGraphicsFormat) {
    Set_OLI_Graphic_Format_Level(334);
    Write_OLI_Text_Line(f(), "Zeile");
    Write_OLI_Text_Line(f(), "%sTitel\n", "╬_"_cp);
    Write_OLI_Small_Line(f(), "klein");
    Write_OLI_Title_Line(f(), "gross\n");
    EXPECT_EQ(list.Text(),
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n Zeile\n#END_OF_TEXT\n#LAYOUT ypos 1 -0.601133\n"
              "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n \xCE_Titel\n \n#END_OF_TEXT\n"
              "#LAYOUT ypos 1 -0.38\n#LAYOUT ypos 1 -0.601133\n"
              "#SHOWTABLE\n 0 0 1\n klein\n 0 0 0 0\n#LAYOUT ypos 1 -0.85\n"
              "#SHOWTABLE\n 1 0 0\n gross\n 0 0 0 0\n#LAYOUT ypos 1 -0.9\n");
}

TEST_F(TextLines, SmallTitleAndTabbedLines) {
    Write_OLI_Small_Line(f(), "klein %d", 1);
    Write_OLI_Title_Line(f(), "Titel\n");
    Write_OLI_Tabbed_Line(f(), 4.5, "a%sb", "╬t"_cp);
    EXPECT_EQ(list.Text(), Paragraph(3, "klein 1") + Paragraph(5, "Titel") +
                               "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 4.5\n-1\n a\xCEtb\n#END_OF_TEXT\n0x0\n-1\n");
    PrintListCapture none;
    Write_OLI_Small_Line(nullptr, "x");
    EXPECT_EQ(none.Text(), "");
}

TEST_F(TextLines, ConditionLineFailsWithMark) {
    EXPECT_EQ(Write_OLI_Condition_Line(f(), "b/t", 40.0, "<=", 33.0, 1, "(Klasse 3)", "ok", "nicht ok"), 0);
    EXPECT_EQ(list.Text(),
              "#LAYOUT reserve 0.76\n" +
                  Paragraph(7, "b/t \xCE" "b40.0 > 33.0\xCEr (Klasse 3) \xCE" "bnicht ok") +
                  "#LAYOUT ypos 1 -0.38\n#LAYOUT margins 1 17 0\n" + Paragraph(7, "\xCE" "b!!") +
                  "#LAYOUT margins 1 0 0\n");
    PrintListCapture ok;
    EXPECT_EQ(Write_OLI_Condition_Line(ok.stream(), "b/t", 30.0, "<=", 33.0, 1, nullptr, "ok", "nicht ok"), 1);
    EXPECT_EQ(ok.Text(), "#LAYOUT reserve 0.76\n" + Paragraph(7, "b/t 30.0 < 33.0\xCEr  ok"));
    EXPECT_EQ(Write_OLI_Condition_Line(nullptr, "b/t", 34.0, "<=", 33.0, 1, nullptr, "ok", "nicht ok"), 0);
}

TEST_F(TextLines, ThreeColumnsFromTheMargin) {
    Set_OLI_Three_Columns(0.0, 3.0, 8.0);
    Write_OLI_Column_Cell(f(), "a");
    Write_OLI_Column_Cell(f(), "b");
    Write_OLI_Column_Cell(f(), "%d", 3);
    Write_OLI_Three_Cells(f(), "d", "e", "%s", "f");
    End_OLI_Columns(f());
    EXPECT_EQ(list.Text(),
              "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 3\n2 8\n-1\n a\xCEtb\xCEt" "3\n d\xCE" "te\xCEtf\n"
              "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(TextLines, ColumnsWithTabsOnlyAndANewSetup) {
    Set_OLI_Column_Font(3);
    Set_OLI_Two_Columns(1.0, 5.0);
    Write_OLI_Column_Cell(f(), "a");
    Write_OLI_Column_Cell(f(), "b");
    Set_OLI_Two_Columns(0.0, 2.0);  // the running block ends before the new setup applies
    Write_OLI_Column_Cell(f(), "c");
    Write_OLI_Column_Cell(f(), "d");
    End_OLI_Columns(f());
    EXPECT_EQ(list.Text(),
              "\n#SHOWPARA\n0x40\n3\n0x0 2\n2 1\n2 5\n-1\n \xCEta\xCEtb\n#END_OF_TEXT\n0x0\n-1\n"
              "\n#SHOWPARA\n0x40\n3\n0x0 1\n2 2\n-1\n c\xCEtd\n#END_OF_TEXT\n0x0\n-1\n");
    Write_OLI_Column_Cell(f(), "after the end: nothing");
    EXPECT_EQ(list.Text().find("after"), std::string::npos);
}

TEST_F(TextLines, ComparisonCellsMarked) {
    Set_OLI_Three_Columns(0.0, 3.0, 8.0);
    Write_OLI_Comparison_Cells_Marked(f(), "s", "=", "%.1f", 12.0, '>', "%.1f", 10.0, 0, "N/mm2");
    End_OLI_Columns(f());
    EXPECT_EQ(list.Text(),
              "\n#SHOWPARA\n0x40\n7\n0x0 2\n2 3\n2 8\n-1\n s\xCEt=\xCEt\xCE" "b12.0\xCE" "b > \xCE" "b10.0\xCE" "b  N/mm2\n"
              "#END_OF_TEXT\n0x1004\n2 -0.38\n0x60\n7\n2 17 2 0\n0x0 2\n2 3\n2 8\n-1\n \xCE" "b!!\n"
              "#END_OF_TEXT\n0x0\n-1\n");
}

TEST_F(TextLines, MarkupOpen) {
    const std::string t = "\xCE" "bfett\xCEr normal \xCE" "bfett \xCE/hoch";
    EXPECT_FALSE(Is_OLI_Markup_b_Open(t.c_str(), 8));
    EXPECT_TRUE(Is_OLI_Markup_b_Open(t.c_str(), 4));
    EXPECT_TRUE(Is_OLI_Markup_b_Open(t.c_str(), static_cast<int>(t.size())));
    EXPECT_TRUE(Is_OLI_Superscript_Open(t.c_str(), static_cast<int>(t.size())));
    EXPECT_FALSE(Is_OLI_Subscript_Open(t.c_str(), static_cast<int>(t.size())));
}

TEST_F(TextLines, VersionLineAtTheRightEdge) {
    namespace fs = std::filesystem;
    fs::path exec = fs::temp_directory_path() / ("version_line_" + std::to_string(::getpid()));
    fs::create_directories(exec / "Y3-EC370");
    std::ofstream(exec / "Y3-EC370" / "VERSION") << "Version 2.4 vom 01.03.2026\n";
    setenv("EXEC", exec.c_str(), 1);
    Write_OLI_Version_Line(f(), "Y3-EC370");
    Write_OLI_Version_Line(f(), "y3-none");
    fs::remove_all(exec);
    // 26 characters: 17 + 1 - 26 x 0.13333 = 14.5334 cm; 20 characters: 15.3334 cm
    EXPECT_EQ(list.Text(), "#LAYOUT margins 1 14.5334 0\n" + Paragraph(3, "Version 2.4 vom 01.03.2026") +
                               "#LAYOUT margins 1 0 0\n#LAYOUT margins 1 15.3334 0\n" +
                               Paragraph(3, "Y3-NONE Version: ???") + "#LAYOUT margins 1 0 0\n");
}

}  // namespace
