// Profile outline polygon: the closed outline of a profile's cross-section as one list of
// points, rolled radii as rounded corners, weld toes of welded roots, optionally mirrored and
// turned.  It draws nothing; callers fill or outline it with the print primitives.
//
// State: static work arrays of 50 outer and 20 inner points, cleared and overwritten by every
// call (the routine is not reentrant).
#pragma once

#include "section_records/section_records.h"

enum { PROFILE_OUTLINE_POLYGON_MAX = 44 };  // points of the largest outline (a rolled I section)

// Writes the outline of the profile into xs, ys (room for PROFILE_OUTLINE_POLYGON_MAX points;
// the tube's 32 points fit) and its point count into *count; 0 points and xs, ys untouched for
// type 0, a round bar, an imported section or a null profile.  The reference point (*x0, *y0)
// (both null: (0, 0)) is the outer corner where the outline starts; the switches act on the
// types named in the source (inner: the cell of a hollow section; flip and mirror: reflections).
// The outline is turned by angle_degrees about a centre of its type; the reference point and,
// when both are given, the point (*qx, *qy) are turned alike and written back.
void Calc_Profile_Outline_Polygon(const ProfileRecord* profile, int flip, int mirror, int inner, double* x0,
                                  double* y0, double angle_degrees, int* count, double* xs, double* ys, double* qx,
                                  double* qy);
