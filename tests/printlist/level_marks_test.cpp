// Level marks, support symbols, clamp hatching and section cut lines: the symbols' points worked
// out from their print sizes, their look on paper for every window direction, the pattern
// switch, and one figure of all of them kept as an expected file.
#include "printlist/level_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figure_render.h"
#include "graphics_fixture.h"
#include "platform/platform.h"
#include "printlist/graphic_lines.h"

namespace {

using LevelMarks = GraphicsTest;

// The numbers of the first line of the text that starts with the prefix.
std::vector<double> First(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines = Lines_Starting(text, prefix);
    return lines.empty() ? std::vector<double>() : Numbers_Of(lines[0]);
}

TEST_F(LevelMarks, FigureOfAllSymbolsMatchesExpectedFile) {
    Begin(0, 0, 16, 8, 1, 1);
    Draw_OLI_Level_Mark(1.5, 6, 2.0, "+3,50", "OK Stütze"_cp, 11, 2);
    Draw_OLI_Level_Triangle(6.5, 6, "+4,20", 0, 2);
    Draw_OLI_Water_Level_Mark(10, 6, "GW", 2);
    Draw_OLI_Support_Symbol(1.5, 2, 0, 64, 1, 0, 4);   // hinged, fixed
    Draw_OLI_Support_Symbol(4, 2, 0, 64, 1, 1, 4);     // hinged, movable
    Draw_OLI_Support_Symbol(7, 2, 90, 11, 0, 1, 4);    // turned to stand against a wall
    Draw_OLI_Clamp_Hatch(10, 2, 0, 4);
    Draw_OLI_Section_Cut_Line(13, 1, 13, 7, 0.2, "A", "A");
    Write_OLI_Graphic_Command(out.stream(), " -1\n");
    std::string text = out.Text();
    Expect_Figure(text, "level_marks");
}

TEST_F(LevelMarks, SectionCutLineStubsHeadsAndLetters) {
    // Scale 2: 0.4 print units of stub (2 s, s = 0.2) are 0.2 model units; the head is 0.26
    // print units long, its base 0.26 cos 30 = 0.225167 back from the apex; the letter stands
    // (1 + 0.5) 0.0925926 = 0.138889 print units beyond the apex.
    Begin(0, 0, 10, 10, 2, 2);
    Draw_OLI_Section_Cut_Line(1, 1, 5, 1, 0.2, "B", "B");
    std::string text = Written();
    std::vector<std::string> lines = Lines_Starting(text, " 1  ");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], " 1  2.000000 2.400000 2.000000 2.000000");  // stub up to the line
    EXPECT_EQ(lines[1], " 1  2.000000 2.000000 10.000000 2.000000");
    EXPECT_EQ(lines[2], " 1  10.000000 2.000000 10.000000 2.400000");
    std::vector<std::string> heads = Lines_Starting(text, " 18 3");
    ASSERT_EQ(heads.size(), 2u);
    std::vector<double> h = Numbers_Of(heads[0]);
    EXPECT_NEAR(h[2], 2.4, 1e-6);               // apex at the stub's end
    // (count, then x and y of apex and base corners)
    EXPECT_NEAR(h[3], 2.0 + 0.13, 1e-6);        // base corners 0.13 to either side
    EXPECT_NEAR(h[4], 2.4 - 0.225167, 1e-6);    // and back towards the line
    EXPECT_NEAR(h[5], 2.0 - 0.13, 1e-6);
    std::vector<std::string> letters = Lines_Starting(text, " 10 ");
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_NEAR(Numbers_Of(letters[0])[1], 2.4 + 0.138889, 1e-6);
    EXPECT_EQ(text.rfind(" 30\n 52\n 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n", 0), 0u);

    // A negative size puts stubs, heads and letters on the right of the direction.
    Draw_OLI_Section_Cut_Line(1, 1, 5, 1, -0.2, "B", nullptr);
    text = Written();
    EXPECT_EQ(Lines_Starting(text, " 1  ")[0], " 1  2.000000 1.600000 2.000000 2.000000");
    h = First(text, " 18 3");
    EXPECT_NEAR(h[2], 1.6, 1e-6);
    EXPECT_NEAR(h[4], 1.6 + 0.225167, 1e-6);  // base towards the line again
    EXPECT_NEAR(First(text, " 10 ")[1], 1.6 - 0.138889, 1e-6);
    EXPECT_EQ(Lines_Starting(text, " 18 ").size(), 1u);  // no second stub, no second head

    // Without labels only the cut line; with empty labels stubs and heads but no letters.
    Draw_OLI_Section_Cut_Line(1, 1, 5, 1, 0.2, nullptr, nullptr);
    text = Written();
    EXPECT_EQ(Lines_Starting(text, " 1  ").size(), 1u);
    EXPECT_EQ(Lines_Starting(text, " 18 ").size(), 0u);
    EXPECT_EQ(Lines_Starting(text, " 10 ").size(), 0u);
    Draw_OLI_Section_Cut_Line(1, 1, 5, 1, 0.2, "", "");
    text = Written();
    EXPECT_EQ(Lines_Starting(text, " 1  ").size(), 3u);
    EXPECT_EQ(Lines_Starting(text, " 18 ").size(), 2u);
    EXPECT_EQ(Lines_Starting(text, " 10 ").size(), 0u);
}

TEST_F(LevelMarks, SameLookOnPaperForEveryWindowDirection) {
    // Paper offsets of the level mark's first text from its tip: 0.14 to the left and 0.33 up;
    // of the support's base corner: 0.08 to the right and 0.15 down (s = 1, scale 1).  A print
    // coordinate is turned into a paper offset by the window's direction on that axis.
    struct Window {
        double x0, y0, x1, y1;
    } windows[] = {{0, 0, 10, 10}, {10, 0, 0, 10}, {0, 10, 10, 0}, {10, 10, 0, 0}};
    for (const auto& w : windows) {
        Begin(w.x0, w.y0, w.x1, w.y1, 1, 1);
        double px = w.x1 > w.x0 ? 1 : -1, py = w.y1 > w.y0 ? 1 : -1;
        Draw_OLI_Level_Mark(5, 5, 1, "a", "b", 11, 1);
        std::vector<double> t = First(Written(), " 3 ");
        ASSERT_GE(t.size(), 2u);
        EXPECT_NEAR((t[0] - 5) * px, -0.14, 1e-9) << w.x0 << w.y0;
        EXPECT_NEAR((t[1] - 5) * py, 0.33, 1e-9) << w.x0 << w.y0;
        Draw_OLI_Support_Symbol(5, 5, 0, 64, 0, 1, 1);
        std::string text = Written();
        std::vector<double> side = Numbers_Of(Lines_Starting(text, " 1  ")[0]);  // tip to first corner
        EXPECT_NEAR((side[2] - 5) * px, 0.08, 1e-9) << w.x0 << w.y0;
        EXPECT_NEAR((side[3] - 5) * py, -0.15, 1e-9) << w.x0 << w.y0;
        std::vector<double> roller = Numbers_Of(Lines_Starting(text, " 1  ")[3]);
        EXPECT_NEAR((roller[1] - 5) * py, -0.19, 1e-9) << w.x0 << w.y0;  // beyond the base
    }
}

TEST_F(LevelMarks, HingeIsABlankDiscWithItsOutlineOnTop) {
    // s = 2 at scale 1: the hinge's diameter is 0.065 x 2 = 0.13 about the tip (1, 1).  The disc
    // (pattern 0) covers the triangle's tip; its outline, drawn after it, stays whole.
    Begin(0, 0, 4, 4, 1, 1);
    Draw_OLI_Support_Symbol(1, 1, 0, 64, 1, 0, 2);
    std::string text = Written();
    std::size_t disc = text.find(" 18 32 ");
    ASSERT_NE(disc, std::string::npos);
    EXPECT_EQ(text.rfind(" 20  0\n", disc), text.rfind(" 20 ", disc));  // blank pattern for the disc
    std::vector<std::string> lines = Lines_Starting(text.substr(disc), " 1  ");
    ASSERT_GE(lines.size(), 8u);  // the outline follows the disc
    for (const std::string& line : lines) {
        std::vector<double> p = Numbers_Of(line);
        EXPECT_NEAR(std::hypot(p[0] - 1, p[1] - 1), 0.065, 1e-6) << line;  // on the circle
    }
}

TEST_F(LevelMarks, ClampHatchStrokes) {
    // a = 0.15, b = 0.1: base from (0.15, 0) to (-0.15, 0), strokes i = 1 .. 6 from
    // (-0.15 + 0.05 i, 0) up to (-0.15 + 0.05 (i - 1), 0.1).
    Begin(-1, -1, 1, 1, 1, 1);
    Draw_OLI_Clamp_Hatch(0, 0, 0, 1);
    std::vector<std::string> lines = Lines_Starting(Written(), " 1  ");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], " 1  0.150000 0.000000 -0.150000 0.000000");
    EXPECT_EQ(lines[1], " 1  -0.100000 0.000000 -0.150000 0.100000");
    EXPECT_EQ(lines[6], " 1  0.150000 0.000000 0.100000 0.100000");
    // Turned clockwise by 90 degrees: the base runs from (0, -0.15) to (0, 0.15), the strokes
    // reach to x = 0.1.
    Draw_OLI_Clamp_Hatch(0, 0, 90, 1);
    lines = Lines_Starting(Written(), " 1  ");
    std::vector<double> base = Numbers_Of(lines[0]), first = Numbers_Of(lines[1]);
    EXPECT_NEAR(base[1], -0.15, 1e-9);
    EXPECT_NEAR(base[3], 0.15, 1e-9);
    EXPECT_NEAR(first[2], 0.1, 1e-9);
    EXPECT_NEAR(first[3], 0.15, 1e-9);
}

TEST_F(LevelMarks, WithoutPatternsOutlinesOnly) {
    Begin(0, 0, 10, 10, 1, 1);
    Set_OLI_Patterns_Enabled(0);
    Draw_OLI_Level_Triangle(5, 5, "x", 1, 1);
    Draw_OLI_Support_Symbol(5, 5, 0, 64, 0, 0, 1);
    Draw_OLI_Section_Cut_Line(1, 1, 5, 1, 0.2, "A", "A");
    std::string text = Written();
    EXPECT_EQ(Lines_Starting(text, " 18 ").size(), 0u);
    EXPECT_EQ(Lines_Starting(text, " 20  0").size(), Lines_Starting(text, " 20 ").size());
    EXPECT_EQ(Lines_Starting(text, " 20 ").size(), 3u);
    EXPECT_EQ(Lines_Starting(text, " 1  ").size(), 3u + 3u + 3u);  // the two outlines and the cut line
}

}  // namespace
