// Line value tables: per line of the analysed section its region values and its share of unit
// shear forces, warping torsion and St Venant torsion relative to the shear centre, curved
// lines optionally split into sub-lines, with totals over the section.  The section checks
// split internal forces onto the plate strips with it.
#pragma once

#include "section_engine/dwqb_tree.h"

// One block: this header followed directly by its entries.
struct DWQBLineValueTable {
    DWQBLineValueEntry* items;  // the first entry
    int count;
    int capacity;
    int cells;                  // closed cells of the model
    double y_ref, z_ref;        // the shear centre
    // Sums over all entries: F_y of V_y, V_z, the warping pair and the cell forces; the same
    // for F_z; the moments about the reference point of the V_y, V_z and warping forces; four
    // zeros; the torsion sum (M_t shares and moments of the cell forces).
    double totals[16];
};

// Makes or reuses a table of at least max(n, number of lines) entries and fills it from the
// last outline analysis; the forces for unit V_y and V_z are corrected in proportion to area
// so that they sum to one.  1 on success; 0 when memory ran out or the table overflowed
// (*table then holds whatever table exists, possibly null).
int Fill_DWQB_Line_Value_Table(DWQBLineValueTable** table, int n);

// Sorts the entries by line id; returns the count (0 for a null table).
int Sort_DWQB_Line_Value_Table(DWQBLineValueTable* table);

// Frees the sub-line lists and the block; null is accepted.
void Free_DWQB_Line_Value_Table(DWQBLineValueTable* table);

// Frees one entry's sub-line list and clears the pointer.
void Free_DWQB_Line_Value_Entry_Sublines(DWQBLineValueEntry* entry);

// Clears the entry and fills it from the line; 0 for a null line.
int Clear_DWQB_Line_Value_Entry(const DWQBLine* line, DWQBLineValueEntry* entry);
