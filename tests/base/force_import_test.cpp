// Import of internal forces: the answer files of the selection tool (single and multi-cut), the
// hand-over of the rows as load combinations, and whole imports against scripts that stand in
// for the member selection tool, the selection tool and the archiver.
#include "base/force_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/export_objects.h"
#include "base/fake_tools.h"
#include "base/tool_launchers.h"
#include "platform/platform.h"

namespace {

// Two rows of three values, each with number, value and two texts.
const std::string kTwoRows =
    "V:3\n2 3\n"
    "10.5 -2 3e2 1 0.5 \xAE" "Lk 1\xAF \xAE" "Feld\xAF\n"
    "4 5 6 2 1.5 \xAE\xAF \xAE" "St\x81tze\xAF\n";
const std::string kInfo =
    "2 Info\n\xAE" "a\xAF\xAE" "b\xAF\xAE" "c\xAF\xAE" "d\xAF\xAE" "e\xAF\n"
    "\xAE" "f\xAF\xAE\xAF\xAE" "h\xAF\xAE" "i\xAF\xAE" "j\xAF\n";

int Read_Answer(const std::string& text, int max_rows = 10000) {
    return Read_From_Text(text, [&](FILE* f) { return Read_Force_Selection_Answer(f, max_rows); });
}

std::vector<float> Row(int i) {
    std::vector<float> values(static_cast<std::size_t>(Get_Imported_Force_Values_Per_Row()), -99.0f);
    if (!Get_Imported_Force_Row(i, values.data())) return {};
    return values;
}

std::string Text_Or_Null(const char* text) { return text == nullptr ? "(null)" : text; }

class ForceImport : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Platform();
        Reset_Force_Import();
        Reset_Tool_Launchers();
    }
    void TearDown() override {
        Reset_Force_Import();
        Reset_Tool_Launchers();
        Reset_Platform();
    }

    // The member selection tool answers with the member P001 (base path in the project folder).
    void Offer_Member(int archive_flag = 0, const std::string& archive = "") {
        std::string answer = "1 1 \xAE" "Tr\x84ger\xAF \xAE\xAF \xAE\xAF \xAE" + env.temp.file("P001") +
                             "\xAF \xAE\xAF \xAE\xAF " + std::to_string(archive_flag);
        if (archive_flag) answer += " \xAE" + archive + "\xAF";
        Write_File(env.temp.file("member"), answer + "\n");
        Write_Fake_Tool(env.exec, "RVOSelct.exe", "cp \"$TEMP/member\" \"$TEMP/RVOSelct.tmp\"");
    }
    // The selection tool answers with the text (nothing when empty).
    void Offer_Forces(const std::string& answer) {
        Write_File(env.temp.file("forces"), answer);
        Write_Fake_Tool(env.exec, "VirEriro.exe",
                        answer.empty() ? "true" : "cp \"$TEMP/forces\" \"$TEMP/VirEriro.res\"");
    }

    FakeEnvironment env;
};

}  // namespace

TEST(ForceSelectionAnswer, RowsTextsAndInfoAreRead) {
    Reset_Force_Import();
    ASSERT_EQ(Read_Answer(kTwoRows + kInfo), 2);
    EXPECT_EQ(Row(0), (std::vector<float>{10.5f, -2.0f, 300.0f}));
    EXPECT_EQ(Row(1), (std::vector<float>{4.0f, 5.0f, 6.0f}));
    EXPECT_EQ(Get_Imported_Force_Number(1), 2);
    EXPECT_FLOAT_EQ(Get_Imported_Force_Value(1), 1.5f);
    EXPECT_EQ(Text_Or_Null(Get_Imported_Force_Text1(0)), "Lk 1");
    EXPECT_EQ(Text_Or_Null(Get_Imported_Force_Text1(1)), "(null)");  // an empty text is none
    EXPECT_EQ(Text_Or_Null(Get_Imported_Force_Text2(1)), "St\x81tze");
    EXPECT_EQ(Text_Or_Null(Get_Imported_Force_Info1(0)), "a");
    EXPECT_EQ(Text_Or_Null(Get_Imported_Force_Info5(0)), "e");
    EXPECT_EQ(Text_Or_Null(Get_Imported_Force_Info2(1)), "(null)");
    EXPECT_EQ(Text_Or_Null(Get_Imported_Force_Info5(1)), "j");

    // Rows -1 and row count are out of range: 0, and the array stays as it was.
    float untouched[3] = {7.0f, 7.0f, 7.0f};
    for (int i : {-1, 2}) {
        EXPECT_EQ(Get_Imported_Force_Row(i, untouched), 0) << i;
        EXPECT_EQ(untouched[0], 7.0f) << i;
        EXPECT_EQ(Get_Imported_Force_Text1(i), nullptr) << i;
        EXPECT_EQ(Get_Imported_Force_Number(i), 0) << i;
    }
    Free_Imported_Forces();
    EXPECT_EQ(Get_Imported_Force_Row(0, untouched), 0);
}

TEST(ForceSelectionAnswer, WhatMakesAnAnswerValidOrNot) {
    struct Case {
        const char* what;
        std::string text;
        int rows;
        const char* info;  // info 1 of row 0 when the rows are valid
    } cases[] = {
        {"without info", kTwoRows, 2, "(null)"},
        {"info count differs from the rows", kTwoRows + "3 Info\n\xAE" "a\xAF", 2, "(null)"},
        {"info cut short keeps the rows", kTwoRows + "2 Info\n\xAE" "a\xAF\xAE" "b\xAF x", 2, "a"},
        {"second text without 0xAE", "V:1\n1 2\n1 2 7 0 \xAE" "a\xAF b\xAF\n", 0, nullptr},
        {"a value missing", "V:1\n2 2\n1 2 7 0 \xAE\xAF\xAE\xAF\n1\n", 0, nullptr},
        {"no version line", "1 2\n1 2 7 0 \xAE\xAF\xAE\xAF\n", 0, nullptr},
        {"no rows", "V:1\n0 3\n", 0, nullptr},
        {"no values", "V:1\n1 0\n7 0 \xAE\xAF\xAE\xAF\n", 0, nullptr},
        {"a value that is no number", "V:1\n1 1\nnan 7 0 \xAE\xAF\xAE\xAF\n", 0, nullptr},
        {"more values per row than any import", "V:1\n1 61\n", 0, nullptr},
        {"more rows than asked for", "V:1\n3 1\n", 0, nullptr},
    };
    for (const Case& c : cases) {
        Reset_Force_Import();
        EXPECT_EQ(Read_Answer(c.text, 2), c.rows) << c.what;
        if (c.rows > 0) {
            EXPECT_EQ(Text_Or_Null(Get_Imported_Force_Info1(0)), c.info) << c.what;
        } else {
            EXPECT_EQ(Get_Imported_Force_Row(0, nullptr), 0) << c.what;
        }
    }
    Reset_Force_Import();
}

TEST(ForceSelectionAnswer, MultiCutAnswersCarryAnObjectPerCut) {
    Reset_Force_Import();
    std::string objects;
    for (int cut = 0; cut < 2; ++cut) {
        RVQExportObject* object = Create_RVQExportObject(3, 3, 10 + cut, "Schnitt", 0, nullptr);
        objects += Text_Written_By([&](FILE* f) { Write_RVQExportObject(f, object); });
        Free_RVQExportObject(object);
    }
    std::string row12;
    for (int k = 1; k <= 12; ++k) row12 += std::to_string(k) + " ";
    const std::string answer = "MULTICUT 1\n2\n" + objects + "\nRESULTS\n1 2\n" + row12 + "1 0 \xAE\xAF\xAE\xAF\n" +
                               row12 + "2 0 \xAE\xAF\xAE\xAF\n" + row12 + "3 0 \xAE\xAF\xAE\xAF\n";
    ASSERT_EQ(Read_From_Text(answer, [](FILE* f) { return Read_Multi_Cut_Answer(f, 2, 100); }), 3);
    EXPECT_EQ(Get_Imported_Force_Values_Per_Row(), 12);
    EXPECT_EQ(Row(2)[11], 12.0f);
    ASSERT_NE(Get_Imported_Cut_Object(1), nullptr);
    EXPECT_EQ(Get_Imported_Cut_Object(1)->head.id, 11);
    EXPECT_EQ(Get_Imported_Cut_Row_Count(0), 1);
    EXPECT_EQ(Get_Imported_Cut_Row_Count(1), 2);
    EXPECT_EQ(Get_Imported_Cut_Object(2), nullptr);

    // Another cut count than asked for, or more rows than allowed: nothing is imported.
    EXPECT_EQ(Read_From_Text(answer, [](FILE* f) { return Read_Multi_Cut_Answer(f, 3, 100); }), 0);
    EXPECT_EQ(Get_Imported_Cut_Object(0), nullptr);
    EXPECT_EQ(Read_From_Text(answer, [](FILE* f) { return Read_Multi_Cut_Answer(f, 2, 2); }), 0);
    EXPECT_EQ(Read_From_Text(answer, [](FILE* f) { return Read_Multi_Cut_Answer(f, 11, 100); }), 0);
    Reset_Force_Import();
}

TEST(ForceSelectionAnswer, RowsBecomeLoadCombinationsInTheTableOrder) {
    // The tool delivers the masked components in bit order; the tables show N, My, Vz, Mz, Vy, Mx.
    struct Case {
        const char* what;
        std::string answer;
        std::vector<double> table;  // the row in table order, worked out from the bit order
    } cases[] = {
        {"six: N Vy Vz Mx My Mz", "V:1\n1 6\n1 2 3 4 5 6 1 0 \xAE\xAF\xAE\xAF\n", {1, 5, 3, 6, 2, 4}},
        {"three: N Vz My", "V:1\n1 3\n1 2 3 1 0 \xAE\xAF\xAE\xAF\n", {1, 3, 2, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Reset_Force_Import();
        ASSERT_EQ(Read_Answer(c.answer), 1) << c.what;
        ImportedLoadCombination combination[1];
        ASSERT_EQ(Get_Imported_Load_Combinations(combination, 1), 1) << c.what;
        EXPECT_STREQ(combination[0].name, "Import Lk 1");
        EXPECT_EQ(std::vector<double>(combination[0].values, combination[0].values + 6), c.table) << c.what;
    }
    // Rows that do not all fit, or rows of another width, are not handed over at all.
    ASSERT_EQ(Read_Answer(kTwoRows), 2);
    ImportedLoadCombination two[2] = {};
    EXPECT_EQ(Get_Imported_Load_Combinations(two, 1), 0);
    EXPECT_STREQ(two[0].name, "");
    EXPECT_EQ(Get_Imported_Load_Combinations(two, 2), 2);
    EXPECT_STREQ(two[1].name, "Import Lk 2");
    Reset_Force_Import();
    ASSERT_EQ(Read_Answer("V:1\n1 4\n1 2 3 4 1 0 \xAE\xAF\xAE\xAF\n"), 1);
    EXPECT_EQ(Get_Imported_Load_Combinations(two, 2), 0);
    Reset_Force_Import();
}

TEST_F(ForceImport, AMemberIsPickedAndItsForcesImported) {
    Offer_Member();
    Offer_Forces(kTwoRows);
    EXPECT_EQ(Check_VirEriro_Present(), 1);
    EXPECT_EQ(Import_Member_Internal_Forces(10000, 4117, 1, 58), 2);
    EXPECT_EQ(env.Arguments_Of("VirEriro.exe"), env.temp.file("P001") + ".EX2\n10000\n4117\n1\n58\n");
    EXPECT_EQ(Row(1), (std::vector<float>{4.0f, 5.0f, 6.0f}));
    EXPECT_EQ(std::string(Get_Last_Import_Member_Path()), env.temp.file("P001"));

    // The next import asks whether the member is the same: yes takes it without the member tool,
    // no runs the member tool again.
    std::remove(env.temp.file("RVOSelct.exe.args").c_str());
    Platform_Queue_Answer(1);
    EXPECT_EQ(Import_Member_Internal_Forces(10000, 4117, 1, 58), 2);
    EXPECT_EQ(Platform_Messages().back().text, "Gleiches Bauteil\n(Tr\x84ger)\nwie zuvor?");
    EXPECT_EQ(env.Arguments_Of("RVOSelct.exe"), "");
    Platform_Queue_Answer(0);
    EXPECT_EQ(Import_Member_Internal_Forces(10000, 4117, 1, 58), 2);
    EXPECT_EQ(env.Arguments_Of("RVOSelct.exe"), "3\n");
}

TEST_F(ForceImport, AFailedImportHandsNothingOverAndNeverReadsAnOldAnswer) {
    Offer_Member();
    Offer_Forces(kTwoRows);
    ASSERT_EQ(Import_Member_Internal_Forces(10000, 4117, 1, 58), 2);
    // The user's table before the next import.
    ImportedLoadCombination table[2] = {{"Eigene Lk", {1, 2, 3, 4, 5, 6}}, {"", {}}};

    // The answer of that import is still in TEMP; this time the user closes the tool without a
    // choice.  The old answer must not come back as new forces.
    Write_File(env.temp.file("VirEriro.res"), kTwoRows);
    Offer_Forces("");
    Platform_Queue_Answer(1);
    EXPECT_EQ(Import_Member_Internal_Forces(10000, 4117, 1, 58), 0);
    EXPECT_EQ(Get_Imported_Force_Row(0, nullptr), 0);
    EXPECT_EQ(Get_Imported_Load_Combinations(table, 2), 0);
    EXPECT_STREQ(table[0].name, "Eigene Lk");
    EXPECT_EQ(table[0].values[5], 6.0);

    // A broken answer fails the same way.
    Offer_Forces("V:1\n2 3\n1 2 3 1 0 \xAE\xAF\xAE\xAF\n");
    Platform_Queue_Answer(1);
    EXPECT_EQ(Import_Member_Internal_Forces(10000, 4117, 1, 58), 0);
    EXPECT_EQ(Get_Imported_Load_Combinations(table, 2), 0);
    EXPECT_STREQ(table[0].name, "Eigene Lk");
}

TEST_F(ForceImport, AToolThatCannotRunEndsTheImport) {
    Offer_Member();
    // Not installed.
    EXPECT_EQ(Check_VirEriro_Present(), 0);
    EXPECT_EQ(Import_Member_Internal_Forces(10000, 4159, 1, 58), 0);
    EXPECT_EQ(Platform_Messages().back().text, "Das RVQ-Werkzeug\n- VirEriro -\nist nicht installiert!");
    // Open already: the box asks to close its window; the tool is not started again.
    Offer_Forces(kTwoRows);
    Platform_Open_Window("RVQ - Schnittgr\xF6\xDF" "enauswahl");
    Platform_Queue_Answer(1);
    EXPECT_EQ(Import_Member_Internal_Forces(10000, 4159, 1, 58), 0);
    EXPECT_EQ(Platform_Messages().back().text,
              "Das RVQ-Werkzeug zur Auswahl von Schnittgr\x94\xE1" "en-\ns\x84tzen ist bereits aktiv. Bitte schlie"
              "\xE1" "en Sie\ndas Fenster und versuchen es erneut.");
    EXPECT_EQ(env.Arguments_Of("VirEriro.exe"), "");
    // No member chosen, or no TEMP: nothing is started.
    Platform_Close_Window("RVQ - Schnittgr\xF6\xDF" "enauswahl");
    Reset_Force_Import();
    Write_Fake_Tool(env.exec, "RVOSelct.exe", "true");
    EXPECT_EQ(Import_Member_Internal_Forces(10000, 4159, 1, 58), 0);
    EXPECT_EQ(env.Arguments_Of("VirEriro.exe"), "");
    ScopedEnvironment no_temp("TEMP", nullptr);
    EXPECT_EQ(Import_Member_Internal_Forces(10000, 4159, 1, 58), 0);
}

TEST_F(ForceImport, AnArchivedExportFileIsExtractedForTheToolAndDeletedAfterwards) {
    TempFolder project;
    const std::string archive = project.file("P001.7z");
    Write_File(archive, "Exportdatei");
    Offer_Member(1, archive);
    Write_Fake_Tool(env.exec, "7za",
                    "for a in \"$@\"; do case \"$a\" in -o*) out=\"${a#-o}\";; esac; done\ncp \"$2\" \"$out/AAAA.EX2\"");
    // The tool proves it saw the extracted file by copying it.
    Write_File(env.temp.file("forces"), kTwoRows);
    Write_Fake_Tool(env.exec, "VirEriro.exe", "cp \"$1\" \"$TEMP/seen\"\ncp \"$TEMP/forces\" \"$TEMP/VirEriro.res\"");
    EXPECT_EQ(Import_Member_Internal_Forces(10000, 4117, 1, 58), 2);
    EXPECT_EQ(env.Arguments_Of("VirEriro.exe"), env.temp.file("AAAA.EX2") + "\n10000\n4117\n1\n58\n");
    EXPECT_EQ(Read_File(env.temp.file("seen")), "Exportdatei");
    EXPECT_NE(access(env.temp.file("AAAA.EX2").c_str(), F_OK), 0);

    // Extraction fails (the archiver is missing): the tool is not started without its file.
    std::remove(env.exec.file("7za").c_str());
    std::remove(env.temp.file("VirEriro.exe.args").c_str());
    Write_File(env.temp.file("AAAA.EX2"), "alt");  // left from earlier: not taken for the member's file
    Platform_Queue_Answer(1);
    EXPECT_EQ(Import_Member_Internal_Forces(10000, 4117, 1, 58), 0);
    EXPECT_EQ(env.Arguments_Of("VirEriro.exe"), "");
}

TEST_F(ForceImport, ACutImportHandsItsCutsToTheTool) {
    Offer_Member();
    RVQExportObject* object = Create_RVQExportObject(3, 3, 1, "links", 0, nullptr);
    const std::string text = Text_Written_By([&](FILE* f) { Write_RVQExportObject(f, object); });
    Free_RVQExportObject(object);
    Offer_Forces("MULTICUT\n1\n" + text + "\nRESULTS\n1\n1 2 3 4 5 6 1 0 \xAE\xAF\xAE\xAF\n");
    const char* cuts[] = {"links"};
    EXPECT_EQ(Import_Member_Cut_Results(10, 4159, 1, 58, 1, cuts), 1);
    EXPECT_EQ(env.Arguments_Of("VirEriro.exe"), env.temp.file("P001") + ".EX2\n10\n4159\n1\n58\n1\nlinks\n");
    EXPECT_EQ(Get_Imported_Cut_Row_Count(0), 1);
    // More cuts than the table holds: nothing runs.
    std::remove(env.temp.file("VirEriro.exe.args").c_str());
    EXPECT_EQ(Import_Member_Cut_Results(10, 4159, 1, 58, 11, nullptr), 0);
    EXPECT_EQ(env.Arguments_Of("VirEriro.exe"), "");
}
