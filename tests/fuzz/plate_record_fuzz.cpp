// Fuzz target: the plate sub-record.  A record that reads holds finite dimensions and a material
// in its ranges, and writes a text that reads back to the same text.
#include "fuzz/fuzz_support.h"
#include "fuzz/section_record_ranges.h"
#include "section_records/section_records.h"

namespace {

std::string Text_Of(const PlateRecord& p) {
    return Fuzz_Written_Text([&](FILE* f) { return Write_Plate_Record(f, &p); });
}

int Read(const std::string& text, PlateRecord* p) {
    return Fuzz_Read_Text(text, [&](FILE* f) { return Read_Plate_Record(f, p); });
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    PlateRecord p;
    Reset_Plate_Record(&p);
    seeds.push_back(Text_Of(p));
    p.thickness = 12.5, p.width = 200.0, p.length = 1000.0;
    p.material.grade = 2;
    Check_Plate_Record(&p, nullptr, 0, PLATE_MATERIAL | PLATE_HAS_THICKNESS | PLATE_HAS_WIDTH | PLATE_HAS_LENGTH, "");
    seeds.push_back(Text_Of(p));
    p.thickness = 90.0;  // beyond the tables: the user's strengths
    Check_Plate_Thickness_Limit(&p, "", 0);
    p.material.f_y_3 = 300.0, p.material.f_u_3 = 450.0;
    seeds.push_back(Text_Of(p));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    PlateRecord p;
    Reset_Plate_Record(&p);
    FILE* stream = Fuzz_Stream(data, size);
    int result = Read_Plate_Record(stream, &p);
    std::fclose(stream);
    if (result == 0) {
        FUZZ_CHECK(Fuzz_All_Finite({p.thickness, p.width, p.length}));
        Check_Material_Ranges(p.material);
        const std::string text = Text_Of(p);
        PlateRecord back;
        Reset_Plate_Record(&back);
        FUZZ_CHECK(Read(text, &back) == 0);
        FUZZ_CHECK(Text_Of(back) == text);
    }
    return 0;
}
