// Fuzz target: the picture-information block that the environment's tool writes.  A block that
// reads holds a name of 1 to 19 characters in its buffer and writes a text that reads back to
// the same text.  Past the read, as a print list places the picture: a graphic block whose
// picture command carries the resolution and the size in cm of the info, read back as one
// picture command with the info's name, and laid out on pages with every item near its page
// and of finite size.
#include <cmath>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "print_renderer/print_renderer.h"
#include "printlist/printlist.h"

namespace {

std::string Text_Of(const OLIPictureInfo& info) {
    // Write_OLI_Picture_Info gives 1 on success; the helper counts 0 as success.
    return Fuzz_Written_Text([&](FILE* f) { return Write_OLI_Picture_Info(f, &info) == 1 ? 0 : 1; });
}

bool Near_Page(double v) { return std::isfinite(v) && v >= -OLI_PAGE_HEIGHT_CM && v <= 2 * OLI_PAGE_HEIGHT_CM; }

void Lay_Out_Picture(const OLIPictureInfo& info) {
    OLIPictureOptions options;
    options.flags = OLI_PICTURE_RESOLUTION | OLI_PICTURE_SECOND_PAIR;
    options.resolution = info.third;
    options.second_pair[0] = info.values[0];
    options.second_pair[1] = info.values[1];
    bool written = false;
    const std::string list = Fuzz_Written_Text(
        [&](FILE* f) {
            return Write_OLI_Graphic_Header(f, nullptr) | Write_OLI_Picture(f, 0.5, 0.5, info.name, &options) |
                   Write_OLI_Graphic_End(f);
        },
        &written);
    FUZZ_CHECK(written);
    OliDocument document;
    Read_Oli_Document(list.data(), list.size(), &document);
    int pictures = 0;
    for (const OliBlock& block : document.blocks) {
        if (block.kind != OLI_BLOCK_FIGURE) continue;
        for (const OliFigureCommand& command : block.figure.commands) {
            if (command.code != 75) continue;
            ++pictures;
            FUZZ_CHECK(command.text == info.name);
        }
    }
    FUZZ_CHECK(pictures == 1);
    OliLayout layout;
    Lay_Out_Oli_Document(document, Oli_Fixed_Pitch_Metrics(), &layout);
    FUZZ_CHECK(!layout.pages.empty());
    for (const OliPage& page : layout.pages) {
        for (const OliPageItem& item : page.items) {
            FUZZ_CHECK(Near_Page(item.x) && Near_Page(item.y) && Near_Page(item.x1) && Near_Page(item.y1));
            for (double v : item.points) FUZZ_CHECK(Near_Page(v));
            FUZZ_CHECK(std::isfinite(item.size) && item.size >= 0 && item.size <= 10);
        }
    }
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    OLIPictureInfo info;
    std::vector<std::string> seeds = {Text_Of(info)};
    std::snprintf(info.name, sizeof info.name, "%s", "lageplan.jpg");
    info.first = 1024;
    info.second = 768;
    info.third = 96;
    info.values[0] = 27.0933;
    info.values[1] = 20.32;
    seeds.push_back(Text_Of(info));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    OLIPictureInfo info;
    FILE* stream = Fuzz_Stream(data, size);
    int result = Read_OLI_Picture_Info(stream, &info);
    std::fclose(stream);
    if (result == 1) {
        FUZZ_CHECK(strnlen(info.name, sizeof info.name) < sizeof info.name);
        FUZZ_CHECK(info.name[0] != '\0');
        const std::string text = Text_Of(info);
        OLIPictureInfo back;
        FUZZ_CHECK(Fuzz_Read_Text(text, [&](FILE* f) { return Read_OLI_Picture_Info(f, &back) == 1 ? 0 : 1; }) == 0);
        FUZZ_CHECK(Text_Of(back) == text);
        Lay_Out_Picture(info);
    }
    return 0;
}
