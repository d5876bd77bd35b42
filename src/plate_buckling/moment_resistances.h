// Flange and plastic moment resistances for the interaction of bending, axial force and shear:
// M_f,Rd of the flanges alone (EN 1993-1-5 5.4(1), (2) and 7.1) and M_pl,Rd of the girder
// reduced for axial force (EN 1993-1-1 6.2.9.1(4), (5)).  N, mm, N·mm.  No state.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

// M_f,Rd = N_f (h_w + (t_f1 + t_f2)/2)/γM0 with N_f the smaller A_f f_y of the flanges that have
// an area, times f_N,f = 1 - γM0 |N_Ed|/(A_f1 f_y1 + A_f2 f_y2) for |N_Ed| > 0.1 N, compression or
// tension (EN 1993-1-5 5.4(2)), held at 0 where |N_Ed| exceeds the flanges' resistance.
// 0 when neither area reaches 0.001 mm²; 0 with a red line when γM0 does not exceed 0.001.
double Calc_Flange_Moment_Resistance(const PlateRecord* flange_1, double A_f1, const PlateRecord* flange_2,
                                     double A_f2, double h_w, double gamma_M0, double N_Ed, FILE* stream, int level);
// M_pl,Rd = f_N,pl W_pl f_y/γM0 with f_N,pl = (1 - n)/(1 - 0.5 a), held to 0..1, when |N_Ed|
// (compression or tension) exceeds N_c,lim = min(0.25 N_pl,Rd, 0.5 h_w t_w f_y/γM0); 0 without a profile or when h_w or γM0
// does not exceed 0.001.
double Calc_Plastic_Moment_Resistance(const ProfileRecord* profile, double h_w, double gamma_M0, double N_Ed,
                                      FILE* stream, int level);
