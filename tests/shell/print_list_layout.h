// Print lists as the program writes them at the end of the main sheet against the reviewed lists
// of the batch run: the two differ only in the layout of their chapter headings.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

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
    // The contents line holds the position's header as the sheet read it from its folder's
    // header file (the reviewed lists have none).
    if (lines.size() >= 3 && lines[0] == "#LAYOUT reserve 16" && lines[1] == "#CONTENTS") i = 3;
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

// The end of an example entered through the pages: the input file saved at input_path is the
// shipped example of the application byte for byte, and the print list at list_path the
// reviewed list of the example at detail level 1 (the examples' print setting), text and figures,
// but for the layout of the chapter headings.
inline void Expect_Saved_As_Shipped_Example(int application, const std::string& input_path,
                                            const std::string& list_path) {
    const std::string source = STEGBLECH_SOURCE_DIR, number = std::to_string(application);
    EXPECT_EQ(Read_File(input_path), Read_File(source + "/examples/" + number + "/P001_01.INP"));
    const std::string reviewed = Read_File(source + "/tests/shell/expected/example_" + number + "_level1.oli");
    ASSERT_FALSE(reviewed.empty());
    EXPECT_EQ(Without_Heading_Layout(Read_File(list_path)), Without_Heading_Layout(reviewed));
}
