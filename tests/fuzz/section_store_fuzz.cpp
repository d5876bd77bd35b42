// Fuzz target: the store of imported sections of a position.  Every section read holds a
// 24-character name and a text closed at its size; the list read writes a store that reads back
// to a list writing the same store again.
#include "fuzz/imported_files_fuzz.h"

namespace {

// The store written from the list, empty when the list is empty (no store file then).
std::string Store_Text(const std::string& path) {
    FUZZ_CHECK(Write_Imported_Section_Store(-1) == 1);
    return Fuzz_File_Text(path);
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    const std::string base = Fuzz_Start_Position();
    Fuzz_Fill_List();
    New_Imported_Section();  // a failed import keeps its place
    seeds.push_back(Store_Text(base + ".DUS"));
    Reset_Imported_Sections();
    Fuzz_Clear_Folder();
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    const std::string path = Fuzz_Start_Position() + ".DUS";
    Fuzz_Put_File("P001.DUS", data, size);
    Read_Imported_Section_Store(-1);
    int count = 0;
    for (const ImportedSection* e = Get_First_Imported_Section(); e != nullptr; e = e->next, ++count) {
        Fuzz_Check_Section(e);
        FUZZ_CHECK(e->size >= 1);
    }
    const std::string first = Store_Text(path);
    Read_Imported_Section_Store(-1);
    FUZZ_CHECK(Count_Imported_Sections() == count);
    FUZZ_CHECK(Store_Text(path) == first);
    Reset_Imported_Sections();
    return 0;
}
