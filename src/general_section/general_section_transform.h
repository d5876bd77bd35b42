// General section model: coordinate transformation, options, own strain states of groups, the
// lazy update of derived data, the two forms of strain states, the global integration flags
// and result scales, transfers between coordinate systems and the neutral axis.
//
// A transformation {y0, z0, angle} maps input coordinates to y' = c(y - y0) + s(z - z0),
// z' = c(z - z0) - s(y - y0).  Strain states come in polar form (MaskStrainState) and in
// linear form (four doubles: strain at the origin, gradients along y' and z', factor chi).
#pragma once

#include "general_section/general_section_model.h"

// ---- transformation, options and update ----

// Stores the transformation (option bit 1: its inverse); 1.
int Set_Mask_Transformation(MaskSection* section, double y0, double z0, double angle, int option);
// Option 0 copies the record; otherwise copies it and with bit 1 inverts it in place; 1.
int Set_Mask_Transformation_From(MaskSection* section, const MaskTransformation* record,
                                 int option);
// Copies in to out (may be the same) and with option bit 1 inverts out; 0 without both.
int Invert_Mask_Transformation(const MaskTransformation* in, MaskTransformation* out, int option);
// Carries a linear strain state to an origin moved by (dy, dz) and axes turned by the angle;
// the flags word is copied.  A null input clears out and returns 0; 0 without out, else 1.
int Transform_Mask_Triple(const MaskTriple* in, double dy, double dz, double angle,
                          MaskTriple* out);

// Section options (null: all zero); a change clears status bit 0x4.  1.
int Set_Mask_Calc_Options(MaskSection* section, const MaskCalcOptions* options);
int Get_Mask_Calc_Options(const MaskSection* section, MaskCalcOptions* options);
// The group's options, or the group defaults {0, 0, 1.0} without group; 1.
int Get_Mask_Group_Options(MaskCalcOptions* options, const MaskGroup* group);

// Flags word and factor of a group's options.
struct MaskOptionPair {
    int flags;
    double factor;
};
// With group and options: the old flags and factor go to pair, the group takes the options.
// Otherwise pair gets the defaults (0, 1.0).  1, 0 without pair.
int Swap_Mask_Group_Options(MaskOptionPair* pair, MaskGroup* group,
                            const MaskCalcOptions* options);
// The 14 parameters of the group's line (zeros without line, "B35" without group); 1.
int Get_Mask_Group_Law_Parameters(double* block, const MaskGroup* group);
// As above into block; with a new block and a line, the line takes the new block.  1.
int Swap_Mask_Group_Law_Parameters(double* block, MaskGroup* group, const double* parameters);
// Copies the state into the group's own strain state when it counts as set, else clears it; 1.
int Set_Mask_Group_Prestrain(MaskGroup* group, const MaskTriple* state);

// Brings nodes, strain limits, compiled lines and the prestrain status up to date as the status
// bits require; mask: bits (& 0x10007) to clear first.  1 when every step that ran succeeded.
int Update_Mask_Section(MaskSection* section, int mask);
// Recomputes bit 0x20000 (a group carries an active own strain state) alone; 1.
int Update_Mask_Prestrain_Status(MaskSection* section);

// ---- strain states ----

// Linear (strain, k1, k2, chi) to polar; angle in [0, 2 pi), 0 when the gradient is zero.
int Convert_Mask_Linear_To_Polar(const double* linear, MaskStrainState* polar);
int Convert_Mask_Polar_To_Linear(const MaskStrainState* polar, double* linear);
// Polar form of -f times the triple's field, chi 0; 1.
int Make_Mask_Own_Strain_State(const MaskTriple* triple, double f, MaskStrainState* polar);
// Superposition of two polar states (null counts as zero): gradient vectors, strains and
// factors add; angle in (-pi, pi], 0 for a zero gradient.  1.
int Add_Mask_Strain_States(const MaskStrainState* a, const MaskStrainState* b,
                           MaskStrainState* out);
int Sum_Mask_Strain_States(const MaskStrainState* a, const MaskStrainState* b,
                           MaskStrainState* out);  // 0 for a null output
// Strain of a state at (y, z); 1.
int Calc_Mask_State_Strain(const MaskSection* section, const MaskStrainState* state, double y,
                           double z, double* strain);
// Strain of a triple at (y, z) while it counts as set, else 0.
double Calc_Mask_Triple_Strain(const MaskTriple* triple, double y, double z);
// 1 while integration flag 0x10000 is on, the triple is active and not all zero.
int Is_Mask_Triple_Set(const MaskTriple* triple);
// Bit 0x20000 of the section while integration flag 0x10000 is on, else 0.
int Has_Mask_Section_Prestrain(const MaskSection* section);

// ---- global flags and scales ----

enum { MaskIntegrateOwnStrains = 0x10000 };
int Get_Mask_Integration_Flags(void);
void Set_Mask_Integration_Flags(int flags);
// Block of four scales (N, My, Mz, S): copied and switched on; null: off, all 1.0.  1.
int Set_Mask_Result_Scales(const double* scales);
// Copies the scales into block (may be null); non-null exactly while scaling is on (the block
// itself, or the internal scales for a null block).
const double* Get_Mask_Result_Scales(double* block);
int Multiply_Mask_Values(double* a, const double* b);  // a[i] *= b[i], four values
int Apply_Mask_Result_Scales(double* values);           // times the scales while on
// Integration flags 0, scales off, line prestrain factor 1.0.
void Reset_Mask_Integration_Globals(void);

// ---- transfers between coordinate systems (option bit 1: invert the transformation) ----

int Move_Mask_Strain_State(const MaskStrainState* in, double y0, double z0, double angle,
                           int option, MaskStrainState* out);
int Move_Mask_Strain_State_By(const MaskStrainState* in, const MaskTransformation* t, int option,
                              MaskStrainState* out);
int Move_Mask_Resultants(const double* in, double y0, double z0, double angle, int option,
                         double* out);
int Move_Mask_Resultants_By(const double* in, const MaskTransformation* t, int option,
                            double* out);
int Return_Mask_Resultants(const double* in, double y0, double z0, double angle, int option,
                           double* out);
int Return_Mask_Resultants_By(const double* in, const MaskTransformation* t, int option,
                              double* out);

// Direction of the neutral axis and its foot point (out[3]); 1, 0 for a null argument.
int Calc_Mask_Neutral_Axis(const MaskSection* section, const MaskStrainState* state, double* out);
