// Drawings of the equivalent T-stub in tension in the print list: the elevation (a section
// through the T-stub flange across its bolts) and the plan (the flange seen from the bolt heads
// with all bolt rows), for a column flange with its web and root fillets, an end plate between
// the beam flanges with the welded beam web, and the extended part of an end plate.  With the
// small pieces they are built of: root fillets, the stiffener or beam flange crossing the
// flange in plan, and backing plates in plan and in section.
//
// Lengths are mm of the structure; pens 1 thin, 2 heavy, 3 heaviest; plot colours: flange,
// plates and welds 6, beam web and beam flange 5, a column stiffener in plan 3, backing plates
// 14, all with pattern 59, outlines black.
#pragma once

#include <cstdio>

#include "connections/tstub_record.h"

enum { TSTUB_PLAN_VIEW = 0, TSTUB_ELEVATION_VIEW = 1 };

// Quantities the two figures are drawn from.
struct TStubFigureSizes {
    double D;            // drawn hole width d + 2 clearance
    double r;            // root radius of a column flange, leg of the web welds of an end plate
    double r_extents;    // min(m/6, t_f/3): enters only the figure extents
    double w_outer;      // wOuter with four bolts per row, else 0
    double t_b;          // backing plates (two bolts per row)
    double t_web;        // web (or beam flange) thickness drawn in the elevation
    double A;            // width of the web zone in plan (flange kinds 0 and 1)
    double E, X;         // end distances of the rows in plan
    double W_E, H_E;     // elevation extents
    double W_P, H_P;     // plan extents (0 with given effective lengths)
};

// The sizes of a checked record; 1 for a flange kind other than 0, 1 and 2, else 0.
int Calc_TStub_Figure_Sizes(const TStubRecord* record, TStubFigureSizes* sizes);

// Writes the elevation (view 1) or the plan (view 0) at the scale 1:scale; below 0.001 both
// views share the factor that fits the larger extents into 14 cm x 21.2 cm (the plan of an
// extended end plate into 20.0 cm).  Nothing for a record that fails its input check (run on a
// copy without print list and messages), for the plan with given effective lengths, or for an
// unknown flange kind.
void Draw_TStub_In_Tension(const TStubRecord* record, FILE* stream, double scale, int view);

// A root fillet of radius r in the corner (x, y) of a web face and the flange face above it:
// mode 0 with the web on the left of the corner, any other mode mirrored.  Filled, its arc
// drawn black in eight segments.
void Draw_Root_Radius_Fillet(int mode, int colour, int pattern, double x, double y, double r);
// In plan, the two halves of a plate crossing a T-stub flange of width W and drawn length L
// from y0, symmetric about xc, reaching a + b from the flange edges: mode 0 a column stiffener
// beyond the last row, 1 the beam tension flange below the first row of an end plate, 2 the beam
// tension flange beyond the row of an extended end plate.
void Draw_Cross_Plate_Plan(int mode, double xc, double y0, double W, double L, double a, double b, double r);
// One backing plate in plan around the bolt at (x, y).
void Draw_Backing_Plate_Plan(double x, double y, double right, double left, double down, double up);
// The backing plates of thickness t beside one hole of width D in the elevation, from y up;
// with_dimension writes their thickness at x_dim (once per figure is enough).
void Draw_Backing_Plates_Section(double x, double y, double D, double t, double left, double right, double x_dim,
                                 int with_dimension);
