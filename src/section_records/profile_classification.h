// Cross-section class of a whole profile under an axial force and two bending moments: the plate
// parts of its type (flanges, webs, legs, box overhangs) with their c/t from the record's
// dimensions and section values, their stress ratios from the elastic stress distribution, the
// class of each part (EN 1993-1-1 Table 5.2, EN 1999-1-1 Table 6.2) and the two class-3
// conditions for angles in compression; the limits of classes 1 and 2 of a web under N and M take
// α of the plastic stress distribution, its class-3 limit ψ of the elastic one (EN 1993-1-1
// Table 5.2).  No state.
#pragma once

#include <cstdio>

#include "section_records/profile_record.h"

// The class 1 to 4 of the profile (the largest class of its parts); 0 when nothing is classified
// (no compression, imported section, trapezoid); -1 for type 0 and types above 17 (outputs then
// untouched).
//   N        axial force (N), compression positive
//   M1       moment about the horizontal axis (N·mm); negative compresses the upper part
//   M2       moment about the vertical axis (N·mm); positive compresses the side of negative y
//   gamma_M0 for the raised class-3 limit; no_raise non-zero takes 0 instead
//   steel_E  non-zero: eps with E = 210000 whatever the material holds (E restored on return)
//   upper, lower, web   classes of the upper flange (flanges, leg 2, angle condition 1), the lower
//            flange and the web (webs, stem, leg 1, angle condition 2, bar, tube wall); may be null
//   util_class / utilisation   the largest c/t utilisation relative to that class (1..3); may be null
//   stream, level, name        protocol ("Querschnittsklasse" heading from level 2, name added)
// The profile's section values (A, I_y, I_z, I_yz, y_s, z_s, d_w, c_fo, c_fu) must stand, as the
// profile check leaves them.
int Classify_Profile(ProfileRecord* profile, double N, double M1, double M2, double gamma_M0, int no_raise,
                     int steel_E, int* upper, int* lower, int* web, int util_class, double* utilisation, FILE* stream,
                     int level, const char* name);

// Compressed share α of the web's part c (= d_w) under the plastic stress distribution, which
// EN 1993-1-1 Table 5.2 takes for the limits of classes 1 and 2: the plastic neutral axis lies
// where the compressed area less the tensile area equals N/f_y (N compression positive).  With
// A_c,end and A_t,end the areas beyond the compressed and the other end of c (flange, and the
// fillets or weld legs over r_o, r_u) and n_w webs (two for box sections and hollow sections):
//   α = 1/2 + (N/f_y - (A_c,end - A_t,end)) / (2 n_w t_w c),  held to 0 .. 1;
// for a doubly symmetric I section α = (1 + N/(f_y t_w c))/2.  top_compressed: the upper end of c
// is the compressed one.  -1 when the section's area differs from its flanges and webs by more
// than 2 % (longitudinal stiffeners, whose places the profile does not give): the plastic
// neutral axis is then unknown here and the caller keeps the elastic share.  Each plate of a
// welded profile yields at the strength of its own thickness (EN 1993-1-1 3.2.1), f_y standing for
// the profile's: a caller's other f_y scales them all alike.  raw, when given, receives α before
// it is held to 0 .. 1 (beyond them the axis lies outside c; a caller adding further parts needs it).
double Calc_Plastic_Web_Share(const ProfileRecord* profile, double N, double f_y, int top_compressed, double r_o,
                              double r_u, double* raw = nullptr);
