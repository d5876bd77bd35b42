// Design of the variable reinforcement factor: regula falsi over the limit states of the
// limit-state driver with a direct four-unknown solve (strain plane and ln x).
//
// State: the bounds and their logarithms and the required safety factor go into the working
// state of the iteration (MaskIteration) and stay there; the bracket ends are local.  Every
// loop of the search is bounded, and a load factor that is not finite ends it as a failure.
#include "general_section/general_section_reinforcement.h"

#include <algorithm>
#include <cmath>

#include "general_section/general_section_integration.h"
#include "general_section/general_section_limit_driver.h"
#include "general_section/general_section_limits.h"

namespace {

constexpr int NotFiniteStatus = 1;    // as improper input of the solver
constexpr int StepLimitStatus = 3;    // as the solver's iteration limit

struct End {
    double x;
    double f;
    MaskLimitStateResult result;
};

double Clamped_Log(double log_x) {
    const MaskIterationWork& w = MaskIteration;
    return std::min(std::max(log_x, w.ln_x_min), w.ln_x_max);
}

double Gamma_Of(MaskSection* section, const MaskStrainState* state, double required) {
    double gamma = required;
    Get_Mask_Strain_Safety_Factor(section, state, required, &gamma, nullptr);
    return gamma;
}

// Weighted resultants about the reference point of the working state at factor x.
bool Weighted_Resultants(const MaskStrainState* state, double x, double* out, bool count) {
    const MaskIterationWork& w = MaskIteration;
    double R[4];
    int ok = count ? Count_Mask_Resultants(w.section, state, x, R)
                   : Calc_Mask_Stress_Resultants(w.section, state, x, R);
    out[0] = w.w[0] * R[0];
    out[1] = w.w[1] * (R[1] - w.z_r * R[0]);
    out[2] = w.w[2] * (R[2] + w.y_r * R[0]);
    return ok != 0;
}

// Residuals of the direct design solve over X = (-eps0, kappa cos a, kappa sin a, ln x).
void Design_Residuals(int n, const double* X, double* v, double* fjac, int ldfjac, int* iflag) {
    if (*iflag != 1 && *iflag != 2) return;
    MaskIterationWork& w = MaskIteration;
    MaskStrainState state;
    Mask_State_From_Unknowns(X, 3, &state);
    const double x = std::exp(Clamped_Log(X[3]));
    const double gamma = Gamma_Of(w.section, &state, w.required_safety_factor);
    double u = 0.0;
    const double r4 = Get_Mask_State_Utilisation(w.section, &state, &u) ? 1.0 - u : 0.0;
    double Rw[3];
    Weighted_Resultants(&state, x, Rw, true);
    const double* T = w.target;
    if (*iflag == 1) {
        for (int i = 0; i < 3; i++) v[i] = Rw[i] - gamma * T[i];
        v[3] = r4;
        double sum = 0.0;
        for (int i = 0; i < n; i++) sum += v[i] * v[i];
        if (sum <= w.tolerance_squared) *iflag = -1;
        return;
    }
    for (int j = 0; j < n; j++)
        for (int i = 0; i < n; i++) fjac[i + j * ldfjac] = 0.0;
    MaskIntegrationResult K;
    if (!Count_Mask_Stiffness(w.section, &state, x, &K)) return;
    for (int j = 0; j < 3; j++) {
        const double* d = K.K[j];
        double sign = j == 0 ? -1.0 : 1.0;  // X0 = -eps0
        fjac[0 + j * ldfjac] = sign * w.w[0] * d[0];
        fjac[1 + j * ldfjac] = sign * w.w[1] * (d[1] - w.z_r * d[0]);
        fjac[2 + j * ldfjac] = sign * w.w[2] * (d[2] + w.y_r * d[0]);
    }
    // Derivative by ln x = x d/dx, by a forward difference of 10 % in x.
    double Rw1[3];
    Weighted_Resultants(&state, 1.1 * x, Rw1, true);
    for (int i = 0; i < 3; i++) fjac[i + 3 * ldfjac] = (Rw1[i] - Rw[i]) * 10.0;
    // Utilisation row by central differences in the plane unknowns.
    for (int j = 0; j < 3; j++) {
        double Xm[4], Xp[4];
        for (int i = 0; i < 4; i++) Xm[i] = Xp[i] = X[i];
        Xm[j] -= 0.001;
        Xp[j] += 0.001;
        MaskStrainState sm, sp;
        Mask_State_From_Unknowns(Xm, 3, &sm);
        Mask_State_From_Unknowns(Xp, 3, &sp);
        double um, up;
        if (Get_Mask_State_Utilisation(w.section, &sm, &um) &&
            Get_Mask_State_Utilisation(w.section, &sp, &up))
            fjac[3 + j * ldfjac] = (um - up) * 500.0;
    }
}

// Direct design solve from a start state and factor; 1 when converged (status 0).
int Solve_Design_Directly(MaskSection* section, const MaskSectionForces* forces,
                          const MaskDesignBounds* bounds, const MaskSolverControl* control,
                          const MaskStrainState& start, double x_new,
                          MaskLimitStateResult* result) {
    MaskIterationWork& w = MaskIteration;
    result->status = 1;
    result->reinforcement_factor = x_new;
    result->state = start;
    result->state.factor = 0.0;

    const MaskSectionForces F = *forces;
    double tolerance;
    int limit;
    Get_Mask_Solver_Control(control, &tolerance, &limit);
    w.tolerance_squared = tolerance * tolerance;
    w.section = section;
    w.x = 1.0;
    w.required_safety_factor = bounds->safety_factor;
    w.n = 4;
    double T[4];
    Set_Mask_Weighted_Target(section, &F, T);

    double X[4], fvec[4] = {0.0, 0.0, 0.0, 0.0};
    Mask_Unknowns_From_State(&result->state, 3, X);
    X[3] = Clamped_Log(std::log(std::max(x_new, 1e-10)));
    int info = 0, iterations = 0;
    Run_Mask_Solver(Design_Residuals, 4, X, fvec, tolerance, limit, &info, &iterations);

    result->status = info + 1;
    result->residual_norm = Mask_Vector_Norm(fvec, 4);
    result->reinforcement_factor = std::exp(Clamped_Log(X[3]));
    result->outcome = MaskDesignFound;
    Mask_State_From_Unknowns(X, 3, &result->state);
    result->state.angle = Wrap_Mask_Solve_Angle(result->state.angle);
    result->iterations = iterations;
    Calc_Mask_Stress_Resultants(section, &result->state, result->reinforcement_factor,
                                result->resultants.f);
    double ff = 0.0, fr = 0.0;
    for (int i = 0; i < 3; i++) {
        ff += F.f[i] * F.f[i];
        fr += F.f[i] * result->resultants.f[i];
    }
    result->load_factor = ff != 0.0 ? fr / ff : 0.0;
    w.target = nullptr;
    w.section = nullptr;
    if (result->status == 0 && !std::isfinite(result->load_factor))
        result->status = NotFiniteStatus;
    return result->status == 0 ? 1 : 0;
}

// Limit state at factor x into the result: first from the result's state, then from the
// driver's own start when asked; adds the iterations to *total.
int Limit_State_At(MaskSection* section, const MaskSectionForces* forces, double x,
                   const MaskSolverControl* control, MaskLimitStateResult* result, bool from_state,
                   int* total) {
    if (from_state) {
        int ok = Iterate_Mask_Limit_Strain_State(section, forces, x, control, result,
                                                 MaskLimitStartFromResult);
        *total += result->iterations;
        if (ok) return 1;
    }
    int ok = Iterate_Mask_Limit_Strain_State(section, forces, x, control, result, 0);
    *total += result->iterations;
    return ok;
}

}  // namespace

double Mask_Strain_Safety_Factor(double steel_strain) {
    if (steel_strain > 3.000000000000001) return 1.75;
    double product = 0.11666666666666665 * steel_strain;
    return product < 0.0 ? 2.1 : 2.1 - product;
}

int Get_Mask_Strain_Safety_Factor(MaskSection* section, const MaskStrainState* state,
                                  double given, double* gamma, MaskStrainRanges* ranges) {
    double g = given;
    int result;
    if (section == nullptr || state == nullptr) {
        result = 0;
    } else if (given > 0.0 && ranges == nullptr) {
        result = 1;
    } else {
        MaskStrainRanges local;
        MaskStrainRanges* r = ranges != nullptr ? ranges : &local;
        result = Calc_Mask_Strain_Ranges(section, state, r);
        if (given <= 0.0) g = Mask_Strain_Safety_Factor(r->strain[3]);
    }
    if (gamma != nullptr) *gamma = g;
    return result;
}

int Design_Mask_Reinforcement_Factor(MaskSection* section, const MaskSectionForces* forces,
                                     const MaskDesignBounds* bounds,
                                     const MaskSolverControl* control,
                                     MaskLimitStateResult* result) {
    if (result == nullptr) return 0;
    result->status = 1;
    if (forces == nullptr || bounds == nullptr || section == nullptr) return 0;
    MaskIterationWork& w = MaskIteration;
    const double x_min = std::max(bounds->x_min, 0.0);
    const double x_max = std::max(bounds->x_max, x_min);
    w.x_min = x_min;
    w.x_max = x_max;
    w.ln_x_min = std::log(std::max(x_min, 1e-10));
    w.ln_x_max = std::log(std::max(x_max, 1e-10));
    const double required = bounds->safety_factor;

    int total = 0;
    int outcome = MaskDesignFound;
    double x_out = x_max;

    // Limit state with the largest factor.
    if (!Iterate_Mask_Limit_Strain_State(section, forces, x_max, control, result, 0)) {
        result->outcome = MaskDesignNoLimitState;
        result->reinforcement_factor = x_max;
        result->iterations = 0;
        return 0;
    }
    total = result->iterations;
    const double rho = result->load_factor / Gamma_Of(section, &result->state, required);
    if (!std::isfinite(rho)) {
        result->status = NotFiniteStatus;
        outcome = MaskDesignNoLimitState;
    } else if (rho < 0.999) {
        outcome = MaskDesignNotEnough;
    } else if (rho <= 1.001) {
        outcome = MaskDesignFound;
    } else {
        // Too much reinforcement: regula falsi between A = x_max and B = 0 (f = -1).
        End A{x_max, rho - 1.0, *result};
        End B{0.0, -1.0, *result};
        B.result.state.strain = 0.0;
        B.result.state.curvature = 0.0;
        double f_change = -1.0, d_max = 3.0;
        bool done = false, minimum = false;
        double hi = 0.0, tol = 0.0;
        for (int step = 0; step < MaskDesignSteps && !done; step++) {
            const double lo = std::min(A.x, B.x);
            hi = std::max(A.x, B.x);
            tol = (lo + 1.0) * 0.001;
            if (hi - lo <= tol) {
                *result = A.x >= B.x ? A.result : B.result;
                x_out = std::max(A.x, B.x);
                outcome = MaskDesignFound;
                done = true;
                break;
            }
            if (hi <= x_min + tol) {
                minimum = done = true;
                break;
            }
            const double wgt = A.f / (A.f - B.f);
            const double x_new = wgt * B.x + (1.0 - wgt) * A.x;
            const MaskStrainState& sa = A.result.state;
            const MaskStrainState& sb = B.result.state;
            double k1 = wgt * sb.curvature * std::cos(sb.angle) +
                        (1.0 - wgt) * sa.curvature * std::cos(sa.angle);
            double k2 = wgt * sb.curvature * std::sin(sb.angle) +
                        (1.0 - wgt) * sa.curvature * std::sin(sa.angle);
            MaskStrainState start;
            start.strain = wgt * sb.strain + (1.0 - wgt) * sa.strain;
            start.curvature = std::sqrt(k1 * k1 + k2 * k2);
            start.angle = start.curvature > 0.0 ? std::atan2(k2, k1) : 0.0;
            start.factor = 0.0;

            if (std::fabs(A.f - f_change) < d_max) {
                int ok = Solve_Design_Directly(section, forces, bounds, control, start, x_new,
                                               result);
                total += result->iterations;
                if (ok) {
                    x_out = result->reinforcement_factor;
                    outcome = MaskDesignFound;
                    done = true;
                    break;
                }
                d_max /= 2.0;
            }

            result->state = start;
            if (!Limit_State_At(section, forces, x_new, control, result, true, &total)) {
                outcome = MaskDesignNoLimitState;
                x_out = x_new;
                done = true;
                break;
            }
            const double f =
                result->load_factor / Gamma_Of(section, &result->state, required) - 1.0;
            if (!std::isfinite(f)) {
                result->status = NotFiniteStatus;
                outcome = MaskDesignNoLimitState;
                x_out = x_new;
                done = true;
                break;
            }
            if (std::fabs(f) <= 0.001) {
                outcome = MaskDesignFound;
                x_out = x_new;
                done = true;
                break;
            }
            if (f * A.f < 0.0) {
                B = A;
                f_change = A.f;
            } else {
                B.f *= f / A.f >= 1.0 ? 0.5 : 1.0 - f / A.f;
            }
            A = End{x_new, f, *result};
        }
        if (!done) {
            // The regula falsi did not close in within its steps.
            *result = A.result;
            result->status = StepLimitStatus;
            outcome = MaskDesignNoLimitState;
            x_out = A.x;
        } else if (minimum) {
            // The smallest factor governs.
            const End& S = B.x == hi ? B : A;
            if (hi < x_min - tol) {
                result->state = S.result.state;
                if (Limit_State_At(section, forces, x_min, control, result, true, &total)) {
                    x_out = x_min;
                } else {
                    *result = S.result;
                    x_out = hi;
                }
            } else {
                *result = S.result;
                x_out = hi;
            }
            outcome = MaskDesignMinimumGoverns;
        }
    }
    result->outcome = outcome;
    result->reinforcement_factor = x_out;
    result->iterations = total;
    return result->status == 0 ? 1 : 0;
}
