// Rolled-profile access: the copy of catalogue entries into the profile record with the unit
// conversion (checked against the published tables of EN 10365 and EN 10056-1), unknown names,
// name normalisation, the type match and the one-time switch-on.
#include "section_records/rolled_profiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "records_fixture.h"
#include "section_engine/section_engine.h"

namespace {

class RolledProfiles : public RecordsFixture {
protected:

    ProfileRecord Rolled(const char* name) {
        ProfileRecord p;
        Reset_Profile_Record(&p);
        p.source = PROFILE_ROLLED;
        p.a_o = 4.0;  // weld data stay
        RolledProfileHandle handle;
        Init_Profile_Manager_Access(&handle);
        Lookup_Rolled_Profile(&handle, name);
        Copy_Rolled_Profile_to_Record(&handle, &p);
        return p;
    }
};

std::string Trimmed(const char* text) {
    std::string s = text;
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

// HE 280 A after EN 10365:2017: h 270, b 280, t_w 8, t_f 13, r 24 mm; A 97.26 cm²,
// I_y 13670 cm⁴, I_z 4763 cm⁴, W_pl,y 1112 cm³, W_pl,z 518.1 cm³, I_t 62.10 cm⁴,
// I_w 785.4e3 cm⁶.
TEST_F(RolledProfiles, HE280A) {
    ProfileRecord p = Rolled("  HE280A ");
    EXPECT_EQ(std::string(p.name), "HE280A" + std::string(33, ' '));
    EXPECT_EQ(p.rolled, 1);
    EXPECT_NEAR(p.h, 270.0, 1e-4);
    EXPECT_NEAR(p.b_fo, 280.0, 1e-4);
    EXPECT_NEAR(p.b_fu, 280.0, 1e-4);
    EXPECT_NEAR(p.t_w, 8.0, 1e-4);
    EXPECT_NEAR(p.t_fo, 13.0, 1e-4);
    EXPECT_NEAR(p.t_fu, 13.0, 1e-4);
    EXPECT_NEAR(p.r_o, 24.0, 1e-4);
    EXPECT_NEAR(p.r_u, 24.0, 1e-4);
    EXPECT_DOUBLE_EQ(p.r2_o, 0.0);  // no toe radius
    EXPECT_NEAR(p.A, 9726.0, 0.01 * 9726.0);
    EXPECT_NEAR(p.I_y, 13670e4, 0.01 * 13670e4);
    EXPECT_NEAR(p.I_z, 4763e4, 0.01 * 4763e4);
    EXPECT_NEAR(p.W_pl_y, 1112e3, 0.01 * 1112e3);
    EXPECT_NEAR(p.W_pl_z, 518.1e3, 0.01 * 518.1e3);
    EXPECT_NEAR(p.I_T, 62.10e4, 0.02 * 62.10e4);
    EXPECT_NEAR(p.I_w, 785.4e9, 0.01 * 785.4e9);
    EXPECT_NEAR(p.z_s, 135.0, 1e-3);   // half the height below the top
    EXPECT_NEAR(p.y_s, -140.0, 1e-3);  // half the width, negative
    EXPECT_DOUBLE_EQ(p.alpha, 0.0);
    EXPECT_DOUBLE_EQ(p.I_yz, 0.0);
    EXPECT_DOUBLE_EQ(p.y_M, 0.0);  // no profile database
    EXPECT_DOUBLE_EQ(p.a_o, 4.0);
    EXPECT_EQ(p.source, PROFILE_ROLLED);
}

// L 100 x 10 after EN 10056-1:2017: r1 12, r2 6 mm; A 19.2 cm², I_y = I_z 177 cm⁴, principal
// I_u 280 cm⁴ and I_v 73.0 cm⁴ at 45°, centroid e = 2.82 cm from the back of each leg.
TEST_F(RolledProfiles, Angle) {
    ProfileRecord p = Rolled("L100X10");
    EXPECT_NEAR(p.h, 100.0, 1e-4);
    EXPECT_NEAR(p.t_w, 10.0, 1e-4);
    EXPECT_NEAR(p.r_o, 12.0, 1e-4);
    EXPECT_NEAR(p.r2_o, 6.0, 1e-4);
    EXPECT_NEAR(p.r2_u, 6.0, 1e-4);
    EXPECT_NEAR(p.A, 1920.0, 0.01 * 1920.0);
    EXPECT_NEAR(p.I_y, 177e4, 0.01 * 177e4);
    EXPECT_NEAR(p.alpha, 45.0, 1e-4);
    // I_yz = -sin(2 alpha) (I_u - I_v) / 2 = -(280 - 73.0) / 2 cm⁴
    EXPECT_NEAR(p.I_yz, -103.5e4, 0.015 * 103.5e4);
    EXPECT_NEAR(p.y_s, -28.2, 0.1);
    EXPECT_NEAR(p.z_s, 100.0 - 28.2, 0.1);
}

TEST_F(RolledProfiles, UnknownNameClearsTheValues) {
    ProfileRecord p;
    Reset_Profile_Record(&p);
    p.h = 300, p.t_w = 10, p.rolled = 1, p.I_y = 5e7, p.A_vz = 1234;
    RolledProfileHandle handle;
    Init_Profile_Manager_Access(&handle);
    std::strcpy(handle.name, "XYZ999");  // looked up from the handle's own name
    Copy_Rolled_Profile_to_Record(&handle, &p);
    EXPECT_EQ(handle.table_entry, nullptr);
    EXPECT_EQ(Trimmed(p.name), "???");
    EXPECT_EQ(std::strlen(p.name), 39u);
    EXPECT_EQ(p.rolled, 0);
    EXPECT_DOUBLE_EQ(p.h, 0.0);
    EXPECT_DOUBLE_EQ(p.I_y, 0.0);
    EXPECT_DOUBLE_EQ(p.A_vz, 1234.0);  // derived later by the profile check
}

TEST_F(RolledProfiles, NameNormalisation) {
    struct Case {
        const char* given;
        const char* expected;
    } cases[] = {
        {"hea200", "HE200A"},     {"HEM300", "HE300M"},       {"HEAA 200", "HE 200AA"},
        {"HE200A", "HE200A"},     {"IPE200", "IPE200"},       {"HEB", "HEB"},
        {"heb", "heb"},           // not qualified: left exactly as given
        {"HEA200     ", "HE200A     "},  // the padding stays
        {"", ""},
    };
    for (const auto& c : cases) {
        char name[40];
        std::strcpy(name, c.given);
        Normalise_Rolled_Profile_Name(name);
        EXPECT_STREQ(name, c.expected) << c.given;
    }
}

TEST_F(RolledProfiles, TypeMatch) {
    struct Case {
        const char* name;
        int type_in;
        int result, type_out;
    } cases[] = {
        {"HE280A", 0, 1, PROFILE_H},   {"IPE300", 0, 1, PROFILE_I},   {"DIL20", 0, 1, PROFILE_DIL},
        {"W310X21", 0, 1, PROFILE_W},  {"S100", 0, 1, PROFILE_S},     {"IPE300", 5, 1, 5},
        {"IPE300", 3, 0, 3},           {"IPE300", 14, 0, 14},         {"U100", 0, 1, PROFILE_U},
        {"C150", 0, 1, PROFILE_C},     {"U100", 6, 1, 6},             {"T100", 0, 1, PROFILE_T},
        {"1/2IPE300", 0, 1, PROFILE_HALF_I}, {"L100X10", 0, 1, PROFILE_ANGLE}, {"L100X10", 4, 0, 4},
        {"Z100", 0, 1, PROFILE_Z},     {"RR100X100X5", 0, 1, PROFILE_RHS}, {"R168.3X8", 0, 1, PROFILE_TUBE},
        {"FL100X10", 0, 0, 0},         {"?123", 0, 0, 0},
    };
    for (const auto& c : cases) {
        int type = c.type_in;
        EXPECT_EQ(Match_Profile_Type_to_Name(c.name, &type), c.result) << c.name << " " << c.type_in;
        EXPECT_EQ(type, c.type_out) << c.name << " " << c.type_in;
    }
}

TEST_F(RolledProfiles, SwitchOnOnce) {
    Get_DWQB_Model()->DWQBOutlineMode = 0;
    EXPECT_EQ(Init_Profile_Manager_Access(nullptr), 0);
    EXPECT_EQ(ProfileAccessInitialised, 1);
    EXPECT_EQ(Get_Profile_Manager_Enabled(), 1);
    EXPECT_EQ(Get_DWQB_Model()->DWQBOutlineMode, 1);
    Set_Profile_Manager_Enabled(0);  // a second call must not switch it on again
    RolledProfileHandle handle;
    std::memset(&handle, 0x41, sizeof handle);
    EXPECT_EQ(Init_Profile_Manager_Access(&handle), 0);
    EXPECT_EQ(Get_Profile_Manager_Enabled(), 0);
    EXPECT_STREQ(handle.name, "");
    EXPECT_EQ(handle.table_entry, nullptr);
    EXPECT_EQ(handle.database_entry, nullptr);
}

}  // namespace
