// Stand-in for the entry of the energy-method eigenvalue tool while the tool itself
// (src/plate_buckling/eigen/) is not part of the library: it computes nothing and returns 0,
// which every caller treats as a critical load that cannot be determined.  The file goes when
// the tool defines Calc_Alpha_Cr_With_Eigenvalue_Tool.
#include "plate_buckling/eigenvalue_tool_link.h"

double Calc_Alpha_Cr_With_Eigenvalue_Tool(const PlateRecord*, double, double, double, double, int, double, double,
                                          const BucklingStiffenerGroup*, int, FILE*) {
    return 0.0;
}
