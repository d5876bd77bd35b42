// Effectivity factor β for shear lag in flanges, EN 1993-1-5 3.2.1 and Table 3.1.  No state.
#pragma once

#include <cstdio>

// β of kind 0 (β_1, sagging bending), 1 (β_2, hogging bending at an internal support) or 2
// (β_0, end support; (0.55 + 0.025/κ) β_1, not above β_1); any other kind gives 0.  κ = α_0 b_0/L_e
// with α_0 = (1 + A_sl/(b_0 t))^½ when the given α_0 is below 0.001.  0 without a line, κ left
// unchanged, when t, L_e or b_0 is below 0.001; otherwise κ is stored (when asked) and, with a
// stream, the protocol line is written.
double Calc_Shear_Lag_Factor(int kind, double alpha_0, double b_0, double t, double L_e, double A_sl, double* kappa,
                             FILE* stream);
