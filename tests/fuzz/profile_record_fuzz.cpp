// Fuzz target: the profile sub-record.  A record that reads holds a source 0..2, a type 0..17,
// finite dimensions, a padded name and a material in its ranges, and writes a text that reads
// back to the same text.
#include <cstring>

#include "fuzz/record_fuzz.h"

namespace {

void Check_Ranges(const ProfileRecord& p) {
    FUZZ_CHECK(p.source >= PROFILE_PARAMETRIC && p.source <= PROFILE_IMPORTED);
    FUZZ_CHECK(p.type >= 0 && p.type < PROFILE_TYPE_COUNT);
    FUZZ_CHECK(All_Finite({p.h, p.t_w, p.b_fo, p.t_fo, p.b_fu, p.t_fu, p.b_ueo, p.b_ueu, p.r_o, p.r_u, p.r2_o,
                                p.r2_u, p.a_o, p.a_u}));
    FUZZ_CHECK(p.name[PROFILE_NAME_SIZE - 1] == '\0' && std::strlen(p.name) == PROFILE_NAME_SIZE - 1);
    Check_Material_Ranges(p.material);
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    auto text_of = [](const ProfileRecord& r) { return Fuzz_Record_Text(Write_Profile_Record, r); };
    std::vector<std::string> seeds;
    ProfileRecord p;
    Reset_Profile_Record(&p);
    seeds.push_back(text_of(p));
    p.source = PROFILE_PARAMETRIC, p.type = PROFILE_I, p.h = 300, p.t_w = 8, p.b_fo = p.b_fu = 200;
    p.t_fo = p.t_fu = 12, p.a_o = p.a_u = 4;
    std::memcpy(p.name, "Schweissprofil", 14);
    seeds.push_back(text_of(p));
    p.type = PROFILE_BOX, p.h = 800, p.t_w = 10, p.b_fo = 400, p.t_fo = 20, p.b_fu = 420, p.t_fu = 25;
    p.b_ueo = 30, p.b_ueu = 35, p.butt_o = 1, p.material.grade = 2;
    seeds.push_back(text_of(p));
    p.source = PROFILE_IMPORTED;
    seeds.push_back(text_of(p));
    if (Set_Profile_Default_HE280A(&p) == 0) {
        p.hot_finished = 1;
        seeds.push_back(text_of(p));
    }
    // Old versions: 0 without a name, 1 with the old type numbering, 4 with the manager flag, 10
    // without the lower radii.
    MaterialRecord m;
    Reset_Material_Record(&m);
    const std::string material = Fuzz_Record_Text(Write_Material_Record, m);
    const std::string line2 = " 0 3 100.0 10.0 50.0 8.0 0.0 0.0 0 7.0 0.0 0.0\n";
    seeds.push_back(" 0\n" + line2 + material);
    seeds.push_back(" 1\n" + line2 + " U~100\n" + material);
    seeds.push_back(" 1\n 1 5 0 0 0 0 0 0 1 0 0 0\n HE280A\n" + material);
    seeds.push_back(" 4\n 1 5 270.0 8.0 280.0 13.0 280.0 13.0 1 24.0 0.0 0.0\n HE280A\n" + material + " 0.0 1\n");
    seeds.push_back(" 10\n" + line2 + " X\n" + material + " 2.5 0\n 0.0 0.0 0 0\n 1");
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Record_Input<ProfileRecord>(data, size, Reset_Profile_Record, Read_Profile_Record, Write_Profile_Record,
                                     Check_Ranges);
    return 0;
}
