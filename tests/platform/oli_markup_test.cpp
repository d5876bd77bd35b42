// Mark-up pieces of print-list texts and the glyphs of the viewer's font.
#include "platform/oli_markup.h"

#include <gtest/gtest.h>

#include "platform/cp850.h"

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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Oli_Glyph_Code_Point(c.byte, true), c.symbol) << std::hex << int(c.byte);
        EXPECT_EQ(Oli_Glyph_Code_Point(c.byte, false), c.plain) << std::hex << int(c.byte);
    }
    EXPECT_EQ(Oli_Text_To_Utf8("Pr\x81" "fung \xCC \xF3 1", 13, true),
              reinterpret_cast<const char*>(u8"Prüfung σ ≤ 1"));
    EXPECT_EQ(Strip_Oli_Markup_Text("\xCE@1.\xCEtQuerschnitt \xCC\xCE\\x\xCEr"), "1. Querschnitt \xCCx");
}

}  // namespace
