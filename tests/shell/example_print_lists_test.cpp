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

class ExamplePrintLists : public PositionFixture {
protected:
    // The print list of the shipped example at the detail level, as the batch run writes it.
    std::string List_Of_Example(int application, int level) {
        Free_Position_Record(&record);
        record = PositionRecord{};
        Use_Application(application);
        FILE* f = std::fopen(Example_Path(application).c_str(), "r");
        EXPECT_NE(f, nullptr) << application;
        if (f == nullptr) return "";
        EXPECT_EQ(Read_Position_Input(f, &record), POSITION_INPUT_READ) << application;
        Read_Position_NAD(f);
        std::fclose(f);
        record.print_settings.detail_level = level;
        Reset_OLI_Heading_Writer();
        return Print_List_Of([&](FILE* s) { Calculate_Position(&record, s, 0); });
    }
};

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

// The wheel load of the fatigue example (examples/162) worked by hand.  HE 400 A: t_w 11, t_f 19,
// r 27 mm; rail A 75 worn by 25 %: h_r 76.2 mm, foot b_r 200 mm, A_r 65.0 cm², I_r 381 cm⁴,
// fixed shear-rigid; F_z,Ed = 110 kN.
//   EN 1993-6 Table 5.1: b_eff = b_r + h_r + t_f = 200 + 76.2 + 19 = 295.2 mm (not above b = 300),
//   A_f = 295.2 · 19 = 5608.8 mm², I_f,eff = 295.2 · 19³ / 12 = 168 731 mm⁴; the centroid of rail
//   (at h_r/2) and flange strip from the rail top z_c = (6500 · 38.1 + 5608.8 · 85.7) / 12 108.8 =
//   60.148 mm; I_rf = 3 810 000 + 6500 · 22.048² + 5608.8 · 25.552² + 168 731 = 10 800 486 mm⁴
//   = 1080.05 cm⁴; l_eff = 3.25 · (I_rf / t_w)^(1/3) = 3.25 · 99.392 = 323.0 mm.
//   Load lengths: s_s = l_eff - 2 t_f = 285.0 mm at the flange's outer face, s_w = l_eff + 2 r =
//   377.0 mm at the root of the web.
//   Local stresses (EN 1993-6 5.7.1, 5.7.2): at the rail σ_oz = -110 000 / (285.02 · 11) =
//   -35.1 N/mm², τ_o = 0.2 · 35.08 = 7.0 N/mm²; at the web σ_oz = -110 000 / (377.02 · 11) =
//   -26.5 N/mm², τ_o = 5.3 N/mm².
//   Web points 5 and 16 (no global shear): Δσ_z,Ed = 26.52, Δτ_Ed = 2 · 5.305 = 10.61 N/mm²;
//   with λ of class S3 for the wheel passages (EN 1993-6 Table 2.12: λ_σ 0.397, λ_τ 0.575):
//   Δσ_z,f = 0.397 · 26.52 = 10.5 N/mm², Δτ_f = 0.575 · 10.61 = 6.1 N/mm²; γ_Mf = 1.15 with
//   Δσ_C 160 and Δτ_C 100 N/mm²: U_Δσz = 1.15 · 10.53 / 160 = 0.076, U_Δτ = 1.15 · 6.10 / 100 = 0.070.
TEST_F(ExamplePrintLists, FatigueExampleWheelLoadWorkedByHand) {
    const std::string text = List_Of_Example(162, 2);
    EXPECT_EQ(record.check_error, 0);
    const struct {
        const char* what;
        const char* line;  // code page 850
    } cases[] = {
        {"F_z,Ed", "vertikale Radlast F╬\\z,Ed╬r = 110.0 kN"_cp},
        {"I_rf", "I╬\\rf╬r = 1080.05 cm"_cp},
        {"l_eff", "(I╬\\rf╬r/t╬\\w╬r)╬/1/3╬r = 323.0 mm"_cp},
        {"s_s", "s╬\\s╬r = l╬\\eff╬r - 2╬/.╬rt╬\\f╬r = 285.0 mm"_cp},
        {"s_w", "s╬\\w╬r = l╬\\eff╬r + 2╬/.╬rr = 377.0 mm"_cp},
        {"rail", "an der Schiene ╠╬\\oz╬r = -35.1 N/mm², Í╬\\o╬r = 7.0 N/mm²"_cp},
        {"web", "am Trägersteg ╠╬\\oz╬r = -26.5 N/mm², Í╬\\o╬r = 5.3 N/mm²"_cp},
        {"ranges", "úÍ╬\\Ed╬r = 10.6 N/mm²╬tú╠╬\\z,Ed╬r = 26.5 N/mm²"_cp},
        {"fatigue ranges", "úÍ╬\\f╬r = 6.1 N/mm²╬tú╠╬\\z,f╬r = 10.5 N/mm²"_cp},
        {"U shear", "U╬\\úÍ╬r = 0.070"_cp},
        {"U local", "U╬\\ú╠z╬r = 0.076"_cp},
    };
    for (const auto& c : cases) EXPECT_NE(text.find(c.line), std::string::npos) << c.what;
}
