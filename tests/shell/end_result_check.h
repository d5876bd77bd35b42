// Whether a print list ends with its end result: its chapter "Endergebnis" (of a connection job
// "Ergebnis"; the tabular lists close the checks' chapter with it) holds the verdict that closes the list - the check fulfilled, the capacity (or the
// serviceability) not ensured or not determinable, or at the shortest detail level the maximum
// judged - and no summary line prints a placeholder (-1, inf, nan) for a utilisation.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>

#include "test_support.h"

// Empty when the list (code page 850) ends with its end result, else what is wrong.
inline std::string End_Result_Fault(const std::string& text) {
    std::size_t chapter = text.rfind("\xCEtEndergebnis");
    if (chapter == std::string::npos) chapter = text.rfind("\xCEtErgebnis");
    // The tabular and the governing-row lists close their checks' chapter with the end result.
    for (const char* bold : {"╬HMaximale Ausnutzung"_cp, "╬HErmüdungsnachweis"_cp})
        if (chapter == std::string::npos) chapter = text.rfind(bold);
    if (chapter == std::string::npos) return "no end result";
    // The chapter runs to the next numbered heading (national annex, regulations, a detailed row).
    std::size_t end = text.find("\xCE@", chapter + 1);
    if (end == std::string::npos) end = text.size();
    const std::string result = text.substr(chapter, end - chapter);
    const char* const closings[] = {"Nachweis erbracht", "Tragfähigkeit nicht gewährleistet !!"_cp,
                                    "Gebrauchstauglichkeit nicht gewährleistet !!"_cp,
                                    "Tragfähigkeit nicht ermittelbar !!"_cp, "T-Stummel: "};
    bool closed = false;
    for (const char* closing : closings) closed = closed || result.find(closing) != std::string::npos;
    // The shortest list ends with the judged maximum alone when it is met.
    const std::size_t max_u = result.find("max U = ");
    closed = closed || (max_u != std::string::npos && result.find("ok", max_u) != std::string::npos);
    if (!closed) return "no closing verdict in the end result: " + result.substr(0, 400);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const bool summary = line.find("max U") != std::string::npos ||
                             line.find("Maximale Ausnutzung") != std::string::npos ||
                             line.find("Gesamtausnutzung") != std::string::npos;
        if (!summary) continue;
        for (const char* placeholder : {"= -", "inf", "nan"})
            if (line.find(placeholder) != std::string::npos) return "a placeholder in the summary line: " + line;
    }
    return "";
}
