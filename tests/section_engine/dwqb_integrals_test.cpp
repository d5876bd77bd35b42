// Polygon integrals against closed forms, the line value interpolation, and the shear-flow
// point values read from line leaves.
#include "section_engine/dwqb_area_values.h"
#include "section_engine/dwqb_integrals.h"
#include "section_engine/dwqb_results_internal.h"
#include "section_engine/dwqb_topology.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Polygon = std::vector<std::pair<double, double>>;

DWQBPolygonIntegrals Integrate(const Polygon& p) {
    DWQBPolygonIntegrals r{};
    int first = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& e = p[(i + 1) % p.size()];
        Add_Polygon_Edge(&r, &first, a.first, a.second, e.first, e.second);
    }
    return r;
}

// int y^a z^b dA over the rectangle y1..y2, z1..z2.
double RectangleMoment(int a, int b, double y1, double y2, double z1, double z2) {
    return (std::pow(y2, a + 1) - std::pow(y1, a + 1)) / (a + 1) *
           (std::pow(z2, b + 1) - std::pow(z1, b + 1)) / (b + 1);
}

const int kPowers[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
const char* const kNames[10] = {"A", "y", "z", "yy", "yz", "zz", "yyy", "yyz", "yzz", "zzz"};

}  // namespace

TEST(DwqbPolygonIntegrals, RectangleByHand) {
    // 1 <= y <= 3, 2 <= z <= 7, counter-clockwise.
    const double expected[10] = {10, 20, 45, 130.0 / 3, 90, 670.0 / 3, 100, 195, 1340.0 / 3, 1192.5};
    const DWQBPolygonIntegrals r = Integrate({{1, 2}, {3, 2}, {3, 7}, {1, 7}});
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(r.values[i], expected[i], 1e-10) << kNames[i];
    EXPECT_EQ(r.y_min, 1.0);
    EXPECT_EQ(r.y_max, 3.0);
    EXPECT_EQ(r.z_min, 2.0);
    EXPECT_EQ(r.z_max, 7.0);

    // Clockwise: all integrals negated, the same box.
    const DWQBPolygonIntegrals cw = Integrate({{1, 2}, {1, 7}, {3, 7}, {3, 2}});
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(cw.values[i], -expected[i], 1e-10) << kNames[i];
    EXPECT_EQ(cw.z_max, 7.0);
}

TEST(DwqbPolygonIntegrals, LShapeAsTwoRectangles) {
    // L = [-1, 4] x [-2, -0.5] plus [-1, 0.5] x [-0.5, 3], counter-clockwise.
    const Polygon L = {{-1, -2}, {4, -2}, {4, -0.5}, {0.5, -0.5}, {0.5, 3}, {-1, 3}};
    const DWQBPolygonIntegrals r = Integrate(L);
    for (int i = 0; i < 10; ++i) {
        const int a = kPowers[i][0], b = kPowers[i][1];
        const double want = RectangleMoment(a, b, -1, 4, -2, -0.5) + RectangleMoment(a, b, -1, 0.5, -0.5, 3);
        EXPECT_NEAR(r.values[i], want, 1e-10 * std::max(1.0, std::fabs(want))) << kNames[i];
    }
}

TEST(DwqbPolygonIntegrals, EdgeContributionsSumToTheRegion) {
    // The single-integral edge functions summed over the L of the test above.
    const Polygon L = {{-1, -2}, {4, -2}, {4, -0.5}, {0.5, -0.5}, {0.5, 3}, {-1, 3}};
    for (int i = 0; i < 10; ++i) {
        const int a = kPowers[i][0], b = kPowers[i][1];
        double sum = 0.0;
        for (size_t k = 0; k < L.size(); ++k) {
            const double y1 = L[k].first, z1 = L[k].second;
            const double y2 = L[(k + 1) % L.size()].first, z2 = L[(k + 1) % L.size()].second;
            sum += a == 0   ? Polygon_Area_Integral_Z(b, y1, z1, y2, z2)
                   : a == 1 ? Polygon_Area_Integral_YZ(b, y1, z1, y2, z2)
                   : a == 2 ? Polygon_Area_Integral_YYZ(b, y1, z1, y2, z2)
                            : Polygon_Area_Integral_YYY(y1, z1, y2, z2);
        }
        const double want = RectangleMoment(a, b, -1, 4, -2, -0.5) + RectangleMoment(a, b, -1, 0.5, -0.5, 3);
        EXPECT_NEAR(sum, want, 1e-10 * std::max(1.0, std::fabs(want))) << kNames[i];
    }
}

TEST(DwqbPolygonIntegrals, ShearChainReportsGaps) {
    const int id = 17;
    DWQBShearChain chain{&id, 0, 0.5, 0, 0, {0, 0, 0}};
    testing::internal::CaptureStdout();
    Apply_Init_Line_Shear_Constants(0, 0, 2, 0, -1, 0, &chain);
    Apply_Init_Line_Shear_Constants(2, 0, 2, 1, 0, 1, &chain);  // meets exactly
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    Apply_Init_Line_Shear_Constants(2.000002, 1, 0, 1, 1, 2, &chain);  // 2e-6 away
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Apply_Init_Line_Shear_Constants(17, 0.50): Sprung (2.00e-06)\n"
              "    vor (1.00: 2.00,1.00) --> (2.00: 0.00,1.00)\n");
    // Closing the figure: Green's sums of the four edges give its area 1 + 1.000001.
    Apply_Init_Line_Shear_Constants(0, 1, 0, 0, 2, 3, &chain);
    EXPECT_NEAR(chain.sums[DWQB_POLYGON_A], 2.000001, 1e-9);
}

TEST(DwqbInterpolation, FifthDegreeThroughAllSamples) {
    const double d[4] = {0.3, -0.2, 0.5, 0.1};
    const double a = 2.0, b = -1.0;
    struct Case {
        double u, deviation;
    } cases[] = {{-1, 0}, {-0.6, 0.3}, {-0.2, -0.2}, {0.2, 0.5}, {0.6, 0.1}, {1, 0}};
    for (const auto& c : cases) {
        const double straight = ((1 - c.u) * a + (1 + c.u) * b) / 2;
        EXPECT_NEAR(Interpolate_Line_Values(d, a, b, c.u), straight + c.deviation, 1e-14) << "u " << c.u;
    }
    const double zero[4] = {0, 0, 0, 0};
    EXPECT_NEAR(Interpolate_Line_Values(zero, a, b, 0.37), ((1 - 0.37) * a + (1 + 0.37) * b) / 2, 1e-15);
}

namespace {

// A model of two strips with a result tree; leaf values are set by hand.
class DwqbShearPoints : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_DWQB_Model();
        Reset_DWQB_Coordinate_Records();
        Add_DWQB_Node(1, 0, 0);
        Add_DWQB_Node(2, 4, 0);
        Add_DWQB_Node(3, 4, 3);
        double taper[DWQB_INPUT_VALUES] = {};  // thickness 0 at its start
        taper[DWQB_INPUT_T_E] = 0.8;
        line1 = Add_DWQB_Line(1, 0, 1, 2, taper);
        line2 = Add_DWQB_Line_Thickness(2, 2, 3, 0.5);
        ASSERT_EQ(Winged_Edge_Structure(), DWQB_STATUS_OK);
        ASSERT_EQ(Init_Result_Buffer(), DWQB_STATUS_OK);
        DWQBResultNode* leaf = line2->leaf;
        // q_y: 1 at the start, 3 at the end, deviation 0.5 at u = 0.2; q_z constant 2.
        DWQB_Value(leaf, DWQB_V_Q1_START) = 1.0;
        DWQB_Value(leaf, DWQB_V_Q1_END) = 3.0;
        DWQB_Value(leaf, DWQB_V_Q1_DEVIATIONS + 2) = 0.5;
        DWQB_Value(leaf, DWQB_V_Q2_START) = 2.0;
        DWQB_Value(leaf, DWQB_V_Q2_END) = 2.0;
        DWQB_Value(leaf, DWQB_V_QT) = 0.25;
        DWQB_Value(leaf, DWQB_V_IT_OPEN) = 0.6;
        DWQB_Value(line1->leaf, DWQB_V_Q1_START) = -4.0;
        DWQB_Value(line1->leaf, DWQB_V_Q1_END) = -4.0;
        DWQBResultNode* root = Get_DWQB_Result_Buffer()->root;
        DWQB_Value(root, DWQB_V_IT_OPEN) = 1.5;
        DWQB_Value(root, DWQB_V_IT_CELLS) = 0.5;  // I_t = 2
    }
    DWQBLine* line1 = nullptr;
    DWQBLine* line2 = nullptr;
};

}  // namespace

TEST_F(DwqbShearPoints, FlowsStressesAndTorsion) {
    double out[DWQB_POINT_VALUES] = {};
    Line_Shear_Point_Values(line2, 0, out, 0.2, 0.0, 0);
    EXPECT_NEAR(out[DWQB_SHEAR_Q_1], 2.2 + 0.5, 1e-14);  // straight 2.2 plus the deviation
    EXPECT_NEAR(out[DWQB_SHEAR_Q_2], 2.0, 1e-14);
    EXPECT_EQ(out[DWQB_SHEAR_Q_T], 0.25);
    EXPECT_NEAR(out[DWQB_SHEAR_OPEN], 0.6 / (2.0 * 3.0), 1e-14);  // plain piece / (I_t L)
    EXPECT_NEAR(out[DWQB_SHEAR_INV_T], 2.0, 1e-14);                // 1 / 0.5

    // Stresses: flows times 1/t, the torsion value t / I_t.
    double s[DWQB_POINT_VALUES] = {};
    Line_Shear_Point_Values(line2, 0, s, 0.2, 0.0, 1);
    EXPECT_NEAR(s[DWQB_SHEAR_Q_1], 2.7 * 2.0, 1e-13);
    EXPECT_NEAR(s[DWQB_SHEAR_Q_T], 0.5, 1e-14);
    EXPECT_NEAR(s[DWQB_SHEAR_OPEN], 0.5 / 2.0, 1e-14);

    // Axes turned by 90 degrees: q_y' = q_z, q_z' = -q_y.
    double r[DWQB_POINT_VALUES] = {};
    Line_Shear_Point_Values(line2, 0, r, 0.2, std::acos(0.0), 0);
    EXPECT_NEAR(r[DWQB_SHEAR_Q_1], 2.0, 1e-13);
    EXPECT_NEAR(r[DWQB_SHEAR_Q_2], -2.7, 1e-13);
    // Mode 1 adds the principal angle: -90 degrees given, +90 principal: no turn.
    Get_DWQB_Principal_Axis_Record()->alpha = std::acos(0.0);
    double p[DWQB_POINT_VALUES] = {};
    Line_Shear_Point_Values(line2, 1, p, 0.2, -std::acos(0.0), 0);
    EXPECT_NEAR(p[DWQB_SHEAR_Q_1], 2.7, 1e-13);

    // The taper to zero thickness at the start of line 1: 1/t is not written there, and the
    // stresses are zero.
    double z[DWQB_POINT_VALUES] = {};
    Line_Shear_Point_Values(line1, 0, z, -1.0, 0.0, 1);
    EXPECT_EQ(z[DWQB_SHEAR_INV_T], 0.0);
    EXPECT_EQ(z[DWQB_SHEAR_Q_1], 0.0);
}

TEST_F(DwqbShearPoints, ExtremesOverAllLines) {
    double mins[DWQB_POINT_VALUES], maxs[DWQB_POINT_VALUES];
    // n = 1 samples 11 points per line.
    EXPECT_EQ(Find_Shear_Extremes(0, 1, mins, 0.0, maxs, 0), 1);
    EXPECT_NEAR(mins[DWQB_SHEAR_Q_1], -4.0, 1e-14);      // line 1
    EXPECT_NEAR(maxs[DWQB_SHEAR_Q_1], 3.0, 1e-14);       // line 2 at its end
    EXPECT_NEAR(mins[DWQB_SHEAR_Q_2], 0.0, 1e-14);
    EXPECT_NEAR(maxs[DWQB_SHEAR_Q_2], 2.0, 1e-14);
    // The largest 1/t: line 1 near its thin start (u = -0.8: t = 0.08).
    EXPECT_NEAR(maxs[DWQB_SHEAR_INV_T], 1.0 / 0.08, 1e-9);
}

TEST_F(DwqbShearPoints, NormalStressFactors) {
    DWQBSectionValues* p = Get_DWQB_Principal_Axis_Record();
    p->A = 4.0;
    p->y_s = 1.0;
    p->z_s = 2.0;
    p->I_1 = 8.0;
    p->I_2 = 2.0;
    p->alpha = 0.0;
    double out[DWQB_UNIT_STRESSES];
    Point_Normal_Stress_Factors(out, 3.0, 6.0);  // eta = 2, zeta = 4
    EXPECT_DOUBLE_EQ(out[DWQB_UNIT_N], 0.25);
    EXPECT_DOUBLE_EQ(out[DWQB_UNIT_MY], 0.5);
    EXPECT_DOUBLE_EQ(out[DWQB_UNIT_MZ], -1.0);
    Set_DWQB_Principal_Axis_Record(nullptr);
    Point_Normal_Stress_Factors(out, 3.0, 6.0);
    EXPECT_EQ(out[DWQB_UNIT_N], 0.0);
    EXPECT_EQ(out[DWQB_UNIT_MY], 0.0);
    Reset_DWQB_Coordinate_Records();
}
