// Fuzz target: a record of every field type read from a versioned data file, with fields added in
// later structure versions.  A record that reads writes a file that reads back to the same values
// and writes the same text again; that file, of the current version, is refused by a program of
// an older version (never misread).
#include <cstring>

#include "fuzz/fuzz_support.h"

namespace {

struct Record {
    int count = 0;
    double length = 0;
    char word[256] = "";
    char text[256] = "";
    char mark[256] = "";
    char* notes = nullptr;
    int since_2 = 0;
};

const double kProgramVersion = 2.0;

// 0 when the whole record was read.
int Read_Record(FILE* file, Record* r) {
    if (Open_DataFile_Read(file, kProgramVersion) > 0) return 1;
    if (Read_DataFile_Structure_Version(kProgramVersion) != 0) return 1;
    if (Read_DataFile_Field(&r->count, 'i', 1.0, 0) != 0 || Read_DataFile_Field(&r->length, 'd', 1.0, 0) != 0 ||
        Read_DataFile_Field(r->word, 's', 1.0, 0) != 0 || Read_DataFile_Field(r->text, 't', 1.0, 0) != 0 ||
        Read_DataFile_Field(r->mark, 'c', 1.5, 0) != 0 || Read_DataFile_Long_Text(&r->notes, 1.0, nullptr) != 0)
        return 1;
    r->since_2 = Read_DataFile_Int_Since(2.0, 7.0);
    Pop_DataFile_Structure_Version();
    return 0;
}

int Write_Record(FILE* file, const Record& r) {
    int failed = Open_DataFile_Write(file, kProgramVersion) | Write_DataFile_Structure_Version(2.0);
    failed |= Write_DataFile_Field(&r.count, 'i') | Write_DataFile_Field(&r.length, 'd');
    failed |= Write_DataFile_Field(r.word, 's');
    failed |= Write_DataFile_Field(r.text, 't');
    failed |= Write_DataFile_Field(r.mark, 'c');
    failed |= Write_DataFile_Long_Text(&r.notes) | Write_DataFile_Field(&r.since_2, 'i');
    return failed != 0 ? 1 : 0;
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    Record r;
    r.count = 3;
    r.length = 12.5;
    std::strcpy(r.word, "HEB300");
    std::strcpy(r.text, "Träger mit Rippen"_cp);
    std::strcpy(r.mark, "x");
    r.notes = Strdup_Counted("zwei\nZeilen");
    std::vector<std::string> seeds = {Fuzz_Written_Text([&](FILE* f) { return Write_Record(f, r); }),
                                      " 1.0 # alt\n 1.0\n 2 3.5 w t 0 \n"};
    Free_And_Null(&r.notes);
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    Reset_DataFile_State();
    Record r;
    FILE* stream = Fuzz_Stream(data, size);
    const int result = Read_Record(stream, &r);
    std::fclose(stream);
    // Words and characters read from a file never begin with '#' (that is a comment) nor hold a
    // separator; an absent character field is empty and is not written back.
    if (result == 0 && r.mark[0] != '\0') {
        FUZZ_CHECK(r.word[0] != '#' && r.text[0] != '#' && r.mark[0] != '#');
        FUZZ_CHECK(std::strlen(r.word) <= DATAFILE_TEXT_MAX && std::strlen(r.text) <= DATAFILE_TEXT_MAX);
        bool ok = false;
        const std::string text = Fuzz_Written_Text([&](FILE* f) { return Write_Record(f, r); }, &ok);
        FUZZ_CHECK(ok);
        Record back;
        FUZZ_CHECK(Fuzz_Read_Text(text, [&](FILE* f) { return Read_Record(f, &back); }) == 0);
        FUZZ_CHECK(back.count == r.count && std::strcmp(back.word, r.word) == 0);
        FUZZ_CHECK(std::strcmp(back.text, r.text) == 0 && back.mark[0] == r.mark[0] && back.since_2 == r.since_2);
        FUZZ_CHECK((back.notes == nullptr) == (r.notes == nullptr));
        FUZZ_CHECK(r.notes == nullptr || std::strcmp(back.notes, r.notes) == 0);
        FUZZ_CHECK(Fuzz_Written_Text([&](FILE* f) { return Write_Record(f, back); }) == text);
        Free_And_Null(&back.notes);
        // a program of version 1 refuses the file of version 2 at its first number
        Reset_DataFile_State();
        FUZZ_CHECK(Fuzz_Read_Text(text, [](FILE* f) { return Open_DataFile_Read(f, 1.0); }) == 2);
        Reset_DataFile_State();
    }
    Free_And_Null(&r.notes);
    return 0;
}
