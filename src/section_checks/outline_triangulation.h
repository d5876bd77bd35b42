// Outline triangulation of an analysed thin-walled section: the area of every line (its outline
// of ten segments) covered by triangles in three strips along the line, each corner a node that
// carries the engine's unit stresses at its point.  The stresses of any set of internal forces
// (or the strains and stresses of the plastic limit state) are then evaluated node by node and
// their extremes found over the section, one line or one position of the line list.
//
// Co-ordinates in cm; unit stresses per unit internal force as the engine's point evaluation
// gives them.  A triangulation belongs to its caller and describes the model that was current
// when it was built.
#pragma once

#include "section_engine/section_engine.h"

// One node.
struct DWQBTriangulationNode {
    int index;        // position in the node array
    int line_index;   // position of the line in the model's line list, from 0
    int line_id;
    double y, z;      // the point, cm
    double omega;     // warping ordinate about the pole
    double xi, eta;   // local co-ordinates along and across the line
    double s[8];      // unit stresses: normal per F0, F1, F2; shear per F3, F4, F5; warping
                      // normal per F6, warping shear per F7
};

// One triangle: its position, the line and the three node indices.
struct DWQBTriangulationTriangle {
    int index;
    int line_index;
    int line_id;
    int node[3];
};

struct DWQBTriangulation {
    int node_count;
    int triangle_count;
    DWQBTriangulationNode* nodes;
    DWQBTriangulationTriangle* triangles;
    int node_capacity;
    int triangle_capacity;
};

// Cell counts, refinement and flags of a triangulation.
struct DWQBTriangulationOptions {
    int n_min_main;     // minimum cells of the main strip (10)
    int n_max_main;     // cap on a segment's own cell count there (20)
    int n_min_end;      // minimum cells of the end strips (1)
    int n_max_end;      // cap there (10)
    int refinement;     // refinement order of every triangle (1: none)
    int flags;          // TRIANGULATE_SHEAR_LINES
};

enum { TRIANGULATE_SHEAR_LINES = 0x1 };  // lines of type 1 as well

// Forces of the node stresses: F0 .. F7 in the order of the unit stresses (N, M_y, M_z, V_y,
// V_z, M_t, bimoment, warping torsion).
enum { TRIANGULATION_FORCES = 8 };

// Point settings of every node evaluation (Calc_DWQB_Point_Stresses).
struct DWQBPointSettings {
    int reference_mode;       // origin of the moment axes: 0 absolute, 1 centroid, 2 shear centre
    double reference_y, reference_z;
    int axis_mode;            // 1: angle from the principal axes
    double axis_angle;
    int pole_mode;            // pole of the warping ordinate, modes as above
    double pole_y, pole_z;
};

// Triangulates every line of the current model (lines of type 1 only with the flag); null when
// the outlines are not computed (outline mode off), when memory runs out, or when a line, its
// outline or a corner of a side is missing.  A model without lines gives an empty
// triangulation.  Null options: the defaults (10, 20, 1, 10, 1, 0).
DWQBTriangulation* Calc_DWQB_Outline_Triangulation(int reference_mode, double reference_y, double reference_z,
                                                   int axis_mode, double axis_angle, int pole_mode, double pole_y,
                                                   double pole_z, const DWQBTriangulationOptions* options);
// Frees the arrays and the object; nothing for null.
void Free_DWQB_Outline_Triangulation(DWQBTriangulation* triangulation);

// Stresses of a node under the forces: sigma = F0 s0 + F1 s1 + F2 s2 + F6 s6, tau = F3 s3 +
// F4 s4 + F5 s5 + F7 s7, sigma_v = sqrt(sigma² + 3 tau²) into out (sigma, tau, sigma_v).  1, or
// 0 for a null pointer (out untouched).
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQBTriangulationNode* node, const double* forces,
                                                  double* out);
// Smallest and largest (sigma, tau, sigma_v) over all nodes; all zero with result 1 when there
// is no node; 0 for a null triangulation or forces (the given outputs zeroed).
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses_MinMax(const DWQBTriangulation* triangulation, const double* forces,
                                                         double* minima, double* maxima);
// The same over the nodes of one position of the model's line list,
int Calc_DWQB_OUTLINE_TRIANGULATION_PART_NR_Stresses_MinMax(const DWQBTriangulation* triangulation, int line_index,
                                                            const double* forces, double* minima, double* maxima);
// and over the nodes of one line id.
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses_MinMax(const DWQBTriangulation* triangulation, int line_id,
                                                            const double* forces, double* minima, double* maxima);

// ---- Building steps ----

// Appends a triangle; 1, or 0 when the array cannot grow.
int Add_DWQB_Triangle(DWQBTriangulation* tri, int line_index, int line_id, int a, int b, int c);
// Appends the node at the segment's point of the parameter (-1 .. +1); its index, or -1.
int Add_DWQB_Segment_Point_Node(DWQBTriangulation* tri, int line_index, int line_id, const DWQBOutlineSegment* segment,
                                double parameter, const DWQBPointSettings* settings);
// Appends the node at the line's outline point (xi along, eta across); its index, or -1.
int Add_DWQB_Line_Point_Node(DWQBTriangulation* tri, int line_index, int line_id, const DWQBLine* line, double xi,
                             double eta, const DWQBPointSettings* settings);
// Appends the triangle (a, b, c) refined to the order: 2 (and above 3) four triangles on six new
// nodes, 3 nine triangles on ten new nodes; the plain triangle where a node cannot be added.
// 1, or 0 when not even the plain triangle could be added.
int Add_DWQB_Refined_Triangle(DWQBTriangulation* tri, int line_index, int line_id, int a, int b, int c, int order,
                              const DWQBPointSettings* settings);
// Triangulates one strip between the side segments A and B (either may be null): corners[6] are
// A0, C0, B0 at the strip's start and A1, C1, B1 at its end (-1 = not yet created), written back
// in every outcome.  1, or 0 when a corner is missing or a node or triangle cannot be added.
int Triangulate_DWQB_Outline_Strip(const DWQBLine* line, int line_index, int line_id, DWQBTriangulation* tri,
                                   const DWQBPointSettings* settings, int corners[6], const DWQBOutlineSegment* side_a,
                                   const DWQBOutlineSegment* side_b, int min_cells, int max_own_cells, int order);

// Key predicates: whether the node's or triangle's index, or its line id, equals the key.
int Match_Item_Index(const DWQBTriangulationNode* node, int key);
int Match_Item_Index(const DWQBTriangulationTriangle* triangle, int key);
int Match_Item_Line(const DWQBTriangulationNode* node, int key);
int Match_Item_Line(const DWQBTriangulationTriangle* triangle, int key);
