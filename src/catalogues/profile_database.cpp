// Profile database reader and writer, the list of loaded database records, the availability
// test of the profile manager and the lookup of a profile by name.
//
// State: the two run switches of the profile manager, the kept availability of the section modeller, the list of
// loaded records (appended, never freed during the run, so pointers handed out stay valid) and
// the static ProfileTableRecord of Find_Profile_By_Name (overwritten by every call).
#include "catalogues/profile_database.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "base/base.h"
#include "platform/platform.h"
#include "catalogues/profile_table.h"

static_assert(PROFILE_VALUE_R2 + 1 == PROFILE_TABLE_RECORD_VALUES, "a table record ends with the toe radius");

namespace {

// Run switches: enabled by the girder records' first profile access, the availability tested
// once and then kept (-1: not tested yet).
int ProfileManagerEnabled = 0;
int ProfileManagerAvailable = -1;

const char kTypeLetters[10] = {'D', 'U', 'T', 'L', 'R', 'K', 'Z', 'E', 'F', 'O'};

int section_modeller_available = -1;

ProfileDatabaseRecord* loaded_head = nullptr;
ProfileDatabaseRecord* loaded_tail = nullptr;

ProfileTableRecord found_record;

// The last record that Find_Profile_By_Name found in DATA/PROFIL in the batch run, with its key
// and the identity of the table it was read from (a position's defaults look the same profile
// up several times); valid only while the table on the disk is that file unchanged.
struct TableHit {
    bool valid = false;
    std::string path;
    char key[16] = "";
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    ProfileTableRecord record{};
};
TableHit table_hit;
int table_reads = 0;

bool Same_Table(const TableHit& hit, const struct stat& st) {
    return hit.device == st.st_dev && hit.inode == st.st_ino && hit.size == st.st_size &&
           hit.modified.tv_sec == st.st_mtim.tv_sec && hit.modified.tv_nsec == st.st_mtim.tv_nsec;
}

int Upper(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

bool Names_Equal(const char* a, const char* b) {
    return a != nullptr && b != nullptr && Compare_Profile_Database_Names(a, b) == 0;
}

unsigned char Mask(int parameter) { return static_cast<unsigned char>(0x5C + 37 * (parameter & 15)); }
int Rotation(int parameter) { return 1 + (parameter & 15) % 7; }

// Executable test of a file below the folder of an environment setting; 1 or 0.
int Is_Executable_Below(const char* setting, const char* relative) {
    const char* folder = DOZIzoVir(setting);
    if (folder == nullptr || *folder == '\0') return 0;
    std::string path = std::string(folder) + "/" + relative;
    return access(path.c_str(), X_OK) == 0 ? 1 : 0;
}

char* Copy_Name(const unsigned char* bytes, int length) {
    char* name = static_cast<char*>(Alloc_Mem(MEM_HERE, length + 1));
    if (name == nullptr) return nullptr;
    std::memcpy(name, bytes, static_cast<std::size_t>(length));
    name[length] = '\0';
    return name;
}

void Free_Names(ProfileDatabaseRecord* record) {
    Free_Mem(MEM_HERE, record->first_name);
    Free_Mem(MEM_HERE, record->second_name);
    record->first_name = nullptr;
    record->second_name = nullptr;
}

// Reads record number index (0-based) into record after freeing its names; 1 when read.
int Read_Record_At(FILE* file, long index, ProfileDatabaseRecord* record) {
    Free_Names(record);
    if (std::fseek(file, index * PROFILE_DATABASE_RECORD_SIZE, SEEK_SET) != 0) return 0;
    return Read_Profile_Database_Record(file, record);
}

// Bisection over the first names (the file is sorted by them); 1 when found.
int Bisect_First_Names(FILE* file, long last_offset, const char* name, ProfileDatabaseRecord* record) {
    long hi = last_offset / PROFILE_DATABASE_RECORD_SIZE, lo = 0;
    long mid = last_offset / (2 * PROFILE_DATABASE_RECORD_SIZE);
    if (mid == 0) return 0;
    for (int guard = 0; guard < 64; ++guard) {
        if (!Read_Record_At(file, mid, record) || record->first_name == nullptr) return 0;
        int order = Compare_Profile_Database_Names(record->first_name, name);
        if (order == 0) return 1;
        long next;
        if (order < 0) {
            next = (hi + mid) / 2;
            lo = mid;
        } else {
            next = (lo + mid) / 2;
            hi = mid;
        }
        if (next == mid) return 0;
        mid = next;
    }
    return 0;
}

// Linear scan for a record whose second name equals name; 1 when found.
int Scan_Second_Names(FILE* file, const char* name, ProfileDatabaseRecord* record) {
    Free_Names(record);
    std::rewind(file);
    while (Read_Profile_Database_Record(file, record)) {
        if (Names_Equal(record->second_name, name)) return 1;
        Free_Names(record);
    }
    return 0;
}

}  // namespace

int Compare_Profile_Database_Names(const char* a, const char* b) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
    for (;; ++p, ++q) {
        int x = Upper(*p), y = Upper(*q);
        if (x != y || x == 0) return x - y;
    }
}

unsigned char Scramble_Profile_Name_Byte(unsigned char byte, int parameter) {
    unsigned x = static_cast<unsigned char>(byte ^ Mask(parameter));
    int r = Rotation(parameter);
    return static_cast<unsigned char>((x << r) | (x >> (8 - r)));
}

unsigned char Unscramble_Profile_Name_Byte(unsigned char byte, int parameter) {
    unsigned x = byte;
    int r = Rotation(parameter);
    return static_cast<unsigned char>(((x >> r) | (x << (8 - r))) ^ Mask(parameter));
}

void Set_Profile_Manager_Enabled(int on) { ProfileManagerEnabled = on != 0; }
int Get_Profile_Manager_Enabled(void) { return ProfileManagerEnabled; }

int Is_Profile_Manager_Available(void) {
    if (!ProfileManagerEnabled) return 0;
    if (ProfileManagerAvailable == 0 || ProfileManagerAvailable == 1) return ProfileManagerAvailable;
    ProfileManagerAvailable = Is_Executable_Below("EXEC", "Deredud.exe");
    return ProfileManagerAvailable;
}

int Is_Section_Modeller_Available(void) {
    if (section_modeller_available == 0 || section_modeller_available == 1) return section_modeller_available;
    section_modeller_available = Is_Executable_Below("EXEC", "Z3-Uvid/Zevuzo.exe");
    return section_modeller_available;
}

int Read_Profile_Database_Record(FILE* stream, ProfileDatabaseRecord* record) {
    if (stream == nullptr || record == nullptr) return 0;
    unsigned char head[5], names[PROFILE_DATABASE_NAME_AREA], raw[4 * PROFILE_DATABASE_VALUES];
    if (std::fread(head, 1, sizeof head, stream) != sizeof head) return 0;
    if (std::fread(names, 1, sizeof names, stream) != sizeof names) return 0;
    // A record cut short at the end of the file is not a record.
    if (std::fread(raw, 1, sizeof raw, stream) != sizeof raw) return 0;

    record->type_letter = head[0] < 160 ? kTypeLetters[head[0] >> 4] : 0;
    const int parameter = head[0] & 15;
    const int len1 = head[1], len2 = head[2];
    record->byte3 = head[3];
    record->flag7 = (head[4] >> 7) & 1;
    record->flag6 = (head[4] >> 6) & 1;
    record->field_3_5 = (head[4] >> 3) & 7;
    record->field_0_2 = head[4] & 7;
    record->first_name = nullptr;
    record->second_name = nullptr;
    if (len1 + len2 > 0 && len1 + len2 <= PROFILE_DATABASE_NAME_AREA) {
        for (int i = 0; i < len1 + len2; ++i) names[i] = Unscramble_Profile_Name_Byte(names[i], parameter);
        if (len2 > 0) record->second_name = Copy_Name(names + len1, len2);
        if (len1 > 0) record->first_name = Copy_Name(names, len1);
    }
    for (int i = 0; i < PROFILE_DATABASE_VALUES; ++i) record->values[i] = Profile_Float_From_Bytes(raw + 4 * i);
    float* v = record->values;
    v[PROFILE_DATABASE_VALUE_RADIUS_OF_GYRATION_Y] *= 0.1f;
    v[PROFILE_DATABASE_VALUE_RADIUS_OF_GYRATION_Z] *= 0.1f;
    if (record->type_letter == 'Z')
        v[PROFILE_DATABASE_VALUE_B] = 2.0f * v[PROFILE_DATABASE_VALUE_B] - v[PROFILE_DATABASE_VALUE_T_W];
    return 1;
}

int Write_Profile_Database_Record(FILE* stream, const ProfileDatabaseRecord* record, int scramble) {
    if (stream == nullptr || record == nullptr) return 1;
    const int len1 = record->first_name ? static_cast<int>(std::strlen(record->first_name)) : 0;
    const int len2 = record->second_name ? static_cast<int>(std::strlen(record->second_name)) : 0;
    if (len1 + len2 > PROFILE_DATABASE_NAME_AREA || len1 > 255 || len2 > 255) return 1;
    unsigned char bytes[PROFILE_DATABASE_RECORD_SIZE] = {};
    int type_index = 15;
    for (int i = 0; i < 10; ++i)
        if (record->type_letter == kTypeLetters[i]) type_index = i;
    bytes[0] = static_cast<unsigned char>(type_index << 4 | (scramble & 15));
    bytes[1] = static_cast<unsigned char>(len1);
    bytes[2] = static_cast<unsigned char>(len2);
    bytes[3] = static_cast<unsigned char>(record->byte3);
    bytes[4] = static_cast<unsigned char>((record->flag7 & 1) << 7 | (record->flag6 & 1) << 6 |
                                          (record->field_3_5 & 7) << 3 | (record->field_0_2 & 7));
    for (int i = 0; i < len1; ++i)
        bytes[5 + i] = Scramble_Profile_Name_Byte(static_cast<unsigned char>(record->first_name[i]), scramble);
    for (int i = 0; i < len2; ++i)
        bytes[5 + len1 + i] = Scramble_Profile_Name_Byte(static_cast<unsigned char>(record->second_name[i]), scramble);
    float values[PROFILE_DATABASE_VALUES];
    std::memcpy(values, record->values, sizeof values);
    values[PROFILE_DATABASE_VALUE_RADIUS_OF_GYRATION_Y] /= 0.1f;
    values[PROFILE_DATABASE_VALUE_RADIUS_OF_GYRATION_Z] /= 0.1f;
    if (record->type_letter == 'Z')
        values[PROFILE_DATABASE_VALUE_B] = (values[PROFILE_DATABASE_VALUE_B] + values[PROFILE_DATABASE_VALUE_T_W]) / 2.0f;
    for (int i = 0; i < PROFILE_DATABASE_VALUES; ++i) Profile_Float_To_Bytes(values[i], bytes + 44 + 4 * i);
    return std::fwrite(bytes, 1, sizeof bytes, stream) == sizeof bytes ? 0 : 1;
}

ProfileDatabaseRecord* Load_Profile_Database_Record(const char* name) {
    if (name == nullptr) return nullptr;
    const char* data = DOZIzoVir("DATA");
    if (data == nullptr) return nullptr;
    const std::string path = std::string(data) + "/ProfilData.bin";
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return nullptr;
    auto* record = static_cast<ProfileDatabaseRecord*>(Calloc_Mem(MEM_HERE, 1, sizeof(ProfileDatabaseRecord)));
    if (record == nullptr) {
        std::fclose(file);
        return nullptr;
    }
    bool found = Read_Profile_Database_Record(file, record) && Names_Equal(record->first_name, name);
    if (!found) {
        Free_Names(record);
        if (std::fseek(file, -PROFILE_DATABASE_RECORD_SIZE, SEEK_END) == 0) {
            const long last_offset = std::ftell(file);
            found = last_offset >= 0 && Read_Profile_Database_Record(file, record) &&
                    Names_Equal(record->first_name, name);
            if (!found && last_offset > 0) found = Bisect_First_Names(file, last_offset, name, record);
        }
    }
    if (!found) found = Scan_Second_Names(file, name, record);
    std::fclose(file);
    // A record with a value that is no finite number (nan, inf) is damaged: it gives no profile.
    for (int i = 0; found && i < PROFILE_DATABASE_VALUES; ++i) found = std::isfinite(record->values[i]);
    if (!found) {
        Free_Names(record);
        Free_Mem(MEM_HERE, record);
        return nullptr;
    }
    record->next = nullptr;
    return record;
}

ProfileDatabaseRecord* Get_Profile_Database_Record(const char* name) {
    if (name == nullptr) return nullptr;
    for (ProfileDatabaseRecord* r = loaded_head; r != nullptr; r = r->next)
        if (Names_Equal(r->first_name, name) || Names_Equal(r->second_name, name)) return r;
    ProfileDatabaseRecord* record = Load_Profile_Database_Record(name);
    if (record == nullptr) return nullptr;
    record->next = nullptr;
    if (loaded_tail != nullptr)
        loaded_tail->next = record;
    else
        loaded_head = record;
    loaded_tail = record;
    return record;
}

void Copy_Profile_Database_Values(const ProfileDatabaseRecord* record, float* values) {
    for (int i = PROFILE_VALUE_H; i <= PROFILE_VALUE_TAN_ALPHA; ++i)
        values[i] = record->values[i - PROFILE_VALUE_H + PROFILE_DATABASE_VALUE_H];
    for (int i = PROFILE_VALUE_I_Y; i <= PROFILE_VALUE_R2; ++i)
        values[i] = record->values[i - PROFILE_VALUE_I_Y + PROFILE_DATABASE_VALUE_I_Y];
}

int Copy_Database_Profile_to_Table_Record(const char* name, ProfileTableRecord* table_record) {
    if (table_record == nullptr) return 0;
    const ProfileDatabaseRecord* record = Get_Profile_Database_Record(name);
    if (record == nullptr) return 0;
    table_record->type_letter = static_cast<char>(record->type_letter);
    Copy_Profile_Database_Values(record, table_record->values);
    const char* shown = record->second_name != nullptr ? record->second_name : "neues Profil   ";
    std::strncpy(table_record->name, shown, PROFILE_TABLE_RECORD_NAME);
    table_record->name[PROFILE_TABLE_RECORD_NAME] = '\0';
    return 1;
}

ProfileTableRecord* Find_Profile_By_Name(const char* name) {
    if (name == nullptr) return nullptr;
    if (ProfileManagerEnabled && Is_Profile_Manager_Available())
        return Copy_Database_Profile_to_Table_Record(name, &found_record) ? &found_record : nullptr;

    char key[16];
    std::strncpy(key, Copy_Trimmed_Text(name), 15);
    key[15] = '\0';
    const int n = static_cast<int>(std::strlen(key));
    if (n == 0) return nullptr;
    for (int i = 0; i < n; ++i) key[i] = static_cast<char>(Upper(static_cast<unsigned char>(key[i])));
    char padded[16];
    std::memcpy(padded, Copy_Padded_Text(key, 15), 16);

    // A table that cannot be read gives no profile, and the lookup says so
    // (Get_Profile_Table_Problem): what the profile's values would give cannot be computed.
    const char* data = DOZIzoVir("DATA");
    if (data == nullptr) {
        Note_Profile_Table_Problem(PROFILE_LOOKUP_NO_DATA, "$DATA/PROFIL", key);
        return nullptr;
    }
    const std::string path = std::string(data) + "/PROFIL";
    const bool batch = Get_Batch_Refresh_Flag() != 0;
    struct stat st;
    if (batch && table_hit.valid && table_hit.path == path && std::memcmp(table_hit.key, padded, 16) == 0 &&
        stat(path.c_str(), &st) == 0 && Same_Table(table_hit, st)) {
        found_record = table_hit.record;
        return &found_record;
    }
    table_hit.valid = false;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        Note_Profile_Table_Problem(PROFILE_LOOKUP_NO_TABLE, path.c_str(), key);
        return nullptr;
    }
    ++table_reads;
    const bool identified = fstat(fileno(file), &st) == 0;
    unsigned char record[PROFILE_TABLE_RECORD_SIZE];
    bool found = false, any_record = false;
    while (std::fread(record, 1, sizeof record, file) == sizeof record) {
        any_record = true;
        int i = 0;
        while (i < n && Upper(record[i]) == static_cast<unsigned char>(padded[i])) ++i;
        if (i == n) {
            found = true;
            break;
        }
    }
    std::fclose(file);
    if (!any_record) Note_Profile_Table_Problem(PROFILE_LOOKUP_BAD_TABLE, path.c_str(), key);
    if (!found) return nullptr;
    found_record.type_letter = static_cast<char>(record[PROFILE_TABLE_RECORD_SIZE - 1]);
    std::memcpy(found_record.name, padded, 16);
    for (int i = 0; i < PROFILE_TABLE_RECORD_VALUES; ++i) {
        found_record.values[i] = Profile_Float_From_Bytes(record + PROFILE_TABLE_NAME_SIZE + 4 * i);
        if (!std::isfinite(found_record.values[i])) {  // a damaged record gives no profile
            found_record = ProfileTableRecord{};
            Note_Profile_Table_Problem(PROFILE_LOOKUP_BAD_TABLE, path.c_str(), key);
            return nullptr;
        }
    }
    if (batch && identified) {
        table_hit.valid = true;
        table_hit.path = path;
        std::memcpy(table_hit.key, padded, 16);
        table_hit.device = st.st_dev;
        table_hit.inode = st.st_ino;
        table_hit.size = st.st_size;
        table_hit.modified = st.st_mtim;
        table_hit.record = found_record;
    }
    return &found_record;
}

int Get_Profile_Table_Reads(void) { return table_reads; }

void Reset_Profile_Database(void) {
    while (loaded_head != nullptr) {
        ProfileDatabaseRecord* next = loaded_head->next;
        Free_Names(loaded_head);
        Free_Mem(MEM_HERE, loaded_head);
        loaded_head = next;
    }
    loaded_tail = nullptr;
    ProfileManagerEnabled = 0;
    ProfileManagerAvailable = -1;
    section_modeller_available = -1;
    found_record = ProfileTableRecord{};
    table_hit = TableHit{};
    table_reads = 0;
}
