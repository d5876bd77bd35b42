// Topology of the thin-walled section model: the winged-edge structure (angular neighbours of
// every line at both nodes, connected parts, faces and closed cells) and the spanning tree
// with fundamental cycles that the classic line analysis uses as its closed cells.
#pragma once

#include "section_engine/dwqb_model.h"

// Side-flag bits of DWQBLine::left_flags / right_flags.
enum : unsigned int {
    DWQB_SIDE_LEFT_WALK = 0x1,     // walked as a left side (start -> end)
    DWQB_SIDE_RIGHT_WALK = 0x2,    // walked as a right side (end -> start)
    DWQB_SIDE_TURN_4 = 0x4,
    DWQB_SIDE_TURN_8 = 0x8,
    DWQB_SIDE_TAG_RIGHT = 0x10,    // face traced from a right side
    DWQB_SIDE_TAG_LEFT = 0x20,     // face traced from a left side
    DWQB_SIDE_TAGS = 0x30,
    DWQB_SIDE_CELL = 0x10000,      // the face is a closed cell
    DWQB_SIDE_OUTER = 0x20000,     // the face is the outer face
};

// Counts of the last winged-edge build.
struct DWQBTopologyCounts {
    int nodes;   // all nodes of the model
    int lines;
    int parts;   // connected parts
    int cells;   // closed cells
};

// Builds the angular links, parts and faces of all lines.  Returns DWQB_STATUS_OK, or
// DWQB_STATUS_TOPOLOGY when a face walk failed or a line side stayed without face,
// DWQB_STATUS_LIMIT when a node joins more than 100 lines, DWQB_STATUS_EULER when
// nodes + cells - lines != parts (nodes without lines counted as parts of their own).
// The console diagnostics are printed in every case; the links are built as far as possible.
int Winged_Edge_Structure(void);

// Counts of the last Winged_Edge_Structure.
DWQBTopologyCounts Get_DWQB_Topology_Counts(void);

// Traces one face from one side of a line (0x29: left side, 0x16: right side) and marks its
// start side as cell or outer face.  1 when the walk closed, 0 when it failed.
int Winged_Edge_Outline(DWQBLine* start, unsigned int start_state);

// One edge of a fundamental cycle: from node a to node b along line.
struct DWQBCycleEdge {
    DWQBNode* a;
    DWQBNode* b;
    DWQBLine* line;
    DWQBCycleEdge* prev;
    DWQBCycleEdge* next;
};

constexpr int DWQB_MAX_CYCLES = 100;
constexpr int DWQB_MAX_TREE_LINKS = 50;

// Builds the breadth-first spanning tree from the first node and one cycle per closing line;
// stores the cycle count in the model's cell count (-1 not connected, -2 no memory, -3 a table
// limit exceeded: more than 100 cycles or 50 parents / children of a node).  Returns
// DWQB_STATUS_OK, DWQB_STATUS_DISCONNECTED, DWQB_STATUS_NO_MEMORY or DWQB_STATUS_LIMIT.
int Build_Cell_Cycles(void);

// The first edge of cycle j (0-based) or null.
DWQBCycleEdge* Get_Cycle_Edges(int j);

// Sets the cycle iterator: cursor at the first edge of cycle j; selector < 0 iterates every
// line of the cycle, selector k only the lines that cycle k shares with it.
void Start_Cycle_Lines(int j, int selector);

// Next line of the iteration, or null at the end.  Selector < 0: orientation +1 when the edge
// runs from the line's start node, else -1.  Selector k: +1 when both cycles run through the
// line in the same direction, else -1.
DWQBLine* Next_Cycle_Line(double* orientation);

// Next start of an open-section walk: the first node in model order whose remaining-line
// counter (index) is exactly 1 (line null); otherwise the node of the first tree entry with an
// unconsumed closing line, with that line (consumed, last first); null when nothing is left.
DWQBNode* Next_Walk_Start(DWQBLine** line);

// Makes every tree entry's closing lines available to Next_Walk_Start again (for a second
// walk over the same spanning tree).
void Restart_Walk_Starts(void);

// Returns the edges of all cycles to the free list, restarts the numbering and empties the
// spanning tree.
void Release_Cell_Cycles(void);
