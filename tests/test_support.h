// Small helpers shared by the tests: temporary folders and files, streams over a text, the text a
// writer writes and the result of a reader on a text.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

// A fresh folder below the system's temporary folder, removed at the end of the scope.
class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/stegblech-test-XXXXXX";
        path_ = mkdtemp(pattern);
    }
    ~TempFolder() {
        std::string command = "rm -rf '" + path_ + "'";
        if (std::system(command.c_str()) != 0) std::perror("rm");
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline void Write_File(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

inline std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A stream over the given bytes (a temporary file that is deleted when closed).
inline FILE* Stream_Of(const std::string& content) {
    FILE* f = std::tmpfile();
    std::fwrite(content.data(), 1, content.size(), f);
    std::rewind(f);
    return f;
}

// The rest of a stream from its current position.
inline std::string Rest_Of(FILE* f) {
    std::string rest;
    int c;
    while ((c = std::fgetc(f)) != EOF) rest += static_cast<char>(c);
    return rest;
}

// Everything that write(FILE*) puts into a fresh temporary file.
template <typename Write>
std::string Text_Written_By(Write write) {
    FILE* f = std::tmpfile();
    write(f);
    std::rewind(f);
    std::string text = Rest_Of(f);
    std::fclose(f);
    return text;
}

// What read(FILE*) returns on a stream over the given text; the stream is closed afterwards.
template <typename Read>
auto Read_From_Text(const std::string& text, Read read) {
    FILE* f = Stream_Of(text);
    auto result = read(f);
    std::fclose(f);
    return result;
}

// Whether the shell finds the program (a tool of poppler's, say); tests that need it are skipped
// where it is missing.
inline bool Have_Tool(const char* name) {
    return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// Standard output of a shell command; *status its exit code (-1 when it did not exit).
inline std::string Output_Of(const std::string& command, int* status = nullptr) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) return out;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    const int code = pclose(p);
    if (status != nullptr) *status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    return out;
}
