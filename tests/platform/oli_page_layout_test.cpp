// Page layout of print lists, with the fixed-pitch widths (no font needed).  Places are checked
// against values worked out from the page geometry: body from 2.3 cm to 28.2 cm below the
// page's top edge, text area 17 cm wide from 2.5 cm, text and table lines 0.38 cm, table blocks
// 0.2 cm below what stands before them.
#include "platform/oli_page_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "print_list_sample.h"
#include "test_support.h"

namespace {

OliLayout Lay_Out(const std::string& text) {
    OliDocument d;
    Read_Oli_Document(text.data(), text.size(), &d);
    EXPECT_TRUE(d.diagnostics.empty()) << d.diagnostics[0].line << ": " << d.diagnostics[0].message;
    OliLayout layout;
    Lay_Out_Oli_Document(d, Oli_Fixed_Pitch_Metrics(), &layout);
    return layout;
}

std::string Paragraph(const std::string& lines, const std::string& format = "0x0\n4\n") {
    return "\n#SHOWPARA\n" + format + "-1\n" + lines + "#END_OF_TEXT\n0x0\n-1\n";
}

std::string Numbered_Lines(const std::string& stem, int count) {
    std::string s;
    for (int i = 1; i <= count; ++i) s += " " + stem + " " + std::to_string(i) + "\n";
    return s;
}

const OliPlacedLine* Find(const OliLayout& l, const std::string& text, int nth = 0) {
    for (const OliPlacedLine& p : l.lines)
        if (p.text == text && nth-- == 0) return &p;
    return nullptr;
}

// The text items of a page whose text is the given one.
std::vector<const OliPageItem*> Items(const OliLayout& l, int page, const std::string& text) {
    std::vector<const OliPageItem*> found;
    for (const OliPageItem& item : l.pages[static_cast<std::size_t>(page)].items)
        if (item.kind == OLI_ITEM_TEXT && item.text == text) found.push_back(&item);
    return found;
}

// A table of the given number of rows: head "Nr M" with units, one vertical rule at column 5.
std::string Table(int rows) {
    std::string s = "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 5.000000\n   Nr      M\n         kNm\n";
    char row[64];
    for (int r = 1; r <= rows; ++r) {
        std::snprintf(row, sizeof row, " %4d  %6.1f\n", r, 10.0 * r);
        s += row;
    }
    return s + "#END_OF_TEXT\n";
}

TEST(OliPageLayout, LongTableContinuesWithItsHeadRepeated) {
    OliLayout l = Lay_Out(Table(100));
    ASSERT_EQ(l.pages.size(), 2u);
    // Page 1: head from 2.5 cm, body rows from 3.26 cm; (28.2 - 3.26) / 0.38 = 65.6: rows 1 to 65.
    // Page 2: the head again at the top (2.3 cm), rows 66 to 100 from 3.06 cm.
    const OliPlacedLine* head = Find(l, "  Nr      M");
    ASSERT_NE(head, nullptr);
    EXPECT_NEAR(head->top, 2.5, 1e-9);
    EXPECT_FALSE(head->repeated_head);
    const OliPlacedLine* last_on_first = Find(l, "  65   650.0");
    const OliPlacedLine* first_on_second = Find(l, "  66   660.0");
    ASSERT_NE(last_on_first, nullptr);
    ASSERT_NE(first_on_second, nullptr);
    EXPECT_EQ(last_on_first->page, 0);
    EXPECT_NEAR(last_on_first->top, 3.26 + 64 * 0.38, 1e-9);
    EXPECT_EQ(first_on_second->page, 1);
    EXPECT_NEAR(first_on_second->top, 2.3 + 2 * 0.38, 1e-9);
    const OliPlacedLine* repeated = Find(l, "  Nr      M", 1);
    const OliPlacedLine* units = Find(l, "        kNm", 1);
    ASSERT_NE(repeated, nullptr);
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(repeated->page, 1);
    EXPECT_TRUE(repeated->repeated_head);
    EXPECT_NEAR(repeated->top, 2.3, 1e-9);
    EXPECT_TRUE(units->repeated_head);
    // Every row once, in order, none below the body.
    int rows = 0;
    for (const OliPlacedLine& p : l.lines) {
        EXPECT_LE(p.top + p.height, OLI_BODY_BOTTOM_CM + 1e-9);
        if (p.role == OLI_ROLE_TABLE_ROW) ++rows;
    }
    EXPECT_EQ(rows, 100);
    // The frame of each page: the rule at column 5 stands at 2.5 + 5.5 * 17 / 96 cm.
    int rules = 0;
    for (const OliPageItem& item : l.pages[1].items)
        if (item.role == OLI_ROLE_TABLE_FRAME && std::fabs(item.x - (2.5 + 5.5 * 17.0 / 96)) < 1e-9 && item.x1 == item.x)
            ++rules;
    EXPECT_EQ(rules, 1);
}

TEST(OliPageLayout, ReserveStartsANewPageOnlyWhenTheSpaceIsMissing) {
    // After 60 lines the next line would stand at 2.3 + 60 * 0.38 = 25.1 cm: 3.1 cm are left.
    struct Case {
        int lines_before;
        double reserve;
        int page_after;  // page of the line that follows the reserve
    } cases[] = {
        {60, 3.0, 0},
        {60, 3.2, 1},
        {0, 40.0, 0},  // nothing on the page yet: nothing to move away from
        {10, 25.9 - 3.8 + 0.01, 1},
        {10, 25.9 - 3.8 - 0.01, 0},
    };
    for (const Case& c : cases) {
        std::string text = (c.lines_before > 0 ? Paragraph(Numbered_Lines("Zeile", c.lines_before)) : "") +
                           "#LAYOUT reserve " + std::to_string(c.reserve) + "\n" + Paragraph(" danach\n");
        OliLayout l = Lay_Out(text);
        const OliPlacedLine* after = Find(l, "danach");
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->page, c.page_after) << c.lines_before << " lines, reserve " << c.reserve;
        if (c.page_after == 1) {
            EXPECT_NEAR(after->top, OLI_BODY_TOP_CM, 1e-9);
        }
    }
}

TEST(OliPageLayout, SideBySideColumnsEndBelowTheTallerOne) {
    struct Case {
        int left_lines, right_lines;
    } cases[] = {{3, 6}, {7, 2}, {4, 4}};
    for (const Case& c : cases) {
        std::string text = "#LAYOUT store 1\n#LAYOUT margins 1 0 9\n" + Paragraph(Numbered_Lines("links", c.left_lines)) +
                           "#LAYOUT restore 1\n#LAYOUT margins 65537 9 0\n" +
                           Paragraph(Numbered_Lines("rechts", c.right_lines)) +
                           "#LAYOUT ypos 4 0\n#LAYOUT margins 1 0 0\n#LAYOUT reset_max_margin\n" + Paragraph(" unten\n");
        OliLayout l = Lay_Out(text);
        const OliPlacedLine* left = Find(l, "links 1");
        const OliPlacedLine* right = Find(l, "rechts 1");
        const OliPlacedLine* below = Find(l, "unten");
        ASSERT_TRUE(left && right && below);
        EXPECT_NEAR(right->top, left->top, 1e-9);
        EXPECT_NEAR(below->top, OLI_BODY_TOP_CM + std::max(c.left_lines, c.right_lines) * 0.38, 1e-9)
            << c.left_lines << " / " << c.right_lines;
        // The right column starts 9 cm into the text area.
        ASSERT_EQ(Items(l, 0, "rechts 1").size(), 1u);
        EXPECT_NEAR(Items(l, 0, "rechts 1")[0]->x, 2.5 + 9.0, 1e-9);
        EXPECT_NEAR(Items(l, 0, "unten")[0]->x, 2.5, 1e-9);
    }
}

TEST(OliPageLayout, ParagraphFormatsPlaceTheirText) {
    // Class 4 in the fixed-pitch widths: em 17 / 96 / 0.602 cm, 0.55 em a character.
    const double em = 17.0 / 96 / 0.602, character = 0.55 * em;
    // Space before 0.5 cm, left indent 1 cm, tab stops at 4 and 9 cm, line spacing 1.5.
    OliLayout l = Lay_Out(Paragraph(" a\xCEtb\xCEtc\n zweite\n", "0x470\n4\n2 0.5\n2 1 2 0\n0x0 2\n2 4\n2 9\n1.5\n"));
    const OliPlacedLine* first = Find(l, "a b c");
    const OliPlacedLine* second = Find(l, "zweite");
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->top, 2.3 + 0.5, 1e-9);
    EXPECT_NEAR(second->top - first->top, 1.5 * 0.38, 1e-9);
    EXPECT_NEAR(Items(l, 0, "a")[0]->x, 2.5 + 1.0, 1e-9);
    EXPECT_NEAR(Items(l, 0, "b")[0]->x, 2.5 + 4.0, 1e-9);
    EXPECT_NEAR(Items(l, 0, "c")[0]->x, 2.5 + 9.0, 1e-9);
    // 150 one-letter words: a line of 17 cm takes 17 / character = 105.1 characters, so 53 words
    // with their blanks (2 * 53 - 1 = 105 characters); 150 = 53 + 53 + 44 words on three lines.
    std::string words;
    for (int i = 0; i < 150; ++i) words += "x ";
    OliLayout wrapped = Lay_Out(Paragraph(" " + words + "\n"));
    int lines = 0;
    for (const OliPlacedLine& p : wrapped.lines) lines += p.role == OLI_ROLE_PARAGRAPH;
    EXPECT_EQ(lines, 3);
    ASSERT_NE(Find(wrapped, words.substr(0, 105)), nullptr);
    for (const OliPageItem& item : wrapped.pages[0].items) {
        if (item.kind == OLI_ITEM_TEXT && item.role == OLI_ROLE_PARAGRAPH) {
            EXPECT_LE(item.x + item.text.size() * character, 2.5 + 17.0 + 1e-9);
        }
    }
    // Lines aligned by blanks keep their columns: both bold "b" stand in column 10, 10 character
    // widths of the class (17 / 96 cm) from the column's left edge.
    OliLayout aligned = Lay_Out(Paragraph(" a         \xCE" "bb\n aaaa      \xCE" "bb\n"));
    std::vector<const OliPageItem*> b = Items(aligned, 0, "b");
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NEAR(b[0]->x, 2.5 + 10 * 17.0 / 96, 1e-9);
    EXPECT_NEAR(b[1]->x, 2.5 + 10 * 17.0 / 96, 1e-9);
}

TEST(OliPageLayout, MarkupStylesSymbolsAndTheConversionSwitch) {
    OliLayout l = Lay_Out(Paragraph(" \xCC\xCE\\x,Ed\xCEr = 5 \xCE{C 1 230 0 0}\xCEHnicht ok\xCE{C 768}\n") +
                          "#LAYOUT convert 1\n" + Paragraph(" \xCC plain\n") + "#LAYOUT convert 0\n");
    std::vector<const OliPageItem*> sigma = Items(l, 0, "\xCC");
    std::vector<const OliPageItem*> index = Items(l, 0, "x,Ed");
    std::vector<const OliPageItem*> verdict = Items(l, 0, "nicht ok");
    ASSERT_TRUE(sigma.size() == 1 && index.size() == 1 && verdict.size() == 1);
    EXPECT_TRUE(sigma[0]->symbols);
    EXPECT_LT(index[0]->size, sigma[0]->size);   // a subscript is smaller
    EXPECT_GT(index[0]->y, sigma[0]->y);         // and lower
    EXPECT_EQ(verdict[0]->colour, 0xE60000u);
    EXPECT_TRUE(verdict[0]->face & OLI_FACE_BOLD);
    ASSERT_EQ(Items(l, 0, "\xCC plain").size(), 1u);
    EXPECT_FALSE(Items(l, 0, "\xCC plain")[0]->symbols);
}

TEST(OliPageLayout, FiguresStandAtTheirScaleOrShrinkToTheColumn) {
    struct Case {
        double width, height;  // window in print units
        double page_width;     // on the page
    } cases[] = {{12, 4, 12}, {34, 4, 17}, {8, 2, 8}};
    for (const Case& c : cases) {
        char text[256];
        std::snprintf(text, sizeof text, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %g 0 %g\n 1 0 0 %g %g\n -1\n", c.width,
                      c.height, c.width, c.height);
        OliLayout l = Lay_Out(std::string(text) + Paragraph(" danach\n"));
        const OliPageItem* line = nullptr;
        for (const OliPageItem& item : l.pages[0].items)
            if (item.role == OLI_ROLE_FIGURE && item.kind == OLI_ITEM_LINE) line = &item;
        ASSERT_NE(line, nullptr);
        // The diagonal runs from the window's lower left to its upper right corner.
        double page_height = c.height * c.page_width / c.width;
        EXPECT_NEAR(line->x, 2.5, 1e-9);
        EXPECT_NEAR(line->y, 2.3 + page_height, 1e-9);
        EXPECT_NEAR(line->x1, 2.5 + c.page_width, 1e-9);
        EXPECT_NEAR(line->y1, 2.3, 1e-9);
        EXPECT_NEAR(Find(l, "danach")->top, 2.3 + page_height, 1e-9) << c.width;
    }
}

TEST(OliPageLayout, PictureShownAsGreyFrameWithItsName) {
    // Window 0 10 0 5 at scale 1 from (2.5, 2.3): x on the page 2.5 + x, y 2.3 + 5 - y.  The
    // frame of 2.5 x 1.5 at (1, 1) spans x 3.5 .. 6.0 and y 4.8 .. 6.3; the name is centred on
    // (4.75, 5.55) with a height of 0.25, its baseline 0.375 * 0.25 below the centre: 5.64375.
    struct Row {
        const char* command;
        const char* name;
    } rows[] = {
        {"75 0 1 1 \xAE" "C:\\Bilder\\foto.jpg\xAF\n", "foto.jpg"},
        {"75 4096 1 1 \xAE.bmp\xAF\n{0108\nc1c8}\n", ".bmp"},
        {"75 0 1 1 \xAE/daten/plan.png\xAF\n", "plan.png"},
    };
    for (const Row& row : rows) {
        OliLayout l = Lay_Out(std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n") + row.command + " -1\n");
        int frame_lines = 0;
        for (const OliPageItem& item : l.pages[0].items)
            if (item.role == OLI_ROLE_FIGURE && item.kind == OLI_ITEM_LINE && item.colour == 0x808080) ++frame_lines;
        EXPECT_EQ(frame_lines, 4) << row.name;
        const std::vector<const OliPageItem*> names = Items(l, 0, row.name);
        ASSERT_EQ(names.size(), 1u) << row.name;
        EXPECT_EQ(names[0]->colour, 0x808080u);
        EXPECT_NEAR(names[0]->size, 0.25, 1e-9);
        EXPECT_NEAR(names[0]->y, 5.64375, 1e-9);
        EXPECT_GT(names[0]->x, 3.5);
        EXPECT_LT(names[0]->x, 4.75);
    }
}

TEST(OliPageLayout, OutlineAndPageFrame) {
    std::string text = "#CONTENTS\n POS. 3: Halle\n#LAYOUT bookmark 0x10 \xCE@1. Querschnitt\n" +
                       Paragraph(" a\n") + "#LAYOUT bookmark 0x0 \xCE@1.1 Werte\n#LAYOUT bookmark 0x11\n" +
                       Paragraph(" #NEWPAGE\n") + "#LAYOUT bookmark 0x10 \xCE@2. Nachweise\n" + Paragraph(" b\n") +
                       "#LAYOUT bookmark 0x11\n";
    OliLayout l = Lay_Out(text);
    ASSERT_EQ(l.pages.size(), 2u);
    ASSERT_EQ(l.outline.size(), 3u);
    EXPECT_EQ(l.outline[0].title, "1. Querschnitt");
    EXPECT_EQ(l.outline[0].parent, -1);
    EXPECT_EQ(l.outline[1].title, "1.1 Werte");
    EXPECT_EQ(l.outline[1].parent, 0);
    EXPECT_NEAR(l.outline[1].y, 2.3 + 0.38, 1e-9);
    EXPECT_EQ(l.outline[2].parent, -1);
    EXPECT_EQ(l.outline[2].page, 1);
    for (int page = 0; page < 2; ++page) {
        EXPECT_EQ(l.pages[static_cast<std::size_t>(page)].header, "POS. 3: Halle");
        EXPECT_EQ(Items(l, page, "POS. 3: Halle").size(), 1u);
        EXPECT_EQ(Items(l, page, "Seite " + std::to_string(page + 1)).size(), 1u);
    }
}

TEST(OliPageLayout, TheSamplePrintListOfTheWriters) {
    TempFolder folder;
    std::string path = Write_Sample_Print_List(folder.path(), 3, 40);
    OliDocument d;
    ASSERT_TRUE(Read_Oli_File(path.c_str(), &d));
    OliLayout l;
    Lay_Out_Oli_Document(d, Oli_Fixed_Pitch_Metrics(), &l);
    // Three chapters with a bookmark node each and two sub-headings below it.
    ASSERT_EQ(l.outline.size(), 9u);
    EXPECT_EQ(l.outline[3].title, "2. Stegblechbeulung 2");
    EXPECT_EQ(l.outline[4].parent, 3);
    for (const OliPlacedLine& p : l.lines) {
        EXPECT_GE(p.top, OLI_BODY_TOP_CM - 1e-9);
        EXPECT_LE(p.top + p.height, OLI_BODY_BOTTOM_CM + 1e-9) << p.text;
    }
    // The line after the two columns stands below the right one's six lines.
    const OliPlacedLine* right = Find(l, "Rechte Spalte 6");
    const OliPlacedLine* below = Find(l, "Unter beiden Spalten");
    ASSERT_TRUE(right && below);
    EXPECT_GE(below->top, right->top + right->height - 1e-9);
}

}  // namespace
