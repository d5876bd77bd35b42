// Stand-in for the environment's GUI library: environment services, the current object,
// files and processes, message boxes and the stdio hand-over.  The screen itself (pixel
// primitives, fonts, the software framebuffer) is in platform/screen.h.
//
// Message boxes: what a box shows is recorded (for tests and tools) and written to standard
// error; answers to questions come from a scripted queue first.  A run with a window shows the
// box and waits for the user; without one (the batch run, the tests) boxes never wait and a
// question takes its default answer.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// ---- Environment and current object ----

// Value of an environment setting (EXEC, DATA, DRAM, TEMP, ...) or null.  The settings are
// folders: the process environment's value as given (bytes, UTF-8 on this system), unconverted.
const char* DOZIzoVir(const char* name);
// Application number of the running object: STEGBLECH_APPLICATION (160, 162 or 163).
// 0 when the variable is missing or holds another value (Get_Application_Number_Error says why).
int CurOb_Application_Number(void);
// Text describing why CurOb_Application_Number returned 0 (empty when it did not).
const char* Get_Application_Number_Error(void);
// Private data path of the object: STEGBLECH_PRIVATE_DATAPATH, or null when unset.
const char* CurOb_Privat_Datapath(void);
// Object id: STEGBLECH_OBJECT_ID as a number, 0 when unset.
int CurOb_Object_Id(void);
// Basic name of the object (the name the environment shows for it): STEGBLECH_BASICNAME converted
// to code page 850, or null when unset.  Valid until the next call.
const char* CurOb_Basicname(void);
// Further names of the running object as the environment's object filer gives them (filer,
// suffix, program name, program text, version text).  The stand-in has no object filer: null.
const char* CurOb_Filername(void);
const char* CurOb_Suffixname(void);
const char* CurOb_Programname(void);
const char* CurOb_Programstring(void);
const char* CurOb_Versionstring(void);

// ---- Run without window ----
// On: the run shows no window (the batch run); message boxes are only written to standard
// error.  Off at start.
void Set_Windowless_Run(int on);
int Is_Windowless_Run(void);

// ---- Frame and callbacks ----
void RVQSetFrameTitle(const char* text);
const char* Get_Frame_Title(void);
typedef int (*RVQCloseFunction)(void);
void RVQSetCloseFct(RVQCloseFunction callback);
RVQCloseFunction Get_Close_Function(void);
void Set_MouseWheel_Activity(int on);
int Get_MouseWheel_Activity(void);

// ---- Stdio hand-over ----
// The table handed over at start: the count 18, then 18 function pointers (see
// base/position_files.h).  RVQGetStdioFctPtr gives it afterwards; null before.
void RVQSetStdioFctPtr(void** table);
void** RVQGetStdioFctPtr(void);
// The fprintf entry of the handed-over table (the runtime's vfprintf-based forwarder before any
// hand-over); a negative result is a write error.
typedef int (*StdioFprintf)(FILE*, const char*, ...);
StdioFprintf RVQ_Fprintf(void);

// ---- Files and processes ----
// Deletes a file; non-zero on success.
int RVQRemoveFile(const char* name);
// Copies source to destination (flag 0: only when the destination does not exist, else
// overwrite); non-zero on success.
int RVQCopyFile(const char* source, const char* destination, int flag);

// Find record of DOSFindFirstFile: the found name stands at its start.
struct DOSFindRecord {
    char name[261];
    void* handle;  // enumeration state of the stand-in
};
// 0 when a file matching the pattern (wildcards * and ? in the last component) was found;
// names come in ascending byte order.
int DOSFindFirstFile(const char* pattern, DOSFindRecord* record);
// The search behind DOSFindFirstFile and DOSFindFirstDirectory: all matching names, or only
// those of folders.  "." and ".." are never reported.
int Start_Name_Search(const char* pattern, DOSFindRecord* record, int directories_only);
// 0 while more files follow.
int DOSFindNext(DOSFindRecord* record);
void DOSFindClose(DOSFindRecord* record);

// Starts a program with an argument vector (null-terminated; argv[0] is the program), never
// through a shell.  Mode 0 waits and returns the program's exit code; mode 1 returns 0 at once;
// mode 2 returns at once with the process handle (> 0) for CheckRVQProcess and
// ShowRVQProcessWindow.  -1 when the program could not be started (missing or not executable).
int REDIvador(int mode, const char* program, const char* const* arguments);
// Starts a program like REDIvador mode 0 with its standard output written into output_file
// (created or emptied), as a command line "program ... > file" would; returns its exit code,
// or -1 when it could not be started or the file could not be opened.
int Run_Program_With_Output(const char* program, const char* const* arguments, const char* output_file);
// 1 when the process of the handle has ended (or the handle is unknown), 0 while it runs.
int CheckRVQProcess(int handle);
// Brings the window of the process to the front (how: the library's show code).  The stand-in
// records the request as "front <handle> <how>".
void ShowRVQProcessWindow(int handle, int how);
const std::vector<std::string>& Platform_Window_Requests(void);
// Presents what was drawn, then sleeps ms milliseconds.
void RIVIruri(int ms);
// The same for seconds.
void Wait_Seconds(double seconds);
// The library's timer messages (on 1 / off 0): the stand-in's waits carry their own timeouts, so
// the switch is only kept.  Returns the setting before.
int RVQSetTimer(int on);
// Presents what was drawn, then sleeps the seconds.
void Wait_Seconds(double seconds);
// The library's timer messages (on 1 / off 0): the stand-in's waits carry their own timeouts, so
// the switch is only kept.  Returns the setting before.
int RVQSetTimer(int on);
// Non-zero while a window with this title exists (the first length bytes compared).  The
// stand-in knows two kinds of windows: those a test opened with Platform_Open_Window, and the
// window of an environment tool started with REDIvador mode 1 or 2, which exists while the
// tool's process runs and is reported once even when the tool ended before it was looked for:
// "RVQ - Bauteilauswahl" (RVOSelct.exe), "RVQ - Planbearbeitung" (Plenko.exe) and
// "RVQ - Schnittgrößenauswahl" (VirEriro.exe; the title in the Windows ANSI code page).
int ZariZERIzedoz(const char* title, int length);
// Test access: a window with this title is open / closed.
void Platform_Open_Window(const char* title);
void Platform_Close_Window(const char* title);
// Forgets the test windows, the window requests and the started processes (ended ones reaped).
void Reset_Processes(void);

// ---- Messages ----
// Shows the text in the environment's message window and returns after confirmation.
void PrintMessage(const char* text);
// Box assembled line by line: Init_Message, Set_Message_Title, Fill_Message per line,
// Set_Message_Symbol, then Draw_Message (waits), Show_Message (does not wait; Quit_Message
// removes it) or Answer_is_Yes (1 yes, 0 no; default_answer when no scripted answer waits).
void Init_Message(void);
void Set_Message_Title(const char* title);
void Fill_Message(const char* line);
void Set_Message_Symbol(int symbol);
void Draw_Message(void);
void Show_Message(void);
void Quit_Message(void);
int Answer_is_Yes(int default_answer);

// ---- Print-list viewer and printer ----
// Hand a finished print list on: both have it rendered to "<name>.pdf" beside it by the renderer
// program stegblech-pdf beside the running program (so that only that process loads the PDF and
// font libraries), which says on standard error which lines could not be read; the viewer then
// opens the PDF without waiting: with the program named by STEGBLECH_VIEWER (without a shell),
// else in a window run on a desktop with xdg-open.  Help (Helpview) opens the shipped help page
// DATA/help/hilfe.html at the topic the same way.  The request is recorded in every case.  0, or
// -1 when no PDF could be written.
int Quick_OLI_View(const char* identifier, const char* path);
// Print: the PDF is handed to the printing system (lp) without waiting; without lp a window run
// says that no printer is set up (-1).
int Quick_OLI_Print(const char* identifier, const char* path);
// Renders the print list into the PDF beside it, nothing more.  0, or -1 when none was written.
int Render_OLI_Pdf(const char* path);
// The PDF beside a print list: the name with its extension (after the last dot of the file
// name) replaced by ".pdf", or ".pdf" appended.
std::string Oli_Pdf_Name(const char* print_list);

// ---- Message boxes in the window (message_boxes.cpp) ----
// A run with a window (platform/mouse_keys.h, Is_Input_Source_Attached) shows its boxes: kind 0 an
// OK box, 1 a question with "Ja" and "Nein"; returns 1 for OK or yes.  A standing box of
// Show_Message stays until Quit_Message.
int Run_Message_Box(int kind, const char* title, const char* text, int default_answer);
void Open_Standing_Message_Box(const char* title, const char* text);
void Close_Standing_Message_Box(void);

// ---- Help ----
// The help file of the program (folder and name) and the help on a topic.  The environment's
// help viewer is not part of the stand-in: a topic is recorded as "help <file> <topic>" among
// the viewer requests and named on standard error.
void Init_Helpview(const char* folder, const char* file);
void Helpview(const char* topic);

// ---- Test and tool access to the stand-in ----
struct PlatformMessage {
    std::string kind;   // "PrintMessage", "Draw_Message", "Show_Message", "Answer_is_Yes", ...
    std::string title;  // box title (empty for PrintMessage)
    std::string text;   // lines joined with '\n'
};
// Everything that was shown since the last reset, in order.
const std::vector<PlatformMessage>& Platform_Messages(void);
// Queues the answer of the next Answer_is_Yes.
void Platform_Queue_Answer(int answer);
// Viewer / printer requests: "view <path>" or "print <path>".
const std::vector<std::string>& Platform_Viewer_Requests(void);
// Clears recorded messages, answers, requests, frame title, callbacks and the stdio table.
void Reset_Platform(void);
