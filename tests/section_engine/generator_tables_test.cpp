// The generator's tables of an analysed model: plate rows from the plate elements and unit
// stresses at the stress points, checked through the stresses they give for hand-worked
// section values of an I section (b = 20, centre lines h = 30 apart, t_f = 2, t_w = 1):
//   outline analysis (exact rectangles): I_y = 2 (20 * 2³/12 + 40 * 15²) + 28³/12 = 19856,
//     outer fibre 16;
//   classic analysis (centre lines, no own t³ terms): I_y = 2 * 40 * 15² + 30³/12 = 20250,
//     I_w = I_z,flange h²/2 = 2 * 20³/12 * 900 / 2, warping ordinate at the flange tips
//     b h / 4 = 150;
//   shear flows of both after the thin-walled theory along the centre lines: at the web's
//     middle S / (I t_w) with S = 40 * 15 + 15 * 7.5 = 712.5 and I = 20250;
// and the cache key record.
#include "section_engine/generator_tables.h"
#include "section_engine/generator_stress_points.h"
#include "section_engine/dwqb_section_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dwqb_test;

namespace {

const Section kI = ISection(20, 30, 2, 1);

// Analyses the section, fills both tables and stores force type 1 (the export arrays, which
// the generator's line models fill, from the model).
void Generate(const Section& s, int outline) {
    ASSERT_EQ(Analyse(s, outline), DWQB_STATUS_OK);
    ASSERT_EQ(Fill_DWQB_Export_Arrays(), 0);
    Clear_Generator_Tables();
    ASSERT_EQ(Fill_DWQB_Unit_Stress_Tables(), 0);
    ASSERT_EQ(Fill_DWQB_Plate_Element_Table(), 0);
    Get_Generator_Tables()->force_type = 1;
}

const double* Extremes() {
    return Get_Generator_Tables()->extremes;
}

TEST(GeneratorTables, BendingShearAndWarpingStressesOfAnI) {
    const struct {
        const char* name;
        int outline;
        double M_y, V_z, M_w;
        double sigma_max, tau_max;
    } cases[] = {
        {"outline, M_y", 1, 1000, 0, 0, 1000 * 16 / 19856.0, 0},
        {"outline, V_z", 1, 0, 1, 0, 0, 712.5 / 20250.0},
        {"classic, M_y", 0, 1000, 0, 0, 1000 * 16 / 20250.0, 0},
        {"classic, V_z", 0, 0, 1, 0, 0, 712.5 / 20250.0},
        {"classic, M_w", 0, 0, 0, 1000, 1000 * 150 / 600000.0, 0},
    };
    for (const auto& c : cases) {
        Generate(kI, c.outline);
        const GeneratorTables* t = Get_Generator_Tables();
        EXPECT_EQ(t->line_count, 5);
        EXPECT_EQ(t->station_count, 55);
        EXPECT_EQ(t->point_count, 165);
        Calc_DWQB_Section_Stresses(0, 0, c.V_z, 0, c.M_y, 0, 0, c.M_w);
        EXPECT_NEAR(Extremes()[GENERATOR_SIGMA_MAX], c.sigma_max, 1e-9 * c.sigma_max + 1e-12) << c.name;
        EXPECT_NEAR(Extremes()[GENERATOR_SIGMA_MIN], -c.sigma_max, 1e-9 * c.sigma_max + 1e-12) << c.name;
        EXPECT_NEAR(Extremes()[GENERATOR_TAU_ABS_MAX], c.tau_max, 1e-6 * c.tau_max + 1e-12) << c.name;
    }
}

TEST(GeneratorTables, GivenTorsionConstant) {
    // An open section under M_t: tau = M_t t / I_t at the faces; with a given I_t = 100 the
    // flanges (t = 2) carry 0.02 per unit torque, the web (t = 1) 0.01.
    Load(kI, 1);
    Get_DWQB_Model()->results.I_t = 100;
    Get_DWQB_Model()->DWQBOptions |= DWQB_OPTION_GIVEN_IT;
    ASSERT_EQ(Calc_DWQB_Model(), DWQB_STATUS_OK);
    Clear_Generator_Tables();
    ASSERT_EQ(Fill_DWQB_Unit_Stress_Tables(), 0);
    Get_Generator_Tables()->force_type = 1;
    Calc_DWQB_Section_Stresses(0, 0, 0, 1, 0, 0, 0, 0);
    EXPECT_NEAR(Extremes()[GENERATOR_TAU_MAX], 0.02, 1e-12);
    EXPECT_NEAR(Extremes()[GENERATOR_TAU_MIN], -0.02, 1e-12);
    EXPECT_NEAR(Get_Generator_Tables()->points[4 * 33 + 15 + 1].tau, -0.01, 1e-12);  // web face
}

TEST(GeneratorTables, PointsOfTheStations) {
    // Classic: the face points of the horizontal flange line lie t_f / 2 = 1 above and below its
    // centre points; station k at k / 10 of the chord from (-10, 15) to (0, 15).
    Generate(kI, 0);
    const GeneratorTables* t = Get_Generator_Tables();
    for (int k = 0; k < GENERATOR_STATIONS; ++k) {
        const GeneratorStressPoint* p = &t->points[3 * k];
        EXPECT_NEAR(p[0].y, -10 + k, 1e-12) << k;
        EXPECT_NEAR(p[0].z, 15, 1e-12) << k;
        EXPECT_NEAR(p[1].z, 16, 1e-12) << k;
        EXPECT_NEAR(p[2].z, 14, 1e-12) << k;
        EXPECT_EQ(p[1].y, p[0].y);
        EXPECT_EQ(p[0].t, 2);
    }
    // Outline: the same flange; the lower face ends at the web's face y = -0.5.
    Generate(kI, 1);
    EXPECT_NEAR(t->points[30 + 1].y, 0, 1e-9);
    EXPECT_NEAR(t->points[30 + 1].z, 16, 1e-9);
    EXPECT_NEAR(t->points[30 + 2].y, -0.5, 1e-9);
    EXPECT_NEAR(t->points[30 + 2].z, 14, 1e-9);
    EXPECT_NEAR(t->points[0].t, 2, 1e-12);
    EXPECT_NEAR(t->points[4 * 33 + 15].t, 1, 1e-12);  // web, station 5
}

TEST(GeneratorTables, PlateRowsOfAnI) {
    // Rows in export order: flange halves 1 (tip -> web) and 2 (web -> tip), 3 and 4 likewise,
    // web 5 (bottom -> top).  Outstand c = 10 - t_w / 2, web c = 30 - t_f between the flanges'
    // inner faces; each row's stress points at its element's start and end.
    Generate(kI, 1);
    const struct {
        int row, kind;
        double c_t;
        int first, last;
    } cases[] = {
        {0, GENERATOR_PLATE_FREE_START, 9.5 / 2, 0, 30},
        {1, GENERATOR_PLATE_FREE_END, 9.5 / 2, 33, 63},
        {2, GENERATOR_PLATE_FREE_START, 9.5 / 2, 66, 96},
        {3, GENERATOR_PLATE_FREE_END, 9.5 / 2, 99, 129},
        {4, GENERATOR_PLATE_INTERNAL, 28, 132, 162},
    };
    const GeneratorTables* t = Get_Generator_Tables();
    EXPECT_EQ(t->row_count, 5);
    for (const auto& c : cases) {
        const GeneratorPlateRow& r = t->rows[c.row];
        EXPECT_EQ(r.kind, c.kind) << c.row;
        EXPECT_NEAR(r.c_t, c.c_t, 1e-9) << c.row;
        EXPECT_EQ(r.first_point, c.first) << c.row;
        EXPECT_EQ(r.last_point, c.last) << c.row;
    }
    // The web's ends are cut at the flanges' inner faces: a = b = 1 / 30; under M_y its stresses
    // there are -+ 14 M / I_y (times 10 in N/mm²); the flange row's both ends lie at z = 15.
    EXPECT_NEAR(t->rows[4].a, 1 / 30.0, 1e-9);
    EXPECT_NEAR(t->rows[4].b, 1 / 30.0, 1e-9);
    Calc_DWQB_Section_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
    double ct, s0, s1;
    EXPECT_EQ(Get_DWQB_Section_Line_Stresses(4, &ct, &s0, &s1), GENERATOR_PLATE_INTERNAL);
    EXPECT_NEAR(s0, -10 * 14 * 1000 / 19856.0, 1e-7);
    EXPECT_NEAR(s1, 10 * 14 * 1000 / 19856.0, 1e-7);
    EXPECT_EQ(Get_DWQB_Section_Line_Stresses(0, &ct, &s0, &s1), GENERATOR_PLATE_FREE_START);
    EXPECT_NEAR(s0, 10 * 15 * 1000 / 19856.0, 1e-7);
    EXPECT_EQ(Get_DWQB_Section_Line_Stresses(5, &ct, &s0, &s1), GENERATOR_PLATE_NONE);
}

TEST(GeneratorTables, PlateRowsOfChainsAndFreePlates) {
    // Lines 1 and 2 continue each other straight from a free end at (0, 0) to the corner
    // (10, 0), where line 3 turns down: one element of two lines, free at its start; its second
    // line gets no row of its own.  Line 3 is free at its end.  A lone plate has no row.
    const Section hook{"hook", {{1, 0, 0}, {2, 5, 0}, {3, 10, 0}, {4, 10, -10}},
                       {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}}};
    Generate(hook, 1);
    const GeneratorTables* t = Get_Generator_Tables();
    EXPECT_EQ(t->rows[0].kind, GENERATOR_PLATE_FREE_START);
    EXPECT_EQ(t->rows[0].first_point, 0);
    EXPECT_EQ(t->rows[0].last_point, 63);
    EXPECT_EQ(t->rows[1].kind, GENERATOR_PLATE_NONE);
    EXPECT_EQ(t->rows[1].c_t, 0.0);
    EXPECT_EQ(t->rows[2].kind, GENERATOR_PLATE_FREE_END);
    const Section plate{"plate", {{1, 0, 0}, {2, 0, 7}}, {{1, 1, 2, 0.3}}};
    Generate(plate, 1);
    EXPECT_EQ(t->rows[0].kind, GENERATOR_PLATE_NONE);

    // An exported line that is gone: the fills stop before it.
    Generate(kI, 1);
    Get_DWQB_Model()->export_arrays.line_ids[2] = 99;
    EXPECT_EQ(Fill_DWQB_Plate_Element_Table(), GENERATOR_PLATE_LINE_MISSING);
    EXPECT_EQ(t->row_count, 2);
    EXPECT_EQ(Fill_DWQB_Unit_Stress_Tables(), GENERATOR_STRESS_LINE_MISSING);
    EXPECT_EQ(t->point_count, 66);
    // An empty export list changes nothing.
    Get_DWQB_Model()->export_arrays.line_count = 0;
    EXPECT_EQ(Fill_DWQB_Plate_Element_Table(), 0);
    EXPECT_EQ(t->row_count, 2);
}

GeneratorCacheKey Key(const char* name, int length, const char* data) {
    GeneratorCacheKey k;
    Init_DWQB_Section_Key(&k);
    k.fixed.type_code = 1;
    k.fixed.values[0] = 30.0f;
    std::strncpy(k.fixed.name, name, GENERATOR_KEY_NAME - 1);
    k.fixed.data_length = length;
    if (data) {
        k.data = reinterpret_cast<unsigned char*>(const_cast<char*>(data));
        k.data_capacity = static_cast<int>(std::strlen(data));
    }
    return k;
}

TEST(GeneratorTables, CacheKeys) {
    const GeneratorCacheKey a = Key("IPE300", 3, "abcX");
    const GeneratorCacheKey same = Key("IPE300", 3, "abcY");  // differs beyond the length only
    const GeneratorCacheKey other_data = Key("IPE300", 3, "abd");
    const GeneratorCacheKey other_name = Key("IPE330", 3, "abc");
    const GeneratorCacheKey no_block = Key("IPE300", 3, nullptr);
    EXPECT_EQ(Compare_DWQB_Section_Key(&a, &same), 0);
    EXPECT_LT(Compare_DWQB_Section_Key(&a, &other_data), 0);
    EXPECT_NE(Compare_DWQB_Section_Key(&a, &other_name), 0);
    EXPECT_LT(Compare_DWQB_Section_Key(&no_block, &a), 0);
    EXPECT_GT(Compare_DWQB_Section_Key(&a, &no_block), 0);
    EXPECT_LT(Compare_DWQB_Section_Key(nullptr, &a), 0);
    EXPECT_GT(Compare_DWQB_Section_Key(&a, nullptr), 0);
    EXPECT_EQ(Compare_DWQB_Section_Key(nullptr, nullptr), 0);

    // A copy compares equal; its block is its own, grown as needed.
    GeneratorCacheKey copy;
    Init_DWQB_Section_Key(&copy);
    EXPECT_EQ(Copy_DWQB_Section_Key(&copy, &a), 1);
    EXPECT_EQ(Compare_DWQB_Section_Key(&copy, &a), 0);
    EXPECT_NE(copy.data, a.data);
    EXPECT_GE(copy.data_capacity, 3);
    const GeneratorCacheKey longer = Key("IPE300", 12, "abcdefghijkl");
    EXPECT_EQ(Copy_DWQB_Section_Key(&copy, &longer), 1);
    EXPECT_EQ(Compare_DWQB_Section_Key(&copy, &longer), 0);
    EXPECT_EQ(Copy_DWQB_Section_Key(nullptr, &a), 0);
    EXPECT_EQ(Copy_DWQB_Section_Key(&copy, nullptr), 0);
    Free_DWQB_Section_Key(&copy);
    EXPECT_EQ(copy.data, nullptr);
    EXPECT_EQ(copy.data_capacity, 0);
}

}  // namespace
