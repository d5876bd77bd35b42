// Print of the load-combination tables: the design internal forces of the position in the print
// list - the internal-force table in the plate-buckling and fatigue variants, the GZT and GZG
// sections in the load-introduction variant - as a table block for more than four rows and as
// "Lk" lines otherwise, with the sign-convention picture beside them.  Only loaded rows are
// printed (numbered by their place in the table) and only the force components that carry a
// value (above 0.01 kN or kNm) become columns.
#pragma once

#include <cstdio>

#include "shell/position_operations.h"

// Prints the tables of the record's variant; level 3 gives the short list form without names.
// Nothing for a null stream or record.
void Print_Load_Tables(const PositionRecord* record, FILE* stream, int level);
