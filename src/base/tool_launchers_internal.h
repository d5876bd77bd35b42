// Pieces shared by the tool launchers and the internal-force import: starting a tool of the
// program folder, its waiting box, the box of a tool that is already open or not installed,
// and answer files that count only when their tool wrote them.
#pragma once

#include <ctime>
#include <string>

// The path of a file in the folder named by EXEC; empty when EXEC is not set.
std::string Exec_File_Path(const char* file);
// The path of a file in the folder named by TEMP; empty when TEMP is not set.
std::string Temp_File_Path(const char* file);

// The box with three lines (no title).
void Show_Tool_Message(const char* line1, const char* line2, const char* line3);
// The box "Installationsproblem": "Das RVQ-Werkzeug", "- <name> -", "ist nicht installiert!".
void Show_Tool_Not_Installed(const char* name);

// The waiting box of a modal tool: the text drawn twice at text_x (one pixel apart) over a row of
// ten squares, one of which runs while the window with the title exists.  The window is looked
// for up to 30 times, 100 ms apart; the box stays until the window has gone.  The screen under
// the box and the arrow cursor are given back afterwards.
void Wait_For_Tool_Window(const char* title, int title_length, const char* text, int text_x);

// Deletes an answer file before its tool starts; false when a file of that name stays.
bool Clear_Answer_File(const std::string& path);
// The present time on the clock that stamps files, for Is_New_Answer_File.
std::time_t Answer_Clock(void);
// True when the file exists and was written at or after the start (one second of slack for
// file systems that keep times in whole seconds).
bool Is_New_Answer_File(const std::string& path, std::time_t start);
