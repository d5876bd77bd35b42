// The end result of a position whose check stops early or fails without a finite utilisation: a
// fatigue check stopped by a stress range beyond its limit of EN 1993-1-9 8(1), a bottom flange
// used up by the global stress, an unmet precondition of the load introduction; every list of
// the examples and test positions closes with its end result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/end_result_check.h"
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
        const std::size_t range = text.find("╬HSpannungsschwingbreite in Pkt. 33:╬r  ú╠╬\\x╬r = 525.0 N/mm²  "_cp, chapter);
        ASSERT_NE(range, std::string::npos) << level;
        const std::size_t limit = text.find("1.5╬/.╬rf╬\\y╬r = 352.5 N/mm²  "_cp, range);
        EXPECT_NE(limit, std::string::npos) << level;
        EXPECT_LT(limit, text.find('\n', range)) << level;
        EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet !!"_cp, range), std::string::npos) << level;
        EXPECT_EQ(text.find("Nachweis erbracht", chapter), std::string::npos) << level;
        EXPECT_EQ(record.check_error, 1) << level;
    }
}

namespace {

// The values printed after each "<symbol> = " in the text.
std::vector<double> Values_After(const std::string& text, const std::string& symbol) {
    std::vector<double> values;
    const std::string key = symbol + " = ";
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
        values.push_back(std::atof(text.c_str() + at + key.size()));
    return values;
}

// The line of the text that holds the string, empty when none does.
std::string Line_With(const std::string& text, const std::string& part, std::size_t from = 0) {
    const std::size_t at = text.find(part, from);
    if (at == std::string::npos) return "";
    const std::size_t begin = text.rfind('\n', at) + 1, end = text.find('\n', at);
    return text.substr(begin, end - begin);
}

}  // namespace

// The crane-runway example with its fatigue wheel load raised 8.2 times: at the web's foot under
// the rail (point 5) the wheel's ranges give U_Δσz and U_Δτ each below 1, their interaction of
// EN 1993-1-9 eq. (8.3) fails.  max U is the largest stress-range ratio of any notch point; the
// interaction, a sum of powers of those ratios and no share of a resistance, stands on a line of
// its own against its own limit 1.0 (EN 1993-1-9 8(3); the German national annex keeps it).  Worked
// from the ratios the list prints for point 5 (a second method against the end result):
//   U_i = U_Δσx^3 + U_Δσz^3 + U_Δτ^5, e.g. with the ratios worked for the example's wheel
//   (FatigueExampleWheelLoadWorkedByHand: Δσ_z = 28.07 + σ_T 14.12 = 42.19, Δτ = 11.23 N/mm²) times
//   8.2: U_Δσz = 1.15·0.397·345.96/160 = 0.987, U_Δτ = 1.15·0.575·92.09/100 = 0.609, U_Δσx 0.165
//   of the unchanged moments: 0.0045 + 0.9620 + 0.0837 = 1.050 > 1: the check fails although
//   max U = 0.987 <= 1 (the range Δσ_z 346.0 stays below 1.5 f_y = 352.5).
TEST_F(EndResultOfStoppedChecks, FatigueMaxUIsTheLargestRangeRatioAndTheInteractionHasItsOwnLine) {
    for (int level : {1, 2}) {
        ASSERT_TRUE(Read_Example(162));
        record.F_z_Ed *= 8.2;
        record.print_settings.detail_level = level;
        Reset_OLI_Heading_Writer();
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
        const std::size_t chapter = text.find("Endergebnis");
        ASSERT_NE(chapter, std::string::npos) << level;
        const std::string before = text.substr(0, chapter);
        double largest = 0.0;
        for (const char* symbol : {"U╬\\ú╠x╬r"_cp, "U╬\\ú╠z╬r"_cp, "U╬\\ú╠y╬r"_cp, "U╬\\úÍ╬r"_cp})
            for (double v : Values_After(before, symbol)) largest = std::max(largest, v);
        // Point 5's interaction from its printed ratios.
        const std::size_t point = before.find("╬t5: ╬ty = "_cp);
        ASSERT_NE(point, std::string::npos) << level;
        const std::string block = before.substr(point, before.find("Interaktion U", point) - point);
        const double x = Values_After(block, "U╬\\ú╠x╬r"_cp).at(0), z = Values_After(block, "U╬\\ú╠z╬r"_cp).at(0);
        const double tau = Values_After(block, "U╬\\úÍ╬r"_cp).at(0);
        const double interaction = std::pow(x, 3) + std::pow(z, 3) + std::pow(tau, 5);
        EXPECT_GT(interaction, 1.0) << level;
        EXPECT_LT(largest, 1.0) << level;

        const std::string result = Line_With(text, "Ermüdungsnachweis"_cp, chapter);
        EXPECT_NEAR(Values_After(result, "max U").at(0), largest, 0.0005) << result;
        EXPECT_EQ(result.find("nicht"), std::string::npos) << result;
        const std::string sum = Line_With(text, "Interaktion [Pkt. 5]:"_cp, chapter);
        ASSERT_FALSE(sum.empty()) << level;
        EXPECT_NEAR(Values_After(sum, "U╬\\i╬r"_cp).at(0), interaction, 0.003) << sum;
        EXPECT_NE(sum.find("nicht ok"), std::string::npos) << sum;
        EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet"_cp, chapter), std::string::npos) << level;
    }
}

namespace {

// The example of 163 (HE 300 B, S235, f_y = 235, γ_M0 = 1.0) as an underslung crane's runway:
// the wheel of F_z,Ed = 150 kN on the bottom flange, n = 25 mm from its tip, in the span, two
// ultimate combinations M_y,Ed = 200 and 600 kNm.
void Underslung_Example(PositionRecord* r) {
    r->wheel_load_position = 1, r->n_y = 25.0, r->check_location = 1;
    r->load_introduction.check_uls = 1;
    Alloc_GZT_Load_Table(r, 2);
    for (int i = 0; i < 2; ++i) {
        LoadRow& row = r->gzt_rows[i];
        row = LoadRow{};
        std::snprintf(row.name, sizeof row.name, "LK %d", i + 1);
        row.My = (i == 0 ? 200.0 : 600.0) * 1e6;
    }
}

// The example of 163 on a welded girder that is no crane runway: web 800 × 8, flanges 300 × 20,
// fillet welds a = 5 mm, S235.
void Slender_Web_Example(PositionRecord* r) {
    r->crane_runway = 0;
    ProfileRecord& g = r->girder_profile;
    const MaterialRecord material = g.material;
    Reset_Profile_Record(&g);
    g.type = PROFILE_I, g.rolled = 0;
    g.h = 840, g.t_w = 8, g.b_fo = g.b_fu = 300, g.t_fo = g.t_fu = 20, g.a_o = g.a_u = 5;
    g.material = material;
    ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
}

// The same web under one load of the given kind without ribs or transverse stiffeners, with the
// serviceability check alone (F_ser = 100 kN over s_s = 100 mm), printed at detail level 1.
void Serviceability_Check_Alone(PositionRecord* r, int load_kind, int patch_loading, int bottom_flange) {
    Slender_Web_Example(r);
    LoadIntroductionParameters& li = r->load_introduction;
    li.load_kind = load_kind;
    li.check_location = 0;
    li.check_sls = 1, li.check_uls = 0, li.check_patch_loading = patch_loading;
    li.with_ribs = 0;
    r->transverse_stiffeners = 0;
    r->wheel_load_position = bottom_flange;
    r->s_s = 100.0;
    r->a_R = 0.0;
    r->F_z_Ed = 100000.0, r->F_z_Ed_uls = 135000.0;
    r->print_settings.detail_level = 1;
    Reset_OLI_Heading_Writer();
}

}  // namespace

// An underslung crane's bottom flange at or past yield keeps no resistance to the wheel
// (EN 1993-6 6.7(1), (6.3): F_f,Rd = l_eff t_f² f_y/(4 m γ_M0)·[1 − (σ_f,Ed/(f_y/γ_M0))²]).  HE 300 B,
// I_y = (300·300³ − 289·262³)/12 + 4·27²(1 − π/4)·124.97² = 25 166 cm⁴; in the middle of the bottom
// flange z = 150 − 19/2 = 140.5 mm: M = 600 kNm gives σ_x,Ed = 600·10⁶·140.5/25 166·10⁴ =
// 335.0 N/mm² ≥ 235: the bracket is negative, F_z,Rd = 0 and the check fails - no value of U
// says by how much.  M = 200 kNm: 111.7 N/mm², a finite check.  The block's maximum and the end
// result name the failed combination and the missing resistance, never a placeholder -1.
TEST_F(EndResultOfStoppedChecks, BottomFlangeUsedUpByTheGlobalStressFailsTheCheck) {
    for (int level : {0, 1, 2}) {
        ASSERT_TRUE(Read_Example(163));
        Underslung_Example(&record);
        record.print_settings.detail_level = level;
        Reset_OLI_Heading_Writer();
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
        if (level >= 1) {
            EXPECT_NE(text.find("|╠╬\\x,Ed╬r| = 335.0 N/mm²  ‗  ╠╬\\Rd╬r = 235.0 N/mm²"_cp), std::string::npos) << level;
            EXPECT_NE(text.find("Maximale Ausnutzung: max U╬\\GZT╬r > 1 (Widerstand 0 in Lk 2)"_cp), std::string::npos)
                << level;
        }
        const std::size_t chapter = text.find("Endergebnis");
        ASSERT_NE(chapter, std::string::npos) << level;
        EXPECT_NE(text.find("max U > 1 (Widerstand 0)", chapter), std::string::npos) << level;
        EXPECT_NE(text.find("maßgebend: Unterflanschtragfähigkeit in Lk 2 (GZT) (Widerstand 0)"_cp, chapter),
                  std::string::npos) << level;
        // The flange bending under the wheel (serviceability, EN 1993-6 7.5) fails as well.
        EXPECT_NE(text.find("Tragfähigkeit und Gebrauchstauglichkeit nicht gewährleistet !!"_cp, chapter),
                  std::string::npos) << level;
        const std::size_t checks = text.find("Nachweis der Lasteinleitung");
        ASSERT_NE(checks, std::string::npos) << level;
        EXPECT_EQ(text.find("-1.000", checks), std::string::npos) << level;
        EXPECT_EQ(text.find("nicht ermittelbar", checks), std::string::npos) << level;
        EXPECT_EQ(record.check_error, 0) << level;
        EXPECT_EQ(End_Result_Fault(text), "") << level;
    }
}

// A web that needs the shear-buckling check of EN 1993-1-5 5.1(2), which the load introduction
// does not make: web 800 × 8 of S235, h_w/t_w = 800/8 = 100.00 > 72 ε/η = 72·1.0/1.2 = 60.00 (the
// German annex's η = 1.2).  The local checks, patch loading and the interaction still run; the
// list closes with its end result: the precondition not met, named with its two values.
TEST_F(EndResultOfStoppedChecks, UnmetPreconditionOfTheLoadIntroductionEndsTheList) {
    for (int level : {0, 1, 2}) {
        ASSERT_TRUE(Read_Example(163));
        Slender_Web_Example(&record);
        record.print_settings.detail_level = level;
        Reset_OLI_Heading_Writer();
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
        const std::size_t chapter = text.find("Endergebnis");
        ASSERT_NE(chapter, std::string::npos) << level;
        EXPECT_NE(text.find("Voraussetzung nicht erfüllt: h╬\\p╬r/t╬\\p╬r = 100.00 > 72╬/.╬r¥/┴ = 60.00 (Schubbeulen)"_cp,
                            chapter),
                  std::string::npos) << level;
        EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet !!╬{C 768}╬r  (Voraussetzungen nicht erfüllt)"_cp, chapter),
                  std::string::npos) << level;
        EXPECT_EQ(text.find("Nachweis erbracht", chapter), std::string::npos) << level;
        EXPECT_EQ(End_Result_Fault(text), "") << level;
    }
}

// The same web under a support and under a load "Sonstiges" hung on the bottom flange, with the
// serviceability check alone switched on beside the web's check under the transverse load: that
// check is made as for a load on the top flange (the girder turned over), whichever limit states
// are checked besides, and with it its precondition h_w/t_w = 800/8 = 100.00 > 72·1.0/1.2 = 60.00
// (EN 1993-1-5 5.1(2)).  Before, neither ran and the list stated "Platten-/Schubbeulen ist
// ausgeschlossen" above "Nachweis erbracht".
TEST_F(EndResultOfStoppedChecks, LoadOnTheBottomFlangeGetsTheWebsCheckWithTheServiceabilityCheckAlone) {
    const struct {
        int kind;
        const char* what;
    } loads[] = {{LOAD_SUPPORT, "support"}, {LOAD_OTHER, "load Sonstiges on the bottom flange"}};
    for (const auto& load : loads) {
        ASSERT_TRUE(Read_Example(163));
        Serviceability_Check_Alone(&record, load.kind, /*patch_loading=*/1, /*bottom_flange=*/1);
        record.load_introduction.t_p_or_b_eff = 200.0;
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
        EXPECT_NE(text.find("Querlastbeulen (GZT)"), std::string::npos) << load.what << text;
        const std::size_t chapter = text.find("Endergebnis");
        ASSERT_NE(chapter, std::string::npos) << load.what;
        EXPECT_NE(text.find("Voraussetzung nicht erfüllt: h╬\\p╬r/t╬\\p╬r = 100.00 > 72╬/.╬r¥/┴ = 60.00 (Schubbeulen)"_cp,
                            chapter),
                  std::string::npos) << load.what;
        EXPECT_EQ(text.find("Nachweis erbracht", chapter), std::string::npos) << load.what;
        EXPECT_EQ(End_Result_Fault(text), "") << load.what;
    }
}

// A load "Sonstiges" on the top flange of the same girder (welded 840 × 8, flanges 300 × 20,
// a = 5, S235) with the serviceability check alone, the transverse-load check off: the flange's
// bending on the cantilever model is made (before, nothing ran and the list ended "Nachweis
// erbracht").  F_ser = 100 kN over s_s = 100 mm:
//   s_s' = t_w + 2 t_f + 2√2 a = 8 + 40 + 14.142 = 62.142 mm, the weld's leg s = a√2 = 7.071,
//   l = (s_s' − t_w − 2 s)/2 = (62.142 − 8 − 14.142)/2 = 20.0 mm,
//   M = F l²/(2 s_s') = 100000·400/124.284 = 321 843 N·mm over b = s_s + 2 l = 140 mm,
//   σ_oy = 6 M/(b t_f²) = 6·321 843/(140·400) = 34.5 N/mm² ≤ 235/1.0: U = 0.147.
TEST_F(EndResultOfStoppedChecks, LoadOnTheTopFlangeGetsItsFlangeBendingWithTheServiceabilityCheckAlone) {
    ASSERT_TRUE(Read_Example(163));
    Serviceability_Check_Alone(&record, LOAD_OTHER, /*patch_loading=*/0, /*bottom_flange=*/0);
    const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
    EXPECT_NE(text.find("Flanschbiegung (GZG)"), std::string::npos) << text;
    EXPECT_NE(text.find("= 34.5 N/mm²"_cp), std::string::npos) << text;
    EXPECT_NEAR(record.load_introduction.U_local_max, 34.48 / 235.0, 0.0005) << text;
    const std::size_t chapter = text.find("Endergebnis");
    ASSERT_NE(chapter, std::string::npos);
    EXPECT_NE(text.find("Nachweis erbracht", chapter), std::string::npos) << text;
    EXPECT_EQ(End_Result_Fault(text), "");
}

// A rib weld below its minimum throat of 3 mm (EN 1993-1-8 4.5.2(2)) is a condition of the rib
// check not met: the ribs' total says so beside U_R and the end result fails, at every detail
// level, also where no line of the weld is printed.  The German annex's a >= √t_max − 0.5 mm
// (NCI to 4.5.2) is a recommendation, named where it is not kept but failing nothing.  The
// example of 163 as a welded girder 640 × 10, flanges 300 × t_f, S235, F_z,Ed = 150 kN on a pair
// of ribs 100 × 12 (r_st 20, three-sided, full height), welds a on both edges of each rib:
//   F = 150/2 = 75 kN per rib less the load over the web's strip 10 + 2·5√2 = 24.14 mm of the
//     300 mm flange: F = 75·275.86/300 = 68.96 kN, b_1 = 100 - 20 = 80 mm, e_F = 100 - 40 = 60 mm,
//     e_H = l_R = 600 mm, H = 68.96·60/600 = 6.90 kN; flange weld per length F/(2 b_1) = 431.0 N/mm.
//   t_f = 20, a = 2.5 < 3 mm: σ⊥ = τ⊥ = 431.0/(2.5 √2) = 121.90, τ∥ = 6896/(2·80·2.5) = 17.24
//     N/mm², (121.90² + 3 (121.90² + 17.24²))^½ = 245.6 N/mm² against f_u/(β_w γ_M2) =
//     360/(0.8·1.25) = 360.0: U = 0.682 (the web weld's stresses scale with 1/a alike).
//   t_f = 20, a = 3: the flange weld joins 12 and 20 mm, below the annex's √20 − 0.5 = 3.97 mm, a
//     recommendation: σ⊥ = τ⊥ = 431.0/(3 √2) = 101.60, τ∥ = 14.37, 204.7 N/mm², U = 0.569, above
//     the flange section's √(68.96² + 3·6.90²)/(80·12·235) = 69.99/225.6 = 0.310: U_R = 0.569 < 1.
//   t_f = 30, a = 4: below the annex's 5 mm for plates of 30 mm and more: a recommendation.
//   t_f = 20, a = 4 >= 3.97: kept, the ribs' total is judged by U_R alone.
TEST_F(EndResultOfStoppedChecks, RibWeldBelowItsMinimumThroatFailsTheRibsAndTheEndResult) {
    const struct {
        double t_f, a;
        const char* broken;  // null: no condition broken
        const char* U_R;     // the ribs' total at detail levels 1 and 3, null: not compared
    } cases[] = {
        {20, 2.5, "Nahtdicke a = 2.5 mm < a╬\\min╬r = 3.00 mm"_cp, "= 0.682,"},
        {20, 3, nullptr, "= 0.569  <  1"},
        {30, 4, nullptr, nullptr},
        {20, 4, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        for (int level : {0, 1, 3}) {
            ASSERT_TRUE(Read_Example(163));
            PositionRecord* r = &record;
            r->crane_runway = 0;
            ProfileRecord& g = r->girder_profile;
            const MaterialRecord material = g.material;
            Reset_Profile_Record(&g);
            g.type = PROFILE_I, g.rolled = 0;
            g.h = 640, g.t_w = 10, g.b_fo = g.b_fu = 300, g.t_fo = g.t_fu = c.t_f, g.a_o = g.a_u = 5;
            g.material = material;
            ASSERT_EQ(Check_Profile_Record(&g, nullptr, 0, ""), 0);
            r->transverse_stiffeners = 1;
            r->transverse_spacing = 1200;
            r->transverse_profile = Make_Profile(PROFILE_FLAT_BAR, 100, 12, 0, 0, 0, 0);
            ASSERT_EQ(Check_Profile_Record(&r->transverse_profile, nullptr, 0, ""), 0);
            r->transverse_cutout = 20;
            r->transverse_weld_flange = r->transverse_weld_web = c.a;
            r->load_introduction.with_ribs = 1;
            r->load_introduction.ribs_full_height = 1;
            r->print_settings.detail_level = level;
            Reset_OLI_Heading_Writer();
            const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
            const std::size_t chapter = text.find("Endergebnis");
            ASSERT_NE(chapter, std::string::npos) << level;
            const std::size_t total = text.find("╬_Gesamt╬r: Ausnutzung der Rippen  U╬\\R╬r = "_cp);
            EXPECT_EQ(total == std::string::npos, level == 0) << c.t_f << " " << level;
            const std::string total_line = total == std::string::npos ? "" : text.substr(total, text.find('\n', total) - total);
            if (c.broken != nullptr) {
                if (c.U_R != nullptr && level > 0) { EXPECT_NE(total_line.find(c.U_R), std::string::npos) << total_line; }
                if (level > 0) {
                    EXPECT_NE(total_line.find(std::string("Bedingung nach EC 3-1-8 nicht erfüllt: "_cp) + c.broken),
                              std::string::npos) << total_line;
                    EXPECT_NE(total_line.find("nicht ok !!"_cp), std::string::npos) << total_line;
                    EXPECT_EQ(total_line.find("<  1"), std::string::npos) << total_line;
                }
                EXPECT_NE(text.find(std::string("Voraussetzung nicht erfüllt: Bedingung nach EC 3-1-8: "_cp) + c.broken,
                                    chapter),
                          std::string::npos) << c.t_f << " " << level;
                EXPECT_NE(text.find("Tragfähigkeit nicht gewährleistet !!"_cp, chapter), std::string::npos) << level;
                EXPECT_EQ(text.find("Nachweis erbracht", chapter), std::string::npos) << level;
            } else {
                if (level > 0) { EXPECT_NE(total_line.find(c.U_R != nullptr ? c.U_R : "  <  1"), std::string::npos) << total_line; }
                EXPECT_EQ(total_line.find("EC 3-1-8"), std::string::npos) << total_line;
                EXPECT_EQ(text.find("Voraussetzung nicht erfüllt"_cp, chapter), std::string::npos) << level;
                EXPECT_EQ(text.find("nicht gewährleistet"_cp, chapter), std::string::npos) << level;
            }
            EXPECT_EQ(End_Result_Fault(text), "") << level;
        }
    }
}

// Every list ends with its end result: the shipped examples at every detail level, the further
// positions of the input-file tests, and the reviewed lists of the example connection jobs.
TEST_F(EndResultOfStoppedChecks, EveryListEndsWithItsEndResult) {
    const std::string source = STEGBLECH_SOURCE_DIR;
    for (int application : {160, 162, 163}) {
        for (int level : {0, 1, 2, 3}) {
            ASSERT_TRUE(Read_Example(application));
            record.print_settings.detail_level = level;
            Reset_OLI_Heading_Writer();
            const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
            EXPECT_EQ(End_Result_Fault(text), "") << application << " level " << level;
        }
    }
    for (int application : {160, 162}) {
        Free_Position_Record(&record);
        record = PositionRecord{};
        Use_Application(application);
        const std::string path = source + "/tests/shell/files/position_" + std::to_string(application) + ".inp";
        FILE* f = std::fopen(path.c_str(), "r");
        ASSERT_NE(f, nullptr) << path;
        EXPECT_EQ(Read_Position_Input(f, &record), POSITION_INPUT_READ) << path;
        Read_Position_NAD(f);
        std::fclose(f);
        Reset_OLI_Heading_Writer();
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
        EXPECT_EQ(End_Result_Fault(text), "") << path;
    }
    for (const char* job : {"example_base_plate.oli", "example_end_plate.oli"})
        EXPECT_EQ(End_Result_Fault(Read_File(source + "/tests/connections/expected/" + job)), "") << job;
}
