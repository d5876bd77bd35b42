// Message output and message lists: one output mode decides where every message of the system
// goes (environment message window, console, a collected list, nowhere, or lines on the current
// dialog page).  Ten message lists collect texts with suppression of repeats.
#pragma once

#include <cstdarg>
#include <cstddef>

// Output modes of Set_Message_Output_Mode.
enum {
    MESSAGE_MODE_WINDOW = 0,
    MESSAGE_MODE_CONSOLE = 1,
    MESSAGE_MODE_LIST = 2,
    MESSAGE_MODE_DISCARD = 3,
    MESSAGE_MODE_PAGE = 4,
};

void Enable_Messages(void);
void Disable_Messages(void);
// 1 while messages are on, else 0.
int Are_Messages_On(void);
// Sets the output mode (mode 4 also restarts the page lines at x 15, y 20); returns it.
int Set_Message_Output_Mode(int mode);
int Get_Message_Output_Mode(void);
// Non-zero: messages in mode 0 or 4 go to the console instead.
void Set_Message_Console_Redirect(int value);

// Formats (at most 500 characters) and sends the text by the output mode.  Returns 0 when
// messages are off or the format is empty, else 1.
int Emit_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same in the given mode; the previous mode is restored afterwards.
int Emit_Message_In_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Collects the text into the current message list (mode 2).
int Collect_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A message box of the environment (PrintMessage) formatted like printf (at most 511 bytes), only
// when message_flag is set: the boxes of the input checks of fasteners, joints and T-stubs.
void Show_Flagged_Message(int message_flag, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same with the arguments as a va_list and the text cut to limit - 1 bytes.
void Show_Flagged_Message_V(int message_flag, std::size_t limit, const char* format, va_list args);
// Framed texts: "^bFEHLER: %s!", "^bWARNUNG: %s!", "^bHINWEIS: %s.".
int Emit_Error_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Emit_Warning_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Emit_Hint_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same in a mode; a negative mode uses the current one.
int Emit_Error_Message_In_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Emit_Warning_Message_In_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));
int Emit_Hint_Message_In_Mode(int mode, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Message lists 0 to 9.
// Takes the first free list, makes it current; its index or -1 when all ten are open.
int Open_Message_List(void);
// 2 for an index above 9, 1 for a free list, else makes it current and returns 0.
int Select_Message_List(int index);
// 2 above 9, 1 when free, else copies at most 199 characters and returns 0.
int Set_Message_List_Title(int index, const char* text);
void Set_Message_List_Symbol(int index, int symbol);
// Lines of an open list; 0 for a free list or an index out of range.
int Get_Message_List_Count(int index);
int Get_Current_Message_List_Count(void);
void Set_Message_Dialog_Background(int colour_index);
// The background of message dialogs as set (-1: the default).
int Get_Message_Dialog_Background(void);
// Frees the list's lines and marks it free; nothing for a free list.
void Close_Message_List(int index);

// Read access for the message dialogs: line i of list index (text with its line feed), the
// title, the symbol; null / -1 when out of range.
const char* Get_Message_List_Line(int index, int line);
const char* Get_Message_List_Title(int index);
int Get_Message_List_Symbol(int index);
int Get_Current_Message_List(void);

// The page mode (4) shows each line through the writer that the dialog toolkit hands over when a
// page begins: it shows the text at (x, y) and returns the step to the next line.  Without a
// writer page lines go nowhere.
typedef int (*MessagePageWriter)(int x, int y, const char* text);
void Set_Message_Page_Writer(MessagePageWriter writer);
// Where the page mode writes its next line.
void Get_Message_Page_Position(int* x, int* y);

// Back to the start state: all lists closed, mode 0, messages on, no page writer.
void Reset_Message_Output(void);
