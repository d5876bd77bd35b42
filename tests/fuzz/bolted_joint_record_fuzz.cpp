// Fuzz target: the bolted joint sub-record.  A record that reads holds its slip class,
// categories, shear planes and pin option in their ranges, finite reals, a fastener and plates
// in their ranges, and writes a text that reads back to the same text.
#include "fasteners/fasteners.h"
#include "fuzz/record_fuzz.h"

namespace {

int Read(FILE* stream, BoltedJointRecord* r) { return Read_Bolted_Joint_Record(stream, r, 0); }

void Check_Ranges(const BoltedJointRecord& r) {
    FUZZ_CHECK(r.slip_class >= 0 && r.slip_class < SLIP_CLASS_COUNT);
    FUZZ_CHECK(r.shear_category >= SHEAR_CATEGORY_NONE && r.shear_category <= SHEAR_CATEGORY_C);
    FUZZ_CHECK(r.tension_category == TENSION_CATEGORY_NONE || r.tension_category == TENSION_CATEGORY_D ||
               r.tension_category == TENSION_CATEGORY_E);
    FUZZ_CHECK(r.shear_planes == 1 || r.shear_planes == 2);
    FUZZ_CHECK(r.pin_geometry_option >= 0 && r.pin_geometry_option <= 2);
    FUZZ_CHECK(All_Finite({r.t_filler, r.e1_1, r.e1_2, r.e2, r.p1, r.p2, r.A_net, r.pin_gap, r.A_nt, r.A_nv,
                           r.A_net_L, r.L_j, r.F_v_Ed, r.F_v_Ed_ser, r.sum_F_v_Ed, r.F_t_Ed, r.F_t_Ed_ser, r.V_eff_Ed,
                           r.N_Ed}));
    FUZZ_CHECK(r.fastener.kind >= FASTENER_BOLT && r.fastener.kind <= FASTENER_ANCHOR_BOLT);
    Check_Material_Ranges(r.fastener.material);
    Check_Material_Ranges(r.plate1.material);
    Check_Material_Ranges(r.plate2.material);
    FUZZ_CHECK(r.partial_factors == nullptr && r.result_flags == 0 && r.U_max == 0.0);
}

// The text of a record with the version line replaced and the last line cut to the values that
// version stored (0, 1, 6, 7, 8, 9 or 12 of the 13 of version 7).
std::string As_Version(const std::string& text, int version) {
    static const int kept[7] = {0, 1, 6, 7, 8, 9, 12};
    std::size_t last_start = text.rfind('\n', text.size() - 2) + 1;
    std::string last, word;
    std::size_t pos = last_start;
    for (int k = 0; k < kept[version]; ++k) {
        std::size_t begin = text.find_first_not_of(' ', pos);
        std::size_t end = text.find_first_of(" \n", begin);
        last += " " + text.substr(begin, end - begin);
        pos = end;
    }
    std::size_t first_end = text.find('\n') + 1;
    return " " + std::to_string(version) + "\n" + text.substr(first_end, last_start - first_end) +
           (version > 0 ? last + "\n" : "");
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    auto text_of = [](const BoltedJointRecord& r) { return Fuzz_Record_Text(Write_Bolted_Joint_Record, r); };
    std::vector<std::string> seeds;
    BoltedJointRecord r;
    Reset_Bolted_Joint(&r);
    seeds.push_back(text_of(r));
    Set_Fastener_Defaults(&r.fastener);
    Set_Material_Defaults(&r.plate1.material);
    Set_Material_Defaults(&r.plate2.material);
    r.plate1.thickness = 12.0, r.plate2.thickness = 10.0, r.filler_present = 1, r.t_filler = 4.0;
    r.shear_category = SHEAR_CATEGORY_C, r.tension_category = TENSION_CATEGORY_E, r.slip_class = 3;
    r.e1_1 = 40.0, r.e1_2 = 45.0, r.e2 = 35.0, r.p1 = 70.0, r.p2 = 60.0, r.L_j = 280.0, r.A_net = 1500.0;
    r.check_block_tearing = 1, r.A_nt = 1000.0, r.A_nv = 2000.0, r.check_angle = 1, r.angle_bolts = 2;
    r.F_v_Ed = 40000.0, r.F_t_Ed = 20000.0, r.shear_planes = 2;
    const std::string full = text_of(r);
    seeds.push_back(full);
    for (int version = 0; version < 7; ++version) seeds.push_back(As_Version(full, version));
    r.fastener.kind = FASTENER_PIN, r.fastener.d_pin = 30.0, r.fastener.d0 = 31.0, r.pin_gap = 2.0;
    r.pin_geometry_option = 1;
    seeds.push_back(As_Version(text_of(r), 0));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Record_Input<BoltedJointRecord>(data, size, Reset_Bolted_Joint, Read, Write_Bolted_Joint_Record,
                                         Check_Ranges);
    return 0;
}
