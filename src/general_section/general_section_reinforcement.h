// Design of the variable reinforcement factor of a general section: the factor x on the
// reinforcing-steel groups marked variable (options flags not 0) at which the limit load
// factor lambda of given forces equals a required safety factor gamma.  gamma is given, or
// follows from the largest steel strain of the limit state (2.1 at 0 falling to 1.75 at
// 3 per mille, the strain-dependent safety factor of DIN 1045 (1988) 17.2.2).  A regula falsi
// on x (Anderson-Bjoerck) alternates with a direct solve in which ln x is a fourth unknown.
// Shares the working state of the limit-strain iteration (not reentrant).
#pragma once

#include "general_section/general_section_equilibrium.h"

struct MaskStrainRanges;

// Bounds of the design: smallest factor (below 0 counts as 0), largest factor (below the
// smallest counts as the smallest), a value not read, required safety factor (<= 0: from the
// steel strain of the limit state).
struct MaskDesignBounds {
    double x_min;
    double x_max;
    double unused;
    double safety_factor;
};

// Outcome codes of the design (MaskLimitStateResult::outcome).
enum {
    MaskDesignFound = 0,          // lambda / gamma = 1 within 0.001, or the x bracket is narrow
    MaskDesignMinimumGoverns = 1, // x = x_min (too much reinforcement even there)
    MaskDesignNotEnough = 2,      // lambda(x_max) / gamma < 0.999
    MaskDesignNoLimitState = 0x1000,  // a limit state could not be computed (or was not finite)
};

// Most steps of the regula falsi before the design gives up (outcome 0x1000, status 3).
enum { MaskDesignSteps = 100 };

// Designs x for forces within the bounds; 1 when the result's status is 0 (a limit state
// stands in the result with lambda, x and the outcome), 0 otherwise.  The result's
// iteration count is the sum over all solves.
int Design_Mask_Reinforcement_Factor(MaskSection* section, const MaskSectionForces* forces,
                                     const MaskDesignBounds* bounds,
                                     const MaskSolverControl* control,
                                     MaskLimitStateResult* result);

// gamma* = given when positive, else the strain-dependent factor of the state (may be null);
// ranges (may be null) receive the state's strain ranges.  Returns the strain-range query's
// result (1 for a positive given factor without ranges; 0 without section or state, gamma*
// then being the given factor).
int Get_Mask_Strain_Safety_Factor(MaskSection* section, const MaskStrainState* state,
                                  double given, double* gamma, MaskStrainRanges* ranges);

// Strain-dependent safety factor of a largest steel strain in per mille.
double Mask_Strain_Safety_Factor(double steel_strain);
