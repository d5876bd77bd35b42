// Section values of the girder with its first longitudinal stiffener group and the global
// stresses of every fatigue load row at the notch points, from the section engine of the
// stiffened section; at the bolt holes of the rail fastening the normal stresses of the net
// section (EN 1993-1-9 Table 8.1 detail 11).  No state of its own (the engine keeps the last
// analysed section).
#pragma once

#include "crane_runway/fatigue_check.h"
#include "crane_runway/fatigue_work_record.h"

// Section values of the girder with the work record's stiffeners into profile (centroid y_s, z_s
// among them), each stiffener on the face of its notch points (side 0 right at y < 0, side 1 left
// at y > 0, y as the notch points take it); level goes to the section values.  0, or the
// engine's non-zero result.
int Calc_Fatigue_Section_Values(const FatigueWorkRecord* work, ProfileRecord* profile, int level);

// sigma_x, tau_xz and sigma_v of every load row at every notch point that is no bolt row or rib
// of the end plate, in the rows' result blocks at the point's index; at most 49 points go to one
// analysis of the section, the rest to further ones.  Each row's torsion M_x gives the shear
// stress M_x t / I_T at the point's plate (t of the plate, I_T of the stiffened section) in the
// torsion block.  A row whose other five forces are all below 0.001 keeps zero stresses.  0, or 1
// when the section or a row's stresses cannot be computed (the other rows are done all the same).
int Calc_Notch_Point_Section_Stresses(FatigueWorkRecord* work, const ProfileRecord* girder);

// Net section at the bolt holes of the rail fastening: the stiffened section less one hole through
// the top flange on each side of the rail, in the cross-section of the bolts.  Coordinates as
// those of the notch points (y from the web centre line, z down from the top face); mm, mm², mm⁴.
struct BoltHoleNetSection {
    double d0;              // hole diameter
    double y_hole;          // the holes' distance from the web centre line, one at +y, one at -y
    double A, y_s, z_s;     // area and centroid
    double I_y, I_z, I_yz;  // about the centroid; I_yz = ∫ y z dA
};

// true for a notch point at a bolt of the rail fastening (a point of the crane runway that the
// categories mark as a bolt point).
bool Is_Rail_Bolt_Hole_Point(const NotchWorkRow* row);
// The net section of the rail's bolt holes from section (the values of the stiffened section,
// Calc_Fatigue_Section_Values) whose centroid lies y_s from the web centre line.  The holes have
// the clamp bolts' hole diameter d0 and stand e_s inside the rail foot's edges (shear-rigid rail
// on HV bolts) or e_s outside them (clamps of a floating rail); the part of a hole beyond the
// flange tip or the web face takes no area.  1 with net filled when the rail is bolted or clamped
// to the loaded top flange; 0 otherwise or when the net section has no area.
int Calc_Bolt_Hole_Net_Section(const FatigueWorkRecord* work, const ProfileRecord* section, double y_s,
                               BoltHoleNetSection* net);
// Overwrites sigma_x of every load row at the valid bolt-hole points with the normal stress of
// the net section under the row's N, M_y and M_z; the forces act at the gross centroid (y_s,
// z_s), so N gives the net section a moment as well.  tau and the other points keep their values.
void Apply_Bolt_Hole_Net_Section(FatigueWorkRecord* work, const BoltHoleNetSection* net, double y_s, double z_s);
