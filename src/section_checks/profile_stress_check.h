// The cross-section check of a profile by stresses after EN 1993-1-1 6.2: the elastic check
// (von Mises) or the plastic check, with the c/t check of the class the method needs.  Round bars
// and stocky flat bars in the elastic check by closed formulas; every other profile through its
// section descriptor and the library check.
//
// State: the suffix index of Set_Stress_Check_Suffix_Index and its text (empty until set).
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

enum {
    PROFILE_CHECK_DIRECT = 0x100,           // checked by closed formulas
    PROFILE_CHECK_CT_FAILED = 0x8000,       // the c/t check could not be made
    PROFILE_CHECK_FY_MISMATCH = 0x80000,    // the material's f_y differs from the grade catalogue
};

// Checks the profile for N (kN, tension positive), M_y, M_z (kNm), V_y, V_z (kN), T_t, M_ω
// (kNm) and B (kNm²).  gamma_M: σ_Rd = f_y/γ_M.  no_raise, steel_E: switches of the class
// check.  with_check 0: stresses only.  method 0 elastic, below 0 elastic through the library,
// 1 to 3 plastic.  U_ct null: no c/t check.  Every output may be null.  Returns 0 when no check
// was made (zero forces with a check, profile or method not possible, no descriptor),
// PROFILE_CHECK_DIRECT for the closed formulas, else the library check's flags, with
// PROFILE_CHECK_CT_FAILED added, or PROFILE_CHECK_FY_MISMATCH alone.
int Check_Profile_Stresses(const ProfileRecord* profile, double gamma_M, int no_raise, int steel_E, int with_check,
                           int method, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
                           double M_w, double B, double* U_max, double* U_res, double* U_ct, double* sigma_max,
                           double* sigma_min, double* tau_max, double* sigma_v, double* M_pl_NV, FILE* stream,
                           int level);

// Stores n and returns it.
int Set_Stress_Check_Suffix_Index(int n);
// "_%d" of the stored index (a static text of 12 characters).
const char* Get_Stress_Check_Suffix(void);
