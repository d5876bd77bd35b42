// Screen sketch of a fastener: which parts a bolt, a rivet and a pin show, at the record's sizes
// times the scale, and how they look.

#include <gtest/gtest.h>

#include "fasteners/fasteners.h"
#include "platform/platform.h"
#include "support/screen_png.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/toolkit.h"

namespace {

// An M20 HV bolt with the sizes of EN 14399-4 / EN 14399-6 written in by hand: d 20, washer
// 37 x 3, head 13, nut 16, width across corners 37.3 (key width 32).
FastenerRecord M20() {
    FastenerRecord f{};
    Reset_Fastener_Record(&f);
    f.kind = 0;
    f.d = 20, f.d_p = 37, f.t_p = 3, f.t_k = 13, f.t_m = 16, f.d_e = 37.3, f.d_s = 32;
    f.washer_sides = 2;
    return f;
}

class FastenerSketch : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Dialog_Test_State();
        Init_GUI_Colours();
        Screen_Clear(0xFFFFFF);
    }
    void TearDown() override { Reset_Dialog_Test_State(); }
};

// At scale 2 px/mm on plates of 30 and 24 px with a 4 px gap (axis x = 200, y = 200): the head
// washer is 6 px thick and 74 px wide above the upper plate's top at 170, so (200 + 30, 167) is
// washer; the head stands 26 px on it (up to 138); the nut washer lies under the lower plate
// (228 .. 234), the nut 32 px below it.
TEST_F(FastenerSketch, BoltPartsFollowTheRecord) {
    struct Case {
        const char* what;
        int washer_sides, countersunk, t_lower;
        bool head_washer, hex_head, nut;
    } cases[] = {
        {"washers both sides", 2, 0, 24, true, true, true},
        {"washer on one side: none under the head", 1, 0, 24, false, true, true},
        {"countersunk head: no hexagon, no head washer", 2, 1, 24, false, false, true},
        {"no plate below: no nut, no washer below", 2, 0, 0, true, true, false},
    };
    for (const Case& c : cases) {
        Screen_Clear(0xFFFFFF);
        FastenerRecord f = M20();
        f.washer_sides = c.washer_sides;
        f.countersunk = c.countersunk;
        f.t_ks = c.countersunk ? 6 : 0;
        f.d_m = 36;
        Draw_Fastener_Sketch(200, 200, 2.0, &f, 30, c.t_lower, 4, 0);
        EXPECT_EQ(Screen_Pixel(230, 167) == GuiColours.pink, c.head_washer) << c.what;
        const int head_y = c.head_washer ? 150 : 156;  // in the hexagon's body, off the face lines
        EXPECT_EQ(Screen_Pixel(200 + 25, head_y) == GuiColours.sketch_green, c.hex_head) << c.what;
        EXPECT_EQ(Screen_Pixel(230, 231) == GuiColours.pink, c.nut) << c.what;
        EXPECT_EQ(Screen_Pixel(225, 250) == GuiColours.sketch_green, c.nut) << c.what;
        if (c.t_lower == 0) {
            EXPECT_EQ(Screen_Pixel(200, 210), 0xFFFFFF) << "the shank ends at y + gap";
        }
    }
}

// A pin through an eye plate of 20 px between fork plates of 10 px at 4 px clear distance is
// symmetric about y: its outline reaches (20 + 2 (4 + 10)) / 2 + d/2 = 24 + 15 = 39 px each way
// for d = 15 mm at scale 2 (30 px).
TEST_F(FastenerSketch, PinIsSymmetricAboutTheJointLine) {
    FastenerRecord f{};
    Reset_Fastener_Record(&f);
    f.kind = 3;
    f.d_pin = 15;
    Draw_Fastener_Sketch(200, 200, 2.0, &f, 20, 10, 0, 4);
    // below the dimension line "d" at the top chamfer (y - 34)
    for (int dy = 0; dy < 30; ++dy)
        for (int dx = -16; dx <= 16; ++dx)
            ASSERT_EQ(Screen_Pixel(200 + dx, 200 - dy) == GuiColours.sketch_green,
                      Screen_Pixel(200 + dx, 200 + dy) == GuiColours.sketch_green)
                << dx << " " << dy;
    EXPECT_EQ(Screen_Pixel(200, 200 + 37), GuiColours.sketch_green);
    EXPECT_NE(Screen_Pixel(200, 200 + 41), GuiColours.sketch_green);
}

// Pictures, looked at: the M20 bolt with washers both sides, a countersunk bolt with a washer
// under the nut only, a rivet of d0 = 21 mm, a pin of 15 mm.
TEST_F(FastenerSketch, Pictures) {
    FastenerRecord bolt = M20();
    Draw_Fastener_Sketch(120, 200, 2.0, &bolt, 30, 24, 4, 0);
    FastenerRecord sunk = M20();
    sunk.countersunk = 1, sunk.t_ks = 6, sunk.d_m = 36, sunk.washer_sides = 1;
    Draw_Fastener_Sketch(280, 200, 2.0, &sunk, 30, 24, 4, 0);
    FastenerRecord rivet{};
    Reset_Fastener_Record(&rivet);
    rivet.kind = 1, rivet.d0 = 21;
    Draw_Fastener_Sketch(420, 200, 2.0, &rivet, 30, 24, 4, 0);
    FastenerRecord pin{};
    Reset_Fastener_Record(&pin);
    pin.kind = 3, pin.d_pin = 15;
    Draw_Fastener_Sketch(540, 200, 2.0, &pin, 20, 10, 0, 4);
    Expect_Screen_Matches_Png("fasteners", "fastener_sketches", 40, 90, 600, 320);
}

}  // namespace
