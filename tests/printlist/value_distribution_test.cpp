// Value distribution diagrams: the checks of the box, the round tick steps worked out by hand,
// the four cases of signs, the caller's values left as they are, and a figure of a bending
// stress and a constant shear stress kept as an expected file.
#include "printlist/value_distribution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figure_render.h"
#include "graphics_fixture.h"
#include "platform/platform.h"

namespace {

class ValueDistribution : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Begin(0, 0, 12, 6, 1, 1);  // model unit = print unit, as the diagram is laid out for
    }
    // The texts of the anchored text commands written since the last mark.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const std::string& line : Lines_Starting(Written(), " 10 "))
            texts.push_back(line.substr(line.find('\xAE') + 1, line.find('\xAF') - line.find('\xAE') - 1));
        return texts;
    }
    // Values from 0 (or the given low value) to the top at evenly spaced points.
    int Draw_Even(const std::vector<double>& values, const char* title = "") {
        return Draw_OLI_Value_Distribution_Even(0, 0, 5, 5, 0, 1, values.data(), static_cast<int>(values.size()), "c",
                                                title, 0.3);
    }
};

TEST_F(ValueDistribution, StressesOverTheHeightMatchExpectedFile) {
    // Bending stress over a web 400 mm high: -120 N/mm2 at the bottom to +180 at the top,
    // sigma(z) = -120 + 300 z / 400; a shear stress of 45 N/mm2, equal at all three points.
    std::vector<double> z, sigma;
    for (int i = 0; i <= 10; ++i) {
        z.push_back(40.0 * i);
        sigma.push_back(-120 + 300 * 40.0 * i / 400);
    }
    const std::vector<double> tau = {45, 45, 45};
    EXPECT_EQ(Draw_OLI_Value_Distribution(0.5, 0.5, 5, 5.5, z.data(), sigma.data(), 11, "Sigma [N/mm²]"_cp,
                                          "Biegespannungen", 0.3),
              1);
    EXPECT_EQ(Draw_OLI_Value_Distribution_Even(6.5, 0.5, 11, 5.5, 0, 400, tau.data(), 3, "Tau [N/mm²]"_cp, "", 0.3),
              1);
    Write_OLI_Graphic_Command(out.stream(), " -1\n");
    std::string text = out.Text();
    Expect_Figure(text, "value_distribution");
}

TEST_F(ValueDistribution, ChecksOfTheBox) {
    std::vector<double> v(101, 1.0);
    v[0] = 0;
    EXPECT_EQ(Draw_OLI_Value_Distribution_Even(0, 0, 5, 5, 0, 1, v.data(), 1, "c", "", 0.3), 0);
    EXPECT_EQ(Draw_OLI_Value_Distribution_Even(0, 0, 5, 5, 0, 1, v.data(), 101, "c", "", 0.3), 0);
    const double p[2] = {0, 0.05};
    EXPECT_EQ(Draw_OLI_Value_Distribution(0, 0, 5, 5, p, v.data(), 2, "c", "", 0.3), 0);  // positions 0.05 apart
    EXPECT_EQ(Draw_OLI_Value_Distribution(0, 0, 5, 5, p, v.data(), 0, "c", "", 0.3), 0);
    // Width x1 - (x0 + h - 0.04): 0.3 - 0.26 = 0.04 is too narrow.
    EXPECT_EQ(Draw_OLI_Value_Distribution_Even(0, 0, 0.3, 5, 0, 1, v.data(), 2, "c", "", 0.3), 0);
    EXPECT_EQ(Written(), "");
    // A title raises the bottom by 1.3 h: a box 0.2 high keeps 0.07 with h = 0.1.
    EXPECT_EQ(Draw_OLI_Value_Distribution_Even(0, 0, 5, 0.2, 0, 1, v.data(), 2, "c", "T", 0.1), 0);
    EXPECT_EQ(Written(), "");
    EXPECT_EQ(Draw_OLI_Value_Distribution_Even(0, 0, 5, 0.2, 0, 1, v.data(), 2, "c", "", 0.1), 1);
}

TEST_F(ValueDistribution, EqualValuesStayAsTheCallerGaveThem) {
    // All values 5: the range reaches from 0 to 5 and the diagram stands on the left edge
    // b = 0 + 0.3 - 0.04 = 0.26; all three points lie at the right edge 5, a rectangle.
    std::vector<double> v = {5, 5, 5};
    ASSERT_EQ(Draw_Even(v), 1);
    EXPECT_EQ(v, (std::vector<double>{5, 5, 5}));
    std::vector<std::string> polygon = Lines_Starting(Written(), " 18 5");
    ASSERT_EQ(polygon.size(), 1u);
    std::vector<double> p = Numbers_Of(polygon[0]);
    const double xs[5] = {0.26, 5, 5, 5, 0.26};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(p[1 + 2 * i], xs[i], 1e-9) << i;
    // All equal and negative: the range reaches up to 0 and the diagram hangs from the right.
    std::vector<double> n = {-2, -2};
    ASSERT_EQ(Draw_Even(n), 1);
    EXPECT_EQ(n, (std::vector<double>{-2, -2}));
}

TEST_F(ValueDistribution, RoundTickSteps) {
    struct Case {
        double top;
        std::vector<std::string> labels;
        const char* why;
    } cases[] = {
        {1, {"0.5", "1.0"}, "half 0.5 -> 5 x 10^-1, one decimal"},
        {0.05, {"0.02", "0.04"}, "half 0.025 -> 0.25 -> 2.5: 2 x 10^-2, two decimals"},
        {10, {"5", "10"}, "half 5"},
        {5, {"2", "4"}, "half 2.5 cut to 2"},
        {100, {"50", "100"}, "half 50 -> 5 x 10^1"},
        {1000, {"500", "1000"}, "half 500 -> 50 -> 5 x 10^2"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Draw_Even({0, c.top}), 1) << c.why;
        std::vector<std::string> labels = c.labels;
        labels.push_back("c");  // the caption follows the tick labels
        EXPECT_EQ(Texts(), labels) << c.why;
    }
}

TEST_F(ValueDistribution, CasesOfSigns) {
    // -10 .. -5: not positive, range 5, step 2; of the multiples -2 .. -10 only -6, -8 and -10
    // lie on the value axis: x = 0.26 + (v + 10) 4.74 / 5 gives 4.052, 2.156 and 0.26, while -2
    // and -4 (7.844 and 5.948) would stand beyond the right edge x1 = 5 and get no tick.
    ASSERT_EQ(Draw_Even({-10, -5}), 1);
    std::string text = Written();
    std::vector<std::string> ticks;
    for (const std::string& line : Lines_Starting(text, " 1  ")) {
        std::vector<double> p = Numbers_Of(line);
        if (p[0] == p[2] && std::fabs(p[3] - p[1] - 0.12) < 1e-9) ticks.push_back(line);  // 0.06 up and down
    }
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(Numbers_Of(ticks[0])[0], 4.052, 1e-9);
    EXPECT_NEAR(Numbers_Of(ticks[1])[0], 2.156, 1e-9);
    EXPECT_NEAR(Numbers_Of(ticks[2])[0], 0.26, 1e-9);
    std::vector<std::string> labels = Lines_Starting(text, " 10 ");
    ASSERT_EQ(labels.size(), 4u);  // -6, -8, -10 and the caption
    EXPECT_NE(labels[0].find("«-6»"_cp), std::string::npos);
    // the caption stands right of the zero line at the right edge: 5 + 0.04 + 0.8 x 0.3
    EXPECT_NEAR(Numbers_Of(labels.back())[0], 5.28, 1e-9);

    // -2 .. 6: mixed, range 8, step 4: "0" at the zero line, no negative tick (-4 is below -2),
    // one positive tick at 4; the zero line at z = 0.26 + 2 x 4.74 / 8 = 1.445.
    ASSERT_EQ(Draw_Even({-2, 6}), 1);
    text = Written();
    labels = Lines_Starting(text, " 10 ");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_NEAR(Numbers_Of(labels[0])[0], 1.445, 1e-9);
    EXPECT_NE(labels[0].find("«0»"_cp), std::string::npos);
    EXPECT_NE(labels[1].find("«4»"_cp), std::string::npos);
    // The caption stands in the room kept free left of the diagram, at 0.26 - 0.04 - 0.8 x 0.3
    // = -0.02: its text of height 0.3 reaches to 0.13, short of the diagram's left edge 0.26.
    // Beside the zero line (1.445 - 0.28 = 1.165) it would stand on the negative area, which
    // reaches from 0.26 to z over the lower quarter of the height.
    EXPECT_NEAR(Numbers_Of(labels[2])[0], -0.02, 1e-9);

    // All zero: no area, no ticks; the zero line on the left.
    ASSERT_EQ(Draw_Even({0, 0, 0}), 1);
    text = Written();
    EXPECT_EQ(Lines_Starting(text, " 18 ").size(), 0u);
    EXPECT_EQ(Lines_Starting(text, " 10 ").size(), 1u);  // the caption only
}

}  // namespace
