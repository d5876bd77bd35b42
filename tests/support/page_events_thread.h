// The event handling of a page (the view area's handler) run on its own thread with the input
// attached, as the window runs it, while the test queues the user's events and goes on once the
// handler has taken them all (support/input_settled.h).
#pragma once

#include <atomic>
#include <thread>

#include "platform/platform.h"
#include "support/input_settled.h"
#include "toolkit/toolkit.h"

class PageEventsThread {
public:
    // Attaches the input and starts the handler of the area on the thread.
    explicit PageEventsThread(int area) {
        Set_Input_Source_Attached(1);
        thread_ = std::thread([this, area] {
            result_ = Handle_Scrollable_View_Area_Event(area);
            ended_ = true;
        });
    }
    ~PageEventsThread() {
        if (thread_.joinable()) Join();
    }
    PageEventsThread(const PageEventsThread&) = delete;
    PageEventsThread& operator=(const PageEventsThread&) = delete;

    // True once the handler has taken every queued event and waits for more, or has ended.
    bool Settled() const { return Input_Settled_Or_Ended(ended_); }
    bool Ended() const { return ended_.load(); }

    // Detaches the input, wakes a wait that is still there with a mouse move to (0, 0) (it then
    // runs dry; wake false where the handler has ended and the queue keeps what it left behind),
    // ends the thread and returns the handler's result.
    int Join(bool wake = true) {
        Set_Input_Source_Attached(0);
        if (wake) {
            InputEvent e{};
            e.kind = INPUT_MOUSE_MOVE;
            e.button = 1;
            e.clicks = 1;
            Push_Input_Event(&e);
        }
        thread_.join();
        return result_;
    }

private:
    std::atomic<bool> ended_{false};
    int result_ = -1;
    std::thread thread_;
};
