// Stress-strain lines of the general section model: the parameter block, the built-in concrete
// and reinforcing-steel laws, limit strains, compilation into law segments, and the evaluation
// of compiled laws (shape functions, material modification, point and line stresses).
//
// Units: stresses in kN/m^2, strains in per mille, moduli in kN/m^2 per per mille (N/mm^2).
// Parameter block (14 doubles): 0 betaD compressive strength, 1 betaZ tensile strength,
// 2 epsD strain at compressive strength (negative), 3 epsZ strain at tensile strength,
// 4 epsu limit strain, 5 epsV prestrain, 6 exponent (>= 10000 rigid-plastic), 7 slope beyond
// the strength (modulus E for functions 5 and 6), 8 prestrain curvature, 9 prestrain angle,
// 10 tension factor and 11 tension strain ratio of function 8, 12 and 13 unused.
#pragma once

#include "general_section/general_section_model.h"

// Upper limit of a compression line and end strain of the last segment (largest float).
inline constexpr double MaskNoStrainLimit = 3.4028234663852886e38;

// The built-in line named exactly so (case-sensitive), or null.  The 25 built-in lines live
// for the whole run (reference count 1, internal number 0), compiled without options.
MaskStressStrainLine* Find_Built_In_Stress_Strain_Line(const char* name);
// Number of built-in lines (25) and the line at a table index (null out of range).
int Get_Built_In_Stress_Strain_Line_Count(void);
MaskStressStrainLine* Get_Built_In_Stress_Strain_Line(int index);

// Parameter block of a bilinear steel law from E and f in N/mm^2, the limit strain and the
// hardening slope in per mille terms; 1, 0 without block.
int Make_Bilinear_Steel_Law(double E, double strength, double limit_strain,
                            double hardening_slope, double* block);

// Limits of a line: compression line -|epsu| and no upper limit (returns 1), symmetric line
// -|epsu| and +|epsu| (returns 2); 0 for null.
int Get_Mask_Line_Strain_Limits(const MaskStressStrainLine* line, double* lower, double* upper);
// Section strain limits over all lines; sets bit 0x2; 1.
int Calc_Mask_Section_Strain_Limits(MaskSection* section);

// Builds the line's prestrain and segment table from its parameters and options (null: none).
int Compile_Mask_Stress_Strain_Line(MaskStressStrainLine* line, const MaskCalcOptions* options);
// Compiles every line with the section's options; maintains bits 0x2000 and 0x4; 1 when all
// compiled (a null entry counts as a failure).
int Compile_Mask_Section_Lines(MaskSection* section);
// As above, then mode 1 keeps the tension part only (segments up to zero strain cleared),
// mode 2 the compression part only; other modes leave the tables whole.  A segment spanning
// zero strain is split at zero first, so that each part keeps exactly its side.  1.
int Compile_Mask_Section_Lines_Part(MaskSection* section, int mode);

// ---- evaluation ----

// Global modification of the laws: strains, stresses and tangents scaled below / above a
// threshold strain while the side's flag (0x1 below, 0x2 above) is set.
struct MaskMaterialModification {
    double threshold;
    double below_strain_factor, below_stress_factor, below_tangent_factor;
    double above_strain_factor, above_stress_factor, above_tangent_factor;
    int flags;
};

// Normalised stress f(x) and slope f'(x) of a shape kind with parameter p.
double Mask_Law_Shape(int kind, double x, double p);
double Mask_Law_Shape_Slope(int kind, double x, double p);
// Stress and tangent of one segment at a strain, times the factor a and the modification; 1.
int Eval_Mask_Law_Segment(const MaskLawSegment* segment, double a, double strain, double* stress,
                          double* tangent);
// The same for a whole law: the first segment whose end is not below the (modified) strain;
// beyond the last segment, or without segments, the outputs are left unwritten.  1.
int Eval_Mask_Law(const MaskCompiledLaw* law, double a, double strain, double* stress,
                  double* tangent);

void Get_Mask_Material_Modification(MaskMaterialModification* block);
void Set_Mask_Material_Modification(const MaskMaterialModification* block);  // null: unchanged
void Reset_Mask_Material_Modification(void);                                  // the defaults
// Strain, stress and tangent factors of a strain's side (1.0 while off); outputs may be null.
void Get_Mask_Material_Factors(double strain, double* stress_factor, double* tangent_factor);
void Get_Mask_Material_Side_Factors(double strain, double* strain_factor, double* stress_factor,
                                    double* tangent_factor);

// Strain and stress at (y, z) of the section's transformed system for a group under a state
// (null: zero), with the line's prestrain (its angle taken from the section's input axes when
// a section is given) and minus chi times the group's own strain; 1.
int Calc_Mask_Point_Strain_Stress(const MaskSection* section, const MaskGroup* group,
                                  const MaskStrainState* state, double y, double z,
                                  double* strain, double* stress);
// Stress of a line at a strain, from a private compiled copy; 1, or 0 (stress 0) on failure.
int Calc_Mask_Line_Stress(const MaskStressStrainLine* line, double strain, double* stress);
