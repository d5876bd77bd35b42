// The end result of a position whose check stops early: a fatigue check stopped by a stress range
// beyond its limit of EN 1993-1-9 8(1) still closes the print list with its end result.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "shell/position_fixture.h"

namespace {

class EndResultOfStoppedChecks : public PositionFixture {};

void Scale_Force_Rows(PositionRecord* r, double factor) {
    for (int i = 0; r->force_rows != nullptr && i < r->force_count; ++i) {
        LoadRow& row = r->force_rows[i];
        row.N *= factor, row.My *= factor, row.Vz *= factor, row.Mz *= factor, row.Vy *= factor, row.Mx *= factor;
    }
}

}  // namespace

// The crane-runway example (HE400A, S235, rail bolted through the top flange by two M16 in
// 18 mm holes) with its two fatigue rows raised five times: M_y,Ed 900 and -200 kNm.
//   Delta M_y = 900 - (-200) = 1100 kNm.  Gross section (I_y 45 070 cm^4, z_s = h/2 = 195 mm):
//   top flange Delta sigma = 1100e6 * 195 / 45 070e4 = 475.9 N/mm^2.  Net section at the holes
//   (EN 1993-1-9 Table 8.1 detail 11): A_net = 158.98 - 2 * 1.8 * 1.9 = 152.14 cm^2, z_s = (158.98
//   * 195 - 6.84 * 9.5) / 152.14 = 203.3 mm, I_net = 45 069.8 + 158.98 * 0.834^2 - 6.84 * 19.384^2
//   - 2 * 1.8 * 1.9^3 / 12 = 42 608 cm^4, Delta sigma = 1100e6 * 203.34 / 42 608e4 = 525.0 N/mm^2,
//   the range furthest beyond 1.5 f_y = 1.5 * 235 = 352.5 N/mm^2 (EN 1993-1-9 8(1)), first reached
//   at point 33 (y = -75 mm, the hole on the right): the end result names that point.
TEST_F(EndResultOfStoppedChecks, FatigueRangeBeyondItsLimitClosesWithTheEndResult) {
    for (int level : {1, 2}) {
        ASSERT_TRUE(Read_Example(162));
        Scale_Force_Rows(&record, 5.0);
        record.print_settings.detail_level = level;
        Reset_OLI_Heading_Writer();
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
        const std::size_t message = text.find("Die Spannungsschwingbreite überschreitet den zulässigen Wert"_cp);
        ASSERT_NE(message, std::string::npos) << level;
        const std::size_t chapter = text.find("Endergebnis", message);
        ASSERT_NE(chapter, std::string::npos) << level;
        const std::size_t range = text.find("╬HSpannungsschwingbreite in Pkt. 33:╬r  ú╠╬\\x,Ed╬r = 525.0 N/mm²  "_cp, chapter);
        ASSERT_NE(range, std::string::npos) << level;
        const std::size_t limit = text.find("1.5╬/.╬rf╬\\y╬r = 352.5 N/mm²  "_cp, range);
        EXPECT_NE(limit, std::string::npos) << level;
        EXPECT_LT(limit, text.find('\n', range)) << level;
        EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet !!"_cp, range), std::string::npos) << level;
        EXPECT_EQ(text.find("Nachweis erbracht", chapter), std::string::npos) << level;
        EXPECT_EQ(record.check_error, 1) << level;
    }
}
