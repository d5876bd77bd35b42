// A passed profile check kept to stand for the same check again: the record it gives is what a
// fresh check gives, byte for byte, and no analysis runs; a changed record or switch, a weld
// throat whose note a check writes, and a failed check are checked afresh.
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
#include "section_records/profile_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "records_fixture.h"

namespace {

class KeptProfileChecks : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        Set_Plastic_Moduli_Wanted(0);
        Reset_Kept_Profile_Check(&kept);
        girder = Make_Profile(PROFILE_I, 1000, 10, 300, 20, 200, 15);
        Set_Material_Defaults(&girder.material);
        girder.material.grade = 2;  // S355
    }
    void TearDown() override {
        Set_Plastic_Moduli_Wanted(0);
        RecordsFixture::TearDown();
    }

    // The kept check of p; *analyses: the engine's analyses it ran.
    int Kept(ProfileRecord* p, FILE* stream, int* analyses) {
        const int before = Get_DWQB_Analysis_Count();
        const int result = Check_Profile_Record_Kept(&kept, p, stream, 0, "Träger: "_cp);
        *analyses = Get_DWQB_Analysis_Count() - before;
        return result;
    }

    static ProfileRecord Fresh(ProfileRecord p) {
        EXPECT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0);
        return p;
    }

    static bool Same_Bytes(const ProfileRecord& a, const ProfileRecord& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    KeptProfileCheck kept;
    ProfileRecord girder;
};

TEST_F(KeptProfileChecks, TakenCheckIsAFreshCheckWorkedByHand) {
    int analyses = 0;
    ProfileRecord first = girder;
    ASSERT_EQ(Kept(&first, nullptr, &analyses), 0);
    EXPECT_EQ(analyses, 1);
    EXPECT_NEAR(first.A, 18650.0, 0.01);
    EXPECT_NEAR(first.z_s, 422.8753, 0.001);
    EXPECT_NEAR(first.I_y, 2.806511e9, 3e5);
    EXPECT_DOUBLE_EQ(first.material.f_y, 355.0);  // t_max = 20 <= 40 mm
    EXPECT_TRUE(Same_Bytes(first, Fresh(girder)));

    // The same record again, and the checked record checked again with a stream: taken.
    ProfileRecord again = girder;
    ASSERT_EQ(Kept(&again, nullptr, &analyses), 0);
    EXPECT_EQ(analyses, 0);
    EXPECT_TRUE(Same_Bytes(again, first));
    ProfileRecord checked = first;
    ASSERT_EQ(Kept(&checked, f(), &analyses), 0);
    EXPECT_EQ(analyses, 0);
    EXPECT_TRUE(Same_Bytes(checked, Fresh(first)));
    EXPECT_TRUE(Print_Lines().empty());
}

// Each change of the record or of a switch the check reads: checked afresh, the fresh result.
TEST_F(KeptProfileChecks, AChangedRecordOrSwitchIsChecked) {
    NADEC3Record* ec3 = Get_NAD_EC3();
    ASSERT_NE(ec3, nullptr);
    const int flags = ec3->flags;
    struct Case {
        const char* change;
        void (*apply)(ProfileRecord& p, NADEC3Record& ec3);
    } cases[] = {
        {"web 12 thick", [](ProfileRecord& p, NADEC3Record&) { p.t_w = 12; }},
        {"lower flange 180 wide", [](ProfileRecord& p, NADEC3Record&) { p.b_fu = 180; }},
        {"S235", [](ProfileRecord& p, NADEC3Record&) { p.material.grade = 0; }},
        {"plastic moduli wanted", [](ProfileRecord&, NADEC3Record&) { Set_Plastic_Moduli_Wanted(1); }},
        {"the other annex flags", [](ProfileRecord&, NADEC3Record& e) { e.flags = e.flags != 0 ? 0 : 1; }},
    };
    for (const Case& c : cases) {
        int analyses = 0;
        ProfileRecord first = girder;
        ASSERT_EQ(Kept(&first, nullptr, &analyses), 0) << c.change;
        ProfileRecord changed = girder;
        c.apply(changed, *ec3);
        ProfileRecord p = changed;
        ASSERT_EQ(Kept(&p, nullptr, &analyses), 0) << c.change;
        EXPECT_EQ(analyses, 1) << c.change;
        EXPECT_TRUE(Same_Bytes(p, Fresh(changed))) << c.change;
        Set_Plastic_Moduli_Wanted(0);
        ec3->flags = flags;
    }
}

// A fillet weld raised to the minimum is noted whenever the record is checked with a stream: the
// kept check of the record stands for a check without a stream only.  A checked record whose
// throat lies below the minimum (limited to a web thinner than 3 mm) is raised by a second check.
TEST_F(KeptProfileChecks, WeldThroatNotesAreWrittenAgain) {
    const std::vector<std::string> notes = {
        "Träger: wirksame Nahtdicke a╬\\o╬r < 3.0 mm, wird auf a╬\\o╬r = 3.0 mm gesetzt."_cp,
        "Träger: wirksame Nahtdicke a╬\\u╬r < 3.0 mm, wird auf a╬\\u╬r = 3.0 mm gesetzt"_cp};
    int analyses = 0;
    ProfileRecord raised = girder;
    raised.a_o = raised.a_u = 2;
    ProfileRecord p = raised;
    ASSERT_EQ(Kept(&p, nullptr, &analyses), 0);
    EXPECT_EQ(p.a_o, 3.0);
    p = raised;
    ASSERT_EQ(Kept(&p, nullptr, &analyses), 0);
    EXPECT_EQ(analyses, 0);
    p = raised;
    ASSERT_EQ(Kept(&p, f(), &analyses), 0);
    EXPECT_EQ(analyses, 1);
    EXPECT_EQ(Print_Lines(), notes);

    ProfileRecord thin = girder;
    thin.t_w = 2.5, thin.a_o = thin.a_u = 5;
    ProfileRecord checked = thin;
    ASSERT_EQ(Kept(&checked, nullptr, &analyses), 0);
    EXPECT_EQ(checked.a_o, 2.5);  // limited to the web
    ASSERT_EQ(Kept(&checked, f(), &analyses), 0);
    EXPECT_EQ(analyses, 1);
    EXPECT_EQ(checked.a_o, 3.0);
    EXPECT_EQ(Print_Lines().size(), 4u);
}

// A failed check is not kept: its error line is written each time.
TEST_F(KeptProfileChecks, AFailedCheckIsNotKept) {
    ProfileRecord narrow = girder;
    narrow.b_fo = 5;  // a flange narrower than the web
    for (int i = 0; i < 2; ++i) {
        ProfileRecord p = narrow;
        int analyses = 0;
        EXPECT_EQ(Kept(&p, f(), &analyses), 1);
        EXPECT_EQ(kept.kept, 0);
    }
    const std::string line = std::string("Träger: Fehler bei der Querschnittsbeschreibung "_cp) + Get_Verdict_Failed_Marks();
    EXPECT_EQ(Print_Lines(), (std::vector<std::string>{line, line}));
}

}  // namespace
