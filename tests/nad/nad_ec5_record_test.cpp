// EN 1995 record: section bytes, round trip, the seventeen versions and their completion.
#include "nad/nad_ec5_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "test_support.h"

namespace {

std::string Written(const NADEC5Record& record) {
    return Text_Written_By([&](FILE* f) { EXPECT_GT(Write_NAD_EC5(f, &record), 0); });
}

NADEC5Record Read_From(const std::string& text, int* result = nullptr) {
    NADEC5Record record;
    int r = Read_From_Text(text, [&](FILE* f) { return Read_NAD_EC5(f, &record, 1); });
    if (result != nullptr) *result = r;
    return record;
}

// A section of version v as the environment's writers of that version wrote it; the values are
// chosen so that each one shows whether it came from the file.
std::string Section_Of_Version(int v, int flags) {
    std::string s = " " + std::to_string(v) + "\n " + std::to_string(flags) + "\n";
    if (v == 0) s += " 9.99\n";
    if (v >= 1) s += " 1\n 0 0.67 0.67 1.00\n";
    if (v >= 2) s += " 1\n";
    if (v >= 3) s += " 1.11 1.12 1.21 1.31 1.32 1.33\n 1.34 1.35 1.36 1.26 1.01\n 1.37 1.38\n 1\n";
    if (v >= 4) s += " 1\n";
    if (v >= 5) s += " 1\n";
    if (v >= 6) s += " 1 1\n";
    if (v >= 7)
        s += " 1 1.31 1.32 1.02\n 0.61 0.71 0.81 0.91 1.11\n 0.62 0.72 0.82 0.92 1.12\n"
             " 0.51 0.56 0.66 0.71 0.91\n 0.61 0.81 2.01\n 301 201 302 151 101 152";
    if (v >= 8) s += " 2 0.68 1.01";
    if (v >= 9) s += " 2";
    if (v >= 10) s += " 0 1.05\n";
    if (v >= 11) s += " 0  \n";
    if (v >= 12) s += " 0  \n";
    if (v >= 13) s += " 0  \n";
    if (v >= 14) s += " 0  \n";
    if (v >= 15) s += " 0.10 1.50\n";
    if (v >= 16) s += " 1.10\n";
    if (v >= 17) s += " 1.40 \n";
    return s;
}

}  // namespace

TEST(NadEc5Record, WritesTheSectionBytesOfVersion17) {
    NADEC5Record record;
    Reset_NAD_EC5(&record);
    EXPECT_EQ(Written(record),
              " 17\n 0\n 0\n 0 0.670000 0.670000 1.000000\n 0\n"
              " 1.300000 1.300000 1.200000 1.300000 1.300000 1.300000\n"
              " 1.300000 1.300000 1.300000 1.250000 1.000000\n 1.300000 1.300000\n"
              " 0\n 0\n 0\n 0 0\n 0 1.30 1.30 1.00\n"
              " 0.60 0.70 0.80 0.90 1.10\n 0.60 0.70 0.80 0.90 1.10\n 0.50 0.55 0.65 0.70 0.90\n"
              " 0.60 0.80 2.00\n"
              " 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00\n"
              " 0  \n 0  \n 0  \n 0  \n 0.150000 2.000000 1.000000\n 1.300000 \n");
}

TEST(NadEc5Record, CrackFactorLineForOlderReaders) {
    NADEC5Record record;
    Reset_NAD_EC5(&record);
    record.k_cr_mode = 2;
    EXPECT_NE(Written(record).find("\n 0 0.670000 0.670000 1.000000\n"), std::string::npos);
    record.k_cr_mode = 0;
    EXPECT_NE(Written(record).find("\n 1 0.670000 0.670000 1.000000\n"), std::string::npos);
}

TEST(NadEc5Record, WritesAndReadsBackEqual) {
    NADEC5Record a;
    Reset_NAD_EC5(&a);
    a.flags = 1;
    a.na1_load_duration = a.na11_nail_penetration = a.na4_kmod = a.na15_nails = 1;
    a.threaded_rods_na = a.ltb_na = a.simplified_fasteners_na = a.na1_index_b = 1;
    a.gamma_M_lvl = 1.21;
    a.gamma_M_punched_plates = 1.27;
    a.gamma_M_solid = 1.31;
    a.gamma_M_glulam = 1.32;
    a.gamma_M_accidental = 1.01;
    a.gamma_M_fire = 1.05;
    a.fire_option = 0;
    a.k_mod[EC5_INSTANTANEOUS][EC5_SERVICE_CLASS_3] = 0.95;
    a.k_def[EC5_SERVICE_CLASS_2] = 0.85;
    a.w_limits[EC5_W_NET_FIN][EC5_CANTILEVER] = 175;
    a.k_cr_mode = 2;
    a.w_net_fin_combination = 2;
    a.k_cr_solid = 0.7;
    a.na20_reduction = a.na21_increase = a.na816_tension = a.na86_hole = 1;
    a.k_shape_factor = 0.05;
    a.k_shape_max = 1.3;
    a.nci_633_factor = 1.2;
    a.gamma_M_clt = 1.25;
    int result = -1;
    NADEC5Record b = Read_From(Written(a), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(b.version, 17);
    EXPECT_EQ(Compare_NAD_EC5(&a, &b), 0);
    EXPECT_EQ(b.fire_option, 0);
    EXPECT_DOUBLE_EQ(b.gamma_M_fire, 1.05);
    EXPECT_DOUBLE_EQ(b.w_limits[EC5_W_NET_FIN][EC5_CANTILEVER], 175);
    EXPECT_DOUBLE_EQ(b.k_mod[EC5_INSTANTANEOUS][EC5_SERVICE_CLASS_3], 0.95);
}

// Per version and flags word: what the file gives and what the completion sets.
TEST(NadEc5Record, ReadsEveryVersionAndCompletesTheOlderOnes) {
    struct Case {
        int version, flags;
        int na21, na20, na816, na86;
        double k_shape_factor, k_shape_max;
        double gamma_M_lvl, gamma_M_solid, k_mod_00;
        int k_cr_mode;
        double gamma_M_fire, nci, clt;
    } cases[] = {
        // version 0: flags and one ignored value, then the completion
        {0, 1, 1, 1, 1, 1, 0.05, 1.3, 1.20, 1.30, 0.60, 1, 1.00, 1.00, 1.30},
        {0, 0, 0, 0, 0, 0, 0.15, 2.0, 1.20, 1.30, 0.60, 1, 1.00, 1.00, 1.30},
        {2, 1, 1, 1, 1, 1, 0.05, 1.3, 1.20, 1.30, 0.60, 1, 1.00, 1.00, 1.30},
        // version 6: solid timber and kmod keep their defaults although the section names values
        {6, 0, 0, 0, 0, 0, 0.15, 2.0, 1.21, 1.30, 0.60, 1, 1.00, 1.00, 1.30},
        {7, 1, 1, 1, 1, 1, 0.05, 1.3, 1.21, 1.31, 0.61, 1, 1.00, 1.00, 1.30},
        {10, 1, 1, 1, 1, 1, 0.05, 1.3, 1.21, 1.31, 0.61, 2, 1.05, 1.00, 1.30},
        {10, 0, 0, 0, 0, 0, 0.15, 2.0, 1.21, 1.31, 0.61, 2, 1.05, 1.00, 1.30},
        // version 12: NA.21 and NA.20 from the file (0), the other two from the flags word
        {12, 1, 0, 0, 1, 1, 0.05, 1.3, 1.21, 1.31, 0.61, 2, 1.05, 1.00, 1.30},
        {14, 1, 0, 0, 0, 0, 0.05, 1.3, 1.21, 1.31, 0.61, 2, 1.05, 1.00, 1.30},
        // from version 15 on nothing is completed
        {15, 1, 0, 0, 0, 0, 0.10, 1.5, 1.21, 1.31, 0.61, 2, 1.05, 1.00, 1.30},
        {16, 0, 0, 0, 0, 0, 0.10, 1.5, 1.21, 1.31, 0.61, 2, 1.05, 1.10, 1.30},
        {17, 1, 0, 0, 0, 0, 0.10, 1.5, 1.21, 1.31, 0.61, 2, 1.05, 1.10, 1.40},
    };
    for (const auto& c : cases) {
        int result = -1;
        NADEC5Record r = Read_From(Section_Of_Version(c.version, c.flags), &result);
        std::string name = "version " + std::to_string(c.version) + " flags " + std::to_string(c.flags);
        EXPECT_EQ(result, 0) << name;
        EXPECT_EQ(r.version, c.version) << name;
        EXPECT_EQ(r.flags, c.flags) << name;
        EXPECT_EQ(r.na21_increase, c.na21) << name;
        EXPECT_EQ(r.na20_reduction, c.na20) << name;
        EXPECT_EQ(r.na816_tension, c.na816) << name;
        EXPECT_EQ(r.na86_hole, c.na86) << name;
        EXPECT_DOUBLE_EQ(r.k_shape_factor, c.k_shape_factor) << name;
        EXPECT_DOUBLE_EQ(r.k_shape_max, c.k_shape_max) << name;
        EXPECT_DOUBLE_EQ(r.gamma_M_lvl, c.gamma_M_lvl) << name;
        EXPECT_DOUBLE_EQ(r.gamma_M_solid, c.gamma_M_solid) << name;
        EXPECT_DOUBLE_EQ(r.k_mod[EC5_PERMANENT][EC5_SERVICE_CLASS_1], c.k_mod_00) << name;
        EXPECT_EQ(r.k_cr_mode, c.k_cr_mode) << name;
        EXPECT_DOUBLE_EQ(r.gamma_M_fire, c.gamma_M_fire) << name;
        EXPECT_DOUBLE_EQ(r.nci_633_factor, c.nci) << name;
        EXPECT_DOUBLE_EQ(r.gamma_M_clt, c.clt) << name;
    }
}

TEST(NadEc5Record, Version7ReadsKmodPerServiceClassAndDeflectionLimitsPerSpan) {
    NADEC5Record r = Read_From(Section_Of_Version(7, 0));
    EXPECT_DOUBLE_EQ(r.k_mod[EC5_INSTANTANEOUS][EC5_SERVICE_CLASS_1], 1.11);
    EXPECT_DOUBLE_EQ(r.k_mod[EC5_LONG_TERM][EC5_SERVICE_CLASS_2], 0.72);
    EXPECT_DOUBLE_EQ(r.k_mod[EC5_MEDIUM_TERM][EC5_SERVICE_CLASS_3], 0.66);
    EXPECT_DOUBLE_EQ(r.k_def[EC5_SERVICE_CLASS_3], 2.01);
    EXPECT_DOUBLE_EQ(r.w_limits[EC5_W_FIN][EC5_SPAN], 201);
    EXPECT_DOUBLE_EQ(r.w_limits[EC5_W_NET_FIN][EC5_CANTILEVER], 152);
    EXPECT_DOUBLE_EQ(r.gamma_M_accidental, 1.02);
    EXPECT_DOUBLE_EQ(r.gamma_M_punched_plates, 1.26);
}

TEST(NadEc5Record, ShortSectionKeepsWhatItReadWithoutCompletion) {
    std::string section = Section_Of_Version(10, 1);
    section = section.substr(0, section.find(" 2 0.68"));  // ends behind the deflection limits
    int result = -1;
    NADEC5Record r = Read_From(section, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.version, 10);
    EXPECT_DOUBLE_EQ(r.w_limits[EC5_W_NET_FIN][EC5_CANTILEVER], 152);
    EXPECT_EQ(r.k_cr_mode, 1);
    EXPECT_EQ(r.na20_reduction, 0);
    EXPECT_DOUBLE_EQ(r.k_shape_factor, 0.15);
}

TEST(NadEc5Record, CompareSkipsOldVersionsAndTheFireValues) {
    NADEC5Record a, b;
    Reset_NAD_EC5(&a);
    Reset_NAD_EC5(&b);
    b.gamma_M_fire = 1.2;
    b.fire_option = 0;
    EXPECT_EQ(Compare_NAD_EC5(&a, &b), 0);
    b.k_mod[EC5_MEDIUM_TERM][EC5_SERVICE_CLASS_2] += 0.0001;
    EXPECT_EQ(Compare_NAD_EC5(&a, &b), 1);
    a.version = b.version = 9;
    EXPECT_EQ(Compare_NAD_EC5(&a, &b), 0);
    b.version = 17;
    Copy_NAD_EC5(&a, &b);
    EXPECT_EQ(a.version, 9);
    a.version = 10;
    EXPECT_EQ(Compare_NAD_EC5(&a, &b), 0);
}

TEST(NadEc5Record, OldStoreBlockBehindItsKeyword) {
    std::string block = " EC3-8 Parameter\n 1\n EC5 Parameter\n" + Section_Of_Version(7, 1) + "\n Lastfaktoren 1\n";
    NADEC5Record r;
    EXPECT_EQ(Read_From_Text(block, [&](FILE* f) { return Read_NAD_EC5(f, &r, 0); }), 0);
    EXPECT_EQ(r.version, 7);
    EXPECT_DOUBLE_EQ(r.gamma_M_solid, 1.31);
    EXPECT_EQ(r.na86_hole, 1);
    // Without the keyword before the next definition: the defaults, and nothing consumed.
    FILE* f = Stream_Of(" EC3-8 Parameter\n#NAD 3\n EC5 Parameter\n 17 1\n");
    EXPECT_EQ(Read_NAD_EC5(f, &r, 0), 1);
    EXPECT_EQ(Rest_Of(f), " EC3-8 Parameter\n#NAD 3\n EC5 Parameter\n 17 1\n");
    std::fclose(f);
    EXPECT_EQ(r.flags, 0);
    EXPECT_DOUBLE_EQ(r.gamma_M_lvl, 1.20);
}

// A switch outside its range makes the read fail (1); the field keeps the value as read.
TEST(NadEc5Record, SwitchesOutOfRangeFailTheRead) {
    const struct {
        const char* field;
        int NADEC5Record::*member;
        int stored;
        int result;
    } cases[] = {
        {"na1_load_duration", &NADEC5Record::na1_load_duration, 2, 1},
        {"na1_load_duration", &NADEC5Record::na1_load_duration, 1, 0},
        {"na11_nail_penetration", &NADEC5Record::na11_nail_penetration, -1, 1},
        {"na4_kmod", &NADEC5Record::na4_kmod, 2, 1},
        {"na15_nails", &NADEC5Record::na15_nails, 7, 1},
        {"threaded_rods_na", &NADEC5Record::threaded_rods_na, 2, 1},
        {"ltb_na", &NADEC5Record::ltb_na, 2, 1},
        {"simplified_fasteners_na", &NADEC5Record::simplified_fasteners_na, -1, 1},
        {"na1_index_b", &NADEC5Record::na1_index_b, 2, 1},
        {"k_cr_mode", &NADEC5Record::k_cr_mode, 0, 1},
        {"k_cr_mode", &NADEC5Record::k_cr_mode, 2, 0},
        {"k_cr_mode", &NADEC5Record::k_cr_mode, 3, 1},
        {"w_net_fin_combination", &NADEC5Record::w_net_fin_combination, 0, 1},
        {"w_net_fin_combination", &NADEC5Record::w_net_fin_combination, 2, 0},
        {"na20_reduction", &NADEC5Record::na20_reduction, 2, 1},
        {"na21_increase", &NADEC5Record::na21_increase, -1, 1},
        {"na816_tension", &NADEC5Record::na816_tension, 2, 1},
        {"na86_hole", &NADEC5Record::na86_hole, 1, 0},
        {"na86_hole", &NADEC5Record::na86_hole, 2, 1},
    };
    for (const auto& c : cases) {
        NADEC5Record written;
        Reset_NAD_EC5(&written);
        written.*c.member = c.stored;
        int result = -1;
        NADEC5Record r = Read_From(Written(written), &result);
        EXPECT_EQ(result, c.result) << c.field << " " << c.stored;
        EXPECT_EQ(r.*c.member, c.stored) << c.field;
    }
}

// A save keeps every digit: a value stands with the decimals of its row only when they hold it
// exactly.  This matters twice over: records compare exactly, and the section holds some values
// twice with fewer decimals in the place the reader takes (solid timber, glued laminated timber,
// accidental combinations in rows 6, 7 and 13; the crack factors in rows 4 and 20).
TEST(NadEc5Record, SaveKeepsEveryDigit) {
    NADEC5Record a;
    Reset_NAD_EC5(&a);
    a.gamma_M_solid = 1.23456789;
    a.gamma_M_glulam = 1.0 / 3.0;
    a.gamma_M_accidental = 1.05;
    a.k_cr_solid = 0.042;
    a.k_cr_other = 0.675;
    a.gamma_M_steel = 1.3000001;
    a.k_mod[EC5_SHORT_TERM][EC5_SERVICE_CLASS_2] = 0.625;
    a.w_limits[EC5_W_FIN][EC5_CANTILEVER] = 250.5;
    const std::string text = Written(a);
    EXPECT_NE(text.find("\n 0 1.23456789 0.3333333333333333 1.05\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 1 0.042 0.675 1 1 1.00\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n 1.3000001 1.300000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n 0.60 0.70 0.80 0.625 1.10\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 300 200 300 150 250.5 150 1 0.042"), std::string::npos) << text;
    int result = -1;
    NADEC5Record b = Read_From(text, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(b.gamma_M_solid, a.gamma_M_solid);
    EXPECT_EQ(b.gamma_M_glulam, a.gamma_M_glulam);
    EXPECT_EQ(b.k_cr_solid, 0.042);
    EXPECT_EQ(Compare_NAD_EC5(&a, &b), 0);
    EXPECT_EQ(Written(b), text);
}

// Old formats tell no damage: Check_NAD_EC5_Ranges gives each switch and partial factor out of
// range its default.
TEST(NadEc5Record, RangeRepairGivesTheDefaults) {
    NADEC5Record r;
    Reset_NAD_EC5(&r);
    r.k_cr_mode = 0;
    r.na15_nails = 3;
    r.gamma_M_fire = 0.0;
    r.gamma_M_clt = INFINITY;
    EXPECT_EQ(Check_NAD_EC5_Ranges(&r, 0), 4);
    EXPECT_EQ(Check_NAD_EC5_Ranges(&r, 1), 4);
    EXPECT_EQ(r.k_cr_mode, 1);
    EXPECT_EQ(r.na15_nails, 0);
    EXPECT_DOUBLE_EQ(r.gamma_M_fire, 1.0);
    EXPECT_DOUBLE_EQ(r.gamma_M_clt, 1.3);
    EXPECT_EQ(Has_Valid_NAD_EC5_Factors(&r), 1);
}

TEST(NadEc5Record, NewerSectionIsReported) {
    EXPECT_EQ([] {
        int result = -1;
        Read_From(Section_Of_Version(17, 0).replace(0, 3, " 18"), &result);
        return result;
    }(), 2);
}
