// Walkers and sums over the part tree of the result buffer.
//
// No state of its own: every walk reads the tree it is given and the callbacks' user words.
#include "section_engine/dwqb_tree.h"

#include "section_engine/dwqb_line_tables.h"
#include "section_engine/dwqb_topology.h"

#include <cstring>
#include <initializer_list>

namespace {

bool IsGroup(const DWQBResultNode* n) {
    return n && n->kind == DWQB_KIND_GROUP;
}

bool IsLeaf(const DWQBResultNode* n) {
    return n && (n->kind == DWQB_KIND_LINE || n->kind == DWQB_KIND_SHEAR_LINE) && n->line;
}

// Sub-lines nest at most this deep (a curved line splits once); deeper lists are ignored.
constexpr int kMaxSublineDepth = 8;

void ShiftEntry(DWQBLineValueEntry* e, const double d[4], int depth) {
    if (!e || depth > kMaxSublineDepth) return;
    if (e->sublines && e->sublines->items) {
        for (int i = 0; i < e->sublines->count; ++i) ShiftEntry(e->sublines->items + i, d, depth + 1);
    }
    e->F_y_Vy += d[0] * e->A;
    e->F_y_Vz += d[1] * e->A;
    e->F_z_Vy += d[2] * e->A;
    e->F_z_Vz += d[3] * e->A;
}

void SumEntry(double* t, double* extra, const DWQBLineValueEntry* e, double p_y, double p_z,
              int depth) {
    if (!e || depth > kMaxSublineDepth) return;
    if (e->sublines && e->sublines->items && e->sublines->count > 0) {
        for (int i = 0; i < e->sublines->count; ++i) {
            SumEntry(t, extra, e->sublines->items + i, p_y, p_z, depth + 1);
        }
        return;
    }
    const double dy = e->y_c - p_y;
    const double dz = e->z_c - p_z;
    t[DWQB_TOTAL_FY_VY] += e->F_y_Vy;
    t[DWQB_TOTAL_FY_VZ] += e->F_y_Vz;
    t[DWQB_TOTAL_FY_MW] += e->F_y_3;
    t[DWQB_TOTAL_FY_CELLS] += e->cell_force_y;
    t[DWQB_TOTAL_FZ_VY] += e->F_z_Vy;
    t[DWQB_TOTAL_FZ_VZ] += e->F_z_Vz;
    t[DWQB_TOTAL_FZ_MW] += e->F_z_3;
    t[DWQB_TOTAL_FZ_CELLS] += e->cell_force_z;
    t[DWQB_TOTAL_M_VY] += e->F_z_Vy * dy - e->F_y_Vy * dz;
    t[DWQB_TOTAL_M_VZ] += e->F_z_Vz * dy - e->F_y_Vz * dz;
    t[DWQB_TOTAL_M_MW] += e->F_z_3 * dy - e->F_y_3 * dz;
    t[DWQB_TOTAL_TORSION] += dy * e->cell_force_z - dz * e->cell_force_y + e->Mt_share;
    if (extra) *extra += e->A;
}

// One cell: cell-enter, cell-line for every child line side on that face, cell-leave.
int Walk_Cell(DWQBResultNode** children, int count, DWQBLine* cell_line,
              unsigned int side_flags, const DWQBCellVisitor* v) {
    if (!v) return 0;
    if (v->cell_enter && !v->cell_enter(cell_line, side_flags, v->user)) return 0;
    if (v->cell_line && children) {
        for (int i = 0; i < count; ++i) {
            if (!IsLeaf(children[i])) continue;
            DWQBLine* m = children[i]->line;
            if (m->left_face == cell_line && (m->left_flags & DWQB_SIDE_CELL) &&
                !v->cell_line(m, cell_line, m->left_flags, v->line_user)) {
                return 0;
            }
            if (m->right_face == cell_line && (m->right_flags & DWQB_SIDE_CELL) &&
                !v->cell_line(m, cell_line, m->right_flags, v->line_user)) {
                return 0;
            }
        }
    }
    if (v->cell_leave && !v->cell_leave(cell_line, side_flags, v->user)) return 0;
    return 1;
}

}  // namespace

int Walk_Part(DWQBResultNode* group, const DWQBVisitor* v) {
    if (!IsGroup(group) || !v) return 0;
    if (v->part_enter && !v->part_enter(group, v->part_user)) return 0;
    if (v->child) {
        for (int i = 0; i < group->count; ++i) {
            DWQBResultNode* c = group->children ? group->children[i] : nullptr;
            if (!c) continue;
            void* item = c->kind == DWQB_KIND_GROUP ? static_cast<void*>(c) : static_cast<void*>(c->line);
            if (!v->child(item, c->kind, v->child_user)) return 0;
        }
    }
    if (v->path_entry && group->paths) {
        for (int i = 0; i < group->path_count; ++i) {
            if (!v->path_entry(group->paths + i, v->path_user)) return 0;
        }
    }
    return v->part_leave ? v->part_leave(group, v->part_user) : 1;
}

int Walk_Result_Tree(const DWQBVisitor* v) {
    DWQBResultNode* root = Get_DWQB_Result_Buffer()->root;
    if (!IsGroup(root) || !v) return 0;
    if (v->root_enter && !v->root_enter(root, v->root_user)) return 0;
    if (v->part_enter || v->child || v->path_entry || v->part_leave) {
        for (int i = 0; i < root->count; ++i) {
            DWQBResultNode* part = root->children ? root->children[i] : nullptr;
            if (!part) continue;
            if (!IsGroup(part)) return 0;
            if (!Walk_Part(part, v)) return 0;
        }
    }
    return v->root_leave ? v->root_leave(root, v->root_user) : 1;
}

int Walk_Part_Cells(DWQBResultNode* group, const DWQBCellVisitor* v) {
    if (!IsGroup(group) || !group->children) return 0;
    for (int i = 0; i < group->count; ++i) {
        if (!IsLeaf(group->children[i])) continue;
        DWQBLine* l = group->children[i]->line;
        const bool left_cell = l->left_face == l && (l->left_flags & DWQB_SIDE_CELL);
        const bool right_cell = l->right_face == l && (l->right_flags & DWQB_SIDE_CELL);
        if (left_cell) {
            if (!Walk_Cell(group->children, group->count, l, l->left_flags, v)) return 0;
            if (right_cell && ((l->left_flags ^ l->right_flags) & DWQB_SIDE_TAGS) != 0 &&
                !Walk_Cell(group->children, group->count, l, l->right_flags, v)) {
                return 0;
            }
        } else if (right_cell) {
            if (!Walk_Cell(group->children, group->count, l, l->right_flags, v)) return 0;
        }
    }
    return 1;
}

void Sum_Part_Values(DWQBResultNode* g) {
    if (!IsGroup(g)) return;
    std::memset(g->values, 0, DWQB_VALUE_BLOCK * sizeof(double));
    bool extremes_set = false;
    for (int i = 0; i < g->count; ++i) {
        DWQBResultNode* c = g->children ? g->children[i] : nullptr;
        if (!c) continue;
        if (c->kind == DWQB_KIND_GROUP) Sum_Part_Values(c);
        const double* cv = c->values;
        double* gv = g->values;
        if (c->kind != DWQB_KIND_SHEAR_LINE) {
            for (int p = DWQB_V_A; p <= DWQB_V_INT_ZZZ; ++p) DWQB_Value(gv, p) += DWQB_Value(cv, p);
            if (!extremes_set) {
                for (int p = DWQB_V_Y_MIN; p <= DWQB_V_T_MAX; ++p) DWQB_Value(gv, p) = DWQB_Value(cv, p);
                extremes_set = true;
            } else {
                // (smallest, largest) pairs: y, z, thickness
                for (int p = DWQB_V_Y_MIN; p <= DWQB_V_T_MAX; p += 2) {
                    if (DWQB_Value(cv, p) < DWQB_Value(gv, p)) DWQB_Value(gv, p) = DWQB_Value(cv, p);
                    if (DWQB_Value(cv, p + 1) > DWQB_Value(gv, p + 1)) DWQB_Value(gv, p + 1) = DWQB_Value(cv, p + 1);
                }
            }
        }
        for (int p = DWQB_V_CL_A; p <= DWQB_V_CL_INT_ZZZ; ++p) DWQB_Value(gv, p) += DWQB_Value(cv, p);
        for (int p : {DWQB_V_IT_OPEN, DWQB_V_IT_WIDENED, DWQB_V_PERIMETER_OUTER, DWQB_V_PERIMETER_INNER}) {
            DWQB_Value(gv, p) += DWQB_Value(cv, p);
        }
    }
}

void Sum_Part_Sectorial_Values(DWQBResultNode* g) {
    if (!IsGroup(g)) return;
    for (int i = 0; i < g->count; ++i) {
        DWQBResultNode* c = g->children ? g->children[i] : nullptr;
        if (!c) continue;
        if (c->kind == DWQB_KIND_GROUP) Sum_Part_Sectorial_Values(c);
        for (int p = DWQB_V_INT_W; p <= DWQB_V_INT_WZZ; ++p) DWQB_Value(g, p) += DWQB_Value(c, p);
    }
}

int Scale_Leaf_Torsion_Flow(DWQBPathEntry* entry, void* factor) {
    if (entry && entry->line && entry->line->leaf && factor) {
        DWQB_Value(entry->line->leaf, DWQB_V_QT) *= *static_cast<double*>(factor);
    }
    return 1;
}

int Count_Path_Entries(DWQBPathEntry* entry, void* counter) {
    if (entry && entry->line && counter) ++*static_cast<int*>(counter);
    return 1;
}

int Find_Path_Entry_Code(DWQBPathEntry* entry, void* search) {
    auto* s = static_cast<DWQBPathCodeSearch*>(search);
    if (!entry || !s) return 1;
    ++s->position;
    if (entry->line != s->line) return 1;
    const bool backward = (entry->flags & DWQB_PATH_BACKWARD) != 0;
    s->direction = backward ? -1 : 1;
    int code = s->position;
    if (entry->flags & DWQB_PATH_START) code += 1000;
    if (entry->flags & DWQB_PATH_LAST) code += 2000;
    if (entry->flags & DWQB_PATH_BRANCH_START) code += 10000;
    s->position = backward ? -code : code;
    return 0;
}

int Compare_Ints(const void* a, const void* b) {
    return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}

void Shift_Line_Value_Entry(DWQBLineValueEntry* entry, double d1, double d2, double d3,
                            double d4) {
    const double d[4] = {d1, d2, d3, d4};
    ShiftEntry(entry, d, 0);
}

void Sum_Line_Value_Entries(double* totals, double* extra, const DWQBLineValueEntry* entry,
                            double p_y, double p_z) {
    if (totals) SumEntry(totals, extra, entry, p_y, p_z, 0);
}
