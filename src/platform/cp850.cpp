// Run-time conversion of UTF-8 texts (command line, environment) into code page 850.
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
