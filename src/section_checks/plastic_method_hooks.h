// The plastic methods of the cross-section check (the TSV method, the extended TSV and the
// strain iteration) as the check reaches them: a table of function pointers installed at start-up
// by the module that carries the methods.  A null entry means that the method is not available:
// preparing then answers "not supported" (2) and checking fails, so that the check falls back to
// its elastic checks and reports the method's failure.
#pragma once

#include <cstdint>
#include <cstdio>

#include "section_checks/steel_section_check.h"

// The analysed section as the extended TSV and the strain iteration take it (kN, cm).
struct PlasticMethodSection {
    uint32_t method_word;
    double alpha;             // principal-axis angle, rad
    double y_S, z_S;          // centroid
    double y_M, z_M;          // shear centre
    double tolerance;         // strain iteration: method-data entry 2
    double length;            // member length of the warping test (100 cm)
};

// Forces in the order N, V_y, V_z, M_xp, M_y, M_z, M_xs, M_ω (kN, kNcm, kNcm²).
struct PlasticMethodHooks {
    // Prepares the section for the TSV method (method word and plate record of the dimension
    // record): 3 when prepared, 2 when not supported.
    int (*calc_tsv_section_values)(int mode, const SectionCheckHead* head, SectionDimensionRecord* record,
                                   const char* text, int options);
    // The TSV check of the section that the engine holds; strengths {f_y, f_yd} in kN/cm².
    int (*check_tsv_section)(const double forces[8], const double strengths[2], const SectionCheckHead* head,
                             const SectionDimensionRecord* record, const char* text, PlasticResultCopy* result);
    // The extended TSV; lines receives the per-line result list when not null.
    int (*check_tsv_ex)(const double forces[8], const double strengths[2], const PlasticMethodSection* section,
                        PlasticResultCopy* result, void** lines);
    // The strain iteration; material {f_y, f_yd, E, ε_lim, hardening, 0, iteration value}.
    int (*calc_plo_limit_state)(const double forces[8], const double material[7], const PlasticMethodSection* section,
                                PlasticResultCopy* result, void** lines);
    // Result prints into the trace stream with the prefix.
    int (*print_tsv_result)(FILE* stream, int level, const char* prefix, const PlasticResultCopy* result);
    int (*print_tsv_ex_result)(FILE* stream, int level, const char* prefix, const double forces[8],
                               const PlasticResultCopy* result, void* lines);
    int (*print_plo_result)(FILE* stream, int level, const char* prefix, const double forces[8],
                            const PlasticResultCopy* result, void* lines);
    // The lines of the current section for the protocol of the extended TSV.
    int (*print_tsv_ex_section_lines)(FILE* stream, int level, const char* prefix);
    // Release a line list of the strain iteration or of the extended TSV (null: nothing).
    void (*free_plo_lines)(void* lines);
    void (*free_tsv_ex_lines)(void* lines);
};

// Installs the table (copied; null installs the empty table) and returns nothing.
void Install_Plastic_Method_Hooks(const PlasticMethodHooks* hooks);
// The installed table (all entries null until one is installed).
const PlasticMethodHooks& Get_Plastic_Method_Hooks(void);
