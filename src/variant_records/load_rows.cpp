// Operations on one row of the load-combination tables.
#include "variant_records/position_record.h"

#include <cmath>

int Test_Load_Row_Nonzero(const LoadRow* row, int in_plane) {
    if (row == nullptr) return 0;
    auto counts = [](double force) { return std::fabs(force) > 0.001; };
    if (counts(row->N) || counts(row->My) || counts(row->Vz)) return 1;
    if (in_plane) return 0;
    return counts(row->Vy) || counts(row->Mz) || counts(row->Mx) ? 1 : 0;
}
