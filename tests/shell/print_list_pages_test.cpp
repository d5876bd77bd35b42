// The print lists as the engineer sees them: the PDFs of the shipped example positions, of the
// reviewed print lists of every detail level and of the writers' sample are read back word by word
// (pdftotext -bbox, poppler-utils; skipped where it is missing).  No word may stand beyond the
// right margin of the text area, no two words may cover each other (nor a superscript its base),
// no figure text may stand on a line of its figure, nothing a figure draws may reach into the text
// around it, and no page may hold only its frame (the page number and the date).  Here: the check
// itself on made-up pages, the shipped and reviewed lists, and what a page break keeps together.
// Positions built from the examples are in print_list_pages_positions_test.cpp, connection jobs
// in print_list_pages_jobs_test.cpp; the check in print_list_pages_check.h.
#include <gtest/gtest.h>

#include "print_list_pages_check.h"

TEST(PrintListPages, CheckFindsWordsOverWordsAndBeyondTheMargin) {
    // Boxes in points: a word 1 pt past the margin, a word set over another, the words of one
    // line and of two lines 0.38 cm apart that only touch; page 2 holds a line of its body.
    const std::vector<Word> words = {
        {1, 500.0, 100.0, kRightMarginPt + 1.0, 110.0, "rechts"},
        {1, 100.0, 200.0, 140.0, 210.0, "Deutschland"},
        {1, 400.0, 300.0, 420.0, 310.0, "a"},
        {1, 120.0, 203.0, 160.0, 207.0, "Stegblech"},
        {1, 100.0, 400.0, 130.0, 410.0, "oben"},
        {1, 131.0, 400.0, 150.0, 410.0, "daneben"},
        {1, 100.0, 410.0 + 0.38 * kPointsPerCm - 10.0 - 1.0, 130.0, 410.0 + 0.38 * kPointsPerCm - 1.0, "unten"},
        {2, 120.0, 203.0, 160.0, 207.0, "Seite2"},
    };
    const std::vector<std::string> faults = Page_Faults(words, 2);
    ASSERT_EQ(faults.size(), 2u) << First_Faults(faults);
    EXPECT_NE(faults[0].find("\"rechts\" beyond the margin"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("\"Deutschland\" over \"Stegblech\""), std::string::npos) << faults[1];
}

TEST(PrintListPages, CheckFindsASuperscriptOverItsBaseAndAPageOfOnlyItsFrame) {
    // A dimension "1500" whose superscript tenths "5" stand over its last digits (the fault), a
    // "cm" with its "4" set after it (touching, as a superscript should stand), and in a turned
    // text a base with its superscript beside it.  Page 2 holds only "Seite 2 von 2" above the
    // body and the date below it; page 3 one line of text.
    const double top = 3.0 * kPointsPerCm;
    const std::vector<Word> words = {
        {1, 200.0, top, 220.0, top + 8.0, "1500"},
        {1, 214.0, top - 3.0, 218.0, top + 3.0, "5"},
        {1, 300.0, top, 310.0, top + 8.0, "cm"},
        {1, 309.7, top - 3.0, 313.0, top + 3.0, "4"},
        {1, 400.0, top, 408.0, top + 20.0, "2500"},
        {1, 404.0, top - 5.0, 410.0, top + 0.3, "3"},
        {2, 500.0, 1.4 * kPointsPerCm, 520.0, 1.4 * kPointsPerCm + 8.0, "Seite"},
        {2, 522.0, 1.4 * kPointsPerCm, 540.0, 1.4 * kPointsPerCm + 8.0, "2"},
        {2, 500.0, 28.8 * kPointsPerCm, 540.0, 28.8 * kPointsPerCm + 6.0, "16.12.2026"},
        {3, 100.0, top, 140.0, top + 8.0, "Text"},
    };
    const std::vector<std::string> faults = Page_Faults(words, 3);
    ASSERT_EQ(faults.size(), 2u) << First_Faults(faults);
    EXPECT_NE(faults[0].find("\"5\" set over its neighbour \"1500\""), std::string::npos) << faults[0];
    EXPECT_EQ(faults[1], "page 2 holds only its frame");
}

TEST(PrintListPages, CheckFindsFigureTextsOverAndRunningIntoEachOther) {
    // A connection figure in print units (cm at scale 1), texts 0.3 cm high set left on their
    // base line: the weld label "a5" at (1, 1) with the dimension "33" 0.1 cm further right and
    // 0.05 cm higher over it; "50" at (3, 1) is 2 x 0.636 em x 0.3 = 0.38 cm long, so "25" at
    // 3.39 cm follows it 0.01 cm apart and reads "5025"; "80" and "90" stand 1 cm apart, a label
    // with its subscript is one text, a dimension "150" with its tenths "5" set after it too.
    // The four faulty texts are set centred (at the middle of where they stand), so that the
    // layout leaves them where they are: it moves point labels off the lines and texts they cover.
    TempFolder folder;
    const std::string list = folder.file("FIGURE.OLI");
    Write_File(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n"
                     " 9 1.17 1 1.17 1 226 \xAE" "a5\xAF\n 9 1.291 1.05 1.291 1.05 226 \xAE" "33\xAF\n"
                     " 9 3.191 1 3.191 1 226 \xAE" "50\xAF\n 9 3.581 1 3.581 1 226 \xAE" "25\xAF\n"
                     " 9 6 1 6 1 225 \xAE" "80\xAF\n 9 7 1 7 1 225 \xAE" "90\xAF\n"
                     " 9 6 3 6 3 225 \xAE" "F\xCE\\z,Ed\xCEr\xAF\n"
                     " 9 6 4 6 4 225 \xAE" "150\xAF\n 13 0.2\n 2 6.57 4 \xAE" "5\xAF\n"
                     " 13 0.3\n 9 2 2 2 2 226 \xAE" "12, 13\xAF\n 9 2.777 2 2.777 2 226 \xAE" "27\xAF\n"
                     " 9 2 4.5 2 4.5 226 \xAE" "8, 9\xAF\n 9 2.87 4.5 2.87 4.5 226 \xAE" "26\xAF\n -1\n");
    // The merged label "12, 13" of coinciding points, centred at x = 2: 4 digits, a comma and a
    // blank, (4 x 1303 + 2 x 651)/2048 x 0.3 = 0.954 cm, from 1.523 to 2.477 cm; the blank and
    // comma inside it 2 x 651/2048 x 0.3 = 0.191 cm.  "27" (0.382 cm) centred at 2.777 cm starts
    // 2.586 cm, 0.109 cm (3.1 pt) after it: more than a fifth of the size (0.06 cm), but less than
    // the gap inside the label and that fifth (0.251 cm), so "12, 13 27" reads as one group.
    // "8, 9" ((2 x 1303 + 2 x 651)/2048 x 0.3 = 0.572 cm, to 2.286 cm) and "26" from 2.679 cm
    // stand 0.393 cm apart, clear.
    const std::vector<FigureText> texts = Figure_Texts_Of(list);
    ASSERT_GE(texts.size(), 14u);
    const std::vector<std::string> faults = Figure_Text_Faults(texts);
    ASSERT_EQ(faults.size(), 3u) << First_Faults(faults);
    EXPECT_NE(faults[0].find("\"a5\" over \"33\""), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("\"50\" runs into \"25\""), std::string::npos) << faults[1];
    EXPECT_NE(faults[2].find("\"12, 13\" runs into \"27\""), std::string::npos) << faults[2];
}

TEST(PrintListPages, CheckFindsTextsOverATurnedTextOnTheSideItsLettersStand) {
    // A dimension's text turned by a quarter reads upwards, its letters standing left of its base
    // line.  "40" of 0.3 cm centred on its base line at x = 3 (0.382 cm long): its box reaches
    // 0.72 x 0.3 = 0.216 cm to the left (to 2.784 cm) and 0.03 cm to the right (to 3.03 cm).
    // "8" (0.191 cm) centred at 3.196 cm starts at 3.1 cm, 0.07 cm right of it: clear.  The same
    // "40" at x = 2 with "9" centred at 1.796 cm, ending at 1.891 cm, 0.107 cm into its letters
    // (from 1.784 cm): over it.
    TempFolder folder;
    const std::string list = folder.file("TURNED.OLI");
    Write_File(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n"
                     " 9 3 1.2 3 1.2 482 \xAE" "40\xAF\n"
                     " 9 3.196 1.1 3.196 1.1 226 \xAE" "8\xAF\n"
                     " 9 2 3.2 2 3.2 482 \xAE" "40\xAF\n"
                     " 9 1.796 3.1 1.796 3.1 226 \xAE" "9\xAF\n -1\n");
    const std::vector<FigureText> texts = Figure_Texts_Of(list);
    ASSERT_EQ(texts.size(), 4u);
    const std::vector<std::string> faults = Figure_Text_Faults(texts);
    ASSERT_EQ(faults.size(), 1u) << First_Faults(faults);
    EXPECT_NE(faults[0].find("\"40\" over \"9\""), std::string::npos) << faults[0];
}

TEST(PrintListPages, CheckFindsFigureTextsLessThanABlankApartAndUnderAnArrowHead) {
    // Texts of 0.3 cm set centred on their base line (anchor 226, left where they stand by the
    // layout): a digit is 1303/2048 x 0.3 = 0.1909 cm, a blank 651/2048 x 0.3 = 0.0954 cm.
    // "11" centred at x = 2 runs from 1.8091 to 2.1909 cm; "37" from 2.2709 cm (centred at
    // 2.4618) stands 0.08 cm after it: more than a fifth of the size (0.06 cm), less than a
    // blank, so that the two read "11 37" as one group.  "80" (5.8091 .. 6.1909) and "90" from
    // 6.3009 cm (centred at 6.4918), 0.11 cm apart, read as two.  A wheel's arrow pointing down
    // with its tip at (2.1, 3.1), its head's base 0.2 cm higher and its shaft from the base's
    // middle up, stands on "26" centred at (2, 3) (its box 0.216 cm up to y = 3.216): the tip
    // reaches 0.1 cm into it, the shaft keeps clear.  "5" set in a weld's filled section (a
    // triangle with no shaft) is no arrow's.
    TempFolder folder;
    const std::string list = folder.file("APART.OLI");
    Write_File(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 10 0 5\n"
                     " 9 2 1 2 1 226 \xAE" "11\xAF\n 9 2.4618 1 2.4618 1 226 \xAE" "37\xAF\n"
                     " 9 6 1 6 1 226 \xAE" "80\xAF\n 9 6.4918 1 6.4918 1 226 \xAE" "90\xAF\n"
                     " 1 2.1 3.3 2.1 4\n 18 3 2.1 3.1 2.2 3.3 2.0 3.3\n 9 2 3 2 3 226 \xAE" "26\xAF\n"
                     " 18 3 5.5 2.8 6.6 2.8 5.5 3.9\n 9 6 3 6 3 226 \xAE" "5\xAF\n -1\n");
    std::vector<FigureLine> lines;
    std::vector<FigureTriangle> triangles;
    const std::vector<FigureText> texts = Figure_Texts_Of(list, &lines, &triangles);
    ASSERT_EQ(texts.size(), 6u);
    ASSERT_EQ(triangles.size(), 2u);
    const std::vector<std::string> apart = Figure_Text_Faults(texts);
    ASSERT_EQ(apart.size(), 1u) << First_Faults(apart);
    EXPECT_NE(apart[0].find("\"11\" runs into \"37\""), std::string::npos) << apart[0];
    const std::vector<std::string> under = Figure_Arrow_Faults(texts, lines, triangles);
    ASSERT_EQ(under.size(), 1u) << First_Faults(under);
    EXPECT_NE(under[0].find("\"26\" under the arrow's head"), std::string::npos) << under[0];
    EXPECT_TRUE(Figure_Line_Faults(texts, lines).empty()) << First_Faults(Figure_Line_Faults(texts, lines));
}

// The labels of coinciding notch points are merged ("12, 13") and set beside their point like
// any point label (left or right of it, level).  Beside a neighbour's label on the same line
// they stood 3.1 pt apart, the gap inside "12, 13": the layout moves a label that comes closer
// to a merged one than its inner gap and a fifth of the size.  Texts of 0.3 cm: "12, 13" set
// right of its point (3, 2), 0.954 cm long, to 3.954; "27" right of its point at 4.063 cm, 0.109
// cm after it (3.1 pt).  Laid out, no two labels run together.
TEST(PrintListPages, MergedPointLabelsStandApartFromTheirNeighbours) {
    TempFolder folder;
    const std::string list = folder.file("LABELS.OLI");
    Write_File(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 6 0 4\n"
                     " 1 0 0.5 6 0.5\n 1 0 3.5 6 3.5\n"
                     " 9 3 2 3 2 225 \xAE" "12, 13\xAF\n 9 4.063 2 4.063 2 225 \xAE" "27\xAF\n -1\n");
    const std::vector<FigureText> texts = Figure_Texts_Of(list);
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_GT(texts[0].inner_gap, 0.19);
    const std::vector<std::string> faults = Figure_Text_Faults(texts);
    EXPECT_TRUE(faults.empty()) << First_Faults(faults);
}

TEST(PrintListPages, CheckFindsFigureTextsOnLinesOfTheirFigure) {
    // Texts of 0.3 cm set centred on their base line at y = 1 (print units, cm at scale 1, y up;
    // centred, so that the layout does not move them as point labels); a digit is 1303/2048 x
    // 0.3 = 0.191 cm wide, a box 0.72 x 0.3 = 0.216 cm up and 0.03 cm down.  Faults: a plate's
    // line 0.1 cm above the base line of "1" runs through its digit; the web line x = 3.1
    // through "40" (2.809 .. 3.191 cm).  Clear: "50" set on its underline (the base line
    // itself, its own line); "80" (6.809 .. 7.191) with a line 0.009 cm beyond its end and one at
    // y = 1.205, 0.011 cm into its box's top, less than the 0.02 cm a line may touch; "M20 "
    // (0.736 cm from 8.632) with a line at 9.32 through its trailing blank only: "M20" ends at
    // 8.632 + (1767 + 2 x 1303) / 2048 x 0.3 = 9.273 cm.
    TempFolder folder;
    const std::string list = folder.file("LINES.OLI");
    Write_File(list, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 11 0 3\n"
                     " 9 1 1 1 1 226 \xAE" "1\xAF\n 1 0.5 1.1 1.5 1.1\n"
                     " 9 3 1 3 1 226 \xAE" "40\xAF\n 1 3.1 0.5 3.1 1.5\n"
                     " 9 5 1 5 1 226 \xAE" "50\xAF\n 1 4.6 1 5.4 1\n"
                     " 9 7 1 7 1 226 \xAE" "80\xAF\n 1 7.2 0.5 7.2 1.5\n 1 6.6 1.205 7.4 1.205\n"
                     " 9 9 1 9 1 226 \xAE" "M20 \xAF\n 1 9.32 0.5 9.32 1.5\n -1\n");
    std::vector<FigureLine> lines;
    const std::vector<FigureText> texts = Figure_Texts_Of(list, &lines);
    ASSERT_EQ(texts.size(), 5u);
    ASSERT_EQ(lines.size(), 6u);
    const std::vector<std::string> faults = Figure_Line_Faults(texts, lines);
    ASSERT_EQ(faults.size(), 2u) << First_Faults(faults);
    EXPECT_NE(faults[0].find("\"1\" on the line"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("\"40\" on the line"), std::string::npos) << faults[1];
}

// A chapter heading owns its line across the text area.  A page laid out by hand: the heading
// "1. Eingabeprotokoll" (0.387 cm, its base line at 3.3 cm: its box from 3.3 - 0.72 x 0.387 =
// 3.021 to 3.3 + 0.1 x 0.387 = 3.339 cm) and, 5 cm right of its end, a figure's "F" of 0.25 cm
// on the base line 3.45 cm (from 3.27 cm): 0.069 cm (2 pt) into the heading's line.  A figure
// text on 3.6 cm (from 3.42 cm) and a figure beside a paragraph line stay clear.
TEST(PrintListPages, CheckFindsAFigureReachingIntoAChapterHeadingsLine) {
    OliLayout layout;
    layout.pages.resize(1);
    auto text = [](int role, double x, double baseline, double size, const char* t) {
        OliPageItem item{};
        item.kind = OLI_ITEM_TEXT, item.role = role, item.x = x, item.y = baseline, item.size = size, item.text = t;
        return item;
    };
    std::vector<OliPageItem>& items = layout.pages[0].items;
    items.push_back(text(OLI_ROLE_HEADING, 2.5, 3.3, 0.387, "1. Eingabeprotokoll"));
    items.push_back(text(OLI_ROLE_FIGURE, 12.0, 3.45, 0.25, "F"));
    items.push_back(text(OLI_ROLE_FIGURE, 14.0, 3.6, 0.25, "G"));
    items.push_back(text(OLI_ROLE_PARAGRAPH, 2.5, 8.3, 0.3, "Stahlsorte"));
    items.push_back(text(OLI_ROLE_FIGURE, 12.0, 8.3, 0.25, "H"));
    const std::vector<std::string> faults = Figure_Over_Text_Faults(layout, Oli_Face_Metrics());
    ASSERT_EQ(faults.size(), 1u) << First_Faults(faults);
    EXPECT_NE(faults[0].find("figure text \"F\" over the text \"1. Eingabeprotokoll\""), std::string::npos) << faults[0];
}

namespace {

// The first figure text of the print list whose shown text is the given one.
const FigureText* Figure_Text_Named(const std::vector<FigureText>& texts, const std::string& text) {
    for (const FigureText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

}  // namespace

// The effective section of a plate girder 2000 mm high, web 10 mm, flanges 300 x 20 mm, one
// flat 120 x 12 stiffener 480 mm below the top flange's underside, an ineffective zone of 42.5 mm
// centred 250 mm below the top, the centroid shifted 3 mm beside the web and 1000 mm deep,
// drawn at 1:5 (0.02 cm a mm in print units) alone in a print list.
//
// The window: 300 + 2 x 50 x 2.4 = 540 mm wide (10.8 cm) and 2000 + 50 x 1.0 below, 50 x 1.4012
// above (room for the top dimension's text at the least share, worked below) = 2120.06 mm, 42.40
// cm high.  The layout holds it to 0.9 x 25.9 / 42.40 = 0.5497 of that and may draw it down to
// 0.6 x 0.5497 = 0.3298 (0.0066 cm a mm) at the end of a page; here, at the top of a page, it is
// drawn at 0.5497 (0.011 cm a mm).  The least lettering is 0.25 cm: a digit 1303/2048 x 0.25 =
// 0.159 cm wide, the tenths 0.7 of that after a gap of 0.025; a text fits between its strokes
// with 0.025 cm to each.  Faults of each kind before the texts were placed on the page:
//  - the flange's 20 mm (0.22 cm printed) under "20" (0.318 cm) set between its strokes, which
//    ran through its digits 0.049 cm from each end; it goes beyond the girder's face, above the
//    top flange and below the bottom one.
//  - the centroid's shift of 3 mm (0.033 cm) with its "3" centred 0.1 print cm beyond the
//    centroid: (0.06 + 0.1) x 0.5497 = 0.088 cm off the web's axis, its digit from 0.0085 to
//    0.1675 cm over the web's face at 5 x 0.011 = 0.055 cm; it stands beside the web on the face
//    away from the centroid, its centre 0.03 + 0.1 + (0.025 + 0.159 - 0.0795) / 0.3298 = 0.4467
//    print cm from the shift's middle (0.03 right of the axis): 0.4167 x 0.5497 = 0.229 cm left
//    of the axis, its right end 0.150 cm left of it, 0.095 cm clear of the face at 0.055.
//  - the zone's 42.5 mm (0.4675 cm printed; the writer's test of 2 x 0.2 / 0.02 = 20 mm took it
//    for long) under "42" with its tenths "5" from 0.159 + 0.025 = 0.184 to 0.295 cm off its
//    middle, over the neighbour's stroke at 0.234: it goes to the staggered row beyond the
//    strokes, as it fits neither there (0.0066 x 42.5 = 0.28 cm against 0.318 + 0.025 + 0.111
//    + 0.05 = 0.504 cm).
//  - the centroid depth's "1000" over the stiffener crossing its line at its middle (500 mm
//    down): it moves along its line off the stiffener.
//  - the flange width's "300", 0.6 print cm above the girder with 0.4 above it in the window:
//    asked 0.21 x 0.5497 = 0.115 cm, held up to 0.25, it found no room above its line inside
//    the window and was set by its middle, its box 0.03 cm into its line; the window now keeps
//    0.6 + 0.16 - 0.079 + (0.1875 + 0.05) / 0.3298 = 1.40 print cm above the girder.
TEST(PrintListPages, EffectiveSectionTextsStandBesideTheirLines) {
    ProfileRecord girder = Make_Profile(PROFILE_I, 2000, 10, 300, 20, 300, 20);
    girder.a_o = girder.a_u = 5;
    CalcStiffenerGroup groups[CALC_GROUP_COUNT] = {};
    CalcZoneTable zones[CALC_GROUP_COUNT] = {};
    for (CalcStiffenerGroup& g : groups) Reset_Profile_Record(&g.stiffener);
    CalcStiffenerGroup& web = groups[CALC_GROUP_WEB];
    web.count = 1;
    web.stiffener = Make_Profile(PROFILE_FLAT_BAR, 120, 12, 0, 0, 0, 0);
    web.distance[0] = 480;
    web.panel_number[0] = 1, web.panel_number[1] = 2;
    zones[CALC_GROUP_WEB].width[0] = 42.5, zones[CALC_GROUP_WEB].centre[0] = 250;
    EffectiveSectionFigure figure{&girder, groups, nullptr, zones, 3.0, 1000.0, 5.0, 16, 10, 0.0, 0.0, {}};
    Reset_OLI_Writer();
    Reset_OLI_Graphic_State();
    PrintListCapture capture;
    Draw_Effective_Section_Figure(&figure, capture.stream());
    End_OLI_Paragraph(capture.stream());
    Reset_OLI_Writer();
    TempFolder folder;
    const std::string list = folder.file("SECTION.OLI");
    Write_File(list, capture.Text());
    std::vector<FigureLine> lines;
    const std::vector<FigureText> texts = Figure_Texts_Of(list, &lines);
    const std::vector<std::string> faults = Figure_Line_Faults(texts, lines);
    EXPECT_TRUE(faults.empty()) << First_Faults(faults);

    // On the page: the figure's top at 2.3 cm, its left at 2.5 cm; the web's axis 150 + 120 =
    // 270 mm right of the window's left, 2.5 + 270 x 0.011 = 5.469 cm, its left face 5.414 cm;
    // the girder's top 70.06 mm under the window's top, 2.3 + 70.06 x 0.011 = 3.070 cm, its
    // foot 2000 x 0.011 = 21.99 cm further down, 25.06 cm.
    const double scale = 0.9 * 25.9 / 42.4012 * 0.02;  // page cm a mm
    const double axis = 2.5 + 270 * scale, face = axis - 5 * scale;
    const double top = 2.3 + 70.058 * scale, foot = top + 2000 * scale;
    EXPECT_NEAR(axis, 5.469, 0.001);
    EXPECT_NEAR(top, 3.070, 0.001);
    const FigureText* shift = Figure_Text_Named(texts, "3");
    ASSERT_NE(shift, nullptr);
    EXPECT_NEAR(shift->x + shift->ux * shift->shown_to, axis - 0.150, 0.01);  // beside the web, left of it
    EXPECT_LT(shift->x + shift->ux * shift->shown_to, face);
    // The flanges' "20", turned: along the text runs up the page.  The upper one ends below the
    // girder's top, the lower one starts below its foot.
    int above = 0, below = 0;
    for (const FigureText& t : texts) {
        if (t.text != "20") continue;
        const double start = t.y + t.uy * t.shown_from, end = t.y + t.uy * t.shown_to;
        if (std::max(start, end) < top) ++above;
        if (std::min(start, end) > foot) ++below;
        EXPECT_LT(std::min(std::fabs(start - top), std::fabs(start - foot)), 0.6) << "next to its flange";
    }
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);
    ASSERT_NE(Figure_Text_Named(texts, "42"), nullptr);
    ASSERT_NE(Figure_Text_Named(texts, "1000"), nullptr);
}

TEST(PrintListPages, NothingCutOffOrPrintedOverInThePrintListsOfEveryVariant) {
    if (!Have_Tool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    const std::string source = STEGBLECH_SOURCE_DIR;
    struct Position {
        int application;
        std::string input;
    };
    // The shipped examples and the further positions of the input-file tests.
    std::vector<Position> positions;
    for (int application : {160, 162, 163}) {
        positions.push_back({application, source + "/examples/" + std::to_string(application) + "/P001_01.INP"});
        positions.push_back({application, source + "/tests/shell/files/position_" + std::to_string(application) + ".inp"});
    }
    for (const Position& p : positions) {
        TempFolder folder;
        ASSERT_TRUE(Calculate_Position_In(folder, p.input, p.application)) << p.input;
        std::size_t words = 0;
        const std::vector<std::string> faults =
            Faults_Of_Print_List(folder.file("P001_01.OLI"), &words);
        EXPECT_GT(words, 300u) << p.input;
        EXPECT_TRUE(faults.empty()) << p.input << First_Faults(faults);
    }
    // The reviewed print lists of the examples at every detail level, and of the example
    // connection jobs with their drawings.
    TempFolder folder;
    std::vector<std::filesystem::directory_entry> reviewed;
    for (const char* expected : {"/tests/shell/expected", "/tests/connections/expected"})
        for (const auto& entry : std::filesystem::directory_iterator(source + expected))
            if (entry.path().filename().string().rfind("example_", 0) == 0) reviewed.push_back(entry);
    for (const auto& entry : reviewed) {
        if (entry.path().extension() != ".oli") continue;
        const std::string copy = folder.file(entry.path().stem().string() + ".OLI");
        std::filesystem::copy_file(entry.path(), copy);
        std::size_t words = 0;
        const std::vector<std::string> faults = Faults_Of_Print_List(copy, &words);
        EXPECT_GT(words, 100u) << entry.path();
        EXPECT_TRUE(faults.empty()) << entry.path().filename() << First_Faults(faults);
    }
}

TEST(PrintListPages, NothingCutOffOrPrintedOverInTheWritersSample) {
    if (!Have_Tool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
    setenv("EXEC", STEGBLECH_SOURCE_DIR "/data/exec", 1);
    setenv("STEGBLECH_APPLICATION", "160", 1);
    TempFolder folder;
    const std::string print_list = Write_Sample_Print_List(folder.path(), 3, 70);
    ASSERT_FALSE(print_list.empty());
    std::size_t words = 0;
    const std::vector<std::string> faults = Faults_Of_Print_List(print_list, &words);
    EXPECT_GT(words, 300u);
    EXPECT_TRUE(faults.empty()) << First_Faults(faults);
    unsetenv("STEGBLECH_APPLICATION");
}

namespace {

// The placed lines of a print list given as its text (code page 850).
std::vector<OliPlacedLine> Placed_Lines_Of(const std::string& text) {
    OliDocument document;
    Read_Oli_Document(text.data(), text.size(), &document);
    OliLayout layout;
    Lay_Out_Oli_Document(document, Oli_Face_Metrics(), &layout);
    return layout.lines;
}

// A notch point's checks as the fatigue check prints them on its four columns (stops 3, 6, 29,
// 61): a failed range, one within a tolerance of 1.5 %, one fulfilled and the interaction.  The
// first point of the list names them "Pkt." in the first column, the points after it stand with
// their labels in the second ("\t21: y = ..."), their further checks in the fourth.  Points 20
// and 11 to 18 with one check each come before point 21: read as one item with it (14 lines,
// more than are kept on one page), point 21's lines were parted.
std::string Notch_Point_Block(int filler_lines) {
    std::string text = "#SHOWPARA\n0x0\n4\n-1\n";
    for (int i = 0; i < filler_lines; ++i) text += " Zeile " + std::to_string(i + 1) + "\n";
    text += "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n";
    text += "#SHOWPARA\n0x40\n4\n0x0 4\n2 3\n2 6\n2 29\n2 61\n-1\n";
    text +=
        " Nachweis der Kerbspannungen:\n"_cp
        " Pkt.╬t20: ╬ty = -150.0 mm, z = 19.0 mm╬t└╬\\Ff╬r╬/.╬rú╠╬\\E,2,x╬r = 28.1 N/mm²  ╬H<╬r  ú╠╬\\C,x╬r/└╬\\Mf╬r = "_cp
        "139.1 N/mm²  ╬tê  U╬\\ú╠x╬r = 0.202  ╬{C 1 40 140 255}╬Hok╬{C 768}╬r\n"_cp;
    for (int point = 11; point <= 18; ++point)
        text += " ╬t"_cp + std::to_string(point) +
                ": ╬ty = 150.0 mm, z = 19.0 mm╬t└╬\\Ff╬r╬/.╬rú╠╬\\E,2,x╬r = 28.1 N/mm²  ╬H<╬r  ú╠╬\\C,x╬r/└╬\\Mf╬r = "_cp
                "139.1 N/mm²  ╬tê  U╬\\ú╠x╬r = 0.202  ╬{C 1 40 140 255}╬Hok╬{C 768}╬r\n"_cp;
    text +=
        " ╬t21: ╬ty = -150.0 mm, z = 0.0 mm╬t└╬\\Ff╬r╬/.╬rú╠╬\\E,2,z╬r = 53.5 N/mm²  ╬H>╬r  ú╠╬\\C,z╬r/└╬\\Mf╬r = "_cp
        "34.8 N/mm²  ╬tê  U╬\\ú╠z╬r = 1.538  ╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}╬r\n"_cp
        " ╬t╬t╬t└╬\\Ff╬r╬/.╬rú╠╬\\E,2,x╬r = 133.7 N/mm²  ╬H<╬r  ú╠╬\\C,x╬r/└╬\\Mf╬r = 139.1 N/mm²  ╬tê  "_cp
        "U╬\\ú╠x╬r = 1.009  ╬H¾╬r  1 + 1,5 % Toleranz  ╬{C 1 40 140 255}╬Hok╬{C 768}╬r\n"_cp
        " ╬t╬t╬t└╬\\Ff╬r╬/.╬rúÍ╬\\E,2╬r = 77.5 N/mm²  ╬H<╬r  úÍ╬\\C╬r/└╬\\Mf╬r = 87.0 N/mm²  ╬tê  U╬\\úÍ╬r = 0.891  "_cp
        "╬{C 1 40 140 255}╬Hok╬{C 768}╬r\n"_cp
        " ╬t╬t╬tInteraktion U╬\\i╬r = U╬\\ú╠x╬r╬/3╬r+U╬\\ú╠z╬r╬/3╬r+U╬\\úÍ╬r╬/5╬r = 3.660  ╬H>╬r  1  ╬{C 1 230 0 0}╬Hnicht "_cp
        "ok !!╬{C 768}╬r\n"_cp
        " ╬t22: ╬ty = 150.0 mm, z = 0.0 mm╬t└╬\\Ff╬r╬/.╬rú╠╬\\E,2,x╬r = 30.0 N/mm²  ╬H<╬r  ú╠╬\\C,x╬r/└╬\\Mf╬r = "_cp
        "139.1 N/mm²  ╬tê  U╬\\ú╠x╬r = 0.216  ╬{C 1 40 140 255}╬Hok╬{C 768}╬r\n"_cp
        "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n"_cp;
    return text;
}

}  // namespace

// A verdict stays on the line of the utilisation it judges: where the comparison and the verdict
// do not fit on one line, "-> U = 1.538  nicht ok !!" stands whole on a line of its own (it was
// broken into "->" / "U = 1.538 nicht" / "ok !!" at the right margin), and so does the bound with
// its tolerance ("U = 1.009 <= 1 +" / "1,5 % Toleranz ok").  A point's checks stand on one page:
// with the filler moving the point over the foot of page 1 line by line (68 lines of 0.38 cm
// fill the body of 25.9 cm), all lines of point 21 share a page.
TEST(PrintListPages, VerdictStaysOnTheLineOfItsUtilisationAndAPointsChecksOnOnePage) {
    for (int filler = 0; filler <= 70; filler += (filler < 45 ? 45 : 1)) {
        const std::vector<OliPlacedLine> lines = Placed_Lines_Of(Notch_Point_Block(filler));
        int found = 0, point_page = -1;
        bool point = false;
        for (const OliPlacedLine& line : lines) {
            const std::string& t = line.text;
            if (t.find("21:") != std::string::npos) point = true;
            if (t.find("22:") != std::string::npos) point = false;
            if (point) {
                if (point_page < 0) point_page = line.page;
                EXPECT_EQ(line.page, point_page) << filler << ": " << t;
            }
            const std::size_t verdict = t.find("ok");
            if (verdict == std::string::npos) continue;
            // The line that holds a verdict holds its utilisation: "U... = <value>" before it.
            EXPECT_NE(t.find(" = "), std::string::npos) << filler << ": " << t;
            for (const char* value : {"1.538", "1.009", "0.891", "3.660", "0.216"})
                if (t.find(value) != std::string::npos) ++found;
            if (t.find("1.538") != std::string::npos) {
                EXPECT_NE(t.find("1.538  nicht ok !!"), std::string::npos) << t;
            }
            if (t.find("1.009") != std::string::npos) {
                EXPECT_NE(t.find("1.009  ¾  1 + 1,5 % Toleranz  ok"_cp), std::string::npos) << t;
            }
        }
        EXPECT_EQ(found, 5) << filler;
    }
}

// The effective sections of the plate-buckling example say what they show and stand after the
// text they belong to: each figure has its caption (the action and the units), and no line of the
// part after it stands between its text and the figure.  In the reviewed list of level 1 the
// section for N_Ed = -500 kN alone did not fit under its text and waited for the next page while
// the part "Effektives Widerstandsmoment für M_Ed = 3200.0 kNm" filled the page: the figure stood
// between its "Flansch unten" and "Steg".
TEST(PrintListPages, EffectiveSectionsStandAfterTheirTextWithTheirCaption) {
    for (int level : {1, 2}) {  // level 3 prints no section for N alone
        const std::string list =
            Read_File(STEGBLECH_SOURCE_DIR "/tests/shell/expected/example_160_level" + std::to_string(level) + ".oli");
        ASSERT_FALSE(list.empty()) << level;
        const std::vector<OliPlacedLine> lines = Placed_Lines_Of(list);
        auto first = [&](const std::string& text) {
            for (std::size_t i = 0; i < lines.size(); ++i)
                if (lines[i].text.find(text) != std::string::npos) return static_cast<int>(i);
            return -1;
        };
        const int caption = first("Bild: Effektiver Querschnitt f\x81r N");
        const int part = first("Effektives Widerstandsmoment f\x81r M");
        ASSERT_GE(caption, 0) << level;
        ASSERT_GE(part, 0) << level;
        EXPECT_LT(caption, part) << level;  // the figure closes its part before the next begins
        // Placed lines are recorded in reading order: page by page, downwards.
        EXPECT_TRUE(lines[caption].page < lines[part].page ||
                    (lines[caption].page == lines[part].page && lines[caption].top < lines[part].top))
            << level;
        // Every figure of the list has its caption, but for the sign sketch of the internal forces
        // set beside the load table (a symbol, no figure of the girder).
        std::size_t figures = 0, captions = 0;
        for (std::size_t at = list.find("#SHOWGRAFIC"); at != std::string::npos; at = list.find("#SHOWGRAFIC", at + 1))
            figures += list.substr(at, list.find("\n#", at + 1) - at).find("schnittgroessen") == std::string::npos;
        for (const OliPlacedLine& l : lines) captions += l.text.find("Bild: ") == 0;
        EXPECT_EQ(captions, figures) << level;
    }
}

// One length, one unit: the panel length a of the plate-buckling example (2500 mm) is printed in
// mm wherever the list names it (it read "a = 250.0 cm" in the input protocol and "a = 2500.0 mm"
// in the checks).
TEST(PrintListPages, PanelLengthIsPrintedInOneUnit) {
    for (int level : {0, 1, 2, 3}) {
        const std::string list =
            Read_File(STEGBLECH_SOURCE_DIR "/tests/shell/expected/example_160_level" + std::to_string(level) + ".oli");
        ASSERT_FALSE(list.empty()) << level;
        int found = 0;
        for (std::size_t at = list.find(" a = "); at != std::string::npos; at = list.find(" a = ", at + 1)) {
            const std::string value = list.substr(at + 5, list.find_first_of("\n,", at) - at - 5);
            EXPECT_EQ(value.find(" cm"), std::string::npos) << level << ": a = " << value;  // (the weld's a is 5 mm)
            found += value == "2500.0 mm";
        }
        EXPECT_GT(found, 0) << level;
    }
}


// The end of a list keeps together what belongs together: the chapter "Endergebnis" with its
// result lines and its closing verdict (the verdict stood alone at the top of a page), and the
// last lines of a long block (the standards list's last entry on a last page of its own).  The
// filler moves both over the foot of page 1 line by line (68 lines of 0.38 cm fill its body).
TEST(PrintListPages, EndResultAndTheLastLinesOfABlockStayTogether) {
    for (int filler = 56; filler <= 70; ++filler) {
        std::string text = "#SHOWPARA\n0x0\n4\n-1\n";
        for (int i = 0; i < filler; ++i) text += " Zeile " + std::to_string(i + 1) + "\n";
        text += "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n";
        text += "#SHOWPARA\n0x40\n5\n0x0 1\n1 0.3\n-1\n \xCE@3.\xCEtEndergebnis\n#END_OF_TEXT\n0x1000\n2 0.1\n-1\n"
                "#LAYOUT ypos 1 0.1\n#LAYOUT margins 1 0.3 0\n#LAYOUT ypos 1 -0.19\n\n"
                "#SHOWPARA\n0x50\n4\n2 0.3\n0x0 1\n2 25\n-1\n \xCEHMaximale Ausnutzung:\xCEr \xCEtmax U = 0.423  <  1  ok\n"
                "#END_OF_TEXT\n0x1004\n2 0.3\n0x40\n4\n0x0 1\n2 25\n-1\n \xCE" "B\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}\n#END_OF_TEXT\n0x1000\n2 0.3\n-1\n"
                "#LAYOUT margins 1 0 0\n#SHOWPARA\n0x0\n4\n-1\n";
        for (int i = 0; i < 12; ++i) text += " Norm " + std::to_string(i + 1) + "\n";
        text += "#END_OF_TEXT\n";
        const std::vector<OliPlacedLine> lines = Placed_Lines_Of(text);
        int heading = -1, verdict = -1, tail_first = -1, tail_last = -1;
        for (const OliPlacedLine& l : lines) {
            if (l.text.find("Endergebnis") != std::string::npos) heading = l.page;
            if (l.text.find("Nachweis erbracht") != std::string::npos) verdict = l.page;
            if (l.text == "Norm 10") tail_first = l.page;
            if (l.text == "Norm 12") tail_last = l.page;
        }
        ASSERT_GE(heading, 0) << filler;
        EXPECT_EQ(verdict, heading) << filler;
        EXPECT_EQ(tail_first, tail_last) << filler;
    }
}


// The list of the standards closes every list as a chapter of its own ("4. Vorschriften", its
// entries of two to five lines).  Where the page before could take only its first entries, the
// last page held 3 to 10 lines of it: the chapter now stands whole on one page with its heading.
// The filler moves the chapter of the fatigue example's list over the foot of page 1 line by
// line (68 lines of 0.38 cm fill the body of 25.9 cm; the chapter takes about 15 lines).
TEST(PrintListPages, ClosingListOfStandardsStandsWholeOnOnePage) {
    const std::string list = Read_File(STEGBLECH_SOURCE_DIR "/tests/shell/expected/example_162_level1.oli");
    const std::size_t heading = list.rfind("#LAYOUT bookmark 0x0 \xCE@4. Vorschriften");
    ASSERT_NE(heading, std::string::npos);
    const std::size_t start = list.rfind("#LAYOUT reserve", list.rfind("#LAYOUT margins", heading));
    ASSERT_NE(start, std::string::npos);
    const std::string chapter = list.substr(start);
    for (int filler = 40; filler <= 68; ++filler) {
        std::string text = "#SHOWPARA\n0x0\n4\n-1\n";
        for (int i = 0; i < filler; ++i) text += " Zeile " + std::to_string(i + 1) + "\n";
        text += "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n" + chapter;
        const std::vector<OliPlacedLine> lines = Placed_Lines_Of(text);
        int heading_page = -1, entries = 0;
        for (const OliPlacedLine& l : lines) {
            if (l.text.find("Vorschriften") != std::string::npos) heading_page = l.page;
            if (heading_page < 0 || l.text.find("EN 199") == std::string::npos) continue;
            ++entries;
            EXPECT_EQ(l.page, heading_page) << filler << ": " << l.text;
        }
        ASSERT_GE(heading_page, 0) << filler;
        EXPECT_GE(entries, 8) << filler;
    }
}

// A figure keeps its caption below it.  A figure in print units 16 x 10 cm (a section with its
// dimension below its lowest line: the text "1500" set by its middle 0.6 print cm under the
// window, at least 0.25 cm high) with its caption "Bild: ..." below it and the line after it,
// moved over the foot of page 1 line by line by the filler (lines of 0.38 cm).  Where the rest of
// the page takes the figure only smaller (from 6 cm of 10 on), it was drawn to end one caption
// line above the foot, the dimension's text reaching 0.6 x share + 0.125 cm below it: the caption
// stood alone at the head of the next page, before "Nachweis".  The figure is drawn smaller by
// what it draws below its window, or set on the next page with its caption.
TEST(PrintListPages, FigureKeepsItsCaptionBelowItAtTheFootOfAPage) {
    const std::string figure = "#SHOWGRAFIC\n 0 0 0\n 1 0 0\n Bild: Querschnitt, Ma\xE1" "e in mm\n-1\n0 16 0 10\n"
                               " 1 0 0 16 0\n 1 0 10 16 10\n 1 0 0 0 10\n 1 16 0 16 10\n"
                               " 13 0.25\n 9 8 -0.6 8 -0.6 210 \xAE" "1500\xAF\n -1\n";
    int smaller = 0;
    for (int filler = 30; filler <= 60; ++filler) {
        std::string text = "#SHOWPARA\n0x0\n4\n-1\n";
        for (int i = 0; i < filler; ++i) text += " Zeile " + std::to_string(i + 1) + "\n";
        text += "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n" + figure;
        text += "#SHOWPARA\n0x0\n4\n-1\n Nachweis: N/N╬\\Rd╬r = 0.500  <  1  ok\n#END_OF_TEXT\n"_cp;
        OliDocument document;
        Read_Oli_Document(text.data(), text.size(), &document);
        OliLayout layout;
        Lay_Out_Oli_Document(document, Oli_Face_Metrics(), &layout);
        const std::vector<std::string> faults = Caption_Faults(layout);
        EXPECT_TRUE(faults.empty()) << filler << First_Faults(faults);
        int caption_page = -1, figure_page = -1;
        double figure_height = 0.0, top = 1e9, bottom = -1e9;
        for (const OliPlacedLine& l : layout.lines)
            if (l.text.find("Bild: Querschnitt") != std::string::npos) caption_page = l.page;
        for (std::size_t p = 0; p < layout.pages.size(); ++p)
            for (const OliPageItem& item : layout.pages[p].items)
                if (item.role == OLI_ROLE_FIGURE && item.kind == OLI_ITEM_LINE) {
                    figure_page = static_cast<int>(p);
                    top = std::min({top, item.y, item.y1}), bottom = std::max({bottom, item.y, item.y1});
                }
        figure_height = bottom - top;
        EXPECT_EQ(caption_page, figure_page) << filler;
        smaller += figure_page == 0 && figure_height < 9.99;
    }
    EXPECT_GT(smaller, 0);  // the filler brought the figure to where it is drawn smaller
}
