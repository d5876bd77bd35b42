// How soon the window gets the final frame of a change drawn on the software screen.  A register
// switch draws its page in steps, handing a frame to the window on the way (pxFlsh), and then
// waits for the user; the wait hands the final frame over.  Measured: the time from the end of
// the drawing to the receiver's getting the final frame (counter final_frame_ms, wall time: what
// it shows is waiting, not work), for the switch with a frame handed over just before, and as
// the yardstick in the same run the same drawing with no frame before it.  The receiver copies
// the frame as the window's does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "frame_receiver.h"
#include "platform/platform.h"

namespace {

// The page of a register: cleared, with a frame of lines and a grid of dots.
void Draw_Page(int colour) {
    Screen_Clear(colour);
    pxCol(0x000000);
    for (int y = 40; y < 400; y += 8)
        for (int x = 20; x < 600; x += 4) pxDot(x, y);
}

void Run_Switches(benchmark::State& state, bool frame_before) {
    Receiver receiver;
    Set_Screen_Presenter(Receive, &receiver);
    double waited = 0.0;
    int colour = 0xECECEC;
    for (auto _ : state) {
        colour ^= 0x101010;
        if (frame_before) {
            Screen_Clear(colour);
            pxFlsh();  // the first step shown on the way
        }
        Draw_Page(colour);
        const Clock::time_point drawn = Clock::now();
        Present_Screen(1);  // as every wait for input does
        waited += std::chrono::duration<double, std::milli>(receiver.received - drawn).count();
        state.PauseTiming();
        // Past the frame interval, so that each switch starts as a user's click does.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        state.ResumeTiming();
    }
    state.counters["final_frame_ms"] = waited / static_cast<double>(state.iterations());
    Set_Screen_Presenter(nullptr, nullptr);
}

void BM_SwitchWithFrameOnTheWay(benchmark::State& state) { Run_Switches(state, true); }
BENCHMARK(BM_SwitchWithFrameOnTheWay)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_Yardstick_SwitchWithoutFrameBefore(benchmark::State& state) { Run_Switches(state, false); }
BENCHMARK(BM_Yardstick_SwitchWithoutFrameBefore)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
