// Fuzz target: the section exchange file of a position, read into an imported section.  A section
// that reads holds the file's text up to its first zero byte, with type and name; every block of
// it walks to its end, its values and renaming keep the text's length, it goes through the store
// unchanged, and the section list file written from it reads block by block without harm.
#include "fuzz/imported_files_fuzz.h"

namespace {

const char* const kKeywords[] = {"OBJECT", "NODES", "LINES", "NEWLINES", "FEMVALUES", "POLYS", "NEWPOLYS", "PICTURE",
                                 "VALUES"};
const char* const kValueKeys[] = {".A__", ".I11", ".I22", ".W1+", ".W1-", ".W2+", ".W2-", ".IT_", ".CM_", ".iM_",
                                  ".r1_", ".r2_", ".rom", ".EY_", ".EZ_", ".YMN", ".YMX", ".ZMN", ".ZMX", ".YM_",
                                  ".ZM_", ".ALF"};

void Check_Blocks(const ImportedSection* entry) {
    for (const char* keyword : kKeywords) {
        int count = -7;
        if (!Find_Imported_Section_Block(entry, keyword, &count)) continue;
        for (const char* line = Next_Imported_Section_Line(); line != nullptr; line = Next_Imported_Section_Line())
            FUZZ_CHECK(line >= entry->text && line < entry->text + entry->size - 1);
    }
    for (const char* key : kValueKeys) {
        double value = 0.0;
        Get_Imported_Section_Value(entry, key, &value);
    }
}

// The section comes back from the store as it went in; the entry, held as a descriptor would
// hold it, stays behind the store's section.
void Check_Store(ImportedSection* entry) {
    FUZZ_CHECK(Write_Imported_Section_Store(-1) == 1);
    Add_Imported_Section_Reference(entry, 1);
    Read_Imported_Section_Store(-1);
    FUZZ_CHECK(Count_Imported_Sections() == 2 && Get_Imported_Section_Index(entry) == 2);
    FUZZ_CHECK(Compare_Imported_Sections(Get_First_Imported_Section(), entry) == 0);
    Delete_Imported_Section(entry);
}

void Check_List_File() {
    FUZZ_CHECK(Write_Section_List_File() == 0);
    FILE* stream = Open_Section_List_File("r");
    FUZZ_CHECK(stream != nullptr);
    SectionListBlock block;
    for (int read_extension : {0, 1}) {
        const int status = Read_Section_List_Block(stream, 1, read_extension, &block);
        FUZZ_CHECK(status >= SECTION_LIST_BLOCK_READ && status <= SECTION_LIST_TOO_MANY_LINES);
    }
    std::fclose(stream);
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds = {Fuzz_Thin_Walled_Answer(), Fuzz_Thick_Walled_Answer()};
    // The file as this program writes it for the cross-section program.
    Fuzz_Start_Position();
    const SectionExchangeNode nodes[] = {{1, 0, 0}, {2, 10, 0}, {3, 10, 5}};
    const SectionExchangeLine lines[] = {{1, 1, 2, 0, {1, 1, 0, 90, 0, 0.5, 0, 0, 0}},
                                         {2, 2, 3, 2, {1, 0.5, 0.2, 0, 45, 0, 0, 0, 0}}};
    const SectionExchangeValues values = {3, {2.5, 1e-3, 40}};
    const SectionExchangeModel model = {"Winkel", 3, 3, 2, nodes, lines, &values};
    if (Export_Section_To_Exchange_File(&model) != nullptr) seeds.push_back(Fuzz_File_Text(Get_Section_Exchange_File_Path()));
    Reset_Imported_Sections();
    Fuzz_Clear_Folder();
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    Fuzz_Start_Position();
    Fuzz_Put_File("P001XPRT.TMP", data, size);
    ImportedSection* entry = New_Imported_Section();
    Read_Section_Exchange_File(entry);
    Fuzz_Check_Section(entry);
    if (entry->type == IMPORTED_SECTION_EMPTY && entry->size == 0) {
        FUZZ_CHECK(Find_Imported_Section_Block(entry, "OBJECT", nullptr) == 0);
    } else {
        // The text is the file up to its first zero byte.
        const std::size_t length = strnlen(reinterpret_cast<const char*>(data), size);
        FUZZ_CHECK(static_cast<std::size_t>(entry->size) == length + 1);
        FUZZ_CHECK(std::memcmp(entry->text, data, length) == 0);
        Check_Blocks(entry);
        Check_Store(entry);
        entry = Get_First_Imported_Section();
        const int text_size = entry->size;
        Rename_Imported_Section(entry, "Umbenannt");
        FUZZ_CHECK(entry->size == text_size && std::strlen(entry->name) == IMPORTED_SECTION_NAME_SIZE);
        Check_List_File();
    }
    Reset_Imported_Sections();
    return 0;
}
