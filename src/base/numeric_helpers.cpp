// Numeric helpers: rounding, tolerant sorting, extremes, guarded division, table interpolation,
// digit counts and bisection.  The functions keep no state between calls; working storage of
// the sorts comes from the counting allocator and is freed before they return.
#include "base/numeric_helpers.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/counting_allocator.h"
#include "base/merge_sort.h"

namespace {

// Powers of ten by decimal count; the rounding uses entries 0 to 13.
const double PowersOfTen[19] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

const double Tolerance = 0.00001;
const double Infinite = 1e100;

// Three-way comparison of doubles that treats differences inside +-0.00001 as equal.
int Compare_Values_Ascending(double a, double b) {
    double d = a - b;
    if (d > -Tolerance && d < Tolerance) return 0;
    return d < 0 ? -1 : 1;
}

int Compare_Values_Descending(double a, double b) { return -Compare_Values_Ascending(a, b); }

int Compare_Ints(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Working block of n elements from the counting allocator (null for n <= 0).
template <typename T>
T* Alloc_Work(int n) {
    if (n <= 0) return nullptr;
    long long bytes = static_cast<long long>(n) * static_cast<long long>(sizeof(T));
    if (bytes > INT_MAX) Check_Alloc_Or_Exit(nullptr);  // ends the program: out of memory
    return static_cast<T*>(Realloc_Or_Exit(nullptr, static_cast<int>(bytes), 0));
}

// Fills index with 0 .. n-1 and sorts it by values (tolerant comparison).
void Sort_Index_Doubles(int n, const double* values, int* index, int ascending) {
    for (int i = 0; i < n; ++i) index[i] = i;
    if (ascending)
        Merge_Sort(index, n, [values](int a, int b) { return Compare_Values_Ascending(values[a], values[b]); });
    else
        Merge_Sort(index, n, [values](int a, int b) { return Compare_Values_Descending(values[a], values[b]); });
}

// Interval of a key column for Interpolate_Table_Column and the column search of the grid
// table.  key(i) gives the i-th of count keys.  Sets lower / upper; returns 1 and sets *clamped
// to the end index when x lies outside and no extrapolation is wanted.
template <typename Key>
int Bracket_Key(Key key, int count, double x, int extrapolate, int* lower, int* upper, int* clamped) {
    int last = count - 1;
    bool ascending = key(last) > key(0);
    int up = last;
    for (int i = 1; i < count; ++i) {
        if (ascending ? x <= key(i) : x >= key(i)) {
            up = i;
            break;
        }
    }
    *upper = up;
    *lower = up - 1;
    if (!extrapolate) {
        if (ascending) {
            if (x > key(last) + Tolerance) return *clamped = last, 1;
            if (x < key(0) - Tolerance) return *clamped = 0, 1;
        } else {
            if (x < key(last) - Tolerance) return *clamped = last, 1;
            if (x > key(0) + Tolerance) return *clamped = 0, 1;
        }
    }
    return 0;
}

// Linear interpolation between (k1, v1) and (k2, v2) at x with the table rules: nearly equal
// values give v1; equal keys with different values give +-1e100 by the sign of x.
double Interpolate_Between(double k1, double v1, double k2, double v2, double x) {
    if (std::fabs(v2 - v1) < Tolerance) return v1;
    if (k2 != k1) return v1 + (v2 - v1) / (k2 - k1) * (x - k1);
    return x >= 0 ? Infinite : -Infinite;
}

}  // namespace

void Sort_Values(int n, double* values, int flag) {
    if (values == nullptr) return;
    if (flag)
        Merge_Sort(values, n, Compare_Values_Ascending);
    else
        Merge_Sort(values, n, Compare_Values_Descending);
}

void Sort_Index_By_Values_Ascending(const double* values, int* index, int n) {
    if (values == nullptr || index == nullptr) return;
    Sort_Index_Doubles(n, values, index, 1);
}

void Sort_Index_By_Values(int n, const double* values, int* index, int flag) {
    if (values == nullptr || index == nullptr) return;
    Sort_Index_Doubles(n, values, index, flag);
}

void Sort_Index_By_Ints(int n, const int* ints, int* index, int flag) {
    if (ints == nullptr || index == nullptr) return;
    for (int i = 0; i < n; ++i) index[i] = i;
    if (flag)
        Merge_Sort(index, n, [ints](int a, int b) { return Compare_Ints(ints[a], ints[b]); });
    else
        Merge_Sort(index, n, [ints](int a, int b) { return Compare_Ints(ints[b], ints[a]); });
}

int Sort_Unique_Values(int n, double* values, int flag, int decimals) {
    if (n <= 0 || values == nullptr) return 0;
    Sort_Values(n, values, flag);
    double* sorted = Alloc_Work<double>(n);
    std::memcpy(sorted, values, static_cast<std::size_t>(n) * sizeof(double));
    int kept = 0;
    values[kept++] = sorted[0];
    // Each value is compared with its sorted neighbour, kept or not: a chain of small steps
    // collapses to its first member.
    for (int j = 1; j < n; ++j)
        if (Round_To_Decimals(std::fabs(sorted[j] - sorted[j - 1]), decimals) > 0) values[kept++] = sorted[j];
    Free_And_Null(&sorted);
    return kept;
}

void Sort_Value_Pairs(int n, double* keys, int flag, double* partners, int group_flag, int decimals) {
    if (n <= 0 || keys == nullptr || partners == nullptr) return;
    double* key_copy = Alloc_Work<double>(n);
    double* partner_copy = Alloc_Work<double>(n);
    int* index = Alloc_Work<int>(n);
    std::memcpy(key_copy, keys, static_cast<std::size_t>(n) * sizeof(double));
    std::memcpy(partner_copy, partners, static_cast<std::size_t>(n) * sizeof(double));
    Sort_Index_Doubles(n, key_copy, index, flag);
    if (group_flag > 0 && n > 1) {
        int start = 0;
        while (start < n) {
            int end = start;
            while (end + 1 < n &&
                   Round_To_Decimals(std::fabs(key_copy[index[end]] - key_copy[index[end + 1]]), decimals) == 0)
                ++end;
            // Runs of equal keys are ordered by ascending partner, whatever the key order.
            if (end > start)
                Merge_Sort(index + start, end - start + 1, [partner_copy](int a, int b) {
                    return Compare_Values_Ascending(partner_copy[a], partner_copy[b]);
                });
            start = end + 1;
        }
    }
    for (int i = 0; i < n; ++i) {
        keys[i] = key_copy[index[i]];
        partners[i] = partner_copy[index[i]];
    }
    Free_And_Null(&index);
    Free_And_Null(&partner_copy);
    Free_And_Null(&key_copy);
}

void Swap_Doubles(double* a, double* b) {
    if (a == nullptr || b == nullptr) return;
    double t = *a;
    *a = *b;
    *b = t;
}

void Swap_Floats(float* a, float* b) {
    if (a == nullptr || b == nullptr) return;
    float t = *a;
    *a = *b;
    *b = t;
}

double Round_To_Decimals(double x, int n) {
    if (n >= 0 && n <= 13) {
        double p = PowersOfTen[n];
        return std::floor(x * p + 0.5) / p;
    }
    if (n < 0) {
        if (n < -300) n = -300;
        double p = std::pow(10.0, -n);
        return std::floor(x / p + 0.5) * p;
    }
    // More than 13 decimals: the scaled value would lose digits, so the value is rounded through
    // its fixed-point text; the small addend carries halves upwards as above.
    if (n > 400) n = 400;  // far beyond the digits of a double
    double shifted = x + std::pow(10.0, -(n + 6));
    int length = std::snprintf(nullptr, 0, "%.*f", n, shifted);
    if (length < 0) return x;
    std::vector<char> text(static_cast<std::size_t>(length) + 1);
    std::snprintf(text.data(), text.size(), "%.*f", n, shifted);
    return std::strtod(text.data(), nullptr);
}

int Find_Max_Or_Min_Index(int n, const double* values, int flag) {
    if (n < 2 || values == nullptr) return 0;
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (flag ? values[i] > values[best] : values[i] < values[best]) best = i;
    return best;
}

double Find_Array_Max(int n, const double* values) {
    double best = -Infinite;
    if (values == nullptr) return best;
    for (int i = 0; i < n; ++i)
        if (values[i] > best) best = values[i];
    return best;
}

double Find_Array_Min(int n, const double* values) {
    double best = Infinite;
    if (values == nullptr) return best;
    for (int i = 0; i < n; ++i)
        if (values[i] < best) best = values[i];
    return best;
}

int Find_Array_Max_Index(int n, const double* values) {
    double best = -Infinite;
    int index = -1;
    if (values == nullptr) return index;
    for (int i = 0; i < n; ++i)
        if (values[i] > best) best = values[i], index = i;
    // Values of -1e100 and below never beat the start value; the first element stands for them.
    if (index < 0 && n > 0) index = 0;
    return index;
}

int Find_Array_Min_Index(int n, const double* values) {
    double best = Infinite;
    int index = -1;
    if (values == nullptr) return index;
    for (int i = 0; i < n; ++i)
        if (values[i] < best) best = values[i], index = i;
    if (index < 0 && n > 0) index = 0;
    return index;
}

double Calc_Power(double a, double b) {
    if (a <= 0) return 0;
    if (b == 2) return a * a;
    return std::pow(a, b);
}

double Divide_Guarded(double a, double b, int n) {
    if (Round_To_Decimals(std::fabs(b), n) > 0) return a / b;
    return a >= 0 ? Infinite : -Infinite;
}

double Divide_Guarded_10(double a, double b) { return Divide_Guarded(a, b, 10); }

double Interpolate_Table_Column(const double* table, int rows, int stride, double x, int x_column,
                                int y_column, int extrapolate) {
    if (table == nullptr || rows < 1 || x_column < 0 || y_column < 0) return 0;
    auto key = [=](int i) { return table[static_cast<long>(i) * stride + x_column]; };
    auto value = [=](int i) { return table[static_cast<long>(i) * stride + y_column]; };
    if (rows == 1) return value(0);
    int lower = 0, upper = 0, clamped = 0;
    if (Bracket_Key(key, rows, x, extrapolate, &lower, &upper, &clamped)) return value(clamped);
    return Interpolate_Between(key(lower), value(lower), key(upper), value(upper), x);
}

double Interpolate_Grid_Table(const double* grid, int rows, int columns, double row_key,
                              double column_key, int extrapolate) {
    if (grid == nullptr || rows < 1 || columns < 1) return 0;
    const int stride = columns + 1;
    const double* row_lines = grid + stride;  // line 1: the first row key and its values
    auto column_value = [=](int j) {
        return Interpolate_Table_Column(row_lines, rows, stride, row_key, 0, 1 + j, extrapolate);
    };
    if (columns == 1) return column_value(0);
    auto key = [=](int j) { return grid[1 + j]; };
    int lower = 0, upper = 0, clamped = 0;
    if (Bracket_Key(key, columns, column_key, extrapolate, &lower, &upper, &clamped))
        return column_value(clamped);
    return Interpolate_Between(key(lower), column_value(lower), key(upper), column_value(upper), column_key);
}

int Count_Decimal_Digits(int a) {
    double x = a;
    int count = 0;
    // Rounding at 8 decimals absorbs the inexact factor 0.1 (1000 * 0.1 * 0.1 * 0.1 is not 1).
    do {
        x = x * 0.1;
        ++count;
    } while (std::floor((x - 1) * 1e8 + 0.5) * 1e-8 >= 0);
    return count;
}

double Find_Root_By_Bisection(double (*f)(double), double a, double b, double tolerance) {
    if (f == nullptr) return -Infinite;
    double fa = f(a);
    double fb = f(b);
    if (!(fa * fb < 0)) return -Infinite;
    if (b - a <= tolerance) return (a + b) / 2;
    for (int pass = 0; pass < 100; ++pass) {
        double m = (a + b) / 2;
        double fm = f(m);
        if (fm == 0) return m;
        if (fa * fm < 0) {
            b = m;
        } else {
            a = m;
            fa = fm;
        }
        if (b - a <= tolerance) break;
    }
    return (a + b) / 2;
}

bool All_Finite(std::initializer_list<double> values) {
    for (double value : values)
        if (!std::isfinite(value)) return false;
    return true;
}
