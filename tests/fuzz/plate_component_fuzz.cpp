// Fuzz target: the basic plate component's text record.  A record that reads holds finite
// reals and a material in its ranges, and writes a text that reads back to the same text.
#include "fasteners/fasteners.h"
#include "fuzz/record_fuzz.h"

namespace {

void Check_Ranges(const PlateComponentRecord& r) {
    FUZZ_CHECK(All_Finite({r.gamma_M0, r.gamma_M2, r.t, r.b, r.b_net, r.b_eff}));
    Check_Material_Ranges(r.material);
    FUZZ_CHECK(r.N_t_Rd == 0.0 && r.N_c_Rd == 0.0 && r.V_Rd == 0.0);
    // a print of the record indexes no class text outside 1..4
    FILE* print = std::tmpfile();
    Print_Plate_Component_Input(&r, print, 0);
    std::fclose(print);
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    auto text_of = [](const PlateComponentRecord& r) { return Fuzz_Record_Text(Write_Plate_Component, r); };
    std::vector<std::string> seeds;
    PlateComponentRecord r;
    Reset_Plate_Component(&r);
    seeds.push_back(text_of(r));
    Set_Plate_Component_Defaults(&r);
    seeds.push_back(text_of(r));
    r.compression = 1, r.section_class = 4, r.b_eff = 300.0, r.standard_factors = 0;
    seeds.push_back(text_of(r));
    MaterialRecord m;
    Reset_Material_Record(&m);
    const std::string material = Fuzz_Record_Text(Write_Material_Record, m);
    seeds.push_back(" 0\n");
    seeds.push_back(" 1\n 1 0 0 1\n 236.0 280.0 10.0 0.0 1.1\n" + material);
    seeds.push_back(" 4\n 1 1 1 7\n 236.0 280.0 10.0 0.0 1.0 1.25\n" + material + " 1 236.0");
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Record_Input<PlateComponentRecord>(data, size, Reset_Plate_Component, Read_Plate_Component,
                                            Write_Plate_Component, Check_Ranges);
    return 0;
}
