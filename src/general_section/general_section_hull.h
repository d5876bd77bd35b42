// Convex hulls of the limit strains of a general section and the limit strain planes walked
// along them.
//
// With the section turned by its transformation angle a plane strain state is the line
// eps(u) = eps0 + kappa * u over u = y'.  Each material point gives a lower bound (its line's
// compression limit) and, for symmetric lines, an upper bound.  The admissible (eps0, kappa)
// are bounded by the upper convex hull of the lower points and the lower convex hull of the
// upper points; the walk parameter t runs from 0 (compression limit, no curvature) over 16
// (both limits at once, the "diagonal") to 33 (tension limit, no curvature).
#pragma once

#include "general_section/general_section_model.h"

struct MaskHullPoint {
    double u;      // transformed y'
    double value;  // limit strain minus the line's prestrain at the point
    MaskNode* node;
    MaskGroup* group;  // null for the pivot point
};

// One block: this header followed by the four arrays.
struct MaskHull {
    double angle;  // section angle it was built for
    MaskHullPoint* lower;
    MaskHullPoint* upper;
    double* lower_breaks;  // capacity + 1 slopes bounding each lower point's curvatures
    double* upper_breaks;
    double start_curvature, diagonal_curvature, end_curvature;
    int capacity;
    int lower_count, upper_count;
    int lower_zero, lower_diagonal, upper_diagonal, upper_zero;  // -1 without points
};

// Walk request: angle added to the section's angle for the walk, and t in 0 .. 33.
struct MaskHullRequest {
    double angle_increment;
    double t;
};

// Builds or rebuilds the hull for the section's current angle and sets bit 0x800; 1, or 0 when
// memory is short (hull freed) or a point does not fit (bit 0x800 stays clear).
int Convex_Hull(MaskSection* section);
// 1 at once while the hull is valid for the section's angle, else Convex_Hull.
int Ensure_Mask_Hull(MaskSection* section);
// Limit strain state {angle increment, eps0, kappa, 0} for the request; the section's
// transformation is restored.  1, 0 for a null argument.
int Calc_Mask_Hull_Limit_Strain(MaskSection* section, const MaskHullRequest* request,
                                MaskStrainState* state);
