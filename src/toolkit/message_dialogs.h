// Message dialogs: the collected message lists shown as a dialog page, on the console or in the
// library's message box; the progress window with up to five counters; the wait notice
// "Bitte etwas Geduld" with its animation for long computations.
#pragma once

#include <cstdio>

// ---- Message lists ----
// Shows list index in the output mode (4 a page dialog, 1 the console, others the message box);
// the mode stays set.  Nothing (0) while messages are off or the list is free; else the
// dialog's result (0 for the console and the box).
int Show_Message_List(int index, int mode);
int Show_Current_Message_List(int mode);
// Shows the current list as a page dialog with the tick box "Diesen Hinweis nicht nochmal
// anzeigen": 1 when it stayed unticked (or nothing was shown), 0 when it was ticked.
int Show_Message_List_With_Option(void);
// The same with a tick box of this text: 1 when it was ticked, else 0 (also when nothing shown).
int Show_Message_List_With_Check_Box(const char* text);
// The current list as a question in the message box: 1 yes, 0 no; 0 while messages are off,
// the list is free or the mode is 1.
int Ask_Message_List_Default_Yes(void);
int Ask_Message_List_Default_No(void);
// The current list as a framed text block of the print list, each line in bold.
void Write_Message_List_To_Print_List(FILE* stream);
// The page builder of the message dialog (the lines of the shown list, the tick box).
void Build_Message_Dialog_Page(int view_area, int table);

// ---- Progress window ----
struct ProgressCounter {
    char label[200];
    int maximum;
    int upper_bound;  // 1: the maximum is an upper bound ("von maximal")
};
struct ProgressDefinition {
    char title[100];
    char text[100];  // not read
    int width;       // pixels (-1 after Init_Progress_Definition)
    int count;       // 1 .. 5
    ProgressCounter counters[5];
};

void Enable_Progress_Window(void);
void Disable_Progress_Window(void);
// Empty texts, width -1, the count; counters 0 .. count - 1 empty with maximum 0.
void Init_Progress_Definition(ProgressDefinition* definition, int count);
// 1 while a window is open and allowed.
int Is_Progress_Window_Open(void);
// Opens the window centred where the last one was (the screen centre at first); nothing while
// not allowed.  The caller keeps the definition alive until the window closes.
void Open_Progress_Window(ProgressDefinition* definition);
// Counter operations; counters above 4 are ignored, each change redraws the window.
void Set_Progress_Text(int counter, const char* text);
void Set_Progress_Maximum(int counter, int maximum);
void Step_Progress(int counter);
void Step_Progress_With_Text(int counter, const char* text);
void Set_Progress_Value(int counter, int value);
int Get_Progress_Value(int counter);  // -1 above 4
void Clear_Progress_Counter(int counter);
// 1 once the user pressed the window's cancel button (or Esc) while the window is open; the
// long computation asks between its steps and stops.
int Is_Progress_Cancelled(void);
void Close_Progress_Window(void);

// ---- Wait notice ----
// Shows the notice with the formatted status line (255 characters); nothing while messages are
// off.  Update_Wait_Notice only rewrites the line of a shown notice.
void Show_Wait_Notice(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Update_Wait_Notice(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Show_Wait_Notice_Text(const char* text);
int Is_Wait_Notice_Shown(void);
void Close_Wait_Notice(void);

// Back to the start state (tests): no window, window allowed, centre forgotten, notice hidden.
void Reset_Message_Dialogs(void);
