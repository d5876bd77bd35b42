// Fuzz target: the print settings of a position file.  A record that reads holds its fields in
// their documented ranges and writes a text that reads back to the same record.
#include "fuzz/fuzz_support.h"
#include "printlist/printlist.h"

namespace {

void Check_Ranges(const PrintSettings& s) {
    FUZZ_CHECK(s.detail_level >= 0 && s.detail_level <= 4);
    FUZZ_CHECK(s.tolerance >= 0.0 && s.tolerance <= 10.0);
}

std::string Text_Of(const PrintSettings& s) {
    return Fuzz_Written_Text([&](FILE* f) { return Write_Print_Settings(f, &s); });
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    PrintSettings s = {};
    Reset_Print_Settings(&s);
    seeds.push_back(Text_Of(s));
    s.remarks = Strdup_Mem(MEM_HERE, "Vorbemerkung mit ~ Tilde und Leerzeichen");
    s.detail_level = 2;
    s.tolerance = 2.5;
    seeds.push_back(Text_Of(s));
    Reset_Print_Settings(&s);
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    PrintSettings s = {};
    Reset_Print_Settings(&s);
    FILE* stream = Fuzz_Stream(data, size);
    int result = Read_Print_Settings(stream, &s);
    std::fclose(stream);
    if (result == 0) {
        Check_Ranges(s);
        const std::string text = Text_Of(s);
        PrintSettings back = {};
        Reset_Print_Settings(&back);
        FUZZ_CHECK(Fuzz_Read_Text(text, [&](FILE* f) { return Read_Print_Settings(f, &back); }) == 0);
        FUZZ_CHECK(Text_Of(back) == text);
        Reset_Print_Settings(&back);
    }
    Reset_Print_Settings(&s);
    return 0;
}
