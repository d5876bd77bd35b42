// EN 1993 parameters of the national-annex sets: the "#EC3" section in its versions and old
// layouts, the writer's bytes and the comparison.
#include "nad/nad_ec3.h"

#include <gtest/gtest.h>

#include <string>

#include "nad/nad_set.h"
#include "test_support.h"

namespace {

std::string Written(const NADEC3Record& r) {
    return Text_Written_By([&](FILE* f) { EXPECT_EQ(Write_NAD_EC3(f, &r), 0); });
}

}  // namespace

TEST(NadEc3, GeneralPartReadsEachVersionAndKeepsDefaultsForTheRest) {
    struct Case {
        const char* text;
        int result, version;
        double gM0, gM1, gM2, gM2_acc;
        int use_f;
        double gM_fi, lambda_LT0, beta_LT, e0_el_a0, e0_pl_d;
    } cases[] = {
        // version 0: the three factors only, everything else at the neutral defaults
        {"0 1.0 1.1 1.25", 0, 0, 1.0, 1.1, 1.25, 1.25, 0, 1.0, 0.4, 0.75, 350, 100},
        // version 3: fields up to γM,fi; λLT,0 = 0.4, β = 0.75 and the e0 values stay default
        {"3 1.0 1.1 1.25 1.0 1.0 1.15 1 1.05", 0, 3, 1.0, 1.1, 1.25, 1.15, 1, 1.05, 0.4, 0.75, 350, 100},
        // version 5: all 25 fields
        {"5 1.05 1.1 1.3 1 1 1.2 1 1.02\n 0.2 1.0 0 1 1 1\n 600 550 350 250 150 500 450 300 200 120", 0, 5,
         1.05, 1.1, 1.3, 1.2, 1, 1.02, 0.2, 1.0, 600, 120},
        // version 2 cut off behind γM1,acc: failure, version 0, values read so far kept
        {"2 1.0 1.1 1.25 1.0 1.05", 1, 0, 1.0, 1.1, 1.25, 1.25, 0, 1.0, 0.4, 0.75, 350, 100},
        // version 4 whose six values of 6.3.2.3 are incomplete: failure
        {"4 1 1.1 1.25 1 1 1.15 1 1 0.2 0.75 0", 1, 0, 1.0, 1.1, 1.25, 1.15, 1, 1.0, 0.2, 0.75, 350, 100},
    };
    for (const auto& c : cases) {
        NADEC3GeneralRecord g;
        EXPECT_EQ(Read_From_Text(c.text, [&](FILE* f) { return Read_NAD_EC3_General(f, &g); }), c.result) << c.text;
        EXPECT_EQ(g.version, c.version) << c.text;
        EXPECT_DOUBLE_EQ(g.gamma_M0, c.gM0) << c.text;
        EXPECT_DOUBLE_EQ(g.gamma_M1, c.gM1) << c.text;
        EXPECT_DOUBLE_EQ(g.gamma_M2, c.gM2) << c.text;
        EXPECT_DOUBLE_EQ(g.gamma_M2_acc, c.gM2_acc) << c.text;
        EXPECT_EQ(g.use_f_for_chi_LT, c.use_f) << c.text;
        EXPECT_DOUBLE_EQ(g.gamma_M_fi, c.gM_fi) << c.text;
        EXPECT_DOUBLE_EQ(g.lambda_LT0, c.lambda_LT0) << c.text;
        EXPECT_DOUBLE_EQ(g.beta_LT, c.beta_LT) << c.text;
        EXPECT_DOUBLE_EQ(g.e0_elastic[0], c.e0_el_a0) << c.text;
        EXPECT_DOUBLE_EQ(g.e0_plastic[4], c.e0_pl_d) << c.text;
    }
}

TEST(NadEc3, PartsRecordReadsAllFifteenValuesOrFailsWhenCutOff) {
    NADEC3PartsRecord p;
    auto read = [&](FILE* f) { return Read_NAD_EC3_Parts(f, &p); };
    EXPECT_EQ(Read_From_Text("5 1.3 1.05 1.02 1.01 1.15 1.12\n 2 1.0\n 1.05 1.2 1.25 1.4\n 1.02 1.15\n", read), 0);
    EXPECT_EQ(p.version, 5);
    EXPECT_DOUBLE_EQ(p.gamma_M3, 1.3);
    EXPECT_DOUBLE_EQ(p.gamma_M3_ser, 1.12);
    EXPECT_EQ(p.shear_lag_note, 2);
    EXPECT_DOUBLE_EQ(p.eta, 1.0);
    EXPECT_DOUBLE_EQ(p.gamma_Mf[EC3_MF_SAFE_LIFE_HIGH], 1.4);
    EXPECT_DOUBLE_EQ(p.gamma_M_ser, 1.02);
    EXPECT_DOUBLE_EQ(p.gamma_Mu, 1.15);

    // Cut off behind shear_lag_note and eta: fields 2-9 read, the rest at the defaults.
    EXPECT_EQ(Read_From_Text("5 1.3 1.05 1.02 1.01 1.15 1.12\n 2 1.0\n", read), 1);
    EXPECT_EQ(p.version, 0);
    EXPECT_DOUBLE_EQ(p.gamma_M3, 1.3);
    EXPECT_EQ(p.shear_lag_note, 2);
    EXPECT_DOUBLE_EQ(p.eta, 1.0);
    const double gamma_Mf_defaults[4] = {1.0, 1.15, 1.15, 1.35};
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(p.gamma_Mf[k], gamma_Mf_defaults[k]) << k;
    EXPECT_DOUBLE_EQ(p.gamma_M_ser, 1.0);
    EXPECT_DOUBLE_EQ(p.gamma_Mu, 1.1);
}

// A switch outside its range fails the part (1) and the section reads as damaged; the field keeps
// the value as read.
TEST(NadEc3, SwitchesOutOfRangeFailTheRead) {
    const struct {
        const char* field;
        int stored;
        int result;
    } cases[] = {
        {"use_f_for_chi_LT", 2, 1}, {"use_f_for_chi_LT", 1, 0}, {"use_f_for_chi_LT", -1, 1},
        {"f_given", 2, 1},          {"f_given", 1, 0},          {"kc_from_table", 0, 0},
        {"kc_from_table", 5, 1},    {"shear_lag_note", 2, 0},   {"shear_lag_note", 3, 0},
        {"shear_lag_note", 1, 1},   {"shear_lag_note", 4, 1},   {"shear_lag_note", -2147483647, 1},
    };
    for (const auto& c : cases) {
        NADEC3Record r;
        Reset_NAD_EC3(&r);
        const std::string field = c.field;
        int* member = field == "use_f_for_chi_LT" ? &r.general.use_f_for_chi_LT
                      : field == "f_given"        ? &r.general.f_given
                      : field == "kc_from_table"  ? &r.general.kc_from_table
                                                  : &r.parts.shear_lag_note;
        *member = c.stored;
        const std::string text = Written(r);
        NADEC3Record back;
        EXPECT_EQ(Read_From_Text(text, [&](FILE* f) { return Read_NAD_EC3_Section(f, &back); }), c.result)
            << c.field << " " << c.stored;
        const int* read = field == "use_f_for_chi_LT" ? &back.general.use_f_for_chi_LT
                          : field == "f_given"        ? &back.general.f_given
                          : field == "kc_from_table"  ? &back.general.kc_from_table
                                                      : &back.parts.shear_lag_note;
        EXPECT_EQ(*read, c.stored) << c.field;
    }
}

// Old formats tell no damage: Check_NAD_EC3_Ranges gives each switch and partial factor out of
// range its default.
TEST(NadEc3, RangeRepairGivesTheDefaults) {
    NADEC3Record r;
    Set_NAD_EC3_NA_DE_Defaults(&r);
    r.general.f_given = 3;
    r.general.gamma_M2 = 0.0;
    r.parts.shear_lag_note = 0;
    r.parts.gamma_Mf[EC3_MF_DAMAGE_TOLERANT_HIGH] = -1.0;
    EXPECT_EQ(Check_NAD_EC3_Ranges(&r, 0), 4);
    EXPECT_EQ(r.general.f_given, 3);
    EXPECT_EQ(Check_NAD_EC3_Ranges(&r, 1), 4);
    EXPECT_EQ(r.general.f_given, 0);
    EXPECT_DOUBLE_EQ(r.general.gamma_M2, 1.25);
    EXPECT_EQ(r.parts.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(r.parts.gamma_Mf[EC3_MF_DAMAGE_TOLERANT_HIGH], 1.15);
    EXPECT_EQ(r.general.use_f_for_chi_LT, 1);  // in range: the German value stays
    EXPECT_DOUBLE_EQ(r.general.gamma_M1, 1.1);
    EXPECT_EQ(Has_Valid_NAD_EC3_Factors(&r), 1);
}

TEST(NadEc3, WriterAlwaysWritesVersionFiveAndEveryField) {
    NADEC3Record r;
    Set_NAD_EC3_NA_DE_Defaults(&r);
    r.general.version = 3;
    r.parts.version = 3;
    r.parts.gamma_Mu = 1.2;
    EXPECT_EQ(Written(r),
              " EC3-1 Parameter\n"
              " 5 1.000000 1.100000 1.250000 1.000000 1.000000 1.150000 1 1.000000\n"
              " 0.400000 0.750000 0 1.000000 1 1.000000\n"
              " 600.000000 550.000000 350.000000 250.000000 150.000000"
              " 600.000000 550.000000 350.000000 250.000000 150.000000\n"
              " EC3-8 Parameter\n"
              " 5 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
              " 3 1.200000\n"
              " 1.000000 1.150000 1.150000 1.350000\n"
              " 1.000000 1.200000\n");
    EXPECT_EQ(Write_NAD_EC3(nullptr, &r), 0);
}

TEST(NadEc3, SectionWrittenAndReadBackIsEqual) {
    NADEC3Record r;
    Set_NAD_EC3_NA_DE_Defaults(&r);
    r.general.kc_from_table = 0;
    r.general.kc_value = 0.94;
    r.parts.shear_lag_note = 2;
    r.parts.gamma_Mf[EC3_MF_DAMAGE_TOLERANT_HIGH] = 1.25;
    NADEC3Record back;
    EXPECT_EQ(Read_From_Text(Written(r), [&](FILE* f) { return Read_NAD_EC3(f, &back, 1); }), 0);
    back.flags = r.flags;  // the section does not carry the flags word
    EXPECT_EQ(Compare_NAD_EC3(&r, &back), 0);
    EXPECT_EQ(back.general.version, 5);
    EXPECT_EQ(back.parts.version, 5);
    EXPECT_DOUBLE_EQ(back.general.kc_value, 0.94);
}

TEST(NadEc3, OldLayoutsCarryTheFlagsWord) {
    // " EC3 Parameter" with the flags word, then the two parts.
    NADEC3Record r;
    auto read_old = [&](FILE* f) { return Read_NAD_EC3(f, &r, 0); };
    EXPECT_EQ(Read_From_Text(" EC3 Parameter\n 1\n EC3-1 Parameter\n 1 1.0 1.1 1.25 1.0 1.0 1.15\n"
                             " EC3-8 Parameter\n 1 1.25 1.0 1.0 1.0 1.1 1.1\n",
                             read_old),
              0);
    EXPECT_EQ(r.flags, 1);
    EXPECT_DOUBLE_EQ(r.general.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(r.general.gamma_M2_acc, 1.15);
    EXPECT_EQ(r.parts.version, 1);

    // The oldest layout: " EC3-8 Parameter", the flags word, the general part, six factors.
    EXPECT_EQ(Read_From_Text(" EC3-8 Parameter\n 1\n 0 1.0 1.1 1.25\n 1.3 1.05 1.02 1.01 1.15 1.12\n", read_old), 0);
    EXPECT_EQ(r.flags, 1);
    EXPECT_DOUBLE_EQ(r.general.gamma_M1, 1.1);
    const double joints[6] = {1.3, 1.05, 1.02, 1.01, 1.15, 1.12};
    const double read[6] = {r.parts.gamma_M3, r.parts.gamma_M4, r.parts.gamma_M5,
                            r.parts.gamma_M6_ser, r.parts.gamma_M7, r.parts.gamma_M3_ser};
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(read[k], joints[k]) << k;
    EXPECT_EQ(r.parts.shear_lag_note, 3);
    EXPECT_DOUBLE_EQ(r.parts.eta, 1.2);
    EXPECT_DOUBLE_EQ(r.parts.gamma_Mu, 1.1);
}

TEST(NadEc3, SearchStopsAtTheNextDefinition) {
    // The key of the next definition of the old store ends the search; the stream stays put.
    FILE* f = Stream_Of(" EC2 Parameter\n 20\n#NAD 18\n EC3 Parameter\n 1\n");
    NADEC3Record r;
    EXPECT_EQ(Read_NAD_EC3(f, &r, 0), 2);
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(std::ftell(f), 0);
    std::fclose(f);
}

TEST(NadEc3, CheckedSectionReadTellsDamagedAndNewerSections) {
    struct Case {
        const char* text;
        int status;
    } cases[] = {
        {" EC3-1 Parameter\n 5 1 1.1 1.25 1 1 1.15 1 1\n 0.4 0.75 0 1 1 1\n 600 550 350 250 150 600 550 350 250 150\n"
         " EC3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n 3 1.2\n 1 1.15 1.15 1.35\n 1 1.1\n",
         0},
        {" EC3-1 Parameter\n 5 1 1.1 1.25 1 1 1.15 1 1\n 0.4 0.75 0 1 1 1\n", 1},   // no parts record
        {" EC3-1 Parameter\n 5 1 1.1\n", 1},                                        // cut general part
        {" EC3-1 Parameter\n 6 1 1.1 1.25 1 1 1.15 1 1\n 0.4 0.75 0 1 1 1\n 600 550 350 250 150 600 550 350 250 150\n"
         " EC3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n 3 1.2\n 1 1.15 1.15 1.35\n 1 1.1\n",
         2},  // a newer general part
    };
    for (const auto& c : cases) {
        NADEC3Record r;
        EXPECT_EQ(Read_From_Text(c.text, [&](FILE* f) { return Read_NAD_EC3_Section(f, &r); }), c.status) << c.text;
    }
}

TEST(NadEc3, ComparisonHonoursVersionsAndTolerance) {
    NADEC3Record a, b;
    Reset_NAD_EC3(&a);
    Reset_NAD_EC3(&b);
    EXPECT_EQ(Compare_NAD_EC3(&a, &b), 0);
    b.parts.gamma_Mu = 1.2;
    EXPECT_EQ(Compare_NAD_EC3(&a, &b), 1);  // both part versions above 0
    b.parts.version = 0;
    EXPECT_EQ(Compare_NAD_EC3(&a, &b), 0);  // a parts record of version 0 compares equal
    Reset_NAD_EC3(&b);
    b.general.gamma_M1 = 1.00009;
    EXPECT_EQ(Compare_NAD_EC3(&a, &b), 0);  // within 0.0001
    b.general.gamma_M1 = 1.1;
    EXPECT_EQ(Compare_NAD_EC3(&a, &b), 1);
    b.general.version = 1;
    EXPECT_EQ(Compare_NAD_EC3(&a, &b), 0);  // a general part below version 2 compares equal
    b.flags = 1;
    EXPECT_EQ(Compare_NAD_EC3(&a, &b), 1);
    EXPECT_EQ(Compare_NAD_EC3(&a, nullptr), 1);
}

TEST(NadEc3, CopyTakesTheDestinationFirstAndKeepsVersionsAndFlags) {
    NADEC3Record source, destination;
    Set_NAD_EC3_NA_DE_Defaults(&source);
    source.general.version = 2;
    source.parts.eta = 1.0;
    Reset_NAD_EC3(&destination);
    Copy_NAD_EC3(&destination, &source);
    EXPECT_EQ(destination.flags, 0);
    EXPECT_EQ(destination.general.version, 5);
    EXPECT_DOUBLE_EQ(destination.general.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(destination.parts.eta, 1.0);
}
