// The text of a print list as its reader sees it (tests only): the lines with a letter, without
// the page-layout lines that only the program's own list carries.
//
// The program's list writes layout reservations, a table of contents and paragraph formats that a
// list captured from the checks alone lacks; a chapter heading's number and title are separated
// by a tab in a list without a table of contents and by a blank in the program's list, which has
// one.  Print_List_Text_Lines drops the former and writes the latter alike, so that the two lists
// compare line for line.
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> Print_List_Text_Lines(const std::string& list) {
    std::vector<std::string> lines;
    std::istringstream in(list);
    for (std::string line; std::getline(in, line);) {
        bool letter = false;
        for (char c : line) letter = letter || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter || line.rfind("#LAYOUT", 0) == 0 || line.rfind("#CONTENTS", 0) == 0 || line.rfind("0x", 0) == 0)
            continue;
        // the tab right after a heading's number ("1.1."), also behind a mark-up code such as bold
        const std::size_t number = line.find("\xCE@");
        const std::size_t tab = number == std::string::npos ? std::string::npos : line.find("\xCE" "t", number);
        if (tab != std::string::npos && line.find_first_not_of("0123456789.", number + 2) == tab) line.replace(tab, 2, " ");
        lines.push_back(line);
    }
    return lines;
}
