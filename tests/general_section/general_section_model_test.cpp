// Elements, numbering, references, lists and destruction of the general section model.
#include "general_section/general_section_model.h"

#include <gtest/gtest.h>

#include "general_section_fixtures.h"

namespace {

using gs_test::SectionPtr;

TEST(GeneralSectionModel, NumberingOnAppend) {
    SectionPtr s(New_Mask_Section(1, 0));
    ASSERT_NE(s, nullptr);
    MaskNode* a = New_Mask_Node(10, 0.0, 0.0);
    Set_Mask_Element_Number(&a->header, 7);
    EXPECT_EQ(Add_Mask_Node(s.get(), a), 1);
    EXPECT_EQ(s->largest_number, 7);
    MaskNode* b = New_Mask_Node(10, 1.0, 0.0);  // same external number
    EXPECT_EQ(Add_Mask_Node(s.get(), b), 1);
    EXPECT_EQ(Get_Mask_Element_Number(&b->header), 8);
    // a line numbered lower than the largest keeps its number and leaves the largest alone
    MaskStressStrainLine* line =
        Duplicate_Mask_Stress_Strain_Line(Find_Built_In_Stress_Strain_Line("B25"));
    Set_Mask_Element_Number(&line->header, 3);
    Add_Mask_Stress_Strain_Line(s.get(), line);
    EXPECT_EQ(s->largest_number, 8);
    EXPECT_EQ(Get_Mask_Element_Number(&line->header), 3);

    EXPECT_EQ(Find_Mask_Node(s.get(), 10), a);  // the earlier of two equal external numbers
    EXPECT_EQ(Find_Mask_Node_By_Number(s.get(), 8), b);
    EXPECT_EQ(Find_Mask_Node_By_Number(s.get(), 9), nullptr);
    EXPECT_EQ(Get_Mask_Node_Index(s.get(), b), 1);
    EXPECT_EQ(Get_Mask_Node(s.get(), 2), nullptr);
    EXPECT_EQ(Find_Mask_Stress_Strain_Line(s.get(), -25), line);
}

// Once the largest number is INT_MAX an element that needs a number is refused (not appended);
// an element that brings its own number is still taken.
TEST(GeneralSectionModel, NoNumberLeftAfterTheLargestInt) {
    SectionPtr s(New_Mask_Section(1, 0));
    MaskNode* last = New_Mask_Node(1, 0.0, 0.0);
    Set_Mask_Element_Number(&last->header, 2147483647);
    EXPECT_EQ(Add_Mask_Node(s.get(), last), 1);
    MaskNode* unnumbered = New_Mask_Node(2, 1.0, 0.0);
    EXPECT_EQ(Add_Mask_Node(s.get(), unnumbered), 0);
    EXPECT_EQ(Get_Mask_Element_Number(&unnumbered->header), 0);
    EXPECT_EQ(s->largest_number, 2147483647);
    EXPECT_EQ(Get_Mask_Node_Count(s.get()), 1);
    Free_Mask_Node(unnumbered);
    MaskNode* numbered = New_Mask_Node(3, 2.0, 0.0);
    Set_Mask_Element_Number(&numbered->header, 5);
    EXPECT_EQ(Add_Mask_Node(s.get(), numbered), 1);
    EXPECT_EQ(s->largest_number, 2147483647);
}

TEST(GeneralSectionModel, EdgesTakeReferencesAndSagittaSetsType) {
    SectionPtr s(New_Mask_Section(0, 0));
    MaskNode* a = New_Mask_Node(1, 0.0, 0.0);
    MaskNode* b = New_Mask_Node(2, 1.0, 0.0);
    Add_Mask_Node(s.get(), a);
    Add_Mask_Node(s.get(), b);
    EXPECT_EQ(New_Mask_Edge(1, a, nullptr, 0.0), nullptr);
    EXPECT_EQ(Get_Mask_Element_Refs(&a->header), 0);
    MaskEdge* e = New_Mask_Edge(1, a, b, 0.0);
    Add_Mask_Edge(s.get(), e);
    EXPECT_EQ(e->type, 0);
    EXPECT_EQ(Get_Mask_Element_Refs(&a->header), 1);
    EXPECT_EQ(Get_Mask_Element_Refs(&b->header), 1);
    Set_Mask_Edge_Sagitta(e, 2.5);
    EXPECT_EQ(e->type, 1);
    Set_Mask_Edge_Sagitta(e, 0.0);
    EXPECT_EQ(e->type, 0);
}

TEST(GeneralSectionModel, GroupsByKind) {
    SectionPtr s(New_Mask_Section(0, 0));
    MaskStressStrainLine* line =
        Duplicate_Mask_Stress_Strain_Line(Find_Built_In_Stress_Strain_Line("BSt 500 S"));
    Add_Mask_Stress_Strain_Line(s.get(), line);
    int line_refs = Get_Mask_Element_Refs(&line->header);
    MaskNode* n = New_Mask_Node(1, 0.1, 0.2);
    Add_Mask_Node(s.get(), n);
    MaskEdge* e = New_Mask_Edge(1, n, n, 0.0);
    Add_Mask_Edge(s.get(), e);

    EXPECT_EQ(New_Mask_Area(1, nullptr), nullptr);
    MaskGroup* area = New_Mask_Area(1, line);
    Add_Mask_Group(s.get(), area);
    EXPECT_EQ(Get_Mask_Element_Refs(&line->header), line_refs + 1);
    EXPECT_EQ(Add_Mask_Point(area, n, 1.0), nullptr);  // wrong kind: no member, no reference
    EXPECT_EQ(Get_Mask_Element_Refs(&n->header), 2);
    EXPECT_EQ(Add_Edge_To_Mask_Area(area, e), 1);
    EXPECT_EQ(Get_Mask_Area_Edge_Count(area), 1);
    EXPECT_EQ(Get_Mask_Area_Edge(area, 0), e);
    EXPECT_EQ(Get_Mask_Point_Count(area), 0);

    MaskGroup* points = New_Mask_Point_Group(2, line);
    Add_Mask_Group(s.get(), points);
    MaskGroupMember* m = Add_Mask_Point(points, n, 3.14e-4);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Get_Mask_Element_Refs(&n->header), 3);
    EXPECT_EQ(Get_Mask_Point(points, 0), m);
    EXPECT_EQ(Get_Mask_Point(points, 1), nullptr);
    EXPECT_EQ(Add_Edge_To_Mask_Area(points, e), 0);

    MaskGroup* circle = New_Mask_Circle(3, line, n, 0.3);
    Add_Mask_Group(s.get(), circle);
    EXPECT_EQ(circle->kind, MaskCircle);
    EXPECT_EQ(Set_Mask_Circle_Radius(points, 1.0), 0);
    EXPECT_EQ(Set_Mask_Circle_Radius(circle, 0.5), 1);
    EXPECT_DOUBLE_EQ(circle->radius, 0.5);
    EXPECT_DOUBLE_EQ(circle->options.factor, 1.0);

    MaskGroup* lines = New_Mask_Line_Group(4, line);
    Add_Mask_Group(s.get(), lines);
    EXPECT_NE(Add_Mask_Line_Member(lines, e, 0.01), nullptr);
    EXPECT_EQ(Get_Mask_Line_Member_Count(lines), 1);
    EXPECT_EQ(Get_Mask_Element_Refs(&e->header), 2);
}

TEST(GeneralSectionModel, RemoveNeitherFreesNorRenumbers) {
    SectionPtr s(New_Mask_Section(0, 0));
    MaskNode* nodes[3];
    for (int i = 0; i < 3; i++) {
        nodes[i] = New_Mask_Node(i, i, 0.0);
        Add_Mask_Node(s.get(), nodes[i]);
    }
    MaskNode* removed = Remove_Mask_Node(s.get(), 1);
    EXPECT_EQ(removed, nodes[1]);
    EXPECT_EQ(Get_Mask_Node_Count(s.get()), 2);
    EXPECT_EQ(Get_Mask_Node(s.get(), 1), nodes[2]);
    EXPECT_EQ(Get_Mask_Element_Number(&nodes[2]->header), 3);
    EXPECT_EQ(Remove_Mask_Node(s.get(), 5), nullptr);
    Free_Mask_Node(removed);
}

TEST(GeneralSectionModel, LineReferencesAndCopies) {
    const MaskStressStrainLine* b25 = Find_Built_In_Stress_Strain_Line("B25");
    MaskStressStrainLine* a = New_Mask_Stress_Strain_Line(5, 1, "Beton", b25);
    MaskStressStrainLine* b = New_Mask_Stress_Strain_Line(6, 2, nullptr, b25);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(New_Mask_Stress_Strain_Line(5, 1, "x", nullptr), nullptr);
    EXPECT_DOUBLE_EQ(a->parameters[0], 17500.0);
    EXPECT_DOUBLE_EQ(a->reference_value, -1.0);
    EXPECT_STREQ(a->name, "Beton");

    Set_Mask_Element_Number(&b->header, 12);
    Set_Mask_Stress_Strain_Line_Reference(a, b, -1.0);
    EXPECT_EQ(a->reference, b);
    EXPECT_EQ(a->reference_number, 12);
    EXPECT_EQ(Get_Mask_Element_Refs(&b->header), 1);

    MaskStressStrainLine* copy = Duplicate_Mask_Stress_Strain_Line(a);
    EXPECT_EQ(Get_Mask_Element_Refs(&b->header), 2);
    EXPECT_NE(copy->name, a->name);
    EXPECT_STREQ(copy->name, "Beton");
    EXPECT_EQ(copy->header.external_number, 5);

    Copy_Mask_Stress_Strain_Line(b, b25);  // b takes B25 with no reference
    EXPECT_STREQ(b->name, "B25");
    EXPECT_EQ(b->function_word, 0x8001);

    Set_Mask_Stress_Strain_Line_Reference(a, nullptr, 0.5);
    Set_Mask_Stress_Strain_Line_Reference(copy, nullptr, 0.5);
    EXPECT_EQ(Get_Mask_Element_Refs(&b->header), 0);
    Free_Mask_Stress_Strain_Line(copy);
    Free_Mask_Stress_Strain_Line(a);
    Free_Mask_Stress_Strain_Line(b);
}

TEST(GeneralSectionModel, KeepBitModeAndUserData) {
    MaskSection* s = New_Mask_Section(0, 24);
    ASSERT_NE(s, nullptr);
    unsigned char* data = static_cast<unsigned char*>(Get_Mask_Section_User_Data(s));
    ASSERT_NE(data, nullptr);
    for (int i = 0; i < 24; i++) EXPECT_EQ(data[i], 0);

    s->flags |= MaskKeepSection | MaskHullValid | 0x7;
    Free_Mask_Section(s);  // spared
    EXPECT_EQ(Get_Mask_Node_Count(s), 0);
    EXPECT_EQ(Set_Mask_Section_Mode(s, 1), 0);
    EXPECT_EQ(s->flags & MaskHullValid, 0);
    EXPECT_EQ(Set_Mask_Section_Mode(s, 0), 1);
    Clear_Mask_Section_Status(s, 0xFFFFF);
    EXPECT_EQ(s->flags, MaskKeepSection);
    s->flags &= ~MaskKeepSection;
    Free_Mask_Section(s);

    MaskSection* plain = New_Mask_Section(0, 0);
    EXPECT_EQ(Get_Mask_Section_User_Data(plain), nullptr);
    Free_Mask_Section(plain);
}

}  // namespace
