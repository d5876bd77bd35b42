// Part-tree shear steps of the outline analysis: along every shear path the static moments of
// the lines, per part the unit shear flows with their closed-cell corrections and integrals;
// then the sectorial integrals of the leaves with the normalisation of the warping ordinates
// part by part, and the warping step with the warping shear flows, their closed-cell
// corrections and forces.
//
// The steps write the work positions of the line leaves (DWQB_V_OMEGA_A to
// DWQB_V_CIRCULATION_QW, dwqb_results.h) and the shear and warping positions of the value
// blocks.
#pragma once

#include "section_engine/dwqb_area_values.h"
#include "section_engine/dwqb_warping.h"

// System record pair and accumulators of the shear pass (user word of its callbacks).
struct DWQBShearPass {
    DWQBSectionValues system;  // the whole section; (y_s, z_s) is the reference point
    DWQBSectionValues part;    // the current part: outline values, centre-line centroid and
                               // principal values, second moments about the reference point
    double forces[4];          // F_y(V_y), F_y(V_z), F_z(V_y), F_z(V_z)
    double shear_area[3];      // int q_1^2/t, int q_1 q_2/t, int q_2^2/t ds
    double c;                  // moment of the unit circulation flows about the origin
    int cells;                 // closed cells of all parts
};

// Path-entry callback of the shear pass: the static moments of the entry's line about the
// part's centroid in its principal directions, accumulated along the path (positions 55-66),
// and the line's sectorial increment about the origin (position 52).  Returns 1.
int Line_Static_Moments_Step(DWQBPathEntry* entry, void* pass);

// Part-leave callback of the shear pass: unit shear flows of the part, their integrals, the
// part's warping ordinates with the closed-cell correction, and the forces, shear areas and
// circulation moments of its lines.  Returns 1 (also when an argument is missing).
int Part_Shear_Flow_Step(DWQBResultNode* part, void* pass);

// Closing step of the shear pass: sectorial integrals of every leaf (positions 29-35), their
// sums up the tree, mean-free ordinates per part (a section of several parts referred to one
// common point) and the shear centre and warping constant of the whole into the shear-centre
// record.  Returns 1.
int Calc_DWQB_Leaf_Sectorial_Integrals(void);

// Warping step: the warping shear flows of every part with their closed-cell corrections and
// forces, and the shear centre and warping constant of the whole.  Returns 1.
int Calc_DWQB_Tree_Warping(void);

// Integrates `count` integrand values along the whole line with the line's Gauss rule.
void Integrate_DWQB_Line(const DWQBLine* line, int count,
                         void (*integrand)(const DWQBLine*, int, double, double*),
                         double* sums);
