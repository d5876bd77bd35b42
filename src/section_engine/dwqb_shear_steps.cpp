// Part-tree shear steps, sectorial integrals and the warping step of the outline analysis.
//
// No state of its own: every step reads and writes the result buffer of the current analysis,
// the node work values (mark bit 0x1000 reached by a path, work[0], work[1] the accumulated
// static moments), the cell buffer and the coordinate records, and the pass records it is
// given.
#include "section_engine/dwqb_shear_steps.h"

#include "section_engine/dwqb_cells.h"
#include "section_engine/dwqb_elastic.h"
#include "section_engine/dwqb_integrals.h"
#include "section_engine/dwqb_lines_internal.h"
#include "section_engine/dwqb_tree.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kNodeReached = 0x1000;

bool IsLeaf(const DWQBResultNode* n) {
    return n && (n->kind == DWQB_KIND_LINE || n->kind == DWQB_KIND_SHEAR_LINE) && n->line;
}

// The leaves of the part's path entries, in path order.
template <typename F>
void ForEachPathLeaf(DWQBResultNode* part, F f) {
    if (!part || !part->paths) return;
    for (int i = 0; i < part->path_count; ++i) {
        DWQBLine* l = part->paths[i].line;
        if (l && l->leaf) f(l, l->leaf);
    }
}

// Collects the part's cells into the cell buffer; true when the walk succeeded.
bool CollectCells(DWQBResultNode* part) {
    Clear_DWQB_Cell_Buffer();
    DWQBCellVisitor visitor{};
    visitor.cell_enter = REALLOC_DWQB_CELLS_BUFFER;
    return Walk_Part_Cells(part, &visitor) != 0;
}

void WalkChildren(DWQBResultNode* part, int (*callback)(void*, int, void*)) {
    DWQBVisitor visitor{};
    visitor.child = callback;
    Walk_Part(part, &visitor);
}

// Integrand values of the shear flows (T the tangent scaled to the line's length L, q_c the
// St Venant circulation flow).
enum {
    kCirculation1,    // q_1 L/t
    kCirculation2,    // q_2 L/t
    kFlexibility,     // L/t
    kForceYVy,        // T_y q_1
    kForceYVz,        // T_y q_2
    kForceZVy,        // T_z q_1
    kForceZVz,        // T_z q_2
    kCellMoment,      // (y T_z - z T_y) q_c
    kShearYY,         // q_1^2 L/t
    kShearZZ,         // q_2^2 L/t
    kShearYZ,         // q_1 q_2 L/t
    kShearIntegrands  // eleven values
};

// Integrand values of the warping flow (q_w the warping shear flow).
enum {
    kWarpingCirculation,  // q_w L/t
    kWarpingMoment,       // moment of the flow force about the shear centre
    kWarpingForceY,       // F_y
    kWarpingForceZ,       // F_z
    kWarpingSquare,       // q_w^2 L/t
    kWarpingIntegrands    // five values
};
static_assert(static_cast<int>(kWarpingIntegrands) <= static_cast<int>(kShearIntegrands),
              "Integrate_DWQB_Line's buffer");

// The tangent of the centre line at u scaled to the line's length (0 where it vanishes).
void LengthTangent(const DWQBLine* line, double u, double* Ty, double* Tz) {
    const double L = line->geometry.length;
    Line_Geometry_Tangent(u, 0.0, &line->geometry, Ty, Tz);
    const double norm = std::hypot(*Ty, *Tz);
    if (norm > 0.0) {
        *Ty *= L / norm;
        *Tz *= L / norm;
    }
}

// The first `count` shear integrand values at u.
void Shear_Flow_Integrand(const DWQBLine* line, int count, double u, double* values) {
    double p[DWQB_POINT_VALUES] = {0.0, 0.0, 0.0, 0.0, 0.0};
    Line_Shear_Point_Values(line, 0, p, u, 0.0, 0);
    const double q1 = p[DWQB_SHEAR_Q_1], q2 = p[DWQB_SHEAR_Q_2], qc = p[DWQB_SHEAR_Q_T];
    const double inv_t = p[DWQB_SHEAR_INV_T];
    const double L = line->geometry.length;
    double Ty = 0.0, Tz = 0.0, y = 0.0, z = 0.0;
    if (count > kForceYVy) LengthTangent(line, u, &Ty, &Tz);
    if (count > kCellMoment) Line_Geometry_Point(&line->geometry, u, &z, &y);
    const double all[kShearIntegrands] = {q1 * L * inv_t,      q2 * L * inv_t,      L * inv_t,
                                          Ty * q1,             Ty * q2,             Tz * q1,
                                          Tz * q2,             (y * Tz - z * Ty) * qc,
                                          q1 * q1 * L * inv_t, q2 * q2 * L * inv_t, q1 * q2 * L * inv_t};
    for (int k = 0; k < count && k < kShearIntegrands; ++k) values[k] = all[k];
}

// The first `count` warping integrand values at u.
void Warping_Flow_Integrand(const DWQBLine* line, int count, double u, double* values) {
    double p[DWQB_POINT_VALUES] = {0.0, 0.0, 0.0, 0.0, 0.0};
    Line_Warping_Point_Values(line, 2, p, u, 0.0, 0.0, 0);
    const double qw = p[DWQB_WARPING_FLOW], inv_t = p[DWQB_WARPING_INV_T];
    const double py = p[DWQB_WARPING_Y], pz = p[DWQB_WARPING_Z];
    const double L = line->geometry.length;
    double Ty = 0.0, Tz = 0.0, y = 0.0, z = 0.0;
    if (count > kWarpingMoment) {
        LengthTangent(line, u, &Ty, &Tz);
        Line_Geometry_Point(&line->geometry, u, &z, &y);
    }
    const double Fy = qw * Ty, Fz = qw * Tz;
    const double all[kWarpingIntegrands] = {qw * L * inv_t, (y - py) * Fz + (pz - z) * Fy, Fy, Fz, qw * qw * L * inv_t};
    for (int k = 0; k < count && k < kWarpingIntegrands; ++k) values[k] = all[k];
}

// Sectorial integrals of one leaf (positions 29-35).
void LeafSectorialIntegrals(DWQBResultNode* leaf) {
    const DWQBLine* l = leaf->line;
    const DWQBLineGeometry& g = l->geometry;
    double* v = leaf->values;
    const double wa = DWQB_Value(v, DWQB_V_OMEGA_A), we = DWQB_Value(v, DWQB_V_OMEGA_E);
    const double L = g.length;
    const double dt = l->t_e - l->t_a;
    if (g.half_angle == 0.0 && std::fabs(dt) <= 0.0001 * std::fabs(l->t_a + l->t_e)) {
        // Closed forms for omega and t linear along a straight line.
        const double ym = (g.y_a + g.y_e) / 2.0, zm = (g.z_a + g.z_e) / 2.0;
        const double dy = g.y_e - g.y_a, dz = g.z_e - g.z_a;
        const double dw = we - wa, wm = (wa + we) / 2.0, tm = l->t_m;
        DWQB_Value(v, DWQB_V_INT_W) = L * (wm * tm + dt * dw / 12.0);
        DWQB_Value(v, DWQB_V_INT_YW) = L * (ym * tm * wm + (dy * tm * dw + (dy * wm + ym * dw) * dt) / 12.0);
        DWQB_Value(v, DWQB_V_INT_ZW) = L * (zm * tm * wm + (dz * tm * dw + (dz * wm + zm * dw) * dt) / 12.0);
        DWQB_Value(v, DWQB_V_INT_WW) = L * (wm * wm * tm + dw * (dw * tm + 2.0 * dt * wm) / 12.0);
        DWQB_Value(v, DWQB_V_INT_WYY) =
            L * (dy * dy * dt * dw / 80.0 + ym * ym * wm * tm +
                 ((2.0 * dy * ym * dw + dy * dy * wm) * tm + (ym * ym * dw + 2.0 * wm * dy * ym) * dt) / 12.0);
        DWQB_Value(v, DWQB_V_INT_WYZ) =
            L * (((dw * (ym * dz + zm * dy) + wm * dy * dz) * tm +
                  ((ym * dz + zm * dy) * wm + dw * ym * zm) * dt) / 12.0 +
                 tm * wm * ym * zm + dt * dw * dy * dz / 80.0);
        DWQB_Value(v, DWQB_V_INT_WZZ) =
            L * (dz * dz * dt * dw / 80.0 + zm * zm * wm * tm +
                 ((2.0 * dz * zm * dw + dz * dz * wm) * tm + (zm * zm * dw + 2.0 * wm * dz * zm) * dt) / 12.0);
        return;
    }
    double pu[20], pw[20];
    const int n = Line_Gauss_Points(l, -1.0, 1.0, 0, pu, pw);
    for (int p = DWQB_V_INT_W; p <= DWQB_V_INT_WZZ; ++p) DWQB_Value(v, p) = 0.0;
    for (int i = 0; i < n; ++i) {
        const double u = pu[i];
        const double dA = (l->t_a * (1.0 - u) + l->t_e * (1.0 + u)) / 2.0 * L * pw[i];
        double y, z;
        Line_Geometry_Point(&g, u, &z, &y);
        const double w = Line_Warping_Ordinate(l, u);
        DWQB_Value(v, DWQB_V_INT_W) += w * dA;
        DWQB_Value(v, DWQB_V_INT_YW) += y * w * dA;
        DWQB_Value(v, DWQB_V_INT_ZW) += z * w * dA;
        DWQB_Value(v, DWQB_V_INT_WW) += w * w * dA;
        DWQB_Value(v, DWQB_V_INT_WYY) += w * y * y * dA;
        DWQB_Value(v, DWQB_V_INT_WYZ) += w * y * z * dA;
        DWQB_Value(v, DWQB_V_INT_WZZ) += w * z * z * dA;
    }
}

// Makes the part's ordinates mean-free (mode 0) or refers them to the record's common point
// (mode 1): sets the record's shift and pole offsets and shifts the part's and the reference
// record's sectorial sums; in mode 0 with several parts adds the part's terms to the sums.
void Normalise_Part_Warping(DWQBResultNode* N, DWQBNormalisation* P) {
    if (!N || !P) return;
    double* v = N->values;
    const double k = DWQB_Value(v, DWQB_V_CL_A);
    const double s = k != 0.0 ? 1.0 / k : k;
    const double b = DWQB_Value(v, DWQB_V_INT_W);
    double m = b * s;
    double* ref = P->reference;
    if (P->mode == 1 && ref) {
        const double r = DWQB_Value(ref, DWQB_V_A);
        const double sr = r != 0.0 ? 1.0 / r : r;
        P->o_1 = sr * DWQB_Value(ref, DWQB_V_INT_Y);
        P->o_2 = sr * DWQB_Value(ref, DWQB_V_INT_Z);
        const double Sy = DWQB_Value(v, DWQB_V_CL_INT_Y), Sz = DWQB_Value(v, DWQB_V_CL_INT_Z);
        m = (s * Sy - P->o_1) * P->P_2 + (P->o_2 - s * Sz) * P->P_1 + m;
    } else {
        P->o_1 = s * DWQB_Value(v, DWQB_V_CL_INT_Y);
        P->o_2 = s * DWQB_Value(v, DWQB_V_CL_INT_Z);
    }
    P->m = m;
    if (ref) Shift_Sectorial_Integrals(ref, v, m);
    Shift_Sectorial_Integrals(v, v, m);

    if (P->mode != 1 && P->parts > 1) {
        DWQBSectionValues centre_line, outline;
        Calc_Part_Principal_Values(v, &centre_line);
        Calc_DWQB_Sum_Section_Values(nullptr, v, &outline);
        double sc[DWQB_SHEAR_CENTRE_VALUES];
        Calc_Part_Shear_Centre(v, sc);
        const double yM = sc[DWQB_SC_Y_M], zM = sc[DWQB_SC_Z_M];
        const DWQBSectionValues* rec[2] = {&centre_line, &outline};
        for (int j = 0; j < 2; ++j) {
            double* t = P->sums + DWQB_NORMALISATION_SUMS * j;
            t[DWQB_NORMALISATION_I_Z] += rec[j]->I_z;
            t[DWQB_NORMALISATION_I_Y] += rec[j]->I_y;
            t[DWQB_NORMALISATION_I_YZ] += rec[j]->I_yz;
            t[DWQB_NORMALISATION_I_Y_YM] += rec[j]->I_y * yM;
            t[DWQB_NORMALISATION_I_YZ_YM] += rec[j]->I_yz * yM;
            t[DWQB_NORMALISATION_I_YZ_ZM] += rec[j]->I_yz * zM;
            t[DWQB_NORMALISATION_I_Z_ZM] += rec[j]->I_z * zM;
        }
    }
}

// Part-enter callback of the normalisation (user word: DWQBNormalisation); calls
// Normalise_Part_Warping when both are given.  Returns 1.
int Normalise_Part_Warping_Callback(DWQBResultNode* part, void* user) {
    if (part && user) Normalise_Part_Warping(part, static_cast<DWQBNormalisation*>(user));
    return 1;
}

void WalkNormalisation(DWQBNormalisation* record) {
    DWQBVisitor visitor{};
    visitor.part_enter = Normalise_Part_Warping_Callback;
    visitor.path_entry = Shift_Leaf_Warping;
    visitor.part_user = record;
    visitor.path_user = record;
    Walk_Result_Tree(&visitor);
}

// Part-leave callback of the warping step.  Returns 1.
int Part_Warping_Shear_Step(DWQBResultNode* part, void* user) {
    auto* pass = static_cast<DWQBWarpingPass*>(user);
    if (!part || !pass) return 1;
    double before[DWQB_WARPING_SUMS];
    for (int k = 0; k < DWQB_WARPING_SUMS; ++k) before[k] = pass->sums[k];

    // 1. Unit warping flows and their circulation integrals.
    if (part->path_count > 0) {
        const double Iw = pass->root_centre[DWQB_SC_I_W];
        const double s = Iw != 0.0 ? -1.0 / Iw : 0.0;
        ForEachPathLeaf(part, [&](DWQBLine* l, DWQBResultNode* leaf) {
            for (int k = 0; k < DWQB_FLOW_VALUES; ++k) DWQB_Value(leaf, DWQB_V_QW_START + k) *= s;
            double v[kWarpingCirculation + 1];
            Integrate_DWQB_Line(l, kWarpingCirculation + 1, Warping_Flow_Integrand, v);
            DWQB_Value(leaf, DWQB_V_CIRCULATION_QW) = v[kWarpingCirculation];
        });
    }

    // 2. Closed cells.
    if (CollectCells(part) && Get_DWQB_Cell_Buffer()->count > 0) {
        DWQBCellBuffer* cells = Get_DWQB_Cell_Buffer();
        Clear_DWQB_Cell_System();
        WalkChildren(part, Assemble_Cell_Warping_Line);
        Solve_Cell_System_1(cells->F, cells->b1, cells->count);
        WalkChildren(part, Apply_Cell_Warping_Line);
    }

    // 3. Forces of the warping flows.
    ForEachPathLeaf(part, [&](DWQBLine* l, DWQBResultNode* leaf) {
        double v[kWarpingIntegrands];
        Integrate_DWQB_Line(l, kWarpingIntegrands, Warping_Flow_Integrand, v);
        DWQB_Value(leaf, DWQB_V_CIRCULATION_QW) = v[kWarpingCirculation];
        DWQB_Value(leaf, DWQB_V_FY_MW) = v[kWarpingForceY];
        DWQB_Value(leaf, DWQB_V_FZ_MW) = v[kWarpingForceZ];
        DWQB_Value(leaf, DWQB_V_WARPING_SHEAR) =
            v[kWarpingSquare] * (DWQB_Value(leaf, DWQB_V_IT_OPEN) + DWQB_Value(leaf, DWQB_V_IT_CELLS));
        pass->sums[DWQB_WARPING_SUM_MOMENT] += v[kWarpingMoment];
        pass->sums[DWQB_WARPING_SUM_F_Y] += v[kWarpingForceY];
        pass->sums[DWQB_WARPING_SUM_F_Z] += v[kWarpingForceZ];
        pass->sums[DWQB_WARPING_SUM_SQUARE] += v[kWarpingSquare];
    });

    // 4. The part's shares and the extremes of omega_M.
    DWQB_Value(part, DWQB_V_FY_MW) = pass->sums[DWQB_WARPING_SUM_F_Y] - before[DWQB_WARPING_SUM_F_Y];
    DWQB_Value(part, DWQB_V_FZ_MW) = pass->sums[DWQB_WARPING_SUM_F_Z] - before[DWQB_WARPING_SUM_F_Z];
    const double square = pass->sums[DWQB_WARPING_SUM_SQUARE] - before[DWQB_WARPING_SUM_SQUARE];
    DWQB_Value(part, DWQB_V_WARPING_SHEAR) =
        square * (DWQB_Value(part, DWQB_V_IT_OPEN) + DWQB_Value(part, DWQB_V_IT_CELLS));
    if (pass->have_extremes) {
        DWQB_Value(part, DWQB_V_OMEGA_MIN) = pass->omega_min;
        DWQB_Value(part, DWQB_V_OMEGA_MAX) = pass->omega_max;
        if (pass->root) {
            if (!pass->flag) {
                DWQB_Value(pass->root, DWQB_V_OMEGA_MIN) = pass->omega_min;
                DWQB_Value(pass->root, DWQB_V_OMEGA_MAX) = pass->omega_max;
                pass->flag = 1;
            } else {
                double& lo = DWQB_Value(pass->root, DWQB_V_OMEGA_MIN);
                double& hi = DWQB_Value(pass->root, DWQB_V_OMEGA_MAX);
                lo = std::min(lo, pass->omega_min);
                hi = std::max(hi, pass->omega_max);
            }
        }
    }
    return 1;
}

}  // namespace

void Integrate_DWQB_Line(const DWQBLine* line, int count,
                         void (*integrand)(const DWQBLine*, int, double, double*), double* sums) {
    for (int k = 0; k < count; ++k) sums[k] = 0.0;
    if (!line) return;
    double pu[20], pw[20];
    const int n = Line_Gauss_Points(line, -1.0, 1.0, 0, pu, pw);
    for (int i = 0; i < n; ++i) {
        double v[kShearIntegrands] = {0.0};  // room for the larger integrand
        integrand(line, count, pu[i], v);
        for (int k = 0; k < count; ++k) sums[k] += pw[i] * v[k];
    }
}

// ---- shear pass ----

int Line_Static_Moments_Step(DWQBPathEntry* entry, void* user) {
    auto* pass = static_cast<DWQBShearPass*>(user);
    if (!entry || !pass || !entry->line || !entry->line->leaf) return 1;
    DWQBLine* l = entry->line;
    DWQBResultNode* leaf = l->leaf;
    double* v = leaf->values;
    for (int p = DWQB_V_OMEGA_A; p <= DWQB_LEAF_VALUES; ++p) DWQB_Value(v, p) = 0.0;
    const double ys = pass->part.y_s, zs = pass->part.z_s;
    const double ca = std::cos(pass->part.alpha), sa = std::sin(pass->part.alpha);

    // 1. First moments of the line about the part's centroid.
    const double Qy = DWQB_Value(v, DWQB_V_CL_INT_Y) - ys * DWQB_Value(v, DWQB_V_CL_A);
    const double Qz = DWQB_Value(v, DWQB_V_CL_INT_Z) - zs * DWQB_Value(v, DWQB_V_CL_A);

    // 2. Sectorial increment about the origin.
    const DWQBLineGeometry& g = l->geometry;
    if (g.half_angle == 0.0) {
        DWQB_Value(v, DWQB_V_OMEGA_E) = g.y_a * g.z_e - g.y_e * g.z_a;
    } else {
        const double ye = g.y_m - g.radius * std::sin(g.chord_angle - g.half_angle);
        const double ze = g.z_m + g.radius * std::cos(g.chord_angle - g.half_angle);
        DWQB_Value(v, DWQB_V_OMEGA_E) =
            g.y_m * (ze - g.z_a) - g.z_m * (ye - g.y_a) - 2.0 * g.half_angle * g.radius * g.radius;
    }

    // 3. Deviations of the static moments from their chord, in principal directions.
    const double samples[DWQB_FLOW_DEVIATIONS] = {-0.6, -0.2, 0.2, 0.6};
    for (int i = 0; i < DWQB_FLOW_DEVIATIONS; ++i) {
        double A, Sy, Sz;
        Calc_Line_Part_Values(l, samples[i], &A, &Sy, &Sz, nullptr, nullptr, nullptr);
        const double f = (samples[i] + 1.0) / 2.0;
        const double qy = Sy - ys * A - f * Qy;
        const double qz = Sz - zs * A - f * Qz;
        DWQB_Value(v, DWQB_V_Q1_DEVIATIONS + i) = qy * ca + qz * sa;
        DWQB_Value(v, DWQB_V_Q2_DEVIATIONS + i) = -qy * sa + qz * ca;
    }

    // 4. End values along the walking direction.
    const double Q1 = Qy * ca + Qz * sa;
    const double Q2 = -Qy * sa + Qz * ca;
    const bool backward = (entry->flags & DWQB_PATH_BACKWARD) != 0;
    DWQBNode* in = backward ? l->end : l->start;
    DWQBNode* out = backward ? l->start : l->end;
    double f1 = 0.0, f2 = 0.0;
    if (!(entry->flags & DWQB_PATH_BRANCH_START) && in) {
        f1 = in->work[0];
        f2 = in->work[1];
    }
    if (backward) {
        DWQB_Value(v, DWQB_V_Q1_END) = -f1;
        DWQB_Value(v, DWQB_V_Q1_START) = -(f1 + Q1);
        DWQB_Value(v, DWQB_V_Q2_END) = -f2;
        DWQB_Value(v, DWQB_V_Q2_START) = -(f2 + Q2);
    } else {
        DWQB_Value(v, DWQB_V_Q1_START) = f1;
        DWQB_Value(v, DWQB_V_Q1_END) = f1 + Q1;
        DWQB_Value(v, DWQB_V_Q2_START) = f2;
        DWQB_Value(v, DWQB_V_Q2_END) = f2 + Q2;
    }
    if (out) {
        out->work[0] += f1 + Q1;
        out->work[1] += f2 + Q2;
        out->mark |= kNodeReached;
    }
    if (in) in->mark |= kNodeReached;
    return 1;
}

int Part_Shear_Flow_Step(DWQBResultNode* part, void* user) {
    auto* pass = static_cast<DWQBShearPass*>(user);
    if (!part || !pass) return 1;

    // 1. Unit shear flows from the static moments.
    double Iy = pass->system.I_y, Iz = pass->system.I_z, Iyz = pass->system.I_yz, d = 0.0;
    Regularize_Moment_Matrix(&Iy, &Iz, &Iyz, &d);
    const double Py = pass->part.I_y, Pz = pass->part.I_z, Pyz = pass->part.I_yz;
    const double M11 = d * (Iz * Py - Iyz * Pyz), M12 = d * (Iz * Pyz - Iyz * Pz);
    const double M21 = d * (Iy * Pyz - Iyz * Py), M22 = d * (Iy * Pz - Iyz * Pyz);
    const double I1 = pass->part.I_1, I2 = pass->part.I_2;
    const double limit = 1e-7 * (std::fabs(I1) + std::fabs(I2));
    const double a1 = std::fabs(I2) > limit ? -1.0 / I2 : 0.0;
    const double a2 = std::fabs(I1) > limit ? -1.0 / I1 : 0.0;
    const double ca = std::cos(pass->part.alpha), sa = std::sin(pass->part.alpha);
    const double y1 = a1 * (ca * M22 + sa * M21), y2 = a2 * (ca * M21 - sa * M22);
    const double z1 = a1 * (ca * M12 + sa * M11), z2 = a2 * (ca * M11 - sa * M12);
    ForEachPathLeaf(part, [&](DWQBLine*, DWQBResultNode* leaf) {
        double* v = leaf->values;
        for (int i = 0; i < DWQB_FLOW_VALUES; ++i) {
            const double S1 = DWQB_Value(v, DWQB_V_Q1_START + i), S2 = DWQB_Value(v, DWQB_V_Q2_START + i);
            DWQB_Value(v, DWQB_V_Q1_START + i) = y1 * S1 + y2 * S2;
            DWQB_Value(v, DWQB_V_Q2_START + i) = z1 * S1 + z2 * S2;
        }
    });

    // 2. Circulation integrals and flexibility of every line.
    ForEachPathLeaf(part, [&](DWQBLine* l, DWQBResultNode* leaf) {
        double s[kFlexibility + 1];
        Integrate_DWQB_Line(l, kFlexibility + 1, Shear_Flow_Integrand, s);
        DWQB_Value(leaf, DWQB_V_CIRCULATION_Q1) = s[kCirculation1];
        DWQB_Value(leaf, DWQB_V_CIRCULATION_Q2) = s[kCirculation2];
        DWQB_Value(leaf, DWQB_V_FLEXIBILITY) = s[kFlexibility];
    });

    // 3. Warping ordinates, closed cells.
    Calc_Part_Warping(part);
    int n_cells = 0;
    if (CollectCells(part) && Get_DWQB_Cell_Buffer()->count > 0) {
        DWQBCellBuffer* cells = Get_DWQB_Cell_Buffer();
        n_cells = cells->count;
        Clear_DWQB_Cell_System();
        WalkChildren(part, Assemble_Cell_Shear_Line);
        Solve_Cell_System(cells->F, cells->b1, cells->b2, cells->b3, cells->count, 3);
        WalkChildren(part, Apply_Cell_Shear_Line);
        Calc_Part_Warping(part);
    }

    // 4. Cell count.
    part->cells = n_cells;
    pass->cells += n_cells;

    // 5. Forces, circulation moments and shear areas of the lines.
    double forces[4] = {0, 0, 0, 0}, c = 0.0;  // forces as DWQB_V_FY_VY ..
    double areas[3] = {0, 0, 0};                // shear terms as DWQB_V_KAPPA_Y ..
    const double Ap = DWQB_Value(part, DWQB_V_CL_A);
    ForEachPathLeaf(part, [&](DWQBLine* l, DWQBResultNode* leaf) {
        double s[kShearIntegrands];
        Integrate_DWQB_Line(l, kShearIntegrands, Shear_Flow_Integrand, s);
        const double Al = DWQB_Value(leaf, DWQB_V_CL_A);
        DWQB_Value(leaf, DWQB_V_CIRCULATION_Q1) = s[kCirculation1];
        DWQB_Value(leaf, DWQB_V_CIRCULATION_Q2) = s[kCirculation2];
        DWQB_Value(leaf, DWQB_V_FLEXIBILITY) = s[kFlexibility];
        for (int k = 0; k < 4; ++k) {  // F_y(V_y), F_y(V_z), F_z(V_y), F_z(V_z)
            DWQB_Value(leaf, DWQB_V_FY_VY + k) = s[kForceYVy + k];
            forces[k] += s[kForceYVy + k];
        }
        DWQB_Value(leaf, DWQB_V_IT_CELLS) = s[kCellMoment];
        c += s[kCellMoment];
        DWQB_Value(leaf, DWQB_V_KAPPA_Y) = s[kShearYY] * Al;
        DWQB_Value(leaf, DWQB_V_KAPPA_Z) = s[kShearZZ] * Al;
        DWQB_Value(leaf, DWQB_V_KAPPA_YZ) = s[kShearYZ] * Al;
        areas[0] += s[kShearYY];
        areas[1] += s[kShearYZ];
        areas[2] += s[kShearZZ];
    });
    for (int k = 0; k < 4; ++k) {
        DWQB_Value(part, DWQB_V_FY_VY + k) = forces[k];
        pass->forces[k] += forces[k];
    }
    DWQB_Value(part, DWQB_V_IT_CELLS) = c;
    pass->c += c;
    DWQB_Value(part, DWQB_V_KAPPA_Y) = areas[0] * Ap;
    DWQB_Value(part, DWQB_V_KAPPA_YZ) = areas[1] * Ap;
    DWQB_Value(part, DWQB_V_KAPPA_Z) = areas[2] * Ap;
    for (int k = 0; k < 3; ++k) pass->shear_area[k] += areas[k];
    return 1;
}

// ---- sectorial integrals and normalisation ----

int Calc_DWQB_Leaf_Sectorial_Integrals(void) {
    DWQBResultBuffer* buffer = Get_DWQB_Result_Buffer();
    if (buffer->flat_root && buffer->flat_root->children) {
        for (int i = 0; i < buffer->flat_root->count; ++i) {
            DWQBResultNode* leaf = buffer->flat_root->children[i];
            if (IsLeaf(leaf) && leaf->count == 1) LeafSectorialIntegrals(leaf);
        }
    }
    DWQBResultNode* root = buffer->root;
    if (!root) return 1;

    // 1. Sums up the tree (the groups' sectorial sums are rebuilt from their leaves).
    auto clear_sectorial = [](DWQBResultNode* node) {
        for (int p = DWQB_V_INT_W; p <= DWQB_V_INT_WZZ; ++p) DWQB_Value(node, p) = 0.0;
    };
    for (int i = 0; i < root->count; ++i) {
        DWQBResultNode* part = root->children ? root->children[i] : nullptr;
        if (part) clear_sectorial(part);
    }
    clear_sectorial(root);
    Sum_Part_Sectorial_Values(root);

    // 2./3. Mean-free ordinates part by part.
    DWQBNormalisation record{};
    record.reference = root->values;
    record.parts = root->count;
    WalkNormalisation(&record);

    // 5./6. Several parts: refer every part to the common point of the parts' shear centres.
    if (root->count > 1) {
        double* s = record.sums;
        double Iy = s[DWQB_NORMALISATION_I_Y], Iz = s[DWQB_NORMALISATION_I_Z], Iyz = s[DWQB_NORMALISATION_I_YZ];
        double a = s[DWQB_NORMALISATION_I_Y_YM] - s[DWQB_NORMALISATION_I_YZ_ZM];
        double b = s[DWQB_NORMALISATION_I_Z_ZM] - s[DWQB_NORMALISATION_I_YZ_YM];
        double d = 0.0;
        if (!Regularize_Moment_Matrix(&Iy, &Iz, &Iyz, &d)) {
            s = record.sums + DWQB_NORMALISATION_SUMS;  // the parts' outline moments instead
            Iy = s[DWQB_NORMALISATION_I_Y];
            Iz = s[DWQB_NORMALISATION_I_Z];
            Iyz = s[DWQB_NORMALISATION_I_YZ];
            a = s[DWQB_NORMALISATION_I_Y_YM] - s[DWQB_NORMALISATION_I_YZ_ZM];
            b = s[DWQB_NORMALISATION_I_Z_ZM] - s[DWQB_NORMALISATION_I_YZ_YM];
            Regularize_Moment_Matrix(&Iy, &Iz, &Iyz, &d);
        }
        record.P_1 = d * (Iz * a + Iyz * b);
        record.P_2 = d * (Iyz * a + Iy * b);
        record.mode = 1;
        WalkNormalisation(&record);
    }

    // 4. Shear centre and warping constant of the whole.
    Calc_Part_Shear_Centre(root->values, Get_DWQB_Shear_Centre_Record());
    return 1;
}

// ---- warping step ----

int Calc_DWQB_Tree_Warping(void) {
    DWQBResultNode* root = Get_DWQB_Result_Buffer()->root;
    if (!root) return 1;
    DWQBWarpingPass pass{};
    DWQBVisitor visitor{};
    visitor.part_enter = Warping_Part_Enter;
    visitor.path_entry = Calc_Line_Warping_Flow;
    visitor.part_leave = Part_Warping_Shear_Step;
    visitor.part_user = &pass;
    visitor.path_user = &pass;
    if (root->kind == DWQB_KIND_GROUP) {
        Warping_Root_Enter(root, &pass);
        for (int i = 0; i < root->count; ++i) {
            DWQBResultNode* part = root->children ? root->children[i] : nullptr;
            if (part && !Walk_Part(part, &visitor)) break;
        }
    }
    DWQB_Value(root, DWQB_V_FY_MW) = pass.sums[DWQB_WARPING_SUM_F_Y];
    DWQB_Value(root, DWQB_V_FZ_MW) = pass.sums[DWQB_WARPING_SUM_F_Z];
    DWQB_Value(root, DWQB_V_WARPING_SHEAR) =
        pass.sums[DWQB_WARPING_SUM_SQUARE] * (DWQB_Value(root, DWQB_V_IT_OPEN) + DWQB_Value(root, DWQB_V_IT_CELLS));
    Calc_Part_Shear_Centre(root->values, Get_DWQB_Shear_Centre_Record());
    return 1;
}
