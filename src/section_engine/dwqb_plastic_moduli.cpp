// Plastic moduli and material masks of the outline of an analysed thin-walled section.
//
// State: the five material values of the material mask last asked for (the masks themselves
// and their failure flags are the cache slots of dwqb_masks).
#include "section_engine/dwqb_plastic_moduli.h"

#include <cmath>
#include <numbers>

#include "section_engine/dwqb_area_values.h"
#include "section_engine/dwqb_model.h"
#include "general_section/general_section.h"

namespace {

double KeptMaterial[DWQB_MATERIAL_VALUES];
bool MaterialKept = false;

bool Outline_Mode_On() {
    const DWQBModel* m = Get_DWQB_Model();
    return m->DWQBOutlineMode != 0 || (m->DWQBOptions & DWQB_OPTION_OUTLINE) != 0;
}

}  // namespace

int Calc_DWQB_Plastic_Moduli(DWQBPlasticModuli* record) {
    if (record == nullptr) return 0;
    for (DWQBPlasticValues& b : record->blocks) {
        b = DWQBPlasticValues{};
        b.W_pl = -1.0;
    }
    if (!Outline_Mode_On() || Get_DWQB_Mask_Failed(DWQB_MASK_DEFAULT)) return 0;
    if (Get_DWQB_Mask(DWQB_MASK_DEFAULT) == nullptr && !Build_DWQB_Outline_Mask(nullptr)) return 0;
    MaskSection* mask = Get_DWQB_Mask(DWQB_MASK_DEFAULT);
    const double* p = Get_DWQB_Default_Mask_Law();
    const double sigma = p[1] + (p[4] - p[3]) * p[7];  // stress at the limit strain
    double y_s = 0.0, z_s = 0.0, alpha = 0.0;
    if (const DWQBSectionValues* axes = Get_DWQB_Principal_Axis_Record()) {
        y_s = axes->y_s;
        z_s = axes->z_s;
        alpha = axes->alpha;
    }
    const double theta[DWQB_MODULI_FREE] = {0.0, std::numbers::pi / 2, alpha, alpha + std::numbers::pi / 2};
    for (int k = 0; k < DWQB_MODULI_FREE; k++)
        Calc_DWQB_Mask_Plastic_Values(mask, &record->blocks[k], &record->blocks[DWQB_MODULI_FREE + k],
                                      sigma, y_s, z_s, theta[k]);
    return 1;
}

MaskSection* Get_DWQB_Material_Mask(const DWQBMaterialValues* material) {
    if (material == nullptr || !Outline_Mode_On()) return nullptr;
    bool same = MaterialKept;
    for (int i = 0; same && i < DWQB_MATERIAL_VALUES; i++)
        if (std::fabs(material->v[i] - KeptMaterial[i]) > 1e-8) same = false;
    if (same && Get_DWQB_Mask(DWQB_MASK_MATERIAL) == nullptr &&
        !Get_DWQB_Mask_Failed(DWQB_MASK_MATERIAL))
        same = false;  // kept values without a mask (freed by a reset): build again
    if (same) {
        if (Get_DWQB_Mask_Failed(DWQB_MASK_MATERIAL)) return nullptr;
        return Get_DWQB_Mask(DWQB_MASK_MATERIAL);
    }
    Free_DWQB_Mask(DWQB_MASK_MATERIAL);
    for (int i = 0; i < DWQB_MATERIAL_VALUES; i++) KeptMaterial[i] = material->v[i];
    MaterialKept = true;

    const double* v = material->v;
    const double f = 10.0 * v[DWQB_MATERIAL_F], E = 10.0 * v[DWQB_MATERIAL_E];
    const double eu = v[DWQB_MATERIAL_LIMIT] > 0.0 ? v[DWQB_MATERIAL_LIMIT] : 150.0;
    double law[14];
    Make_Bilinear_Steel_Law(E, f, eu, v[DWQB_MATERIAL_HARDENING] * f * 1000.0 / eu, law);
    if (!Build_DWQB_Outline_Mask(law)) return nullptr;
    MaskSection* mask = Get_DWQB_Mask(DWQB_MASK_MATERIAL);
    MaskCalcOptions options;
    if (!Get_Mask_Calc_Options(mask, &options)) return mask;
    options.factor = v[DWQB_MATERIAL_STIFFNESS];
    if (v[DWQB_MATERIAL_STIFFNESS] > 0.0)
        options.flags |= 0x1;
    else
        options.flags &= ~0x1;
    Set_Mask_Calc_Options(mask, &options);
    return mask;
}

MaskSection* Get_DWQB_Last_Material_Mask(void) {
    if (!Outline_Mode_On() || Get_DWQB_Mask_Failed(DWQB_MASK_MATERIAL)) return nullptr;
    return Get_DWQB_Mask(DWQB_MASK_MATERIAL);
}

MaskGroup* Find_DWQB_Mask_Line_Part(MaskSection* mask, int line_id) {
    return mask != nullptr ? Find_Mask_Group(mask, line_id) : nullptr;
}

void Reset_DWQB_Plastic_Moduli(void) {
    MaterialKept = false;
    Reset_DWQB_Mask_State();
}
