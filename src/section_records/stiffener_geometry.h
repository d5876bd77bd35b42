// Stiffener and flange geometry shared by the plate-buckling checks, the crane-runway checks and
// the section-model builders: closed stiffeners (C, U, trapezoid) on a plate, the inclined webs
// of boxes and trapezoids, the legs a stiffener stands on, the width it covers on the plate and
// the flange outstands of I profiles.  Lengths in mm, angles in radians.
//
// State: StiffenerWidthMode (1 at start): 1 widths at the plate include the legs' thicknesses,
// 0 they are measured between the legs' centre lines.
#pragma once

#include <cstdio>

#include "section_records/profile_record.h"

// 1 for C (6), U (12) and trapezoid (17), which close a cell with the plate; else 0.
int Is_Closed_Stiffener_Type(const ProfileRecord* profile);
// For a profile standing on a plate of thickness t: web inclination alpha, horizontal web
// thickness w = t_w / cos alpha, horizontal travel o of the web's centre line between the
// plate's mid-plane and the flange's centre line, and half the distance between the webs'
// centre lines at the plate's mid-plane.  All outputs 0 first; each may be null.
void Calc_Inclined_Web_Geometry(const ProfileRecord* profile, double t, double* alpha, double* w, double* o,
                                double* half);
// The same computation for a profile that exists, without zeroing the outputs first (the
// section-model builders).
void Calc_Inclined_Web_Geometry(const ProfileRecord& profile, double t, double* alpha, double* w, double* o,
                                double* half);
// Outputs 0; C and U: half = (h - t_fo) / 2; trapezoid: all four as above.
void Calc_Closed_Stiffener_Legs(const ProfileRecord* profile, double t, double* alpha, double* w, double* o,
                                double* half);
// Thickness of the legs that stand on the plate: t_fo for C and U, t_w / cos alpha for the
// trapezoid, t_w otherwise; 0 for null.
double Get_Stiffener_Web_Thickness(const ProfileRecord* profile);
void Set_Stiffener_Width_Mode(int mode);
int Get_Stiffener_Width_Mode(void);
// Back to the start value 1 (tests).
void Reset_Stiffener_Width_Mode(void);
// Width the stiffener covers on a plate of thickness t (by the width mode): C and U h - t_fo
// or h, the trapezoid b_fu + t tan alpha - t_w / cos alpha, others 0 or t_w; 0 for null.
double Calc_Stiffener_Width_at_Plate(const ProfileRecord* profile, double t);
// Widest part of the stiffener's outline across the plate it stands on (thickness t), whatever the
// width mode: flat bar t_w; angle, T and half I the wider of stem t_w and flange b_fo (an angle's
// leg points the same way on every stiffener of a group, so neighbours clash as soon as their
// spacing falls below b_fo); C and U the back h; trapezoid the wider of flange b_fo and foot
// b_fu + t tan alpha (its legs carried to the plate's centre plane, where the model joins them).
// Equal neighbours on one face of a plate stand clear of each other only when their spacing
// exceeds this width.  0 for null.
double Calc_Stiffener_Outline_Width(const ProfileRecord* profile, double t);
// How far the outline reaches across the plate from the stiffener's position (the stem's centre
// line of an open stiffener, the middle of a closed one) towards the nearer edge of the plate:
// half the outline width (Calc_Stiffener_Outline_Width), for an angle its leg b_fo - t_w/2
// beyond the stem's centre line, taken towards either edge (the leg points one way on every
// stiffener, the other way on the girder turned over).  Never less than half the foot.  0 for null.
double Calc_Stiffener_Outline_Reach(const ProfileRecord* profile, double t);
// Parametric I profiles only: 1 when the clear outstand of a flange on either side of the web
// (fillet or weld deducted) is smaller than the web thickness; else 0.
int Is_Flange_Outstand_Below_Web_Thickness(const ProfileRecord* profile);
// Half of the smaller flange width minus the web thickness, not below 0.
double Calc_Min_Flange_Outstand(const ProfileRecord* profile);
// A trapezoid stiffener whose foot (b_fu, on the plate) is narrower than its flange (b_fo) has
// no valid section: 1 with an error line (stream) and a message box (message_flag), each after
// text (null: ""); 0 for every other profile.
int Check_Trapezoid_Stiffener_Geometry(const ProfileRecord* profile, FILE* stream, int message_flag, const char* text);
