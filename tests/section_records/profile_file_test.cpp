// Profile sub-record: the name's '~' form, round trip, the branches of old versions, the
// profile-manager notices; the default HE 280 A and rolled profiles by name; rectangle torsion.
#include "section_records/profile_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "records_fixture.h"
#include "catalogues/catalogues.h"
#include "section_records/default_profiles.h"
#include "section_records/rectangle_torsion.h"
#include "test_support.h"

namespace {

class ProfileFile : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        Reset_Profile_File_Notices();
    }
    void TearDown() override {
        Reset_Profile_File_Notices();
        RecordsFixture::TearDown();
    }
    static std::string Text_Of(const ProfileRecord& p) {
        return Text_Written_By([&](FILE* f) { EXPECT_EQ(Write_Profile_Record(f, &p), 0); });
    }
    static int Read(const std::string& text, ProfileRecord* p) {
        return Read_From_Text(text, [&](FILE* f) { return Read_Profile_Record(f, p); });
    }
};

TEST_F(ProfileFile, NameIsWrittenWithTildes) {
    ProfileRecord p;
    Reset_Profile_Record(&p);
    p.source = PROFILE_PARAMETRIC, p.type = PROFILE_I, p.h = 300, p.t_w = 8, p.b_fo = p.b_fu = 200;
    p.t_fo = p.t_fu = 12, p.a_o = p.a_u = 4, p.r_u = 0, p.hot_finished = 0;
    std::memcpy(p.name, "HE280A", 6);
    std::string expected = " 11\n 0 4 300.000000 8.000000 200.000000 12.000000 200.000000 12.000000 0 0.000000 "
                           "4.000000 4.000000\n HE280A" +
                           std::string(33, '~') + "\n" + Reset_Material_Text() +
                           " 0.000000 0\n 0.000000 0.000000 0 0\n 0 0.000000 0.000000\n";
    EXPECT_EQ(Text_Of(p), expected);
    EXPECT_EQ(std::string(p.name), "HE280A" + std::string(33, ' '));  // the record keeps its blanks
}

TEST_F(ProfileFile, RoundTrip) {
    ProfileRecord p, back;
    Reset_Profile_Record(&p);
    p.source = PROFILE_PARAMETRIC, p.type = PROFILE_BOX, p.h = 800, p.t_w = 10, p.b_fo = 400, p.t_fo = 20;
    p.b_fu = 420, p.t_fu = 25, p.b_ueo = 30, p.b_ueu = 35, p.a_o = 5, p.a_u = 6, p.butt_o = 1, p.r_o = 2, p.r_u = 3;
    p.r2_o = 4, p.r2_u = 5, p.hot_finished = 1;
    std::memcpy(p.name, "Kasten 1", 8);
    p.material.grade = 2;
    ASSERT_EQ(Read(Text_Of(p), &back), 0);
    EXPECT_EQ(Compare_Profile_Records(&p, &back), 1);
    EXPECT_DOUBLE_EQ(back.b_ueu, 35.0);
    EXPECT_DOUBLE_EQ(back.r2_u, 5.0);
    EXPECT_EQ(back.hot_finished, 1);
    EXPECT_EQ(back.butt_o, 1);
    EXPECT_EQ(std::string(back.name), "Kasten 1" + std::string(31, ' '));
}

TEST_F(ProfileFile, OldVersions) {
    const std::string line2 = " 0 3 100.0 10.0 50.0 8.0 0.0 0.0 0 7.0 0.0 0.0\n";
    struct Case {
        int version;
        int type_in, type_out;
    } cases[] = {{1, 3, 4}, {1, 2, 3}, {1, 1, 1}, {0, 3, 4}};
    for (const auto& c : cases) {
        std::string text = " " + std::to_string(c.version) + "\n" + line2;
        text[text.find(" 0 3 ") + 3] = static_cast<char>('0' + c.type_in);
        if (c.version > 0) text += " U~100\n";
        ProfileRecord p;
        ASSERT_EQ(Read(text + Reset_Material_Text(), &p), 0) << c.version << " " << c.type_in;
        EXPECT_EQ(p.type, c.type_out) << c.version << " " << c.type_in;
        EXPECT_DOUBLE_EQ(p.r_u, 7.0);  // r_u = r_o before version 11
        EXPECT_EQ(std::string(p.name), (c.version > 0 ? "U 100" + std::string(34, ' ') : std::string(39, ' ')));
    }
    ProfileRecord p;
    std::string v10 = " 10\n" + line2 + " X\n" + Reset_Material_Text() + " 2.5 0\n 0.0 0.0 0 0\n 1";
    ASSERT_EQ(Read(v10, &p), 0);
    EXPECT_DOUBLE_EQ(p.r_u, 7.0);
    EXPECT_DOUBLE_EQ(p.r2_u, 2.5);
    EXPECT_EQ(p.hot_finished, 1);
    EXPECT_EQ(Read(" 12\n" + line2, &p), 1);
    EXPECT_EQ(Read(" 11\n 0 3 100.0\n", &p), 1);
}

// A source or type outside the record's ranges, or a real that is no number, is a read error
// without a message: the type picks a row of the type names.  The first row is the file a
// fuzzer found: version 1, source 9 and a type of 2^31 - 1, whose move to today's numbering
// overflowed; the next row gives the same type a valid source.
TEST_F(ProfileFile, ValuesOutsideTheirRangesAreReadErrors) {
    ProfileRecord p;
    Reset_Profile_Record(&p);
    p.source = PROFILE_PARAMETRIC, p.type = PROFILE_I, p.h = 300, p.t_w = 8, p.b_fo = p.b_fu = 200;
    p.t_fo = p.t_fu = 12, p.a_o = p.a_u = 4;
    const std::string v11 = Text_Of(p);  // lines: version, dimensions, name, material (4), r2_o, box, r_u
    const std::string v1 = " 1\n 0 3 100.0 10.0 50.0 8.0 0.0 0.0 0 7.0 0.0 0.0\n U~100\n" + Reset_Material_Text();
    const std::string fuzzed = From_Hex("3120392031303733373431383233392b312030203020302031203120"
                                        "302030203020302d2030203020312031203020302030203120312030");
    const std::vector<RecordReadCase<ProfileRecord>> cases = {
        {"type, version 1, fuzzed", fuzzed, 1, nullptr, 0},
        {"type, version 1", With_Value(v1, 1, 2, "2147483647"), 1, nullptr, 0},
        {"type, version 1", With_Value(v1, 1, 2, "17"), 1, nullptr, 0},
        {"type, version 1", With_Value(v1, 1, 2, "-1"), 1, nullptr, 0},
        {"type, version 1", With_Value(v1, 1, 2, "16"), 0, &ProfileRecord::type, PROFILE_TRAPEZOID},
        {"source", With_Value(v11, 1, 1, "3"), 1, nullptr, 0},
        {"source", With_Value(v11, 1, 1, "-1"), 1, nullptr, 0},
        {"source", With_Value(v11, 1, 1, "2"), 0, &ProfileRecord::source, PROFILE_IMPORTED},
        {"type", With_Value(v11, 1, 2, "18"), 1, nullptr, 0},
        {"type", With_Value(v11, 1, 2, "-1"), 1, nullptr, 0},
        {"type", With_Value(v11, 1, 2, "17"), 0, &ProfileRecord::type, PROFILE_TRAPEZOID},
        {"h", With_Value(v11, 1, 3, "nan"), 1, nullptr, 0},
        {"r2_o", With_Value(v11, 7, 1, "inf"), 1, nullptr, 0},
        {"b_ueu", With_Value(v11, 8, 2, "nan"), 1, nullptr, 0},
        {"r2_u", With_Value(v11, 9, 3, "-inf"), 1, nullptr, 0},
        {"buckling class of the material", With_Value(v11, 6, 1, "2"), 1, nullptr, 0},
    };
    Expect_Read_Cases(cases, Reset_Profile_Record, Read_Profile_Record);
    EXPECT_TRUE(Boxes().empty());
}

// Saved with the profile manager, read without it: parametric with the same dimensions; the
// notice appears once per run and never in the batch run.
TEST_F(ProfileFile, ProfileManagerMissing) {
    std::string text = " 4\n 1 5 270.0 8.0 280.0 13.0 280.0 13.0 1 24.0 0.0 0.0\n HE280A\n" + Reset_Material_Text() + " 0.0 1\n";
    for (int i = 0; i < 2; ++i) {
        ProfileRecord p;
        ASSERT_EQ(Read(text, &p), 0);
        EXPECT_EQ(p.source, PROFILE_PARAMETRIC);
        EXPECT_DOUBLE_EQ(p.h, 270.0);
        EXPECT_EQ(p.manager_catalogue, 0);
    }
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "!! ACHTUNG !!\nDer neue Profilmanager ist nicht verfügbar.\nDie betroffenen Profile werden "_cp
                          "parametrisiert angezeigt."_cp);
    Reset_Profile_File_Notices();
    Reset_Platform();
    Set_Batch_Refresh_Flag(1);
    ProfileRecord p;
    ASSERT_EQ(Read(text, &p), 0);
    EXPECT_EQ(p.source, PROFILE_PARAMETRIC);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ProfileFile, DefaultHE280AAndRolledByName) {
    ProfileRecord p;
    ASSERT_EQ(Set_Profile_Default_HE280A(&p), 0);
    EXPECT_EQ(std::string(p.name), "HE280A");
    EXPECT_EQ(p.type, PROFILE_H);
    EXPECT_EQ(p.source, PROFILE_ROLLED);
    EXPECT_NEAR(p.h, 270.0, 1e-4);
    EXPECT_DOUBLE_EQ(p.material.f_y, 235.0);  // S235, t = 13 mm

    MaterialRecord s355;
    Reset_Material_Record(&s355);
    s355.grade = 2;
    struct Case {
        const char* name;
        int result, type;
    } cases[] = {{"HE280A", 0, PROFILE_H}, {"IPE200", 0, PROFILE_I}, {"L100X10", 0, PROFILE_ANGLE},
                 {"U100", 0, PROFILE_U}, {"XYZ999", 1, 0}};
    for (const auto& c : cases) {
        Copy_Material_Record(&s355, &p.material);
        EXPECT_EQ(Set_Rolled_Profile_by_Name(&p, c.name), c.result) << c.name;
        EXPECT_EQ(p.type, c.type) << c.name;
        EXPECT_EQ(p.source, PROFILE_ROLLED) << c.name;
        EXPECT_EQ(p.material.grade, c.result == 0 ? 2 : 0) << c.name;
    }
}

// I_T = beta b t³; the table values lie within 1 % of the series solution of Saint-Venant.
// Beyond n = 10: beta = 1/3 - (1/3 - 0.313) 10 / n, e.g. n = 15: 0.3197778.
TEST(RectangleTorsion, TableAndSeries) {
    struct Case {
        double a, b, I_T, W_T;
    } cases[] = {{100, 10, 31300, 3130}, {10, 10, 1400, 208}, {20, 10, 4580, 492}, {10, 20, 4580, 492},
                 {150, 10, 47966.667, 4796.6667}};
    for (const auto& c : cases) {
        double W = -1;
        EXPECT_NEAR(Calc_Rectangle_Torsion_Values(c.a, c.b, &W), c.I_T, 1e-3) << c.a << "x" << c.b;
        EXPECT_NEAR(W, c.W_T, 1e-3) << c.a << "x" << c.b;
    }
    for (double n : {1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 10.0}) {
        double series = 0;
        Calc_Rectangle_Torsion_Series(10.0 * n, 10.0, &series);
        EXPECT_NEAR(Calc_Rectangle_Torsion_Values(10.0 * n, 10.0, nullptr) / series, 1.0, 0.01) << n;
    }
    // Past the table: close to the series, no step at n = 10, rising towards 1/3.
    double previous = 0.313;
    for (double n : {10.001, 11.0, 12.5, 15.0, 20.0, 40.0, 100.0, 1000.0}) {
        double series = 0;
        Calc_Rectangle_Torsion_Series(10.0 * n, 10.0, &series);
        double beta = Calc_Rectangle_Torsion_Values(10.0 * n, 10.0, nullptr) / (10.0 * n * 1000.0);
        EXPECT_NEAR(beta * 10.0 * n * 1000.0 / series, 1.0, 0.0025) << n;  // the row at 10 itself: 0.22 %
        EXPECT_GE(beta, previous - 1e-6) << n;
        EXPECT_LT(beta, 1.0 / 3.0) << n;
        previous = beta;
    }
    double W = 7;
    EXPECT_DOUBLE_EQ(Calc_Rectangle_Torsion_Values(0.0005, 10, &W), 0.0);
    EXPECT_DOUBLE_EQ(W, 7.0);
    EXPECT_NEAR(Calc_Rectangle_Torsion_Values(12.5, 10, nullptr), 0.171 * 12.5 * 1000, 1e-6);  // n = 1.25
    EXPECT_NEAR(Calc_Rectangle_Torsion_Values(50, 10, nullptr), 0.29 * 50 * 1000, 1e-6);       // n = 5: between 4 and 6
}

}  // namespace
