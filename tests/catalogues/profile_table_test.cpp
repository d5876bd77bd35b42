// Rolled-profile table: the shipped table data/PROFIL against published catalogue values, the
// bisection over every name, the family lists, the cache, the registry, and damaged or missing
// tables.
#include "catalogues/profile_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogues/pipe_tables.h"
#include "base/base.h"
#include "catalogues/profile_database.h"
#include "profile_test_support.h"

namespace {

using profile_test::ScopedEnv;
using profile_test::Source_Data_Folder;
using profile_test::TempFolder;

std::string Table_Path() { return Source_Data_Folder() + "/PROFIL"; }

std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names of the shipped table in file order, cut at their first blank.
std::vector<std::string> Table_Names() {
    const std::string bytes = Read_File(Table_Path());
    std::vector<std::string> names;
    for (std::size_t at = 0; at + PROFILE_TABLE_RECORD_SIZE <= bytes.size(); at += PROFILE_TABLE_RECORD_SIZE) {
        std::string name = bytes.substr(at, 15);
        names.push_back(name.substr(0, name.find(' ')));
    }
    return names;
}

using ProfileTable = profile_test::ShippedTableTest;

struct Published {
    const char* name;
    double A, I1, I2;  // cm², cm⁴: for angles the principal values I_u and I_v
    double Iy;         // angles: I about an axis parallel to a leg; 0 when not checked
};

TEST_F(ProfileTable, AgreesWithPublishedCatalogueValues) {
    // Catalogue values as printed (three or four significant digits); the table is computed
    // from the dimensions alone, so each row checks the dimension table and the integration.
    const Published cases[] = {
        // EN 10365:2017 (ArcelorMittal sales programme, sections tables)
        {"IPE200", 28.48, 1943, 142.4, 0},
        {"IPE300", 53.81, 8356, 603.8, 0},
        {"IPE600", 156.0, 92080, 3387, 0},
        {"HE200A", 53.83, 3692, 1336, 0},
        {"HE400A", 159.0, 45070, 8564, 0},
        {"HE100B", 26.04, 449.5, 167.3, 0},
        {"HE300B", 149.1, 25170, 8563, 0},
        {"HE200M", 131.3, 10640, 3651, 0},
        {"HE1000M", 444.2, 722300, 18460, 0},
        {"I100", 10.6, 171, 12.2, 0},
        {"IPN200", 33.4, 2140, 117, 0},
        {"I400", 118, 29210, 1160, 0},
        // DIN 1026-1:2009
        {"U100", 13.5, 206, 29.3, 0},
        {"U200", 32.2, 1910, 148, 0},
        {"U400", 91.5, 20350, 846, 0},
        // EN 10056-1:2017 (I_u, I_v and I_y = I_z)
        {"L50X5", 4.80, 17.4, 4.55, 11.0},
        {"L80X8", 12.3, 115, 29.9, 72.2},
        {"L100X10", 19.2, 280, 73.0, 177},
        {"L150X15", 43.0, 1430, 370, 898},
        // EN 10210-2:2019
        {"MSH50X50X4.0", 7.19, 25.0, 25.0, 0},
        {"MSH100X100X5.0", 18.7, 279, 279, 0},
        {"MSH120X80X5.0", 18.7, 365, 193, 0},
        {"MSH150X150X8.0", 44.8, 1491, 1491, 0},
        {"R88.9X5.0", 13.2, 116, 116, 0},
        {"R168.3X10.0", 49.7, 1564, 1564, 0},
        {"R323.9X10.0", 98.6, 12160, 12160, 0},
    };
    for (const Published& c : cases) {
        float v[PROFILE_VALUE_COUNT];
        char type[5];
        ASSERT_GT(Get_Rolled_Profile_Values(c.name, v, type), 0) << c.name;
        EXPECT_NEAR(v[PROFILE_VALUE_A] / c.A, 1.0, 0.01) << c.name << " A";
        EXPECT_NEAR(v[PROFILE_VALUE_I_1] / c.I1, 1.0, 0.01) << c.name << " I_1";
        EXPECT_NEAR(v[PROFILE_VALUE_I_2] / c.I2, 1.0, 0.01) << c.name << " I_2";
        if (c.Iy > 0) {
            EXPECT_NEAR(v[PROFILE_VALUE_I_Y] / c.Iy, 1.0, 0.01) << c.name << " I_y";
        }
        EXPECT_NEAR(v[PROFILE_VALUE_MASS], v[PROFILE_VALUE_A] * 0.785, 1e-3 * v[PROFILE_VALUE_MASS]) << c.name << " mass";
    }
}

TEST_F(ProfileTable, HalvedSectionsAgreeWithTheirPublishedParents) {
    // A T cut from an I section at mid-height has half the parent's area and I_z; its centroid
    // lies S/A_T from the cut, S = W_pl,y/2 being the first moment of the half, so that
    // I_y,T = I_y/2 - W_pl,y² / (2 A).  Parent values of EN 10365:2017 as published.
    struct Parent {
        const char* half;
        double A, Iy, Iz, Wpl;
    } cases[] = {
        {"1/2IPE300", 53.81, 8356, 603.8, 628.4},
        {"1/2IPB300", 149.1, 25170, 8563, 1869},
        {"1/2IPBL400", 159.0, 45070, 8564, 2562},
    };
    for (const Parent& c : cases) {
        float v[PROFILE_VALUE_COUNT];
        char type[5];
        ASSERT_GT(Get_Rolled_Profile_Values(c.half, v, type), 0) << c.half;
        EXPECT_EQ(type[3], 'T') << c.half;
        EXPECT_NEAR(v[PROFILE_VALUE_A] / (c.A / 2), 1.0, 0.01) << c.half;
        EXPECT_NEAR(v[PROFILE_VALUE_I_Z] / (c.Iz / 2), 1.0, 0.01) << c.half;
        EXPECT_NEAR(v[PROFILE_VALUE_I_Y] / (c.Iy / 2 - c.Wpl * c.Wpl / (2 * c.A)), 1.0, 0.01) << c.half;
    }
}

TEST_F(ProfileTable, ValuePositionsOfAnIPE300) {
    // Positions relied on by the girder records, the section checks and the generator.
    float v[PROFILE_VALUE_COUNT];
    char type[5];
    ASSERT_GT(Get_Rolled_Profile_Values("IPE300", v, type), 0);
    EXPECT_STREQ(type, "  1D");
    const struct {
        int position;
        double value;
    } expected[] = {
        {PROFILE_VALUE_H, 30.0}, {PROFILE_VALUE_B, 15.0}, {PROFILE_VALUE_T_W, 0.71}, {PROFILE_VALUE_T_F, 1.07},
        {PROFILE_VALUE_CENTROID_Z, 15.0}, {PROFILE_VALUE_CENTROID_Y, 7.5}, {PROFILE_VALUE_TAN_ALPHA, 0.0},
        // W_pl,y and W_pl,z (published)
        {PROFILE_VALUE_W_PL_1, 628.4}, {PROFILE_VALUE_W_PL_1_COPY, 628.4},
        {PROFILE_VALUE_W_PL_2, 125.2}, {PROFILE_VALUE_W_PL_2_COPY, 125.2},
        // W_el,y and W_el,z (published)
        {PROFILE_VALUE_W_1_MIN, 557.1}, {PROFILE_VALUE_W_1_MAX, 557.1},
        {PROFILE_VALUE_W_2_MIN, 80.5}, {PROFILE_VALUE_W_2_MAX, 80.5},
        {PROFILE_VALUE_I_T, 20.12}, {PROFILE_VALUE_I_W, 125900},  // published, cm⁴ and cm⁶
        {PROFILE_VALUE_R, 1.5}, {PROFILE_VALUE_R2, -1.0},
    };
    for (const auto& e : expected) {
        EXPECT_NEAR(v[e.position], e.value, std::fmax(1e-6, 0.002 * std::fabs(e.value))) << "value " << e.position;
    }
    for (int i = PROFILE_VALUE_EXTRA; i < PROFILE_VALUE_COUNT; ++i) EXPECT_EQ(v[i], 0.0f) << "value " << i;

    // Channel: centroid from the back of the web, e_y = 2.01 cm for U 200 (DIN 1026-1).
    ASSERT_GT(Get_Rolled_Profile_Values("U200", v, type), 0);
    EXPECT_NEAR(v[PROFILE_VALUE_CENTROID_Y], 2.01, 0.01);
    EXPECT_NEAR(v[PROFILE_VALUE_CENTROID_Z], 10.0, 1e-5);
    // Equal angle: centroid 2.82 cm from the heel, principal axis at 45° (EN 10056-1).
    ASSERT_GT(Get_Rolled_Profile_Values("L100X10", v, type), 0);
    EXPECT_NEAR(v[PROFILE_VALUE_CENTROID_Z], 2.82, 0.01);
    EXPECT_NEAR(v[PROFILE_VALUE_CENTROID_Y], 2.82, 0.01);
    EXPECT_NEAR(v[PROFILE_VALUE_TAN_ALPHA], 1.0, 1e-6);
}

TEST_F(ProfileTable, EveryNameIsFoundByTheBisection) {
    const std::vector<std::string> names = Table_Names();
    ASSERT_GT(names.size(), 1000u);
    FILE* table = std::fopen(Table_Path().c_str(), "rb");
    ASSERT_NE(table, nullptr);
    const int n = static_cast<int>(names.size());
    int worst = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            EXPECT_LT(names[i - 1], names[i]) << "table not sorted at record " << i + 1;
        }
        float v[PROFILE_VALUE_COUNT];
        char type[5];
        EXPECT_EQ(Search_Profile_Table(names[i].c_str(), table, n, v, type), i + 1) << names[i];
        EXPECT_LE(Get_Profile_Table_Search_Rounds(), PROFILE_TABLE_SEARCH_ROUNDS) << names[i];
        worst = std::max(worst, Get_Profile_Table_Search_Rounds());
    }
    float v[PROFILE_VALUE_COUNT];
    char type[5];
    for (const char* missing : {"IPE310", "A", "ZZZZ", "HE300AA", "1/2IPBV320/305", ""}) {
        v[PROFILE_VALUE_A] = 99;
        EXPECT_EQ(Search_Profile_Table(missing, table, n, v, type), 0) << missing;
        EXPECT_STREQ(type, "ERR") << missing;
        EXPECT_EQ(v[PROFILE_VALUE_A], 0.0f) << missing;
        EXPECT_LE(Get_Profile_Table_Search_Rounds(), PROFILE_TABLE_SEARCH_ROUNDS) << missing;
    }
    std::fclose(table);
    std::printf("worst search: %d rounds over %d records\n", worst, n);
}

TEST_F(ProfileTable, FamilyListsAndPipeTableCoverTheTable) {
    // Every record is a name of a family list or a round tube of the pipe size table.
    std::vector<std::string> listed;
    for (int f = 1; f <= PROFILE_FAMILY_COUNT; ++f)
        for (int i = 0; i < Get_Profile_Family_Count(f); ++i) listed.push_back(Get_Profile_Family_Name(f, i));
    for (const std::string& name : Table_Names()) {
        int d, pos, t;
        const bool in_list = std::find(listed.begin(), listed.end(), name) != listed.end();
        EXPECT_TRUE(in_list || Parse_Pipe_Profile_Name(name.c_str(), &d, &pos, &t)) << name;
    }
    // Names held per family; the rest of each list is reported unknown.
    const int held[PROFILE_FAMILY_COUNT + 1] = {0, 42, 0, 0, 72, 57, 50, 0, 390, 0, 0, 24, 0, 0};
    for (int f = 1; f <= PROFILE_FAMILY_COUNT; ++f) {
        int found = 0;
        for (int i = 0; i < Get_Profile_Family_Count(f); ++i) {
            float v[PROFILE_VALUE_COUNT];
            char type[5];
            const char* name = Get_Profile_Family_Name(f, i);
            if (Get_Rolled_Profile_Values(name, v, type) > 0) {
                ++found;
                EXPECT_GT(v[PROFILE_VALUE_A], 0.0f) << name;
                EXPECT_EQ(Get_Profile_Type(name), std::atoi(std::string(type, 3).c_str())) << name;
            } else {
                EXPECT_STREQ(type, "ERR") << name;
                EXPECT_EQ(Get_Rolled_Profile_Status(), PROFILE_LOOKUP_UNKNOWN) << name;
            }
        }
        EXPECT_EQ(found, held[f]) << "family " << f;
    }
}

TEST_F(ProfileTable, RoundTubesMapToPipeTableIndexes) {
    int tubes = 0;
    for (int d = 0; d < PIPE_DIAMETER_COUNT; ++d) {
        const PipeSizeRow* row = Get_Pipe_Size_Row(d);
        for (int t = row->first; t <= row->last; ++t) {
            char name[20];
            Get_Pipe_Profile_Name(d, t, name);
            int d2 = -1, pos = -1, t2 = -1;
            ASSERT_EQ(Parse_Pipe_Profile_Name(name, &d2, &pos, &t2), 1) << d << "/" << t << " " << name;
            EXPECT_EQ(d2, d);
            EXPECT_EQ(t2, t);
            EXPECT_EQ(pos, t - row->first);
            ++tubes;
        }
    }
    EXPECT_EQ(tubes, 1237);
    char name[20];
    Get_Pipe_Profile_Name(25, 13, name);
    EXPECT_STREQ(name, "R88.9X5.0      ");
    Get_Pipe_Profile_Name(54, 32, name);
    EXPECT_STREQ(name, "R1016.0X40.0   ");
    Get_Pipe_Profile_Name(0, 8, name);  // 10.2 mm tubes stop at index 7
    EXPECT_STREQ(name, " ??? ");
    {
        ScopedEnv no_data("DATA", nullptr);
        Get_Pipe_Profile_Name(25, 13, name);
        EXPECT_STREQ(name, " ??? ");
    }
}

TEST_F(ProfileTable, NamesAreTrimmedAndAnswersCached) {
    TempFolder folder;
    std::filesystem::copy_file(Table_Path(), folder.File("PROFIL"));
    ScopedEnv data("DATA", folder.path());
    float a[PROFILE_VALUE_COUNT], b[PROFILE_VALUE_COUNT];
    char ta[5], tb[5];
    const int first = Get_Rolled_Profile_Values("  IPE300 ", a, ta);
    ASSERT_GT(first, 0);
    EXPECT_EQ(Get_Profile_Type("IPE300"), PROFILE_TYPE_I);

    // The same name again comes from the cache: the table is gone by now.
    std::filesystem::remove(folder.File("PROFIL"));
    EXPECT_EQ(Get_Rolled_Profile_Values("IPE300", b, tb), first);
    EXPECT_EQ(std::vector<float>(a, a + PROFILE_VALUE_COUNT), std::vector<float>(b, b + PROFILE_VALUE_COUNT));
    EXPECT_STREQ(tb, "  1D");

    // Another name needs the table: unknown, values zeroed, the reason kept.
    EXPECT_EQ(Get_Rolled_Profile_Values("HE200A", b, tb), 0);
    EXPECT_STREQ(tb, "ERR");
    EXPECT_EQ(b[PROFILE_VALUE_H], 0.0f);
    EXPECT_EQ(Get_Rolled_Profile_Status(), PROFILE_LOOKUP_NO_TABLE);
    // A failed lookup clears the cache.
    EXPECT_EQ(Get_Rolled_Profile_Values("IPE300", b, tb), 0);
}

TEST_F(ProfileTable, MissingDamagedAndForeignTables) {
    float v[PROFILE_VALUE_COUNT];
    char type[5];
    {
        ScopedEnv no_data("DATA", nullptr);
        v[PROFILE_VALUE_H] = 42;
        EXPECT_EQ(Get_Rolled_Profile_Values("IPE300", v, type), 0);
        EXPECT_EQ(v[PROFILE_VALUE_H], 0.0f);
        EXPECT_STREQ(type, "ERR");
        EXPECT_EQ(Get_Rolled_Profile_Status(), PROFILE_LOOKUP_NO_DATA);
    }
    TempFolder folder;
    ScopedEnv data("DATA", folder.path());
    // Shorter than one record.
    folder.Write("PROFIL", std::string(100, 'x'));
    EXPECT_EQ(Get_Rolled_Profile_Values("IPE300", v, type), 0);
    EXPECT_EQ(Get_Rolled_Profile_Status(), PROFILE_LOOKUP_BAD_TABLE);
    EXPECT_STREQ(type, "ERR");

    // A table cut in the middle of its last record: the whole records still serve, the cut
    // one is not read.
    const std::string whole = Read_File(Table_Path());
    const std::size_t keep = 200 * PROFILE_TABLE_RECORD_SIZE + 70;
    folder.Write("PROFIL", whole.substr(0, keep));
    const std::vector<std::string> names = Table_Names();
    EXPECT_EQ(Get_Rolled_Profile_Values(names[199].c_str(), v, type), 200) << names[199];
    EXPECT_EQ(Get_Rolled_Profile_Values(names[200].c_str(), v, type), 0) << names[200];
    EXPECT_EQ(Get_Rolled_Profile_Status(), PROFILE_LOOKUP_UNKNOWN);

    // A record whose height is no number (+inf, nan) is damaged: that profile is refused, with
    // the damaged-table status, and its neighbours still serve.
    for (float bad : {INFINITY, NAN}) {
        std::string table = whole;
        Profile_Float_To_Bytes(bad, reinterpret_cast<unsigned char*>(&table[200 * PROFILE_TABLE_RECORD_SIZE +
                                                                            PROFILE_TABLE_NAME_SIZE +
                                                                            4 * PROFILE_VALUE_H]));
        folder.Write("PROFIL", table);
        Reset_Profile_Table();
        EXPECT_EQ(Get_Rolled_Profile_Values(names[200].c_str(), v, type), 0) << names[200];
        EXPECT_EQ(Get_Rolled_Profile_Status(), PROFILE_LOOKUP_BAD_TABLE);
        EXPECT_STREQ(type, "ERR");
        EXPECT_EQ(v[PROFILE_VALUE_H], 0.0f);
        EXPECT_EQ(Find_Profile_By_Name(names[200].c_str()), nullptr);
        EXPECT_EQ(Get_Rolled_Profile_Values(names[199].c_str(), v, type), 200) << names[199];
    }

    // Random bytes: nothing is found, nothing breaks.
    std::string noise(50 * PROFILE_TABLE_RECORD_SIZE, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919u) % 251u);
    folder.Write("PROFIL", noise);
    EXPECT_EQ(Get_Rolled_Profile_Values("IPE300", v, type), 0);
    EXPECT_STREQ(type, "ERR");
    EXPECT_EQ(Find_Profile_By_Name("IPE300"), nullptr);
}

TEST_F(ProfileTable, FindByNamePrefix) {
    // The table search of Find_Profile_By_Name takes the first record beginning with the name.
    const ProfileTableRecord* r = Find_Profile_By_Name("ipe20");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->name, "IPE20          ");
    EXPECT_EQ(r->type_letter, 'D');
    EXPECT_NEAR(r->values[PROFILE_VALUE_H], 20.0, 1e-6);  // IPE200
    EXPECT_NEAR(r->values[PROFILE_VALUE_R], 1.2, 1e-6);
    r = Find_Profile_By_Name(" HE300B ");
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->values[PROFILE_VALUE_A], 149.1, 0.1);
    EXPECT_EQ(Find_Profile_By_Name("   "), nullptr);
    EXPECT_EQ(Find_Profile_By_Name(nullptr), nullptr);
    EXPECT_EQ(Find_Profile_By_Name("XYZ"), nullptr);
}

// In the batch run the record found in the table is kept: the defaults of a position look the
// same profile up several times.  A table changed on the disk is read anew, another name reads
// the table, and outside the batch run every lookup reads the disk.
// Heights from the catalogue: IPE200 h = 200 mm, HE300B h = 300 mm (table values in cm).
TEST_F(ProfileTable, InTheBatchRunTheFoundRecordIsKept) {
    TempFolder folder;
    std::filesystem::copy_file(Table_Path(), folder.File("PROFIL"));
    ScopedEnv data("DATA", folder.path());
    struct Step {
        int batch;
        const char* name;
        float h_cm;
        int reads;  // readings of the table so far
    };
    const Step steps[] = {
        {1, "IPE200", 20.0f, 1},   // first lookup reads the table
        {1, "IPE200", 20.0f, 1},   // the position's second default lookup: kept
        {1, " ipe200 ", 20.0f, 1}, // the same name trimmed and upper-cased
        {1, "HE300B", 30.0f, 2},   // another name reads the table
        {1, "HE300B", 30.0f, 2},
        {0, "HE300B", 30.0f, 3},   // outside the batch run: the disk
    };
    Reset_Profile_Database();
    for (const Step& s : steps) {
        Set_Batch_Refresh_Flag(s.batch);
        const ProfileTableRecord* r = Find_Profile_By_Name(s.name);
        ASSERT_NE(r, nullptr) << s.name;
        EXPECT_FLOAT_EQ(r->values[PROFILE_VALUE_H], s.h_cm) << s.name << " batch " << s.batch;
        EXPECT_EQ(Get_Profile_Table_Reads(), s.reads) << s.name << " batch " << s.batch;
    }

    // The table changed on the disk (HE300B made 31 cm high, a later modification time): the
    // next lookup in the batch run reads the new table.
    Set_Batch_Refresh_Flag(1);
    ASSERT_NE(Find_Profile_By_Name("HE300B"), nullptr);
    ASSERT_EQ(Get_Profile_Table_Reads(), 4);
    std::string table = Read_File(Table_Path());
    const std::vector<std::string> names = Table_Names();
    const auto he300b = std::find(names.begin(), names.end(), "HE300B");
    ASSERT_NE(he300b, names.end());
    const std::size_t at = static_cast<std::size_t>(he300b - names.begin()) * PROFILE_TABLE_RECORD_SIZE;
    Profile_Float_To_Bytes(31.0f, reinterpret_cast<unsigned char*>(&table[at + PROFILE_TABLE_NAME_SIZE +
                                                                          4 * PROFILE_VALUE_H]));
    const auto before = std::filesystem::last_write_time(folder.File("PROFIL"));
    folder.Write("PROFIL", table);
    std::filesystem::last_write_time(folder.File("PROFIL"), before + std::chrono::seconds(1));
    const ProfileTableRecord* r = Find_Profile_By_Name("HE300B");
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->values[PROFILE_VALUE_H], 31.0f);
    EXPECT_EQ(Get_Profile_Table_Reads(), 5);
    Set_Batch_Refresh_Flag(0);
}

TEST(ProfileType, ByFirstCharacters) {
    Reset_Profile_Database();
    struct Case {
        const char* name;
        int type;
    } cases[] = {
        {"HE200A", 1},      {"IPE300", 1},       {"DIL200", 1},         {"S100X70X11.5", 1}, {"W130X130X23.8", 1},
        {"\xABIPE300", 2},  {"1/2I300", 2},      {"T50", 2},            {"U100", 3},          {"C150X51X12.2", 3},
        {"RR100X50X4", 4},  {"QR100X4", 4},      {"MSH100X100X5.0", 4}, {"QX100", 0},         {"L100X10", 5},
        {"z100", 6},        {"R88.9X5.0", 7},    {"F100X10", 11},       {"", 0},              {"?", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Get_Profile_Type(c.name), c.type) << c.name;
    EXPECT_EQ(Get_Profile_Type(nullptr), 0);
}

TEST_F(ProfileTable, Registry) {
    const int id = Register_Rolled_Profile(" IPE300");
    EXPECT_EQ(id, REGISTERED_PROFILE_ID_BASE + 1);
    EXPECT_EQ(Register_Rolled_Profile("IPE300"), id);
    EXPECT_EQ(Register_Rolled_Profile("IPE301"), 0);
    for (const char* name : {"HE200A", "U100", "L50X5", "R88.9X5.0", "HE300B", "HE300A", "HE300M", "IPE200", "IPE220",
                             "IPE240", "IPE270"})
        EXPECT_GT(Register_Rolled_Profile(name), id) << name;  // grows past the first 10 entries

    float v[40];
    int type = -1;
    EXPECT_EQ(Get_Registered_Profile_by_Name("U100", v, 40, &type), REGISTERED_PROFILE_ID_BASE + 3);
    EXPECT_EQ(type, PROFILE_TYPE_CHANNEL);
    EXPECT_NEAR(v[PROFILE_VALUE_H], 10.0, 1e-6);
    EXPECT_EQ(v[PROFILE_VALUE_COUNT], 0.0f);
    EXPECT_EQ(v[39], 0.0f);
    char name[8];
    EXPECT_EQ(Get_Registered_Profile_by_Id(REGISTERED_PROFILE_ID_BASE + 2, name, sizeof name, v, 2, &type),
              REGISTERED_PROFILE_ID_BASE + 2);
    EXPECT_STREQ(name, "HE200A");
    EXPECT_EQ(Get_Registered_Profile_by_Id(REGISTERED_PROFILE_ID_BASE + 99, name, sizeof name, v, 2, &type), 0);

    // Fixed-argument forms: names as characters with a length.
    int fixed_id = 0, count = 5;
    Register_Rolled_Profile_Fixed(&fixed_id, "L50X5xxx", 5);
    EXPECT_EQ(fixed_id, REGISTERED_PROFILE_ID_BASE + 4);
    Get_Registered_Profile_by_Name_Fixed(&fixed_id, v, &count, &type, "U100", 4);
    EXPECT_EQ(fixed_id, REGISTERED_PROFILE_ID_BASE + 3);
    char field[10];
    const int wanted = REGISTERED_PROFILE_ID_BASE + 1;
    Get_Registered_Profile_by_Id_Fixed(&fixed_id, &wanted, v, &count, &type, field, 10);
    EXPECT_EQ(std::string(field, 10), "IPE300    ");
    int result = 0;
    Get_Rolled_Profile_Values_Fixed(&result, v, "IPE300", 6);
    EXPECT_EQ(result, -1);  // only through the profile manager
}

}  // namespace

namespace {

TEST(ProfileTableData, ShippedTableIsGeneratedFromTheDimensionTables) {
    // data/PROFIL must be exactly what tools/make_profile_table.py makes of data/profiles/.
    profile_test::TempFolder folder;
    const std::string output = folder.File("PROFIL");
    const std::string command = "python3 '" + std::string(STEGBLECH_SOURCE_DIR) +
                                "/tools/make_profile_table.py' --output '" + output + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string made = Read_File(output), shipped = Read_File(Table_Path());
    EXPECT_EQ(made.size(), shipped.size());
    EXPECT_TRUE(made == shipped) << "data/PROFIL is out of date: run tools/make_profile_table.py";
}

}  // namespace
