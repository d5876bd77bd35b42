// Profile check: refused names and dimensions, the web-flange throats of welded sections, the
// straight widths between the fillets and the plate sums of parametric sections.
#include "section_records/profile_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records_fixture.h"

namespace {

using ProfileCheckPlates = RecordsFixture;

TEST_F(ProfileCheckPlates, PlateSumsOfParametricSections) {
    struct Case {
        const char* what;
        ProfileRecord p;
        double A, y_s, z_s;  // by hand, centroid from the top-left corner (y to the left)
    } cases[] = {
        {"flat bar 200 x 20", Make_Profile(PROFILE_FLAT_BAR, 200, 20, 0, 0, 0, 0), 4000, -10, 100},
        // flanges 200 x 20 and 100 x 10, web 10 x 270: A = 4000 + 2700 + 1000 = 7700;
        // z_s = (4000 * 10 + 2700 * 155 + 1000 * 295) / 7700 = 97.86
        {"unequal I", Make_Profile(PROFILE_I, 300, 10, 200, 20, 100, 10), 7700, -100,
         (4000 * 10 + 2700 * 155 + 1000 * 295) / 7700.0},
        // flange 100 x 10, stem 10 x 90: z_s = (1000 * 5 + 900 * 55) / 1900 = 28.68
        {"T", Make_Profile(PROFILE_T, 100, 10, 100, 10, 0, 0), 1900, -50, (1000 * 5 + 900 * 55) / 1900.0},
        // web 10 x 100 at the left, flanges 40 x 10: y_s = -(1000 * 5 + 2 * 400 * 30) / 1800
        {"U", Make_Profile(PROFILE_U, 100, 10, 50, 10, 0, 0), 1800, -(1000 * 5 + 800 * 30) / 1800.0, 50},
    };
    for (auto& c : cases) {
        c.p.rolled = 1;
        EXPECT_EQ(Check_Profile_Record(&c.p, nullptr, 0, ""), 0) << c.what;
        EXPECT_NEAR(c.p.A, c.A, 1e-9) << c.what;
        EXPECT_NEAR(c.p.y_s, c.y_s, 1e-9) << c.what;
        EXPECT_NEAR(c.p.z_s, c.z_s, 1e-9) << c.what;
    }
}

TEST_F(ProfileCheckPlates, StraightWidthsAndThroats) {
    // HE400A: h 390, b 300, t_w 11, t_f 19, r 27: d_w = 390 - 2 * 19 - 2 * 27 = 298,
    // c_f = (300 - 11) / 2 - 27 = 117.5.
    ProfileRecord he;
    Reset_Profile_Record(&he);  // the name lookup keeps the record's material
    ASSERT_EQ(Set_Rolled_Profile_by_Name(&he, "HE400A"), 0);
    EXPECT_EQ(Check_Profile_Record(&he, nullptr, 0, ""), 0);
    EXPECT_NEAR(he.d_w, 298.0, 1e-4);
    EXPECT_NEAR(he.c_fo, 117.5, 1e-4);
    EXPECT_NEAR(he.c_fu, 117.5, 1e-4);
    EXPECT_GT(he.material.f_y, 0.0);

    // Welded I-section: a throat of 2 mm becomes 3 mm with the notice, one of 15 mm the web's 8 mm.
    ProfileRecord w = Make_Profile(PROFILE_I, 400, 8, 200, 12, 200, 12);
    w.a_o = 2, w.a_u = 15;
    EXPECT_EQ(Check_Profile_Record(&w, f(), 0, ""), 0);
    EXPECT_DOUBLE_EQ(w.a_o, 3.0);
    EXPECT_DOUBLE_EQ(w.a_u, 8.0);
    std::vector<std::string> notice = {"wirksame Nahtdicke a╬\\o╬r < 3.0 mm, wird auf a╬\\o╬r = 3.0 mm gesetzt."_cp};
    EXPECT_EQ(Print_Lines(), notice);
    // leg a sqrt 2 at each junction: d_w = 400 - 24 - 3 sqrt 2 - 8 sqrt 2
    EXPECT_NEAR(w.d_w, 376 - 11 * std::sqrt(2.0), 1e-9);
    w.butt_o = 1;
    Check_Profile_Record(&w, nullptr, 0, "");
    EXPECT_DOUBLE_EQ(w.a_o, 4.0);  // half the web

    // Refused: a rolled profile without a name, a flange thicker than the section.
    ProfileRecord nameless = Make_Profile(PROFILE_I, 400, 8, 200, 12, 200, 12);
    nameless.source = PROFILE_ROLLED;
    EXPECT_EQ(Check_Profile_Record(&nameless, nullptr, 1, "Profil: "), 1);
    ProfileRecord bad = Make_Profile(PROFILE_T, 10, 8, 200, 12, 0, 0);
    EXPECT_EQ(Check_Profile_Record(&bad, nullptr, 1, "Profil: "), 1);
    std::vector<std::string> boxes = {"Profil: Fehler bei der Profilauswahl", "Profil: Fehler bei der Querschnittsbeschreibung"};
    EXPECT_EQ(Boxes(), boxes);
}

}  // namespace
