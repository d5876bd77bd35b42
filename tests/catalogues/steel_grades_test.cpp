// Steel grade catalogue: yield strengths by thickness, tables by family and switch, fallback
// records, design strengths and the user list.
#include "catalogues/steel_grades.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"

namespace {

class SteelGrades : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Steel_Grades();
        Reset_Choice_Lists();
    }
    void TearDown() override { Reset_Steel_Grades(); }
};

TEST_F(SteelGrades, YieldStrengthByThickness) {
    // EN 1993-1-1 Table 3.1 (EN 10025-2): the nominal value holds up to 40 mm, the reduced one
    // for 40 < t <= 80 mm.  Family 1 carries these values; the third table (16-bit ids) keeps
    // 240 / 360 for S235 / S355.
    struct Case {
        int id;
        double t;
        double f_y;
    } cases[] = {
        {0x10007, 40.0, 355},  {0x10007, 40.5, 335},  // S355
        {0x10005, 40.0, 235},  {0x10005, 41.0, 215},  // S235
        {0x10006, 16.0, 275},  {0x10006, 63.0, 255},  // S275
        {0x1000C, 40.0, 460},  {0x1000C, 50.0, 430},  // S460 N/NL
        {7, 40.0, 360},        {7, 40.5, 335},        // S355 (St52), third table
        {5, 10.0, 240},        {5, 80.0, 215},        // S235 (St37)
        {22, 80.0, 180},       {22, 81.0, 180},       // FK 3.6, limit 80
        {51, 40.0, 690},       {51, 40.01, 630},      // S690
        {60, 40.0, 240},       {60, 41.0, 215},       // unknown row: third-table fallback
        {0x1003C, 40.0, 235},                         // unknown row of family 1
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy_By_Id(c.id, c.t), c.f_y) << std::hex << c.id << " t=" << c.t;
}

TEST_F(SteelGrades, NamesAndFallbackRecords) {
    EXPECT_STREQ(Get_Steel_Grade_Name_By_Id(0x10007), "S355");
    EXPECT_STREQ(Get_Steel_Grade_Name_By_Id(7), "S355 (St52)");
    EXPECT_STREQ(Get_Steel_Grade_Name_By_Id(60), "?????");
    EXPECT_STREQ(Get_Steel_Grade_Name_By_Id(0x8001), "?????");  // user number not in the list

    const SteelGradeRecord* third = Get_Steel_Grade_By_Id(53);
    EXPECT_EQ(third->id, 53);
    EXPECT_DOUBLE_EQ(third->f_y, 240);
    EXPECT_DOUBLE_EQ(third->t_max, 100);

    // Family 1: the switch chooses between the first table's fallback (t max 80) and the
    // second's (t max 100); the tables themselves are equal.
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_By_Id(0x10035)->t_max, 100);
    EXPECT_EQ(Set_Steel_Grade_Table_Switch(1), 0);
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_By_Id(0x10035)->t_max, 80);
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_Default(1)->t_max, 80);
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy_By_Id(0x10007, 40), 355);
    EXPECT_EQ(Set_Steel_Grade_Table_Switch(0), 1);
    EXPECT_EQ(Get_Steel_Grade_Table_Switch(), 0);

    double G = 0;
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_E_G_By_Id(4, &G), 210000);
    EXPECT_DOUBLE_EQ(G, 81000);
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_E_G_By_Id(999, nullptr), 210000);
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_By_Id(0x10007)->f_u, 490);
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_By_Id(0x10007)->factor, 0.8);
}

TEST_F(SteelGrades, DesignStrengths) {
    double out[4];
    // S235 (third table) 240 N/mm² at 10 mm, gamma 1.1: 240/1.1 = 218.1818, /sqrt(3) = 125.9673.
    EXPECT_EQ(Get_Steel_Grade_Design_Strengths_By_Id(5, 10, 1.1, out), 1);
    EXPECT_NEAR(out[0], 218.18182, 1e-4);
    EXPECT_NEAR(out[1], 218.18182, 1e-4);
    EXPECT_NEAR(out[2], 125.96733, 1e-4);
    EXPECT_NEAR(out[3], 218.18182, 1e-4);

    EXPECT_EQ(Get_Steel_Grade_Design_Strengths_By_Id(7, 50, 0.0, out), 1);
    for (double v : out) EXPECT_EQ(v, 0.0);

    // Unknown row: the fallback's strength, but the result says the id is not a grade.
    EXPECT_EQ(Get_Steel_Grade_Design_Strengths_By_Id(60, 10, 1.0, out), 0);
    EXPECT_DOUBLE_EQ(out[0], 240);
    EXPECT_EQ(Get_Steel_Grade_Design_Strengths_By_Id(0x8005, 10, 1.0, out), 1);
}

TEST_F(SteelGrades, UserGradesAreAddedReplacedAndRemoved) {
    SteelGradeRecord grade{3, "S355 Sonder", 205000, 79000, 0.3, 1.2e-5, 350, 330, 30, 60, 500, 0.9};
    EXPECT_EQ(Add_User_Steel_Grade(&grade), 0x8003);
    EXPECT_EQ(Get_User_Steel_Grade_Count(), 1);

    grade.id = 0x8003;
    grade.name = "S355 neu";
    grade.f_y = 345;
    EXPECT_EQ(Add_User_Steel_Grade(&grade), 0x8003);  // same number: replaced
    EXPECT_EQ(Get_User_Steel_Grade_Count(), 1);

    const SteelGradeRecord* found = Get_Steel_Grade_By_Id(0x18003);  // family bits do not matter
    EXPECT_STREQ(found->name, "S355 neu");
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy_By_Id(0x8003, 30), 345);
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy_By_Id(0x8003, 31), 330);

    grade.id = 7;
    grade.name = nullptr;
    EXPECT_EQ(Add_User_Steel_Grade(&grade), 0x8007);
    EXPECT_STREQ(Get_Steel_Grade_Name_By_Id(0x8007), "?????");
    EXPECT_EQ(Add_User_Steel_Grade(nullptr), 0);

    // Many grades: the list grows past its first capacity and keeps every record.
    for (int n = 10; n < 40; ++n) {
        grade.id = n;
        grade.name = "extra";
        ASSERT_EQ(Add_User_Steel_Grade(&grade), n | 0x8000);
    }
    EXPECT_EQ(Get_User_Steel_Grade_Count(), 32);
    EXPECT_STREQ(Get_Steel_Grade_Name_By_Id(0x8003), "S355 neu");

    EXPECT_EQ(Remove_User_Steel_Grade(0x8003), 1);
    EXPECT_EQ(Remove_User_Steel_Grade(0x8003), 0);
    EXPECT_EQ(Get_User_Steel_Grade(0)->id, 0x8007);  // later grades moved down
    EXPECT_DOUBLE_EQ(Get_User_Steel_Grade(99)->t_max, 100);  // second-table fallback

    Clear_User_Steel_Grades();
    EXPECT_EQ(Get_User_Steel_Grade_Count(), 0);
    EXPECT_DOUBLE_EQ(Get_Steel_Grade_Fy_By_Id(0x8007, 10), 240);  // gone: third-table fallback
}

TEST_F(SteelGrades, ChoiceListAndIdPositions) {
    int list_owner = 0;
    const int ids[] = {5, 7, 60, 7};
    EXPECT_EQ(Fill_Steel_Grade_Choice_List(&list_owner, ids, 4, 7), 1);
    std::vector<std::string> expected = {"S235 (St37)", "S355 (St52)", "?????", "S355 (St52)"};
    EXPECT_EQ(Get_Choice_List_Texts(&list_owner, 0), expected);
    EXPECT_EQ(Fill_Steel_Grade_Choice_List(&list_owner, ids, 4, 12), 0);

    EXPECT_EQ(Get_Steel_Grade_Id_At(-1, ids, 4), 5);
    EXPECT_EQ(Get_Steel_Grade_Id_At(4, ids, 4), 5);
    EXPECT_EQ(Get_Steel_Grade_Id_At(2, ids, 4), 60);
}

}  // namespace
