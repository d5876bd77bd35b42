// Timing of the detail screen sketch of the plate-buckling example (examples/160: welded plate
// girder with two longitudinal web stiffeners) as the general input page draws it (stiffeners
// with their dimension chain) into a 360 x 320 pixel rectangle of the software screen, alone
// (Arg 0) and with the drawing model filled from the position record before it (Arg 1, what a
// page does on each redraw).  Yardsticks in the same run: clearing the rectangle (the floor of any
// drawing into it) and the print figure of the same model written into /dev/null.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/base.h"
#include "drawings/drawings.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "toolkit/toolkit.h"

namespace {

const int kX1 = 100, kY1 = 100, kX2 = 459, kY2 = 419;

struct Example {
    std::unique_ptr<PositionRecord> record = std::make_unique<PositionRecord>();
    std::unique_ptr<DrawingModel> model = std::make_unique<DrawingModel>();
    bool ok = false;
};

// The example position read as the program reads it, and its drawing model.
Example& Example160() {
    static Example example;
    static bool loaded = false;
    if (loaded) return example;
    loaded = true;
    const std::string source = STEGBLECH_SOURCE_DIR;
    setenv("DATA", (source + "/data").c_str(), 1);
    setenv("STEGBLECH_APPLICATION", "160", 1);
    Set_Batch_Refresh_Flag(1);
    Init_GUI_Colours();
    FILE* f = std::fopen((source + "/examples/160/P001_01.INP").c_str(), "r");
    if (f == nullptr) return example;
    example.ok = Read_Position_Input(f, example.record.get()) == POSITION_INPUT_READ;
    std::fclose(f);
    example.ok = example.ok && Fill_Detail_Drawing_Model(example.record.get(), example.model.get()) == 0;
    return example;
}

void BM_DetailSketch160(benchmark::State& state) {
    Example& e = Example160();
    if (!e.ok) {
        state.SkipWithError("examples/160 could not be read");
        return;
    }
    const DetailSketchOptions options = {e.model.get(), 0, 1, 0, 0, 0, 0, 0};
    for (auto _ : state) {
        if (state.range(0) != 0) Fill_Detail_Drawing_Model(e.record.get(), e.model.get());
        Fill_Screen_Rectangle(kX1, kY1, kX2, kY2, GuiColours.white);
        Draw_Detail_Screen_Sketch(kX1, kY1, kX2, kY2, &options);
    }
    state.counters["scale"] = Get_Detail_Sketch_Layout().scale;
}

void BM_Yardstick_ClearRectangle(benchmark::State& state) {
    Init_GUI_Colours();
    for (auto _ : state) Fill_Screen_Rectangle(kX1, kY1, kX2, kY2, GuiColours.white);
}

void BM_Yardstick_PrintFigure160(benchmark::State& state) {
    Example& e = Example160();
    FILE* null = std::fopen("/dev/null", "w");
    if (!e.ok || null == nullptr) {
        state.SkipWithError("examples/160 could not be read");
        if (null != nullptr) std::fclose(null);
        return;
    }
    for (auto _ : state) Draw_Detail_Cross_Section_Figure(e.model.get(), 0, 0, null, 0, 16, 10, 0, 0, 0);
    std::fclose(null);
}

}  // namespace

BENCHMARK(BM_DetailSketch160)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Yardstick_ClearRectangle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Yardstick_PrintFigure160)->Unit(benchmark::kMicrosecond);
