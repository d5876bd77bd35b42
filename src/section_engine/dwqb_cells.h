// Closed-cell equation systems of the thin-walled engine: for every closed cell i the
// circulating flow x_i solves sum_j F_ij x_j = r_i (F_ii the flexibility of the cell's walls,
// F_ij minus that of the walls cells i and j share, r_i the circulation of the open-section
// quantity).  Holds the cell buffer of the part analysis, the assembly and distribution
// callbacks of the outline analysis and the two elimination solvers.
#pragma once

#include "section_engine/dwqb_model.h"

// One closed cell: the line its face walk started on and the side flags it was found with.
struct DWQBCellEntry {
    DWQBLine* line;
    unsigned int side_flags;
};

// The cell buffer: one allocation with room for `capacity` entries and capacity^2 + 3 capacity
// doubles, laid out for the current count n: entries, the n x n matrix (row-major), then three
// right-hand sides of n doubles each.
struct DWQBCellBuffer {
    int count;
    int capacity;
    DWQBCellEntry* entries;
    double* F;
    double* b1;
    double* b2;
    double* b3;
    int doubles;   // n^2 + 3 n
    int failed;    // set when the buffer could not grow; cleared by the analysis driver
};

// The one cell buffer of the model (kept between analyses, grown and never shrunk).
DWQBCellBuffer* Get_DWQB_Cell_Buffer(void);

// Sets the count to 0 before cells are collected (the failure flag stays).
void Clear_DWQB_Cell_Buffer(void);

// Cell-enter callback: appends the cell (line, side flags).  1, or 0 with the console message
// and the failure flag when the buffer could not grow (the old buffer and count stay).
int REALLOC_DWQB_CELLS_BUFFER(DWQBLine* cell_line, unsigned int side_flags, void* user);

// Clears the matrix and the right-hand sides of the current count.
void Clear_DWQB_Cell_System(void);

// Child callbacks (item: the line) of the shear and torsion system: the assembly adds the
// line's flexibility (leaf position 75), the circulations of the two unit shear flows (76,
// 77) and the sectorial increment (51, 52) to the system; the distribution adds the solved
// cell flows to the line's shear flows (55, 56, 61, 62), to both St Venant flows (73, 74) and
// corrects its end warping ordinate (52).  Both return 1.
int Assemble_Cell_Shear_Line(void* line, int kind, void* user);
int Apply_Cell_Shear_Line(void* line, int kind, void* user);

// The same for the warping shear flow (circulation at 78, flows at 67, 68).
int Assemble_Cell_Warping_Line(void* line, int kind, void* user);
int Apply_Cell_Warping_Line(void* line, int kind, void* user);

// Gaussian elimination without pivoting, in place: F x = b for b1 (and b2, b3 when mode is 3);
// the solutions replace the right-hand sides.  A zero diagonal removes its unknown (x = 0).
void Solve_Cell_System(double* F, double* b1, double* b2, double* b3, int n, int mode);
void Solve_Cell_System_1(double* F, double* b, int n);
