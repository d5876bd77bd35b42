// Profile print figure: the cross-section of one profile drawn into the graphic part of the
// print list - the filled outline with its weld marks, web plates and a rib beside the web of I-
// and T-type sections, dimension lines, centroid and shear-centre marks and section axes - at a
// given place and scale inside the caller's figure, or in a figure of its own with the scale
// chosen from the page.
//
// State: ProfileFigureHeight (the paper height of a figure fitted to the page) and the outline
// store, which every call overwrites.
#pragma once

#include <cstdio>

#include "section_records/section_records.h"

// Where, how large, in which colours and turned by which angle a profile is drawn.
struct ProfileDrawingPlacement {
    double origin_x, origin_z;  // reference point of the section, drawing mm (given scale only)
    double spare_x, spare_z;    // cleared, not used by the figure
    double scale;               // drawing mm per paper cm; below 1e-8: chosen from the page
    int fill_colour;            // plot colour row of the fill; negative: none; 0 selects pattern 0
    int pen;                    // pen of the outline
    int line_colour;            // row of the outline and of the outlines of the weld marks
    int flip_vertical;          // L, T, half I
    int flip_horizontal;        // flat bar, L, C, U, Z
    const ProfileRecord* profile;  // not owned
    int web_plate_sides;        // web plates beside the web: 0 none, 1 left, 2 or more both sides
    const PlateRecord* web_plate;  // not owned
    int web_plate_weld;         // 2: butt-welded, else fillet-welded
    double web_plate_throat;    // throat of the web plates' fillet welds
    int rib_on;                 // a rib beside the web
    const PlateRecord* rib_plate;  // not owned
    double rib_cutout;          // corner cut-out (0: 1.5 times the corner leg; negative: none)
    int rib_at_top;             // 0: the rib stands on the lower flange, else it hangs from the upper
    double angle;               // degrees
};

enum {
    PROFILE_FIGURE_LEG_NUMBERS = 1,   // options: leg numbers of an L
    PROFILE_FIGURE_NO_INNER = 2,      // no lines of inner outlines
    PROFILE_FIGURE_SOLID_RHS = 8,     // a rectangular hollow section drawn solid
};

// Paper height in cm of a figure fitted to the page (5 at start).
extern int ProfileFigureHeight;
// Stores the value truncated toward zero.
void Set_Profile_Figure_Height(double value);

// Every field 0, pointers null; returns the placement.
ProfileDrawingPlacement* Reset_Profile_Drawing_Placement(ProfileDrawingPlacement* placement);
// Draws the profile of the placement; returns the scale used (drawing mm per paper cm), the
// placement's own scale on every early return (no profile, imported section, type 0 or above 17,
// no stream or extents below 1 mm in page mode).  centroid_marks: 0 none, 1 labelled axes, 2
// axes, 3 a dot; 1 to 3 with centroid and shear centre.  In page mode the routine opens the
// figure, ends it with " -1" and moves the print position by -0.5 cm.
double Draw_Profile_Print_Figure(ProfileDrawingPlacement* placement, FILE* stream, int options, int centroid_marks,
                                 int with_dimensions);
