// Helpers of the section exchange file that the other files of imported sections share (the
// store, the section list file and the link to the cross-section program): settings texts of
// bounded length, the names of the position's files and the message boxes of failed file
// operations.
#pragma once

#include <initializer_list>

enum { SECTION_FILE_SETTING_SIZE = 100 };  // a setting holds at most 99 characters

// Stores text cut to 99 characters in slot and returns slot; null changes nothing and gives null.
const char* Keep_Section_File_Setting(char (&slot)[SECTION_FILE_SETTING_SIZE], const char* text);

// The position's file named by the whole base path followed by middle and suffix, in buffer
// (at least 261 characters); null when the name would be longer than 260 characters.
char* Build_Section_File_Name(char* buffer, const char* middle, const char* suffix);

// A message box with these lines that waits for confirmation (Init_Message, one Fill_Message per
// line, Draw_Message).
void Draw_Message_Lines(std::initializer_list<const char*> lines);

// The line at line (up to its line feed or the end of the text) copied into buffer, cut to
// size - 1 characters, so that scanf formats read one line and no further.
const char* Copy_Text_Line(const char* line, char* buffer, int size);
