// Equilibrium iteration of the general section model and the frame of every limit-strain
// solve: working state, unknowns, weights, counters and the solver call.
//
// State: MaskIteration, one static record for the solve under way.  A solve fills it before
// the solver starts and clears section and target when it ends; the residual functions read
// it.  The counters count only integrations made by residual functions, while switched on.
#include "general_section/general_section_equilibrium.h"

#include <cmath>
#include <numbers>

#include "general_section/general_section_integration.h"
#include "general_section/general_section_laws.h"
#include "general_section/general_section_limits.h"
#include "general_section/general_section_transform.h"
#include "general_section/general_section_values.h"
#include "base/base.h"

namespace {

constexpr int AllGroups = MaskSelectConcrete | MaskSelectSteelFlagged | MaskSelectSteelPlain |
                          MaskSelectOther;

constexpr MaskIterationWork Initial_Work() {
    MaskIterationWork w{};
    for (double& v : w.w) v = 1.0;
    w.tolerance_squared = 1e-8;
    w.target_utilisation = 1.0;
    w.required_safety_factor = 1.0;
    return w;
}

// Residuals of the equilibrium solve: weighted, shifted resultants minus the target.
void Equilibrium_Residuals(int n, const double* X, double* v, double* fjac, int ldfjac,
                           int* iflag) {
    MaskIterationWork& w = MaskIteration;
    MaskStrainState state;
    Mask_State_From_Unknowns(X, n, &state);
    if (*iflag == 1) {
        double R[4];
        if (!Count_Mask_Resultants(w.section, &state, w.x, R)) {
            for (int i = 0; i < n; i++) v[i] = 0.0;
            return;
        }
        const double* T = w.target;
        v[0] = w.w[0] * R[0] - T[0];
        v[1] = w.w[1] * (R[1] - w.z_r * R[0]) - T[1];
        v[2] = w.w[2] * (R[2] + w.y_r * R[0]) - T[2];
        if (n == 4) v[3] = w.w[3] * R[3] - T[3];
        double sum = 0.0;
        for (int i = 0; i < n; i++) sum += v[i] * v[i];
        if (sum <= w.tolerance_squared) *iflag = -1;
    } else if (*iflag == 2) {
        MaskIntegrationResult K;
        if (!Count_Mask_Stiffness(w.section, &state, w.x, &K)) {
            for (int j = 0; j < n; j++)
                for (int i = 0; i < n; i++) fjac[i + j * ldfjac] = 0.0;
            return;
        }
        for (int j = 0; j < n; j++) {
            const double* d = K.K[j];
            double sign = j == 0 ? -1.0 : 1.0;  // X0 = -eps0
            double col[4] = {w.w[0] * d[0], w.w[1] * (d[1] - w.z_r * d[0]),
                             w.w[2] * (d[2] + w.y_r * d[0]), w.w[3] * d[3]};
            for (int i = 0; i < n; i++) fjac[i + j * ldfjac] = sign * col[i];
        }
    }
}

}  // namespace

MaskIterationWork MaskIteration = Initial_Work();

void Reset_Mask_Iteration(void) { MaskIteration = Initial_Work(); }

int Set_Mask_Iteration_Counting(int on) {
    int previous = MaskIteration.counting;
    MaskIteration.counting = on;
    return previous;
}

void Reset_Mask_Iteration_Counters(void) {
    MaskIteration.function_count = 0;
    MaskIteration.jacobian_count = 0;
}

void Get_Mask_Iteration_Counters(int* function_count, int* jacobian_count) {
    if (function_count != nullptr) *function_count = MaskIteration.function_count;
    if (jacobian_count != nullptr) *jacobian_count = MaskIteration.jacobian_count;
}

int Mask_Unknown_Count(const MaskSection* section) {
    return Has_Mask_Section_Prestrain(section) != 0 ? 4 : 3;
}

void Mask_Unknowns_From_State(const MaskStrainState* state, int n, double* X) {
    X[0] = -state->strain;
    X[1] = state->curvature * std::cos(state->angle);
    X[2] = state->curvature * std::sin(state->angle);
    if (n == 4) X[3] = state->factor;
}

void Mask_State_From_Unknowns(const double* X, int n, MaskStrainState* state) {
    state->strain = -X[0];
    double k2 = X[1] * X[1] + X[2] * X[2];
    state->curvature = std::sqrt(k2);
    state->angle = k2 > 0.0 ? std::atan2(X[2], X[1]) : 0.0;
    state->factor = n == 4 ? X[3] : 0.0;
}

double Wrap_Mask_Solve_Angle(double angle) {
    if (angle >= 0.0) return angle;
    angle += 2.0 * std::numbers::pi;
    return angle < 2.0 * std::numbers::pi ? angle : 0.0;  // -1e-17 rounds up to 2 pi
}

void Get_Mask_Solver_Control(const MaskSolverControl* control, double* tolerance, int* limit) {
    *tolerance = control != nullptr ? control->tolerance : 0.0001;
    *limit = control != nullptr ? control->iteration_limit : 100;
}

void Run_Mask_Solver(void (*fcn)(int, const double*, double*, double*, int, int*), int n,
                     double* X, double* fvec, double tolerance, int limit, int* info,
                     int* iterations) {
    double fjac[16];
    double wa[34];  // n (n + 13) / 2 for n up to 4
    int maxfev = limit;
    *info = 0;
    *iterations = 0;
    hybrj1(fcn, n, X, fvec, fjac, n, 0.001 * tolerance, &maxfev, info, wa, n * (n + 13) / 2,
           iterations);
}

int Get_Mask_State_Utilisation(MaskSection* section, const MaskStrainState* state, double* u) {
    double out[3];
    if (!Calc_Mask_Strain_Utilisation(section, state, out)) return 0;
    *u = out[2];
    return 1;
}

int Count_Mask_Resultants(MaskSection* section, const MaskStrainState* state, double x,
                          double* out) {
    if (MaskIteration.counting) MaskIteration.function_count++;
    return Calc_Mask_Stress_Resultants(section, state, x, out);
}

int Count_Mask_Stiffness(MaskSection* section, const MaskStrainState* state, double x,
                         MaskIntegrationResult* result) {
    if (MaskIteration.counting) MaskIteration.jacobian_count++;
    return Calc_Mask_Section_Stiffness(section, state, x, result);
}

int Count_Mask_Limit_Plane_Resultants(MaskSection* section, double angle, double t, double x,
                                      double* out) {
    if (MaskIteration.counting) MaskIteration.function_count++;
    MaskLimitPlane plane{angle, t};
    return Calc_Mask_Limit_Plane_Resultants(section, &plane, x, out);
}

double Mask_Vector_Norm(const double* v, int n) {
    double sum = 0.0;
    for (int i = 0; i < n; i++) sum += v[i] * v[i];
    return std::sqrt(sum);
}

void Set_Mask_Residual_Weights(MaskSection* section, const MaskSectionForces* forces) {
    MaskSectionValues values;
    Calc_Mask_Section_Values(section, AllGroups, 3, &values);
    const double* V = values.v;
    const double A = V[MaskValueArea], yc = V[MaskValueCentroidY], zc = V[MaskValueCentroidZ];
    const double I1 = V[MaskValuePrincipal1], I2 = V[MaskValuePrincipal2];
    const double I4 = V[MaskValueOwnStrainMoment];
    const double* F = forces->f;
    double h = A > 0.0 ? 1.0 / A : 1.0;
    double s = I1 * I1 + I2 * I2;
    double r = s > 0.0 ? 1.0 / std::sqrt(s) : 1.0;
    double q = I4 > 0.0 ? 1.0 / I4 : 1.0;
    double m1 = F[1] - zc * F[0], m2 = F[2] + yc * F[0];
    double v = h * F[0] * F[0] + r * (m1 * m1 + m2 * m2) + q * F[3] * F[3];
    double* w = MaskIteration.w;
    if (v > 0.0) {
        w[0] = std::sqrt(h / v);
        w[1] = w[2] = std::sqrt(r / v);
        w[3] = std::sqrt(q / v);
    } else {
        w[0] = w[1] = w[2] = w[3] = 1.0;
    }
}

void Set_Mask_Weighted_Target(MaskSection* section, const MaskSectionForces* forces,
                              double* target) {
    MaskIterationWork& w = MaskIteration;
    MaskSectionValues values;
    Calc_Mask_Section_Values(section, AllGroups, 1, &values);
    w.y_r = values.v[MaskValueCentroidY];
    w.z_r = values.v[MaskValueCentroidZ];
    Set_Mask_Residual_Weights(section, forces);
    const double* F = forces->f;
    target[0] = w.w[0] * F[0];
    target[1] = w.w[1] * (F[1] - w.z_r * F[0]);
    target[2] = w.w[2] * (F[2] + w.y_r * F[0]);
    target[3] = w.w[3] * F[3];
    w.target = target;
}

void Start_Mask_Equilibrium_State(MaskSection* section, const MaskSectionForces* forces,
                                  MaskStrainState* state) {
    *state = MaskStrainState{0.0, -0.0001, 0.0, 0.0};
    MaskSectionValues values;
    Calc_Mask_Section_Values(section, AllGroups, 2, &values);
    const double* V = values.v;
    const double A = V[MaskValueArea], yc = V[MaskValueCentroidY], zc = V[MaskValueCentroidZ];
    const double I1 = V[MaskValuePrincipal1], I2 = V[MaskValuePrincipal2];
    const double theta = V[MaskValuePrincipalAngle];

    // Mean of the smallest and largest prestrain of the concrete and steel lines.
    Update_Mask_Section(section, 0);
    double lo = 0.0, hi = 0.0;
    bool any = false;
    for (int i = 0; i < Get_Mask_Group_Count(section); i++) {
        const MaskGroup* g = Get_Mask_Group(section, i);
        if (g == nullptr || g->line == nullptr) continue;
        int type = g->line->function_word & MaskLineTypeMask;
        if (type != MaskLineTypeConcrete && type != MaskLineTypeSteel) continue;
        double e = g->line->law.prestrain.strain;
        if (!any || e < lo) lo = e;
        if (!any || e > hi) hi = e;
        any = true;
    }
    double m = any ? 0.5 * (lo + hi) : 0.0;

    const double* F = forces->f;
    double M1 = F[1] - zc * F[0], M2 = F[2] + yc * F[0];
    double inv1 = I1 > 0.0 ? 1.0 / I1 : 1.0, inv2 = I2 > 0.0 ? 1.0 / I2 : 1.0;
    double c1 = (M2 * std::sin(theta) + M1 * std::cos(theta)) * inv1;
    double c2 = (M2 * std::cos(theta) - M1 * std::sin(theta)) * inv2;
    if (c1 != 0.0 || c2 != 0.0) {
        // A moment about principal axis 1 bends along axis 2: the strain gradient lies a
        // quarter turn from the moment vector (c1, c2).
        state->angle = std::atan2(c2, c1) + std::numbers::pi / 2 + theta;
        double k = std::sqrt(I1 * I1 + I2 * I2) * (A > 0.0 ? 1.0 / A : 1.0);
        state->curvature = k >= 0.0001 ? 0.01 / std::sqrt(k) : 1.0;
    }
    state->strain = (-0.0001 - m) -
                    state->curvature * (yc * std::cos(state->angle) + zc * std::sin(state->angle));
}

int Solve_Mask_Equilibrium(MaskSection* section, const MaskSectionForces* target, double x,
                           const MaskSolverControl* control, MaskEquilibriumState* state,
                           int flags) {
    if (section == nullptr || target == nullptr || state == nullptr) return 0;
    MaskIterationWork& w = MaskIteration;
    const int n = Mask_Unknown_Count(section);
    double tolerance;
    int limit;
    Get_Mask_Solver_Control(control, &tolerance, &limit);
    w.tolerance_squared = tolerance * tolerance;

    MaskSectionForces F = *target;
    w.x = x;
    w.section = section;
    double T[4];
    Set_Mask_Weighted_Target(section, &F, T);
    w.n = n;
    if ((flags & 0x1) == 0) Start_Mask_Equilibrium_State(section, &F, &state->state);

    double X[4], fvec[4];
    Mask_Unknowns_From_State(&state->state, n, X);
    int info = 0, iterations = 0;
    Run_Mask_Solver(Equilibrium_Residuals, n, X, fvec, tolerance, limit, &info, &iterations);

    Mask_State_From_Unknowns(X, n, &state->state);
    state->state.angle = Wrap_Mask_Solve_Angle(state->state.angle);
    state->residual_norm = Mask_Vector_Norm(fvec, n);
    state->iterations = iterations;
    state->status = info + 1;
    w.section = nullptr;
    w.target = nullptr;
    return state->status == 0 ? 1 : 0;
}
