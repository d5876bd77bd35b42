// Load-combination tables: blank tables per variant, the file section with its names and versions,
// bounded reading, and the loaded-table test.
#include "shell/load_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/position_fixture.h"

namespace {

using LoadTables = PositionFixture;

std::string Section_Of(PositionRecord* r) {
    return Text_Written_By([&](FILE* f) { EXPECT_EQ(Write_Load_Tables(f, r), 0); });
}

int Read_Section(const std::string& text, PositionRecord* r) {
    return Read_From_Text(text, [&](FILE* f) { return Read_Load_Tables(f, r); });
}

// A table section by hand: version, force rows of the given text, crane-block line, then the rest.
std::string Section(int version, const std::string& rows_and_rest) {
    return " " + std::to_string(version) + "\n" + rows_and_rest;
}

TEST_F(LoadTables, BlankTablesPerVariant) {
    struct Case {
        int application, count;
        int force_rows, gzt_rows;
    } cases[] = {
        {160, 0, 1, 0}, {162, 0, 2, 0}, {163, 0, 1, 1}, {0, 0, 1, 0},
        {160, 3, 3, 3}, {162, 1, 2, 1}, {163, -4, 1, 1},
    };
    for (const auto& c : cases) {
        Use_Application(c.application);
        Reset_Position_Record(&record);
        record.F_z_Ed = record.s_s = 5.0;
        record.crane_load_effects[5] = 1.0;
        record.forces_on_unstiffened_section = 1;
        Init_Load_Tables(&record, c.count);
        std::string id = std::to_string(c.application) + "/" + std::to_string(c.count);
        ASSERT_EQ(record.force_count, c.force_rows) << id;
        ASSERT_EQ(record.gzt_count, c.gzt_rows) << id;
        EXPECT_EQ(record.gzt_rows == nullptr, c.gzt_rows == 0) << id;
        for (int i = 0; i < record.force_count; ++i) {
            EXPECT_STREQ(record.force_rows[i].name, " ") << id;
            EXPECT_DOUBLE_EQ(record.force_rows[i].Mx, 0.0) << id;
        }
        EXPECT_DOUBLE_EQ(record.F_z_Ed + record.s_s + record.crane_load_effects[5], 0.0) << id;
        EXPECT_EQ(record.forces_on_unstiffened_section, 0) << id;
    }
}

// Names: cut to 40 characters, blanks and '~' lose their difference, a blank name comes back empty;
// forces keep their six decimals in storage order.
TEST_F(LoadTables, SectionRoundTrip) {
    Use_Application(163);
    Reset_Position_Record(&record);
    Init_Load_Tables(&record, 3);
    struct Case {
        const char* name;
        const char* back;
    } names[] = {
        {"LK 1 Eigengewicht + Kran", "LK 1 Eigengewicht + Kran"},
        {"  12345678901234567890123456789012345678901234", "12345678901234567890123456789012345678"},
        {" ", ""},
    };
    for (int i = 0; i < 3; ++i) {
        std::snprintf(record.force_rows[i].name, LOAD_ROW_NAME_SIZE, "%s", names[i].name);
        LoadRow& row = record.force_rows[i];
        row.N = -1000.5 * (i + 1), row.Vz = 2.25, row.My = 3.0e8, row.Vy = -4.125, row.Mz = 5.5e6, row.Mx = 0.000001;
    }
    std::snprintf(record.gzt_rows[1].name, LOAD_ROW_NAME_SIZE, "%s", "Lk~mit~Tilde and~blank");
    record.gzt_rows[1].Mx = 7.0;
    record.wheel_load_position = 1, record.check_location = 3, record.bottom_flange_reinforced = 1;
    record.F_z_Ed = 79600.0, record.H_Ed = 8000.0, record.a_R = 1500.0, record.s_s = 50.0, record.e_y = 12.5;
    record.n_y = 20.0, record.x_e = 350.0, record.forces_on_unstiffened_section = 1;
    record.F_z_Ed_uls = 110000.0, record.H_Ed_uls = 12000.0;
    const std::string text = Section_Of(&record);
    // Writing left the names in memory as a read gives them back.
    for (int i = 0; i < 3; ++i) EXPECT_STREQ(record.force_rows[i].name, names[i].back) << i;
    EXPECT_STREQ(record.gzt_rows[1].name, "Lk mit Tilde and blank");
    EXPECT_NE(text.find(" ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"), std::string::npos);

    PositionRecord back{};
    Reset_Position_Record(&back);
    ASSERT_EQ(Read_Section(text, &back), 0);
    ASSERT_EQ(back.force_count, 3);
    ASSERT_EQ(back.gzt_count, 3);
    for (int i = 0; i < 3; ++i) {
        const LoadRow& a = record.force_rows[i];
        const LoadRow& b = back.force_rows[i];
        EXPECT_STREQ(b.name, names[i].back) << i;
        EXPECT_DOUBLE_EQ(b.N, a.N);
        EXPECT_DOUBLE_EQ(b.Vz, 2.25);
        EXPECT_DOUBLE_EQ(b.My, 3.0e8);
        EXPECT_DOUBLE_EQ(b.Vy, -4.125);
        EXPECT_DOUBLE_EQ(b.Mz, 5.5e6);
        EXPECT_DOUBLE_EQ(b.Mx, 0.000001);
    }
    EXPECT_STREQ(back.gzt_rows[1].name, "Lk mit Tilde and blank");
    EXPECT_DOUBLE_EQ(back.gzt_rows[1].Mx, 7.0);
    EXPECT_EQ(back.wheel_load_position, 1);
    EXPECT_EQ(back.check_location, 3);
    EXPECT_EQ(back.bottom_flange_reinforced, 1);
    EXPECT_EQ(back.forces_on_unstiffened_section, 1);
    EXPECT_DOUBLE_EQ(back.F_z_Ed, 79600.0);
    EXPECT_DOUBLE_EQ(back.H_Ed, 8000.0);
    EXPECT_DOUBLE_EQ(back.a_R, 1500.0);
    EXPECT_DOUBLE_EQ(back.s_s, 50.0);
    EXPECT_DOUBLE_EQ(back.e_y, 12.5);
    EXPECT_DOUBLE_EQ(back.n_y, 20.0);
    EXPECT_DOUBLE_EQ(back.x_e, 350.0);
    EXPECT_DOUBLE_EQ(back.F_z_Ed_uls, 110000.0);
    EXPECT_DOUBLE_EQ(back.H_Ed_uls, 12000.0);
    EXPECT_EQ(Section_Of(&back), text);
    Free_Position_Record(&back);
}

// One row "a" of N = 1 kN, Vz = 2 kN, My = 3 kNm (and Vy, Mz, Mx = 4, 5, 6 from version 5 on).
const char* const kRow3 = " a 1000 2000 3000000\n";
const char* const kRow6 = " a 1000 2000 3000000 4000 5000000 6000000\n";

// What each table version holds: the items by version gate, the GZT table from 7, the ultimate
// crane loads from 8; older tables get their GZT table and ultimate loads from the force table.
TEST_F(LoadTables, VersionRules) {
    struct Case {
        int application;
        std::string text;
        double Mx;           // of force row 1
        int wheel;           // wheel_load_position
        double s_s, e_y, n_y, x_e;
        int reference, transverse_load, gzt_count;
        double gzt_My, F_uls;
    } cases[] = {
        // version 0: F_z_Ed H_Ed a_R only.
        {160, Section(0, std::string(" 1\n") + kRow3 + " 100 10 900\n"), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100},
        // version 1: + wheel position.
        {160, Section(1, std::string(" 1\n") + kRow3 + " 100 10 900 1\n"), 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 100},
        // versions 2 and 3: s_s, then the transverse-load switch of the plate-buckling check.
        {160, Section(2, std::string(" 1\n") + kRow3 + " 100 10 900 1 40 1\n"), 0, 1, 40, 0, 0, 0, 0, 1, 0, 0, 100},
        {160, Section(3, std::string(" 1\n") + kRow3 + " 100 10 900 0 40 0 1\n"), 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 100},
        // version 4: e_y and n_y; rows of three forces.
        {160, Section(4, std::string(" 1\n") + kRow3 + " 100 10 900 0 40 7 1 25\n"), 0, 0, 40, 7, 25, 0, 1, 0, 0, 0, 100},
        // version 6: six forces, location items; 163 copies the force rows into the GZT table.
        {163, Section(6, std::string(" 1\n") + kRow6 + " 100 10 900 0 40 7 1 25 2 1 300\n"), 6e6, 0, 40, 7, 25, 300, 1,
         0, 1, 3e6, 100},
        {162, Section(6, std::string(" 2\n") + kRow6 + kRow6 + " 100 10 900 0 40 7 1 25 2 1 300\n"), 6e6, 0, 40, 7, 25,
         300, 1, 0, 0, 0, 100},
        // version 7: its own GZT table; the ultimate loads still follow F_z_Ed.
        {163, Section(7, std::string(" 1\n") + kRow6 + " 100 10 900 0 40 7 1 25 2 1 300\n 1 0\n b 0 0 9 0 0 0\n"), 6e6, 0,
         40, 7, 25, 300, 1, 0, 1, 9, 100},
        // version 8: the ultimate loads of their own.
        {163,
         Section(8, std::string(" 1\n") + kRow6 + " 100 10 900 0 40 7 1 25 2 1 300\n 1 0\n b 0 0 9 0 0 0\n 150 20\n"),
         6e6, 0, 40, 7, 25, 300, 1, 0, 1, 9, 150},
        // version 9: no new item (a_R of two single loads on either flange, see
        // PositionFile.OlderLoadTablesKeepTheirSingleLoadOnTheTopFlange).
        {163,
         Section(9, std::string(" 1\n") + kRow6 + " 100 10 900 0 40 7 1 25 2 1 300\n 1 0\n b 0 0 9 0 0 0\n 150 20\n"),
         6e6, 0, 40, 7, 25, 300, 1, 0, 1, 9, 150},
        // version 9999 (a marker of foreign writers) passes the version check.
        {160,
         Section(9999, std::string(" 1\n") + kRow6 + " 100 10 900 0 40 7 1 25 2 1 300\n 0 0\n 150 20\n"), 6e6, 0, 40, 7,
         25, 300, 1, 0, 0, 0, 150},
    };
    for (const auto& c : cases) {
        Use_Application(c.application);
        Reset_Position_Record(&record);
        ASSERT_EQ(Read_Section(c.text, &record), 0) << c.text;
        EXPECT_STREQ(record.force_rows[0].name, "a") << c.text;
        EXPECT_DOUBLE_EQ(record.force_rows[0].My, 3e6) << c.text;
        EXPECT_DOUBLE_EQ(record.force_rows[0].Mx, c.Mx) << c.text;
        EXPECT_DOUBLE_EQ(record.F_z_Ed, 100.0) << c.text;
        EXPECT_DOUBLE_EQ(record.a_R, 900.0) << c.text;
        EXPECT_EQ(record.wheel_load_position, c.wheel) << c.text;
        EXPECT_DOUBLE_EQ(record.s_s, c.s_s) << c.text;
        EXPECT_DOUBLE_EQ(record.e_y, c.e_y) << c.text;
        EXPECT_DOUBLE_EQ(record.n_y, c.n_y) << c.text;
        EXPECT_DOUBLE_EQ(record.x_e, c.x_e) << c.text;
        EXPECT_EQ(record.forces_on_unstiffened_section, c.reference) << c.text;
        EXPECT_EQ(record.plate_buckling.transverse_load, c.transverse_load) << c.text;
        ASSERT_EQ(record.gzt_count, c.gzt_count) << c.text;
        if (c.gzt_count > 0) {
            EXPECT_DOUBLE_EQ(record.gzt_rows[0].My, c.gzt_My) << c.text;
        }
        EXPECT_DOUBLE_EQ(record.F_z_Ed_uls, c.F_uls) << c.text;
        EXPECT_DOUBLE_EQ(record.H_Ed_uls, c.F_uls == 100 ? 10.0 : 20.0) << c.text;
    }
}

// A count of 0 still leaves the blank rows of the variant; the crane line follows at once.
TEST_F(LoadTables, CountZeroKeepsBlankRows) {
    for (int application : {160, 162}) {
        Use_Application(application);
        Reset_Position_Record(&record);
        ASSERT_EQ(Read_Section(Section(8, " 0\n 5 0 0 0 0 0 0 0 0 0 0\n 0 0\n 0 0\n"), &record), 0);
        EXPECT_EQ(record.force_count, application == 162 ? 2 : 1);
        EXPECT_DOUBLE_EQ(record.F_z_Ed, 5.0);
        EXPECT_EQ(record.gzt_count, 0);
    }
}

TEST_F(LoadTables, ReadErrors) {
    Use_Application(160);
    const std::string crane = " 100 10 900 0 40 7 1 25 2 1 300\n";
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"version 10", Section(10, std::string(" 1\n") + kRow6 + crane + " 0 0\n 0 0\n")},
        {"no count", Section(8, "")},
        {"row cut short", Section(8, " 1\n a 1 2 3 4 5\n")},
        {"a word for a force", Section(8, " 1\n a 1 2 x 4 5 6\n")},
        {"force not finite", Section(8, " 1\n a 1 2 nan 4 5 6\n" + crane + " 0 0\n 0 0\n")},
        {"name of 48 characters", Section(8, " 1\n " + std::string(48, 'n') + " 1 2 3 4 5 6\n" + crane + " 0 0\n 0 0\n")},
        {"wheel position 2", Section(8, std::string(" 1\n") + kRow6 + " 100 10 900 2 40 7 1 25 2 1 300\n 0 0\n 0 0\n")},
        {"check location 4", Section(8, std::string(" 1\n") + kRow6 + " 100 10 900 0 40 7 1 25 4 1 300\n 0 0\n 0 0\n")},
        {"GZT rows missing", Section(8, std::string(" 1\n") + kRow6 + crane + " 2 0\n b 1 2 3 4 5 6\n")},
        {"ultimate loads missing", Section(8, std::string(" 1\n") + kRow6 + crane + " 0 0\n")},
        {"more rows than a table holds", Section(8, " 10001\n" + std::string(kRow6))},
    };
    for (const auto& c : cases) {
        Reset_Position_Record(&record);
        EXPECT_EQ(Read_Section(c.text, &record), 1) << c.what;
    }
    // A name of 47 characters still fits the row.
    Reset_Position_Record(&record);
    ASSERT_EQ(Read_Section(Section(8, " 1\n " + std::string(47, 'n') + " 1 2 3 4 5 6\n" + crane + " 0 0\n 0 0\n"), &record), 0);
    EXPECT_EQ(std::string(record.force_rows[0].name), std::string(47, 'n'));
}

// A count promises rows; nothing is reserved for rows that the file does not hold, so a huge
// count in a short file fails the read instead of exhausting memory.
TEST_F(LoadTables, HugeCountsReserveNothing) {
    Use_Application(163);
    for (const char* count : {" 2147483647\n", " 10000\n"}) {
        Reset_Position_Record(&record);
        EXPECT_EQ(Read_Section(Section(8, std::string(count) + kRow6), &record), 1) << count;
        Reset_Position_Record(&record);
        EXPECT_EQ(Read_Section(Section(8, std::string(" 1\n") + kRow6 + " 100 10 900 0 40 7 1 25 2 1 300\n" + count +
                                              " 0\n" + kRow6),
                               &record),
                  1)
            << count;
    }
}

TEST_F(LoadTables, LoadedTableTest) {
    struct Case {
        const char* what;
        int application, biaxial, method;
        LoadRow row;
        int which, loaded;
    } cases[] = {
        {"160 only Mz", 160, 0, 2, {" ", 0, 0, 0, 0, 1.0, 0}, 0, 0},
        {"160 only Mx, biaxial, effective area", 160, 1, 1, {" ", 0, 0, 0, 0, 0, 1.0}, 0, 0},
        {"160 only Vy, biaxial, reduced stresses", 160, 1, 2, {" ", 0, 0, 0, 1.0, 0, 0}, 0, 1},
        {"160 N", 160, 0, 1, {" ", 5.0, 0, 0, 0, 0, 0}, 0, 1},
        {"162 blank rows", 162, 0, 1, {" ", 0, 0, 0, 0, 0, 0}, 0, 1},
        {"163 only Mx", 163, 0, 1, {" ", 0, 0, 0, 0, 0, 1.0}, 0, 1},
        {"163 GZT blank", 163, 0, 1, {" ", 0, 0, 0, 0, 0, 0}, 1, 0},
        {"163 GZT Vy", 163, 0, 1, {" ", 0, 0, 0, 2.0, 0, 0}, 1, 1},
        {"160 no GZT table", 160, 0, 1, {" ", 5.0, 0, 0, 0, 0, 0}, 1, 0},
    };
    for (const auto& c : cases) {
        Use_Application(c.application);
        Reset_Position_Record(&record);
        record.biaxial_loading = c.biaxial;
        record.plate_buckling.method = c.method;
        LoadRow* rows = c.which == 0 ? record.force_rows : record.gzt_rows;
        if (rows != nullptr) Copy_Load_Row(&c.row, &rows[record.fatigue_variant ? 1 : 0]);
        EXPECT_EQ(Check_Load_Table_Nonzero(&record, c.which), c.loaded) << c.what;
    }
}

}  // namespace
