// Elastic section values and principal axes of the thin-walled line model.
//
// No state of its own: the routines read the model's lines and nodes, the analysis flags of
// the driver and the records they are given, and write DWQBResults, the model's thin-walled
// centroidal moments and the nodes' principal coordinates (work[0], work[1]).
#include "section_engine/dwqb_elastic.h"

#include "section_engine/dwqb_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

double Ratio(double a, double b) {
    return b != 0.0 ? a / b : 0.0;
}

// Modulus I / distance, 0 when the distance is within 0.001 of zero.
double Modulus(double I, double distance) {
    return std::fabs(distance) > 0.001 ? I / distance : 0.0;
}

// The elastic moduli of one axis as summary values: both magnitudes and the governing
// (smaller) one.
void SummaryModuli(double* v, int max_at, int min_at, int governing_at, double W_max, double W_min) {
    v[max_at] = std::fabs(W_max);
    v[min_at] = std::fabs(W_min);
    v[governing_at] = std::min(std::fabs(W_min), std::fabs(W_max));
}

}  // namespace

void Calc_Line_Rectangle_Moments(double y_a, double y_e, double z_a, double z_e, double t,
                                 double* Z, double* Y, double* YZ) {
    double z_sum = 0.0, y_sum = 0.0, yz_sum = 0.0;
    const double dy = y_e - y_a, dz = z_e - z_a;
    const double L = std::sqrt(dy * dy + dz * dz);
    if (L > 0.0) {
        const double ny = -dz / L * t / 2.0, nz = dy / L * t / 2.0;
        const double py[4] = {y_a + ny, y_a - ny, y_e - ny, y_e + ny};
        const double pz[4] = {z_a + nz, z_a - nz, z_e - nz, z_e + nz};
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            const double c = py[i] * pz[j] - py[j] * pz[i];
            z_sum += c * (pz[i] * pz[i] + pz[i] * pz[j] + pz[j] * pz[j]);
            y_sum += c * (py[i] * py[i] + py[i] * py[j] + py[j] * py[j]);
            yz_sum += c * (2.0 * py[i] * pz[i] + py[i] * pz[j] + py[j] * pz[i] + 2.0 * py[j] * pz[j]) / 2.0;
        }
    }
    if (Z) *Z = z_sum;
    if (Y) *Y = y_sum;
    if (YZ) *YZ = yz_sum;
}

void Calc_Section_Moments(void) {
    DWQBModel* m = Get_DWQB_Model();
    DWQBResults& r = m->results;
    const DWQBAnalysisFlags& f = *Get_DWQB_Analysis_Flags();
    const double ys = f.y_s, zs = f.z_s;

    // 1. Thin lines on their chords (always kept for the shear flows).
    double Z0 = 0, Y0 = 0, YZ0 = 0, Zc = 0, Yc = 0, YZc = 0;
    for (const DWQBLine* l = m->line_head; l; l = l->next) {
        if (!l->start || !l->end) continue;
        const double Al = l->area;
        const double ya = l->start->y, za = l->start->z, ye = l->end->y, ze = l->end->z;
        Z0 += Al * (za * za + za * ze + ze * ze) / 3.0;
        Y0 += Al * (ya * ya + ya * ye + ye * ye) / 3.0;
        YZ0 += Al * (ya * ze + ye * za + 2.0 * ya * za + 2.0 * ye * ze) / 6.0;
        const double a_y = ya - ys, a_z = za - zs, e_y = ye - ys, e_z = ze - zs;
        Zc += Al * (a_z * a_z + a_z * e_z + e_z * e_z) / 3.0;
        Yc += Al * (a_y * a_y + a_y * e_y + e_y * e_y) / 3.0;
        YZc += Al * (a_y * e_z + e_y * a_z + 2.0 * a_y * a_z + 2.0 * e_y * e_z) / 6.0;
    }
    m->thin_I_y = Zc;
    m->thin_I_z = Yc;
    m->thin_I_yz = YZc;

    // 2. Full rectangles with their own t^3 terms.
    if (f.own_moments) {
        Z0 = Y0 = YZ0 = Zc = Yc = YZc = 0.0;
        for (const DWQBLine* l = m->line_head; l; l = l->next) {
            if (!l->start || !l->end) continue;
            double z, y, yz;
            Calc_Line_Rectangle_Moments(l->start->y, l->end->y, l->start->z, l->end->z, l->t_m, &z, &y, &yz);
            Z0 += z;
            Y0 += y;
            YZ0 += yz;
            Calc_Line_Rectangle_Moments(l->start->y - ys, l->end->y - ys, l->start->z - zs, l->end->z - zs,
                                        l->t_m, &z, &y, &yz);
            Zc += z;
            Yc += y;
            YZc += yz;
        }
        Z0 /= 12.0;
        Y0 /= 12.0;
        YZ0 /= 12.0;
        Zc /= 12.0;
        Yc /= 12.0;
        YZc /= 12.0;
    }

    // 3. Moments and principal axes, or the given principal values.
    const bool given = (f.options & DWQB_OPTION_GIVEN_ELASTIC) != 0;
    if (!given) {
        r.I_y0 = Z0;
        r.I_z0 = Y0;
        r.I_yz0 = YZ0;
        r.I_y = Zc;
        r.I_z = Yc;
        r.I_yz = YZc;
        Calc_DWQB_Principal_Axes(Zc, Yc, YZc, &r.alpha, &r.I_1, &r.I_2);
    } else {
        const double c = std::cos(r.alpha), s = std::sin(r.alpha);
        r.I_y = r.I_1 * c * c + r.I_2 * s * s;
        r.I_z = r.I_1 * s * s + r.I_2 * c * c;
        r.I_yz = (r.I_2 - r.I_1) * c * s;
        r.I_y0 = r.I_y + r.A * r.z_s * r.z_s;
        r.I_z0 = r.I_z + r.A * r.y_s * r.y_s;
        r.I_yz0 = r.I_yz + r.A * r.y_s * r.z_s;
    }
    r.I_p = r.I_1 + r.I_2;

    // 4. Principal coordinates of the nodes (and the rectangle corners) and their extremes.
    const double c = std::cos(r.alpha), s = std::sin(r.alpha);
    auto eta = [&](double y, double z) { return (y - r.y_s) * c + (z - r.z_s) * s; };
    auto zeta = [&](double y, double z) { return (z - r.z_s) * c - (y - r.y_s) * s; };
    DWQBRunningBox x;  // eta as y, zeta as z
    for (DWQBNode* n = m->node_head; n; n = n->next) {
        n->work[0] = eta(n->y, n->z);
        n->work[1] = zeta(n->y, n->z);
        x.Add(n->work[0], n->work[1]);
    }
    if (f.own_moments) {
        for (const DWQBLine* l = m->line_head; l; l = l->next) {
            if (!l->start || !l->end) continue;
            const double dy = l->end->y - l->start->y, dz = l->end->z - l->start->z;
            const double L = std::sqrt(dy * dy + dz * dz);
            if (L <= 0.0) continue;
            const double ny = -dz / L * l->t_m / 2.0, nz = dy / L * l->t_m / 2.0;
            for (const DWQBNode* n : {l->start, l->end}) {
                x.Add(eta(n->y + ny, n->z + nz), zeta(n->y + ny, n->z + nz));
                x.Add(eta(n->y - ny, n->z - nz), zeta(n->y - ny, n->z - nz));
            }
        }
    }

    // 5. Signed elastic moduli.
    if (!given) {
        r.W_1_top = Modulus(r.I_1, x.z_max);
        r.W_1_bottom = Modulus(r.I_1, x.z_min);
        r.W_2_top = Modulus(r.I_2, x.y_max);
        r.W_2_bottom = Modulus(r.I_2, x.y_min);
    }

    // 6. A principal moment that is practically zero.
    if (std::fabs(r.I_1) < 0.0001 || std::fabs(r.I_2) < 0.0001) m->DWQBStatus = DWQB_STATUS_SINGULAR;

    // 7. Asymmetry values int zeta (eta^2 + zeta^2) dA / I_1 and int eta (..) dA / I_2.
    double s1 = 0.0, s2 = 0.0;
    for (const DWQBLine* l = m->line_head; l; l = l->next) {
        if (!l->start || !l->end) continue;
        const double ea = l->start->work[0], za = l->start->work[1];
        const double ee = l->end->work[0], ze = l->end->work[1];
        s1 += l->area / 12.0 *
              (2.0 * (ze * ee * ee + za * ea * ea) + ((ea + ee) * (ea + ee) + 3.0 * (za * za + ze * ze)) * (za + ze));
        s2 += l->area / 12.0 *
              (2.0 * (ee * ze * ze + ea * za * za) + ((za + ze) * (za + ze) + 3.0 * (ea * ea + ee * ee)) * (ea + ee));
    }
    r.r_1 = std::fabs(r.I_1) > 0.001 ? s1 / r.I_1 : 0.0;
    r.r_2 = std::fabs(r.I_2) > 0.001 ? s2 / r.I_2 : 0.0;
}

void Calc_Part_Principal_Values(const double* v, DWQBSectionValues* r) {
    if (!r) return;
    std::memset(r, 0, sizeof *r);
    if (!v) return;
    Calc_DWQB_Centroidal_Values(DWQB_Value(v, DWQB_V_CL_A), DWQB_Value(v, DWQB_V_CL_INT_Y),
                                DWQB_Value(v, DWQB_V_CL_INT_Z), DWQB_Value(v, DWQB_V_CL_INT_YY),
                                DWQB_Value(v, DWQB_V_CL_INT_YZ), DWQB_Value(v, DWQB_V_CL_INT_ZZ), r);
}

int Regularize_Moment_Matrix(double* Iaa, double* Ibb, double* Iab, double* d) {
    const double a = *Iaa, b = *Ibb, ab = *Iab;
    const double D = std::sqrt((a - b) * (a - b) + 4.0 * ab * ab);
    double p = (a + b + D) / 2.0;
    double q = (a + b - D) / 2.0;
    auto product = [&] {
        const double pq = p * q;
        return pq > 0.0 ? 1.0 / pq : pq;
    };
    if (std::fabs(p) >= 1e-6 * std::fabs(q) && std::fabs(q) >= 1e-6 * std::fabs(p)) {
        if (d) *d = product();
        return 1;
    }
    if (std::fabs(p) < 1e-6 * std::fabs(q)) {
        p = p < 0.0 ? -1e-6 * std::fabs(q) : 1e-6 * std::fabs(q);
    } else {
        q = q < 0.0 ? -1e-6 * std::fabs(p) : 1e-6 * std::fabs(p);
    }
    if (d) *d = product();
    const double beta = std::atan2(-2.0 * ab, a - b) / 2.0;
    const double cb = std::cos(beta), sb = std::sin(beta);
    *Iaa = sb * sb * q + cb * cb * p;
    *Ibb = sb * sb * p + cb * cb * q;
    *Iab = cb * sb * (q - p);
    return 0;
}

int Fill_Section_Summary(DWQBSectionSummary* s, const DWQBResultNode* root,
                         const DWQBSectionValues* P, const double* S) {
    if (!s) return 0;
    std::memset(s, 0, sizeof *s);
    if (!root || !P || !S) return 0;
    double* v = s->values;
    auto pos = [&](int p) { return DWQB_Value(root, p); };
    auto root_sqrt = [](double x) { return std::sqrt(std::fabs(x)); };

    s->parts = root->count;
    s->cells = root->cells;
    v[DWQB_SUM_Y_MIN] = pos(DWQB_V_Y_MIN);
    v[DWQB_SUM_Y_MAX] = pos(DWQB_V_Y_MAX);
    v[DWQB_SUM_Z_MIN] = pos(DWQB_V_Z_MIN);
    v[DWQB_SUM_Z_MAX] = pos(DWQB_V_Z_MAX);
    v[DWQB_SUM_DY_MIN] = P->dy_min;
    v[DWQB_SUM_DY_MAX] = P->dy_max;
    v[DWQB_SUM_DZ_MIN] = P->dz_min;
    v[DWQB_SUM_DZ_MAX] = P->dz_max;
    v[DWQB_SUM_ETA_MIN] = P->eta_min;
    v[DWQB_SUM_ETA_MAX] = P->eta_max;
    v[DWQB_SUM_ZETA_MIN] = P->zeta_min;
    v[DWQB_SUM_ZETA_MAX] = P->zeta_max;
    v[DWQB_SUM_WIDTH_Y] = pos(DWQB_V_Y_MAX) - pos(DWQB_V_Y_MIN);
    v[DWQB_SUM_WIDTH_Z] = pos(DWQB_V_Z_MAX) - pos(DWQB_V_Z_MIN);
    v[DWQB_SUM_WIDTH_ETA] = P->eta_max - P->eta_min;
    v[DWQB_SUM_WIDTH_ZETA] = P->zeta_max - P->zeta_min;
    v[DWQB_SUM_T_MIN] = pos(DWQB_V_T_MIN);
    v[DWQB_SUM_T_MAX] = pos(DWQB_V_T_MAX);
    v[DWQB_SUM_PERIMETER_OUTER] = pos(DWQB_V_PERIMETER_OUTER);
    v[DWQB_SUM_PERIMETER_INNER] = pos(DWQB_V_PERIMETER_INNER);
    v[DWQB_SUM_PERIMETER] = pos(DWQB_V_PERIMETER_OUTER) + pos(DWQB_V_PERIMETER_INNER);

    const double A = P->A;
    const double inv_A = std::fabs(A) > 0.001 ? 1.0 / A : 0.0;
    v[DWQB_SUM_A] = A;
    v[DWQB_SUM_Y_S] = P->y_s;
    v[DWQB_SUM_Z_S] = P->z_s;
    v[DWQB_SUM_ALPHA] = P->alpha;
    v[DWQB_SUM_INT_ZZ] = P->int_zz;
    v[DWQB_SUM_INT_YY] = P->int_yy;
    v[DWQB_SUM_INT_YZ] = P->int_yz;
    v[DWQB_SUM_I_Y] = P->I_y;
    v[DWQB_SUM_I_Z] = P->I_z;
    v[DWQB_SUM_I_YZ] = P->I_yz;
    v[DWQB_SUM_I_Y_RADIUS] = root_sqrt(P->I_y * inv_A);
    v[DWQB_SUM_I_Z_RADIUS] = root_sqrt(P->I_z * inv_A);
    v[DWQB_SUM_I_YZ_RADIUS] = root_sqrt(P->I_yz * inv_A);
    SummaryModuli(v, DWQB_SUM_W_Y_MAX, DWQB_SUM_W_Y_MIN, DWQB_SUM_W_Y, P->W_y_max, P->W_y_min);
    SummaryModuli(v, DWQB_SUM_W_Z_MAX, DWQB_SUM_W_Z_MIN, DWQB_SUM_W_Z, P->W_z_max, P->W_z_min);
    const double Ip = P->I_1 + P->I_2;
    v[DWQB_SUM_I_1] = P->I_1;
    v[DWQB_SUM_I_2] = P->I_2;
    v[DWQB_SUM_I_P] = Ip;

    const double yM = S[DWQB_SC_Y_M], zM = S[DWQB_SC_Z_M];
    const double c = std::cos(P->alpha), sn = std::sin(P->alpha);
    const double eta_M = (yM - P->y_s) * c + (zM - P->z_s) * sn;
    const double zeta_M = (zM - P->z_s) * c - (yM - P->y_s) * sn;
    const double IpM = Ip + A * (eta_M * eta_M + zeta_M * zeta_M);
    v[DWQB_SUM_I_PM] = IpM;
    v[DWQB_SUM_I_1_RADIUS] = root_sqrt(P->I_1 * inv_A);
    v[DWQB_SUM_I_2_RADIUS] = root_sqrt(P->I_2 * inv_A);
    v[DWQB_SUM_I_P_RADIUS] = root_sqrt(Ip * inv_A);
    SummaryModuli(v, DWQB_SUM_W_1_MAX, DWQB_SUM_W_1_MIN, DWQB_SUM_W_1, P->W_1_max, P->W_1_min);
    SummaryModuli(v, DWQB_SUM_W_2_MAX, DWQB_SUM_W_2_MIN, DWQB_SUM_W_2, P->W_2_max, P->W_2_min);
    v[DWQB_SUM_Y_M] = yM;
    v[DWQB_SUM_Z_M] = zM;
    v[DWQB_SUM_DY_M] = yM - P->y_s;
    v[DWQB_SUM_DZ_M] = zM - P->z_s;
    v[DWQB_SUM_ETA_M] = eta_M;
    v[DWQB_SUM_ZETA_M] = zeta_M;
    v[DWQB_SUM_I_W_S] = S[DWQB_SC_I_W_S];
    v[DWQB_SUM_I_W] = S[DWQB_SC_I_W];
    v[DWQB_SUM_I_W_RADIUS] = IpM != 0.0 ? root_sqrt(S[DWQB_SC_I_W] / IpM) : 0.0;
    v[DWQB_SUM_R_OMEGA_Z] = S[DWQB_SC_P_Z];
    v[DWQB_SUM_R_OMEGA_Y] = S[DWQB_SC_P_Y];
    v[DWQB_SUM_OMEGA_MIN] = S[DWQB_SC_OMEGA_MIN];
    v[DWQB_SUM_OMEGA_MAX] = S[DWQB_SC_OMEGA_MAX];
    v[DWQB_SUM_W_OMEGA_MIN] = std::fabs(Ratio(S[DWQB_SC_I_W], S[DWQB_SC_OMEGA_MIN]));
    v[DWQB_SUM_W_OMEGA_MAX] = std::fabs(Ratio(S[DWQB_SC_I_W], S[DWQB_SC_OMEGA_MAX]));
    v[DWQB_SUM_W_OMEGA] = std::min(v[DWQB_SUM_W_OMEGA_MIN], v[DWQB_SUM_W_OMEGA_MAX]);
    v[DWQB_SUM_I_T] = pos(DWQB_V_IT_OPEN) + pos(DWQB_V_IT_CELLS);
    v[DWQB_SUM_I_T_OPEN] = pos(DWQB_V_IT_OPEN);
    v[DWQB_SUM_I_T_CELLS] = pos(DWQB_V_IT_CELLS);
    const double ky = pos(DWQB_V_KAPPA_Y), kz = pos(DWQB_V_KAPPA_Z), kyz = pos(DWQB_V_KAPPA_YZ);
    v[DWQB_SUM_KAPPA_Y] = ky;
    v[DWQB_SUM_KAPPA_Z] = kz;
    v[DWQB_SUM_KAPPA_YZ] = kyz;
    v[DWQB_SUM_A_SHEAR_Y] = ky != 0.0 ? A / ky : A;
    v[DWQB_SUM_A_SHEAR_Z] = kz != 0.0 ? A / kz : A;
    const double k1 = ky * c * c + kz * sn * sn + 2.0 * kyz * sn * c;
    const double k2 = ky * sn * sn + kz * c * c - 2.0 * kyz * sn * c;
    v[DWQB_SUM_KAPPA_1] = k1;
    v[DWQB_SUM_KAPPA_2] = k2;
    v[DWQB_SUM_A_SHEAR_1] = k1 != 0.0 ? A / k1 : A;
    v[DWQB_SUM_A_SHEAR_2] = k2 != 0.0 ? A / k2 : A;
    v[DWQB_SUM_I_PM_RADIUS] = std::sqrt(std::fabs(IpM * inv_A));
    v[DWQB_SUM_BETA_ETA] = P->r_2 - 2.0 * eta_M;
    v[DWQB_SUM_BETA_ZETA] = P->r_1 - 2.0 * zeta_M;
    v[DWQB_SUM_R_OMEGA] = S[DWQB_SC_R_OMEGA];
    return 1;
}
