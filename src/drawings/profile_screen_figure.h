// Profile screen figure: the cross-section of one profile as a filled and outlined picture on
// the input pages, with the weld marks of welded sections and, on request, leg numbers of an L,
// a transverse rib and web plates beside the web of an I section, and axis and centre markers.
// The shape is the outline geometry of the profile types (drawings/profile_outline.h) in whole
// pixels; the placement (drawings/profile_screen_placement.h) says where, how large, in which
// colours and turned by which angle.
//
// State: none beyond the call; the outline is built in the call's own store.  The caller's
// placement and profile are only read.
#pragma once

#include "drawings/profile_screen_placement.h"

enum {
    SCREEN_FIGURE_LEG_NUMBERS = 1,  // options: number the legs of an L
    SCREEN_FIGURE_NO_INNER = 2,     // no inner outline: a tube as a full disk, no cell line of hollow sections
    SCREEN_FIGURE_SOLID_RHS = 8,    // a rectangular hollow section drawn solid, without cell and weld marks
};

// Draws the section of the placement.  With a scale (pixels per mm, at least 0.001) the section's
// reference point lies at (x1, y1): the middle of the top face (I family, T, half I, rectangular
// and box sections, trapezoid; Z on its web's centre line), the top of a round bar or tube, the
// top-left corner of a flat bar, the heel of an L, the outer face of a C or U web at mid-height.
// Below 0.001 the section is fitted into the rectangle (x1, y1)-(x2, y2) with a margin of 10
// pixels, the rectangle shrunk to the section's proportions and painted in the environment
// colour -21; the figure stays inside the rectangle whatever its flips and angle.  Nothing is
// drawn for a null profile, one that fails the profile check, an imported section, type 0 or a
// type above 17, a section or a rectangle too small to fit.  Sets the drawing colour back.
void Draw_Profile_Screen_Figure(const ScreenProfilePlacement* placement, int options);
