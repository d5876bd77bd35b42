// Fuzz target: the plate sub-record.  A record that reads holds finite dimensions and a material
// in its ranges, and writes a text that reads back to the same text.
#include "fuzz/record_fuzz.h"

std::vector<std::string> Fuzz_Seeds() {
    auto text_of = [](const PlateRecord& p) { return Fuzz_Record_Text(Write_Plate_Record, p); };
    std::vector<std::string> seeds;
    PlateRecord p;
    Reset_Plate_Record(&p);
    seeds.push_back(text_of(p));
    p.thickness = 12.5, p.width = 200.0, p.length = 1000.0;
    p.material.grade = 2;
    Check_Plate_Record(&p, nullptr, 0, PLATE_MATERIAL | PLATE_HAS_THICKNESS | PLATE_HAS_WIDTH | PLATE_HAS_LENGTH, "");
    seeds.push_back(text_of(p));
    p.thickness = 90.0;  // beyond the tables: the user's strengths
    Check_Plate_Thickness_Limit(&p, "", 0);
    p.material.f_y_3 = 300.0, p.material.f_u_3 = 450.0;
    seeds.push_back(text_of(p));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Record_Input<PlateRecord>(data, size, Reset_Plate_Record, Read_Plate_Record, Write_Plate_Record,
                                   [](const PlateRecord& p) {
                                       FUZZ_CHECK(All_Finite({p.thickness, p.width, p.length}));
                                       Check_Material_Ranges(p.material);
                                   });
    return 0;
}
