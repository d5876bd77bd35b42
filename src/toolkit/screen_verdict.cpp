// Verdict texts of utilisations on the screen pages (no state).
#include "toolkit/screen_verdict.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "printlist/printlist.h"
#include "toolkit/gui_colours.h"

namespace {

// u with three decimals, or more where three would read the bound or below it although u lies
// above it (1.0004 against 1: "1.0004"); rounded up at six.
std::string Value_Above(double u, double bound) {
    char value[32];
    for (int decimals = 3; decimals <= 6; ++decimals) {
        std::snprintf(value, sizeof value, "%.*lf", decimals, u);
        // the printed value must stand clear of the bound, whose own double may lie a hair
        // either side of its decimal text (1 + 1.5/100 against "1.015")
        if (u <= bound || std::strtod(value, nullptr) > bound + 1e-9) return value;
    }
    std::snprintf(value, sizeof value, "%.6lf", std::ceil(u * 1e6 - 1e-9) / 1e6);
    return value;
}

}  // namespace

int Screen_Utilisation_Passes(double u, double tolerance_percent) {
    return Get_Utilisation_Verdict(u, tolerance_percent) != UTILISATION_EXCEEDED;
}

void Format_Screen_Utilisation(double u, double tolerance_percent, int max_chars, char* text, int size, int* colour) {
    const std::size_t n = static_cast<std::size_t>(size);
    if (Is_Unbounded_Utilisation(u)) {
        // a resistance used up by another force: the check fails, no number says by how much
        const std::string whole = std::string("> 1 (Widerstand 0)  nicht ok !!");
        std::snprintf(text, n, "%s", max_chars <= 0 || static_cast<int>(whole.size()) <= max_chars
                                         ? whole.c_str() : "> 1  nicht ok !!");
        *colour = GuiColours.error_red;
        return;
    }
    if (u > 999.9 || u < 0.01) {
        std::snprintf(text, n, "XXXXXX");
        *colour = GuiColours.dark_grey;
        return;
    }
    const UtilisationVerdict verdict = Get_Utilisation_Verdict(u, tolerance_percent);
    *colour = verdict == UTILISATION_EXCEEDED ? GuiColours.error_red : GuiColours.ok_green;
    if (verdict == UTILISATION_OK) {
        std::snprintf(text, n, "%.3lf%s", u, "  ¾ 1  ok"_cp);
        return;
    }
    const double tolerance = tolerance_percent > 0.0 ? tolerance_percent : 0.0;
    const std::string value = Value_Above(u, verdict == UTILISATION_EXCEEDED ? 1.0 + tolerance / 100.0 : 1.0);
    if (tolerance_percent <= 0.0) {
        std::snprintf(text, n, "%s  > 1  nicht ok !!", value.c_str());
        return;
    }
    // the bound 1 + t of the print list, in shorter wordings for a narrow column
    const bool carried = verdict == UTILISATION_WITHIN_TOLERANCE;
    const char* sign = carried ? "¾"_cp : ">";
    const char* word = carried ? "ok" : "nicht ok !!";
    const std::string written = Get_Tolerance_Text(tolerance_percent);
    std::string compact = written;
    compact.erase(compact.find(' '), 1);
    const char* v = value.c_str();
    char forms[4][80];
    std::snprintf(forms[0], sizeof forms[0], "%s  %s 1 + %s Toleranz  %s", v, sign, written.c_str(), word);
    std::snprintf(forms[1], sizeof forms[1], "%s  %s 1 + %s  %s", v, sign, written.c_str(), word);
    std::snprintf(forms[2], sizeof forms[2], "%s %s 1 + %s %s", v, sign, written.c_str(), word);
    std::snprintf(forms[3], sizeof forms[3], "%s %s 1+%s %s", v, sign, compact.c_str(), word);
    int chosen = 0;
    if (max_chars > 0) {
        chosen = 3;
        for (int i = 2; i >= 0; --i)
            if (static_cast<int>(std::strlen(forms[i])) <= max_chars) chosen = i;
    }
    std::snprintf(text, n, "%s", forms[chosen]);
}
