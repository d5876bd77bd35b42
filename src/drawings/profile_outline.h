// Outline geometry of the profile types, shared by the profile figures: the closed outer polygon
// with rounded roots and toes (every corner five points, so the point numbers of a type are
// fixed whatever its radii), the inner polygon of hollow sections, the circles of round bars and
// tubes, mirroring and rotation about the reference point.
//
// Coordinates are mm of the section: x to the right, z from the top face downwards, relative to
// the reference point that the figure chooses (x0, z0).
#pragma once

#include "section_records/section_records.h"

enum {
    PROFILE_OUTLINE_OUTER = 50,
    PROFILE_OUTLINE_INNER = 30,
    PROFILE_OUTLINE_AREA = PROFILE_OUTLINE_OUTER + PROFILE_OUTLINE_INNER + 4,
};

struct ProfileOutline {
    int outer_count, inner_count;
    double outer_x[PROFILE_OUTLINE_OUTER], outer_z[PROFILE_OUTLINE_OUTER];
    double inner_x[PROFILE_OUTLINE_INNER], inner_z[PROFILE_OUTLINE_INNER];
    int circle;                    // 1 round bar, 2 tube: the circles below instead of polygons
    double centre_x, centre_z;
    double diameter, inner_diameter;
    double R1, R2, R3, R4;         // corner values of Get_Profile_Junction_Fillets
    double web_inclination;        // box and trapezoid: alpha of the webs (radians)
    double web_width;              // box and trapezoid: horizontal width of a web t_w / cos alpha
};

// Turns n points about (x0, z0) by a (radians): x' = x0 + dx cos a + dz sin a, z' = z0 - dx sin a
// + dz cos a; nothing below 0.001, exact cosine and sine within 0.001 of pi/2, pi, 3pi/2, 2pi.
void Rotate_Outline_Points(double x0, double z0, double* xs, double* zs, int n, double a);
// Builds the outline of the profile's type about (x0, z0): flip_vertical mirrors L, T and half
// I; flip_horizontal the flat bar, L, C, U and Z; the angle (radians) turns polygons (not circles)
// about the reference point, quarter turns with exact cosine and sine.  solid leaves out the cell of a
// rectangular hollow section.  Returns the number of outer points (0 for types without an outline:
// type 0, above 17, imported sections; circles return 0 and set circle).
int Build_Profile_Outline(const ProfileRecord* profile, double x0, double z0, int flip_vertical, int flip_horizontal,
                          double angle, int solid, ProfileOutline* outline);
// The polygon to fill: the outline, with the cell of a hollow section joined to it as a hole.
// Returns the number of points (at most PROFILE_OUTLINE_AREA).
int Get_Profile_Area_Polygon(const ProfileOutline* outline, int type, double* xs, double* zs);
