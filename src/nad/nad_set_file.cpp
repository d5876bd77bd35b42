// National-annex set files: reader, writer, section finder and the user folder's set-up.
// Nothing here keeps state; the set being read belongs to the caller.
#include "nad/nad_set_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "base/base.h"
#include "nad/nad_names.h"
#include "nad/nad_set.h"
#include "nad/nad_set_flags.h"

namespace {

// Path of a set file; false when the environment lacks the folder or the name does not fit.
bool Build_Set_Path(int file_number, const char* base_name, char* path, int size) {
    if (path == nullptr || size <= 0) return false;
    path[0] = '\0';
    const char* folder = std::getenv(file_number != 0 ? "DRAM" : "DATA");
    if (folder == nullptr) return false;
    int n = file_number != 0 ? std::snprintf(path, size, "%s/NADS/%d.NAD", folder, file_number)
                             : std::snprintf(path, size, "%s/NAD/%s.NAD", folder, base_name ? base_name : "");
    return n >= 0 && n < size;
}

int Worse(int a, int b) {
    if (a == NAD_SET_FILE_DAMAGED || b == NAD_SET_FILE_DAMAGED) return NAD_SET_FILE_DAMAGED;
    if (a == NAD_SET_FILE_NEWER || b == NAD_SET_FILE_NEWER) return NAD_SET_FILE_NEWER;
    return NAD_SET_FILE_READ;
}

bool Is_Unfilled_EC9(const NADEC9Record& r) {
    return r.gamma_M0 == 0 && r.gamma_M1 == 0 && r.gamma_M2 == 0 && r.gamma_Mp == 0 && r.gamma_Mw == 0 &&
           r.gamma_Ms_ser == 0 && r.gamma_Ms_ult == 0 && r.gamma_Ma == 0 && r.gamma_Mp_ser == 0 && r.C_6_15 == 0;
}

void Skip_Rest_Of_Line(FILE* stream) {
    int c;
    while ((c = std::fgetc(stream)) != EOF && c != '\n') {
    }
}

// Reads the set file; *found gets the NAD_SECTION_* bits of the sections it holds.
int Read_Set_File(FILE* stream, NADSet* set, int* found) {
    *found = 0;
    if (stream == nullptr || set == nullptr) return NAD_SET_FILE_DAMAGED;
    int version = 0;
    if (std::fscanf(stream, "NAD/Version %d", &version) != 1) return NAD_SET_FILE_DAMAGED;
    // Header: number, name, flags.  A set without its number or flags word cannot be told from
    // the neutral one, so such a file counts as damaged.
    int status = NAD_SET_FILE_READ;
    int number = -1;
    if (std::fscanf(stream, "%d", &number) != 1 || number < 0) status = NAD_SET_FILE_DAMAGED;
    set->number = number;
    char name[NAD_ACTIVE_NAME_MAX + 1];
    const int length = Read_Guillemet_String(stream, name);
    if (!Is_One_Line_NAD_Name(name)) status = NAD_SET_FILE_DAMAGED;
    // A name is kept whole; one longer than a position can name (99 characters) is no name of a
    // set: its closing guillemet does not follow the 99th character.
    if (length == NAD_ACTIVE_NAME_MAX && std::fgetc(stream) != 0xAF) status = NAD_SET_FILE_DAMAGED;
    static_assert(sizeof set->name > NAD_ACTIVE_NAME_MAX, "a set's name holds every name a file holds");
    std::snprintf(set->name, sizeof set->name, "%s", name);
    if (std::fscanf(stream, "%d", &set->flags) != 1) status = NAD_SET_FILE_DAMAGED;
    // Each section is found wherever it stands; a missing one leaves its record neutral.  The
    // readers of EN 1990, 1992, 1995 and 1996 give 0 (read), 1 (damaged) or 2 (newer).
    auto status_of = [](int r) { return r == 0 ? NAD_SET_FILE_READ : r == 2 ? NAD_SET_FILE_NEWER : NAD_SET_FILE_DAMAGED; };
    if (Find_Keyword_Line("#EC0", stream, nullptr)) {
        *found |= NAD_SECTION_EC0;
        status = Worse(status, status_of(Read_NAD_EC0(stream, &set->ec0, 1)));
    }
    if (Find_Keyword_Line("#EC2", stream, nullptr)) {
        *found |= NAD_SECTION_EC2;
        int r = Read_NAD_EC2(stream, &set->ec2);
        if (r == 0 && !Has_Valid_NAD_EC2_Factors(&set->ec2)) r = 1;  // a factor out of range is no value
        status = Worse(status, status_of(r));
    }
    if (Find_Keyword_Line("#EC3", stream, nullptr)) {
        *found |= NAD_SECTION_EC3;
        int r = Read_NAD_EC3_Section(stream, &set->ec3);
        if (r == 0 && !Has_Valid_NAD_EC3_Factors(&set->ec3)) r = 1;  // likewise
        status = Worse(status, status_of(r));
    }
    if (Find_Keyword_Line("#EC5", stream, nullptr)) {
        *found |= NAD_SECTION_EC5;
        int r = Read_NAD_EC5(stream, &set->ec5, 1);
        if (r == 0 && !Has_Valid_NAD_EC5_Factors(&set->ec5)) r = 1;
        status = Worse(status, status_of(r));
    }
    // A short masonry section stands for the neutral values of what it lacks; the set stays usable.
    if (Find_Keyword_Line("#EC6", stream, nullptr)) {
        *found |= NAD_SECTION_EC6;
        if (Read_NAD_EC6(stream, &set->ec6) == 2) status = Worse(status, NAD_SET_FILE_NEWER);
    }
    if (Find_Keyword_Line("#EC9", stream, nullptr)) {
        *found |= NAD_SECTION_EC9;
        int r = Read_NAD_EC9(stream, &set->ec9);
        // Sets moved from the old single-file store carry an EN 1999 section that was never
        // filled (all zeros): such a section stands for the neutral values.  Any other factor
        // out of its range makes the file damaged.
        if (r != 0 && Is_Unfilled_EC9(set->ec9)) Reset_NAD_EC9(&set->ec9);
        if (r == 1 && !Has_Valid_NAD_EC9_Factors(&set->ec9)) r = 0;
        status = Worse(status, r == 1 ? NAD_SET_FILE_READ : r == 2 ? NAD_SET_FILE_NEWER : NAD_SET_FILE_DAMAGED);
    }
    return status;
}

// Loads the set file; a file without one of the required sections (NAD_SECTION_* bits) is
// damaged.
int Load_Set_File(int file_number, const char* base_name, NADSet* set, char* path, int size, int required) {
    char own[1024];
    if (path == nullptr || size <= 0) {
        path = own;
        size = sizeof own;
    }
    if (set == nullptr || !Build_Set_Path(file_number, base_name, path, size)) return NAD_SET_FILE_MISSING;
    FILE* file = Open_Read_Once_File(path);
    if (file == nullptr) return NAD_SET_FILE_MISSING;
    int found = 0;
    int status = Read_Set_File(file, set, &found);
    if (status == NAD_SET_FILE_READ && (found & required) != required) status = NAD_SET_FILE_DAMAGED;
    if (status != NAD_SET_FILE_READ) {
        std::fclose(file);
        return status;
    }
    set->user_set = file_number > 0 ? 1 : 0;
    Read_NAD_EC1_Tables(file_number, set->name, &set->ec1);
    Apply_NAD_Set_Flags(set);
    std::fclose(file);
    return NAD_SET_FILE_READ;
}

}  // namespace

int Read_NAD_Set_File(FILE* stream, NADSet* set) {
    int found = 0;
    return Read_Set_File(stream, set, &found);
}

int Load_NAD_Set_File_Status(int file_number, const char* base_name, NADSet* set, char* path, int size) {
    return Load_Set_File(file_number, base_name, set, path, size, 0);
}

int Load_NAD_Set_File_For_Checks(int file_number, const char* base_name, NADSet* set, char* path, int size) {
    return Load_Set_File(file_number, base_name, set, path, size, NAD_SECTIONS_OF_CHECKS);
}

int Load_NAD_Set_File(int file_number, const char* base_name, NADSet* set) {
    return Load_NAD_Set_File_Status(file_number, base_name, set, nullptr, 0) == NAD_SET_FILE_READ ? 1 : 0;
}

int Write_NAD_Set_File(FILE* stream, const NADSet* set) {
    if (stream == nullptr || set == nullptr) return 1;
    int bad = 0;
    bad |= std::fprintf(stream, "NAD/Version 1\n\n") < 0;
    bad |= std::fprintf(stream, " %d «%.*s» %d\n"_cp, set->number, NAD_Name_Line_Length(set->name), set->name,
                        set->flags) < 0;
    bad |= std::fprintf(stream, "\n\n#EC0\n") < 0;
    bad |= Write_NAD_EC0(stream, &set->ec0) < 0;
    bad |= std::fprintf(stream, "\n\n#EC2\n") < 0;
    Write_NAD_EC2(stream, &set->ec2);
    bad |= std::fprintf(stream, "\n\n#EC3\n") < 0;
    bad |= Write_NAD_EC3(stream, &set->ec3) != 0;
    bad |= std::fprintf(stream, "\n\n#EC5\n") < 0;
    bad |= Write_NAD_EC5(stream, &set->ec5) < 0;
    bad |= std::fprintf(stream, "\n\n#EC6\n") < 0;
    bad |= Write_NAD_EC6(stream, &set->ec6) < 0;
    bad |= std::fprintf(stream, "\n\n#EC9\n") < 0;
    bad |= Write_NAD_EC9(stream, &set->ec9) < 0;
    bad |= std::ferror(stream) != 0;
    return bad ? 1 : 0;
}

int Store_User_NAD_Set(int file_number, const NADSet* set) {
    char path[1024];
    if (file_number <= 0 || !Build_Set_Path(file_number, nullptr, path, sizeof path)) return 0;
    if (set == nullptr) return std::remove(path) == 0 ? 1 : 0;
    // The user's set is replaced only by a completely written file.
    return Write_Whole_File(path, [set](FILE* file) { return Write_NAD_Set_File(file, set); });
}

int Write_Active_NAD_Set_File(const char* path_stem) {
    if (path_stem == nullptr) return 0;
    const NADSet* set = Get_Active_NAD_Set();
    std::string path = std::string(path_stem) + "_EC2.NAD";
    return Write_Whole_File(path.c_str(), [set](FILE* file) { return Write_NAD_Set_File(file, set); });
}

int Skip_To_Keyword(FILE* stream, const char* keyword, const char* stop_keyword, int* out) {
    if (stream == nullptr || keyword == nullptr) return 0;
    long start = std::ftell(stream);
    std::size_t key_length = std::strlen(keyword);
    std::size_t stop_length = stop_keyword != nullptr ? std::strlen(stop_keyword) : 0;
    char line[302];
    while (std::fgets(line, 301, stream) != nullptr) {
        bool whole = std::strchr(line, '\n') != nullptr;
        if (std::strncmp(line, keyword, key_length) == 0) {
            if (out != nullptr) {
                int value;
                if (std::sscanf(line + key_length, "%d", &value) == 1) *out = value;
            }
            if (!whole) Skip_Rest_Of_Line(stream);
            return 1;
        }
        if (stop_length > 0 && std::strncmp(line, stop_keyword, stop_length) == 0) {
            std::fseek(stream, start, SEEK_SET);
            return 2;
        }
        if (NADTraceSwitch && std::strlen(line) > 1) std::printf("***** Spooling *****: %s", Text_For_Terminal(line).c_str());
    }
    std::clearerr(stream);
    std::fseek(stream, start, SEEK_SET);
    return 0;
}

void Safeguard_Proper_Version(void) {
    const char* dram = std::getenv("DRAM");
    if (dram == nullptr) {
        std::printf("Safeguard_Proper_Version: ERROR %d\n", 1);
        return;
    }
    std::string folder = std::string(dram) + "/NADS";
    struct stat info;
    if (stat(folder.c_str(), &info) == 0) return;
    if (mkdir(folder.c_str(), 0777) != 0) {
        std::printf("Safeguard_Proper_Version: ERROR %d\n", 2);
        return;
    }
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        std::printf("Safeguard_Proper_Version: ERROR %d\n", 3);
        return;
    }
    FILE* old = std::fopen((std::string(dram) + "/NADs-EC2.DEF").c_str(), "r");
    if (old == nullptr) return;
    // Every definition of the old store becomes user set k = 1, 2, ...  Each starts from the
    // neutral values, so that the parts the old store lacks (EN 1996, EN 1999) never carry zeros;
    // its flags word is the one its EN 1993 part names.
    static NADSet scratch;
    char line[302];
    for (int k = 1; std::fgets(line, 301, old) != nullptr;) {
        bool whole = std::strchr(line, '\n') != nullptr;
        if (std::strncmp(line, "#NAD", 4) != 0) {
            if (!whole) Skip_Rest_Of_Line(old);
            continue;
        }
        Set_NAD_Neutral_Defaults(&scratch);
        int number = 0;
        if (std::sscanf(line + 4, "%d", &number) != 1) {
            if (!whole) Skip_Rest_Of_Line(old);
            if (std::fscanf(old, " %d", &number) != 1) number = 0;
        } else if (!whole) {
            Skip_Rest_Of_Line(old);
        }
        char name[100];
        Read_Guillemet_String(old, name);
        Read_NAD_EC2(old, &scratch.ec2);
        Read_NAD_EC3(old, &scratch.ec3, 0);
        Read_NAD_EC5(old, &scratch.ec5, 0);
        Read_NAD_EC0(old, &scratch.ec0, 0);
        // The old store tells no damage: a switch or partial factor out of its range takes its
        // fallback, so that the set written reads soundly.
        Check_NAD_EC2_Ranges(&scratch.ec2, 1);
        Check_NAD_EC3_Ranges(&scratch.ec3, 1);
        Check_NAD_EC5_Ranges(&scratch.ec5, 1);
        scratch.number = number >= 0 ? number : 0;  // a negative number would make the set damaged
        scratch.flags = scratch.ec3.flags;
        name[NAD_Name_Line_Length(name)] = '\0';
        std::size_t n = strnlen(name, sizeof scratch.name - 1);
        std::memcpy(scratch.name, name, n);
        scratch.name[n] = '\0';
        char path[1024];
        // A set that cannot be written completely is not left behind half written.
        if (std::snprintf(path, sizeof path, "%s/NADS/%d.NAD", dram, k) < static_cast<int>(sizeof path))
            Write_Whole_File(path, [](FILE* file) { return Write_NAD_Set_File(file, &scratch); });
        ++k;
    }
    // The old store stays; the folder NADS keeps the move from running again.
    std::fclose(old);
}
