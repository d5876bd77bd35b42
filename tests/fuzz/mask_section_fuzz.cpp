// Fuzz target: the text form of a general section.  A section that reads is numbered soundly
// (every element positive and at most the largest number), its edges, lines and groups hold what
// they must, and its written text reads back to a section that writes the same text.
#include <memory>

#include "fuzz/fuzz_support.h"
#include "general_section/general_section.h"

namespace {

struct SectionDeleter {
    void operator()(MaskSection* s) const { Free_Mask_Section(s); }
};
using SectionPtr = std::unique_ptr<MaskSection, SectionDeleter>;

void Check_Number(const MaskSection& s, const MaskElementHeader& h) {
    FUZZ_CHECK(h.internal_number > 0 && h.internal_number <= s.largest_number);
}

void Check_Ranges(const MaskSection& s) {
    for (int i = 0; i < Get_Mask_Node_Count(&s); ++i) Check_Number(s, Get_Mask_Node(&s, i)->header);
    for (int i = 0; i < Get_Mask_Edge_Count(&s); ++i) {
        const MaskEdge* e = Get_Mask_Edge(&s, i);
        Check_Number(s, e->header);
        FUZZ_CHECK(e->start != nullptr && e->end != nullptr);
        FUZZ_CHECK(e->type == (e->sagitta != 0.0 ? 1 : 0));
    }
    for (int i = 0; i < Get_Mask_Stress_Strain_Line_Count(&s); ++i) {
        const MaskStressStrainLine* line = Get_Mask_Stress_Strain_Line(&s, i);
        Check_Number(s, line->header);
        FUZZ_CHECK(line->name != nullptr);
    }
    for (int i = 0; i < Get_Mask_Group_Count(&s); ++i) {
        const MaskGroup* g = Get_Mask_Group(&s, i);
        Check_Number(s, g->header);
        FUZZ_CHECK(g->kind >= MaskPointGroup && g->kind <= MaskLineGroup);
        FUZZ_CHECK(g->line != nullptr);
        FUZZ_CHECK(g->kind != MaskCircle || g->centre != nullptr);
    }
}

std::string Text_Of(const MaskSection* s, bool* ok = nullptr) {
    return Fuzz_Written_Text([&](FILE* f) { return Write_Mask_Section(f, s) == 1 ? 0 : 1; }, ok);
}

MaskNode* Node(MaskSection* s, double y, double z) {
    MaskNode* n = New_Mask_Node(0, y, z);
    Add_Mask_Node(s, n);
    return n;
}

MaskStressStrainLine* Law(MaskSection* s, const char* name) {
    MaskStressStrainLine* line = Duplicate_Mask_Stress_Strain_Line(Find_Built_In_Stress_Strain_Line(name));
    Add_Mask_Stress_Strain_Line(s, line);
    return line;
}

// A concrete rectangle with two bars, a circle, a line group on an arc edge and an own law that
// refers to a built-in one.
SectionPtr Sample_Section() {
    SectionPtr s(New_Mask_Section(11, 0));
    MaskStressStrainLine* concrete = Law(s.get(), "C30/37");
    MaskStressStrainLine* steel = Law(s.get(), "BSt 500 SA");
    MaskStressStrainLine* own =
        New_Mask_Stress_Strain_Line(42, 7 | (8 << 24), "eigene Linie", Find_Built_In_Stress_Strain_Line("B25"));
    own->parameters[10] = 0.4;
    Add_Mask_Stress_Strain_Line(s.get(), own);
    Set_Mask_Stress_Strain_Line_Reference(steel, concrete, -1.0);
    const double corners[4][2] = {{-0.15, -0.25}, {0.15, -0.25}, {0.15, 0.25}, {-0.15, 0.25}};
    MaskNode* nodes[4];
    for (int i = 0; i < 4; ++i) nodes[i] = Node(s.get(), corners[i][0], corners[i][1]);
    MaskGroup* area = New_Mask_Area(1, concrete);
    for (int i = 0; i < 4; ++i) {
        MaskEdge* e = New_Mask_Edge(i + 1, nodes[i], nodes[(i + 1) % 4], 0.0);
        Add_Mask_Edge(s.get(), e);
        Add_Edge_To_Mask_Area(area, e);
    }
    Add_Mask_Group(s.get(), area);
    MaskGroup* bars = New_Mask_Point_Group(2, steel);
    Add_Mask_Point(bars, Node(s.get(), -0.1, -0.2), 3.14e-4);
    Add_Mask_Point(bars, Node(s.get(), 0.1, -0.2), 3.14e-4);
    Add_Mask_Group(s.get(), bars);
    Add_Mask_Group(s.get(), New_Mask_Circle(5, steel, Node(s.get(), 0.0, 0.2), 0.01));
    MaskEdge* arc = New_Mask_Edge(9, nodes[0], nodes[2], 0.05);
    Add_Mask_Edge(s.get(), arc);
    MaskGroup* lines = New_Mask_Line_Group(6, own);
    Add_Mask_Line_Member(lines, arc, 0.002);
    Add_Mask_Group(s.get(), lines);
    return s;
}

}  // namespace

std::vector<std::string> Fuzz_Seeds() {
    std::vector<std::string> seeds;
    SectionPtr empty(New_Mask_Section(0, 0));
    seeds.push_back(Text_Of(empty.get()));
    SectionPtr sample = Sample_Section();
    seeds.push_back(Text_Of(sample.get()));
    // The older line record: no parameter count, ten values.
    seeds.push_back("Q 0 0\n0\n0\n1\nM 3 1\n2 \xAE" "alt\xAF\n 1 2 3 4 5 6 7 8 9 10\n0\n");
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz_Start_Input();
    FILE* stream = Fuzz_Stream(data, size);
    SectionPtr section(Read_Mask_Section(stream));
    std::fclose(stream);
    if (section != nullptr) {
        Check_Ranges(*section);
        bool ok = false;
        const std::string text = Text_Of(section.get(), &ok);
        FUZZ_CHECK(ok);
        SectionPtr back;
        FUZZ_CHECK(Fuzz_Read_Text(text, [&](FILE* f) {
                       back.reset(Read_Mask_Section(f));
                       return back != nullptr ? 0 : 1;
                   }) == 0);
        FUZZ_CHECK(Text_Of(back.get()) == text);
    }
    return 0;
}
