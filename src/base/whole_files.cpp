// Files written whole or not at all.  No state: each write makes its own unique file beside the
// target (mkstemp), so two writers never share one.
#include "base/whole_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Permissions of a new file as fopen would give them: 0666 less the process's mask.
mode_t New_File_Mode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

int Write_Whole_File(const char* path, const std::function<int(FILE*)>& write) {
    if (path == nullptr || *path == '\0') return 0;
    std::string pattern = std::string(path) + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    int fd = mkstemp(temporary.data());
    if (fd < 0) return 0;
    struct stat status;
    fchmod(fd, stat(path, &status) == 0 ? (status.st_mode & 07777) : New_File_Mode());
    FILE* stream = fdopen(fd, "w");
    if (stream == nullptr) {
        close(fd);
        std::remove(temporary.data());
        return 0;
    }
    bool failed = write(stream) != 0;
    failed |= std::fflush(stream) != 0 || std::ferror(stream) != 0;
    failed |= std::fclose(stream) != 0;
    if (failed || std::rename(temporary.data(), path) != 0) {
        std::remove(temporary.data());
        return 0;
    }
    return 1;
}
