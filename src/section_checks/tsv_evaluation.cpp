// TSV method, evaluation: the split of the eight internal forces onto the plates, the plate
// checks of shear and torsion with the von Mises reduction of the yield strength, the limits of
// the normal force and the bending moment from the reduced plate capacities, and the
// load-increase search for the load factor of the limit state.
//
// No state: every evaluation starts from a cleared result record.
#include "section_checks/tsv_method.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <numbers>

#include "section_checks/root_search.h"

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kPi = std::numbers::pi;
constexpr double kDegenerate = 1000.0;  // ratio of a degenerate range

void Init_Result(TSVResult* r) {
    *r = TSVResult{};
    // rho_w and every partial utilisation: not determined.
    r->rho_w = r->U_tau = r->U_tau_o = r->U_tau_u = r->U_tau_w = -1.0;
    r->U_MS = r->U_MS_o = r->U_MS_u = r->U_N = r->U_My = -1.0;
}

// Ratio of x to the side of the range [lo, hi] (all measured from the range's middle) that x
// lies on; 1000 for a degenerate range.  (A zero x gives +0, never -0.)
double Centred_Ratio(double x, double lo, double hi) {
    if (x < lo) return lo < 0 ? x / lo : kDegenerate;
    if (x <= hi) {
        if (x <= 0 && lo < 0) return x / lo + 0.0;
        if (x >= 0 && hi > 0) return x / hi;
        return kDegenerate;
    }
    return hi > 0 ? x / hi : kDegenerate;
}

// Shear stress of a plate b x t under V and torsion T: tau_V = V/A and the plastic torsion
// stress of a thin rectangle tau_T = 2 |T| / ((2b - t) t²), combined as sqrt(tau_V² + tau_T²)
// + tau_T.
double Plate_Shear(double V, double T, double b, double t) {
    const double A = b * t;
    const double tau_V = A != 0.0 ? V / A : 0.0;
    const double den = (2 * b - t) * t * t;
    const double tau_T = den != 0.0 ? 2 * std::fabs(T) / den : 0.0;
    return std::sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T;
}

// The forces in the section axes and the moments about the reference point.
struct Loading {
    double N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_w;  // section axes
    double M_y_ref, M_z_ref;
};

Loading Section_Axes(const SectionInternalForces& f, const TSVInput& in) {
    Loading l{f.N, f.V_y, f.V_z, f.M_xp, f.M_y, f.M_z, f.M_xs, f.M_w, 0, 0};
    if (in.alpha != 0.0) {
        const double c = std::cos(in.alpha), s = std::sin(in.alpha);
        l.V_y = c * f.V_y - s * f.V_z;
        l.V_z = c * f.V_z + s * f.V_y;
        l.M_y = c * f.M_y - s * f.M_z;
        l.M_z = s * f.M_y + c * f.M_z;
    }
    l.M_y_ref = l.M_y + f.N * (in.z_S - in.z_ref);
    l.M_z_ref = l.M_z - f.N * (in.y_S - in.y_ref);
    return l;
}

// One flange: normal-force limits under its in-plane moment M_Sa (EN 1993-1-1 6.2.1 for a
// rectangle b x t whose centre lies e off the reference axis; xi = 2e/b).
struct FlangeLimits {
    double U_MS = 0, N_min = 0, N_max = 0;
};

FlangeLimits Flange(double A, double b, double e, double M_Sa, double f_y, double rho) {
    FlangeLimits r;
    if (A <= 0) return r;
    const double N_pl = A * f_y * rho;
    const double xi = b != 0.0 ? 2 * e / b : 0.0;
    const double M_pl = b * N_pl / 4;
    const double m = M_pl != 0.0 ? M_Sa / M_pl : 0.0;
    r.U_MS = std::fabs(m) / (1 + xi * xi);
    if (r.U_MS > 1) return r;
    const double q = 1 + xi * xi;
    r.N_min = m < 2 * xi ? (xi - std::sqrt(q + m)) * N_pl : -(std::sqrt(q - m) + xi) * N_pl;
    r.N_max = -m < 2 * xi ? (std::sqrt(q - m) - xi) * N_pl : (std::sqrt(q + m) + xi) * N_pl;
    return r;
}

// Kinds 2 and 3: two flanges (or one) and a web.  Returns the search-allowed flag (1).
int Evaluate_Plates(const SectionInternalForces& f, double f_y, const TSVInput& in, const Loading& l, TSVResult* r) {
    const double N = f.N;
    const double A_o = in.b_o > 0 && in.t_o > 0 ? in.b_o * in.t_o : 0.0;
    const double A_u = in.b_u > 0 && in.t_u > 0 ? in.b_u * in.t_u : 0.0;
    const double A_w = in.h_w > 0 && in.t_w > 0 ? in.h_w * in.t_w : 0.0;
    const double A = A_o + A_u + A_w;
    if (A_o > 0) r->flags |= TSV_FLAG_TOP_FLANGE;
    if (A_u > 0) r->flags |= TSV_FLAG_BOTTOM_FLANGE;
    if (A_w > 0) r->flags |= TSV_FLAG_WEB;
    const double e_o = in.y_o - in.y_ref, e_u = in.y_u - in.y_ref;
    const double a_o = in.z_o - in.z_ref, a_u = in.z_u - in.z_ref;
    const double a_f = in.z_u - in.z_o;
    const double dy = A != 0.0 ? (A_o * e_o + A_u * e_u + A_w * (in.y_w - in.y_ref)) / A : 0.0;
    const double dz = A != 0.0 ? (A_o * a_o + A_u * a_u + A_w * (in.z_w - in.z_ref)) / A : 0.0;
    const double IT_o = A_o * in.t_o * in.t_o / 3, IT_u = A_u * in.t_u * in.t_u / 3, IT_w = A_w * in.t_w * in.t_w / 3;
    const double IT = IT_o + IT_u + IT_w;
    if (A_w <= 0 || (A_o <= 0 && A_u <= 0)) return 1;
    r->flags |= TSV_FLAG_EVALUATED;

    // Moments about the reference point with N at the plates' centroid.
    const double M_y_c = l.M_y + N * dz, M_z_c = l.M_z - N * dy;
    const double M_y_s = M_y_c - N * dz;

    // Flange shear forces and in-plane moments: V_y and M_z go to the flanges by the lever
    // rule; torsion about the shear centre and the bimoment make opposite flange forces.
    double V_o = 0, V_u = 0, M_Sa_o = 0, M_Sa_u = 0;
    if (A_o > 0 && A_u > 0) {
        if (a_f != 0.0) {
            const double M_x = l.V_z * (in.y_M - in.y_ref) + l.M_xs - l.V_y * (in.z_M - in.z_ref);
            const double c_N = A != 0.0 ? -(A_o * e_o * a_o + A_u * e_u * a_u) / A : 0.0;
            const double B = l.M_w + c_N * N + l.M_y * (in.y_M - in.y_ref) + l.M_z * (in.z_M - in.z_ref);
            V_o = (a_u * l.V_y + M_x) / a_f;
            V_u = (-a_o * l.V_y - M_x) / a_f;
            M_Sa_o = (a_u * M_z_c - B) / a_f;
            M_Sa_u = (B - a_o * M_z_c) / a_f;
        }
    } else if (A_o > 0) {
        V_o = l.V_y, M_Sa_o = M_z_c;
    } else {
        V_u = l.V_y, M_Sa_u = M_z_c;
    }
    const double V_s = l.V_z;
    const double M_xp_o = IT != 0.0 ? l.M_xp * IT_o / IT : 0.0;
    const double M_xp_u = IT != 0.0 ? l.M_xp * IT_u / IT : 0.0;
    const double M_xp_s = IT != 0.0 ? l.M_xp * IT_w / IT : 0.0;
    r->V_o = V_o, r->V_u = V_u, r->V_s = V_s;
    r->M_xp_o = M_xp_o, r->M_xp_u = M_xp_u, r->M_xp_s = M_xp_s;
    r->M_Sa_o = M_Sa_o, r->M_Sa_u = M_Sa_u;
    r->N = N, r->M_c = M_y_c, r->M_y_s = M_y_s;

    // Shear and torsion of each plate; the yield strength reduced by rho = sqrt(1 - U_tau²).
    const double tau_R = f_y / kSqrt3;
    double rho_o = 1, rho_u = 1, rho_w = 1;
    if (tau_R == 0.0) {
        r->U_tau_o = r->U_tau_u = r->U_tau_w = r->U_tau = 0.0;
    } else {
        r->U_tau_o = Plate_Shear(V_o, M_xp_o, in.b_o, in.t_o) * kSqrt3 / f_y;
        r->U_tau_u = Plate_Shear(V_u, M_xp_u, in.b_u, in.t_u) * kSqrt3 / f_y;
        r->U_tau_w = Plate_Shear(V_s, M_xp_s, in.h_w, in.t_w) * kSqrt3 / f_y;
        r->U_tau = std::fmax(r->U_tau_o, std::fmax(r->U_tau_u, r->U_tau_w));
        if (r->U_tau > 1) return 1;
        rho_o = std::sqrt(1 - r->U_tau_o * r->U_tau_o);
        rho_u = std::sqrt(1 - r->U_tau_u * r->U_tau_u);
        rho_w = std::sqrt(1 - r->U_tau_w * r->U_tau_w);
    }
    r->f_y = f_y, r->tau_R = tau_R;
    r->flags |= TSV_FLAG_REDUCTION | TSV_FLAG_EVALUATED;
    r->rho_o = rho_o, r->rho_u = rho_u, r->rho_w = rho_w;

    // Plate capacities.
    const FlangeLimits o = Flange(A_o, in.b_o, e_o, M_Sa_o, f_y, rho_o);
    const FlangeLimits u = Flange(A_u, in.b_u, e_u, M_Sa_u, f_y, rho_u);
    const double N_pl_w = A_w * f_y * rho_w;
    r->U_MS_o = o.U_MS, r->U_MS_u = u.U_MS;
    r->U_MS = std::fmax(o.U_MS, u.U_MS);
    if (r->U_MS > 1) return 1;

    r->N_min_o = o.N_min, r->N_max_o = o.N_max;
    r->N_min_u = u.N_min, r->N_max_u = u.N_max;
    r->N_min_w = -N_pl_w, r->N_max_w = N_pl_w;
    r->N_min = o.N_min + u.N_min - N_pl_w;
    r->N_max = o.N_max + u.N_max + N_pl_w;
    const double N_mid = (o.N_min + u.N_min + o.N_max + u.N_max) / 2;
    r->flags |= TSV_FLAG_N_LIMITS;
    r->U_N = Centred_Ratio(N - N_mid, r->N_min - N_mid, r->N_max - N_mid);
    if (r->U_N > 1) return 1;

    // Moment limits for the acting N: the flanges at their limits, the web carrying the rest of
    // N with its reduced plastic moment m_w(n) = h_w/4 (N_pl,w² - n²)/N_pl,w.
    auto m_w = [&](double n) { return N_pl_w > 0 ? in.h_w / 4 * (N_pl_w * N_pl_w - n * n) / N_pl_w : 0.0; };
    const double S1 = o.N_max + u.N_min, S2 = o.N_min + u.N_max;
    double M_min, M_max;
    if (N >= S1 + N_pl_w)
        M_min = a_u * (N - N_pl_w - o.N_max) + a_o * o.N_max;
    else if (N >= S1 - N_pl_w)
        M_min = a_o * o.N_max + a_u * u.N_min - m_w(N - S1);
    else
        M_min = a_o * (N + N_pl_w - u.N_min) + a_u * u.N_min;
    if (N >= S2 + N_pl_w)
        M_max = a_o * (N - N_pl_w - u.N_max) + a_u * u.N_max;
    else if (N >= S2 - N_pl_w)
        M_max = a_o * o.N_min + a_u * u.N_max + m_w(N - S2);
    else
        M_max = a_u * (N + N_pl_w - o.N_min) + a_o * o.N_min;

    // A flange whose centre lies within the web height (built-up sections): the web part beside
    // the flange takes n = 2a N_pl,w / h_w; every combination of the flange limits is tried too.
    const bool top_inside = std::fabs(2 * a_o) < 0.99999 * in.h_w;
    const bool bottom_inside = std::fabs(2 * a_u) < 0.99999 * in.h_w;
    // Flange i inside the web (lever a_i, limits i_min .. i_max), flange j at each of its limits.
    auto inside = [&](double a_i, double i_min, double i_max, double a_j, double j_min, double j_max) {
        const double n_i = 2 * a_i * N_pl_w / in.h_w;
        for (double N_j : {j_min, j_max}) {
            const double lo = N - n_i - N_j, hi = N + n_i - N_j;
            if (lo >= i_min && lo <= i_max) M_min = std::fmin(M_min, a_i * lo + a_j * N_j - m_w(n_i));
            if (hi >= i_min && hi <= i_max) M_max = std::fmax(M_max, a_i * hi + a_j * N_j + m_w(n_i));
        }
    };
    if (top_inside) inside(a_o, o.N_min, o.N_max, a_u, u.N_min, u.N_max);
    if (bottom_inside) inside(a_u, u.N_min, u.N_max, a_o, o.N_min, o.N_max);
    if (top_inside || bottom_inside) {
        for (double N_o : {o.N_min, o.N_max})
            for (double N_u : {u.N_min, u.N_max}) {
                const double n = N - N_o - N_u;
                if (std::fabs(n) > N_pl_w) continue;
                M_min = std::fmin(M_min, a_o * N_o + a_u * N_u - m_w(n));
                M_max = std::fmax(M_max, a_o * N_o + a_u * N_u + m_w(n));
            }
    }
    r->M_min = M_min, r->M_max = M_max;
    r->M_y_s_min = M_min - N * dz, r->M_y_s_max = M_max - N * dz;
    const double mid = (r->M_y_s_min + r->M_y_s_max) / 2;
    r->U_My = Centred_Ratio(M_y_s - mid, r->M_y_s_min - mid, r->M_y_s_max - mid);
    r->U = std::fmax(std::fmax(r->U_N, r->U_My), std::fmax(r->U_MS, r->U_tau));
    r->flags |= TSV_FLAG_COMPLETE | TSV_FLAG_EVALUATED | TSV_FLAG_U_VALID;
    return 1;
}

// Kinds 1 and 14: tube or circular bar, D = h_w and wall t = t_w (a bar t = D/2).
int Evaluate_Tube(const SectionInternalForces& f, double f_y, const TSVInput& in, const Loading& l, TSVResult* r) {
    const double D = in.h_w, t = in.t_w;
    if (!(t > 0 && D > 0 && t < D)) return 1;
    const double r_a = D / 2, r_i = r_a - t;
    r->flags = TSV_FLAG_EVALUATED | TSV_FLAG_WEB | TSV_FLAG_TUBE;
    const double V = std::hypot(l.V_y, l.V_z), M = std::hypot(l.M_y_ref, l.M_z_ref);
    r->V_s = V, r->M_xp_s = l.M_xp, r->N = f.N, r->M_c = r->M_y_s = M;

    const double a2 = r_a * r_a - r_i * r_i, a3 = r_a * r_a * r_a - r_i * r_i * r_i;
    const double tau = (a2 != 0.0 ? V / (2 * a2) : 0.0) + (a3 != 0.0 ? std::fabs(l.M_xp) * 3 / (2 * kPi * a3) : 0.0);
    const double tau_R = f_y / kSqrt3;
    double rho = 1.0;
    if (tau_R == 0.0) {
        r->U_tau_w = r->U_tau = 0.0;
    } else {
        r->U_tau_w = r->U_tau = tau * kSqrt3 / f_y;
        if (r->U_tau > 1) return 1;
        rho = std::sqrt(1 - r->U_tau * r->U_tau);
    }
    r->f_y = f_y, r->tau_R = tau_R;
    r->flags |= TSV_FLAG_REDUCTION;
    r->rho_w = rho;

    const double N_pl = kPi * f_y * a2 * rho;
    r->N_min = r->N_min_w = -N_pl;
    r->N_max = r->N_max_w = N_pl;
    r->U_N = N_pl > 0 ? std::fabs(f.N) / N_pl : kDegenerate;
    if (r->U_N > 1) return 1;

    // M_R = M_pl cos(pi/2 N/N_pl) of the plastic ring.
    const double M_pl = 4.0 / 3.0 * f_y * rho * a3;
    const double M_R = M_pl * std::sin((1 - r->U_N) * kPi / 2);
    r->M_min = r->M_y_s_min = -M_R;
    r->M_max = r->M_y_s_max = M_R;
    const double m = M_pl > 0 ? M / M_pl : kDegenerate;
    const double phi = m <= 1 ? 2 / kPi * std::asin(m) : m;
    r->U_My = std::fmax(r->U_N + phi, m);
    r->U = std::fmax(r->U_My, std::fmax(r->U_tau, r->U_N));
    r->flags = TSV_FLAG_COMPLETE | TSV_FLAG_EVALUATED | TSV_FLAG_WEB | TSV_FLAG_TUBE | TSV_FLAG_U_VALID;
    return 1;
}

// Kind 15: solid rectangle h x b (h along z).  Bending about the long side first:
// U_a = sqrt(U_N² + mu_a²) + mu_a solves M_a/M_pl,a = 1 - n² at U_a = 1; the second moment
// then with U_a in place of U_N.  Returns the search-allowed flag (0).
int Evaluate_Rectangle(const SectionInternalForces& f, double f_y, const TSVInput& in, const Loading& l,
                       TSVResult* r) {
    const double h = in.h_w, b = in.t_w;
    if (!(h > 0 && b > 0)) return 0;
    const double V = std::hypot(l.V_y, l.V_z);
    r->V_s = V, r->M_xp_s = l.M_xp, r->N = f.N;
    r->M_Sa_o = r->M_Sa_u = l.M_z_ref;
    r->M_c = r->M_y_s = l.M_y_ref;
    const bool upright = b <= h;
    const double L = upright ? h : b, s = upright ? b : h;
    const double M_a = upright ? l.M_y_ref : l.M_z_ref, M_b = upright ? l.M_z_ref : l.M_y_ref;

    const double A = s * L;
    const double tau_V = A != 0.0 ? V / A : 0.0;
    const double den = s * s * (2 * L - s);
    const double tau_T = den != 0.0 ? 2 * std::fabs(l.M_xp) / den : 0.0;
    const double tau_R = f_y / kSqrt3;
    r->U_tau = tau_R != 0.0 ? (std::sqrt(tau_V * tau_V + tau_T * tau_T) + tau_T) * kSqrt3 / f_y : 0.0;
    r->U_tau_w = r->U_tau;
    r->tau_R = tau_R, r->f_y = f_y;
    r->rho_w = 1.0;
    r->flags = TSV_FLAG_COMPLETE | TSV_FLAG_EVALUATED | TSV_FLAG_RECTANGLE | TSV_FLAG_WEB | TSV_FLAG_U_VALID;

    const double N_pl = f_y * A;
    r->N_min = r->N_min_w = -N_pl;
    r->N_max = r->N_max_w = N_pl;
    r->U_N = N_pl > 0 ? std::fabs(f.N) / N_pl : kDegenerate;
    const double mu_a = N_pl > 0 ? 2 * std::fabs(M_a) / (L * N_pl) : kDegenerate;
    const double U_a = std::sqrt(r->U_N * r->U_N + mu_a * mu_a) + mu_a;
    const double mu_b = N_pl > 0 ? 2 * std::fabs(M_b) / (s * N_pl) : kDegenerate;
    const double U_b = std::sqrt(U_a * U_a + mu_b * mu_b) + mu_b;
    r->U = std::sqrt(U_b * U_b + r->U_tau * r->U_tau);
    r->U_My = upright ? U_a : U_b;
    r->U_MS = upright ? U_b : U_a;
    return 0;
}

// ---- Load-increase search ----

// State of the search: the forces, the records and the latest evaluation.
struct Search {
    const SectionInternalForces* forces;
    const SectionStrengths* strengths;
    const TSVInput* input;
    TSVResult* result;
    int status = 0;      // of the latest evaluation
    double lambda = 1.0; // of the latest evaluation
    double U = 0.0;
    bool complete = false;
};

// U(lambda): U of a complete evaluation, else the largest partial utilisation determined.
double Search_U(const TSVResult& r, bool* complete) {
    *complete = (r.flags & TSV_FLAG_COMPLETE) == TSV_FLAG_COMPLETE && r.U >= 0;
    if (*complete) return r.U;
    return std::fmax(std::fmax(std::fmax(r.U_tau, r.U_MS), std::fmax(r.U_N, r.U_My)), 0.0);
}

// eval(lambda): all eight forces times lambda.
bool Eval(Search* s, double lambda) {
    const SectionInternalForces& f = *s->forces;
    const SectionInternalForces scaled{f.N * lambda,    f.V_y * lambda, f.V_z * lambda, f.M_xp * lambda,
                                       f.M_y * lambda,  f.M_z * lambda, f.M_xs * lambda, f.M_w * lambda};
    s->status = Calc_TSV_Utilisation(&scaled, s->strengths, s->input, s->result, nullptr);
    s->lambda = lambda;
    s->U = Search_U(*s->result, &s->complete);
    return s->status != 0;
}

bool Zeroin_Function(double lambda, double* g, void* user) {
    Search* s = static_cast<Search*>(user);
    if (!Eval(s, lambda) || !s->complete) return false;
    *g = s->U - 0.9975;
    return true;
}

// U of the limit state 1/lambda against the U of the given forces: the strong adjustment after
// convergence, the weak one after a search that did not converge.
void Adjust(TSVResult* r, double U_pl, bool strong) {
    const bool valid = (r->flags & TSV_FLAG_U_VALID) != 0;
    if (!strong) {
        if (valid && U_pl > r->U) r->U = U_pl;
        return;
    }
    if (valid) {
        if (r->U <= 1)
            r->U = std::fmax(r->U, U_pl);
        else if (U_pl > 1)
            r->U = U_pl;
    } else {
        r->U = U_pl;
        if (U_pl > 1) r->flags |= TSV_FLAG_U_VALID;
    }
}

// The given forces once more; with lambda > 0 its U adjusted by 1/lambda.
void Finish(Search* s, double lambda, bool strong) {
    if (Eval(s, 1.0) && lambda > 0) Adjust(s->result, 1.0 / lambda, strong);
}

enum { kSteps = 100 };

// The bracketed part: Brent's method on U(lambda) - 0.9975, falling back to regula falsi on
// the bracket as it was.
void Bracketed(Search* s, double lo, double U_lo, double hi, double U_hi) {
    const RootSearchControl control{1e-12, 0.0025, kSteps};
    double root = 0, g = 0;
    if (Find_Root_Zeroin(Zeroin_Function, s, lo, U_lo - 0.9975, hi, U_hi - 0.9975, &control, &root, &g, nullptr) ==
        ROOT_CONVERGED) {
        Finish(s, root, true);
        return;
    }
    for (int step = 0; step < kSteps; ++step) {
        double f = (1 - U_lo) / (U_hi - U_lo);
        f = std::fmin(std::fmax(f, 0.02), 0.98);
        double lambda = lo + f * (hi - lo);
        if (!(lambda > lo && lambda < hi)) lambda = (lo + hi) / 2;
        if (!Eval(s, lambda) || !s->complete || s->U <= U_lo || s->U >= U_hi) {
            Finish(s, lo, U_lo >= 0.995 && U_lo <= 1);
            return;
        }
        if (s->U <= 1)
            lo = lambda, U_lo = s->U;
        else
            hi = lambda, U_hi = s->U;
        if (U_lo >= 0.995 && U_lo <= 1) {
            Finish(s, lo, true);
            return;
        }
    }
    Finish(s, lo, false);
}

// Increasing search from the lower point (lo, U_lo), the latest evaluation at it.
void Increase(Search* s, double lo, double U_lo) {
    bool has_hi = false;
    double hi = 0;
    for (int step = 0; step < kSteps; ++step) {
        double lambda;
        if (has_hi)
            lambda = (lo + hi) / 2;
        else
            lambda = s->U > 0 && 1 / s->U > s->lambda ? 1.1 / s->U : 2 * s->lambda;
        if (!Eval(s, lambda)) break;
        if (s->U > 1) {
            if (!s->complete) {
                hi = lambda, has_hi = true;
                continue;
            }
            Bracketed(s, lo, U_lo, lambda, s->U);
            return;
        }
        if (s->U > U_lo) {
            lo = lambda, U_lo = s->U;
            if (s->U >= 0.995) {
                Finish(s, lambda, true);
                return;
            }
        }
    }
    Finish(s, lo, U_lo >= 0.995 && U_lo <= 1);
}

// Decreasing search from lambda = 1 with U0 > 1.
void Decrease(Search* s, double U0, bool complete0) {
    bool has_hi = complete0;
    double hi = 1.0, U_hi = U0;
    for (int step = 0; step < kSteps; ++step) {
        const double lambda = 1 / s->U < s->lambda ? 0.9 / s->U : s->lambda / 2;
        if (!Eval(s, lambda)) {
            Eval(s, 1.0);
            return;
        }
        if (s->U <= 1) {
            if (s->U >= 0.995) {
                Finish(s, lambda, true);
            } else if (!has_hi) {
                Increase(s, lambda, s->U);
            } else {
                Bracketed(s, lambda, s->U, hi, U_hi);
            }
            return;
        }
        if (s->complete && (!has_hi || s->U < U_hi)) hi = lambda, U_hi = s->U, has_hi = true;
    }
    Eval(s, 1.0);
}

}  // namespace

int Calc_TSV_Utilisation(const SectionInternalForces* forces, const SectionStrengths* strengths,
                         const TSVInput* input, TSVResult* result, int* search_allowed) {
    if (search_allowed) *search_allowed = 1;
    if (!result) return 0;
    Init_Result(result);
    if (!forces || !strengths || !input) return 1;
    const Loading l = Section_Axes(*forces, *input);
    int allowed = 1;
    switch (input->kind) {
    case TSV_KIND_FLANGE_AND_WEB:
    case TSV_KIND_TWO_FLANGES_AND_WEB: allowed = Evaluate_Plates(*forces, strengths->f_y, *input, l, result); break;
    case TSV_KIND_TUBE:
    case TSV_KIND_CIRCULAR_BAR: allowed = Evaluate_Tube(*forces, strengths->f_y, *input, l, result); break;
    case TSV_KIND_RECTANGLE: allowed = Evaluate_Rectangle(*forces, strengths->f_y, *input, l, result); break;
    default: break;
    }
    if (search_allowed) *search_allowed = allowed;
    return 1;
}

int Calc_TSV_Load_Factor(const SectionInternalForces* forces, const SectionStrengths* strengths,
                         const TSVInput* input, TSVResult* result) {
    Search s{forces, strengths, input, result};
    int allowed = 0;
    s.status = Calc_TSV_Utilisation(forces, strengths, input, result, &allowed);
    if (s.status && forces && strengths && input) {
        s.U = Search_U(*result, &s.complete);
        const double U0 = s.U;
        if (allowed && U0 > 0.005 && (U0 < 0.995 || U0 > 1.0)) {
            if (U0 <= 1)
                Increase(&s, 1.0, U0);
            else
                Decrease(&s, U0, s.complete);
        }
    }
    if (result && result->U > 990000) std::printf("tsv: result->U > 0.99e6\n");
    return s.status;
}

int Check_TSV_Section(const SectionInternalForces* forces, const SectionStrengths* strengths,
                      const SectionCheckHead* head, const SectionDimensionRecord* record, const char*,
                      TSVResult* result) {
    if (!record) return Calc_TSV_Load_Factor(forces, strengths, nullptr, result);
    const uint32_t word = Get_Section_Method_Word(head, record);
    const float* e = record->method_data;
    const DWQBResults& r = Get_DWQB_Model()->results;
    TSVInput in{};
    in.mode = static_cast<int>((word >> TSV_WORD_MODE_SHIFT) & TSV_WORD_MODE_MASK);
    in.kind = static_cast<int>(word & TSV_WORD_KIND_MASK);
    in.alpha = r.alpha;
    in.y_S = r.y_s, in.z_S = r.z_s;
    in.y_M = r.y_M, in.z_M = r.z_M;
    in.y_ref = e[TSV_PLATE_Y_REF], in.z_ref = e[TSV_PLATE_Z_REF];
    in.y_o = e[TSV_PLATE_Y_O], in.z_o = e[TSV_PLATE_Z_O], in.b_o = e[TSV_PLATE_B_O], in.t_o = e[TSV_PLATE_T_O];
    in.y_u = e[TSV_PLATE_Y_U], in.z_u = e[TSV_PLATE_Z_U], in.b_u = e[TSV_PLATE_B_U], in.t_u = e[TSV_PLATE_T_U];
    in.y_w = e[TSV_PLATE_Y_W], in.z_w = e[TSV_PLATE_Z_W], in.h_w = e[TSV_PLATE_H_W], in.t_w = e[TSV_PLATE_T_W];
    return Calc_TSV_Load_Factor(forces, strengths, &in, result);
}
