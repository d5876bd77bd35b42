// Start of the program for one position: the command line "Bauteilkennung Icon-Id File-Id
// Pos-Id [-refresh]", the position header file written by the environment, the environment
// checks and the batch run.
#pragma once

// Runs the program; returns the exit code: 0 for the usage text, a missing environment, a batch
// run whose input file is missing or cannot be read, or whose print list or any other file it
// writes (results file, plot file) could not be written whole (the reason on standard error;
// the earlier file stays as it was), and the end without saving; 1 after a batch run that wrote
// the print list and its other files, or after saving.
int Run_Program(int argc, char** argv);
// True for the command line of an interactive start: a position named (four arguments or more)
// and no "-refresh" after it.  Run_Program opens the window for such a start.
bool Is_Interactive_Start(int argc, char** argv);
// The screen of an interactive run, on the program's thread: graphics mode and sheets, white,
// the mouse kept on the screen and put in its middle, the sheets' screen base.
void Init_Interactive_Screen(void);
// The end of a batch run: names on standard error, after the program's name, every file that
// could not be written whole since failures_before (Whole_File_Failure_Count at the start) and a
// print list that could not be created; returns the exit code, 1 when the print list was written
// and no file failed, else 0.
int Finish_Batch_Run(const char* program, int failures_before, int written);

// The version heading of the print list comes from %EXEC%/<module folder>/VERSION: when that
// file cannot be read (missing, EXEC a file or no folder), says so once on standard error after
// the program's name (the print list then has no version heading).
void Tell_Unreadable_Version_File(const char* program);
// Reads the header file: in the folder of the component identifier (the base path), the first
// four characters of its file-name part followed by the header suffix.  A file that is not there
// is named on standard error.  Returns Parse_Position_Header_File's result.
int Read_Position_Header_File(const char* component_id, const char* header_suffix);
// Clears the position number and title, then reads them from the file: three lines or more
// (line 1 skipped, line 2 the number, line 3 the title), or one line "number:title".  At most 6
// characters of the number and 50 of the title are kept; every line is read into a bounded
// buffer and the rest of a longer line is skipped.  0 when both were read, 1 when the file is
// missing or shorter than the layout needs (what was read is kept).
int Parse_Position_Header_File(const char* path);
