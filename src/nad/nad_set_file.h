// National-annex set files.  A set is one text file in code page 850:
//
//     NAD/Version 1
//     <empty line>
//      <number> «<name>» <flags>
//     <two empty lines> #EC3 <section content>   (and so on for every Eurocode part)
//
// Shipped sets lie in %DATA%/NAD/<base name>.NAD ("Standard", "Deutschland"), the user's own
// sets in %DRAM%/NADS/<n>.NAD (n = 1, 2, ... without gaps).  The reader finds each section by its
// keyword wherever it stands; a missing section leaves that record at its neutral defaults.  The
// set that the checks compute with must hold the sections they take values from
// (Load_NAD_Set_File_For_Checks): every set file written has all six, and one without them (cut
// off before them) would give the neutral values under the set's name.
// This program reads set files; it writes none on its own roads.
#pragma once

#include <cstdio>

struct NADSet;

// Results of reading a set file.
enum {
    NAD_SET_FILE_MISSING = -1,  // no path (DATA / DRAM not set) or the file cannot be opened
    NAD_SET_FILE_DAMAGED = 0,   // not a set file, an incomplete header or a damaged section
    NAD_SET_FILE_READ = 1,
    NAD_SET_FILE_NEWER = 2,     // a section of a newer record version than this program knows
};

// The sections of a set file, as bits.
enum {
    NAD_SECTION_EC0 = 1,
    NAD_SECTION_EC2 = 2,
    NAD_SECTION_EC3 = 4,
    NAD_SECTION_EC5 = 8,
    NAD_SECTION_EC6 = 16,
    NAD_SECTION_EC9 = 32,
};
// The sections whose values the checks of these programs take: the partial factors of steel
// (EN 1993) and aluminium (EN 1999), and the concrete under a base plate (EN 1992-1-1 3.1.6).
constexpr int NAD_SECTIONS_OF_CHECKS = NAD_SECTION_EC2 | NAD_SECTION_EC3 | NAD_SECTION_EC9;

// Loads user set n (n > 0) or the shipped set of the base name (n = 0) into the set; 1 when the
// file was read soundly, else 0 (the set may then hold partly read values: reset it).
int Load_NAD_Set_File(int file_number, const char* base_name, NADSet* set);
// The same, telling why a load failed (NAD_SET_FILE_*) and which path it tried (cut to size).
int Load_NAD_Set_File_Status(int file_number, const char* base_name, NADSet* set, char* path, int size);
// The same for the set that is computed with: a file without one of NAD_SECTIONS_OF_CHECKS is
// NAD_SET_FILE_DAMAGED.
int Load_NAD_Set_File_For_Checks(int file_number, const char* base_name, NADSet* set, char* path, int size);
// Reads an open set file into the set: NAD_SET_FILE_READ, NAD_SET_FILE_DAMAGED (the first line
// is not "NAD/Version <n>", the header lacks its number, a negative number or the flags word, the
// name holds a line break, or a section is damaged: short, a switch outside its range, a partial
// factor outside Is_NAD_Partial_Factor) or NAD_SET_FILE_NEWER.  The version number of the first line
// is not checked.
int Read_NAD_Set_File(FILE* stream, NADSet* set);
// Writes the file: version line, header (the name up to its first line break: names are one
// line) and the sections of the parts a set holds here ("#EC0" to "#EC9"); 0 on success, 1 on a
// write error.
int Write_NAD_Set_File(FILE* stream, const NADSet* set);
// Writes user set n to %DRAM%/NADS/<n>.NAD, or deletes that file for a null set.  1 when the
// file was written completely (or deleted), 0 otherwise; a failed write leaves the file as it was.
int Store_User_NAD_Set(int file_number, const NADSet* set);
// Writes the active set to the file path_stem_EC2.NAD (the stem as given, e.g. "P1" gives
// "P1_EC2.NAD"); 1 when written, 0 when the file cannot be made or a write failed (the file is
// then as it was).
int Write_Active_NAD_Set_File(const char* path_stem);
// Reads lines (at most 300 characters) from the current position until one begins with the
// keyword: 1, the stream behind that line, and "%d" behind the keyword stored in out when it
// can be read.  A line that begins with the stop keyword: 2, the stream back where it was; the
// end of the file: 0, likewise.
int Skip_To_Keyword(FILE* stream, const char* keyword, const char* stop_keyword, int* out);
// Creates %DRAM%/NADS at the first run for a user folder and moves the definitions of the old
// single-file store %DRAM%/NADs-EC2.DEF into the user sets 1.NAD, 2.NAD, ... (in their order; the
// old file stays).  Parts the old store lacks keep their neutral values; a switch or partial
// factor out of its range takes its fallback (Check_NAD_EC2_Ranges and its sisters), a negative
// number becomes 0 (as a missing one), a name keeps its first line: every set moved reads
// soundly.  Errors go to the console only.
void Safeguard_Proper_Version(void);
