// Torsion constant and torsion modulus of a solid rectangle (Saint-Venant torsion), as the
// section values of flat bars (stiffeners among them), rails and flat ribs and the plastic checks
// take them.
#pragma once

// I_T = beta L t³ of the rectangle with the longer side L and the shorter side t; with
// modulus non-null also W_T = alpha L t².  beta and alpha by the series solution,
// beta = 1/3 [1 - 192/pi⁵ t/L sum over odd k of tanh(k pi L/(2t))/k⁵] (0.1406 for a square,
// 0.3123 at L/t = 10, towards 1/3 for a thin strip).
// 0 (modulus untouched) when a side is below 0.001 mm.
double Calc_Rectangle_Torsion_Values(double a, double b, double* modulus);
