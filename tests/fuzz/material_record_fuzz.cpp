// Fuzz target: the material sub-record.  A record that reads holds a stored grade, class A or B
// and finite reals, and writes a text that reads back to the same text.
#include <cstring>

#include "fuzz/record_fuzz.h"

std::vector<std::string> Fuzz_Seeds() {
    auto text_of = [](const MaterialRecord& m) { return Fuzz_Record_Text(Write_Material_Record, m); };
    std::vector<std::string> seeds;
    MaterialRecord m;
    Reset_Material_Record(&m);
    seeds.push_back(text_of(m));
    m.grade = 2;  // S355 with a name of blanks between words
    std::memcpy(m.name, "Baustahl alt", 12);
    Check_Material_for_Thickness(&m, 50.0, nullptr, 0, "");
    seeds.push_back(text_of(m));
    m.user_values = 1;  // the user's strengths
    m.f_y_1 = 300, m.f_u_1 = 420, m.f_y_2 = 290, m.f_u_2 = 410, m.f_y_3 = 280, m.f_u_3 = 400;
    seeds.push_back(text_of(m));
    Reset_Material_Record(&m);  // an aluminium alloy of class B and a user alloy
    m.kind = 2;
    m.grade = 20;
    Check_Material_for_Thickness(&m, 10.0, nullptr, 0, "");
    m.buckling_class = MATERIAL_BUCKLING_CLASS_B;
    seeds.push_back(text_of(m));
    m.grade = ALU_GRADE_USER_BIT | 3;
    seeds.push_back(text_of(m));
    // Versions 0 to 2: one pair of strengths; six strengths; the name.
    const std::string head = " 4 0 240.0 360.0 0.9\n 210000 0.3 80769.2 1.2\n";
    seeds.push_back(" 0\n" + head);
    seeds.push_back(" 1\n" + head + " 300 400 290 390 280 380\n");
    seeds.push_back(" 2\n" + head + " 300 400 290 390 280 380\n S~355~X\n");
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Record_Input<MaterialRecord>(data, size, Reset_Material_Record, Read_Material_Record, Write_Material_Record,
                                      Check_Material_Ranges);
    return 0;
}
