// The compile-time converter and the run-time conversion into code page 850.
#include "platform/cp850.h"

#include <gtest/gtest.h>

#include <string>

TEST(Cp850, LiteralsBecomeCodePageBytes) {
    struct Case {
        const char* converted;
        std::string expected;
    } cases[] = {
        {"Prüfung"_cp, "Pr\x81" "fung"},
        {"╬"_cp, "\xCE"},
        {"«»"_cp, "\xAE\xAF"},
        // the print fonts show 0xC0 as gamma, 0xF3 / 0xF2 as less / greater or equal
        {"└¾‗"_cp, "\xC0\xF3\xF2"},
        {"ÄÖÜäöüß"_cp, "\x8E\x99\x9A\x84\x94\x81\xE1"},
        {"µ²³°±"_cp, "\xE6\xFD\xFC\xF8\xF1"},
        {"plain ASCII %-30s"_cp, "plain ASCII %-30s"},
        // the root sign and the minus sign of formulas: the print list's bytes 0x12 and 0x13, one
        // byte each like the hyphen-minus, which stays
        {"√3 − x-1"_cp, "\x12" "3 \x13 x-1"},
    };
    for (const auto& c : cases) EXPECT_EQ(std::string(c.converted), c.expected) << c.expected;
}

TEST(Cp850, WidthsCountStoredBytes) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%-8s|", "Prüf"_cp);
    EXPECT_EQ(std::string(buffer), "Pr\x81" "f    |");
}

TEST(Cp850, RunTimeConversionOfUtf8) {
    struct Case {
        const char* utf8;
        std::string expected;
    } cases[] = {
        {"Stra\xC3\x9F" "e", "Stra\xE1" "e"},                 // ß
        {"\xE2\x82\xAC", "?"},                                  // euro sign: not in code page 850
        {"Pr\x81" "fung", "Pr\x81" "fung"},                     // already code page 850: kept
        {"", ""},
    };
    for (const auto& c : cases) {
        char out[32];
        int n = Utf8_To_Cp850(c.utf8, out, sizeof out);
        EXPECT_EQ(std::string(out), c.expected) << c.utf8;
        EXPECT_EQ(n, static_cast<int>(c.expected.size()));
    }
    char small[4];
    EXPECT_EQ(Utf8_To_Cp850("abcdef", small, sizeof small), 3);
    EXPECT_STREQ(small, "abc");
}

// Messages reach standard error as the message box shows them: the signs of the program's texts
// (≥ on 0xF2, ≤ on 0xF3, Σ on 0xB2, the converter's √ and −) as those signs, the letters of code
// page 850 as theirs, and a path given in UTF-8 as it stands.
TEST(Cp850, TerminalShowsTheSignsOfMessages) {
    struct Case {
        std::string text;
        const char* utf8;
    } cases[] = {
        {"NA-DE: Blechdicke tmax ‗ 3 mm: Nahtdicke a = 2.0 mm < amin = 2.24 mm"_cp,
         "NA-DE: Blechdicke tmax \u2265 3 mm: Nahtdicke a = 2.0 mm < amin = 2.24 mm"},
        {"wirksame Längen ▓leff,1 ¾ 0"_cp, "wirksame L\u00e4ngen \u03a3leff,1 \u2264 0"},
        {"amin = √tmax − 0.5"_cp, "amin = \u221atmax \u2212 0.5"},
        {"Prüfung: Größe Ä Ö Ü ß µ ° ²"_cp, "Pr\u00fcfung: Gr\u00f6\u00dfe \u00c4 \u00d6 \u00dc \u00df \u00b5 \u00b0 \u00b2"},
        // a path as given (UTF-8) inside a code-page-850 text
        {std::string("Datei /tmp/Pr\xC3\xBC" "fung/P001_01.INP f") + "ür"_cp,
         "Datei /tmp/Pr\u00fcfung/P001_01.INP f\u00fcr"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text_For_Terminal(c.text.c_str()), c.utf8) << c.utf8;
}
