// Class checks of the verification methods and the shear-buckling slenderness h_p / t_p against
// 72 eps / eta (EN 1993-1-5 5.1(2); eta = 1.2 in the German annex that the fixture loads).
#include "section_records/class_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "records_fixture.h"

namespace {

using namespace std::string_literals;
using ClassChecks = RecordsFixture;

const std::string D = MultiplyDotText;

// A welded I in S235 with flanges 200 × 20 (c/t 4.75) and the web depth given; section values of a
// doubly symmetric I by hand (see profile_classification_test.cpp).
ProfileRecord Welded_I(double h_w, double f_y) {
    ProfileRecord p;
    Reset_Profile_Record(&p);
    p.type = PROFILE_I;
    p.h = h_w + 40, p.t_w = 10, p.b_fo = p.b_fu = 200, p.t_fo = p.t_fu = 20;
    p.d_w = h_w, p.c_fo = p.c_fu = 95;
    p.A = 8000 + 10 * h_w, p.z_s = p.h / 2, p.y_s = -100;
    double e = (h_w + 20) / 2;
    p.I_y = 10 * h_w * h_w * h_w / 12 + 2 * (200 * 8000 / 12.0 + 4000 * e * e);
    p.I_z = h_w * 1000 / 12 + 2 * 20 * 8e6 / 12;
    p.material.f_y = f_y;
    return p;
}

std::string Red_Greater() { return " "s + Get_Red_Colour_Code() + "╬H>╬r"_cp + Get_Colour_Off_Code() + " "; }

// In compression the web decides: d/t 40 is class 3 (42 eps), 46 class 4.
TEST_F(ClassChecks, ProfileClassAgainstTheMethod) {
    const std::string ok = Get_Verdict_Ok_Purple();
    const std::string marks = Get_Verdict_Failed_Marks();
    struct Case {
        double h_w;
        int method, level, result;
        std::vector<std::string> lines;
    } cases[] = {
        {400, 0, 2, 0,
         {"Nachweisverfahren 'Elastisch-Elastisch' ê zul. Q-Klasse 3"_cp, "Q-Klasse des Profils 3 ¾ 3  "_cp + ok}},
        {460, 0, 1, 1, {"Q-Klasse des Profils 4" + Red_Greater() + "3  ê  genauer Nachweis erforderlich "_cp + marks}},
        {400, 1, 2, 1,
         {"Nachweisverfahren 'Elastisch-Plastisch' ê zul. Q-Klasse 2"_cp,
          "Q-Klasse des Profils 3" + Red_Greater() + "2  ê  genauer Nachweis erforderlich "_cp + marks}},
        {460, -1, 2, 0, {}},
    };
    for (const auto& c : cases) {
        Reset_OLI_Writer();
        PrintListCapture capture;
        ProfileRecord p = Welded_I(c.h_w, 235);
        EXPECT_EQ(Check_Profile_Class_Limit(&p, c.method, 1e6, 0, 0, 1.0, 1, 0, capture.stream(), c.level), c.result)
            << c.h_w << " " << c.method;
        EXPECT_EQ(Lines_Of(capture), c.lines) << c.h_w << " " << c.method;
        EXPECT_EQ(Check_Profile_Class_Limit(&p, c.method, 1e6, 0, 0, 1.0, 1, 0, nullptr, 0), c.result);
    }
    ProfileRecord imported = Welded_I(460, 235);
    imported.source = PROFILE_IMPORTED;
    EXPECT_EQ(Check_Profile_Class_Limit(&imported, 0, 1e6, 0, 0, 1.0, 1, 0, f(), 2), 0);
    EXPECT_TRUE(Print_Lines().empty());
}

// The utilisation relative to the method's class: web 46 / 42 = 1.0952 (method 0, class 3),
// 46 / 38 = 1.2105 (method 1, class 2).
TEST(ClassChecksHand, UtilisationRelativeToTheMethod) {
    ProfileRecord p = Welded_I(460, 235);
    EXPECT_NEAR(Calc_Class_CT_Utilisation(&p, 0, 1e6, 0, 0, 1.0, 1, 0, nullptr, 0), 46.0 / 42.0, 1e-9);
    EXPECT_NEAR(Calc_Class_CT_Utilisation(&p, 1, 1e6, 0, 0, 1.0, 1, 0, nullptr, 0), 46.0 / 38.0, 1e-9);
    EXPECT_EQ(Calc_Class_CT_Utilisation(&p, -1, 1e6, 0, 0, 1.0, 1, 0, nullptr, 0), 0.0);
}

TEST_F(ClassChecks, PlateBucklingContext) {
    const std::string ok = Get_Verdict_Ok_Purple();
    // Tension: class 0, no verdict line (level 1 prints nothing at all).
    ProfileRecord p = Welded_I(460, 235);
    EXPECT_EQ(Check_Profile_Class_for_Method(&p, 0, -1e6, 0, 0, 1.0, f(), 1), 0);
    EXPECT_TRUE(Print_Lines().empty());
    // Bending: web 46 < 72, class 1.
    EXPECT_EQ(Check_Profile_Class_for_Method(&p, 0, 0, -1e8, 0, 1.0, f(), 1), 0);
    EXPECT_EQ(Print_Lines(), std::vector<std::string>{"Plattenbeulen: Q-Klasse des Profils 1 ¾ 3  "_cp + ok});
}

// The web's own class even when a flange is class 4: flanges 200 × 5 (c/t 95/5 = 19 > 14), web
// 400 × 10 in bending (40 < 72).
TEST_F(ClassChecks, WebClassAlone) {
    ProfileRecord p = Welded_I(400, 235);
    p.t_fo = p.t_fu = 5;
    EXPECT_EQ(Check_Web_Class_for_Method(&p, 0, 0, -1e8, 0, 1.0, f(), 1), 0);
    EXPECT_EQ(Print_Lines(),
              std::vector<std::string>{"Plattenbeulen: Q-Klasse des Stegblechs 1 ¾ 3  "_cp + std::string(Get_Verdict_Ok_Purple())});
    int upper = 0;
    Classify_Profile(&p, 0, -1e8, 0, 1.0, 1, 0, &upper, nullptr, nullptr, 0, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(upper, 4);
}

// h_p / t_p against 72 eps / eta with eta 1.2: S235 60.00; S355 72 0.81362 / 1.2 = 48.82.  The web
// 1500 × 10 of S355 (150 > 48.82) needs the shear-buckling check.
TEST_F(ClassChecks, ShearBucklingSlenderness) {
    const std::string marks = Get_Verdict_Failed_Marks();
    const std::string ok = Get_Verdict_Ok_Purple();
    const std::string ratio = "h╬\\p╬r/t╬\\p╬r = "_cp;
    const std::string limit = "72" + D + "¥/┴ = "_cp;
    struct Case {
        double h, t, f_y;
        int level, result;
        std::vector<std::string> lines;
    } cases[] = {
        {1500, 10, 355, 2, 1,
         {"Schubbeulen: " + ratio + "150.00" + Red_Greater() + limit +
          "48.82,  h╬\\p╬r = 1500.0 mm,  t╬\\p╬r = 10.0 mm  ê  genauer Nachweis erforderlich "_cp + marks}},
        {400, 10, 235, 0, 0, {"Schubbeulen: " + ratio + "40.00 ¾ "_cp + limit + "60.00  " + ok}},
        {600.005, 10, 235, 1, 0, {"Schubbeulen: " + ratio + "60.00 ¾ "_cp + limit + "60.00  " + ok}},
        {600.02, 10, 235, 1, 1,
         {"Schubbeulen: " + ratio + "60.00" + Red_Greater() + limit + "60.00  ê  genauer Nachweis erforderlich "_cp +
          marks}},
    };
    for (const auto& c : cases) {
        Reset_OLI_Writer();
        PrintListCapture capture;
        EXPECT_EQ(Check_Shear_Buckling_Slenderness(c.h, c.t, c.f_y, 210000, nullptr, capture.stream(), c.level), c.result) << c.h;
        EXPECT_EQ(Lines_Of(capture), c.lines) << c.h;
        EXPECT_EQ(Check_Shear_Buckling_Slenderness(c.h, c.t, c.f_y, 0, nullptr, nullptr, 0), c.result) << c.h;
    }
}

// A steel of the grade list (its name without the padding) completed for the plate thickness t.
MaterialRecord Listed_Steel(const char* name, double t) {
    MaterialRecord m;
    Reset_Material_Record(&m);
    for (int k = 0; k < STEEL_GRADE_LIST_COUNT; ++k)
        if (std::string(SteelGradeNameTable[k], std::strlen(name)) == name && SteelGradeNameTable[k][std::strlen(name)] == ' ')
            m.grade = k;
    EXPECT_EQ(std::string(SteelGradeNameTable[m.grade], std::strlen(name)), name);
    Check_Material_for_Thickness(&m, t, nullptr, 0, "");
    return m;
}

// eta of EN 1993-1-5 5.1(2) with the German annex: 1.2 for grades up to S460, 1.0 above, decided
// by the grade's nominal yield strength, not the plate's (S500 Q/QL/QL1 50 mm thick has 450 N/mm²
// and stays above S460; S460 N/NL 50 mm thick with 430 and S450 with 440 stay at 1.2).
TEST_F(ClassChecks, ShearBucklingEtaByGrade) {
    MaterialRecord own;
    Reset_Material_Record(&own);
    own.user_values = 1;
    own.f_y_1 = own.f_y = 480, own.f_y_2 = 440;
    struct Case {
        MaterialRecord m;
        double f_y, eta;
        int above;
        const char* how;
    } cases[] = {
        {Listed_Steel("S235", 10), 235, 1.2, 0, "S235"},
        {Listed_Steel("S450", 10), 440, 1.2, 0, "S450, 440 N/mm²"_cp},
        {Listed_Steel("S460 N/NL", 50), 430, 1.2, 0, "S460 N/NL, 50 mm: 430 N/mm²"_cp},
        {Listed_Steel("S500 Q/QL/QL1", 50), 450, 1.0, 1, "S500 Q, 50 mm: 450 N/mm², still above S460"_cp},
        {Listed_Steel("S690 Q/QL/QL1", 10), 690, 1.0, 1, "S690 Q"},
        {own, 480, 1.0, 1, "own strengths 480 N/mm²"_cp},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.m.f_y, c.f_y, 1e-9) << c.how;
        EXPECT_EQ(Is_Grade_Above_S460(&c.m, c.m.f_y), c.above) << c.how;
        EXPECT_EQ(Get_Shear_Buckling_Eta(&c.m, c.m.f_y), c.eta) << c.how;
    }
    // Without a record the plate's f_y decides.
    EXPECT_EQ(Get_Shear_Buckling_Eta(nullptr, 460), 1.2);
    EXPECT_EQ(Get_Shear_Buckling_Eta(nullptr, 500), 1.0);
}

// A web 400 × 10 in S690: eps = (235/690)^½ = 0.58359; 72 eps/eta = 72·0.58359/1.0 = 42.02 (not
// 72·0.58359/1.2 = 35.02): h/t = 40 needs no shear-buckling check, and the list says why eta is
// 1.0.  S460 N/NL keeps eta 1.2: 72·(235/460)^½/1.2 = 72·0.71475/1.2 = 42.885, so the web
// 450 × 10 (45 > 42.89) needs the check, without an eta line.
TEST_F(ClassChecks, ShearBucklingSlendernessAboveS460) {
    const std::string ok = Get_Verdict_Ok_Purple();
    const MaterialRecord s690 = Listed_Steel("S690 Q/QL/QL1", 10), s460 = Listed_Steel("S460 N/NL", 10);
    double ratio = 0.0, limit = 0.0;
    Calc_Shear_Buckling_Slenderness(400, 10, 690, 210000, &s690, &ratio, &limit);
    EXPECT_NEAR(limit, 42.0186, 1e-4);
    Calc_Shear_Buckling_Slenderness(400, 10, 460, 210000, &s460, &ratio, &limit);
    EXPECT_NEAR(limit, 42.8850, 1e-4);
    PrintListCapture capture;
    EXPECT_EQ(Check_Shear_Buckling_Slenderness(400, 10, 690, 210000, &s690, capture.stream(), 1), 0);
    EXPECT_EQ(Check_Shear_Buckling_Slenderness(450, 10, 460, 210000, &s460, capture.stream(), 1), 1);
    const std::vector<std::string> expected = {
        "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 40.00 ¾ 72"_cp + D + "¥/┴ = 42.02  "_cp + ok,
        "┴ = 1.00 für Stahlgüten über S460 (EN 1993-1-5 5.1(2), NA: "_cp + std::string(Get_NAD_Label()) + ")",
        "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 45.00"_cp + Red_Greater() + "72" + D +
            "¥/┴ = 42.89  ê  genauer Nachweis erforderlich "_cp + Get_Verdict_Failed_Marks(),
    };
    EXPECT_EQ(Lines_Of(capture), expected);
}

}  // namespace
