// Checks that the record readers of the folder share on the values they take from a file.
// Internal to the folder.
//
// A real of a record must be a finite number: a NaN passes every lower-limit test of the checks
// unnoticed (every comparison with it is false) and an infinity turns a resistance into one.
#pragma once

#include <cmath>
#include <initializer_list>

// True when every value is a finite number.
inline bool All_Finite(std::initializer_list<double> values) {
    for (double value : values)
        if (!std::isfinite(value)) return false;
    return true;
}
