// Effective cross-section builder and stiffener-group copy of the effective-area method.  No
// state.
#include "plate_buckling/effective_section.h"

#include <algorithm>
#include <cstring>
#include <iterator>

int Build_Effective_Girder_Section(ProfileRecord* girder, const CalcStiffenerGroup* groups,
                                   const CalcZoneTable* zones, FILE*) {
    if (girder == nullptr || groups == nullptr) return 1;
    // Zero-filled working tables: every entry not set below stays 0 (no stiffener, no zone).
    static SectionStiffenerGroup model_groups[CALC_GROUP_COUNT];
    static IneffectiveZoneTable model_zones[CALC_GROUP_COUNT];
    std::memset(static_cast<void*>(model_groups), 0, sizeof model_groups);
    std::memset(static_cast<void*>(model_zones), 0, sizeof model_zones);
    for (SectionStiffenerGroup& g : model_groups) Reset_Profile_Record(&g.stiffener);
    Copy_Groups_to_Section_Tables(groups, zones, model_groups, model_zones);
    return Calc_Profile_Section_Values(girder, model_groups, model_zones, 0, 0, nullptr) != 0 ? 1 : 0;
}

void Copy_Stiffener_Group(const CalcStiffenerGroup* source, CalcStiffenerGroup* destination) {
    if (source == nullptr || destination == nullptr) return;
    destination->count = source->count;
    Copy_Profile_Record(&source->stiffener, &destination->stiffener);
    std::copy(std::begin(source->distance), std::end(source->distance), destination->distance);
    std::copy(std::begin(source->panel_number), std::end(source->panel_number), destination->panel_number);
    std::copy(std::begin(source->alpha_cr_panel), std::end(source->alpha_cr_panel), destination->alpha_cr_panel);
    destination->side = source->side;
}

void Draw_Effective_Section_Figure(EffectiveSectionFigure*, FILE*) {}
