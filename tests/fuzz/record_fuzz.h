// Shared pieces of the fuzz targets of record sub-records: the text a record's writer makes, one
// input read into a record, checked and written, read and written again; and the ranges of a
// material record, which most records hold.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

#include "catalogues/catalogues.h"
#include "fuzz/fuzz_support.h"
#include "section_records/section_records.h"

// The text that write(stream, &record) puts out.
template <typename Record, typename Write>
std::string Fuzz_Record_Text(Write write, const Record& record) {
    return Fuzz_Written_Text([&](FILE* stream) { return write(stream, &record); });
}

// One input: the bytes read by read into a record that prepare made ready; after a successful
// read, check(record) and the round trip - the written text reads back, and the text written
// from that reads back and writes the same text.
template <typename Record, typename Prepare, typename Read, typename Write, typename Check>
void Fuzz_Record_Input(const uint8_t* data, size_t size, Prepare prepare, Read read, Write write, Check check) {
    Fuzz_Start_Input();
    Record record;
    prepare(&record);
    FILE* stream = Fuzz_Stream(data, size);
    int result = read(stream, &record);
    std::fclose(stream);
    if (result != 0) return;
    check(record);
    // The text written from the record reads back; the text written from that must read back to
    // itself.  The first text may differ from the second in the last printed digit of a derived
    // value (e.g. G of a material, derived again from the written, rounded E).
    const std::string first = Fuzz_Record_Text(write, record);
    Record again;
    prepare(&again);
    FUZZ_CHECK(Fuzz_Read_Text(first, [&](FILE* f) { return read(f, &again); }) == 0);
    const std::string text = Fuzz_Record_Text(write, again);
    Record back;
    prepare(&back);
    FUZZ_CHECK(Fuzz_Read_Text(text, [&](FILE* f) { return read(f, &back); }) == 0);
    FUZZ_CHECK(Fuzz_Record_Text(write, back) == text);
}

// A material as its reader leaves it: a grade of the steel list or the aluminium table, or a
// user alloy id; class A or B; finite reals; the name padded to 25 characters.
inline void Check_Material_Ranges(const MaterialRecord& m) {
    const bool table_row = m.grade >= 0 && m.grade < std::max<int>(STEEL_GRADE_LIST_COUNT, ALU_GRADE_ROWS);
    const bool user_alloy = m.grade >= ALU_GRADE_USER_BIT && m.grade <= (ALU_GRADE_USER_BIT | 0x7FFF);
    FUZZ_CHECK(table_row || user_alloy);
    FUZZ_CHECK(m.buckling_class == MATERIAL_BUCKLING_CLASS_A || m.buckling_class == MATERIAL_BUCKLING_CLASS_B);
    FUZZ_CHECK(All_Finite({m.f_y_1, m.f_u_1, m.f_y_2, m.f_u_2, m.f_y_3, m.f_u_3, m.E, m.beta_w, m.G, m.nu,
                                m.alpha_T}));
    FUZZ_CHECK(m.name[MATERIAL_NAME_SIZE - 1] == '\0' && std::strlen(m.name) == MATERIAL_NAME_SIZE - 1);
}
