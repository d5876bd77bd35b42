// Web plates and ribs in the profile print figure: the rib's corner cut-outs, chamfers and
// fillets, short ribs, the sections that take them, web plates on one or both sides with the
// shift of a plate that reaches into the root corners, and one figure kept as an expected file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "drawings/drawings.h"
#include "printlist/figure_render.h"
#include "printlist/graphics_fixture.h"
#include "printlist/printlist.h"
#include "section_records/records_fixture.h"
#include "toolkit/toolkit.h"

namespace {

// 40 mm of the section per print unit; the print list keeps six decimals of print units.
const double kMmPerUnit = 40.0;
const double kPrinted = 1e-4;

class WebParts : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Init_Plot_Colour_Table();
        Begin(-300, 450, 300, -50, 1 / kMmPerUnit, 1 / kMmPerUnit);  // y down the page
        Reset_Plate_Record(&rib);
        Reset_Plate_Record(&plate);
    }
    // Draws the profile with the reference point at (x0, 0) at scale 100 mm per cm.
    std::string Draw(const ProfileRecord& p, double x0 = 0.0) {
        ProfileDrawingPlacement pl;
        Reset_Profile_Drawing_Placement(&pl);
        pl.profile = &p, pl.origin_x = x0, pl.scale = 100, pl.fill_colour = 5, pl.pen = 2, pl.line_colour = 0;
        pl.rib_on = rib_on, pl.rib_plate = &rib, pl.rib_cutout = cutout, pl.rib_at_top = at_top;
        pl.web_plate_sides = sides, pl.web_plate = &plate, pl.web_plate_weld = weld_kind;
        pl.web_plate_throat = throat;
        Draw_Profile_Print_Figure(&pl, nullptr, 0, 0, 0);
        return Written();
    }
    // The points of the n-th filled polygon of n_points points, in mm.
    static std::vector<double> Polygon(const std::string& text, int points, int which = 0) {
        const std::vector<std::string> fills = Lines_Starting(text, " 18 " + std::to_string(points) + " ");
        if (static_cast<int>(fills.size()) <= which) return {};
        std::vector<double> v = Numbers_Of(fills[which]);
        v.erase(v.begin());
        for (double& x : v) x *= kMmPerUnit;
        return v;
    }
    PlateRecord rib, plate;
    int rib_on = 0, at_top = 0, sides = 0, weld_kind = 0;
    double cutout = 0.0, throat = 0.0;
};

ProfileRecord Welded_I() {
    ProfileRecord p = Make_Profile(PROFILE_I, 400, 10, 200, 20, 200, 20);
    p.a_o = p.a_u = 4;
    p.d_w = 400 - 40 - 2 * 4 * std::sqrt(2.0);
    return p;
}

TEST_F(WebParts, RibCorners) {
    rib_on = 1, rib.thickness = 10;
    const double L = 4 * std::sqrt(2.0);  // the weld leg of a = 4
    const struct Case {
        const char* what;
        double cutout;
        double p1_x;  // P1 of the left rib, the web face at x = -5 and the flange at z = 20
        double p5_z;
    } cases[] = {
        {"cut-out 0: 1.5 times the weld leg, 8.49", 0.0, -5 - 1.5 * L, 20 + 1.5 * L},
        {"cut-out 12 given", 12.0, -17, 32},
        {"no cut-out: chamfered along the weld", -1.0, -5 - L, 20 + L},
    };
    for (const Case& c : cases) {
        cutout = c.cutout;
        const std::vector<double> left = Polygon(Draw(Welded_I()), 12);
        ASSERT_EQ(left.size(), 24u) << c.what;
        EXPECT_NEAR(left[0], -5 - 95, kPrinted) << c.what;  // P0: (b - t_w) / 2 = 95 wide
        EXPECT_NEAR(left[2], c.p1_x, kPrinted) << c.what;
        EXPECT_NEAR(left[11], c.p5_z, kPrinted) << c.what;
    }
    EXPECT_NEAR(1.5 * L, 8.49, 0.005);
    // A rib 100 long in the clear depth of 360 stands on the lower flange: P0 at 380 - 100.
    cutout = 0.0, rib.length = 100;
    std::vector<double> left = Polygon(Draw(Welded_I()), 12);
    EXPECT_NEAR(left[1], 280, kPrinted);
    EXPECT_NEAR(left[23], 380, kPrinted);
    // Hanging from the upper flange: P11 at 20 + 100.
    at_top = 1;
    left = Polygon(Draw(Welded_I()), 12);
    EXPECT_NEAR(left[23], 120, kPrinted);
    // A rolled section without cut-out: the rib follows the root fillet of radius 15.
    at_top = 0, rib.length = 0, cutout = -1.0;
    ProfileRecord rolled = Welded_I();
    rolled.rolled = 1, rolled.r_o = rolled.r_u = 15;
    left = Polygon(Draw(rolled), 12);
    EXPECT_NEAR(left[6], -20 + 15 * std::sin(3.141592653589793 / 4), kPrinted);  // P3 at 45 degrees
}

TEST_F(WebParts, WhichSectionsTakeThem) {
    rib_on = 1, rib.thickness = 0.05;
    ProfileRecord t = Make_Profile(PROFILE_T, 200, 10, 200, 15, 0, 0);
    const struct Case {
        const char* what;
        ProfileRecord profile;
        int ribs;
    } cases[] = {
        {"a rib 0.05 thick on an I section", Welded_I(), 0},
        {"the same rib on a T", t, 2},
        {"a channel never", Make_Profile(PROFILE_U, 200, 8, 75, 11, 0, 0), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(Lines_Starting(Draw(c.profile), " 18 12 ").size()), c.ribs) << c.what;
}

TEST_F(WebParts, WebPlates) {
    plate.thickness = 8;
    const struct Case {
        int sides;
        int plates;
    } cases[] = {{1, 1}, {2, 2}, {3, 2}};
    for (const Case& c : cases) {
        sides = c.sides;
        EXPECT_EQ(static_cast<int>(Lines_Starting(Draw(Welded_I()), " 18 4 ").size()), c.plates) << c.sides;
    }
    // Without a width the plate spans the straight web part d_w, from 20 + L1 down.
    sides = 1;
    std::vector<double> p = Polygon(Draw(Welded_I()), 4);
    const double L = 4 * std::sqrt(2.0);
    EXPECT_NEAR(p[1], 20 + L, kPrinted);
    EXPECT_NEAR(p[3], 380 - L, kPrinted);
    EXPECT_NEAR(p[0], -5, kPrinted);
    // 20 wider than d_w on roots of r = 20: moved out by 20 (1 - cos(asin 0.5)) = 2.68.
    ProfileRecord rolled = Make_Profile(PROFILE_H, 400, 10, 200, 20, 200, 20);
    rolled.rolled = 1, rolled.r_o = rolled.r_u = 20, rolled.d_w = 320;
    plate.width = 340;
    p = Polygon(Draw(rolled), 4);
    EXPECT_NEAR(p[0], -5 - 20 * (1 - std::cos(std::asin(0.5))), kPrinted);
    EXPECT_NEAR(-5 - p[0], 2.68, 0.005);
}

TEST_F(WebParts, Figure) {
    rib_on = 1, rib.thickness = 10, cutout = 0.0, rib.length = 200;
    Draw(Welded_I(), -150);
    ProfileRecord rolled = Make_Profile(PROFILE_H, 400, 10, 200, 20, 200, 20);
    rolled.rolled = 1, rolled.r_o = rolled.r_u = 20, rolled.d_w = 320;
    rib_on = 0, sides = 2, plate.thickness = 8, plate.width = 340, throat = 4;
    Draw(rolled, 150);
    Write_OLI_Graphic_Command(out.stream(), " -1\n");
    Expect_Figure_In("drawings", out.Text(), "web_parts");
}

}  // namespace
