// A scratch folder of a fuzz target, for readers that take their file by path below DATA, DRAM,
// EXEC or TEMP: made once per run below the system's temporary folder, removed when the run ends.
// Each input is written over the files it stands for.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// The folder's path (made at the first call, and again after Fuzz_Clear_Folder).  The path lives
// in a plain array, so that the removal at the end of the run never meets a destroyed string.
inline const char* Fuzz_Folder() {
    static char path[] = "/tmp/stegblech-fuzz-XXXXXX";
    static const bool made = [] {
        if (mkdtemp(path) == nullptr) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        });
        return true;
    }();
    (void)made;
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return path;
}

// Writes the bytes to the file at the path relative to the folder (its folders made first) and
// returns the file's full path.
inline std::string Fuzz_Put_File(const std::string& relative, const void* data, std::size_t size) {
    const std::filesystem::path path = std::filesystem::path(Fuzz_Folder()) / relative;
    std::filesystem::create_directories(path.parent_path());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr || (size > 0 && std::fwrite(data, 1, size, file) != size)) std::abort();
    std::fclose(file);
    return path.string();
}

// The whole file at path (anywhere); empty when it cannot be read.
inline std::string Fuzz_File_Text(const std::string& path) {
    std::string text;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);
    return text;
}

// Removes a file or folder below the folder, when it exists.
inline void Fuzz_Remove(const std::string& relative) {
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(Fuzz_Folder()) / relative, ignored);
}

// Removes the folder with all it holds; the next Fuzz_Put_File makes it again.  The seed run
// ends without the end-of-run removal, so the seed functions call this last.
inline void Fuzz_Clear_Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(Fuzz_Folder(), ignored);
}
