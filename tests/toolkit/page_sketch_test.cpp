// Page sketch transform and shapes: points transformed by hand, the item counts of circles, arcs
// and discs, the sketch-lines switch, dimension lines and filled polygons drawn on the screen.
#include <cmath>
#include <vector>

#include "toolkit/page_sketch.h"
#include "toolkit/page_style.h"
#include "toolkit/view_area_fixture.h"

namespace {

class PageSketch : public ViewAreaTest {
protected:
    int area = -1;
    void SetUp() override {
        ViewAreaTest::SetUp();
        Reset_Page_Style();
        Reset_Sketch_Transform();
        area = Create_Scrollable_View_Area(20, 20, 420, 320, 0, 0);
        Begin_Page_Items(area);
    }
    void TearDown() override {
        Reset_Sketch_Transform();
        Reset_Page_Style();
        ViewAreaTest::TearDown();
    }
    int Count(int kind) {
        int n = 0;
        for (const ViewAreaItem* i : Items(area)) n += i->kind == kind;
        return n;
    }
    struct Segment {
        int x1, y1, x2, y2;
        bool operator==(const Segment&) const = default;
    };
    std::vector<Segment> Lines() {
        std::vector<Segment> lines;
        for (const ViewAreaItem* i : Items(area))
            if (i->kind == VIEW_ITEM_LINE) lines.push_back({i->x1, i->y1, i->x2, i->y2});
        return lines;
    }
};

TEST_F(PageSketch, PointsAreTurnedScaledAndShiftedAndBack) {
    struct Case {
        double ox, oy, angle, scale;
        double x, y;
        double sx, sy;  // worked by hand: X = x s - ox, Y = y s - oy, x' = X c + Y s, y' = Y c - X s
    } cases[] = {
        {0, 0, 0, 1, 10, 0, 10, 0},                                // start values: pixels
        {0, 0, M_PI / 2, 2, 1, 0, 0, -2},                          // X = 2: x' = 0, y' = -2
        {10, 20, 0, 0.5, 100, 60, 40, 10},                         // (50 - 10, 30 - 20)
        {0, 0, M_PI / 6, 1, 10, 0, 8.6602540378, -5},              // 10 cos 30, -10 sin 30
        {5, -5, M_PI, 1, 10, 10, -5, -15},                         // X = 5, Y = 15, turned half
    };
    for (const Case& c : cases) {
        Set_Sketch_Transform(c.ox, c.oy, c.angle, c.scale);
        double x = c.x, y = c.y;
        Sketch_To_Screen(&x, &y);
        EXPECT_NEAR(x, c.sx, 1e-9) << c.x << ", " << c.y << " angle " << c.angle;
        EXPECT_NEAR(y, c.sy, 1e-9) << c.x << ", " << c.y << " angle " << c.angle;
        Screen_To_Sketch(&x, &y);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
    }
    Set_Sketch_Transform(7, 3, 0.4, 2);
    EXPECT_DOUBLE_EQ(Get_Sketch_Scale(), 2);
    EXPECT_NEAR(Sketch_Screen_Distance(0, 0, 3, 4), 10.0, 1e-12);  // 5 units at 2 px each
}

TEST_F(PageSketch, LinesAreRoundedHalfAwayFromZeroInTheTextColour) {
    Set_Page_Text_Colour(0x123456);
    Add_Sketch_Line(0, 0, 10, 0);
    Set_Sketch_Transform(0, 0, M_PI / 6, 1);
    Add_Sketch_Line(0, 0, 10, 0);  // (8.66, -5.0) -> (9, -5)
    Set_Sketch_Transform(0, 0, 0, 0.5);
    Add_Sketch_Line(-5, 5, 3, -3);  // (-2.5, 2.5) -> (-3, 3); (1.5, -1.5) -> (2, -2)
    EXPECT_EQ(Lines(), (std::vector<Segment>{{0, 0, 10, 0}, {0, 0, 9, -5}, {-3, 3, 2, -2}}));
    EXPECT_EQ(Items(area).at(0)->colour, 0x123456);
}

TEST_F(PageSketch, ShapesAddTheirLinesAndTheSwitchSuppressesOnlyLines) {
    const double xs[3] = {0, 10, 0}, ys[3] = {0, 0, 10};
    struct Case {
        const char* name;
        void (*add)(const double*, const double*);
        int lines, filled;
    } cases[] = {
        {"rectangle", [](const double*, const double*) { Add_Sketch_Rectangle(0, 0, 10, 5); }, 4, 0},
        {"circle", [](const double*, const double*) { Add_Sketch_Circle(50, 50, 20); }, 72, 0},
        // 0 to 90 degrees: points at 0, 5, ... 85 and the end: 18 lines
        {"quarter arc", [](const double*, const double*) { Add_Sketch_Arc(50, 50, 20, 0, M_PI / 2); }, 18, 0},
        {"arc of three turns", [](const double*, const double*) { Add_Sketch_Arc(50, 50, 20, 0, 6 * M_PI); }, 72, 0},
        {"arc backwards", [](const double*, const double*) { Add_Sketch_Arc(50, 50, 20, 1, 1); }, 0, 0},
        {"triangle", [](const double* x, const double* y) { Add_Sketch_Polygon(3, x, y); }, 3, 0},
        {"filled rectangle", [](const double*, const double*) { Add_Sketch_Filled_Rectangle(0, 0, 5, 5); }, 0, 1},
        // pi/32 below radius 10: t = 0 .. 14 d (15 d + d = pi/2 is not below it)
        {"disc 9.99", [](const double*, const double*) { Add_Sketch_Disc(50, 50, 9.99); }, 0, 15},
        {"disc 10", [](const double*, const double*) { Add_Sketch_Disc(50, 50, 10); }, 0, 31},
        {"disc 100", [](const double*, const double*) { Add_Sketch_Disc(50, 50, 100); }, 0, 63},
    };
    for (int lines_on : {1, 0}) {
        Set_Sketch_Lines_Enabled(lines_on);
        for (const Case& c : cases) {
            Clear_Scrollable_View_Area(area);
            c.add(xs, ys);
            EXPECT_EQ(Count(VIEW_ITEM_LINE), lines_on ? c.lines : 0) << c.name << " lines " << lines_on;
            EXPECT_EQ(Count(VIEW_ITEM_FILLED_RECTANGLE), c.filled) << c.name << " lines " << lines_on;
        }
        Clear_Scrollable_View_Area(area);
        Add_Sketch_Dimension(2, 0, 0, 100, 0, 10);
        EXPECT_EQ(Count(VIEW_ITEM_LINE), 3) << "dimension lines ignore the switch";
    }
}

TEST_F(PageSketch, DisclikeRectanglesSpanTheDiameterAtFirst) {
    Add_Sketch_Disc(50, 50, 10);  // t = 0: from (50, 60) to (50, 40)
    const ViewAreaItem* first = Items(area).at(0);
    EXPECT_EQ(first->x1, 50);
    EXPECT_EQ(first->y1, 60);
    EXPECT_EQ(first->x2, 50);
    EXPECT_EQ(first->y2, 40);
}

TEST_F(PageSketch, DimensionLinesRunFivePixelsPastBothPoints) {
    struct Case {
        const char* name;
        double scale;
        int mode;
        double x1, y1, x2, y2, extension;
        std::vector<Segment> lines;  // dimension line, extension at P1, extension at P2
    } cases[] = {
        // along x: from (10 - 5) to (110 + 5); extensions from y - 5 to y + 15
        {"horizontal", 1, 2, 10, 20, 110, 20, 15, {{5, 20, 115, 20}, {10, 15, 10, 35}, {110, 15, 110, 35}}},
        // right to left: the line still runs past both ends
        {"leftwards", 1, 2, 110, 20, 10, 20, 15, {{115, 20, 5, 20}, {110, 25, 110, 5}, {10, 25, 10, 5}}},
        // upwards on the screen's y (angle pi/2): local u = y, v = -x; across means -x on screen
        {"along y", 1, 2, 50, 10, 50, 110, 15, {{50, 5, 50, 115}, {55, 10, 35, 10}, {55, 110, 35, 110}}},
        // scale 2: t = 2.5 units = 5 px, e = 7.5 units = 15 px; P1 (20, 40), P2 (120, 40) px
        {"scale 2", 2, 2, 10, 20, 60, 20, 15, {{15, 40, 125, 40}, {20, 35, 20, 55}, {120, 35, 120, 55}}},
        // mode 3 at scale 2: the four values are pixels, so the same lines as above
        {"pixels", 2, 3, 20, 40, 120, 40, 15, {{15, 40, 125, 40}, {20, 35, 20, 55}, {120, 35, 120, 55}}},
    };
    for (const Case& c : cases) {
        Clear_Scrollable_View_Area(area);
        Set_Sketch_Transform(0, 0, 0, c.scale);
        Add_Sketch_Dimension(c.mode, c.x1, c.y1, c.x2, c.y2, c.extension);
        EXPECT_EQ(Lines(), c.lines) << c.name;
    }
}

TEST_F(PageSketch, TwoFilledPolygonsOnOnePageEachFillTheirOwnPoints) {
    const double ax[4] = {10, 30, 30, 10}, ay[4] = {10, 10, 30, 30};
    const double bx[3] = {60, 90, 60}, by[3] = {10, 10, 40};
    Set_Page_Fill_Colour(0xFF0000);
    Add_Sketch_Filled_Polygon(4, ax, ay);
    Set_Page_Fill_Colour(0x0000FF);
    Add_Sketch_Filled_Polygon(3, bx, by);
    EXPECT_EQ(Count(VIEW_ITEM_OWNER_DRAWN), 2);
    Show_Scrollable_View_Area(area);
    // content (x, y) is screen (20 + x, 20 + y)
    EXPECT_EQ(Screen_Pixel(20 + 20, 20 + 20), 0xFF0000);
    EXPECT_EQ(Screen_Pixel(20 + 65, 20 + 15), 0x0000FF);
    EXPECT_EQ(Screen_Pixel(20 + 45, 20 + 20), Nearest_RGB_Color(255, 251, 240)) << "between them the background";
    EXPECT_EQ(Screen_Pixel(20 + 85, 20 + 35), Nearest_RGB_Color(255, 251, 240)) << "outside the triangle";
}

}  // namespace
