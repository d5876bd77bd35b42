// EN 1993 parameters of a national-annex set: defaults, the "#EC3" section and the old layouts.
// The record owns nothing; a reader always starts from the neutral defaults, so a field that a
// damaged or older section does not hold keeps its default value.
#include "nad/nad_ec3.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "nad/nad_factor_range.h"
#include "nad/nad_number_text.h"
#include "nad/nad_set.h"
#include "nad/nad_set_file.h"
#include "platform/platform.h"

namespace {

const NADEC3GeneralRecord kGeneralDefaults = {
    .version = NAD_EC3_RECORD_VERSION,
    .gamma_M0 = 1.0,
    .gamma_M1 = 1.0,
    .gamma_M2 = 1.25,
    .gamma_M0_acc = 1.0,
    .gamma_M1_acc = 1.0,
    .gamma_M2_acc = 1.25,
    .use_f_for_chi_LT = 0,
    .gamma_M_fi = 1.0,
    .lambda_LT0 = 0.4,
    .beta_LT = 0.75,
    .f_given = 0,
    .f_value = 1.0,
    .kc_from_table = 1,
    .kc_value = 1.0,
    .e0_elastic = {350, 300, 250, 200, 150},
    .e0_plastic = {300, 250, 200, 150, 100},
};

const NADEC3PartsRecord kPartsDefaults = {
    .version = NAD_EC3_RECORD_VERSION,
    .gamma_M3 = 1.25,
    .gamma_M4 = 1.0,
    .gamma_M5 = 1.0,
    .gamma_M6_ser = 1.0,
    .gamma_M7 = 1.1,
    .gamma_M3_ser = 1.1,
    .shear_lag_note = 3,
    .eta = 1.2,
    .gamma_Mf = {1.0, 1.15, 1.15, 1.35},
    .gamma_M_ser = 1.0,
    .gamma_Mu = 1.1,
};

// German annex: the same ratio for elastic and plastic analysis.
const double kE0NationalDE[5] = {600, 550, 350, 250, 150};

bool Differs(double a, double b) { return std::fabs(a - b) > 0.0001; }

bool Is_Switch(int value) { return value == 0 || value == 1; }
bool Is_Shear_Lag_Note(int note) { return note == 2 || note == 3; }

// The partial factors γM of both parts.
template <typename General, typename Parts>
auto Partial_Factors(General* g, Parts* p) {
    return std::array{&g->gamma_M0,     &g->gamma_M1,    &g->gamma_M2,     &g->gamma_M0_acc, &g->gamma_M1_acc,
                      &g->gamma_M2_acc, &g->gamma_M_fi,  &p->gamma_M3,     &p->gamma_M4,     &p->gamma_M5,
                      &p->gamma_M6_ser, &p->gamma_M7,    &p->gamma_M3_ser, &p->gamma_M_ser,  &p->gamma_Mu,
                      &p->gamma_Mf[0],  &p->gamma_Mf[1], &p->gamma_Mf[2],  &p->gamma_Mf[3]};
}

void Trace(const char* text) {
    if (NADTraceSwitch) std::fputs(Text_For_Terminal(text).c_str(), stdout);
}

// The content of one "#EC3" section; the status tells 0 sound, 1 missing or damaged part,
// 2 a part newer than this program.  Returns the value that Read_NAD_EC3 reports.
int Read_Sections(FILE* stream, NADEC3Record* record, int* status) {
    int r = Skip_To_Keyword(stream, " EC3-1 Parameter", "#NAD", nullptr);
    if (r != 1) return r;
    if (Read_NAD_EC3_General(stream, &record->general) != 0) return 1;
    r = Skip_To_Keyword(stream, " EC3-8 Parameter", "#NAD", nullptr);
    if (r != 1) return r;
    r = Read_NAD_EC3_Parts(stream, &record->parts);
    if (r == 0) {
        bool newer = record->general.version > NAD_EC3_RECORD_VERSION ||
                     record->parts.version > NAD_EC3_RECORD_VERSION;
        *status = newer ? 2 : 0;
    }
    return r;
}

void Start_Read(NADEC3Record* record) {
    Reset_NAD_EC3(record);
    record->general.version = 0;
    record->parts.version = 0;
}

}  // namespace

void Reset_NAD_EC3_General(NADEC3GeneralRecord* part) {
    if (part != nullptr) *part = kGeneralDefaults;
}

void Reset_NAD_EC3_Parts(NADEC3PartsRecord* part) {
    if (part != nullptr) *part = kPartsDefaults;
}

void Reset_NAD_EC3(NADEC3Record* record) {
    if (record == nullptr) return;
    record->flags = 0;
    Reset_NAD_EC3_General(&record->general);
    Reset_NAD_EC3_Parts(&record->parts);
}

void Set_NAD_EC3_General_NA_DE(NADEC3GeneralRecord* part) {
    if (part == nullptr) return;
    Reset_NAD_EC3_General(part);
    part->gamma_M1 = 1.1;
    part->gamma_M2_acc = 1.15;
    part->use_f_for_chi_LT = 1;
    for (int k = 0; k < 5; ++k) {
        part->e0_elastic[k] = kE0NationalDE[k];
        part->e0_plastic[k] = kE0NationalDE[k];
    }
}

void Set_NAD_EC3_Parts_NA_DE(NADEC3PartsRecord* part) { Reset_NAD_EC3_Parts(part); }

void Set_NAD_EC3_NA_DE_Defaults(NADEC3Record* record) {
    if (record == nullptr) return;
    record->flags = 1;
    Set_NAD_EC3_General_NA_DE(&record->general);
    Set_NAD_EC3_Parts_NA_DE(&record->parts);
}

void Apply_NAD_Flags_EC3(NADEC3Record* record, int flags) {
    if (record != nullptr) record->flags = flags;
}

int Write_NAD_EC3_General(FILE* stream, const NADEC3GeneralRecord* p) {
    if (stream == nullptr || p == nullptr) return 0;
    int bad = 0;
    bad |= Fprintf_Exact(stream, " EC3-1 Parameter\n") < 0;
    bad |= Fprintf_Exact(stream, " %d %lf %lf %lf %lf %lf %lf %d %lf\n", NAD_EC3_RECORD_VERSION,
                        p->gamma_M0, p->gamma_M1, p->gamma_M2, p->gamma_M0_acc, p->gamma_M1_acc,
                        p->gamma_M2_acc, p->use_f_for_chi_LT, p->gamma_M_fi) < 0;
    bad |= Fprintf_Exact(stream, " %lf %lf %d %lf %d %lf\n", p->lambda_LT0, p->beta_LT, p->f_given,
                        p->f_value, p->kc_from_table, p->kc_value) < 0;
    for (int k = 0; k < 5; ++k) bad |= Fprintf_Exact(stream, " %lf", p->e0_elastic[k]) < 0;
    for (int k = 0; k < 5; ++k) bad |= Fprintf_Exact(stream, " %lf", p->e0_plastic[k]) < 0;
    bad |= Fprintf_Exact(stream, "\n") < 0;
    return bad ? 1 : 0;
}

int Write_NAD_EC3_Parts(FILE* stream, const NADEC3PartsRecord* p) {
    if (stream == nullptr || p == nullptr) return 0;
    int bad = 0;
    bad |= Fprintf_Exact(stream, " EC3-8 Parameter\n") < 0;
    bad |= Fprintf_Exact(stream, " %d %lf %lf %lf %lf %lf %lf\n", NAD_EC3_RECORD_VERSION, p->gamma_M3,
                        p->gamma_M4, p->gamma_M5, p->gamma_M6_ser, p->gamma_M7, p->gamma_M3_ser) < 0;
    bad |= Fprintf_Exact(stream, " %d %lf\n", p->shear_lag_note, p->eta) < 0;
    for (double value : p->gamma_Mf) bad |= Fprintf_Exact(stream, " %lf", value) < 0;
    bad |= Fprintf_Exact(stream, "\n") < 0;
    bad |= Fprintf_Exact(stream, " %lf %lf\n", p->gamma_M_ser, p->gamma_Mu) < 0;
    return bad ? 1 : 0;
}

int Write_NAD_EC3(FILE* stream, const NADEC3Record* record) {
    if (stream == nullptr || record == nullptr) return 0;
    int bad = Write_NAD_EC3_General(stream, &record->general);
    bad |= Write_NAD_EC3_Parts(stream, &record->parts);
    return bad;
}

int Read_NAD_EC3_General(FILE* stream, NADEC3GeneralRecord* p) {
    if (stream == nullptr || p == nullptr) return 1;
    Reset_NAD_EC3_General(p);
    p->version = 0;
    int v = 0;
    bool ok = std::fscanf(stream, "%d", &v) == 1;
    ok = ok && std::fscanf(stream, "%lf", &p->gamma_M0) == 1 && std::fscanf(stream, "%lf", &p->gamma_M1) == 1 &&
         std::fscanf(stream, "%lf", &p->gamma_M2) == 1;
    if (ok && v > 0)
        ok = std::fscanf(stream, "%lf", &p->gamma_M0_acc) == 1 && std::fscanf(stream, "%lf", &p->gamma_M1_acc) == 1 &&
             std::fscanf(stream, "%lf", &p->gamma_M2_acc) == 1;
    if (ok && v > 1) ok = std::fscanf(stream, "%d", &p->use_f_for_chi_LT) == 1;
    if (ok && v > 2) ok = std::fscanf(stream, "%lf", &p->gamma_M_fi) == 1;
    if (ok && v > 3)
        ok = std::fscanf(stream, "%lf%lf%d%lf%d%lf", &p->lambda_LT0, &p->beta_LT, &p->f_given, &p->f_value,
                         &p->kc_from_table, &p->kc_value) == 6;
    if (ok && v > 4) {
        for (int k = 0; k < 5; ++k) (void)std::fscanf(stream, " %lf", &p->e0_elastic[k]);
        for (int k = 0; k < 5; ++k) (void)std::fscanf(stream, " %lf", &p->e0_plastic[k]);
    }
    ok = ok && Is_Switch(p->use_f_for_chi_LT) && Is_Switch(p->f_given) && Is_Switch(p->kc_from_table);
    if (!ok) {
        Trace(" EC3_1:              (failed)\n");
        return 1;
    }
    p->version = v;
    if (NADTraceSwitch) std::printf(" EC3_1: version=%2d  (ok)\n", v);
    return 0;
}

int Read_NAD_EC3_Parts(FILE* stream, NADEC3PartsRecord* p) {
    if (stream == nullptr || p == nullptr) return 1;
    Reset_NAD_EC3_Parts(p);
    p->version = 0;
    int v = 0;
    bool ok = std::fscanf(stream, "%d", &v) == 1;
    double* factors[6] = {&p->gamma_M3, &p->gamma_M4, &p->gamma_M5, &p->gamma_M6_ser, &p->gamma_M7, &p->gamma_M3_ser};
    for (int k = 0; ok && k < 6; ++k) ok = std::fscanf(stream, "%lf", factors[k]) == 1;
    if (ok && v > 1) ok = std::fscanf(stream, "%d%lf", &p->shear_lag_note, &p->eta) == 2;
    for (int k = 0; ok && v > 2 && k < 4; ++k) ok = std::fscanf(stream, "%lf", &p->gamma_Mf[k]) == 1;
    if (ok && v > 3) ok = std::fscanf(stream, "%lf", &p->gamma_M_ser) == 1;
    if (ok && v > 4) ok = std::fscanf(stream, "%lf", &p->gamma_Mu) == 1;
    ok = ok && Is_Shear_Lag_Note(p->shear_lag_note);
    if (!ok) {
        Trace(" EC3_8:              (failed)\n");
        return 1;
    }
    p->version = v;
    if (NADTraceSwitch) std::printf(" EC3_8: version=%2d  (ok)\n", v);
    return 0;
}

int Read_NAD_EC3(FILE* stream, NADEC3Record* record, int format) {
    if (stream == nullptr || record == nullptr) return format;
    Start_Read(record);
    int status = 1;
    if (format == 1) return Read_Sections(stream, record, &status);
    // Old layouts: " EC3 Parameter" with the flags word before the usual two parts, or the
    // oldest one, " EC3-8 Parameter" with the flags word, the general part and six factors.
    int r = Skip_To_Keyword(stream, " EC3 Parameter", "#NAD", nullptr);
    if (r == 1) {
        int n = std::fscanf(stream, "%d", &record->flags);
        if (n != 1) return n;
        return Read_Sections(stream, record, &status);
    }
    r = Skip_To_Keyword(stream, " EC3-8 Parameter", "#NAD", nullptr);
    if (r != 1) return r;
    int n = std::fscanf(stream, "%d", &record->flags);
    if (n != 1) return n;
    if (Read_NAD_EC3_General(stream, &record->general) != 0) return 1;
    NADEC3PartsRecord* p = &record->parts;
    double* factors[6] = {&p->gamma_M3, &p->gamma_M4, &p->gamma_M5, &p->gamma_M6_ser, &p->gamma_M7, &p->gamma_M3_ser};
    for (int k = 0; k < 6; ++k)
        if (std::fscanf(stream, "%lf", factors[k]) != 1) break;
    return 0;
}

int Read_NAD_EC3_Section(FILE* stream, NADEC3Record* record) {
    if (stream == nullptr || record == nullptr) return 1;
    Start_Read(record);
    int status = 1;
    Read_Sections(stream, record, &status);
    return status;
}

int Has_Valid_NAD_EC3_Factors(const NADEC3Record* record) {
    if (record == nullptr) return 0;
    for (const double* factor : Partial_Factors(&record->general, &record->parts))
        if (!Is_NAD_Partial_Factor(*factor)) return 0;
    return 1;
}

int Check_NAD_EC3_Ranges(NADEC3Record* record, int repair) {
    if (record == nullptr) return 0;
    int invalid = 0;
    auto test = [&](int* field, bool valid, int fallback) {
        if (valid) return;
        ++invalid;
        if (repair) *field = fallback;
    };
    NADEC3GeneralRecord& g = record->general;
    test(&g.use_f_for_chi_LT, Is_Switch(g.use_f_for_chi_LT), kGeneralDefaults.use_f_for_chi_LT);
    test(&g.f_given, Is_Switch(g.f_given), kGeneralDefaults.f_given);
    test(&g.kc_from_table, Is_Switch(g.kc_from_table), kGeneralDefaults.kc_from_table);
    test(&record->parts.shear_lag_note, Is_Shear_Lag_Note(record->parts.shear_lag_note), kPartsDefaults.shear_lag_note);
    invalid += Check_NAD_Partial_Factors(Partial_Factors(&record->general, &record->parts),
                                         Partial_Factors(&kGeneralDefaults, &kPartsDefaults), repair);
    return invalid;
}

int Compare_NAD_EC3_General(const NADEC3GeneralRecord* a, const NADEC3GeneralRecord* b) {
    if (a == nullptr || b == nullptr) return 1;
    if (a->version < 2 || b->version < 2) return 0;
    const double ra[] = {a->gamma_M0, a->gamma_M1, a->gamma_M2, a->gamma_M0_acc, a->gamma_M1_acc,
                         a->gamma_M2_acc, a->gamma_M_fi, a->lambda_LT0, a->beta_LT, a->f_value, a->kc_value};
    const double rb[] = {b->gamma_M0, b->gamma_M1, b->gamma_M2, b->gamma_M0_acc, b->gamma_M1_acc,
                         b->gamma_M2_acc, b->gamma_M_fi, b->lambda_LT0, b->beta_LT, b->f_value, b->kc_value};
    for (std::size_t k = 0; k < sizeof ra / sizeof ra[0]; ++k)
        if (Differs(ra[k], rb[k])) return 1;
    for (int k = 0; k < 5; ++k)
        if (Differs(a->e0_elastic[k], b->e0_elastic[k]) || Differs(a->e0_plastic[k], b->e0_plastic[k])) return 1;
    if (a->use_f_for_chi_LT != b->use_f_for_chi_LT || a->f_given != b->f_given ||
        a->kc_from_table != b->kc_from_table)
        return 1;
    return 0;
}

int Compare_NAD_EC3_Parts(const NADEC3PartsRecord* a, const NADEC3PartsRecord* b) {
    if (a == nullptr || b == nullptr) return 1;
    if (a->version <= 0 || b->version <= 0) return 0;
    const double ra[] = {a->gamma_M3, a->gamma_M4, a->gamma_M5, a->gamma_M6_ser, a->gamma_M7, a->gamma_M3_ser,
                         a->eta, a->gamma_M_ser, a->gamma_Mu};
    const double rb[] = {b->gamma_M3, b->gamma_M4, b->gamma_M5, b->gamma_M6_ser, b->gamma_M7, b->gamma_M3_ser,
                         b->eta, b->gamma_M_ser, b->gamma_Mu};
    for (std::size_t k = 0; k < sizeof ra / sizeof ra[0]; ++k)
        if (Differs(ra[k], rb[k])) return 1;
    for (int k = 0; k < 4; ++k)
        if (Differs(a->gamma_Mf[k], b->gamma_Mf[k])) return 1;
    return a->shear_lag_note != b->shear_lag_note ? 1 : 0;
}

int Compare_NAD_EC3(const NADEC3Record* a, const NADEC3Record* b) {
    if (a == nullptr || b == nullptr) return 1;
    if (Compare_NAD_EC3_General(&a->general, &b->general) != 0) return 1;
    if (a->flags != b->flags) return 1;
    return Compare_NAD_EC3_Parts(&a->parts, &b->parts) != 0 ? 1 : 0;
}

void Copy_NAD_EC3_General(NADEC3GeneralRecord* destination, const NADEC3GeneralRecord* source) {
    if (destination == nullptr || source == nullptr) return;
    int version = destination->version;
    *destination = *source;
    destination->version = version;
}

void Copy_NAD_EC3_Parts(NADEC3PartsRecord* destination, const NADEC3PartsRecord* source) {
    if (destination == nullptr || source == nullptr) return;
    int version = destination->version;
    *destination = *source;
    destination->version = version;
}

void Copy_NAD_EC3(NADEC3Record* destination, const NADEC3Record* source) {
    if (destination == nullptr || source == nullptr) return;
    Copy_NAD_EC3_General(&destination->general, &source->general);
    Copy_NAD_EC3_Parts(&destination->parts, &source->parts);
}
