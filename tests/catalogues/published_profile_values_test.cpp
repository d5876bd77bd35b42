// Torsion and warping constants of the shipped rolled-profile table, and the centroid and
// plastic moduli of the channels, read through the library's lookup against the values printed
// in the steel makers' catalogues; each case names the catalogue it is taken from.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "catalogues/profile_database.h"
#include "catalogues/profile_table.h"
#include "profile_test_support.h"

namespace {

using profile_test::Source_Data_Folder;

// Value positions of a table record (docs/profile-database.md).
enum { CENTROID_FROM_WEB_BACK = 7, W_PL_Y = 16, W_PL_Z = 21, I_T = 23, I_W = 24 };

// Catalogues quoted by the cases.
const char* const SALES_PROGRAMME = "ArcelorMittal sales programme, EN 10365:2017";
const char* const SALES_PROGRAMME_ES = "ArcelorMittal sales programme, Spanish edition";
const char* const ORANGE_BOOK = "ArcelorMittal/SCI Orange Book, EN 1993-1-1 tables";
const char* const BLUE_BOOK = "Tata Steel/SCI Blue Book, EN 10210-2 and EN 10056-1";

// Printed values carry three or four significant digits; a value outside 2 % is a wrong
// value, not rounding.
const double PUBLISHED_TOLERANCE = 0.02;

struct Published {
    const char* name;
    int position;
    double value;  // cm-based as printed: cm, cm³, cm⁴, cm⁶
    const char* source;
};

using PublishedProfileValues = profile_test::ShippedTableTest;

void Expect_Published(const Published* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const Published& c = cases[i];
        const std::string id = std::string(c.name) + " value " + std::to_string(c.position) + " (" + c.source + ")";
        const ProfileTableRecord* r = Find_Profile_By_Name(c.name);
        ASSERT_NE(r, nullptr) << id;
        const std::string found(r->name);
        EXPECT_EQ(found.substr(0, found.find(' ')), c.name) << id;
        EXPECT_NEAR(r->values[c.position] / c.value, 1.0, PUBLISHED_TOLERANCE) << id << ": " << r->values[c.position];
    }
}

TEST_F(PublishedProfileValues, TorsionAndWarpingOfISections) {
    const Published cases[] = {
        {"HE100A", I_T, 5.24, SALES_PROGRAMME},       {"HE100A", I_W, 2.58e3, ORANGE_BOOK},
        {"HE400A", I_T, 189.0, SALES_PROGRAMME},      {"HE400A", I_W, 2.94e6, ORANGE_BOOK},
        {"HE1000A", I_T, 822.4, SALES_PROGRAMME},     {"HE1000A", I_W, 32.1e6, ORANGE_BOOK},
        {"HE100B", I_T, 9.25, SALES_PROGRAMME},       {"HE100B", I_W, 3.38e3, SALES_PROGRAMME_ES},
        {"HE200B", I_W, 171.1e3, SALES_PROGRAMME_ES}, {"HE300B", I_T, 185.0, SALES_PROGRAMME},
        {"HE300B", I_W, 1688e3, SALES_PROGRAMME_ES},  {"HE600B", I_W, 11.0e6, ORANGE_BOOK},
        {"HE200M", I_T, 259.4, SALES_PROGRAMME},      {"HE200M", I_W, 346e3, ORANGE_BOOK},
        {"HE1000M", I_T, 1701, SALES_PROGRAMME},      {"HE1000M", I_W, 43.0e6, ORANGE_BOOK},
        {"IPE100", I_T, 1.20, SALES_PROGRAMME},       {"IPE100", I_W, 350, ORANGE_BOOK},
        {"IPE300", I_T, 20.12, SALES_PROGRAMME},      {"IPE300", I_W, 126e3, ORANGE_BOOK},
        {"IPE600", I_T, 165.4, SALES_PROGRAMME},      {"IPE600", I_W, 2.85e6, ORANGE_BOOK},
        // IPN: tapered flanges, I_w of the catalogue as printed in units of 10³ cm⁶.
        {"I80", I_T, 0.87, SALES_PROGRAMME},          {"I140", I_W, 1.54e3, SALES_PROGRAMME_ES},
        {"IPN200", I_T, 13.5, SALES_PROGRAMME},       {"IPN200", I_W, 10.5e3, SALES_PROGRAMME_ES},
        {"I240", I_W, 28.7e3, SALES_PROGRAMME_ES},    {"I260", I_T, 33.5, SALES_PROGRAMME_ES},
        {"I300", I_T, 56.8, SALES_PROGRAMME},         {"I300", I_W, 91.8e3, SALES_PROGRAMME_ES},
        {"IPN400", I_T, 170, SALES_PROGRAMME},        {"I500", I_T, 402, SALES_PROGRAMME},
        {"I600", I_T, 787, SALES_PROGRAMME},
        // Halved sections: a cut at mid-height halves the parent's published I_t.
        {"1/2IPE300", I_T, 20.12 / 2, SALES_PROGRAMME}, {"1/2IPB300", I_T, 185.0 / 2, SALES_PROGRAMME},
        {"1/2I300", I_T, 56.8 / 2, SALES_PROGRAMME},
    };
    Expect_Published(cases, std::size(cases));
}

TEST_F(PublishedProfileValues, ChannelsWithTheirCentroidAndPlasticModuli) {
    const Published cases[] = {
        {"U50", I_T, 1.12, ORANGE_BOOK},
        {"U50", I_W, 30, ORANGE_BOOK},
        {"U80", I_T, 2.20, SALES_PROGRAMME},
        {"U80", I_W, 180, ORANGE_BOOK},
        {"U80", CENTROID_FROM_WEB_BACK, 1.45, SALES_PROGRAMME_ES},
        {"U80", W_PL_Y, 32.3, SALES_PROGRAMME},
        {"U80", W_PL_Z, 11.9, SALES_PROGRAMME},
        {"U200", I_T, 11.9, SALES_PROGRAMME},
        {"U200", I_W, 9.07e3, SALES_PROGRAMME_ES},
        {"U300", I_W, 69.1e3, ORANGE_BOOK},
        {"U350", I_T, 61.2, SALES_PROGRAMME},
        {"U350", CENTROID_FROM_WEB_BACK, 2.40, SALES_PROGRAMME},
        {"U350", W_PL_Y, 918, SALES_PROGRAMME},
        {"U350", W_PL_Z, 143, SALES_PROGRAMME},
        {"U400", I_T, 81.6, SALES_PROGRAMME},
        {"U400", I_W, 221e3, ORANGE_BOOK},
        {"U400", CENTROID_FROM_WEB_BACK, 2.65, SALES_PROGRAMME},
        {"U400", W_PL_Y, 1240, SALES_PROGRAMME},
        {"U400", W_PL_Z, 190, SALES_PROGRAMME},
    };
    Expect_Published(cases, std::size(cases));
}

TEST_F(PublishedProfileValues, TorsionOfAngles) {
    const Published cases[] = {
        {"L20X3", I_T, 0.038, BLUE_BOOK},   {"L30X3", I_T, 0.061, ORANGE_BOOK},
        {"L50X5", I_T, 0.45, ORANGE_BOOK},  {"L100X10", I_T, 6.97, ORANGE_BOOK},
        {"L110X10", I_T, 7.74, ORANGE_BOOK}, {"L150X15", I_T, 34.6, ORANGE_BOOK},
        {"L200X24", I_T, 182, ORANGE_BOOK},
    };
    Expect_Published(cases, std::size(cases));
}

TEST_F(PublishedProfileValues, TorsionOfHollowSectionsAndTubes) {
    const Published cases[] = {
        {"MSH50X50X4.0", I_T, 40.4, BLUE_BOOK},     {"MSH100X100X5.0", I_T, 439, BLUE_BOOK},
        {"MSH200X200X16.0", I_T, 10300, BLUE_BOOK}, {"MSH100X50X3.2", I_T, 93.4, BLUE_BOOK},
        {"MSH120X80X5.0", I_T, 401, BLUE_BOOK},     {"MSH250X150X10.0", I_T, 6090, BLUE_BOOK},
        {"R42.4X3.2", I_T, 15.2, BLUE_BOOK},        {"R88.9X5.0", I_T, 233, BLUE_BOOK},
        {"R168.3X10.0", I_T, 3130, BLUE_BOOK},      {"R508.0X12.5", I_T, 120000, BLUE_BOOK},
    };
    Expect_Published(cases, std::size(cases));
}

TEST(PublishedProfileTable, EveryOpenSectionHasTorsionAndEveryIAndChannelWarping) {
    // Channels were once shipped with I_w = 0; no open section may lack its constants.
    std::ifstream in(Source_Data_Folder() + "/PROFIL", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 0u);
    for (std::size_t at = 0; at + PROFILE_TABLE_RECORD_SIZE <= bytes.size(); at += PROFILE_TABLE_RECORD_SIZE) {
        const char letter = bytes[at + PROFILE_TABLE_RECORD_SIZE - 1];
        const std::string name = bytes.substr(at, bytes.find(' ', at) - at);
        const auto value = [&](int i) {
            return Profile_Float_From_Bytes(reinterpret_cast<const unsigned char*>(bytes.data()) + at + 16 + 4 * i);
        };
        if (letter == 'D' || letter == 'U' || letter == 'L' || letter == 'T') {
            EXPECT_GT(value(I_T), 0.0f) << name;
        }
        if (letter == 'D' || letter == 'U') {
            EXPECT_GT(value(I_W), 0.0f) << name;
        }
    }
}

}  // namespace
