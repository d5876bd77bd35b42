// Limit-state solves of the general section model: the direct solve of the strain state whose
// resultants point along given forces F and whose strains use the limits to a target
// utilisation u*, and the solve over the two-parameter family of limit strain planes
// (angle, domain parameter t).  Both compare moments about a reference point (y_r, z_r) and
// turn "resultants parallel to F" into residuals through an orthonormal basis orthogonal to F.
// They use the working state of the equilibrium iteration (not reentrant).
#pragma once

#include "general_section/general_section_equilibrium.h"
#include "general_section/general_section_limits.h"

// Limit plane solve record: plane (angle in [0, 2 pi) on return, t), its resultants, the
// residual norm, the accepted iterations, the load factor and the solver status (0 converged).
struct MaskDomainLimitState {
    double angle;
    double t;
    MaskSectionForces resultants;
    double residual_norm;
    int iterations;
    double load_factor;
    int status;
};

// Capacities of the section in the four force components (from the full-tension or
// full-compression plane and the bending planes) and the reference point: the point of the
// resultant of that uniform plane.  The module's reference point is left as it was.
void Calc_Mask_Reference_Capacities(MaskSection* section, const MaskSectionForces* forces,
                                    double x, double* capacities, double* y_r, double* z_r);

// Start plane (angle, t) of the limit solves for forces about (y_r, z_r); leaves weights and
// reference point as they were.
void Start_Mask_Limit_Domain(MaskSection* section, const MaskSectionForces* forces, double x,
                             MaskLimitPlane* plane, double y_r, double z_r);

// Residual basis for a four-vector (null: the current target) into the working state.
void Build_Mask_Residual_Basis(const double* target);

// Direct solve with n = 3 or 4 unknowns; 1 when converged.  Flag 0x1: start from the result's
// strain state.  The result receives state, resultants, lambda = (F.R)/(F.F) (1e10 for a
// vanishing F), residual norm, iterations, utilisation u* and status.
int Solve_Mask_Limit_State_Direct(MaskSection* section, const MaskSectionForces* forces,
                                  double x, const MaskSolverControl* control, double y_r,
                                  double z_r, MaskLimitStateResult* result, int flags,
                                  double target_utilisation);

// Solve over (t, angle) of the limit planes; 1 when converged.  Flag 0x1: start from the
// record's angle and t.  lambda over N, My, Mz.
int Solve_Mask_Limit_Domain(MaskSection* section, const MaskSectionForces* forces, double x,
                            const MaskSolverControl* control, double y_r, double z_r,
                            MaskDomainLimitState* record, int flags);

// The same with the force scaling of the limit-state driver (forces far below the capacities
// are scaled up and lambda scaled back); 0 for null arguments.
int Solve_Mask_Limit_Domain_State(MaskSection* section, const MaskSectionForces* forces,
                                  double x, const MaskSolverControl* control,
                                  MaskDomainLimitState* record, int flags);

// The two direction residuals of a plane's resultants (shifted in place to the reference
// point of the working state); a zero vector points along -N below t = 16, else along +N.
void Domain_Direction_Residuals(const MaskLimitPlane* plane, double* resultants,
                                double* residuals);

// Step limit of the plane solve at domain parameter t: the step (dt, d angle) is shortened
// into the ellipse |dt| <= d, |d angle| <= 0.35, d = 2 but 0.5 within 1 of the ends of the
// domain and half the distance to the end within 4 of them.
void Limit_Mask_Domain_Step(double t, double* step);

// Scale of forces that lie below 0.001 of the capacities (at most 1e6), else 1.
double Mask_Force_Scale(const double* capacities, const MaskSectionForces* forces);
