// Fuzz target: the material sub-record.  A record that reads holds a stored grade, class A or B
// and finite reals, and writes a text that reads back to the same text.  Past the read, as its
// owners use it (a steel of the list, of the catalogue, an aluminium alloy; a plate of 10, 60 and
// 100 mm): the completion for the thickness prints its errors into a print list, the material
// prints its lines, and a second completion changes nothing and reports nothing new.  A completion without an error
// hands on finite strengths: a steel f_y of at least 1 N/mm², f_u not below it, E of at least
// 1 N/mm² and so a finite epsilon = (235/f_y E/210000)^0.5 above 0.
#include <cstring>

#include "fuzz/record_fuzz.h"
#include "printlist/printlist.h"
#include "toolkit/toolkit.h"

namespace {

// Every field equal (the record's padding bytes aside).
bool Same_Material(const MaterialRecord& a, const MaterialRecord& b) {
    return a.grade == b.grade && std::memcmp(a.name, b.name, sizeof a.name) == 0 && a.user_values == b.user_values &&
           a.f_y_1 == b.f_y_1 && a.f_u_1 == b.f_u_1 && a.f_y_2 == b.f_y_2 && a.f_u_2 == b.f_u_2 &&
           a.f_y_3 == b.f_y_3 && a.f_u_3 == b.f_u_3 && a.E == b.E && a.beta_w == b.beta_w &&
           a.buckling_class == b.buckling_class && a.matched_grade == b.matched_grade && a.kind == b.kind &&
           a.f_y == b.f_y && a.f_u == b.f_u && a.G == b.G && a.nu == b.nu && a.alpha_T == b.alpha_T;
}

void Use_Material(const MaterialRecord& read) {
    FILE* list = std::tmpfile();
    if (list == nullptr) std::abort();
    for (int kind = 0; kind <= 2; ++kind) {
        for (double t : {10.0, 60.0, 100.0}) {
            MaterialRecord m = read;
            m.kind = kind;
            const int failed = Check_Material_for_Thickness(&m, t, list, 0, "Blech: ");
            FUZZ_CHECK(All_Finite({m.f_y, m.f_u, m.G, m.nu, m.E}));
            if (failed == 0 && kind != 2) {
                FUZZ_CHECK(m.f_y >= 1.0 && m.f_u >= m.f_y && m.E >= 1.0);
                const double epsilon = Calc_Epsilon_Factor(m.f_y, m.E, list);
                FUZZ_CHECK(std::isfinite(epsilon) && epsilon > 0.0);
            }
            Print_Material_Record(&m, list, 2 | 4 | 0x80, 1, "1");
            Print_Steel_Material_Record(&m, list, 2 | 4, 1, "");
            MaterialRecord again = m;
            // (a grade index that the first pass replaced is reported by that pass alone)
            FUZZ_CHECK(Check_Material_for_Thickness(&again, t, nullptr, 0, "") <= failed);
            FUZZ_CHECK(Same_Material(again, m));
        }
    }
    std::fclose(list);
}

}  // namespace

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
    MaterialRecord m;
    Reset_Material_Record(&m);
    FILE* stream = Fuzz_Stream(data, size);
    const int result = Read_Material_Record(stream, &m);
    std::fclose(stream);
    if (result == 0) Use_Material(m);
    return 0;
}
