// Fuzz target: the plate sub-record.  A record that reads holds finite dimensions and a material
// in its ranges, and writes a text that reads back to the same text.  Past the read, as the
// joints use a plate (rectangular with its material, round, thickness only): the thickness limit
// of the tabulated strengths, the check of its dimensions and material printed into a print
// list, its print lines, and a second check that changes nothing and reports nothing new.  A plate that passes the check
// has dimensions of at least 0.1 mm and f_y of at least 1 N/mm², and its resistances in
// tension, shear and torsion (EN 1993-1-1 6.2.3, 6.2.6, W_t = t b²/6) are positive, never NaN,
// and finite for dimensions and strengths up to 10^9.
#include <cmath>

#include "fuzz/record_fuzz.h"
#include "printlist/printlist.h"

namespace {

void Check_Resistance(double value, bool moderate) {
    FUZZ_CHECK(!std::isnan(value) && value > 0.0);
    FUZZ_CHECK(!moderate || std::isfinite(value));
}

void Use_Plate(const PlateRecord& read) {
    FILE* list = std::tmpfile();
    if (list == nullptr) std::abort();
    const int all = PLATE_HAS_THICKNESS | PLATE_HAS_WIDTH | PLATE_HAS_LENGTH;
    const int cases[] = {PLATE_MATERIAL | PLATE_PRINT_BETA_W | PLATE_PRINT_E | all, PLATE_MATERIAL | PLATE_ROUND | all,
                         PLATE_HAS_THICKNESS};
    for (int flags : cases) {
        PlateRecord p = read;
        Check_Plate_Thickness_Limit(&p, "Blech: ", 0);
        const int failed = Check_Plate_Record(&p, list, 0, flags, "Blech: ");
        Print_Plate_Record(&p, list, flags, 1, "1");
        PlateRecord again = p;
        FUZZ_CHECK(Check_Plate_Record(&again, nullptr, 0, flags, "") <= failed);
        FUZZ_CHECK(Compare_Plate_Records(&again, &p) == 1);
        if (failed != 0 || (flags & PLATE_HAS_WIDTH) == 0) continue;
        const MaterialRecord& m = p.material;
        FUZZ_CHECK(p.thickness >= 0.1 && p.width >= 0.1 && p.length >= 0.1 && m.f_y >= 1.0);
        const bool moderate = p.thickness <= 1e9 && p.width <= 1e9 && m.f_y <= 1e9 && m.f_u <= 1e9;
        Check_Resistance(Calc_Plate_Tension_Resistance(m.f_y, m.f_u, p.thickness, p.width, 0.8 * p.width, 0.0, 0,
                                                       1.0, 1.25, list, 2),
                         moderate);
        Check_Resistance(Calc_Plate_Shear_Resistance(m.f_y, m.f_u, p.thickness, p.width, 0.8 * p.width, 1.0, 1.25,
                                                     list, 2, "b"),
                         moderate);
        Check_Resistance(Calc_Plate_Torsion_Resistance(m.f_y, p.thickness, p.width, 1.0, list, 2, "b"), moderate);
    }
    std::fclose(list);
}

}  // namespace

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
    PlateRecord p;
    Reset_Plate_Record(&p);
    FILE* stream = Fuzz_Stream(data, size);
    const int result = Read_Plate_Record(stream, &p);
    std::fclose(stream);
    if (result == 0) Use_Plate(p);
    return 0;
}
