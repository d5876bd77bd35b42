// A waiting call (a dialog, a sheet, the event handler of a page) run on its own thread with the
// input attached, as the window runs it, while the test queues the user's events and goes on
// once the call has taken them all (support/input_settled.h).
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "support/input_settled.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/toolkit.h"

class InputThread {
public:
    // Attaches the input and starts the call on the thread.
    explicit InputThread(std::function<int()> call) {
        Set_Input_Source_Attached(1);
        thread_ = std::thread([this, call = std::move(call)] {
            result_ = call();
            ended_ = true;
        });
    }
    // A call left waiting (a failed assertion) is woken and runs dry, so that the thread ends.
    ~InputThread() {
        if (thread_.joinable()) Finish();
    }
    InputThread(const InputThread&) = delete;
    InputThread& operator=(const InputThread&) = delete;

    // True once the call has taken every queued event and waits for more.
    bool Waits() const { return Input_Settled(); }
    // The same for a call that may end after the last queued event instead of waiting again.
    bool Settled() const { return Input_Settled_Or_Ended(ended_); }
    bool Ended() const { return ended_.load(); }

    // For a call that ends on the events queued: waits for its end, then detaches the input;
    // returns the call's result.
    int Join() {
        thread_.join();
        Set_Input_Source_Attached(0);
        return result_;
    }
    // For a call that may still wait: detaches the input, wakes the wait with a mouse move to
    // (0, 0) (it then runs dry; wake false where the call has ended and the queue keeps what it
    // left behind), waits for the end and returns the call's result.
    int Finish(bool wake = true) {
        Set_Input_Source_Attached(0);
        if (wake) Queue_Event(INPUT_MOUSE_MOVE, 0, 0);
        thread_.join();
        return result_;
    }

private:
    std::atomic<bool> ended_{false};
    int result_ = -1;
    std::thread thread_;
};

// The event handling of a page (the view area's handler) on its own thread.
class PageEventsThread : public InputThread {
public:
    explicit PageEventsThread(int area) : InputThread([area] { return Handle_Scrollable_View_Area_Event(area); }) {}
};

// Clicks into the number field at content (x, y) of the open dialog's page and, once its editor
// is up, queues the keys, the text and Enter; goes on once the editor has taken them.
inline void Type_Into_Dialog_Field(int x, int y, const std::vector<int>& keys, const char* text) {
    int ox = 0, oy = 0;
    Get_Scrollable_View_Area_Origin(Get_Page_View_Area(), &ox, &oy);
    const int saved = Get_Saved_Screen_Rectangle_Count();
    Queue_Click(ox + x, oy + y);
    EXPECT_TRUE(Input_Settled());
    EXPECT_GT(Get_Saved_Screen_Rectangle_Count(), saved) << "the field's editor is open";
    for (int key : keys) Queue_Key(key);
    for (const char* c = text; *c != '\0'; ++c) Queue_Char(*c);
    Queue_Key(INPUT_KEY_ENTER);
    EXPECT_TRUE(Input_Settled()) << "the editor has taken the value";
}

// Clicks the OK button at the bottom right of the sheet opened last.
inline void Click_Sheet_OK() {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Get_Last_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    Queue_Click(x2 - 30, y2 - 18);
}
