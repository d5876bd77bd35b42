// Versioned data files: the reader and writer of typed fields with data and structure versions.
// State: the input and output stream and the stack of versions (entry 0 the data version of the
// file being read, entries 1 to 19 the structure versions of the open structures).
#include "base/versioned_data_file.h"

#include <cmath>
#include <cstring>

#include "base/counting_allocator.h"
#include "base/message_output.h"
#include "base/numeric_helpers.h"
#include "platform/platform.h"

namespace {

FILE* input = nullptr;
FILE* output = nullptr;
double versions[DATAFILE_MAX_STRUCTURES + 1];
int top = 0;

const char* const kBlankByte = "\x8C";
const char* EmptyTextMarker() { return "!º$%&/()=?"_cp; }
const char* kVersionRefused = "Alte Programmversion -> kann Daten nicht lesen!";

bool Is_Separator(int c) { return c != EOF && c < '!'; }

// Skips separators and comments; leaves the next byte of a token (or EOF) unread.  A comment runs
// to the end of its line whatever its length.
void Skip_Separators(void) {
    if (input == nullptr) return;
    for (;;) {
        int c = std::fgetc(input);
        if (c == EOF) return;
        if (Is_Separator(c)) continue;
        if (c == '#') {
            while ((c = std::fgetc(input)) != EOF && c != '\n') {
            }
            continue;
        }
        std::ungetc(c, input);
        return;
    }
}

// The next word (bytes up to a separator) into destination[256]; false at the end of the file
// or for a word longer than 255 bytes.
bool Read_Word(char* destination) {
    Skip_Separators();
    if (input == nullptr) return false;
    int n = 0, c;
    while ((c = std::fgetc(input)) != EOF && !Is_Separator(c)) {
        if (n == DATAFILE_TEXT_MAX) return false;
        destination[n++] = static_cast<char>(c);
    }
    if (c != EOF) std::ungetc(c, input);
    destination[n] = '\0';
    return n > 0;
}

// A 't' field as written: 0x8C back to blanks; a single blank and the marker are the empty text.
bool Read_Text_Word(char* destination) {
    if (!Read_Word(destination)) return false;
    for (char* p = destination; *p != '\0'; ++p)
        if (*p == kBlankByte[0]) *p = ' ';
    if (std::strcmp(destination, " ") == 0 || std::strcmp(destination, EmptyTextMarker()) == 0)
        destination[0] = '\0';
    return true;
}

bool Scan_Double(double* value) {
    Skip_Separators();
    return input != nullptr && std::fscanf(input, "%lf", value) == 1;
}

bool Scan_Int(int* value) {
    Skip_Separators();
    return input != nullptr && std::fscanf(input, "%d", value) == 1;
}

int Rounded_Default(double value) { return static_cast<int>(std::lround(value)); }

// Whether a text field added at `since` is in a structure of the top version.
bool Text_Present(double since) { return Round_To_Decimals(versions[top] - since, 2) >= 0.0; }

int Put(int written) { return written < 0 ? -1 : 0; }

}  // namespace

void Reset_DataFile_State(void) {
    input = output = nullptr;
    top = 0;
    versions[0] = 0.0;
}

int Open_DataFile_Read(FILE* file, double program_version) {
    top = 0;
    versions[0] = 0.0;
    input = file;
    if (!Scan_Double(&versions[0])) return 1;
    if (versions[0] == -1.0) return -1;
    if (versions[0] > program_version) {
        Emit_Message_In_Mode(0, "%s", kVersionRefused);
        return 2;
    }
    return 0;
}

int Read_DataFile_Structure_Version(double program_version) {
    if (top >= DATAFILE_MAX_STRUCTURES) return 1;
    double version = 0.0;
    if (!Scan_Double(&version)) return 1;
    versions[++top] = version;
    if (version > program_version) {
        Emit_Message_In_Mode(0, "%s", kVersionRefused);
        return 2;
    }
    return 0;
}

int Push_DataFile_Structure_Version(double version) {
    if (top >= DATAFILE_MAX_STRUCTURES) return 1;
    versions[++top] = version;
    return 0;
}

void Pop_DataFile_Structure_Version(void) {
    if (top > 0) --top;
}

double Get_DataFile_Structure_Version(void) { return versions[top]; }

void Set_DataFile_Structure_Version(double version) { versions[top] = version; }

int Read_DataFile_Field(void* destination, char type, double since, double default_value) {
    Skip_Separators();
    if (since > versions[top]) {
        switch (type) {
        case 'c': case 's': case 't': static_cast<char*>(destination)[0] = '\0'; return 0;
        case 'd': *static_cast<double*>(destination) = default_value; return 0;
        case 'i': *static_cast<int*>(destination) = Rounded_Default(default_value); return 0;
        default: return 1;
        }
    }
    switch (type) {
    case 'c': {
        const int c = input != nullptr ? std::fgetc(input) : EOF;
        if (c == EOF) return 1;
        static_cast<char*>(destination)[0] = static_cast<char>(c);
        return 0;
    }
    case 'd': return Scan_Double(static_cast<double*>(destination)) ? 0 : 1;
    case 'i': return Scan_Int(static_cast<int*>(destination)) ? 0 : 1;
    case 's': return Read_Word(static_cast<char*>(destination)) ? 0 : 1;
    case 't': return Read_Text_Word(static_cast<char*>(destination)) ? 0 : 1;
    default: return 1;
    }
}

int Read_DataFile_Text(char* destination, double since, const char* default_text) {
    if (Text_Present(since)) return Read_Text_Word(destination) ? 0 : 1;
    std::snprintf(destination, DATAFILE_TEXT_MAX + 1, "%s", default_text != nullptr ? default_text : "");
    return 0;
}

int Read_DataFile_Long_Text(char** text, double since, const char* default_text) {
    Free_And_Null(text);
    if (!Text_Present(since)) {
        *text = Strdup_Counted(default_text);
        return 0;
    }
    int length = 0;
    if (!Scan_Int(&length) || length < 0 || length > DATAFILE_LONG_TEXT_MAX) return 1;
    if (length == 0) return 0;
    if (std::fgetc(input) == EOF) return 1;  // the one blank after the length
    char* block = static_cast<char*>(Realloc_Or_Exit(nullptr, length + 1, 1));
    if (std::fread(block, 1, static_cast<size_t>(length), input) != static_cast<size_t>(length)) {
        Free_And_Null(&block);
        return 1;
    }
    block[length] = '\0';
    if (std::memchr(block, '\0', static_cast<size_t>(length)) != nullptr) {
        // A zero byte cannot stand inside a text: the field is damaged.
        Free_And_Null(&block);
        return 1;
    }
    *text = block;
    return 0;
}

int Read_DataFile_Int(void) {
    int value = 0;
    return Scan_Int(&value) ? value : 1;
}

int Read_DataFile_Int_Since(double since, double default_value) {
    if (since > versions[top]) return Rounded_Default(default_value);
    return Read_DataFile_Int();
}

long Tell_DataFile_Position(void) { return input != nullptr ? std::ftell(input) : -1L; }

void Seek_DataFile_Position(long offset) {
    if (input != nullptr) std::fseek(input, offset, SEEK_SET);
}

FILE* Get_DataFile_Input(void) { return input; }

FILE* Get_DataFile_Output(void) { return output; }

int Open_DataFile_Write(FILE* file, double data_version) {
    output = file;
    if (output == nullptr) return -1;
    return Put(std::fprintf(output, " %lf  # Datenversionsnummer\n", data_version));
}

int Write_DataFile_Structure_Version(double version) {
    if (output == nullptr) return -1;
    return Put(std::fprintf(output, " %lf # Strukturversionsnummer\n", version));
}

void Close_DataFile_Structure(void) {}

int Write_DataFile_Field(const void* value, char type) {
    if (output == nullptr) return -1;
    switch (type) {
    case 'c': {
        const unsigned char c = *static_cast<const unsigned char*>(value);
        if (c < '!' || c == '#') return 1;
        return Put(std::fprintf(output, " %c ", c));
    }
    case 'd': return Put(std::fprintf(output, " %e ", *static_cast<const double*>(value)));
    case 'i': return Put(std::fprintf(output, " %d ", *static_cast<const int*>(value)));
    case 's': {
        const char* word = static_cast<const char*>(value);
        const size_t n = std::strlen(word);
        if (n == 0 || n > DATAFILE_TEXT_MAX || word[0] == '#') return 1;
        for (size_t k = 0; k < n; ++k)
            if (Is_Separator(static_cast<unsigned char>(word[k]))) return 1;
        return Put(std::fprintf(output, " %s ", word));
    }
    case 't': {
        const char* text = static_cast<const char*>(value);
        if (text[0] == '#') return 1;
        char word[DATAFILE_TEXT_MAX + 1];
        size_t n = 0;
        for (; text[n] != '\0' && n < DATAFILE_TEXT_MAX; ++n)
            word[n] = Is_Separator(static_cast<unsigned char>(text[n])) ? kBlankByte[0] : text[n];
        word[n] = '\0';
        return Put(std::fprintf(output, " %s ", n == 0 ? EmptyTextMarker() : word));
    }
    default: return 1;
    }
}

int Write_DataFile_Placeholder(char type) {
    const double d = -1.0;
    const int i = 0;
    switch (type) {
    case 'c': return Write_DataFile_Field("*", 'c');
    case 'd': return Write_DataFile_Field(&d, 'd');
    case 'i': return Write_DataFile_Field(&i, 'i');
    case 's': case 't': return Write_DataFile_Field("***", type);
    default: return 1;
    }
}

int Write_DataFile_Long_Text(const char* const* text) {
    if (output == nullptr) return 1;
    const char* bytes = text != nullptr && *text != nullptr ? *text : "";
    const size_t n = std::strlen(bytes);
    if (n > DATAFILE_LONG_TEXT_MAX) return 1;
    if (std::fprintf(output, " %d ", static_cast<int>(n)) < 0) return 1;
    if (std::fwrite(bytes, 1, n, output) != n) return 1;
    return std::fputc('\n', output) == EOF ? 1 : 0;
}

int Write_DataFile_Comment(const char* text) {
    if (output == nullptr) return -1;
    if (std::fputs("# ", output) == EOF) return -1;
    for (const char* p = text != nullptr ? text : ""; *p != '\0'; ++p)
        if (std::fputc(*p == '\n' || *p == '\r' ? ' ' : *p, output) == EOF) return -1;
    return std::fputc('\n', output) == EOF ? -1 : 0;
}

int Write_DataFile_Line_End(void) {
    if (output == nullptr) return -1;
    return std::fputc('\n', output) == EOF ? -1 : 0;
}
