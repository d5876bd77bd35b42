// Where, how large, in which colours and turned by which angle the profile screen figure draws
// one section (Draw_Profile_Screen_Figure); reset by Reset_Screen_Profile_Placement.
#pragma once

#include "section_records/section_records.h"

struct ScreenProfilePlacement {
    int x1, y1;                 // with a scale: the reference point; fitting: top-left of the area
    int x2, y2;                 // bottom-right of the area (fitting only)
    double scale;               // pixels per mm; below 0.001 the section is fitted into the area
    int fill_colour;            // area of the section; negative: not filled
    int line_width;             // pixels of the outline
    int line_colour;            // outline and edges of the weld marks; negative: no outline
    int second_colour;          // cell of a box section or tube; negative: environment colour -21
    int flip_vertical;          // mirror about the horizontal through the reference point (L, T, half I)
    int flip_horizontal;        // mirror about the vertical through the reference point (flat bar, L, C, U, Z)
    int show_axes;              // axis arrows and centre markers
    const ProfileRecord* profile;  // not owned; null: nothing is drawn
    int web_plate_sides;        // web plates: 0 none, 1 left only, 2 or more both sides
    const PlateRecord* web_plate;  // not owned
    double web_plate_throat;    // mm, throat of the web plates' fillet welds
    int rib_on;                 // positive: a transverse rib on both sides of the web
    const PlateRecord* rib_plate;  // not owned
    double rib_cutout;          // mm, corner cut-out of the rib
    int rib_at_top;             // 0: the rib stands on the lower flange, else it hangs from the upper
    double angle;               // degrees, counterclockwise on the screen
};
