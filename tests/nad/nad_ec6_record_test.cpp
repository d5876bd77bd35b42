// EN 1996-1-1 record: section bytes, reading short and damaged sections, equality.
#include "nad/nad_ec6_record.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

std::string Written(const NADEC6Record& record) {
    return Text_Written_By([&](FILE* f) { EXPECT_GT(Write_NAD_EC6(f, &record), 0); });
}

NADEC6Record Read_From(const std::string& text, int* result = nullptr) {
    NADEC6Record record;
    Reset_NAD_EC6(&record);
    int r = Read_From_Text(text, [&](FILE* f) { return Read_NAD_EC6(f, &record); });
    if (result != nullptr) *result = r;
    return record;
}

}  // namespace

TEST(NadEc6Record, WritesTheSectionBytes) {
    NADEC6Record record;
    EXPECT_EQ(Written(*Reset_NAD_EC6(&record)), " 1\n 0\n 1.500000 1.500000 1.500000 1.000000\n");
    EXPECT_EQ(Written(*Set_NAD_EC6_NA_DE_Defaults(&record)), " 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n");
}

TEST(NadEc6Record, WritesAndReadsBackEqual) {
    NADEC6Record german;
    Set_NAD_EC6_NA_DE_Defaults(&german);
    german.gamma_M_sls = 1.05;
    int result = -1;
    NADEC6Record back = Read_From(Written(german), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Equal_NAD_EC6(&german, &back), 1);
    EXPECT_EQ(back.flags, 1);
    EXPECT_DOUBLE_EQ(back.gamma_M_seismic, 1.20);
}

// Unread and non-positive factors keep the neutral 1.50 / 1.50 / 1.50 / 1.00.
TEST(NadEc6Record, ShortSectionsReadAsNeutralValues) {
    struct Case {
        const char* section;
        int flags;
        double persistent, accidental, seismic, sls;
        int result;
    } cases[] = {
        {" 1\n 1\n 1.5 1.3 1.2 1.0\n", 1, 1.5, 1.3, 1.2, 1.0, 0},
        {" 0\n 1\n 1.7 1.7 1.7 1.7\n", 1, 1.5, 1.5, 1.5, 1.0, 1},     // version 0: only flags
        {" 1\n 0\n 1.4 1.3\n", 0, 1.4, 1.3, 1.5, 1.0, 1},            // two factors only
        {" 1\n 1\n 0.000000 0.000000 0.000000 0.000000\n", 1, 1.5, 1.5, 1.5, 1.0, 0},
        {" 1\n", 0, 1.5, 1.5, 1.5, 1.0, 1},
        {"", 0, 1.5, 1.5, 1.5, 1.0, 1},
    };
    for (const auto& c : cases) {
        int result = -1;
        NADEC6Record r = Read_From(c.section, &result);
        EXPECT_EQ(result, c.result) << c.section;
        EXPECT_EQ(r.flags, c.flags) << c.section;
        EXPECT_DOUBLE_EQ(r.gamma_M_persistent, c.persistent) << c.section;
        EXPECT_DOUBLE_EQ(r.gamma_M_accidental, c.accidental) << c.section;
        EXPECT_DOUBLE_EQ(r.gamma_M_seismic, c.seismic) << c.section;
        EXPECT_DOUBLE_EQ(r.gamma_M_sls, c.sls) << c.section;
    }
}

// A factor outside the range of a partial factor (finite, at least 0.01) takes its neutral value,
// like a missing one.
TEST(NadEc6Record, FactorsOutOfRangeTakeTheNeutralValue) {
    const struct {
        const char* stored;
        double persistent;
    } cases[] = {{"0.01", 0.01}, {"0.009999", 1.5}, {"-1.5", 1.5}, {"inf", 1.5}, {"nan", 1.5}, {"2.5", 2.5}};
    for (const auto& c : cases) {
        int result = -1;
        NADEC6Record r = Read_From(std::string(" 1\n 1\n ") + c.stored + " 1.3 1.2 1.0\n", &result);
        EXPECT_EQ(result, 0) << c.stored;
        EXPECT_DOUBLE_EQ(r.gamma_M_persistent, c.persistent) << c.stored;
        EXPECT_DOUBLE_EQ(r.gamma_M_accidental, 1.3) << c.stored;
    }
}

TEST(NadEc6Record, EqualityToleranceAndFlags) {
    NADEC6Record a, b;
    Reset_NAD_EC6(&a);
    Reset_NAD_EC6(&b);
    b.gamma_M_seismic = 1.5001;
    EXPECT_EQ(Equal_NAD_EC6(&a, &b), 1);
    b.gamma_M_seismic = 1.5002;
    EXPECT_EQ(Equal_NAD_EC6(&a, &b), 0);
    Copy_NAD_EC6(&b, &a);
    EXPECT_EQ(Equal_NAD_EC6(&a, &b), 1);
    Apply_NAD_Flags_EC6(&b, 1);
    EXPECT_EQ(Equal_NAD_EC6(&a, &b), 0);
    EXPECT_EQ(Equal_NAD_EC6(&a, nullptr), 0);
}
