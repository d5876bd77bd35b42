// Wrapping of free texts into print-list lines.  The only state is the wrap width.
#include "printlist/wrapped_text.h"

#include <cstring>
#include <string>

#include "printlist/print_list_writer.h"
#include "base/base.h"

int CommentWrapWidth = 600;

void Write_Wrapped_Text_to_OLI(FILE* stream, const char* text) {
    if (stream == nullptr || text == nullptr) return;
    const std::size_t length = std::strlen(text);
    std::size_t pos = 0;
    while (pos < length) {
        std::size_t i = pos;
        bool too_wide = false;
        while (i < length && text[i] != '\n') {
            if (Get_Text_Pixel_Width(std::string(text + pos, i + 1 - pos).c_str()) > CommentWrapWidth) {
                too_wide = true;
                break;
            }
            ++i;
        }
        std::size_t end = i;
        if (too_wide) {
            // Break after the last blank before the character that did not fit, else in front
            // of that character (at least one character per line).
            std::size_t blank = i;
            while (blank > pos && text[blank - 1] != ' ') --blank;
            end = blank > pos ? blank : (i > pos ? i : pos + 1);
        }
        std::string line(text + pos, end - pos);
        Write_OLI_Line(stream, "%s\n", line.empty() ? " " : line.c_str());
        pos = end;
        if (!too_wide && pos < length && text[pos] == '\n') ++pos;
    }
}
