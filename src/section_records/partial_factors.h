// Partial safety factors gamma_M of a position or a joint record: taken from the active
// national-annex set ("genormt", mode non-zero) or entered by the user (mode 0).
//
// The nine factors gamma_M0 .. gamma_M3_ser form the block that Get_Partial_Factors_from_NAD
// fills; records that keep only this block hold it as an array of nine doubles in the same
// order.  source tells which Eurocode record of the set fills the factors (0 EN 1993, 2
// EN 1999); it is not stored in the file.  Every factor is 0 or more: the input fields hold
// them there.
#pragma once

#include <cstdio>

enum {
    PARTIAL_FACTOR_SET_VERSION = 3,
    PARTIAL_FACTOR_BLOCK_SIZE = 9,
    PARTIAL_FACTORS_EC3 = 0,
    PARTIAL_FACTORS_EC9 = 2,
};

struct PartialFactorSet {
    int mode;             // 0: the user's factors; non-zero: from the national-annex set
    double gamma_M0;      // EN 1993-1-1 6.1(1): resistance of cross-sections
    double gamma_M1;      // resistance of members to instability
    double gamma_M2;      // bolts, welds, plates in bearing
    double gamma_M3;      // EN 1993-1-8 2.2(2): slip resistance, category C
    double gamma_M4;      // bearing of injection bolts
    double gamma_M5;      // joints of hollow sections
    double gamma_M6_ser;  // pins at serviceability
    double gamma_M7;      // preload of high-strength bolts
    double gamma_M3_ser;  // slip resistance at serviceability, category B
    double gamma_M_ser;   // EN 1993-6 7.5(1): serviceability
    double gamma_M_fi;    // EN 1993-1-2 2.3(1): members in fire
    int source;           // 0 EC3 record, 2 EC9 record of the set
};

// Fills the nine-factor block factors[0..8] from the active set: source 0 all nine from the
// EC3 record, source 2 the first two from the EC9 record; any other source zeroes the nine and
// returns null.  Without a record the factors stay.  Returns the record used (or null).
const void* Get_Partial_Factors_from_NAD(int source, double* factors);
// Nothing for a null set or mode 0 (returns 0).  Otherwise reloads the factors of the set's
// source as above and gamma_M_ser, gamma_M_fi from the EC3 record (0 without one); returns 1.
int Refresh_Partial_Factor_Set(PartialFactorSet* set);
// gamma_M,ser and gamma_M,fi of the active set's EC3 record; 0 without a record.
double Get_NAD_Gamma_M_ser(void);
double Get_NAD_Gamma_M_fi(void);

// mode, every factor and source := 0.
void Clear_Partial_Factor_Set(PartialFactorSet* set);
// Clears the destination, then copies mode, the factors and source of the source set.
void Copy_Partial_Factor_Set(const PartialFactorSet* source, PartialFactorSet* destination);
// 1 when both exist, the modes are equal and all eleven factors agree within 0.01; else 0.
int Compare_Partial_Factor_Sets(const PartialFactorSet* a, const PartialFactorSet* b);

// Text sub-record of version 3; the reader takes versions 0 to 3 (nine, ten, eleven or twelve
// reals), does not clear the set first and leaves source alone.  1 on an error, else 0.  A
// factor that is no finite number is a read error (the factors read before it stay); a
// negative factor is read as 0, as the input field holds it.
int Write_Partial_Factor_Set(FILE* file, const PartialFactorSet* set);
int Read_Partial_Factor_Set(FILE* file, PartialFactorSet* set);

// One print-list line per factor that flags selects (0: the usual ten); user factors are
// announced first.  Nothing for a null set or stream.
void Print_Partial_Factor_Set(const PartialFactorSet* set, FILE* stream, int flags);
