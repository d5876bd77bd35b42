// Interactive start in a window: loads the window module (libstegblech-window.so beside the
// program, below ../lib/stegblech/, or as STEGBLECH_WINDOW_MODULE names it) and runs the program's
// interactive part on a thread of its own while the window shows the software screen and feeds
// the input queue (platform/input_events.h).  The batch run never calls it and never loads the
// module or a window library.
#pragma once

enum { WINDOW_NOT_AVAILABLE = -1 };

// Runs program(context) in the window titled title (code page 850); returns its result, or
// WINDOW_NOT_AVAILABLE after naming the reason in reason (size bytes; may be null) when the
// module cannot be loaded or no window can be opened (no display).
int Run_In_Window(int (*program)(void* context), void* context, const char* title, char* reason, int size);
// The interactive start of a program linked statically: such a program cannot load the window
// module (which brings SDL and its own shared C library), so the start runs the program's twin
// linked with the shared libraries, the file program_name beside the running program, in its
// place (the same process, the same arguments and environment; execv).  Returns only when the
// twin cannot be started: WINDOW_NOT_AVAILABLE with the reason in reason (size bytes).
int Start_Window_Twin(const char* program_name, char* const* argv, char* reason, int size);
// The scale of the window: STEGBLECH_SCALE (a number above 0) or 0 (chosen from the display).
double Get_Window_Scale_Setting(void);
// The session's end of a window run: SIGTERM (logout, shutdown, kill), SIGHUP and SIGINT end it
// at once, without a question and without saving - the input files stay as they were.  They are
// taken by a thread of their own while the window runs; it calls cleanup (which removes the run's
// temporary files; null: none) and ends the process, killed by that signal.  Set before
// Run_In_Window.
void Set_Termination_Cleanup(void (*cleanup)(void));
// Ends the run with the exit code: in a window run (program on its own thread) the output is
// flushed and the process ends at once, window and all; otherwise through exit().
[[noreturn]] void Exit_Program_Run(int code);

// The clipboard: in a window run the window system's (shared with other programs), else one of
// the process.  Texts are code page 850 on this side.  Set: 0 on success.  Get: the text cut to
// size - 1 bytes into out and its length, or -1 when the clipboard holds no text.
int Set_Clipboard_Text(const char* text);
int Get_Clipboard_Text(char* out, int size);
