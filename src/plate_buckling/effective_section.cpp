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
    for (int g = 0; g < CALC_GROUP_COUNT; ++g) {
        const CalcStiffenerGroup& from = groups[g];
        SectionStiffenerGroup& to = model_groups[g];
        Reset_Profile_Record(&to.stiffener);
        const int n = std::clamp(from.count, 0, static_cast<int>(STIFFENER_SLOTS));
        if (n > 0) {
            to.count = n;
            Copy_Profile_Record(&from.stiffener, &to.stiffener);
            for (int i = 0; i < n; ++i) {
                to.distance[i] = from.distance[i];
                to.panel_number[i] = from.panel_number[i];
                if (zones != nullptr) {
                    model_zones[g].width[i] = zones[g].width[i];
                    model_zones[g].centre[i] = zones[g].centre[i];
                }
            }
        }
        to.panel_number[n] = from.panel_number[n];
        to.side = from.side;
        if (zones != nullptr) {
            model_zones[g].width[n] = zones[g].width[n];
            model_zones[g].centre[n] = zones[g].centre[n];
        }
    }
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
