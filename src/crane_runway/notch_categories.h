// Detail categories of EN 1993-1-9 Tables 8.1 to 8.10 at the notch points of the fatigue check:
// per working row the categories for delta sigma_x, delta sigma_y, delta sigma_z and delta tau,
// the check bits and the table references that gave them.  No state.
#pragma once

#include "crane_runway/fatigue_work_record.h"

// Roles of the ten girder points of one side, in the order of the generation (top down on the
// side with negative y).
enum {
    ROLE_TOP_CORNER = 0,
    ROLE_TOP_TIP = 1,
    ROLE_TOP_UNDERSIDE_AT_TIP = 2,
    ROLE_TOP_UNDERSIDE_AT_WEB = 3,
    ROLE_WEB_BELOW_TOP = 4,
    ROLE_WEB_ABOVE_BOTTOM = 5,
    ROLE_BOTTOM_FACE_AT_WEB = 6,
    ROLE_BOTTOM_FACE_AT_TIP = 7,
    ROLE_BOTTOM_TIP = 8,
    ROLE_BOTTOM_CORNER = 9,
    GIRDER_POINTS_PER_SIDE = 10,
};

// Role of the n-th girder point (from 0): the second side mirrors the first from the bottom up.
int Get_Girder_Point_Role(int n);

// Length in the stress direction of a transverse stiffener welded on with two fillet welds of
// throat a (mm): its thickness t with the two legs, l = t + 2*sqrt(2)*a (EN 1993-1-9 Table 8.4).
double Transverse_Attachment_Length(double t, double a);

// Category of a transverse attachment or stiffener of length l (mm) in the stress direction,
// EN 1993-1-9 Table 8.4 details 6 and 7: 80 up to 50 mm, 71 up to 80 mm; beyond, the table gives
// none: 0.
double Transverse_Attachment_Category(double l);

// Gives every row of an I girder its categories (N/mm² at 2e6 cycles, 0: not checked), check
// bits and text; the rows of one kind must stand together in the order of the generation.
// Other girders keep every category 0.  Always 0.
int Assign_Notch_Categories(FatigueWorkRecord* work);
