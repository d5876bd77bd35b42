// Section values from area integrals: centroid, second moments, principal axes and moduli of
// typical sections against hand values, and the outline extremes of an analysed model.
#include "section_engine/dwqb_area_values.h"
#include "section_engine/dwqb_integrals.h"
#include "section_engine/dwqb_outlines.h"
#include "section_engine/dwqb_outlines_internal.h"
#include "section_engine/dwqb_results_internal.h"
#include "section_engine/dwqb_topology.h"
#include "section_engine/dwqb_tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;
using Polygon = std::vector<std::pair<double, double>>;

// The 16-value block of a region bounded by the given closed polygons (holes clockwise).
std::vector<double> Block(const std::vector<Polygon>& rings, double t_min = 0, double t_max = 0) {
    DWQBPolygonIntegrals r{};
    int first = 0;
    for (const auto& p : rings) {
        for (size_t i = 0; i < p.size(); ++i) {
            const auto& a = p[i];
            const auto& e = p[(i + 1) % p.size()];
            Add_Polygon_Edge(&r, &first, a.first, a.second, e.first, e.second);
        }
    }
    std::vector<double> b(r.values, r.values + DWQB_POLYGON_VALUES);
    b.insert(b.end(), {r.y_min, r.y_max, r.z_min, r.z_max, t_min, t_max});
    return b;
}

DWQBSectionValues Values(const std::vector<double>& block) {
    DWQBSectionValues v;
    Calc_DWQB_Sum_Section_Values(nullptr, block.data(), &v);
    return v;
}

}  // namespace

TEST(DwqbAreaValues, RectangleBlock) {
    // b x h centred at the origin: A = bh, I_y = b h^3/12, I_z = h b^3/12, moduli b h^2/6 and
    // h b^2/6 with the signs of the fibre distances.
    const double b = 4.0, h = 6.0;
    const std::vector<double> block = {b * h, 0, 0, h * b * b * b / 12, 0, b * h * h * h / 12, 0, 0, 0, 0,
                                       -b / 2, b / 2, -h / 2, h / 2, 0.5, 0.5};
    const DWQBSectionValues v = Values(block);
    EXPECT_EQ(v.alpha, 0.0);
    EXPECT_DOUBLE_EQ(v.I_1, b * h * h * h / 12);
    EXPECT_DOUBLE_EQ(v.I_y, v.I_1);
    EXPECT_DOUBLE_EQ(v.I_2, h * b * b * b / 12);
    EXPECT_DOUBLE_EQ(v.W_y_min, -b * h * h / 6);
    EXPECT_DOUBLE_EQ(v.W_y_max, b * h * h / 6);
    EXPECT_DOUBLE_EQ(v.W_z_min, -h * b * b / 6);
    EXPECT_DOUBLE_EQ(v.W_z_max, h * b * b / 6);
    EXPECT_EQ(v.t_max, 0.5);
    // Without a tree node the outline values stay 0.
    EXPECT_EQ(v.W_My_min, 0.0);
    EXPECT_EQ(v.eta_max, 0.0);
    EXPECT_EQ(v.W_2_max, 0.0);

    // Zero area: centroid 0, the raw moments as they are.
    const std::vector<double> empty = {0, 3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const DWQBSectionValues z = Values(empty);
    EXPECT_EQ(z.y_s, 0.0);
    EXPECT_EQ(z.I_y, 7.0);
    EXPECT_EQ(z.I_z, 5.0);
    EXPECT_EQ(z.I_yz, 6.0);
}

TEST(DwqbAreaValues, SectionsFromTheirOutlines) {
    struct Case {
        const char* name;
        std::vector<Polygon> rings;
        double A, y_s, z_s, I_y, I_z, I_yz, alpha, I_1, I_2;
    } cases[] = {
        // Welded I: b = 20, h = 30, t_f = 1.5, t_w = 1 centred at (5, -2):
        // I_y = b h^3/12 - (b - t_w)(h - 2 t_f)^3/12 = 13835.25, I_z = 2 t_f b^3/12 +
        // (h - 2 t_f) t_w^3/12 = 2002.25.
        {"I",
         {{{-5, -17}, {15, -17}, {15, -15.5}, {5.5, -15.5}, {5.5, 11.5}, {15, 11.5}, {15, 13},
           {-5, 13}, {-5, 11.5}, {4.5, 11.5}, {4.5, -15.5}, {-5, -15.5}}},
         87.0, 5.0, -2.0, 13835.25, 2002.25, 0.0, 0.0, 13835.25, 2002.25},
        // Angle 100 x 60 x 10: legs [0,10] x [0,100] and [10,60] x [0,10]; by the parts:
        // A = 1500, y_s = 15, z_s = 35, I_y = 1512500, I_z = 412500, I_yz = -450000;
        // tan 2 alpha = 900000 / 1100000: alpha = 19.6447 deg, I_1 = 1673133.52, I_2 = 251866.48.
        {"angle", {{{0, 0}, {60, 0}, {60, 10}, {10, 10}, {10, 100}, {0, 100}}},
         1500, 15, 35, 1512500, 412500, -450000, 19.64470343125018 * kPi / 180, 1673133.5201775949,
         251866.47982240526},
        // Box 10 x 6 with walls 0.4: I = (B H^3 - b h^3)/12 about each axis.
        {"box",
         {{{0, 0}, {10, 0}, {10, 6}, {0, 6}}, {{0.4, 0.4}, {0.4, 5.6}, {9.6, 5.6}, {9.6, 0.4}}},
         12.16, 5, 3, 72.20053333333334, 162.56853333333336, 0.0, 0.0, 72.20053333333334,
         162.56853333333336},
    };
    for (const auto& c : cases) {
        const DWQBSectionValues v = Values(Block(c.rings));
        const double tol = 1e-9 * std::max(1.0, std::fabs(c.I_1));
        EXPECT_NEAR(v.A, c.A, 1e-9) << c.name;
        EXPECT_NEAR(v.y_s, c.y_s, 1e-9) << c.name;
        EXPECT_NEAR(v.z_s, c.z_s, 1e-9) << c.name;
        EXPECT_NEAR(v.I_y, c.I_y, tol) << c.name;
        EXPECT_NEAR(v.I_z, c.I_z, tol) << c.name;
        EXPECT_NEAR(v.I_yz, c.I_yz, tol) << c.name;
        EXPECT_NEAR(v.alpha, c.alpha, 1e-12) << c.name;
        EXPECT_NEAR(v.I_1, c.I_1, tol) << c.name;
        EXPECT_NEAR(v.I_2, c.I_2, tol) << c.name;
    }
}

TEST(DwqbAreaValues, PrincipalAngleStaysWithinAQuarter) {
    // Principal moments 10 about the axis at 60 degrees and 2 across it: reported as
    // alpha = -30 degrees with I_1 = 2, the smaller one.
    const double c = 0.5, s = std::sqrt(3.0) / 2;
    const double Iy = 10 * c * c + 2 * s * s, Iz = 10 * s * s + 2 * c * c, Iyz = (2.0 - 10.0) * c * s;
    const std::vector<double> block = {1, 0, 0, Iz, Iyz, Iy, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const DWQBSectionValues v = Values(block);
    EXPECT_NEAR(v.alpha, -kPi / 6, 1e-12);
    EXPECT_NEAR(v.I_1, 2.0, 1e-12);
    EXPECT_NEAR(v.I_2, 10.0, 1e-12);
}

TEST(DwqbAreaValues, AsymmetryValuesOfAnAngle) {
    // r_1 = int zeta (eta^2 + zeta^2) dA / I_1 and r_2 = int eta (..) dA / I_2, checked by
    // integrating the outline again in principal coordinates.
    const Polygon angle = {{0, 0}, {60, 0}, {60, 10}, {10, 10}, {10, 100}, {0, 100}};
    const DWQBSectionValues v = Values(Block({angle}));
    Polygon turned;
    const double c = std::cos(v.alpha), s = std::sin(v.alpha);
    for (const auto& p : angle) {
        const double dy = p.first - v.y_s, dz = p.second - v.z_s;
        turned.push_back({dy * c + dz * s, dz * c - dy * s});
    }
    const std::vector<double> t = Block({turned});
    auto at = [&](int p) { return DWQB_Value(t.data(), p); };
    EXPECT_NEAR(at(DWQB_V_INT_YZ), 0.0, 1e-6);  // no product in principal axes
    const double int_zeta = at(DWQB_V_INT_YYZ) + at(DWQB_V_INT_ZZZ);  // int eta^2 zeta + int zeta^3
    const double int_eta = at(DWQB_V_INT_YYY) + at(DWQB_V_INT_YZZ);   // int eta^3 + int eta zeta^2
    EXPECT_NEAR(v.r_1, int_zeta / v.I_1, 1e-9 * std::fabs(int_zeta / v.I_1));
    EXPECT_NEAR(v.r_2, int_eta / v.I_2, 1e-9 * std::fabs(int_eta / v.I_2));
    EXPECT_GT(std::fabs(v.r_1), 1.0);
}

namespace {

// A strip 8 x 2 (one line from (-4, 1) to (4, 1)), analysed up to its result tree, with the
// leaf block filled from the outline and the principal-axis record set from the root.
struct DwqbStripFixture : public ::testing::Test {
    void SetUp() override {
        Reset_DWQB_Model();
        Reset_DWQB_Coordinate_Records();
        Add_DWQB_Node(1, -4, 1);
        Add_DWQB_Node(2, 4, 1);
        Add_DWQB_Line_Thickness(1, 1, 2, 2.0);
        ASSERT_EQ(Winged_Edge_Structure(), DWQB_STATUS_OK);
        ASSERT_EQ(Set_Line_Outlines(), DWQB_STATUS_OK);
        ASSERT_EQ(Init_Result_Buffer(), DWQB_STATUS_OK);
        DWQBLine* l = Find_DWQB_Line(1);
        DWQBPolygonIntegrals r{};
        int first = 0;
        for (const auto& s : l->outline) {
            if ((s.flags & DWQB_SEGMENT_EMPTY) || !(s.flags & DWQB_SEGMENT_SET)) continue;
            Add_Polygon_Edge(&r, &first, s.y_a, s.z_a, s.y_e, s.z_e);
        }
        DWQBResultNode* leaf = l->leaf;
        for (int i = 0; i < DWQB_POLYGON_VALUES; ++i) DWQB_Value(leaf, DWQB_V_A + i) = r.values[i];
        DWQB_Value(leaf, DWQB_V_Y_MIN) = r.y_min;
        DWQB_Value(leaf, DWQB_V_Y_MAX) = r.y_max;
        DWQB_Value(leaf, DWQB_V_Z_MIN) = r.z_min;
        DWQB_Value(leaf, DWQB_V_Z_MAX) = r.z_max;
        DWQB_Value(leaf, DWQB_V_T_MIN) = 2.0;
        DWQB_Value(leaf, DWQB_V_T_MAX) = 2.0;
        root = Get_DWQB_Result_Buffer()->root;
        Sum_Part_Values(root);
        Calc_DWQB_Sum_Section_Values(root, root->values, Get_DWQB_Principal_Axis_Record());
    }
    DWQBResultNode* root = nullptr;
};

}  // namespace

TEST_F(DwqbStripFixture, OutlineExtremesAndModuli) {
    // 8 x 2 centred at (0, 1): I_1 = 8 * 8 / 12, I_2 = 2 * 512 / 12; outline +-4, +-1.
    const DWQBSectionValues* v = Get_DWQB_Principal_Axis_Record();
    EXPECT_NEAR(v->A, 16.0, 1e-12);
    EXPECT_NEAR(v->z_s, 1.0, 1e-12);
    EXPECT_NEAR(v->I_1, 64.0 / 12, 1e-12);
    EXPECT_NEAR(v->I_2, 1024.0 / 12, 1e-12);
    EXPECT_NEAR(v->eta_min, -4.0, 1e-12);
    EXPECT_NEAR(v->eta_max, 4.0, 1e-12);
    EXPECT_NEAR(v->zeta_min, -1.0, 1e-12);
    EXPECT_NEAR(v->zeta_max, 1.0, 1e-12);
    EXPECT_NEAR(v->W_1_min, -64.0 / 12, 1e-12);   // b h^2 / 6 with the sign of the fibre
    EXPECT_NEAR(v->W_1_max, 64.0 / 12, 1e-12);
    EXPECT_NEAR(v->W_2_max, 1024.0 / 48, 1e-12);  // h b^2 / 6
    // For M_y the unit stress is z / I_y: its extremes +-1 / I_y give moduli +-I_y.
    EXPECT_NEAR(v->W_My_max, 64.0 / 12, 1e-12);
    EXPECT_NEAR(v->W_My_min, -64.0 / 12, 1e-12);
    // For M_z the unit stress is -y / I_z.
    EXPECT_NEAR(v->W_Mz_min, -1024.0 / 48, 1e-12);

    double mins[DWQB_UNIT_STRESSES], maxs[DWQB_UNIT_STRESSES];
    EXPECT_EQ(Get_DWQB_Outline_Stress_Extremes(1, 0, 0, 0, 0.0, mins, maxs), 1);
    EXPECT_NEAR(mins[DWQB_UNIT_N], 1.0 / 16, 1e-14);
    EXPECT_NEAR(maxs[DWQB_UNIT_N], 1.0 / 16, 1e-14);
    EXPECT_NEAR(maxs[DWQB_UNIT_MY], 12.0 / 64, 1e-12);
    EXPECT_NEAR(mins[DWQB_UNIT_MZ], -4.0 * 12 / 1024, 1e-12);
}

TEST_F(DwqbStripFixture, UnitNormalStressesOfAnEccentricForce) {
    // N at the force point (0, 2) relative to the centroid (mode 1), i.e. 2 above it, and
    // moments taken about that point: at the top fibre (z = 2) sigma per N = 1/A + 2 * 1/I_y.
    double out[DWQB_UNIT_STRESSES];
    Calc_DWQB_Unit_Normal_Stresses(1, 0.0, 2.0, 0, 0.0, 0.0, 2.0, out);
    EXPECT_NEAR(out[DWQB_UNIT_N], 1.0 / 16 + 2.0 * 1.0 / (64.0 / 12), 1e-12);
    EXPECT_NEAR(out[DWQB_UNIT_MY], 1.0 / (64.0 / 12), 1e-12);
    EXPECT_NEAR(out[DWQB_UNIT_MZ], 0.0, 1e-12);
    // Axes turned by 90 degrees: "M_y" now bends about z.
    Calc_DWQB_Unit_Normal_Stresses(1, 0.0, 0.0, 0, kPi / 2, 3.0, 1.0, out);
    EXPECT_NEAR(out[DWQB_UNIT_MY], -3.0 / (1024.0 / 12), 1e-12);
}

TEST_F(DwqbStripFixture, OutlineChordsBelowALimit) {
    // The part u <= 0 of the strip is its left half: 4 x 2 = 8 (closed through the centre
    // line at the limit); u <= 1 is all of it.
    auto shoelace = [](double ya, double za, double ye, double ze, double, double, void* user) -> int {
        *static_cast<double*>(user) += 0.5 * (ya * ze - ye * za);
        return 1;
    };
    const DWQBLine* l = Find_DWQB_Line(1);
    double area = 0.0;
    EXPECT_EQ(Walk_Line_Outline_Chords_Below(l, 0.0, shoelace, &area), 1);
    EXPECT_NEAR(area, 8.0, 1e-12);
    area = 0.0;
    EXPECT_EQ(Walk_Line_Outline_Chords_Below(l, 1.0, shoelace, &area), 1);
    EXPECT_NEAR(area, 16.0, 1e-12);
    area = 0.0;
    EXPECT_EQ(Walk_Line_Outline_Chords_Below(l, -0.5, shoelace, &area), 1);
    EXPECT_NEAR(area, 4.0, 1e-12);
    EXPECT_EQ(Walk_Line_Outline_Chords_Below(nullptr, 0.0, shoelace, &area), 0);
}
