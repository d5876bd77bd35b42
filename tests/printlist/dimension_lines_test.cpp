// Dimension lines and chains: the full command sequence of one dimension, the number formats,
// the placement of texts that do not fit, staggering and the chains over point sets.
#include "printlist/dimension_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/base.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "graphics_fixture.h"

namespace {

using DimensionLines = GraphicsTest;

// Main and small text of the dimension written last: the texts of the " 10" and " 3" lines.
struct DimensionTexts {
    std::string main, small;
    double x = 0, y = 0;  // print point of the main text
};

DimensionTexts Texts_Of(const std::string& written) {
    DimensionTexts t;
    for (const std::string& line : Lines_Of(written)) {
        std::size_t open = line.find('\xAE'), close = line.find('\xAF');
        if (open == std::string::npos) continue;
        std::string text = line.substr(open + 1, close - open - 1);
        if (line.rfind(" 10 ", 0) == 0) {
            t.main = text;
            std::vector<double> v = Numbers_Of(line);
            t.x = v[0];
            t.y = v[1];
        } else if (line.rfind(" 3 ", 0) == 0) {
            t.small = text;
        }
    }
    return t;
}

TEST_F(DimensionLines, WorkedExampleWithTicks) {
    // 1234.56 model units at scale 0.01, text height unit 0.1: the line reaches one unit (10)
    // beyond each end, strokes run 40 up and 20 down, ticks 6 each way at 45 degrees, the main
    // text 1234 at 0.8 x 2 x 0.1 / 0.01 = 16 above the middle, the tenths digit 6 behind it.
    Begin(0, 0, 2000, 100, 0.01, 0.01);
    double level = Draw_OLI_Dimension_Line(0, 0, 1234.56, 0, 0.1, 0);
    EXPECT_EQ(level, 0.0);
    EXPECT_EQ(Written(),
              " 30\n 52\n 4 1\n 38 0   0\n"
              " 1  -0.100000 0.000000 12.445600 0.000000\n"
              " 1  0.000000 0.400000 0.000000 -0.200000\n"
              " 1  12.345600 0.400000 12.345600 -0.200000\n"
              " 1  -0.060000 -0.060000 0.060000 0.060000\n"
              " 1  12.285600 -0.060000 12.405600 0.060000\n"
              " 13 0.210000\n 8 6\n"
              " 14 0.000000 0\n 10 6.172800 0.160000 6.172800 0.160000 210 \xAE" "1234\xAF\n"
              " 13 0.157500\n"
              " 14 0.000000 0\n 3 6.508800 0.212500 \xAE" "6\xAF\n"
              " 31\n 53\n");
}

TEST_F(DimensionLines, CircularEndMarksAndPlotSettings) {
    Begin(0, 0, 2000, 100, 0.01, 0.01);
    Open_Plot(0, 0, 2000, 100);
    Set_Plenko_Pen(7);
    Set_OLI_Dimension_Style(8 | 2);  // circles, none at the end point
    Draw_OLI_Dimension_Line(0, 0, 1234.56, 0, 0.1, 0);
    std::string text = Written();
    std::vector<std::string> circles = Lines_Starting(text, " 18 32 ");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].substr(0, 24), " 18 32 0.037500 0.000000");  // print diameter 0.075
    EXPECT_EQ(Lines_Starting(text, " 20  0").size(), 1u);
    EXPECT_EQ(Lines_Starting(text, " 1  ").size(), 2u + 32u);  // line, one stroke, the circle in 32 lines
    // Plot lines of the dimension take pen 1; the saved pen comes back afterwards.
    EXPECT_NE(Plot_Written().find("-line @1 ( @1 -10.000000 0.000000 ) #2 1 0 1 0.0\n"), std::string::npos);
    EXPECT_EQ(Get_Plot_File_State().pen, 7);
    EXPECT_EQ(Get_Plot_File_State().font, 0);
}

TEST_F(DimensionLines, ShortTextsStaggerAndOutsideTextsMove) {
    Begin(0, 0, 100, 100, 0.01, 0.01);
    struct Case { int side_code; double level, x, y; } staggered[] = {{0, 2.0, 0.025, 0.56}, {0, 3.2, 0.025, 0.8}};
    for (const auto& c : staggered) {
        EXPECT_EQ(Draw_OLI_Dimension_Line(0, 0, 5, 0, 0.1, c.side_code), c.level);
        DimensionTexts t = Texts_Of(Written());
        EXPECT_EQ(t.main, "5");
        EXPECT_NEAR(t.x, c.x, 1e-9);
        EXPECT_NEAR(t.y, c.y, 1e-9) << c.level;
    }
    Disable_OLI_Dimension_Staggering();
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(Draw_OLI_Dimension_Line(0, 0, 5, 0, 0.1, 0), 2.0);
        EXPECT_NEAR(Texts_Of(Written()).y, 0.56, 1e-9);
    }
    Enable_OLI_Dimension_Staggering();
    // A text 20 model units wide does not fit between marks 5 apart: before the start or after
    // the end, one text width (0.1 print) off, at the plain offset 0.16.
    struct Case2 { int side_code; double x; } outside[] = {{-2, -0.1}, {2, 0.15}};
    for (const auto& c : outside) {
        EXPECT_EQ(Draw_OLI_Dimension_Line(0, 0, 5, 0, 0.1, c.side_code), 0.0);
        DimensionTexts t = Texts_Of(Written());
        EXPECT_NEAR(t.x, c.x, 1e-9) << c.side_code;
        EXPECT_NEAR(t.y, 0.16, 1e-9) << c.side_code;
    }
    EXPECT_EQ(Get_OLI_Graphic_State().stagger_toggle, 0);
}

TEST_F(DimensionLines, MetresWithHalfCentimetres) {
    struct Case { double length; const char* main; const char* small; } cases[] = {
        {0.4567, "45", "5"}, {0.452, "45", ""},   {0.999, "100", ""},
        {1.0, "1.00", ""},   {1.2345, "1.23", "5"}, {1.2375, "1.24", ""},
    };
    Begin(0, 0, 10, 10, 1, 1);
    for (const auto& c : cases) {
        Draw_OLI_Dimension_Metres(0, 0, c.length, 0, 0.1);
        DimensionTexts t = Texts_Of(Written());
        EXPECT_EQ(t.main, c.main) << c.length;
        EXPECT_EQ(t.small, c.small) << c.length;
    }
    EXPECT_EQ(Draw_OLI_Dimension_Metres(0, 0, 0.004, 0, 0.1), 0.0);
    EXPECT_EQ(Written(), "");
}

TEST_F(DimensionLines, UnitsWithHalvesOrTenths) {
    struct Case { double length, divisor; int style; const char* main; const char* small; } cases[] = {
        {123.4, 10, 0, "12", "5"},    {1234.4, 10, 0, "1.23", "5"}, {123.4, -10, 0, "12", "3"},
        {127.6, 10, 0, "13", ""},     {121.0, 10, 0, "12", ""},     {1234.4, 10, 16, "123", "5"},
    };
    Begin(0, 0, 10, 10, 1, 1);
    for (const auto& c : cases) {
        Set_OLI_Dimension_Style(c.style);
        Draw_OLI_Dimension_In_Units(0, 0, 0, c.length, 0, 0.1, c.divisor);
        DimensionTexts t = Texts_Of(Written());
        EXPECT_EQ(t.main, c.main) << c.length << " / " << c.divisor;
        EXPECT_EQ(t.small, c.small) << c.length << " / " << c.divisor;
    }
    EXPECT_EQ(Draw_OLI_Dimension_In_Units_Guarded(0, 0, 10, 0, 0.1, 0.000001, 0), 0.0);
    EXPECT_EQ(Written(), "");
}

TEST_F(DimensionLines, OffsetLineMovesToTheLeft) {
    Begin(0, 0, 100, 100, 1, 1);
    Draw_OLI_Dimension_Line_Offset(0, 0, 10, 0, 2, 0.1, 0);
    EXPECT_EQ(Lines_Starting(Written(), " 1  ")[0], " 1  -0.100000 2.000000 10.100000 2.000000");
}

TEST_F(DimensionLines, AxisChainSkipsCoincidingPointsAndFreesThem) {
    Begin(0, 0, 100, 100, 1, 1);
    PointerArray points{};
    for (double x : {0.0, 5.0, 5.0, 10.0}) ASSERT_EQ(Add_Dimension_Point(&points, x, 3.0), 1);
    Draw_OLI_Dimension_Chain_Axis(&points, "mm", 0, 7.0, 0.1, 0, 0);
    std::vector<std::string> texts = Lines_Starting(Written(), " 10 ");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("\xAE" "5\xAF"), std::string::npos);
    EXPECT_EQ(points.count, 0);
    EXPECT_EQ(points.items, nullptr);
    // Another kind leaves the points alone.
    ASSERT_EQ(Add_Dimension_Point(&points, 0, 0), 1);
    ASSERT_EQ(Add_Dimension_Point(&points, 1, 0), 1);
    EXPECT_EQ(Draw_OLI_Dimension_Chain_Axis(&points, "mm", 4, 0, 0.1, 0, 0), 0.0);
    EXPECT_EQ(points.count, 2);
    for (int i = 0; i < points.count; ++i) std::free(points.items[i]);
    Clear_Ptr_Array(&points);
}

TEST_F(DimensionLines, ChainAtAngleMovesPointsOntoItsLine) {
    Begin(-10, -10, 10, 10, 1, 1);
    PointerArray points{};
    for (auto [x, y] : {std::pair{2.0, 1.0}, {0.0, 0.0}, {1.0, 3.0}}) Add_Dimension_Point(&points, x, y);
    Draw_OLI_Dimension_Chain_At_Angle(&points, nullptr, 0, -1, 0.0, 0.1, 0, 0);
    std::vector<std::string> lines = Lines_Starting(Written(), " 1  ");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], " 1  -0.100000 -1.000000 1.100000 -1.000000");  // 0 to 1 on y = -1
    std::vector<std::string> texts = Lines_Starting(out.Text(), " 10 ");
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(points.count, 0);
}

TEST_F(DimensionLines, ChainOnLineSortsAlongTheLine) {
    Begin(-10, -10, 10, 10, 1, 1);
    const double xs[3] = {0, 3, 1}, ys[3] = {1, 2, 5};
    Draw_OLI_Dimension_Chain_On_Line(3, xs, ys, 0, 0, 10, 0, 0.1);
    std::string text = Written();
    std::vector<std::string> mains = Lines_Starting(text, " 10 ");
    ASSERT_EQ(mains.size(), 2u);
    EXPECT_NE(mains[0].find("\xAE" "1.00\xAF"), std::string::npos);
    EXPECT_NE(mains[1].find("\xAE" "2.00\xAF"), std::string::npos);
    EXPECT_EQ(xs[1], 3.0);  // the caller's arrays stay
}

TEST_F(DimensionLines, PointOrders) {
    double a[2] = {1, 5}, b[2] = {2, 4};
    EXPECT_EQ(Compare_Point_X_Ascending(a, b), -1);
    EXPECT_EQ(Compare_Point_X_Descending(a, b), 1);
    EXPECT_EQ(Compare_Point_Y_Ascending(a, b), 1);
    EXPECT_EQ(Compare_Point_Y_Descending(a, b), -1);
    EXPECT_EQ(Compare_Point_X_Ascending(a, a), 0);
}

}  // namespace

TEST(DimensionTextFit, WidthsFollowTheFaceOfThePrintList) {
    // The widths the writer works with against the renderer's own measure of the same texts at
    // the least lettering 0.25 cm: digits 1303/2048 em = 0.159 cm each, the tenths a superscript
    // of 0.7 the size after a gap of 0.1 the size.
    const OliFontMetrics metrics = Oli_Face_Metrics();
    struct Case {
        const char* main;
        const char* small;
        double worked;  // cm
    } cases[] = {
        {"15", " ", 2 * 0.636230 * 0.25},                                        // 0.3181
        {"120", "", 3 * 0.636230 * 0.25},                                         // 0.4772
        {"40", "5", 2 * 0.636230 * 0.25 + 0.1 * 0.25 + 0.636230 * 0.7 * 0.25},  // 0.4545
        {"1.20", "", (3 * 1303 + 651) / 2048.0 * 0.25},                           // 0.5566
    };
    for (const auto& c : cases) {
        const double w = Dimension_Text_Width(c.main, c.small, 0.25);
        EXPECT_NEAR(w, c.worked, 1e-4) << c.main;
        double measured = metrics.text_width(metrics.context, 0, 0.25, c.main, std::strlen(c.main), false);
        if (c.small[0] != ' ' && c.small[0] != '\0')
            measured += 0.1 * 0.25 + metrics.text_width(metrics.context, 0, 0.7 * 0.25, c.small, std::strlen(c.small), false);
        EXPECT_NEAR(w, measured, 0.002) << c.main;
    }
    // Text height 2.1 h, held up to the least lettering.
    EXPECT_DOUBLE_EQ(Dimension_Text_Size(0.1), 0.25);
    EXPECT_DOUBLE_EQ(Dimension_Text_Size(0.2), 0.42);
}

TEST(DimensionTextFit, ATextFitsWithAGapAtEachEnd) {
    // h 0.1: lettering 0.25 cm; two digits 0.318 cm and 2 x 0.1 x 0.25 = 0.05 cm of gap, so a
    // two-digit text needs 0.368 cm of printed length.  At 1:10 (0.01 cm a mm): 15 mm is
    // 0.15 cm, 35 mm 0.35 cm - outside; 40 mm 0.40 cm and 60 mm 0.60 cm fit.  "40" with tenths
    // "5": the label (2 x 1303/2048 x 0.25 = 0.318115 cm) is centred, the tenths after it (a
    // gap of 0.025 and 0.7 x 0.25 x 1303/2048 = 0.111340 cm), so the longer half is 0.159058 +
    // 0.025 + 0.111340 = 0.295398 cm and with its gap 0.320398: the text needs 0.640795 cm, more
    // than the 0.405 cm of 40.5 mm and than 0.51 cm (where the whole text's width and gaps,
    // 0.5045 cm, would have let the tenths stand on the stroke).
    struct Case {
        double printed;
        const char* main;
        const char* small;
        bool fits;
    } cases[] = {
        {0.15, "15", " ", false}, {0.35, "35", " ", false}, {0.368, "15", " ", false},
        {0.369, "15", " ", true}, {0.40, "40", " ", true},  {0.60, "60", " ", true},
        {0.405, "40", "5", false}, {0.51, "40", "5", false}, {0.6407, "40", "5", false}, {0.6409, "40", "5", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dimension_Text_Fits(c.printed, c.main, c.small, 0.1), c.fits) << c.main << " on " << c.printed;
}
