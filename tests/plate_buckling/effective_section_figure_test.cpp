// Figure of the effective cross-section: the working groups and zone tables of the effective-area
// method drawn as a detail cross-section figure with ineffective zones and stress diagram, the
// scale handed back, groups beyond the drawing's slots, and the cases that draw nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drawings/drawings.h"
#include "plate_buckling/effective_section.h"
#include "printlist/figure_render.h"
#include "printlist/graphics_fixture.h"
#include "printlist/printlist.h"
#include "section_records/records_fixture.h"

namespace {

class EffectiveSectionFigureTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Reset_OLI_Writer();
        Set_OLI_Patterns_Enabled(1);
        groups = std::make_unique<CalcStiffenerGroup[]>(CALC_GROUP_COUNT);
        zones = std::make_unique<CalcZoneTable[]>(CALC_GROUP_COUNT);
        for (int g = 0; g < CALC_GROUP_COUNT; ++g) Reset_Profile_Record(&groups[g].stiffener);
        // Welded plate girder 1000 x 12, flanges 300 x 20 and 250 x 25, throats 5, z_s 480.
        girder = Make_Profile(PROFILE_I, 1000, 12, 300, 20, 250, 25);
        girder.a_o = girder.a_u = 5;
        girder.z_s = 480;
    }
    void TearDown() override {
        Reset_OLI_Writer();
        GraphicsTest::TearDown();
    }
    // Two flat bars 120 x 12 at 250 and 500 below the top flange's underside with zones of 80
    // and 70 mm centred at 145 and 395 below the girder's top.
    void Two_Web_Stiffeners() {
        CalcStiffenerGroup& web = groups[CALC_GROUP_WEB];
        web.count = 2;
        web.stiffener = Make_Profile(PROFILE_FLAT_BAR, 120, 12, 0, 0, 0, 0);
        web.distance[0] = 250, web.distance[1] = 250;
        for (int j = 0; j < 3; ++j) web.panel_number[j] = j + 1;
        zones[CALC_GROUP_WEB].width[0] = 80, zones[CALC_GROUP_WEB].centre[0] = 145;
        zones[CALC_GROUP_WEB].width[1] = 70, zones[CALC_GROUP_WEB].centre[1] = 395;
    }
    EffectiveSectionFigure Figure(double scale) {
        return EffectiveSectionFigure{&girder, groups.get(), nullptr, zones.get(), -2, 520, scale, 16, 10, 120, -80, {}};
    }
    ProfileRecord girder;
    std::unique_ptr<CalcStiffenerGroup[]> groups;
    std::unique_ptr<CalcZoneTable[]> zones;
};

TEST_F(EffectiveSectionFigureTest, DrawsTheEffectiveSectionOfTheDetailFigure) {
    // The same section, zones, stresses (120 / -80), centroid offsets (-2, 520) and paper
    // (16 x 10 cm) as the reviewed detail figure of an effective cross-section: the figure must
    // be that figure byte for byte.
    Two_Web_Stiffeners();
    EffectiveSectionFigure figure = Figure(0);
    Draw_Effective_Section_Figure(&figure, out.stream());
    Expect_Matches_Expected_File_In("drawings", Written(), "detail_effective_section.oli");
    // The chosen scale comes back: W = 300, H = 1000 in 16 x 10 cm with dl 1.0, aL 2, three stress
    // rows (aR 5): A_w = 16 - 2 * 2 - 3 = 9, ratios 100 * 300 / 8.2 = 3658.5 and 100 * 1000 /
    // (10 - 0.8 - 2 * 1 * 0.6) = 12500: m = 12500, n = m / 1000 = 12.5.
    EXPECT_NEAR(figure.scale, 12.5, 1e-9);

    // A given scale is kept and drawn: 1:20 gives the window's left edge at -s (mL + 0.4) with
    // s = 200: -200 * 2.4 = -480 mm, -2.4 cm on the paper.
    figure = Figure(20);
    Draw_Effective_Section_Figure(&figure, out.stream());
    EXPECT_DOUBLE_EQ(figure.scale, 20.0);
    const std::vector<std::string> lines = Lines_Of(Written());
    ASSERT_GT(lines.size(), 4u);
    EXPECT_NEAR(Numbers_Of("w " + lines[4])[0], -2.4, 1e-9) << lines[4];
}

// A stiffener is drawn with its effective area (a flat 120 x 12 reduced by rho_c = 0.542 to a
// thickness of 6.5 mm), but the effective parts of the web begin at the faces of the whole flat,
// where the plate was divided.  Stiffener 1 at 20 + 250 = 270 mm from the top: faces at 264 and
// 276.  Zone 0 (145 +- 40) ends at 185, zone 1 (395 +- 35) starts at 360:
//   part before stiffener 1: 264 - 185 = 79 mm, part after it: 360 - 276 = 84 mm
// (at the faces of the thinner flat, 266.75 and 273.25, they would read 82 and 87).
TEST_F(EffectiveSectionFigureTest, EffectivePartsBeginAtTheFacesOfTheWholeStiffener) {
    Two_Web_Stiffeners();
    std::unique_ptr<CalcStiffenerGroup[]> whole = std::make_unique<CalcStiffenerGroup[]>(CALC_GROUP_COUNT);
    for (int g = 0; g < CALC_GROUP_COUNT; ++g) whole[g] = groups[g];
    groups[CALC_GROUP_WEB].stiffener = Make_Profile(PROFILE_FLAT_BAR, 120, 12 * 0.542, 0, 0, 0, 0);
    EffectiveSectionFigure figure = Figure(0);
    figure.plate_groups = whole.get();
    Draw_Effective_Section_Figure(&figure, out.stream());
    const std::string text = Written();
    for (const char* label : {"«79»"_cp, "«84»"_cp}) EXPECT_NE(text.find(label), std::string::npos) << label;
    for (const char* label : {"«82»"_cp, "«87»"_cp}) EXPECT_EQ(text.find(label), std::string::npos) << label;
}

TEST_F(EffectiveSectionFigureTest, GroupBeyondTheDrawingSlotsIsHeldToThem) {
    // A count above the 200 distance slots draws 200 stiffeners and reads no entry beyond them.
    CalcStiffenerGroup& web = groups[CALC_GROUP_WEB];
    web.count = 100000;
    web.stiffener = Make_Profile(PROFILE_FLAT_BAR, 20, 2, 0, 0, 0, 0);
    web.distance[0] = 2;
    for (int i = 1; i < BUCKLING_GROUP_MAX_STIFFENERS; ++i) web.distance[i] = 4.7;
    EffectiveSectionFigure figure = Figure(0);
    Draw_Effective_Section_Figure(&figure, out.stream());
    const std::string text = Written();
    EXPECT_EQ(text.rfind("#SHOWGRAFIC", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 4), " -1\n");
}

TEST_F(EffectiveSectionFigureTest, NothingWithoutStreamOrSection) {
    Two_Web_Stiffeners();
    EffectiveSectionFigure figure = Figure(7);
    Draw_Effective_Section_Figure(&figure, nullptr);
    EXPECT_EQ(figure.scale, 7.0);
    figure.girder = nullptr;
    Draw_Effective_Section_Figure(&figure, out.stream());
    figure = Figure(7);
    figure.groups = nullptr;
    Draw_Effective_Section_Figure(&figure, out.stream());
    Draw_Effective_Section_Figure(nullptr, out.stream());
    EXPECT_EQ(Written(), "");
}

}  // namespace
