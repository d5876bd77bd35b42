// The print lists of the shipped example positions (examples/160, 162, 163) at the detail levels
// 0 (minimal), 1 (standard) and 2 (detailed), and of 160 also at level 3 (the result table of the
// combinations), compared byte for byte with reviewed files in tests/shell/expected/.  The
// engineering values in them were checked by hand when the files were reviewed (see the example
// notes in tests/shell/example_positions_test.cpp); with STEGBLECH_UPDATE_EXPECTED set the files
// are written anew: render them (build/stegblech-pdf) and review them before keeping them.
#include <cstdio>
#include <string>

#include "printlist/figure_render.h"
#include "shell/position_fixture.h"

namespace {

std::string Example_Path(int application) {
    return std::string(STEGBLECH_SOURCE_DIR) + "/examples/" + std::to_string(application) + "/P001_01.INP";
}

}  // namespace

class ExamplePrintLists : public PositionFixture {};

TEST_F(ExamplePrintLists, MatchTheReviewedFiles) {
    const struct {
        int application;
        int level;
        const char* verdict;  // a text the list must hold (code page 850)
    } cases[] = {
        {160, 0, nullptr},
        {160, 1, "Maximale Ausnutzung"},
        {160, 2, "Maximale Ausnutzung"},
        {160, 3, "Ausnutzungen"},
        {162, 0, nullptr},
        {162, 1, "Ermüdungsnachweis"_cp},
        {162, 2, "Nachweis der Kerbspannungen"},
        {163, 0, nullptr},
        {163, 1, "Stegpressung (GZT)"},
        {163, 2, "Querlastbeulen (GZT)"},
    };
    for (const auto& c : cases) {
        Free_Position_Record(&record);
        record = PositionRecord{};
        Use_Application(c.application);
        FILE* f = std::fopen(Example_Path(c.application).c_str(), "r");
        ASSERT_NE(f, nullptr) << c.application;
        ASSERT_EQ(Read_Position_Input(f, &record), POSITION_INPUT_READ) << c.application;
        Read_Position_NAD(f);
        std::fclose(f);
        record.print_settings.detail_level = c.level;
        Reset_OLI_Heading_Writer();  // each list numbers its chapters from 1, as a run does
        const std::string text = Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
        EXPECT_EQ(record.check_error, 0) << c.application << " level " << c.level;
        EXPECT_EQ(record.print_settings.detail_level, c.level);
        if (c.verdict != nullptr) {
            EXPECT_NE(text.find(c.verdict), std::string::npos) << c.application << " level " << c.level;
        }
        Expect_Matches_Expected_File_In(
            "shell", text, "example_" + std::to_string(c.application) + "_level" + std::to_string(c.level) + ".oli");
    }
}
