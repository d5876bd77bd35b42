// Bolted joint record: reset values, copy, and the text sub-record of version 7 with the
// conversion of older versions and the read errors.
#include "fasteners/bolted_joint_record.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fasteners/joint_fixture.h"

namespace {

class BoltedJointRecordTest : public JointFixture {
protected:
    // A joint with a distinct value in every stored field.
    BoltedJointRecord Filled() {
        BoltedJointRecord r = Bolt_Joint(6, 6, 12.0, 15.0);
        r.filler_present = 1, r.t_filler = 4.5;
        r.shear_category = SHEAR_CATEGORY_C, r.tension_category = TENSION_CATEGORY_E;
        r.joint_flags = JOINT_THREAD_IN_SHEAR_PLANE | JOINT_CENTRIC_GROUP;
        r.e1_1 = 41.5, r.e1_2 = 43.25, r.e2 = 35.125, r.p1 = 70.5, r.p2 = 60.75;
        r.spacings_unchecked = 1, r.A_net = 1234.5, r.shear_planes = 2, r.slip_class = 2, r.pin_gap = 1.5;
        r.pin_geometry_option = 2, r.check_punching = 0, r.check_shear = 0, r.check_bearing = 1, r.check_slip = 0;
        r.check_net_section = 1, r.check_tension = 0, r.check_block_tearing = 1, r.A_nt = 800.5, r.A_nv = 1600.25;
        r.check_angle = 1, r.angle_bolts = 3, r.A_net_L = 950.75, r.L_j = 400.0;
        r.F_v_Ed = 45000.5, r.F_v_Ed_ser = 30000.25, r.sum_F_v_Ed = 180000.0, r.F_t_Ed = 25000.0;
        r.F_t_Ed_ser = 18000.0, r.V_eff_Ed = 300000.0, r.N_Ed = 120000.0;
        return r;
    }

    static std::string Written(const BoltedJointRecord& r) {
        return Text_Written_By([&](FILE* f) { Write_Bolted_Joint_Record(f, &r); });
    }

    // The text of an older version: the version line replaced and the last line cut to the values
    // that version stored (0, 1, 6, 7, 8, 9, 12 of the 13 values of version 7).
    static std::string As_Version(const std::string& text, int version) {
        static const int kept[8] = {0, 1, 6, 7, 8, 9, 12, 13};
        std::size_t last_start = text.rfind('\n', text.size() - 2) + 1;
        std::istringstream words(text.substr(last_start));
        std::string word, last;
        for (int k = 0; k < kept[version] && words >> word; ++k) last += " " + word;
        std::string head = text.substr(text.find('\n') + 1, last_start - text.find('\n') - 1);
        return " " + std::to_string(version) + "\n" + head + (version > 0 ? last + "\n" : "");
    }

    int Read(const std::string& text, BoltedJointRecord* r, int notify = 0) {
        return Read_From_Text(text, [&](FILE* f) { return Read_Bolted_Joint_Record(f, r, notify); });
    }
};

TEST_F(BoltedJointRecordTest, ResetValues) {
    BoltedJointRecord r = Filled();
    r.U_max = 0.5, r.linked = 1;
    Reset_Bolted_Joint(&r);
    EXPECT_EQ(r.shear_category, SHEAR_CATEGORY_A);
    EXPECT_EQ(r.tension_category, TENSION_CATEGORY_D);
    EXPECT_EQ(r.shear_planes, 1);
    EXPECT_EQ(r.check_punching + r.check_shear + r.check_bearing + r.check_slip + r.check_net_section + r.check_tension, 6);
    EXPECT_EQ(r.check_block_tearing + r.check_angle + r.angle_bolts + r.slip_class + r.joint_flags, 0);
    EXPECT_EQ(r.partial_factors, nullptr);
    EXPECT_EQ(r.U_max, 0.0);
    EXPECT_EQ(r.linked, 0);
    EXPECT_EQ(r.fastener.kind, FASTENER_BOLT);
    EXPECT_EQ(r.plate1.thickness, 0.0);
    Reset_Bolted_Joint(nullptr);
}

TEST_F(BoltedJointRecordTest, CopyLeavesLinkAndResultsReset) {
    BoltedJointRecord source = Filled();
    source.slot_bearing_share = 40.0, source.pin_extra_value = 12.0, source.reserved_value = 3.0;
    source.forces_given = 1, source.result_flags = 5, source.F_v_Rd = 1000.0, source.U_max = 0.7;
    BoltedJointRecord copy;
    Reset_Bolted_Joint(&copy);
    copy.U_max = 0.9;
    Copy_Bolted_Joint_Record(&source, &copy);
    EXPECT_EQ(Written(copy), Written(source));
    EXPECT_EQ(copy.slot_bearing_share, 40.0);
    EXPECT_EQ(copy.pin_extra_value, 12.0);
    EXPECT_EQ(copy.reserved_value, 3.0);
    EXPECT_EQ(copy.partial_factors, nullptr);
    EXPECT_EQ(copy.forces_given + copy.result_flags, 0);
    EXPECT_EQ(copy.F_v_Rd + copy.U_max, 0.0);
    Copy_Bolted_Joint_Record(nullptr, &copy);
    EXPECT_EQ(Written(copy), [] {
        BoltedJointRecord reset;
        Reset_Bolted_Joint(&reset);
        return Written(reset);
    }());
}

TEST_F(BoltedJointRecordTest, Version7RoundTrip) {
    BoltedJointRecord source = Filled();
    source.slot_bearing_share = 40.0, source.forces_given = 1, source.U_max = 0.7;
    std::string text = Written(source);
    BoltedJointRecord read;
    Reset_Bolted_Joint(&read);
    ASSERT_EQ(Read(text, &read), 0);
    EXPECT_EQ(Written(read), text);
    EXPECT_EQ(read.slot_bearing_share, 0.0);
    EXPECT_EQ(read.forces_given, 0);
    EXPECT_EQ(read.U_max, 0.0);
    EXPECT_EQ(read.e1_2, 43.25);
    EXPECT_EQ(read.L_j, 400.0);
    EXPECT_EQ(read.spacings_unchecked, 1);
    EXPECT_EQ(read.filler_present, 1);
    EXPECT_EQ(read.slip_class, 2);
}

TEST_F(BoltedJointRecordTest, OlderVersions) {
    BoltedJointRecord source = Filled();
    std::string text = Written(source);
    struct Case {
        int version;
        double t2;       // plate 2 after the read: version 0 of a double-shear joint halves it
        int spacings_unchecked, check_shear, filler_present;
        double e1_2, L_j;
    } cases[] = {
        {0, 7.5, 0, 1, 1, 41.5, 0.0},  // filler 4.5 > 0.1 present; e1_2 = e1_1; all switches on
        {1, 15.0, 1, 1, 1, 41.5, 0.0},
        {2, 15.0, 1, 0, 1, 41.5, 0.0},
        {3, 15.0, 1, 0, 1, 41.5, 0.0},
        {4, 15.0, 1, 0, 1, 43.25, 0.0},
        {5, 15.0, 1, 0, 1, 43.25, 400.0},
        {6, 15.0, 1, 0, 1, 43.25, 400.0},
    };
    for (const auto& c : cases) {
        BoltedJointRecord r;
        ASSERT_EQ(Read(As_Version(text, c.version), &r), 0) << c.version;
        EXPECT_DOUBLE_EQ(r.plate2.thickness, c.t2) << c.version;
        EXPECT_EQ(r.spacings_unchecked, c.spacings_unchecked) << c.version;
        EXPECT_EQ(r.check_shear, c.check_shear) << c.version;
        EXPECT_EQ(r.filler_present, c.filler_present) << c.version;
        EXPECT_DOUBLE_EQ(r.e1_2, c.e1_2) << c.version;
        EXPECT_DOUBLE_EQ(r.L_j, c.L_j) << c.version;
    }
    // version 2: a filler of 0.05 mm is no filler plate, one of 0.2 mm is
    source.t_filler = 0.05;
    BoltedJointRecord r;
    ASSERT_EQ(Read(As_Version(Written(source), 2), &r), 0);
    EXPECT_EQ(r.filler_present, 0);
    source.t_filler = 0.2;
    ASSERT_EQ(Read(As_Version(Written(source), 2), &r), 0);
    EXPECT_EQ(r.filler_present, 1);
}

TEST_F(BoltedJointRecordTest, Version0PinHalvesT2WithNotice) {
    BoltedJointRecord pin = Pin_Joint(30.0, 31.0, 235.0, 360.0, 20.0, 20.0, 2.0);
    std::string v0 = As_Version(Written(pin), 0);
    BoltedJointRecord r;
    ASSERT_EQ(Read(v0, &r, 1), 0);
    EXPECT_DOUBLE_EQ(r.plate2.thickness, 10.0);
    EXPECT_EQ(r.spacings_unchecked, 0);
    EXPECT_EQ(r.check_shear + r.check_bearing + r.check_slip + r.check_net_section + r.check_tension, 5);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von Blech 2:\n"_cp
                          "Die Blechdicke im Anschlussschnitt ist maßgebend,\nd.h. das bisherige t2 wird halbiert"_cp);
    // no notice without the notify flag or in the batch run; the halving happens all the same
    Set_Batch_Refresh_Flag(1);
    ASSERT_EQ(Read(v0, &r, 1), 0);
    Set_Batch_Refresh_Flag(0);
    ASSERT_EQ(Read(v0, &r, 0), 0);
    EXPECT_DOUBLE_EQ(r.plate2.thickness, 10.0);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(BoltedJointRecordTest, ReadErrors) {
    std::string text = Written(Filled());
    // the joint values: line 0 of the joint block is the first line after the three plates
    std::size_t joint_line = 0;
    {
        std::istringstream in(text);
        std::string line;
        std::vector<std::string> lines;
        while (std::getline(in, line)) lines.push_back(line);
        joint_line = lines.size() - 3;  // two lines of joint values, one line of switches
    }
    struct Case {
        const char* name;
        int line, position;
        std::string value;
    } cases[] = {
        // the slip class indexes the slip factors and class letters: 0..3 only
        {"slip class 4", 1, 4, "4"},
        {"slip class -1", 1, 4, "-1"},
        {"shear category 4", 0, 1, "4"},
        {"tension category 3", 0, 2, "3"},
        {"shear planes 3", 1, 3, "3"},
        {"pin option 3", 1, 13, "3"},
        {"force not a number", 0, 3, "nan"},
    };
    for (const auto& c : cases) {
        BoltedJointRecord r;
        EXPECT_EQ(Read(With_Value(text, static_cast<int>(joint_line) + c.line, c.position, c.value), &r), 1) << c.name;
    }
    BoltedJointRecord r;
    EXPECT_EQ(Read(text.substr(0, text.size() - 20), &r), 1);                   // short last line
    EXPECT_EQ(Read(" 8" + text.substr(text.find('\n')), &r), 1);               // newer version
    EXPECT_EQ(Read_Bolted_Joint_Record(nullptr, &r, 0), 1);
    EXPECT_EQ(Write_Bolted_Joint_Record(nullptr, &r), 1);
}

}  // namespace
