// Fuzz target: the partial-factor set.  A set that reads holds finite factors of 0 or more and
// writes a text that reads back to the same text.
#include "fuzz/record_fuzz.h"

namespace {

void Check_Ranges(const PartialFactorSet& s) {
    for (double factor : {s.gamma_M0, s.gamma_M1, s.gamma_M2, s.gamma_M3, s.gamma_M4, s.gamma_M5, s.gamma_M6_ser,
                          s.gamma_M7, s.gamma_M3_ser, s.gamma_M_ser, s.gamma_M_fi})
        FUZZ_CHECK(std::isfinite(factor) && factor >= 0.0);
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    auto text_of = [](const PartialFactorSet& s) { return Fuzz_Record_Text(Write_Partial_Factor_Set, s); };
    std::vector<std::string> seeds;
    PartialFactorSet s;
    Clear_Partial_Factor_Set(&s);
    seeds.push_back(text_of(s));
    s.mode = 1;  // the factors of EN 1993-1-1 6.1(1) and EN 1993-1-8 2.2(2) with gamma_M5 1.05
    s.gamma_M0 = 1.0, s.gamma_M1 = 1.1, s.gamma_M2 = 1.25, s.gamma_M3 = 1.25, s.gamma_M4 = 1.0;
    s.gamma_M5 = 1.05, s.gamma_M6_ser = 1.0, s.gamma_M7 = 1.1, s.gamma_M3_ser = 1.1;
    s.gamma_M_ser = 1.0, s.gamma_M_fi = 1.0;
    seeds.push_back(text_of(s));
    s.mode = 0;
    seeds.push_back(text_of(s));
    // Versions 0 to 2: nine, ten and eleven factors.
    seeds.push_back(" 0\n 1\n 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8\n");
    seeds.push_back(" 1\n 1\n 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9\n");
    seeds.push_back(" 2\n 0\n 1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2.0\n");
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Record_Input<PartialFactorSet>(data, size, Clear_Partial_Factor_Set, Read_Partial_Factor_Set,
                                        Write_Partial_Factor_Set, Check_Ranges);
    return 0;
}
