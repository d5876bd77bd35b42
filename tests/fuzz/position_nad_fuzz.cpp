// Fuzz target: the national-annex section of a position file ("ACTIV_NADNAME" with the set's
// name, or the old block "ACTIV_NAD_EC2" with the values themselves), read as a position load
// reads it.  The set in force afterwards keeps its ranges, and the section the position writes
// reads back, in a fresh run, to the same section.
#include "fuzz/fuzz_folder.h"
#include "fuzz/nad_fuzz_checks.h"

namespace {

// A fresh run: no set chosen, no old definitions; DRAM an empty user folder.
void Start_Run() {
    Reset_NAD_Module();
    Reset_Legacy_NAD_List();
    setenv("DRAM", Fuzz_Folder(), 1);
}

// The position load: the old block when there is one, else the set's name.
void Read_Position(FILE* stream) {
    if (Read_Position_Old_NAD(stream))
        Select_NAD_By_Name(Get_Old_NAD_Name());
    else
        Read_Position_NAD(stream);
}

std::string Section_Of_Position() {
    bool ok = false;
    std::string text = Fuzz_Written_Text(Write_Position_NAD, &ok);
    FUZZ_CHECK(ok);
    return text;
}

void Check_Set_In_Force() {
    Fuzz_Check_NAD_Set(*Get_Active_NAD_Set());
    FUZZ_CHECK(Fuzz_Is_One_Line(Get_Active_NAD_Name()));
    for (const LegacyNADDefinition* d = Get_Legacy_NAD_List()->head; d != nullptr; d = d->next)
        Fuzz_Check_NAD_Records(d->ec2, d->ec3, d->ec5);
}

// The old block of a position whose values equal no set, as the binding writes it.
std::string Own_Values_Block() {
    NADEC2Record ec2;
    Reset_NAD_EC2(&ec2);
    ec2.gamma_c[EC2_PERSISTENT] = 1.4;
    NADEC3Record ec3;
    Set_NAD_EC3_NA_DE_Defaults(&ec3);
    NADEC5Record ec5;
    Reset_NAD_EC5(&ec5);
    std::string block = "\nACTIV_NAD_EC2\n";
    block += Fuzz_Written_Text([&](FILE* f) {
        Write_NAD_EC2(f, &ec2);
        return 0;
    });
    block += " EC3 Parameter\n 1\n" + Fuzz_Written_Text([&](FILE* f) { return Write_NAD_EC3(f, &ec3); });
    block += " EC5 Parameter\n" + Fuzz_Written_Text([&](FILE* f) { return Write_NAD_EC5(f, &ec5) < 0 ? 1 : 0; });
    return block + " Lastfaktoren 0\n 1.45 1.0 1.5 0 1.35 0 1.0 0 1.0 1.0 0 0 0 0\n";
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    Set_Batch_Refresh_Flag(1);
    Start_Run();
    seeds.push_back("22\nTEXT\n" + Section_Of_Position());
    Select_NAD_By_Name("EC-Standardparameter");
    seeds.push_back("22\nTEXT\n" + Section_Of_Position());
    // An old position: its block alone, and the section written after its own values were taken.
    const std::string old = "22\n 1 2 3\nTEXT\n" + Own_Values_Block();
    seeds.push_back(old);
    Start_Run();
    Fuzz_Read_Text(old, [](FILE* f) {
        Read_Position(f);
        return 0;
    });
    seeds.push_back("22\nTEXT\n" + Section_Of_Position());
    Start_Run();
    Fuzz_Clear_Folder();
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    Start_Run();
    FILE* stream = Fuzz_Stream(data, size);
    Read_Position(stream);
    std::fclose(stream);
    Check_Set_In_Force();
    const std::string text = Section_Of_Position();

    Start_Run();
    Fuzz_Read_Text(text, [](FILE* f) {
        Read_Position(f);
        return 0;
    });
    Check_Set_In_Force();
    FUZZ_CHECK(Section_Of_Position() == text);
    Start_Run();
    return 0;
}
