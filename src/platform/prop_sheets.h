// Stand-in for the GUI library's small property sheets (a titled box with texts, text fields and
// buttons that Edit_Prop_Sheet operates), the environment's file dialog and the mouse cursor.
//
// Events come from a script: each Edit_Prop_Sheet takes the next queued event; an event that
// carries a text and names a text field of the sheet on top first writes the text into the
// field's buffer, as the user's typing would.  With the script empty the user closes the sheet:
// the event of its cancel button (the one with SYMBOLIC_BREAK_RASTER), or 0 when it has none.
// The file dialog answers with the queued file names, then with a cancel.
#pragma once

enum { SYMBOLIC_OK_RASTER = 1, SYMBOLIC_BREAK_RASTER = 2 };

// Opens a sheet over the rectangle (drawn as a framed box with its title; the screen under it is
// given back by Undefine_Prop_Sheet).  a, b, count and flag are the library's layout codes,
// kept unread.  Returns the sheet's number (1 for the first open sheet, and so on).
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int a, int b, const char* title, int count, int flag);
// Moves the rectangle onto the screen, its size kept where it fits.
void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
void Activate_Prop_Sheet(void);
// Waits for the next event of the sheet on top and returns its number (see above).
int Edit_Prop_Sheet(void);
// How far the user dragged the sheet on top since it was defined (the script's displacement).
void Prop_Sheet_Displacement(int* dx, int* dy);
// Closes the sheet on top and gives back the screen under it.
void Undefine_Prop_Sheet(void);

// A button at (x, y) reporting event; raster SYMBOLIC_OK_RASTER / SYMBOLIC_BREAK_RASTER or 0,
// caption or null; a and c are the library's codes.  Returns the button's handle (>= 0), -1
// without an open sheet.
int Add_Single_Button_to_PS(int x, int y, int a, int event, const char* caption, int raster, int c);
// A text field reporting event whose text is the buffer; visible characters as given, at most
// as many characters as the buffer holds when it is added.  Returns its handle or -1.
int Add_Text_to_PS(int event, int x, int y, int visible_length, char* buffer);
// Lets the text field with this handle scroll over length characters (the buffer holds length + 1).
void Set_Text_Button_to_ScrollMode(int field, int length);
// Draws a text of the sheet (font code, mode: the library's placement code, kept unread).
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int mode);
// Puts the mouse pointer on the middle of the button with this handle.
void Move_Mouse_Cursor_to_Button_of_PS(int button);

// The environment's file dialog: set up once with its title, start folder, filter and mode,
// then asked for a name (1 and the name in the buffer, cut to size - 1; 0 when cancelled).
void InitRVQGetFileNameEx(const char* title, const char* folder, const char* filter, int mode);
int RVQGetFileNameEx(char* buffer, int size);

// The mouse cursor shape (0 arrow, 6 busy, ...).
void setMouseCursor(int shape);
int Get_Mouse_Cursor(void);

// ---- Test and tool access ----
// Queues an event of Edit_Prop_Sheet, with the text a text field takes (null: none).
void Platform_Queue_Sheet_Event(int event, const char* text);
// Queues the name the file dialog answers next.
void Platform_Queue_File_Name(const char* name);
// The displacement that Prop_Sheet_Displacement reports until the sheet on top is closed.
void Platform_Set_Sheet_Displacement(int dx, int dy);
int Get_Open_Prop_Sheet_Count(void);
// Title and rectangle of the sheet defined last (also after it was closed).
const char* Get_Last_Prop_Sheet_Title(void);
void Get_Last_Prop_Sheet_Frame(int* x1, int* y1, int* x2, int* y2);
// Where the mouse pointer was put last.
void Get_Mouse_Position(int* x, int* y);
// Mode of the last InitRVQGetFileNameEx (-1 before any).
int Get_File_Dialog_Mode(void);
// Closes every sheet and forgets the script, the file names and the cursor.
void Reset_Prop_Sheets(void);
