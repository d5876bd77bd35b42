// Versioned data files: text files of blank-separated typed fields that stay readable across
// program versions.  The file opens with its data version; every nested structure opens with its
// own structure version, and a field is read only when the structure version of the file says
// that it exists (else its default is taken).  A file of a newer program is refused with
// "Alte Programmversion -> kann Daten nicht lesen!".
//
// Layout: tokens are separated by any byte below '!'; a '#' where a token would start opens a
// comment up to the end of its line.  Fields by type letter: 'c' a printable character, 'd' a
// double (" %e "), 'i' an int (" %d "), 's' a word without blanks, 't' a text of at most 255
// bytes with its blanks written as the byte 0x8C (the empty text as the marker "!º$%&/()=?").
// A long text is its length, one blank, the raw bytes and a line end.
//
// One reader and one writer at a time: the streams and the stack of versions are static and stay
// the caller's (the unit never closes a stream).  Reading functions return 0 on success, 1 on a
// read error; writing functions 0 on success, -1 when the output fails, 1 for a value that the
// format cannot hold.
#pragma once

#include <cstdio>

enum {
    DATAFILE_TEXT_MAX = 255,            // bytes of an 's' or 't' field (destinations hold 256)
    DATAFILE_LONG_TEXT_MAX = 1048576,   // bytes of a long text
    DATAFILE_MAX_STRUCTURES = 19,       // structures open at a time below the data version
};

// Empties the version stack and forgets both streams.
void Reset_DataFile_State(void);

// ---- Reading ----
// Makes file the input and reads the data version into the bottom of the emptied stack:
// 1 read error; -1 for a data version of exactly -1 (accepted unchecked); 2 with the message for
// a version above program_version; else 0.
int Open_DataFile_Read(FILE* file, double program_version);
// Pushes the next number of the file as a structure version: 1 on a read error or when 19
// structures are open already (nothing pushed in either case); 2 with the message when it is
// above program_version (pushed); else 0.
int Read_DataFile_Structure_Version(double program_version);
// Pushes a version for a structure stored without one (readers of unversioned records push 0):
// 1, with nothing pushed, when 19 structures are open already.
int Push_DataFile_Structure_Version(double version);
// Removes the top structure version (never the data version).
void Pop_DataFile_Structure_Version(void);
double Get_DataFile_Structure_Version(void);
void Set_DataFile_Structure_Version(double version);
// Reads one field into destination (char[256] for 'c', 's', 't'; double; int) when it exists
// since `since`, i.e. since <= the top version; otherwise nothing is read and destination gets
// the empty text ('c', 's', 't'), the default ('d') or the default rounded half away from zero
// ('i').  1 on a read error, an unknown letter or a word longer than 255 bytes.
int Read_DataFile_Field(void* destination, char type, double since, double default_value);
// A 't' field into destination (256 bytes) when it exists since `since` (the top version minus
// since, rounded to 2 decimals, not negative); otherwise the default text (empty for null).
int Read_DataFile_Text(char* destination, double since, const char* default_text);
// A long text into *text (counted allocation, the old one freed): length 0 gives null; absent,
// a copy of the default (null for none).  1 with *text null on a read error, a length outside
// 0 to 1048576, a short read or a zero byte among the text's bytes.
int Read_DataFile_Long_Text(char** text, double since, const char* default_text);
// An int of the file (1 on a read error, which a stored 1 cannot be told from).
int Read_DataFile_Int(void);
// The int when it exists since `since`, else the default rounded half away from zero.
int Read_DataFile_Int_Since(double since, double default_value);
long Tell_DataFile_Position(void);
void Seek_DataFile_Position(long offset);
FILE* Get_DataFile_Input(void);
FILE* Get_DataFile_Output(void);

// ---- Writing ----
// Makes file the output and writes the data version line.
int Open_DataFile_Write(FILE* file, double data_version);
int Write_DataFile_Structure_Version(double version);
// Structures end without a mark: does nothing.
void Close_DataFile_Structure(void);
// One field from value (as for Read_DataFile_Field).  1, with nothing written, for an unknown
// letter, a 'c' below '!', an 's' word that is empty, longer than 255 bytes or holds a separator,
// and a 'c', 's' or 't' value that begins with '#' (it would read back as a comment); a 't' text
// is cut to 255 bytes and every separator in it becomes a blank.
int Write_DataFile_Field(const void* value, char type);
// The placeholder of a type: 'c' "*", 'd' -1.0, 'i' 0, 's' and 't' "***".
int Write_DataFile_Placeholder(char type);
// Length, one blank, the raw bytes of *text (a null text has length 0) and a line end; 1 without
// an output stream, for a text above 1048576 bytes or on a short write.
int Write_DataFile_Long_Text(const char* const* text);
// "# text" and a line end (a line end inside the text becomes a blank); a line end.
int Write_DataFile_Comment(const char* text);
int Write_DataFile_Line_End(void);
