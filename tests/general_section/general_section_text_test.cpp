// Text form of the general section model: exact records, round trips, bounded readers, dumps.
#include "general_section/general_section_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "general_section_fixtures.h"

namespace {

using gs_test::SectionPtr;

// A temporary stream holding text, positioned at its start.
struct Stream {
    FILE* f = std::tmpfile();
    explicit Stream(const std::string& text = "") {
        std::fputs(text.c_str(), f);
        std::rewind(f);
    }
    ~Stream() { std::fclose(f); }
    std::string Text() {
        std::rewind(f);
        std::string s;
        for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
        return s;
    }
};

class GeneralSectionText : public ::testing::Test {
protected:
    void SetUp() override { Reset_Mask_Integration_Globals(); }
};

TEST_F(GeneralSectionText, BuiltInLineRecord) {
    SectionPtr s(New_Mask_Section(0, 0));
    MaskStressStrainLine* b25 = gs_test::Add_Law(s.get(), "B25");
    Stream out;
    ASSERT_EQ(Write_Mask_Stress_Strain_Line(out.f, b25), 1);
    EXPECT_EQ(out.Text(), "M -25 1\n4227073 \xAE" "B25\xAF\n");

    Stream in("M -25 4\n4227073 \xAE" "B25\xAF\n");
    MaskStressStrainLine* read = Read_Mask_Stress_Strain_Line(in.f, nullptr);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->function_word, 0x8001);
    EXPECT_EQ(read->header.internal_number, 4);
    EXPECT_STREQ(read->name, "B25");
    EXPECT_EQ(read->parameters[0], 17500.0);
    EXPECT_EQ(read->parameters[6], 2.0);
    Free_Mask_Stress_Strain_Line(read);

    Stream unknown("M -1 1\n0x408001 \xAE" "B26\xAF\n");
    EXPECT_EQ(Read_Mask_Stress_Strain_Line(unknown.f, nullptr), nullptr);
}

TEST_F(GeneralSectionText, ParameterCounts) {
    // an older record without count: ten values, the other four zero
    Stream old("M 3 2\n2 \xAE" "alt\xAF 1 2 3 4 5 6 7 8 9 10\n");
    MaskStressStrainLine* line = Read_Mask_Stress_Strain_Line(old.f, nullptr);
    ASSERT_NE(line, nullptr);
    for (int i = 0; i < 14; i++) EXPECT_EQ(line->parameters[i], i < 10 ? i + 1.0 : 0.0) << i;
    EXPECT_EQ(line->function_word, 2);
    Free_Mask_Stress_Strain_Line(line);
    // more values than 14 are read and dropped; the record after them still reads
    Stream many("M 3 2\n0x400002 \xAE" "x\xAF 16 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\nN 1 1 0.5 0.25\n");
    line = Read_Mask_Stress_Strain_Line(many.f, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->parameters[13], 14.0);
    MaskNode* node = Read_Mask_Node(many.f, nullptr);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->z, 0.25);
    Free_Mask_Node(node);
    Free_Mask_Stress_Strain_Line(line);

    // six significant digits
    MaskStressStrainLine* written = New_Mask_Stress_Strain_Line(
        7, 2, "Stahl", Find_Built_In_Stress_Strain_Line("BSt 500 S"));
    written->parameters[12] = 1.23456789;
    Stream out;
    Write_Mask_Stress_Strain_Line(out.f, written);
    std::rewind(out.f);
    line = Read_Mask_Stress_Strain_Line(out.f, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->parameters[12], 1.23457);
    EXPECT_EQ(line->parameters[0], 500000.0);
    EXPECT_DOUBLE_EQ(line->parameters[2], -2.381);
    Free_Mask_Stress_Strain_Line(line);
    Free_Mask_Stress_Strain_Line(written);
}

TEST_F(GeneralSectionText, BoundedReaders) {
    std::string name99(99, 'n'), name100(100, 'n'), name300(300, 'n');
    Stream fits("M 1 1\n0x400002 \xAE" + name99 + "\xAF 0\n");
    MaskStressStrainLine* line = Read_Mask_Stress_Strain_Line(fits.f, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(std::string(line->name), name99);
    Free_Mask_Stress_Strain_Line(line);
    for (const std::string& name : {name100, name300}) {
        Stream longer("M 1 1\n0x400002 \xAE" + name + "\xAF 0\n");
        EXPECT_EQ(Read_Mask_Stress_Strain_Line(longer.f, nullptr), nullptr) << name.size();
    }
    Stream open_end("M 1 1\n0x400002 \xAE" "abc");
    EXPECT_EQ(Read_Mask_Stress_Strain_Line(open_end.f, nullptr), nullptr);
    Stream no_name("M 1 1\n0x400002 abc 0\n");
    EXPECT_EQ(Read_Mask_Stress_Strain_Line(no_name.f, nullptr), nullptr);

    MaskElementHeader h;
    Stream letter20(std::string(20, 'N') + " 1 2\n");
    EXPECT_EQ(Read_Mask_Element_Header(letter20.f, &MaskNodeDescriptor, &h), 0);  // not "N"
    Stream letter60(std::string(60, 'N') + " 1 2\n");
    EXPECT_EQ(Read_Mask_Element_Header(letter60.f, &MaskNodeDescriptor, &h), 0);
    Stream wrong("E 1 2\n");
    EXPECT_EQ(Read_Mask_Element_Header(wrong.f, &MaskNodeDescriptor, &h), 0);
    Stream right("  N\n 5 -6\n");
    ASSERT_EQ(Read_Mask_Element_Header(right.f, &MaskNodeDescriptor, &h), 1);
    EXPECT_EQ(h.external_number, 5);
    EXPECT_EQ(h.internal_number, -6);
    EXPECT_EQ(h.descriptor, &MaskNodeDescriptor);
}

// A section with every group kind and a line that refers to another.
SectionPtr Sample_Section() {
    SectionPtr s(New_Mask_Section(11, 0));
    MaskStressStrainLine* concrete = gs_test::Add_Law(s.get(), "C30/37");
    MaskStressStrainLine* steel = gs_test::Add_Law(s.get(), "BSt 500 SA");
    MaskStressStrainLine* own = New_Mask_Stress_Strain_Line(
        42, 7 | (8 << 24), nullptr, Find_Built_In_Stress_Strain_Line("B25"));
    own->parameters[10] = 0.4;
    Add_Mask_Stress_Strain_Line(s.get(), own);
    Set_Mask_Stress_Strain_Line_Reference(steel, concrete, -1.0);
    gs_test::Add_Rectangle(s.get(), concrete, 0.3, 0.5, 0.0, 0.0);
    double y[2] = {-0.1, 0.1}, z[2] = {-0.2, -0.2};
    gs_test::Add_Bars(s.get(), steel, y, z, 2, 3.14e-4);
    Add_Mask_Group(s.get(), New_Mask_Circle(5, steel, gs_test::Add_Node(s.get(), 0.0, 0.2), 0.01));
    MaskEdge* e = New_Mask_Edge(9, Get_Mask_Node(s.get(), 0), Get_Mask_Node(s.get(), 2), 0.05);
    Add_Mask_Edge(s.get(), e);
    MaskGroup* g = New_Mask_Line_Group(6, own);
    Add_Mask_Line_Member(g, e, 0.002);
    Add_Mask_Group(s.get(), g);
    return s;
}

TEST_F(GeneralSectionText, SectionRoundTrip) {
    SectionPtr s = Sample_Section();
    Stream first;
    ASSERT_EQ(Write_Mask_Section(first.f, s.get()), 1);
    std::rewind(first.f);
    SectionPtr read(Read_Mask_Section(first.f));
    ASSERT_NE(read, nullptr);
    Stream second;
    ASSERT_EQ(Write_Mask_Section(second.f, read.get()), 1);
    EXPECT_EQ(second.Text(), first.Text());

    EXPECT_EQ(read->header.external_number, 11);
    EXPECT_EQ(Get_Mask_Node_Count(read.get()), Get_Mask_Node_Count(s.get()));
    EXPECT_EQ(Get_Mask_Edge_Count(read.get()), 5);
    EXPECT_EQ(Get_Mask_Group_Count(read.get()), 4);
    EXPECT_EQ(read->largest_number, s->largest_number);
    MaskStressStrainLine* steel = Get_Mask_Stress_Strain_Line(read.get(), 1);
    EXPECT_EQ(steel->reference, Get_Mask_Stress_Strain_Line(read.get(), 0));
    EXPECT_EQ(steel->reference_value, -1.0);
    EXPECT_EQ(steel->function_word, 0x8002);
    MaskStressStrainLine* own = Get_Mask_Stress_Strain_Line(read.get(), 2);
    EXPECT_STREQ(own->name, "???");
    EXPECT_EQ(own->function_word, 7 | (8 << 24));
    EXPECT_EQ(own->parameters[10], 0.4);
    for (int i = 0; i < Get_Mask_Node_Count(s.get()); i++) {
        EXPECT_EQ(Get_Mask_Node(read.get(), i)->y, Get_Mask_Node(s.get(), i)->y) << i;
        EXPECT_EQ(Get_Mask_Element_Refs(&Get_Mask_Node(read.get(), i)->header),
                  Get_Mask_Element_Refs(&Get_Mask_Node(s.get(), i)->header))
            << i;
    }
    EXPECT_EQ(Get_Mask_Edge(read.get(), 4)->type, 1);
    const MaskGroup* circle = Get_Mask_Group(read.get(), 2);
    EXPECT_EQ(circle->kind, MaskCircle);
    EXPECT_EQ(circle->radius, 0.01);
    EXPECT_EQ(Get_Mask_Point(Get_Mask_Group(read.get(), 1), 1)->value, 3.14e-4);
}

TEST_F(GeneralSectionText, ReadFailures) {
    // an edge whose file says type 0 but carries a sagitta is an arc
    Stream arc("Q 0 0\n2\nN 1 1\n0 0\nN 2 2\n1 0\n1\nE 1 3\n0 1 2 1.5\n0\n0\n");
    SectionPtr s(Read_Mask_Section(arc.f));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Get_Mask_Edge(s.get(), 0)->type, 1);
    EXPECT_EQ(s->largest_number, 3);

    const char* bad[] = {
        // group line 9 does not exist
        "Q 0 0\n1\nN 1 1\n0 0\n0\n1\nM -25 2\n4227073 \xAE" "B25\xAF\n1\nG 1 3\n0 9\n1\n1 1\n",
        // group kind 4
        "Q 0 0\n1\nN 1 1\n0 0\n0\n1\nM -25 2\n4227073 \xAE" "B25\xAF\n1\nG 1 3\n4 2\n",
        // edge to a missing node
        "Q 0 0\n1\nN 1 1\n0 0\n1\nE 1 2\n0 1 7 0\n0\n0\n",
        // a point group member that is missing
        "Q 0 0\n1\nN 1 1\n0 0\n0\n1\nM -25 2\n4227073 \xAE" "B25\xAF\n1\nG 1 3\n0 2\n1\n4 1\n",
        // short file
        "Q 0 0\n2\nN 1 1\n0 0\n",
        // reference to a line not read yet
        "Q 0 0\n0\n0\n1\nM -25 2\n12615681 \xAE" "B25\xAF\n -1.000000 5\n0\n",
        // a node numbered 2147483647, then one without a number: no number is left for it
        "Q 0 0\n8N 1\n2147483647 4 8N 1\n0 4 0",
    };
    for (const char* text : bad) {
        Stream in(text);
        EXPECT_EQ(Read_Mask_Section(in.f), nullptr) << text;
    }
}

TEST_F(GeneralSectionText, Dumps) {
    SectionPtr s = Sample_Section();
    Stream out;
    Dump_Mask_Node(out.f, Get_Mask_Node(s.get(), 0));
    Dump_Mask_Stress_Strain_Line(out.f, Get_Mask_Stress_Strain_Line(s.get(), 0));
    Dump_Mask_Group(out.f, Get_Mask_Group(s.get(), 2));
    std::string expected =
        " Querschnittsknoten 0 (4, R3)\n"
        "     y = -0.15, z = -0.25\n"
        " Spannungsdehnungslinie -3037 (1, R3)\n"
        "     typ = 1, fkt = 0 (extern)\n"
        "     name = C30/37\n"
        "     betaD = 30000 (Druckfestigkeit in kN/m2)\n"
        "     betaZ = 0 (Zugfestigkeit in kN/m2)\n"
        "     epsD = -2 (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n"
        "     epsZ = 0 (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n"
        "     epsu = -3.5 (Grenzdehnung in mm/m)\n"
        "     epsV = 0 (Vordehnung in mm/m)\n"
        "     exponent = 2 (Exponent bis zum Erreichen der Rechenfestigkeit)\n"
        "     steigung = 0 (Steigung ftd/fyk)\n"
        " Querschnittsgruppe 5 (17, R0)\n"
        " Spannungsdehnungslinie -5001 (2, R3)\n"
        " Querschnittskreis mit Radius 0.01 und  Querschnittsknoten 0 (16, R1)\n";
    EXPECT_EQ(out.Text(), expected);
    Stream whole;
    Dump_Mask_Section(whole.f, s.get());
    std::string text = whole.Text();
    EXPECT_NE(text.find(" Groesste interne Elementnummer: 19\n"), std::string::npos);
    EXPECT_NE(text.find(" *** 5 Querschnittskanten ***\n"), std::string::npos);
    EXPECT_NE(text.find(" Querschnittsliniengruppe mit 1 Linien:\n Dicke 0.002 bei "),
              std::string::npos);
}

}  // namespace
