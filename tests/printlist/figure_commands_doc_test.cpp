// The reviewed figures of the print list against the list of graphic commands: every command
// that a kept figure holds is one that docs/graphic-commands.md describes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Read_Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The command numbers of the first cells of the document's command tables: "4, 6, 7, 8",
// "30/52, 31/53", "59–62" (a range), "38 (own)".
std::set<int> Documented_Commands(const std::string& doc) {
    std::set<int> commands;
    std::istringstream in(doc);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| ", 0) != 0 || line.size() < 3 || line[2] < '0' || line[2] > '9') continue;
        std::string cell = line.substr(2, line.find('|', 2) - 2);
        std::vector<int> numbers;
        for (std::size_t i = 0; i < cell.size();) {
            if (cell[i] < '0' || cell[i] > '9') {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < cell.size() && cell[end] >= '0' && cell[end] <= '9') ++end;
            int n = std::atoi(cell.substr(i, end - i).c_str());
            // "a–b" (an en dash, three bytes in UTF-8) names the commands from a to b
            if (!numbers.empty() && i >= 3 && cell.compare(i - 3, 3, "\xE2\x80\x93") == 0)
                for (int k = numbers.back() + 1; k < n; ++k) numbers.push_back(k);
            numbers.push_back(n);
            i = end;
        }
        commands.insert(numbers.begin(), numbers.end());
    }
    return commands;
}

// The commands of every "#SHOWGRAFIC" block of a print-list text, each with its line: the
// header (two caption groups, the mode line, an extended window with flag 0x10000, the window
// and the value of mode 3) and the hexadecimal bytes of embedded pictures are skipped.
std::vector<std::pair<int, std::string>> Figure_Commands(const std::string& text) {
    std::vector<std::pair<int, std::string>> commands;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("#SHOWGRAFIC", 0) != 0) continue;
        for (int group = 0; group < 2 && std::getline(in, line); ++group) {
            std::istringstream flags(line);
            int present = 0;
            for (int f; flags >> f;) present += f != 0;
            for (int i = 0; i < present; ++i) std::getline(in, line);
        }
        if (!std::getline(in, line)) break;
        std::istringstream mode_line(line);
        int first = 0, flags = 0, mode = 0;
        mode_line >> first;
        if (first == -999) mode_line >> flags >> mode;
        else mode = first;
        if (flags & 0x10000) std::getline(in, line);
        std::getline(in, line);  // the window
        if (mode == 3) std::getline(in, line);
        while (std::getline(in, line) && line != " -1" && line != "0") {
            std::istringstream words(line);
            int command;
            if (!(words >> command)) {
                commands.push_back({-1, line});
                continue;
            }
            commands.push_back({command, line});
            int picture_flags = 0;
            if (command == 75 && (words >> picture_flags) && (picture_flags & 0x1000))
                while (line.find('}') == std::string::npos && std::getline(in, line)) {
                }
        }
    }
    return commands;
}

TEST(FigureCommandsDoc, TheListParsesItsTables) {
    // A table row of each form, and a row that is no command.
    std::set<int> commands = Documented_Commands(
        "| 4, 6, 7, 8 | ` 4 n` | pen |\n| 30/52, 31/53 | ` 30` | save |\n| 59\xE2\x80\x93" "62 | `61` | group |\n"
        "| 38 (own) | x | y |\n| header | figures |\n");
    EXPECT_EQ(commands, (std::set<int>{4, 6, 7, 8, 30, 31, 38, 52, 53, 59, 60, 61, 62}));
}

TEST(FigureCommandsDoc, EveryKeptFigureUsesDocumentedCommandsOnly) {
    const fs::path source = STEGBLECH_SOURCE_DIR;
    std::set<int> documented = Documented_Commands(Read_Text(source / "docs" / "graphic-commands.md"));
    ASSERT_GT(documented.size(), 20u);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(source / "tests" / "printlist" / "expected")) {
        if (entry.path().extension() != ".oli") continue;
        ++files;
        std::vector<std::pair<int, std::string>> commands = Figure_Commands(Read_Text(entry.path()));
        EXPECT_FALSE(commands.empty()) << entry.path().filename();
        for (const auto& c : commands)
            EXPECT_EQ(documented.count(c.first), 1u) << entry.path().filename() << ": " << c.second;
    }
    EXPECT_GE(files, 9);  // one kept figure for each topic of the figure library
}

}  // namespace
