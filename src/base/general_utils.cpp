// General utilities: table interpolation, texts, number lists and words, versions,
// diagnostics, the periodic-function stack and file functions.
// State: debug and measurement switches, 100 start and stop clock values, the stack of periodic
// functions (grown in steps of 10), the number-list buffer, one static text per number-word
// function and the remembered answer of the section-program check.
#include "base/general_utils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "base/counting_allocator.h"
#include "platform/platform.h"
#include "base/numeric_helpers.h"
#include "base/program_version.h"
#include "base/whole_files.h"

namespace {

const int DebugOnMarker = 1;
const void* DebugSwitch = &DebugOnMarker;
const void* MeasurementSwitch = nullptr;
bool TimersCleared = false;
clock_t StartClock[100];
clock_t StopClock[100];

CallSometimesFunction* CallStack = nullptr;
int CallCount = 0;
int CallCapacity = 0;
int CallActive = 0;

char* NumberListBuffer = nullptr;

int VersionNumber = 0;

bool SectionProgramChecked = false;
int SectionProgramPresent = 0;

const char* const Error_Word = "-Fehler-";

// Appends text to a fixed buffer of size bytes holding length bytes; never writes past it.
void Append(char* buffer, int size, int* length, const char* text) {
    int n = static_cast<int>(std::strlen(text));
    if (*length + n > size - 1) n = size - 1 - *length;
    if (n <= 0) return;
    std::memcpy(buffer + *length, text, static_cast<std::size_t>(n));
    *length += n;
    buffer[*length] = '\0';
}

// Joins up to three texts into the static buffer of a number-word function.
const char* Join_Words(char* buffer, int size, const char* a, const char* b = "", const char* c = "") {
    int length = 0;
    buffer[0] = '\0';
    Append(buffer, size, &length, a);
    Append(buffer, size, &length, b);
    Append(buffer, size, &length, c);
    return buffer;
}

void Install_Top(void) { Set_CallSometimesFunc_to_PS(CallCount >= 1 ? CallStack[CallCount - 1] : nullptr); }

}  // namespace

// ---- Numbers and texts ----

double Interpolate_Table_Value(int n, const double* x_values, const double* y_values, double x) {
    if (n < 1 || x_values == nullptr || y_values == nullptr) return 0;
    if (n == 1) return y_values[0];
    long long bytes = static_cast<long long>(n) * static_cast<long long>(sizeof(int));
    if (bytes > INT_MAX) Check_Alloc_Or_Exit(nullptr);
    int* index = static_cast<int*>(Realloc_Or_Exit(nullptr, static_cast<int>(bytes), 0));
    Sort_Index_By_Values_Ascending(x_values, index, n);
    // points with the same x (to 4 decimals) in the order they were given
    for (int i = 0; i + 1 < n; ++i)
        if (Round_To_Decimals(std::fabs(x_values[index[i + 1]] - x_values[index[i]]), 4) == 0 &&
            index[i] > index[i + 1]) {
            int t = index[i];
            index[i] = index[i + 1];
            index[i + 1] = t;
        }
    int lo = n - 2;  // no bracketing interval: extend the last one
    if (x <= x_values[index[0]]) {
        lo = 0;
    } else {
        for (int i = 0; i + 1 < n; ++i)
            if (x_values[index[i]] <= x && x <= x_values[index[i + 1]]) {
                lo = i;
                break;
            }
    }
    double xl = x_values[index[lo]], yl = y_values[index[lo]];
    double xh = x_values[index[lo + 1]], yh = y_values[index[lo + 1]];
    Free_And_Null(&index);
    if (xh != xl) return yl + (yh - yl) / (xh - xl) * (x - xl);
    if (yh != yl) return x >= 0 ? 1e100 : -1e100;
    return yh;
}

int Trim_Trailing_Blanks(char* text) {
    if (text == nullptr) return 0;
    for (int i = static_cast<int>(std::strlen(text)) - 1; i >= 0; --i) {
        char c = text[i];
        if (c == ' ')
            text[i] = '\0';
        else if (c != '\0' && c != '\n' && c != '\r')
            return i;
    }
    return -1;
}

char* Copy_String_Zero_Padded(char* buffer, const char* text, int size) {
    if (buffer == nullptr || text == nullptr || size < 1) return buffer;
    int n = 0;
    while (n < size - 1 && text[n] != '\0') {
        buffer[n] = text[n];
        ++n;
    }
    std::memset(buffer + n, 0, static_cast<std::size_t>(size - n));
    return buffer;
}

char* Copy_String_Blank_Padded(char* buffer, const char* text, int n) {
    if (buffer == nullptr || n < 1) return buffer;
    int length = 0;
    if (text != nullptr)
        while (length < n && text[length] != '\0') {
            buffer[length] = text[length];
            ++length;
        }
    std::memset(buffer + length, ' ', static_cast<std::size_t>(n - length));
    buffer[n] = '\0';
    return buffer;
}

const char* Format_Number_List(int count, const int* values) {
    if (count <= 0 || values == nullptr) return "";
    long long largest = 0;
    for (int i = 0; i < count; ++i) largest = std::max(largest, std::llabs(static_cast<long long>(values[i])));
    int digits = Count_Decimal_Digits(largest > INT_MAX ? INT_MAX : static_cast<int>(largest));
    long long size = static_cast<long long>(count) * (digits + 10) + 25;
    if (size > INT_MAX) Check_Alloc_Or_Exit(nullptr);
    int n = static_cast<int>(size);
    NumberListBuffer = static_cast<char*>(Realloc_Or_Exit(NumberListBuffer, n, 0));
    char* text = NumberListBuffer;
    int length = 0;
    text[0] = '\0';
    char item[40];
    for (int i = 0; i < count;) {
        // a run of successors ends before the list's last entry
        int j = i;
        while (j + 1 < count - 1 && static_cast<long long>(values[j + 1]) == static_cast<long long>(values[j]) + 1)
            ++j;
        if (j > i)
            std::snprintf(item, sizeof item, "%d bis %d, ", values[i], values[j]);
        else
            std::snprintf(item, sizeof item, "%d, ", values[i]);
        Append(text, n, &length, item);
        i = j + 1;
        if (length > n - 20) {
            Append(text, n, &length, "...");
            break;
        }
    }
    if (length >= 2 && text[length - 2] == ',' && text[length - 1] == ' ') text[length -= 2] = '\0';
    char* comma = std::strrchr(text, ',');
    if (comma != nullptr && length + 3 < n) {
        std::memmove(comma + 4, comma + 1, std::strlen(comma + 1) + 1);
        std::memcpy(comma, " und", 4);
    }
    return text;
}

// ---- German number words ----

const char* Spell_Small_Count(int n) {
    static char digits[16];
    static const char* const words[10] = {"keiner", "einer", "zwei",   "drei", "vier",
                                          "fünf"_cp, "sechs", "sieben", "acht", "neun"};
    if (n >= 0 && n <= 9) return words[n];
    std::snprintf(digits, sizeof digits, "%d", n);
    return digits;
}

const char* Number_Word_Below_20(int n, int flag) {
    static const char* const words[20] = {
        nullptr,    nullptr,     "zwei",         "drei",          "vier",        "fünf"_cp,  "sechs",
        "sieben",   "acht",      "neun",         "zehn",          "elf",         "zwölf"_cp, "dreizehn",
        "vierzehn", "fünfzehn"_cp, "sechszehn",  "siebzehn",      "achtzehn",    "neunzehn"};
    if (n == 1) return flag ? "eins" : "ein";
    if (n >= 2 && n <= 19) return words[n];
    return Error_Word;
}

const char* Tens_Word(int n) {
    static const char* const words[10] = {nullptr,     nullptr,   "zwanzig", "dreissig", "vierzig",
                                          "fünfzig"_cp, "sechzig", "siebzig", "achtzig",  "neunzig"};
    int tens = n / 10;
    if (tens >= 2 && tens <= 9) return words[tens];
    return Error_Word;
}

const char* Number_Words_Below_100(int n, int flag) {
    static char buffer[64];
    if (n < 20) return Number_Word_Below_20(n, flag);
    if (n > 99) return Error_Word;
    if (n % 10 == 0) return Tens_Word(n);
    return Join_Words(buffer, sizeof buffer, Number_Word_Below_20(n % 10, 0), "und", Tens_Word(n));
}

const char* Number_Words_Below_1000(int n, int flag) {
    static char buffer[96];
    if (n < 100) return Number_Words_Below_100(n, flag);
    if (n > 999) return Error_Word;
    char hundreds[32];
    Join_Words(hundreds, sizeof hundreds, Number_Word_Below_20(n / 100, 0), "hundert");
    return Join_Words(buffer, sizeof buffer, hundreds, n % 100 != 0 ? Number_Words_Below_100(n % 100, flag) : "");
}

const char* Number_Words_Below_Million(int n) {
    static char buffer[192];
    if (n < 1000) return Number_Words_Below_1000(n, 1);
    if (n > 999999) return Error_Word;
    char thousands[128];
    Join_Words(thousands, sizeof thousands, Number_Words_Below_1000(n / 1000, 0), "tausend");
    return Join_Words(buffer, sizeof buffer, thousands, n % 1000 != 0 ? Number_Words_Below_1000(n % 1000, 1) : "");
}

const char* Number_Words_Below_Billion(int n) {
    static char buffer[320];
    if (n < 1000000) return Number_Words_Below_Million(n);
    if (n > 999999999) return Error_Word;
    char millions[128];
    int m = n / 1000000;
    if (m == 1)
        Join_Words(millions, sizeof millions, "einemillion");
    else
        Join_Words(millions, sizeof millions, Number_Words_Below_1000(m, 0), "millionen");
    int rest = n % 1000000;
    return Join_Words(buffer, sizeof buffer, millions, rest != 0 ? Number_Words_Below_Million(rest) : "");
}

const char* Number_Words_Full(unsigned int n) {
    static char buffer[400];
    if (n == 0) return "null";
    unsigned int milliards = n / 1000000000u;
    int rest = static_cast<int>(n % 1000000000u);
    if (milliards == 0) return Number_Words_Below_Billion(rest);
    char head[64];
    if (milliards == 1)
        Join_Words(head, sizeof head, "einemilliarde");
    else
        Join_Words(head, sizeof head, Number_Words_Below_100(static_cast<int>(milliards), 0), "milliarden");
    return Join_Words(buffer, sizeof buffer, head, rest != 0 ? Number_Words_Below_Billion(rest) : "");
}

const char* Spell_Number(unsigned int n) {
    static char buffer[400];
    if (n >= 4294967286u) return "Zahl zu gross";
    Join_Words(buffer, sizeof buffer, Number_Words_Full(n));
    buffer[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(buffer[0])));
    return buffer;
}

// ---- Versions ----

void Parse_Version_Word(const char* text, int* first, int* second, char suffix[4]) {
    int a = 0, b = 0;
    char separator1 = 0, separator2 = 0;
    char word_suffix[5] = "???";
    if (text != nullptr) {
        const char* blank = std::strrchr(text, ' ');
        const char* word = blank != nullptr ? blank + 1 : text;
        std::sscanf(word, "%d%c%d%c%4s", &a, &separator1, &b, &separator2, word_suffix);
    }
    if (first != nullptr) *first = a;
    if (second != nullptr) *second = b;
    if (suffix != nullptr) {
        std::memset(suffix, 0, 4);
        for (int i = 0; i < 3 && word_suffix[i] != '\0'; ++i) suffix[i] = word_suffix[i];
    }
}

int Compare_Versions(const char* a, const char* b) {
    int a1, a2, b1, b2;
    char sa[4], sb[4];
    Parse_Version_Word(a, &a1, &a2, sa);
    Parse_Version_Word(b, &b1, &b2, sb);
    if (a2 != b2) return a2 > b2 ? 1 : -1;
    if (a1 != b1) return a1 > b1 ? 1 : -1;
    int c = std::memcmp(sa, sb, 4);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

int Get_Program_Version_Number(const char* folder) {
    const char* text = Read_Program_Version(folder);
    if (text == nullptr) return VersionNumber;
    int length = static_cast<int>(std::strlen(text));
    VersionNumber = 0;
    if (length < 3) return VersionNumber;
    for (int i = length - 2; i >= 0; --i)
        if (text[i] == ' ') {
            int a = 0, b = 0;
            char separator = 0;
            std::sscanf(text + i + 1, "%d%c%d", &a, &separator, &b);
            VersionNumber = b;
            break;
        }
    return VersionNumber;
}

// ---- Diagnostics ----

void Set_Debug_Output(const void* on) { DebugSwitch = on; }

void Print_Debug_Message(const char* format, ...) {
    if (DebugSwitch == nullptr || format == nullptr) return;
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::fflush(stdout);
}

void Set_Run_Time_Measurement(const void* on) {
    if (on != nullptr)
        Print_Debug_Message("\n>> Rechenzeitmessung aktiviert\n");
    else if (MeasurementSwitch != nullptr)
        Print_Debug_Message("\n>> Rechenzeitmessung deaktiviert\n");
    MeasurementSwitch = on;
}

void Start_Run_Time(int i) {
    if (MeasurementSwitch == nullptr || i < 0 || i > 99) return;
    if (!TimersCleared) {
        std::memset(StartClock, 0, sizeof StartClock);
        TimersCleared = true;
    }
    StartClock[i] = std::clock();
}

void Stop_Run_Time(int i, const char* text) {
    if (MeasurementSwitch == nullptr || i < 0 || i > 99) return;
    StopClock[i] = std::clock();
    double seconds = static_cast<double>(StopClock[i] - StartClock[i]) / CLOCKS_PER_SEC;
    if (text != nullptr)
        Print_Debug_Message(">> Rechenzeit %2d: %10.2f sec (%s)\n", i, seconds, text);
    else
        Print_Debug_Message(">> Rechenzeit %2d: %10.2f sec\n", i, seconds);
}

// ---- Periodic functions of the property sheet ----

void Push_Call_Sometimes_Func(CallSometimesFunction function) {
    if (CallCount >= CallCapacity) {
        CallCapacity += 10;
        CallStack = static_cast<CallSometimesFunction*>(
            Realloc_Or_Exit(CallStack, CallCapacity * static_cast<int>(sizeof(CallSometimesFunction)), 0));
    }
    CallStack[CallCount++] = function;
    CallActive = 1;
    Set_CallSometimesFunc_to_PS(function);
}

void Pop_Call_Sometimes_Func(void) {
    if (CallCount > 0) --CallCount;
    CallActive = 1;
    Install_Top();
}

void Suspend_Call_Sometimes_Func(void) {
    CallActive = 0;
    Set_CallSometimesFunc_to_PS(nullptr);
}

void Resume_Call_Sometimes_Func(void) {
    CallActive = 1;
    Install_Top();
}

void Clear_Call_Sometimes_Funcs(void) {
    CallCount = 0;
    Set_CallSometimesFunc_to_PS(nullptr);
}

// ---- Files ----

int Replace_Text_In_File(const char* path, const char* find, const char* replacement) {
    if (path == nullptr || find == nullptr || replacement == nullptr || find[0] == '\0') return -1;
    FILE* in = std::fopen(path, "rb");
    if (in == nullptr) return -1;
    const std::size_t find_length = std::strlen(find);
    int count = 0;
    int written = Write_Whole_File(path, [&](FILE* out) {
        std::string line;
        // Whole lines are searched, however long, so no occurrence is split between two reads;
        // they are read byte by byte, so a zero byte is kept like any other.
        while (true) {
            line.clear();
            for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in)) {
                line.push_back(static_cast<char>(c));
                if (c == '\n') break;
            }
            if (line.empty()) break;
            for (std::size_t at = line.find(find); at != std::string::npos;
                 at = line.find(find, at + std::strlen(replacement))) {
                line.replace(at, find_length, replacement);
                ++count;
            }
            if (std::fwrite(line.data(), 1, line.size(), out) != line.size()) return 1;
        }
        return std::ferror(in) ? 1 : 0;
    });
    std::fclose(in);
    return written ? count : -1;
}

long long Get_File_Time(const char* path) {
    struct stat status;
    if (path == nullptr || stat(path, &status) != 0) return -1;
    return static_cast<long long>(status.st_mtime);
}

int Query_File_Status(const char* path) {
    struct stat status;
    if (path != nullptr) stat(path, &status);
    return 1;
}

int Check_Section_Program_Present(void) {
    if (SectionProgramChecked) return SectionProgramPresent;
    SectionProgramChecked = true;
    SectionProgramPresent = 0;
    const char* exec = DOZIzoVir("EXEC");
    if (exec == nullptr) return SectionProgramPresent;
    // The environment names it "\Z3-UVID\S.exe" under EXEC; on this system '/' separates.
    std::string program = std::string(exec) + "/Z3-UVID/S.exe";
    SectionProgramPresent = access(program.c_str(), F_OK) == 0 ? 1 : 0;
    return SectionProgramPresent;
}

void Reset_General_Utils(void) {
    DebugSwitch = &DebugOnMarker;
    MeasurementSwitch = nullptr;
    TimersCleared = false;
    std::memset(StartClock, 0, sizeof StartClock);
    std::memset(StopClock, 0, sizeof StopClock);
    Free_And_Null(&CallStack);
    CallCount = 0;
    CallCapacity = 0;
    CallActive = 0;
    Set_CallSometimesFunc_to_PS(nullptr);
    Free_And_Null(&NumberListBuffer);
    VersionNumber = 0;
    SectionProgramChecked = false;
    SectionProgramPresent = 0;
}
