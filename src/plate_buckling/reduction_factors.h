// Buckling reduction factors of EN 1993-1-5: relative slenderness with the area factor β_A
// (4.4(2), 4.5.2), ρ of plate-like buckling (4.4(2)), χ_w of shear buckling (Table 5.1), χ_c of
// column-like buckling (4.5.3) and the interpolated final factor ρ_c (4.5.4).
//
// Lengths in mm, stresses in N/mm².  Each function writes its formula line into the print list
// when a stream is given and the protocol level is positive.  No state.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

// λ = (β_A f_y / σ_cr)^½ with β_A = (A_s + t (b_eff + W)) / (A_s + t (b + W)) for a usable
// stiffener profile (W its width at the plate), else β_A = 1.  0 when σ_cr < 0.001.  The
// subscript index 0 prints "p", 1 prints "c".  sigma_com_Ed and k are accepted and not used
// (every caller passes 0).  faces 2: A_s of a pair, one profile on each face.
double Calc_Relative_Slenderness(const ProfileRecord* stiffener, FILE* stream, int level, double t, double b,
                                 double b_eff, double f_y, double sigma_cr, double sigma_com_Ed, double k,
                                 int subscript_index, int faces = 1);
// ρ of an internal compression element (internal 1) or an outstand (0) for the slenderness λ_p
// and the stress ratio ψ (an internal element below ψ = -3 as for ψ = -3); 0 when λ_p < 0.001.
double Calc_Plate_Reduction_Factor(int internal, FILE* stream, int level, double lambda_p, double psi);
// χ_w of a web of the material (its grade and f_y; null: the annex's η) for the support
// stiffener (0 none, 1 rigid, 2 non-rigid end post) and λ_w, with η of Get_Shear_Buckling_Eta
// (the annex's value up to S460, 1.0 above).  Below λ_w = 0.83/η the web reaches its
// plastic shear resistance, χ_w = η, whatever the end post (EN 1993-1-5 Table 5.1, and 5.1(2):
// such a web asks for no stiffener at the support); above it a web without support stiffener
// has no shear-buckling resistance, χ_w = 0.
double Calc_Shear_Reduction_Factor(const MaterialRecord* web_material, int support_stiffener, FILE* stream, int level,
                                   double lambda_w);
// χ_c of the column of one stiffener (plate strip: thickness, width without the stiffener's
// footprint, length a; curve a without a usable stiffener, b for closed and c for open ones with
// the eccentricity term of 4.5.3(4)); 0 when λ_c < 0.001, 1 when λ_c < 0.201.  faces 2: a pair,
// one profile on each face, symmetric about the plate's mid-plane (e = 0).
double Calc_Column_Reduction_Factor(const PlateRecord* plate, const ProfileRecord* stiffener, FILE* stream,
                                    double lambda_c, int level, int faces = 1);
// ρ_c = (ρ - χ_c) ξ (2 - ξ) + χ_c with ξ = σ_cr,p/σ_cr,c - 1 held to 0..1; σ_cr,c comes from
// Calc_Column_Critical_Stress (σ_1, σ_2, σ_sl and the two switches passed on).  ρ itself when
// ρ <= 0.001 or σ_cr,c <= 1.001; 0 for λ_c <= 0.001.  Stores ξ (0 unless interpolated) when xi
// is given.  faces 2: the stiffener is a pair on both faces.
double Calc_Final_Reduction_Factor(const PlateRecord* plate, const ProfileRecord* stiffener, FILE* stream,
                                   double lambda_c, double sigma_1, double sigma_2, double sigma_sl,
                                   double sigma_cr_p, double rho, int level, const char* subscript, int switch_1,
                                   int switch_2, double* xi, int faces = 1);
