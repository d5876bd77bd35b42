// Fuzz target: the basic weld component's text record.  A record that reads holds finite reals
// and plates with materials in their ranges, and writes a text that reads back to the same text.
#include "fasteners/fasteners.h"
#include "fuzz/record_fuzz.h"

namespace {

void Check_Ranges(const WeldComponentRecord& r) {
    FUZZ_CHECK(All_Finite({r.gamma_M2, r.t_p, r.weld.throat, r.weld.weld_length, r.plate1.thickness,
                           r.plate2.thickness}));
    Check_Material_Ranges(r.plate1.material);
    Check_Material_Ranges(r.plate2.material);
    FUZZ_CHECK(r.F_w_Rd == 0.0);
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    auto text_of = [](const WeldComponentRecord& r) { return Fuzz_Record_Text(Write_Weld_Component, r); };
    std::vector<std::string> seeds;
    WeldComponentRecord r;
    Reset_Weld_Component(&r);
    seeds.push_back(text_of(r));
    Set_Weld_Component_Defaults(&r);
    seeds.push_back(text_of(r));
    r.packing_plate = 1, r.t_p = 6.0, r.one_sided = 1, r.method = 1, r.standard_factors = 0;
    seeds.push_back(text_of(r));
    seeds.push_back(" 0\n");
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Record_Input<WeldComponentRecord>(data, size, Reset_Weld_Component, Read_Weld_Component,
                                           Write_Weld_Component, Check_Ranges);
    return 0;
}
