// Result buffer of the outline analysis (DWQBResultBuffer): a tree of one node per connected
// part and one leaf per line, each with a value block, and the shear paths (chains of lines
// along which the shear-flow and warping steps integrate).
//
// Value positions are numbered from 1 as in the engine's tables: position p is values[p - 1].
// Positions 1-50 form the value block of every node; 51-78 are the work positions of a leaf.
#pragma once

#include "section_engine/dwqb_model.h"

constexpr int DWQB_VALUE_BLOCK = 50;   // positions of the value block
constexpr int DWQB_LEAF_VALUES = 78;   // value block plus the leaf work positions
constexpr int DWQB_FLOW_VALUES = 6;    // a flow along a line: start, end, four deviations
constexpr int DWQB_FLOW_DEVIATIONS = 4;

// Positions of the value block.  A line leaf holds the values of its line, a group the sums
// over its children (dwqb_tree.h says which positions are summed).
enum DWQBValuePosition {
    // Integrals of the region the outline encloses: int dA, int y dA, int z dA, int y^2 dA,
    // int yz dA, int z^2 dA, int y^3 dA, int y^2 z dA, int y z^2 dA, int z^3 dA (1-10).
    DWQB_V_A = 1,
    DWQB_V_INT_Y,
    DWQB_V_INT_Z,
    DWQB_V_INT_YY,
    DWQB_V_INT_YZ,
    DWQB_V_INT_ZZ,
    DWQB_V_INT_YYY,
    DWQB_V_INT_YYZ,
    DWQB_V_INT_YZZ,
    DWQB_V_INT_ZZZ,
    // Extremes of the region: smallest and largest y and z, smaller and larger end thickness
    // (11-16; with 1-10 the area-integral block of dwqb_area_values.h).
    DWQB_V_Y_MIN,
    DWQB_V_Y_MAX,
    DWQB_V_Z_MIN,
    DWQB_V_Z_MAX,
    DWQB_V_T_MIN,
    DWQB_V_T_MAX,
    // Smallest and largest warping ordinate omega_M about the shear centre (17, 18).
    DWQB_V_OMEGA_MIN,
    DWQB_V_OMEGA_MAX,
    // Centre-line integrals (the lines as strips along their centre lines): A, int y, int z,
    // int y^2, int yz, int z^2, int y^3, int y^2 z, int y z^2, int z^3 (19-28).
    DWQB_V_CL_A,
    DWQB_V_CL_INT_Y,
    DWQB_V_CL_INT_Z,
    DWQB_V_CL_INT_YY,
    DWQB_V_CL_INT_YZ,
    DWQB_V_CL_INT_ZZ,
    DWQB_V_CL_INT_YYY,
    DWQB_V_CL_INT_YYZ,
    DWQB_V_CL_INT_YZZ,
    DWQB_V_CL_INT_ZZZ,
    // Sectorial integrals int omega, int y omega, int z omega, int omega^2, int omega y^2,
    // int omega yz, int omega z^2 dA (29-35).
    DWQB_V_INT_W,
    DWQB_V_INT_YW,
    DWQB_V_INT_ZW,
    DWQB_V_INT_WW,
    DWQB_V_INT_WYY,
    DWQB_V_INT_WYZ,
    DWQB_V_INT_WZZ,
    // Forces per unit shear force: F_y(V_y), F_y(V_z), F_z(V_y), F_z(V_z) (36-39).
    DWQB_V_FY_VY,
    DWQB_V_FY_VZ,
    DWQB_V_FZ_VY,
    DWQB_V_FZ_VZ,
    // Forces F_y, F_z per unit warping torsional moment (40, 41).
    DWQB_V_FY_MW,
    DWQB_V_FZ_MW,
    // Shear deformation terms: the centre-line area times int q_y^2/t ds, int q_y q_z/t ds and
    // int q_z^2/t ds of the unit shear flows (42-44).
    DWQB_V_KAPPA_Y,
    DWQB_V_KAPPA_YZ,
    DWQB_V_KAPPA_Z,
    DWQB_V_WARPING_SHEAR,    // 45: int q_w^2/t ds times (46 + 47)
    DWQB_V_IT_OPEN,          // 46: the plain torsion piece (open walls)
    DWQB_V_IT_CELLS,         // 47: moment about the origin of the unit circulation flow; the
                             //     torsion constant of a part or the root is 46 + 47
    DWQB_V_IT_WIDENED,       // 48: the torsion piece with widened ends
    DWQB_V_PERIMETER_OUTER,  // 49
    DWQB_V_PERIMETER_INNER,  // 50
    // Work positions of a line leaf.
    DWQB_V_OMEGA_A,          // 51: warping ordinate at the start (the path step first writes
    DWQB_V_OMEGA_E,          // 52: the line's sectorial increment into the end's position)
    DWQB_V_REF_Y,            // 53: reference point of the ordinates
    DWQB_V_REF_Z,            // 54
    // A flow along the line is kept as six values: at the start, at the end, and four
    // deviations from the straight line between them at u = -0.6, -0.2, 0.2, 0.6.  The unit
    // shear flows for V_y (55-60) and V_z (61-66), first the static moments in the part's
    // principal directions; the warping shear flow (67-72).
    DWQB_V_Q1_START,
    DWQB_V_Q1_END,
    DWQB_V_Q1_DEVIATIONS,
    DWQB_V_Q2_START = DWQB_V_Q1_START + DWQB_FLOW_VALUES,
    DWQB_V_Q2_END,
    DWQB_V_Q2_DEVIATIONS,
    DWQB_V_QW_START = DWQB_V_Q2_START + DWQB_FLOW_VALUES,
    DWQB_V_QW_END,
    DWQB_V_QW_DEVIATIONS,
    DWQB_V_QT = DWQB_V_QW_START + DWQB_FLOW_VALUES,  // 73: St Venant circulation flow per unit torque
    DWQB_V_QT_CELL,          // 74: the cell flow as solved (not scaled)
    DWQB_V_FLEXIBILITY,      // 75: int ds/t
    DWQB_V_CIRCULATION_Q1,   // 76: int q_1/t ds
    DWQB_V_CIRCULATION_Q2,   // 77: int q_2/t ds
    DWQB_V_CIRCULATION_QW,   // 78: int q_w/t ds
};
static_assert(DWQB_V_PERIMETER_INNER == DWQB_VALUE_BLOCK, "value block positions");
static_assert(DWQB_V_Q1_END == DWQB_V_Q1_START + 1 && DWQB_V_Q1_DEVIATIONS == DWQB_V_Q1_START + 2 &&
                  DWQB_V_Q2_END == DWQB_V_Q2_START + 1 && DWQB_V_Q2_DEVIATIONS == DWQB_V_Q2_START + 2 &&
                  DWQB_V_QW_END == DWQB_V_QW_START + 1 && DWQB_V_QW_DEVIATIONS == DWQB_V_QW_START + 2,
              "every flow: start, end, deviations");
static_assert(DWQB_V_CIRCULATION_QW == DWQB_LEAF_VALUES, "leaf work positions");

// Node kinds.
enum {
    DWQB_KIND_LINE = 1,
    DWQB_KIND_SHEAR_LINE = 2,
    DWQB_KIND_GROUP = 3,
};

// Path-entry flags.
enum : unsigned int {
    DWQB_PATH_FORWARD = 0x1,        // walked from the start node to the end node
    DWQB_PATH_BACKWARD = 0x2,       // walked from the end node to the start node
    DWQB_PATH_BRANCH_START = 0x10000,
    DWQB_PATH_START = 0x20000,      // first entry of a path (0x30000: at a branching node)
    DWQB_PATH_LAST = 0x40000,       // last entry of a path
};

struct DWQBPathEntry {
    unsigned int flags;
    DWQBLine* line;
};

struct DWQBResultNode {
    int kind;                    // DWQB_KIND_*
    int count;                   // children of a group; 1 for a leaf
    int path_count;              // path entries of a group
    int cells;                   // closed cells of a part (shear pass)
    DWQBResultNode** children;   // group: its children (parts, or line leaves)
    DWQBPathEntry* paths;        // group: its first path entry
    DWQBLine* line;              // leaf: the line
    DWQBPathEntry* entry;        // leaf: its path entry once placed
    double values[DWQB_LEAF_VALUES];
};

// The buffer: storage keeps its capacity between runs; root and flat_root are null when no
// tree exists (after a reset, or when building failed for lack of memory).
struct DWQBResultBuffer {
    DWQBResultNode* nodes;       // root, flat root, parts, leaves
    int node_capacity;
    DWQBResultNode** slots;      // children lists
    int slot_capacity;
    DWQBPathEntry* entries;      // path entries, part after part
    int entry_capacity;
    DWQBResultNode* root;        // kind 3: the part nodes
    DWQBResultNode* flat_root;   // kind 3: all leaves and all path entries
};

DWQBResultBuffer* Get_DWQB_Result_Buffer(void);

// Value at position p (1-based) of a node, or of a value block (a node's values or a block
// laid out as one).
inline double& DWQB_Value(DWQBResultNode* node, int p) {
    return node->values[p - 1];
}
inline const double& DWQB_Value(const DWQBResultNode* node, int p) {
    return node->values[p - 1];
}
inline double& DWQB_Value(double* values, int p) {
    return values[p - 1];
}
inline const double& DWQB_Value(const double* values, int p) {
    return values[p - 1];
}
