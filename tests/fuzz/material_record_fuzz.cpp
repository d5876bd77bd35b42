// Fuzz target: the material sub-record.  A record that reads holds a stored grade, class A or B
// and finite reals, and writes a text that reads back to the same text.
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "fuzz/section_record_ranges.h"
#include "section_records/section_records.h"

namespace {

std::string Text_Of(const MaterialRecord& m) {
    return Fuzz_Written_Text([&](FILE* f) { return Write_Material_Record(f, &m); });
}

int Read(const std::string& text, MaterialRecord* m) {
    return Fuzz_Read_Text(text, [&](FILE* f) { return Read_Material_Record(f, m); });
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    MaterialRecord m;
    Reset_Material_Record(&m);
    seeds.push_back(Text_Of(m));
    m.grade = 2;  // S355 with a name of blanks between words
    std::memcpy(m.name, "Baustahl alt", 12);
    Check_Material_for_Thickness(&m, 50.0, nullptr, 0, "");
    seeds.push_back(Text_Of(m));
    m.user_values = 1;  // the user's strengths
    m.f_y_1 = 300, m.f_u_1 = 420, m.f_y_2 = 290, m.f_u_2 = 410, m.f_y_3 = 280, m.f_u_3 = 400;
    seeds.push_back(Text_Of(m));
    Reset_Material_Record(&m);  // an aluminium alloy of class B and a user alloy
    m.kind = 2;
    m.grade = 20;
    Check_Material_for_Thickness(&m, 10.0, nullptr, 0, "");
    m.buckling_class = MATERIAL_BUCKLING_CLASS_B;
    seeds.push_back(Text_Of(m));
    m.grade = ALU_GRADE_USER_BIT | 3;
    seeds.push_back(Text_Of(m));
    // Versions 0 to 2: one pair of strengths; six strengths; the name.
    const std::string head = " 4 0 240.0 360.0 0.9\n 210000 0.3 80769.2 1.2\n";
    seeds.push_back(" 0\n" + head);
    seeds.push_back(" 1\n" + head + " 300 400 290 390 280 380\n");
    seeds.push_back(" 2\n" + head + " 300 400 290 390 280 380\n S~355~X\n");
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    MaterialRecord m;
    Reset_Material_Record(&m);
    FILE* stream = Fuzz_Stream(data, size);
    int result = Read_Material_Record(stream, &m);
    std::fclose(stream);
    if (result == 0) {
        Check_Material_Ranges(m);
        const std::string text = Text_Of(m);
        MaterialRecord back;
        Reset_Material_Record(&back);
        FUZZ_CHECK(Read(text, &back) == 0);
        FUZZ_CHECK(Text_Of(back) == text);
    }
    return 0;
}
