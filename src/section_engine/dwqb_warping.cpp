// Warping ordinates, shear centre and warping constant.
//
// No state of its own: the classic routine works on the model's nodes (mark: reached and
// expanded counter, work[2]: omega) and lines; the outline routines work on the result buffer,
// the node work values (mark bits 0x1000 visited and 0x2000 known, work[2] omega, work[3]
// accumulated sectorial flow), the coordinate records and the records they are given.
#include "section_engine/dwqb_warping.h"

#include "section_engine/dwqb_analysis.h"
#include "section_engine/dwqb_area_values.h"
#include "section_engine/dwqb_integrals.h"
#include "section_engine/dwqb_lines_internal.h"
#include "section_engine/dwqb_topology.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr unsigned int kEntryDone = 0x100000u;
constexpr int kNodeVisited = 0x1000;
constexpr int kNodeKnown = 0x2000;

const double kGaussX[5] = {0.0, 0.538469310105683, -0.538469310105683, 0.906179845938664,
                           -0.906179845938664};
const double kGaussW[5] = {0.2844444444444445, 0.239314335249683, 0.239314335249683,
                           0.1184634425280945, 0.1184634425280945};

double Thickness(const DWQBLine* l, double u) {
    return (l->t_a * (1.0 - u) + l->t_e * (1.0 + u)) / 2.0;
}

void CentrePoint(const DWQBLine* l, double u, double* y, double* z) {
    Line_Geometry_Point(&l->geometry, u, z, y);
}

// Sectorial area swept about the origin from the start of the line to u, int (y dz - z dy);
// (y, z) is the centre-line point at u.
double SweptArea(const DWQBLine* l, double u, double y, double z) {
    const DWQBLineGeometry& g = l->geometry;
    if (g.half_angle == 0.0) return (u + 1.0) / 2.0 * (g.y_a * g.z_e - g.z_a * g.y_e);
    return g.y_m * (z - g.z_a) + g.z_m * (g.y_a - y) - g.radius * g.radius * g.half_angle * (u + 1.0);
}

// Mean of 1/t over the portion from the start to u (five-point rule on the portion).
double MeanInverseThickness(const DWQBLine* l, double u) {
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) {
        const double t = Thickness(l, -1.0 + (u + 1.0) / 2.0 * (1.0 + kGaussX[i]));
        if (t != 0.0) sum += kGaussW[i] / t;
    }
    return sum;
}

// Warping ordinate about the origin at u and the centre-line point there.
double OrdinateAndPoint(const DWQBLine* l, double u, double* y, double* z) {
    CentrePoint(l, u, y, z);
    const DWQBResultNode* leaf = l->leaf;
    if (!leaf) return ((1.0 - u) * l->omega_a + (1.0 + u) * l->omega_e) / 2.0;
    double w = DWQB_Value(leaf, DWQB_V_OMEGA_A) + SweptArea(l, u, *y, *z);
    const double qc = DWQB_Value(leaf, DWQB_V_QT_CELL);
    if (qc != 0.0) w -= qc * l->geometry.length * (u + 1.0) / 2.0 * MeanInverseThickness(l, u);
    return w;
}

// omega about the point (y_0, z_0), with the leaf's reference point.
double OmegaAbout(const DWQBLine* l, double u, double y0, double z0) {
    double y, z;
    const double w = OrdinateAndPoint(l, u, &y, &z);
    const DWQBResultNode* leaf = l->leaf;
    const double ry = leaf ? DWQB_Value(leaf, DWQB_V_REF_Y) : 0.0;
    const double rz = leaf ? DWQB_Value(leaf, DWQB_V_REF_Z) : 0.0;
    return w + y0 * (rz - z) + z0 * (y - ry);
}

// Integral of t omega_M over the portion [-1, u] of the line.
double SectorialFlow(const DWQBLine* l, double u, double yM, double zM) {
    double pu[20], pw[20];
    const int n = Line_Gauss_Points(l, -1.0, u, 0, pu, pw);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += pw[i] * Thickness(l, pu[i]) * OmegaAbout(l, pu[i], yM, zM);
    return sum * l->geometry.length * (u + 1.0) / 2.0;
}

// Search record of the warping extremes.
struct DWQBWarpingSearch {
    int mode;
    int n;            // sample points per line
    int flag;         // 0 ordinates and flows, 1 unit stresses
    double y_0, z_0;  // torsion point
    DWQBPointExtremes extremes;
};

// Child callback (item: the line): widens the record's extremes by the line's point values.
// Returns 1.
int Line_Warping_Extremes(void* item, int kind, void* user) {
    auto* s = static_cast<DWQBWarpingSearch*>(user);
    if (!s || kind == DWQB_KIND_GROUP) return 1;
    const DWQBLine* line = static_cast<const DWQBLine*>(item);
    Sample_Point_Extremes(&s->extremes, s->n, [&](double u, double* v) {
        if (line) Line_Warping_Point_Values(line, s->mode, v, u, s->y_0, s->z_0, s->flag);
    });
    return 1;
}

}  // namespace

int Line_Gauss_Points(const DWQBLine* line, double u_from, double u_to, int k_given, double u[20],
                      double w[20]) {
    int k = k_given;
    if (k <= 0) k = line && line->geometry.half_angle != 0.0 ? std::clamp(line->geometry.segments, 1, 4) : 1;
    k = std::min(k, 4);
    const double half = (u_to - u_from) / 2.0, mid = (u_to + u_from) / 2.0;
    int n = 0;
    for (int j = 1; j <= 2 * k - 1; j += 2) {
        for (int i = 0; i < 5; ++i) {
            const double s = kGaussX[i] / k + static_cast<double>(j) / k - 1.0;  // in [-1, 1]
            u[n] = mid + half * s;
            w[n] = kGaussW[i] / k;
            ++n;
        }
    }
    return n;
}

// ---- classic analysis ----

void Calc_Warping_Ordinates(const double* psi, int n_cells) {
    DWQBModel* m = Get_DWQB_Model();
    DWQBResults& r = m->results;
    const DWQBAnalysisFlags& f = *Get_DWQB_Analysis_Flags();
    const double yP = f.y_s, zP = f.z_s;
    const double yM = r.y_M, zM = r.z_M;
    const double It = r.I_t;

    // 1. Reset; the first node is reached with omega 0.
    for (DWQBNode* n = m->node_head; n; n = n->next) {
        n->mark = 0;
        n->work[2] = 0.0;
    }
    for (DWQBLine* l = m->line_head; l; l = l->next) {
        l->mark = 0;
        l->warping_value = 0.0;
        l->omega_a = l->omega_e = 0.0;
    }
    if (!m->node_head) return;
    m->node_head->mark = 1;

    // 2. Expand reached nodes until no pass expands one.
    for (bool expanded = true; expanded;) {
        expanded = false;
        for (DWQBNode* N = m->node_head; N; N = N->next) {
            if (N->mark != 1) continue;
            for (DWQBLine* l = m->line_head; l; l = l->next) {
                if (l->mark || (l->start != N && l->end != N)) continue;
                DWQBNode* F = l->start == N ? l->end : l->start;
                if (!F) continue;
                double wF = N->work[2] + (zP - N->z) * (F->y - N->y) - (yP - N->y) * (F->z - N->z);
                for (int j = 0; psi && j < n_cells; ++j) {
                    for (const DWQBCycleEdge* e = Get_Cycle_Edges(j); e; e = e->next) {
                        if (e->line != l) continue;
                        const double sigma = e->a == N ? 1.0 : -1.0;
                        if (l->t_m != 0.0) wF -= sigma * psi[j] * l->length / l->t_m;
                        if (It != 0.0) l->warping_value += sigma * psi[j] / It;
                    }
                }
                if (l->start == N) {
                    l->omega_a = N->work[2];
                    l->omega_e = wF;
                } else {
                    l->omega_e = N->work[2];
                    l->omega_a = wF;
                }
                if (F->mark == 0) {
                    F->mark = 1;
                    F->work[2] = wF;
                }
                l->mark = 1;
            }
            ++N->mark;
            expanded = true;
        }
    }

    // 3. Mean-free ordinates and their extremes.
    auto subtract_mean = [&] {
        double sum = 0.0, area = 0.0;
        for (DWQBLine* l = m->line_head; l; l = l->next) {
            sum += l->area * (l->omega_a + l->omega_e) / 2.0;
            area += l->area;
        }
        const double mean = area != 0.0 ? sum / area : 0.0;
        bool first = true;
        for (DWQBLine* l = m->line_head; l; l = l->next) {
            l->omega_a -= mean;
            l->omega_e -= mean;
            for (double w : {l->omega_a, l->omega_e}) {
                if (first) {
                    r.omega_min = r.omega_max = w;
                    first = false;
                }
                r.omega_min = std::min(r.omega_min, w);
                r.omega_max = std::max(r.omega_max, w);
            }
        }
    };
    subtract_mean();
    bool first = true;
    for (const DWQBLine* l = m->line_head; l; l = l->next) {
        if (first) {
            r.warping_value_min = r.warping_value_max = l->warping_value;
            first = false;
        }
        r.warping_value_min = std::min(r.warping_value_min, l->warping_value);
        r.warping_value_max = std::max(r.warping_value_max, l->warping_value);
    }

    // 4. Sectorial products about the pole, warping constant about the shear centre.
    double Rz = 0.0, Ry = 0.0, Ww = 0.0;
    for (const DWQBLine* l = m->line_head; l; l = l->next) {
        if (!l->start || !l->end) continue;
        const double ya = l->start->y - yP, za = l->start->z - zP;
        const double ye = l->end->y - yP, ze = l->end->z - zP;
        const double wa = l->omega_a, we = l->omega_e;
        Rz += l->area * (2.0 * (wa * za + we * ze) + wa * ze + we * za) / 6.0;
        Ry += l->area * (2.0 * (wa * ya + we * ye) + wa * ye + we * ya) / 6.0;
        Ww += l->area * (wa * wa + wa * we + we * we) / 3.0;
    }
    double Iw = Ww + (zM - zP) * Ry + (yP - yM) * Rz;
    if (std::fabs(Iw) < 1e-6) Iw = 0.0;
    m->computed_I_w = Iw;
    r.R_omega_z = Rz;
    r.R_omega_y = Ry;
    r.I_w = Iw;
    r.I_w_S = Iw + (r.z_s - zM) * Ry + (yM - r.y_s) * Rz;

    // 5. Pole to the shear centre.
    for (DWQBLine* l = m->line_head; l; l = l->next) {
        if (!l->start || !l->end) continue;
        l->omega_a += (l->start->y - yP) * (zM - zP) - (l->start->z - zP) * (yM - yP);
        l->omega_e += (l->end->y - yP) * (zM - zP) - (l->end->z - zP) * (yM - yP);
    }
    subtract_mean();

    // 6. int omega (eta^2 + zeta^2) dA with the nodes' principal coordinates.
    double rsum = 0.0;
    for (const DWQBLine* l = m->line_head; l; l = l->next) {
        if (!l->start || !l->end) continue;
        const double ea = l->start->work[0], za = l->start->work[1];
        const double ee = l->end->work[0], ze = l->end->work[1];
        rsum += l->area *
                (2.0 * ((ea * ea + za * za) * l->omega_a + (ee * ee + ze * ze) * l->omega_e) +
                 ((ea + ee) * (ea + ee) + (za + ze) * (za + ze)) * (l->omega_a + l->omega_e)) /
                12.0;
    }

    // 7. A given warping constant scales the ordinates.
    const double Iw_given = m->DWQBGivenValues[DWQB_GIVEN_I_W];
    if ((f.options & DWQB_OPTION_GIVEN_IW) && Iw_given > 0.0) {
        if (std::fabs(Iw) > 0.001) {
            const double k = std::sqrt(std::fabs(Iw_given / Iw));
            r.omega_min *= k;
            r.omega_max *= k;
            r.R_omega_z *= k;
            r.R_omega_y *= k;
            for (DWQBLine* l = m->line_head; l; l = l->next) {
                l->omega_a *= k;
                l->omega_e *= k;
            }
            r.I_w = Iw_given;
            r.I_w_S = Iw_given + (r.z_s - zM) * r.R_omega_y + (yM - r.y_s) * r.R_omega_z;
            r.r_omega = (k * rsum) / Iw_given;
        } else {
            r.r_omega = 0.0;
        }
    } else {
        r.r_omega = std::fabs(Iw) > 0.001 ? rsum / Iw : 0.0;
    }

    // 8. Polar radius of gyration squared.
    r.i_p2 = std::fabs(r.A) > 0.001 ? (r.I_1 + r.I_2) / r.A : 0.0;
}

// ---- outline analysis ----

void Calc_Part_Warping(DWQBResultNode* part) {
    if (!part || part->kind != DWQB_KIND_GROUP || !part->paths) return;
    const int n = part->path_count;
    DWQBPathEntry* entries = part->paths;

    // 1. Clear the nodes of the part and the done bits.
    for (int i = 0; i < n; ++i) {
        entries[i].flags &= ~kEntryDone;
        const DWQBLine* l = entries[i].line;
        if (!l) continue;
        for (DWQBNode* node : {l->start, l->end}) {
            if (!node) continue;
            node->mark &= ~kNodeKnown;
            node->work[2] = 0.0;
        }
    }

    // 2. Starting value.
    bool started = false;
    for (int i = 0; i < n && !started; ++i) {
        const DWQBLine* l = entries[i].line;
        if (!l || !l->leaf || (!l->start && !l->end)) continue;
        const double wa = DWQB_Value(l->leaf, DWQB_V_OMEGA_A);
        const double we = DWQB_Value(l->leaf, DWQB_V_OMEGA_E);
        DWQBNode* node;
        double w;
        if (entries[i].flags & DWQB_PATH_BRANCH_START) {
            if (entries[i].flags & DWQB_PATH_BACKWARD) {
                node = l->start;
                w = wa;
            } else {
                node = l->end;
                w = l->end == l->start ? wa : we;
            }
        } else if (l->start) {
            node = l->start;
            w = wa;
        } else {
            node = l->end;
            w = we;
        }
        if (!node) continue;
        node->mark |= kNodeKnown;
        node->work[2] = w;
        started = true;
    }
    if (!started) return;

    // 3./4. Passes until none completes an entry.
    int done = 0;
    for (bool progress = true; progress;) {
        progress = false;
        for (int i = 0; i < n; ++i) {
            DWQBPathEntry& e = entries[i];
            DWQBLine* l = e.line;
            if ((e.flags & kEntryDone) || !l || !l->leaf || !l->start || !l->end) continue;
            double& wa = DWQB_Value(l->leaf, DWQB_V_OMEGA_A);
            double& we = DWQB_Value(l->leaf, DWQB_V_OMEGA_E);
            const bool ka = (l->start->mark & kNodeKnown) != 0;
            const bool ke = (l->end->mark & kNodeKnown) != 0;
            if (e.flags & DWQB_PATH_BRANCH_START) {
                // Matched at the far end only (the path's cut is at its near end).
                const bool backward = (e.flags & DWQB_PATH_BACKWARD) != 0;
                DWQBNode* far = backward ? l->start : l->end;
                if (!(far->mark & kNodeKnown)) continue;
                const double shift = far->work[2] - (backward ? wa : we);
                wa += shift;
                we += shift;
            } else if (ka != ke) {
                // Matched at the known end; the other end becomes known.
                DWQBNode* known = ka ? l->start : l->end;
                DWQBNode* other = ka ? l->end : l->start;
                const double shift = known->work[2] - (ka ? wa : we);
                wa += shift;
                we += shift;
                other->mark |= kNodeKnown;
                other->work[2] = ka ? we : wa;
            } else {
                continue;
            }
            e.flags |= kEntryDone;
            ++done;
            progress = true;
        }
    }
    if (done != n) DWQB_Console("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", done, n);
}

void Calc_Part_Shear_Centre(const double* v, double* rec) {
    if (!rec) return;
    std::memset(rec, 0, DWQB_SHEAR_CENTRE_VALUES * sizeof(double));
    if (!v) return;
    const double A = DWQB_Value(v, DWQB_V_CL_A);
    if (A == 0.0) return;
    const double Sy = DWQB_Value(v, DWQB_V_CL_INT_Y), Sz = DWQB_Value(v, DWQB_V_CL_INT_Z);
    const double Syy = DWQB_Value(v, DWQB_V_CL_INT_YY), Syz = DWQB_Value(v, DWQB_V_CL_INT_YZ);
    const double Szz = DWQB_Value(v, DWQB_V_CL_INT_ZZ);
    const double c1 = DWQB_Value(v, DWQB_V_CL_INT_YYY), c2 = DWQB_Value(v, DWQB_V_CL_INT_YYZ);
    const double c3 = DWQB_Value(v, DWQB_V_CL_INT_YZZ), c4 = DWQB_Value(v, DWQB_V_CL_INT_ZZZ);
    const double Sw = DWQB_Value(v, DWQB_V_INT_W), Syw = DWQB_Value(v, DWQB_V_INT_YW);
    const double Szw = DWQB_Value(v, DWQB_V_INT_ZW), Sww = DWQB_Value(v, DWQB_V_INT_WW);
    const double Swyy = DWQB_Value(v, DWQB_V_INT_WYY), Swzz = DWQB_Value(v, DWQB_V_INT_WZZ);
    const double ys = Sy / A, zs = Sz / A;
    const double Iy = Szz - A * zs * zs, Iz = Syy - A * ys * ys, Iyz = Syz - A * ys * zs;
    const double wbar = Sw / A;
    const double Iyw = Syw - ys * Sw, Izw = Szw - zs * Sw;
    const double D = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
    const double p = (Iy + Iz + D) / 2.0, q = (Iy + Iz - D) / 2.0;
    double yM = ys, zM = zs, correction = 0.0;
    const double Pz = Szw - 2.0 * zs * Sw + zs * Syz - ys * Szz;
    const double Py = Syw - 2.0 * ys * Sw + zs * Syy - ys * Syz;
    if (!(std::fabs(p) < 1e-6 * std::fabs(q) || std::fabs(q) < 1e-6 * std::fabs(p))) {
        const double pq = p * q;
        const double d = pq > 0.0 ? 1.0 / pq : pq;
        yM = (Iz * Izw - Iyz * Iyw) * d;
        zM = (Iyz * Izw - Iy * Iyw) * d;
        correction = (yM - ys) * Pz + (zs - zM) * Py;
    }
    rec[DWQB_SC_Y_M] = yM;
    rec[DWQB_SC_Z_M] = zM;
    rec[DWQB_SC_OMEGA_MIN] = DWQB_Value(v, DWQB_V_OMEGA_MIN);
    rec[DWQB_SC_OMEGA_MAX] = DWQB_Value(v, DWQB_V_OMEGA_MAX);
    rec[DWQB_SC_P_Z] = Pz;
    rec[DWQB_SC_P_Y] = Py;
    const double Iw = Sww - A * wbar * wbar - (zM * (ys * Sw - Syw) + yM * (Szw - zs * Sw));
    if (Iw >= 1e-6 * A * (DWQB_Value(v, DWQB_V_IT_OPEN) + DWQB_Value(v, DWQB_V_IT_CELLS))) {
        rec[DWQB_SC_I_W] = Iw;
        rec[DWQB_SC_I_W_S] = Iw + correction;
        if (Iw > 0.0) {
            rec[DWQB_SC_R_OMEGA] =
                (Swyy + Swzz - yM * (c2 + c4) + zM * (c1 + c3) - (wbar + ys * zM - yM * zs) * (Syy + Szz)) / Iw;
        }
    } else {
        rec[DWQB_SC_I_W] = 0.0;
        rec[DWQB_SC_I_W_S] = correction;
    }
}

int Warping_Root_Enter(DWQBResultNode* root, void* user) {
    auto* pass = static_cast<DWQBWarpingPass*>(user);
    if (!pass) return 1;
    pass->flag = 0;
    pass->root = root;
    Calc_Part_Shear_Centre(root ? root->values : nullptr, pass->root_centre);
    if (root) {
        const double A = DWQB_Value(root, DWQB_V_CL_A);
        double& Iw = pass->root_centre[DWQB_SC_I_W];
        if (std::fabs(Iw) < 1e-6 * std::fabs(A * A * A)) Iw = 0.0;
    }
    for (DWQBNode* n = Get_DWQB_Model()->node_head; n; n = n->next) {
        n->mark = 0;
        n->index = n->use_count;
        for (double& w : n->work) w = 0.0;
    }
    return 1;
}

int Warping_Part_Enter(DWQBResultNode* part, void* user) {
    auto* pass = static_cast<DWQBWarpingPass*>(user);
    if (!pass) return 1;
    pass->have_extremes = 0;
    pass->omega_min = pass->omega_max = 0.0;
    Calc_Part_Shear_Centre(part ? part->values : nullptr, pass->part_centre);
    return 1;
}

void Shift_Sectorial_Integrals(double* target, const double* values, double m) {
    const double A = DWQB_Value(values, DWQB_V_CL_A);
    DWQB_Value(target, DWQB_V_INT_WW) += m * (m * A - 2.0 * DWQB_Value(values, DWQB_V_INT_W));
    DWQB_Value(target, DWQB_V_INT_W) -= m * A;
    DWQB_Value(target, DWQB_V_INT_YW) -= m * DWQB_Value(values, DWQB_V_CL_INT_Y);
    DWQB_Value(target, DWQB_V_INT_ZW) -= m * DWQB_Value(values, DWQB_V_CL_INT_Z);
    DWQB_Value(target, DWQB_V_INT_WYY) -= m * DWQB_Value(values, DWQB_V_CL_INT_YY);
    DWQB_Value(target, DWQB_V_INT_WYZ) -= m * DWQB_Value(values, DWQB_V_CL_INT_YZ);
    DWQB_Value(target, DWQB_V_INT_WZZ) -= m * DWQB_Value(values, DWQB_V_CL_INT_ZZ);
}

int Shift_Leaf_Warping(DWQBPathEntry* entry, void* user) {
    auto* s = static_cast<DWQBNormalisation*>(user);
    if (!entry || !entry->line || !entry->line->leaf || !s) return 1;
    DWQBResultNode* leaf = entry->line->leaf;
    const double m = s->m;
    double* v = leaf->values;
    DWQB_Value(v, DWQB_V_OMEGA_A) -= m;
    DWQB_Value(v, DWQB_V_OMEGA_E) -= m;
    DWQB_Value(v, DWQB_V_REF_Y) = s->o_1;
    DWQB_Value(v, DWQB_V_REF_Z) = s->o_2;
    Shift_Sectorial_Integrals(v, v, m);
    return 1;
}

double Line_Warping_Ordinate(const DWQBLine* line, double u) {
    if (!line) return 0.0;
    double y, z;
    return OrdinateAndPoint(line, u, &y, &z);
}

int Calc_Line_Warping_Flow(DWQBPathEntry* entry, void* user) {
    auto* pass = static_cast<DWQBWarpingPass*>(user);
    if (!entry || !pass || !entry->line || !entry->line->leaf) return 1;
    DWQBLine* l = entry->line;
    DWQBResultNode* leaf = l->leaf;
    // Ordinates about the shear centre of the whole section.
    const double yM = pass->root_centre[DWQB_SC_Y_M], zM = pass->root_centre[DWQB_SC_Z_M];

    // 1./2. Sectorial flow over the line and its deviations from the chord.
    const double Q = SectorialFlow(l, 1.0, yM, zM);
    const double samples[DWQB_FLOW_DEVIATIONS] = {-0.6, -0.2, 0.2, 0.6};
    for (int i = 0; i < DWQB_FLOW_DEVIATIONS; ++i) {
        DWQB_Value(leaf, DWQB_V_QW_DEVIATIONS + i) =
            SectorialFlow(l, samples[i], yM, zM) - (samples[i] + 1.0) / 2.0 * Q;
    }

    // 3. End values along the walking direction.
    const bool backward = (entry->flags & DWQB_PATH_BACKWARD) != 0;
    DWQBNode* in = backward ? l->end : l->start;
    DWQBNode* out = backward ? l->start : l->end;
    const double f = (entry->flags & DWQB_PATH_BRANCH_START) || !in ? 0.0 : in->work[3];
    if (backward) {
        DWQB_Value(leaf, DWQB_V_QW_END) = -f;
        DWQB_Value(leaf, DWQB_V_QW_START) = -(f + Q);
    } else {
        DWQB_Value(leaf, DWQB_V_QW_START) = f;
        DWQB_Value(leaf, DWQB_V_QW_END) = f + Q;
    }
    if (in) in->mark |= kNodeVisited;
    if (out) {
        out->mark |= kNodeVisited;
        out->work[3] += f + Q;
    }

    // 4. Extremes of omega_M at twelve points.
    double lo = 0.0, hi = 0.0;
    for (int j = -11; j <= 11; j += 2) {
        const double w = OmegaAbout(l, j / 11.0, yM, zM);
        if (j == -11) {
            lo = hi = w;
        } else {
            lo = std::min(lo, w);
            hi = std::max(hi, w);
        }
    }
    DWQB_Value(leaf, DWQB_V_OMEGA_MIN) = lo;
    DWQB_Value(leaf, DWQB_V_OMEGA_MAX) = hi;
    if (!pass->have_extremes) {
        pass->omega_min = lo;
        pass->omega_max = hi;
        pass->have_extremes = 1;
    } else {
        pass->omega_min = std::min(pass->omega_min, lo);
        pass->omega_max = std::max(pass->omega_max, hi);
    }
    return 1;
}

int Line_Warping_Point_Values(const DWQBLine* line, int mode, double out[DWQB_POINT_VALUES],
                              double u, double y0, double z0, int flag) {
    if (!line || !out) return 1;
    const DWQBResultNode* leaf = line->leaf;
    const double flow = leaf ? Interpolate_Leaf_Flow(leaf, DWQB_V_QW_START, u) : 0.0;
    const double twice_t = line->t_a * (1.0 - u) + line->t_e * (1.0 + u);
    double inv_t = 0.0;
    if (twice_t != 0.0) {
        inv_t = 2.0 / twice_t;
        out[DWQB_WARPING_INV_T] = inv_t;
    }
    out[DWQB_WARPING_FLOW] = flow;
    const double* sc = Get_DWQB_Shear_Centre_Record();
    if (flag == 0) {
        double py = y0, pz = z0;
        const DWQBSectionValues* axes = Get_DWQB_Principal_Axis_Record();
        if (mode == 1 && axes) {
            py += axes->y_s;
            pz += axes->z_s;
        } else if (mode == 2 && sc) {
            py += sc[DWQB_SC_Y_M];
            pz += sc[DWQB_SC_Z_M];
        }
        out[DWQB_WARPING_Y] = py;
        out[DWQB_WARPING_Z] = pz;
        out[DWQB_WARPING_OMEGA] = OmegaAbout(line, u, py, pz);
        return 1;
    }
    out[DWQB_WARPING_FLOW] = flow * inv_t;
    if (sc && sc[DWQB_SC_I_W] > 0.0) {
        out[DWQB_WARPING_Y] = sc[DWQB_SC_Y_M];
        out[DWQB_WARPING_Z] = sc[DWQB_SC_Z_M];
        out[DWQB_WARPING_OMEGA] = OmegaAbout(line, u, sc[DWQB_SC_Y_M], sc[DWQB_SC_Z_M]) / sc[DWQB_SC_I_W];
    }
    return 1;
}

int Find_Warping_Extremes(int mode, double y_0, double z_0, int n, int flag,
                          double minima[DWQB_POINT_VALUES], double maxima[DWQB_POINT_VALUES]) {
    DWQBWarpingSearch search{};
    search.mode = mode;
    search.n = n;
    search.flag = flag;
    search.y_0 = y_0;
    search.z_0 = z_0;
    return Walk_Point_Extremes(Line_Warping_Extremes, &search, &search.extremes, minima, maxima);
}
