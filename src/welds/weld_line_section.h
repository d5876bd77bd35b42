// Weld-line cross-section of a welded profile connection: the weld lines of a profile treated as
// a thin-walled cross-section of lines, loaded by six internal forces at the profile's centroid.
// The check runs in two halves around the figure of the drawings: Begin_Weld_Line_Cross_Section
// builds the table of lines with their constructive limits, Finish_Weld_Line_Cross_Section
// distributes the forces, forms the stresses at the line end points and verifies the welds there
// after EN 1993-1-8 (or, with check_mode below 0, keeps the extremal stresses of a section of
// plates).  The driver Check_Weld_Line_Cross_Section (drawings) calls both.
//
// Coordinates of the table: y to the left and z downwards from the profile's centroid; a point
// keeps its y and its depth below the top edge of the profile (-1: no point).  Lengths mm,
// forces of the section kN and kNm, stresses N/mm².
#pragma once

#include <cstdio>

#include "welds/weld_line_group.h"

enum { WELD_LINE_POINTS = 8 };

// One line of the table (slot of the group).
struct WeldLineEntry {
    double t2;        // thickness of the profile plate that carries the line
    double a;         // throat used
    double l;         // effective length; 0: no line
    double A;         // a l
    double J_yy, J_zz;  // own second moments about the line's centre
    double y, z;      // centre
    int along_z;      // shear class: 1 along z, 0 along y
    int tip;          // end face of a flange, leg or stem: in A_w only
    double point_y[WELD_LINE_POINTS];
    double point_depth[WELD_LINE_POINTS];  // -1: no point
    double sigma_x[WELD_LINE_POINTS], tau_y[WELD_LINE_POINTS], tau_z[WELD_LINE_POINTS];
    double tau_torsion[WELD_LINE_POINTS];  // part of tau_y / tau_z from torsion
    int contact[WELD_LINE_POINTS];  // compression carried by contact
    double N, M_y, M_z, V_y, V_z;   // share of the line (N, N·mm)
};

struct WeldLineSection {
    const char* label;     // "Naht" or "Linie"
    int line_mode;         // check_mode below 0: own moments across the thickness, no weld check
    int middle_mode;       // line mode with a fully penetrated butt weld
    int symmetry;          // doubly symmetric I-section: mirror lines refer to their partner
    int round;             // round bar or tube: one ring
    int error;             // the result word
    int result;            // the result once the check has ended
    int number[WELD_LINE_SLOTS];  // line numbers in use
    WeldLineEntry line[WELD_LINE_SLOTS];
    double A_w, A_wy, A_wz, S_y, S_z, I_y0, I_z0, I_yz0, a_min, W_t;
    double dy_w, dz_w, l_w, I_wy, I_wz, I_wyz;
    double N, M_y, V_z, M_z, V_y, M_x;  // kN, kNm
    double tau_T;          // M_x / W_t,w when torsion is carried
    double b_max;          // I family: the wider flange
    int saved_butt_section, saved_skip_checks;
};

// Set-up, line table, constructive limits, torsion modulus of a closed ring and clamping of the
// points.  Returns 1 when the check goes on; 0 when it has ended, with its result in
// section->result and the group's flags given back (imported profile: 0; a violated
// constructive limit: 1 with max_utilisation -1).
int Begin_Weld_Line_Cross_Section(WeldLineSection* section, WeldLineGroupRecord* group, FILE* stream, int level,
                                  int show_limits);
// Design forces, section values, distribution of the forces, stresses at the end points and the
// weld checks with the result; gives the group's butt_section and skip_constructive_checks back.
// Returns the result of the check (0 ran through; 1 empty or overloaded line cross-section or
// an error at a weld point).
int Finish_Weld_Line_Cross_Section(WeldLineSection* section, WeldLineGroupRecord* group, FILE* stream, int level,
                                   int show_limits, int print_distribution);
// The slot a mirror line of the symmetry mode refers to (slots 5, 6, 7, 10, 11), else -1.
int Get_Weld_Line_Mirror_Slot(int slot);
// The slot that carries line number n first, or -1.
int Find_Weld_Line_Slot(const WeldLineSection* section, int number);
