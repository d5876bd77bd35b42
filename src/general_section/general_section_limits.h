// Strain ranges, strain utilisation and limit strain planes of the general section model.
//
// Only groups of concrete lines (type 1) and reinforcing-steel lines (type 2) take part.  The
// section strain limits used are eps_cu and eps_c2 of the compression lines and eps_sc, eps_su
// of the symmetric lines (per mille).  A limit plane is given by a direction angle and a strain
// domain parameter t: 0 uniform compression at eps_c2, 5 eps_cu at the compressed edge and 0 at
// the far concrete edge, 16 eps_cu with eps_su in the steel, 33 uniform tension at eps_su.
#pragma once

#include "general_section/general_section_model.h"

// Angle of the state; smallest and largest strain of the concrete groups and of the steel
// groups; the y' at which each of these four strains occurs.
struct MaskStrainRanges {
    double angle;
    double strain[4];    // concrete min, concrete max, steel min, steel max
    double position[4];  // y' of each
};

// Limit plane parameters.
struct MaskLimitPlane {
    double angle;
    double t;
};

// Smallest and largest y' of the group's geometry; 0 for an empty group, a circle with a
// negative radius or another kind.
int Get_Mask_Group_Extent(const MaskGroup* group, double* min, double* max);
// Strain ranges of the section under a state; 1 when every group succeeded, 0 for null
// arguments.  With only one material filled, the other takes its range; with none, zeros.
int Calc_Mask_Strain_Ranges(MaskSection* section, const MaskStrainState* state,
                            MaskStrainRanges* ranges);
// Plane through two fibres with the strains (angle, ea, eb): flags 0x2 first fibre = lowest
// steel (else lowest concrete), 0x10 second fibre = highest concrete (else highest steel).
// 1, 0 when the fibres coincide or an argument is null.
int Calc_Mask_Plane_From_Fibre_Strains(MaskSection* section, const double* input, int flags,
                                       MaskStrainState* state);
// Limit strain plane (angle, eps0, kappa, 0) of the parameters; taken from the hull while the
// section's bit 0x8000 is set.  1, 0 for null arguments or failed ranges.
int Calc_Mask_Limit_Strain_Plane(MaskSection* section, const MaskLimitPlane* plane,
                                 MaskStrainState* state);
// Strain ranges of the limit plane.
int Calc_Mask_Limit_Plane_Ranges(MaskSection* section, const MaskLimitPlane* plane,
                                 MaskStrainRanges* ranges);
// Resultants N, My, Mz, S of the limit plane with the reinforcement factor x; the
// integration's result.
int Calc_Mask_Limit_Plane_Resultants(MaskSection* section, const MaskLimitPlane* plane, double x,
                                     double* out);
// (0, dt/d eps0, dt/d kappa, 0) of the limit planes by central differences with step h (1e-4
// when h <= 0); 1, 0 when a plane fails.
int Calc_Mask_Limit_Plane_Sensitivity(MaskSection* section, const MaskLimitPlane* plane, double h,
                                      double* out);
// (smallest negative strain ratio, largest positive ratio, largest positive ratio) of the
// strains to the limit strains: the factor by which the state may be divided to reach a
// limit.  1, 0 for null arguments or failed ranges.
int Calc_Mask_Strain_Utilisation(MaskSection* section, const MaskStrainState* state, double* out);
