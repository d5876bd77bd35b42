// The wait animation: started once, stopped with its thread ended, and the screen under its
// picture given back.
#include "toolkit/wait_animation.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

const int kWhite = 0xFFFFFF;

int Count_Not(int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += Screen_Pixel(x, y) != colour;
    return n;
}

}  // namespace

TEST(WaitAnimation, StartsOnceAndRestoresTheScreenWhenStopped) {
    Screen_Clear(kWhite);
    Stop_Wait_Animation();  // not running: nothing happens
    int starts = Get_Wait_Animation_Starts();
    Start_Wait_Animation(100, 100);
    Start_Wait_Animation(300, 300);  // runs already: ignored
    EXPECT_EQ(Is_Wait_Animation_Running(), 1);
    EXPECT_EQ(Get_Wait_Animation_Starts(), starts + 1);
    Stop_Wait_Animation();
    EXPECT_EQ(Is_Wait_Animation_Running(), 0);
    EXPECT_EQ(Count_Not(100, 100, 100 + WAIT_ANIMATION_SIZE - 1, 100 + WAIT_ANIMATION_SIZE - 1, kWhite), 0);
    EXPECT_EQ(Count_Not(300, 300, 300 + WAIT_ANIMATION_SIZE - 1, 300 + WAIT_ANIMATION_SIZE - 1, kWhite), 0);
    Reset_Platform();
}
