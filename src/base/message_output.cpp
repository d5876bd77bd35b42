// Message output: MessageState (one output mode for the whole system) and ten MessageLists.
// Rules: a list is free until Open_Message_List takes it; its lines are one heap block of
// capacity x 500 bytes, line i at i x 500, each text followed by a line feed.
#include "base/message_output.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/counting_allocator.h"
#include "platform/platform.h"

namespace {

enum { MESSAGE_LENGTH = 500, LINE_SLOT = 500, LIST_COUNT = 10, LIST_STEP = 10 };

struct MessageState {
    int on = 1;
    int mode = 0;
    int current_list = 0;
    int x = 15, y = 20;
    int console_redirect = 0;
    int background = -1;
};

struct MessageList {
    int free = 1;
    char title[200] = {};
    char* lines = nullptr;
    int count = 0;
    int capacity = 0;
    int symbol = -1;
};

MessageState state;
MessageList lists[LIST_COUNT];
MessagePageWriter page_writer = nullptr;

// Skips leading mark-up pairs ("^" and the character after it).
const char* Skip_Markup_Pairs(const char* text) {
    while (text[0] == '^' && text[1] != '\0') text += 2;
    return text;
}

void Store_In_List(const char* text) {
    MessageList& list = lists[state.current_list];
    if (list.free) return;
    std::size_t n = std::strlen(text);
    if (n > 2)
        for (int i = 0; i < list.count; ++i)
            if (std::strncmp(list.lines + static_cast<long>(i) * LINE_SLOT, text, n) == 0) return;
    if (list.count >= list.capacity) {
        list.capacity += LIST_STEP;
        list.lines = static_cast<char*>(Realloc_Or_Exit(list.lines, list.capacity * LINE_SLOT, 0));
    }
    // A slot holds 498 characters, the line feed and the zero: longer texts are cut.
    std::snprintf(list.lines + static_cast<long>(list.count) * LINE_SLOT, LINE_SLOT, "%.*s\n",
                  LINE_SLOT - 2, text);
    ++list.count;
}

// A line on the dialog page: through the writer that the toolkit handed over, else nowhere.
void Show_On_Page(char* text) {
    std::size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == '\n') text[n - 1] = '\0';
    if (page_writer != nullptr) state.y += page_writer(state.x, state.y, text);
}

// Sends an already formatted text by the output mode.
int Emit_Text(const char* text) {
    if (!state.on || text == nullptr) return 0;
    char* buffer = static_cast<char*>(Realloc_Or_Exit(nullptr, MESSAGE_LENGTH + 1, 0));
    std::snprintf(buffer, MESSAGE_LENGTH + 1, "%s", text);
    int mode = state.mode;
    if (state.console_redirect != 0 && (mode == 0 || mode == 4)) {
        mode = 1;
        state.mode = 1;
    }
    switch (mode) {
        case 1:
            // the texts are code page 850, the console a UTF-8 terminal
            std::printf("%s\n", Text_For_Terminal(Skip_Markup_Pairs(buffer)).c_str());
            std::fflush(stdout);
            break;
        case 2: Store_In_List(buffer); break;
        case 3: break;
        case 4: Show_On_Page(buffer); break;
        default: PrintMessage(Skip_Markup_Pairs(buffer)); break;
    }
    Free_And_Null(&buffer);
    return 1;
}

// The formatted text is the format of the emit in that mode: an empty one emits nothing.
int Emit_Formatted_In_Mode(int mode, const char* text) {
    if (!state.on || *text == '\0') return 0;
    int saved = state.mode;
    Set_Message_Output_Mode(mode);
    int result = Emit_Text(text);
    Set_Message_Output_Mode(saved);
    return result;
}

// Formats the message, sets it into the frame ("%s" for none) and emits it in the given output
// mode (in_mode), else in the current one.
int Emit_Framed(bool in_mode, int mode, const char* frame, const char* format, va_list args) {
    if (!state.on || format == nullptr || *format == '\0') return 0;
    char inner[MESSAGE_LENGTH + 1];
    std::vsnprintf(inner, sizeof inner, format, args);
    char framed[MESSAGE_LENGTH + 1];
    std::snprintf(framed, sizeof framed, frame, inner);
    return in_mode ? Emit_Formatted_In_Mode(mode, framed) : Emit_Text(framed);
}

}  // namespace

void Enable_Messages(void) { state.on = 1; }
void Disable_Messages(void) { state.on = 0; }
int Are_Messages_On(void) { return state.on ? 1 : 0; }

int Set_Message_Output_Mode(int mode) {
    state.mode = mode;
    if (mode == 4) {
        state.x = 15;
        state.y = 20;
    }
    return mode;
}

int Get_Message_Output_Mode(void) { return state.mode; }
void Set_Message_Console_Redirect(int value) { state.console_redirect = value; }

#define FRAMED(name, in_mode, mode_expr, frame)                              \
    int name {                                                              \
        va_list args;                                                       \
        va_start(args, format);                                             \
        int result = Emit_Framed(in_mode, mode_expr, frame, format, args);  \
        va_end(args);                                                       \
        return result;                                                      \
    }

// The framed messages take a negative mode for the current output mode.
FRAMED(Emit_Message(const char* format, ...), false, 0, "%s")
FRAMED(Emit_Message_In_Mode(int mode, const char* format, ...), true, mode, "%s")
FRAMED(Collect_Message(const char* format, ...), true, 2, "%s")
FRAMED(Emit_Error_Message(const char* format, ...), false, 0, "^bFEHLER: %s!")
FRAMED(Emit_Warning_Message(const char* format, ...), false, 0, "^bWARNUNG: %s!")
FRAMED(Emit_Hint_Message(const char* format, ...), false, 0, "^bHINWEIS: %s.")
FRAMED(Emit_Error_Message_In_Mode(int mode, const char* format, ...), mode >= 0, mode, "^bFEHLER: %s!")
FRAMED(Emit_Warning_Message_In_Mode(int mode, const char* format, ...), mode >= 0, mode, "^bWARNUNG: %s!")
FRAMED(Emit_Hint_Message_In_Mode(int mode, const char* format, ...), mode >= 0, mode, "^bHINWEIS: %s.")
#undef FRAMED

int Open_Message_List(void) {
    for (int i = 0; i < LIST_COUNT; ++i) {
        if (!lists[i].free) continue;
        lists[i].free = 0;
        lists[i].count = 0;
        lists[i].capacity = 0;
        lists[i].symbol = -1;
        lists[i].lines = nullptr;
        state.current_list = i;
        return i;
    }
    return -1;
}

int Select_Message_List(int index) {
    if (index < 0 || index >= LIST_COUNT) return 2;
    if (lists[index].free) return 1;
    state.current_list = index;
    return 0;
}

int Set_Message_List_Title(int index, const char* text) {
    if (index < 0 || index >= LIST_COUNT) return 2;
    if (lists[index].free) return 1;
    std::memset(lists[index].title, 0, sizeof lists[index].title);
    if (text != nullptr) std::strncpy(lists[index].title, text, sizeof lists[index].title - 1);
    return 0;
}

void Set_Message_List_Symbol(int index, int symbol) {
    if (index >= 0 && index < LIST_COUNT) lists[index].symbol = symbol;
}

int Get_Message_List_Count(int index) {
    if (index < 0 || index >= LIST_COUNT || lists[index].free) return 0;
    return lists[index].count;
}

int Get_Current_Message_List_Count(void) { return Get_Message_List_Count(state.current_list); }
void Set_Message_Dialog_Background(int colour_index) { state.background = colour_index; }
int Get_Message_Dialog_Background(void) { return state.background; }

void Close_Message_List(int index) {
    if (index < 0 || index >= LIST_COUNT || lists[index].free) return;
    MessageList& list = lists[index];
    list.title[0] = '\0';
    if (list.capacity > 0) Free_And_Null(&list.lines);
    list.lines = nullptr;
    list.count = list.capacity = 0;
    list.free = 1;
}

const char* Get_Message_List_Line(int index, int line) {
    if (index < 0 || index >= LIST_COUNT || lists[index].free) return nullptr;
    if (line < 0 || line >= lists[index].count) return nullptr;
    return lists[index].lines + static_cast<long>(line) * LINE_SLOT;
}

const char* Get_Message_List_Title(int index) {
    if (index < 0 || index >= LIST_COUNT || lists[index].free) return nullptr;
    return lists[index].title;
}

int Get_Message_List_Symbol(int index) {
    return (index < 0 || index >= LIST_COUNT) ? -1 : lists[index].symbol;
}

int Get_Current_Message_List(void) { return state.current_list; }

void Set_Message_Page_Writer(MessagePageWriter writer) { page_writer = writer; }

void Get_Message_Page_Position(int* x, int* y) {
    if (x != nullptr) *x = state.x;
    if (y != nullptr) *y = state.y;
}

void Reset_Message_Output(void) {
    for (int i = 0; i < LIST_COUNT; ++i) Close_Message_List(i);
    state = MessageState{};
    page_writer = nullptr;
}

void Show_Flagged_Message_V(int message_flag, std::size_t limit, const char* format, va_list args) {
    if (!message_flag || limit == 0) return;
    std::vector<char> text(limit);
    std::vsnprintf(text.data(), limit, format, args);
    PrintMessage(text.data());
}

void Show_Flagged_Message(int message_flag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Show_Flagged_Message_V(message_flag, 512, format, args);
    va_end(args);
}
