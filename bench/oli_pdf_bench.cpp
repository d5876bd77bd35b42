// Timing of the print-list renderer on a large print list written by the project's writers (40
// chapters, each with check lines, a table of 120 load combinations over a page break and a
// figure): reading and laying out the pages with the measured widths of the fonts, and the whole
// way to the PDF file.  Each benchmark reports the pages and the time per page.
//
// The renderer program as the program starts it for a preview: stegblech-pdf on the print list
// of examples/160 (build/examples/160/P001_01.OLI, 14 pages, written by scripts/run-examples.sh),
// its own CPU time (counter child_cpu_ms, user and system time from wait4) and page faults per
// run, beside /bin/true (the cost of starting any process) and the renderer that
// STEGBLECH_BENCH_BEFORE names (a copy built before a change), in the same run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "example_160_position.h"
#include "platform/platform.h"
#include "print_renderer/print_renderer.h"
#include "print_list_sample.h"

namespace {

// The print list, written once into a scratch folder that is removed at the end of the run.
const std::string& Large_Print_List() {
    static char folder[] = "/tmp/stegblech-bench-XXXXXX";
    static const std::string path = [] {
        if (mkdtemp(folder) == nullptr) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return Write_Sample_Print_List(folder, 40, 120);
    }();
    return path;
}

void Report_Pages(benchmark::State& state, int pages) {
    state.counters["pages"] = pages;
    state.counters["time_per_page"] =
        benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ReadAndLayOut(benchmark::State& state) {
    const std::string& path = Large_Print_List();
    int pages = 0;
    for (auto _ : state) {
        OliDocument document;
        Read_Oli_File(path.c_str(), &document);
        OliLayout layout;
        Lay_Out_Oli_Document(document, Oli_Face_Metrics(), &layout);
        pages = static_cast<int>(layout.pages.size());
        benchmark::DoNotOptimize(layout.pages.data());
    }
    Report_Pages(state, pages);
}
BENCHMARK(BM_ReadAndLayOut)->Unit(benchmark::kMillisecond);

void BM_RenderPdf(benchmark::State& state) {
    const std::string& path = Large_Print_List();
    const std::string pdf = Oli_Pdf_Name(path.c_str());
    int pages = 0;
    for (auto _ : state) {
        OliRenderReport report;
        if (Render_Oli_File_To_Pdf(path.c_str(), pdf.c_str(), &report) != 0) state.SkipWithError(report.error.c_str());
        pages = report.pages;
    }
    Report_Pages(state, pages);
}
BENCHMARK(BM_RenderPdf)->Unit(benchmark::kMillisecond);

// Runs the program with the arguments once per iteration; its CPU time and page faults per run
// as counters.  False (and the benchmark skipped) when it did not end with code 0.
void Run_Process(benchmark::State& state, const std::vector<std::string>& arguments) {
    double cpu = 0.0, faults = 0.0;
    for (auto _ : state) {
        rusage used{};
        if (bench_example::Spawn_And_Wait("/", arguments, true, &used) != 0) {
            state.SkipWithError((arguments[0] + " did not end with code 0").c_str());
            return;
        }
        cpu += used.ru_utime.tv_sec + used.ru_utime.tv_usec * 1e-6 + used.ru_stime.tv_sec + used.ru_stime.tv_usec * 1e-6;
        faults += static_cast<double>(used.ru_minflt + used.ru_majflt);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["child_cpu_ms"] = cpu * 1e3 / runs;
    state.counters["page_faults"] = faults / runs;
}

void Render_Example_160(benchmark::State& state, const std::string& renderer) {
    const std::filesystem::path build = bench_example::Build_Folder();
    const std::filesystem::path list = build / "examples" / "160" / "P001_01.OLI";
    if (!std::filesystem::exists(list)) {
        state.SkipWithError("build/examples/160/P001_01.OLI is missing: run scripts/run-examples.sh");
        return;
    }
    char folder[] = "/tmp/stegblech-bench-pdf-XXXXXX";
    if (mkdtemp(folder) == nullptr) std::abort();
    Run_Process(state, {renderer, list.string(), "-o", std::string(folder) + "/P001_01.pdf"});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void BM_RendererProcess160(benchmark::State& state) {
    Render_Example_160(state, (bench_example::Build_Folder() / "stegblech-pdf").string());
}

void BM_RendererProcess160_Before(benchmark::State& state) {
    const char* before = std::getenv("STEGBLECH_BENCH_BEFORE");
    if (before == nullptr || before[0] == '\0') {
        state.SkipWithError("STEGBLECH_BENCH_BEFORE names no renderer");
        return;
    }
    Render_Example_160(state, before);
}

void BM_RendererProcess_Yardstick_BinTrue(benchmark::State& state) { Run_Process(state, {"/bin/true"}); }

// Five repetitions each: on a loaded machine the medians are the figures to compare.
BENCHMARK(BM_RendererProcess160)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RendererProcess160_Before)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RendererProcess_Yardstick_BinTrue)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
