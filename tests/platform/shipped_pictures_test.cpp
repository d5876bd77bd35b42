// The picture files of the data folder: every picture a page, dialog or button loads by name
// ships in data/bitmaps (or the program draws its own in its place), reads with the program's BMP
// reader in the size the drawing code stretches it to, and shows something in every cell the
// code cuts from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "platform/bitmaps.h"
#include "platform/screen.h"
#include "scoped_env.h"

namespace {

const int kGrey = 0x808080;  // the screen before drawing

std::string Data_Folder() { return std::string(STEGBLECH_SOURCE_DIR) + "/data"; }

// Names loaded from the data folder, as the source spells them ("NAD\\x.bmp" -> "NAD/x.bmp");
// names in comments are left out.
std::set<std::string> Picture_Names_In_Sources() {
    std::set<std::string> names;
    const std::regex literal(R"re("((?:[A-Za-z0-9_.\-]|\\\\)+\.(?:bmp|BMP))")re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(STEGBLECH_SOURCE_DIR) + "/src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            const auto first = line.find_first_not_of(" \t");
            if (first != std::string::npos && line.compare(first, 2, "//") == 0) continue;
            for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end; ++m) {
                std::string name = (*m)[1];
                for (std::size_t at; (at = name.find("\\\\")) != std::string::npos;) name.replace(at, 2, "/");
                names.insert(name);
            }
        }
    }
    return names;
}

// Pictures the data folder does not hold: the program draws the frames of its animations
// itself, and the national-annex editors' pictures are not shipped yet (the EN 1990 and EN 1995
// editors write their tables' texts instead; the EN 1992 formula pictures stay empty).
bool Drawn_Without_File(const std::string& name) {
    return name == "Anima1.bmp" || name == "Anima2.bmp" || name == "animsandclock.bmp" || name.rfind("NAD/", 0) == 0;
}

TEST(ShippedPictures, EveryPictureTheSourcesLoadShipsOrIsDrawnWithoutIt) {
    const std::set<std::string> names = Picture_Names_In_Sources();
    ASSERT_GT(names.size(), 40u) << "the scan of the sources found the picture names";
    for (const std::string& name : names) {
        if (Drawn_Without_File(name)) continue;
        EXPECT_TRUE(std::filesystem::is_regular_file(Data_Folder() + "/bitmaps/" + name)) << name;
    }
}

// Pixels of the rectangle that the picture changed on the grey screen.
int Drawn_Pixels(int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) != kGrey;
    return n;
}

// Each picture in the size of the rectangle its code draws it into (far corners inclusive, so
// a rectangle from x to x + 90 takes 91 pixels), and the cells of the button strips: cells count
// side by side, cell_w x cell_h from the row's top at row_y, with the transparent colour the code
// passes.  A cell must show at least a tenth of its area.
struct PictureCase {
    const char* name;
    int width, height;
    int cells, cell_w, cell_h, row_y;
    int transparent;
};

const PictureCase kPictures[] = {
    // the load-introduction and crane-girder blocks: 91 x 91 beside the fields
    {"querlast_ss_0f.bmp", 91, 91, 1, 91, 91, 0, 0xFFFFFF},
    {"querlast_ss_1f.bmp", 91, 91, 1, 91, 91, 0, 0xFFFFFF},
    {"querlast_ss_2f.bmp", 91, 91, 1, 91, 91, 0, 0xFFFFFF},
    {"querlast_o.bmp", 91, 91, 1, 91, 91, 0, 0xFFFFFF},
    {"querlast_2u.bmp", 91, 91, 1, 91, 91, 0, 0xFFFFFF},
    {"schiene_flach.bmp", 91, 91, 1, 91, 91, 0, 0xFFFFFF},
    {"schiene_typ_a.bmp", 91, 91, 1, 91, 91, 0, 0xFFFFFF},
    {"schiene_typ_f.bmp", 91, 91, 1, 91, 91, 0, 0xFFFFFF},
    // the plate-buckling page: 91 x 61 below the field of s_s and beside c; the panel 601 x 321
    // in the right half of a page 1240 wide
    {"querlast_ss_o.bmp", 91, 61, 1, 91, 61, 0, 0xFFFFFF},
    {"querlast_ss_2o.bmp", 91, 61, 1, 91, 61, 0, 0xFFFFFF},
    {"querlast_ss_u.bmp", 91, 61, 1, 91, 61, 0, 0xFFFFFF},
    {"querlast_c.bmp", 91, 61, 1, 91, 61, 0, 0xFFFFFF},
    {"beulen.bmp", 601, 321, 1, 601, 321, 0, 0xFFFFFF},
    // the load-introduction page: the case of the check location, 101 x 101
    {"querlast_af.bmp", 101, 101, 1, 101, 101, 0, 0xFFFFFF},
    {"querlast_bf.bmp", 101, 101, 1, 101, 101, 0, 0xFFFFFF},
    {"querlast_cf.bmp", 101, 101, 1, 101, 101, 0, 0xFFFFFF},
    {"querlast_af1.bmp", 101, 101, 1, 101, 101, 0, 0xFFFFFF},
    {"querlast_bf1.bmp", 101, 101, 1, 101, 101, 0, 0xFFFFFF},
    {"querlast_cf1.bmp", 101, 101, 1, 101, 101, 0, 0xFFFFFF},
    // the tool's mark in a text gap (x to x + 55, y - 12 to y + 2) and the profile manager's
    // picture (P to P + 75, y to y + 48)
    {"SniY3.bmp", 56, 15, 1, 56, 15, 0, 0xFFFFFF},
    {"Prof_ManagerS.bmp", 76, 49, 1, 76, 49, 0, 0xFFFFFF},
    // button strips: inactive, normal, hover, pressed side by side
    {"SniGrImportButton.bmp", 204, 112, 4, 51, 33, 0, 0xFFFFFF},   // import from a member
    {"SniGrImportButton.bmp", 204, 112, 4, 51, 36, 36, 0xFFFFFF},  // clear the table
    {"SniGrImportButton.bmp", 204, 112, 4, 51, 36, 76, 0xFFFFFF},  // import from a text file
    {"but_options.bmp", 200, 24, 4, 50, 24, 0, 0xFFFFFF},
    {"deskbuts.bmp", 152, 288, 4, 38, 38, 250, 0xFFFBF0},
    {"but_hinweise_reaktivieren.bmp", 848, 21, 4, 212, 21, 0, 0xFFFBF0},
    {"expl_but.bmp", 20, 20, 1, 20, 20, 0, -1},
    // text-button faces, stretched to the button (18 high)
    {"TextButtonBg.bmp", 100, 18, 1, 100, 18, 0, 0xFFFFFF},
    {"TextButtonBg_ro.bmp", 100, 18, 1, 100, 18, 0, 0xFFFFFF},
    {"TextButtonBgInaktive.bmp", 100, 18, 1, 100, 18, 0, 0xFFFFFF},
    {"TextButtonBgInaktive_ro.bmp", 100, 18, 1, 100, 18, 0, 0xFFFFFF},
    // the work button (x - 20 to x - 7, y - 9 to y + 4) and the up/down button (x to x + 15,
    // y - 12 to y + 5)
    {"work_but.bmp", 14, 14, 1, 14, 14, 0, 0xFFFFFF},
    {"updown_but.bmp", 16, 18, 1, 16, 18, 0, -1},
};

TEST(ShippedPictures, EachReadsInItsDrawnSizeAndEveryCellShowsSomething) {
    ScopedEnvironment data{"DATA", Data_Folder()};
    for (const PictureCase& p : kPictures) {
        SCOPED_TRACE(p.name);
        int w = 0, h = 0;
        ASSERT_EQ(Get_Bitmap_Size(p.name, &w, &h), 1) << "the reader takes the file";
        EXPECT_EQ(w, p.width);
        EXPECT_EQ(h, p.height);
        for (int k = 0; k < p.cells; ++k) {
            Screen_Clear(kGrey);
            const int sx = k * p.cell_w;
            const int r = p.transparent < 0 ? -1 : (p.transparent >> 16) & 0xFF;
            const int g = p.transparent < 0 ? -1 : (p.transparent >> 8) & 0xFF;
            const int b = p.transparent < 0 ? -1 : p.transparent & 0xFF;
            ASSERT_EQ(pxDrawPartialTransparentDIB(p.name, sx, p.row_y, sx + p.cell_w - 1, p.row_y + p.cell_h - 1, 10, 10,
                                                  10 + p.cell_w - 1, 10 + p.cell_h - 1, 201, -1, r, g, b),
                      0);
            EXPECT_GE(Drawn_Pixels(10, 10, 10 + p.cell_w - 1, 10 + p.cell_h - 1) * 10, p.cell_w * p.cell_h)
                << "cell " << k << " of the row at " << p.row_y;
        }
    }
}

}  // namespace
