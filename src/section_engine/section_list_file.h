// The section list file (SectionListFile, default name "SELV.EIN" behind the base path): every
// imported section of the list, in list order, as a numbered block of plain numbers from which
// the section generator builds its node/line model.  Sections are found by their position in the
// list, so the file is valid only with the list it was written from: callers rewrite it after
// every change of the list (reading the store, saving the position, editing a section).
//
// Block k (every data line ends with " /", numbers "%f", lengths in cm):
//     (empty line)
//     #Q00000k
//      type extension            extension 1: the model editor was installed when written
//      'name'                    24 characters
// thin-walled (type 1):
//      n                         node count, then n rows " number y z /"
//      m                         line count, then m rows " number start end thickness /"
//      m                         extension only: m rows " kind number start end v1 v2 v3 v6 v7
//                                v8 v9 v4 v5 /" (line values, the cut angles v4, v5 in radians)
//      flags w1 … w8             extension only: the given values (flags 4 I_t, 8 I_w, 32 the
//                                six shear-centre values)
// thick-walled (type 2):
//      p                         then p + 1 contours: " k /" and k rows " number y z arc /"
// A block of the section's text that is missing is written as the line " -1" (for a missing
// NEWLINES block the values row still follows), which makes the reader fail for that section.
#pragma once

#include <cstdio>

enum {
    SECTION_LIST_MAX_NODES = 100,  // more nodes or lines than these fail the reading
    SECTION_LIST_MAX_LINES = 100,
    SECTION_LIST_NAME_MAX = 27,    // characters of the name that the reader takes
    SECTION_LIST_GIVEN_TORSION = 4,        // flag bits of the extended values row and of
    SECTION_LIST_GIVEN_WARPING = 8,        // SectionListBlock::given
    SECTION_LIST_GIVEN_SHEAR_CENTRE = 32,
};

// Writes the file anew from the list of imported sections.  0 when written; 1 when it cannot be
// made, after the message "Dateieröffnungsfehler: ... Die Querschnittsdatei kann nicht erzeugt
// werden!".  The file replaces the old one only once it is complete.
int Write_Section_List_File(void);
// Opens the file with the stdio mode; null when it cannot be opened.
FILE* Open_Section_List_File(const char* mode);
// Sets the file name (at most 99 characters kept); returns the stored name, or null and no change
// for null.
const char* Set_Section_List_File_Name(const char* name);
// Back to "SELV.EIN" (tests).
void Reset_Section_List_File_Name(void);

// ---- Reading one block ----

struct SectionListNode {
    int number;
    double y, z;
};

struct SectionListLine {
    int number;
    int kind;        // type word of the line (0 without extension)
    int start_node;  // node numbers, both among the block's nodes
    int end_node;
    double values[9];  // line values 1 to 9; without extension the thickness twice, then zeros
};

struct SectionListBlock {
    int type;
    int extension;  // 1 when the extended line rows and the values row were read
    char name[SECTION_LIST_NAME_MAX + 1];
    int node_count;
    SectionListNode nodes[SECTION_LIST_MAX_NODES];
    int line_count;
    SectionListLine lines[SECTION_LIST_MAX_LINES];
    int given;  // SECTION_LIST_GIVEN_* bits of the values taken from the values row
    double torsion_constant;  // I_t, cm^4
    double warping_constant;  // I_w, cm^6
    double shear_centre[6];   // the six given shear-centre values
};

enum {
    SECTION_LIST_BLOCK_READ = 0,
    SECTION_LIST_BLOCK_MISSING = 1,   // no stream, or no block of that position
    SECTION_LIST_BLOCK_DAMAGED = 2,   // a short or missing line, a count below 0, an unknown node, a
                                      // section that is not thin-walled
    SECTION_LIST_TOO_MANY_NODES = 3,  // more than 100 nodes
    SECTION_LIST_TOO_MANY_LINES = 4,  // more than 100 lines
};

// Reads the block of the 1-based position from the start of the stream into block (emptied
// first).  The extended rows are read only when the block carries them and read_extension is
// set (the section generator passes Is_SELV_Model_Editor_Available); the extended rows match the
// lines by order.  Lines are read with at most 200 characters each.  Returns SECTION_LIST_*.
int Read_Section_List_Block(FILE* stream, int position, int read_extension, SectionListBlock* block);
