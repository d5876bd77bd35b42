// Program version file and the standards edition switches.  State: the three switches and the
// static version text, which every read overwrites completely.
#include "base/program_version.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const void* standards_edition = nullptr;
const void* prestandard_fire_edition = nullptr;
int older_concrete_editions = 1;

bool Is_Line_End(char c) { return c == '\0' || c == '\n' || c == '\r'; }

}  // namespace

const void* Set_Standards_Edition(const void* edition) {
    standards_edition = edition;
    return edition;
}

const void* Get_Standards_Edition(void) { return standards_edition; }

void Set_Older_Concrete_Editions(int value) { older_concrete_editions = value; }
int Get_Older_Concrete_Editions(void) { return older_concrete_editions; }

void Set_Prestandard_Fire_Edition(const void* value) { prestandard_fire_edition = value; }
const void* Get_Prestandard_Fire_Edition(void) { return prestandard_fire_edition; }

void Reset_Standards_Editions(void) {
    standards_edition = nullptr;
    prestandard_fire_edition = nullptr;
    older_concrete_editions = 1;
}

const char* Read_Program_Version(const char* folder) {
    static char version[256];
    // The path goes to the file system as the environment holds it (no code-page conversion).
    const char* exec = std::getenv("EXEC");
    if (exec == nullptr || folder == nullptr) return nullptr;
    char path[1024];
    // The environment writes the folder as "%s\\%s\\VERSION"; on this system '/' separates.
    if (std::snprintf(path, sizeof path, "%s/%s/VERSION", exec, folder) >= static_cast<int>(sizeof path))
        return nullptr;
    FILE* file = std::fopen(path, "r");
    if (file == nullptr) return nullptr;
    std::memset(version, 0, sizeof version);
    if (std::fgets(version, sizeof version, file) != nullptr) {
        std::size_t n = std::strlen(version);
        // Only the line end goes: a last line without one keeps all its characters.
        if (n > 0 && version[n - 1] == '\n') version[--n] = '\0';
        if (n > 0 && version[n - 1] == '\r') version[--n] = '\0';
        // A first line longer than 255 characters: the rest of it is no patch line.
        if (n == sizeof version - 1) {
            int c;
            while ((c = std::fgetc(file)) != EOF && c != '\n') {
            }
        }
    }
    std::size_t n = std::strlen(version);
    char line[256];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        for (const char* p = std::strchr(line, '<'); p != nullptr; p = std::strchr(p + 1, '<')) {
            if (n < 2 || Is_Line_End(p[1]) || Is_Line_End(p[2])) continue;
            version[n - 2] = p[1];
            version[n - 1] = p[2];
        }
    }
    std::fclose(file);
    return version;
}
