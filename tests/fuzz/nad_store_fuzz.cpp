// Fuzz target: the old single-file store of national-annex definitions (DRAM/NADs-EC2.DEF), as the
// first run moves it into the user's sets and as the binding of old positions lists it.  Every
// set moved reads soundly, keeps its ranges and writes the same file again; every definition
// listed keeps its ranges and a one-line name.
#include <filesystem>

#include "fuzz/fuzz_folder.h"
#include "fuzz/nad_fuzz_checks.h"

namespace {

NADSet set;

// One definition of the old store: EN 1992, EN 1993 in its old layout, EN 1995, load factors.
std::string Definition(int number, const char* name, double gamma_c, int ec3_version) {
    NADEC2Record ec2;
    Reset_NAD_EC2(&ec2);
    ec2.gamma_c[EC2_PERSISTENT] = gamma_c;
    NADEC5Record ec5;
    Reset_NAD_EC5(&ec5);
    std::string text = "#NAD\n " + std::to_string(number) + " \xAE" + name + "\xAF\n";
    text += Fuzz_Written_Text([&](FILE* f) {
        Write_NAD_EC2(f, &ec2);
        return 0;
    });
    text += ec3_version == 0 ? " EC3-8 Parameter\n 0\n 1 1.0 1.1 1.25 1.25 1.0 1.0 1.0 1.1 1.1\n"
                             : " EC3 Parameter\n 1\n EC3-1 Parameter\n 2 1.0 1.1 1.25 1.0 1.0 1.15 1\n"
                               " EC3-8 Parameter\n 2 1.25 1 1 1 1.1 1.1 3 1.2\n";
    text += " EC5 Parameter\n" + Fuzz_Written_Text([&](FILE* f) { return Write_NAD_EC5(f, &ec5) < 0 ? 1 : 0; });
    return text + " Lastfaktoren 0\n 1.35 1.0 1.5 0 1.35 0 1.0 0 1.0 1.0 0 0 0 0\n";
}

void Start_Run() {
    Reset_NAD_Module();
    Reset_Legacy_NAD_List();
    setenv("DRAM", Fuzz_Folder(), 1);
    Fuzz_Remove("NADS");
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    return {Definition(7, "Alt", 1.5, 1) + Definition(18, "Firma", 1.45, 1) + Definition(9, "Ältester"_cp, 1.5, 0)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    Start_Run();
    Fuzz_Put_File("NADs-EC2.DEF", data, size);
    Safeguard_Proper_Version();
    for (int k = 1;; ++k) {
        const std::string path = std::string(Fuzz_Folder()) + "/NADS/" + std::to_string(k) + ".NAD";
        if (!std::filesystem::exists(path)) break;
        const std::string moved = Fuzz_File_Text(path);
        Set_NAD_Neutral_Defaults(&set);
        FUZZ_CHECK(Fuzz_Read_Text(moved, [](FILE* f) { return Read_NAD_Set_File(f, &set); }) == NAD_SET_FILE_READ);
        Fuzz_Check_NAD_Set(set);
        FUZZ_CHECK(Fuzz_Written_Text([](FILE* f) { return Write_NAD_Set_File(f, &set); }) == moved);
    }
    FUZZ_CHECK(Get_Old_NAD_Name() != nullptr);
    for (const LegacyNADDefinition* d = Get_Legacy_NAD_List()->head; d != nullptr; d = d->next) {
        Fuzz_Check_NAD_Records(d->ec2, d->ec3, d->ec5);
        FUZZ_CHECK(std::strlen(d->name) <= 25 && Fuzz_Is_One_Line(d->name));
    }
    Start_Run();
    return 0;
}
