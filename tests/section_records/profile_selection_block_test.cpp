// Profile selection block on a page: the profile families offered to the profile manager against
// the shipped catalogue, the type choice, the parametric lines and their equal values, the
// rolled profile copied from the catalogue, the type message, and how the block looks.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/base.h"
#include "platform/platform.h"
#include "scoped_env.h"
#include "section_records/section_records.h"
#include "support/screen_png.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/toolkit.h"
#include "support/input_block_page.h"

namespace {

const int kGirder[] = {4, 5, 7, 10, 13, 8, 1, 16, -1};
const int kStiffener[] = {17, 6, 12, 15, 11, 3, 1, -1};
const int kAny[] = {0, -1};
const int kIShapes[] = {4, 5, 7, 10, 13, -1};

class ProfileSelectionBlock : public InputBlockPage {
protected:
    ScopedEnvironment application{"STEGBLECH_APPLICATION", "160"};
    void SetUp() override {
        InputBlockPage::SetUp();
        Reset_Profile_Selection_Blocks();
        Open_Sheet(700, 700, 680);
    }
    void TearDown() override {
        Reset_Profile_Selection_Blocks();
        InputBlockPage::TearDown();
    }
    int Build(ProfileRecord* p, const int* allowed, int flags = 0, int detailed = 0) {
        Clear_Scrollable_View_Area(area);
        Set_Profile_Block_Index(0);
        Set_Steel_Grade_Block_Index(0);
        int y = 20;
        return Add_Profile_Block_to_Register(p, area, 20, &y, 22, 18, 1, allowed, flags, detailed, 0, 0, nullptr);
    }
    // The record becomes the catalogue profile IPE 300 of a block that offers the I shapes, built
    // once (the block knows the record by its address).
    void Build_Catalogue_IPE300(ProfileRecord* p) {
        Reset_Profile_Record(p);
        p->source = 1;
        std::snprintf(p->name, sizeof p->name, "%-39s", "IPE300");
        Build(p, kIShapes);
    }
    // A text or a radio button of the block.
    ViewAreaItem* Text(const char* text) { return Item_With_Text(text, {VIEW_ITEM_TEXT, VIEW_ITEM_RADIO_BUTTON}); }
    static ProfileRecord Parametric(int type) {
        ProfileRecord p{};
        Reset_Profile_Record(&p);
        p.source = 0;
        p.type = type;
        return p;
    }
    static int Messages(const char* line) {
        int n = 0;
        for (const PlatformMessage& m : Platform_Messages()) n += m.text.find(line) != std::string::npos;
        return n;
    }
};

// The families of the shipped table, read here straight from its records (the type letter is
// the last byte of each 160-byte record): every family of Z K U L T D R that the table holds is
// offered, none that it does not hold (the table has no Z sections).
TEST_F(ProfileSelectionBlock, ManagerFilterOffersExactlyTheCatalogueFamilies) {
    std::set<char> held;
    FILE* f = std::fopen((std::string(STEGBLECH_SOURCE_DIR) + "/data/PROFIL").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char r[160];
    while (std::fread(r, 1, sizeof r, f) == sizeof r) held.insert(static_cast<char>(r[159]));
    std::fclose(f);
    std::string expected;
    for (char c : std::string("ZKULTDR"))
        if (held.count(c)) expected += c;
    EXPECT_EQ(expected, "KULTDR");  // the shipped table: tubes, channels, angles, T, I/H, RHS
    EXPECT_STREQ(Get_Profile_Catalogue_Families(), expected.c_str());
    EXPECT_STREQ(Get_Profile_Block_Filter(1, kAny), expected.c_str());

    struct Case {
        std::vector<int> allowed;
        const char* filter;
    } cases[] = {
        {{4, 5, 7, 10, 13, 8, 1, 16}, "DR"},   // girder: I shapes, RHS; flat bar and box have none
        {{17, 6, 12, 15, 11, 3, 1}, "UTL"},    // stiffeners
        {{14}, ""},                            // Z: not in the shipped table
        {{9, 0}, "KULTDR"},                    // tubes first, then the remaining families once
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Get_Profile_Block_Filter(static_cast<int>(c.allowed.size()), c.allowed.data()), c.filter);
}

// Allowed {17}: no type choice, the type forced to the trapezoid with its title bar; no
// rolled/welded buttons.
TEST_F(ProfileSelectionBlock, SingleTypeTrapezoid) {
    const int allowed[] = {17, -1};
    ProfileRecord p = Parametric(4);
    Build(&p, allowed);
    EXPECT_EQ(p.type, 17);
    EXPECT_TRUE(Items(VIEW_ITEM_CHOICE_LIST).empty());
    EXPECT_NE(Text("Trapezprofil"), nullptr);
    EXPECT_EQ(Items(VIEW_ITEM_FILLED_RECTANGLE).size(), 1u);
    EXPECT_EQ(Text("gewalztes Profil"), nullptr);
    EXPECT_NE(Field_Of(&p.h), nullptr);
}

// The type choice: 18 entries for the variants (160, 162, 163); types 3, 6, 11, 12, 15 black in
// variant 160, brown in 163; 16 entries for other applications.
TEST_F(ProfileSelectionBlock, TypeChoiceByApplication) {
    struct Case {
        const char* app;
        int count;
        int angle_colour;
    } cases[] = {{"160", 18, GuiColours.black}, {"163", 18, GuiColours.hint_brown}, {"145", 16, GuiColours.hint_brown}};
    for (const Case& c : cases) {
        ScopedEnvironment app{"STEGBLECH_APPLICATION", c.app};
        ProfileRecord p = Parametric(4);
        Build(&p, kAny);
        auto choices = Items(VIEW_ITEM_CHOICE_LIST);
        ASSERT_EQ(choices.size(), 1u) << c.app;
        EXPECT_EQ(choices[0]->aux2, c.count) << c.app;
        const ViewAreaChoiceEntry* e = Get_Profile_Type_Choice_Entries(0);
        EXPECT_EQ(e[3].colour, c.angle_colour) << c.app;
        EXPECT_EQ(e[0].colour, GuiColours.value_blue);
        EXPECT_EQ(e[4].colour, GuiColours.black);
        EXPECT_EQ(e[17].colour, GuiColours.ok_green);
    }
}

// A parametric I shape in the simple form: the lower flange equals the upper one; welded with a
// butt weld both junctions are butt welds and no throat is asked.  A type the caller does not
// accept is reported once and reset to the first accepted type.
TEST_F(ProfileSelectionBlock, ParametricIShapeAndRejectedType) {
    ProfileRecord p = Parametric(4);
    p.h = 500, p.t_w = 10, p.b_fo = 250, p.t_fo = 20, p.b_fu = 1, p.t_fu = 1;
    p.rolled = 0;
    p.butt_o = 2;
    Build(&p, kGirder);
    EXPECT_DOUBLE_EQ(p.b_fu, 250.0);
    EXPECT_DOUBLE_EQ(p.t_fu, 20.0);
    EXPECT_EQ(p.butt_u, 2);
    EXPECT_EQ(Field_Of(&p.a_o), nullptr);
    EXPECT_NE(Text(" (durchgeschweißt)"_cp), nullptr);
    // each label ends before its symbol column
    ViewAreaItem* label = Text("Flanschbreite");
    ASSERT_NE(label, nullptr);
    EXPECT_LT(20 + 20 + Get_Text_Pixel_Width_In_Font("Flanschbreite", GuiColours.font_normal),
              Field_Of(&p.b_fo)->x1 - 35);

    p.type = 3;  // an angle chosen for the girder
    Build(&p, kGirder);
    EXPECT_EQ(p.type, 4);
    EXPECT_EQ(Messages("Gewählter Profiltyp kann nicht berechnet werden"_cp), 1);
}

// Rolled shapes of the parametric form: an angle has root and toe radius lines, an I section's
// lower root radius follows the upper one; a half I section (15) has the root radius only and no
// toe radius.
TEST_F(ProfileSelectionBlock, RadiiOfRolledShapes) {
    ProfileRecord angle = Parametric(3);
    angle.h = 100, angle.t_w = 10, angle.b_fo = 100;  // L 100 x 10
    angle.rolled = 1, angle.r_o = 12, angle.r2_o = 6, angle.r_u = 1, angle.r2_u = 1;
    Build(&angle, kStiffener);
    EXPECT_NE(Field_Of(&angle.r_o), nullptr);
    EXPECT_NE(Field_Of(&angle.r2_o), nullptr);
    EXPECT_DOUBLE_EQ(angle.r2_u, 6.0);  // the profile check keeps no lower root radius of an angle
    ProfileRecord i = Parametric(4);
    i.h = 300, i.t_w = 7.1, i.b_fo = 150, i.t_fo = 10.7, i.rolled = 1, i.r_o = 15, i.r_u = 1;
    Build(&i, kGirder);
    EXPECT_DOUBLE_EQ(i.r_u, 15.0);
    ProfileRecord half = Parametric(15);
    half.h = 150, half.t_w = 7.1, half.b_fo = 150, half.t_fo = 10.7;  // half of an IPE 300
    half.rolled = 1, half.r_o = 15, half.r2_o = 7, half.r2_u = 7;
    Build(&half, kStiffener);
    EXPECT_EQ(Field_Of(&half.r2_o), nullptr);
    EXPECT_DOUBLE_EQ(half.r2_o, 0.0);
    EXPECT_DOUBLE_EQ(half.r2_u, 0.0);
}

// A parametric profile keeps the name it was preset with (the stiffeners of the crane-runway
// variants: a flat bar 120 x 20 named after the half IPE 270 that may replace it) through
// every build of the block; only the dimensions describe it.
TEST_F(ProfileSelectionBlock, ParametricProfileKeepsItsPresetName) {
    ProfileRecord p = Parametric(1);
    p.h = 120, p.t_w = 20;
    std::snprintf(p.name, sizeof p.name, "%-39s", "½ IPE270"_cp);
    const std::string preset(p.name);
    Build(&p, kStiffener);
    Build(&p, kStiffener);
    EXPECT_EQ(std::string(p.name), preset);
    EXPECT_DOUBLE_EQ(p.h, 120.0);
    EXPECT_DOUBLE_EQ(p.t_w, 20.0);
    EXPECT_EQ(p.rolled, 1) << "a flat bar is checked as a rolled bar";
}

// A rolled profile by name: IPE 300 comes from the catalogue with h 300, b 150, t_w 7.1,
// t_f 10.7, r 15 mm (EN 10365).  An angle named for a girder that takes I shapes only is
// reported once ("nicht vorhanden"), keeps the dimensions it had and is not reported again on
// the next build.  Without the profile manager the name can be typed.
TEST_F(ProfileSelectionBlock, RolledProfileFromTheCatalogue) {
    ProfileRecord p{};
    Build_Catalogue_IPE300(&p);
    EXPECT_EQ(p.type, 4);
    EXPECT_NEAR(p.h, 300.0, 1e-3);
    EXPECT_NEAR(p.b_fo, 150.0, 1e-3);
    EXPECT_NEAR(p.t_w, 7.1, 1e-3);
    EXPECT_NEAR(p.t_fo, 10.7, 1e-3);
    EXPECT_NEAR(p.r_o, 15.0, 1e-3);
    auto fields = Items(VIEW_ITEM_TEXT_FIELD);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(*fields[0]->active, 1);
    Show_Scrollable_View_Area(area);
    Expect_Screen_Matches_Png("section_records", "profile_block_rolled", 10, 40, 450, 200);

    std::snprintf(p.name, sizeof p.name, "%-39s", "L100X10");
    Build(&p, kIShapes);
    EXPECT_EQ(Messages("Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."_cp), 1);
    EXPECT_NEAR(p.h, 300.0, 1e-3);
    EXPECT_EQ(p.type, 4);
    Build(&p, kIShapes);
    EXPECT_EQ(Messages("Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."_cp), 1);
}

// A name typed that the catalogue lacks (HE999A) or that no allowed type fits (the angle
// L100X10 in an I-section block) is refused with the message and the record keeps the profile it
// held, name and values (IPE 300: h = 300, b = 150, t_w = 7.1 mm), so that nothing later looks
// the refused name up and clears the girder to zero dimensions.  Each refused name says so.
TEST_F(ProfileSelectionBlock, ANameTheCatalogueLacksKeepsTheProfileHeld) {
    ProfileRecord p{};
    Build_Catalogue_IPE300(&p);
    ASSERT_NEAR(p.h, 300.0, 1e-3);
    const char* refused[] = {"HE999A", "L100X10", "HE999A"};
    int shown = 0;
    for (const char* name : refused) {
        std::snprintf(p.name, sizeof p.name, "%-39s", name);
        Build(&p, kIShapes);
        char kept[PROFILE_NAME_SIZE];
        std::snprintf(kept, sizeof kept, "%s", p.name);
        Trim_Blanks(kept);
        EXPECT_STREQ(kept, "IPE300") << name;
        EXPECT_EQ(std::strlen(p.name), PROFILE_NAME_SIZE - 1u) << name;
        EXPECT_NEAR(p.h, 300.0, 1e-3) << name;
        EXPECT_NEAR(p.b_fo, 150.0, 1e-3) << name;
        EXPECT_NEAR(p.t_w, 7.1, 1e-3) << name;
        EXPECT_EQ(p.type, 4) << name;
        EXPECT_EQ(Messages("Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."_cp), ++shown) << name;
        EXPECT_EQ(Messages("Das Profil IPE300 bleibt erhalten."), shown) << name;
    }
    // the name kept is looked up as before: a rebuild brings no further message
    Build(&p, kIShapes);
    EXPECT_EQ(Messages("Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."_cp), shown);
    // a name the catalogue has is taken
    std::snprintf(p.name, sizeof p.name, "%-39s", "HE200B");
    Build(&p, kIShapes);
    EXPECT_NEAR(p.h, 200.0, 1e-3);
    EXPECT_NEAR(p.b_fo, 200.0, 1e-3);
}

// How the parametric girder block looks: a welded I section 800 x 12 with flanges 300 x 25,
// fillet welds a = 5 mm, and the steel grade S355 below.
TEST_F(ProfileSelectionBlock, ParametricPicture) {
    ProfileRecord p = Parametric(4);
    p.h = 800, p.t_w = 12, p.b_fo = 300, p.t_fo = 25, p.rolled = 0, p.a_o = 5;
    p.material.grade = 2;
    Build(&p, kGirder, 1);
    Show_Scrollable_View_Area(area);
    Expect_Screen_Matches_Png("section_records", "profile_block_parametric", 10, 40, 450, 400);
    EXPECT_DOUBLE_EQ(p.a_u, 5.0);
}

}  // namespace

// What a build leaves of the record's choice: a catalogue profile keeps its own type when the list
// allows it (HE280A stays an H section, IPE300 of type 0 takes the first type that fits, 4), and a
// parametric profile keeps its name, the preset for the profile manager, unseen on the page.
TEST_F(ProfileSelectionBlock, BuildKeepsTheTypeOfTheCatalogueProfileAndThePresetName) {
    const int i_shapes[] = {4, 5, 7, 10, 13, -1};
    const struct {
        const char* name;
        int type_before, type_after;
    } rolled[] = {{"HE280A", 5, 5}, {"HE280A", 4, 4}, {"IPE300", 0, 4}};
    for (const auto& c : rolled) {
        ProfileRecord p{};
        Reset_Profile_Record(&p);
        p.source = 1;
        p.type = c.type_before;
        std::snprintf(p.name, sizeof p.name, "%-39s", c.name);
        Build(&p, i_shapes);
        EXPECT_EQ(p.type, c.type_after) << c.name << " of type " << c.type_before;
    }
    const int stiffeners[] = {17, 6, 12, 15, 11, 3, 1, -1};
    ProfileRecord bar = Parametric(1);
    bar.h = 120.0, bar.t_w = 20.0;
    std::snprintf(bar.name, sizeof bar.name, "%-39s", "½ IPE270"_cp);
    Build(&bar, stiffeners);
    EXPECT_EQ(std::string(bar.name, 8), "½ IPE270"_cp);
    EXPECT_EQ(bar.type, 1);
}
