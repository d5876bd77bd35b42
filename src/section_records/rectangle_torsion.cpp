// Saint-Venant torsion of a solid rectangle: I_T = beta L t³, W_T = alpha L t², beta and alpha
// from the series solution of the torsion problem (the one function for every flat: bars,
// stiffeners, ribs, rails, flanges taken alone).  No state.
#include "section_records/rectangle_torsion.h"

#include "catalogues/catalogues.h"

double Calc_Rectangle_Torsion_Values(double a, double b, double* modulus) {
    if (a < 0.001 || b < 0.001) return 0.0;
    // The series is exact at every side ratio: the thin limit L t³/3 is 6-11 % high for the
    // flats of stiffeners (h/t 5 to 15), and the usual approximation L t³/3 (1 - 0.63 t/L) holds
    // only from h/t of about 2 (12 % low for a square).
    double I_T = 0.0;
    const double W_T = Calc_Rectangle_Torsion_Series(a, b, &I_T);
    if (modulus != nullptr) *modulus = W_T;
    return I_T;
}
