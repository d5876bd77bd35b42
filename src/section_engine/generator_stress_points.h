// Stress points and stresses of the generated section: the generator's tables (GeneratorTables)
// of unit-stress coefficients at fixed stress points and of the plate elements, the force
// transformation that the generator's force-transformation type selects, the stresses of the
// section under a set of internal forces with their extremes, and the plate data read row by
// row for the c/t checks.
//
// Stress points: 33 per exported line of an analysed model, point 33 i + 3 k + j at station
// k = 0 .. 10 along line i, j = 0 on the centre line and 1, 2 on the faces (v = +1, v = -1); or
// two or four points of a section given by its values.
#pragma once

constexpr int GENERATOR_MAX_ROWS = 100;          // plate rows, one per exported line
constexpr int GENERATOR_STATIONS = 11;           // stations along a line, 0, 0.1 .. 1.0
constexpr int GENERATOR_POINTS_PER_STATION = 3;  // centre line and the two faces
constexpr int GENERATOR_POINTS_PER_LINE = GENERATOR_STATIONS * GENERATOR_POINTS_PER_STATION;
constexpr int GENERATOR_MAX_POINTS = GENERATOR_MAX_ROWS * GENERATOR_POINTS_PER_LINE;
constexpr int GENERATOR_LAST_STATION_POINT = GENERATOR_POINTS_PER_LINE - GENERATOR_POINTS_PER_STATION;  // 30

// Kinds of a plate row.
enum {
    GENERATOR_PLATE_NONE = -2,        // no plate element (also: the row does not exist)
    GENERATOR_PLATE_TUBE = -1,        // circular tube
    GENERATOR_PLATE_FREE_START = 0,   // outstand, free at the line's (element's) start
    GENERATOR_PLATE_FREE_END = 1,     // outstand, free at its end
    GENERATOR_PLATE_INTERNAL = 2,     // internal element
};

// Positions of the unit-stress coefficients of a point: normal stress per unit N, M_y, M_z
// (about the principal axes of an analysed model) and bimoment M_w; shear stress per unit V_y,
// V_z, St Venant torque M_t and warping torque M_t,w.
enum {
    GENERATOR_UNIT_N,
    GENERATOR_UNIT_MY,
    GENERATOR_UNIT_MZ,
    GENERATOR_UNIT_MW,
    GENERATOR_UNIT_VY,
    GENERATOR_UNIT_VZ,
    GENERATOR_UNIT_MT,
    GENERATOR_UNIT_MTW,
    GENERATOR_UNITS
};

// Positions of the internal forces of Transform_Section_Internal_Forces.
enum {
    GENERATOR_FORCE_N,
    GENERATOR_FORCE_VY,
    GENERATOR_FORCE_VZ,
    GENERATOR_FORCE_MT,
    GENERATOR_FORCE_MY,
    GENERATOR_FORCE_MZ,
    GENERATOR_FORCE_MTW,
    GENERATOR_FORCE_MW,
    GENERATOR_FORCES
};

// Positions of the extreme results (the point numbers in the same positions).
enum {
    GENERATOR_SIGMA_MIN,
    GENERATOR_SIGMA_MAX,
    GENERATOR_TAU_MIN,
    GENERATOR_TAU_MAX,
    GENERATOR_SIGMA_V_MIN,
    GENERATOR_SIGMA_V_MAX,
    GENERATOR_SIGMA_ABS_MAX,    // max |sigma|
    GENERATOR_TAU_ABS_MAX,      // max |tau|
    GENERATOR_SIGMA_V_ABS_MAX,  // max |sigma_v|
    GENERATOR_EXTREMES
};

// Force-transformation types (Transform_Section_Internal_Forces).
enum {
    GENERATOR_FORCES_NONE = 0,         // all forces 0 (also any type above 7)
    GENERATOR_FORCES_AS_GIVEN = 1,     // unchanged (type 3 as well)
    GENERATOR_FORCES_PRINCIPAL = 2,    // V and M turned onto the principal axes
    GENERATOR_FORCES_RESTRAINED = 4,   // M_y, V_z only, carried over with j = -I_yz / I_y
    GENERATOR_FORCES_SHEAR_RESULTANT = 5,   // V_z' = |V|, V_y' = 0, M_t' = |M_t|
    GENERATOR_FORCES_SHEAR_PRINCIPAL = 6,   // 5, and M turned as in 2
    GENERATOR_FORCES_POINT_SYMMETRIC = 7,   // 5, and M_y' = |M|, M_z' = 0
};

// Positions of the given section values of a section that is not built as a model (relative to
// the centroid; lengths and values in the caller's unit).
enum {
    GENERATOR_GIVEN_A,
    GENERATOR_GIVEN_I_Y,
    GENERATOR_GIVEN_W_Y_TOP,      // W_y at the top fibre (positive)
    GENERATOR_GIVEN_W_Y_BOTTOM,   // at the bottom fibre (negative)
    GENERATOR_GIVEN_SHEAR_AREA_Z,
    GENERATOR_GIVEN_I_Z,
    GENERATOR_GIVEN_W_Z_1,        // W_z at the side of largest y
    GENERATOR_GIVEN_W_Z_2,        // at the side of smallest y
    GENERATOR_GIVEN_SHEAR_AREA_Y,
    GENERATOR_GIVEN_W_T,          // torsion modulus
    GENERATOR_GIVEN_I_T,
    GENERATOR_GIVEN_Y_S,
    GENERATOR_GIVEN_Z_S,
    GENERATOR_GIVEN_Y_MIN,        // extreme fibres
    GENERATOR_GIVEN_Y_MAX,
    GENERATOR_GIVEN_Z_MIN,
    GENERATOR_GIVEN_Z_MAX,
    GENERATOR_GIVEN_VALUES        // seventeen values
};

struct GeneratorPlateRow {
    int kind;                     // GENERATOR_PLATE_*
    double c_t;                   // c/t ratio
    int first_point, last_point;  // stress points at the element's start and end
    double a, b;                  // fractions cut off at the start and the end
};

struct GeneratorStressPoint {
    double y, z;
    double omega;              // warping ordinate
    double t;                  // plate thickness (given values: the smallest thickness)
    double flow;               // unit shear flow of the station (see Fill_DWQB_Unit_Stress_Tables)
    double unit[GENERATOR_UNITS];
    double sigma, tau, sigma_v;  // results of the last Calc_DWQB_Section_Stresses
};

struct GeneratorTables {
    int force_type;  // stored by the generator after a successful build, 0 otherwise
    int row_count;
    GeneratorPlateRow rows[GENERATOR_MAX_ROWS];
    double alpha, y_s, z_s, y_M, z_M;  // section constants of the unit-stress tables
    int line_count, station_count, point_count;
    int given_values;                  // 1 when given section values were stored
    double omega_a[GENERATOR_MAX_ROWS], omega_e[GENERATOR_MAX_ROWS];
    double warping_value[GENERATOR_MAX_ROWS];  // the line's St Venant value (flow per torque)
    GeneratorStressPoint points[GENERATOR_MAX_POINTS];
    double cos_alpha, sin_alpha;
    double extremes[GENERATOR_EXTREMES];
    int extreme_points[GENERATOR_EXTREMES];
};

// The one table block of the program.
GeneratorTables* Get_Generator_Tables(void);

// Type 0, counts 0, flag 0, all tables 0, cos alpha = 1.  Returns 0.
int Clear_Generator_Tables(void);

// Writes a section given by its values (GENERATOR_GIVEN_*) into DWQBResults and the tables:
// A, I_y and I_z in the reference, centroidal and principal entries, the moduli W_y, the
// centroid, the extent in z and the given-values flag.  Force types 1, 2, 5, 6 and 7 (a bar
// treated as doubly or point-symmetric): four stress points at the corners, I_t, the moduli W_z
// and the extent in y as well; any other type two points at (0, z_max) and (0, z_min).  Each
// coefficient is 0 where its divisor is 0.  Leaves the stored force-transformation type alone.
void Set_DWQB_Given_Section_Values(const double given[GENERATOR_GIVEN_VALUES], int force_type);

// The force-transformation type under which a closed-formula bar (shape 1 rectangle or 4 circle
// of Calc_Shape_Section_Values) is evaluated for the caller's type: 1 becomes 5 and 2 becomes 6
// (the resultant shear force on 1.5 / A); 7 (resultant moment on one modulus) stays 7 only for
// the circle, whose every diameter is an axis of symmetry; a rectangle, square or not, takes 5
// and checks M_y and M_z each with its own modulus.  Other types are returned as they are.
int Closed_Formula_Bar_Force_Type(int shape, int type);

// Transforms the forces by the stored type with the section's cos alpha and sin alpha, fills
// sigma, tau and sigma_v of every stress point and the extremes.  Forces in the unit of the
// coefficients (the cross-section records: kN, kNcm; stresses times 10 in N/mm²).  Returns 0.
int Calc_DWQB_Section_Stresses(double N, double V_y, double V_z, double M_t, double M_y, double M_z,
                               double M_tw, double M_w);
// The same with M_t,w = 0.
int Calc_DWQB_Section_Stresses_7(double N, double V_y, double V_z, double M_t, double M_y, double M_z,
                                 double M_w);

// The plate row: its kind, -2 (with 0 in every given output) when the row does not exist or has
// no plate element.  c_t: the row's ratio, at least 1; sigma_start, sigma_end: sigma of the
// row's first and last stress point times 10 (N/mm²), taken at the row's fractions a and b when
// they are not 0.  Any output may be null.
int Get_DWQB_Section_Line_Stresses(int row, double* c_t, double* sigma_start, double* sigma_end);

// Transforms the eight forces (GENERATOR_FORCE_*) in place by the type with the given angle
// (type 4 leaves them unchanged here).  Returns 1.
int Transform_Section_Internal_Forces(double forces[GENERATOR_FORCES], double angle, int type);

// Moves internal forces from the centroid S (N, M_y, M_z) and the shear centre M (V_y, V_z, M_x,
// M_w) to the reference point P: shifting the shear centre by (dy, dz) = P - M adds
// -V_z dy + V_y dz to M_x and -M_y dy - M_z dz to M_w; shifting the centroid by P - S adds N dy
// to M_z and -N dz to M_y; N omega is added to M_w; then (V_y, V_z) and (M_y, M_z) are turned
// by the angle; M_t passes unchanged.  Transform_Forces_From_Reference undoes it (turn back
// first, then the shifts with opposite signs).  Null pointers are not allowed.
void Transform_Forces_To_Reference(double y_S, double z_S, double y_M, double z_M, double omega, double angle,
                                   double y_P, double z_P, double* N, double* V_y, double* V_z, double* M_t,
                                   double* M_y, double* M_z, double* M_x, double* M_w);
void Transform_Forces_From_Reference(double y_S, double z_S, double y_M, double z_M, double omega, double angle,
                                     double y_P, double z_P, double* N, double* V_y, double* V_z, double* M_t,
                                     double* M_y, double* M_z, double* M_x, double* M_w);
