// The online calculation of the plate-buckling example (examples/160: welded plate girder with
// two longitudinal stiffeners, three load combinations) in the window: the main sheet on the
// load register with online calculation on, the moment M_y of combination 2 typed anew (4100 and
// 5000 kNm in turn) and taken with Return, the keystroke that changes the input.  Measured (manual
// time, wall): from the Return handed to the event queue to the window's receiving the final
// frame of the redrawn register, the utilisation column with the new value.  The sheet runs on
// its own thread as in the window, the receiver copies each frame as the window's does; typing
// the digits before the Return is not timed.  The yardsticks in the same run: the same
// recalculation without the sheet (Calculate_Position without print list on the example's record,
// with the same change), and the batch run's calculation with its print list
// (Build_Position_Print_List), both in this process.
// Counters: frames handed to the window per change (frames), and the CPU time of the process
// per change (cpu_ms; the sheet's thread does the work, the benchmark's thread waits).
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "example_160_position.h"
#include "nad/nad.h"
#include "base/base.h"
#include "platform/platform.h"
#include "section_checks/section_checks.h"
#include "shell/shell.h"
#include "toolkit/toolkit.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Receiver {
    std::vector<int> frame;
    Clock::time_point received{};
    int frames = 0;
};

void Receive(const int* pixels, int width, int height, void* context) {
    auto* r = static_cast<Receiver*>(context);
    r->frame.resize(static_cast<std::size_t>(width) * height);
    std::memcpy(r->frame.data(), pixels, r->frame.size() * sizeof(int));
    r->received = Clock::now();
    ++r->frames;
}

// Low-level input as the window delivers it: a mouse event at (x, y), a key, a typed character.
void Queue_Event(int kind, int x, int y) {
    InputEvent e{};
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = 1;
    e.clicks = 1;
    Push_Input_Event(&e);
}
void Queue_Key(int key) {
    InputEvent e{};
    e.kind = INPUT_KEY;
    e.key = key;
    Push_Input_Event(&e);
}
void Queue_Char(char c) {
    InputEvent e{};
    e.kind = INPUT_TEXT;
    e.text[0] = c;
    Push_Input_Event(&e);
}

// The platform's and the toolkit's state as at a program's start: records, message output, input
// queue, mouse, sheets, view areas, page style, value registries and dialogs, a white screen.
void Reset_Screen_State() {
    Reset_Platform();
    Reset_Message_Output();
    Reset_Input_Events();
    Reset_Mouse_Keys();
    Reset_Prop_Sheets();
    Reset_View_Areas();
    Reset_Page_Style();
    Reset_Value_Registries();
    Reset_Hover_Buttons();
    Reset_Sheet_Extras();
    Reset_Page_Dialogs();
    Reset_Dialog_Extras();
    Set_Input_Source_Attached(0);
    Screen_Clear(0xFFFFFF);
}

double Process_Cpu_Seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The example copied into a fresh work folder and loaded as the interactive start loads it: the
// screen and sheets, the main sheet with its colours, the position with its derived data.
struct Position {
    fs::path work;
    explicit Position(bool sheet) {
        work = bench_example::Prepare_Example(bench_example::Build_Folder());
        Reset_Screen_State();
        Set_Batch_Refresh_Flag(0);
        const std::string base = (work / "160" / "P001").string();
        Set_Base_Path(base.c_str());
        Set_Position_Input_Suffix("_01.INP");
        Set_Print_List_Suffix("_01.OLI");
        Read_Position_Header_File(base.c_str(), "_01.TXT");
        Init_Stdio_And_Mouse_Wheel();
        Install_Section_Check_Methods();
        if (sheet) {
            Init_Interactive_Screen();
            Init_NAD_Hook();
            Setup_Main_Sheet();
            Init_GUI_Colours();
            Register_Input_Page_Services();
        } else {
            Init_NAD_Hook();
        }
        Load_Position_Input();
        Update_Derived_Data();
        PositionRecordInstance.online_recalc = 1;
    }
    ~Position() {
        Free_Position_Record(&PositionRecordInstance);
        PositionRecordInstance = PositionRecord{};
        Reset_Load_Table_Editor_State();
        Reset_Main_Sheet();
        Reset_Screen_State();
        fs::remove_all(work);
    }
};

void Settle() { Wait_Input_Idle(60000); }

void Click(int x, int y) {
    Queue_Event(INPUT_MOUSE_MOVE, x, y);
    Queue_Event(INPUT_BUTTON_DOWN, x, y);
    Queue_Event(INPUT_BUTTON_UP, x, y);
    Settle();
}

void BM_OnlineRecalculationToFrame(benchmark::State& state) {
    Position position(true);
    Activate_Prop_Sheet();
    Receiver receiver;
    Set_Screen_Presenter(Receive, &receiver);
    Set_Input_Source_Attached(1);
    std::thread loop([] { Run_Main_Loop(); });
    Settle();
    Click(180, 40);  // the load register, calculated at once
    if (RegisterState != 4 || ResultsShownFlag != 1 || PositionRecordInstance.force_results == nullptr) {
        state.SkipWithError("the load register with its utilisations is not shown");
    } else {
        int frames = 0;
        double cpu = 0.0;
        bool high = true;
        for (auto _ : state) {
            Click(185, 235);  // M_y of combination 2: its editor opens
            for (int k = 0; k < 10; ++k) Queue_Key(INPUT_KEY_BACKSPACE);
            for (char c : std::string(high ? "5000" : "4100")) Queue_Char(c);
            Settle();
            high = !high;
            const int frames_before = receiver.frames;
            const double cpu_before = Process_Cpu_Seconds();
            const Clock::time_point typed = Clock::now();
            Queue_Key(INPUT_KEY_ENTER);
            Settle();
            cpu += Process_Cpu_Seconds() - cpu_before;
            frames += receiver.frames - frames_before;
            state.SetIterationTime(std::chrono::duration<double>(receiver.received - typed).count());
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["frames"] = frames / n;
        state.counters["cpu_ms"] = cpu * 1e3 / n;
    }
    Set_Input_Source_Attached(0);
    Queue_Event(INPUT_MOUSE_MOVE, 1, 1);
    loop.join();
    Set_Screen_Presenter(nullptr, nullptr);
}
BENCHMARK(BM_OnlineRecalculationToFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// The recalculation that the Return starts, without the sheet and its dialog values: the
// example's record read from its file (N, mm) and calculated without print list, with the same
// change of M_y in turn.
void BM_Yardstick_CalculationWithoutSheet(benchmark::State& state) {
    Position position(false);
    PositionRecord record{};
    const std::string input = (position.work / "160" / "P001_01.INP").string();
    std::FILE* in = std::fopen(input.c_str(), "rb");
    const bool read = in != nullptr && Read_Position_Input(in, &record) == POSITION_INPUT_READ;
    if (in != nullptr) std::fclose(in);
    if (!read || record.force_count != 3) {
        state.SkipWithError("the example's record was not read");
    } else {
        bool high = true;
        for (auto _ : state) {
            record.force_rows[1].My = high ? 5000e6 : 4100e6;
            high = !high;
            Calculate_Position(&record, nullptr, 0);
        }
        if (record.force_results == nullptr || record.force_results[1].u_total <= 0.0)
            state.SkipWithError("no utilisation was worked out");
    }
    Free_Position_Record(&record);
}
BENCHMARK(BM_Yardstick_CalculationWithoutSheet)->Unit(benchmark::kMillisecond)->Iterations(30);

// The batch run's calculation of the position with its print list, in this process.
void BM_Yardstick_PrintListCalculation(benchmark::State& state) {
    Position position(false);
    Set_Batch_Refresh_Flag(1);
    for (auto _ : state) {
        if (!Build_Position_Print_List()) {
            state.SkipWithError("the print list was not written");
            break;
        }
    }
    Set_Batch_Refresh_Flag(0);
}
BENCHMARK(BM_Yardstick_PrintListCalculation)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
