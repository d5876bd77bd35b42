// Fuzz target: the partial-factor set.  A set that reads holds finite factors of 0 or more and
// writes a text that reads back to the same text.
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "section_records/section_records.h"

namespace {

std::string Text_Of(const PartialFactorSet& s) {
    return Fuzz_Written_Text([&](FILE* f) { return Write_Partial_Factor_Set(f, &s); });
}

int Read(const std::string& text, PartialFactorSet* s) {
    return Fuzz_Read_Text(text, [&](FILE* f) { return Read_Partial_Factor_Set(f, s); });
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    PartialFactorSet s;
    Clear_Partial_Factor_Set(&s);
    seeds.push_back(Text_Of(s));
    s.mode = 1;  // the factors of EN 1993-1-1 6.1(1) and EN 1993-1-8 2.2(2) with gamma_M5 1.05
    s.gamma_M0 = 1.0, s.gamma_M1 = 1.1, s.gamma_M2 = 1.25, s.gamma_M3 = 1.25, s.gamma_M4 = 1.0;
    s.gamma_M5 = 1.05, s.gamma_M6_ser = 1.0, s.gamma_M7 = 1.1, s.gamma_M3_ser = 1.1;
    s.gamma_M_ser = 1.0, s.gamma_M_fi = 1.0;
    seeds.push_back(Text_Of(s));
    s.mode = 0;
    seeds.push_back(Text_Of(s));
    // Versions 0 to 2: nine, ten and eleven factors.
    seeds.push_back(" 0\n 1\n 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8\n");
    seeds.push_back(" 1\n 1\n 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9\n");
    seeds.push_back(" 2\n 0\n 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2.0\n");
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    PartialFactorSet s;
    Clear_Partial_Factor_Set(&s);
    FILE* stream = Fuzz_Stream(data, size);
    int result = Read_Partial_Factor_Set(stream, &s);
    std::fclose(stream);
    if (result == 0) {
        for (double factor : {s.gamma_M0, s.gamma_M1, s.gamma_M2, s.gamma_M3, s.gamma_M4, s.gamma_M5, s.gamma_M6_ser,
                              s.gamma_M7, s.gamma_M3_ser, s.gamma_M_ser, s.gamma_M_fi})
            FUZZ_CHECK(std::isfinite(factor) && factor >= 0.0);
        const std::string text = Text_Of(s);
        PartialFactorSet back;
        Clear_Partial_Factor_Set(&back);
        FUZZ_CHECK(Read(text, &back) == 0);
        FUZZ_CHECK(Text_Of(back) == text);
    }
    return 0;
}
