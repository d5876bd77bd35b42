// The launchers of the environment's tools: member selection with its answer file, plan editing,
// photo viewer and the 7-zip extractor, each run against a small script that stands in for the
// tool, and the "not available" path of a tool that is not installed.
#include "base/tool_launchers.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "base/fake_tools.h"
#include "platform/platform.h"

namespace {

const std::string kAnswer =
    "4 7\n\xAE" "Tr\x84ger 1\xAF \xAE" "b\xAF \xAE" "c\xAF\n\xAE/projekt/P001\xAF \xAE" "e\xAF \xAE" "f\xAF\n";

MemberSelectionResult Read_Answer(const std::string& text, MemberSelectionResult start = {}) {
    MemberSelectionResult result = start;
    Read_From_Text(text, [&](FILE* f) { return Read_Member_Selection_Answer(f, &result); });
    return result;
}

class ToolLaunchers : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Platform();
        Reset_Tool_Launchers();
    }
    void TearDown() override {
        Reset_Tool_Launchers();
        Reset_Platform();
    }
    FakeEnvironment env;
};

std::string Last_Message_Text() { return Platform_Messages().empty() ? "" : Platform_Messages().back().text; }

}  // namespace

TEST(MemberSelectionAnswer, IsReadFieldByField) {
    MemberSelectionResult r = Read_Answer(kAnswer + "1 \xAE/archiv/a.7z\xAF\n");
    EXPECT_EQ(r.number1, 4);
    EXPECT_EQ(r.number2, 7);
    EXPECT_STREQ(r.member_name, "Tr\x84ger 1");
    EXPECT_STREQ(r.base_path, "/projekt/P001");
    EXPECT_STREQ(r.text6, "f");
    EXPECT_EQ(r.archive_flag, 1);
    EXPECT_STREQ(r.archive_path, "/archiv/a.7z");

    // Archive flag 0 (or none) clears the archive path an earlier answer left.
    EXPECT_STREQ(Read_Answer(kAnswer + "0 \xAE/x.7z\xAF\n", r).archive_path, "");
    EXPECT_EQ(Read_Answer(kAnswer, r).archive_flag, 0);

    // A text without its opening byte is skipped; the field keeps what it held.
    MemberSelectionResult kept = Read_Answer("1 2 \xAE" "A\xAF x \xAE" "C\xAF", r);
    EXPECT_STREQ(kept.member_name, "A");
    EXPECT_STREQ(kept.text2, "b");  // 'x' consumed instead of a text
    EXPECT_STREQ(kept.text3, "C");

    // A name longer than its field is cut to the field; nothing is written past it.
    MemberSelectionResult cut = Read_Answer("1 2 \xAE" + std::string(100, 'n') + "\xAF");
    EXPECT_EQ(std::string(cut.member_name), std::string(39, 'n'));
    EXPECT_EQ(Read_From_Text("x", [&](FILE* f) { return Read_Member_Selection_Answer(f, &cut); }), 0);
}

TEST_F(ToolLaunchers, MemberSelectionReadsTheAnswerAndDeletesIt) {
    Write_File(env.temp.file("prepared"), kAnswer + "0\n");
    Write_Fake_Tool(env.exec, "RVOSelct.exe", "cp \"$TEMP/prepared\" \"$TEMP/RVOSelct.tmp\"");
    MemberSelectionResult* r = Run_Member_Selection_Tool(3);
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->member_name, "Tr\x84ger 1");
    EXPECT_EQ(env.Arguments_Of("RVOSelct.exe"), "3\n");
    EXPECT_NE(access(env.temp.file("RVOSelct.tmp").c_str(), F_OK), 0);
    EXPECT_EQ(Get_Mouse_Cursor(), 0);
    EXPECT_EQ(Get_Saved_Screen_Rectangle_Count(), 0);  // the screen under the box is back
}

TEST_F(ToolLaunchers, MemberSelectionNeverReadsAnAnswerOfAnEarlierRun) {
    Write_File(env.temp.file("RVOSelct.tmp"), kAnswer + "0\n");  // left behind by an earlier run
    Write_Fake_Tool(env.exec, "RVOSelct.exe", "true");           // the user closes without a choice
    EXPECT_EQ(Run_Member_Selection_Tool(3), nullptr);
    EXPECT_EQ(env.Arguments_Of("RVOSelct.exe"), "3\n");
}

TEST_F(ToolLaunchers, ToolsThatCannotRunStartNothing) {
    // Not installed: the box says so and nothing is waited for.
    EXPECT_EQ(Run_Member_Selection_Tool(3), nullptr);
    EXPECT_EQ(Last_Message_Text(), "Das RVQ-Werkzeug\n- RVOSelct -\nist nicht installiert!");
    EXPECT_EQ(Run_Plan_Editing_Tool("plan.SPF", nullptr), 0);
    EXPECT_EQ(Last_Message_Text(), "Das RVQ-Werkzeug\n- Plenko -\nist nicht installiert!");
    Run_Photo_Viewer("bild.jpg");
    EXPECT_EQ(Platform_Messages().back().title, "Installationsproblem");
    EXPECT_EQ(Last_Message_Text(), "Das RVQ-Werkzeug\n- LUMASCOP -\nist nicht installiert!");

    // A window of the tool is open already: the box asks to close it.
    Write_Fake_Tool(env.exec, "RVOSelct.exe", "true");
    Write_Fake_Tool(env.exec, "Plenko.exe", "true");
    Platform_Open_Window("RVQ - Bauteilauswahl");
    Platform_Open_Window("RVQ - Planbearbeitung");
    EXPECT_EQ(Run_Member_Selection_Tool(3), nullptr);
    EXPECT_EQ(Last_Message_Text(), "Das RVQ-Werkzeug zur Auswahl von Bauteilen\nist bereits aktiv. Bitte schlie"
                                   "\xE1" "en Sie\ndas Fenster und versuchen es erneut.");
    EXPECT_EQ(Run_Plan_Editing_Tool("plan.SPF", nullptr), 0);
    EXPECT_EQ(env.Arguments_Of("RVOSelct.exe"), "");
    EXPECT_EQ(env.Arguments_Of("Plenko.exe"), "");

    // Without EXEC: null or 0 without a box; the photo viewer names the missing folder.
    ScopedEnvironment no_exec("EXEC", nullptr);
    const std::size_t boxes = Platform_Messages().size();
    Platform_Close_Window("RVQ - Bauteilauswahl");
    EXPECT_EQ(Run_Member_Selection_Tool(3), nullptr);
    EXPECT_EQ(Platform_Messages().size(), boxes);
    Run_Photo_Viewer("bild.jpg");
    EXPECT_EQ(Platform_Messages().back().title, "Installationsfehler");
}

TEST_F(ToolLaunchers, PlanEditingWaitsForTheToolWithItsArguments) {
    Write_Fake_Tool(env.exec, "Plenko.exe", "true");
    struct Case {
        const char* second;
        const char* arguments;
    } cases[] = {{nullptr, "/p/P 001.SPF\n"}, {"-x", "/p/P 001.SPF\n-x\n"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Run_Plan_Editing_Tool("/p/P 001.SPF", c.second), 1);
        EXPECT_EQ(env.Arguments_Of("Plenko.exe"), c.arguments) << (c.second ? c.second : "none");
    }
    EXPECT_EQ(Open_File_In_Plan_Editing_Tool("/p/a;b.SPF"), 1);
    EXPECT_EQ(env.Arguments_Of("Plenko.exe"), "/p/a;b.SPF\n");
}

TEST_F(ToolLaunchers, APhotoViewerThatStillRunsComesToTheFront) {
    Write_Fake_Tool(env.exec, "LUMASCOP.EXE", "exec sleep 30");
    Run_Photo_Viewer("a.jpg");
    Run_Photo_Viewer("b.jpg");  // the first still runs
    ASSERT_EQ(Platform_Window_Requests().size(), 1u);
    const std::string request = Platform_Window_Requests()[0];
    ASSERT_EQ(request.rfind("front ", 0), 0u);
    const int process = std::stoi(request.substr(6));
    EXPECT_EQ(request, "front " + std::to_string(process) + " 4");
    kill(process, SIGTERM);
    while (CheckRVQProcess(process) != 1) RIVIruri(10);
    // Ended: the next call starts a new viewer.
    Run_Photo_Viewer("c.jpg");
    Run_Photo_Viewer("d.jpg");
    ASSERT_EQ(Platform_Window_Requests().size(), 2u);
    const int second = std::stoi(Platform_Window_Requests()[1].substr(6));
    EXPECT_NE(second, process);
    kill(second, SIGTERM);
    while (CheckRVQProcess(second) != 1) RIVIruri(10);
}

TEST_F(ToolLaunchers, ExtractionRunsTheArchiverWithAnArgumentVector) {
    // The stand-in copies the archive as "AAAA.EX2" into the folder of -o and reports on stdout.
    Write_Fake_Tool(env.exec, "7za",
                    "for a in \"$@\"; do case \"$a\" in -o*) out=\"${a#-o}\";; esac; done\n"
                    "echo \"extracting $2\"\ncp \"$2\" \"$out/AAAA.EX2\"");
    TempFolder target;
    // Quotes, a semicolon and blanks stay inside the one argument: no shell reads them.
    const std::string archive = env.temp.file("Pos \"1\"; x.7z");
    Write_File(archive, "Exportdaten");
    EXPECT_EQ(Extract_7zip_Archive(archive.c_str(), "AAAA.EX2  B.TXT", target.path().c_str()), EXTRACT_OK);
    EXPECT_EQ(env.Arguments_Of("7za"), "e\n" + archive + "\nAAAA.EX2\nB.TXT\n-o" + target.path() + "\n-y\n");
    EXPECT_EQ(Read_File(target.file("AAAA.EX2")), "Exportdaten");
    EXPECT_EQ(Read_File(env.temp.file("7zprot.txt")), "extracting " + archive + "\n");
    EXPECT_EQ(Get_Mouse_Cursor(), 0);  // the cursor from before

    struct Case {
        const char* what;
        std::string archive, folder;
        const char* exec;
        const char* temp;
        int result;
    } cases[] = {
        {"archive missing", env.temp.file("fehlt.7z"), target.path(), "", "", EXTRACT_ARCHIVE_NOT_READABLE},
        {"folder missing", archive, target.file("fehlt"), "", "", EXTRACT_FOLDER_NOT_WRITABLE},
        {"no EXEC", archive, target.path(), nullptr, "", EXTRACT_NO_EXEC},
        {"no TEMP", archive, target.path(), "", nullptr, EXTRACT_NO_TEMP},
        {"7za not installed", archive, target.path(), "/nirgends", "", EXTRACT_COMMAND_FAILED},
    };
    for (const Case& c : cases) {
        ScopedEnvironment exec("EXEC", c.exec == nullptr ? nullptr : *c.exec ? c.exec : env.exec.path().c_str());
        ScopedEnvironment temp("TEMP", c.temp == nullptr ? nullptr : env.temp.path().c_str());
        EXPECT_EQ(Extract_7zip_Archive(c.archive.c_str(), "AAAA.EX2", c.folder.c_str()), c.result) << c.what;
    }
    // The archiver reports an error through its exit code.
    Write_Fake_Tool(env.exec, "7za", "exit 2");
    EXPECT_EQ(Extract_7zip_Archive(archive.c_str(), "AAAA.EX2", target.path().c_str()), EXTRACT_COMMAND_FAILED);
}
