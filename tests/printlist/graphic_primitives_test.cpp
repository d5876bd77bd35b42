// Graphic primitives: texts, lines, rectangles, labels, arcs, circles, slots and polygons, in
// the print list and in the plot file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics_fixture.h"
#include "printlist/graphic_arcs.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphic_polygons.h"
#include "printlist/graphic_texts.h"

namespace {

using GraphicTexts = GraphicsTest;
using GraphicLines = GraphicsTest;
using GraphicArcs = GraphicsTest;
using GraphicPolygons = GraphicsTest;

const double kPi = 3.141592653589793;

// " 1  " line from angle a to angle b (degrees) on the unit circle about the origin, scale 1.
std::string Unit_Arc_Line(double a, double b) {
    // The angles come in degrees and are turned into radians for cos and sin. The line is
    // formatted with six decimals like the print list, so tests can compare whole strings.
    a *= kPi / 180.0;
    b *= kPi / 180.0;
    return Format(" 1  %lf %lf %lf %lf", std::cos(a), std::sin(a), std::cos(b), std::sin(b));
}

// ---- Texts ----

TEST_F(GraphicTexts, TurnedAndUnturnedTexts) {
    // The last argument turns the figure by 0.5 rad. (1, 0) becomes (cos 0.5, -sin 0.5), so a
    // positive rotation turns clockwise, and 0.5 rad is the 28.647890 degrees of the text command.
    // The centred text keeps its point (1, 0).
    Begin(-10, -10, 10, 10, 1, 1, 0.5);
    Write_OLI_Text_Rotated(1, 0, "A");
    Write_OLI_Text_Centred(1, 0, "A");
    // The rotated text carries text angle minus rotation (-0.5 rad) and the turned point.
    EXPECT_EQ(Written(), Format(" 14 -28.647890 0\n 10 %lf %lf %lf %lf 210 \xAE" "A\xAF\n", std::cos(0.5), -std::sin(0.5),
                                std::cos(0.5), -std::sin(0.5)) +
                             " 9 1.000000 0.000000 1.000000 0.000000 210 \xAE" "A\xAF\n");
}

TEST_F(GraphicTexts, AnchorsAndPlotAlignments) {
    // The last case uses codes that belong to no row. The two outputs then fall back differently:
    // the print list to 225, which is otherwise paired with alignment 7, and the plot file to
    // alignment 5, which is otherwise paired with 210.
    struct Case { int vertical, horizontal, anchor, alignment; } cases[] = {
        {0, 3, 201, 1}, {0, 4, 202, 2}, {0, 1, 204, 3}, {4, 3, 209, 4}, {4, 4, 210, 5},
        {4, 1, 212, 6}, {2, 3, 225, 7}, {2, 4, 226, 8}, {2, 1, 228, 9}, {7, 9, 225, 5},
    };
    // With scale 2 the point (1, 2) prints as (2, 4), while the plot record keeps 1 and 2: plot
    // files hold model units.
    Begin(0, 0, 10, 10, 2, 2);
    Open_Plot(0, 0, 10, 10);
    for (const auto& c : cases) {
        Write_OLI_Text_Aligned(1, 2, c.vertical, c.horizontal, "%d", 7);
        // Written() and Plot_Written() hand over only what was added since their last call, so
        // each case sees its own line. The literal is split after \xAE because a hexadecimal
        // escape would swallow a following digit or a letter from A to F.
        EXPECT_EQ(Written(), Format(" 9 2.000000 4.000000 2.000000 4.000000 %d \xAE" "7\xAF\n", c.anchor))
            << c.vertical << " " << c.horizontal;
        EXPECT_EQ(Plot_Written(), Format("-text / 1 2 0 2 1 %d 1.000000 2.000000 0.000000 1.2 0. 0.\n    \xAE" "7\xAF\n",
                                         c.alignment))
            << c.vertical << " " << c.horizontal;
    }
}

TEST_F(GraphicTexts, FixedAnchorsWriteTheirPlotAngle) {
    Begin(0, 0, 10, 10, 1, 1);
    Open_Plot(0, 0, 10, 10);
    // The print list expresses the upright text by the anchor 466 alone; the plot file needs the
    // ordinary alignment 5 together with an angle of 90.
    Write_OLI_Text_Code_466(1, 2, "V");
    EXPECT_EQ(Written(), " 9 1.000000 2.000000 1.000000 2.000000 466 \xAEV\xAF\n");
    EXPECT_EQ(Plot_Written(), "-text / 1 2 0 2 1 5 1.000000 2.000000 90. 1.2 0. 0.\n    \xAEV\xAF\n");
    Write_OLI_Text(1, 2, "");  // an empty text: empty marks and length 1
    EXPECT_EQ(Written(), " 2 1.000000 2.000000 \xAE\xAF\n");
    EXPECT_EQ(Plot_Written(), "-text / 1 1 0 2 1 7 1.000000 2.000000 0. 1.2 0. 0.\n    \xAE\xAF\n");
}

TEST_F(GraphicTexts, PlotTextsAreMirroredInDownwardWindows) {
    Begin(0, 26, 15, 0, 1, 1);  // y0 + y1 = 26
    // The window runs downwards, from 26 to 0. The plot file gets y0 + y1 - y, here 26 - 2 = 24,
    // and x stays as it is.
    Open_Plot(0, 26, 15, 0);
    Write_OLI_Text_Code_202(1, 2, "x");
    EXPECT_EQ(Plot_Written(), "-text / 1 2 0 2 1 2 1.000000 24.000000 0. 1.2 0. 0.\n    \xAEx\xAF\n");
}

TEST_F(GraphicTexts, UserTextsAreDataAndFormattedTextsAreCut) {
    Begin(0, 0, 10, 10, 1, 1);
    Open_Plot(0, 0, 10, 10);
    // This writer takes a finished text, not a format. The percent signs must arrive unchanged in
    // both outputs; read as a format, %s and %n would fetch arguments that were never passed.
    Write_OLI_Text(0, 0, "100% %s %n");
    EXPECT_EQ(Written(), " 2 0.000000 0.000000 \xAE" "100% %s %n\xAF\n");
    EXPECT_EQ(Lines_Of(Plot_Written())[1], "    \xAE" "100% %s %n\xAF");

    // The aligned writers do take a format. Of the 300 characters 254 are kept, and the closing
    // mark must still follow them.
    std::string long_text(300, 'a');
    Write_OLI_Text_Aligned(0, 0, 4, 4, "%s", long_text.c_str());
    EXPECT_EQ(Written(), " 9 0.000000 0.000000 0.000000 0.000000 210 \xAE" + std::string(254, 'a') + "\xAF\n");
    Write_OLI_Text_Rotated_Aligned(0, 0, 2, 1, "%s", long_text.c_str());
    EXPECT_NE(Written().find(" 228 \xAE" + std::string(254, 'a') + "\xAF\n"), std::string::npos);
}

// ---- Lines, rectangles and labels ----

TEST_F(GraphicLines, LineInPrintUnitsWidensTheBox) {
    // The scales differ, so exchanging them would show: (1, 2) prints as (1 * 2, 2 * 3) = (2, 6).
    // The bounding box stays in model units and ends at (1, 2).
    Begin(0, 0, 10, 10, 2, 3);
    Reset_OLI_Bounding_Box();
    Draw_OLI_Line(0, 0, 1, 2);
    EXPECT_EQ(Written(), " 1  0.000000 0.000000 2.000000 6.000000\n");
    double x0, y0, x1, y1;
    Get_OLI_Bounding_Box(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 0.0);
    EXPECT_EQ(y0, 0.0);
    EXPECT_EQ(x1, 1.0);
    EXPECT_EQ(y1, 2.0);
}

// A line whose two ends print as the same point draws nothing (the print list's lines have butt
// ends) and is left out of the list and the plot file; its ends still widen the box.  Scale 2:
// a model length d prints as 2 d, written with six decimals, so 2e-7 model units (4e-7 print
// units, under half of the last decimal) is a point and 1e-6 (2e-6 print units) is a line.
TEST_F(GraphicLines, ALineOfNoPrintedLengthIsLeftOut) {
    struct Case {
        double x0, y0, x1, y1;
        const char* written;
    } cases[] = {
        {1, 2, 1, 2, ""},
        {1, 2, 1 + 2e-7, 2 - 2e-7, ""},
        {1, 2, 1 + 1e-6, 2, " 1  2.000000 4.000000 2.000002 4.000000\n"},
        {1, 2, 1, 2 + 1e-6, " 1  2.000000 4.000000 2.000000 4.000002\n"},
        {1, 2, 3, 2, " 1  2.000000 4.000000 6.000000 4.000000\n"},
    };
    for (const Case& c : cases) {
        Begin(0, 0, 10, 10, 2, 2);
        Open_Plot(0, 0, 10, 10);
        Reset_OLI_Bounding_Box();
        Draw_OLI_Line(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(Written(), c.written) << c.x1 << " " << c.y1;
        // The plot file must leave out exactly the lines that the print list leaves out.
        EXPECT_EQ(Plot_Written().empty(), c.written[0] == '\0') << c.x1 << " " << c.y1;
        double x0, y1;
        // Corners that are not wanted may be passed as null.
        Get_OLI_Bounding_Box(&x0, nullptr, nullptr, &y1);
        EXPECT_EQ(x0, 1.0);
        // In the second case the far end lies slightly below the first, so the larger of the two y
        // values is expected.
        EXPECT_EQ(y1, std::max(c.y0, c.y1));
    }
}

TEST_F(GraphicLines, OffsetLineTurnsEachPairAndWritesNoPlotRecord) {
    // A quarter turn takes (x, y) to (y, -x). The cosine of kPi / 2 is not exactly 0, hence the
    // tolerances below.
    Begin(-10, -10, 10, 10, 1, 1, kPi / 2.0);
    Open_Plot(-10, -10, 10, 10);
    Reset_OLI_Bounding_Box();
    Draw_OLI_Offset_Line(1, 0, 2, 0, 3, 0);  // (4, 0) to (5, 0) turned a quarter: (0, -4) to (0, -5)
    // Numbers_Of leaves out the command number, so a line yields just its four coordinates.
    std::vector<double> v = Numbers_Of(Written());
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0], 0.0, 1e-12);
    EXPECT_NEAR(v[1], -4.0, 1e-12);
    EXPECT_NEAR(v[3], -5.0, 1e-12);
    EXPECT_EQ(Plot_Written(), "");
    double x1;
    Get_OLI_Bounding_Box(nullptr, nullptr, &x1, nullptr);
    // The box is widened by the point before turning: x = 3 + 2 = 5, although the printed x is 0.
    EXPECT_EQ(x1, 5.0);
}

TEST_F(GraphicLines, FilledRectangleTakesTheWindowsOrder) {
    Begin(0, 0, 10, 10, 2, 3);
    // The corners are given in no particular order. x runs from 2 to 5 and prints as 4 to 10, y
    // from 1 to 4 and prints as 3 to 12. The command starts with the upper left corner on the
    // paper and ends with the lower right one, so the larger y comes first here and the smaller y
    // in the downward window below.
    Fill_OLI_Rectangle(5, 1, 2, 4);
    EXPECT_EQ(Written(), " 24  4.000000 12.000000 10.000000 3.000000\n");
    Begin(0, 26, 15, 0, 1, 1);  // first y above the second
    Fill_OLI_Rectangle(0, 0, 2.5, 2);
    EXPECT_EQ(Written(), " 24  0.000000 0.000000 2.500000 2.000000\n");
}

TEST_F(GraphicLines, RectangleAreaRecordClosesWithFourDecimals) {
    Begin(0, 0, 10, 10, 1, 1);
    Open_Plot(0, 0, 10, 10);
    // The pen appears as the 2 after each #n; without this call the records of the other tests
    // have 0 there. Each edge names the next corner by #n, and the last one returns to #1.
    Set_Plenko_Pen(2);
    Fill_OLI_Rectangle(5, 1, 2, 4);
    EXPECT_EQ(Plot_Written(),
              "-area / 0 0\n 4 0 ( @1 ( @1 2.000000 1.000000 ) #2 2 0 0 0.0 )\n"
              " 0 ( @2 ( @2 2.000000 4.000000 ) #3 2 0 0 0.0 )\n"
              " 0 ( @3 ( @3 5.000000 4.000000 ) #4 2 0 0 0.0 )\n"
              " 0 ( @4 ( @4 5.0000 1.0000 ) #1 2 0 0 0.0 )\n");
}

TEST_F(GraphicLines, RectangleWithHole) {
    Begin(0, 0, 10, 10, 1, 1);
    Open_Plot(0, 0, 10, 10);
    // The print list has no holes. It paints the inner rectangle over the outer one after
    // switching to pattern 0, whereas the plot file describes both outlines as one area with one
    // hole, whose corners are numbered on from 5.
    Fill_OLI_Rectangle_With_Hole(0, 0, 4, 4, 1, 1, 3, 3);
    EXPECT_EQ(Written(), " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n 24  1.000000 3.000000 3.000000 1.000000\n");
    std::string area = Plot_Written();
    EXPECT_EQ(area.substr(0, 15), "-area / 1 0\n 4 ");
    EXPECT_NE(area.find(" 0 ( @4 ( @4 4.0000 0.0000 ) #1 0 0 0 0.0 )\n 4 0 ( @5 ( @5 1.000000 1.000000 ) #6"),
              std::string::npos);
    // An inner rectangle touching the outer edge is no hole; pattern 0 stays written.
    Fill_OLI_Rectangle_With_Hole(0, 0, 4, 4, 0, 1, 3, 3);
    EXPECT_EQ(Written(), " 24  0.000000 4.000000 4.000000 0.000000\n 20  0\n");
    EXPECT_EQ(Plot_Written().substr(0, 15), "-area / 0 0\n 4 ");
}

TEST_F(GraphicLines, LabelBoxSizes) {
    // Half height 0.8 x 0.3 = 0.24; half width 0.24 for one character, 0.24 x 8 for ten.
    struct Case { const char* text; double half_width; } cases[] = {{"7", 0.24}, {"0123456789", 1.92}};
    Begin(-10, -10, 10, 10, 1, 1);
    for (const auto& c : cases) {
        // The box is centred on the point, so its corners are plus and minus the half sizes. The
        // upper left corner comes first, as for any filled rectangle in an upward window.
        Draw_OLI_Label_Box(c.text, 0, 0, 0.3, 1);
        std::vector<std::string> fills = Lines_Starting(Written(), " 24 ");
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0], Format(" 24  %lf %lf %lf %lf", -c.half_width, 0.24, c.half_width, -0.24)) << c.text;
    }
    // The percent sign at the end shows that the text is not taken as a format.
    Write_OLI_Boxed_Text(0, 0, 0.3, 1, "50%");
    std::string text = Written();
    // rfind with start position 0 can only match at the beginning, so this tests the prefix.
    EXPECT_EQ(text.rfind(" 4 2\n 30\n 52\n 20  0\n 24 ", 0), 0u);
    EXPECT_NE(text.find("\xAE" "50%\xAF"), std::string::npos);
    Write_OLI_Boxed_Number(0, 0, 0.3, 12);
    EXPECT_EQ(Written().substr(0, 14), " 13 0.300000\n ");
}

TEST_F(GraphicLines, ArrowLineHasItsHeadAtTheFirstPoint) {
    Begin(-10, -10, 10, 10, 1, 1);
    // A head of length 2 and width 1 ends at x = 2, half the width above and below the line: (2,
    // 0.5) and (2, -0.5).
    Draw_OLI_Arrow_Line(0, 0, 10, 0, 2, 1);
    EXPECT_EQ(Written(), " 30\n 52\n 1  0.000000 0.000000 10.000000 0.000000\n"
                         " 1  0.000000 0.000000 2.000000 0.500000\n"
                         " 1  0.000000 0.000000 2.000000 -0.500000\n 31\n 53\n");
}

// ---- Arcs, circles, rings and slots ----

TEST_F(GraphicArcs, ArcOnTheGridFromAngleZero) {
    Begin(-2, -2, 2, 2, 1, 1);
    // The arguments after the centre are diameter, start angle and sweep: radius 1, from 10 to 40
    // degrees.
    Draw_OLI_Arc(0, 0, 2, 10, 30);
    // Inner points lie on multiples of 5.625 degrees counted from angle 0, not from the start of
    // the arc. Between 10 and 40 these are 11.25 to 39.375, six points, and with the two ends they
    // give seven lines, the first and last shorter than a step.
    const double ends[] = {10, 11.25, 16.875, 22.5, 28.125, 33.75, 39.375, 40};
    std::string expected;
    for (int i = 0; i < 7; ++i) expected += Unit_Arc_Line(ends[i], ends[i + 1]) + "\n";
    EXPECT_EQ(Written(), expected);
}

TEST_F(GraphicArcs, SweepDecidesTheStepAndNegativeStartsTurnOnce) {
    Begin(-2, -2, 2, 2, 1, 1);
    // A half circle still uses the fine step of 5.625 degrees. The full circle below takes 11.25,
    // which gives 360 / 11.25 = 32 lines.
    Draw_OLI_Arc(0, 0, 2, 0, 180);
    EXPECT_EQ(Lines_Of(Written())[0], Unit_Arc_Line(0, 5.625));
    Draw_OLI_Arc(0, 0, 2, 0, 360);
    std::vector<std::string> full = Lines_Of(Written());
    EXPECT_EQ(full[0], Unit_Arc_Line(0, 11.25));
    // Only a lower bound, so an extra short piece at the closing point would be accepted.
    EXPECT_GE(full.size(), 32u);
    Draw_OLI_Arc(0, 0, 2, -90, 180);  // from 270 to 450 degrees: the right half
    std::vector<std::string> half = Lines_Of(Written());
    std::vector<double> first = Numbers_Of(half.front());
    EXPECT_NEAR(first[0], 0.0, 1e-9);
    EXPECT_NEAR(first[1], -1.0, 1e-9);
    std::vector<double> last = Numbers_Of(half.back());
    EXPECT_NEAR(last[2], 0.0, 1e-9);
    EXPECT_NEAR(last[3], 1.0, 1e-9);
    // The arc must stay on the right side. Taking the wrong half would reach x = -1; the small
    // tolerance only covers the rounding at the two ends on the axis.
    for (const std::string& line : half) EXPECT_GE(Numbers_Of(line)[0], -1e-9) << line;
}

TEST_F(GraphicArcs, ArcInThePlotFileIsAGroupOfLines) {
    Begin(-2, -2, 2, 2, 1, 1);
    Open_Plot(-2, -2, 2, 2);
    Draw_OLI_Arc(0, 0, 2, 10, 30);
    std::string plot = Plot_Written();
    EXPECT_EQ(plot.substr(0, 11), "-opengroup\n");
    EXPECT_EQ(Lines_Starting(plot, "-line").size(), 7u);
    EXPECT_EQ(plot.substr(plot.size() - 12), "-closegroup\n");
    // In the plot file this variant leaves its group empty.
    Draw_OLI_Arc_From_Centre(0, 0, 2, 10, 30);
    EXPECT_EQ(Plot_Written(), "-opengroup\n-closegroup\n");
    // Written() was not called after the first arc, so the 14 lines are the 7 of each arc.
    EXPECT_EQ(Lines_Of(Written()).size(), 14u);
}

TEST_F(GraphicArcs, SectorPointsOnTheCoarseGrid) {
    Begin(-2, -2, 2, 2, 1, 1);
    // The polygon starts with the centre and goes on with the arc points. The step is 11.25
    // degrees even for this sweep of 30, where Draw_OLI_Arc takes 5.625: the two ends and three
    // grid points make, with the centre, the count of 6.
    Fill_OLI_Sector(0, 0, 2, 10, 30);
    std::string expected = " 18 6 0.000000 0.000000";
    for (double a : {10.0, 11.25, 22.5, 33.75, 40.0})
        expected += Format(" %lf %lf", std::cos(a * kPi / 180.0), std::sin(a * kPi / 180.0));
    EXPECT_EQ(Written(), expected + "\n");
}

TEST_F(GraphicArcs, CircleAndRingWithPlotAreas) {
    Begin(-5, -5, 5, 5, 2, 2);
    Open_Plot(-5, -5, 5, 5);
    Reset_OLI_Bounding_Box();
    // The third argument is the diameter. The first point lies at angle 0, at (1 + 1, 1), and
    // prints as (4, 2) with scale 2.
    Fill_OLI_Circle(1, 1, 2);
    std::vector<double> v = Numbers_Of(Written());
    ASSERT_EQ(v.size(), 65u);  // the count and 32 points
    EXPECT_EQ(v[0], 32);
    EXPECT_DOUBLE_EQ(v[1], 4.0);  // (1 + 1) x 2
    EXPECT_DOUBLE_EQ(v[2], 2.0);
    double min_x, max_y;
    Get_OLI_Bounding_Box(&min_x, nullptr, nullptr, &max_y);
    // The box reaches further than the circle itself: 1 - 2 = -1 and 1 + 2 = 3, where the radius
    // alone would give 0 and 2.
    EXPECT_EQ(min_x, -1.0);  // widened by the diameter
    EXPECT_EQ(max_y, 3.0);
    // The plot file keeps the circle as two curved edges between its top (1, 2) and bottom (1, 0),
    // marked by the closing 1.000000 where straight edges have 0.0.
    EXPECT_EQ(Plot_Written(), "-opengroup\n-area / 0 0\n 2 0 ( @1 ( @1 1.000000 2.000000 ) #2 0 0 0 1.000000 )\n"
                              " 0 ( @2 ( @2 1.000000 0.000000 ) #1 0 0 0 1.000000 )\n-closegroup\n");
    Fill_OLI_Ring(0, 0, 4, 2);
    // Both circles go into one polygon command of 66 points: the count and 132 coordinates.
    EXPECT_EQ(Numbers_Of(Written()).size(), 1u + 2u * 66u);
    std::string ring = Plot_Written();
    EXPECT_EQ(ring.substr(0, 27), "-opengroup\n-area / 1 0\n 2 0");
    EXPECT_NE(ring.find(" 2 0 ( @5 ( @5 0.000000 1.000000 ) #6 0 0 0 1.000000 )"), std::string::npos);
}

TEST_F(GraphicArcs, SlotsSpanTheirOverallSize) {
    // The two directions read the sizes differently. A horizontal slot of 6 by 2 is 6 long
    // including its round ends; a vertical one of 2 by 6 is 6 + 2 = 8 long, from -4 to 4, the ends
    // being added to h.
    struct Case { double w, h, min_x, max_x, min_y, max_y; } cases[] = {
        {6, 2, -3, 3, -1, 1},   // horizontal: w by h
        {2, 6, -1, 1, -4, 4},   // vertical: w by h + w
    };
    Begin(-10, -10, 10, 10, 1, 1);
    for (const auto& c : cases) {
        Fill_OLI_Slot(0, 0, c.w, c.h);
        std::vector<double> v = Numbers_Of(Written());
        // Each round end has 17 points, 16 steps of 11.25 degrees, so there are 34 points and 1 +
        // 2 * 34 = 69 numbers.
        ASSERT_EQ(v.size(), 69u);
        EXPECT_EQ(v[0], 34);
        double lo_x = 1e9, hi_x = -1e9, lo_y = 1e9, hi_y = -1e9;
        // Starts at 1 to pass over the count; from there x and y alternate.
        for (std::size_t i = 1; i < v.size(); i += 2) {
            lo_x = std::min(lo_x, v[i]);
            hi_x = std::max(hi_x, v[i]);
            lo_y = std::min(lo_y, v[i + 1]);
            hi_y = std::max(hi_y, v[i + 1]);
        }
        EXPECT_NEAR(lo_x, c.min_x, 1e-9) << c.w;
        EXPECT_NEAR(hi_x, c.max_x, 1e-9) << c.w;
        EXPECT_NEAR(lo_y, c.min_y, 1e-9) << c.w;
        EXPECT_NEAR(hi_y, c.max_y, 1e-9) << c.w;
        Draw_OLI_Slot(0, 0, c.w, c.h);
        EXPECT_EQ(Lines_Starting(Written(), " 1 ").size(), 34u) << c.w;  // 2 x 16 arc segments, 2 sides
    }
}

TEST_F(GraphicArcs, CircledTextDiameter) {
    // 1.52 x 0.25 x 1.5 = 0.57 for one character, 2 x 1.52 x 0.25 = 0.76 for two.
    struct Case { const char* text; double diameter; } cases[] = {{"7", 0.57}, {"12", 0.76}};
    Begin(-10, -10, 10, 10, 1, 1);
    for (const auto& c : cases) {
        Write_OLI_Circled_Text(0, 0, 0.25, 1, c.text);
        std::vector<std::string> fills = Lines_Starting(Written(), " 18 ");
        ASSERT_EQ(fills.size(), 1u);
        // Number 0 is the point count and number 1 the x of the first point. That point lies at
        // angle 0 of a circle about the origin, so it is the radius.
        EXPECT_NEAR(Numbers_Of(fills[0])[1], c.diameter / 2, 1e-6) << c.text;
    }
    Write_OLI_Circled_Number(0, 0, 0.25, 1, 7);
    EXPECT_EQ(Written().rfind(" 30\n 52\n 38 0   0\n 20  0\n 4 2\n 18 32 ", 0), 0u);
}

// ---- Polygons ----

TEST_F(GraphicPolygons, PatternSwitchAndCallerArrays) {
    Begin(-20, -20, 20, 20, 1, 1, 0.3);
    Open_Plot(-20, -20, 20, 20);
    Reset_OLI_Bounding_Box();
    double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
    // With patterns switched off Fill_OLI_Polygon does nothing at all: no output, and the box
    // keeps its reset value of 1e100. The switch stays off for the rest of the test, and
    // Write_OLI_Filled_Polygon draws in spite of it.
    Set_OLI_Patterns_Enabled(0);
    Fill_OLI_Polygon(4, xs, ys);
    EXPECT_EQ(Written(), "");
    EXPECT_EQ(Plot_Written(), "");
    double min_x;
    Get_OLI_Bounding_Box(&min_x, nullptr, nullptr, nullptr);
    EXPECT_EQ(min_x, 1e100);

    Write_OLI_Filled_Polygon(4, xs, ys);
    std::vector<double> v = Numbers_Of(Written());
    ASSERT_EQ(v.size(), 9u);
    EXPECT_NEAR(v[3], 10 * std::cos(0.3), 1e-6);  // the second point turned
    EXPECT_NEAR(v[4], -10 * std::sin(0.3), 1e-6);
    // The arrays must come back with the caller's values although the output is turned. The
    // tolerance allows for turning them in place and back again, which costs a little rounding.
    const double x_back[4] = {0, 10, 10, 0}, y_back[4] = {0, 0, 10, 10};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(xs[i], x_back[i], 1e-12);
        EXPECT_NEAR(ys[i], y_back[i], 1e-12);
    }
    double bx0, by0, bx1, by1;
    Get_OLI_Bounding_Box(&bx0, &by0, &bx1, &by1);
    // The box is that of the polygon before turning, from (0, 0) to (10, 10).
    EXPECT_EQ(bx0 + by0, 0.0);
    EXPECT_EQ(bx1 + by1, 20.0);
    std::string area = Plot_Written();
    EXPECT_EQ(area.substr(0, 16), "-area / 0 0\n 4 0");
    EXPECT_NE(area.find(" #1 0 0 1 0.0 )\n"), std::string::npos);  // the last edge closes to the first point
}

TEST_F(GraphicPolygons, PolylineOpenAndClosed) {
    Begin(-20, -20, 20, 20, 1, 1);
    const double xs[3] = {0, 1, 2}, ys[3] = {0, 1, 0};
    // A negative count leaves the line open: three points give two lines. The positive count adds
    // the closing line, written from the first point to the last.
    Draw_OLI_Polyline(-3, xs, ys);
    EXPECT_EQ(Lines_Of(Written()).size(), 2u);
    Draw_OLI_Polyline(3, xs, ys);
    std::vector<std::string> lines = Lines_Of(Written());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], " 1  0.000000 0.000000 2.000000 0.000000");
    // A single point has no line to draw, not even a closing one.
    Draw_OLI_Polyline(1, xs, ys);
    EXPECT_EQ(Written(), "");
}

TEST_F(GraphicPolygons, BarAlongALine) {
    Begin(-20, -20, 20, 20, 1, 1);
    // The width of 2 lies half on each side of the axis, so the corners are at y = -1 and y = 1.
    // The filled polygon comes first and its four edges follow, the closing edge last; drawn
    // earlier, they could be covered by the fill.
    Draw_OLI_Bar(0, 0, 10, 0, 2, 1);
    std::vector<std::string> lines = Lines_Of(Written());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], " 18 4 0.000000 -1.000000 10.000000 -1.000000 10.000000 1.000000 0.000000 1.000000 ");
    EXPECT_EQ(lines[4], " 1  0.000000 -1.000000 0.000000 1.000000");
}

TEST_F(GraphicPolygons, HolesAreBlankPolygonsAndOneArea) {
    Begin(-20, -20, 20, 20, 1, 1);
    Open_Plot(-20, -20, 20, 20);
    double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
    int hole_counts[1] = {3};
    double hx[3] = {1, 2, 1}, hy[3] = {1, 1, 2};
    // Round holes are given by centre and area. The radius is the square root of area / pi, so the
    // polygon starts at (6, 5) and its next x is 5 + cos 11.25 degrees = 5.980785.
    const double cx[1] = {5}, cy[1] = {5}, area[1] = {kPi};  // area pi: radius 1
    Fill_OLI_Polygon_With_Holes(4, xs, ys, 1, hole_counts, hx, hy, 1, cx, cy, area);
    std::vector<std::string> lines = Lines_Of(Written());
    // The outer polygon, one switch to pattern 0 for both holes, the triangle and the circle.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], " 20  0");
    EXPECT_EQ(lines[2], " 18 3 1.000000 1.000000 2.000000 1.000000 1.000000 2.000000 ");
    EXPECT_EQ(lines[3].substr(0, 33), " 18 32 6.000000 5.000000 5.980785");
    std::string plot = Plot_Written();
    // Both kinds of hole count, which makes 2. The corners are numbered through the whole area: 1
    // to 4 for the outline, 5 to 7 for the triangle, 8 and 9 for the two curved edges of the
    // circle.
    EXPECT_EQ(plot.substr(0, 16), "-area / 2 0\n 4 0");
    EXPECT_NE(plot.find(" 3 0 ( @5 ( @5 1.000000 1.000000 ) #6 0 0 1 0.0 )"), std::string::npos);
    EXPECT_NE(plot.find(" 2 0 ( @8 ( @8 5.000000 6.000000 ) #9 0 0 0 1.000000 )"), std::string::npos);
}

}  // namespace
