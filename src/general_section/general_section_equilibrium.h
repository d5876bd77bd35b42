// Equilibrium iteration of the general section model: which strain state carries given
// internal forces.  Also the frame shared by every solve of the limit-strain iteration (the
// equilibrium solve here, the limit-state solves, the driver and the reinforcement design):
// the force and control records, the one static working state that the residual functions
// read, the unknowns, the residual weights and the evaluation counters.
//
// Strains are in per mille; forces in the units of the laws and coordinates.  Unknowns of a
// solve: X = (-eps0, kappa cos a, kappa sin a [, chi]); four unknowns exactly while own strains
// take part (Has_Mask_Section_Prestrain).  Every solve runs the modified Powell hybrid solver
// (hybrj1); only a stop by the residual test of the function (info -1) counts as success.
#pragma once

#include "general_section/general_section_model.h"

struct MaskIntegrationResult;

// N, My, Mz and the own-strain resultant, in the order and signs of the section resultants.
struct MaskSectionForces {
    double f[4];
};

// Tolerance and iteration limit of a solve; a null control means 0.0001 and 100, a limit
// below 1 means 200.
struct MaskSolverControl {
    double tolerance;
    int iteration_limit;
};

struct MaskEquilibriumState {
    MaskStrainState state;  // start value when asked for; solution on return
    double residual_norm;   // Euclidean norm of the final residuals
    int iterations;         // accepted solver iterations, summed over the solves of one call
    int status;             // solver info + 1: 0 = converged
};

// Limit state of given forces.  The last two fields belong to the reinforcement design.
struct MaskLimitStateResult {
    MaskStrainState state;          // start value when asked for; limit state on return
    MaskSectionForces resultants;   // resultants of the limit state
    double residual_norm;
    int iterations;
    double load_factor;             // lambda; -1.0 until a driver finds one
    double utilisation;             // target (or reached) utilisation
    int status;                     // 1 while running; solver info + 1 afterwards (0 = converged)
    double reinforcement_factor;    // x of the design search
    int outcome;                    // outcome code of the design search
};

// The working state of the solve under way (not reentrant).  Every solve sets what it needs
// before it starts the solver; section and target are cleared when it ends; weights,
// reference point and tolerance keep their last values.
struct MaskIterationWork {
    MaskSection* section;           // section being solved, null between solves
    double x;                       // reinforcement factor passed to every integration
    const double* target;           // four weighted and shifted target forces
    double y_r, z_r;                // moments compared about this point
    double w[4];                    // residual weights of N, My, Mz, own-strain resultant
    double tolerance_squared;
    int n;                          // unknowns of the running solve
    int basis_built;                // residual basis of the limit solves
    double basis_g[4];              // unit target
    double basis_p[3][4];           // three unit vectors orthogonal to g and each other
    double target_utilisation;      // u*, 1.0 outside a limit solve
    double required_safety_factor;  // gamma of the reinforcement design (<= 0: from strains)
    double x_min, x_max;            // bounds of the reinforcement factor
    double ln_x_min, ln_x_max;
    int counting;                   // counting switch
    int function_count;             // resultant integrations made by residual functions
    int jacobian_count;             // stiffness integrations made by residual functions
};

extern MaskIterationWork MaskIteration;

// Back to the start values (u* 1.0, safety factor 1.0, counting off, counters 0).
void Reset_Mask_Iteration(void);

// Sets the counting switch; returns the previous one.
int Set_Mask_Iteration_Counting(int on);
void Reset_Mask_Iteration_Counters(void);
// Stores the counters through the pointers that are not null.
void Get_Mask_Iteration_Counters(int* function_count, int* jacobian_count);

// Equilibrium solve: 1 when state carries the target forces, 0 otherwise (status != 0).
// Flag 0x1 takes the state's strain state as start value, otherwise the start state below.
int Solve_Mask_Equilibrium(MaskSection* section, const MaskSectionForces* target, double x,
                           const MaskSolverControl* control, MaskEquilibriumState* state,
                           int flags);

// ---- shared by the limit-strain solves ----

// Weights of the four residual rows for target forces (about unit length of the weighted
// target) into MaskIteration.w.
void Set_Mask_Residual_Weights(MaskSection* section, const MaskSectionForces* forces);
// Reference point of the working state at the centroid of all groups, the weights for forces
// (Set_Mask_Residual_Weights) and the weighted target about that point, written into target
// (four values that must outlive the solve) and made the working target.
void Set_Mask_Weighted_Target(MaskSection* section, const MaskSectionForces* forces,
                              double* target);
// Start strain state of the equilibrium solve for forces (elastic estimate of the direction).
void Start_Mask_Equilibrium_State(MaskSection* section, const MaskSectionForces* forces,
                                  MaskStrainState* state);
// 4 when own strains take part for the section, else 3.
int Mask_Unknown_Count(const MaskSection* section);
// Unknowns of a state and back (angle as atan2 gives it, 0 for zero curvature; chi 0 for n 3).
void Mask_Unknowns_From_State(const MaskStrainState* state, int n, double* X);
void Mask_State_From_Unknowns(const double* X, int n, MaskStrainState* state);
// An angle moved into [0, 2 pi) by adding 2 pi once when it is negative.
double Wrap_Mask_Solve_Angle(double angle);
// Tolerance and limit of a control (null: 0.0001 and 100).
void Get_Mask_Solver_Control(const MaskSolverControl* control, double* tolerance, int* limit);
// hybrj1 with the contract of the iteration: tol = 0.001 * tolerance, the given limit, the
// work array of n (n + 13) / 2.  Writes info and the iteration count.
void Run_Mask_Solver(void (*fcn)(int, const double*, double*, double*, int, int*), int n,
                     double* X, double* fvec, double tolerance, int limit, int* info,
                     int* iterations);
// Third utilisation value of a state (1 = a limit strain reached); 1, 0 when not computable.
int Get_Mask_State_Utilisation(MaskSection* section, const MaskStrainState* state, double* u);
// Resultants, stiffness and limit-plane resultants that count while counting is on.
int Count_Mask_Resultants(MaskSection* section, const MaskStrainState* state, double x,
                          double* out);
int Count_Mask_Stiffness(MaskSection* section, const MaskStrainState* state, double x,
                         MaskIntegrationResult* result);
int Count_Mask_Limit_Plane_Resultants(MaskSection* section, double angle, double t, double x,
                                      double* out);
// Euclidean norm of n values.
double Mask_Vector_Norm(const double* v, int n);
