// Limit-state driver of the general section model: the load factor lambda and the strain
// state at which lambda * F reaches a target utilisation u* of the strain limits (u* = 1: the
// ultimate limit state).  Tries the direct solve, then the limit-plane solve, then a
// bracketing search over the load factor with equilibrium solves.  Also the equilibrium solve
// with a fallback through the limit state.  Not reentrant (shares the iteration's working
// state).
#pragma once

#include "general_section/general_section_equilibrium.h"

// Driver flags: 0x1 the direct solve starts from the result's state, 0x2 return after the
// direct solve, 0x4 skip the limit-plane solve.
enum {
    MaskLimitStartFromResult = 0x1,
    MaskLimitDirectOnly = 0x2,
    MaskLimitSkipDomain = 0x4,
};

// Most passes of the bracketing search over the load factor.
enum { MaskLimitSearchPasses = 100 };

// 1 when a state was found: lambda, state, resultants, residual norm, summed iterations and
// the reached utilisation are in the result (status 0).  0 otherwise: lambda of the last
// direct solve, the summed iterations and a status other than 0.  A bracketing search that
// uses up its passes without closing in on u* is a failure.
int Iterate_Mask_Utilisation_Strain_State(MaskSection* section, const MaskSectionForces* forces,
                                          double x, const MaskSolverControl* control,
                                          MaskLimitStateResult* result, int flags,
                                          double target_utilisation);
// The same with u* = 1.0.
int Iterate_Mask_Limit_Strain_State(MaskSection* section, const MaskSectionForces* forces,
                                    double x, const MaskSolverControl* control,
                                    MaskLimitStateResult* result, int flags);
// Equilibrium solve; when it fails (and flag 0x2 is clear) restarts from 1/8, 1/4, 1/2 and the
// whole of the limit state scaled down to the forces.  Flag 0x1: start from the state's
// strain state.  1 when the state carries F.
int Solve_Mask_Equilibrium_State(MaskSection* section, const MaskSectionForces* forces, double x,
                                 const MaskSolverControl* control, MaskEquilibriumState* state,
                                 int flags);
