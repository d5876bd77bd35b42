// Text and file services.  Each text service owns one static 512-byte result buffer.
#include "base/text_services.h"

#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace {

enum { RESULT_SIZE = 512 };

// The seven German letters: ISO 8859-1, code page 850, HTML entity.
struct GermanLetter {
    unsigned char latin1;
    unsigned char cp850;
    const char* html;
};

constexpr GermanLetter kLetters[] = {
    {0xC4, 0x8E, "&Auml;"}, {0xD6, 0x99, "&Ouml;"}, {0xDC, 0x9A, "&Uuml;"}, {0xE4, 0x84, "&auml;"},
    {0xF6, 0x94, "&ouml;"}, {0xFC, 0x81, "&uuml;"}, {0xDF, 0xE1, "&szlig;"},
};

void Copy_Bounded(char* out, const char* text) {
    std::snprintf(out, RESULT_SIZE, "%s", text == nullptr ? "" : text);
}

char* Convert_Letters(char* out, const char* text, bool to_cp850) {
    Copy_Bounded(out, text);
    for (char* p = out; *p != '\0'; ++p)
        for (const auto& letter : kLetters) {
            unsigned char from = to_cp850 ? letter.latin1 : letter.cp850;
            if (static_cast<unsigned char>(*p) == from) {
                *p = static_cast<char>(to_cp850 ? letter.cp850 : letter.latin1);
                break;
            }
        }
    return out;
}

}  // namespace

int Find_Keyword_Line(const char* keyword, FILE* file, int* number) {
    if (keyword == nullptr || file == nullptr) return 0;
    std::rewind(file);
    std::size_t n = std::strlen(keyword);
    char line[512];
    while (std::fgets(line, 511, file) != nullptr) {
        if (std::strncmp(line, keyword, n) != 0) continue;
        if (number != nullptr) {
            int value;
            if (std::sscanf(line + n, "%d", &value) == 1) *number = value;
        }
        // A line longer than the buffer leaves its rest unread; skip it so the stream stands
        // behind the keyword line.
        if (std::strchr(line, '\n') == nullptr) {
            int c;
            while ((c = std::fgetc(file)) != EOF && c != '\n') {
            }
        }
        return 1;
    }
    return 0;
}

char* Read_Text_Line(char* buffer, int size, FILE* file) {
    if (buffer == nullptr || file == nullptr || size <= 0) return nullptr;
    if (std::fgets(buffer, size, file) == nullptr) return nullptr;
    std::size_t n = std::strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n') buffer[--n] = '\0';
    if (n > 0 && buffer[n - 1] == '\r') buffer[--n] = '\0';
    return buffer;
}

int Read_Quoted_Text(FILE* file, char* buffer) {
    if (buffer != nullptr) buffer[0] = '\0';
    if (file == nullptr || buffer == nullptr) return -1;
    int c = Skip_Blank_Characters(file);
    if (c != 0xAE) return -1;
    int n = 0;
    while (n < 255) {
        c = std::fgetc(file);
        if (c == EOF || c == 0xAF) break;
        buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = '\0';
    return n;
}

int Skip_Blank_Characters(FILE* file) {
    if (file == nullptr) return EOF;
    int c;
    do c = std::fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n');
    return c;
}

char* Copy_Trimmed_Text(const char* text) {
    static char result[RESULT_SIZE];
    Copy_Bounded(result, text);
    char* start = result;
    while (*start == ' ') ++start;
    std::size_t n = std::strlen(start);
    while (n > 0 && start[n - 1] == ' ') start[--n] = '\0';
    return start;
}

char* Copy_Padded_Text(const char* text, int n) {
    static char result[RESULT_SIZE];
    if (n > RESULT_SIZE - 1) n = RESULT_SIZE - 1;
    if (n < 0) n = 0;
    int length = 0;
    if (text != nullptr)
        while (length < n && text[length] != '\0') {
            result[length] = text[length];
            ++length;
        }
    while (length < n) result[length++] = ' ';
    result[n] = '\0';
    return result;
}

int Get_Trimmed_Text_Length(const char* text) {
    if (text == nullptr) return 0;
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}

int Blanks_To_Question_Marks(char* text) {
    if (text == nullptr) return 0;
    int n = 0;
    for (; text[n] != '\0'; ++n)
        if (text[n] == ' ') text[n] = '?';
    return n;
}

int Question_Marks_To_Blanks(char* text) {
    if (text == nullptr) return 0;
    int n = 0;
    for (; text[n] != '\0'; ++n)
        if (text[n] == '?') text[n] = ' ';
    return n;
}

int Get_Text_Pixel_Width(const char* text) {
    if (text == nullptr) return 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    pxQTxX(text, &left, &top, &right, &bottom);
    return right - left;
}

std::vector<std::string> Split_Text_Lines(const char* text) {
    std::vector<std::string> lines;
    for (const char* p = text != nullptr ? text : "";;) {
        const char* end = std::strchr(p, '\n');
        lines.emplace_back(p, end == nullptr ? std::strlen(p) : static_cast<std::size_t>(end - p));
        if (end == nullptr) break;
        p = end + 1;
    }
    return lines;
}

int Get_Text_Pixel_Width_In_Font(const char* text, int font) {
    if (text == nullptr) return 0;
    Pop_RFont(font);
    int width = Get_Text_Pixel_Width(text);
    Push_RFont();
    return width;
}

char* Latin1_To_Cp850(const char* text) {
    static char result[RESULT_SIZE];
    return Convert_Letters(result, text, true);
}

char* Cp850_To_Latin1(const char* text) {
    static char result[RESULT_SIZE];
    return Convert_Letters(result, text, false);
}

char* Cp850_To_Html(const char* text) {
    static char result[RESULT_SIZE];
    std::size_t n = 0;
    result[0] = '\0';
    for (const char* p = text == nullptr ? "" : text; *p != '\0' && n <= 503; ++p) {
        const char* entity = nullptr;
        for (const auto& letter : kLetters)
            if (static_cast<unsigned char>(*p) == letter.cp850) entity = letter.html;
        if (entity != nullptr) {
            std::size_t m = std::strlen(entity);
            std::memcpy(result + n, entity, m);
            n += m;
        } else {
            result[n++] = *p;
        }
    }
    result[n] = '\0';
    return result;
}

char* Apostrophes_To_Acute(const char* text) {
    static char result[RESULT_SIZE];
    Copy_Bounded(result, text);
    for (char* p = result; *p != '\0'; ++p)
        if (*p == '\'') *p = static_cast<char>(0xB4);
    return result;
}

int Check_File_Name(const char* name, int show_flag) {
    if (name == nullptr) return 1;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
        if (show_flag) {
            Init_Message();
            Fill_Message("Eine Datei darf weder '.' noch '..' heißen!"_cp);
            Draw_Message();
        }
        return 0;
    }
    if (std::strpbrk(name, "\\/:*?\"<>|") != nullptr) {
        if (show_flag) {
            Init_Message();
            Fill_Message("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"_cp);
            Draw_Message();
        }
        return 0;
    }
    return 1;
}

int Sign_Of(double x) { return x >= 0.0 ? 1 : -1; }

void Abort_Out_Of_Memory(void) {
    // Shown even in the batch run: the position cannot be finished.
    Init_Message();
    Fill_Message("Die Aktion erfordert eine Speicherkapazität, die"_cp);
    Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt"_cp);
    Fill_Message("wird. Die Sitzung muß leider abgebrochen werden."_cp);
    Draw_Message();
    std::exit(0);  // flushes and closes every open stream
}
