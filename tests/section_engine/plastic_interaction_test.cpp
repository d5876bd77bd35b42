// Plastic interaction of the standard section types against values worked by hand: the ranges
// of DIN 18800-1 Table 16 for type 1, the plastic stress blocks of an idealised I section (and
// EN 1993-1-1 (6.36), (6.38)) for types 2 to 4, M_pl cos(pi n / 2) of a thin tube for type 5.
// Units of the cases: areas cm², lengths cm, f = 23.5 kN/cm², forces kN, moments kNcm.
#include "section_engine/plastic_interaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kF = 23.5;
constexpr double kPi = 3.141592653589793;
const double kSqrt3 = std::sqrt(3.0);

struct Case {
    const char* name;
    int type;
    InteractionValues values;
    double N, M, V;
    int code;
    double M_gr;  // expected limit moment (codes 1-4: M itself)
    int exceeded;
    double U;
};

void Check(const Case& c) {
    double M_gr = -99, U = -99, pair[2] = {-99, -99};
    int exceeded = -99;
    EXPECT_EQ(Check_Section_Type_Interaction(c.N, c.M, c.V, &c.values, c.type, &M_gr, &exceeded, &U, pair), c.code)
        << c.name;
    EXPECT_NEAR(M_gr, c.M_gr, 1e-9 * std::fabs(c.M_gr) + 1e-9) << c.name;
    EXPECT_EQ(exceeded, c.exceeded) << c.name;
    EXPECT_NEAR(U, c.U, 1e-9) << c.name;
}

// Type 1: A = 100, shear area 20 x 1, W_pl = 1000: N_pl = 2350, M_pl = 23500,
// V_pl = 20 f / sqrt 3.
const InteractionValues kTable = {{100, 20, 1, 1000, kF, 0}};
const double kTableVpl = 20 * kF / kSqrt3;
const double kTableMpl = 23500;

TEST(PlasticInteraction, TableRangesOfType1) {
    const Case cases[] = {
        // Pure bending: M_pl; 20000 / 23500 used.
        {"bending", 1, kTable, 0, 20000, 0, 0, kTableMpl, 0, 20000 / kTableMpl},
        {"negative bending", 1, kTable, 0, -20000, 0, 0, -kTableMpl, 0, 20000 / kTableMpl},
        // n = 0.1 exactly still in the first range: M_gr = M_pl.
        {"n = 0.1", 1, kTable, 235, 0, 0, 0, kTableMpl, 0, 0.1},
        // n = 0.05, v = 0.5: 0.88 M/M_pl + 0.37 v = 1.
        {"first range with shear", 1, kTable, 117.5, 0, 0.5 * kTableVpl, 0, kTableMpl * 0.815 / 0.88, 0, 0.5},
        // n = 0.5, v = 0: 0.9 M/M_pl + n = 1.
        {"normal force", 1, kTable, 1175, 10000, 0, 0, kTableMpl * 0.5 / 0.9, 0, 10000 / (kTableMpl * 0.5 / 0.9)},
        // n = 0.3, v = 0.5: 0.8 M/M_pl + 0.89 n + 0.33 v = 1, M_gr = 0.71 M_pl; M above it.
        {"fourth range exceeded", 1, kTable, 705, 17000, 0.5 * kTableVpl, 0, 0.71 * kTableMpl, 1,
         17000 / (0.71 * kTableMpl)},
        // Pure axial N = N_pl: no moment capacity left, utilisation 1.
        {"pure axial", 1, kTable, 2350, 0, 0, 0, 0, 1, 1.0},
        {"above N_pl", 1, kTable, 2400, 100, 0, INTERACTION_NORMAL_FORCE, 100, 0, 2400 / 2350.0},
    };
    for (const Case& c : cases) Check(c);
}

TEST(PlasticInteraction, Type1ShearEndsAtTheTableLimit) {
    // v = 0.95 lies beyond the table's V/V_pl <= 0.9: a failure with U = 0.95 / 0.9 and the
    // pair (0.95, 0.9); v = 0.85 is still checked.
    double M_gr, U, pair[2];
    int exceeded;
    EXPECT_EQ(Check_Section_Type_Interaction(117.5, 1000, 0.95 * kTableVpl, &kTable, 1, &M_gr, &exceeded, &U, pair),
              INTERACTION_SHEAR);
    EXPECT_NEAR(U, 0.95 / 0.9, 1e-12);
    EXPECT_NEAR(pair[0], 0.95, 1e-12);
    EXPECT_EQ(pair[1], 0.9);
    EXPECT_EQ(M_gr, 1000);
    EXPECT_EQ(exceeded, 0);
    EXPECT_EQ(Check_Section_Type_Interaction(117.5, 1000, 0.85 * kTableVpl, &kTable, 1, &M_gr, &exceeded, &U, nullptr),
              INTERACTION_CHECKED);
    EXPECT_NEAR(M_gr, kTableMpl * (1 - 0.37 * 0.85) / 0.88, 1e-9);
}

TEST(PlasticInteraction, Type1NegativeLimitMomentIsAFailure) {
    // n = 0.9, v = 0.89: 0.89 n + 0.33 v = 1.0947 > 1 before any moment; with M = 1000 the
    // table's interaction value is 0.8 * 1000 / 23500 + 1.0947.
    const Case c = {"exhausted", 1, kTable, 2115, 1000, 0.89 * kTableVpl, 0, 0, 1, 0.8 * 1000 / kTableMpl + 1.0947};
    Check(c);
    const Case zero_moment = {"exhausted, M = 0", 1, kTable, 2115, 0, 0.89 * kTableVpl, 0, 0, 1, 1.0947};
    Check(zero_moment);
}

// Type 2 and 3 sections: flanges and web with h = 30 between the flange centroids.
TEST(PlasticInteraction, FlangesAndWebOfTypes2And3) {
    // Unequal flanges 20 and 10, web 10, N = 0: the plastic neutral axis lies at the larger
    // flange (10 + 10 against 20), M_pl = f (10 * 30 + 10 * 15) = 10575, whichever the sign.
    const InteractionValues unequal = {{20, 10, 10, 30, kF, 0}};
    // Equal flanges 15, web 10: M_pl = f h (A_f + A_w / 4) = 12337.5; under N in the web range
    // M = f h (A_f + A_w / 4 (1 - (N / (f A_w))^2)): N = 94 gives 23.5 * 30 * 17.1.
    const InteractionValues equal2 = {{15, 15, 10, 30, kF, 0}};
    const InteractionValues equal3 = {{40, 10, 30, 0, kF, 0}};
    const double V_pl3 = 10 * kF / kSqrt3;
    const Case cases[] = {
        {"unequal", 2, unequal, 0, 5000, 0, 0, 10575, 0, 5000 / 10575.0},
        {"equal, bending", 2, equal2, 0, 0, 0, 0, 12337.5, 0, 0},
        {"equal, compression in the web", 2, equal2, -94, 0, 0, 0, 705 * 17.1, 0, 0.1},
        {"type 2 above N_pl", 2, equal2, 1000, 10, 0, INTERACTION_FLANGE_FORCE, 10, 0, -1000 / 940.0},
        {"type 3 bending", 3, equal3, 0, 12000, 0, 0, 12337.5, 0, 12000 / 12337.5},
        {"type 3 web range", 3, equal3, 94, 0, 0, 0, 705 * 17.1, 0, 0.1},
        // EN 1993-1-1 (6.36): n = 0.5 > a = 0.25: M_pl (1 - n) / (1 - 0.5 a) = 7050.
        {"type 3 (6.36)", 3, equal3, 470, -7000, 0, 0, -7050, 0, 7000 / 7050.0},
        // v = 0.6: the web counts with sqrt(1 - 0.36) = 0.8: f h (15 + 0.8 * 10 / 4) = 11985.
        {"type 3 with shear", 3, equal3, 0, 0, 0.6 * V_pl3, 0, 11985, 0, 0.6},
        {"type 3 pure axial", 3, equal3, 940, 0, 0, 0, 0, 1, 1.0},
        {"type 3 shear above V_pl", 3, equal3, 0, 100, 1.1 * V_pl3, INTERACTION_SHEAR, 100, 0, 1.1},
    };
    for (const Case& c : cases) Check(c);
}

TEST(PlasticInteraction, WeakAxisAndTube) {
    // Type 4: flanges 15 each, 30 wide, web 10: M_pl = f 2 * 15 * 30 / 4 = 5287.5; EN 1993-1-1
    // (6.38) with n = 0.5, a = 0.25: M_pl (1 - (0.25 / 0.75)^2) = 4700.  W = 1.6e8 caps M at
    // 1.25e-6 f W = 4700.
    const InteractionValues weak = {{15, 10, 30, 0, kF, 1e9}};
    const InteractionValues weak_capped = {{15, 10, 30, 0, kF, 1.6e8}};
    // Type 5: D = 20, t = 1: N_pl = pi 20 f, M_pl = D² t f = 9400; 1.25e-6 f W caps at 8225
    // for W = 2.8e8.
    const InteractionValues tube = {{20, 1, 0, 0, kF, 1e9}};
    const InteractionValues tube_capped = {{20, 1, 0, 0, kF, 2.8e8}};
    const double N_pl = kPi * 20 * kF;
    const double V_pl = 2 * 20 * 1 * kF / kSqrt3;
    const Case cases[] = {
        {"weak bending", 4, weak, 0, 0, 0, 0, 5287.5, 0, 0},
        {"weak (6.38)", 4, weak, 470, 0, 0, 0, 4700, 0, 0.5},
        {"weak capped", 4, weak_capped, 0, 0, 0, 0, 4700, 0, 0},
        {"weak n = 0.9995", 4, weak, 0.9995 * 940, 5, 0, INTERACTION_NORMAL_FORCE, 5, 0, 0.9995},
        {"tube bending", 5, tube, 0, 9000, 0, 0, 9400, 0, 9000 / 9400.0},
        {"tube capped", 5, tube_capped, 0, 0, 0, 0, 8225, 0, 0},
        {"tube n = 0.5", 5, tube, 0.5 * N_pl, 0, 0, 0, 9400 * std::cos(kPi / 4), 0, 0.5},
        // v = 0.6: the wall counts with 0.8, M_pl = 0.8 * 9400.
        {"tube with shear", 5, tube, 0, 0, 0.6 * V_pl, 0, 7520, 0, 0.6},
        {"tube moment above M_pl", 5, tube, 0, -9500, 0, INTERACTION_MOMENT, -9500, 0, 9500 / 9400.0},
    };
    for (const Case& c : cases) Check(c);
}

TEST(PlasticInteraction, UnknownTypeAndRatioPair) {
    double M_gr = 7, U = 7, pair[2] = {7, 7};
    int exceeded = 7;
    for (int type : {0, 6}) {
        EXPECT_EQ(Check_Section_Type_Interaction(1, 2, 3, &kTable, type, &M_gr, &exceeded, &U, pair),
                  INTERACTION_UNKNOWN_TYPE);
        EXPECT_EQ(U, 0.0);
        EXPECT_EQ(M_gr, 7);
        EXPECT_EQ(exceeded, 7);
    }
    // The pair of a normal force failure: (n, 1).
    EXPECT_EQ(Check_Section_Type_Interaction(2400, 0, 0, &kTable, 1, &M_gr, &exceeded, &U, pair),
              INTERACTION_NORMAL_FORCE);
    EXPECT_NEAR(pair[0], 2400 / 2350.0, 1e-12);
    EXPECT_EQ(pair[1], 1.0);
}

int FakeLookup(int index, void** first, void** second, void** third) {
    static int records[3];
    *first = &records[0];
    *second = &records[1];
    *third = &records[2];
    return index + 100;
}

TEST(PlasticInteraction, PartLookupAndResultArea) {
    Reset_Check_Result_Area();
    void* a = nullptr;
    void* b = nullptr;
    void* c = nullptr;
    EXPECT_EQ(Lookup_Check_Part(3, &a, &b, &c), 0);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(Install_Check_Part_Lookup(FakeLookup), nullptr);
    EXPECT_EQ(Lookup_Check_Part(3, &a, &b, &c), 103);
    EXPECT_NE(a, nullptr);
    Get_Check_Result_Area()->first[5] = 9;
    Reset_Check_Result_Area();
    EXPECT_EQ(Get_Check_Result_Area()->first[5], 0);
    EXPECT_EQ(Get_Check_Result_Area()->lookup, nullptr);
    EXPECT_EQ(Lookup_Check_Part(3, &a, &b, &c), 0);
}

TEST(PlasticInteraction, TransferSign) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double a, b, expected;
    } cases[] = {{3, 2, 3}, {-3, 0, 3}, {3, -0.0, 3}, {3, -1, -3}, {-3, -1, -3}, {3, nan, -3}};
    for (const auto& c : cases) EXPECT_EQ(Transfer_Sign(c.a, c.b), c.expected) << c.a << " " << c.b;
}

}  // namespace
