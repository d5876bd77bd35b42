// The grade lists of concrete and reinforcing steel: their groups, separators and values, the
// look-ups the pickers use, and the choice field that never stays on a separator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "platform/platform.h"
#include "toolkit/toolkit.h"

namespace {

std::vector<std::string> Texts(const GradeList* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count; ++i) texts.push_back(Grade_List_Text(list, i));
    return texts;
}

TEST(GradeLists, GroupsOfTheConcreteList) {
    struct Case {
        int mode, flags;
        int count;
        const char* first;
        const char* last;
    } cases[] = {
        {1, 0x7, 35, "B15", "frei"},     // old, standard, lightweight, free: 5 + 1 + 15 + 12 + 2
        {1, 0x0, 15, "C12/15", "C100/115"},
        {1, 0x4, 17, "C12/15", "frei"},
        {0, 0x7, 5, "B15", "B55"},       // mode 0: the old classes only
        {0, 0x0, 0, "", ""},
    };
    for (const Case& c : cases) {
        GradeList* list = Make_Concrete_Grade_List(c.mode, c.flags);
        EXPECT_EQ(list->count, c.count) << c.mode << " " << c.flags;
        EXPECT_STREQ(Grade_List_Text(list, 0), c.first);
        EXPECT_STREQ(Grade_List_Text(list, c.count - 1), c.last);
        Free_Grade_List(list);
    }
    GradeList* all = Make_Concrete_Grade_List(1, 0xF);
    const std::vector<std::string> texts = Texts(all);
    EXPECT_EQ(texts[5], "-------");
    EXPECT_EQ(texts[6], "C12/15");
    EXPECT_EQ(texts[21], "-------");
    EXPECT_EQ(texts[22], "LC12/13");
    EXPECT_EQ(texts[32], "LC60/66");
    EXPECT_EQ(texts[33], "-------");
    EXPECT_EQ(all->option, 1);  // bit 3: the picker shows alpha
    EXPECT_EQ(all->values[5], -1);
    EXPECT_EQ(all->flags[5], GRADE_SEPARATOR);
    EXPECT_EQ(all->values[34], 20);
    // the groups' colours: old green, standard black, lightweight brown, separator orange, free blue
    EXPECT_EQ(all->colours[0], Nearest_Color_Index(0, 164, 0));
    EXPECT_EQ(all->colours[6], BLACK_CI);
    EXPECT_EQ(all->colours[22], Nearest_Color_Index(155, 126, 66));
    EXPECT_EQ(all->colours[5], Nearest_Color_Index(234, 164, 0));
    EXPECT_EQ(all->colours[34], Nearest_Color_Index(0, 0, 255));
    // a standard and a lightweight class share their value and are told apart by the flag
    EXPECT_EQ(Find_Grade_List_Entry(all, 5, GRADE_LIGHTWEIGHT), 22);
    EXPECT_EQ(Find_Grade_List_Entry(all, 5, 0), 6);
    EXPECT_EQ(Find_Grade_List_Entry(all, 99, 0), all->count);
    Free_Grade_List(all);
}

TEST(GradeLists, SteelListsAndValuesBehindSeparators) {
    GradeList* old_only = Make_Rebar_Grade_List(0);
    EXPECT_EQ(Texts(old_only), (std::vector<std::string>{"BSt 220/340", "BSt 420 S", "BSt 500 S"}));
    Free_Grade_List(old_only);
    GradeList* ec2 = Make_Rebar_Grade_List(2);
    EXPECT_EQ(Texts(ec2), (std::vector<std::string>{"BSt 220/340", "BSt 420 S", "BSt 500 S", "-------", "B500A",
                                                    "B500B", "-------", "frei"}));
    GradeList* din = Make_Rebar_Grade_List(1);
    EXPECT_STREQ(Grade_List_Text(din, 4), "BSt 500 (A)");
    Free_Grade_List(din);
    struct Case {
        int index, value, flags;
    } cases[] = {
        {3, 2, GRADE_OLD_STEEL},       // the separator gives the grade above it
        {6, 4, 0},
        {7, 5, GRADE_FREE_STEEL},
        {8, -1, 0},                    // beyond the end
    };
    for (const Case& c : cases) {
        int value = 0, flags = 99;
        Get_Grade_List_Value(ec2, c.index, &value, &flags);
        EXPECT_EQ(value, c.value) << c.index;
        EXPECT_EQ(flags, c.flags) << c.index;
    }
    Free_Grade_List(ec2);
}

// A choice that stands on a separator (an old input, or a pick in the open list) falls back to
// the grade above it when the field is built.
TEST(GradeLists, ChoiceFieldLeavesASeparator) {
    Reset_Dialog_Test_State();
    Define_Prop_Sheet(0, 0, 800, 600, 0, 0, "Test", 0, 0);
    const int area = Create_Scrollable_View_Area(10, 40, 700, 500, 0, 0);
    Begin_Page_Items(area);
    GradeList* list = Make_Concrete_Grade_List(1, 0x7);
    int index = 21;  // the separator before the lightweight classes
    EXPECT_GT(Add_Concrete_Grade_Field(20, 30, list, &index), -1);
    EXPECT_EQ(index, 20);  // C100/115
    EXPECT_EQ(Get_Page_Text_Colour(), BLACK_CI);
    Free_Grade_List(list);
    Remove_Scrollable_View_Area(area);
    Reset_Dialog_Test_State();
}

}  // namespace
