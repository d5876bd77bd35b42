// Pipe size table and profile family lists: parsing and clamping of tube indexes, list fillers
// and the fixed family lists.
#include "catalogues/pipe_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

TEST(PipeTables, ParseTubeNames) {
    struct Case {
        const char* name;
        int result, diameter, position, thickness;
    } cases[] = {
        {"R88.9X5.0", 1, 25, 10, 13},
        {"R88.9X5", 1, 25, 10, 13},
        {"R10.2X1.0", 1, 0, 0, 0},
        {"R1016.0X40.0", 1, 54, 20, 32},
        {"R711X32", 1, 49, 18, 30},
        {"R88.9x5.0", 0, -1, -1, -1},  // lower-case x is no separator
        {"R10.2X3.2", 0, 0, -1, -1},   // thickness outside the row's range: diameter kept
        {"R99X5", 0, -1, -1, -1},
        {"X88.9X5.0", 0, -1, -1, -1},
        {"R", 0, -1, -1, -1},
    };
    for (const Case& c : cases) {
        int d = 7, p = 7, t = 7;
        EXPECT_EQ(Parse_Pipe_Profile_Name(c.name, &d, &p, &t), c.result) << c.name;
        EXPECT_EQ(d, c.diameter) << c.name;
        EXPECT_EQ(p, c.position) << c.name;
        EXPECT_EQ(t, c.thickness) << c.name;
    }
    EXPECT_EQ(Parse_Pipe_Profile_Name(nullptr, nullptr, nullptr, nullptr), 0);
}

TEST(PipeTables, ClampIndexes) {
    struct Case {
        int d_in, t_in, d, t, position;
    } cases[] = {
        {60, 0, 54, 12, 0}, {-3, 99, 0, 7, 7}, {25, 13, 25, 13, 10}, {49, 35, 49, 30, 18}, {13, 0, 13, 1, 0},
    };
    for (const Case& c : cases) {
        int d = c.d_in, t = c.t_in, position = -1;
        EXPECT_EQ(Clamp_Pipe_Size_Indexes(&d, &t, &position), c.position) << c.d_in << "/" << c.t_in;
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(t, c.t);
        EXPECT_EQ(position, c.position);
    }
}

TEST(PipeTables, ChoiceLists) {
    Reset_Choice_Lists();
    int owner = 0;
    Fill_Pipe_Thickness_List(49, &owner, 3);  // 711.0 mm: indexes 12 to 30
    const std::vector<std::string> thicknesses = Get_Choice_List_Texts(&owner, 3);
    ASSERT_EQ(thicknesses.size(), 19u);
    EXPECT_EQ(thicknesses.front(), " 4.5");
    EXPECT_EQ(thicknesses.back(), "32.0");
    Fill_Pipe_Diameter_List(&owner, 4);
    const std::vector<std::string> diameters = Get_Choice_List_Texts(&owner, 4);
    ASSERT_EQ(diameters.size(), 55u);
    EXPECT_EQ(diameters.front(), "  10.2");
    EXPECT_EQ(diameters[25], "  88.9");
    EXPECT_EQ(diameters.back(), "1016.0");
    Fill_Pipe_Thickness_List(55, &owner, 5);
    EXPECT_TRUE(Get_Choice_List_Texts(&owner, 5).empty());
    Reset_Choice_Lists();
}

TEST(PipeTables, FamilyLists) {
    const int counts[PROFILE_FAMILY_COUNT + 1] = {0, 43, 22, 19, 194, 114, 109, 3, 390, 6, 19, 24, 175, 9};
    int total = 0;
    for (int f = 0; f <= PROFILE_FAMILY_COUNT; ++f) {
        EXPECT_EQ(Get_Profile_Family_Count(f), counts[f]) << f;
        total += counts[f];
    }
    EXPECT_EQ(total, 1127);
    EXPECT_EQ(Get_Profile_Family_Count(14), 0);
    EXPECT_STREQ(Get_Profile_Family_Name(5, 32), "IPE300");  // the descriptor's default
    EXPECT_STREQ(Get_Profile_Family_Name(1, 27), "1/2IPBV320/305");
    EXPECT_STREQ(Get_Profile_Family_Name(13, 8), "Z160");
    EXPECT_EQ(Get_Profile_Family_Name(13, 9), nullptr);
    EXPECT_EQ(Get_Profile_Family_Name(0, 0), nullptr);
    EXPECT_STREQ(Get_Pipe_Thickness_Text(0), " 1.0");
    EXPECT_EQ(Get_Pipe_Thickness_Text(38), nullptr);
}

}  // namespace
