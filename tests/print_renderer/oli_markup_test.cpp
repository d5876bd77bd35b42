// Mark-up pieces of print-list texts and the glyphs of the viewer's font.
#include "print_renderer/oli_markup.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <random>

#include "platform/platform.h"

namespace {

std::vector<OliMarkupPiece> Split(const std::string& s) { return Split_Oli_Markup(s.data(), s.size()); }

// The pieces as one text: text pieces as they are, a style change as "<flags>", marks as "|".
std::string Describe(const std::vector<OliMarkupPiece>& pieces) {
    std::string out;
    for (const OliMarkupPiece& p : pieces) {
        if (p.kind == OLI_PIECE_TAB) {
            out += "<tab>";
            continue;
        }
        if (p.kind != OLI_PIECE_TEXT) {
            out += p.kind == OLI_PIECE_LINE ? "<line>" : "<shade>";
            continue;
        }
        std::string style;
        if (p.style.bold) style += "b";
        if (p.style.italic) style += "i";
        if (p.style.underline) style += "u";
        if (p.style.script < 0) style += "_";
        if (p.style.script > 0) style += "^";
        if (p.style.colour != 0) {
            char c[16];
            std::snprintf(c, sizeof c, "#%06X", p.style.colour);
            style += c;
        }
        out += style.empty() ? p.text : "<" + style + ">" + p.text;
    }
    return out;
}

TEST(OliMarkup, PiecesCarryTheirStyles) {
    struct Case {
        std::string text;
        std::string pieces;
    } cases[] = {
        {"plain text", "plain text"},
        {"\xCC\xCE\\x,Ed\xCEr = 5", "\xCC<_>x,Ed = 5"},                 // sigma with its index
        {"cm\xCE/4\xCEr", "cm<^>4"},                                     // an exponent
        {"\xCEHQuerschnitt", "<b>Querschnitt"},                          // a heading runs to the line end
        {"a \xCEu" "12.5\xCEr b", "a <u>12.5 b"},                         // the governing value
        {"\xCE_Titel", "<u>Titel"},
        {"\xCE{C 1 230 0 0}\xCEHnicht ok !!\xCE{C 768}", "<b#E60000>nicht ok !!"},  // red verdict
        {"\xCE{C 1 40 140 255}ok\xCEr!\xCE{C 768}.", "<#288CFF>ok!."},  // r keeps the colour
        {"\xCE@1.2\xCEtText", "1.2<tab>Text"},                            // heading number and tab
        {"x\xCE{\xCEL 0 -1 -1 1.000000 1.000000 }", "x<line>"},          // rule below a row
        {"\xCE{\xCER 3 -1 -1 -1 -1} y", "<shade> y"},
        {"a\xCE{\xCEL 1 2\xCE{x}}b", "ab"},                              // nested group, not a mark
        {"cut\xCE", "cut"},                                              // escape cut off by the end
        {"open\xCE{C 1 2", "open"},                                       // group cut off by the end
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(Split(c.text)), c.pieces) << c.text;
}

TEST(OliMarkup, ColumnsAndMarkValuesFollowThePrintableLength) {
    // "N" (0), index "Ed" (1, 2), then " = 5" from column 3; the rule's four values.
    std::vector<OliMarkupPiece> p = Split("N\xCE\\" "Ed\xCEr = 5 \xCE{\xCEL 0 2 7 0.25 0.75 }");
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[1].column, 1);
    EXPECT_EQ(p[2].column, 3);
    EXPECT_EQ(p[3].column, 8);
    EXPECT_EQ(p[3].kind, OLI_PIECE_LINE);
    EXPECT_DOUBLE_EQ(p[3].values[0], 2);
    EXPECT_DOUBLE_EQ(p[3].values[1], 7);
    EXPECT_DOUBLE_EQ(p[3].values[2], 0.25);
    EXPECT_DOUBLE_EQ(p[3].values[3], 0.75);
    std::vector<OliMarkupPiece> shade = Split("\xCE{\xCER 3843 1 2 0 1 }");  // 0xF03: pattern 3 with style flag
    ASSERT_EQ(shade.size(), 1u);
    EXPECT_EQ(shade[0].pattern, 0xF03);
}

TEST(OliMarkup, SymbolBytesShowGreekLettersAndSigns) {
    struct Case {
        unsigned char byte;
        char32_t symbol;  // with the font's symbols
        char32_t plain;   // with the character conversion on
    } cases[] = {
        {0xCC, U'σ', U'╠'}, {0xD6, U'τ', U'Í'}, {0xC0, U'γ', U'└'}, {0xBE, U'ε', U'¥'},
        {0xBA, U'α', U'║'}, {0xBB, U'β', U'╗'}, {0xC5, U'λ', U'┼'}, {0xC9, U'π', U'╔'},
        {0xCB, U'ρ', U'╦'}, {0xC1, U'η', U'┴'}, {0xD3, U'ζ', U'Ë'}, {0xD2, U'ψ', U'Ê'},
        {0xBC, U'χ', U'╝'}, {0xD0, U'ω', U'ð'}, {0xD1, U'ξ', U'Ð'}, {0xC6, U'μ', U'ã'},
        {0xB2, U'Σ', U'▓'}, {0xA3, U'Δ', U'ú'}, {0xF3, U'≤', U'¾'}, {0xF2, U'≥', U'‗'},
        {0x88, U'→', U'ê'}, {0xEC, U'∞', U'ý'}, {0xFA, U'³', U'·'}, {0xFD, U'²', U'²'},
        {0x84, U'ä', U'ä'}, {0x94, U'ö', U'ö'}, {0x81, U'ü', U'ü'}, {0xE1, U'ß', U'ß'},
        {0x9A, U'Ü', U'Ü'}, {0xF8, U'°', U'°'}, {'A', U'A', U'A'},  {0x09, U' ', U' '},
        // The bytes the layout sets for a raised period and raised digits (no byte of a list).
        {OLI_MULTIPLICATION_DOT, U'⋅', U'⋅'}, {OLI_SUPERSCRIPT_ZERO + 4, U'⁴', U'⁴'}, {OLI_SUPERSCRIPT_MINUS, U'⁻', U'⁻'},
        // The list's own bytes for the root sign and the minus sign of formulas, in the literature too.
        {OLI_ROOT_SIGN, U'√', U'√'}, {OLI_MINUS_SIGN, U'−', U'−'}, {'-', U'-', U'-'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Oli_Glyph_Code_Point(c.byte, true), c.symbol) << std::hex << int(c.byte);
        EXPECT_EQ(Oli_Glyph_Code_Point(c.byte, false), c.plain) << std::hex << int(c.byte);
    }
    EXPECT_EQ(Oli_Text_To_Utf8("Pr\x81" "fung \xCC \xF3 1", 13, true),
              reinterpret_cast<const char*>(u8"Prüfung σ ≤ 1"));
    EXPECT_EQ(Strip_Oli_Markup_Text("\xCE@1.\xCEtQuerschnitt \xCC\xCE\\x\xCEr"), "1. Querschnitt \xCCx");
}


// The walk hands over the runs between escapes as they stand (a code that changes nothing still
// parts two runs, which Split_Oli_Markup joins), the tabs and the marks, in their order.
TEST(OliMarkup, WalkHandsOverRunsTabsAndMarks) {
    struct Sink final : OliMarkupSink {
        std::string seen;
        void Text(const char* bytes, std::size_t count, const OliTextStyle& style) override {
            seen += (style.bold ? "[b:" : "[") + std::string(bytes, count) + "]";
        }
        void Mark(int kind, int, const double* values, const OliTextStyle&) override {
            seen += kind == OLI_PIECE_TAB ? "<tab>" : "<mark " + std::to_string(static_cast<int>(values[1])) + ">";
        }
    } sink;
    const std::string line = "ab\xCE@cd\xCEt\xCEHEf \xCE{\xCEL 0 -1 7 0 1 }g";
    Walk_Oli_Markup(line.data(), line.size(), sink);
    EXPECT_EQ(sink.seen, "[ab][cd]<tab>[b:Ef ]<mark 7>[b:g]");
    EXPECT_EQ(Describe(Split(line)), "abcd<tab><b>Ef <line><b>g");
}

// The numbers of the print list are read as std::from_chars reads them: the same value to the
// last bit and the same end, also where the plain form "-ddd.ddd" gives way to the general one
// (exponents, mantissas past 2^53 or 19 digits, more than 22 decimals, "inf", "nan").
TEST(OliMarkup, NumbersReadAsFromCharsReadsThem) {
    auto same = [](const std::string& text) {
        double ours = 0.0, theirs = 0.0;
        const char* end = text.data() + text.size();
        const char* a = Read_Oli_Number(text.data(), end, &ours);
        auto [b, error] = std::from_chars(text.data(), end, theirs);
        if (error != std::errc()) {
            EXPECT_EQ(a, nullptr) << text;
            return;
        }
        ASSERT_NE(a, nullptr) << text;
        EXPECT_EQ(a - text.data(), b - text.data()) << text;
        EXPECT_EQ(std::memcmp(&ours, &theirs, sizeof ours), 0) << text << ": " << ours << " " << theirs;
    };
    // 0.1 + 0.2 style decimals whose quotient m / 10^k must be the nearest double; 2^53 + 1 =
    // 9007199254740993 has no double and rounds to ...992; 1e23 is past the exact powers.
    for (const char* text : {"0", "-0", "-0.000", "5.", ".5", "-.5", ".", "-", "", "0.1", "0.3", "2.675", "1.005",
                             "-3.738000", "123456.789012", "9007199254740992", "9007199254740993",
                             "18446744073709551616", "0.1234567890123456789", "0.00000000000000000000001",
                             "1e5", "1E-3", "5eggs", "2e", "inf", "-nan", "Infinity", "1.2.3", "12abc", "0x1A",
                             "00012.50", "1234567890123456789", "12345678901234567890", "4.9e-324", "1.7976931348623157e308"})
        same(text);
    // Random words of digits, points, signs and exponents.
    std::mt19937 random(65);
    const char alphabet[] = "0123456789012345678901234567890123456789..-eE+ x";
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int length = 1 + static_cast<int>(random() % 24);
        for (int k = 0; k < length; ++k) text += alphabet[random() % (sizeof alphabet - 1)];
        same(text);
    }
    // The plain decimals of a figure's commands (six places): the same doubles.
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    for (int i = 0; i < 20000; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "%.6f", value(random));
        same(text);
    }
}

}  // namespace
