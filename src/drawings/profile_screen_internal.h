// The state of one call of the profile screen figure, handed from the outline stage to the
// stage that draws weld marks, plates and markers on top (inside the drawings folder only).
#pragma once

#include "drawings/profile_outline.h"
#include "drawings/profile_screen_placement.h"

struct ScreenFigureState {
    const ScreenProfilePlacement* placement;
    const ProfileRecord* profile;  // the checked copy of the placement's profile
    int options;
    double scale;                  // pixels per mm
    int X, Y;                      // reference point
    int Sx, Sy;                    // centroid, flipped and turned with the outline
    double angle;                  // radians
    int rib_on, web_plate_sides;   // after the gate of the options
    int line_colour, line_width;
    ProfileOutline outline;        // as built, unturned; its corner values, web inclination and width in mm
    int n, ni;                     // outer and inner point counts
    int ox[PROFILE_OUTLINE_OUTER], oy[PROFILE_OUTLINE_OUTER];  // final pixels
    int ix[PROFILE_OUTLINE_INNER], iy[PROFILE_OUTLINE_INNER];
};

// Draws, in this order, the leg numbers of an L (options bit 1), the weld marks of welded
// sections, the rib and the web plates of an I section and the axis and centre markers.
void Draw_Screen_Figure_Marks(const ScreenFigureState& f);
// The rib and the web plates of an I section (both switched on by the gate only for the I family).
void Draw_Screen_Web_Parts(const ScreenFigureState& f);
