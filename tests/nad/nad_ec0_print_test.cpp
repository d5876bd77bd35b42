// EN 1990 print tables: the buildings block of the German set byte for byte, the bridge block's
// layout, its railway table with the factor a, and the display rules of both blocks.
#include "nad/nad_ec0_print.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "nad_print_fixture.h"

namespace {

using NadEc0Print = NADPrintFixture;

std::string Format(const char* format, const char* text, double a, double b) {
    char line[200];
    std::snprintf(line, sizeof line, format, text, a, b);
    return line;
}

std::string Factor_Table(const char* situation, const std::string& rows) {
    return "#SHOWTABLE\n0 1 1\n ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der "_cp + std::string(situation) +
           "\n1 0 -1 -1 2\n 34 40\n Einwirkungsart                     └╬\\Fsup╬r └╬\\Finf╬r\n"_cp + rows +
           "#END_OF_TEXT\n";
}

const char* const kRow = " %-33s %5.2lf %5.2lf\n";

std::string Building_Rows(int last, double permanent_sup, double variable_sup, double liquid_sup) {
    std::string rows = Format(kRow, "ständige Lasten"_cp, permanent_sup, 1.0) +
                       Format(kRow, "veränderliche Lasten"_cp, variable_sup, 0.0) +
                       Format(kRow, "Flüssigkeitsdruck/Maschinenlasten"_cp, liquid_sup, 0.0) +
                       Format(kRow, "Zwang", 1.0, 0.0) + Format(kRow, "Vorspannung", 1.0, 1.0);
    if (last == 5) rows += Format(kRow, "außergewöhnliche Einwirkungen"_cp, 1.0, 1.0);
    if (last == 6) rows += Format(kRow, "Erdbeben", 1.0, 1.0);
    return rows;
}

}  // namespace

// The German values of DIN EN 1990/NA for buildings (gamma_G 1.35 / 1.00, gamma_Q 1.50, psi of
// table NA.A.1.1).
TEST_F(NadEc0Print, GermanBuildingsBlockIsByteExact) {
    Use_Rules("#NADS -1\n 10 0 0 0 0 0 0 0 0 0\n");  // buildings only
    Print_NAD_EN1990(out.stream());
    std::string expected =
        "#LAYOUT flags 0x380\n#LAYOUT reserve 6\n"
        "#SHOWTABLE\n1 1 0\n Lastfaktoren (Hochbau) des nationalen Anhangs\n Deutschland\n0 0 -1 -1\n#END_OF_TEXT\n"
        "#LAYOUT ypos 1 -0.5\n#LAYOUT store 4\n#LAYOUT margins 1 0 0\n" +
        Factor_Table("ständigen und vorübergehenden Bemessungssituation"_cp, Building_Rows(4, 1.35, 1.50, 1.35)) +
        "#LAYOUT restore 4\n#LAYOUT margins 65537 9.5 0\n" +
        Factor_Table("außergewöhnlichen Bemessungssituation"_cp, Building_Rows(5, 1.0, 1.0, 1.0)) +
        "#LAYOUT ypos 4 0\n#LAYOUT margins 1 0 0\n#LAYOUT reserve 5\n#LAYOUT store 4\n" +
        Factor_Table("Erdbebenbemessungssituation", Building_Rows(6, 1.0, 1.0, 1.0)) +
        "#LAYOUT restore 4\n#LAYOUT margins 65537 9.5 0\n" +
        Factor_Table("Gebrauchstauglichkeits- und Ermüdungsnachweise"_cp, Building_Rows(4, 1.0, 1.0, 1.0)) +
        "#LAYOUT ypos 4 0\n#LAYOUT margins 1 0 0\n#LAYOUT reserve 8\n"
        "#SHOWTABLE\n0 1 1\n ╬HKombinationsbeiwerte\n"_cp
        " Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die Erdbebenbemessungssituation\n"_cp
        "1 0 -1 -1 4\n 30 41 47 53\n"
        " Einwirkung                     Kategorie   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n"_cp
        " Wohn-, Büroräume                 A, B     0.70  0.50  0.30  0.30\n"_cp
        " Versammlungs-, Verkaufsräume     C, D     0.70  0.70  0.60  0.60\n"_cp
        " Lagerräume                         E      1.00  0.90  0.80  0.80\n"_cp
        " Fahrzeuge bis 30 kN                F      0.70  0.70  0.60  0.60\n"
        " Fahrzeuge bis 160 kN               G      0.70  0.50  0.30  0.30\n"
        " Dächer                             H      0.00  0.00  0.00  0.00\n"_cp
        " Schnee/Eis bis 1000 m ü.NN                0.50  0.20  0.00  0.50\n"_cp
        " Schnee/Eis über 1000 m ü.NN               0.70  0.50  0.20  0.50\n"_cp
        " Wind                                      0.60  0.20  0.00  0.00\n"
        " Temperatur                                0.60  0.50  0.00  0.00\n"
        " Baugrundsetzungen                         1.00  1.00  1.00  1.00\n"
        " sonstige Einwirkungen                     0.80  0.70  0.50  0.50\n"
        "#END_OF_TEXT\n"
        "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n"
        " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n"_cp
        "            sind nicht Teil der EN 1990 (Eurocode).\n"
        "#END_OF_TEXT\n#LAYOUT reset_max_margin\n";
    EXPECT_EQ(out.Text(), expected);
}

TEST_F(NadEc0Print, BridgeBlockAlone) {
    Use_Rules("#NADS -1\n 01 0 0 0 0 0 0 0 0 0\n");  // bridges only: it starts the print
    NADEC0Record* r = Get_NAD_EC0();
    r->railway_bridge_psi[EC0_RAIL_LM71][EC0_PSI1] = 0.55;  // the stored marker never shows: "a" stands there
    r->railway_a[EC0_TWO_TRACKS] = 0.75;
    Print_NAD_EN1990(out.stream());
    std::string text = out.Text();
    EXPECT_EQ(text.find("#LAYOUT flags 0x380\n#LAYOUT reserve 6\n"
                        "#SHOWTABLE\n1 0 0\n Nationale Anhänge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n"_cp
                        "#SHOWTABLE\n1 1 0\n Lastfaktoren (Brückenbau) des nationalen Anhangs\n Deutschland\n"_cp),
              0u)
        << text;
    EXPECT_FALSE(Has(text, "Hochbau"));
    // Kinds 0 to 10 and 12 per situation; construction (11), accidental (13) and seismic (14) stay out.
    EXPECT_TRUE(Has(text, " Schienenverkehr Lastgruppe 11 bis 31   1.45  0.00\n"
                          " Schienenverkehr Lastgr. 16, 17, SW/2   1.20  0.00\n"
                          " veränderliche Lasten                   1.50  0.00\n"_cp
                          " Temperatur                             1.50  0.00\n#END_OF_TEXT\n"_cp));
    EXPECT_FALSE(Has(text, " Bauausführung                          1.50  0.00\n"_cp));
    EXPECT_FALSE(Has(text, "außergwöhnliche"_cp));
    EXPECT_TRUE(Has(text, "#END_OF_TEXT\n#LAYOUT ypos 4 0\n#LAYOUT margins 1 0 0\n#LAYOUT store 4\n#LAYOUT reserve 11\n"));
    EXPECT_TRUE(Has(text, " gr1a Doppelachse                   0.75  0.75  0.00\n"));
    EXPECT_TRUE(Has(text, " gr1╬\\ ╬r                               0.40  0.40  0.00\n"_cp));
    EXPECT_TRUE(Has(text, "#END_OF_TEXT\n#LAYOUT restore 4\n#LAYOUT margins 65537 9 0\n#LAYOUT reserve 12\n"));
    EXPECT_TRUE(Has(text, " LM 71                               0.80   a    0.00\n"
                          " SW/0                                0.80   a    0.00\n"));
    EXPECT_TRUE(Has(text, " Horizontaler Erddruck infolge       0.80   a    0.00\n"
                          " Überschreitung der Verkehrslasten \n"_cp));
    EXPECT_TRUE(Has(text, " Allgemeine Lasten aus               0.80  0.50  0.00\n"
                          " Instandhaltung für Dienstgehwege  \n"_cp));
    // Its text holds two more mark-up bytes and gets a column of 40.
    EXPECT_TRUE(Has(text, std::string(" F╬\\W╬/**   ╬r"_cp) + std::string(27, ' ') + "  1.00  0.00  0.00\n"_cp));
    EXPECT_TRUE(Has(text, " ╬Ha ╬r 0.80 wenn nur 1 Gleis belastet wird\n"_cp
                          "    0.75 wenn 2 Gleise gleichzeitg belastet werden\n"_cp));
    std::string end = "    belastet werden\n#END_OF_TEXT\n#LAYOUT margins 1 0 0\n#LAYOUT reset_max_margin\n";
    ASSERT_GT(text.size(), end.size());
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

TEST_F(NadEc0Print, EveryRuleShownPrintsBothBlocksWithoutTheOptimisedHeading) {
    Use_Rules("no section of national-annex rules\n");  // the application is not in the catalogue
    Print_NAD_EN1990(out.stream());
    std::string text = out.Text();
    std::size_t buildings = text.find("Lastfaktoren (Hochbau)");
    std::size_t bridges = text.find("Lastfaktoren (Brückenbau)"_cp);
    ASSERT_NE(buildings, std::string::npos);
    ASSERT_NE(bridges, std::string::npos);
    EXPECT_LT(buildings, bridges);
    EXPECT_FALSE(Has(text, "Nationale Anhänge zu den Eurocodes"_cp));
    PrintListCapture none;
    Print_NAD_EN1990(nullptr);
    EXPECT_EQ(none.Text(), "");
}
