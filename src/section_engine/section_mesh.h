// Section extrusion mesh: the outline polygons of a member's cross-section swept along the
// member axis and written as a text mesh for a three-dimensional view: one four-cornered face per
// outline edge along the member and a cap polygon with its holes at each end.
//
// Mesh text: a side face is "4 <colour> 1", its normal and four vertex lines (flag 0, position,
// three zeros); a cap is "<vertex count> <colour> 0", its normal and one vertex line per loop
// point (flag 1, or 999 at the first point of a hole, position, vertex normal), with the loops
// of a cap with holes joined by repeated points (flag 0 and 999).  Numbers "%.5f", in m.
#pragma once

#include <cstdio>

#include "section_engine/outline_polygons.h"

// Placement of the member: start and end point of its axis (m) and the unit vectors of its local
// axes (x along the member).  The section point (y, z) in cm lies at P + (y e_y + z e_z) 0.01.
struct MemberAxes {
    double start[3], end[3];
    double x[3], y[3], z[3];
};

// Writes the mesh of the model's outline polygons (Calc_Profile_Outline_Polygons with the mode;
// nothing when that gives no contour) or, for a null model, of the current polygon set; frees
// the set at the end.  A null stream or placement writes nothing.
void Write_Section_Extrusion_Mesh(const ProfileOutlineModel* model, FILE* stream, int colour, int mode,
                                  const MemberAxes* axes);
// Writes the mesh of an imported section: a thin-walled one from its outline model, a
// thick-walled one from its NEWPOLYS contours (arc mode = mode; the flag of a contour's header
// row: non-zero outer contour, 0 hole), another one without NEWPOLYS from the current set.
// 1, or 0 for a null section, stream or placement, a thin-walled section without outline model,
// or a NEWPOLYS block whose rows cannot be read (then nothing is written).
int Write_Imported_Section_Mesh(FILE* stream, const ImportedSection* section, int colour, int mode,
                                const MemberAxes* axes);
