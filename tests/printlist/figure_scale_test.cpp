// Figure scale check and pattern chart: the scale index against ratios worked out by hand, the
// message when no scale fits, and the chart of the 65 fill patterns.
#include "printlist/figure_scale.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/base.h"
#include "figure_render.h"
#include "graphics_fixture.h"
#include "test_support.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

class FigureScale : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Reset_Platform();
        Set_Message_Output_Mode(MESSAGE_MODE_DISCARD);
        root = fs::temp_directory_path() / ("figure_scale_" + std::to_string(::getpid()));
        fs::create_directories(root);
        Set_Base_Path((root / "POS").string().c_str());
    }
    void TearDown() override {
        Set_Message_Output_Mode(MESSAGE_MODE_CONSOLE);
        Reset_Platform();
        fs::remove_all(root);
        GraphicsTest::TearDown();
    }
    fs::path root;
};

TEST_F(FigureScale, FirstScaleBelowTheAvailableRatio) {
    struct Case {
        double available_a, available_b, needed_a, needed_b;
        std::vector<double> denominators;
        int index;
        const char* why;
    } cases[] = {
        // r = min(10/20, 10/20) = 0.5: 1/1 and 1/2 are not below it, 1/5 is
        {10, 10, 20, 20, {1, 2, 5}, 2, "1/2 equals r and does not count"},
        // r = min(17/340, 25/200) = 0.05: 1/10, 1/20 no, 1/25 = 0.04 yes
        {17, 25, 340, 200, {10, 20, 25, 50}, 2, "the smaller ratio governs"},
        // r = min(17/10, 25/10) = 1.7: 1/1 already fits; the order of the array counts
        {17, 25, 10, 10, {1, 100, 2}, 0, "first in the array"},
        {17, 25, 10, 10, {100, 1}, 0, "first in the array, a large denominator"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Find_OLI_Figure_Scale(c.available_a, c.available_b, c.needed_a, c.needed_b,
                                        static_cast<int>(c.denominators.size()), c.denominators.data()),
                  c.index)
            << c.why;
    }
    EXPECT_TRUE(Platform_Messages().empty());
}

TEST_F(FigureScale, NoFittingScaleIsReportedInTheMessageWindow) {
    const double two[2] = {1, 2};
    EXPECT_EQ(Find_OLI_Figure_Scale(10, 10, 20, 20, 2, two), -1);
    EXPECT_EQ(Get_Message_Output_Mode(), MESSAGE_MODE_WINDOW);  // the mode stays switched
    ASSERT_EQ(Platform_Messages().size(), 1u);
    EXPECT_EQ(Platform_Messages()[0].text,
              "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"_cp
              "  -> Geometriedaten überprüfen und korrigieren."_cp);
    EXPECT_EQ(Find_OLI_Figure_Scale(10, 10, 20, 20, 0, two), -1);
}

TEST_F(FigureScale, PatternChartMatchesExpectedFile) {
    Write_OLI_Pattern_Chart(out.stream());
    std::string text = out.Text();
    Expect_Figure(text, "pattern_chart");

    // Every cell writes its pattern, a filled rectangle, the blank field and the number; the
    // cells of a row lie 2.5 apart, the rows 2 apart: pattern 64 is cell 5 of row 11, at (10, 20).
    EXPECT_EQ(Lines_Starting(text, " 24 ").size(), 130u);
    std::vector<std::string> numbers = Lines_Starting(text, " 9 ");
    ASSERT_EQ(numbers.size(), 65u);
    EXPECT_EQ(numbers[0], Format(" 9 %lf %lf %lf %lf 210 «0»"_cp, 1.25, 1.0, 1.25, 1.0));
    EXPECT_EQ(numbers[6], Format(" 9 %lf %lf %lf %lf 210 «6»"_cp, 1.25, 3.0, 1.25, 3.0));
    EXPECT_EQ(numbers[64], Format(" 9 %lf %lf %lf %lf 210 «64»"_cp, 11.25, 21.0, 11.25, 21.0));
    EXPECT_EQ(Lines_Of(text).back(), " -1");
}

TEST_F(FigureScale, ChartShownFromThePositionFile) {
    EXPECT_EQ(Show_OLI_Pattern_Chart(), 0);
    ASSERT_EQ(Platform_Viewer_Requests().size(), 1u);
    std::string path = (root / "POS.TMP").string();
    EXPECT_EQ(Platform_Viewer_Requests()[0], "view " + path);
    EXPECT_NE(Read_File(path).find("#SHOWGRAFIC"), std::string::npos);
    Set_Base_Path((root / "missing" / "POS").string().c_str());
    EXPECT_EQ(Show_OLI_Pattern_Chart(), 0);
    EXPECT_EQ(Platform_Viewer_Requests().size(), 1u);  // nothing shown
}

}  // namespace
