// Defaults of the environment's settings for a program started by hand.  The build names two
// places of the data folder: STEGBLECH_INSTALLED_DATA, relative to the folder of the installed
// program, and STEGBLECH_SOURCE_DATA_DIR, the source tree's data/.  No state of its own: the
// defaults go into the process environment.
#include "platform/environment_defaults.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

#ifndef STEGBLECH_INSTALLED_DATA
#define STEGBLECH_INSTALLED_DATA "../share/stegblech/data"
#endif
#ifndef STEGBLECH_SOURCE_DATA_DIR
#define STEGBLECH_SOURCE_DATA_DIR ""
#endif

namespace {

bool Is_Folder(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Makes the folder and the folders above it; true when it exists afterwards.
bool Make_Folders(const std::string& path) {
    for (std::size_t cut = path.find('/', 1); cut != std::string::npos; cut = path.find('/', cut + 1))
        mkdir(path.substr(0, cut).c_str(), 0755);
    mkdir(path.c_str(), 0700);
    return Is_Folder(path);
}

bool Is_Unset(const char* name) { return std::getenv(name) == nullptr; }

// The path of the running program, empty when it cannot be had.
std::string Own_Program_Path() {
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return std::string();
    return std::string(buffer, static_cast<std::size_t>(n));
}

}  // namespace

const char* Find_Data_Folder(const char* executable_path) {
    static std::string found;
    found.clear();
    if (executable_path != nullptr) {
        std::string program = executable_path;
        std::size_t slash = program.rfind('/');
        std::string installed = (slash == std::string::npos ? std::string(".") : program.substr(0, slash)) + "/" +
                                STEGBLECH_INSTALLED_DATA;
        if (Is_Folder(installed)) {
            char resolved[PATH_MAX];
            found = realpath(installed.c_str(), resolved) != nullptr ? resolved : installed;
            return found.c_str();
        }
    }
    if (Is_Folder(STEGBLECH_SOURCE_DATA_DIR)) {
        found = STEGBLECH_SOURCE_DATA_DIR;
        return found.c_str();
    }
    return nullptr;
}

const char* Get_Default_Private_Datapath(void) {
    static std::string path;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is to be ignored (XDG base directory rules).
    if (xdg != nullptr && xdg[0] == '/') path = std::string(xdg) + "/stegblech";
    else if (home != nullptr && home[0] != '\0') path = std::string(home) + "/.local/share/stegblech";
    else return nullptr;
    return path.c_str();
}

int Supply_Environment_Defaults(void) {
    int supplied = 0;
    auto supply = [&](const char* name, const std::string& value) {
        if (!Is_Unset(name) || value.empty()) return;
        if (setenv(name, value.c_str(), 0) == 0) ++supplied;
    };
    if (Is_Unset("DATA") || Is_Unset("EXEC")) {
        if (const char* data = Find_Data_Folder(Own_Program_Path().c_str())) {
            const std::string folder = data;
            supply("DATA", folder);
            supply("EXEC", folder + "/exec");
        }
    }
    const char* tmpdir = std::getenv("TMPDIR");
    supply("TEMP", tmpdir != nullptr && tmpdir[0] != '\0' ? std::string(tmpdir) : std::string("/tmp"));
    if (Is_Unset("DRAM") || Is_Unset("STEGBLECH_PRIVATE_DATAPATH")) {
        const char* path = Get_Default_Private_Datapath();
        if (path != nullptr) {
            const std::string folder = path;
            if (Make_Folders(folder)) {
                supply("DRAM", folder);
                supply("STEGBLECH_PRIVATE_DATAPATH", folder);
            }
        }
    }
    return supplied;
}
