// Generic table writer: block layout, widths, headers, row sets, marks, sums and footnotes.
#include "printlist/table_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "base/base.h"
#include "print_list_capture.h"
#include "printlist/graphics_writer.h"
#include "printlist/heading_writer.h"
#include "printlist/print_list_writer.h"
#include "printlist/reinforcement_bar_record.h"

namespace {

class TableWriter : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_OLI_Writer();
        Reset_OLI_Heading_Writer();
        Reset_OLI_Table_Writer();
        Reset_OLI_Graphic_State();
    }
    void TearDown() override { Free_And_Null(&columns); }
    // A column of doubles with title, unit, width and decimals.
    OliTableColumn& Numeric(int i, const char* title, const char* unit, int width, int decimals, const double* data) {
        OliTableColumn& c = columns[i];
        std::snprintf(c.title, sizeof c.title, "%s", title);
        std::snprintf(c.kind, sizeof c.kind, "%s", unit);
        c.width = width;
        c.decimals = decimals;
        c.data = data;
        return c;
    }
    // The lines of the written print list.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        std::stringstream s(list.Text());
        for (std::string line; std::getline(s, line);) lines.push_back(line);
        return lines;
    }
    // The data rows: the lines between the header and "#END_OF_TEXT".
    std::vector<std::string> Rows(int header_lines) {
        std::vector<std::string> lines = Lines(), rows;
        std::size_t i = 0;
        while (i < lines.size() && lines[i] != "#SHOWTABLE") ++i;
        for (i += 1 + header_lines; i < lines.size() && lines[i] != "#END_OF_TEXT"; ++i) rows.push_back(lines[i]);
        return rows;
    }
    OliTableColumn* columns = nullptr;
    PrintListCapture list;
    FILE* f() { return list.stream(); }
};

const std::string R = "\xCEr";

TEST_F(TableWriter, BlockWithRulesMarksAndSums) {
    const double n[] = {10.0, -2.5, 2e100};
    const double m[] = {1.5, 3.25, -4.0};
    Alloc_OLI_Table_Columns(3, &columns);
    Numeric(1, "N", "kN", 8, 1, n).sum = 1;
    OliTableColumn& moment = Numeric(2, "M", "kNm", 8, 2, m);
    moment.sum = 1;
    moment.underline_marking = 1;
    Write_OLI_Table(f(), 3, 3, columns, nullptr);
    EXPECT_EQ(list.Text(),
              "#LAYOUT ypos 1 0.1\n"
              "#SHOWTABLE\n"
              " 0 0 0\n"
              " 1 1 -1 -1 2\n"
              " 5.000000 14.000000\n"
              "   " + R + "Nr        " + R + "N       " + R + "M  \n"
              "    " + R + "        " + R + "kN     " + R + "kNm  \n"
              "    1     10.0     1.50\n"
              "    2     -2.5 \xCEu    3.25\xCEr\n"
              "    3    n.e.     -4.00\n"
              "    \xB2    n.e.      0.75 \xCE{\xCEL 0 -1 -1 0.000000 0.000000 }\n"
              "#END_OF_TEXT\n"
              "#LAYOUT ypos 1 -0.4\n");
}

TEST_F(TableWriter, SpecialValuesPrintTheirWords) {
    const double v[] = {-1e100, 1e100, 2e100, 3.0 * 1e100, -2e100, -(3.0 * 1e100), 3e100 == 3.0 * 1e100 ? 0.0 : 3e100};
    Alloc_OLI_Table_Columns(1, &columns);
    Numeric(0, "x", "m", 6, 0, v);
    Write_OLI_Table(f(), 7, 1, columns, nullptr);
    std::vector<std::string> rows = Rows(4);  // counts, layout, titles, units
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], "   -\xEC  ");
    EXPECT_EQ(rows[1], "    \xEC  ");
    EXPECT_EQ(rows[2], "  n.e. ");
    EXPECT_EQ(rows[3], "   auto");
    EXPECT_EQ(rows[4], "    ---");
    EXPECT_EQ(rows[5], "       ");
    EXPECT_NE(rows[6], "   auto");  // the literal 3e100 is a number, not "auto"
}

TEST_F(TableWriter, ReducedRowSet) {
    const double v[] = {0.0, 5.0, -3.0, -3.0, 7.0};
    Alloc_OLI_Table_Columns(2, &columns);
    Numeric(1, "V", "kN", 6, 0, v);
    OliTableOptions options;
    Init_OLI_Table_Options(&options, 5);
    options.flags = OLI_TABLE_REDUCED_ROWS;
    Write_OLI_Table(f(), 5, 2, columns, &options);
    Free_OLI_Table_Options(&options);
    std::vector<std::string> rows = Rows(5);
    // first row, local maximum 5, minimum -3 (first of two), last row and maximum 7
    EXPECT_EQ(rows, (std::vector<std::string>{"    1      0", "    2      5", "    3     -3", "    5      7"}));
}

TEST_F(TableWriter, ExtremeSelectorAndRowMask) {
    const double a[] = {1.0, 9.0, 4.0};
    const double b[] = {2.0, -8.0, 12.0};
    Alloc_OLI_Table_Columns(2, &columns);
    Numeric(0, "a", "m", 5, 0, a);
    Numeric(1, "b", "m", 5, 0, b);
    OliTabelle(f(), 2, 3, columns, nullptr, nullptr, 2, 0, nullptr, nullptr, 0, nullptr);
    std::vector<std::string> rows = Rows(5);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], "     4 \xCEu   12\xCEr");  // the largest of column 2 underlined

    PrintListCapture bold;
    const int32_t mask[] = {1, 1, 0};  // the row holding 12 is left out
    OliTabelle(bold.stream(), 2, 3, columns, mask, nullptr, 999, 0, nullptr, nullptr, 0, nullptr);
    std::string text = bold.Text();
    EXPECT_NE(text.find(" \xCE" "b    9\xCEr"), std::string::npos);  // largest of the table, bold
    EXPECT_EQ(text.find("12"), std::string::npos);
}

TEST_F(TableWriter, RulesTitlesAndGroups) {
    const double a[] = {1.0};
    Alloc_OLI_Table_Columns(3, &columns);
    Numeric(0, "+rechts", "m", 3, 0, a);
    Numeric(1, "-links", "m", 3, 0, a);
    Numeric(2, "Mitte", "m", 3, 0, a);
    std::snprintf(columns[1].group_title, sizeof columns[1].group_title, "%s", "Gruppe mit langem Titel");
    std::snprintf(columns[2].group_title, sizeof columns[2].group_title, "%s", "=");
    for (int i = 0; i < 3; ++i) columns[i].rule_after = 1;
    Write_OLI_Table(f(), 1, 3, columns, nullptr);
    std::vector<std::string> lines = Lines();
    // Two title lines; the rule inside the group is not drawn, and the last column has none.
    EXPECT_EQ(lines[3], " 2 1 -1 -1 1");
    EXPECT_EQ(lines[4], " 7.000000");
    // The group of two columns (6 and 6 wide) widened to 23 + 2 characters: 13 and 13.
    EXPECT_EQ(lines[5], std::string(11, ' ') + R + "Gruppe mit langem Titel  ");
    EXPECT_EQ(lines[6], "  " + R + "rechts " + R + "links" + std::string(13, ' ') + R + "Mitte    ");
}

TEST_F(TableWriter, TextCharAndReinforcementColumns) {
    const char names[][10] = {"LK 1", "\xCE" "bLK2" "\xCEr", "Wind"};
    const char signs[] = {'+', '-', 'o'};
    const ReinforcementBarRecord bars[] = {{4, 1, 6}, {0, 1, 0}, {2, 2, 7}};
    Alloc_OLI_Table_Columns(3, &columns);
    OliTableColumn& text = columns[0];
    std::strcpy(text.title, "-Name");
    std::strcpy(text.kind, "TXT");
    text.width = 10;
    text.data = names;
    OliTableColumn& sign = columns[1];
    std::strcpy(sign.title, "s");
    std::strcpy(sign.kind, "CHAR");
    sign.width = 3;
    sign.data = signs;
    OliTableColumn& gew = columns[2];
    std::strcpy(gew.title, "As");
    std::strcpy(gew.kind, "GEW");
    gew.width = 12;
    gew.data = bars;
    Write_OLI_Table(f(), 3, 3, columns, nullptr);
    std::vector<std::string> rows = Rows(5);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "  LK 1       +        \xCE" "b\xCEu" "4 \x8C 20\xCEr");
    EXPECT_EQ(rows[1], "  \xCE" "bLK2\xCEr        -              ");
    EXPECT_EQ(rows[2], "  Wind       o \xCE" "b\xCEu" "2 \x8C 25 2er Bnd.\xCEr");  // wider than the cell
}

TEST_F(TableWriter, FootnotesAndNotes) {
    const double v[] = {1.0, 2.0};
    const int32_t keys[] = {-1, 7};
    Alloc_OLI_Table_Columns(1, &columns);
    Numeric(0, "x", "m", 5, 1, v).footnote_indexes = keys;
    Add_OLI_Table_Footnote(7, "a", "nach Abschnitt 6.2");
    Add_OLI_Table_Footnote(7, "b", "doppelt: nicht aufgenommen");
    EXPECT_EQ(Count_OLI_Table_Footnotes(), 1);
    const char* notes[] = {"Hinweis"};
    OliTableOptions options;
    Init_OLI_Table_Options(&options, 2);
    options.note_count = 1;
    options.notes = notes;
    options.flags = OLI_TABLE_NO_SPACE | OLI_TABLE_NO_UNITS;
    Write_OLI_Table(f(), 2, 1, columns, &options);
    Free_OLI_Table_Options(&options);
    EXPECT_EQ(list.Text(),
              "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 0\n      " + R + "x \n"
              "   1.0 \n   2.0\xCE/a\xCEr\n#END_OF_TEXT\n"
              "#LAYOUT reserve 0.286\n#LAYOUT ypos 1 -0.114\n"
              "\n#SHOWPARA\n0x0\n3\n-1\n \xCE/a\xCEr nach Abschnitt 6.2\n#END_OF_TEXT\n0x0\n-1\n"
              "#LAYOUT ypos 1 0.228\n#LAYOUT margins 1 0 0\n"
              "#LAYOUT reserve 0.286\n#LAYOUT ypos 1 -0.19\n"
              "\n#SHOWPARA\n0x0\n3\n-1\n Hinweis\n#END_OF_TEXT\n0x0\n-1\n"
              "#LAYOUT ypos 1 0.19\n");
}

TEST_F(TableWriter, TransposedTable) {
    const double n[] = {12.0, -3.5};
    const ReinforcementBarRecord bars[] = {{3, 1, 4}, {-1, 1, 0}};
    OliTransposedRow rows[2] = {};
    std::strcpy(rows[0].name, "N");
    std::strcpy(rows[0].kind, "kN");
    rows[0].decimals = 1;
    rows[0].data = n;
    rows[0].factor = 1.0;
    std::strcpy(rows[1].name, "As");
    std::strcpy(rows[1].kind, "GEW");
    rows[1].data = bars;
    rows[1].factor = 1.0;
    Write_OLI_Transposed_Table(f(), 2, 2, rows);
    // W1 = 2 (names), W2 = 2 (units), W3 = 6 (the bar cell "3 0x8C 14")
    EXPECT_EQ(list.Text(),
              "#LAYOUT ypos 1 0.1\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 3.000000 7.000000 14.000000\n"
              " \xCE" "bN\xCEr   kN\xCEr   12.0   -3.5 \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }\n"
              " \xCEu\xCE" "bAs\xCEr     \xCE" "b\xCEu" "3 \x8C 14\xCEr  ---  \n"
              "#END_OF_TEXT\n#LAYOUT ypos 1 -0.4\n");
}

TEST_F(TableWriter, NullStreamAndVisibleLength) {
    const double v[] = {1.0};
    Alloc_OLI_Table_Columns(1, &columns);
    Numeric(0, "x", "m", 5, 1, v);
    Write_OLI_Table(nullptr, 1, 1, columns, nullptr);
    OliTabelle(f(), 1, 0, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(list.Text(), "");
    EXPECT_EQ(Get_OLI_Visible_Length("\xCE" "bfett\xCEr"), 4);
    EXPECT_EQ(Get_OLI_Visible_Length("N\xCE\\Ed\xCEr"), 3);      // 3 - 0.4 = 2.6
    EXPECT_EQ(Get_OLI_Visible_Length("cm\xCE/4\xCEr"), 3);      // 3 - 0.2
    EXPECT_TRUE(Is_Numeric_OLI_Column(&columns[0]));
}

using TableWriterDeathTest = TableWriter;

TEST_F(TableWriterDeathTest, TooFewAllocatedColumnsEndTheProgram) {
    const double v[] = {1.0};
    Alloc_OLI_Table_Columns(1, &columns);
    Numeric(0, "x", "m", 5, 1, v);
    EXPECT_EXIT(OliTabelle(f(), 2, 1, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr),
                ::testing::ExitedWithCode(0), "");
}

}  // namespace
