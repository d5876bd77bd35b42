// Formulas and detailing rules of the basic components of joints after EN 1993-1-8 6.2: section
// moduli of a rectangle, the reduction factor omega for shear in the column web (Table 6.3), the
// web buckling factor rho (6.2.6.2), the shear area with supplementary web plates and their
// detailing rules (6.2.6.1), bolt rows at stiffeners, the minimum length of a stiffener, the
// names of the basic components and two failure lines of the equivalent T-stub.
//
// Functions of their arguments: they return their value and, with a print-list stream (and,
// where they take one, a level of at least 1), write the derivation.  Lengths in mm, forces in N,
// stresses in N/mm², areas in mm² (printed in cm²).
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

enum {
    JOINT_COMPONENT_MAX_ROWS = 20,        // bolt rows of Check_Bolt_Rows_At_Stiffeners
    JOINT_COMPONENT_MAX_STIFFENERS = 20,  // stiffeners (or flanges) of the same
};

// a b² / 6 and a b² / 4.
double Calc_Rect_Elastic_Modulus(double a, double b);
double Calc_Rect_Plastic_Modulus(double a, double b);

// omega of EN 1993-1-8 Table 6.3 for the transformation parameter beta (0 to 2), with
// omega1 = 1 / sqrt(1 + 1.3 (b_eff t_w / A_v)²) and omega2 with 5.2; -1 for beta outside 0..2 and,
// "nicht ermittelbar", for A_v below 0.001 mm².
double Calc_Shear_Interaction_Factor(double b_eff, double t_w, double A_v, double beta, FILE* stream, int level);
// rho = (lambda_p - 0.2) / lambda_p² for lambda_p = 0.932 sqrt(b_eff,c d_w f_y / (E t_w²)) > 0.72, else 1;
// -1, "nicht ermittelbar", when E t_w² is not above 0.001 or the root's argument is negative.
double Calc_Web_Buckling_Factor(double b_eff_c, double d_w, double E, double t_w, double f_y, FILE* stream,
                                int level);
// The shear area A unchanged; the other arguments are not used.
double Get_Web_Panel_Shear_Area(double A, int kind, double h, double t_f_top, double t_f_bottom, double t_w,
                                FILE* stream, int level);
// A_v plus b_s t of one supplementary web plate (t = t_s, t_wc when t_s is not given, at most
// t_wc), whatever the number n_s of plates (EN 1993-1-8 6.2.6.1(6)); A_v for n_s <= 0.
double Calc_Shear_Area_With_Web_Plates(double A_v, int n_s, double b_s, double t_s, double clearance, double t_wc,
                                       int option, FILE* stream, int level);
// The detailing rules of a supplementary web plate (plate thickness t_s, width b_s, material)
// against the column web t_wc, d_c, h_wc and the column material (null: the plate's own).
// Broken rules set EC3_1_8_ConditionFlag (only with a stream).  1 when the plate is wider than
// h_wc, else 0.
int Check_Supplementary_Web_Plate(const PlateRecord* plate, double a_s, double t_wc, double d_c, double h_wc,
                                  const MaterialRecord* column, int verdict, FILE* stream, int print_all);

// Bolt rows at stiffeners: rows at y_1 = max(a, 0), y_k = y_(k-1) + row_spacing[k-2]; stiffeners
// at s_1 = y_1 + b, s_j = s_(j-1) + stiffener_spacing[j-2], each occupying t_j/2 + c/2 + w_j to
// either side.  1 when a row lies at a stiffener or more than one row lies above the first one
// (lines with a stream, boxes with the message switch), else 0.  More than 20 rows or
// stiffeners are refused with 1; without rows or stiffeners there is nothing to find (0).  Null
// arrays count as zeros.
int Check_Bolt_Rows_At_Stiffeners(int* n, const double* row_spacing, double a, int m, const double* stiffener_spacing,
                                  double b, const double* stiffener_t, const double* half_width, double c, FILE* stream,
                                  int message_switch);
// Replaces *n (when n > 1) by the number of leading rows not below the zone of the last
// stiffener.  1 (and *n unchanged) for more than 20 rows or stiffeners, else 0.
int Count_Bolt_Rows_Above_Last_Stiffener(int* n, const double* row_spacing, double a, int m,
                                         const double* stiffener_spacing, double b, const double* stiffener_t,
                                         const double* half_width, double c);
// l_min = r + 0.5 F_Ed / (t tau_Rd), tau_Rd = f_y / (sqrt 3 gamma_M0), against the length of the
// stiffener plate; kind_switch selects the length index "st" (else "R").  1 when the stiffener
// is too short or gamma_M0, f_y or t is below 0.001; l_min into out when given.
int Check_Stiffener_Min_Length(int kind_switch, const PlateRecord* stiffener, double r, double t, double F_Ed,
                               double f_y, double gamma_M0, const char* index_text, double* out, FILE* stream,
                               int level);
// 0.001 < x < 2.499.
bool Is_Value_In_Range_0_To_2_5(double x);
// out[0] = start, out[i] = out[i-1] + spacing[i-1] for i < n; nothing for n <= 0.
void Calc_Cumulative_Positions(int n, double* out, double start, const double* spacing);
// The long or short name of basic component 1..12, 15, 19, 20, else "Grundkomponente <n>"; one
// static buffer that the next call overwrites.
const char* Get_Basic_Component_Name(int number, int short_form);
// The red lines of a T-stub whose effective length or resistance cannot be determined; the
// result of Write_OLI_Line, 0 for a null stream.
int Print_TStub_Length_Not_Determinable(FILE* stream);
int Print_TStub_Resistance_Not_Determinable(FILE* stream);
