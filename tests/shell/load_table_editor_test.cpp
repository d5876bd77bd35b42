// Load-table editors: a value typed into a row reaches the record in N and N·mm, hidden forces
// survive an edit, the clearing of a table, the merge of the rows of a member import, the import
// of a text file's block "#S", the utilisation column, and the pictures of the table in the
// three-column and the six-column mode.
//
// Units: the editor shows kN and kNm, the record holds N and N·mm, so 1 kN = 1000 N and
// 1 kNm = 1e6 N·mm.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/base.h"
#include "platform/platform.h"
#include "scoped_env.h"
#include "shell/shell.h"
#include "support/input_thread.h"
#include "support/screen_png.h"
#include "toolkit/dialog_fixture.h"
#include "toolkit/toolkit.h"
#include "test_support.h"

namespace load_table_editor_test {

// The page of the tests: a view area of 1000 x 700 pixels at screen (10, 40) on a sheet over
// the screen; the editor is built at x 40, y 25, so its table stands at content x 45 from y 95
// (the row numbers end 3 pixels left of it).
constexpr int kAreaX = 10, kAreaY = 40, kX = 40, kY = 25, kTableLeft = 45, kTableTop = 95;

std::string Blank_Name() { return std::string(40, ' '); }

class LoadTableEditor : public ::testing::Test {
protected:
    int area = -1;
    PositionRecord record{};
    ScopedEnvironment data{"DATA", STEGBLECH_SOURCE_DIR "/data"};

    void SetUp() override {
        Clean();
        Define_Prop_Sheet(0, 0, 1279, 800, 0, 0, "Test", 0, 0);
        area = Create_Scrollable_View_Area(kAreaX, kAreaY, kAreaX + 999, kAreaY + 699, 0, 0);
    }
    void TearDown() override {
        Free_Position_Record(&record);
        Clean();
    }
    static void Clean() {
        Reset_Load_Table_Editor_State();
        Reset_Edit_Tables();
        Reset_Action_Buttons();
        Reset_Query_Dialog();
        Reset_Force_Import();
        MemberImportRequest = TextImportRequest = ClearTableRequest = PreviewRequest = 0;
        Reset_Dialog_Test_State();
    }
    // The internal-force table of the record: rows of (name, N, Vz, My, Vy, Mz, Mx) in N, N·mm.
    // An editor of the last build gives its rows to the record first, as a page change would.
    void Rows(const std::vector<LoadRow>& rows) {
        Commit_Load_Table_Editors(&record);
        Free_Load_Tables(&record);
        record.force_count = static_cast<int>(rows.size());
        record.force_rows = static_cast<LoadRow*>(Calloc_Mem(MEM_HERE, rows.size(), sizeof(LoadRow)));
        for (std::size_t i = 0; i < rows.size(); ++i) record.force_rows[i] = rows[i];
    }
    // The register page's build: the editor of the internal-force table, selected, shown.
    void Build(int mode) {
        Set_Load_Table_Editor_Mode(mode);
        Clear_Scrollable_View_Area(area);
        int y = kY;
        Build_Load_Table_Editor(&record, area, kX, &y, 0);
        Select_Load_Table_Editor(0);
        Show_Scrollable_View_Area(area);
    }
    std::vector<LoadEditorRow> Editor_Rows() {
        std::vector<LoadEditorRow> rows;
        const int t = Get_Current_Load_Table_Editor();
        for (void* r = Get_First_Edit_Table_Row(t); r != nullptr; r = Get_Next_Edit_Table_Row(t))
            rows.push_back(*static_cast<LoadEditorRow*>(r));
        return rows;
    }
};

LoadRow Row(const char* name, double N, double Vz, double My, double Vy = 0, double Mz = 0, double Mx = 0) {
    LoadRow r{};
    std::snprintf(r.name, sizeof r.name, "%s", name);
    r.N = N, r.Vz = Vz, r.My = My, r.Vy = Vy, r.Mz = Mz, r.Mx = Mx;
    return r;
}

void Push_Key(int key) {
    InputEvent e{};
    e.kind = INPUT_KEY;
    e.key = key;
    Push_Input_Event(&e);
}
void Push_Mouse(int kind, int x, int y) {
    InputEvent e{};
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.button = 1;
    e.clicks = 1;
    Push_Input_Event(&e);
}

// Clicks into the number field at content (dx, 10) of the first row of the table, replaces its
// text by typed, leaves with Enter and Escape, and returns what the editor reports.  Each step
// waits until the editor has handled the events and waits for more (or has ended).
int Type_Into_First_Row(int dx, const char* typed) {
    // the field's box starts 8 left of and 14 above its text point
    const int x = kAreaX + kTableLeft + dx + 10, y = kAreaY + kTableTop + 10 - 5;
    const int saved = Get_Saved_Screen_Rectangle_Count();
    Push_Mouse(INPUT_BUTTON_DOWN, x, y);
    InputEvent down{};
    Take_Input_Event(&down, 0);
    InputThread page(Handle_Load_Table_Editor_Event);
    Push_Mouse(INPUT_BUTTON_UP, x, y);
    EXPECT_TRUE(page.Settled());
    EXPECT_EQ(Get_Saved_Screen_Rectangle_Count(), saved + 1) << "the field's editor did not open";
    for (int k = 0; k < 10; ++k) Push_Key(INPUT_KEY_BACKSPACE);
    for (const char* c = typed; *c != '\0'; ++c) {
        InputEvent e{};
        e.kind = INPUT_TEXT;
        e.text[0] = *c;
        Push_Input_Event(&e);
    }
    Push_Key(INPUT_KEY_ENTER);
    Push_Key(INPUT_KEY_ESCAPE);
    EXPECT_TRUE(page.Settled());
    const int result = page.Finish();
    Reset_Input_Events();
    return result;
}

TEST_F(LoadTableEditor, TypedMomentReachesTheRecordInNmmAndHiddenForcesSurvive) {
    // Row 1 holds N = 12 kN, Vz = 30 kN, My = 40 kNm and, hidden in the three-column mode,
    // Vy = 5 kN, Mz = 6 kNm, Mx = 7 kNm.  The user types 125,5 into My: 125.5 kNm = 1.255e8 N·mm.
    Rows({Row("LK 1", 12e3, 30e3, 40e6, 5e3, 6e6, 7e6)});
    Build(LOAD_EDITOR_DETAILS);
    // My of row 1: number field at content (15 + 129, 95 + 10)
    const int result = Type_Into_First_Row(129, "125,5");
    EXPECT_EQ(result, -1) << "a changed value";

    Commit_Load_Table_Editors(&record);
    EXPECT_EQ(Get_Load_Table_Editor(0), -1);
    EXPECT_EQ(Get_Current_Load_Table_Editor(), -1);
    ASSERT_EQ(record.force_count, 1);
    const LoadRow& r = record.force_rows[0];
    EXPECT_NEAR(r.My, 1.255e8, 1e-3);
    EXPECT_NEAR(r.N, 12e3, 1e-6);
    EXPECT_NEAR(r.Vz, 30e3, 1e-6);
    EXPECT_NEAR(r.Vy, 5e3, 1e-6);
    EXPECT_NEAR(r.Mz, 6e6, 1e-3);
    EXPECT_NEAR(r.Mx, 7e6, 1e-3);
    EXPECT_EQ(std::string(r.name), "LK 1" + std::string(36, ' '));
}

// The forces of a row are held in magnitudes that no girder reaches: 1000000 kN for N and V,
// 10000000 kNm for the moments, either sign.  A value past them (1e30 kNm typed for My, a slip
// of -2000000 kN for N) brings the hint naming the bound and the cell keeps its value; a value
// up to the bound (-950000 kN = -9.5e8 N, 1000000 kN = 1e9 N exactly at it) is taken.
TEST_F(LoadTableEditor, ForcesPastTheirMagnitudeAreRefusedWithAHint) {
    Rows({Row("LK 1", 12e3, 30e3, 40e6)});
    Build(LOAD_EDITOR_DETAILS);
    const auto hints = [] {
        std::vector<std::string> texts;
        for (const PlatformMessage& m : Platform_Messages())
            if (m.text.find("HINWEIS") != std::string::npos) texts.push_back(m.text);
        return texts;
    };
    const struct {
        int dx;  // the column: N 47, My 129, Vz 211
        const char* typed;
        double N, My, Vz;  // kN and kNm in the row afterwards
        const char* hint;  // part of the hint, null: none
    } cases[] = {
        {129, "1e30", 12, 40, 30, "Der Betrag darf höchstens 10000000 kNm sein"_cp},
        {47, "-2000000", 12, 40, 30, "Der Betrag darf höchstens 1000000 kN sein"_cp},
        {47, "-950000", -950000, 40, 30, nullptr},
        {211, "1000000", -950000, 40, 1000000, nullptr},
        {211, "1000001", -950000, 40, 1000000, "Der Betrag darf höchstens 1000000 kN sein"_cp},
    };
    for (const auto& c : cases) {
        const std::size_t shown = hints().size();
        Type_Into_First_Row(c.dx, c.typed);
        const std::vector<LoadEditorRow> rows = Editor_Rows();
        ASSERT_EQ(rows.size(), 1u) << c.typed;
        EXPECT_DOUBLE_EQ(rows[0].N, c.N) << c.typed;
        EXPECT_DOUBLE_EQ(rows[0].My, c.My) << c.typed;
        EXPECT_DOUBLE_EQ(rows[0].Vz, c.Vz) << c.typed;
        const std::vector<std::string> now = hints();
        if (c.hint != nullptr) {
            ASSERT_EQ(now.size(), shown + 1) << c.typed << ": no hint";
            EXPECT_NE(now.back().find(c.hint), std::string::npos) << c.typed << ": " << now.back();
        } else {
            EXPECT_EQ(now.size(), shown) << c.typed;
        }
    }
    Commit_Load_Table_Editors(&record);
    ASSERT_EQ(record.force_count, 1);
    EXPECT_DOUBLE_EQ(record.force_rows[0].N, -9.5e8);
    EXPECT_DOUBLE_EQ(record.force_rows[0].Vz, 1e9);
    EXPECT_DOUBLE_EQ(record.force_rows[0].My, 40e6);
}

TEST_F(LoadTableEditor, ClearedTableCommitsOneBlankRowAndDropsTheOldResults) {
    Rows({Row("a", 1e3, 2e3, 3e6), Row("b", 4e3, 5e3, 6e6)});
    record.force_results = static_cast<CheckResultRow*>(Calloc_Mem(MEM_HERE, 2, sizeof(CheckResultRow)));
    Build(LOAD_EDITOR_DETAILS);
    const int before = Get_Current_Load_Table_Editor();
    ClearTableRequest = 1;
    EXPECT_EQ(Handle_Load_Table_Editor_Event(), -1);
    EXPECT_EQ(ClearTableRequest, 0);
    EXPECT_EQ(Get_Edit_Table_Row_Count(Get_Current_Load_Table_Editor()), 0);
    EXPECT_EQ(Get_Load_Table_Editor(0), Get_Current_Load_Table_Editor());
    EXPECT_EQ(Get_Edit_Table(Get_Current_Load_Table_Editor())->top_y, kTableTop);
    EXPECT_EQ(Get_Edit_Table(Get_Current_Load_Table_Editor())->right_x, kX + 650);
    (void)before;
    Commit_Load_Table_Editors(&record);
    ASSERT_EQ(record.force_count, 1);
    EXPECT_EQ(std::string(record.force_rows[0].name), Blank_Name());
    for (double v : {record.force_rows[0].N, record.force_rows[0].Vz, record.force_rows[0].My, record.force_rows[0].Vy,
                     record.force_rows[0].Mz, record.force_rows[0].Mx})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(record.force_results, nullptr) << "results of two rows no longer fit one row";
    // without a current editor the events are not the editor's
    EXPECT_EQ(Handle_Load_Table_Editor_Event(), 0);
}

TEST_F(LoadTableEditor, GztTableOfTheLoadIntroductionAndResetAfterAnImport) {
    // Other variants have no GZT table: no editor is made for it.
    int y = kY;
    Build_Load_Table_Editor(&record, area, kX, &y, 1);
    EXPECT_EQ(Get_Load_Table_Editor(1), -1);
    // The load-introduction variant edits it in six columns up to x + 875.
    record.load_introduction_variant = 1;
    Alloc_GZT_Load_Table(&record, 1);
    record.gzt_rows[0] = Row("GZT 1", 5e3, 6e3, 7e6);
    Set_Load_Table_Editor_Mode(LOAD_EDITOR_LOAD_INTRODUCTION);
    Clear_Scrollable_View_Area(area);
    Build_Load_Table_Editor(&record, area, kX, &y, 1);
    Select_Load_Table_Editor(1);
    const int gzt = Get_Load_Table_Editor(1);
    ASSERT_GE(gzt, 0);
    EXPECT_EQ(Get_Current_Load_Table_Editor(), gzt);
    EXPECT_EQ(Get_Edit_Table(gzt)->right_x, kX + 875);
    ASSERT_EQ(Editor_Rows().size(), 1u);
    EXPECT_DOUBLE_EQ(Editor_Rows()[0].My, 7.0) << "7e6 N mm = 7 kNm";
    // Position data imported into the record: the editor shows the new rows, its own are not
    // taken back into the record.
    Alloc_GZT_Load_Table(&record, 2);
    record.gzt_rows[0] = Row("neu 1", 1e3, 0, 0);
    record.gzt_rows[1] = Row("neu 2", 2e3, 0, 0);
    Reset_Load_Table_Editors(&record);
    EXPECT_EQ(record.gzt_count, 2);
    const std::vector<LoadEditorRow> rows = Editor_Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[1].N, 2.0);
    EXPECT_EQ(Get_Load_Table_Editor(1), Get_Current_Load_Table_Editor());
    EXPECT_EQ(Get_Edit_Table(Get_Current_Load_Table_Editor())->top_y, kTableTop);
    // the page holds the items of the new table only: two rows of six number fields
    int fields = 0;
    for (const ViewAreaItem* i = Get_View_Area_First_Item(area); i != nullptr; i = i->next)
        fields += i->kind == VIEW_ITEM_NUMBER_FIELD;
    EXPECT_EQ(fields, 12);
}

// The member import's stand-in hands the rows of an answer file of the selection tool to the
// base's import table, as the tool would.
std::string Answer_Text;
int Answer_Calls = 0, Answer_Mask = 0;
int Answer_Import(int max_rows, int mask, int cuts, int option) {
    ++Answer_Calls;
    Answer_Mask = mask;
    EXPECT_EQ(max_rows, 10000);
    EXPECT_EQ(cuts, 1);
    EXPECT_EQ(option, 58);
    FILE* f = std::tmpfile();
    std::fputs(Answer_Text.c_str(), f);
    std::rewind(f);
    const int n = Read_Force_Selection_Answer(f, max_rows);
    std::fclose(f);
    return n;
}

TEST_F(LoadTableEditor, MemberImportFillsBlankHeadRowsThenAppends) {
    // Three combinations with N, Vy, Vz, Mx, My, Mz (the mask's order, kN and kNm) in the
    // six-column mode; the table shows them as N, My, Vz, Mz, Vy, Mx.
    const std::string six =
        "V:1\n3 6\n"
        "1 2 3 4 5 6 1 0 \xAE\xAF \xAE\xAF\n"
        "11 12 13 14 15 16 2 0 \xAE\xAF \xAE\xAF\n"
        "21 22 23 24 25 26 3 0 \xAE\xAF \xAE\xAF\n";
    const LoadRow blank = Row(" ", 0, 0, 0);
    const LoadRow loaded = Row("geladen", 0, 0, 0, 0, 0, 20e3);  // only Vy: 20 kN
    struct Case {
        const char* name;
        std::vector<LoadRow> rows;
        std::vector<std::string> names;  // the table afterwards
    } cases[] = {
        {"blank, loaded", {blank, loaded}, {"Import Lk 1", "geladen", "Import Lk 2", "Import Lk 3"}},
        {"loaded first", {loaded, blank}, {"geladen", "", "Import Lk 1", "Import Lk 2", "Import Lk 3"}},
        {"two blank", {blank, blank}, {"Import Lk 1", "Import Lk 2", "Import Lk 3"}},
    };
    Set_Member_Force_Import(Answer_Import);
    Answer_Text = six;
    for (const Case& c : cases) {
        Rows(c.rows);
        Build(LOAD_EDITOR_BIAXIAL);
        Platform_Queue_Sheet_Event(2, nullptr);  // OK of the query
        MemberImportRequest = 1;
        EXPECT_EQ(Handle_Load_Table_Editor_Event(), -1) << c.name;
        EXPECT_EQ(MemberImportRequest, 0) << c.name;
        EXPECT_EQ(Answer_Mask, 4159) << c.name;
        const std::vector<LoadEditorRow> rows = Editor_Rows();
        ASSERT_EQ(rows.size(), c.names.size()) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            std::string name(rows[i].name);
            EXPECT_EQ(name.size(), 40u) << c.name << " row " << i;
            name.erase(name.find_last_not_of(' ') + 1);
            EXPECT_EQ(name, c.names[i]) << c.name << " row " << i;
            if (name == "Import Lk 3") {  // N 21, Vy 22, Vz 23, Mx 24, My 25, Mz 26
                EXPECT_DOUBLE_EQ(rows[i].N, 21);
                EXPECT_DOUBLE_EQ(rows[i].My, 25);
                EXPECT_DOUBLE_EQ(rows[i].Vz, 23);
                EXPECT_DOUBLE_EQ(rows[i].Mz, 26);
                EXPECT_DOUBLE_EQ(rows[i].Vy, 22);
                EXPECT_DOUBLE_EQ(rows[i].Mx, 24);
            }
        }
    }
    // the three-column mode asks for N, Vz, My (mask 4117) and puts them into their columns
    Answer_Text = "V:1\n1 3\n7 8 9 1 0 \xAE\xAF \xAE\xAF\n";
    Rows({blank});
    Build(LOAD_EDITOR_DETAILS);
    Platform_Queue_Sheet_Event(2, nullptr);
    MemberImportRequest = 1;
    Handle_Load_Table_Editor_Event();
    EXPECT_EQ(Answer_Mask, 4117);
    ASSERT_EQ(Editor_Rows().size(), 1u);
    EXPECT_DOUBLE_EQ(Editor_Rows()[0].N, 7);
    EXPECT_DOUBLE_EQ(Editor_Rows()[0].Vz, 8);
    EXPECT_DOUBLE_EQ(Editor_Rows()[0].My, 9);
    // a cancelled query imports nothing and clears the request
    Answer_Calls = 0;
    Platform_Queue_Sheet_Event(1, nullptr);
    MemberImportRequest = 1;
    EXPECT_EQ(Handle_Load_Table_Editor_Event(), -1);
    EXPECT_EQ(Answer_Calls, 0);
    EXPECT_EQ(MemberImportRequest, 0);
    EXPECT_EQ(Editor_Rows().size(), 1u);
}

TEST_F(LoadTableEditor, ImportedRowsStopAtTheTableLimit) {
    // 9999 rows and three imported ones: the table takes one (10000 rows, the most a position
    // file holds) and says that two were left out.
    std::vector<LoadRow> rows(9999, Row("x", 1e3, 0, 0));
    Rows(rows);
    Build(LOAD_EDITOR_BIAXIAL);
    Set_Member_Force_Import(Answer_Import);
    Answer_Text = "V:1\n3 6\n1 2 3 4 5 6 1 0 \xAE\xAF \xAE\xAF\n1 2 3 4 5 6 2 0 \xAE\xAF \xAE\xAF\n"
                  "1 2 3 4 5 6 3 0 \xAE\xAF \xAE\xAF\n";
    Platform_Queue_Sheet_Event(2, nullptr);
    MemberImportRequest = 1;
    Handle_Load_Table_Editor_Event();
    EXPECT_EQ(Get_Edit_Table_Row_Count(Get_Current_Load_Table_Editor()), 10000);
    ASSERT_FALSE(Platform_Messages().empty());
    EXPECT_EQ(Platform_Messages().back().text,
              "2 Lastkombinationen wurden nicht \x81" "bernommen:\ndie Tabelle fasst h\x94" "chstens 10000 Zeilen.");
}

TEST_F(LoadTableEditor, TextFileBlockIsAppendedWithItsNames) {
    const TempFolder folder;  // of this test's own: test processes run side by side
    const std::string path = folder.file("lasten_editor.txt");
    struct Case {
        const char* name;
        const char* file;
        std::vector<std::string> names;  // appended behind the row "alt"
        std::vector<double> first;       // N, My, Vz of the first appended row
        const char* message;             // null: none
    } cases[] = {
        {"block with a long name and a decimal comma",
         "Kopf\n#S\n1,5 2 3 Eine Bezeichnung, die mehr als vierzig Zeichen lang ist\n4;5;6;Lk2\n",
         {"Eine Bezeichnung, die mehr als vierzig Z", "Lk2"}, {1.5, 2, 3}, nullptr},
        {"no block", "1 2 3 Lk1\n", {}, {}, "Es wurden keine Schnittgr\x94\xE1" "enkombinationen eingelesen.\nBitte \x81"
                                             "berpr\x81" "fen Sie das Dateiformat."},
        // a row with a value its cell would refuse (1e30 kNm for M_y, beyond 10 000 000 kNm) is
        // left out and named; the others are appended
        {"a moment beyond the range of its cell", "#S\n1 1e30 3 Lk1\n4 5 6 Lk2\n", {"Lk2"}, {4, 5, 6},
         "1 Lastkombinationen wurden nicht übernommen:\nein Wert liegt außerhalb seines Bereichs, "_cp
         "M_y = 1e+30 kNm (erlaubt: vom Betrag höchstens 10000000 kNm)."_cp},
    };
    for (const Case& c : cases) {
        Reset_Platform();
        FILE* f = std::fopen(path.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(c.file, f);
        std::fclose(f);
        Rows({Row("alt", 1e3, 0, 0)});
        Build(LOAD_EDITOR_DETAILS);
        Platform_Queue_Sheet_Event(2, nullptr);       // OK of the query
        Platform_Queue_Sheet_Event(14, path.c_str());  // the file name in the file dialog
        Platform_Queue_Sheet_Event(16, nullptr);      // its OK
        TextImportRequest = 1;
        EXPECT_EQ(Handle_Load_Table_Editor_Event(), -1) << c.name;
        EXPECT_EQ(TextImportRequest, 0) << c.name;
        const std::vector<LoadEditorRow> rows = Editor_Rows();
        ASSERT_EQ(rows.size(), c.names.size() + 1) << c.name;
        EXPECT_EQ(std::string(rows[0].name), "alt" + std::string(37, ' ')) << c.name;
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            std::string name(rows[i + 1].name);
            EXPECT_EQ(name.size(), 40u) << c.name;
            name.erase(name.find_last_not_of(' ') + 1);
            EXPECT_EQ(name, c.names[i]) << c.name;
        }
        if (!c.first.empty()) {
            EXPECT_DOUBLE_EQ(rows[1].N, c.first[0]) << c.name;
            EXPECT_DOUBLE_EQ(rows[1].My, c.first[1]) << c.name;
            EXPECT_DOUBLE_EQ(rows[1].Vz, c.first[2]) << c.name;
        }
        if (c.message != nullptr) {
            ASSERT_FALSE(Platform_Messages().empty()) << c.name;
            EXPECT_EQ(Platform_Messages().back().text, c.message) << c.name;
        }
    }
    std::remove(path.c_str());
}

// Results of three combinations: u = 1.000, 1.0004 and 0.5 with the maximum 1.0004.  1.0004
// exceeds 1 (red) and shows the fourth decimal, "1.0004", as three would read "1.000", its bound
// (print settings without a tolerance); its six characters leave no room for "  > 1  nicht ok !!"
// (49 + 18 x 6 + 1 = 158 > 155 pixels of the cell), so it stands alone.  Both 1.000 and 1.0004 lie within
// 0.001 of the maximum (|1.000 - 1.0004| = 0.0004), so both rows carry "maßgeb. Lk".
void Results(PositionRecord& r, const std::vector<double>& u, double max) {
    Free_Mem(MEM_HERE, r.force_results);
    r.force_results = static_cast<CheckResultRow*>(Calloc_Mem(MEM_HERE, u.size(), sizeof(CheckResultRow)));
    for (std::size_t i = 0; i < u.size(); ++i) r.force_results[i].u_total = u[i];
    r.max_utilisation = max;
}

// A row above 1 judged by the tolerance of the print settings as the page's result line: green
// up to 1 + t, red beyond.  Behind the value (bold, 8 pixels a character and 1) the bound stands in
// the longest wording the cell of 155 pixels has room for (small bold font: 6 pixels a character
// and 1), else the value alone:
//   1.009 at 1.5 %: 1.009 <= 1.015 green; room 155 - 41 = 114: "  ¾ 1 + 1,5 % Toleranz  ok" takes
//     26 x 6 + 1 = 157, "  ¾ 1 + 1,5 %  ok" 17 x 6 + 1 = 103 fits.
//   1.020 at 1.5 %: 1.020 > 1.015 red; the shortest " > 1+1,5% nicht ok !!" takes 21 x 6 + 1 = 127 > 114.
//   1.020 at 0 %: red; "  > 1  nicht ok !!" takes 18 x 6 + 1 = 109 <= 114.
//   1.0004 at 1.5 %: green; three decimals would read 1.000, the bound 1: "1.0004", room 155 - 49 = 106
//     holds the 103 of "  ¾ 1 + 1,5 %  ok".
//   0.874 at 1.5 %: green, no bound below 1.
TEST_F(LoadTableEditor, UtilisationColumnJudgesByTheTolerance) {
    const int green = Nearest_RGB_Color(0, 110, 0), red = Nearest_RGB_Color(190, 0, 0);
    const struct {
        double u, tolerance;
        const char* value;
        int colour;
        const char* bound;  // null: the value alone
        int bound_x;
    } cases[] = {
        {1.009, 1.5, "1.009", green, "  ¾ 1 + 1,5 %  ok"_cp, 680 + 41},
        {1.02, 1.5, "1.020", red, nullptr, 0},
        {1.02, 0.0, "1.020", red, "  > 1  nicht ok !!", 680 + 41},
        {1.0004, 1.5, "1.0004", green, "  ¾ 1 + 1,5 %  ok"_cp, 680 + 49},
        {0.874, 1.5, "0.874", green, nullptr, 0},
    };
    Rows({Row("a", 1e3, 0, 0)});
    for (const auto& c : cases) {
        Results(record, {c.u}, c.u);
        record.print_settings.tolerance = c.tolerance;
        Clear_Scrollable_View_Area(area);
        int y = 100;
        Build_Load_Table_Utilisation_Column(&record, area, 680, &y, 1);
        const ViewAreaItem* value = nullptr;
        const ViewAreaItem* bound = nullptr;
        for (const ViewAreaItem* i = Get_View_Area_First_Item(area); i != nullptr; i = i->next) {
            if (i->kind == VIEW_ITEM_TEXT && i->y1 == 100 && i->x1 == 680) value = i;
            if (i->kind == VIEW_ITEM_TEXT && i->y1 == 100 && i->x1 > 680 && i->x1 < 840) bound = i;
        }
        ASSERT_NE(value, nullptr) << c.u << " at " << c.tolerance << " %";
        EXPECT_STREQ(value->text, c.value) << c.u << " at " << c.tolerance << " %";
        EXPECT_EQ(value->colour, c.colour) << c.u << " at " << c.tolerance << " %";
        if (c.bound == nullptr) {
            EXPECT_EQ(bound, nullptr) << c.u << " at " << c.tolerance << " %: no room for the bound";
        } else {
            ASSERT_NE(bound, nullptr) << c.u << " at " << c.tolerance << " %";
            EXPECT_STREQ(bound->text, c.bound);
            EXPECT_EQ(bound->colour, c.colour) << c.bound;
            EXPECT_EQ(bound->x1, c.bound_x) << c.bound;
        }
    }
}

TEST_F(LoadTableEditor, UtilisationColumnColoursAndGoverningRows) {
    Rows({Row("a", 1e3, 0, 0), Row("b", 1e3, 0, 0), Row("c", 1e3, 0, 0), Row("d", 1e3, 0, 0), Row("e", 1e3, 0, 0)});
    Results(record, {1.000, 1.0004, 0.5, 0.005, 1500.0}, 1.0004);
    Clear_Scrollable_View_Area(area);
    int y = 100;
    Build_Load_Table_Utilisation_Column(&record, area, 680, &y, 1);
    EXPECT_EQ(y, 100 + 5 * 22);
    struct Expected {
        int y;
        const char* text;  // null: no value shown
        int colour;
        bool governing;
    } expected[] = {
        {100, "1.000", Nearest_RGB_Color(0, 110, 0), true},
        {122, "1.0004", Nearest_RGB_Color(190, 0, 0), true},
        {144, "0.500", Nearest_RGB_Color(0, 110, 0), false},
        {166, nullptr, 0, false},  // below 0.01
        {188, nullptr, 0, false},  // above 999.9
    };
    for (const Expected& e : expected) {
        const ViewAreaItem* text = nullptr;
        const ViewAreaItem* verdict = nullptr;
        int buttons = 0;
        for (const ViewAreaItem* i = Get_View_Area_First_Item(area); i != nullptr; i = i->next) {
            if (i->kind == VIEW_ITEM_TEXT && i->y1 == e.y && i->x1 == 680) text = i;
            if (i->kind == VIEW_ITEM_TEXT && i->y1 == e.y && i->x1 > 680 && i->x1 < 780) verdict = i;
            if (i->kind == VIEW_ITEM_BITMAP && std::strcmp(i->text, "act_but.bmp") == 0 && i->y1 == e.y - 9) ++buttons;
        }
        if (e.text == nullptr) {
            EXPECT_EQ(text, nullptr) << e.y;
        } else {
            ASSERT_NE(text, nullptr) << e.y;
            EXPECT_STREQ(text->text, e.text);
            EXPECT_EQ(text->colour, e.colour) << e.text;
            EXPECT_EQ(text->font, 0x1000) << "bold page font";
            EXPECT_EQ(text->x2, 1) << "bold";
            EXPECT_EQ(verdict, nullptr) << e.y << ": no bound text";
        }
        EXPECT_EQ(buttons, e.governing ? 1 : 0) << e.y;
    }
    // nothing without the show flag or without results
    Clear_Scrollable_View_Area(area);
    y = 100;
    Build_Load_Table_Utilisation_Column(&record, area, 680, &y, 0);
    Free_Mem(MEM_HERE, record.force_results);
    record.force_results = nullptr;
    Build_Load_Table_Utilisation_Column(&record, area, 680, &y, 1);
    EXPECT_EQ(y, 100);
    EXPECT_EQ(Get_View_Area_First_Item(area), nullptr);
}

TEST_F(LoadTableEditor, GoverningButtonSetsThePreviewRequestAtTheNextBuild) {
    Rows({Row("a", 1e3, 0, 0)});
    Results(record, {0.8}, 0.8);
    auto build = [&] {
        Clear_Scrollable_View_Area(area);
        int y = 100;
        Build_Load_Table_Utilisation_Column(&record, area, 680, &y, 1);
        Show_Scrollable_View_Area(area);
    };
    build();
    // the button at x 680 + 200: its picture at content (860 .. 873, 91 .. 104), its click region
    // over the caption up to 873 + 6 * 10
    Push_Mouse(INPUT_BUTTON_DOWN, kAreaX + 865, kAreaY + 98);
    Push_Mouse(INPUT_BUTTON_UP, kAreaX + 865, kAreaY + 98);
    InputEvent e{};
    Take_Input_Event(&e, 0);
    EXPECT_EQ(Handle_Scrollable_View_Area_Event(area), 1);
    EXPECT_EQ(PreviewRequest, 0) << "a click acts at the next build of the page";
    build();
    EXPECT_EQ(PreviewRequest, 1);
}

// The pictures of the register page: the table with its column heads, the illustration and the
// utilisation column, in the three-column mode and in the six-column mode of plate buckling with
// biaxial loading (online: the names cut to 11 characters beside the column).
TEST_F(LoadTableEditor, PicturesOfTheTableWithTheUtilisationColumn) {
    // The page's width: beside the column of the three-column mode the illustration stands right
    // of the governing mark, up to content x 1215 + 40.
    Remove_Scrollable_View_Area(area);
    area = Create_Scrollable_View_Area(kAreaX, kAreaY, kAreaX + 1259, kAreaY + 699, 0, 0);
    struct Case {
        const char* png;
        int mode;
        int width;  // of the picture
    } cases[] = {{"load_table_mode0", LOAD_EDITOR_DETAILS, 1260}, {"load_table_mode3", LOAD_EDITOR_BIAXIAL, 1000}};
    for (const Case& c : cases) {
        Screen_Clear(0xFFFFFF);
        Rows({Row("Eigengewicht + Verkehr", 120e3, 85.5e3, 310.25e6, 2e3, 15e6, 1.5e6),
              Row("Wind von links", -40e3, 12e3, 95e6, 8e3, 30e6, 0),
              Row("Volllast", 250e3, 140e3, 512e6, 10e3, 45e6, 3e6)});
        record.online_recalc = 1;
        Results(record, {0.612, 0.245, 1.0004}, 1.0004);
        Set_Load_Table_Editor_Mode(c.mode);
        Clear_Scrollable_View_Area(area);
        int y = kY;
        Build_Load_Table_Editor(&record, area, kX, &y, 0);
        Select_Load_Table_Editor(0);
        int column_y = kTableTop + 14;
        Add_Text_to_View_Area(area, kX + LOAD_UTILISATION_COLUMN_DX - 15, kTableTop - 12, "Ausnutzung", 0x11000, BLACK_CI, 0);
        Build_Load_Table_Utilisation_Column(&record, area, kX + LOAD_UTILISATION_COLUMN_DX, &column_y, 1);
        Show_Scrollable_View_Area(area);
        Expect_Screen_Matches_Png("shell", c.png, kAreaX, kAreaY, kAreaX + c.width - 1, kAreaY + 699);
    }
}

}  // namespace load_table_editor_test
