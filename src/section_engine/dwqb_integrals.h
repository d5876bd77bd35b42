// Polygon integrals (exact area moments up to the third order of a region bounded by straight
// edges, summed edge by edge after Green's theorem) and the shear-flow point values that the
// part analysis stored for every line leaf.
#pragma once

#include "section_engine/dwqb_area_values.h"
#include "section_engine/dwqb_line_queries.h"
#include "section_engine/dwqb_results.h"

// Positions of the polygon integrals (the order of value positions 1-10).
enum {
    DWQB_POLYGON_A,      // int dA
    DWQB_POLYGON_Y,      // int y dA
    DWQB_POLYGON_Z,
    DWQB_POLYGON_YY,     // int y^2 dA
    DWQB_POLYGON_YZ,
    DWQB_POLYGON_ZZ,
    DWQB_POLYGON_YYY,    // int y^3 dA
    DWQB_POLYGON_YYZ,
    DWQB_POLYGON_YZZ,
    DWQB_POLYGON_ZZZ,
    DWQB_POLYGON_VALUES  // ten integrals
};
static_assert(DWQB_V_INT_ZZZ - DWQB_V_A == DWQB_POLYGON_ZZZ, "polygon integrals as value positions 1-10");

// The integrals (DWQB_POLYGON_*), then the bounding box.  Signed: a counter-clockwise boundary
// gives a positive area.
struct DWQBPolygonIntegrals {
    double values[DWQB_POLYGON_VALUES];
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
    double sums[DWQB_POLYGON_Z + 1];  // int dA, int y dA, int z dA (DWQB_POLYGON_A to DWQB_POLYGON_Z)
};

// Chord callback: adds the edge's int dA, int y dA, int z dA to the chain and checks that it
// starts where the previous edge ended (a gap above 1e-6 prints "Sprung").  Returns 1.
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double s1,
                                    double s2, void* chain);

// Fifth-degree interpolation from the end values a (u = -1), b (u = +1) and the deviations
// d[0..3] from the straight line at u = -0.6, -0.2, 0.2, 0.6.
double Interpolate_Line_Values(const double d[4], double a, double b, double u);

// A flow kept in a leaf's work positions (start at position `start`, end at start + 1, the
// four deviations from start + 2 on: DWQB_V_Q1_START, DWQB_V_Q2_START or DWQB_V_QW_START)
// interpolated at u with Interpolate_Line_Values.
double Interpolate_Leaf_Flow(const DWQBResultNode* leaf, int start, double u);

// Point shear values of a line at u: out = {q_y, q_z, q_t, open-wall torsion value, 1/t}
// (1/t not written where t = 0; callers clear out first).  mode 1 adds the principal angle to
// angle; selector != 0 gives stresses (flows times 1/t).  Returns 1.
int Line_Shear_Point_Values(const DWQBLine* line, int mode, double out[DWQB_POINT_VALUES],
                            double u, double angle, int selector);

// Running extremes of the five point values (shear or warping) over sample points of lines.
struct DWQBPointExtremes {
    int initialised;
    double minima[DWQB_POINT_VALUES];
    double maxima[DWQB_POINT_VALUES];
};

// Widens the extremes by the point values at n points u = -1 + 2k/(n - 1), k = 0 .. n - 1
// (n < 2: 11), that values_at(u, values) writes into values cleared before each point (a
// missing line leaves them zero).  The very first point sets the minima and maxima; after that
// a value below its minimum replaces it, otherwise a value above its maximum replaces that.
template <typename ValuesAt>
void Sample_Point_Extremes(DWQBPointExtremes* extremes, int n, ValuesAt values_at) {
    if (n < 2) n = 11;
    for (int k = 0; k < n; ++k) {
        double v[DWQB_POINT_VALUES] = {0.0, 0.0, 0.0, 0.0, 0.0};
        values_at(-1.0 + 2.0 * k / (n - 1), v);
        for (int i = 0; i < DWQB_POINT_VALUES; ++i) {
            if (!extremes->initialised) {
                extremes->minima[i] = extremes->maxima[i] = v[i];
            } else if (v[i] < extremes->minima[i]) {
                extremes->minima[i] = v[i];
            } else if (v[i] > extremes->maxima[i]) {
                extremes->maxima[i] = v[i];
            }
        }
        extremes->initialised = 1;
    }
}

// Walks every line of the result buffer with the child callback (item: the line) and its
// search record, then copies the extremes that the record keeps out; either output may be
// null.  Returns 1.
int Walk_Point_Extremes(int (*child)(void* line, int kind, void* search), void* search,
                        const DWQBPointExtremes* extremes, double minima[DWQB_POINT_VALUES],
                        double maxima[DWQB_POINT_VALUES]);

// Extremes of the point shear values over all lines of the result buffer (n < 2: 11 points);
// either output may be null.  Returns 1.
int Find_Shear_Extremes(int mode, int n, double minima[DWQB_POINT_VALUES], double angle,
                        double maxima[DWQB_POINT_VALUES], int selector);

// Unit normal stresses at (y, z) from the principal-axis record: 1/A, zeta/I_1, -eta/I_2
// (each 0 for a zero divisor; all 0 without the record).
void Point_Normal_Stress_Factors(double out[DWQB_UNIT_STRESSES], double y, double z);
