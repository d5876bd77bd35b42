// Text and file services shared by the toolkit, the position controller and the national-annex
// sets.  Text results come back in one static buffer per service (at most 511 characters plus
// the terminating zero), valid until the same service is called again.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Rewinds the file and reads lines (at most 510 characters) until one begins with keyword;
// with number given and "%d" readable right behind the keyword, stores it.  1 found, 0 not.
int Find_Keyword_Line(const char* keyword, FILE* file, int* number);
// One line without its trailing newline; null for bad arguments or when nothing was read.
char* Read_Text_Line(char* buffer, int size, FILE* file);
// Skips blanks, tabs and newlines; on byte 0xAE reads up to 0xAF or the end of the file
// (at most 255 bytes, the buffer stays terminated) and returns the count; else -1 (that byte is
// consumed).  A text that reaches 255 bytes without its closing byte is cut there; the rest of
// it stays in the stream.
int Read_Quoted_Text(FILE* file, char* buffer);
// Reads bytes until one is not a blank, tab or newline and returns it (consumed).
int Skip_Blank_Characters(FILE* file);
// Copy without leading and trailing blanks (0x20 only).
char* Copy_Trimmed_Text(const char* text);
// Copy of at most n characters padded with blanks to exactly n (n above 511 counts as 511).
char* Copy_Padded_Text(const char* text, int n);
// Length without trailing blanks.
int Get_Trimmed_Text_Length(const char* text);
// In place: blank -> '?' / '?' -> blank; return the length.
int Blanks_To_Question_Marks(char* text);
int Question_Marks_To_Blanks(char* text);
// Pixel width of a text in the current screen font / in the given font; 0 for null.
int Get_Text_Pixel_Width(const char* text);
int Get_Text_Pixel_Width_In_Font(const char* text, int font);
// The lines of a text separated by "\n" (a text without one is one line; "" gives one empty line).
std::vector<std::string> Split_Text_Lines(const char* text);
// Copies with the German letters converted between ISO 8859-1 and code page 850.
char* Latin1_To_Cp850(const char* text);
char* Cp850_To_Latin1(const char* text);
// Copy with the German letters replaced by HTML entities; stops once longer than 503 characters.
char* Cp850_To_Html(const char* text);
// Copy with every apostrophe replaced by the byte 0xB4.
char* Apostrophes_To_Acute(const char* text);
// 0 for "." and ".." and for names holding \ / : * ? " < > |, else 1; show_flag shows why.
int Check_File_Name(const char* name, int show_flag);
// 1 for x >= 0, else -1.
int Sign_Of(double x);
// The program's reaction to exhausted memory: a box with three lines, then exit code 0.
[[noreturn]] void Abort_Out_Of_Memory(void);
