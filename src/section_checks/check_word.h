// The check word of the cross-section check: which plastic method runs, which elastic checks,
// the c/t check, the fire case and the buckling checks, condensed from the standard word of the
// options and the four option fields of the check input.  Each option field is a float holding
// two 16-bit option sets: the high half for EN 1993-1-1 and EN 1999-1-1, the low half for DIN
// 18800 (and without options).
#pragma once

#include <cstdint>

#include "section_checks/check_settings.h"

// Check word bits.
enum : uint32_t {
    CHECK_WORD_CLOSED_FORM = 0x1,
    CHECK_WORD_SIGMA = 0x4,            // max|σ| <= f_yd
    CHECK_WORD_TAU = 0x8,              // τ_max <= f_yd/√3
    CHECK_WORD_SIGMA_V = 0x10,         // equivalent stress
    CHECK_WORD_EL747 = 0x20,           // waiver of the equivalent-stress check
    CHECK_WORD_EL749 = 0x40,           // σ_v <= 1.1 f_yd
    CHECK_WORD_EL750 = 0x80,           // elastic-plastic stress with plastic moduli
    CHECK_WORD_COMPRESSION = 0x100,    // plate elements: compression
    CHECK_WORD_TENSION = 0x200,        // plate elements: tension
    CHECK_WORD_FIRE = 0x400,
    CHECK_WORD_CT = 0x1000,
    CHECK_WORD_BUCKLING_1 = 0x10000,
    CHECK_WORD_BUCKLING_2 = 0x20000,
    CHECK_WORD_BUCKLING_FURTHER = 0x40000,
    CHECK_WORD_TSV = 0x100000,
    CHECK_WORD_NO_LIMITATION = 0x200000,  // no 1.25 limitation of the plastic moments
    CHECK_WORD_STRAIN_ITERATION = 0x400000,
    CHECK_WORD_EXTENDED_TSV = 0x1000000,
    CHECK_WORD_ELASTIC_BITS = 0x3FC,      // bits 2 to 9
    CHECK_WORD_METHOD_BITS = 0x1500001,   // bits 0, 20, 22, 24
    CHECK_WORD_REASONS = 0x31C,           // bits 2, 3, 4, 8, 9
    CHECK_FALLBACK_EN1993 = 0x10,
    CHECK_FALLBACK_OTHER = 0x3FC,
};

// Positions of the four option fields of the dimension record.
enum { CHECK_OPTION_METHOD, CHECK_OPTION_CT, CHECK_OPTION_ELASTIC, CHECK_OPTION_EXTRAS };

// Method word of the section: bit 24 admits the plastic methods, bits 0-3 the TSV kind.
enum : uint32_t { METHOD_WORD_ADMITTED = 0x1000000, METHOD_WORD_KIND = 0xF };

// The option set of field (CHECK_OPTION_*) of the input for the standard code.
int Get_Check_Option(const SectionDimensionRecord* record, int field, int standard_code);
// The value stored in an option field for the same option set under every rule set
// (value · 65537: the value in both halves).
unsigned Make_Check_Option(int value);

// The check word of the options (null allowed), the input and the spatial flag.
uint32_t Calc_Section_Check_Word(const SectionCheckOptions* options, const SectionCheckHead* head, const char* text,
                                 const SectionDimensionRecord* record, int spatial);

// The fallback set of elastic checks: 0x10 for EN 1993-1-1, 0x3FC otherwise.
uint32_t Get_Check_Fallback_Set(int standard_code);
