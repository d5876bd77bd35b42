// Detail screen sketch of the input pages: the fitting (scale and top edge worked out by hand
// from the rectangle and the girder), the sketch of each shipped example as its pages draw it and
// of the edge cases (no stiffeners, stiffeners at the flanges, a box girder with flange
// stiffeners, a rail without connection, loads on the bottom flange, the members of a single
// load), each compared with a reviewed picture and checked to stay inside its rectangle; and the
// stiffener positions of the sketch against those of the print figure of the same position.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "drawings/drawings.h"
#include "platform/platform.h"
#include "printlist/graphics_fixture.h"
#include "shell/position_fixture.h"
#include "support/screen_png.h"
#include "toolkit/toolkit.h"

namespace {

// The sketch rectangle (360 x 320 pixels) and the colour of the screen around it.
const int kSkX1 = 40, kSkY1 = 30, kSkX2 = 399, kSkY2 = 349;
const int kSkOutside = 0x123456;

// Options of the four pages (rib, stiffener chains, dimensions, notch points, loads, member, axes).
DetailSketchOptions General_Page(int rib) { return {nullptr, rib, 1, 0, 0, 0, 0, 0}; }
DetailSketchOptions Notch_Page() { return {nullptr, 1, 0, 0, 1, 1, 1, 1}; }
DetailSketchOptions Fatigue_Check_Page() { return {nullptr, 1, 0, 1, 0, 1, 1, 0}; }
DetailSketchOptions Load_Introduction_Page(int rib) { return {nullptr, rib, 0, 1, 0, 1, 1, 0}; }

std::string Sk_Example_Path(int application) {
    return std::string(STEGBLECH_SOURCE_DIR) + "/examples/" + std::to_string(application) + "/P001_01.INP";
}

class DetailSketch : public PositionFixture {
protected:
    void SetUp() override {
        PositionFixture::SetUp();
        Init_GUI_Colours();
        Reset_Detail_Sketch_Scale();
        model = std::make_unique<DrawingModel>();
        Reset_Drawing_Model(model.get());
    }
    void TearDown() override {
        Reset_Detail_Sketch_Scale();
        Screen_Clear(0xFFFFFF);
        PositionFixture::TearDown();
    }
    // Reads the example as the program does and fills the model from it.
    void Load_Example(int application) {
        Use_Application(application);
        FILE* f = std::fopen(Sk_Example_Path(application).c_str(), "r");
        ASSERT_NE(f, nullptr) << application;
        ASSERT_EQ(Read_Position_Input(f, &record), POSITION_INPUT_READ) << application;
        Read_Position_NAD(f);
        std::fclose(f);
        ASSERT_EQ(Fill_Detail_Drawing_Model(&record, model.get()), 0) << application;
    }
    // Draws the model with the options on a white rectangle in the coloured screen.
    DetailSketchLayout Draw(DetailSketchOptions options) {
        Screen_Clear(kSkOutside);
        Fill_Screen_Rectangle(kSkX1, kSkY1, kSkX2, kSkY2, GuiColours.white);
        options.model = model.get();
        Draw_Detail_Screen_Sketch(kSkX1, kSkY1, kSkX2, kSkY2, &options);
        return Get_Detail_Sketch_Layout();
    }
    // Pixels outside the rectangle that the sketch changed.
    static long Changed_Outside() {
        long n = 0;
        for (int y = 0; y < Get_NPIXEL_Y(); ++y)
            for (int x = 0; x < Get_NPIXEL_X(); ++x) {
                const bool inside = x >= kSkX1 && x <= kSkX2 && y >= kSkY1 && y <= kSkY2;
                if (!inside && Screen_Pixel(x, y) != kSkOutside) ++n;
            }
        return n;
    }
    static int Count_In_Rectangle(int colour) {
        int n = 0;
        for (int y = kSkY1; y <= kSkY2; ++y)
            for (int x = kSkX1; x <= kSkX2; ++x) n += Screen_Pixel(x, y) == colour;
        return n;
    }
    static void Expect_Sketch(const char* name) {
        EXPECT_EQ(Changed_Outside(), 0) << name << ": the sketch left its rectangle";
        Expect_Screen_Matches_Png("drawings", name, kSkX1, kSkY1, kSkX2, kSkY2);
    }
    std::unique_ptr<DrawingModel> model;
};

// Welded plate girder of examples/160: web 1500 x 12, flanges 400 x 25, throats 5.
ProfileRecord Sk_Plate_Girder() {
    ProfileRecord p = Make_Profile(PROFILE_I, 1550, 12, 400, 25, 400, 25);
    p.a_o = p.a_u = 5;
    Check_Profile_Record(&p, nullptr, 0, "");
    return p;
}

// Rolled HE 400 A: h 390, b 300, t_w 11, t_f 19, r 27.
ProfileRecord Sk_HE400A() {
    ProfileRecord p = Make_Profile(PROFILE_H, 390, 11, 300, 19, 300, 19);
    p.source = PROFILE_ROLLED, p.rolled = 1, p.r_o = p.r_u = 27;
    std::snprintf(p.name, sizeof p.name, "%-39s", "HE 400 A");
    Check_Profile_Record(&p, nullptr, 0, "");
    return p;
}

ProfileRecord Sk_Flat(double h, double t) {
    ProfileRecord p = Make_Profile(PROFILE_FLAT_BAR, h, t, 0, 0, 0, 0);
    Check_Profile_Record(&p, nullptr, 0, "");
    return p;
}

}  // namespace

// Fitting of examples/160 on the general page (stiffener chain on): the girder 400 x 1550 mm in
// the rectangle x2 - x1 = 359, y2 - y1 = 319.  Width left for the girder W = 359 - 20 - 36 (room
// of the chain's labels) = 303 pixels; sx = 303 / 400 = 0.7575; sy = (319 - 40) / 1550 = 0.18,
// to the step 0.001 0.180; the scale is the smaller, 0.18.  Centre line x1 + 303 / 2 = x1 + 151,
// top edge y1 + 20.  The flats 120 x 12 at 325 and 625 mm from the top: 325 x 0.18 = 58.5 -> 59
// pixels (5/9 rounding), then 300 x 0.18 = 54 pixels further down.
TEST_F(DetailSketch, Example160OnTheGeneralPage) {
    Load_Example(160);
    const DetailSketchLayout l = Draw(General_Page(0));
    EXPECT_DOUBLE_EQ(l.scale, 0.18);
    EXPECT_EQ(l.xc, kSkX1 + 151);
    EXPECT_EQ(l.y0, kSkY1 + 20);
    Expect_Sketch("sketch_example_160");
}

// The crane-runway examples on their pages: 162 on the notch-point page and on the fatigue-check
// page, 163 on the load-introduction page (no transverse stiffeners there).
TEST_F(DetailSketch, CraneRunwayExamplesOnTheirPages) {
    const struct {
        int application;
        DetailSketchOptions options;
        const char* name;
    } cases[] = {
        {162, Notch_Page(), "sketch_example_162_notch_points"},
        {162, Fatigue_Check_Page(), "sketch_example_162_fatigue_check"},
        {163, Load_Introduction_Page(0), "sketch_example_163"},
    };
    for (const auto& c : cases) {
        Free_Position_Record(&record);
        record = PositionRecord{};
        Load_Example(c.application);
        Draw(c.options);
        Expect_Sketch(c.name);
    }
}

// Fitting with a rail on top: an I girder 100 x 100 (t_w 6) under a flat-bar rail 50 mm high in
// the rectangle (y2 - y1 = 319).  Height 100 + 50 = 150 mm, width 100 mm.
//   Without loads: sy = (319 - 20 - 20) / 150 = 1.86 (sx = 339 / 100 = 3.39); top edge
//   y1 + 20 + 50 x 1.86 = y1 + 20 + 93 = y1 + 113.
//   With a wheel load: the arrow's shaft 2 x max(15, 6 x 1.86 = 11.2) = 30 pixels and 2 more
//   stand above the rail: top margin 32; sy = (319 - 32 - 20) / 150 = 1.78; top edge
//   y1 + 32 + 50 x 1.78 = y1 + 32 + 89 = y1 + 121.
//   The load on the bottom flange: the girder starts at the rectangle's top, the rail is not drawn
//   and the margin below is 40: sy = (319 - 40) / 100 = 2.79.
TEST_F(DetailSketch, FittingWithARailOnTop) {
    const struct {
        double load;
        int at_bottom;
        double scale;
        int y0;
    } cases[] = {
        {0.0, 0, 1.86, kSkY1 + 113},
        {100e3, 0, 1.78, kSkY1 + 121},
        {100e3, 1, 2.79, kSkY1},
    };
    for (const auto& c : cases) {
        Reset_Drawing_Model(model.get());
        model->girder = Make_Profile(PROFILE_I, 100, 6, 100, 8, 100, 8);
        model->girder.a_o = model->girder.a_u = 3;
        Check_Profile_Record(&model->girder, nullptr, 0, "");
        model->wheel_load = 1;
        model->rail.kind = RAIL_FLAT_BAR;
        model->rail.head_width = model->rail.foot_width = 50;
        model->rail.worn_height = 50;
        model->rail.fastening = RAIL_SHEAR_RIGID;
        model->rail.connection = 1;
        model->rail.weld_throat = 4;
        model->load_vertical = c.load;
        model->load_horizontal = 10e3;  // drawn only with a vertical load
        model->load_at_bottom = c.at_bottom;
        const DetailSketchLayout l = Draw(Fatigue_Check_Page());
        EXPECT_DOUBLE_EQ(l.scale, c.scale) << c.load << " " << c.at_bottom;
        EXPECT_EQ(l.y0, c.y0) << c.load << " " << c.at_bottom;
        EXPECT_EQ(Changed_Outside(), 0) << c.load << " " << c.at_bottom;
        // The rail (blue-grey) stands on the girder only when it carries the wheels; no arrow at
        // all (red) without a vertical load.
        EXPECT_EQ(Count_In_Rectangle(GuiColours.grey_blue) > 0, c.at_bottom == 0) << c.load;
        EXPECT_EQ(Count_In_Rectangle(GuiColours.error_red) > 0, c.load > 0.0) << c.load;
    }
}

// A girder without extents (Z section, type 14) is drawn at the scale of the sketch before.
TEST_F(DetailSketch, GirderWithoutExtentsKeepsTheScale) {
    Load_Example(160);
    EXPECT_DOUBLE_EQ(Draw(General_Page(0)).scale, 0.18);
    model->girder = Make_Profile(PROFILE_Z, 200, 8, 150, 10, 150, 10);
    Check_Profile_Record(&model->girder, nullptr, 0, "");
    EXPECT_DOUBLE_EQ(Draw(General_Page(0)).scale, 0.18);
}

// The plate girder of examples/160 with its stiffeners taken away: no stiffener, no chain, and
// the whole width for the girder (W = 359 - 20 = 339, sx = 0.8475, the scale stays 0.18; centre
// line x1 + 169).
TEST_F(DetailSketch, GirderWithoutStiffeners) {
    Load_Example(160);
    model->groups[DRAWING_GROUP_WEB].count = 0;
    const DetailSketchLayout l = Draw(General_Page(0));
    EXPECT_EQ(l.xc, kSkX1 + 169);
    EXPECT_EQ(Count_In_Rectangle(GuiColours.light_grey_224), 0);
    Expect_Sketch("sketch_no_stiffeners");
}

// Flats 120 x 12 on both faces of the plate girder, the first against the top flange (centre
// 25 + 6 = 31 mm from the top), the last against the bottom flange (1550 - 25 - 6 = 1519 mm),
// welded with a = 5 mm (legs 5 sqrt 2 x 0.18 = 1.27 -> 1 pixel), and their chain.
TEST_F(DetailSketch, StiffenersAgainstTheFlanges) {
    model->girder = Sk_Plate_Girder();
    const ProfileRecord flat = Sk_Flat(120, 12);
    Fill_Drawing_Stiffener_Group(&model->groups[DRAWING_GROUP_WEB], 3, &flat, 31, 25, 744, 5, STIFFENER_BOTH_SIDES);
    Draw(General_Page(0));
    Expect_Sketch("sketch_stiffeners_at_flanges");
}

// Box girder 800 high, webs 10 mm 600 apart (outer faces), flanges 20 mm with overhangs of 50:
// flats 100 x 10 on both faces of the webs, flats under the top flange, angles on the bottom
// flange, all welded (a = 4), with the chains of the three groups.
TEST_F(DetailSketch, BoxGirderWithFlangeStiffeners) {
    ProfileRecord box = Make_Profile(PROFILE_BOX, 800, 10, 600, 20, 600, 20);
    box.b_ueo = box.b_ueu = 50;
    box.a_o = box.a_u = 4;
    Check_Profile_Record(&box, nullptr, 0, "");
    model->girder = box;
    const ProfileRecord flat = Sk_Flat(100, 10);
    ProfileRecord angle = Make_Profile(PROFILE_ANGLE, 80, 8, 60, 8, 0, 0);
    Check_Profile_Record(&angle, nullptr, 0, "");
    Fill_Drawing_Stiffener_Group(&model->groups[DRAWING_GROUP_WEB], 2, &flat, 270, 20, 260, 4, STIFFENER_BOTH_SIDES);
    Fill_Drawing_Stiffener_Group(&model->groups[DRAWING_GROUP_TOP], 2, &flat, 200, 10, 200, 4, 0);
    Fill_Drawing_Stiffener_Group(&model->groups[DRAWING_GROUP_BOTTOM], 2, &angle, 200, 10, 200, 4, 0);
    // A transverse stiffener is drawn beside the web of an I girder only.
    model->rib_shown = 1;
    model->rib = Sk_Flat(100, 10);
    // Width max(600 + 2 x 50) = 700 in W = 303: sx = 0.433; height 800 with the chains' rooms of
    // 32 above and below: sy = (319 - 32 - 32) / 800 = 0.31875 -> 0.319; top edge y1 + 32.
    const DetailSketchLayout l = Draw(General_Page(1));
    EXPECT_DOUBLE_EQ(l.scale, 0.319);
    EXPECT_EQ(l.y0, kSkY1 + 32);
    EXPECT_EQ(Count_In_Rectangle(GuiColours.pale_green_a), 0);
    Expect_Sketch("sketch_box_flange_stiffeners");
}

// Rails of examples/163 without connection (nothing holds the rail: no welds, clamps or bolts)
// and floating on an elastic pad with clamps and their bolts M20 (with the distances "es").
TEST_F(DetailSketch, RailFastenings) {
    Load_Example(163);
    FastenerRecord bolt;
    Reset_Fastener_Record(&bolt);
    bolt.d = 20, bolt.d_e = 32.95, bolt.t_k = 12.5, bolt.t_m = 16, bolt.t_p = 4, bolt.d_p = 37, bolt.washer_sides = 2;
    const struct {
        int fastening, connection, pad;
        const char* name;
        bool clamps;
    } cases[] = {
        {0, 0, 0, "sketch_rail_unconnected", false},
        {RAIL_FLOATING, 0, 1, "sketch_rail_floating", true},
    };
    for (const auto& c : cases) {
        model->rail.fastening = c.fastening;
        model->rail.connection = c.connection;
        model->rail.elastic_pad = c.pad;
        model->rail.clamp_bolts = bolt;
        model->rail.bolt_edge_distance = 25;
        Draw(Load_Introduction_Page(0));
        EXPECT_EQ(Count_In_Rectangle(GuiColours.light_grey_233) > 0, c.clamps) << c.name;
        EXPECT_EQ(Count_In_Rectangle(GuiColours.pale_green_a) > 0, c.clamps) << c.name;  // bolts
        Expect_Sketch(c.name);
    }
}

// Wheel loads of 110 kN on the bottom flange of examples/162 (n_y = 40 mm from the flange
// edges) with their distances "ny": the girder starts at the rectangle's top, the rail is not
// drawn.
TEST_F(DetailSketch, WheelLoadsOnTheBottomFlange) {
    Load_Example(162);
    model->load_vertical = 110e3;
    model->load_at_bottom = 1;
    model->wheel_edge_distance = 40;
    // the stiffeners' welds, drawn in the rail's colour, are not what this case looks at
    model->rib_weld_web = model->rib_weld_flange = 0.0;
    const DetailSketchLayout l = Draw(Fatigue_Check_Page());
    EXPECT_EQ(l.y0, kSkY1);
    EXPECT_EQ(Count_In_Rectangle(GuiColours.grey_blue), 0);
    Expect_Sketch("sketch_wheels_bottom_flange");
}

// The members of a single load in the load-introduction variant on HE 400 A with ribs 100 x 10
// (200 mm long where they do not span the web): a crossing HE 280 A on the top flange, a plate
// welded on with a_w = 5, and a support under the bottom flange with ribs on the loaded flange
// only.
TEST_F(DetailSketch, MembersOfASingleLoad) {
    const struct {
        int kind, at_bottom, full_ribs;
        const char* name;
    } cases[] = {
        {LOAD_CROSSING_GIRDER, 0, 1, "sketch_load_beam"},
        {LOAD_WELDED_PLATE, 0, 1, "sketch_welded_plate"},
        {LOAD_SUPPORT, 1, 0, "sketch_support_partial_ribs"},
    };
    for (const auto& c : cases) {
        Reset_Drawing_Model(model.get());
        model->girder = Sk_HE400A();
        model->load_kind = c.kind;
        model->carrier_height = 270, model->carrier_flange_top = model->carrier_flange_bottom = 13;
        model->plate_weld = 5;
        model->load_vertical = 150e3;
        model->load_at_bottom = c.at_bottom;
        model->rib_shown = 1;
        model->rib = Sk_Flat(100, 10);
        model->rib.b_fo = 200;
        model->rib_full_height = c.full_ribs;
        model->rib_weld_web = model->rib_weld_flange = 5;
        Draw(Load_Introduction_Page(1));
        Expect_Sketch(c.name);
    }
}

// Notch points: each active row a dot in the colour of its kind at (xc - y s, y0 + z s), numbered
// by its row; a switched-off row draws nothing.  On the plate girder at scale 0.18: the point
// y = -100, z = 50 lies at xc + 18, y0 + 9.
TEST_F(DetailSketch, NotchPointsInTheColoursOfTheirKinds) {
    model->girder = Sk_Plate_Girder();
    const struct {
        int number;
        double y, z;
        int dx, dy;
    } rows[] = {
        {NOTCH_GIRDER, -100, 50, 18, 9},
        {-1, 0, 700, 0, 126},
        {NOTCH_CRANE_RUNWAY, 150, 1300, -27, 234},
    };
    model->notch_count = 3;
    for (int i = 0; i < 3; ++i) {
        model->notch_points[i].number = rows[i].number;
        model->notch_points[i].y = rows[i].y;
        model->notch_points[i].z = rows[i].z;
    }
    const DetailSketchLayout l = Draw(Notch_Page());
    ASSERT_DOUBLE_EQ(l.scale, 0.18);
    const int colours[] = {GuiColours.value_blue, GuiColours.white, GuiColours.orange};
    for (int i = 0; i < 3; ++i) {
        const int x = l.xc + rows[i].dx, y = l.y0 + rows[i].dy;
        if (rows[i].number < 0)
            EXPECT_NE(Screen_Pixel(x, y), GuiColours.orange) << i;
        else
            EXPECT_EQ(Screen_Pixel(x, y), colours[i]) << i;
    }
    EXPECT_EQ(Changed_Outside(), 0);
    // The labels are the row numbers "1" and "3": writing them again where the sketch put them
    // changes no pixel, writing "2" there does.  Row 1 lies right of the centre line (label at
    // x + 3, left-aligned) above the centroid (z_s = 775 mm, 139.5 -> 140 pixels; label at y - 2);
    // row 3 left of it (label ending at x - 2) below the centroid (label at y + 8).
    const struct {
        int row, x, y, align;
        const char* label;
    } labels[] = {{0, l.xc + 18 + 3, l.y0 + 9 - 2, 0, "1"}, {2, l.xc - 27 - 2, l.y0 + 234 + 8, 1, "3"}};
    for (const auto& t : labels) {
        std::vector<int> before;
        for (int y = t.y - 14; y <= t.y + 4; ++y)
            for (int x = t.x - 10; x <= t.x + 10; ++x) before.push_back(Screen_Pixel(x, y));
        auto changed = [&]() {
            int n = 0;
            std::size_t k = 0;
            for (int y = t.y - 14; y <= t.y + 4; ++y)
                for (int x = t.x - 10; x <= t.x + 10; ++x) n += Screen_Pixel(x, y) != before[k++];
            return n;
        };
        Draw_Screen_Text(t.x, t.y, t.label, t.align, colours[t.row], 1);
        EXPECT_EQ(changed(), 0) << t.label;
        Draw_Screen_Text(t.x, t.y, "2", t.align, colours[t.row], 1);
        EXPECT_GT(changed(), 0) << t.label;
    }
}

namespace {

struct SkBox {
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
};

// Bounding boxes of the filled polygons (" 18 n x y ...") that follow the colour line of the text.
std::vector<SkBox> Sk_Filled_Boxes(const std::string& text, const std::string& colour) {
    std::vector<SkBox> boxes;
    const std::vector<std::string> lines = Lines_Of(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != colour) continue;
        for (std::size_t j = i + 1; j < lines.size() && j <= i + 2; ++j) {
            if (lines[j].rfind(" 18 ", 0) != 0) continue;
            const std::vector<double> v = Numbers_Of(lines[j]);
            SkBox b;
            for (std::size_t k = 1; k + 1 < v.size(); k += 2) {  // v[0]: the point count
                b.x0 = std::min(b.x0, v[k]), b.x1 = std::max(b.x1, v[k]);
                b.y0 = std::min(b.y0, v[k + 1]), b.y1 = std::max(b.y1, v[k + 1]);
            }
            boxes.push_back(b);
            break;
        }
    }
    return boxes;
}

}  // namespace

// The web stiffeners of the sketch lie where the print figure of the same model draws them.  The
// print figure at 1:10 (print units cm: 1 cm = 100 mm) gives the girder (fill 125 125 255) and
// the stiffeners (fill 30 30 255) as polygons; their centres and outer ends, taken from the
// girder's top-middle point, scaled by the sketch's scale, must meet the stiffeners on the screen
// within 1.5 pixels (the rounding of two pixel terms).  On the screen a stiffener is a run of drawn
// pixels in the column half-way out on the right of the web.
TEST_F(DetailSketch, StiffenersWhereThePrintFigureHasThem) {
    const struct {
        const char* what;
        int example;  // 0: the plate girder with the stiffeners against the flanges
    } cases[] = {{"examples/160", 160}, {"against the flanges", 0}};
    for (const auto& c : cases) {
        Free_Position_Record(&record);
        record = PositionRecord{};
        if (c.example != 0) {
            Load_Example(c.example);
        } else {
            Reset_Drawing_Model(model.get());
            model->girder = Sk_Plate_Girder();
            const ProfileRecord flat = Sk_Flat(120, 12);
            Fill_Drawing_Stiffener_Group(&model->groups[DRAWING_GROUP_WEB], 3, &flat, 31, 25, 744, 0, STIFFENER_BOTH_SIDES);
        }
        const std::string text = Print_List_Of([&](FILE* s) {
            Draw_Detail_Cross_Section_Figure(model.get(), 0, 0, s, 10.0, 16, 16, 0, 0, 0);
        });
        const std::vector<SkBox> girder = Sk_Filled_Boxes(text, "50 125 125 255");
        std::vector<SkBox> stiffeners = Sk_Filled_Boxes(text, "50 30 30 255");
        ASSERT_EQ(girder.size(), 1u) << c.what;
        const double mid = (girder[0].x0 + girder[0].x1) / 2 * 100, top = girder[0].y0 * 100;
        const DetailSketchLayout l = Draw(General_Page(0));
        const ProfileRecord& g = model->girder;
        const ProfileRecord& p = model->groups[DRAWING_GROUP_WEB].profile;
        const int probe = l.xc + static_cast<int>((g.t_w / 2 + p.h / 2) * l.scale);
        // Runs of drawn pixels down the probe column between the flanges.
        std::vector<double> centres;
        const int y_from = l.y0 + static_cast<int>(std::ceil(g.t_fo * l.scale)) + 1;
        const int y_to = l.y0 + static_cast<int>((g.h - g.t_fu) * l.scale) - 1;
        int start = -1;
        for (int y = y_from; y <= y_to + 1; ++y) {
            const bool drawn = y <= y_to && Screen_Pixel(probe, y) != GuiColours.white;
            if (drawn && start < 0) start = y;
            if (!drawn && start >= 0) centres.push_back((start + y - 1) / 2.0), start = -1;
        }
        // The print figure draws each stiffener of both faces; the probe sees the right face.
        std::vector<SkBox> right;
        for (const SkBox& b : stiffeners)
            if (b.x0 * 100 > mid) right.push_back(b);
        ASSERT_EQ(centres.size(), right.size()) << c.what;
        for (std::size_t i = 0; i < right.size(); ++i) {
            const double y_mm = (right[i].y0 + right[i].y1) / 2 * 100 - top;
            const double x_mm = right[i].x1 * 100 - mid;
            EXPECT_NEAR(centres[i], l.y0 + y_mm * l.scale, 1.5) << c.what << " stiffener " << i + 1;
            // The outer end: the last drawn pixel of the row through the stiffener's centre.
            const int row = static_cast<int>(std::lround(centres[i]));
            int x = probe;
            while (Screen_Pixel(x + 1, row) != GuiColours.white) ++x;
            EXPECT_NEAR(x, l.xc + x_mm * l.scale, 1.5) << c.what << " stiffener " << i + 1;
        }
    }
}

// Stiffeners on inclined webs: a box girder 800 high whose webs spread from 500 mm at the top to
// 700 mm at the bottom (outer faces; inclination atan(100 / 760) = 7.5 degrees), flats 100 x 10 on
// both faces of the left web and on the inner face of the right web, welded (a = 4).  Each stands
// square to its web: the one on the outer face rises toward its end, those on the inner faces
// fall.  And a single plate (flat bar 1000 x 12) with flats on both faces, which the girder's
// drawing width leaves room for.
TEST_F(DetailSketch, InclinedWebsAndSinglePlate) {
    const ProfileRecord flat = Sk_Flat(100, 10);
    ProfileRecord box = Make_Profile(PROFILE_BOX, 800, 10, 500, 20, 700, 20);
    box.b_ueo = box.b_ueu = 30;
    box.a_o = box.a_u = 4;
    Check_Profile_Record(&box, nullptr, 0, "");
    ProfileRecord plate = Make_Profile(PROFILE_FLAT_BAR, 1000, 12, 0, 0, 0, 0);
    Check_Profile_Record(&plate, nullptr, 0, "");
    const struct {
        const ProfileRecord* girder;
        double first, reference, spacing;
        const char* name;
    } cases[] = {
        {&box, 270, 20, 260, "sketch_inclined_webs"},
        {&plate, 300, 0, 400, "sketch_single_plate"},
    };
    for (const auto& c : cases) {
        Reset_Drawing_Model(model.get());
        model->girder = *c.girder;
        Fill_Drawing_Stiffener_Group(&model->groups[DRAWING_GROUP_WEB], 2, &flat, c.first, c.reference, c.spacing, 4,
                                     STIFFENER_BOTH_SIDES);
        Draw(General_Page(0));
        Expect_Sketch(c.name);
    }
}

// A rectangular hollow girder 300 high and 150 wide is fitted by its height: sx = 339 / 150 =
// 2.26, sy = (319 - 40) / 300 = 0.93; the scale 0.93 keeps it inside (taken the other way round,
// 300 wide and 150 high, the scale 1.13 would draw it 339 pixels high in a rectangle of 319).
TEST_F(DetailSketch, RectangularHollowGirderFittedByItsHeight) {
    model->girder = Make_Profile(PROFILE_RHS, 300, 10, 150, 10, 150, 10);
    Check_Profile_Record(&model->girder, nullptr, 0, "");
    EXPECT_DOUBLE_EQ(Draw(General_Page(0)).scale, 0.93);
    EXPECT_EQ(Changed_Outside(), 0);
}

// The lateral load at the rail head points the way its sign gives: a positive H from the head's
// right edge to the left, a negative one from the left edge to the right.  Rail head 50 mm wide
// at scale 1.78 (see the fitting above): edges at xc -+ 45 pixels (44.5 -> 45); the arrow's
// shaft (2 x 15 pixels) lies outside the head on the side the load comes from.
TEST_F(DetailSketch, LateralLoadPointsTheWayOfItsSign) {
    for (double H : {10e3, -10e3}) {
        Reset_Drawing_Model(model.get());
        model->girder = Make_Profile(PROFILE_I, 100, 6, 100, 8, 100, 8);
        model->girder.a_o = model->girder.a_u = 3;
        Check_Profile_Record(&model->girder, nullptr, 0, "");
        model->wheel_load = 1;
        model->rail.kind = RAIL_FLAT_BAR;
        model->rail.head_width = model->rail.foot_width = 50;
        model->rail.worn_height = 50;
        model->load_vertical = 100e3;
        model->load_horizontal = H;
        const DetailSketchLayout l = Draw(Fatigue_Check_Page());
        ASSERT_DOUBLE_EQ(l.scale, 1.78);
        const int y = l.y0 - 89;  // the rail's top: 50 x 1.78 = 89 pixels above the girder
        const int edge = 45, outside = H > 0 ? l.xc + edge + 20 : l.xc - edge - 20;
        const int other = H > 0 ? l.xc - edge - 20 : l.xc + edge + 20;
        EXPECT_EQ(Screen_Pixel(outside, y), GuiColours.error_red) << H;
        EXPECT_NE(Screen_Pixel(other, y), GuiColours.error_red) << H;
    }
}
