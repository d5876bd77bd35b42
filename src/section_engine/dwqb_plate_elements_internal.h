// Division of the lines into plate elements (dwqb_plate_elements.h), shared inside the folder:
// run by the analysis driver at the end of every analysis.
#pragma once

#include "section_engine/dwqb_plate_elements.h"

// Divides the lines into plate elements and returns their number.  outline: take the widths
// from the outlines (fillets and node regions deducted at supported ends); minimum: measure
// the widths to the outer corners instead (no fillet deducted).  The element number is kept in
// each line's mark, the start and end cut fractions in its deductions.
int Calc_Plate_Elements(int outline, int minimum);

// The first other line at the node (list order, not the current one, not joining the first's
// two nodes) whose chord is parallel to the first's within 0.1 rad; null when there is none.
DWQBLine* Find_Straight_Continuation(const DWQBLine* first, const DWQBLine* current,
                                     const DWQBNode* node);
