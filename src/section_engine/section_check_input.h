// The input of one cross-section check: the section calculation input (head, the dimensions
// d0 .. d7 and the profile text) that the generator consumes, with the parts that only the
// checks read: the code word, the closed-form shape kind and the rest of the dimension record
// (closed-form interaction values, check options, method word and data, buckling and fire data).
//
// For a section given by its values (negative type code) d0 .. d3 hold A (m²), I (m⁴) and the
// section moduli W_o, W_u (m³) of the upper and lower fibre.
#pragma once

#include <cstdint>

#include "section_engine/section_generator.h"

enum {
    SECTION_CHECK_CODE_UNSET = -1,  // the input was not made yet
    SECTION_CHECK_CODE_MADE = 2,    // made from a descriptor
    SECTION_CHECK_CLOSED_FORM_VALUES = 6,
    SECTION_CHECK_OPTION_FIELDS = 4,
    SECTION_CHECK_METHOD_DATA = 16,
};

// Positions of the check options (each a float holding two 16-bit option sets, see the checks).
enum { CHECK_OPTION_METHOD, CHECK_OPTION_CT, CHECK_OPTION_ELASTIC, CHECK_OPTION_EXTRAS };

// Positions of the buckling data.
enum { BUCKLING_BETA_1, BUCKLING_BETA_2, BUCKLING_L_1, BUCKLING_L_2, BUCKLING_DATA };

// Positions of the fire data.
enum { FIRE_K_Y, FIRE_K_E, FIRE_T, FIRE_DATA };

struct SectionCheckInput {
    int code_word;           // SECTION_CHECK_CODE_*
    SectionCalcInput calc;   // head (owner: the grade number), d0 .. d7 (cm), profile text
    int shape_kind;          // closed-form shape kind 1 .. 5; -1 none
    float closed_form[SECTION_CHECK_CLOSED_FORM_VALUES];  // areas m², lengths m, W_pl m³, f kN/m², one more
    float options[SECTION_CHECK_OPTION_FIELDS];           // CHECK_OPTION_*
    uint32_t method_word;    // plastic methods: bit 24 admitted, bits 0-3 kind, bits 4-23 mode
    float method_data[SECTION_CHECK_METHOD_DATA];
    float buckling[BUCKLING_DATA];  // β₁, β₂, L₁, L₂ (m)
    float fire[FIRE_DATA];          // k_y,θ, k_E,θ, T_fi (°C)
};
