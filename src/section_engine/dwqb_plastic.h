// Plastic neutral axes and plastic section moduli of the thin-walled line model: the
// area-halving axes parallel to z and to y and the sums of the absolute first moments of the
// two halves about them.
#pragma once

// Finds y_pl and z_pl (area-halving cuts y = y_pl and z = z_pl of the lines' chords with their
// mean thickness) by a safeguarded false-position search from (y_0, z_0), A being the total
// area of the lines, and writes y_pl, z_pl, W_pl,z (cut y = y_pl) and W_pl,y (cut z = z_pl)
// into DWQBResults.  Without lines both moduli are 0.
void Calc_Plastic_Axes(double A, double y_0, double z_0);
