// Classic line analysis of the thin-walled engine: every line a thin strip along its chord
// with its mean thickness; section values, open and closed shear flows for unit shear forces
// in eleven stations per line, torsion constant with closed cells (Bredt), shear centre, shear
// deformation coefficients, warping values and plastic moduli, directly on the node and line
// records.
#pragma once

struct DWQBLine;

// Largest number of closed cells the classic analysis keeps torsion circulations for.
constexpr int DWQB_CLASSIC_MAX_CELLS = 99;

// Station tables of a line (DWQBLine::stations), at the fractions 0, 0.1 .. 1.0 of the chord.
enum {
    DWQB_STATION_Q_Y = 0,      // int t (z - z_s) ds of the open section
    DWQB_STATION_Q_Z = 1,      // int t (y - y_s) ds
    DWQB_STATION_S_OMEGA = 2,  // int t omega ds
    DWQB_STATION_Q_1 = 3,      // unit shear flow for the shear force along z
    DWQB_STATION_Q_2 = 4,      // unit shear flow for the shear force along y
    DWQB_STATION_Q_OMEGA = 5,  // unit warping shear flow
};

// Runs the classic analysis on the checked model (lengths set, thicknesses positive).
// Returns DWQB_STATUS_OK (DWQBStatus may then hold 5), DWQB_STATUS_DISCONNECTED,
// DWQB_STATUS_NO_MEMORY or DWQB_STATUS_LIMIT (more than 99 cells or a spanning-tree table
// limit); DWQBResults is then incomplete and the caller restores it.
int Calc_Classic_Analysis(void);

// Widens the box by the line's two end nodes, each widened by t_m / 2 across the chord of the
// given length (t_m / 2 both ways for a zero length); *first = true starts the box at the
// line's start node and is cleared.  Both nodes must exist.
void Widen_Centre_Line_Extent(const DWQBLine* l, double length, bool* first, double* y_min, double* y_max,
                              double* z_min, double* z_max);
