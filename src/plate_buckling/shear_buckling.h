// Shear buckling of a girder web after EN 1993-1-5 section 5 and Annex A.3: whether it must be
// verified (5.1(2)), the shear buckling coefficient k_τ with and without longitudinal stiffeners,
// the critical shear stress τ_cr = k_τ σ_E and the design resistance V_b,Rd = V_bw,Rd + V_bf,Rd
// (5.2 to 5.4) limited by η f_yw h_w t_w/(√3 γM1).  N, mm, N/mm².  No state.
#pragma once

#include <cstdio>

#include "plate_buckling/stiffener_group.h"
#include "section_records/section_records.h"

// Input of Calc_Shear_Buckling_Resistance, filled by the effective cross-section method.
struct ShearBucklingRecord {
    PlateRecord* web;                // t_w, width h_w, length a, f_yw
    PlateRecord* flange_1;           // b_f (width), t_f, f_yf
    PlateRecord* flange_2;
    double A_f1, A_f2;               // effective flange areas for M_f,Rd, mm²
    double h_w;                      // web height for M_f,Rd and V_bw,Rd, mm
    int web_count;                   // number of webs
    // A girder of two webs: each flange's b_f of EN 1993-1-5 5.4(1) per web, t_w + the flange
    // that exists on each side up to 15 ε t_f (Two_Web_Flange); 0 for one web, whose b_f is
    // the flange's width up to t_w + 2·15 ε t_f.  V_bf,Rd is then one web's, taken web_count times.
    double web_flange_width_1, web_flange_width_2;
    BucklingStiffenerGroup* group;   // longitudinal stiffeners of the web, may be null
    double adjacent_width_1;         // sub-panels next to the stiffeners, mm
    double adjacent_width_2;
    double tau_Ed;                   // design shear stress, N/mm²
    double alpha_cr_known;           // α_cr of the shear load (below 0.001: none)
    int support_stiffener;           // 0 none, 1 rigid, 2 non-rigid end post
    int cr_method;                   // 0 formulas, 1 eigenvalue tool, 2 α_cr given
    double N_Ed;                     // axial force, N
    double M_Ed;                     // bending moment, N·mm
    double gamma_M0, gamma_M1;
    double V_bw_Rd_out;              // out: web contribution of all webs, N
    double V_bf_Rd_out;              // out: flange contribution, N (0 without flanges)
    double V_b_Rd_limit_out;         // out: η f_yw h_w t_w/(3^½ γM1) of all webs, N
    int sub_panel;                   // 1: web is a sub-panel of depth h_wi (gives λ_w only, 5.3(5))
    int stiffness_shown;             // 1: the requirement check of these sub-panels printed the
                                     // stiffeners' minimum stiffness; k_τ is printed without it
};

// 1 when h_w/t_w exceeds 72 ε/η (unstiffened) or 31 ε k_τ^½/η (stiffened) by more than 0.001,
// else 0; a web without thickness counts as requiring it (red notice).  With a stream the line
// is written at every level; subscript is the index of the depth h ("w" the web, "wi" a
// sub-panel).
int Check_Shear_Buckling_Required(const PlateRecord* web, const BucklingStiffenerGroup* group, double b1, double b2,
                                  int use_group_count, int plate_width_rule, FILE* stream, int level,
                                  const char* subscript);
// k_τ of the web panel (α = a/h_w; Annex A.3 with I_sl of the stiffeners, each with its plate
// strip of 15 ε t on each side, Check_Stiffener_Minimum_Stiffness; use_group_count 0 takes one
// stiffener); 0 for a panel without width, length or thickness.  plate_width_rule (the full
// widths of the orthotropic plate, EN 1993-1-5 A.1) does not reach A.3: the strips of its I_sl
// are the stiffeners' own whatever model σ_cr,p takes.
double Calc_Shear_Buckling_Coefficient(const PlateRecord* web, const BucklingStiffenerGroup* group, double b1,
                                       double b2, int use_group_count, int plate_width_rule, FILE* stream, int level);
// τ_cr = k_τ π² E t_w²/(12 (1 - ν²) h_w²).
double Calc_Shear_Critical_Stress(const PlateRecord* web, const BucklingStiffenerGroup* group, double b1, double b2,
                                  int plate_width_rule, FILE* stream, int level);
// V_b,Rd of the record; writes V_bw_Rd_out.  0 (not determinable) with a red line when the panel
// is unusable or its critical shear stress cannot be found.
double Calc_Shear_Buckling_Resistance(ShearBucklingRecord* record, FILE* stream, int level);
