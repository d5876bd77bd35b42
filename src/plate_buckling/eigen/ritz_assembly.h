// Ritz energy method of the eigenvalue tool: the double sine series, the tables of
// one-dimensional integrals, the preparation of a plate model and the assembly of the stiffness
// matrix K and of the geometric matrix G of one load case and kind.  Internal to the tool.
//
// Series: w = sum A_ij sin(m_i pi xi) sin(n_j pi eta), m_i = i + 1 < m, n_j = j + 1 < n, xi = x/a,
// eta = y/b; the coefficient A_ij is unknown number j m + i, N = m n.  K and G are packed
// symmetric (upper triangle by columns; eigen_memory.h).
//
// State: the workspace (prepared plate, K and the lines' tables in one block), the geometric
// matrix and the global integral tables are static; they grow on demand and are kept for the
// whole run, every call overwriting them.  Release_Eigen_Tool_Workspace (eigen_tool.h) gives them
// back; Get_Eigen_Stiffness_Matrix and Get_Eigen_Geometric_Matrix show them.
#pragma once

#include <cstdint>

#include "plate_buckling/eigen/eigen_records.h"

// The global integral tables, 0-based indices i, j with m = i + 1, p = j + 1.
enum {
    TABLE_ONES,         // 1
    TABLE_HALF_DELTA,   // int_0^1 sin m pi xi sin p pi xi = 1/2 when m = p, else 0
    TABLE_ODD_SUM,      // 2 / (pi (m + p)) when m + p is odd, else 0
    TABLE_MP_PI2,       // m p pi^2
    TABLE_MP2_PI4,      // (m p)^2 pi^4
    TABLE_XI_SIN_SIN,   // int_0^1 xi sin m pi xi sin p pi xi
    TABLE_XI_COS_COS,   // int_0^1 xi cos m pi xi cos p pi xi
    GLOBAL_TABLE_COUNT
};

// Fills the global tables to size terms (an equal or smaller size leaves them); the constants
// are set on the first call.  1 on success, 0 when memory runs out (the tables keep their size).
int Fill_Integral_Tables(int size);
// Entry (i, j) of a global table, 0 outside its size (tests).
double Get_Integral_Table_Value(int table, int i, int j);

// Prepares the workspace from the model and the series sizes of the options and assembles the
// stiffness matrix K.  0 when the sizes are below 1 or memory runs out (the workspace keeps its
// old block), else 1.
int Prepare_Stiffness_Matrix(const PlateModel* model, const EigenOptions* options);
// Builds the geometric matrix G of the load case for kind 0..4.  *added is set to 1 when any
// term went into G (a zero G is not solved).  0 when memory runs out or a term failed.
int Build_Geometric_Matrix(const PlateModel* model, const PlateLoadCase* load_case, int kind, int* added);

// Bytes that the packed K and G of a series of N unknowns hold together.
std::int64_t Eigen_Matrix_Bytes(std::int64_t N);
