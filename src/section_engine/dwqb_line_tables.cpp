// Line value tables.
//
// No state: a table belongs to its caller; it refers to the analysis that was current when it
// was filled.  Every entry's sub-line list is its own block, freed with the entry or the table.
#include "section_engine/dwqb_line_tables.h"

#include "base/base.h"
#include "section_engine/dwqb_area_values.h"
#include "section_engine/dwqb_lines_internal.h"
#include "section_engine/dwqb_warping.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr double kSixteenOverPi = 5.092958178940651;  // one sub-line per 22.5 degrees of arc

// Header and entries of a sub-line list of m entries in one block.
DWQBLineValueList* NewSublines(int m) {
    const int bytes = static_cast<int>(sizeof(DWQBLineValueList) + m * sizeof(DWQBLineValueEntry));
    auto* list = static_cast<DWQBLineValueList*>(Calloc_Mem(MEM_HERE, 1, bytes));
    if (!list) return nullptr;
    list->items = reinterpret_cast<DWQBLineValueEntry*>(list + 1);
    list->count = list->capacity = m;
    return list;
}

void FreeSublines(DWQBLineValueTable* t) {
    for (int i = 0; i < t->capacity; ++i) Free_DWQB_Line_Value_Entry_Sublines(&t->items[i]);
}

void SumTotals(DWQBLineValueTable* t, double* area) {
    for (double& v : t->totals) v = 0.0;
    double sum = 0.0;
    for (int i = 0; i < t->count; ++i) Sum_Line_Value_Entries(t->totals, &sum, &t->items[i], t->y_ref, t->z_ref);
    if (area) *area = sum;
}

// Fills one entry from the line's leaf (the entry is expected cleared).  Returns 1.
int Fill_Line_Value_Entry(const DWQBLine* l, DWQBLineValueEntry* e) {
    if (!l || !e) return 1;
    const DWQBResultNode* leaf = l->leaf;
    const DWQBResultNode* root = Get_DWQB_Result_Buffer()->root;
    const DWQBLineGeometry& g = l->geometry;
    e->line_id = l->id;
    e->type = l->type;
    e->direction = g.chord_angle;
    const double L = std::hypot(g.y_e - g.y_a, g.z_e - g.z_a);
    e->L = L;
    if (!leaf) return 1;
    const double* v = leaf->values;

    DWQBSectionValues region;
    Calc_DWQB_Sum_Section_Values(nullptr, v, &region);
    e->y_c = region.y_s;
    e->z_c = region.z_s;
    e->F_y_Vy = DWQB_Value(v, DWQB_V_FY_VY);
    e->F_y_Vz = DWQB_Value(v, DWQB_V_FY_VZ);
    e->F_z_Vy = DWQB_Value(v, DWQB_V_FZ_VY);
    e->F_z_Vz = DWQB_Value(v, DWQB_V_FZ_VZ);
    e->F_y_3 = DWQB_Value(v, DWQB_V_FY_MW);
    e->F_z_3 = DWQB_Value(v, DWQB_V_FZ_MW);
    const double It = root ? DWQB_Value(root, DWQB_V_IT_OPEN) + DWQB_Value(root, DWQB_V_IT_CELLS) : 0.0;
    e->Mt_share = It > 0.0 ? DWQB_Value(v, DWQB_V_IT_OPEN) / It : 0.0;
    const double q = DWQB_Value(v, DWQB_V_QT);
    e->cell_force_y = L * g.cos_a * q;
    e->cell_force_z = L * g.sin_a * q;
    const double A = DWQB_Value(v, DWQB_V_A);
    e->A = A;
    e->inv_A1 = e->inv_A2 = A > 0.0 ? 1.0 / A : 0.0;
    const double tm = l->t_m;
    const double mt = tm <= 0.0 ? tm : std::min(tm, A / tm);
    const double x = (2.0 * A - mt * mt) * mt;
    e->torsion_factor = A > 0.0 && x > 0.0 ? 4.0 / x : 0.0;
    const double Al = DWQB_Value(v, DWQB_V_CL_A);
    const double* sc = Get_DWQB_Shear_Centre_Record();
    if (Al > 0.0 && root) {
        const double Ar = DWQB_Value(root, DWQB_V_CL_A);
        const double inv_Ar = Ar != 0.0 ? 1.0 / Ar : 0.0;
        const double yM = sc ? sc[DWQB_SC_Y_M] : 0.0, zM = sc ? sc[DWQB_SC_Z_M] : 0.0;
        const double W = DWQB_Value(v, DWQB_V_INT_W);
        const double Sy = DWQB_Value(v, DWQB_V_CL_INT_Y), Sz = DWQB_Value(v, DWQB_V_CL_INT_Z);
        const double Syr = DWQB_Value(root, DWQB_V_CL_INT_Y), Szr = DWQB_Value(root, DWQB_V_CL_INT_Z);
        e->omega_m = W / Al + yM * (Szr * inv_Ar - Sz / Al) + zM * (Sy / Al - Syr * inv_Ar);
    }
    e->A_per_L = L > 0.0 ? A / L : 0.0;

    // Sub-lines of a curved line, one per 22.5 degrees of arc.
    if (g.segments > 1 && g.half_angle != 0.0) {
        const int m = static_cast<int>(std::floor(std::fabs(g.half_angle) * kSixteenOverPi + 0.5));
        if (m > 1) {
            DWQBLineValueList* list = NewSublines(m);
            if (list) {
                for (int i = 0; i < m; ++i) {
                    DWQBLineValueEntry& s = list->items[i];
                    const double u1 = -1.0 + 2.0 * i / m, u2 = -1.0 + 2.0 * (i + 1) / m;
                    const double um = (u1 + u2) / 2.0;
                    s.line_id = l->id;
                    s.type = l->type;
                    double A1, Sy1, Sz1, A2, Sy2, Sz2;
                    Calc_Line_Part_Values(l, u1, &A1, &Sy1, &Sz1, nullptr, nullptr, nullptr);
                    Calc_Line_Part_Values(l, u2, &A2, &Sy2, &Sz2, nullptr, nullptr, nullptr);
                    if (A2 - A1 > 0.0) {
                        s.y_c = (Sy2 - Sy1) / (A2 - A1);
                        s.z_c = (Sz2 - Sz1) / (A2 - A1);
                    }
                    s.direction = g.chord_angle - g.half_angle * um;
                    double w[DWQB_POINT_VALUES] = {0, 0, 0, 0, 0};
                    Line_Warping_Point_Values(l, 2, w, um, 0.0, 0.0, 0);
                    s.omega_m = w[DWQB_WARPING_OMEGA];
                    s.A = e->A / m;
                    s.L = e->L / m;
                    s.F_y_Vy = e->F_y_Vy / m;
                    s.F_y_Vz = e->F_y_Vz / m;
                    s.F_z_Vy = e->F_z_Vy / m;
                    s.F_z_Vz = e->F_z_Vz / m;
                    s.F_y_3 = e->F_y_3 / m;
                    s.F_z_3 = e->F_z_3 / m;
                    s.Mt_share = e->Mt_share / m;  // the totals sum the sub-lines only
                    // The resultant of the circulation flow along the piece: q times its chord.
                    const double chord = 2.0 * std::fabs(g.radius * std::sin(g.half_angle / m));
                    s.cell_force_y = chord * q * std::cos(s.direction);
                    s.cell_force_z = chord * q * std::sin(s.direction);
                    s.A_per_L = e->A_per_L;
                    s.inv_A1 = e->inv_A1 * m;
                    s.inv_A2 = e->inv_A2 * m;
                    s.torsion_factor = e->torsion_factor * m;
                }
                e->sublines = list;
            }
        }
    }
    return 1;
}

// Child callback (item: the line, user: the table): fills the next entry from the line.  0
// when the table is full or filling failed, 1 otherwise (also when there is nothing to do).
int Add_Line_Value_Entry(void* item, int kind, void* user) {
    auto* t = static_cast<DWQBLineValueTable*>(user);
    const DWQBLine* line = static_cast<const DWQBLine*>(item);
    if (!line || !t || kind == DWQB_KIND_GROUP) return 1;
    if (t->count >= t->capacity) return 0;
    DWQBLineValueEntry* e = &t->items[t->count];
    std::memset(e, 0, sizeof *e);
    if (!Fill_Line_Value_Entry(line, e)) return 0;
    ++t->count;
    return 1;
}

}  // namespace

int Clear_DWQB_Line_Value_Entry(const DWQBLine* line, DWQBLineValueEntry* entry) {
    if (entry) std::memset(entry, 0, sizeof *entry);
    if (!line || !entry) return 0;
    return Fill_Line_Value_Entry(line, entry);
}

int Fill_DWQB_Line_Value_Table(DWQBLineValueTable** table, int n) {
    if (!table) return 0;
    // 1. Size.
    const double* sc = Get_DWQB_Shear_Centre_Record();
    int entries = 0;
    DWQBVisitor counter{};
    counter.path_entry = Count_Path_Entries;
    counter.path_user = &entries;
    Walk_Result_Tree(&counter);
    const int c = n > entries ? n : entries;

    // 2. Reuse or a new block.
    DWQBLineValueTable* t = *table;
    if (t && t->capacity >= c) {
        FreeSublines(t);
    } else {
        Free_DWQB_Line_Value_Table(t);
        *table = nullptr;
        const int bytes = static_cast<int>(sizeof(DWQBLineValueTable) + c * sizeof(DWQBLineValueEntry));
        t = static_cast<DWQBLineValueTable*>(Calloc_Mem(MEM_HERE, 1, bytes));
        if (!t) return 0;
        t->capacity = c;
        *table = t;
    }
    t->items = reinterpret_cast<DWQBLineValueEntry*>(t + 1);
    t->count = 0;

    // 3. One entry per line.
    DWQBVisitor visitor{};
    visitor.child = Add_Line_Value_Entry;
    visitor.child_user = t;
    const int walked = Walk_Result_Tree(&visitor);

    // 4. Header.
    t->cells = Get_DWQB_Model()->cell_count;
    t->y_ref = sc ? sc[DWQB_SC_Y_M] : 0.0;
    t->z_ref = sc ? sc[DWQB_SC_Z_M] : 0.0;
    if (!walked) {
        SumTotals(t, nullptr);
        return 0;
    }

    // 5./6. Unit shear forces corrected to sum to one, in proportion to area.
    double area = 0.0;
    SumTotals(t, &area);
    const double* s = t->totals;
    const double d1 = 1.0 - s[DWQB_TOTAL_FY_VY], d2 = -s[DWQB_TOTAL_FY_VZ];
    const double d3 = -s[DWQB_TOTAL_FZ_VY], d4 = 1.0 - s[DWQB_TOTAL_FZ_VZ];
    if (area > 0.0 && (std::fabs(d1) > 1e-5 || std::fabs(d2) > 1e-5 || std::fabs(d3) > 1e-5 || std::fabs(d4) > 1e-5)) {
        for (int i = 0; i < t->count; ++i) Shift_Line_Value_Entry(&t->items[i], d1 / area, d2 / area, d3 / area, d4 / area);
    }

    // 7. Totals.
    SumTotals(t, nullptr);
    return 1;
}

int Sort_DWQB_Line_Value_Table(DWQBLineValueTable* table) {
    if (!table) return 0;
    if (table->count >= 2) std::qsort(table->items, table->count, sizeof(DWQBLineValueEntry), Compare_Ints);
    return table->count;
}

void Free_DWQB_Line_Value_Entry_Sublines(DWQBLineValueEntry* entry) {
    if (!entry || !entry->sublines) return;
    Free_Mem(MEM_HERE, entry->sublines);
    entry->sublines = nullptr;
}

void Free_DWQB_Line_Value_Table(DWQBLineValueTable* table) {
    if (!table) return;
    FreeSublines(table);
    Free_Mem(MEM_HERE, table);
}
