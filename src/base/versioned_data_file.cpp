// Versioned data files: the reader with its version stack and the writer of the typed fields.
//
// State: the input and output streams and the version stack (entry 0 the data version, at most 19
// structures above it).
#include "base/versioned_data_file.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "base/message_output.h"

namespace {

enum { STACK_SIZE = 20, TOKEN_SIZE = 256, COMMENT_LIMIT = 298 };

FILE* Input = nullptr;
FILE* Output = nullptr;
double VersionStack[STACK_SIZE];
int StackTop = 0;

const unsigned char kBlankByte = 0x8C;  // a blank inside a stored text

const char* Empty_Text_Marker() { return "!º$%&/()=?"_cp; }

// Skips separators (bytes below '!') and comments; false at the end of the input.
bool Skip_To_Token() {
    for (;;) {
        int c = std::fgetc(Input);
        if (c == EOF) return false;
        if (c == '#') {
            int n = 0;
            while (n < COMMENT_LIMIT && (c = std::fgetc(Input)) != EOF && c != '\n') ++n;
            continue;
        }
        if (static_cast<unsigned char>(c) >= '!') {
            std::ungetc(c, Input);
            return true;
        }
    }
}

// The next token (at most TOKEN_SIZE - 1 bytes; a longer one is cut and its rest skipped).
bool Read_Token(char* token) {
    if (Input == nullptr || !Skip_To_Token()) return false;
    int n = 0, c;
    while ((c = std::fgetc(Input)) != EOF && static_cast<unsigned char>(c) >= '!') {
        if (n < TOKEN_SIZE - 1) token[n++] = static_cast<char>(c);
    }
    if (c != EOF) std::ungetc(c, Input);
    token[n] = '\0';
    return n > 0;
}

bool Read_Double(double* value) {
    char token[TOKEN_SIZE];
    if (!Read_Token(token)) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(token, &end);
    if (end == token || *end != '\0') return false;
    *value = v;
    return true;
}

void Copy_Bounded(char* destination, const char* text, int size) {
    if (size <= 0) return;
    std::strncpy(destination, text, size - 1);
    destination[size - 1] = '\0';
}

int Push_Read_Version(double program_version) {
    double version = 0.0;
    bool ok = Read_Double(&version);
    if (StackTop < STACK_SIZE - 1) VersionStack[++StackTop] = ok ? version : 0.0;
    if (!ok) return 1;
    if (version > program_version) {
        Emit_Message_In_Mode(0, "Alte Programmversion -> kann Daten nicht lesen!");
        return 2;
    }
    return 0;
}

}  // namespace

int Open_DataFile_Read(FILE* file, double program_version) {
    Input = file;
    StackTop = 0;
    VersionStack[0] = 0.0;
    double version = 0.0;
    if (!Read_Double(&version)) return 1;
    VersionStack[0] = version;
    if (version == -1.0) return -1;
    if (version > program_version) {
        Emit_Message_In_Mode(0, "Alte Programmversion -> kann Daten nicht lesen!");
        return 2;
    }
    return 0;
}

int Read_DataFile_Structure_Version(double program_version) { return Push_Read_Version(program_version); }

void Push_DataFile_Structure_Version(double version) {
    if (StackTop < STACK_SIZE - 1) VersionStack[++StackTop] = version;
}

void Pop_DataFile_Structure_Version(void) {
    if (StackTop > 0) --StackTop;
}

double Get_DataFile_Structure_Version(void) { return VersionStack[StackTop]; }

int Read_DataFile_Field(void* destination, char type, double since, double default_value, int size) {
    if (destination == nullptr) return 1;
    const bool text = type == 'c' || type == 's' || type == 't';
    if (since > VersionStack[StackTop]) {
        if (text) {
            if (size > 0) static_cast<char*>(destination)[0] = '\0';
            return 0;
        }
        if (type == 'd') {
            *static_cast<double*>(destination) = default_value;
            return 0;
        }
        if (type == 'i') {
            *static_cast<int*>(destination) = static_cast<int>(std::lround(default_value));
            return 0;
        }
        return 1;
    }
    char token[TOKEN_SIZE];
    switch (type) {
        case 'c': {
            if (Input == nullptr || !Skip_To_Token()) return 1;
            int c = std::fgetc(Input);
            if (c == EOF || size <= 0) return 1;
            static_cast<char*>(destination)[0] = static_cast<char>(c);
            return 0;
        }
        case 'd': return Read_Double(static_cast<double*>(destination)) ? 0 : 1;
        case 'i': {
            if (!Read_Token(token)) return 1;
            char* end = nullptr;
            errno = 0;
            long v = std::strtol(token, &end, 10);
            if (end == token || *end != '\0' || errno != 0 || v < -2147483647L - 1 || v > 2147483647L) return 1;
            *static_cast<int*>(destination) = static_cast<int>(v);
            return 0;
        }
        case 's':
            if (!Read_Token(token)) return 1;
            Copy_Bounded(static_cast<char*>(destination), token, size);
            return 0;
        case 't':
            if (!Read_Token(token)) return 1;
            for (char* p = token; *p != '\0'; ++p)
                if (static_cast<unsigned char>(*p) == kBlankByte) *p = ' ';
            if (std::strcmp(token, " ") == 0 || std::strcmp(token, Empty_Text_Marker()) == 0) token[0] = '\0';
            Copy_Bounded(static_cast<char*>(destination), token, size);
            return 0;
        default: return 1;
    }
}

long Tell_DataFile_Position(void) { return Input != nullptr ? std::ftell(Input) : -1; }

int Seek_DataFile_Position(long offset) {
    if (Input == nullptr) return -1;
    return std::fseek(Input, offset, SEEK_SET) == 0 ? 0 : -1;
}

FILE* Get_DataFile_Input(void) { return Input; }

int Open_DataFile_Write(FILE* file, double data_version) {
    Output = file;
    if (Output == nullptr) return -1;
    return std::fprintf(Output, " %lf  # Datenversionsnummer\n", data_version) < 0 ? -1 : 0;
}

int Write_DataFile_Structure_Version(double version) {
    if (Output == nullptr) return -1;
    return std::fprintf(Output, " %lf # Strukturversionsnummer\n", version) < 0 ? -1 : 0;
}

int Write_DataFile_Field(const void* value, char type) {
    if (Output == nullptr || value == nullptr) return -1;
    int n = 0;
    switch (type) {
        case 'c': n = std::fprintf(Output, " %c ", *static_cast<const char*>(value)); break;
        case 'd': n = std::fprintf(Output, " %e ", *static_cast<const double*>(value)); break;
        case 'i': n = std::fprintf(Output, " %d ", *static_cast<const int*>(value)); break;
        case 's': n = std::fprintf(Output, " %s ", static_cast<const char*>(value)); break;
        case 't': {
            char text[TOKEN_SIZE];
            Copy_Bounded(text, static_cast<const char*>(value), sizeof text);
            for (char* p = text; *p != '\0'; ++p)
                if (*p == ' ') *p = static_cast<char>(kBlankByte);
            n = std::fprintf(Output, " %s ", text[0] != '\0' ? text : Empty_Text_Marker());
            break;
        }
        default: return 1;
    }
    return n < 0 ? -1 : 0;
}

int Write_DataFile_Line_End(void) {
    if (Output == nullptr) return -1;
    return std::fputc('\n', Output) == EOF ? -1 : 0;
}

FILE* Get_DataFile_Output(void) { return Output; }

void Reset_DataFile_State(void) {
    Input = Output = nullptr;
    StackTop = 0;
    VersionStack[0] = 0.0;
}
