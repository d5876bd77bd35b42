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

// How the outline turns millimetres of the section into drawing units.  The print figure keeps
// millimetres (scale 1, fractions kept); the screen multiplies every term - a dimension, half a
// dimension, a radius, a product such as t_fo tan(alpha) - by its scale in pixels per mm and
// rounds it to a whole pixel on its own (Round_Double_To_Int) before the terms are added, so
// that equal parts of a section come out equally wide wherever they lie.
struct OutlineUnits {
    double scale;   // drawing units per mm
    int whole;      // non-zero: every term becomes a whole number of units
    double len(double mm) const;    // a term of the outline in units
    double round(double v) const;   // an offset already in units (corner points)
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
// The same in the units given; the reference point (x0, z0) is in those units.  Corner values,
// web inclination and web width of the outline stay in mm.
int Build_Profile_Outline_in_Units(const ProfileRecord* profile, double x0, double z0, int flip_vertical,
                                   int flip_horizontal, double angle, int solid, const OutlineUnits& units,
                                   ProfileOutline* outline);
// The polygon to fill: the outline, with the cell of a hollow section joined to it as a hole.
// Returns the number of points (at most PROFILE_OUTLINE_AREA).
int Get_Profile_Area_Polygon(const ProfileOutline* outline, int type, double* xs, double* zs);
// Centroid S and shear centre M of the section in the outline's axes (mm, x to the right, z
// downwards), unturned and mirrored with the flips as Build_Profile_Outline mirrors the outline:
// (s_x, s_z) is S seen from the reference point, (m_dx, m_dz) is M seen from S.  Reads y_s, z_s,
// y_M, z_M of the record (its y axis points to the left, its z axis downwards; an L stands in the
// record on leg 1, so in the outline its z axis runs to the left along leg 1 and its y axis
// downwards).  All four 0 for a null profile.
void Calc_Profile_Centre_Points(const ProfileRecord* profile, int flip_vertical, int flip_horizontal, double* s_x,
                                double* s_z, double* m_dx, double* m_dz);
// Width w and height t in mm of the section's bounding box, unturned and unmirrored: flat bar
// t_w x h, round bar and tube h x h, L h x b_fo, I family and trapezoid the wider flange x h, box
// the wider plate with its overhangs x h, the other types b_fo x h.  Both 0 for a null profile.
void Calc_Profile_Outline_Extents(const ProfileRecord* profile, double* w, double* t);
