// Wrapping of free texts into print-list lines.  The only state is the wrap width.
#include "printlist/wrapped_text.h"

#include <cstring>
#include <string>

#include "printlist/print_list_writer.h"
#include "base/base.h"

int CommentWrapWidth = 600;

std::size_t Wrapped_Line_End(const char* text, std::size_t length, std::size_t pos, int width, int font,
                             bool* too_wide) {
    std::size_t i = pos;
    *too_wide = false;
    while (i < length && text[i] != '\n') {
        const std::string part(text + pos, i + 1 - pos);
        const int w = font < 0 ? Get_Text_Pixel_Width(part.c_str()) : Get_Text_Pixel_Width_In_Font(part.c_str(), font);
        if (w > width) {
            *too_wide = true;
            break;
        }
        ++i;
    }
    if (!*too_wide) return i;
    // Break after the last blank before the character that did not fit, else in front of that
    // character (at least one character per line).
    std::size_t blank = i;
    while (blank > pos && text[blank - 1] != ' ') --blank;
    return blank > pos ? blank : (i > pos ? i : pos + 1);
}

void Write_Wrapped_Text_to_OLI(FILE* stream, const char* text) {
    if (stream == nullptr || text == nullptr) return;
    const std::size_t length = std::strlen(text);
    std::size_t pos = 0;
    while (pos < length) {
        bool too_wide = false;
        const std::size_t end = Wrapped_Line_End(text, length, pos, CommentWrapWidth, -1, &too_wide);
        std::string line(text + pos, end - pos);
        Write_OLI_Line(stream, "%s\n", line.empty() ? " " : line.c_str());
        pos = end;
        if (!too_wide && pos < length && text[pos] == '\n') ++pos;
    }
}
