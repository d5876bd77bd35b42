// Stress integration of the general section model: the kernels of the four group kinds, the
// group driver that composes the strain state one group sees, and the section driver that
// gives the resultants N, My, Mz, the own-strain resultant S and the 4 x 4 tangent stiffness.
//
// Kernels take the strain eps(y') = strain + curvature * y' from the law's current state
// (curvature >= 0) and only add to the result block.  Stiffness rows are the derivatives by
// (eps0, curvature along y', curvature along z', chi), columns the resultants (N, My, Mz, S);
// My = integral sigma z' dA, Mz = -integral sigma y' dA.
#pragma once

#include "general_section/general_section_model.h"

struct MaskIntegrationResult {
    double N, My, Mz, S;
    double K[4][4];
};

enum { MaskAddStiffness = 0x2 };

// Factor of the lines' own strain states during the integration (1.0 at start).
extern double MaskLinePrestrainFactor;

// Point group (members: node and area); own strain (or null) adds S and row and column 3.
int Integrate_Mask_Point_Group(const MaskTriple* own, const MaskCompiledLaw* law,
                               const PointerArray* members, double factor,
                               MaskIntegrationResult* result, int mode);
// Circle of a centre node and radius (negative: a hole).
int Integrate_Mask_Circle(const MaskCompiledLaw* law, const MaskNode* centre, double radius,
                          MaskIntegrationResult* result, double factor, int mode);
// One boundary edge of an area (counter-clockwise edges give a positive area).
int Integrate_Mask_Area_Edge(const MaskTriple* own, const MaskCompiledLaw* law,
                             const MaskNode* start, const MaskNode* end, double factor,
                             MaskIntegrationResult* result, int mode);
// Line group (members: edge and thickness); forces and, with mode bit 0x2, stiffness.
int Integrate_Mask_Line_Group(const MaskCompiledLaw* law, const PointerArray* members,
                              double factor, MaskIntegrationResult* result, int mode);
// The same without stiffness; adds to *N, *My, *Mz.
int Integrate_Mask_Line_Group_Forces(const MaskCompiledLaw* law, const PointerArray* members,
                                     double* N, double* My, double* Mz, double factor);

// Adds one group's contribution under the section state (the section already turned by the
// state's angle), integrated with the given line's law and weight.  1, 0 for a bad kind.
int Integrate_Mask_Group(MaskSection* section, MaskStressStrainLine* line,
                         const MaskStrainState* state, MaskGroup* group, double weight,
                         MaskIntegrationResult* result, int mode);
// Adds all groups (and the reference lines) of the section for the state; x scales the
// reinforcing-steel groups whose options flags are not 0.  Mode bit 0x2 adds the stiffness.
// The section's transformation is restored; 1, or 0 when a group failed.
int Integrate_Mask_Section(MaskSection* section, const MaskStrainState* state,
                           MaskIntegrationResult* result, double x, int mode);
// Four resultants N, My, Mz, S into out (zeros and 0 for a null section or state).
int Calc_Mask_Stress_Resultants(MaskSection* section, const MaskStrainState* state, double x,
                                double* out);
// Clears the block and integrates resultants and stiffness.
int Calc_Mask_Section_Stiffness(MaskSection* section, const MaskStrainState* state, double x,
                                MaskIntegrationResult* result);
// Element-wise sums (null operands count as zero; out may be an operand); 0 without out.
int Add_Mask_Integration_Results(const MaskIntegrationResult* a, const MaskIntegrationResult* b,
                                 MaskIntegrationResult* out);
int Add_Mask_Resultants(const double* a, const double* b, double* out);
// Tension part and compression part of the stresses: N1, y1, z1, N2, y2, z2 (points of
// action y = -Mz/N, z = My/N); the lines are compiled whole again afterwards.  1.
int Calc_Mask_Tension_Compression_Resultants(MaskSection* section, const MaskStrainState* state,
                                             double x, double* out);
