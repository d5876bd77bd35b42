// Names of national-annex sets as files and positions hold them: one line each.  A line break
// inside a name would let the next read find a section keyword or a position's block inside the
// name, so readers refuse such names and writers write a name only up to its first line break.
// Internal to the folder.
#pragma once

#include <cstring>

// Number of characters before the name's first line break ('\n' or '\r'), or its length.
inline int NAD_Name_Line_Length(const char* name) {
    return static_cast<int>(std::strcspn(name, "\r\n"));
}

// True when the name holds no line break.
inline bool Is_One_Line_NAD_Name(const char* name) {
    return name[NAD_Name_Line_Length(name)] == '\0';
}
