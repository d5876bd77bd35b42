// Print-list mark-up and glyphs: a text line of the print list split into styled pieces, and the
// characters the viewer's font shows for the bytes of code page 850.
//
// A text carries mark-up as the byte 0xCE followed by one code character, or 0xCE "{" with a
// group up to the matching "}" (groups may nest).  The viewer's font shows some bytes as Greek
// letters and signs (0xCC sigma, 0xD6 tau, 0xC0 gamma, 0xF3 less-or-equal, ...); with the
// character conversion of the print list switched on (around the numbered literature) every byte
// shows its plain code-page-850 character instead.
//
// Texts stay in code page 850 through reading and layout; Oli_Text_To_Utf8 turns them into
// Unicode where they are measured and drawn.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Style of a piece of text.  script: 0 normal, -1 subscript, +1 superscript.
struct OliTextStyle {
    bool bold;
    bool italic;
    bool underline;
    int script;
    unsigned colour;  // 0xRRGGBB
};

// The style at the start of every text line: regular, black.
OliTextStyle Oli_Plain_Style(void);
inline bool Same_Oli_Style(const OliTextStyle& a, const OliTextStyle& b) {
    return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.script == b.script &&
           a.colour == b.colour;
}

enum OliPieceKind {
    OLI_PIECE_TEXT = 0,   // text bytes in a style
    OLI_PIECE_TAB = 1,    // to the next tab stop (in a table: the next cell)
    OLI_PIECE_LINE = 2,   // a line in the text line: columns a, b (-1: the full width), heights c, d
    OLI_PIECE_SHADE = 3,  // a shaded rectangle: pattern code, columns a, b, heights c, d
};

// Heights c and d of the marks run from 0 (top of the text line) to 1 (its foot).
struct OliMarkupPiece {
    int kind;
    std::string text;    // OLI_PIECE_TEXT: code-page-850 bytes without mark-up
    OliTextStyle style;
    int pattern;         // OLI_PIECE_SHADE: pattern (0 to 64) plus 0xF00 for the style flag
    double values[4];    // a, b, c, d of the marks
    int column;          // printable position where the piece starts (MT_String_Length rules)
};

// Splits a text line (length bytes, no line feed) into pieces; the style starts plain.  Codes:
// "\" subscript, "/" superscript, "r" back to regular (colour kept), "H", "S", "B", "b" bold,
// "_", "u" underlined, "s" slanted, "t" tab; groups "{C 1 r g b}" colour on, "{C 768}" colour
// off, "{<0xCE>L 0 a b c d}" and "{<0xCE>R p a b c d}" marks; other codes and groups show
// nothing.  Adjacent text of one style is one piece.
std::vector<OliMarkupPiece> Split_Oli_Markup(const char* text, std::size_t length);

// Receives the parts of a text line in their order as Walk_Oli_Markup meets them.
struct OliMarkupSink {
    // A run of text bytes between escapes in its style (adjacent runs of one style are not joined).
    virtual void Text(const char* bytes, std::size_t count, const OliTextStyle& style) = 0;
    // A tab (OLI_PIECE_TAB) or a mark with its pattern and values a, b, c, d.
    virtual void Mark(int kind, int pattern, const double* values, const OliTextStyle& style) = 0;

protected:
    ~OliMarkupSink() = default;
};
// Reads the mark-up of a text line as Split_Oli_Markup does, without building pieces.
void Walk_Oli_Markup(const char* text, std::size_t length, OliMarkupSink& sink);

// The text with every mark-up escape and group removed and tabs as blanks (bookmark titles).
std::string Strip_Oli_Markup_Text(const std::string& text);

// Reads up to count blank-separated numbers from the start of the text into values; stops at the
// first word that is no finite number.  Returns how many were read.
int Parse_Oli_Numbers(const std::string& text, double* values, int count);
// The same on the characters from begin to end; with stop, where the reading stopped (after the
// last number read) is written there.
int Parse_Oli_Numbers(const char* begin, const char* end, double* values, int count, const char** stop = nullptr);
// One number at p (no blank before it) as std::from_chars reads it in the general format: the
// end of the number, or null where none stands there.
const char* Read_Oli_Number(const char* p, const char* end, double* value);

// Bytes of a laid-out text (never of a print list, where control bytes show as blanks) for the
// characters a raised period and raised digits stand for: the multiplication dot "2·10⁶" and the
// superscript digits and minus of an exponent, drawn as those characters so that the text copied
// from the PDF is the text printed ("2⋅10⁶", not "2.106"; "cm⁴", not "cm4").
constexpr unsigned char OLI_MULTIPLICATION_DOT = 0x10;
constexpr unsigned char OLI_SUPERSCRIPT_MINUS = 0x11;
constexpr unsigned char OLI_SUPERSCRIPT_ZERO = 0x16;   // 0x16..0x1F: the digits 0 to 9
// Bytes of the print list itself for the two signs of formulas that code page 850 lacks: the
// root sign √ and the minus sign − ("√3", "σ_x,max − σ_x,min"); a literal writes them as
// those characters (cp850.h).  Numbers keep the hyphen-minus.
constexpr unsigned char OLI_ROOT_SIGN = 0x12;
constexpr unsigned char OLI_MINUS_SIGN = 0x13;
// A run of raised text as those characters, in place: true when every byte is a digit or a
// minus (or the run is one period), and the run is then set at the base line in the running size.
bool Oli_Raised_As_Characters(char* bytes, std::size_t count);

// The Unicode character the viewer shows for a byte; symbols: the font's Greek letters and
// signs in place of the code-page characters they occupy.  Control bytes show as a blank.
char32_t Oli_Glyph_Code_Point(unsigned char byte, bool symbols);
// The code-page-850 bytes as UTF-8, each byte through Oli_Glyph_Code_Point.
std::string Oli_Text_To_Utf8(const char* text, std::size_t length, bool symbols);
