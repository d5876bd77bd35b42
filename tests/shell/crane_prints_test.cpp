// The print list of a crane runway (163) with a flat-bar rail welded to the top flange: its
// chapters are numbered once each, in order, each with its lines, and the rail welds' lines let an
// engineer retrace U_w from the wheel load (weld length, forces per length, stresses).
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/position_fixture.h"

namespace {

class RailWeldPrintList : public PositionFixture {
protected:
    // The example of 163 (HE 300 B, S235, F_z,Ed = 150 kN ULS, 110 kN SLS) on the default flat bar
    // 50 × 30 worn 25 % (h_r = 22.5 mm), welded along both edges of its foot with a = 5 mm.
    std::string List(int level, const std::function<void(PositionRecord&)>& change) {
        EXPECT_TRUE(Read_Example(163));
        Set_Rail_Defaults(&record.rail);
        change(record);
        record.print_settings.detail_level = level;
        Reset_OLI_Heading_Writer();
        return Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
    }
};

struct Heading {
    std::string number, title;
    int lines_below = 0;  // text lines up to the next heading
};

// The numbered headings of a list with the count of text lines under each.
std::vector<Heading> Headings_Of(const std::string& text) {
    std::vector<Heading> headings;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] != ' ') continue;  // text lines begin with the line prefix
        const std::size_t at = line.find("\xCE@");
        if (at == std::string::npos) {
            if (!headings.empty()) ++headings.back().lines_below;
            continue;
        }
        const std::size_t tab = line.find("\xCEt", at);
        if (tab == std::string::npos) continue;
        Heading h;
        h.number = line.substr(at + 2, tab - at - 2);
        h.title = line.substr(tab + 2);
        headings.push_back(h);
    }
    return headings;
}

// Every sub-chapter ("2.3.") has lines of its own, and no number stands twice or out of order,
// whichever limit states and checks the position asks for.  The serviceability chapter of a crane
// runway needs a wheel load or forces of its own: with F_z,Ed,ser = 0 and no serviceability
// forces it has nothing to check and is left out (it printed an empty "2.2. Elastisches
// Verhalten (GZG)" before "2.3. Schienenschweißnähte").
TEST_F(RailWeldPrintList, EveryChapterIsNumberedOnceAndHasItsLines) {
    const struct {
        int uls, sls, patch;
        double F_sls;
        const char* titles;  // the sub-chapters' titles as they begin, in order, "|" between them
    } cases[] = {
        {1, 1, 1, 110e3, "Stegpressung (GZT)|Elastisches Verhalten (GZG)|Schienenschweißnähte|Querlastbeulen (GZT)"_cp},
        {1, 1, 1, 0.0, "Stegpressung (GZT)|Schienenschweißnähte|Querlastbeulen (GZT)"_cp},
        {1, 1, 0, 0.0, "Stegpressung (GZT)|Schienenschweißnähte"_cp},
        {0, 1, 1, 110e3, "Elastisches Verhalten (GZG)|Schienenschweißnähte|Querlastbeulen (GZT)"_cp},
        {1, 0, 0, 110e3, "Stegpressung (GZT)|Schienenschweißnähte"_cp},
        {0, 0, 1, 110e3, "Querlastbeulen (GZT)"_cp},
    };
    for (const auto& c : cases) {
        for (int level : {0, 1, 2}) {
            const std::string text = List(level, [&](PositionRecord& r) {
                r.load_introduction.check_uls = c.uls;
                r.load_introduction.check_sls = c.sls;
                r.load_introduction.check_patch_loading = c.patch;
                r.F_z_Ed = c.F_sls;
            });
            const std::string name = std::to_string(c.uls) + std::to_string(c.sls) + std::to_string(c.patch) + " F " +
                                     std::to_string(c.F_sls) + " level " + std::to_string(level);
            const std::vector<Heading> headings = Headings_Of(text);
            std::vector<std::string> expected;
            std::istringstream split(c.titles);
            for (std::string title; std::getline(split, title, '|');) expected.push_back(title);
            std::size_t sub_count = 0;
            for (std::size_t i = 0; i < headings.size(); ++i) {
                const Heading& h = headings[i];
                for (std::size_t j = 0; j < i; ++j) EXPECT_NE(headings[j].number, h.number) << name;
                int chapter = 0, sub = 0;
                if (std::sscanf(h.number.c_str(), "%d.%d.", &chapter, &sub) != 2 || chapter != 2) continue;
                ++sub_count;
                EXPECT_EQ(sub, static_cast<int>(sub_count)) << name << ": " << h.number;
                EXPECT_GT(h.lines_below, 0) << name << ": " << h.number << " " << h.title;
                if (sub_count <= expected.size()) {
                    EXPECT_EQ(h.title.rfind(expected[sub_count - 1], 0), 0u) << name << ": " << h.title;
                }
            }
            EXPECT_EQ(sub_count, expected.size()) << name;
        }
    }
}


// The rail welds (EN 1993-1-8 4.5.3.2, the rail foot over the stiff-bearing length as the weld
// length), worked by hand.  EN 1993-6 5.7.1 Table 5.1 (a): flange and worn rail combined, b_eff
// = b_fr + h_r + t_f = 50 + 22.5 + 19 = 91.5 mm; rail 50 × 22.5 at z = 30.25, flange 91.5 × 19
// at z = 9.5: z_s = 17.652 mm, I_rf = 47 461 + 1125·12.598² + 52 299 + 1738.5·8.152² = 393 841
// mm⁴ = 39.38 cm⁴; l_eff = 3.25 (I_rf/t_w)^(1/3) = 3.25·(393 841/11)^(1/3) = 107.12 mm; at the
// flange's outer face s_s = l_eff - 2 t_f = 69.12 mm, the length of each weld.  F_z,Ed = 150 kN,
// H_Ed = 15 kN (ULS), two welds, the wheel entered on the rail's axis and so b_k/4 = 12.5 mm off it
// (EN 1991-3 2.5.2.1(2)): the nearer weld N = F/2 + F·12.5/50 = 75 + 37.5 = 112.5 kN, V = 7.5 kN;
//   F_N,Ed = 112 500/69.117 = 1627.67 N/mm, F_Vs,Ed = 7500/69.117 = 108.51 N/mm;
//   throat at 45°, the worse weld: σ⊥ = (1627.67 − 108.51)/(√2·5) = 214.8 N/mm², τ⊥ =
//   (1627.67 + 108.51)/(√2·5) = 245.5 N/mm²; (214.8² + 3·245.5²)^½ = 476.5 N/mm² against
//   f_u/(β_w γ_M2) = 360/(0.8·1.25) = 360: U_w = 1.324, not ok; σ⊥ against 0.9 f_u/γ_M2 = 259.2:
//   0.829.  (With F/2 on the axis: 1085.11 kN/m, 138.1/168.8 N/mm², 323.4 N/mm², U_w 0.898.)
TEST_F(RailWeldPrintList, RailWeldLinesShowTheWeldLengthAndTheStresses) {
    const auto with_H = [](PositionRecord& r) {
        r.H_Ed = 10e3;
        r.H_Ed_uls = 15e3;
    };
    const struct {
        int level;
        std::vector<std::string> lines;
    } cases[] = {
        {1,
         {"|e╬\\y╬r| = 0.0 mm < b╬\\k╬r/4 = 12.5 mm:  F╬\\w╬r mit e╬\\y╬r = b╬\\k╬r/4 (EN 1991-3 2.5.2.1(2))"_cp,
          "Nahtlänge je Naht l = s╬\\s╬r = 69.1 mm,  a = 5.0 mm:  F╬\\N,Ed╬r = |N╬\\Ed╬r|/l = 1627.67 kN/m,  "_cp
          "F╬\\Vs,Ed╬r = |V╬\\Ed╬r|/l = 108.51 kN/m"_cp,
          "Spannungen auf der wirksamen Nahtfläche:  ╠╬\\s╬r = 214.8 N/mm², Í╬\\s╬r = 245.5 N/mm²"_cp,
          "= 476.5 N/mm²  >  f╬\\1w,d╬r = 360.0 N/mm²  ê  U╬\\w╬r = 1.324"_cp,
          "= 214.8 N/mm²  <  f╬\\2w,d╬r = 259.2 N/mm²  ê  U╬\\w╬r = 0.829"_cp}},
        {2,
         {"wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = 69.1 mm"_cp,
          "F╬\\N,Ed╬r = N╬\\Ed╬r / l╬\\eff╬r = 1627.67 kN/m"_cp,
          "F╬\\Vs,Ed╬r = V╬\\s,Ed╬r / l╬\\eff╬r = 108.51 kN/m"_cp,
          "╠╬\\s╬r = F╬\\Ed╬r(╠╬\\s╬r)/a = 214.8 N/mm², Í╬\\s╬r = F╬\\Ed╬r(Í╬\\s╬r)/a = 245.5 N/mm²"_cp,
          "= 476.5 N/mm²  >  f╬\\1w,d╬r = 360.0 N/mm²  ê  U╬\\w╬r = 1.324"_cp}},
    };
    for (const auto& c : cases) {
        const std::string text = List(c.level, with_H);
        const std::size_t welds = text.find("Schienenschweißnähte"_cp);
        ASSERT_NE(welds, std::string::npos) << c.level;
        for (const std::string& line : c.lines)
            EXPECT_NE(text.find(line, welds), std::string::npos) << c.level << ": " << line << "\n" << text.substr(welds, 3000);
    }
}

}  // namespace
