// Partial internal forces of section lines: one line from its unit partial forces, all lines
// of a line value table with the equilibrium residuals, and the walk over the leaves of split
// lines.
//
// No state: the result block belongs to the caller and is reused while it is large enough.
#include "section_checks/tsg_line_forces.h"

#include <cmath>
#include <cstring>

#include "base/base.h"

namespace {

// Von Mises: a plate in pure shear yields at f_y / sqrt(3), so sqrt(3) tau / f_y reaches 1 at
// shear yield.
constexpr double kSqrt3 = 1.7320508075688772;

// The leaf k below the entry; k counts down as the walk passes leaves.
const DWQBLineValueEntry* Leaf(const DWQBLineValueEntry* entry, int* k) {
    const DWQBLineValueList* list = entry->sublines;
    // A list of one item counts as unsplit, so the entry itself is the leaf. Count_TSG_Line_Leaves
    // uses the same test; if the two differed, indices would point at the wrong leaf.
    if (!list || list->count < 2) {
        if (*k == 0) return entry;
        --*k;
        return nullptr;
    }
    for (int i = 0; i < list->count; ++i) {
        // A null return has already lowered k by the leaves of that item, so the next item
        // continues the count. With items A (split in two) and B, k = 2 passes both leaves of A
        // and returns B.
        const DWQBLineValueEntry* found = Leaf(&list->items[i], k);
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

int Calc_TSG_Line_Stress(const SectionInternalForces* forces, const DWQBLineValueEntry* e, double f_y,
                         TSGLineForces* out) {
    if (!out) return 0;
    std::memset(out, 0, sizeof *out);
    if (!forces || !e) return 0;
    out->line_id = e->line_id;
    out->y = e->y_c, out->z = e->z_c, out->value = e->direction;
    const SectionInternalForces& f = *forces;
    // M_xp enters the shear forces only through the cell force; its direct share is T below.
    out->V_y = e->F_y_Vy * f.V_y + e->F_y_Vz * f.V_z + e->cell_force_y * f.M_xp + e->F_y_3 * f.M_xs;
    out->V_z = e->F_z_Vy * f.V_y + e->F_z_Vz * f.V_z + e->cell_force_z * f.M_xp + e->F_z_3 * f.M_xs;
    out->T = e->Mt_share * f.M_xp;
    // Plastic shear of a thin plate: the torsion stress adds to the resultant of the shear.
    const double tau_T = 0.5 * e->torsion_factor * std::fabs(out->T);
    const double tau_y = e->inv_A1 * out->V_y, tau_z = e->inv_A2 * out->V_z;
    // With tau_y = 3, tau_z = 0 and tau_T = 4 this gives 5 + 4 = 9. Without torsion it is the
    // plain resultant.
    out->tau = std::sqrt(tau_y * tau_y + tau_z * tau_z + tau_T * tau_T) + tau_T;
    // For f_y = 0 the utilisation stays at the 0 set by the memset.
    if (f_y != 0.0) out->U_tau = out->tau * kSqrt3 / f_y;
    return 1;
}

int Calc_TSG_Line_Forces(const SectionInternalForces* forces, const DWQBLineValueTable* table, double f_y,
                         TSGResult** result, int min_capacity, int expand) {
    if (!result) return 0;
    if (!table || !forces) return 0;
    const int n = Count_TSG_Lines(table, expand);
    const int capacity = n > min_capacity ? n : min_capacity;
    TSGResult* r = *result;
    if (!r || r->capacity < capacity) {
        // The pointer is cleared before the allocation, so a failure cannot leave the caller
        // holding the freed block. Old results are not carried over.
        Free_TSG_Result(r);
        *result = nullptr;
        const int bytes = static_cast<int>(sizeof(TSGResult) + sizeof(TSGLineForces) * static_cast<std::size_t>(capacity));
        r = static_cast<TSGResult*>(Alloc_Mem(MEM_HERE, bytes));
        if (!r) return 0;
        // Only the header is cleared; each item is cleared by Calc_TSG_Line_Stress when it is
        // filled. Items from count up to capacity hold no results.
        std::memset(r, 0, sizeof *r);
        r->capacity = capacity;
        r->items = reinterpret_cast<TSGLineForces*>(r + 1);
        *result = r;
    }
    r->count = n;
    r->word = table->cells;
    r->U_tau_max = r->R_y = r->R_z = r->zero = r->R_x = 0.0;
    const SectionInternalForces& f = *forces;
    // Without lines nothing carries the forces, so the residuals are the full section forces with
    // reversed sign, and the call still succeeds.
    if (n < 1) {
        r->R_y = -f.V_y, r->R_z = -f.V_z, r->R_x = -(f.M_xp + f.M_xs);
        return 1;
    }
    double sum_y = 0, sum_z = 0, sum_x = 0;
    for (int i = 0; i < n; ++i) {
        // With expand each call walks the table from its start, so the loop's cost grows faster
        // than the number of leaves.
        const DWQBLineValueEntry* e = Get_TSG_Line(table, i, expand, nullptr, nullptr);
        if (!e) return 0;
        TSGLineForces& l = r->items[i];
        Calc_TSG_Line_Stress(forces, e, f_y, &l);
        if (l.U_tau > r->U_tau_max) r->U_tau_max = l.U_tau;
        sum_y += l.V_y;
        sum_z += l.V_z;
        // The line's own torsion plus the moment of its shear forces about the reference point:
        // V_z = 10 kN at 5 cm in +y adds 50 kNcm.
        sum_x += l.T + l.V_z * (l.y - table->y_ref) - l.V_y * (l.z - table->z_ref);
    }
    r->R_y = sum_y - f.V_y;
    r->R_z = sum_z - f.V_z;
    r->R_x = sum_x - (f.M_xp + f.M_xs);
    return 1;
}

int Count_TSG_Line_Leaves(const DWQBLineValueList* list) {
    if (!list || list->count < 2) return 1;
    int n = 0;
    for (int i = 0; i < list->count; ++i) n += Count_TSG_Line_Leaves(list->items[i].sublines);
    return n;
}

int Count_TSG_Lines(const DWQBLineValueTable* table, int expand) {
    if (!table) return 0;
    if (!expand) return table->count;
    int n = 0;
    for (int i = 0; i < table->count; ++i) n += Count_TSG_Line_Leaves(table->items[i].sublines);
    return n;
}

const DWQBLineValueEntry* Get_TSG_Line(const DWQBLineValueTable* table, int index, int expand, int* line_index,
                                       int* sub_index) {
    if (line_index) *line_index = -1;
    if (sub_index) *sub_index = -1;
    if (!table || index < 0) return nullptr;
    if (!expand) {
        if (index >= table->count) return nullptr;
        if (line_index) *line_index = index;
        return &table->items[index];
    }
    for (int i = 0; i < table->count; ++i) {
        const DWQBLineValueEntry* e = &table->items[i];
        const int leaves = Count_TSG_Line_Leaves(e->sublines);
        // From here index is relative to line i. With leaf counts 1, 3, 1, index 2 becomes 1 after
        // the first line and selects leaf 1 of the second.
        if (index < leaves) {
            if (line_index) *line_index = i;
            const bool split = e->sublines && e->sublines->count >= 2;
            // This numbers leaves across nested lists, so it need not be a position in the line's
            // own items.
            if (sub_index) *sub_index = split ? index : -1;
            return Find_TSG_Leaf(e, index, nullptr);
        }
        index -= leaves;
    }
    return nullptr;
}

const DWQBLineValueEntry* Find_TSG_Leaf(const DWQBLineValueEntry* entry, int k, int* offset) {
    if (offset) *offset = k;
    if (!entry || k < 0) return nullptr;
    // Leaf counts down the local copy of k, so the caller's value and *offset keep the original
    // index.
    return Leaf(entry, &k);
}

void Free_TSG_Result(TSGResult* result) {
    if (result) Free_Mem(MEM_HERE, result);
}

SectionInternalForces* Scale_Section_Forces(SectionInternalForces* f, double x) {
    if (!f) return nullptr;
    // The scaling is in place and compounds: two calls with 1.1 give 1.21 times the forces.
    f->N *= x, f->V_y *= x, f->V_z *= x, f->M_xp *= x;
    f->M_y *= x, f->M_z *= x, f->M_xs *= x, f->M_w *= x;
    return f;
}
