// Closed-cell equation systems.
//
// State: one cell buffer (count, capacity and one allocation for the entries, the matrix and
// the right-hand sides).  It grows by ten cells in reserve and never shrinks; the pointers to
// matrix and right-hand sides always describe the layout for the current count.
#include "section_engine/dwqb_cells.h"

#include "base/base.h"
#include "section_engine/dwqb_results.h"
#include "section_engine/dwqb_topology.h"

#include <cstring>

namespace {

DWQBCellBuffer cells;
void* block = nullptr;

// Points matrix and right-hand sides at their places for the current count.
void Layout() {
    const int n = cells.count;
    cells.entries = static_cast<DWQBCellEntry*>(block);
    double* numbers = block ? reinterpret_cast<double*>(cells.entries + cells.capacity) : nullptr;
    cells.F = numbers;
    cells.b1 = numbers ? numbers + n * n : nullptr;
    cells.b2 = cells.b1 ? cells.b1 + n : nullptr;
    cells.b3 = cells.b2 ? cells.b2 + n : nullptr;
    cells.doubles = n * n + 3 * n;
}

// Index of the cell on a line side with these flags, or -1.
int CellOf(const DWQBLine* face, unsigned int flags) {
    if (!(flags & DWQB_SIDE_CELL) || !face) return -1;
    for (int i = 0; i < cells.count; ++i) {
        if (cells.entries[i].line == face &&
            ((cells.entries[i].side_flags ^ flags) & DWQB_SIDE_TAGS) == 0) {
            return i;
        }
    }
    return -1;
}

double Sign(unsigned int flags) {
    return (flags & DWQB_SIDE_RIGHT_WALK) ? 1.0 : -1.0;
}

// The two cells of a line with their signs; false when the line has no leaf.
struct LineCells {
    DWQBResultNode* leaf;
    int right, left;           // cell indices or -1
    double sigma_R, sigma_L;   // +1 on a right side, -1 on a left side
    double s;                  // +1 when both side flags agree in bit 0x2
};

bool Cells(void* item, LineCells* c) {
    const DWQBLine* l = static_cast<const DWQBLine*>(item);
    if (!l || !l->leaf) return false;
    c->leaf = l->leaf;
    c->right = CellOf(l->right_face, l->right_flags);
    c->left = CellOf(l->left_face, l->left_flags);
    c->sigma_R = Sign(l->right_flags);
    c->sigma_L = Sign(l->left_flags);
    c->s = ((l->right_flags ^ l->left_flags) & DWQB_SIDE_RIGHT_WALK) == 0 ? 1.0 : -1.0;
    return true;
}

// Calls f(cell index, sigma) for the cell on the right side of the line, then for the one on
// its left side, where they exist.
template <typename F>
void ForEachCell(const LineCells& c, F f) {
    if (c.right >= 0) f(c.right, c.sigma_R);
    if (c.left >= 0) f(c.left, c.sigma_L);
}

void AddFlexibility(const LineCells& c, double f) {
    const int n = cells.count;
    if (c.right >= 0) cells.F[c.right * n + c.right] += f;
    if (c.right >= 0 && c.left >= 0) {
        cells.F[c.right * n + c.left] += c.s * f;
        cells.F[c.left * n + c.right] += c.s * f;
    }
    if (c.left >= 0) cells.F[c.left * n + c.left] += f;
}

void Eliminate(double* F, double* b[3], int rhs, int n) {
    for (int k = 0; k + 1 < n; ++k) {
        const double pivot = F[k * n + k];
        if (pivot == 0.0) continue;
        for (int j = k + 1; j < n; ++j) {
            if (F[j * n + j] == 0.0) continue;
            const double d = F[j * n + k] / pivot;
            for (int m = k + 1; m < n; ++m) {
                if (F[m * n + m] != 0.0) F[j * n + m] -= d * F[k * n + m];
            }
            for (int r = 0; r < rhs; ++r) b[r][j] -= d * b[r][k];
        }
    }
    for (int k = n - 1; k >= 0; --k) {
        const double diagonal = F[k * n + k];
        for (int r = 0; r < rhs; ++r) {
            if (diagonal == 0.0) {
                b[r][k] = 0.0;
                continue;
            }
            double sum = b[r][k];
            for (int m = k + 1; m < n; ++m) {
                if (F[m * n + m] != 0.0) sum -= F[k * n + m] * b[r][m];
            }
            b[r][k] = sum / diagonal;
        }
    }
}

}  // namespace

DWQBCellBuffer* Get_DWQB_Cell_Buffer(void) {
    return &cells;
}

void Clear_DWQB_Cell_Buffer(void) {
    cells.count = 0;
    Layout();
}

int REALLOC_DWQB_CELLS_BUFFER(DWQBLine* cell_line, unsigned int side_flags, void*) {
    if (cells.count + 1 > cells.capacity) {
        const int capacity = cells.count + 11;
        const long bytes = static_cast<long>(capacity) * static_cast<long>(sizeof(DWQBCellEntry)) +
                           (static_cast<long>(capacity) * capacity + 3L * capacity) * static_cast<long>(sizeof(double));
        void* grown = bytes <= 0x7fffffffL ? Realloc_Mem(MEM_HERE, block, static_cast<int>(bytes)) : nullptr;
        if (!grown) {
            DWQB_Console("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", cells.count + 1);
            cells.failed = 1;
            Layout();
            return 0;
        }
        block = grown;
        cells.capacity = capacity;
    }
    Layout();
    cells.entries[cells.count].line = cell_line;
    cells.entries[cells.count].side_flags = side_flags;
    ++cells.count;
    Layout();
    return 1;
}

void Clear_DWQB_Cell_System(void) {
    Layout();
    if (cells.F) std::memset(cells.F, 0, cells.doubles * sizeof(double));
}

int Assemble_Cell_Shear_Line(void* item, int, void*) {
    LineCells c;
    if (!Cells(item, &c) || cells.count == 0) return 1;
    const double f = DWQB_Value(c.leaf, DWQB_V_FLEXIBILITY);
    const double c1 = DWQB_Value(c.leaf, DWQB_V_CIRCULATION_Q1);
    const double c2 = DWQB_Value(c.leaf, DWQB_V_CIRCULATION_Q2);
    const double torsion = DWQB_Value(c.leaf, DWQB_V_OMEGA_A) - DWQB_Value(c.leaf, DWQB_V_OMEGA_E);
    ForEachCell(c, [&](int i, double sigma) {
        cells.b1[i] += sigma * c1;
        cells.b2[i] += sigma * c2;
        cells.b3[i] += sigma * torsion;
    });
    AddFlexibility(c, f);
    return 1;
}

int Apply_Cell_Shear_Line(void* item, int, void*) {
    LineCells c;
    if (!Cells(item, &c) || cells.count == 0) return 1;
    const double f = DWQB_Value(c.leaf, DWQB_V_FLEXIBILITY);
    ForEachCell(c, [&](int i, double sigma) {
        const double tau = -sigma;
        DWQB_Value(c.leaf, DWQB_V_Q1_START) += tau * cells.b1[i];
        DWQB_Value(c.leaf, DWQB_V_Q1_END) += tau * cells.b1[i];
        DWQB_Value(c.leaf, DWQB_V_Q2_START) += tau * cells.b2[i];
        DWQB_Value(c.leaf, DWQB_V_Q2_END) += tau * cells.b2[i];
        DWQB_Value(c.leaf, DWQB_V_QT) += tau * cells.b3[i];
        DWQB_Value(c.leaf, DWQB_V_QT_CELL) += tau * cells.b3[i];
        DWQB_Value(c.leaf, DWQB_V_OMEGA_E) -= tau * f * cells.b3[i];
    });
    return 1;
}

int Assemble_Cell_Warping_Line(void* item, int, void*) {
    LineCells c;
    if (!Cells(item, &c) || cells.count == 0) return 1;
    const double cw = DWQB_Value(c.leaf, DWQB_V_CIRCULATION_QW);
    ForEachCell(c, [&](int i, double sigma) { cells.b1[i] += sigma * cw; });
    AddFlexibility(c, DWQB_Value(c.leaf, DWQB_V_FLEXIBILITY));
    return 1;
}

int Apply_Cell_Warping_Line(void* item, int, void*) {
    LineCells c;
    if (!Cells(item, &c) || cells.count == 0) return 1;
    ForEachCell(c, [&](int i, double sigma) {
        const double tau = -sigma;
        DWQB_Value(c.leaf, DWQB_V_QW_START) += tau * cells.b1[i];
        DWQB_Value(c.leaf, DWQB_V_QW_END) += tau * cells.b1[i];
    });
    return 1;
}

void Solve_Cell_System(double* F, double* b1, double* b2, double* b3, int n, int mode) {
    if (!F || !b1 || n <= 0) return;
    double* b[3] = {b1, b2, b3};
    Eliminate(F, b, mode == 3 && b2 && b3 ? 3 : 1, n);
}

void Solve_Cell_System_1(double* F, double* b, int n) {
    Solve_Cell_System(F, b, nullptr, nullptr, n, 1);
}
