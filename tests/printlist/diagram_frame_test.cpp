// Diagram frame and curve figure: scales and window from the settings, tick places and label
// decimals, the open flag, and a buckling-curve diagram and a curve figure kept as an expected
// file.
#include "printlist/diagram_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figure_render.h"
#include "graphics_fixture.h"
#include "platform/platform.h"

namespace {

class DiagramFrame : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Reset_OLI_Diagram_State();
        Init_OLI_Diagram_Frame(&frame);
    }
    void TearDown() override {
        Reset_OLI_Diagram_State();
        GraphicsTest::TearDown();
    }
    // The texts of the anchored text commands written since the last mark.
    std::vector<std::string> Labels() {
        std::vector<std::string> texts;
        for (const std::string& line : Lines_Starting(Written(), " 10 "))
            texts.push_back(line.substr(line.find('\xAE') + 1, line.find('\xAF') - line.find('\xAE') - 1));
        return texts;
    }
    OliDiagramFrame frame;
};

// Reduction factor chi for flexural buckling, EN 1993-1-1 6.3.1.2: Phi = 0.5 (1 + alpha
// (lambda - 0.2) + lambda^2), chi = 1 / (Phi + sqrt(Phi^2 - lambda^2)), at most 1.
double Chi(double lambda, double alpha) {
    double phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

TEST_F(DiagramFrame, BucklingCurveAndCurveFigureMatchExpectedFile) {
    // Buckling curve b (alpha 0.34): the tabulated value at a slenderness of 1.0 is 0.597.
    EXPECT_NEAR(Chi(1.0, 0.34), 0.597, 0.0005);
    // Margins wide enough for the axis titles: the y title is centred on the y axis.
    frame.width = 13.7;
    frame.height = 7;
    frame.left_margin = 2;
    frame.bottom_margin = 0.8;
    frame.right_margin = 3.2;
    frame.x_max = 3;
    frame.y_max = 1.1;
    frame.x_tick = 0.5;
    frame.y_tick = 0.2;
    frame.grid = 1;
    std::snprintf(frame.x_title, sizeof frame.x_title, "%s", "Schlankheitsgrad");
    std::snprintf(frame.y_title, sizeof frame.y_title, "%s", "Abminderungsbeiwert");
    ASSERT_EQ(Begin_OLI_Diagram(out.stream(), &frame), 0);
    // The frame leaves the grid's pen and dotted line in force: the curve sets its own.
    Set_OLI_Line_Type(0);
    Write_OLI_Graphic_Command(out.stream(), " 4 3\n 6 0.030000\n");
    for (int i = 0; i < 30; ++i) Draw_OLI_Line(0.1 * i, Chi(0.1 * i, 0.34), 0.1 * (i + 1), Chi(0.1 * (i + 1), 0.34));
    End_OLI_Diagram();
    // A curve through the origin: ranges -2 to 3 and -1 to 2.5 on 6 x 4 print units.
    const double xs[4] = {-2, 0, 1, 3}, ys[4] = {-1, 0, 2, 2.5};
    Write_OLI_Curve_Figure(out.stream(), 4, xs, ys, 1, 0, 6, 4);
    std::string text = out.Text();
    Expect_Figure(text, "diagram_frame", 2);
}

TEST_F(DiagramFrame, ScalesWindowAndTicks) {
    // Defaults: (5 - 1) / 100 = 0.04 print units per value unit in both directions; the window
    // reaches 0.5 / 0.04 = 12.5 beyond the ranges.
    ASSERT_EQ(Begin_OLI_Diagram(out.stream(), &frame), 0);
    std::vector<std::string> lines = Lines_Of(Written());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4], "-0.500000 4.500000 -0.500000 4.500000");
    EXPECT_DOUBLE_EQ(Get_OLI_Graphic_State().x_scale, 0.04);

    // Ticks every 25 on 0 to 100: at 25, 50 and 75 only, labels without decimals.
    frame.x_tick = 25;
    Begin_OLI_Diagram(out.stream(), &frame);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"", "25", "50", "75", ""}));  // the titles are empty

    // Negative ticks from -t while above the minimum, then the positive ones.
    frame.x_min = -60;
    frame.x_tick = 0;
    frame.y_tick = 40;
    Begin_OLI_Diagram(out.stream(), &frame);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"", "", "40", "80"}));
    frame.y_min = -50;
    frame.y_tick = 25;
    Begin_OLI_Diagram(out.stream(), &frame);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"", "", "-25", "25", "50", "75"}));
}

TEST_F(DiagramFrame, TickLabelDecimals) {
    struct Case {
        double step;
        const char* first_label;
    } cases[] = {
        {0.05, "0.05"}, {0.094, "0.09"},  // below 0.1 at 2 decimals: two decimals
        {0.096, "0.1"}, {0.5, "0.5"}, {0.94, "0.9"},  // below 1 at 1 decimal: one
        {0.96, "1"},    {5, "5"},
    };
    frame.x_max = 10;
    frame.y_max = 1;
    for (const auto& c : cases) {
        frame.x_tick = c.step;
        Begin_OLI_Diagram(out.stream(), &frame);
        std::vector<std::string> labels = Labels();
        ASSERT_GE(labels.size(), 2u) << c.step;
        EXPECT_EQ(labels[1], c.first_label) << c.step;
    }
}

TEST_F(DiagramFrame, EmptyRangeClosesTheFlag) {
    frame.x_max = 0.0004;  // rounds to 0 at 3 decimals
    EXPECT_EQ(Begin_OLI_Diagram(out.stream(), &frame), 1);
    EXPECT_EQ(Get_OLI_Diagram_Open_Flag(), 0);
    End_OLI_Diagram();
    const double xs[2] = {0, 1}, ys[2] = {0, 1};
    Write_OLI_Curve_Figure(out.stream(), 2, xs, ys, 1, 0, 4, 4);
    EXPECT_EQ(Written(), "");
    frame.x_max = 100;
    EXPECT_EQ(Begin_OLI_Diagram(out.stream(), &frame), 0);
    Written();
    End_OLI_Diagram();
    EXPECT_EQ(Written(), " -1\n");
    // Points all on the y axis span no x range: no figure with an infinite scale.
    const double zero[2] = {0, 0};
    Write_OLI_Curve_Figure(out.stream(), 2, zero, ys, 1, 0, 4, 4);
    EXPECT_EQ(Written(), "");
}

TEST_F(DiagramFrame, CurveFigureWindowAndReversedAxes) {
    // Ranges -2 .. 3 and -1 .. 2.5: scales 6 / 5 = 1.2 and 4 / 3.5; the window reaches one
    // print unit beyond, its ends exchanged for reversed axes.
    const double xs[4] = {-2, 0, 1, 3}, ys[4] = {-1, 0, 2, 2.5};
    Write_OLI_Curve_Figure(out.stream(), 4, xs, ys, 3, 2, 6, 4);
    std::vector<std::string> lines = Lines_Of(Written());
    ASSERT_EQ(lines.size(), 11u);  // header of 5, two axes, three curve lines, the end
    EXPECT_EQ(lines[3], "-1");
    EXPECT_EQ(lines[4], Format("%lf %lf %lf %lf", 3 * 1.2 + 1, -2 * 1.2 - 1, 2.5 * 4 / 3.5 + 1, -1 * 4 / 3.5 - 1));
    EXPECT_EQ(lines[6], Format(" 1  %lf %lf %lf %lf", 0.0, -4 / 3.5, 0.0, 2.5 * 4 / 3.5));
    EXPECT_EQ(lines[10], " -1");
}

}  // namespace
