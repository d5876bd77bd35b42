// Closed-formula section values: the solid bars (rectangle, circle with or without a bore) and
// the parametric standard shapes summed from rectangles, without root radii.  Pure functions: no
// state, no allocation, no messages.  Lengths come in the caller's unit (the section generator
// passes cm) and the results follow from it (cm², cm³, cm⁴).
#pragma once

// Shapes of Calc_Shape_Section_Values.
enum { SHAPE_RECTANGLE = 1, SHAPE_CIRCLE = 4 };

// Positions of the values of Calc_Shape_Section_Values.  Rectangle a x t: y across the width a,
// z along the height t; circle: outer diameter D.
enum ShapeSectionValue {
    SHAPE_VALUE_A = 0,
    SHAPE_VALUE_W_T = 1,              // torsion modulus
    SHAPE_VALUE_W_Y_AT_Z_MAX = 2,     // modulus about y at z = +t/2
    SHAPE_VALUE_W_Y_AT_Z_MIN = 3,     // at z = -t/2 (negative)
    SHAPE_VALUE_W_Z_AT_Y_MAX = 4,     // modulus about z at y = +a/2
    SHAPE_VALUE_W_Z_AT_Y_MIN = 5,     // at y = -a/2 (negative)
    SHAPE_VALUE_SHEAR_AREA_1 = 6,     // the two shear areas (equal for these bars)
    SHAPE_VALUE_SHEAR_AREA_2 = 7,
    SHAPE_VALUE_I_Y = 8,
    SHAPE_VALUE_I_Z = 9,
    SHAPE_VALUE_I_T = 10,
    SHAPE_VALUE_CENTROID_Y = 11,      // centroid y (0)
    SHAPE_VALUE_CENTROID_Z = 12,      // centroid z, from the edge of smallest z
    SHAPE_VALUE_Y_MIN = 13,           // extreme y and z of the outline
    SHAPE_VALUE_Y_MAX = 14,
    SHAPE_VALUE_Z_MIN = 15,
    SHAPE_VALUE_Z_MAX = 16,
    SHAPE_SECTION_VALUE_COUNT = 17,
};

// Value sets of Calc_Profile_Formula_Values (8 and 0x10 are accepted and deliver nothing).
enum {
    FORMULA_SET_BASIC = 2,
    FORMULA_SET_TORSION = 4,
    FORMULA_SET_WARPING = 8,
    FORMULA_SET_PLASTIC = 0x10,
};

// Positions of ProfileFormulaValues::values.  eta and zeta are the coordinates along the first
// and the second principal axis from the centroid.
enum ProfileFormulaValue {
    FORMULA_VALUE_WIDTH = 0,          // type 13: the larger flange width
    FORMULA_VALUE_HEIGHT = 1,
    FORMULA_VALUE_A = 2,
    FORMULA_VALUE_Y_S = 3,            // centroid from the centre of the bounding box
    FORMULA_VALUE_Z_S = 4,
    FORMULA_VALUE_I_T = 5,
    FORMULA_VALUE_ALPHA = 6,          // principal angle, radians, within [-pi/4, pi/4]
    FORMULA_VALUE_I_1 = 7,            // about the first principal axis (y when alpha = 0)
    FORMULA_VALUE_I_2 = 8,
    FORMULA_VALUE_W_1_ZETA_MAX = 9,   // I_1 / zeta_max
    FORMULA_VALUE_W_1_ZETA_MIN = 10,  // I_1 / zeta_min (negative)
    FORMULA_VALUE_W_2_ETA_MAX = 11,   // I_2 / eta_max
    FORMULA_VALUE_W_2_ETA_MIN = 12,   // I_2 / eta_min (negative)
    FORMULA_VALUE_W_PL_1 = 13,        // plastic moduli: never computed, 0
    FORMULA_VALUE_W_PL_2 = 14,
    FORMULA_VALUE_I_W = 15,           // warping constant: never computed, 0
    FORMULA_VALUE_COUNT = 16,
};

// Result block of Calc_Profile_Formula_Values: flags (2 basic set computed, 4 torsion constant
// computed) and the values at the positions above.
struct ProfileFormulaValues {
    int flags;
    double values[FORMULA_VALUE_COUNT];
};

// Saint-Venant torsion of a solid rectangle with sides a and b by its series: writes I_t and
// returns the torsion modulus W_t.  Both 0 unless both sides are positive.
double Calc_Rectangle_Torsion_Series(double a, double b, double* I_t);

// Section values of a solid bar: shape 1 rectangle (dims: width a, height t) or 4 circle (dims:
// outer diameter D, bore diameter d, 0 for a solid bar).  Fills the first count of the 17
// values (positions SHAPE_VALUE_A to SHAPE_VALUE_Z_MAX).  Values past 16 become 0; a modulus
// whose fibre distance is 0 is 0; another shape gives zeros.  Returns 0.
int Calc_Shape_Section_Values(int shape, const float* dims, double* values, int count);

// Basic values (set 2) and torsion constant (set 4) of the parametric shapes from their plate
// dimensions d0.. (types 1 I, 2 T, 3 channel, 4 rectangular hollow, 5 angle, 6 Z, 7 round tube,
// 13 I with unequal flanges).  Returns 1 for those types, else 0; a null block is not touched,
// otherwise it is zeroed first.  Null dims give 0.
int Calc_Profile_Formula_Values(int type, const float* dims, int sets, ProfileFormulaValues* block);
