// The link to the cross-section program: the message when it is missing, the model-editor checks,
// and runs of a stand-in program that records what it was given and answers (or not).
#include <filesystem>

#include "section_engine/imported_files_fixture.h"

namespace {

// Records its arguments and the exchange file it found, then answers with the file "answer" of
// its folder when there is one.  $1 mode, $2 exchange file, $3 caller, $4 model-editor flag.
const char kProgram[] =
    "#!/bin/sh\n"
    "dir=$(dirname \"$0\")\n"
    "echo \"$1 $3 $4\" > \"$dir/arguments\"\n"
    "echo \"$2\" > \"$dir/path\"\n"
    "rm -f \"$dir/seen\"\n"
    "if [ -f \"$2\" ]; then cp \"$2\" \"$dir/seen\"; fi\n"
    "if [ -f \"$dir/answer\" ]; then cp \"$dir/answer\" \"$2\"; fi\n";

class SectionProgramLink : public ImportedFiles {
protected:
    int outline_mode = 0;
    void SetUp() override {
        ImportedFiles::SetUp();
        outline_mode = Get_DWQB_Model()->DWQBOutlineMode;
    }
    void TearDown() override {
        Get_DWQB_Model()->DWQBOutlineMode = outline_mode;
        ImportedFiles::TearDown();
    }
};

TEST_F(SectionProgramLink, MissingProgramIsReportedAndGivesNoSection) {
    const std::string message = "INSTALLATIONSFEHLER ?\n" + std::string(21, '\xDF') +
                                "\nDas Programm Z3-UVID\nist nicht verf\x81gbar.";
    ImportedSection* entry = Section_From(Thin_Walled_Text());
    for (const char* exec : {static_cast<const char*>(nullptr), "/nonexistent"}) {
        if (exec != nullptr) setenv("EXEC", exec, 1);
        Reset_Platform();
        EXPECT_EQ(Run_SELV_Import(1, entry), nullptr);
        ASSERT_EQ(Platform_Messages().size(), 1u);
        EXPECT_EQ(Platform_Messages()[0].kind, "Draw_Message");
        EXPECT_EQ(Platform_Messages()[0].text, message);
    }
    EXPECT_EQ(Count_Imported_Sections(), 1);
}

TEST_F(SectionProgramLink, ModelEditorCountsOnlyWhenInstalledAndTheLinkIsOn) {
    const struct {
        bool program, editor, enabled;
        int installed, available;
    } cases[] = {
        {true, true, false, 1, 0},
        {true, true, true, 1, 1},
        {true, false, true, 0, 0},
        {false, false, true, 0, 0},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(folder.file("exec"));
        unsetenv("EXEC");
        if (c.program) Install_Program(kProgram, c.editor);
        Reset_SELV_Link();
        if (c.enabled) Enable_SELV_Interface();
        EXPECT_EQ(Is_SELV_Model_Editor_Installed(), c.installed) << c.program << c.editor << c.enabled;
        EXPECT_EQ(Is_SELV_Model_Editor_Available(), c.available) << c.program << c.editor << c.enabled;
    }
    EXPECT_EQ(Get_DWQB_Model()->DWQBOutlineMode, 1);
    // The answer of the first check holds for the run.
    Install_Program(kProgram, true);
    Reset_SELV_Link();
    Enable_SELV_Interface();
    ASSERT_EQ(Is_SELV_Model_Editor_Available(), 1);
    std::filesystem::remove(folder.file("exec/Z3-UVID/Zevuzo.exe"));
    EXPECT_EQ(Is_SELV_Model_Editor_Installed(), 0);
    EXPECT_EQ(Is_SELV_Model_Editor_Available(), 1);
}

TEST_F(SectionProgramLink, SectionGoesToTheProgramWhenTheModeEditsItsKind) {
    const std::string dir = Install_Program(kProgram, true);
    Write_File(dir + "/answer", Thin_Walled_Text("Antwort                 "));
    const struct {
        int mode;
        std::string given;  // empty: no entry given
        bool handed_over;
    } cases[] = {
        {1, Thin_Walled_Text(), true},
        {1, Thick_Walled_Text(0), false},  // thick-walled section, thin-walled mode
        {3, Thick_Walled_Text(0), true},
        {2, "", false},
    };
    for (const auto& c : cases) {
        Reset_Imported_Sections();
        Reset_Platform();
        ImportedSection* given = c.given.empty() ? nullptr : Section_From(c.given);
        ImportedSection* result = Run_SELV_Import(c.mode, given);
        ASSERT_NE(result, nullptr) << c.mode;
        EXPECT_EQ(result, given != nullptr ? given : Get_First_Imported_Section()) << c.mode;
        EXPECT_EQ(Count_Imported_Sections(), 1);
        EXPECT_STREQ(Get_Imported_Section_Name(result), "Antwort                 ");
        EXPECT_EQ(std::filesystem::exists(dir + "/seen"), c.handed_over) << c.mode;
        EXPECT_EQ(Read_File(dir + "/seen"), c.handed_over ? c.given : "") << c.mode;
        EXPECT_EQ(Read_File(dir + "/arguments"), std::to_string(c.mode) + " D3-ADIZ 0\n");
        EXPECT_EQ(Read_File(dir + "/path"), base + "XPRT.TMP\n");
        ASSERT_EQ(Platform_Messages().size(), 1u);
        EXPECT_EQ(Platform_Messages()[0].kind, "Show_Message");
        EXPECT_EQ(Platform_Messages()[0].text, "    Warte auf\n    Z3-UVID\n ");
    }
    // With the link on and the model editor installed the flag is 1; the caller name is the one set.
    Enable_SELV_Interface();
    Set_SELV_Caller_Name("Y3-EC370");
    ASSERT_NE(Run_SELV_Import(1, nullptr), nullptr);
    EXPECT_EQ(Read_File(dir + "/arguments"), "1 Y3-EC370 1\n");
}

TEST_F(SectionProgramLink, NoAnswerGivesTheEntryBackUnchanged) {
    Install_Program(kProgram, false);
    ImportedSection* thick = Section_From(Thick_Walled_Text(1));
    EXPECT_EQ(Run_SELV_Import(1, thick), thick);
    EXPECT_EQ(std::string(thick->text), Thick_Walled_Text(1));
    EXPECT_EQ(Run_SELV_Import(1, nullptr), nullptr);
    EXPECT_EQ(Count_Imported_Sections(), 1);
    EXPECT_EQ(Set_SELV_Caller_Name(nullptr), nullptr);
}

}  // namespace
