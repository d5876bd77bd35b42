// Versioned data files: text files of blank-separated typed fields that stay readable across
// program versions.  The file starts with its data version, every nested structure with its own
// structure version, and a field is read only when the structure version of the file says that it
// exists; otherwise its default is taken.  A file of a newer program is refused with "Alte
// Programmversion -> kann Daten nicht lesen!".
//
// Format: tokens separated by characters below '!'; a '#' at the place of a token starts a comment
// to the end of its line (read with at most 298 characters).  Fields by type letter: 'c' a
// character " %c ", 'd' a double " %e ", 'i' an int " %d ", 's' a word " %s ", 't' a text of at
// most 255 characters " %s " with its blanks as byte 0x8C and the empty text as the marker
// "!º$%&/()=?".
//
// State: one input and one output stream (the caller's, never closed here) and the version stack
// of 20 entries (0 the data version of the file read, 1 to 19 the open structures).
#pragma once

#include <cstdio>

// Reading; 0 on success.
// The file becomes the input, the stack is emptied and the data version read into entry 0: 1 on a
// read error, -1 for a data version of exactly -1 (accepted unchecked), 2 (with the message) for a
// version above the program's.
int Open_DataFile_Read(FILE* file, double program_version);
// Pushes the next number of the input as a structure version: 1 on a read error, 2 (with the
// message) when above the program's structure version; the entry is pushed in every case.
int Read_DataFile_Structure_Version(double program_version);
// Pushes a version for a structure stored without one (readers of unversioned records push 0).
void Push_DataFile_Structure_Version(double version);
void Pop_DataFile_Structure_Version(void);
double Get_DataFile_Structure_Version(void);
// Reads one field into destination when the top structure version is at least since; otherwise
// the default ('d'; 'i' rounded half away from zero; an empty text for 'c', 's', 't').  Texts are
// cut to size - 1 characters (size counts the destination's bytes; for 'c' one character).  1 on a
// failed conversion or an unknown letter.
int Read_DataFile_Field(void* destination, char type, double since, double default_value, int size);
// Position of the input and setting it from the file's start (0, or -1 without input).
long Tell_DataFile_Position(void);
int Seek_DataFile_Position(long offset);
FILE* Get_DataFile_Input(void);

// Writing; 0 on success, -1 when the output fails or there is none.
int Open_DataFile_Write(FILE* file, double data_version);
int Write_DataFile_Structure_Version(double version);
// One field of the type letter from value (a char, double, int or text); 1 for an unknown letter.
int Write_DataFile_Field(const void* value, char type);
int Write_DataFile_Line_End(void);
FILE* Get_DataFile_Output(void);

// Streams and stack forgotten (tests).
void Reset_DataFile_State(void);
