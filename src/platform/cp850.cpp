// Run-time conversion of UTF-8 texts (command line, environment) into code page 850, of
// code-page-850 texts with paths in them for a UTF-8 terminal, and of texts into the characters
// they show.
#include "platform/cp850.h"

#include <cstring>

int Utf8_To_Cp850(const char* text, char* out, int size) {
    if (out == nullptr || size <= 0) return 0;
    int o = 0;
    if (text != nullptr) {
        std::size_t n = std::strlen(text);
        for (std::size_t i = 0; i < n && o < size - 1;) {
            char32_t cp = 0;
            int len = cp850::Decode_Utf8(text, i, n, cp);
            if (len == 0) {  // not UTF-8: keep the byte as it stands
                out[o++] = text[i++];
                continue;
            }
            int byte = cp850::Byte_Of_Code_Point(cp);
            out[o++] = byte < 0 ? '?' : static_cast<char>(byte);
            i += static_cast<std::size_t>(len);
        }
    }
    out[o] = '\0';
    return o;
}

std::string Path_For_Display(const char* path) {
    if (path == nullptr) return std::string();
    std::string out(std::strlen(path) + 1, '\0');
    out.resize(static_cast<std::size_t>(Utf8_To_Cp850(path, out.data(), static_cast<int>(out.size()))));
    return out;
}

void Append_Utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

char32_t Shown_Code_Point(unsigned char byte) {
    static constexpr char32_t kSuperscriptDigits[10] = {0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074,
                                                        0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
    if (byte >= cp850::kShownSuperscriptZero && byte < cp850::kShownSuperscriptZero + 10)
        return kSuperscriptDigits[byte - cp850::kShownSuperscriptZero];
    switch (byte) {
        case cp850::kShownMultiplicationDot: return 0x22C5;
        case cp850::kShownSuperscriptMinus: return 0x207B;
        case cp850::kPrintRootSign: return 0x221A;
        case cp850::kPrintMinusSign: return 0x2212;
        case 0x0F: return 0x00A4;
        case 0x14: return 0x00B6;
        case 0x15: return 0x00A7;
        default: break;
    }
    if (byte < 0x20 || byte == 0x7F) return U' ';
    if (byte < 0x80) return byte;
    return cp850::kUpperHalf[byte - 0x80];
}

std::string Shown_Text_To_Utf8(const char* text, std::size_t length) {
    std::string out;
    if (text == nullptr) return out;
    out.reserve(length + length / 2);
    for (std::size_t i = 0; i < length; ++i) Append_Utf8(out, Shown_Code_Point(static_cast<unsigned char>(text[i])));
    return out;
}

std::string Cp850_To_Utf8(const char* text) {
    std::string out;
    if (text == nullptr) return out;
    for (const char* p = text; *p != '\0'; ++p) {
        const unsigned char b = static_cast<unsigned char>(*p);
        Append_Utf8(out, b < 0x80 ? char32_t(b) : cp850::kUpperHalf[b - 0x80]);
    }
    return out;
}

namespace {

// The signs of the program's texts as the message boxes show them (the screen's symbol face,
// tools/gen_screen_font.py): Greek letters a to z on the bytes 0xBA to 0xD3, further signs on
// bytes whose code-page-850 characters the texts never mean ("‗" stands for ≥, "¾" for ≤, "▓"
// for Σ), the unit signs of every face, and the print list's root and minus bytes.
constexpr char32_t kMessageLetters[26] = {
    0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC,
    0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6,
};
struct MessageSign {
    unsigned char byte;
    char32_t code_point;
};
constexpr MessageSign kMessageSigns[] = {
    {0x12, 0x221A}, {0x13, 0x2212}, {0x86, 0x2225}, {0x87, 0x22A5}, {0x88, 0x2192}, {0x89, 0x2030},
    {0x8C, 0x2300}, {0xA3, 0x0394}, {0xA5, 0x03A6}, {0xB0, 0x03B8}, {0xB2, 0x03A3}, {0xB8, 0x03A8},
    {0xD5, 0x03BA}, {0xD6, 0x03C4}, {0xDA, 0x03B8}, {0xE0, 0x03B1}, {0xEC, 0x221E}, {0xF2, 0x2265},
    {0xF3, 0x2264}, {0xF7, 0x2248}, {0xFA, 0x00B3},
};

// The character that a byte of a message stands for, as the message box shows it.
char32_t Message_Code_Point(unsigned char byte) {
    if (byte >= 0xBA && byte <= 0xD3) return kMessageLetters[byte - 0xBA];
    for (const MessageSign& s : kMessageSigns)
        if (s.byte == byte) return s.code_point;
    return byte < 0x80 ? char32_t(byte) : cp850::kUpperHalf[byte - 0x80];
}

}  // namespace

std::string Text_For_Terminal(const char* text) {
    std::string out;
    if (text == nullptr) return out;
    const std::size_t n = std::strlen(text);
    out.reserve(n + n / 4);
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        char32_t cp = 0;
        const int len = b < 0x80 ? 1 : cp850::Decode_Utf8(text, i, n, cp);
        if (len > 1) {  // a UTF-8 character (a path as given): as it stands
            out.append(text + i, static_cast<std::size_t>(len));
            i += static_cast<std::size_t>(len);
            continue;
        }
        Append_Utf8(out, Message_Code_Point(b));
        ++i;
    }
    return out;
}

std::string Utf8_Head(const char* text, std::size_t max_bytes) {
    if (text == nullptr) return std::string();
    const std::size_t n = std::strlen(text);
    std::size_t end = 0;
    while (end < n) {
        char32_t cp = 0;
        const int len = cp850::Decode_Utf8(text, end, n, cp);
        const std::size_t step = len == 0 ? 1 : static_cast<std::size_t>(len);
        if (end + step > max_bytes) break;
        end += step;
    }
    return std::string(text, end);
}
