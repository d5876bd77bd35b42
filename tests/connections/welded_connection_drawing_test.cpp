// Drawing of a welded connection: plates, packing plate and seams read back from the figure and
// compared with the geometry worked out by hand (T joints at 90 and 60 degrees, butt welds with
// the plates in line, slot and plug welds in plan), the seam of the other side drawn as an
// outline only, nothing for input that fails the validation, and the drawings rendered to PDF.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "connections/connection_figure_reader.h"
#include "connections/connections.h"
#include "fasteners/joint_fixture.h"
#include "printlist/printlist.h"

namespace {

class WeldedDrawing : public JointFixture {
protected:
    void SetUp() override {
        JointFixture::SetUp();
        Reset_OLI_Graphic_State();
        Set_OLI_Patterns_Enabled(1);
    }
    void TearDown() override {
        Reset_OLI_Graphic_State();
        JointFixture::TearDown();
    }
    // A weld of the type between S235 plates t1 and t2, 200 mm long over its full length.
    static WeldCheckRecord Weld(int type, double a, double angle, int side, double t1, double t2) {
        WeldCheckRecord w;
        Init_Weld_Check_Record(&w);
        w.weld.weld_type = type;
        w.weld.throat = a;
        w.weld.opening_angle = angle;
        w.weld.weld_length = 200;
        w.weld.full_length = 1;
        w.side = side;
        w.plate1 = S235_Plate(t1);
        w.plate2 = S235_Plate(t2);
        return w;
    }
    static std::string Draw(const WeldCheckRecord& w, double scale) {
        PrintListCapture out;
        Draw_Welded_Connection(&w, out.stream(), scale);
        return out.Text();
    }
    static int Filled_Triangles(const ConnectionFigure& f) {
        int n = 0;
        for (const auto& p : f.polygons) n += p.size() == 3;
        return n;
    }
};

TEST_F(WeldedDrawing, FilletWeldsOfATJoint) {
    // a = 5 on both sides at 90 degrees, t1 = 20, t2 = 10: the leg c = a / cos 45 = 7.071,
    // L = max(1.2 c, 1.5 t1) = 30, H = t1 + L = 50, W = 2 L + t2 = 70.  Automatic scale:
    // N = floor(max(100 * 70 / 14, 100 * 50 / 20.6) + 0.999) = floor(500.999) = 500, F = 0.2.
    WeldCheckRecord w = Weld(WELD_FILLET, 5, 90, 0, 20, 10);
    ConnectionFigure f = Read_Connection_Figure(Draw(w, 0), 0.2);
    ASSERT_TRUE(f.found);
    // Window -u .. W + u, H + 0.4 u .. -u with u = 5.
    EXPECT_NEAR(f.window[0], -1.0, 1e-6);
    EXPECT_NEAR(f.window[1], 15.0, 1e-6);
    EXPECT_NEAR(f.window[2], 10.4, 1e-6);
    EXPECT_NEAR(f.window[3], -1.0, 1e-6);
    // Plate 1 on top (30 .. 50) over the whole width; plate 2 below it, x 30 .. 40.
    EXPECT_TRUE(f.Has_Rectangle(0, 30, 70, 50));
    EXPECT_TRUE(f.Has_Polygon({{30, 30}, {30, 0}, {40, 0}, {40, 30}}));
    // Seams: legs a sqrt 2 = 7.0711 along plate 1's lower face and down plate 2.
    const double z = 5 * std::sqrt(2.0);
    EXPECT_TRUE(f.Has_Polygon({{30, 30}, {30 - z, 30}, {30, 30 - z}}));
    EXPECT_TRUE(f.Has_Polygon({{40, 30}, {40 + z, 30}, {40, 30 - z}}));
    // The throat of each seam, the thicknesses, the plate numbers.
    EXPECT_EQ(f.Count_Text("5"), 2);
    EXPECT_EQ(f.Count_Text("20"), 1);
    EXPECT_EQ(f.Count_Text("10"), 1);
    EXPECT_TRUE(f.Has_Text_At("1", 55, 40));  // plate 1 half-way between plate 2 and its right end
    EXPECT_TRUE(f.Has_Text_At("2", 35, 15));

    // A weld on the right only, eccentricity not considered: the left seam as an outline.
    w.side = 2;
    f = Read_Connection_Figure(Draw(w, 0), 0.2);
    EXPECT_EQ(Filled_Triangles(f), 1);
    EXPECT_TRUE(f.Has_Polygon({{40, 30}, {40 + z, 30}, {40, 30 - z}}));
    EXPECT_TRUE(f.Has_Line(30, 30, 30 - z, 30));
    EXPECT_EQ(f.Count_Text("5"), 1);
    // With the eccentricity considered the other side stays empty.
    w.options |= WELD_OPTION_ONE_SIDED;
    f = Read_Connection_Figure(Draw(w, 0), 0.2);
    EXPECT_EQ(Filled_Triangles(f), 1);
    EXPECT_FALSE(f.Has_Line(30, 30, 30 - z, 30));
}

TEST_F(WeldedDrawing, FilletWeldAtSixtyDegrees) {
    // a = 4 on the left at 60 degrees, t1 = 15, t2 = 10, scale 1:10 (F = 0.01 cm/mm, u = 100).
    // c = a / cos 30 = 4.6188; L = max(5.543, 22.5) = 22.5 mm is 0.225 cm on the paper, below the
    // least stub of 2 cm: L = 2 / 0.01 = 200; H = 15 + 200 = 215;
    // W = 2 max(cot 60 * 200, 200) + 10 / sin 60 = 400 + 11.547 = 411.547.
    // Plate 2's cut on plate 1 is w2 = 11.547 wide from x_l = W/2 - w2/2 = 200, at y = 200;
    // it runs down-left at 60 degrees: by 200 cot 60 = 115.470 to the left over the height L.
    WeldCheckRecord w = Weld(WELD_FILLET, 4, 60, 1, 15, 10);
    const std::string text = Draw(w, 10);
    ConnectionFigure f = Read_Connection_Figure(text, 0.01);
    ASSERT_TRUE(f.found);
    EXPECT_EQ(f.Count_Text("Maßstab 1:10.0"_cp), 1);
    // Window x to W + u; y from H + 0.6 u (plate 1, 1.5 mm on the paper, has its number below).
    EXPECT_NEAR(f.window[1], (411.547 + 100) * 0.01, 1e-5);
    EXPECT_NEAR(f.window[2], (215 + 60) * 0.01, 1e-6);
    EXPECT_TRUE(f.Has_Polygon({{200, 200}, {84.530, 0}, {96.077, 0}, {211.547, 200}}));
    // The left seam in the 60 degree corner to scale: legs a / cos 30 = 4.6188 along plate 1 and
    // down plate 2 (to 200 - 4.6188 (cos 60, sin 60) = (197.691, 196)); its height over the face
    // is a = 4.  The right corner (120 degrees) gets the seam's outline.
    EXPECT_TRUE(f.Has_Polygon({{200, 200}, {195.381, 200}, {197.691, 196}}));
    EXPECT_EQ(Filled_Triangles(f), 1);
    // The throat is 0.4 mm on the paper: no dimension "4" but a leader from the face's middle
    // (196.536, 198) along the bisector (-cos 30, -sin 30) for 0.5 cm = 50 mm to (153.235, 173),
    // a shoulder of 30 mm to the left and "a = 4" ending 5 mm before it.
    EXPECT_EQ(f.Count_Text("4"), 0);
    EXPECT_TRUE(f.Has_Line(196.536, 198, 153.235, 173, 0.01));
    EXPECT_TRUE(f.Has_Line(153.235, 173, 123.235, 173, 0.01));
    EXPECT_TRUE(f.Has_Text_At("a = 4", 118.235, 173, 0.01));
    // t2 = 10 measured square across plate 2 at its far end from the obtuse corner (96.077, 0).
    EXPECT_EQ(f.Count_Text("10"), 1);
    EXPECT_EQ(f.Count_Text("15"), 1);
    // Plate 1 (1.5 mm) has its number 0.1 cm + half the 0.3 cm lettering below its lower face,
    // half-way along its right part: (211.547 + 200 / 2, 215 + 25).  Plate 2 (1 mm) has its
    // number beside the middle of its stub (148.038, 100): past its right face (+ w2 / 2 =
    // 5.774) by 10 mm, centred half a digit (1303/2048 · 0.3 / 2 = 0.0954 cm) further.
    EXPECT_TRUE(f.Has_Text_At("1", 311.547, 240, 0.01));
    EXPECT_TRUE(f.Has_Text_At("2", 148.038 + 5.774 + 10 + 9.544, 100, 0.01));
}

// At a given scale the stubs are drawn at least 2 cm long on the paper (plates in line 1.5 cm
// each); the thicknesses and the seams stay to scale.  A plate less than 0.4 cm thick on the
// paper has its number outside, a throat shorter than 0.5 cm on the paper a leader.
// Double fillet weld a = 5, t1 = 25, t2 = 15 at 90 degrees: L = max(1.2 * 7.071, 1.5 * 25) =
// 37.5 mm, below 2 cm at both scales.
TEST_F(WeldedDrawing, AtAGivenScaleTheStubsHoldTheirTexts) {
    const double z = 5 * std::sqrt(2.0), h = 5 / std::sqrt(2.0);  // leg, and half of it across
    struct Case {
        double scale, F;
        double L;            // 2 / F
        double number1[2];   // plate 1's number
        double number2[2];   // plate 2's number
        double bottom;       // window's y0 in print units
    };
    const Case cases[] = {
        // 1:5, F = 0.02, u = 50: L = 100, W = 215, H = 125; plate 2's cut 100 .. 115 at y = 100.
        // Plate 1 (0.5 cm) holds "1" at (115 + 50, 100 + 12.5); plate 2 (0.3 cm) has "2" at its
        // middle (107.5, 50) + 7.5 + 0.1 / 0.02 + 0.0954 / 0.02 = 124.772.  y0 = 125 + 0.4 u.
        {5, 0.02, 100, {165, 112.5}, {124.772, 50}, (125 + 20) * 0.02},
        // 1:20, F = 0.005, u = 200: L = 400, W = 815, H = 425; cut 400 .. 415 at y = 400.
        // Plate 1 (0.125 cm) has "1" below at (415 + 200, 425 + 0.25 / 0.005); plate 2 (0.075 cm)
        // at (407.5 + 7.5 + 20 + 19.087, 200).  y0 = 425 + 0.6 u.
        {20, 0.005, 400, {615, 475}, {454.087, 200}, (425 + 120) * 0.005},
    };
    for (const Case& c : cases) {
        WeldCheckRecord w = Weld(WELD_FILLET, 5, 90, 0, 25, 15);
        ConnectionFigure f = Read_Connection_Figure(Draw(w, c.scale), c.F);
        ASSERT_TRUE(f.found) << c.scale;
        const double L = c.L, xl = L, xr = L + 15, y = L;
        EXPECT_NEAR(f.window[2], c.bottom, 1e-6) << c.scale;
        EXPECT_TRUE(f.Has_Rectangle(0, y, 2 * L + 15, y + 25)) << c.scale;
        EXPECT_TRUE(f.Has_Polygon({{xl, y}, {xl, 0}, {xr, 0}, {xr, y}})) << c.scale;
        EXPECT_TRUE(f.Has_Polygon({{xl, y}, {xl - z, y}, {xl, y - z}})) << c.scale;
        EXPECT_TRUE(f.Has_Polygon({{xr, y}, {xr + z, y}, {xr, y - z}})) << c.scale;
        EXPECT_TRUE(f.Has_Text_At("1", c.number1[0], c.number1[1], 0.01)) << c.scale;
        EXPECT_TRUE(f.Has_Text_At("2", c.number2[0], c.number2[1], 0.01)) << c.scale;
        // a = 5 is 1 mm (0.25 mm) on the paper: leaders from the faces' middles, z / 2 = a / sqrt 2
        // out from the roots along both plates, at 45 degrees for 0.5 cm, shoulders of 0.3 cm,
        // the texts 0.05 cm beyond.
        const double k = 1 / c.F, d = 0.5 * k / std::sqrt(2.0);
        const double lx = xl - h, rx = xr + h, fy = y - h;
        EXPECT_EQ(f.Count_Text("5"), 0) << c.scale;
        EXPECT_TRUE(f.Has_Line(lx, fy, lx - d, fy - d, 0.01)) << c.scale;
        EXPECT_TRUE(f.Has_Line(rx, fy, rx + d, fy - d, 0.01)) << c.scale;
        EXPECT_TRUE(f.Has_Text_At("a = 5", lx - d - 0.35 * k, fy - d, 0.01)) << c.scale;
        EXPECT_TRUE(f.Has_Text_At("a = 5", rx + d + 0.35 * k, fy - d, 0.01)) << c.scale;
    }

    // The throat is dimensioned in its seam from 0.5 cm on the paper up: a = 5 at 1:1 is 0.5 cm,
    // at 1:2 0.25 cm (where a one-digit text of 0.21 cm would still fit between the extension
    // lines, but over the seam's outline).
    for (const auto& [scale, leaders] : {std::pair{1.0, 0}, std::pair{2.0, 2}}) {
        WeldCheckRecord w = Weld(WELD_FILLET, 5, 90, 0, 25, 15);
        ConnectionFigure f = Read_Connection_Figure(Draw(w, scale), 0.1 / scale);
        ASSERT_TRUE(f.found) << scale;
        EXPECT_EQ(f.Count_Text("a = 5"), leaders) << scale;
        EXPECT_EQ(f.Count_Text("5"), 2 - leaders) << scale;
    }

    // Plates in line at 1:20: 25 and 15 mm thick, each 1.5 / 0.005 = 300 long instead of
    // 1.5 * 25 = 37.5; both numbers beyond the flush faces, 0.25 / 0.005 = 50 off them, over
    // the middles of the plates.
    WeldCheckRecord w = Weld(WELD_BUTT, 0, 0, 0, 25, 15);
    w.weld.full_penetration = 1;
    ConnectionFigure f = Read_Connection_Figure(Draw(w, 20), 0.005);
    ASSERT_TRUE(f.found);
    EXPECT_TRUE(f.Has_Rectangle(0, 0, 300, 25));
    EXPECT_TRUE(f.Has_Rectangle(300, 0, 600, 15));
    EXPECT_TRUE(f.Has_Text_At("1", 150, -50, 0.01));
    EXPECT_TRUE(f.Has_Text_At("2", 450, -50, 0.01));
    // The X seam to scale: 7.5 deep from each face, 7.5 tan 30 = 4.330 half wide.
    EXPECT_TRUE(f.Has_Polygon({{300, 7.5}, {304.330, 15}, {295.670, 15}}, 0.01));
}

TEST_F(WeldedDrawing, ButtWeldWithThePlatesInLine) {
    // 20 and 12 mm plates in line: W = 3 * 20 = 60, H = 20; the thicker plate on the left
    // (0 .. 30), the thinner on the right (30 .. 60), lower faces flush.  Automatic scale:
    // N = floor(max(100 * 60 / 14, 100 * 20 / 20.6) + 0.999) = 429.
    const double F = 100.0 / 429;
    struct Case {
        double t1, t2;
        const char* left;   // number of the plate on the left
        const char* right;
    };
    for (const Case& c : {Case{20, 12, "1", "2"}, Case{12, 20, "2", "1"}}) {
        WeldCheckRecord w = Weld(WELD_BUTT, 0, 0, 0, c.t1, c.t2);
        w.weld.full_penetration = 1;
        ConnectionFigure f = Read_Connection_Figure(Draw(w, 0), F);
        ASSERT_TRUE(f.found) << c.t1;
        EXPECT_NEAR(f.window[1], (60 + 4.29) * F, 1e-6) << c.t1;
        EXPECT_TRUE(f.Has_Rectangle(0, 0, 30, 20)) << c.t1;
        EXPECT_TRUE(f.Has_Rectangle(30, 0, 60, 12)) << c.t1;
        EXPECT_TRUE(f.Has_Text_At(c.left, 15, 10)) << c.t1;
        EXPECT_TRUE(f.Has_Text_At(c.right, 45, 6)) << c.t1;
        // The outer ends stay open.
        EXPECT_EQ(f.Lines_On(0, 0, 0, 20), 0) << c.t1;
        EXPECT_EQ(f.Lines_On(60, 0, 60, 12), 0) << c.t1;
        // An X seam over half the thinner plate from each face: depth 6, 60 degree opening.
        const double half = 6 * std::tan(3.141592653589793 / 6);
        EXPECT_TRUE(f.Has_Polygon({{30, 6}, {30 + half, 12}, {30 - half, 12}})) << c.t1;
        EXPECT_TRUE(f.Has_Polygon({{30, 6}, {30 - half, 0}, {30 + half, 0}})) << c.t1;
    }
}

TEST_F(WeldedDrawing, ButtWeldThroughTheWholePlateOfATJoint) {
    // Full penetration from the left at 90 degrees, t1 = 20, t2 = 12: c = t2, L = max(14.4, 30)
    // = 30 mm, at 1:10 0.3 cm on the paper and stretched to the least stub 2 / 0.01 = 200;
    // W = 2 L + 12 = 412, H = 220; plate 2's cut x 200 .. 212 at y = 200.  The bevel runs from
    // the far corner (212, 200) to 12 down plate 2's left face; the other side gets no outline
    // (nothing of the plate is left there).
    WeldCheckRecord w = Weld(WELD_BUTT, 0, 90, 1, 20, 12);
    w.weld.full_penetration = 1;
    ConnectionFigure f = Read_Connection_Figure(Draw(w, 10), 0.01);
    ASSERT_TRUE(f.found);
    EXPECT_TRUE(f.Has_Polygon({{200, 200}, {212, 200}, {200, 188}}));
    EXPECT_EQ(Filled_Triangles(f), 1);
    EXPECT_FALSE(f.Has_Line(200, 200, 212, 188));
}

TEST_F(WeldedDrawing, SlotAndPlugWeldsInPlan) {
    // Slot weld d = 20 (4 t1 with t1 = 5), l = 60, a = 5: W = d + l + 2d = 120, H = 2d = 40,
    // centre (60, 20); the slot's straight part between the centres 60 -+ (l - d)/2 = 40, 80.
    // Fitted: N = floor(max(100 * 120 / 14, 100 * 40 / 20.6) + 0.999) = floor(858.141) = 858.
    WeldCheckRecord w = Weld(WELD_SLOT, 5, 90, 1, 5, 10);
    w.weld.slot_diameter = 20, w.weld.slot_length = 60;
    ConnectionFigure f = Read_Connection_Figure(Draw(w, 0), 100.0 / 858);
    ASSERT_TRUE(f.found);
    EXPECT_TRUE(f.Has_Rectangle(10, 0, 100, 40));     // plate 2: 60 - 20 - 30 .. 60 + 20 + 20, 20 -+ 20
    EXPECT_TRUE(f.Has_Rectangle(20, 5, 110, 35));     // plate 1: 60 - 20 - 20 .. 60 + 20 + 30, 20 -+ 15
    EXPECT_TRUE(f.Has_Rectangle(40, 10, 80, 30));     // the weld across the slot width
    // The opening inside the weld band a sqrt 2 = 7.071: width 20 - 14.142 = 5.858.
    EXPECT_TRUE(f.Has_Rectangle(40, 20 - 2.929, 80, 20 + 2.929));
    // The throat in the lower band at 20 - 10 + 7.071 / 2 = 13.536.
    EXPECT_TRUE(f.Has_Text_At("a = 5.0 mm", 60, 13.536));
    EXPECT_EQ(f.Count_Text("60"), 1);  // slot length
    EXPECT_EQ(f.Count_Text("20"), 1);  // slot width

    // Plug weld d = 20 >= 8 + t1 = 18 in a 10 mm plate, a = t1 = 10: W = 80, H = 40, centre
    // (40, 20); plate 2 from 40 - 30 to 40 + 20, plate 1 from 40 - 20 to 40 + 30; the hole is
    // filled completely (no straight part, no opening), the text at 20 - 10 + 5 = 15.
    // Fitted: N = floor(100 * 80 / 14 + 0.999) = floor(572.427) = 572.
    w = Weld(WELD_PLUG, 10, 90, 1, 10, 10);
    w.weld.slot_diameter = 20, w.weld.slot_length = 20;
    f = Read_Connection_Figure(Draw(w, 0), 100.0 / 572);
    ASSERT_TRUE(f.found);
    EXPECT_TRUE(f.Has_Rectangle(10, 0, 60, 40));
    EXPECT_TRUE(f.Has_Rectangle(20, 5, 70, 35));
    EXPECT_EQ(f.rectangles.size(), 2u);  // the two plates only
    EXPECT_TRUE(f.Has_Text_At("a = 10.0 mm", 40, 15));
}

// At a given scale the slot or hole is drawn to scale and the plates around it to the measure
// D = max(d, 0.8 cm on the paper) in place of d; "a = ..." that its band cannot hold (less than
// 0.4 cm across on the paper) goes on a leader at 45 degrees from the band's middle to 0.3 cm
// beyond plate 2's edge, a shoulder of 0.3 cm and the text 0.05 cm beyond it; the slot's length
// is dimensioned 0.5 cm below plate 2, the window reaching 0.8 cm below it.
TEST_F(WeldedDrawing, SlotAndPlugPlansAtAGivenScale) {
    struct Case {
        int type;
        double a, t1, d, l, scale;
        const char* text;
        double plate2[4], plate1[4];  // rectangles
        double number[2];             // plate 1's number
        double leader[4];             // from the band's middle to the shoulder
        double text_at[2];
        double bottom;                // window's y0 in print units
    };
    const Case cases[] = {
        // Slot d 20, l 60, a 5 at 1:5 (F = 0.02, u = 50): D = max(20, 40) = 40, H = 2 D = 80,
        // W = l - d + 4 D = 200, centre (100, 40), h2 = 20.  Plate 2 100 - 20 - 60 .. 100 + 20 + 40,
        // 40 -+ 40; plate 1 100 - 20 - 40 .. 100 + 20 + 60, 40 -+ 30; "1" at 180 - D / 2 = 160.
        // Band a sqrt 2 = 7.071 (0.141 cm): its middle at 40 - 10 + 3.536 = 33.536; the leader
        // ends at y 40 - 40 - 15 = -15, x 100 + 48.536; shoulder + 15, text + 2.5.
        {WELD_SLOT, 5, 5, 20, 60, 5, "a = 5.0 mm", {20, 0, 160, 80}, {40, 10, 180, 70}, {160, 40},
         {100, 33.536, 148.536, -15}, {166.036, -15}, (80 + 40) * 0.02},
        // Plug d 20, a 10 at 1:10 (F = 0.01, u = 100): D = max(20, 80) = 80, H = 160, W = 320,
        // centre (160, 80), h2 = 0.  Plate 2 160 - 120 .. 160 + 80, 80 -+ 80; plate 1 160 - 80 ..
        // 160 + 120, 80 -+ 60; "1" at 280 - 40.  Band d / 2 = 10 (0.1 cm): middle at 80 - 10 + 5
        // = 75; leader to y 80 - 80 - 30 = -30, x 160 + 105; shoulder + 30, text + 5.
        {WELD_PLUG, 10, 10, 20, 20, 10, "a = 10.0 mm", {40, 0, 240, 160}, {80, 20, 280, 140}, {240, 80},
         {160, 75, 265, -30}, {300, -30}, (160 + 80) * 0.01},
    };
    for (const Case& c : cases) {
        WeldCheckRecord w = Weld(c.type, c.a, 90, 1, c.t1, 10);
        w.weld.slot_diameter = c.d, w.weld.slot_length = c.l;
        const double F = 0.1 / c.scale;
        ConnectionFigure f = Read_Connection_Figure(Draw(w, c.scale), F);
        ASSERT_TRUE(f.found) << c.text;
        EXPECT_TRUE(f.Has_Rectangle(c.plate2[0], c.plate2[1], c.plate2[2], c.plate2[3])) << c.text;
        EXPECT_TRUE(f.Has_Rectangle(c.plate1[0], c.plate1[1], c.plate1[2], c.plate1[3])) << c.text;
        EXPECT_TRUE(f.Has_Text_At("1", c.number[0], c.number[1], 0.01)) << c.text;
        EXPECT_TRUE(f.Has_Line(c.leader[0], c.leader[1], c.leader[2], c.leader[3], 0.01)) << c.text;
        EXPECT_TRUE(f.Has_Line(c.leader[2], c.leader[3], c.text_at[0] - 0.05 / F, c.leader[3], 0.01)) << c.text;
        EXPECT_TRUE(f.Has_Text_At(c.text, c.text_at[0], c.text_at[1], 0.01)) << c.text;
        EXPECT_EQ(f.Count_Text(c.text), 1) << c.text;
        EXPECT_NEAR(f.window[2], c.bottom, 1e-6) << c.text;
    }
}

TEST_F(WeldedDrawing, NothingForInputThatFailsTheValidation) {
    WeldCheckRecord w = Weld(WELD_FILLET, 5, 90, 0, 0, 10);  // plate 1 without thickness
    EXPECT_EQ(Draw(w, 0), "");
    w = Weld(WELD_SLOT, 5, 90, 1, 10, 10);  // slot narrower than 4 t1
    w.weld.slot_diameter = 20, w.weld.slot_length = 60;
    EXPECT_EQ(Draw(w, 0), "");
    Draw_Welded_Connection(nullptr, nullptr, 0);
}

TEST_F(WeldedDrawing, RenderedToPdf) {
    WeldCheckRecord tee = Weld(WELD_FILLET, 5, 90, 0, 20, 10);
    WeldCheckRecord right = Weld(WELD_FILLET, 5, 90, 2, 20, 10);
    WeldCheckRecord sixty = Weld(WELD_FILLET, 4, 60, 1, 15, 10);
    WeldCheckRecord packed = Weld(WELD_FILLET, 5, 90, 0, 20, 10);
    packed.packing_plate = 1, packed.packing_thickness = 12;
    WeldCheckRecord butt = Weld(WELD_BUTT, 0, 0, 0, 20, 12);
    butt.weld.full_penetration = 1;
    WeldCheckRecord hv = Weld(WELD_BUTT, 0, 90, 1, 20, 12);
    hv.weld.full_penetration = 1;
    WeldCheckRecord slot = Weld(WELD_SLOT, 5, 90, 1, 5, 10);
    slot.weld.slot_diameter = 20, slot.weld.slot_length = 60;
    WeldCheckRecord plug = Weld(WELD_PLUG, 10, 90, 1, 10, 10);
    plug.weld.slot_diameter = 20, plug.weld.slot_length = 20;
    const std::string pdf = Write_Figures_Pdf("connections_welded", [&](FILE* f) {
        for (const WeldCheckRecord* w : {&tee, &right, &sixty, &packed, &butt, &hv, &slot, &plug})
            Draw_Welded_Connection(w, f, 0);
    });
    EXPECT_NE(pdf, "");
}

}  // namespace
