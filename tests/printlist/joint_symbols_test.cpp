// Joint symbols and the hatched band: the parts each kind writes, their look on paper for a
// reversed y axis, the band's offset and its plot hatch lines worked out by hand, and a figure
// of all kinds and band sides kept as an expected file.
#include "printlist/joint_symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figure_render.h"
#include "graphics_fixture.h"

namespace {

using JointSymbols = GraphicsTest;

std::vector<int> Patterns_Of(const std::string& text) {
    std::vector<int> patterns;
    for (const std::string& line : Lines_Starting(text, " 20 ")) patterns.push_back(static_cast<int>(Numbers_Of(line)[0]));
    return patterns;
}

TEST_F(JointSymbols, FigureOfAllKindsAndSidesMatchesExpectedFile) {
    Begin(0, 0, 160, 80, 0.1, 0.1);  // mm at 1:10
    const double xs[8] = {20, 34, 62, 80, 96, 118, 138, 152};
    for (int kind = 0; kind < 8; ++kind) Draw_OLI_Joint_Symbol(0, kind, 8, xs[kind], 60, 8);
    Draw_OLI_Hatched_Band(10, 25, 40, 25, 5, 0);
    Draw_OLI_Hatched_Band(50, 15, 80, 15, 5, 1);
    Draw_OLI_Hatched_Band(90, 10, 110, 30, 5, 2);
    Draw_OLI_Hatched_Band(125, 10, 145, 30, 5, 3);
    Write_OLI_Graphic_Command(out.stream(), " -1\n");
    std::string text = out.Text();
    Expect_Figure(text, "joint_symbols");
}

TEST_F(JointSymbols, KindsAndTheirParts) {
    Begin(-50, -50, 50, 50, 1, 1);
    for (int kind : {8, -1}) {
        Draw_OLI_Joint_Symbol(0, kind, 10, 0, 0, 10);
        EXPECT_EQ(Written(), " 30\n 52\n 6 0.020000\n 31\n 53\n") << kind;
    }
    // Kind 0: band from x = -4 to 0 and 8 beyond the symbol's height (ya - 4 .. yb + 4), the
    // three stripes from -4 to -9 (g = e - 0.5 s), the dash-dot centre line from g - s to e + s.
    Draw_OLI_Joint_Symbol(0, 0, 10, 0, 0, 0);
    std::string text = Written();
    std::vector<std::string> fills = Lines_Starting(text, " 18 4");
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[0], " 18 4 0.000000 -9.000000 -4.000000 -9.000000 -4.000000 9.000000 0.000000 9.000000 ");
    EXPECT_EQ(fills[1], " 18 4 -4.000000 -5.000000 -9.000000 -5.000000 -9.000000 -2.500000 -4.000000 -2.500000 ");
    EXPECT_EQ(Patterns_Of(text), (std::vector<int>{1, 19, 11, 1}));
    EXPECT_EQ(Lines_Starting(text, " 38 ")[0], " 38 4 0.28 0.05 0.04 0.05 0");
    EXPECT_EQ(Lines_Starting(text, " 1  ")[0], " 1  -19.000000 0.000000 6.000000 0.000000");
    // Kind 1 mirrors it to the right and adds the extension from g = 9 to 14.
    Draw_OLI_Joint_Symbol(0, 1, 10, 0, 0, 0);
    text = Written();
    EXPECT_EQ(Patterns_Of(text), (std::vector<int>{1, 19, 11, 1, 20}));
    EXPECT_EQ(Lines_Starting(text, " 18 4")[4],
              " 18 4 9.000000 -3.400000 14.000000 -3.400000 14.000000 3.400000 9.000000 3.400000 ");
    // Kind 3: the hexagon of half width 0.433 s and the inner one of 0.216 s.
    Draw_OLI_Joint_Symbol(0, 3, 10, 0, 0, 0);
    text = Written();
    std::vector<std::string> hexagons = Lines_Starting(text, " 18 6");
    ASSERT_EQ(hexagons.size(), 2u);
    EXPECT_NEAR(Numbers_Of(hexagons[0])[1], 4.33, 1e-9);
    EXPECT_NEAR(Numbers_Of(hexagons[1])[1], 2.16, 1e-9);
    EXPECT_NEAR(Numbers_Of(hexagons[1])[4], -2.5, 1e-9);  // bottom corner at y - 0.25 s
    EXPECT_EQ(Lines_Starting(text, " 1  ").size(), 2u);    // the centre cross
    // Kind 5: line from x - 0.5 s to x + length + 0.5 s with two ticks, no flag.
    Draw_OLI_Joint_Symbol(0, 5, 10, 0, 0, 20);
    text = Written();
    EXPECT_EQ(Lines_Starting(text, " 1  ")[0], " 1  -5.000000 0.000000 25.000000 0.000000");
    EXPECT_EQ(Lines_Starting(text, " 1  ").size(), 3u);
    // Kind 7: the cross of 0.6 s and a filled dot of 0.2 s.
    Draw_OLI_Joint_Symbol(0, 7, 10, 0, 0, 0);
    text = Written();
    EXPECT_EQ(Lines_Starting(text, " 1  ").size(), 2u);
    EXPECT_EQ(Lines_Starting(text, " 18 32").size(), 1u);
    EXPECT_EQ(Patterns_Of(text), (std::vector<int>{64}));
    // Without patterns the filled parts go, the lines stay.
    Set_OLI_Patterns_Enabled(0);
    Draw_OLI_Joint_Symbol(0, 1, 10, 0, 0, 0);
    text = Written();
    EXPECT_EQ(Lines_Starting(text, " 18 ").size(), 0u);
    EXPECT_EQ(Patterns_Of(text), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Lines_Starting(text, " 1  ").size(), 1u);
}

TEST_F(JointSymbols, FlagsAndQuartersKeepTheirLookOnPaper) {
    // Upright window, then one whose y axis points down: the flag of kind 4 ends 0.38 s above
    // the line on paper in both (model y +3.8 and -3.8), the quarter patterns swap.
    struct Window {
        double y0, y1, flag_end;
        std::vector<int> quarters;
    } windows[] = {{-50, 50, 3.8, {1, 19, 11, 1}}, {50, -50, -3.8, {1, 1, 11, 19}}};
    for (const auto& w : windows) {
        Begin(-50, w.y0, 50, w.y1, 1, 1);
        Draw_OLI_Joint_Symbol(0, 4, 10, 0, 0, 20);
        std::vector<double> flag = Numbers_Of(Lines_Starting(Written(), " 1  ").back());
        EXPECT_NEAR(flag[2], 25 + 1.2, 1e-9) << w.y0;
        EXPECT_NEAR(flag[3], w.flag_end, 1e-9) << w.y0;
        Draw_OLI_Joint_Symbol(0, 6, 10, 0, 0, 0);
        flag = Numbers_Of(Lines_Starting(Written(), " 1  ").back());
        EXPECT_NEAR(flag[3], w.flag_end > 0 ? 4.26 - 1.8 : -(4.26 - 1.8), 1e-9) << w.y0;
        Draw_OLI_Joint_Symbol(0, 0, 10, 0, 0, 0);
        EXPECT_EQ(Patterns_Of(Written()), w.quarters) << w.y0;
    }
}

TEST_F(JointSymbols, HatchedBandOffsetsAndPlotLines) {
    Begin(-20, -20, 20, 20, 1, 1);
    Open_Plot(-20, -20, 20, 20);
    // Side 1 on a horizontal line: the band above it, 2 wide.  The plot hatching steps along
    // the extent [0, 10] x [0, 2] by (2, 0) from (0, 0) and runs along the hatch vector 1.41 x 2
    // (sin -45, cos -45) = (-1.994041, 1.994041), cut to the band: from (2, 0) up to (0, 2),
    // ... from (10, 0) up to (8, 2).  The stroke from (0, 0) would lie left of the band
    // (-1.994041, 1.994041) and is left out.
    Draw_OLI_Hatched_Band(0, 0, 10, 0, 2, 1);
    std::string text = Written();
    EXPECT_EQ(Lines_Starting(text, " 18 4")[0],
              " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 2.000000 0.000000 2.000000 ");
    EXPECT_EQ(Lines_Starting(text, " 38 ")[0], " 38 2 0.01 0.55 0");
    std::string plot = Plot_Written();
    std::vector<std::string> hatch = Lines_Starting(plot, "-line ");
    ASSERT_EQ(hatch.size(), 5u);
    EXPECT_NE(hatch[0].find("( @1 2.000000 0.000000 )"), std::string::npos) << hatch[0];
    EXPECT_NE(hatch[4].find("( @9 10.000000 0.000000 )"), std::string::npos) << hatch[4];
    std::vector<std::string> ends = Lines_Starting(plot, "-point ");
    ASSERT_EQ(ends.size(), 5u);
    EXPECT_EQ(ends[0], "-point @2 0.000000 2.000000");
    EXPECT_EQ(ends[4], "-point @10 8.000000 2.000000");
    EXPECT_EQ(Lines_Starting(plot, "-area").size(), 0u);  // the band's fill writes no plot area

    // Side 0 below a horizontal line: the band [0, 10] x [-2, 0].  The points step along its
    // lower edge y = -2 and the hatch vector (-1.994041, -1.994041) points further down, so
    // every stroke of the vector's own length would lie below the band; cut to it the strokes
    // run along the vector from (2, 0) down to (0, -2) ... from (10, 0) down to (8, -2), the
    // one through (10, -2) only touches the band.
    Draw_OLI_Hatched_Band(0, 0, 10, 0, 2, 0);
    EXPECT_EQ(Lines_Starting(Written(), " 18 4")[0],
              " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 -2.000000 0.000000 -2.000000 ");
    plot = Plot_Written();
    hatch = Lines_Starting(plot, "-line ");
    ends = Lines_Starting(plot, "-point ");
    ASSERT_EQ(hatch.size(), 5u);
    ASSERT_EQ(ends.size(), 5u);
    for (std::size_t i = 0; i < hatch.size(); ++i) {
        // the coordinates after the start point's id "( @n" and after the end point's id
        std::vector<double> start = Numbers_Of(hatch[i].substr(hatch[i].find('(') + 1));
        std::vector<double> end = Numbers_Of(ends[i].substr(ends[i].find('@')));
        ASSERT_GE(start.size(), 2u);
        ASSERT_GE(end.size(), 2u);
        EXPECT_NEAR(start[0], 2.0 * static_cast<double>(i) + 2.0, 1e-6) << hatch[i];
        EXPECT_NEAR(start[1], 0.0, 1e-6) << hatch[i];
        EXPECT_NEAR(end[0], 2.0 * static_cast<double>(i), 1e-6) << ends[i];
        EXPECT_NEAR(end[1], -2.0, 1e-6) << ends[i];
    }

    // Side 4 or width 0: a band of width 0 and no plot hatch lines.
    for (auto band : {std::pair<double, int>{2, 4}, std::pair<double, int>{0, 2}}) {
        Draw_OLI_Hatched_Band(0, 0, 10, 0, band.first, band.second);
        EXPECT_EQ(Lines_Starting(Written(), " 18 4")[0],
                  " 18 4 0.000000 0.000000 10.000000 0.000000 10.000000 0.000000 0.000000 0.000000 ");
        EXPECT_EQ(Lines_Starting(Plot_Written(), "-line ").size(), 0u);
    }
    // Side 0 on a line at 45 degrees: the offset runs along the line and the band collapses.
    Draw_OLI_Hatched_Band(0, 0, 10, 10, 2, 0);
    std::vector<double> q = Numbers_Of(Lines_Starting(Written(), " 18 4")[0]);
    double cross = (q[3] - q[1]) * (q[8] - q[2]) - (q[4] - q[2]) * (q[7] - q[1]);  // (P1 - P0) x (P3 - P0)
    EXPECT_NEAR(cross, 0, 1e-9);
    // Side 2 on the same line: the band to the right, w along (sin a, -cos a).
    Draw_OLI_Hatched_Band(0, 0, 10, 10, 2, 2);
    q = Numbers_Of(Lines_Starting(Written(), " 18 4")[0]);
    EXPECT_NEAR(q[7], std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(q[8], -std::sqrt(2.0), 1e-6);
}

}  // namespace
