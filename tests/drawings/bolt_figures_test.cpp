// Bolt figures in side view and in plan: each case a row with its input and the parts it draws
// (shank, washers, head, nut, bolt end) worked out from the proportions, the colours of the two
// switches, and one figure of all of them kept as an expected file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawings/drawings.h"
#include "printlist/figure_render.h"
#include "printlist/graphics_fixture.h"
#include "toolkit/toolkit.h"

namespace {

const double kPi = 3.141592653589793;

class BoltFigures : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Init_Plot_Colour_Table();
        Begin(0, 145, 215, 0, 0.1, 0.1);  // 21.5 x 14.5 cm, y down the page
    }
    static int Count(const std::string& text, const std::string& prefix) {
        return static_cast<int>(Lines_Starting(text, prefix).size());
    }
};

// An M16 set: e = 8, f = 13.5, head 10, nut 13, washers 3 thick and 15 wide (half widths).
struct SideCase {
    const char* what;
    double x0, y0, x1, y1, l, m;
    int orientation, colour_switch;
    int washers;            // filled 4-point washers
    int blocks;             // head and nut (8 points each)
    int ends;               // bolt ends (6 points)
    const char* shank;      // the filled shank " 24" in print units
};

const SideCase kSide[] = {
    // Axis along y, head up: the shank from y0 - l to y1 + m, 16 wide.
    {"orientation 1, both washers", 20, 20, 20, 40, 3, 3, 1, 0, 2, 2, 1, " 24  1.200000 1.700000 2.800000 4.300000"},
    {"orientation 1 without washers", 55, 20, 55, 40, 0, 0, 1, 0, 0, 2, 1,
     " 24  4.700000 2.000000 6.300000 4.000000"},
    {"washers of 0.1 are not drawn", 90, 20, 90, 40, 0.1, 0.1, 1, 0, 0, 2, 1,
     " 24  8.200000 1.990000 9.800000 4.010000"},
    {"washers of 0.11 are", 125, 20, 125, 40, 0.11, 0.11, 1, 0, 2, 2, 1,
     " 24  11.700000 1.989000 13.300000 4.011000"},
    {"own colour everywhere", 160, 20, 160, 40, 3, 3, 1, -1, 2, 2, 1, " 24  15.200000 1.700000 16.800000 4.300000"},
    // Axis along y, head down: the shank from y0 - m to y1 + l.
    {"orientation 3", 195, 20, 195, 40, 3, 1, 3, 0, 2, 2, 1, " 24  18.700000 1.900000 20.300000 4.300000"},
    // Axis along x with the first face on the +x side.
    {"orientation 0, head toward +x", 60, 80, 40, 80, 3, 3, 0, 0, 2, 2, 1, " 24  3.700000 7.200000 6.300000 8.800000"},
    // Washers of different thickness: the shank from x0 + m to x1 - l meets both.
    {"orientation 2, head toward -x", 150, 80, 130, 80, 4, 2, 2, 0, 2, 2, 1,
     " 24  12.600000 7.200000 15.200000 8.800000"},
    {"orientation 5 draws nothing", 20, 120, 20, 120, 3, 3, 5, 0, 0, 0, 0, ""},
};

TEST_F(BoltFigures, SideViewsAndPlansFigure) {
    for (const SideCase& c : kSide) {
        Draw_Print_Bolt(c.x0, c.y0, c.x1, c.y1, 8, 13.5, 10, 13, c.l, c.m, 15, c.orientation, 10, 26, c.colour_switch);
        const std::string text = Written();
        EXPECT_EQ(Count(text, " 18 4"), c.washers) << c.what;
        EXPECT_EQ(Count(text, " 18 8"), c.blocks) << c.what;
        EXPECT_EQ(Count(text, " 18 6"), c.ends) << c.what;
        if (*c.shank) {
            EXPECT_EQ(Lines_Starting(text, " 24 "), std::vector<std::string>{c.shank}) << c.what;
        } else {
            // Only the state, the colour and the pattern.
            EXPECT_EQ(text, " 30\n 52\n50 30 150 30\n 20  26\n 31\n 53\n") << c.what;
        }
        // Lines black and washers brown with the switch 0; all in the colour with -1.
        const bool own = c.colour_switch < 0;
        if (c.blocks > 0) {
            EXPECT_EQ(Count(text, "50 0 0 0") == 0, own) << c.what;
        }
        if (c.washers > 0) {
            EXPECT_EQ(Count(text, "50 128 64 0") > 0, !own) << c.what;
        }
    }
    // The head of orientation 1 stands on the washer: its corners from y0 - l up by g = 10, the
    // outer chamfer 0.2 g with corners moved in by 2 f / 12.
    Draw_Print_Bolt(95, 70, 95, 90, 8, 12, 10, 13, 0, 0, 15, 1, 10, 26, 0);
    const std::vector<double> head = Numbers_Of(Lines_Starting(Written(), " 18 8")[0]);
    const double head_xy[16] = {83, 70, 83, 62, 85, 60, 105, 60, 107, 62, 107, 70, 105, 70, 85, 70};
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(head[1 + i], 0.1 * head_xy[i], 1e-9) << i;

    Draw_Print_Rotated_Bolt(60, 120, 20, 8, 13.5, 10, 13, 3, 3, 15, kPi / 6, 10, 26, 0);
    std::string text = Written();
    EXPECT_EQ(Count(text, " 18 4"), 3);  // the shank and the two washers
    EXPECT_EQ(Count(text, " 18 8"), 2);
    EXPECT_EQ(Count(text, " 18 6"), 1);

    // Plans: washer disc, hexagon and the broken hole circle, each only above 0.1.
    Draw_Print_Bolt_Plan(100, 120, 0.1, 0.1, 0.1, 10, 26, 0, 1);
    EXPECT_EQ(Written(), "");
    Draw_Print_Bolt_Plan(125, 120, 9, 0.1, 0.1, 10, 26, 0, 1);
    text = Written();
    EXPECT_EQ(text.rfind(" 38 2 0.03 0.05 0\n", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 10), " 38 0   0\n");
    EXPECT_EQ(Count(text, " 1  "), 16);
    Draw_Print_Bolt_Plan(155, 120, 9, 15, 18, 10, 26, -1, 1);  // outlines grey
    text = Written();
    EXPECT_EQ(Count(text, " 18 16"), 1);
    EXPECT_EQ(Count(text, " 18 6"), 1);
    EXPECT_EQ(Count(text, "50 110 110 110"), 3);
    Draw_Print_Bolt_Plan(192, 120, 9, 15, 18, 10, 26, 0, 1);
    Draw_Print_Bolt_Plan_Outline(192, 80, 9, 15, 18, 1, 0);
    text = Written();
    EXPECT_EQ(Count(text, " 18 "), 2);  // the outline form fills nothing
    Write_OLI_Graphic_Command(out.stream(), " -1\n");
    Expect_Figure_In("drawings", out.Text(), "bolt_figures");
}

}  // namespace
