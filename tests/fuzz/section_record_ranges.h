// Range checks of the fuzz targets that read records holding a material: the fields of a
// material record that a successful read leaves, and the reals of any record.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "catalogues/catalogues.h"
#include "fuzz/fuzz_support.h"
#include "section_records/section_records.h"

inline bool Fuzz_All_Finite(std::initializer_list<double> values) {
    for (double value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

// A material as its reader leaves it: a grade of the steel list or the aluminium table, or a
// user alloy id; class A or B; finite reals; the name padded to 25 characters.
inline void Check_Material_Ranges(const MaterialRecord& m) {
    const bool table_row = m.grade >= 0 && m.grade < std::max<int>(STEEL_GRADE_LIST_COUNT, ALU_GRADE_ROWS);
    const bool user_alloy = m.grade >= ALU_GRADE_USER_BIT && m.grade <= (ALU_GRADE_USER_BIT | 0x7FFF);
    FUZZ_CHECK(table_row || user_alloy);
    FUZZ_CHECK(m.buckling_class == MATERIAL_BUCKLING_CLASS_A || m.buckling_class == MATERIAL_BUCKLING_CLASS_B);
    FUZZ_CHECK(Fuzz_All_Finite({m.f_y_1, m.f_u_1, m.f_y_2, m.f_u_2, m.f_y_3, m.f_u_3, m.E, m.beta_w, m.G, m.nu,
                                m.alpha_T}));
    FUZZ_CHECK(m.name[MATERIAL_NAME_SIZE - 1] == '\0' && std::strlen(m.name) == MATERIAL_NAME_SIZE - 1);
}
