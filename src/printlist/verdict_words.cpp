// Verdict words, coloured texts, tolerance relation signs and the standard result lines.
//
// State rules: every text function fills a static buffer of its own (255 characters at most);
// the two switches are plain ints shared with the checks and the calculation driver; the
// check-line tolerance is 0 or a finite positive per cent, set for one calculation run.
#include "printlist/verdict_words.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "printlist/print_list_writer.h"

const char* const LinePrefixText = "";
const char* const MultiplyDotText = "╬/.╬r"_cp;
const char* const RootText = "√"_cp;
const char* const MinusSignText = "−"_cp;
int VerdictWordsOffSwitch = 0;
int EC3_1_8_ConditionFlag = 0;

namespace {

constexpr int kBufferSize = 256;
constexpr std::size_t kColouredTextLimit = 200;
double CheckLineTolerance = 0.0;

// Length of the text cut to at most limit bytes without splitting a mark-up escape: a cut
// right behind the byte 0xCE, or inside a group 0xCE "{...}", moves to the escape's start.
std::size_t Cut_Length(const char* text, std::size_t limit) {
    std::size_t n = std::strlen(text);
    if (n <= limit) return n;
    const unsigned char* t = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < limit) {
        if (t[i] != 0xCE) {
            ++i;
            continue;
        }
        std::size_t start = i;
        if (i + 1 >= limit) return start;
        if (t[i + 1] != '{') {
            i += 2;
            continue;
        }
        std::size_t j = i + 2;
        while (j < n && t[j] != '}') ++j;
        if (j >= limit) return start;
        i = j + 1;
    }
    return limit;
}

const char* Fill(char* buffer, const std::string& text) {
    std::snprintf(buffer, kBufferSize, "%s", text.c_str());
    return buffer;
}

std::string Coloured(const char* colour, const char* heading, const char* text, const char* tail) {
    const char* t = text ? text : "";
    std::string s(colour);
    s += heading;
    s.append(t, Cut_Length(t, kColouredTextLimit));
    s += tail;
    s += Get_Colour_Off_Code();
    return s;
}

std::string Verdict(const char* colour, const char* word) {
    if (VerdictWordsOffSwitch) return std::string();
    return std::string(colour) + word + Get_Colour_Off_Code();
}

// The red "!!" word; its buffer is shared by the line writers that use it.
char red_marks_buffer[kBufferSize];

const char* Red_Marks() { return Fill(red_marks_buffer, Verdict(Get_Red_Colour_Code(), "╬H!!"_cp)); }

int Write_Error_Line(FILE* stream, const char* what, const char* text) {
    if (stream == nullptr) return 0;
    std::string line(LinePrefixText);
    line += "╬H"_cp;
    line += Get_Red_Colour_Code();
    line += what;
    if (text != nullptr && *text != '\0') {
        line += ' ';
        line += text;
    }
    line += Get_Colour_Off_Code();
    line += ' ';
    line += Red_Marks();
    line += '\n';
    return Write_OLI_Line(stream, "%s", line.c_str());
}

}  // namespace

const char* Get_Grey_Colour_Code(void) {
    static char buffer[kBufferSize];
    std::snprintf(buffer, sizeof buffer, "╬{C %d 110 110 110}"_cp, 1);
    return buffer;
}

const char* Get_Purple_Colour_Code(void) {
    static char buffer[kBufferSize];
    std::snprintf(buffer, sizeof buffer, "╬{C %d 165 75 165}"_cp, 1);
    return buffer;
}

const char* Get_Blue_Colour_Code(void) {
    static char buffer[kBufferSize];
    std::snprintf(buffer, sizeof buffer, "╬{C %d 40 140 255}"_cp, 1);
    return buffer;
}

const char* Get_Red_Colour_Code(void) {
    static char buffer[kBufferSize];
    std::snprintf(buffer, sizeof buffer, "╬{C %d 230 0 0}"_cp, 1);
    return buffer;
}

const char* Get_Colour_Off_Code(void) {
    static char buffer[kBufferSize];
    std::snprintf(buffer, sizeof buffer, "╬{C %d}"_cp, 768);
    return buffer;
}

const char* Get_Verdict_Ok(void) {
    static char buffer[kBufferSize];
    return Fill(buffer, Verdict(Get_Blue_Colour_Code(), "╬Hok"_cp));
}

const char* Get_Verdict_Not_Ok(void) {
    static char buffer[kBufferSize];
    return Fill(buffer, Verdict(Get_Red_Colour_Code(), "╬Hnicht ok !!"_cp));
}

const char* Get_Verdict_EC3_Condition(void) {
    static char buffer[kBufferSize];
    return Fill(buffer, Verdict(Get_Purple_Colour_Code(), "EC 3-Bedingung !!"));
}

const char* Get_Verdict_Failed_Marks(void) { return Red_Marks(); }

const char* Get_Verdict_Warning_Marks(void) {
    static char buffer[kBufferSize];
    return Fill(buffer, Verdict(Get_Purple_Colour_Code(), "╬H!!"_cp));
}

const char* Get_Verdict_Ok_Purple(void) {
    static char buffer[kBufferSize];
    return Fill(buffer, Verdict(Get_Purple_Colour_Code(), "ok"));
}

const char* Make_Red_Alert_Text(const char* text) {
    static char buffer[kBufferSize];
    return Fill(buffer, Coloured(Get_Red_Colour_Code(), "╬H"_cp, text, " !!"));
}

const char* Make_Purple_Text(const char* text) {
    static char buffer[kBufferSize];
    return Fill(buffer, Coloured(Get_Purple_Colour_Code(), "", text, ""));
}

const char* Make_Grey_Text(const char* text) {
    static char buffer[kBufferSize];
    return Fill(buffer, Coloured(Get_Grey_Colour_Code(), "", text, ""));
}

const char* Get_Text_Check_Fulfilled(void) {
    static char buffer[kBufferSize];
    return Fill(buffer, std::string(Get_Blue_Colour_Code()) + "Nachweis erbracht" + Get_Colour_Off_Code());
}

const char* Get_Text_Capacity_Not_Ensured(void) {
    static char buffer[kBufferSize];
    return Fill(buffer, std::string(Get_Red_Colour_Code()) + "Tragfähigkeit nicht gewährleistet !!"_cp +
                            Get_Colour_Off_Code());
}

const char* Get_Text_Capacity_Not_Determinable(void) {
    static char buffer[kBufferSize];
    return Fill(buffer, std::string(Get_Red_Colour_Code()) + "Tragfähigkeit nicht ermittelbar !!"_cp +
                            Get_Colour_Off_Code());
}

const char* Get_Unbounded_Utilisation_Text(const char* symbol) {
    static char buffer[kBufferSize];
    return Fill(buffer, std::string(symbol != nullptr ? symbol : "U") + " > 1 (Widerstand 0)");
}

const char* Get_Max_Check_Sign(double a, double b) {
    static char buffer[kBufferSize];
    if (a < b - 0.001) return "<";
    if (a > b + 0.001) {
        return Fill(buffer, std::string(Get_Red_Colour_Code()) + "╬H>╬r"_cp + Get_Colour_Off_Code());
    }
    return "=";
}

const char* Get_Min_Check_Sign(double a, double b) {
    static char buffer[kBufferSize];
    if (a > b + 0.001) return ">";
    if (a < b - 0.001) {
        return Fill(buffer, std::string(Get_Red_Colour_Code()) + "╬H<╬r"_cp + Get_Colour_Off_Code());
    }
    return "=";
}

UtilisationVerdict Get_Utilisation_Verdict(double U, double tolerance_percent) {
    if (U <= 1.0) return UTILISATION_OK;
    // The bound itself belongs to the tolerance: 1.015 with 1.5 % is fulfilled.
    const double bound = 1.0 + std::max(0.0, tolerance_percent) / 100.0;
    return U <= bound + 1e-12 ? UTILISATION_WITHIN_TOLERANCE : UTILISATION_EXCEEDED;
}

const char* Get_Tolerance_Text(double tolerance_percent) {
    static char buffer[kBufferSize];
    std::snprintf(buffer, sizeof buffer, "%.2f", tolerance_percent);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    for (char& ch : text)
        if (ch == '.') ch = ',';
    text += " %";
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    return buffer;
}

const char* Get_Utilisation_Sign(double U, double tolerance_percent) {
    switch (Get_Utilisation_Verdict(U, tolerance_percent)) {
        case UTILISATION_OK: return Get_Relation_Sign_LE(static_cast<float>(U), 1.0f);
        case UTILISATION_WITHIN_TOLERANCE: return "\xF3";
        default: return ">";
    }
}

const char* Get_Utilisation_Tail(double U, double tolerance_percent) {
    static char buffer[kBufferSize];
    const UtilisationVerdict verdict = Get_Utilisation_Verdict(U, tolerance_percent);
    std::string text;
    if (verdict == UTILISATION_OK) {
        text = std::string("  ") + Get_Verdict_Ok();
    } else if (tolerance_percent <= 0.0) {
        text = std::string("  ") + Get_Verdict_Not_Ok();
    } else {
        text = " + ";
        text += Get_Tolerance_Text(tolerance_percent);
        text += " Toleranz  ";
        text += verdict == UTILISATION_WITHIN_TOLERANCE ? Get_Verdict_Ok() : Get_Verdict_Not_Ok();
    }
    return Fill(buffer, text);
}

const char* Get_Utilisation_Bound_Text(double U, double tolerance_percent) {
    static char buffer[kBufferSize];
    std::string text = std::string("  ") + Get_Utilisation_Sign(U, tolerance_percent) + "  1";
    text += Get_Utilisation_Tail(U, tolerance_percent);
    return Fill(buffer, text);
}

int Write_Utilisation_Closing_Line(FILE* stream, double U, double tolerance_percent) {
    if (stream == nullptr) return 0;
    switch (Get_Utilisation_Verdict(U, tolerance_percent)) {
        case UTILISATION_OK:
            return Write_OLI_Line(stream, "%s╬B%s\n"_cp, LinePrefixText, Get_Text_Check_Fulfilled());
        case UTILISATION_WITHIN_TOLERANCE:
            return Write_OLI_Line(stream, "%s╬B%s╬r  (%s Toleranz)\n"_cp, LinePrefixText, Get_Text_Check_Fulfilled(),
                                  Get_Tolerance_Text(tolerance_percent));
        default:
            return Write_OLI_Line(stream, "%s╬B%s\n"_cp, LinePrefixText, Get_Text_Capacity_Not_Ensured());
    }
}

void Set_Check_Line_Tolerance(double tolerance_percent) {
    CheckLineTolerance = std::isfinite(tolerance_percent) && tolerance_percent > 0.0 ? tolerance_percent : 0.0;
}

double Get_Check_Line_Tolerance(void) { return CheckLineTolerance; }

const char* Get_Check_Line_Sign(double U) { return Get_Utilisation_Sign(U, CheckLineTolerance); }

const char* Get_Check_Line_Tail(double U) { return Get_Utilisation_Tail(U, CheckLineTolerance); }

const char* Get_Check_Line_Verdict(double U) {
    static char buffer[kBufferSize];
    if (Get_Utilisation_Verdict(U, CheckLineTolerance) == UTILISATION_OK) return Get_Verdict_Ok();
    if (CheckLineTolerance <= 0.0) return Get_Verdict_Not_Ok();
    const std::string sign = Get_Check_Line_Sign(U);
    return Fill(buffer, sign + "  1" + Get_Check_Line_Tail(U));
}

int Write_Check_Not_Possible(FILE* stream, const char* reference) {
    if (stream == nullptr) return 0;
    std::string line(LinePrefixText);
    line += "╬HDer Nachweis konnte nicht erbracht werden"_cp;
    if (reference != nullptr && *reference != '\0') {
        line += ", s. ";
        line += reference;
    }
    line += ' ';
    line += Red_Marks();
    line += '\n';
    return Write_OLI_Line(stream, "%s", line.c_str());
}

int Write_Calculation_Error(FILE* stream, const char* text) {
    return Write_Error_Line(stream, "Fehler bei der Berechnung", text);
}

int Write_Data_Check_Error(FILE* stream, const char* text) {
    return Write_Error_Line(stream, "Fehler beim Datencheck", text);
}

int Write_Red_Message(FILE* stream, const char* message) {
    if (stream == nullptr) return 0;
    return Write_OLI_Line(stream, "%s%s%s%s %s\n", LinePrefixText, Get_Red_Colour_Code(),
                          message ? message : "", Get_Colour_Off_Code(), Red_Marks());
}

int Write_Ok_Line(FILE* stream, const char* text) {
    if (stream == nullptr) return 0;
    return Write_OLI_Line(stream, "%s%s  %s\n", LinePrefixText, text ? text : "", Get_Verdict_Ok());
}

int Write_Calculation_Skipped(FILE* stream, const char* label) {
    if (stream == nullptr) return 0;
    std::string line(LinePrefixText);
    if (label != nullptr && *label != '\0') {
        line += label;
        line += ": ";
    }
    line += "Berechnung nicht durchgeführt "_cp;
    line += Get_Verdict_Warning_Marks();
    line += '\n';
    return Write_OLI_Line(stream, "%s", line.c_str());
}

int Write_Purple_Warning(FILE* stream, const char* message) {
    if (stream == nullptr) return 0;
    return Write_OLI_Line(stream, "%s%s%s !%s\n", LinePrefixText, Get_Purple_Colour_Code(),
                          message ? message : "", Get_Colour_Off_Code());
}

int Write_EC3_1_8_Condition_Note(FILE* stream) {
    if (stream == nullptr || !EC3_1_8_ConditionFlag) return 0;
    int result = Write_OLI_Line(stream, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden%s\n",
                                LinePrefixText, Get_Purple_Colour_Code(), Get_Colour_Off_Code());
    EC3_1_8_ConditionFlag = 0;
    return result;
}

int Set_Verdict_Words_Off(int value) {
    VerdictWordsOffSwitch = value;
    return value;
}

void Get_Value_Pair_18_24(double* first, double* second) {
    if (first) *first = 18.0;
    if (second) *second = 24.0;
}

void Reset_Verdict_Words(void) {
    VerdictWordsOffSwitch = 0;
    EC3_1_8_ConditionFlag = 0;
    CheckLineTolerance = 0.0;
}
