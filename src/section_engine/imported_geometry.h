// Wall and contour geometry of imported sections, point by point, for callers that place points
// on a section's outline.  A thin-walled section (NODES and LINES blocks) is seen wall by wall:
// each line a rectangle of its thickness with four sides and four corners.  A thick-walled
// section (POLYS block) is a set of closed contours whose arcs are replaced by chords.  Sides and
// edges give their outward unit normal, corners their point and the unit bisector of their two
// sides.  Coordinates are in cm relative to the section's centroid (VALUES ".EY_", ".EZ_").
//
// Each family keeps one loaded section in a cache; the queries answer only for that section.
#pragma once

#include "section_engine/imported_sections.h"

// Result record of the queries; kind is always set to 0.
struct OutlineVector {
    int kind;
    double y, z;
};

enum {
    IMPORTED_WALL_SIDES = 4,        // sides and corners of a wall line
    IMPORTED_CONTOURS_MAX = 100,    // contours kept of a POLYS block
};

// ---- Walls of a thin-walled section ----
// Loads the NODES and LINES blocks; returns the number of lines (0 also for a LINES count below
// 1), or 0 on failure: null section, a block missing, a row that cannot be read, lines without
// nodes, or a line whose start or end node number has no NODES row.  Loading the section that is
// loaded, with its text unchanged, returns the kept count at once; a failed load empties the cache.
int Load_Imported_Section_Lines(const ImportedSection* section);
// 4 when section is the loaded one and 0 <= line < its number of lines, else 0.
int Get_Imported_Line_Side_Count(const ImportedSection* section, int line);
// 1 and the outward unit normal of side 0 to 3 (4 is side 0 again): 0 the side at +h n, 1 the
// end, 2 the side at -h n, 3 the start (n the start-to-end direction turned a quarter turn
// clockwise).  0 for a section not loaded, a line or side out of range or a line of zero length.
int Get_Imported_Line_Side_Normal(const ImportedSection* section, int line, int side, OutlineVector* normal);
// 1, kind 1, the corner point and the unit bisector of corner 0 to 3 (4 is corner 0 again):
// 0 start +h n, 1 end +h n, 2 end -h n, 3 start -h n.  0 in the cases of the side normal.
int Get_Imported_Line_Corner(const ImportedSection* section, int line, int corner, int* kind, OutlineVector* point,
                             OutlineVector* direction);

// ---- Contours of a thick-walled section ----
// Loads the POLYS block (its number is one less than the number of contours; at most 100 are
// kept, a negative number loads none) and replaces arcs by chords.  Returns the number of
// contours, 0 on failure (null section, no POLYS block, a count or point row that cannot be read,
// the text ending early); cached like the walls.
int Load_Imported_Section_Contours(const ImportedSection* section);
// Point count of the contour (inserted arc points included); 0 when the section is not loaded or
// the contour is out of range.
int Get_Imported_Contour_Point_Count(const ImportedSection* section, int contour);
// 1 and the unit normal (right of the edge's direction: outward on a counter-clockwise contour)
// of the edge from point edge to the next (the last edge closes to the first point); 0 when not
// loaded, out of range (0 <= edge < point count) or of zero length.
int Get_Imported_Contour_Edge_Normal(const ImportedSection* section, int contour, int edge, OutlineVector* normal);
// 1 for 0 <= corner <= point count (corner 0 and corner = point count are the first point), with
// the point P and, from the unit vectors a (from the point before into P) and b (from the point
// after into P) and s = a + b: kind -1 when (a - b) x s > 0, else +1, and the direction
// s / (kind |s|); a straight corner (|s|^2 <= 0.04) gives kind 0 and s unscaled, an edge of zero
// length kind 0 and no direction.  0 when not loaded or out of range.
int Get_Imported_Contour_Corner(const ImportedSection* section, int contour, int corner, int* kind,
                                OutlineVector* point, OutlineVector* direction);

// Empties both caches (tests).
void Reset_Imported_Geometry(void);
