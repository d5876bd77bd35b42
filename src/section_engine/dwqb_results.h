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

// Value at position p (1-based) of a node.
inline double& DWQB_Value(DWQBResultNode* node, int p) {
    return node->values[p - 1];
}
