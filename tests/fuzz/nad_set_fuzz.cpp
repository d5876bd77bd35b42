// Fuzz target: a national-annex set file.  A set read soundly keeps its number, name, switches
// and partial factors in range and writes a file that reads back soundly to the same text.  The
// same bytes as a user's set file go through the catalogue scan and the loader.
#include "fuzz/fuzz_folder.h"
#include "fuzz/nad_fuzz_checks.h"

namespace {

// The sets are large: kept static rather than on the stack.
NADSet set, back;

std::string Text_Of(const NADSet& s) {
    bool ok = false;
    std::string text = Fuzz_Written_Text([&](FILE* f) { return Write_NAD_Set_File(f, &s); }, &ok);
    FUZZ_CHECK(ok);
    return text;
}

int Read_Set(const std::string& text, NADSet* s) {
    Set_NAD_Neutral_Defaults(s);
    return Fuzz_Read_Text(text, [&](FILE* f) { return Read_NAD_Set_File(f, s); });
}

// A set with the sections of older versions, as older programs wrote them.
const char kOlderSections[] =
    "NAD/Version 1\n\n 6 \xAE" "Alt\xAF 1\n\n\n#EC3\n EC3-1 Parameter\n 2 1.0 1.1 1.25 1.0 1.0 1.15 1\n"
    " EC3-8 Parameter\n 2 1.25 1 1 1 1.1 1.1 3 1.2\n\n\n#EC5\n 0\n 1\n 9.99\n\n\n#EC6\n 1\n 1\n 1.5 1.3\n"
    "\n\n#EC9\n 4\n 1\n 1.0 1.05 1.25 1.25 1.1 1.25 3.0 1.0 1.2\n";

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    Set_NAD_Neutral_Defaults(&set);
    seeds.push_back(Text_Of(set));
    if (Load_NAD_Set_File(0, "Deutschland", &set)) seeds.push_back(Text_Of(set));
    Set_NAD_Neutral_Defaults(&set);
    set.number = 4;
    set.flags = 1;
    std::snprintf(set.name, sizeof set.name, "%s", "Büro Süd"_cp);
    Set_NAD_EC3_NA_DE_Defaults(&set.ec3);
    Preset_NAD_EC2(0, &set.ec2);
    Set_NAD_EC6_NA_DE_Defaults(&set.ec6);
    set.ec5.gamma_M_solid = 1.234567;
    seeds.push_back(Text_Of(set));
    seeds.push_back(kOlderSections);
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (Read_Set(input, &set) == NAD_SET_FILE_READ) {
        Fuzz_Check_NAD_Set(set);
        const std::string text = Text_Of(set);
        FUZZ_CHECK(Read_Set(text, &back) == NAD_SET_FILE_READ);
        Fuzz_Check_NAD_Set(back);
        FUZZ_CHECK(Text_Of(back) == text);
    }

    // The same file as the user's set 1: the catalogue lists it by its first line, and choosing
    // it loads it or leaves the neutral values in force.
    Reset_NAD_Module();
    setenv("DRAM", Fuzz_Folder(), 1);
    Fuzz_Put_File("NADS/1.NAD", data, size);
    Scan_NAD_Catalogue();
    const NADCatalogue* catalogue = Get_NAD_Catalogue();
    FUZZ_CHECK(catalogue->count == NAD_CATALOGUE_SHIPPED + 1);
    const char* name = catalogue->name[NAD_CATALOGUE_SHIPPED];
    FUZZ_CHECK(std::strlen(name) <= NAD_ACTIVE_NAME_MAX && Fuzz_Is_One_Line(name));
    Select_NAD_By_Name(name);
    Fuzz_Check_NAD_Set(*Get_Active_NAD_Set());
    FUZZ_CHECK(Fuzz_Is_One_Line(Get_Active_NAD_Name()));
    Reset_NAD_Module();
    return 0;
}
