// World-view drawing: the transform, the lines in pen widths and styles, arrows, the texts of
// length dimensions, anchored texts, screen texts, HSL lightening, the icon popups and one
// drawing compared with its reviewed picture.
#include "toolkit/world_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/platform.h"
#include "support/screen_png.h"

namespace {

const int kWvWhite = 0xFFFFFF;
const double kWvPi = 3.14159265358979323846;

int Wv_Count_Not(int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) != colour;
    return n;
}

class WorldView : public ::testing::Test {
protected:
    void SetUp() override {
        Screen_Clear(kWvWhite);
        Reset_World_View();
        Reset_Input_Events();
        Reset_Mouse_Keys();
        Reset_Prop_Sheets();
    }
    void TearDown() override {
        Reset_World_View();
        Reset_Prop_Sheets();
        Screen_Clear(kWvWhite);
    }
};

TEST_F(WorldView, TransformByHandAndBack) {
    // X = (sin a (y - y0) + cos a (x - x0)) sx,  Y = (cos a (y - y0) - sin a (x - x0)) sy.
    struct Case { double x0, y0, a, sx, sy, x, y, X, Y; } cases[] = {
        // a = 90 deg: dx = 3, dy = 5 -> X = 5 * 2 = 10, Y = -3 * -3 = 9
        {10, 20, kWvPi / 2, 2, -3, 13, 25, 10, 9},
        // a = 0, y up: dx = 2.5, dy = -1 -> X = 2.5 * 4 = 10, Y = -1 * -4 = 4
        {1, 2, 0, 4, -4, 3.5, 1, 10, 4},
        // a = 30 deg: dx = 2, dy = 0 -> X = cos 30 * 2 * 10 = 17.3205, Y = -sin 30 * 2 * 10 = -10
        {0, 0, kWvPi / 6, 10, 10, 2, 0, 17.320508, -10},
    };
    for (const auto& c : cases) {
        Set_Screen_Transform(c.x0, c.y0, c.a, c.sx, c.sy);
        double x = c.x, y = c.y;
        To_Screen_Value(&x, &y);
        EXPECT_NEAR(x, c.X, 1e-6) << c.x << ", " << c.y;
        EXPECT_NEAR(y, c.Y, 1e-6) << c.x << ", " << c.y;
        From_Screen(&x, &y);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
        EXPECT_NEAR(Screen_Distance(c.x, c.y, c.X + 3, c.Y + 4), 5.0, 1e-6);
    }
    // A lone value is only scaled.
    Set_Screen_Transform(1, 2, 0.3, 4, -5);
    double x = 2.5, y = 2.0;
    To_Screen_Value(&x, nullptr);
    To_Screen_Value(nullptr, &y);
    EXPECT_DOUBLE_EQ(x, 10.0);
    EXPECT_DOUBLE_EQ(y, -10.0);
    EXPECT_DOUBLE_EQ(Get_Screen_Scale_X(), 4.0);
    EXPECT_DOUBLE_EQ(Get_Screen_Scale_Y(), -5.0);
}

TEST_F(WorldView, LengthDimensionTexts) {
    // Hundredths below 1 m, two decimals from 1 m on; a half hundredth is the small "5".
    struct Case { double length; int drawn; const char* main; const char* small; } cases[] = {
        {0.125, 1, "12", "5"},     // c = 12.5, f = 0.5 -> "12" + "5"
        {0.1, 1, "10", ""},        // c = 10, f = 0
        {2.4567, 1, "2.45", "5"},  // L = 2.457, c = 245.7, f = 0.7; 245.7 - 0.75 - 245 < 0
        {2.4581, 1, "2.46", ""},   // L = 2.458, f = 0.8; 245.8 - 0.75 - 245 = 0.05 -> 246
        {0.005, 0, "", ""},        // below 0.01: nothing
        {0.83, 1, "83", ""},
        {1.0, 1, "1.00", ""},
    };
    for (const auto& c : cases) {
        char main[32], small[4];
        EXPECT_EQ(Format_Length_Dimension_Texts(c.length, main, small), c.drawn) << c.length;
        EXPECT_STREQ(main, c.main) << c.length;
        EXPECT_STREQ(small, c.small) << c.length;
    }
    Set_Screen_Transform(0, 0, 0, 40, -40);
    Draw_World_Length_Dimension(2, 1.0, -5.0, 1.005, -5.0, 20);
    EXPECT_EQ(Wv_Count_Not(0, 0, 200, 400, kWvWhite), 0) << "0.005 draws nothing";
}

TEST_F(WorldView, AnchorModeBytes) {
    struct Case { int vertical, horizontal, mode; } cases[] = {
        {4, 4, 210}, {0, 0, 201}, {0, 4, 202}, {0, 1, 204}, {4, 0, 209}, {4, 1, 212},
        {2, 7, 225}, {2, 4, 226}, {9, 1, 228},
    };
    for (const auto& c : cases)
        EXPECT_EQ(World_Text_Anchor_Mode(c.vertical, c.horizontal), c.mode) << c.vertical << "/" << c.horizontal;
}

TEST_F(WorldView, PenWidthsAndDashedCopies) {
    Set_Screen_Transform(0, 0, 0, 1, 1);
    pxCol(0);
    Set_World_Pen_Width(0);
    Draw_World_Line(100, 100, 140, 100);
    EXPECT_EQ(Wv_Count_Not(0, 0, 300, 300, kWvWhite), 0) << "pen 0 draws nothing";
    // Pen 1, dashed (style 3: 12 on, 4 off): one line of 41 pixels, 12 + 12 + 9 on.
    Set_World_Pen_Width(1);
    Set_World_Line_Style(3);
    Draw_World_Line(100, 100, 140, 100);
    EXPECT_EQ(Wv_Count_Not(0, 0, 300, 300, kWvWhite), 33);
    EXPECT_EQ(Wv_Count_Not(0, 99, 300, 99, kWvWhite) + Wv_Count_Not(0, 101, 300, 101, kWvWhite), 0);
    // Pen 3 dashed: three copies at y + 1, y, y - 1, each starting its pattern at x = 200.
    Screen_Clear(kWvWhite);
    Set_World_Pen_Width(3);
    Set_World_Line_Style(3);
    Draw_World_Line(200, 200, 240, 200);
    for (int y : {199, 200, 201}) {
        EXPECT_EQ(Wv_Count_Not(200, y, 211, y, kWvWhite), 12) << y;
        EXPECT_EQ(Wv_Count_Not(212, y, 215, y, kWvWhite), 0) << y;
    }
    EXPECT_EQ(Wv_Count_Not(0, 198, 300, 198, kWvWhite) + Wv_Count_Not(0, 202, 300, 202, kWvWhite), 0);
    EXPECT_EQ(Get_World_Line_Style(), 3);
}

TEST_F(WorldView, FilledArrowHead) {
    // Arrow (100, 100) -> (150, 100), head 10 long and 8 wide: corners (140, 96) and (140, 104).
    Set_Screen_Transform(0, 0, 0, 1, 1);
    pxCol(0);
    Draw_World_Arrow(100, 100, 150, 100, 10, 8, 1);
    EXPECT_NE(Screen_Pixel(145, 100), kWvWhite);
    EXPECT_NE(Screen_Pixel(141, 97), kWvWhite) << "96 + 0.4 < 97: inside the head";
    EXPECT_EQ(Screen_Pixel(141, 95), kWvWhite);
    EXPECT_EQ(Screen_Pixel(139, 96), kWvWhite) << "behind the head";
    EXPECT_NE(Screen_Pixel(120, 100), kWvWhite) << "the shaft";
    // A head longer than the line is cut to it: nothing behind the start.
    Screen_Clear(kWvWhite);
    pxCol(0);
    Draw_World_Arrow(300, 300, 305, 300, 10, 8, 1);
    EXPECT_EQ(Wv_Count_Not(0, 280, 299, 320, kWvWhite), 0);
}

TEST_F(WorldView, BandsAndMarkers) {
    Set_Screen_Transform(0, 0, 0, 1, 1);
    pxCol(0);
    // Horizontal band (100, 100) - (140, 100), 10 wide: a = 0, p = 0, q = 5, so the corners are
    // (100, 105), (140, 105), (140, 95), (100, 95).
    Fill_World_Band(100, 100, 140, 100, 10, nullptr);
    EXPECT_EQ(Wv_Count_Not(100, 95, 140, 105, 0), 0);
    EXPECT_EQ(Wv_Count_Not(99, 94, 141, 94, kWvWhite) + Wv_Count_Not(99, 106, 141, 106, kWvWhite), 0);
    // Vertical band (|dx| < 0.00001 counts as 90 degrees): p = 4, q = 0 -> x 196..204.
    Fill_World_Band(200, 100, 200, 140, 8, nullptr);
    EXPECT_EQ(Wv_Count_Not(196, 100, 204, 140, 0), 0);
    EXPECT_EQ(Screen_Pixel(195, 120), kWvWhite);
    // In a pattern (every fourth column from column 3), solid again afterwards.
    unsigned short hatched[16];
    for (auto& row : hatched) row = 0x1111;
    Fill_World_Band(300, 100, 340, 100, 10, hatched);
    EXPECT_EQ(Screen_Pixel(307, 100), 0);    // 307 = 19 x 16 + 3
    EXPECT_EQ(Screen_Pixel(308, 100), kWvWhite);
    Fill_World_Rectangle(400, 100, 410, 110);
    EXPECT_EQ(Wv_Count_Not(400, 100, 410, 110, 0), 0);
    // Markers: pen 6 -> a disc of radius 3; pen 2 -> half width 1: one pixel.
    Set_World_Pen_Width(6);
    Draw_World_Marker(500, 500);
    EXPECT_EQ(Screen_Pixel(503, 500), 0);
    EXPECT_EQ(Screen_Pixel(500, 497), 0);
    EXPECT_EQ(Screen_Pixel(504, 500), kWvWhite);
    Set_World_Pen_Width(2);
    Draw_World_Marker(600, 500);
    EXPECT_EQ(Wv_Count_Not(595, 495, 605, 505, kWvWhite), 1);
}

TEST_F(WorldView, LighteningInTheHslModel) {
    // (32, 96, 192): H = 216 deg, S = 0.62745 / 0.87843 = 0.714286, L = 0.439216.
    //   +20 %: L' = 0.527059, C = (1 - |2L' - 1|) S = 0.675630, m = L' - C/2 = 0.189244,
    //   H in 180..240: (m, m + C (1 - |3.6 mod 2 - 1|), m + C) = (0.189244, 0.459496, 0.864874)
    //   x 255 = (48.26, 117.17, 220.54) -> (48, 117, 221).
    // (200, 40, 40): H = 0, S = 0.6667, L = 0.470588; -50 %: L' = 0.235294, C = 0.313725,
    //   m = 0.078431 -> (0.392157, m, m) x 255 = (100, 20, 20).
    struct Case { int r, g, b; double percent; int R, G, B; } cases[] = {
        {32, 96, 192, 20, 48, 117, 221},
        {200, 40, 40, -50, 100, 20, 20},
        {0, 0, 0, 50, 0, 0, 0},          // lightness 0 stays black
        {128, 128, 128, 50, 192, 192, 192},  // grey: L 0.50196 x 1.5 = 0.75294 -> 192
    };
    for (const auto& c : cases) {
        int r = c.r, g = c.g, b = c.b;
        Lighten_RGB(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.R) << c.r << " " << c.g << " " << c.b;
        EXPECT_EQ(g, c.G) << c.r << " " << c.g << " " << c.b;
        EXPECT_EQ(b, c.B) << c.r << " " << c.g << " " << c.b;
    }
    const int colour = Nearest_RGB_Color(32, 96, 192);
    EXPECT_EQ(Lighten_Colour(colour, 0), colour);
    EXPECT_EQ(Lighten_Colour(colour, 20), Nearest_RGB_Color(48, 117, 221));
}

TEST_F(WorldView, ScreenTextFieldsAndStates) {
    // Field of 2.5 characters at (100, 200): rectangle x 99..120, y 190..203.
    Fill_Screen_Text_Field(100, 200, 2.5, 0x00FF00);
    EXPECT_EQ(Wv_Count_Not(99, 190, 120, 203, 0x00FF00), 0);
    EXPECT_EQ(Screen_Pixel(121, 200), kWvWhite);
    EXPECT_EQ(Screen_Pixel(99, 189), kWvWhite);
    EXPECT_EQ(pxQFgc(), 0x00FF00) << "the colour stays set";
    pxCol(0x123456);
    Erase_Screen_Text_Field(100, 200, 2.5);
    EXPECT_EQ(Wv_Count_Not(99, 190, 120, 203, GetRVQColor(-1)), 0);
    EXPECT_EQ(pxQFgc(), 0x123456);
    // Texts by state: inactive grey, normal black, highlighted blue; the colour kept.
    struct Case { int state, colour; } cases[] = {{-1, GetRVQColor(-6)}, {0, 0}, {1, GetRVQColor(-9)}};
    Screen_Clear(kWvWhite);
    pxCol(0x123456);
    for (const auto& c : cases) {
        Draw_Screen_State_Text(300, 300 + 20 * c.state, "IIII", 0x1000, c.state);
        bool found = false;
        for (int x = 300; x < 340 && !found; ++x)
            for (int y = 285 + 20 * c.state; y < 305 + 20 * c.state && !found; ++y)
                found = Screen_Pixel(x, y) == c.colour;
        EXPECT_TRUE(found) << "state " << c.state;
    }
    EXPECT_EQ(pxQFgc(), 0x123456);
    // Width + 3, bold + 2 more: "ABCD" in the normal font is 32 pixels.
    EXPECT_EQ(Measure_Font_Text("ABCD", 0x1000), 35);
    EXPECT_EQ(Measure_Font_Text("ABCD", 0x11000), 37);
}

TEST_F(WorldView, RightAlignedTextsEndAtThePoint) {
    // "AB" in the normal font is 16 pixels wide: at x = 200 a plain text starts at 200 - 14 = 186,
    // a bold one (measured without its bold bit) at 200 - 16 = 184.
    struct Case { int font, start; } cases[] = {{0x1000, 186}, {0x11000, 184}};
    Set_Screen_Transform(0, 0, 0, 1, 1);
    for (const auto& c : cases) {
        Screen_Clear(kWvWhite);
        Draw_World_Text_Right(200, 100, "AB", c.font);
        Pop_RFont(c.font);
        pxText(c.start, 300, "AB", 2);
        Push_RFont();
        int differ = 0, ink = 0;
        for (int y = 80; y < 110; ++y)
            for (int x = 170; x < 220; ++x) {
                differ += Screen_Pixel(x, y) != Screen_Pixel(x, y + 200);
                ink += Screen_Pixel(x, y) != kWvWhite;
            }
        EXPECT_GT(ink, 20) << c.font;
        EXPECT_EQ(differ, 0) << "font " << c.font << " starts at " << c.start;
    }
}

TEST_F(WorldView, BitRowIsZeroed) {
    BitRow row{};
    Init_Bit_Row(&row, 13, 7);
    EXPECT_EQ(row.bits, 13);
    EXPECT_EQ(row.second, 7);
    EXPECT_EQ(row.zero, 0);
    ASSERT_NE(row.bytes, nullptr);
    EXPECT_EQ(row.bytes[0], 0);
    EXPECT_EQ(row.bytes[1], 0);  // (13 + 7) / 8 = 2 bytes
    Free_Bit_Row(&row);
    EXPECT_EQ(row.bytes, nullptr);
}

TEST_F(WorldView, IconRowUnderAWideTitleIsCentred) {
    // Title of 30 characters in the normal font: T = 240.  Three icons 24 wide:
    // n w + 5 n + 11 = 98 < 240, so the row is 256 wide and the buttons start at
    // (240 - 3 x 29 + 21) / 2 - 1 = 86: they span 86 .. 168, centred on 127 of 0 .. 256.
    // The mouse goes to the middle of the first icon: 86 + 12 = 98, 13 + 12 + 10 = 35.
    const char* tips[3] = {"eins", "zwei", "drei"};
    PopupIconChoice choice{400, 300, 200, 200, "Sehr breiter Titel der Leiste!", 24, 20, 3, tips, "icons.bmp"};
    const int event = Popup_Icon_Row(choice);
    int x1, y1, x2, y2;
    Get_Last_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 200);
    EXPECT_EQ(x2 - x1, 256);
    EXPECT_EQ(y2 - y1, 13 + 20 + 20);
    EXPECT_EQ(M_XPOS - x1, 98);
    EXPECT_EQ(M_YPOS - y1, 35);
    EXPECT_EQ(event, 0) << "nobody chose: the sheet was closed";
    EXPECT_EQ(Get_Open_Prop_Sheet_Count(), 0);
    EXPECT_EQ(Wv_Count_Not(150, 150, 500, 300, kWvWhite), 0) << "the screen is given back";
}

TEST_F(WorldView, IconListIsAsWideAsItsLongestTooltip) {
    // Title "Art" 24 wide, icons 24 x 20, tooltips "Schraube" (64) and "Bolzen" (48):
    // width = max(24 + 16, 24 + 16, 24 + 64 + 21, 24 + 48 + 21) = 109,
    // height = 13 + 2 x (20 + 5) + 15 = 78; the mouse starts at (12 + 8, 10 + 13 + 12) = (20, 35).
    const char* tips[2] = {"Schraube", "Bolzen"};
    PopupIconChoice choice{100, 100, 300, 250, "Art", 24, 20, 2, tips, "icons.bmp"};
    Popup_Icon_List(choice);
    int x1, y1, x2, y2;
    Get_Last_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x2 - x1, 109);
    EXPECT_EQ(y2 - y1, 78);
    EXPECT_EQ(M_XPOS - x1, 20);
    EXPECT_EQ(M_YPOS - y1, 35);
    // The second popup starts where the mouse was left in the first.
    msStCu(x1 + 50, y1 + 60);
    InputEvent move{};
    move.kind = INPUT_MOUSE_MOVE, move.x = x1 + 50, move.y = y1 + 60;
    Push_Input_Event(&move);
    Popup_Icon_List(choice);
    Popup_Icon_List(choice);
    EXPECT_EQ(M_XPOS - x1, 50);
    EXPECT_EQ(M_YPOS - y1, 60);
}

TEST_F(WorldView, IconRowClickReportsTheIcon) {
    // Narrow title: d = 3 x 24 + 15 + 11 = 98, buttons from x + 7, 29 apart; a click on the
    // second button's middle (x + 7 + 29 + 17, y + 25 + 10) reports 2.
    const char* tips[3] = {"eins", "zwei", "drei"};
    PopupIconChoice choice{400, 300, 200, 200, "Wahl", 24, 20, 3, tips, "icons.bmp"};
    const int cx = 200 + 7 + 29 + 17, cy = 200 + 25 + 10;
    InputEvent down{}, up{};
    down.kind = INPUT_BUTTON_DOWN, down.x = cx, down.y = cy, down.button = 1, down.clicks = 1;
    up = down;
    up.kind = INPUT_BUTTON_UP;
    Push_Input_Event(&down);
    Push_Input_Event(&up);
    EXPECT_EQ(Popup_Icon_Row(choice), 2);
}

TEST_F(WorldView, DrawingWithDimensionsAndArrows) {
    // World (0, 0) at screen (100, 300), 40 pixels per metre, y upwards.
    Set_Screen_Transform(-2.5, 7.5, 0, 40, -40);
    pxCol(0);
    Set_World_Pen_Width(2);
    Draw_World_Rectangle(0, 0, 4.125, 2);
    Set_World_Pen_Width(1);
    Set_World_Line_Style(3);
    Draw_World_Line(0, 1, 4.125, 1);
    Set_World_Line_Style(0);
    pxCol(0x0000C0);
    Draw_World_Length_Dimension(2, 0, 2, 4.125, 2, 20);   // 4.125 -> "4.12" + "5" above
    Draw_World_Length_Dimension(2, 4.125, 0, 4.125, 2, -20);  // 2.00 to the right, reading upwards
    pxCol(0xC00000);
    Draw_World_Arrow(1, -0.8, 1, 0, 0.3, 0.2, 1);
    Draw_World_Arrow(3, -0.8, 3, 0, 0.3, 0.2, 0);
    pxCol(0x008000);
    Draw_World_Axis_Cross(0.3, 0.3, "x", "z", 40, 30, 0, 40);
    pxCol(0);
    Draw_World_Text_Anchored(2.06, 0.5, "Steg", 0x1000, 4, 4);
    Expect_Screen_Matches_Png("toolkit", "world_view_dimensions", 60, 165, 340, 345);
}

}  // namespace
