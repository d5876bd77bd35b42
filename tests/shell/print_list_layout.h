// Print lists as the program writes them at the end of the main sheet against the reviewed lists
// of the batch run: the two differ only in the layout of their chapter headings.
#pragma once

#include <sstream>
#include <string>
#include <vector>

// The print list without the layout of its chapter headings.  The program's list opens with a
// contents page and writes the heading numbers inline ("1. Eingabeprotokoll"); the batch run's
// list (the reviewed file) sets them on a tab stop with a hanging indent (paragraph flag 0x40 with
// its tab-stop lines, "1.<tab>Eingabeprotokoll", the margins around the heading).  Every text and
// figure line stays.
inline std::string Without_Heading_Layout(const std::string& list) {
    std::vector<std::string> lines;
    std::stringstream s(list);
    for (std::string line; std::getline(s, line);) lines.push_back(line);
    const std::string tab = "\xCEt", number = "\xCE@";
    std::string out;
    std::size_t i = 0;
    if (lines.size() >= 3 && lines[0] == "#LAYOUT reserve 16" && lines[1] == "#CONTENTS" && lines[2].empty()) i = 3;
    for (; i < lines.size(); ++i) {
        std::string line = lines[i];
        if (line.rfind("#LAYOUT margins ", 0) == 0) continue;
        if (line == "0x40" && i + 3 < lines.size() && lines[i + 2] == "0x0 1" && lines[i + 3] == "1 0.3") {
            out += "0x0\n" + lines[i + 1] + "\n";
            i += 3;
            continue;
        }
        const std::size_t at = line.find(number);
        const std::size_t t = at == std::string::npos ? std::string::npos : line.find(tab, at);
        if (t != std::string::npos && line.find_first_not_of("0123456789.", at + 2) == t) line.replace(t, 2, " ");
        out += line + "\n";
    }
    return out;
}
