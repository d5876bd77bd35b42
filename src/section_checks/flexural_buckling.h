// Flexural buckling of a compressed member in the cross-section check after EN 1993-1-1 6.3.1:
// the buckling curve of Table 6.2 and the reduction factor χ of the relative slenderness.
#pragma once

// Curve index 0 "a0", 1 "a", 2 "b", 3 "c", 4 "d", or -1 none, by EN 1993-1-1 Table 6.2: axis 0
// y-y, 1 z-z; the grade id's low 16 bits 12 and 13 are S460; profile type 1 I, 2 T, 3 U/C, 4
// rectangular hollow, 5 L, 6 Z, 7 tube, 11 flat, 12 round; h_b the ratio h/b, t the thickness
// (mm), rolled greater than 0 for a rolled profile.
int Select_Buckling_Curve(int axis, int grade_id, int profile_type, double h_b, double t, int rolled);

// Imperfection factor α of a curve index (0.76 for -1) and its name ("?" for -1).
double Get_Buckling_Imperfection(int curve);
const char* Get_Buckling_Curve_Name(int curve);

// χ = min(1, 1/(Φ + √(Φ² − λ̄²))) with Φ = 0.5 (1 + α (λ̄ − 0.2) + λ̄²), and 1 when Φ < λ̄;
// Φ is written when phi is not null.
double Calc_Buckling_Reduction(double slenderness, double imperfection, double* phi);
