// Print-list layout instructions: one "#LAYOUT" line each.  Texts (bookmark titles) are written
// through "%s" and stand last on their line, so any character but a line feed is kept; a line
// feed in a title becomes a blank.
#include "print_renderer/oli_layout.h"

#include <string>

namespace {


}  // namespace

void OLI_reserveSpaceCM(FILE* stream, float height) {
    if (stream) std::fprintf(stream, "#LAYOUT reserve %.6g\n", static_cast<double>(height));
}

void OLI_setYPositionCM(FILE* stream, int mode, float distance) {
    if (stream) std::fprintf(stream, "#LAYOUT ypos %d %.6g\n", mode, static_cast<double>(distance));
}

void OLI_setMarginsCM(FILE* stream, int mode, float left, float right) {
    if (stream)
        std::fprintf(stream, "#LAYOUT margins %d %.6g %.6g\n", mode, static_cast<double>(left),
                     static_cast<double>(right));
}

void OLI_storeYPosition(FILE* stream, int slot) {
    if (stream) std::fprintf(stream, "#LAYOUT store %d\n", slot);
}

void OLI_restoreYPosition(FILE* stream, int slot) {
    if (stream) std::fprintf(stream, "#LAYOUT restore %d\n", slot);
}

void OLI_setBookmark(FILE* stream, int flags, const char* text) {
    if (stream == nullptr) return;
    if (text == nullptr) {
        std::fprintf(stream, "#LAYOUT bookmark 0x%x\n", static_cast<unsigned>(flags));
        return;
    }
    std::string title(text);
    for (char& c : title)
        if (c == '\n' || c == '\r') c = ' ';
    std::fprintf(stream, "#LAYOUT bookmark 0x%x %s\n", static_cast<unsigned>(flags), title.c_str());
}

void OLI_setFlags(FILE* stream, unsigned flags) {
    if (stream) std::fprintf(stream, "#LAYOUT flags 0x%x\n", flags);
}

void OLI_setLayout(FILE* stream, unsigned layout) {
    if (stream) std::fprintf(stream, "#LAYOUT layout %u\n", layout);
}

void OLI_setConvertionFlags(FILE* stream, int flags) {
    if (stream) std::fprintf(stream, "#LAYOUT convert %d\n", flags);
}

void OLI_pushMargins(FILE* stream) {
    if (stream) std::fputs("#LAYOUT push_margins\n", stream);
}

void OLI_popMargins(FILE* stream, unsigned flags) {
    if (stream) std::fprintf(stream, "#LAYOUT pop_margins 0x%x\n", flags);
}

void OLI_resetMaxMargin(FILE* stream) {
    if (stream) std::fputs("#LAYOUT reset_max_margin\n", stream);
}

int MT_String_Length(const char* text) {
    if (text == nullptr) return 0;
    int n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != '\0';) {
        if (*p != 0xCE) {
            ++n;
            ++p;
            continue;
        }
        ++p;
        if (*p == '\0') break;
        if (*p != '{') {
            ++p;
            continue;
        }
        // A group: skip to its closing brace, nested groups included.
        int depth = 1;
        ++p;
        while (*p != '\0' && depth > 0) {
            if (*p == 0xCE && p[1] == '{') {
                ++depth;
                p += 2;
                continue;
            }
            if (*p == '}') --depth;
            ++p;
        }
    }
    return n;
}
