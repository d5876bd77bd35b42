// Fuzz target: the profile database of the profile manager (200-byte records), read record by
// record from the input and, as DATA/ProfilData.bin, searched by name.  A record read holds its
// type letter, flags and names in range and writes 200 bytes that read back to a record writing
// the same bytes.
#include <cstring>

#include "fuzz/fuzz_folder.h"
#include "fuzz/fuzz_support.h"
#include "catalogues/catalogues.h"

namespace {

void Check_Record(const ProfileDatabaseRecord& r) {
    FUZZ_CHECK(r.type_letter == 0 || std::strchr("DUTLRKZEFO", r.type_letter) != nullptr);
    FUZZ_CHECK(r.byte3 >= 0 && r.byte3 <= 255);
    FUZZ_CHECK((r.flag7 == 0 || r.flag7 == 1) && (r.flag6 == 0 || r.flag6 == 1));
    FUZZ_CHECK(r.field_3_5 >= 0 && r.field_3_5 <= 7 && r.field_0_2 >= 0 && r.field_0_2 <= 7);
    const std::size_t first = r.first_name != nullptr ? std::strlen(r.first_name) : 0;
    const std::size_t second = r.second_name != nullptr ? std::strlen(r.second_name) : 0;
    FUZZ_CHECK(first + second <= PROFILE_DATABASE_NAME_AREA);
}

void Free_Names(ProfileDatabaseRecord* r) {
    Free_Mem(MEM_HERE, r->first_name);
    Free_Mem(MEM_HERE, r->second_name);
    r->first_name = r->second_name = nullptr;
}

std::string Bytes_Of(const ProfileDatabaseRecord& r, int scramble) {
    bool ok = false;
    std::string bytes = Fuzz_Written_Text([&](FILE* f) { return Write_Profile_Database_Record(f, &r, scramble); }, &ok);
    FUZZ_CHECK(ok && bytes.size() == PROFILE_DATABASE_RECORD_SIZE);
    return bytes;
}

ProfileDatabaseRecord Record(char type, const char* first, const char* second, float height, float width) {
    ProfileDatabaseRecord r{};
    r.type_letter = type;
    r.first_name = const_cast<char*>(first);
    r.second_name = const_cast<char*>(second);
    r.byte3 = 17;
    r.flag7 = 1;
    r.field_3_5 = 5;
    for (int i = 0; i < PROFILE_DATABASE_VALUES; ++i) r.values[i] = 0.5f * static_cast<float>(i);
    r.values[PROFILE_DATABASE_VALUE_H] = height;
    r.values[PROFILE_DATABASE_VALUE_B] = width;
    return r;
}

}  // namespace

// A small database sorted by first name, written with several scrambling parameters.
std::vector<std::string> Fuzz_Seeds() {
    const ProfileDatabaseRecord records[] = {
        Record('D', "HEB200", "HEB 200", 20.0f, 20.0f),
        Record('D', "IPE300", "IPE 300", 30.0f, 15.0f),
        Record('K', "R21.3X2.0", "RO 21.3x2.0", 2.13f, 2.13f),
        Record('Z', "Z100", "Z 100", 10.0f, 5.5f),
    };
    std::string database;
    int scramble = 0;
    for (const ProfileDatabaseRecord& r : records) database += Bytes_Of(r, scramble += 4);
    return {database, database.substr(0, PROFILE_DATABASE_RECORD_SIZE)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    FILE* stream = Fuzz_Stream(data, size);
    ProfileDatabaseRecord record{};
    char first_name[64] = "", second_name[64] = "";
    while (Read_Profile_Database_Record(stream, &record)) {
        Check_Record(record);
        if (first_name[0] == '\0' && record.first_name != nullptr)
            std::snprintf(first_name, sizeof first_name, "%s", record.first_name);
        if (second_name[0] == '\0' && record.second_name != nullptr)
            std::snprintf(second_name, sizeof second_name, "%s", record.second_name);
        const std::string bytes = Bytes_Of(record, 9);
        ProfileDatabaseRecord back{};
        FUZZ_CHECK(Fuzz_Read_Text(bytes, [&](FILE* f) { return Read_Profile_Database_Record(f, &back) ? 0 : 1; }) == 0);
        Check_Record(back);
        FUZZ_CHECK(Bytes_Of(back, 9) == bytes);
        Free_Names(&back);
        Free_Names(&record);
    }
    std::fclose(stream);

    // The same bytes as the database file, searched by the names it holds and by others.
    Reset_Profile_Database();
    setenv("DATA", Fuzz_Folder(), 1);
    Fuzz_Put_File("ProfilData.bin", data, size);
    for (const char* name : {static_cast<const char*>(first_name), static_cast<const char*>(second_name), "HEB 200", "zzz"}) {
        const ProfileDatabaseRecord* found = Get_Profile_Database_Record(name);
        if (found != nullptr) Check_Record(*found);
        ProfileTableRecord table{};
        if (Copy_Database_Profile_to_Table_Record(name, &table))
            FUZZ_CHECK(strnlen(table.name, sizeof table.name) < sizeof table.name);
    }
    Reset_Profile_Database();
    return 0;
}
