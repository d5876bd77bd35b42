// Shear pass over the part tree of the outline analysis: the per-part section values in the
// system of the whole section, the static moments, unit shear flows, closed-cell flows and
// forces of every line, the St Venant flows per unit torque, and the torsion piece of a line
// with its widened ends.
#pragma once

#include "section_engine/dwqb_shear_steps.h"

// Runs the shear pass over the current result buffer and then the closing step with the
// sectorial integrals; without a root only the closing step runs.  Returns 1.
int Run_DWQB_Shear_Pass(void);

// The torsion piece of the line with its widened ends (fillets and node regions) into *out;
// 0 for a null line.
void Calc_DWQB_Line_Torsion_Piece(const DWQBLine* line, double* out);
