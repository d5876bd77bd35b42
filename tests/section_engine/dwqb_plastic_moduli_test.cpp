// Outline masks and plastic moduli of analysed thin-walled sections: a rectangle against
// b h^2 / 4, a rolled I with root radii against the closed form with the fillet share (the
// plastic moduli of the profile tables, e.g. IPE 300), the mask's geometry and own strains, the
// cache and the material masks.
#include "section_engine/dwqb_plastic_moduli.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_section_fixtures.h"
#include "general_section/general_section.h"
#include "base/base.h"

namespace {

using dwqb_test::kPi;

class DWQBPlasticModuliTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Mask_Integration_Globals();
        Reset_Mask_Iteration();
        Reset_Powell_Solver();
        Reset_DWQB_Plastic_Moduli();
    }
    void TearDown() override {
        Reset_DWQB_Model();
        Get_DWQB_Model()->DWQBOutlineMode = 0;
        Reset_DWQB_Plastic_Moduli();
        Reset_Mask_Integration_Globals();
    }
};

// One flat line of length b along y with thickness h: the rectangle b x h.
dwqb_test::Section Plate(double b, double h) {
    return {"plate", {{1, -b / 2, 0}, {2, b / 2, 0}}, {{1, 1, 2, h}}};
}

// Plastic moduli of a rolled I (EN 10365 dimensions h, b, t_w, t_f, r): flanges and web plus
// the four root fillets, each of area (1 - pi/4) r^2 with its centroid 0.2234 r from the faces
// it joins.
struct RolledI {
    double h, b, tw, tf, r;
    double Wy() const {
        const double e = r * (10 - 3 * kPi) / (3 * (4 - kPi));
        return b * tf * (h - tf) + tw * (h - 2 * tf) * (h - 2 * tf) / 4 +
               (4 - kPi) * r * r * (h / 2 - tf - e);
    }
    double Wz() const {
        const double e = r * (10 - 3 * kPi) / (3 * (4 - kPi));
        return 2 * tf * b * b / 4 + (h - 2 * tf) * tw * tw / 4 + (4 - kPi) * r * r * (tw / 2 + e);
    }
};

TEST_F(DWQBPlasticModuliTest, RectangleIsBhSquaredOverFour) {
    struct Case {
        double b, h;
    } cases[] = {{20.0, 2.0}, {6.0, 6.0}, {3.0, 12.0}};
    for (const Case& c : cases) {
        ASSERT_EQ(dwqb_test::Analyse(Plate(c.b, c.h), 1), 0);
        DWQBPlasticModuli pm;
        ASSERT_EQ(Calc_DWQB_Plastic_Moduli(&pm), 1) << c.b << " x " << c.h;
        const double Wy = c.b * c.h * c.h / 4, Wz = c.h * c.b * c.b / 4;
        EXPECT_NEAR(pm.blocks[DWQB_MODULI_Y].W_pl, Wy, 0.005 * Wy) << c.b << " x " << c.h;
        EXPECT_NEAR(pm.blocks[DWQB_MODULI_Z].W_pl, Wz, 0.005 * Wz) << c.b << " x " << c.h;
        // the free neutral axis of a doubly symmetric section is the same
        EXPECT_NEAR(pm.blocks[DWQB_MODULI_FREE + DWQB_MODULI_Y].W_pl, Wy, 0.005 * Wy);
        EXPECT_NEAR(pm.blocks[DWQB_MODULI_FREE + DWQB_MODULI_Z].W_pl, Wz, 0.005 * Wz);
        // principal directions: alpha = 0
        EXPECT_NEAR(pm.blocks[DWQB_MODULI_1].W_pl, Wy, 0.005 * Wy);
        EXPECT_NEAR(pm.blocks[DWQB_MODULI_2].W_pl, Wz, 0.005 * Wz);
        // the neutral axis runs through the centroid along the bending axis
        EXPECT_NEAR(pm.blocks[DWQB_MODULI_Y].z_A, 0.0, 1e-3 * c.h);
        EXPECT_NEAR(std::remainder(pm.blocks[DWQB_MODULI_Y].phi_A, kPi), 0.0, 1e-6);
        EXPECT_EQ(pm.blocks[DWQB_MODULI_Z].theta, kPi / 2);
    }
}

// Profile-table values: IPE 300 W_pl,y = 628.4 cm^3, W_pl,z = 125.2 cm^3; HEB 300 1869 and
// 870.1 cm^3; HEA 200 429.5 and 203.8 cm^3.
TEST_F(DWQBPlasticModuliTest, RolledIWithRootFillets) {
    struct Case {
        const char* name;
        RolledI p;  // cm
        double Wy_table, Wz_table;
    } cases[] = {
        {"IPE 300", {30.0, 15.0, 0.71, 1.07, 1.5}, 628.4, 125.2},
        {"HEB 300", {30.0, 30.0, 1.1, 1.9, 2.7}, 1869.0, 870.1},
        {"HEA 200", {19.0, 20.0, 0.65, 1.0, 1.8}, 429.5, 203.8},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.p.Wy(), c.Wy_table, 0.001 * c.Wy_table) << c.name;  // the closed form
        EXPECT_NEAR(c.p.Wz(), c.Wz_table, 0.001 * c.Wz_table) << c.name;
        ASSERT_EQ(dwqb_test::Analyse(dwqb_test::ISection(c.p.b, c.p.h - c.p.tf, c.p.tf, c.p.tw, c.p.r), 1), 0)
            << c.name;
        DWQBPlasticModuli pm;
        ASSERT_EQ(Calc_DWQB_Plastic_Moduli(&pm), 1) << c.name;
        EXPECT_NEAR(pm.blocks[DWQB_MODULI_Y].W_pl, c.p.Wy(), 0.005 * c.p.Wy()) << c.name;
        EXPECT_NEAR(pm.blocks[DWQB_MODULI_Z].W_pl, c.p.Wz(), 0.005 * c.p.Wz()) << c.name;
    }
}

// An unsymmetric T about y: the plastic neutral axis halves the area (here in the flange),
// W_pl,y = sum of |z - z_pl| dA, the same value the line model gives in DWQBResults.
TEST_F(DWQBPlasticModuliTest, TeeAboutTheAreaHalvingAxis) {
    // flange 20 x 2 (centre line at z = 21), web 1 x 20 from z = 0 to the flange's lower face
    ASSERT_EQ(dwqb_test::Analyse(dwqb_test::TSection(20.0, 2.0, 21.0, 1.0), 1), 0);
    // areas: flange 40, web 20 (below z = 20); the axis lies in the flange at z_pl = 20 + 10/20
    const double z_pl = 20.5;
    const double Wy = 20 * (0.5 * 0.5 / 2 + 1.5 * 1.5 / 2) + 20 * (z_pl - 10.0);
    DWQBPlasticModuli pm;
    ASSERT_EQ(Calc_DWQB_Plastic_Moduli(&pm), 1);
    EXPECT_NEAR(pm.blocks[DWQB_MODULI_Y].W_pl, Wy, 0.005 * Wy);
    EXPECT_NEAR(pm.blocks[DWQB_MODULI_Y].z_A, z_pl, 0.02);
}

// The mask of a single straight line: six used slots of one step each give seven nodes and
// seven edges (the last closes at the start node with zero length); one law "DWQB", one area
// group numbered by the line.
TEST_F(DWQBPlasticModuliTest, MaskOfOneLine) {
    ASSERT_EQ(dwqb_test::Analyse(Plate(20.0, 2.0), 1), 0);
    ASSERT_EQ(Build_DWQB_Outline_Mask(nullptr), 1);
    MaskSection* mask = Get_DWQB_Mask(DWQB_MASK_DEFAULT);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(Get_Mask_Node_Count(mask), 7);
    EXPECT_EQ(Get_Mask_Edge_Count(mask), 7);
    ASSERT_EQ(Get_Mask_Group_Count(mask), 1);
    EXPECT_EQ(Find_DWQB_Mask_Line_Part(mask, 1), Get_Mask_Group(mask, 0));
    EXPECT_EQ(Find_DWQB_Mask_Line_Part(mask, 2), nullptr);
    EXPECT_STREQ(Get_Mask_Stress_Strain_Line(mask, 0)->name, "DWQB");
    const MaskEdge* closing = Get_Mask_Edge(mask, 6);
    EXPECT_EQ(closing->start->y, closing->end->y);
    EXPECT_EQ(closing->start->z, closing->end->z);
    // the region in m: 0.2 x 0.02
    MaskSectionValues v;
    Calc_Mask_Section_Values(mask, 0x10007, 2, &v);
    EXPECT_NEAR(v.v[0], 0.004, 1e-12);
    // default law: S235 (grade 5, f_y 240 for t <= 40 mm), f_yd = 240 / 1.1, limit 150
    const double* law = Get_DWQB_Default_Mask_Law();
    EXPECT_NEAR(law[1] + (law[4] - law[3]) * law[7], 240000.0 / 1.1, 1e-6);
    EXPECT_EQ(law[4], 150.0);
    // a second build of the slot replaces the first
    ASSERT_EQ(Build_DWQB_Outline_Mask(nullptr), 1);
    EXPECT_EQ(Get_Mask_Node_Count(Get_DWQB_Mask(DWQB_MASK_DEFAULT)), 7);
    Reset_DWQB_Model();
    EXPECT_EQ(Get_DWQB_Mask(DWQB_MASK_DEFAULT), nullptr);
}

// Own strains of the I mask: 1e-4 times the warping ordinate about the shear centre, balanced
// to no resultant, with the work of the ordinates: int e^2 dA = 1e-12 I_w (cm^6), and for the
// thin-walled I I_w = t_f b^3 h^2 / 24.
TEST_F(DWQBPlasticModuliTest, OwnStrainsFollowTheWarpingOrdinates) {
    const double b = 20, h = 40, tf = 1.0, tw = 0.8;
    ASSERT_EQ(dwqb_test::Analyse(dwqb_test::ISection(b, h, tf, tw), 1), 0);
    ASSERT_EQ(Build_DWQB_Outline_Mask(nullptr), 1);
    MaskSection* mask = Get_DWQB_Mask(DWQB_MASK_DEFAULT);
    const int saved = Get_Mask_Integration_Flags();
    Set_Mask_Integration_Flags(saved | MaskIntegrateOwnStrains);
    MaskSectionValues v;
    Calc_Mask_Section_Values(mask, 0x10007, 3, &v);
    const double Iw = tf * b * b * b * h * h / 24;
    EXPECT_NEAR(v.v[9], 1e-12 * Iw, 0.02 * 1e-12 * Iw);
    // no resultant of the own strains: N, M_y, M_z of the state chi = 1 without bending
    MaskCalcOptions o;
    Get_Mask_Calc_Options(mask, &o);
    o.flags |= 0x2000;
    Set_Mask_Calc_Options(mask, &o);
    MaskStrainState own{0.0, 0.0, 0.0, 1.0};
    double R[4];
    Calc_Mask_Stress_Resultants(mask, &own, 1.0, R);
    for (int i = 0; i < 3; i++) EXPECT_NEAR(R[i], 0.0, 1e-6) << i;
    Set_Mask_Integration_Flags(saved);
}

// A shear line (type 1) gets its law and group but no polygon.
TEST_F(DWQBPlasticModuliTest, ShearLineHasNoPolygon) {
    dwqb_test::Section s = dwqb_test::TSection(20.0, 2.0, 21.0, 1.0);
    s.nodes.push_back({5, 0, -5});
    s.lines.push_back({4, 4, 5, 1.0});
    s.lines.back().type = 1;
    ASSERT_EQ(dwqb_test::Analyse(s, 1), 0);
    ASSERT_EQ(Build_DWQB_Outline_Mask(nullptr), 1);
    MaskSection* mask = Get_DWQB_Mask(DWQB_MASK_DEFAULT);
    EXPECT_EQ(Get_Mask_Group_Count(mask), 4);
    EXPECT_EQ(Get_Mask_Stress_Strain_Line_Count(mask), 4);
    const MaskGroup* shear = Find_DWQB_Mask_Line_Part(mask, 4);
    ASSERT_NE(shear, nullptr);
    EXPECT_EQ(Get_Mask_Area_Edge_Count(shear), 0);
    EXPECT_GT(Get_Mask_Area_Edge_Count(Find_DWQB_Mask_Line_Part(mask, 3)), 0);
}

TEST_F(DWQBPlasticModuliTest, NeedsOutlineMode) {
    ASSERT_EQ(dwqb_test::Analyse(Plate(20.0, 2.0), 0), 0);  // classic analysis
    DWQBPlasticModuli pm;
    EXPECT_EQ(Calc_DWQB_Plastic_Moduli(&pm), 0);
    for (const DWQBPlasticValues& block : pm.blocks) EXPECT_EQ(block.W_pl, -1.0);
    const DWQBMaterialValues steel{{23.5, 21000.0, 0.0, 0.0, 0.0}};
    EXPECT_EQ(Get_DWQB_Material_Mask(&steel), nullptr);
    EXPECT_EQ(Get_DWQB_Last_Material_Mask(), nullptr);
    EXPECT_EQ(Calc_DWQB_Plastic_Moduli(nullptr), 0);
}

TEST_F(DWQBPlasticModuliTest, MaterialMask) {
    ASSERT_EQ(dwqb_test::Analyse(dwqb_test::ISection(20, 40, 1.0, 0.8), 1), 0);
    const DWQBMaterialValues steel{{23.5, 21000.0, 0.0, 0.0, 0.5}};
    MaskSection* mask = Get_DWQB_Material_Mask(&steel);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(Get_DWQB_Last_Material_Mask(), mask);
    // law: f = 235 N/mm^2, E = 210000, limit strain 0 taken as 150 per mille
    const MaskStressStrainLine* law = Get_Mask_Stress_Strain_Line(mask, 0);
    EXPECT_EQ(law->parameters[4], 150.0);
    EXPECT_NEAR(law->parameters[1], 235000.0, 1e-6);
    MaskCalcOptions o;
    Get_Mask_Calc_Options(mask, &o);
    EXPECT_EQ(o.flags & 0x1, 0x1);
    EXPECT_EQ(o.factor, 0.5);
    ASSERT_NE(Find_DWQB_Mask_Line_Part(mask, 5), nullptr);  // the web's group

    mask->header.external_number = 4711;  // mark the kept mask
    DWQBMaterialValues near = steel;
    near.v[DWQB_MATERIAL_F] += 1e-9;
    EXPECT_EQ(Get_DWQB_Material_Mask(&near), mask);
    EXPECT_EQ(mask->header.external_number, 4711);
    DWQBMaterialValues other = steel;
    other.v[DWQB_MATERIAL_STIFFNESS] = 0.0;
    other.v[DWQB_MATERIAL_F] += 1e-7;
    MaskSection* rebuilt = Get_DWQB_Material_Mask(&other);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt->header.external_number, 4711);
    Get_Mask_Calc_Options(rebuilt, &o);
    EXPECT_EQ(o.flags & 0x1, 0);
    // the default mask is a cache slot of its own
    EXPECT_EQ(Get_DWQB_Mask(DWQB_MASK_DEFAULT), nullptr);
}

}  // namespace
