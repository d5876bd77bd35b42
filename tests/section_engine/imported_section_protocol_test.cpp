// Print-list protocol of imported sections: the drawing form, the value form and the
// thick-walled form byte for byte against texts worked out by hand, the sections that print
// nothing or fall back to the drawing form, the marked sections, and the screen preview.
#include "section_engine/imported_section_protocol.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "platform/screen_pixel_cases.h"
#include "printlist/print_list_capture.h"
#include "section_engine/dwqb_model.h"
#include "section_engine/imported_section_fixtures.h"
#include "section_engine/outline_polygons.h"

namespace {

const std::string kName = "Querschnitt             ";  // the fixture's name, 24 characters
const std::string kOmega = "\xD0";  // the symbol-set character of the warping index

// A box of centre lines 20 x 10 cm with walls 1 cm thick: nodes 1 (0, 0), 2 (20, 0), 3 (20, 10),
// 4 (0, 10), lines 1 to 4 round it, centroid (10, 5).
const std::string kBoxNodes = "NODES 4\n1 0 0\n2 20 0\n3 20 10\n4 0 10\n";
const std::string kBoxLines = "LINES 4\n1 1 2 1\n2 2 3 1\n3 3 4 1\n4 4 1 1\n";
const std::string kBoxNewLines =
    "NEWLINES\n"
    "1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
    "2 2 3 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
    "3 3 4 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
    "4 4 1 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
    " -1\n";
const std::string kCentroid = "VALUES\n.EY_ 10\n.EZ_ 5\n";

// The drawing form of the box with flags 0.
//
// Extents: e = 20 + 1 and g = 10 + 1 (the wall thickness added); the margin
// u = sqrt(32^2 / 4 + 21 * 11 / 2) - 16 = sqrt(371.5) - 16 = 3.274335 makes e = 24.274335,
// g = 14.274335 (area 346.5 = 1.5 * 231).  e / g = 1.70 > 7/9: paper c = 7 wide, d = 7 g / e =
// 4.116296 high, right margin 8.5; 1710 * 4.116296 * 7 = 49272.06.  Drawing unit k = 10 e / 7 =
// 34.677622.  Window: (s_y + e) 5 = (20 + 24.274335) 5 = 221.371676, (20 - e) 5 = -21.371676,
// (10 + g) 5 = 121.371676, (10 - g) 5 = -21.371676.
//
// Walls (mm): each line's corners A + h n, E + h n, E - h n, A - h n with n the direction turned
// clockwise (dz, -dy) and h = 0.5 cm; line 1 (0,0) -> (20,0) has n = (0, -1).
// Node labels at (y - 0.2 k, z - 0.1 k) = (y - 6.935524, z - 3.467762).
// Axes from the centroid P = (10, 5): the window runs y -2.137..22.137, z -2.137..12.137 cm, the
// nearest side is g / 2 = 7.137168 away, the arrows are L = 3.568584 long: m ends at
// (135.685838, 50), its tip 0.3 k = 10.403287 further, base corners 0.1 k = 3.467762 aside,
// label at 10 (P + (0.06 k + L) u) = 100 + 20.806573 + 35.685838 = 156.492411.  The centroid's
// label at (100 - 0.3 k, 50 - 0.1 k) = (89.596713, 46.532238).
const std::string kBoxDrawing =
    "#SETFLAGS\n 4295\n\n"
    "#SETYPOS\n768 1\n"
    "#SHOWGRAFIC\n"
    "1 0 1\n"
    " Sonderquerschnitt: " + kName + "\n" +
    " importiert aus dem Programm ╬H╬_Z3-UVID╬r,  Typ: dünnwandig\n"_cp +
    "0 0 0\n"
    "49272\n"
    "221.371676 -21.371676 121.371676 -21.371676\n"
    "20 11\n"
    "18 4\n0.00 -5.00  200.00 -5.00  200.00 5.00  0.00 5.00\n"
    "18 4\n205.00 0.00  205.00 100.00  195.00 100.00  195.00 0.00\n"
    "18 4\n200.00 105.00  0.00 105.00  0.00 95.00  200.00 95.00\n"
    "18 4\n-5.00 100.00  -5.00 0.00  5.00 0.00  5.00 100.00\n"
    " 7 3\n 20 0\n 21 1\n 23 1 0\n"
    " 6 0.01\n"
    " 1 0.000000 -5.000000 200.000000 -5.000000\n"
    " 1 200.000000 -5.000000 200.000000 5.000000\n"
    " 1 200.000000 5.000000 0.000000 5.000000\n"
    " 1 0.000000 5.000000 0.000000 -5.000000\n"
    " 6 0.03\n"
    " 1 0.000000 0.000000 200.000000 0.000000\n"
    " 4 1\n"
    " 9 100.000000 0.000000 100.000000 0.000000 210 \xAE" "1 \xAF\n"
    " 6 0.01\n"
    " 1 205.000000 0.000000 205.000000 100.000000\n"
    " 1 205.000000 100.000000 195.000000 100.000000\n"
    " 1 195.000000 100.000000 195.000000 0.000000\n"
    " 1 195.000000 0.000000 205.000000 0.000000\n"
    " 6 0.03\n"
    " 1 200.000000 0.000000 200.000000 100.000000\n"
    " 4 1\n"
    " 9 200.000000 50.000000 200.000000 50.000000 210 \xAE" "2 \xAF\n"
    " 6 0.01\n"
    " 1 200.000000 105.000000 0.000000 105.000000\n"
    " 1 0.000000 105.000000 0.000000 95.000000\n"
    " 1 0.000000 95.000000 200.000000 95.000000\n"
    " 1 200.000000 95.000000 200.000000 105.000000\n"
    " 6 0.03\n"
    " 1 200.000000 100.000000 0.000000 100.000000\n"
    " 4 1\n"
    " 9 100.000000 100.000000 100.000000 100.000000 210 \xAE" "3 \xAF\n"
    " 6 0.01\n"
    " 1 -5.000000 100.000000 -5.000000 0.000000\n"
    " 1 -5.000000 0.000000 5.000000 0.000000\n"
    " 1 5.000000 0.000000 5.000000 100.000000\n"
    " 1 5.000000 100.000000 -5.000000 100.000000\n"
    " 6 0.03\n"
    " 1 0.000000 100.000000 0.000000 0.000000\n"
    " 4 1\n"
    " 9 0.000000 50.000000 0.000000 50.000000 210 \xAE" "4 \xAF\n"
    " 7 2\n"
    " 34 0.000000 0.000000 Global_Node_Mask\n"
    " 9 -6.935524 -3.467762 -6.935524 -3.467762 210 \xAE 1  \xAF\n"
    " 34 200.000000 0.000000 Global_Node_Mask\n"
    " 9 193.064476 -3.467762 193.064476 -3.467762 210 \xAE 2  \xAF\n"
    " 34 200.000000 100.000000 Global_Node_Mask\n"
    " 9 193.064476 96.532238 193.064476 96.532238 210 \xAE 3  \xAF\n"
    " 34 0.000000 100.000000 Global_Node_Mask\n"
    " 9 -6.935524 96.532238 -6.935524 96.532238 210 \xAE 4  \xAF\n"
    " 6 0.04\n"
    " 1 100.000000 50.000000 135.685838 50.000000\n"
    " 6 0.01\n 20 10\n"
    "18 3 146.089125 50.000000 135.685838 46.532238 135.685838 53.467762\n"
    " 7 5\n 23 0 0\n"
    " 9 156.492411 50.000000 156.492411 50.000000 210 \xAEm\xAF\n"
    " 6 0.04\n"
    " 1 100.000000 50.000000 100.000000 85.685838\n"
    " 6 0.01\n 20 10\n"
    "18 3 100.000000 96.089125 103.467762 85.685838 96.532238 85.685838\n"
    " 7 5\n 23 0 0\n"
    " 9 100.000000 106.492411 100.000000 106.492411 210 \xAEn\xAF\n"
    " 34 100.000000 50.000000 Global_Node_Mask\n"
    " 9 89.596713 46.532238 89.596713 46.532238 210 \xAES\xAF\n"
    "-1\n\n"
    "#SETMARGINS\n257 8.500000 0\n"
    "#SETYPOS\n1024 1\n"
    "#SETYPOS\n256 1.0\n"
    "#SHOWTABLE\n 0 1 0\n" +
    " ╬H╬_Punktkoordinaten╬r\n"_cp +
    " 1 1 -1 -1 1\n 5.4\n"
    "   Nr.      y       z\n"
    "    -      mm      mm\n" +
    " ╬b   1╬r      0.0     0.0\n"_cp + " ╬b   2╬r    200.0     0.0\n"_cp +
    " ╬b   3╬r    200.0   100.0\n"_cp + " ╬b   4╬r      0.0   100.0\n"_cp +
    "#END_OF_TEXT\n"
    "#SHOWTABLE\n 0 1 0\n" +
    " ╬H╬_Linienelemente╬r\n"_cp +
    " 1 1 -1 -1 1\n 5.4\n"
    "   Nr.  PktA PktE Dicke\n"
    "    -     -    -    mm\n" +
    " ╬b   1╬r     1    2   10.0\n"_cp + " ╬b   2╬r     2    3   10.0\n"_cp +
    " ╬b   3╬r     3    4   10.0\n"_cp + " ╬b   4╬r     4    1   10.0\n"_cp +
    "#END_OF_TEXT\n"
    "#SETMARGINS\n257 0 0\n"
    "#SETYPOS\n4 0\n";

// Replaces the first occurrence of from by to.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class ImportedProtocol : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Imported_Sections();
        Set_Imported_Section_Graphic_Factor(IMPORTED_SECTION_GRAPHIC_FACTOR);
        saved_mode = Get_DWQB_Model()->DWQBOutlineMode;
        Get_DWQB_Model()->DWQBOutlineMode = 1;
    }
    void TearDown() override {
        Reset_DWQB_Model();
        Get_DWQB_Model()->DWQBOutlineMode = saved_mode;
        Set_Imported_Section_Graphic_Factor(IMPORTED_SECTION_GRAPHIC_FACTOR);
        Reset_Imported_Sections();
    }
    static ImportedSection* Thin(const std::string& blocks) { return imported_test::New_Section(1, blocks); }
    static ImportedSection* Thick(const std::string& blocks) { return imported_test::New_Section(2, blocks); }
    // What a print function writes.
    template <typename Print>
    static std::string Printed(Print print) {
        PrintListCapture out;
        print(out.stream());
        return out.Text();
    }
    int saved_mode = 0;
};

TEST_F(ImportedProtocol, DrawingFormOfABoxMatchesTheHandWorkedText) {
    const ImportedSection* box = Thin(kBoxNodes + kBoxLines + kCentroid);
    EXPECT_EQ(Printed([&](FILE* f) { Print_Imported_Section(f, box); }), kBoxDrawing);
    // Without heading: "0 0 0" in place of the two heading lines, and no move before the tables.
    std::string no_heading = Replaced(kBoxDrawing, "1 0 1\n Sonderquerschnitt: " + kName + "\n" +
                                                       " importiert aus dem Programm ╬H╬_Z3-UVID╬r,  Typ: dünnwandig\n"_cp,
                                      "0 0 0\n");
    no_heading = Replaced(no_heading, "#SETYPOS\n256 1.0\n", "");
    EXPECT_EQ(Printed([&](FILE* f) { Print_Imported_Section_Ex(f, box, IMPORTED_PRINT_NO_HEADING); }), no_heading);
    // The graphic factor scales the figure's height line: 1000 * 4.116296 * 7 = 28814.07.
    Set_Imported_Section_Graphic_Factor(1000);
    EXPECT_NE(Printed([&](FILE* f) { Print_Imported_Section(f, box); }).find("0 0 0\n28814\n"), std::string::npos);
}

TEST_F(ImportedProtocol, TallSectionIsDrawnNineHighWithItsRightMargin) {
    // A flat bar 2 x 20 cm standing upright: nodes (0, 0) and (0, 20), wall 2.  e = 2, g = 22,
    // u = sqrt(24^2 / 4 + 22) - 12 = sqrt(166) - 12 = 0.884099; e / g = 2.884 / 22.884 < 7/9:
    // d = 9, c = 9 e / g = 9 * 2.884099 / 22.884099 = 1.134276, right margin c + 1.5 = 2.634276;
    // 1710 * 9 * c = 17456.51.
    const ImportedSection* bar = Thin("NODES 2\n1 0 0\n2 0 20\nLINES 1\n1 1 2 2\n");
    const std::string text = Printed([&](FILE* f) { Print_Imported_Section(f, bar); });
    EXPECT_NE(text.find("0 0 0\n17456\n"), std::string::npos) << text;
    EXPECT_NE(text.find("#SETMARGINS\n257 2.634276 0\n"), std::string::npos) << text;
    // No centroid in the VALUES block: no axes.
    EXPECT_EQ(text.find(" 6 0.04\n"), std::string::npos) << text;
}

TEST_F(ImportedProtocol, DrawingFormWritesNothingWithoutItsBlocks) {
    struct Case { std::string blocks; const char* why; } cases[] = {
        {kBoxLines + kCentroid, "no NODES block"},
        {kBoxNodes + kCentroid, "no LINES block"},
        {kBoxNodes + "LINES 1\n1 1 7 1\n", "a line names node 7, which has no row"},
        {kBoxNodes + "LINES 2\n1 1 2 1\n2 2\n", "a short LINES row"},
        {"NODES 1\n1 5 5\nLINES 0\n", "one node and no wall: no extent to draw"},
        {"NODES 0\nLINES 0\n", "no nodes"},
    };
    for (const auto& c : cases) {
        const ImportedSection* section = Thin(c.blocks);
        EXPECT_EQ(Printed([&](FILE* f) { Print_Imported_Section(f, section); }), "") << c.why;
    }
    Print_Imported_Section(nullptr, Thin(kBoxNodes + kBoxLines));  // no stream: nothing, no crash
    EXPECT_EQ(Printed([&](FILE* f) { Print_Imported_Section(f, nullptr); }), "");
}

// The value form of the box from its NEWLINES rows: the outline runs y -10.5..10.5 and
// z -5.5..5.5 around the centroid, so w = 21, h = 11; w / h > 4/3: drawn 6 wide and
// 6 * 11 / 21 = 3.142857 high.
const std::string kBoxValues =
    "VALUES\n.A__ 60\n.EY_ 10\n.EZ_ 5\n.ALF 0.5\n.I11 1234.5\n.W1- -123.4\n.IT_ 987.25\n.YMN -0.5\n.YMX 20.5\n"
    ".ZMN -0.5\n.ZMX 10.5\n.YM_ 10.25\n.ZM_ 5\n.CM_ 12.5\n.rom 3.25\n";

TEST_F(ImportedProtocol, ValueFormPrintsDimensionsOutlineAndValues) {
    const ImportedSection* box = Thin(kBoxNodes + kBoxNewLines + kBoxValues);
    const int flags = IMPORTED_PRINT_VALUE_FORM | IMPORTED_PRINT_SHEAR_CENTRE | IMPORTED_PRINT_MILLIMETRES;
    const std::string text = Printed([&](FILE* f) { Print_Imported_Section_Ex(f, box, flags); });
    // Angle 0.5 rad = 28.6479 degrees; shear centre 10.25 - 10 = 0.25 cm = 2.5 mm from the
    // centroid; W1- printed as its absolute value.
    const std::string before_figure =
        "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: " + kName + "\n" +
        " importiert aus dem Programm ╬H╬_Z3-UVID╬r,  Typ: dünnwandig\n"_cp + " 0 0 -1 -1 0\n" +
        " Querschnittsabmessungen:  y╬\\min╬r = -5.0 mm, y╬\\max╬r = 205.0 mm, z╬\\min╬r = -5.0 mm, z╬\\max╬r = 105.0 mm\n"_cp +
        " Querschnittsbreite/höhe:  b = 210.0 mm, h = 110.0 mm\n"_cp +
        " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = 100.0 mm, e╬\\z╬r = 50.0 mm, ║ = 28.65 °\n"_cp +
        " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = 2.5 mm, z╬\\SM╬r = 0.0 mm\n"_cp +
        "#END_OF_TEXT\n"
        "#SETFLAGS\n 4231\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"
        "0.000000 6.000000 0.000000 3.142857\n";
    const std::string after_figure =
        std::string("-1\n") +
        "#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 -0.25\n#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n" +
        " Querschnittsfläche         A   =        60.00 cm╬/2╬r\n"_cp +
        " Biegeträgheitsmoment       I╬\\┴╬r  =      1234.50 cm╬/4╬r\n"_cp +
        " Widerstandsmoment          W┴- =       123.40 cm╬/3╬r\n"_cp +
        " Torsionsträgheitsmoment    I╬\\T╬r  =       987.25 cm╬/4╬r\n"_cp +
        " Wölbträgheitsmoment        I╬\\"_cp + kOmega + "╬r  =        12.50 cm╬/6╬r\n"_cp +
        " Querschnittsstrecke        r╬\\"_cp + kOmega + "╬r  =         3.25\n"_cp +
        "#END_OF_TEXT\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n";
    ASSERT_EQ(text.substr(0, before_figure.size()), before_figure);
    ASSERT_GE(text.size(), before_figure.size() + after_figure.size());
    EXPECT_EQ(text.substr(text.size() - after_figure.size()), after_figure);
    // The figure: the box's outline model in the window 6 x 3.142857, s = 6 / 21; the outer face
    // of the wall at z = -5 (z = -5.5) runs from y = -10.5 (X = 6) to 10.5 (X = 0) at
    // Y = s (5.5 + 5.5) = 3.142857.
    const std::string figure =
        text.substr(before_figure.size(), text.size() - before_figure.size() - after_figure.size());
    EXPECT_EQ(figure.rfind("  4 2\n 20 0\n", 0), 0u) << figure;
    EXPECT_NE(figure.find("1 6.000000 3.142857 0.000000 3.142857\n"), std::string::npos) << figure;
}

TEST_F(ImportedProtocol, ValueFormLinesByFlagsAndMissingKeys) {
    struct Case { std::string values; int flags; std::string line; bool present; const char* why; } cases[] = {
        {kBoxValues, IMPORTED_PRINT_VALUE_FORM,
         " Querschnittsabmessungen:  y╬\\min╬r = -0.50 cm, y╬\\max╬r = 20.50 cm, z╬\\min╬r = -0.50 cm, z╬\\max╬r = 10.50 cm\n"_cp,
         true, "without bit 8 the dimensions in cm with two decimals"},
        {kBoxValues, IMPORTED_PRINT_VALUE_FORM,
         " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = 10.00 cm, e╬\\z╬r = 5.00 cm, ║ = 28.65 °\n"_cp, true,
         "the angle in degrees in the cm form too"},
        {kBoxValues, IMPORTED_PRINT_VALUE_FORM, " Abstand Schubmittelpunkt", false, "without bit 2 no shear centre"},
        {kBoxValues, IMPORTED_PRINT_VALUE_FORM, " Wölbträgheitsmoment"_cp, false, "without bit 2 no warping constant"},
        {"VALUES\n.EY_ 10\n.EZ_ 5\n", IMPORTED_PRINT_VALUE_FORM | IMPORTED_PRINT_MILLIMETRES,
         " Querschnittsabmessungen:  y╬\\min╬r = 0.0 mm, y╬\\max╬r = 0.0 mm, z╬\\min╬r = 0.0 mm, z╬\\max╬r = 0.0 mm\n"_cp,
         true, "missing extents count as 0"},
        {"VALUES\n.EY_ 10\n.EZ_ 5\n", IMPORTED_PRINT_VALUE_FORM, " Querschnittsfläche"_cp, false,
         "no area key, no area line"},
        {kBoxValues, IMPORTED_PRINT_VALUE_FORM | IMPORTED_PRINT_NO_HEADING, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n Quer",
         true, "bit 4: no heading lines"},
    };
    for (const auto& c : cases) {
        const ImportedSection* box = Thin(kBoxNodes + kBoxNewLines + c.values);
        const std::string text = Printed([&](FILE* f) { Print_Imported_Section_Ex(f, box, c.flags); });
        EXPECT_EQ(text.find(c.line) != std::string::npos, c.present) << c.why << "\n" << text;
    }
}

TEST_F(ImportedProtocol, ValueFormFallsBackToTheDrawingForm) {
    struct Case { std::string new_lines; const char* why; } cases[] = {
        {"", "no NEWLINES block: no outline model"},
        {"NEWLINES\n1 1 2 0 0 1 1 0 1 0 0 0 0 1 0 0 0\n -1\n", "no line of kind 0: an outline without extent"},
    };
    for (const auto& c : cases) {
        const ImportedSection* box = Thin(kBoxNodes + kBoxLines + c.new_lines + kCentroid);
        const std::string value_form =
            Printed([&](FILE* f) { Print_Imported_Section_Ex(f, box, IMPORTED_PRINT_VALUE_FORM); });
        EXPECT_EQ(value_form, Printed([&](FILE* f) { Print_Imported_Section(f, box); })) << c.why;
        EXPECT_EQ(value_form.rfind("#SETFLAGS\n 4295\n", 0), 0u) << c.why;
    }
}

TEST_F(ImportedProtocol, ThickWalledFormPrintsTheAngleInDegrees) {
    const ImportedSection* solid = Thick("POLYS 0\n3\n1 0 0 0\n2 4 0 0\n3 0 3 0\nVALUES\n.A__ 12.5\n.ALF 0.5\n"
                                         ".I11 100\n.W2- -7.25\n");
    // The VALUES block holds radians: 0.5 rad = 28.6479 degrees.
    const std::string expected =
        "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: " + kName + "\n" +
        " importiert aus dem Programm ╬H╬_Z3-UVID╬r,  Typ: dickwandig (ohne Abbildung)\n"_cp +
        " 1 0 -1 -1 0\n Kennwerte\n" + "     Querschnittsfläche         A   =        12.50 cm╬/2╬r\n"_cp +
        "     Hauptachsenwinkel          ║   =        28.65 °\n"_cp +
        "     Trägheitsmoment            I╬\\┴╬r  =       100.00 cm╬/4╬r\n"_cp +
        "     Widerstandsmoment          WË- =         7.25 cm╬/3╬r\n"_cp + "#END_OF_TEXT\n";
    EXPECT_EQ(Printed([&](FILE* f) { Print_Thick_Imported_Section(f, solid); }), expected);
}

TEST_F(ImportedProtocol, MarkedSectionsInListOrder) {
    EXPECT_EQ(Printed([&](FILE* f) { Print_Marked_Imported_Sections_Simple(f); }), "");  // empty list
    ImportedSection* thin = Thin(kBoxNodes + kBoxLines + kCentroid);
    ImportedSection* unmarked = Thin(kBoxNodes + kBoxLines);
    ImportedSection* thick = Thick("POLYS 0\n3\n1 0 0 0\n2 4 0 0\n3 0 3 0\nVALUES\n.A__ 6\n");
    ImportedSection* empty = New_Imported_Section();  // a failed read
    EXPECT_EQ(Printed([&](FILE* f) { Print_Marked_Imported_Sections_Simple(f); }), "");  // none marked
    Mark_Imported_Section(thin);
    Mark_Imported_Section(thick);
    Mark_Imported_Section(empty);
    (void)unmarked;
    const std::string thick_text = Printed([&](FILE* f) { Print_Thick_Imported_Section(f, thick); });
    ASSERT_NE(thick_text.find(" Kennwerte\n"), std::string::npos);
    EXPECT_EQ(Printed([&](FILE* f) { Print_Marked_Imported_Sections_Simple(f); }), kBoxDrawing + thick_text);
}

// ---- Screen preview ----

const int kWhite = 0xFFFFFF;
const int kBackground = 0xFFFBF0;  // RGB (255, 251, 240)
const int kWall = 0x80C0C0;        // RGB (128, 192, 192)
const int kWallLine = 0x406080;    // RGB (64, 96, 128)
const int kSolid = 0xC8C8AA;       // RGB (200, 200, 170)

class ImportedPreview : public ImportedProtocol {
protected:
    void SetUp() override {
        ImportedProtocol::SetUp();
        Screen_Clear(kWhite);
    }
};

TEST_F(ImportedPreview, WallsAndPolygonsLandOnTheirPixels) {
    // Rectangle (100, 100)-(300, 200) with margin 10: usable 180 x 80, scale 80 pixels per unit,
    // centre (100 + 10 + 90, 100 + 10 + 40) = (200, 150).
    const ImportedSection* thin = Thin("PICTURE 1\n-0.25 0 0.25 0 0.1\n");
    pxFgc(0x123456);
    Draw_Imported_Section_Picture(thin, 100, 100, 300, 200, 10, 3);
    // The wall from y -0.25 to 0.25 (x 180..220), 0.1 thick (z +-0.05: y 146..154).
    Expect_Screen_Pixels({
        {200, 150, kWall, "inside the wall"},          {200, 146, kWallLine, "its edge z = -0.05"},
        {180, 150, kWallLine, "its end y = -0.25"},    {200, 140, kBackground, "above it"},
        {100, 100, kBackground, "corner of the rectangle"}, {99, 150, kWhite, "outside the rectangle"},
    });
    EXPECT_EQ(pxQFgc(), 0x123456);

    // Two polygons: a square of half side 0.25 (x 180..220, y 130..170) with a square hole of
    // half side 0.125 (x 190..210, y 140..160) in the background colour.
    const ImportedSection* thick = Thick(
        "PICTURE 1\n4\n-0.25 -0.25\n0.25 -0.25\n0.25 0.25\n-0.25 0.25\n4\n-0.125 -0.125\n0.125 -0.125\n0.125 0.125\n"
        "-0.125 0.125\n");
    Screen_Clear(kWhite);
    Draw_Imported_Section_Picture(thick, 100, 100, 300, 200, 10, 3);
    Expect_Screen_Pixels({
        {185, 150, kSolid, "in the solid part"}, {200, 150, kBackground, "in the hole"},
        {180, 150, BLACK_CI, "outer outline"},   {190, 150, BLACK_CI, "the hole's outline"},
        {175, 150, kBackground, "outside"},
    });
}

TEST_F(ImportedPreview, CountZeroDrawsOnePolygonAndFiltersKeepTheBackground) {
    const ImportedSection* thick = Thick("PICTURE 0\n3\n-0.25 -0.25\n0.25 -0.25\n0 0.25\n");
    Draw_Imported_Section_Picture(thick, 100, 100, 300, 200, 10, 2);
    EXPECT_EQ(Screen_Pixel(200, 150), kSolid);  // inside the triangle
    struct Case { const ImportedSection* section; int filter; const char* why; } cases[] = {
        {thick, 1, "a thick-walled section under filter 1"},
        {Thin("PICTURE 1\n-0.25 0 0.25 0 0.1\n"), 2, "a thin-walled section under filter 2"},
        {Thin("NODES 0\n"), 3, "no PICTURE block"},
        {Thin("PICTURE\n-0.25 0 0.25 0 0.1\n"), 3, "no count"},
        {Thin("PICTURE 1\n-1000 0 1000 0 0.1\n"), 3, "a wall reaching 1000 units out, beyond any preview"},
        {nullptr, 3, "no section"},
    };
    for (const auto& c : cases) {
        Screen_Clear(kWhite);
        Draw_Imported_Section_Picture(c.section, 100, 100, 300, 200, 10, c.filter);
        EXPECT_EQ(Screen_Pixel(200, 150), kBackground) << c.why;
        EXPECT_EQ(Screen_Pixel(100, 100), kBackground) << c.why;
    }
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);  // the screen's viewport is back
    EXPECT_EQ(x2, Get_NPIXEL_X() - 1);
    EXPECT_EQ(y2, Get_NPIXEL_Y() - 1);
}

}  // namespace
