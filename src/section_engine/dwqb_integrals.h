// Polygon integrals (exact area moments up to the third order of a region bounded by straight
// edges, summed edge by edge after Green's theorem) and the shear-flow point values that the
// part analysis stored for every line leaf.
#pragma once

#include "section_engine/dwqb_results.h"

// int dA, int y, int z, int y^2, int yz, int z^2, int y^3, int y^2 z, int y z^2, int z^3, then
// the bounding box.  Signed: a counter-clockwise boundary gives a positive area.
struct DWQBPolygonIntegrals {
    double values[10];
    double y_min, y_max, z_min, z_max;
};

// Contribution of the edge (y1, z1) -> (y2, z2) to int z^k dA (k 0..3), int y z^k dA
// (k 0..2), int y^2 z^k dA (k 0..1) and int y^3 dA over the region the edge bounds.
double Polygon_Area_Integral_Z(int k, double y1, double z1, double y2, double z2);
double Polygon_Area_Integral_YZ(int k, double y1, double z1, double y2, double z2);
double Polygon_Area_Integral_YYZ(int k, double y1, double z1, double y2, double z2);
double Polygon_Area_Integral_YYY(double y1, double z1, double y2, double z2);

// Adds the edge's ten contributions and widens the bounding box; *first == 0 sets the box
// from this edge and sets *first to 1.
void Add_Polygon_Edge(DWQBPolygonIntegrals* record, int* first, double y1, double z1,
                      double y2, double z2);

// Chain of edges along one line for the shear constants.
struct DWQBShearChain {
    const int* line_id;   // the line's id (for the console)
    int started;
    double parameter;     // the chain's parameter (for the console)
    double y_last, z_last;
    double sums[3];       // int dA, int y dA, int z dA
};

// Chord callback: adds the edge's int dA, int y dA, int z dA to the chain and checks that it
// starts where the previous edge ended (a gap above 1e-6 prints "Sprung").  Returns 1.
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1,
                                    double s2, void* chain);

// Fifth-degree interpolation from the end values a (u = -1), b (u = +1) and the deviations
// d[0..3] from the straight line at u = -0.6, -0.2, 0.2, 0.6.
double Interpolate_Line_Values(const double d[4], double a, double b, double u);

// Point shear values of a line at u: out = {q_y, q_z, q_t, open-wall torsion value, 1/t}
// (1/t not written where t = 0; callers clear out first).  mode 1 adds the principal angle to
// angle; selector != 0 gives stresses (flows times 1/t).  Returns 1.
int Line_Shear_Point_Values(const DWQBLine* line, int mode, double out[5], double u,
                            double angle, int selector);

// Search record of the shear extremes.
struct DWQBShearSearch {
    int initialised;
    int mode;
    int n;             // sample points per line
    int selector;
    double angle;
    double minima[5];
    double maxima[5];
};

// Extremes of the point shear values over all lines of the result buffer (n < 2: 11 points).
// Returns 1.
int Find_Shear_Extremes(int mode, int n, double minima[5], double angle, double maxima[5],
                        int selector);

// Unit normal stresses at (y, z) from the principal-axis record: 1/A, zeta/I_1, -eta/I_2
// (each 0 for a zero divisor; all 0 without the record).
void Point_Normal_Stress_Factors(double out[3], double y, double z);
