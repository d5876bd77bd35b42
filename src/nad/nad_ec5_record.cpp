// EN 1995 part of a national-annex set: defaults and the "#EC5" section with its seventeen
// versions.  Each version appended values to the section; the reader takes what the version
// carries and brings older sections up to date from their flags word (the switches NA.20, NA.21,
// NA.8.1.6, NA.8.6 and the k_shape values of the German annex).  A read that ends early keeps
// what it read and the defaults for the rest, without that completion.
#include "nad/nad_ec5_record.h"

#include <array>
#include <cstdio>

#include "nad/nad_factor_range.h"
#include "nad/nad_number_text.h"
#include "nad/nad_set.h"
#include "nad/nad_set_file.h"

namespace {

// Every field after a reset.
const NADEC5Record kDefaults = {
    .flags = 0,
    .version = EC5_RECORD_VERSION,
    .na1_load_duration = 0,
    .na11_nail_penetration = 0,
    .gamma_M_lvl = 1.20,
    .gamma_M_particle = 1.30,
    .gamma_M_hard_fibre = 1.30,
    .gamma_M_medium_fibre = 1.30,
    .gamma_M_mdf = 1.30,
    .gamma_M_soft_fibre = 1.30,
    .gamma_M_connections = 1.30,
    .gamma_M_punched_plates = 1.25,
    .gamma_M_steel = 1.30,
    .gamma_M_gypsum = 1.30,
    .na4_kmod = 0,
    .na15_nails = 0,
    .threaded_rods_na = 0,
    .ltb_na = 0,
    .simplified_fasteners_na = 0,
    .na1_index_b = 0,
    .fire_option = 1,
    .gamma_M_solid = 1.30,
    .gamma_M_glulam = 1.30,
    .gamma_M_accidental = 1.00,
    .gamma_M_fire = 1.00,
    .k_mod = {{0.60, 0.60, 0.50}, {0.70, 0.70, 0.55}, {0.80, 0.80, 0.65}, {0.90, 0.90, 0.70}, {1.10, 1.10, 0.90}},
    .k_def = {0.60, 0.80, 2.00},
    .w_limits = {{300, 150}, {200, 100}, {300, 150}},
    .k_cr_mode = 1,
    .w_net_fin_combination = 1,
    .k_cr_solid = 0.67,
    .k_cr_other = 1.00,
    .na20_reduction = 0,
    .na21_increase = 0,
    .na816_tension = 0,
    .na86_hole = 0,
    .k_shape_factor = 0.15,
    .k_shape_max = 2.00,
    .nci_633_factor = 1.00,
    .gamma_M_clt = 1.30,
};

// The switches of the record with the values they take.
struct SwitchRange {
    int NADEC5Record::*field;
    int low, high;
};
const SwitchRange kSwitches[] = {
    {&NADEC5Record::na1_load_duration, 0, 1},     {&NADEC5Record::na11_nail_penetration, 0, 1},
    {&NADEC5Record::na4_kmod, 0, 1},              {&NADEC5Record::na15_nails, 0, 1},
    {&NADEC5Record::threaded_rods_na, 0, 1},      {&NADEC5Record::ltb_na, 0, 1},
    {&NADEC5Record::simplified_fasteners_na, 0, 1}, {&NADEC5Record::na1_index_b, 0, 1},
    {&NADEC5Record::k_cr_mode, 1, 2},             {&NADEC5Record::w_net_fin_combination, 1, 2},
    {&NADEC5Record::na20_reduction, 0, 1},        {&NADEC5Record::na21_increase, 0, 1},
    {&NADEC5Record::na816_tension, 0, 1},         {&NADEC5Record::na86_hole, 0, 1},
};

bool In_Range(const NADEC5Record& r, const SwitchRange& s) { return r.*s.field >= s.low && r.*s.field <= s.high; }

// The partial factors gamma_M of the record.
template <typename Record>
auto Partial_Factors(Record* r) {
    return std::array{&r->gamma_M_lvl,         &r->gamma_M_particle,      &r->gamma_M_hard_fibre,
                      &r->gamma_M_medium_fibre, &r->gamma_M_mdf,           &r->gamma_M_soft_fibre,
                      &r->gamma_M_connections, &r->gamma_M_punched_plates, &r->gamma_M_steel,
                      &r->gamma_M_gypsum,      &r->gamma_M_solid,          &r->gamma_M_glulam,
                      &r->gamma_M_accidental,  &r->gamma_M_fire,           &r->gamma_M_clt};
}

// The groups of the section from version 1 on; false at the first scan that does not yield all
// of its values.
bool Read_Versioned_Groups(FILE* stream, NADEC5Record* r, int v) {
    int ignored_int;
    double ignored[3];
    if (std::fscanf(stream, "%d", &r->na1_load_duration) != 1) return false;
    if (std::fscanf(stream, " %d %lf %lf %lf", &ignored_int, &ignored[0], &ignored[1], &ignored[2]) != 4)
        return false;
    if (v < 2) return true;
    if (std::fscanf(stream, "%d", &r->na11_nail_penetration) != 1) return false;
    if (v < 3) return true;
    // Solid timber and glued laminated timber stand here too; the reader takes them from the
    // line of version 7.
    if (std::fscanf(stream, " %lf %lf %lf %lf %lf %lf", &ignored[0], &ignored[1], &r->gamma_M_lvl,
                    &r->gamma_M_particle, &r->gamma_M_hard_fibre, &r->gamma_M_medium_fibre) != 6)
        return false;
    if (std::fscanf(stream, " %lf %lf %lf %lf %lf", &r->gamma_M_mdf, &r->gamma_M_soft_fibre,
                    &r->gamma_M_connections, &r->gamma_M_punched_plates, &ignored[0]) != 5)
        return false;
    if (std::fscanf(stream, " %lf %lf", &r->gamma_M_steel, &r->gamma_M_gypsum) != 2) return false;
    if (std::fscanf(stream, "%d", &r->na4_kmod) != 1) return false;
    if (v < 4) return true;
    if (std::fscanf(stream, "%d", &r->na15_nails) != 1) return false;
    if (v < 5) return true;
    if (std::fscanf(stream, "%d", &r->threaded_rods_na) != 1) return false;
    if (v < 6) return true;
    if (std::fscanf(stream, " %d %d", &r->ltb_na, &r->simplified_fasteners_na) != 2) return false;
    if (v < 7) return true;
    if (std::fscanf(stream, "%d%lf%lf%lf", &r->na1_index_b, &r->gamma_M_solid, &r->gamma_M_glulam,
                    &r->gamma_M_accidental) != 4)
        return false;
    for (int c = 0; c < 3; ++c)
        if (std::fscanf(stream, "%lf%lf%lf%lf%lf", &r->k_mod[EC5_PERMANENT][c], &r->k_mod[EC5_LONG_TERM][c],
                        &r->k_mod[EC5_MEDIUM_TERM][c], &r->k_mod[EC5_SHORT_TERM][c],
                        &r->k_mod[EC5_INSTANTANEOUS][c]) != 5)
            return false;
    if (std::fscanf(stream, "%lf%lf%lf", &r->k_def[EC5_SERVICE_CLASS_1], &r->k_def[EC5_SERVICE_CLASS_2],
                    &r->k_def[EC5_SERVICE_CLASS_3]) != 3)
        return false;
    for (int span = 0; span < 2; ++span)
        if (std::fscanf(stream, "%lf%lf%lf", &r->w_limits[EC5_W_INST][span], &r->w_limits[EC5_W_FIN][span],
                        &r->w_limits[EC5_W_NET_FIN][span]) != 3)
            return false;
    if (v < 8) return true;
    if (std::fscanf(stream, "%d%lf%lf", &r->k_cr_mode, &r->k_cr_solid, &r->k_cr_other) != 3) return false;
    if (v < 9) return true;
    if (std::fscanf(stream, "%d", &r->w_net_fin_combination) != 1) return false;
    if (v < 10) return true;
    if (std::fscanf(stream, "%d%lf", &r->fire_option, &r->gamma_M_fire) != 2) return false;
    if (v < 11) return true;
    if (std::fscanf(stream, " %d", &r->na21_increase) != 1) return false;
    if (v < 12) return true;
    if (std::fscanf(stream, " %d", &r->na20_reduction) != 1) return false;
    if (v < 13) return true;
    if (std::fscanf(stream, " %d", &r->na816_tension) != 1) return false;
    if (v < 14) return true;
    if (std::fscanf(stream, " %d", &r->na86_hole) != 1) return false;
    if (v < 15) return true;
    if (std::fscanf(stream, "%lf%lf", &r->k_shape_factor, &r->k_shape_max) != 2) return false;
    if (v < 16) return true;
    if (std::fscanf(stream, "%lf", &r->nci_633_factor) != 1) return false;
    if (v < 17) return true;
    if (std::fscanf(stream, " %lf", &r->gamma_M_clt) != 1) return false;
    // The rest of the line only: a keyword line that follows (an old store's load factors)
    // must keep its leading blank.
    int c;
    while ((c = std::fgetc(stream)) != EOF && c != '\n') {
    }
    return true;
}

// Sections up to version 14: the German-annex switches the section does not carry follow its
// flags word, and so do the k_shape values (EN 1995-1-1 6.1.8 with the NA-DE values 0.05 / 1.3).
void Complete_Older_Section(NADEC5Record* r, int v) {
    int on = r->flags != 0 ? 1 : 0;
    if (v < 11) r->na21_increase = on;
    if (v < 12) r->na20_reduction = on;
    if (v < 13) r->na816_tension = on;
    if (v < 14) r->na86_hole = on;
    r->k_shape_factor = on ? 0.05 : 0.15;
    r->k_shape_max = on ? 1.3 : 2.0;
}

}  // namespace

NADEC5Record* Reset_NAD_EC5(NADEC5Record* r) {
    if (r != nullptr) *r = kDefaults;
    return r;
}

void Apply_NAD_Flags_EC5(NADEC5Record* record, int flags) {
    if (record != nullptr) record->flags = flags;
}

int Write_NAD_EC5(FILE* stream, const NADEC5Record* r) {
    if (stream == nullptr || r == nullptr) return 0;
    int result = 0;
    // Each row is written only while the writes before it succeeded.
    auto row = [&](int written) {
        result = written;
        return written >= 0;
    };
    bool ok = row(Fprintf_Exact(stream, " %d\n", static_cast<int>(EC5_RECORD_VERSION))) &&
              row(Fprintf_Exact(stream, " %d\n", r->flags)) &&
              row(Fprintf_Exact(stream, " %d\n", r->na1_load_duration)) &&
              row(Fprintf_Exact(stream, " %d %lf %lf %lf\n", r->k_cr_mode == 0 ? 1 : 0, r->k_cr_solid,
                               r->k_cr_solid, r->k_cr_other)) &&
              row(Fprintf_Exact(stream, " %d\n", r->na11_nail_penetration)) &&
              row(Fprintf_Exact(stream, " %lf %lf %lf %lf %lf %lf\n", r->gamma_M_solid, r->gamma_M_glulam,
                               r->gamma_M_lvl, r->gamma_M_particle, r->gamma_M_hard_fibre,
                               r->gamma_M_medium_fibre)) &&
              row(Fprintf_Exact(stream, " %lf %lf %lf %lf %lf\n", r->gamma_M_mdf, r->gamma_M_soft_fibre,
                               r->gamma_M_connections, r->gamma_M_punched_plates, r->gamma_M_accidental)) &&
              row(Fprintf_Exact(stream, " %lf %lf\n", r->gamma_M_steel, r->gamma_M_gypsum)) &&
              row(Fprintf_Exact(stream, " %d\n", r->na4_kmod)) && row(Fprintf_Exact(stream, " %d\n", r->na15_nails)) &&
              row(Fprintf_Exact(stream, " %d\n", r->threaded_rods_na)) &&
              row(Fprintf_Exact(stream, " %d %d\n", r->ltb_na, r->simplified_fasteners_na)) &&
              row(Fprintf_Exact(stream, " %d %.2f %.2f %.2f\n", r->na1_index_b, r->gamma_M_solid, r->gamma_M_glulam,
                               r->gamma_M_accidental));
    for (int c = 0; ok && c < 3; ++c)
        ok = row(Fprintf_Exact(stream, " %.2f %.2f %.2f %.2f %.2f\n", r->k_mod[EC5_PERMANENT][c],
                              r->k_mod[EC5_LONG_TERM][c], r->k_mod[EC5_MEDIUM_TERM][c], r->k_mod[EC5_SHORT_TERM][c],
                              r->k_mod[EC5_INSTANTANEOUS][c]));
    ok = ok && row(Fprintf_Exact(stream, " %.2f %.2f %.2f\n", r->k_def[EC5_SERVICE_CLASS_1],
                                r->k_def[EC5_SERVICE_CLASS_2], r->k_def[EC5_SERVICE_CLASS_3]));
    for (int span = 0; ok && span < 2; ++span)
        ok = row(Fprintf_Exact(stream, " %.0f %.0f %.0f", r->w_limits[EC5_W_INST][span], r->w_limits[EC5_W_FIN][span],
                              r->w_limits[EC5_W_NET_FIN][span]));
    ok = ok && row(Fprintf_Exact(stream, " %d %.2f %.2f", r->k_cr_mode, r->k_cr_solid, r->k_cr_other)) &&
         row(Fprintf_Exact(stream, " %d", r->w_net_fin_combination)) &&
         row(Fprintf_Exact(stream, " %d %.2f\n", r->fire_option, r->gamma_M_fire)) &&
         row(Fprintf_Exact(stream, " %d  \n", r->na21_increase)) &&
         row(Fprintf_Exact(stream, " %d  \n", r->na20_reduction)) &&
         row(Fprintf_Exact(stream, " %d  \n", r->na816_tension)) && row(Fprintf_Exact(stream, " %d  \n", r->na86_hole)) &&
         row(Fprintf_Exact(stream, " %f %f %f\n", r->k_shape_factor, r->k_shape_max, r->nci_633_factor)) &&
         row(Fprintf_Exact(stream, " %lf \n", r->gamma_M_clt));
    return result;
}

int Read_NAD_EC5(FILE* stream, NADEC5Record* r, int format) {
    if (r == nullptr) return 1;
    r->version = 0;
    if (stream == nullptr) return 1;
    Reset_NAD_EC5(r);
    auto failed = [] {
        if (NADTraceSwitch) std::printf(" EC5:              (failed)\n");
        return 1;
    };
    if (format == 0 && Skip_To_Keyword(stream, " EC5 Parameter", "#NAD", nullptr) != 1) return failed();
    int v = 0;
    if (std::fscanf(stream, "%d", &v) != 1 || std::fscanf(stream, "%d", &r->flags) != 1) return failed();
    r->version = v;
    if (v == 0) {
        double ignored;
        if (std::fscanf(stream, "%lf", &ignored) != 1) return failed();
    }
    if (v > 0 && !Read_Versioned_Groups(stream, r, v)) return failed();
    if (v <= 14) Complete_Older_Section(r, v);
    if (v > EC5_RECORD_VERSION) return 2;  // a newer version may know more values
    for (const SwitchRange& s : kSwitches)
        if (!In_Range(*r, s)) return failed();
    if (NADTraceSwitch) std::printf(" EC5: version=%2d  (ok)\n", v);
    return 0;
}

int Check_NAD_EC5_Ranges(NADEC5Record* r, int repair) {
    if (r == nullptr) return 0;
    int invalid = 0;
    for (const SwitchRange& s : kSwitches) {
        if (In_Range(*r, s)) continue;
        ++invalid;
        if (repair) r->*s.field = kDefaults.*s.field;
    }
    invalid += Check_NAD_Partial_Factors(Partial_Factors(r), Partial_Factors(&kDefaults), repair);
    return invalid;
}

int Compare_NAD_EC5(const NADEC5Record* a, const NADEC5Record* b) {
    if (a == nullptr || b == nullptr) return 1;
    if (a->version <= 9 || b->version <= 9) return 0;
    const int ints_a[] = {a->flags, a->na1_load_duration, a->na11_nail_penetration, a->na4_kmod, a->na15_nails,
                          a->threaded_rods_na, a->ltb_na, a->simplified_fasteners_na, a->na1_index_b,
                          a->k_cr_mode, a->w_net_fin_combination, a->na20_reduction, a->na21_increase,
                          a->na816_tension, a->na86_hole};
    const int ints_b[] = {b->flags, b->na1_load_duration, b->na11_nail_penetration, b->na4_kmod, b->na15_nails,
                          b->threaded_rods_na, b->ltb_na, b->simplified_fasteners_na, b->na1_index_b,
                          b->k_cr_mode, b->w_net_fin_combination, b->na20_reduction, b->na21_increase,
                          b->na816_tension, b->na86_hole};
    for (std::size_t i = 0; i < sizeof ints_a / sizeof ints_a[0]; ++i)
        if (ints_a[i] != ints_b[i]) return 1;
    const double reals_a[] = {a->gamma_M_lvl, a->gamma_M_particle, a->gamma_M_hard_fibre, a->gamma_M_medium_fibre,
                              a->gamma_M_mdf, a->gamma_M_soft_fibre, a->gamma_M_connections,
                              a->gamma_M_punched_plates, a->gamma_M_steel, a->gamma_M_gypsum, a->gamma_M_solid,
                              a->gamma_M_glulam, a->gamma_M_accidental, a->k_cr_solid, a->k_cr_other,
                              a->k_shape_factor, a->k_shape_max, a->nci_633_factor, a->gamma_M_clt};
    const double reals_b[] = {b->gamma_M_lvl, b->gamma_M_particle, b->gamma_M_hard_fibre, b->gamma_M_medium_fibre,
                              b->gamma_M_mdf, b->gamma_M_soft_fibre, b->gamma_M_connections,
                              b->gamma_M_punched_plates, b->gamma_M_steel, b->gamma_M_gypsum, b->gamma_M_solid,
                              b->gamma_M_glulam, b->gamma_M_accidental, b->k_cr_solid, b->k_cr_other,
                              b->k_shape_factor, b->k_shape_max, b->nci_633_factor, b->gamma_M_clt};
    for (std::size_t i = 0; i < sizeof reals_a / sizeof reals_a[0]; ++i)
        if (reals_a[i] != reals_b[i]) return 1;
    for (int d = 0; d < 5; ++d)
        for (int c = 0; c < 3; ++c)
            if (a->k_mod[d][c] != b->k_mod[d][c]) return 1;
    for (int c = 0; c < 3; ++c)
        if (a->k_def[c] != b->k_def[c]) return 1;
    for (int w = 0; w < 3; ++w)
        for (int span = 0; span < 2; ++span)
            if (a->w_limits[w][span] != b->w_limits[w][span]) return 1;
    return 0;
}

void Copy_NAD_EC5(NADEC5Record* destination, const NADEC5Record* source) {
    if (destination == nullptr || source == nullptr) return;
    int version = destination->version;
    *destination = *source;
    destination->version = version;
}

int Has_Valid_NAD_EC5_Factors(const NADEC5Record* r) {
    if (r == nullptr) return 0;
    for (const double* factor : Partial_Factors(r))
        if (!Is_NAD_Partial_Factor(*factor)) return 0;
    return 1;
}
