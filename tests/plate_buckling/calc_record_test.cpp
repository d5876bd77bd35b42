// The working record of one plate-buckling check and the operations both methods share: reset,
// the geometry check with its stiffener budget and corrections, the section values of the
// stiffened girder with ineffective zones, and the patch stress below a loaded edge.
#include "plate_buckling/calc_record.h"

#include "calc_fixture.h"

namespace {

class CalcRecord : public CalcFixture {
protected:
    std::vector<std::string> Message_Texts() const {
        std::vector<std::string> texts;
        for (const PlatformMessage& m : Platform_Messages()) texts.push_back(m.text);
        return texts;
    }
    // A half-I stiffener h 150, stem 10, flange 108 x 12 in S355.
    static ProfileRecord Half_I_Stiffener() {
        ProfileRecord half_i;
        Reset_Profile_Record(&half_i);
        half_i.type = PROFILE_HALF_I;
        half_i.h = 150, half_i.t_w = 10, half_i.b_fo = 108, half_i.t_fo = 12;
        Make_S355(&half_i);
        return half_i;
    }
};

TEST_F(CalcRecord, ResetClearsEveryFieldAndResetsTheProfiles) {
    calc->girder.h = 1000;
    calc->groups[2].count = 3;
    calc->groups[1].distance[199] = 5;
    calc->zones[0].A_st_eff[200] = 7;
    calc->eta[5] = 1.5;
    calc->flange_radius = 3;
    EXPECT_EQ(Reset_Plate_Buckling_Calc_Record(calc.get()), 0);
    EXPECT_EQ(calc->girder.h, 0.0);
    EXPECT_EQ(calc->groups[2].count, 0);
    EXPECT_EQ(calc->groups[1].distance[199], 0.0);
    EXPECT_EQ(calc->zones[0].A_st_eff[200], 0.0);
    EXPECT_EQ(calc->eta[5], 0.0);
    EXPECT_EQ(calc->flange_radius, 0.0);
    // Reset profiles carry the material constants of a reset material and a blank name.
    EXPECT_EQ(calc->transverse.material.E, 210000.0);
    EXPECT_EQ(calc->groups[1].stiffener.material.E, 210000.0);
    EXPECT_EQ(std::string(calc->girder.name), std::string(PROFILE_NAME_SIZE - 1, ' '));
}

TEST_F(CalcRecord, StiffenerBudgetOfTheSectionModel) {
    // Flat bars take 2 model nodes: M = 95 div 2 = 47, one stiffener per step while m + 1 < 47,
    // so 46 of 50 remain.  The message box only in the interactive run.
    calc->girder = Welded_I(1550, 10, 400, 25);
    calc->panel_length = 3000;
    Web_Stiffeners(50, Flat_Stiffener(100, 10), 25, 25);
    EXPECT_EQ(Check_Plate_Buckling_Geometry(calc.get(), f(), 1), 0);
    EXPECT_EQ(calc->groups[0].count, 46);
    EXPECT_EQ(Message_Texts(), std::vector<std::string>{"Max. Anzahl Steifen > 47: Wird angepasst!"});
    Reset_Platform();
    Web_Stiffeners(50, Flat_Stiffener(100, 10), 25, 25);
    EXPECT_EQ(Check_Plate_Buckling_Geometry(calc.get(), f(), 0), 0);
    EXPECT_EQ(calc->groups[0].count, 46);
    EXPECT_TRUE(Platform_Messages().empty());
    EXPECT_TRUE(Print_Lines().empty());
}

TEST_F(CalcRecord, BoxGirderWebStiffenersCountTwice) {
    // Channel stiffeners take 5 nodes; a box girder has M = 92 div 5 = 18.  The web group stands on
    // both webs (2 each while m + 2 < 18): 8 of 10 remain, m = 16; the upper flange then takes one
    // more (16 + 1 < 18) of its 3.
    ProfileRecord box;
    Reset_Profile_Record(&box);
    box.type = PROFILE_BOX;
    box.h = 1240;
    box.t_w = 12;
    box.b_fo = box.b_fu = 1200;
    box.t_fo = box.t_fu = 20;
    Make_S355(&box);
    ProfileRecord channel;
    Reset_Profile_Record(&channel);
    channel.type = PROFILE_C;
    channel.h = 100;
    channel.t_w = 8;
    channel.b_fo = 60;
    channel.t_fo = 8;
    Make_S355(&channel);
    calc->girder = box;
    calc->panel_length = 3000;
    Web_Stiffeners(10, channel, 150, 110);
    CalcStiffenerGroup& upper = calc->groups[CALC_GROUP_UPPER_FLANGE];
    upper.count = 3;
    upper.stiffener = channel;
    upper.distance[0] = 200;
    upper.distance[1] = upper.distance[2] = 300;
    EXPECT_EQ(Check_Plate_Buckling_Geometry(calc.get(), nullptr, 0), 0);
    EXPECT_EQ(calc->groups[CALC_GROUP_WEB].count, 8);
    EXPECT_EQ(upper.count, 1);
}

TEST_F(CalcRecord, StiffenersInsideThePanelAndApart) {
    // Web 1000 mm between the flanges, flat bars 10 mm thick (w = 10): a stiffener centre w/2 from
    // an edge lies outside, spacings equal to w touch without overlapping.
    struct Case {
        double first, spacing, third;
        int result;
        const char* line;  // the error line, empty for none
    } cases[] = {
        {5.0, 300, 300, 1, "Mindestens eine Steife liegt außerhalb des Beulfelds "_cp},   // 5 - 10/2 < 0.001
        {5.002, 300, 300, 0, ""},
        {300, 300, 395, 1, "Mindestens eine Steife liegt außerhalb des Beulfelds "_cp},  // 1000 - 995 = 5
        {300, 10, 300, 0, ""},                                                          // spacing = w
        {300, 9.9, 300, 1, "Steifen überlappen sich "_cp},
    };
    for (const Case& c : cases) {
        Clear_List();
        calc->girder = Welded_I(1040, 10, 300, 20);
        calc->panel_length = 2000;
        Web_Stiffeners(3, Flat_Stiffener(100, 10), c.first, c.spacing);
        calc->groups[0].distance[2] = c.third;
        EXPECT_EQ(Check_Plate_Buckling_Geometry(calc.get(), f(), 0), c.result) << c.first << " " << c.spacing;
        std::vector<std::string> expected;
        if (c.result) expected.push_back(std::string(c.line) + FAILED);
        EXPECT_EQ(Print_Lines(), expected) << c.first << " " << c.spacing;
    }
}

// The computation takes neighbours as overlapping where their outlines do, not only their feet:
// half-I stiffeners h 150, stem 10, flange 108 x 12 need a spacing of at least the flange width
// b_f = 108 (touching outlines are taken, as for the flats above); the stem's 10 mm let them
// through at 50 mm with their flanges inside each other.
TEST_F(CalcRecord, StiffenersOverlappingByTheirFlanges) {
    const ProfileRecord half_i = Half_I_Stiffener();
    for (const auto& [spacing, result] : {std::pair{50.0, 1}, std::pair{107.9, 1}, std::pair{108.0, 0}}) {
        Clear_List();
        Reset_Kept_Calc_Profile_Checks();
        calc->girder = Welded_I(1040, 10, 300, 20);
        calc->panel_length = 2000;
        Web_Stiffeners(3, half_i, 300, spacing);
        EXPECT_EQ(Check_Plate_Buckling_Geometry(calc.get(), f(), 0), result) << spacing;
        std::vector<std::string> expected;
        if (result) expected.push_back(std::string("Steifen überlappen sich "_cp) + FAILED);
        EXPECT_EQ(Print_Lines(), expected) << spacing;
    }
}

// A box's flange stiffener whose foot stands inside the panel between the webs but whose outline
// reaches over its edge into a web cannot be built.  Box flanges 1200 wide, webs 12: the panel
// between the webs is 1200 - 2 x 12 = 1176 mm.  Half-I stiffeners h 150, stem 10, flange 108 x 12
// reach 108 / 2 = 54 mm either way of their stem: a first distance of 50 keeps the stem's foot
// (50 - 10 / 2 = 45 > 0) but puts 4 mm of the flange into the web; at 54 the flange touches the
// web's face; at 54.01 it stands clear.  The same at the far edge: one stiffener at 1176 - 50.
TEST_F(CalcRecord, BoxFlangeStiffenerReachingIntoTheWebByItsOutline) {
    const ProfileRecord half_i = Half_I_Stiffener();
    const char* kOutline = "Mindestens eine Steife reicht mit ihrem Umriss über den Rand des Beulfelds "_cp;
    for (const auto& [first, result] :
         {std::pair{50.0, 1}, std::pair{54.0, 1}, std::pair{54.01, 0}, std::pair{1176.0 - 50.0, 1}, std::pair{588.0, 0}}) {
        Clear_List();
        Reset_Kept_Calc_Profile_Checks();
        ProfileRecord box;
        Reset_Profile_Record(&box);
        box.type = PROFILE_BOX;
        box.h = 1240, box.t_w = 12, box.b_fo = box.b_fu = 1200, box.t_fo = box.t_fu = 20;
        Make_S355(&box);
        calc->girder = box;
        calc->panel_length = 3000;
        CalcStiffenerGroup& upper = calc->groups[CALC_GROUP_UPPER_FLANGE];
        upper.count = 1;
        upper.stiffener = half_i;
        upper.distance[0] = first;
        EXPECT_EQ(Check_Plate_Buckling_Geometry(calc.get(), f(), 0), result) << first;
        std::vector<std::string> expected;
        if (result) expected.push_back(std::string(kOutline) + FAILED);
        EXPECT_EQ(Print_Lines(), expected) << first;
    }
}

TEST_F(CalcRecord, TransverseLoadCorrections) {
    const char* kTwoWebs = "Querlastbeulen: Träger mit zwei Stegen, jeder Steg wird für die ganze Querlast nachgewiesen"_cp;
    struct Case {
        int type;           // girder type
        double s_s, a_R;    // a = 2000, h_w = 1000
        double F_after, s_s_after, a_R_after;
        const char* line;
        int marks;          // 0 purple, 1 red, 2 none (a note)
    } cases[] = {
        {PROFILE_I, 2500, 0, 1e5, 2000, 0, "Querlastbeulen: Lasteinleitungslänge > Beulfeldlänge, wird angepasst "_cp, false},
        {PROFILE_I, 100, 2100, 1e5, 100, 0,
         "Querlastbeulen: Abstand zweier Einzellasten > Beulfeldlänge, Doppellast wird nicht untersucht "_cp, false},
        // Farther apart than h_w but in one panel, and closer than their bearing length: a_R stays
        // without a note; the checks decide whether the loads act together (EN 1993-1-5 6.3(2),
        // Decide_Load_Pair) and say so.
        {PROFILE_I, 100, 1500, 1e5, 100, 1500, nullptr, false},
        {PROFILE_I, 600, 500, 1e5, 600, 500, nullptr, false},
        {PROFILE_I, 100, 0.1, 1e5, 100, 0.1, nullptr, false},  // a_R of 0.1 is no double load
        {PROFILE_I, 100, 500, 1e5, 100, 500, nullptr, false},
        // Two webs: the load is kept and each web verified for all of it (EN 1993-1-5 6, 6.5(3)),
        // with the pair's data corrected as for one web.
        {PROFILE_RHS, 100, 0, 1e5, 100, 0, kTwoWebs, 2},
        {PROFILE_BOX, 100, 500, 1e5, 100, 500, kTwoWebs, 2},
    };
    for (const Case& c : cases) {
        Clear_List();
        Reset_Plate_Buckling_Calc_Record(calc.get());
        calc->girder = Welded_I(1040, 10, 300, 20);
        if (c.type != PROFILE_I) {
            calc->girder.type = c.type;
            calc->girder.b_fo = 300;
            Make_S355(&calc->girder);
        }
        calc->panel_length = 2000;
        calc->F_z_Ed = 1e5;
        calc->s_s = c.s_s;
        calc->a_R = c.a_R;
        EXPECT_EQ(Check_Plate_Buckling_Geometry(calc.get(), f(), 0), 0);
        EXPECT_EQ(calc->F_z_Ed, c.F_after) << c.s_s << " " << c.a_R;
        EXPECT_EQ(calc->s_s, c.s_s_after) << c.s_s << " " << c.a_R;
        EXPECT_EQ(calc->a_R, c.a_R_after) << c.s_s << " " << c.a_R;
        std::vector<std::string> expected;
        if (c.line != nullptr) expected.push_back(std::string(c.line) + (c.marks == 2 ? "" : c.marks ? FAILED : WARN));
        EXPECT_EQ(Print_Lines(), expected) << c.s_s << " " << c.a_R;
    }
}

TEST_F(CalcRecord, StiffenerTypesTheModelCannotTakeAreADataError) {
    calc->girder = Welded_I(1040, 10, 300, 20);
    calc->panel_length = 2000;
    Web_Stiffeners(1, Welded_I(200, 8, 100, 10), 500, 0);
    EXPECT_EQ(Check_Plate_Buckling_Geometry(calc.get(), f(), 0), 1);
    EXPECT_EQ(Print_Lines(), std::vector<std::string>{"interner Datenfehler " + FAILED});
}

TEST_F(CalcRecord, SectionValuesWithoutZonesAndWithStiffeners) {
    // Welded I 1550: web 1500 × 10 from z = 25, flanges 400 × 25: A = 35 000 mm², z_s = 775 mm.
    calc->girder = Welded_I(1550, 10, 400, 25);
    struct Case {
        double zone_width, zone_centre;  // in the web
        int stiffeners;                  // flat bars 100 × 10 at 500 mm below the upper flange
        double A, z_s;
    } cases[] = {
        {0, 0, 0, 35000, 775},
        // A zone 200 mm wide at z = 400: A = 35 000 - 2000, z_s = (35 000·775 - 2000·400)/33 000.
        {200, 400, 0, 33000, 797.7273},
        // A flat bar on the web at z = 25 + 500 adds 1000 mm²: z_s = (35 000·775 + 1000·525)/36 000.
        {0, 0, 1, 36000, 768.0556},
    };
    for (const Case& c : cases) {
        Reset_Plate_Buckling_Calc_Record(calc.get());
        calc->girder = Welded_I(1550, 10, 400, 25);
        calc->zones[0].width[0] = c.zone_width;
        calc->zones[0].centre[0] = c.zone_centre;
        if (c.stiffeners) {
            Web_Stiffeners(1, Flat_Stiffener(100, 10), 500, 0);
            calc->zones[0].width[1] = c.zone_width;  // the sub-panel below the stiffener
        }
        ProfileRecord p = calc->girder;
        ASSERT_EQ(Calc_Plate_Buckling_Section_Values(calc.get(), &p, nullptr, 0, 0), 0);
        EXPECT_NEAR(p.A, c.A, 0.01) << c.zone_width << " " << c.stiffeners;
        EXPECT_NEAR(p.z_s, c.z_s, 0.001) << c.zone_width << " " << c.stiffeners;
    }
}

TEST_F(CalcRecord, PatchStressBelowTheLoadedEdge) {
    struct Case {
        double p, s, z, h;
        double sigma, length;  // hand values
    } cases[] = {
        {100, 200, 0, 1000, 100, 200},  // at the edge: the load itself
        // A deep plate: the strip load on a half plane, σ = p/π (α + sin α) with α = 2 atan(s/2z)
        // = π/2 for z = s/2: 100·(0.5 + 1/π) = 81.831; length = s p/σ (1 - z/h) = 100·100/81.831.
        {100, 100, 50, 1e7, 81.831, 122.204},
        // The same at a thousandth of the load: a thousandth of the stress, the same length.
        {0.1, 100, 50, 1e7, 0.081831, 122.204},
        // At the far edge the mirror strip cancels the stress: both 0.
        {100, 100, 1000, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        double sigma = -1, length = -1;
        Calc_Patch_Stress_at_Subpanel(&sigma, &length, c.p, c.s, c.z, c.h);
        EXPECT_NEAR(sigma, c.sigma, 2e-5 * c.p) << c.z << " " << c.h;
        EXPECT_NEAR(length, c.length, 0.002) << c.z << " " << c.h;
    }
}

}  // namespace
