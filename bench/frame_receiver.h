// The window's side of the software screen in the benchmarks: each frame handed over is copied as
// the window's presenter copies it, with the time it arrived and a count.
#pragma once

#include <chrono>
#include <cstring>
#include <vector>

using Clock = std::chrono::steady_clock;

struct Receiver {
    std::vector<int> frame;
    Clock::time_point received{};
    int frames = 0;
};

inline void Receive(const int* pixels, int width, int height, void* context) {
    auto* r = static_cast<Receiver*>(context);
    r->frame.resize(static_cast<std::size_t>(width) * height);
    std::memcpy(r->frame.data(), pixels, r->frame.size() * sizeof(int));
    r->received = Clock::now();
    ++r->frames;
}
