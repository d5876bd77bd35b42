// Code page 850: the one character set of every text in memory and in files.
//
// Source files are UTF-8.  A string literal that holds any character outside ASCII is written
// exactly as it reads and converted at compile time with the suffix _cp:
//     Write_OLI_Line(f, "%-30s Prüfung"_cp, name);
// The result is a pointer to static storage holding the code-page-850 bytes, so widths such as
// "%-30s" count stored bytes.  A character that code page 850 cannot hold is a compile error,
// but for the two signs of the print list's formulas that it lacks: the root sign √ and the
// minus sign − become the print list's bytes kPrintRootSign and kPrintMinusSign.
// Texts that arrive at run time in UTF-8 (command line, environment) go through Utf8_To_Cp850.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace cp850 {

// Unicode code points of the bytes 0x80 to 0xFF of code page 850.
inline constexpr char32_t kUpperHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// The byte of a code point, or -1 when code page 850 has no such character.
constexpr int Byte_Of_Code_Point(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    for (int i = 0; i < 128; ++i)
        if (kUpperHalf[i] == c) return 0x80 + i;
    return -1;
}

// The print list's bytes for the root sign (U+221A) and the minus sign (U+2212) of a formula:
// control bytes, which code page 850 leaves free, drawn as those characters (oli_markup.h).
inline constexpr unsigned char kPrintRootSign = 0x12;
inline constexpr unsigned char kPrintMinusSign = 0x13;
// The bytes that the print list's layout sets for a raised period (the multiplication dot) and
// for the digits and the minus of an exponent (0x16 to 0x1F the digits 0 to 9): never bytes of
// a print list, but of a laid-out text.
inline constexpr unsigned char kShownMultiplicationDot = 0x10;
inline constexpr unsigned char kShownSuperscriptMinus = 0x11;
inline constexpr unsigned char kShownSuperscriptZero = 0x16;

// Decodes one UTF-8 sequence at s[i] (n bytes available); returns its length, 0 when malformed.
constexpr int Decode_Utf8(const char* s, std::size_t i, std::size_t n, char32_t& out) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    if (c < 0x80) { out = c; return 1; }
    int len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > n) return 0;
    char32_t cp = c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    out = cp;
    return len;
}

template <std::size_t N>
struct Utf8Literal {
    char bytes[N] = {};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
    }
};

template <std::size_t N>
consteval std::array<char, N> Convert(const Utf8Literal<N>& s) {
    std::array<char, N> out{};
    std::size_t o = 0;
    for (std::size_t i = 0; i + 1 < N;) {  // N counts the terminating zero
        char32_t cp = 0;
        int len = Decode_Utf8(s.bytes, i, N - 1, cp);
        if (len == 0) throw "malformed UTF-8 in a literal";
        int byte = cp == 0x221A ? kPrintRootSign : cp == 0x2212 ? kPrintMinusSign : Byte_Of_Code_Point(cp);
        if (byte < 0) throw "character outside code page 850 in a literal";
        out[o++] = static_cast<char>(byte);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

template <Utf8Literal S>
struct Storage {
    static constexpr std::array<char, sizeof(S.bytes)> value = Convert(S);
};

}  // namespace cp850

// "Prüfung"_cp: the literal's bytes in code page 850, in static storage.
template <cp850::Utf8Literal S>
constexpr const char* operator""_cp() {
    return cp850::Storage<S>::value.data();
}

// Converts a UTF-8 text into code page 850 (at most size - 1 bytes and a terminating zero).
// Bytes that are no valid UTF-8 are taken over unchanged (they are code-page-850 text already);
// characters that code page 850 cannot show become '?'.  Returns the length written.
int Utf8_To_Cp850(const char* text, char* out, int size);

// File paths are bytes: the program opens them as given (UTF-8 on this system) and converts them
// only to show them.  Path_For_Display gives the path in code page 850 for a screen, a message
// box or a print list (Utf8_To_Cp850 without a length limit).
std::string Path_For_Display(const char* path);
// Appends the UTF-8 sequence of one code point below U+10000 (every character of code page 850
// and of the print list's symbol font).
void Append_Utf8(std::string& out, char32_t c);
// The Unicode character that a byte of a text shows where it leaves the program (a page, the
// clipboard, a window title): the signs that the print list and its layout keep in control bytes
// (the multiplication dot, the raised digits and minus, √, −, and ¤ ¶ § at 0x0F, 0x14, 0x15) as
// those characters, every other control byte as a blank, the rest as code page 850 has it.
char32_t Shown_Code_Point(unsigned char byte);
// The text (length bytes) in UTF-8, each byte through Shown_Code_Point.
std::string Shown_Text_To_Utf8(const char* text, std::size_t length);
// A code-page-850 text (a file name typed into a field) in UTF-8, the form of the file's name.
std::string Cp850_To_Utf8(const char* text);
// A text for a UTF-8 terminal (standard error, standard output): each byte becomes the character
// the message box shows for it - its code-page-850 character, but for the signs of the program's
// texts ("‗" stands for ≥, "¾" for ≤, "▓" for Σ, the Greek letters of the symbol font, the print
// list's √ and −) - while a UTF-8 sequence already in it (a path as given) stays as it is.
std::string Text_For_Terminal(const char* text);
// The first at most max_bytes bytes of a UTF-8 text, not cutting a character in two.
std::string Utf8_Head(const char* text, std::size_t max_bytes);
