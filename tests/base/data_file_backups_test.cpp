// Backups of the edited data: recovery after an interrupted run, file comparison and copies.
#include "base/data_file_backups.h"

#include <gtest/gtest.h>

#include <string>

#include "base/message_output.h"
#include "base/position_files.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

// The "current data" of the tests: a text that the writer writes and the reader loads.
std::string current_data;
std::string loaded;

int Write_Current(FILE* file) { return std::fputs(current_data.c_str(), file) == EOF ? 1 : 0; }

int Load(FILE* file) {
    loaded = Rest_Of(file);
    return loaded.rfind("DATA", 0) == 0 ? 0 : 1;  // a file not starting with DATA is unreadable
}

class DataFileBackups : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_DataFile_Backups();
        Reset_Platform();
        Reset_Message_Output();
        current_data = "DATA 1\n";
        loaded.clear();
        Set_DataFile_Backup(Load, Write_Current, (folder.path() + "/").c_str(), "P001", nullptr, nullptr);
    }
    void TearDown() override { Reset_DataFile_Backups(); }
    std::string bak() const { return folder.file("P001.bak"); }
    TempFolder folder;
};

TEST_F(DataFileBackups, RecoveryOffersTheTemporaryBackupAndKeepsItUnlessItWasRead) {
    const std::string question =
        "Es existiert noch eine tempor\x84re Sicherung, die w\x84hrend\nder letzten Bearbeitung der Position "
        "angelegt wurde.\nDies l\x84\xE1t auf einen irregul\x84ren Abbruch schlie\xE1" "en.\n\nSoll die "
        "tempor\x84re Sicherung anstelle der\n\x84lteren regul\x84ren Sicherung geladen werden?";
    struct Case {
        const char* name;
        const char* bak;     // null: no backup
        int answer;
        int result;
        bool asked;
        bool bak_kept;
        const char* loaded;
    } cases[] = {
        {"no backup", nullptr, 1, 0, false, false, ""},
        {"backup equals the data", "DATA 1\n", 1, 0, false, false, ""},
        {"user declines", "DATA 2\n", 0, 0, true, false, ""},
        {"user loads it", "DATA 2\n", 1, 0, true, false, "DATA 2\n"},
        // The backup may be the only copy of the interrupted work: it is not deleted after a
        // failed read.
        {"backup unreadable", "BROKEN\n", 1, 1, true, true, "BROKEN\n"},
    };
    for (const Case& c : cases) {
        Reset_Platform();
        Reset_Message_Output();
        loaded.clear();
        std::remove(bak().c_str());
        if (c.bak != nullptr) Write_File(bak(), c.bak);
        Write_File(folder.file("P001.clcbak"), "calc");
        Platform_Queue_Answer(c.answer);
        EXPECT_EQ(Check_DataFile_Recovery(), c.result) << c.name;
        EXPECT_EQ(loaded, c.loaded) << c.name;
        const auto& messages = Platform_Messages();
        ASSERT_EQ(messages.empty(), !c.asked) << c.name;
        if (c.asked) {
            EXPECT_EQ(messages[0].kind, "Answer_is_Yes") << c.name;
            EXPECT_EQ(messages[0].text, question) << c.name;
        }
        if (c.result == 1) {
            ASSERT_EQ(messages.size(), 2u) << c.name;
            EXPECT_NE(messages[1].text.find("FEHLER: Datensatz der tempor\x84ren Sicherung nicht lesbar!"),
                      std::string::npos)
                << c.name;
        }
        EXPECT_EQ(File_Exists(bak().c_str()), c.bak_kept ? 1 : 0) << c.name;
        EXPECT_EQ(File_Exists(folder.file("P001.clcbak").c_str()), c.bak == nullptr || c.bak_kept ? 1 : 0) << c.name;
        EXPECT_EQ(File_Exists(folder.file("P001.cmp").c_str()), c.bak_kept ? 1 : 0) << c.name;
    }
}

TEST_F(DataFileBackups, ComparisonsAreByteExact) {
    Write_File(folder.file("a"), "abc");
    Write_File(folder.file("b"), "abc");
    Write_File(folder.file("c"), "abcd");
    struct Case {
        const char* first;
        const char* second;
        int result;
    } cases[] = {{"a", "b", 0}, {"a", "c", 1}, {"c", "a", 1}, {"a", "missing", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(Compare_Files(folder.file(c.first).c_str(), folder.file(c.second).c_str()), c.result)
            << c.first << " " << c.second;
    EXPECT_EQ(DataFile_Differs_From(folder.file("a").c_str()), 1);
    Write_File(folder.file("same"), current_data);
    EXPECT_EQ(DataFile_Differs_From(folder.file("same").c_str()), 0);
    Disable_DataFile_Backup();
    EXPECT_EQ(Compare_Files(folder.file("a").c_str(), folder.file("b").c_str()), 1);
    EXPECT_EQ(Write_DataFile_Bak(), 1);
    EXPECT_EQ(File_Exists(bak().c_str()), 0);
}

TEST_F(DataFileBackups, BackupsAreWrittenWholeOrNotAtAll) {
    EXPECT_EQ(Write_DataFile_Bak(), 0);
    EXPECT_EQ(Read_File(bak()), "DATA 1\n");
    current_data = "DATA 2\n";
    EXPECT_EQ(DataFile_Differs_From_Bak(), 1);
    // A writer that fails leaves the former backup as it was.
    Set_DataFile_Backup(Load, [](FILE* f) {
                            std::fputs("half", f);
                            return 1;
                        },
                        (folder.path() + "/").c_str(), "P001", nullptr, nullptr);
    EXPECT_EQ(Write_DataFile_Bak(), 1);
    EXPECT_EQ(Read_File(bak()), "DATA 1\n");
    // A folder name that does not fit into a backup path names no file at all.
    const std::string long_folder = folder.path() + "/" + std::string(300, 'd') + "/";
    Set_DataFile_Backup(Load, Write_Current, long_folder.c_str(), "P001", nullptr, nullptr);
    EXPECT_EQ(Write_DataFile_Bak(), 1);
    EXPECT_EQ(DataFile_Backup_Exists(), 0);
}

TEST_F(DataFileBackups, CopiesKeepTheDestinationWhenTheSourceCannotBeRead) {
    Write_File(folder.file("src"), std::string("bin\0ary", 7));
    Write_File(folder.file("dst"), "old");
    EXPECT_EQ(Copy_File(folder.file("dst").c_str(), folder.file("src").c_str()), 0);
    EXPECT_EQ(Read_File(folder.file("dst")), std::string("bin\0ary", 7));
    EXPECT_EQ(Copy_File(folder.file("dst").c_str(), folder.file("missing").c_str()), 1);
    EXPECT_EQ(Read_File(folder.file("dst")), std::string("bin\0ary", 7));
    EXPECT_EQ(Copy_File(folder.file("nofolder/dst").c_str(), folder.file("src").c_str()), 1);

    Set_Base_Path((folder.path() + "/P001").c_str());
    Write_File(folder.file("P001_01.INP"), "input");
    EXPECT_EQ(Copy_File_Under_Base_Path("_01.SAV", "_01.INP"), 0);
    EXPECT_EQ(Read_File(folder.file("P001_01.SAV")), "input");
    Set_Base_Path("");
}

}  // namespace
