// Line value tables: per line of the analysed section its region values and its share of unit
// shear forces, warping torsion and St Venant torsion relative to the shear centre, curved
// lines optionally split into sub-lines, with totals over the section.  The section checks
// split internal forces onto the plate strips with it.
#pragma once

#include "section_engine/dwqb_tree.h"

// Positions of the totals of a line value table: sums over all entries.
enum {
    DWQB_TOTAL_FY_VY,     // F_y of the forces for a unit V_y,
    DWQB_TOTAL_FY_VZ,     // for a unit V_z,
    DWQB_TOTAL_FY_MW,     // for a unit warping torsional moment,
    DWQB_TOTAL_FY_CELLS,  // and of the cell forces
    DWQB_TOTAL_FZ_VY,     // the same for F_z
    DWQB_TOTAL_FZ_VZ,
    DWQB_TOTAL_FZ_MW,
    DWQB_TOTAL_FZ_CELLS,
    DWQB_TOTAL_M_VY,      // moments about the reference point of the V_y forces,
    DWQB_TOTAL_M_VZ,      // of the V_z forces
    DWQB_TOTAL_M_MW,      // and of the warping forces; positions 11-14 stay 0
    DWQB_TOTAL_TORSION = 15,  // the M_t shares and the moments of the cell forces
    DWQB_TOTALS               // sixteen totals
};

// One block: this header followed directly by its entries.
struct DWQBLineValueTable {
    DWQBLineValueEntry* items;  // the first entry
    int count;
    int capacity;
    int cells;                  // closed cells of the model
    double y_ref, z_ref;        // the shear centre
    double totals[DWQB_TOTALS];  // DWQB_TOTAL_*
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
