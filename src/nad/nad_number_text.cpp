// Numbers of the national-annex sections: reals written so that they read back exactly.  No state.
#include "nad/nad_number_text.h"

#include <cstdarg>
#include <cstdlib>

std::string Exact_Number_Text(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (std::strtod(text, nullptr) == value) return text;
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

int Fprintf_Exact(FILE* stream, const char* format, ...) {
    std::string text;
    va_list args;
    va_start(args, format);
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            text += *p;
            continue;
        }
        ++p;
        int decimals = 6;
        if (*p == '.') {
            char* end = nullptr;
            decimals = static_cast<int>(std::strtol(p + 1, &end, 10));
            p = end;
        }
        if (*p == 'l') ++p;
        switch (*p) {
            case 'd': text += std::to_string(va_arg(args, int)); break;
            case 's': text += va_arg(args, const char*); break;
            case 'f': text += Exact_Number_Text(va_arg(args, double), decimals); break;
            case '%': text += '%'; break;
            default: va_end(args); return -1;  // a conversion the writers do not use
        }
    }
    va_end(args);
    return std::fputs(text.c_str(), stream) < 0 ? -1 : static_cast<int>(text.size());
}
