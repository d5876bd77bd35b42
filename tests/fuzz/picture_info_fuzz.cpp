// Fuzz target: the picture-information block that the environment's tool writes.  A block that
// reads holds a name of 1 to 19 characters in its buffer and writes a text that reads back to
// the same text.
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "printlist/printlist.h"

namespace {

std::string Text_Of(const OLIPictureInfo& info) {
    // Write_OLI_Picture_Info gives 1 on success; the helper counts 0 as success.
    return Fuzz_Written_Text([&](FILE* f) { return Write_OLI_Picture_Info(f, &info) == 1 ? 0 : 1; });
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
    }
    return 0;
}
