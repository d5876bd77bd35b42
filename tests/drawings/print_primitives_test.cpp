// Print drawing primitives: the turning rules with their exact quarter turns, quarter-ellipse
// points and what each shape writes (or leaves out) into an open figure at scale 1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawings/drawings.h"
#include "drawings/print_primitives_internal.h"
#include "printlist/graphics_fixture.h"
#include "toolkit/toolkit.h"

namespace {

const double kPi = 3.141592653589793;

class PrintPrimitives : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Init_Plot_Colour_Table();
        Set_OLI_Patterns_Enabled(1);
        Begin(-100, 100, 100, -100, 1, 1);
    }
    static int Count(const std::string& text, const std::string& prefix) {
        return static_cast<int>(Lines_Starting(text, prefix).size());
    }
};

TEST_F(PrintPrimitives, TurningRules) {
    // (1, 0) a quarter turn about the origin: x' = c, y' = -s.  0.0003 short of pi/2 the exact
    // pair is taken.
    double x = 1, y = 0, xe = 1, ye = 0;
    Rotate_Print_Point(&x, &y, 0, 0, kPi / 2 - 0.0003);
    Rotate_Print_Point(&xe, &ye, 0, 0, kPi / 2);
    EXPECT_EQ(x, 6.123233995736766e-17);
    EXPECT_EQ(y, -1.0);
    EXPECT_EQ(xe, x);
    // 0.0002 short of a full turn: the first rule leaves the point, the second turns it by the
    // library sine (y' = -sin(2 pi - 0.0002) = 0.0002).
    double xs[4] = {1, 0, 0, 0}, ys[4] = {0, 0, 0, 0};
    Rotate_Print_Points(0, 0, xs, ys, 1, 2 * kPi - 0.0002);
    EXPECT_EQ(ys[0], 0.0);
    Rotate_Print_Quad(xs, ys, 0, 0, 2 * kPi - 0.0002);
    EXPECT_NEAR(ys[0], std::sin(0.0002), 1e-15);

    // Quarter points: offset 12 with n = 3 gives 13, 14 and 15 pi/8; reversed with direction -1.
    double px[3], py[3];
    Calc_Print_Ellipse_Quarter_Points(0, 0, 1, 2, px, py, 12, 3, 1);
    EXPECT_NEAR(px[0], std::sin(13 * kPi / 8), 1e-15);
    EXPECT_NEAR(py[2], -2 * std::cos(15 * kPi / 8), 1e-15);
    Calc_Print_Ellipse_Quarter_Points(0, 0, 1, 2, px, py, 12, 3, -1);
    EXPECT_NEAR(px[0], std::sin(15 * kPi / 8), 1e-15);
    Calc_Print_Quarter_Points(px, py, 0, 0, 0, 1, 1, -1);  // pi/8 and 3 pi/8 swapped
    EXPECT_NEAR(px[0], std::sin(3 * kPi / 8), 1e-15);
    EXPECT_NEAR(px[2], std::sin(kPi / 8), 1e-15);
}

TEST_F(PrintPrimitives, OutlineConventions) {
    // Framed rectangle without fill: four coloured sides; without pen: only the fill.
    Draw_Print_Framed_Rectangle(0, 0, 10, 5, -1, 34, 1, 0);
    std::string text = Written();
    EXPECT_EQ(Count(text, " 1  "), 4);
    EXPECT_EQ(Count(text, " 18 "), 0);
    EXPECT_EQ(Lines_Starting(text, " 1  ")[1], " 1  0.000000 5.000000 10.000000 5.000000");
    Draw_Print_Framed_Rectangle(0, 0, 10, 5, 5, 34, -1, 0);
    text = Written();
    EXPECT_EQ(Count(text, " 1  "), 0);
    EXPECT_EQ(Count(text, " 18 4"), 1);
    EXPECT_EQ(text.rfind(" 30\n", 0), 0u);  // bracketed by the graphic state
    // 16-gon: nothing up to r 0.1; above a closed outline of 16 sides; a negative pen outlines in
    // the fill colour with pen 1.
    Draw_Print_Circle16(0, 0, 0.1, 5, 34, 1, 0);
    EXPECT_EQ(Written(), "");
    Draw_Print_Circle16(0, 0, 0.11, 5, 34, -1, 0);
    text = Written();
    EXPECT_EQ(Count(text, " 18 16"), 1);
    EXPECT_EQ(Count(text, " 1  "), 16);
    EXPECT_EQ(Count(text, " 4 1"), 1);
    EXPECT_EQ(Count(text, "50 0 0 0"), 0);  // no outline colour of its own
    // Quadrant triangles: a fifth quadrant or no radius write nothing.
    Draw_Print_Quadrant_Triangle(0, 0, 5, 4, 2, 1, 0);
    Draw_Print_Quadrant_Triangle(0, 0, 0, 1, 2, 1, 0);
    EXPECT_EQ(Written(), "");
    // Quadrant 0: legs along +x and -y, filled with pattern 64.
    Draw_Print_Quadrant_Triangle(0, 0, 5, 0, 2, 1, 0);
    text = Written();
    EXPECT_EQ(Count(text, " 20  64"), 1);
    EXPECT_EQ(Lines_Starting(text, " 18 3")[0], " 18 3 0.000000 0.000000 5.000000 0.000000 0.000000 -5.000000 ");
    // Slotted holes shorter than their radius are not drawn.
    Draw_Print_Slotted_Hole(0, 0, 5, 5 - 0.02, 0, 5, 34, 1, 0);
    Draw_Print_Slotted_Hole(0, 0, 5, 0, 0, 5, 34, 1, 0);
    EXPECT_EQ(Written(), "");
    Draw_Print_Slotted_Hole(0, 0, 5, 20, 0, -1, 34, 1, 0);
    EXPECT_EQ(Count(Written(), " 1  "), 18);
}

TEST_F(PrintPrimitives, WeldTriangle) {
    // Kind 2 (+a, -b): (x, y), (x + a, y), (x + a, y - b), turned by a quarter turn about (x, y):
    // (a, 0) -> (0, -a) and (a, -b) -> (-b, -a).
    Draw_Print_Weld_Triangle(2, 2, 0, 0, 0, 4, 3, kPi / 2);
    const std::string text = Written();
    ASSERT_EQ(Count(text, " 18 3"), 1);
    std::vector<double> v = Numbers_Of(Lines_Starting(text, " 18 3")[0]);
    ASSERT_EQ(v.size(), 7u);
    EXPECT_NEAR(v[3], 0.0, 1e-12);
    EXPECT_NEAR(v[4], -4.0, 1e-12);
    EXPECT_NEAR(v[5], -3.0, 1e-12);
    EXPECT_NEAR(v[6], -4.0, 1e-12);
    EXPECT_EQ(Count(text, " 1  "), 3);
}

}  // namespace
