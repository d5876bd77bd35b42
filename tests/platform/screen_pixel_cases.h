// Tables of expected screen pixels for the tests that draw into the software screen: each case a
// pixel, the colour it must have and where it lies in the drawing.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/screen.h"

struct ScreenPixelCase {
    int x, y, colour;
    const char* where;
};

inline void Expect_Screen_Pixels(std::initializer_list<ScreenPixelCase> cases) {
    for (const ScreenPixelCase& c : cases)
        EXPECT_EQ(Screen_Pixel(c.x, c.y), c.colour) << c.where << " (" << c.x << ", " << c.y << ")";
}
