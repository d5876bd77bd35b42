// Profile outline model: a small self-contained node/line description of a cross-section in the
// form the thin-walled engine takes (nodes, lines with end thicknesses, arc height, cut angles of
// free ends and the fillet radii of the four corners), built for standard shapes, database
// profiles and imported thin-walled sections.  Calculating it fills the engine from the model
// and keeps the exact outline of every line's region (dwqb_outlines.h) in the model.
//
// Lengths are in the caller's unit (cm for imported sections); cut angles in degrees.  The
// outlines come from the engine's outline analysis, so DWQBOutlineMode (or the option 0x1000)
// must be on; the engine's name, options and given results are left as they are.  Every
// calculation overwrites the engine's one model: a caller that needs its own section in the
// engine afterwards builds it again.
#pragma once

#include "section_engine/imported_sections.h"

struct ProfileOutlineNode {
    int use_count;  // lines that end at the node; a node with 0 is not given to the engine
    double y, z;
};

struct ProfileOutlineLine {
    int start_node, end_node;  // positions in the node table
    int outline_point_count;   // points in outline_y and outline_z
    double t_a, t_e;           // thickness at the start and the end node
    double cut_start, cut_end;  // cut angles of free ends, degrees
    double radius_start_plus, radius_end_plus;    // fillet radii on the side v = +1
    double radius_start_minus, radius_end_minus;  // fillet radii on the side v = -1
    double arc_height;         // sagitta of the centre line; 0 straight, > 0 bulges to the left
    double* outline_y;         // the closed outline of the line's region (owned; null before
    double* outline_z;         // a calculation or when the line has no outline)
};

struct ProfileOutlineModel {
    int node_count, line_count;
    double y_min, y_max, z_min, z_max;  // extents of the outline points; 0 until calculated
    ProfileOutlineNode* nodes;          // owned, zero-filled at creation
    ProfileOutlineLine* lines;          // owned, zero-filled at creation
};

// A model with zero-filled tables and zero extents; null for a negative count or when memory is
// short.
ProfileOutlineModel* New_Profile_Outline_Model(int node_count, int line_count);
// 1, or 0 for a null model or an index out of range.  The use count is not touched.
int Set_Profile_Outline_Node(ProfileOutlineModel* model, int index, double y, double z);
// Sets line index and counts it on both nodes; 1, or 0 for a null model or an index (line or
// node) out of range.  Cut angles in degrees.
int Set_Profile_Outline_Line(ProfileOutlineModel* model, int index, int start_node, int end_node, double arc_height,
                             double t_a, double t_e, double cut_start, double cut_end, double radius_start_plus,
                             double radius_end_plus, double radius_start_minus, double radius_end_minus);
// Fills the engine from the model, analyses it and keeps each line's outline points (the ten
// slots' start and inner division points in slot order) and the model's extents.  A line whose
// outline the analysis does not give keeps no points.  Null does nothing.
void Calc_Profile_Outline_Model(ProfileOutlineModel* model);
// Frees the outline arrays, both tables and the model; null does nothing.
void Free_Profile_Outline_Model(ProfileOutlineModel* model);
// The model of an imported thin-walled section: its NODES relative to the centroid (VALUES
// ".EY_", ".EZ_") and the NEWLINES rows of kind 0.  Null when a block is missing, a row cannot be
// read, a line names a node number that has no NODES row, or memory is short.
ProfileOutlineModel* Make_Imported_Section_Outline_Model(const ImportedSection* section);
