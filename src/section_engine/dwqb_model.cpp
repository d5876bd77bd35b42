// The static node/line model of the thin-walled section engine.
//
// State: one DWQBModel.  The node and line lists hold the records of the current section in
// insertion order; records taken off by a reset go to the free lists and are used again
// before new ones are allocated (records are never freed).  The one-entry lookup cache always
// names a line of the current list or is empty.
#include "section_engine/dwqb_model.h"

#include "base/base.h"
#include "section_engine/dwqb_area_values.h"
#include "section_engine/dwqb_hooks.h"
#include "section_engine/dwqb_lines_internal.h"
#include "section_engine/dwqb_masks.h"
#include "section_engine/dwqb_results.h"
#include "section_engine/dwqb_results_internal.h"
#include "section_engine/dwqb_topology.h"
#include "section_engine/section_generator.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

DWQBModel model = [] {
    DWQBModel m{};
    m.DWQBModelName[0] = ' ';
    m.tags[0] = m.tags[1] = m.tags[2] = -1;
    return m;
}();

const char* const kSourceFile = "section_engine/dwqb_model";

// The last node of the list with this id, or null.
DWQBNode* FindNode(int id) {
    DWQBNode* found = nullptr;
    for (DWQBNode* n = model.node_head; n; n = n->next) {
        if (n->id == id) found = n;
    }
    return found;
}

DWQBLine* Lookup(int id) {
    if (model.cache_line && model.cache_id == id) return model.cache_line;
    for (DWQBLine* l = model.line_head; l; l = l->next) {
        if (l->id == id) {
            model.cache_id = id;
            model.cache_line = l;
            return l;
        }
    }
    return nullptr;
}

// Node and line records: doubly linked lists in insertion order, recycled through a free list
// that links by `next`.

// Moves the whole list in front of the free list and empties it.
template <typename T>
void Recycle(T** head, T** tail, T** free_list) {
    if (*tail) {
        (*tail)->next = *free_list;
        *free_list = *head;
    } else {
        while (*head) {
            T* r = *head;
            *head = r->next;
            r->next = *free_list;
            *free_list = r;
        }
    }
    *head = *tail = nullptr;
}

// A cleared record from the free list or newly allocated; null with DWQBStatus 10 when no
// record can be had.
template <typename T>
T* NewRecord(T** free_list) {
    T* r = *free_list;
    if (r) {
        *free_list = r->next;
    } else {
        r = static_cast<T*>(Alloc_Mem(kSourceFile, __LINE__, "null", sizeof(T)));
        if (!r) {
            model.DWQBStatus = DWQB_STATUS_NO_MEMORY;
            return nullptr;
        }
    }
    std::memset(r, 0, sizeof *r);
    return r;
}

// Appends the record to the list.
template <typename T>
void Append(T* r, T** head, T** tail) {
    r->prev = *tail;
    if (*tail) {
        (*tail)->next = r;
    } else {
        *head = r;
    }
    *tail = r;
}

void InitSegment(DWQBOutlineSegment* s) {
    std::memset(s, 0, sizeof *s);
    s->flags = DWQB_SEGMENT_EMPTY;
    s->u_a = -1.0;
    s->u_e = 1.0;
    s->v_a = -1.0;
    s->v_e = -1.0;
}

}  // namespace

DWQBModel* Get_DWQB_Model(void) {
    return &model;
}

void DWQB_Console(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fflush(stdout);
}

void Empty_DWQB_Model(void) {
    Recycle(&model.line_head, &model.line_tail, &model.line_free);
    Recycle(&model.node_head, &model.node_tail, &model.node_free);
    model.DWQBStatus = DWQB_STATUS_OK;
    model.cache_id = 0;
    model.cache_line = nullptr;
    // The tree, the cycles, the coordinate records and the section masks of the last analysis
    // refer to the records just recycled.
    Clear_Result_Buffer();
    Release_Cell_Cycles();
    Set_DWQB_Principal_Axis_Record(nullptr);
    Set_DWQB_Shear_Centre_Record(nullptr);
    Free_DWQB_Masks();
}

void Reset_DWQB_Model(void) {
    Empty_DWQB_Model();
    Invalidate_DWQB_Section_Cache();  // the generator's section is gone
    std::memset(model.DWQBModelName, 0, sizeof model.DWQBModelName);
    model.DWQBModelName[0] = ' ';
    model.tags[0] = model.tags[1] = model.tags[2] = -1;
    model.DWQBOptions = 0;
    model.export_arrays.line_count = 0;
    model.export_arrays.node_count = 0;
    model.cell_count = 0;
    std::memset(&model.results, 0, sizeof model.results);
    model.thin_I_y = model.thin_I_z = model.thin_I_yz = 0.0;
    model.computed_I_w = 0.0;
    Release_DWQB_Hook_Handle();
}

DWQBNode* Add_DWQB_Node(int id, double y, double z) {
    DWQBNode* n = NewRecord(&model.node_free);
    if (!n) return nullptr;
    n->id = id;
    n->y = y;
    n->z = z;
    Append(n, &model.node_head, &model.node_tail);
    return n;
}

DWQBLine* Add_DWQB_Line(int id, int type, int start_id, int end_id, const double* values) {
    DWQBLine* l = NewRecord(&model.line_free);
    if (!l) return nullptr;
    l->id = id;
    l->type = type;
    double v[DWQB_INPUT_VALUES] = {0.0};
    if (values) std::memcpy(v, values, sizeof v);
    l->t_a = v[DWQB_INPUT_T_A];
    l->t_e = v[DWQB_INPUT_T_E];
    for (int k = 0; k < DWQB_LINE_VALUES; ++k) l->line_values[k] = v[DWQB_INPUT_LINE_VALUES + k];
    l->t_m = 0.5 * (l->t_a + l->t_e);
    l->geometry.cos_a = 1.0;
    l->geometry.tolerance = 0.001;
    for (auto& s : l->outline) InitSegment(&s);

    Append(l, &model.line_head, &model.line_tail);

    l->start = FindNode(start_id);
    l->end = FindNode(end_id);
    if (l->start) ++l->start->use_count;
    if (l->end) ++l->end->use_count;
    if (l->start && l->end) {
        Calc_Line_Geometry(l->start->y, l->start->z, l->end->y, l->end->z, v[DWQB_INPUT_SAGITTA],
                           l->t_a, l->t_e, 0.001, &l->geometry);
    } else {
        model.DWQBStatus = DWQB_STATUS_UNKNOWN_NODE;
    }
    return l;
}

DWQBLine* Add_DWQB_Line_Thickness(int id, int start_id, int end_id, double t) {
    double values[DWQB_INPUT_VALUES] = {0.0};
    values[DWQB_INPUT_T_A] = values[DWQB_INPUT_T_E] = t;
    return Add_DWQB_Line(id, 0, start_id, end_id, values);
}

DWQBLine* Find_DWQB_Line(int id) {
    return Lookup(id);
}

DWQBOutlineSegment* Get_DWQB_Line_Outline(int id) {
    DWQBLine* l = Lookup(id);
    return l ? l->outline : nullptr;
}

int Get_DWQB_Line_Warping(int id, double* omega_a, double* omega_e) {
    DWQBLine* l = Lookup(id);
    if (!l) return 0;
    if (omega_a) *omega_a = l->omega_a;
    if (omega_e) *omega_e = l->omega_e;
    return 1;
}

int Get_DWQB_Nodes(int* ids, double* y, double* z, int n) {
    if (!ids || !y || !z) return -1;
    int count = 0;
    for (DWQBNode* p = model.node_head; p; p = p->next) ++count;
    if (count > n) return -1;
    int i = 0;
    for (DWQBNode* p = model.node_head; p; p = p->next, ++i) {
        ids[i] = p->id;
        y[i] = p->y;
        z[i] = p->z;
    }
    return count;
}

int Get_DWQB_Lines(int* ids, int* types, int* start_ids, int* end_ids, double* values, int n) {
    if (!ids || !types || !start_ids || !end_ids || !values) return -1;
    int count = 0;
    for (DWQBLine* l = model.line_head; l; l = l->next) {
        if (!l->start || !l->end) return -1;
        ++count;
    }
    if (count > n) return -1;
    int i = 0;
    for (DWQBLine* l = model.line_head; l; l = l->next, ++i) {
        ids[i] = l->id;
        types[i] = l->type;
        start_ids[i] = l->start->id;
        end_ids[i] = l->end->id;
        double* v = values + DWQB_INPUT_VALUES * i;
        v[DWQB_INPUT_T_A] = l->t_a;
        v[DWQB_INPUT_T_E] = l->t_e;
        v[DWQB_INPUT_SAGITTA] = 0.0;
        for (int k = 0; k < DWQB_LINE_VALUES; ++k) v[DWQB_INPUT_LINE_VALUES + k] = l->line_values[k];
    }
    return count;
}

int Fill_DWQB_Export_Arrays(void) {
    DWQBExportArrays& e = model.export_arrays;
    e.node_count = 0;
    e.line_count = 0;
    int k = 0;
    for (DWQBNode* p = model.node_head; p; p = p->next, ++k) {
        if (k >= DWQB_EXPORT_SIZE) return 1;
        p->index = k;
        e.node_ids[k] = p->id;
        e.node_y[k] = static_cast<float>(p->y);
        e.node_z[k] = static_cast<float>(p->z);
        e.node_count = k + 1;
    }
    k = 0;
    for (DWQBLine* l = model.line_head; l; l = l->next, ++k) {
        if (k >= DWQB_EXPORT_SIZE) {
            e.line_count = DWQB_EXPORT_SIZE;
            return 1;
        }
        e.line_ids[k] = l->id;
        e.start_positions[k] = l->start ? l->start->index : -1;
        e.end_positions[k] = l->end ? l->end->index : -1;
        e.line_t_m[k] = static_cast<float>(l->t_m);
        e.line_count = k + 1;
    }
    return 0;
}
