// Shear pass over the part tree and the torsion pieces of the lines.
//
// No state of its own: the pass record lives on the stack of Run_DWQB_Shear_Pass; the steps
// write the result buffer and the node work values.
#include "section_engine/dwqb_shear_pass.h"

#include "section_engine/dwqb_elastic.h"
#include "section_engine/dwqb_outlines.h"
#include "section_engine/dwqb_tree.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

bool InUse(const DWQBOutlineSegment& s) {
    return (s.flags & DWQB_SEGMENT_SET) && !(s.flags & DWQB_SEGMENT_EMPTY);
}

double SegmentLength(const DWQBOutlineSegment& s) {
    if (!(s.flags & DWQB_SEGMENT_CURVED)) return std::hypot(s.y_e - s.y_a, s.z_e - s.z_a);
    const int n = std::max(1, (s.flags & DWQB_SEGMENT_INNER_CUT) ? s.point_count : 2 * s.point_count);
    double length = 0.0, y0 = s.y_a, z0 = s.z_a;
    for (int k = 1; k <= n; ++k) {
        double y, z;
        Calc_DWQB_Outline_Segment_Point(-1.0 + 2.0 * k / n, &s, &y, &z);
        length += std::hypot(y - y0, z - z0);
        y0 = y;
        z0 = z;
    }
    return length;
}

// Node-side point and far point of a fillet slot and the along-parameter of the far point.
void SlotPoints(const DWQBOutlineSegment& s, int slot, double P[2], double E[2], double* u) {
    if (slot == 1 || slot == 6) {
        P[0] = s.y_a;
        P[1] = s.z_a;
        E[0] = s.y_e;
        E[1] = s.z_e;
        *u = s.u_e;
    } else {
        P[0] = s.y_e;
        P[1] = s.z_e;
        E[0] = s.y_a;
        E[1] = s.z_a;
        *u = s.u_a;
    }
}

void ResetNodeWork() {
    for (DWQBNode* n = Get_DWQB_Model()->node_head; n; n = n->next) {
        n->index = n->use_count;
        n->mark = 0;
        for (double& w : n->work) w = 0.0;
    }
}

// Root-enter callback: the group's section values (from its area-integral block) into the
// pass's system record, and cleared node work values (index = use count).  Returns 1.
int Part_Values_In_System(DWQBResultNode* part, void* user) {
    auto* pass = static_cast<DWQBShearPass*>(user);
    if (part && pass) Calc_DWQB_Sum_Section_Values(nullptr, part->values, &pass->system);
    ResetNodeWork();
    return 1;
}

// Part-enter callback: the part's outline values into the pass's part record with the part's
// centre-line centroid and principal values, and its second moments about the reference point
// (the system's centroid).  Returns 1.
int Part_Values_At_Point(DWQBResultNode* part, void* user) {
    auto* pass = static_cast<DWQBShearPass*>(user);
    if (!part || !pass) return 1;
    DWQBSectionValues& r = pass->part;
    Calc_DWQB_Sum_Section_Values(nullptr, part->values, &r);
    DWQBSectionValues centre_line;
    Calc_Part_Principal_Values(part->values, &centre_line);
    r.y_s = centre_line.y_s;
    r.z_s = centre_line.z_s;
    r.alpha = centre_line.alpha;
    r.I_1 = centre_line.I_1;
    r.I_2 = centre_line.I_2;
    const double py = pass->system.y_s, pz = pass->system.z_s;
    r.I_z = r.A * py * py + r.int_yy - 2.0 * py * r.int_y;
    r.I_yz = r.A * py * pz + r.int_yz - (pz * r.int_y + py * r.int_z);
    r.I_y = r.A * pz * pz + r.int_zz - 2.0 * pz * r.int_z;
    return 1;
}

}  // namespace

int Run_DWQB_Shear_Pass(void) {
    DWQBShearPass pass{};
    DWQBVisitor visitor{};
    visitor.root_enter = Part_Values_In_System;
    visitor.part_enter = Part_Values_At_Point;
    visitor.path_entry = Line_Static_Moments_Step;
    visitor.part_leave = Part_Shear_Flow_Step;
    visitor.root_user = visitor.part_user = visitor.path_user = &pass;

    DWQBResultNode* root = Get_DWQB_Result_Buffer()->root;
    if (!root) {
        Calc_DWQB_Leaf_Sectorial_Integrals();
        return 1;
    }
    if (root->kind == DWQB_KIND_GROUP) {
        Part_Values_In_System(root, &pass);
        for (int i = 0; i < root->count; ++i) {
            DWQBResultNode* part = root->children ? root->children[i] : nullptr;
            if (part && !Walk_Part(part, &visitor)) break;
        }
    }
    for (int k = 0; k < 4; ++k) DWQB_Value(root, DWQB_V_FY_VY + k) = pass.forces[k];
    const double A = DWQB_Value(root, DWQB_V_CL_A);
    for (int k = 0; k < 3; ++k) DWQB_Value(root, DWQB_V_KAPPA_Y + k) = pass.shear_area[k] * A;
    DWQB_Value(root, DWQB_V_IT_CELLS) = pass.c;
    root->cells = pass.cells;

    // St Venant circulation flows per unit torque: the cells carry c / I_t of it, the open
    // walls the rest, I_t being the whole torsion constant.
    const double It = DWQB_Value(root, DWQB_V_IT_OPEN) + DWQB_Value(root, DWQB_V_IT_CELLS);
    double factor = It != 0.0 ? 1.0 / It : 0.0;
    DWQBVisitor scale{};
    scale.path_entry = Scale_Leaf_Torsion_Flow;
    scale.path_user = &factor;
    Walk_Result_Tree(&scale);

    Calc_DWQB_Leaf_Sectorial_Integrals();
    return 1;
}

void Calc_DWQB_Line_Torsion_Piece(const DWQBLine* l, double* out) {
    if (!out) return;
    *out = 0.0;
    if (!l) return;
    const DWQBLineGeometry& g = l->geometry;
    const double dt = l->t_e - l->t_a;
    double I = g.length * l->t_m * (l->t_m * l->t_m + dt * dt / 4.0) / 3.0;
    const double Lc = std::hypot(g.y_e - g.y_a, g.z_e - g.z_a);
    struct End {
        bool linked;
        int slots[2];
        double ny, nz;
        bool start;
    };
    const End ends[2] = {{l->start_next || l->start_prev, {1, 8}, g.y_a, g.z_a, true},
                         {l->end_next || l->end_prev, {3, 6}, g.y_e, g.z_e, false}};
    for (const End& end : ends) {
        if (!end.linked) continue;
        for (int k = 0; k < 2; ++k) {
            const int slot = end.slots[k];
            const DWQBOutlineSegment& S = l->outline[slot];
            if (!InUse(S)) continue;
            double P[2], E[2], u;
            SlotPoints(S, slot, P, E, &u);
            const double a = (end.start ? std::fabs(u + 1.0) : std::fabs(u - 1.0)) * Lc / 2.0;
            const double cy = ((1.0 - u) * g.y_a + (1.0 + u) * g.y_e) / 2.0;
            const double cz = ((1.0 - u) * g.z_a + (1.0 + u) * g.z_e) / 2.0;
            const double w1 = 2.0 * std::hypot(E[0] - cy, E[1] - cz);
            double w0 = 2.0 * std::hypot(P[0] - end.ny, P[1] - end.nz);
            const int other = end.slots[1 - k];
            const DWQBOutlineSegment& O = l->outline[other];
            if (InUse(O)) {
                double OP[2], OE[2], ou;
                SlotPoints(O, other, OP, OE, &ou);
                w0 = std::min(w0, std::hypot(P[0] - OP[0], P[1] - OP[1]));
            }
            const double ell = SegmentLength(S);
            const double wm = (w0 + w1) / 2.0;
            I += (ell + a) * wm * (wm * wm + (w1 - w0) * (w1 - w0) / 4.0) / 12.0;
        }
    }
    *out = I;
}
