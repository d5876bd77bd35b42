// Drawing model and stiff bearing length: what a reset leaves, a stiffener group filled from
// evenly spaced stiffeners (its count held to the slots of the group), the groups in the form
// of the section values, and s_s of double-T flanges worked out by hand with its formula line.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "drawings/drawings.h"
#include "printlist/print_list_capture.h"
#include "printlist/printlist.h"
#include "section_records/records_fixture.h"

namespace {

TEST(DrawingModel, ResetLeavesTheGirderAlone) {
    auto model = std::make_unique<DrawingModel>();
    std::memset(static_cast<void*>(model.get()), 0x5A, sizeof *model);  // stale bytes everywhere
    Reset_Drawing_Model(model.get());
    const DrawingModel& m = *model;
    EXPECT_EQ(m.rib_full_height, 1);
    EXPECT_EQ(m.load_kind, -1);
    EXPECT_EQ(m.wheel_load, 0);
    EXPECT_EQ(m.rib_shown, 0);
    EXPECT_EQ(m.end_plate_shown, 0);
    EXPECT_EQ(m.second_plate_shown, 0);
    EXPECT_EQ(m.notch_count, 0);
    EXPECT_EQ(m.notch_points[49].number, 0);
    EXPECT_EQ(m.carrier_name[0], '\0');
    EXPECT_EQ(m.scale_used, 0.0);
    EXPECT_EQ(m.show_labels + m.show_numbers + m.show_scale + m.show_notch_axes, 0);
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(m.groups[g].count, 0) << g;
        EXPECT_EQ(m.groups[g].distances[199], 0.0) << g;
        EXPECT_EQ(m.groups[g].numbers[200], 0) << g;
        EXPECT_EQ(m.ineffective[g][1][200], 0.0) << g;
        EXPECT_EQ(m.groups[g].profile.type, PROFILE_DEFAULT) << g;
    }
    EXPECT_EQ(m.girder.type, PROFILE_DEFAULT);
    double record[6] = {1, 2, 3, 4, 5, 6};
    Clear_Drawing_Record(record);
    for (double v : record) EXPECT_EQ(v, 0.0);
}

TEST(DrawingModel, StiffenerGroupHeldToItsSlots) {
    const ProfileRecord flat = Make_Profile(PROFILE_FLAT_BAR, 120, 12, 0, 0, 0, 0);
    struct Case {
        int count;
        int held;             // stiffeners kept: at most the 200 distance slots
        int last_number;      // numbers 1 .. held + 1, the last behind the last stiffener
    } cases[] = {{3, 3, 4}, {200, 200, 201}, {250, 200, 201}};
    for (const Case& c : cases) {
        auto group = std::make_unique<DrawingStiffenerGroup>();
        // Web group: first stiffener 400 mm below the girder's top, top flange 20 mm, spacing 150.
        Fill_Drawing_Stiffener_Group(group.get(), c.count, &flat, 400.0, 20.0, 150.0, 5.0, 2);
        EXPECT_EQ(group->count, c.held) << c.count;
        EXPECT_EQ(Get_Drawing_Stiffener_Count(group.get()), c.held) << c.count;
        EXPECT_EQ(group->distances[0], 380.0) << c.count;
        EXPECT_EQ(group->distances[c.held - 1], c.held > 1 ? 150.0 : 380.0) << c.count;
        EXPECT_EQ(group->numbers[c.held], c.last_number) << c.count;
        EXPECT_EQ(group->weld, 5.0) << c.count;
        EXPECT_EQ(group->side, 2) << c.count;
        EXPECT_EQ(group->profile.t_w, 12.0) << c.count;
    }
    // An empty group still carries its side; a count written straight into a group is read
    // through the same limit.
    DrawingStiffenerGroup empty;
    Fill_Drawing_Stiffener_Group(&empty, 0, &flat, 400.0, 20.0, 150.0, 5.0, 1);
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(empty.side, 1);
    empty.count = 250;
    EXPECT_EQ(Get_Drawing_Stiffener_Count(&empty), 200);
    empty.count = -3;
    EXPECT_EQ(Get_Drawing_Stiffener_Count(&empty), 0);
}

TEST(DrawingModel, GroupsForTheSectionValues) {
    auto model = std::make_unique<DrawingModel>();
    Reset_Drawing_Model(model.get());
    const ProfileRecord flat = Make_Profile(PROFILE_FLAT_BAR, 120, 12, 0, 0, 0, 0);
    Fill_Drawing_Stiffener_Group(&model->groups[DRAWING_GROUP_WEB], 2, &flat, 300.0, 20.0, 400.0, 4.0, 0);
    model->groups[DRAWING_GROUP_TOP].count = 250;  // filled by hand beyond its slots
    model->ineffective[DRAWING_GROUP_WEB][0][1] = 60.0;
    model->ineffective[DRAWING_GROUP_WEB][1][1] = 480.0;
    model->ineffective_inner[DRAWING_GROUP_WEB][0] = 60.3;  // plate inside a closed stiffener
    auto groups = std::make_unique<SectionStiffenerGroup[]>(3);
    auto zones = std::make_unique<IneffectiveZoneTable[]>(3);
    Get_Drawing_Section_Groups(model.get(), groups.get(), zones.get());
    EXPECT_EQ(groups[0].count, 2);
    EXPECT_EQ(groups[0].distance[1], 400.0);
    EXPECT_EQ(groups[0].panel_number[2], 3);
    EXPECT_EQ(groups[0].stiffener.type, PROFILE_FLAT_BAR);
    EXPECT_EQ(groups[1].count, 200);
    EXPECT_EQ(zones[0].width[1], 60.0);
    EXPECT_EQ(zones[0].centre[1], 480.0);
    EXPECT_EQ(zones[0].inner[0], 60.3);
    EXPECT_EQ(zones[0].inner[1], 0.0);
    // A reset model carries no such zone.
    Reset_Drawing_Model(model.get());
    EXPECT_EQ(model->ineffective_inner[DRAWING_GROUP_WEB][0], 0.0);
}

// s_s = t_w + 2 t_f + k r (rolled, k = 4 - 2 sqrt 2) or + 2 sqrt 2 a (welded).
TEST(StiffBearingLength, DoubleTFlanges) {
    ProfileRecord rolled = Make_Profile(PROFILE_H, 300, 10, 300, 17, 300, 19);  // HE 240 A-like
    rolled.rolled = 1, rolled.r_o = 27, rolled.r_u = 21;
    ProfileRecord welded = Make_Profile(PROFILE_I, 800, 10, 300, 20, 250, 15);
    welded.a_o = 5, welded.a_u = 4;
    const ProfileRecord flat = Make_Profile(PROFILE_FLAT_BAR, 300, 20, 0, 0, 0, 0);
    ProfileRecord angle = Make_Profile(PROFILE_ANGLE, 100, 10, 100, 10, 0, 0);
    const ProfileRecord rhs = Make_Profile(PROFILE_RHS, 300, 10, 200, 10, 0, 0);
    const struct Case {
        const char* what;
        const ProfileRecord* profile;
        int upper;
        double s_s;  // by hand
    } cases[] = {
        {"rolled, upper: 10 + 34 + 1.1716 * 27", &rolled, 1, 75.6324676319},
        {"rolled, lower: 10 + 38 + 1.1716 * 21", &rolled, 0, 72.6030303804},
        {"welded, upper: 10 + 40 + 2.8284 * 5", &welded, 1, 64.1421356237},
        {"welded, lower: 10 + 30 + 2.8284 * 4", &welded, 0, 51.3137084990},
        {"flat bar", &flat, 1, 0.0},
        {"angle", &angle, 1, 0.0},
        {"rectangular hollow section", &rhs, 1, 0.0},
        {"no profile", nullptr, 1, 0.0},
    };
    PrintListCapture list;
    Reset_OLI_Writer();
    for (const Case& c : cases) {
        EXPECT_NEAR(Calc_Profile_Stiff_Bearing_Length(c.profile, c.upper, list.stream(), 2), c.s_s, 1e-9) << c.what;
    }
    // Level 0 and no stream compute without printing.
    const std::size_t before = list.Text().size();
    EXPECT_NEAR(Calc_Profile_Stiff_Bearing_Length(&rolled, 1, list.stream(), 0), 75.6324676319, 1e-9);
    EXPECT_NEAR(Calc_Profile_Stiff_Bearing_Length(&rolled, 1, nullptr, 2), 75.6324676319, 1e-9);
    EXPECT_EQ(list.Text().size(), before);
    Reset_OLI_Writer();
}

TEST(StiffBearingLength, FormulaLine) {
    ProfileRecord rolled = Make_Profile(PROFILE_H, 300, 10, 300, 17, 300, 17);
    rolled.rolled = 1, rolled.r_o = 27;
    ProfileRecord welded = Make_Profile(PROFILE_I, 800, 10, 300, 20, 300, 20);
    welded.a_o = 5;
    // A welded girder 718 x 15 with flanges 375 x 20 / 375 x 15 and web-to-flange welds a = 9
    // under a plate welded on with a_w = 4: the spread width through the girder is
    // 2 * 20 + 15 + 2 sqrt 2 * 9 = 40 + 15 + 25.456 = 80.456 mm.  Its weld is printed "a" with its
    // value, so that the line cannot be read with the plate's a_w = 4 (which would give 66.3 mm).
    ProfileRecord plated = Make_Profile(PROFILE_I, 718, 15, 375, 20, 375, 15);
    plated.a_o = 9, plated.a_u = 9;
    const struct Case {
        const ProfileRecord* profile;
        int level;
        const char* line;  // the pieces as one print-list line (the caller ends it)
    } cases[] = {
        {&rolled, 1, " s = 2╬/.╬rt╬\\f╬r + t╬\\w╬r + 1.172╬/.╬rr = 75.6 mm\n"_cp},
        {&welded, 2,
         " s = 2╬/.╬rt╬\\f╬r + t╬\\w╬r + 2.828╬/.╬ra = 64.1 mm,  t╬\\f╬r = 20.0 mm, t╬\\w╬r = 10.0 mm, a = 5.0 mm\n"_cp},
        {&plated, 1, " s = 2╬/.╬rt╬\\f╬r + t╬\\w╬r + 2.828╬/.╬ra = 80.5 mm\n"_cp},
        {&plated, 2,
         " s = 2╬/.╬rt╬\\f╬r + t╬\\w╬r + 2.828╬/.╬ra = 80.5 mm,  t╬\\f╬r = 20.0 mm, t╬\\w╬r = 15.0 mm, a = 9.0 mm\n"_cp},
    };
    for (const Case& c : cases) {
        PrintListCapture list;
        Reset_OLI_Writer();
        Write_OLI_Line(list.stream(), "s = ");
        Calc_Profile_Stiff_Bearing_Length(c.profile, 1, list.stream(), c.level);
        Write_OLI_Line(list.stream(), "\n");
        const std::string text = list.Text();
        EXPECT_NE(text.find(c.line), std::string::npos) << c.level << "\n" << text;
        Reset_OLI_Writer();
    }
}

}  // namespace
