// Section values of the girder with its first longitudinal stiffener group and the global
// stresses of every fatigue load row at the notch points, from the section engine of the
// stiffened section.  No state of its own (the engine keeps the last analysed section).
#pragma once

#include "crane_runway/fatigue_work_record.h"

// Section values of the girder with the work record's stiffeners into profile (centroid y_s, z_s
// among them); level goes to the section values.  0, or the engine's non-zero result.
int Calc_Fatigue_Section_Values(const FatigueWorkRecord* work, ProfileRecord* profile, int level);

// sigma_x, tau_xz and sigma_v of every load row at every notch point that is no bolt row or rib
// of the end plate, in the rows' result blocks at the point's index; at most 49 points go to one
// analysis of the section, the rest to further ones.  Each row's torsion M_x gives the shear
// stress M_x t / I_T at the point's plate (t of the plate, I_T of the stiffened section) in the
// torsion block.  A row whose other five forces are all below 0.001 keeps zero stresses.  0, or 1
// when the section or a row's stresses cannot be computed (the other rows are done all the same).
int Calc_Notch_Point_Section_Stresses(FatigueWorkRecord* work, const ProfileRecord* girder);
