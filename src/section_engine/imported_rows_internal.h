// Rows of the kept exchange-file text of an imported section, shared by the readers of its
// geometry, outline and mesh: every row is read within its own line, so a short row never takes
// numbers from the line after it, and every real number must be finite and within the range a
// cross-section can have.
#pragma once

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
