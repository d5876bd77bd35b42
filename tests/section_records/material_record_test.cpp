// Material record: completion for a plate thickness at the range limits, user strengths, the
// German beta_w, the text sub-record of versions 0 to 3 and its print-list lines.
#include "section_records/material_record.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "nad/nad.h"
#include "records_fixture.h"
#include "test_support.h"

namespace {

using Material = RecordsFixture;

MaterialRecord List_Steel(int grade) {
    MaterialRecord m;
    Reset_Material_Record(&m);
    m.grade = grade;
    return m;
}

std::string Not_Ok() { return Get_Verdict_Not_Ok(); }

TEST_F(Material, ResetAndDefaultsAreS235) {
    MaterialRecord m;
    std::memset(&m, 0x5A, sizeof m);
    Reset_Material_Record(&m);
    EXPECT_EQ(std::string(m.name), std::string(25, ' '));
    EXPECT_EQ(m.kind, 0);
    EXPECT_EQ(m.grade, 0);
    EXPECT_DOUBLE_EQ(m.E, 210000.0);
    EXPECT_NEAR(m.G, 80769.23, 0.01);  // 210000 / (2 (1 + 0.3))
    EXPECT_DOUBLE_EQ(m.f_y, 0.0);
    EXPECT_EQ(Set_Material_Defaults(&m), 0);
    EXPECT_DOUBLE_EQ(m.f_y, 235.0);
    EXPECT_DOUBLE_EQ(m.f_u, 360.0);
    EXPECT_DOUBLE_EQ(m.beta_w, 0.8);
}

// EN 10025-2 S355: 355 / 510 N/mm² up to 40 mm, 335 / 470 N/mm² from 40 to 80 mm.
TEST_F(Material, ThicknessRangesOfListSteel) {
    struct Case {
        double t;
        double f_y, f_u;
    } cases[] = {
        // S355 of EN 10025-2, EN 1993-1-1 Table 3.1: 355/510 for t <= 40, 335/470 for 40 < t <= 80
        {0.0, 355, 510},     {40.0, 355, 510},   {40.0005, 355, 510},  // within the 0.001 mm tolerance
        {40.002, 335, 470},  {80.0, 335, 470},   {80.0005, 335, 470},
    };
    for (const auto& c : cases) {
        MaterialRecord m = List_Steel(2);
        EXPECT_EQ(Check_Material_for_Thickness(&m, c.t, f(), 1, "Gurt: "), 0) << c.t;
        EXPECT_DOUBLE_EQ(m.f_y, c.f_y) << c.t;
        EXPECT_DOUBLE_EQ(m.f_u, c.f_u) << c.t;
        EXPECT_DOUBLE_EQ(m.G, 210000.0 / 2.6) << c.t;
        EXPECT_EQ(m.matched_grade, 2) << c.t;
    }
    EXPECT_TRUE(Print_Lines().empty());
    EXPECT_TRUE(Boxes().empty());
}

// Every grade of the list that EN 1993-1-1 Table 3.1 holds takes its nominal f_y and f_u in both
// thickness ranges (t = 20 mm and t = 60 mm), as the table gives them for its product standard;
// EN 10219-1 covers t <= 40 mm only.  S355 of EN 10025-2 was given 490 N/mm², the value of S355
// N/NL of EN 10025-3, and S355 W 490 for t <= 40 mm.
TEST_F(Material, EveryGradeOfTable31TakesItsNominalStrengths) {
    const struct {
        const char* name;  // the list's name (the row is found by it)
        double f_y_40, f_u_40, f_y_80, f_u_80;  // Table 3.1: t <= 40 mm, 40 mm < t <= 80 mm
    } cases[] = {
        // EN 10025-2
        {"S235", 235, 360, 215, 360}, {"S275", 275, 430, 255, 410},
        {"S355", 355, 510, 335, 470}, {"S450", 440, 550, 410, 550},
        // EN 10025-3
        {"S275 N/NL", 275, 390, 255, 370}, {"S355 N/NL", 355, 490, 335, 470},
        {"S420 N/NL", 420, 520, 390, 520}, {"S460 N/NL", 460, 540, 430, 540},
        // EN 10025-4
        {"S275 M/ML", 275, 370, 255, 360}, {"S355 M/ML", 355, 470, 335, 450},
        {"S420 M/ML", 420, 520, 390, 500}, {"S460 M/ML", 460, 540, 430, 530},
        // EN 10025-5
        {"S235 W", 235, 360, 215, 340}, {"S355 W", 355, 510, 335, 490},
        // EN 10025-6
        {"S460 Q/QL/QL1", 460, 570, 440, 550},
        // EN 10210-1
        {"S235 H", 235, 360, 215, 340}, {"S275 H", 275, 430, 255, 410},
        {"S355 H", 355, 510, 335, 490}, {"S275 NH/NLH", 275, 390, 255, 370},
        {"S355 NH/NLH", 355, 490, 335, 470}, {"S420 NH/NLH", 420, 540, 390, 520},
        {"S460 NH/NLH", 460, 560, 430, 550},
        // EN 10219-1 (t <= 40 mm)
        {"S275 MH/MLH", 275, 360, 0, 0}, {"S355 MH/MLH", 355, 470, 0, 0},
        {"S420 MH/MLH", 420, 500, 0, 0}, {"S460 MH/MLH", 460, 530, 0, 0},
    };
    for (const auto& c : cases) {
        int grade = -1;
        for (int i = 0; i < STEEL_GRADE_LIST_COUNT; ++i)
            if (std::string(Get_Steel_Grade_List_Name(0, i)) == c.name) grade = i;
        ASSERT_GE(grade, 0) << c.name;
        for (const double t : {20.0, 60.0}) {
            MaterialRecord m = List_Steel(grade);
            const bool covered = t < 40.0 || c.f_y_80 > 0.0;
            EXPECT_EQ(Check_Material_for_Thickness(&m, t, nullptr, 0, ""), covered ? 0 : 1) << c.name << ", t = " << t;
            if (!covered) continue;
            EXPECT_DOUBLE_EQ(m.f_y, t < 40.0 ? c.f_y_40 : c.f_y_80) << c.name << ", t = " << t;
            EXPECT_DOUBLE_EQ(m.f_u, t < 40.0 ? c.f_u_40 : c.f_u_80) << c.name << ", t = " << t;
        }
    }
}

// The copy and the check take the same one of the engineer's three ranges: above 80 mm the pair
// entered for t > 80 mm (260/380), never the higher 40 < t <= 80 mm pair (280/390) - the check
// overwrote the copy's 260 with 280, 8 % above the strength entered for a 120 mm plate.  A record
// without a pair above 80 mm (f_y_3 = 0) keeps the 40 < t <= 80 mm pair there.
TEST_F(Material, CopyForThicknessTakesAllThreeRanges) {
    MaterialRecord user = List_Steel(0);
    user.user_values = 1;
    user.f_y_1 = 300, user.f_u_1 = 400, user.f_y_2 = 280, user.f_u_2 = 390, user.f_y_3 = 260, user.f_u_3 = 380;
    struct Case {
        double t, copy_f_y, copy_f_u, check_f_y, check_f_u;
    } cases[] = {{40.0005, 300, 400, 300, 400},
                 {40.002, 280, 390, 280, 390},
                 {80.0005, 280, 390, 280, 390},
                 {80.002, 260, 380, 260, 380},
                 {120.0, 260, 380, 260, 380}};
    for (const auto& c : cases) {
        MaterialRecord copy;
        Copy_Material_for_Thickness(&user, &copy, c.t);
        EXPECT_DOUBLE_EQ(copy.f_y, c.copy_f_y) << c.t;
        EXPECT_DOUBLE_EQ(copy.f_u, c.copy_f_u) << c.t;
        EXPECT_EQ(Check_Material_for_Thickness(&copy, c.t, nullptr, 0, nullptr), 0) << c.t;
        EXPECT_DOUBLE_EQ(copy.f_y, c.check_f_y) << c.t;
        EXPECT_DOUBLE_EQ(copy.f_u, c.check_f_u) << c.t;
    }
    MaterialRecord two_ranges = user;
    two_ranges.f_y_3 = 0.0, two_ranges.f_u_3 = 0.0;
    MaterialRecord copy;
    Copy_Material_for_Thickness(&two_ranges, &copy, 120.0);  // the copy agrees with the check, not 0
    EXPECT_DOUBLE_EQ(copy.f_y, 280.0);
    EXPECT_DOUBLE_EQ(copy.f_u, 390.0);
    EXPECT_EQ(Check_Material_for_Thickness(&two_ranges, 120.0, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(two_ranges.f_y, 280.0);
    EXPECT_DOUBLE_EQ(two_ranges.f_u, 390.0);
}

// Own strengths behind a grade row above 25 (1.4301, S500 Q, S315 MC ...), as a position file
// gives them back: only the range pairs are stored, f_y and f_u come back as 0.  The check takes
// the pair of the thickness (t <= 40 mm: 300/450, 40 < t <= 80 mm: 280/430) for these rows too,
// instead of keeping the 0 and reporting f_y = 0.0 < 1.
TEST_F(Material, UserStrengthsOfEveryGradeRowComeFromTheRanges) {
    for (int grade : {26, 31, 47}) {
        MaterialRecord m = List_Steel(grade);
        m.user_values = 1;
        m.f_y_1 = 300, m.f_u_1 = 450, m.f_y_2 = 280, m.f_u_2 = 430, m.f_y_3 = 260, m.f_u_3 = 410;
        EXPECT_EQ(Check_Material_for_Thickness(&m, 20.0, f(), 0, ""), 0) << grade;
        EXPECT_DOUBLE_EQ(m.f_y, 300.0) << grade;
        EXPECT_DOUBLE_EQ(m.f_u, 450.0) << grade;
        EXPECT_EQ(Check_Material_for_Thickness(&m, 50.0, f(), 0, ""), 0) << grade;
        EXPECT_DOUBLE_EQ(m.f_y, 280.0) << grade;
        EXPECT_DOUBLE_EQ(m.f_u, 430.0) << grade;
        EXPECT_EQ(m.grade, grade);
    }
    EXPECT_TRUE(Print_Lines().empty());
}

// Rows without strengths above 40 mm (EN 10219 MH grades, stainless steels) must not give
// f_y = 0 to a check: the thickness is reported outside the grade's range.
TEST_F(Material, ThicknessOutsideTheGradesRangeIsAnError) {
    MaterialRecord m = List_Steel(22);  // S275 MH/MLH
    EXPECT_EQ(Check_Material_for_Thickness(&m, 40.0, f(), 1, "Steg: "), 0);
    EXPECT_DOUBLE_EQ(m.f_y, 275.0);
    EXPECT_EQ(Check_Material_for_Thickness(&m, 50.0, f(), 1, "Steg: "), 1);
    m = List_Steel(26);  // 1.4301
    EXPECT_EQ(Check_Material_for_Thickness(&m, 120.0, f(), 0, "Steg: "), 1);
    std::vector<std::string> expected = {
        "Steg: Dicke t = 50.0 mm außerhalb des Dickenbereichs der Stahlgüte S275 MH/MLH  "_cp + Not_Ok(),
        "Steg: Dicke t = 120.0 mm außerhalb des Dickenbereichs der Stahlgüte 1.4301  "_cp + Not_Ok(),
    };
    EXPECT_EQ(Print_Lines(), expected);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "Steg: Dicke t = 50.0 mm außerhalb des Dickenbereichs der Stahlgüte S275 MH/MLH"_cp);
}

// The steels for cold forming of EN 10149 (hot rolled flat products up to 20 mm thick, EN 10149-1).
// EN 10149-2 Table 5 (thermomechanically rolled): R_eH / R_m,min S355MC 355 / 430, S650MC 650 /
// 700, S700MC 700 / 750, for S650MC and S700MC 20 N/mm² lower above 8 mm (630, 680); EN 10149-3
// (normalised) S420NC 420 / 530.  A thicker plate is refused: S700MC of 8 mm held up to 80 mm
// before (700 for 8 < t <= 40, 680 for 40 < t <= 80 mm).
TEST_F(Material, SteelsForColdFormingTakeTheirProductStandardsRanges) {
    const struct {
        int grade;
        double t, f_y, f_u;
        int result;
    } cases[] = {
        {43, 6.0, 700, 750, 0},  {43, 8.0, 700, 750, 0},  {43, 10.0, 680, 750, 0}, {43, 20.0, 680, 750, 0},
        {43, 25.0, 0, 0, 1},     {42, 10.0, 630, 700, 0}, {42, 8.0, 650, 700, 0},  {36, 15.0, 355, 430, 0},
        {36, 30.0, 0, 0, 1},     {47, 20.0, 420, 530, 0}, {47, 21.0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        MaterialRecord m = List_Steel(c.grade);
        EXPECT_EQ(Check_Material_for_Thickness(&m, c.t, nullptr, 0, ""), c.result) << c.grade << " t = " << c.t;
        if (c.result != 0) continue;
        EXPECT_DOUBLE_EQ(m.f_y, c.f_y) << c.grade << " t = " << c.t;
        EXPECT_DOUBLE_EQ(m.f_u, c.f_u) << c.grade << " t = " << c.t;
        // a plate of a member takes the same
        MaterialRecord member = List_Steel(c.grade), plate;
        Check_Material_for_Thickness(&member, 4.0, nullptr, 0, "");
        EXPECT_DOUBLE_EQ(Get_Plate_Yield_Strength(&member, c.t), c.f_y) << c.grade << " t = " << c.t;
        Copy_Material_for_Thickness(&member, &plate, c.t);
        EXPECT_DOUBLE_EQ(plate.f_y, c.f_y) << c.grade << " t = " << c.t;
    }
    MaterialRecord m = List_Steel(43);
    EXPECT_EQ(Check_Material_for_Thickness(&m, 25.0, f(), 1, "Gurt: "), 1);
    EXPECT_EQ(Check_Material_for_Thickness(&m, 10.0, nullptr, 0, ""), 0);
    Print_Material_Record(&m, f(), 0, 1, "", 10.0);
    const std::vector<std::string> lines = Print_Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Gurt: Dicke t = 25.0 mm außerhalb des Dickenbereichs der Stahlgüte S700 MC  "_cp + Not_Ok());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "char. Streckgrenze f╬\\y╬r = 680.0 N/mm² für 8 < t ¾ 20 mm (EN 10149-2)"_cp),
              lines.end());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "Gurt: Dicke t = 25.0 mm außerhalb des Dickenbereichs der Stahlgüte S700 MC"_cp);
}

// The stainless grades take column P (hot rolled plate) of EN 1993-1-4 Table 2.1, nominal f_y /
// f_u: 1.4301 210 / 520, 1.4401 220 / 520, 1.4571 220 / 520, 1.4462 460 / 640, each up to t = 75
// mm; the ferritic 1.4003 250 / 450 up to 25 mm (the same values as EN 10088-2 for hot rolled
// plate, e.g. 1.4003: 280 / 450 up to 13.5 mm as strip, 250 / 450 as plate of 13.5 to 25 mm).
// A thicker plate is refused.  The list held 1.4462 with 650 (bars B: unsafe by 10 N/mm², 1.6 %),
// 1.4571 with 200 / 500 (bars B) and 1.4003 240 / 450 up to 40 mm.  E = 200 000 N/mm² (EN
// 1993-1-4 2.1.3), so G = E / (2 (1 + 0.3)) = 76 923 N/mm² (the clause's 76 900); the program gave
// 210 000, 5 % too stiff for every critical stress.  beta_w = 1.0 for every stainless steel.
TEST_F(Material, StainlessSteelsTakeTheHotRolledPlateOfTable21) {
    const struct {
        const char* name;
        double t_max, f_y, f_u;  // Table 2.1, column P
    } rows[] = {
        {"1.4301", 75, 210, 520}, {"1.4401", 75, 220, 520}, {"1.4571", 75, 220, 520},
        {"1.4003", 25, 250, 450}, {"1.4462", 75, 460, 640},
    };
    for (const auto& row : rows) {
        int grade = -1;
        for (int i = 0; i < STEEL_GRADE_LIST_COUNT; ++i)
            if (std::string(Get_Steel_Grade_List_Name(0, i)) == row.name) grade = i;
        ASSERT_GE(grade, 0) << row.name;
        EXPECT_TRUE(Is_Stainless_Steel_Grade(grade)) << row.name;
        for (const double t : {3.0, 12.0, row.t_max, row.t_max + 0.0005, row.t_max + 0.01, 80.0}) {
            const bool covered = t < row.t_max + 0.001;
            MaterialRecord m = List_Steel(grade);
            EXPECT_EQ(Check_Material_for_Thickness(&m, t, nullptr, 0, ""), covered ? 0 : 1) << row.name << " t = " << t;
            if (!covered) continue;
            EXPECT_DOUBLE_EQ(m.f_y, row.f_y) << row.name << " t = " << t;
            EXPECT_DOUBLE_EQ(m.f_u, row.f_u) << row.name << " t = " << t;
            EXPECT_DOUBLE_EQ(m.E, 200000.0) << row.name;
            EXPECT_NEAR(m.G, 76923.08, 0.01) << row.name;
            EXPECT_DOUBLE_EQ(m.beta_w, 1.0) << row.name;
            // a plate of a member takes the same
            MaterialRecord member = List_Steel(grade);
            Check_Material_for_Thickness(&member, 4.0, nullptr, 0, "");
            EXPECT_DOUBLE_EQ(Get_Plate_Yield_Strength(&member, t), row.f_y) << row.name << " t = " << t;
        }
    }
    // back to a carbon steel: E = 210 000 again
    MaterialRecord m = List_Steel(30);
    Check_Material_for_Thickness(&m, 10.0, nullptr, 0, "");
    m.grade = 2;
    Check_Material_for_Thickness(&m, 10.0, nullptr, 0, "");
    EXPECT_DOUBLE_EQ(m.E, 210000.0);

    m = List_Steel(29);  // 1.4003
    EXPECT_EQ(Check_Material_for_Thickness(&m, 30.0, f(), 1, "Steg: "), 1);
    EXPECT_EQ(Check_Material_for_Thickness(&m, 20.0, nullptr, 0, ""), 0);
    Print_Material_Record(&m, f(), 4, 1, "", 20.0);
    const std::vector<std::string> lines = Print_Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Steg: Dicke t = 30.0 mm außerhalb des Dickenbereichs der Stahlgüte 1.4003  "_cp + Not_Ok());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "char. Streckgrenze f╬\\y╬r = 250.0 N/mm² für t ¾ 25 mm (EN 1993-1-4 Tab. 2.1)"_cp),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Elastizitätsmodul E╬\\╬r = 200000.0 N/mm²"_cp), lines.end());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "Steg: Dicke t = 30.0 mm außerhalb des Dickenbereichs der Stahlgüte 1.4003"_cp);
}

TEST_F(Material, UserStrengths) {
    MaterialRecord m = List_Steel(0);
    m.user_values = 1;
    m.f_y_1 = 300.0;
    m.f_u_1 = 299.9995;  // within 0.001 of f_y: raised to f_y
    EXPECT_EQ(Check_Material_for_Thickness(&m, 10.0, f(), 1, ""), 0);
    EXPECT_DOUBLE_EQ(m.f_y, 300.0);
    EXPECT_DOUBLE_EQ(m.f_u, 300.0);
    EXPECT_EQ(m.matched_grade, 1);  // S275 lies 25 N/mm² away, S355 55 N/mm²
    EXPECT_TRUE(Print_Lines().empty());

    m.f_u_1 = 299.99;
    EXPECT_EQ(Check_Material_for_Thickness(&m, 10.0, f(), 1, "Blech 1: "), 1);
    m.f_y_1 = 0.5, m.f_u_1 = 360.0, m.E = 0.0;
    EXPECT_EQ(Check_Material_for_Thickness(&m, 10.0, f(), 1, "Blech 1: "), 1);
    std::vector<std::string> expected = {
        "Blech 1: Zugfestigkeit f╬\\u╬r = 300.0 N/mm² < Streckgrenze f╬\\y╬r = 300.0 N/mm²  "_cp + Not_Ok(),
        "Blech 1: Streckgrenze f╬\\y╬r = 0.5 N/mm² < 1 N/mm²  "_cp + Not_Ok(),
        "Blech 1: E-Modul E = 0.0 N/mm² < 1.0 N/mm²  "_cp + Not_Ok(),
    };
    EXPECT_EQ(Print_Lines(), expected);
    std::vector<std::string> boxes = {
        "Blech 1: Zugfestigkeit fu = 300.0 N/mm² < Streckgrenze fy = 300.0 N/mm²"_cp,
        "Blech 1: Streckgrenze fy = 0.5 N/mm² < 1 N/mm²"_cp,
        "Blech 1: E-Modul E = 0.0 N/mm² < 1.0 N/mm²"_cp,
    };
    EXPECT_EQ(Boxes(), boxes);
}

TEST_F(Material, InvalidGradeIndexesAreReplaced) {
    MaterialRecord m = List_Steel(-3);
    EXPECT_EQ(Check_Material_for_Thickness(&m, 10.0, f(), 0, ""), 1);
    EXPECT_EQ(m.grade, 0);
    EXPECT_DOUBLE_EQ(m.f_y, 235.0);
    EXPECT_TRUE(Print_Lines().empty());  // reported by the result only

    m = List_Steel(12);
    m.kind = 1;  // grade index 0..11 of the catalogue
    EXPECT_EQ(Check_Material_for_Thickness(&m, 10.0, nullptr, 0, ""), 1);
    EXPECT_EQ(m.grade, 0);
}

// Catalogue steel: S450 is not offered there and becomes S355, with the strengths of EN 1993-1-1
// Table 3.1 (355 / 510 N/mm² up to 40 mm, 335 / 470 N/mm² to 80 mm) and beta_w 0.9 of EN 1993-1-8
// Table 4.1 - never the older values the catalogue keeps for its id (360 N/mm², one f_u, 0.8).
TEST_F(Material, CatalogueSteel) {
    struct Case {
        int grade;
        double t, f_y, f_y_1, f_u, beta_w;
        int kept;
    } cases[] = {
        {3, 50.0, 335, 355, 470, 0.9, 2},  // S450: S355
        {0, 20.0, 235, 235, 360, 0.8, 0},  // S235 (catalogue: 240)
        {1, 20.0, 275, 275, 430, 0.85, 1}, // S275 (catalogue: beta_w 0.95)
        {2, 20.0, 355, 355, 510, 0.9, 2},  // S355 (catalogue: 360)
    };
    for (const auto& c : cases) {
        MaterialRecord m = List_Steel(c.grade);
        m.kind = 1;
        EXPECT_EQ(Check_Material_for_Thickness(&m, c.t, nullptr, 0, ""), 0) << c.grade;
        EXPECT_EQ(m.grade, c.kept) << c.grade;
        EXPECT_DOUBLE_EQ(m.f_y, c.f_y) << c.grade;
        EXPECT_DOUBLE_EQ(m.f_y_1, c.f_y_1) << c.grade;
        EXPECT_DOUBLE_EQ(m.f_u, c.f_u) << c.grade;
        EXPECT_DOUBLE_EQ(m.beta_w, c.beta_w) << c.grade;
        EXPECT_EQ(m.matched_grade, c.kept) << c.grade;
    }
}

// The tabulated strengths end at 80 mm: a thicker plate of list or catalogue steel is refused
// (EN 10025-2 gives S355 only 315 N/mm² from 80 to 100 mm, the 80 mm value would be 335).
TEST_F(Material, PlatesThickerThan80mmAreRefused) {
    MaterialRecord m = List_Steel(2);
    EXPECT_EQ(Check_Material_for_Thickness(&m, 100.0, f(), 1, "Gurt: "), 1);
    m = List_Steel(0);
    m.kind = 1;
    EXPECT_EQ(Check_Material_for_Thickness(&m, 81.0, f(), 0, "Steg: "), 1);
    std::vector<std::string> expected = {
        "Gurt: Dicke t = 100.0 mm außerhalb des Dickenbereichs der Stahlgüte S355  "_cp + Not_Ok(),
        "Steg: Dicke t = 81.0 mm außerhalb des Dickenbereichs der Stahlgüte S235  "_cp + Not_Ok(),
    };
    EXPECT_EQ(Print_Lines(), expected);
    ASSERT_EQ(Boxes().size(), 1u);
    m = List_Steel(2);
    m.user_values = 1;  // the engineer's own strengths hold at any thickness
    m.f_y_1 = 355, m.f_u_1 = 490, m.f_y_2 = 335, m.f_u_2 = 470;
    EXPECT_EQ(Check_Material_for_Thickness(&m, 100.0, nullptr, 0, ""), 0);
}

// beta_w of the German annex to EN 1993-1-8 (4.5.3.2(6)): S420 0.88, S460 0.85.
TEST_F(Material, GermanBetaW) {
    struct Case {
        int grade;
        double german, neutral;
    } cases[] = {{6, 0.88, 1.0}, {10, 0.88, 1.0}, {38, 0.85, 0.0}, {14, 0.85, 1.0}, {2, 0.9, 0.9}, {35, 0.0, 0.0}};
    for (const auto& c : cases) {
        MaterialRecord m = List_Steel(c.grade);
        Check_Material_for_Thickness(&m, 10.0, nullptr, 0, "");
        EXPECT_DOUBLE_EQ(m.beta_w, c.german) << c.grade;
    }
    ASSERT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0);
    ASSERT_EQ(Get_NAD_Set_Flags(), 0);
    for (const auto& c : cases) {
        MaterialRecord m = List_Steel(c.grade);
        Check_Material_for_Thickness(&m, 10.0, nullptr, 0, "");
        EXPECT_DOUBLE_EQ(m.beta_w, c.neutral) << c.grade;
    }
}

TEST_F(Material, Compare) {
    MaterialRecord a = List_Steel(2), b;
    Check_Material_for_Thickness(&a, 10.0, nullptr, 0, "");
    Copy_Material_Record(&a, &b);
    std::strcpy(b.name, "anders");
    b.matched_grade = 7;
    EXPECT_EQ(Compare_Material_Records(&a, &b), 1);  // name and matched grade do not count
    b.f_y += 0.02;
    EXPECT_EQ(Compare_Material_Records(&a, &b), 0);
    b.f_y = a.f_y;
    b.f_y_3 += 5.0;  // range strengths count only with user values
    EXPECT_EQ(Compare_Material_Records(&a, &b), 1);
    a.user_values = b.user_values = 1;
    EXPECT_EQ(Compare_Material_Records(&a, &b), 0);
    EXPECT_EQ(Compare_Material_Records(&a, nullptr), 0);
}

TEST_F(Material, RecordFileWithBlanksInTheName) {
    MaterialRecord m = List_Steel(5);
    std::memcpy(m.name, "Baustahl alt", 12);
    m.buckling_class = 1;
    m.user_values = 1;
    m.f_y_1 = 300, m.f_u_1 = 420, m.f_y_2 = 290, m.f_u_2 = 410, m.f_y_3 = 280, m.f_u_3 = 400;
    TempFolder folder;
    FILE* file = std::fopen(folder.file("m.txt").c_str(), "w+");
    ASSERT_EQ(Write_Material_Record(file, &m), 0);
    std::rewind(file);
    EXPECT_EQ(Rest_Of(file),
              " 3\n 5 1 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 300.000000 "
              "420.000000 290.000000 410.000000 280.000000 400.000000\n Baustahl~alt~~~~~~~~~~~~~\n 1\n");
    EXPECT_EQ(std::string(m.name), "Baustahl alt             ");  // the record keeps its blanks
    std::rewind(file);
    MaterialRecord r;
    Reset_Material_Record(&r);
    ASSERT_EQ(Read_Material_Record(file, &r), 0);
    std::fclose(file);
    EXPECT_EQ(std::string(r.name), "Baustahl alt             ");
    EXPECT_EQ(r.grade, 5);
    EXPECT_EQ(r.buckling_class, 1);
    EXPECT_DOUBLE_EQ(r.f_y_3, 280.0);
    EXPECT_DOUBLE_EQ(r.f_u_2, 410.0);
}

// A record whose name is empty (a cleared name field) is written as its 25 blanks, so that the
// name keeps its place in the file: the record after it (here a second one, as the profile
// record follows its material) reads back unchanged.
TEST_F(Material, RecordWithAnEmptyNameReadsBack) {
    MaterialRecord m = List_Steel(5);
    m.name[0] = '\0';
    m.buckling_class = 1;
    MaterialRecord next = List_Steel(2);
    const std::string text = Text_Written_By([&](FILE* f) {
        Write_Material_Record(f, &m);
        Write_Material_Record(f, &next);
    });
    EXPECT_NE(text.find("\n " + std::string(MATERIAL_NAME_SIZE - 1, '~') + "\n 1\n"), std::string::npos) << text;
    FILE* file = Stream_Of(text);
    MaterialRecord a, b;
    Reset_Material_Record(&a);
    Reset_Material_Record(&b);
    EXPECT_EQ(Read_Material_Record(file, &a), 0);
    EXPECT_EQ(Read_Material_Record(file, &b), 0);
    std::fclose(file);
    EXPECT_EQ(std::string(a.name), std::string(MATERIAL_NAME_SIZE - 1, ' '));
    EXPECT_EQ(a.buckling_class, 1);
    EXPECT_EQ(b.grade, 2);
    EXPECT_EQ(b.buckling_class, next.buckling_class);
}

TEST_F(Material, RecordVersionsZeroToThreeAndNewerRefused) {
    const std::string head = " 4 0 240.0 360.0 0.9\n 210000 0.3 80769.2 1.2\n";
    struct Case {
        std::string text;
        int result;
        double f_y_2, f_u_3;
        std::string name;
        int buckling_class;
    } cases[] = {
        {" 0\n" + head, 0, 240.0, 360.0, "alt", 7},
        {" 1\n" + head + " 300 400 290 390 280 380\n", 0, 290.0, 380.0, "alt", 7},
        {" 2\n" + head + " 300 400 290 390 280 380\n S~355~X\n", 0, 290.0, 380.0, "S 355 X", 7},
        {" 3\n" + head + " 300 400 290 390 280 380\n S~355~X\n 1\n", 0, 290.0, 380.0, "S 355 X", 1},
        {" 2\n" + head + " 300 400 290 390 280\n", 1, 290.0, 0.0, "alt", 7},  // short field list
    };
    for (const auto& c : cases) {
        MaterialRecord m;
        Reset_Material_Record(&m);
        std::memcpy(m.name, "alt", 3);
        m.buckling_class = 7;
        EXPECT_EQ(Read_From_Text(c.text, [&](FILE* f) { return Read_Material_Record(f, &m); }), c.result) << c.text;
        EXPECT_EQ(m.grade, 4) << c.text;
        EXPECT_DOUBLE_EQ(m.beta_w, 0.9) << c.text;
        EXPECT_DOUBLE_EQ(m.f_y_2, c.f_y_2) << c.text;
        EXPECT_DOUBLE_EQ(m.f_u_3, c.f_u_3) << c.text;
        std::string name = m.name;
        EXPECT_EQ(name.substr(0, name.find_last_not_of(' ') + 1), c.name) << c.text;
        EXPECT_EQ(m.buckling_class, c.buckling_class) << c.text;
    }
    EXPECT_TRUE(Boxes().empty());

    MaterialRecord m;
    Reset_Material_Record(&m);
    auto read = [&](FILE* f) { return Read_Material_Record(f, &m); };
    EXPECT_EQ(Read_From_Text(" 4\n" + head, read), 1);
    EXPECT_EQ(m.grade, 0);  // nothing read behind the version
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("!! ACHTUNG !!"), std::string::npos);

    Reset_Platform();
    Set_Batch_Refresh_Flag(1);
    EXPECT_EQ(Read_From_Text(" 4\n" + head, read), 1);
    EXPECT_TRUE(Boxes().empty());
}

// A grade that is no row of the steel list or the aluminium table and no user alloy id, a
// buckling class other than A or B, or a real that is no number is a read error without a
// message; the refused grade or class is not stored.  The first row is the file a fuzzer found:
// a class of 2^31 - 1, which the print turned into a letter past 'A' by an overflowing sum.
TEST_F(Material, ValuesOutsideTheirRangesAreReadErrors) {
    MaterialRecord s355 = List_Steel(2);
    const std::string v3 = Text_Written_By([&](FILE* f) { Write_Material_Record(f, &s355); });
    const std::string v0 = " 0\n 4 0 240.0 360.0 0.9\n 210000 0.3 80769.2 1.2\n";
    const std::string fuzzed = From_Hex("330a322031203020302031203020352031203020330a"
                                        "300a300a300a300a357e0a32313437343833363437");
    // The field named holds the value read, or keeps grade 5 and class B of the record.
    const std::vector<RecordReadCase<MaterialRecord>> cases = {
        {"buckling class, fuzzed", fuzzed, 1, &MaterialRecord::buckling_class, 1},
        {"buckling class", With_Value(v3, 3, 1, "2"), 1, &MaterialRecord::buckling_class, 1},
        {"buckling class", With_Value(v3, 3, 1, "-1"), 1, &MaterialRecord::buckling_class, 1},
        {"buckling class", With_Value(v3, 3, 1, "0"), 0, &MaterialRecord::buckling_class, 0},
        {"grade", With_Value(v3, 1, 1, "-1"), 1, &MaterialRecord::grade, 5},
        {"grade", With_Value(v3, 1, 1, "97"), 1, &MaterialRecord::grade, 5},
        {"grade", With_Value(v3, 1, 1, "32767"), 1, &MaterialRecord::grade, 5},
        {"grade", With_Value(v3, 1, 1, "65536"), 1, &MaterialRecord::grade, 5},
        {"grade", With_Value(v3, 1, 1, "96"), 0, &MaterialRecord::grade, 96},        // the last alloy row
        {"grade", With_Value(v3, 1, 1, "32768"), 0, &MaterialRecord::grade, 32768},  // user alloy 0
        {"grade", With_Value(v3, 1, 1, "65535"), 0, &MaterialRecord::grade, 65535},
        {"beta_w", With_Value(v3, 1, 5, "nan"), 1, nullptr, 0},
        {"E", With_Value(v3, 1, 6, "inf"), 1, nullptr, 0},
        {"f_u_3", With_Value(v3, 1, 15, "-nan"), 1, nullptr, 0},
        {"f_y, version 0", With_Value(v0, 1, 3, "nan"), 1, nullptr, 0},
    };
    auto prepare = [](MaterialRecord* m) {
        Reset_Material_Record(m);
        m->grade = 5, m->buckling_class = MATERIAL_BUCKLING_CLASS_B;
    };
    Expect_Read_Cases(cases, prepare, Read_Material_Record);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(Material, LongNameTokenIsCut) {
    MaterialRecord m;
    Reset_Material_Record(&m);
    EXPECT_EQ(Read_From_Text(" 2\n 0 0 0 0 0.8\n 210000 0.3 80769.2 1.2\n 0 0 0 0 0 0\n "
                             "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\n",
                             [&](FILE* f) { return Read_Material_Record(f, &m); }),
              0);
    EXPECT_EQ(std::string(m.name), "ABCDEFGHIJKLMNOPQRSTUVWXY");
}

TEST_F(Material, PrintLines) {
    MaterialRecord m = List_Steel(0);
    std::memcpy(m.name, "Walzstahl", 9);
    Check_Material_for_Thickness(&m, 10.0, nullptr, 0, "");
    Print_Steel_Material_Record(&m, f(), 2 | 4 | 0x80, 1, "w");
    Print_Material_Record(&m, f(), 0x80, 0, "");
    m.user_values = 1;
    Print_Material_Record(&m, f(), 0x80, 0, "");
    std::vector<std::string> expected = {
        "Stahlgüte S235  (Walzstahl), Rechenparameter:"_cp,
        "char. Streckgrenze f╬\\yw╬r = 235.0 N/mm²"_cp,
        "char. Zugfestigkeit f╬\\uw╬r = 360.0 N/mm²"_cp,
        "Korrelationsbeiwert für Kehlnähte ╗╬\\ww╬r = 0.80"_cp,
        "Elastizitätsmodul E╬\\w╬r = 210000.0 N/mm²"_cp,  // no alpha_T line from the steel printer
        "Stahlgüte S235  (Walzstahl)"_cp,
        "Walzstahl, Stahlparameter:"_cp,
        "char. Streckgrenze f╬\\y╬r = 235.0 N/mm²"_cp,
        "char. Zugfestigkeit f╬\\u╬r = 360.0 N/mm²"_cp,
        "Temperaturausdehnungskoeffizient ║╬\\T╬r = 1.20"_cp + std::string(MultiplyDotText) + "10╬/-5╬r 1/K"_cp,
    };
    EXPECT_EQ(Print_Lines(), expected);
    EXPECT_DOUBLE_EQ(Get_OLI_Left_Indent(), 0.0);  // the value lines' indent is taken back
}

TEST_F(Material, GroupsAndCatalogueIds) {
    EXPECT_EQ(Is_Steel_Grade_S235_Group(44), 1);
    EXPECT_EQ(Is_Steel_Grade_S275_Group(22), 1);
    EXPECT_EQ(Is_Steel_Grade_S355_Group(36), 1);
    EXPECT_EQ(Is_Steel_Grade_S690_Group(43), 1);
    EXPECT_EQ(Is_Weathering_Steel_Grade(13), 1);
    for (int g : {3, 26, 27, 28, 29, 30}) {
        int any = Is_Steel_Grade_S235_Group(g) + Is_Steel_Grade_S275_Group(g) + Is_Steel_Grade_S355_Group(g) +
                  Is_Steel_Grade_S420_Group(g) + Is_Steel_Grade_S460_Group(g) + Is_Steel_Grade_S500_Group(g) +
                  Is_Steel_Grade_S550_Group(g) + Is_Steel_Grade_S620_Group(g) + Is_Steel_Grade_S690_Group(g);
        EXPECT_EQ(any, 0) << g;
    }
    // Every list row with a catalogue id among 0..11 maps back to itself.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Get_Steel_Grade_List_Index(Get_Steel_Grade_Library_Id(i)), i) << i;
    EXPECT_EQ(Get_Steel_Grade_Library_Id(26), -1);
    EXPECT_EQ(Get_Steel_Grade_Library_Id(48), -1);
    EXPECT_EQ(Get_Steel_Grade_List_Index(4), -1);
    EXPECT_EQ(Get_Steel_Grade_List_Index(35), -1);
    EXPECT_STREQ(Get_Steel_Grade_List_Name(0, 14), "S460 Q/QL/QL1");
    EXPECT_STREQ(Get_Steel_Grade_List_Name(1, 14), "");
    EXPECT_STREQ(Get_Steel_Grade_List_Name(0, 48), "");
    for (const auto& name : SteelGradeNameTable) EXPECT_EQ(std::strlen(name), 16u) << name;
}

}  // namespace

namespace {

// Library ids: S355 (list row 2) has the catalogue id 7, so 7 | 0x10000; the stainless 1.4301
// (row 26) has none; user strengths take the user grade, -1 until it is registered, then 101 with
// 0x18000 (list) or 100 with 0x8000 (catalogue); aluminium none.
TEST(MaterialGradeIds, ByKind) {
    Reset_Material_Grade_Ids();
    MaterialRecord m;
    Reset_Material_Record(&m);
    m.grade = 2;
    EXPECT_EQ(Get_Material_Grade_Id(&m), 7 | 0x10000);
    m.grade = 26;
    EXPECT_EQ(Get_Material_Grade_Id(&m), -1);
    m.user_values = 1;
    EXPECT_EQ(Get_Material_Grade_Id(&m), -1);
    UserGradeNumberList = 101;
    EXPECT_EQ(Get_Material_Grade_Id(&m), 101 | 0x18000);
    m.user_values = 0, m.grade = STEEL_GRADE_LIST_COUNT;
    EXPECT_EQ(Get_Material_Grade_Id(&m), 101 | 0x18000);
    m.kind = 1, m.grade = 0;
    EXPECT_EQ(Get_Material_Grade_Id(&m), 5);
    m.user_values = 1;
    UserGradeNumberCatalogue = 100;
    EXPECT_EQ(Get_Material_Grade_Id(&m), 100 | 0x8000);
    m.kind = 2;
    EXPECT_EQ(Get_Material_Grade_Id(&m), -1);
    EXPECT_EQ(Get_Material_Grade_Id(nullptr), -1);
    Reset_Material_Grade_Ids();
}

}  // namespace
