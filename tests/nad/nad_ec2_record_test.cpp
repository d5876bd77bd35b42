// EN 1992 record: section bytes, round trip, the older versions with their upgrades, switches.
#include "nad/nad_ec2_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/base.h"
#include "nad_fixture.h"
#include "test_support.h"

namespace {

// The 30 lines of the section of a reset record, as the layout of version 20 places them.
const std::vector<std::string> kResetLines = {
    " 2 2 2 2 2 2 2 2 2 1.000000 0.000000 0.000000 1.000000 1.000000",
    " 0.260000 0.080000 1.000000 1.200000 0.440000 1.250000 0.540000 1.250000",
    " 0.700000 0.800000 0.600000 0.180000 0.052500 0.150000 0.600000 0.150000 0.042000 0.150000",
    " 0.500000 1.000000 2.500000 0.000000 0.600000 1.000000 0.400000 0.850000 3.400000 0.425000",
    " 0.500000 0.900000 0.400000 0.700000 0.200000 0.600000 0.050000 0.500000",
    " 0.000000 1.000000 1.500000 2.500000 2.500000 3.000000 3.500000 4.000000 4.500000 3.500000 4.000000 4.500000",
    " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000",
    " 20",
    " 2 0.500000 0.000000",
    " 2 0.100000 2 0.002000",
    " 1 0.500000 0",
    " 1.000000 1.300000 1.500000 1.200000 0.400000",
    " 1.000000 0.800000 0.800000",
    " 1.500000",
    " 0.150000 0.500000 1.000000 0.250000 1.000000 1.000000 0.002000 0.001300",
    " 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.200000 1.000000",
    " 0 0",
    " 0.600000 0.600000 0.600000 0.600000",
    " 0.850000 0.850000",
    " 1 1.100000",
    " 1.200000",
    " 0.950000",
    " 2 10.780000",
    " 0.700000",
    " 0.850000 1.000000 0.180000 0.052500 0.150000 1.000000 2.500000 1.000000 0.600000 0.850000 0.100000 0.002000",
    " 2 2 2",
    " 0.600000  0.450000  0.800000  1.000000 0.650000",
    " 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.200000 1.000000",
    " 1.050000 0.950000 1.100000 0.900000",
    " 200.000000 1.000000",
};

// Line n (1-based) as version v carries it: which lines exist follows the versions in which the
// values were added; line 30 holds theta_0 from version 18 and gamma_M,fi from version 20.
std::string Section_Of_Version(int v, std::vector<std::string> lines) {
    lines[7] = " " + std::to_string(v);
    auto from = [&](int line, int version) { return v >= version ? lines[line - 1] + "\n" : std::string(); };
    std::string s;
    for (int n = 1; n <= 8; ++n) s += lines[n - 1] + "\n";
    s += from(9, 1) + from(10, 2) + from(11, 3);
    if (v == 19) s += " 1.350000\n";
    s += from(12, 4) + from(13, 5) + from(14, 6);
    for (int n = 15; n <= 19; ++n) s += from(n, 7);
    s += from(20, 8) + from(21, 9) + from(22, 10) + from(23, 11) + from(24, 12);
    s += from(25, 15) + from(26, 15) + from(27, 16) + from(28, 17) + from(29, 17);
    if (v >= 20)
        s += lines[29] + "\n";
    else if (v >= 18)
        s += " 150.000000\n";
    return s;
}

std::string Written(const NADEC2Record& record) {
    return Text_Written_By([&](FILE* f) { Write_NAD_EC2(f, &record); });
}

NADEC2Record Read_From(const std::string& text, int* result = nullptr) {
    NADEC2Record record;
    int r = Read_From_Text(text, [&](FILE* f) { return Read_NAD_EC2(f, &record); });
    if (result != nullptr) *result = r;
    return record;
}

}  // namespace

TEST(NadEc2Record, WritesTheSectionBytesOfAResetRecord) {
    NADEC2Record record;
    Reset_NAD_EC2(&record);
    std::string expected;
    for (const auto& line : kResetLines) expected += line + "\n";
    EXPECT_EQ(Written(record), expected);
}

TEST(NadEc2Record, WritesAndReadsBackEqual) {
    NADEC2Record a;
    Reset_NAD_EC2(&a);
    a.flags = 1;
    a.c_min_dur[EC2_XS3] = 5.5;
    a.gamma_c[EC2_ACCIDENTAL] = 1.3;
    a.v_min = 0.0375;
    a.joint_nu[EC2_JOINT_SMOOTH] = 0.25;
    a.k_span[EC2_SPAN_CANTILEVER] = 2.4;
    a.lambda_lim = 16;
    a.r_inf_post = 0.92;
    a.theta_0_denominator = 150;
    a.k2_mode = 1;
    a.hsc_class = 3;
    a.steel_class_fire = 1;
    a.spare_switch = 2;
    a.spare_factor = 0.8;
    a.gamma_m_fi = 1.35;  // fixed at 1.0 by every read
    a.k_hsc = 1.0;
    a.k_m_hsc = 1.0;
    int result = -1;
    NADEC2Record b = Read_From(Written(a), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(b.version, 20);
    EXPECT_DOUBLE_EQ(b.gamma_m_fi, 1.0);
    a.gamma_m_fi = 1.0;
    EXPECT_EQ(Compare_NAD_EC2(&a, &b), 0);
    EXPECT_DOUBLE_EQ(b.theta_0_denominator, 150);
    EXPECT_EQ(b.hsc_class, 3);
    EXPECT_STREQ(b.joint_surface_names[EC2_JOINT_VERY_SMOOTH], "sehr glatt");
}

// A save keeps every digit: a value stands with six decimals only when they hold it exactly.
TEST(NadEc2Record, SaveKeepsEveryDigit) {
    NADEC2Record a;
    Reset_NAD_EC2(&a);
    a.cot_theta_min = 1.0 / std::sqrt(3.0);
    a.gamma_c[EC2_PERSISTENT] = 1.50010004;
    const std::string text = Written(a);
    EXPECT_NE(text.find("\n 0.500000 0.5773502691896258 2.500000"), std::string::npos) << text;
    EXPECT_NE(text.find("\n 1.50010004 1.150000 1.500000"), std::string::npos) << text;
    int result = -1;
    NADEC2Record b = Read_From(text, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(b.cot_theta_min, a.cot_theta_min);
    EXPECT_EQ(b.gamma_c[EC2_PERSISTENT], 1.50010004);
    EXPECT_EQ(Written(b), text);
}

// Versions 0 to 20: what each reads and what the upgrades put in place of the rest.
TEST(NadEc2Record, ReadsOlderVersionsAndUpgradesThem) {
    std::vector<std::string> lines = kResetLines;
    // v_min 0.035 stored for gamma_c = 1.0 by version 5 and older; distinct shear factors.
    lines[2] = " 0.700000 0.800000 0.100000 0.180000 0.035000 0.150000 0.700000 0.150000 0.042000 0.150000";
    lines[3] = " 0.550000 1.000000 2.500000 0.000000 0.600000 1.000000 0.400000 0.850000 3.400000 0.425000";
    lines[14] = " 0.150000 0.450000 1.000000 0.250000 1.200000 1.100000 0.002000 0.001300";
    std::vector<std::string> german = lines;
    german[16] = " 0 1";  // flags word 1 on line 17
    struct Case {
        int version;
        bool german;
        double v_min, nu_t, nu_l_torsion, gamma_c_sls;
        double gamma_c_bridge_acc, r_sup_immediate, r_inf_post, cot_theta_max_bridge;
        int nu_1_bridge_mode;
        double theta_0;
    } cases[] = {
        {0, false, 0.0525, 0.7, 0.55, 1.0, 1.2, 1.0, 1.0, 2.5, 2, 200},
        {3, false, 0.0525, 0.7, 0.55, 1.0, 1.2, 1.0, 1.0, 2.5, 2, 200},
        {5, false, 0.0525, 0.7, 0.55, 1.0, 1.2, 1.0, 1.0, 2.5, 2, 200},
        // from version 7 on: torsion and serviceability factors from the file
        {7, false, 0.035, 0.1, 0.45, 1.0, 1.2, 1.0, 1.0, 2.5, 2, 200},
        {7, true, 0.035, 0.1, 0.45, 1.0, 1.3, 1.05, 0.90, 1.75, 1, 200},
        {13, true, 0.035, 0.1, 0.45, 1.0, 1.3, 1.05, 0.90, 1.75, 1, 200},
        {14, true, 0.035, 0.1, 0.45, 1.2, 1.3, 1.05, 0.90, 1.75, 1, 200},
        {14, false, 0.035, 0.1, 0.45, 1.2, 1.2, 1.0, 1.0, 2.5, 2, 200},
        // version 15 carries the bridge shear values, 16 the stress factors, 17 the rest
        {15, true, 0.035, 0.1, 0.45, 1.2, 1.3, 1.05, 0.90, 2.5, 2, 200},
        {15, false, 0.035, 0.1, 0.45, 1.2, 1.2, 1.0, 1.0, 2.5, 2, 200},
        {16, true, 0.035, 0.1, 0.45, 1.2, 1.3, 1.05, 0.90, 2.5, 2, 200},
        {16, false, 0.035, 0.1, 0.45, 1.2, 1.2, 1.0, 1.0, 2.5, 2, 200},
        {17, false, 0.035, 0.1, 0.45, 1.2, 1.2, 1.05, 0.90, 2.5, 2, 200},
        {18, false, 0.035, 0.1, 0.45, 1.2, 1.2, 1.05, 0.90, 2.5, 2, 150},
        {19, false, 0.035, 0.1, 0.45, 1.2, 1.2, 1.05, 0.90, 2.5, 2, 150},
        {20, true, 0.035, 0.1, 0.45, 1.2, 1.2, 1.05, 0.90, 2.5, 2, 200},
    };
    for (const auto& c : cases) {
        std::string name = "version " + std::to_string(c.version) + (c.german ? " NA-DE" : "");
        int result = -1;
        NADEC2Record r = Read_From(Section_Of_Version(c.version, c.german ? german : lines), &result);
        EXPECT_EQ(result, 0) << name;
        EXPECT_EQ(r.version, c.version) << name;
        EXPECT_NEAR(r.v_min, c.v_min, 1e-12) << name;
        EXPECT_DOUBLE_EQ(r.nu_t, c.nu_t) << name;
        EXPECT_DOUBLE_EQ(r.nu_l_torsion, c.nu_l_torsion) << name;
        EXPECT_DOUBLE_EQ(r.gamma_c_sls, c.gamma_c_sls) << name;
        EXPECT_DOUBLE_EQ(r.gamma_c_bridge[EC2_ACCIDENTAL], c.gamma_c_bridge_acc) << name;
        EXPECT_DOUBLE_EQ(r.r_sup_immediate, c.r_sup_immediate) << name;
        EXPECT_DOUBLE_EQ(r.r_inf_post, c.r_inf_post) << name;
        EXPECT_DOUBLE_EQ(r.cot_theta_max_bridge, c.cot_theta_max_bridge) << name;
        EXPECT_EQ(r.nu_1_bridge_mode, c.nu_1_bridge_mode) << name;
        EXPECT_DOUBLE_EQ(r.theta_0_denominator, c.theta_0) << name;
        EXPECT_DOUBLE_EQ(r.gamma_m_fi, 1.0) << name;
    }
}

TEST(NadEc2Record, Version14GermanSetGetsTheBridgeValuesOfTheAnnex) {
    std::vector<std::string> lines = kResetLines;
    lines[16] = " 0 1";
    NADEC2Record r = Read_From(Section_Of_Version(14, lines));
    EXPECT_DOUBLE_EQ(r.c_rd_c_bridge, 0.15);
    EXPECT_DOUBLE_EQ(r.k1_shear_bridge, 0.12);
    EXPECT_DOUBLE_EQ(r.nu_1_bridge, 0.75);
    EXPECT_DOUBLE_EQ(r.k1_fatigue_bridge, 1.0);
    EXPECT_DOUBLE_EQ(r.as_min_column_bridge, 0.15);
    EXPECT_DOUBLE_EQ(r.as_min_column_floor_bridge, 0.003);
    EXPECT_DOUBLE_EQ(r.k5_stress, 0.65);
    EXPECT_DOUBLE_EQ(r.r_inf_immediate, 0.95);
    EXPECT_DOUBLE_EQ(r.gamma_s_bridge[EC2_ACCIDENTAL], 1.0);
    EXPECT_DOUBLE_EQ(r.k_hsc, 1.0);  // the German annex's fixed factors of EN 1992-1-2
    EXPECT_DOUBLE_EQ(r.k_m_hsc, 1.0);
}

// Version 12 wrote text tokens in three places; the serviceability factors then come from U2.
TEST(NadEc2Record, Version12SkipsItsTextTokens) {
    std::vector<std::string> lines = kResetLines;
    lines[3] = " 0.500000 1.000000 2.500000 frei 0.600000 1.000000 0.400000 0.850000 3.400000 0.425000";
    lines[8] = " 2 0.500000 leer";
    lines[14] = " 0.150000 0.500000 1.000000 0.250000 gc gs 0.002000 0.001300";
    int result = -1;
    NADEC2Record r = Read_From(Section_Of_Version(12, lines), &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(r.version, 12);
    EXPECT_DOUBLE_EQ(r.spare_value_1, 0.0);
    EXPECT_DOUBLE_EQ(r.gamma_c_sls, 1.0);
    EXPECT_DOUBLE_EQ(r.as_min_beam_floor, 0.0013);
    EXPECT_DOUBLE_EQ(r.spare_factor, 0.7);
    // The same token in a version 13 section is no number: the read fails.
    result = 0;
    lines[8] = kResetLines[8];
    lines[14] = kResetLines[14];
    r = Read_From(Section_Of_Version(13, lines), &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.version, 20);
}

TEST(NadEc2Record, ShortSectionKeepsWhatItReadWithoutUpgrades) {
    std::vector<std::string> lines = kResetLines;
    lines[15] = " 1.400000 1.100000 1.500000 1.150000 1.500000 1.150000 1.300000 1.000000";
    lines[20] = " 1.500000";  // gamma_cE, never reached
    std::string section = Section_Of_Version(20, lines);
    section = section.substr(0, section.find(" 0 0\n"));  // ends before line 17
    int result = -1;
    NADEC2Record r = Read_From(section, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(r.version, 20);
    EXPECT_DOUBLE_EQ(r.gamma_c[EC2_PERSISTENT], 1.4);
    EXPECT_DOUBLE_EQ(r.gamma_c[EC2_ACCIDENTAL], 1.3);
    EXPECT_DOUBLE_EQ(r.gamma_ce, 1.2);
    EXPECT_DOUBLE_EQ(r.gamma_m_fi, 1.0);
}

TEST(NadEc2Record, SwitchesStayAsReadUntilRepaired) {
    std::vector<std::string> lines = kResetLines;
    lines[0] = " 5 2 2 2 2 2 2 2 2 1.000000 0.000000 0.000000 1.000000 1.000000";
    lines[19] = " 4 1.100000";
    NADEC2Record r = Read_From(Section_Of_Version(20, lines));
    EXPECT_EQ(r.k2_mode, 5);
    EXPECT_EQ(r.hsc_class, 4);
    EXPECT_EQ(Check_NAD_EC2_Switches(&r, 0), 2);
    EXPECT_EQ(r.k2_mode, 5);
    EXPECT_EQ(Check_NAD_EC2_Switches(&r, 1), 2);
    EXPECT_EQ(r.k2_mode, 2);
    EXPECT_EQ(r.hsc_class, 1);
    EXPECT_EQ(Check_NAD_EC2_Switches(&r, 1), 0);
    r.spare_switch = -1;
    r.steel_class_fire = 2;
    r.lambda_c_mode = 7;  // not tested
    EXPECT_EQ(Check_NAD_EC2_Switches(&r, 1), 2);
    EXPECT_EQ(r.spare_switch, 1);
    EXPECT_EQ(r.steel_class_fire, 0);
    EXPECT_EQ(r.lambda_c_mode, 7);
}

// A switch outside its range makes the read fail (1); the record keeps the value as read.  The
// same switch in a section of a newer version is left to that version (2).
TEST(NadEc2Record, SwitchesOutOfRangeFailTheRead) {
    const struct {
        const char* field;
        int NADEC2Record::*member;
        int stored;
        int result;
    } cases[] = {
        {"k2_mode", &NADEC2Record::k2_mode, 0, 1},
        {"k2_mode", &NADEC2Record::k2_mode, 1, 0},
        {"k4_mode", &NADEC2Record::k4_mode, 3, 1},
        {"as_min_beam_mode", &NADEC2Record::as_min_beam_mode, -2, 1},
        {"as_min_column_mode", &NADEC2Record::as_min_column_mode, 3, 1},
        {"as_vmin_wall_mode", &NADEC2Record::as_vmin_wall_mode, 0, 1},
        {"v_min_mode", &NADEC2Record::v_min_mode, 3, 1},
        {"nu_v_mode", &NADEC2Record::nu_v_mode, 3, 1},
        {"v_l_min_mode", &NADEC2Record::v_l_min_mode, 0, 1},
        {"nu_l_mode", &NADEC2Record::nu_l_mode, 9, 1},
        {"nu_1_mode", &NADEC2Record::nu_1_mode, 0, 1},
        {"nu_1l_mode", &NADEC2Record::nu_1l_mode, 3, 1},
        {"rho_w_min_mode", &NADEC2Record::rho_w_min_mode, 0, 1},
        {"lambda_lim_mode", &NADEC2Record::lambda_lim_mode, 3, 1},
        {"as_min_column_bridge_mode", &NADEC2Record::as_min_column_bridge_mode, 0, 1},
        {"v_min_bridge_mode", &NADEC2Record::v_min_bridge_mode, 3, 1},
        {"nu_1_bridge_mode", &NADEC2Record::nu_1_bridge_mode, 2147483647, 1},
        {"lambda_c_mode", &NADEC2Record::lambda_c_mode, 0, 1},
        {"lambda_c_mode", &NADEC2Record::lambda_c_mode, 2, 0},
        {"lambda_c_mode", &NADEC2Record::lambda_c_mode, 3, 1},
        {"steel_class_fire", &NADEC2Record::steel_class_fire, 1, 0},
        {"steel_class_fire", &NADEC2Record::steel_class_fire, 2, 1},
        {"hsc_class", &NADEC2Record::hsc_class, 3, 0},
        {"hsc_class", &NADEC2Record::hsc_class, 0, 1},
        {"hsc_class", &NADEC2Record::hsc_class, 4, 1},
        {"spare_switch", &NADEC2Record::spare_switch, 2, 0},
        {"spare_switch", &NADEC2Record::spare_switch, -1, 1},
    };
    for (const auto& c : cases) {
        NADEC2Record written;
        Reset_NAD_EC2(&written);
        written.*c.member = c.stored;
        int result = -1;
        NADEC2Record r = Read_From(Written(written), &result);
        EXPECT_EQ(result, c.result) << c.field << " " << c.stored;
        EXPECT_EQ(r.*c.member, c.stored) << c.field;
        EXPECT_EQ(r.version, 20) << c.field;
    }
    NADEC2Record newer;
    Reset_NAD_EC2(&newer);
    newer.k2_mode = 3;
    std::string section = Written(newer);
    int result = -1;
    Read_From(section.replace(section.find("\n 20\n"), 5, "\n 21\n"), &result);
    EXPECT_EQ(result, 2);
}

// Old formats tell no damage: Check_NAD_EC2_Ranges gives each switch and partial factor out of
// range its fallback.
TEST(NadEc2Record, RangeRepairGivesTheFallbacks) {
    NADEC2Record r;
    Reset_NAD_EC2(&r);
    r.v_min_mode = 0;
    r.lambda_c_mode = 5;
    r.hsc_class = 9;
    r.gamma_c[EC2_ACCIDENTAL] = 0.0;
    r.gamma_s_bridge[EC2_PERSISTENT] = NAN;
    r.gamma_c_sls = 0.001;
    EXPECT_EQ(Check_NAD_EC2_Ranges(&r, 0), 6);
    EXPECT_EQ(r.lambda_c_mode, 5);
    EXPECT_EQ(Check_NAD_EC2_Ranges(&r, 1), 6);
    EXPECT_EQ(r.v_min_mode, 2);
    EXPECT_EQ(r.lambda_c_mode, 1);
    EXPECT_EQ(r.hsc_class, 1);
    EXPECT_DOUBLE_EQ(r.gamma_c[EC2_ACCIDENTAL], 1.2);
    EXPECT_DOUBLE_EQ(r.gamma_s_bridge[EC2_PERSISTENT], 1.15);
    EXPECT_DOUBLE_EQ(r.gamma_c_sls, 1.0);
    EXPECT_EQ(Check_NAD_EC2_Ranges(&r, 0), 0);
    EXPECT_EQ(Has_Valid_NAD_EC2_Factors(&r), 1);
}

TEST(NadEc2Record, CompareAndCopy) {
    NADEC2Record a, b;
    Reset_NAD_EC2(&a);
    Reset_NAD_EC2(&b);
    b.spare_value_1 = 3;
    b.spare_value_2 = 4;
    b.lambda_lim += 0.00005;
    EXPECT_EQ(Compare_NAD_EC2(&a, &b), 0);
    b.lambda_lim += 0.0002;
    EXPECT_EQ(Compare_NAD_EC2(&a, &b), 1);
    b.version = 0;
    EXPECT_EQ(Compare_NAD_EC2(&a, &b), 0);
    b.version = 20;
    b.nu_1_bridge_mode = 1;
    b.lambda_lim = a.lambda_lim;
    EXPECT_EQ(Compare_NAD_EC2(&a, &b), 1);
    EXPECT_EQ(Compare_NAD_EC2(&a, nullptr), 1);
    a.version = 7;
    Copy_NAD_EC2(&a, &b);
    EXPECT_EQ(a.version, 7);
    EXPECT_EQ(a.nu_1_bridge_mode, 1);
    EXPECT_DOUBLE_EQ(a.spare_value_1, 0.0);
    EXPECT_EQ(Compare_NAD_EC2(&a, &b), 0);
}

TEST(NadEc2Record, PresetForEurocodeTypesIsTheResetAndOtherwiseNational) {
    Reset_Standards_Editions();
    NADEC2Record r, reset;
    Reset_NAD_EC2(&reset);
    for (int type : {4, 21}) {
        Reset_NAD_EC2(&r);
        r.alpha_cc = 0.7;
        r.k1_stress = 0.5;
        Preset_NAD_EC2(type, &r);
        EXPECT_EQ(Compare_NAD_EC2(&r, &reset), 0) << type;
        EXPECT_DOUBLE_EQ(r.k1_stress, 0.6) << type;
    }
    Reset_NAD_EC2(&r);
    r.flags = 1;
    r.k1_stress = 0.5;
    r.r_inf_post = 0.85;
    Preset_NAD_EC2(1, &r);
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(r.version, 20);
    EXPECT_DOUBLE_EQ(r.k1_stress, 0.5);  // the EN 1992-2 stress factors keep their values
    EXPECT_DOUBLE_EQ(r.r_inf_post, 0.85);
    EXPECT_DOUBLE_EQ(r.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(r.gamma_c[EC2_ACCIDENTAL], 1.3);
    EXPECT_EQ(r.k2_mode, 1);
    EXPECT_NEAR(r.k4_crack * 3.6, 1.0, 1e-15);
    // Joint factors of the older DIN 1045-1 editions (switch on, the default) ...
    EXPECT_DOUBLE_EQ(r.joint_c[EC2_JOINT_INDENTED], 2.4);
    EXPECT_DOUBLE_EQ(r.joint_mu[EC2_JOINT_INDENTED], 1.0);
    EXPECT_DOUBLE_EQ(r.joint_nu[EC2_JOINT_VERY_SMOOTH], 0.75);
    // ... and of the newer ones.
    Set_Older_Concrete_Editions(0);
    Preset_NAD_EC2(1, &r);
    EXPECT_DOUBLE_EQ(r.joint_c[EC2_JOINT_INDENTED], 0.5);
    EXPECT_DOUBLE_EQ(r.joint_mu[EC2_JOINT_INDENTED], 0.9);
    EXPECT_DOUBLE_EQ(r.joint_nu[EC2_JOINT_ROUGH], 0.5);
    Reset_Standards_Editions();
}

using NadEc2German = NADFixture;

TEST_F(NadEc2German, GermanRecordComesFromTheShippedSet) {
    Reset_German_NAD_EC2();
    NADEC2Record r;
    Reset_NAD_EC2(&r);
    r.version = 7;
    Load_German_NAD_EC2(&r);  // the first call resets the record before the copy
    EXPECT_EQ(r.version, 20);
    EXPECT_EQ(r.flags, 1);
    EXPECT_DOUBLE_EQ(r.gamma_c[EC2_ACCIDENTAL], 1.3);
    EXPECT_DOUBLE_EQ(r.joint_nu[EC2_JOINT_INDENTED], 0.7);
    // Read once per run: a missing file afterwards changes nothing.
    unsetenv("DATA");
    NADEC2Record again;
    Reset_NAD_EC2(&again);
    Load_German_NAD_EC2(&again);
    EXPECT_EQ(Compare_NAD_EC2(&r, &again), 0);
    Reset_German_NAD_EC2();
}

TEST_F(NadEc2German, WithoutTheShippedSetTheNationalPresetStandsIn) {
    Reset_German_NAD_EC2();
    unsetenv("DATA");
    NADEC2Record r;
    Load_German_NAD_EC2(&r);
    EXPECT_EQ(r.flags, 1);
    EXPECT_DOUBLE_EQ(r.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(r.dc_dev, 1.5);
    Reset_German_NAD_EC2();
}
