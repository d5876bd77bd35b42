// Fuzz target: the EN 1991 load tables.  The input stands for the definition file and for both
// value files (DATA/NAD/KAFT-Tabs.def, DATA/NAD/KAFT-Tabs.val, DRAM/KAFT-NADs.def), so a file
// that mixes definitions and value blocks drives every reader.  The tables read keep their sizes
// in range, and the values written read back (over the same definitions) to the same text.
#include "fuzz/fuzz_folder.h"
#include "fuzz/fuzz_support.h"
#include "nad/nad.h"

namespace {

const char kDefinitions[] =
    "#TAB1\nSchneelastzonen\nTab. 1\n10 20 30 40\n15 27 1 1\n3 2 kN/m2\n"
    "#TAB8\nWind NA-DE\nTab. 8\n0 0 0 0\n0 0 0 0\n1 1 -\n"
    "#TAB9\nWind EC\nTab. 9\n0 0 0 0\n0 0 0 0\n2 1 -\n";

void Check_Ranges(const NADEC1Tables& tables) {
    for (const EC1LoadTable* t : tables.tables) {
        if (t == nullptr) continue;
        FUZZ_CHECK(t->columns >= 1 && t->columns <= EC1_TABLE_SIZE_MAX);
        FUZZ_CHECK(t->rows >= 1 && t->rows <= EC1_TABLE_SIZE_MAX);
        FUZZ_CHECK(t->values != nullptr && t->title_1 != nullptr && t->title_2 != nullptr);
        FUZZ_CHECK(t->dimension_text != nullptr);
        FUZZ_CHECK(t->loaded == 0 || (t->loaded == 1 && t->set_title != nullptr));
    }
}

std::string Text_Of(const NADEC1Tables& tables) {
    return Fuzz_Written_Text([&](FILE* f) {
        Write_Load_Table_Values(f, &tables);
        return 0;
    });
}

void Put_Files(const void* data, std::size_t size) {
    Fuzz_Put_File("NAD/KAFT-Tabs.def", data, size);
    Fuzz_Put_File("NAD/KAFT-Tabs.val", data, size);
    Fuzz_Put_File("KAFT-NADs.def", data, size);
}

}  // namespace

// Definitions with value blocks of two sets as the project's writer writes them.
std::vector<std::string> Fuzz_Seeds() {
    setenv("DATA", Fuzz_Folder(), 1);
    setenv("DRAM", Fuzz_Folder(), 1);
    Put_Files(kDefinitions, sizeof kDefinitions - 1);
    NADEC1Tables tables{};
    Read_Load_Table_Definitions(&tables);
    for (EC1LoadTable* t : tables.tables) {
        if (t == nullptr) continue;
        for (int i = 0; i < t->rows * t->columns; ++i) t->values[i] = 0.25 * (i + 1);
        t->loaded = 1;
    }
    tables.selection[0] = 3;
    std::string seed = kDefinitions;
    seed += "#NAD\nEC-Standardparameter\n1\n\n" + Text_Of(tables);
    tables.tables[EC1_NEUTRAL_TABLE - 1]->loaded = 0;
    tables.numbers[EC1_DATA_SECOND] = 4;
    seed += "#NAD\nDeutschland\n2\n\n" + Text_Of(tables);
    Free_Load_Tables(&tables);
    Fuzz_Clear_Folder();
    return {seed, std::string(kDefinitions)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    setenv("DATA", Fuzz_Folder(), 1);
    setenv("DRAM", Fuzz_Folder(), 1);
    Put_Files(data, size);
    NADEC1Tables tables{};
    Read_Load_Table_Definitions(&tables);
    Reset_Load_Tables(&tables);
    Read_NAD_EC1_Tables(1, "Deutschland", &tables);
    Check_Ranges(tables);
    Apply_NAD_Flags_EC1(&tables, 1);
    Check_Ranges(tables);
    const std::string text = Text_Of(tables);
    NADEC1Tables back{};
    Read_Load_Table_Definitions(&back);
    Fuzz_Read_Text(text, [&](FILE* f) { return Read_Load_Table_Values(f, &back); });
    Check_Ranges(back);
    FUZZ_CHECK(Text_Of(back) == text);
    Free_Load_Tables(&back);
    Free_Load_Tables(&tables);
    return 0;
}
