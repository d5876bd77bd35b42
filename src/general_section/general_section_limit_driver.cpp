// Limit-state driver of the general section model and the equilibrium solve with fallback.
//
// State: none of its own.  The brackets of the load-factor search are local; the working state
// of the iteration is left as the last solve left it.  MaskLinePrestrainFactor differs from 1.0
// only during a restart of the equilibrium fallback.
#include "general_section/general_section_limit_driver.h"

#include <cmath>
#include <initializer_list>

#include "general_section/general_section_integration.h"
#include "general_section/general_section_limit_solve.h"
#include "general_section/general_section_limits.h"

namespace {

// Status of a search that used up its passes (as a solver stopped by its iteration limit).
constexpr int SearchLimitStatus = 3;
// Status of a load factor that is not finite (as improper input of the solver).
constexpr int NotFiniteStatus = 1;

struct Bracket {
    bool present = false;
    double mu = -1.0;
    double u = -1.0;
    MaskEquilibriumState state{};
};

double Dot4(const double* a, const double* b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

MaskStrainState Scaled(const MaskStrainState& s, double f) {
    return MaskStrainState{s.angle, s.strain * f, s.curvature * f, s.factor * f};
}

// Interpolation between two states with weight w (0: a, 1: b) in the linear form.
MaskStrainState Interpolated(const MaskStrainState& a, const MaskStrainState& b, double w) {
    double k1 = (1.0 - w) * a.curvature * std::cos(a.angle) + w * b.curvature * std::cos(b.angle);
    double k2 = (1.0 - w) * a.curvature * std::sin(a.angle) + w * b.curvature * std::sin(b.angle);
    MaskStrainState s;
    s.strain = (1.0 - w) * a.strain + w * b.strain;
    s.factor = (1.0 - w) * a.factor + w * b.factor;
    s.curvature = std::sqrt(k1 * k1 + k2 * k2);
    s.angle = s.curvature > 0.0 ? std::atan2(k2, k1) : 0.0;
    return s;
}

}  // namespace

int Iterate_Mask_Utilisation_Strain_State(MaskSection* section, const MaskSectionForces* forces,
                                          double x, const MaskSolverControl* control,
                                          MaskLimitStateResult* result, int flags,
                                          double target_utilisation) {
    if (section == nullptr || forces == nullptr || result == nullptr) return 0;
    const double us = target_utilisation;
    result->load_factor = -1.0;
    double C[4], y_r, z_r;
    Calc_Mask_Reference_Capacities(section, forces, x, C, &y_r, &z_r);
    const double k = Mask_Force_Scale(C, forces);
    MaskSectionForces Fs = *forces;
    if (k != 1.0)
        for (double& v : Fs.f) v *= k;

    // 1. Direct solve.
    int ok = Solve_Mask_Limit_State_Direct(section, &Fs, x, control, y_r, z_r, result, flags, us);
    const double lambda0 = result->load_factor;
    int total = result->iterations;
    double mu0 = 1.0, limit = 0.1;
    if (ok) {
        if (lambda0 >= 0.0) {
            result->load_factor = k * lambda0;
            return 1;
        }
    } else if (lambda0 > 0.0 && result->residual_norm < 0.1) {
        mu0 = lambda0 / 2.0;
        limit = result->residual_norm;
    }

    // 2. Solve over the limit planes.  A plane lies at utilisation 1; it is taken only when
    // that is the target (within 0.001), otherwise its factor only starts the search.
    if ((flags & (MaskLimitDirectOnly | MaskLimitSkipDomain)) == 0) {
        MaskDomainLimitState d{};
        const double saved = MaskIteration.target_utilisation;
        MaskIteration.target_utilisation = us;
        int dok = Solve_Mask_Limit_Domain(section, &Fs, x, control, y_r, z_r, &d,
                                          flags & ~MaskLimitStartFromResult);
        MaskIteration.target_utilisation = saved;
        total += d.iterations;
        if (dok && d.load_factor >= 0.0) {
            MaskLimitPlane plane{d.angle, d.t};
            MaskStrainState s;
            double u;
            if (Calc_Mask_Limit_Strain_Plane(section, &plane, &s) &&
                Get_Mask_State_Utilisation(section, &s, &u) && std::fabs(u - 1.0) <= 0.001 &&
                std::fabs(us - 1.0) <= 0.001) {
                result->state = s;
                result->resultants = d.resultants;
                result->residual_norm = d.residual_norm;
                result->iterations = total;
                result->load_factor = k * d.load_factor;
                result->utilisation = u;
                result->status = 0;
                return 1;
            }
        } else if (!dok && d.load_factor > 0.0 && d.residual_norm < limit) {
            mu0 = d.load_factor / 2.0;
        }
    }

    if ((flags & MaskLimitDirectOnly) != 0) {
        result->iterations = total;
        result->load_factor *= k;
        return ok;
    }

    // 3. Bracketing search over the load factor with equilibrium solves.
    Bracket lo, hi;
    bool close = false, closed = false;
    double mu = mu0;
    for (int pass = 0; pass < MaskLimitSearchPasses && !closed; pass++) {
        MaskSectionForces Ft = Fs;
        for (double& v : Ft.f) v *= mu;
        MaskEquilibriumState eq{};
        int eflags = 0;
        if (lo.present && hi.present) {
            eq.state = Interpolated(lo.state.state, hi.state.state, (mu - lo.mu) / (hi.mu - lo.mu));
            eflags = 0x1;
        } else if (lo.present && lo.mu > 0.0) {
            eq.state = Scaled(lo.state.state, mu / lo.mu);
            eflags = 0x1;
        } else if (hi.present && hi.mu > 0.0) {
            eq.state = Scaled(hi.state.state, mu / hi.mu);
            eflags = 0x1;
        }
        int eok = Solve_Mask_Equilibrium(section, &Ft, x, control, &eq, eflags);
        total += eq.iterations;
        if (!eok) {
            mu = lo.present ? 0.25 * mu + 0.75 * lo.mu : 0.25 * mu;
            continue;
        }
        double u;
        if (Get_Mask_State_Utilisation(section, &eq.state, &u)) {
            if (std::fabs(us - u) <= 3.0 * us) close = true;
            Bracket& b = u <= us ? lo : hi;
            b.present = true;
            b.mu = mu;
            b.u = u;
            b.state = eq;
        }
        if (close) {
            result->state = eq.state;
            if (Solve_Mask_Limit_State_Direct(section, &Fs, x, control, y_r, z_r, result,
                                              flags | MaskLimitStartFromResult, us) &&
                result->load_factor >= 0.0) {
                result->iterations += total;
                result->load_factor *= k;
                return 1;
            }
        }
        if (!hi.present) {
            if (!lo.present || lo.u <= 0.0) {
                mu = 2.0 * mu;
            } else {
                double m = lo.mu * us / lo.u;
                mu = m > mu ? m : 1.25 * mu;
            }
        } else if (!lo.present) {
            double m = hi.mu * us / hi.u;
            mu = m < mu ? m : 0.75 * mu;
        } else if (hi.mu - lo.mu < 0.01 * lo.mu || us - lo.u < 0.01 * us) {
            closed = true;
        } else {
            mu = lo.mu + (hi.mu - lo.mu) * (us - lo.u) / (hi.u - lo.u);
        }
    }

    if (!lo.present) {
        result->iterations = total;
        result->load_factor *= k;
        return 0;
    }
    result->state = lo.state.state;
    Calc_Mask_Stress_Resultants(section, &result->state, x, result->resultants.f);
    double ff = Dot4(Fs.f, Fs.f), fr = Dot4(Fs.f, result->resultants.f);
    result->load_factor = k * (std::fabs(fr) >= 1e10 * ff ? 1e10 : fr / ff);
    result->residual_norm = lo.state.residual_norm;
    result->utilisation = lo.u;
    result->iterations = total;
    // The lower bracket is a safe state but not the limit unless the search closed in on u*;
    // forces with a component that is not finite give no load factor.
    if (!std::isfinite(result->load_factor))
        result->status = NotFiniteStatus;
    else
        result->status = closed ? 0 : SearchLimitStatus;
    return result->status == 0 ? 1 : 0;
}

int Iterate_Mask_Limit_Strain_State(MaskSection* section, const MaskSectionForces* forces,
                                    double x, const MaskSolverControl* control,
                                    MaskLimitStateResult* result, int flags) {
    return Iterate_Mask_Utilisation_Strain_State(section, forces, x, control, result, flags, 1.0);
}

int Solve_Mask_Equilibrium_State(MaskSection* section, const MaskSectionForces* forces, double x,
                                 const MaskSolverControl* control, MaskEquilibriumState* state,
                                 int flags) {
    if (state == nullptr) return 0;
    state->status = 1;
    if (section == nullptr || forces == nullptr) return 0;
    if (Solve_Mask_Equilibrium(section, forces, x, control, state, flags)) return 1;
    if ((flags & 0x2) != 0) return 0;

    MaskLimitStateResult limit{};
    int lok = Iterate_Mask_Utilisation_Strain_State(section, forces, x, control, &limit, 0, 1.0);
    state->iterations += limit.iterations;
    // A limit factor of 0 gives no restart state: the forces cannot be carried.
    if (!lok || limit.load_factor == 0.0) return 0;

    int total = state->iterations, ok = 0;
    for (double g : {8.0, 4.0, 2.0, 1.0}) {
        const double h = 1.0 / (limit.load_factor * g);
        state->state = Scaled(limit.state, h);
        MaskLinePrestrainFactor = h;
        ok = Solve_Mask_Equilibrium(section, forces, x, control, state, 0x1);
        MaskLinePrestrainFactor = 1.0;
        total += state->iterations;
        // The restart ran with the lines' own strains scaled; it carries the forces only once
        // solved again with the true own strains.
        if (ok && h != 1.0) {
            ok = Solve_Mask_Equilibrium(section, forces, x, control, state, 0x1);
            total += state->iterations;
        }
        if (ok) break;
    }
    state->iterations = total;
    return ok;
}
