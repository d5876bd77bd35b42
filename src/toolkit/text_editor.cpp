// The multi-line text editor of a view area: state, layout into wrapped lines, drawing.
//
// The layout keeps a table of line starts into the page's buffer; its last entry points at the
// terminating zero.  The table grows by a factor of four so that long texts reallocate rarely.
#include "toolkit/text_editor.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {

enum { EDITOR_ROW_PITCH = 14, EDITOR_FIRST_BASELINE = 16, EDITOR_TEXT_INDENT = 7 };

// Width of the first count characters in the current font; font 0 has a fixed pitch.
int Measure_Text_Prefix(const char* text, int count, int font) {
    if (count <= 0) return 0;
    if (font == 0) return 8 * count - 3;
    std::string prefix(text, static_cast<std::size_t>(count));
    int left = 0, top = 0, right = 0, bottom = 0;
    pxQTxX(prefix.c_str(), &left, &top, &right, &bottom);
    return right - left;
}

void Store_Line_Start(TextEditorState* state, char* start) {
    if (state->line_count >= state->capacity) {
        state->capacity *= 4;
        state->lines = static_cast<char**>(std::realloc(state->lines, sizeof(char*) * state->capacity));
    }
    state->lines[state->line_count++] = start;
}

// Characters of the line starting at start that fit into width pixels (its newline included).
int Line_Length(const char* start, int width, int font) {
    for (int n = 0;; ++n) {
        if (start[n] == '\0') return n;
        if (start[n] == '\n') return n + 1;
        if (Measure_Text_Prefix(start, n + 1, font) <= width) continue;
        // character n overflows: cut after the last blank at or before it
        for (int k = n; k >= 1; --k)
            if (start[k] == ' ') return k + 1;
        return std::max(n, 1);
    }
}

void Lay_Out_Lines(TextEditorState* state, int width) {
    state->line_count = 0;
    char* p = state->text;
    for (;;) {
        Store_Line_Start(state, p);
        if (*p == '\0') break;
        p += Line_Length(p, width, state->font);
    }
}

}  // namespace

TextEditorState* New_Text_Editor_State(ViewAreaItem* item, char* buffer, int size) {
    auto* state = static_cast<TextEditorState*>(std::calloc(1, sizeof(TextEditorState)));
    state->capacity = 50;
    state->lines = static_cast<char**>(std::calloc(50, sizeof(char*)));
    state->buffer_size = size;
    state->length = static_cast<int>(std::strlen(buffer));
    state->font = 4099;
    state->text = buffer;
    state->item = item;
    return state;
}

void Free_Text_Editor_State(TextEditorState* state) {
    if (state == nullptr) return;
    std::free(state->lines);
    std::free(state);
}

void Draw_Text_Editor(ViewAreaItem* item, int left, int top, int right, int bottom) {
    TextEditorState* state = item->aux3.editor;
    if (state == nullptr) return;
    state->text = item->text;
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(std::max(vx1, left + 1), std::max(vy1, top + 1), std::min(vx2, right - 1), std::min(vy2, bottom - 1));
    const int keep_colour = pxQFgc();
    pxFgc(item->aux2);
    pxRect(left + 1, top + 1, right - 1, bottom - 1);
    state->last_visible_row = (bottom - top - 22) / EDITOR_ROW_PITCH;
    Pop_RFont(state->font);
    Lay_Out_Lines(state, right - left - 20);
    const int selection_colour = Nearest_Color_Index(153, 180, 209);
    for (int row = 0; row <= state->last_visible_row; ++row) {
        const int line = state->first_visible_line + row;
        if (line < 0 || line >= state->line_count - 1) break;
        char* start = state->lines[line];
        const int length = static_cast<int>(state->lines[line + 1] - start);
        const int shown = (length > 0 && start[length - 1] == '\n') ? length - 1 : length;
        const int baseline = top + EDITOR_FIRST_BASELINE + EDITOR_ROW_PITCH * row;
        const int x = left + EDITOR_TEXT_INDENT;
        char* a = std::max(start, state->selection_start);
        char* b = std::min(start + length, state->selection_end);
        if (state->selection_start != state->selection_end && a < b) {
            pxFgc(selection_colour);
            pxRect(x + Measure_Text_Prefix(start, static_cast<int>(a - start), state->font) + 1, baseline - 10,
                   x + Measure_Text_Prefix(start, static_cast<int>(b - start), state->font) + 1, baseline + 2);
        }
        pxFgc(item->colour);
        pxText(x, baseline, start, shown);
    }
    state->caret_mark_x = 0;
    Push_RFont();
    pxFgc(keep_colour);
    pxView(vx1, vy1, vx2, vy2);
}

int Run_Text_Editor(ViewAreaItem* item, int left, int top, int right, int bottom) {
    TextEditorState* state = item->aux3.editor;
    if (state != nullptr) {
        state->left = left, state->top = top, state->right = right, state->bottom = bottom;
        state->background = item->aux2;
        state->colour = item->colour;
        state->text = item->text;
    }
    while (M_LEFT) Get_Mouse_Event();
    return 0;
}
