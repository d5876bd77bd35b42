// The calculation driver: rows checked and skipped, the result table, the governing values and
// the verdict lines of the final result, the detail level kept, and a null stream that computes
// the same governing values without writing anything.
#include "shell/calculation_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/calculation_driver_internal.h"
#include "shell/position_fixture.h"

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
// settings and rows that could not be checked.
TEST_F(CalculationDriver, FinalResultVerdicts) {
    const std::string le = "\xF3";
    struct Case {
        std::vector<double> totals;
        double tolerance;
        int failed_row;  // 0-based row whose check could not be carried out, -1 none
        std::vector<std::string> present, absent;
        int governing_row;
        const char* what;
    } cases[] = {
        {{0.4, 1.0}, 0.0, -1, {"max U = 1.000  " + le + "  1  ", "Nachweis erbracht", "[Lk 2]"}, {"nicht ok"}, 2,
         "exactly 1.0 is ok"},
        {{1.03}, 5.0, -1, {"max U = 1.030", "nicht ok !!", "Nachweis erbracht", "\xCEr  (5% Toleranz)"},
         {"nicht gew"}, 1, "1.03 within a tolerance of 5 %"},
        {{1.06}, 5.0, -1, {"nicht ok !!", "Tragf\x84higkeit nicht gew\x84hrleistet !!"}, {"Nachweis erbracht"}, 1,
         "1.06 beyond the tolerance"},
        {{0.5, 0.0, 0.7}, 0.0, 1, {"Fehler bei den Nachweisen", "Der Nachweis konnte nicht erbracht werden, s.  Lk 2"},
         {"Nachweis erbracht", "max U"}, 2, "a failed row"},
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

}  // namespace
