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

// I_T = β L t³, W_T = α L t² of St. Venant's series, β = 1/3 [1 - 192/π⁵ (t/L) Σ tanh(kπL/2t)/k⁵]
// and α = β/[1 - 8/π² Σ 1/(k² cosh(kπL/2t))] (k odd), worked by hand:
//   L/t = 1: Σ tanh = 0.917152 + 0.999838/243 + 1/3125 + 1/16 807 + ... = 0.921676,
//     β = (1 - 0.627411·0.921676)/3 = 0.140577; Σ 1/cosh = 1/2.509178 + 1/(9·55.6634) + ... = 0.400565,
//     α = 0.140577/(1 - 0.810569·0.400565) = 0.208165;
//   L/t = 2: Σ tanh = 0.996272 + 1/243 + 1/3125 + ... = 1.000796, β = (1 - 0.313706·1.000796)/3
//     = 0.228682; Σ 1/cosh = 1/11.5920 + 1/(9·6195.8) = 0.086285, α = 0.228682/0.930060 = 0.245878;
//   L/t = 10 and 15: Σ tanh = 31/32 ζ(5) = 1.004524, Σ 1/cosh < 10⁻⁶: β = α = (1 - 0.0627411·1.004524)/3
//     = 0.312325 and (1 - 0.0418274·1.004524)/3 = 0.319328.
// Timoshenko & Goodier's table (three digits) agrees: 0.141/0.208, 0.229/0.246, 0.312/0.312.
TEST(RectangleTorsion, TableAndSeries) {
    struct Case {
        double a, b, I_T, W_T;
    } cases[] = {{100, 10, 31232.5, 3123.25}, {10, 10, 1405.77, 208.165}, {20, 10, 4573.64, 491.756},
                 {10, 20, 4573.64, 491.756}, {150, 10, 47899.2, 4789.92}};
    for (const auto& c : cases) {
        double W = -1;
        EXPECT_NEAR(Calc_Rectangle_Torsion_Values(c.a, c.b, &W), c.I_T, 2e-5 * c.I_T) << c.a << "x" << c.b;
        EXPECT_NEAR(W, c.W_T, 2e-5 * c.W_T) << c.a << "x" << c.b;
    }
    // The classical table's rows (β to three digits) within one unit of their last digit.
    const struct { double n, beta; } rows[] = {{1.0, 0.1406}, {1.5, 0.196}, {2.0, 0.229}, {3.0, 0.263},
                                                {4.0, 0.281}, {6.0, 0.299}, {10.0, 0.312}};
    for (const auto& r : rows)
        EXPECT_NEAR(Calc_Rectangle_Torsion_Values(10.0 * r.n, 10.0, nullptr) / (10.0 * r.n * 1000.0), r.beta, 0.001)
            << r.n;
    // Slender flats: the usual approximation 1/3 (1 - 0.63 t/L) holds to 0.1 %, rising towards 1/3
    // (the thin limit L t³/3, which the section values of flats took from L/t = 5 on).
    double previous = 0.29;
    for (double n : {5.0, 10.001, 11.0, 12.5, 15.0, 20.0, 40.0, 100.0, 1000.0}) {
        double beta = Calc_Rectangle_Torsion_Values(10.0 * n, 10.0, nullptr) / (10.0 * n * 1000.0);
        EXPECT_NEAR(beta / ((1.0 - 0.63 / n) / 3.0), 1.0, 0.001) << n;
        EXPECT_GT(beta, previous) << n;
        EXPECT_LT(beta, 1.0 / 3.0) << n;
        previous = beta;
    }
    double W = 7;
    EXPECT_DOUBLE_EQ(Calc_Rectangle_Torsion_Values(0.0005, 10, &W), 0.0);
    EXPECT_DOUBLE_EQ(W, 7.0);
}

}  // namespace
