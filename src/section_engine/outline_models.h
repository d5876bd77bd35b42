// Outline models of database profiles and of the parametric standard shapes: the centre lines of
// the plates as nodes and lines of a ProfileOutlineModel, with end thicknesses, tapered flanges,
// cut angles of free ends, fillet radii and arcs, from which the engine computes the exact outline
// of the rolled or welded shape; and the shear areas of a database profile.
//
// Coordinates: y across the section from 0 at one edge, z downwards from 0 at the top edge, in the
// unit of the dimensions given (the profile database holds cm).  Cut angles in degrees.  The
// models are made, not calculated: Calc_Profile_Outline_Model fills their outlines and extents.
#pragma once

#include "catalogues/catalogues.h"
#include "section_engine/profile_outline_model.h"

// Positions of ProfileDatabaseRecord::values that the outline models read.
enum {
    OUTLINE_DB_H = 0,            // height h (flat bar: thickness; circular hollow section: d)
    OUTLINE_DB_B = 1,            // width b
    OUTLINE_DB_T_W = 2,          // web thickness (hollow sections, angles: wall thickness)
    OUTLINE_DB_T_F = 3,          // flange thickness (elliptical hollow section: wall)
    OUTLINE_DB_A = 4,            // area
    OUTLINE_DB_R1 = 26,          // root radius
    OUTLINE_DB_R2 = 27,          // toe radius
    OUTLINE_DB_R3 = 28,          // third radius
    OUTLINE_DB_FLANGE_SLOPE = 37,  // flange slope in percent
    OUTLINE_DB_WEB_SLOPE = 38,     // web slope in percent
};

// The outline model of a record of the environment's profile database, by its type letter: D (I
// section, tapered flanges), E (elliptical hollow), F (flat bar), K (circular hollow), L (angle),
// R (rectangular hollow), T (T section, tapered flange and stem), U (channel, tapered flanges) and
// Z.  The record's byte-3 value is its kind number.  Null for a null record, another letter or
// when memory is short.
ProfileOutlineModel* Make_Database_Profile_Outline_Model(const ProfileDatabaseRecord* record);

// Shear areas of a database profile after EN 1993-1-1, 6.2.6(3), by its kind number: the web area
// h_w t_w, the area for shear along y and the area for shear along z.  1 when the kind is known;
// otherwise (also for a null record) 0.  The three outputs are 0 first.
int Get_Database_Profile_Shear_Areas(const ProfileDatabaseRecord* record, double* A_web, double* A_v1, double* A_v2);

// ---- Parametric shapes (null only when memory is short) ----

// Box of height a, width b, plates c thick, webs d thick at e from the plate edges: with e > d/2
// the plates overhang the webs (eight nodes), otherwise the webs stand at the edges (four).
ProfileOutlineModel* Make_Box_Outline_Model(double a, double b, double c, double d, double e);
// Top plate b x c over two webs (e thick, f from the plate edges) that stand on separate bottom
// flanges (d thick, h wide, reaching g outwards beyond their web); height a.  Flange parts that do
// not fit are left out, and without any flange the webs run down to z = a.
ProfileOutlineModel* Make_Twin_Web_Outline_Model(double a, double b, double c, double d, double e, double f,
                                                 double g, double h);
// Box girder of height a: top plate b x c, bottom plate d thick between the webs, webs e thick at
// f from the top plate's edges, running g below the bottom plate.
ProfileOutlineModel* Make_Box_Girder_Outline_Model(double a, double b, double c, double d, double e, double f,
                                                   double g);
// I section of height a with a top flange b x d, a bottom flange c x e and a web t_w thick.
ProfileOutlineModel* Make_I_Outline_Model(double a, double b, double c, double d, double e, double t_w);
// Rectangular tube a high and b wide, flanges c and webs d thick.
ProfileOutlineModel* Make_Rectangular_Tube_Outline_Model(double a, double b, double c, double d);
// Channel a high and b wide, flanges c and web d thick (the web at y = b).
ProfileOutlineModel* Make_Channel_Outline_Model(double a, double b, double c, double d);
// T section a high, flange b x c, stem t_w thick.
ProfileOutlineModel* Make_T_Outline_Model(double a, double b, double c, double t_w);
// Angle a high and b wide, the horizontal leg c and the vertical leg d thick.
ProfileOutlineModel* Make_Angle_Outline_Model(double a, double b, double c, double d);
// Z section a high and b wide over both flanges, flanges c and web t_w thick.
ProfileOutlineModel* Make_Z_Outline_Model(double a, double b, double c, double t_w);
// Hollow circle (b = h: two half arcs) or ellipse (four arcs, Approximate_Ellipse_Quadrant) of
// height h, width b and wall t.
ProfileOutlineModel* Make_Hollow_Circle_Outline_Model(double h, double b, double t);
// Flat bar a high and b thick (one vertical line).
ProfileOutlineModel* Make_Flat_Outline_Model(double a, double b);
