// Weld-line cross-section with its figure: the block "Berechnungsquerschnitt" of a flat bar held
// against a reviewed print list, and the figures of a tube, an I-section and a profile without
// outline.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "drawings/drawings.h"
#include "printlist/graphics_fixture.h"
#include "test_support.h"
#include "welds/weld_fixture.h"

namespace {

class WeldLineFigure : public WeldFixture {
protected:
    void SetUp() override {
        WeldFixture::SetUp();
        Reset_OLI_Graphic_State();
        Set_OLI_Patterns_Enabled(1);
    }
    void TearDown() override {
        Reset_OLI_Graphic_State();
        WeldFixture::TearDown();
    }
    WeldLineGroupRecord Group(int type, double h, double t_w, double plate) {
        WeldLineGroupRecord g;
        Init_Weld_Line_Group(&g);
        g.gamma_m2 = 1.25;
        g.plate = Plate(0, plate);
        g.profile.type = type, g.profile.h = h, g.profile.t_w = t_w;
        Check_Profile_Record(&g.profile, nullptr, 0, "");
        g.check_mode = 1, g.directional_method = 1;
        return g;
    }
    static std::string Expected_Path(const std::string& name) {
        return std::string(STEGBLECH_SOURCE_DIR) + "/tests/drawings/expected/" + name;
    }
};

TEST_F(WeldLineFigure, FlatBarPrintList) {
    // Flat bar 200 x 20 with a = 5 all around under N = 100 kN (the check: sigma = 45.45 N/mm²,
    // U = 0.179); the print list at level 1 with the figure is the reviewed file.
    WeldLineGroupRecord g = Group(PROFILE_FLAT_BAR, 200, 20, 20);
    g.all_around = 1, g.throat[0] = 5, g.n_ed = 100e3;
    ASSERT_EQ(Check_Weld_Line_Cross_Section(&g, f(), 1, 0, 1, 0), 0);
    const std::string text = list.Text();
    const std::string path = Expected_Path("flat_bar_weld_lines.oli");
    if (std::getenv("STEGBLECH_WRITE_EXPECTED") != nullptr) Write_File(path, text);
    EXPECT_EQ(text, Read_File(path)) << "differs from " << path;
}

TEST_F(WeldLineFigure, TubeISectionAndNoOutline) {
    // A tube: one ring drawn as a circle of diameter h about the middle, one entry in the list.
    WeldLineGroupRecord tube = Group(PROFILE_TUBE, 100, 4, 10);
    tube.throat[0] = 4, tube.n_ed = 10e3;
    Check_Weld_Line_Cross_Section(&tube, f(), 1, 0, 1, 0);
    std::string text = list.Text();
    std::vector<std::string> lines = New_Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "╬HSchweißnähte:"_cp), 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("╬tNaht 1: ╬ta╬\\w╬r = 4.0 mm"_cp, 0) == 0; }),
              1);

    // HE400A: tens of mm per cm of paper, every weld line gets pen 5; the numbers 1 to 12 listed.
    WeldLineGroupRecord he;
    ASSERT_EQ(Set_Default_Welded_Profile_Connection(&he), 0);
    list.Text();
    const std::size_t start = list.Text().size();
    Check_Weld_Line_Cross_Section(&he, f(), 1, 0, 1, 0);
    text = list.Text().substr(start);
    EXPECT_EQ(Lines_Starting(text, " 4 5").size(), 12u);
    lines = New_Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("╬tNaht "_cp, 0) == 0; }),
              12);

    // Type 0 has no outline: the heading alone, no list.
    WeldLineGroupRecord none = Group(PROFILE_DEFAULT, 100, 10, 10);
    none.throat[0] = 5;
    EXPECT_EQ(Check_Weld_Line_Cross_Section(&none, f(), 1, 0, 1, 0), 1);  // no lines at all
    lines = New_Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "╬HBerechnungsquerschnitt:"_cp), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "╬HSchweißnähte:"_cp), 0);
}

}  // namespace
