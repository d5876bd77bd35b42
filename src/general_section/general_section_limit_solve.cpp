// Direct and limit-plane solves of the limit state of the general section model, with the
// reference capacities, the start plane and the residual basis they share.
//
// State: none of its own; the solves fill the working state of the equilibrium iteration
// (MaskIteration) and clear its section and target when they end.  The direct solve changes
// the target utilisation only while it runs.
#include "general_section/general_section_limit_solve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "general_section/general_section_integration.h"
#include "general_section/general_section_transform.h"

namespace {

constexpr double Pi = std::numbers::pi;

double Dot(const double* a, const double* b, int n) {
    double s = 0.0;
    for (int i = 0; i < n; i++) s += a[i] * b[i];
    return s;
}

// Resultants shifted to the reference point of the working state.
void Shift_Resultants(const double* R, double* out) {
    const MaskIterationWork& w = MaskIteration;
    out[0] = R[0];
    out[1] = R[1] - w.z_r * R[0];
    out[2] = R[2] + w.y_r * R[0];
    out[3] = R[3];
}

// Direction cosine of the resultants of a plane and the forces over N, My, Mz.
double Plane_Cosine(MaskSection* section, const MaskSectionForces* forces, double x,
                    double angle, double t) {
    MaskLimitPlane plane{angle, t};
    double R[4];
    Calc_Mask_Limit_Plane_Resultants(section, &plane, x, R);
    double r = Mask_Vector_Norm(R, 3), f = Mask_Vector_Norm(forces->f, 3);
    if (r == 0.0 || f == 0.0) return 0.0;
    return Dot(R, forces->f, 3) / (r * f);
}

// The own-strain state {0, 0, 0, -/+10} scaled by target / utilisation when that is positive.
MaskStrainState Own_Strain_Basis(MaskSection* section, double f4, double target) {
    MaskStrainState s{0.0, 0.0, 0.0, f4 < 0.0 ? 10.0 : -10.0};
    double u;
    if (Get_Mask_State_Utilisation(section, &s, &u) && u > 0.0) s.factor *= target / u;
    return s;
}

MaskStrainState Scaled(const MaskStrainState& s, double f) {
    return MaskStrainState{s.angle, s.strain * f, s.curvature * f, s.factor * f};
}

// The working state of a limit solve with n unknowns for forces F: tolerance, the target T
// (four values that outlive the solve; the forces until Shift_Target_Moments), factor x,
// section and reference point.  Returns the tolerance and writes the iteration limit.
double Begin_Limit_Solve(MaskSection* section, const MaskSectionForces& F, double x,
                         const MaskSolverControl* control, double y_r, double z_r, int n,
                         double* T, int* limit) {
    MaskIterationWork& w = MaskIteration;
    double tolerance;
    Get_Mask_Solver_Control(control, &tolerance, limit);
    w.tolerance_squared = tolerance * tolerance;
    for (int i = 0; i < 4; i++) T[i] = F.f[i];
    w.target = T;
    w.x = x;
    w.section = section;
    w.y_r = y_r;
    w.z_r = z_r;
    w.n = n;
    return tolerance;
}

// The direction residuals compare the moments about the reference point, all weights 1.
void Shift_Target_Moments(const MaskSectionForces& F, double y_r, double z_r, double* T) {
    for (double& v : MaskIteration.w) v = 1.0;
    T[1] = F.f[1] - z_r * F.f[0];
    T[2] = F.f[2] + y_r * F.f[0];
}

// Residuals of the direct solve: n - 1 direction residuals and the utilisation residual.
void Direct_Residuals(int n, const double* X, double* v, double* fjac, int ldfjac, int* iflag) {
    if (*iflag != 1 && *iflag != 2) return;
    MaskIterationWork& w = MaskIteration;
    if (!w.basis_built) Build_Mask_Residual_Basis(nullptr);
    MaskStrainState state;
    Mask_State_From_Unknowns(X, n, &state);
    const double target = w.target_utilisation;
    double u = 0.0;
    double ru = Get_Mask_State_Utilisation(w.section, &state, &u) ? target - u : 0.0;

    double R[4], S[4];
    Count_Mask_Resultants(w.section, &state, w.x, R);
    Shift_Resultants(R, S);
    double length = Mask_Vector_Norm(S, n);
    double nh[4] = {0.0, 0.0, 0.0, 0.0};
    if (length > 0.0) {
        for (int i = 0; i < n; i++) nh[i] = S[i] / length;
    } else {
        nh[0] = state.strain < 0.0 ? -1.0 : 1.0;
    }
    double r[3];
    for (int k = 0; k < n - 1; k++) r[k] = Dot(w.basis_p[k], nh, n);

    if (*iflag == 1) {
        for (int k = 0; k < n - 1; k++) v[k] = r[k];
        v[n - 1] = ru;
        if (Dot(v, v, n) <= w.tolerance_squared) *iflag = -1;
        return;
    }

    MaskIntegrationResult K;
    if (!Count_Mask_Stiffness(w.section, &state, w.x, &K) || length == 0.0) {
        for (int j = 0; j < n; j++)
            for (int i = 0; i < n; i++) fjac[i + j * ldfjac] = 0.0;
        return;
    }
    for (int j = 0; j < n; j++) {
        double d[4];
        Shift_Resultants(K.K[j], d);
        double sign = j == 0 ? -1.0 : 1.0;  // X0 = -eps0
        double nd = Dot(nh, d, n);
        for (int k = 0; k < n - 1; k++)
            fjac[k + j * ldfjac] = sign * (Dot(w.basis_p[k], d, n) - r[k] * nd) / length;
        // Utilisation row by central differences.
        double Xm[4], Xp[4];
        for (int i = 0; i < n; i++) Xm[i] = Xp[i] = X[i];
        Xm[j] -= 0.001;
        Xp[j] += 0.001;
        MaskStrainState sm, sp;
        Mask_State_From_Unknowns(Xm, n, &sm);
        Mask_State_From_Unknowns(Xp, n, &sp);
        double um, up;
        bool ok = Get_Mask_State_Utilisation(w.section, &sm, &um) &&
                  Get_Mask_State_Utilisation(w.section, &sp, &up);
        fjac[(n - 1) + j * ldfjac] = ok ? (um - up) * 500.0 : 0.0;
    }
}

// Residuals of the limit-plane solve over X = (t, angle).
void Domain_Residuals(int n, const double* X, double* v, double* fjac, int ldfjac, int* iflag) {
    MaskIterationWork& w = MaskIteration;
    if ((*iflag == 1 || *iflag == 2) && !w.basis_built) Build_Mask_Residual_Basis(nullptr);
    if (*iflag == 1) {
        double R[4];
        if (!Count_Mask_Limit_Plane_Resultants(w.section, X[1], X[0], w.x, R)) {
            v[0] = v[1] = 0.0;
            return;
        }
        MaskLimitPlane plane{X[1], X[0]};
        Domain_Direction_Residuals(&plane, R, v);
        if (v[0] * v[0] + v[1] * v[1] <= w.tolerance_squared) *iflag = -1;
    } else if (*iflag == 2) {
        for (int j = 0; j < n; j++)
            for (int i = 0; i < n; i++) fjac[i + j * ldfjac] = 0.0;
        const double t = X[0], a = X[1];
        const double at[4][2] = {{t, a}, {t - 0.001, a}, {t, a - 0.001}, {t, a + 0.001}};
        double r[4][2];
        for (int p = 0; p < 4; p++) {
            double R[4];
            if (!Count_Mask_Limit_Plane_Resultants(w.section, at[p][1], at[p][0], w.x, R)) return;
            MaskLimitPlane plane{at[p][1], at[p][0]};
            Domain_Direction_Residuals(&plane, R, r[p]);
            if (p == 1) {
                fjac[0] = (r[0][0] - r[1][0]) * 1000.0;
                fjac[1] = (r[0][1] - r[1][1]) * 1000.0;
            }
        }
        fjac[0 + ldfjac] = (r[3][0] - r[2][0]) * 500.0;
        fjac[1 + ldfjac] = (r[3][1] - r[2][1]) * 500.0;
    } else if (*iflag == 3) {
        Limit_Mask_Domain_Step(X[0], v);
    }
}

}  // namespace

void Limit_Mask_Domain_Step(double t, double* step) {
    double d = 2.0;
    bool near_end = false;
    double b = 0.0;
    if (t <= 3.0) {
        b = t;
        near_end = true;
    } else if (t >= 30.0) {
        b = 33.0 - t;
        near_end = true;
    }
    if (near_end) {
        if (std::fabs(b) < 1.0)
            d = 0.5;
        else if (std::fabs(b) < 4.0)
            d = b / 2.0;
    }
    double qt = step[0] / d, qa = step[1] * 2.857142857142857;
    double q = qt * qt + qa * qa;
    if (q > 1.0000000000000002) {
        double s = std::sqrt(q);
        step[0] /= s;
        step[1] /= s;
    }
}

double Mask_Force_Scale(const double* capacities, const MaskSectionForces* forces) {
    double r = 0.001 * Mask_Vector_Norm(capacities, 4);
    double f = Mask_Vector_Norm(forces->f, 4);
    if (f >= r) return 1.0;
    return r < 1000000.0 * f ? r / f : 1000000.0;
}

void Calc_Mask_Reference_Capacities(MaskSection* section, const MaskSectionForces* forces,
                                    double x, double* capacities, double* y_r, double* z_r) {
    MaskIterationWork& w = MaskIteration;
    const double saved_y = w.y_r, saved_z = w.z_r;
    w.y_r = w.z_r = 0.0;
    const double* F = forces->f;
    const bool own = Has_Mask_Section_Prestrain(section) != 0;
    double* C = capacities;
    C[0] = std::fabs(F[0]);
    C[1] = C[2] = 0.0;
    C[3] = std::fabs(F[3]);
    double yr = 0.0, zr = 0.0;

    double R[4];
    MaskLimitPlane uniform{0.0, F[0] > 0.0 ? 33.0 : 0.0};
    if (Calc_Mask_Limit_Plane_Resultants(section, &uniform, x, R)) {
        if (std::fabs(R[0]) > 0.000001 * std::sqrt(R[1] * R[1] + R[2] * R[2])) {
            yr = -R[2] / R[0];
            zr = R[1] / R[0];
        }
        C[0] = std::max(C[0], std::fabs(R[0]));
        C[3] = std::max(C[3], std::fabs(R[3]));
    }
    if (own) {
        MaskStrainState s = Own_Strain_Basis(section, F[3], 1.0);
        if (Calc_Mask_Stress_Resultants(section, &s, x, R)) C[3] = std::max(C[3], std::fabs(R[3]));
    }
    const double M1 = F[1] - zr * F[0], M2 = F[2] + yr * F[0];
    C[1] = std::fabs(M1);
    C[2] = std::fabs(M2);
    MaskLimitPlane bend_y{M1 < 0.0 ? -Pi / 2 : Pi / 2, 12.0};
    if (Calc_Mask_Limit_Plane_Resultants(section, &bend_y, x, R))
        C[1] = std::max(C[1], std::fabs(R[1] - zr * R[0]));
    MaskLimitPlane bend_z{M2 >= 0.0 ? Pi : 0.0, 12.0};
    if (Calc_Mask_Limit_Plane_Resultants(section, &bend_z, x, R))
        C[2] = std::max(C[2], std::fabs(R[2] + yr * R[0]));
    *y_r = yr;
    *z_r = zr;
    w.y_r = saved_y;
    w.z_r = saved_z;
}

void Start_Mask_Limit_Domain(MaskSection* section, const MaskSectionForces* forces, double x,
                             MaskLimitPlane* plane, double y_r, double z_r) {
    MaskIterationWork& w = MaskIteration;
    const double saved_y = w.y_r, saved_z = w.z_r;
    w.y_r = y_r;
    w.z_r = z_r;
    const double* F = forces->f;
    const double N = F[0], M1 = F[1] - z_r * N, M2 = F[2] + y_r * N;

    double phi = std::atan2(N, std::sqrt(M1 * M1 + M2 * M2));
    double t0 = phi > 0.41887902047863906 ? 20.0 : 16.0 + phi * 30.0 / Pi;
    if (N == 0.0 && M1 == 0.0 && M2 == 0.0) t0 = 16.0;

    // Two probes turn the moments into curvature components.
    double r11 = 1.0, r21 = 0.0, r12 = 0.0, r22 = 1.0, det;
    double R[4];
    MaskStrainState s;
    MaskLimitPlane p1{M2 >= 0.0 ? Pi : 0.0, t0};
    if (Calc_Mask_Limit_Plane_Resultants(section, &p1, x, R) &&
        Calc_Mask_Limit_Strain_Plane(section, &p1, &s) && s.curvature != 0.0) {
        double c = std::cos(p1.angle) * s.curvature;
        r11 = (R[1] - z_r * R[0]) / c;
        r21 = (R[2] + y_r * R[0]) / c;
    }
    MaskLimitPlane p2{M1 < 0.0 ? -Pi / 2 : Pi / 2, t0};
    if (Calc_Mask_Limit_Plane_Resultants(section, &p2, x, R) &&
        Calc_Mask_Limit_Strain_Plane(section, &p2, &s) && s.curvature != 0.0) {
        double c = std::sin(p2.angle) * s.curvature;
        r12 = (R[1] - z_r * R[0]) / c;
        r22 = (R[2] + y_r * R[0]) / c;
        det = r11 * r22 - r21 * r12;
    } else {
        det = r11;
    }
    double angle = 0.0;
    if (det == 0.0) {
        if (M1 != 0.0 || M2 != 0.0) angle = std::atan2(M2, M1) + Pi / 2;
    } else {
        double cx = (r22 * M1 - r12 * M2) / det, cy = (r11 * M2 - r21 * M1) / det;
        if (cx != 0.0 || cy != 0.0) angle = std::atan2(cy, cx);
    }

    // Walk along t in steps of 0.5 while the direction cosine grows.
    double c0 = Plane_Cosine(section, forces, x, angle, t0);
    if (c0 < 0.5) {
        double d = N > 0.0 ? 0.5 : -0.5;
        bool up_in = t0 + d >= 0.0 && t0 + d <= 33.0, down_in = t0 - d >= 0.0 && t0 - d <= 33.0;
        double cu = up_in ? Plane_Cosine(section, forces, x, angle, t0 + d) : 0.0;
        double cd = down_in ? Plane_Cosine(section, forces, x, angle, t0 - d) : 0.0;
        double step = 0.0, c = 0.0;
        if (up_in && (!down_in || cu >= cd)) {
            step = d;
            c = cu;
        } else if (down_in) {
            step = -d;
            c = cd;
        }
        if (step != 0.0 && c > c0) {
            double t = t0 + step;
            for (;;) {
                double next = t + step;
                if (next < 0.0 || next > 33.0) break;
                double cn = Plane_Cosine(section, forces, x, angle, next);
                if (!(cn > c)) break;
                t = next;
                c = cn;
            }
            t0 = t;
        }
    }
    plane->angle = angle;
    plane->t = t0;
    w.y_r = saved_y;
    w.z_r = saved_z;
}

void Build_Mask_Residual_Basis(const double* target) {
    MaskIterationWork& w = MaskIteration;
    const double* src = target != nullptr ? target : w.target;
    double g[4] = {1.0, 0.0, 0.0, 0.0};
    double length = src != nullptr ? Mask_Vector_Norm(src, 4) : 0.0;
    if (length > 0.0)
        for (int i = 0; i < 4; i++) g[i] = src[i] / length;
    // Leave out the component nearest to g itself.
    auto closeness = [&](int k) { return std::fabs(1.0 - g[k] * g[k]); };
    int k = 2;
    if (closeness(3) <= closeness(k)) k = 3;
    if (closeness(1) < closeness(k)) k = 1;
    if (closeness(0) < closeness(k)) k = 0;
    int made = 0;
    for (int i = 0; i < 4; i++) {
        if (i == k) continue;
        double* p = w.basis_p[made];
        for (int j = 0; j < 4; j++) p[j] = (i == j ? 1.0 : 0.0) - g[i] * g[j];
        for (int m = 0; m < made; m++) {
            double d = Dot(p, w.basis_p[m], 4);
            for (int j = 0; j < 4; j++) p[j] -= d * w.basis_p[m][j];
        }
        double norm = Mask_Vector_Norm(p, 4);
        if (norm > 1e-14) {
            for (int j = 0; j < 4; j++) p[j] /= norm;
        } else {
            for (int j = 0; j < 4; j++) p[j] = i == j ? 1.0 : 0.0;
        }
        made++;
    }
    for (int i = 0; i < 4; i++) w.basis_g[i] = g[i];
    w.basis_built = 1;
}

int Solve_Mask_Limit_State_Direct(MaskSection* section, const MaskSectionForces* forces,
                                  double x, const MaskSolverControl* control, double y_r,
                                  double z_r, MaskLimitStateResult* result, int flags,
                                  double target_utilisation) {
    if (result == nullptr) return 0;
    result->status = 1;
    if (section == nullptr || forces == nullptr) return 0;
    MaskIterationWork& w = MaskIteration;
    const int n = Mask_Unknown_Count(section);
    const double saved_target_utilisation = w.target_utilisation;
    w.target_utilisation = target_utilisation;
    const MaskSectionForces F = *forces;
    double T[4];
    int limit;
    const double tolerance = Begin_Limit_Solve(section, F, x, control, y_r, z_r, n, T, &limit);
    w.basis_built = 0;

    bool have_start = (flags & 0x1) != 0;
    if (!have_start) {
        result->state = MaskStrainState{0.0, 0.0, 0.0, 0.0};
        MaskLimitPlane plane;
        Start_Mask_Limit_Domain(section, &F, x, &plane, y_r, z_r);
        MaskStrainState s;
        if (Calc_Mask_Limit_Strain_Plane(section, &plane, &s)) {
            s.factor = 0.0;
            result->state = s;
            have_start = true;
        }
        // Own strains: combine the own-strain state and the scaled start state so that their
        // resultants reproduce F best.
        if (have_start && n == 4 && F.f[3] != 0.0) {
            MaskStrainState B = Own_Strain_Basis(section, F.f[3], target_utilisation);
            double RB[4], RT[4];
            Calc_Mask_Stress_Resultants(section, &B, x, RB);
            for (int combinations = 0;; combinations++) {
                double u;
                if (!Get_Mask_State_Utilisation(section, &result->state, &u) || u <= 0.0) break;
                MaskStrainState Ts = Scaled(result->state, target_utilisation / u);
                if (combinations >= 10) break;
                Calc_Mask_Stress_Resultants(section, &Ts, x, RT);
                double bb = Dot(RB, RB, 4), bt = Dot(RB, RT, 4), tt = Dot(RT, RT, 4);
                double fb = Dot(RB, F.f, 4), ft = Dot(RT, F.f, 4);
                double det = bb * tt - bt * bt;
                if (det == 0.0) break;
                double rho_b = (tt * fb - bt * ft) / det, rho_t = (bb * ft - bt * fb) / det;
                MaskStrainState sb = Scaled(B, rho_b), st = Scaled(Ts, rho_t);
                Sum_Mask_Strain_States(&sb, &st, &result->state);
                B = Ts;
                for (int i = 0; i < 4; i++) RB[i] = RT[i];
            }
        }
    }

    Shift_Target_Moments(F, y_r, z_r, T);

    double X[4], fvec[4];
    Mask_Unknowns_From_State(&result->state, n, X);
    int info = 0, iterations = 0;
    Run_Mask_Solver(Direct_Residuals, n, X, fvec, tolerance, limit, &info, &iterations);

    Mask_State_From_Unknowns(X, n, &result->state);
    result->state.angle = Wrap_Mask_Solve_Angle(result->state.angle);
    Calc_Mask_Stress_Resultants(section, &result->state, x, result->resultants.f);
    double fr = Dot(F.f, result->resultants.f, 4), ff = Dot(F.f, F.f, 4);
    result->load_factor = std::fabs(fr) >= 1e10 * ff ? 1e10 : fr / ff;
    result->residual_norm = Mask_Vector_Norm(fvec, n);
    result->iterations = iterations;
    result->utilisation = target_utilisation;
    result->status = info + 1;

    w.section = nullptr;
    w.target = nullptr;
    w.target_utilisation = saved_target_utilisation;
    return result->status == 0 ? 1 : 0;
}

void Domain_Direction_Residuals(const MaskLimitPlane* plane, double* resultants,
                                double* residuals) {
    const MaskIterationWork& w = MaskIteration;
    double* R = resultants;
    R[1] -= w.z_r * R[0];
    R[2] += w.y_r * R[0];
    double length = Mask_Vector_Norm(R, 3);
    double nh[3];
    if (length > 0.0) {
        for (int i = 0; i < 3; i++) nh[i] = R[i] / length;
    } else {
        nh[0] = plane->t >= 16.0 ? 1.0 : -1.0;
        nh[1] = nh[2] = 0.0;
    }
    residuals[0] = Dot(w.basis_p[0], nh, 3);
    residuals[1] = Dot(w.basis_p[1], nh, 3);
}

int Solve_Mask_Limit_Domain(MaskSection* section, const MaskSectionForces* forces, double x,
                            const MaskSolverControl* control, double y_r, double z_r,
                            MaskDomainLimitState* record, int flags) {
    if (section == nullptr || forces == nullptr || record == nullptr) return 0;
    MaskIterationWork& w = MaskIteration;
    const MaskSectionForces F = *forces;
    double T[4];
    int limit;
    const double tolerance = Begin_Limit_Solve(section, F, x, control, y_r, z_r, 2, T, &limit);
    if ((flags & 0x1) == 0) {
        MaskLimitPlane plane;
        Start_Mask_Limit_Domain(section, &F, x, &plane, y_r, z_r);
        record->angle = plane.angle;
        record->t = plane.t;
    }
    Shift_Target_Moments(F, y_r, z_r, T);
    w.basis_built = 0;

    double X[2] = {record->t, record->angle}, fvec[2] = {0.0, 0.0};
    int info = 0, iterations = 0;
    Run_Mask_Solver(Domain_Residuals, 2, X, fvec, tolerance, limit, &info, &iterations);

    record->status = info + 1;
    record->residual_norm = std::sqrt(fvec[0] * fvec[0] + fvec[1] * fvec[1]);
    record->t = X[0];
    double a = std::fmod(X[1], 2.0 * Pi);
    record->angle = Wrap_Mask_Solve_Angle(a);
    MaskLimitPlane plane{record->angle, record->t};
    Calc_Mask_Limit_Plane_Resultants(section, &plane, x, record->resultants.f);
    double fr = Dot(F.f, record->resultants.f, 3), ff = Dot(F.f, F.f, 3);
    record->load_factor = std::fabs(fr) >= 1e10 * ff ? 1e10 : fr / ff;
    record->iterations = iterations;
    w.target = nullptr;
    w.section = nullptr;
    return record->status == 0 ? 1 : 0;
}

int Solve_Mask_Limit_Domain_State(MaskSection* section, const MaskSectionForces* forces,
                                  double x, const MaskSolverControl* control,
                                  MaskDomainLimitState* record, int flags) {
    if (section == nullptr || forces == nullptr || record == nullptr) return 0;
    double C[4], y_r, z_r;
    Calc_Mask_Reference_Capacities(section, forces, x, C, &y_r, &z_r);
    double scale = Mask_Force_Scale(C, forces);
    MaskSectionForces F = *forces;
    if (scale != 1.0)
        for (double& v : F.f) v *= scale;
    record->status = 1;
    int ok = Solve_Mask_Limit_Domain(section, &F, x, control, y_r, z_r, record, flags);
    record->load_factor *= scale;
    return ok;
}
