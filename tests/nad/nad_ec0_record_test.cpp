// EN 1990 record: section bytes, round trip, the older layouts 2 to 4, compare tolerance.
#include "nad/nad_ec0_record.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

std::string Written(const NADEC0Record& record) {
    return Text_Written_By([&](FILE* f) { EXPECT_GT(Write_NAD_EC0(f, &record), 0); });
}

void Read_Into(const std::string& text, NADEC0Record* record) {
    Read_From_Text(text, [&](FILE* f) { return Read_NAD_EC0(f, record, 1); });
}

std::string Line_Of(double a, double b) {
    char line[64];
    std::snprintf(line, sizeof line, " %.2f %.2f\n", a, b);
    return line;
}

// A section head of the given version: building pairs 1.01 .. 1.28, building triples
// r/10 + (0.01, 0.02, 0.03), then the version line (none for version < 0).
std::string Head_Of_Section(int version) {
    std::string text;
    for (int i = 0; i < 28; ++i) text += Line_Of(1.01 + 0.01 * i, 0.5);
    for (int r = 0; r < 12; ++r) {
        char line[64];
        std::snprintf(line, sizeof line, " %.2f %.2f %.2f\n", r / 10.0 + 0.01, r / 10.0 + 0.02, r / 10.0 + 0.03);
        text += line;
    }
    if (version >= 0) text += " " + std::to_string(version) + "\n";
    return text;
}

// The psi triples of road, foot and railway bridges and the factor a, all 0.33.
std::string Psi_Tail() {
    std::string text;
    for (int i = 0; i < 14 + 7 + 31 + 1; ++i) text += " 0.33 0.33 0.33\n";
    return text;
}

}  // namespace

TEST(NadEc0Record, WritesTheSectionLayout) {
    NADEC0Record record;
    Reset_NAD_EC0(&record);
    std::string text = Written(record);
    // 28 building pairs, 12 building triples, the version, 60 bridge pairs, 14 + 7 + 31 triples,
    // the factor a: 154 lines; then the seismic psi2 column without line end.
    int lines = 0;
    for (char c : text) lines += c == '\n';
    EXPECT_EQ(lines, 154);
    EXPECT_EQ(text.substr(0, 22), " 1.35 1.00\n 1.50 0.00\n");
    EXPECT_NE(text.find("\n 0.80 0.70 0.50\n 5\n 1.35 1.00\n"), std::string::npos);  // other actions, version
    EXPECT_NE(text.find("\n 0.80 0.70 0.60\n 0.30 0.60 0.80 0.60 0.30 0.00 0.50 0.50 0.00 0.00 1.00 0.50"),
              std::string::npos);
    EXPECT_EQ(text.back(), '0');
}

TEST(NadEc0Record, WritesAndReadsBackEqual) {
    NADEC0Record a, b;
    Reset_NAD_EC0(&a);
    a.bridge_factors[EC0_SEISMIC][EC0_BRIDGE_PEDESTRIAN_TRAFFIC][EC0_SUP] = 1.11;
    a.building_psi[EC0_SNOW_UP_TO_1000_M][EC0_PSI2_SEISMIC] = 0.44;
    a.railway_a[EC0_THREE_OR_MORE_TRACKS] = 0.55;
    Reset_NAD_EC0(&b);
    Read_Into(Written(a), &b);
    EXPECT_EQ(b.version, 5);
    EXPECT_EQ(Compare_NAD_EC0(&a, &b), 0);
    EXPECT_DOUBLE_EQ(b.bridge_factors[EC0_SEISMIC][EC0_BRIDGE_PEDESTRIAN_TRAFFIC][EC0_SUP], 1.11);
    EXPECT_DOUBLE_EQ(b.building_psi[EC0_SNOW_UP_TO_1000_M][EC0_PSI2_SEISMIC], 0.44);
}

TEST(NadEc0Record, ValuesAreStoredWithTwoDecimals) {
    NADEC0Record a, b;
    Reset_NAD_EC0(&a);
    a.road_bridge_psi[EC0_ROAD_GR1A_TANDEM][EC0_PSI0] = 0.7468;
    Reset_NAD_EC0(&b);
    Read_Into(Written(a), &b);
    EXPECT_DOUBLE_EQ(b.road_bridge_psi[EC0_ROAD_GR1A_TANDEM][EC0_PSI0], 0.75);
}

// Version 3: 14 bridge pairs per situation (no footbridge pair); the footbridge pair is the
// road-traffic pair of the same situation; the seismic psi2 column keeps its values.
TEST(NadEc0Record, VersionThreeCopiesRoadTrafficIntoFootbridges) {
    std::string text = Head_Of_Section(3);
    for (int s = 0; s < 4; ++s)
        for (int k = 0; k < 15; ++k)
            if (k != 7) text += Line_Of(2.0 + s + 0.01 * k, 0.1 * s);
    text += Psi_Tail();
    NADEC0Record r;
    Reset_NAD_EC0(&r);
    r.building_psi[EC0_CATEGORY_F][EC0_PSI2_SEISMIC] = 0.99;
    Read_Into(text, &r);
    EXPECT_EQ(r.version, 3);
    for (int s = 0; s < 4; ++s) {
        EXPECT_DOUBLE_EQ(r.bridge_factors[s][EC0_BRIDGE_ROAD_TRAFFIC][EC0_SUP], 2.06 + s) << s;
        EXPECT_DOUBLE_EQ(r.bridge_factors[s][EC0_BRIDGE_PEDESTRIAN_TRAFFIC][EC0_SUP], 2.06 + s) << s;
        EXPECT_DOUBLE_EQ(r.bridge_factors[s][EC0_BRIDGE_PEDESTRIAN_TRAFFIC][EC0_INF], 0.1 * s) << s;
        EXPECT_DOUBLE_EQ(r.bridge_factors[s][EC0_BRIDGE_RAIL_TRAFFIC][EC0_SUP], 2.08 + s) << s;
        EXPECT_DOUBLE_EQ(r.bridge_factors[s][EC0_BRIDGE_SEISMIC][EC0_SUP], 2.14 + s) << s;
    }
    EXPECT_DOUBLE_EQ(r.building_factors[EC0_SERVICEABILITY][EC0_BUILDING_SEISMIC][EC0_SUP], 1.28);
    EXPECT_DOUBLE_EQ(r.building_psi[EC0_OTHER_ACTIONS][EC0_PSI2], 1.13);
    EXPECT_DOUBLE_EQ(r.building_psi[EC0_CATEGORY_F][EC0_PSI2_SEISMIC], 0.99);
    EXPECT_DOUBLE_EQ(r.railway_a[EC0_THREE_OR_MORE_TRACKS], 0.33);
}

TEST(NadEc0Record, VersionFourHasNoSeismicColumn) {
    std::string text = Head_Of_Section(4);
    for (int i = 0; i < 60; ++i) text += Line_Of(1.7, 0.2);
    text += Psi_Tail() + "\n\n#EC2\n 1 2 1 2";
    NADEC0Record r;
    Reset_NAD_EC0(&r);
    Read_Into(text, &r);
    EXPECT_EQ(r.version, 4);
    EXPECT_DOUBLE_EQ(r.bridge_factors[EC0_SERVICEABILITY][EC0_BRIDGE_SEISMIC][EC0_SUP], 1.7);
    EXPECT_DOUBLE_EQ(r.building_psi[EC0_SNOW_UP_TO_1000_M][EC0_PSI2_SEISMIC], 0.50);  // default seismic psi2 of snow
    EXPECT_DOUBLE_EQ(r.building_psi[EC0_CATEGORY_A_B][EC0_PSI2_SEISMIC], 0.30);
}

TEST(NadEc0Record, SectionWithoutVersionLineStopsAfterTheBuildingFactors) {
    NADEC0Record r;
    Reset_NAD_EC0(&r);
    Read_Into(Head_Of_Section(-1) + "\n\n#EC2\n", &r);
    EXPECT_EQ(r.version, 2);
    EXPECT_DOUBLE_EQ(r.building_factors[EC0_PERSISTENT][EC0_BUILDING_PERMANENT][EC0_SUP], 1.01);
    EXPECT_DOUBLE_EQ(r.building_psi[EC0_CATEGORY_A_B][EC0_PSI1], 0.02);
    EXPECT_DOUBLE_EQ(r.bridge_factors[EC0_PERSISTENT][EC0_BRIDGE_PERMANENT][EC0_SUP], 1.35);  // untouched
}

TEST(NadEc0Record, CompareToleranceAndCopy) {
    NADEC0Record a, b;
    Reset_NAD_EC0(&a);
    Reset_NAD_EC0(&b);
    b.version = 5;
    EXPECT_EQ(Compare_NAD_EC0(&a, &b), 0);
    b.railway_bridge_psi[EC0_RAIL_CONSTRUCTION][EC0_PSI2] = 1.0001;
    EXPECT_EQ(Compare_NAD_EC0(&a, &b), 0);
    b.railway_bridge_psi[EC0_RAIL_CONSTRUCTION][EC0_PSI2] = 1.0002;
    EXPECT_EQ(Compare_NAD_EC0(&a, &b), 1);
    b.version = 3;
    Copy_NAD_EC0(&a, &b);
    EXPECT_EQ(a.version, 0);
    EXPECT_EQ(Compare_NAD_EC0(&a, &b), 0);
}

// The old single-file store: a block behind " Lastfaktoren <b>"; b = 0 holds only the seven
// persistent building pairs before the building triples.
TEST(NadEc0Record, OldStoreBlockWithBlockVersionZero) {
    std::string block = " EC5 Parameter\n Lastfaktoren 0\n";
    for (int k = 0; k < 7; ++k) block += Line_Of(1.1 + 0.01 * k, 0.9);
    for (int r = 0; r < 12; ++r) block += " 0.11 0.22 0.33\n";
    block += "#NAD 19\n";
    NADEC0Record r;
    Reset_NAD_EC0(&r);
    EXPECT_EQ(Read_From_Text(block, [&](FILE* f) { return Read_NAD_EC0(f, &r, 0); }), 0);
    EXPECT_EQ(r.version, 2);
    EXPECT_DOUBLE_EQ(r.building_factors[EC0_PERSISTENT][EC0_BUILDING_SEISMIC][EC0_SUP], 1.16);
    EXPECT_DOUBLE_EQ(r.building_factors[EC0_PERSISTENT][EC0_BUILDING_SEISMIC][EC0_INF], 0.9);
    // accidental pairs untouched
    EXPECT_DOUBLE_EQ(r.building_factors[EC0_ACCIDENTAL][EC0_BUILDING_PERMANENT][EC0_SUP], 1.00);
    EXPECT_DOUBLE_EQ(r.building_psi[EC0_OTHER_ACTIONS][EC0_PSI2], 0.33);
    EXPECT_DOUBLE_EQ(r.building_psi[EC0_OTHER_ACTIONS][EC0_PSI2_SEISMIC], 0.50);
}

TEST(NadEc0Record, OldStoreBlockWithoutLoadFactorsLeavesTheRecord) {
    NADEC0Record r;
    Reset_NAD_EC0(&r);
    r.version = 5;
    FILE* f = Stream_Of(" EC5 Parameter\n 17 0\n#NAD 20\n Lastfaktoren 1\n 9.9 9.9\n");
    EXPECT_EQ(Read_NAD_EC0(f, &r, 0), 1);
    EXPECT_EQ(Rest_Of(f), " EC5 Parameter\n 17 0\n#NAD 20\n Lastfaktoren 1\n 9.9 9.9\n");
    std::fclose(f);
    EXPECT_EQ(r.version, 5);
    EXPECT_DOUBLE_EQ(r.building_factors[EC0_PERSISTENT][EC0_BUILDING_PERMANENT][EC0_SUP], 1.35);
}

TEST(NadEc0Record, StatusOfDamagedAndNewerSections) {
    NADEC0Record a, r;
    Reset_NAD_EC0(&a);
    std::string text = Written(a);
    Reset_NAD_EC0(&r);
    auto read = [&](FILE* f) { return Read_NAD_EC0(f, &r, 1); };
    EXPECT_EQ(Read_From_Text(text.substr(0, text.size() / 2), read), 1);
    std::string newer = text;
    newer.replace(newer.find("\n 5\n"), 4, "\n 6\n");
    EXPECT_EQ(Read_From_Text(newer, read), 2);
}
