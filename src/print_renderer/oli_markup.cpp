// Print-list mark-up split into styled pieces, and the glyph table of the viewer's font.
//
// The splitter never reads past the given length: an escape or a group cut off by the end of
// the text is dropped up to that end.
#include "print_renderer/oli_markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/platform.h"

static_assert(OLI_ROOT_SIGN == cp850::kPrintRootSign && OLI_MINUS_SIGN == cp850::kPrintMinusSign,
              "the literal converter writes the print list's signs");
static_assert(OLI_MULTIPLICATION_DOT == cp850::kShownMultiplicationDot && OLI_SUPERSCRIPT_MINUS == cp850::kShownSuperscriptMinus &&
                  OLI_SUPERSCRIPT_ZERO == cp850::kShownSuperscriptZero,
              "Shown_Code_Point draws the raised period and digits of the layout");

namespace {

constexpr unsigned char kEscape = 0xCE;

// The Greek letters of the symbol font in the order of the Latin letters a to z that carry them;
// the viewer's font holds them at the bytes 0xBA to 0xD3.
constexpr char32_t kSymbolLetters[26] = {
    0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9,  // a b c d e f g h i
    0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1,  // j k l m n o p q r
    0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6,          // s t u v w x y z
};

// Signs and capitals of the symbol font outside that range.
struct SymbolByte {
    unsigned char byte;
    char32_t code_point;
};
constexpr SymbolByte kSymbolBytes[] = {
    {0x88, 0x2192},  // arrow introducing a consequence
    {0x8C, 0x2300},  // diameter sign
    {0xA3, 0x0394},  // capital delta
    {0xA5, 0x03A6},  // capital phi
    {0xB0, 0x03B8},  // theta
    {0xB2, 0x03A3},  // capital sigma (sums, the sum row's mark)
    {0xB8, 0x03A8},  // capital psi (combination factors)
    {0xD5, 0x03BA},  // kappa
    {0xD6, 0x03C4},  // tau
    {0xDA, 0x03B8},  // theta (weld angles)
    {0xE0, 0x03B1},  // alpha
    {0xEC, 0x221E},  // infinity
    {0xF2, 0x2265},  // greater or equal
    {0xF3, 0x2264},  // less or equal
    {0xF7, 0x2248},  // approximately equal
    {0xFA, 0x00B3},  // exponent 3
};

unsigned Clamp_Component(double v) {
    if (!(v > 0.0)) return 0;
    if (v > 255.0) return 255;
    return static_cast<unsigned>(v);
}

// Walks a text line: the style as the codes and colour groups set it, each run of text and each
// tab or mark handed to the sink.
struct Walker {
    OliMarkupSink& sink;
    OliTextStyle style = Oli_Plain_Style();

    void Code(unsigned char code) {
        switch (code) {
            case '\\': style.script = -1; break;
            case '/': style.script = 1; break;
            case 'r': {
                unsigned colour = style.colour;
                style = Oli_Plain_Style();
                style.colour = colour;
                break;
            }
            case 'H': case 'S': case 'B': case 'b': style.bold = true; break;
            case '_': case 'u': style.underline = true; break;
            case 's': style.italic = true; break;
            case 't': sink.Mark(OLI_PIECE_TAB, 0, kNoValues, style); break;
            default: break;  // "@" before a heading number and unknown codes show nothing
        }
    }

    // The content of a group (without its braces).
    void Group(std::string_view g) {
        const char* end = g.data() + g.size();
        if (!g.empty() && g[0] == 'C') {
            double v[4] = {0, 0, 0, 0};
            int n = Parse_Oli_Numbers(g.data() + 1, end, v, 4);
            if (n >= 4 && v[0] == 1.0)
                style.colour = (Clamp_Component(v[1]) << 16) | (Clamp_Component(v[2]) << 8) | Clamp_Component(v[3]);
            else if (n >= 1)
                style.colour = 0;  // 768: back to the default colour
            return;
        }
        if (g.size() < 2 || static_cast<unsigned char>(g[0]) != kEscape) return;
        double v[5] = {0, 0, 0, 0, 0};
        if (g[1] == 'L' && Parse_Oli_Numbers(g.data() + 2, end, v, 5) == 5) {
            sink.Mark(OLI_PIECE_LINE, 0, v + 1, style);
        } else if (g[1] == 'R' && Parse_Oli_Numbers(g.data() + 2, end, v, 5) == 5) {
            sink.Mark(OLI_PIECE_SHADE, static_cast<int>(std::clamp(v[0], 0.0, 4095.0)) & 0xFFF, v + 1, style);
        }
    }

    static constexpr double kNoValues[4] = {0, 0, 0, 0};
};

// The pieces of a line: adjacent runs of one style joined, each piece at its printable column.
struct Splitter final : OliMarkupSink {
    std::vector<OliMarkupPiece> pieces;
    int column = 0;

    void Text(const char* bytes, std::size_t count, const OliTextStyle& style) override {
        if (pieces.empty() || pieces.back().kind != OLI_PIECE_TEXT || !Same_Oli_Style(pieces.back().style, style)) {
            OliMarkupPiece p{};
            p.kind = OLI_PIECE_TEXT;
            p.style = style;
            p.column = column;
            pieces.push_back(std::move(p));
        }
        pieces.back().text.append(bytes, count);
        column += static_cast<int>(count);
    }

    void Mark(int kind, int pattern, const double* values, const OliTextStyle& style) override {
        OliMarkupPiece p{};
        p.kind = kind;
        p.style = style;
        p.pattern = pattern;
        for (int i = 0; i < 4; ++i) p.values[i] = values[i];
        p.column = column;
        pieces.push_back(std::move(p));
    }
};

}  // namespace

int Parse_Oli_Numbers(const std::string& text, double* values, int count) {
    return Parse_Oli_Numbers(text.data(), text.data() + text.size(), values, count);
}

namespace {

// Read_Oli_Number's work, inlined where the numbers of a line are read.
inline const char* Read_Number(const char* p, const char* end, double* value) {
    // Exact powers of ten: every one up to 1e22 is a double without rounding.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* q = p;
    const bool negative = q < end && *q == '-';
    if (negative) ++q;
    // The digits before and after the point as one whole number; 19 digits fit 64 bits.
    std::uint64_t mantissa = 0;
    const char* whole = q;
    for (; q < end && static_cast<unsigned char>(*q - '0') <= 9; ++q) mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
    const std::size_t whole_digits = static_cast<std::size_t>(q - whole);
    std::size_t decimals = 0;
    if (q < end && *q == '.') {
        const char* fraction = ++q;
        for (; q < end && static_cast<unsigned char>(*q - '0') <= 9; ++q)
            mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
        decimals = static_cast<std::size_t>(q - fraction);
    }
    // The plain decimal form "-ddd.ddd" whose digits and power of ten are both exact doubles:
    // their quotient, rounded once, is the nearest double, as from_chars gives it.  Exponents,
    // long mantissas, "inf", "nan" and what is no number go to from_chars.
    const std::size_t digits = whole_digits + decimals;
    if (digits > 0 && digits <= 19 && mantissa <= (std::uint64_t{1} << 53) && decimals <= 22 &&
        (q == end || (*q != 'e' && *q != 'E'))) {
        const double v = static_cast<double>(mantissa) / kPowers[decimals];
        *value = negative ? -v : v;
        return q;
    }
    auto [next, error] = std::from_chars(p, end, *value);
    return error == std::errc() ? next : nullptr;
}

}  // namespace

const char* Read_Oli_Number(const char* p, const char* end, double* value) { return Read_Number(p, end, value); }

int Parse_Oli_Numbers(const char* begin, const char* end, double* values, int count, const char** stop) {
    int n = 0;
    const char* p = begin;
    while (n < count) {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\r')) ++p;
        if (p >= end) break;
        if (*p == '+') ++p;  // from_chars takes no plus sign
        double v = 0.0;
        const char* next = Read_Number(p, end, &v);
        if (next == nullptr || !std::isfinite(v)) break;
        if (next < end && *next != ' ' && *next != '\t' && *next != '\r') break;  // "12abc" is no number
        values[n++] = v;
        p = next;
    }
    if (stop != nullptr) *stop = p;
    return n;
}

OliTextStyle Oli_Plain_Style(void) { return OliTextStyle{false, false, false, 0, 0}; }


void Walk_Oli_Markup(const char* text, std::size_t length, OliMarkupSink& sink) {
    if (text == nullptr) return;
    Walker w{sink};
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    std::size_t i = 0;
    while (i < length) {
        if (p[i] != kEscape) {
            // The text up to the next escape, as one run.
            const void* escape = std::memchr(p + i, kEscape, length - i);
            const std::size_t j = escape ? static_cast<std::size_t>(static_cast<const unsigned char*>(escape) - p) : length;
            sink.Text(text + i, j - i, w.style);
            i = j;
            continue;
        }
        if (++i >= length) break;
        if (p[i] != '{') {
            w.Code(p[i++]);
            continue;
        }
        // A group: up to the matching brace, nested groups included.
        std::size_t start = ++i;
        int depth = 1;
        while (i < length && depth > 0) {
            if (p[i] == kEscape && i + 1 < length && p[i + 1] == '{') {
                ++depth;
                i += 2;
                continue;
            }
            if (p[i] == '}') --depth;
            ++i;
        }
        if (depth == 0) w.Group(std::string_view(text + start, i - 1 - start));
    }
}

std::vector<OliMarkupPiece> Split_Oli_Markup(const char* text, std::size_t length) {
    Splitter s;
    if (text == nullptr) return s.pieces;
    s.pieces.reserve(8);
    Walk_Oli_Markup(text, length, s);
    return s.pieces;
}

std::string Strip_Oli_Markup_Text(const std::string& text) {
    std::string out;
    for (const OliMarkupPiece& p : Split_Oli_Markup(text.data(), text.size()))
        if (p.kind == OLI_PIECE_TEXT) out += p.text;
        else if (p.kind == OLI_PIECE_TAB) out += ' ';
    return out;
}

bool Oli_Raised_As_Characters(char* bytes, std::size_t count) {
    if (count == 1 && bytes[0] == '.') {
        bytes[0] = static_cast<char>(OLI_MULTIPLICATION_DOT);
        return true;
    }
    if (count == 0) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(bytes[i])) && !(bytes[i] == '-' && i == 0)) return false;
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(bytes[i] == '-' ? OLI_SUPERSCRIPT_MINUS : OLI_SUPERSCRIPT_ZERO + (bytes[i] - '0'));
    return true;
}

char32_t Oli_Glyph_Code_Point(unsigned char byte, bool symbols) {
    if (symbols) {
        if (byte >= 0xBA && byte <= 0xD3) return kSymbolLetters[byte - 0xBA];
        for (const SymbolByte& s : kSymbolBytes)
            if (s.byte == byte) return s.code_point;
    }
    return Shown_Code_Point(byte);
}

std::string Oli_Text_To_Utf8(const char* text, std::size_t length, bool symbols) {
    std::string out;
    if (text == nullptr) return out;
    out.reserve(length + length / 2);
    for (std::size_t i = 0; i < length; ++i) {
        Append_Utf8(out, Oli_Glyph_Code_Point(static_cast<unsigned char>(text[i]), symbols));
    }
    return out;
}
