// Drawings of the T-stubs: the elevation and the plan of a T-stub in tension and the section of
// a T-stub in compression read back from their figures and compared with the geometry worked
// out by hand from the record (root radius, hole width, end distances, extents and scale), the
// cases that draw nothing, and both rendered to PDF.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "connections/connection_figure_reader.h"
#include "connections/tstub_fixture.h"
#include "printlist/printlist.h"

namespace {

// The fixture's bolt: ordinary M20 10.9 - d 20, normal hole 22 (D = d + 2 * 2 = 24 drawn), head
// 12.5, washer 3 (one, under the nut), 32.95 across corners.
class TStubDrawing : public TStubFixture {
protected:
    void SetUp() override {
        TStubFixture::SetUp();
        Reset_OLI_Graphic_State();
        Set_OLI_Patterns_Enabled(1);
        Set_Primary_Fastener_Flag(1);
    }
    void TearDown() override {
        Reset_OLI_Graphic_State();
        TStubFixture::TearDown();
    }
    static std::string Draw(const TStubRecord& t, double scale, int view) {
        PrintListCapture out;
        Draw_TStub_In_Tension(&t, out.stream(), scale, view);
        return out.Text();
    }
    static std::string Draw(const CompressedTStubRecord& c, double scale) {
        PrintListCapture out;
        Draw_TStub_In_Compression(&c, out.stream(), scale);
        return out.Text();
    }
    static std::vector<FigurePoint> Hexagon(double x, double y, double R) {
        const double s = R * std::sqrt(3.0) / 2;
        return {{x + R, y}, {x + R / 2, y + s}, {x - R / 2, y + s}, {x - R, y}, {x - R / 2, y - s}, {x + R / 2, y - s}};
    }
};

TEST_F(TStubDrawing, ColumnFlangeElevationAndPlan) {
    // e 50, m 30, t_f 20, one row, no end distance given.  r = min(m/6, 2 t_f/3) = 5, and also
    // r' = min(m/6, t_f/3) = 5; drawn web 2 (t_f - r) = 30; web zone in plan A = 2 t_f = 40;
    // E = X = 2 D = 48.  Extents: W_E = W_P = 2 (e + m) + 40 = 200, H_E = t_f + 3 (3 + 12.5) =
    // 66.5, H_P = E + X + r' = 101.  Automatic scale for both: N = floor(max(100 * 200 / 14,
    // 100 * 101 / 21.2) + 0.999) = floor(1428.57 + 0.999) = 1429.
    TStubRecord t = TStub(TSTUB_COLUMN_FLANGE, 50, 30, 20);
    const double F = 100.0 / 1429;
    ConnectionFigure f = Read_Connection_Figure(Draw(t, 0, TSTUB_ELEVATION_VIEW), F);
    ASSERT_TRUE(f.found);
    // Window -u .. W + u, H + 0.4 u .. -0.4 u with u = 14.29.
    EXPECT_NEAR(f.window[1], (200 + 14.29) * F, 1e-6);
    EXPECT_NEAR(f.window[2], (66.5 + 0.4 * 14.29) * F, 1e-6);
    EXPECT_NEAR(f.window[3], -0.4 * 14.29 * F, 1e-6);
    // Flange 46.5 .. 66.5, drawn B = 2 (e + m + 0.8 r) + 30 = 198 wide about x_c = 100: x 1 ..
    // 199, bolt axes at 51 and 149, holes 24 wide.
    EXPECT_TRUE(f.Has_Polygon({{1, 46.5}, {1, 66.5}, {39, 66.5}, {39, 46.5}}));
    EXPECT_TRUE(f.Has_Polygon({{161, 46.5}, {161, 66.5}, {199, 66.5}, {199, 46.5}}));
    EXPECT_TRUE(f.Has_Polygon({{63, 46.5}, {63, 66.5}, {137, 66.5}, {137, 46.5}}));  // between the holes
    EXPECT_TRUE(f.Has_Polygon({{85, 0}, {85, 46.5}, {115, 46.5}, {115, 0}}));         // web
    // Root fillets of radius 5 at the web faces: corner first, then the arc from the web face
    // 5 below the flange to the flange face 5 beside the web.
    ASSERT_TRUE(f.Has_Polygon({{85, 46.5}, {85, 41.5}, {85 - 5 * (1 - std::cos(11.25 * M_PI / 180)), 41.5 + 5 * std::sin(11.25 * M_PI / 180)},
                               {85 - 5 * (1 - std::cos(22.5 * M_PI / 180)), 41.5 + 5 * std::sin(22.5 * M_PI / 180)},
                               {85 - 5 * (1 - std::cos(33.75 * M_PI / 180)), 41.5 + 5 * std::sin(33.75 * M_PI / 180)},
                               {85 - 5 * (1 - std::cos(45 * M_PI / 180)), 41.5 + 5 * std::sin(45 * M_PI / 180)},
                               {85 - 5 * (1 - std::cos(56.25 * M_PI / 180)), 41.5 + 5 * std::sin(56.25 * M_PI / 180)},
                               {85 - 5 * (1 - std::cos(67.5 * M_PI / 180)), 41.5 + 5 * std::sin(67.5 * M_PI / 180)},
                               {85 - 5 * (1 - std::cos(78.75 * M_PI / 180)), 41.5 + 5 * std::sin(78.75 * M_PI / 180)},
                               {80, 46.5}}));
    // The m lines 0.8 r = 4 before the web faces, at 51 + 30 = 81 and 149 - 30 = 119.
    EXPECT_TRUE(f.Has_Line(81, 46.5, 81, 0));
    EXPECT_TRUE(f.Has_Line(119, 46.5, 119, 0));
    // The bolts through the flange, heads under it: shank 20 wide from 46.5 to 66.5.
    EXPECT_TRUE(f.Has_Polygon({{41, 46.5}, {41, 66.5}, {41, 66.5}, {61, 66.5}, {61, 66.5}, {61, 46.5}}));
    EXPECT_TRUE(f.Has_Polygon({{139, 46.5}, {139, 66.5}, {139, 66.5}, {159, 66.5}, {159, 66.5}, {159, 46.5}}));
    for (const char* dimension : {"20", "50", "30"}) EXPECT_EQ(f.Count_Text(dimension), 1) << dimension;

    // Plan: the plate 200 x 101 from y0 = H_P - (E + X + r) = 0; web zone 84 .. 116 (A/2 - 0.8 r
    // from the middle); the row at y0 + E = 48 with the bolts at e = 50 from the edges.
    f = Read_Connection_Figure(Draw(t, 0, TSTUB_PLAN_VIEW), F);
    ASSERT_TRUE(f.found);
    EXPECT_TRUE(f.Has_Polygon({{0, 0}, {0, 101}, {200, 101}, {200, 0}}));
    EXPECT_TRUE(f.Has_Polygon({{84, 0}, {84, 101}, {116, 101}, {116, 0}}));
    EXPECT_TRUE(f.Has_Line(80, 0, 80, 101));   // m line at A/2
    EXPECT_TRUE(f.Has_Line(79, 0, 79, 101));   // toe 0.2 r further out
    EXPECT_TRUE(f.Has_Polygon(Hexagon(50, 48, 32.95 / 2)));
    EXPECT_TRUE(f.Has_Polygon(Hexagon(150, 48, 32.95 / 2)));
    // One row: no row numbers, the section trace across the plan 0.3 r beyond both edges.
    EXPECT_EQ(f.Count_Text("1"), 0);
    EXPECT_TRUE(f.Has_Line(-1.5, 48, 201.5, 48));
}

TEST_F(TStubDrawing, PlanRowsEndsAndGivenLengths) {
    // t_f = 12, m = 30: r = min(5, 8) = 5 in the figure, r' = min(5, 4) = 4 in the extents: the
    // plan's plate begins at y0 = H_P - L = (E + X + 4) - (E + X + 5) = -1.  Two rows 70 apart,
    // e1 = 40 given, next to a stiffener with m2 = 45: E = 40, X = 45, H_P = 70 + 40 + 45 + 4 =
    // 159; W_P = 2 (50 + 30) + 24 = 184.
    TStubRecord t = TStub(TSTUB_COLUMN_FLANGE, 50, 30, 12);
    t.rowCount = 2, t.p = 70, t.e1 = 40, t.nextToStiffener = 1, t.m2 = 45;
    ConnectionFigure f = Read_Connection_Figure(Draw(t, 10, TSTUB_PLAN_VIEW), 0.01);
    ASSERT_TRUE(f.found);
    EXPECT_TRUE(f.Has_Polygon({{0, -1}, {0, 159}, {184, 159}, {184, -1}}));
    // Rows at y0 + E = 39 and 109, each bolt numbered; e1, p and m2 dimensioned.
    EXPECT_TRUE(f.Has_Polygon(Hexagon(50, 39, 32.95 / 2)));
    EXPECT_TRUE(f.Has_Polygon(Hexagon(134, 109, 32.95 / 2)));
    // At 1:10 the M20's shank is a circle of 0.2 cm on the paper: a digit of the 0.3 cm lettering
    // (0.636 x 0.3 = 0.19 cm wide, 0.345 x 0.3 above and 0.475 x 0.3 below its middle with its
    // foot) reaches hypot(0.095, 0.143) = 0.17 cm > 0.1 cm from the bolt's centre, so each row
    // is numbered once, 0.15 cm right of the plate: x = 184 + 15 = 199 mm.
    EXPECT_TRUE(f.Has_Text_At("1", 199, 39));
    EXPECT_TRUE(f.Has_Text_At("2", 199, 109));
    EXPECT_FALSE(f.Has_Text_At("1", 50, 39));
    for (const char* dimension : {"40", "70", "45"}) EXPECT_EQ(f.Count_Text(dimension), 1) << dimension;
    // No section trace with two rows; no caption on the plan.
    EXPECT_FALSE(f.Has_Line(-1.5, 39, 185.5, 39));
    EXPECT_EQ(f.Count_Text("Maßstab 1:10.0"_cp), 0);
    // The elevation carries it.
    f = Read_Connection_Figure(Draw(t, 10, TSTUB_ELEVATION_VIEW), 0.01);
    EXPECT_EQ(f.Count_Text("Maßstab 1:10.0"_cp), 1);

    // Given effective lengths: the elevation alone.
    t.givenLengths = 1, t.leff1 = t.leff2 = 150;
    EXPECT_EQ(Draw(t, 10, TSTUB_PLAN_VIEW), "");
    EXPECT_NE(Draw(t, 10, TSTUB_ELEVATION_VIEW), "");
    // Faulty input (no flange thickness) and an unknown flange kind: nothing.
    t = TStub(TSTUB_COLUMN_FLANGE, 50, 30, 0);
    EXPECT_EQ(Draw(t, 10, TSTUB_ELEVATION_VIEW), "");
    t = TStub(7, 50, 30, 20);
    EXPECT_EQ(Draw(t, 10, TSTUB_ELEVATION_VIEW), "");
}

// A group that ends freely beyond its last row as well: the plate ends at e1' past it, its edge
// drawn and e1' dimensioned.  t_f = 12, m = 30, e = 50: r = 5 in the figure, r' = 4 in the
// extents, W_P = 2 (50 + 30) + 24 = 184; at 1:10 the rows are numbered 0.15 cm right of the
// plate (x = 199), as in PlanRowsEndsAndGivenLengths.
//   Column flange, two rows p = 70, e1 = 40, e1' = 45: E = 40, X = 45, H_P = 70 + 40 + 45 + 4 =
//   159; the plate ends at e1' (no r beyond it): L = 155, y0 = 4, rows at 44 (row 1) and 114,
//   the free ends at y = 4 and 159.
//   End plate between the flanges, three rows p = 70, e1 = 40, e1' = 45: X = 45, E = 40, H_P =
//   140 + 85 + 2 r' = 233; L = 225, y0 = 8; the rows drawn from y0 + X = 53 up (53, 123, 193)
//   are rows 3, 2, 1 - row 1 is the one at e1, 40 below the plate's end at 233.
TEST_F(TStubDrawing, PlanOfAGroupFreeAtBothEnds) {
    TStubRecord t = TStub(TSTUB_COLUMN_FLANGE, 50, 30, 12);
    t.rowCount = 2, t.p = 70, t.e1 = 40, t.e1Last = 45;
    ConnectionFigure f = Read_Connection_Figure(Draw(t, 10, TSTUB_PLAN_VIEW), 0.01);
    ASSERT_TRUE(f.found);
    EXPECT_TRUE(f.Has_Polygon({{0, 4}, {0, 159}, {184, 159}, {184, 4}}));
    EXPECT_TRUE(f.Has_Polygon(Hexagon(50, 44, 32.95 / 2)));
    EXPECT_TRUE(f.Has_Polygon(Hexagon(50, 114, 32.95 / 2)));
    EXPECT_TRUE(f.Has_Text_At("1", 199, 44));
    EXPECT_TRUE(f.Has_Text_At("2", 199, 114));
    EXPECT_TRUE(f.Has_Line(0, 4, 184, 4));
    EXPECT_TRUE(f.Has_Line(0, 159, 184, 159));
    for (const char* dimension : {"40", "70", "45"}) EXPECT_EQ(f.Count_Text(dimension), 1) << dimension;

    t = TStub(TSTUB_END_PLATE, 50, 30, 12);
    t.rowCount = 3, t.p = 70, t.e1 = 40, t.e1Last = 45;
    f = Read_Connection_Figure(Draw(t, 10, TSTUB_PLAN_VIEW), 0.01);
    ASSERT_TRUE(f.found);
    EXPECT_TRUE(f.Has_Polygon({{0, 8}, {0, 233}, {184, 233}, {184, 8}}));
    EXPECT_TRUE(f.Has_Text_At("3", 199, 53));
    EXPECT_TRUE(f.Has_Text_At("2", 199, 123));
    EXPECT_TRUE(f.Has_Text_At("1", 199, 193));
    EXPECT_TRUE(f.Has_Line(0, 8, 184, 8));
    EXPECT_TRUE(f.Has_Line(0, 233, 184, 233));
    for (const char* dimension : {"40", "45"}) EXPECT_EQ(f.Count_Text(dimension), 1) << dimension;
    EXPECT_EQ(f.Count_Text("70"), 2);
}

TEST_F(TStubDrawing, ExtendedEndPlate) {
    // Extended part: e_x = e1 = 40, m_x = 30, e = 50 to the side edges of a plate l_f = 200 wide,
    // t_f 20, m 30 (r = 5).  W_E = 2 t_f + 2 (e1 + mx) = 180, H_E = 66.5; W_P = l_f = 200, H_P =
    // e1 + mx + 2 r' = 80.  Automatic: the elevation fits 200 x 80 into 14 x 21.2 cm, the plan
    // into 14 x 20.0 cm - both N = 1429 (the width governs); the plan's frame reaches 1.6 u below.
    TStubRecord t = TStub(TSTUB_END_PLATE_EXTENDED, 50, 30, 20);
    t.e1 = 40, t.mx = 30;
    const double F = 100.0 / 1429, u = 14.29;
    ConnectionFigure f = Read_Connection_Figure(Draw(t, 0, TSTUB_PLAN_VIEW), F);
    ASSERT_TRUE(f.found);
    EXPECT_NEAR(f.window[3], -1.6 * u * F, 1e-6);
    EXPECT_TRUE(f.Has_Polygon({{0, 0}, {0, 80}, {200, 80}, {200, 0}}));
    // One row at e1 = 40; the beam tension flange as strips 1.2 r = 6 deep under the far edge.
    EXPECT_TRUE(f.Has_Polygon(Hexagon(50, 40, 32.95 / 2)));
    EXPECT_TRUE(f.Has_Polygon(Hexagon(150, 40, 32.95 / 2)));
    EXPECT_TRUE(f.Has_Polygon({{0, 74}, {0, 80}, {100, 80}, {100, 74}}));
    // The trace of the section along the left bolt axis.
    EXPECT_TRUE(f.Has_Line(50, -1.5, 50, 81.5));
    for (const char* dimension : {"200", "40", "30", "50"}) EXPECT_EQ(f.Count_Text(dimension), 1) << dimension;
    f = Read_Connection_Figure(Draw(t, 0, TSTUB_ELEVATION_VIEW), F);
    EXPECT_NEAR(f.window[3], -0.4 * u * F, 1e-6);
    // Elevation with (a, b) = (e1, mx): B = 2 (40 + 30 + 4) + 30 = 178 about x_c = 90, the beam
    // flange 30 wide hanging under the plate; the bolts at 1 + 40 = 41 and 179 - 40 = 139.
    EXPECT_TRUE(f.Has_Polygon({{75, 0}, {75, 46.5}, {105, 46.5}, {105, 0}}));
    EXPECT_TRUE(f.Has_Polygon({{31, 46.5}, {31, 66.5}, {31, 66.5}, {51, 66.5}, {51, 66.5}, {51, 46.5}}));
    // One bolt in the extension under given design forces: only the left one in plan.
    t.oneBoltInExtension = 1, t.designForcesGiven = 1;
    f = Read_Connection_Figure(Draw(t, 0, TSTUB_PLAN_VIEW), F);
    EXPECT_TRUE(f.Has_Polygon(Hexagon(50, 40, 32.95 / 2)));
    EXPECT_FALSE(f.Has_Polygon(Hexagon(150, 40, 32.95 / 2)));
}

TEST_F(TStubDrawing, CompressedTStub) {
    struct Case {
        const char* what;
        double c2, l_p, scale;
        double W;          // figure width
        double F;          // scale factor
        const char* c2_text;
    };
    // c1 = 40, t_s = 15, t = 20: H = 2.2 t = 44; the column plate 0 .. 24, the plate 24 .. 44.
    // Base plate (c2 = 0) of l_p = 300: W = 300, c2' = 300 - 55 = 245; automatic scale N =
    // floor(max(100 * 300 / 14, 100 * 44 / 20.6) + 0.999) = floor(2142.86 + 0.999) = 2143.
    // T-stub flange c2 = 60: W = c1 + c2 + t_s = 115 whatever the plate length; scale 1:5.
    const Case cases[] = {
        {"base plate", 0, 300, 0, 300, 100.0 / 2143, "245"},
        {"flange with c2", 60, 400, 5, 115, 0.02, "60"},
    };
    for (const Case& c : cases) {
        CompressedTStubRecord r = Base_Plate();
        r.plate.thickness = 20, r.plate.length = c.l_p;
        r.c1 = 40, r.c2 = c.c2, r.tColumnPlate = 15;
        ConnectionFigure f = Read_Connection_Figure(Draw(r, c.scale), c.F);
        ASSERT_TRUE(f.found) << c.what;
        EXPECT_NEAR(f.window[1], (c.W + 1 / c.F) * c.F, 1e-6) << c.what;
        EXPECT_NEAR(f.window[2], (44 + 0.4 / c.F) * c.F, 1e-6) << c.what;
        EXPECT_TRUE(f.Has_Rectangle(40, 0, 55, 24)) << c.what;    // column plate
        EXPECT_TRUE(f.Has_Rectangle(0, 24, c.W, 44)) << c.what;   // plate
        EXPECT_TRUE(f.Has_Polygon({{40, 19}, {35, 24}, {40, 24}})) << c.what;                  // welds t/4
        EXPECT_TRUE(f.Has_Polygon({{55, 19}, {60, 24}, {55, 24}})) << c.what;
        EXPECT_TRUE(f.Has_Line(c.W + 0.6 / c.F, 44, -0.6 / c.F, 44)) << c.what;               // bedding surface
        EXPECT_EQ(f.Count_Text(c.c2_text), 1) << c.what;
        for (const char* dimension : {"20", "40", "15"}) EXPECT_EQ(f.Count_Text(dimension), 1) << c.what << dimension;
        EXPECT_EQ(f.Count_Text(c.scale > 0 ? "Maßstab 1:5.0"_cp : "Maßstab 1:0.0"_cp), c.scale > 0 ? 1 : 0) << c.what;
        // The window's top at -u = -1 cm; at a given scale a row of 0.5 cm above it holds the
        // scale caption, set from the top left corner.  At 1:5 t_s = 15 mm is 0.3 cm on the
        // paper, and its "15" at the least lettering 0.25 cm is 2 x 0.636 x 0.25 = 0.318 cm wide
        // (DejaVu Sans digits 1303/2048 em), with 0.025 cm at each end 0.368 cm > 0.3 cm: it
        // cannot stand between its extension lines, c1 and c2 hold both its ends, so it stands a
        // row further out and the window's top with the plate's length moves by 0.3 cm: top
        // -1.3 cm, caption at (-1 / 0.02, -1.8 / 0.02) = (-50, -90) mm.
        EXPECT_NEAR(f.window[3], c.scale > 0 ? -1.8 : -1.0, 1e-6) << c.what;
        if (c.scale > 0) {
            EXPECT_TRUE(f.Has_Text_At("Maßstab 1:5.0"_cp, -50, -90)) << c.what;
            // "15" over the middle of 40 .. 55 mm, its row clear of its extension strokes (0.4 cm
            // to the text's side): 0.16 + 0.4 = 0.56 cm above the chain, y = -0.56 / 0.02 = -28
            // mm, its digits' top 0.56 + 0.345 x 0.25 = 0.65 cm up; the plate's length 0.9 cm
            // above the plate (-45 mm), its strokes reaching 2 h = 0.2 cm down to 0.7 cm.
            EXPECT_TRUE(f.Has_Text_At("15", 47.5, -28)) << c.what;
            EXPECT_TRUE(f.Has_Line(c.W + 0.1 / c.F, -45, -0.1 / c.F, -45)) << c.what;
        }
    }
    CompressedTStubRecord r = Base_Plate();
    r.plate.thickness = 0;
    EXPECT_EQ(Draw(r, 0), "");
}

TEST_F(TStubDrawing, RenderedToPdf) {
    TStubRecord column = TStub(TSTUB_COLUMN_FLANGE, 50, 30, 20);
    column.rowCount = 2, column.p = 70, column.e1 = 40, column.nextToStiffener = 1, column.m2 = 45;
    column.backingPlates = 1, column.tBacking = 8;
    TStubRecord end_plate = TStub(TSTUB_END_PLATE, 50, 30, 20);
    end_plate.rowCount = 2, end_plate.p = 70, end_plate.nextToStiffener = 1, end_plate.m2 = 45, end_plate.e1 = 40;
    TStubRecord extended = TStub(TSTUB_END_PLATE_EXTENDED, 50, 30, 20);
    extended.e1 = 40, extended.mx = 30, extended.endPlateStiffener = 1;
    const std::string pdf = Write_Figures_Pdf("connections_tstubs", [&](FILE* f) {
        for (const TStubRecord* t : {&column, &end_plate, &extended}) {
            Draw_TStub_In_Tension(t, f, 0, TSTUB_ELEVATION_VIEW);
            Draw_TStub_In_Tension(t, f, 0, TSTUB_PLAN_VIEW);
        }
    });
    EXPECT_NE(pdf, "");
    CompressedTStubRecord base = Base_Plate();
    CompressedTStubRecord flange = Base_Plate();
    flange.c2 = 60;
    const std::string compressed = Write_Figures_Pdf("connections_tstub_compression", [&](FILE* f) {
        Draw_TStub_In_Compression(&base, f, 0);
        Write_OLI_Text_Line(f, "T-Stummelflansch mit c2 = 60 mm");
        Draw_TStub_In_Compression(&flange, f, 5);
    });
    EXPECT_NE(compressed, "");
}

}  // namespace
