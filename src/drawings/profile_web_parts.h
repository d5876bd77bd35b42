// Web plates and the transverse rib beside the web of an I- or T-type section in the profile
// print figure, with their welds.  Internal to the drawings.
#pragma once

#include "drawings/profile_print_figure.h"

struct ProfileWebParts {
    bool plates;  // web plates are drawn
    bool rib;     // the rib is drawn
};

// Which of the placement's web plates and rib its profile takes: only the I family (a rib with a
// plate at least 0.1 thick) and T and half I (any rib plate).
ProfileWebParts Select_Profile_Web_Parts(const ProfileDrawingPlacement& placement);
// Draws the rib (left and right of the web) and then the web plates of the placement about the
// section's reference point (x0, z0), every point turned by the angle (radians) as the outline.
void Draw_Profile_Web_Parts(const ProfileDrawingPlacement& placement, ProfileWebParts parts, double x0, double z0,
                            double angle);
