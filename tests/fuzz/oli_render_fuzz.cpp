// Fuzz target: a print list read and laid out on pages (with the fixed-pitch widths, no font).
// Whatever the bytes, the layout has a page, every item lies within a band around its page with
// finite sizes, every placed line lies within the body, the outline points at pages that exist,
// and the pages stay in proportion to the file (a line of text wraps onto at most a page for
// every 64 bytes of it, far less in truth).
#include <cmath>

#include "fuzz/fuzz_folder.h"
#include "fuzz/fuzz_support.h"
#include "print_list_sample.h"
#include "print_renderer/print_renderer.h"

namespace {

bool Near_Page(double v) { return std::isfinite(v) && v >= -OLI_PAGE_HEIGHT_CM && v <= 2 * OLI_PAGE_HEIGHT_CM; }

}  // namespace

// The sample print list of the writers (frame, chapters, a table over a page break, a figure,
// two columns) and the figures that the printlist tests keep as expected files.
std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    seeds.push_back(Fuzz_File_Text(Write_Sample_Print_List(Fuzz_Folder(), 1, 80)));
    for (const char* name : {"level_marks.oli", "graphic_pictures.oli", "member_diagram.oli"})
        seeds.push_back(Fuzz_File_Text(std::string(STEGBLECH_SOURCE_DIR "/tests/printlist/expected/") + name));
    Fuzz_Clear_Folder();
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    OliDocument document;
    Read_Oli_Document(reinterpret_cast<const char*>(data), size, &document);
    OliLayout layout;
    Lay_Out_Oli_Document(document, Oli_Fixed_Pitch_Metrics(), &layout);
    FUZZ_CHECK(!layout.pages.empty());
    std::size_t lines = 1;
    for (std::size_t i = 0; i < size; ++i) lines += data[i] == '\n';
    FUZZ_CHECK(layout.pages.size() <= lines + size / 64);
    for (const OliPage& page : layout.pages) {
        for (const OliPageItem& item : page.items) {
            FUZZ_CHECK(Near_Page(item.x) && Near_Page(item.y) && Near_Page(item.x1) && Near_Page(item.y1));
            for (double v : item.points) FUZZ_CHECK(Near_Page(v));
            FUZZ_CHECK(std::isfinite(item.size) && item.size >= 0 && item.size <= 10);
            FUZZ_CHECK(std::isfinite(item.width) && item.width >= 0 && item.width <= 1);
            FUZZ_CHECK(item.kind != OLI_ITEM_FILL || item.points.size() >= 6);
        }
    }
    for (const OliPlacedLine& line : layout.lines) {
        FUZZ_CHECK(line.page >= 0 && static_cast<std::size_t>(line.page) < layout.pages.size());
        FUZZ_CHECK(line.top >= OLI_BODY_TOP_CM - 1e-6 && line.top + line.height <= OLI_BODY_BOTTOM_CM + 1e-6);
    }
    for (const OliOutlineEntry& entry : layout.outline) {
        FUZZ_CHECK(entry.page >= 0 && static_cast<std::size_t>(entry.page) < layout.pages.size());
        FUZZ_CHECK(entry.parent < static_cast<int>(&entry - layout.outline.data()));
    }
    return 0;
}
