// Input of one section check: the head (the generator's calculation header with the material
// grade), the dimension record (the generator's eight dimensions followed by the values that the
// resistance checks keep with the section: closed-form interaction values, check options, the
// method word and data of a plastic method, buckling lengths and fire factors) and the section
// text of the generator.  The section generator reads the header and the first eight floats.
#pragma once

#include "section_engine/section_generator.h"

enum {
    SECTION_CLOSED_FORM_VALUES = 6,
    SECTION_CHECK_OPTION_FIELDS = 4,
    SECTION_METHOD_DATA = 16,
};

// Head of a section check.
struct SectionCheckHead {
    unsigned code_word;       // leading code word of the caller
    int grade_id;             // steel grade id of the grade catalogue, or the aluminium grade id
    SectionCalcHeader calc;   // owner, rolled-profile source code (catalogue number), type code
    int shape_kind;           // closed-form shape kind 1 .. 5 (Calc_Closed_Form_Interaction)
};

// Dimension record of a section check; dims is what Calc_DWQB_Section takes.
struct SectionDimensionRecord {
    float dims[SECTION_CALC_DIMENSIONS];  // d0 .. d7 in cm (given values: A, I, W_o, W_u in m units)
    float closed_form[SECTION_CLOSED_FORM_VALUES];  // m², m, m³ and the yield strength in kN/m²
    unsigned check_options[SECTION_CHECK_OPTION_FIELDS];  // each a DIN 18800 and a Eurocode half
    unsigned method_word;     // word of the plastic method chosen for the section
    float method_data[SECTION_METHOD_DATA];
    float beta_1, beta_2;     // buckling length factors
    float L_1, L_2;           // member lengths, m
    float k_y_theta;          // fire reduction of f_y
    float k_E_theta;          // fire reduction of E and G
    float T_fire;             // fire temperature, degrees C
};
