// Line geometry helpers of the thin-walled engine, shared inside the folder: the geometry block
// of a line (DWQBLineGeometry, dwqb_lines.h), points and tangents of the plate in line
// coordinates (u along, v across) and the section values of a part of a line.
#pragma once

#include "section_engine/dwqb_lines.h"

struct DWQBLine;

// Fills the block (null: nothing): end points, thickness terms, chord; a line whose sagitta is
// at most tolerance * c is straight, otherwise an arc with centre, signed radius, half opening
// angle, arc length and subdivision count.
void Calc_Line_Geometry(double y_a, double z_a, double y_e, double z_e, double arc_height,
                        double t_a, double t_e, double arc_tolerance, DWQBLineGeometry* g);

// Point of the centre line at u (note the order: z before y).  Null block gives (0, 0); either
// out pointer may be null.
void Line_Geometry_Point(const DWQBLineGeometry* g, double u, double* z, double* y);

// Point of the plate at line coordinates (u, v); null block gives (0, 0).
void Line_Geometry_Offset_Point(double u, double v, const DWQBLineGeometry* g, double* y,
                                double* z);

// Derivative of the plate point by u at fixed v; null block gives (0, 0).
void Line_Geometry_Tangent(double u, double v, const DWQBLineGeometry* g, double* dy,
                           double* dz);

// Inverse of Line_Geometry_Offset_Point: line coordinates (u, v) of the point (y, z); v is 0
// where the thickness is 0; null block gives (0, 0).
void Line_Geometry_Parameters(double y, double z, const DWQBLineGeometry* g, double* u,
                              double* v);

// Thin-walled section values of the part of a line from its start to u, about the origin:
// A, S_y = int y dA, S_z = int z dA, I_yy = int y^2 dA, I_zz = int z^2 dA, I_yz = int yz dA.
// The first three out pointers are required, the other three may be null; a null line gives
// zeros.  The thickness's own t^3 terms are not included.
void Calc_Line_Part_Values(const DWQBLine* line, double u, double* A, double* S_y,
                           double* S_z, double* I_yy, double* I_zz, double* I_yz);
