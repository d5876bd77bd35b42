// Concrete and reinforcing-steel records against DIN 1045-1 Table 9 and EN 1992-1-1 Table 3.1, the
// material formulas worked by hand, the data-file records and the factor cache; the
// reinforcing-bar arithmetic.
#include "section_records/concrete_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "records_fixture.h"
#include "section_records/rebar_arithmetic.h"

namespace {

using Concrete = RecordsFixture;

TEST(ConcreteClasses, SetUpFromTheTables) {
    ConcreteRecord c;
    std::memset(&c, 0, sizeof c);
    // C25/30: E_cm = 9500 cbrt(33) (33/440 + 0.8) = 26663 N/mm² (DIN 1045-1 Table 9: 26700).
    Set_Concrete_Class(&c, 3, 0, 1800);
    EXPECT_STREQ(c.name, "C25/30");
    EXPECT_EQ(c.f_ck, 25000);
    EXPECT_EQ(c.alpha, 0.85);
    EXPECT_EQ(c.density, 2200);
    EXPECT_EQ(c.eps_c1, -0.0022);
    EXPECT_EQ(c.eps_c2u, -0.0035);
    EXPECT_EQ(c.auto_E, 1);
    EXPECT_NEAR(c.E / 1000, 26663, 1);
    // EN 1992-1-1: E_cm = 22000 (33/10)^0.3 = 31476 N/mm² (Table 3.1 rounds down to 31000).
    Set_Concrete_Class_EC2(&c, 3, 0, 0);
    EXPECT_NEAR(c.E / 1000, 31476, 1);
    // LC25/28 of density 1800: alpha 0.8, E scaled by (1800/2200)², eps_c1 = -1.2 f_cm / E_c0m with
    // f_cm = 33 N/mm²: -1.2 33 / (9500 cbrt 33) = -39.6 / 30471.5 = -0.0012996.
    Set_Concrete_Class(&c, 3, 1, 1800);
    EXPECT_STREQ(c.name, "LC25/28");
    EXPECT_EQ(c.alpha, 0.8);
    EXPECT_EQ(c.density, 1800);
    EXPECT_NEAR(c.E / 1000, 26663 * 0.669421, 1);
    EXPECT_NEAR(c.eps_c1, -0.0012996, 1e-7);
    EXPECT_EQ(c.eps_c1u, c.eps_c1);
    // Class 15 only stores the flag and the density.
    ConcreteRecord before = c;
    Set_Concrete_Class(&c, 15, 0, 2000);
    EXPECT_EQ(c.lightweight, 0);
    EXPECT_EQ(c.density, 2200);
    EXPECT_EQ(c.f_ck, before.f_ck);
    // The old B25: f_ck = 0.78125 25000 = 19531.25, strains interpolated, E = E_b.
    Set_DIN1045_Concrete_as_Class(&c, 1);
    EXPECT_STREQ(c.name, "B25 (nicht mehr genormt!)");
    EXPECT_EQ(c.f_ck, 19531.25);
    EXPECT_EQ(c.E, 30000000);
    Set_DIN1045_Concrete_as_Class(&c, 9);  // beyond the table: its last class
    EXPECT_STREQ(c.name, "B55 (nicht mehr genormt!)");
}

TEST(ConcreteClasses, Formulas) {
    double a = 0, b = 0;
    Interpolate_Concrete_Strains(21000, &a, &b);  // between C20 (-0.0021) and C25 (-0.0022)
    EXPECT_NEAR(a, -0.00212, 1e-12);
    EXPECT_NEAR(b, -0.0035, 1e-12);
    Interpolate_Concrete_Strains(5000, &a, &b);
    EXPECT_EQ(a, -0.0018);
    Interpolate_Concrete_Strains(120000, &a, &b);
    EXPECT_EQ(b, -0.003);
    // f_ctm: C30 0.3 30^(2/3) = 2.896 -> 2.9 N/mm²; C60 2.12 ln(1 + 6.8) = 4.355 -> 4.4 (EN Table 3.1).
    EXPECT_NEAR(Calc_Concrete_F_ctm(30000, 2200), 2900, 1e-6);
    EXPECT_NEAR(Calc_Concrete_F_ctm(60000, 2200), 4400, 1e-6);
    EXPECT_NEAR(Calc_Concrete_F_ctk005(30000, 2200), 2030, 1e-6);
    EXPECT_NEAR(Calc_Lightweight_Eta1(1800), 0.890909, 1e-6);  // 0.4 + 0.6 1800/2200
    // beta_cc = exp(s (1 - sqrt(28/t))): 1 at 28 days and for t <= 1; class 2 at 7 days e^-0.25.
    for (int cement : {1, 2, 3, 7}) EXPECT_NEAR(Calc_Concrete_Beta_cc(28, cement), 1.0, 1e-12);
    EXPECT_EQ(Calc_Concrete_Beta_cc(0.5, 2), 1.0);
    EXPECT_NEAR(Calc_Concrete_Beta_cc(7, 2), 0.778801, 1e-6);
    EXPECT_NEAR(Get_Concrete_Gamma_c(60000, 0), 1.5 / 0.98, 1e-9);
    EXPECT_NEAR(Get_Concrete_Gamma_c(30000, 1), 1.3, 1e-9);
    EXPECT_EQ(Get_Steel_Gamma_s(1), 1.0);
    EXPECT_EQ(Get_Steel_Gamma_s(0), 1.15);
    EXPECT_EQ(Calc_Neg_Product_Ratio(2, 3, 0.000001), 0.0);
    EXPECT_EQ(Calc_Neg_Product_Ratio(2, 3, 4), -1.5);
}

TEST(ReinforcingSteel, Grades) {
    ReinforcingSteelRecord s;
    std::memset(&s, 0, sizeof s);
    Set_Reinforcing_Steel_Grade_EC2(&s, 1);
    EXPECT_STREQ(s.name, "B500B");
    EXPECT_EQ(s.f_yk, 500000);
    EXPECT_EQ(s.f_tk, 525000);
    EXPECT_EQ(s.eps_uk, 0.025);
    Set_Reinforcing_Steel_Grade(&s, 2);  // nothing
    EXPECT_STREQ(s.name, "B500B");
    Set_DIN1045_Steel_as_Grade(&s, 0);
    EXPECT_STREQ(s.name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_EQ(s.f_tk, 340000);
    DIN1045ConcreteRecord old;
    EXPECT_EQ(Set_DIN1045_Concrete_Record(&old, 7), 9);  // above 4 counts as 4
    EXPECT_STREQ(old.name, "B55");
    EXPECT_EQ(Init_Free_DIN1045_Concrete(&old), 1);
    EXPECT_STREQ(old.name, "B25");
    EXPECT_EQ(old.E_b, 30000000);
}

// Written with version 1.2 and read back unchanged but for the strains eps_c1, eps_c1u that are
// not stored; an old record without a version takes E from f_ck and auto_E 1.
TEST_F(Concrete, DataFileRecords) {
    ConcreteRecord c, back;
    std::memset(&c, 0, sizeof c);
    std::memset(&back, 0, sizeof back);
    Set_Concrete_Class(&c, 4, 1, 1600);
    c.E = 12345000.0, c.auto_E = 0;  // " %e " keeps seven digits
    ReinforcingSteelRecord s, steel_back;
    Set_Reinforcing_Steel_Grade(&s, 0);
    FILE* f = std::tmpfile();
    ASSERT_EQ(Open_DataFile_Write(f, 1.0), 0);
    ASSERT_EQ(Write_Concrete_Record(&c), 0);
    ASSERT_EQ(Write_Reinforcing_Steel_Record(&s), 0);
    std::rewind(f);
    ASSERT_EQ(Open_DataFile_Read(f, 1.0), 0);
    ASSERT_EQ(Read_Concrete_Record(&back), 0);
    ASSERT_EQ(Read_Reinforcing_Steel_Record(&steel_back), 0);
    std::fclose(f);
    EXPECT_STREQ(back.name, "LC30/33");
    EXPECT_EQ(back.lightweight, 1);
    EXPECT_EQ(back.density, 1600);
    EXPECT_EQ(back.auto_E, 0);
    EXPECT_EQ(back.E, 12345000.0);
    EXPECT_NEAR(back.eps_c2u, -0.0035, 1e-12);
    EXPECT_STREQ(steel_back.name, "BSt 500 (A)");
    EXPECT_NEAR(steel_back.f_tk, 525000, 1e-6);

    f = std::tmpfile();
    const char old[] = " 1 C25/30 2.5e4 0.85 -0.002 -0.0035 2.0 0 1800 0\n";
    std::fwrite(old, 1, sizeof old - 1, f);
    std::rewind(f);
    ASSERT_EQ(Open_DataFile_Read(f, 1.0), 0);
    ASSERT_EQ(Read_Concrete_Record(&back), 0);
    std::fclose(f);
    EXPECT_STREQ(back.name, "C25/30");
    EXPECT_EQ(back.density, 2200);  // normal weight
    EXPECT_EQ(back.auto_E, 1);
    EXPECT_NEAR(back.E / 1000, 26663, 1);
    // A newer structure is refused.
    f = std::tmpfile();
    const char newer[] = " 1 1.300000 # Strukturversionsnummer\n C25/30\n";
    std::fwrite(newer, 1, sizeof newer - 1, f);
    std::rewind(f);
    ASSERT_EQ(Open_DataFile_Read(f, 1.0), 0);
    EXPECT_EQ(Read_Concrete_Record(&back), 1);
    std::fclose(f);
    Reset_DataFile_State();
}

// f_cd, f_ctm and E follow from the stored reals: one that is no finite number (f_ck, the
// density, E of the concrete; f_yk, E_s of the steel) makes the record damaged, never a NaN
// strength in a check.  The same records with finite numbers read.  (The file's first number is
// its data version 1; a concrete of structure version 1.2 names it before its name.)
TEST_F(Concrete, RealsThatAreNoNumberAreRefused) {
    const struct {
        const char* what;
        const char* text;
        int concrete, steel;  // read results
    } cases[] = {
        {"finite", " 1 C25/30 2.5e4 0.85 -0.002 -0.0035 2.0 1 1800 0\n 1 B500A 5e5 5.25e5 0.025 2e8 0\n", 0, 0},
        {"f_ck nan", " 1 C25/30 nan 0.85 -0.002 -0.0035 2.0 0 1800 0\n", 1, -1},
        {"density inf", " 1 LC25/28 2.5e4 0.8 -0.002 -0.0035 2.0 1 inf 0\n", 1, -1},
        {"E -inf", " 1 1.2 C25/30 2.5e4 0.85 -0.002 -0.0035 2.0 0 1800 0 0 -inf\n", 1, -1},
        {"f_yk nan", " 1 C25/30 2.5e4 0.85 -0.002 -0.0035 2.0 0 1800 0\n 1 B500A nan 5.25e5 0.025 2e8 0\n", 0, 1},
        {"E_s inf", " 1 C25/30 2.5e4 0.85 -0.002 -0.0035 2.0 0 1800 0\n 1 B500A 5e5 5.25e5 0.025 inf 0\n", 0, 1},
    };
    for (const auto& c : cases) {
        ConcreteRecord concrete;
        ReinforcingSteelRecord steel;
        std::memset(&concrete, 0, sizeof concrete);
        std::memset(&steel, 0, sizeof steel);
        FILE* f = std::tmpfile();
        std::fputs(c.text, f);
        std::rewind(f);
        ASSERT_EQ(Open_DataFile_Read(f, 1.0), 0) << c.what;
        EXPECT_EQ(Read_Concrete_Record(&concrete), c.concrete) << c.what;
        if (c.steel >= 0) {
            EXPECT_EQ(Read_Reinforcing_Steel_Record(&steel), c.steel) << c.what;
        }
        std::fclose(f);
        Reset_DataFile_State();
    }
}

// The cache of the active set (the fixture's German annex): f_cd = f_ck alpha_cc / gamma_c.
TEST_F(Concrete, FactorCache) {
    const NADEC2Record* r = Get_NAD_EC2();
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(Calc_EC2_Concrete_Design_Strength(30000, 0), 30000 * r->alpha_cc / r->gamma_c[0], 1e-9);
    EXPECT_NEAR(Calc_EC2_Concrete_Design_Strength(30000, 1), 30000 * r->alpha_cc / r->gamma_c[3], 1e-9);
    EXPECT_EQ(Get_EC2_Gamma_c(3), r->gamma_c[1]);  // fatigue
    EXPECT_EQ(Get_EC2_Factor(5), r->gamma_c_sls);
    EXPECT_EQ(Get_EC2_Factor(8), r->alpha_lct);
    EXPECT_EQ(Get_EC2_Factor(9), 0.0);
    EXPECT_EQ(Get_EC2_Flag_Word(), r->flags);
}

TEST(ReinforcingBars, Arithmetic) {
    EXPECT_EQ(Get_Next_Smaller_Bar_Diameter(0.010), 0.008);
    EXPECT_EQ(Get_Next_Smaller_Bar_Diameter(0.0101), 0.010);
    EXPECT_EQ(Get_Next_Smaller_Bar_Diameter(0.05), 0.032);
    EXPECT_EQ(Get_Next_Smaller_Bar_Diameter(0.006), -1.0);
    EXPECT_EQ(Calc_Bar_Count_For_Length(1.0, 0.15), 7);  // floor(6.67 + 1)
    EXPECT_EQ(Calc_Bar_Count_For_Length(0.1, 0.15), 2);
    EXPECT_EQ(Calc_Bar_Count_For_Length(1.0, 0.0), 2);
    // pi/4 1²/0.15 100 = 523.599 -> 523.5; pi/4 1.44/0.2 100 = 565.487 -> 565.0.
    EXPECT_NEAR(Calc_Area_Per_Length_Half_Steps(0.15, 1.0), 5.235, 1e-12);
    EXPECT_NEAR(Calc_Area_Per_Length_Half_Steps(0.2, 1.2), 5.65, 1e-12);
    EXPECT_NEAR(Calc_Bars_Area(4, 0.02), 0.001257, 1e-12);  // 4 pi/4 0.02² = 0.0012566
    EXPECT_EQ(Calc_Bar_Count_For_Area(0.001, 0.016), 5);    // 10 cm² / 2.011 cm² = 4.97
    EXPECT_EQ(Calc_Bar_Count_For_Area_Rest(0.001, 0.016, 2, 0.0002), 2);  // 8 cm² / (2 2.011) = 1.99
    EXPECT_EQ(Find_Bar_Diameter_For_Area(0.001, 4, 1), 6);  // 4 d16 = 8.04 cm², 4 d20 = 12.57 cm²
    EXPECT_EQ(Find_Bar_Diameter_For_Area(0.1, 4, 1), -1);
    int n = 0, i = 0;
    ASSERT_EQ(Find_Bar_Count_And_Diameter(0.001, 2, 5, 6, 1, &n, &i), 1);  // 3 d20 = 9.42 cm² too little
    EXPECT_EQ(n, 4);
    EXPECT_EQ(i, 6);
    EXPECT_EQ(Find_Bar_Count_And_Diameter(0.001, 2, 5, 6, 0, &n, &i), 0);
    EXPECT_NEAR(Calc_Bundle_Area(2, 2, 0.02), 0.00125664, 1e-8);  // 2 pi/4 (sqrt 2 0.02)²
    EXPECT_NEAR(Calc_Area_Per_Length(0.2, 0.02), 0.001571, 1e-12);  // pi/4 0.0004 / 0.2
    EXPECT_EQ(Calc_Bar_Gap_Count(0.3, 0.03, 0.05, 0.02), 3);       // 0.22 / 0.07 = 3.14
    EXPECT_EQ(Calc_Bar_Gap_Count(0.1, 0.03, 0.05, 0.02), 0);
    EXPECT_NEAR(Calc_Circle_Bar_Spacing(6, 0.1), 0.1, 1e-12);       // 0.2 sin 30°
    EXPECT_EQ(Calc_Circle_Bar_Count(0.1, 0.1), 6);                 // pi / asin 0.5: six fit exactly
    EXPECT_EQ(Calc_Circle_Bar_Count(0.1001, 0.1), 5);
    EXPECT_EQ(Calc_Bar_Spacing(5, 1.0), 0.25);
    EXPECT_EQ(Calc_Bar_Spacing(1, 1.0), 1e100);
    EXPECT_NEAR(Calc_Bar_Axis_Distance(0.03, 0.01, 1, 0.02), 0.05, 1e-12);
    EXPECT_NEAR(Calc_Bar_Axis_Distance(0.03, 0.01, static_cast<unsigned>(-1), 0.02), 0.06, 1e-12);
}

}  // namespace
