// Numeric helpers: rounding to decimals (the common zero and equality test of the geometry,
// table and print code), sorting of values and index arrays with a tolerance, extremes of
// arrays, guarded division, powers, linear interpolation in row and grid tables, decimal digit
// counts and root finding by bisection.
//
// Conventions: 1e100 stands for an infinite or undefined value, -1e100 for its negative.  Two
// doubles without a decimal count are equal when their difference lies strictly inside
// (-0.00001, 0.00001).  Counts and indexes are 32-bit ints; a null array counts as empty.
#pragma once

#include <initializer_list>

// True when every value is a finite number.  The record readers take no real that is not: a NaN
// passes every lower-limit test of the checks unnoticed (each comparison with it is false), and an
// infinity turns a resistance into one.
bool All_Finite(std::initializer_list<double> values);

// Sorts n doubles in place, ascending when flag is non-zero, else descending.
void Sort_Values(int n, double* values, int flag);
// Fills index with 0 .. n-1 and orders it so that values[index[k]] ascends; values stay put.
void Sort_Index_By_Values_Ascending(const double* values, int* index, int n);
// The same, ascending (flag non-zero) or descending.
void Sort_Index_By_Values(int n, const double* values, int* index, int flag);
// The same over int values (exact comparison).
void Sort_Index_By_Ints(int n, const int* ints, int* index, int flag);
// Sorts, then drops every value whose difference to its sorted neighbour rounds to 0 at the
// given decimals; the kept values move to the front.  Returns their count (0 for n <= 0).
int Sort_Unique_Values(int n, double* values, int flag, int decimals);
// Sorts keys (ascending or descending by flag) carrying partners along; with group_flag > 0
// every run of keys equal at the given decimals is ordered by ascending partner.
void Sort_Value_Pairs(int n, double* keys, int flag, double* partners, int group_flag, int decimals);
// Exchange two values.
void Swap_Doubles(double* a, double* b);
void Swap_Floats(float* a, float* b);

// x rounded to n decimals, halves towards plus infinity: floor(x * 10^n + 0.5) / 10^n.  Above
// 13 decimals the value goes through its fixed-point text.  A negative n rounds to tens,
// hundreds and so on.
double Round_To_Decimals(double x, int n);

// Index of the largest (flag non-zero) or smallest value, first on ties; 0 when n < 2.
int Find_Max_Or_Min_Index(int n, const double* values, int flag);
// Largest value (-1e100 when n < 1) / smallest value (1e100 when n < 1).
double Find_Array_Max(int n, const double* values);
double Find_Array_Min(int n, const double* values);
// Index of the largest / smallest value, first on ties; -1 when n < 1.
int Find_Array_Max_Index(int n, const double* values);
int Find_Array_Min_Index(int n, const double* values);

// 0 when a <= 0; a * a when b is exactly 2; else pow(a, b).
double Calc_Power(double a, double b);
// a / b when |b| rounded to n decimals is above 0; else 1e100 for a >= 0, -1e100 for a < 0.
double Divide_Guarded(double a, double b, int n);
// Divide_Guarded with 10 decimals.
double Divide_Guarded_10(double a, double b);

// Value at key x in a table of rows rows of stride doubles (keys in x_column, values in
// y_column, keys ascending or descending).  Outside the table the end value is returned, or the
// end interval is extended when extrapolate is non-zero.  0 for rows < 1 or a null table.
double Interpolate_Table_Column(const double* table, int rows, int stride, double x, int x_column,
                                int y_column, int extrapolate);
// Value at (row_key, column_key) of a grid table: line 0 holds a corner cell and the column
// keys, lines 1 .. rows a row key and one value per column, (columns + 1) doubles per line.
// 0 for rows < 1, columns < 1 or a null table.
double Interpolate_Grid_Table(const double* grid, int rows, int columns, double row_key,
                              double column_key, int extrapolate);

// Number of decimal digits of a; 1 for every a below 10 (0 and negatives included).
int Count_Decimal_Digits(int a);
// Root of f in [a, b] by bisection down to an interval no wider than tolerance (at most 100
// halvings); -1e100 when f(a) and f(b) show no sign change.
double Find_Root_By_Bisection(double (*f)(double), double a, double b, double tolerance);
