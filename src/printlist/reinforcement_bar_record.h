// Reinforcing bars as the table writers print them: the diameter series and one reinforcement
// entry (count, bundle size, diameter).
#pragma once

#include <cstdint>

// Bar diameters in m by index: the series 6 to 32 mm (indexes 0 to 9), then 18 and 22 mm.
extern const double BarDiameterTable[12];

struct ReinforcementBarRecord {
    int32_t bar_count;       // 0 none, negative not given
    int32_t bundle_size;     // 2 or more: bundled bars
    int32_t diameter_index;  // into BarDiameterTable
};
