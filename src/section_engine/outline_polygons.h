// Outline polygons of a section: closed loops of points with arc heights, sorted into outer
// contours (positive area, counter-clockwise) with their holes (negative area), with the total
// net area and the extents of all points.  There is one program-wide set, replaced by every
// calculation: it is built from a profile outline model (the line regions of the engine joined
// around the nodes), or directly polygon by polygon, or as a circle.
//
// Arc heights: the point's arc height belongs to the edge that starts at it; it is the signed
// sagitta of that edge, > 0 bulging to the left of the edge's direction.  Points of a set built
// from a model are relative to the centroid the engine computed.
#pragma once

#include "section_engine/profile_outline_model.h"

struct OutlinePoint {
    double y, z;
    double arc_height;  // of the edge that starts here; 0 straight
    int middle;         // work: the middle point of an arc (mode 2 of the model's polygons)
    OutlinePoint* previous;
    OutlinePoint* next;
};

struct OutlineLoop {
    int edge_count;          // points - 1: a closed loop ends with a copy of its first point
    double area;             // signed: > 0 outer contour, < 0 hole
    OutlinePoint* first;
    OutlineLoop* next_hole;  // the next hole of the same outer contour
};

struct OutlineContour {
    int hole_count;
    double net_area;    // its loop's area plus the (negative) areas of its holes
    OutlineLoop* loop;  // its holes hang on the loop's next_hole link
};

// A chain of points: a line side while a set is joined, a polygon while one is built.
struct OutlineChain {
    OutlinePoint* first;
    OutlinePoint* last;
};

// Status of the last calculation or build of the set.
enum {
    OUTLINE_POLYGONS_OK = 0,
    OUTLINE_POLYGONS_NO_RESULT = 1,  // no model, or the engine gave no section values
    OUTLINE_POLYGONS_OPEN_LOOP = 2,  // a walk around the line regions never came back to its start
    OUTLINE_POLYGONS_NO_MEMORY = 3,  // a table could not be allocated
};

struct OutlinePolygonSet {
    int chain_count;
    OutlineChain* chains;
    int loop_count;
    OutlineLoop* loops;
    int contour_count;
    OutlineContour* contours;
    double total_area;
    double y_min, y_max, z_min, z_max;
    int status;      // OUTLINE_POLYGONS_*
    int reserved;    // direct building: polygons reserved
    int current;     // direct building: the open polygon (> 0), negated once closed, 0 before
    int arc_mode;    // direct building: 0, 1 arcs become chords (15 or 6 degrees a point); >= 2 kept
};

// The set as it stands.
const OutlinePolygonSet* Get_Profile_Outline_Polygon_Set(void);

// ---- Polygons of a profile outline model ----
// Analyses the model in the engine and joins its line regions into loops (mode 0: arcs of edges
// by their own subdivision and fillets by two chords; 1: finer; 2: every arc one edge with its arc
// height).  Returns the number of outer contours; 0 for a null model, when the engine gives no
// section values, or when a walk around the regions does not close (status tells which).  Frees
// the previous set first.
int Calc_Profile_Outline_Polygons(const ProfileOutlineModel* model, int mode);
// Frees the whole set; all counts, the total area and the extents become 0.
void Free_Profile_Outline_Polygons(void);
// 1 and the extents of all loop points, or 0 when there is no outer contour.
int Get_Profile_Outline_Extents(double* y_min, double* y_max, double* z_min, double* z_max);
int Get_Profile_Outline_Contour_Count(void);
// Number of holes of the contour; 0 when out of range.
int Get_Profile_Outline_Hole_Count(int contour);
// Edge count of loop 0 (the contour) or of hole 1, 2, ...; 0 when out of range.
int Get_Profile_Outline_Loop_Edge_Count(int contour, int loop);
// 1 and point k of the loop for 0 <= k < its edge count (the closing copy is never given), else 0.
int Get_Profile_Outline_Point(int contour, int loop, int k, double* y, double* z, double* arc_height);
// The first point of the loop; nothing is written when the contour or loop is out of range or the
// loop has fewer than two points.
void Get_Profile_Outline_Loop_Start(int contour, int loop, double* y, double* z, double* arc_height);

// ---- Geometry ----
// Signed area of the circular segment between the chord (y1, z1) -> (y2, z2) and its arc of
// height s: negative for s > 0 (the arc bulges into a counter-clockwise loop), 0 for a chord
// shorter than 1e-4 or s = 0.
double Calc_Arc_Segment_Area(double y1, double z1, double y2, double z2, double s);
// 1 when (y, z) lies inside the loop that begins at first, 0 outside, at a loop point (within
// 0.001 in both coordinates) or for an empty loop.  Works on coordinates in thousandths.
int Is_Point_In_Polygon(const OutlinePoint* first, double y, double z);
// Diagnostic on standard output: the chains that still hold points, point by point.
void Dump_Temporary_Polygons(void);

// ---- Building a set directly ----
// Frees the set and reserves polygons polygons; 1, or 0 when memory is short.  Arc mode as in
// OutlinePolygonSet.
int Begin_Profile_Outline_Polygons(int polygons, int arc_mode);
// Opens the next polygon (number |current| + 1).
void Next_Profile_Outline_Polygon(void);
// Appends a point to the open polygon and returns it; null (and nothing added) when no reserved
// polygon is open or memory is short.
OutlinePoint* Add_Profile_Outline_Point(double y, double z, double arc_height);
// Closes the open polygon: appends a copy of its first point, turns it to the orientation (+1
// outer contour, counter-clockwise; -1 hole) and, in arc modes 0 and 1, replaces its arcs by
// points slightly outside them.
void Close_Profile_Outline_Polygon(int orientation);
// Computes the extents and sorts the loops into outer contours and holes; frees the chains.
// Returns the number of outer contours.
int End_Profile_Outline_Polygons(void);
// A new set of one circle of the diameter around the origin: 24 points (mode 1: 60; mode 2: two
// half circles as arc heights).  Returns the contour table, null when memory is short.
const OutlineContour* Make_Circle_Outline_Polygons(double diameter, int mode);

// Status of the last calculation or build (OUTLINE_POLYGONS_*).
int Get_Profile_Outline_Polygon_Status(void);
