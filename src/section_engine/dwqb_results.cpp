// Result buffer of the outline analysis: the part tree with its line leaves and the shear
// paths of every part.
//
// State: one DWQBResultBuffer.  Its three storage arrays grow and never shrink; the tree in
// them is rebuilt by every Init_Result_Buffer and forgotten by Clear_Result_Buffer.  While a
// tree exists, every line of the model points to its leaf and every placed leaf to its path
// entry.  Path building places one line per step and stops with a status when a line cannot
// be placed, so it always ends.
#include "section_engine/dwqb_results.h"

#include "base/base.h"
#include "section_engine/dwqb_results_internal.h"
#include "section_engine/dwqb_topology.h"

#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

DWQBResultBuffer buffer;

// Grows one storage array to at least n elements of the given size; false on failure (the
// old array stays).
template <typename T>
bool Grow(T** array, int* capacity, int n) {
    if (n <= *capacity) return true;
    void* grown = Realloc_Mem(MEM_HERE, *array, n * static_cast<int>(sizeof(T)));
    if (!grown) return false;
    *array = static_cast<T*>(grown);
    *capacity = n;
    return true;
}

// A closed cell: its face's representative line and the tag bits of the side.
using CellId = std::pair<const DWQBLine*, unsigned int>;

// The distinct cells bordering a line (0, 1 or 2).
int CellsOf(const DWQBLine* l, CellId out[2]) {
    int n = 0;
    if ((l->right_flags & DWQB_SIDE_CELL) && l->right_face) {
        out[n++] = CellId{l->right_face, l->right_flags & DWQB_SIDE_TAGS};
    }
    if ((l->left_flags & DWQB_SIDE_CELL) && l->left_face) {
        const CellId c{l->left_face, l->left_flags & DWQB_SIDE_TAGS};
        if (n == 0 || out[0] != c) out[n++] = c;
    }
    return n;
}

bool Contains(const CellId* cells, int n, const CellId& c) {
    for (int i = 0; i < n; ++i) {
        if (cells[i] == c) return true;
    }
    return false;
}

// Rating of an unplaced line as a path start inside a closed part: lines next to few cells,
// and cells already reached by placed lines, come last.
long RateLine(const DWQBResultNode* part, const DWQBLine* l) {
    CellId own[2];
    const int n_own = CellsOf(l, own);
    if (n_own == 0) return 10000001L;
    CellId further[2 * 64];
    int n_further = 0;
    bool further_overflow = false;
    long placed_bonus = 0;
    for (int c = 0; c < n_own; ++c) {
        bool reached = false;
        for (int i = 0; i < part->count; ++i) {
            const DWQBResultNode* leaf = part->children[i];
            if (!leaf || leaf->line == l) continue;
            CellId other[2];
            const int n_other = CellsOf(leaf->line, other);
            if (!Contains(other, n_other, own[c])) continue;
            if (leaf->entry) reached = true;
            for (int d = 0; d < n_other; ++d) {
                if (Contains(own, n_own, other[d]) || Contains(further, n_further, other[d])) continue;
                if (n_further < static_cast<int>(sizeof further / sizeof further[0])) {
                    further[n_further++] = other[d];
                } else {
                    further_overflow = true;
                }
            }
        }
        if (reached) placed_bonus += 1000000L;
    }
    (void)further_overflow;  // beyond 128 neighbouring cells the count saturates
    return 10L * (n_own + n_further) + 1 + placed_bonus;
}

// Builds the paths of one part; false when a line could not be placed.
bool BuildPartPaths(DWQBResultNode* part, int* total, int capacity) {
    part->paths = buffer.entries + *total;
    part->path_count = 0;
    for (;;) {
        DWQBNode* node = nullptr;
        DWQBLine* line = nullptr;
        unsigned int path_flag = DWQB_PATH_START;

        // A free end: a node with exactly one remaining line end.
        for (int i = 0; i < part->count && !line; ++i) {
            DWQBResultNode* leaf = part->children[i];
            if (leaf->entry) continue;
            DWQBLine* l = leaf->line;
            if (l->start && l->start->index == 1) {
                node = l->start;
                line = l;
            } else if (l->end && l->end->index == 1) {
                node = l->end;
                line = l;
            }
        }
        // Otherwise the best rated line at a node with remaining ends.
        if (!line) {
            long best = 0;
            for (int i = 0; i < part->count; ++i) {
                DWQBResultNode* leaf = part->children[i];
                if (leaf->entry) continue;
                DWQBLine* l = leaf->line;
                const long key = RateLine(part, l);
                for (DWQBNode* candidate : {l->start, l->end}) {
                    if (!candidate || candidate->index <= 0) continue;
                    if (!line || key < best || (key == best && candidate->index < node->index)) {
                        node = candidate;
                        line = l;
                        best = key;
                    }
                }
            }
            if (!line) return true;  // every line of the part is placed
            path_flag = node->index <= 1 ? DWQB_PATH_START : DWQB_PATH_START | DWQB_PATH_BRANCH_START;
        }

        // Walk along the chain while the far node has exactly one line end left.
        for (;;) {
            if (!line->start || !line->end || line->start->index <= 0 || line->end->index <= 0 ||
                part->path_count >= part->count || *total >= capacity) {
                DWQB_Console("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
                             line->id);
                return false;
            }
            --line->start->index;
            --line->end->index;
            DWQBPathEntry* e = buffer.entries + (*total)++;
            ++part->path_count;
            e->line = line;
            e->flags = path_flag | (node == line->end ? DWQB_PATH_BACKWARD : DWQB_PATH_FORWARD);
            line->leaf->entry = e;

            DWQBNode* far = node == line->end ? line->start : line->end;
            DWQBLine* next = nullptr;
            if (far->index == 1) {
                for (int i = 0; i < part->count && !next; ++i) {
                    DWQBResultNode* leaf = part->children[i];
                    if (!leaf->entry && (leaf->line->start == far || leaf->line->end == far)) {
                        next = leaf->line;
                    }
                }
            }
            if (!next) {
                e->flags |= DWQB_PATH_LAST;
                break;
            }
            node = far;
            line = next;
            path_flag = 0;
        }
    }
}

}  // namespace

DWQBResultBuffer* Get_DWQB_Result_Buffer(void) {
    return &buffer;
}

void Clear_Result_Buffer(void) {
    buffer.root = nullptr;
    buffer.flat_root = nullptr;
}

int Init_Result_Buffer(void) {
    DWQBModel* m = Get_DWQB_Model();
    Clear_Result_Buffer();

    // 1. Counts and tree.
    int n_l = 0, n_p = 0;
    for (DWQBLine* l = m->line_head; l; l = l->next) {
        l->leaf = nullptr;
        ++n_l;
        if (l->part_root == l) ++n_p;
    }
    for (DWQBNode* node = m->node_head; node; node = node->next) node->index = node->use_count;

    if (!Grow(&buffer.nodes, &buffer.node_capacity, 2 + n_p + n_l) ||
        !Grow(&buffer.slots, &buffer.slot_capacity, n_p + n_l + 1) ||
        !Grow(&buffer.entries, &buffer.entry_capacity, n_l + 1)) {
        return DWQB_STATUS_NO_MEMORY;
    }
    std::memset(buffer.nodes, 0, (2 + n_p + n_l) * sizeof(DWQBResultNode));
    DWQBResultNode* root = buffer.nodes;
    DWQBResultNode* flat = buffer.nodes + 1;
    root->kind = flat->kind = DWQB_KIND_GROUP;
    root->children = buffer.slots;
    flat->children = buffer.slots + n_p;
    flat->paths = buffer.entries;

    int next_node = 2;
    for (DWQBLine* p = m->line_head; p; p = p->next) {
        if (p->part_root != p) continue;
        DWQBResultNode* part = buffer.nodes + next_node++;
        part->kind = DWQB_KIND_GROUP;
        part->children = flat->children + flat->count;
        for (DWQBLine* l = m->line_head; l; l = l->next) {
            if (l->part_root != p) continue;
            DWQBResultNode* leaf = buffer.nodes + next_node++;
            leaf->kind = l->type == 1 ? DWQB_KIND_SHEAR_LINE : DWQB_KIND_LINE;
            leaf->count = 1;
            leaf->line = l;
            l->leaf = leaf;
            flat->children[flat->count++] = leaf;
            ++part->count;
        }
        root->children[root->count++] = part;
    }
    buffer.root = root;
    buffer.flat_root = flat;

    // 2. Shear paths, part after part.
    int total = 0;
    for (int i = 0; i < root->count; ++i) {
        if (!BuildPartPaths(root->children[i], &total, n_l)) {
            flat->path_count = total;
            return DWQB_STATUS_SHEAR_PATHS;
        }
    }
    flat->path_count = total;

    // 3. Every line in one leaf and one path entry.
    if (root->count != n_p || flat->count != n_l || total != n_l) {
        DWQB_Console("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, %d Schub-Linien)\n",
                     root->count, flat->count, total, n_p, n_l, n_l);
        return DWQB_STATUS_SHEAR_PATHS;
    }
    return DWQB_STATUS_OK;
}
