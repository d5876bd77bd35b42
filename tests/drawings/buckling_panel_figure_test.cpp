// Buckling panel figure: the scale (the detail figure's or the panel's own), the window, the
// title, the panel between the flanges under a rail, the stiffener strips at their depths, the
// two dimensions, and the cases that draw nothing; each drawn case is also kept as a reviewed
// expected file with a PNG of the figure.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/base.h"
#include "drawings/drawings.h"
#include "printlist/figure_render.h"
#include "printlist/graphics_fixture.h"
#include "printlist/printlist.h"
#include "section_records/records_fixture.h"
#include "toolkit/toolkit.h"

namespace {

// Welded plate girder 1000 x 12 with flanges 300 x 20 (top) and 250 x 25 (bottom): h_w = 955.
ProfileRecord Plate_Girder() { return Make_Profile(PROFILE_I, 1000, 12, 300, 20, 250, 25); }

struct Rect {
    double y0, y1;  // model mm, top and bottom edge of a strip across the panel
};

struct PanelCase {
    const char* name;          // expected file and PNG
    int girder_type;           // PROFILE_I or PROFILE_FLAT_BAR
    double a;                  // panel length (transverse stiffener spacing)
    int stiffeners;            // web stiffeners: first at 300, then every 250, t = 12
    int rail;                  // crane rail with worn height 80
    int load_at_bottom;        // wheel load on the bottom flange
    double size;               // scale denominator of the detail figure
    double k;                  // hand value: paper cm per model mm
    double e;                  // hand value: model mm per paper cm
    double d;                  // hand value: depth of the girder's top below the figure's origin
    const char* title;
    std::vector<Rect> strips;  // hand values: the filled rectangles in the order drawn
};

// k for a 3000 mm panel: ratios 100 * 3000 / 14.6 = 20547.9 and 100 * r / 6.6 (15151.5 for
// r = 1000, 16363.6 for r = 1080): m = whole part of 20547.9 + 0.999 = 20548, k = 100 / 20548.
const double k3000 = 100.0 / 20548.0;

const PanelCase kCases[] = {
    // Plain I girder, no stiffeners: web 20 .. 975, flanges 0 .. 20 and 975 .. 1000.
    {"panel_plain", PROFILE_I, 3000, 0, 0, 0, 12.5, k3000, 20548.0 / 100.0, 0, "Beulfeld (Steg)",
     {{20, 975}, {0, 20}, {975, 1000}}},
    // Two stiffeners at 300 and 550 below the girder's top, 12 thick: strips 294 .. 306, 544 .. 556.
    {"panel_two_stiffeners", PROFILE_I, 3000, 2, 0, 0, 12.5, k3000, 20548.0 / 100.0, 0, "Beulfeld (Steg)",
     {{20, 975}, {0, 20}, {975, 1000}, {294, 306}, {544, 556}}},
    // Rail of worn height 80 on top: everything 80 lower, the rail 0 .. 80 across the panel.
    {"panel_rail_on_top", PROFILE_I, 3000, 2, 1, 0, 12.5, k3000, 20548.0 / 100.0, 80, "Beulfeld (Steg)",
     {{100, 1055}, {80, 100}, {1055, 1080}, {0, 80}, {374, 386}, {624, 636}}},
    // The same rail with the wheel on the bottom flange: the rail does not shift the panel.
    {"panel_load_bottom_flange", PROFILE_I, 3000, 0, 1, 1, 12.5, k3000, 20548.0 / 100.0, 0, "Beulfeld (Steg)",
     {{20, 975}, {0, 20}, {975, 1000}}},
    // A flat-bar plate 1000 wide, panel 800 < h: the detail figure's 1:10, k = 0.1 / 10 = 0.01,
    // e = 10 * 10 = 100; no flanges.
    {"panel_flat_bar", PROFILE_FLAT_BAR, 800, 1, 0, 0, 10, 0.01, 100, 0, "Beulfeld", {{0, 1000}, {294, 306}}},
};

class BucklingPanelFigure : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Reset_OLI_Writer();
        Set_OLI_Patterns_Enabled(1);
        Fresh_Position();
    }
    // A plate-buckling position with the plate girder and nothing else.
    void Fresh_Position() {
        position = std::make_unique<PositionRecord>();
        position->plate_buckling_variant = 1;
        position->girder_profile = Plate_Girder();
    }
    void TearDown() override {
        Reset_OLI_Writer();
        GraphicsTest::TearDown();
    }
    void Apply(const PanelCase& c) {
        PositionRecord& p = *position;
        if (c.girder_type == PROFILE_FLAT_BAR) p.girder_profile = Make_Profile(PROFILE_FLAT_BAR, 1000, 12, 0, 0, 0, 0);
        p.transverse_spacing = c.a;
        p.longitudinal_stiffeners = c.stiffeners > 0;
        StiffenerGroup& web = p.stiffener_groups[0];
        web.count = c.stiffeners;
        web.profile = Make_Profile(PROFILE_FLAT_BAR, 120, 12, 0, 0, 0, 0);
        web.first_distance = 300, web.spacing = 250;
        p.crane_runway = c.rail;
        p.rail.worn_height = 80;
        p.wheel_load_position = c.load_at_bottom;
    }
    std::unique_ptr<PositionRecord> position;
};

// The text as the print list quotes it, in «» (code page 850).
std::string Quoted(const std::string& text) {
    const char* open = "«"_cp;
    const char* close = "»"_cp;
    return open + text + close;
}

// The window line after "-1": x0 k, x1 k, y0 k, y1 k.
std::vector<double> Window(const std::string& text) {
    const std::vector<std::string> lines = Lines_Of(text);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == "-1") return Numbers_Of("w " + lines[i + 1]);
    return {};
}

TEST_F(BucklingPanelFigure, PanelsAsDrawn) {
    for (const PanelCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Fresh_Position();
        Apply(c);
        EXPECT_EQ(Draw_Buckling_Panel_Figure(position.get(), out.stream(), c.size), 1);
        const std::string text = Written();
        const double r = c.d + 1000;  // both girders are 1000 high

        // Window: x from -0.4 e to a + e, y from r + e (bottom) up to -0.4 e, in paper cm.
        const std::vector<double> w = Window(text);
        ASSERT_EQ(w.size(), 4u);
        const double expected[4] = {-0.4, (c.a + c.e) * c.k, (r + c.e) * c.k, -0.4};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(w[i], expected[i], 1e-6) << i;

        // Title at (0, -0.4 e), anchored 200 + 1 + 0.
        const std::vector<std::string> texts = Lines_Starting(text, " 9 ");
        ASSERT_FALSE(texts.empty());
        EXPECT_NE(texts[0].find(Quoted(c.title)), std::string::npos) << texts[0];
        const std::vector<double> t = Numbers_Of(texts[0]);
        EXPECT_NEAR(t[0], 0.0, 1e-9);
        EXPECT_NEAR(t[1], -0.4, 1e-6);
        EXPECT_EQ(t[4], 201);

        // Rectangles: x from 0 to a, y as the hand values, in paper units.
        const std::vector<std::string> fills = Lines_Starting(text, " 18 4 ");
        ASSERT_EQ(fills.size(), c.strips.size());
        for (std::size_t i = 0; i < fills.size(); ++i) {
            const std::vector<double> v = Numbers_Of(fills[i]);
            ASSERT_EQ(v.size(), 9u);
            const double xs[4] = {0, 0, c.a, c.a}, ys[4] = {c.strips[i].y0, c.strips[i].y1, c.strips[i].y1,
                                                            c.strips[i].y0};
            for (int j = 0; j < 4; ++j) {
                EXPECT_NEAR(v[1 + 2 * j], xs[j] * c.k, 1e-6) << i << " " << j;
                EXPECT_NEAR(v[2 + 2 * j], ys[j] * c.k, 1e-6) << i << " " << j;
            }
        }
        // The dimensions read the panel length and the clear web height (955 for the plate
        // girder, the whole plate width of 1000 for the flat bar).
        const std::string length = Quoted(Format("%.0f", c.a));
        const std::string height = Quoted(c.girder_type == PROFILE_FLAT_BAR ? "1000" : "955");
        EXPECT_NE(text.find(length), std::string::npos);
        EXPECT_NE(text.find(height), std::string::npos);
        EXPECT_EQ(text.substr(text.size() - 4), " -1\n");
        Expect_Figure_In("drawings", text, c.name);
    }
}

TEST_F(BucklingPanelFigure, DrawsNothing) {
    struct Row {
        const char* what;
        int type;
        double size;
        bool stream;
    };
    const Row rows[] = {
        {"T girder", PROFILE_T, 12.5, true},
        {"rectangular hollow girder", PROFILE_RHS, 12.5, true},
        {"size below 0.001 (no detail figure)", PROFILE_I, 0.0009, true},
        {"size 0", PROFILE_I, 0.0, true},
        {"null stream", PROFILE_I, 12.5, false},
    };
    for (const Row& row : rows) {
        position->girder_profile.type = row.type;
        position->transverse_spacing = 3000;
        EXPECT_EQ(Draw_Buckling_Panel_Figure(position.get(), row.stream ? out.stream() : nullptr, row.size), 0)
            << row.what;
        EXPECT_EQ(Written(), "") << row.what;
    }
    EXPECT_EQ(Draw_Buckling_Panel_Figure(nullptr, out.stream(), 12.5), 0);
}

TEST_F(BucklingPanelFigure, PanelLengthOnlyInThePlateBucklingVariantOrWithTransverseStiffeners) {
    // a = 0 outside the plate-buckling variant without transverse stiffeners: the detail scale
    // 1:12.5 (k = 0.008, e = 125) and a window from -50 to 0 + 125 wide.
    struct Row {
        int variant, transverse;
        double a;  // hand value
    };
    const Row rows[] = {{1, 0, 3000}, {0, 1, 3000}, {0, 0, 0}};
    for (const Row& row : rows) {
        position->plate_buckling_variant = row.variant;
        position->transverse_stiffeners = row.transverse;
        position->transverse_spacing = 3000;
        ASSERT_EQ(Draw_Buckling_Panel_Figure(position.get(), out.stream(), 12.5), 1);
        const std::vector<double> w = Window(Written());
        ASSERT_EQ(w.size(), 4u);
        const double k = row.a > 0 ? k3000 : 0.008, e = 1 / k;
        EXPECT_NEAR(w[1], (row.a + e) * k, 1e-6) << row.variant << row.transverse;
    }
}

}  // namespace
