// Rows of the kept exchange-file text of an imported section, shared by the readers of its
// geometry, outline and mesh: every row is read within its own line, so a short row never takes
// numbers from the line after it, and every real number must be finite and within the range a
// cross-section can have.
#pragma once

#include <vector>

#include "section_engine/imported_sections.h"

// Largest magnitude of a real number in the text (cm): a section of ten kilometres is no
// section, and every sum and product of such values stays far from overflowing.
constexpr double IMPORTED_VALUE_LIMIT = 1.0e6;

// Reads the numbers of one row, up to its line feed (or the end of the text): fields holds 'i'
// for an int (read into an int*) and 'd' for a double (into a double*), in order.  Returns how
// many were read; reading stops at the first field that is missing, is no number, overflows an
// int or is a real number that is not finite or beyond IMPORTED_VALUE_LIMIT.
int Scan_Imported_Row(const char* line, const char* fields, ...);

// The section's centroid in its input coordinates (VALUES ".EY_" and ".EZ_", each 0 when
// missing).  1, or 0 when a value is there but is not finite or beyond IMPORTED_VALUE_LIMIT.
// Moves the text cursor.
int Get_Imported_Centroid(const ImportedSection* section, double* ey, double* ez);

// One row of a NODES block: node number and coordinates.
struct ImportedNodeRow {
    int number;
    double y, z;
};

// Reads the NODES block (as many rows as its count says, a count below 1 none), each node taken
// relative to (ey, ez).  1, or 0 when the block is missing or a row cannot be read; a count in
// the text reserves nothing that its rows do not hold.  Moves the text cursor.
int Read_Imported_Nodes(const ImportedSection* section, double ey, double ez, std::vector<ImportedNodeRow>* nodes);
// The position of the last node with this number (the last row of a number counts), or -1.
int Find_Imported_Node(const std::vector<ImportedNodeRow>& nodes, int number);
