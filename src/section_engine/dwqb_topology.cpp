// Winged-edge topology, faces and closed cells, and the spanning tree with fundamental cycles.
//
// State: the counts of the last winged-edge build; the spanning-tree array (one entry per
// node, grows and never shrinks); the cycle table (at most 100 cycles, each a doubly linked
// list of edge records) with the edge free list; the cycle iterator's cursor and selector.
// Every walk is bounded by the number of lines, so an inconsistent model ends in a status
// instead of an endless loop.
#include "section_engine/dwqb_topology.h"
#include "section_engine/dwqb_lines_internal.h"

#include "base/base.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kMaxLinesAtNode = 100;
constexpr double kTwoPi = 6.283185307179586;

DWQBTopologyCounts counts;

// Direction in which a line leaves a node, reduced into [0, 2 pi).
double LeaveDirection(const DWQBLine* l, const DWQBNode* node) {
    const DWQBLineGeometry& g = l->geometry;
    double d = l->start == node ? g.chord_angle + g.half_angle
                                : g.chord_angle + 3.141592653589793 - g.half_angle;
    d = std::fmod(d, kTwoPi);
    if (d < 0.0) d += kTwoPi;
    return d;
}

// Signed shoelace area of the line's centre line from start to end (chords of an arc).
double LineShoelace(const DWQBLine* l) {
    const DWQBLineGeometry& g = l->geometry;
    const int k = g.segments > 0 ? g.segments : 1;
    double sum = 0.0;
    double y0, z0;
    Line_Geometry_Point(&g, -1.0, &z0, &y0);
    for (int i = 1; i <= k; ++i) {
        double y1, z1;
        Line_Geometry_Point(&g, -1.0 + 2.0 * i / k, &z1, &y1);
        sum += 0.5 * (y0 * z1 - y1 * z0);
        y0 = y1;
        z0 = z1;
    }
    return sum;
}

// The step of a face walk from one side state (side bits and turn bit): the node it reaches,
// the angular neighbour it follows there, and the state after the step when there is no
// neighbour (the walk turns back on the line), when the neighbour ends at the node, and when
// it starts there.
struct WalkStep {
    unsigned int walk;
    bool at_end;                // the node is the line's end node, else its start node
    DWQBLine* DWQBLine::*link;  // the neighbour at that node
    unsigned int free_end, on_end, on_start;
};

constexpr unsigned int kLeft = DWQB_SIDE_LEFT_WALK, kRight = DWQB_SIDE_RIGHT_WALK;
constexpr unsigned int kTurn4 = DWQB_SIDE_TURN_4, kTurn8 = DWQB_SIDE_TURN_8;

const WalkStep kWalkSteps[] = {
    {kLeft | kTurn8, true, &DWQBLine::end_prev, kRight | kTurn4, kRight | kTurn4, kLeft | kTurn8},
    {kLeft | kTurn4, true, &DWQBLine::end_next, kRight | kTurn8, kRight | kTurn8, kLeft | kTurn4},
    {kRight | kTurn4, false, &DWQBLine::start_prev, kLeft | kTurn8, kRight | kTurn4, kLeft | kTurn8},
    {kRight | kTurn8, false, &DWQBLine::start_next, kLeft | kTurn4, kRight | kTurn8, kLeft | kTurn4},
};

// One step of a face walk: the next line and state after (line, state); false on an
// inconsistent link or state (the diagnostic is printed).
bool NextWingedOutlineLine(DWQBLine** line, unsigned int* state) {
    DWQBLine* l = *line;
    const unsigned int s = *state;
    const unsigned int tag = s & DWQB_SIDE_TAGS;
    const unsigned int walk = s & (kLeft | kRight | kTurn4 | kTurn8);
    const WalkStep* step = nullptr;
    for (const WalkStep& w : kWalkSteps) {
        if (w.walk == walk) step = &w;
    }
    if (step) {
        const DWQBNode* node = step->at_end ? l->end : l->start;
        DWQBLine* next = l->*(step->link);
        if (!next) {
            *state = tag | step->free_end;
            return true;
        }
        if (next->end == node) {
            *line = next;
            *state = tag | step->on_end;
            return true;
        }
        if (next->start == node) {
            *line = next;
            *state = tag | step->on_start;
            return true;
        }
    }
    DWQB_Console("Fehler in Next_Winged_Outline_Line: line %d, flags = 0x%x\n", l->id, s);
    return false;
}

// ---- spanning tree and cycles ----

struct ParentLink {
    int entry;        // index of the parent entry
    DWQBLine* line;   // the line that joins the two nodes
};

struct TreeEntry {
    DWQBNode* node;
    ParentLink parents[DWQB_MAX_TREE_LINKS];
    int children[DWQB_MAX_TREE_LINKS];
    int n_parents;
    int n_children;
    int working_parents;
};

struct CycleState {
    TreeEntry* entries = nullptr;  // grows, never shrinks
    int capacity = 0;
    int size = 0;                  // entries of the current tree
    DWQBCycleEdge* cycles[DWQB_MAX_CYCLES] = {};
    int n_cycles = 0;
    DWQBCycleEdge* free_edges = nullptr;
    DWQBCycleEdge* cursor = nullptr;
    int selector = -1;
};

CycleState cs;

DWQBCycleEdge* NewEdge(DWQBNode* a, DWQBNode* b, DWQBLine* line) {
    DWQBCycleEdge* e = cs.free_edges;
    if (e) {
        cs.free_edges = e->next;
    } else {
        e = static_cast<DWQBCycleEdge*>(Alloc_Mem(MEM_HERE, sizeof(DWQBCycleEdge)));
        if (!e) return nullptr;
    }
    e->a = a;
    e->b = b;
    e->line = line;
    e->prev = e->next = nullptr;
    return e;
}

// Appends an edge to a cycle under construction; false when memory ran out.
bool AppendEdge(DWQBCycleEdge** head, DWQBCycleEdge** tail, DWQBNode* a, DWQBNode* b,
                DWQBLine* line) {
    if (!line) DWQB_Console("Chaos: keine (Zell)-Linie gefunden!\n");
    DWQBCycleEdge* e = NewEdge(a, b, line);
    if (!e) return false;
    e->prev = *tail;
    if (*tail) {
        (*tail)->next = e;
    } else {
        *head = e;
    }
    *tail = e;
    return true;
}

void FreeEdgeList(DWQBCycleEdge* e) {
    while (e) {
        DWQBCycleEdge* next = e->next;
        e->next = cs.free_edges;
        cs.free_edges = e;
        e = next;
    }
}

// Builds the cycle closed by line between the entries n (being processed) and o (reached
// again): o up the tree to the common ancestor, down to n, and the closing line n -> o.
int BuildCycle(int n, int o, DWQBLine* closing) {
    if (cs.n_cycles >= DWQB_MAX_CYCLES) return DWQB_STATUS_LIMIT;
    // Ancestors of o, bounded by the tree size.
    std::vector<int> up_o{o};
    for (int k = o; cs.entries[k].n_parents > 0 && static_cast<int>(up_o.size()) <= cs.size;) {
        k = cs.entries[k].parents[0].entry;
        up_o.push_back(k);
    }
    std::vector<int> up_n{n};
    int common = -1;
    for (int k = n;;) {
        auto it = std::find(up_o.begin(), up_o.end(), k);
        if (it != up_o.end()) {
            common = k;
            up_o.erase(it + 1, up_o.end());
            break;
        }
        if (cs.entries[k].n_parents == 0 || static_cast<int>(up_n.size()) > cs.size) break;
        k = cs.entries[k].parents[0].entry;
        up_n.push_back(k);
    }
    if (common < 0) return DWQB_STATUS_DISCONNECTED;
    up_n.pop_back();  // the ancestor is already the last of up_o

    DWQBCycleEdge* head = nullptr;
    DWQBCycleEdge* tail = nullptr;
    bool ok = true;
    // o up to the ancestor along the tree lines.
    for (size_t i = 0; ok && i + 1 < up_o.size(); ++i) {
        const TreeEntry& child = cs.entries[up_o[i]];
        ok = AppendEdge(&head, &tail, child.node, cs.entries[up_o[i + 1]].node,
                        child.parents[0].line);
    }
    // The ancestor down to n.
    int from = common;
    for (size_t i = up_n.size(); ok && i-- > 0;) {
        const TreeEntry& child = cs.entries[up_n[i]];
        ok = AppendEdge(&head, &tail, cs.entries[from].node, child.node, child.parents[0].line);
        from = up_n[i];
    }
    // Closing line n -> o.
    if (ok) ok = AppendEdge(&head, &tail, cs.entries[n].node, cs.entries[o].node, closing);
    if (!ok) {
        FreeEdgeList(head);
        return DWQB_STATUS_NO_MEMORY;
    }
    cs.cycles[cs.n_cycles++] = head;
    return DWQB_STATUS_OK;
}

bool EdgeRunsFromStart(const DWQBCycleEdge* e) {
    return e->line && e->line->start == e->a;
}

}  // namespace

int Winged_Edge_Outline(DWQBLine* start, unsigned int start_state) {
    DWQBLine* l = start;
    unsigned int state = start_state;
    int n = 0;
    double area = 0.0;
    // Every step marks one side, so a consistent walk ends within 2 x lines steps.
    long n_lines = 0;
    for (const DWQBLine* l = Get_DWQB_Model()->line_head; l; l = l->next) ++n_lines;
    const long cap = 2L * n_lines + 2;
    for (long step = 0;; ++step) {
        if (step > cap) {
            DWQB_Console("Fehler in Winged_Edge_Outline: line %d\n", start->id);
            return 0;
        }
        const bool left = (state & DWQB_SIDE_LEFT_WALK) != 0;
        if (!left && !(state & DWQB_SIDE_RIGHT_WALK)) {
            DWQB_Console("Fehler in Winged_Edge_Outline: line %d\n", start->id);
            return 0;
        }
        // The side walked: its face and flags; the other side's face.
        DWQBLine*& face = left ? l->left_face : l->right_face;
        unsigned int& flags = left ? l->left_flags : l->right_flags;
        const DWQBLine* other_face = left ? l->right_face : l->left_face;
        if (face) {
            DWQB_Console("Fehler in Winged_Edge_Outline: line %d\n", start->id);
            return 0;
        }
        flags = state;
        face = start;
        if (other_face == start && ((l->left_flags ^ l->right_flags) & DWQB_SIDE_TAGS) == 0) {
            --n;
        } else {
            ++n;
        }
        if (left) {
            area += LineShoelace(l);
        } else {
            area -= LineShoelace(l);
        }
        if (!NextWingedOutlineLine(&l, &state)) {
            DWQB_Console("Fehler in Winged_Edge_Outline: line %d\n", start->id);
            return 0;
        }
        if (l == start && state == start_state) break;
    }
    unsigned int& side = (start_state & DWQB_SIDE_LEFT_WALK) ? start->left_flags : start->right_flags;
    if (n != 0 && area >= 0.0) {
        side |= DWQB_SIDE_CELL;
    } else {
        side |= DWQB_SIDE_OUTER;
    }
    return 1;
}

int Winged_Edge_Structure(void) {
    DWQBModel* m = Get_DWQB_Model();
    int status = DWQB_STATUS_OK;
    counts = DWQBTopologyCounts{};

    // 1. Clear the winged-edge fields.
    for (DWQBLine* l = m->line_head; l; l = l->next) {
        l->left_flags = l->right_flags = 0;
        l->start_next = l->start_prev = l->end_prev = l->end_next = nullptr;
        l->left_face = l->right_face = l->part_root = nullptr;
        ++counts.lines;
    }

    // 2. Angular order of the lines at every node joining two or more line ends.
    int isolated = 0;
    DWQBLine* ring[kMaxLinesAtNode];
    for (DWQBNode* node = m->node_head; node; node = node->next) {
        ++counts.nodes;
        if (node->use_count == 0) ++isolated;
        if (node->use_count <= 1) continue;
        int k = 0;
        for (DWQBLine* l = m->line_head; l; l = l->next) {
            if (l->start != node && l->end != node) continue;
            if (k == kMaxLinesAtNode) {
                DWQB_Console("_Winged_Edge_Structure: Knoten %d hat mehr als %d Linien\n", node->id,
                             kMaxLinesAtNode);
                status = DWQB_STATUS_LIMIT;
                break;
            }
            ring[k++] = l;
        }
        if (k < 2) continue;
        std::stable_sort(ring, ring + k, [node](const DWQBLine* a, const DWQBLine* b) {
            return LeaveDirection(a, node) < LeaveDirection(b, node);
        });
        for (int i = 0; i < k; ++i) {
            DWQBLine* l = ring[i];
            DWQBLine* prev = ring[(i + k - 1) % k];
            DWQBLine* next = ring[(i + 1) % k];
            if (l->start == node) {
                l->start_prev = prev;
                l->start_next = next;
            } else if (l->end == node) {
                l->end_prev = prev;
                l->end_next = next;
            } else {
                DWQB_Console("Fehler in Winged_Edge_Structure: node %d, line %d\n", node->id, l->id);
                status = DWQB_STATUS_TOPOLOGY;
            }
        }
    }

    // 3. Connected parts.
    for (DWQBLine* l = m->line_head; l; l = l->next) {
        if (l->part_root) continue;
        l->part_root = l;
        ++counts.parts;
        bool changed = true;
        for (int pass = 0; changed && pass <= counts.lines; ++pass) {
            changed = false;
            for (DWQBLine* a = m->line_head; a; a = a->next) {
                if (a->part_root) continue;
                for (DWQBLine* b = m->line_head; b; b = b->next) {
                    if (b->part_root != l) continue;
                    const bool shares = (a->start && (a->start == b->start || a->start == b->end)) ||
                                        (a->end && (a->end == b->start || a->end == b->end));
                    if (shares) {
                        a->part_root = l;
                        changed = true;
                        break;
                    }
                }
            }
        }
    }

    // 4. Faces.
    for (DWQBLine* l = m->line_head; l; l = l->next) {
        if (!l->left_face) {
            if (!Winged_Edge_Outline(l, 0x29)) status = DWQB_STATUS_TOPOLOGY;
            if (l->left_flags & DWQB_SIDE_CELL) ++counts.cells;
        }
        if (!l->right_face) {
            if (!Winged_Edge_Outline(l, 0x16)) status = DWQB_STATUS_TOPOLOGY;
            if (l->right_flags & DWQB_SIDE_CELL) ++counts.cells;
        }
    }

    // 5. Every side takes the cell / outer mark of its face.
    for (DWQBLine* l = m->line_head; l; l = l->next) {
        for (int side = 0; side < 2; ++side) {
            DWQBLine* face = side == 0 ? l->right_face : l->left_face;
            unsigned int& flags = side == 0 ? l->right_flags : l->left_flags;
            if (!face) {
                DWQB_Console(side == 0 ? "_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n"
                                       : "_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n",
                             l->id);
                status = DWQB_STATUS_TOPOLOGY;
                continue;
            }
            unsigned int source = 0;
            if (flags & DWQB_SIDE_TAG_LEFT) {
                source = face->left_flags;
            } else if (flags & DWQB_SIDE_TAG_RIGHT) {
                source = face->right_flags;
            }
            flags |= source & (DWQB_SIDE_CELL | DWQB_SIDE_OUTER);
        }
    }

    // 6. Euler's relation for plane graphs.
    const int diff = counts.nodes + counts.cells - counts.lines - counts.parts;
    if (diff != 0) {
        DWQB_Console("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = %d != 0\n",
                     counts.nodes, counts.cells, counts.lines, counts.parts, diff);
        // Nodes without lines are parts of their own and harmless.
        if (diff != isolated && status == DWQB_STATUS_OK) status = DWQB_STATUS_EULER;
    }
    return status;
}

DWQBTopologyCounts Get_DWQB_Topology_Counts(void) {
    return counts;
}

int Build_Cell_Cycles(void) {
    DWQBModel* m = Get_DWQB_Model();
    Release_Cell_Cycles();

    int n_nodes = 0;
    for (DWQBNode* node = m->node_head; node; node = node->next) {
        node->mark = 0;  // entry index + 1 while the tree is built
        ++n_nodes;
    }
    for (DWQBLine* l = m->line_head; l; l = l->next) l->mark = 0;
    cs.size = 0;
    if (n_nodes == 0) {
        m->cell_count = 0;
        return DWQB_STATUS_OK;
    }
    if (n_nodes > cs.capacity) {
        void* grown = Realloc_Mem(MEM_HERE, cs.entries, n_nodes * static_cast<int>(sizeof(TreeEntry)));
        if (!grown) {
            m->cell_count = -2;
            return DWQB_STATUS_NO_MEMORY;
        }
        cs.entries = static_cast<TreeEntry*>(grown);
        cs.capacity = n_nodes;
    }

    auto add_entry = [&](DWQBNode* node) {
        TreeEntry& e = cs.entries[cs.size];
        e.node = node;
        e.n_parents = e.n_children = e.working_parents = 0;
        node->mark = ++cs.size;
        return cs.size - 1;
    };
    add_entry(m->node_head);

    int status = DWQB_STATUS_OK;
    for (int i = 0; i < n_nodes && status == DWQB_STATUS_OK; ++i) {
        if (i >= cs.size) {
            // No entry left to process before every node was reached: not connected.
            m->cell_count = -1;
            cs.size = 0;
            return DWQB_STATUS_DISCONNECTED;
        }
        DWQBNode* node = cs.entries[i].node;
        for (DWQBLine* l = m->line_head; l && status == DWQB_STATUS_OK; l = l->next) {
            if (l->mark || (l->start != node && l->end != node)) continue;
            l->mark = 1;
            DWQBNode* other = l->start == node ? l->end : l->start;
            if (!other) continue;
            if (other->mark) {
                TreeEntry& o = cs.entries[other->mark - 1];
                if (o.n_parents >= DWQB_MAX_TREE_LINKS) {
                    status = DWQB_STATUS_LIMIT;
                    break;
                }
                o.parents[o.n_parents++] = ParentLink{i, l};
                o.working_parents = o.n_parents;
                status = BuildCycle(i, other->mark - 1, l);
            } else {
                TreeEntry& e = cs.entries[i];
                if (e.n_children >= DWQB_MAX_TREE_LINKS) {
                    status = DWQB_STATUS_LIMIT;
                    break;
                }
                const int k = add_entry(other);
                TreeEntry& child = cs.entries[k];
                child.parents[0] = ParentLink{i, l};
                child.n_parents = child.working_parents = 1;
                cs.entries[i].children[cs.entries[i].n_children++] = k;
            }
        }
    }
    if (status != DWQB_STATUS_OK) {
        Release_Cell_Cycles();
        cs.size = 0;
        m->cell_count = status == DWQB_STATUS_NO_MEMORY ? -2 : status == DWQB_STATUS_LIMIT ? -3 : -1;
        return status;
    }
    m->cell_count = cs.n_cycles;
    return DWQB_STATUS_OK;
}

DWQBCycleEdge* Get_Cycle_Edges(int j) {
    return j >= 0 && j < cs.n_cycles ? cs.cycles[j] : nullptr;
}

void Start_Cycle_Lines(int j, int selector) {
    cs.cursor = Get_Cycle_Edges(j);
    cs.selector = selector;
}

DWQBLine* Next_Cycle_Line(double* orientation) {
    while (cs.cursor) {
        DWQBCycleEdge* e = cs.cursor;
        cs.cursor = e->next;
        if (cs.selector < 0) {
            if (orientation) *orientation = EdgeRunsFromStart(e) ? 1.0 : -1.0;
            return e->line;
        }
        for (DWQBCycleEdge* f = Get_Cycle_Edges(cs.selector); f; f = f->next) {
            if (f->line == e->line) {
                if (orientation) *orientation = EdgeRunsFromStart(e) == EdgeRunsFromStart(f) ? 1.0 : -1.0;
                return e->line;
            }
        }
    }
    return nullptr;
}

DWQBNode* Next_Walk_Start(DWQBLine** line) {
    if (line) *line = nullptr;
    for (DWQBNode* node = Get_DWQB_Model()->node_head; node; node = node->next) {
        if (node->index == 1) return node;
    }
    for (int i = 0; i < cs.size; ++i) {
        TreeEntry& e = cs.entries[i];
        if (e.working_parents > 1) {
            --e.working_parents;
            if (line) *line = e.parents[e.working_parents].line;
            return e.node;
        }
    }
    return nullptr;
}

void Restart_Walk_Starts(void) {
    for (int i = 0; i < cs.size; ++i) cs.entries[i].working_parents = cs.entries[i].n_parents;
}

void Release_Cell_Cycles(void) {
    for (int j = 0; j < cs.n_cycles; ++j) {
        FreeEdgeList(cs.cycles[j]);
        cs.cycles[j] = nullptr;
    }
    cs.n_cycles = 0;
    cs.size = 0;
    cs.cursor = nullptr;
    cs.selector = -1;
}
