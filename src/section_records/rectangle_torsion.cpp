// Saint-Venant torsion of a solid rectangle: I_T = beta L t³, W_T = alpha L t², with the
// coefficients of the classical table (e.g. Roark, Table 10.7, and the steel construction
// tables), linear between the rows.  No state.
#include "section_records/rectangle_torsion.h"

#include <algorithm>

#include "base/base.h"

namespace {

struct TorsionRow {
    double n, beta, alpha;
};

const TorsionRow TorsionTable[] = {
    {1.0, 0.14, 0.208},  {1.25, 0.171, 0.221}, {1.5, 0.196, 0.231}, {2.0, 0.229, 0.246},
    {3.0, 0.263, 0.267}, {4.0, 0.281, 0.282},  {6.0, 0.299, 0.299}, {10.0, 0.313, 0.313},
};
const int TorsionRows = sizeof TorsionTable / sizeof TorsionTable[0];

}  // namespace

double Calc_Rectangle_Torsion_Values(double a, double b, double* modulus) {
    if (a < 0.001 || b < 0.001) return 0.0;
    double L = std::max(a, b), t = std::min(a, b);
    double n = L / t;
    double beta = 0.0, alpha = 0.0;
    if (n >= 10.0) {
        // Beyond the last row both coefficients run linearly in 1/n from the row at 10 to 1/3, the
        // limit of a thin strip: the series solution behaves as 1/3 (1 - 0.63 t / L) there, and
        // this continuation stays within a quarter percent of it without a step at n = 10.
        const TorsionRow& last = TorsionTable[TorsionRows - 1];
        beta = 1.0 / 3.0 - (1.0 / 3.0 - last.beta) * last.n / n;
        alpha = 1.0 / 3.0 - (1.0 / 3.0 - last.alpha) * last.n / n;
    } else {
        int i = 1;
        while (i < TorsionRows - 1 && TorsionTable[i].n <= n) ++i;  // first row whose ratio exceeds n
        const TorsionRow& lo = TorsionTable[i - 1];
        const TorsionRow& hi = TorsionTable[i];
        Interpolate_Segment_At_X(lo.n, lo.beta, hi.n, hi.beta, n, &beta);
        Interpolate_Segment_At_X(lo.n, lo.alpha, hi.n, hi.alpha, n, &alpha);
    }
    if (modulus != nullptr) *modulus = alpha * L * t * t;
    return beta * L * t * t * t;
}
