// EN 1996-1-1 print table: the German set byte for byte and the rows of the display switches.
#include "nad/nad_ec6_print.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "nad_print_fixture.h"

namespace {

using NadEc6Print = NADPrintFixture;

const std::string kHead = "#LAYOUT flags 0x380\n#LAYOUT reserve 6\n" + Parameter_Heading_Text("Deutschland") +
                          Code_Title_Text("EN 1996-1-1 (EC 6)") + "#LAYOUT margins 1 0 0\n" + kChapterHeadText;

}  // namespace

TEST_F(NadEc6Print, GermanSetWithEveryRule) {
    Print_NAD_EN1996_1_1(out.stream());
    EXPECT_EQ(out.Text(),
              kHead +
                  " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n"_cp
                  "                                            im Grenzzustand der Tragfähigkeit für die\n"_cp
                  "              └╬\\M╬r = 1.50                     - ständige und vorübergehende Bemessungssituation\n"_cp
                  "              └╬\\M╬r = 1.30                     - außergewöhnliche Bemessungssituation\n"_cp
                  "              └╬\\M╬r = 1.20                     - Erdbeben-Bemessungssituation\n"_cp
                  " 2.4.4        └╬\\M╬r = 1.00                     im Grenzzustand der Gebrauchstauglichkeit\n"_cp
                  "#END_OF_TEXT\n");
}

TEST_F(NadEc6Print, RowsFollowTheDisplaySwitches) {
    struct Case {
        const char* nads;
        bool persistent, accidental;
    } cases[] = {
        {"#NADS -1\n 0 0 0 0 0 0 10 0 0 0\n", true, false},
        {"#NADS -1\n 0 0 0 0 0 0 01 0 0 0\n", false, false},
        {"#NADS -1\n 0 0 0 0 0 0 11 0 0 0\n", true, true},
        {"#NADS 5\n", true, false},  // no rule strings: the seismic rows belong to 94 and 100 only
    };
    for (const auto& c : cases) {
        Reset_NAD_Display_Options();
        Use_Rules(c.nads);
        PrintListCapture print;
        Print_NAD_EN1996_1_1(print.stream());
        std::string text = print.Text();
        EXPECT_EQ(Has(text, "ständige und vorübergehende"_cp), c.persistent) << c.nads;
        EXPECT_EQ(Has(text, " 2.4.4 "), c.persistent) << c.nads;
        EXPECT_EQ(Has(text, "Erdbeben-Bemessungssituation"), c.accidental) << c.nads;
        EXPECT_EQ(text.substr(text.size() - 13), "#END_OF_TEXT\n") << c.nads;
    }
}
