// Timing of the print-list renderer on a large print list written by the project's writers (40
// chapters, each with check lines, a table of 120 load combinations over a page break and a
// figure): reading and laying out the pages with the measured widths of the fonts, and the whole
// way to the PDF file.  Each benchmark reports the pages and the time per page.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/platform.h"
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
        Lay_Out_Oli_Document(document, Oli_Cairo_Metrics(), &layout);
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

}  // namespace
