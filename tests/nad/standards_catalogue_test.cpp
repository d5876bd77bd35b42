// Standards catalogue: names of the design codes and their literature references.
#include "nad/standards_catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "nad_fixture.h"

namespace {

using StandardsCatalogue = NADFixture;

std::vector<std::string> References(int type) {
    const char* lines[STANDARD_REFERENCE_LINES] = {};
    int n = Get_Standard_References(type, lines);
    return std::vector<std::string>(lines, lines + n);
}

}  // namespace

TEST_F(StandardsCatalogue, NamesInTheirFourForms) {
    struct Case {
        int type, with_edition, short_flag;
        const char* name;
    } cases[] = {
        {24, 1, 0, "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)"},
        {24, 0, 1, "EC 3-1-5"},
        {24, 1, 1, "EC 3-1-5 (10.19)"},
        {12, 0, 0, "EN 1993-1-1 (EC 3, Hochbau)"},
        {13, 0, 0, "EN 1993-1-8 (EC 3, Anschlüsse)"_cp},
        {26, 0, 0, "EN 1993-1-9 (EC 3, Ermüdung)"_cp},
        {27, 1, 1, "EC 3-6 (12.10)"},
        {29, 0, 0, "EN 1999-1-1 (EC 9)"},
        {31, 0, 0, "EN 1993-1-2 (EC 3, Brandfall)"},
        {1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
        {3, 0, 1, "ÖN B 4700"_cp},
        {14, 1, 0, ""},
        {35, 0, 0, ""},
        {-1, 0, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(Get_Standard_Short_Name(c.type, c.with_edition, c.short_flag), c.name) << c.type;
}

TEST_F(StandardsCatalogue, EditionSwitchesChangeOnlyTheirCodes) {
    static const int edition = 1;
    Set_Standards_Edition(&edition);
    EXPECT_STREQ(Get_Standard_Short_Name(12, 1, 0), "EN 1993-1-1 (EC 3, Hochbau, 04.25)");
    EXPECT_STREQ(Get_Standard_Short_Name(13, 1, 1), "EC 3-1-8 (04.25)");
    EXPECT_STREQ(Get_Standard_Short_Name(24, 1, 1), "EC 3-1-5 (10.19)");
    EXPECT_EQ(References(12)[2], "  Deutsche Fassung EN 1993-1-1:2022, Ausgabe April 2025");
    EXPECT_EQ(References(13).size(), 3u);
    EXPECT_EQ(References(24).size(), 3u);
    Set_Standards_Edition(nullptr);
    Set_Older_Concrete_Editions(0);
    EXPECT_STREQ(Get_Standard_Short_Name(1, 1, 0), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(Get_Standard_Short_Name(2, 1, 1), "DIN-Fb 102 (3.09)");
    EXPECT_EQ(References(1)[1], "  Ausgabe August 2008");
    static const int prestandard = 1;
    Set_Prestandard_Fire_Edition(&prestandard);
    EXPECT_EQ(References(10)[0].rfind("ENV 1992-1-2, Eurocode 2 (Vornorm)", 0), 0u);
}

TEST_F(StandardsCatalogue, GermanAnnexIsCitedOnlyForTheGermanSet) {
    std::vector<std::string> german = References(12);
    ASSERT_EQ(german.size(), 5u);
    EXPECT_EQ(german[0], "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -");
    EXPECT_EQ(german[3], "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014"_cp);
    EXPECT_EQ(german[4], "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022");
    EXPECT_EQ(References(29).size(), 5u);

    Select_NAD_By_Name("EC-Standardparameter");
    std::vector<std::string> neutral = References(12);
    ASSERT_EQ(neutral.size(), 4u);  // ends with the amendment A1
    EXPECT_EQ(neutral[3], german[3]);
    EXPECT_EQ(References(29).size(), 3u);
}

TEST_F(StandardsCatalogue, WhichTypesHaveNamesAndWhichHaveReferences) {
    for (int type : {14, 15, 17, 18, 19, 20, 28, 30, 35}) {
        EXPECT_STREQ(Get_Standard_Short_Name(type, 0, 0), "") << type;
        EXPECT_GE(References(type).size(), 1u) << type;
        EXPECT_NE(References(type)[0], "") << type;
    }
    for (int type : {6, 7}) {
        EXPECT_STRNE(Get_Standard_Short_Name(type, 0, 1), "") << type;
        EXPECT_EQ(References(type).size(), 0u) << type;
    }
    std::vector<std::string> beyond = References(36);
    ASSERT_EQ(beyond.size(), 1u);
    EXPECT_EQ(beyond[0], "");
}

TEST_F(StandardsCatalogue, NoReferenceLineIsCut) {
    static const int edition = 1;
    for (int pass = 0; pass < 2; ++pass) {
        Set_Standards_Edition(pass ? &edition : nullptr);
        Set_Older_Concrete_Editions(pass ? 0 : 1);
        Set_Prestandard_Fire_Edition(pass ? &edition : nullptr);
        for (int type = 0; type <= 35; ++type)
            for (const std::string& line : References(type)) {
                EXPECT_LT(line.size(), static_cast<std::size_t>(STANDARD_REFERENCE_WIDTH - 1)) << type;
                EXPECT_TRUE(line.size() < 2 || line.back() != ' ') << type << ": " << line;
            }
    }
}
