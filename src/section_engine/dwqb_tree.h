// Walkers over the part tree of the result buffer, the closed-cell walker, the recursive sums
// of the value blocks, and small path-entry callbacks that several analysis steps share.
//
// Callbacks return non-zero to go on and 0 to stop the whole walk.  A child callback receives
// the child's line (kinds 1 and 2) or the child group node (kind 3) as `item`.
#pragma once

#include "section_engine/dwqb_results.h"

struct DWQBVisitor {
    int (*root_enter)(DWQBResultNode* root, void* user);
    int (*part_enter)(DWQBResultNode* part, void* user);
    int (*child)(void* item, int kind, void* user);
    int (*path_entry)(DWQBPathEntry* entry, void* user);
    int (*part_leave)(DWQBResultNode* part, void* user);
    int (*root_leave)(DWQBResultNode* root, void* user);
    void* root_user;
    void* part_user;
    void* child_user;
    void* path_user;
};

struct DWQBCellVisitor {
    int (*cell_enter)(DWQBLine* cell_line, unsigned int side_flags, void* user);
    int (*cell_line)(DWQBLine* line, DWQBLine* cell_line, unsigned int side_flags, void* user);
    int (*cell_leave)(DWQBLine* cell_line, unsigned int side_flags, void* user);
    void* user;        // for enter and leave
    void* line_user;   // for the lines
};

// Walks one group: part-enter, the child callback for every non-null child, the path-entry
// callback for every path entry, part-leave.  0 for a null node or a node that is not a group,
// or as soon as a callback returns 0; otherwise part-leave's result (1 when absent).
int Walk_Part(DWQBResultNode* group, const DWQBVisitor* visitor);

// Walks the whole tree: root-enter, every part as Walk_Part (only when a part-level callback
// is set; then every child of the root must be a group, else 0), root-leave's result (1 when
// absent).  0 when there is no root.
int Walk_Result_Tree(const DWQBVisitor* visitor);

// Visits every closed cell bordered by the group's lines (each cell once per side tag);
// 0 for a node that is not a group or has no children, or when a callback stopped; else 1.
int Walk_Part_Cells(DWQBResultNode* group, const DWQBCellVisitor* visitor);

// Recursive sum of the value blocks into the group (cleared first): outline integrals and
// extremes from every child except shear lines, centre-line integrals (19-28) and positions
// 46, 48, 49, 50 from every child.
void Sum_Part_Values(DWQBResultNode* group);

// Recursive sum of the seven sectorial integrals (29-35) into the group (not cleared first).
void Sum_Part_Sectorial_Values(DWQBResultNode* group);

// Path-entry callback: multiplies the St Venant circulation flow of the entry's leaf
// (position 73) by *factor (a double).  Returns 1.
int Scale_Leaf_Torsion_Flow(DWQBPathEntry* entry, void* factor);

// Path-entry callback: adds 1 to *counter (an int) for every entry that has a line.  Returns 1.
int Count_Path_Entries(DWQBPathEntry* entry, void* counter);

// Search record of Find_Path_Entry_Code.
struct DWQBPathCodeSearch {
    const DWQBLine* line;   // the line sought
    int position;           // running position; the code once found
    int direction;          // +1 forward, -1 backward
};

// Path-entry callback: counts the entries; at the entry of the line sought stores the code
// (position, +1000 path start, +2000 last entry, +10000 branching start, negated when walked
// backwards) and the direction, and returns 0 to stop.  Else 1.
int Find_Path_Entry_Code(DWQBPathEntry* entry, void* search);

// qsort comparison of records by their leading int.
int Compare_Ints(const void* a, const void* b);

struct DWQBLineValueList;

// One entry of the line value table: a line's region values and its share of unit shear
// forces and torsion; a curved line may carry a list of sub-line entries of the same layout.
struct DWQBLineValueEntry {
    int line_id;
    int type;
    double y_c, z_c;            // centroid of the line's region
    double direction;           // chord angle
    double F_y_Vy, F_y_Vz;      // forces per unit shear force V_y and V_z
    double F_z_Vy, F_z_Vz;
    double F_y_3, F_z_3;        // forces per unit warping torsional moment
    double Mt_share;            // share of the St Venant torsion
    double cell_force_y, cell_force_z;
    double A;
    double inv_A1, inv_A2;
    double torsion_factor;
    double omega_m;             // mean warping ordinate about the shear centre
    double A_per_L;
    double L;                   // chord length
    DWQBLineValueList* sublines;
};

// Sub-line list: items, count and capacity, then the entries.
struct DWQBLineValueList {
    DWQBLineValueEntry* items;
    int count;
    int capacity;
};

// Adds d_k * A to the four shear-transfer values F_y(V_y), F_y(V_z), F_z(V_y), F_z(V_z) of
// every sub-line record at every depth and of the entry itself (A: each record's own area).
void Shift_Line_Value_Entry(DWQBLineValueEntry* entry, double d1, double d2, double d3,
                            double d4);

// Adds the entry (or, when it has sub-lines, every record without sub-lines below it) to the
// totals of a line value table (DWQB_TOTAL_* of dwqb_line_tables.h): the eight forces, the
// three moments about (p_y, p_z), and the torsion sum; the records' areas go to *extra.
void Sum_Line_Value_Entries(double* totals, double* extra, const DWQBLineValueEntry* entry,
                            double p_y, double p_z);
