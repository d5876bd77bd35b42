// Weld symbols and radius labels: each case a row with its input, the reference line, text and
// triangle worked out from the unit u = size / 10, and one figure of all of them kept as an
// expected file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawings/drawings.h"
#include "printlist/figure_render.h"
#include "printlist/graphics_fixture.h"
#include "toolkit/toolkit.h"

namespace {

class WeldSymbols : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Init_Plot_Colour_Table();
        // 16 x 10 units at scale 1 with y pointing down the page, as in the detail figure.
        Begin(0, 10, 16, 0, 1, 1);
    }
};

enum { ONE, TWO, RADIUS };

struct SymbolCase {
    const char* what;
    int kind;
    double x, y, a;
    int type, fill, pen;
    int lines;            // " 1 " lines: leader, reference line, triangle sides
    int fills;            // filled triangles
    const char* text;     // the label, "" for none
    double line_length;   // length of the reference line (0: none)
    double line_y;        // y of the reference line (the label's y)
};

// size 2: u = 0.2.  Leader ends at E = (x +- u, y - u) for types 0, 1 and (x -+ u, y + 2u) for
// 2, 3; the two-sided symbol one u further from the weld.  The line is 5u, 6u above a = 9.45.
const SymbolCase kCases[] = {
    {"a 4, type 0", ONE, 1, 2, 4, 0, 10, 1, 5, 1, "a4", 1.0, 1.8},
    {"a 9.4 prints a9 on 5u", ONE, 4, 2, 9.4, 0, -1, 1, 5, 0, "a9", 1.0, 1.8},
    {"a 9.5 prints a10 on 6u", ONE, 7, 2, 9.5, 0, -1, 1, 5, 0, "a10", 1.2, 1.8},
    {"type 1 to the left", ONE, 12, 2, 5, 1, -1, 1, 5, 0, "a5", 1.0, 1.8},
    {"type 2 down to the left", ONE, 3, 4, 5, 2, -1, 1, 5, 0, "a5", 1.0, 4.4},
    {"type 3 down to the right", ONE, 5, 4, 5, 3, -1, 1, 5, 0, "a5", 1.0, 4.4},
    {"two-sided type 0", TWO, 8, 5, 6, 0, 10, 1, 8, 2, "a6", 1.0, 4.6},
    {"two-sided type 2 starts at y + 3u", TWO, 12, 5, 6, 2, -1, 1, 8, 0, "a6", 1.0, 5.6},
    {"pen -1: the text alone", ONE, 1, 7, 5, 0, 10, -1, 0, 0, "a5", 0.0, 6.8},
    {"type 5 draws nothing", ONE, 4, 7, 5, 5, -1, 1, 0, 0, "", 0.0, 0.0},
    {"throat 0 draws nothing", ONE, 6, 7, 0, 0, -1, 1, 0, 0, "", 0.0, 0.0},
    {"radius 27, type 3", RADIUS, 8, 7, 27, 3, -1, 1, 0, 0, "r27", 0.0, 7.4},
    {"radius label of type 5", RADIUS, 11, 7, 27, 5, -1, 1, 0, 0, "", 0.0, 0.0},
};

TEST_F(WeldSymbols, CasesAndFigure) {
    for (const SymbolCase& c : kCases) {
        switch (c.kind) {
            case ONE: Draw_Print_Fillet_Weld_Symbol(c.x, c.y, c.a, c.type, 2.0, 0.0, c.fill, c.pen, 0); break;
            case TWO: Draw_Print_Double_Fillet_Weld_Symbol(c.x, c.y, c.a, c.type, 2.0, 0.0, c.fill, c.pen, 0); break;
            default: Draw_Print_Radius_Label(c.x, c.y, c.a, c.type, 2.0, c.fill, c.pen, 0); break;
        }
        const std::string text = Written();
        const std::vector<std::string> lines = Lines_Starting(text, " 1  ");
        EXPECT_EQ(static_cast<int>(lines.size()), c.lines) << c.what;
        EXPECT_EQ(static_cast<int>(Lines_Starting(text, " 18 3").size()), c.fills) << c.what;
        const std::vector<std::string> labels = Lines_Starting(text, " 9 ");
        if (*c.text == '\0') {
            EXPECT_TRUE(labels.empty()) << c.what;
            if (c.a < 0.001) {
                EXPECT_EQ(text, "") << c.what;  // not even the state commands
            }
            continue;
        }
        ASSERT_EQ(labels.size(), 1u) << c.what;
        EXPECT_NE(labels[0].find(std::string("\xAE") + c.text + "\xAF"), std::string::npos) << c.what;
        EXPECT_NEAR(Numbers_Of(labels[0])[1], c.line_y, 1e-9) << c.what;
        if (c.line_length > 0) {
            const std::vector<double> line = Numbers_Of(lines[1]);  // leader first, then the line
            EXPECT_NEAR(std::fabs(line[2] - line[0]), c.line_length, 1e-9) << c.what;
            EXPECT_NEAR(line[1], c.line_y, 1e-9) << c.what;
            EXPECT_NEAR(line[3], c.line_y, 1e-9) << c.what;
        }
    }
    Write_OLI_Graphic_Command(out.stream(), " -1\n");
    Expect_Figure_In("drawings", out.Text(), "weld_symbols");
}

// The throat stands on its reference line between the elbow E and the triangle, which takes
// the line's last 2u: a tenth of the lettering (letter, drawing units) clear of both and a fifth
// of it above the line, the line as long as that needs (at least 5u, 6u for two digits).  Size 2:
// u = 0.2.  Widths as the layout's face sets them: "a" taken as "M" (1767 of 2048 units an em,
// for a text never thought to fit), digits 1303: "a5" 3070/2048 em, "a12" 4373/2048 em.
//   letter 0.5, a 5, type 0 at (1, 2): E (1.2, 1.8); width 0.749512, the line
//     0.05 + 0.749512 + 0.05 + 0.4 = 1.249512 > 1.0; text from 1.25 at y 1.8 - 0.1 = 1.7, ending
//     at 1.999512, 0.05 before the triangle's upright at 2.449512 - 0.4.
//   letter 0.5, a 5, type 1 at (12, 2): E (11.8, 1.8), the line to the left; the text ends at
//     11.75 (set from its right end).
//   letter 0.5, a 12, type 3 at (5, 4): E (5.2, 4.4); width 1.067627, line 1.567627 > 1.2.
//   letter 0.2, a 5, type 0 at (1, 6): width 0.299805, 0.02 + 0.299805 + 0.02 + 0.4 = 0.739805
//     below 5u: the line stays 1.0; text from 1.22 at 5.8 - 0.04 = 5.76.
TEST_F(WeldSymbols, ThroatStandsOnItsLineClearOfTheTriangle) {
    const struct {
        double x, y, a;
        int type;
        double letter;
        double line_length, text_x, text_y;
    } cases[] = {
        {1, 2, 5, 0, 0.5, 1.249512, 1.25, 1.7},
        {12, 2, 5, 1, 0.5, 1.249512, 11.75, 1.7},
        {5, 4, 12, 3, 0.5, 1.567627, 5.25, 4.3},
        {1, 6, 5, 0, 0.2, 1.0, 1.22, 5.76},
    };
    for (const auto& c : cases) {
        Draw_Print_Fillet_Weld_Symbol(c.x, c.y, c.a, c.type, 2.0, c.letter, -1, 1, 0);
        const std::string text = Written();
        const std::vector<std::string> lines = Lines_Starting(text, " 1  ");
        ASSERT_EQ(lines.size(), 5u) << c.a << " type " << c.type;
        const std::vector<double> line = Numbers_Of(lines[1]);
        EXPECT_NEAR(std::fabs(line[2] - line[0]), c.line_length, 1e-6) << c.a << " type " << c.type;
        const std::vector<std::string> labels = Lines_Starting(text, " 9 ");
        ASSERT_EQ(labels.size(), 1u);
        const std::vector<double> at = Numbers_Of(labels[0]);
        EXPECT_NEAR(at[0], c.text_x, 1e-9) << c.a << " type " << c.type;
        EXPECT_NEAR(at[1], c.text_y, 1e-9) << c.a << " type " << c.type;
    }
}

TEST_F(WeldSymbols, TwoSidedTriangleSpansBothSides) {
    // Type 0 at (2, 5), size 2: E = (2.2, 4.6), F = (3.2, 4.6); the first triangle F, (2.8, 4.2),
    // (2.8, 4.6), the second F, (2.8, 4.2), (2.8, 5.0).
    Draw_Print_Double_Fillet_Weld_Symbol(2, 5, 6, 0, 2.0, 0.0, 10, 1, 0);
    const std::vector<std::string> fills = Lines_Starting(Written(), " 18 3");
    ASSERT_EQ(fills.size(), 2u);
    const std::vector<double> first = Numbers_Of(fills[0]), second = Numbers_Of(fills[1]);
    const double expected_first[7] = {3, 3.2, 4.6, 2.8, 4.2, 2.8, 4.6};
    const double expected_second[7] = {3, 3.2, 4.6, 2.8, 4.2, 2.8, 5.0};
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(first[i], expected_first[i], 1e-9) << i;
        EXPECT_NEAR(second[i], expected_second[i], 1e-9) << i;
    }
}

}  // namespace
