// Dimension texts of the connection figures on the printed page: where a text goes when it does
// not fit between its extension lines, worked from the widths of the print list's face, and in
// a small figure at 1:10 the text that goes beyond the other end or a row further out because
// its neighbours hold the near places.
#include "connections/connection_figure_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "connections/connection_figure_reader.h"
#include "printlist/print_list_capture.h"
#include "printlist/printlist.h"

namespace {

TEST(ConnectionDimensionText, InsideOrBeyondAnEnd) {
    // 1:10, F = 0.01 cm a mm; lettering 0.25 cm (2.1 h = 0.21 held up to the least size), a
    // digit 1303/2048 em = 0.159 cm.  "15" is 0.318 cm wide and needs 0.368 cm with a gap of
    // 0.025 cm at each end.  The graphics writer puts a text outside when 2 h = 0.2 cm a
    // character is more than the value's printed length (2 x 0.2 / 0.01 = 40 mm > 15 mm): beyond
    // the end, its centre n h = 0.2 cm past the end mark.  "40" with tenths "5" passes the
    // writer's test (40 mm is not less than 40 mm) but is 0.318 + 0.025 + 0.7 x 0.159 = 0.4545 cm
    // wide, + 0.05 > 0.405 cm: beyond the end, centre 0.0375 (end mark) + 0.025 + 0.4545 / 2 =
    // 0.290 cm past it.
    struct Case {
        double length;  // mm
        int side;
        bool inside, standard;
        double along;  // cm from the middle
    } cases[] = {
        {15.0, 2, false, true, 0.075 + 0.2},
        {15.0, -2, false, true, -(0.075 + 0.2)},
        {60.0, 2, true, true, 0.0},
        {40.0, 2, true, true, 0.0},
        {40.5, 2, false, false, 0.2025 + 0.0375 + 0.025 + 0.4545 / 2},
        {40.5, -2, false, false, -(0.2025 + 0.0375 + 0.025 + 0.4545 / 2)},
    };
    for (const auto& c : cases) {
        const ConnectionTextPlace p = Place_Connection_Dimension_Text(c.length, 0.01, c.side);
        EXPECT_EQ(p.inside, c.inside) << c.length;
        EXPECT_EQ(p.standard, c.standard) << c.length;
        EXPECT_NEAR(p.along, c.along, 1e-3) << c.length << " side " << c.side;
    }
}

class ConnectionDimensionFigure : public ::testing::Test {
protected:
    void SetUp() override { Reset_OLI_Graphic_State(); }
    void TearDown() override { Reset_OLI_Graphic_State(); }
    // A figure at 1:10 over 0 .. 200 mm with the drawing.
    static ConnectionFigure Figure(void (*draw)()) {
        PrintListCapture out;
        Open_Connection_Figure(out.stream(), -100, 100, 300, -100, 0.01, 10.0, -100, -100);
        draw();
        Close_Connection_Figure(out.stream());
        return Read_Connection_Figure(out.Text(), 0.01);
    }
};

TEST_F(ConnectionDimensionFigure, ATextGoesWhereItsNeighboursLeaveRoom) {
    // A chain 0 | 50 | 65 | 120 mm at 1:10: 50 (0.5 cm) and 55 (0.55 cm) hold their texts, 15
    // (0.15 cm) cannot.  Drawn 65 -> 50 with side code 2 the writer sets "15" beyond 50, over
    // the 50 mm dimension; beyond 65 lies the 55; so it stands over its middle (57.5 mm) a row
    // further out, clear of its own extension strokes (4 h = 0.4 cm to the text's side): 0.16 + 0.4
    // = 0.56 cm off the line towards the text side, -56 mm; the text's foot (0.475 x 0.25 =
    // 0.119 cm under its middle) at 0.44 cm stays 0.04 cm off the strokes' ends.
    ConnectionFigure chain = Figure([] {
        Plan_Connection_Dimension(50, 0, 0, 0);
        Plan_Connection_Dimension(120, 0, 65, 0);
        Draw_Connection_Dimension(50, 0, 0, 0, 2);
        Draw_Connection_Dimension(120, 0, 65, 0, 2);
        Draw_Connection_Dimension(65, 0, 50, 0, 2);
    });
    EXPECT_TRUE(chain.Has_Text_At("50", 25, -16));
    EXPECT_TRUE(chain.Has_Text_At("55", 92.5, -16));
    EXPECT_TRUE(chain.Has_Text_At("15", 57.5, -56));
    EXPECT_FALSE(chain.Has_Text_At("15", 57.5 - 27.5, -16));  // the writer's place, over the "50"
    // Without the 55: beyond 65, the centre 0.2 cm past the end mark, 65 + 20 = 85 mm, in the
    // standard row -16 mm.
    ConnectionFigure free_end = Figure([] {
        Plan_Connection_Dimension(50, 0, 0, 0);
        Draw_Connection_Dimension(50, 0, 0, 0, 2);
        Draw_Connection_Dimension(65, 0, 50, 0, 2);
    });
    EXPECT_TRUE(free_end.Has_Text_At("15", 85, -16));
    // "65" over 0 .. 65 stands centred at 32.5 mm, 0.25 cm high from -28.5 to -3.5 mm; a bolt's
    // label "M20" of 0.3 cm on its base line at -10 mm (up to -10 - 0.75 x 30 = -32.5 mm) finds
    // the place taken, a row of 0.3 cm further out (base line -40, top -62.5 mm) free.
    ConnectionFigure label = Figure([] {
        Draw_Connection_Dimension(65, 0, 0, 0, 2);
        EXPECT_FALSE(Connection_Label_Is_Free(32.5, -10, "M20", 0.3));
        EXPECT_TRUE(Connection_Label_Is_Free(32.5, -10 - 30, "M20", 0.3));
    });
    EXPECT_TRUE(label.Has_Text_At("65", 32.5, -16));
}

}  // namespace
