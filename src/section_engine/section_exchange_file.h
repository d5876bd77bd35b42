// The section exchange file: the text file through which sections pass between this program and
// the environment's cross-section program.  The writers make it from a node/line model held by a
// caller and read it back as a new imported section; the reader fills an imported section with
// the whole file.
//
// The file lies in the position's folder: its name is the whole base path of the position's files
// followed by the exchange-file name (default "XPRT.TMP"), so "…/P001" gives "…/P001XPRT.TMP".
// Writing and reading use this one name.
//
// As this program writes it: "\nOBJECT\n1 n-1 n\n" with the object number n (1001 when below 1),
// the name as "«%-24.24s»", "\nNODES n\n" with rows "number y z", "\nLINES m\n" with rows "number
// start end thickness"; the extended writer adds "\nNEWLINES\n" with one row of all line values per
// line and the end row " -1", and optionally a values line "count v1 … v10".  Numbers "%.6lg";
// lengths in cm, the cut angles (line values 4 and 5) in degrees.
#pragma once

#include "section_engine/imported_sections.h"

enum {
    SECTION_LINE_VALUE_COUNT = 9,       // line values 1 to 9 of the thin-walled model
    SECTION_EXCHANGE_VALUES_MAX = 10,   // values of the values line
    SECTION_EXCHANGE_OBJECT_DEFAULT = 1001,  // object number written for a number below 1
};

struct SectionExchangeNode {
    int number;
    double y, z;  // cm
};

struct SectionExchangeLine {
    int number;
    int start_node;  // node numbers
    int end_node;
    int kind;        // type word of the line
    // Line values 1 to 9 at [0] to [8]: thickness at the start and at the end node, arc height,
    // the cut angles of free ends at the start and end node (degrees), the fillet radii of the four
    // corners.
    double values[SECTION_LINE_VALUE_COUNT];
};

struct SectionExchangeValues {
    int count;  // values given; at most 10 are written
    double values[SECTION_EXCHANGE_VALUES_MAX];
};

// Node index (from 0) -> number, y, z; line index -> line number, start and end node number,
// thickness.  Non-zero on success; 0 ends the writing.
typedef int (*SectionExchangeNodeFunction)(int index, int* number, double* y, double* z, void* user);
typedef int (*SectionExchangeLineFunction)(int index, int* number, int* start_node, int* end_node,
                                           double* thickness, void* user);

struct SectionExchangeCallbacks {
    const char* name;   // null: the current object's basic name, else "QImport"
    int object_number;
    int node_count;
    int line_count;
    SectionExchangeNodeFunction node;
    SectionExchangeLineFunction line;
    void* user;         // handed to both functions
};

// Records of node and line index (from 0) and the values block; non-zero on success, 0 ends the
// writing.
typedef int (*SectionExchangeNodeRecordFunction)(int index, SectionExchangeNode* node, void* user);
typedef int (*SectionExchangeLineRecordFunction)(int index, SectionExchangeLine* line, void* user);
typedef int (*SectionExchangeValuesFunction)(SectionExchangeValues* values, void* user);

struct SectionExchangeRecordCallbacks {
    const char* name;
    int object_number;
    int node_count;
    int line_count;
    SectionExchangeNodeRecordFunction node;
    SectionExchangeLineRecordFunction line;
    SectionExchangeValuesFunction values;  // null: no values line
    void* user;
};

struct SectionExchangeModel {
    const char* name;
    int object_number;
    int node_count;
    int line_count;
    const SectionExchangeNode* nodes;   // node_count records
    const SectionExchangeLine* lines;   // line_count records
    const SectionExchangeValues* values;  // null, or a count of 0 or below: no values line
};

// Fills the entry from the exchange file: the whole file as its text, type and name from its
// OBJECT block.  A missing file, a short OBJECT block, a name that is not exactly 24 characters
// or a text that cannot be held leaves the entry empty (type 0, no text).  Null does nothing.
void Read_Section_Exchange_File(ImportedSection* entry);

// Writes the exchange file from the caller's nodes and lines, then append a new entry read back
// from it and return that entry.  Null when the descriptor is missing, a count is not above 0, a
// function is missing, the file cannot be made, a function gives 0 or a write fails (a partly
// written file then stays).  The _Ex form writes the mean of line values 1 and 2 as thickness,
// the NEWLINES block and the values line.
ImportedSection* Write_Section_Exchange_File(const SectionExchangeCallbacks* callbacks);
ImportedSection* Write_Section_Exchange_File_Ex(const SectionExchangeRecordCallbacks* callbacks);
// Write_Section_Exchange_File_Ex with the model's records; a values block is written only with a
// count above 0, its count cut to 10.  Null model gives null.
ImportedSection* Export_Section_To_Exchange_File(const SectionExchangeModel* model);

// Sets the exchange-file name (at most 99 characters kept); returns the stored name, or null and
// no change for null.
const char* Set_Section_Exchange_File_Name(const char* name);
// The exchange file's path in one static buffer (see above); null when it would be longer than
// 260 characters.
const char* Get_Section_Exchange_File_Path(void);
// Back to "XPRT.TMP" (tests).
void Reset_Section_Exchange_File_Name(void);
