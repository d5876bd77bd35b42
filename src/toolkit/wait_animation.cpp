// The wait animation's thread.  The flag is atomic; the position is written by the main thread
// before the thread starts.  The thread sleeps on a condition variable between frames, so a stop
// wakes it at once; the stop joins it, so the screen under the square is given back before
// Stop_Wait_Animation returns and the main thread draws again.
//
// The frames come from the picture file "Anima2.bmp" (12 cells of 84 x 84 pixels side by side,
// cell k at x = 1 + 85 k, yellow transparent) when it exists; the program does not ship it, so
// without it the frames are drawn with code (Draw_Wait_Animation_Frame).
#include "toolkit/wait_animation.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/platform.h"

std::atomic<int> WaitAnimationFlag{0};
int WaitAnimationPosition[2] = {0, 0};

namespace {

std::mutex WaitLock;
std::condition_variable WaitWake;
std::thread WaitPainter;
int WaitStarts = 0;
std::atomic<int> WaitFrames{0};

void Wait_Animation_Thread() {
    const int x = WaitAnimationPosition[0], y = WaitAnimationPosition[1];
    const int x2 = x + WAIT_ANIMATION_SIZE - 1, y2 = y + WAIT_ANIMATION_SIZE - 1;
    Save_Screen_Rectangle(x, y, x2, y2);
    for (int k = 0; WaitAnimationFlag.load() != 0; k = (k + 1) % 12) {
        const int mode = pxBuff(-1);
        // Each frame on the background found at the start.
        Restore_Screen_Rectangle(x, y, x2, y2);
        Save_Screen_Rectangle(x, y, x2, y2);
        if (pxDrawPartialTransparentDIB("Anima2.bmp", 1 + 85 * k, 1, 84 + 85 * k, 84, x, y, x2, y2, 0, 0, 255, 255,
                                        0) != 0)
            Draw_Wait_Animation_Frame(k, x, y);
        pxBuff(mode);
        pxFlsh();
        ++WaitFrames;
        std::unique_lock<std::mutex> hold(WaitLock);
        WaitWake.wait_for(hold, std::chrono::milliseconds(100), [] { return WaitAnimationFlag.load() == 0; });
    }
    Restore_Screen_Rectangle(x, y, x2, y2);
    pxFlsh();
}

}  // namespace

void Draw_Wait_Animation_Frame(int k, int x, int y) {
    const int keep = pxQFgc();
    const int cx = x + WAIT_ANIMATION_SIZE / 2, cy = y + WAIT_ANIMATION_SIZE / 2;
    for (int dot = 0; dot < 12; ++dot) {
        // Clockwise from the top, one dot per frame.
        const double angle = dot * 3.14159265358979323846 / 6.0;
        const int px = cx + static_cast<int>(std::lround(30.0 * std::sin(angle)));
        const int py = cy - static_cast<int>(std::lround(30.0 * std::cos(angle)));
        const int behind = ((k - dot) % 12 + 12) % 12;  // 0: the lit dot, 1 and 2 fading
        const int colour = behind == 0 ? 0x2060C0 : behind == 1 ? 0x6A9AD8 : behind == 2 ? 0xA8C4EA : 0xD0D0D0;
        pxCol(colour);
        pxCircle(px, py, behind == 0 ? 6 : 5, 1);
    }
    pxCol(keep);
}

int Start_Wait_Animation(int x, int y) {
    if (WaitPainter.joinable()) return 0;
    if (x < 0 || y < 0) {
        x = Get_NPIXEL_X() / 2 - 41;
        y = Get_NPIXEL_Y() / 2 - 41;
    }
    WaitAnimationPosition[0] = x;
    WaitAnimationPosition[1] = y;
    WaitAnimationFlag.store(1);
    WaitFrames.store(0);
    ++WaitStarts;
    WaitPainter = std::thread(Wait_Animation_Thread);
    return 1;
}

int Stop_Wait_Animation(void) {
    if (!WaitPainter.joinable()) return 0;
    {
        std::lock_guard<std::mutex> hold(WaitLock);
        WaitAnimationFlag.store(0);
    }
    WaitWake.notify_all();
    WaitPainter.join();
    return 1;
}

int Is_Wait_Animation_Running(void) { return WaitPainter.joinable() ? 1 : 0; }

int Get_Wait_Animation_Starts(void) { return WaitStarts; }

int Get_Wait_Animation_Frames(void) { return WaitFrames.load(); }
