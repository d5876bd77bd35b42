// Line geometry of the thin-walled section engine: a line is a straight strip or a circular
// arc between two nodes with a thickness varying linearly from t_a to t_e.  Its geometry is
// computed once into a DWQBLineGeometry block; every later step reads the line through it.
//
// Line coordinates: u along the line (-1 start node, 0 middle, +1 end node; proportional to
// the chord on a straight line, to the angle on an arc) and v across it (-1 the right edge,
// +1 the left edge seen along start -> end, 0 the centre line).
#pragma once

struct DWQBLineGeometry {
    double y_a, z_a;               // start point
    double y_e, z_e;               // end point
    double arc_height;             // signed sagitta s; > 0 bulges to the left of start -> end
    double half_mean_thickness;    // (t_a + t_e) / 4
    double half_thickness_slope;   // (t_e - t_a) / 4
    double length;                 // chord length c (straight) or arc length |2 R phi|
    double half_chord;             // c / 2 for a straight line, 0 for an arc
    double y_m, z_m;               // chord midpoint (straight) or circle centre (arc)
    double radius;                 // signed radius R (sign of s); 0 for a straight line
    double chord_angle;            // alpha = atan2(z_e - z_a, y_e - y_a)
    double half_angle;             // half opening angle phi (sign of s); 0 when straight
    double cos_a, sin_a;           // unit chord direction; (1, 0) for a zero chord
    double tolerance;              // 0.001
    int segments;                  // 0 straight; >= 1 chords of an arc for outlines
};
