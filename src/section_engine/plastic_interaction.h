// Plastic interaction of standard section types: whether N, M and V can be carried together
// plastically by a section of one of five standard types, and the limit moment under the given
// N and V, by closed interaction formulas (the four-range table of DIN 18800-1 Table 16 for
// type 1, the exact stress blocks of an idealised I for types 2 to 4 as in EN 1993-1-1 6.2.9.1,
// the thin-walled round tube for type 5).  Also the three small members of the check module:
// the installable part lookup, the reset of its shared result area and the sign transfer.
#pragma once

// Section description of one type (InteractionValues); the positions' meaning depends on the
// type (f is the design yield strength, W the elastic section modulus):
//   type 1 (four-range table):  b0 A, b1 * b2 the shear area, b3 W_pl, b4 f;
//   type 2 (two flanges, web):  b0 first flange area, b1 second flange area, b2 web (shear)
//                               area, b3 lever arm h between the flange centroids, b4 f;
//   type 3 (equal flanges):     b0 A, b1 web (shear) area, b2 height h, b4 f;
//   type 4 (weak axis):         b0 area of one flange, b1 web area, b2 flange width b, b4 f,
//                               b5 W;
//   type 5 (round tube):        b0 diameter D, b1 wall thickness t, b4 f, b5 W.
// f times an area is a force in the unit of N and V, f times an area times a length a moment in
// the unit of M, and 1e-6 f W a moment in the unit of M (the checks pass kN and kNm).
struct InteractionValues {
    double b[6];
};

// Result codes of Check_Section_Type_Interaction.
enum {
    INTERACTION_UNKNOWN_TYPE = -1,
    INTERACTION_CHECKED = 0,        // limit moment and utilisation valid
    INTERACTION_NORMAL_FORCE = 1,   // normal force ratio too large
    INTERACTION_SHEAR = 2,          // shear ratio too large
    INTERACTION_FLANGE_FORCE = 3,   // type 2: signed normal force ratio too large
    INTERACTION_MOMENT = 4,         // type 5: moment ratio too large
};

// Shear ratio at which the four-range table of type 1 ends (V/V_pl <= 0.9).
constexpr double INTERACTION_TABLE_SHEAR_LIMIT = 0.9;

// Checks N, M, V against the section of the type (1 to 5).  An unknown type returns -1 with
// *U = 0 and nothing else written.  Otherwise *U = -1, *exceeded = 0 and *M_gr = M first; code 0
// then gives the limit moment signed like M, the utilisation max(|M / M_gr|, v, n) and
// *exceeded = 1 when |M| > |M_gr| or U >= 1.  A limit moment that is not positive (the normal
// and shear forces alone exhaust the section) is a failure: *M_gr = 0, *exceeded = 1 and U is at
// least 1 (type 1: the table's interaction value 0.8 |M|/M_pl + 0.89 n + 0.33 v).  Codes 1 to 4
// leave *M_gr = M and *exceeded = 0 and write the exceeded ratio to *U and (ratio, limit) to
// ratio_pair when it is given (type 1 shear: U = v / 0.9 and the pair (v, 0.9)).
int Check_Section_Type_Interaction(double N, double M, double V, const InteractionValues* values, int type,
                                   double* M_gr, int* exceeded, double* U, double ratio_pair[2]);

// A part lookup of the check module: the three records that belong to an index.
typedef int (*CheckPartLookup)(int index, void** first, void** second, void** third);

// The check module's shared result area: three blocks of words, all 0 at program start; the last
// word of the third block is the installed part lookup.
struct CheckResultArea {
    long first[16];
    long second[16];
    long third[13];
    CheckPartLookup lookup;
};

// The one result area of the program.
CheckResultArea* Get_Check_Result_Area(void);

// Installs a part lookup (null removes it); returns the one installed before.
CheckPartLookup Install_Check_Part_Lookup(CheckPartLookup lookup);

// The installed lookup's result for the index and outputs; 0 with the outputs untouched when
// none is installed.
int Lookup_Check_Part(int index, void** first, void** second, void** third);

// Sets the whole result area, the installed lookup included, to zero.
void Reset_Check_Result_Area(void);

// |a| when b >= 0, -|a| otherwise (also when b is not a number).
double Transfer_Sign(double a, double b);
