// Plate elements for c/t classification.
//
// No state: the step reads the model's lines, nodes and outlines and writes the element
// fields of every line (mark: element number; kind, chain positions, cuts, c and t).
#include "section_engine/dwqb_plate_elements.h"

#include "section_engine/dwqb_plate_elements_internal.h"
#include "section_engine/dwqb_results.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// Chord direction from the z axis towards y, folded into (0, pi].
double FoldedAngle(const DWQBLine* l) {
    double a = std::atan2(l->end->y - l->start->y, l->end->z - l->start->z);
    if (a <= 0.0) a += kPi;
    return a;
}

bool InUse(const DWQBOutlineSegment& s) {
    return (s.flags & DWQB_SEGMENT_SET) && !(s.flags & DWQB_SEGMENT_EMPTY);
}

// Fraction of the line before its straight edges begin at its start (at_start) or end, from
// the two long edges in use; the largest of 0 and them, or with `minimum` the smallest.
double CutFraction(const DWQBLine* l, bool at_start, bool minimum) {
    double p = 0.0;
    for (int slot : {2, 7}) {
        const DWQBOutlineSegment& s = l->outline[slot];
        if (!InUse(s)) continue;
        const double f = at_start ? (std::min(s.u_a, s.u_e) + 1.0) / 2.0 : (1.0 - std::max(s.u_a, s.u_e)) / 2.0;
        p = minimum ? std::min(p, f) : std::max(p, f);
    }
    return p;
}

int Position(const DWQBLine* line) {
    int k = 0;
    for (const DWQBLine* l = Get_DWQB_Model()->line_head; l; l = l->next, ++k) {
        if (l == line) return k;
    }
    return -1;
}

}  // namespace

DWQBLine* Find_Straight_Continuation(const DWQBLine* first, const DWQBLine* current,
                                     const DWQBNode* node) {
    if (!first || !node || !first->start || !first->end) return nullptr;
    const double a_first = FoldedAngle(first);
    for (DWQBLine* l = Get_DWQB_Model()->line_head; l; l = l->next) {
        if (l == current || !l->start || !l->end) continue;
        if (l->start != node && l->end != node) continue;
        const bool same_nodes = (l->start == first->start && l->end == first->end) ||
                                (l->start == first->end && l->end == first->start);
        if (same_nodes) continue;
        const double d = a_first - FoldedAngle(l);
        if (std::fabs(d) < 0.1 || std::fabs(d - kPi) < 0.1 || std::fabs(d + kPi) < 0.1) return l;
    }
    return nullptr;
}

int Calc_Plate_Elements(int outline, int minimum) {
    DWQBModel* m = Get_DWQB_Model();
    for (DWQBLine* l = m->line_head; l; l = l->next) l->mark = 0;
    int number = 1;
    for (DWQBLine* P = m->line_head; P; P = P->next) {
        if (P->mark) continue;
        if (outline && P->leaf && P->leaf->kind == DWQB_KIND_SHEAR_LINE) {
            P->element_kind = DWQB_ELEMENT_SHEAR_LINE;
            P->mark = 1;
            continue;
        }
        if (!P->start || !P->end) continue;
        P->mark = number;
        double ell = P->length, a = P->length * P->t_m;

        // Walks from the start node backwards and from the end node forwards.
        auto walk = [&](DWQBNode* node, DWQBLine** last) {
            DWQBLine* cur = P;
            *last = P;
            while (node && node->use_count == 2) {
                DWQBLine* next = Find_Straight_Continuation(P, cur, node);
                if (!next || next->mark != 0 || !next->start || !next->end) break;
                next->mark = number;
                ell += next->length;
                a += next->length * next->t_m;
                node = next->start == node ? next->end : next->start;
                cur = next;
                *last = next;
            }
            return node;
        };
        DWQBLine* F;
        DWQBLine* E;
        const DWQBNode* start = walk(P->start, &F);
        const DWQBNode* end = walk(P->end, &E);

        const bool start_supported = start->use_count >= 2;
        const bool end_supported = end->use_count >= 2;
        const int kind = (start_supported ? 1 : 0) + (end_supported ? 2 : 0);
        const int first_reversed = start != F->start;
        const int last_forward = end != E->start;

        double c, t, cut_start = 0.0, cut_end = 0.0;
        if (!outline || ell <= 0.0) {
            c = ell > 0.0 ? ell : 0.0;
            t = ell > 0.0 ? a / ell : 1e-6;
        } else {
            // F runs forward when its start node is the element's start.
            const bool f_forward = !first_reversed;
            const double ps = start_supported ? CutFraction(F, f_forward, minimum != 0) : 0.0;
            const bool e_forward = last_forward != 0;
            const double pe = end_supported ? CutFraction(E, !e_forward, minimum != 0) : 0.0;
            cut_start = ps * F->length / ell;
            cut_end = pe * E->length / ell;
            c = ell - ps * F->length - pe * E->length;
            const double t1s = f_forward ? F->t_a : F->t_e, t2s = f_forward ? F->t_e : F->t_a;
            const double t1e = e_forward ? E->t_e : E->t_a, t2e = e_forward ? E->t_a : E->t_e;
            const double removed = ps * F->length * ((2.0 - ps) * t1s + ps * t2s) / 2.0 +
                                   pe * E->length * ((2.0 - pe) * t1e + pe * t2e) / 2.0;
            if (c <= 0.0) {
                c = 0.0;
                t = 1e-6;
            } else {
                t = (a - removed) / c;
            }
        }
        if (t < 1e-6) t = 1e-6;

        const int first_position = Position(F), last_position = Position(E);
        for (DWQBLine* l = P; l; l = l->next) {
            if (l->mark != number) continue;
            l->element_kind = l == P ? kind : -kind;
            l->element_first_reversed = first_reversed;
            l->element_last_forward = last_forward;
            l->element_first_chain = first_position;
            l->element_last_chain = last_position;
            l->deductions[0] = cut_start;
            l->deductions[1] = cut_end;
            l->element_c = c;
            l->element_t = t;
        }
        ++number;
    }
    return number - 1;
}
