// Numerical pieces of the outline construction: where two plate edges meet (two equations in
// the two along-parameters, solved by the Powell hybrid solver with analytic Jacobian), where
// a plate edge meets the straight through a node at a given angle, and the corner check that
// removes inverted pieces of an outline at a node.
#pragma once

#include "section_engine/dwqb_model.h"

// Sets the edge-intersection context: edge v_a of geometry a, edge v_b of geometry b, and the
// tolerance of the squared residual (1e-10 in the outline build).
void Set_Edge_Intersection(const DWQBLineGeometry* a, double v_a, const DWQBLineGeometry* b,
                           double v_b, double tolerance);

// Solves the current context from (start_a, start_b); 1 on success, else 0.  The out values
// receive the solver's final point in either case.
int Solve_Edge_Intersection(double* u_a, double* u_b, double start_a, double start_b);

// Where the edge v of the line meets the straight through the node perpendicular to the
// direction theta: 1 with *u set (starting from *u), 0 after a console message.
int Calc_Line_Node_Rot_Outline(const DWQBNode* node, double* u, const DWQBLine* line,
                               double theta, double v);

// Corner check of two outline segments meeting at a node, seen from the origin: when A's
// start, or else B's end, lies on the wrong side of the axis origin -> B's start (by more
// than 1e-7), the shared point (B's start and A's end) moves onto it.
void Check_Outline_Corner(DWQBOutlineSegment* a, DWQBOutlineSegment* b, double origin_y,
                          double origin_z);
