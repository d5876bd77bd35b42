// Section values of a profile, with or without longitudinal stiffeners, ineffective zones and
// stress points: area, centroid, second moments, torsion and warping constants, principal-axis
// angle, shear centre and, on request, the plastic moduli.  Round bars and stocky flat bars by
// closed formulas, every other profile as a thin-walled model analysed by the section engine.
//
// State: PlasticModuliFlag (0 at start): while non-zero the plastic moduli are computed too.  A
// computation leaves the engine holding the analysed model of its profile until the next build.
#pragma once

#include "section_records/stiffened_section.h"

// Stores the flag and returns it.  Callers set 1 around a computation whose plastic moduli they use.
int Set_Plastic_Moduli_Wanted(int flag);
int Get_Plastic_Moduli_Wanted(void);

// Fills A, y_s, z_s, y_M, z_M, I_y, I_z, I_yz, I_T, I_w, alpha and (when wanted) W_pl_y, W_pl_z of
// the profile (N, mm; values below 0.001 stored as 0).  groups and zones are the [3] tables of a
// stiffened section or null; point_count is taken as 0 for null points, every used point gets its
// line.  Returns 0 when the values were determined; otherwise non-zero and the engine-derived
// values stay 0: 1 for an imported section (no section library in this build), for a model
// without area, for plastic moduli wanted but not available and for a used point on no line; the
// engine's status when its analysis failed or ended with a singular section.  I_T: a catalogue
// profile's published value (plus what its stiffeners add), a welded section's thin-walled sum
// less 0.105 t⁴ at each free plate end, a flat bar's St. Venant series.
int Calc_Profile_Section_Values(ProfileRecord* profile, const SectionStiffenerGroup* groups,
                                const IneffectiveZoneTable* zones, int mirrored, int point_count, StressPoint* points);
// The y_s (the record's reference) of the vertical line the section model is built about: the
// web's axis of the I family and of a flat bar, the middle between the webs of a box or
// rectangular hollow section, the stem of a T.  The reference of y_s is the left edge of the
// widest plate (flange or overhang), so the y_s of two records with other widths do not compare;
// y_s less this value is the centroid's distance from that line, positive towards the face that
// web stiffeners of side 0 stand on (the right as the figures draw it).  0 for a null record.
double Get_Profile_Axis_y_s(const ProfileRecord* profile);
