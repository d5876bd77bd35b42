// The wait animation's thread.  Its run flag and the picture position are written by the main
// thread before the thread starts and read back after it has ended; while it runs the two
// threads share only the run flag, under a mutex with a condition variable that wakes the
// thread at once when it is cleared.
#include "toolkit/wait_animation.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/platform.h"

namespace {

std::mutex Lock;
std::condition_variable Wake;
std::thread Painter;
bool RunFlag = false;
int PictureX = 0, PictureY = 0;
int Starts = 0;

// One frame: eight dots on a ring, the lit one turning with the frame number.
void Draw_Frame(int frame) {
    int saved = pxQFgc();
    const int centre_x = PictureX + WAIT_ANIMATION_SIZE / 2, centre_y = PictureY + WAIT_ANIMATION_SIZE / 2;
    for (int dot = 0; dot < 8; ++dot) {
        double angle = dot * 0.25 * 3.14159265358979323846;
        int x = centre_x + static_cast<int>(std::lround(20.0 * std::cos(angle)));
        int y = centre_y - static_cast<int>(std::lround(20.0 * std::sin(angle)));
        pxCol(dot == frame % 8 ? 0x2080E0 : 0xC8C8C8);
        pxCircle(x, y, 5, 1);
    }
    pxCol(saved);
}

void Run_Painter() {
    std::unique_lock<std::mutex> hold(Lock);
    for (int frame = 0; RunFlag; ++frame) {
        Draw_Frame(frame);
        Wake.wait_for(hold, std::chrono::milliseconds(100), [] { return !RunFlag; });
    }
}

}  // namespace

void Start_Wait_Animation(int x, int y) {
    if (Painter.joinable()) return;
    PictureX = x, PictureY = y;
    Save_Screen_Rectangle(x, y, x + WAIT_ANIMATION_SIZE - 1, y + WAIT_ANIMATION_SIZE - 1);
    RunFlag = true;
    ++Starts;
    Painter = std::thread(Run_Painter);
}

void Stop_Wait_Animation(void) {
    if (!Painter.joinable()) return;
    {
        std::lock_guard<std::mutex> hold(Lock);
        RunFlag = false;
    }
    Wake.notify_all();
    Painter.join();
    Restore_Screen_Rectangle(PictureX, PictureY, PictureX + WAIT_ANIMATION_SIZE - 1, PictureY + WAIT_ANIMATION_SIZE - 1);
}

int Is_Wait_Animation_Running(void) { return Painter.joinable() ? 1 : 0; }

int Get_Wait_Animation_Starts(void) { return Starts; }
