// The cross-section check of steel (EN 1993-1-1, DIN 18800) and aluminium (EN 1999-1-1) sections
// under up to eight internal forces: elastic stresses of the generated section, the plastic
// method of the check word (closed-form interaction, TSV, extended TSV, strain iteration), the
// remaining elastic checks, the c/t check and flexural buckling, with a word of result flags.
// A section given by its values (negative type code) gets a plain elastic check.
//
// Forces: N (kN, tension positive), V_y, V_z (kN), T_t (St Venant torsion, kNm), M_y, M_z
// (kNm), T_w (warping torsion, kNm), B (bimoment, kNm²).  Stresses out in N/mm².
#pragma once

#include <cstdint>

#include "section_checks/check_settings.h"

// Result flags of the check.
enum : uint32_t {
    CHECK_RESULT_NOT_GENERATED = 0x1F008000,   // the section could not be generated
    CHECK_RESULT_GIVEN_VALUES = 0x100,         // stresses from A and W of a section given by values
    CHECK_RESULT_STRESSES = 0x700,             // stresses of the generated section
    CHECK_RESULT_GIVEN_CHECKED = 0x2900,       // the section given by values checked elastically
    CHECK_RESULT_CLOSED_FORM = 0x4F00,         // the closed-form interaction succeeded
    CHECK_RESULT_CLOSED_FORM_FAILED = 0x11008700,
    CHECK_RESULT_PLASTIC = 0x4800,             // a plastic method gave a valid utilisation
    CHECK_RESULT_PLASTIC_FAILED = 0x11008000,
    CHECK_RESULT_ELASTIC = 0x800,
    CHECK_RESULT_NO_PLASTIC = 0x2000,          // σ_gov written
    CHECK_RESULT_CT = 0x1000,
    CHECK_RESULT_BUCKLING_1 = 0x10000,
    CHECK_RESULT_BUCKLING_2 = 0x20000,
    CHECK_RESULT_BUCKLING_FURTHER = 0x40000,
    CHECK_RESULT_MADE = 0x100,                 // the check was made
    CHECK_RESULT_NOT_VERIFIABLE = 0x8000,
};

// A copy of the result of a plastic method: its flags word (bit 24: the utilisation is valid) and
// its values, value n of the method's numbering at values[n - 1].
enum { PLASTIC_RESULT_VALUES = 38 };
struct PlasticResultCopy {
    uint32_t flags;
    double values[PLASTIC_RESULT_VALUES];
};

// Positions of the extreme points of the elastic analysis.
enum {
    CHECK_POINT_SIGMA_MIN,
    CHECK_POINT_SIGMA_MAX,
    CHECK_POINT_SIGMA_ABS,
    CHECK_POINT_TAU_MIN,
    CHECK_POINT_TAU_MAX,
    CHECK_POINT_TAU_ABS,
    CHECK_POINT_SIGMA_V_MAX,
    CHECK_POINTS
};

// y, z relative to the centroid (cm) and σ, τ, σ_v at the point (kN/cm²).
struct SectionCheckPoint {
    double y, z, sigma, tau, sigma_v;
};

struct SectionCheckResult {
    uint32_t initial_check_word;
    uint32_t final_check_word;
    uint32_t result_flags;
    int32_t class_index;      // 0 class 1, 1 class 2, 2 class 3; -1 not determined
    uint32_t standard_word, case_word;
    PlasticResultCopy tsv;    // TSV method, when it ran
    PlasticResultCopy tsv_ex; // extended TSV, when it ran
    SectionCheckPoint points[CHECK_POINTS];
    double f_yd, tau_Rd, sigma_v_Rd;          // kN/cm²
    double U_sigma, U_tau, U_v, U_el;
    PlasticResultCopy plo;    // strain iteration, when it ran
    double U_ct_i, U_ct_o;
    double U;
    double U_ct;              // max(U_ct_i, U_ct_o)
    double U_b;
    double U_all;             // max(U, U_ct, U_b)
};

// The nine outputs, in order.
enum {
    CHECK_OUT_SIGMA_O,      // N/mm², upper fibre
    CHECK_OUT_SIGMA_U,      // lower fibre
    CHECK_OUT_TAU_MAX,
    CHECK_OUT_SIGMA_V_MAX,
    CHECK_OUT_SIGMA_GOV,    // U · f_yd when no plastic method took part
    CHECK_OUT_M_GR,         // kNm, limit moment of the plastic method
    CHECK_OUT_U_CT_I,
    CHECK_OUT_U_CT_O,
    CHECK_OUT_U,
    CHECK_OUTPUTS
};

// The check with its two partial factors (γ_M1 for buckling) and the buckling utilisation U_b
// (may be null).  outputs: nine doubles, all written (zeroed first).  method_flags bit 2 asks for
// plastic-plastic when a plastic utilisation exceeds 0.999; spatial: all eight forces act (else
// the plane case N, V_z, M_y).  placement: three doubles for the generator or null.  result may
// be null.  Returns the result flags.
uint32_t Calc_Steel_Cross_Section_Check(const SectionCheckOptions* options, double N, double V_y, double V_z,
                                        double T_t, double M_y, double M_z, double T_w, double B,
                                        const SectionCheckHead* head, const char* text,
                                        const SectionDimensionRecord* record, double gamma_M0, double gamma_M1,
                                        double outputs[CHECK_OUTPUTS], int method_flags, int spatial,
                                        const double* placement, SectionCheckResult* result, double* U_b);
// The same with γ_M1 = γ_M0; U_b reaches the caller only through the result record.
uint32_t Check_Steel_Cross_Section(const SectionCheckOptions* options, double N, double V_y, double V_z, double T_t,
                                   double M_y, double M_z, double T_w, double B, const SectionCheckHead* head,
                                   const char* text, const SectionDimensionRecord* record,
                                   double gamma_M0, double outputs[CHECK_OUTPUTS], int method_flags, int spatial,
                                   const double* placement, SectionCheckResult* result);
uint32_t Check_Steel_Cross_Section_Forces8(const SectionCheckOptions* options, double N, double V_y, double V_z,
                                           double T_t, double M_y, double M_z, double T_w, double B,
                                           const SectionCheckHead* head, const char* text,
                                           const SectionDimensionRecord* record, double gamma_M0,
                                           double outputs[CHECK_OUTPUTS], int method_flags, int spatial,
                                           const double* placement);
uint32_t Check_Steel_Cross_Section_Forces7(const SectionCheckOptions* options, double N, double V_y, double V_z,
                                           double T_t, double M_y, double M_z, double B,
                                           const SectionCheckHead* head, const char* text,
                                           const SectionDimensionRecord* record, double gamma_M0,
                                           double outputs[CHECK_OUTPUTS], int method_flags, int spatial,
                                           const double* placement);
