// Small builders of general sections for the tests: rectangles, bars, circles, line groups;
// and the fixture of the solve tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "general_section/general_section_equilibrium.h"
#include "general_section/general_section_integration.h"
#include "general_section/general_section_laws.h"
#include "general_section/general_section_model.h"
#include "general_section/general_section_transform.h"
#include "base/base.h"

namespace gs_test {

// The solves start from clean integration globals, working state and Powell solver; the first
// two are cleaned again afterwards.
class SolveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Mask_Integration_Globals();
        Reset_Mask_Iteration();
        Reset_Powell_Solver();
    }
    void TearDown() override {
        Reset_Mask_Integration_Globals();
        Reset_Mask_Iteration();
    }
};

struct SectionDeleter {
    void operator()(MaskSection* s) const {
        if (s != nullptr) s->flags &= ~MaskKeepSection;
        Free_Mask_Section(s);
    }
};
using SectionPtr = std::unique_ptr<MaskSection, SectionDeleter>;

// A copy of a built-in law put into the section.
inline MaskStressStrainLine* Add_Law(MaskSection* s, const char* name) {
    MaskStressStrainLine* line =
        Duplicate_Mask_Stress_Strain_Line(Find_Built_In_Stress_Strain_Line(name));
    Add_Mask_Stress_Strain_Line(s, line);
    return line;
}

inline MaskNode* Add_Node(MaskSection* s, double y, double z) {
    MaskNode* n = New_Mask_Node(0, y, z);
    Add_Mask_Node(s, n);
    return n;
}

// Area of a polygon (corners in order; counter-clockwise for a positive area).
inline MaskGroup* Add_Polygon(MaskSection* s, MaskStressStrainLine* line, const double* y,
                              const double* z, int n) {
    MaskNode* nodes[16];
    for (int i = 0; i < n; i++) nodes[i] = Add_Node(s, y[i], z[i]);
    MaskGroup* g = New_Mask_Area(0, line);
    for (int i = 0; i < n; i++) {
        MaskEdge* e = New_Mask_Edge(0, nodes[i], nodes[(i + 1) % n], 0.0);
        Add_Mask_Edge(s, e);
        Add_Edge_To_Mask_Area(g, e);
    }
    Add_Mask_Group(s, g);
    return g;
}

// Rectangle of width b (along y) and height h (along z) centred at (yc, zc), counter-clockwise.
inline MaskGroup* Add_Rectangle(MaskSection* s, MaskStressStrainLine* line, double b, double h,
                                double yc, double zc) {
    double y[4] = {yc - b / 2, yc + b / 2, yc + b / 2, yc - b / 2};
    double z[4] = {zc - h / 2, zc - h / 2, zc + h / 2, zc + h / 2};
    return Add_Polygon(s, line, y, z, 4);
}

// Point group of bars at (y[i], z[i]) with one area each.
inline MaskGroup* Add_Bars(MaskSection* s, MaskStressStrainLine* line, const double* y,
                           const double* z, int n, double area) {
    MaskGroup* g = New_Mask_Point_Group(0, line);
    for (int i = 0; i < n; i++) Add_Mask_Point(g, Add_Node(s, y[i], z[i]), area);
    Add_Mask_Group(s, g);
    return g;
}

}  // namespace gs_test
