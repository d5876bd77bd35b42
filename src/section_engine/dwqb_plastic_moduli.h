// Plastic moduli and material masks of the outline of an analysed thin-walled section: the
// plastic values for bending about four axes in both senses from the default mask, and the
// mask of the current section for a material given by five values, with access to the group
// of a line.  Both need outline mode (DWQBOutlineMode or option 0x1000).
#pragma once

#include "section_engine/dwqb_masks.h"

// Positions of the blocks of DWQBPlasticModuli: the bending directions with the neutral axis
// parallel to the bending axis, then the same directions with the neutral axis free.
enum {
    DWQB_MODULI_Y,     // theta = 0
    DWQB_MODULI_Z,     // theta = pi/2
    DWQB_MODULI_1,     // theta = alpha (the principal angle)
    DWQB_MODULI_2,     // theta = alpha + pi/2
    DWQB_MODULI_FREE,  // added to a direction: the same with the neutral axis free
    DWQB_MODULI_BLOCKS = 2 * DWQB_MODULI_FREE
};

// Eight blocks (DWQB_MODULI_*).  W_pl is the fourth value of a block.
struct DWQBPlasticModuli {
    DWQBPlasticValues blocks[DWQB_MODULI_BLOCKS];
};

// Positions of the material values.
enum {
    DWQB_MATERIAL_F,          // strength f in kN/cm^2
    DWQB_MATERIAL_E,          // modulus E in kN/cm^2
    DWQB_MATERIAL_LIMIT,      // limit strain eps_u in per mille (not positive: 150)
    DWQB_MATERIAL_HARDENING,  // hardening ratio: slope = ratio * 10 f * 1000 / eps_u
    DWQB_MATERIAL_STIFFNESS,  // stiffness factor beyond the limit strains (> 0: option 0x1 of
                              // the mask with that factor)
    DWQB_MATERIAL_VALUES      // five values
};

struct DWQBMaterialValues {
    double v[DWQB_MATERIAL_VALUES];
};

// Fills the record from the default mask of the last outline analysis (built on first need);
// 1 when filled.  0 for a null record, without outline mode, or when the default mask cannot
// be built (now or before, until the next reset); the record is reset (every W_pl -1.0) first.
int Calc_DWQB_Plastic_Moduli(DWQBPlasticModuli* record);

// The mask of the current section for the material, built on first need for these values
// (values within 1e-8 of the kept ones reuse the kept mask); null without values, without
// outline mode, or when the build failed (now or before for the same values).
MaskSection* Get_DWQB_Material_Mask(const DWQBMaterialValues* material);
// The material mask while outline mode is on and its build did not fail, else null.
MaskSection* Get_DWQB_Last_Material_Mask(void);
// The group of the mask whose number is the line id, or null.
MaskGroup* Find_DWQB_Mask_Line_Part(MaskSection* mask, int line_id);
// Test support: forgets the kept material values (with Reset_DWQB_Mask_State).
void Reset_DWQB_Plastic_Moduli(void);
