// Helpers shared by the generator's table files (generator_stress_points, generator_tables).
#pragma once

#include "section_engine/generator_stress_points.h"

// factor / value, 0 when the value is 0 (a coefficient whose divisor is missing).
inline double Generator_Reciprocal(double value, double factor = 1.0) {
    return value != 0.0 ? factor / value : 0.0;
}

// The stress point of station k (0 .. 10) and point j (0 centre, 1 face v = +1, 2 face v = -1)
// of exported line i.
inline int Generator_Point_Index(int i, int k, int j) {
    return GENERATOR_POINTS_PER_LINE * i + GENERATOR_POINTS_PER_STATION * k + j;
}
