// Position input file "_NN.INP" (record version 23) and the position export file, which holds the
// same content: the file's own lines and the order in which the sub-records follow each other
// (each sub-record writes and reads its own section), the reading of every older version with the
// updates of old content, and the save of a position that replaces its input file only when the
// whole file was written.
//
// File layout (every number line begins with a blank; reals with six decimals):
//    23
//    0 write_results_file crane_runway single_panel online_recalc
//    biaxial_loading 0 0 0 0 0
//    partial factors, girder material, rail, girder profile, plate-buckling parameters, fatigue
//    parameters, load-introduction parameters, load tables, print settings (their sections)
//    longitudinal_stiffeners transverse_stiffeners
//    per stiffener group: count first_distance spacing side extra_length, then its profile
//    transverse profile
//    transverse_cutout transverse_weld_web transverse_weld_flange transverse_spacing transverse_faces
// The national-annex section of the position follows the record (written by the caller).
//
// State: ImportModeFlag (set by the import of position data).
#pragma once

#include <cstdio>

#include "shell/position_operations.h"

enum {
    POSITION_INPUT_VERSION = 23,
    POSITION_NAD_SECTION_VERSION = 22,  // from this version on a file ends with its national-annex section
};

// Results of Read_Position_Input: every failure is its own non-zero code.
enum {
    POSITION_INPUT_READ = 0,
    POSITION_INPUT_DAMAGED = 1,    // a line or section is missing or malformed, or the file was cut
                                   // (its last line has no line end)
    POSITION_INPUT_TOO_NEW = 2,    // written by a newer program (version refused)
    POSITION_INPUT_MISSING = 3,    // no stream: the file could not be opened
    POSITION_INPUT_TOO_MANY_ROWS = 4,  // a load table of more than LOAD_TABLE_ROWS_MAX rows
    POSITION_INPUT_NUMBER_TOO_LARGE = 5,  // a number beyond +-POSITION_NUMBER_LIMIT
    POSITION_INPUT_OUT_OF_RANGE = 6,  // a number lies outside the range of its page field
    POSITION_INPUT_COMBINATION = 7,   // choices that no page offers together
                                      // (variant_records/input_combinations.h)
};

// The largest magnitude of a number in the record (its units N, mm, N/mm²): 1e15 N mm is
// 10^6 kNm, beyond any girder's forces, and every value derived from such inputs stays finite
// and prints as digits.  The reader refuses a larger number (1e308 printed "inf" or 300 digits).
constexpr double POSITION_NUMBER_LIMIT = 1e15;
// After a read refused with POSITION_INPUT_NUMBER_TOO_LARGE: the number as the file holds it
// and the part of the file that holds it ("Lasttabellen").
const char* Get_Refused_Position_Number(void);
const char* Get_Refused_Position_Part(void);
// After a read refused with POSITION_INPUT_OUT_OF_RANGE: the value named with its part and the
// range ("Lasttabellen: F_z,Ed = 1e+09 kN (erlaubt: zwischen 0 und 1000000 kN)", code page 850);
// else "".
const char* Position_Input_Out_Of_Range(void);
// After a read refused with POSITION_INPUT_COMBINATION: the reason (Position_Combination_Fault);
// else "".
const char* Position_Input_Combination(void);
// After a read refused with POSITION_INPUT_DAMAGED: what the damage is where the reader can name
// it ("Zeile 12 enthält ein NUL-Zeichen", code page 850); else "".
const char* Position_Input_Damage(void);

// 1 while position data are imported from the export file: the version check then speaks of an
// import file.  Never cleared once set.
extern int ImportModeFlag;

// Validates the record silently (its normalisations are written too), then writes the lines and
// sections of the record.  0, or 1 at the first failed write (the rest is not written).
int Write_Position_Input(FILE* stream, PositionRecord* record);
// Reads a file of any version up to 23 into the record (the variant flags come from the
// application number) and validates it silently.  A negative version gives the defaults of the
// variant.  A file of data (version 0 or above) whose last byte is no line end was cut off and is
// damaged, whatever it holds.
// Returns POSITION_INPUT_READ, or one of the failure codes; after a failure the record
// holds the defaults of the variant (Reset_Position_To_Defaults), never a partly read file.
int Read_Position_Input(FILE* stream, PositionRecord* record);
// Reads a whole position file, the record as Read_Position_Input does; a file from version
// POSITION_NAD_SECTION_VERSION on must also hold the national-annex section whole behind it (the
// writer always writes it), else the file was cut off and is POSITION_INPUT_DAMAGED.  The stream
// is left behind the record, where the caller reads that section.
int Read_Position_Input_File(FILE* stream, PositionRecord* record);

// The check of a save: the record (validated as the writer validates it) and the national-annex
// section are written into memory, read back by Read_Position_Input_File into a scratch record
// and written again.  Null when the file would open as the same position: read, the two texts
// equal word for word (a number may differ by one unit of its sixth decimal, where a value held
// with more digits than the file's six decimals moved what is derived from it), and the names of materials and profiles, of the load rows, the counts
// and the remarks equal.  Else the part of the file where it would fail or first differ ("Kopf",
// "Teilsicherheitsbeiwerte", ... "Steifen", "Nationaler Anhang"), with *refused (when given) 1
// when the reader would refuse the file, 0 when it would read it otherwise.  No memory for the
// check gives null.
const char* Position_Save_Fault(PositionRecord* record, int* refused);

// Saves the position: the record and the national-annex section are written into a new file
// beside the input file which then replaces it (written whole, base/whole_files.h).  When the
// new file cannot be made or any write fails, the new file is removed, the input file stays as
// it was, the failure is reported in a message box (not in the batch run) and 1 is returned;
// 0 on success.  A record whose save check fails (Position_Save_Fault) is not written: the box
// names the part ("... könnten nicht wieder gelesen werden: <part>" or "... würden verändert
// wieder gelesen: <part>") and the input file stays.
int Save_Position_Input_File(PositionRecord* record, const char* input_suffix);
