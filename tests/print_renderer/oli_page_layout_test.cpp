// Page layout of print lists, with the fixed-pitch widths (no font needed).  Places are checked
// against values worked out from the page geometry: body from 2.3 cm to 28.2 cm below the
// page's top edge, text area 17 cm wide from 2.5 cm, text and table lines 0.38 cm, table blocks
// 0.2 cm below what stands before them.
#include "print_renderer/oli_page_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // The frame of each page: the columns start half a column inside the frame, so the rule at
    // column 5 stands at 2.5 + (0.5 + 5.5) * 17 / 96 cm.
    int rules = 0;
    for (const OliPageItem& item : l.pages[1].items)
        if (item.role == OLI_ROLE_TABLE_FRAME && std::fabs(item.x - (2.5 + 6.0 * 17.0 / 96)) < 1e-9 && item.x1 == item.x)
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

// A framed table keeps half a column free inside its frame: the head "Pkt  Wert" in column 0 of
// a table of 11 columns (17 / 96 cm each) starts 0.5 · 17/96 = 0.089 cm right of the frame's
// left edge at 2.5 cm; the frame closes half a column after the row's last character, 12
// columns from its left edge.
TEST(OliPageLayout, TableTextKeepsClearOfItsFrame) {
    const OliLayout l = Lay_Out("#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 1\n 4.000000\n Pkt  Wert\n 1    123456\n#END_OF_TEXT\n");
    ASSERT_EQ(l.pages.size(), 1u);
    const double cw = 17.0 / 96.0;
    const std::vector<const OliPageItem*> head = Items(l, 0, "Pkt  Wert");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_NEAR(head[0]->x, 2.5 + 0.5 * cw, 1e-9);
    double left = 1e9, right = -1e9;
    for (const OliPageItem& item : l.pages[0].items) {
        if (item.role != OLI_ROLE_TABLE_FRAME) continue;
        left = std::min(left, std::min(item.x, item.x1));
        right = std::max(right, std::max(item.x, item.x1));
    }
    EXPECT_NEAR(left, 2.5, 1e-9);
    EXPECT_NEAR(right, 2.5 + 12.0 * cw, 1e-9);  // "1    123456" is 11 characters
}

// A block of up to six lines (a standard's entry of five) is not split over two pages; a longer
// one is.  After 66 lines the next stands at 2.3 + 66 · 0.38 = 27.38 cm: two lines of 0.38 cm
// still fit above 28.2 cm, three do not.
TEST(OliPageLayout, ShortBlockStandsWholeOnOnePage) {
    const struct {
        int lines;
        int first_page;  // page of the block's first line
    } cases[] = {{2, 0}, {3, 1}, {5, 1}, {6, 1}, {7, 0}};
    for (const auto& c : cases) {
        const OliLayout l = Lay_Out(Paragraph(Numbered_Lines("Zeile", 66)) + Paragraph(Numbered_Lines("Norm", c.lines)));
        const OliPlacedLine* first = Find(l, "Norm 1");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->page, c.first_page) << c.lines << " lines";
    }
}

// A reserve or a page break at the end of a list that nothing follows opens no page of only its
// frame: 60 lines (to 25.1 cm) and a reserve of 3.2 cm, then nothing, is one page; with a line
// after the reserve it is two.
TEST(OliPageLayout, NoPageOfOnlyItsFrameAtTheEnd) {
    const std::string filled = Paragraph(Numbered_Lines("Zeile", 60)) + "#LAYOUT reserve 3.2\n";
    EXPECT_EQ(Lay_Out(filled).pages.size(), 1u);
    EXPECT_EQ(Lay_Out(filled + Paragraph(" \n")).pages.size(), 1u);
    EXPECT_EQ(Lay_Out(filled + Paragraph(" danach\n")).pages.size(), 2u);
}

// A figure in print units asked for at 1:5 but 40 cm wide is drawn at 17/40 of that size to fit
// the column: its scale text names the scale drawn, 1:(5 · 40/17) = 1:11.8; one that fits keeps
// its text.
TEST(OliPageLayout, ShrunkFigureNamesTheScaleItIsDrawnAt) {
    const struct {
        double width;
        const char* shown;
    } cases[] = {{40.0, "Ma\xE1stab 1:11.8"}, {10.0, "Ma\xE1stab 1:5.0"}};
    for (const auto& c : cases) {
        const OliLayout l = Lay_Out("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 " + std::to_string(c.width) +
                                    " 0 5\n 3 1.000000 1.000000 \xAEMa\xE1stab 1:5.0\xAF\n -1\n");
        ASSERT_EQ(l.pages.size(), 1u) << c.width;
        EXPECT_EQ(Items(l, 0, c.shown).size(), 1u) << c.width;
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
    // Space before 0.5 cm, left indent 1 cm, tab stops at 4 and 9 cm (kind code 1: cm), line
    // spacing 1.5.
    OliLayout l = Lay_Out(Paragraph(" a\xCEtb\xCEtc\n zweite\n", "0x470\n4\n2 0.5\n2 1 2 0\n0x0 2\n1 4\n1 9\n1.5\n"));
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
        EXPECT_EQ(Items(l, page, "Seite " + std::to_string(page + 1) + " von 2").size(), 1u);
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

// Laid out from the file a few blocks at a time, each page handed on as it closes, a print list
// gives the pages of the whole layout item for item, with the same frames ("Seite n von m"),
// outline and title: the writers' sample (two columns, a table over a page break) and the
// example position of 160 (places stored and returned to).  The first page is handed on while
// most of the file is still unread, and every page once, in order.
struct CollectedPages {
    std::vector<OliPage> pages;
    std::vector<std::size_t> bytes_read;  // of the file when each page was handed on
    OliStream* stream;
};

void Collect_Page(void* context, int index, const OliPage& page) {
    auto* c = static_cast<CollectedPages*>(context);
    EXPECT_EQ(index, static_cast<int>(c->pages.size()));
    c->pages.push_back(page);
    c->bytes_read.push_back(Oli_Stream_Bytes(c->stream));
}

// The drawing pass over a stream the counting pass has read: rewound, each page collected as it
// is handed on, the stream closed.
CollectedPages Draw_Counted_Stream(OliStream* stream, const OliStreamLayout& counted, OliStreamLayout* drawn) {
    CollectedPages collected{{}, {}, stream};
    EXPECT_TRUE(Rewind_Oli_Stream(stream));
    const OliPageSink sink{Collect_Page, &collected};
    Lay_Out_Oli_Stream(stream, Oli_Fixed_Pitch_Metrics(), &counted, &sink, drawn);
    Close_Oli_Stream(stream);
    return collected;
}

TEST(OliPageLayout, StreamLaysOutTheSamePagesAsTheWholeDocument) {
    TempFolder folder;
    const std::vector<std::string> files = {Write_Sample_Print_List(folder.path(), 60, 120),
                                            STEGBLECH_SOURCE_DIR "/tests/shell/expected/example_160_level1.oli"};
    for (const std::string& path : files) {
        OliDocument d;
        ASSERT_TRUE(Read_Oli_File(path.c_str(), &d));
        OliLayout whole;
        Lay_Out_Oli_Document(d, Oli_Fixed_Pitch_Metrics(), &whole);
        ASSERT_GE(whole.pages.size(), 4u) << path;
        OliStream stream;
        ASSERT_TRUE(Open_Oli_Stream(path.c_str(), &stream));
        OliStreamLayout counted;
        Lay_Out_Oli_Stream(&stream, Oli_Fixed_Pitch_Metrics(), nullptr, nullptr, &counted);
        const std::size_t size = Oli_Stream_Bytes(&stream);
        EXPECT_EQ(counted.pages, static_cast<int>(whole.pages.size())) << path;
        OliStreamLayout drawn;
        const CollectedPages collected = Draw_Counted_Stream(&stream, counted, &drawn);
        EXPECT_EQ(drawn.pages, counted.pages);
        EXPECT_EQ(drawn.title, whole.pages[0].header);
        ASSERT_EQ(collected.pages.size(), whole.pages.size()) << path;
        // The file is read in pieces of 64 KB: the first page goes on with at most two of them read.
        ASSERT_GT(size, 4u * 65536u) << path;
        EXPECT_LE(collected.bytes_read[0], 2u * 65536u) << path;
        for (std::size_t p = 0; p < whole.pages.size(); ++p) {
            const std::vector<OliPageItem>& a = whole.pages[p].items;
            const std::vector<OliPageItem>& b = collected.pages[p].items;
            ASSERT_EQ(a.size(), b.size()) << path << " page " << p + 1;
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(a[i].kind, b[i].kind);
                EXPECT_EQ(a[i].text, b[i].text) << path << " page " << p + 1;
                EXPECT_EQ(a[i].x, b[i].x);
                EXPECT_EQ(a[i].y, b[i].y);
                EXPECT_EQ(a[i].x1, b[i].x1);
                EXPECT_EQ(a[i].y1, b[i].y1);
                EXPECT_EQ(a[i].points, b[i].points);
                EXPECT_EQ(a[i].face, b[i].face);
                EXPECT_EQ(a[i].size, b[i].size);
            }
        }
        // Both passes set every page alike; a first pass that had noted another page is taken
        // for a fault of the layout, naming that page.
        EXPECT_EQ(drawn.differing_page, -1) << path;
        ASSERT_GE(counted.page_prints.size(), whole.pages.size()) << path;
        {
            OliStreamLayout other = counted;
            other.page_prints[2] ^= 1u;
            OliStream again;
            ASSERT_TRUE(Open_Oli_Stream(path.c_str(), &again));
            OliStreamLayout redrawn;
            const OliPageSink none{[](void*, int, const OliPage&) {}, nullptr};
            Lay_Out_Oli_Stream(&again, Oli_Fixed_Pitch_Metrics(), &other, &none, &redrawn);
            Close_Oli_Stream(&again);
            EXPECT_EQ(redrawn.differing_page, 2) << path;
            EXPECT_EQ(redrawn.pages, -1) << path;
        }
        ASSERT_EQ(drawn.outline.size(), whole.outline.size());
        for (std::size_t i = 0; i < whole.outline.size(); ++i) {
            EXPECT_EQ(drawn.outline[i].title, whole.outline[i].title);
            EXPECT_EQ(drawn.outline[i].page, whole.outline[i].page);
            EXPECT_EQ(drawn.outline[i].y, whole.outline[i].y);
        }
    }
}

}  // namespace

// ---- Lines that fit the page: columns of tabbed lines, units kept together, headings kept ----
// Class 4 in the fixed-pitch widths: em 17 / 96 / 0.602 = 0.29413 cm, a character of the running
// text 0.55 em = 0.16177 cm, a tab position of kind code 2 one character of the class, 17 / 96 =
// 0.17708 cm; the least space between a field and the next column is half an em, 0.14707 cm.
namespace {

constexpr double kEm = 17.0 / 96 / 0.602;
constexpr double kChar = 0.55 * kEm;
constexpr double kClassChar = 17.0 / 96;
constexpr double kGap = 0.5 * kEm;

// The page x of the first text item whose text is the given one.
double X_Of(const OliLayout& l, const std::string& text, int nth = 0) {
    for (const OliPage& page : l.pages)
        for (const OliPageItem& item : page.items)
            if (item.kind == OLI_ITEM_TEXT && item.text == text && nth-- == 0) return item.x;
    return -1.0;
}

// The right end of the rightmost text of the running text on any page.
double Rightmost_Text_End(const OliLayout& l) {
    double right = 0.0;
    for (const OliPage& page : l.pages)
        for (const OliPageItem& item : page.items)
            if (item.kind == OLI_ITEM_TEXT && item.role == OLI_ROLE_PARAGRAPH)
                right = std::max(right, item.x + item.text.size() * 0.55 * item.size);
    return right;
}

}  // namespace

TEST(OliPageLayout, TabbedLinesShareOneSetOfColumnsInsideTheMargin) {
    // Stops at 3, 6 and 29 characters: 0.53 cm, 1.06 cm and 5.14 cm.  "Pkt." (4 characters,
    // 0.647 cm) is wider than the first stop, so the first column stands at 0.647 + 0.147 =
    // 0.794 cm for every line, not only for the line that holds "Pkt."; the second column is
    // pushed by "10:" (3 characters) to 0.794 + 0.485 + 0.147 = 1.427 cm; the third stays at its
    // stop, 29 * 0.17708 = 5.135 cm.
    const std::string stops = "0x40\n4\n0x0 3\n2 3\n2 6\n2 29\n-1\n";
    OliLayout l = Lay_Out("\n#SHOWPARA\n" + stops + " Pkt.\xCEt" "1:\xCEty = 1\xCEtok\n \xCEt" "10:\xCEty = 2\xCEtok\n" +
                          "#END_OF_TEXT\n0x0\n-1\n");
    const double first = 2.5 + 4 * kChar + kGap, second = first + 3 * kChar + kGap, third = 2.5 + 29 * kClassChar;
    EXPECT_NEAR(X_Of(l, "1:"), first, 1e-9);
    EXPECT_NEAR(X_Of(l, "10:"), first, 1e-9);
    EXPECT_NEAR(X_Of(l, "y = 1"), second, 1e-9);
    EXPECT_NEAR(X_Of(l, "y = 2"), second, 1e-9);
    EXPECT_NEAR(X_Of(l, "ok"), third, 1e-9);
    EXPECT_NEAR(X_Of(l, "ok", 1), third, 1e-9);
    EXPECT_EQ(l.pages[0].items[0].face & OLI_FACE_MONO, 0);  // tabs are no reason for the fixed-pitch face

    // Stops that the fields do not fit: 60 and 90 characters (10.6 cm, 15.9 cm) with fields of 40
    // and 20 characters.  Closed up, the columns stand at 40 and 60 characters of the running
    // text plus the gaps: 6.618 cm and 9.999 cm, and the line ends at 13.235 cm.
    std::string a(39, 'a'), b(19, 'b'), c(20, 'c');
    a = "a" + a;
    b = "b" + b;
    OliLayout closed = Lay_Out(Paragraph(" " + a + "\xCEt" + b + "\xCEt" + c + "\n", "0x40\n4\n0x0 2\n2 60\n2 90\n"));
    EXPECT_NEAR(X_Of(closed, b), 2.5 + 40 * kChar + kGap, 1e-9);
    EXPECT_NEAR(X_Of(closed, c), 2.5 + 60 * kChar + 2 * kGap, 1e-9);
    EXPECT_EQ(closed.lines.size(), 1u);

    // A field longer than the rest of the line is broken after a word and goes on under its
    // column (a hanging indent at 1.455 cm: "Flansch 1:" and the gap), never at the left margin.
    std::string words;
    for (int i = 0; i < 30; ++i) words += "t = 25.0 mm, ";
    OliLayout broken = Lay_Out(Paragraph(" Flansch 1:\xCEt" + words + "\n", "0x40\n4\n0x0 1\n2 8\n"));
    ASSERT_GE(broken.lines.size(), 4u);
    const double column = 2.5 + 10 * kChar + kGap;
    int continued = 0;
    for (const OliPage& page : broken.pages)
        for (const OliPageItem& item : page.items)
            if (item.kind == OLI_ITEM_TEXT && item.role == OLI_ROLE_PARAGRAPH && item.text != "Flansch 1:") {
                EXPECT_EQ(item.text.substr(0, 8), "t = 25.0");
                EXPECT_NEAR(item.x, column, 1e-9) << item.text;
                ++continued;
            }
    EXPECT_GE(continued, 4);
    EXPECT_LE(Rightmost_Text_End(closed), 19.5 + 1e-9);
    EXPECT_LE(Rightmost_Text_End(broken), 19.5 + 1e-9);
}

TEST(OliPageLayout, SymbolWithValueAndNumberWithUnitStayOnOneLine) {
    // 17 cm hold 105.09 characters.  100 characters of filler and a blank put the symbol at
    // character 101; "y = 1.000" (9 characters) then ends at 110, past the edge: the whole unit
    // goes to the next line, where a plain word would have gone alone.
    std::string filler;
    for (int i = 0; i < 20; ++i) filler += "abcd ";
    filler.pop_back();
    const struct {
        std::string tail;
        std::string second_line;
    } cases[] = {
        {"y = 1.000", "y = 1.000"},
        {"y " "\xF3" " 1.000", "y \xF3 1.000"},  // the relation sign <= of the symbol font
        {"ab 150.0 mm", "150.0 mm"},
        {"abc defghijk", "defghijk"},           // ordinary words break as before
    };
    for (const auto& c : cases) {
        OliLayout l = Lay_Out(Paragraph(" " + filler + " " + c.tail + "\n"));
        ASSERT_EQ(l.lines.size(), 2u) << c.tail;
        EXPECT_EQ(l.lines[1].text, c.second_line) << c.tail;
    }
}

TEST(OliPageLayout, HeadingsAndIntroducingLinesStayWithWhatFollows) {
    // 68 lines of 0.38 cm fill the body of 25.9 cm; after 67 lines one line is left.  A heading
    // or a line ending in ":" does not take it, it opens the next page with its text.
    const struct {
        std::string line;
        std::string format;
        int page;
    } cases[] = {
        {" Ergebnis:\n", "0x0\n4\n", 1},
        {" \xCEHErgebnis\xCEr\n", "0x0\n4\n", 1},
        {" Ergebnis\n", "0x0\n5\n", 1},  // the class of the chapter headings
        {" \xCE_Ergebnis\xCEr\n", "0x0\n4\n", 1},  // underlined: a sub-heading of the detailed list
        {" Ergebnis\n", "0x0\n4\n", 0},  // a plain line stays
    };
    for (const auto& c : cases) {
        OliLayout l = Lay_Out(Paragraph(Numbered_Lines("Zeile", 67)) + Paragraph(c.line, c.format) +
                              Paragraph(" U = 0.5\n"));
        const OliPlacedLine* heading = Find(l, "Ergebnis:") ? Find(l, "Ergebnis:") : Find(l, "Ergebnis");
        ASSERT_NE(heading, nullptr) << c.line;
        EXPECT_EQ(heading->page, c.page) << c.line;
        EXPECT_EQ(Find(l, "U = 0.5")->page, 1) << c.line;
    }
    // A run of introducing lines stays together with the line after it.
    OliLayout run = Lay_Out(Paragraph(Numbered_Lines("Zeile", 66)) + Paragraph(" Steg:\n") +
                            Paragraph(" Einzelfeld 1:\n") + Paragraph(" b = 194.0 mm\n"));
    EXPECT_EQ(Find(run, "Steg:")->page, 1);
    // A heading before a short block that goes whole to the next page goes with it, also past a
    // place stored and restored for a figure beside the text: after 65 lines (27.0 cm) the
    // heading would end at 27.38 cm, the three lines at 28.52 cm, below the body's 28.2 cm.
    OliLayout whole = Lay_Out(Paragraph(Numbered_Lines("Zeile", 65)) + Paragraph(" \xCEHBelastung\xCEr\n") +
                              "#LAYOUT store 1\n#LAYOUT restore 1\n" + Paragraph(Numbered_Lines("Lk", 3)));
    EXPECT_EQ(Find(whole, "Lk 1")->page, 1);
    EXPECT_EQ(Find(whole, "Belastung")->page, 1);
}

TEST(OliPageLayout, HeadingBlockLegibleAndClearOfTheTextBelow) {
    // The version line in a column of 5 cm at the right (margins 12 and 0), 98 characters in
    // bold: 17.6 cm at 8.3 pt.  It is set at 7 pt at least (0.2469 cm) and the line that the
    // writer puts back at the top beside it stands below it instead of over it.
    const std::string version(98, 'V');
    std::string text = "#CONTENTS\n POS. 2: Kranbahn\n#LAYOUT store 1\n#LAYOUT margins 1 12 0\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCES" +
                       version + "\n#END_OF_TEXT\n#LAYOUT restore 1\n#LAYOUT margins 1 0 0\n" +
                       Paragraph(" Sonderprobleme nach Eurocode 3, NA: Deutschland\n");
    OliLayout l = Lay_Out(text);
    std::vector<const OliPageItem*> v = Items(l, 0, version);
    ASSERT_EQ(v.size(), 2u);  // in the heading block and as the program line of the frame
    const OliPageItem* heading = v[0]->role == OLI_ROLE_PAGE_FRAME ? v[1] : v[0];
    EXPECT_GE(heading->size, 7.0 / 72 * 2.54 - 1e-9);
    EXPECT_LE(heading->x + 98 * 0.55 * 1.05 * heading->size, 19.5 + 1e-9);
    const OliPlacedLine* below = Find(l, "Sonderprobleme nach Eurocode 3, NA: Deutschland");
    ASSERT_NE(below, nullptr);
    EXPECT_GE(below->top, heading->y);
    // The frame: position and "Seite 1 von 1" above, the program line and no date (the print
    // list was read from memory) below the body.
    EXPECT_EQ(Items(l, 0, "Seite 1 von 1").size(), 1u);
    EXPECT_EQ(Items(l, 0, "POS. 2: Kranbahn").size(), 1u);
    const OliPageItem* program = v[0]->role == OLI_ROLE_PAGE_FRAME ? v[0] : v[1];
    EXPECT_NEAR(program->y, OLI_FOOTER_BASELINE_CM, 1e-9);
}

TEST(OliPageLayout, FigureDrawnSmallerBeforeItMovesToTheNextPage) {
    // After 40 lines (15.2 cm) 10.7 cm of the body are left.  A figure 15 cm high fits at 71 %
    // (at least 60 %), one 20 cm high would need 53 %: it moves to the next page at full size.
    // Its text of 0.3 print units stands 3 mm high at full size; drawn at 71 % it would be
    // 0.3 * 10.7 / 15 = 2.14 mm, below the smallest drafting lettering (ISO 3098-1: 2.5 mm), and
    // is set at 2.5 mm.
    const struct {
        double height;
        int page;
        double drawn;      // height on the page
        double text_size;  // cm
    } cases[] = {{15.0, 0, 25.9 - 40 * 0.38, 0.25}, {20.0, 1, 20.0, 0.3}, {8.0, 0, 8.0, 0.3}};
    for (const auto& c : cases) {
        char text[256];
        std::snprintf(text, sizeof text, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 %g\n 1 0 0 10 %g\n 13 0.3\n 2 1 1 \xAE" "A\xAF\n -1\n",
                      c.height, c.height);
        OliLayout l = Lay_Out(Paragraph(Numbered_Lines("Zeile", 40)) + text);
        const OliPageItem* line = nullptr;
        const OliPageItem* label = nullptr;
        for (const OliPage& page : l.pages)
            for (const OliPageItem& item : page.items) {
                if (item.role == OLI_ROLE_FIGURE && item.kind == OLI_ITEM_LINE) line = &item;
                if (item.role == OLI_ROLE_FIGURE && item.kind == OLI_ITEM_TEXT) label = &item;
            }
        ASSERT_TRUE(line && label) << c.height;
        EXPECT_EQ(static_cast<int>(l.pages.size()), c.page + 1) << c.height;
        EXPECT_NEAR(line->y - line->y1, c.drawn, 1e-9) << c.height;
        EXPECT_NEAR(label->size, c.text_size, 1e-9) << c.height;
    }
}

TEST(OliPageLayout, PointLabelMovesOffTheLineItWouldCover) {
    // Window 0 10 0 5 at scale 1 from (2.5, 2.3): the point (1, 1) stands at (3.5, 6.3).  The
    // label "33" starts there (anchor 225: left, on its base line), 0.3 cm high and 2 * 0.55 *
    // 0.3 = 0.33 cm wide.  A vertical line at x = 1.2 (page 3.7) runs through it: the label goes
    // to the left of its point, a quarter of its height away (3.5 - 0.075 - 0.33 = 3.095), and
    // above it (base line 6.3 - 0.075 - 0.2 * 0.3 = 6.165).  A line at x = 3 leaves it in place.
    // At the point (1, 5) on the figure's top edge (page y 2.3) the place above (its top at
    // 2.165 - 0.225 = 1.94 cm) and the level one (top 2.3825 - 0.225 = 2.1575 cm) would stand
    // over the text before the figure: the label goes below its point, base line 2.3 + 0.075 +
    // 0.225 = 2.6 cm, to the left.
    const struct {
        double line_x, point_y;
        double x, baseline;
    } cases[] = {{1.2, 1.0, 3.095, 6.165}, {3.0, 1.0, 3.5, 6.3}, {1.2, 5.0, 3.095, 2.6}};
    for (const auto& c : cases) {
        char text[256];
        std::snprintf(text, sizeof text, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 1 %g 0 %g 5\n 9 1 %g 1 %g 225 \xAE" "33\xAF\n -1\n",
                      c.line_x, c.line_x, c.point_y, c.point_y);
        OliLayout l = Lay_Out(text);
        std::vector<const OliPageItem*> label = Items(l, 0, "33");
        ASSERT_EQ(label.size(), 1u) << c.line_x;
        EXPECT_NEAR(label[0]->x, c.x, 1e-9) << c.line_x;
        EXPECT_NEAR(label[0]->y, c.baseline, 1e-9) << c.line_x;
    }
}

TEST(OliPageLayout, PointLabelMovesOffANeighbourLessThanABlankAwayAndOffAnArrowHead) {
    // The point (1, 1) at page (3.5, 6.3) with its label "11" (anchor 225: 3.5 .. 3.83 cm, 0.225
    // up and 0.06 down from its base line).  A blank is 0.55 x 0.3 = 0.165 cm, a fifth of the
    // size 0.06 cm.  Its neighbour "37" of the point (1.45, 1) from 3.95 cm stands 0.12 cm
    // after it: more than a fifth, less than a blank, so that both read "11 37" as one group;
    // "11" goes a quarter of its height left of its point and above it (3.5 - 0.075 - 0.33 =
    // 3.095, base line 6.3 - 0.075 - 0.06 = 6.165), 0.525 cm clear of "37", which stays.  From
    // 1.55 (4.05 cm, 0.22 cm apart) both stay.  An arrow's head pointing left with its tip at
    // (1.2, 1.05), page (3.7, 6.25), its base 0.2 cm further right from 6.2 to 6.3 cm and its
    // shaft from the base's middle to the right, stands on "11" but for its shaft, which keeps
    // clear: the label goes to the same place; to its right (from 3.575 cm, above) the head's
    // upper side would still reach into it (6.219 cm at x = 3.824).
    const struct {
        const char* commands;
        double x, baseline;     // of "11"
        double x37, baseline37; // of "37", where it is drawn
    } cases[] = {
        {" 9 1 1 1 1 225 \xAE" "11\xAF\n 9 1.45 1 1.45 1 225 \xAE" "37\xAF\n", 3.095, 6.165, 3.95, 6.3},
        {" 9 1 1 1 1 225 \xAE" "11\xAF\n 9 1.55 1 1.55 1 225 \xAE" "37\xAF\n", 3.5, 6.3, 4.05, 6.3},
        {" 1 1.4 1.05 2.4 1.05\n 18 3 1.2 1.05 1.4 1.1 1.4 1.0\n 9 1 1 1 1 225 \xAE" "11\xAF\n", 3.095, 6.165, 0, 0},
    };
    for (const auto& c : cases) {
        const std::string text = std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n") + c.commands + " -1\n";
        OliLayout l = Lay_Out(text);
        std::vector<const OliPageItem*> label = Items(l, 0, "11");
        ASSERT_EQ(label.size(), 1u) << c.commands;
        EXPECT_NEAR(label[0]->x, c.x, 1e-9) << c.commands;
        EXPECT_NEAR(label[0]->y, c.baseline, 1e-9) << c.commands;
        if (c.x37 <= 0) continue;
        std::vector<const OliPageItem*> neighbour = Items(l, 0, "37");
        ASSERT_EQ(neighbour.size(), 1u) << c.commands;
        EXPECT_NEAR(neighbour[0]->x, c.x37, 1e-9) << c.commands;
        EXPECT_NEAR(neighbour[0]->y, c.baseline37, 1e-9) << c.commands;
    }
}

TEST(OliPageLayout, LabelOnAThinPartMovesFurtherOffAndAnAxisNameMovesToo) {
    // The point (1, 1) at page (3.5, 6.3) between two lines at x = 0.9 and 1.2 (page 3.4 and
    // 3.7) across the whole figure: "33" (0.33 cm wide, 0.225 up and 0.06 down from its base
    // line) covers one of them a quarter of its height (0.075) to either side, so it goes two
    // quarters off: left, 3.5 - 0.15 - 0.33 = 3.02 .. 3.35 cm, clear of 3.4, above (base line
    // 6.3 - 0.075 - 0.06 = 6.165), the first place of that ring.  An axis's name "zs" set by its
    // middle (command 9, anchor 210: 3.335 .. 3.665 cm, base line 6.3 + 0.375 x 0.3 = 6.4125)
    // over the line x = 1 (page 3.5) goes a quarter right of its point and above: 3.575, 6.165.
    // The same text turned with the figure (command 10, a dimension's) stays.
    const struct {
        const char* commands;
        const char* label;
        double x, baseline;
    } cases[] = {
        {" 1 0.9 0 0.9 5\n 1 1.2 0 1.2 5\n 9 1 1 1 1 225 \xAE" "33\xAF\n", "33", 3.02, 6.165},
        {" 1 1 0 1 5\n 9 1 1 1 1 210 \xAE" "zs\xAF\n", "zs", 3.575, 6.165},
        {" 1 1 0 1 5\n 10 1 1 1 1 210 \xAE" "25\xAF\n", "25", 3.335, 6.4125},
    };
    for (const auto& c : cases) {
        const std::string text = std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n") + c.commands + " -1\n";
        OliLayout l = Lay_Out(text);
        std::vector<const OliPageItem*> label = Items(l, 0, c.label);
        ASSERT_EQ(label.size(), 1u) << c.label;
        EXPECT_NEAR(label[0]->x, c.x, 1e-9) << c.label;
        EXPECT_NEAR(label[0]->y, c.baseline, 1e-9) << c.label;
    }
}

TEST(OliPageLayout, LabelWithNoClearPlaceNearGoesFurtherOnALeader) {
    // The point (3, 1) at page (5.5, 6.3) among vertical lines across the figure at x = 2.3,
    // 2.5, ... 3.9 (page 4.8 .. 6.4, 0.2 cm apart): "33" (0.33 cm wide, 0.225 up and 0.06 down
    // from its base line, its box taken in by 0.006) fits between none of them, and no place
    // within six rings of a quarter of its height (0.075 cm) clears them.  To the left the
    // first clear place is ten quarters off (5.5 - 0.75 - 0.33 = 4.42, right edge 4.744 < 4.8),
    // to the right twelve (5.5 + 0.9 = 6.4).  Of ring 10 the level place (base line 6.3 + 0.5
    // (0.225 - 0.06) = 6.3825) has the shortest leader, 0.75 cm, crossing the four lines at 5.4,
    // 5.2, 5.0 and 4.8 as every leader to the left does: from the point to 0.03 short of the
    // label, (5.5, 6.3) to (4.78, 6.3), 0.01 cm wide.  Set in two pieces (with an index) the
    // text has no leader and stays at its best place near the point.
    std::string lines;
    for (int k = 0; k <= 8; ++k) {
        char line[64];
        std::snprintf(line, sizeof line, " 1 %g 0 %g 5\n", 2.3 + 0.2 * k, 2.3 + 0.2 * k);
        lines += line;
    }
    const OliLayout l = Lay_Out("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n" + lines +
                                " 9 3 1 3 1 225 \xAE" "33\xAF\n -1\n");
    std::vector<const OliPageItem*> label = Items(l, 0, "33");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_NEAR(label[0]->x, 4.42, 1e-9);
    EXPECT_NEAR(label[0]->y, 6.3825, 1e-9);
    std::vector<const OliPageItem*> leaders;
    for (const OliPageItem& item : l.pages[0].items)
        if (item.kind == OLI_ITEM_LINE && item.role == OLI_ROLE_FIGURE && std::fabs(item.width - 0.01) < 1e-9)
            leaders.push_back(&item);
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_NEAR(leaders[0]->x, 5.5, 1e-9);
    EXPECT_NEAR(leaders[0]->y, 6.3, 1e-9);
    EXPECT_NEAR(leaders[0]->x1, 4.78, 1e-9);
    EXPECT_NEAR(leaders[0]->y1, 6.3, 1e-9);

    const OliLayout pieces = Lay_Out("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n" + lines +
                                     " 9 3 1 3 1 225 \xAE" "3\xCE\\3\xCEr\xAF\n -1\n");
    for (const OliPageItem& item : pieces.pages[0].items) {
        EXPECT_FALSE(item.kind == OLI_ITEM_LINE && std::fabs(item.width - 0.01) < 1e-9);
        if (item.kind == OLI_ITEM_TEXT && item.role == OLI_ROLE_FIGURE) {
            EXPECT_GT(item.x, 4.8);
        }
    }
}

TEST(OliPageLayout, TextHeldUpToTheLeastLetteringGrowsAwayFromItsLine) {
    // A dimension's text asked 0.15 cm high (command 13) and set by its middle (anchor 210) at
    // (1, 1), page (3.5, 6.3), is set at the least lettering 0.25 cm: its base line stays where
    // 0.15 cm sets it, 6.3 + 0.375 x 0.15 = 6.35625, not 6.3 + 0.375 x 0.25 = 6.39375 (towards
    // the dimension line under it).  At (1, 4.9), page 2.4, just under the figure's top (2.3),
    // its top would stand at 2.4 + 0.05625 - 0.1875 = 2.26875, 0.031 cm above the figure, more
    // than set by its middle (2.4 + 0.09375 - 0.1875 = 2.30625, inside); set by its middle its
    // box (0.1 x 0.25 = 0.025 below the base line, 2.51875) would reach over its dimension line,
    // which the writer draws 1.6 / 2.1 x 0.15 = 0.114286 under the middle (2.514286): it is set
    // as low as keeps its box 0.005 clear of that line, base line 2.4 + 0.114286 - 0.025 - 0.005
    // = 2.484286.  Asked 0.09 cm (a figure drawn at six tenths), the line lies 0.068571 under
    // the middle; set by its middle (base line 2.49375) the box would cross it by 0.05 cm; it
    // stands at 2.4 + 0.068571 - 0.03 = 2.438571 (lower than the 2.4 + 0.03375 the asked size
    // sets, whose top stands 0.054 cm out of the figure).
    const struct {
        double asked, y, baseline;
    } cases[] = {{0.15, 1.0, 6.35625}, {0.15, 4.9, 2.4842857142857}, {0.09, 4.9, 2.4385714285714}};
    for (const auto& c : cases) {
        char text[200];
        std::snprintf(text, sizeof text, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n 13 %g\n 10 1 %g 1 %g 210 \xAE" "25\xAF\n -1\n",
                      c.asked, c.y, c.y);
        OliLayout l = Lay_Out(text);
        std::vector<const OliPageItem*> label = Items(l, 0, "25");
        ASSERT_EQ(label.size(), 1u) << c.y;
        EXPECT_NEAR(label[0]->size, 0.25, 1e-9) << c.y;
        EXPECT_NEAR(label[0]->y, c.baseline, 1e-9) << c.asked << " at " << c.y;
    }
}

namespace {

// A figure in print units at scale 1, 10 cm wide and h cm high: one line across its window,
// which on the page runs from the figure's top (window y = h) to its foot.
std::string Figure_Of_Height(int h) {
    const std::string height = std::to_string(h);
    return "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 " + height + "\n 1 0 0 10 " + height + "\n -1\n";
}

// The page and the top of the figure drawn with the given height (page -1 when there is none).
struct FigurePlace {
    int page;
    double y;
};
FigurePlace Figure_Place(const OliLayout& l, double height) {
    for (std::size_t p = 0; p < l.pages.size(); ++p)
        for (const OliPageItem& item : l.pages[p].items)
            if (item.role == OLI_ROLE_FIGURE && item.kind == OLI_ITEM_LINE && std::fabs(std::fabs(item.y - item.y1) - height) < 1e-9)
                return FigurePlace{static_cast<int>(p), std::min(item.y, item.y1)};
    return FigurePlace{-1, 0.0};
}

}  // namespace

TEST(OliPageLayout, TextAfterAFigureFillsThePageTheFigureCannotTake) {
    // 50 lines end at 2.3 + 50 * 0.38 = 21.3 cm; 6.9 cm of the body are left.  A figure 15 cm
    // high needs 9 cm even at 60 %: it goes to the next page.  The text after it fills this page
    // first, 18 lines (6.84 cm; 19 would need 7.22 cm), and the figure opens page 2 at 2.3 cm
    // with the text going on below it at 2.3 + 15 = 17.3 cm.  A second figure (5 cm, which would
    // fit here) keeps its place after the first: 17.3 to 22.3 cm, the text at 22.3 cm.  A heading
    // before the figure keeps with the text after it (1 line + 17 lines end at 28.14 cm).  Text
    // that starts a new page, or the end of the list, leaves the figure alone on the next page.
    const std::string lines = Paragraph(Numbered_Lines("Zeile", 50));
    const std::string text = Paragraph(Numbered_Lines("Text", 30));
    const struct {
        const char* name;
        std::string list;
        const char* probe;  // the first line set after the figure
        int probe_page;
        double probe_top;
        int first_text_page;  // of "Text 1"
    } cases[] = {
        {"text after the figure", lines + Figure_Of_Height(15) + text, "Text 19", 1, 17.3, 0},
        {"two figures", lines + Figure_Of_Height(15) + Figure_Of_Height(5) + text, "Text 19", 1, 22.3, 0},
        {"heading before the figure", lines + Paragraph(" Ergebnis:\n") + Figure_Of_Height(15) + text, "Text 18", 1, 17.3, 0},
        {"short text, then the end", lines + Figure_Of_Height(15) + Paragraph(Numbered_Lines("Text", 5)), "Text 5", 0,
         21.3 + 4 * 0.38, 0},
        {"a new page after the figure", lines + Figure_Of_Height(15) + Paragraph(" #NEWPAGE\n" + Numbered_Lines("Text", 30)),
         "Text 1", 2, 2.3, 2},
    };
    for (const auto& c : cases) {
        const OliLayout l = Lay_Out(c.list);
        const OliPlacedLine* probe = Find(l, c.probe);
        const OliPlacedLine* first = Find(l, "Text 1");
        ASSERT_TRUE(probe && first) << c.name;
        EXPECT_EQ(first->page, c.first_text_page) << c.name;
        EXPECT_EQ(probe->page, c.probe_page) << c.name;
        EXPECT_NEAR(probe->top, c.probe_top, 1e-9) << c.name;
        const FigurePlace figure = Figure_Place(l, 15.0);
        EXPECT_EQ(figure.page, 1) << c.name;
        EXPECT_NEAR(figure.y, 2.3, 1e-9) << c.name;
        if (const OliPlacedLine* heading = Find(l, "Ergebnis:")) {
            EXPECT_EQ(heading->page, 0) << c.name;
        }
    }
    const FigurePlace second = Figure_Place(Lay_Out(cases[1].list), 5.0);
    EXPECT_EQ(second.page, 1);
    EXPECT_NEAR(second.y, 17.3, 1e-9);
}

TEST(OliPageLayout, FirstPassOfAStreamCountsAPageThatHoldsOnlyAFigure) {
    // The first pass over a print list counts the pages (for "Seite n von m") by the same layout
    // as the second, drawing nothing; a page holding nothing is no page.  50 lines end at 21.3 cm, 6.9 cm are left; a
    // figure 15 cm high needs 9 cm even at 60 %, so it opens page 2 alone: that page counts
    // when the figure draws anything on it (a line, a text, a fill, also after commands that
    // draw nothing), not when it draws nothing at all (a line width and a colour only).  An
    // unreadable command line after the figure's first line is named by this pass too.
    const std::string lines = Paragraph(Numbered_Lines("Zeile", 50));
    const std::string head = "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 15\n";
    const struct {
        const char* name;
        std::string figure;
        int pages;
        std::size_t diagnostics = 0;
    } cases[] = {
        {"a line", Figure_Of_Height(15), 2},
        {"a text only", head + " 9 1 1 1 1 225 \xAE" "33\xAF\n -1\n", 2},
        {"a fill only", head + " 24 1 1 4 4\n -1\n", 2},
        {"a line after state commands", head + " 6 0.05\n 50 255 0 0\n 38 2 0.2 0.1\n 1 0 0 10 15\n -1\n", 2},
        {"nothing drawn", head + " 6 0.05\n 50 255 0 0\n -1\n", 1},
        {"an unreadable command after the line", head + " 1 0 0 10 15\n 1 0 0 10 15\n x 1 2\n 18 3 0 0 1 0 1 1\n -1\n", 2, 1},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string path = folder.file("P001_01.OLI");
        Write_File(path, lines + c.figure);
        OliDocument d;
        ASSERT_TRUE(Read_Oli_File(path.c_str(), &d)) << c.name;
        OliLayout whole;
        Lay_Out_Oli_Document(d, Oli_Fixed_Pitch_Metrics(), &whole);
        EXPECT_EQ(whole.pages.size(), static_cast<std::size_t>(c.pages)) << c.name;
        EXPECT_EQ(d.diagnostics.size(), c.diagnostics) << c.name;
        OliStream stream;
        ASSERT_TRUE(Open_Oli_Stream(path.c_str(), &stream)) << c.name;
        OliStreamLayout counted;
        Lay_Out_Oli_Stream(&stream, Oli_Fixed_Pitch_Metrics(), nullptr, nullptr, &counted);
        EXPECT_EQ(counted.pages, c.pages) << c.name;
        // The same diagnostics as the whole reading.
        ASSERT_EQ(stream.diagnostics.size(), d.diagnostics.size()) << c.name;
        for (std::size_t i = 0; i < d.diagnostics.size(); ++i) {
            EXPECT_EQ(stream.diagnostics[i].line, d.diagnostics[i].line) << c.name;
            EXPECT_EQ(stream.diagnostics[i].message, d.diagnostics[i].message) << c.name;
        }
        OliStreamLayout drawn;
        const CollectedPages collected = Draw_Counted_Stream(&stream, counted, &drawn);
        EXPECT_EQ(drawn.pages, c.pages) << c.name;
        ASSERT_EQ(collected.pages.size(), static_cast<std::size_t>(c.pages)) << c.name;
        const std::string last = "Seite " + std::to_string(c.pages) + " von " + std::to_string(c.pages);
        int frames = 0, figure_items = 0;
        for (const OliPageItem& item : collected.pages.back().items) {
            frames += item.kind == OLI_ITEM_TEXT && item.text == last;
            figure_items += item.role == OLI_ROLE_FIGURE;
        }
        EXPECT_EQ(frames, 1) << c.name;
        if (c.pages == 2) {
            EXPECT_GE(figure_items, 1) << c.name;
        }
    }
}
