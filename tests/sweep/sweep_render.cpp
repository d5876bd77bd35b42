// The sweep's rendering step: a generated print list rendered by the renderer in process, its
// text as the list holds it read in process (Oli_Plain_Text, the reading of tools/oli_text.py),
// the PDF's text read back by one run of poppler's pdftotext, and, where switched on, the page
// check of the print-list page tests (which reads the word boxes with a second run).
//
// State: none but the folder of one rendering, made and removed within the call.
#include "sweep/sweep_render.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "print_renderer/print_renderer.h"
#include "shell/print_list_pages_check.h"

extern char** environ;

namespace {

// The printed text with what only the glyphs differ in made alike: superscript digits as digits,
// the raised dot and the dot operator as one dot, blanks removed (poppler splits and joins
// words where a subscript or a tab stop stands).
std::string Comparable(const std::string& utf8) {
    static const std::pair<const char*, const char*> kSame[] = {
        {"\xC2\xB2", "2"}, {"\xC2\xB3", "3"}, {"\xC2\xB9", "1"}, {"\xE2\x81\xB0", "0"}, {"\xE2\x81\xB4", "4"},
        {"\xE2\x81\xB5", "5"}, {"\xE2\x81\xB6", "6"}, {"\xE2\x81\xB7", "7"}, {"\xE2\x81\xB8", "8"},
        {"\xE2\x81\xB9", "9"}, {"\xE2\x8B\x85", "\xC2\xB7"}, {"\xE2\x81\xBB", "-"}};
    std::string out;
    bool in_exponent = false;  // a fractional exponent copies as "^(1/3)" where the list has "1/3" raised
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (utf8.compare(i, 2, "^(") == 0) {
            in_exponent = true;
            i += 2;
            continue;
        }
        if (in_exponent && c == ')') {
            in_exponent = false;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            ++i;
            continue;
        }
        bool replaced = false;
        for (const auto& [from, to] : kSame) {
            const std::size_t n = std::strlen(from);
            if (utf8.compare(i, n, from) == 0) {
                out += to;
                i += n;
                replaced = true;
                break;
            }
        }
        if (!replaced) out += utf8[i++];
    }
    return out;
}

// The words and numbers of the list's text: its blank-separated pieces without the markers of
// subscripts and superscripts.
std::vector<std::string> Words_Of_List_Text(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        std::string w;
        for (char c : word)
            if (c != '_' && c != '^') w += c;
        if (!w.empty()) words.push_back(Comparable(w));
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') flush();
        else word += c;
    }
    flush();
    return words;
}

// Standard output of the program (found on PATH, started without a shell, its standard error
// dropped); *ok whether it ran and ended with 0.
std::string Program_Output(const std::vector<std::string>& arguments, bool* ok) {
    *ok = false;
    std::string out;
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_ends[1]);
    if (started == 0) {
        char buffer[65536];
        ssize_t n;
        while ((n = read(pipe_ends[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0) out.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipe_ends[0]);
    int status = 0;
    if (started == 0 && waitpid(child, &status, 0) == child) *ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return out;
}

// A fresh folder for one rendering, removed with everything in it at the end of the scope.
class RenderFolder {
public:
    RenderFolder() {
        char pattern[] = "/tmp/stegblech-sweep-render-XXXXXX";
        if (mkdtemp(pattern) != nullptr) path_ = pattern;
    }
    ~RenderFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    bool made() const { return !path_.empty(); }
    std::string file(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace

void Sweep_Check_Rendering(const std::string& list, const char* page_check_off, std::vector<SweepViolation>& out) {
    if (list.empty()) return;
    RenderFolder folder;
    if (!folder.made()) {
        out.push_back({"rendering no PDF", "no temporary folder for the PDF", list});
        return;
    }
    const std::string path = folder.file("LIST.OLI");
    Write_File(path, list);
    const std::string pdf = folder.file("LIST.pdf");
    OliRenderReport report;
    const int rendered = Render_Oli_File_To_Pdf(path.c_str(), pdf.c_str(), &report);
    Sweep_Coverage_Relation("rendering");
    if (report.layouts_differ) out.push_back({"rendering layouts", report.error, list});
    if (rendered != 0) {
        if (!report.layouts_differ) out.push_back({"rendering no PDF", report.error, list});
        return;
    }
    if (!report.diagnostics.empty())
        out.push_back({"rendering lines left out",
                       "line " + std::to_string(report.diagnostics[0].line) + ": " + report.diagnostics[0].message, list});
    // The page check: words beyond the margin or over words, figure texts over texts or lines.
    Sweep_Coverage_Relation("rendering page check", page_check_off != nullptr ? page_check_off : "");
    if (page_check_off == nullptr) {
        std::size_t words = 0;
        const std::vector<std::string> faults = Faults_Of_Rendered_Print_List(path, pdf, &words);
        if (!faults.empty()) out.push_back({"rendering page check", First_Faults(faults), list});
    }
    // Every word and number of the list's text stands in the PDF's text.
    bool read = false;
    const std::string printed = Comparable(Program_Output({"pdftotext", "-raw", "-enc", "UTF-8", pdf, "-"}, &read));
    if (!read) {
        out.push_back({"rendering text", "pdftotext (poppler-utils) could not read the PDF", list});
        return;
    }
    std::set<std::string> missing;
    for (const std::string& w : Words_Of_List_Text(Oli_Plain_Text(list.data(), list.size())))
        if (printed.find(w) == std::string::npos) missing.insert(w);
    if (!missing.empty()) {
        std::string detail = std::to_string(missing.size()) + " words not in the PDF's text:";
        int shown = 0;
        for (const std::string& w : missing)
            if (shown++ < 10) detail += " \"" + w + "\"";
        out.push_back({"rendering text", detail, list});
    }
}
