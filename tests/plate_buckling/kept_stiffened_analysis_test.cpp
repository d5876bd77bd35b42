// The stiffened gross section analysed once by the effective-area method and taken again by the
// bending pass and by the next load combination: the taken working copy is what a fresh analysis
// gives, anything the analysis starts from that changed (a plate, a zone, a stiffener, the
// stiffener-width mode, the national-annex flags) leaves the kept one untaken, and a combination
// that takes the analyses of the one before prints what a run without them prints.
//
// The section: a welded I 1000 high, web 10 thick, upper flange 300 × 20, lower flange 200 × 15,
// S355, no weld throats; z from the upper edge.
//   upper flange  A = 6000 mm²,              z = 10
//   web           A = 10 · 965 = 9650 mm²,   z = 20 + 965/2 = 502.5
//   lower flange  A = 3000 mm²,              z = 1000 - 7.5 = 992.5
//   A   = 18 650 mm²
//   z_s = (6000·10 + 9650·502.5 + 3000·992.5) / 18 650 = 7 886 625 / 18 650 = 422.8753 mm
//   I_y = 6000·412.8753² + 10·965³/12 + 9650·79.6247² + 3000·569.6247² (+ 300·20³/12 + 200·15³/12)
//       = 1.022796·10⁹ + 7.488601·10⁸ + 6.118184·10⁷ + 9.734168·10⁸ (+ 2.5625·10⁵)
//       = 2.806511·10⁹ mm⁴ (the flanges' own parts, 2.6·10⁵, within the tolerance)
#include <gtest/gtest.h>

#include <cstring>

#include "calc_fixture.h"
#include "plate_buckling/effective_area_internal.h"

namespace {

class KeptGrossAnalysis : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        ProfileRecord g;
        Reset_Profile_Record(&g);
        g.type = PROFILE_I;
        g.h = 1000;
        g.t_w = 10;
        g.b_fo = 300, g.t_fo = 20;
        g.b_fu = 200, g.t_fu = 15;
        Make_S355(&g);
        calc->girder = g;
        kept = std::make_unique<KeptStiffenedAnalysis>();
        std::memset(static_cast<void*>(kept.get()), 0, sizeof *kept);
    }

    // The analysis as the method runs it, kept: the girder it gave.
    ProfileRecord Analyse_And_Keep() {
        ProfileRecord before = calc->girder, after = calc->girder;
        EXPECT_EQ(Calc_Plate_Buckling_Section_Values(calc.get(), &after, nullptr, 0, 0), 0);
        Keep_Stiffened_Analysis(kept.get(), before, *calc, after);
        return after;
    }

    // A fresh analysis of the girder.
    ProfileRecord Fresh(ProfileRecord g) {
        EXPECT_EQ(Calc_Plate_Buckling_Section_Values(calc.get(), &g, nullptr, 0, 0), 0);
        return g;
    }

    // The girder as a pass leaves it: other section values (an effective section's).
    static ProfileRecord Passed(ProfileRecord g) {
        g.A = 15000, g.z_s = 380, g.I_y = 2e9, g.W_pl_y = 5e6, g.d_w = 900, g.symmetric = 1;
        return g;
    }

    static bool Same_Bytes(const ProfileRecord& a, const ProfileRecord& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    std::unique_ptr<KeptStiffenedAnalysis> kept;
};

TEST_F(KeptGrossAnalysis, TakenValuesAreAFreshAnalysisWorkedByHand) {
    const ProfileRecord first = Analyse_And_Keep();
    ProfileRecord g = Passed(calc->girder);
    ASSERT_TRUE(Take_Stiffened_Analysis(*kept, &g, *calc));
    EXPECT_TRUE(Same_Bytes(g, Fresh(calc->girder)));
    EXPECT_TRUE(Same_Bytes(g, first));
    EXPECT_NEAR(g.A, 18650.0, 0.01);
    EXPECT_NEAR(g.z_s, 422.8753, 0.001);
    EXPECT_NEAR(g.I_y, 2.806511e9, 3e5);
    EXPECT_EQ(g.W_pl_y, 0.0);
    EXPECT_EQ(g.W_pl_z, 0.0);
}

// Kept with the plastic moduli (the printed analysis of the intermediate values): taken without
// them, as the silent analysis that it stands for leaves them out.
TEST_F(KeptGrossAnalysis, PlasticModuliOfThePrintedAnalysisAreLeftOut) {
    Set_Plastic_Moduli_Wanted(1);
    const ProfileRecord first = Analyse_And_Keep();
    Set_Plastic_Moduli_Wanted(0);
    ASSERT_GT(first.W_pl_y, 0.0);
    ProfileRecord g = Passed(calc->girder);
    ASSERT_TRUE(Take_Stiffened_Analysis(*kept, &g, *calc));
    EXPECT_TRUE(Same_Bytes(g, Fresh(calc->girder)));
}

// Each change of what the analysis starts from: not taken, the girder left as it was.
TEST_F(KeptGrossAnalysis, AChangedStartIsNotTaken) {
    struct Case {
        const char* change;
        void (*apply)(PlateBucklingCalcRecord& c, ProfileRecord& g);
    } cases[] = {
        {"web 12 thick", [](PlateBucklingCalcRecord&, ProfileRecord& g) { g.t_w = 12; }},
        {"lower flange 180 wide", [](PlateBucklingCalcRecord&, ProfileRecord& g) { g.b_fu = 180; }},
        {"a web zone 100 wide", [](PlateBucklingCalcRecord& c, ProfileRecord&) { c.zones[0].width[0] = 100; }},
        {"a web stiffener", [](PlateBucklingCalcRecord& c, ProfileRecord&) { c.groups[CALC_GROUP_WEB].count = 1; }},
        {"the other stiffener-width mode", [](PlateBucklingCalcRecord&, ProfileRecord&) {
             Set_Stiffener_Width_Mode(1 - Get_Stiffener_Width_Mode());
         }},
        {"the other national-annex flags", [](PlateBucklingCalcRecord&, ProfileRecord&) {
             Get_NAD_EC3()->flags = Get_NAD_EC3()->flags != 0 ? 0 : 1;
         }},
    };
    const int flags = Get_NAD_EC3()->flags;
    for (const Case& c : cases) {
        Reset_Stiffener_Width_Mode();
        const ProfileRecord girder = calc->girder;
        const CalcZoneTable zones = calc->zones[0];
        const int count = calc->groups[CALC_GROUP_WEB].count;
        Analyse_And_Keep();
        ProfileRecord g = Passed(calc->girder);
        c.apply(*calc, g);
        const ProfileRecord changed = g;
        EXPECT_FALSE(Take_Stiffened_Analysis(*kept, &g, *calc)) << c.change;
        EXPECT_TRUE(Same_Bytes(g, changed)) << c.change;
        calc->girder = girder;
        calc->zones[0] = zones;
        calc->groups[CALC_GROUP_WEB].count = count;
        Get_NAD_EC3()->flags = flags;
    }
    Reset_Stiffener_Width_Mode();
}

// The worked girder of calc_fixture.h (welded I 1550, web 1500 × 10, flanges 400 × 25) with a
// flat stiffener 200 × 20 on the web, its centre 500 mm below the upper flange (z = 525):
//   A   = 35 000 + 200·20 = 39 000 mm² = 390.00 cm²
//   z_s = (35 000·775 + 4 000·525) / 39 000 = 29 225 000 / 39 000 = 749.36 mm
// Two combinations, M = 3000 and 4000 kNm: the second takes the girder's and the stiffener's
// checks of the geometry check, the working copy's check and the gross section's analysis of
// the first (4 analyses of the section engine fewer) and prints, byte for byte, what the same
// combination prints with nothing kept.
TEST_F(KeptGrossAnalysis, TheNextCombinationPrintsWhatAFreshRunPrints) {
    auto combination = [&](double M_kNm) {
        Reset_Plate_Buckling_Calc_Record(calc.get());
        Worked_Girder();
        Web_Stiffeners(1, Flat_Stiffener(200, 20), 500, 0);
        calc->M_y_Ed = -M_kNm * 1e6;
        Clear_List();
        const int before = Get_DWQB_Analysis_Count();
        EXPECT_EQ(Check_Plate_Buckling_Effective_Area(calc.get(), f(), 1, 0, 0, 0), PLATE_BUCKLING_FULFILLED);
        return Get_DWQB_Analysis_Count() - before;
    };
    combination(3000);
    const int taken = combination(4000);
    const std::string text = list->Text();
    const double eta = calc->eta[ETA_PLATE_BUCKLING];
    Reset_Kept_Calc_Profile_Checks();
    Reset_Kept_Stiffened_Analysis();
    const int fresh = combination(4000);
    EXPECT_EQ(list->Text(), text);
    EXPECT_EQ(calc->eta[ETA_PLATE_BUCKLING], eta);
    EXPECT_EQ(fresh - taken, 4);
    EXPECT_NE(text.find("Querschnittswerte: A = 390.00 cm²,  z╬\\s╬r = 749.4 mm"_cp), std::string::npos);
}

TEST_F(KeptGrossAnalysis, NothingKeptIsNotTaken) {
    ProfileRecord g = calc->girder;
    EXPECT_FALSE(Take_Stiffened_Analysis(*kept, &g, *calc));
}

}  // namespace
