// EN 1996-1-1 part of a national-annex set: the record, its two presets and its file section.
// The section carries its own version (always 1 when written); the record holds none.
#include "nad/nad_ec6_record.h"

#include <cmath>

#include "nad/nad_factor_range.h"

namespace {

enum { EC6_SECTION_VERSION = 1 };

double* Factor(NADEC6Record* record, int i) {
    switch (i) {
        case 0: return &record->gamma_M_persistent;
        case 1: return &record->gamma_M_accidental;
        case 2: return &record->gamma_M_seismic;
        default: return &record->gamma_M_sls;
    }
}

// The neutral values and those of the German annex.
const NADEC6Record kNeutral = {
    .flags = 0, .gamma_M_persistent = 1.50, .gamma_M_accidental = 1.50, .gamma_M_seismic = 1.50, .gamma_M_sls = 1.00};
const NADEC6Record kGermanAnnex = {
    .flags = 1, .gamma_M_persistent = 1.50, .gamma_M_accidental = 1.30, .gamma_M_seismic = 1.20, .gamma_M_sls = 1.00};

NADEC6Record* Preset(NADEC6Record* record, const NADEC6Record& values) {
    if (record != nullptr) *record = values;
    return record;
}

}  // namespace

NADEC6Record* Reset_NAD_EC6(NADEC6Record* record) { return Preset(record, kNeutral); }

NADEC6Record* Set_NAD_EC6_NA_DE_Defaults(NADEC6Record* record) { return Preset(record, kGermanAnnex); }

void Apply_NAD_Flags_EC6(NADEC6Record* record, int flags) {
    if (record != nullptr) record->flags = flags;
}

int Write_NAD_EC6(FILE* stream, const NADEC6Record* record) {
    if (stream == nullptr || record == nullptr) return 0;
    int result = std::fprintf(stream, " %d\n", static_cast<int>(EC6_SECTION_VERSION));
    if (result < 0) return result;
    result = std::fprintf(stream, " %d\n", record->flags);
    if (result < 0) return result;
    result = std::fprintf(stream, " %lf %lf %lf %lf\n", record->gamma_M_persistent, record->gamma_M_accidental,
                          record->gamma_M_seismic, record->gamma_M_sls);
    return result;
}

int Read_NAD_EC6(FILE* stream, NADEC6Record* record) {
    if (stream == nullptr || record == nullptr) return 1;
    // The neutral values stand for whatever the section does not carry: a zero partial factor
    // would make every masonry resistance infinite.
    NADEC6Record neutral = kNeutral;
    Reset_NAD_EC6(record);
    int version = 0;
    if (std::fscanf(stream, "%d", &version) != 1) return 1;
    if (std::fscanf(stream, "%d", &record->flags) != 1) return 1;
    if (version <= 0) return 1;
    for (int i = 0; i < 4; ++i) {
        double value = 0.0;
        if (std::fscanf(stream, "%lf", &value) != 1) return 1;
        *Factor(record, i) = Is_NAD_Partial_Factor(value) ? value : *Factor(&neutral, i);
    }
    return version > EC6_SECTION_VERSION ? 2 : 0;
}

int Equal_NAD_EC6(const NADEC6Record* a, const NADEC6Record* b) {
    if (a == nullptr || b == nullptr) return 0;
    if (a->flags != b->flags) return 0;
    const double pairs[4][2] = {{a->gamma_M_persistent, b->gamma_M_persistent},
                                {a->gamma_M_accidental, b->gamma_M_accidental},
                                {a->gamma_M_seismic, b->gamma_M_seismic},
                                {a->gamma_M_sls, b->gamma_M_sls}};
    for (const auto& p : pairs)
        if (std::fabs(p[0] - p[1]) > 0.0001) return 0;
    return 1;
}

void Copy_NAD_EC6(NADEC6Record* destination, const NADEC6Record* source) {
    if (destination == nullptr || source == nullptr) return;
    *destination = *source;  // flags and the four factors are the whole record
}
