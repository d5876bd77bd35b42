// Pieces of the calculation driver that its tests reach on their own: the result table, the
// governing values and the final result, each working on the result rows already in the record.
#pragma once

#include <cstdio>

#include "shell/position_operations.h"

// The result table of the plate-buckling variant (chapter "Ergebnistabelle") over the rows of
// force_results.
void Write_Result_Table(PositionRecord* record, FILE* stream);
// Governing values of the variant from the result rows (plate buckling, load introduction) or the
// notch points (fatigue); with check_error set governing_row becomes first_fail + 1 (first_fail
// 0-based, -1 none).  Then, with a stream, the chapter "Endergebnis" with the verdict lines;
// failed is the list of rows whose check could not be carried out.
void Write_Final_Result(PositionRecord* record, FILE* stream, int level, int first_fail, const char* failed);
