// Fuzz target: the text form of a cross-section descriptor.  A descriptor that reads has a name
// of 1 to 35 characters, names an imported section of the list only as an imported descriptor,
// and writes a text that reads back to a descriptor writing the same text.
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "section_engine/section_engine.h"

namespace {

std::string Text_Of(const SectionDescriptor& d) {
    return Fuzz_Written_Text([&](FILE* f) { return Write_Section_Descriptor(f, &d) == 1 ? 0 : 1; });
}

// Two imported sections in the list, so that positions 1 and 2 name one.
void Start_List() {
    Reset_Imported_Sections();
    New_Imported_Section();
    New_Imported_Section();
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    Start_List();
    SectionDescriptor d{};
    Init_Section_Descriptor(&d);
    seeds.push_back(Text_Of(d));
    const double P[DESCRIPTOR_PARAMETERS] = {20, 10, 1, 1.5, 10, 4, 2, 2, 1.5, 1.5};
    double Q[DESCRIPTOR_PARAMETERS];
    std::memcpy(Q, P, sizeof Q);
    Q[0] = 40;
    Init_Section_Descriptor_Shape(&d, 5, 110, DESCRIPTOR_I, 1, P, Q);
    seeds.push_back(Text_Of(d));
    Init_Section_Descriptor_Imported(&d, 5, 110, Get_Imported_Section_By_Index(2));
    seeds.push_back(Text_Of(d));
    Release_Section_Descriptor(&d);
    Reset_Imported_Sections();
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    Start_List();
    SectionDescriptor d{};
    Init_Section_Descriptor(&d);
    FILE* stream = Fuzz_Stream(data, size);
    const int result = Read_Section_Descriptor(stream, &d);
    std::fclose(stream);
    if (result == 1) {
        const std::size_t length = strnlen(d.name, DESCRIPTOR_NAME_SIZE);
        FUZZ_CHECK(length >= 1 && length < DESCRIPTOR_NAME_SIZE);
        FUZZ_CHECK(d.section == nullptr || d.kind == DESCRIPTOR_KIND_IMPORTED);
        FUZZ_CHECK(d.section == nullptr || Get_Imported_Section_Index(d.section) > 0);
        const std::string text = Text_Of(d);
        SectionDescriptor back{};
        Init_Section_Descriptor(&back);
        FUZZ_CHECK(Fuzz_Read_Text(text, [&](FILE* f) { return Read_Section_Descriptor(f, &back) == 1 ? 0 : 1; }) == 0);
        FUZZ_CHECK(Text_Of(back) == text);
        Release_Section_Descriptor(&back);
        Release_Section_Descriptor(&d);
    }
    Reset_Imported_Sections();
    return 0;
}
