// The verdict of a utilisation on the screen's result lines: the bound of the print list's end
// result, and a value above its bound that never reads as the bound itself.  (The wordings for
// narrow columns are tabled with the connection pages, which use them.)
#include "toolkit/screen_verdict.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "printlist/printlist.h"
#include "toolkit/gui_colours.h"

namespace {

// Three decimals where they show the value on its side of the bound, more where three would
// round it onto the bound (1 without a tolerance, 1 + t/100 beyond it, 1 within it):
//   1.0004 > 1 would read 1.000, 1.00004 reads 1.0000 with four: five decimals; 1.0000001 reads
//   1.000000 even with six: rounded up to 1.000001; 1.0152 > 1.015 reads 1.015 with three;
//   1.0157 reads 1.016, three are enough.
TEST(ScreenVerdict, AValueAboveItsBoundReadsAboveIt) {
    Init_GUI_Colours();
    const struct {
        double u, tolerance;
        std::string text;
        int colour;
    } cases[] = {
        {1.0, 0.0, "1.000  ¾ 1  ok"_cp, GuiColours.ok_green},
        {1.0004, 0.0, "1.0004  > 1  nicht ok !!", GuiColours.error_red},
        {1.00004, 0.0, "1.00004  > 1  nicht ok !!", GuiColours.error_red},
        {1.0000001, 0.0, "1.000001  > 1  nicht ok !!", GuiColours.error_red},
        {1.0004, 1.5, "1.0004  ¾ 1 + 1,5 % Toleranz  ok"_cp, GuiColours.ok_green},
        {1.015, 1.5, "1.015  ¾ 1 + 1,5 % Toleranz  ok"_cp, GuiColours.ok_green},
        {1.0152, 1.5, "1.0152  > 1 + 1,5 % Toleranz  nicht ok !!", GuiColours.error_red},
        {1.0157, 1.5, "1.016  > 1 + 1,5 % Toleranz  nicht ok !!", GuiColours.error_red},
        {1.009, 1.5, "1.009  ¾ 1 + 1,5 % Toleranz  ok"_cp, GuiColours.ok_green},
        {1.009, 0.0, "1.009  > 1  nicht ok !!", GuiColours.error_red},
    };
    for (const auto& c : cases) {
        char text[80];
        int colour = -1;
        Format_Screen_Utilisation(c.u, c.tolerance, 0, text, sizeof text, &colour);
        EXPECT_EQ(std::string(text), c.text) << c.u << " at " << c.tolerance << " %";
        EXPECT_EQ(colour, c.colour) << c.u << " at " << c.tolerance << " %";
        EXPECT_EQ(Screen_Utilisation_Passes(c.u, c.tolerance), c.colour == GuiColours.ok_green ? 1 : 0) << c.u;
    }
}

// A resistance used up by another force (a slip resistance once the tension has taken the
// preload) leaves a utilisation without a number: red, never "XXXXXX" (which stands for a value
// that could not be formed) nor "inf"; shortened where the column is narrow.
TEST(ScreenVerdict, AResistanceUsedUpReadsAsFailedWithoutANumber) {
    Init_GUI_Colours();
    const struct {
        int max_chars;
        std::string text;
    } cases[] = {
        {0, "> 1 (Widerstand 0)  nicht ok !!"},
        {31, "> 1 (Widerstand 0)  nicht ok !!"},
        {20, "> 1  nicht ok !!"},
    };
    for (const auto& c : cases) {
        char text[80];
        int colour = -1;
        Format_Screen_Utilisation(kUnboundedUtilisation, 5.0, c.max_chars, text, sizeof text, &colour);
        EXPECT_EQ(std::string(text), c.text) << c.max_chars;
        EXPECT_EQ(colour, GuiColours.error_red) << c.max_chars;
    }
    EXPECT_EQ(Screen_Utilisation_Passes(kUnboundedUtilisation, 5.0), 0);
}

}  // namespace
