// Helpers shared by the EN 1993-1-5 formula functions of the plate-buckling checks: the Euler
// stress of a plate strip with its protocol text, the attachment distance of a stiffener, the
// red notice on unusable panel dimensions and the tolerance rule of utilisations.
// Units: mm, N/mm².  No state.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

// π²/12, the constant of the Euler stress of a plate.
constexpr double kPiSquaredOver12 = 0.8224670334241131;
constexpr double kPiSquared = 9.869604401089358;

// The checks hold N and M_y with compression positive (N' = -N, M_y' = -M_y of the input); the
// print list gives every force with the input's sign (N > 0 tension, M_y > 0 tension at the
// lower edge), so a printed force is the input's value.
inline double Printed_Axial_Force(double N_check) { return N_check == 0.0 ? 0.0 : -N_check; }
inline double Printed_Moment(double M_check) { return M_check == 0.0 ? 0.0 : -M_check; }
// "Druck" for a compressive force of the checks' convention, else "Zug".
inline const char* Axial_Force_Kind(double N_check) { return N_check > 0.0 ? "Druck" : "Zug"; }

// sigma_E = π² E t² / (12 (1 - ν²) b²) of the plate's material and thickness for the width b;
// 0 when b or the thickness does not exceed 0.001 or ν² is not below 1.
double Calc_Euler_Stress(const PlateRecord* plate, double b);
// Writes, without prefix or line end, "╠╬\<index>╬r = ╔²·E/(12·(1-ã²))·(t/b')² = <value> N/mm²,
// b' = <b'> mm" with the multiplication dots; nothing for a null stream.
void Write_Euler_Stress_Text(FILE* stream, const char* index, double value, double b_prime);
// Distance v from the plate surface to the stiffener's centroid: b_fo + y_s for channels (C, U),
// z_s for angles, h - z_s for every other profile.
double Calc_Stiffener_Attachment_Distance(const ProfileRecord* profile);
// 1 for channels (family 12: C and U), else 0.
int Is_Channel_Stiffener(const ProfileRecord* profile);
// The red line "Abmessungen des Beulfelds überprüfen !!" (nothing for a null stream); returns 1.
int Report_Unusable_Panel(FILE* stream);
// The red line "Tragfähigkeit nicht ermittelbar !!" for input that leaves a resistance
// undefined (nothing for a null stream); returns 1.
int Report_Not_Determinable(FILE* stream);
// "kritische Beulspannung nicht ermittelbar !!" at level >= 1, with the source of α_cr
// ("(Y3-Werkzeug)" for cr_method 1, "(extern ermittelt)" for 2) at level >= 2.
void Write_Critical_Stress_Not_Determinable(FILE* stream, int level, int cr_method);
// The tag of the source of α_cr: " ╬S(Y3-Werkzeug)╬r" (1) or " ╬S(extern ermittelt)╬r" (others).
const char* Get_Alpha_Cr_Source_Tag(int cr_method);
// A utilisation within 0.001 of 1 is taken as exactly 1.
double Round_Utilisation(double ratio);
