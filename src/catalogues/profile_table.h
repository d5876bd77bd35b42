// Rolled-profile table DATA/PROFIL, the profile values and type of a profile name, and the
// registry of profiles used in a run.
//
// The table is a binary file of 160-byte records sorted by name (upper-case bytes compared as
// unsigned values): 16 bytes name padded with blanks, 35 little-endian floats, 4 bytes type text
// whose last byte is the type letter.  The record count is the file size / 160.  What the value
// positions hold is fixed in docs/profile-database.md.  The last answer of
// Get_Rolled_Profile_Values is cached; the registry only grows during the run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>

enum {
    PROFILE_TABLE_RECORD_SIZE = 160,
    PROFILE_TABLE_NAME_SIZE = 16,
    PROFILE_VALUE_COUNT = 35,
    PROFILE_TABLE_SEARCH_ROUNDS = 11,
    PROFILE_DATABASE_RESULT = 0x10000,  // Get_Rolled_Profile_Values: values from the database
    REGISTERED_PROFILE_ID_BASE = 0x20000,
};

// Profile type numbers of Get_Profile_Type.
enum {
    PROFILE_TYPE_UNKNOWN = 0,
    PROFILE_TYPE_I = 1,
    PROFILE_TYPE_T = 2,
    PROFILE_TYPE_CHANNEL = 3,
    PROFILE_TYPE_RECTANGULAR_HOLLOW = 4,
    PROFILE_TYPE_ANGLE = 5,
    PROFILE_TYPE_Z = 6,
    PROFILE_TYPE_ROUND_TUBE = 7,
    PROFILE_TYPE_FLAT_BAR = 11,
    PROFILE_TYPE_ROUND_BAR = 12,
};

// Why the last Get_Rolled_Profile_Values gave no values (PROFILE_LOOKUP_FOUND when it did).
enum ProfileLookupStatus {
    PROFILE_LOOKUP_FOUND = 0,
    PROFILE_LOOKUP_UNKNOWN = 1,       // the name is in neither table nor database
    PROFILE_LOOKUP_NO_DATA = 2,       // the variable DATA is not set
    PROFILE_LOOKUP_NO_TABLE = 3,      // DATA/PROFIL cannot be opened
    PROFILE_LOOKUP_BAD_TABLE = 4,     // DATA/PROFIL holds no whole record, or the profile's record holds
                                      // a value that is no finite number
};

struct RegisteredProfile {
    int id;
    int type;
    char name[36];
    float values[PROFILE_VALUE_COUNT];
};

// Little-endian IEEE float of a table or database record.
inline float Profile_Float_From_Bytes(const unsigned char* p) {
    std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
inline void Profile_Float_To_Bytes(float value, unsigned char* p) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

// Values and type text (4 characters and a terminator) of a profile name.  Returns 0x10000 for
// values from the database, the 1-based table record number for values from the table, 0 when
// unknown or when the table cannot be read: then the values are 0, the type text is "ERR" and
// Get_Rolled_Profile_Status says why.  The answer for the same name again comes from the cache.
int Get_Rolled_Profile_Values(const char* name, float values[PROFILE_VALUE_COUNT], char type_text[5]);
// Why the last Get_Rolled_Profile_Values found nothing (PROFILE_LOOKUP_FOUND after a success).
ProfileLookupStatus Get_Rolled_Profile_Status(void);
// A lookup that could not read the table (DATA unset, DATA/PROFIL missing, unreadable or with a
// damaged record) gives no values, so what depends on the profile cannot be computed: the first
// such lookup since the clear is kept.  Returns its status (PROFILE_LOOKUP_FOUND: none) with the
// table's path and the profile's name (valid until the next clear); outputs may be null.
int Get_Profile_Table_Problem(const char** path, const char** profile);
void Clear_Profile_Table_Problem(void);
// Keeps a lookup's problem (NO_DATA, NO_TABLE, BAD_TABLE; FOUND and UNKNOWN are none) when none
// is kept since the clear: every reader of the table that looks up a profile's values says so.
void Note_Profile_Table_Problem(ProfileLookupStatus status, const char* path, const char* profile);
// Profile type number of a name (by its database record when the profile manager is available,
// else by its first characters); 0 when unknown.
int Get_Profile_Type(const char* name);
// Bisection over the n records of an open table (at most 11 rounds); the 1-based record number
// with its 35 values and type text, or 0 with the values zeroed and the type text "ERR".
int Search_Profile_Table(const char* name, FILE* table, int record_count, float values[PROFILE_VALUE_COUNT],
                         char type_text[5]);
// 1 when Search_Profile_Table gives 0, else 0.
int Is_Profile_Not_In_Table(const char* name, FILE* table, int record_count, float values[PROFILE_VALUE_COUNT],
                            char type_text[5]);
// The number of rounds the last Search_Profile_Table needed (for tests and tools).
int Get_Profile_Table_Search_Rounds(void);

// Registers a profile by name (trimmed) and returns its id 0x20000 + position; the existing id
// for a name registered before; 0 for an unknown name or when the registry cannot grow.
int Register_Rolled_Profile(const char* name);
// Copies min(count, 35) values of a registered profile (the rest up to count zeroed) and its
// type; returns its id, or 0 when no profile of that name / id is registered.
int Get_Registered_Profile_by_Name(const char* name, float* values, int count, int* type);
int Get_Registered_Profile_by_Id(int id, char* name, int name_size, float* values, int count, int* type);

// Forms with every argument by reference and names as characters with a length (at most 35 used).
// Get_Rolled_Profile_Values_Fixed sets result to -1 unless the profile manager is available.
void Get_Rolled_Profile_Values_Fixed(int* result, float* values, const char* name, int length);
void Register_Rolled_Profile_Fixed(int* id, const char* name, int length);
void Get_Registered_Profile_by_Name_Fixed(int* id, float* values, const int* count, int* type, const char* name,
                                          int length);
// Returns the name in the caller's field of name_length characters, padded with blanks.
void Get_Registered_Profile_by_Id_Fixed(int* id, const int* id_in, float* values, const int* count, int* type,
                                        char* name, int name_length);

// Test support: empties the cache and the registry.
void Reset_Profile_Table(void);
