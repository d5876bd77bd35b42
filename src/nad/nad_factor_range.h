// The range of a partial factor of a national-annex set.  A set file stores some factors with two
// decimals, so a factor below 0.01 would be saved as 0 and the saved set could not be read again;
// a factor that is no finite number is no value either.  No annex comes near these bounds.
#pragma once

#include <cmath>
#include <cstddef>

constexpr double NAD_PARTIAL_FACTOR_MIN = 0.01;

// 1 when the value is finite and at least NAD_PARTIAL_FACTOR_MIN, else 0.
inline int Is_NAD_Partial_Factor(double value) {
    return std::isfinite(value) && value >= NAD_PARTIAL_FACTOR_MIN ? 1 : 0;
}

// Counts the factors out of range; with repair each takes the value at the same place of the
// defaults.  Both are arrays of pointers to the factors, of the same length.
template <typename Factors, typename Defaults>
int Check_NAD_Partial_Factors(const Factors& factors, const Defaults& defaults, int repair) {
    int invalid = 0;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        if (Is_NAD_Partial_Factor(*factors[i])) continue;
        ++invalid;
        if (repair) *factors[i] = *defaults[i];
    }
    return invalid;
}
