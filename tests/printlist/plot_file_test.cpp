// Plot exchange file: header tables, setters, the line and text records and the end of file.
#include "printlist/plot_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "graphics_fixture.h"
#include "printlist/graphic_lines.h"
#include "printlist/graphic_texts.h"
#include "test_support.h"

namespace {

using PlotFile = GraphicsTest;

bool Ends_With(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(PlotFile, ColourHeaderDeclaresItsTables) {
    // Window 100 x 50 from (10, 20) at scale 0.5: 50 x 25 plot units, origin (-5, -10).
    Begin_Plenko_Plot_File(plot.stream(), 10, 20, 110, 70, 0.5, 0.0, "Pos 1: Träger"_cp);
    std::string text = plot.Text();
    std::string head = "xelo-Plenko (1.0)A\nPos 1: Tr\x84ger\n50.000000 25.000000\n0\n\n*TABLES\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find("-colors 5\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n-pens 42\n"),
              std::string::npos);
    // 42 pens: seven widths for each of the colour indexes 0 to 5.
    EXPECT_NE(text.find("-pens 42\n 0  0.180000 0\n 1  0.200000 0\n 2  0.350000 0\n 3  0.500000 0\n"
                        " 4  0.750000 0\n 5  1.000000 0\n 6  0.020000 0\n 7  0.180000 1\n"),
              std::string::npos);
    EXPECT_NE(text.find(" 41  0.020000 5\n-linetypes 4\n"), std::string::npos);
    EXPECT_EQ(Count(text, "  0.") + Count(text, "  1.000000 "), 42);  // the pen lines: two blanks before the width
    // 18 fillings: three for each colour index.
    EXPECT_NE(text.find("-fillings 18\n 0 -45.000000 1   0 1.000000 6 0\n"
                        " 1 45.000000 2   0 1.000000 6 0    1 1.000000 6 1 \n 2 0.000000 1   0 0.010000 0 0\n"),
              std::string::npos);
    EXPECT_NE(text.find(" 17 0.000000 1   0 0.010000 35 0\n-coordinates 1\n"), std::string::npos);
    EXPECT_NE(text.find(" 11 \xAE 1.0   kursiv  \xAF 0 1 10.000000 0.700000 3.000000 15.000000 1\n"), std::string::npos);
    EXPECT_NE(text.find(" 0 \xAE" "1:200\xAF 200 0 -5.000000 -10.000000 0 0.0 0.0 0 0.0 0.0\n"), std::string::npos);
    EXPECT_NE(text.find(" 2 \xAE" "Folie 3\xAF 1 1 \xAEVerma\xE1ung\xAF\n"), std::string::npos);
    EXPECT_TRUE(Ends_With(text, "*EOT\n\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n"));
    const PlotFileState& s = Get_Plot_File_State();
    EXPECT_EQ(s.stream, plot.stream());
    EXPECT_EQ(s.next_point, 1);
    EXPECT_EQ(s.next_entity, 1);
}

TEST_F(PlotFile, GreyHeaderHasOneMorePenAndEightFillings) {
    Begin_Plenko_Grey_Plot_File(plot.stream(), 0, 0, 10, 10, 1.0, 0.0, "grau");
    std::string text = plot.Text();
    EXPECT_NE(text.find("-colors 5\n 1 100 100 100\n"), std::string::npos);
    EXPECT_NE(text.find("-pens 43\n"), std::string::npos);
    EXPECT_NE(text.find(" 41  0.020000 5\n 42  0.0001 5\n\n-linetypes 5\n0 0 1\n"), std::string::npos);
    EXPECT_NE(text.find("-fillings 8\n 0 00.0 1 0 0.20000 2 0\n"), std::string::npos);
    EXPECT_NE(text.find(" 7 0.000000 1   0 10000.000000 1 4\n-coordinates 1\n"), std::string::npos);
    EXPECT_NE(text.find("  4 \xAE 0.35  normal  \xAF 0 1  3.500000"), std::string::npos);
}

TEST_F(PlotFile, TitleIsPlainTextCutTo254Characters) {
    Begin_Plenko_Plot_File(plot.stream(), 0, 0, 10, 10, 1.0, 0.0, "50% mehr %s %n");
    EXPECT_EQ(Lines_Of(plot.Text())[1], "50% mehr %s %n");

    PrintListCapture second;
    std::string long_title(300, 'x');
    Begin_Plenko_Plot_File(second.stream(), 0, 0, 10, 10, 1.0, 0.0, long_title.c_str());
    EXPECT_EQ(Lines_Of(second.Text())[1], std::string(254, 'x'));
    Reset_Plot_File_State();
}

TEST_F(PlotFile, CallersHeaderWriterTakesTheExtent) {
    static std::string seen;
    auto writer = [](FILE* f, const char* title, double ox, double oy, double w, double h) {
        seen = Format("%s %g %g %g %g", title, ox, oy, w, h);
        std::fputs("eigener Kopf\n", f);
    };
    Begin_Plenko_Plot_File_With_Header(plot.stream(), 10, 20, 110, 70, 0.5, 0.0, "T", writer);
    EXPECT_EQ(seen, "T -10 -20 50 25");
    EXPECT_EQ(plot.Text(), "eigener Kopf\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n");
}

TEST_F(PlotFile, TurnedWindowGivesTheExtentOfItsCorners) {
    // A quarter turn makes the 100 x 50 window 50 wide and 100 high.
    Begin_Plenko_Plot_File(plot.stream(), 0, 0, 100, 50, 1.0, 1.5707963267948966, "gedreht");
    EXPECT_EQ(Lines_Of(plot.Text())[2], "50.000000 100.000000");
}

TEST_F(PlotFile, SettersKeepTheirRanges) {
    struct Case { void (*set)(int); int value; int PlotFileState::*field; int expected; } cases[] = {
        {Set_Plenko_Pen, 100, &PlotFileState::pen, 41},        {Set_Plenko_Pen, -3, &PlotFileState::pen, 0},
        {Set_Plenko_Filling, -5, &PlotFileState::filling, -1}, {Set_Plenko_Filling, 99, &PlotFileState::filling, 17},
        {Set_Plenko_Line_Type, 7, &PlotFileState::line_type, 3}, {Set_Plenko_Font, 20, &PlotFileState::font, 11},
        {Set_Plenko_Font, -1, &PlotFileState::font, 0},
    };
    for (const auto& c : cases) {
        c.set(c.value);
        EXPECT_EQ(Get_Plot_File_State().*c.field, c.expected) << c.value;
    }
    Set_Plenko_Layer(9);  // no file: nothing
    Open_Plot(0, 0, 10, 10);
    Set_Plenko_Layer(9);
    EXPECT_EQ(Plot_Written(), "-setlayer 4\n");
}

TEST_F(PlotFile, LinesTakeRunningIdentifiers) {
    Begin(0, 0, 10, 10, 1, 1);
    Open_Plot(0, 0, 10, 10);
    Set_Plenko_Pen(3);
    Draw_OLI_Line(0, 0, 1, 2);
    Draw_OLI_Line(1, 2, 3, 4);
    EXPECT_EQ(Plot_Written(),
              "-line @1 ( @1 0.000000 0.000000 ) #2 3 0 1 0.0\n-point @2 1.000000 2.000000\n"
              "-line @2 ( @3 1.000000 2.000000 ) #4 3 0 1 0.0\n-point @4 3.000000 4.000000\n");
}

TEST_F(PlotFile, NoFillingSkipsAreaRecords) {
    Begin(0, 0, 10, 10, 1, 1);
    Open_Plot(0, 0, 10, 10);
    Set_Plenko_Filling(-5);
    Fill_OLI_Rectangle(0, 0, 1, 1);
    EXPECT_EQ(Plot_Written(), "");
    EXPECT_EQ(Written(), " 24  0.000000 1.000000 1.000000 0.000000\n");
}

TEST_F(PlotFile, EndWritesTheMarkAndClosesOnce) {
    TempFolder folder;
    std::string path = folder.file("0001.SPF");
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    Begin_Plenko_Plot_File(f, 0, 0, 10, 10, 1.0, 0.0, "Ende");
    EXPECT_EQ(End_Plenko_Plot_File(), 0);
    EXPECT_EQ(Get_Plot_File_State().stream, nullptr);
    EXPECT_EQ(End_Plenko_Plot_File(), 0);  // nothing open any more
    std::string text = Read_File(path);
    EXPECT_TRUE(Ends_With(text, "-setlayer 0\n*EOI\n\n"));
}

}  // namespace
