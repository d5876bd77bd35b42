// Weld block of the input pages and the weld sketch of the welded-joint page.
//
// State: the choice entries of the weld kinds, built on the first block of the run.
#pragma once

#include "welds/weld_check_record.h"

// Adds the weld's rows at (x, *y): the kind, the throat (the plug's thickness), for fillet and
// butt welds the length, the opening angle and the full-length (fillet) or full-penetration
// (butt) switch, the penetration depth of fillet welds, for slot and plug welds the hole's
// diameter and length.  Each row advances *y by step; active is the flag of every item.
// Lengths are kept non-negative when entered.
void Add_Weld_Rows_to_Register(WeldCheckRecord* record, int area, int x, int* y, int step, int sub_step,
                                int right_edge, int* active, int option1, int option2);
// Hook before a weld block is shown; nothing to prepare.
void Prepare_Weld_Rows(WeldCheckRecord* record);
// The weld check without print list and message boxes (results into the record).
void Check_Weld_Joint_Quiet(WeldCheckRecord* record);

// Cross-section of a fillet or butt weld joint in screen pixels (y down).  Plate 1 lies
// horizontally with its top at y_top, centred on cx and 2 m_wide + p wide; a packing plate of
// tp lies on it; plate 2 (thickness t2, footprint p = t2 / sin angle) stands on it at the
// opening angle (radians, measured from plate 1 to the right) and rises m_high.  In line (flag
// set): plate 1 of thickness t1 left of cx and plate 2 of t2 right of it, bottoms aligned.
struct WeldSketchGeometry {
    int cx, y_top;
    int t1, t2, tp, p, m_wide, m_high;
    double angle;
    int in_line;
};
void Draw_Weld_Plates_Sketch(const WeldSketchGeometry* g);
// The seams at the foot of plate 2: fillet welds of leg g on the sides the side word names
// (0 both, 1 left, 2 right) with the throat label "a"; butt welds as the welded depth d across
// plate 2 (the whole thickness with full penetration).
void Draw_Weld_Seam_Sketch(const WeldSketchGeometry* g, int kind, int d, int leg, int side);
