// Rolled-profile table lookup, profile types and the registry of profiles of a run.
//
// State: the cache of the last successful Get_Rolled_Profile_Values (name, values, type text,
// result; valid only while its result is positive), the status of the last lookup, the first
// table problem since it was cleared, the round
// count of the last table search, and the registry (a growable array that only grows; ids are
// 0x20000 + the 1-based position).
#include "catalogues/profile_table.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/base.h"
#include "catalogues/profile_database.h"

static_assert(PROFILE_VALUE_EXTRA_END + 1 == PROFILE_VALUE_COUNT, "one name per profile value");

namespace {

struct LookupCache {
    char name[37] = "";
    float values[PROFILE_VALUE_COUNT] = {};
    char type_text[5] = "";
    int result = 0;
};
LookupCache cache;
ProfileLookupStatus last_status = PROFILE_LOOKUP_FOUND;
int last_rounds = 0;
bool damaged_record = false;  // the last table search found the name in a record with a value that is no number
// The first lookup since Clear_Profile_Table_Problem that found no table to read: the table's
// path, the profile asked for and the status (PROFILE_LOOKUP_FOUND: none).
std::string problem_path, problem_profile;
ProfileLookupStatus problem_status = PROFILE_LOOKUP_FOUND;


struct Registry {
    RegisteredProfile* items = nullptr;
    int count = 0;
    int capacity = 0;
};
Registry registry;

int Upper(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

void Set_Unknown(float values[PROFILE_VALUE_COUNT], char type_text[5]) {
    for (int i = 0; i < PROFILE_VALUE_COUNT; ++i) values[i] = 0.0f;
    std::strcpy(type_text, "ERR");
}

void Clear_Cache() { cache = LookupCache{}; }

// The name of record number (1-based), cut at its first blank or after 15 characters; "" when
// it cannot be read.
void Read_Record_Name(FILE* table, int number, char name[16]) {
    name[0] = '\0';
    unsigned char bytes[PROFILE_TABLE_NAME_SIZE];
    if (std::fseek(table, static_cast<long>(number - 1) * PROFILE_TABLE_RECORD_SIZE, SEEK_SET) != 0) return;
    if (std::fread(bytes, 1, sizeof bytes, table) != sizeof bytes) return;
    int n = 0;
    while (n < 15 && bytes[n] != ' ' && bytes[n] != '\0') {
        name[n] = static_cast<char>(bytes[n]);
        ++n;
    }
    name[n] = '\0';
}

bool Equal_No_Case(const char* key, const char* name) {
    for (;; ++key, ++name) {
        int k = Upper(static_cast<unsigned char>(*key)), r = Upper(static_cast<unsigned char>(*name));
        if (k != r) return false;
        if (k == 0) return true;
    }
}

// Order of the key (upper-cased) against a record name (bytes as stored): <0, 0, >0.
int Key_Order(const char* key, const char* name) {
    for (;; ++key, ++name) {
        int k = Upper(static_cast<unsigned char>(*key)), r = static_cast<unsigned char>(*name);
        if (k == 0 && r == 0) return 0;
        if (r == 0) return 1;
        if (k == 0) return -1;
        if (k != r) return k - r;
    }
}

// Reads values and type text of record number (1-based); 1 when the whole record was read.
int Read_Record_Values(FILE* table, int number, float values[PROFILE_VALUE_COUNT], char type_text[5]) {
    unsigned char bytes[PROFILE_TABLE_RECORD_SIZE - PROFILE_TABLE_NAME_SIZE];
    long offset = static_cast<long>(number - 1) * PROFILE_TABLE_RECORD_SIZE + PROFILE_TABLE_NAME_SIZE;
    if (std::fseek(table, offset, SEEK_SET) != 0) return 0;
    if (std::fread(bytes, 1, sizeof bytes, table) != sizeof bytes) return 0;
    // A value that is no finite number (nan, inf) makes the record damaged: none of it is used.
    for (int i = 0; i < PROFILE_VALUE_COUNT; ++i) {
        values[i] = Profile_Float_From_Bytes(bytes + 4 * i);
        if (!std::isfinite(values[i])) return 0;
    }
    std::memcpy(type_text, bytes + 4 * PROFILE_VALUE_COUNT, 4);
    type_text[4] = '\0';
    return 1;
}

void Trim_Name(const char* name, char* out, int size) { Copy_String_Trim_Pad(name, out, size, 3); }

int Find_Registered(const char* trimmed) {
    for (int i = 0; i < registry.count; ++i)
        if (std::strcmp(registry.items[i].name, trimmed) == 0) return i;
    return -1;
}

void Copy_Registered_Values(const RegisteredProfile& entry, float* values, int count) {
    if (values == nullptr) return;
    for (int i = 0; i < count; ++i) values[i] = i < PROFILE_VALUE_COUNT ? entry.values[i] : 0.0f;
}

// A name given as characters with a length: at most 35 of them, terminated.
std::string Fixed_Name(const char* name, int length) {
    if (name == nullptr || length <= 0) return std::string();
    int n = 0;
    while (n < length && n < 35 && name[n] != '\0') ++n;
    return std::string(name, static_cast<std::size_t>(n));
}

}  // namespace

int Search_Profile_Table(const char* name, FILE* table, int record_count, float values[PROFILE_VALUE_COUNT],
                         char type_text[5]) {
    last_rounds = 0;
    if (name == nullptr || table == nullptr || record_count < 1) {
        Set_Unknown(values, type_text);
        return 0;
    }
    char key[37];
    int n = 0;
    while (n < 36 && name[n] != '\0' && name[n] != ' ') {
        key[n] = name[n];
        ++n;
    }
    key[n] = '\0';

    int lo = 1, hi = record_count, tries = PROFILE_TABLE_SEARCH_ROUNDS, found = 0;
    char name_lo[16], name_hi[16], name_mid[16], name_new[16];
    while (found == 0) {
        ++last_rounds;
        const int mid = (lo + hi) / 2;
        Read_Record_Name(table, lo, name_lo);
        Read_Record_Name(table, hi, name_hi);
        Read_Record_Name(table, mid, name_mid);
        if (Equal_No_Case(key, name_lo)) {
            found = lo;
        } else if (Equal_No_Case(key, name_mid)) {
            found = mid;
        } else if (Equal_No_Case(key, name_hi)) {
            found = hi;
        } else {
            if (--tries == 0) break;
            if (Key_Order(key, name_mid) > 0) {
                const int next = (mid + hi) / 2;
                Read_Record_Name(table, next, name_new);
                if (Key_Order(key, name_new) > 0) {
                    lo = next;
                } else {
                    lo = mid;
                    hi = next;
                }
            } else {
                const int next = (lo + mid) / 2;
                Read_Record_Name(table, next, name_new);
                // The key lies below mid: mid bounds the range from above when the key lies
                // above the new name (the range would otherwise keep its old upper end).
                if (Key_Order(key, name_new) > 0) {
                    lo = next;
                    hi = mid;
                } else {
                    hi = next;
                }
            }
        }
    }
    damaged_record = found != 0 && !Read_Record_Values(table, found, values, type_text);
    if (found == 0 || damaged_record) {
        Set_Unknown(values, type_text);
        return 0;
    }
    return found;
}

int Is_Profile_Not_In_Table(const char* name, FILE* table, int record_count, float values[PROFILE_VALUE_COUNT],
                            char type_text[5]) {
    return Search_Profile_Table(name, table, record_count, values, type_text) == 0 ? 1 : 0;
}

int Get_Profile_Table_Search_Rounds(void) { return last_rounds; }

ProfileLookupStatus Get_Rolled_Profile_Status(void) { return last_status; }

void Note_Profile_Table_Problem(ProfileLookupStatus status, const char* path, const char* profile) {
    if (problem_status != PROFILE_LOOKUP_FOUND || status == PROFILE_LOOKUP_FOUND || status == PROFILE_LOOKUP_UNKNOWN) return;
    problem_status = status;
    problem_path = path != nullptr ? path : "";
    problem_profile = profile != nullptr ? profile : "";
}

void Clear_Profile_Table_Problem(void) {
    problem_status = PROFILE_LOOKUP_FOUND;
    problem_path.clear();
    problem_profile.clear();
}

int Get_Profile_Table_Problem(const char** path, const char** profile) {
    if (path != nullptr) *path = problem_path.c_str();
    if (profile != nullptr) *profile = problem_profile.c_str();
    return problem_status;
}

int Get_Rolled_Profile_Values(const char* name, float values[PROFILE_VALUE_COUNT], char type_text[5]) {
    char trimmed[37];
    Trim_Name(name, trimmed, sizeof trimmed);
    if (cache.result > 0 && trimmed[0] != '\0' && std::strcmp(trimmed, cache.name) == 0) {
        std::memcpy(values, cache.values, sizeof cache.values);
        std::memcpy(type_text, cache.type_text, sizeof cache.type_text);
        last_status = PROFILE_LOOKUP_FOUND;
        return cache.result;
    }

    int result = 0;
    if (Is_Profile_Manager_Available()) {
        const ProfileDatabaseRecord* record = Get_Profile_Database_Record(trimmed);
        if (record == nullptr) {
            Set_Unknown(values, type_text);
            Clear_Cache();
            last_status = PROFILE_LOOKUP_UNKNOWN;
            return 0;
        }
        Copy_Profile_Database_Values(record, values);
        values[PROFILE_VALUE_EXTRA] = record->values[PROFILE_DATABASE_VALUE_EXTRA];
        values[PROFILE_VALUE_EXTRA_GAP] = 0.0f;
        for (int i = PROFILE_VALUE_EXTRA_BLOCK; i <= PROFILE_VALUE_EXTRA_BLOCK_LAST; ++i)
            values[i] = record->values[i - PROFILE_VALUE_EXTRA_BLOCK + PROFILE_DATABASE_VALUE_EXTRA_BLOCK];
        values[PROFILE_VALUE_EXTRA_END] = 0.0f;
        for (int i = PROFILE_VALUE_I_W; i <= PROFILE_VALUE_EXTRA_BLOCK_LAST; ++i)
            if (i != PROFILE_VALUE_EXTRA_GAP && values[i] < 0.0f) values[i] = 0.0f;
        std::strcpy(type_text, "0   ");
        result = PROFILE_DATABASE_RESULT;
    } else {
        // A table that cannot be read leaves no stale values behind: the profile is unknown.
        const char* data = std::getenv("DATA");
        if (data == nullptr) {
            Set_Unknown(values, type_text);
            Clear_Cache();
            last_status = PROFILE_LOOKUP_NO_DATA;
            Note_Profile_Table_Problem(last_status, "$DATA/PROFIL", trimmed);
            return 0;
        }
        const std::string path = std::string(data) + "/PROFIL";
        FILE* table = std::fopen(path.c_str(), "rb");
        if (table == nullptr) {
            Set_Unknown(values, type_text);
            Clear_Cache();
            last_status = PROFILE_LOOKUP_NO_TABLE;
            Note_Profile_Table_Problem(last_status, path.c_str(), trimmed);
            return 0;
        }
        long size = -1;
        if (std::fseek(table, 0, SEEK_END) == 0) size = std::ftell(table);
        const int record_count = size > 0 ? static_cast<int>(size / PROFILE_TABLE_RECORD_SIZE) : 0;
        result = Search_Profile_Table(trimmed, table, record_count, values, type_text);
        std::fclose(table);
        if (result < 1) {
            Clear_Cache();
            last_status = record_count < 1 || damaged_record ? PROFILE_LOOKUP_BAD_TABLE : PROFILE_LOOKUP_UNKNOWN;
            if (last_status == PROFILE_LOOKUP_BAD_TABLE) Note_Profile_Table_Problem(last_status, path.c_str(), trimmed);
            return result;
        }
    }
    std::memcpy(cache.name, trimmed, sizeof cache.name);
    std::memcpy(cache.values, values, sizeof cache.values);
    std::memcpy(cache.type_text, type_text, sizeof cache.type_text);
    cache.result = result;
    last_status = PROFILE_LOOKUP_FOUND;
    return result;
}

int Get_Profile_Type(const char* name) {
    if (name == nullptr) return PROFILE_TYPE_UNKNOWN;
    if (Is_Profile_Manager_Available()) {
        char trimmed[36];
        Trim_Name(name, trimmed, sizeof trimmed);
        const ProfileDatabaseRecord* record = Get_Profile_Database_Record(trimmed);
        if (record != nullptr) {
            switch (record->type_letter) {
            case 'D': return PROFILE_TYPE_I;
            case 'T': return PROFILE_TYPE_T;
            case 'U': return PROFILE_TYPE_CHANNEL;
            case 'R': return PROFILE_TYPE_RECTANGULAR_HOLLOW;
            case 'L': return PROFILE_TYPE_ANGLE;
            case 'Z': return PROFILE_TYPE_Z;
            case 'K': return PROFILE_TYPE_ROUND_TUBE;
            case 'F': return PROFILE_TYPE_FLAT_BAR;
            case 'O': return PROFILE_TYPE_ROUND_BAR;
            default: break;
            }
        }
    }
    const int first = Upper(static_cast<unsigned char>(name[0]));
    const int second = first != 0 ? Upper(static_cast<unsigned char>(name[1])) : 0;
    switch (first) {
    case '1': case 'T': case 0xAB:  // 0xAB: the character "½" of code page 850
        return PROFILE_TYPE_T;
    case 'C': case 'U':
        return PROFILE_TYPE_CHANNEL;
    case 'D': case 'H': case 'I': case 'S': case 'W':
        return PROFILE_TYPE_I;
    case 'F':
        return PROFILE_TYPE_FLAT_BAR;
    case 'L':
        return PROFILE_TYPE_ANGLE;
    case 'M':
        return PROFILE_TYPE_RECTANGULAR_HOLLOW;
    case 'Q':
        return second == 'R' ? PROFILE_TYPE_RECTANGULAR_HOLLOW : PROFILE_TYPE_UNKNOWN;
    case 'R':
        return second == 'R' ? PROFILE_TYPE_RECTANGULAR_HOLLOW : PROFILE_TYPE_ROUND_TUBE;
    case 'Z':
        return PROFILE_TYPE_Z;
    default:
        return PROFILE_TYPE_UNKNOWN;
    }
}

int Register_Rolled_Profile(const char* name) {
    char trimmed[36];
    Trim_Name(name, trimmed, sizeof trimmed);
    int existing = Find_Registered(trimmed);
    if (existing >= 0) return registry.items[existing].id;
    if (registry.count >= registry.capacity) {
        const int capacity = registry.count + 10;
        void* grown = Realloc_Mem(MEM_HERE, registry.items, capacity * static_cast<int>(sizeof(RegisteredProfile)));
        if (grown == nullptr) return 0;
        registry.items = static_cast<RegisteredProfile*>(grown);
        registry.capacity = capacity;
    }
    RegisteredProfile& entry = registry.items[registry.count];
    char type_text[5];
    if (Get_Rolled_Profile_Values(trimmed, entry.values, type_text) <= 0) return 0;
    std::memcpy(entry.name, trimmed, sizeof entry.name);
    entry.type = Get_Profile_Type(trimmed);
    ++registry.count;
    entry.id = REGISTERED_PROFILE_ID_BASE + registry.count;
    return entry.id;
}

int Get_Registered_Profile_by_Name(const char* name, float* values, int count, int* type) {
    char trimmed[36];
    Trim_Name(name, trimmed, sizeof trimmed);
    const int i = Find_Registered(trimmed);
    if (i < 0) return 0;
    Copy_Registered_Values(registry.items[i], values, count);
    if (type != nullptr) *type = registry.items[i].type;
    return registry.items[i].id;
}

int Get_Registered_Profile_by_Id(int id, char* name, int name_size, float* values, int count, int* type) {
    const int i = id - REGISTERED_PROFILE_ID_BASE - 1;
    if (i < 0 || i >= registry.count) return 0;
    const RegisteredProfile& entry = registry.items[i];
    if (name != nullptr && name_size > 0) {
        std::strncpy(name, entry.name, static_cast<std::size_t>(name_size - 1));
        name[name_size - 1] = '\0';
    }
    Copy_Registered_Values(entry, values, count);
    if (type != nullptr) *type = entry.type;
    return entry.id;
}

void Get_Rolled_Profile_Values_Fixed(int* result, float* values, const char* name, int length) {
    if (result == nullptr) return;
    if (!Is_Profile_Manager_Available()) {
        *result = -1;
        return;
    }
    float found[PROFILE_VALUE_COUNT];
    char type_text[5];
    *result = Get_Rolled_Profile_Values(Fixed_Name(name, length).c_str(), found, type_text);
    if (*result > 0 && values != nullptr) std::memcpy(values, found, sizeof found);
}

void Register_Rolled_Profile_Fixed(int* id, const char* name, int length) {
    if (id != nullptr) *id = Register_Rolled_Profile(Fixed_Name(name, length).c_str());
}

void Get_Registered_Profile_by_Name_Fixed(int* id, float* values, const int* count, int* type, const char* name,
                                          int length) {
    const int n = count != nullptr ? *count : 0;
    const int found = Get_Registered_Profile_by_Name(Fixed_Name(name, length).c_str(), values, n, type);
    if (id != nullptr) *id = found;
}

void Get_Registered_Profile_by_Id_Fixed(int* id, const int* id_in, float* values, const int* count, int* type,
                                        char* name, int name_length) {
    const int n = count != nullptr ? *count : 0;
    char buffer[36] = "";
    const int found = Get_Registered_Profile_by_Id(id_in != nullptr ? *id_in : 0, buffer, sizeof buffer, values, n,
                                                   type);
    if (id != nullptr) *id = found;
    if (name != nullptr && name_length > 0) {
        int k = 0;
        for (; k < name_length && buffer[k] != '\0'; ++k) name[k] = buffer[k];
        for (; k < name_length; ++k) name[k] = ' ';
    }
}

void Reset_Profile_Table(void) {
    Clear_Cache();
    last_status = PROFILE_LOOKUP_FOUND;
    last_rounds = 0;
    damaged_record = false;
    Clear_Profile_Table_Problem();
    Free_Mem(MEM_HERE, registry.items);
    registry = Registry{};
}
