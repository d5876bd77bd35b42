// Classic line analysis.
//
// State: the work matrix of the closed cells ((n + 4) n doubles, grown and kept between runs)
// and the torsion circulations of the cells of the last run.  The node work values carry the
// running sums of the walks (index: remaining lines; sum_y, sum_z, sectorial_sum); the lines
// carry their station tables.
#include "section_engine/dwqb_classic.h"

#include "base/base.h"
#include "section_engine/dwqb_analysis.h"
#include "section_engine/dwqb_cells.h"
#include "section_engine/dwqb_elastic.h"
#include "section_engine/dwqb_plastic.h"
#include "section_engine/dwqb_topology.h"
#include "section_engine/dwqb_warping.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

double* matrix = nullptr;
int matrix_doubles = 0;
double psi[DWQB_CLASSIC_MAX_CELLS];

bool GrowMatrix(int n) {
    const int needed = (n + 4) * n;
    if (needed <= matrix_doubles) return true;
    void* grown = Realloc_Mem(MEM_HERE, matrix, needed * static_cast<int>(sizeof(double)));
    if (!grown) return false;
    matrix = static_cast<double*>(grown);
    matrix_doubles = needed;
    return true;
}

// 5. Every node reachable from the first node through the lines.
bool Connected(DWQBModel* m) {
    for (DWQBNode* n = m->node_head; n; n = n->next) n->mark = 0;
    m->node_head->mark = 1;
    for (bool changed = true; changed;) {
        changed = false;
        for (DWQBLine* l = m->line_head; l; l = l->next) {
            if (!l->start || !l->end) continue;
            if (l->start->mark && !l->end->mark) {
                l->end->mark = 1;
                changed = true;
            } else if (l->end->mark && !l->start->mark) {
                l->start->mark = 1;
                changed = true;
            }
        }
    }
    for (DWQBNode* n = m->node_head; n; n = n->next) {
        if (!n->mark) return false;
    }
    return true;
}

// The value of one walked quantity at the two ends of a line.
struct WalkValues {
    int table;  // station table to fill
    double (*near_far)(const DWQBLine*, const DWQBNode*, int);  // value at a node of the line
    double DWQBNode::*sum;                                      // running sum of the node
};

double RelZ(const DWQBLine*, const DWQBNode* n, int) {
    return n->rel_z;
}
double RelY(const DWQBLine*, const DWQBNode* n, int) {
    return n->rel_y;
}
double Omega(const DWQBLine* l, const DWQBNode* n, int) {
    return n == l->start ? l->omega_a : l->omega_e;
}

// One open-section walk over all lines (steps 10 and 18): values Q(f) = Q_0 + A_l f (c_0 +
// delta f) of every quantity, stored from the line's start node.  False when the walk could
// not finish (an inconsistent iterator).
bool OpenSectionWalk(DWQBModel* m, const WalkValues* q, int nq) {
    for (DWQBNode* n = m->node_head; n; n = n->next) {
        n->index = n->use_count;
        for (int k = 0; k < nq; ++k) n->*(q[k].sum) = 0.0;
    }
    int n_lines = 0;
    for (DWQBLine* l = m->line_head; l; l = l->next) {
        l->mark = 0;
        ++n_lines;
    }
    Restart_Walk_Starts();
    DWQBLine* last = m->line_head;
    int finished = 0;
    for (int guard = 0; guard < 4 * n_lines + 16; ++guard) {
        DWQBLine* line = nullptr;
        DWQBNode* node = Next_Walk_Start(&line);
        if (!node) break;
        if (line && (line->mark || (line->start != node && line->end != node))) line = nullptr;
        if (!line) {
            // The first unfinished line at the node, from the line taken last on.
            DWQBLine* l = last;
            for (int k = 0; k < n_lines && !line; ++k) {
                if (!l) l = m->line_head;
                if (!l->mark && (l->start == node || l->end == node)) line = l;
                l = l->next;
            }
        }
        if (!line) {
            node->index = 0;  // nothing left here
            continue;
        }
        last = line;
        const bool forward = line->start == node;
        DWQBNode* far = forward ? line->end : line->start;
        const bool carry = node->index == 1;
        --node->index;
        --far->index;
        const double Al = line->area;
        for (int k = 0; k < nq; ++k) {
            const double Q0 = carry ? node->*(q[k].sum) : 0.0;
            const double c0 = q[k].near_far(line, node, k);
            const double delta = (q[k].near_far(line, far, k) - c0) / 2.0;
            auto Q = [&](double f) { return Q0 + Al * f * (c0 + delta * f); };
            double* table = line->stations[q[k].table];
            for (int s = 0; s <= 10; ++s) {
                table[s] = forward ? Q(s / 10.0) : -Q((10 - s) / 10.0);
            }
            far->*(q[k].sum) += Q(1.0);
        }
        line->mark = forward ? 1 : -1;
        ++finished;
    }
    return finished == n_lines;
}

// Simpson's rule over the eleven stations: (1/30) (q0 + q10 + 4 odd + 2 even).
double Simpson(const double* q) {
    double odd = 0.0, even = 0.0;
    for (int s = 1; s < 10; s += 2) odd += q[s];
    for (int s = 2; s < 10; s += 2) even += q[s];
    return (q[0] + q[10] + 4.0 * odd + 2.0 * even) / 30.0;
}

double SimpsonSquares(const double* q) {
    double sq[11];
    for (int s = 0; s <= 10; ++s) sq[s] = q[s] * q[s];
    return Simpson(sq);
}

// The cell flexibility matrix into `matrix` (n x n).
void AssembleFlexibility(int n) {
    std::memset(matrix, 0, (n + 4) * n * sizeof(double));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            Start_Cycle_Lines(i, i == j ? -1 : j);
            double sign;
            for (DWQBLine* l; (l = Next_Cycle_Line(&sign));) {
                const double f = l->t_m > 0.0 ? l->length / l->t_m : 0.0;
                matrix[i * n + j] += i == j ? f : sign * f;
            }
        }
    }
}

// Circulation of a station table around cell i (Simpson, direction signs).
double Circulation(int i, int table) {
    double sum = 0.0, sign;
    Start_Cycle_Lines(i, -1);
    for (DWQBLine* l; (l = Next_Cycle_Line(&sign));) {
        if (l->t_m > 0.0) sum += sign * l->length / l->t_m * Simpson(l->stations[table]);
    }
    return sum;
}

// Subtracts the cell flow x of cell i from a station table of its lines.
void SubtractCellFlow(int i, int table, double x) {
    double sign;
    Start_Cycle_Lines(i, -1);
    for (DWQBLine* l; (l = Next_Cycle_Line(&sign));) {
        for (double& q : l->stations[table]) q -= sign * x;
    }
}

}  // namespace

void Widen_Centre_Line_Extent(const DWQBLine* l, double length, bool* first, double* y_min, double* y_max,
                              double* z_min, double* z_max) {
    const double dy = l->end->y - l->start->y, dz = l->end->z - l->start->z;
    const double wy = length > 0.0 ? std::fabs(l->t_m / 2.0 * dz / length) : l->t_m / 2.0;
    const double wz = length > 0.0 ? std::fabs(l->t_m / 2.0 * dy / length) : l->t_m / 2.0;
    if (*first) {
        *y_min = *y_max = l->start->y;
        *z_min = *z_max = l->start->z;
        *first = false;
    }
    for (const DWQBNode* p : {l->start, l->end}) {
        *y_min = std::min(*y_min, p->y - wy);
        *y_max = std::max(*y_max, p->y + wy);
        *z_min = std::min(*z_min, p->z - wz);
        *z_max = std::max(*z_max, p->z + wz);
    }
}

int Calc_Classic_Analysis(void) {
    DWQBModel* m = Get_DWQB_Model();
    DWQBResults& r = m->results;
    DWQBAnalysisFlags& f = *Get_DWQB_Analysis_Flags();

    // 5. Connectivity.
    if (!Connected(m)) return DWQB_STATUS_DISCONNECTED;

    // 6. Closed cells of the line graph.
    const int cycles = Build_Cell_Cycles();
    if (cycles != DWQB_STATUS_OK) return cycles;
    const int n = m->cell_count;
    if (n > DWQB_CLASSIC_MAX_CELLS) {
        DWQB_Console("_Calc_Classic_Analysis: %d Zellen, hoechstens %d\n", n, DWQB_CLASSIC_MAX_CELLS);
        Release_Cell_Cycles();
        return DWQB_STATUS_LIMIT;
    }
    if (n > 0 && !GrowMatrix(n)) {
        Release_Cell_Cycles();
        return DWQB_STATUS_NO_MEMORY;
    }

    // 7. Area, centroid, extent.
    double A = 0.0, Sy = 0.0, Sz = 0.0, t_max = 0.0;
    bool first = true;
    for (DWQBLine* l = m->line_head; l; l = l->next) {
        l->area = l->length * l->t_m;
        A += l->area;
        Sy += l->area * (l->start->y + l->end->y) / 2.0;
        Sz += l->area * (l->start->z + l->end->z) / 2.0;
        t_max = std::max(t_max, l->t_m);
        Widen_Centre_Line_Extent(l, l->length, &first, &r.y_min, &r.y_max, &r.z_min, &r.z_max);
    }
    f.A = A;
    f.y_s = A != 0.0 ? Sy / A : 0.0;
    f.z_s = A != 0.0 ? Sz / A : 0.0;
    if (std::fabs(f.y_s) < 1e-10) f.y_s = 0.0;
    if (std::fabs(f.z_s) < 1e-10) f.z_s = 0.0;
    if (!(f.options & DWQB_OPTION_GIVEN_ELASTIC)) {
        r.A = A;
        r.y_s = f.y_s;
        r.z_s = f.z_s;
    }
    r.S_z = r.A * r.y_s;
    r.S_y = r.A * r.z_s;
    r.t_max = t_max;

    // 8. Second moments, principal axes, moduli.
    Calc_Section_Moments();

    // 9./10. First moments of the open section.
    for (DWQBNode* p = m->node_head; p; p = p->next) {
        p->rel_y = p->y - f.y_s;
        p->rel_z = p->z - f.z_s;
    }
    const WalkValues moments[2] = {{DWQB_STATION_Q_Y, RelZ, &DWQBNode::sum_y},
                                   {DWQB_STATION_Q_Z, RelY, &DWQBNode::sum_z}};
    if (!OpenSectionWalk(m, moments, 2)) {
        Release_Cell_Cycles();
        return DWQB_STATUS_SHEAR_PATHS;
    }

    // 11. Unit shear flows of the open section.
    double Iy = m->thin_I_y, Iz = m->thin_I_z, Iyz = m->thin_I_yz, d = 0.0;
    Regularize_Moment_Matrix(&Iy, &Iz, &Iyz, &d);
    for (DWQBLine* l = m->line_head; l; l = l->next) {
        for (int s = 0; s <= 10; ++s) {
            const double Qy = l->stations[DWQB_STATION_Q_Y][s], Qz = l->stations[DWQB_STATION_Q_Z][s];
            l->stations[DWQB_STATION_Q_1][s] = (Iz * Qy - Iyz * Qz) * d;
            l->stations[DWQB_STATION_Q_2][s] = (Iy * Qz - Iyz * Qy) * d;
        }
    }

    // 12. Torsion constant of the open walls.
    double It = 0.0;
    for (const DWQBLine* l = m->line_head; l; l = l->next) It += l->length * l->t_m * l->t_m * l->t_m / 3.0;

    // 13. Closed cells: shear flows and torsion.
    if (n > 0) {
        AssembleFlexibility(n);
        double* b1 = matrix + n * n;
        double* b2 = b1 + n;
        double* b3 = b2 + n;
        for (int i = 0; i < n; ++i) {
            b1[i] = Circulation(i, DWQB_STATION_Q_1);
            b2[i] = Circulation(i, DWQB_STATION_Q_2);
            double area2 = 0.0, sign;
            Start_Cycle_Lines(i, -1);
            for (DWQBLine* l; (l = Next_Cycle_Line(&sign));) {
                area2 += sign * (l->start->y * l->end->z - l->end->y * l->start->z);
            }
            b3[i] = area2;
        }
        double rhs3[DWQB_CLASSIC_MAX_CELLS];
        std::memcpy(rhs3, b3, n * sizeof(double));
        Solve_Cell_System(matrix, b1, b2, b3, n, 3);
        for (int i = 0; i < n; ++i) {
            SubtractCellFlow(i, DWQB_STATION_Q_1, b1[i]);
            SubtractCellFlow(i, DWQB_STATION_Q_2, b2[i]);
            psi[i] = b3[i];
            It += rhs3[i] * psi[i];
        }
    }

    // 14. Torsion constant.
    if (!((f.options & DWQB_OPTION_GIVEN_IT) && m->DWQBGivenValues[DWQB_GIVEN_I_T] > 0.0)) r.I_t = It;

    // 15. Shear deformation coefficients.
    if (r.A != 0.0) {
        double k1 = 0.0, k2 = 0.0;
        for (const DWQBLine* l = m->line_head; l; l = l->next) {
            if (l->t_m <= 0.0) continue;
            k1 += l->length / l->t_m * SimpsonSquares(l->stations[DWQB_STATION_Q_1]);
            k2 += l->length / l->t_m * SimpsonSquares(l->stations[DWQB_STATION_Q_2]);
        }
        r.kappa_y = r.A * k2;
        r.kappa_z = r.A * k1;
    }

    // 16. Shear centre from the moments of the unit shear flows about the centroid, and the
    // extremes of flows and stresses.
    double M1 = 0.0, M2 = 0.0;
    r.q_min = r.q_max = r.tau_min = r.tau_max = 0.0;
    for (const DWQBLine* l = m->line_head; l; l = l->next) {
        if (l->length <= 0.0) continue;
        const double dist = ((f.z_s - l->start->z) * (l->end->y - l->start->y) -
                             (f.y_s - l->start->y) * (l->end->z - l->start->z)) / l->length;
        M1 += dist * l->length * Simpson(l->stations[DWQB_STATION_Q_1]);
        M2 += dist * l->length * Simpson(l->stations[DWQB_STATION_Q_2]);
        const double t = l->t_m > 0.0 ? l->t_m : 1.0;
        for (int table : {DWQB_STATION_Q_1, DWQB_STATION_Q_2}) {
            for (double q : l->stations[table]) {
                r.q_min = std::min(r.q_min, q);
                r.q_max = std::max(r.q_max, q);
                r.tau_min = std::min(r.tau_min, q / t);
                r.tau_max = std::max(r.tau_max, q / t);
            }
        }
    }
    if (!(f.options & DWQB_OPTION_GIVEN_SHEAR_CENTRE)) {
        r.y_M = f.y_s - M1;
        r.z_M = f.z_s + M2;
        if (std::fabs(r.y_M) < 1e-10) r.y_M = 0.0;
        if (std::fabs(r.z_M) < 1e-10) r.z_M = 0.0;
    }

    // 17. Warping ordinates and warping constant.
    Calc_Warping_Ordinates(n > 0 ? psi : nullptr, n);
    if (f.options & DWQB_OPTION_GIVEN_SHEAR_CENTRE) {
        r.I_w_S = m->DWQBGivenValues[DWQB_GIVEN_I_W_S];
        r.r_omega = m->DWQBGivenValues[DWQB_GIVEN_R_OMEGA];
        r.R_omega_z = m->DWQBGivenValues[DWQB_GIVEN_R_OMEGA_Z];
        r.R_omega_y = m->DWQBGivenValues[DWQB_GIVEN_R_OMEGA_Y];
    }

    // 18. Sectorial first moments and unit warping shear flows.
    const WalkValues sectorial[1] = {{DWQB_STATION_S_OMEGA, Omega, &DWQBNode::sectorial_sum}};
    if (!OpenSectionWalk(m, sectorial, 1)) {
        Release_Cell_Cycles();
        return DWQB_STATUS_SHEAR_PATHS;
    }
    const double inv_Iw = m->computed_I_w != 0.0 ? 1.0 / m->computed_I_w : 0.0;
    for (DWQBLine* l = m->line_head; l; l = l->next) {
        for (int s = 0; s <= 10; ++s) {
            l->stations[DWQB_STATION_Q_OMEGA][s] = l->stations[DWQB_STATION_S_OMEGA][s] * inv_Iw;
        }
    }

    // 19. Closed cells for the warping shear flow.
    if (n > 0) {
        AssembleFlexibility(n);
        double* b = matrix + n * n;
        for (int i = 0; i < n; ++i) b[i] = Circulation(i, DWQB_STATION_Q_OMEGA);
        Solve_Cell_System_1(matrix, b, n);
        for (int i = 0; i < n; ++i) SubtractCellFlow(i, DWQB_STATION_Q_OMEGA, b[i]);
    }

    // 20. Cycles released for the next run.
    Release_Cell_Cycles();

    // 21. Plastic moduli.
    if (!((f.options & DWQB_OPTION_GIVEN_PLASTIC) && r.W_pl_y != 0.0 && r.W_pl_z != 0.0)) {
        Calc_Plastic_Axes(A, f.y_s, f.z_s);
    }
    return DWQB_STATUS_OK;
}
