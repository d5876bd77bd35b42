// Labels and annotations: distance arrows, reinforcement labels, bold texts and leader labels,
// their texts and places worked out from the print sizes, and one figure of all of them kept as
// an expected file.
#include "printlist/annotations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figure_render.h"
#include "graphics_fixture.h"
#include "platform/platform.h"

namespace {

using Annotations = GraphicsTest;

// The texts of the anchored text commands 10 in the text.
std::vector<std::string> Texts_Of(const std::string& text) {
    std::vector<std::string> texts;
    for (const std::string& line : Lines_Starting(text, " 10 "))
        texts.push_back(line.substr(line.find('\xAE') + 1, line.find('\xAF') - line.find('\xAE') - 1));
    return texts;
}

TEST_F(Annotations, FigureOfAllLabelsMatchesExpectedFile) {
    Begin(0, 0, 320, 160, 0.05, 0.05);  // mm at 1:20: 16 x 8 cm
    Draw_OLI_Distance_Arrow(20, 135, 140, 135, "l = 120", "Feld 1");
    Draw_OLI_Distance_Arrow(180, 135, 300, 135, "", "a");
    Draw_OLI_Rebar_Label(30, 70, 150, 70, 0.1, 2, 4, 15, 13.4, 0.035, 20, 3);
    Write_OLI_Text_Bold(200, 95, "HEB 300");
    Write_OLI_Leader_Label(190, 20, 220, 50, 0.25, "Kehlnaht a = %d mm   ", 5);
    Write_OLI_Leader_Label_Marked(315, 60, 240, 70, 0, 0.25, "Pos. %d", 12);  // clear of the label below
    Write_OLI_Graphic_Command(out.stream(), " -1\n");
    std::string text = out.Text();
    Expect_Figure(text, "annotations");
}

TEST_F(Annotations, DistanceArrowTextsAndGap) {
    Begin(-10, -10, 10, 10, 1, 1);
    // Without a first text the line breaks around the second: 3 characters x 0.0625 = 0.1875
    // on either side of the middle.
    Draw_OLI_Distance_Arrow(0, 0, 4, 0, "", "abc");
    std::string text = Written();
    std::vector<std::string> lines = Lines_Starting(text, " 1  ");
    ASSERT_EQ(lines.size(), 6u);  // two pieces, two open heads of two lines
    EXPECT_EQ(lines[0], " 1  0.000000 0.000000 1.812500 0.000000");
    EXPECT_EQ(lines[1], " 1  2.187500 0.000000 4.000000 0.000000");
    // Heads: 0.35 long at 0.1 pi to the line, pointing outwards to the ends.
    std::vector<double> head = Numbers_Of(lines[2]);
    EXPECT_NEAR(head[0], 0.35 * std::cos(0.1 * M_PI), 1e-6);
    EXPECT_NEAR(head[1], 0.35 * std::sin(0.1 * M_PI), 1e-6);
    EXPECT_EQ(head[2], 0);
    std::vector<std::string> texts = Lines_Starting(text, " 10 ");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], " 10 2.000000 0.200000 2.000000 0.200000 210 «»"_cp);     // the empty first text
    EXPECT_EQ(texts[1], " 10 2.000000 0.000000 2.000000 0.000000 210 «abc»"_cp);  // on the line

    // With a first text the line is whole and the texts stand 0.2 on either side.
    Draw_OLI_Distance_Arrow(0, 0, 4, 0, "l", "r");
    text = Written();
    EXPECT_EQ(Lines_Starting(text, " 1  ")[0], " 1  0.000000 0.000000 2.000000 0.000000");
    EXPECT_EQ(Lines_Starting(text, " 1  ")[1], " 1  2.000000 0.000000 4.000000 0.000000");
    EXPECT_EQ(Texts_Of(text), (std::vector<std::string>{"l", "r"}));
    EXPECT_NEAR(Numbers_Of(Lines_Starting(text, " 10 ")[1])[1], -0.2, 1e-9);
}

TEST_F(Annotations, RebarLabelTexts) {
    Begin(-100, -100, 100, 100, 1, 1);
    // 4.9 apart: not drawn; 5 apart: drawn.
    Draw_OLI_Rebar_Label(0, 0, 4.9, 0, 0.1, 2, 4, 15, 13.4, 0.04, 20, 3);
    EXPECT_EQ(Written(), "");
    Draw_OLI_Rebar_Label(0, 0, 5, 0, 0.1, 2, 4, 15, 13.4, 0.04, 20, 3);
    std::string text = Written();
    // Index 4 is the 16 mm bar; cover 0.04 m is 4 cm.
    EXPECT_EQ(Texts_Of(text), (std::vector<std::string>{"13.40 cm²"_cp, "   16/15.0", "C=4cm V=20", "BSt 500S Nr. 3"}));
    // The diameter symbol left of the second text: 8.48 s to the left, 1.3 s up (print units).
    // (x: 2.5 - 0.848 = 1.652, y: 0.48 + 0.13 = 0.61, one decimal each)
    EXPECT_EQ(Lines_Starting(text, " 27 ")[0], " 27 1.7 0.6 %FONT%\\DURCHM.OCM");
    // Text places on the normal through the middle (2.5, 0): 1.6 s, 4.8 s, -1.6 s, -4.0 s.
    std::vector<std::string> places = Lines_Starting(text, " 10 ");
    EXPECT_NEAR(Numbers_Of(places[0])[1], 0.16, 1e-9);
    EXPECT_NEAR(Numbers_Of(places[1])[1], 0.48, 1e-9);
    EXPECT_NEAR(Numbers_Of(places[3])[1], -0.4, 1e-9);
    // Position 0: the grade alone.
    Draw_OLI_Rebar_Label(0, 0, 5, 0, 0.1, 0, 0, 10, 2.83, 0.03, 5, 0);
    EXPECT_EQ(Texts_Of(Written()).back(), "BSt 220/340");
    // An index beyond a table draws nothing (there is no 11th diameter and no 4th grade).
    Draw_OLI_Rebar_Label(0, 0, 5, 0, 0.1, 2, 10, 15, 13.4, 0.04, 20, 3);
    Draw_OLI_Rebar_Label(0, 0, 5, 0, 0.1, 3, 4, 15, 13.4, 0.04, 20, 3);
    Draw_OLI_Rebar_Label(0, 0, 5, 0, 0.1, -1, -1, 15, 13.4, 0.04, 20, 3);
    EXPECT_EQ(Written(), "");
}

TEST_F(Annotations, LeaderLabels) {
    Begin(-10, -10, 10, 10, 1, 1);
    // "ab" with trailing blanks measures 2 characters: the underline runs from the knee (1, 1)
    // to 1 + (0.25 + 2 x 0.25) = 1.75; the target (0, 0) is nearer the knee, so the leader ends
    // there and the text stands left-aligned 0.6 h after the knee, 0.2 h above, its base line
    // on the point (anchor 200 + 1 + 24).
    Write_OLI_Leader_Label(0, 0, 1, 1, 0.25, "%s   ", "ab");
    std::string text = Written();
    std::vector<std::string> lines = Lines_Starting(text, " 1  ");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], " 1  0.000000 0.000000 1.000000 1.000000");
    EXPECT_EQ(lines[1], " 1  1.000000 1.000000 1.750000 1.000000");
    EXPECT_EQ(Lines_Starting(text, " 10 ")[0], " 10 1.150000 1.050000 1.150000 1.050000 225 «ab»"_cp);
    EXPECT_EQ(Lines_Starting(text, " 13 ").size(), 0u);  // the text height in force
    // A target right of the underline takes the leader to its far end; the text right-aligned.
    Write_OLI_Leader_Label(3, 0, 1, 1, 0.25, "ab");
    text = Written();
    EXPECT_EQ(Lines_Starting(text, " 1  ")[0], " 1  3.000000 0.000000 1.750000 1.000000");
    EXPECT_EQ(Lines_Starting(text, " 10 ")[0], " 10 1.600000 1.050000 1.600000 1.050000 228 «ab»"_cp);

    // In a figure whose y axis points down the text stands below the underline on paper.
    Begin(-10, 10, 10, -10, 1, 1);
    Write_OLI_Leader_Label(0, 0, 1, 1, 0.25, "ab");
    EXPECT_NEAR(Numbers_Of(Lines_Starting(Written(), " 10 ")[0])[1], 0.95, 1e-9);
    Write_OLI_Leader_Label_Marked(0, 0, 1, 1, 0, 0.25, "ab");
    std::string marked = Written();
    EXPECT_NEAR(Numbers_Of(Lines_Starting(marked, " 10 ")[0])[1], 0.95, 1e-9);
    // The marker 0.96 k h after the knee, h wide, its tip h towards the text's side.
    std::vector<double> marker = Numbers_Of(Lines_Starting(marked, " 18 3")[0]);
    EXPECT_NEAR(marker[1], 1 + 0.96 * 2 * 0.25, 1e-9);
    EXPECT_NEAR(marker[3], 1 + 0.96 * 2 * 0.25 + 0.25, 1e-9);
    EXPECT_NEAR(marker[6], 0.95 - 0.25, 1e-9);
    Write_OLI_Leader_Label_Marked(0, 0, 1, 1, 1, 0.25, "ab");  // no marker
    EXPECT_EQ(Lines_Starting(Written(), " 18 ").size(), 0u);
}

TEST_F(Annotations, BoldTextIsFourOffsetCopies) {
    Begin(-10, -10, 10, 10, 2, 2);
    Write_OLI_Text_Bold(1, 1, "X");
    std::vector<std::string> copies = Lines_Starting(Written(), " 2 ");
    ASSERT_EQ(copies.size(), 4u);
    EXPECT_EQ(copies[0], " 2 2.000000 2.000000 «X»"_cp);
    EXPECT_EQ(copies[3], " 2 2.010000 2.010000 «X»"_cp);  // 0.01 print units
}

}  // namespace
