// EN 1999-1-1 parameters of the national-annex sets: the "#EC9" section in its versions, the
// writer's bytes and the equality test.
#include "nad/nad_ec9.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

TEST(NadEc9, SectionOfEachVersionReadsItsValuesInFileOrder) {
    struct Case {
        const char* text;
        int result;
        double gM0, gM1, gM2, gMp, gMw, gMp_ser, C;
    } cases[] = {
        // version 5: γM1 stands last
        {" 5\n 1\n 1.0 1.3 1.25 1.25 1.1 1.25 3.0 1.0 1.2 1.05\n", 1, 1.0, 1.05, 1.3, 1.25, 1.25, 1.0, 1.2},
        // version 4: γM1 is the second value
        {" 4\n 0\n 1.0 1.05 1.3 1.25 1.2 1.1 1.25 3.0 1.0 1.2\n", 1, 1.0, 1.05, 1.3, 1.25, 1.2, 1.0, 1.2},
        // version 3: γM1 = γM0
        {" 3\n 0\n 1.05 1.3 1.2 1.2 1.1 1.25 3.0 0.9 1.15\n", 1, 1.05, 1.05, 1.3, 1.2, 1.2, 0.9, 1.15},
        // version 1: three values; γMw to γMp,ser and C keep the defaults 1.25 ... 1.00, 1.20
        {" 1\n 0\n 1.05 1.3 1.2\n", 1, 1.05, 1.05, 1.3, 1.2, 1.25, 1.0, 1.2},
        // version 0: only the flags word
        {" 0\n 1\n 9 9 9\n", 1, 1.1, 1.1, 1.25, 1.25, 1.25, 1.0, 1.2},
        // version 5 cut off after γMw: the values read stay, the rest keeps the defaults
        {" 5\n 0\n 1.0 1.3 1.2 1.15\n", 0, 1.0, 1.0, 1.3, 1.2, 1.15, 1.0, 1.2},
    };
    for (const auto& c : cases) {
        NADEC9Record r;
        EXPECT_EQ(Read_From_Text(c.text, [&](FILE* f) { return Read_NAD_EC9(f, &r); }), c.result) << c.text;
        EXPECT_DOUBLE_EQ(r.gamma_M0, c.gM0) << c.text;
        EXPECT_DOUBLE_EQ(r.gamma_M1, c.gM1) << c.text;
        EXPECT_DOUBLE_EQ(r.gamma_M2, c.gM2) << c.text;
        EXPECT_DOUBLE_EQ(r.gamma_Mp, c.gMp) << c.text;
        EXPECT_DOUBLE_EQ(r.gamma_Mw, c.gMw) << c.text;
        EXPECT_DOUBLE_EQ(r.gamma_Mp_ser, c.gMp_ser) << c.text;
        EXPECT_DOUBLE_EQ(r.C_6_15, c.C) << c.text;
    }
}

TEST(NadEc9, VersionZeroTakesTheFlagsWordOnly) {
    NADEC9Record r;
    EXPECT_EQ(Read_From_Text(" 0\n 1\n", [&](FILE* f) { return Read_NAD_EC9(f, &r); }), 1);
    EXPECT_EQ(r.flags, 1);
    EXPECT_EQ(r.version, 0);
}

TEST(NadEc9, NewerVersionIsReportedAsSuch) {
    NADEC9Record r;
    EXPECT_EQ(Read_From_Text(" 6\n 0\n 1.0 1.3 1.25 1.25 1.1 1.25 3.0 1.0 1.2 1.05 7.5\n",
                             [&](FILE* f) { return Read_NAD_EC9(f, &r); }),
              2);
}

TEST(NadEc9, WriterPutsGammaM1LastAndReadsBackEqual) {
    NADEC9Record r;
    Reset_NAD_EC9(&r);
    r.flags = 1;
    r.gamma_M1 = 1.05;
    r.gamma_Ma = 2.5;
    FILE* f = std::tmpfile();
    EXPECT_GT(Write_NAD_EC9(f, &r), 0);
    std::rewind(f);
    EXPECT_EQ(Rest_Of(f),
              " 5\n 1\n 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 2.500000 1.000000 1.200000 1.050000\n");
    std::rewind(f);
    NADEC9Record back;
    EXPECT_EQ(Read_NAD_EC9(f, &back), 1);
    EXPECT_EQ(Equal_NAD_EC9(&r, &back), 1);
    std::fclose(f);
    EXPECT_EQ(Write_NAD_EC9(nullptr, &r), 0);
}

TEST(NadEc9, EqualityAllowsOneTenThousandth) {
    NADEC9Record a, b;
    Reset_NAD_EC9(&a);
    Reset_NAD_EC9(&b);
    b.version = 3;
    EXPECT_EQ(Equal_NAD_EC9(&a, &b), 1);  // the version is not compared
    b.gamma_Ms_ult = 1.2501;
    EXPECT_EQ(Equal_NAD_EC9(&a, &b), 1);  // exactly 0.0001 apart
    b.gamma_Ms_ult = 1.2502;
    EXPECT_EQ(Equal_NAD_EC9(&a, &b), 0);
    Reset_NAD_EC9(&b);
    b.flags = 1;
    EXPECT_EQ(Equal_NAD_EC9(&a, &b), 0);
    EXPECT_EQ(Equal_NAD_EC9(&a, nullptr), 0);
}
