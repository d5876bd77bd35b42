// Checks shared by the fuzz targets of the national-annex readers: the ranges that every set read
// soundly, and every set a position or the old store gives, keeps.
#pragma once

#include <cstring>

#include "fuzz/fuzz_support.h"
#include "nad/nad.h"

inline bool Fuzz_Is_One_Line(const char* name) { return std::strpbrk(name, "\r\n") == nullptr; }

inline void Fuzz_Check_NAD_Records(const NADEC2Record& ec2, const NADEC3Record& ec3, const NADEC5Record& ec5) {
    NADEC2Record c2 = ec2;
    NADEC3Record c3 = ec3;
    NADEC5Record c5 = ec5;
    FUZZ_CHECK(Check_NAD_EC2_Ranges(&c2, 0) == 0);
    FUZZ_CHECK(Check_NAD_EC3_Ranges(&c3, 0) == 0);
    FUZZ_CHECK(Check_NAD_EC5_Ranges(&c5, 0) == 0);
}

inline void Fuzz_Check_NAD_Set(const NADSet& set) {
    FUZZ_CHECK(set.number >= 0);
    FUZZ_CHECK(strnlen(set.name, sizeof set.name) < sizeof set.name && Fuzz_Is_One_Line(set.name));
    Fuzz_Check_NAD_Records(set.ec2, set.ec3, set.ec5);
    FUZZ_CHECK(Is_NAD_Partial_Factor(set.ec6.gamma_M_persistent) && Is_NAD_Partial_Factor(set.ec6.gamma_M_accidental));
    FUZZ_CHECK(Is_NAD_Partial_Factor(set.ec6.gamma_M_seismic) && Is_NAD_Partial_Factor(set.ec6.gamma_M_sls));
    FUZZ_CHECK(Has_Valid_NAD_EC9_Factors(&set.ec9) == 1);
}
