// Reinforcing-bar arithmetic.  No state; the diameter series is constant.
#include "section_records/rebar_arithmetic.h"

#include <cmath>

#include "base/base.h"

namespace {

constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kPi = 3.14159265358979323846;
const double kDiameters[BAR_DIAMETER_COUNT] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016, 0.020, 0.025, 0.028, 0.032};

double Rounded(double x) { return Round_To_Decimals(x, 6); }

// A count from a real, held inside the range of an int.
int To_Count(double x) { return static_cast<int>(std::fmax(-2e9, std::fmin(x, 2e9))); }

}  // namespace

double Get_Bar_Diameter(int index) { return index >= 0 && index < BAR_DIAMETER_COUNT ? kDiameters[index] : 0.0; }

double Get_Next_Smaller_Bar_Diameter(double d) {
    if (d > kDiameters[BAR_DIAMETER_COUNT - 1]) return kDiameters[BAR_DIAMETER_COUNT - 1];
    if (d <= kDiameters[0]) return -1.0;
    double below = -1.0;
    for (double diameter : kDiameters)
        if (diameter < d) below = diameter;
    return below;
}

double Calc_Bar_Axis_Distance(double a, double b, unsigned k, double d) { return k < 2 ? a + b + d / 2.0 : a + b + d; }

int Calc_Bar_Count_For_Area(double A, double d) {
    if (d <= 0.0) return 0;
    return To_Count(std::ceil(A * 4.0 / kPi / (d * d)));
}

int Calc_Bar_Count_For_Area_Rest(double A, double d, double m, double A0) {
    if (d <= 0.0 || m == 0.0) return 0;
    return To_Count(std::ceil((A - A0) * 4.0 / kPi / (d * d * std::fabs(m))));
}

double Calc_Area_Per_Length_Half_Steps(double s, double d) {
    if (std::fabs(s) < 1e-8) return 0.0;
    double a = kQuarterPi * d * d / s * 100.0;
    double whole = std::floor(a);
    if (a - whole > 0.4999) whole += 0.5;
    return whole * 0.01;
}

int Find_Bar_Diameter_For_Area(double A, double n, double m) {
    for (int i = 0; i < BAR_DIAMETER_COUNT; ++i)
        if (Rounded(m * Rounded(n * kQuarterPi * kDiameters[i] * kDiameters[i]) - A) >= 0.0) return i;
    return -1;
}

int Find_Bar_Count_And_Diameter(double A, int n, int first, int last, double m, int* count, int* index) {
    if (m <= 0.0 || first < 0 || last >= BAR_DIAMETER_COUNT || first > last) return 0;
    for (int bars = n < 0 ? 0 : n; bars < 1000000; ++bars) {
        for (int i = first; i <= last; ++i) {
            if (A <= m * Rounded(bars * kQuarterPi * kDiameters[i] * kDiameters[i])) {
                if (count != nullptr) *count = bars;
                if (index != nullptr) *index = i;
                return 1;
            }
        }
    }
    return 0;
}

double Calc_Bars_Area(double n, double d) { return Rounded(n * kQuarterPi * d * d); }

double Calc_Bundle_Area(double n, double m, double d) {
    if (m <= 0.0) return 0.0;
    double area = n * kQuarterPi * (std::sqrt(m) * d) * (std::sqrt(m) * d);
    return area > 0.0 ? area : 0.0;
}

double Calc_Area_Per_Length(double s, double d) {
    if (std::fabs(s) < 1e-8) return 0.0;
    return Rounded(kQuarterPi * d * d / s);
}

int Calc_Bar_Count_For_Length(double L, double s) {
    if (s < 1e-8) return 2;
    double n = std::floor(L / s + 1.0);
    return n > 2.0 ? To_Count(n) : 2;
}

int Calc_Bar_Gap_Count(double width, double cover, double spacing, double d) {
    double free_width = width - d - 2.0 * cover;
    if (spacing + d > free_width || spacing + d <= 0.0) return 0;
    return To_Count(std::floor(free_width / (spacing + d)));
}

double Calc_Circle_Bar_Spacing(double n, double r) { return n < 1.0 ? 1e100 : 2.0 * r * std::sin(kPi / n); }

int Calc_Circle_Bar_Count(double s, double r) {
    if (s <= 0.0 || r <= 0.0) return 0;
    if (s >= 2.0 * r) return 2;
    // Bars that fit exactly (pi / asin(1/2) = 6) must not lose one to the rounding of asin.
    return To_Count(std::floor(kPi / std::asin(s / (2.0 * r)) + 1e-9));
}

double Calc_Bar_Spacing(double n, double L) { return n < 2.0 ? 1e100 : L / (n - 1.0); }
