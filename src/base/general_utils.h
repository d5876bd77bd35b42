// General utilities of the print-list writers and the dialog toolkit: interpolation in an
// unsorted table, text copies and trimming, number lists ("1 bis 4 und 7"), German number words,
// version-text comparison, the console diagnostic channel with run-time measurement, the stack
// of periodic functions of the property sheet, and a few file functions.
//
// Texts returned by these functions live in one static buffer per function and are overwritten
// by the next call; callers copy them before calling again.
#pragma once

#include "platform/platform.h"

// ---- Numbers and texts ----

// Linear interpolation in a table of n points in any order (sorted by x, points with equal x
// to 4 decimals kept in their given order); the end intervals are extended.  0 for n < 1, y[0]
// for n = 1; +-1e100 (by the sign of x) where two points share x with different y.
double Interpolate_Table_Value(int n, const double* x_values, const double* y_values, double x);
// From the end: blanks become zero bytes, zero bytes and line ends are passed over; returns the
// index of the first other character, -1 when there is none, 0 for a null text.
int Trim_Trailing_Blanks(char* text);
// At most size - 1 characters of text, the rest of the size bytes zero; a null text or buffer
// or a size below 1 leaves the buffer alone.  Returns the buffer.
char* Copy_String_Zero_Padded(char* buffer, const char* text, int size);
// Exactly n characters (text padded with blanks or cut) and a zero byte at n; a null buffer or
// n below 1 leaves the buffer alone, a null text gives n blanks.  Returns the buffer.
char* Copy_String_Blank_Padded(char* buffer, const char* text, int n);
// The numbers as a German list: runs of successors as "a bis b" (a run never takes in the last
// entry), the last separator " und": 1, 2, 3, 4, 7 gives "1 bis 4 und 7".  "" for count <= 0.
const char* Format_Number_List(int count, const int* values);

// ---- German number words (without blanks) ----

// "keiner", "einer", "zwei" ... "neun" for 0 to 9, else the digits.
const char* Spell_Small_Count(int n);
// The words of n with a capital first letter ("Null", "Einundzwanzig"); "Zahl zu gross" for
// 4294967286 and above.
const char* Spell_Number(unsigned int n);
// 1: "eins" with the flag set, else "ein"; 2 to 19 their words; else "-Fehler-".
const char* Number_Word_Below_20(int n, int flag);
// "zwanzig" ... "neunzig" by n / 10 = 2 to 9, else "-Fehler-".
const char* Tens_Word(int n);
// Words of 1 to 99 / 1 to 999 (the flag as for Number_Word_Below_20 on the last part).
const char* Number_Words_Below_100(int n, int flag);
const char* Number_Words_Below_1000(int n, int flag);
// Words of 1 to 999999 / 1 to 999999999 (a final 1 reads "eins").
const char* Number_Words_Below_Million(int n);
const char* Number_Words_Below_Billion(int n);
// Words of any n, lower case; "null" for 0.
const char* Number_Words_Full(unsigned int n);

// ---- Versions ----

// Reads the last blank-separated word of the text as number, separator, number, separator and
// up to 3 suffix characters; missing numbers are 0, a missing suffix "???".  suffix gets 4
// bytes (zero-filled after the characters).
void Parse_Version_Word(const char* text, int* first, int* second, char suffix[4]);
// 1 / -1 by the second numbers, then by the first, else the sign of the suffix bytes' order.
int Compare_Versions(const char* a, const char* b);
// The second number of the last word of the program version text of the folder (0 without a
// blank or for a text below 3 characters); kept, and returned unchanged when no text is had.
int Get_Program_Version_Number(const char* folder);

// ---- Diagnostics ----

// Sets the debug switch (null: off).  It is on at program start.
void Set_Debug_Output(const void* on);
// While the debug switch is on: formats to standard output and flushes.
void Print_Debug_Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Non-null: announces and switches the run-time measurement on; null: announces (when on) and
// switches it off.
void Set_Run_Time_Measurement(const void* on);
// While measuring: starts timer i (0 to 99).
void Start_Run_Time(int i);
// While measuring: stops timer i (0 to 99) and prints its processor time in seconds, with the
// text when one is given.
void Stop_Run_Time(int i, const char* text);

// ---- Periodic functions of the property sheet ----

// Pushes the function, marks the stack active and installs it.
void Push_Call_Sometimes_Func(CallSometimesFunction function);
// Removes the top (if any), marks active and installs the new top, or none.
void Pop_Call_Sometimes_Func(void);
// Marks inactive and installs none.
void Suspend_Call_Sometimes_Func(void);
// Marks active and installs the top again (none when empty).
void Resume_Call_Sometimes_Func(void);
// Empties the stack and installs none.
void Clear_Call_Sometimes_Funcs(void);

// ---- Files ----

// Replaces every occurrence of find by replacement in each line of the file.  The new text is
// written whole beside the file and then renamed over it, so the file is either the old or the
// new one.  Returns the number of replacements, or -1 (null or empty arguments, file not
// readable, write or rename failed; the file is then unchanged).
int Replace_Text_In_File(const char* path, const char* find, const char* replacement);
// Modification time of the file in seconds, -1 when its status cannot be had.
long long Get_File_Time(const char* path);
// Asks for the file's status; returns 1 in any case.
int Query_File_Status(const char* path);
// 1 when the section program "Z3-UVID/S.exe" exists under the folder named by EXEC; looked at
// once, later calls return the first answer.
int Check_Section_Program_Present(void);

// Back to the start state: debug switch on, measurement off, timers cleared, stack of periodic
// functions empty and freed, number-list buffer freed, section-program answer forgotten.
void Reset_General_Utils(void);
