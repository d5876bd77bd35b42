// Partial internal forces of section lines (TSG): the shear forces V_y, V_z of every line (or
// sub-line) of the analysed section from the unit partial forces of the engine's line value
// table, its share of the primary torsion, the resulting shear stress and its utilisation
// sqrt(3) tau / f_y, with the equilibrium residuals of the line forces against the section
// forces.  The strain iteration reduces each line's yield strength by these utilisations.
//
// Units: kN, kNcm, cm, kN/cm².  No state: a result block belongs to its caller.
#pragma once

#include "section_checks/tsv_method.h"

// Forces of one line.
struct TSGLineForces {
    int line_id;
    double y, z;      // centre of the line (from the table entry)
    double value;     // the entry's further value (its direction)
    double V_y, V_z;  // kN
    double T;         // primary torsion of the line, kNcm
    double tau;       // kN/cm²
    double U_tau;     // sqrt(3) tau / f_y
};

// Header of a result block; the items follow it in the same block.
struct TSGResult {
    TSGLineForces* items;
    int count;
    int capacity;
    int word;          // the table's word (its closed-cell count)
    double U_tau_max;  // largest line utilisation
    double R_y, R_z;   // residuals of the shear forces: sum of the line forces minus the section's
    double zero;       // always 0
    double R_x;        // residual of the torsion about the table's reference point
};

// Forces of one line (a table entry or a sub-line) under the section forces (V_y, V_z, M_xp
// and M_xs are read).  1, or 0 for a null pointer; the output is cleared first.
int Calc_TSG_Line_Stress(const SectionInternalForces* forces, const DWQBLineValueEntry* entry, double f_y,
                         TSGLineForces* out);

// Forces of all lines of the table (with expand: of all leaves of the sub-line lists).  *result
// is reused when its capacity is at least max(count, min_capacity), else freed and a new block
// allocated; it always receives the block in use (null after a failed allocation).  1 on
// success, 0 for a null result pointer, table or forces (the block kept), a failed allocation
// or a missing entry.
int Calc_TSG_Line_Forces(const SectionInternalForces* forces, const DWQBLineValueTable* table, double f_y,
                         TSGResult** result, int min_capacity, int expand);

// Leaves of a sub-line list: 1 for a null list or fewer than two items, else the sum over the
// items, to any depth.
int Count_TSG_Line_Leaves(const DWQBLineValueList* list);
// Lines of the table, or with expand the leaves over all its lines; 0 for a null table.
int Count_TSG_Lines(const DWQBLineValueTable* table, int expand);
// The entry of index: without expand the table's entry (null out of range, sub-line index -1);
// with expand the leaf of that position (its line's index in the table and its index within
// the line, -1 for a line that is not split).  Either out pointer may be null.
const DWQBLineValueEntry* Get_TSG_Line(const DWQBLineValueTable* table, int index, int expand, int* line_index,
                                       int* sub_index);
// The k-th leaf below the entry (the entry itself when it is not split); *offset (may be null)
// receives k.  Null when k lies outside the entry's leaves.
const DWQBLineValueEntry* Find_TSG_Leaf(const DWQBLineValueEntry* entry, int k, int* offset);

// Frees a result block; nothing for null.
void Free_TSG_Result(TSGResult* result);

// Multiplies all eight forces by x in place; returns the forces (null for null).
SectionInternalForces* Scale_Section_Forces(SectionInternalForces* forces, double x);
