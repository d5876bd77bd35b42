// Load-introduction parameters: defaults, position-file lines with their old versions and read
// errors, the validation of ribs and check location, and the default rib dimensions.
#include "variant_records/load_introduction_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/base.h"
#include "section_records/section_records.h"
#include "section_records/records_fixture.h"
#include "test_support.h"

namespace {

class LoadIntroduction : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        Reset_Rib_Dimension_Slots();
        Init_Load_Introduction_Parameters(&p);
        // Welded I girder 1000 x 10 with flanges 300 x 20 and 5 mm fillet welds (legs 7.07 mm).
        Reset_Profile_Record(&girder);
        girder.type = PROFILE_I, girder.h = 1000, girder.t_w = 10, girder.b_fo = girder.b_fu = 300;
        girder.t_fo = girder.t_fu = 20, girder.a_o = girder.a_u = 5;
        Reset_Profile_Record(&rib);
        rib.type = PROFILE_FLAT_BAR, rib.t_w = 12;
        cutout = 0.0;
        pos = {0, 1, 0, &girder, &rib, &cutout};
    }
    void TearDown() override {
        Reset_Rib_Dimension_Slots();
        RecordsFixture::TearDown();
    }
    static std::string Text_Of(const LoadIntroductionParameters& parameters) {
        return Text_Written_By([&](FILE* f) { EXPECT_EQ(Write_Load_Introduction_Parameters(f, &parameters), 0); });
    }
    static std::string Profile_Text(const ProfileRecord& profile) {
        return Text_Written_By([&](FILE* f) { Write_Profile_Record(f, &profile); });
    }
    int Read(const std::string& text, int version) {
        return Read_From_Text(text, [&](FILE* f) { return Read_Load_Introduction_Parameters(f, &p, version); });
    }
    LoadIntroductionParameters p;
    ProfileRecord girder, rib;
    double cutout;
    LoadIntroductionPositionFields pos;
};

TEST_F(LoadIntroduction, DefaultsAndLines) {
    EXPECT_EQ(p.check_sls, 1);
    EXPECT_EQ(p.check_uls, 1);
    EXPECT_EQ(p.check_patch_loading, 1);
    EXPECT_EQ(p.load_kind, LOAD_CROSSING_GIRDER);
    EXPECT_EQ(std::string(p.load_carrier_profile.name), "HE280A");
    EXPECT_NEAR(p.load_carrier_profile.h, 270.0, 1e-4);
    p.check_sls = 0, p.load_kind = LOAD_WELDED_PLATE, p.check_location = 2, p.t_p_or_b_eff = 20, p.a_w = 5;
    p.end_distance = 100, p.with_ribs = 1;
    EXPECT_EQ(Text_Of(p), " 1 0\n 1 1 2 20.000000 5.000000 100.000000\n" + Profile_Text(p.load_carrier_profile) +
                              " 1\n");
}

TEST_F(LoadIntroduction, RoundTrip) {
    LoadIntroductionParameters a = p;
    a.check_uls = 0, a.check_patch_loading = 0, a.load_kind = LOAD_SUPPORT, a.check_location = 1;
    a.t_p_or_b_eff = 150, a.end_distance = 80, a.with_ribs = 1, a.U_local_max = 0.8;
    ASSERT_EQ(Read(Text_Of(a), 22), 0);
    EXPECT_EQ(p.check_uls, 0);
    EXPECT_EQ(p.check_sls, 1);
    EXPECT_EQ(p.check_patch_loading, 0);
    EXPECT_EQ(p.load_kind, LOAD_SUPPORT);
    EXPECT_EQ(p.check_location, 1);
    EXPECT_DOUBLE_EQ(p.t_p_or_b_eff, 150.0);
    EXPECT_DOUBLE_EQ(p.end_distance, 80.0);
    EXPECT_EQ(p.with_ribs, 1);
    EXPECT_DOUBLE_EQ(p.U_local_max, 0.0);  // results are not stored
    // The reader pads the name and leaves the material's strengths to the profile check.
    Trim_Blanks(p.load_carrier_profile.name);
    Check_Material_for_Thickness(&p.load_carrier_profile.material, Get_Profile_Max_Thickness(&p.load_carrier_profile),
                                 nullptr, 0, "");
    EXPECT_EQ(Compare_Profile_Records(&a.load_carrier_profile, &p.load_carrier_profile), 1);
}

// Up to version 13 the two switches were one choice; version 18 carries no ribs.
TEST_F(LoadIntroduction, OldVersions) {
    struct Case {
        int version;
        std::string text;
        int uls, sls;
    } cases[] = {{13, " 1 0", 1, 0}, {13, " 0 1", 0, 1}, {13, " 1 1", 1, 0}, {13, " 0 0", 0, 1}, {15, " 0 0", 0, 0}};
    for (const auto& c : cases) {
        // A record read before holds another load carrier: a file older than 18 gives the default.
        Reset_Profile_Record(&p.load_carrier_profile);
        ASSERT_EQ(Read(c.text, c.version), 0) << c.version << c.text;
        EXPECT_EQ(p.check_uls, c.uls) << c.version << c.text;
        EXPECT_EQ(p.check_sls, c.sls) << c.version << c.text;
        EXPECT_EQ(p.load_kind, 0);
        EXPECT_EQ(std::string(p.load_carrier_profile.name), "HE280A") << c.version << c.text;
        EXPECT_NEAR(p.load_carrier_profile.h, 270.0, 1e-4) << c.version << c.text;
    }
    std::string v18 = " 1 1\n 0 1 2 20.0 5.0 100.0\n" + Profile_Text(p.load_carrier_profile) + " 1\n";
    ASSERT_EQ(Read(v18, 18), 0);
    EXPECT_EQ(p.with_ribs, 0);
    EXPECT_EQ(p.check_location, 2);
    ASSERT_EQ(Read(v18, 19), 0);
    EXPECT_EQ(p.with_ribs, 1);
    // From version 18 the file's load carrier: a flat bar 200 x 20 mm.
    const std::string flat_bar = " 0\n 0 1 200 20 0 0 0 0 0 0 0 0\n 0\n 0 0 0 0 0 210000 0.3 80769 0\n";
    ASSERT_EQ(Read(" 1 1\n 0 1 2 20.0 5.0 100.0\n" + flat_bar + " 1\n", 22), 0);
    EXPECT_EQ(p.load_carrier_profile.type, PROFILE_FLAT_BAR);
    EXPECT_DOUBLE_EQ(p.load_carrier_profile.h, 200.0);
    EXPECT_DOUBLE_EQ(p.load_carrier_profile.t_w, 20.0);

    const std::string profile = Profile_Text(p.load_carrier_profile);
    for (const std::string& bad : {" 1 1\n 0 4 0 20.0 5.0 100.0\n" + profile + " 0\n",  // no load kind 4
                                   " 1 1\n 0 1 3 20.0 5.0 100.0\n" + profile + " 0\n",  // no location 3
                                   std::string(" 1 1\n 0 1 0 20.0 5.0\n"), std::string(" 1\n")})
        EXPECT_EQ(Read(bad, 22), 1) << bad;
}

// A switch other than 0 and 1 and a length that is no finite value are read errors; up to
// version 13 the second switch is not used.  The load carrier: a flat bar 200 x 20 mm of a
// version-0 profile with a version-0 material.
TEST_F(LoadIntroduction, FieldsOutsideTheirRange) {
    const std::string carrier = " 0\n 0 1 200 20 0 0 0 0 0 0 0 0\n 0\n 0 0 0 0 0 210000 0.3 80769 0\n";
    struct Case {
        const char* field;
        std::string text;
        int version, result;
    } cases[] = {
        {"ultimate check 2", " 2 0\n", 13, 1},
        {"ultimate check -1", " -1 0\n", 13, 1},
        {"second switch 7 of an old file", " 1 7\n", 13, 0},
        {"serviceability check 2", " 1 2\n", 15, 1},
        {"patch loading 2", " 1 1\n 2 1 0 20.0 5.0 100.0\n" + carrier + " 0\n", 22, 1},
        {"ribs 2", " 1 1\n 1 1 0 20.0 5.0 100.0\n" + carrier + " 2\n", 22, 1},
        {"plate thickness nan", " 1 1\n 1 1 0 nan 5.0 100.0\n" + carrier + " 0\n", 22, 1},
        {"end distance inf", " 1 1\n 1 1 2 20.0 5.0 inf\n" + carrier + " 0\n", 22, 1},
        {"every switch in range", " 0 1\n 0 1 2 20.0 5.0 100.0\n" + carrier + " 1\n", 22, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.text, c.version), c.result) << c.field;
}

// h_w = 1000 - 2 x 20 = 960 mm, larger fillet (weld leg) 5 sqrt 2 = 7.071 mm: a rib longer than
// 960 - 7.071 = 952.929 mm ends in the far flange's weld, or beyond the web, and is a full-height
// rib computed with l = h_w; the entered length stays in the record, the list names both.
TEST_F(LoadIntroduction, RibValidation) {
    p.with_ribs = 1;
    const std::string dot = MultiplyDotText;
    const std::string full = "gerechnet wird mit l╬\\st,q╬r = h╬\\w╬r = 960.0 mm"_cp;
    struct Case {
        double l_in, l_checked;
        int full;
        std::vector<std::string> note;
    } cases[] = {
        {0.0, 0.0, 1, {}},  // not given: the default h_w of the rib defaults
        {900.0, 900.0, 0, {}},
        {952.9, 952.9, 0, {}},
        {953.0, 960.0, 1,
         {"Länge der Rippen: eingegeben l╬\\st,q╬r = 953.0 mm > h╬\\w╬r−a"_cp + dot + "√2 = 960.0−7.1 = 952.9 mm;"_cp,
          full + ", da die Rippen am anderen Flansch in die Halsnaht reichen: sie stehen über die volle Steghöhe."_cp}},
        {960.0, 960.0, 1, {}},
        {2000.0, 960.0, 1,
         {"Länge der Rippen: eingegeben l╬\\st,q╬r = 2000.0 mm, lichte Steghöhe h╬\\w╬r = 960.0 mm;"_cp,
          full + ": die Rippen reichen über die volle Steghöhe von Flansch zu Flansch."_cp}},
    };
    for (const auto& c : cases) {
        rib.b_fo = c.l_in;
        EXPECT_EQ(Validate_Load_Introduction_Input(&p, &pos), 0);
        EXPECT_DOUBLE_EQ(rib.b_fo, c.l_in) << c.l_in << ": kept as entered";
        EXPECT_EQ(p.ribs_full_height, c.full) << c.l_in;
        EXPECT_EQ(Rib_Reaches_Both_Flanges(&girder, c.l_in), c.full) << c.l_in;
        EXPECT_NEAR(Rib_Length_As_Checked(&girder, c.l_in), c.l_checked, 1e-9) << c.l_in;
        Reset_OLI_Writer();
        PrintListCapture note;
        Write_Rib_Length_Note(note.stream(), &girder, c.l_in);
        End_OLI_Paragraph(note.stream());
        EXPECT_EQ(Lines_Of(note), c.note) << c.l_in;
    }
    pos.has_transverse_stiffeners = 0;
    Validate_Load_Introduction_Input(&p, &pos);
    EXPECT_EQ(p.ribs_full_height, 0);
    pos.is_crane_runway = 1;
    p.ribs_full_height = 1;
    Validate_Load_Introduction_Input(&p, &pos);
    EXPECT_EQ(p.with_ribs, 0);
    EXPECT_EQ(p.ribs_full_height, 0);
}

// A support is never in the span (location 0 becomes 1, type (b) of EN 1993-1-5 Figure 6.1); any
// other load keeps its location on either flange: in the span it is resisted by the web's shear,
// type (a), on the bottom flange as on the top.
TEST_F(LoadIntroduction, CheckLocationOfSupports) {
    struct Case {
        int kind, side, location_in, location_out;
    } cases[] = {{LOAD_SUPPORT, 0, 0, 1}, {LOAD_SUPPORT, 0, 2, 2}, {LOAD_OTHER, 1, 0, 0},
                 {LOAD_OTHER, 1, 1, 1},   {LOAD_OTHER, 0, 0, 0},   {LOAD_CROSSING_GIRDER, 1, 0, 0}};
    for (const auto& c : cases) {
        p.load_kind = c.kind, p.check_location = c.location_in;
        pos.load_application_side = c.side;
        Validate_Load_Introduction_Input(&p, &pos);
        EXPECT_EQ(p.check_location, c.location_out) << c.kind << " " << c.side << " " << c.location_in;
    }
}

TEST_F(LoadIntroduction, DefaultRibDimensions) {
    Apply_Default_Rib_Dimensions(&pos);
    EXPECT_DOUBLE_EQ(rib.b_fo, 960.0);                     // clear web height
    EXPECT_DOUBLE_EQ(rib.h, 145.0);                        // (300 - 10) / 2
    EXPECT_NEAR(cutout, 1.5 * 5.0 * std::sqrt(2.0), 1e-12);  // 1.5 x the fillet leg
    Apply_Default_Rib_Dimensions(&pos);                    // an inner pair changes nothing
    Restore_Rib_Dimensions(&pos);
    EXPECT_DOUBLE_EQ(rib.b_fo, 960.0);
    Restore_Rib_Dimensions(&pos);
    EXPECT_DOUBLE_EQ(rib.b_fo, 0.0);
    EXPECT_DOUBLE_EQ(rib.h, 0.0);
    EXPECT_DOUBLE_EQ(cutout, 0.0);
    Restore_Rib_Dimensions(&pos);  // without a pair: nothing
    EXPECT_DOUBLE_EQ(rib.b_fo, 0.0);

    rib.b_fo = 500.0, rib.h = 100.0, cutout = 20.0;  // the user's values stay
    Apply_Default_Rib_Dimensions(&pos);
    EXPECT_DOUBLE_EQ(rib.b_fo, 500.0);
    EXPECT_DOUBLE_EQ(rib.h, 100.0);
    EXPECT_DOUBLE_EQ(cutout, 20.0);
    Restore_Rib_Dimensions(&pos);
}

}  // namespace
