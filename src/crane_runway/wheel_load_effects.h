// Local effects of crane-wheel loads after EN 1993-6: the effective loaded length of the web
// under a rail on the top flange (5.7.1), the effective length of a bottom flange carrying the
// wheel of an underslung crane (5.8, Table 5.1), the web bending stress from an eccentric wheel
// load (5.7.3) and the local bending stresses of the bottom flange at its points 0, 1, 2 (5.8,
// Table 5.2).  Each writes its derivation into the print list at a protocol level of 1 or more.
// N, mm, N/mm².  No state.
#pragma once

#include <cstdio>
#include <string>

#include "section_records/section_records.h"
#include "variant_records/variant_records.h"

// Positions of the wheel on the bottom flange (EN 1993-6 Table 5.1).
enum {
    WHEEL_AT_UNSUPPORTED_END = 0,
    WHEEL_OUTSIDE_END_ZONES = 1,
    WHEEL_NEAR_BUFFER_STOP = 2,
    WHEEL_AT_SUPPORTED_END = 3,
};

// l_eff = k (I/t_w)^(1/3) of the web under the rail: I of the rail with the effective flange
// acting together for a shear-rigid rail, the sum of both otherwise; k 4.25 for a floating rail
// on an elastic pad, else 3.25.  -1 with a red line when t_w is missing.  The print line names
// I and t_w behind l_eff at level 1; level 2 derives I on lines of their own before it.
double Calc_Rail_Web_Effective_Length(const ProfileRecord* girder, const RailRecord* rail, FILE* stream, int level);

// Whether a wheel on the bottom flange can be checked, one rule of the input of every variant:
// it stands on the flange outstand beyond the web junction, lever arm
// m = (b_fu - t_w)/2 - 0.8 s - n > 0 (EN 1993-6 6.7, s the root radius or weld leg, n the wheel's
// distance from the flange edge), and at a girder end or buffer stop (wheel position cases 2 and
// 3) a distance x_e > 0 from it (EN 1993-6 Table 6.2 divides by x_e).  "" where it can; else the
// reason with its values (code page 850).
std::string Bottom_Flange_Wheel_Refusal(const ProfileRecord* girder, int wheel_position_case, double n, double x_e);

// Effective length of the bottom flange for the wheel position case (WHEEL_*), the wheel's
// distance n from the flange edge, the wheel spacing x_w and the distance x_e from the girder end
// or buffer stop.  -1 when it cannot be determined: x_e outside the end zone of cases 2 and 3,
// an unknown case, or (with a red line) a flange not wider than the web or a wheel not standing
// on the flange outstand (m <= 0).
double Calc_Bottom_Flange_Effective_Length(const ProfileRecord* girder, int wheel_position_case, double n, double x_w,
                                           double x_e, FILE* stream, int level);

// Least wheel eccentricity of a crane runway: max(t_w/2, b_k/4), half the web thickness
// (EN 1993-6 5.7.3) and a quarter of the rail head width (EN 1991-3 2.5.2.1(2)).  The input check
// refuses less from crane class S4 on; the web bending below never takes less than t_w/2.
double Get_Minimum_Wheel_Eccentricity(const ProfileRecord* girder, const RailRecord* rail);

// The eccentricity the web bending takes for the entered e_y, signed like it (0 counts as
// positive): at least t_w/2 (EN 1993-6 5.7.3) always; at least b_k/4 (EN 1991-3 2.5.2.1(2)) in a
// static check (crane_class < 0: 163 asks no class) and in the fatigue check from class S4 on,
// while below S4 the entered e_y stands beyond t_w/2.  Writes the line that says which it took
// where that differs from e_y or lies below b_k/4 (with a stream).
double Get_Web_Bending_Eccentricity(const ProfileRecord* girder, const RailRecord* rail, double e_y, int crane_class,
                                    FILE* stream);

// The eccentricity the rail welds' share of a wheel takes for the entered e_y, signed like it:
// at least b_k/4 (EN 1991-3 2.5.2.1(2)) under the same condition as the web bending above, but
// not t_w/2, which belongs to the web's torsion (EN 1993-6 5.7.3).  Writes its line likewise.
double Get_Rail_Weld_Eccentricity(const RailRecord* rail, double e_y, int crane_class, FILE* stream);

// sigma_T,Ed = 6 F e_y/(a t_w²) eta tanh(eta) of the web under the wheel load F with the
// eccentricity of Get_Web_Bending_Eccentricity (its line first) and the transverse-stiffener
// spacing a, signed like e_y.  Without stiffeners (a 0) the limit of a long panel, to which the
// formula tends (and which bounds it within 0.5 %): eta/a = 3/4 (t_w³/(π h_w I_T))^½, tanh 1.
// 0 when there is no load; -1 with a red line when t_w, h_w or the torsion constant I_T of
// flange and rail is missing.  crane_class: -1 in the static checks, the crane's class in the
// fatigue check.  load_index: the index the printed load symbols carry after their axis, ",Ed"
// for design values (F_z,Ed, M_T,Ed), "" for the fatigue loads of a crane (F_z, M_T).
double Calc_Web_Bending_From_Wheel_Eccentricity(const ProfileRecord* girder, double e_y, double a, double F_z_Ed,
                                                const RailRecord* rail, FILE* stream, int level,
                                                const char* load_index = ",Ed", int crane_class = -1);

// Slope of the flanges of a tapered-flange girder: 0.14 for a rolled IPN (EN 10365 / DIN 1025-1,
// catalogue names I<size> and IPN<size>), 0 for parallel flanges and every other profile.
double Get_Flange_Slope(const ProfileRecord* girder);
// Thickness of the bottom flange at n from its free edge: t_fu for parallel flanges; for tapered
// ones the tabulated t_fu holds at b_fu/4 from the tip and grows by the slope towards the web (n
// taken within the outstand).  0 for a null girder.
double Get_Bottom_Flange_Thickness_At(const ProfileRecord* girder, double n);

// sigma_ox[i] and sigma_oy[i] at the points 0, 1, 2 of the bottom flange for a wheel at n from
// the flange edge, the wheel spacing a_R (stresses of a neighbouring wheel closer than 1.5 b_fu
// superpose) and the wheel load; unreinforced_end: the wheel at the unsupported end of an
// unreinforced flange.  The coefficients of EN 1993-6 Table 5.2 for parallel or for tapered
// flanges, over the flange thickness at the wheel.  0; -1 with a red line (stresses 0) when the
// flange is not wider than the web or has no thickness.  load_index as above: ",Ed" prints F_z,Ed
// and sigma_ox,Ed, "" the fatigue loads' F_z and sigma_ox.
int Calc_Bottom_Flange_Local_Stresses(const ProfileRecord* girder, double n, double a_R, double F_z_Ed,
                                      int unreinforced_end, double sigma_ox[3], double sigma_oy[3], FILE* stream,
                                      int level, const char* load_index = ",Ed");
