// Intermediate transverse stiffeners of a web panel after EN 1993-1-5 section 9: rigid support
// of the panel (9.2.1(4)-(6) with the stress and deflection checks), torsional buckling of an
// open stiffener (9.2.1(8)), the minimum second moment for shear buckling (9.3.3(3)) and the
// area of a rigid end post (9.3.1).  No state but StiffenerStiffnessFailedFlag, which the
// co-acting-plate computation may set.
#pragma once

#include <cstdio>

#include "plate_buckling/stiffener_group.h"
#include "section_records/section_records.h"

// 1 when a criterion fails, else 0 (also 0, with a purple note, when b, a_1, γM1, f_y or E of
// the web is missing).  The web: width b = h_w (the stiffener's span), length a_1 (panel), t;
// a_2 the adjacent panel (0.001 or less: a_1); σ_1, σ_2 the panel's edge stresses, σ_1 at the
// edge the longitudinal stiffeners' distances count from.  longitudinal: the web's longitudinal
// stiffeners (null or empty: none), whose compressive force the panel's force includes.
// faces: 2 where each intermediate stiffener is a pair, one profile on each face of the web
// (its second moments about the web's mid-plane), else one profile on one face (about the
// centroid of the profile, or of the profile with its web strip).  Each I_st line names the
// reading.  The torsional check takes one profile either way; the rigid end post is two
// double-sided stiffeners (9.3.1(3)) either way, 2 A_st each, and says so where faces is 1.
int Check_Transverse_Stiffener(const ProfileRecord* stiffener, const PlateRecord* web, double a_2, double sigma_1,
                               double sigma_2, double gamma_M1, int rigid_end_post, FILE* stream, int level,
                               const BucklingStiffenerGroup* longitudinal = nullptr, int faces = 1);
