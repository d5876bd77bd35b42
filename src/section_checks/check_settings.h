// Settings of the cross-section check shared by the check and its protocols (trace and protocol
// streams, the generator's force-transformation type, the switch that keeps the per-line results
// of the plastic methods, the constant C of EN 1999-1-1, the notation switch), the material
// values by the check's standard code, the check options from verification data, and the corner
// stresses of a section under N, M_y and M_z.
//
// State: one instance of the settings for the run, plain statics (single thread); see
// Reset_Section_Check_Settings for the start values.
#pragma once

#include <cstdint>
#include <cstdio>

#include "section_checks/verification_data.h"
#include "section_engine/section_engine.h"

// Options of a cross-section check.  standard_word: bits 0-15 the code (1 EN 1993-1-1, 2 EN
// 1999-1-1, any other DIN 18800), bit 16 no buckling about the first axis, bit 17 no section
// checks, bit 18 no buckling checks, bit 19 the 2025 edition of EN 1993-1-1.  case_word: bits
// 0-15 an accidental combination, bit 16 the fire case may be used.
struct SectionCheckOptions {
    uint32_t standard_word;
    uint32_t case_word;
};

enum {
    CHECK_STANDARD_EN1993 = 1,
    CHECK_STANDARD_EN1999 = 2,
    CHECK_NO_FIRST_BUCKLING = 0x10000,
    CHECK_NO_SECTION_CHECKS = 0x20000,
    CHECK_NO_BUCKLING = 0x40000,
    CHECK_EDITION_2025 = 0x80000,
    CHECK_CASE_FIRE_ALLOWED = 0x10000,
    CHECK_TRANSFORMATION_AUTOMATIC = 4096,
};

// The last per-line result lists of the strain iteration and of the extended method.
struct KeptPlasticResults {
    void* strain_iteration_lines;
    void* extended_lines;
};

// ---- Streams ----
// The trace stream of the check (prefix "   ") and the protocol stream (prefix "  "); both
// start null, which prints nothing.  The setters return the stream before.
FILE* Set_Section_Check_Trace_Stream(FILE* stream);
FILE* Get_Section_Check_Trace_Stream(void);
FILE* Set_Section_Check_Protocol_Stream(FILE* stream);
FILE* Get_Section_Check_Protocol_Stream(void);

// ---- Force transformation ----
// The type for the generator: the setting unless automatic (4096); automatic gives 4 in the plane
// case, 7 for type code 12 (round bar) in the spatial case, else 1.
int Get_Section_Check_Transformation_Type(int type_code, int spatial);
// Stores the setting and returns the one before; a change invalidates the generator's cache.
int Set_Section_Check_Transformation_Type(int type);
int Get_Section_Check_Transformation_Setting(void);

// ---- Kept results of the plastic methods ----
// Any non-zero flag stores 1; returns the switch before.
int Set_Keep_Plastic_Results(int flag);
int Get_Keep_Plastic_Results(void);
// The kept pair while the switch is on, else null.
KeptPlasticResults* Get_Kept_Plastic_Results(void);

// ---- EN 1999-1-1 and notation ----
// C of the equivalent-stress check of aluminium (resistance √C · f_yd); a value <= 0 resets it
// to 1.2.  Returns the value before.
double Get_EN1999_Constant_C(void);
double Set_EN1999_Constant_C(double value);
// Bit 0: DIN 18800 texts with the Eurocode symbols.  Returns the flags before.
int Set_Section_Check_Notation(int flags);
int Get_Section_Check_Notation(void);

// ---- Material by the standard code ----
// The grade number's 16 bits, plus bit 16 for code 1 (the EN grades of the catalogue).
int Make_Check_Grade_Id(int standard_code, int grade_number);
// The same from options; null options count as code 1.
int Make_Check_Grade_Id_From_Options(const SectionCheckOptions* options, int grade_number);
// f_y (N/mm²) for the thickness (mm): 235 without options, f_o for code 2, else the steel grade's.
double Get_Check_Material_Fy(const SectionCheckOptions* options, int grade_id, double thickness);
// E (N/mm²); G is preset to 81000 when asked for; 210000 without options.
double Get_Check_Material_E(const SectionCheckOptions* options, int grade_id, double* G);
// The grade's name; "?????" without options.
const char* Get_Check_Material_Name(const SectionCheckOptions* options, int grade_id);

// ---- Options from verification data ----
// The standard word of the record's kind: 211 → 1 (0x10001 with option 0 set), 212 to 214 →
// 0x10001, 261 → 2 (0x10002 with option 0 set), 262, 264 → 0x10002, others 0; for these kinds
// option 1 set adds bit 17 and option 2 set adds bit 18.  0 for null.
uint32_t Get_Verification_Standard_Word(const VerificationData* data);
// That standard word with the case word 0x10000 for kind 214 (else 0); both 0 for null.
SectionCheckOptions Get_Verification_Check_Options(const VerificationData* data);
uint32_t Get_Owner_Verification_Standard_Word(const VerificationOwner* owner);
SectionCheckOptions Get_Owner_Verification_Check_Options(const VerificationOwner* owner);

// ---- Corner stresses ----
// The four corner stresses of the section under N, M_y and M_z (all zeroed first): for a section
// given by values σ_u, σ_u, σ_o, σ_o; else from A and the elastic moduli of the generated
// section.  1 when determined; 0 unless the input's code word is 2, 5 or 8, or when the section
// cannot be generated.  The factor 0.001 applies in both cases.
int Calc_Section_Corner_Stresses(int unused, double N, double M_y, double M_z, const SectionCheckHead* head,
                                 const char* text, const SectionDimensionRecord* record, double stresses[4], int spatial,
                                 const double* placement);

// Test support: every setting back to its start value.
void Reset_Section_Check_Settings(void);
