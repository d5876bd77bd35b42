// Load bands and member loads: arrow counts from the spacing rules worked out by hand, label
// boxes, the side from which arrows come, and one figure of all six kept as an expected file.
#include "printlist/load_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "figure_render.h"
#include "graphics_fixture.h"
#include "platform/platform.h"

namespace {

using LoadFigures = GraphicsTest;

// Arrows of the bands are filled heads (" 18 3"), those of the member loads open heads in their
// own bracket (" 30").
std::size_t Count(const std::string& text, const std::string& prefix) { return Lines_Starting(text, prefix).size(); }

TEST_F(LoadFigures, FigureOfAllLoadsMatchesExpectedFile) {
    // Model units of mm at 1:100: the figure is 16 x 8 cm.
    Begin(0, 0, 1600, 800, 0.01, 0.01);
    Draw_OLI_Uniform_Load(100, 650, 700, 650, 60, 0.25, "q = 5 kN/m");
    Draw_OLI_Linear_Load(900, 650, 1500, 650, 40, 100, 0.25, "p");
    Draw_OLI_Member_Load_Axial(100, 350, 700, 500, 1, 0.5);
    Draw_OLI_Member_Load_Normal(100, 100, 700, 250, 80, 80);
    Draw_OLI_Member_Load_Horizontal(850, 40, 850, 440, 60, 120);
    Draw_OLI_Member_Load_Vertical(1000, 300, 1500, 300, 100, 50);
    Write_OLI_Graphic_Command(out.stream(), " -1\n");
    std::string text = out.Text();
    Expect_Figure(text, "load_figures");
}

TEST_F(LoadFigures, BandSpacingOnPaper) {
    Begin(-10, -10, 10, 10, 1, 1);
    struct Case {
        bool linear;
        double x0, x1;
        std::size_t arrows;
        const char* why;
    } cases[] = {
        {false, 0, 3, 16, "3 print units: 5 x 3 = 15 intervals"},
        {true, 0, 3, 3, "0.5 x 3 = 1.5: the minimum of 2 intervals"},
        {true, 0, 9, 5, "0.5 x 9 = 4.5: 4 intervals"},
        {false, 3, 0, 3, "right to left: 2 intervals"},
        {false, 0, 0.000009, 0, "no x extent: not drawn"},
        {true, 2, 2, 0, "no x extent: not drawn"},
    };
    for (const auto& c : cases) {
        if (c.linear)
            Draw_OLI_Linear_Load(c.x0, 0, c.x1, 0, 1, 2, 0.25, nullptr);
        else
            Draw_OLI_Uniform_Load(c.x0, 0, c.x1, 0, 1, 0.25, nullptr);
        std::string text = Written();
        EXPECT_EQ(Count(text, " 18 3"), c.arrows) << c.why;
        if (c.arrows == 0) {
            EXPECT_EQ(text, "") << c.why;
        }
    }
    // Without patterns the arrows keep their shafts only.
    Set_OLI_Patterns_Enabled(0);
    Draw_OLI_Uniform_Load(0, 0, 3, 0, 1, 0.25, nullptr);
    std::string text = Written();
    EXPECT_EQ(Count(text, " 18 "), 0u);
    EXPECT_EQ(Count(text, " 1  "), 16u + 2u);
}

TEST_F(LoadFigures, BandLabelsAndLengths) {
    Begin(-10, -10, 10, 10, 1, 1);
    // 4 characters of height 0.25: a blank box 0.75 wide and 1.3 x 0.25 = 0.325 high about
    // ((0 + 3) / 2, (0 + 0 + 1) / 2).
    Draw_OLI_Uniform_Load(0, 0, 3, 0, 1, 0.25, "q=10");
    std::string text = Written();
    EXPECT_EQ(Lines_Starting(text, " 24 ")[0], " 24  1.125000 0.662500 1.875000 0.337500");
    EXPECT_EQ(Lines_Starting(text, " 10 ")[0], " 10 1.500000 0.500000 1.500000 0.500000 210 «q=10»"_cp);
    EXPECT_EQ(Lines_Starting(text, " 1  ").back(), " 1  0.000000 1.000000 3.000000 1.000000");  // top line

    // Linear band 1 to 2 over 2 intervals: arrows of 1, 1.5 and 2 (tails at those heights); the
    // label stands in the middle of the band at x = 1.5, half of the mean length 1.5: 0.75.
    Draw_OLI_Linear_Load(0, 0, 3, 0, 1, 2, 0.25, "p");
    text = Written();
    std::vector<std::string> shafts;
    for (const std::string& line : Lines_Starting(text, " 1  "))
        if (Numbers_Of(line)[0] == Numbers_Of(line)[2]) shafts.push_back(line);  // vertical: arrows
    ASSERT_EQ(shafts.size(), 3u);
    EXPECT_NEAR(Numbers_Of(shafts[0])[3], 1.0, 1e-9);
    EXPECT_NEAR(Numbers_Of(shafts[1])[3], 1.5, 1e-9);
    EXPECT_NEAR(Numbers_Of(shafts[2])[3], 2.0, 1e-9);
    EXPECT_NEAR(Numbers_Of(Lines_Starting(text, " 10 ")[0])[1], 0.75, 1e-9);
    // A falling band 2 to 0: the top line runs from 2 down to 0 and passes x = 1.5 at 1; the
    // label stands at 0.5, inside the band (a label below the base line would stand on the
    // member the load acts on).
    Draw_OLI_Linear_Load(0, 0, 3, 0, 2, 0, 0.25, "p");
    std::vector<double> box = Numbers_Of(Lines_Starting(Written(), " 24 ")[0]);
    EXPECT_NEAR((box[1] + box[3]) / 2, 0.5, 1e-9);
    EXPECT_GT(std::min(box[1], box[3]), 0.0);
    EXPECT_LT(std::max(box[1], box[3]), 1.0);

    // In a figure whose y axis points down the linear band hangs to -y in the model: above on
    // paper again.
    Begin(-10, 10, 10, -10, 1, 1);
    Draw_OLI_Linear_Load(0, 0, 3, 0, 1, 2, 0.25, nullptr);
    text = Written();
    EXPECT_EQ(Lines_Starting(text, " 1  ").back(), " 1  0.000000 -1.000000 3.000000 -2.000000");
}

TEST_F(LoadFigures, MemberLoadStationsAndSides) {
    Begin(-2000, -2000, 2000, 2000, 0.01, 0.01);
    // Axial, 900 long: 0.00333 x 900 = 3 intervals, intensities 1, 2/3, 1/3, 0: with an end
    // intensity of 0 the arrows stop at the zero one (3 arrows); with 0.5 at the end all 4 are
    // drawn, the last one from P2 to one interval (300) beyond it.
    Draw_OLI_Member_Load_Axial(0, 0, 900, 0, 1, 0);
    EXPECT_EQ(Count(Written(), " 30"), 3u);
    Draw_OLI_Member_Load_Axial(0, 0, 900, 0, 1, 0.5);
    std::string text = Written();
    EXPECT_EQ(Count(text, " 30"), 4u);
    // (the member line, then three lines per arrow: the last shaft is line 10)
    EXPECT_EQ(Lines_Starting(text, " 1  ")[10], " 1  12.000000 0.000000 9.000000 0.000000");  // tip at 1200
    // A negative intensity points the arrows back towards P1: the first tip is P1 itself.
    Draw_OLI_Member_Load_Axial(0, 0, 900, 0, -1, -1);
    EXPECT_EQ(Lines_Starting(Written(), " 1  ")[1], " 1  0.000000 0.000000 3.000000 0.000000");

    struct Case {
        void (*draw)(double, double, double, double, double, double);
        double x2, y2, q;
        double tail_x, tail_y;  // tail of the first arrow (its tip is P1 = (0, 0)), print units
        const char* what;
    } cases[] = {
        {Draw_OLI_Member_Load_Horizontal, 0, 150, 50, -0.5, 0, "horizontal, from the left"},
        {Draw_OLI_Member_Load_Horizontal, 0, 150, -50, 0.5, 0, "horizontal, negative: from the right"},
        {Draw_OLI_Member_Load_Vertical, 150, 0, 50, 0, 0.5, "vertical, from above"},
        {Draw_OLI_Member_Load_Vertical, 150, 0, -50, 0, -0.5, "vertical, negative: from below"},
        {Draw_OLI_Member_Load_Normal, 150, 0, 50, 0, 0.5, "normal, left of the direction"},
        {Draw_OLI_Member_Load_Normal, 150, 0, -50, 0, -0.5, "normal, negative: from the right"},
        {Draw_OLI_Member_Load_Normal, 0, 150, 50, -0.5, 0, "normal to a member running up"},
    };
    for (const auto& c : cases) {
        c.draw(0, 0, c.x2, c.y2, c.q, c.q);
        text = Written();
        EXPECT_EQ(Count(text, " 30"), 2u) << c.what;  // 150 long: one interval, two stations
        std::vector<double> first_arrow = Numbers_Of(Lines_Starting(text, " 1  ")[2]);
        EXPECT_NEAR(first_arrow[0], 0, 1e-9) << c.what;
        EXPECT_NEAR(first_arrow[2], c.tail_x, 1e-9) << c.what;
        EXPECT_NEAR(first_arrow[3], c.tail_y, 1e-9) << c.what;
    }
}

}  // namespace
