// EN 1992 (concrete) part of a national-annex set: the nationally determined parameters of
// EN 1992-1-1 (buildings), EN 1992-1-2 (fire) and EN 1992-2 (bridges).
//
// Formula switches (fields ending in _mode) are 1 when the value field is the parameter itself
// and 2 when it is the factor x of the clause's formula.  Covers are in cm, reinforcement areas in
// cm2; the values are kept as the user entered them.  Clauses without prefix are EN 1992-1-1.
#pragma once

#include <cstdio>

enum { EC2_RECORD_VERSION = 20 };

// Design situations of 2.4.2.4(1): the slots of gamma_c, gamma_s, their bridge forms and
// situation_names.
enum { EC2_PERSISTENT = 0, EC2_FATIGUE = 1, EC2_SEISMIC = 2, EC2_ACCIDENTAL = 3 };
// Exposure classes of 4.4.1.2(5): the slots of c_min_dur, dc_dur_gamma and exposure_class_names
// (slot 0 is the empty class "---").
enum {
    EC2_NO_EXPOSURE_CLASS = 0,
    EC2_X0 = 1,
    EC2_XC1 = 2,
    EC2_XC2 = 3,
    EC2_XC3 = 4,
    EC2_XC4 = 5,
    EC2_XD1 = 6,
    EC2_XD2 = 7,
    EC2_XD3 = 8,
    EC2_XS1 = 9,
    EC2_XS2 = 10,
    EC2_XS3 = 11,
};
// Joint surfaces of 6.2.5(1): the slots of joint_c, joint_mu, joint_nu and joint_surface_names.
enum { EC2_JOINT_INDENTED = 0, EC2_JOINT_ROUGH = 1, EC2_JOINT_SMOOTH = 2, EC2_JOINT_VERY_SMOOTH = 3 };
// Structural systems of 7.4.2(2): the slots of k_span and EC2SpanSystemNames.
enum {
    EC2_SPAN_SIMPLY_SUPPORTED = 0,
    EC2_SPAN_END = 1,
    EC2_SPAN_INTERIOR = 2,
    EC2_SPAN_FLAT_SLAB = 3,
    EC2_SPAN_CANTILEVER = 4,
};

struct NADEC2Record {
    int flags;    // flags word of the set; non-zero selects the German annex's own rules
    int version;  // 20 after a reset or preset, the section version after a read
    char exposure_class_names[12][5];  // 4.4.1.2(5), fixed texts, not stored
    char joint_surface_names[4][11];   // 6.2.5(1), fixed texts, not stored
    char situation_names[4][21];       // 2.4.2.4(1), fixed texts, not stored
    double c_min_dur[12];      // 4.4.1.2(5) minimum cover for durability per exposure class [cm]
    double dc_dur_gamma[12];   // 4.4.1.2(6) additive safety element [cm]
    double gamma_c[4];         // 2.4.2.4(1) per design situation: persistent/transient, fatigue,
    double gamma_s[4];         //   earthquake, accidental
    double gamma_c_sls;        // 2.4.2.4(2)
    double gamma_s_sls;
    double dc_dev;             // 4.4.1.3(1)P allowance for deviation [cm]
    double dc_dur_st;          // 4.4.1.2(7) stainless steel [cm]
    double dc_dur_add;         // 4.4.1.2(8) additional protection [cm]
    double alpha_cc;           // 3.1.6(1)P
    double alpha_ct;           // 3.1.6(2)P
    double alpha_cc_pl;        // 12.3.1(1) plain concrete
    double alpha_ct_pl;
    double alpha_lcc;          // 11.3.5(1) lightweight concrete
    double alpha_lct;          // 11.3.5(2)
    double gamma_ce;           // 5.8.6(3)
    double as_min_beam;        // 9.2.1.1(1) value [cm2] or factor on fctm/fyk bt d
    double as_min_column;      // 9.5.2(2) value [cm2] or factor on NEd/fyd
    double as_vmin_wall;       // 9.6.2(1) value [cm2] or factor on Ac
    double as_min_beam_floor;  // 9.2.1.1(1) lower bound factor on bt d (stored only)
    double as_min_column_floor;  // 9.5.2(2) lower bound factor on Ac
    double k1_redistribution;  // 5.5(4)
    double k2_redistribution;
    double k3_redistribution;
    double k4_redistribution;
    double k5_redistribution;
    double k6_redistribution;
    double spare_factor;       // stored, compared and copied; no use
    double c_rd_c;             // 6.2.2(1) numerator over gamma_c
    double v_min;              // 6.2.2(1) value or factor x in x/gamma_c k^3/2 fck^1/2
    double k1_shear;           // 6.2.2(1)
    double nu_v;               // 6.2.2(6)
    double nu_t;               // 6.3.2(4), switch of nu_v
    double c_lrd_c;            // 11.6.1(1)
    double v_l_min;            // 11.6.1(1)
    double k_l1;               // 11.6.1(1)
    double nu_l;               // 11.6.1(2)
    double nu_l_torsion;       // 11.6.1(2), switch of nu_l
    double cot_theta_min;      // 6.2.3(2)
    double cot_theta_max;
    double nu_1;               // 6.2.3(3)
    double nu_1l;              // 11.6.2(1)
    double alpha_cw;           // 6.2.3(3)
    double k_flange;           // 6.2.4(6)
    double joint_c[4];         // 6.2.5(1) per joint surface category
    double joint_mu[4];
    double joint_nu[4];
    double rho_w_min;          // 9.2.2(5) value or factor on fck^1/2/fyk
    double cot_theta_f_tension;      // 6.2.4(4)
    double cot_theta_f_compression;
    double k_p;                // 12.6.3(2)
    double k3_crack;           // 7.3.4(3)
    double k4_crack;
    double k1_fatigue;         // 6.8.7(1)
    double gamma_f_fat;        // 6.8.4(1)
    double k_span[5];          // 7.4.2(2) per structural system
    double k1_bar_spacing;     // 8.2(2)
    double beta_1;             // 9.2.1.2(1)
    double beta_2;             // 9.2.1.4(1)
    double theta_0_denominator;  // 5.2(6): theta_0 = 1/n
    double gamma_m_fi;         // 1-2: 2.3(2), fixed at 1.0
    double lambda_c_factor;    // 1-2: 3.3.3(1)
    double k_hsc;              // 1-2: 6.4.2.1(3)
    double k_m_hsc;            // 1-2: 6.4.2.2(2)
    double lambda_lim;         // 5.8.3.1(1) value or numerator over n^1/2
    double gamma_c_bridge[4];  // 2: 2.4.2.4(1)
    double gamma_s_bridge[4];
    double alpha_cc_bridge;    // 2: 3.1.6(101)P
    double alpha_ct_bridge;    // 2: 3.1.6(102)P
    double c_rd_c_bridge;      // 2: 6.2.2(101)
    double v_min_bridge;
    double k1_shear_bridge;
    double cot_theta_min_bridge;  // 2: 6.2.3(2)
    double cot_theta_max_bridge;
    double alpha_cw_bridge;    // 2: 6.2.3(103)
    double nu_1_bridge;
    double k1_fatigue_bridge;  // 2: 6.8.7(101)
    double k1_stress;          // 2: 7.2(102)
    double k2_stress;          // 2: 7.2(3)
    double k3_stress;
    double k4_stress;
    double k5_stress;
    double as_min_column_bridge;        // 2: 9.5.2(2)
    double as_min_column_floor_bridge;
    double r_sup_immediate;    // 2: 5.10.9(1)P pre-tensioning or unbonded tendons
    double r_sup_post;         //   post-tensioning with bonded tendons
    double r_inf_immediate;
    double r_inf_post;
    int as_min_beam_mode;
    int as_min_column_mode;
    int as_vmin_wall_mode;
    int k2_mode;
    int k4_mode;
    int v_min_mode;
    int nu_v_mode;             // also of nu_t
    int v_l_min_mode;
    int nu_l_mode;             // also of nu_l_torsion
    int nu_1_mode;
    int nu_1l_mode;
    int rho_w_min_mode;
    int lambda_c_mode;         // 1-2: 1 limit value, 2 interpolation with lambda_c_factor
    int steel_class_fire;      // 1-2: 3.2.3(5): 0 class N, 1 class X
    int hsc_class;             // 1-2: 6.1(5): class 1, 2 or 3
    int lambda_lim_mode;
    int as_min_column_bridge_mode;
    int v_min_bridge_mode;
    int nu_1_bridge_mode;
    double spare_value_2;      // stored and read only
    double spare_value_1;      // stored and read only
    int spare_switch;          // stored, compared and copied; valid 0 to 2
};

// Texts of the structural systems of 7.4.2(2), in the order of k_span.
extern const char* const EC2SpanSystemNames[5];

// Neutral values; nothing for null.
void Reset_NAD_EC2(NADEC2Record* record);
// Design-code types 4 (EN 1992-1-1) and 21 (EN 1992-2): exactly Reset_NAD_EC2; any other type:
// the national preset (flags 0, version 20).  The joint factors of 6.2.5 follow the edition
// switch Get_Older_Concrete_Editions; the EN 1992-2 stress and prestress factors keep what they
// held.  Nothing for null.
void Preset_NAD_EC2(int type, NADEC2Record* record);
// The EN 1992 record of the shipped set "Deutschland" (read once per run from its set file; when
// that file cannot be read, the national preset with the flags word 1).  Nothing for null.
void Load_German_NAD_EC2(NADEC2Record* record);
// Forgets the record read by Load_German_NAD_EC2 (tests).
void Reset_German_NAD_EC2(void);
// Writes the 30 lines of the section (version 20, every value in the current layout; a real with
// six decimals when they hold it exactly, else with every digit it needs, so a save never moves a
// value).
void Write_NAD_EC2(FILE* stream, const NADEC2Record* record);
// Resets the record and reads a section of any version, bringing older versions up to date.
// Returns 0 when read completely; 1 when the section ended early or held a value that is no
// number (the values read so far stay, the rest keep their neutral values), when a switch or
// lambda_c_mode lies outside its range (the values stay as read) or for null; 2 for a section
// of a newer version than 20.
// gamma_m_fi is 1.0 after every read.
int Read_NAD_EC2(FILE* stream, NADEC2Record* record);
// Forces the fixed factors (gamma_m_fi 1.0; with a non-zero flags word k_hsc and k_m_hsc 1.0)
// and tests the switches: the sixteen formula switches (*_mode but lambda_c_mode) take 1 or 2
// (fallback 2), steel_class_fire 0 or 1 (fallback 0), hsc_class 1 to 3 (fallback 1),
// spare_switch 0 to 2 (fallback 1).  With repair set an invalid switch gets its fallback.
// Non-zero when a switch was invalid, else 0 (also for null).
int Check_NAD_EC2_Switches(NADEC2Record* record, int repair);
// Check_NAD_EC2_Switches, and besides lambda_c_mode (1 or 2, fallback 1) and the partial
// factors of Has_Valid_NAD_EC2_Factors (fallback their neutral value).  The number of fields
// out of range, 0 for null.
int Check_NAD_EC2_Ranges(NADEC2Record* record, int repair);
// 0 when equal (or either version is 0 or less), 1 when different or either is null; doubles
// agree within 0.0001, flags and switches exactly; texts, version and the spare values are not
// compared.
int Compare_NAD_EC2(const NADEC2Record* a, const NADEC2Record* b);
// Copies every field but version and the two spare values (destination first).
void Copy_NAD_EC2(NADEC2Record* destination, const NADEC2Record* source);
// 1 when every partial factor (gamma_c, gamma_s of all situations, of the serviceability limit
// state and of bridges, gamma_M,fi) is in its range (Is_NAD_Partial_Factor), else 0 (also for
// null).
int Has_Valid_NAD_EC2_Factors(const NADEC2Record* record);
// Stores the set's flags word.
void Apply_NAD_Flags_EC2(NADEC2Record* record, int flags);
