// The calculation driver: rows checked and skipped, the result table, the governing values and
// the verdict lines of the final result, the detail level kept, and a null stream that computes
// the same governing values without writing anything.
#include "shell/calculation_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "crane_runway/crane_runway.h"
#include "plate_buckling/plate_buckling.h"
#include "printlist/printlist.h"
#include "shell/calculation_driver_internal.h"
#include "nad/nad.h"
#include "shell/position_fixture.h"
#include "test_support.h"

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class CalculationDriver : public PositionFixture {
protected:
    // Plate-buckling defaults with n load combinations: rows in rows_loaded get a bending moment,
    // the others stay zero.
    PositionRecord& Plate_Girder(int n, std::initializer_list<int> rows_loaded) {
        PositionRecord& r = Defaults(160);
        Init_Load_Tables(&r, n);
        for (int i : rows_loaded) r.force_rows[i].My = 1.0e9;
        r.print_settings.graphic = 0;
        return r;
    }
    // Result rows with the given totals (and a check already run).
    void Results(const std::vector<double>& totals) {
        Free_Mem(MEM_HERE, record.force_results);
        record.force_count = static_cast<int>(totals.size());
        record.force_results = static_cast<CheckResultRow*>(
            Calloc_Mem(MEM_HERE, record.force_count, sizeof(CheckResultRow)));
        for (std::size_t i = 0; i < totals.size(); ++i) {
            record.force_results[i].u_total = totals[i];
            record.force_results[i].u_p = totals[i];
        }
    }
};

// A row whose forces are all zero is not checked and gets no chapter; the first row is always
// checked, and so is the only row of a table.
TEST_F(CalculationDriver, ZeroRowIsSkippedFirstRowAlwaysChecked) {
    struct Case {
        int rows;
        std::initializer_list<int> loaded;
        std::vector<bool> heading;  // "Lk n" chapter expected for row n
        const char* what;
    } cases[] = {
        {3, {0, 2}, {true, false, true}, "row 2 all zero: skipped"},
        {3, {1, 2}, {true, true, true}, "row 1 all zero: checked as the first row"},
        {1, {}, {true}, "the only row, all zero: checked"},
    };
    for (const Case& c : cases) {
        PositionRecord& r = Plate_Girder(c.rows, c.loaded);
        r.print_settings.detail_level = 1;
        const std::string text = Print_List_Of([&](FILE* f) { Calculate_Position(&r, f, 0); });
        for (std::size_t i = 0; i < c.heading.size(); ++i) {
            const std::string heading = "#LAYOUT bookmark 0x13\n";
            const std::string title = "Lk " + std::to_string(i + 1);
            EXPECT_EQ(Has(text, title + "\n") || Has(text, title + ":"), c.heading[i]) << c.what << ", " << title;
        }
        EXPECT_EQ(r.check_error, 0) << c.what;
        Free_Position_Record(&r);
        r = PositionRecord{};
    }
}

// Without a stream the driver computes the same governing values as with one, writes no print
// list and no results file; the results file comes only with a print list.
TEST_F(CalculationDriver, NullStreamGivesSameGoverningValuesAndWritesNothing) {
    TempFolder temp;
    setenv("TEMP", temp.path().c_str(), 1);
    PositionRecord& r = Plate_Girder(3, {0, 1});
    r.write_results_file = 1;
    Calculate_Position(&r, nullptr, 0);
    const int row = r.governing_row, prereq = r.governing_prereq_row, error = r.check_error;
    const double U = r.max_utilisation;
    EXPECT_FALSE(std::filesystem::exists(temp.file("beulres.dat")));
    const std::string text = Print_List_Of([&](FILE* f) { Calculate_Position(&r, f, 0); });
    EXPECT_TRUE(Has(text, "Beulnachweise"));
    EXPECT_EQ(r.governing_row, row);
    EXPECT_EQ(r.governing_prereq_row, prereq);
    EXPECT_EQ(r.check_error, error);
    EXPECT_DOUBLE_EQ(r.max_utilisation, U);
    EXPECT_TRUE(std::filesystem::exists(temp.file("beulres.dat")));
    unsetenv("TEMP");
}

// The detail level is changed during the call (tabular output with a row in detail) and is the
// caller's again afterwards, with and without a stream.
TEST_F(CalculationDriver, DetailLevelIsRestored) {
    for (int level : {0, 1, 2, 3, 4}) {
        PositionRecord& r = Plate_Girder(3, {0, 1, 2});
        r.print_settings.detail_level = level;
        r.print_settings.load_combination_detail = -2;
        const std::string text = Print_List_Of([&](FILE* f) { Calculate_Position(&r, f, 0); });
        EXPECT_EQ(r.print_settings.detail_level, level);
        Calculate_Position(&r, nullptr, 0);
        EXPECT_EQ(r.print_settings.detail_level, level);
        // Level 3: the result table, then row 2 in detail.
        EXPECT_EQ(Has(text, "Ergebnistabelle"), level == 3) << level;
        Free_Position_Record(&r);
        r = PositionRecord{};
    }
}

// Table header: the row count above 20 adds the page-break word; the column widths follow from
// the shown columns (8 n + 4.5 cm with n component columns, m with the prerequisite column).
TEST_F(CalculationDriver, ResultTableHeader) {
    struct Case {
        int rows;
        int skip_prerequisites;
        const char* widths;  // worked by hand
        bool page_break;
        const char* what;
    } cases[] = {
        // only U_p shown, prerequisites off: n = m = 1, m = 1 drops the column; 8 + 4.5 = 12.5
        {20, 1, "4.4 4.6 12.5 12.5 12.5\n", false, "20 rows"},
        {25, 1, "4.4 4.6 12.5 12.5 12.5\n", true, "25 rows"},
        // U_p and the prerequisite column: n = 1 (12.5), m = 2 (20.5)
        {2, 0, "4.4 4.6 12.5 12.5 20.5\n", false, "prerequisite column"},
    };
    for (const Case& c : cases) {
        Use_Application(160);
        Reset_Position_Record(&record);
        record.plate_buckling.skip_prerequisites = c.skip_prerequisites;
        Results(std::vector<double>(c.rows, 0.5));
        const std::string text = Print_List_Of([&](FILE* f) { Write_Result_Table(&record, f); });
        EXPECT_TRUE(Has(text, c.widths)) << c.what;
        EXPECT_EQ(Has(text, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 5 0 0 0 0 0 0 0 2\n"), c.page_break) << c.what;
        EXPECT_EQ(Has(text, "  U\xCE\\p\xCEr    "), !c.skip_prerequisites) << c.what;
        EXPECT_EQ(Has(text, " Vorauss."), !c.skip_prerequisites) << c.what;
    }
}

// The verdict lines of the final result for the largest utilisation, the tolerance of the print
// settings and rows that could not be checked.  One rule: U <= 1 ok, 1 < U <= 1 + t ok within
// the tolerance t (printed as entered, "1,5 %"), U > 1 + t fails; the bound line and the closing
// line always agree.
TEST_F(CalculationDriver, FinalResultVerdicts) {
    const std::string le = "\xF3";
    const std::string fulfilled = "Nachweis erbracht";
    const std::string not_ensured = "Tragf\x84higkeit nicht gew\x84hrleistet !!";
    struct Case {
        std::vector<double> totals;
        double tolerance;
        int failed_row;  // 0-based row whose check could not be carried out, -1 none
        std::vector<std::string> present, absent;
        int governing_row;
        const char* what;
    } cases[] = {
        {{0.4, 1.0}, 0.0, -1, {"max U = 1.000  " + le + "  1  ", fulfilled, "[Lk 2]"}, {"nicht ok", "Toleranz"}, 2,
         "exactly 1.0 is ok"},
        // 1.009 <= 1 + 0.015 = 1.015: fulfilled within the tolerance, written as entered.
        {{1.009}, 1.5, -1, {"max U = 1.009  " + le + "  1 + 1,5 % Toleranz  ", fulfilled, "\xCEr  (1,5 % Toleranz)"},
         {"nicht ok", "nicht gew", "2% Toleranz", "ma\xE1gebend"}, 1, "1.009 within 1.5 %"},
        // 1.015 = 1 + 0.015: the bound belongs to the tolerance.
        {{1.015}, 1.5, -1, {"  " + le + "  1 + 1,5 % Toleranz", "(1,5 % Toleranz)"}, {"nicht ok", "nicht gew"}, 1,
         "1.015 at the bound of 1.5 %"},
        // 1.020 > 1.015: fails, the bound line says so and names the governing check.
        {{0.3, 1.02}, 1.5, -1,
         {"max U = 1.020  >  1 + 1,5 % Toleranz  ", "nicht ok !!", not_ensured,
          "ma\xE1gebend: Plattenbeulen in Lk 2 (U\xCE\\p\xCEr = 1.020)"},
         {fulfilled, "Toleranz)"}, 2, "1.020 beyond 1.5 %"},
        {{1.03}, 5.0, -1, {"  " + le + "  1 + 5 % Toleranz  ", fulfilled, "\xCEr  (5 % Toleranz)"},
         {"nicht ok", "nicht gew"}, 1, "1.03 within a tolerance of 5 %"},
        {{1.06}, 5.0, -1, {"  >  1 + 5 % Toleranz  ", "nicht ok !!", not_ensured}, {fulfilled}, 1,
         "1.06 beyond the tolerance"},
        {{1.001}, 0.0, -1, {"max U = 1.001  >  1  ", "nicht ok !!", not_ensured}, {fulfilled, "Toleranz"}, 1,
         "1.001 without a tolerance"},
        {{0.5, 0.0, 0.7}, 0.0, 1,
         {"Tragf\x84higkeit nicht ermittelbar !!", "Der Nachweis konnte nicht erbracht werden, s.  Lk 2"},
         {fulfilled, "max U", "Fehler bei den Nachweisen"}, 2, "a row that could not be checked"},
    };
    for (const Case& c : cases) {
        Use_Application(160);
        Reset_Position_Record(&record);
        record.plate_buckling.skip_prerequisites = 1;
        record.print_settings.tolerance = c.tolerance;
        Results(c.totals);
        record.check_error = c.failed_row >= 0;
        const std::string failed = c.failed_row >= 0 ? " Lk " + std::to_string(c.failed_row + 1) : "";
        const std::string text = Print_List_Of([&](FILE* f) { Write_Final_Result(&record, f, 1, c.failed_row, failed.c_str()); });
        for (const std::string& p : c.present) EXPECT_TRUE(Has(text, p)) << c.what << ": " << p;
        for (const std::string& a : c.absent) EXPECT_FALSE(Has(text, a)) << c.what << ": " << a;
        EXPECT_EQ(record.governing_row, c.governing_row) << c.what;
        // The same governing values without a stream.
        const int row = record.governing_row;
        const double U = record.max_utilisation;
        Write_Final_Result(&record, nullptr, 1, c.failed_row, failed.c_str());
        EXPECT_EQ(record.governing_row, row) << c.what;
        EXPECT_DOUBLE_EQ(record.max_utilisation, U) << c.what;
        Free_Position_Record(&record);
        record = PositionRecord{};
    }
}

// A check line and the end result judge a utilisation by the same tolerance: U ≤ 1 + t/100 is
// accepted ("≤  1 + 5 % Toleranz  ok", "Nachweis erbracht (5 % Toleranz)"), above it both fail.
// One line of 160 and 163 at U = 1.010, 1.030, 1.060 under t = 0, 1.5 and 5 %: 1.010 ≤ 1.015 and
// ≤ 1.05, 1.030 ≤ 1.05 only, 1.060 never, nothing without a tolerance (the 162 notch line in
// FatigueCheck.NotchLineJudgesByTheTolerance).
//  160 patch loading of a web 1000 × 10, a = 2000, S355, flange 300 × 20, s_s = 100, γM1 = 1.1
//      (EN 1993-1-5 6 with its recommended values, the neutral set): k_F = 6.5, F_cr = 1228.5 kN, l_y = 497.77 mm, λ_F = 1.1993, χ_F = 0.41690,
//      L_eff = 207.52 mm, F_z,Rd = 355·207.52·10/1.1 = 669.72 kN; F_z,Ed = U·669.72 kN;
//  163 the wheel pressure at the web root, σ_oz,Ed = F_z,Ed/(t_w·s_w) = F/(10 mm·100 mm) against
//      σ_Rd = 200 N/mm²: F = 202, 206, 212 kN give 202, 206, 212 N/mm², U = 1.010, 1.030, 1.060.
TEST_F(CalculationDriver, CheckLinesAndEndResultJudgeByOneTolerance) {
    const std::string le = "\xF3";
    const double F_z_Rd = 669.7208469100186e3;  // N, worked above
    ASSERT_EQ(Select_NAD_By_Name("EC-Standardparameter"), 0);
    const struct {
        double U, tolerance;
        bool accepted;
        const char* tolerance_text;  // as entered
    } cases[] = {
        {1.010, 0.0, false, ""},         {1.030, 0.0, false, ""},         {1.060, 0.0, false, ""},
        {1.010, 1.5, true, "1,5 %"},     {1.030, 1.5, false, "1,5 %"},    {1.060, 1.5, false, "1,5 %"},
        {1.010, 5.0, true, "5 %"},       {1.030, 5.0, true, "5 %"},       {1.060, 5.0, false, "5 %"},
    };
    for (const auto& c : cases) {
        char u_text[16];
        std::snprintf(u_text, sizeof u_text, "%.3f", c.U);
        const std::string what = std::string("U = ") + u_text + ", tolerance " + std::to_string(c.tolerance);
        // "U  sign  1 ..." as both the line and the end result write it.
        std::string bound = std::string(u_text) + "  " + (c.accepted ? le : ">") + "  1";
        if (c.tolerance > 0.0) bound += std::string(" + ") + c.tolerance_text + " Toleranz  ";
        Set_Check_Line_Tolerance(c.tolerance);

        PlateRecord web;
        Reset_Plate_Record(&web);
        web.thickness = 10.0, web.width = 1000.0, web.length = 2000.0;
        web.material.f_y = 355.0, web.material.E = 210000.0, web.material.nu = 0.3;
        PatchLoadRecord patch;
        Clear_Patch_Load_Record(&patch);
        patch.web = &web;
        patch.b_f = 300.0, patch.t_f = 20.0, patch.s_s = 100.0, patch.gamma_M1 = 1.1;
        patch.F_Ed = c.U * F_z_Rd;
        double U_patch = 0.0;
        const std::string line_160 = Print_List_Of([&](FILE* f) { U_patch = Check_Web_Patch_Loading(&patch, f, 1); });
        EXPECT_NEAR(U_patch, c.U, 1e-9) << what;

        LocalStressRecord local;
        Reset_Local_Stress_Record(&local);
        local.with_local_shear = 0;
        local.profile.t_w = 10.0;
        local.load_length = 100.0;
        local.sigma_Rd = 200.0, local.tau_Rd = 115.5;
        local.F_z_Ed = 200000.0 * c.U;  // 202, 206, 212 kN
        const std::string line_163 = Print_List_Of([&](FILE* f) { Check_Local_Stresses(&local, f, 1); });
        EXPECT_NEAR(local.U_max, c.U, 1e-9) << what;
        Set_Check_Line_Tolerance(0.0);

        Use_Application(160);
        Reset_Position_Record(&record);
        record.plate_buckling.skip_prerequisites = 1;
        record.print_settings.tolerance = c.tolerance;
        Results({c.U});
        const std::string end = Print_List_Of([&](FILE* f) { Write_Final_Result(&record, f, 1, -1, ""); });
        Free_Position_Record(&record);
        record = PositionRecord{};

        EXPECT_TRUE(Has(end, "max U = " + bound)) << what << "\n" << end;
        EXPECT_EQ(Has(end, "Nachweis erbracht"), c.accepted) << what;
        for (const auto& [variant, line] : {std::pair{160, line_160}, {163, line_163}}) {
            EXPECT_TRUE(Has(line, bound)) << variant << ", " << what << "\n" << line;
            EXPECT_EQ(Has(line, "nicht ok"), !c.accepted) << variant << ", " << what << "\n" << line;
            EXPECT_EQ(Has(line, "\xCEHok"), c.accepted) << variant << ", " << what << "\n" << line;
        }
    }
}

// A failed end result names what governs: the largest part of the governing row's total, or a
// prerequisite that is not fulfilled - never a bare "Fehler bei den Nachweisen".
TEST_F(CalculationDriver, FailedEndResultNamesGoverningCheckOrPrerequisite) {
    Use_Application(160);
    Reset_Position_Record(&record);
    record.plate_buckling.skip_prerequisites = 1;
    Results({0.8, 1.12});
    // Lk 2: U_p 0.40, U_v 1.05, U_pvi 1.12 -> the interaction of plate and shear buckling governs.
    record.force_results[1].u_p = 0.40, record.force_results[1].u_v = 1.05, record.force_results[1].u_pvi = 1.12;
    std::string text = Print_List_Of([&](FILE* f) { Write_Final_Result(&record, f, 1, -1, ""); });
    EXPECT_TRUE(Has(text, "max U = 1.120  >  1  ")) << text;
    EXPECT_TRUE(Has(text, "ma\xE1gebend: Interaktion Platte/Schub in Lk 2 (U\xCE\\pvi\xCEr = 1.120)")) << text;
    // U_v = 1.05 fails as well: named with its combination and value, U_p = 0.40 not.
    EXPECT_TRUE(Has(text, "nicht erf\x81llt: Schubbeulen in Lk 2 (U\xCE\\v\xCEr = 1.050)\n")) << text;
    EXPECT_FALSE(Has(text, "Plattenbeulen in Lk")) << text;
    EXPECT_FALSE(Has(text, "Fehler bei den Nachweisen"));
    Free_Position_Record(&record);
    record = PositionRecord{};

    // A prerequisite not fulfilled at U = 0.6: the closing line gives it as the reason.
    Use_Application(160);
    Reset_Position_Record(&record);
    record.plate_buckling.skip_prerequisites = 0;
    Results({0.6});
    record.force_results[0].prerequisite_flags = 1;
    record.plate_buckling.result_flags = 1;
    text = Print_List_Of([&](FILE* f) { Write_Final_Result(&record, f, 1, -1, ""); });
    // no "ok" beside the failed prerequisite
    EXPECT_TRUE(Has(text, "max U = 0.600\n")) << text;
    EXPECT_TRUE(Has(text, "Voraussetzungen:")) << text;
    EXPECT_TRUE(Has(text, "nicht\xCEr erf\x81llt")) << text;
    EXPECT_TRUE(Has(text, "(Voraussetzungen nicht erf\x81llt)")) << text;
    EXPECT_FALSE(Has(text, "Nachweis erbracht"));
    Free_Position_Record(&record);
    record = PositionRecord{};
}

// A plate-buckling check that was carried out and gives U > 1 is judged by the end result with
// the tolerance (before, such a row counted as "not checkable" and the tolerance had no effect).
TEST_F(CalculationDriver, ExceededPlateBucklingRowIsJudgedWithTolerance) {
    PositionRecord& r = Plate_Girder(1, {0});
    Calculate_Position(&r, nullptr, 0);
    const double U0 = r.max_utilisation;  // under M_y = 1000 kNm
    ASSERT_GT(U0, 0.01);
    // A moment 20 % beyond the one of U = 1: fails whatever the tolerance of 1.5 %.
    r.force_rows[0].My = 1.0e9 * 1.2 / U0;
    r.print_settings.tolerance = 1.5;
    r.print_settings.detail_level = 1;
    std::string text = Print_List_Of([&](FILE* f) { Calculate_Position(&r, f, 0); });
    EXPECT_EQ(r.check_error, 0);
    EXPECT_GT(r.max_utilisation, 1.015);
    EXPECT_TRUE(Has(text, "  >  1 + 1,5 % Toleranz  ")) << "U = " << r.max_utilisation;
    EXPECT_TRUE(Has(text, "Tragf\x84higkeit nicht gew\x84hrleistet !!"));
    EXPECT_TRUE(Has(text, "ma\xE1gebend: "));
    EXPECT_FALSE(Has(text, "nicht ermittelbar"));
    // The tolerance set just above the reached U: fulfilled within it, with the same U.
    const double U = r.max_utilisation;
    r.print_settings.tolerance = std::ceil((U - 1.0) * 100.0) + 1.0;
    text = Print_List_Of([&](FILE* f) { Calculate_Position(&r, f, 0); });
    EXPECT_DOUBLE_EQ(r.max_utilisation, U);
    EXPECT_TRUE(Has(text, "Toleranz)")) << text.substr(text.size() > 3000 ? text.size() - 3000 : 0);
    EXPECT_FALSE(Has(text, "nicht gew\x84hrleistet"));
    Free_Position_Record(&r);
    r = PositionRecord{};
}

}  // namespace

// The window computes with the set the position names or not at all: when its file cannot be
// read, the neutral values would give gamma_M1 = 1.00 for the German annex's 1.10 (NA to
// EN 1993-1-1 6.1), so the calculation is refused - no governing value, the file named as the
// reason the pages show, and a print list that holds only the heading and that reason.
TEST_F(CalculationDriver, NationalAnnexThatCannotBeReadIsNotComputed) {
    TempFolder data;
    std::filesystem::copy(std::string(STEGBLECH_SOURCE_DIR) + "/data/NAD", data.file("NAD"));
    std::filesystem::remove(data.file("NAD/Deutschland.NAD"));
    setenv("DATA", data.path().c_str(), 1);
    Reset_NAD_Module();
    ASSERT_TRUE(Read_Example(160));
    Calculate_Position(&record, nullptr, 0);
    EXPECT_EQ(record.check_error, 1);
    EXPECT_EQ(record.plate_buckling.max_utilisation, 0.0);
    const std::string reason = "Datei des nationalen Anhangs \"Deutschland\" " + data.file("NAD/Deutschland.NAD") + " fehlt";
    EXPECT_EQ(std::string(record.input_error), reason.substr(0, sizeof record.input_error - 1));
    const std::string text = Print_List_Of([&](FILE* f) { Calculate_Position(&record, f, 0); });
    EXPECT_TRUE(Has(text, "die Position wird ohne ihn nicht berechnet")) << text;
    EXPECT_FALSE(Has(text, "Nachweis")) << text;
    EXPECT_FALSE(Has(text, "EC-Standardparameter")) << text;
    // A readable set chosen again: the position is computed.  Its governing check of the plate
    // resistance is linear in 1/gamma_M1, so the German annex's utilisation is 1.10/1.00 times
    // that of the standard values the file's absence would have put in its place.
    setenv("DATA", (std::string(STEGBLECH_SOURCE_DIR) + "/data").c_str(), 1);
    Select_NAD_By_Name("EC-Standardparameter");
    Calculate_Position(&record, nullptr, 0);
    const double standard = record.plate_buckling.max_utilisation;
    Select_NAD_By_Name("Deutschland");
    Calculate_Position(&record, nullptr, 0);
    EXPECT_EQ(record.input_error[0], '\0');
    ASSERT_GT(standard, 0.1);
    EXPECT_NEAR(record.plate_buckling.max_utilisation / standard, 1.10, 1e-3);
}
