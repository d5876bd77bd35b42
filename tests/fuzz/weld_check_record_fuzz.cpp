// Fuzz target: the weld check sub-record with its weld, its plates and the conversion of older
// versions.  A record that reads holds finite reals, the one-sided bit, a weld kind, side and
// input form of their lists, switches of 0 and 1 and materials in their ranges, and writes a
// text that reads back to the same text.
#include "fuzz/record_fuzz.h"
#include "welds/welds.h"

namespace {

int Prepare(WeldCheckRecord* r) { return Init_Weld_Check_Record(r); }

void Check_Ranges(const WeldCheckRecord& r) {
    const WeldRecord& w = r.weld;
    FUZZ_CHECK(All_Finite({w.throat, w.penetration, w.weld_length, w.opening_angle, w.slot_diameter, w.slot_length}));
    FUZZ_CHECK(All_Finite({r.packing_thickness, r.n_ed, r.mp_ed, r.ms_ed, r.vp_ed, r.vs_ed, r.f_sigma_s, r.f_tau_s,
                                r.f_tau_p, r.sigma_s, r.tau_s, r.tau_p, r.f_w_ed_input, r.sigma_w_ed,
                                r.reserved_double}));
    FUZZ_CHECK((r.options & WELD_OPTION_ONE_SIDED) != 0);
    FUZZ_CHECK(w.weld_type >= WELD_FILLET && w.weld_type <= WELD_PLUG);
    FUZZ_CHECK((w.full_penetration == 0 || w.full_penetration == 1) && (w.full_length == 0 || w.full_length == 1));
    FUZZ_CHECK(r.side >= 0 && r.side <= 2 && r.packing_plate >= 0 && r.packing_plate <= 1);
    FUZZ_CHECK(r.input_mode >= WELD_INPUT_FORCES && r.input_mode <= WELD_INPUT_STRESSES);
    Check_Material_Ranges(r.plate1.material);
    Check_Material_Ranges(r.plate2.material);
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    auto text_of = [](const WeldCheckRecord& r) { return Fuzz_Record_Text(Write_Weld_Check_Record, r); };
    std::vector<std::string> seeds;
    WeldCheckRecord r;
    Init_Weld_Check_Record(&r);
    seeds.push_back(text_of(r));
    r.weld.throat = 4, r.weld.weld_length = 130, r.weld.full_length = 1;
    r.plate1.thickness = 12, r.plate2.thickness = 10, r.plate2.material.grade = 2;
    r.side = 2, r.options = WELD_OPTION_DIRECTIONAL, r.input_mode = 1, r.f_tau_p = 250000, r.packing_plate = 1;
    r.packing_thickness = 3;
    seeds.push_back(text_of(r));
    r.weld.weld_type = WELD_PLUG, r.weld.slot_diameter = 20, r.weld.slot_length = 30, r.input_mode = 0;
    r.vp_ed = 20000, r.n_ed = -1000, r.mp_ed = 2.5;
    seeds.push_back(text_of(r));
    // An old file of version 3: the side inverted, the root forces doubled.
    std::string old = text_of(r);
    old[1] = '3';
    seeds.push_back(old.substr(0, old.rfind(' ', old.size() - 2)) + "\n");
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Record_Input<WeldCheckRecord>(data, size, Prepare, Read_Weld_Check_Record, Write_Weld_Check_Record,
                                       Check_Ranges);
    return 0;
}
