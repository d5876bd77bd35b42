// Profile drawings: the graphic commands of a rectangle, a box, a round bar and the outline
// polygons against bytes worked out by hand, the screen pixels of a rectangle and a box from their
// scale, the styles, the ruler transform, and a PNG of the figures in the build folder.
#include "section_engine/profile_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/screen_pixel_cases.h"
#include "printlist/print_list_capture.h"
#include "section_engine/dwqb_model.h"
#include "section_engine/outline_polygons.h"

namespace {

const int kWhite = 0xFFFFFF;
const int kFill = 0x819DBA;   // RGB (129, 157, 186), the default fill
const int kLine = 0x000000;   // the default line colour
const int kRuler = 0xEDE4CB;  // RGB (237, 228, 203), the first ruler colour

class ProfileDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        saved_mode = Get_DWQB_Model()->DWQBOutlineMode;
        Get_DWQB_Model()->DWQBOutlineMode = 1;
        Reset_Profile_Drawing();
        Reset_Lineal();
        Screen_Clear(kWhite);
    }
    void TearDown() override {
        Free_Profile_Outline_Model(model);
        Free_Profile_Outline_Polygons();
        Reset_DWQB_Model();
        Get_DWQB_Model()->DWQBOutlineMode = saved_mode;
        Reset_Profile_Drawing();
        Reset_Lineal();
    }
    // A solid rectangle 4 wide (y 0..4) and 10 high (z 0..10): one line from (2, 0) to (2, 10),
    // 4 thick, with free ends.
    ProfileOutlineModel* Rectangle() {
        model = New_Profile_Outline_Model(2, 1);
        Set_Profile_Outline_Node(model, 0, 2, 0);
        Set_Profile_Outline_Node(model, 1, 2, 10);
        Set_Profile_Outline_Line(model, 0, 0, 1, 0, 4, 4, 0, 0, 0, 0, 0, 0);
        return model;
    }
    // A closed box of centre lines 20 x 10 (nodes (0,0), (20,0), (20,10), (0,10)) and walls 1
    // thick: outside y -0.5..20.5, z -0.5..10.5, inside y 0.5..19.5, z 0.5..9.5.
    ProfileOutlineModel* Box() {
        model = New_Profile_Outline_Model(4, 4);
        const double nodes[4][2] = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
        for (int i = 0; i < 4; ++i) Set_Profile_Outline_Node(model, i, nodes[i][0], nodes[i][1]);
        for (int i = 0; i < 4; ++i) Set_Profile_Outline_Line(model, i, i, (i + 1) % 4, 0, 1, 1, 0, 0, 0, 0, 0, 0);
        return model;
    }
    ProfileOutlineModel* model = nullptr;
    int saved_mode = 0;
};

// The lines of the text that begin with prefix, and their number.
std::vector<std::string> Lines_Beginning(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (text.compare(at, prefix.size(), prefix) == 0) lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}
int Count_Lines(const std::string& text, const std::string& prefix) {
    return static_cast<int>(Lines_Beginning(text, prefix).size());
}

TEST_F(ProfileDrawing, RectangleGraphicCommandsMatchTheHandWorkedBytes) {
    PrintListCapture out;
    Print_Profile_Outline_Graphic(out.stream(), Rectangle(), 1, 2, 3, 8);
    // Extents y 0..4, z 0..10; window 2 x 6: s = min(2/4, 6/10) = 0.5, a point (y, z) at
    // X = 1 + 0.5 (4 - y), Y = 2 + 0.5 (10 - z).  The line's region from its start node round:
    // (2,0) (4,0) (4,10) (2,10) (0,10) (0,0).  Both nodes end one line only, so all six edges
    // are drawn (the free ends as two halves each).
    const std::string expected =
        "  4 2\n"
        " 20 0\n"
        " 61\n"
        " 50 79 133 162\n"
        " 59\n"
        " 20 33\n"
        " 60\n"
        " 18 6\n"
        " 2.000000 7.000000\n"  // (2, 0)
        " 1.000000 7.000000\n"  // (4, 0)
        " 1.000000 2.000000\n"  // (4, 10)
        " 2.000000 2.000000\n"  // (2, 10)
        " 3.000000 2.000000\n"  // (0, 10)
        " 3.000000 7.000000\n"  // (0, 0)
        " 61\n"
        " 50 0 0 0\n"
        " 60\n"
        "1 2.000000 7.000000 1.000000 7.000000\n"
        "1 1.000000 7.000000 1.000000 2.000000\n"
        "1 1.000000 2.000000 2.000000 2.000000\n"
        "1 2.000000 2.000000 3.000000 2.000000\n"
        "1 3.000000 2.000000 3.000000 7.000000\n"
        "1 3.000000 7.000000 2.000000 7.000000\n";
    EXPECT_EQ(out.Text(), expected);
}

TEST_F(ProfileDrawing, GraphicStyleGivesPenPatternAndColours) {
    Set_Profile_Graphic_Style(10, 20, 30, 40, 50, 60, 3, 5);
    PrintListCapture out;
    Print_Profile_Outline_Graphic(out.stream(), Rectangle(), 1, 2, 3, 8);
    const std::string text = out.Text();
    EXPECT_EQ(text.rfind("  4 3\n 20 5\n 61\n 50 10 20 30\n", 0), 0u) << text;
    EXPECT_NE(text.find(" 61\n 50 40 50 60\n 60\n"), std::string::npos) << text;
}

TEST_F(ProfileDrawing, BoxGraphicStrokesOnlyTheWallFaces) {
    PrintListCapture out;
    Print_Profile_Outline_Graphic(out.stream(), Box(), 0, 0, 21, 11);
    const std::string text = out.Text();
    // Every node joins two walls: of each wall's six edges only its outer and inner face remain.
    EXPECT_EQ(Count_Lines(text, " 18 6\n"), 4);
    EXPECT_EQ(Count_Lines(text, "1 "), 8);
    // Window 21 x 11 for extents 21 x 11: s = 1, X = 20.5 - y, Y = 10.5 - z.  The bottom wall
    // (z = 0): its outer face z = -0.5 from y = -0.5 to 20.5 and its inner face z = 0.5 from y =
    // 19.5 back to 0.5.
    EXPECT_NE(text.find("1 21.000000 11.000000 0.000000 11.000000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1 1.000000 10.000000 20.000000 10.000000\n"), std::string::npos) << text;
    // The node (0, 0) at (20.5, 10.5) is a corner of two regions but no end of an edge.
    EXPECT_EQ(Count_Lines(text, " 20.500000 10.500000\n"), 2);
    for (const std::string& edge : Lines_Beginning(text, "1 "))
        EXPECT_EQ(edge.find("20.500000 10.500000"), std::string::npos) << edge;
}

TEST_F(ProfileDrawing, OutlinePolygonsFillTheContourAndTheHoleWhite) {
    ASSERT_EQ(Calc_Profile_Outline_Polygons(Box(), 0), 1);
    PrintListCapture out;
    Print_Profile_Outline_Polygons_Graphic(out.stream(), 0, 0, 21, 11);
    // The polygons lie around the centroid (10, 5): outside y, z = +-10.5, +-5.5, hole +-9.5,
    // +-4.5; s = 1, X = 10.5 - y, Y = 5.5 - z.  Contour counter-clockwise from (-10.5, -5.5), hole
    // clockwise from (9.5, -4.5).
    const std::string expected =
        " 4 2\n"
        " 61\n 50 104 156 104\n 59\n 20 33\n"
        " 60\n 18 4\n"
        " 21.000000 11.000000\n 0.000000 11.000000\n 0.000000 0.000000\n 21.000000 0.000000\n"
        " 61\n 50 0 0 0\n 60\n"
        "1 21.000000 11.000000 0.000000 11.000000\n"
        "1 0.000000 11.000000 0.000000 0.000000\n"
        "1 0.000000 0.000000 21.000000 0.000000\n"
        "1 21.000000 0.000000 21.000000 11.000000\n"
        " 61\n 50 255 255 255\n 59\n 20  0\n"
        " 60\n 18 4\n"
        " 1.000000 10.000000\n 20.000000 10.000000\n 20.000000 1.000000\n 1.000000 1.000000\n"
        " 61\n 50 0 0 0\n 60\n"
        "1 1.000000 10.000000 20.000000 10.000000\n"
        "1 20.000000 10.000000 20.000000 1.000000\n"
        "1 20.000000 1.000000 1.000000 1.000000\n"
        "1 1.000000 1.000000 1.000000 10.000000\n";
    EXPECT_EQ(out.Text(), expected);
}

TEST_F(ProfileDrawing, RoundBarIsASixtyGonInFixedColours) {
    PrintListCapture out;
    Print_Round_Bar_Profile_Graphic(out.stream(), 2, 0, 0, 4, 2);
    const std::string text = out.Text();
    // Diameter 2 in a window 4 x 2: s = min(4/2, 2/2) = 1, X = 1 - y, Y = 1 - z.  Point 0 at
    // angle 0 is (1, 0) -> (0, 1); point 15 at 90 degrees is (0, 1) -> (1, 0); point 30 at 180
    // degrees is (-1, 0) -> (2, 1).
    EXPECT_EQ(text.rfind(" 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 60\n 0.000000 1.000000\n", 0), 0u);
    EXPECT_NE(text.find("\n 1.000000 0.000000\n"), std::string::npos);
    EXPECT_NE(text.find("\n 2.000000 1.000000\n"), std::string::npos);
    EXPECT_NE(text.find(" 61\n 50 0 0 0\n 60\n"), std::string::npos);
    EXPECT_EQ(Count_Lines(text, "1 "), 60);
    // The last edge closes from point 59 (at 354 degrees) to point 0.
    EXPECT_NE(text.find(" 0.000000 1.000000\n", text.size() - 20), std::string::npos) << text;
}

TEST_F(ProfileDrawing, NothingIsDrawnWithoutStreamModelOrExtents) {
    PrintListCapture out;
    Print_Profile_Outline_Graphic(nullptr, Rectangle(), 0, 0, 1, 1);
    Print_Profile_Outline_Graphic(out.stream(), nullptr, 0, 0, 1, 1);
    Print_Round_Bar_Profile_Graphic(out.stream(), 0, 0, 0, 1, 1);
    Print_Profile_Outline_Polygons_Graphic(out.stream(), 0, 0, 1, 1);  // no polygons calculated
    Draw_Profile_Outline_Model(nullptr, 100, 100, 300, 300);
    Draw_Profile_Outline_Model_If_Any(nullptr, 100, 100, 300, 300);
    Free_Profile_Outline_Model(model);
    // A line of no thickness has an outline of no height.
    model = New_Profile_Outline_Model(2, 1);
    Set_Profile_Outline_Node(model, 0, 0, 0);
    Set_Profile_Outline_Node(model, 1, 10, 0);
    Set_Profile_Outline_Line(model, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    Print_Profile_Outline_Graphic(out.stream(), model, 0, 0, 1, 1);
    Draw_Profile_Outline_Model(model, 100, 100, 300, 300);
    EXPECT_EQ(out.Text(), "");
    for (int y = 70; y <= 330; y += 5)
        for (int x = 70; x <= 330; x += 5) ASSERT_EQ(Screen_Pixel(x, y), kWhite) << x << " " << y;
}

TEST_F(ProfileDrawing, RectangleOnScreenLandsOnTheHandWorkedPixels) {
    Draw_Profile_Outline_Model(Rectangle(), 100, 100, 300, 400);
    // s = min(200/4, 300/10) = 30; x = 100 + 30 (4 - y), y = 100 + 30 z: the rectangle spans
    // x 100 (y = 4) .. 220 (y = 0) and y 100 (z = 0) .. 400 (z = 10).
    const ProfileScreenTransform& t = Get_Profile_Screen_Transform();
    EXPECT_EQ(t.x0, 100);
    EXPECT_EQ(t.y0, 100);
    EXPECT_EQ(t.y_ref, 4.0f);
    EXPECT_EQ(t.z_ref, 0.0f);
    EXPECT_EQ(t.scale, 30.0f);
    Expect_Screen_Pixels({
        {160, 250, kFill, "inside"},
        {100, 250, kLine, "edge y = 4"},
        {220, 250, kLine, "edge y = 0"},
        {160, 100, kLine, "edge z = 0, the free end"},
        {160, 400, kLine, "edge z = 10"},
        {101, 101, kFill, "inside the corner (4, 0)"},
        {221, 250, kWhite, "right of the rectangle"},
        {160, 401, kWhite, "below it"},
        {90, 250, kRuler, "left ruler band (x 80..96)"},
        {160, 98, kWhite, "between the top band (y 80..96) and the drawing"},
    });
    // The ruler's coordinate functions: pixel and section value both ways.
    EXPECT_EQ(Map_Y_to_Screen_X(1.0f), 190);
    EXPECT_EQ(Map_Z_to_Screen_Y(2.5f), 175);
    EXPECT_EQ(Map_Screen_X_to_Y(190), 1.0f);
    EXPECT_EQ(Map_Screen_Y_to_Z(175), 2.5f);
    EXPECT_EQ(Map_Y_to_Screen_X(3.99f), 100);  // 100.3 truncated
}

TEST_F(ProfileDrawing, BoxOnScreenShowsNoLinesAcrossTheJoints) {
    Set_Profile_Screen_Style(PROFILE_DEFAULT_COLOUR, PROFILE_DEFAULT_COLOUR, 0, PROFILE_DEFAULT_COLOUR,
                             PROFILE_DEFAULT_COLOUR);
    Draw_Profile_Outline_Model(Box(), 100, 100, 520, 320);
    // Extents 21 x 11: s = min(420/21, 220/11) = 20; x = 100 + 20 (20.5 - y), y = 100 + 20
    // (z + 0.5).  Outside x 100..520, y 100..320; inside x 120..500, y 120..300.  The node (20, 0)
    // lies at (110, 110): the cuts from it to the corners (100, 100) and (120, 120) are not drawn.
    Expect_Screen_Pixels({
        {300, 100, kLine, "outer face of the bottom wall"},
        {300, 120, kLine, "its inner face"},
        {300, 110, kFill, "inside the wall"},
        {300, 200, kWhite, "the hollow"},
        {105, 105, kFill, "on the cut from the node to the outer corner"},
        {115, 115, kFill, "on the cut from the node to the inner corner"},
        {100, 200, kLine, "outer face of the wall y = 20"},
        {90, 200, kWhite, "no rulers"},
    });
}

TEST_F(ProfileDrawing, ScreenStyleTakesDefaultsForTheMarkedColours) {
    struct Case { int fill, line, ruler1, ruler2; ProfileScreenStyle expected; const char* why; } cases[] = {
        {PROFILE_DEFAULT_COLOUR, PROFILE_DEFAULT_COLOUR, PROFILE_DEFAULT_COLOUR, PROFILE_DEFAULT_COLOUR,
         {0x819DBA, 0x000000, 0, 0xEDE4CB, 0xA88939}, "all defaults: the RGB triples of the drawing"},
        {0x112233, PROFILE_DEFAULT_COLOUR, 0x445566, PROFILE_DEFAULT_COLOUR,
         {0x112233, 0x000000, 0, 0x445566, 0xA88939}, "given colours are kept"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Set_Profile_Screen_Style(c.fill, c.line, 0, c.ruler1, c.ruler2), 0) << c.why;
        const ProfileScreenStyle& s = Get_Profile_Screen_Style();
        EXPECT_EQ(s.fill_colour, c.expected.fill_colour) << c.why;
        EXPECT_EQ(s.line_colour, c.expected.line_colour) << c.why;
        EXPECT_EQ(s.rulers, 0) << c.why;
        EXPECT_EQ(s.first_ruler_colour, c.expected.first_ruler_colour) << c.why;
        EXPECT_EQ(s.second_ruler_colour, c.expected.second_ruler_colour) << c.why;
    }
    EXPECT_EQ(Set_Profile_Screen_Style(1, 2, 1, 3, 4), 1);
}

TEST_F(ProfileDrawing, RoundBarOnScreenIsFilledAndOutlined) {
    Draw_Round_Bar_Profile(10, 100, 100, 300, 400);
    // s = min(200/10, 300/10) = 20, y_ref = 5, z_ref = -5: the centre at (200, 200), radius 100.
    EXPECT_EQ(Screen_Pixel(200, 200), kFill);
    EXPECT_EQ(Screen_Pixel(100, 200), kLine);  // point 0, (5, 0)
    EXPECT_EQ(Screen_Pixel(200, 300), kLine);  // point 15, (0, 5)
    EXPECT_EQ(Screen_Pixel(110, 110), kWhite);  // outside the circle, inside its square
}

// The rectangle and the box side by side on the screen, saved as a PNG in the build folder for
// a look at the figures.
TEST_F(ProfileDrawing, FiguresSavedAsPng) {
    Draw_Profile_Outline_Model(Rectangle(), 100, 100, 300, 400);
    Free_Profile_Outline_Model(model);
    Draw_Profile_Outline_Model(Box(), 400, 100, 820, 320);
    const std::string path = "profile_drawing_figures.png";
    ASSERT_EQ(Screen_Save_Png(path.c_str()), 0);
    EXPECT_EQ(Screen_Pixel(160, 250), kFill);
    EXPECT_EQ(Screen_Pixel(600, 200), kWhite);
}

}  // namespace
