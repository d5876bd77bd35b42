// Helpers shared by the cross-section check, its settings and its protocols: the generation of
// the section of a check input, the symbol texts of the rule set and the line prefixes.
#pragma once

#include "section_checks/check_settings.h"

inline constexpr const char* kTracePrefix = "   ";
inline constexpr const char* kProtocolPrefix = "  ";

// Symbol texts of a rule set: slenderness, shear force, St Venant torsion, warping torsion,
// bimoment.
struct CheckSymbols {
    const char* slenderness;
    const char* shear;
    const char* torsion;
    const char* warping;
    const char* bimoment;
};

// Eurocode symbols for codes 1 and 2, and for DIN 18800 when the notation switch asks for them;
// the DIN symbols otherwise.
const CheckSymbols& Get_Check_Symbols(const SectionCheckOptions* options);

// The standard code of the options (0 without options).
inline int Check_Standard_Code(const SectionCheckOptions* options) {
    return options != nullptr ? static_cast<int>(options->standard_word & 0xFFFF) : 0;
}

// The three parts of a check input as the checks pass them on: the head, the dimension record
// and the profile text of the section generator.
struct CheckSectionRef {
    const SectionCheckHead* head;
    const SectionDimensionRecord* record;
    const char* text;
};

// Generates and analyses the section of the input in the section engine (the section list file
// opened for an imported section); 0 on success, else the generator's error (> 0).
int Generate_Check_Section(const CheckSectionRef& input, int force_type, const double* placement);

// The engine's results of the last analysis.
inline const DWQBResults& Check_Section_Results(void) { return Get_DWQB_Model()->results; }

// ---- One run of the cross-section check (shared by its steps) ----

#include "section_checks/steel_section_check.h"

struct CheckRun {
    const SectionCheckOptions* options;
    CheckSectionRef input;
    int code;                 // standard code
    int spatial;
    int method_flags;
    double forces_input[8];   // N, V_y, V_z, T_t, M_y, M_z, T_w, B in kN, kNm, kNm²
    int grade_id;
    double f_y, f_yd, E;      // N/mm²
    double gamma_M0;
    double sigma_v_max;       // N/mm²
    uint32_t check_word;
    uint32_t fallback;        // fallback set of the rule set
    uint32_t result_flags;
    double U_pl;
    int level;                // plastic level 0, 1, 2
    double M_gr;              // kNm
    SectionCheckResult* result;
    FILE* trace;
    CheckSymbols symbols;
};

// Steps 9 and 10 of the check: the closed-form interaction and the plastic method of the check
// word, with their result flags, U_pl, M_gr and plastic level; a failing method is replaced by
// the fallback set.
void Run_Plastic_Methods(CheckRun& run);
// Step 13: flexural buckling after EN 1993-1-1 6.3.1 when the check word asks for it; writes U_b
// and adds the buckling result flags.
void Run_Buckling_Check(CheckRun& run, double gamma_M1, double* U_b);
