// Aluminium alloy catalogue: built-in rows, fallback record, buckling class and user alloys.
#include "catalogues/aluminium_grades.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"

namespace {

class AluminiumGrades : public ::testing::Test {
protected:
    void SetUp() override { Reset_Alu_Grades(); }
    void TearDown() override { Reset_Alu_Grades(); }
};

TEST_F(AluminiumGrades, BuiltInRows) {
    // Values of EN 1999-1-1 Table 3.2a (sheet and plate) and 3.2b (extrusions).
    struct Case {
        int id;
        double f0, fu, t_from, t_to;
        int class_b;
    } cases[] = {
        {0, 180, 220, 0, 6, 1},         // 3004 H14
        {34, 280, 340, 0, 25, 0},       // 5083 H14, class A
        {40, 205, 280, 0, 12.5, 0},     // 6082 T61/T6151
        {43, 255, 300, 6.001, 12.5, 0}, // 6082 T6/T651 > 6
        {86, 260, 310, 20.001, 150, 0}, // 6082 T6 > 20
        {92, 80, 180, 0, 150, 1},       // 5754 H112 (L)
        {96, 250, 290, 0, 100, 0},      // 6082 T6 (T)
        {97, 180, 220, 0, 10, 0},       // first unknown row: fallback, class A
        {0x8001, 180, 220, 0, 10, 0},   // user number not in the list
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Get_Alu_Grade_F0(c.id), c.f0) << c.id;
        EXPECT_DOUBLE_EQ(Get_Alu_Grade_Fu(c.id), c.fu) << c.id;
        EXPECT_DOUBLE_EQ(Get_Alu_Grade_T_From(c.id), c.t_from) << c.id;
        EXPECT_DOUBLE_EQ(Get_Alu_Grade_T_To(c.id), c.t_to) << c.id;
        EXPECT_EQ(Is_Alu_Grade_Class_B(c.id), c.class_b) << c.id;
    }
    double G = 0;
    EXPECT_DOUBLE_EQ(Get_Alu_Grade_E_G(12, &G), 70000);
    EXPECT_DOUBLE_EQ(G, 27000);
    EXPECT_DOUBLE_EQ(Get_Alu_Grade_By_Id(5)->alpha_T, 2.3e-05);
    for (int id = 92; id <= 96; ++id) {
        const AluminiumGradeRecord* r = Get_Alu_Grade_By_Id(id);
        EXPECT_EQ(r->rho_o_haz, 0.0) << id;
        EXPECT_EQ(r->rho_u_haz, 0.0) << id;
        EXPECT_EQ(r->np, 0.0) << id;
    }
}

TEST_F(AluminiumGrades, Texts) {
    EXPECT_STREQ(Get_Alu_Grade_Alloy(75), "6000A");
    EXPECT_EQ(std::string(Get_Alu_Grade_Name(75)), std::string("6005A T6 \xF3 5"));  // 0xF3: "≤"
    EXPECT_EQ(std::string(Get_Alu_Grade_Temper(30)), std::string("O/H111, t \xF3 50 mm"));
    EXPECT_EQ(std::string(Get_Alu_Grade_Temper(92)), std::string("H112, l\x84ngs"));
    EXPECT_STREQ(Get_Alu_Grade_Name(97), "?????");
    EXPECT_STREQ(Get_Alu_Grade_Alloy(500), "?????");
    EXPECT_STREQ(Get_Alu_Grade_Temper(0x8004), "?????");
    EXPECT_EQ(Get_Alu_Grade_Default()->id, 97);
    EXPECT_DOUBLE_EQ(Get_Alu_Grade_Default()->np, 23);
}

TEST_F(AluminiumGrades, UserAlloys) {
    AluminiumGradeRecord alloy = *Get_Alu_Grade_By_Id(40);
    alloy.id = 2;
    alloy.name = "6082 Sonder";
    alloy.alloy = nullptr;
    alloy.f0 = 190;
    alloy.buckling_class = "b";  // lower-case class letter still means class B
    EXPECT_EQ(Add_User_Alu_Grade(&alloy), 0x8002);
    EXPECT_EQ(Is_Alu_Grade_Class_B(0x8002), 1);
    EXPECT_STREQ(Get_Alu_Grade_By_Id(0x8002)->buckling_class, "B");
    EXPECT_STREQ(Get_Alu_Grade_Name(0x8002), "6082 Sonder");
    EXPECT_STREQ(Get_Alu_Grade_Alloy(0x8002), "?????");
    EXPECT_DOUBLE_EQ(Get_Alu_Grade_F0(0x8002), 190);

    alloy.id = 0x8002;
    alloy.name = "6082 neu";
    alloy.buckling_class = "X";
    EXPECT_EQ(Add_User_Alu_Grade(&alloy), 0x8002);
    EXPECT_EQ(Get_User_Alu_Grade_Count(), 1);
    EXPECT_EQ(Is_Alu_Grade_Class_B(0x8002), 0);
    EXPECT_STREQ(Get_Alu_Grade_Name(0x8002), "6082 neu");

    alloy.id = 9;
    alloy.buckling_class = nullptr;
    EXPECT_EQ(Add_User_Alu_Grade(&alloy), 0x8009);
    EXPECT_STREQ(Get_Alu_Grade_By_Id(0x8009)->buckling_class, "A");
    EXPECT_EQ(Add_User_Alu_Grade(nullptr), 0);

    EXPECT_EQ(Remove_User_Alu_Grade(0x8002), 1);
    EXPECT_EQ(Remove_User_Alu_Grade(0x8002), 0);
    EXPECT_EQ(Get_User_Alu_Grade(0)->id, 0x8009);
    EXPECT_EQ(Get_User_Alu_Grade(1)->id, 97);
    Clear_User_Alu_Grades();
    EXPECT_EQ(Get_User_Alu_Grade_Count(), 0);
    EXPECT_DOUBLE_EQ(Get_Alu_Grade_F0(0x8009), 180);
}

}  // namespace
