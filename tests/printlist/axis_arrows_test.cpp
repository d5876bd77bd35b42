// Axis crosses and arrows: switches, head kinds, label subscripts and positions, text codes.
#include "printlist/axis_arrows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/base.h"
#include "graphics_fixture.h"

namespace {

using AxisArrows = GraphicsTest;

const double kPi = 3.141592653589793;

TEST_F(AxisArrows, SwitchedOffCrossWritesNothing) {
    Begin(-10, -10, 10, 10, 1, 1);
    Set_OLI_Axis_Crosses_Enabled(0);
    Draw_OLI_Axis_Cross(0, 0, "y", "z", 1, 0);
    EXPECT_EQ(Written(), "");
}

TEST_F(AxisArrows, FilledHeadsNeedPatterns) {
    Begin(-10, -10, 10, 10, 1, 1);
    Set_OLI_Patterns_Enabled(0);
    Draw_OLI_Arrow(0, 0, 0, 4, 1, 0.5, 2);
    EXPECT_EQ(Written(), " 30\n 52\n 20  0\n 1  -1.000000 0.000000 -4.000000 0.000000\n 31\n 53\n");
    Set_OLI_Patterns_Enabled(1);
    Draw_OLI_Arrow(0, 0, 0, 4, 1, 0.5, 2);
    EXPECT_EQ(Written(), " 30\n 52\n 20  55\n 1  -1.000000 0.000000 -4.000000 0.000000\n"
                         " 18 3 0.000000 0.000000 -1.000000 -0.250000 -1.000000 0.250000 \n 31\n 53\n");
    Draw_OLI_Arrow(0, 0, 0, 4, 1, 0.5, 7);  // unknown kind: only the bracket
    EXPECT_EQ(Written(), " 30\n 52\n 31\n 53\n");
}

TEST_F(AxisArrows, OpenAndOutlinedHeads) {
    Begin(-10, -10, 10, 10, 1, 1);
    Draw_OLI_Arrow(1, 1, kPi / 2, 4, 1, 0.5, 0);  // pointing up to (1, 1), tail at (1, -3)
    std::vector<std::string> open = Lines_Starting(Written(), " 1  ");
    ASSERT_EQ(open.size(), 3u);
    std::vector<double> shaft = Numbers_Of(open[0]);
    EXPECT_NEAR(shaft[2], 1.0, 1e-12);
    EXPECT_NEAR(shaft[3], -3.0, 1e-12);
    Draw_OLI_Arrow_Between(0, 0, -4, 0, 1, 0.5, 1);
    std::vector<std::string> outlined = Lines_Starting(Written(), " 1  ");
    ASSERT_EQ(outlined.size(), 4u);  // base to tail, then the closed head
    EXPECT_EQ(outlined[0], " 1  -1.000000 0.000000 -4.000000 0.000000");
}

TEST_F(AxisArrows, CrossLabelsWithAndWithoutSubscript) {
    Begin(-10, -10, 10, 10, 1, 1);
    int blocks = Get_Allocation_Counter();
    // First label z with the subscript p (mark-up 0xCE "\" ... 0xCE "r"); the second "y" with a
    // mark-up byte followed by too little to be a subscript.
    Draw_OLI_Axis_Cross(0, 0, "z\xCE\\p\xCEr", "y\xCE\\", 1, kPi / 2);
    EXPECT_EQ(Get_Allocation_Counter(), blocks);  // the label copies are given back
    std::string text = Written();
    EXPECT_EQ(text.rfind(" 30\n 52\n 4 4\n 38 0   0\n 20  55\n", 0), 0u);
    std::vector<std::string> texts = Lines_Starting(text, " 9 ");
    ASSERT_EQ(texts.size(), 3u);
    // Label offset a = 0.18; first arrow along +y with its tip at (0, 1): point (a, 1 + a).
    EXPECT_EQ(texts[0], Format(" 9 %lf %lf %lf %lf 212 \xAEz\xAF", 0.18 - 0.045, 1.18, 0.18 - 0.045, 1.18));
    EXPECT_EQ(texts[1], Format(" 9 %lf %lf %lf %lf 209 \xAEp\xCEr\xAF", 0.18, 1.18 - 0.045, 0.18, 1.18 - 0.045));
    // Second arrow along -x, tip (-1, 0), label width 1: point (-1 - 0.5 a, -a), centred.
    std::vector<double> second = Numbers_Of(texts[2]);
    EXPECT_NEAR(second[0], -1.0 - 0.09, 1e-6);
    EXPECT_NEAR(second[1], -0.18, 1e-6);
    EXPECT_NE(texts[2].find(" 210 \xAEy\xAF"), std::string::npos);
    EXPECT_NE(text.find(" 7 0\n"), std::string::npos);
    EXPECT_NE(text.find(" 7 3\n"), std::string::npos);
}

TEST_F(AxisArrows, ArrowTextAlignedByTheAngle) {
    struct Case { double angle; int anchor; } cases[] = {
        {0.0, 212}, {kPi / 2, 226}, {kPi, 209}, {-kPi / 2, 202}, {7.0 * kPi / 4.0 + 0.01, 212},
    };
    Begin(-10, -10, 10, 10, 1, 1);
    for (const auto& c : cases) {
        Draw_OLI_Arrow_With_Text(0, 0, c.angle, 2, 0.5, 0.3, 0, 0.25, "F");
        std::string text = Written();
        EXPECT_NE(text.find(" 13 0.250000\n 8 6\n 14 0.000000 0\n"), std::string::npos) << c.angle;
        EXPECT_NE(text.find(Format(" %d \xAE" "F\xAF", c.anchor)), std::string::npos) << c.angle;
    }
    Draw_OLI_Arrow_With_Text(0, 0, 0, 2, 0.5, 0.3, 0, 0.25, "");
    EXPECT_EQ(Lines_Starting(Written(), " 10 ").size(), 0u);
}

TEST_F(AxisArrows, ArcArrowWithoutTextIsTheArcOnly) {
    Begin(-10, -10, 10, 10, 1, 1);
    Draw_OLI_Arc_Arrow(0, 0, 1, 0, kPi / 2, 0.2, 0.1, 2, 0.25, "");
    std::string text = Written();
    EXPECT_EQ(Lines_Starting(text, " 18 ").size(), 0u);
    EXPECT_GE(Lines_Starting(text, " 1  ").size(), 16u);
    Draw_OLI_Arc_Arrow(0, 0, 1, 0, kPi / 2, 0.2, 0.1, 2, 0.25, "M");
    EXPECT_EQ(Lines_Starting(Written(), " 18 3 ").size(), 1u);
}

TEST_F(AxisArrows, LoadArrowsTurnWithTheWindow) {
    Begin(-10, -10, 10, 10, 1, 1);
    Draw_OLI_Vertical_Load_Arrow(0, 0, 2, "50% P");
    std::string text = Written();
    EXPECT_EQ(Lines_Starting(text, " 1  ")[0], " 1  0.000000 0.300000 0.000000 2.000000");
    EXPECT_NE(text.find(" 10 0.000000 2.450000 0.000000 2.450000 210 \xAE" "50% P\xAF"), std::string::npos);
    Begin(-10, 10, 10, -10, 1, 1);  // y downwards: the tail lies at y - length
    Draw_OLI_Horizontal_Load_Arrow(0, 0, 2, "H");
    text = Written();
    EXPECT_EQ(Lines_Starting(text, " 1  ")[0], " 1  -0.300000 0.000000 -2.000000 0.000000");
    EXPECT_NE(text.find(" 226 \xAEH\xAF"), std::string::npos);
}

TEST_F(AxisArrows, AxisArrowWithCrossBar) {
    Begin(-10, -10, 10, 10, 1, 1);
    Draw_OLI_Axis_Arrow(0, 0, 1, 0, "x");
    std::string text = Written();
    std::vector<std::string> lines = Lines_Starting(text, " 1  ");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], " 1  0.000000 0.000000 0.900000 0.000000");
    std::vector<double> bar = Numbers_Of(lines[1]);
    EXPECT_NEAR(bar[1], -0.1, 1e-12);
    EXPECT_NEAR(bar[3], 0.1, 1e-12);
    EXPECT_NE(text.find(" 10 1.200000 0.000000 1.200000 0.000000 210 \xAEx\xAF"), std::string::npos);
}

}  // namespace
