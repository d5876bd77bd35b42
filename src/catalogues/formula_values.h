// Closed-formula section values: the solid bars (rectangle, circle with or without a bore) and
// the parametric standard shapes summed from rectangles, without root radii.  Pure functions: no
// state, no allocation, no messages.  Lengths come in the caller's unit (the section generator
// passes cm) and the results follow from it (cm², cm³, cm⁴).
#pragma once

// Shapes of Calc_Shape_Section_Values.
enum { SHAPE_RECTANGLE = 1, SHAPE_CIRCLE = 4, SHAPE_SECTION_VALUE_COUNT = 17 };

// Value sets of Calc_Profile_Formula_Values (8 and 0x10 are accepted and deliver nothing).
enum {
    FORMULA_SET_BASIC = 2,
    FORMULA_SET_TORSION = 4,
    FORMULA_SET_WARPING = 8,
    FORMULA_SET_PLASTIC = 0x10,
};

// Result block of Calc_Profile_Formula_Values: flags (2 basic set computed, 4 torsion constant
// computed) and 16 values: 0 width, 1 height, 2 A, 3 y_s and 4 z_s from the centre of the
// bounding box, 5 I_t, 6 principal angle alpha (radians, within [-pi/4, pi/4]), 7 I_1, 8 I_2,
// 9 I_1/zeta_max, 10 I_1/zeta_min (negative), 11 I_2/eta_max, 12 I_2/eta_min (negative),
// 13 and 14 plastic moduli and 15 warping constant (never computed, 0).
struct ProfileFormulaValues {
    int flags;
    double values[16];
};

// Saint-Venant torsion of a solid rectangle with sides a and b by its series: writes I_t and
// returns the torsion modulus W_t.  Both 0 unless both sides are positive.
double Calc_Rectangle_Torsion_Series(double a, double b, double* I_t);

// Section values of a solid bar: shape 1 rectangle (dims: width a, height t) or 4 circle (dims:
// outer diameter D, bore diameter d, 0 for a solid bar).  Fills the first count of the 17
// values: 0 A, 1 W_t, 2 / 3 W_y at z = +t/2 / -t/2 (negative), 4 / 5 W_z at y = +a/2 / -a/2,
// 6 / 7 shear areas, 8 I_y, 9 I_z, 10 I_t, 11 / 12 centroid y, z from the edge of smallest z,
// 13 / 14 smallest and largest y, 15 / 16 smallest and largest z.  Values past 16 become 0; a
// modulus whose fibre distance is 0 is 0; another shape gives zeros.  Returns 0.
int Calc_Shape_Section_Values(int shape, const float* dims, double* values, int count);

// Basic values (set 2) and torsion constant (set 4) of the parametric shapes from their plate
// dimensions d0.. (types 1 I, 2 T, 3 channel, 4 rectangular hollow, 5 angle, 6 Z, 7 round tube,
// 13 I with unequal flanges).  Returns 1 for those types, else 0; a null block is not touched,
// otherwise it is zeroed first.  Null dims give 0.
int Calc_Profile_Formula_Values(int type, const float* dims, int sets, ProfileFormulaValues* block);
