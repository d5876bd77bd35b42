// Torsion constant and torsion modulus of a solid rectangle (Saint-Venant torsion), as the
// section values of flat bars and rails and the plastic checks take them.
#pragma once

// I_T = beta L t³ of the rectangle with the longer side L and the shorter side t; with
// modulus non-null also W_T = alpha L t².  beta and alpha are interpolated linearly in the
// side ratio n = L / t between the rows 1, 1.25, 1.5, 2, 3, 4, 6, 10; beyond 10 linearly in 1/n
// from the row at 10 (0.313) to 1/3 for an infinitely thin strip.
// 0 (modulus untouched) when a side is below 0.001 mm.
double Calc_Rectangle_Torsion_Values(double a, double b, double* modulus);
