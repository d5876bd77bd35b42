// Reinforcing-bar arithmetic: the bar diameter series, bar counts and spacings, areas per diameter
// and per length, bundles and bars on a circle.  Lengths in m, areas in m²; "rounded" is to six
// decimals.  No state.
#pragma once

enum { BAR_DIAMETER_COUNT = 10 };

// The series 6, 8, 10, 12, 14, 16, 20, 25, 28, 32 mm (in m); index outside 0..9 gives 0.
double Get_Bar_Diameter(int index);
// The largest diameter of the series strictly below d; 0.032 above 0.032; -1 for d <= 0.006.
double Get_Next_Smaller_Bar_Diameter(double d);
// a + b + d/2 for k < 2 (k unsigned), else a + b + d.
double Calc_Bar_Axis_Distance(double a, double b, unsigned k, double d);
// Bars of diameter d for the area A: ceil(A 4/pi / d²); with the area A0 already placed and m bars
// per position: ceil((A - A0) 4/pi / (d² |m|)).
int Calc_Bar_Count_For_Area(double A, double d);
int Calc_Bar_Count_For_Area_Rest(double A, double d, double m, double A0);
// Area per length of bars d at spacing s in half steps: pi/4 d² / s 100 rounded down to 0.5 (a
// fraction above 0.4999 counts as 0.5), times 0.01; 0 for |s| < 1e-8.
double Calc_Area_Per_Length_Half_Steps(double s, double d);
// The first index of the series whose m n bars reach A (rounded), -1 when none.
int Find_Bar_Diameter_For_Area(double A, double n, double m);
// From n bars upwards the first count and diameter index first..last with A <= m rounded(n pi/4
// d²): 1 with both written; 0 for m <= 0, an empty or invalid range or no solution below a million
// bars.
int Find_Bar_Count_And_Diameter(double A, int n, int first, int last, double m, int* count, int* index);
double Calc_Bars_Area(double n, double d);            // rounded(n pi/4 d²)
double Calc_Bundle_Area(double n, double m, double d);  // n pi/4 (sqrt(m) d)², not below 0
double Calc_Area_Per_Length(double s, double d);      // rounded(pi/4 d² / s); 0 for |s| < 1e-8
// floor(L/s + 1), at least 2 (also for a spacing below 1e-8).
int Calc_Bar_Count_For_Length(double L, double s);
// Gaps of spacing + d across width less d and twice the cover: 0 when not even one fits.
int Calc_Bar_Gap_Count(double width, double cover, double spacing, double d);
double Calc_Circle_Bar_Spacing(double n, double r);   // 2 r sin(pi/n); 1e100 for n < 1
// floor(pi / arcsin(s / (2 r))); 0 for s or r not above 0, 2 for s >= 2r.
int Calc_Circle_Bar_Count(double s, double r);
double Calc_Bar_Spacing(double n, double L);          // L/(n - 1); 1e100 for n < 2
