// Software screen: pixels of the primitives, clipping, fonts, saved areas and the PNG file.
#include "platform/screen.h"
#include "platform/cp850.h"
#include "platform/screen_font.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/screen_png.h"
#include "test_support.h"

namespace {

const int kWhite = 0xFFFFFF;
const int kRed = 0xFF0000;
const int kBlue = 0x0000FF;

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Screen_Clear(kWhite); }
};

// Number of pixels of the colour inside the rectangle (inclusive corners).
int Count(int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) == colour;
    return n;
}

TEST_F(ScreenTest, FilledRectangleCoversBothCornersAndNothingElse) {
    pxFgc(kRed);
    pxRect(20, 10, 10, 30);  // corners in any order
    EXPECT_EQ(Count(kRed, 10, 10, 20, 30), 11 * 21);
    EXPECT_EQ(Count(kRed, 0, 0, 100, 100), 11 * 21);
    EXPECT_EQ(Screen_Pixel(9, 10), kWhite);
    EXPECT_EQ(Screen_Pixel(21, 30), kWhite);
}

TEST_F(ScreenTest, ViewportClipsEveryPrimitive) {
    pxView(15, 15, 25, 25);
    pxFgc(kBlue);
    pxRect(0, 0, 100, 100);
    pxLine(0, 50, 100, 50);
    pxCircle(20, 20, 30, 1);
    EXPECT_EQ(Count(kBlue, 0, 0, 100, 100), 11 * 11);
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1 + y1 + x2 + y2, 15 + 15 + 25 + 25);
    // A viewport reaching past the screen is cut to it, so drawing there cannot overrun.
    pxView(-50, -50, Get_NPIXEL_X() + 50, Get_NPIXEL_Y() + 50);
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, Get_NPIXEL_X() - 1);
    pxRect(Get_NPIXEL_X() - 2, Get_NPIXEL_Y() - 2, Get_NPIXEL_X() + 10, Get_NPIXEL_Y() + 10);
    EXPECT_EQ(Screen_Pixel(Get_NPIXEL_X() - 1, Get_NPIXEL_Y() - 1), kBlue);
}

TEST_F(ScreenTest, FilledPolygonTriangleAndOutline) {
    pxFgc(kRed);
    // Right triangle (100, 100), (140, 100), (100, 140): inside x + y <= 240.
    const int xs[3] = {100, 140, 100}, ys[3] = {100, 100, 140};
    pxFill(3, xs, ys);
    struct { int x, y, colour; } cases[] = {
        {100, 100, kRed}, {140, 100, kRed}, {100, 140, kRed},  // corners belong to the shape
        {110, 110, kRed}, {119, 119, kRed}, {120, 120, kRed},  // (120, 120) lies on the edge
        {125, 125, kWhite}, {99, 120, kWhite}, {120, 99, kWhite},
    };
    for (const auto& c : cases) EXPECT_EQ(Screen_Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;

    pxFgc(kBlue);
    pxTri(300, 300, 320, 300, 310, 320);
    EXPECT_EQ(Screen_Pixel(310, 305), kBlue);
    EXPECT_EQ(Screen_Pixel(300, 320), kWhite);

    const int xy[8] = {400, 400, 420, 400, 420, 420, 400, 420};
    pxPoly(4, xy, 0);
    EXPECT_EQ(Screen_Pixel(410, 400), kBlue);
    EXPECT_EQ(Screen_Pixel(410, 410), kWhite);  // outline only
}

TEST_F(ScreenTest, LinesCirclesAndArcs) {
    pxFgc(kRed);
    pxLine(10, 10, 20, 15);
    EXPECT_EQ(Screen_Pixel(10, 10), kRed);
    EXPECT_EQ(Screen_Pixel(20, 15), kRed);
    EXPECT_EQ(Count(kRed, 0, 0, 50, 50), 11);  // one pixel per column of a flat line

    pxTkLn(100, 50, 140, 50, 5);  // 5 pixels wide: rows 48 to 52
    EXPECT_EQ(Count(kRed, 90, 40, 150, 60), 45 * 5);  // the square pen overhangs 2 at each end

    Screen_Clear(kWhite);
    pxFgc(kBlue);
    pxCrcl(200, 200, 10);
    for (auto [x, y] : {std::pair{210, 200}, {190, 200}, {200, 210}, {200, 190}})
        EXPECT_EQ(Screen_Pixel(x, y), kBlue) << x << "," << y;
    EXPECT_EQ(Screen_Pixel(200, 200), kWhite);
    EXPECT_EQ(Screen_Pixel(207, 207), kBlue);  // 10 / sqrt 2 = 7.07

    pxCircle(300, 300, 10, 1);
    EXPECT_EQ(Count(kBlue, 280, 280, 320, 320), Count(kBlue, 290, 290, 310, 310));
    EXPECT_EQ(Screen_Pixel(300, 300), kBlue);
    EXPECT_EQ(Screen_Pixel(308, 308), kWhite);  // 11.3 from the centre

    Screen_Clear(kWhite);
    pxFgc(kRed);
    pxArc(100, 100, 20, 0.0, 90.0);  // upper right quarter
    EXPECT_EQ(Screen_Pixel(120, 100), kRed);
    EXPECT_EQ(Screen_Pixel(100, 80), kRed);
    EXPECT_EQ(Count(kRed, 80, 100 + 1, 120, 121), 0);  // nothing below the centre
    EXPECT_EQ(Count(kRed, 79, 79, 99, 99), 0);         // nothing left of it

    // The vector (u, v) picks the lower half of the circle between the left and right points.
    Screen_Clear(kWhite);
    pxFgc(kRed);
    pxArc(0, 10, 200, 200, 180, 200, 220, 200, 1);
    EXPECT_EQ(Screen_Pixel(200, 220), kRed);
    EXPECT_EQ(Count(kRed, 170, 170, 230, 199), 0);
}

TEST_F(ScreenTest, LineStylesLeaveGaps) {
    pxFgc(kRed);
    pxSLn(3);  // 12 on, 4 off
    pxLine(0, 10, 31, 10);
    EXPECT_EQ(Count(kRed, 0, 10, 31, 10), 24);
    EXPECT_EQ(Screen_Pixel(12, 10), kWhite);
    pxSLn(0);
    pxLine(0, 20, 31, 20);
    EXPECT_EQ(Count(kRed, 0, 20, 31, 20), 32);
}

TEST_F(ScreenTest, MaskPaintsSetBitsOnly) {
    const unsigned char dot[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxFgc(kBlue);
    pxMask(48, 48, 52, 52, dot, 1);
    EXPECT_EQ(Count(kBlue, 40, 40, 60, 60), 21);
    EXPECT_EQ(Screen_Pixel(48, 48), kWhite);
    EXPECT_EQ(Screen_Pixel(50, 48), kBlue);
}

TEST_F(ScreenTest, TextUsesTheFixedFontOfEachSize) {
    // The full block 0xDB fills the whole character cell of each face.
    struct { int font, width, height; } faces[] = {{0x1002, 6, 12}, {0x1000, 8, 13}, {0x1001, 9, 15}};
    for (const auto& f : faces) {
        Screen_Clear(kWhite);
        Pop_RFont(f.font);
        int left, top, right, bottom;
        pxQTxX("\xDB\xDB", &left, &top, &right, &bottom);
        EXPECT_EQ(right - left, 2 * f.width) << f.font;
        EXPECT_EQ(bottom - top, f.height) << f.font;
        pxFgc(kRed);
        pxText(100, 100, "\xDB\xDB", 1);  // one character of two
        EXPECT_EQ(Count(kRed, 0, 0, 300, 300), f.width * f.height) << f.font;
        EXPECT_EQ(Screen_Pixel(100, 100 + top), kRed) << f.font;  // top-left of the cell
        EXPECT_EQ(Screen_Pixel(100 + f.width, 100), kWhite) << f.font;
        Push_RFont();
    }
    EXPECT_EQ(Get_Current_RFont(), 0x1000);
}

TEST_F(ScreenTest, TextShowsCodePage850Letters) {
    // Each printable byte has a glyph: a few letters of German texts and the mark-up bytes.
    const unsigned char bytes[] = {'A', 0x81 /* u umlaut */, 0x8E /* A umlaut */, 0xE1 /* sharp s */,
                                   0xAE, 0xAF, 0xCE, 0xFD, 0xF2, 0xF3};
    for (unsigned char b : bytes) {
        Screen_Clear(kWhite);
        pxFgc(kBlue);
        char text[2] = {static_cast<char>(b), 0};
        pxTxt(10, 30, text);
        EXPECT_GT(Count(kBlue, 10, 10, 17, 32), 5) << static_cast<int>(b);
    }
}

// The small font writes the indices beside a symbol; an index such as "sigma" or "tau" uses the
// bytes of the symbol font's Greek letters (0xBA to 0xD3, in the order of the Latin a to z) and
// must show those letters, each its own, not blanks or the box-drawing signs of code page 850
// (0xCC, the sign of a double line branching to the right, runs through the cell's full height
// of 12 rows; the letter sigma at that byte, a lower-case letter, is 5 rows high).  The whole row
// is compared with the reviewed picture.
TEST_F(ScreenTest, SmallIndexFontDrawsTheGreekLetters) {
    // Screen_Clear sets the font back to 0x1000: the small font is chosen after each clearing.
    std::vector<std::vector<int>> glyphs;
    std::string row;
    for (int b = 0xBA; b <= 0xD3; ++b) {
        Screen_Clear(kWhite);
        pxFgc(kBlue);
        Pop_RFont(0x1002);
        const char text[2] = {static_cast<char>(b), 0};
        pxText(10, 30, text, 1);
        std::vector<int> cell;
        for (int y = 15; y <= 40; ++y)
            for (int x = 8; x <= 18; ++x) cell.push_back(Screen_Pixel(x, y) == kBlue);
        int drawn = 0;
        for (int v : cell) drawn += v;
        EXPECT_GE(drawn, 5) << std::hex << b;
        for (const auto& other : glyphs) EXPECT_NE(cell, other) << "a letter of its own at 0x" << std::hex << b;
        glyphs.push_back(cell);
        row += text;
    }
    Screen_Clear(kWhite);
    pxFgc(kBlue);
    Pop_RFont(0x1002);
    pxText(10, 30, "\xCC", 1);
    int first_row = -1, last_row = -1;
    for (int y = 10; y <= 45; ++y)
        if (Count(kBlue, 5, y, 20, y) > 0) {
            if (first_row < 0) first_row = y;
            last_row = y;
        }
    ASSERT_GE(first_row, 0);
    EXPECT_LE(last_row - first_row + 1, 8) << "sigma, not the box-drawing sign, at 0xCC";

    // sigma with the index tau (symbol font, then the small font), and the whole alphabet
    Screen_Clear(kWhite);
    pxFgc(kBlue);
    pxText(10, 20, "\xCC", 1);
    Pop_RFont(0x1002);
    pxText(19, 22, "\xCD", 1);
    pxText(10, 40, row.c_str(), static_cast<int>(row.size()));
    Push_RFont();
    Expect_Screen_Matches_Png("platform", "small_index_font_greek", 0, 0, 179, 47);
}

TEST_F(ScreenTest, BoxTextAlignment) {
    pxFgc(kRed);
    // Right-aligned, top row: the full block ends at the box's right side.
    pxBTxt(100, 100, 200, 150, "\xDB", 1, 4 | 0x08);
    EXPECT_EQ(Screen_Pixel(200, 100), kRed);
    EXPECT_EQ(Screen_Pixel(193, 100), kRed);
    EXPECT_EQ(Screen_Pixel(192, 100), kWhite);
    Screen_Clear(kWhite);
    pxFgc(kRed);
    // Centred both ways in a degenerate box (a point): 8 x 13 around (300, 300).
    pxBTxt(300, 300, 300, 300, "\xDB", 1, 0xC0);
    EXPECT_EQ(Count(kRed, 280, 280, 320, 320), 8 * 13);
    EXPECT_EQ(Screen_Pixel(296, 294), kRed);
    EXPECT_EQ(Screen_Pixel(303, 306), kRed);
    Screen_Clear(kWhite);
    pxFgc(kRed);
    // Turned to read upwards: 13 wide and 8 high, left and top aligned.
    pxBTxt(50, 50, 50, 50, "\xDB", 1, 256 | 1 | 0x08);
    EXPECT_EQ(Count(kRed, 50, 50, 62, 57), 13 * 8);
}

TEST_F(ScreenTest, BoldAndRasterOperation) {
    pxFgc(kRed);
    Pop_RFont(0x11000);
    int right;
    pxQTxX("ab", nullptr, nullptr, &right, nullptr);
    EXPECT_EQ(right, 17);
    Push_RFont();

    pxFgc(0x00FF00);
    pxRect(0, 0, 9, 9);
    pxSBop(3);
    pxFgc(0x00FF00);
    pxRect(0, 0, 4, 9);  // exclusive-or twice gives the background back (black)
    pxSBop(0);
    EXPECT_EQ(Screen_Pixel(2, 2), 0x000000);
    EXPECT_EQ(Screen_Pixel(7, 2), 0x00FF00);
}

TEST_F(ScreenTest, SavedRectangleComesBack) {
    pxFgc(kBlue);
    pxRect(10, 10, 20, 20);
    Save_Screen_Rectangle(5, 5, 25, 25);
    pxFgc(kRed);
    pxRect(0, 0, 30, 30);
    int saved = Get_Saved_Screen_Rectangle_Count();
    Restore_Screen_Rectangle(5, 5, 25, 25);
    EXPECT_EQ(Screen_Pixel(15, 15), kBlue);
    EXPECT_EQ(Screen_Pixel(6, 6), kWhite);
    EXPECT_EQ(Screen_Pixel(30, 30), kRed);
    EXPECT_EQ(Get_Saved_Screen_Rectangle_Count(), saved - 1);  // used up
}

TEST_F(ScreenTest, PngHoldsTheFramebuffer) {
    pxFgc(0x123456);
    pxRect(3, 4, 5, 6);
    const TempFolder folder;  // of this test's own: test processes run side by side
    std::string path = folder.file("screen_test.png");
    ASSERT_EQ(Screen_Save_Png(path.c_str()), 0);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> data(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, data.data(), 0, nullptr));
    EXPECT_EQ(static_cast<int>(image.width), Get_NPIXEL_X());
    EXPECT_EQ(static_cast<int>(image.height), Get_NPIXEL_Y());
    auto at = [&](int x, int y) {
        const png_byte* p = &data[(static_cast<std::size_t>(y) * image.width + x) * 3];
        return (p[0] << 16) | (p[1] << 8) | p[2];
    };
    EXPECT_EQ(at(4, 5), 0x123456);
    EXPECT_EQ(at(6, 5), kWhite);
    std::remove(path.c_str());
    EXPECT_NE(Screen_Save_Png("/nonexistent-folder/x.png"), 0);
}

}  // namespace

// The terminal names each byte of a message as the message box draws it (the symbol face): a
// byte whose glyph there differs from the normal face's - a Greek letter or sign in place of the
// code-page-850 character - is given its sign on the terminal, every other byte its code-page-850
// character.  The unit signs ³ on 0xFA and ‰ on 0x89 and the relations ≥ on 0xF2, ≤ on 0xF3 and
// ≈ on 0xF7 are drawn so by every face.
TEST(ScreenFont, TerminalTextNamesWhatTheMessageBoxDraws) {
    const int height = kScreenFont_Symbol.height;
    ASSERT_EQ(height, kScreenFont_Normal.height);
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        bool same = true;
        for (int row = 0; row < height; ++row)
            same = same && kScreenFont_Symbol.rows[byte * height + row] == kScreenFont_Normal.rows[byte * height + row];
        const bool unit_sign = byte == 0xFA || byte == 0x89 || byte == 0xF2 || byte == 0xF3 || byte == 0xF7;
        const char text[2] = {static_cast<char>(byte), '\0'};
        const bool as_code_page = Text_For_Terminal(text) == Cp850_To_Utf8(text);
        EXPECT_EQ(as_code_page, same && !unit_sign) << std::hex << byte;
    }
}

// The texts write the relations of their conditions on the bytes of code page 437 - "≥" on 0xF2,
// "≤" on 0xF3, "≈" on 0xF7 ("Blechdicke t_max ≥ 3 mm", "max t ≤ 40 mm") - where code page 850
// has "‗", "¾" and the cedilla.  Every face, not only the symbol face of the message box, draws
// the relation: ≤ is ≥ mirrored (up to a shift of whole columns; "‗" mirrored is itself, "¾"
// is not its mirror image), both are drawn over three or more rows above the base line (the
// angle; "‗" is two bars at the base line), and "≈" stands wholly above the base line (the
// cedilla hangs below it).
TEST(ScreenFont, EveryFaceDrawsTheRelationsOfTheTexts) {
    const struct {
        const char* name;
        const ScreenFontFace& face;
    } faces[] = {{"small", kScreenFont_Small},   {"normal", kScreenFont_Normal}, {"large", kScreenFont_Large},
                 {"symbol", kScreenFont_Symbol}, {"narrow", kScreenFont_Narrow}};
    for (const auto& f : faces) {
        const ScreenFontFace& face = f.face;
        auto row = [&](int byte, int r) { return face.rows[byte * face.height + r]; };
        // the columns of a row, counted from the left, as a bit set over the cell's width
        auto columns = [&](unsigned short bits, bool mirrored) {
            unsigned set = 0;
            for (int c = 0; c < face.width; ++c)
                if (bits & (0x8000 >> c)) set |= 1u << (mirrored ? face.width - 1 - c : c);
            return set;
        };
        bool mirror = false;
        for (int shift = -face.width; shift <= face.width && !mirror; ++shift) {
            mirror = true;
            for (int r = 0; r < face.height && mirror; ++r) {
                const unsigned ge = columns(row(0xF2, r), true), le = columns(row(0xF3, r), false);
                mirror = (shift >= 0 ? ge << shift : ge >> -shift) == le;
            }
        }
        EXPECT_TRUE(mirror) << f.name << ": 0xF3 is not 0xF2 mirrored";
        for (int byte : {0xF2, 0xF3}) {
            int rows_above = 0;
            for (int r = 0; r < face.ascent; ++r) rows_above += row(byte, r) != 0 ? 1 : 0;
            EXPECT_GE(rows_above, 3) << f.name << " " << std::hex << byte;
        }
        int ink_above = 0, ink_below = 0;
        for (int r = 0; r < face.height; ++r) (r < face.ascent ? ink_above : ink_below) += row(0xF7, r) != 0 ? 1 : 0;
        EXPECT_GE(ink_above, 2) << f.name << ": 0xF7";
        EXPECT_EQ(ink_below, 0) << f.name << ": 0xF7";
    }
}
