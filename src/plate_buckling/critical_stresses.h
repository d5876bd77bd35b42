// Stiffener stiffness and elastic critical plate-buckling stresses of EN 1993-1-5: the polar and
// the bending second moment of a longitudinal stiffener with its plate, the minimum-stiffness
// test of longitudinal stiffeners, the plate strip that belongs to one stiffener (Table 4.1),
// the critical column stress σ_cr,c (4.5.3) and the critical plate stress σ_cr,p (Tables 4.1 and
// 4.2, Annex A.1 equivalent orthotropic plate, Annex A.2.2 strut on an elastic foundation).
//
// State: StiffenerStiffnessFailedFlag, set by a failing minimum-stiffness test and cleared at the
// start of every run of a check method.  Lengths in mm, stresses in N/mm², compression positive.
#pragma once

#include <cstdio>

#include "plate_buckling/stiffener_group.h"
#include "section_records/section_records.h"

// 1 when a minimum-stiffness test of the running check method failed.
extern int StiffenerStiffnessFailedFlag;

// Polar second moment of the stiffener about its line of attachment, mm⁴.
double Calc_Stiffener_Polar_Inertia(const ProfileRecord* stiffener);
// f_y of the stiffener itself, of its own (largest) plate thickness (EN 1993-1-1 3.2.1), as the
// checks of the stiffener take it (torsional buckling EN 1993-1-5 9.2.1(8), the stress in a
// transverse stiffener 9.2.1(4), (5)): the material of the plate it stands on (the girder's
// steel) at the stiffener's thickness; without a plate the stiffener's own.  0 without a stiffener.
double Get_Stiffener_Yield_Strength(const ProfileRecord* stiffener, const PlateRecord* plate);
// Second moment of a plate of width b and thickness t with n stiffeners (n below 1 counts as 1)
// about the common centroid, written to *I_sl.  With faces 2 each stiffener is a pair, one
// profile on each face: the centroid lies in the plate's mid-plane.
void Calc_Stiffener_Second_Moment(int n, const ProfileRecord* stiffener, double* I_sl, double b, double t,
                                  int faces = 1);
// I_sl of n stiffeners with their co-acting plate (b1, b2 the adjacent sub-panels; full widths
// (b1 + b2)/2, else 15 ε t on each side at most, EN 1993-1-5 9.1(2)) against 25 times I_pl of the
// plate record; prints the test, sets StiffenerStiffnessFailedFlag when it fails; returns I_sl.
// On a side towards a neighbouring stiffener the strip is also held to half the sub-panel (no
// overlap with that stiffener's); edge_sides marks the sides whose sub-panel runs to an edge of
// the plate (a flange) instead, where the whole sub-panel is available: bit 1 the b1 side, bit 2
// the b2 side.  With n >= 2 and subpanels (the n + 1 clear sub-panel widths from the start edge)
// each stiffener takes its own strip, the first and the last reaching the whole sub-panel to the
// edge, and I_sl is the sum of the stiffeners' own values; b1, b2 and edge_sides are then unused.
// faces 2: each stiffener is a pair on both faces (Stiffener_Faces).
enum { STIFFENER_EDGE_B1 = 1, STIFFENER_EDGE_B2 = 2 };
double Check_Stiffener_Minimum_Stiffness(const PlateRecord* plate, int n, const ProfileRecord* stiffener, double b1,
                                         double b2, int full_widths, FILE* stream, int level, int edge_sides = 0,
                                         const double* subpanels = nullptr, int faces = 1);
// Width a stiffener covers on a plate of thickness t, to the outer faces of the legs it stands on,
// whatever the stiffener-width mode: the clear distances to the stiffener are measured from it.
double Calc_Stiffener_Footprint(const ProfileRecord* stiffener, double t);
// b₁ of EN 1993-1-5 6.4(3) and of the German annex's F_cr,2 for a web of depth h_w and thickness
// t loaded on its upper (load_at_bottom 0) or lower flange: the clear depth between the loaded
// flange and the face of the nearest stiffener (Calc_Stiffener_Footprint); *b2, when given, the
// clear depth beyond that stiffener to the next one or to the other flange.  0 (and *b2 0)
// without stiffeners.
double Calc_Loaded_Subpanel_Depth(const BucklingStiffenerGroup* group, double h_w, double t, int load_at_bottom,
                                  double* b2);
// The n + 1 clear widths of the sub-panels of a plate of width plate_width with the stiffeners of
// group (centre-line distances less the stiffeners' footprints at the plate of thickness t),
// written to widths; the number n of stiffeners (0 without).
int Calc_Group_Subpanel_Widths(const BucklingStiffenerGroup* group, double plate_width, double t, double* widths);
// StiffenerStiffnessFailedFlag = 0 (and the ratio below).
void Reset_Stiffener_Stiffness_Flag(void);
// I_sl/I_pl of the failed test that set StiffenerStiffnessFailedFlag; 0 while it is not set.
double Get_Failed_Stiffener_Stiffness_Ratio(void);
// Width of plate belonging to one stiffener (without its footprint): the shares of the two
// adjacent sub-panels d1, d2 after EN 1993-1-5 Table 4.1 for the edge stresses σ_a, σ_b of the
// plate (width of the record) and σ_s at the stiffener; 0 when σ_s < 0.001.
double Calc_Stiffener_Plate_Strip_Width(const PlateRecord* plate, const BucklingStiffenerGroup* group,
                                        double sigma_a, double sigma_b, double sigma_s, double d1, double d2);
// σ_cr,c of the column of one stiffener (plate strip of the record's width, length a), or of the
// unstiffened plate without a usable stiffener or stress σ_sl, extrapolated to the more
// compressed edge; the switches only choose a protocol note.
double Calc_Column_Critical_Stress(const PlateRecord* plate, const ProfileRecord* stiffener, FILE* stream,
                                   double sigma_1, double sigma_2, double sigma_sl, int level, int switch_1,
                                   int switch_2, int faces = 1);
// σ_cr,p of the plate: unstiffened by k_σ of Tables 4.1 (two-sided) and 4.2 (one-sided: σ_a at
// the supported, σ_c at the free edge); with a stiffened group and σ_sl > 0.001 by Annex A.1
// (orthotropic set, width b_p) or A.2.2 (one stiffener between b1 and b2; A_sl,1 and I_sl,1
// computed when not given), the stiffeners of a two-sided group as pairs.  0 when no positive
// buckling coefficient results.
double Calc_Plate_Critical_Stress(const PlateRecord* plate, int two_sided, const BucklingStiffenerGroup* group,
                                  double sigma_a, double sigma_c, double b_p, double sigma_sl, double b1, double b2,
                                  double A_sl_1, double I_sl_1, int orthotropic, FILE* stream, int level);
// Whether σ_cr,p of a stiffened plate is that of the equivalent orthotropic plate (EN 1993-1-5
// Annex A.1): where the engineer chose it, and with the formulas (cr_method 0) wherever three or
// more stiffeners lie in the compression zone, since A.2 treats one or two only; the latter is
// said in a line at level >= 1.  1 for A.1, 0 for A.2.
int Use_Orthotropic_Plate(int compressed_stiffeners, int chosen, int cr_method, FILE* stream, int level);
// Whether the edge stresses σ_1, σ_2 (compression positive) of a stiffened plate count as a
// uniform compression where the column of the stiffener next to the more compressed edge is
// chosen (EN 1993-1-5 4.5.3(3); under uniform compression either edge is that one): within
// 0.05 % of the larger of them (ψ = 1.000 as printed), or both within 0.001 N/mm² of 0.  A
// share of the stresses, not a fixed N/mm², so that the choice follows ψ alone as the clause
// does and the same stress ratio under larger loads keeps its column.
bool Edges_Compressed_Alike(double sigma_1, double sigma_2);
