// Flange-induced buckling of the web (EN 1993-1-5 section 8, with the reduction for a web curved
// in elevation), its mirrored form for a flange, and the test whether a plate panel under its
// edge stresses is of class 4.  No state.
#pragma once

#include <cstdio>
#include <string>

#include "section_records/section_records.h"

// 1 when the plate (c/t = width/thickness) under σ_1, σ_2 is of class 4, else 0; at level >= 2
// the panel line, at level >= 1 the classification line.
int Is_Panel_Class_4(const PlateRecord* plate, int support_kind, double sigma_1, double sigma_2,
                     int classify_without_stress, double gamma_M0, FILE* stream, int level);
// One wall of the cell that a closed stiffener forms with the plate of thickness t: its name as
// the print list gives it, thickness and width, and the span of the plate's width it covers,
// from and to measured from the stiffener's first face (0) towards its second (w): the direct
// stress of the plate varies across its width only, so a wall's own edge stresses are those of
// the plate at from and to.
struct ClosedStiffenerWall {
    const char* name;  // code page 850
    double thickness;
    double width;
    double from, to;
};
enum { CLOSED_STIFFENER_WALLS = 4 };
// The walls whose local buckling is examined for the closed stiffener s of width w at the plate
// (trapezoid: the plate between its webs, its flange, its two inclined webs; C and U: the plate
// between its flanges, its web parallel to the plate, its two flanges).
void Get_Closed_Stiffener_Walls(const ProfileRecord& s, double t, double w,
                                ClosedStiffenerWall walls[CLOSED_STIFFENER_WALLS]);
// The stress of a wall's edge at position x of the plate's width between the stiffener's faces,
// from sigma_e at 0 to sigma_f at w.
inline double Closed_Stiffener_Wall_Stress(double sigma_e, double sigma_f, double w, double x) {
    return w > 0.001 ? sigma_e + (sigma_f - sigma_e) * x / w : sigma_e;
}
// The plate's c/t against the class-3 limit that Is_Panel_Class_4 applies to the same arguments,
// as the end result names a failed part: "c/t = 57.02 > 42ε/(0.67+0.33ψ) = 40.96 (ψ = 0.50)"
// ("<=" when the part is not of class 4); empty for a part wholly in tension.
std::string Describe_Panel_Class_3_Limit(const PlateRecord* plate, int support_kind, double sigma_1, double sigma_2,
                                         int classify_without_stress, double gamma_M0);
// 1 when a wall of a closed stiffener (its plate, name, and the stresses at its two edges) is of
// class 4, i.e. its local buckling is not excluded; else 0.  Only the class-3 limit of its elastic
// ψ decides (EN 1993-1-1 Table 5.2): the limits of classes 1 and 2 are never used for a wall, so
// at level 2 and above the lines say "Beulfeld: ..." and "<name>: c/t = ... ¾ <limit> (ψ = ...)"
// with "Klasse 4" or "Klasse ¾ 3" rather than a class of the elastic α.
int Is_Closed_Stiffener_Wall_Class_4(const PlateRecord* plate, const char* name, double sigma_1, double sigma_2,
                                     int classify_without_stress, double gamma_M0, FILE* stream, int level);
// 0 when b/t <= k (E/f_y) (A_p/A_other)^½ (divided by (1 + b E/(3 r f_y))^½ for a radius r above
// 0.01 mm), k = 0.55 for the elastic moment resistance that the checks use, whatever the plate's
// class; 1 when the limit is exceeded or the plate cannot be classified.  0 without a line when A_other < 0.001.  mirrored: the plate is a
// flange (web-induced flange buckling).
// f_y_other: the yield strength of the other part (the compression flange's f_yf of EN 1993-1-5
// 8(1), (2), of its own thickness); below 0.001 the plate's own.
int Check_Flange_Induced_Buckling(const PlateRecord* plate, int support_kind, double A_other, double sigma_1,
                                  double sigma_2, int classify_without_stress, double gamma_M0, double radius,
                                  int mirrored, FILE* stream, int level, double f_y_other = 0.0);
