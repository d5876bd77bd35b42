// Fastener catalogue: texts, values of sizes and classes against EN 1993-1-8 Table 3.1 and the
// bolt standards, the own-value rule outside the tables and the minimum distances of Table 3.3.
#include "fasteners/fastener_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(FastenerCatalogue, Texts) {
    struct Case {
        int index;
        const char* class_text;
        const char* size_text;
    } cases[] = {{-1, "", ""},     {0, "4.6", "M5"},  {4, "6.8", "M12"}, {6, "10.9", "M20"},
                 {7, "50", "M22"}, {9, "80", "M27"},  {10, "", "M30"},   {11, "", "M36"}, {12, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(Get_Bolt_Class_Text(c.index)), c.class_text) << c.index;
        EXPECT_EQ(std::string(Get_Bolt_Size_Text(c.index)), c.size_text) << c.index;
    }
    EXPECT_EQ(std::string(Get_Rivet_Steel_Text(1)), "RSt 38");
    EXPECT_EQ(std::string(Get_Pin_Material_Text(1)), "S235J2 + C450");
    EXPECT_EQ(std::string(Get_Anchor_Rebar_Grade_Text(0)), "B500A");
    EXPECT_EQ(std::string(Get_Anchor_Rebar_Grade_Text(2)), "");
}

// EN 1993-1-8 Table 3.1: nominal f_yb / f_ub; stress areas of ISO 898-1 (M20: 245 mm²).
TEST(FastenerCatalogue, StrengthsAndStressAreas) {
    struct Case {
        int class_index;
        double f_yb, f_ub;
    } classes[] = {{0, 240, 400}, {1, 320, 400}, {2, 300, 500}, {3, 400, 500}, {4, 480, 600}, {5, 640, 800}, {6, 900, 1000}};
    for (const auto& c : classes) {
        EXPECT_DOUBLE_EQ(Get_Bolt_Class_fyb(c.class_index, -1), c.f_yb) << c.class_index;
        EXPECT_DOUBLE_EQ(Get_Bolt_Class_fub(c.class_index, -1), c.f_ub) << c.class_index;
    }
    struct Size {
        int index;
        double A_s;
    } sizes[] = {{4, 84.3}, {5, 157}, {6, 245}, {8, 353}, {10, 561}, {11, 817}};
    for (const auto& s : sizes) EXPECT_NEAR(Get_Bolt_Stress_Area(s.index, -1), s.A_s, 1e-9) << s.index;
}

TEST(FastenerCatalogue, KeyWidthAndHoleClearance) {
    EXPECT_DOUBLE_EQ(Get_Bolt_Key_Width(3, -1, 1), 16.0);  // no HV set below M12
    EXPECT_DOUBLE_EQ(Get_Bolt_Key_Width(4, -1, 1), 22.0);
    EXPECT_DOUBLE_EQ(Get_Bolt_Key_Width(4, -1, 0), 18.0);
    struct Case {
        int size, fitted, two_mm, oversized;
        double clearance;
    } cases[] = {{5, 1, 1, 1, 0}, {5, 0, 0, 1, 4}, {5, 0, 1, 0, 2}, {5, 0, 0, 0, 2}, {4, 0, 1, 0, 2}, {4, 0, 0, 0, 1}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Get_Bolt_Hole_Clearance(c.size, -1, c.fitted, c.two_mm, c.oversized), c.clearance)
            << c.size << c.fitted << c.two_mm << c.oversized;
    EXPECT_NEAR(Get_Bolt_Shank_Area(6, -1, 1), 346.36, 0.005);  // pi 21² / 4
    EXPECT_NEAR(Get_Bolt_Shank_Area(6, -1, 0), 314.16, 0.005);
}

// Every row's widths across flats s and across corners e against the published tables: the
// ordinary set by ISO 4014 product grade B (e_min = 1.13 s_min; the smaller than the nut of
// ISO 4032), the HV set by EN 14399-4.  A corner width is at most the geometric s / cos 30° of a
// sharp hexagon (M12: 18 / 0.8660 = 20.78; the table held 20.88).
TEST(FastenerCatalogue, WidthsAcrossFlatsAndCornersOfEveryRow) {
    const struct {
        const char* size;
        double s, e, s_hv, e_hv;
    } rows[] = {
        {"M5", 8, 8.63, 8, 8.63},       {"M6", 10, 10.89, 10, 10.89},   {"M8", 13, 14.20, 13, 14.20},
        {"M10", 16, 17.59, 16, 17.59},  {"M12", 18, 19.85, 22, 23.91},  {"M16", 24, 26.17, 27, 29.56},
        {"M20", 30, 32.95, 32, 35.03},  {"M22", 34, 37.29, 36, 39.55},  {"M24", 36, 39.55, 41, 45.20},
        {"M27", 41, 45.20, 46, 50.85},  {"M30", 46, 50.85, 50, 55.37},  {"M36", 55, 60.79, 60, 66.44},
    };
    for (int i = 0; i < BOLT_SIZE_COUNT; ++i) {
        const auto& r = rows[i];
        EXPECT_STREQ(Get_Bolt_Size_Text(i), r.size);
        EXPECT_DOUBLE_EQ(Get_Bolt_Key_Width(i, -1, 0), r.s) << r.size;
        EXPECT_DOUBLE_EQ(Get_Bolt_Corner_Width(i, -1, 0), r.e) << r.size;
        EXPECT_DOUBLE_EQ(Get_Bolt_Key_Width(i, -1, 1), r.s_hv) << r.size;
        EXPECT_DOUBLE_EQ(Get_Bolt_Corner_Width(i, -1, 1), r.e_hv) << r.size;
        EXPECT_LE(Get_Bolt_Corner_Width(i, -1, 0), r.s / std::cos(M_PI / 6.0)) << r.size;
    }
}

// The HV sets M12 to M36 as EN 14399-4 (bolt: head height k nominal; nut: height m) and
// EN 14399-6 (washer d2 x h) tabulate them; the nut is the HV nut, not ISO 4032 (M24: 20, not
// 21.5; M20: 16, not 18.0), the head the HV bolt's (M20: 13, not 12.5).  Values read from the
// standards' tables, not from the catalogue.
TEST(FastenerCatalogue, HVSetDimensionsOfEveryHVSize) {
    const struct {
        int index;
        const char* size;
        double k, m, d2, h;
    } rows[] = {
        {4, "M12", 8, 10, 24, 3},  {5, "M16", 10, 13, 30, 4}, {6, "M20", 13, 16, 37, 4}, {7, "M22", 14, 18, 39, 4},
        {8, "M24", 15, 20, 44, 4}, {9, "M27", 17, 22, 50, 5}, {10, "M30", 19, 24, 56, 5}, {11, "M36", 23, 29, 66, 6},
    };
    for (const auto& r : rows) {
        EXPECT_STREQ(Get_Bolt_Size_Text(r.index), r.size);
        EXPECT_DOUBLE_EQ(Get_Bolt_Head_Height(r.index, -1, 1), r.k) << r.size;
        EXPECT_DOUBLE_EQ(Get_Nut_Height(r.index, -1, 1), r.m) << r.size;
        EXPECT_DOUBLE_EQ(Get_Washer_Diameter(r.index, -1, 1), r.d2) << r.size;
        EXPECT_DOUBLE_EQ(Get_Washer_Thickness(r.index, -1, 1), r.h) << r.size;
    }
}

// The ordinary set's nut is the hexagon nut of ISO 4032 (style 1, product grades A and B, as the
// ISO 4014 head), height m_max of its tables: the grade-C nut of ISO 4034 (M20 19.0, M24 22.3)
// is taller and gave a longer bolt elongation length L_b.  Below M12 the HV column repeats it.
TEST(FastenerCatalogue, OrdinaryNutHeightsAreThoseOfISO4032) {
    const double m_max[BOLT_SIZE_COUNT] = {4.7, 5.2, 6.8, 8.4, 10.8, 14.8, 18.0, 19.4, 21.5, 23.8, 25.6, 31.0};
    for (int i = 0; i < BOLT_SIZE_COUNT; ++i) {
        EXPECT_DOUBLE_EQ(Get_Nut_Height(i, -1, 0), m_max[i]) << Get_Bolt_Size_Text(i);
        if (i < BOLT_SIZE_FIRST_HV) {
            EXPECT_DOUBLE_EQ(Get_Nut_Height(i, -1, 1), m_max[i]) << Get_Bolt_Size_Text(i);
        }
    }
}

TEST(FastenerCatalogue, ElongationOfStainlessDependsOnLength) {
    EXPECT_DOUBLE_EQ(Get_Bolt_Elongation_at_Fracture(8, 7.5, 20, 100), 8.0);  // 40 x 20 / 100
    EXPECT_DOUBLE_EQ(Get_Bolt_Elongation_at_Fracture(8, 7.5, 20, 0), 7.5);
    EXPECT_DOUBLE_EQ(Get_Bolt_Elongation_at_Fracture(5, 7.5, 20, 100), 12.0);
}

TEST(FastenerCatalogue, IndexOutsideTheTableGivesOwnValue) {
    for (int index : {-1, 12, 1000}) {
        EXPECT_DOUBLE_EQ(Get_Bolt_Stress_Area(index, 12.5), 12.5) << index;
        EXPECT_DOUBLE_EQ(Get_Bolt_Key_Width(index, 12.5, 1), 12.5) << index;
        EXPECT_DOUBLE_EQ(Get_Bolt_Corner_Width(index, 12.5, 0), 12.5) << index;
        EXPECT_DOUBLE_EQ(Get_Washer_Thickness(index, 12.5, 1), 12.5) << index;
        EXPECT_DOUBLE_EQ(Get_Washer_Diameter(index, 12.5, 1), 12.5) << index;
        EXPECT_DOUBLE_EQ(Get_Bolt_Head_Height(index, 12.5, 1), 12.5) << index;
        EXPECT_DOUBLE_EQ(Get_Nut_Height(index, 12.5, 1), 12.5) << index;
        EXPECT_DOUBLE_EQ(Get_Bolt_Shank_Diameter(index, 12.5, 1), 12.5) << index;
        EXPECT_DOUBLE_EQ(Get_Bolt_Shank_Area(index, 12.5, 1), 12.5) << index;
        EXPECT_DOUBLE_EQ(Get_Bolt_Hole_Clearance(index, 12.5, 1, 0, 0), 12.5) << index;
        EXPECT_DOUBLE_EQ(Get_Bolt_Class_fyb(index, 12.5), 12.5) << index;
        EXPECT_DOUBLE_EQ(Get_Bolt_Class_fub(index, 12.5), 12.5) << index;
        EXPECT_DOUBLE_EQ(Get_Bolt_Elongation_at_Fracture(index, 12.5, 20, 100), 12.5) << index;
    }
}

// EN 1993-1-8 Table 3.3: e1 >= 1.2 d0; slotted holes 1.5 d0.
TEST(FastenerCatalogue, MinimumDistances) {
    FastenerRecord bolt;
    Reset_Fastener_Record(&bolt);
    bolt.d = 20, bolt.delta_d = 2, bolt.extra_clearance = 5;
    EXPECT_NEAR(Calc_Min_End_Distance_e1(&bolt), 26.4, 1e-9);
    EXPECT_NEAR(Calc_Min_Spacing_p1(&bolt), 48.4, 1e-9);
    EXPECT_NEAR(Calc_Min_Spacing_p2(&bolt), 52.8, 1e-9);
    bolt.kind_of_hole = HOLE_SHORT_SLOT_ACROSS;
    EXPECT_NEAR(Calc_Min_End_Distance_e1(&bolt), 33.0, 1e-9);
    EXPECT_NEAR(Calc_Min_Edge_Distance_e2(&bolt), 33.0, 1e-9);
    EXPECT_NEAR(Calc_Min_Distance_Basic(&bolt), 26.4, 1e-9);
    bolt.kind_of_hole = HOLE_OVERSIZED;  // d0 = 20 + 5
    EXPECT_NEAR(Calc_Min_End_Distance_e1(&bolt), 30.0, 1e-9);
    FastenerRecord rivet;
    Reset_Fastener_Record(&rivet);
    rivet.kind = FASTENER_RIVET;
    rivet.d0 = 21;
    EXPECT_NEAR(Calc_Min_End_Distance_e1(&rivet), 25.2, 1e-9);
}

}  // namespace
